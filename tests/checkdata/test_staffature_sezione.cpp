// Stirrup, tie and dimension outlines of a section and the column outline
// on its fixed line, checked against points worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <memory>
#include <vector>

#include "checkdata/sections/UStaffatureSezione.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/vantor/Errori.h"

using namespace checkdata;

namespace {

void Vicino(const vantor::TPointS& p, double x, double y, double tol = 1e-4)
{
    EXPECT_NEAR(p.X, x, tol);
    EXPECT_NEAR(p.Y, y, tol);
}

// One 200 x 400 mm stirrup of 8 mm bars.
TStaffature StaffaRettangolare()
{
    TStaffature s;
    s.Dia = 8;
    s.NumStafSez = 1;
    s.StaffeSez[1] = {{{0, 0}, {200, 0}, {200, 400}, {0, 400}}};
    return s;
}

} // namespace

TEST(StaffatureSezione, RecordDelleStaffe)
{
    TStaffature s = StaffaRettangolare();
    s.NumBlocchi = 2;
    s.Sect[1][28] = 7;
    s.StaffeSez[2][2] = {12.5f, -3.0f};
    std::vector<uint8_t> b(TStaffature::Dimensione, 0xAB);
    s.Scrivi(b.data());
    EXPECT_EQ(b[0], 2);
    EXPECT_EQ(b[4 + 212 + 28], 7);
    EXPECT_EQ(b[640], 8);
    int32_t n = 0;
    std::memcpy(&n, b.data() + 641, 4);
    EXPECT_EQ(n, 1);
    float x = 0;
    std::memcpy(&x, b.data() + 645 + (4 + 2) * 8, 4); // stirrup 2, corner 3
    EXPECT_EQ(x, 12.5f);
    EXPECT_EQ(b[2270], 0xAB); // the reserved tail is left alone
    EXPECT_EQ(TStaffature::Leggi(b.data()), s);
}

TEST(StaffatureSezione, StaffaCircolare)
{
    TStaffature s;
    s.Dia = 10;
    vantor::TMatPointS out;
    // Centre line: R = (20 - 5 mm) / 2.
    GeneraPoligoniStaffe('C', true, s, 100, 50, 20, 3, 0, 0, 2, 5, 16, out, false);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].size(), 24u);
    Vicino(out[0][0], 100 + 9.75, 50);
    Vicino(out[0][6], 100, 50 + 9.75);
    EXPECT_GT(std::hypot(out[0][23].X - out[0][0].X, out[0][23].Y - out[0][0].Y), 1.0);

    // Ring: outer radius 20 - 3, inner radius one bar diameter less.
    GeneraPoligoniStaffe('C', false, s, 0, 0, 20, 3, 0, 0, 1, 0, 16, out, false);
    ASSERT_EQ(out[0].size(), 48u);
    Vicino(out[0][0], 17, 0);
    Vicino(out[0][23], 17, 0); // 24 points over 23 steps close the edge
    Vicino(out[0][47], 16, 0);
    const double b = 2 * M_PI / 23;
    Vicino(out[0][46], 16 * std::cos(b), 16 * std::sin(b));
}

TEST(StaffatureSezione, StaffaRettangolareConGanci)
{
    const TStaffature s = StaffaRettangolare();
    vantor::TMatPointS out;
    GeneraPoligoniStaffe('R', false, s, 0, 0, 0, 3, 0, 0, 1, 0, 16, out, false);
    ASSERT_EQ(out.size(), 1u);
    const auto& p = out[0];
    ASSERT_EQ(p.size(), 38u);
    // q = 0.8 cm; corners at cover + q/2 = 3.4 cm from the stirrup frame;
    // arc points q/2 from the corners; inner corners q further in.
    const double H = 0.8 / std::cos(M_PI / 4);
    Vicino(p[0], 3.4, 3.0);                         // A1 below corner 1
    Vicino(p[2], 3.0, 3.4);                         // A3 left of corner 1
    Vicino(p[3], 3.0, 43.4);                        // A4 left of corner 4
    Vicino(p[7], 23.4 + 0.4 * std::cos(M_PI / 4), 43.4 + 0.4 * std::sin(M_PI / 4)); // A8 at 45°
    Vicino(p[11], 23.4, 3.0);                       // A12 below corner 2
    Vicino(p[12], 3.4, 3.0);
    Vicino(p[15], 3.0, 3.0 + 0.8 + H);
    Vicino(p[18], 3.8, 3.8 + H);
    Vicino(p[21], 4.2, 3.8);                        // B1
    Vicino(p[22], 24.2 - 1.6, 3.8);                 // B12 below inner corner 2
    Vicino(p[34], 3.8 + H, 3.8);
    Vicino(p[37], 3.0 + 0.8 + H, 3.0);
    // Without hooks the hook ends collapse on the legs.
    EXPECT_EQ(p[16], p[15]);
    EXPECT_EQ(p[17], p[18]);
    EXPECT_EQ(p[35], p[34]);
    EXPECT_EQ(p[36], p[37]);

    GeneraPoligoniStaffe('R', false, s, 10, 20, 0, 3, 1, 2, 2, 0, 16, out, true);
    const auto& h = out[0];
    Vicino(h[0], 10 + (0 + 1 + 3 + 0.4) / 2, 20 + (2 + 3 + 0.4) / 2 - 0.2);
    Vicino(h[16], h[15].X + 4.0 / 2, h[15].Y + 4.0 / 2); // r = Dia / 2
    Vicino(h[36], h[37].X + 2, h[37].Y + 2);
}

TEST(StaffatureSezione, CasiSenzaStaffe)
{
    TStaffature s = StaffaRettangolare();
    vantor::TMatPointS out{{}};
    GeneraPoligoniStaffe('R', true, s, 0, 0, 0, 3, 0, 0, 1, 0, 16, out, false);
    EXPECT_TRUE(out.empty());
    s.NumStafSez = 0;
    GeneraPoligoniStaffe('T', false, s, 0, 0, 0, 3, 0, 0, 1, 0, 16, out, false);
    EXPECT_TRUE(out.empty());
    s.NumStafSez = 51;
    EXPECT_THROW(GeneraPoligoniStaffe('R', false, s, 0, 0, 0, 3, 0, 0, 1, 0, 16, out, false), vantor::ERangeError);
    s.NumStafSez = 1;
    EXPECT_THROW(GeneraPoligoniStaffe('R', false, s, 0, 0, 0, 3, 0, 0, 0, 0, 16, out, false), vantor::EMovra);
}

TEST(StaffatureSezione, Legatura)
{
    vantor::TVetPointS p;
    // Along +x: bar radius 0.8 cm, tie of 8 mm (G = 1.6 cm).
    PoligonoTerminaleSegmento(p, 0, 0, 10, 0, 0.8, 8);
    ASSERT_EQ(p.size(), 20u);
    Vicino(p[2], -0.8, 0);   // behind the first bar
    Vicino(p[4], 0, 0.8);
    Vicino(p[7], 11.6, 0);   // beyond the second bar, outer face
    Vicino(p[12], 10.8, 0);  // inner face
    Vicino(p[17], -1.6, 0);
    Vicino(p[0], p[1].X + 8 * std::cos(-M_PI / 6), p[1].Y + 8 * std::sin(-M_PI / 6));
    Vicino(p[9], p[8].X - 8 * std::cos(-M_PI / 6), p[8].Y - 8 * std::sin(-M_PI / 6));

    // Along +y the same outline turned by 90°.
    vantor::TVetPointS q;
    PoligonoTerminaleSegmento(q, 0, 0, 0, 10, 0.8, 8);
    for (std::size_t i = 0; i < 20; ++i)
        Vicino(q[i], -p[i].Y, p[i].X);

    PoligonoTerminaleSegmento(q, 5, 5, 5, 5, 0.8, 8);
    ASSERT_EQ(q.size(), 20u);
    for (const auto& v : q)
        EXPECT_TRUE(std::isfinite(v.X) && std::isfinite(v.Y));
}

TEST(StaffatureSezione, Quote)
{
    vantor::TVetPointS v, o;
    const vantor::TVetPointS elle = {{0, 0}, {40, 0}, {40, 10}, {10.5f, 10}, {10, 30}, {0, 30}, {0, 0.4f}};
    CalcolaQuoteSezione('L', 6, elle, v, o); // the seventh point is not read
    ASSERT_EQ(v.size(), 3u);
    Vicino(v[0], 42, 0);
    Vicino(v[1], 42, 10);
    Vicino(v[2], 42, 30);
    ASSERT_EQ(o.size(), 3u); // 10 and 10.5 are one station
    Vicino(o[0], 0, 32);
    Vicino(o[1], 10, 32);
    Vicino(o[2], 40, 32);

    CalcolaQuoteSezione('K', 6, elle, v, o);
    ASSERT_EQ(v.size(), 2u);
    Vicino(v[1], 42, 30);
    Vicino(o[1], 40, 32);

    vantor::TVetPointS cerchio;
    for (int i = 0; i < 36; ++i)
        cerchio.push_back({static_cast<float>(50 + 20 * std::cos(i * M_PI / 18)),
                           static_cast<float>(20 * std::sin(i * M_PI / 18))});
    CalcolaQuoteSezione('C', 36, cerchio, v, o);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_TRUE(o.empty());
    Vicino(v[0], 72, -20, 1e-3);
    Vicino(v[1], 72, 20, 1e-3);

    CalcolaQuoteSezione('M', 6, elle, v, o);
    EXPECT_TRUE(v.empty() && o.empty());
    EXPECT_THROW(CalcolaQuoteSezione('R', 8, elle, v, o), vantor::ERangeError);
}

TEST(StaffatureSezione, PilastroSulFilo)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    vantor2::TSezione s;
    s.Forma = 'R';
    s.D[1] = 30;
    s.D[2] = 50;
    s.Angolo = 90;
    const int tipo = m->EditorTipologie.Aggiungi(s);
    m->FiliFissi.Dati().push_back({100, 200, 0, 0, 0});
    quarnet::TSezioneNew sez;
    sez.Ferri.push_back({5, 5, 16, 16});
    sez.Ferri.push_back({25, 45, 16, 16});

    vantor::TMatPointS contorno, ferri;
    PoligoniPilastroSuFilo(*m, tipo, 1, 0, sez, contorno, ferri);
    ASSERT_EQ(ferri.size(), 1u);
    ASSERT_EQ(ferri[0].size(), 2u);
    // Centroid (15, 25) to the fixed line, then a quarter turn.
    Vicino(ferri[0][0], 100 + 20, 200 - 10);
    Vicino(ferri[0][1], 100 - 20, 200 + 10);
    ASSERT_FALSE(contorno.empty());
    float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
    for (const auto& q : contorno[0]) {
        xMin = std::min(xMin, q.X); xMax = std::max(xMax, q.X);
        yMin = std::min(yMin, q.Y); yMax = std::max(yMax, q.Y);
    }
    EXPECT_NEAR(xMin, 75, 1e-3);
    EXPECT_NEAR(xMax, 125, 1e-3);
    EXPECT_NEAR(yMin, 185, 1e-3);
    EXPECT_NEAR(yMax, 215, 1e-3);

    EXPECT_THROW(PoligoniPilastroSuFilo(*m, tipo, 2, 0, sez, contorno, ferri), vantor::ERangeError);
    EXPECT_THROW(PoligoniPilastroSuFilo(*m, tipo + 1, 1, 0, sez, contorno, ferri), vantor::ERangeError);
}

// Torsion of a 30x50 beam with Ø8/10 two-leg stirrups, 4Ø16 + 2Ø12 along
// the perimeter, bars 40 mm from the faces, fcd 14.17, fyd 391.3 (NTC 2018
// 4.1.2.3.5.4 worked by hand): t = Ac/u = 93.75 mm (> 2 x 40),
// A = 206.25 x 406.25 = 83789.06 mm2, um = 1225 mm;
// TRcd = 2 A t 0.5 fcd cot/(1 + cot2) = 55.65 kNm, TRsd = 2 A As/s fyd cot =
// 32.96 kNm, TRld = 2 A Asl/um fyd / cot = 55.16 kNm.
TEST(StaffatureSezione, TorsioneSezioneRettangolare)
{
    TDatiTorsione d;
    d.b = 300;
    d.h = 500;
    d.c = 40;
    d.Ased = std::numbers::pi * 64 / 4;
    d.s = 100;
    d.Asl = 4 * std::numbers::pi * 256 / 4 + 2 * std::numbers::pi * 144 / 4;
    d.fcd = 14.17;
    d.fyd = 391.3;
    d.TEd = 25e6;
    const auto r = CalcolaTorsioneSezione(d);
    EXPECT_DOUBLE_EQ(r.t, 93.75);
    EXPECT_DOUBLE_EQ(r.um, 1225);
    EXPECT_NEAR(r.TRcd, 55.654266e6, 1e2);
    EXPECT_NEAR(r.TRsd, 32.960746e6, 1e2);
    EXPECT_NEAR(r.TRld, 55.158799e6, 1e2);
    EXPECT_DOUBLE_EQ(r.TRd, r.TRsd);
    EXPECT_NEAR(r.S, 1.31843, 1e-5);
    EXPECT_NEAR(r.SigmaS, 296.79, 1e-2);
    EXPECT_NEAR(r.SigmaL, 177.35, 1e-2);
    EXPECT_TRUE(r.Verificata);
    // cot 3 is taken as 2.5: the longitudinal bars govern, 22.06 kNm < 25.
    d.cotTeta = 3;
    const auto r2 = CalcolaTorsioneSezione(d);
    EXPECT_NEAR(r2.TRd, 22.063520e6, 1e2);
    EXPECT_FALSE(r2.Verificata);
    // The wall is never thinner than twice the bars' distance from the face.
    d.c = 60;
    EXPECT_DOUBLE_EQ(CalcolaTorsioneSezione(d).t, 120);
    d.s = 0;
    EXPECT_THROW(CalcolaTorsioneSezione(d), vantor::EMovra);
}

TEST(StaffatureSezione, RiepilogoTorsioneNelRecord)
{
    TStaffature st;
    st.Dia = 8;
    TDatiTorsione d;
    d.b = 300;
    d.h = 500;
    d.c = 40;
    d.Ased = std::numbers::pi * 64 / 4;
    d.s = 100;
    d.Asl = 1030.44;
    d.fcd = 14.17;
    d.fyd = 391.3;
    d.TEd = 25e6;
    RiempiTorsioneStaffe(st, d, 2, 3, true, false);
    EXPECT_NEAR(st.AreaStaffa, 100.53, 1e-2); // two legs of Ø8
    EXPECT_NEAR(st.S_tors, 1.3184, 1e-3);
    EXPECT_TRUE(st.VerificaNecessaria);
    // The summary survives the record's bytes.
    std::vector<uint8_t> b(TStaffature::Dimensione);
    st.SetZona(1, 100, 500);
    st.SetZona(2, 150, 700);
    st.Scrivi(b.data());
    const auto l = TStaffature::Leggi(b.data());
    EXPECT_EQ(l, st);
    EXPECT_EQ(l.NumBracciY, 3);
    EXPECT_FLOAT_EQ(l.Passo(2), 150);
    EXPECT_FLOAT_EQ(l.LunghezzaTratto(1), 500);
    float fine;
    std::memcpy(&fine, b.data() + TStaffature::OffSect + TStaffature::DimBlocco + TStaffature::OffAscissaFine, 4);
    EXPECT_FLOAT_EQ(fine, 1200);
    EXPECT_THROW(st.Passo(4), vantor::EMovra);
    // No torsion: nothing to check.
    d.TEd = 0;
    RiempiTorsioneStaffe(st, d, 2, 2, true, true);
    EXPECT_FALSE(st.VerificaNecessaria);
}

// A single-leg cross-tie of the record (corner 4 on corner 1, corner 3 on
// corner 2) is drawn as a tie round its two end bars: the 20 points of
// PoligonoTerminaleSegmento at the same place as the hoop's corners go
// (cover + half a stirrup from the frame), scaled.
TEST(StaffatureSezione, LegaturaDelRecordDisegnataComeLegatura)
{
    TStaffature s = StaffaRettangolare();
    s.NumStafSez = 2;
    s.StaffeSez[2] = {vantor::TPointS{100, 0}, vantor::TPointS{100, 400}, vantor::TPointS{100, 400},
                      vantor::TPointS{100, 0}};
    EXPECT_FALSE(StaffaLegatura(s.StaffeSez[1]));
    EXPECT_TRUE(StaffaLegatura(s.StaffeSez[2]));
    vantor::TMatPointS out;
    GeneraPoligoniStaffe('R', false, s, 5, 7, 0, 3, 0, 0, 2, 0, 16, out, false);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].size(), 38u);
    vantor::TVetPointS atteso;
    PoligonoTerminaleSegmento(atteso, 10 + 3.4, 0 + 3.4, 10 + 3.4, 40 + 3.4, 0.8, s.Dia);
    ASSERT_EQ(out[1].size(), atteso.size());
    for (std::size_t i = 0; i < atteso.size(); ++i)
        Vicino(out[1][i], 5 + atteso[i].X / 2, 7 + atteso[i].Y / 2);
}
