// The cross-section of TBS spans: the TBS2 preset's lattices, chords,
// stirrup and studs from the section, covers and diameters, the lattice
// bars touching the chords they pass; the TBS3 preset's lattice planes
// and chords between them. The figures by hand: riferimenti/tbs_sezione.py.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/prem/TTBS2_class.h"
#include "platform/vantor/Errori.h"

using namespace prem;

namespace {

TTBS2_CL SezioneEsempio(int tipologia)
{
    TTBS2_CL t;
    t.Inizializza(true, false); // one span 30 x 40 cm
    t.AggiornaTipologia(0, tipologia);
    return t;
}

std::vector<float> Y(const TMatPoint3DS& m)
{
    std::vector<float> v;
    for (const auto& r : m)
        v.push_back(r.at(0).Y);
    return v;
}

// Distance of (y, z) from the line through a and b.
double Distanza(const vantor::TPoint3DS& a, const vantor::TPoint3DS& b, double y, double z)
{
    const double dy = b.Y - a.Y, dz = b.Z - a.Z;
    return std::fabs(dz * (y - a.Y) - dy * (z - a.Z)) / std::hypot(dy, dz);
}

} // namespace

TEST(SezioneTbs, Tbs2DelPreset)
{
    const TTBS2_CL t = SezioneEsempio(2);
    TMatPoint3DS m;
    t.PuntiSezione(0, ET_Ret, m);
    ASSERT_EQ(m.size(), 2u);
    // The right lattice from the plate's top to the top chords' top (367 + 8).
    EXPECT_NEAR(m[0][0].Y, -104.54871f, 1e-3);
    EXPECT_FLOAT_EQ(m[0][0].Z, 0.0f);
    EXPECT_NEAR(m[0][1].Y, -12.45129f, 1e-3);
    EXPECT_FLOAT_EQ(m[0][1].Z, 375.0f);
    EXPECT_FLOAT_EQ(m[1][0].Y, -m[0][0].Y);
    // It touches the outer bottom chord (-117, 8) and the middle top chord (0, 367).
    EXPECT_NEAR(Distanza(m[0][0], m[0][1], -117, 8), 14.0, 1e-3);
    EXPECT_NEAR(Distanza(m[0][0], m[0][1], 0, 367), 14.0, 1e-3);

    t.PuntiSezione(0, ET_CorrSup, m);
    const auto sup = Y(m);
    ASSERT_EQ(sup.size(), 3u);
    EXPECT_FLOAT_EQ(sup[0], 0.0f);
    EXPECT_NEAR(sup[1], -28.83206f, 1e-3);
    EXPECT_NEAR(sup[2], 28.83206f, 1e-3);
    EXPECT_FLOAT_EQ(m[0][0].Z, 367.0f);

    t.PuntiSezione(0, ET_CorrInf, m);
    const auto inf = Y(m);
    ASSERT_EQ(inf.size(), 4u);
    EXPECT_FLOAT_EQ(inf[0], -117.0f);
    EXPECT_FLOAT_EQ(inf[1], 117.0f);
    EXPECT_NEAR(inf[2], -88.16794f, 1e-3);
    EXPECT_FLOAT_EQ(m[0][0].Z, 8.0f);

    t.PuntiSezione(0, ET_StAdd, m);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], (vantor::TVetPoint3DS{{0, -129, 0}, {0, -129, 379}, {0, 129, 379}, {0, 129, 0}}));

    TTBS2_CL p = t;
    p.Geo[0].Pio_NumPerSez = 2;
    p.PuntiSezione(0, ET_Piolo, m);
    EXPECT_EQ(Y(m), (std::vector<float>{-40, 40}));
    // Four top chords: the extra one 16 + 12 mm right of the outer right one.
    p.Geo[0].Sup_Num = 4;
    p.PuntiSezione(0, ET_CorrSup, m);
    EXPECT_NEAR(Y(m).at(3), -28.83206f - 28, 1e-3);
    p.Geo[0].Sup_Num = 1;
    p.PuntiSezione(0, ET_CorrSup, m);
    EXPECT_EQ(Y(m), std::vector<float>{0});
    // Connector bars: one at mid-diagonal (two parts), against the lattice
    // bar (axes 12/2 + 8/2 apart) on its inner side, mirrored.
    TMatPoint3DS ret;
    p.PuntiSezione(0, ET_Ret, ret);
    p.PuntiSezione(0, ET_CTVLong, m);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_FLOAT_EQ(m[0][0].Y, -m[1][0].Y);
    EXPECT_NEAR(Distanza(ret[0][0], ret[0][1], m[0][0].Y, m[0][0].Z), 10.0, 1e-3);
    EXPECT_GT(m[0][0].Y, (ret[0][0].Y + ret[0][1].Y) / 2);
    p.PuntiSezione(0, ET_CTVTrasv, m);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_FLOAT_EQ(m[0][1].Y, -m[0][0].Y);
    p.PuntiSezione(0, ET_Piatto_Acc, m);
    EXPECT_TRUE(m.empty());
    p.Geo[0].Ret_Num = 1;
    EXPECT_THROW(p.PuntiSezione(0, ET_Ret, m), vantor::ERangeError);
}

TEST(SezioneTbs, Tbs3PianiECorrenti)
{
    TTBS2_CL t = SezioneEsempio(0);
    TMatPoint3DS m;
    t.PuntiSezione(0, ET_Ret, m);
    ASSERT_EQ(m.size(), 2u);
    // Planes at -150 + 25 + 16 + 6 = -103, from the plates (30) to 375.
    EXPECT_EQ(m[0], (vantor::TVetPoint3DS{{0, -103, 30}, {0, -103, 375}}));
    struct Caso {
        int lattici, correnti;
        std::vector<float> y;
    };
    const Caso casi[] = {
        // outside both planes, then two evenly between the inner faces (-89, 89)
        {2, 4, {-117, 117, -29.666666f, 29.666666f}},
        // outside, the inner faces, then two evenly between them
        {2, 6, {-117, 117, -89, 89, -29.666666f, 29.666666f}},
        // three lattices: the middle plane at 0 takes its left chord first
        {3, 4, {-117, 117, 14, -14}},
    };
    for (const auto& k : casi) {
        t.Geo[0].Ret_Num = static_cast<uint8_t>(k.lattici), t.Geo[0].Inf_Num = k.correnti;
        t.PuntiSezione(0, ET_CorrInf, m);
        const auto y = Y(m);
        ASSERT_EQ(y.size(), k.y.size()) << k.lattici << "/" << k.correnti;
        for (std::size_t i = 0; i < y.size(); ++i)
            EXPECT_NEAR(y[i], k.y[i], 1e-3) << k.lattici << "/" << k.correnti << " " << i;
        EXPECT_FLOAT_EQ(m[0][0].Z, 38.0f);
    }
    t.PuntiSezione(0, ET_CTVTrasv, m);
    EXPECT_EQ(m[0], (vantor::TVetPoint3DS{{0, -122, 50}, {0, 122, 50}}));
    for (auto k : {ET_Appoggi, ET_CTVLong, ET_Piolo, ET_CorrFond}) {
        t.PuntiSezione(0, k, m);
        EXPECT_TRUE(m.empty()) << int(k);
    }
}
