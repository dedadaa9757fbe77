// The strengths a plinth's checks take: under an assessment an existing
// footing's bending and bars at fm/FC, its shear, punching and socket walls
// at fm/(FC·γ), never divided twice; a design the record as entered.
// Reference values: riferimenti/plinti_materiali_esistenti.py.
#include <gtest/gtest.h>

#include <memory>

#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"

using namespace checks;

// The existing example's concrete 1 and steel 1: entered by their class
// with the tests' means stored, entered as fm/FC with factors 1 and no
// mean, and designed as new. Before, the plinth read the entered record:
// shear fctd 15.473 for the one with γc 1, struts 141.667 for the
// class-entered one.
TEST(PlintiMaterialiEsistenti, DuttiliEFragili)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsistente(*m);
    struct Caso {
        const char* nome;
        bool media, valutazione;
        double fcd, fcdFragile, fctdFragile, fyd, fydFragile;
    };
    const Caso casi[] = {
        {"media", true, true, 166.667, 111.111, 9.135, 3666.67, 3188.41},
        {"senza media", false, true, 166.667, 111.111, 10.315, 3666.67, 3188.41},
        {"progetto", true, false, 141.667, 141.667, 11.970, 3913.04, 3913.04},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        m->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            if (c.media) {
                e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
                e.Cls(1).AlfaCC = 0.85f, e.Cls(1).GammaMc = 1.5f, e.Cls(1).fcd = 0.85f * e.Cls(1).fck / 1.5f;
                e.AcciaioArm(1) = vantor2::AcciaioB450C();
            } else {
                e.Cls(1) = vantor2::MaterClsDaClasse(20, 25);
                e.Cls(1).fck = e.Cls(1).fcd = 200.0f / 1.2f, e.Cls(1).GammaMc = 1, e.Cls(1).AlfaCC = 1;
                e.AcciaioArm(1).fyk = 4400.0f / 1.2f, e.AcciaioArm(1).GammaS = 1;
            }
            e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, {true, 1.2f, c.media ? 200.0f : 0.0f});
            e.setMaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, 1,
                                    {true, 1.2f, c.media ? 4400.0f : 0.0f});
        });
        m->ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoIntervento = c.valutazione ? nubrel::TTipoCalcoloIndicatore::Vulnerabilita
                                                    : nubrel::TTipoCalcoloIndicatore::Progetto;
        });
        const TMaterialiPlinto p = MaterialiPlinto(*m, 1, 1, "P1");
        EXPECT_NEAR(p.fcd, c.fcd, 1e-3);
        EXPECT_NEAR(p.fcdFragile, c.fcdFragile, 1e-3);
        EXPECT_NEAR(p.fctdFragile, c.fctdFragile, 1e-3);
        EXPECT_NEAR(p.fyd, c.fyd, 1e-2);
        EXPECT_NEAR(p.fydFragile, c.fydFragile, 1e-2);
        EXPECT_DOUBLE_EQ(p.gammaCFragile, 1.5);
    }
    m->ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1).fck = 0; });
    try {
        MaterialiPlinto(*m, 1, 1, "P1");
        ADD_FAILURE() << "nessun errore";
    } catch (const vantor::EMovra& e) {
        EXPECT_STREQ(e.what(), "Materiali del plinto \"P1\" senza resistenza");
    }
}

// A direct footing 200 × 200 × 60 cm under its 40 × 40 column: punching at
// the column face reads the brittle γc and the record's αcc (vRd,max = 0.4
// ν αcc fck/γc), not the code's fixed 0.85 and 1.5: an existing record
// with γc 1.6 keeps its larger factor.
TEST(PlintiMaterialiEsistenti, PunzonamentoConIlGammaFragile)
{
    for (const auto& [gc, vRdMax] : {std::pair{1.5, 2.444137}, std::pair{1.6, 2.291379}}) {
        SCOPED_TRACE(gc);
        TDatiCalcoloPlinto d;
        d.normativa = vantor::TNormativa::DM2018;
        d.geometria.tipo = 12;
        d.geometria.Bx = d.geometria.By = 200;
        d.geometria.Hc = d.geometria.H = 60;
        d.geometria.pesoProprio = false;
        d.pilastroX = d.pilastroY = 40;
        d.famiglie[FamSluA1] = {{120000, 0, 0, 0, 0}};
        d.fcd = 200.0 / 1.2;
        d.fcdFragile = d.fcd / gc;
        d.fyd = 4400 / 1.2;
        d.fydFragile = d.fyd / 1.15;
        d.gammaCFragile = gc;
        d.alfaCC = 1;
        d.fyk = 4400 / 1.2;
        d.fctm = 19.574;
        d.Ecm = 270850;
        d.Es = 2.0e6;
        d.cop = 5;
        d.taglio.fck = 200.0 / 1.2;
        d.taglio.P1 = 0.18 / gc;
        d.taglio.P5 = 1;
        d.taglio.P6 = 0.5;
        const TRisultatiPlinto r = CalcoloPlinto(d);
        ASSERT_TRUE(r.punzonamento.eseguita);
        EXPECT_NEAR(r.punzonamento.vRdMax, vRdMax, 1e-6);
    }
}

// The plinth's data from the materials of an existing footing under
// assessment (C25/30 and B450C entered, means and FC 1.2 stored): bending
// and the minimum steel ductile, shear, punching and the footing's crushing
// under the soil brittle. Before, the run read the class as entered: fcd
// 141.667 for bending and struts, shear fctd 17.955/1.5 = 11.970, fyd
// 3913.04; then the crushing fm/FC = 166.667.
TEST(PlintiMaterialiEsistenti, DatiDelPlintoInValutazione)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsistente(*m);
    m->ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.Cls(1).AlfaCC = 0.85f, e.Cls(1).GammaMc = 1.5f, e.Cls(1).fcd = 0.85f * e.Cls(1).fck / 1.5f;
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
        e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, {true, 1.2f, 200.0f});
        e.setMaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, 1, {true, 1.2f, 4400.0f});
    });
    m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    TDatiCalcoloPlinto d;
    ImpostaMaterialiPlinto(MaterialiPlinto(*m, 1, 1, "P1"), d);
    EXPECT_NEAR(d.fcd, 166.667, 1e-3);
    EXPECT_NEAR(d.fyd, 3666.67, 1e-2);
    EXPECT_NEAR(d.fyk, 3666.67, 1e-2);
    EXPECT_NEAR(d.fctm, 19.574, 1e-3);
    EXPECT_NEAR(d.fcdFragile, 111.111, 1e-3);
    EXPECT_NEAR(d.fydFragile, 3188.41, 1e-2);
    EXPECT_DOUBLE_EQ(d.gammaCFragile, 1.5);
    EXPECT_DOUBLE_EQ(d.alfaCC, 1.0);
    EXPECT_NEAR(d.taglio.fck, 166.667, 1e-3);
    EXPECT_NEAR(d.taglio.fctd, 9.135, 1e-3);
    EXPECT_NEAR(d.taglio.P1, 0.12, 1e-12);
    EXPECT_NEAR(ResistenzaSchiacciamentoPlinto(d), 111.111, 1e-3);
    // Designed as new, the record as entered.
    m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) {
        g.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
    });
    TDatiCalcoloPlinto n;
    ImpostaMaterialiPlinto(MaterialiPlinto(*m, 1, 1, "P1"), n);
    EXPECT_NEAR(ResistenzaSchiacciamentoPlinto(n), 141.667, 1e-3);
}
