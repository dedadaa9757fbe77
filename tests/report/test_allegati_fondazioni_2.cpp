// The geotechnical parts of the foundation annex: the theory of the pile
// checks, the bearing-capacity factor tables of the direct footings, of the
// foundation beams and of the rafts, and the global sliding and
// overturning chapters.
//
// Hand references: riferimenti/allegati_fondazioni_2.py (the bearing-capacity
// factors; the sliding and overturning rows in the report's units).
#include <optional>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "RelazioneParagrafi.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificaScorrimentoFond.h"
#include "checks/plates/UVerificaPiastre.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Grafica.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/MappaImmagine.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/annexes/URelazione_AllegatiFondazioni.h"
#include "report/annexes/URelazione_AllegatiFondazioni_Interno.h"
#include "report/annexes/URelazione_Geotecnica.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

// The rows (cells split on '|') of the first table after `titolo`.
std::vector<std::vector<std::string>> TabellaDopoAF2(const std::string& t, const std::string& titolo,
                                                     std::size_t da = 0)
{
    std::vector<std::vector<std::string>> out;
    const std::size_t p = t.find(titolo, da);
    if (p == std::string::npos)
        return out;
    std::istringstream s(t.substr(p));
    std::string riga;
    bool dentro = false;
    while (std::getline(s, riga)) {
        if (riga.find('|') == std::string::npos) {
            if (dentro)
                break;
            continue;
        }
        dentro = true;
        std::vector<std::string> celle;
        std::size_t a = 0;
        for (std::size_t b; (b = riga.find('|', a)) != std::string::npos; a = b + 1)
            celle.push_back(riga.substr(a, b - a));
        out.push_back(celle);
    }
    return out;
}

// The first row of a table whose first cell is `id`.
std::vector<std::string> RigaAF2(const std::vector<std::vector<std::string>>& t, const std::string& id)
{
    for (const auto& r : t)
        if (!r.empty() && r[0] == id)
            return r;
    return {};
}

std::string F2AF2(double v) { return report::FormatoRel("%.2f", v + 0.0); }

class AllegatiFondazioni2 : public EsempioRelazione {
protected:
    void SetUp() override
    {
        EsempioRelazione::SetUp();
        preferenze = checkdata::PreferenzeVerifiche();
    }
    void TearDown() override
    {
        checkdata::PreferenzeVerifiche() = preferenze;
        EsempioRelazione::TearDown();
    }
    // Text of one chapter written alone into a document.
    std::string Scrivi(const std::function<void()>& scrittore)
    {
        const fs::path file = cartella / "capitolo.rtf";
        EXPECT_TRUE(vantor::Rtf_OpenDoc(file.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
        vantor::StampaInitVar(0);
        scrittore();
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        return TestoDocumentoRtf(file);
    }
    checkdata::TPreferenzeVerifiche preferenze;
};

} // namespace

// The pile theory names the method of the plinth preferences and writes
// its own expressions; a code the pile check does not know is Bowles's, as
// the check takes it.
TEST_F(AllegatiFondazioni2, TeoriaPaliSecondoIlMetodo)
{
    struct TCaso {
        uint8_t codice;
        const char* nome;
        const char* espressione;
    };
    const TCaso casi[] = {
        {0, "Bowles", "Qbase = (Qu · Nq · Sq · Dq + c · Nc) · Ab"},
        {1, "Kerisel - Caqout", "Qb = Ab · [(c · Nc) + (γ · H · Nq)]"},
        {2, "Terzaghi", "Qbase = [1.2 · c · Nc + γ · Lp · Nq + 0.3 · γ · Dp · Nγ] · Ap"},
        {3, "Lancellotta", "Qbase = (su · Nc + σν0) · Ab"},
        {4, "Meyerhof - (Qc)", "valida per terreni incoerenti;"},
        {5, "Meyerhof - (Nspt)", "Nspt)"},
        {9, "Bowles", "Qbase = (Qu · Nq · Sq · Dq + c · Nc) · Ab"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.codice));
        checkdata::PreferenzeVerifiche().Plinti.b[prefs::plinti::Slu_TipoCalcolo] = c.codice;
        const std::string t = Scrivi([] { report::StampaTeoriaPali(); });
        EXPECT_NE(t.find("Per ogni plinto su pali, viene progettato il palo piu sollecitato"), std::string::npos);
        // The critical length and the characteristic length, Symbol letters as Greek.
        EXPECT_NE(t.find("Lc = D[Ecls/Gt(1 + 0.75 · νt)]2/7"), std::string::npos) << t;
        EXPECT_NE(t.find("λ = [(4 · Ecls · J) / (Kh · D)]1/4"), std::string::npos);
        EXPECT_NE(t.find("Hlim = 9 · Cu · D · (L - 1.5D)"), std::string::npos);
        EXPECT_NE(t.find("Qult = Qbase + Qlaterale - Wpalo"), std::string::npos);
        EXPECT_NE(t.find(std::string("La teoria utilizzata per il calcolo della portata è stata quella di ") + c.nome +
                         "\n"),
                  std::string::npos);
        EXPECT_NE(t.find(std::string(" - Teoria di ") + c.nome + "\n"), std::string::npos);
        EXPECT_NE(t.find(c.espressione), std::string::npos) << t;
        // Meyerhof's correlations only for the in-situ methods.
        EXPECT_EQ(t.find("Le relazioni proposte da Meyerhof") != std::string::npos, c.codice == 4 || c.codice == 5);
    }
    // The body size is given back after the Σ of Meyerhof's sums.
    const int corpo = vantor::StampaCharSize;
    Scrivi([] { report::StampaTeoriaPali(); });
    EXPECT_EQ(vantor::StampaCharSize, corpo);
}

namespace {

// The working files of the fixture's project made current: a calculation
// an hour old, the model calculated.
void CalcoloFintoAF2(nubrel::TInputMovra& m)
{
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 2;
    const fs::path calcolo = report::NomeFileTmpRel + calcrun::SuffissoCalcolo;
    std::ofstream(calcolo, std::ios::binary) << "calcolo";
    fs::last_write_time(calcolo, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// The records of the sliding and overturning checks: the values of the
// hand reference, directions Y+ and Y- of the overturning as X+ and X-,
// the last direction's factor not a number.
checks::TDatiEquilibrioGlobale EquilibrioAF2()
{
    checks::TDatiEquilibrioGlobale e;
    const double s[4][8] = {{305500, 300000, 1700000, 0, 0.0, 30, 981495.5, 3.212751},
                            {265500, 300000, 1700000, 45000, 0.0, 30, 1026495.5, 3.866273},
                            {212400, 300000, 1700000, 0, 0.0, 30, 981495.5, 4.620977},
                            {242400, 300000, 1700000, 15000, 0.0, 30, 996495.5, 4.110955}};
    for (std::size_t i = 0; i < 4; ++i) {
        auto& r = e.scorrimentoLungo[i];
        r.Vd = static_cast<float>(s[i][0]);
        r.AreaTot = s[i][1];
        r.N = s[i][2];
        r.Sp = s[i][3];
        r.aderenza = static_cast<float>(s[i][4]);
        r.attrito = static_cast<float>(s[i][5]);
        r.Rd = s[i][6];
        r.S = static_cast<float>(s[i][7]);
        r.CoeffS = 1.1f;
        // Short term: adhesion only, failed.
        auto& b = e.scorrimentoBreve[i];
        b = r;
        b.attrito = 0;
        b.aderenza = 0.2f;
        b.Rd = 60000 + r.Sp;
        b.S = static_cast<float>(b.Rd / r.Vd);
        b.cod = 1;
    }
    const double o[2][13] = {
        {600, -50, 1700000, 305500, 20, 0, 40000, 550, 100, 200, 154025000, 986000000, 6.401558},
        {-600, -50, 1700000, 265500, -10, 45000, 0, 550, 150, 0, 132750000, 1009500000, 7.604520}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& x = o[i % 2];
        auto& r = e.ribaltamento[i];
        r.p = {static_cast<float>(x[0]), static_cast<float>(x[1])};
        r.N = x[2];
        r.Vd = x[3];
        r.PosN = x[4];
        r.Sp = x[5];
        r.Sa = x[6];
        r.ZVd = static_cast<float>(x[7]);
        r.ZSP = static_cast<float>(x[8]);
        r.ZSA = static_cast<float>(x[9]);
        r.Mrib = x[10];
        r.Mstab = x[11];
        r.S = static_cast<float>(x[12]);
        r.CoeffS = 1.0f;
    }
    e.ribaltamento[3].S = std::numeric_limits<float>::quiet_NaN();
    return e;
}

} // namespace

// The sliding and overturning chapters print the records of ".Eq_Globale"
// in kN, m² and m (the hand reference's rows), the outcome the check gave,
// and a factor that is not a number never as passed.
TEST_F(AllegatiFondazioni2, ScorrimentoERibaltamentoDalleVerifiche)
{
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Scorrimento_Esegui = true;
    v.Ribaltamento_Esegui = true;
    v.Scorrimento_Bt = true;
    v.Scorrimento_SpintaPass = 0.25f;
    v.Scorrimento_Delta = 30;
    v.Ribaltamento_SpintaPass = 0.5f;
    v.Ribaltamento_GammaG1 = 0.9f;
    CalcoloFintoAF2(modello);
    checks::ScriviFileEquilibrioGlobale(EquilibrioAF2(), report::NomeFileTmpRel + ".Eq_Globale");
    ASSERT_EQ(report::StatoEquilibrioGlobaleRel(modello, nullptr), "");
    const std::string t = Scrivi([&] { report::StampaEquilibrioGlobaleFondazioni(modello, 156); });

    const std::size_t sc = t.find(" VERIFICA A SCORRIMENTO.");
    ASSERT_NE(sc, std::string::npos) << t;
    EXPECT_NE(t.find("Rd = N · tan(δ) + Aderenza · Area di base + %Sp · Sp", sc), std::string::npos) << t;
    EXPECT_NE(t.find("percentuale di spinta passiva considerata pari a 25%;", sc), std::string::npos);
    EXPECT_NE(t.find("coefficiente parziale γR pari ad 1.1.", sc), std::string::npos);
    const auto par = TabellaDopoAF2(t, "- Parametri", sc);
    ASSERT_GE(par.size(), 4u);
    EXPECT_EQ(par[1][1], "30.00");
    const auto lt = TabellaDopoAF2(t, "- VERIFICA A SCORRIMENTO\n", sc);
    ASSERT_EQ(lt.size(), 5u) << t.substr(sc);
    const std::vector<std::vector<std::string>> attesi = {
        {"Sisma X+", "3055.00", "30.00", "17000.00", "0.00", "0.00", "30.00", "9814.95", "3.21", "V"},
        {"Sisma X-", "2655.00", "30.00", "17000.00", "450.00", "0.00", "30.00", "10264.95", "3.87", "V"},
        {"Sisma Y+", "2124.00", "30.00", "17000.00", "0.00", "0.00", "30.00", "9814.95", "4.62", "V"},
        {"Sisma Y-", "2424.00", "30.00", "17000.00", "150.00", "0.00", "30.00", "9964.95", "4.11", "V"}};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(lt[i + 1], attesi[i]);
    // The short-term table: the adhesion of its records, failed by the check.
    const auto bt = TabellaDopoAF2(t, "- VERIFICA A SCORRIMENTO A BREVE TERMINE", sc);
    ASSERT_EQ(bt.size(), 5u);
    EXPECT_EQ(bt[1][5], "0.20");
    EXPECT_EQ(bt[1][7], "600.00");
    EXPECT_EQ(bt[1][8], F2AF2(60000.0 / 305500.0));
    EXPECT_EQ(bt[1][9], "NV");

    const std::size_t rb = t.find(" EQU - VERIFICA A RIBALTAMENTO.");
    ASSERT_NE(rb, std::string::npos);
    EXPECT_GT(rb, sc);
    EXPECT_NE(t.find("pari a 50%;", rb), std::string::npos);
    const auto gam = TabellaDopoAF2(t, "dei carichi verticali", rb);
    ASSERT_GE(gam.size(), 2u);
    EXPECT_EQ(gam[1][1], "0.90");
    const auto perni = TabellaDopoAF2(t, "- Punti di rotazione", rb);
    ASSERT_EQ(perni.size(), 5u);
    EXPECT_EQ(perni[2], (std::vector<std::string>{"Sisma X-", "-600.00", "-50.00"}));
    const auto rib = TabellaDopoAF2(t, "- VERIFICA A RIBALTAMENTO\n", rb);
    ASSERT_EQ(rib.size(), 5u);
    EXPECT_EQ(rib[1], (std::vector<std::string>{"Sisma X+", "17000.00", "5.80", "3055.00", "6.00", "0.00", "1.50",
                                                "400.00", "2.50", "15402.50", "98600.00", "6.40", "V"}));
    EXPECT_EQ(rib[2], (std::vector<std::string>{"Sisma X-", "17000.00", "5.90", "2655.00", "6.00", "450.00", "2.00",
                                                "0.00", "0.50", "13275.00", "100950.00", "7.60", "V"}));
    // A factor that is not a number: "-" and not passed.
    EXPECT_EQ(rib[4][11], "-");
    EXPECT_EQ(rib[4][12], "NV");

    // Without the short-term check its table is not written.
    v.Scorrimento_Bt = false;
    const std::string t2 = Scrivi([&] { report::StampaEquilibrioGlobaleFondazioni(modello, 156); });
    EXPECT_EQ(t2.find("A BREVE TERMINE"), std::string::npos);
    // Neither check asked: nothing at all.
    v.Scorrimento_Esegui = false;
    v.Ribaltamento_Esegui = false;
    const std::string t3 = Scrivi([&] { report::StampaEquilibrioGlobaleFondazioni(modello, 156); });
    EXPECT_EQ(t3.find("VERIFICA A"), std::string::npos);
}

// The rotation points and the data tables of the two chapters on the page
// LibreOffice lays out (an independent reader): each figure on one line,
// whole, also a rotation point a kilometre and more from the origin and a
// parameter of eight digits (their columns hold them: widths by hand in
// riferimenti/cifre_nelle_colonne.py).
TEST_F(AllegatiFondazioni2, PuntiDiRotazioneEDatiInteriNellaPagina)
{
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext non installato";
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Scorrimento_Esegui = true;
    v.Ribaltamento_Esegui = true;
    v.Scorrimento_Bt = false;
    v.Scorrimento_Delta = 30;
    v.Scorrimento_AderDren = 12345678.0f;
    v.Ribaltamento_GammaG1 = 0.9f;
    CalcoloFintoAF2(modello);
    auto e = EquilibrioAF2();
    e.ribaltamento[0].p = {-123456.75f, 98765.5f};
    e.ribaltamento[1].p = {123456.25f, -98765.25f};
    checks::ScriviFileEquilibrioGlobale(e, report::NomeFileTmpRel + ".Eq_Globale");
    const std::string t = Scrivi([&] { report::StampaEquilibrioGlobaleFondazioni(modello, 156); });
    const auto perni = TabellaDopoAF2(t, "- Punti di rotazione");
    ASSERT_EQ(perni.size(), 5u);
    EXPECT_EQ(perni[1], (std::vector<std::string>{"Sisma X+", "-123456.75", "98765.50"}));
    EXPECT_EQ(perni[2], (std::vector<std::string>{"Sisma X-", "123456.25", "-98765.25"}));
    const auto par = TabellaDopoAF2(t, "- Parametri");
    ASSERT_GE(par.size(), 3u);
    EXPECT_EQ(par[2][1], "12345678.00");

    const fs::path rtf = cartella / "capitolo.rtf";
    bool convertita = false;
    if (!esempio_test::ConvertiRelazionePdf(rtf, convertita))
        GTEST_SKIP() << "LibreOffice non installato";
    ASSERT_TRUE(convertita);
    const fs::path txt = cartella / "capitolo.txt";
    ASSERT_EQ(std::system(("pdftotext -layout '" + (cartella / "capitolo.pdf").string() + "' '" + txt.string() + "'").c_str()),
              0);
    std::ifstream f(txt);
    const std::string pagine((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    for (const char* cifra : {"-123456.75", "98765.50", "123456.25", "-98765.25", "12345678.00", "0.90", "30.00"}) {
        SCOPED_TRACE(cifra);
        // Whole on one line: the figure with no break inside it.
        EXPECT_NE(pagine.find(cifra), std::string::npos) << pagine;
    }
}

// Results that cannot be printed give one line under each heading, never a
// table: none written, of another calculation (the check run's stamp
// names another), of another version.
TEST_F(AllegatiFondazioni2, EquilibrioGlobaleNonUtilizzabileUnaRiga)
{
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Scorrimento_Esegui = true;
    v.Ribaltamento_Esegui = true;
    CalcoloFintoAF2(modello);
    const std::string file = report::NomeFileTmpRel + ".Eq_Globale";
    std::optional<esempio_test::TCalcoloRipetuto> ripetuto;
    struct TCaso {
        const char* nome;
        std::function<void()> prepara;
        std::string riga;
    };
    const TCaso casi[] = {
        {"mancante", [] {}, "Verifiche a scorrimento e a ribaltamento non eseguite: le verifiche non ne riportano i "
                            "risultati."},
        {"obsoleto",
         [&] {
             checks::ScriviFileEquilibrioGlobale(EquilibrioAF2(), file);
             ripetuto.emplace(report::NomeFileTmpRel, modello);
         },
         "Le verifiche di equilibrio globale sono precedenti alle ultime modifiche del modello o del calcolo: "
         "eseguire di nuovo le verifiche."},
        {"altra versione",
         [&] {
             checks::ScriviFileEquilibrioGlobale(EquilibrioAF2(), file);
             auto b = vantor::CaricaFile(file);
             const int32_t versione = 7;
             std::memcpy(b.data(), &versione, sizeof versione);
             vantor::SalvaFileSicuro(file, b.data(), b.size());
         },
         "Il file delle verifiche di equilibrio globale è danneggiato o incompleto: eseguire di nuovo le verifiche."},
        {"tagliato",
         [&] {
             std::ofstream(file, std::ios::binary | std::ios::trunc) << "corto";
         },
         "Il file delle verifiche di equilibrio globale è danneggiato o incompleto: eseguire di nuovo le verifiche."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ripetuto.reset();
        c.prepara();
        EXPECT_EQ(report::StatoEquilibrioGlobaleRel(modello, nullptr), c.riga);
        const std::string t = Scrivi([&] { report::StampaEquilibrioGlobaleFondazioni(modello, 156); });
        const std::size_t sc = t.find(" VERIFICA A SCORRIMENTO."), rb = t.find(" EQU - VERIFICA A RIBALTAMENTO.");
        ASSERT_NE(sc, std::string::npos);
        ASSERT_NE(rb, std::string::npos);
        EXPECT_NE(t.find(c.riga, sc), std::string::npos) << t;
        EXPECT_NE(t.find(c.riga, rb), std::string::npos);
        EXPECT_EQ(t.find('|'), std::string::npos) << t;
    }
}

// The summary of the foundation report carries the global sliding and
// overturning rows: the least and largest factor of the chapters' rows
// (the hand reference's extremes), kept also when only the factors are
// gathered, the short-term rows only when the preferences ask for them;
// results that cannot be read give "-" and the check named, never a 0.
TEST_F(AllegatiFondazioni2, RiepilogoScorrimentoERibaltamento)
{
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Scorrimento_Esegui = true;
    v.Ribaltamento_Esegui = true;
    v.Scorrimento_Bt = false;
    CalcoloFintoAF2(modello);
    checks::ScriviFileEquilibrioGlobale(EquilibrioAF2(), report::NomeFileTmpRel + ".Eq_Globale");
    auto globali = [](const std::string& t) { return TabellaDopoAF2(t, "ANALISI GLOBALI|"); };
    // The line naming the checks whose factors the summary could not print.
    auto nonRiportati = [](const std::string& t) {
        const std::size_t p = t.find("Coefficienti non riportati");
        return p == std::string::npos ? std::string() : t.substr(p, t.find('\n', p) - p);
    };
    struct TCaso {
        const char* nome;
        bool breve;
        bool soloRaccolta;   // the chapter gathered its factors without printing
        std::string scorrMin, scorrMax;
    };
    const TCaso casi[] = {{"lungo termine", false, false, "3.21", "4.62"},
                          {"con il breve termine", true, false, "0.20", "4.62"},
                          {"solo raccolti", true, true, "0.20", "4.62"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        v.Scorrimento_Bt = c.breve;
        report::RiepilogoSicurezzaFondazioni() = {};
        const std::string t = Scrivi([&] {
            report::StampaEquilibrioGlobaleFondazioni(modello, 1996, c.soloRaccolta);
            report::StampaRiepilogoRisultatiFondazioni(modello);
        });
        EXPECT_EQ(t.find(" VERIFICA A SCORRIMENTO.") == std::string::npos, c.soloRaccolta);
        const auto g = globali(t);
        ASSERT_GE(g.size(), 3u) << t;
        EXPECT_EQ(RigaAF2(g, "Verifica Scorrimento Fond. Superficiali"),
                  (std::vector<std::string>{"Verifica Scorrimento Fond. Superficiali", c.scorrMin, c.scorrMax}));
        // The fourth direction's factor is not a number: in neither extreme.
        EXPECT_EQ(RigaAF2(g, "Verifica Ribaltamento"),
                  (std::vector<std::string>{"Verifica Ribaltamento", "6.40", "7.60"}));
        EXPECT_EQ(nonRiportati(t).find("Verifica Scorrimento"), std::string::npos) << t;
        EXPECT_EQ(nonRiportati(t).find("Verifica Ribaltamento"), std::string::npos);
    }
    // Results of another version: the rows read "-" and the checks are named.
    {
        const std::string file = report::NomeFileTmpRel + ".Eq_Globale";
        auto b = vantor::CaricaFile(file);
        const int32_t versione = 7;
        std::memcpy(b.data(), &versione, sizeof versione);
        vantor::SalvaFileSicuro(file, b.data(), b.size());
        report::RiepilogoSicurezzaFondazioni() = {};
        const std::string t = Scrivi([&] { report::StampaRiepilogoRisultatiFondazioni(modello); });
        const auto g = globali(t);
        EXPECT_EQ(RigaAF2(g, "Verifica Scorrimento Fond. Superficiali"),
                  (std::vector<std::string>{"Verifica Scorrimento Fond. Superficiali", "-", "-"}));
        EXPECT_EQ(RigaAF2(g, "Verifica Ribaltamento"), (std::vector<std::string>{"Verifica Ribaltamento", "-", "-"}));
        EXPECT_NE(nonRiportati(t).find("Verifica Scorrimento Fond. Superficiali; Verifica Ribaltamento"),
                  std::string::npos)
            << t;
    }
    // Neither check asked: no global rows.
    v.Scorrimento_Esegui = v.Ribaltamento_Esegui = false;
    report::RiepilogoSicurezzaFondazioni() = {};
    const std::string t = Scrivi([&] { report::StampaRiepilogoRisultatiFondazioni(modello); });
    EXPECT_EQ(t.find("Verifica Scorrimento"), std::string::npos);
    EXPECT_EQ(t.find("Verifica Ribaltamento"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Through the check run.

namespace {

// A foundation beam 600 cm long on six 100 cm spans, an inverted T (web 40,
// footing 100 x 30 cm), on 2 daN/cm³ soil and one sand column (φ 30°) under
// every node, a column load of 20 000 daN at its middle.
void CreaTraveFondAF2(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione s;
    s.Forma = 'F';
    s.Nome = "Trave di fondazione";
    s.NumMateriale = s.NumMateriale2 = 1;
    s.Fondazione = true;
    s.D[1] = 40;
    s.D[2] = s.D[3] = 30;
    s.H[1] = 30;
    s.H[2] = 50;
    const int tf = m.AggiungiTipologia(s);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 0;
        d.Materiali.WinklerTrasl = 2.0f;
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Pilastro";
        d.Azioni.Tipi[1] = 1;
    });
    constexpr int fili = 7;
    for (int i = 0; i < fili; ++i)
        m.AggiungiFiloFisso(100.0f * static_cast<float>(i), 0);
    for (int i = 1; i < fili; ++i)
        m.InserisciTrave(i, i + 1, 0, tf);
    for (int f = 1; f <= fili; ++f)
        m.GestioneNodi.setVincoliEsterni(0, f, 1 | 2 | 8 | 32);
    m.GestioneNodi.setCarichi(0, 4, 1, 0, 0, -20000);
    vantor2::TColStrato c;
    c.Nome = "Sabbia";
    c.NumStrati = 1;
    auto& st = c.Strati[1];
    st.Nome = "Sabbia";
    st.Val[vantor2::TStrato::Spessore] = 3000;
    st.Val[vantor2::TStrato::PesoVolume] = 1800;
    st.Val[vantor2::TStrato::PesoVolumeSommerso] = 800;
    st.Val[vantor2::TStrato::AngoloAttrito] = 30;
    st.Val[vantor2::TStrato::ModuloElastico] = 300;
    st.Val[vantor2::TStrato::Poisson] = 0.3f;
    const int col = m.ColonneStratigrafiche->aggiungiColonna(c);
    for (int f = 1; f <= fili; ++f) {
        nubrel::TPlinto p;
        p.ColonnaStrati = col;
        m.ImpostaPlinto(f, 0, p);
    }
}

// Capacity from the strata by the method of the list (3 Brinch Hansen),
// approach 2 only.
void PreferenzeAF2(uint8_t metodo = 3)
{
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Calc_Port_Da_Strat = true;
    v.Esegui_Verifica_capacita_portante = true;
    v.Metodo_verifica_capacita_portante = metodo;
    v.Esegui_Solo_Approccio_2 = true;
    v.ConsideraEffettoInerzialeFondazione = false;
    v.ConsideraEffettoCinematicoSottosuolo = false;
}

// The model calculated into `nome` and checked.
std::unique_ptr<esempio_test::TEsempioCalcolato> VerificaAF2(const std::string& nome,
                                                            void (*crea)(nubrel::TInputMovra&), uint8_t metodo = 3)
{
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, nome, crea);
    if (!e->Riuscito)
        return e;
    const auto prima = checkdata::PreferenzeVerifiche();
    PreferenzeAF2(metodo);
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(e->Modello, e->Base, e->Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 1;
    mv.Esegui(false);
    e->Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    checkdata::PreferenzeVerifiche() = prima;
    return e;
}

// Writes one chapter of the report of a checked model into `rtf`.
std::string ScriviCapitoloAF2(esempio_test::TEsempioCalcolato& e, const fs::path& rtf,
                              const std::function<void()>& scrittore)
{
    // The records the test wrote, stamped as a check run leaves them.
    esempio_test::TimbraRecordProva(e.Base, e.Modello);
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    EXPECT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
    vantor::StampaInitVar(0);
    scrittore();
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    return TestoDocumentoRtf(rtf);
}

// The whole report with the foundation annex ticked.
report::TEsitoRelazione ScriviAnnessoAF2(esempio_test::TEsempioCalcolato& e, const fs::path& rtf, std::string& testo)
{
    // The records the test wrote, stamped as a check run leaves them.
    esempio_test::TimbraRecordProva(e.Base, e.Modello);
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    report::CombinazioniStampate.clear();
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : {150, 156, 146, 148, 198}) {
        const int h = report::NodiAlberoParagrafi[static_cast<std::size_t>(id)];
        if (h > 0)
            report::AlberoParagrafi.ImpostaSelezionato(h, true);
    }
    const auto esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    if (esito.scritto)
        testo = TestoDocumentoRtf(rtf);
    return esito;
}

// The factors of a combination entry of a beam's soil block, as the record
// keeps them after the entry's run flag, abscissa, width, depth, pressure,
// qlim and qd.
checks::TRisPortanzaCompatta FattoriEntryAF2(const checkdata::TCampata& c, int entry)
{
    const auto b = c.Mat_CA.PortFond(0);
    vantor::TImmagineByte<checks::TRisPortanzaCompatta::Dimensione> img;
    std::memcpy(img.data(), b.data() + checkdata::TCampataPortFondAx::Off(entry) + 25, img.Dimensione);
    return vantor2::DaImmagine<checks::TRisPortanzaCompatta>(img);
}

} // namespace

// The foundation beam through the check run: every span's limit-load,
// shape and depth factors of its drained A1 combination as the record
// keeps them, those of Brinch Hansen at φ 30° for a 100 x 100 cm footing
// 80 cm down (the hand reference: 30.14, 18.40, 15.07; 1.61, 1.50, 0.60;
// 1.32, 1.23); the combinations that did not run "-".
TEST(AllegatiFondazioniRun2, FattoriPortanzaTraveDiFondazione)
{
    auto e = VerificaAF2("report_af2_trave", CreaTraveFondAF2);
    ASSERT_TRUE(e->Riuscito);
    // The span records as the run wrote them.
    std::vector<checkdata::TCampata> campate;
    {
        checkdata::ImpostaNomeFileTmp(e->Base);
        checkdata::TAperturaAutomatica a(checkdata::FileCampate());
        const int64_t n = checkdata::TCampata::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            campate.emplace_back();
            campate.back().FileRead(i);
        }
    }
    ASSERT_EQ(campate.size(), 6u);
    const auto prima = checkdata::PreferenzeVerifiche();
    PreferenzeAF2();
    const std::string t = ScriviCapitoloAF2(*e, fs::path(e->Base).parent_path() / "fattori.rtf", [&] {
        EXPECT_TRUE(report::StampaFattoriPortanzaTraviPlatee(e->Modello));
    });
    EXPECT_NE(t.find(" Fattori di portanza delle fondazioni."), std::string::npos) << t;
    EXPECT_NE(t.find("Fattori di portanza Travi di fondazione. SLU-SLV"), std::string::npos);
    // No damage-limit soil check: no SLD tables.
    EXPECT_EQ(t.find("Fattori di portanza Travi di fondazione. SLD"), std::string::npos);
    const auto nc = TabellaDopoAF2(t, "Fattori di carico limite");
    const auto forma = TabellaDopoAF2(t, "Fattori di forma");
    const auto prof = TabellaDopoAF2(t, "Fattori di profondità");
    ASSERT_EQ(nc.size(), 4u + campate.size()) << t;
    EXPECT_NE(std::find(nc[1].begin(), nc[1].end(), "A1"), nc[1].end());
    EXPECT_NE(std::find(nc[1].begin(), nc[1].end(), "A2"), nc[1].end());
    EXPECT_EQ(std::count(nc[2].begin(), nc[2].end(), "Lt"), 2);
    EXPECT_EQ(std::count(nc[2].begin(), nc[2].end(), "Bt"), 2);
    EXPECT_EQ(nc[3][0], "Campata");
    EXPECT_EQ(nc[3][5], "Nγ");
    for (std::size_t i = 0; i < campate.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& c = campate[i];
        ASSERT_TRUE(c.Mat_CA.PortFond(0).EseguitoEntry(0));
        const auto f = FattoriEntryAF2(c, 0);
        const auto r = RigaAF2(nc, std::to_string(i + 1));
        ASSERT_EQ(r.size(), 15u);
        EXPECT_EQ(r[2], report::FormatoRel("%d-%d", c.Ni, c.Nf));
        EXPECT_EQ(r[3], F2AF2(f.Nc));
        EXPECT_EQ(r[4], F2AF2(f.Nq));
        EXPECT_EQ(r[5], F2AF2(f.Ng));
        EXPECT_EQ(r[3], "30.14");
        EXPECT_EQ(r[4], "18.40");
        EXPECT_EQ(r[5], "15.07");
        // Approach 2 only: the A2 combinations never ran.
        for (std::size_t k = 9; k < 15; ++k)
            EXPECT_EQ(r[k], "-");
        const auto s = RigaAF2(forma, std::to_string(i + 1));
        ASSERT_EQ(s.size(), 15u);
        EXPECT_EQ(s[3], F2AF2(f.sc));
        EXPECT_EQ(s[4], F2AF2(f.sq));
        EXPECT_EQ(s[5], F2AF2(f.sg));
        // A 100 cm span on the 100 cm footing: B/L 1.
        EXPECT_EQ(std::vector<std::string>(s.begin() + 3, s.begin() + 6),
                  (std::vector<std::string>{"1.61", "1.50", "0.60"}));
        const auto d = RigaAF2(prof, std::to_string(i + 1));
        ASSERT_EQ(d.size(), 15u);
        EXPECT_EQ(d[3], F2AF2(f.dc));
        EXPECT_EQ(d[4], F2AF2(f.dq));
        // The base 80 cm down: D/B 0.8.
        EXPECT_EQ(d[3], "1.32");
        EXPECT_EQ(d[4], "1.23");
    }
    // Brinch Hansen's method also prints the three inclination tables.
    EXPECT_NE(t.find("Fattori di inclinazione dei carichi"), std::string::npos);
    EXPECT_EQ(t.find("Paolucci Pecker"), std::string::npos);

    // The report setting off, or a method without factor tables: nothing.
    std::string t2 = ScriviCapitoloAF2(*e, fs::path(e->Base).parent_path() / "fattori2.rtf", [&] {
        report::ImpostazioniRelazione.StampaFattoriPortanza = false;
        EXPECT_FALSE(report::StampaFattoriPortanzaTraviPlatee(e->Modello));
    });
    EXPECT_EQ(t2.find("Fattori di carico limite"), std::string::npos);
    checkdata::PreferenzeVerifiche().Varie.Metodo_verifica_capacita_portante = 4;   // NSPT
    t2 = ScriviCapitoloAF2(*e, fs::path(e->Base).parent_path() / "fattori3.rtf", [&] {
        EXPECT_FALSE(report::StampaFattoriPortanzaTraviPlatee(e->Modello));
    });
    EXPECT_EQ(t2.find("Fattori di carico limite"), std::string::npos);
    checkdata::PreferenzeVerifiche() = prima;
}

// A foundation beam's seismic entry on a typed design pressure: the line
// under the combination's table names the pressure, the γR it stood for and
// the row's own (3.00 · 1.00 / 2.30 = 1.30, figures of tests/checks/
// riferimenti/pressione_assegnata_sismica.py); the other spans get none.
TEST(AllegatiFondazioniRun2, PressioneAssegnataSismicaTraveSottoLaTabella)
{
    auto e = VerificaAF2("report_af2_trave_qd", CreaTraveFondAF2);
    ASSERT_TRUE(e->Riuscito);
    std::vector<checkdata::TCampata> campate;
    checkdata::ImpostaNomeFileTmp(e->Base);
    {
        checkdata::TAperturaAutomatica a(checkdata::FileCampate());
        const int64_t n = checkdata::TCampata::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            campate.emplace_back();
            campate.back().FileRead(i);
        }
    }
    ASSERT_FALSE(campate.empty());
    auto& c = campate[0];
    const auto b = c.Mat_CA.PortFond(0);
    ASSERT_TRUE(b.EseguitoEntry(0));
    using A = checkdata::TCampataPortFondAx;
    using C = checks::TRisPortanzaCompatta;
    const std::size_t o = A::Off(0);
    b.Set<float>(o + 21, 3.0f * 1.0f / 2.3f);
    b.Set<float>(o + 25 + C::OffGammaR, 2.3f);
    b.Set<float>(o + 25 + C::OffPressioneAssegnata, 3.0f);
    b.Set<float>(o + 25 + C::OffGammaRPressioneAssegnata, 1.0f);
    b.SetB(o + 25 + C::OffInsiemeFattori, static_cast<uint8_t>(checks::TInsiemeFattoriGeo::SismicoA1M1));
    {
        checkdata::TAperturaAutomatica a(checkdata::FileCampate());
        c.FileWrite(0);
    }
    const auto prima = checkdata::PreferenzeVerifiche();
    PreferenzeAF2();
    const std::string t = ScriviCapitoloAF2(*e, fs::path(e->Base).parent_path() / "trave_qd.rtf", [&] {
        report::StampaVerificaPortanzaFondazioni(e->Modello, false);
    });
    checkdata::PreferenzeVerifiche() = prima;
    const std::string riga = ": pressione di progetto assegnata 3.00 daN/cm² per le combinazioni statiche (γR = 1.00); "
                             "nella combinazione sismica qd = 3.00 · 1.00 / 2.30 = 1.30 daN/cm².";
    const std::size_t k = t.find(riga);
    ASSERT_NE(k, std::string::npos) << t;
    EXPECT_NE(t.rfind("Campata 1, asta ", k), std::string::npos) << t.substr(k > 200 ? k - 200 : 0, 400);
    EXPECT_EQ(t.find(riga, k + 1), std::string::npos);
}

// The same foundation beam checked under each method of the preferences
// that prints its factors: the limit-load factors of φ 30° are those of
// that method (the hand reference: Nc 30.14, Nq 18.40 for all; Nγ 22.40
// Vesic, 15.07 Brinch Hansen, 20.09 EN 1997-1 Annex D). The Annex D run
// prints its factors as the other methods that keep them.
TEST(AllegatiFondazioniRun2, FattoriPortanzaSecondoIlMetodo)
{
    struct TCaso {
        uint8_t metodo;
        const char* ng;
    };
    for (const TCaso& k : {TCaso{2, "22.40"}, TCaso{3, "15.07"}, TCaso{9, "20.09"}}) {
        SCOPED_TRACE(static_cast<int>(k.metodo));
        auto e = VerificaAF2("report_af2_metodo" + std::to_string(k.metodo), CreaTraveFondAF2, k.metodo);
        ASSERT_TRUE(e->Riuscito);
        const auto prima = checkdata::PreferenzeVerifiche();
        PreferenzeAF2(k.metodo);
        const std::string t = ScriviCapitoloAF2(*e, fs::path(e->Base).parent_path() / "fattori.rtf", [&] {
            EXPECT_TRUE(report::StampaFattoriPortanzaTraviPlatee(e->Modello));
        });
        checkdata::PreferenzeVerifiche() = prima;
        const auto nc = TabellaDopoAF2(t, "Fattori di carico limite");
        ASSERT_EQ(nc.size(), 10u) << t;
        for (std::size_t i = 4; i < nc.size(); ++i) {
            ASSERT_EQ(nc[i].size(), 15u);
            EXPECT_EQ(std::vector<std::string>(nc[i].begin() + 3, nc[i].begin() + 6),
                      (std::vector<std::string>{"30.14", "18.40", k.ng}))
                << nc[i][0];
        }
    }
}

// The direct footing of the example through the check run and the whole
// report: the bearing-capacity chapter writes the factors its record keeps
// (here the engine's own Brinch Hansen factors for φ 34°, B 1.8 m, L 2.0 m,
// D 0.6 m set into the record: the hand reference's 42.16, 29.44, 28.77 and
// shape and depth factors), or one line when the record keeps none.
TEST(AllegatiFondazioniRun2, FattoriPortanzaPlintoDiretto)
{
    auto e = VerificaAF2("report_af2_plinto", nubrel::CreaPlintoIsolatoEsempio);
    ASSERT_TRUE(e->Riuscito);
    const fs::path fileRec = e->Base + ".Plinti";
    auto buf = vantor::CaricaFile(fileRec);
    ASSERT_EQ(buf.size(), checkdata::plinto::Dimensione);
    namespace O = checks::ris_plinto;
    const std::size_t lt = checkdata::plinto::Blocchi[0] + O::Inizio + O::QlimLt;
    ASSERT_EQ(buf[lt + 16], 1) << "the long-term bearing check ran";
    const auto prima = checkdata::PreferenzeVerifiche();
    PreferenzeAF2();

    // As the run left it: the run keeps the governing combination's factors
    // after the term's head, and the table prints them.
    std::string t;
    const auto esito = ScriviAnnessoAF2(*e, fs::path(e->Base).parent_path() / "plinto.rtf", t);
    ASSERT_TRUE(esito.scritto);
    const std::size_t cap = t.find("Verifica a Carico Limite");
    ASSERT_NE(cap, std::string::npos) << t;
    const auto kept = report::FattoriPortanzaDaRecord(buf.data() + lt + report::DimTesteTerminePortanza);
    EXPECT_GE(kept.Nq, 1.0f) << "the run keeps the bearing factors";
    const auto tabRun = TabellaDopoAF2(t, "Fattori di carico limite", cap);
    ASSERT_EQ(tabRun.size(), 3u) << t.substr(cap, 3000);
    char atteso[32];
    std::snprintf(atteso, sizeof atteso, "%.2f", kept.Nq);
    EXPECT_EQ(tabRun[2][3], atteso);

    // The engine's factors kept in the record.
    checks::TDatiFormulaPortanza d;
    d.phi = 34;
    d.gamma1 = d.gamma2 = d.gamma2F = 18;
    d.D = 0.6;
    d.B = 1.8;
    d.L = 2.0;
    d.forma = checks::TFormaFondazione::Rettangolare;
    const auto h = checks::PortanzaBrinchHansen(d);
    checks::TRisPortanzaCompatta r;
    r.Nc = static_cast<float>(h.Nc);
    r.Nq = static_cast<float>(h.Nq);
    r.Ng = static_cast<float>(h.Ng);
    r.sc = static_cast<float>(h.sc);
    r.sq = static_cast<float>(h.sq);
    r.sg = static_cast<float>(h.sg);
    r.dc = static_cast<float>(h.dc);
    r.dq = static_cast<float>(h.dq);
    r.dg = static_cast<float>(h.dg);
    r.ic = r.iq = r.ig = r.bc = r.bq = r.bg = r.gc = r.gq = r.gg = 1;
    const auto img = vantor2::ImmagineDi(r);
    std::memcpy(buf.data() + lt + report::DimTesteTerminePortanza, img.data(), img.Dimensione);
    vantor::SalvaFileSicuro(fileRec, buf.data(), buf.size());
    ASSERT_TRUE(ScriviAnnessoAF2(*e, fs::path(e->Base).parent_path() / "plinto2.rtf", t).scritto);
    const std::size_t cap2 = t.find("Verifica a Carico Limite");
    ASSERT_NE(cap2, std::string::npos);
    const auto nc = TabellaDopoAF2(t, "Fattori di carico limite", cap2);
    ASSERT_EQ(nc.size(), 3u) << t.substr(cap2, 3000);
    EXPECT_EQ(nc[1], (std::vector<std::string>{"Plinto", "Filo", "Nc", "Nq", "Nγ"}));
    EXPECT_EQ(nc[2], (std::vector<std::string>{"1", "1", "42.16", "29.44", "28.77"}));
    const auto forma = TabellaDopoAF2(t, "Fattori di forma", cap2);
    ASSERT_EQ(forma.size(), 3u);
    EXPECT_EQ(forma[2], (std::vector<std::string>{"1", "1", "1.63", "1.50", "0.64"}));
    const auto prof = TabellaDopoAF2(t, "Fattori di profondità", cap2);
    ASSERT_EQ(prof.size(), 3u);
    EXPECT_EQ(prof[2], (std::vector<std::string>{"1", "1", "1.13", "1.09", "1.00"}));
    // The factor tables come before the check table of the group.
    EXPECT_LT(t.find("Fattori di carico limite", cap2), t.find("combinazione Lt", cap2));
    checkdata::PreferenzeVerifiche() = prima;
}

namespace {

// The example's direct footing on a sand of φ 30° in place of its 34°.
void CreaPlintoFi30AF2(nubrel::TInputMovra& m)
{
    nubrel::CreaPlintoIsolatoEsempio(m);
    auto c = m.ColonneStratigrafiche->getColonna(1);
    c.Strati[1].Val[vantor2::TStrato::AngoloAttrito] = 30;
    m.ColonneStratigrafiche->modificaColonna(1, c);
}

} // namespace

// The direct footing on φ 30° checked under each method of the preferences
// that prints its factors: the factor table of the footing prints that
// method's factors (the hand reference: Nc 30.14, Nq 18.40 for all; Nγ
// 22.40 Vesic, 15.07 Brinch Hansen, 20.09 EN 1997-1 Annex D); under Annex D
// the table is printed as under the others.
TEST(AllegatiFondazioniRun2, FattoriPortanzaPlintoDirettoSecondoIlMetodo)
{
    struct TCaso {
        uint8_t metodo;
        const char* ng;
    };
    for (const TCaso& k : {TCaso{2, "22.40"}, TCaso{3, "15.07"}, TCaso{9, "20.09"}}) {
        SCOPED_TRACE(static_cast<int>(k.metodo));
        auto e = VerificaAF2("report_af2_plinto_metodo" + std::to_string(k.metodo), CreaPlintoFi30AF2, k.metodo);
        ASSERT_TRUE(e->Riuscito);
        const auto prima = checkdata::PreferenzeVerifiche();
        PreferenzeAF2(k.metodo);
        std::string t;
        const auto esito = ScriviAnnessoAF2(*e, fs::path(e->Base).parent_path() / "plinto.rtf", t);
        checkdata::PreferenzeVerifiche() = prima;
        ASSERT_TRUE(esito.scritto);
        const std::size_t cap = t.find("Verifica a Carico Limite");
        ASSERT_NE(cap, std::string::npos) << t;
        const auto nc = TabellaDopoAF2(t, "Fattori di carico limite", cap);
        ASSERT_EQ(nc.size(), 3u) << t.substr(cap, 3000);
        EXPECT_EQ(nc[1], (std::vector<std::string>{"Plinto", "Filo", "Nc", "Nq", "Nγ"}));
        EXPECT_EQ(nc[2], (std::vector<std::string>{"1", "1", "30.14", "18.40", k.ng}));
        // The footing's bearing ratio, printed, is the one kept for the
        // foundation summary.
        const auto cl = TabellaDopoAF2(t, "combinazione Lt", cap);
        ASSERT_GE(cl.size(), 3u);
        ASSERT_GE(cl[2].size(), 8u);
        const auto& kept = report::RiepilogoSicurezzaFondazioni().Plinti;
        ASSERT_TRUE(kept.Stampati);
        EXPECT_EQ(F2AF2(kept.Min), cl[2][6]);
        EXPECT_EQ(F2AF2(kept.Max), cl[2][6]);
    }
}

// The raft of the walls example on a sand (φ 30°) through the raft check:
// the factor table of the rafts prints each combination's factors as the
// raft record keeps them, A1 (M1: φ 30°) those of the hand reference
// (30.14, 18.40, 15.07), A2 (M2: tan φ / 1.25, φ 24.79°) 20.42, 10.43,
// 6.53; a combination that did not run "-".
TEST(AllegatiFondazioniRun2, FattoriPortanzaPlatea)
{
    auto e = esempio_test::EsempioCondiviso("report_af2_platea", true);
    ASSERT_TRUE(e->Riuscito);
    const auto prima = checkdata::PreferenzeVerifiche();
    checkdata::ImpostaPreferenzeVerificheDefault(e->Modello, false);
    PreferenzeAF2();
    checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2 = false;
    vantor2::TColStrato c;
    c.Nome = "Sabbia";
    c.NumStrati = 1;
    auto& s = c.Strati[1];
    s.Val[vantor2::TStrato::Spessore] = 3000;
    s.Val[vantor2::TStrato::PesoVolume] = 1800;
    s.Val[vantor2::TStrato::PesoVolumeSommerso] = 800;
    s.Val[vantor2::TStrato::AngoloAttrito] = 30;
    s.Val[vantor2::TStrato::ModuloElastico] = 300;
    s.Val[vantor2::TStrato::Poisson] = 0.3f;
    checkdata::PreferenzeVerifiche().Plinti.SetStratiNs(e->Modello.ColonneStratigrafiche->aggiungiColonna(c));
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(e->Modello, e->Base, e->Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 1;
        checks::TRegistroVerificatori reg;
        reg.RegistraRecord(checks::TFamigliaVerifica::Platee, checks::VerificatorePlateeCA);
        mv.Verificatori = reg;
        ASSERT_TRUE(mv.Esegui(false));
    }
    e->Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    const auto buf = vantor::CaricaFile(e->Base + ".Platee");
    ASSERT_EQ(buf.size() % checkdata::TPLatea::Dimensione, 0u);
    ASSERT_GE(buf.size(), checkdata::TPLatea::Dimensione);
    checkdata::TPLatea p;
    std::memcpy(p.data(), buf.data(), checkdata::TPLatea::Dimensione);
    const checkdata::TPLateaPortFondAx b(p.data() + checkdata::TPLatea::PortFondSlu);
    ASSERT_TRUE(b.EseguitoEntry(0));
    const std::string t = ScriviCapitoloAF2(*e, fs::path(e->Base).parent_path() / "platea.rtf", [&] {
        EXPECT_TRUE(report::StampaFattoriPortanzaTraviPlatee(e->Modello));
    });
    EXPECT_NE(t.find("Fattori di portanza Platee. SLU-SLV"), std::string::npos) << t;
    EXPECT_EQ(t.find("Fattori di portanza Travi di fondazione"), std::string::npos);
    const auto nc = TabellaDopoAF2(t, "Fattori di carico limite");
    const auto r = RigaAF2(nc, "1");
    ASSERT_EQ(r.size(), 14u) << t;
    // Printed order A1 Lt, A1 Bt, A2 Lt, A2 Bt; the record's A1_lt, A1_bt,
    // A2_lt, A2_bt.
    const bool bt = checkdata::PreferenzeVerifiche().Varie.Esegui_Verifica_Port_Bt;
    for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE(g);
        const std::size_t col = 2 + 3 * static_cast<std::size_t>(g);
        if (!b.EseguitoEntry(g) || (g % 2 == 1 && !bt)) {
            EXPECT_EQ(r[col], "-");
            continue;
        }
        vantor::TImmagineByte<checks::TRisPortanzaCompatta::Dimensione> img;
        std::memcpy(img.data(), b.data() + checkdata::TPLateaPortFondAx::Off(g) + 17, img.Dimensione);
        const auto f = vantor2::DaImmagine<checks::TRisPortanzaCompatta>(img);
        EXPECT_EQ(r[col], F2AF2(f.Nc));
        EXPECT_EQ(r[col + 1], F2AF2(f.Nq));
        EXPECT_EQ(r[col + 2], F2AF2(f.Ng));
        if (g == 0) {
            EXPECT_EQ(std::vector<std::string>(r.begin() + 2, r.begin() + 5),
                      (std::vector<std::string>{"30.14", "18.40", "15.07"}));
        }
        if (g == 2) {
            EXPECT_EQ(std::vector<std::string>(r.begin() + 8, r.begin() + 11),
                      (std::vector<std::string>{"20.42", "10.43", "6.53"}));
        }
    }
    // A model on a raft without plinths is offered the foundation annex for
    // these tables, and the whole report writes them in it.
    std::string tutta;
    const auto esito = ScriviAnnessoAF2(*e, fs::path(e->Base).parent_path() / "platea_relazione.rtf", tutta);
    ASSERT_TRUE(esito.scritto);
    EXPECT_GT(report::NodiAlberoParagrafi[156], 0);
    const std::size_t allegato = tutta.find("(Verifiche Plinti e Pali di fondazione)");
    ASSERT_NE(allegato, std::string::npos) << tutta.substr(0, 2000);
    EXPECT_NE(tutta.find("Fattori di portanza Platee. SLU-SLV", allegato), std::string::npos);
    checkdata::PreferenzeVerifiche() = prima;
}

// A long-term bearing term the run stopped with its code before any limit
// load (the record keeps 0 for the load and the factor, and the plinth's
// code 138): the table gives no limit load of 0.00 nor a factor of 0.00 as
// if worked out, but "-", the failed outcome, and the reason under the
// table. A term that formed its load prints it as before.
TEST(AllegatiFondazioniRun2, CaricoLimiteNonDeterminatoSenzaZeri)
{
    auto e = VerificaAF2("report_af2_qlim_nullo", nubrel::CreaPlintoIsolatoEsempio);
    ASSERT_TRUE(e->Riuscito);
    const fs::path fileRec = e->Base + ".Plinti";
    auto buf = vantor::CaricaFile(fileRec);
    ASSERT_EQ(buf.size(), checkdata::plinto::Dimensione);
    namespace O = checks::ris_plinto;
    const std::size_t lt = checkdata::plinto::Blocchi[0] + O::Inizio + O::QlimLt;
    ASSERT_EQ(buf[lt + 16], 1) << "the long-term bearing check ran";
    const auto prima = checkdata::PreferenzeVerifiche();
    PreferenzeAF2();
    checkdata::PreferenzeVerifiche().Varie.Esegui_Verifica_Port_Bt = 0;

    float agente = 0, limite = 0;
    std::memcpy(&agente, buf.data() + lt, 4);
    std::memcpy(&limite, buf.data() + lt + 4, 4);
    ASSERT_GT(agente, 0.0f);
    ASSERT_GT(limite, 0.0f) << "the example's footing forms its limit load";
    // The set of factors and γR of the term are the record's own: set here
    // to those of a seismic row, which the run of this footing (no seismic
    // action) never gives.
    const std::size_t dett = lt + 19;
    buf[dett + checks::TRisPortanzaCompatta::OffInsiemeFattori] =
        static_cast<uint8_t>(checks::TInsiemeFattoriGeo::SismicoA1M1);
    const float gR = 2.3f;
    std::memcpy(buf.data() + dett + checks::TRisPortanzaCompatta::OffGammaR, &gR, 4);
    vantor::SalvaFileSicuro(fileRec, buf.data(), buf.size());
    std::string t;
    ASSERT_TRUE(ScriviAnnessoAF2(*e, fs::path(e->Base).parent_path() / "qlim_run.rtf", t).scritto);
    {
        const auto tab = TabellaDopoAF2(t, "combinazione Lt", t.find("Verifica a Carico Limite"));
        ASSERT_EQ(tab.size(), 3u) << t;
        char atteso[32];
        std::snprintf(atteso, sizeof atteso, "%.2f", limite);
        EXPECT_EQ(tab[2][3], atteso);
        EXPECT_EQ(tab[2][4], "sismica A1+M1");
        EXPECT_EQ(tab[2][5], "2.30");
        EXPECT_EQ(t.find("carico limite non determinato"), std::string::npos);
    }

    // A record of an earlier version keeps neither: "-".
    const float zero = 0;
    buf[dett + checks::TRisPortanzaCompatta::OffInsiemeFattori] = 0;
    std::memcpy(buf.data() + dett + checks::TRisPortanzaCompatta::OffGammaR, &zero, 4);
    std::memcpy(buf.data() + lt + 4, &zero, 4);    // limit load
    std::memcpy(buf.data() + lt + 12, &zero, 4);   // safety factor
    buf[lt + 17] = 0;
    buf[lt + 18] = 138;
    vantor::SalvaFileSicuro(fileRec, buf.data(), buf.size());
    ASSERT_TRUE(ScriviAnnessoAF2(*e, fs::path(e->Base).parent_path() / "qlim_nullo.rtf", t).scritto);
    const std::size_t cap = t.find("Verifica a Carico Limite");
    ASSERT_NE(cap, std::string::npos) << t;
    const auto tab = TabellaDopoAF2(t, "combinazione Lt", cap);
    ASSERT_EQ(tab.size(), 3u) << t.substr(cap, 3000);
    char n[32];
    std::snprintf(n, sizeof n, "%.2f", agente);
    EXPECT_EQ(tab[2], (std::vector<std::string>{"1", "1", n, "-", "-", "-", "-", "NV"}));
    EXPECT_NE(t.find("Plinto n°1 (Lt): carico limite non determinato - Verifica a rottura generale a lungo termine "
                     "non soddisfatta!",
                     cap),
              std::string::npos)
        << t.substr(cap, 3000);
    checkdata::PreferenzeVerifiche() = prima;
}

// A seismic bearing term checked on a typed design pressure: the line under
// the table names the value typed for the static rows, the γR it stood for
// and the one of the seismic row (3.00 · 1.00 / 2.30 = 1.30, figures of
// tests/checks/riferimenti/pressione_assegnata_sismica.py). A term whose
// record keeps no typed pressure gets no such line.
TEST(AllegatiFondazioniRun2, PressioneAssegnataSismicaSottoLaTabella)
{
    auto e = VerificaAF2("report_af2_qd_assegnata", nubrel::CreaPlintoIsolatoEsempio);
    ASSERT_TRUE(e->Riuscito);
    const fs::path fileRec = e->Base + ".Plinti";
    auto buf = vantor::CaricaFile(fileRec);
    ASSERT_EQ(buf.size(), checkdata::plinto::Dimensione);
    namespace O = checks::ris_plinto;
    const std::size_t lt = checkdata::plinto::Blocchi[0] + O::Inizio + O::QlimLt;
    ASSERT_EQ(buf[lt + 16], 1) << "the long-term bearing check ran";
    const auto prima = checkdata::PreferenzeVerifiche();
    PreferenzeAF2();
    checkdata::PreferenzeVerifiche().Varie.Esegui_Verifica_Port_Bt = 0;
    std::string t;
    ASSERT_TRUE(ScriviAnnessoAF2(*e, fs::path(e->Base).parent_path() / "qd_prima.rtf", t).scritto);
    EXPECT_EQ(t.find("pressione di progetto assegnata"), std::string::npos);

    const std::size_t dett = lt + 19;
    using C = checks::TRisPortanzaCompatta;
    buf[dett + C::OffInsiemeFattori] = static_cast<uint8_t>(checks::TInsiemeFattoriGeo::SismicoA1M1);
    auto scrivi = [&](std::size_t off, float v) { std::memcpy(buf.data() + off, &v, 4); };
    scrivi(dett + C::OffGammaR, 2.3f);
    scrivi(dett + C::OffPressioneAssegnata, 3.0f);
    scrivi(dett + C::OffGammaRPressioneAssegnata, 1.0f);
    scrivi(dett + 4 + 4 * 9, 3.0f * 1.0f / 2.3f);   // qamm
    vantor::SalvaFileSicuro(fileRec, buf.data(), buf.size());
    ASSERT_TRUE(ScriviAnnessoAF2(*e, fs::path(e->Base).parent_path() / "qd_assegnata.rtf", t).scritto);
    const std::size_t cap = t.find("Verifica a Carico Limite");
    ASSERT_NE(cap, std::string::npos) << t;
    EXPECT_NE(t.find("Plinto n°1 (Lt): pressione di progetto assegnata 3.00 daN/cm² per le combinazioni statiche "
                     "(γR = 1.00); nella combinazione sismica qd = 3.00 · 1.00 / 2.30 = 1.30 daN/cm².",
                     cap),
              std::string::npos)
        << t.substr(cap, 3000);
    checkdata::PreferenzeVerifiche() = prima;
}

namespace {

// Diff, Lim and S of a span's differential settlement from
// riferimenti/cedimenti_sle_fondazioni.py.
std::array<double, 3> CedimentoSleRifAF2(double dist, double wmax, double wmin, int millesimi)
{
    const fs::path script = fs::path(MOVRA_SOURCE_DIR) / "tests/report/riferimenti/cedimenti_sle_fondazioni.py";
    char arg[256];
    std::snprintf(arg, sizeof arg, " %.9g %.9g %.9g %d", dist, wmax, wmin, millesimi);
    std::array<double, 3> v{NAN, NAN, NAN};
    FILE* f = popen(("/usr/bin/python3 '" + script.string() + "'" + arg).c_str(), "r");
    if (!f)
        return v;
    for (auto& x : v)
        if (std::fscanf(f, "%lf", &x) != 1)
            x = NAN;
    pclose(f);
    return v;
}

} // namespace

// The service settlements of the foundation beam's spans (characteristic
// and quasi-permanent combinations asked, 2 per mille allowed): one row per
// combination, the span's number, members and fixed lines on its first row
// only, every cell as the span's record holds it, and the difference, limit
// and factor of each row by hand from its printed distance and end
// settlements (NTC 2018 §6.4.2.2); the summary keeps the least and largest
// printed factor of each combination.
TEST(AllegatiFondazioniRun2, CedimentiSleTraviComeIlRecord)
{
    const auto prima = checkdata::PreferenzeVerifiche();
    auto& pv = checkdata::PreferenzeVerifiche().Varie;
    pv.Esegui_Verifica_cedimenti = true;
    pv.Cedimenti_Rara = true;
    pv.Cedimenti_Freq = false;
    pv.Cedimenti_Perm = true;
    pv.LimCedimentiMillesimi = 2;
    auto e = VerificaAF2("report_af2_trave_sle", CreaTraveFondAF2);
    ASSERT_TRUE(e->Riuscito);
    std::vector<checkdata::TCampata> campate;
    {
        checkdata::ImpostaNomeFileTmp(e->Base);
        checkdata::TAperturaAutomatica a(checkdata::FileCampate());
        const int64_t n = checkdata::TCampata::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            campate.emplace_back();
            campate.back().FileRead(i);
        }
    }
    ASSERT_EQ(campate.size(), 6u);
    PreferenzeAF2();
    report::RiepilogoSicurezzaFondazioni() = {};
    const std::string t = ScriviCapitoloAF2(*e, fs::path(e->Base).parent_path() / "sle.rtf",
                                            [&] { report::StampaVerificheSLEFondazioni(e->Modello, false); });
    const auto est = report::RiepilogoSicurezzaFondazioni();
    checkdata::PreferenzeVerifiche() = prima;
    ASSERT_NE(t.find(" Verifiche nei confronti degli stati limite di esercizio (SLE)."), std::string::npos) << t;
    EXPECT_NE(t.find("combinazione di esercizio Rara, quasi permanente"), std::string::npos);
    EXPECT_NE(t.find("Lim.\t: cedimento limite (2‰ x Dist.);"), std::string::npos);
    const auto tab = TabellaDopoAF2(t, "Travi di fondazione.");
    ASSERT_EQ(tab.size(), 1u + 2u * campate.size()) << t;
    EXPECT_EQ(tab[0][4], "Dist. [cm]");
    float minimo[3] = {1e30f, 1e30f, 1e30f}, massimo[3] = {-1e30f, -1e30f, -1e30f};
    for (std::size_t i = 0; i < campate.size(); ++i) {
        SCOPED_TRACE("campata " + std::to_string(i + 1));
        for (int k = 0; k < 2; ++k) {
            const int comb = k == 0 ? 0 : 2;
            const auto& r = tab[1 + 2 * i + static_cast<std::size_t>(k)];
            ASSERT_EQ(r.size(), 15u);
            EXPECT_EQ(r[0], k == 0 ? std::to_string(i + 1) : "");
            EXPECT_EQ(r[2].empty(), k == 1);
            EXPECT_EQ(r[3], k == 0 ? "Caratt." : "Q. Perm.");
            const unsigned char* b =
                reinterpret_cast<const unsigned char*>(campate[i].Mat_CA.SleB().Comb(comb).data()) +
                checkdata::TCampataSLErfq::Cedimenti;
            ASSERT_EQ(b[0], 1);
            auto F = [b](std::size_t o) {
                float x;
                std::memcpy(&x, b + o, 4);
                return static_cast<double>(x);
            };
            EXPECT_EQ(r[4], report::FormatoRel("%1.1f", F(49)));
            const std::size_t off[8] = {37, 41, 45, 13, 17, 21, 57, 53};
            for (std::size_t c = 0; c < 8; ++c)
                EXPECT_EQ(r[5 + c], report::FormatoRel("%1.4f", F(off[c]))) << c;
            const double s = F(62);
            EXPECT_EQ(r[13], s < 10000 ? F2AF2(s) : "-");
            EXPECT_EQ(r[14], s >= 1 ? "V" : "NV");
            const auto h = CedimentoSleRifAF2(std::stod(r[4]), std::stod(r[7]), std::stod(r[10]), 2);
            EXPECT_NEAR(std::stod(r[11]), h[0], 0.00011);
            EXPECT_NEAR(std::stod(r[12]), h[1], 0.0011);
            if (s < 10000 && h[0] > 0.001) {
                EXPECT_NEAR(s, h[2], 0.01 * h[2] + 0.01);
            }
            if (s < 9999) {
                minimo[comb] = std::min(minimo[comb], static_cast<float>(s));
                massimo[comb] = std::max(massimo[comb], static_cast<float>(s));
            }
        }
    }
    for (int comb : {0, 2}) {
        if (minimo[comb] > 1e29f)
            continue;
        EXPECT_TRUE(est.TraviCed[comb].Stampati);
        EXPECT_FLOAT_EQ(est.TraviCed[comb].Min, minimo[comb]);
        EXPECT_FLOAT_EQ(est.TraviCed[comb].Max, massimo[comb]);
    }
    EXPECT_FALSE(est.TraviCed[1].Stampati);
}

// The foundation-types chapter of the beam model: the kind named, the
// section sheet of the inverted T with its drawing (area and weight per
// metre by hand, riferimenti/tipologie_fondazione.py), and a row per
// foundation member of the solver input with its fixed lines, length and
// the model's Winkler modulus.
TEST(AllegatiFondazioniRun2, TipologieTraviDiFondazione)
{
    auto e = VerificaAF2("report_af2_tipologie", CreaTraveFondAF2);
    ASSERT_TRUE(e->Riuscito);
    const fs::path rtf = fs::path(e->Base).parent_path() / "tipologie.rtf";
    const std::string t = ScriviCapitoloAF2(*e, rtf, [&] { report::StampaTipologieFondazione(e->Modello); });
    EXPECT_NE(t.find("seguenti tipologie di fondazione: travi rovesce, le cui dimensioni"), std::string::npos) << t;
    const std::size_t s = t.find(" (Sezione di Fondazione)");
    ASSERT_NE(s, std::string::npos) << t;
    EXPECT_NE(t.find("A\t\t= 5000 cm²", s), std::string::npos) << t.substr(s, 600);
    EXPECT_NE(t.find("Peso\t\t= 1250 daN/ml", s), std::string::npos);
    {
        std::ifstream f(rtf, std::ios::binary);
        const std::string doc((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_NE(doc.find("\\pict"), std::string::npos);
    }
    const auto righe = TabellaDopoAF2(t, " Caratteristiche delle travi di fondazione con la loro ubicazione in pianta.");
    ASSERT_EQ(righe.size(), 7u) << t;
    EXPECT_EQ(righe[0][0], "Asta");
    for (std::size_t i = 1; i < righe.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& c = righe[i];
        ASSERT_EQ(c.size(), 9u);
        EXPECT_EQ(c[1], std::to_string(i) + ", " + std::to_string(i + 1));
        EXPECT_EQ(c[5], "100.00");
        EXPECT_EQ(c[7], "2.00");
    }
}

// The soil chapter of an existing building whose foundation beam carries a
// resin injection: the lithostratigraphy row of the column under its
// fixed lines with the strata's descriptions as typed ("-" for none), the strata as the injection improves them (each value times
// its design increment, NSPT truncated: 12 x 1.5 = 18, 13 x 1.5 = 19.5 ->
// 19; a value of 0 printed "-" where the table says so), the soil category;
// a new building gets no improved strata. The two headings of the chapter.
// Reference: tests/report/riferimenti/strati_resine.py.
TEST(AllegatiFondazioniRun2, StratiMiglioratiDalleResine)
{
    const std::string descrizioneSabbia =
        "Sabbia medio-fine limosa, di colore nocciola, mediamente addensata, con rari ciottoli.";
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "report_af2_resine", CreaTraveFondAF2);
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    {
        auto& c = m.ColonneStratigrafiche->Dati().Colonne[1];
        using S = vantor2::TStrato;
        auto& s1 = c.Strati[1];
        s1.Val[S::Coesione] = 0.1f;
        s1.Val[S::CoesioneNonDrenata] = 0.5f;
        s1.Val[S::ModuloTaglio] = 115;
        s1.Val[S::ModuloEdometrico] = 400;
        s1.Val[S::OCR] = 1;
        s1.Val[S::Nspt] = 12;
        s1.Val[S::ResistenzaPunta] = 40;
        // A description of three stored lines (40 + 40 + 6 characters).
        s1.ImpostaDescrizione(descrizioneSabbia);
        c.NumStrati = 2;
        auto& s2 = c.Strati[2];
        s2.Nome = "Limo";
        s2.Val[S::Spessore] = 500;
        s2.Val[S::PesoVolume] = 1900;
        s2.Val[S::PesoVolumeSommerso] = 900;
        s2.Val[S::AngoloAttrito] = 25;
        s2.Val[S::Nspt] = 13;
    }
    vantor2::Consolidamento_Record r;
    r.Nome = "Resina";
    r.Tipo = vantor2::ctResineAumentoPortanza;
    r.NumMatCls = 1;
    const double incrementi[8] = {1.5, 1.2, 1.1, 2, 1.8, 1.6, 1.4, 1.3};
    for (int k = 1; k <= 8; ++k)
        for (int j = 1; j <= 2; ++j)
            r.Doub[k][j] = incrementi[k - 1];
    int indice = 0;
    m.ModificaConsolidamenti([&](vantor2::TForm_Editor_Tipologie_Consolidamento& ed) { indice = ed.Aggiungi(r); });
    vantor2::TSezione s = m.EditorTipologie.Tipologia(1);
    ASSERT_EQ(s.Forma, 'F');
    s.NumConsolidamenti = 1;
    s.Consolidamenti[1] = static_cast<uint8_t>(indice + 1);
    m.ModificaTipologia(1, s);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.CategoriaSuolo = 3; });
    EXPECT_TRUE(report::EsistonoResineFondazione(m));

    struct TCaso {
        nubrel::TTipoCalcoloIndicatore intervento;
        bool descrizione;
        const char* titolo;
    } casi[] = {{nubrel::TTipoCalcoloIndicatore::Vulnerabilita, true, " Descrizione del suolo di fondazione."},
                {nubrel::TTipoCalcoloIndicatore::Progetto, false,
                 " Caratterizzazione fisico meccanica dei terreni e definizione dei valori caratteristici dei parametri "
                 "geotecnici."}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.titolo);
        m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = k.intervento; });
        const fs::path rtf = fs::path(e->Base).parent_path() / (k.descrizione ? "suolo.rtf" : "caratterizzazione.rtf");
        const std::string t = ScriviCapitoloAF2(*e, rtf, [&] { report::StampaCaratterizzazioneTerreni(m, k.descrizione); });
        EXPECT_EQ(t.find(k.titolo), t.find(" ")) << t.substr(0, 300);
        const auto lito = TabellaDopoAF2(t, "-  Caratteristiche litostratigrafiche");
        ASSERT_EQ(lito.size(), 3u) << t;
        EXPECT_EQ(lito[0], (std::vector<std::string>{"Filo", "Colonna", "Strato", "Descrizione"}));
        EXPECT_EQ(lito[1], (std::vector<std::string>{"1", "Sabbia", "Sabbia", descrizioneSabbia}));
        EXPECT_EQ(lito[2], (std::vector<std::string>{"", "", "Limo", "-"}));
        EXPECT_NE(t.find("La categoria assunta per il suolo di fondazione  per il sito in oggetto è: C"), std::string::npos);
        EXPECT_NE(t.find("-  Sezioni Geologiche:"), std::string::npos);
        const std::string titoloResine =
            "Statigrafie di input per gli elementi fondazione con consolidamenti in Resine per aumento portanza";
        if (k.intervento == nubrel::TTipoCalcoloIndicatore::Progetto) {
            EXPECT_EQ(t.find(titoloResine), std::string::npos);
            continue;
        }
        const auto resine = TabellaDopoAF2(t, titoloResine);
        ASSERT_EQ(resine.size(), 3u) << t;
        EXPECT_EQ(resine[0][0], "Colonna");
        EXPECT_EQ(resine[1], (std::vector<std::string>{"Sabbia", "Sabbia", "3000.00", "1800.00", "800.00", "18.00", "48.00",
                                                       "33.000", "0.200", "0.900", "480.000", "161.000", "0.300",
                                                       "520.000", "1.000"}));
        EXPECT_EQ(resine[2], (std::vector<std::string>{"", "Limo", "500.00", "1900.00", "900.00", "19.00", "-", "27.500",
                                                       "0.000", "0.000", "0.000", "0.000", "0.000", "-", "0.000"}));
        bool convertita = false;
        if (esempio_test::ConvertiRelazionePdf(rtf, convertita)) {
            EXPECT_TRUE(convertita);
        }
    }
}

// The storey soil-pressure pictures of the foundation structures chapter:
// with "Stampa Immagini" the settings window's hook draws them into the
// working folder (here the test's own pictures: storey 0 SLV 12 x 8 and
// quasi-permanent 20 x 10, storey 1 none); each storey gets its name line,
// then its pictures in the order SLV, SLD, SLC, SLO, SLE rare, frequent,
// quasi-permanent, each file removed once in the document. Without the
// setting nothing is drawn, inserted or removed.
TEST(AllegatiFondazioniRun2, ImmaginiTensioniTerrenoDeiPiani)
{
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "report_af2_immagini_tensioni", CreaTraveFondAF2);
    ASSERT_TRUE(e->Riuscito);
    const fs::path cartella = fs::path(e->Base).parent_path();
    const fs::path slv = cartella / "invSLV_piano0.bmp", slep = cartella / "invSLEP_piano0.bmp";
    int chiamate = 0;
    report::CreaImmaginiTensioniTerrenoPiani = [&] {
        ++chiamate;
        vantor::TBitmap(20, 10, vantor::clBlue).SalvaBmp(slep);
        vantor::TBitmap(12, 8, vantor::clRed).SalvaBmp(slv);
    };
    for (bool chieste : {true, false}) {
        SCOPED_TRACE(chieste);
        report::StampaImmaginiTensioniTerreno = chieste;
        const fs::path rtf = cartella / (chieste ? "immagini.rtf" : "senza_immagini.rtf");
        const std::string t =
            ScriviCapitoloAF2(*e, rtf, [&] { report::StampaImmaginiTensioniTerrenoPiani(e->Modello); });
        std::ifstream f(rtf, std::ios::binary);
        const std::string doc((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (!chieste) {
            EXPECT_EQ(chiamate, 1);
            EXPECT_EQ(vantor::LeggiRtf(doc).immagini, 0);
            EXPECT_EQ(t.find("Fondazione"), std::string::npos);
            continue;
        }
        EXPECT_EQ(chiamate, 1);
        EXPECT_EQ(vantor::LeggiRtf(doc).immagini, 2);
        const auto a = doc.find("\\picw12\\pich8"), b = doc.find("\\picw20\\pich10");
        ASSERT_NE(a, std::string::npos);
        ASSERT_NE(b, std::string::npos);
        EXPECT_LT(a, b);
        const auto p0 = t.find("Fondazione"), p1 = t.find("Piano 1");
        ASSERT_NE(p0, std::string::npos) << t;
        ASSERT_NE(p1, std::string::npos) << t;
        EXPECT_LT(p0, p1);
        EXPECT_FALSE(fs::exists(slv));
        EXPECT_FALSE(fs::exists(slep));
    }
    report::CreaImmaginiTensioniTerrenoPiani = nullptr;
    report::StampaImmaginiTensioniTerreno = false;
}
