// The concrete a foundation beam's checks take: under an assessment an
// existing beam's web bending at fm/FC (ductile), its crushing under the
// soil (the concrete crushes with no bar yielding first) and shear at
// fm/(FC·γ), brittle; a design the record as entered. Reference values: riferimenti/travi_fondazione_materiali_esistenti.py.
#include <gtest/gtest.h>

#include <memory>

#include "checks/foundations/UVerificaFondazioni.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"

using namespace checks;

// The existing example's concrete 1, that of its first typology: entered by
// its class with the tests' mean stored (one mean above the class's design
// strength, one below it), entered as fm/FC with factors 1 and no mean, and
// designed as new. The crushing first read the record as entered (141.667
// for both class-entered ones), then fm/FC (111.111 for fm 150, FC 1.35):
// now fm/(FC·1.5), 74.074.
TEST(TraviFondazioneMaterialiEsistenti, SchiacciamentoETaglioFragili)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsistente(*m);
    ASSERT_EQ(m->EditorTipologie.Tipologia(1).NumMateriale, 1);
    struct Caso {
        const char* nome;
        float fm, FC;
        bool classe, valutazione;
        double fcd, fcdFragile, fctdFragile;
    };
    const Caso casi[] = {
        {"media", 200, 1.2f, true, true, 166.667, 111.111, 9.135},
        {"media bassa", 150, 1.35f, true, true, 111.111, 74.074, 6.971},
        {"senza media", 0, 1.2f, false, true, 166.667, 111.111, 10.315},
        {"progetto", 200, 1.2f, true, false, 141.667, 141.667, 11.970},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        m->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            if (c.classe) {
                e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
                e.Cls(1).AlfaCC = 0.85f, e.Cls(1).GammaMc = 1.5f, e.Cls(1).fcd = 0.85f * e.Cls(1).fck / 1.5f;
            } else {
                e.Cls(1) = vantor2::MaterClsDaClasse(20, 25);
                e.Cls(1).fck = e.Cls(1).fcd = 200.0f / 1.2f, e.Cls(1).GammaMc = 1, e.Cls(1).AlfaCC = 1;
            }
            e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, {true, c.FC, c.fm});
        });
        m->ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoIntervento = c.valutazione ? nubrel::TTipoCalcoloIndicatore::Vulnerabilita
                                                    : nubrel::TTipoCalcoloIndicatore::Progetto;
        });
        EXPECT_NEAR(ResistenzaClsTraveFondazione(*m, 1), c.fcdFragile, 1e-3);
        const TClsFondazione f = ClsFondazione(*m, 1);
        EXPECT_NEAR(f.fcd, c.fcd, 1e-3);
        EXPECT_NEAR(f.fcdFragile, c.fcdFragile, 1e-3);
        EXPECT_NEAR(f.fctdFragile, c.fctdFragile, 1e-3);
        EXPECT_DOUBLE_EQ(f.gammaCFragile, 1.5);
    }
    // A concrete without strength leaves the crushing unchecked.
    m->ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1).fck = 0; });
    EXPECT_EQ(ResistenzaClsTraveFondazione(*m, 1), 0.0);
}
