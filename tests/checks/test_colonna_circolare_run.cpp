// A circular column in the check run: the framed example with one column
// of the first storey made circular (D 50 cm), calculated, its checks
// generated and run; the column's record read back is checked, designed
// with bars on the circle, and counted in the run like every other column.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/members/UProgettoPilastri.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"

using namespace checks;

TEST(ColonnaCircolareCA, NelControlloDelModello)
{
    int tCerchio = 0, filo = 0, pianoTesta = 0;
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "colonna_circolare", [&](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        vantor2::TSezione c = m.EditorTipologie.Tipologia(1);
        ASSERT_EQ(c.Forma, 'R');
        c.Forma = 'C';
        c.Nome = "Pilastro D50";
        c.D[1] = 50;
        c.D[2] = 0;
        tCerchio = m.AggiungiTipologia(c);
        // The first member of the column section, the storey's first column.
        for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
            for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
                if (m.GestioneAste.getAsta1(p, n).Sezione == 1) {
                    auto& a = m.GestioneAste.MutElem(p, n).Asta;
                    a.Sezione = static_cast<int16_t>(tCerchio);
                    filo = a.Filo2;
                    pianoTesta = a.Piano2;
                    return;
                }
    });
    ASSERT_TRUE(e->Riuscito);
    ASSERT_GT(tCerchio, 0);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.Esegui(false);
    const auto& col = mv.PerFase[TTipoFaseVerifica::FaseVerColonne];
    EXPECT_GT(col.Elementi, 0);
    EXPECT_EQ(col.NonVerificati, 0);

    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TColonna::FileApri(false);
    int circolari = 0;
    for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(k);
        if (c->Tipologia != tCerchio)
            continue;
        ++circolari;
        EXPECT_TRUE(c->EsitoVerifica == checkdata::EV_OK || c->EsitoVerifica == checkdata::EV_KO);
        const auto pf = c->Mat_CA.PreFle(0);
        EXPECT_TRUE(pf.Bool(checkdata::TColonnaPreFleSLU::Eseguita));
        // Bars on the circle: count and diameter in the corner fields.
        const auto a = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96);
        EXPECT_GE(a.NumFerriA1, 6);
        EXPECT_GE(a.DiamA1, 12);
        EXPECT_EQ(a.NumFerriContInf, 0);
        // The normalised axial force on the concrete area of the circle (NTC 2018
        // 7.4.4.2.2.1), wherever the check applies.
        if (pf.CodiceSlu(SlotPilastro::SforzoNormaleApplicato) != 0) {
            EXPECT_NEAR(c->Mat_CA.V().Get<float>(checkdata::TColonna_Mat_CA::Contr_Sf_Assiale_Norm + 8), std::numbers::pi * 25.0 * 25.0, 0.5);
        }
        const float cs = pf.Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave + MomRes::CoeffSic);
        EXPECT_GT(cs, 0.0f);
        if (c->EsitoVerifica == checkdata::EV_OK) {
            EXPECT_GE(cs, 1.0f);
        }
        // The shear was checked on the circle's web.
        const auto t = c->Mat_CA.Taglio(0);
        EXPECT_TRUE(t.Bool(checkdata::TColonnaTaglioSLU::Eseguita));
        EXPECT_GT(t.Get<float>(17), 0.0f);
    }
    checkdata::TColonna::FileChiudi();
    EXPECT_EQ(circolari, 1);

    // The beams framing into its head rest on the circle's diameter, 50 cm
    // (their sections at the column's face stand 25 cm from its axis).
    checkdata::TCampata::FileApri(false);
    int appoggi = 0;
    for (int64_t k = 0; k < checkdata::TCampata::FileSize(); ++k) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(k);
        if (c->Piano != pianoTesta)
            continue;
        if (c->Ni == filo) {
            EXPECT_FLOAT_EQ(c->ConIn, 50.0f) << k;
            ++appoggi;
        }
        if (c->Nf == filo) {
            EXPECT_FLOAT_EQ(c->ConFi, 50.0f) << k;
            ++appoggi;
        }
    }
    checkdata::TCampata::FileChiudi();
    EXPECT_GE(appoggi, 2);
}
