// The design forces of the piers and of the spandrel of a wall with a door,
// as the check of a wall with openings asks them of the plate's results
// (the pieces of PezziPareteAperture through TSollecitazioniMaschiSolver):
// against the stress field integrated across each piece's section by an
// independent program (riferimenti/pareti_aperture_forze.py, CalculiX), and
// against the statics of the whole wall, exact on any mesh.
#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "platform/corlin/Modelli.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

// Wall 600 x 300 x 30 cm, a door 120 x 210 from x = 240, clamped along its
// base; plates 10 x 10 cm. Condition 1: 60000 daN down, condition 2: 10000
// daN along the wall, both uniform along the top of the piers' strips
// (0-240 and 360-600).
struct TParetePortaFz {
    static constexpr double L = 600, H = 300, t = 30, XF = 240, BF = 120, HF = 210, V = 60000, P = 10000;
    static constexpr double passo = 10;
    static constexpr int nx = 60, nz = 30;
    corlin::TSefInput s = corlin::prova::Vuoto(2, false);
    corlin::TNodiEstremiMuro bordi = corlin::TNodiEstremiMuro(2);
    std::map<std::pair<int, int>, int> nodi;

    int Nodo(int i, int k)
    {
        auto it = nodi.find({i, k});
        if (it != nodi.end())
            return it->second;
        const int n = corlin::prova::Nodo(s, i * passo, 0, k * passo, k == 0);
        nodi.emplace(std::make_pair(i, k), n);
        return n;
    }
    static bool NelForo(int i, int k)
    {
        const double x = (i + 0.5) * passo, z = (k + 0.5) * passo;
        return x > XF && x < XF + BF && z < HF;
    }
    TParetePortaFz()
    {
        corlin::TSefPiastra p;
        p.Tipo = 1;
        p.E = corlin::prova::E;
        p.Nu = 0.2;
        p.Spessore = t;
        corlin::SetLengthZero(p.CarichiGlobali, s);
        corlin::SetLengthZero(p.CarichiLocali, s);
        s.Piastre.push_back(p);
        s.NumPiastre = 1;
        auto& g = s.Piastre[1];
        for (int i = 0; i < nx; ++i)
            for (int k = 0; k < nz; ++k) {
                if (NelForo(i, k))
                    continue;
                corlin::TElemPiastra e;
                e.Tipo = 4;
                e.Nodi[0] = Nodo(i, k);
                e.Nodi[1] = Nodo(i + 1, k);
                e.Nodi[2] = Nodo(i + 1, k + 1);
                e.Nodi[3] = Nodo(i, k + 1);
                e.FattoriLati.assign(4 * 6 + 1, 1.0);
                g.Elementi.push_back(e);
            }
        g.NumElementi = static_cast<int>(g.Elementi.size()) - 1;
        for (const auto& [ik, n] : nodi) {
            if (ik.second == 0)
                bordi[1].NodiSotto.push_back(n);
            if (ik.second == nz)
                bordi[1].NodiSopra.push_back(n);
        }
        const double carico = 2 * XF; // the two piers' strips
        for (int i = 0; i < nx; ++i) {
            if (i * passo >= XF && i * passo < XF + BF)
                continue;
            corlin::TCarLatoPiastra c;
            c.NodoA = Nodo(i, nz);
            c.NodoB = Nodo(i + 1, nz);
            corlin::SetLengthZero(c.CarichiGlobali, s);
            corlin::SetLengthZero(c.CarichiLocali, s);
            c.CarichiGlobali[1].Zi = c.CarichiGlobali[1].Zf = -V / carico;
            c.CarichiGlobali[2].Xi = c.CarichiGlobali[2].Xf = P / carico;
            g.CarLati.push_back(c);
        }
        g.UltimoCarLato = static_cast<int>(g.CarLati.size()) - 1;
    }
};

} // namespace

// The piers' and the spandrel's forces at their two ends under each load:
// along the piece (1), its outward normal (3, negative: compression) and
// the in-plane moment about the end's middle (5). The figures of CalculiX's
// stresses integrated across each piece's section (C3D20R 5 x 5 cm), within
// the difference of the two meshes: 1.5 % of the load case's scale (V or P
// for forces, V·60 cm or P·H for moments); the statics of the wall exact.
TEST(PareteApertureForze, MaschiEArchitraveDalCampoDiTensioni)
{
    using W = TParetePortaFz;
    const auto g = GeometriaPareteAperture(W::L, W::H, {{W::XF, 0, W::BF, W::HF}});
    ASSERT_EQ(g.Codice, 0);
    ASSERT_EQ(g.Maschi.size(), 2u);
    ASSERT_EQ(g.Travi.size(), 1u);
    EXPECT_DOUBLE_EQ(g.Maschi[0].A, 240);
    EXPECT_DOUBLE_EQ(g.Maschi[1].Da, 360);
    EXPECT_DOUBLE_EQ(g.Maschi[0].ZTesta, 210);
    EXPECT_DOUBLE_EQ(g.Travi[0].ZBase, 210);
    EXPECT_DOUBLE_EQ(g.Travi[0].ZTesta, 300);
    nubrel::TMur muro;
    muro.X2 = static_cast<float>(W::L);
    muro.Altezza = static_cast<float>(W::H);
    const auto pezzi = PezziPareteAperture(muro, g);
    ASSERT_EQ(pezzi.size(), 3u);

    W w;
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(corlin::prova::FileProva("pezzi_parete_porta.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(w.s, &w.bordi, {}, nullptr, false, nullptr, nullptr))
        << calc.GetInfoUscita().Dettaglio;
    corlin::TPreparaDatiInviluppo inv;
    TSollecitazioniMaschiSolver soll(calc, inv);

    // Per load, per end (pier 1 base, top; pier 2 base, top; spandrel
    // left, right): components 1, 3, 5 (the script's figures).
    struct TEstremo {
        double v1, v3, v5;
    };
    const std::array<std::array<TEstremo, 6>, 2> ccx = {{
        {{{427.72, -29998.80, -90102.2},
          {-427.72, -29998.80, -280.6},
          {-427.72, -29998.80, 90102.2},
          {427.72, -29998.80, 280.6},
          {0, -427.72, -18966.9},
          {0, -427.72, -18966.9}}},
        {{{-4999.80, 2418.44, 1064621.5},
          {4999.80, 2418.44, 14663.5},
          {-4999.80, -2418.44, 1064621.5},
          {4999.80, -2418.44, 14663.5},
          {-2418.44, 0, 145106.2},
          {2418.44, 0, -145106.2}}},
    }};
    const char* nomi[6] = {"maschio 1 piede", "maschio 1 testa", "maschio 2 piede",
                           "maschio 2 testa", "architrave sx", "architrave dx"};
    for (int c = 1; c <= 2; ++c) {
        SCOPED_TRACE("condizione " + std::to_string(c));
        const auto v = soll.SollecitazioniPezziCondizione(1, pezzi, c, corlin::TV_SLV);
        ASSERT_EQ(v.size(), 6u);
        const auto& rc = ccx[static_cast<std::size_t>(c - 1)];
        double Fmax = 0, Mmax = 0;
        for (const auto& r : rc) {
            Fmax = std::max({Fmax, std::fabs(r.v1), std::fabs(r.v3)});
            Mmax = std::max(Mmax, std::fabs(r.v5));
        }
        const double F = c == 1 ? W::V : W::P;
        for (std::size_t k = 0; k < 6; ++k) {
            SCOPED_TRACE(nomi[k]);
            const auto& r = rc[k];
            EXPECT_NEAR(v[k][1], r.v1, 0.02 * std::fabs(r.v1) + 0.001 * Fmax);
            EXPECT_NEAR(v[k][3], r.v3, 0.02 * std::fabs(r.v3) + 0.001 * Fmax);
            EXPECT_NEAR(v[k][5], r.v5, 0.02 * std::fabs(r.v5) + 0.015 * Mmax);
            std::printf("[ pezzi ] condizione %d %-16s: 1 %11.2f  3 %11.2f  5 %13.1f\n", c, nomi[k], v[k][1],
                        v[k][3], v[k][5]);
        }
        // Statics: each unloaded piece in equilibrium between its ends; the
        // piers' bases carry the loads; symmetry of the wall about x = 300.
        const double tol = 1e-6 * F;
        for (std::size_t q = 0; q < 3; ++q) {
            EXPECT_NEAR(v[2 * q][1] + v[2 * q + 1][1], 0.0, tol) << q;
            EXPECT_NEAR(v[2 * q][3] - v[2 * q + 1][3], 0.0, tol) << q;
        }
        // Moments of a pier's ends: M_base - M_top = V_top · 210 (its end
        // shear times its height); of the spandrel's: M_l - M_r = V_r · 120.
        EXPECT_NEAR(v[0][5] - v[1][5], v[1][1] * W::HF, tol * W::H);
        EXPECT_NEAR(v[2][5] - v[3][5], v[3][1] * W::HF, tol * W::H);
        EXPECT_NEAR(v[4][5] - v[5][5], v[5][1] * W::BF, tol * W::H);
        if (c == 1) {
            EXPECT_NEAR(v[0][3] + v[2][3], -W::V, tol);
            EXPECT_NEAR(v[0][1] + v[2][1], 0.0, tol);
            EXPECT_NEAR(v[0][3], v[2][3], tol);
            EXPECT_NEAR(v[0][5], -v[2][5], tol * W::H);
        } else {
            EXPECT_NEAR(v[0][1], -W::P / 2, tol);
            EXPECT_NEAR(v[2][1], -W::P / 2, tol);
            EXPECT_NEAR(v[0][3] + v[2][3], 0.0, tol);
            // Overturning: the base moments and the axial couple (centres
            // 360 apart) carry P H.
            EXPECT_NEAR(v[0][5] + v[2][5] + (v[0][3] - v[2][3]) * 180, W::P * W::H, tol * W::H);
            // The spandrel's shear carries the piers' axial couple.
            EXPECT_NEAR(v[5][1], v[0][3], tol);
        }
    }

    // The design forces the pier and lintel check reads: the ultimate
    // envelope of two combinations, 1.3 × (1) + 1.5 × (2) and 1.0 × (1),
    // each end's rows read as the check reads them
    // (SollecitazioniSezionePareteCA: N positive in compression, the
    // largest and least, the largest |M| and |V|). Against the two
    // conditions' forces combined by hand (exact), and the script's
    // combination of CalculiX's figures (the tolerance above).
    corlin::TVetDatiInviluppo def;
    corlin::TDatiInviluppo& dc = def[0];
    dc.PosAzioni = {-1, 1, 2};
    dc.NumComb = 2;
    dc.C(corlin::IE_StrutturaMuratura, 1, 0) = 1.3f;
    dc.C(corlin::IE_StrutturaMuratura, 2, 0) = 1.5f;
    dc.C(corlin::IE_StrutturaMuratura, 1, 1) = 1.0f;
    corlin::TPreparaDatiInviluppo inv2;
    inv2.inizializza(def, &calc);
    TSollecitazioniMaschiSolver soll2(calc, inv2);
    TMatriceSollMaschio ms;
    soll2.SollecitazioniPezzi(1, pezzi, corlin::TV_SLV, false, ms);
    ASSERT_EQ(ms.size(), 6u);
    const auto v1 = soll.SollecitazioniPezziCondizione(1, pezzi, 1, corlin::TV_SLV);
    const auto v2 = soll.SollecitazioniPezziCondizione(1, pezzi, 2, corlin::TV_SLV);
    // The script's design values per end: N1, N2, M, V.
    const std::array<std::array<double, 4>, 6> progetto = {{
        {35370.79, 29998.80, 1479799.4, 6943.66},
        {35370.79, 29998.80, 21630.5, 6943.66},
        {42626.10, 29998.80, 1714065.1, 8055.74},
        {42626.10, 29998.80, 22360.0, 8055.74},
        {556.04, 427.72, 193002.2, 3627.66},
        {556.04, 427.72, 242316.3, 3627.66},
    }};
    for (std::size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(nomi[k]);
        TSollSezionePareteCA sp;
        ASSERT_TRUE(SollecitazioniSezionePareteCA(ms[k], 0.0, sp));
        std::array<double, 7> c1{}, c2{};
        for (std::size_t j = 1; j < 7; ++j) {
            c1[j] = 1.3f * v1[k][j] + 1.5f * v2[k][j];
            c2[j] = 1.0f * v1[k][j];
        }
        const double tolN = 1e-6 * W::V, tolM = 1e-6 * W::P * W::H;
        EXPECT_NEAR(sp.N1, std::max(-c1[3], -c2[3]), tolN);
        EXPECT_NEAR(sp.N2, std::min(-c1[3], -c2[3]), tolN);
        EXPECT_NEAR(sp.M, std::max(std::fabs(c1[5]), std::fabs(c2[5])), tolM);
        EXPECT_NEAR(sp.V, std::max(std::fabs(c1[1]), std::fabs(c2[1])), tolN);
        const auto& r = progetto[k];
        const double Fmax = 42626.10, Mmax = 1714065.1;
        EXPECT_NEAR(sp.N1, r[0], 0.02 * std::fabs(r[0]) + 0.001 * Fmax);
        EXPECT_NEAR(sp.N2, r[1], 0.02 * std::fabs(r[1]) + 0.001 * Fmax);
        EXPECT_NEAR(sp.M, std::fabs(r[2]), 0.02 * std::fabs(r[2]) + 0.015 * Mmax);
        EXPECT_NEAR(sp.V, r[3], 0.02 * std::fabs(r[3]) + 0.001 * Fmax);
        std::printf("[ progetto ] %-16s: N %10.2f .. %10.2f  M %12.1f  V %9.2f\n", nomi[k], sp.N2, sp.N1, sp.M, sp.V);
    }
}
