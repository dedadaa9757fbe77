// The cross-laminated results viewer on a real wall: the walls example with
// the stair core of its upper storey made of 5-layer panels, calculated and
// checked by the run; the wall's window opened by the dispatcher, its
// "Modulo Xlam" button opens the panel module on that wall, and the
// module's full analysis shows the twelve outcomes the run stored in the
// wall record, with the record file untouched; the same for a timber
// plate of the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <cstring>
#include <filesystem>
#include <memory>

#include "../esempio_calcolato.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/ui/UFormRisultati.h"
#include "checks/ui/UMostraRisultati.h"
#include "modules/xelpa/Xelpa_Verifiche.h"
#include "modules/xelpa/ui/Xelpa_Main.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Materiali.h"

namespace fs = std::filesystem;

TEST(FinestraXlamModello, ModuloApertoSuParetiEPiastreDellaCorsa)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "finestra_xlam_modello", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioPareti(m);
        // A 5-layer panel 30/30/40/30/30 mm of C24, outer layers vertical,
        // for the 20 cm core walls of storey 2.
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& x) {
            x.Generico(vantor2::TTipoMateriale::Legno, 1) = {"C24", 240, 0, 110000, 6900, 0, 350, true};
        });
        vantor2::TTipoMuraturaArmata t;
        t.Nome = "XLAM 160";
        t.Tipo = 5;
        t.Strati = {{30, 90, 1}, {30, 0, 1}, {40, 90, 1}, {30, 0, 1}, {30, 90, 1}};
        const int tipo = m.TipiMuraturaArmata.Aggiungi(t);
        for (int n = 1; n <= m.Muri.numElementi(2); ++n) {
            auto& w = m.Muri.MutElem(2, n);
            if (w.Spessore != 20)
                continue;
            w.TipoMateriale = checkdata::MatLegno;
            w.NumMateriale = 1;
            w.Spessore = 16;
            w.TipoMuraturaArmata = tipo;
        }
        // The first plate of the model made of the same panel.
        for (int s = 0; s <= m.SolaiPlatee.numPiani(); ++s)
            if (m.SolaiPlatee.numElementi(s) > 0) {
                auto& p = m.SolaiPlatee.MutElem(s, 1);
                p.TipoMuraturaArmata = static_cast<int16_t>(tipo);
                p.TipoPannelloLegno = 1;
                p.Spessore = 16;
                break;
            }
    });
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
        mv.NumThread = 1;
        mv.Esegui(false);
    }
    // The first one-panel timber wall the run checked.
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TParete::FileApri(false);
    int indice = -1;
    auto registrata = std::make_unique<checkdata::TParete>();
    for (int64_t k = 0; k < checkdata::TParete::FileSize() && indice < 0; ++k) {
        registrata->FileRead(k);
        if (registrata->Mater == checkdata::MatLegno && registrata->Elem.Conta() == 1)
            indice = static_cast<int>(k);
    }
    checkdata::TParete::FileChiudi();
    ASSERT_GE(indice, 0);
    const auto prima = vantor::CaricaFile(e.Base + ".Pareti");

    QWidget ospite;
    ospite.resize(900, 650);
    ospite.show();
    auto* w = qobject_cast<TFormRisultatiElemento*>(
        MostraRisultatiElemento(checks::TFamigliaVerifica::Pareti, indice, e.Base, e.Modello, &ospite));
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    ASSERT_NE(w->BtModuloXlam, nullptr);
    ASSERT_TRUE(w->BtModuloXlam->isVisible());

    std::unique_ptr<xelpa::TXelpa_FoMain> modulo;
    struct TRimetti {
        std::function<void(xelpa::TXelpa_FoMain*)> prima = MostraModuloXlamRisultati;
        ~TRimetti() { MostraModuloXlamRisultati = prima; }
    } rimetti;
    MostraModuloXlamRisultati = [&](xelpa::TXelpa_FoMain* f) { modulo.reset(f); };
    w->BtModuloXlam->click();
    ASSERT_TRUE(modulo) << "module not opened on the wall";
    EXPECT_EQ(modulo->Ste_Destinazione->text(), QStringLiteral("ELEMENTO PARETE"));
    EXPECT_EQ(modulo->Ste_Spessore->text(), QStringLiteral("s = 160.00 mm"));
    modulo->AnalisiCompletaExecute();
    // The module's outcomes as a wall record keeps them: byte for byte the
    // run's record.
    checkdata::TXlam x;
    modulo->WdLoc()->CopiaInXlam(x);
    EXPECT_EQ(std::memcmp(&x, &registrata->Xlam, sizeof x), 0);
    int effettuate = 0;
    for (const auto* r : modulo->WdLoc()->Riepiloghi()) effettuate += r->effettuata;
    EXPECT_GT(effettuate, 0);
    modulo.reset();
    w->hide();

    // The timber plate: its window, its module on the plate, the run's
    // outcomes again.
    const std::vector<uint8_t> datiPiastre = vantor::CaricaFile(e.Base + ".Platee");
    int piastra = -1;
    auto rp = std::make_unique<checkdata::TPLatea>();
    for (std::size_t k = 0; (k + 1) * sizeof(checkdata::TPLatea) <= datiPiastre.size() && piastra < 0; ++k) {
        std::memcpy(rp->data(), datiPiastre.data() + k * sizeof(checkdata::TPLatea), sizeof(checkdata::TPLatea));
        if (rp->Get<uint8_t>(checkdata::TPLatea::Mater) == checkdata::MatLegno)
            piastra = static_cast<int>(k);
    }
    ASSERT_GE(piastra, 0) << "no timber plate checked by the run";
    auto* wp = qobject_cast<TFormRisultatiElemento*>(
        MostraRisultatiElemento(checks::TFamigliaVerifica::Platee, piastra, e.Base, e.Modello, &ospite));
    ASSERT_NE(wp, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(wp->BtModuloXlam->isVisible());
    wp->BtModuloXlam->click();
    ASSERT_TRUE(modulo) << "module not opened on the plate";
    EXPECT_EQ(modulo->Ste_Destinazione->text(), QStringLiteral("ELEMENTO SOLAIO"));
    modulo->AnalisiCompletaExecute();
    checkdata::TXlam xp;
    modulo->WdLoc()->CopiaInXlam(xp);
    const auto registrataP = rp->LeggiXlam();
    EXPECT_EQ(std::memcmp(&xp, &registrataP, sizeof xp), 0);
    modulo.reset();
    wp->hide();
    EXPECT_EQ(vantor::CaricaFile(e.Base + ".Platee"), datiPiastre);
    EXPECT_EQ(vantor::CaricaFile(e.Base + ".Pareti"), prima);
    fs::remove_all(fs::path(e.Base).parent_path());
}
