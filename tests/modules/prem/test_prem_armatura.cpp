// The 3D steel of a TBS span and its quantities: the TBS2 preset on a span
// of 6.0 m between its support sections. Lattice bars, stirrups per end
// zone and the weights by hand: riferimenti/tbs_armatura.py.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "modules/prem/TTBS2_class.h"

using namespace prem;

namespace {

// The example's one span (30 x 40 cm) with the TBS2 preset, its sections
// after "S" stretched so that "D" lies 600 cm past it.
TTBS2_CL Trave6m()
{
    TTBS2_CL t;
    t.Inizializza(true, false);
    t.AggiornaTipologia(0, 2);
    auto& c = t.Travate.Camp.at(0);
    const int s = c.Id_Sez_S(TTPREM_Campata_ZonaDati::ZD_Appoggi, true, 0);
    const int d = c.Id_Sez_D(TTPREM_Campata_ZonaDati::ZD_Appoggi, true, 0);
    const float xs = c.Ax.at(s).x, xd = c.Ax.at(d).x;
    for (int i = s + 1; i < c.NumSez(); ++i)
        c.Ax[i].x = xs + (c.Ax[i].x - xs) * 600.0f / (xd - xs);
    t.AggiornaGeo();
    return t;
}

} // namespace

// Two lattices of 28 bars each, zig-zag from the bottom point at -90 to
// the bottom point at 6090: end, transition and running diagonals by hand,
// their weight at 7850 kg/m³.
TEST(ArmaturaTbs, ReticolariDiUnaCampataDiSeiMetri)
{
    const TTBS2_CL t = Trave6m();
    ASSERT_FLOAT_EQ(Luce_SD(t.Travate.Camp[0]), 6000.0f);
    const auto ret = t.Armatura3D(1, ET_Ret);
    ASSERT_EQ(ret.size(), 2u);
    double tot = 0;
    for (const auto& r : ret) {
        ASSERT_EQ(r.size(), 28u);
        EXPECT_FLOAT_EQ(r.front().Pi.X, -90.0f);
        EXPECT_FLOAT_EQ(r.back().Pf.X, -90.0f + 6180.0f);
        EXPECT_FLOAT_EQ(r.front().Pi.Z, 0.0f);
        EXPECT_FLOAT_EQ(r.back().Pf.Z, 0.0f);
        EXPECT_NEAR(r[0].Luce(), 405.872, 1e-3);
        EXPECT_NEAR(r[2].Luce(), 421.909, 1e-3);
        EXPECT_NEAR(r[14].Luce(), 460.008, 1e-3);
        for (const auto& b : r) {
            EXPECT_EQ(b.Fi, 12.0f);
            tot += b.Luce();
        }
    }
    EXPECT_NEAR(tot, 25022.5455, 1e-2);
    TT_VetS_ElemTipo_TBS2 vol{}, pesi{};
    t.Contalita(1, vol);
    t.CalcolaPesi(1, vol, pesi);
    EXPECT_NEAR(pesi[ET_Ret], 22.21537, 1e-3);
}

// Stirrups in two end zones of 7, from 50 at 94 inwards from each support
// section; none between.
TEST(ArmaturaTbs, StaffePerZona)
{
    const TTBS2_CL t = Trave6m();
    const auto st = t.Armatura3D(1, ET_StAdd);
    ASSERT_EQ(st.size(), 14u);
    int sinistra = 0, destra = 0;
    for (const auto& r : st) {
        ASSERT_FALSE(r.empty());
        const float x = r.front().Pi.X;
        for (const auto& b : r) {
            EXPECT_EQ(b.Pi.X, x);
            EXPECT_EQ(b.Pf.X, x);
        }
        (x < 3000 ? sinistra : destra) += 1;
    }
    EXPECT_EQ(sinistra, 7);
    EXPECT_EQ(destra, 7);
    EXPECT_FLOAT_EQ(st[0].front().Pi.X, 50.0f);
    EXPECT_FLOAT_EQ(st[6].front().Pi.X, 614.0f);
    EXPECT_FLOAT_EQ(st[7].front().Pi.X, 5950.0f);
    EXPECT_FLOAT_EQ(st[13].front().Pi.X, 5386.0f);
}

// The quantities: the plate (its run and two end pieces) by hand; the sum
// of the element kinds' weights equals the total of the separate figures
// and the table per diameter; a kind of material 0 or no volume weighs 0.
TEST(ArmaturaTbs, QuantitaEPesi)
{
    const TTBS2_CL t = Trave6m();
    float acc = 0, cls = 0, pioli = 0, sponde = 0, prof = 0;
    std::vector<float> len, vol;
    t.Contalita(1, acc, cls, pioli, sponde, prof, len, vol);
    EXPECT_NEAR(acc, 0.01812, 1e-7);
    EXPECT_EQ(cls, 0.0f);
    ASSERT_EQ(len.size(), 50u);
    float pAcc = 0, pCls = 0, pPioli = 0, pSponde = 0, pProf = 0;
    std::vector<float> pesoDiam;
    t.CalcolaPesi(1, acc, cls, pioli, sponde, prof, len, vol, pAcc, pCls, pPioli, pSponde, pProf, pesoDiam);
    EXPECT_NEAR(pAcc, 142.242, 1e-3);
    const double totale = pAcc + pCls + pPioli + pSponde + pProf +
                          std::accumulate(pesoDiam.begin(), pesoDiam.end(), 0.0);

    TT_VetS_ElemTipo_TBS2 v{}, p{};
    t.Contalita(1, v);
    t.CalcolaPesi(1, v, p);
    EXPECT_NEAR(std::accumulate(p.begin(), p.end(), 0.0), totale, 1e-3 * totale);
    EXPECT_GT(p[ET_CorrSup], 0.0f);
    EXPECT_EQ(p[ET_Piatto_Cls], 0.0f);
    // Diameter 12: the lattice bars alone (chords and stirrups are 16 and 8).
    EXPECT_NEAR(len[12], 25.0225455, 1e-4);
    EXPECT_NEAR(pesoDiam[12], 22.21537, 1e-3);
}

// The fifteen kinds at once, as one kind at a time.
TEST(ArmaturaTbs, TutteLeSpecie)
{
    const TTBS2_CL t = Trave6m();
    const auto a = t.Armature3D(1);
    for (int k = 0; k < NumElemTipoTBS2; ++k)
        EXPECT_EQ(a[static_cast<std::size_t>(k)], t.Armatura3D(1, static_cast<TT_ElemTipo_TBS2>(k))) << k;
    EXPECT_THROW(t.Armatura3D(2, ET_Ret), std::exception);
}

// One stud: its shank of 16 up to the head and its head of 22, 8 high, in a
// stud 100 high.
TEST(ArmaturaTbs, VolumeDiUnPiolo)
{
    TTBS2_CL t = Trave6m();
    auto& p = t.Tipi.Params.at(static_cast<std::size_t>(t.Vett_IdParam.at(0))).Pioli;
    p.Pio_Fi = 16;
    p.Pio_FiTesta = 22;
    p.Pio_H = 100;
    p.Pio_HTesta = 8;
    EXPECT_NEAR(t.VolumePiolo(1), 21538.76, 1e-2);
}
