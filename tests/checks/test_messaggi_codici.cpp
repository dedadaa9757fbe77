// The log's writers from outcome code to text: for each kind of code, the
// codes of a check that passed write nothing, every other code one message
// in the colour asked (red failures, blue warnings), with the Italian text
// the result pages of the family print.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "checks/contract/UVerificheGiornale.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/run/UMessaggiCodiciVerifica.h"
#include "checks/walls/UVerificaPareteMuratura.h"

using namespace checks;

namespace {

struct TCasoMessaggio {
    const char* Nome;
    std::function<void(TGiornaleVerifiche&, vantor::TColor)> Scrivi;
    std::vector<std::string> Righe; // expected lines; none = nothing written
};

} // namespace

TEST(MessaggiCodiciVerifica, OgniCodiceLaSuaRigaNelColoreChiesto)
{
    const std::vector<TCasoMessaggio> casi = {
        // Concrete: the shear code of a failed span.
        {"CA 52", [](auto& g, auto c) { g.VisualizzaErroreCA(52, c); },
         {"La verifica a taglio ha avuto esito negativo"}},
        {"CA 0", [](auto& g, auto c) { g.VisualizzaErroreCA(0, c); }, {}},
        // Soil: the approach closes the bearing-capacity text.
        {"fond 2 A2", [](auto& g, auto c) { VisualizzaErroreCAfond(g, 2, 2, c); },
         {"Verifica a capacità portante non superata (cond. A2+M2)."}},
        {"fond 2 A1", [](auto& g, auto c) { VisualizzaErroreCAfond(g, 2, 1, c); },
         {"Verifica a capacità portante non superata (cond. A1+M1)."}},
        {"fond 2", [](auto& g, auto c) { VisualizzaErroreCAfond(g, 2, 0, c); },
         {"Verifica a capacità portante non superata."}},
        {"fond 6", [](auto& g, auto c) { VisualizzaErroreCAfond(g, 6, 0, c); },
         {"Verifica cedimenti non superata per la combinazione rara"}},
        {"fond 0", [](auto& g, auto c) { VisualizzaErroreCAfond(g, 0, 2, c); }, {}},
        // Floor strips of the floor module.
        {"solaio 0", [](auto& g, auto c) { VisualizzaErroreSol_Pendrel(g, 0, c); }, {}},
        {"solaio 1", [](auto& g, auto c) { VisualizzaErroreSol_Pendrel(g, 1, c); },
         {"La verifica a deformabilita' ha avuto esito negativo"}},
        {"solaio 8", [](auto& g, auto c) { VisualizzaErroreSol_Pendrel(g, 8, c); },
         {"La verifica a punzonamento ha avuto esito negativo"}},
        {"solaio 9", [](auto& g, auto c) { VisualizzaErroreSol_Pendrel(g, 9, c); },
         {"L'armatura disposta all'intradosso non è sufficiente a sopportare, allo stato limite ultimo, una forza "
          "di trazione pari al taglio"}},
        {"solaio 13", [](auto& g, auto c) { VisualizzaErroreSol_Pendrel(g, 13, c); },
         {"La verifica dei connettori ha avuto esito negativo"}},
        {"solaio 15", [](auto& g, auto c) { VisualizzaErroreSol_Pendrel(g, 15, c); },
         {"t=INF. : Verifica del solaio collaborante cls-legno fallita."}},
        {"solaio 16", [](auto& g, auto c) { VisualizzaErroreSol_Pendrel(g, 16, c); },
         {"Verifica di deformabilità del solaio collaborante cls-legno fallita."}},
        {"solaio 17", [](auto& g, auto c) { VisualizzaErroreSol_Pendrel(g, 17, c); }, {}},
        // Reinforced masonry: codes without a text write nothing.
        {"mur.arm. 1", [](auto& g, auto c) { VisualizzaErroreMurArm(g, 1, c); },
         {"Attenzione: l'area di armatura necessaria è maggiore di quella prescritta delle norme"}},
        {"mur.arm. 3", [](auto& g, auto c) { VisualizzaErroreMurArm(g, 3, c); }, {}},
        {"mur.arm. 5", [](auto& g, auto c) { VisualizzaErroreMurArm(g, 5, c); },
         {"Attenzione: la verifica a pressoflessione ha avuto esito negativo"}},
        {"mur.arm. 0", [](auto& g, auto c) { VisualizzaErroreMurArm(g, 0, c); }, {}},
        // The service texts come with the section results.
        {"CA ser.", [](auto& g, auto c) { VisualizzaErroreCAser(g, 5, c); }, {}},
        // Passed codes of the other kinds.
        {"acciaio 0", [](auto& g, auto c) { VisualizzaErroreMe(g, 0, c); }, {}},
        {"legno 0", [](auto& g, auto c) { VisualizzaErroreLe2(g, 0, c); }, {}},
        {"isolatore 0", [](auto& g, auto c) { VisualizzaErroreIsolatore(g, 0, c); }, {}},
        {"solaio tc 0", [](auto& g, auto c) { VisualizzaErroreSol_Stc(g, 0, c); }, {}},
        {"tamponamento 0", [](auto& g, auto c) { VisualizzaErroreTamponamento(g, 0, c); }, {}},
        {"plinto 0", [](auto& g, auto c) { VisualizzaErrorePli(g, 0, 3, 0, c); }, {}},
        {"nodo 0", [](auto& g, auto c) { VisualizzaErroreCANodo2008(g, 0, c); }, {}},
        {"muratura 0", [](auto& g, auto c) { VisualizzaErroreMurNTC(g, 0, c); }, {}},
    };
    for (const auto& caso : casi) {
        for (vantor::TColor colore : {ColoreGiornaleErrore, ColoreGiornaleAvviso}) {
            SCOPED_TRACE(std::string(caso.Nome) + (colore == ColoreGiornaleErrore ? " rosso" : " blu"));
            TGiornaleVerifiche g;
            caso.Scrivi(g, colore);
            ASSERT_EQ(g.Righe().size(), caso.Righe.size()) << g.Testo();
            for (std::size_t i = 0; i < caso.Righe.size(); ++i) {
                EXPECT_EQ(g.Righe()[i].Testo, caso.Righe[i]);
                EXPECT_EQ(g.Righe()[i].Colore, colore);
                EXPECT_FALSE(g.Righe()[i].Titolo);
            }
            EXPECT_EQ(g.NumErrori(), caso.Righe.empty() ? 0 : 1);
        }
    }
}

// Every code that means a failure of the delegated kinds says something:
// one message, never an empty line under the element's title.
TEST(MessaggiCodiciVerifica, CodiciDiFallimentoMaiRigheVuote)
{
    const std::vector<std::pair<const char*, std::function<void(TGiornaleVerifiche&, int)>>> tipi = {
        {"acciaio", [](auto& g, int k) { VisualizzaErroreMe(g, k, ColoreGiornaleErrore); }},
        {"isolatore", [](auto& g, int k) { VisualizzaErroreIsolatore(g, k, ColoreGiornaleErrore); }},
        {"tamponamento", [](auto& g, int k) { VisualizzaErroreTamponamento(g, k, ColoreGiornaleErrore); }},
        {"plinto", [](auto& g, int k) { VisualizzaErrorePli(g, k, 3, 0.5, ColoreGiornaleErrore); }},
        {"nodo", [](auto& g, int k) { VisualizzaErroreCANodo2008(g, k, ColoreGiornaleErrore); }},
        {"muratura NTC", [](auto& g, int k) { VisualizzaErroreMurNTC(g, k, ColoreGiornaleErrore); }},
        {"muratura 87", [](auto& g, int k) { VisualizzaErroreMur87(g, k, ColoreGiornaleErrore); }},
        {"fuori piano", [](auto& g, int k) { VisualizzaErroreMur3274(g, k, ColoreGiornaleErrore); }},
        {"solaio tc", [](auto& g, int k) { VisualizzaErroreSol_Stc(g, k, ColoreGiornaleErrore); }},
    };
    for (const auto& [nome, scrivi] : tipi)
        for (int k = 1; k <= 300; ++k) {
            TGiornaleVerifiche g;
            scrivi(g, k);
            for (const auto& r : g.Righe())
                EXPECT_FALSE(r.Testo.empty()) << nome << " " << k;
            EXPECT_LE(g.NumErrori(), 1) << nome << " " << k;
        }
}

TEST(MessaggiCodiciVerifica, ArcoFallitoNonVerificato)
{
    TGiornaleVerifiche g;
    VisualizzaErroriArco(g);
    ASSERT_EQ(g.Righe().size(), 1u);
    EXPECT_EQ(g.Righe()[0].Testo, "Non verificato");
    EXPECT_EQ(g.Righe()[0].Colore, ColoreGiornaleErrore);
}

// A failed masonry wall of the current rules: under its title, per pier
// that failed, "Maschio n" and per section its sub-title and the codes'
// texts in red; a pier that held writes nothing. A concrete wall whose
// codes the log cannot spell still gets one line.
TEST(MessaggiCodiciVerifica, ParetiPerMaschioESezione)
{
    auto p = std::make_unique<checkdata::TParete>();
    p->Mater = checkdata::MatMuratura;
    p->TipoMuratura = checkdata::TMuratura_Norm;
    p->Normativa = vantor::TNormativa::DM2018;
    p->NumPezzi = 2;
    uint8_t* b = p->VerMurDM08.data() + MurNtc::Pezzo + MurNtc::OffsetBlocco(0);
    b[MurNtc::PF1] = 1;
    b[MurNtc::TS0] = 5;
    b[MurNtc::FlagFP] = 1;
    b[MurNtc::FP] = 7;
    TGiornaleVerifiche g;
    g.VisualizzaTitolo("Parete 3", ColoreGiornaleTitolo, 2, 2);
    VisualizzaErroriParete(*p, g);
    const std::vector<std::pair<std::string, bool>> attese = {
        {"Parete 3", true},
        {"Maschio 2", true},
        {"  Superiore", true},
        {"La verifica a pressoflessione non è soddisfatta.", false},
        {"  Inferiore", true},
        {"La verifica a taglio non è soddisfatta.", false},
        {"  Fuori Piano", true},
        {"Verifica a pressoflessione fuori piano non soddisfatta.", false},
    };
    ASSERT_EQ(g.Righe().size(), attese.size()) << g.Testo();
    for (std::size_t i = 0; i < attese.size(); ++i) {
        EXPECT_EQ(g.Righe()[i].Testo, attese[i].first);
        EXPECT_EQ(g.Righe()[i].Titolo, attese[i].second);
        EXPECT_EQ(g.Righe()[i].Colore, attese[i].second ? ColoreGiornaleTitolo : ColoreGiornaleErrore);
        // Every line still speaks of the wall.
        EXPECT_EQ(g.Righe()[i].Famiglia, 2);
        EXPECT_EQ(g.Righe()[i].Indice, 2);
    }
    EXPECT_EQ(g.NumErrori(), 3);

    auto ca = std::make_unique<checkdata::TParete>();
    ca->Mater = checkdata::MatCA;
    TGiornaleVerifiche h;
    VisualizzaErroriParete(*ca, h);
    ASSERT_EQ(h.Righe().size(), 1u);
    EXPECT_EQ(h.Righe()[0].Testo, "Verifica non superata: i motivi sono nei risultati della parete");
    EXPECT_EQ(h.Righe()[0].Colore, ColoreGiornaleErrore);
}
