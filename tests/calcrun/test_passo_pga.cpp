// The checks of a step of the linear seismic assessment: which checks run
// on the first and on later steps, under which switches and design codes,
// which slots of the state array a failed kind marks, the re-check switch,
// the summary; then the existing building assessed step by step with the
// program's own checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/results/URiepilogoVerifiche.h"
#include "calcrun/pga/UPassoPGA.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "checks/global/UStatistichePGA.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor2/Consolidamento.h"
#include "report/results/URelazione_Calcolo.h"

using namespace calcrun;
using checks::TTipoFaseVerifica;
namespace fs = std::filesystem;

namespace {

// What the step asked of the checks, in order.
struct TChiamata {
    std::string Cosa;       // "genera", "azzera", "spostamenti", "fase", "riepilogo"
    int StatoLimite = -1;
    TTipoFaseVerifica Fase = TTipoFaseVerifica::FaseVerCampateElev;
    double L1 = 0, L2 = 0;
};

// Stand-in checks: they record the calls and fail what they are told to.
struct TVerificheFinte {
    std::vector<TChiamata> Chiamate;
    // Failures by limit state: kinds that fail (at every phase call of the
    // limit state's first phase) and drift failures by drift state.
    std::map<int, std::vector<int>> FallisceTipi;
    std::set<int> FallisconoSpostamenti;
    checkdata::TApplicabilitaLineare Applicabilita;
    std::vector<uint32_t> Gauge1, Gauge2;
    std::vector<TRigaLogPGA> Log{{"Passo 2/15", false, 0}};

    TContestoPassoPGA Contesto(vantor::TNormativa norma = vantor::TNormativa::DM2018, int tipo = 1)
    {
        TContestoPassoPGA c;
        c.Normativa = norma;
        c.TipoValutazione = tipo;
        c.Preferenze.VerificaSLCPGA = c.Preferenze.VerificaSLOPGA = c.Preferenze.VerificaSLDResPGA = 1;
        c.Preferenze.EspulsioneTamponamentiPGA = 1;
        c.Preferenze.RiverificaStatiLimite = 0;
        auto& s = c.Servizi;
        s.GeneraElementi = [this] { Chiamate.push_back({"genera"}); };
        s.CreaFileSpostamentiAzzerato = [this] { Chiamate.push_back({"azzera"}); };
        s.VerificaSpostamenti = [this](int sl, double l, TEsclusiRotazioneSLD&) {
            Chiamate.push_back({"spostamenti", sl, {}, l, 0});
            return FallisconoSpostamenti.count(sl) ? 3 : 0;
        };
        s.VerificaFase = [this](uint8_t sl, TTipoFaseVerifica fase, const TMoltiplicatoriPGA& l, bool, bool,
                                TFallimentiPGA& f) {
            Chiamate.push_back({"fase", sl, fase, l.SLU_SLC, l.SLD_SLO});
            if (fase == TTipoFaseVerifica::FaseVerCampateElev || fase == TTipoFaseVerifica::FaseTamponamenti)
                if (auto it = FallisceTipi.find(sl); it != FallisceTipi.end())
                    for (int k : it->second)
                        f.Aggiungi(k);
        };
        s.Riepilogo = [this] { Chiamate.push_back({"riepilogo"}); };
        s.ApplicabilitaLineare = [this] { return Applicabilita; };
        c.Vista.Log = &Log;
        c.Vista.ColoreGauge1 = [this](uint32_t x) { Gauge1.push_back(x); };
        c.Vista.ColoreGauge2 = [this](uint32_t x) { Gauge2.push_back(x); };
        return c;
    }
    std::vector<TTipoFaseVerifica> Fasi(int sl) const
    {
        std::vector<TTipoFaseVerifica> r;
        for (const auto& c : Chiamate)
            if (c.Cosa == "fase" && c.StatoLimite == sl)
                r.push_back(c.Fase);
        return r;
    }
    int Conta(const std::string& cosa) const
    {
        int n = 0;
        for (const auto& c : Chiamate)
            n += c.Cosa == cosa;
        return n;
    }
};

using Fase = TTipoFaseVerifica;
const std::vector<Fase> SetteFasi = {Fase::FaseVerCampateElev, Fase::FaseVerColonne, Fase::FaseVerCampateFond,
                                  Fase::FaseVerNodiStru,    Fase::FaseVerPareti,  Fase::FaseVerPlatee,
                                  Fase::FaseVerPlinti};

corlin::TPGA_Stato StatoIniziale()
{
    corlin::TPGA_Stato s{};
    for (int k = 0; k < 5; ++k)
        s[static_cast<std::size_t>(k)] = 1;
    return s;
}

} // namespace

TEST(PassoPGA, PrimoPassoSoloGenerazioneSolaiSLVETamponamenti)
{
    TVerificheFinte v;
    auto c = v.Contesto(vantor::TNormativa::DM2018, 3);
    corlin::TPGA_Stato s{};
    ASSERT_TRUE(EseguiPassoPGA(c, true, false, 0.1, 0.2, 0.3, 0.4, 0.5, s));
    // Generation, the drift file anew (kind 3), floors, the seven SLV
    // phases with the identification, the infills; nothing else.
    ASSERT_GE(v.Chiamate.size(), 3u);
    EXPECT_EQ(v.Chiamate[0].Cosa, "genera");
    EXPECT_EQ(v.Chiamate[1].Cosa, "azzera");
    EXPECT_EQ(v.Chiamate[2].Fase, Fase::FaseVerSolai);
    std::vector<Fase> attese = {Fase::FaseVerSolai};
    attese.insert(attese.end(), SetteFasi.begin(), SetteFasi.end());
    attese.push_back(Fase::FaseIdentificaElementiPGA);
    attese.push_back(Fase::FaseTamponamenti);
    EXPECT_EQ(v.Fasi(StatoLimitePGA_SLV), attese);
    EXPECT_TRUE(v.Fasi(StatoLimitePGA_SLC).empty());
    EXPECT_TRUE(v.Fasi(StatoLimitePGA_SLD).empty());
    EXPECT_EQ(v.Conta("spostamenti"), 0);
    EXPECT_EQ(v.Conta("riepilogo"), 0);
    for (const auto& k : v.Chiamate)
        if (k.Cosa == "fase") {
            EXPECT_DOUBLE_EQ(k.L1, 0.1);
            EXPECT_DOUBLE_EQ(k.L2, 0.2);
        }
    EXPECT_EQ(s[0], 1);
    EXPECT_EQ(s[4], 1);
    EXPECT_EQ(v.Gauge1, std::vector<uint32_t>{ColorePGA_Celeste});
    EXPECT_EQ(v.Gauge2, std::vector<uint32_t>{ColorePGA_Lime});
    // The log's last line is given back.
    ASSERT_EQ(v.Log.size(), 1u);
    EXPECT_EQ(v.Log.back().Testo, "Passo 2/15");
}

// The chord rotation of the ductile members runs after a limit state's
// phases (after the sorting on the first step), under the limit state's
// multipliers, and its failures mark the deformation-capacity slot of the
// limit state: 9 at SLV, 15 at SLC, 9 at SLD.
TEST(PassoPGA, CapacitaDeformativaDopoLeFasiESuaCasella)
{
    TVerificheFinte v;
    auto c = v.Contesto();
    std::map<int, int> fallisce; // limit state -> failures of kind 2
    fallisce[StatoLimitePGA_SLC] = 1;
    c.Servizi.VerificaDeformazione = [&](uint8_t sl, const TMoltiplicatoriPGA& l, TFallimentiPGA& f) {
        v.Chiamate.push_back({"deformazione", sl, Fase::FaseVerCampateElev, l.SLU_SLC, l.SLD_SLO});
        for (int k = 0; k < fallisce[sl]; ++k)
            f.Aggiungi(2);
    };
    corlin::TPGA_Stato s{};
    ASSERT_TRUE(EseguiPassoPGA(c, true, false, 0.1, 0.2, 0.3, 0.4, 0.5, s));
    // First step: after the identification, before the infills.
    std::vector<std::string> ordine;
    for (const auto& k : v.Chiamate)
        if (k.Cosa == "deformazione" || (k.Cosa == "fase" && (k.Fase == Fase::FaseIdentificaElementiPGA ||
                                                              k.Fase == Fase::FaseTamponamenti)))
            ordine.push_back(k.Cosa == "deformazione" ? "deformazione" : k.Fase == Fase::FaseTamponamenti ? "tamp" : "id");
    EXPECT_EQ(ordine, (std::vector<std::string>{"id", "deformazione", "tamp"}));
    EXPECT_EQ(s[9], 0);
    v.Chiamate.clear();
    ASSERT_TRUE(EseguiPassoPGA(c, false, false, 0.1, 0.2, 0.3, 0.4, 0.5, s));
    std::map<int, std::pair<double, double>> molt;
    for (const auto& k : v.Chiamate)
        if (k.Cosa == "deformazione")
            molt[k.StatoLimite] = {k.L1, k.L2};
    EXPECT_EQ(molt[StatoLimitePGA_SLV], std::make_pair(0.1, 0.2));
    EXPECT_EQ(molt[StatoLimitePGA_SLC], std::make_pair(0.3, 0.4));
    EXPECT_EQ(molt[StatoLimitePGA_SLD], std::make_pair(0.5, 0.5));
    EXPECT_EQ(s[SlotPGA_SLV], 1);
    EXPECT_EQ(s[SlotPGA_SLC], 2);
    EXPECT_EQ(s[15], 2);
    EXPECT_EQ(s[SlotPGA_SLD], 1);
}

TEST(PassoPGA, PassiSuccessiviTutteLeVerificheConIMoltiplicatori)
{
    TVerificheFinte v;
    auto c = v.Contesto();
    auto s = StatoIniziale();
    ASSERT_TRUE(EseguiPassoPGA(c, false, false, 0.1, 0.2, 0.3, 0.4, 0.5, s));
    EXPECT_EQ(v.Conta("genera"), 0);
    ASSERT_EQ(v.Conta("spostamenti"), 2);
    EXPECT_EQ(v.Chiamate[0].StatoLimite, SpostamentiPGA_SLD);
    EXPECT_DOUBLE_EQ(v.Chiamate[0].L1, 0.2);
    EXPECT_EQ(v.Chiamate[1].StatoLimite, SpostamentiPGA_SLO);
    EXPECT_DOUBLE_EQ(v.Chiamate[1].L1, 0.4);
    std::vector<Fase> slv = SetteFasi;
    slv.push_back(Fase::FaseTamponamenti);
    EXPECT_EQ(v.Fasi(StatoLimitePGA_SLV), slv);
    EXPECT_EQ(v.Fasi(StatoLimitePGA_SLC), SetteFasi);
    EXPECT_EQ(v.Fasi(StatoLimitePGA_SLD), SetteFasi);
    for (const auto& k : v.Chiamate) {
        if (k.Cosa != "fase")
            continue;
        const double a = k.StatoLimite == StatoLimitePGA_SLC ? 0.3 : k.StatoLimite == StatoLimitePGA_SLD ? 0.5 : 0.1;
        const double b = k.StatoLimite == StatoLimitePGA_SLC ? 0.4 : k.StatoLimite == StatoLimitePGA_SLD ? 0.5 : 0.2;
        EXPECT_DOUBLE_EQ(k.L1, a);
        EXPECT_DOUBLE_EQ(k.L2, b);
    }
    EXPECT_EQ(s, StatoIniziale());
    EXPECT_TRUE(v.Gauge1.empty());

    // The switches off: no SLO drift, no SLC or SLD elements, no infills.
    TVerificheFinte w;
    auto d = w.Contesto();
    d.Preferenze.VerificaSLCPGA = d.Preferenze.VerificaSLOPGA = d.Preferenze.VerificaSLDResPGA = 0;
    d.Preferenze.EspulsioneTamponamentiPGA = 0;
    EseguiPassoPGA(d, false, false, 0.1, 0.2, 0.3, 0.4, 0.5, s);
    EXPECT_EQ(w.Conta("spostamenti"), 1);
    EXPECT_EQ(w.Fasi(StatoLimitePGA_SLV), SetteFasi);
    EXPECT_TRUE(w.Fasi(StatoLimitePGA_SLC).empty());
    EXPECT_TRUE(w.Fasi(StatoLimitePGA_SLD).empty());
}

TEST(PassoPGA, NormeDiverseDaNTCSenzaTamponamentiSLCESLD)
{
    for (auto norma : {vantor::TNormativa::Eurocodici, vantor::TNormativa::Norm4, vantor::TNormativa::Norm0}) {
        TVerificheFinte v;
        auto c = v.Contesto(norma);
        corlin::TPGA_Stato s{};
        EseguiPassoPGA(c, true, false, 0.1, 0.1, 0.1, 0.1, 0.1, s);
        for (int k = 2; k <= 15; ++k)
            EseguiPassoPGA(c, false, k == 15, 0.1 * k, 0.1 * k, 0.1 * k, 0.1 * k, 0.1 * k, s);
        for (const auto& f : v.Fasi(StatoLimitePGA_SLV))
            EXPECT_NE(f, Fase::FaseTamponamenti);
        EXPECT_TRUE(v.Fasi(StatoLimitePGA_SLC).empty());
        EXPECT_TRUE(v.Fasi(StatoLimitePGA_SLD).empty());
        EXPECT_EQ(v.Conta("spostamenti"), 2 * 14); // the drifts do not depend on the code
    }
}

// A failed kind at a limit state marks the overall slot and its own.
struct TCasoSlot {
    uint8_t StatoLimite;
    int Tipo;
    int Slot, SlotGlobale;
};
class PassoPGASlot : public ::testing::TestWithParam<TCasoSlot> {};

TEST_P(PassoPGASlot, IlTipoFallitoSegnaLaSuaCasella)
{
    const TCasoSlot k = GetParam();
    EXPECT_EQ(SlotTipoFallimentoPGA(k.StatoLimite, k.Tipo), k.Slot);
    TVerificheFinte v;
    v.FallisceTipi[k.StatoLimite] = {k.Tipo};
    auto c = v.Contesto();
    auto s = StatoIniziale();
    EseguiPassoPGA(c, false, false, 0.5, 0.5, 0.5, 0.5, 0.5, s);
    corlin::TPGA_Stato atteso = StatoIniziale();
    atteso[static_cast<std::size_t>(k.Slot)] = 2;
    atteso[static_cast<std::size_t>(k.SlotGlobale)] = 2;
    // The infills of the stand-in fail with the SLV kinds too.
    EXPECT_EQ(s, atteso);
    // Red for SLV and SLC failures, not for the damage-state elements.
    EXPECT_EQ(!v.Gauge1.empty(), k.StatoLimite != StatoLimitePGA_SLD);
}

INSTANTIATE_TEST_SUITE_P(Tabella, PassoPGASlot,
                         ::testing::Values(TCasoSlot{0, 0, 7, 0}, TCasoSlot{0, 1, 5, 0}, TCasoSlot{0, 2, 9, 0},
                                           TCasoSlot{0, 3, 8, 0}, TCasoSlot{0, 4, 6, 0}, TCasoSlot{0, 5, 10, 0},
                                           TCasoSlot{8, 0, 13, 2}, TCasoSlot{8, 1, 11, 2}, TCasoSlot{8, 2, 15, 2},
                                           TCasoSlot{8, 3, 14, 2}, TCasoSlot{8, 4, 12, 2}, TCasoSlot{8, 5, 10, 2},
                                           TCasoSlot{1, 0, 18, 4}, TCasoSlot{1, 1, 17, 4}, TCasoSlot{1, 2, 9, 4},
                                           TCasoSlot{1, 3, 19, 4}, TCasoSlot{1, 4, 16, 4},
                                           TCasoSlot{1, 5, 10, 4}));

TEST(PassoPGA, FallimentiDelPrimoPassoSenzaRosso)
{
    TVerificheFinte v;
    v.FallisceTipi[StatoLimitePGA_SLV] = {1};
    auto c = v.Contesto();
    corlin::TPGA_Stato s{};
    EseguiPassoPGA(c, true, false, 0.1, 0.1, 0.1, 0.1, 0.1, s);
    EXPECT_EQ(s[0], 2);
    EXPECT_EQ(s[5], 2);
    EXPECT_EQ(v.Gauge1, std::vector<uint32_t>{ColorePGA_Celeste});
}

TEST(PassoPGA, RiverificaDegliStatiLimiteFalliti)
{
    // SLV failed with all its kinds, the SLD drift failed: with the switch
    // off neither runs again; SLC failed in one kind only: it runs again.
    auto preparato = [] {
        auto s = StatoIniziale();
        s[0] = 2;
        for (int k = 5; k <= 10; ++k)
            s[static_cast<std::size_t>(k)] = 2;
        s[1] = 2;
        s[2] = 2;
        s[13] = 2;
        return s;
    };
    for (bool riverifica : {false, true}) {
        TVerificheFinte v;
        auto c = v.Contesto();
        c.Preferenze.RiverificaStatiLimite = riverifica ? 1 : 0;
        auto s = preparato();
        EseguiPassoPGA(c, false, false, 0.5, 0.5, 0.5, 0.5, 0.5, s);
        SCOPED_TRACE(riverifica);
        EXPECT_EQ(v.Fasi(StatoLimitePGA_SLV).empty(), !riverifica);
        EXPECT_EQ(v.Fasi(StatoLimitePGA_SLC), SetteFasi);
        EXPECT_EQ(v.Fasi(StatoLimitePGA_SLD), SetteFasi);
        int sld = 0;
        for (const auto& k : v.Chiamate)
            sld += k.Cosa == "spostamenti" && k.StatoLimite == SpostamentiPGA_SLD;
        EXPECT_EQ(sld, riverifica ? 1 : 0);
        EXPECT_EQ(s, preparato());
    }
    // One SLV kind slot still 1: SLV runs again even with the switch off.
    TVerificheFinte v;
    auto c = v.Contesto();
    auto s = preparato();
    s[9] = 1;
    EseguiPassoPGA(c, false, false, 0.5, 0.5, 0.5, 0.5, 0.5, s);
    EXPECT_FALSE(v.Fasi(StatoLimitePGA_SLV).empty());
    // The infills stop once their slot has failed.
    for (const auto& f : v.Fasi(StatoLimitePGA_SLV))
        EXPECT_NE(f, Fase::FaseTamponamenti);
}

TEST(PassoPGA, DriftFallitiSegnanoLeLoroCaselle)
{
    TVerificheFinte v;
    v.FallisconoSpostamenti = {SpostamentiPGA_SLO};
    auto c = v.Contesto();
    auto s = StatoIniziale();
    EseguiPassoPGA(c, false, false, 0.5, 0.5, 0.5, 0.5, 0.5, s);
    EXPECT_EQ(s[3], 2);
    EXPECT_EQ(s[1], 1);
    EXPECT_EQ(v.Gauge1, std::vector<uint32_t>{ColorePGA_Rosso});
}

TEST(PassoPGA, RiepilogoAllUltimoPassoOAdOgniPassoPerLAdeguamento)
{
    for (int tipo : {1, 2, 3}) {
        TVerificheFinte v;
        v.Applicabilita.Testo = "Metodo lineare applicabile";
        v.Applicabilita.Applicabile = tipo != 3;
        auto c = v.Contesto(vantor::TNormativa::DM2018, tipo);
        corlin::TPGA_Stato s{};
        std::vector<int> passi;
        for (int k = 1; k <= 15; ++k) {
            const int prima = v.Conta("riepilogo");
            EseguiPassoPGA(c, k == 1, k == 15, 0.1 * k, 0.1 * k, 0.1 * k, 0.1 * k, 0.1 * k, s);
            if (v.Conta("riepilogo") > prima)
                passi.push_back(k);
        }
        SCOPED_TRACE(tipo);
        if (tipo == 2) {
            ASSERT_EQ(passi.size(), 14u);
            EXPECT_EQ(passi.front(), 2);
        } else {
            EXPECT_EQ(passi, std::vector<int>{15});
        }
        // The message closes the log, bold, green or red, between blank lines.
        ASSERT_GE(v.Log.size(), 4u);
        const auto& r = v.Log[v.Log.size() - 2];
        EXPECT_EQ(r.Testo, "Metodo lineare applicabile");
        EXPECT_TRUE(r.Grassetto);
        EXPECT_EQ(r.Colore, tipo != 3 ? ColorePGA_Verde : ColorePGA_Rosso);
        EXPECT_EQ(v.Log.back().Testo, "");
        EXPECT_EQ(v.Log[0].Testo, "Passo 2/15");
    }
}

TEST(PassoPGA, RiepilogoAncheQuandoLaCorsaFinisceConTuttoFallito)
{
    // Every limit state fails at the second step: the run stops there and
    // that step writes the summary though it is not the fifteenth.
    TVerificheFinte v;
    v.FallisceTipi[StatoLimitePGA_SLV] = {0};
    v.FallisceTipi[StatoLimitePGA_SLC] = {0};
    v.FallisceTipi[StatoLimitePGA_SLD] = {0};
    v.FallisconoSpostamenti = {SpostamentiPGA_SLD, SpostamentiPGA_SLO};
    auto c = v.Contesto();
    corlin::TPGA_Stato s{};
    EseguiPassoPGA(c, true, false, 0.1, 0.1, 0.1, 0.1, 0.1, s);
    EXPECT_EQ(v.Conta("riepilogo"), 0);
    EseguiPassoPGA(c, false, false, 0.2, 0.2, 0.2, 0.2, 0.2, s);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(s[static_cast<std::size_t>(k)], 2);
    EXPECT_EQ(v.Conta("riepilogo"), 1);
}

// The last step's summary: per limit state the step, the multiplier, the
// family and the kind of its first failure. The stand-ins fail the columns
// in shear at SLV from step 3 and the walls in bending from step 4, the
// plinths at SLC from step 5, the SLD drift from step 4; the multipliers
// differ per limit state (l1 = 0.1 k, l2 = 0.11 k, l3 = 0.12 k), so each
// line must carry its own: 0.300, 0.440, 0.600.
TEST(PassoPGA, RiepilogoPrimoFallimentoPerStatoLimiteEFamiglia)
{
    TVerificheFinte v;
    auto c = v.Contesto();
    c.Preferenze.VerificaSLOPGA = 1;
    int passo = 0;
    c.Servizi.VerificaFase = [&](uint8_t sl, TTipoFaseVerifica fase, const TMoltiplicatoriPGA&, bool, bool,
                                 TFallimentiPGA& f) {
        if (sl == StatoLimitePGA_SLV && fase == Fase::FaseVerColonne && passo >= 3)
            f.Aggiungi(1);
        if (sl == StatoLimitePGA_SLV && fase == Fase::FaseVerPareti && passo >= 4)
            f.Aggiungi(0);
        if (sl == StatoLimitePGA_SLC && fase == Fase::FaseVerPlinti && passo >= 5)
            f.Aggiungi(3);
    };
    c.Servizi.VerificaSpostamenti = [&](int sl, double, TEsclusiRotazioneSLD&) {
        return sl == SpostamentiPGA_SLD && passo >= 4 ? 1 : 0;
    };
    corlin::TPGA_Stato s{};
    for (passo = 1; passo <= 6; ++passo) {
        const double k = passo;
        EseguiPassoPGA(c, passo == 1, passo == 6, 0.1 * k, 0.11 * k, 0.12 * k, 0.13 * k, 0.14 * k, s);
        if (passo < 6) {
            for (const auto& r : v.Log)
                EXPECT_NE(r.Testo, "Primo fallimento per stato limite") << "passo " << passo;
        }
    }
    const std::vector<std::string> attese = {
        "Verifica spostamenti SLD: primo fallimento al passo 4 (moltiplicatore 0.440)",
        "Verifica spostamenti SLO: nessun fallimento",
        "Verifiche SLV: primo fallimento al passo 3 (moltiplicatore 0.300) - Colonne (TaglioTors)",
        "Verifiche SLC: primo fallimento al passo 5 (moltiplicatore 0.600) - Plinti (PortFond)",
        "Verifiche SLD di resistenza: nessun fallimento",
    };
    const auto righe = RiepilogoPrimiFallimentiPGA(c);
    ASSERT_EQ(righe.size(), attese.size());
    for (std::size_t i = 0; i < righe.size(); ++i) {
        EXPECT_EQ(righe[i].Testo, attese[i]);
        EXPECT_EQ(righe[i].Fallito, attese[i].find("nessun") == std::string::npos);
    }
    // In the log, under its bold title, failures red and the rest green.
    std::size_t t = 0;
    while (t < v.Log.size() && v.Log[t].Testo != "Primo fallimento per stato limite")
        ++t;
    ASSERT_LT(t + attese.size(), v.Log.size());
    EXPECT_TRUE(v.Log[t].Grassetto);
    for (std::size_t i = 0; i < attese.size(); ++i) {
        EXPECT_EQ(v.Log[t + 1 + i].Testo, attese[i]);
        EXPECT_EQ(v.Log[t + 1 + i].Colore, righe[i].Fallito ? ColorePGA_Rosso : ColorePGA_Verde);
    }
    // The kinds' own slots: shear at SLV (slot 5) first failed with the
    // columns at step 3, bending at SLV (slot 7) with the walls at step 4.
    EXPECT_EQ(c.PrimoFallimento[5].Passo, 3);
    EXPECT_EQ(c.PrimoFallimento[5].Famiglia, "Colonne");
    EXPECT_EQ(c.PrimoFallimento[7].Passo, 4);
    EXPECT_EQ(c.PrimoFallimento[7].Famiglia, "Pareti");
    EXPECT_EQ(c.PrimoFallimento[14].Passo, 5);
    EXPECT_EQ(c.PrimoFallimento[14].Famiglia, "Plinti");
    // A new run starts its record afresh.
    passo = 1;
    corlin::TPGA_Stato nuovo{};
    EseguiPassoPGA(c, true, false, 0.1, 0.1, 0.1, 0.1, 0.1, nuovo);
    EXPECT_EQ(c.NumPasso, 1);
    for (const auto& p : c.PrimoFallimento)
        EXPECT_EQ(p.Passo, 0);
}

TEST(PassoPGA, ElementiSenzaVerificaDettiUnaVoltaPerStatoLimite)
{
    TVerificheFinte v;
    auto c = v.Contesto();
    c.Preferenze.EspulsioneTamponamentiPGA = 0;
    auto fase = c.Servizi.VerificaFase;
    c.Servizi.VerificaFase = [&](uint8_t sl, TTipoFaseVerifica f, const TMoltiplicatoriPGA& l, bool p, bool u,
                                 TFallimentiPGA& x) {
        fase(sl, f, l, p, u, x);
        if (f == Fase::FaseVerPareti)
            x.NonVerificati += sl == StatoLimitePGA_SLC ? 1 : 3;
    };
    auto s = StatoIniziale();
    for (int k = 2; k <= 4; ++k)
        EseguiPassoPGA(c, false, false, 0.1 * k, 0.1 * k, 0.1 * k, 0.1 * k, 0.1 * k, s);
    // One line per limit state before the progress line, which stays last;
    // nothing is marked failed.
    ASSERT_EQ(v.Log.size(), 4u);
    EXPECT_EQ(v.Log[0].Testo, "Verifiche SLV: 3 elementi non verificati (nessuna verifica disponibile), esclusi "
                              "dalla capacità PGA");
    EXPECT_EQ(v.Log[1].Testo, "Verifiche SLC: 1 elemento non verificato (nessuna verifica disponibile), escluso "
                              "dalla capacità PGA");
    EXPECT_EQ(v.Log[2].Testo.rfind("Verifiche SLD di resistenza: 3 elementi", 0), 0u);
    EXPECT_EQ(v.Log[3].Testo, "Passo 2/15");
    EXPECT_EQ(s, StatoIniziale());
}

// The unchecked elements a checker took are named after the count, the
// first five of them, with how many more; those counted without a name (a
// deformation phase's) only count.
TEST(PassoPGA, ElementiSenzaVerificaNominati)
{
    TVerificheFinte v;
    auto c = v.Contesto();
    c.Preferenze.EspulsioneTamponamentiPGA = 0;
    auto fase = c.Servizi.VerificaFase;
    c.Servizi.VerificaFase = [&](uint8_t sl, TTipoFaseVerifica f, const TMoltiplicatoriPGA& l, bool p, bool u,
                                 TFallimentiPGA& x) {
        fase(sl, f, l, p, u, x);
        if (f != Fase::FaseVerPareti || sl != StatoLimitePGA_SLV)
            return;
        x.NonVerificati += 8;
        for (int k = 1; k <= 7; ++k)
            x.NomiNonVerificati.push_back("Pareti, elemento " + std::to_string(k));
    };
    auto s = StatoIniziale();
    EseguiPassoPGA(c, false, false, 0.2, 0.2, 0.2, 0.2, 0.2, s);
    ASSERT_GE(v.Log.size(), 2u);
    EXPECT_EQ(v.Log[0].Testo, "Verifiche SLV: 8 elementi non verificati (nessuna verifica disponibile), esclusi "
                              "dalla capacità PGA: Pareti, elemento 1; Pareti, elemento 2; Pareti, elemento 3; "
                              "Pareti, elemento 4; Pareti, elemento 5; e altri 2");
    EXPECT_EQ(v.Log[0].Colore, ColorePGA_Rosso);
}

// The members the damage-limit chord-rotation check leaves out (no yield
// rotation for them): one line per drift limit state and run, before the
// progress line, whatever the steps; a new run names them again; the noun
// agrees with one element alone.
TEST(PassoPGA, ElementiEsclusiDalleRotazioniSLDUnaVoltaNelLog)
{
    TVerificheFinte v;
    auto c = v.Contesto();
    c.Preferenze.EspulsioneTamponamentiPGA = 0;
    c.Servizi.VerificaSpostamenti = [&](int sl, double, TEsclusiRotazioneSLD& e) {
        e.NonCA += 2;
        e.SezioneComposta += 1;
        if (sl == SpostamentiPGA_SLO)
            e.PareteTipoProgetto += 1;
        return 0;
    };
    auto s = StatoIniziale();
    for (int k = 2; k <= 4; ++k)
        EseguiPassoPGA(c, false, false, 0.1 * k, 0.1 * k, 0.1 * k, 0.1 * k, 0.1 * k, s);
    const std::string sld = "Rotazioni di corda SLD: non verificati 2 elementi non in calcestruzzo armato, 1 pilastro "
                            "a sezione composta (nessuna verifica della rotazione allo snervamento per questi elementi)";
    const std::string slo = "Rotazioni di corda SLO: non verificati 2 elementi non in calcestruzzo armato, 1 pilastro "
                            "a sezione composta, 1 parete del tipo di progetto (nessuna verifica della rotazione allo "
                            "snervamento per questi elementi)";
    ASSERT_EQ(v.Log.size(), 3u);
    EXPECT_EQ(v.Log[0].Testo, sld);
    EXPECT_EQ(v.Log[1].Testo, slo);
    EXPECT_EQ(v.Log[2].Testo, "Passo 2/15");
    // Nothing is marked failed.
    EXPECT_EQ(s, StatoIniziale());
    const auto conta = [&](const std::string& t) {
        return std::count_if(v.Log.begin(), v.Log.end(), [&](const TRigaLogPGA& r) { return r.Testo == t; });
    };
    corlin::TPGA_Stato nuovo{};
    EseguiPassoPGA(c, true, false, 0.1, 0.1, 0.1, 0.1, 0.1, nuovo);
    EseguiPassoPGA(c, false, false, 0.2, 0.2, 0.2, 0.2, 0.2, nuovo);
    EseguiPassoPGA(c, false, false, 0.3, 0.3, 0.3, 0.3, 0.3, nuovo);
    EXPECT_EQ(conta(sld), 2);
    EXPECT_EQ(conta(slo), 2);
    EXPECT_EQ(v.Log.back().Testo, "Passo 2/15");

    struct Caso {
        int codice;
        TEsclusiRotazioneSLD e;
        const char* testo;
    };
    const Caso casi[] = {
        {SpostamentiPGA_SLD, {1, 0, 0},
         "Rotazioni di corda SLD: non verificato 1 elemento non in calcestruzzo armato (nessuna verifica della "
         "rotazione allo snervamento per questi elementi)"},
        {SpostamentiPGA_SLO, {0, 2, 0},
         "Rotazioni di corda SLO: non verificati 2 pilastri a sezione composta (nessuna verifica della rotazione "
         "allo snervamento per questi elementi)"},
        {SpostamentiPGA_SLD, {0, 0, 1},
         "Rotazioni di corda SLD: non verificata 1 parete del tipo di progetto (nessuna verifica della rotazione "
         "allo snervamento per questi elementi)"},
        {SpostamentiPGA_SLD, {0, 0, 0}, ""},
    };
    for (const auto& k : casi)
        EXPECT_EQ(TestoEsclusiRotazioneSLD(k.codice, k.e), k.testo);
}

TEST(PassoPGA, TipiDiFallimentoDaiRecord)
{
    // A failed element whose record names no kind still counts (bending),
    // a joint counts as a joint, an infill as an infill.
    TFallimentiPGA f;
    checks::TRecordElementoVer nessuno = static_cast<const std::vector<uint8_t>*>(nullptr);
    AggiungiFallimentiElementoPGA(Fase::FaseVerPlatee, nessuno, StatoLimitePGA_SLV, f);
    AggiungiFallimentiElementoPGA(Fase::FaseTamponamenti, nessuno, StatoLimitePGA_SLV, f);
    AggiungiFallimentiElementoPGA(Fase::FaseVerPlinti, nessuno, StatoLimitePGA_SLV, f);
    checks::TRecordElementoVer nodo = static_cast<const checkdata::TNodoStru*>(nullptr);
    AggiungiFallimentiElementoPGA(Fase::FaseVerNodiStru, nodo, StatoLimitePGA_SLV, f);
    EXPECT_EQ(f.VettTipoVerErr, (std::array<int, 6>{1, 0, 0, 1, 1, 1}));
    EXPECT_EQ(f.VettTipoVerEff, (std::array<bool, 6>{true, false, false, true, true, true}));
    // A concrete span failed in shear at SLC: shear only.
    auto c = std::make_unique<checkdata::TCampata>();
    c->Mater = checkdata::MatCA;
    c->Mat_CA.Taglio(1).SetB(checkdata::TCampataTaglioSLU::EsitoVerificaTaglio, 4);
    TFallimentiPGA g;
    AggiungiFallimentiElementoPGA(Fase::FaseVerCampateElev, checks::TRecordElementoVer(c.get()), StatoLimitePGA_SLC, g);
    EXPECT_EQ(g.VettTipoVerErr, (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
    // The same span at SLV (its SLV block clean): counted as bending.
    TFallimentiPGA h;
    AggiungiFallimentiElementoPGA(Fase::FaseVerCampateElev, checks::TRecordElementoVer(c.get()), StatoLimitePGA_SLV, h);
    EXPECT_EQ(h.VettTipoVerErr, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
}

TEST(PassoPGA, SoloLeAzioniSismicheScalanoNegliInviluppi)
{
    // Conditions: 1 permanent, 2 seismic X, 3 seismic Y, 4 user, 5 torsion;
    // the envelope rows name them out of order.
    corlin::TSefInput in;
    in.Azioni = {{}, {1}, {4}, {5}, {9}, {7}};
    corlin::TVetDatiInviluppo v;
    auto& d = v[corlin::TV_SLV];
    d.PosAzioni = {-1, 4, 2, 1, 3, 5};
    d.NumComb = 2;
    for (int g : {0, 15})
        for (int r = 1; r <= 5; ++r)
            for (int j = 0; j < 2; ++j)
                d.C(g, r, j) = static_cast<float>(r + 10 * j);
    v[corlin::TV_SLC] = d;
    checks::ScalaAzioniSismiche(v, in, 0.25);
    for (auto t : {corlin::TV_SLV, corlin::TV_SLC})
        for (int g : {0, 15})
            for (int r = 1; r <= 5; ++r)
                for (int j = 0; j < 2; ++j) {
                    const bool sismica = r == 2 || r == 4 || r == 5;
                    EXPECT_FLOAT_EQ(v[t].C(g, r, j), (r + 10 * j) * (sismica ? 0.25f : 1.0f)) << g << " " << r;
                }
}

// The existing building assessed with the preferences' own switches; with
// the damage-state (SLD) and the collapse (SLC) element checks, which its
// concrete beams and columns take on their limit state's envelope; and
// asking for the operational drift its calculation did not produce.
// And with the damage-limit check of the members' chord rotation beside
// the drift.
// The step (from 0) at which the first joint of the existing example fails
// at SLV: λ 0.5 (PGA 0.1387 g), 6 joints; all 12 by λ 1.0. Its columns are
// checked with the bars found on site (4 phi 14), whose lower resisting
// moments bound the joints' shear. With the joints checked the SLV
// capacity of the example is 0.20 (0.60 while they were left unchecked at
// the steps).
constexpr int PassoPrimoNodoFallitoEsistente = 4;

enum class TModoEsistente { Predefinito, SLDElementi, SLOSenzaRisultati, Interrotto, RotazioniSLD, SLCElementi };
// The SLV capacity of the example (its joints bound it): the same whatever
// other limit state is checked beside it.
constexpr double CapacitaSLVEsistente = 0.20;
class PassoPGAEsistente : public ::testing::TestWithParam<TModoEsistente> {};

TEST_P(PassoPGAEsistente, ValutatoPassoPerPasso)
{
    const TModoEsistente modo = GetParam();
    const bool tutti = modo == TModoEsistente::SLOSenzaRisultati || modo == TModoEsistente::SLCElementi;
    const bool elementiAltroStato = modo == TModoEsistente::SLDElementi || modo == TModoEsistente::SLCElementi;
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    // The linear assessment of the example (it comes with the non-linear one).
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoAnalisi = 1;
        d.Stati.StatoCalcolo = 0;
    });
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / ("calcrun_passo_pga_" + std::to_string(static_cast<int>(modo)));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + ".calcolazione");
    corlin::TDatiCalcoloPGA pga;
    pga.setNomeFileCalcolo(base + ".calcolazionePGA");
    pga.setNomeFilePreferenze(base + ".prefCalPGA");
    if (tutti || elementiAltroStato) {
        auto p = pga.getPreferenze();
        p.VerificaSLDResPGA = modo == TModoEsistente::SLDElementi;
        p.VerificaSLCPGA = modo == TModoEsistente::SLCElementi;
        p.VerificaSLOPGA = modo == TModoEsistente::SLOSenzaRisultati;
        pga.aggiornaValoriPreferenze(p);
    }

    struct TRipristinaSLD {
        uint8_t prima = checkdata::PreferenzeVerifiche().Sld.TipoVerifica;
        ~TRipristinaSLD() { checkdata::PreferenzeVerifiche().Sld.TipoVerifica = prima; }
    } ripristinaSLD;
    if (modo == TModoEsistente::RotazioniSLD)
        checkdata::PreferenzeVerifiche().Sld.TipoVerifica = 1;

    TMotoreCalcoloPGA* pm = nullptr;
    TVistaPGA vista;
    if (modo == TModoEsistente::Interrotto)
        vista.PompaMessaggi = [&pm] {
            const std::string& t = pm->Log.back().Testo;
            if (t.find("Passo 3/15") != std::string::npos && t.find("- Colonne)") != std::string::npos)
                pm->Btn_TerminaClick();
        };
    TMotoreCalcoloPGA motore(m, lin, pga, vista, {});
    pm = &motore;
    int riepiloghi = 0;
    auto riepilogo = [&] {
        report::TStatiLimite r;
        r.InizializzaDati();
        r.NumPiani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
        app::CompilaRiepilogoVerifiche(m, base, r);
        r.ScriviFile(base + ".Ovrum");
        ++riepiloghi;
    };
    auto contesto = ContestoPassoPGA(m, lin, pga, base, motore, riepilogo, 2);
    // The failures each step counts at SLV.
    std::vector<int> fallimenti;
    // The joints at SLV: failures and unchecked joints of each step.
    std::vector<int> nodiFalliti, nodiNonVerificati;
    // The concrete beams and columns failing at SLC and SLD, by step (the
    // step's index from 0), and the first step at which any failed there.
    std::vector<corlin::TPGA_Stato> stati;
    std::map<int, std::map<std::size_t, int>> membriAltroStato;
    auto fase = contesto->Servizi.VerificaFase;
    contesto->Servizi.VerificaFase = [&](uint8_t sl, TTipoFaseVerifica f, const TMoltiplicatoriPGA& l, bool p,
                                         bool u, TFallimentiPGA& x) {
        if (f == Fase::FaseVerCampateElev && sl == StatoLimitePGA_SLV)
            fallimenti.push_back(0);
        TFallimentiPGA y;
        fase(sl, f, l, p, u, y);
        if (f == Fase::FaseVerNodiStru && sl == StatoLimitePGA_SLV) {
            nodiFalliti.push_back(y.VettTipoVerErr[4]);
            nodiNonVerificati.push_back(y.NonVerificati);
        }
        if ((f == Fase::FaseVerCampateElev || f == Fase::FaseVerColonne) && sl != StatoLimitePGA_SLV) {
            int n = 0;
            for (int e : y.VettTipoVerErr)
                n += e;
            membriAltroStato[sl][stati.size()] += n;
        }
        for (std::size_t k = 0; k < NumTipiFallimentoPGA; ++k) {
            x.VettTipoVerEff[k] = x.VettTipoVerEff[k] || y.VettTipoVerEff[k];
            x.VettTipoVerErr[k] += y.VettTipoVerErr[k];
            if (sl == StatoLimitePGA_SLV && !fallimenti.empty())
                fallimenti.back() += y.VettTipoVerErr[k];
        }
    };
    auto passo = CallbackPassoPGA(contesto);
    motore.ImpostaPasso([&](bool p, bool u, double a, double b, double c, double d, double e, corlin::TPGA_Stato& s) {
        const bool r = passo(p, u, a, b, c, d, e, s);
        stati.push_back(s);
        return r;
    });
    motore.Timer1Timer();
    std::string log;
    for (const auto& r : motore.Log)
        log += r.Testo + "\n";
    if (modo == TModoEsistente::Interrotto) {
        // The columns in hand are finished, the step stops, nothing is stored.
        EXPECT_FALSE(motore.riuscito);
        EXPECT_NE(log.find("CALCOLO INTERROTTO DALL'UTENTE"), std::string::npos) << log;
        EXPECT_EQ(stati.size(), 2u);
        EXPECT_FALSE(fs::exists(base + ".calcolazionePGA"));
        return;
    }
    if (modo == TModoEsistente::SLOSenzaRisultati) {
        // The run stops at the second step, whose checks could not run, with
        // the reason; it stores no capacity, which would read as never
        // failed. The linear calculation produces no SLO drifts (its check
        // kinds are SLV, SLD, SLC and service).
        EXPECT_FALSE(motore.riuscito);
        EXPECT_NE(log.find("VERIFICA SPOSTAMENTI SLO: IL CALCOLO NON HA PRODOTTO"), std::string::npos) << log;
        EXPECT_EQ(stati.size(), 1u); // the first step ran whole
        EXPECT_EQ(log.find("ERRORE INTERNO"), std::string::npos) << log;
        EXPECT_FALSE(fs::exists(base + ".calcolazionePGA"));
        return;
    }
    ASSERT_TRUE(motore.riuscito) << log;
    EXPECT_EQ(m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2);
    ASSERT_FALSE(stati.empty());
    ASSERT_EQ(fallimenti.size(), stati.size());

    // The check files of the families and the summary of the last step.
    EXPECT_TRUE(fs::exists(base + ".Campate"));
    EXPECT_TRUE(fs::exists(base + ".Colonne"));
    EXPECT_EQ(riepiloghi, 1);
    report::TStatiLimite letto;
    std::string motivo;
    EXPECT_TRUE(letto.LeggiFile(base + ".Ovrum", &motivo)) << motivo;
    EXPECT_EQ(log.find("Genera elementi verifiche"), std::string::npos) << log;

    // The state array: a failed slot stays failed, a failed SLV names its
    // kind; the capacity of each limit state is the multiplier of the step
    // before the first failure, and stays undetermined where none failed.
    const auto r = pga.Leggi();
    for (int s = 0; s < 5; ++s) {
        int primo = -1;
        for (std::size_t k = 0; k < stati.size(); ++k) {
            const bool f = stati[k][static_cast<std::size_t>(s)] == 2;
            if (primo >= 0) {
                EXPECT_TRUE(f) << "casella " << s << " passo " << k + 1;
            }
            if (f && primo < 0)
                primo = static_cast<int>(k);
        }
        SCOPED_TRACE(s);
        if (primo < 0) {
            EXPECT_GE(r.Capacita.L[static_cast<std::size_t>(s)], 100000);
        } else {
            EXPECT_NEAR(r.Capacita.L[static_cast<std::size_t>(s)], primo * corlin::TDatiCalcoloPGA::PassoLambda,
                        1e-12);
        }
    }
    {
        // The summary of the last step names the step of the first SLV
        // failure: the first step whose state array holds it, the first at
        // which the members' own records counted a failure.
        int primoSLV = -1, primoRecord = -1;
        for (std::size_t k = 0; k < stati.size(); ++k) {
            if (primoSLV < 0 && stati[k][0] == 2)
                primoSLV = static_cast<int>(k);
            if (primoRecord < 0 && fallimenti[k] > 0)
                primoRecord = static_cast<int>(k);
        }
        ASSERT_GE(primoSLV, 0);
        EXPECT_EQ(primoSLV, primoRecord);
        EXPECT_NE(log.find("Verifiche SLV: primo fallimento al passo " + std::to_string(primoSLV + 1) + " ("),
                  std::string::npos)
            << log;
    }
    bool tipo = false;
    for (int k = 5; k <= 10; ++k)
        tipo = tipo || stati.back()[static_cast<std::size_t>(k)] == 2;
    EXPECT_EQ(tipo, stati.back()[0] == 2);
    // More action, no fewer failures: the checks read the step's forces (the
    // same forces at every step would give the same failures). With the SLC
    // element checks on too: a member holds or fails at SLV on its SLV
    // blocks alone (an SLC block failed at the step before once counted at
    // SLV: failures per step 0 0 8 9 20 22 26 33 36 36 33 38 38 31 38 against
    // the plain run's 0 0 4 6 12 12 16 18 22 22 22 23 24 24 24).
    for (std::size_t k = 1; k < fallimenti.size(); ++k)
        EXPECT_GE(fallimenti[k], fallimenti[k - 1]) << "passo " << k + 1;
    EXPECT_EQ(fallimenti.front(), 0);
    EXPECT_GT(fallimenti.back(), 0);
    EXPECT_GT(r.Capacita.L[0], 0);
    EXPECT_LT(r.Capacita.L[0], 1.5);
    // The joints are checked at every step with the joint shear of the
    // step's forces: only the feet (no column below) stay unchecked; more
    // action, no fewer failing joints; none fails at the first step.
    ASSERT_EQ(nodiFalliti.size(), stati.size());
    int primoNodo = -1;
    for (std::size_t k = 0; k < nodiFalliti.size(); ++k) {
        EXPECT_EQ(nodiNonVerificati[k], nodiNonVerificati.front()) << "passo " << k + 1;
        if (k > 0) {
            EXPECT_GE(nodiFalliti[k], nodiFalliti[k - 1]) << "passo " << k + 1;
        }
        if (nodiFalliti[k] > 0 && primoNodo < 0)
            primoNodo = static_cast<int>(k);
    }
    EXPECT_EQ(nodiFalliti.front(), 0);
    EXPECT_EQ(primoNodo, PassoPrimoNodoFallitoEsistente);
    {
        // Each failing joint keeps the PGA of the last step at which it
        // held ((λ − Δλ) ag S ST of SLV); the statistics count them per
        // floor.
        checkdata::ImpostaNomeFileTmp(base);
        const auto& sito = m.DatiGenModello.StrutturaDatiGenerali.Sito;
        const auto& p = sito.Pericolosita[3];
        double Ss = 1, Cc = 1;
        nubrel::CoefficientiSuolo(sito.CategoriaSuolo, p.ag, p.F0, p.TcStar, Ss, Cc);
        const double St = sito.St > 0 ? sito.St : nubrel::CoefficienteTopografico(sito.CategoriaTopografica);
        const double pgaPrimo = primoNodo * corlin::TDatiCalcoloPGA::PassoLambda * p.ag * Ss * St;
        checkdata::TNodoStru::FileApri(false);
        auto n = std::make_unique<checkdata::TNodoStru>();
        int trovati = 0, verificati = 0;
        double minimo = 1e9;
        for (int64_t i = 0; i < checkdata::TNodoStru::FileSize(); ++i) {
            n->FileRead(i);
            if (n->EsitoVerifica == checkdata::EV_None)
                continue;
            ++verificati;
            if (n->PGALamda_slv.Trovata(4)) {
                ++trovati;
                const double x = n->PGALamda_slv.VetPga[4];
                minimo = std::min(minimo, x);
                EXPECT_EQ(n->PGALamda_slv.Pga(), x);
            }
        }
        checkdata::TNodoStru::FileChiudi();
        EXPECT_EQ(trovati, nodiFalliti.back());
        if (primoNodo >= 0) {
            EXPECT_NEAR(minimo, pgaPrimo, 1e-9);
        }
        checks::TOpzioniStatPGA on;
        on.Famiglie = {false, false, false, false, false, true, false};
        on.Verifica = checks::TVerificaStatPGA::Nodo;
        const auto sn = checks::CalcolaStatistichePGA(on, m.DatiGenModello.StrutturaDatiGenerali.NumPiani);
        int elementi = 0, trovatiStat = 0;
        double minStat = 1e9;
        for (const auto& pp : sn.Piani) {
            elementi += pp.Elementi;
            trovatiStat += pp.Trovati;
            if (pp.Trovati > 0)
                minStat = std::min(minStat, pp.PgaMin);
        }
        EXPECT_EQ(elementi, verificati);
        EXPECT_EQ(trovatiStat, trovati);
        if (trovati > 0) {
            EXPECT_NEAR(minStat, minimo, 1e-12);
        }
        std::string fn;
        for (int x : nodiFalliti)
            fn += std::to_string(x) + " ";
        std::printf("joints failing per step: %s(unchecked feet %d), first at step %d, PGA %.4f g; "
                    "statistics: %d joints, %d with a capacity PGA\n",
                    fn.c_str(), nodiNonVerificati.front(), primoNodo + 1, minimo, elementi, trovatiStat);
    }
    // The members were told ductile or brittle on the first step. By hand
    // (riferimenti/identifica_elementi_pga.py): the 30 x 50 beams with
    // 6φ14 and φ6/20 yield at 5.84e5 daN·cm, a shear of 2780 daN over
    // 420 cm against a resistance of 10963 daN: ductile; the 30 x 40
    // columns too, in both planes, for any compression up to 40000 daN.
    checkdata::ImpostaNomeFileTmp(base);
    const int numPiani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    std::vector<int> fragiliPiano(static_cast<std::size_t>(numPiani) + 1, 0);
    int membri = 0, duttili = 0, colonneCompresse = 0;
    const float qDuttili = pga.getPreferenze().FattoreStrutturaDuttili;
    const auto conta = [&](uint8_t tipo, int piano, float q) {
        ++membri;
        EXPECT_NE(tipo, checkdata::TEPGA_Non_Elaborato);
        // The preferences' factor of the class (no factor per member).
        if (tipo == checkdata::TEPGA_Duttile) {
            EXPECT_FLOAT_EQ(q, qDuttili);
        }
        if (tipo == checkdata::TEPGA_Fragile)
            ++fragiliPiano.at(static_cast<std::size_t>(piano));
        if (tipo == checkdata::TEPGA_Duttile)
            ++duttili;
    };
    {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || c->EsitoVerifica == checkdata::EV_None)
                continue;
            conta(c->TipoElementoPGA, c->Piano, c->VerCapDefQ);
            if (c->Forma != u'F') {
                EXPECT_EQ(c->TipoElementoPGA, checkdata::TEPGA_Duttile) << "trave " << i;
            }
        }
        checkdata::TCampata::FileChiudi();
        checkdata::TColonna::FileApri(false);
        auto k = std::make_unique<checkdata::TColonna>();
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            k->FileRead(i);
            if (k->Mater != checkdata::MatCA || k->EsitoVerifica == checkdata::EV_None)
                continue;
            conta(k->TipoElementoPGA, k->Piano, k->VerCapDefQ);
            ++colonneCompresse;
            // The run's damage-limit chord rotations, only when asked for.
            EXPECT_EQ(k->Mat_CA.PreFle(2).Bool(checkdata::TColonnaPreFleSLU::VerCapDefDl),
                      modo == TModoEsistente::RotazioniSLD)
                << "colonna " << i;
        }
        checkdata::TColonna::FileChiudi();
    }
    ASSERT_GT(membri, 0);
    ASSERT_GT(colonneCompresse, 0);
    // The run's output per solver element, as stored with the results: each
    // classed member's elements carry its class and factor, and a member
    // whose damage-limit capacity the step lowered leaves that step's
    // multiplier on them (its record's value).
    {
        const corlin::TSefInput& sef = *lin.GetPSefInput();
        ASSERT_EQ(r.Elementi.Aste.size(), sef.Aste.size());
        ASSERT_EQ(r.Elementi.Piastre.size(), sef.Piastre.size());
        const auto primo = [&](const checkdata::TListaElem& aste) {
            const int j = m.GestioneAste.getAstaGlob(aste.Id[1].Glob).IndiceSef[0];
            EXPECT_GE(j, 1);
            return r.Elementi.Aste.at(static_cast<std::size_t>(j));
        };
        int conSld = 0;
        checkdata::TColonna::FileApri(false);
        auto k = std::make_unique<checkdata::TColonna>();
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            k->FileRead(i);
            if (k->Mater != checkdata::MatCA || k->EsitoVerifica == checkdata::EV_None)
                continue;
            SCOPED_TRACE(i);
            const auto e = primo(k->Aste);
            EXPECT_EQ(e.Duttile, k->TipoElementoPGA == checkdata::TEPGA_Duttile);
            EXPECT_FLOAT_EQ(static_cast<float>(e.Q), k->VerCapDefQ);
            const checkdata::TPGALamda sld = k->PGALamda_SldRig;
            if (sld.Trovata(2)) {
                ++conSld;
                EXPECT_DOUBLE_EQ(e.LamdaSld, sld.VetPga[2]);
            } else {
                EXPECT_GE(e.LamdaSld, 100000);
            }
        }
        checkdata::TColonna::FileChiudi();
        if (modo != TModoEsistente::RotazioniSLD) {
            EXPECT_EQ(conSld, 0);
        }
        std::printf("columns with a damage-limit multiplier on their elements: %d\n", conSld);
    }
    // The statistics count the brittle members of each floor from the same
    // records.
    checks::TOpzioniStatPGA os;
    os.Famiglie = {true, true, false, false, false, false, false};
    const auto st = checks::CalcolaStatistichePGA(os, numPiani);
    int elementiStat = 0;
    for (std::size_t p = 0; p < st.Piani.size(); ++p) {
        EXPECT_EQ(st.Piani[p].Fragili, fragiliPiano[p]) << "piano " << p;
        elementiStat += st.Piani[p].Elementi;
    }
    EXPECT_EQ(elementiStat, membri);
    // The deformation check of the ductile members: without seismic action
    // nothing fails; under ten times the site's action the failures it
    // counts as deformation capacity are the members whose record says so.
    for (double lamda : {0.0, 10.0}) {
        SCOPED_TRACE(lamda);
        TFallimentiPGA fd;
        const int controllati = VerificaRotazioniDuttiliPGA(m, lin, StatoLimitePGA_SLV, lamda, fd);
        EXPECT_EQ(controllati, duttili);
        int ko = 0;
        checkdata::TColonna::FileApri(false);
        auto k = std::make_unique<checkdata::TColonna>();
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            k->FileRead(i);
            const auto pf = k->Mat_CA.PreFle(0);
            // The record keeps each end's and plane's rotations for the
            // report: the ratio is capacity over demand and the outcome is
            // that of the four.
            if (k->TipoElementoPGA == checkdata::TEPGA_Duttile) {
                bool tutte = true;
                for (std::size_t e = 0; e < 4; ++e) {
                    const std::size_t o = checkdata::TColonnaPreFleSLU::VerCapDefDs + 2 + 52 * e;
                    const float dom = pf.Get<float>(o + 16), cap = pf.Get<float>(o + 20), r = pf.Get<float>(o + 24);
                    EXPECT_GT(cap, 0.0f) << "colonna " << i;
                    EXPECT_GT(pf.Get<float>(o + 28), 0.0f) << "colonna " << i; // Lv
                    if (std::abs(dom) > 1e-9f) {
                        EXPECT_NEAR(r, cap / std::abs(dom), 1e-3 * r) << "colonna " << i;
                    }
                    tutte = tutte && r >= 1.0f;
                }
                EXPECT_EQ(tutte, pf.Bool(checkdata::TColonnaPreFleSLU::VerCapDefDs + 1)) << "colonna " << i;
            }
            if (k->TipoElementoPGA == checkdata::TEPGA_Duttile &&
                !pf.Bool(checkdata::TColonnaPreFleSLU::VerCapDefDs + 1)) {
                ++ko;
                EXPECT_EQ(k->EsitoVerifica, checkdata::EV_KO);
            }
        }
        checkdata::TColonna::FileChiudi();
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            c->FileRead(i);
            if (c->TipoElementoPGA == checkdata::TEPGA_Duttile &&
                !c->Mat_CA.PreFle(0).Bool(checkdata::TCampataPreFleSLU::VerCapDefDs + 1))
                ++ko;
        }
        checkdata::TCampata::FileChiudi();
        EXPECT_EQ(fd.VettTipoVerErr[2], ko);
        for (int t : {0, 1, 3, 4, 5})
            EXPECT_EQ(fd.VettTipoVerErr[static_cast<std::size_t>(t)], 0);
        if (lamda == 0.0) {
            EXPECT_EQ(ko, 0);
        } else {
            EXPECT_GT(ko, 0);
        }
        std::printf("chord rotation at %.0f x the site's action: %d of %d ductile members fail\n", lamda, ko,
                    controllati);
    }

    // Strengthened columns in the deformation check: an FRP wrap of one
    // column's member changes that column's capacities alone; a
    // reinforced-concrete jacket on the columns' section type changes those
    // of its columns (both were ignored before: the same figures).
    if (modo == TModoEsistente::Predefinito) {
        using Capacita = std::array<float, 4>;
        auto capacita = [&] {
            TFallimentiPGA fx;
            VerificaRotazioniDuttiliPGA(m, lin, StatoLimitePGA_SLV, 10.0, fx);
            std::map<int64_t, std::pair<int, Capacita>> v;
            checkdata::TColonna::FileApri(false);
            auto k = std::make_unique<checkdata::TColonna>();
            for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
                k->FileRead(i);
                if (k->Mater != checkdata::MatCA || k->TipoElementoPGA != checkdata::TEPGA_Duttile)
                    continue;
                const auto pf = k->Mat_CA.PreFle(0);
                Capacita c{};
                for (std::size_t e = 0; e < 4; ++e)
                    c[e] = pf.Get<float>(checkdata::TColonnaPreFleSLU::VerCapDefDs + 2 + 52 * e + 20);
                v[i] = {k->Aste.Id.size() > 1 ? k->Aste.Id[1].Glob : 0, c};
            }
            checkdata::TColonna::FileChiudi();
            return v;
        };
        const auto prima = capacita();
        ASSERT_FALSE(prima.empty());
        // Two plies of 0.165 mm CFRP over the whole first ductile column.
        auto& frp = m.EditorMateriali.Frp(1);
        frp.Efd = 230;
        frp.EpsFk = 15;
        frp.EtaA = 0.85f;
        nubrel::TRecordFrp w;
        w.Imposta(0, 1, 1, 1, 0);
        w.Byte.Set<uint8_t>(252, 1);
        w.Byte.Set<float>(253, 100);
        w.Byte.Set<uint8_t>(265, 2);
        w.Byte.Set<float>(266, 0.165f);
        w.Byte.Set<float>(496, 2);
        const int idFrp = m.AggiungiFrp(w);
        const int globFasciata = prima.begin()->second.first;
        int pA = 0, nA = 0;
        nubrel::TAstaMovra asta;
        m.GestioneAste.getAstaGlob(globFasciata, pA, nA, asta);
        m.GestioneAste.MutElem(pA, nA).Asta.IdFrp = idFrp;
        const auto fasciata = capacita();
        for (const auto& [i, v] : prima) {
            SCOPED_TRACE(i);
            if (v.first == globFasciata) {
                EXPECT_NE(fasciata.at(i).second, v.second);
            } else {
                EXPECT_EQ(fasciata.at(i).second, v.second);
            }
            for (float c : fasciata.at(i).second)
                EXPECT_GT(c, 0.0f);
        }
        m.GestioneAste.MutElem(pA, nA).Asta.IdFrp = 0;
        // A 10 cm jacket on the columns' section type.
        int tipo = 0;
        {
            checkdata::TColonna::FileApri(false);
            auto k = std::make_unique<checkdata::TColonna>();
            k->FileRead(prima.begin()->first);
            tipo = k->Tipologia;
            checkdata::TColonna::FileChiudi();
        }
        vantor2::Consolidamento_Record j;
        j.Tipo = 15;
        j.R[1] = j.R[2] = 10;
        j.B[1] = 20;
        j.B[2] = 16;
        j.B[3] = j.B[4] = 1;
        j.B[6] = 15;
        j.B[7] = 8;
        vantor2::TSezione t = m.EditorTipologie.Tipologia(tipo);
        ASSERT_EQ(t.Forma, 'R');
        t.NumConsolidamenti = 1;
        t.Consolidamenti[1] = static_cast<uint8_t>(m.EditorConsolidamenti.Aggiungi(j) + 1);
        m.ModificaTipologia(tipo, t);
        const auto incamiciata = capacita();
        int cambiate = 0;
        for (const auto& [i, v] : prima) {
            cambiate += incamiciata.at(i).second != v.second;
            for (float c : incamiciata.at(i).second)
                EXPECT_GT(c, 0.0f);
        }
        EXPECT_GT(cambiate, 0);
        std::printf("chord rotation capacities at the first column's foot: bare %.5f, wrapped %.5f, jacketed %.5f\n",
                    prima.begin()->second.second[0], fasciata.begin()->second.second[0],
                    incamiciata.begin()->second.second[0]);

        // A widening in reinforced concrete (5 cm each side, 10 cm below,
        // its own 3φ20 below) on the ductile beams' section type: their
        // collapse rotations become those of the widened section (they
        // were ignored before: the same figures).
        auto travi = [&] {
            TFallimentiPGA fx;
            VerificaRotazioniDuttiliPGA(m, lin, StatoLimitePGA_SLV, 10.0, fx);
            std::map<int64_t, std::pair<int, float>> v;
            checkdata::TCampata::FileApri(false);
            auto c = std::make_unique<checkdata::TCampata>();
            for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
                c->FileRead(i);
                if (c->Mater != checkdata::MatCA || c->TipoElementoPGA != checkdata::TEPGA_Duttile)
                    continue;
                // Beams on the soil have no rotation demand: no entry.
                const auto pf = c->Mat_CA.PreFle(0);
                float cap = 0;
                for (std::size_t e = 0; e < 4; ++e)
                    cap = std::max(cap, pf.Get<float>(checkdata::TCampataPreFleSLU::VerCapDefDs + 2 + 52 * e + 20));
                if (cap > 0)
                    v[i] = {c->Tipologia, cap};
            }
            checkdata::TCampata::FileChiudi();
            return v;
        };
        const auto travi0 = travi();
        ASSERT_FALSE(travi0.empty());
        const int tipoTrave = travi0.begin()->second.first;
        vantor2::TSezione tt = m.EditorTipologie.Tipologia(tipoTrave);
        ASSERT_EQ(tt.Forma, 'R');
        vantor2::Consolidamento_Record w17;
        w17.Tipo = 17;
        w17.R[1] = w17.R[2] = 5;
        w17.R[4] = 10;
        w17.B[1] = 20; // corner bars
        w17.B[2] = 20;
        w17.B[4] = 1;  // one more below
        w17.B[7] = 15;
        w17.B[8] = 8;
        tt.NumConsolidamenti = 1;
        tt.Consolidamenti[1] = static_cast<uint8_t>(m.EditorConsolidamenti.Aggiungi(w17) + 1);
        m.ModificaTipologia(tipoTrave, tt);
        const auto travi1 = travi();
        int cambiateTravi = 0;
        for (const auto& [i, v] : travi0) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(travi1.count(i));
            if (v.first == tipoTrave)
                cambiateTravi += travi1.at(i).second != v.second;
            else
                EXPECT_EQ(travi1.at(i).second, v.second);
            EXPECT_GT(travi1.at(i).second, 0.0f);
        }
        EXPECT_GT(cambiateTravi, 0);
        std::printf("chord rotation capacity at the first ductile beam's start: bare %.5f, widened %.5f\n",
                    travi0.begin()->second.second, travi1.begin()->second.second);
    }

    // Every member brittle by the preferences: the statistics follow.
    auto pref = pga.getPreferenze();
    pref.ClassificazionePerResistenze = 2;
    const auto soloFragili = IdentificaElementiPGA(m, lin, pref, 1.0);
    EXPECT_EQ(soloFragili.Duttili, 0);
    EXPECT_EQ(soloFragili.Fragili, membri);
    int fragiliStat = 0;
    for (const auto& p : checks::CalcolaStatistichePGA(os, numPiani).Piani)
        fragiliStat += p.Fragili;
    EXPECT_EQ(fragiliStat, membri);
    std::printf("members %d, ductile %d\n", membri, duttili);

    // The ductile columns were checked on their chord rotation at the last
    // step (the deformation-capacity flags of the life-safety block); the
    // damage-limit check at the site's action writes every column's block
    // with θy, the demand and their ratio, and counts the failures.
    const int erroriSLD = VerificaRotazioniSLDPGA(m, lin, SpostamentiPGA_SLD, 1.0);
    {
        using P = checkdata::TColonnaPreFleSLU;
        checkdata::TColonna::FileApri(false);
        auto k = std::make_unique<checkdata::TColonna>();
        int colonneSLD = 0, falliteSLD = 0;
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            k->FileRead(i);
            if (k->Mater != checkdata::MatCA || k->EsitoVerifica == checkdata::EV_None)
                continue;
            SCOPED_TRACE(i);
            EXPECT_TRUE(k->Mat_CA.PreFle(0).Bool(P::VerCapDefDs));
            const auto pf = k->Mat_CA.PreFle(2);
            ASSERT_TRUE(pf.Bool(P::VerCapDefDl));
            ++colonneSLD;
            bool ok = true;
            for (std::size_t e = 0; e < 4; ++e) {
                const std::size_t o = P::VerCapDefDl + 2 + 52 * e;
                const int sez = pf.Get<int32_t>(o), comb = pf.Get<int32_t>(o + 4);
                const float dom = pf.Get<float>(o + 16), ty = pf.Get<float>(o + 20), rap = pf.Get<float>(o + 24);
                // The foot's planes first (check section 3), then the head's (1).
                EXPECT_EQ(sez, e < 2 ? 3 : 1);
                EXPECT_GE(comb, 1);
                // θy = φy Lv/3 + 0.0013 (1 + 1.5 h/Lv) + ...: above its constant.
                EXPECT_GT(ty, 0.0013f);
                if (dom > 1e-14f) {
                    EXPECT_NEAR(rap, std::min(10000.0f, ty / dom), 1e-4f * rap);
                }
                ok = ok && rap >= 1;
            }
            EXPECT_EQ(pf.Bool(P::VerCapDefDl + 1), ok);
            falliteSLD += ok ? 0 : 1;
        }
        checkdata::TColonna::FileChiudi();
        EXPECT_EQ(colonneSLD, colonneCompresse);
        EXPECT_GE(erroriSLD, falliteSLD);

        // A failing member's capacity PGA of the damage limit (deformation
        // capacity) is the step's multiplier at its first failure; a member
        // that holds has none. At the site's action every member holds: the
        // check is run at 5 and 10 times it.
        const auto capacitaSLD = [&] {
            std::vector<double> v;
            checkdata::TCampata::FileApri(false);
            auto c = std::make_unique<checkdata::TCampata>();
            for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
                c->FileRead(i);
                const checkdata::TPGALamda l = c->PGALamda_SldRig;
                v.push_back(l.VetPga[2]);
            }
            checkdata::TCampata::FileChiudi();
            checkdata::TColonna::FileApri(false);
            auto k = std::make_unique<checkdata::TColonna>();
            for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
                k->FileRead(i);
                const checkdata::TPGALamda l = k->PGALamda_SldRig;
                v.push_back(l.VetPga[2]);
            }
            checkdata::TColonna::FileChiudi();
            return v;
        };
        const auto trovati = [](const std::vector<double>& v) {
            return static_cast<int>(
                std::count_if(v.begin(), v.end(), [](double x) { return x < checkdata::TPGALamda::SogliaTrovata; }));
        };
        EXPECT_EQ(trovati(capacitaSLD()), erroriSLD);
        const int errori5 = VerificaRotazioniSLDPGA(m, lin, SpostamentiPGA_SLD, 5.0, false);
        EXPECT_GT(errori5, 0);
        const auto dopo5 = capacitaSLD();
        EXPECT_EQ(trovati(dopo5), errori5);
        for (double x : dopo5)
            if (x < checkdata::TPGALamda::SogliaTrovata) {
                EXPECT_EQ(x, 5.0);
            }
        // The same step again, skipping the members found: none is checked
        // again, none fails, nothing moves.
        EXPECT_EQ(VerificaRotazioniSLDPGA(m, lin, SpostamentiPGA_SLD, 5.0, true), 0);
        EXPECT_EQ(capacitaSLD(), dopo5);
        // Twice that, every member checked: at least as many fail; those
        // found keep their lower multiplier, the new ones take 10.
        const int errori10 = VerificaRotazioniSLDPGA(m, lin, SpostamentiPGA_SLD, 10.0, false);
        EXPECT_GE(errori10, errori5);
        const auto dopo10 = capacitaSLD();
        ASSERT_EQ(dopo10.size(), dopo5.size());
        int nuovi = 0;
        for (std::size_t i = 0; i < dopo5.size(); ++i) {
            if (dopo5[i] < checkdata::TPGALamda::SogliaTrovata) {
                EXPECT_EQ(dopo10[i], 5.0) << i;
            } else if (dopo10[i] < checkdata::TPGALamda::SogliaTrovata) {
                EXPECT_EQ(dopo10[i], 10.0) << i;
                ++nuovi;
            }
        }
        EXPECT_EQ(trovati(dopo10), errori5 + nuovi);
        std::printf("damage-limit capacity PGA: %d members found at 5, %d more at 10 (%d failing)\n", errori5,
                    nuovi, errori10);
        std::printf("damage-limit chord rotation at the site's action: %d members fail (%d columns)\n", erroriSLD,
                    falliteSLD);
    }

    std::string f;
    for (int x : fallimenti)
        f += std::to_string(x) + " ";
    // SLD and SLC: the concrete beams and columns are checked at every step
    // after the first on that limit state's envelope (SLC: before the
    // calculation produced no SLC results and the run stopped at the second
    // step with "il calcolo non ha prodotto i risultati"); the step
    // after which they first fail bounds the limit state's capacity; their
    // records hold the results in that limit state's blocks, and the SLV
    // capacity is the plain run's.
    EXPECT_NEAR(r.Capacita.L[0], CapacitaSLVEsistente, 1e-12);
    if (elementiAltroStato) {
        const bool slc = modo == TModoEsistente::SLCElementi;
        const uint8_t sl = slc ? StatoLimitePGA_SLC : StatoLimitePGA_SLD;
        const int slot = slc ? SlotPGA_SLC : SlotPGA_SLD, blocco = slc ? 1 : 2;
        const auto& perPasso = membriAltroStato[sl];
        ASSERT_FALSE(perPasso.empty());
        EXPECT_EQ(perPasso.begin()->first, 1u);
        std::size_t primoCA = 0;
        std::string fa;
        for (const auto& [k, n] : perPasso) {
            fa += std::to_string(k + 1) + ":" + std::to_string(n) + " ";
            if (n > 0 && primoCA == 0)
                primoCA = k;
        }
        ASSERT_GT(primoCA, 0u) << fa;
        EXPECT_GT(r.Capacita.L[static_cast<std::size_t>(slot)], 0);
        EXPECT_LE(r.Capacita.L[static_cast<std::size_t>(slot)],
                  static_cast<double>(primoCA) * corlin::TDatiCalcoloPGA::PassoLambda + 1e-12);
        checkdata::ImpostaNomeFileTmp(base);
        int colonne = 0, campate = 0;
        checkdata::TColonna::FileApri(false);
        auto k = std::make_unique<checkdata::TColonna>();
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            k->FileRead(i);
            if (k->Mater != checkdata::MatCA || k->EsitoVerifica == checkdata::EV_None)
                continue;
            ++colonne;
            EXPECT_TRUE(k->Mat_CA.PreFle(blocco).Bool(checkdata::TColonnaPreFleSLU::Eseguita)) << "colonna " << i;
            EXPECT_TRUE(k->Mat_CA.PreFle(0).Bool(checkdata::TColonnaPreFleSLU::Eseguita)) << "colonna " << i;
            EXPECT_FALSE(k->Mat_CA.PreFle(3 - blocco).Bool(checkdata::TColonnaPreFleSLU::Eseguita)) << "colonna " << i;
        }
        checkdata::TColonna::FileChiudi();
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || c->EsitoVerifica == checkdata::EV_None || c->Forma == u'F')
                continue;
            ++campate;
            EXPECT_TRUE(c->Mat_CA.PreFle(blocco).Bool(checkdata::TCampataPreFleSLU::Eseguita)) << "trave " << i;
            EXPECT_TRUE(c->Mat_CA.Taglio(blocco).Bool(checkdata::TCampataTaglioSLU::Eseguita)) << "trave " << i;
        }
        checkdata::TCampata::FileChiudi();
        EXPECT_GT(colonne, 0);
        EXPECT_GT(campate, 0);
        std::printf("%s: beam and column failures per step %s; capacity %.2f\n", slc ? "SLC" : "SLD", fa.c_str(),
                    r.Capacita.L[static_cast<std::size_t>(slot)]);
    }
    std::printf("SLV failures per step: %s\ncapacities %.2f %.2f %.2f %.2f %.2f, steps %zu\n", f.c_str(),
                r.Capacita.L[0], r.Capacita.L[1], r.Capacita.L[2], r.Capacita.L[3], r.Capacita.L[4], stati.size());
}

INSTANTIATE_TEST_SUITE_P(Esempio, PassoPGAEsistente,
                         ::testing::Values(TModoEsistente::Predefinito, TModoEsistente::SLDElementi,
                                           TModoEsistente::SLOSenzaRisultati, TModoEsistente::Interrotto,
                                           TModoEsistente::RotazioniSLD, TModoEsistente::SLCElementi));

// The step's phase of the elevation spans counts the failures of their
// second check with the bars the plain run laid: at λ 1.12 span 16 of the
// assessed framed example holds with its sections' counts and fails bar by
// bar at the far column face (tests/checks/test_campate_barre_passo_pga.cpp,
// riferimenti/campata_sedici_passo_pga.py); the step counts every span
// failed bar by bar as a bending failure and names no span unchecked.
// (At λ 2.5 with the bars a step designed anew, fourteen spans failed so.)
TEST(PassoPGA, CampateFalliteBarraPerBarraContateDalPasso)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "calcrun_passo_pga_campate_barre", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Sito.qX = d.Sito.qY = 2.5f;
            d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
            d.Codici.TipoAnalisi = 1;
        });
    });
    ASSERT_TRUE(e.Riuscito);
    corlin::TDatiCalcoloPGA pga;
    pga.setNomeFileCalcolo(e.Base + ".calcolazionePGA");
    pga.setNomeFilePreferenze(e.Base + ".prefCalPGA");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    {
        // The plain run first: its spans' bars are the building's.
        checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + SuffissoCalcolo);
        mv.NumThread = 2;
        mv.VerificaElementi(corlin::TV_SLV, Fase::FaseVerCampateElev, false);
        mv.RiverificaCampateConFerriPosatiVer(corlin::TV_SLV);
    }
    auto s = ServiziPassoPGA(e.Modello, e.Calcolo, pga, e.Base, {}, 2);
    s.GeneraElementi();
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFallimentiPGA f;
    s.VerificaFase(StatoLimitePGA_SLV, Fase::FaseVerCampateElev, {1.12, 1.12}, false, false, f);
    // The records as the step left them: those failed in bending.
    int flessione = 0, falliteBarre = 0;
    bool sedici = false;
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
        c->FileRead(i);
        if (c->Mat_CA.PreFle(0).CodiceSlu(1) != 0)
            ++flessione;
        if (const auto* g = c->Mat_CA.SezioniBarre[0].Governante(); g && g->Coeff < 1) {
            ++falliteBarre;
            sedici = sedici || (i == 15 && std::abs(g->Coeff - 0.9887) < 0.002);
        }
    }
    checkdata::TCampata::FileChiudi();
    EXPECT_TRUE(sedici);
    EXPECT_EQ(falliteBarre, 1);
    EXPECT_EQ(flessione, 1);
    EXPECT_EQ(f.VettTipoVerErr[0], flessione);
    EXPECT_TRUE(f.VettTipoVerEff[0]);
    EXPECT_EQ(f.NonVerificati, 0);
}
