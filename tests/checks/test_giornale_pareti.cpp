// The lines a wall checker gives of a failed wall reach the check log under
// the wall's title, in record order whatever the number of threads, and
// only for the walls that failed; a wall that passes adds nothing.
#include <gtest/gtest.h>

#include <string>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/nubrel/EsempioPareti.h"

using namespace checks;

TEST(GiornalePareti, RigheDelVerificatoreSottoIlTitolo)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::EsempioPareteCondiviso(e, "giornale_pareti");
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    std::string testi[2];
    for (int prova = 0; prova < 2; ++prova) {
        TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
        mv.NumThread = prova == 0 ? 1 : 4;
        // Walls of the first storey fail with two lines naming them; the
        // others pass, and what they say is not logged.
        mv.Verificatori.RegistraParete(checkdata::MatCA, [](checkdata::TParete& p, TRisorseVerifica& r) {
            const std::string nome = "Parete " + std::to_string(p.Ni) + "-" + std::to_string(p.Nf) + " p." +
                                     std::to_string(p.Piano);
            r.Messaggi.push_back(nome + ", maschio 1: verifica a taglio non soddisfatta");
            r.Messaggi.push_back(nome + ", maschio 2: verifica a flessione non soddisfatta");
            return p.Piano != 1;
        });
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPareti, false);
        testi[prova] = g.Testo();
        EXPECT_GT(mv.PerFase[TTipoFaseVerifica::FaseVerPareti].Falliti, 0);
        EXPECT_GT(mv.PerFase[TTipoFaseVerifica::FaseVerPareti].Superati, 0);
    }
    EXPECT_EQ(testi[0], testi[1]);
    const std::string& t = testi[0];
    EXPECT_NE(t.find("p.1, maschio 1: verifica a taglio non soddisfatta"), std::string::npos) << t;
    EXPECT_NE(t.find("p.1, maschio 2: verifica a flessione non soddisfatta"), std::string::npos) << t;
    EXPECT_EQ(t.find("p.2, maschio"), std::string::npos) << t;
    // Each failed wall's lines right after its title.
    const auto titolo = t.find("Parete ");
    ASSERT_NE(titolo, std::string::npos);
    const auto riga = t.find('\n', titolo);
    ASSERT_NE(riga, std::string::npos);
    EXPECT_EQ(t.compare(riga + 1, 11, "    Parete "), 0) << t.substr(titolo, 200);
    EXPECT_NE(t.substr(riga + 1, 120).find("maschio 1: verifica a taglio"), std::string::npos) << t.substr(titolo, 200);
}
