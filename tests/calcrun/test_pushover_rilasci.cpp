// Internal releases of the pushover's fibre model, gravity loads of the
// seismic combination and the gravity axial forces of the pre-run:
// - a beam clamped at one end and pinned at the other by a release, pushed
//   across at mid-span, against the linear solver and the closed forms;
// - a steel portal whose beam is pinned to the columns by releases, pushed
//   to collapse, against the plastic mechanism worked by hand;
// - the gravity loads of two storeys of different use and the axial forces
//   of their columns against the tributary loads counted by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "../platform/corlin/Modelli.h"
#include "MensolaPushover.h"
#include "calcrun/pushover/UPushover.h"
#include "support/cartella_prova.h"
#include "calcrun/pushover/UPushoverInput.h"
#include "calcrun/pushover/UPushoverModello.h"
#include "calcrun/pushover/UPushoverNodi.h"
#include "calcrun/pushover/UPushoverRilasci.h"
#include "platform/corlin/Sef_calcolo_00.h"

using namespace calcrun;

namespace test_pushover_rilasci {

constexpr double E = 300000, G = 125000, Lato = 30; // a square timber-like elastic section
constexpr double I = Lato * Lato * Lato * Lato / 12;

// Stiffness of the first step of the push: base shear over control displacement.
double RigidezzaIniziale()
{
    const auto& c = corlin::FeCalcolo_Nl_Dati.CurvaCapacita;
    for (const auto& p : c)
        if (p.X > 1e-6)
            return p.Y / p.X;
    return 0;
}

// The beam along X, clamped at x = 0 and at x = L, with a node at mid-span
// free to move along Y; the second half's end J carries `vincolo` as the
// fixity factor of the rotation about local z (the plane of the push).
TModelloPushover Trave(double L, double vincolo)
{
    TModelloPushover m;
    for (int k = 0; k < 3; ++k) {
        TNodoPushover n;
        n.X = k * L / 2;
        n.Piano = k == 1 ? 1 : 0;
        n.Vincoli = k == 1 ? std::array<int, 6>{0, 0, 1, 1, 1, 0} : std::array<int, 6>{1, 1, 1, 1, 1, 1};
        if (k == 1) {
            n.Massa = 1;
            n.FySismica = 1;
        }
        m.Nodi.push_back(n);
    }
    m.NumPiani = 1;
    m.MassePiano = {0, 1};
    for (int k = 0; k < 2; ++k) {
        TAstaPushover a;
        a.NodoI = 1 + k;
        a.NodoJ = 2 + k;
        a.Materiale = 3; // elastic
        a.ModuloElastico = E;
        a.ModuloTaglio = G;
        a.Sezione.B = a.Sezione.H = Lato;
        if (k == 1)
            a.VincInt[2 * 5 + 1] = vincolo;
        m.Aste.push_back(a);
    }
    return m;
}

// The same beam in the linear solver: stiffness under a force at mid-span.
double RigidezzaLineare(double L, double vincolo)
{
    using namespace corlin;
    TSefInput s = prova::Vuoto(1, false);
    s.Sezioni[1].E = E;
    s.Sezioni[1].G = G;
    s.Sezioni[1].Geo = {Lato * Lato, 0, I, I, 0.141 * std::pow(Lato, 4), 0, 0};
    prova::Nodo(s, 0, 0, 0, true);
    const int c = prova::Nodo(s, L / 2, 0, 0);
    prova::Nodo(s, L, 0, 0, true);
    s.Nodi[std::size_t(c)].Vincoli = {0, 0, 1, 1, 1, 0};
    prova::Asta(s, 1, 2);
    prova::Asta(s, 2, 3);
    s.Aste[2].VincInt.Fin(5) = vincolo;
    const double F = 1000;
    s.Nodi[std::size_t(c)].Forze[1].Y = F;
    const auto r = Calcolazione(s);
    EXPECT_EQ(r.Esito.Codice, 0);
    return F / r.Spostamenti[1][std::size_t(c)][1];
}

TEST(PushoverRilasci, TraveConSvincoloControSolutoreLineare)
{
    const double L = 600, EI = E * I;
    struct Caso {
        const char* nome;
        double vincolo, chiusa; // fixity factor; closed-form stiffness (0: none)
    } casi[] = {
        {"incastro", 1.0, 192 * EI / std::pow(L, 3)},
        {"cerniera", 0.0, 768 * EI / (7 * std::pow(L, 3))},
        {"incastro parziale 0.5", 0.5, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto m = Trave(L, c.vincolo);
        TPreferenzePushover pref;
        pref.PassoSpostamento = 2;
        TListaMsgErr msg;
        bool terminato = false;
        TPushover drv(m, pref, msg, terminato);
        drv.EseguiAnalisiPushover(corlin::DirAnalisiNL(0, false, 1, 1, 0), "");
        ASSERT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo);
        const double k = RigidezzaIniziale(), kLin = RigidezzaLineare(L, c.vincolo);
        EXPECT_NEAR(k, kLin, 0.01 * kLin);
        if (c.chiusa > 0) {
            EXPECT_NEAR(kLin, c.chiusa, 1e-6 * c.chiusa);
        }
        // A release makes its node and segment; a restrained end none.
        EXPECT_EQ(m.SegmentiRilascio.size(), c.vincolo < 1 ? 2u : 1u);
    }
}

// A short deep timber cantilever (20 x 60, h = 150, E = 110 000, G = 6 900)
// whose solver section carries the shear area 1000: the pushover's elastic
// element deforms in shear on it (the same ratio to its area), as the
// linear solver does. Its initial stiffness is the Timoshenko cantilever's,
// 1/(h³/3EI + h/(G As)) = 19 940.89 (riferimenti/mensola_taglio_pushover.py),
// and the linear solver's; 35 200 (1.77 times) without the shear term, as
// before, and still without a shear area.
TEST(PushoverRilasci, MensolaTozzaConDeformazioneATaglio)
{
    constexpr double Et = 110000, Gt = 6900, Bt = 20, Ht = 60, h = 150, At = Bt * Ht, Ast = 1000;
    constexpr double It = Bt * Ht * Ht * Ht / 12;
    // The linear solver: the same column, pushed along X at its top.
    using namespace corlin;
    TSefInput s = prova::Vuoto(1, true);
    s.Sezioni[1].E = Et;
    s.Sezioni[1].G = Gt;
    s.Sezioni[1].Geo = {At, Ast, It, It, 0.2 * Ht * Bt * Bt * Bt, 0, 0};
    prova::Nodo(s, 0, 0, 0, true);
    const int c = prova::Nodo(s, 0, 0, h);
    prova::Asta(s, 1, 2);
    s.Nodi[std::size_t(c)].Forze[1].X = 1000;
    const auto r = Calcolazione(s);
    ASSERT_EQ(r.Esito.Codice, 0);
    const double kLin = 1000 / r.Spostamenti[1][std::size_t(c)][0];
    EXPECT_NEAR(kLin, 19940.8867, 1e-6 * 19940.8867);
    for (const double area : {Ast, 0.0}) {
        SCOPED_TRACE(area);
        TAstaPushover a;
        a.Materiale = 3;
        a.ModuloElastico = Et;
        a.ModuloTaglio = Gt;
        a.Sezione.B = Bt;
        a.Sezione.H = Ht;
        a.Elastica = {Et, Gt, At, It, 0, 0, area};
        auto m = mensola::Mensola({}, a, h, 0);
        TPreferenzePushover pref;
        pref.PassoSpostamento = 0.01f;
        TListaMsgErr msg;
        bool terminato = false;
        TPushover drv(m, pref, msg, terminato);
        drv.EseguiAnalisiPushover(corlin::DirAnalisiNL(0, true, 1, 1, 0), "");
        ASSERT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo);
        const double k = RigidezzaIniziale(), atteso = area > 0 ? 19940.8867 : 35200.0;
        EXPECT_NEAR(k, atteso, 1e-6 * atteso);
    }
}

// A squat steel cantilever with fibre hinges at both ends (HE 200 B without
// its fillets, h = 60, bent about its strong axis), its solver section's
// shear area the whole area and then half of it; a solid bar with the
// rectangle's 5/6 (CalculiX's solid model of it is 3 % stiffer, its clamped
// ends restraining the section's warping). Before yield the hinges
// are elastic, so its initial stiffness is the Timoshenko cantilever's,
// 1/(h³/3EI + h/(G As)), whatever the hinge lengths
// (riferimenti/mensola_acciaio_taglio_cerniere.py): the hinges' shear
// springs take the member's shear area. They took the whole area, so with
// half of it the hinge lengths were stiffer in shear than the member
// (132 953 against 122 076 here, 9 % too stiff).
TEST(PushoverRilasci, MensolaInAcciaioCerniereATaglioComeLAsta)
{
    // The profile (kind, dimensions, centroid), the solver section's shear
    // area over its area, the closed form.
    const struct {
        uint8_t tipo;
        std::array<double, 6> d;
        double xG, yG, quota, rigidezza;
    } casi[] = {
        {3, {20, 20, 20, 0.9, 1.5, 1.5}, 10, 10, 1.0, 138791.33},
        {3, {20, 20, 20, 0.9, 1.5, 1.5}, 10, 10, 0.5, 122076.41},
        // A solid bar 20 × 30, 30 along the push, with a rectangle's 5/6.
        {8, {20, 0, 30, 0, 0, 0}, 10, 15, 5.0 / 6.0, 1098326.4},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.quota);
        TModelloPushover acciai;
        acciai.Acciai.push_back({4500, 5400, 4500, 2e6, 75, false, false});
        acciai.AcciaiStrutturali.push_back({2.1e6, 2750, 2750, 150});
        TAstaPushover a;
        a.Materiale = 2;
        a.Profilo.Tipo = c.tipo;
        a.Profilo.d = c.d;
        a.Profilo.xG = c.xG;
        a.Profilo.yG = c.yG;
        // Only the ratio of the solver section's shear area to its area counts.
        a.Elastica.A = 1;
        a.Elastica.As = c.quota;
        auto m = mensola::Mensola(acciai, a, 60, 0);
        TPreferenzePushover pref;
        pref.PassoSpostamento = 0.001f;
        pref.DimensioneFibra = 0.5;
        TListaMsgErr msg;
        bool terminato = false;
        TPushover drv(m, pref, msg, terminato);
        drv.EseguiAnalisiPushover(corlin::DirAnalisiNL(0, true, 1, 1, 0), "");
        ASSERT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo);
        const auto& lp = corlin::FeCalcolo_Nl_Dati.LunghezzeCernieraNL[1];
        ASSERT_GT(lp[0] + lp[1], 0.1 * 60) << "hinges too short to show their shear";
        EXPECT_NEAR(RigidezzaIniziale(), c.rigidezza, 2e-3 * c.rigidezza);
    }
}

TEST(PushoverRilasci, NodiESegmentiDiRilascio)
{
    auto m = Trave(600, 0.0);
    m.Aste[2].ZonaRigidaJ = 20;
    PreparaRilasciPushover(m);
    ASSERT_EQ(m.Nodi.size(), 5u);
    const auto& r = m.Nodi[4];
    // At the end of the rigid zone, where the linear solver releases the
    // end (it stood 1 cm past it): the segment's flexible length, 1 % of
    // the member's flexible length (280 cm) and at most 1 cm, lies within
    // the zone.
    EXPECT_NEAR(r.X, 600 - 20, 1e-9);
    EXPECT_EQ(r.Piano, -1);
    EXPECT_EQ(r.NodoOrigine, 3);
    EXPECT_EQ(NodoStruttura(m, 4), 3);
    EXPECT_EQ(m.Aste[2].NodoJ, 4);
    EXPECT_EQ(m.Aste[2].ZonaRigidaJ, 0);
    EXPECT_EQ(m.IndNodiZL_Efin[2], 4);
    EXPECT_EQ(GetIndiceZLEstremo(false, m, 2, m.IndNodiZL_Efin), 1);
    EXPECT_EQ(GetIndiceZLEstremo(true, m, 2, m.IndNodiZL_Eini), 0);
    const auto& s = m.SegmentiRilascio[1];
    EXPECT_EQ(s.NodoI, 4);
    EXPECT_EQ(s.NodoJ, 3);
    EXPECT_EQ(s.ZonaRigidaJ, 19);
    EXPECT_EQ(s.ZonaRigidaAsta, 20);
    // A second preparation changes nothing.
    PreparaRilasciPushover(m);
    EXPECT_EQ(m.Nodi.size(), 5u);
    // A zone shorter than the segment's flexible length cannot hold it: the
    // release node past the zone, by that length.
    const struct {
        double zona, x, rigida;
    } casi[] = {{20, 580, 19}, {1, 599, 0}, {0.5, 598.5, 0.5}, {0, 599, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.zona);
        auto t = Trave(600, 0.0);
        t.Aste[2].ZonaRigidaJ = c.zona;
        PreparaRilasciPushover(t);
        ASSERT_EQ(t.Nodi.size(), 5u);
        EXPECT_NEAR(t.Nodi[4].X, c.x, 1e-9);
        EXPECT_NEAR(t.SegmentiRilascio[1].ZonaRigidaJ, c.rigida, 1e-12);
        EXPECT_EQ(t.SegmentiRilascio[1].ZonaRigidaAsta, c.zona);
    }
    // The springs: the released rotation the least stiffness, the others blocked.
    TElasticaPushover e{E, G, 900, 1000, I, I};
    const auto molle = MolleRilascio(m.Aste[2], e, false, 280, 1);
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(molle.Rigidezza[k], TMolleRilascio::Gdl[k] == 6 ? double(RigidezzaMinimaMollaNL)
                                                                   : RigidezzaBloccataNL)
            << k;
}

TEST(PushoverRilasci, VincoliInterniDaMolle)
{
    // A spring of 3EI/L on the rotation is a fixity factor of 1/2, as in the
    // linear solver; a spring beyond its bound a full restraint.
    std::array<double, 12> g{};
    g.fill(corlin::VincInternoMax);
    const double L = 400, EIz = E * I;
    g[2 * 5] = 3 * EIz / L;
    g[2 * 4 + 1] = 0;
    const auto v = getValoreVincoliInterni({1, 1, 1, 1}, false, E, G, 900, 1000, I, I, L, g);
    EXPECT_NEAR(v.Ini(5), 0.5, 1e-12);
    EXPECT_EQ(v.Fin(4), 0);
    EXPECT_EQ(v.Ini(0), 1);
    // Halving the bending stiffness (cracked) halves the reference and the
    // spring, the member's connection, with it: still 1/2.
    const auto f = getValoreVincoliInterni({1, 1, 0.5, 1}, false, E, G, 900, 1000, I, I, L, g);
    EXPECT_NEAR(f.Ini(5), 0.5, 1e-12);
}

// One bay in the X-Z plane: HE 200 B columns (S275, no hardening) fixed at
// the base, a stiff elastic beam; out-of-plane freedoms held.
TModelloPushover Portale(double L, double h, bool svincolata)
{
    TModelloPushover m;
    m.Acciai.push_back({4500, 5400, 4500, 2e6, 75, false, false});
    m.AcciaiStrutturali.push_back({2.1e6, 2750, 2750, 150});
    for (int p = 0; p <= 1; ++p)
        for (int c = 0; c < 2; ++c) {
            TNodoPushover n;
            n.X = c * L;
            n.Z = p * h;
            n.Piano = p;
            n.Vincoli = {p == 0, 1, p == 0, 1, p == 0, 1};
            if (p == 1) {
                n.CaricoZ = -1000;
                n.Massa = 1;
                n.FxSismica = 1;
            }
            m.Nodi.push_back(n);
        }
    m.NumPiani = 1;
    m.MassePiano = {0, 2};
    for (int c = 0; c < 2; ++c) {
        TAstaPushover a;
        a.NodoI = 1 + c;
        a.NodoJ = 3 + c;
        a.Pilastro = true;
        a.Materiale = 2;
        a.Profilo.Tipo = 3;
        a.Profilo.d = {20, 20, 20, 0.9, 1.5, 1.5};
        a.Profilo.xG = 10;
        a.Profilo.yG = 10;
        m.Aste.push_back(a);
    }
    TAstaPushover t;
    t.NodoI = 3;
    t.NodoJ = 4;
    t.Materiale = 3;
    t.ModuloElastico = 3e6;
    t.ModuloTaglio = 1e6;
    t.Sezione.B = 40;
    t.Sezione.H = 100;
    if (svincolata) // the rotation in the frame's plane (about local y) at both ends
        t.VincInt[2 * 4] = t.VincInt[2 * 4 + 1] = 0;
    m.Aste.push_back(t);
    return m;
}

TEST(PushoverRilasci, PortaleConTraveIncernierataACollasso)
{
    // Mp = Zy·fy of the column, Zy = 2·20·1.5·(10 − 0.75) + 0.9·17²/4.
    // A beam pinned at both ends leaves each column a cantilever: hinges
    // at the two bases only, H = 2Mp/h. Rigidly joined, the stiff beam
    // makes the sway mechanism with hinges at bases and tops: H = 4Mp/h.
    const double L = 500, h = 300, Mp = (2 * 20 * 1.5 * 9.25 + 0.9 * 17 * 17 / 4) * 2750;
    for (const bool svincolata : {true, false}) {
        SCOPED_TRACE(svincolata);
        auto m = Portale(L, h, svincolata);
        TPreferenzePushover pref;
        pref.PassoSpostamento = 0.25f;
        pref.DimensioneFibra = 0.5;
        const double v = calcrun::mensola::PiccoTaglioPushover(m, pref);
        const double H = (svincolata ? 2 : 4) * Mp / h;
        EXPECT_NEAR(v, H, 0.02 * H);
    }
}

TEST(PushoverRilasci, FattoriDelleCondizioniGravitazionali)
{
    struct Caso {
        int tipo, utente;
        double fattore;
    } casi[] = {{1, 0, 1}, {14, 0, 1}, {2, 0, 0.3}, {9, 1, 1}, {9, 3, 1}, {9, 8, 1}, {9, 2, 0.3},
                {9, 4, 0}, {9, 5, 0},  {3, 0, 0},   {4, 0, 0}, {5, 0, 0}, {6, 0, 0},  {9, 0, 0}};
    for (const auto& c : casi)
        EXPECT_EQ(FattoreCondizioneGravita(c.tipo, c.utente, 0.3), c.fattore) << c.tipo << "/" << c.utente;
}

// Two storeys of one bay (L = 500, h = 300) in the solver input, with five
// conditions: G1 (kind 1), G2 (kind 14), Q (kind 2), a user imposed load
// (kind 9, user kind 2) and wind (kind 9, user kind 4). Storey 1 is of a use
// with ψ2 = 0.3, storey 2 of one with ψ2 = 0.6.
TEST(PushoverRilasci, CarichiGravitaESforziNormaliDiDuePiani)
{
    using namespace corlin;
    const double L = 500, h = 300;
    TSefInput s = prova::Vuoto(5, false);
    const int tipi[6] = {0, 1, 14, 2, 9, 9};
    for (int c = 1; c <= 5; ++c)
        s.Azioni[std::size_t(c)].Tipo = uint8_t(tipi[c]);
    for (int p = 0; p <= 2; ++p)
        for (int c = 0; c < 2; ++c) {
            const int n = prova::Nodo(s, c * L, 0, p * h, p == 0);
            auto& nd = s.Nodi[std::size_t(n)];
            nd.Piano = p;
            nd.NodoModello = n;
            if (p > 0)
                nd.Vincoli = {0, 1, 0, 1, 0, 1};
        }
    auto nodo = [](int p, int c) { return 1 + 2 * p + c; };
    for (int p = 0; p < 2; ++p)
        for (int c = 0; c < 2; ++c) {
            const int a = prova::Asta(s, nodo(p, c), nodo(p + 1, c));
            s.Aste[std::size_t(a)].Pilastro = true;
            s.Aste[std::size_t(a)].AstaModello = a;
        }
    // Beam loads per condition (daN/cm): G1 20, G2 10, Q 8, user Q 4, wind 100.
    const double q[6] = {0, -20, -10, -8, -4, -100};
    for (int p = 1; p <= 2; ++p) {
        const int a = prova::Asta(s, nodo(p, 0), nodo(p, 1));
        s.Aste[std::size_t(a)].AstaModello = a;
        for (int c = 1; c <= 5; ++c)
            s.Aste[std::size_t(a)].CarichiGlobali[std::size_t(c)].Zi =
                s.Aste[std::size_t(a)].CarichiGlobali[std::size_t(c)].Zf = q[c];
    }
    // Top nodes: a permanent 2000 and a wind force, which counts for nothing.
    for (int c = 0; c < 2; ++c) {
        s.Nodi[std::size_t(nodo(2, c))].Forze[1].Z = -2000;
        s.Nodi[std::size_t(nodo(2, c))].Forze[5].Z = -9000;
    }
    // A first-storey node with an imposed force and moment: both times ψ2.
    s.Nodi[std::size_t(nodo(1, 0))].Forze[3].X = 100;
    s.Nodi[std::size_t(nodo(1, 0))].Momenti[3].Y = 500;
    TFontePushover fonte;
    fonte.Calcestruzzi.push_back({141, 250, 2.0, 3.5, 0.2, 300000});
    fonte.Acciai.push_back({4500, 5400, 3913, 2e6, 75, false, false});
    fonte.Psi2Piano = [](int piano) { return piano == 1 ? 0.3 : piano == 2 ? 0.6 : 0.0; };
    fonte.Psi2 = [&s](int asta) {
        const int piano = s.Nodi[std::size_t(s.Aste[std::size_t(asta)].NodoJ)].Piano;
        return piano == 1 ? 0.3 : 0.6;
    };
    fonte.TipiAzioniUtente = {0, 2, 4};
    fonte.Sezione = [](int, const TSefAsta&, TSezioneCAPushover& sez) {
        sez = {30, 50, 4, {}, 1, 1, 8, 10, 10, 2, 2, {}, {}, false, {}, {}};
        for (double z : {-21.0, 21.0})
            for (double y : {-11.0, 11.0})
                sez.Barre.push_back({y, z, 2.01, 16});
        return true;
    };
    auto m = ModelloPushoverDaSefInput(s, fonte);
    // By hand: q1 = 20 + 10 + 0.3·(8 + 4) = 33.6; q2 = 30 + 0.6·12 = 37.2.
    EXPECT_NEAR(m.Aste[5].CaricoZ, -33.6, 1e-9);
    EXPECT_NEAR(m.Aste[6].CaricoZ, -37.2, 1e-9);
    EXPECT_NEAR(m.Nodi[std::size_t(nodo(2, 0))].CaricoZ, -2000, 1e-9);
    EXPECT_NEAR(m.Nodi[std::size_t(nodo(1, 0))].CaricoX, 30, 1e-9);
    EXPECT_NEAR(m.Nodi[std::size_t(nodo(1, 0))].MomentiGravita[1], 150, 1e-9);
    const double W1 = 33.6 * L, W2 = 37.2 * L + 2 * 2000;
    for (int c = 0; c < 2; ++c) {
        auto& n = m.Nodi[std::size_t(nodo(2, c))];
        n.FxSismica = 1;
        n.Massa = 1;
    }
    m.MassePiano = {0, 0, 2};

    TPreferenzePushover pref;
    pref.VerificaNodiNL = true;
    TListaMsgErr msg;
    bool terminato = false;
    TPushover drv(m, pref, msg, terminato);
    drv.EseguiAnalisiPushover(corlin::DirAnalisiNL(0, true, 1, 1, 0), "");
    const auto& r = drv.Risultati();
    // The joints were checked by the driver, and the run says that the
    // check window's joint phase did not run.
    EXPECT_EQ(r.VerificheNodi.size(), 4u);
    EXPECT_TRUE(std::any_of(msg.Voci().begin(), msg.Voci().end(),
                            [](const auto& v) { return v.Testo == MessaggioFaseVerNodiStru(); }));
    ASSERT_EQ(r.SforzoNormaleIniziale.size(), m.Aste.size());
    // Symmetric bay: each column carries half of what stands above it
    // (compression negative), at both of its ends.
    for (int c = 0; c < 2; ++c) {
        const std::size_t terra = std::size_t(1 + c), sopra = std::size_t(3 + c);
        EXPECT_NEAR(r.SforzoNormaleIniziale[terra], -(W1 + W2) / 2, 1e-3 * (W1 + W2));
        EXPECT_NEAR(r.SforzoNormaleFinale[terra], -(W1 + W2) / 2, 1e-3 * (W1 + W2));
        EXPECT_NEAR(r.SforzoNormaleIniziale[sopra], -W2 / 2, 1e-3 * W2);
    }
}

// A portal (L = 500, h = 300, columns fixed at their feet, the beam under
// G1 20 daN/cm) with a vertical truss tie beside each column, from an
// anchor 100 cm below the foot to the column's head, pretensioned 10000 daN
// in a condition of the "tie pretension" kind. The seismic combination
// takes the pretension with factor 1 (NTC 2018 §2.5.3, (2.5.5)), as the
// linear combinations do, and the push starts from it: each head pulled
// down by the tie, each column carrying 20 * 500 / 2 + 10000 = 15000 daN.
// Through axial end springs the tie gives way (springs and tie in series);
// released at an end it pulls nothing. Figures: pretensione_pushover.py.
TEST(PushoverRilasci, PretensioneDeiTirantiNelloStatoIniziale)
{
    using namespace corlin;
    const double L = 500, h = 300, N0 = 10000;
    struct Caso {
        double ini, fin; // axial fixity factors of the ties' two ends
        double tiro;     // the pull on each head, daN
    };
    const Caso casi[] = {{1, 1, 10000}, {0.5, 1, 5000}, {0.5, 0.5, 3333.333333}, {1, 0, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.ini) + " " + std::to_string(c.fin));
        TSefInput s = prova::Vuoto(2, false);
        s.Azioni[2].Utente7 = 1;
        const int piedi[2] = {prova::Nodo(s, 0, 0, 0, true), prova::Nodo(s, L, 0, 0, true)};
        int teste[2];
        for (int k = 0; k < 2; ++k) {
            teste[k] = prova::Nodo(s, k * L, 0, h);
            auto& nd = s.Nodi[std::size_t(teste[k])];
            nd.Piano = 1;
            nd.Vincoli = {0, 1, 0, 1, 0, 1};
        }
        const int ancore[2] = {prova::Nodo(s, 0, 0, -100, true), prova::Nodo(s, L, 0, -100, true)};
        for (int k = 0; k < 2; ++k) {
            const int a = prova::Asta(s, piedi[k], teste[k]);
            s.Aste[std::size_t(a)].Pilastro = true;
            s.Aste[std::size_t(a)].AstaModello = a;
        }
        const int trave = prova::Asta(s, teste[0], teste[1]);
        s.Aste[std::size_t(trave)].AstaModello = trave;
        s.Aste[std::size_t(trave)].CarichiGlobali[1].Zi = s.Aste[std::size_t(trave)].CarichiGlobali[1].Zf = -20;
        int tiranti[2];
        for (int k = 0; k < 2; ++k) {
            tiranti[k] = prova::Asta(s, ancore[k], teste[k]);
            auto& t = s.Aste[std::size_t(tiranti[k])];
            t.AstaModello = tiranti[k];
            t.Truss = true;
            t.ValoriUtente = {0, 0, N0}; // user conditions 1 and 2
            t.VincInt.Ini(0) = c.ini;
            t.VincInt.Fin(0) = c.fin;
        }
        TFontePushover fonte;
        fonte.Calcestruzzi.push_back({141, 250, 2.0, 3.5, 0.2, 300000});
        fonte.Acciai.push_back({4500, 5400, 3913, 2e6, 75, false, false});
        fonte.TipiAzioniUtente = {0, 1, 7};
        fonte.Sezione = [](int, const TSefAsta&, TSezioneCAPushover& sez) {
            sez = {30, 50, 4, {}, 1, 1, 8, 10, 10, 2, 2, {}, {}, false, {}, {}};
            for (double z : {-21.0, 21.0})
                for (double y : {-11.0, 11.0})
                    sez.Barre.push_back({y, z, 2.01, 16});
            return true;
        };
        auto m = ModelloPushoverDaSefInput(s, fonte);
        for (int k = 0; k < 2; ++k) {
            // The head pulled down towards the anchor, the anchor up.
            EXPECT_NEAR(m.Nodi[std::size_t(teste[k])].CaricoZ, -c.tiro, 1e-3);
            EXPECT_NEAR(m.Nodi[std::size_t(ancore[k])].CaricoZ, c.tiro, 1e-3);
            EXPECT_NEAR(m.Nodi[std::size_t(teste[k])].CaricoX, 0, 1e-9);
            // The fibre model leaves the truss tie out.
            EXPECT_EQ(m.Aste[std::size_t(tiranti[k])].Tipo, 3);
        }
        // The linear solver holds the same tie so: a 100 cm tie of E A / L =
        // k from a fixed anchor to a node on a spring k along the axis,
        // pretension alone. With the pull s N0 of the tie between fixed ends
        // and its stiffness s k (ends and tie in series), the node comes
        // down by u = s N0 / (k + s k).
        {
            TSefInput t = prova::Vuoto(1, false);
            t.Azioni[1].Utente7 = 1;
            const int a = prova::Nodo(t, 0, 0, 0, true), b = prova::Nodo(t, 0, 0, 100);
            const double k = prova::E * prova::A / 100;
            t.Nodi[std::size_t(b)].Vincoli = {1, 1, 0, 1, 1, 1};
            t.Nodi[std::size_t(b)].Molle[2] = k;
            auto& tr = t.Aste[std::size_t(prova::Asta(t, a, b))];
            tr.ValoriUtente = {0, N0};
            tr.VincInt.Ini(0) = c.ini;
            tr.VincInt.Fin(0) = c.fin;
            const auto r = corlin::Calcolazione(t);
            ASSERT_EQ(r.Esito.Codice, 0) << r.Esito.Dettaglio;
            const double sq = c.tiro / N0;
            EXPECT_NEAR(r.Spostamenti[1][std::size_t(b)][2], -sq * N0 / (k + sq * k), 1e-9);
        }
        if (c.tiro != N0)
            continue;
        for (int k = 0; k < 2; ++k) {
            auto& n = m.Nodi[std::size_t(teste[k])];
            n.FxSismica = 1;
            n.Massa = 1;
        }
        m.MassePiano = {0, 2};
        TPreferenzePushover pref;
        TListaMsgErr msg;
        bool terminato = false;
        TPushover drv(m, pref, msg, terminato);
        drv.EseguiAnalisiPushover(corlin::DirAnalisiNL(0, true, 1, 1, 0), "");
        const auto& r = drv.Risultati();
        ASSERT_EQ(r.SforzoNormaleIniziale.size(), m.Aste.size());
        for (int k = 0; k < 2; ++k)
            EXPECT_NEAR(r.SforzoNormaleIniziale[std::size_t(k + 1)], -15000, 1e-3 * 15000);
    }
}

} // namespace test_pushover_rilasci

namespace test_pushover_rilasci {

// A shear-type frame of two equal storeys (rigid floors of mass m on four
// columns with their tops held against rotation: storey stiffness k). Its
// first mode, by hand from det(K − ω²M) = 0 with K = k·[[2, −1], [−1, 1]]:
// ω² = (3 − √5)/2 · k/m and φ2/φ1 = 2 − ω²m/k = (1 + √5)/2. The modal
// pattern is m·φ: the lower floor takes 0.618 of the upper one's force.
TEST(PushoverRilasci, ProfiloModaleTelaioShearType)
{
    using namespace corlin;
    TSefInput s = prova::TelaioShearType(2, 2.0, 300);
    TDatiModaliPushover d;
    std::string errore;
    const cartella_prova::TCartellaProva cartella;
    const auto file = cartella / "modi_pushover";
    ASSERT_TRUE(PreparazioneDatiModaliPushover(s, file.string(), d, errore)) << errore;
    EXPECT_FALSE(std::filesystem::exists(file));
    auto m = ModelloPushoverDaSefInput(s, TFontePushover{});
    CombinaRisultati_dynMod2statMod(d, m);
    ASSERT_EQ(m.Master.size(), 3u);
    const double r = (std::sqrt(5.0) - 1) / 2;
    EXPECT_NEAR(m.Master[1].FxModale / m.Master[2].FxModale, r, 1e-6);
    EXPECT_NEAR(m.Master[1].FyModale / m.Master[2].FyModale, r, 1e-6);
    // The nodes bound to the floors carry no mass of their own.
    for (std::size_t k = 1; k < m.Nodi.size(); ++k)
        EXPECT_EQ(m.Nodi[k].FxModale, 0) << k;
    // The modes the solver names as mechanisms are known by their number.
    const std::vector<std::string> avvisi = {
        "Modo 3 (T = 1.2e+04 s): meccanismo della struttura, gradi di libertà senza rigidezza trattenuti da una "
        "molla fittizia (nodo 7); il modo non ha significato fisico\nModo 12 (T = 8000 s): meccanismo della "
        "struttura (nodi 4-5)",
        "Modo 2: un altro avviso"};
    EXPECT_EQ(ModiMeccanismo(avvisi), (std::vector<int>{3, 12}));
    // A solver run that cannot start (no node) gives its message.
    TSefInput vuoto = prova::Vuoto(1, false);
    EXPECT_FALSE(PreparazioneDatiModaliPushover(vuoto, file.string(), d, errore));
    EXPECT_FALSE(errore.empty());
}

} // namespace test_pushover_rilasci
