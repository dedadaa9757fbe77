// Construction phases of lattice beams on small models prepared by the
// preparation driver, and the phase-1 input solved.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <tuple>

#include "femprep/UPreparaDatiCalcolo_FasiPREM.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "ModelloProva.h"

using namespace femprep;

namespace {

// One storey of 300 cm over grid lines 1 (0, 0), 2 (600, 0), 3 (900, 0) and
// 4 (600, 500); sections: 1 column 30x30, 2 concrete beam 30x50, 3 lattice
// beam 'Z' 30x40 of PREM type 1 (self-supporting, bars 20 and 16 mm,
// category 0), 4 the same of PREM type 2 (propped). A slab of 300 daN/m²
// spanning 400 cm rests on grid lines 1-2.
struct ModelloPREM {
    nubrel::TInputMovra m;
    int pil = 0, tra = 0, prem = 0, premPuntellata = 0;
    ModelloPREM()
    {
        m.nuovoFile(false);
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
            e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
            e.AcciaioArm(1) = vantor2::AcciaioB450C();
        });
        pil = m.AggiungiTipologia(femprep_prova::Rettangolo("P30x30", 30, 30));
        tra = m.AggiungiTipologia(femprep_prova::Rettangolo("T30x50", 30, 50));
        vantor2::TSezione z;
        z.Forma = 'Z';
        z.Nome = "PREM 30x40";
        z.NumMateriale = 1;
        z.NumMateriale2 = 1;
        z.SottoTipoZ = 0;
        z.E[1] = 30; // the two heights of the lattice: 30 + 10 cm
        z.E[2] = 10;
        z.E[6] = 30;
        z.NumTipologiaPREM = 1;
        prem = m.AggiungiTipologia(z);
        z.Nome = "PREM puntellata";
        z.NumTipologiaPREM = 2;
        premPuntellata = m.AggiungiTipologia(z);
        m.ImpostaPiano(1, "Piano 1", 300);
        for (auto [x, y] : {std::pair{0.0f, 0.0f}, {600.0f, 0.0f}, {900.0f, 0.0f}, {600.0f, 500.0f}})
            m.AggiungiFiloFisso(x, y);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            nubrel::TTipoPREM t;
            t.Nome = "Autoportante";
            t.DiamCorrenteSup = 2.0f;
            t.DiamCorrenteInf = 1.6f;
            d.TipiPREM.push_back(t);
            t.Nome = "Puntellata";
            t.NonAutoportante = 1;
            d.TipiPREM.push_back(t);
            nubrel::TTipoSolaio ts;
            ts.Numero = 1;
            ts.Solaio.PesoProprio = 300;
            d.TipiSolaio.push_back(ts);
        });
        nubrel::TCarico c;
        c.Filo1 = 1;
        c.Filo2 = 2;
        c.Tipo = 5;
        c.TipoSolaio1 = 1;
        c.LuceDx = 400;
        m.InserisciCarico(c, 1);
    }
    void Pilastro(int filo)
    {
        m.InserisciPilastro(filo, 1, pil, false);
        m.GestioneNodi.setVincoliEsterni(0, filo, 63);
    }
    int Glob(int num) const { return m.GestioneAste.getIdGlobale(1, num); }
};

struct BasePREM {
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
};

BasePREM PreparaBase(nubrel::TInputMovra& m)
{
    BasePREM b;
    PreparaDatiCalcolo(nullptr, false, m, b.sef, b.bordi, b.piani, b.plot, b.errori, {});
    return b;
}

// Solver members of a model member.
std::vector<int> AsteDiPREM(const corlin::TSefInput& s, int glob)
{
    std::vector<int> r;
    for (int k = 1; k <= s.NumAste; ++k)
        if (s.Aste[static_cast<std::size_t>(k)].AstaModello == glob)
            r.push_back(k);
    return r;
}

bool CernieraIni(const corlin::TSefAsta& a) { return a.VincInt.Ini(4) == 0 && a.VincInt.Ini(5) == 0; }
bool CernieraFin(const corlin::TSefAsta& a)
{
    return a.VincInt.Fin(3) == 0 && a.VincInt.Fin(4) == 0 && a.VincInt.Fin(5) == 0;
}
bool IncastrataPREM(const corlin::TSefAsta& a) { return a.VincInt.V == corlin::TGradoVincIntSef{}.V; }

struct FasePREM {
    corlin::TSefInput sef;
    corlin::TPlot3DDatiGr plot;
    bool applica = false;
};

FasePREM PreparaFase(int fase, const BasePREM& b, const nubrel::TInputMovra& m)
{
    FasePREM f;
    f.applica = PreparaSefInputFasePREM(fase, b.sef, b.plot, f.plot, f.sef, m);
    return f;
}

} // namespace

TEST(FasiPREM, SenzaTraviPREMNessunaFase)
{
    ModelloPREM t;
    t.Pilastro(1);
    t.Pilastro(2);
    t.m.InserisciTrave(1, 2, 1, t.tra);
    // A lattice beam whose type is propped does not work alone either.
    t.Pilastro(3);
    t.m.InserisciTrave(2, 3, 1, t.premPuntellata);
    const BasePREM b = PreparaBase(t.m);
    ASSERT_TRUE(b.errori.empty()) << TestoErrorePreparaDatiCalcolo(t.m, b.errori[0]);
    for (int fase : {1, 2, 0, 3})
        EXPECT_FALSE(PreparaFase(fase, b, t.m).applica) << fase;
    // Of the sections, only the self-supporting lattice's one (unused here)
    // is a phase-1 lattice; numbers outside the list are none.
    for (int s = 0; s <= b.sef.NumSezioni + 1; ++s) {
        const bool atteso = s >= 1 && s <= b.sef.NumSezioni &&
                            b.sef.Sezioni[static_cast<std::size_t>(s)].NumeroTipo == t.prem;
        EXPECT_EQ(SezionePREMFase1(t.m, b.sef, s), atteso) << s;
    }
}

// Lattice beam between two columns, a concrete beam beside it, rigid floor:
// phase 1 keeps only the lattice's loads, hinges it at both ends, frees the
// floor, and its input is solved as a simply supported steel lattice.
TEST(FasiPREM, Fase1TraveTraDuePilastri)
{
    ModelloPREM t;
    for (int f : {1, 2, 3, 4})
        t.Pilastro(f);
    const int trave = t.m.InserisciTrave(1, 2, 1, t.prem);
    const int altra = t.m.InserisciTrave(2, 4, 1, t.tra);
    t.m.InserisciTrave(2, 3, 1, t.tra);
    const BasePREM b = PreparaBase(t.m);
    ASSERT_TRUE(b.errori.empty()) << TestoErrorePreparaDatiCalcolo(t.m, b.errori[0]);
    ASSERT_GT(b.sef.NumMaster, 0); // the rigid floor of storey 1
    const FasePREM f = PreparaFase(1, b, t.m);
    ASSERT_TRUE(f.applica);
    const auto& s = f.sef;

    EXPECT_EQ(s.TipoAnalisiH, 1);
    EXPECT_EQ(s.TipoAnalisiV, 1);
    ASSERT_EQ(s.NumAzioni(), 2);
    EXPECT_EQ(s.Azioni[1].Tipo, 1);
    EXPECT_EQ(s.Azioni[2].Tipo, 2);
    ASSERT_EQ(f.plot.Azioni.size(), 3u);
    EXPECT_EQ(f.plot.Azioni[1].Descrizione, "PP");
    EXPECT_EQ(f.plot.Azioni[2].Descrizione, "QF1");
    // Rigid floors gone.
    EXPECT_EQ(s.NumMaster, 0);
    for (int i = 1; i <= s.NumNodi; ++i)
        EXPECT_EQ(s.Nodi[static_cast<std::size_t>(i)].Master, 0);

    const auto lattice = AsteDiPREM(s, t.Glob(trave));
    ASSERT_EQ(lattice.size(), 1u);
    const auto& a = s.Aste[static_cast<std::size_t>(lattice[0])];
    EXPECT_TRUE(CernieraIni(a));
    EXPECT_TRUE(CernieraFin(a));
    const auto& z = s.Sezioni[static_cast<std::size_t>(a.Sezione)];
    EXPECT_DOUBLE_EQ(z.E, 2100000.0);
    EXPECT_DOUBLE_EQ(z.G, 2100000.0 / 2.6);
    // Own weight (daN/cm) and half of the 4 m slab at 300 daN/m².
    const double w = t.m.GestioneAste.getPesoProprio(1, trave) / 100.0;
    EXPECT_DOUBLE_EQ(a.CarichiGlobali[1].Zi, -w);
    EXPECT_DOUBLE_EQ(a.CarichiGlobali[1].Zf, -w);
    EXPECT_DOUBLE_EQ(a.CarichiGlobali[2].Zi, -6.0);
    EXPECT_DOUBLE_EQ(a.CarichiGlobali[2].Zf, -6.0);
    // The concrete beam keeps its fixity and loses its loads; its section
    // keeps the concrete's modulus.
    const auto& c = s.Aste[static_cast<std::size_t>(AsteDiPREM(s, t.Glob(altra))[0])];
    EXPECT_TRUE(IncastrataPREM(c));
    EXPECT_DOUBLE_EQ(c.CarichiGlobali[1].Zi, 0.0);
    EXPECT_DOUBLE_EQ(s.Sezioni[static_cast<std::size_t>(c.Sezione)].E, b.sef.Sezioni[static_cast<std::size_t>(c.Sezione)].E);
    for (int i = 1; i <= s.NumNodi; ++i)
        EXPECT_DOUBLE_EQ(s.Nodi[static_cast<std::size_t>(i)].Forze[1].Z, 0.0);
    // The ordinary input is untouched.
    EXPECT_EQ(static_cast<std::size_t>(b.sef.NumAzioni()), t.m.DatiGenModello.GetAzioniValide().size());

    // Solved: the lattice carries the slab as a simply supported beam, qL²/8
    // at midspan and nothing at its ends.
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "femprep_prem";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo((dir / "prova.calcolazionePREM1").string());
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, &b.bordi, f.plot, nullptr, false, {}, {})) << calc.GetInfoUscita().Dettaglio;
    const auto d = calc.GetDiagAsta(lattice[0], 2, s.TipiVerifica[0], 0, nullptr, 1.0);
    const int n = a.Suddivisioni;
    const double L = LunghezzaAsta(s, lattice[0]);
    EXPECT_NEAR(std::fabs(d[static_cast<std::size_t>(n / 2)][5]), 6.0 * L * L / 8, 1e-6 * 6.0 * L * L);
    EXPECT_NEAR(d[0][5], 0.0, 1e-6 * 6.0 * L * L);
    EXPECT_NEAR(d[static_cast<std::size_t>(n)][5], 0.0, 1e-6 * 6.0 * L * L);
}

// The walls are not meshed by the preparation yet: the wall of the beam's
// group is added to the model once the ordinary input exists.
TEST(FasiPREM, Fase1FissitaSulMuroDelGruppo)
{
    ModelloPREM t;
    t.Pilastro(1);
    t.Pilastro(2);
    const int trave = t.m.InserisciTrave(1, 2, 1, t.prem);
    const BasePREM b = PreparaBase(t.m);
    ASSERT_TRUE(b.errori.empty()) << TestoErrorePreparaDatiCalcolo(t.m, b.errori[0]);
    const int muro = t.m.InserisciMuro(2, 3, 1, 25, 0, 1);
    t.m.Muri.Dati()[1][static_cast<std::size_t>(muro - 1)].CodiceGruppo = 4;
    const FasePREM f = PreparaFase(1, b, t.m);
    ASSERT_TRUE(f.applica);
    const auto& a = f.sef.Aste[static_cast<std::size_t>(AsteDiPREM(f.sef, t.Glob(trave))[0])];
    // Grid line 1 is the start of the beam: hinged; grid line 2, on the
    // group's wall, keeps its fixity.
    EXPECT_TRUE(CernieraIni(a));
    EXPECT_EQ(a.VincInt.Fin(3), 1.0);
    EXPECT_EQ(a.VincInt.Fin(4), 1.0);
    EXPECT_EQ(a.VincInt.Fin(5), 1.0);
}

// A lattice beam split at two free nodes into three pieces: hinges only at
// the chain's outer ends.
TEST(FasiPREM, Fase1CatenaDiTreTratti)
{
    ModelloPREM t;
    t.Pilastro(1);
    t.Pilastro(2);
    const float z = t.m.GestioneNodi.getNodo(1, 1).Z;
    auto libero = [&](float x) {
        nubrel::TNodo n;
        n.Tipo = 1;
        n.X = x;
        n.Z = z;
        return t.m.GestioneNodi.Inserisci(1, n, 0, false);
    };
    const int n1 = libero(200), n2 = libero(400);
    auto pezzo = [&](int f1, int f2) {
        nubrel::TElementoAsta e;
        e.Asta.Filo1 = f1;
        e.Asta.Piano1 = 1;
        e.Asta.Filo2 = f2;
        e.Asta.Piano2 = 1;
        e.Asta.TipoAsta = nubrel::TTipoAsta::Trave;
        e.Asta.Sezione = static_cast<int16_t>(t.prem);
        return t.m.GestioneAste.Inserisci(1, e, 0, false);
    };
    const int a1 = pezzo(1, n1);
    const int a2 = pezzo(n1, n2);
    // The last piece stored from its far end.
    const int a3 = pezzo(2, n2);
    t.m.terminaGruppoOpInput(0);
    const BasePREM b = PreparaBase(t.m);
    ASSERT_TRUE(b.errori.empty()) << TestoErrorePreparaDatiCalcolo(t.m, b.errori[0]);
    const FasePREM f = PreparaFase(1, b, t.m);
    ASSERT_TRUE(f.applica);
    auto asta = [&](int num) -> const corlin::TSefAsta& {
        const auto k = AsteDiPREM(f.sef, t.Glob(num));
        EXPECT_EQ(k.size(), 1u);
        return f.sef.Aste[static_cast<std::size_t>(k.at(0))];
    };
    auto x = [&](int32_t nodo) { return f.sef.Nodi[static_cast<std::size_t>(nodo)].X; };
    // First piece: hinged at grid line 1 only.
    const auto& p1 = asta(a1);
    EXPECT_EQ(CernieraIni(p1), x(p1.NodoI) == 0);
    EXPECT_EQ(CernieraFin(p1), x(p1.NodoJ) == 0);
    EXPECT_TRUE(CernieraIni(p1) != CernieraFin(p1));
    // Middle piece: fixed both ends.
    EXPECT_TRUE(IncastrataPREM(asta(a2)));
    // Last piece: hinged at grid line 2 only.
    const auto& p3 = asta(a3);
    EXPECT_EQ(CernieraIni(p3), x(p3.NodoI) == 600);
    EXPECT_EQ(CernieraFin(p3), x(p3.NodoJ) == 600);
    EXPECT_TRUE(CernieraIni(p3) != CernieraFin(p3));
}

// A cantilever lattice beam is propped at its free tip in phase 1; a beam
// whose tip rests on a wall (grid lines 3-4) is no cantilever: nothing
// restrains its tip.
TEST(FasiPREM, Fase1MensolaPuntellata)
{
    for (const bool muro : {false, true}) {
        SCOPED_TRACE(muro ? "sul muro" : "libera");
        ModelloPREM t;
        t.Pilastro(1);
        t.Pilastro(2);
        t.m.InserisciTrave(1, 2, 1, t.tra);
        const int sbalzo = t.m.InserisciTrave(2, 3, 1, t.prem);
        const BasePREM b = PreparaBase(t.m);
        ASSERT_TRUE(b.errori.empty()) << TestoErrorePreparaDatiCalcolo(t.m, b.errori[0]);
        if (muro)
            t.m.InserisciMuro(3, 4, 1, 25, 0, 1);
        const FasePREM f = PreparaFase(1, b, t.m);
        ASSERT_TRUE(f.applica);
        const auto& a = f.sef.Aste[static_cast<std::size_t>(AsteDiPREM(f.sef, t.Glob(sbalzo))[0])];
        for (const int32_t nodo : {a.NodoI, a.NodoJ}) {
            const auto& n = f.sef.Nodi[static_cast<std::size_t>(nodo)];
            const std::array<int32_t, 6> atteso = n.X == 900 && !muro ? std::array<int32_t, 6>{1, 1, 1, 1, 1, 1}
                                                                      : std::array<int32_t, 6>{};
            EXPECT_EQ(n.Vincoli, atteso) << n.X;
        }
    }
}

TEST(FasiPREM, Fase2AggiungeSoloLaCondizione16)
{
    ModelloPREM t;
    for (int f : {1, 2, 4})
        t.Pilastro(f);
    const int trave = t.m.InserisciTrave(1, 2, 1, t.prem);
    t.m.InserisciTrave(2, 4, 1, t.tra);
    nubrel::TCarDist gi, gf;
    gi.QzGlob = -100;
    gf.QzGlob = -300;
    t.m.GestioneAste.setCaricoRipAsta(1, trave, 1, 0, gi, gf);
    const BasePREM b = PreparaBase(t.m);
    ASSERT_TRUE(b.errori.empty()) << TestoErrorePreparaDatiCalcolo(t.m, b.errori[0]);
    const FasePREM f = PreparaFase(2, b, t.m);
    ASSERT_TRUE(f.applica);
    const auto& s = f.sef;
    const int nc = b.sef.NumAzioni();
    ASSERT_EQ(s.NumAzioni(), nc + 1);
    EXPECT_EQ(s.Azioni[static_cast<std::size_t>(nc + 1)].Tipo, 16);
    EXPECT_EQ(s.Azioni[static_cast<std::size_t>(nc + 1)].Flag, 0);
    ASSERT_EQ(f.plot.Azioni.size(), b.plot.Azioni.size() + 1);
    EXPECT_FALSE(f.plot.Azioni.back().Visibile);
    for (int c = 1; c <= nc; ++c)
        EXPECT_EQ(s.Azioni[static_cast<std::size_t>(c)].Tipo, b.sef.Azioni[static_cast<std::size_t>(c)].Tipo);
    ASSERT_EQ(s.NumAste, b.sef.NumAste);
    for (int k = 1; k <= s.NumAste; ++k) {
        const auto& a = s.Aste[static_cast<std::size_t>(k)];
        const auto& o = b.sef.Aste[static_cast<std::size_t>(k)];
        if (a.AstaModello == t.Glob(trave)) {
            // Condition 1: the loads after casting; 16: the fresh slab.
            EXPECT_DOUBLE_EQ(a.CarichiGlobali[1].Zi, -1.0);
            EXPECT_DOUBLE_EQ(a.CarichiGlobali[1].Zf, -3.0);
            EXPECT_DOUBLE_EQ(a.CarichiGlobali[static_cast<std::size_t>(nc + 1)].Zi, -6.0);
            EXPECT_DOUBLE_EQ(a.CarichiGlobali[static_cast<std::size_t>(nc + 1)].Zf, -6.0);
            EXPECT_TRUE(IncastrataPREM(a)); // no hinges in phase 2
            continue;
        }
        for (int c = 1; c <= nc; ++c) {
            const auto& x = a.CarichiGlobali[static_cast<std::size_t>(c)];
            const auto& y = o.CarichiGlobali[static_cast<std::size_t>(c)];
            EXPECT_EQ(std::tie(x.Xi, x.Yi, x.Zi, x.Xf, x.Yf, x.Zf), std::tie(y.Xi, y.Yi, y.Zi, y.Xf, y.Yf, y.Zf));
        }
        const auto& nuovo = a.CarichiGlobali[static_cast<std::size_t>(nc + 1)];
        EXPECT_EQ(nuovo.Zi, 0.0);
        EXPECT_EQ(nuovo.Zf, 0.0);
        EXPECT_EQ(a.VincInt.V, o.VincInt.V);
        EXPECT_EQ(a.Sezione, o.Sezione);
    }
    EXPECT_EQ(s.NumMaster, b.sef.NumMaster);
    for (int i = 1; i <= s.NumNodi; ++i)
        EXPECT_EQ(s.Nodi[static_cast<std::size_t>(i)].Forze[static_cast<std::size_t>(nc + 1)].Z, 0.0);
}

// Isolators become elastic members in phase 1: E = L k / A, G = E / 2.3;
// one without area stops the phase.
TEST(FasiPREM, Fase1Isolatori)
{
    ModelloPREM t;
    const int pil1 = t.m.InserisciPilastro(1, 1, t.pil, false);
    t.m.GestioneNodi.setVincoliEsterni(0, 1, 63);
    t.Pilastro(2);
    t.m.InserisciTrave(1, 2, 1, t.prem);
    BasePREM b = PreparaBase(t.m);
    ASSERT_TRUE(b.errori.empty()) << TestoErrorePreparaDatiCalcolo(t.m, b.errori[0]);
    const int k = AsteDiPREM(b.sef, t.Glob(pil1)).at(0);
    auto& iso = b.sef.Aste[static_cast<std::size_t>(k)];
    iso.Tipo = 3;
    // Its own section, as an isolator type would have.
    corlin::TSefSezione z = b.sef.Sezioni[static_cast<std::size_t>(iso.Sezione)];
    z.Isolatore = {10, 10, 5000};
    b.sef.Sezioni.push_back(z);
    iso.Sezione = ++b.sef.NumSezioni;
    const int nSez = b.sef.NumSezioni;

    const FasePREM f = PreparaFase(1, b, t.m);
    ASSERT_TRUE(f.applica);
    const auto& a = f.sef.Aste[static_cast<std::size_t>(k)];
    EXPECT_EQ(a.Tipo, 1);
    ASSERT_EQ(f.sef.NumSezioni, nSez + 1);
    EXPECT_EQ(a.Sezione, nSez + 1);
    const auto& e = f.sef.Sezioni[static_cast<std::size_t>(a.Sezione)];
    EXPECT_DOUBLE_EQ(e.E, 300.0 * 5000 / 900);
    EXPECT_DOUBLE_EQ(e.G, e.E / 2.3);
    EXPECT_EQ(e.Isolatore, (std::array<double, 3>{0, 0, 0}));
    // Sideways it keeps the device's shear stiffness: 12 E I / L^3 = 10.
    EXPECT_NEAR(12 * e.E * e.Geo[2] / (300.0 * 300 * 300), 10, 1e-9);
    EXPECT_NEAR(12 * e.E * e.Geo[3] / (300.0 * 300 * 300), 10, 1e-9);
    EXPECT_EQ(f.sef.Sezioni.size(), static_cast<std::size_t>(f.sef.NumSezioni) + 1);

    b.sef.Sezioni[static_cast<std::size_t>(nSez)].Geo[0] = 0;
    corlin::TSefInput s;
    corlin::TPlot3DDatiGr p;
    try {
        PreparaSefInputFasePREM(1, b.sef, b.plot, p, s, t.m);
        FAIL() << "nessuna eccezione";
    } catch (const vantor::EMovra& e) {
        EXPECT_STREQ(e.what(), "Situazione non prevista. Isolatore di area nulla");
    }
}

// The phase-1 check: the design moment 1.3 G + 1.5 G2 + 1.5 Q of the ordinary
// run at the ends and the middle against the lattice's chords.
TEST(FasiPREM, VerificaFase1)
{
    ModelloPREM t;
    t.Pilastro(1);
    t.Pilastro(2);
    t.Pilastro(4);
    const int trave = t.m.InserisciTrave(1, 2, 1, t.prem);
    const int altra = t.m.InserisciTrave(2, 4, 1, t.tra);
    const BasePREM b = PreparaBase(t.m);
    ASSERT_TRUE(b.errori.empty()) << TestoErrorePreparaDatiCalcolo(t.m, b.errori[0]);
    FasePREM f = PreparaFase(1, b, t.m);
    ASSERT_TRUE(f.applica);
    const int k = AsteDiPREM(f.sef, t.Glob(trave)).at(0);
    const int kc = AsteDiPREM(f.sef, t.Glob(altra)).at(0);
    const int n = f.sef.Aste[static_cast<std::size_t>(k)].Suddivisioni;
    // Capacity of the lattice: two 16 mm bottom bars at fyd over the lever
    // arm 400 - 10 - 8 mm, in daN·cm.
    const double fyd = t.m.EditorMateriali.AcciaioArm(1).fyd() / 10.0;
    const double MRd = 2 * std::numbers::pi * 64 * fyd * (400 - 10 - 8) / 100.0; // N·mm -> daN·cm
    std::vector<corlin::TSollConciAsta> d1(static_cast<std::size_t>(f.sef.NumAste) + 1), d2 = d1, d3 = d1;
    auto imposta = [&](double G) {
        for (auto* d : {&d1, &d2, &d3})
            for (auto& x : *d)
                x = {};
        d1[static_cast<std::size_t>(k)][static_cast<std::size_t>((n + 1) / 2)][5] = G / 1.3;
        d1[static_cast<std::size_t>(kc)][static_cast<std::size_t>(n / 2)][5] = 1e12; // not a lattice: not checked
    };
    // A stale entry that the check must clear.
    TVetPreparaDatiCalcoloErrori errori(1);
    errori[0].tipo = TE_MuroAreaNulla;
    imposta(0.95 * MRd);
    VerificaTraviPREMFase1(t.m, d1, d2, d3, f.sef, errori);
    EXPECT_TRUE(errori.empty());
    const double J = f.sef.Aste[static_cast<std::size_t>(k)].J1;
    EXPECT_GT(J, 0.0);
    EXPECT_EQ(f.sef.Aste[static_cast<std::size_t>(kc)].J1, 0.0);

    imposta(1.05 * MRd);
    VerificaTraviPREMFase1(t.m, d1, d2, d3, f.sef, errori);
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_EQ(errori[0].tipo, TE_SezionePREMInsufficiente);
    EXPECT_EQ(errori[0].a, static_cast<float>(t.Glob(trave)));
    EXPECT_FALSE(errori[0].warning);
    EXPECT_EQ(f.sef.Aste[static_cast<std::size_t>(k)].J1, J);
}

// Lattice girders (kind 3, self-supporting type): mode 2 is not checked, a
// mode outside 0..2 is an unforeseen case.
TEST(FasiPREM, VerificaFase1TraliccioREP)
{
    ModelloPREM t;
    vantor2::TSezione g;
    g.Forma = 'R';
    g.Nome = "TBS 30x40";
    g.NumMateriale = 1;
    g.D[1] = 30;
    g.D[2] = 40;
    g.TipoAstaREP_BEAM = 3;
    g.NumTipologiaREP_BEAM = 1;
    const int tbs = t.m.AggiungiTipologia(g);
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        nubrel::TTipoREP_BEAM r;
        r.Nome = "TBS";
        r.AutoPortante = 1;
        r.Tipo = 2;
        r.AltezzaPrefabbricato = 60;
        r.NumMatCls = 1;
        r.NumMatAcciaio = 1;
        r.DiamCorrenteSup = 20;
        r.DiamCorrenteInf = 16;
        d.TipiREP_BEAM = {r};
    });
    t.Pilastro(1);
    t.Pilastro(2);
    const int trave = t.m.InserisciTrave(1, 2, 1, tbs);
    const BasePREM b = PreparaBase(t.m);
    ASSERT_TRUE(b.errori.empty()) << TestoErrorePreparaDatiCalcolo(t.m, b.errori[0]);
    FasePREM f = PreparaFase(1, b, t.m);
    ASSERT_TRUE(f.applica);
    const int k = AsteDiPREM(f.sef, t.Glob(trave)).at(0);
    const std::vector<corlin::TSollConciAsta> d(static_cast<std::size_t>(f.sef.NumAste) + 1);
    TVetPreparaDatiCalcoloErrori errori;
    VerificaTraviPREMFase1(t.m, d, d, d, f.sef, errori);
    EXPECT_EQ(f.sef.Aste[static_cast<std::size_t>(k)].J1, 0.0); // mode 2: no check

    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& x) { x.TipiREP_BEAM[0].Tipo = 1; });
    VerificaTraviPREMFase1(t.m, d, d, d, f.sef, errori);
    EXPECT_TRUE(errori.empty());
    EXPECT_GT(f.sef.Aste[static_cast<std::size_t>(k)].J1, 0.0);

    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& x) { x.TipiREP_BEAM[0].Tipo = 5; });
    try {
        VerificaTraviPREMFase1(t.m, d, d, d, f.sef, errori);
        FAIL() << "nessuna eccezione";
    } catch (const vantor::EMovra& e) {
        EXPECT_STREQ(e.what(), "Caso non previsto");
    }
    // A type that is not self-supporting has no phase 1.
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& x) { x.TipiREP_BEAM[0].AutoPortante = 0; });
    EXPECT_FALSE(PreparaFase(1, b, t.m).applica);
}
