// The cores of walls meeting at their ends checked as one section in the
// check run: the stair core of the walls-on-raft example, its four walls of
// each storey given one group code.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/walls/UVerificaGruppiPareti.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

// After the run every storey's core is checked with the bars its walls'
// own checks laid (the core carries its actions many times over); the
// walls keep their own outcomes. A wall not checked leaves its core
// unchecked, never passed.
TEST(NucleiPareti, NucleoDellEsempioNelRun)
{
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "checks_nuclei_pareti", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioPareti(m);
        for (int s = 1; s <= 2; ++s)
            for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
                auto w = m.Muri.getMuro(n, s);
                if (w.Spessore != 20)
                    continue;
                w.CodiceGruppo = 1;
                m.Muri.Sostituisci(s, n, w,
                                   nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Muri,
                                                                  nubrel::CodiceOperazione::ModificatoUno),
                                   false);
            }
    });
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPareti, false);

    checkdata::TParete::FileApri(false);
    std::vector<std::unique_ptr<checkdata::TParete>> pareti;
    for (int64_t k = 0; k < checkdata::TParete::FileSize(); ++k) {
        pareti.push_back(std::make_unique<checkdata::TParete>());
        pareti.back()->FileRead(k);
    }
    checkdata::TParete::FileChiudi();
    auto record = [&](int64_t k) -> const checkdata::TParete* {
        return k >= 0 && k < static_cast<int64_t>(pareti.size()) ? pareti[static_cast<std::size_t>(k)].get()
                                                                 : nullptr;
    };
    corlin::TPreparaDatiInviluppo inv;
    corlin::TVetDatiInviluppo def;
    m.DatiGenModello.getDatiInviluppi(def);
    inv.inizializza(def, &e->Calcolo);
    const auto esiti = VerificaGruppiPareteCA(m, e->Calcolo, inv, corlin::TV_SLV, record);
    ASSERT_EQ(esiti.size(), 2u);
    for (const auto& g : esiti) {
        SCOPED_TRACE(g.Piano);
        EXPECT_EQ(g.Gruppo, 1);
        EXPECT_TRUE(g.Eseguita) << g.Messaggio;
        ASSERT_EQ(g.Dati.Pareti.size(), 4u);
        ASSERT_EQ(g.Record.size(), 4u);
        for (const auto& w : g.Dati.Pareti) {
            EXPECT_GE(w.FiVerticali, 10);
            EXPECT_GT(w.PassoVerticali, 0.0);
        }
        for (const auto* r : {&g.Base, &g.Sommita}) {
            EXPECT_EQ(r->CodDati, 0);
            EXPECT_TRUE(std::isfinite(r->CoeffFlessione));
            ASSERT_EQ(r->Anime.size(), 4u);
        }
        // The whole core carries far more than each wall alone.
        EXPECT_TRUE(g.Verificata()) << g.Messaggio;
        EXPECT_GT(g.Base.CoeffFlessione, 5.0);
        EXPECT_NE(g.Messaggio.find("verificato come sezione unica"), std::string::npos) << g.Messaggio;
        std::printf("%s\n", g.Messaggio.c_str());
    }
    // A wall not checked: its core is not checked either.
    pareti[static_cast<std::size_t>(esiti[0].Record[1])]->EsitoVerifica = checkdata::EV_None;
    const auto senza = VerificaGruppiPareteCA(m, e->Calcolo, inv, corlin::TV_SLV, record);
    ASSERT_EQ(senza.size(), 2u);
    EXPECT_FALSE(senza[0].Eseguita);
    EXPECT_FALSE(senza[0].Verificata());
    EXPECT_NE(senza[0].Messaggio.find("non verificato"), std::string::npos);
    EXPECT_TRUE(senza[1].Verificata());
}
