// A flanged beam span in the check run: the framed example with one of its
// upper beams given a tee section (web 30 x 50, flange 100 x 12),
// calculated, its checks generated and run. The span is checked like every
// other concrete span, its bending block written (before, the run failed it
// unchecked: "disponibile solo per sezioni rettangolari").
#include <gtest/gtest.h>

#include <memory>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"

using namespace checks;

TEST(CampataAlaCA, NelControlloDelModello)
{
    int tTee = 0;
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "campata_ala", [&](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        vantor2::TSezione t = m.EditorTipologie.Tipologia(2);
        ASSERT_EQ(t.Forma, 'R');
        t.Forma = 'T';
        t.Nome = "Trave T 30x50 ala 100x12";
        t.D[1] = 30;
        t.D[2] = 50;
        t.D[3] = 100;
        t.D[4] = 12;
        tTee = m.AggiungiTipologia(t);
        // The first beam of the section type above the foundations.
        for (int p = 1; p <= m.GestioneAste.numPiani(); ++p)
            for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
                if (m.GestioneAste.getAsta1(p, n).Sezione == 2) {
                    m.GestioneAste.MutElem(p, n).Asta.Sezione = static_cast<int16_t>(tTee);
                    return;
                }
    });
    ASSERT_TRUE(e->Riuscito);
    ASSERT_GT(tTee, 0);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.Esegui(false);
    const auto& fase = mv.PerFase[TTipoFaseVerifica::FaseVerCampateElev];
    EXPECT_GT(fase.Elementi, 0);
    EXPECT_EQ(fase.NonVerificati, 0);

    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TCampata::FileApri(false);
    int tee = 0;
    for (int64_t k = 0; k < checkdata::TCampata::FileSize(); ++k) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(k);
        if (c->Tipologia != tTee)
            continue;
        ++tee;
        EXPECT_TRUE(c->EsitoVerifica == checkdata::EV_OK || c->EsitoVerifica == checkdata::EV_KO);
        EXPECT_TRUE(c->Mat_CA.PreFle(0).Bool(checkdata::TCampataPreFleSLU::Eseguita));
    }
    checkdata::TCampata::FileChiudi();
    EXPECT_GE(tee, 1);
}
