// The summary of the results and of the checks in the general report: the
// framed example checked, its verification summary written as the check
// action writes it and taken in by the report's import, the chapter read
// back by unrtf: every cell of the summary the run filled is in a row with
// its least and largest factor, the least of the table is the summary's
// least. Hand-made records for the rules of the rows (the element's name
// in its group's first row only, factors from 1000 up as "> 1000", a
// family whose records are gone said so without a figure, an assessment
// by PGA without the chapter) and the range blocks of an imported archive
// (riferimenti/riassunto_risultati.py: capacity over demand). The reference
// norms and the model's description from the engineer's lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/results/URiepilogoVerifiche.h"
#include "checks/esempio_condiviso.h"
#include "modules/ovrum/UOvrumArchivio.h"
#include "modules/ovrum/UOvrumImporta.h"
#include "modules/ovrum/UOvrumPannelli.h"
#include "modules/ovrum/UOvrumStampa.h"
#include "platform/vantor/Grafica.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/input/URelazione_Intro.h"
#include "support/cartella_prova.h"
#include "support/esegui_comando.h"

using namespace ovrum;
using namespace report;
namespace fs = std::filesystem;

namespace {

bool UnrtfPresente() { return std::system("command -v unrtf >/dev/null 2>&1") == 0; }

// What `scrivi` writes into a document of its own, as unrtf reads it.
template <class F>
std::string TestoCapitolo(const fs::path& f, F scrivi)
{
    EXPECT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2.5f, 2, false, false, 0.0, 0.0, 0, 1,
                                    std::string(13, ' '), false, false));
    scrivi();
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    return EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8");
}

// The rows of the summary table: element, check, least and largest factor
// (unrtf writes a row as its cells each after a tab).
struct TRiga {
    std::string elemento, verifica, min, max;
};
std::vector<TRiga> RigheTabella(const std::string& testo)
{
    std::vector<TRiga> righe;
    std::istringstream in(testo);
    std::string riga;
    while (std::getline(in, riga)) {
        std::vector<std::string> celle;
        std::string cella;
        std::istringstream r(riga);
        while (std::getline(r, cella, '\t'))
            celle.push_back(cella);
        if (celle.size() == 5 && celle[0].empty())
            righe.push_back({celle[1], celle[2], celle[3], celle[4]});
    }
    return righe;
}

} // namespace

// The framed example after its check run: the summary the check action
// writes, imported by the report, printed cell by cell.
TEST(RiassuntoRisultati, FattoriDelRiepilogoDellEsempio)
{
    if (!UnrtfPresente())
        GTEST_SKIP() << "unrtf non installato";
    auto e = esempio_test::CopiaEsempio("ovrum-riassunto", {esempio_test::TEdificioEsempio::Telaio, true, true});
    checkdata::ImpostaNomeFileTmp(e->Base);
    TStatiLimite sl;
    sl.InizializzaDati();
    app::CompilaRiepilogoVerifiche(e->Modello, e->Base, sl);
    sl.ScriviFile(e->Base + ".Ovrum");

    const auto cartelle = TCartelleRelazione::DaArchivio(e->Base);
    CreaCartellaLavoro(cartelle);
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    TRegistroImportazione log;
    ImportaDatiModello(e->Modello, cartelle, *r, ed, log);
    ASSERT_EQ(r->SL, sl) << "the report takes the summary the check run wrote";
    ImpostazioniDefault(*r, "/opt/movra/Movra");
    TContestoStampa c;
    c.r = r.get();
    c.cartellaLavoro = cartelle.CartellaLavoro;
    const std::string t = TestoCapitolo(cartelle.CartellaLavoro / "riassunto.rtf", [&] { StampaRiassuntoRisultati(c); });
    ASSERT_NE(t.find("Riassunto dei Risultati."), std::string::npos) << t;
    ASSERT_NE(t.find("Riassunto Risultati Verifiche."), std::string::npos) << t;
    const auto righe = RigheTabella(t);
    ASSERT_FALSE(righe.empty()) << t;
    EXPECT_EQ(righe.front().elemento, "ELEMENTO");

    // Each group by its element's name (given in its first row only).
    std::map<std::string, std::vector<TRiga>> gruppi;
    std::string gruppo;
    for (std::size_t i = 1; i < righe.size(); ++i) {
        if (!righe[i].elemento.empty()) {
            EXPECT_EQ(gruppi.count(righe[i].elemento), 0u) << "one group per family: " << righe[i].elemento;
            gruppo = righe[i].elemento;
        }
        ASSERT_FALSE(gruppo.empty());
        gruppi[gruppo].push_back(righe[i]);
    }
    auto cella = [&](const std::string& g, const std::string& v) -> const TRiga* {
        for (const auto& x : gruppi[g])
            if (x.verifica == v)
                return &x;
        return nullptr;
    };
    // The cells the framed example's run fills, each in its row.
    struct TAtteso {
        const char* gruppo;
        const char* verifica;
        TFamigliaRiepilogo f;
        TStatoLimiteRiepilogo s;
        TVerificaRiepilogo k;
    };
    const TAtteso attesi[] = {
        {"Travi in C.A.", "S.L.V. - Flessione Composta", FR_TraveCA, SR_SLV, VR_FlessComp},
        {"Travi in C.A.", "S.L.V. - Taglio", FR_TraveCA, SR_SLV, VR_Taglio},
        {"Pilastri in C.A.", "S.L.V. - Flessione Composta", FR_PilastroCA, SR_SLV, VR_FlessComp},
        {"Pilastri in C.A.", "S.L.V. - Taglio", FR_PilastroCA, SR_SLV, VR_Taglio},
        {"Pilastri in C.A.", "S.L.V. - Duttilità", FR_PilastroCA, SR_SLV, VR_Duttilita},
    };
    for (const auto& a : attesi) {
        const auto& x = sl.Verifiche[a.f][a.s][a.k];
        ASSERT_TRUE(x.Eseguita) << a.gruppo << " " << a.verifica;
        const TRiga* riga = cella(a.gruppo, a.verifica);
        ASSERT_NE(riga, nullptr) << a.gruppo << " " << a.verifica << "\n" << t;
        EXPECT_EQ(riga->min, FormattaCoeffSicurezza(x.CoeffSMin)) << a.gruppo << " " << a.verifica;
        EXPECT_EQ(riga->max, FormattaCoeffSicurezza(x.CoeffSMax)) << a.gruppo << " " << a.verifica;
    }
    // Every cell the run filled is printed: as many rows as filled cells of
    // the families the table reads (the beams above and below ground are in
    // TraveCA), and the least of the table is the summary's least.
    std::size_t piene = 0;
    for (int f = 0; f < NumFamiglieRiepilogo; ++f) {
        if (f == FR_TraveCAelev || f == FR_TraveCAfond)
            continue;
        for (const auto& s : sl.Verifiche[static_cast<std::size_t>(f)])
            for (const auto& x : s)
                piene += x.Eseguita;
    }
    for (const auto& s : sl.PilastroComposto)
        for (const auto& x : s)
            piene += x.Eseguita;
    // The floors, one row per filled state of their kind's slot (the
    // example's floors are all of kind 1, latero-cemento).
    std::size_t solai = 0;
    for (std::size_t k = 0; k < sl.Solai.size(); ++k)
        for (const auto& x : sl.Solai[k]) {
            solai += x.Eseguita;
            EXPECT_TRUE(k == 1 || !x.Eseguita) << k;
        }
    EXPECT_GT(solai, 0u);
    EXPECT_NE(cella("Solaio in Latero Cemento", "S.L.V. - Flessione Composta e Taglio"), nullptr) << t;
    piene += solai;
    EXPECT_EQ(righe.size() - 1, piene);
    double minimo = 1e30;
    for (std::size_t i = 1; i < righe.size(); ++i)
        if (righe[i].min != "> 1000")
            minimo = std::min(minimo, std::stod(righe[i].min));
    EXPECT_EQ(FormattaCoeffSicurezza(static_cast<float>(minimo)), FormattaCoeffSicurezza(sl.GetCoeffMinSic()));
}

// The rows' rules on a hand-made summary.
TEST(RiassuntoRisultati, RigheDellaTabella)
{
    if (!UnrtfPresente())
        GTEST_SKIP() << "unrtf non installato";
    cartella_prova::TCartellaProva d("ovrum_riassunto_righe");
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
    ImpostazioniDefault(*r, "/opt/movra/Movra");
    r->Solaio.fill(99);  // no floor type at any place
    TContestoStampa c;
    c.r = r.get();
    c.cartellaLavoro = d.Percorso();
    // The beams' first made check is their fifth row, the SLV ductility.
    r->SL.AssegnaVerifica(FR_TraveCA, SR_SLV, VR_Duttilita, 999.99f);
    r->SL.AssegnaVerifica(FR_TraveCA, SR_SLV, VR_Duttilita, 1000.0f);
    r->SL.AssegnaVerifica(FR_TraveCA, SR_SLD, VR_Taglio, 25000.0f);
    // A kind no row of the beams names: a row of its own.
    r->SL.AssegnaVerifica(FR_TraveCA, SR_SLV, VR_TaglioSis, 1.5f);
    // A raft's bending kept as bending with axial force, at SLV.
    r->SL.AssegnaVerifica(FR_Platea, SR_SLV, VR_FlessComp, 2.25f);
    // The columns' records gone: said so, with no figure.
    r->SL.StatoRecord[FR_PilastroCA] = TStatiLimite::RF_Mancanti;
    const fs::path f = d / "righe.rtf";
    const auto righe = RigheTabella(TestoCapitolo(f, [&] { StampaRiassuntoRisultati(c); }));
    ASSERT_EQ(righe.size(), 6u);
    const std::vector<std::vector<std::string>> attese = {
        {"Travi in C.A.", "S.L.V. - Duttilità", "999.99", "> 1000"},
        {"", "S.L.D. - Taglio", "> 1000", "> 1000"},
        {"", "S.L.V. - Taglio (gerarchia delle resistenze)", "1.50", "1.50"},
        {"Pilastri in C.A.",
         "Risultati delle verifiche mancanti: eseguire di nuovo le verifiche", "-", "-"},
        {"Platee", "S.L.V. - Flessione", "2.25", "2.25"}};
    for (std::size_t i = 0; i < attese.size(); ++i) {
        const auto& x = righe[i + 1];
        EXPECT_EQ((std::vector<std::string>{x.elemento, x.verifica, x.min, x.max}), attese[i]) << i;
    }
    // An assessment by PGA has no such chapter, not even its title.
    r->PGA = true;
    const std::string pga = TestoCapitolo(f, [&] { StampaRiassuntoRisultati(c); });
    EXPECT_EQ(pga.find("Riassunto"), std::string::npos) << pga;
}

// The cast floors the floor module checked: one row per outcome cell of
// their slot where its check applied, in the module's order, plural
// captions for slab panels and singular for a single-sheet deck; a slot
// of such a kind without any cell keeps its rows per state; a cell marked
// made without a factor reads "Non sollecitato"
// (riassunto_risultati.py: the two kind-7 floors merged).
TEST(RiassuntoRisultati, RigheDeiSolaiGettati)
{
    if (!UnrtfPresente())
        GTEST_SKIP() << "unrtf non installato";
    cartella_prova::TCartellaProva d("ovrum_riassunto_gettati");
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
    ImpostazioniDefault(*r, "/opt/movra/Movra");
    r->Solaio.fill(99);
    r->Solaio[1] = 2;
    r->Solaio[6] = 6;
    r->Solaio[7] = 7;
    TContestoStampa c;
    c.r = r.get();
    c.cartellaLavoro = d.Percorso();
    auto cella = [](quarnet::TDati_Solaio_Ovrum& x, std::size_t k, float mn, float mx) {
        x.Set<float>(12 * k, mn);
        x.Set<float>(12 * k + 4, mx);
        x.Set<uint8_t>(12 * k + 8, 1);
    };
    auto& doppio = r->SL.SolaiModulo[7].DatiSolaio;
    cella(doppio, 0, 1.40f, 2.10f);
    cella(doppio, 2, 1.05f, 3.00f);
    cella(doppio, 4, 1.70f, 1.70f);
    cella(doppio, 7, 0.85f, 2.20f);
    cella(doppio, 8, 3.0f, 100.0f);
    cella(doppio, 10, 0.95f, 1.5f);
    // Not applying: never printed, whatever it holds.
    doppio.Set<float>(12 * 3, 0.1f);
    auto& lamiera = r->SL.SolaiModulo[2].DatiSolaio;
    // Marked made without a factor (an unloaded deck of an older run: its
    // empty range 3.4e38 over 0): met no demand, never "> 1000", a pass.
    cella(lamiera, 2, std::numeric_limits<float>::max(), 0);
    cella(lamiera, 6, 1.9f, 2.6f);
    cella(lamiera, 9, 1.8f, 2.5f);
    // The slot's rows per state stand for cells the summary does not hold.
    r->SL.Solai[6][SR_SLV].Assegna(1.5f);
    r->SL.Solai[7][SR_SLV].Assegna(1.05f);
    const auto righe = RigheTabella(TestoCapitolo(d / "gettati.rtf", [&] { StampaRiassuntoRisultati(c); }));
    const std::vector<std::vector<std::string>> attese = {
        {"Solaio in Lamiera Grecata Collaborante", "Fase 2 - Flessione", "Non sollecitato", "-"},
        {"", "Fessurazione S.L.E. - Frequente", "1.90", "2.60"},
        {"", "Deformabilità S.L.E. - Frequente", "1.80", "2.50"},
        {"Solaio in Predalle", "S.L.V. - Resistenza", "1.50", "1.50"},
        {"Solaio in Predalle Doppio", "Fase 1 - Resistenza", "1.40", "2.10"},
        {"", "Fase 2 - Flessione", "1.05", "3.00"},
        {"", "Fase 2 - Punzonamento", "1.70", "1.70"},
        {"", "Fessurazione S.L.E. - Quasi Permanenti", "0.85", "2.20"},
        {"", "Deformabilità S.L.E. - Caratteristiche", "3.00", "100.00"},
        {"", "Deformabilità S.L.E. - Quasi Permanenti", "0.95", "1.50"}};
    ASSERT_EQ(righe.size(), attese.size() + 1);
    for (std::size_t i = 0; i < attese.size(); ++i) {
        const auto& x = righe[i + 1];
        EXPECT_EQ((std::vector<std::string>{x.elemento, x.verifica, x.min, x.max}), attese[i]) << i;
    }
}

// Timber-concrete floors (kind 13) have no tick among the floor kinds: the
// slot prints whenever it holds the module's cells, one row per applying
// cell (riferimenti/riepilogo_legno_cls.py: 1.31, 1.43, 0.64).
TEST(RiassuntoRisultati, SolaioLegnoCalcestruzzoSenzaSpunta)
{
    if (!UnrtfPresente())
        GTEST_SKIP() << "unrtf non installato";
    cartella_prova::TCartellaProva d("ovrum_riassunto_legno_cls");
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
    ImpostazioniDefault(*r, "/opt/movra/Movra");
    r->Solaio.fill(99);
    TContestoStampa c;
    c.r = r.get();
    c.cartellaLavoro = d.Percorso();
    auto cella = [](quarnet::TDati_Solaio_Ovrum& x, std::size_t k, float mn, float mx) {
        x.Set<float>(12 * k, mn);
        x.Set<float>(12 * k + 4, mx);
        x.Set<uint8_t>(12 * k + 8, 1);
    };
    auto& lc = r->SL.SolaiModulo[13].DatiSolaio;
    cella(lc, 2, 1.3072f, 44.2945f);
    cella(lc, 3, 1.4322f, 4.2007f);
    cella(lc, 8, 0.6381f, 0.6381f);
    const auto righe = RigheTabella(TestoCapitolo(d / "legno_cls.rtf", [&] { StampaRiassuntoRisultati(c); }));
    const std::vector<std::vector<std::string>> attese = {
        {"Solaio Composto Legno-Calcestruzzo", "Fase 2 - Flessione", "1.31", "44.29"},
        {"", "Fase 2 - Taglio", "1.43", "4.20"},
        {"", "Deformabilità S.L.E. - Caratteristiche", "0.64", "0.64"}};
    ASSERT_EQ(righe.size(), attese.size() + 1);
    for (std::size_t i = 0; i < attese.size(); ++i) {
        const auto& x = righe[i + 1];
        EXPECT_EQ((std::vector<std::string>{x.elemento, x.verifica, x.min, x.max}), attese[i]) << i;
    }
    // Without the module's cells the slot prints nothing.
    r->SL.SolaiModulo[13] = {};
    const auto vuote = RigheTabella(TestoCapitolo(d / "vuoto.rtf", [&] { StampaRiassuntoRisultati(c); }));
    for (const auto& x : vuote)
        EXPECT_NE(x.elemento, "Solaio Composto Legno-Calcestruzzo");
}

// Factors as the table prints them.
TEST(RiassuntoRisultati, FormatoDeiCoefficienti)
{
    EXPECT_EQ(FormattaCoeffSicurezza(999.99f), "999.99");
    EXPECT_EQ(FormattaCoeffSicurezza(1000.0f), "> 1000");
    EXPECT_EQ(FormattaCoeffSicurezza(25000.0f), "> 1000");
    EXPECT_EQ(FormattaCoeffSicurezza(0.5f), "0.50");
}

// An archive of kind "kdq" brings its range blocks: demand over capacity
// turned into capacity over demand; an entry counting no element is left
// out whatever it holds; no timber block, no timber rows.
TEST(RiassuntoRisultati, BlocchiDiUnArchivioImportato)
{
    if (!UnrtfPresente())
        GTEST_SKIP() << "unrtf non installato";
    cartella_prova::TCartellaProva d("ovrum_riassunto_kdq");
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
    ImpostazioniDefault(*r, "/opt/movra/Movra");
    r->Importato = true;
    r->extArch = "kdq";
    auto voce = [](std::vector<uint8_t>& b, int e, float massimo, float minimo, int32_t n) {
        std::memcpy(b.data() + 12 * e, &massimo, 4);
        std::memcpy(b.data() + 12 * e + 4, &minimo, 4);
        std::memcpy(b.data() + 12 * e + 8, &n, 4);
    };
    // riferimenti/riassunto_risultati.py: 1/0.8 = 1.25, 1/0.25 = 4.00;
    // 1/0.5 = 2.00, a ratio of 0 (nothing acts) 10000.
    voce(r->VerAcciaio.B, 9, 0.8f, 0.25f, 12);
    voce(r->VerAcciaio.B, 2, 0.5f, 0.0f, 3);
    voce(r->VerAcciaio.B, 10, 0.9f, 0.1f, 0);
    TContestoStampa c;
    c.r = r.get();
    const auto righe = RigheTabella(TestoCapitolo(d / "kdq.rtf", [&] { StampaRiassuntoRisultati(c); }));
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{righe[1].elemento, righe[1].verifica, righe[1].min, righe[1].max}),
              (std::vector<std::string>{"Elementi in Acciaio", "Resistenza S.L.V.", "1.25", "4.00"}));
    EXPECT_EQ((std::vector<std::string>{righe[2].elemento, righe[2].verifica, righe[2].min, righe[2].max}),
              (std::vector<std::string>{"", "Deformabilità S.L.E. - Caratteristica", "2.00", "> 1000"}));
}

// The reference norms: nothing at all for an empty list, else one
// paragraph a line; the model's description as one paragraph.
TEST(RiassuntoRisultati, NormativeEDescrizioneDelModello)
{
    if (!UnrtfPresente())
        GTEST_SKIP() << "unrtf non installato";
    cartella_prova::TCartellaProva d("ovrum_normative");
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
    ImpostazioniDefault(*r, "/opt/movra/Movra");
    TContestoStampa c;
    c.r = r.get();
    const fs::path f = d / "norme.rtf";
    r->Normative = ListaRighe({}, cap::Testo);
    EXPECT_EQ(TestoCapitolo(f, [&] { StampaNormativeRiferimento(c); }).find("Normative"), std::string::npos);
    r->Normative = ListaRighe({"D.M. 17/01/2018", "Circolare 21/01/2019 n. 7"}, cap::Testo);
    r->ModStrutt = ListaRighe({"Telaio spaziale", "in c.a."}, cap::Testo);
    const std::string t = TestoCapitolo(f, [&] {
        StampaNormativeRiferimento(c);
        StampaDescrizioneModelloStrutturale(c);
    });
    const auto norme = t.find("Normative di Riferimento.");
    const auto prima = t.find("D.M. 17/01/2018");
    const auto seconda = t.find("Circolare 21/01/2019 n. 7");
    const auto modello = t.find("Descrizione modello strutturale.");
    ASSERT_NE(norme, std::string::npos) << t;
    EXPECT_LT(norme, prima);
    EXPECT_LT(prima, seconda);
    EXPECT_LT(seconda, modello);
    EXPECT_NE(t.find("Telaio spaziale in c.a."), std::string::npos) << "one paragraph of the lines\n" << t;
    // The theory of the checks typed by the engineer, one paragraph; an
    // imported report has its materials' sections instead (none used: the
    // title alone, not the engineer's page).
    r->TeoriaVerif = ListaRighe({"Verifiche agli stati limite", "secondo il D.M. 17/01/2018."}, cap::Testo);
    const std::string teoria = TestoCapitolo(f, [&] { StampaTeoriaVerificheGenerale(c); });
    EXPECT_NE(teoria.find("Teoria verifiche Stati Limite."), std::string::npos) << teoria;
    EXPECT_NE(teoria.find("Verifiche agli stati limite secondo il D.M. 17/01/2018."), std::string::npos) << teoria;
    r->Importato = true;
    r->CarMat = {};
    const std::string importata = TestoCapitolo(f, [&] { StampaTeoriaVerificheGenerale(c); });
    EXPECT_NE(importata.find("Teoria verifiche Stati Limite."), std::string::npos) << importata;
    EXPECT_EQ(importata.find("Verifiche agli stati limite"), std::string::npos) << importata;
    EXPECT_EQ(importata.find("Elementi in"), std::string::npos) << importata;
}

// The lists of checks name a check wherever the run filled its cell under
// the kind it keeps it: a raft's and a plinth's bending (kept as bending
// with axial force), the steel and timber members of this program's
// archives (their summary cells; before, only an imported block of kind
// "kdq" could list them), a timber column's stability as its buckling,
// the pile caps' service stresses in the plinths' table.
TEST(RiassuntoRisultati, ListeDelleVerificheDalRiepilogo)
{
    if (!UnrtfPresente())
        GTEST_SKIP() << "unrtf non installato";
    cartella_prova::TCartellaProva d("ovrum_liste_riepilogo");
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
    ImpostazioniDefault(*r, "/opt/movra/Movra");
    r->Importato = true;
    r->extArch = "mvq";
    r->CarMat.UsatoCls = r->CarMat.UsatoAccCarp = r->CarMat.UsatoLegno = true;
    r->Elementi.fill(true);
    auto& sl = r->SL;
    sl.AssegnaVerifica(FR_Platea, SR_SLV, VR_FlessComp, 2.0f);
    sl.AssegnaVerifica(FR_PlintiD, SR_SLV, VR_FlessComp, 2.0f);
    sl.AssegnaVerifica(FR_PlintiP, SR_SLERara, VR_TensEser, 2.0f);
    sl.AssegnaVerifica(FR_TraveME, SR_SLV, VR_StabEl, 2.0f);
    sl.AssegnaVerifica(FR_PilastroLE, SR_SLV, VR_StabEl, 2.0f);
    TContestoStampa c;
    c.r = r.get();
    auto lista = [&](int codice) {
        return TestoCapitolo(d / "liste.rtf", [&] { StampaListaVerifiche(c, codice); });
    };
    auto dopo = [](const std::string& t, const std::string& a, const std::string& b) {
        const auto i = t.find(a);
        return i != std::string::npos && t.find(b, i) != std::string::npos;
    };
    const std::string ca = lista(20);
    EXPECT_TRUE(dopo(ca, "Platee", "Flessione")) << ca;
    const std::string plinti = lista(34);
    EXPECT_TRUE(dopo(plinti, "Plinti diretti", "Flessione")) << plinti;
    EXPECT_NE(lista(35).find("TENSIONI DI ESERCIZIO"), std::string::npos) << "the caps' service stresses";
    const std::string acciaio = lista(23);
    EXPECT_NE(acciaio.find("Stabilità SLV"), std::string::npos) << acciaio;
    EXPECT_EQ(acciaio.find("Resistenza SLV"), std::string::npos) << acciaio;
    const std::string legno = lista(25);
    EXPECT_TRUE(dopo(legno, "Pilastri", "Euleriana - SLV")) << legno;
    EXPECT_EQ(legno.find("Svergolamento"), std::string::npos) << legno;
}

// The members' serviceability tables print the limits the report keeps
// (imported or set by the engineer and saved), "-" where it keeps none:
// the beams' set figures, the walls' none. Hand figures in
// riferimenti/limiti_esercizio_file.py.
TEST(RiassuntoRisultati, TabelleSLEConILimitiDellaRelazione)
{
    if (!UnrtfPresente())
        GTEST_SKIP() << "unrtf non installato";
    cartella_prova::TCartellaProva d("ovrum_limiti_sle");
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
    ImpostazioniDefault(*r, "/opt/movra/Movra");
    r->Importato = true;
    r->extArch = "mvq";
    r->CarMat.UsatoCls = true;
    r->Elementi.fill(true);
    auto& sl = r->SL;
    sl.AssegnaVerifica(FR_TraveCA, SR_SLERara, VR_TensEser, 2.0f);
    sl.AssegnaVerifica(FR_TraveCA, SR_SLERara, VR_Deform, 2.0f);
    sl.AssegnaVerifica(FR_TraveCA, SR_SLEQuasiPerm, VR_Fess, 2.0f);
    sl.AssegnaVerifica(FR_PareteCA, SR_SLEQuasiPerm, VR_Fess, 2.0f);
    r->LimitiSLE[FR_TraveCA][0] = {0.55f, 0.75f, 0.004f, 0};
    r->LimitiSLE[FR_TraveCA][2] = {0.45f, 0.8f, 0.002f, 0.2f};
    TContestoStampa c;
    c.r = r.get();
    const std::string t = TestoCapitolo(d / "sle.rtf", [&] { StampaListaVerifiche(c, 21); });
    const auto travi = t.find("Travi"), pareti = t.find("Pareti");
    ASSERT_NE(travi, std::string::npos) << t;
    ASSERT_NE(pareti, std::string::npos) << t;
    const std::string tr = t.substr(travi, pareti - travi), pa = t.substr(pareti);
    const struct {
        const char* testo;
        bool travi;
    } casi[] = {{"0.55", true}, {"0.75", true}, {"0.004", true}, {"0.20", true}, {"0.20", false}};
    for (const auto& x : casi)
        EXPECT_EQ((x.travi ? tr : pa).find(x.testo) != std::string::npos, x.travi) << x.testo << "\n" << t;
    EXPECT_NE(pa.find("-"), std::string::npos) << pa;
}

// The lists of checks, case by case: which paragraphs and items each
// element selection, material and archive kind gives; the damage-limit
// lists only for use classes III and IV with the resistance checks asked;
// an imported steel column's only entry 3; the floors' limits' format.
TEST(RiassuntoRisultati, ListeDelleVerificheCasi)
{
    if (!UnrtfPresente())
        GTEST_SKIP() << "unrtf non installato";
    cartella_prova::TCartellaProva d("ovrum_liste_casi");
    auto nuovo = [] {
        auto r = std::make_unique<TOvrum>();
        TEditoriRelazione ed;
        InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
        ImpostazioniDefault(*r, "/opt/movra/Movra");
        r->Importato = true;
        r->extArch = "mvq";
        r->CarMat.UsatoCls = true;
        r->Elementi.fill(false);
        return r;
    };
    auto scrivi = [&](const TOvrum& r, int codice, bool capitolo = false) {
        TContestoStampa c;
        c.r = &r;
        return TestoCapitolo(d / "lista.rtf", [&] {
            if (capitolo)
                StampaCapitoloGenerale(c, codice);
            else
                StampaListaVerifiche(c, codice);
        });
    };
    auto ha = [](const std::string& t, const std::string& x) { return t.find(x) != std::string::npos; };
    {
        // Concrete, walls alone: the walls' block of each list, no other kind.
        auto r = nuovo();
        r->Elementi[ER_Pareti] = true;
        r->SL.AssegnaVerifica(FR_PareteCA, SR_SLV, VR_FlessComp, 2.0f);
        r->SL.AssegnaVerifica(FR_TraveCA, SR_SLV, VR_Taglio, 2.0f);
        const std::string slv = scrivi(*r, 20), sle = scrivi(*r, 21);
        EXPECT_TRUE(ha(slv, "- Elementi in c.a. - Verifiche SLV")) << slv;
        EXPECT_TRUE(ha(slv, "Pareti")) << slv;
        EXPECT_TRUE(ha(slv, "Flessione Composta")) << slv;
        for (const char* k : {"Travi", "Pilastri", "Platee"}) {
            EXPECT_FALSE(ha(slv, k)) << k;
            EXPECT_FALSE(ha(sle, k)) << k;
        }
        EXPECT_TRUE(ha(sle, "Pareti")) << sle;
        // No kind 0 to 3: nothing, whatever the summary holds.
        r->Elementi[ER_Pareti] = false;
        EXPECT_FALSE(ha(scrivi(*r, 20), "Elementi in c.a."));
        EXPECT_FALSE(ha(scrivi(*r, 21), "Elementi in c.a."));
    }
    {
        // The damage-limit list of the chapter code: use class and the
        // resistance checks' flag.
        struct TCaso {
            uint8_t classe;
            bool resistenza, sld;
        };
        for (const auto& k : {TCaso{2, true, false}, TCaso{3, false, false}, TCaso{3, true, true}, TCaso{4, true, true}}) {
            auto r = nuovo();
            r->Elementi[ER_Travi] = true;
            r->indiceClasse = k.classe;
            r->SLD.EseguiVerResistenza = k.resistenza;
            const std::string t = scrivi(*r, 20, true);
            EXPECT_TRUE(ha(t, "- Elementi in c.a. - Verifiche SLV")) << int(k.classe);
            EXPECT_EQ(ha(t, "- Elementi in c.a. - Verifiche SLD"), k.sld) << int(k.classe) << " " << k.resistenza;
        }
    }
    {
        // Masonry: the masonry program's checks, or this program's.
        auto r = nuovo();
        r->CarMat.UsatoCls = false;
        r->CarMat.UsatoMur = true;
        r->Elementi[ER_Pareti] = true;
        for (auto v : {VR_FuoriPiano, VR_ComprLat, VR_StabEl, VR_PrexFlex, VR_Taglio, VR_TaglioScorr})
            r->SL.AssegnaVerifica(FR_PareteMur, SR_SLV, v, 2.0f);
        const std::string mvq = scrivi(*r, 27);
        for (const char* x : {"Compressione Laterale", "Presso-Flessione", "Taglio Scorrimento"})
            EXPECT_TRUE(ha(mvq, x)) << x << "\n" << mvq;
        EXPECT_FALSE(ha(mvq, "Fuori Piano"));
        r->extArch = "gvz";
        const std::string gvz = scrivi(*r, 27);
        for (const char* x : {"Fuori Piano", "Carichi Verticali", "Eccentricità", "PressoFlessione", "Taglio"})
            EXPECT_TRUE(ha(gvz, x)) << x << "\n" << gvz;
        EXPECT_FALSE(ha(gvz, "Compressione Laterale"));
    }
    {
        // A frame-program archive's steel columns with entry 3 alone: its
        // item "Resistenza SLE - Frequente"; the columns alone selected
        // still under the steel title.
        auto r = nuovo();
        r->extArch = "kdq";
        r->CarMat.UsatoCls = false;
        r->CarMat.UsatoAccCarp = true;
        r->Elementi[ER_Pilastri] = true;
        const int32_t uno = 1;
        std::memcpy(r->VerAcciaio.B.data() + 3 * 12 + 8, &uno, 4);
        const std::string t = scrivi(*r, 23);
        EXPECT_TRUE(ha(t, "- Elementi in acciaio -")) << t;
        EXPECT_TRUE(ha(t, "Pilastri")) << t;
        EXPECT_TRUE(ha(t, "Resistenza SLE - Frequente")) << t;
        EXPECT_FALSE(ha(t, "Resistenza SLV")) << t;
        EXPECT_FALSE(ha(t, "Travi")) << t;
    }
    {
        // Plinths: both paragraphs, each possibly empty.
        auto r = nuovo();
        r->Elementi[ER_Plinti] = true;
        const std::string t = scrivi(*r, 34);
        EXPECT_TRUE(ha(t, "- Plinti su pali - Verifiche SLV")) << t;
        EXPECT_TRUE(ha(t, "- Plinti diretti - Verifiche SLV")) << t;
    }
    {
        // The floors' serviceability limits: deflection 0.500 (three
        // decimals), crack width 0.30 (two).
        auto r = nuovo();
        r->Elementi[ER_Solai] = true;
        r->SolaiRara_frecciamax = r->SolaiFreq_frecciamax = r->SolaiQPerm_frecciamax = 0.5f;
        r->SolaiRara_fessmax = r->SolaiFreq_fessmax = r->SolaiQPerm_fessmax = 0.3f;
        for (auto s : {SR_SLERara, SR_SLEFreq, SR_SLEQuasiPerm})
            r->SL.Solai[1][s].Eseguita = true;
        const std::string t = scrivi(*r, 32);
        EXPECT_TRUE(ha(t, "0.500")) << t;
        EXPECT_TRUE(ha(t, "0.30")) << t;
        EXPECT_FALSE(ha(t, "0.300")) << t;
    }
}

// The method text of the model's description is the calculation report's
// own paragraph: every piece of the one writer is in both documents.
TEST(RiassuntoRisultati, TestoDelMetodoComeNellaRelazioneDiCalcolo)
{
    if (!UnrtfPresente())
        GTEST_SKIP() << "unrtf non installato";
    cartella_prova::TCartellaProva d("ovrum_metodo");
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
    ImpostazioniDefault(*r, "/opt/movra/Movra");
    TContestoStampa c;
    c.r = r.get();
    auto testo = [&](const fs::path& f, auto scrivi) {
        EXPECT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2.5f, 2, false, false, 0.0, 0.0, 0, 1,
                                        std::string(13, ' '), false, false));
        scrivi();
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        return std::regex_replace(
            EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f cp1252 -t utf-8"),
            std::regex("[ \\t\\n]+"), " ");
    };
    const std::string generale = testo(d / "generale.rtf", [&] { StampaMetodoElementiFiniti(c); });
    const std::string calcolo = testo(d / "calcolo.rtf", [] { report::StampaModelloCalcolo(); });
    std::vector<std::string> pezzi;
    report::TestoMetodoElementiFiniti([&](report::TParteTestoMetodo, const std::string& t) { pezzi.push_back(t); });
    ASSERT_GT(pezzi.size(), 20u);
    // The typographic apostrophe as unrtf gives it (a control character)
    // or as written: the comparison leaves it out.
    auto apostrofi = [](std::string t) {
        for (const char* a : {"\xE2\x80\x99", "\x19"})
            for (auto i = t.find(a); i != std::string::npos; i = t.find(a, i))
                t.erase(i, std::strlen(a));
        return t;
    };
    for (const auto& p : pezzi) {
        EXPECT_NE(apostrofi(generale).find(apostrofi(p)), std::string::npos) << p;
        EXPECT_NE(apostrofi(calcolo).find(apostrofi(p)), std::string::npos) << p;
    }
}

// The geotechnical checks chapter: approach 1 with footings and piles (both
// combination blocks, the A2 and M2 columns, R1 and R2 of shallow
// foundations and of bored piles), approach 2 with driven piles alone (one
// combination, R3, no shallow-foundation table), an assessment by PGA
// (the approach and the closing line only). The factors are the code's
// tables (riferimenti/verifiche_geotecniche.py).
TEST(RiassuntoRisultati, VerificheGeotecniche)
{
    if (!UnrtfPresente())
        GTEST_SKIP() << "unrtf non installato";
    cartella_prova::TCartellaProva d("ovrum_geotecnica");
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
    ImpostazioniDefault(*r, "/opt/movra/Movra");
    TContestoStampa c;
    c.r = r.get();
    auto testo = [&] {
        return std::regex_replace(TestoCapitolo(d / "geo.rtf", [&] { StampaVerificheGeotecniche(c); }),
                                  std::regex("[ \\t\\n]+"), " ");
    };
    r->VerGeo.indApproccio = 1;
    r->VerGeo.ElemPresente = {false, false, true, true};
    const std::string a1 = testo();
    for (const char* t : {"L'approccio progettuale scelto è APPROCCIO 1.",
                          "- Per fondazioni superficiali (punto 6.4.2.1 del DM 17/01/2018)",
                          "Combinazione 2: A2 + M2 + R2", "- Per fondazioni su pali (punto 6.4.3 del DM 17/01/2018)",
                          "Combinazione 2: A2 + M1 + R2", "Comb. A1 Comb. A2", "PERMANENTI NON STRUTTURALI ?G2ns 1.5 1.3",
                          "Comb. M1 Comb. M2", "Coesione non drenata del terreno Cu 1.0 1.4",
                          "Capacità portante ?R = 1.0 ?R = 1.8", "RESISTENZA Pali Trivellati", "RESISTENZA R1 R2",
                          "Base 1.0 1.70", "Totale 1.0 1.60", "Laterale in trazione 1.0 1.60",
                          "Il carico limite del terreno viene desunto dalla relazione geotecnica."})
        EXPECT_NE(a1.find(t), std::string::npos) << t << "\n" << a1;
    r->VerGeo.indApproccio = 2;
    r->VerGeo.ElemPresente = {false, false, false, true};
    r->Calc_Port_Da_Strat = true;
    c.TipoPalo = 1;
    const std::string a2 = testo();
    for (const char* t : {"APPROCCIO 2.", "- (punti 6.4.2.1 del DM 17/01/2018 e 6.4.3 per fondazioni su pali del DM "
                                          "17/01/2018) A1 + M1 + R3",
                          "VARIABILI ?Qi 1.5 - Coefficienti per i parametri", "RESISTENZA Pali Infissi", "RESISTENZA R3", "Base 1.15",
                          "Laterale in trazione 1.25"})
        EXPECT_NE(a2.find(t), std::string::npos) << t << "\n" << a2;
    EXPECT_EQ(a2.find("Comb. A2"), std::string::npos);
    EXPECT_EQ(a2.find("Comb. M2"), std::string::npos);
    EXPECT_EQ(a2.find("Capacità portante"), std::string::npos);
    EXPECT_EQ(a2.find("desunto"), std::string::npos);
    r->PGA = true;
    const std::string pga = testo();
    EXPECT_NE(pga.find("APPROCCIO 2."), std::string::npos);
    EXPECT_NE(pga.find("relazione geotecnica e sulle fondazioni allegata."), std::string::npos);
    EXPECT_EQ(pga.find("Dove:"), std::string::npos) << pga;
}

// The result views of the panel: a view chosen in the list shows its own
// page and the page left keeps its text; the three tick commands as a
// table; only the ticked views reach the chapter, each with its text.
TEST(RiassuntoRisultati, VisteSceltedallElencoESpuntate)
{
    using VS = std::vector<std::string>;
    TPannelliOvrum p = PannelliIniziali();
    auto r = std::make_unique<TOvrum>();
    const VS viste{"Pilastri.bmp", "Travi.bmp", "Pianta.bmp"};
    for (std::size_t i = 0; i < viste.size(); ++i) p.ImmVisione[i + 1] = viste[i];
    p.Voci["CheckListBox6"] = viste;
    p.Voci["TabControl9"] = viste;
    p.SpunteVoci["CheckListBox6"] = {true, false, true};
    p.Indici["TabControl9"] = 0;
    p.Indici["CheckListBox6"] = 0;
    p.Righe["RichEdit32"] = {"Sollecitazioni nei pilastri"};

    ScegliVista(p, *r, 2);
    EXPECT_EQ(p.Indice("TabControl9"), 2);
    EXPECT_EQ(p.Indice("CheckListBox6"), 2);
    EXPECT_TRUE(p.Linee("RichEdit32").empty());
    p.Righe["RichEdit32"] = {"Spostamenti in pianta", "alla quota di gronda"};
    ScegliVista(p, *r, 0);
    EXPECT_EQ(p.Linee("RichEdit32"), VS{"Sollecitazioni nei pilastri"}) << "the page left keeps its text";
    ScegliVista(p, *r, 2);
    EXPECT_EQ(p.Linee("RichEdit32"), (VS{"Spostamenti in pianta", "alla quota di gronda"}));
    // Outside the list: nothing changes.
    const TPannelliOvrum prima = p;
    ScegliVista(p, *r, 3);
    ScegliVista(p, *r, -1);
    EXPECT_TRUE(p == prima);
    // A tab chosen selects its line of the list.
    LasciaScheda(p, *r, "TabControl9", 2);
    MostraScheda(p, *r, "TabControl9", 1);
    EXPECT_EQ(p.Indice("CheckListBox6"), 1);

    struct TCaso {
        TSpuntaViste comando;
        std::vector<bool> prima, dopo;
    };
    const TCaso casi[] = {
        {TSpuntaViste::Tutte, {true, false, true}, {true, true, true}},
        {TSpuntaViste::Nessuna, {true, false, true}, {false, false, false}},
        {TSpuntaViste::Inverti, {true, false, true}, {false, true, false}},
        {TSpuntaViste::Inverti, {false, false, false}, {true, true, true}},
    };
    for (const auto& k : casi) {
        TPannelliOvrum q = p;
        q.SpunteVoci["CheckListBox6"] = k.prima;
        SpuntaViste(q, k.comando);
        EXPECT_EQ(q.SpunteDi("CheckListBox6"), k.dopo) << static_cast<int>(k.comando);
    }

    // Ticks inverted: the second view alone is printed, with no text of
    // its own; the third's text is kept for when it is ticked again.
    SpuntaViste(p, TSpuntaViste::Inverti);
    EditToVar(p, *r);
    EXPECT_EQ(r->SommRisult.NumeroViste, 3);
    EXPECT_EQ(r->SommRisult.selezionata[0], false);
    EXPECT_EQ(r->SommRisult.selezionata[1], true);
    EXPECT_EQ(r->SommRisult.selezionata[2], false);
    EXPECT_EQ(r->SommRisult.DescrVis[2][0], "Spostamenti in pianta");
    cartella_prova::TCartellaProva d;
    for (const auto& v : viste) vantor::TBitmap(40, 30).SalvaBmp(d / v);
    TContestoStampa c;
    c.r = r.get();
    c.cartellaLavoro = d.Percorso();
    // The chapter's raw text (its lines are plain ASCII), read without
    // unrtf, which would leave the pictures' files in the current folder.
    auto capitolo = [&](const fs::path& f) {
        EXPECT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2.5f, 2, false, false, 0.0, 0.0, 0, 1,
                                        std::string(13, ' '), false, false));
        StampaRiassuntoRisultati(c);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        std::ifstream in(f, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    auto immagini = [](const std::string& raw) {
        std::size_t n = 0;
        for (auto i = raw.find("{\\pict"); i != std::string::npos; i = raw.find("{\\pict", i + 1)) ++n;
        return n;
    };
    std::string t = capitolo(d / "viste.rtf");
    EXPECT_EQ(t.find("Sollecitazioni nei pilastri"), std::string::npos) << t;
    EXPECT_EQ(t.find("Spostamenti in pianta"), std::string::npos) << t;
    EXPECT_EQ(immagini(t), 1u);
    // Every view ticked: three pictures, both texts in the views' order.
    SpuntaViste(p, TSpuntaViste::Tutte);
    EditToVar(p, *r);
    t = capitolo(d / "tutte.rtf");
    ASSERT_NE(t.find("Sollecitazioni nei pilastri"), std::string::npos) << t;
    ASSERT_NE(t.find("Spostamenti in pianta"), std::string::npos) << t;
    EXPECT_LT(t.find("Sollecitazioni nei pilastri"), t.find("Spostamenti in pianta"));
    EXPECT_EQ(immagini(t), 3u);
    EXPECT_TRUE(c.ImmaginiRifiutate.empty());
}
