// The diagram printing window on the example building with load
// combinations and envelopes: one frame diagram per load case, the
// serviceability kinds after the base kind when the preferences check them,
// the load case named in the heading.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/ui/UFormStampa.h"
#include "platform/corlin/Sef_upreparainviluppi.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

class TFinestraDiagrammiProva : public TFormStampaSchemiDiagrammi {
public:
    using TFormStampaSchemiDiagrammi::TFormStampaSchemiDiagrammi;
    using TFormStampaSchemiDiagrammi::Disegni;
};

std::string TestoPdfCombinazioni(const fs::path& pdf)
{
    const fs::path out = pdf.parent_path() / "testo.txt";
    if (std::system(("pdftotext -layout \"" + pdf.string() + "\" \"" + out.string() + "\" 2>/dev/null").c_str()) != 0)
        return {};
    std::ifstream f(out);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

TEST(FormStampaCombinazioni, UnDiagrammaDiTelaioPerCasoDiCarico)
{
    auto e = esempio_test::EsempioCondiviso("form_stampa_combinazioni");
    ASSERT_TRUE(e->Riuscito);
    TFinestraDiagrammiProva f(nullptr, e->Modello, e->Calcolo, {});
    // One component each, as before the components were chosen one by one.
    for (std::size_t c = 0; c < f.Componenti.size(); ++c)
        f.Componenti[c]->setChecked(c == 2);
    for (std::size_t c = 0; c < f.ComponentiPiastre.size(); ++c)
        f.ComponentiPiastre[c]->setChecked(c == 3);
    f.Stampante()->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    f.OrdinaPerCondizione->setChecked(true);
    f.OrdinaCondizionePerTelaio->setChecked(true);
    // Rare deflection of concrete beams checked: the rare kind follows.
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    pref->Sle.TraveCA.Rara.Deformabilita = true;
    f.Preferenze = pref.get();
    ASSERT_FALSE(f.CheckTelai.empty());
    for (std::size_t i = 0; i < f.CheckTelai.size(); ++i)
        f.CheckTelai[i]->setChecked(i == 0);
    f.Elemento_Parete->setChecked(false);
    f.Elemento_Platea->setChecked(false);
    // Only the first condition: one frame diagram.
    ASSERT_EQ(f.Disegni().size(), 1u);

    auto def = std::make_unique<corlin::TVetDatiInviluppo>();
    e->Modello.DatiGenModello.getDatiInviluppi(*def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &e->Calcolo);
    std::size_t combinazioni = 0, inviluppi = 0;
    for (corlin::TTipoVerifica t : {corlin::TV_SLV, corlin::TV_SLE_Rara}) {
        const int nc = inv.getDatiInviluppi(t);
        ASSERT_GT(nc, 0) << int(t);
        for (int n = 1; n <= nc; ++n)
            combinazioni += inv.CombSismica(t, n) ? 2 : 1;
        inviluppi += 2;
    }
    f.Combinazioni->setChecked(true);
    EXPECT_EQ(f.Disegni().size(), 1 + combinazioni);
    f.Inviluppi->setChecked(true);
    EXPECT_EQ(f.Disegni().size(), 1 + combinazioni + inviluppi);
    // Without serviceability checks only the ultimate kind.
    pref->Sle.TraveCA.Rara.Deformabilita = false;
    const int ncSlv = inv.getDatiInviluppi(corlin::TV_SLV);
    std::size_t slv = 0;
    for (int n = 1; n <= ncSlv; ++n)
        slv += inv.CombSismica(corlin::TV_SLV, n) ? 2 : 1;
    EXPECT_EQ(f.Disegni().size(), 1 + slv + 2);

    // The headings name the load cases, the rare kind among them.
    pref->Sle.TraveCA.Rara.Deformabilita = true;
    f.CheckCondizioni[0]->setChecked(false);
    f.Combinazioni->setChecked(false);
    const int fogli = f.Genera();
    EXPECT_EQ(fogli, 2); // four 179 x 130 frames, two per sheet
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_stampa_combinazioni";
    const fs::path pdf = dir / "inviluppi.pdf";
    ASSERT_TRUE(f.StampaPdf(pdf));
    const std::string testo = TestoPdfCombinazioni(pdf);
    if (!testo.empty()) {
        const auto a = testo.find("Telaio 1 - inviluppo max - ");
        const auto b = testo.find("Telaio 1 - inviluppo min Sle caratteristica");
        EXPECT_NE(a, std::string::npos) << testo;
        EXPECT_NE(b, std::string::npos) << testo;
        EXPECT_LT(a, b);
    }
    if (const char* d = std::getenv("MOVRA_SCREENSHOT_DIR"))
        f.ImmagineFoglio(1, 100).save(QString::fromStdString((fs::path(d) / "stampa_inviluppi_foglio1.png").string()));
}
