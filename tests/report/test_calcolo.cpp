// The calculation in the report: the result files opened once per run (and
// what a missing or damaged one does), the verification summary file, the
// soil pressures under a raft against the solver, and the calculation-type
// tables (eccentricities, equivalent static forces, modes) checked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "EsempioRelazione.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/corlin/Sef_calcolotensioniterreno.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Tsef_IeT.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/TempiFile.h"
#include "platform/vantor2/Materiali.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

// The rows of every table of a document, cell by cell.
std::vector<std::vector<std::string>> RigheTabelle(const vantor::RtfLetto& letto)
{
    std::vector<std::vector<std::string>> out;
    for (const auto& b : letto.blocchi)
        if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b))
            for (const auto& r : t->righe)
                out.push_back(r);
    return out;
}

std::vector<std::vector<std::string>> RigheTabelle(const fs::path& file) { return RigheTabelle(LeggiFileRtf(file)); }

// The first row whose first cell is `testa` after a row holding `dopo`.
const std::vector<std::string>* RigaDopo(const std::vector<std::vector<std::string>>& righe, const std::string& dopo,
                                         const std::string& testa, int salta = 0)
{
    bool visto = false;
    for (const auto& r : righe) {
        if (!visto) {
            visto = std::find(r.begin(), r.end(), dopo) != r.end();
            continue;
        }
        if (!r.empty() && r[0] == testa && salta-- == 0)
            return &r;
    }
    return nullptr;
}

double Numero(const std::string& cella) { return std::stod(cella.substr(0, cella.find('('))); }

// The vertical resultant (daN, up positive) of every load the solver input
// applies in a condition: nodal forces, members' distributed and end
// loads, plates' surface loads in global axes.
double CaricoVerticale(const corlin::TSefInput& s, int c)
{
    const auto uc = static_cast<std::size_t>(c);
    double F = 0;
    for (int i = 1; i <= s.NumNodi; ++i)
        if (uc < s.Nodi[static_cast<std::size_t>(i)].Forze.size())
            F += s.Nodi[static_cast<std::size_t>(i)].Forze[uc].Z;
    for (int m = 1; m <= s.NumMaster; ++m)
        if (uc < s.Master[static_cast<std::size_t>(m)].Forze.size())
            F += s.Master[static_cast<std::size_t>(m)].Forze[uc].Z;
    for (int a = 1; a <= s.NumAste; ++a) {
        const auto& as = s.Aste[static_cast<std::size_t>(a)];
        const auto& ni = s.Nodi[static_cast<std::size_t>(as.NodoI)];
        const auto& nj = s.Nodi[static_cast<std::size_t>(as.NodoJ)];
        const double L = std::sqrt((ni.X - nj.X) * (ni.X - nj.X) + (ni.Y - nj.Y) * (ni.Y - nj.Y) + (ni.Z - nj.Z) * (ni.Z - nj.Z));
        if (uc < as.CarichiGlobali.size())
            F += 0.5 * (as.CarichiGlobali[uc].Zi + as.CarichiGlobali[uc].Zf) * L;
        EXPECT_TRUE(uc >= as.CarichiLocali.size() || as.CarichiLocali[uc].Zi == 0) << "local member load";
        for (int k : {0, 2})
            if (uc < as.CarichiEstremi[static_cast<std::size_t>(k)].size())
                F += as.CarichiEstremi[static_cast<std::size_t>(k)][uc].Z;
    }
    for (int p = 1; p <= s.NumPiastre; ++p) {
        const auto& g = s.Piastre[static_cast<std::size_t>(p)];
        const double qg = uc < g.CarichiGlobali.size() ? g.CarichiGlobali[uc].Z : 0.0;
        for (int k = 1; k <= g.NumElementi; ++k) {
            const auto& el = g.Elementi[static_cast<std::size_t>(k)];
            const double q = qg + (uc < el.CarichiGlobali.size() ? el.CarichiGlobali[uc].Z : 0.0);
            const auto P = [&](int j) { return s.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(j)])]; };
            const bool quad = el.Nodi[3] > 0;
            const auto a = P(0), b = P(1), cc = P(2), d = quad ? P(3) : P(2);
            // Half the cross product of the diagonals (a triangle: of two sides).
            const double u[3] = {cc.X - a.X, cc.Y - a.Y, cc.Z - a.Z};
            const double w[3] = {d.X - b.X, d.Y - b.Y, d.Z - b.Z};
            const double v2[3] = {b.X - a.X, b.Y - a.Y, b.Z - a.Z};
            const double* x = u;
            const double* y = quad ? w : v2;
            const double cx = x[1] * y[2] - x[2] * y[1], cy = x[2] * y[0] - x[0] * y[2], cz = x[0] * y[1] - x[1] * y[0];
            F += q * 0.5 * std::sqrt(cx * cx + cy * cy + cz * cz);
        }
        // Line loads along the plate's sides (daN/cm, linear from A to B):
        // the floors that rest on a wall's top edge.
        for (std::size_t l = 1; l < g.CarLati.size(); ++l) {
            const auto& e = g.CarLati[l];
            if (uc >= e.CarichiGlobali.size() || e.NodoA <= 0 || e.NodoB <= 0)
                continue;
            const auto& a = s.Nodi[static_cast<std::size_t>(e.NodoA)];
            const auto& b = s.Nodi[static_cast<std::size_t>(e.NodoB)];
            const double L = std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
            F += 0.5 * (e.CarichiGlobali[uc].Zi + e.CarichiGlobali[uc].Zf) * L;
        }
    }
    return F;
}

// Shared by the tests: each example is solved once.
esempio_test::TEsempioCalcolato& Telai()
{
    static auto e = esempio_test::EsempioCondiviso("report_calcolo_telai", false);
    return *e;
}
esempio_test::TEsempioCalcolato& Pareti()
{
    static auto e = esempio_test::EsempioCondiviso("report_calcolo_pareti", true);
    return *e;
}

void Contesto(esempio_test::TEsempioCalcolato& e)
{
    ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    ImpostazioniRelazione = {};
    ImpostazioniDefault(ImpostazioniRelazione);
    RipristinaAlberoParagrafi();
    StopRelazione = false;
}

// The context's input changed to the equivalent static branch: its own
// copy, the results file's input as solved.
void AnalisiStaticaNelContesto()
{
    auto s = std::make_shared<corlin::TSefInput>(*SefInputRel);
    s->TipoAnalisiH = 1;
    SefInputRel = std::move(s);
}

class Calcolo : public ::testing::Test {
protected:
    void TearDown() override
    {
        ChiudiCalcoliRelazione();
        InputMovraRel = nullptr;
        SefInputRel.reset();
    }
};

// The verification summary round-trips; a short, damaged, old or newer
// file is refused with its reason and leaves the record as it was.
TEST(StatiLimite, FileLettoEScritto)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "report_ovrum";
    fs::create_directories(dir);
    TStatiLimite s;
    s.Famiglie[FR_PilastroCA][SR_SLV].Assegna(1.25f);
    s.Famiglie[FR_PilastroCA][SR_SLV].Assegna(0.8f);
    s.Solai[3][SR_SLEFreq].Assegna(2.0f);
    s.stampaT1 = true;
    s.T1x = 0.41f;
    s.NumPiani = 3;
    EXPECT_FLOAT_EQ(s.Famiglie[FR_PilastroCA][SR_SLV].CoeffSMin, 0.8f);
    EXPECT_FLOAT_EQ(s.Famiglie[FR_PilastroCA][SR_SLV].CoeffSMax, 1.25f);
    const fs::path f = dir / "a.Ovrum";
    s.ScriviFile(f);
    TStatiLimite r;
    ASSERT_TRUE(r.LeggiFile(f));
    EXPECT_EQ(r, s);

    std::ifstream in(f, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto conVersione = [&](int32_t ver) {
        std::string c = b;
        std::memcpy(c.data(), &ver, 4);
        return c;
    };
    const struct {
        const char* nome;
        std::string contenuto;
        const char* motivo;
    } casi[] = {
        {"vuoto", "", "danneggiato"},
        {"troncato", b.substr(0, b.size() - 7), "danneggiato"},
        {"vecchio", conVersione(3), "non più supportata"},
        {"nuovo", conVersione(99), "più recente"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const fs::path g = dir / (std::string(c.nome) + ".Ovrum");
        std::ofstream(g, std::ios::binary) << c.contenuto;
        TStatiLimite x = s;
        std::string motivo;
        EXPECT_FALSE(x.LeggiFile(g, &motivo));
        EXPECT_NE(motivo.find(c.motivo), std::string::npos) << motivo;
        EXPECT_EQ(x, s);
    }
    std::string motivo;
    EXPECT_FALSE(r.LeggiFile(dir / "manca.Ovrum", &motivo));
    EXPECT_EQ(motivo, "file mancante");
}

// The least safety coefficient per limit state: a cleared summary has none
// anywhere; each state takes its own column over the families and floor
// slots, serviceability over its three combinations; the split beams add
// nothing of their own (their outcomes are also in TraveCA).
TEST(StatiLimite, CoefficientiMinimiPerStatoLimite)
{
    TStatiLimite s;
    const float nessuno = TStatiLimite::NessunCoefficiente;
    EXPECT_EQ(nessuno, std::numeric_limits<float>::max());
    for (float x : {s.GetCoeffMinSic_Slv(), s.GetCoeffMinSic_Slc(), s.GetCoeffMinSic_Sld(), s.GetCoeffMinSic_Slo(),
                    s.GetCoeffMinSic_Sle(), s.GetCoeffMinSic()})
        EXPECT_EQ(x, nessuno);
    EXPECT_EQ(s.CoeffMinFamiglia(FR_PilastroCA, SR_SLV), nessuno);

    auto& c = s.Famiglie[FR_PilastroCA][SR_SLV];
    c.Assegna(0.8f);
    c.Assegna(1.6f);
    EXPECT_TRUE(c.Eseguita);
    EXPECT_FLOAT_EQ(c.CoeffSMin, 0.8f);
    EXPECT_FLOAT_EQ(c.CoeffSMax, 1.6f);
    s.Famiglie[FR_TraveCA][SR_SLD].Assegna(1.3f);
    s.Famiglie[FR_TraveCAelev][SR_SLD].Assegna(0.5f); // counted only in TraveCA
    s.Famiglie[FR_TraveCAfond][SR_SLO].Assegna(0.4f);
    s.Famiglie[FR_PareteMur][SR_SLO].Assegna(1.1f);
    s.Solai[13][SR_SLV].Assegna(0.7f);
    s.Famiglie[FR_Platea][SR_SLEQuasiPerm].Assegna(1.9f);
    s.Solai[0][SR_SLERara].Assegna(2.2f);
    s.Famiglie[FR_Pali][SR_SLC].Assegna(3.0f);

    struct Caso {
        const char* stato;
        float valore, atteso;
    };
    for (const auto& k : {Caso{"SLV", s.GetCoeffMinSic_Slv(), 0.7f}, Caso{"SLC", s.GetCoeffMinSic_Slc(), 3.0f},
                          Caso{"SLD", s.GetCoeffMinSic_Sld(), 1.3f}, Caso{"SLO", s.GetCoeffMinSic_Slo(), 1.1f},
                          Caso{"SLE", s.GetCoeffMinSic_Sle(), 1.9f}, Caso{"tutti", s.GetCoeffMinSic(), 0.7f}})
        EXPECT_FLOAT_EQ(k.valore, k.atteso) << k.stato;
    EXPECT_FLOAT_EQ(s.CoeffMinFamiglia(FR_TraveCAelev, SR_SLD), 0.5f);
    EXPECT_EQ(s.CoeffMinFamiglia(FR_TraveCA, SR_SLV), nessuno);
    EXPECT_EQ(s.CoeffMinFamiglia(NumFamiglieRiepilogo, SR_SLV), nessuno);
}

// A cast floor's cells as the summary reads them from its stored floor.
// The deflection cells come from the stored output per combination: a
// member that does not deflect keeps its check's cap (100 on cast floors,
// 1000 on composite ones) and is no factor of the floor, neither least nor
// largest; a combination in which none deflects leaves its cell unchecked
// (before: 100 to 1000, a pass); a failing factor at zero deflection still
// counts. A cell the module marked made without a factor (3.4e38 over 0,
// as older runs left an unloaded floor's bending) holds no factor: no
// least of the floor, never a pass (celle_solaio_gettato.py).
TEST(StatiLimite, CelleDelSolaioGettatoSenzaDomanda)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "celle_solaio_gettato";
    fs::remove_all(dir);
    fs::create_directories(dir);
    checkdata::ImpostaNomeFileTmp((dir / "Archivio").string());
    pendrel::Tpdl_class modello(false);
    checkdata::TSolaioMemorizzato dati;
    auto& o = dati.Output;
    o.Presenti = {0, 1, 1, 1};
    // Span 4000 mm, limit L/250 = 16 mm.
    o.DefCarat = {{4, 4000, 16, 0, 100}, {4, 4000, 16, 0, 1000}};
    o.DefFreq = {{4, 4000, 16, 0, 100}, {4, 4000, 16, 5.2f, 3.0769231f}};
    o.DefQPerm = {{4, 4000, 16, 4.0f, 4.0f}, {4, 4000, 16, 0, 0}};
    auto cella = [&](std::size_t k, float mn, float mx) {
        o.BloccoK.Set<float>(12 * k, mn);
        o.BloccoK.Set<float>(12 * k + 4, mx);
        o.BloccoK.Set<uint8_t>(12 * k + 8, 1);
    };
    cella(2, std::numeric_limits<float>::max(), 0);
    cella(3, 1.4f, 2.0f);
    int64_t offset = -1;
    checkdata::AccodaSolaioMemorizzato(false, offset, "StcRis", modello, dati);
    quarnet::TDati_Solaio_Ovrum celle;
    ASSERT_TRUE(LeggiCelleSolaioGettato(checkdata::PercorsoBlobSolai("StcRis"), offset, celle));
    using C = TContenutoCellaSolaio;
    struct TCaso {
        int cella;
        C contenuto;
        float min, max;
    };
    for (const auto& c : {TCaso{0, C::NonEseguita, 0, 0}, TCaso{2, C::NonSollecitata, 0, 0},
                          TCaso{3, C::Fattori, 1.4f, 2.0f}, TCaso{8, C::NonEseguita, 0, 0},
                          TCaso{9, C::Fattori, 3.0769231f, 3.0769231f}, TCaso{10, C::Fattori, 0, 4.0f}}) {
        SCOPED_TRACE(c.cella);
        EXPECT_EQ(ContenutoCellaSolaio(celle, c.cella), c.contenuto);
        if (c.contenuto != C::Fattori)
            continue;
        EXPECT_FLOAT_EQ(celle.Get<float>(12 * static_cast<std::size_t>(c.cella)), c.min);
        EXPECT_FLOAT_EQ(celle.Get<float>(12 * static_cast<std::size_t>(c.cella) + 4), c.max);
    }
    EXPECT_FLOAT_EQ(CoeffMinSicIntervallo(celle), 0);
    EXPECT_FLOAT_EQ(CoeffMinSicIntervallo(celle, SR_SLV), 1.4f);
    EXPECT_EQ(CoeffMinSicIntervallo(celle, SR_SLERara), TStatiLimite::NessunCoefficiente);
    EXPECT_FLOAT_EQ(CoeffMinSicIntervallo(celle, SR_SLEFreq), 3.0769231f);
    // A factor that is not a number holds a factor: it fails.
    cella(2, std::numeric_limits<float>::quiet_NaN(), 0);
    quarnet::TDati_Solaio_Ovrum nan = o.BloccoK;
    EXPECT_EQ(ContenutoCellaSolaio(nan, 2), C::Fattori);
    EXPECT_TRUE(std::isnan(CoeffMinSicIntervallo(nan, SR_SLV)));
    fs::remove_all(dir);
}

// A calculated model: every object opens from its files; the master nodes
// are those of the solved model.
TEST_F(Calcolo, OggettiApertiDaiFileDelCalcolo)
{
    auto& e = Telai();
    ASSERT_TRUE(e.Riuscito);
    Contesto(e);
    ApriCalcoliRelazione();
    EXPECT_TRUE(FileCalcoloNonUsabili.empty());
    ASSERT_TRUE(DatiCalcoloRel);
    ASSERT_TRUE(DatiInviluppoRel);
    EXPECT_FALSE(DatiCalcoloPGARel); // not an assessment
    const auto* sef = e.Calcolo.GetPSefInput();
    ASSERT_EQ(static_cast<int>(NodiMasterRelazione.size()), sef->NumMaster + 1);
    for (int m = 1; m <= sef->NumMaster; ++m)
        EXPECT_DOUBLE_EQ(NodiMasterRelazione[static_cast<std::size_t>(m)].Z, sef->Master[static_cast<std::size_t>(m)].Z);
    EXPECT_EQ(NumImpalcatiReali(), 3);
}

// The report holds the solver input the program's reader of the results
// file holds, with no copy, and its own reader of the same file shares that
// reading: one reading for the program and its report. The input stays the
// report's as long as the context keeps it, whatever the program's reader
// does after. An input given only by pointer is copied, as before.
TEST_F(Calcolo, InputDelCalcoloCondivisoColLettoreDelProgramma)
{
    auto& e = Telai();
    ASSERT_TRUE(e.Riuscito);
    // Read as the report action reads it, well after the calculation wrote
    // the file (a file within its tick is never shared).
    std::this_thread::sleep_for(vantor::DurataFileFresco + std::chrono::milliseconds(50));
    auto programma = std::make_unique<corlin::TDatiCalcoloSEF>();
    programma->setNomeFileCalcolo(e.Base + calcrun::SuffissoCalcolo);
    const auto sef = programma->GetSefInputCondiviso();
    ASSERT_TRUE(sef);
    ImpostaContestoRelazione(e.Modello, sef, e.Base, "esempio");
    EXPECT_EQ(DatiSefRelazione(), sef.get());
    EXPECT_EQ(DatiSefRelazione(), programma->GetPSefInput());
    ApriCalcoliRelazione();
    ASSERT_TRUE(DatiCalcoloRel);
    EXPECT_EQ(DatiCalcoloRel->GetPSefInput(), sef.get());
    const int aste = sef->NumAste;
    programma.reset();
    ASSERT_TRUE(DatiSefRelazione());
    EXPECT_EQ(DatiSefRelazione()->NumAste, aste);
    ChiudiCalcoliRelazione();
    EXPECT_EQ(DatiSefRelazione()->NumAste, aste);

    ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    ASSERT_TRUE(DatiSefRelazione());
    EXPECT_NE(DatiSefRelazione(), e.Calcolo.GetPSefInput());
    EXPECT_EQ(DatiSefRelazione()->NumAste, aste);
}

// A result file that is missing, cut short or foreign: the run writes the
// report, names the file among the skipped paragraphs and never crashes.
TEST_F(Calcolo, FileDelCalcoloMancanteODanneggiato)
{
    auto& e = Telai();
    ASSERT_TRUE(e.Riuscito);
    const fs::path lin = e.Base + calcrun::SuffissoCalcolo;
    const fs::path copia = e.Base + ".copia";
    fs::copy_file(lin, copia, fs::copy_options::overwrite_existing);
    std::ifstream in(lin, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const struct {
        const char* nome;
        std::string contenuto; // empty: the file is removed
    } casi[] = {{"mancante", ""}, {"troncato", b.substr(0, b.size() / 2)}, {"estraneo", std::string(4096, 'x')}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Contesto(e);
        fs::remove(lin);
        if (!c.contenuto.empty())
            std::ofstream(lin, std::ios::binary) << c.contenuto;
        // An old, unreadable verification summary beside it.
        std::ofstream(e.Base + ".Ovrum", std::ios::binary) << std::string(3, '\0');
        const fs::path out = fs::path(e.Base).parent_path() / "r.rtf";
        TEsitoRelazione esito;
        ASSERT_NO_THROW(esito = CreaRelazioneSuFile(out));
        EXPECT_TRUE(esito.scritto);
        const std::string elenco = DescriviParagrafiSaltati(esito.saltati);
        EXPECT_NE(elenco.find("Archivio.calcolazione"), std::string::npos) << elenco;
        EXPECT_NE(elenco.find("Archivio.Ovrum"), std::string::npos) << elenco;
        EXPECT_FALSE(DatiCalcoloRel);
        // The tables that do not need the file are still written.
        EXPECT_NE(TestoDocumentoRtf(out).find("Torsioni Accidentali"), std::string::npos);
        fs::remove(e.Base + ".Ovrum");
    }
    fs::rename(copia, lin);
    ASSERT_TRUE(corlin::FileCalcoloValido(lin));
}

// Accidental eccentricities, 5 % of the plan (2 bays of 5.00 m by 2 of
// 4.50 m), and the equivalent static forces of the example recomputed from
// the storey weights, heights and the design spectrum.
TEST_F(Calcolo, EccentricitaEForzeStaticheAMano)
{
    auto& e = Telai();
    ASSERT_TRUE(e.Riuscito);
    Contesto(e);
    // The equivalent static branch of the same calculation (the storey
    // forces are prepared for every seismic model).
    AnalisiStaticaNelContesto();
    const fs::path out = fs::path(e.Base).parent_path() / "statica.rtf";
    const auto esito = CreaRelazioneSuFile(out);
    ASSERT_TRUE(esito.scritto);
    const auto righe = RigheTabelle(out);
    for (int i = 1; i <= 3; ++i) {
        const auto* r = RigaDopo(righe, "Torsioni Accidentali", std::to_string(i));
        ASSERT_TRUE(r);
        EXPECT_EQ((*r)[1], "50.0");
        EXPECT_EQ((*r)[2], "45.0");
    }
    const auto& s = *SefInputRel;
    const auto& sp = s.SpettroDM;
    const double g = 981.0;
    const double T1 = s.T1X;
    // NTC 2018 §3.2.3.5: design spectrum ordinate of the horizontal action.
    const double eta = 1.0 / sp.q;
    double Sd;
    if (T1 < sp.Tb)
        Sd = sp.ag * sp.S * (T1 / sp.Tb / (eta * sp.F0) + (1 - T1 / sp.Tb)) * eta * sp.F0;
    else if (T1 < sp.Tc)
        Sd = sp.ag * sp.S * eta * sp.F0;
    else if (T1 < sp.Td)
        Sd = sp.ag * sp.S * eta * sp.F0 * sp.Tc / T1;
    else
        Sd = sp.ag * sp.S * eta * sp.F0 * sp.Tc * sp.Td / (T1 * T1);
    Sd *= g; // ag in g
    const double lambda = (3 >= 3 && T1 <= 2 * sp.Tc) ? 0.85 : 1.0;
    const double z[4] = {0, 320, 640, 960};
    double W = 0, Wz = 0;
    for (int i = 1; i <= 3; ++i) {
        W += s.PesoW[static_cast<std::size_t>(i)];
        Wz += s.PesoW[static_cast<std::size_t>(i)] * z[i];
    }
    const double Fh = Sd * W * lambda / g;
    double somma = 0;
    for (int i = 1; i <= 3; ++i) {
        const double Fi = Fh * z[i] * s.PesoW[static_cast<std::size_t>(i)] / Wz;
        somma += Fi;
        const auto* r = RigaDopo(righe, "Fhy [daN]", std::to_string(i));
        ASSERT_TRUE(r) << i;
        EXPECT_NEAR(Numero((*r)[1]), Fi, 0.01 * Fi) << "storey " << i;
    }
    const auto* tot = RigaDopo(righe, "Fhy [daN]", "Fh Totali");
    ASSERT_TRUE(tot);
    EXPECT_NEAR(Numero((*tot)[1]), somma, 0.01 * somma);
    EXPECT_NEAR(somma, Fh, 1e-6 * Fh);
}

// Under the Eurocodes the equivalent static branch also gives the period's
// two fixed tables: the horizontal spectrum's parameters per ground class
// and the C1 coefficient of T1 = C1 H^(3/4) per kind of structure, each a
// table of its own with its header rows.
TEST_F(Calcolo, StaticaEquivalenteTabelleDelPeriodoEurocodici)
{
    auto& e = Telai();
    ASSERT_TRUE(e.Riuscito);
    const auto prima = e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    e.Modello.ModificaDatiGenerali(
        [](nubrel::TStrutturaDatiGenerali& d) { d.Codici.Normativa = vantor::TNormativa::Eurocodici; });
    Contesto(e);
    AnalisiStaticaNelContesto();
    const fs::path out = fs::path(e.Base).parent_path() / "statica_ec.rtf";
    const auto esito = CreaRelazioneSuFile(out);
    e.Modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Codici.Normativa = prima; });
    ASSERT_TRUE(esito.scritto);
    const auto righe = RigheTabelle(out);
    const std::vector<std::vector<std::string>> spettro = {{"A", "1.00", "0.15", "0.40", "2.00"},
                                                           {"B, C, E", "1.25", "0.15", "0.50", "2.00"},
                                                           {"D", "1.35", "0.20", "0.80", "2.00"}};
    for (const auto& atteso : spettro) {
        const auto* r = RigaDopo(righe, "SPETTRO ORIZZONTALE", atteso[0]);
        ASSERT_TRUE(r) << atteso[0];
        EXPECT_EQ(*r, atteso);
    }
    const std::vector<std::vector<std::string>> c1 = {
        {"Telaio in acciaio", "0.085"}, {"Telaio in c.a.", "0.075"}, {"Altro tipo", "0.050"}};
    for (const auto& atteso : c1) {
        const auto* r = RigaDopo(righe, "Tipo Struttura", atteso[0]);
        ASSERT_TRUE(r) << atteso[0];
        EXPECT_EQ(*r, atteso);
    }
    EXPECT_TRUE(RigaDopo(righe, "Fhy [daN]", "Fh Totali"));
}

// The modal calculation of the example: periods and participating masses
// as the solver gives them, the totals their sums, the SLV and SLD blocks.
TEST_F(Calcolo, TabellaModiVibrare)
{
    auto& e = Telai();
    ASSERT_TRUE(e.Riuscito);
    Contesto(e);
    const fs::path out = fs::path(e.Base).parent_path() / "modi.rtf";
    ASSERT_TRUE(CreaRelazioneSuFile(out).scritto);
    const vantor::RtfLetto letto = LeggiFileRtf(out);
    const auto righe = RigheTabelle(letto);
    const auto modi = e.Calcolo.GetDatiModi(0);
    const int n = static_cast<int>(modi.Modi.size()) - 1;
    ASSERT_GT(n, 0);
    double sx = 0;
    for (int i = 1; i <= n; ++i) {
        const auto* r = RigaDopo(righe, "Direzione X", std::to_string(i));
        ASSERT_TRUE(r) << i;
        ASSERT_EQ(r->size(), 7u);
        const auto& mo = modi.Modi[static_cast<std::size_t>(i)];
        EXPECT_NEAR(std::stod((*r)[1]), mo.Frequenza, 1e-3);
        EXPECT_NEAR(std::stod((*r)[2]), 1.0 / mo.Frequenza, 1e-3);
        EXPECT_NEAR(std::stod((*r)[3]), mo.MassaPerc[0], 0.05);
        EXPECT_NEAR(std::stod((*r)[6]), mo.MassaPerc[1], 0.05);
        sx += mo.MassaPerc[0];
    }
    // The totals row after the modes.
    const auto* r = RigaDopo(righe, "Direzione X", "", 0);
    ASSERT_TRUE(r);
    // Joined cells: empty, "Totale Λx", its sum, "Totale Λy", its sum.
    ASSERT_EQ(r->size(), 5u);
    EXPECT_NEAR(std::stod((*r)[2]), sx, 0.05);
    EXPECT_GE(sx, 85.0);
    const std::string t = TestoBlocchiRtf(letto);
    EXPECT_NE(t.find("SLV-SLC"), std::string::npos);
    EXPECT_NE(t.find("SLD-SLO"), std::string::npos);
    EXPECT_NE(t.find("Rig X [KN/cm]"), std::string::npos);
}

// The raft of the walls example on soil: the printed peak pressure of the
// quasi-permanent combinations is the solver's pressure combined by hand
// over the governing combination, and the pressures under the raft carry
// the vertical load.
TEST_F(Calcolo, TensioniTerrenoPlateaControSolutore)
{
    auto& e = Pareti();
    ASSERT_TRUE(e.Riuscito);
    // The soil pressures come with the results of the checks.
    e.Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Stati.StatoVerifiche = 2; });
    Contesto(e);
    ASSERT_NE(NodiAlberoParagrafi[103], 0) << "paragraph 103 offered";
    const fs::path out = fs::path(e.Base).parent_path() / "tensioni.rtf";
    const auto esito = CreaRelazioneSuFile(out);
    ASSERT_TRUE(esito.scritto) << DescriviParagrafiSaltati(esito.saltati);
    ASSERT_FALSE(TensTerPiastreA1.empty());
    const vantor::RtfLetto letto = LeggiFileRtf(out);
    const auto righe = RigheTabelle(letto);
    const auto& sef = *e.Calcolo.GetPSefInput();
    const auto& d = e.Modello.DatiGenModello;
    const auto azioni = d.GetAzioniValide();
    double R = 0;
    for (const auto& el : TensTerPiastreA1) {
        const int p = el.Indice;
        const auto& b = el.Blocchi[4];
        ASSERT_GT(b.Comb, 0);
        // The governing quasi-permanent combination, condition by condition.
        std::vector<std::vector<corlin::TVetTensioniTerreno>> perCond;
        double picco = -1e300;
        std::vector<std::vector<double>> somma;
        for (int r = 1; r <= static_cast<int>(azioni.size()); ++r) {
            const float c = d.GetValCombinazione(4, 4, 0, b.Comb, r);
            if (c == 0)
                continue;
            const auto t = corlin::CalcoloTensioniTerrenoPiastra(e.Calcolo, p, r, 4);
            somma.resize(t.size());
            for (std::size_t k = 1; k < t.size(); ++k) {
                somma[k].resize(t[k].size(), 0.0);
                for (std::size_t j = 0; j < t[k].size(); ++j)
                    somma[k][j] += c * t[k][j].Pressione;
            }
        }
        for (const auto& s : somma)
            for (double x : s)
                picco = std::max(picco, x);
        EXPECT_NEAR(b.Valori[0], picco, 1e-9 * std::max(1.0, std::fabs(picco)));
        // The printed cell of this plate, quasi-permanent column (the last).
        const std::string num = std::to_string(sef.Piastre[static_cast<std::size_t>(p)].NumeroGlobale);
        const auto inizio = std::find_if(righe.begin(), righe.end(), [](const std::vector<std::string>& r) {
            return !r.empty() && r[0] == "Tensioni Terreno";
        });
        ASSERT_NE(inizio, righe.end());
        const std::vector<std::vector<std::string>> tabella(inizio, righe.end());
        const auto* riga = RigaDopo(tabella, "Piastra", num);
        ASSERT_TRUE(riga);
        const std::string cella = riga->back();
        EXPECT_NEAR(Numero(cella), picco, 0.005) << cella; // "%f": two decimals
        EXPECT_NE(cella.find("(" + std::to_string(b.Comb) + ")"), std::string::npos) << cella;

        // Resultant of the permanent condition under the raft: pressure
        // times area over the elements (bilinear pressure: the mean of the
        // four vertices times the area is exact for a rectangle).
        for (int cond : {1, 2})
        for (const auto& t = corlin::CalcoloTensioniTerrenoPiastra(e.Calcolo, p, cond, 4); [[maybe_unused]] const auto& x : {0})
        for (std::size_t k = 1; k < t.size(); ++k) {
            if (t[k].size() < 3)
                continue;
            // The element's plan area (any quadrilateral or triangle).
            double A = 0;
            for (std::size_t i = 0; i < t[k].size(); ++i) {
                const auto& a = t[k][i].Punto;
                const auto& bb = t[k][(i + 1) % t[k].size()].Punto;
                A += a.X * bb.Y - bb.X * a.Y;
            }
            A = std::fabs(A) / 2;
            double media = 0;
            for (const auto& q : t[k])
                media += q.Pressione;
            R += A * media / static_cast<double>(t[k].size());
        }
    }
    // The vertical load of the permanent conditions (the building rests on
    // the raft alone: no support takes any of it).
    const double carico = -(CaricoVerticale(sef, 1) + CaricoVerticale(sef, 2));
    ASSERT_GT(carico, 0);
    // The solver lumps the soil stiffness at the nodes while the resultant
    // here integrates the pressures bilinearly over each element: the two
    // agree to the mesh's discretisation (0.01 % on this raft).
    EXPECT_NEAR(R, carico, 0.01 * carico);
    const std::string testo = TestoBlocchiRtf(letto);
    EXPECT_NE(testo.find("Tensioni sul Terreno"), std::string::npos);
    EXPECT_NE(testo.find("* valore massimo."), std::string::npos);
}

// An assessed building (the walls example on its raft, marked for a
// vulnerability assessment): the soil pressures of paragraph 103 are
// listed combination by combination. Each plate's printed pressure of
// every ultimate seismic combination is the solver's pressure combined by
// the test itself, condition by condition with the model's coefficients
// (the seismic terms with the sign that presses the soil more), at the
// element vertex that gives the most; the overall largest carries " *".
TEST_F(Calcolo, TensioniTerrenoPerCombinazioneDellaValutazione)
{
    auto& e = Pareti();
    ASSERT_TRUE(e.Riuscito);
    const auto tipoPrima = e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento;
    e.Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Stati.StatoVerifiche = 2;
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    struct Ripristino {
        esempio_test::TEsempioCalcolato& e;
        nubrel::TTipoCalcoloIndicatore t;
        ~Ripristino()
        {
            e.Modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = t; });
        }
    } ripristino{e, tipoPrima};
    Contesto(e);
    for (const auto& v : AlberoParagrafi.Voci())
        AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    ASSERT_NE(NodiAlberoParagrafi[103], 0);
    AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[103], true);
    const fs::path out = fs::path(e.Base).parent_path() / "tensioni_valutazione.rtf";
    const auto esito = CreaRelazioneSuFile(out);
    ASSERT_TRUE(esito.scritto) << DescriviParagrafiSaltati(esito.saltati);
    ASSERT_FALSE(ListaTensioniTerrenoPiastre.empty());
    const auto& sef = *e.Calcolo.GetPSefInput();
    const auto& d = e.Modello.DatiGenModello;
    const auto azioni = d.GetAzioniValide();
    const auto righe = RigheTabelle(out);
    const auto inizio = std::find_if(righe.begin(), righe.end(), [](const std::vector<std::string>& r) {
        return !r.empty() && r[0] == "Tensioni Terreno Piastre";
    });
    ASSERT_NE(inizio, righe.end());
    ASSERT_NE(inizio + 1, righe.end());
    EXPECT_EQ(*(inizio + 1), (std::vector<std::string>{"Piastra", "Imp.", "Fili", "Comb.", "σt [daN/cm²]"}));
    // The plates' rows: the plate's cells on its first row only.
    struct TRiga {
        std::string piastra;
        int comb = 0;
        std::string valore;
    };
    std::vector<TRiga> stampate;
    std::string corrente;
    for (auto r = inizio + 2; r != righe.end() && r->size() == 5 && (*r)[3].rfind("COMB ", 0) == 0; ++r) {
        if (!(*r)[0].empty())
            corrente = (*r)[0];
        stampate.push_back({corrente, std::stoi((*r)[3].substr(5)), (*r)[4]});
    }
    std::size_t attese = 0;
    double massimo = 0, stampatoMassimo = -1;
    int marcati = 0;
    for (const auto& el : ListaTensioniTerrenoPiastre) {
        const int p = el.Indice;
        const std::string num = std::to_string(sef.Piastre[static_cast<std::size_t>(p)].NumeroGlobale);
        const int nc = static_cast<int>(el.Combinazioni[0].size());
        ASSERT_GT(nc, 0);
        attese += static_cast<std::size_t>(nc);
        // Condition by condition once, then each combination by hand.
        std::vector<std::vector<corlin::TVetTensioniTerreno>> perCond(azioni.size() + 1);
        for (int r = 1; r <= static_cast<int>(azioni.size()); ++r)
            perCond[static_cast<std::size_t>(r)] = corlin::CalcoloTensioniTerrenoPiastra(e.Calcolo, p, r, 0);
        for (int j = 1; j <= nc; ++j) {
            double picco = -1e300;
            const auto& forma = perCond[1];
            for (std::size_t k = 1; k < forma.size(); ++k)
                for (std::size_t v = 0; v < forma[k].size(); ++v) {
                    double fisso = 0, sisma = 0;
                    for (int r = 1; r <= static_cast<int>(azioni.size()); ++r) {
                        const float c = d.GetValCombinazione(0, 4, 0, j, r);
                        if (c == 0)
                            continue;
                        const double x = c * perCond[static_cast<std::size_t>(r)][k][v].Pressione;
                        const uint8_t tipo = sef.Azioni[static_cast<std::size_t>(r)].Tipo;
                        (tipo >= 4 && tipo <= 8 ? sisma : fisso) += tipo >= 4 && tipo <= 8 ? std::fabs(x) : x;
                    }
                    picco = std::max(picco, fisso + sisma);
                }
            massimo = std::max(massimo, picco);
            const auto riga = std::find_if(stampate.begin(), stampate.end(),
                                           [&](const TRiga& r) { return r.piastra == num && r.comb == j; });
            ASSERT_NE(riga, stampate.end()) << "piastra " << num << " COMB " << j;
            EXPECT_NEAR(std::stod(riga->valore), picco, 0.5e-5 + 1e-9 * std::fabs(picco)) << riga->valore;
            if (riga->valore.find(" *") != std::string::npos) {
                ++marcati;
                stampatoMassimo = std::stod(riga->valore);
            }
        }
    }
    EXPECT_EQ(stampate.size(), attese);
    EXPECT_GE(marcati, 1);
    EXPECT_NEAR(stampatoMassimo, massimo, 1e-4);
    const std::string testo = TestoDocumentoRtf(out);
    EXPECT_NE(testo.find("Tensioni sul Terreno"), std::string::npos);
    EXPECT_NE(testo.find("* valore massimo."), std::string::npos);
}

// A foundation beam 600 cm long on six 100 cm spans (web 40, footing
// 100 x 30 cm) on 2 daN/cm³ soil, 20 000 daN at its middle node.
void TraveSuSuolo(nubrel::TInputMovra& m)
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
    for (int i = 0; i < 7; ++i)
        m.AggiungiFiloFisso(100.0f * static_cast<float>(i), 0);
    for (int i = 1; i < 7; ++i)
        m.InserisciTrave(i, i + 1, 0, tf);
    for (int f = 1; f <= 7; ++f)
        m.GestioneNodi.setVincoliEsterni(0, f, 1 | 2 | 8 | 32);
    m.GestioneNodi.setCarichi(0, 4, 1, 0, 0, -20000);
}

// The members on soil of an assessed building, combination by combination:
// each member's rows at its first, middle and last station (X 0, 50, 100
// of its 100 cm, eight segments), the pressure the test combines itself
// from the solver's pressures of each condition with the model's
// coefficients of the ultimate combinations; the overall largest marked.
// The foundation report lists only the rows of each member's largest
// pressure, unmarked.
TEST_F(Calcolo, TensioniTerrenoAstePerCombinazioneDellaValutazione)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "report_tensioni_aste_valutazione", TraveSuSuolo);
    ASSERT_TRUE(e.Riuscito);
    e.Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Stati.StatoVerifiche = 2;
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    const auto& d = e.Modello.DatiGenModello;
    const auto azioni = d.GetAzioniValide();
    for (int paragrafo : {103, 1998}) {
        SCOPED_TRACE(paragrafo);
        Contesto(e);
        for (const auto& v : AlberoParagrafi.Voci())
            AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
        ASSERT_NE(NodiAlberoParagrafi[static_cast<std::size_t>(paragrafo)], 0);
        AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[static_cast<std::size_t>(paragrafo)], true);
        const fs::path out = fs::path(e.Base).parent_path() / ("tensioni_aste_" + std::to_string(paragrafo) + ".rtf");
        const auto esito = CreaRelazioneSuFile(out);
        ASSERT_TRUE(esito.scritto) << DescriviParagrafiSaltati(esito.saltati);
        ASSERT_EQ(ListaTensioniTerrenoAste.size(), 6u);
        EXPECT_TRUE(ListaTensioniTerrenoPiastre.empty());
        const auto righe = RigheTabelle(out);
        const auto inizio = std::find_if(righe.begin(), righe.end(), [](const std::vector<std::string>& r) {
            return !r.empty() && r[0] == "Tensioni Terreno Aste";
        });
        ASSERT_NE(inizio, righe.end());
        EXPECT_EQ(*(inizio + 1), (std::vector<std::string>{"Asta", "Imp.", "Fili", "Comb", "X [cm]", "σt [daN/cm²]"}));
        struct TRiga {
            int asta = 0, comb = 0;
            std::string fili, x, valore;
        };
        std::vector<TRiga> stampate;
        TRiga corrente;
        for (auto r = inizio + 2; r != righe.end() && r->size() == 6 && !(*r)[4].empty(); ++r) {
            if (!(*r)[0].empty())
                corrente.asta = std::stoi((*r)[0]);
            if (!(*r)[3].empty()) {
                corrente.comb = std::stoi((*r)[3].substr(5));
                corrente.fili = (*r)[2];
            }
            corrente.x = (*r)[4];
            corrente.valore = (*r)[5];
            stampate.push_back(corrente);
        }
        const bool massimi = paragrafo == 1998;
        double massimo = 0;
        std::size_t attese = 0;
        int marcati = 0;
        for (const auto& el : ListaTensioniTerrenoAste) {
            const int a = el.Indice;
            ASSERT_EQ(el.NumStazioni, 9);
            const int nc = static_cast<int>(el.Combinazioni[0].size());
            ASSERT_GT(nc, 0);
            std::vector<corlin::TVetTensioniTerreno> perCond(azioni.size() + 1);
            for (int r = 1; r <= static_cast<int>(azioni.size()); ++r)
                perCond[static_cast<std::size_t>(r)] = corlin::CalcoloTensioniTerrenoAsta(e.Calcolo, a, r, 0);
            std::vector<std::array<double, 3>> mano;
            double g = 0;
            for (int j = 1; j <= nc; ++j) {
                std::array<double, 3> v{};
                for (int q = 0; q < 3; ++q)
                    for (int r = 1; r <= static_cast<int>(azioni.size()); ++r)
                        v[static_cast<std::size_t>(q)] += d.GetValCombinazione(0, 4, 0, j, r) *
                                                          perCond[static_cast<std::size_t>(r)][static_cast<std::size_t>(4 * q)].Pressione;
                mano.push_back(v);
                for (double x : v)
                    g = std::max(g, x);
            }
            massimo = std::max(massimo, g);
            for (int j = 1; j <= nc; ++j)
                for (int q = 0; q < 3; ++q) {
                    const double x = mano[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(q)];
                    const std::string X = q == 0 ? "0.00" : q == 1 ? "50.00" : "100.00";
                    const auto riga = std::find_if(stampate.begin(), stampate.end(), [&](const TRiga& r) {
                        return r.asta == a && r.comb == j && r.x == X;
                    });
                    // The listing of the largest: only its rows (equal to
                    // the printed digits), every other row left out.
                    if (massimi && std::fabs(x - g) > 1e-9 * std::max(1.0, g)) {
                        EXPECT_EQ(riga, stampate.end()) << a << " COMB " << j << " " << X;
                        continue;
                    }
                    ++attese;
                    ASSERT_NE(riga, stampate.end()) << a << " COMB " << j << " " << X;
                    EXPECT_NEAR(std::stod(riga->valore), x, 0.5e-5 + 1e-9 * std::fabs(x)) << riga->valore;
                    if (riga->valore.find(" *") != std::string::npos)
                        ++marcati;
                }
        }
        EXPECT_EQ(stampate.size(), attese);
        EXPECT_GT(massimo, 0);
        EXPECT_EQ(marcati > 0, !massimi);
        for (const auto& r : stampate)
            EXPECT_EQ(r.fili, std::to_string(r.asta) + "-" + std::to_string(r.asta + 1));
        // Equilibrium, from the printed figures alone: under each
        // combination the pressures over the 100 cm footing carry the whole
        // vertical reaction, 1.3 (P + W) = 35750 daN by hand
        // (riferimenti/tensioni_aste_equilibrio.py); Simpson's rule on each
        // member's three stations.
        if (!massimi) {
            std::map<int, double> risultante;
            std::map<std::pair<int, int>, std::array<double, 3>> stazioni;
            for (const auto& r : stampate)
                stazioni[{r.comb, r.asta}][r.x == "0.00" ? 0 : r.x == "50.00" ? 1 : 2] = std::stod(r.valore);
            for (const auto& [chiave, f] : stazioni)
                risultante[chiave.first] += 50.0 / 3.0 * (f[0] + 4 * f[1] + f[2]) * 100.0;
            ASSERT_FALSE(risultante.empty());
            for (const auto& [j, R] : risultante)
                EXPECT_NEAR(R, 35750.0, 0.002 * 35750.0) << "COMB " << j;
        }
    }
}

// The same assessed beam, its printed pressures against the beam on
// Winkler soil worked by hand (riferimenti/tensioni_trave_winkler.py): the
// point load's settlement curve of a free beam that bends and deforms in
// shear, as the members of the calculation do, at the stations 0, 50, ...,
// 300 cm (symmetric about the load), and the self weight's uniform
// 0.125 daN/cm², each times the combination's factor of the condition that
// carries it (self weight in the permanent one, the load in the user
// action). A pressure read as a rigid footing's would be 35750/60000 =
// 0.596 everywhere under the 1.3 combination; the hand curve runs from
// 0.533 at the ends to 0.641 under the load (a beam without shear
// deformation: 0.535 and 0.637, outside the tolerance).
TEST_F(Calcolo, TensioniTerrenoDellaValutazioneAManoLungoLaTrave)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "report_tensioni_trave_winkler", TraveSuSuolo);
    ASSERT_TRUE(e.Riuscito);
    e.Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Stati.StatoVerifiche = 2;
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    const auto& d = e.Modello.DatiGenModello;
    const int utente = static_cast<int>(d.GetAzioniValide().size());
    Contesto(e);
    for (const auto& v : AlberoParagrafi.Voci())
        AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[103], true);
    const fs::path out = fs::path(e.Base).parent_path() / "tensioni_trave_winkler.rtf";
    const auto esito = CreaRelazioneSuFile(out);
    ASSERT_TRUE(esito.scritto) << DescriviParagrafiSaltati(esito.saltati);
    const auto righe = RigheTabelle(out);
    auto r = std::find_if(righe.begin(), righe.end(), [](const std::vector<std::string>& x) {
        return !x.empty() && x[0] == "Tensioni Terreno Aste";
    });
    ASSERT_NE(r, righe.end());
    // Settlement curve of the point load, per unit factor, at 0..300 cm.
    const double curva[7] = {0.28496, 0.30239, 0.31979, 0.33647, 0.35125, 0.36243, 0.36777};
    const double peso = 0.125;
    int asta = 0, comb = 0, controllate = 0;
    std::set<int> combinazioni;
    for (r += 2; r != righe.end() && r->size() == 6 && !(*r)[4].empty(); ++r) {
        if (!(*r)[0].empty())
            asta = std::stoi((*r)[0]);
        if (!(*r)[3].empty())
            comb = std::stoi((*r)[3].substr(5));
        const double x = 100.0 * (asta - 1) + std::stod((*r)[4]);
        const double xs = std::min(x, 600.0 - x);
        const int k = static_cast<int>(std::lround(xs / 50.0));
        ASSERT_NEAR(xs, 50.0 * k, 1e-9) << x;
        const double atteso = d.GetValCombinazione(0, 4, 0, comb, utente) * curva[k] +
                              d.GetValCombinazione(0, 4, 0, comb, 1) * peso;
        EXPECT_NEAR(std::stod((*r)[5]), atteso, 0.001 * atteso) << "asta " << asta << " COMB " << comb << " x " << x;
        combinazioni.insert(comb);
        ++controllate;
    }
    // Six members, three stations each, every combination of the set.
    EXPECT_EQ(controllate, 18 * static_cast<int>(combinazioni.size()));
    EXPECT_FALSE(combinazioni.empty());
    // The 1.3 combination is there, and under the load it reads the hand
    // 1.3 (0.36777 + 0.125) = 0.640603 daN/cm².
    bool ultima = false;
    for (int j : combinazioni)
        ultima = ultima || (std::fabs(d.GetValCombinazione(0, 4, 0, j, utente) - 1.3) < 1e-6 &&
                            std::fabs(d.GetValCombinazione(0, 4, 0, j, 1) - 1.3) < 1e-6);
    EXPECT_TRUE(ultima);
    EXPECT_NEAR(1.3 * (curva[6] + peso), 0.640603, 5e-6);
}

// Soil paragraphs not ticked (those of the results and the foundation
// structures of the foundation report): the matrices are emptied and
// nothing is read.
TEST_F(Calcolo, TensioniNonRichiesteMatriciVuote)
{
    auto& e = Pareti();
    ASSERT_TRUE(e.Riuscito);
    Contesto(e);
    ApriCalcoliRelazione();
    TensTerAsteA1.push_back({});
    for (int id : {103, 1018, 2014, 1998})
        if (NodiAlberoParagrafi[static_cast<std::size_t>(id)] != 0)
            AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[static_cast<std::size_t>(id)], false);
    int chiamate = 0;
    CalcolaTensioniTerreno([&](const std::string&, int) { ++chiamate; });
    EXPECT_EQ(chiamate, 0);
    EXPECT_TRUE(TensTerAsteA1.empty());
    EXPECT_TRUE(TensTerPiastreA1.empty());
}

} // namespace
