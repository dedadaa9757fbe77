// "Stampa Combinazioni Isolatori" on the framed example calculated, four
// of its ground-floor columns taken as isolators in its solver input: the
// first button writes the ultimate-state workbook beside the working files
// with a sheet per isolator and opens it; with the working folder gone the
// window says why and leaves no file.
#include <gtest/gtest.h>

#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "../../checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "app/ui/export/UFormTabellaExcelIsolatori.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Zip.h"

namespace fs = std::filesystem;

TEST(FormTabellaExcelIsolatori, PrimoPulsanteScriveEApreLaCartella)
{
    auto e = esempio_test::EsempioCondiviso("app_ui_tabella_isolatori");
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    corlin::TSefInput sef = *e->Calcolo.GetPSefInput();
    double zMin = 1e30;
    auto verticale = [&](const corlin::TSefAsta& a) {
        const auto& i = sef.Nodi[static_cast<std::size_t>(a.NodoI)];
        const auto& j = sef.Nodi[static_cast<std::size_t>(a.NodoJ)];
        return std::fabs(i.X - j.X) < 1e-6 && std::fabs(i.Y - j.Y) < 1e-6 && std::fabs(i.Z - j.Z) > 1;
    };
    for (int k = 1; k <= sef.NumAste; ++k)
        if (const auto& a = sef.Aste[static_cast<std::size_t>(k)]; verticale(a))
            zMin = std::min({zMin, sef.Nodi[static_cast<std::size_t>(a.NodoI)].Z,
                             sef.Nodi[static_cast<std::size_t>(a.NodoJ)].Z});
    int n = 0;
    for (int k = 1; k <= sef.NumAste && n < 4; ++k) {
        auto& a = sef.Aste[static_cast<std::size_t>(k)];
        if (verticale(a) && std::min(sef.Nodi[static_cast<std::size_t>(a.NodoI)].Z,
                                     sef.Nodi[static_cast<std::size_t>(a.NodoJ)].Z) == zMin)
            a.Tipo = 3, ++n;
    }
    ASSERT_EQ(n, 4);
    corlin::TVetDatiInviluppo definizioni;
    m.DatiGenModello.getDatiInviluppi(definizioni);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(definizioni, &e->Calcolo);

    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dlg = d.get();
    auto prima = vantor::InstallaDialoghi(std::move(d));
    TFormTabellaExcelIsolatori f;
    EXPECT_EQ(f.windowTitle(), "Stampa Combinazioni Isolatori");
    std::vector<fs::path> aperti;
    f.ApriFileConProgramma = [&](const fs::path& p) {
        aperti.push_back(p);
        return true;
    };
    f.Prepara(m, sef, inv, e->Base);
    QPushButton* b1 = f.Pulsante("Button1");
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(b1->text(), "Crea Combinazioni SLV");
    b1->click();
    const fs::path atteso = e->Base + ".IsolatoriSLU.xlsx";
    EXPECT_EQ(f.NomeFileXls, atteso);
    EXPECT_EQ(f.NumFogli, 4);
    ASSERT_TRUE(fs::exists(atteso));
    ASSERT_EQ(aperti.size(), 1u);
    EXPECT_EQ(aperti[0], atteso);
    EXPECT_TRUE(vantor::ZipLeggiVoce(atteso, "xl/worksheets/sheet4.xml").has_value());
    EXPECT_TRUE(dlg->mostrati.empty());

    // The working folder gone: the error is told, nothing is written or
    // opened.
    const fs::path altrove = fs::path(e->Base).parent_path() / "sparita" / "Archivio";
    f.Prepara(m, sef, inv, altrove.string());
    f.Pulsante("Button2")->click();
    EXPECT_EQ(aperti.size(), 1u);
    EXPECT_FALSE(fs::exists(altrove.parent_path()));
    ASSERT_EQ(dlg->mostrati.size(), 1u);
    EXPECT_TRUE(dlg->HaMostrato("Impossibile scrivere il foglio di calcolo"));
    vantor::InstallaDialoghi(std::move(prima));
}
