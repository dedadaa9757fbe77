// A strengthened existing column in the check run: the framed example
// calculated and checked, then one of its columns re-checked by the run's
// column checker with its given bars: bare, with a reinforced-concrete
// jacket on its section type, with an FRP wrap and with a steel jacket on
// its member. Each strengthening must enter the bending check (all were
// ignored before: the same ratio every time); the shear keeps the existing
// section.
#include <gtest/gtest.h>

#include <memory>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/sections/UVerificheSLU2.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Materiali.h"

using namespace checks;

namespace {

float CoeffFlessionePiede(const checkdata::TColonna& c)
{
    return c.Mat_CA.PreFle(0).Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave + MomRes::CoeffSic);
}

} // namespace

TEST(PilastriRinforzatiRun, CamiciaNellaVerificaDellaColonna)
{
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "colonna_incamiciata", [&](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    });
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    {
        TMotoreVerifiche mv(e->Modello, e->Base, e->Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 1;
        mv.Esegui(false);
    }
    // The first concrete column of section type 1, with the bars the run
    // designed: given from now on.
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TColonna::FileApri(false);
    auto col = std::make_unique<checkdata::TColonna>();
    bool trovata = false;
    for (int64_t k = 0; k < checkdata::TColonna::FileSize() && !trovata; ++k) {
        col->FileRead(k);
        trovata = col->Mater == checkdata::MatCA && col->Tipologia == 1;
    }
    checkdata::TColonna::FileChiudi();
    ASSERT_TRUE(trovata);
    const auto& sez = e->Modello.EditorTipologie.Tipologia(1);
    ASSERT_EQ(sez.Forma, 'R');

    TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
    auto nuda = std::make_unique<checkdata::TColonna>(*col);
    VerificaColonnaCAModello(*nuda, r);
    const float csNuda = CoeffFlessionePiede(*nuda);
    const float vNuda = nuda->Mat_CA.Taglio(0).Get<float>(17);
    ASSERT_GT(csNuda, 0.0f);

    // A 10 cm jacket all round: corner bars phi 20, one phi 16 in the middle
    // of each face, stirrups phi 8 / 15, the column's own materials.
    vantor2::Consolidamento_Record j;
    j.Nome = "Camicia 10 cm";
    j.Tipo = 15;
    j.R[1] = j.R[2] = 10;
    j.B[1] = 20;
    j.B[2] = 16;
    j.B[3] = j.B[4] = 1;
    j.B[6] = 15;
    j.B[7] = 8;
    const int n = e->Modello.EditorConsolidamenti.Aggiungi(j);
    vantor2::TSezione s = sez;
    s.NumConsolidamenti = 1;
    s.Consolidamenti[1] = static_cast<uint8_t>(n + 1);
    e->Modello.ModificaTipologia(1, s);
    ASSERT_EQ(e->Modello.EditorConsolidamenti.Tipo(n).Tipo, 15);

    auto incamiciata = std::make_unique<checkdata::TColonna>(*col);
    VerificaColonnaCAModello(*incamiciata, r);
    const float csCamicia = CoeffFlessionePiede(*incamiciata);
    // A section about (1 + 20/B)(1 + 20/H) times larger, with the jacket's
    // bars: the ratio grows well beyond the 0.9 cut (1.12 bare, 2.27
    // jacketed when this test was written).
    EXPECT_GT(csCamicia, 1.5f * csNuda) << "bare " << csNuda << ", jacketed " << csCamicia;
    // The shear block is the existing section's.
    EXPECT_FLOAT_EQ(incamiciata->Mat_CA.Taglio(0).Get<float>(17), vNuda);

    // The jacket taken off, two plies of CFRP wrapped round the whole first
    // member: the confined concrete raises the ratio, not by as much.
    s.NumConsolidamenti = 0;
    e->Modello.ModificaTipologia(1, s);
    auto& frp = e->Modello.EditorMateriali.Frp(1);
    frp.Efd = 230;
    frp.EpsFk = 15;
    frp.EtaA = 0.85f;
    nubrel::TRecordFrp w;
    w.Imposta(0, 1, 1, 1, 0);
    w.Byte.Set<uint8_t>(252, 1);
    w.Byte.Set<float>(253, 100);
    w.Byte.Set<uint8_t>(265, 3);
    w.Byte.Set<float>(266, 0.165f);
    w.Byte.Set<float>(496, 2);
    const int idFrp = e->Modello.AggiungiFrp(w);
    int pA = 0, nA = 0;
    nubrel::TAstaMovra asta;
    e->Modello.GestioneAste.getAstaGlob(col->Aste.Id[1].Glob, pA, nA, asta);
    e->Modello.GestioneAste.MutElem(pA, nA).Asta.IdFrp = idFrp;
    auto fasciata = std::make_unique<checkdata::TColonna>(*col);
    VerificaColonnaCAModello(*fasciata, r);
    const float csFrp = CoeffFlessionePiede(*fasciata);
    // 1.22 when this test was written.
    EXPECT_GT(csFrp, csNuda);
    EXPECT_LT(csFrp, csCamicia);

    // A continuous steel jacket instead (class 1, kind 2: 4 mm plates, angles
    // 50 x 8 mm at the corners, S275): it confines the concrete too.
    e->Modello.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).fk = 2750;
    nubrel::TRecordFrp a;
    a.Imposta(0, 1, 2, 1, 1);
    a.Byte.Set<uint8_t>(252, 1);
    a.Byte.Set<float>(253, 100);
    a.Byte.Set<float>(261, 5);
    a.Byte.Set<uint8_t>(265, 1);
    a.Byte.Set<float>(266, 4);
    a.Byte.Set<float>(383, 5);
    a.Byte.Set<uint8_t>(387, 1);
    a.Byte.Set<float>(388, 8);
    e->Modello.GestioneAste.MutElem(pA, nA).Asta.IdFrp = e->Modello.AggiungiFrp(a);
    auto acciaio = std::make_unique<checkdata::TColonna>(*col);
    VerificaColonnaCAModello(*acciaio, r);
    const float csAcciaio = CoeffFlessionePiede(*acciaio);
    // 1.28 when this test was written.
    EXPECT_GT(csAcciaio, csNuda);
}
