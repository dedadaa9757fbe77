// Strengthened existing columns in the check run, beyond the jacket, the
// FRP wrap and the steel jacket: steel straps round the member enter the
// bending check of the given bars, and a column whose bars the run designs
// is checked on its strengthened section too.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/sections/UVerificheSLU2.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Materiali.h"

using namespace checks;

namespace {

float CoeffFlessionePiedeRinforzo(const checkdata::TColonna& c)
{
    return c.Mat_CA.PreFle(0).Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave + MomRes::CoeffSic);
}

} // namespace

TEST(RinforzatiRun, NastriEProgettoDellaColonna)
{
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "colonna_nastri", [&](nubrel::TInputMovra& m) {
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
    ASSERT_EQ(e->Modello.EditorTipologie.Tipologia(1).Forma, 'R');

    TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
    auto nuda = std::make_unique<checkdata::TColonna>(*col);
    VerificaColonnaCAModello(*nuda, r);
    const float csNuda = CoeffFlessionePiedeRinforzo(*nuda);
    ASSERT_GT(csNuda, 0.0f);

    // Steel straps over the whole member (class 2, kind 6): 10 straps 5 cm
    // wide of two windings of 1.5 mm, corner plates 10 cm x 5 mm anchored by
    // 2 phi 12; strap steel 3550 over its second table value 1.05.
    auto& acc = e->Modello.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
    acc.fk = 3550;
    acc.fk2 = 1.05f;
    nubrel::TRecordFrp n;
    n.Imposta(1, 1, 6, 1, 2);
    const std::size_t z = 486;
    n.Byte.Set<uint8_t>(z, 1);
    n.Byte.Set<float>(z + 1, 100);
    n.Byte.Set<int32_t>(z + 5, 10);
    n.Byte.Set<float>(z + 9, 5);
    n.Byte.Set<uint8_t>(z + 13, 2);
    n.Byte.Set<float>(z + 14, 1.5f);
    n.Byte.Set<uint8_t>(z + 18, 100);
    n.Byte.Set<float>(z + 19, 5000);
    n.Byte.Set<float>(z + 23, 3500);
    n.Byte.Set<float>(z + 27, 10);
    n.Byte.Set<float>(z + 31, 5);
    n.Byte.Set<uint8_t>(z + 35, 1);
    n.Byte.Set<int32_t>(z + 36, 2);
    n.Byte.Set<int32_t>(z + 40, 12);
    int pA = 0, nA = 0;
    nubrel::TAstaMovra asta;
    e->Modello.GestioneAste.getAstaGlob(col->Aste.Id[1].Glob, pA, nA, asta);
    e->Modello.GestioneAste.MutElem(pA, nA).Asta.IdFrp = e->Modello.AggiungiFrp(n);
    auto nastri = std::make_unique<checkdata::TColonna>(*col);
    VerificaColonnaCAModello(*nastri, r);
    const float csNastri = CoeffFlessionePiedeRinforzo(*nastri);
    // Ignored before: the bare ratio again.
    EXPECT_GT(csNastri, 1.05f * csNuda) << "bare " << csNuda << ", strapped " << csNastri;
    // At the damage limit state (SLD, kind 1) the straps confine the same
    // bars, into the SLD blocks; the SLV ones stay the SLV check's.
    {
        TRisorseVerifica rd(e->Modello, e->Base + calcrun::SuffissoCalcolo, 1, TTipoFaseVerifica::FaseVerColonne);
        using PK = checkdata::TColonnaPreFleSLU;
        auto coeffSld = [](const checkdata::TColonna& c) {
            return c.Mat_CA.PreFle(2).Get<float>(PK::ValResSezTrave + MomRes::CoeffSic);
        };
        auto nastriSld = std::make_unique<checkdata::TColonna>(*nastri);
        VerificaColonnaCAModello(*nastriSld, rd);
        const auto idNastri = e->Modello.GestioneAste.MutElem(pA, nA).Asta.IdFrp;
        e->Modello.GestioneAste.MutElem(pA, nA).Asta.IdFrp = 0;
        auto nudaSld = std::make_unique<checkdata::TColonna>(*nuda);
        VerificaColonnaCAModello(*nudaSld, rd);
        EXPECT_TRUE(nastriSld->Mat_CA.PreFle(2).Bool(PK::Eseguita));
        EXPECT_TRUE(nastriSld->Mat_CA.Taglio(2).Bool(checkdata::TColonnaTaglioSLU::Eseguita));
        EXPECT_EQ(std::memcmp(nastriSld->Mat_CA.PreFle(0).data(), nastri->Mat_CA.PreFle(0).data(), PK::Dimensione), 0);
        EXPECT_EQ(std::memcmp(nastriSld->Mat_CA.Taglio(0).data(), nastri->Mat_CA.Taglio(0).data(),
                              checkdata::TColonnaTaglioSLU::Dimensione),
                  0);
        EXPECT_GT(coeffSld(*nudaSld), 0.0f);
        EXPECT_GT(coeffSld(*nastriSld), 1.05f * coeffSld(*nudaSld))
            << "bare " << coeffSld(*nudaSld) << ", strapped " << coeffSld(*nastriSld);
        RecordProperty("nuda_sld", std::to_string(coeffSld(*nudaSld)));
        RecordProperty("nastri_sld", std::to_string(coeffSld(*nastriSld)));
        e->Modello.GestioneAste.MutElem(pA, nA).Asta.IdFrp = idNastri;
    }
    e->Modello.GestioneAste.MutElem(pA, nA).Asta.IdFrp = 0;

    // Bars to be designed (none given in the record): a jacket on the
    // section type still enters the check of the designed bars.
    auto daProgettare = [&]() {
        auto c = std::make_unique<checkdata::TColonna>(*col);
        auto pf = c->Mat_CA.PreFle(0);
        std::memset(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx, 0, 3 * 96);
        return c;
    };
    auto progettata = daProgettare();
    VerificaColonnaCAModello(*progettata, r);
    const float csProgetto = CoeffFlessionePiedeRinforzo(*progettata);
    ASSERT_GT(csProgetto, 0.0f);
    vantor2::Consolidamento_Record j;
    j.Nome = "Camicia 10 cm";
    j.Tipo = 15;
    j.R[1] = j.R[2] = 10;
    j.B[1] = 20;
    j.B[2] = 16;
    j.B[3] = j.B[4] = 1;
    j.B[6] = 15;
    j.B[7] = 8;
    const int k = e->Modello.EditorConsolidamenti.Aggiungi(j);
    vantor2::TSezione s = e->Modello.EditorTipologie.Tipologia(1);
    s.NumConsolidamenti = 1;
    s.Consolidamenti[1] = static_cast<uint8_t>(k + 1);
    e->Modello.ModificaTipologia(1, s);
    auto progettataCamicia = daProgettare();
    VerificaColonnaCAModello(*progettataCamicia, r);
    const float csProgettoCamicia = CoeffFlessionePiedeRinforzo(*progettataCamicia);
    EXPECT_GT(csProgettoCamicia, 1.5f * csProgetto) << "designed " << csProgetto << ", jacketed " << csProgettoCamicia;
    RecordProperty("nuda", std::to_string(csNuda));
    RecordProperty("nastri", std::to_string(csNastri));
    RecordProperty("progetto", std::to_string(csProgetto));
    RecordProperty("progetto_camicia", std::to_string(csProgettoCamicia));
}
