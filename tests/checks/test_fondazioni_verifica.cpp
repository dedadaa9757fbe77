// Foundation beams in the check run: the soil pressure under a beam on
// Winkler soil against Hetényi's closed forms, the design bearing capacity
// against the hand formula, the family through the run (1 and 4 threads
// alike), and bad input refused in Italian.
// References: tests/checks/riferimenti/fondazioni_verifica.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/foundations/UCampiDisegnoPlinto.h"
#include "checks/foundations/UCopriferriPlinto.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/corlin/Sef_calcolotensioniterreno.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"
#include "support/guardia_preferenze.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

constexpr float PFond = 20000;      // daN at the middle of the beam
constexpr int FiliFond = 25;         // every 50 cm over 1200 cm

vantor2::TSezione SezioneFondProva()
{
    vantor2::TSezione s;
    s.Forma = 'F';
    s.Nome = "Trave rovescia";
    s.NumMateriale = 1;
    s.NumMateriale2 = 1;
    s.Fondazione = true;
    s.D[1] = 40;   // web
    s.D[2] = 30;   // overhangs
    s.D[3] = 30;
    s.H[1] = 30;   // footing
    s.H[2] = 50;   // web above it
    return s;
}

// A free beam 1200 cm long on soil of 2 daN/cm³, its own weight and a load
// at the middle node; with `strati` one sand column (φ 30°, 1800 daN/m³)
// under every node.
void CreaTraveFondProva(nubrel::TInputMovra& m, bool strati)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    const int tf = m.AggiungiTipologia(SezioneFondProva());
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 0;
        d.Materiali.WinklerTrasl = 2.0f;
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Pilastro";
        d.Azioni.Tipi[1] = 1;
    });
    for (int i = 0; i < FiliFond; ++i)
        m.AggiungiFiloFisso(50.0f * static_cast<float>(i), 0);
    for (int i = 1; i < FiliFond; ++i)
        m.InserisciTrave(i, i + 1, 0, tf);
    // Held in plan and against twist: the soil alone carries it vertically.
    for (int f = 1; f <= FiliFond; ++f)
        m.GestioneNodi.setVincoliEsterni(0, f, 1 | 2 | 8 | 32);
    m.GestioneNodi.setCarichi(0, (FiliFond + 1) / 2, 1, 0, 0, -PFond);
    if (strati) {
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
        for (int f = 1; f <= FiliFond; ++f) {
            nubrel::TPlinto p;
            p.ColonnaStrati = col;
            m.ImpostaPlinto(f, 0, p);
        }
    }
}

struct TTraveFondCalcolata {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
};

TTraveFondCalcolata& TraveFond(bool strati)
{
    static std::map<bool, TTraveFondCalcolata> cache;
    auto& t = cache[strati];
    if (!t.E) {
        t.E = std::make_unique<esempio_test::TEsempioCalcolato>();
        esempio_test::CalcolaModello(*t.E, strati ? "fond_trave_strati" : "fond_trave_senza",
                                     [strati](nubrel::TInputMovra& m) { CreaTraveFondProva(m, strati); });
    }
    return t;
}

struct TCorsaFond {
    std::vector<std::vector<uint8_t>> Campate;   // the span records' soil blocks and outcomes
    std::vector<checkdata::TCampata> Record;
    std::string Giornale;
    TContatoriVerifiche Fase;
};

TCorsaFond CorriFond(esempio_test::TEsempioCalcolato& e, int thread)
{
    const TGuardiaPreferenzeVerifiche guardia;
    // Capacity from the strata, Brinch Hansen's formulas, Approach 2.
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Calc_Port_Da_Strat = true;
    v.Metodo_verifica_capacita_portante = 3;
    v.Esegui_Solo_Approccio_2 = true;
    // The bearing capacity asked for, as the preferences' defaults ask.
    v.Esegui_Verifica_capacita_portante = true;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = thread;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerCampateFond, false);
    TCorsaFond r;
    r.Giornale = g.Testo();
    r.Fase = mv.PerFase[TTipoFaseVerifica::FaseVerCampateFond];
    checkdata::TCampata::FileApri(false);
    const auto n = checkdata::TCampata::FileSize();
    for (int64_t i = 0; i < n; ++i) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(i);
        const auto b = c->Mat_CA.PortFond(0);
        r.Campate.emplace_back(b.data(), b.data() + 4 * checkdata::TCampataPortFondAx::DimEntry);
        r.Campate.back().push_back(c->EsitoVerifica);
        r.Record.push_back(*c);
    }
    checkdata::TCampata::FileChiudi();
    return r;
}

float CampoF(const checkdata::TCampata& c, int entry, std::size_t off)
{
    return c.Mat_CA.PortFond(0).Get<float>(checkdata::TCampataPortFondAx::Off(entry) + off);
}

} // namespace

// The solver's soil pressure under the free beam: its own weight settles it
// rigidly (q / B everywhere), the middle load gives Hetényi's peak; the
// pressures of the load carry the load.
TEST(FondazioniVerifica, PressioneTraveWinklerComeHetenyi)
{
    auto& t = TraveFond(false);
    ASSERT_TRUE(t.E->Riuscito);
    auto& calc = t.E->Calcolo;
    const auto& sef = *calc.GetPSefInput();
    ASSERT_GE(sef.Azioni.size(), 2u);
    // Conditions: find the own weight (uniform) and the load (peaked).
    int trovate = 0;
    for (int cond = 1; cond < static_cast<int>(sef.Azioni.size()); ++cond) {
        double pMax = -1e30, pMin = 1e30, xPicco = 0, risultante = 0;
        for (int a = 1; a <= sef.NumAste; ++a) {
            const auto p = corlin::CalcoloTensioniTerrenoAsta(calc, a, cond, corlin::TV_SLV);
            for (std::size_t i = 0; i < p.size(); ++i) {
                if (p[i].Pressione > pMax)
                    pMax = p[i].Pressione, xPicco = p[i].Punto.X;
                pMin = std::min(pMin, p[i].Pressione);
                if (i > 0) {
                    const double dx = std::fabs(p[i].Punto.X - p[i - 1].Punto.X);
                    risultante += 0.5 * (p[i].Pressione + p[i - 1].Pressione) * dx * 100;
                }
            }
        }
        if (pMax - pMin < 1e-4 && pMax > 0) {
            EXPECT_NEAR(pMax, 0.125, 0.125 * 0.002) << "peso proprio";
            ++trovate;
        } else if (pMax > 0.2) {
            EXPECT_NEAR(xPicco, 600, 0.5);
            // The solver's members deform in shear too, which Hetényi's
            // bending beam leaves out: the peak comes out a little higher.
            EXPECT_NEAR(pMax, 0.305881, 0.305881 * 0.02) << "carico concentrato";
            EXPECT_NEAR(risultante, PFond, PFond * 0.002);
            ++trovate;
        }
    }
    EXPECT_EQ(trovate, 2);
}

// The design bearing capacity of one section by hand: sand φ 30°, base
// 80 cm deep, footing 100 × 600 cm, Approach 2 (A1+M1+R3) and A2+M2+R2.
TEST(FondazioniVerifica, PortanzaDiProgettoComeAMano)
{
    TDatiPortanzaCampata d;
    d.Geo = GeometriaTraveFondazione(SezioneFondProva());
    EXPECT_DOUBLE_EQ(d.Geo.Bfond, 100);
    EXPECT_DOUBLE_EQ(d.Geo.Anima, 40);
    EXPECT_DOUBLE_EQ(d.Geo.H, 80);
    d.Lunghezze = {0, 600};
    TarrayColStra col;
    col.Strati.resize(2);
    col.Strati[1] = {1, 3000, 1800, 800, 30, 0, 0, 300, 0.3f, 0, 0, 0, 0, 0, false, 2};
    col.PesoAcqua = 1000;
    col.ProfPFond = 80;
    d.Colonne = {{}, col, col};
    d.ConColonna = {false, true, true};
    d.Metodo = 4;
    d.CodiceNorma = vantor::TNormativa::DM2018;
    d.Dan = vantor::DatiDANPredefiniti();
    d.Dan.Gruppi[2][0] = 1.0f;
    struct Caso {
        bool solo2;
        int approccio;
        double qd;
    };
    for (const Caso& k : {Caso{true, 4, 2.0867}, Caso{false, 5, 1.4202}}) {
        SCOPED_TRACE(k.approccio);
        d.SoloApproccio2 = k.solo2;
        const auto r = PortanzaSezioneCampata(d, {k.approccio, true, 0}, 300, 1.0);
        EXPECT_NEAR(r.qd, k.qd, 0.006);
        EXPECT_NEAR(r.cs, std::round(k.qd / 1.0 * 100) / 100, 0.011);
        EXPECT_EQ(r.risultato, 0);
    }
    // The governing section is the most loaded; above qd it fails (code 2).
    d.SoloApproccio2 = true;
    const auto e = VerificaTerrenoCampata(d, {4, true, 0}, {{0, 0.5}, {300, 2.5}, {600, -0.2}});
    EXPECT_DOUBLE_EQ(e.Ascissa, 300);
    EXPECT_DOUBLE_EQ(e.sigma, 2.5);
    EXPECT_EQ(e.Codice, 2);
    EXPECT_NEAR(e.CoeffSic, 0.84, 0.011);
    EXPECT_EQ(MessaggioTerrenoTrave(e.Codice, 4), "Verifica a capacità portante non superata (cond. A1+M1).");
    // No strata under any node: the check cannot be made and is not passed.
    d.ConColonna = {false, false, false};
    const auto nessuna = VerificaTerrenoCampata(d, {4, true, 0}, {{300, 1.0}});
    EXPECT_EQ(nessuna.Codice, 3);
    EXPECT_EQ(MessaggioTerrenoTrave(nessuna.Codice, 4),
              "Stratigrafia non assegnata o non corretta. Verifica non effettuata (cond. A1+M1).");
}

// Under the Eurocodes the default formula set is EN 1997-1 annex D (method
// 10), and the rock sets (9: Stagg-Zienkiewicz) scale by RQD²: the beam gets
// the capacity of the formula, not zero. The span is a 100 × 600 rectangle
// on Terzaghi's shape factors (sγ = 1 − 0.2 B/L).
TEST(FondazioniVerifica, PortanzaTraveEurocodiceERoccia)
{
    TDatiPortanzaCampata d;
    d.Geo = GeometriaTraveFondazione(SezioneFondProva());
    d.Lunghezze = {0, 600};
    TarrayColStra col;
    col.Strati.resize(2);
    col.Strati[1] = {1, 3000, 1800, 800, 30, 0, 0, 300, 0.3f, 0, 0, 0, 0, 0, false, 2};
    col.PesoAcqua = 1000;
    col.ProfPFond = 80;
    col.Rqd = 0.8f;
    d.Colonne = {{}, col, col};
    d.ConColonna = {false, true, true};
    d.CodiceNorma = vantor::TNormativa::Eurocodici;
    d.Dan = vantor::DatiDANPredefiniti();
    struct Caso {
        int metodo, approccio;
        double qd;
    };
    for (const Caso& k : {Caso{10, 4, 4.5885}, Caso{10, 5, 2.3519}, Caso{9, 4, 4.0474}}) {
        SCOPED_TRACE(testing::Message() << "metodo " << k.metodo << " approccio " << k.approccio);
        d.Metodo = k.metodo;
        const auto r = PortanzaSezioneCampata(d, {k.approccio, true, 0}, 300, 1.0);
        EXPECT_NEAR(r.qd, k.qd, 0.006);
        EXPECT_NEAR(r.qlim, k.qd, 0.006);
        EXPECT_EQ(r.risultato, 0);
        EXPECT_NEAR(r.cs, std::round(k.qd * 100) / 100, 0.011);
    }
    // A direct plinth 200 × 180 cm on the same column, method 10 under the
    // Eurocodes: the design load A'·qd, not zero.
    TDatiPortanzaPlinto dp;
    dp.metodo = 10;
    dp.Bx = 200;
    dp.By = 180;
    dp.N = 100000;
    TFlagPortanza fl;
    fl.rocciaOEurocodice = true;
    TEff_Inerziale_Cinem_In sismici;
    TRisPortanzaPlinto rp;
    CalcolaPortanzaPlinto(fl, sismici, &col, dp, TTabellaFattoriR(81, 1.0f), 0, true, rp);
    EXPECT_EQ(rp.risultato, 0);
    EXPECT_NEAR(rp.qd, 6.2184, 0.006);
    EXPECT_NEAR(rp.caricoProgetto, 223861.05, 223861.05 * 1e-4);
    EXPECT_NEAR(rp.cs, 2.24, 0.011);
}

// Sections that cannot be a foundation beam are refused in Italian.
TEST(FondazioniVerifica, SezioniNonValideRifiutate)
{
    struct Caso {
        const char* nome;
        std::function<void(vantor2::TSezione&)> cambia;
        const char* testo;
    };
    const Caso casi[] = {
        {"larghezza nulla", [](vantor2::TSezione& s) { s.D[1] = s.D[2] = s.D[3] = 0; }, "larghezza nulla"},
        {"altezza nulla", [](vantor2::TSezione& s) { s.H[1] = s.H[2] = 0; }, "altezza nulla"},
        {"non un numero", [](vantor2::TSezione& s) { s.D[1] = std::nanf(""); }, "larghezza nulla"},
        {"tee di elevazione", [](vantor2::TSezione& s) { s.Forma = 'T'; }, "non prevista per le travi di fondazione"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        auto s = SezioneFondProva();
        k.cambia(s);
        try {
            GeometriaTraveFondazione(s);
            ADD_FAILURE() << "accettata";
        } catch (const vantor::EMovra& e) {
            EXPECT_NE(std::string(e.what()).find(k.testo), std::string::npos) << e.what();
        }
    }
}

// The family through the run: every foundation span checked, the soil
// blocks written (the peak under the load, the hand capacity), the same
// bytes on 1 and 4 threads; without strata every span fails with the
// Italian reason in the log.
TEST(FondazioniVerifica, FamigliaNellaCorsa)
{
    auto& t = TraveFond(true);
    ASSERT_TRUE(t.E->Riuscito);
    const auto uno = CorriFond(*t.E, 1);
    const auto quattro = CorriFond(*t.E, 4);
    ASSERT_EQ(uno.Record.size(), static_cast<std::size_t>(FiliFond - 1));
    EXPECT_EQ(uno.Fase.Elementi, FiliFond - 1);
    EXPECT_EQ(uno.Fase.NonVerificati, 0);
    EXPECT_EQ(uno.Campate, quattro.Campate);
    float sigmaMax = 0;
    int piuCaricata = -1;
    const std::size_t n = uno.Record.size();
    for (std::size_t k = 0; k < n; ++k) {
        const auto& c = uno.Record[k];
        ASSERT_TRUE(c.Mat_CA.PortFond(0).EseguitoEntry(0));
        EXPECT_FLOAT_EQ(CampoF(c, 0, 5), 100.0f);
        // One sand column under every node: each 50 cm span is a 50 × 100
        // footing with the same capacity.
        EXPECT_NEAR(CampoF(c, 0, 21), 2.0968, 0.006);
        // The free beam loaded at its middle is symmetric.
        EXPECT_NEAR(CampoF(c, 0, 13), CampoF(uno.Record[n - 1 - k], 0, 13), 1e-5);
        if (CampoF(c, 0, 13) > sigmaMax)
            sigmaMax = CampoF(c, 0, 13), piuCaricata = static_cast<int>(k);
        EXPECT_EQ(c.EsitoVerifica, checkdata::EV_OK);
        // The concrete under the soil pressure of set A1: its design
        // strength 0.85·fck/1.5 against the largest pressure of the span.
        const auto sc = c.Mat_CA.RisSchiaccB();
        ASSERT_TRUE(sc.Bool(0));
        EXPECT_TRUE(sc.EsitoVerifiche());
        const float Rcd = sc.Get<float>(5), Ed = sc.Get<float>(9);
        EXPECT_NEAR(Rcd, 0.85 * t.E->Modello.EditorMateriali.Cls(1).fck / 1.5, 1e-3);
        EXPECT_GE(Ed, CampoF(c, 0, 13) - 1e-6f);
        EXPECT_NEAR(sc.Get<float>(13), Rcd / Ed, 1e-3 * Rcd / Ed);
        // Not a seismic model: no damage-limit settlement.
        EXPECT_FALSE(c.Mat_CA.CedSLD().Bool(checkdata::TCedimentoSLD::eseguita));
    }
    // The peak under the load: 1.3 (own weight + Hetényi's peak), within the
    // shear deformation of the solver's members.
    ASSERT_EQ(piuCaricata, 11);
    EXPECT_NEAR(sigmaMax, 0.560145, 0.560145 * 0.02);
    EXPECT_FLOAT_EQ(CampoF(uno.Record[11], 0, 1), 50.0f);
    EXPECT_FLOAT_EQ(CampoF(uno.Record[12], 0, 1), 0.0f);
    EXPECT_FLOAT_EQ(CampoF(uno.Record[12], 0, 13), sigmaMax);

    auto& s = TraveFond(false);
    ASSERT_TRUE(s.E->Riuscito);
    const auto senza = CorriFond(*s.E, 2);
    EXPECT_EQ(senza.Fase.Falliti, FiliFond - 1);
    for (const auto& c : senza.Record) {
        EXPECT_EQ(c.EsitoVerifica, checkdata::EV_KO);
        EXPECT_EQ(c.Mat_CA.PortFond(0).CodeEntry(0), 3);
    }
    EXPECT_NE(senza.Giornale.find("Stratigrafia non assegnata o non corretta"), std::string::npos) << senza.Giornale;
}

// The same beam as an existing one under assessment, its C25/30 entered by
// class with the tests' mean stored (fcm 150, FC 1.35): the concrete
// crushing under the soil is a brittle mechanism at fm/(FC·1.5) = 74.074
// (riferimenti/travi_fondazione_materiali_esistenti.py), not the class's
// 0.85·250/1.5 = 141.667 nor fm/FC = 111.111 it read before.
TEST(FondazioniVerifica, SchiacciamentoDellaTraveEsistente)
{
    auto& t = TraveFond(true);
    ASSERT_TRUE(t.E->Riuscito);
    auto& m = t.E->Modello;
    const auto tipo = m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento;
    const auto prima = m.EditorMateriali.MaterialeEsistente(vantor2::TTipoMateriale::Cls, 1);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, {true, 1.35f, 150.0f});
    });
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    const auto corsa = CorriFond(*t.E, 2);
    m.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
        e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, prima);
    });
    m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = tipo; });
    ASSERT_EQ(corsa.Record.size(), static_cast<std::size_t>(FiliFond - 1));
    for (const auto& c : corsa.Record) {
        const auto sc = c.Mat_CA.RisSchiaccB();
        ASSERT_TRUE(sc.Bool(0));
        EXPECT_NEAR(sc.Get<float>(5), 74.074, 1e-3);
    }
}

namespace {

constexpr float PPlinto = 60000;     // daN on the column head

// A 30 × 30 column 300 cm high on a direct plinth 200 × 180 × 60 cm set
// 20 cm off the column along x, on the sand column; `strati` false leaves
// the plinth without strata.
void CreaPlintoProva(nubrel::TInputMovra& m, bool strati)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = 1;
    p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 0;
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Carico";
        d.Azioni.Tipi[1] = 1;
    });
    m.AggiungiFiloFisso(0, 0);
    m.InserisciPilastro(1, 1, tp);
    m.GestioneNodi.setVincoliEsterni(0, 1, 63);
    m.GestioneNodi.setCarichi(1, 1, 1, 0, 0, -PPlinto);
    vantor2::TTipologiaPlinti t;
    t.Nome = "Plinto 200x180";
    t.NumMatCls = 1;
    t.NumMatAcc = 1;
    t.B = 200;
    t.L = 180;
    t.H = 60;
    nubrel::TPlinto pl;
    pl.Tipo = m.EditorTipologiePlinti.Aggiungi(t);
    pl.EccX = 20;
    if (strati) {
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
        pl.ColonnaStrati = m.ColonneStratigrafiche->aggiungiColonna(c);
    }
    m.ImpostaPlinto(1, 0, pl);
}

std::vector<uint8_t> PrimoPlinto(const std::string& base)
{
    const auto b = vantor::CaricaFile(base + ".Plinti");
    return std::vector<uint8_t>(b.begin(), b.begin() + std::min(b.size(), checkdata::plinto::Dimensione));
}

} // namespace

// The plinth of the column by hand: the ultimate actions of the node with
// the column's eccentricity and the footing's weight give a trapezoid of
// contact pressure; the run checks it and writes its outcome.
TEST(FondazioniVerifica, PlintoEccentricoComeAMano)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "fond_plinto", [](nubrel::TInputMovra& m) { CreaPlintoProva(m, true); });
    ASSERT_TRUE(e.Riuscito);
    const TGuardiaPreferenzeVerifiche guardia;
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Calc_Port_Da_Strat = true;
    v.Metodo_verifica_capacita_portante = 3;
    v.Esegui_Solo_Approccio_2 = true;
    // The bearing capacity asked for, as the preferences' defaults ask.
    v.Esegui_Verifica_capacita_portante = true;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    auto rec = PrimoPlinto(e.Base);
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
    const auto run = CalcolaPlintoModello(rec, r);
    const auto& fam = run.Ris.famiglie[FamSluA1];
    ASSERT_TRUE(fam.eseguita);
    ASSERT_GE(fam.base.size(), 2u);
    // N = 1.3 (load + column + footing), the column 20 cm off the centre:
    // only its own force is moved, the footing weighs at the centre
    // (e = 1.3 · 60675 · 20 / 85897.5; 20 cm when the weight was moved too).
    for (std::size_t i = 1; i < fam.base.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(fam.base[i].N, 85897.5, 1.0);
        EXPECT_NEAR(std::fabs(fam.base[i].ex), 18.3655, 1e-3);
    }
    EXPECT_NEAR(fam.pMax, 3.700667, 3.700667 * 1e-4);
    // The capacity of the strata (A1+M1+R3) on the effective footprint
    // B' = 200 − 2·18.3655 cm by 180 cm (EN 1997-1 Annex D): the design load
    // qd·B'·L' falls short of N. (It carried N only while a negative
    // eccentricity widened the footing to 236.7 cm.)
    EXPECT_EQ(run.Portanza.risultato, Codice(TEsitoGeotecnico::PortanzaInsufficiente));
    EXPECT_NEAR(run.Portanza.caricoProgetto, run.Portanza.qd * (200 - 2 * 18.3655) * 180,
                0.01 * run.Portanza.caricoProgetto);
    EXPECT_NEAR(run.CoeffSicPortanza, run.Portanza.caricoProgetto / run.Portanza.caricoAgente, 0.011);
    EXPECT_LT(run.CoeffSicPortanza, 1.0);

    TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 2;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPlinti, false);
    const auto& c = mv.PerFase[TTipoFaseVerifica::FaseVerPlinti];
    EXPECT_EQ(c.Elementi, 1);
    EXPECT_EQ(c.NonVerificati, 0);
    EXPECT_EQ(c.Falliti, 1);
    const auto dopo = PrimoPlinto(e.Base);
    EXPECT_EQ(dopo[checkdata::plinto::Blocchi[0]], 1);
    // The body passes; the soil does not.
    EXPECT_EQ(run.Ris.CodeErrorSlu, 0);
    EXPECT_EQ(run.Ris.CodeErrorFlessione, 0);
    EXPECT_EQ(run.Ris.CodeErrorTaglio, 0);
    EXPECT_EQ(dopo[checkdata::plinto::Blocchi[0] + 4], CodicePlinto::PressioneEccessiva);
    EXPECT_EQ(dopo[checkdata::plinto::Esito], checkdata::EV_KO) << g.Testo();
    EXPECT_NE(g.Testo().find("Verifica a capacità portante del terreno non superata"), std::string::npos)
        << g.Testo();

    // A design pressure of the preferences of 1 daN/cm² in place of the
    // strata: the footing is not enough, and the log says why.
    v.Calc_Port_Da_Strat = false;
    v.qlimd_Slv_lt_A1 = 1.0f;
    TMotoreVerifiche mv2(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv2.NumThread = 1;
    TGiornaleVerifiche g2;
    mv2.Giornale = &g2;
    mv2.VerificaElementi(0, TTipoFaseVerifica::FaseVerPlinti, false);
    v.Calc_Port_Da_Strat = true;
    v.qlimd_Slv_lt_A1 = 0;
    EXPECT_EQ(mv2.PerFase[TTipoFaseVerifica::FaseVerPlinti].Falliti, 1);
    EXPECT_EQ(PrimoPlinto(e.Base)[checkdata::plinto::Esito], checkdata::EV_KO);
    EXPECT_NE(g2.Testo().find("Verifica a capacità portante del terreno non superata"), std::string::npos)
        << g2.Testo();
}

// The body's cover is the model's "Copriferro Corpo Plinti" (4 cm by
// default, 6 as an engineer may set it), no longer a fixed 5: the effective
// depth d = H - c - φ/2 of the 60 cm footing moves the least bending steel along
// B = 200 cm (NTC 2018 4.1.6.1.1) and the shear's vmin (NTC 2018
// 4.1.2.3.5.1), and the record the sheet reads keeps the same cover
// (riferimenti/plinto_copriferro.py). A cover not below half the height
// is an Italian error, no check.
TEST(FondazioniVerifica, CopriferroDelCorpoDalModello)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "fond_plinto_cop", [](nubrel::TInputMovra& m) { CreaPlintoProva(m, true); });
    ASSERT_TRUE(e.Riuscito);
    const TGuardiaPreferenzeVerifiche guardia;
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Calc_Port_Da_Strat = true;
    v.Metodo_verifica_capacita_portante = 3;
    v.Esegui_Verifica_capacita_portante = true;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto rec = PrimoPlinto(e.Base);
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    auto copriferro = [&](float c) {
        e.Modello.ModificaDatiGenerali([c](nubrel::TStrutturaDatiGenerali& d) { d.Materiali.Copriferri[9] = c; });
    };
    EXPECT_FLOAT_EQ(e.Modello.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[9], 4.0f);
    struct TCaso {
        float cop;
        double vmin, AsMin;
    };
    // The cover to the bottom mesh: d = H - c - φ/2 of the lower layer, on
    // the bars laid (18 and 16 mm) for As,min, on the least bar (12 mm) for
    // the size factor of vmin. With the fixed 5 cm: vmin 0.351729 N/mm²,
    // As,min 16.30175 cm²; with d = H - c: 0.349950 and 16.59814 (4 cm).
    for (const TCaso c : {TCaso{4, 0.3510112, 16.33141}, TCaso{6, 0.3546843, 15.76826}}) {
        SCOPED_TRACE(c.cop);
        copriferro(c.cop);
        TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
        const auto run = CalcolaPlintoModello(rec, r);
        EXPECT_DOUBLE_EQ(run.Dati.cop, c.cop);
        EXPECT_NEAR(run.Dati.taglio.P2, c.vmin, 1e-6);
        ASSERT_TRUE(run.Ris.armaturaX.eseguita);
        EXPECT_NEAR(run.Ris.armaturaX.AsMin, c.AsMin, 1e-4);
    }
    for (const float c : {0.0f, 30.0f}) {
        SCOPED_TRACE(c);
        copriferro(c);
        TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
        try {
            (void)CalcolaPlintoModello(rec, r);
            ADD_FAILURE() << "verifica eseguita con copriferro " << c;
        } catch (const vantor::EMovra& err) {
            EXPECT_NE(std::string(err.what()).find("copriferro del corpo dei plinti"), std::string::npos)
                << err.what();
        }
    }
    // The record the plinth sheet reads ("COPRIFERRO" of its note) keeps the model's cover.
    copriferro(6);
    TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 1;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPlinti, false);
    const auto dopo = PrimoPlinto(e.Base);
    float copRecord = 0;
    std::memcpy(&copRecord,
                dopo.data() + checkdata::plinto::Blocchi[0] + checks::ris_plinto::Inizio + checks::ris_plinto::disegno::Cop,
                sizeof copRecord);
    EXPECT_FLOAT_EQ(copRecord, 6.0f);
    copriferro(4);
}

// Covers from the durability data (the general data's switch): the body of
// the C25/30 footing (NTC 2018, read as its class) takes the nominal cover of
// the exposure class, max(φ 12, cmin,dur, 10) + 10 mm: XC2 25 → 3.5 cm, XD1
// 40 → 5.0, XS3 50 → 6.0, and the check measures its depth from it (XS3:
// the least steel and vmin of the 6 cm case above). Without the switch the
// model's 4 cm is kept and, below the class's cmin,dur, told in the log as
// for spans and columns; the switch without an active class says why it is
// not followed (riferimenti/copriferri_durabilita_fondazioni.py).
TEST(FondazioniVerifica, CopriferroDelCorpoDaiDatiDiDurabilita)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "fond_plinto_dur", [](nubrel::TInputMovra& m) { CreaPlintoProva(m, true); });
    ASSERT_TRUE(e.Riuscito);
    const TGuardiaPreferenzeVerifiche guardia;
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Calc_Port_Da_Strat = true;
    v.Metodo_verifica_capacita_portante = 3;
    v.Esegui_Verifica_capacita_portante = true;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto rec = PrimoPlinto(e.Base);
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    ASSERT_EQ(e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa, vantor::TNormativa::DM2018);
    struct TCaso {
        int classe;
        uint8_t durabilita, daDurabilita;
        double cop;
        std::vector<std::string> avvisi;
    };
    const TCaso casi[] = {
        {2, 1, 1, 3.5, {}},
        {5, 1, 1, 5.0, {}},
        {10, 1, 1, 6.0, {}},
        {10, 1, 0, 4.0,
         {"Corpo del plinto \"Plinto 200x180\": copriferro netto alle staffe 4.0 cm inferiore al copriferro minimo "
          "di durabilità 5.0 cm della classe di esposizione XS3"}},
        {2, 1, 0, 4.0, {}},
        {10, 0, 1, 4.0,
         {"Plinto \"Plinto 200x180\": copriferri dai dati di durabilità non disponibili (classe di esposizione non "
          "attivata o normativa senza tabella dei copriferri): si usano quelli dei dati generali"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.classe * 100 + c.durabilita * 10 + c.daDurabilita);
        e.Modello.ModificaDatiGenerali([&c](nubrel::TStrutturaDatiGenerali& d) {
            d.Materiali.ClasseEsposizione = c.classe;
            d.Materiali.Durabilita = c.durabilita;
            d.Materiali.CopriferriDaDurabilita = c.daDurabilita;
        });
        TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
        const auto run = CalcolaPlintoModello(rec, r);
        EXPECT_DOUBLE_EQ(run.Dati.cop, c.cop);
        EXPECT_EQ(run.Dati.CalcDa_Durab, c.durabilita && c.daDurabilita);
        EXPECT_EQ(r.Avvisi, c.avvisi);
        // The concrete's Rck of the damage-limit record, beside the cover.
        EXPECT_DOUBLE_EQ(run.Dati.Rck, 300);
        if (c.classe == 10 && c.durabilita && c.daDurabilita) {
            EXPECT_NEAR(run.Dati.taglio.P2, 0.3546843, 1e-6);
            ASSERT_TRUE(run.Ris.armaturaX.eseguita);
            EXPECT_NEAR(run.Ris.armaturaX.AsMin, 15.76826, 1e-4);
        }
    }
    // The run's log shows the warning under the plinth's title.
    {
        const auto& w = casi[3];
        e.Modello.ModificaDatiGenerali([&w](nubrel::TStrutturaDatiGenerali& d) {
            d.Materiali.ClasseEsposizione = w.classe;
            d.Materiali.Durabilita = w.durabilita;
            d.Materiali.CopriferriDaDurabilita = w.daDurabilita;
        });
        TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 1;
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPlinti, false);
        EXPECT_EQ(mv.PerFase[TTipoFaseVerifica::FaseVerPlinti].Verificati, 1);
        EXPECT_NE(g.Testo().find(w.avvisi[0]), std::string::npos) << g.Testo();
    }
    e.Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Materiali.ClasseEsposizione = 0;
        d.Materiali.Durabilita = 0;
        d.Materiali.CopriferriDaDurabilita = 0;
    });
}

// The socket's bars at its own cover, the general data's "Copriferro
// Bicchiere Plinti" (the body's 4 cm once stood in for it whatever the
// engineer set): 6 cm is 6 cm; a model that never set it (0) keeps the
// body's; under the durability data the larger of its own and the class's
// at the socket's least bar, 8 mm (XC2 3.5 under its 4, XS3 6.0 over its 4,
// its 7 over XS3's 6.0). The record the sheet and the report read keeps the
// same cover; a figure below the class's is told as the body's
// (riferimenti/plinto_copriferro_bicchiere.py).
TEST(FondazioniVerifica, CopriferroDelBicchiereDaiDatiGenerali)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "fond_plinto_bic", [](nubrel::TInputMovra& m) {
        CreaPlintoProva(m, true);
        auto& t = m.EditorTipologiePlinti.Tipi().at(0);
        t.Bicchiere = true;
        t.GiuntoBicchiere = 5;
        t.SpessoreBicchiere = 20;
        t.AltezzaBicchiere = 70;
    });
    ASSERT_TRUE(e.Riuscito);
    const TGuardiaPreferenzeVerifiche guardia;
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Calc_Port_Da_Strat = true;
    v.Metodo_verifica_capacita_portante = 3;
    v.Esegui_Verifica_capacita_portante = true;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto rec = PrimoPlinto(e.Base);
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    using OB = TOrigineCopriferroBicchiere;
    struct TCaso {
        int classe;
        uint8_t durabilita, daDurabilita;
        float bicchiere;
        double cop;
        OB origine;
    };
    const TCaso casi[] = {
        {0, 0, 0, 4, 4.0, OB::DatiGenerali}, {0, 0, 0, 6, 6.0, OB::DatiGenerali}, {0, 0, 0, 0, 4.0, OB::ComeCorpo},
        {2, 1, 1, 4, 4.0, OB::DatiGenerali}, {10, 1, 1, 4, 6.0, OB::Durabilita},  {10, 1, 1, 7, 7.0, OB::DatiGenerali},
        {10, 1, 0, 4, 4.0, OB::DatiGenerali},
    };
    const std::string avviso = "Bicchiere del plinto \"Plinto 200x180\": copriferro netto alle staffe 4.0 cm "
                               "inferiore al copriferro minimo di durabilità 5.0 cm della classe di esposizione XS3";
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.classe) + " " + std::to_string(c.daDurabilita) + " " + std::to_string(c.bicchiere));
        e.Modello.ModificaDatiGenerali([&c](nubrel::TStrutturaDatiGenerali& d) {
            d.Materiali.ClasseEsposizione = c.classe;
            d.Materiali.Durabilita = c.durabilita;
            d.Materiali.CopriferriDaDurabilita = c.daDurabilita;
            d.Materiali.Copriferri[8] = c.bicchiere;
        });
        const auto cp = CopriferriPlinto(e.Modello, 1, 250);
        EXPECT_DOUBLE_EQ(cp.Bicchiere, c.cop);
        EXPECT_EQ(cp.OrigineBicchiere, c.origine);
        TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
        const auto run = CalcolaPlintoModello(rec, r);
        ASSERT_TRUE(run.Ris.bicchiereEseguito) << run.Ris.messaggio;
        EXPECT_DOUBLE_EQ(run.Ris.datiBicchiere.copBic, c.cop);
        EXPECT_EQ(run.Ris.bicchiere.CodeErrorRes_B, 0);
        const bool avvisato = std::find(r.Avvisi.begin(), r.Avvisi.end(), avviso) != r.Avvisi.end();
        EXPECT_EQ(avvisato, c.classe == 10 && c.durabilita && !c.daDurabilita);
        auto dopo = rec;
        ScriviEsitoPlinto(dopo, run);
        float copRecord = 0;
        std::memcpy(&copRecord, dopo.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + ris_plinto::CopBic,
                    sizeof copRecord);
        EXPECT_FLOAT_EQ(copRecord, static_cast<float>(c.cop));
    }
    e.Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Materiali.ClasseEsposizione = 0;
        d.Materiali.Durabilita = 0;
        d.Materiali.CopriferriDaDurabilita = 0;
        d.Materiali.Copriferri[8] = 4;
    });
}

// A horizontal force along x at the column head (300 cm, fixed on the
// plinth) bends the footing along its side B = 200 cm, which lies along x:
// the base moment Fx (300 + 60) adds to the column's offset in x, nothing
// goes across L. The plinth turned by 90° has B along y: the same moment
// goes across its L, the offset stays along its B
// (riferimenti/plinto_forza_orizzontale.py).
TEST(FondazioniVerifica, ForzaOrizzontaleLungoIlLatoDelPlinto)
{
    struct Caso {
        float Fx, rotazione;
        double ex, ey, pMax;
    };
    for (const Caso c : {Caso{1000, 0, -12.917140, 0, 3.310667}, Caso{-1000, 0, -23.813848, 0, 4.090667},
                         Caso{-1000, 90, -18.365494, 5.448354, 4.134000}}) {
        SCOPED_TRACE(testing::Message() << c.Fx << " " << c.rotazione);
        esempio_test::TEsempioCalcolato e;
        const std::string nome = std::string("fond_plinto_fx_") + (c.Fx > 0 ? "pos" : "neg") +
                                 (c.rotazione != 0 ? "_ruotato" : "");
        esempio_test::CalcolaModello(e, nome, [&](nubrel::TInputMovra& m) {
            CreaPlintoProva(m, true);
            m.GestioneNodi.setCarichi(1, 1, 1, c.Fx, 0, -PPlinto);
            nubrel::TPlinto pl = m.Plinti.getPlinto(1, 0);
            pl.Rotazione = c.rotazione;
            m.ImpostaPlinto(1, 0, pl);
        });
        ASSERT_TRUE(e.Riuscito);
        checkdata::ImpostaNomeFileTmp(e.Base);
        GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
        auto rec = PrimoPlinto(e.Base);
        ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
        TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
        const auto run = CalcolaPlintoModello(rec, r);
        const auto& fam = run.Ris.famiglie[FamSluA1];
        ASSERT_GE(fam.base.size(), 2u);
        // The rows of the moment's envelope carry the force's base moment;
        // those of the characteristic moment (the standard conditions, none
        // here) only the column's offset.
        bool piena = false;
        for (std::size_t i = 1; i < fam.base.size(); ++i) {
            SCOPED_TRACE(i);
            const double ex = fam.base[i].ex, ey = std::fabs(fam.base[i].ey);
            const bool conForza = std::fabs(ex - c.ex) < 1e-3 && std::fabs(ey - c.ey) < 1e-3;
            const bool soloPilastro = std::fabs(ex + 18.3655) < 1e-3 && ey < 1e-6;
            EXPECT_TRUE(conForza || soloPilastro) << ex << " " << ey;
            piena = piena || conForza;
        }
        EXPECT_TRUE(piena);
        EXPECT_NEAR(fam.pMax, std::max(c.pMax, 3.700667), 1e-4 * c.pMax);
    }
}

// The same horizontal force at the head of a column at the centre of a
// square plinth, along +x, -x, +y and -y in turn: the moment at the base of
// the footing is F (300 + 60) whichever the direction (the shear's moment
// adds to the column's foot moment), so the eccentricity and the largest
// contact pressure are the same for x and y, the pressure's centre on the
// force's side (riferimenti/plinto_forza_quattro_versi.py).
TEST(FondazioniVerifica, ForzaOrizzontaleNeiQuattroVersi)
{
    struct CasoQV {
        float Fx, Fy;
        const char* nome;
    };
    const double e = 5.399325, pMax = 2.517937;
    for (const CasoQV c : {CasoQV{1000, 0, "fond_qv_xp"}, CasoQV{-1000, 0, "fond_qv_xn"}, CasoQV{0, 1000, "fond_qv_yp"},
                           CasoQV{0, -1000, "fond_qv_yn"}}) {
        SCOPED_TRACE(c.nome);
        esempio_test::TEsempioCalcolato es;
        esempio_test::CalcolaModello(es, c.nome, [&](nubrel::TInputMovra& m) {
            CreaPlintoProva(m, true);
            auto& t = m.EditorTipologiePlinti.Tipi().at(0);
            t.B = t.L = 200;
            auto p = m.Plinti.getPlinto(1, 0);
            p.EccX = 0;
            m.ImpostaPlinto(1, 0, p);
            m.GestioneNodi.setCarichi(1, 1, 1, c.Fx, c.Fy, -PPlinto);
        });
        ASSERT_TRUE(es.Riuscito);
        checkdata::ImpostaNomeFileTmp(es.Base);
        GeneraElementiVerifiche(es.Modello, *es.Calcolo.GetPSefInput(), es.Calcolo, nullptr, 0);
        auto rec = PrimoPlinto(es.Base);
        ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
        TRisorseVerifica r(es.Modello, es.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
        const auto run = CalcolaPlintoModello(rec, r);
        const auto& fam = run.Ris.famiglie[FamSluA1];
        ASSERT_GE(fam.base.size(), 2u);
        // The centre of pressure moves by (ex, -ey) from the footprint's
        // centroid: by e towards the force on the rows of the moment's
        // envelope, not at all on those of the characteristic moment (no
        // standard conditions here) nor across the force.
        const double sx = c.Fx > 0 ? 1 : c.Fx < 0 ? -1 : 0, sy = c.Fy > 0 ? 1 : c.Fy < 0 ? -1 : 0;
        int piene = 0;
        for (std::size_t i = 1; i < fam.base.size(); ++i) {
            SCOPED_TRACE(i);
            const double dx = fam.base[i].ex, dy = -fam.base[i].ey;
            const bool piena = std::fabs(dx - sx * e) < 1e-3 && std::fabs(dy - sy * e) < 1e-3;
            EXPECT_TRUE(piena || (std::fabs(dx) < 1e-6 && std::fabs(dy) < 1e-6)) << dx << " " << dy;
            piene += piena;
        }
        EXPECT_GE(piene, 1);
        EXPECT_NEAR(fam.pMax, pMax, 1e-4 * pMax);
    }
}

// The plinth of the column under the allowable-stress method (D.M.
// 09/01/1996, D.M. 11/03/1988): the method's one combination carries the
// loads unfactored, the body is checked against σc, σs, τc0, τc1 of its
// materials, the soil against the limit load over the global factor 3 or,
// when the preferences give a pressure, the largest contact pressure
// against it (riferimenti/plinto_ta_corsa.py).
TEST(FondazioniVerifica, PlintoAlleTensioniAmmissibili)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "fond_plinto_ta", [](nubrel::TInputMovra& m) {
        CreaPlintoProva(m, true);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.Normativa = vantor::TNormativa::Norm1;
            d.Codici.MetodoVerifica = 1;
        });
    });
    ASSERT_TRUE(e.Riuscito);
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    const auto salva = v;
    v.Calc_Port_Da_Strat = true;
    v.Metodo_verifica_capacita_portante = 3;
    v.Esegui_Verifica_capacita_portante = true;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    auto rec = PrimoPlinto(e.Base);
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 5, TTipoFaseVerifica::FaseVerPlinti);
    const auto run = CalcolaPlintoModello(rec, r);
    // Rck 300: σc 97.5, τc0 6, τc1 18.2857; B450C as FeB44k: σs 2550.
    EXPECT_EQ(run.Dati.metodo, 1);
    EXPECT_DOUBLE_EQ(run.Dati.sigmaAmmCls, 97.5);
    EXPECT_DOUBLE_EQ(run.Dati.sigmaAmmFe, 2550);
    EXPECT_DOUBLE_EQ(run.Dati.taglio.tauC0, 6);
    EXPECT_NEAR(run.Dati.taglio.tauC1, 18.285714, 1e-6);
    // N = 60000 + 675 + 5400 unfactored, the column's force 20 cm off.
    const auto& fam = run.Ris.famiglie[FamSluA1];
    ASSERT_TRUE(fam.eseguita) << run.Ris.messaggio;
    ASSERT_GE(fam.base.size(), 2u);
    for (std::size_t i = 1; i < fam.base.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(fam.base[i].N, 66075, 1.0);
        EXPECT_NEAR(std::fabs(fam.base[i].ex), 18.3655, 1e-3);
    }
    // Inside the kern: N/(B L) (1 + 6 e / B).
    EXPECT_NEAR(fam.pMax, 2.846667, 2.846667 * 1e-4);
    // No limit-state family runs.
    EXPECT_FALSE(run.Ris.famiglie[FamSleR].eseguita);
    EXPECT_FALSE(run.Ris.famiglie[FamSldA1].eseguita);
    // The soil: the limit load on unit factors over 3.
    ASSERT_LT(run.CoeffSicPortanza, 320000);
    EXPECT_NEAR(run.Portanza.caricoAgente, 66075, 1.0);
    EXPECT_NEAR(run.Portanza.caricoProgetto, run.Portanza.caricoLimite / 3, 1e-6 * run.Portanza.caricoLimite);
    EXPECT_NEAR(run.CoeffSicPortanza, run.Portanza.caricoProgetto / 66075, 0.006);
    EXPECT_EQ(run.Portanza.risultato == 0, run.CoeffSicPortanza >= 1);
    // The body's bars designed against the allowable stresses.
    for (const auto* f : {&run.Ris.flessioneX, &run.Ris.flessioneY}) {
        EXPECT_GT(f->As, 0);
        EXPECT_LE(f->sigmaC, 97.5 * (1 + 1e-6));
        EXPECT_LE(std::fabs(f->sigmaS), 2550 * (1 + 1e-6));
    }

    // The run writes its outcome, not a refusal.
    TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 1;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    ASSERT_EQ(mv.SceltaInviluppoBase(), 5);
    mv.VerificaElementi(mv.SceltaInviluppoBase(), TTipoFaseVerifica::FaseVerPlinti, false);
    EXPECT_EQ(mv.PerFase[TTipoFaseVerifica::FaseVerPlinti].NonVerificati, 0) << g.Testo();
    EXPECT_EQ(g.Testo().find("non disponibile"), std::string::npos) << g.Testo();
    EXPECT_EQ(g.Testo().find("Risultati non calcolati"), std::string::npos) << g.Testo();
    const auto dopo = PrimoPlinto(e.Base);
    EXPECT_EQ(dopo[checkdata::plinto::Blocchi[0]], 1);
    // The soil short of the allowable load fails the plinth.
    EXPECT_EQ(dopo[checkdata::plinto::Blocchi[0] + 4], CodicePlinto::PressioneEccessiva);
    EXPECT_EQ(dopo[checkdata::plinto::Esito], checkdata::EV_KO) << g.Testo();

    // A given allowable pressure: the largest contact pressure against it.
    v.Calc_Port_Da_Strat = false;
    struct Caso {
        float q;
        bool passa;
    };
    for (const Caso c : {Caso{2.5f, false}, Caso{3.0f, true}}) {
        SCOPED_TRACE(c.q);
        v.qlimd_Slv_lt_A1 = c.q;
        const auto k = CalcolaPlintoModello(rec, r);
        EXPECT_DOUBLE_EQ(k.Dati.Tat, c.q);
        EXPECT_EQ(k.Ris.CodeErrorSlu == CodicePlinto::PressioneEccessiva, !c.passa) << int(k.Ris.CodeErrorSlu);
        EXPECT_FALSE(k.CoeffSicPortanza < 320000);
    }
    v.qlimd_Slv_lt_A1 = 0;
    EXPECT_THROW(CalcolaPlintoModello(rec, r), vantor::EMovra);
    v = salva;
}

// A plinth without strata is failed with the Italian reason.
TEST(FondazioniVerifica, PlintoSenzaStratigrafiaFallito)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "fond_plinto_senza", [](nubrel::TInputMovra& m) { CreaPlintoProva(m, false); });
    ASSERT_TRUE(e.Riuscito);
    const TGuardiaPreferenzeVerifiche guardia;
    checkdata::PreferenzeVerifiche().Plinti.SetStratiNs(0);
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 1;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPlinti, false);
    EXPECT_EQ(mv.PerFase[TTipoFaseVerifica::FaseVerPlinti].Falliti, 1);
    EXPECT_EQ(PrimoPlinto(e.Base)[checkdata::plinto::Esito], checkdata::EV_KO);
    EXPECT_NE(g.Testo().find("Plinto senza stratigrafia assegnata"), std::string::npos) << g.Testo();
}

// A foundation tee that the model does not rest on soil (not flagged as a
// foundation, its ends fixed): no soil check is made, the web is still
// checked.
TEST(FondazioniVerifica, TraveSenzaTerrenoSoloCementoArmato)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "fond_trave_vincolata", [](nubrel::TInputMovra& m) {
        CreaTraveFondProva(m, true);
        auto s = SezioneFondProva();
        s.Fondazione = false;
        m.ModificaTipologia(1, s);
        m.GestioneNodi.setVincoliEsterni(0, 1, 63);
        m.GestioneNodi.setVincoliEsterni(0, FiliFond, 63);
    });
    ASSERT_TRUE(e.Riuscito);
    const auto r = CorriFond(e, 2);
    EXPECT_EQ(r.Fase.Elementi, FiliFond - 1);
    EXPECT_EQ(r.Fase.NonVerificati, 0);
    for (const auto& c : r.Record) {
        EXPECT_FALSE(c.Mat_CA.PortFond(0).Eseguita());
        EXPECT_TRUE(c.Mat_CA.PreFle(0).Bool(checkdata::TCampataPreFleSLU::Eseguita));
    }
}

// A span whose bending and shear pass but whose record holds a failed block
// (here a bearing entry of the collapse state) stays failed through the
// run's entry.
TEST(FondazioniVerifica, BloccoFallitoNonDiventaSuperato)
{
    auto& t = TraveFond(true);
    ASSERT_TRUE(t.E->Riuscito);
    auto c = CorriFond(*t.E, 1).Record.at(0);
    ASSERT_EQ(c.EsitoVerifica, checkdata::EV_OK);
    const auto slc = c.Mat_CA.PortFond(1);
    slc.SetBool(checkdata::TCampataPortFondAx::Off(0), true);
    slc.SetB(checkdata::TCampataPortFondAx::Off(0) + checkdata::TCampataPortFondAx::OffCode, 2);
    TRisorseVerifica r(t.E->Modello, t.E->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateFond);
    TRegistroVerificatori reg;
    reg.RegistraCampata(checkdata::MatCA, [](checkdata::TCampata& x, TRisorseVerifica& rr) {
        return VerificaCampataCARettangolo(x, rr, 40, 80);
    });
    const auto e = VerificaCampata(c, r, reg);
    EXPECT_EQ(e.Esito, TEsitoElemento::Fallito);
    EXPECT_EQ(c.EsitoVerifica, checkdata::EV_KO);
}

// The column 20 cm off the centre on either side of the footing: the
// effective footprint B' = B − 2|e| is the same (EN 1997-1 Annex D), so is
// the bearing capacity. A signed eccentricity below zero used to widen the
// footing to B + 2|e| and report a larger capacity on that side.
TEST(FondazioniVerifica, PortanzaPlintoEccentricitaDaOgniLato)
{
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    const auto salva = v;
    v.Calc_Port_Da_Strat = true;
    v.Metodo_verifica_capacita_portante = 3;
    v.Esegui_Solo_Approccio_2 = true;
    double cs[2] = {0, 0}, carico[2] = {0, 0};
    uint8_t esito[2] = {0, 0};
    for (const int lato : {0, 1}) {
        esempio_test::TEsempioCalcolato e;
        esempio_test::CalcolaModello(e, lato == 0 ? "fond_plinto_piu" : "fond_plinto_meno",
                                     [lato](nubrel::TInputMovra& m) {
                                         CreaPlintoProva(m, true);
                                         auto p = m.Plinti.getPlinto(1, 0);
                                         p.EccX = lato == 0 ? 20.0f : -20.0f;
                                         m.ImpostaPlinto(1, 0, p);
                                     });
        ASSERT_TRUE(e.Riuscito);
        checkdata::ImpostaNomeFileTmp(e.Base);
        GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
        auto rec = PrimoPlinto(e.Base);
        ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
        TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
        const auto run = CalcolaPlintoModello(rec, r);
        const auto& fam = run.Ris.famiglie[FamSluA1];
        ASSERT_GE(fam.base.size(), 2u);
        EXPECT_NEAR(std::fabs(fam.base[1].ex), 18.3655, 1e-3);
        esito[lato] = run.Portanza.risultato;
        cs[lato] = run.CoeffSicPortanza;
        carico[lato] = run.Portanza.caricoLimite;
    }
    v = salva;
    EXPECT_EQ(esito[0], esito[1]);
    EXPECT_DOUBLE_EQ(cs[0], cs[1]);
    EXPECT_DOUBLE_EQ(carico[0], carico[1]);
    EXPECT_GT(carico[0], 0);
}

// The example building on its plinths and its soil column (50 cm of sandy
// silt over gravelly sand, the footings founded at 80 cm): the run takes
// the soil of the gravel at the base, and under the 2018 code checks the
// bearing capacity for the damage-limit combinations too. With a given
// design pressure q in place of the strata the damage-limit factor is the
// closed form min q·(B − 2|ex|)·(L − 2|ey|)/N over the damage-limit
// combinations of set A1; a pressure too small fails the plinth with code
// 170, written where the plinth record keeps the damage-limit bearing term.
TEST(FondazioniVerifica, PlintiEsempioSuStratiAncheAlloSLD)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "fond_plinti_esempio", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        nubrel::PlintiSuStratiEsempio(m);
    });
    ASSERT_TRUE(e.Riuscito);
    ASSERT_EQ(static_cast<int>(e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa), 6);
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    const auto salva = v;
    v.Calc_Port_Da_Strat = true;
    v.Metodo_verifica_capacita_portante = 3;
    v.Esegui_Solo_Approccio_2 = true;
    v.Esegui_Verifica_capacita_portante_Sld = true;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    auto rec = PrimoPlinto(e.Base);
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
    auto run = CalcolaPlintoModello(rec, r);
    // The gravel under the footing.
    EXPECT_DOUBLE_EQ(run.Dati.fi, 36);
    EXPECT_DOUBLE_EQ(run.Dati.c, 0);
    const auto& sld = run.Ris.famiglie[FamSldA1];
    ASSERT_TRUE(run.Dati.eseguiQlimVSLD);
    ASSERT_GT(run.Dati.famiglie[FamSldA1].size(), 0u);
    ASSERT_TRUE(sld.eseguita) << run.Ris.messaggio << " " << int(run.Ris.CodeErrorSlu);
    ASSERT_GE(sld.base.size(), 2u);
    ASSERT_LT(run.CoeffSicPortanzaSld, 320000);
    EXPECT_TRUE(run.PortanzaSld.risultato == 0 ||
                run.PortanzaSld.risultato == Codice(TEsitoGeotecnico::PortanzaInsufficiente));
    EXPECT_EQ(run.PortanzaSld.risultato == 0, run.CoeffSicPortanzaSld >= 1);
    EXPECT_NEAR(run.CoeffSicPortanzaSld, run.PortanzaSld.caricoProgetto / run.PortanzaSld.caricoAgente, 0.011);
    EXPECT_GT(run.CoeffSicPortanzaSld, 0.0);
    // The damage-limit rows are seismic rows: named as the other seismic
    // rows are, on the seismic γR 2.3 (NTC 2018 Tab. 7.11.II).
    const auto& esd = run.PortanzaSld.dettaglio.DatiOut_EffettiCin;
    EXPECT_EQ(esd.InsiemeFattori, static_cast<uint8_t>(TInsiemeFattoriGeo::SismicoA1M1));
    EXPECT_EQ(TestoInsiemeFattoriGeo(esd.InsiemeFattori), "sismica A1+M1");
    EXPECT_FLOAT_EQ(esd.GammaR, 2.3f);

    // A given design pressure: the closed form.
    v.Calc_Port_Da_Strat = false;
    const float q = 2.0f;
    v.qlimd_Sld_lt_A1 = v.qlimd_Sld_bt_A1 = v.qlimd_Sld_lt_A2 = v.qlimd_Sld_bt_A2 = q;
    v.qlimd_Slv_lt_A1 = v.qlimd_Slv_bt_A1 = v.qlimd_Slv_lt_A2 = v.qlimd_Slv_bt_A2 = 10;
    run = CalcolaPlintoModello(rec, r);
    double atteso = 1e30;
    const auto& fam = run.Ris.famiglie[FamSldA1];
    for (std::size_t i = 1; i < fam.base.size(); ++i) {
        const auto& b = fam.base[i];
        if (!(b.N > 0))
            continue;
        const double A = std::max(300 - 2 * std::fabs(b.ex), 0.0) * std::max(300 - 2 * std::fabs(b.ey), 0.0);
        atteso = std::min(atteso, q * A / b.N);
    }
    ASSERT_LT(atteso, 1e29);
    EXPECT_NEAR(run.CoeffSicPortanzaSld, atteso, 0.006 + 1e-4 * atteso);

    // Too small a pressure: code 170 in the block and in the record's term.
    v.qlimd_Sld_lt_A1 = v.qlimd_Sld_bt_A1 = v.qlimd_Sld_lt_A2 = v.qlimd_Sld_bt_A2 = 0.05f;
    auto rec2 = rec;
    const bool ok = VerificaPlintoModello(rec2, r);
    v = salva;
    EXPECT_FALSE(ok);
    const uint8_t* b = rec2.data() + checkdata::plinto::Blocchi[0];
    EXPECT_EQ(b[9], 170);
    const uint8_t* t = b + ris_plinto::Inizio + ris_plinto::QlimSldLt;
    EXPECT_EQ(t[16], 1);
    EXPECT_EQ(t[17], 0);
    EXPECT_EQ(t[18], 170);
    float cs = 0;
    std::memcpy(&cs, t + 12, 4);
    EXPECT_LT(cs, 1);
    EXPECT_EQ(rec2[checkdata::plinto::Esito], checkdata::EV_KO);
    EXPECT_EQ(IdentificaErrorePlinto(170), "Verifica a rottura generale a lungo termine SLD non soddisfatta!");
}

// The service settlements of the spans on the sand: at the two ends of each
// span the Winkler part p/k (k the soil's 2 daN/cm³, not the member's spring
// per unit length, 200) and the consolidation of the span's footing,
// 50 × 100 cm, after 10 years, against the point settlement checked by hand
// (riferimenti/cedimenti_servizio.py).
TEST(FondazioniVerifica, CedimentiServizioAgliEstremiDelleCampate)
{
    auto& t = TraveFond(true);
    ASSERT_TRUE(t.E->Riuscito);
    const auto& sef = *t.E->Calcolo.GetPSefInput();
    for (int a = 1; a <= sef.NumAste; ++a)
        if (sef.Aste[static_cast<std::size_t>(a)].Terreno > 0) {
            EXPECT_NEAR(ModuloWinklerAsta(sef, a), 2.0, 1e-9) << a;
        }
    struct TRipristinaPref {
        checkdata::TPreferenzeVerifiche Salvate = checkdata::PreferenzeVerifiche();
        ~TRipristinaPref() { checkdata::PreferenzeVerifiche() = Salvate; }
    } ripristina;
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Esegui_Verifica_cedimenti = true;
    v.Cedimenti_Rara = true;
    v.Cedimenti_Freq = false;
    v.Cedimenti_Perm = true;
    v.AnniCedimenti = 10;
    v.LimCedimentiMillesimi = 4;
    const auto uno = CorriFond(*t.E, 1);
    const auto quattro = CorriFond(*t.E, 4);
    ASSERT_EQ(uno.Record.size(), static_cast<std::size_t>(FiliFond - 1));
    TarrayColStra col;
    CostruisciColonnaStratiPlinto(t.E->Modello.ColonneStratigrafiche->getColonna(1), col);
    col.ProfPFond = 80;
    for (std::size_t n = 0; n < uno.Record.size(); ++n) {
        SCOPED_TRACE(n);
        const auto& c = uno.Record[n];
        for (int i = 0; i < 3; ++i) {
            const auto b = c.Mat_CA.SleB().Comb(i);
            checkdata::TCedimentoSL r;
            std::memcpy(&r, b.data() + checkdata::TCampataSLErfq::Cedimenti, sizeof r);
            checkdata::TCedimentoSL r4;
            std::memcpy(&r4, quattro.Record[n].Mat_CA.SleB().Comb(i).data() + checkdata::TCampataSLErfq::Cedimenti,
                        sizeof r4);
            EXPECT_EQ(std::memcmp(&r, &r4, sizeof r), 0);
            if (i == 1) {
                EXPECT_EQ(r.Eseguito, 0);   // frequent: switched off
                continue;
            }
            ASSERT_EQ(r.Eseguito, 1);
            // The two ends of the span, 50 cm apart.
            const float x0 = 50.0f * static_cast<float>(n);
            // The record is packed: its fields are copied out before they
            // are compared.
            const float xMagg = r.Maggiore.x, xMin = r.Minore.x, dist = r.DistCM, limite = r.LimiteCM;
            EXPECT_NEAR(std::min(xMagg, xMin), x0, 1e-3);
            EXPECT_NEAR(std::max(xMagg, xMin), x0 + 50, 1e-3);
            EXPECT_FLOAT_EQ(dist, 50);
            EXPECT_NEAR(limite, 0.2, 1e-6);
            for (const auto& q : {r.Maggiore, r.Minore}) {
                const double p = -q.Ist * 2.0;
                EXPECT_GT(p, 0.1);
                const auto w = CedimentoPuntoFondazione(col, 2.0, 10, 50, 100, p);
                EXPECT_NEAR(-q.Con, w.Consolidazione, 1e-5 + 1e-5 * w.Consolidazione);
            }
            const float totMagg = r.Maggiore.Tot, totMin = r.Minore.Tot;
            const auto codice = r.Code;
            EXPECT_GE(-totMagg, -totMin);   // the first extreme settles most
            EXPECT_EQ(codice, 0);
        }
        EXPECT_EQ(c.EsitoVerifica, checkdata::EV_OK);
    }
    // The span under the load settles more than one at the free end.
    checkdata::TCedimentoSL meta, fine;
    std::memcpy(&meta, uno.Record[11].Mat_CA.SleB().Comb(2).data() + checkdata::TCampataSLErfq::Cedimenti, sizeof meta);
    std::memcpy(&fine, uno.Record[0].Mat_CA.SleB().Comb(2).data() + checkdata::TCampataSLErfq::Cedimenti, sizeof fine);
    EXPECT_GT(-meta.Maggiore.Tot, -fine.Maggiore.Tot);
}

// The span window shows the service settlements the run kept, each row the
// record's field (read here straight from the record's settlement block);
// a combination the run did not check has no row, and a failed one is
// marked with its combination's message.
TEST(FondazioniVerifica, CedimentiServizioNellaFinestraDellaCampata)
{
    auto& t = TraveFond(true);
    ASSERT_TRUE(t.E->Riuscito);
    struct TRipristinaPref {
        checkdata::TPreferenzeVerifiche Salvate = checkdata::PreferenzeVerifiche();
        ~TRipristinaPref() { checkdata::PreferenzeVerifiche() = Salvate; }
    } ripristina;
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Esegui_Verifica_cedimenti = true;
    v.Cedimenti_Rara = true;
    v.Cedimenti_Freq = false;
    v.Cedimenti_Perm = true;
    v.AnniCedimenti = 10;
    v.LimCedimentiMillesimi = 4;
    const auto corsa = CorriFond(*t.E, 1);
    ASSERT_FALSE(corsa.Record.empty());
    auto testo = [](const char* f, double x) {
        char b[64];
        std::snprintf(b, sizeof b, f, x);
        std::string s(b);
        return s.substr(s.find_first_not_of(' '));
    };
    const char* const nomi[3] = {"Rara", "Frequente", "Quasi permanente"};
    for (std::size_t n : {std::size_t{0}, std::size_t{11}, corsa.Record.size() - 1}) {
        SCOPED_TRACE(n);
        auto c = corsa.Record[n];
        const auto r = checks::RisultatiCampataCA(c, true, vantor::TNormativa::DM2018);
        auto valore = [&](const std::string& p) {
            const int i = r.Percorso(p);
            return i >= 0 ? r.Righe[static_cast<std::size_t>(i)].Valore : "assente: " + p;
        };
        ASSERT_GE(r.Percorso("Sle/Cedimenti fondazione"), 0);
        EXPECT_LT(r.Percorso("Sle/Cedimenti fondazione/Frequente"), 0);
        for (int k : {0, 2}) {
            checkdata::TCedimentoSL ced;
            std::memcpy(&ced, c.Mat_CA.SleB().Comb(k).data() + checkdata::TCampataSLErfq::Cedimenti, sizeof ced);
            ASSERT_EQ(ced.Eseguito, 1);
            const std::string g = std::string("Sle/Cedimenti fondazione/") + nomi[k];
            for (const auto& [nome, q] : {std::pair<const char*, checkdata::TCedimentoSLMinMax>{"/Max", ced.Maggiore},
                                          {"/Min", ced.Minore}}) {
                EXPECT_EQ(valore(g + nome + "/Istantaneo [cm]"), testo("%9.4f", q.Ist));
                EXPECT_EQ(valore(g + nome + "/Consolidamento [cm]"), testo("%9.4f", q.Con));
                EXPECT_EQ(valore(g + nome + "/Totale [cm]"), testo("%9.4f", q.Tot));
            }
            // "Max" is the point that settles most (totals stored negative).
            const float totMagg = ced.Maggiore.Tot, totMin = ced.Minore.Tot;
            EXPECT_GE(-totMagg, -totMin);
            EXPECT_EQ(valore(g + "/Diff [cm]"), testo("%9.4f", ced.DiffCM));
            EXPECT_EQ(valore(g + "/Dist [cm]"), testo("%9.4f", ced.DistCM));
            EXPECT_EQ(valore(g + "/Lim [cm]"), testo("%9.4f", ced.LimiteCM));
            // The ends 50 cm apart allow 50 · 4 / 1000 = 0.2 cm.
            EXPECT_EQ(valore(g + "/Dist [cm]"), "50.0000");
            EXPECT_EQ(valore(g + "/Lim [cm]"), "0.2000");
            EXPECT_EQ(valore(g + "/S"), ced.CoeffSic >= 9999 ? std::string("-") : testo("%6.2f", ced.CoeffSic));
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Percorso(g))].Esito, 0);
        }
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Percorso("Sle/Cedimenti fondazione"))].Esito, 0);
        // The quasi-permanent settlement failed: its row, the group and "Sle"
        // are marked, with the combination's message.
        auto b = c.Mat_CA.SleB().Comb(2);
        checkdata::TCedimentoSL ko;
        std::memcpy(&ko, b.data() + checkdata::TCampataSLErfq::Cedimenti, sizeof ko);
        ko.Code = 8;
        ko.CoeffSic = 0.5f;
        std::memcpy(b.data() + checkdata::TCampataSLErfq::Cedimenti, &ko, sizeof ko);
        const auto rk = checks::RisultatiCampataCA(c, true, vantor::TNormativa::DM2018);
        const auto& riga = rk.Righe[static_cast<std::size_t>(rk.Percorso("Sle/Cedimenti fondazione/Quasi permanente"))];
        EXPECT_EQ(riga.Esito, 1);
        EXPECT_EQ(riga.Messaggio, "Verifica cedimenti non superata per la combinazione quasi permanente");
        EXPECT_EQ(rk.Righe[static_cast<std::size_t>(rk.Percorso("Sle/Cedimenti fondazione/Quasi permanente/S"))].Valore,
                  "0.50");
        EXPECT_EQ(rk.Righe[static_cast<std::size_t>(rk.Percorso("Sle"))].Esito, 1);
        // Under the Eurocodes the rare combination is "Carat.".
        EXPECT_GE(checks::RisultatiCampataCA(c, true, vantor::TNormativa::Eurocodici)
                      .Percorso("Sle/Cedimenti fondazione/Carat."), 0);
    }
}
