// The pushover driver: its failure table as scripted cases, and a 3-storey
// reinforced-concrete frame pushed to collapse, checked against a hand
// plastic-mechanism estimate and against itself with half the step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "MensolaPushover.h"
#include "support/cartella_prova.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/pushover/UPushover.h"
#include "calcrun/pushover/UPushoverModello.h"
#include "platform/corlin/Sef_variabili.h"

using namespace calcrun;

namespace {

constexpr double fcd = 250, fy = 4500, Es = 2.0e6, ec2 = 2.0, ecu2 = 3.5;

// Bars of a symmetric rectangular section: n bars of area a on each face
// across the depth H (local z), at the cover's distance.
std::vector<TBarraPushover> Barre(double B, double H, double c, int n, double a, double dmm)
{
    std::vector<TBarraPushover> b;
    for (double z : {-H / 2 + c, H / 2 - c})
        for (int i = 0; i < n; ++i) {
            const double y = n == 1 ? 0 : -B / 2 + c + (B - 2 * c) * i / (n - 1);
            b.push_back({y, z, a, dmm});
        }
    return b;
}

struct Telaio {
    TModelloPushover m;
    double L = 500, h = 300;
    double Ncol = 0; // gravity axial force of a ground-storey column
};

// One bay, three storeys, in the X-Z plane (out-of-plane freedoms fixed).
// Columns 30×50 with 3φ16 per face, beams 40×100 with 5φ20 per face, all
// with two-leg φ8 stirrups at 10 cm: the beams stay elastic, no member fails
// in shear, and the ground storey forms the mechanism.
Telaio TelaioTrePiani(double caricoNodo = -5000, int piani = 3)
{
    Telaio t;
    auto& m = t.m;
    m.NumPiani = piani;
    m.Calcestruzzi.push_back({fcd, 300, ec2, ecu2, 0.2, 300000});
    m.Acciai.push_back({4500, 5400, fy, Es, 75, false, false});
    for (int p = 0; p <= piani; ++p)
        for (int c = 0; c < 2; ++c) {
            TNodoPushover n;
            n.X = c * t.L;
            n.Z = p * t.h;
            n.Piano = p;
            n.NodoModello = int(m.Nodi.size());
            n.Vincoli = {p == 0, 1, p == 0, 1, p == 0, 1};
            if (p > 0) {
                n.CaricoZ = caricoNodo;
                n.Massa = -caricoNodo / 981.0 * 2; // storey weight 2× the nodal loads
                n.FxSismica = p * 100.0;           // inverted triangle
            }
            m.Nodi.push_back(n);
        }
    m.MassePiano.assign(static_cast<size_t>(piani) + 1, 0);
    for (int p = 1; p <= piani; ++p)
        m.MassePiano[p] = 2 * m.Nodi[1 + 2 * p].Massa;
    auto nodo = [](int p, int c) { return 1 + 2 * p + c; };
    for (int p = 0; p < piani; ++p)
        for (int c = 0; c < 2; ++c) {
            TAstaPushover a;
            a.NodoI = nodo(p, c);
            a.NodoJ = nodo(p + 1, c);
            a.Pilastro = true;
            a.Sezione = {30, 50, 4, Barre(30, 50, 4, 3, 2.01, 16), 1, 1, 8, 10, 10, 2, 2, {}, {}, false, {}, {}};
            a.PianoI = p;
            a.PianoJ = p + 1;
            a.FiloI = a.FiloJ = c + 1;
            m.Aste.push_back(a);
        }
    for (int p = 1; p <= piani; ++p) {
        TAstaPushover a;
        a.NodoI = nodo(p, 0);
        a.NodoJ = nodo(p, 1);
        a.Sezione = {40, 100, 4, Barre(40, 100, 4, 5, 3.14, 20), 1, 1, 8, 10, 10, 2, 2, {}, {}, false, {}, {}};
        a.PianoI = a.PianoJ = p;
        a.FiloI = 1;
        a.FiloJ = 2;
        m.Aste.push_back(a);
    }
    t.Ncol = piani * caricoNodo;
    for (auto& s : m.Spettri) {
        s.Sito.g = 981;
        s.Sito.ag = 0.25;
        s.Sito.F0 = 2.4;
        s.Sito.SsOrizz = 1.2;
        s.Sito.TBOrizz = 0.15;
        s.Sito.TCOrizz = 0.45;
        s.Sito.TDOrizz = 2.6;
    }
    m.TempoRitornoDaPGA = [](double pga) { return 475 * std::pow(pga / 0.25, 2.43); };
    return t;
}

corlin::TDirAnalisiNL DirezioneX()
{
    return corlin::DirAnalisiNL(0, true, 1, 1, 0);
}

const std::string& DescrX()
{
    return corlin::FeCalcolo_Nl_DirAnalisiNL_Info.at(DirezioneX()).Descr;
}

const corlin::TFeCalcolo_Nl_Dati& Dati()
{
    return corlin::FeCalcolo_Nl_Dati;
}

// Moment of a rectangular RC section under axial force N (compression
// negative) at the curvature that brings the extreme concrete fibre to εc
// (Kent-Park envelope: parabola to εc2, then linear to 0.2 fcd at εcu2; no
// tension) or, for `snervamento`, the first bar to yield. A strain-
// compatibility calculation of its own, sharing nothing with the engine.
double MomentoSezione(double B, double H, const std::vector<TBarraPushover>& barre, double N, bool snervamento)
{
    auto sigmaC = [](double e) { // compression positive
        if (e <= 0)
            return 0.0;
        const double e0 = ec2 / 1000, eu = ecu2 / 1000;
        if (e <= e0)
            return fcd * (2 * e / e0 - std::pow(e / e0, 2));
        if (e <= eu)
            return fcd * (1 - 0.8 * (e - e0) / (eu - e0));
        return 0.2 * fcd;
    };
    auto sigmaS = [](double e) { return std::clamp(Es * e, -fy, fy); };
    // Forces for a strain plane ε(z) = e0 + k·z (compression positive on top, z up).
    auto integra = [&](double e0, double k, double& Nint, double& Mint) {
        const int n = 400;
        Nint = Mint = 0;
        for (int i = 0; i < n; ++i) {
            const double z = -H / 2 + (i + 0.5) * H / n;
            const double s = sigmaC(e0 + k * z) * B * H / n;
            Nint -= s;
            Mint += s * z;
        }
        for (const auto& b : barre) {
            const double s = sigmaS(e0 + k * b.z) * b.Area;
            // Bars displace concrete: only the steel's own stress counts.
            Nint -= s;
            Mint += s * b.z;
        }
    };
    const double zMax = H / 2;
    double zBar = H;
    for (const auto& b : barre)
        zBar = std::min(zBar, b.z); // the most stretched bar
    auto equilibra = [&](double k) { // e0 so that the section carries N
        double lo = -0.2, hi = 0.2;
        for (int it = 0; it < 200; ++it) {
            const double mid = (lo + hi) / 2;
            double Ni, Mi;
            integra(mid, k, Ni, Mi);
            (Ni > N ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    };
    double kLo = 1e-7, kHi = 1e-3;
    for (int it = 0; it < 100; ++it) {
        const double k = (kLo + kHi) / 2;
        const double e0 = equilibra(k);
        const bool oltre = snervamento ? e0 + k * zBar < -fy / Es : e0 + k * zMax > ecu2 / 1000;
        (oltre ? kHi : kLo) = k;
    }
    const double k = (kLo + kHi) / 2;
    double Ni, Mi;
    integra(equilibra(k), k, Ni, Mi);
    return Mi;
}

double TaglioAInterpolazione(const TVetPointD& c, double x)
{
    for (size_t i = 1; i < c.size(); ++i)
        if (x <= c[i].X)
            return c[i - 1].Y + (c[i].Y - c[i - 1].Y) * (x - c[i - 1].X) / (c[i].X - c[i - 1].X);
    return c.back().Y;
}

} // namespace

TEST(Pushover, TelaioTrePianiMeccanismoDiPiano)
{
    Telaio t = TelaioTrePiani();
    TPreferenzePushover pref;
    pref.PassoSpostamento = 0.25f;
    pref.PercDecadimentoTaglio = 20;
    TListaMsgErr msg;
    bool terminato = false;
    std::vector<std::string> stati;
    TVistaPushover vista;
    vista.Stato = [&](const std::string& s) { stati.push_back(s); };
    const cartella_prova::TCartellaProva cartella;
    const auto nome = cartella / "pushover_telaio.calcolazione";
    corlin::TFeCalcolo_Nl_Dati::AzzeraFile(nome);
    TPushover drv(t.m, pref, msg, terminato, nome, vista);
    drv.EseguiAnalisiPushover(DirezioneX(), "Fase 1/1 : ");
    const auto r = Dati();
    // What was stored is what the run holds.
    corlin::TFeCalcolo_Nl_Dati letti;
    corlin::TDirAnalisiNL dirLetta{};
    ASSERT_TRUE(letti.LeggeDaFile(nome, 1, dirLetta));
    EXPECT_EQ(dirLetta, DirezioneX());
    EXPECT_TRUE(letti.CurvaCapacita == r.CurvaCapacita);
    EXPECT_TRUE(letti.Stadi == r.Stadi);
    EXPECT_TRUE(letti.Risultato == r.Risultato);
    EXPECT_EQ(letti.FineCurva, corlin::TFineCurvaNL::DecadimentoTaglio);
    const auto& extra = drv.Risultati();
    ASSERT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo) << extra.LogMotore;
    ASSERT_GT(r.CurvaCapacita.size(), 20u) << extra.LogMotore;
    EXPECT_EQ(stati.front(), "Fase 1/1 : " + DescrX() + " : Preperazione dati per PushOver");
    EXPECT_EQ(stati.back(), "Fase 1/1 : " + DescrX() + " : Salvataggio dati");

    // Hand estimate: the ground storey sways with hinges at the foot and the
    // head of both columns; the beams, far stronger, stay elastic. The
    // overturning moment of the pattern (resultant at 700 cm) less the
    // columns' base moments is carried by opposite axial forces ΔN in the
    // two columns. Peak: V = 2·(Mu(N − ΔN) + Mu(N + ΔN))/h. First yield: the
    // elastic base moment of a column, (V/2)·h·(3k + 1)/(6k + 1) for a
    // fixed-base portal of beam-to-column stiffness ratio k, reaches My of
    // the column whose compression the overturning relieves.
    const auto barre = Barre(30, 50, 4, 3, 2.01, 16);
    const double zR = 700, k = (40 * std::pow(100.0, 3) / 12 / t.L) / (30 * std::pow(50.0, 3) / 12 / t.h);
    const double rp = (3 * k + 1) / (6 * k + 1);
    double Vu = 10000, Vy = 10000;
    for (int it = 0; it < 30; ++it) {
        double Mt = MomentoSezione(30, 50, barre, t.Ncol, false), Mc = Mt;
        for (int j = 0; j < 3; ++j) {
            const double dN = (Vu * zR - Mt - Mc) / t.L;
            Mt = MomentoSezione(30, 50, barre, t.Ncol + dN, false);
            Mc = MomentoSezione(30, 50, barre, t.Ncol - dN, false);
        }
        Vu = 2 * (Mt + Mc) / t.h;
        // Cracked stiffness in proportion to My (the yield curvature of a
        // rectangular column, about 2.1·εy/h, hardly depends on N): both
        // columns reach My together, each column's base moment being a
        // share r of its storey moment.
        double Myt = MomentoSezione(30, 50, barre, t.Ncol, true), Myc = Myt;
        for (int j = 0; j < 3; ++j) {
            const double dN = (Vy * zR - Myt - Myc) / t.L;
            Myt = MomentoSezione(30, 50, barre, t.Ncol + dN, true);
            Myc = MomentoSezione(30, 50, barre, t.Ncol - dN, true);
        }
        Vy = (Myt + Myc) / (t.h * rp);
    }
    double vPicco = 0;
    for (const auto& p : r.CurvaCapacita)
        vPicco = std::max(vPicco, p.Y);
    EXPECT_NEAR(vPicco, Vu, 0.03 * Vu);
    double vSnerv = 0;
    for (const auto& s : r.Stadi)
        if (s.Stadio == 3) {
            vSnerv = std::abs(s.Forza);
            break;
        }
    EXPECT_NEAR(vSnerv, Vy, 0.10 * Vy);
    // The limit states were reached and the bilinear fitted.
    EXPECT_GT(extra.DSLD, 0);
    EXPECT_TRUE(extra.Valutata);
    EXPECT_GT(r.Risultato.FyStar, 0);
    EXPECT_LE(r.Risultato.FyStar, r.Risultato.FmaxStar + 1e-6);
    EXPECT_GE(r.Risultato.RapportoPicco, 1.0f);
    EXPECT_EQ(r.CurvaBilineare.size(), 3u);
    EXPECT_EQ(r.Risultato.SLV.Verificato, 1);
    // Stage records chain per element end.
    for (size_t i = 0; i < r.Stadi.size(); ++i)
        if (r.Stadi[i].Successivo) {
            const auto& n = r.Stadi[r.Stadi[i].Successivo];
            EXPECT_EQ(+n.Elemento, +r.Stadi[i].Elemento);
            EXPECT_EQ(n.Estremo, r.Stadi[i].Estremo);
            EXPECT_GT(size_t(r.Stadi[i].Successivo), i);
        }

    // Half the step: the same curve within 1 %.
    Telaio t2 = TelaioTrePiani();
    TPreferenzePushover pref2 = pref;
    pref2.PassoSpostamento = 0.125f;
    TListaMsgErr msg2;
    bool term2 = false;
    TPushover drv2(t2.m, pref2, msg2, term2);
    drv2.EseguiAnalisiPushover(DirezioneX(), "");
    const auto c2 = Dati().CurvaCapacita;
    double vPicco2 = 0;
    for (const auto& p : c2)
        vPicco2 = std::max(vPicco2, p.Y);
    EXPECT_NEAR(vPicco2, vPicco, 0.01 * vPicco);
    const double xFine = std::min(r.CurvaCapacita.back().X, c2.back().X);
    // Up to the peak the two curves agree point by point; past it the
    // crushing of single concrete fibres leaves a saw-tooth whose teeth the
    // two step sizes place a step apart: there the mean shear over every
    // 2 cm of displacement is compared.
    double xPicco = 0;
    for (const auto& p : r.CurvaCapacita)
        if (p.Y == vPicco)
            xPicco = p.X;
    for (double x = 0.25; x <= xPicco; x += 0.25)
        EXPECT_NEAR(TaglioAInterpolazione(c2, x), TaglioAInterpolazione(r.CurvaCapacita, x), 0.001 * vPicco) << x;
    for (double x0 = xPicco; x0 + 2 <= xFine; x0 += 2) {
        double m1 = 0, m2 = 0;
        for (int i = 0; i < 40; ++i) {
            const double x = x0 + (i + 0.5) * 0.05;
            m1 += TaglioAInterpolazione(r.CurvaCapacita, x) / 40;
            m2 += TaglioAInterpolazione(c2, x) / 40;
        }
        EXPECT_NEAR(m2, m1, 0.01 * m1) << x0;
    }
}

// The failure table of the driver, one scripted case per row.
TEST(Pushover, TabellaDeiFallimenti)
{
    struct Caso {
        const char* nome;
        std::function<void(TModelloPushover&, TPassiPushover&)> prepara;
        bool motore;         // the engine object was created
        bool terminato;      // calcoloTerminato after the run
        bool salvato;        // the results were handed to Salva
        std::vector<std::string> messaggi;
    };
    const std::vector<Caso> casi = {
        {"profilo in acciaio non ammesso",
         [](TModelloPushover& m, TPassiPushover&) {
             m.Aste[1].Materiale = 2;
             m.Aste[1].Profilo.Tipo = 22;
         },
         false, true, false, {"Analisi pushover non disponibile per elementi in acciaio"}},
        {"rigidezza fessurata",
         [](TModelloPushover&, TPassiPushover& p) {
             p.RigidezzaFessurata = [](TModelloPushover&, bool& avviso) {
                 avviso = false;
                 return std::string("sezione 3 non valida");
             };
         },
         false, false, false,
         {"Errore interno durante il calcolo dei coefficienti di rigidezza fessurata da carico assiale. sezione 3 "
          "non valida"}},
        {"rigidezza fessurata solo avviso",
         [](TModelloPushover&, TPassiPushover& p) {
             p.RigidezzaFessurata = [](TModelloPushover&, bool& avviso) {
                 avviso = true;
                 return std::string("avviso");
             };
         },
         true, false, true, {}},
        {"impalcati non piani",
         [](TModelloPushover&, TPassiPushover& p) {
             p.PreparaInputPushover = [](TModelloPushover&, corlin::TDirAnalisiNL) {
                 return std::vector<int>{2, 5};
             };
         },
         false, true, false,
         {"Presenza impalcato rigido non piano al master 2", "Presenza impalcato rigido non piano al master 5"}},
        {"pre-calcolo degli sforzi normali non riuscito",
         [](TModelloPushover& m, TPassiPushover&) {
             // Nothing holds the frame: the linear gravity run cannot solve.
             for (auto& n : m.Nodi)
                 n.Vincoli = {0, 0, 0, 0, 0, 0};
         },
         true, true, true, {"Calcolo degli sforzi normali dei carichi verticali non riuscito", "Calcolo interrotto dall'utente"}},
        {"crisi sotto i carichi verticali",
         [](TModelloPushover& m, TPassiPushover&) {
             // Loads far beyond the squash load of the columns and the
             // bending strength of the beams: the linear pre-run solves, the
             // fibre model cannot stand.
             for (auto& n : m.Nodi)
                 n.CaricoZ *= 200;
             for (auto& a : m.Aste)
                 if (!a.Pilastro)
                     a.CaricoZ = -5000;
         },
         // The members the last attempt left unconverged are named: the
         // top-storey columns, bent by the overloaded beams, and the beams
         // of the two lower storeys. No rigid floor holds these beams, so
         // their hinges follow the axial force of the frame; in a floor,
         // read at their gravity axial force, they converged there and only
         // the column was named.
         true, false, true,
         {"Struttura non in equilibrio a carichi verticali", "Controllare Elemento 5 Pilastro ( Piano 3 Filo 1)",
          "Controllare Elemento 6 Pilastro ( Piano 3 Filo 2)",
          "Controllare Elemento 7 Trave ( Piano 1 Filo 1- Piano 1 Filo 2)",
          "Controllare Elemento 8 Trave ( Piano 2 Filo 1- Piano 2 Filo 2)"}},
    };
    for (const auto& c : casi) {
        Telaio t = TelaioTrePiani();
        TPassiPushover passi;
        c.prepara(t.m, passi);
        const cartella_prova::TCartellaProva cartella;
        const auto nome = cartella / "pushover_fallimenti.calcolazione";
        corlin::TFeCalcolo_Nl_Dati::AzzeraFile(nome);
        TPreferenzePushover pref;
        TListaMsgErr msg;
        bool terminato = false;
        // The 3D view: every redraw, with its framing.
        std::vector<TInquadraturaPushover> viste;
        TVistaPushover vista;
        vista.Vista3D = [&viste](const TModelloPushover&, const corlin::TFeCalcolo_Nl_Dati&,
                                 const TInquadraturaPushover& inq) { viste.push_back(inq); };
        TPushover drv(t.m, pref, msg, terminato, nome, vista, passi);
        drv.EseguiAnalisiPushover(DirezioneX(), "");
        if (std::string(c.nome) == "crisi sotto i carichi verticali") {
            // Drawn before the gravity step, then framed on what to check,
            // inside the model.
            ASSERT_EQ(viste.size(), 2u);
            ASSERT_EQ(msg.size(), 5u);
            EXPECT_NE(msg.Voci()[1].Testo.find(" Pilastro ( Piano 3 Filo 1)"), std::string::npos)
                << msg.Voci()[1].Testo;
            EXPECT_FALSE(viste[0].Attiva);
            EXPECT_TRUE(viste[1].Attiva);
            EXPECT_LT(viste[1].Minimo[2], 900);
            EXPECT_GT(viste[1].Massimo[2], 0);
        }
        std::vector<corlin::TDirAnalisiNL> elenco;
        corlin::TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(nome, elenco);
        const bool salvato = elenco.size() == 1 && elenco[0] == DirezioneX();
        EXPECT_EQ(salvato, c.salvato) << c.nome;
        EXPECT_EQ(terminato, c.terminato) << c.nome;
        EXPECT_EQ(drv.Fasi().size() > 1, c.motore) << c.nome;
        if (!c.messaggi.empty()) {
            ASSERT_EQ(msg.size(), c.messaggi.size()) << c.nome;
            for (size_t i = 0; i < c.messaggi.size(); ++i)
                EXPECT_EQ(msg.Voci()[i].Testo.rfind(c.messaggi[i], 0), 0u) << c.nome << ": " << msg.Voci()[i].Testo;
        } else {
            EXPECT_TRUE(msg.empty()) << c.nome;
        }
        // The elements the engine names are told by storey and grid line.
        for (size_t i = 1; i < msg.size(); ++i) {
            if (msg.Voci()[i].Testo.rfind("Controllare Elemento ", 0) == 0) {
                EXPECT_NE(msg.Voci()[i].Testo.find(" ( Piano "), std::string::npos) << msg.Voci()[i].Testo;
            }
        }
    }
}

// A result file that cannot take the analysis (here a damaged earlier file)
// is reported as an error of the run; the driver does not throw and keeps the
// damaged file for the engineer to look at.
TEST(Pushover, FileRisultatiDanneggiatoDettoNonSalvato)
{
    Telaio t = TelaioTrePiani();
    for (auto& n : t.m.Nodi)
        n.Vincoli = {0, 0, 0, 0, 0, 0}; // stops at the gravity pre-run: quick
    const cartella_prova::TCartellaProva cartella;
    const auto nome = cartella / "pushover_danneggiato.calcolazione";
    corlin::TFeCalcolo_Nl_Dati::AzzeraFile(nome);
    const std::string spazzatura(100, 'x');
    {
        std::ofstream f(corlin::TFeCalcolo_Nl_Dati::NomeFile(nome), std::ios::binary);
        f << spazzatura;
    }
    TPassiPushover passi;
    TPreferenzePushover pref;
    TListaMsgErr msg;
    bool terminato = false;
    TPushover drv(t.m, pref, msg, terminato, nome, {}, passi);
    EXPECT_NO_THROW(drv.EseguiAnalisiPushover(DirezioneX(), ""));
    ASSERT_FALSE(msg.empty());
    EXPECT_EQ(msg.Voci().back().Testo.rfind("Risultati dell'analisi ", 0), 0u) << msg.Voci().back().Testo;
    EXPECT_NE(msg.Voci().back().Testo.find("non salvati"), std::string::npos);
}

// The phase runner calls the driver once per analysis of the list, with the
// phase prefix, and stops at the first error or interruption.
TEST(Pushover, ElencoAnalisiNelMotoreDiCalcolo)
{
    struct Caso {
        const char* nome;
        int erroreAlla;     // analysis (from 0) that ends with an error; -1 none
        int interrottaAlla; // analysis at whose end the user interrupts; -1 none
        std::vector<std::string> attese;
        bool riuscito;
    };
    const Caso casi[] = {
        {"tutte", -1, -1, {"Fase 1/3 : ", "Fase 2/3 : ", "Fase 3/3 : "}, true},
        {"errore alla seconda", 1, -1, {"Fase 1/3 : ", "Fase 2/3 : "}, false},
        {"interrotta alla prima", -1, 0, {"Fase 1/3 : "}, false},
    };
    for (const auto& c : casi) {
        std::vector<std::string> chiamate;
        bool lineare = false;
        TPassiCalcolo p;
        p.CalcoloLineare = [&](TMotoreCalcolo&) { lineare = true; };
        p.NumAnalisiPushover = [] { return 3; };
        p.AnalisiPushover = [&](TMotoreCalcolo& m, int i, const std::string& prefisso) {
            EXPECT_EQ(int(chiamate.size()), i);
            chiamate.push_back(prefisso);
            if (i == c.erroreAlla)
                m.ListaMsg.AggiungiMessaggioCodice(11, "", 0, 0);
            if (i == c.interrottaAlla) {
                m.calcoloTerminato = true;
                m.ListaMsg.AggiungiMessaggioCodice(3, "", 0, 0);
            }
        };
        TMotoreCalcolo m(p, {});
        m.EseguiFasiCalcolo();
        EXPECT_FALSE(lineare) << c.nome;
        EXPECT_EQ(chiamate, c.attese) << c.nome;
        EXPECT_EQ(m.riuscito, c.riuscito) << c.nome;
        // The driver's own interruption message is not repeated.
        int interruzioni = 0;
        for (const auto& v : m.ListaMsg.Voci())
            interruzioni += v.Testo == "Calcolo interrotto dall'utente";
        EXPECT_LE(interruzioni, 1) << c.nome;
    }
}

// The pushover model read from a solver input: the 3-storey frame written as
// the preparation writes it (gravity G1 and Q, static seismic forces in X)
// gives the loads, masses and pattern of the frame built by hand, and the
// same capacity curve.
TEST(Pushover, ModelloDalloInputDelSolutore)
{
    const Telaio t = TelaioTrePiani();
    corlin::TSefInput sef;
    sef.Azioni.resize(5);
    sef.Azioni[1].Tipo = 1;  // G1
    sef.Azioni[2].Tipo = 2;  // Q
    sef.Azioni[3].Tipo = 4;  // seismic X
    sef.Azioni[4].Tipo = 5;  // seismic Y
    sef.Nodi.resize(t.m.Nodi.size());
    sef.NumNodi = int(t.m.Nodi.size()) - 1;
    for (size_t k = 1; k < t.m.Nodi.size(); ++k) {
        const auto& n = t.m.Nodi[k];
        auto& s = sef.Nodi[k];
        s.X = n.X;
        s.Y = n.Y;
        s.Z = n.Z;
        s.Piano = n.Piano;
        s.NodoModello = n.NodoModello;
        s.Vincoli = n.Vincoli;
        s.Forze.resize(5);
        // The nodal load: 80 % permanent, 20 % live with ψ2 = 0.5 → 10 % more
        // live load written so that G + ψ2·Q is the hand frame's load.
        s.Forze[1].Z = 0.8 * n.CaricoZ;
        s.Forze[2].Z = 0.4 * n.CaricoZ;
        s.Forze[3].X = n.FxSismica;
        s.Forze[4].Y = 7; // ignored by a push along X
        s.Masse[0] = n.Massa;
    }
    sef.Aste.resize(t.m.Aste.size());
    sef.NumAste = int(t.m.Aste.size()) - 1;
    for (size_t i = 1; i < t.m.Aste.size(); ++i) {
        auto& s = sef.Aste[i];
        s.NodoI = t.m.Aste[i].NodoI;
        s.NodoJ = t.m.Aste[i].NodoJ;
        s.Pilastro = t.m.Aste[i].Pilastro;
        s.AstaModello = int(i);
    }
    // An isolator element stays out of the fibre model.
    sef.Aste.push_back({});
    sef.Aste.back().Tipo = 3;
    sef.Aste.back().NodoI = 1;
    sef.Aste.back().NodoJ = 2;
    sef.NumAste += 1;

    TFontePushover fonte;
    fonte.Calcestruzzi = t.m.Calcestruzzi;
    fonte.Acciai = t.m.Acciai;
    fonte.Psi2 = [](int) { return 0.5; };
    fonte.Sezione = [&](int asta, const corlin::TSefAsta&, TSezioneCAPushover& sez) {
        sez = t.m.Aste[size_t(asta)].Sezione;
        return true;
    };
    TModelloPushover m = ModelloPushoverDaSefInput(sef, fonte);
    ASSERT_EQ(m.Nodi.size(), t.m.Nodi.size());
    ASSERT_EQ(m.Aste.size(), t.m.Aste.size() + 1);
    EXPECT_EQ(m.Aste.back().Tipo, 3);
    EXPECT_EQ(m.NumPiani, 3);
    for (size_t k = 1; k < m.Nodi.size(); ++k) {
        EXPECT_NEAR(m.Nodi[k].CaricoZ, t.m.Nodi[k].CaricoZ, 1e-9) << k;
        EXPECT_EQ(m.Nodi[k].FxSismica, t.m.Nodi[k].FxSismica) << k;
        EXPECT_EQ(m.Nodi[k].FySismica, 7.0) << k;
    }
    for (int p = 1; p <= 3; ++p)
        EXPECT_NEAR(m.MassePiano[size_t(p)], t.m.MassePiano[size_t(p)], 1e-12);
    m.Spettri = t.m.Spettri;

    TPreferenzePushover pref;
    pref.PassoSpostamento = 0.5f;
    pref.PercDecadimentoTaglio = 20;
    TListaMsgErr msg;
    bool terminato = false;
    TPushover drv(m, pref, msg, terminato);
    drv.EseguiAnalisiPushover(DirezioneX(), "");
    ASSERT_FALSE(msg.PresenzaErrori());
    double vPicco = 0;
    for (const auto& p : Dati().CurvaCapacita)
        vPicco = std::max(vPicco, p.Y);
    // The hand frame's peak (see the mechanism test).
    EXPECT_NEAR(vPicco, 19813, 0.01 * 19813);
}

// Ground-storey columns without stirrups: their concrete alone cannot carry
// the shear of the flexural mechanism; a shear spring breaks (stage 8, shear
// along the push) and the base shear stays near the sum of the two columns'
// concrete resistances (0.5·√fcd/(Lv/d)·√(1 + N'/(0.5·√fcd·Ag))·0.8·Ag, at
// the gravity axial force; the overturning moves N' up in one column and to
// nought in the other). The steps are small: a brittle spring that a Newton
// iterate carries past its limit breaks for good.
TEST(Pushover, RotturaATaglioDeiPilastri)
{
    Telaio t = TelaioTrePiani();
    for (int i : {1, 2})
        t.m.Aste[size_t(i)].Sezione.DiamStaffe = 0;
    TPreferenzePushover pref;
    pref.PassoSpostamento = 0.05f;
    TListaMsgErr msg;
    bool terminato = false;
    TPushover drv(t.m, pref, msg, terminato);
    drv.EseguiAnalisiPushover(DirezioneX(), "");
    const auto& r = Dati();
    bool taglio = false;
    for (const auto& s : r.Stadi)
        taglio = taglio || (s.Stadio == 8 && (s.Elemento == 1 || s.Elemento == 2));
    EXPECT_TRUE(taglio);
    double vPicco = 0;
    for (const auto& p : r.CurvaCapacita)
        vPicco = std::max(vPicco, p.Y);
    const double rad = std::sqrt(fcd), Ag = 1500, Vc = 0.5 * rad / (150.0 / 50) * std::sqrt(1 + 15000 / (0.5 * rad * Ag)) * 0.8 * Ag;
    const auto& v = corlin::FeCalcolo_Nl_Temp.ResistenzeTaglioNL;
    EXPECT_NEAR(v[1][1], Vc, 1e-3);
    EXPECT_LT(vPicco, 2 * Vc);
    EXPECT_GT(vPicco, 0.75 * 2 * Vc);
}

// "Interrompi" pressed during the push: the loop ends after its pass, the
// run ends with "Calcolo interrotto dall'utente" and still stores what it
// computed, the curve marked as interrupted and without the capacity that
// its last point is not.
TEST(Pushover, InterruzioneDurantePush)
{
    Telaio t = TelaioTrePiani();
    TPreferenzePushover pref;
    TListaMsgErr msg;
    bool terminato = false;
    int pompe = 0;
    TVistaPushover vista;
    std::vector<std::string> stati;
    vista.Stato = [&](const std::string& s) { stati.push_back(s); };
    vista.PompaMessaggi = [&] {
        const std::string fase = " : Analisi";
        if (!stati.empty() && stati.back().size() >= fase.size() &&
            stati.back().compare(stati.back().size() - fase.size(), fase.size(), fase) == 0 && ++pompe == 5)
            terminato = true;
    };
    const cartella_prova::TCartellaProva cartella;
    const auto nome = cartella / "pushover_interrotto.calcolazione";
    corlin::TFeCalcolo_Nl_Dati::AzzeraFile(nome);
    TPushover drv(t.m, pref, msg, terminato, nome, vista);
    drv.EseguiAnalisiPushover(DirezioneX(), "");
    ASSERT_EQ(msg.size(), 2u);
    EXPECT_EQ(msg.Voci()[0].Testo.rfind("Capacità non valutata: la curva di capacità termina a ", 0), 0u)
        << msg.Voci()[0].Testo;
    EXPECT_NE(msg.Voci()[0].Testo.find("per calcolo interrotto dall'utente"), std::string::npos);
    EXPECT_EQ(msg.Voci()[1].Testo, "Calcolo interrotto dall'utente");
    EXPECT_TRUE(msg.PresenzaErrori());
    EXPECT_EQ(Dati().FineCurva, corlin::TFineCurvaNL::Interrotta);
    EXPECT_FALSE(drv.Risultati().Valutata);
    EXPECT_EQ(Dati().Risultato.SLV.Verificato, 0);
    std::vector<corlin::TDirAnalisiNL> elenco;
    ASSERT_TRUE(corlin::TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(nome, elenco));
    EXPECT_EQ(elenco.size(), 1u);
    // The pump of the phase text and of four push passes, then one more pass.
    EXPECT_EQ(Dati().CurvaCapacita.size(), 5u);
}

// The frame with a rigid floor at every storey: the control node chosen on
// the top floor becomes the floor's master (message 12, a warning), and a
// pattern in proportion to the storey masses gives the same storey
// mechanism, hence the same peak, as the static forces.
// A rigid floor at every storey of the frame.
void ConImpalcati(Telaio& t)
{
    for (int p = 1; p <= t.m.NumPiani; ++p) {
        TMasterPushover ms;
        ms.Tipo = 0;
        ms.X = t.L / 2;
        ms.Z = p * t.h;
        ms.Piano = p;
        t.m.Master.push_back(ms);
        for (int c = 0; c < 2; ++c)
            t.m.Nodi[size_t(1 + 2 * p + c)].Master = p;
    }
}

TEST(Pushover, ImpalcatiRigidiNodoDiControlloEProfiloMasse)
{
    auto conImpalcati = [] {
        Telaio t = TelaioTrePiani();
        ConImpalcati(t);
        return t;
    };
    double picchi[2] = {};
    for (int tipo : {0, 1}) {
        Telaio t = conImpalcati();
        TPreferenzePushover pref;
        pref.TipoPuntoControllo = 3;
        pref.NodoControllo = 8; // right node of the top floor
        pref.PassoSpostamento = 0.5f;
        TListaMsgErr msg;
        bool terminato = false;
        TPushover drv(t.m, pref, msg, terminato);
        drv.EseguiAnalisiPushover(corlin::DirAnalisiNL(tipo, true, 1, 1, 0), "");
        ASSERT_FALSE(msg.PresenzaErrori()) << tipo;
        ASSERT_GE(msg.size(), 1u);
        EXPECT_EQ(msg.Voci()[0].Testo.rfind("Il nodo di controllo scelto è agganciato ad un master di impalcato", 0), 0u);
        const auto& r = Dati();
        EXPECT_EQ(r.ControlloSuMaster, 1);
        EXPECT_EQ(r.NodoControllo, r.TagMasterNL[3]);
        EXPECT_FLOAT_EQ(r.ZControllo, 900.0f);
        for (const auto& p : r.CurvaCapacita)
            picchi[tipo] = std::max(picchi[tipo], p.Y);
    }
    EXPECT_NEAR(picchi[0], 19813, 0.02 * 19813);
    EXPECT_NEAR(picchi[1], picchi[0], 0.03 * picchi[0]);
}

namespace {

// The one-storey portal of the three tests below: columns 40×60 with 4φ20
// a face, the beam 30×50 with 3φ14 a face.
const auto BarrePilastroPortale = Barre(40, 60, 4, 4, 3.14, 20), BarreTravePortale = Barre(30, 50, 4, 3, 1.54, 14);
Telaio PortaleTraveDebole()
{
    Telaio t = TelaioTrePiani(-5000, 1);
    for (int i : {1, 2})
        t.m.Aste[size_t(i)].Sezione = {40, 60, 4, BarrePilastroPortale, 1, 1, 8, 10, 10, 2, 2, {}, {}, false, {}, {}};
    t.m.Aste[3].Sezione = {30, 50, 4, BarreTravePortale, 1, 1, 8, 10, 10, 2, 2, {}, {}, false, {}, {}};
    return t;
}

// The portal pushed along X in steps of 0.25 cm until its shear drops 20 %;
// `picco` the largest base shear of its curve.
TPreferenzePushover PreferenzePortale()
{
    TPreferenzePushover pref;
    pref.UsaPassoSpostamento = 1;
    pref.PassoSpostamento = 0.25f;
    pref.PercDecadimentoTaglio = 20;
    return pref;
}
void SpingiPortale(TPushover& drv, const TListaMsgErr& msg, double& picco)
{
    drv.EseguiAnalisiPushover(DirezioneX(), "");
    const auto& log = drv.Risultati().LogMotore;
    ASSERT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo) << log;
    const auto& c = Dati().CurvaCapacita;
    ASSERT_GT(c.size(), 10u) << log;
    picco = 0;
    for (const auto& p : c)
        picco = std::max(picco, p.Y);
}

} // namespace

// One storey, one bay, a rigid floor: columns 40×60 with 4φ20 a face, the
// beam 30×50 with 3φ14 a face, weaker than the columns. The sway mechanism
// hinges the columns' feet and the beam's ends: V·h = Mc(N + ΔN) +
// Mc(N − ΔN) + 2·Mb, ΔN = 2·Mb/L the beam's shear. The beam's hinges are
// read at its gravity axial force (none: the floor keeps its length), as
// NTC 2018 §7.3.4.2 reads them. Before, the floor's restraint of the cracked
// beam's elongation put it in compression: its hinges climbed past the
// columns' heads and the storey carried half as much again as it can.
TEST(Pushover, TraveNellImpalcatoAlloSforzoNormaleDeiCarichiVerticali)
{
    Telaio t = PortaleTraveDebole();
    ConImpalcati(t);
    TListaMsgErr msg;
    bool terminato = false;
    TPushover drv(t.m, PreferenzePortale(), msg, terminato);
    double vPicco = 0;
    ASSERT_NO_FATAL_FAILURE(SpingiPortale(drv, msg, vPicco));
    // The mechanism by hand: riferimenti/trave_portale_sforzo_normale.py;
    // the strain-compatibility sum above gives it too.
    const double Vu = 26838.8;
    const double Mb = MomentoSezione(30, 50, BarreTravePortale, 0.0, false), dN = 2 * Mb / t.L;
    const double Mc = MomentoSezione(40, 60, BarrePilastroPortale, t.Ncol + dN, false) +
                      MomentoSezione(40, 60, BarrePilastroPortale, t.Ncol - dN, false);
    EXPECT_NEAR((Mc + 2 * Mb) / t.h, Vu, 5.0) << "Mb " << Mb << " Mc " << Mc;
    std::printf("portal with floor: peak %.1f daN\n", vPicco);
    EXPECT_NEAR(vPicco, Vu, 0.04 * Vu);
    // The beam's gravity axial force, which its hinges are read at: none.
    EXPECT_NEAR(drv.Risultati().SforzoNormaleIniziale[3], 0.0f, 1.0f);
    EXPECT_NEAR(drv.Risultati().SforzoNormaleFinale[3], 0.0f, 1.0f);
}

// The same portal, the beam's torsion released at its first end: that end
// stands on a release node of its own, which no floor ties, yet the floor
// holds the structure's node behind it and so the beam's length. Its hinges
// are read at the gravity axial force as in the portal above (the release
// takes nothing from the sway mechanism: V = 26 838.8 by hand); read at the
// push's axial force, the floor's restraint of their elongation had them
// carry the compression of the constraint and the storey far more.
TEST(Pushover, TraveConRilascioNellImpalcatoAlloSforzoNormaleDeiCarichiVerticali)
{
    Telaio t = PortaleTraveDebole();
    t.m.Aste[3].VincInt[6] = 0; // rx of end I
    ConImpalcati(t);
    TListaMsgErr msg;
    bool terminato = false;
    TPushover drv(t.m, PreferenzePortale(), msg, terminato);
    double vPicco = 0;
    ASSERT_NO_FATAL_FAILURE(SpingiPortale(drv, msg, vPicco));
    ASSERT_EQ(t.m.SegmentiRilascio.size(), 2u); // the dummy and the released end
    std::printf("portal with floor, released end: peak %.1f daN\n", vPicco);
    EXPECT_NEAR(vPicco, 26838.8, 0.04 * 26838.8);
}

// The portal with a uniform gravity load on its beam, the linear pre-run's
// axial force of the beam, which a floor's beam has its hinges read at.
// With no floor the fixed feet hold the heads the beam spreads: it carries
// the portal's thrust, 905.4 daN (by hand, the displacement method checked
// against the closed form: riferimenti/trave_impalcato_spinta_gravita.py).
// A floor binding both heads keeps their plan distance, so the beam takes
// none, and so does a head kept out of every rigid body: that frees it from
// a joint's body, not from its floor, which the fibre model ties it to.
// Left free in the pre-run, such a head had the floor's beam read at the
// thrust (Mb +2.1 %).
TEST(Pushover, NodoFuoriDaiCorpiRigidiTenutoDalSuoImpalcato)
{
    const struct {
        bool impalcato, fuoriRigido;
        double N;
    } casi[] = {
        {false, false, -905.4},
        {true, false, 0.0},
        {true, true, 0.0},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.impalcato ? "floor" : "no floor") + (caso.fuoriRigido ? ", kept out" : ""));
        Telaio t = PortaleTraveDebole();
        t.m.Aste[3].CaricoZ = -10;
        if (caso.impalcato)
            ConImpalcati(t);
        for (int n : {3, 4})
            t.m.Nodi[size_t(n)].FuoriRigido = caso.fuoriRigido;
        EXPECT_EQ(AstaNelPianoDiImpalcatoRigido(t.m, t.m.Aste[3]), caso.impalcato);
        TListaMsgErr msg;
        bool terminato = false;
        TPushover drv(t.m, PreferenzePortale(), msg, terminato);
        double vPicco = 0;
        ASSERT_NO_FATAL_FAILURE(SpingiPortale(drv, msg, vPicco));
        const auto& r = drv.Risultati();
        EXPECT_NEAR(r.SforzoNormaleIniziale[3], caso.N, 0.5);
        EXPECT_NEAR(r.SforzoNormaleFinale[3], caso.N, 0.5);
        // The floor's beam at no axial force: the sway mechanism of the
        // portal without the beam's load, which does no work in it.
        if (caso.impalcato)
            EXPECT_NEAR(vPicco, 26838.8, 0.04 * 26838.8);
    }
}

// The same loaded portal with a rigid joint at each head: the beam's end
// node stands beside the column's head node, both tied by the joint's rigid
// body (at the column's axis), the body in the floor or under none. The
// pre-run ties them as the push does: the beam meets its columns, the
// frame is the portal above and the beam carries its thrust without a
// floor, none with it, and the floor's portal has the sway mechanism of
// the portal above. Before, the pre-run left the body's nodes apart: the
// beam stood on nothing, the gravity forces were not found and the run
// stopped.
TEST(Pushover, NodiDelCorpoRigidoLegatiNelCalcoloDegliSforziNormali)
{
    for (const bool impalcato : {false, true}) {
        SCOPED_TRACE(impalcato ? "floor" : "no floor");
        Telaio t = PortaleTraveDebole();
        auto& m = t.m;
        m.Aste[3].CaricoZ = -10;
        if (impalcato)
            ConImpalcati(t);
        for (int c = 0; c < 2; ++c) {
            TMasterPushover corpo;
            corpo.Tipo = 2;
            corpo.Padre = impalcato ? 1 : 0;
            corpo.X = c * t.L;
            corpo.Z = t.h;
            corpo.Piano = 1;
            corpo.Vincoli = {0, 1, 0, 1, 0, 1};
            // The body gathers its nodes' masses and seismic forces, as the
            // preparation makes it.
            auto& testa = m.Nodi[size_t(3 + c)];
            std::swap(corpo.Massa, testa.Massa);
            std::swap(corpo.FxSismica, testa.FxSismica);
            m.Master.push_back(corpo);
            TNodoPushover n = testa;
            n.CaricoZ = 0;
            n.NodoModello = int(m.Nodi.size());
            m.Nodi.push_back(n);
            for (const size_t k : {size_t(3 + c), m.Nodi.size() - 1})
                m.Nodi[k].Master = int(m.Master.size()) - 1;
        }
        m.Aste[3].NodoI = 5;
        m.Aste[3].NodoJ = 6;
        EXPECT_EQ(AstaNelPianoDiImpalcatoRigido(m, m.Aste[3]), impalcato);
        TListaMsgErr msg;
        bool terminato = false;
        TPushover drv(m, PreferenzePortale(), msg, terminato);
        double vPicco = 0;
        ASSERT_NO_FATAL_FAILURE(SpingiPortale(drv, msg, vPicco));
        std::printf("portal with rigid joints, %s: peak %.1f daN\n", impalcato ? "floor" : "no floor", vPicco);
        if (impalcato)
            EXPECT_NEAR(vPicco, 26838.8, 0.04 * 26838.8);
        const auto& r = drv.Risultati();
        const double N = impalcato ? 0.0 : -905.4;
        ASSERT_EQ(r.SforzoNormaleIniziale.size(), m.Aste.size());
        EXPECT_NEAR(r.SforzoNormaleIniziale[3], N, 0.5);
        EXPECT_NEAR(r.SforzoNormaleFinale[3], N, 0.5);
        // The columns carry their heads' loads and half the beam's.
        EXPECT_NEAR(r.SforzoNormaleFinale[1], -7500.0, 1.0);
    }
}

// The portal, elastic (timber members of E = 300 000), with the rigid end
// zones of its linear model: each column's top 25 cm (half the beam), each
// beam end 30 cm (half the column), the beam loaded by q = 10 daN/cm and
// each column by 2 daN/cm along its axis. The pre-run and the push take the
// members' flexible length between the zones and carry the zones' loads to
// the nodes, as the linear solver does: the beam's thrust without a floor
// (none with one), the columns' forces by statics, and the curve's slope
// the frame's lateral stiffness, all by the displacement method by hand
// (riferimenti/portale_zone_rigide.py, with the slope-deflection closed
// form). Before, the pre-run's members ran node to node (thrust 905.4), the
// zones' loads were lost and the columns' own load pushed them up: foot
// -6600 instead of -8100.
TEST(Pushover, PortaleConZoneRigideComeIlModelloLineare)
{
    const struct {
        bool impalcato;
        double Ntrave, rigidezza;
    } casi[] = {
        {false, -1025.9574, 0},
        {true, 0.0, 105618.703},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.impalcato ? "floor" : "no floor");
        Telaio t = PortaleTraveDebole();
        for (int i : {1, 2, 3}) {
            auto& a = t.m.Aste[size_t(i)];
            a.Materiale = 3;
            a.ModuloElastico = 300000;
            a.CaricoZ = i == 3 ? -10 : -2;
            a.ZonaRigidaI = i == 3 ? 30 : 0;
            a.ZonaRigidaJ = i == 3 ? 30 : 25;
        }
        if (caso.impalcato)
            ConImpalcati(t);
        TPreferenzePushover pref = PreferenzePortale();
        pref.PassoSpostamento = 2;
        TListaMsgErr msg;
        bool terminato = false;
        TPushover drv(t.m, pref, msg, terminato);
        drv.EseguiAnalisiPushover(DirezioneX(), "");
        ASSERT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo) << drv.Risultati().LogMotore;
        const auto& r = drv.Risultati();
        const double tol = 1e-6 * 1025.9574;
        EXPECT_NEAR(r.SforzoNormaleIniziale[3], caso.Ntrave, tol);
        EXPECT_NEAR(r.SforzoNormaleFinale[3], caso.Ntrave, tol);
        for (int i : {1, 2}) {
            EXPECT_NEAR(r.SforzoNormaleIniziale[size_t(i)], -8100.0, 1e-6 * 8100) << i;
            EXPECT_NEAR(r.SforzoNormaleFinale[size_t(i)], -7550.0, 1e-6 * 7550) << i;
        }
        if (!caso.impalcato)
            continue;
        const auto& curva = Dati().CurvaCapacita;
        int punti = 0;
        for (const auto& p : curva)
            if (p.X > 0.5) {
                EXPECT_NEAR(p.Y / p.X, caso.rigidezza, 1e-6 * caso.rigidezza) << p.X;
                ++punti;
            }
        EXPECT_GT(punti, 3);
    }
}

namespace {

// The member end forces of the push's gravity step, kept where an element
// changed its stage at that step; null when none did.
const corlin::TVetStruAsteDati* ForzePassoGravita()
{
    for (const auto& r : Dati().Stadi)
        if (r.Passo == 0 && r.IndiceDatiPasso >= 0 && size_t(r.IndiceDatiPasso) < Dati().DatiPassi.size())
            return &Dati().DatiPassi[size_t(r.IndiceDatiPasso)];
    return nullptr;
}

} // namespace

// The portal of the test above, its beam hinged to the left column (the
// rotation in its vertical plane released) and, in the second case, to both.
// The release makes a short segment between the head and the member's
// release node, and the beam end's rigid zone moves onto it: the zone's
// load reaches the head there too. The release node stands at the end of
// the zone, where the linear model releases the end. Elastic members: the
// pre-run's column forces are the displacement method's
// (riferimenti/portale_cerniera_zone_rigide.py; the segment's 1 cm of
// elastic beam within the zone moves them by 0.003 daN from the linear
// model's; with the hinge 1 cm past the zone, as before, the left foot
// read -7 779.89, 5.1 daN off), and the feet carry the
// whole gravity load, 2 P + q L + 2 g h = -16 200 daN. The concrete
// portal's push at its gravity step: the same total by equilibrium.
// Before, each hinged end lost the load of its zone, q b = 300 daN: the
// feet carried -15 900 and -15 600.
TEST(Pushover, PortaleConCernieraEZoneRigideComeIlModelloLineare)
{
    const struct {
        bool cernieraJ;
        double sinistro, destro;
    } casi[] = {
        {false, -7774.7871, -8425.2129},
        {true, -8100.0, -8100.0},
    };
    // With both ends hinged no fibre hinge bends under gravity, no stage
    // changes and the gravity step is not kept: its push is checked in the
    // pre-run alone.
    for (const auto& caso : casi)
        for (const bool elastico : {true, false}) {
            if (!elastico && caso.cernieraJ)
                continue;
            SCOPED_TRACE(caso.cernieraJ ? "both ends hinged" : "end I hinged");
            SCOPED_TRACE(elastico ? "elastic" : "fibre hinges");
            Telaio t = PortaleTraveDebole();
            for (int i : {1, 2, 3}) {
                auto& a = t.m.Aste[size_t(i)];
                if (elastico) {
                    a.Materiale = 3;
                    a.ModuloElastico = 300000;
                }
                a.CaricoZ = i == 3 ? -10 : -2;
                a.ZonaRigidaI = i == 3 ? 30 : 0;
                a.ZonaRigidaJ = i == 3 ? 30 : 25;
            }
            // Rotation about local y (the beam's vertical plane): freedom 5.
            auto& trave = t.m.Aste[3];
            trave.VincInt[2 * 4] = 0;
            if (caso.cernieraJ)
                trave.VincInt[2 * 4 + 1] = 0;
            TPreferenzePushover pref = PreferenzePortale();
            pref.PassoSpostamento = 2;
            TListaMsgErr msg;
            bool terminato = false;
            TPushover drv(t.m, pref, msg, terminato);
            drv.EseguiAnalisiPushover(DirezioneX(), "");
            ASSERT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo)
                                               << drv.Risultati().LogMotore;
            ASSERT_EQ(t.m.SegmentiRilascio.size(), caso.cernieraJ ? 3u : 2u);
            const auto& r = drv.Risultati();
            if (elastico) {
                // The pre-run, elastic as the reference.
                const double piedi[2] = {caso.sinistro, caso.destro};
                for (int i : {1, 2})
                    EXPECT_NEAR(r.SforzoNormaleIniziale[size_t(i)], piedi[i - 1], 0.05) << i;
                EXPECT_NEAR(r.SforzoNormaleIniziale[1] + r.SforzoNormaleIniziale[2], -16200.0, 1e-6 * 16200);
                continue;
            }
            // The push's gravity step, with the concrete members' fibre
            // hinges cracking under it: the feet by equilibrium. The end
            // forces acting on a column at its foot: the axial force with
            // its sign changed.
            const auto* gravita = ForzePassoGravita();
            ASSERT_NE(gravita, nullptr);
            EXPECT_NEAR(-gravita->at(1)[0] - gravita->at(2)[0], -16200.0, 0.5);
            EXPECT_NEAR(r.SforzoNormaleIniziale[1] + r.SforzoNormaleIniziale[2], -16200.0, 1e-6 * 16200);
        }
}

// The portal above with a rigid floor and no gravity load, elastic, its
// beam hinged to the left column: the hinge's release node stands at the
// end of the beam's rigid zone, and the first point of the capacity curve
// (base shear over the floor's displacement) is the displacement method's
// lateral stiffness with the end released there, as in the linear model,
// 65 261.8588 daN/cm (riferimenti/portale_cerniera_spinta.py). The
// segment past the zone, as before, made it 65 372.0990.
TEST(Pushover, PortaleConCernieraNellaZonaRigidaPrimoPuntoDellaCurva)
{
    Telaio t = PortaleTraveDebole();
    for (auto& n : t.m.Nodi)
        n.CaricoZ = 0;
    for (int i : {1, 2, 3}) {
        auto& a = t.m.Aste[size_t(i)];
        a.Materiale = 3;
        a.ModuloElastico = 300000;
        a.ZonaRigidaI = i == 3 ? 30 : 0;
        a.ZonaRigidaJ = i == 3 ? 30 : 25;
    }
    t.m.Aste[3].VincInt[2 * 4] = 0; // rotation about local y at end I
    ConImpalcati(t);
    TPreferenzePushover pref = PreferenzePortale();
    pref.PassoSpostamento = 0.05f;
    TListaMsgErr msg;
    bool terminato = false;
    TPushover drv(t.m, pref, msg, terminato);
    drv.EseguiAnalisiPushover(DirezioneX(), "");
    ASSERT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo) << drv.Risultati().LogMotore;
    ASSERT_EQ(t.m.SegmentiRilascio.size(), 2u);
    const auto& r = t.m.Nodi[size_t(t.m.IndNodiZL_Eini[3])];
    EXPECT_NEAR(r.X, 30, 1e-9);
    EXPECT_NEAR(r.Z, 300, 1e-9);
    const auto& c = Dati().CurvaCapacita;
    double k = 0;
    for (const auto& p : c)
        if (p.X > 1e-6) {
            k = p.Y / p.X;
            break;
        }
    EXPECT_NEAR(k, 65261.8588, 1e-5 * 65261.8588);
}

// A concrete cantilever 300 high whose head is a joint's rigid body (its
// point at the column's top) holding a second node e along X from it, which
// carries P = -5000 daN: the body's engine node takes the load with its
// transfer moment P·e, and the foot's moment at the push's gravity step is
// the statics' P·e (riferimenti/mensola_corpo_rigido_carico.py; the
// column's own transformation is linear, no P-delta). Before, the load
// reached the body's point without its moment: the foot carried none.
// The pre-run's axial force is P whatever the arm.
TEST(Pushover, CorpoRigidoTrasportaIlMomentoDelCarico)
{
    const struct {
        double e, momento;
    } casi[] = {{100, 500000}, {-60, -300000}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.e);
        TAstaPushover a;
        a.Sezione = {30, 40, 4, Barre(30, 40, 4, 3, 2.01, 16), 1, 1, 8, 10, 10, 2, 2, {}, {}, false, {}, {}};
        auto m = calcrun::mensola::MensolaPushover(a, 300, 0);
        TMasterPushover corpo;
        corpo.Tipo = 2;
        corpo.Z = 300;
        corpo.Piano = 1;
        corpo.Vincoli = {0, 1, 0, 1, 0, 1};
        corpo.FxSismica = 1;
        corpo.Massa = 1;
        m.Master.push_back(corpo);
        m.Nodi[2].Master = 1;
        TNodoPushover n;
        n.X = c.e;
        n.Z = 300;
        n.Piano = 1;
        n.Master = 1;
        n.CaricoZ = -5000;
        m.Nodi.push_back(n);
        TPreferenzePushover pref;
        pref.PassoSpostamento = 0.05f;
        TListaMsgErr msg;
        bool terminato = false;
        TPushover drv(m, pref, msg, terminato);
        drv.EseguiAnalisiPushover(DirezioneX(), "");
        ASSERT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo) << drv.Risultati().LogMotore;
        EXPECT_NEAR(drv.Risultati().SforzoNormaleIniziale[1], -5000.0, 1e-3);
        const auto* gravita = ForzePassoGravita();
        ASSERT_NE(gravita, nullptr);
        // The end forces on the column: the moment about local y at its
        // foot and at its head, no shear.
        EXPECT_NEAR(gravita->at(1)[4], c.momento, 1e-6 * 500000);
        EXPECT_NEAR(gravita->at(1)[10], -c.momento, 1e-6 * 500000);
        EXPECT_NEAR(gravita->at(1)[0], 5000, 1e-3);
    }
}

// A concrete cantilever 300 high whose foot node stands on a fixed joint
// body (the joints' zones rigid) whose point lies away from the node, e
// below it or e beside it, its head loaded at the push's gravity step by
// F = 1000 daN along X and P = -5000 daN. The column runs from its own
// foot node: at the push's gravity step its end forces at the foot are the
// cantilever's, N = P and M = F L, and the moment at the body's point,
// through the arm, is F (L + e) below it and F L - P e beside it
// (riferimenti/mensola_corpo_rigido_braccio.py). Before, a frame end took
// no arm: the column hung from the body's point, 400 long (M = F (L + e)
// at its end) or askew.
TEST(Pushover, EstremoDiAstaSulCorpoRigidoConIlBraccio)
{
    const struct {
        double ex, ez;        // the node from the body's point
        double mCorpo;        // |moment about y at the body's point|
    } casi[] = {{0, 100, 400000}, {60, 0, 600000}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.ex + c.ez);
        TAstaPushover a;
        a.Sezione = {30, 40, 4, Barre(30, 40, 4, 3, 2.01, 16), 1, 1, 8, 10, 10, 2, 2, {}, {}, false, {}, {}};
        auto m = calcrun::mensola::MensolaPushover(a, 300, 5000);
        m.ZoneRigideNodi = true;
        m.Nodi[2].CaricoX = 1000;
        TMasterPushover corpo;
        corpo.Tipo = 2;
        corpo.X = -c.ex;
        corpo.Z = -c.ez;
        corpo.Piano = 0;
        corpo.Vincoli = {1, 1, 1, 1, 1, 1};
        m.Master.push_back(corpo);
        m.Nodi[1].Master = 1;
        TPreferenzePushover pref;
        pref.PassoSpostamento = 0.05f;
        TListaMsgErr msg;
        bool terminato = false;
        TPushover drv(m, pref, msg, terminato);
        drv.EseguiAnalisiPushover(DirezioneX(), "");
        ASSERT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo) << drv.Risultati().LogMotore;
        EXPECT_NEAR(drv.Risultati().SforzoNormaleIniziale[1], -5000.0, 1e-3);
        const auto* gravita = ForzePassoGravita();
        ASSERT_NE(gravita, nullptr);
        // The end forces on the column at its foot (the node) and head.
        const auto& f = gravita->at(1);
        EXPECT_NEAR(f[0], 5000, 1e-3);
        EXPECT_NEAR(std::abs(f[2]), 1000, 1e-3);
        EXPECT_NEAR(f[4], 300000, 1e-6 * 300000);
        EXPECT_NEAR(f[10], 0, 1e-6 * 300000);
        // Through the arm to the body's point: the shear's moment over the
        // arm's height, the axial force's over its width.
        EXPECT_NEAR(std::abs(f[4]) + std::abs(f[2]) * c.ez + std::abs(f[0]) * c.ex, c.mCorpo, 1e-6 * c.mCorpo);
    }
}

// The cantilever's head node on a free joint body whose point lies e = 100
// above it, the head loads F = 1000 along X and P = -5000 on that node
// (riferimenti/mensola_corpo_rigido_carico_zone.py). Whether the joints'
// zones are rigid or not, the column keeps its node and the load its arm:
// the foot carries F L, the head nothing. Before, with the zones not rigid
// the column hung from the body's point, L + e long, while the load kept its
// arm's moment: F (L + e) - F e at the foot and F e at the head, where
// nothing acts.
TEST(Pushover, CaricoSulCorpoRigidoComeLeSueAste)
{
    const struct {
        bool zoneRigide;
        double mPiede, lunghezza;
    } casi[] = {{true, 300000, 300}, {false, 300000, 300}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.zoneRigide ? "rigid zones" : "no rigid zones");
        TAstaPushover a;
        a.Sezione = {30, 40, 4, Barre(30, 40, 4, 3, 2.01, 16), 1, 1, 8, 10, 10, 2, 2, {}, {}, false, {}, {}};
        auto m = calcrun::mensola::MensolaPushover(a, 300, 5000);
        m.ZoneRigideNodi = c.zoneRigide;
        m.Nodi[2].CaricoX = 1000;
        TMasterPushover corpo;
        corpo.Tipo = 2;
        corpo.X = m.Nodi[2].X;
        corpo.Y = m.Nodi[2].Y;
        corpo.Z = m.Nodi[2].Z + 100;
        corpo.Piano = 0;
        m.Master.push_back(corpo);
        m.Nodi[2].Master = 1;
        TPreferenzePushover pref;
        pref.PassoSpostamento = 0.05f;
        TListaMsgErr msg;
        bool terminato = false;
        TPushover drv(m, pref, msg, terminato);
        drv.EseguiAnalisiPushover(DirezioneX(), "");
        ASSERT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo) << drv.Risultati().LogMotore;
        const auto* gravita = ForzePassoGravita();
        ASSERT_NE(gravita, nullptr);
        const auto& f = gravita->at(1);
        EXPECT_NEAR(f[0], 5000, 1e-3);
        EXPECT_NEAR(std::abs(f[2]), 1000, 1e-3);
        EXPECT_NEAR(std::abs(f[4]), c.mPiede, 1e-6 * c.mPiede);
        // The column's own statics: its foot moment is its shear times the
        // length it spans, none left at its head.
        EXPECT_NEAR(std::abs(f[4]), std::abs(f[2]) * c.lunghezza, 1e-6 * c.mPiede);
        EXPECT_NEAR(f[10], 0, 1e-6 * c.mPiede);
    }
}

// The portal with its right column 100 cm taller, so that the beam rises
// at sin α = 100/l; its vertical load q = -10 daN/cm per unit length of the
// member, as the linear solver reads it, and -2 daN/cm along the columns.
// The element takes the load on its own axes, q sin α along and q cos α
// across. Elastic members: the pre-run's axial forces are the displacement
// method's (riferimenti/portale_trave_inclinata.py). The concrete portal's
// push, at its gravity step, by equilibrium: the feet carry 2 P + q l +
// g (h1 + h2) = -16 499.02 and no horizontal force, the beam's ends its
// load's shares along and across its axis, 1000 and 5000. Before, q went
// across the axis as if the beam were level: the feet carried -16 400, a
// horizontal q l sin α = 1000 came from nowhere, the beam's ends took 0
// along its axis and 5099 across it, and its axial force at I read -582
// instead of -1268.
TEST(Pushover, TraveInclinataCaricoVerticaleProiettato)
{
    for (const bool elastico : {true, false}) {
        SCOPED_TRACE(elastico ? "elastic" : "fibre hinges");
        Telaio t = PortaleTraveDebole();
        t.m.Nodi[4].Z = 400; // the right head
        for (int i : {1, 2, 3}) {
            auto& a = t.m.Aste[size_t(i)];
            if (elastico) {
                a.Materiale = 3;
                a.ModuloElastico = 300000;
            }
            a.CaricoZ = i == 3 ? -10 : -2;
        }
        TPreferenzePushover pref = PreferenzePortale();
        pref.PassoSpostamento = 2;
        TListaMsgErr msg;
        bool terminato = false;
        TPushover drv(t.m, pref, msg, terminato);
        drv.EseguiAnalisiPushover(DirezioneX(), "");
        ASSERT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo) << drv.Risultati().LogMotore;
        const auto& r = drv.Risultati();
        EXPECT_NEAR(r.SforzoNormaleIniziale[1] + r.SforzoNormaleIniziale[2], -16499.0195, 1e-6 * 16500);
        if (elastico) {
            // The pre-run, elastic as the reference.
            const double piedi[2] = {-8273.8252, -8225.1943};
            for (int i : {1, 2})
                EXPECT_NEAR(r.SforzoNormaleIniziale[size_t(i)], piedi[i - 1], 1e-6 * 8300) << i;
            EXPECT_NEAR(r.SforzoNormaleIniziale[3], -1268.2351, 1e-6 * 1300);
            EXPECT_NEAR(r.SforzoNormaleFinale[3], -268.2351, 1e-6 * 1300);
            continue;
        }
        // The push's gravity step, by equilibrium: the feet carry the whole
        // load and no horizontal force (the columns' local z is global X);
        // the beam's ends carry its load's share along its axis, -q l sin α
        // = 1000, and across it, -q l cos α = 5000.
        const auto* gravita = ForzePassoGravita();
        ASSERT_NE(gravita, nullptr);
        EXPECT_NEAR(-gravita->at(1)[0] - gravita->at(2)[0], -16499.0195, 0.5);
        EXPECT_NEAR(gravita->at(1)[2] + gravita->at(2)[2], 0.0, 0.5);
        const auto& trave = gravita->at(3);
        EXPECT_NEAR(trave[0] + trave[6], 1000.0, 0.5);
        EXPECT_NEAR(trave[2] + trave[8], 5000.0, 0.5);
    }
}

// The same portal with no rigid floor, the push on the windward head alone:
// the beam carries the leeward column's shear V_R to it in compression, and
// its hinges are read at that force, as nothing holds its length:
// V·h = Mc(N + ΔN) + Mc(N − ΔN) + 2·Mb(−V_R), V_R·h = Mc(N − ΔN) + Mb(−V_R)
// (riferimenti/trave_portale_sforzo_normale.py: Mb(−14 855.6) = 1.34 Mb(0),
// V = 28 884). Read at no axial force, as a floor's beam is, the storey
// carried 26 838.8: 7 % short of what its beam gives.
TEST(Pushover, TraveSenzaImpalcatoAlloSforzoNormaleDellaSpinta)
{
    Telaio t = PortaleTraveDebole();
    t.m.Nodi[4].FxSismica = 0; // the leeward head
    ASSERT_FALSE(AstaNelPianoDiImpalcatoRigido(t.m, t.m.Aste[3]));
    TListaMsgErr msg;
    bool terminato = false;
    TPushover drv(t.m, PreferenzePortale(), msg, terminato);
    double vPicco = 0;
    ASSERT_NO_FATAL_FAILURE(SpingiPortale(drv, msg, vPicco));
    // The beam's largest axial force over the push (its end forces, either
    // end): the leeward column's shear at the mechanism.
    double nTrave = 0;
    for (const auto& passo : Dati().DatiPassi)
        if (passo.size() > 3)
            nTrave = std::max({nTrave, std::abs(passo[3][0]), std::abs(passo[3][6])});
    std::printf("portal without floor: peak %.1f daN, beam axial force %.1f daN\n", vPicco, nTrave);
    EXPECT_NEAR(vPicco, 28884.0, 0.02 * 28884.0);
    EXPECT_GT(vPicco, 1.03 * 26838.8);
    EXPECT_NEAR(nTrave, std::abs(-14855.6), 0.03 * 14855.6);
}

// Which members a rigid floor holds at their length: both ends tied by the
// same floor (a joint's rigid body counts as part of the floor it belongs
// to) and in its plane, their levels no further apart than the floor's own
// tolerance, the one beyond which the run refuses the floor as not plane.
TEST(Pushover, TraveTenutaDallImpalcatoSoloNelSuoPiano)
{
    TModelloPushover m;
    // Masters: 1 and 2 the floors of two storeys, 3 a joint's rigid body in
    // floor 1, 4 a part of it, 5 a rigid body under no floor, 6 a part
    // given a floor for its body (the fibre model ties it to nothing).
    for (const auto& [tipo, padre] : {std::pair{0, 0}, {0, 0}, {2, 1}, {3, 3}, {2, 0}, {3, 1}}) {
        TMasterPushover ms;
        ms.Tipo = uint8_t(tipo);
        ms.Padre = padre;
        m.Master.push_back(ms);
    }
    const struct {
        int masterI, masterJ;
        double dz;
        bool tenuta;
        bool rilascio = false; // end I released: on a release node near it
        bool fuoriRigido = false; // end I kept out of its master's body
    } casi[] = {
        {1, 1, 0, true},      // a floor's beam
        {1, 1, 0, true, true}, // with a released end
        {0, 1, 0, false, true},
        {1, 1, TolleranzaPianoImpalcato, true}, // within the floor's tolerance
        {1, 1, -TolleranzaPianoImpalcato, true},
        {1, 1, 1.5, false},   // past it: a floor so built is not plane
        {1, 1, 20, false},    // a rise of 4 % over 500 cm is not the floor's
        {1, 1, 30, false},
        {1, 1, 150, false},   // a rafter of 30 % pitch between tied ends
        {1, 0, 150, false},   // a rafter whose ridge no floor ties
        {0, 0, 0, false},     // a level without a rigid floor
        {1, 2, 0, false},     // ends on two floors
        {1, 3, 0, true},      // an end on a joint's rigid body in the floor
        {4, 3, 0, true},      // on a part of that body
        {5, 1, 0, false},     // a body outside every floor
        {5, 5, 0, false},
        {6, 1, 0, false},
        {3, 1, 0, false, false, true}, // an end kept out of its rigid body
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::to_string(caso.masterI) + "-" + std::to_string(caso.masterJ) + " dz " +
                     std::to_string(caso.dz));
        m.Nodi.assign(1, {});
        TNodoPushover ni, nj;
        ni.Master = caso.masterI;
        ni.FuoriRigido = caso.fuoriRigido;
        nj.Master = caso.masterJ;
        nj.X = 500;
        nj.Z = caso.dz;
        m.Nodi.push_back(ni);
        m.Nodi.push_back(nj);
        TAstaPushover a;
        a.NodoI = 1;
        a.NodoJ = 2;
        if (caso.rilascio) {
            // The release node stands on no floor itself.
            TNodoPushover r;
            r.X = 30;
            r.Piano = -1;
            r.NodoOrigine = 1;
            m.Nodi.push_back(r);
            a.NodoI = 3;
        }
        EXPECT_EQ(AstaNelPianoDiImpalcatoRigido(m, a), caso.tenuta);
    }
    EXPECT_EQ(ImpalcatoRigidoNodo(m, 0), 0);
    EXPECT_EQ(ImpalcatoRigidoNodo(m, 7), 0);
}

// Past a snap-back, with a rigid floor at every storey. Ten storeys under
// 20 000 daN a floor node: past the peak the ground storey softens faster
// than the nine above it unload and along the equilibrium path the roof
// goes back; no state lies at 10.0 cm, and the push ended there with
// "Capacità non valutata". Now the engine follows the ground storey's drift
// down to the drop and the curve drops, at the furthest displacement
// reached, below 85 % of its peak: a capacity the assessment takes, with its
// line in the messages. The three storeys whose ground columns have no
// stirrups have no such path: one sub-step of their drift loses half the
// load at once (the columns crushing), no descending branch, and the step
// fails as before; the curve ends at the brittle failure, at the last
// point before it.
TEST(Pushover, ImpalcatiRigidiOltreIlRitornoDelTetto)
{
    const struct {
        int piani;
        double carico;
        bool senzaStaffe;
        float passo;
        corlin::TFineCurvaNL fine;
    } casi[] = {{10, -20000, false, 0.5f, corlin::TFineCurvaNL::DecadimentoTaglio},
                {3, -30000, true, 0.05f, corlin::TFineCurvaNL::RotturaFragile}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.piani);
        Telaio t = TelaioTrePiani(caso.carico, caso.piani);
        if (caso.senzaStaffe)
            for (int i : {1, 2})
                t.m.Aste[size_t(i)].Sezione.DiamStaffe = 0;
        ConImpalcati(t);
        TPreferenzePushover pref;
        pref.UsaPassoSpostamento = 1;
        pref.PassoSpostamento = caso.passo;
        pref.ArrestoDecadimentoTaglio = !caso.senzaStaffe;
        pref.PercDecadimentoTaglio = 15;
        TListaMsgErr msg;
        bool terminato = false;
        TPushover drv(t.m, pref, msg, terminato);
        drv.EseguiAnalisiPushover(DirezioneX(), "");
        const auto& log = drv.Risultati().LogMotore;
        ASSERT_FALSE(msg.PresenzaErrori()) << log;
        const auto& c = Dati().CurvaCapacita;
        ASSERT_GT(c.size(), 3u) << log;
        EXPECT_EQ(Dati().FineCurva, caso.fine) << log;
        bool ritorno = false, fragile = false, nonConvergente = false;
        for (const auto& v : msg.Voci()) {
            ritorno = ritorno || v.Testo.find("oltre il picco lo spostamento di controllo torna indietro") != std::string::npos;
            fragile = fragile || v.Testo.rfind("La curva di capacità termina alla rottura a taglio", 0) == 0;
            nonConvergente = nonConvergente || v.Testo.rfind("Analisi non convergente al passo ", 0) == 0;
        }
        EXPECT_EQ(ritorno, !caso.senzaStaffe);
        EXPECT_EQ(fragile, caso.senzaStaffe);
        EXPECT_EQ(nonConvergente, caso.senzaStaffe);
        EXPECT_TRUE(drv.Risultati().Valutata);
        double vMax = 0;
        for (size_t i = 0; i + 1 < c.size(); ++i) {
            vMax = std::max(vMax, c[i].Y);
            // One step a point; the last one, past the snap-back, at the
            // furthest displacement reached.
            const bool ultimo = !caso.senzaStaffe && i + 2 == c.size();
            EXPECT_NEAR(c[i + 1].X - c[i].X, ultimo ? 0.0 : caso.passo, 1e-6) << "punto " << i + 1;
        }
        if (!caso.senzaStaffe) {
            EXPECT_LT(c.back().Y, 0.85 * vMax);
            EXPECT_GE(c[c.size() - 2].Y, 0.85 * vMax);
        }
    }
}

// The same ten storeys without rigid floors: each storey's two nodes tied
// only by its beam. Past the peak step 23 found no state at 11.5 cm and the
// push stopped with "Analisi non convergente", its capacity not assessed
// (no rigid floor gave the storeys' drifts); now the engine follows the
// mean drift of the softening storey's two nodes and the curve drops, at
// the furthest displacement reached, below 85 % of its peak: assessed, with
// its line in the messages, as with the floors.
TEST(Pushover, SenzaImpalcatiOltreIlRitornoDelTetto)
{
    Telaio t = TelaioTrePiani(-20000, 10);
    TPreferenzePushover pref;
    pref.UsaPassoSpostamento = 1;
    pref.PassoSpostamento = 0.5f;
    pref.ArrestoDecadimentoTaglio = true;
    pref.PercDecadimentoTaglio = 15;
    TListaMsgErr msg;
    bool terminato = false;
    TPushover drv(t.m, pref, msg, terminato);
    drv.EseguiAnalisiPushover(DirezioneX(), "");
    const auto& log = drv.Risultati().LogMotore;
    ASSERT_FALSE(msg.PresenzaErrori()) << log;
    const auto& c = Dati().CurvaCapacita;
    ASSERT_GT(c.size(), 3u) << log;
    EXPECT_EQ(Dati().FineCurva, corlin::TFineCurvaNL::DecadimentoTaglio) << log;
    EXPECT_TRUE(drv.Risultati().Valutata);
    EXPECT_EQ(log.find("non convergente"), std::string::npos) << log;
    ASSERT_EQ(msg.size(), 1u) << log;
    EXPECT_NE(msg.Voci()[0].Testo.find("oltre il picco lo spostamento di controllo torna indietro"), std::string::npos)
        << msg.Voci()[0].Testo;
    double vMax = 0;
    for (const auto& p : c)
        vMax = std::max(vMax, p.Y);
    // One step a point; the last one, past the snap-back, at the furthest
    // displacement reached.
    for (size_t i = 0; i + 2 < c.size(); ++i)
        EXPECT_NEAR(c[i + 1].X - c[i].X, 0.5, 1e-6) << "punto " << i + 1;
    EXPECT_NEAR(c.back().X, c[c.size() - 2].X, 1e-6);
    EXPECT_LT(c.back().Y, 0.85 * vMax);
    EXPECT_GE(c[c.size() - 2].Y, 0.85 * vMax);
}

// The modal patterns run on the forces the model supplies: the first mode's
// (kind 2) or the modal combination's (kind 3); a model without them is
// refused rather than pushed with another pattern, and the combination
// never falls back on the first mode.
TEST(Pushover, ProfiloModale)
{
    for (int tipo : {2, 3})
    for (bool conForze : {true, false}) {
        Telaio t = TelaioTrePiani();
        for (auto& n : t.m.Nodi) {
            // The shape at any scale; the other kind's forces are always there.
            double& propria = tipo == 2 ? n.AzioneModaleX[0] : n.AzioneCombX[0];
            double& altra = tipo == 2 ? n.AzioneCombX[0] : n.AzioneModaleX[0];
            altra = n.FxSismica * 2.1;
            if (conForze)
                propria = n.FxSismica * 3.7;
        }
        TPreferenzePushover pref;
        pref.PassoSpostamento = 0.5f;
        TListaMsgErr msg;
        bool terminato = false;
        // The 3D view follows the steps: once before the gravity step, once
        // per point of the curve, never framed.
        int viste = 0, punti = 0, inquadrate = 0;
        TVistaPushover vista;
        vista.PuntoCurva = [&punti](double, double) { ++punti; };
        vista.Vista3D = [&](const TModelloPushover&, const corlin::TFeCalcolo_Nl_Dati&,
                            const TInquadraturaPushover& inq) {
            ++viste;
            inquadrate += inq.Attiva;
        };
        TPushover drv(t.m, pref, msg, terminato, {}, vista);
        drv.EseguiAnalisiPushover(corlin::DirAnalisiNL(tipo, true, 1, 1, 0), "");
        EXPECT_EQ(inquadrate, 0);
        EXPECT_EQ(viste, conForze ? punti + 1 : 1);
        double vPicco = 0;
        for (const auto& p : Dati().CurvaCapacita)
            vPicco = std::max(vPicco, p.Y);
        if (conForze) {
            EXPECT_FALSE(msg.PresenzaErrori());
            EXPECT_NEAR(vPicco, 19813, 0.02 * 19813);
        } else {
            ASSERT_TRUE(msg.PresenzaErrori());
            EXPECT_EQ(msg.Voci()[0].Testo.rfind("Profilo di carico modale non disponibile", 0), 0u);
            EXPECT_TRUE(Dati().CurvaCapacita.empty());
        }
    }
}

// A steel cantilever column (HE 200 B, S275 without hardening) pushed at
// its top: the peak is its plastic moment over the lever arm, Mp = Zy·fy
// with Zy by hand from the flanges and the web; a rigid zone at the foot
// moves the hinge up and shortens the arm.
TEST(Pushover, MensolaInAcciaio)
{
    const double h = 300;
    // Zy = 2·20·1.5·(10 − 0.75) + 0.9·17²/4 = 555 + 65.025 (the push bends
    // the profile about its strong axis, its height along X).
    const double Mp = (2 * 20 * 1.5 * 9.25 + 0.9 * 17 * 17 / 4) * 2750;
    for (double zona : {0.0, 50.0}) {
        TModelloPushover acciai;
        acciai.Acciai.push_back({4500, 5400, 4500, 2e6, 75, false, false});
        // fu = fy: no hardening, so that the plastic moment is the ceiling.
        acciai.AcciaiStrutturali.push_back({2.1e6, 2750, 2750, 150});
        TAstaPushover a;
        a.Materiale = 2;
        a.ZonaRigidaI = zona;
        a.Profilo.Tipo = 3;
        // b, b, h, tw, tf, tf (cm): HE 200 B without its root fillets.
        a.Profilo.d = {20, 20, 20, 0.9, 1.5, 1.5};
        a.Profilo.xG = 10;
        a.Profilo.yG = 10;
        auto m = calcrun::mensola::Mensola(acciai, a, h, -1000);
        TPreferenzePushover pref;
        pref.PassoSpostamento = 0.25f;
        pref.DimensioneFibra = 0.5;
        const double vPicco = calcrun::mensola::PiccoTaglioPushover(m, pref);
        EXPECT_NEAR(vPicco, Mp / (h - zona), 0.02 * Mp / (h - zona)) << zona;
    }
}

// A timber beam in the frame stays elastic and keeps the frame together:
// the storey mechanism of the columns is unchanged.
TEST(Pushover, TraveInLegnoElastica)
{
    Telaio t = TelaioTrePiani();
    auto& trave = t.m.Aste.back(); // top beam
    trave.Materiale = 3;
    trave.ModuloElastico = 3e6; // stiff enough to act as the concrete beam it replaces
    TPreferenzePushover pref;
    pref.PassoSpostamento = 0.5f;
    TListaMsgErr msg;
    bool terminato = false;
    TPushover drv(t.m, pref, msg, terminato);
    drv.EseguiAnalisiPushover(DirezioneX(), "");
    ASSERT_FALSE(msg.PresenzaErrori());
    double vPicco = 0;
    for (const auto& p : Dati().CurvaCapacita)
        vPicco = std::max(vPicco, p.Y);
    EXPECT_NEAR(vPicco, 19813, 0.02 * 19813);
    for (const auto& s : Dati().Stadi)
        EXPECT_NE(+s.Elemento, int(t.m.Aste.size()) - 1);
}

// The frame under six times the gravity load, with plain bilinear bars: past
// the peak the columns crush under their high axial force, and the push must
// get through those steps down to the usual end of a capacity curve, the
// shear at 85 % of its peak, instead of stopping on the way. A concrete fibre
// whose stress dropped to nothing at its ultimate strain within the
// iterations left no equilibrium wherever a fibre had to sit at the drop:
// Newton cycled across it however short the step (at 9.0 cm in steps of 0.1
// cm, at 8.75 cm in steps of 0.25 cm), and the push skipped a stretch with a
// longer step, ending 0.1 to 0.5 cm further on depending on the step. Now
// every step converges, at every step size the curve ends at the same point,
// and its peak is the storey mechanism of the ground-storey columns by hand.
TEST(Pushover, TelaioCaricatoFinoAlDecadimentoDelTaglio)
{
    const Telaio t0 = TelaioTrePiani(-30000);
    // Storey mechanism by hand, as for the lighter frame above: hinges at
    // the foot and the head of both ground-storey columns, the overturning
    // moment (resultant at 700 cm) less the base moments carried by
    // opposite axial forces ΔN; V = 2·(Mu(N − ΔN) + Mu(N + ΔN))/h.
    const auto barre = Barre(30, 50, 4, 3, 2.01, 16);
    double vMeccanismo = 30000;
    for (int it = 0; it < 30; ++it) {
        double Mt = MomentoSezione(30, 50, barre, t0.Ncol, false), Mc = Mt;
        for (int j = 0; j < 3; ++j) {
            const double dN = (vMeccanismo * 700 - Mt - Mc) / t0.L;
            Mt = MomentoSezione(30, 50, barre, t0.Ncol + dN, false);
            Mc = MomentoSezione(30, 50, barre, t0.Ncol - dN, false);
        }
        vMeccanismo = 2 * (Mt + Mc) / t0.h;
    }
    TVetPointD riferimento;
    for (const float passo : {0.5f, 0.25f, 0.1f}) {
        SCOPED_TRACE("passo " + std::to_string(passo) + " cm");
        Telaio t = TelaioTrePiani(-30000);
        TPreferenzePushover pref;
        pref.UsaPassoSpostamento = 1;
        pref.PassoSpostamento = passo;
        pref.ArrestoDecadimentoTaglio = true;
        pref.PercDecadimentoTaglio = 15;
        TListaMsgErr msg;
        bool terminato = false;
        TPushover drv(t.m, pref, msg, terminato);
        drv.EseguiAnalisiPushover(DirezioneX(), "");
        const auto& log = drv.Risultati().LogMotore;
        ASSERT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo) << log;
        const auto& c = Dati().CurvaCapacita;
        ASSERT_GT(c.size(), 2u) << log;
        size_t iPicco = 0;
        for (size_t i = 0; i < c.size(); ++i)
            if (c[i].Y > c[iPicco].Y)
                iPicco = i;
        EXPECT_LT(iPicco + 1, c.size()) << log;
        // Above the estimate by the strength the stirrups (φ8/10) give the core,
        // which the hand section leaves out: 4.5 % under this axial force.
        EXPECT_NEAR(c[iPicco].Y, vMeccanismo, 0.06 * vMeccanismo);
        EXPECT_LE(c.back().Y, 0.85 * c[iPicco].Y)
            << "fine a " << c.back().X << " cm, taglio al " << 100 * c.back().Y / c[iPicco].Y << " % del picco\n"
            << log;
        // Every step converged as it was asked: one point a step, each one
        // step further along the push (no stretch skipped).
        for (size_t i = 1; i < c.size(); ++i)
            EXPECT_NEAR(c[i].X - c[i - 1].X, passo, 1e-6 * passo) << "punto " << i;
        if (riferimento.empty()) {
            riferimento = c;
            continue;
        }
        // The same end as with the longest step, within one step, and the
        // same curve.
        EXPECT_NEAR(c.back().X, riferimento.back().X, 0.5) << log;
        for (const auto& q : c)
            if (q.X >= riferimento.front().X && q.X <= riferimento.back().X)
                EXPECT_NEAR(q.Y, TaglioAInterpolazione(riferimento, q.X), 0.03 * c[iPicco].Y) << q.X;
    }
}

// The stop rule past the peak, on the frame under six times the gravity
// load of the test above, in steps of 0.25 cm: with the drop asked for
// (15, 20 and 30 % of the peak) the push goes on past the peak, every point
// but the last stands at or above the drop from the peak reached so far, the
// last is the first below it and stays on the curve, and the curve ends by
// the drop; a larger drop takes the push further. Without it the curve ends
// at its peak: the first point below the peak is dropped. (The peak,
// 33 865 daN, at the 21st point, 5.25 cm; 15 %: 36 points, to 9.00 cm;
// 20 %: 41, to 10.25 cm; 30 %: 51, to 12.75 cm; at its peak: 21.)
TEST(Pushover, OltreIlPiccoFinoAlDecadimentoChiesto)
{
    const struct {
        bool arresto;
        int perc;
    } casi[] = {{true, 15}, {true, 20}, {true, 30}, {false, 15}};
    size_t puntiPrima = 0;
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.arresto ? "decadimento " + std::to_string(caso.perc) + " %" : std::string("al picco"));
        Telaio t = TelaioTrePiani(-30000);
        TPreferenzePushover pref;
        pref.UsaPassoSpostamento = 1;
        pref.PassoSpostamento = 0.25f;
        pref.ArrestoDecadimentoTaglio = caso.arresto;
        pref.PercDecadimentoTaglio = uint8_t(caso.perc);
        TListaMsgErr msg;
        bool terminato = false;
        TPushover drv(t.m, pref, msg, terminato);
        drv.EseguiAnalisiPushover(DirezioneX(), "");
        const auto& log = drv.Risultati().LogMotore;
        ASSERT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo) << log;
        const auto& c = Dati().CurvaCapacita;
        ASSERT_GT(c.size(), 2u) << log;
        size_t iPicco = 0;
        for (size_t i = 0; i < c.size(); ++i)
            if (c[i].Y > c[iPicco].Y)
                iPicco = i;
        std::printf("%s %d %%: %zu points, peak %.1f daN at point %zu (%.2f cm), end %.2f cm at %.1f %%\n",
                    caso.arresto ? "drop" : "peak", caso.perc, c.size(), c[iPicco].Y, iPicco + 1, c[iPicco].X,
                    c.back().X, 100 * c.back().Y / c[iPicco].Y);
        if (!caso.arresto) {
            EXPECT_EQ(iPicco + 1, c.size());
            EXPECT_EQ(Dati().FineCurva, corlin::TFineCurvaNL::Picco);
            continue;
        }
        const double resta = 1 - caso.perc / 100.0;
        EXPECT_LT(iPicco + 1, c.size());
        double vMax = 0;
        for (size_t i = 0; i + 1 < c.size(); ++i) {
            vMax = std::max(vMax, c[i].Y);
            EXPECT_GE(c[i].Y, resta * vMax) << "punto " << i + 1 << " a " << c[i].X << " cm";
        }
        EXPECT_LT(c.back().Y, resta * c[iPicco].Y);
        EXPECT_EQ(Dati().FineCurva, corlin::TFineCurvaNL::DecadimentoTaglio);
        EXPECT_TRUE(drv.Risultati().Valutata);
        EXPECT_GT(c.size(), puntiPrima);
        puntiPrima = c.size();
    }
}

// The frame pushed with the storey-mass pattern to the usual end of a
// capacity curve, the shear at 85 % of its peak, at every step from 0.05 to
// 0.5 cm, with its floors held out of plane and free to sway out of it. Near
// 35 cm the last tension bars at the foot of the windward column break; from
// the state just past the break no iteration reaches the equilibrium (the
// crack stands wide open, modified Newton only drifts along it), from a state
// a few tenths of a centimetre on they do. In steps of 0.05 and 0.1 cm the
// push stopped at 34.80 cm with the shear at 93.4 % of its peak ("lo
// sbilancio non diminuisce"), while in steps of 0.25 and 0.5 cm it went on to
// 74.7 %: the stretch skipped was bounded by four steps. The peak is the
// hand storey mechanism of the mechanism test.
TEST(Pushover, TelaioMasseFinoAlDecadimentoAOgniPasso)
{
    for (const bool libero : {false, true})
        for (const float passo : {0.05f, 0.1f, 0.25f, 0.5f}) {
            SCOPED_TRACE(std::string(libero ? "impalcati liberi" : "impalcati trattenuti") + " fuori piano, passo " +
                         std::to_string(passo) + " cm");
            Telaio t = TelaioTrePiani();
            if (libero)
                for (auto& n : t.m.Nodi)
                    if (n.Piano > 0)
                        n.Vincoli = {0, 0, 0, 0, 0, 0};
            TPreferenzePushover pref;
            pref.UsaPassoSpostamento = 1;
            pref.PassoSpostamento = passo;
            pref.ArrestoDecadimentoTaglio = true;
            pref.PercDecadimentoTaglio = 15;
            TListaMsgErr msg;
            bool terminato = false;
            TPushover drv(t.m, pref, msg, terminato);
            drv.EseguiAnalisiPushover(corlin::DirAnalisiNL(1, true, 1, 1, 0), "");
            const auto& log = drv.Risultati().LogMotore;
            for (const auto& v : msg.Voci())
                ADD_FAILURE() << v.Testo;
            EXPECT_EQ(log.find("non convergente"), std::string::npos) << log;
            const auto& c = Dati().CurvaCapacita;
            ASSERT_GT(c.size(), 2u) << log;
            size_t iPicco = 0;
            for (size_t i = 0; i < c.size(); ++i)
                if (c[i].Y > c[iPicco].Y)
                    iPicco = i;
            EXPECT_NEAR(c[iPicco].Y, 19813, 0.02 * 19813);
            EXPECT_LE(c.back().Y, 0.85 * c[iPicco].Y)
                << "fine a " << c.back().X << " cm, taglio al " << 100 * c.back().Y / c[iPicco].Y << " % del picco";
            for (size_t i = 1; i < c.size(); ++i)
                EXPECT_GT(c[i].X, c[i - 1].X) << "punto " << i;
            EXPECT_EQ(Dati().FineCurva, corlin::TFineCurvaNL::DecadimentoTaglio);
            EXPECT_TRUE(drv.Risultati().Valutata);
        }
}

// The member whose shear springs the step that found no equilibrium would
// have broken: its share of their strength at the last two converged steps
// grown by as much again reaches 1 (index 0 is the lists' dummy).
TEST(Pushover, TaglioOltreLaResistenzaNelPassoSeguente)
{
    struct Caso {
        std::vector<double> precedente, ultimo;
        int atteso;
    } const casi[] = {
        {{0, 0.80}, {0, 0.9496}, 1},            // 0.9496 + 0.1496 = 1.0992
        {{0, 0.93}, {0, 0.94}, -1},             // 0.95: not reached
        {{0, 0.90}, {0, 0.96}, 1},              // 1.02
        {{0, 0.99}, {0, 0.94}, -1},             // unloading
        {{0, 0.7, 0.5}, {0, 0.86, 0.9}, 2},     // 1.02 against 1.30: the further
        {{0, 0.8}, {0}, -1},                    // lists of different members
        {{}, {}, -1},
    };
    for (const auto& c : casi)
        EXPECT_EQ(QuotaTaglioOltreResistenza(c.ultimo, c.precedente), c.atteso)
            << (c.ultimo.size() > 1 ? c.ultimo[1] : 0);
}

// A push that ends because a step converges in no way: the loaded frame
// whose ground-storey columns have no stirrups fails in shear at 1.40 cm and
// finds no equilibrium past it. The driver's warning and the engine's log
// name the same step, the first of the push that did not converge (the
// engine counted its ten gravity steps too: 39 against 29). The stop is the
// columns' brittle shear failure, which bounds the capacity: the result says
// so, and the capacity is assessed at that point.
TEST(Pushover, PassoNonConvergenteUnSoloNumeroENessunaCapacita)
{
    Telaio t = TelaioTrePiani(-30000);
    for (int i : {1, 2})
        t.m.Aste[size_t(i)].Sezione.DiamStaffe = 0;
    TPreferenzePushover pref;
    pref.UsaPassoSpostamento = 1;
    pref.PassoSpostamento = 0.05f;
    TListaMsgErr msg;
    bool terminato = false;
    const cartella_prova::TCartellaProva cartella;
    const auto nome = cartella / "pushover_non_convergente.calcolazione";
    corlin::TFeCalcolo_Nl_Dati::AzzeraFile(nome);
    TPushover drv(t.m, pref, msg, terminato, nome);
    drv.EseguiAnalisiPushover(DirezioneX(), "");
    const auto& log = drv.Risultati().LogMotore;
    const int passo = int(Dati().CurvaCapacita.size()) + 1;
    const std::string testo = "Analisi non convergente al passo " + std::to_string(passo);
    ASSERT_EQ(msg.size(), 2u) << log;
    EXPECT_EQ(msg.Voci()[0].Testo.rfind(testo + ":", 0), 0u) << msg.Voci()[0].Testo;
    // Both attempts of the step are in the log, under the same number.
    size_t n = 0, pos = 0;
    while ((pos = log.find("Analisi non convergente al passo ", pos)) != std::string::npos) {
        EXPECT_EQ(log.compare(pos, testo.size() + 1, testo + " "), 0) << log.substr(pos, 60);
        ++n;
        ++pos;
    }
    EXPECT_EQ(n, 2u) << log;

    EXPECT_EQ(msg.Voci()[1].Testo.rfind("La curva di capacità termina alla rottura a taglio dell'elemento ", 0), 0u)
        << msg.Voci()[1].Testo;
    EXPECT_NE(msg.Voci()[1].Testo.find("della resistenza) (Pilastro): la capacità è valutata a quel punto (X+e+ F)"),
              std::string::npos)
        << msg.Voci()[1].Testo;
    EXPECT_FALSE(msg.PresenzaErrori());
    EXPECT_TRUE(drv.Risultati().Valutata);
    corlin::TFeCalcolo_Nl_Dati letti;
    corlin::TDirAnalisiNL dir{};
    ASSERT_TRUE(letti.LeggeDaFile(nome, 1, dir));
    EXPECT_EQ(letti.FineCurva, corlin::TFineCurvaNL::RotturaFragile);
    EXPECT_TRUE(letti.CurvaCapacita == Dati().CurvaCapacita);
    EXPECT_FALSE(letti.CurvaBilineare.empty());
    EXPECT_EQ(letti.Risultato.SLV.Verificato, 1);
    // The ultimate point is the last converged one, at 1.40 cm (reduced by Γ).
    EXPECT_GT(letti.Risultato.duStar, 0.0);
    EXPECT_LE(letti.Risultato.duStar, 1.40 + 1e-6);
    const auto righe = letti.GeneraReport();
    EXPECT_NE(std::find(righe.begin(), righe.end(),
                        "Fine della curva di capacità: rottura fragile di un elemento (taglio o schiacciamento)"),
              righe.end())
        << [&] {
               std::string t;
               for (const auto& r : righe)
                   t += r + "\n";
               return t;
           }();
}

// Without the stop at the shear drop the push ends where the shear begins
// to fall, the curve at its peak: an end the preferences ask for, assessed.
TEST(Pushover, FineAlPiccoSenzaArrestoAlDecadimento)
{
    Telaio t = TelaioTrePiani();
    TPreferenzePushover pref;
    pref.UsaPassoSpostamento = 1;
    pref.PassoSpostamento = 0.5f;
    pref.ArrestoDecadimentoTaglio = false;
    TListaMsgErr msg;
    bool terminato = false;
    TPushover drv(t.m, pref, msg, terminato);
    drv.EseguiAnalisiPushover(DirezioneX(), "");
    EXPECT_TRUE(msg.empty()) << msg.Voci()[0].Testo;
    EXPECT_EQ(Dati().FineCurva, corlin::TFineCurvaNL::Picco);
    EXPECT_TRUE(drv.Risultati().Valutata);
    EXPECT_EQ(Dati().Risultato.SLV.Verificato, 1);
}
