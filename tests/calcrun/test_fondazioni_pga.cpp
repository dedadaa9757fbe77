// The foundations of an existing building under assessment and the
// preference that leaves its concrete members out: with it off, foundation
// beams, plinths and rafts are asked nothing ("non richiesto": no outcome,
// neither failed nor unchecked), in a plain check run and at a step of the
// PGA assessment alike; with it on, each is checked.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "calcrun/pga/UPassoPGA.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"
#include "support/guardia_preferenze.h"

namespace fs = std::filesystem;
using namespace calcrun;
using Fase = checks::TTipoFaseVerifica;

namespace {

constexpr int NumCampateFond = 12; // 50 cm spans of the foundation beam

// One storey of an existing building on three kinds of foundation: a
// 400 x 400 cm raft on soil with a 30 x 30 column at its centre; a
// foundation beam 600 cm long on soil, loaded at its middle; a column on a
// direct plinth 200 x 180 x 60 cm. Every soil node over one sand column.
// `sismico`: on the example's site (L'Aquila, soil C), so that the linear
// solution holds the collapse state's combinations; `Hx`: a horizontal
// force (daN) in the permanent condition at the head of the plinth's column,
// the storey then without a rigid floor.
void CreaFondazioniEsistenti(nubrel::TInputMovra& m, bool sismico = false, float Hx = 0)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
        e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, {true, 1.35f, 150.0f});
    });
    vantor2::TSezione fond;
    fond.Forma = 'F';
    fond.Nome = "Trave rovescia";
    fond.NumMateriale = fond.NumMateriale2 = 1;
    fond.Fondazione = true;
    fond.D[1] = 40, fond.D[2] = 30, fond.D[3] = 30;
    fond.H[1] = 30, fond.H[2] = 50;
    const int tf = m.AggiungiTipologia(fond);
    vantor2::TSezione pil;
    pil.Forma = 'R';
    pil.Nome = "P30x30";
    pil.NumMateriale = pil.NumMateriale2 = 1;
    pil.D[1] = pil.D[2] = 30;
    const int tp = m.AggiungiTipologia(pil);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaDatiGenerali([sismico, Hx](nubrel::TStrutturaDatiGenerali& d) {
        // A force at a column's head stays on that column: no rigid floor
        // shares it with the raft's column.
        if (Hx != 0)
            d.Opzioni.ImpalcatiRigidi = 0;
        d.Sito.ZonaSismica = 0;
        if (sismico)
            nubrel::SitoEsempio(d.Sito, nubrel::TGrigliaPericolosita::Default());
        d.Materiali.WinklerTrasl = 2.0f;
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Carico";
        d.Azioni.Tipi[1] = 1;
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    vantor2::TColStrato c;
    c.Nome = "Sabbia";
    c.NumStrati = 1;
    auto& s = c.Strati[1];
    s.Nome = "Sabbia";
    s.Val[vantor2::TStrato::Spessore] = 3000;
    s.Val[vantor2::TStrato::PesoVolume] = 1800;
    s.Val[vantor2::TStrato::PesoVolumeSommerso] = 800;
    s.Val[vantor2::TStrato::AngoloAttrito] = 30;
    s.Val[vantor2::TStrato::ModuloElastico] = 300;
    s.Val[vantor2::TStrato::Poisson] = 0.3f;
    const int col = m.ColonneStratigrafiche->aggiungiColonna(c);

    // The raft, fixed lines 1-4, its column on line 5.
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {400.0f, 0.0f}, {400.0f, 400.0f}, {0.0f, 400.0f}, {200.0f, 200.0f}})
        m.AggiungiFiloFisso(x, y);
    m.InserisciPilastro(5, 1, tp);
    const int n = m.InserisciSolaio(m.SolaiPlatee, {1, 2, 3, 4}, 0, 0);
    auto raft = m.SolaiPlatee.getMaglia(n, 0);
    raft.Spessore = 50;
    raft.NumMateriale = 1;
    raft.PlateaFondazione = 1;
    raft.Winkler = 2;
    raft.Ferri = {16, 16, 20, 20};
    m.SolaiPlatee.Sostituisci(0, n, raft, 0, true);
    m.GestioneNodi.setVincoliEsterni(0, 1, 3);
    m.GestioneNodi.setVincoliEsterni(0, 2, 2);
    m.GestioneNodi.setCarichi(1, 5, 1, 0, 0, -40000);

    // The beam, lines 6-18, held in plan and against twist.
    const int primo = m.AggiungiFiloFisso(1000, 0);
    for (int i = 1; i <= NumCampateFond; ++i)
        m.AggiungiFiloFisso(1000 + 50.0f * static_cast<float>(i), 0);
    for (int i = 0; i < NumCampateFond; ++i)
        m.InserisciTrave(primo + i, primo + i + 1, 0, tf);
    for (int i = 0; i <= NumCampateFond; ++i) {
        m.GestioneNodi.setVincoliEsterni(0, primo + i, 1 | 2 | 8 | 32);
        nubrel::TPlinto p;
        p.ColonnaStrati = col;
        m.ImpostaPlinto(primo + i, 0, p);
    }
    m.GestioneNodi.setCarichi(0, primo + NumCampateFond / 2, 1, 0, 0, -20000);

    // The plinth's column.
    const int f = m.AggiungiFiloFisso(2500, 0);
    m.InserisciPilastro(f, 1, tp);
    m.GestioneNodi.setVincoliEsterni(0, f, 63);
    m.GestioneNodi.setCarichi(1, f, 1, Hx, 0, -60000);
    vantor2::TTipologiaPlinti t;
    t.Nome = "Plinto 200x180";
    t.NumMatCls = 1;
    t.NumMatAcc = 1;
    t.B = 200;
    t.L = 180;
    t.H = 60;
    nubrel::TPlinto pl;
    pl.Tipo = m.EditorTipologiePlinti.Aggiungi(t);
    pl.ColonnaStrati = col;
    m.ImpostaPlinto(f, 0, pl);
    m.SvuotaStoria();
}

// The outcome byte of every record of a phase's family.
std::vector<uint8_t> EsitiFase(const std::string& base, Fase fase)
{
    std::vector<uint8_t> out;
    if (fase == Fase::FaseVerCampateFond) {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            c->FileRead(i);
            out.push_back(c->EsitoVerifica);
        }
        checkdata::TCampata::FileChiudi();
    } else if (fase == Fase::FaseVerPlinti) {
        const auto b = vantor::CaricaFile(base + ".Plinti");
        for (std::size_t o = 0; o + checkdata::plinto::Dimensione <= b.size(); o += checkdata::plinto::Dimensione)
            out.push_back(b[o + checkdata::plinto::Esito]);
    } else {
        const auto b = vantor::CaricaFile(base + ".Platee");
        for (std::size_t o = 0; o + sizeof(checkdata::TPLatea) <= b.size(); o += sizeof(checkdata::TPLatea)) {
            auto p = std::make_unique<checkdata::TPLatea>();
            std::memcpy(p->data(), b.data() + o, sizeof(checkdata::TPLatea));
            out.push_back(p->Get<uint8_t>(checkdata::TPLatea::EsitoVerifica));
        }
    }
    return out;
}

// The long-term bearing term of the plinth's first block: Nd, Rd,
// Rd / γR, safety factor.
std::array<float, 4> PortanzaLungoTerminePlinto(const std::string& base)
{
    const auto b = vantor::CaricaFile(base + ".Plinti");
    EXPECT_EQ(b.size(), checkdata::plinto::Dimensione);
    std::array<float, 4> v{};
    if (b.size() == checkdata::plinto::Dimensione)
        std::memcpy(v.data(),
                    b.data() + checkdata::plinto::Blocchi[0] + checks::ris_plinto::Inizio + checks::ris_plinto::QlimLt,
                    sizeof v);
    return v;
}

} // namespace

// The switch of the concrete members, on and off, over the three
// foundation families, as a plain run's phase and as the phase of the
// assessment's first SLV step (λ 0.1).
TEST(FondazioniPGA, InterruttoreMembratureCAPerLeFondazioni)
{
    const TGuardiaPreferenzeVerifiche guardia;
    struct TFamiglia {
        Fase F;
        const char* Nome;
        int Elementi;
        const char* Riga; // the log's line of the elements left out
    };
    const TFamiglia famiglie[] = {
        {Fase::FaseVerCampateFond, "travi di fondazione", NumCampateFond,
         "Verifica Travi di Fondazione: 12 elementi senza verifica (Travi di fondazione in cemento armato escluse "
         "dalle preferenze della valutazione sismica)"},
        {Fase::FaseVerPlinti, "plinti", 1,
         "Verifica Plinti: 1 elemento senza verifica (Plinti in cemento armato esclusi dalle preferenze della "
         "valutazione sismica)"},
        {Fase::FaseVerPlatee, "platee", 1,
         "Verifica Platee: 1 elemento senza verifica (Platee in cemento armato escluse dalle preferenze della "
         "valutazione sismica)"}};
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_fondazioni_pga";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    nubrel::TInputMovra m;
    CreaFondazioniEsistenti(m);
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    ASSERT_TRUE(CalcolaLineareSenzaFinestra(m, lin, base));
    corlin::TDatiCalcoloPGA pga;
    pga.setNomeFileCalcolo(base + ".calcolazionePGA");
    pga.setNomeFilePreferenze(base + ".prefCalPGA");
    for (const uint8_t acceso : {uint8_t{1}, uint8_t{0}}) {
        SCOPED_TRACE(acceso ? "membrature in c.a. verificate" : "membrature in c.a. escluse");
        auto p = pga.getPreferenze();
        p.VerificaAsteCA = acceso;
        pga.aggiornaValoriPreferenze(p);
        const auto atteso = [&](const TFamiglia& f) {
            const auto esiti = EsitiFase(base, f.F);
            ASSERT_EQ(static_cast<int>(esiti.size()), f.Elementi);
            for (const uint8_t e : esiti)
                EXPECT_EQ(e != checkdata::EV_None, acceso != 0) << static_cast<int>(e);
        };
        // A plain check run of the assessed building, on check elements
        // made anew as the assessment makes them.
        TServiziPassoPGA s = ServiziPassoPGA(m, lin, pga, base, {}, 2);
        s.GeneraElementi();
        checkdata::ImpostaNomeFileTmp(base);
        {
            checks::TMotoreVerifiche mv(m, base, base + SuffissoCalcolo);
            mv.NumThread = 2;
            checks::TGiornaleVerifiche g;
            mv.Giornale = &g;
            for (const auto& f : famiglie) {
                SCOPED_TRACE(f.Nome);
                mv.VerificaElementi(0, f.F, false);
                const auto& c = mv.PerFase[f.F];
                EXPECT_EQ(c.Elementi, f.Elementi) << g.Testo();
                EXPECT_EQ(c.NonVerificati, 0) << g.Testo();
                EXPECT_EQ(c.NonRichiesti, acceso ? 0 : f.Elementi) << g.Testo();
                EXPECT_EQ(c.Verificati, acceso ? f.Elementi : 0) << g.Testo();
                if (!acceso)
                    EXPECT_EQ(c.Falliti, 0);
                EXPECT_EQ(g.Testo().find(f.Riga) != std::string::npos, !acceso) << g.Testo();
                atteso(f);
            }
        }
        // The first step of the assessment at SLV.
        s.GeneraElementi();
        checkdata::ImpostaNomeFileTmp(base);
        for (const auto& f : famiglie) {
            SCOPED_TRACE(f.Nome);
            TFallimentiPGA fall;
            ASSERT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLV, f.F, {0.1, 0.1}, true, false, fall));
            EXPECT_EQ(fall.NonVerificati, 0);
            if (!acceso)
                for (const int k : fall.VettTipoVerErr)
                    EXPECT_EQ(k, 0);
            atteso(f);
        }
    }
}

// The plinth at a step of the assessment (SLV, λ 0.3) and in a plain run of
// the assessed building: its bearing from the node's reactions of the
// linear solution under the limit state's combinations, by hand
// (riferimenti/portanza_plinto_passo_pga.py). The building has no seismic
// action, so the multiplier moves nothing: the step and the plain run take
// the same partial factors and give the same figures, under each design
// approach of the preferences.
TEST(FondazioniPGA, PortanzaPlintoAlPasso)
{
    struct TCaso {
        const char* Nome;
        bool SoloApproccio2;
        double Nd, Rd, CS; // long-term term: Rd = A qlim / γR, Rd / Nd
    };
    // Approach 2: A1 alone (Nd = 1.3 G, M1, γR 2.3). The building is an NTC
    // 2018 model, which admits approach 2 alone for the foundations: approach
    // 1 asked gives the same (under NTC 2008 set A2 would govern, Nd = 1.0
    // G, M2, γR 1.8: Rd 47803.67, Rd/Nd 0.72348).
    const TCaso casi[] = {{"approccio 1", false, 85897.5, 73899.2, 0.86032},
                          {"approccio 2", true, 85897.5, 73899.2, 0.86032}};
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_fondazioni_pga_plinto";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    nubrel::TInputMovra m;
    CreaFondazioniEsistenti(m);
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    ASSERT_TRUE(CalcolaLineareSenzaFinestra(m, lin, base));
    corlin::TDatiCalcoloPGA pga;
    pga.setNomeFileCalcolo(base + ".calcolazionePGA");
    pga.setNomeFilePreferenze(base + ".prefCalPGA");
    pga.aggiornaValoriPreferenze(pga.getPreferenze());
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.Nome);
        // The bearing capacity from the soil column, by Brinch Hansen.
        checkdata::TPreferenzeVerifiche pref = checkdata::PreferenzeVerifiche();
        pref.Varie.Calc_Port_Da_Strat = true;
        pref.Varie.Metodo_verifica_capacita_portante = 3;
        pref.Varie.Esegui_Solo_Approccio_2 = caso.SoloApproccio2;
        const TGuardiaPreferenzeVerifiche guardia(pref);
        TServiziPassoPGA s = ServiziPassoPGA(m, lin, pga, base, {}, 2);
        const auto confronta = [&](const std::array<float, 4>& v) {
            EXPECT_NEAR(v[0], caso.Nd, 0.5);
            EXPECT_NEAR(v[1], caso.Rd, 5.0);
            EXPECT_NEAR(v[2], caso.Rd, 5.0);
            EXPECT_NEAR(v[3], caso.CS, 0.0051); // kept to two decimals
        };
        s.GeneraElementi();
        checkdata::ImpostaNomeFileTmp(base);
        {
            SCOPED_TRACE("passo SLV");
            TFallimentiPGA fall;
            ASSERT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLV, Fase::FaseVerPlinti, {0.3, 0.3}, false, false, fall));
            EXPECT_EQ(fall.NonVerificati, 0);
            // Below 1 the soil fails the step, and the step counts it.
            EXPECT_EQ(fall.VettTipoVerErr[3], 1);
            confronta(PortanzaLungoTerminePlinto(base));
        }
        s.GeneraElementi();
        checkdata::ImpostaNomeFileTmp(base);
        {
            checks::TMotoreVerifiche mv(m, base, base + SuffissoCalcolo);
            mv.NumThread = 1;
            checks::TGiornaleVerifiche g;
            mv.Giornale = &g;
            mv.VerificaElementi(0, Fase::FaseVerPlinti, false);
            EXPECT_EQ(mv.PerFase[Fase::FaseVerPlinti].Verificati, 1) << g.Testo();
            EXPECT_EQ(g.Testo().find("non disponibili"), std::string::npos) << g.Testo();
            SCOPED_TRACE("corsa delle verifiche");
            confronta(PortanzaLungoTerminePlinto(base));
        }
    }
}

// Sliding of the same plinth under a horizontal force of 5000 daN at its
// column's head, at a step (SLV, λ 0.3) as in a plain run: drained, Rd = N
// tan(2/3 φ'd) / γR, the least Rd / V of the combinations, by hand
// (riferimenti/portanza_plinto_passo_pga.py).
TEST(FondazioniPGA, ScorrimentoPlintoAlPasso)
{
    struct TCaso {
        const char* Nome;
        bool SoloApproccio2;
        double N, V, Rd, CS;
    };
    // One permanent condition: a combination's N and V scale together.
    // Approach 2: A1 (1.3 G, 1.3 H, δ = 20°, γR 1.1); approach 1 asked of
    // this NTC 2018 model takes approach 2 (under NTC 2008 set A2 would
    // govern: 1.0 G, 1.0 H, δ from tan φ' / 1.25, γR 1.1, Rd/V 3.56488).
    const TCaso casi[] = {{"approccio 1", false, 85897.5, 6500.0, 28421.94, 4.37261},
                          {"approccio 2", true, 85897.5, 6500.0, 28421.94, 4.37261}};
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_fondazioni_pga_scorrimento";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    nubrel::TInputMovra m;
    CreaFondazioniEsistenti(m, false, 5000);
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    ASSERT_TRUE(CalcolaLineareSenzaFinestra(m, lin, base));
    checkdata::ImpostaNomeFileTmp(base);
    checks::GeneraElementiVerifiche(m, *lin.GetPSefInput(), lin, nullptr, 0);
    const auto rec = vantor::CaricaFile(base + ".Plinti");
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.Nome);
        checkdata::TPreferenzeVerifiche pref = checkdata::PreferenzeVerifiche();
        pref.Varie.Esegui_Solo_Approccio_2 = caso.SoloApproccio2;
        const TGuardiaPreferenzeVerifiche guardia(pref);
        for (const bool passo : {true, false}) {
            SCOPED_TRACE(passo ? "passo SLV" : "corsa delle verifiche");
            checks::TRisorseVerifica r(m, base + SuffissoCalcolo, 0, Fase::FaseVerPlinti);
            r.PassoPGA = passo;
            r.MoltiplicatoreSismico = 0.3;
            const auto run = checks::CalcolaPlintoModello(rec, r);
            EXPECT_EQ(run.Dati.SoloVerQlim_Pga, passo);
            const auto& lt = run.Ris.SlittLt;
            ASSERT_TRUE(lt.Eseguita);
            EXPECT_NEAR(lt.Nmaxslitt, caso.N, 0.5);
            EXPECT_NEAR(lt.TaglioMax, caso.V, 0.5);
            EXPECT_NEAR(lt.Frd, caso.Rd, 0.5);
            EXPECT_NEAR(lt.CoeffSicSlitt, caso.CS, 1e-3);
        }
    }
}

// The foundations at the collapse and damage-limit steps of an assessed
// building on a seismic site: the foundation beams are checked at each step
// like the other members, into the step's own block (the step no longer
// stops as "non eseguibili"); the plinth at the collapse step under its
// seismic combination (λ 0: the seismic action scaled away, Nd = G) with
// the partial factors of a seismic combination, by hand
// (riferimenti/portanza_plinto_passo_pga.py).
TEST(FondazioniPGA, FondazioniAiPassiSLCESLD)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_fondazioni_pga_slc_sld";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    nubrel::TInputMovra m;
    CreaFondazioniEsistenti(m, true);
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    ASSERT_TRUE(CalcolaLineareSenzaFinestra(m, lin, base));
    corlin::TDatiCalcoloPGA pga;
    pga.setNomeFileCalcolo(base + ".calcolazionePGA");
    pga.setNomeFilePreferenze(base + ".prefCalPGA");
    pga.aggiornaValoriPreferenze(pga.getPreferenze());
    struct TCaso {
        const char* Nome;
        bool SoloApproccio2;
        double Rd, CS;
    };
    // The seismic combination's actions at 1, M1 on the soil and the seismic
    // γR 2.3 (NTC 2018 §7.11.1, §7.11.5.3.1 Tab. 7.11.II) whatever approach
    // the preferences ask for the static combinations: approach 1 took set
    // A2 with M2 and γR 1.8 before.
    const TCaso casi[] = {{"approccio 1", false, 73899.2, 1.11841}, {"approccio 2", true, 73899.2, 1.11841}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.Nome);
        checkdata::TPreferenzeVerifiche pref = checkdata::PreferenzeVerifiche();
        pref.Varie.Calc_Port_Da_Strat = true;
        pref.Varie.Metodo_verifica_capacita_portante = 3;
        pref.Varie.Esegui_Solo_Approccio_2 = caso.SoloApproccio2;
        pref.Varie.Esegui_Verifica_capacita_portante = true;
        pref.Varie.Esegui_Verifica_capacita_portante_Sld = true;
        const TGuardiaPreferenzeVerifiche guardia(pref);
        TServiziPassoPGA s = ServiziPassoPGA(m, lin, pga, base, {}, 2);
        {
            // The plain run first: the steps check the bars it designs.
            s.GeneraElementi();
            checkdata::ImpostaNomeFileTmp(base);
            checks::TMotoreVerifiche mv(m, base, base + SuffissoCalcolo);
            mv.NumThread = 2;
            mv.VerificaElementi(corlin::TV_SLV, Fase::FaseVerCampateFond, false);
        }
        struct TPasso {
            const char* Nome;
            uint8_t Stato;
            int Blocco; // the span's soil block of the state
        };
        for (const TPasso& p : {TPasso{"SLC", StatoLimitePGA_SLC, 1}, TPasso{"SLD", StatoLimitePGA_SLD, 2}}) {
            SCOPED_TRACE(p.Nome);
            s.GeneraElementi();
            checkdata::ImpostaNomeFileTmp(base);
            TFallimentiPGA fall;
            ASSERT_NO_THROW(s.VerificaFase(p.Stato, Fase::FaseVerCampateFond, {0.2, 0.2}, false, false, fall));
            EXPECT_EQ(fall.NonVerificati, 0);
            checkdata::TCampata::FileApri(false);
            auto c = std::make_unique<checkdata::TCampata>();
            int conTerreno = 0;
            for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
                c->FileRead(i);
                EXPECT_NE(c->EsitoVerifica, checkdata::EV_None);
                for (int ls = 0; ls < 3; ++ls)
                    EXPECT_EQ(c->Mat_CA.PortFond(ls).EseguitoEntry(0), ls == p.Blocco) << i << " " << ls;
                conTerreno += c->Mat_CA.PortFond(p.Blocco).EseguitoEntry(0);
            }
            checkdata::TCampata::FileChiudi();
            EXPECT_EQ(conTerreno, NumCampateFond);
        }
        s.GeneraElementi();
        checkdata::ImpostaNomeFileTmp(base);
        TFallimentiPGA fall;
        ASSERT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLC, Fase::FaseVerPlinti, {0.0, 0.0}, false, false, fall));
        EXPECT_EQ(fall.NonVerificati, 0);
        const auto v = PortanzaLungoTerminePlinto(base);
        EXPECT_NEAR(v[0], 66075.0, 0.5);
        EXPECT_NEAR(v[1], caso.Rd, 5.0);
        EXPECT_NEAR(v[3], caso.CS, 0.0051);
    }
    // The engineer's given design bearing, approach 2: the collapse step
    // reads the collapse state's (2 daN/cm², Rd = 200 x 180 x 2 = 72 000
    // daN), not the life-safety state's 3 daN/cm².
    checkdata::TPreferenzeVerifiche pref = checkdata::PreferenzeVerifiche();
    pref.Varie.Calc_Port_Da_Strat = false;
    pref.Varie.Esegui_Solo_Approccio_2 = true;
    pref.Varie.qlimd_Slv_lt_A1 = 3;
    pref.Varie.qlimd_Slc_lt_A1 = 2;
    const TGuardiaPreferenzeVerifiche guardia(pref);
    TServiziPassoPGA s = ServiziPassoPGA(m, lin, pga, base, {}, 2);
    s.GeneraElementi();
    checkdata::ImpostaNomeFileTmp(base);
    TFallimentiPGA fall;
    ASSERT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLC, Fase::FaseVerPlinti, {0.0, 0.0}, false, false, fall));
    const auto v = PortanzaLungoTerminePlinto(base);
    EXPECT_NEAR(v[0], 66075.0, 0.5);
    EXPECT_NEAR(v[2], 72000.0, 0.5);
    EXPECT_NEAR(v[3], 1.08968, 0.0051);
}

// A plain run over the check files an earlier run left: an element this
// run asks nothing of (the concrete members' switch turned off since) or
// cannot check (no checker for its family) goes back to the files with its
// outcome cleared, never with the earlier run's pass; and it is counted as
// such, not as passed.
TEST(FondazioniPGA, EsitiDellaCorsaPrecedenteAzzerati)
{
    const TGuardiaPreferenzeVerifiche guardia;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_fondazioni_pga_esiti";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    nubrel::TInputMovra m;
    CreaFondazioniEsistenti(m);
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    ASSERT_TRUE(CalcolaLineareSenzaFinestra(m, lin, base));
    corlin::TDatiCalcoloPGA pga;
    pga.setNomeFileCalcolo(base + ".calcolazionePGA");
    pga.setNomeFilePreferenze(base + ".prefCalPGA");
    const auto interruttore = [&](uint8_t acceso) {
        auto p = pga.getPreferenze();
        p.VerificaAsteCA = acceso;
        pga.aggiornaValoriPreferenze(p);
    };
    struct TCaso {
        const char* Nome;
        bool Escluse;        // the switch off at the second run
        bool SenzaVerificatore; // no checker of the family at the second run
    };
    const TCaso casi[] = {{"membrature in c.a. escluse", true, false},
                          {"famiglia senza verificatore", false, true}};
    struct TFamiglia {
        Fase F;
        checks::TFamigliaVerifica Famiglia;
        int Elementi;
    };
    const TFamiglia famiglie[] = {{Fase::FaseVerCampateFond, checks::TFamigliaVerifica::Campate, NumCampateFond},
                                  {Fase::FaseVerPlinti, checks::TFamigliaVerifica::Plinti, 1},
                                  {Fase::FaseVerPlatee, checks::TFamigliaVerifica::Platee, 1}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.Nome);
        TServiziPassoPGA s = ServiziPassoPGA(m, lin, pga, base, {}, 2);
        s.GeneraElementi();
        checkdata::ImpostaNomeFileTmp(base);
        // First run: every element checked, each outcome stored.
        interruttore(1);
        {
            checks::TMotoreVerifiche mv(m, base, base + SuffissoCalcolo);
            mv.NumThread = 2;
            for (const auto& f : famiglie) {
                mv.VerificaElementi(0, f.F, false);
                ASSERT_EQ(mv.PerFase[f.F].Verificati, f.Elementi);
                for (const uint8_t e : EsitiFase(base, f.F))
                    ASSERT_NE(e, checkdata::EV_None);
            }
        }
        // Second run on the same files.
        interruttore(caso.Escluse ? 0 : 1);
        for (const bool salta : {false, true}) {
            SCOPED_TRACE(salta ? "saltando gli elementi già verificati" : "tutti gli elementi");
            checks::TMotoreVerifiche mv(m, base, base + SuffissoCalcolo);
            mv.NumThread = 2;
            checks::TGiornaleVerifiche g;
            mv.Giornale = &g;
            for (const auto& f : famiglie) {
                SCOPED_TRACE(static_cast<int>(f.F));
                if (caso.SenzaVerificatore) {
                    if (f.Famiglia == checks::TFamigliaVerifica::Campate)
                        mv.Verificatori.RegistraCampataFondazione(checkdata::MatCA, {});
                    else
                        mv.Verificatori.RegistraRecord(f.Famiglia, {});
                }
                mv.VerificaElementi(0, f.F, salta);
                const auto& c = mv.PerFase[f.F];
                EXPECT_EQ(c.Elementi, f.Elementi) << g.Testo();
                EXPECT_EQ(c.Superati, 0) << g.Testo();
                EXPECT_EQ(c.Falliti, 0) << g.Testo();
                EXPECT_EQ(c.Saltati, 0) << g.Testo();
                EXPECT_EQ(c.Verificati, 0) << g.Testo();
                EXPECT_EQ(c.NonRichiesti, caso.Escluse ? f.Elementi : 0) << g.Testo();
                EXPECT_EQ(c.NonVerificati, caso.SenzaVerificatore ? f.Elementi : 0) << g.Testo();
                const auto esiti = EsitiFase(base, f.F);
                ASSERT_EQ(static_cast<int>(esiti.size()), f.Elementi);
                for (const uint8_t e : esiti)
                    EXPECT_EQ(e, checkdata::EV_None);
            }
        }
    }
}

// The assessment's preferences as the checkers get them: the run's copy,
// read once, wins over the file; a worker's resources without one read the
// file on first use and keep it for their life; a file that cannot be read
// raises its error at every call and keeps nothing, so that a run on it
// fails each element with the file's own message, as each element's read
// of it did.
TEST(FondazioniPGA, PreferenzeDellaCorsaLetteUnaVolta)
{
    const TGuardiaPreferenzeVerifiche guardia;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_fondazioni_pga_preferenze";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    const std::string file = base + ".prefCalPGA";
    nubrel::TInputMovra m;
    CreaFondazioniEsistenti(m);
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    ASSERT_TRUE(CalcolaLineareSenzaFinestra(m, lin, base));
    checkdata::ImpostaNomeFileTmp(base);
    const auto scrivi = [&](uint8_t ca) {
        corlin::TPGA_PreferenzeCalcolo p;
        p.VerificaAsteCA = ca;
        corlin::ScriviPreferenzeCalcoloPGA(file, p);
    };
    const auto risorse = [&] {
        return std::make_unique<checks::TRisorseVerifica>(m, base + SuffissoCalcolo, 0, Fase::FaseVerCampateFond);
    };
    scrivi(1);
    {
        auto copia = std::make_shared<corlin::TPGA_PreferenzeCalcolo>();
        copia->VerificaAsteCA = 0;
        const auto data = risorse();
        data->ImpostaPreferenzePGA(copia);
        const auto letta = risorse();
        EXPECT_TRUE(checks::CAEsclusoDallaValutazione(*data));
        EXPECT_FALSE(checks::CAEsclusoDallaValutazione(*letta));
        // Changed on disk: what each has stays; a new one reads the change.
        scrivi(0);
        EXPECT_TRUE(checks::CAEsclusoDallaValutazione(*data));
        EXPECT_FALSE(checks::CAEsclusoDallaValutazione(*letta));
        EXPECT_TRUE(checks::CAEsclusoDallaValutazione(*risorse()));
        const auto corsa = checks::PreferenzePGACorsa(m);
        ASSERT_TRUE(corsa);
        EXPECT_EQ(corsa->VerificaAsteCA, 0);
    }
    // A damaged file: no copy for the run, the error at every call.
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << "danno"; }
    EXPECT_FALSE(checks::PreferenzePGACorsa(m));
    {
        const auto r = risorse();
        EXPECT_THROW((void)r->PreferenzePGA(), vantor::EFileDanneggiato);
        EXPECT_THROW((void)r->PreferenzePGA(), vantor::EFileDanneggiato);
        checks::TMotoreVerifiche mv(m, base, base + SuffissoCalcolo);
        mv.NumThread = 2;
        checks::TGiornaleVerifiche g;
        mv.Giornale = &g;
        checks::GeneraElementiVerifiche(m, *lin.GetPSefInput(), lin, nullptr, 0);
        mv.VerificaElementi(0, Fase::FaseVerCampateFond, false);
        const auto& c = mv.PerFase[Fase::FaseVerCampateFond];
        EXPECT_EQ(c.Falliti, NumCampateFond);
        EXPECT_EQ(c.NonRichiesti, 0);
        EXPECT_NE(g.Testo().find("Il file delle preferenze di calcolo \"" + file + "\" è danneggiato"),
                  std::string::npos)
            << g.Testo();
        // Mended, the same resources read it.
        scrivi(1);
        EXPECT_EQ(r->PreferenzePGA().VerificaAsteCA, 1);
    }
    // A design reads none.
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
    });
    EXPECT_FALSE(checks::PreferenzePGACorsa(m));
}
