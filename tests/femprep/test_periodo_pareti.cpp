// The first period of the equivalent static analysis of buildings carried
// by RC walls, alone or beside columns: the walls' storey stiffness counts
// in T1 = 2 sqrt(d), a wall the storey model cannot give falls back on
// T1 = C1 H^(3/4) with a warning, and the floor forces and masters follow
// the walls' masses. Reference: riferimenti/periodo_pareti.py.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "ModelloProva.h"

using namespace femprep;

namespace {

struct Parete {
    int filo1, filo2;
    float spessore;
};

// Two storeys of 300 cm on a soil A site (ag 0.25 g, F0 2.4, q 1.5), a
// static seismic analysis under D.M. 2018 with rigid floors. `foro` puts a
// door into the first wall of the first storey.
struct Edificio {
    femprep_prova::TelaioProva t;
    corlin::TSefInput s;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
    Edificio(const std::vector<std::pair<float, float>>& fili, const std::vector<int>& pilastri,
             const std::vector<Parete>& pareti, float TcStar, bool foro = false)
        : t(2, fili)
    {
        t.m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Opzioni.PassoMeshPareti = 50;
            d.Opzioni.ImpalcatiRigidi = 1;
            d.Sito.ZonaSismica = 1;
            d.Sito.CategoriaSuolo = 1;
            d.Sito.Pericolosita[1] = {0.1f, 2.4f, TcStar};
            d.Sito.Pericolosita[2] = {0.12f, 2.4f, TcStar};
            d.Sito.Pericolosita[3] = {0.25f, 2.4f, TcStar};
            d.Sito.Pericolosita[4] = {0.3f, 2.4f, TcStar};
            d.Sito.qX = d.Sito.qY = 1.5f;
            d.Codici.TipoAnalisiOriz = nubrel::TTipoAnalisi::Statica;
        });
        for (int p = 1; p <= 2; ++p) {
            for (const int f : pilastri)
                t.m.InserisciPilastro(f, p, t.pil);
            for (std::size_t k = 0; k < pareti.size(); ++k) {
                const int n = t.m.InserisciMuro(pareti[k].filo1, pareti[k].filo2, p, pareti[k].spessore, 0, 1);
                if (foro && p == 1 && k == 0) {
                    auto w = t.m.Muri.getMuro(n, p);
                    w.NumFori = 1;
                    w.Fori[1].X = 150;
                    w.Fori[1].Z = 0;
                    w.Fori[1].B = 100;
                    w.Fori[1].H = 210;
                    t.m.Muri.Sostituisci(p, n, w, 0, true);
                }
            }
        }
        for (int f = 1; f <= static_cast<int>(fili.size()); ++f)
            t.Incastra(f);
        PreparaDatiCalcolo(nullptr, false, t.m, s, bordi, piani, plot, errori, {});
    }
    const TPreparaDatiCalcoloErrore* Avviso(TTipoErrore tipo) const
    {
        for (const auto& e : errori)
            if (e.tipo == tipo)
                return &e;
        return nullptr;
    }
};

// An L of walls: A along X (400 cm, 20 cm thick), B along Y (200 cm, 40).
Edificio SolePareti(float TcStar, bool foro = false)
{
    return Edificio({{0, 0}, {400, 0}, {0, 200}}, {}, {{1, 2, 20}, {1, 3, 40}}, TcStar, foro);
}

// Four 30x30 columns on a 400 x 400 plan and a 100 cm wall along X.
Edificio Mista(float TcStar)
{
    return Edificio({{0, 0}, {400, 0}, {400, 400}, {0, 400}, {150, 200}, {250, 200}}, {1, 2, 3, 4}, {{5, 6, 20}},
                    TcStar);
}

} // namespace

// T1 = 2 sqrt(d) over the columns' and the walls' storey stiffness: a
// building of walls alone no longer gets T1 = 0 (Sd = ag S, below the
// plateau when q < F0), a mixed one no longer the columns' longer period.
// The walls' short periods, below TB, take the plateau.
TEST(PeriodoPareti, PeriodoEForzeDaRigidezzeDiPilastriEPareti)
{
    struct Caso {
        const char* nome;
        bool mista;
        float TcStar;
        double K[2], T1[2], Sd[2], F[2]; // X, Y; K of each storey (daN/cm), Sd in g, F of each floor
    };
    const Caso casi[] = {
        {"pareti", false, 0.3f, {2580163.8, 1673002.5}, {0.019289, 0.023955}, {0.4, 0.4}, {3600.0, 3600.0}},
        {"mista", true, 0.05f, {214402.9, 46979.3}, {0.039587, 0.084570}, {0.4, 0.237305}, {1260.0, 747.51}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Edificio e = c.mista ? Mista(c.TcStar) : SolePareti(c.TcStar);
        for (const auto& err : e.errori)
            ASSERT_TRUE(err.warning) << TestoErrorePreparaDatiCalcolo(e.t.m, err);
        EXPECT_EQ(e.Avviso(TE_PrimoPeriodoAnaStat), nullptr);
        const auto& s = e.s;
        ASSERT_EQ(s.NumPianiReali, 3);
        ASSERT_EQ(e.piani.RigXPiano.size(), 3u);
        for (std::size_t p = 1; p < 3; ++p) {
            EXPECT_NEAR(e.piani.RigXPiano[p], c.K[0], 1e-5 * c.K[0]) << "piano " << p;
            EXPECT_NEAR(e.piani.RigYPiano[p], c.K[1], 1e-5 * c.K[1]) << "piano " << p;
        }
        // The storey model is the hand's, the masses the mesh's lumping.
        EXPECT_NEAR(s.T1X, c.T1[0], 2e-3 * c.T1[0]);
        EXPECT_NEAR(s.T1Y, c.T1[1], 2e-3 * c.T1[1]);
        for (int dir = 0; dir < 2; ++dir) {
            const auto& F = dir == 0 ? s.ForzaStaticaX : s.ForzaStaticaY;
            const double T1 = dir == 0 ? s.T1X : s.T1Y;
            EXPECT_NEAR(SdForzeStatiche(s.Spettri[0], T1, s.SpettroDM.Tb) / nubrel::grav, c.Sd[dir], 2e-3 * c.Sd[dir]) << dir;
            ASSERT_EQ(F.size(), 3u);
            EXPECT_EQ(F[0], 0.0);
            for (std::size_t p = 1; p < 3; ++p)
                EXPECT_NEAR(F[p], c.F[dir], 3e-3 * c.F[dir]) << dir << " piano " << p;
        }
    }
}

// A door in a wall: the storey model cannot give its stiffness, so the
// period is the estimate C1 H^(3/4) with C1 = 0.050 of a wall structure
// and H = 6 m, said in the warning, never T1 = 0.
TEST(PeriodoPareti, PareteConAperturaDaStimaDellAltezza)
{
    Edificio e = SolePareti(0.3f, true);
    for (const auto& err : e.errori)
        ASSERT_TRUE(err.warning) << TestoErrorePreparaDatiCalcolo(e.t.m, err);
    const auto* a = e.Avviso(TE_PrimoPeriodoAnaStat);
    ASSERT_NE(a, nullptr);
    const std::string testo = TestoErrorePreparaDatiCalcolo(e.t.m, *a);
    EXPECT_NE(testo.find("Il piano 1 ha pareti con aperture"), std::string::npos) << testo;
    EXPECT_NE(testo.find("T1 = C1·H^(3/4) = 0.192 s con C1 = 0.050 e H = 6.00 m"), std::string::npos) << testo;
    EXPECT_NEAR(e.s.T1X, 0.191683, 1e-6);
    EXPECT_NEAR(e.s.T1Y, 0.191683, 1e-6);
    EXPECT_DOUBLE_EQ(e.s.CoeffPeriodoX, 0.050);
    EXPECT_NEAR(e.t.m.DatiGenModello.PeriodiAnalisi.PeriodoX, 0.191683, 1e-6);
    // On the plateau: Sd = ag S F0 / q.
    EXPECT_NEAR(SatiGenerale(e.s.Spettri[0], e.s.T1X) / nubrel::grav, 0.4, 1e-6);
}

// The master of a floor carried by walls alone stands at the floor's centre
// of mass, the walls' middles weighted by their masses (100, 50), not at
// the middle of its nodes (138.5, 38.5).
TEST(PeriodoPareti, MasterAlBaricentroDellePareti)
{
    Edificio e = SolePareti(0.3f);
    const auto& s = e.s;
    ASSERT_EQ(s.NumMaster, 2);
    for (int k = 1; k <= 2; ++k) {
        const auto& m = s.Master[static_cast<std::size_t>(k)];
        SCOPED_TRACE(m.PianoReale);
        EXPECT_NEAR(m.X, 100.0, 0.5);
        EXPECT_NEAR(m.Y, 50.0, 0.5);
        EXPECT_NEAR(m.Z, 300.0 * m.PianoReale, 1e-9);
        EXPECT_NEAR(e.piani.CenMasse[static_cast<std::size_t>(m.PianoReale)].X, 100.0, 0.5);
        EXPECT_NEAR(e.piani.CenMasse[static_cast<std::size_t>(m.PianoReale)].Y, 50.0, 0.5);
    }
}
