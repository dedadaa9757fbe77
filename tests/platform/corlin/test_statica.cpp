// Linear static solution against closed-form results. Every case here is
// reproduced exactly by the element (exact shape functions and exact
// equivalent loads for linear loads), so the tolerance is a small multiple
// of the round-off of a well-conditioned solve: 1e-9 relative.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "Modelli.h"
#include "platform/corlin/Sef_calcolo_00.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/corlin/Sef_utils_Vincoli.h"
#include "platform/vantor/Errori.h"

namespace corlin {
namespace {

using namespace prova;

constexpr double Tol = 1e-9;

void Vicino(double atteso, double valore, const char* cosa)
{
    EXPECT_NEAR(valore, atteso, Tol * std::max(1.0, std::abs(atteso))) << cosa;
}

// Runs the input through the calculation object into a fresh file.
std::unique_ptr<TDatiCalcoloSEF> Calcola(const TSefInput& s, const std::string& nome)
{
    auto d = std::make_unique<TDatiCalcoloSEF>();
    d->setNomeFileCalcolo(FileProva(nome));
    TPlot3DDatiGr plot;
    const bool ok = d->AvviaSalvaCalcolo(s, nullptr, plot, nullptr, false, nullptr, nullptr);
    std::string t;
    bool w;
    getDescrErrore(s, d->GetInfoUscita(), t, w);
    EXPECT_TRUE(ok) << t;
    return d;
}

// Sum of forces and of moments about the origin of loads and reactions.
void Equilibrio(TDatiCalcoloSEF& d, const TSefInput& s, int c)
{
    const auto R = d.GetReazNodi(c, 0);
    const auto RM = d.GetReazNodiMaster(c, 0);
    double F[3] = {0, 0, 0}, M[3] = {0, 0, 0}, scala = 1;
    auto forza = [&](double x, double y, double z, const double* f, const double* m) {
        const double r[3] = {x, y, z};
        for (int k = 0; k < 3; ++k) {
            F[k] += f[k];
            M[k] += m[k];
            scala = std::max({scala, std::abs(f[k]), std::abs(m[k])});
        }
        M[0] += r[1] * f[2] - r[2] * f[1];
        M[1] += r[2] * f[0] - r[0] * f[2];
        M[2] += r[0] * f[1] - r[1] * f[0];
    };
    for (int i = 1; i <= s.NumNodi; ++i) {
        const auto& n = s.Nodi[static_cast<std::size_t>(i)];
        const double f[3] = {n.Forze[static_cast<std::size_t>(c)].X, n.Forze[static_cast<std::size_t>(c)].Y, n.Forze[static_cast<std::size_t>(c)].Z};
        const double m[3] = {n.Momenti[static_cast<std::size_t>(c)].X, n.Momenti[static_cast<std::size_t>(c)].Y, n.Momenti[static_cast<std::size_t>(c)].Z};
        forza(n.X, n.Y, n.Z, f, m);
        forza(n.X, n.Y, n.Z, &R[static_cast<std::size_t>(i)][0], &R[static_cast<std::size_t>(i)][3]);
    }
    for (int k = 1; k <= s.NumMaster; ++k) {
        const auto& n = s.Master[static_cast<std::size_t>(k)];
        const double f[3] = {n.Forze[static_cast<std::size_t>(c)].X, n.Forze[static_cast<std::size_t>(c)].Y, n.Forze[static_cast<std::size_t>(c)].Z};
        const double m[3] = {n.Momenti[static_cast<std::size_t>(c)].X, n.Momenti[static_cast<std::size_t>(c)].Y, n.Momenti[static_cast<std::size_t>(c)].Z};
        forza(n.X, n.Y, n.Z, f, m);
        forza(n.X, n.Y, n.Z, &RM[static_cast<std::size_t>(k)][0], &RM[static_cast<std::size_t>(k)][3]);
    }
    // Distributed member loads (linear): resultant at its centroid. Local
    // loads appear only on members along +X, whose local axes are global.
    for (int a = 1; a <= s.NumAste; ++a) {
        const auto& as = s.Aste[static_cast<std::size_t>(a)];
        const auto& ni = s.Nodi[static_cast<std::size_t>(as.NodoI)];
        const auto& nj = s.Nodi[static_cast<std::size_t>(as.NodoJ)];
        TSefCarico q = as.CarichiGlobali[static_cast<std::size_t>(c)];
        const auto& ql = as.CarichiLocali[static_cast<std::size_t>(c)];
        q.Xi += ql.Xi, q.Yi += ql.Yi, q.Zi += ql.Zi, q.Xf += ql.Xf, q.Yf += ql.Yf, q.Zf += ql.Zf;
        const double L = std::hypot(nj.X - ni.X, nj.Y - ni.Y, nj.Z - ni.Z);
        const double qi[3] = {q.Xi, q.Yi, q.Zi}, qf[3] = {q.Xf, q.Yf, q.Zf};
        for (int k = 0; k < 3; ++k) {
            const double Q = (qi[k] + qf[k]) / 2 * L;
            if (Q == 0)
                continue;
            const double t = (qi[k] + 2 * qf[k]) / (3 * (qi[k] + qf[k]));
            double f[3] = {0, 0, 0};
            const double m[3] = {0, 0, 0};
            f[k] = Q;
            forza(ni.X + t * (nj.X - ni.X), ni.Y + t * (nj.Y - ni.Y), ni.Z + t * (nj.Z - ni.Z), f, m);
        }
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(F[k], 0.0, 1e-9 * scala) << "forza " << k << " condizione " << c;
        EXPECT_NEAR(M[k], 0.0, 1e-9 * scala * 1000) << "momento " << k << " condizione " << c;
    }
}

// ------------------------------------------------------------- cantilever

struct CasoMensola {
    const char* nome;
    bool taglio;
    bool verticale;
    std::function<void(TSefInput&, double L)> carica;
    double (*spost)(double L, double EI, double GAs); // tip displacement along the load
    double (*mIncastro)(double L);                   // Mxz at the fixed end
    double (*mMezzo)(double L);                      // Mxz at mid length
};

constexpr double P = -1000.0, M0 = 250000.0, q = -5.0;

TEST(Statica, MensolaConCarichiTipici)
{
    const CasoMensola casi[] = {
        {"forza in punta", false, false, [](TSefInput& s, double) { s.Nodi[2].Forze[1].Z = P; },
         [](double L, double EI, double) { return P * L * L * L / (3 * EI); }, [](double L) { return P * L; },
         [](double L) { return P * L / 2; }},
        {"forza in punta con taglio", true, false, [](TSefInput& s, double) { s.Nodi[2].Forze[1].Z = P; },
         [](double L, double EI, double GAs) { return P * L * L * L / (3 * EI) + P * L / GAs; },
         [](double L) { return P * L; }, [](double L) { return P * L / 2; }},
        {"coppia in punta", true, false, [](TSefInput& s, double) { s.Nodi[2].Momenti[1].Y = M0; },
         [](double L, double EI, double) { return -M0 * L * L / (2 * EI); }, [](double) { return -M0; },
         [](double) { return -M0; }},
        {"carico uniforme", false, false,
         [](TSefInput& s, double) { s.Aste[1].CarichiGlobali[1].Zi = s.Aste[1].CarichiGlobali[1].Zf = q; },
         [](double L, double EI, double) { return q * std::pow(L, 4) / (8 * EI); },
         [](double L) { return q * L * L / 2; }, [](double L) { return q * L * L / 8; }},
        {"carico uniforme con taglio", true, false,
         [](TSefInput& s, double) { s.Aste[1].CarichiLocali[1].Zi = s.Aste[1].CarichiLocali[1].Zf = q; },
         [](double L, double EI, double GAs) { return q * std::pow(L, 4) / (8 * EI) + q * L * L / (2 * GAs); },
         [](double L) { return q * L * L / 2; }, [](double L) { return q * L * L / 8; }},
        {"carico triangolare con taglio", true, false, [](TSefInput& s, double) { s.Aste[1].CarichiGlobali[1].Zf = q; },
         [](double L, double EI, double GAs) { return 11 * q * std::pow(L, 4) / (120 * EI) + q * L * L / (3 * GAs); },
         [](double L) { return q * L * L / 3; }, [](double L) { return 5 * q * L * L / 48; }},
        {"pilastro con forza orizzontale", true, true, [](TSefInput& s, double) { s.Nodi[2].Forze[1].X = P; },
         [](double L, double EI, double GAs) { return P * L * L * L / (3 * EI) + P * L / GAs; },
         // local z of a rising column is -X: the force bends it with tension on +z at the base
         [](double L) { return -P * L; }, [](double L) { return -P * L / 2; }},
    };
    const double L = 300;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TSefInput s = Vuoto(1, c.taglio);
        Nodo(s, 0, 0, 0, true);
        if (c.verticale)
            Nodo(s, 0, 0, L);
        else
            Nodo(s, L, 0, 0);
        Asta(s, 1, 2);
        c.carica(s, L);
        auto d = Calcola(s, "mensola.calc");
        const auto u = d->GetCinNodo(2, 1, 0);
        const double atteso = c.spost(L, E * Iforte, G * As);
        Vicino(atteso, c.verticale ? u[0] : u[2], "spostamento in punta");
        const auto diag = d->GetDiagAsta(1, 1, 0, 0, nullptr, 1.0);
        Vicino(c.mIncastro(L), diag[0][5], "momento all'incastro");
        Vicino(c.mMezzo(L), diag[4][5], "momento a metà");
        Vicino(c.mMezzo(L) == c.mIncastro(L) ? c.mMezzo(L) : 0.0, diag[8][5], "momento in punta");
        Equilibrio(*d, s, 1);
        // The bare solution gives the same displacements.
        const auto r = Calcolazione(s);
        ASSERT_EQ(r.Esito.Codice, 0);
        Vicino(atteso, c.verticale ? r.Spostamenti[1][2][0] : r.Spostamenti[1][2][2], "Calcolazione");
    }
}

TEST(Statica, TaglioEDerivataDelMomento)
{
    // Uniform load on a cantilever: Txz(x) = q (L - x) is dMxz/dx.
    const double L = 400;
    TSefInput s = Vuoto(1, true);
    Nodo(s, 0, 0, 0, true);
    Nodo(s, L, 0, 0);
    Asta(s, 1, 2);
    s.Aste[1].CarichiGlobali[1].Zi = s.Aste[1].CarichiGlobali[1].Zf = q;
    auto d = Calcola(s, "taglio.calc");
    const auto diag = d->GetDiagAsta(1, 1, 0, 0, nullptr, 1.0);
    for (int k = 0; k <= 8; ++k) {
        const double x = L * k / 8;
        Vicino(-q * (L - x), diag[static_cast<std::size_t>(k)][6], "Txz");
        Vicino(x, diag[static_cast<std::size_t>(k)][0], "ascissa");
        Vicino(0.0, diag[static_cast<std::size_t>(k)][3], "sforzo normale");
    }
    // Given abscissae replace the stations.
    const std::vector<double> pos = {50, 125};
    const auto dp = d->GetDiagAsta(1, 1, 0, 0, &pos, 1.0);
    Vicino(q * (L - 50) * (L - 50) / 2, dp[0][5], "momento a 50 cm");
    Vicino(q * (L - 125) * (L - 125) / 2, dp[1][5], "momento a 125 cm");
    // The factor scales forces, not positions.
    const auto df = d->GetDiagAsta(1, 1, 0, 0, nullptr, 0.01);
    Vicino(0.01 * diag[0][5], df[0][5], "fattore");
    Vicino(diag[8][0], df[8][0], "posizione non scalata");
}

// ------------------------------------------------------- beams and ends

TEST(Statica, TraveDoppiamenteIncastrataEAppoggiata)
{
    const double L = 600;
    {
        // Fixed at both ends, two members: end moment qL^2/12, midspan qL^2/24.
        TSefInput s = Vuoto(1, true);
        Nodo(s, 0, 0, 0, true);
        Nodo(s, L / 2, 0, 0);
        Nodo(s, L, 0, 0, true);
        Asta(s, 1, 2);
        Asta(s, 2, 3);
        for (int a = 1; a <= 2; ++a)
            s.Aste[static_cast<std::size_t>(a)].CarichiGlobali[1].Zi = s.Aste[static_cast<std::size_t>(a)].CarichiGlobali[1].Zf = q;
        auto d = Calcola(s, "doppio.calc");
        const double EI = E * Iforte, GAs = G * As;
        Vicino(q * std::pow(L, 4) / (384 * EI) + q * L * L / (8 * GAs), d->GetCinNodo(2, 1, 0)[2], "freccia");
        const auto diag = d->GetDiagAsta(1, 1, 0, 0, nullptr, 1.0);
        Vicino(q * L * L / 12, diag[0][5], "momento all'incastro");
        Vicino(-q * L * L / 24, diag[8][5], "momento in mezzeria");
        Equilibrio(*d, s, 1);
    }
    {
        // Fixed at A, pinned at B: fixed-end moment qL^2/8, reaction at B 3qL/8.
        TSefInput s = Vuoto(1, false);
        Nodo(s, 0, 0, 0, true);
        Nodo(s, L, 0, 0);
        s.Nodi[2].Vincoli = {1, 1, 1, 1, 0, 0};
        Asta(s, 1, 2);
        s.Aste[1].CarichiGlobali[1].Zi = s.Aste[1].CarichiGlobali[1].Zf = q;
        auto d = Calcola(s, "appoggiata.calc");
        Vicino(q * L * L / 8, d->GetDiagAsta(1, 1, 0, 0, nullptr, 1.0)[0][5], "momento all'incastro");
        Vicino(-3 * q * L / 8, d->GetReazNodi(1, 0)[2][2], "reazione all'appoggio");
        Equilibrio(*d, s, 1);
    }
}

TEST(Statica, SvincoliDiEstremita)
{
    // A beam fixed at both nodes whose start end is connected by: a release,
    // a fixity factor 0.5, a rotational spring 3EI/L. Closed form for a
    // propped beam with elastic fixity k at A: M_A = qL^2/8 * kL/(kL + 3EI).
    const double L = 500, EI = E * Iforte;
    struct Caso {
        const char* nome;
        bool fattori;
        double valore;
        double mA;
    } casi[] = {
        {"svincolo (fattore 0)", true, 0.0, 0.0},
        {"svincolo (molla nulla)", false, 0.0, 0.0},
        {"fattore di incastro 0.5", true, 0.5, q * L * L / 16},
        {"molla 3EI/L", false, 3 * EI / L, q * L * L / 16},
        {"incastro (VincInternoMax)", false, VincInternoMax, q * L * L / 8},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TSefInput s = Vuoto(1, false);
        Nodo(s, 0, 0, 0, true);
        Nodo(s, L, 0, 0);
        s.Nodi[2].Vincoli = {1, 1, 1, 1, 0, 0};
        Asta(s, 1, 2);
        auto& a = s.Aste[1];
        a.VincIntFattori = c.fattori;
        if (!c.fattori) // stiffnesses: every other connection rigid
            a.VincInt.V.fill(VincInternoMax);
        a.VincInt.Ini(4) = c.valore;
        a.CarichiGlobali[1].Zi = a.CarichiGlobali[1].Zf = q;
        auto d = Calcola(s, "svincoli.calc");
        const auto diag = d->GetDiagAsta(1, 1, 0, 0, nullptr, 1.0);
        Vicino(c.mA, diag[0][5], "momento all'estremo svincolato");
        Vicino(c.mA, d->GetReazNodi(1, 0)[1][4], "reazione a momento");
        Equilibrio(*d, s, 1);
    }
}

TEST(Statica, SvincoliDiEstremitaFessurati)
{
    // A cantilever of 300 cm fixed at its start through an end connection in
    // one freedom, loaded at its tip in that freedom: a degree of fixity 0.5,
    // or the spring typed as the uncracked reference stiffness the degree
    // stands on. Check kind 0 takes the cracked set (EA, EIxz, EIxy, GJ) x
    // (0.8, 0.5, 0.6, 0.7), kind 2 the full section. The connection cracks
    // with its member both ways: the tip moves twice the cantilever's own
    // (riferimenti/svincoli_fessurati.py), and the spring's degree stays 0.5.
    const double L = 300, F = 1000, T = 100000;
    const std::array<double, 6> kref0{E * A / L, 3 * E * Idebole / (L * L * L), 3 * E * Iforte / (L * L * L),
                                      G * Jt / L, 3 * E * Iforte / L, 3 * E * Idebole / L};
    struct Caso {
        int gdl;
        double fessurata, intera;
    } casi[] = {
        {0, 0.0016667, 0.0013333}, {1, 0.8888889, 0.5333333}, {2, 0.384, 0.192},
        {3, 0.0025915, 0.0018141}, {4, 0.384, 0.192},         {5, 0.8888889, 0.5333333},
    };
    for (const auto& c : casi)
        for (const bool fattori : {true, false}) {
            SCOPED_TRACE(std::to_string(c.gdl) + (fattori ? " grado" : " molla"));
            TSefInput s = Vuoto(1, false);
            s.TipiVerifica = {0, 2};
            Nodo(s, 0, 0, 0, true);
            Nodo(s, L, 0, 0);
            Asta(s, 1, 2);
            s.ParamRigFes.push_back({{0.8, 0.5, 0.6, 0.7}});
            s.NumTipParamRigFes = 1;
            auto& a = s.Aste[1];
            a.RigFes.assign(2, TSefVettoreI(10, 0));
            a.RigFes[1][0] = 1;
            a.VincIntFattori = fattori;
            if (!fattori)
                a.VincInt.V.fill(VincInternoMax);
            a.VincInt.Ini(c.gdl) = fattori ? 0.5 : kref0[static_cast<std::size_t>(c.gdl)];
            auto& n = s.Nodi[2];
            if (c.gdl < 3)
                (c.gdl == 0 ? n.Forze[1].X : c.gdl == 1 ? n.Forze[1].Y : n.Forze[1].Z) = F;
            else if (c.gdl == 3)
                n.Momenti[1].X = T;
            else
                (c.gdl == 4 ? n.Forze[1].Z : n.Forze[1].Y) = F;
            const int u = c.gdl == 3 ? 3 : c.gdl == 4 ? 2 : c.gdl == 5 ? 1 : c.gdl;
            auto d = Calcola(s, "svincoli_fessurati.calc");
            EXPECT_NEAR(std::fabs(d->GetCinNodo(2, 1, 0)[static_cast<std::size_t>(u)]), c.fessurata, 1e-7);
            EXPECT_NEAR(std::fabs(d->GetCinNodo(2, 1, 2)[static_cast<std::size_t>(u)]), c.intera, 1e-7);
            const auto g = getGradoVincoliInterni(s.ParamRigFes[1], s, 1);
            EXPECT_NEAR(g.Ini(c.gdl), 0.5, 1e-12);
            Equilibrio(*d, s, 1);
        }
}

TEST(Statica, DeformataConDeformazioneATaglio)
{
    // The deflection line of a 400 cm beam with its shear deformation
    // (shear area 5/6 of the section), 5 daN/cm down, uniform or growing
    // from 0 at the start: at the stations between the nodes the span
    // load's own shear deflection is there too, and under a cracked set the
    // span bends with the cracked stiffness (riferimenti/deformata_taglio.py).
    const double L = 400, q5 = 5;
    struct Caso {
        const char* nome;
        bool incastrata, triangolare;
        int stazione;
        double w, wFessurata;
    } casi[] = {
        {"appoggiata, uniforme", false, false, 4, -0.0184178, -0.0361956},
        {"appoggiata, uniforme, a un quarto", false, false, 2, -0.0131467, -0.0258133},
        {"appoggiata, triangolare", false, true, 4, -0.0092089, -0.0180978},
        {"incastrata, uniforme", true, false, 4, -0.0041956, -0.0077511},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TSefInput s = Vuoto(1, true);
        Nodo(s, 0, 0, 0);
        Nodo(s, L, 0, 0);
        // In the x-z plane; the far end free along the beam.
        s.Nodi[1].Vincoli = {1, 1, 1, 1, c.incastrata ? 1 : 0, 1};
        s.Nodi[2].Vincoli = {0, 1, 1, 1, c.incastrata ? 1 : 0, 1};
        Asta(s, 1, 2);
        s.Aste[1].CarichiGlobali[1].Zi = c.triangolare ? 0 : -q5;
        s.Aste[1].CarichiGlobali[1].Zf = -q5;
        // Kind 2 the full section, kind 0 the bending stiffness halved (the
        // shear stiffness as it is).
        s.TipiVerifica = {0, 2};
        s.ParamRigFes.push_back({{1.0, 0.5, 0.5, 0.5}});
        s.NumTipParamRigFes = 1;
        s.Aste[1].RigFes.assign(2, TSefVettoreI(10, 0));
        s.Aste[1].RigFes[1][0] = 1;
        auto d = Calcola(s, "deformata_taglio.calc");
        ASSERT_EQ(s.Aste[1].Suddivisioni, 8);
        const auto k = static_cast<std::size_t>(c.stazione);
        EXPECT_NEAR(d->GetDefoAsta(1, 1, 2)[k][2], c.w, 1e-7);
        EXPECT_NEAR(d->GetDefoAsta(1, 1, 0)[k][2], c.wFessurata, 1e-7);
    }
}

TEST(Statica, ZoneRigideDiEstremita)
{
    // A cantilever with rigid end zones a and b: only L - a - b bends; the
    // tip deflection of a tip load is that of the flexible part plus the
    // rotation carried along the rigid arm at the tip.
    const double L = 400, a = 50, b = 30, Lf = L - a - b, EI = E * Iforte;
    TSefInput s = Vuoto(1, false);
    Nodo(s, 0, 0, 0, true);
    Nodo(s, L, 0, 0);
    Asta(s, 1, 2);
    s.Aste[1].ZonaRigidaIni = a;
    s.Aste[1].ZonaRigidaFin = b;
    s.Nodi[2].Forze[1].Z = P;
    auto d = Calcola(s, "zonerigide.calc");
    // Flexible part loaded at its end by P and the moment P*b.
    const double w = P * Lf * Lf * Lf / (3 * EI) + P * b * Lf * Lf / (2 * EI);
    const double phi = P * Lf * Lf / (2 * EI) + P * b * Lf / EI;
    Vicino(w + phi * b, d->GetCinNodo(2, 1, 0)[2], "freccia in punta");
    Vicino(P * L, d->GetDiagAsta(1, 1, 0, 0, nullptr, 1.0)[0][5], "momento al nodo di partenza");
    Equilibrio(*d, s, 1);
}

TEST(Statica, TrallicioMollaECedimento)
{
    {
        // Two bars at 30 degrees from the horizontal meeting at the apex.
        const double Lb = 400, alfa = M_PI / 6;
        TSefInput s = Vuoto(1, false);
        Nodo(s, 0, 0, 0, true);
        Nodo(s, Lb * std::cos(alfa), 0, Lb * std::sin(alfa));
        Nodo(s, 2 * Lb * std::cos(alfa), 0, 0, true);
        Asta(s, 1, 2);
        Asta(s, 2, 3);
        s.Aste[1].Truss = s.Aste[2].Truss = true;
        s.Nodi[2].Forze[1].Z = P;
        auto d = Calcola(s, "traliccio.calc");
        Vicino(P * Lb / (2 * E * A * std::sin(alfa) * std::sin(alfa)), d->GetCinNodo(2, 1, 0)[2], "abbassamento");
        const auto diag = d->GetDiagAsta(1, 1, 0, 0, nullptr, 1.0);
        Vicino(P / (2 * std::sin(alfa)), diag[0][3], "sforzo normale");
        Vicino(0.0, diag[4][5], "nessun momento");
        Equilibrio(*d, s, 1);
    }
    {
        // A bar held at one end and by an axial spring at the other.
        const double L = 300, k = 2.0e5;
        TSefInput s = Vuoto(1, false);
        Nodo(s, 0, 0, 0, true);
        Nodo(s, L, 0, 0);
        s.Nodi[2].Vincoli = {0, 1, 1, 1, 1, 1};
        s.Nodi[2].Molle[0] = k;
        Asta(s, 1, 2);
        s.Nodi[2].Forze[1].X = -P;
        auto d = Calcola(s, "molla.calc");
        const double u = -P / (E * A / L + k);
        Vicino(u, d->GetCinNodo(2, 1, 0)[0], "spostamento");
        Vicino(-k * u, d->GetReazNodi(1, 0)[2][0], "reazione della molla");
        Equilibrio(*d, s, 1);
    }
    {
        // Settlement d of the far support of a fixed-fixed beam.
        const double L = 600, dz = -1.5, EI = E * Iforte, fi = 12 * EI / (G * As * L * L);
        TSefInput s = Vuoto(2, true);
        Nodo(s, 0, 0, 0, true);
        Nodo(s, L / 2, 0, 0);
        Nodo(s, L, 0, 0, true);
        Asta(s, 1, 2);
        Asta(s, 2, 3);
        s.Nodi[3].Spostamenti[2][2] = dz;
        auto d = Calcola(s, "cedimento.calc");
        Vicino(dz, d->GetCinNodo(3, 2, 0)[2], "spostamento imposto");
        Vicino(dz / 2, d->GetCinNodo(2, 2, 0)[2], "mezzeria");
        Vicino(6 * EI * dz / (L * L * (1 + fi)), d->GetDiagAsta(1, 2, 0, 0, nullptr, 1.0)[0][5], "momento d'incastro");
        Vicino(12 * EI * dz / (L * L * L * (1 + fi)), d->GetReazNodi(2, 0)[3][2], "reazione");
        // Condition 1 carries nothing.
        Vicino(0.0, d->GetCinNodo(2, 1, 0)[2], "condizione scarica");
        Equilibrio(*d, s, 2);
    }
}

// Four columns at the corners of a square under a rigid floor.
TSefInput EdificioQuattroPilastri(double a, double h, int piani)
{
    TSefInput s = Vuoto(1, false);
    int base[4];
    const double xy[4][2] = {{-a / 2, -a / 2}, {a / 2, -a / 2}, {a / 2, a / 2}, {-a / 2, a / 2}};
    for (int k = 0; k < 4; ++k)
        base[k] = Nodo(s, xy[k][0], xy[k][1], 0, true);
    for (int p = 1; p <= piani; ++p) {
        const int m = Master(s, 0, 0, 0, p * h);
        for (int k = 0; k < 4; ++k) {
            const int n = Nodo(s, xy[k][0], xy[k][1], p * h);
            s.Nodi[static_cast<std::size_t>(n)].Master = m;
            Asta(s, base[k], n);
            base[k] = n;
        }
    }
    return s;
}

TEST(Statica, ImpalcatoRigidoConCaricoEccentrico)
{
    const double a = 600, h = 300, Hx = 10000, e = 120;
    TSefInput s = EdificioQuattroPilastri(a, h, 1);
    s.Master[1].Forze[1].X = Hx;
    s.Master[1].Momenti[1].Z = Hx * e;
    auto d = Calcola(s, "impalcato.calc");
    // Columns rise along +Z: local z = -X (strong inertia), local y = Y.
    const double kx = 3 * E * Iforte / (h * h * h), ky = 3 * E * Idebole / (h * h * h);
    const double kt = 4 * (kx + ky) * (a / 2) * (a / 2) + 4 * G * Jt / h;
    const auto um = d->GetCinNodoMaster(1, 1, 0);
    Vicino(Hx / (4 * kx), um[0], "traslazione");
    Vicino(0.0, um[1], "traslazione trasversale");
    Vicino(Hx * e / kt, um[5], "rotazione");
    // A corner node follows the floor.
    const auto un = d->GetCinNodo(7, 1, 0); // (a/2, a/2)
    Vicino(um[0] - um[5] * a / 2, un[0], "nodo d'angolo x");
    Vicino(um[1] + um[5] * a / 2, un[1], "nodo d'angolo y");
    Vicino(um[5], un[5], "nodo d'angolo rotazione");
    Equilibrio(*d, s, 1);
    // Floor stiffness and centres: symmetric building, centre on the axis.
    const auto piani = d->GetRigidezzeEMassePiani(0);
    ASSERT_EQ(piani.size(), 1u);
    Vicino(4 * kx, piani[0].KX, "rigidezza di piano X");
    Vicino(kt, piani[0].KT, "rigidezza torsionale");
    EXPECT_NEAR(piani[0].CentroRigidezze.X, 0.0, 1e-9 * a);
    EXPECT_NEAR(piani[0].CentroRigidezze.Y, 0.0, 1e-9 * a);
}

TEST(Statica, ImpalcatoEccentricoMasseERigidezze)
{
    // The master stands away from the stiffness centre, as it does at a
    // centre of mass; one column carries a heavier own mass.
    const double a = 600, h = 300, xm = 150, ym = 100;
    TSefInput s = EdificioQuattroPilastri(a, h, 1);
    s.Master[1].X = xm;
    s.Master[1].Y = ym;
    s.Master[1].Masse[0] = 50;
    const double mNodo[4] = {100, 200, 300, 400}, mLin[4] = {0.2, 0.2, 2.0, 0.2};
    const double xy[4][2] = {{-a / 2, -a / 2}, {a / 2, -a / 2}, {a / 2, a / 2}, {-a / 2, a / 2}};
    double M = 50, Sx = 50 * xm, Sy = 50 * ym;
    for (int k = 0; k < 4; ++k) {
        s.Nodi[static_cast<std::size_t>(5 + k)].Masse[0] = mNodo[k];
        s.Aste[static_cast<std::size_t>(1 + k)].MassaLin = mLin[k];
        const double mk = mNodo[k] + mLin[k] * h / 2; // the column's upper half rides on the floor
        M += mk;
        Sx += mk * xy[k][0];
        Sy += mk * xy[k][1];
    }
    s.Master[1].Forze[1].X = 1000;
    auto d = Calcola(s, "impalcato_eccentrico.calc");
    const auto piani = d->GetRigidezzeEMassePiani(0);
    ASSERT_EQ(piani.size(), 1u);
    Vicino(M, piani[0].Massa, "massa di piano");
    Vicino(Sx / M, piani[0].CentroMasse.X, "baricentro x");
    Vicino(Sy / M, piani[0].CentroMasse.Y, "baricentro y");
    // Floor stiffness = sum of the column stiffnesses, whatever the master's place.
    const double kx = 3 * E * Iforte / (h * h * h), ky = 3 * E * Idebole / (h * h * h);
    const double kt = 4 * (kx + ky) * (a / 2) * (a / 2) + 4 * G * Jt / h;
    Vicino(4 * kx, piani[0].KX, "rigidezza di piano X");
    Vicino(4 * ky, piani[0].KY, "rigidezza di piano Y");
    Vicino(kt, piani[0].KT, "rigidezza torsionale");
    EXPECT_NEAR(piani[0].CentroRigidezze.X, 0.0, 1e-9 * a);
    EXPECT_NEAR(piani[0].CentroRigidezze.Y, 0.0, 1e-9 * a);
}

TEST(Statica, CorpoRigidoConCaricoEccentrico)
{
    // The tip of a cantilever and a node 100 cm beyond it form a rigid body:
    // a force on that node reaches the tip with its transport moment.
    const double L = 300, e = 100, EI = E * Iforte;
    TSefInput s = Vuoto(1, false);
    Nodo(s, 0, 0, 0, true);
    const int b = Nodo(s, L, 0, 0), c = Nodo(s, L + e, 0, 0);
    Asta(s, 1, b);
    const int m = Master(s, 2, L, 0, 0);
    s.Nodi[static_cast<std::size_t>(b)].Master = m;
    s.Nodi[static_cast<std::size_t>(c)].Master = m;
    s.Nodi[static_cast<std::size_t>(c)].Forze[1].Z = P;
    auto d = Calcola(s, "corporigido.calc");
    const auto ub = d->GetCinNodo(b, 1, 0), uc = d->GetCinNodo(c, 1, 0);
    Vicino(P * L * L * L / (3 * EI) + e * P * L * L / (2 * EI), ub[2], "punta");
    Vicino(-(P * L * L / (2 * EI) + e * P * L / EI), ub[4], "rotazione in punta");
    Vicino(ub[2] - e * ub[4], uc[2], "nodo del corpo rigido");
    Vicino(ub[4], uc[4], "stessa rotazione");
    Equilibrio(*d, s, 1);
}

TEST(Statica, PortaleConTraversoRigido)
{
    // Rigid floor plus held top rotations: each column is fixed-guided,
    // sway stiffness 12EI/(h^3 (1 + phi)) with phi = 12EI/(GAs h^2).
    const double h = 350, Hx = 8000;
    TSefInput s = Vuoto(1, true);
    const int b1 = Nodo(s, 0, 0, 0, true), b2 = Nodo(s, 500, 0, 0, true);
    const int m = Master(s, 0, 250, 0, h);
    const int t1 = Nodo(s, 0, 0, h), t2 = Nodo(s, 500, 0, h);
    for (int t : {t1, t2}) {
        s.Nodi[static_cast<std::size_t>(t)].Master = m;
        s.Nodi[static_cast<std::size_t>(t)].Vincoli = {0, 0, 0, 1, 1, 0};
    }
    Asta(s, b1, t1);
    Asta(s, b2, t2);
    Asta(s, t1, t2);
    s.Master[1].Forze[1].X = Hx;
    auto d = Calcola(s, "portale.calc");
    const double EI = E * Iforte, fi = 12 * EI / (G * As * h * h);
    Vicino(Hx * h * h * h * (1 + fi) / (2 * 12 * EI), d->GetCinNodoMaster(1, 1, 0)[0], "sbandamento");
    Equilibrio(*d, s, 1);
}

TEST(Statica, RigidezzaFessurataPerTipoDiVerifica)
{
    // The same condition under two check kinds: kind 0 uses a set that
    // halves the bending stiffness, kind 2 the full section.
    const double L = 300;
    TSefInput s = Vuoto(1, false);
    s.TipiVerifica = {0, 2};
    Nodo(s, 0, 0, 0, true);
    Nodo(s, L, 0, 0);
    Asta(s, 1, 2);
    s.Nodi[2].Forze[1].Z = P;
    s.ParamRigFes.push_back({{1.0, 0.5, 0.5, 0.5}});
    s.NumTipParamRigFes = 1;
    s.Aste[1].RigFes.assign(2, TSefVettoreI(10, 0));
    s.Aste[1].RigFes[1][0] = 1;
    auto d = Calcola(s, "fessurata.calc");
    const double w = P * L * L * L / (3 * E * Iforte);
    Vicino(2 * w, d->GetCinNodo(2, 1, 0)[2], "SLV fessurato");
    Vicino(w, d->GetCinNodo(2, 1, 2)[2], "SLE");
    EXPECT_THROW(d->GetCinNodo(2, 1, 1), vantor::EMovra); // kind not calculated
}

TEST(Statica, ErroriDelSolutore)
{
    std::string t;
    bool w;
    {
        // A beam with no restraint is a mechanism.
        TSefInput s = Vuoto(1, false);
        Nodo(s, 0, 0, 0);
        Nodo(s, 300, 0, 0);
        Asta(s, 1, 2);
        s.Nodi[2].Forze[1].Z = P;
        TDatiCalcoloSEF d;
        d.setNomeFileCalcolo(FileProva("labile.calc"));
        EXPECT_FALSE(d.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
        EXPECT_EQ(d.GetInfoUscita().Codice, 2);
        getDescrErrore(s, d.GetInfoUscita(), t, w);
        EXPECT_EQ(t.rfind("Struttura labile", 0), 0u) << t;
        EXPECT_FALSE(w);
    }
    {
        // A member that names a missing node.
        TSefInput s = Vuoto(1, false);
        Nodo(s, 0, 0, 0, true);
        Nodo(s, 300, 0, 0);
        Asta(s, 1, 7);
        TDatiCalcoloSEF d;
        d.setNomeFileCalcolo(FileProva("nodo.calc"));
        EXPECT_FALSE(d.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
        EXPECT_EQ(d.GetInfoUscita().Codice, 3);
        EXPECT_EQ(d.GetInfoUscita().Elemento, 1);
        getDescrErrore(s, d.GetInfoUscita(), t, w);
        EXPECT_EQ(t, "Dati di calcolo non validi: asta con nodi non validi (elemento 1)");
    }
}

} // namespace
} // namespace corlin
