// Steel straps round an existing column in its bending check: the confined
// concrete and the corner angles' equivalent bars of the check sections the
// strap zones cover, and the resisting moment of those sections.
// Reference values: riferimenti/rinforzati_nastri_flessione.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "checks/strengthening/UPilastriRinforzati.h"
#include "checks/sections/UVerificheSLU2.h"

using namespace checks;

namespace {

void SingoloNastri(checkdata::TRinforzoAsta& r, std::size_t off, float v) { std::memcpy(r.B.data() + off, &v, 4); }
void InteroNastri(checkdata::TRinforzoAsta& r, std::size_t off, int32_t v) { std::memcpy(r.B.data() + off, &v, 4); }

// Straps at the head over 30 %: 4 straps 5 cm wide, 2 windings of 1.5 mm,
// ftk 5000, fyk 3500; corner plates 10 cm x 5 mm anchored by 2 phi 12.
checkdata::TRinforzoAsta NastriTesta()
{
    checkdata::TRinforzoAsta r;
    r.B[6] = 6;
    const std::size_t z = 8;
    r.B[z] = 1;
    SingoloNastri(r, z + 1, 30);
    InteroNastri(r, z + 5, 4);
    SingoloNastri(r, z + 9, 5);
    r.B[z + 13] = 2;
    SingoloNastri(r, z + 14, 1.5f);
    r.B[z + 18] = 100;
    SingoloNastri(r, z + 19, 5000);
    SingoloNastri(r, z + 23, 3500);
    SingoloNastri(r, z + 27, 10);
    SingoloNastri(r, z + 31, 5);
    r.B[z + 35] = 1;
    InteroNastri(r, z + 36, 2);
    InteroNastri(r, z + 40, 12);
    return r;
}

quarnet::TSezioneNew Sezione30x50()
{
    quarnet::TSezioneNew s;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    s.Poligoni.push_back(p);
    for (float x : {-11.f, 11.f})
        for (float y : {-21.f, 21.f})
            s.Ferri.push_back({x, y, 16, 16.f});
    return s;
}

quarnet::TMaterialiSLU Materiali250()
{
    quarnet::TMaterialiSLU m;
    m.fcd = 0.85 * 250 / 1.5;
    m.fyd = 4500 / 1.15;
    m.Es = 2.0e6;
    m.eps_ud = 0.0675;
    return m;
}

} // namespace

TEST(RinforzatiNastriFlessione, SezioniDelleZone)
{
    const auto base = Materiali250();
    TPilastroNastriCA n;
    ASSERT_TRUE(SezioniPilastroNastri(NastriTesta(), {0, 50, 100}, 30, 50, Sezione30x50(), base, 3550, 1.05, 300, n));
    ASSERT_EQ(n.Materiali.size(), 3u);
    ASSERT_EQ(n.Sezioni.size(), 3u);
    // The head lies in the zone: confined and with four corner bars.
    EXPECT_NEAR(n.Materiali[0].fcd, 154.0138, 2e-3);
    EXPECT_NEAR(n.Materiali[0].eps_cu, 10.398223e-3, 1e-7);
    ASSERT_EQ(n.Sezioni[0].Ferri.size(), 8u);
    for (std::size_t i = 4; i < 8; ++i) {
        const auto f = n.Sezioni[0].Ferri[i];
        EXPECT_NEAR(f.Diam, 16.9663, 1e-3);
        EXPECT_FLOAT_EQ(std::fabs(f.X), 15.0f);
        EXPECT_FLOAT_EQ(std::fabs(f.Y), 25.0f);
    }
    EXPECT_EQ(quarnet::ControllaSezione(n.Sezioni[0]), quarnet::EsitoSezioneOk);
    // The middle and the foot keep the plain section.
    for (std::size_t k = 1; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(n.Materiali[k].fcd, base.fcd);
        EXPECT_EQ(n.Sezioni[k].Ferri.size(), 4u);
    }

    // Bending about x at N = 60000 and 150000 daN with MEd = 2.0e6 daN cm:
    // the head passes on its strapped section, the foot fails on the plain.
    const struct {
        float N;
        double Fasciato, Libero;
    } casi[] = {{60000.f, 2655053.0, 1725628.4}, {150000.f, 2854982.5, 1560451.0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.N);
        TInputPilastroDeviata in;
        in.Sezione = Sezione30x50();
        in.Materiali = base;
        in.MaterialiSezioni = n.Materiali;
        in.SezioniVerifica = n.Sezioni;
        in.Ascisse = {300, 150, 0};
        checkdata::TCARICHIELEMENTO car(3);
        for (auto& l : car)
            l.push_back({c.N, 2.0e6f, 0, 0, 0, 0, 0, 0});
        TOutPilastroDeviata out;
        VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
        EXPECT_NEAR(out.Slu[0][0].Get<float>(MomRes::CoeffSic), c.Fasciato / 2.0e6, 0.005 * c.Fasciato / 2.0e6);
        EXPECT_NEAR(out.Slu[2][0].Get<float>(MomRes::CoeffSic), c.Libero / 2.0e6, 0.005 * c.Libero / 2.0e6);
        EXPECT_FALSE(out.Verificata);
    }
}

TEST(RinforzatiNastriFlessione, RecordSenzaEffetto)
{
    const auto base = Materiali250();
    TPilastroNastriCA n;
    // Another kind, a steel without its second strength, no zone anywhere.
    auto altro = NastriTesta();
    altro.B[6] = 5;
    EXPECT_FALSE(SezioniPilastroNastri(altro, {0, 100}, 30, 50, Sezione30x50(), base, 3550, 1.05, 300, n));
    EXPECT_FALSE(SezioniPilastroNastri(NastriTesta(), {0, 100}, 30, 50, Sezione30x50(), base, 3550, 0, 300, n));
    auto vuoto = NastriTesta();
    vuoto.B[8] = 0;
    EXPECT_FALSE(SezioniPilastroNastri(vuoto, {0, 100}, 30, 50, Sezione30x50(), base, 3550, 1.05, 300, n));
    EXPECT_TRUE(n.Sezioni.empty());
    // A single strap has no pitch: no confinement, only the anchored
    // corner bars.
    auto uno = NastriTesta();
    InteroNastri(uno, 8 + 5, 1);
    ASSERT_TRUE(SezioniPilastroNastri(uno, {0, 100}, 30, 50, Sezione30x50(), base, 3550, 1.05, 300, n));
    EXPECT_DOUBLE_EQ(n.Materiali[0].fcd, base.fcd);
    EXPECT_EQ(n.Sezioni[0].Ferri.size(), 8u);
}
