// Closing phase of the preparation: the first periods written into the
// general data, and the rule that keeps the ultimate design spectrum above
// the damage one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "ModelloProva.h"

using namespace femprep;

namespace {

struct EsitoChiusura {
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
};

EsitoChiusura PreparaChiusura(nubrel::TInputMovra& m)
{
    EsitoChiusura r;
    PreparaDatiCalcolo(nullptr, false, m, r.sef, r.bordi, r.piani, r.plot, r.errori, {});
    return r;
}

// One fixed concrete column 30x30, 300 cm, on a soil-A site (SLD ag 0.12 g,
// SLV 0.25 g, F0 2.4, TC* 0.3 s), static seismic analysis.
void ColonnaSismica(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
    const int pil = m.AggiungiTipologia(femprep_prova::Rettangolo("P30x30", 30, 30));
    m.ImpostaPiano(1, "Piano 1", 300);
    m.AggiungiFiloFisso(0, 0);
    m.InserisciPilastro(1, 1, pil);
    m.GestioneNodi.setVincoliEsterni(0, 1, 63);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 1;
        d.Sito.CategoriaSuolo = 1;
        d.Sito.Pericolosita[1] = {0.1f, 2.4f, 0.3f};
        d.Sito.Pericolosita[2] = {0.12f, 2.4f, 0.3f};
        d.Sito.Pericolosita[3] = {0.25f, 2.4f, 0.3f};
        d.Sito.Pericolosita[4] = {0.3f, 2.4f, 0.3f};
        d.Codici.TipoAnalisiOriz = nubrel::TTipoAnalisi::Statica;
        d.Codici.TipoAnalisiVert = nubrel::TTipoAnalisi::Statica;
    });
}

} // namespace

TEST(ChiusuraPreparazione, PeriodiNeiDatiGenerali)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoAnalisiOriz = nubrel::TTipoAnalisi::Statica;
        d.Codici.Normativa = vantor::TNormativa::DM2008;
    });
    ASSERT_EQ(m.DatiGenModello.PeriodiAnalisi, nubrel::TPeriodiAnalisi{});
    const auto r = PreparaChiusura(m);
    // D.M. 2008, concrete frames: T1 = C1 H^0.75 in both directions; H from
    // the lowest to the highest node.
    double zmin = 1e300, zmax = -1e300;
    for (int i = 1; i <= r.sef.NumNodi; ++i) {
        zmin = std::min(zmin, r.sef.Nodi[i].Z);
        zmax = std::max(zmax, r.sef.Nodi[i].Z);
    }
    const double C1 = m.calcolaCoefC1();
    ASSERT_GT(C1, 0);
    const double T1 = C1 * std::pow((zmax - zmin) / 100.0, 0.75);
    const auto& p = m.DatiGenModello.PeriodiAnalisi;
    EXPECT_FLOAT_EQ(p.PeriodoX, static_cast<float>(T1));
    EXPECT_FLOAT_EQ(p.PeriodoY, static_cast<float>(T1));
    EXPECT_FLOAT_EQ(p.CoeffPeriodoX, static_cast<float>(C1));
    EXPECT_FLOAT_EQ(p.CoeffPeriodoY, static_cast<float>(C1));
    EXPECT_FLOAT_EQ(p.PeriodoX, static_cast<float>(r.sef.T1X));
    EXPECT_FLOAT_EQ(p.PeriodoY, static_cast<float>(r.sef.T1Y));

    // A design code without the simplified period formula leaves zeros,
    // also over the values of an earlier run.
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Codici.Normativa = vantor::TNormativa::Norm4; });
    PreparaChiusura(m);
    EXPECT_EQ(m.DatiGenModello.PeriodiAnalisi, nubrel::TPeriodiAnalisi{});
    // They are results of a run: a new model starts without them.
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Codici.Normativa = vantor::TNormativa::DM2018; });
    PreparaChiusura(m);
    ASSERT_GT(m.DatiGenModello.PeriodiAnalisi.PeriodoX, 0);
    m.nuovoFile(false);
    EXPECT_EQ(m.DatiGenModello.PeriodiAnalisi, nubrel::TPeriodiAnalisi{});
}

TEST(ChiusuraPreparazione, SpettroUltimoSottoQuelloDiDanno)
{
    struct Caso {
        const char* nome;
        vantor::TNormativa normativa;
        float qX, qY;
        nubrel::TTipoAnalisi verticale;
        bool erroriX, erroriY;
    };
    // q = 6: SLV plateau 0.25·2.4/6 = 0.10 g, SLD 0.12·2.4/1.5 = 0.19 g.
    // q = 1.5: SLV 0.40 g over the elastic SLD 0.29 g.
    const Caso casi[] = {
        {"q alto", vantor::TNormativa::DM2018, 6, 6, nubrel::TTipoAnalisi::Statica, true, true},
        {"q normale", vantor::TNormativa::DM2018, 1.5f, 1.5f, nubrel::TTipoAnalisi::Statica, false, false},
        {"solo X", vantor::TNormativa::DM2018, 6, 1.5f, nubrel::TTipoAnalisi::Statica, true, false},
        {"altra normativa", vantor::TNormativa::DM2008, 6, 6, nubrel::TTipoAnalisi::Statica, false, false},
        {"verticale dinamica", vantor::TNormativa::DM2018, 6, 6, nubrel::TTipoAnalisi::Dinamica, false, false},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        nubrel::TInputMovra m;
        ColonnaSismica(m);
        m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.Normativa = k.normativa;
            d.Sito.qX = k.qX;
            d.Sito.qY = k.qY;
            d.Codici.TipoAnalisiVert = k.verticale;
        });
        const auto r = PreparaChiusura(m);
        std::vector<double> perDir[3];
        int ultimaDir = 0;
        for (const auto& e : r.errori) {
            if (e.tipo != TE_SpettroSLUMinoreSpettroSLD) {
                EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(m, e);
                continue;
            }
            EXPECT_FALSE(e.warning);
            const int dir = static_cast<int>(e.a);
            ASSERT_TRUE(dir == 1 || dir == 2);
            EXPECT_GE(dir, ultimaDir); // X entries first
            ultimaDir = dir;
            perDir[dir].push_back(e.b);
        }
        EXPECT_EQ(ContieneErrori(r.errori), k.erroriX || k.erroriY);
        for (int dir = 1; dir <= 2; ++dir) {
            const bool attesi = dir == 1 ? k.erroriX : k.erroriY;
            const auto& v = perDir[dir];
            ASSERT_EQ(!v.empty(), attesi) << "direzione " << dir;
            if (!attesi)
                continue;
            // One entry per failing sample: at T = 0 both give ag·S, the
            // rising branches cross near 0.06 s, on the plateau SLV is
            // below, and the 0.2 ag floor (0.05 g) passes the SLD branch
            // 0.0576/T near 1.05 s (two decimals of g).
            EXPECT_GE(v.front(), 0.06 - 1e-6);
            EXPECT_LE(v.front(), 0.08 + 1e-6);
            EXPECT_NEAR(v.back(), 1.04, 0.011);
            EXPECT_EQ(v.size(), static_cast<std::size_t>(std::lround((v.back() - v.front()) / 0.01)) + 1);
        }
        if (k.erroriX) {
            // The sentence names the direction and the period.
            for (const auto& e : r.errori)
                if (e.tipo == TE_SpettroSLUMinoreSpettroSLD) {
                    const std::string t = TestoErrorePreparaDatiCalcolo(m, e);
                    EXPECT_NE(t.find("direzione X"), std::string::npos) << t;
                    EXPECT_NE(t.find("Rivedere il fattore di struttura"), std::string::npos) << t;
                    break;
                }
        }
    }
}

TEST(ChiusuraPreparazione, SpettriDiUnaDirezione)
{
    nubrel::TInputMovra m;
    ColonnaSismica(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.qX = 6;
        d.Sito.qY = 1.2f;
    });
    const double g = nubrel::grav;
    struct Caso {
        int dir;
        double slvPlateau, sldPlateau; // in g, at 0.2 s
    };
    // SLD: 2/3 q bounded to 1..1.5 (X: 1.5, Y: 1, elastic).
    const Caso casi[] = {{1, 0.25 * 2.4 / 6, 0.12 * 2.4 / 1.5}, {2, 0.25 * 2.4 / 1.2, 0.12 * 2.4}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.dir);
        nubrel::TSpettroSito slv, sld;
        SpettriSLVSLDDirezione(m, k.dir, slv, sld);
        EXPECT_NEAR(slv.Sa(0.2) / g, k.slvPlateau, 1e-6);
        EXPECT_NEAR(sld.Sa(0.2) / g, k.sldPlateau, 1e-6);
    }
}

TEST(ChiusuraPreparazione, PrimoPeriodoDM2018)
{
    // Two storeys above the base, K = 1000 and 500 daN/cm, floor weights
    // 981 and 1962 daN (g = 981): drift 2943/1000 + 1962/500 = 6.867 cm.
    const double g = 981;
    double Tx, Ty, Cx, Cy;
    ASSERT_TRUE(CalcT1_DM2018({0, 1000, 500}, {0, 2000, 1000}, {5, 1, 2}, g, 6, Tx, Ty, Cx, Cy));
    EXPECT_NEAR(Tx, 2 * std::sqrt(0.06867), 1e-12);
    EXPECT_NEAR(Ty, 2 * std::sqrt(0.034335), 1e-12);
    EXPECT_NEAR(Cx, Tx / std::pow(6.0, 0.75), 1e-12);
    // A storey without stiffness: no period.
    EXPECT_FALSE(CalcT1_DM2018({0, 1000, 0}, {0, 1, 1}, {5, 1, 2}, g, 6, Tx, Ty, Cx, Cy));
    EXPECT_EQ(Tx, 0);
    EXPECT_FALSE(CalcT1_DM2018({0}, {0}, {1}, g, 6, Tx, Ty, Cx, Cy)); // the base alone
}

namespace {

// Nodes on real floor 1 at the corners of a 400 x 200 plan, the floor forces
// given; masses 1, 1, 1, 3.
corlin::TSefInput PianoConForze()
{
    corlin::TSefInput s;
    corlin::initZeroSefInput(s, 0);
    s.Azioni.resize(9);
    const float xy[4][2] = {{0, 0}, {400, 0}, {400, 200}, {0, 200}};
    for (const auto& p : xy)
        AggiungiNodoSef({p[0], p[1], 300}, 1, s, 0, 1, {});
    s.NumPianiReali = 2;
    s.ForzaStaticaX = {0, 1000};
    s.ForzaStaticaY = {0, 500};
    return s;
}

} // namespace

TEST(ChiusuraPreparazione, ForzeETorsioneSuiNodi)
{
    corlin::TSefInput s = PianoConForze();
    const std::vector<double> massa{0, 1, 1, 1, 3};
    RipForzeNodiPianiReali(s, massa, 4, 5);
    EXPECT_DOUBLE_EQ(s.Nodi[4].Forze[4].X, 500); // 3 of 6
    EXPECT_DOUBLE_EQ(s.Nodi[1].Forze[5].Y, 500.0 / 6);
    // Moment = force x eccentricity x plan size across the direction.
    RipForzeNodiMTorsPianiReali(s, massa, 0.05, 7, 8);
    double Mx = 0, My = 0;
    for (int i = 1; i <= 4; ++i) {
        Mx += s.Nodi[i].Momenti[7].Z;
        My += s.Nodi[i].Momenti[8].Z;
    }
    EXPECT_DOUBLE_EQ(Mx, 1000 * 0.05 * 200);
    EXPECT_DOUBLE_EQ(My, 500 * 0.05 * 400);
    EXPECT_DOUBLE_EQ(s.Nodi[4].Momenti[7].Z, Mx / 2);
}

// The floors' masses and centres of mass from the lumped masses: the
// nodes' own and half of each column's at each end; the closing phase takes
// the same (riferimenti/centri_masse_piani.py).
TEST(ChiusuraPreparazione, CentriDelleMassePiani)
{
    corlin::TSefInput s;
    corlin::initZeroSefInput(s, 0);
    s.Azioni.resize(2);
    s.NumPianiReali = 3; // floor 2 has no node
    const float x[3] = {0, 0, 600}, y[3] = {0, 400, 200};
    for (int c = 0; c < 3; ++c) {
        AggiungiNodoSef({x[c], y[c], 0}, 0, s, 0, 0, {});
        AggiungiNodoSef({x[c], y[c], 300}, 1, s, 0, 1, {});
        s.Nodi[static_cast<std::size_t>(2 * c + 2)].Masse[0] = 10.0 * (c + 1);
    }
    s.Sezioni.resize(2);
    s.NumSezioni = 1;
    s.Sezioni[1].E = 300000;
    s.Sezioni[1].Geo = {900, 900, 67500, 67500, 0, 0, 0};
    s.Aste.resize(4);
    s.NumAste = 3;
    for (int c = 0; c < 3; ++c) {
        auto& a = s.Aste[static_cast<std::size_t>(c + 1)];
        a.NodoI = 2 * c + 1;
        a.NodoJ = 2 * c + 2;
        a.Pilastro = true;
        a.Sezione = 1;
        a.MassaLin = 0.01;
    }
    std::vector<double> m;
    corlin::TVetSefPunto3D g;
    calcCenMasse(s, m, g);
    ASSERT_EQ(m.size(), 3u);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_NEAR(m[0], 4.5, 1e-12);
    EXPECT_NEAR(g[0].X, 200.0, 1e-9);
    EXPECT_NEAR(g[0].Y, 200.0, 1e-9);
    EXPECT_NEAR(g[0].Z, 0.0, 1e-12);
    EXPECT_NEAR(m[1], 64.5, 1e-12);
    EXPECT_NEAR(g[1].X, 293.023255814, 1e-8);
    EXPECT_NEAR(g[1].Y, 231.007751938, 1e-8);
    EXPECT_NEAR(g[1].Z, 300.0, 1e-9);
    EXPECT_EQ(m[2], 0.0);
    EXPECT_EQ(g[2], (corlin::TSefPunto3D{}));
    TDatiPianiCalcolo p;
    CalcCenRigMas(s, p);
    EXPECT_EQ(p.MassePiano, m);
    EXPECT_EQ(p.CenMasse, g);
    s.NumPianiReali = 0;
    calcCenMasse(s, m, g);
    EXPECT_TRUE(m.empty());
    EXPECT_TRUE(g.empty());
}

TEST(ChiusuraPreparazione, BaricentroDelleRigidezze)
{
    // Three columns 300 high under real floor 1: two 30x30 at x = 0 and one
    // stiffer along Y at x = 600, which pulls the centre of stiffness in x.
    corlin::TSefInput s;
    corlin::initZeroSefInput(s, 0);
    s.Azioni.resize(2);
    s.NumPianiReali = 2;
    const float x[3] = {0, 0, 600}, y[3] = {0, 400, 200};
    for (int c = 0; c < 3; ++c) {
        AggiungiNodoSef({x[c], y[c], 0}, 0, s, 0, 0, {});
        AggiungiNodoSef({x[c], y[c], 300}, 1, s, 0, 1, {});
    }
    s.Sezioni.resize(3);
    s.NumSezioni = 2;
    s.Sezioni[1].E = s.Sezioni[2].E = 300000;
    s.Sezioni[1].Geo = {900, 900, 67500, 67500, 0, 0, 0};
    s.Sezioni[2].Geo = {1800, 1800, 30 * 216000 / 12.0, 60 * 27000 / 12.0, 0, 0, 0};
    s.Aste.resize(4);
    s.NumAste = 3;
    for (int c = 0; c < 3; ++c) {
        auto& a = s.Aste[static_cast<std::size_t>(c + 1)];
        a.NodoI = 2 * c + 2;
        a.NodoJ = 2 * c + 1;
        a.Pilastro = true;
        a.Sezione = c == 2 ? 2 : 1;
    }
    TDatiPianiCalcolo p;
    CalcCenRigMas(s, p);
    const double f = 12 * 300000.0 / (300.0 * 300 * 300);
    // Angle 0: the local y axis (inertia Geo[2]) lies along global Y.
    const double k1 = f * 67500, kyBig = f * 30 * 216000 / 12.0, kxBig = f * 60 * 27000 / 12.0;
    EXPECT_NEAR(p.RigXPiano[1], 2 * k1 + kxBig, 1e-9);
    EXPECT_NEAR(p.RigYPiano[1], 2 * k1 + kyBig, 1e-9);
    EXPECT_NEAR(p.CenRig[1].X, 600 * kyBig / (2 * k1 + kyBig), 1e-9);
    EXPECT_NEAR(p.CenRig[1].Y, (400 * k1 + 200 * kxBig) / (2 * k1 + kxBig), 1e-9);
    EXPECT_DOUBLE_EQ(p.RigXPiano[0], 0);
    const double xc = p.CenRig[1].X, yc = p.CenRig[1].Y;
    const double Kt = k1 * (yc * yc + (400 - yc) * (400 - yc)) + kxBig * (200 - yc) * (200 - yc) +
                      k1 * 2 * xc * xc + kyBig * (600 - xc) * (600 - xc);
    EXPECT_NEAR(p.RigRotZPiano[1], Kt, 1e-6 * Kt);
    // A solver input without real floors is an internal error of the caller.
    s.NumPianiReali = 0;
    EXPECT_THROW(CalcCenRigMas(s, p), vantor::EMovra);
}

// The vertical component's behaviour factor: as entered up to 1.5, a larger
// one said and taken as 1.5 (the design curves of every ultimate state, the
// only ones it reduces). SLV ag 0.25 g, F0 2.4: Fv = 1.62, plateau
// ag g Fv / q (riferimenti/fattore_verticale.py).
TEST(ChiusuraPreparazione, FattoreDiComportamentoVerticaleAlPiu15)
{
    struct Caso {
        float qZ;
        double plateauSlv, plateauSlc;
        bool avviso;
    };
    const Caso casi[] = {{2.5f, 264.870, 348.1807, true},
                         {1.5f, 264.870, 348.1807, false},
                         {1.2f, 331.0875, 435.2258, false},
                         {0.0f, 397.305, 522.2710, false}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.qZ);
        nubrel::TInputMovra m;
        ColonnaSismica(m);
        m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qZ = k.qZ; });
        const auto r = PreparaChiusura(m);
        // Order SLV, SLD, SLC, SLO; the table every 0.01 s: 0.10 s on the plateau.
        ASSERT_GT(r.sef.SpettriVerticali[0].Accelerazioni.size(), 10u);
        EXPECT_NEAR(r.sef.SpettriVerticali[0].Accelerazioni[10], k.plateauSlv, 1e-3);
        EXPECT_NEAR(r.sef.SpettriVerticali[2].Accelerazioni[10], k.plateauSlc, 1e-3);
        // The damage state stays elastic: ag 0.12 g.
        EXPECT_NEAR(r.sef.SpettriVerticali[1].Accelerazioni[10], 0.12 * 981 * 1.35 * 2.4 * std::sqrt(0.12), 1e-3);
        int avvisi = 0;
        for (const auto& e : r.errori)
            if (e.tipo == TE_FattoreComportamentoVerticale) {
                ++avvisi;
                EXPECT_TRUE(e.warning);
                EXPECT_EQ(TestoErrorePreparaDatiCalcolo(m, e),
                          "Il fattore di comportamento della componente sismica verticale (qz = 2.50) supera 1,5: "
                          "senza analisi che lo giustifichino il calcolo assume qz = 1,5");
            }
        EXPECT_EQ(avvisi, k.avviso ? 1 : 0);
        EXPECT_FALSE(ContieneErrori(r.errori));
    }
}
