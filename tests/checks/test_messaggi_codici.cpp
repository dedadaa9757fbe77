// The log's writers from outcome code to text: for each kind of code, the
// codes of a check that passed write nothing, every other code one message
// in the colour asked (red failures, blue warnings), with the Italian text
// the result pages of the family print.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "checks/contract/UMessaggiVerifica.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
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
        // Composite columns: the code of their check; one it does not name
        // still says that it failed.
        {"composta 29", [](auto& g, auto c) { VisualizzaErroreCAsc(g, 29, c); },
         {"Verifica a presso-flessione non superata."}},
        {"composta 20", [](auto& g, auto c) { VisualizzaErroreCAsc(g, 20, c); },
         {"Snellezza adimensionale maggiore di 2: metodo semplificato non applicabile."}},
        {"composta 99", [](auto& g, auto c) { VisualizzaErroreCAsc(g, 99, c); }, {"Codice di verifica 99"}},
        {"composta 0", [](auto& g, auto c) { VisualizzaErroreCAsc(g, 0, c); }, {}},
        // Timber members: two lines, the suspension and the failed check.
        {"legno 3", [](auto& g, auto c) { VisualizzaErroreLe(g, 3, c); },
         {"Calcolazione sospesa!", "Elemento non verificato a pressoflessione"}},
        {"legno 14", [](auto& g, auto c) { VisualizzaErroreLe(g, 14, c); },
         {"Calcolazione sospesa!",
          "Elemento non verificato alla deformazione per combinazione di carico quasi permanente"}},
        {"legno 26", [](auto& g, auto c) { VisualizzaErroreLe(g, 26, c); },
         {"Calcolazione sospesa!", "Verifica a presso-tenso-flessione non soddisfatta"}},
        {"legno 27", [](auto& g, auto c) { VisualizzaErroreLe(g, 27, c); }, {}},
        {"legno le 0", [](auto& g, auto c) { VisualizzaErroreLe(g, 0, c); }, {}},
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

// The timber table pairs the codes of the two senses of one check.
TEST(MessaggiCodiciVerifica, LegnoCodiciGemelliStessoTesto)
{
    EXPECT_EQ(TestoErroreVerificaLegno(0), "Verifica OK.");
    for (auto [a, b] : {std::pair{1, 2}, {3, 4}, {8, 9}, {10, 11}})
        EXPECT_EQ(TestoErroreVerificaLegno(a), TestoErroreVerificaLegno(b)) << a;
    EXPECT_EQ(TestoErroreVerificaLegno(27), "");
    EXPECT_EQ(TestoErroreVerificaLegno(-1), "");
}

// A failed composite steel-concrete column says why under its title: the
// text of its check's code; with no code, its least factor; not checked,
// so. A plain concrete column's codes are not read for it.
TEST(MessaggiCodiciVerifica, ColonnaCompostaFallitaConIlSuoMotivo)
{
    using K = checkdata::TColonna_Mat_CA;
    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatCA;
    c->Mat_CA.SezComp = true;
    c->EsitoVerifica = checkdata::EV_KO;
    const auto v = c->Mat_CA.V();
    v.Set<int32_t>(K::CdErr, 28);
    v.SetBool(K::VerCOLEffettuate, true);
    v.Set<float>(K::fs, 0.8731f);
    {
        TGiornaleVerifiche g;
        VisualizzaErroriColonna(*c, g);
        ASSERT_EQ(g.Righe().size(), 1u) << g.Testo();
        EXPECT_EQ(g.Righe()[0].Testo, "Verifica di instabilità a compressione non superata.");
        EXPECT_EQ(g.Righe()[0].Colore, ColoreGiornaleErrore);
    }
    v.Set<int32_t>(K::CdErr, 0);
    {
        TGiornaleVerifiche g;
        VisualizzaErroriColonna(*c, g);
        ASSERT_EQ(g.Righe().size(), 1u) << g.Testo();
        EXPECT_EQ(g.Righe()[0].Testo,
                  "Verifica della colonna composta non superata: coefficiente di sicurezza minimo 0.87");
    }
    v.SetBool(K::VerCOLEffettuate, false);
    {
        TGiornaleVerifiche g;
        VisualizzaErroriColonna(*c, g);
        ASSERT_EQ(g.Righe().size(), 1u) << g.Testo();
        EXPECT_EQ(g.Righe()[0].Testo, "Verifica della colonna composta non eseguita");
    }
}

// A failed column or span whose record holds no code the log can spell out
// (a masonry column, a concrete span failed by a check that keeps its
// reasons on its result page) still gets one red line under its title.
TEST(MessaggiCodiciVerifica, PilastroETraveFallitiSempreConUnMotivo)
{
    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatMuratura;
    c->EsitoVerifica = checkdata::EV_KO;
    TGiornaleVerifiche g;
    VisualizzaErroriColonna(*c, g);
    ASSERT_EQ(g.Righe().size(), 1u) << g.Testo();
    EXPECT_EQ(g.Righe()[0].Testo, "Verifica non superata: i motivi sono nei risultati del pilastro");
    EXPECT_EQ(g.Righe()[0].Colore, ColoreGiornaleErrore);

    auto t = std::make_unique<checkdata::TCampata>();
    t->Mater = checkdata::MatCA;
    t->EsitoVerifica = checkdata::EV_KO;
    TGiornaleVerifiche h;
    VisualizzaErroriCampata(*t, h);
    ASSERT_EQ(h.Righe().size(), 1u) << h.Testo();
    EXPECT_EQ(h.Righe()[0].Testo, "Verifica non superata: i motivi sono nei risultati della trave");

    // A code the log spells: that line alone.
    t->Mat_CA.Taglio(0).SetB(checkdata::TCampataTaglioSLU::EsitoVerificaTaglio, 52);
    TGiornaleVerifiche k;
    VisualizzaErroriCampata(*t, k);
    ASSERT_EQ(k.Righe().size(), 1u) << k.Testo();
    EXPECT_EQ(k.Righe()[0].Testo, "La verifica a taglio ha avuto esito negativo");
}

// A passed raft whose soil checks left warnings: "VERIFICATA", then each
// warning in blue under its case's approach, the ultimate block first; a
// case that did not run says nothing, and a raft without warnings nothing.
TEST(MessaggiCodiciVerifica, PlateaVerificataConGliAvvisiDelTerreno)
{
    using P = checkdata::TPLateaPortFondAx;
    std::vector<uint8_t> r(checkdata::TPLatea::Dimensione, 0);
    EXPECT_FALSE(EsistonoSegnalazioniPlatea(r));
    const P slu(r.data() + checkdata::TPLatea::PortFondSlu);
    const P sld(r.data() + checkdata::TPLatea::PortFondSld);
    // A1+M1 long term: no strata; A2+M2 short term of the damage block: not
    // needed in cohesionless soil; A1+M1 short term: a warning, not run.
    slu.SetBool(P::Off(0) + P::OffEseguito, true);
    slu.SetB(P::Off(0) + P::OffCodeWarn, 3);
    slu.SetB(P::Off(1) + P::OffCodeWarn, 3);
    sld.SetBool(P::Off(3) + P::OffEseguito, true);
    sld.SetB(P::Off(3) + P::OffCodeWarn, 4);
    ASSERT_TRUE(EsistonoSegnalazioniPlatea(r));
    TGiornaleVerifiche g;
    VisualizzaSegnalazioniPlatea(r, true, g);
    const std::vector<std::pair<std::string, vantor::TColor>> attese = {
        {"VERIFICATA", ColoreGiornaleTitolo},
        {"Stratigrafia non assegnata o non corretta. Verifica non effettuata (cond. A1+M1).", ColoreGiornaleAvviso},
        {"Verifica di portanza a breve termine non necessaria per terreni incoerenti (cond. A2+M2).",
         ColoreGiornaleAvviso},
    };
    ASSERT_EQ(g.Righe().size(), attese.size()) << g.Testo();
    for (std::size_t i = 0; i < attese.size(); ++i) {
        EXPECT_EQ(g.Righe()[i].Testo, attese[i].first);
        EXPECT_EQ(g.Righe()[i].Colore, attese[i].second);
    }
    // A timber panel's record holds no soil blocks.
    r[checkdata::TPLatea::Mater] = checkdata::MatLegno;
    EXPECT_FALSE(EsistonoSegnalazioniPlatea(r));
}

// A passed reinforced-masonry wall with a pier that needs more steel than
// the rules ask: "VERIFICATA", "Maschio 2", the warning in blue; a concrete
// wall of generic shape: its user-limit warnings.
TEST(MessaggiCodiciVerifica, PareteVerificataConGliAvvisi)
{
    auto p = std::make_unique<checkdata::TParete>();
    p->Mater = checkdata::MatMuratura;
    p->TipoMuratura = checkdata::TMuratura_Arm;
    p->NumPezzi = 2;
    p->VerMurArm.Set<uint8_t>(MurArm::Pezzo + MurArm::Avviso, 1);
    TGiornaleVerifiche g;
    VisualizzaSegnalazioniParete(*p, true, g);
    const std::vector<std::pair<std::string, vantor::TColor>> attese = {
        {"VERIFICATA", ColoreGiornaleTitolo},
        {"Maschio 2", ColoreGiornaleTitolo},
        {"Attenzione: l'area di armatura necessaria è maggiore di quella prescritta delle norme",
         ColoreGiornaleAvviso},
    };
    ASSERT_EQ(g.Righe().size(), attese.size()) << g.Testo();
    for (std::size_t i = 0; i < attese.size(); ++i) {
        EXPECT_EQ(g.Righe()[i].Testo, attese[i].first);
        EXPECT_EQ(g.Righe()[i].Colore, attese[i].second);
    }

    auto c = std::make_unique<checkdata::TParete>();
    c->Mater = checkdata::MatCA;
    c->FormaGenerica = true;
    using G = checkdata::TPareteGen;
    c->Ge_slu.Set<uint8_t>(G::Codici + G::byte_DiametroArmOrizz_Magg_DefUtente, 77);
    TGiornaleVerifiche h;
    VisualizzaSegnalazioniParete(*c, false, h);
    ASSERT_EQ(h.Righe().size(), 1u) << h.Testo();
    EXPECT_EQ(h.Righe()[0].Testo, MessaggioVerificaCA(77));
    EXPECT_EQ(h.Righe()[0].Colore, ColoreGiornaleAvviso);

    // Without warnings, nothing, not even the title.
    auto n = std::make_unique<checkdata::TParete>();
    n->Mater = checkdata::MatCA;
    TGiornaleVerifiche k;
    VisualizzaSegnalazioniParete(*n, true, k);
    EXPECT_TRUE(k.Righe().empty());
}
