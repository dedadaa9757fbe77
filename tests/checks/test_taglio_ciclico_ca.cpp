// Shear of plain RC spans and columns on the seismic combinations alone
// (Circolare 2019 C8.7.2.3.5): the cyclic resistance of EN 1998-3 (A.12)
// with the blocks' stirrups, into the six seismic-only values of each block,
// the least ratio and the outcome code of the shear record. Reference
// figures: riferimenti/taglio_ciclico_ca.py.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "checks/existing/UTaglioCiclicoCA.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/members/UVerificaColonnaCA.h"

using namespace checks;
using checkdata::TCampata;
using checkdata::TCampataTaglioSLU;
using checkdata::TColonna;
using checkdata::TColonnaTaglioSLU;

namespace {

constexpr double Fcd = 0.85 * 250 / 1.5, Fywd = 4500 / 1.15; // daN/cm²
const double A16 = std::numbers::pi * 1.6 * 1.6 / 4, A20 = std::numbers::pi * 2.0 * 2.0 / 4;

TSezioneTaglioCiclicoCA Sezione(double bw, double h, double d, double passo, double As, double Lv, double mu,
                                double N)
{
    TSezioneTaglioCiclicoCA s;
    s.bw = bw, s.h = h, s.d = d, s.Ac = 1500;
    s.Bracci = 2, s.DiamStaffe = 8, s.Passo = passo;
    s.As = As, s.fc = Fcd, s.fyw = Fywd, s.Lv = Lv, s.MuDeltaPl = mu, s.N = N;
    s.VEd = 9000;
    return s;
}

// The beam of the reference: 30 x 50 cm, 3 + 3 D16 given, two legs D8 at
// 100, 200, 100 mm, clear length 600 cm; ultimate shear 6 000 daN, seismic
// combinations 9 000 daN everywhere.
TDatiCampataCA Trave()
{
    TDatiCampataCA in;
    in.Materiali.fcd = Fcd;
    in.Materiali.fyd = Fywd;
    in.Luce = 600;
    in.Inferiori = {3, 16};
    in.Superiori = {3, 16};
    in.DiamStaffe = 8;
    in.PassiStaffe = {100, 200, 100};
    in.Torsione = false;
    for (int i = 0; i < 9; ++i) {
        in.Ascisse.push_back(75.0f * i);
        in.Carichi.push_back({{0, 1e5f, 0, 0, 6000, 0, 0, 0}, {0, -1e5f, 0, 0, -6000, 0, 0, 0}});
        in.Sismico.Carichi.push_back({{0, 0, 0, 0, 9000, 0, 0, 0}, {0, 0, 0, 0, -7000, 0, 0, 0}});
    }
    in.Sismico.Attiva = true;
    in.Sismico.MuDeltaPl = 2;
    return in;
}

// The column of the reference: 30 x 50 cm, 4 D20 and 2 D16, ties D8 two
// legs each way at 100 mm, clear length 250 cm; seismic combinations
// V1 16 000, V2 9 000 daN with 30 000 daN of compression.
TDatiColonnaCA Colonna()
{
    TDatiColonnaCA in;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    in.Sezione.Poligoni.push_back(p);
    for (float x : {-11.f, 11.f}) {
        for (float y : {-21.f, 21.f})
            in.Sezione.Ferri.push_back({x, y, 20, 20.f});
        in.Sezione.Ferri.push_back({x, 0, 16, 16.f});
    }
    in.Materiali.fcd = Fcd;
    in.Materiali.fyd = Fywd;
    in.Luce = 250;
    in.Ascisse = {0, 62.5f, 125, 187.5f, 250};
    for (int k = 0; k < 5; ++k) {
        in.Carichi.push_back({{40000, 2e5f, 1e5f, 2000, 6000, 0, 0, 0}});
        in.Sismico.Carichi.push_back({{30000, 0, 0, 9000, 16000, 0, 0, 0}, {45000, 0, 0, 4000, 8000, 0, 0, 0}});
    }
    in.DiamStaffe = 8;
    in.PassiStaffe = {100, 100, 100};
    in.Sismico.Attiva = true;
    in.Sismico.MuDeltaPl = 3.5f;
    return in;
}

float BloccoTrave(const TCampataTaglioSLU& t, int z, std::size_t off)
{
    return t.Get<float>(TCampataTaglioSLU::Staffe + 4 + 212 * std::size_t(z) + off);
}
float BloccoColonna(const TColonnaTaglioSLU& t, int b, std::size_t off)
{
    return t.Get<float>(TColonnaTaglioSLU::StaffeSez + TColonnaTaglioSLU::DimSezStaffe * std::size_t(b) + off);
}

} // namespace

TEST(TaglioCiclicoCA, FormulaEN1998_3_A12TerminePerTermine)
{
    // riferimenti/taglio_ciclico_ca.py (daN).
    const struct {
        const char* nome;
        TSezioneTaglioCiclicoCA s;
        double VR;
    } casi[] = {
        {"trave, estremi", Sezione(30, 50, 46, 100, 6 * A16, 300, 2, 0), 13882.71},
        {"trave, mezzo", Sezione(30, 50, 46, 200, 6 * A16, 300, 2, 0), 7509.92},
        {"trave, piano XZ", Sezione(50, 30, 26, 100, 6 * A16, 300, 2, 0), 8341.15},
        {"colonna V1", Sezione(30, 50, 46, 100, 4 * A20 + 2 * A16, 125, 3.5, 30000), 19270.17},
        {"colonna V2", Sezione(50, 30, 26, 100, 4 * A20 + 2 * A16, 125, 3.5, 30000), 10964.62},
        {"colonna tesa", Sezione(30, 50, 46, 100, 4 * A20 + 2 * A16, 125, 3.5, -10000), 15983.21},
        {"colonna, N oltre 0.55 Ac fc", Sezione(30, 50, 46, 100, 4 * A20 + 2 * A16, 125, 3.5, 150000), 19032.13},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto o = TaglioCiclicoSezioneCA(c.s);
        EXPECT_NEAR(o.VR, c.VR, 1e-4 * c.VR);
        EXPECT_NEAR(o.Rapporto, c.VR / 9000, 1e-4 * c.VR / 9000);
        EXPECT_EQ(o.Fallita, c.VR < 9000);
    }
    // No demand: the sentinel ratio, not a division by zero, and passed.
    auto s = Sezione(30, 50, 46, 100, 6 * A16, 300, 2, 0);
    s.VEd = 0;
    const auto o = TaglioCiclicoSezioneCA(s);
    EXPECT_EQ(o.Rapporto, 100000);
    EXPECT_FALSE(o.Fallita);
    // Bad data: an Italian error, never NaN.
    s.Passo = 0;
    EXPECT_THROW(TaglioCiclicoSezioneCA(s), vantor::EMovra);
    s = Sezione(30, 50, 46, 100, 6 * A16, 300, 2, std::nan(""));
    EXPECT_THROW(TaglioCiclicoSezioneCA(s), vantor::EMovra);
}

TEST(TaglioCiclicoCA, CampataScriveIBlocchiEIlCodice222)
{
    const auto in = Trave();
    auto cam = std::make_unique<TCampata>();
    TEsitoCampataCA out;
    // The middle zone's 200 mm stirrups carry 7 510 daN cyclically against
    // 9 000: the plain check passes, the seismic-only one fails.
    EXPECT_FALSE(VerificaTaglioTorsioneCampataCA(in, *cam, out));
    ASSERT_TRUE(out.TaglioSismicoEseguito);
    const auto t = cam->Mat_CA.Taglio(0);
    EXPECT_EQ(t.B(TCampataTaglioSLU::EsitoVerificaTaglio), 0);
    EXPECT_EQ(t.B(TCampataTaglioSLU::EsitoVerificaTaglio_Sis), CodiceTaglioCiclicoCA);
    EXPECT_FALSE(t.EsitoVerifiche());
    const double vr[] = {13882.71, 7509.92, 13882.71};
    for (int z = 0; z < 3; ++z) {
        SCOPED_TRACE(z);
        EXPECT_NEAR(out.Zone[std::size_t(z)].VRdSis, vr[z], 1e-4 * vr[z]);
        // The record in N: VsdXZ, VsdXY, VrdXZ, VrdXY, ratios XZ and XY.
        EXPECT_FLOAT_EQ(BloccoTrave(t, z, 78), 0);
        EXPECT_FLOAT_EQ(BloccoTrave(t, z, 82), 90000);
        EXPECT_NEAR(BloccoTrave(t, z, 86), z == 1 ? 47391.4 : 83411.5, 2.0);
        EXPECT_NEAR(BloccoTrave(t, z, 90), 10 * vr[z], 1e-4 * 10 * vr[z]);
        EXPECT_EQ(BloccoTrave(t, z, 94), 100000);
        EXPECT_NEAR(BloccoTrave(t, z, 98), vr[z] / 9000, 1e-4);
    }
    EXPECT_NEAR(t.Get<float>(TCampataTaglioSLU::CoefSicTaglio_Sis), 0.83444, 1e-4);

    // With 100 mm everywhere it passes: the least ratio 1.54252.
    auto ok = in;
    ok.PassiStaffe = {100, 100, 100};
    EXPECT_TRUE(VerificaTaglioTorsioneCampataCA(ok, *cam, out));
    EXPECT_EQ(cam->Mat_CA.Taglio(0).B(TCampataTaglioSLU::EsitoVerificaTaglio_Sis), 0);
    EXPECT_NEAR(cam->Mat_CA.Taglio(0).Get<float>(TCampataTaglioSLU::CoefSicTaglio_Sis), 1.54252, 1e-4);

    // Not asked for (or sections that do not match): the fields stay 0.
    for (int caso = 0; caso < 2; ++caso) {
        auto no = in;
        if (caso == 0)
            no.Sismico.Attiva = false;
        else
            no.Sismico.Carichi.pop_back();
        EXPECT_TRUE(VerificaTaglioTorsioneCampataCA(no, *cam, out));
        EXPECT_FALSE(out.TaglioSismicoEseguito);
        const auto u = cam->Mat_CA.Taglio(0);
        EXPECT_EQ(u.B(TCampataTaglioSLU::EsitoVerificaTaglio_Sis), 0);
        EXPECT_EQ(u.Get<float>(TCampataTaglioSLU::CoefSicTaglio_Sis), 0);
        for (std::size_t off = 78; off <= 98; off += 4)
            EXPECT_EQ(BloccoTrave(u, 0, off), 0) << off;
    }
}

TEST(TaglioCiclicoCA, ColonnaScriveIBlocchiEIlCodice222)
{
    auto in = Colonna();
    auto col = std::make_unique<TColonna>();
    TEsitoColonnaCA out;
    EXPECT_TRUE(VerificaColonnaCA(in, *col, out)) << out.Messaggio;
    ASSERT_TRUE(out.TaglioSismicoEseguito);
    const auto t = col->Mat_CA.Taglio(0);
    for (int b = 0; b < out.NumBlocchi; ++b) {
        SCOPED_TRACE(b);
        const auto& bl = out.Blocchi[std::size_t(b)];
        EXPECT_FLOAT_EQ(bl.NSis, 30000); // the least compression
        EXPECT_NEAR(bl.VRd1Sis, 19270.17, 2.0);
        EXPECT_NEAR(bl.VRd2Sis, 10964.62, 2.0);
        EXPECT_FLOAT_EQ(BloccoColonna(t, b, 78), 90000);
        EXPECT_FLOAT_EQ(BloccoColonna(t, b, 82), 160000);
        EXPECT_NEAR(BloccoColonna(t, b, 86), 109646.2, 20);
        EXPECT_NEAR(BloccoColonna(t, b, 90), 192701.7, 20);
        EXPECT_NEAR(BloccoColonna(t, b, 94), 1.21829, 1e-4);
        EXPECT_NEAR(BloccoColonna(t, b, 98), 1.20439, 1e-4);
    }
    EXPECT_NEAR(t.Get<float>(TColonnaTaglioSLU::CoefSicTaglio_Sis), 1.20439, 1e-4);
    EXPECT_EQ(t.B(TColonnaTaglioSLU::EsitoVerificaTaglio_Sis), 0);
    EXPECT_EQ(col->EsitoVerifica, checkdata::EV_OK);

    // A seismic shear of 20 000 daN along y: the column fails on it alone.
    for (auto& l : in.Sismico.Carichi)
        l[0].V1 = 20000;
    EXPECT_FALSE(VerificaColonnaCA(in, *col, out));
    EXPECT_EQ(col->Mat_CA.Taglio(0).B(TColonnaTaglioSLU::EsitoVerificaTaglio), 0);
    EXPECT_EQ(col->Mat_CA.Taglio(0).B(TColonnaTaglioSLU::EsitoVerificaTaglio_Sis), CodiceTaglioCiclicoCA);
    EXPECT_NEAR(col->Mat_CA.Taglio(0).Get<float>(TColonnaTaglioSLU::CoefSicTaglio_Sis), 19270.17 / 20000, 1e-4);
    EXPECT_EQ(col->EsitoVerifica, checkdata::EV_KO);

    // Not asked for: zeros, and the plain check alone decides.
    in.Sismico.Attiva = false;
    EXPECT_TRUE(VerificaColonnaCA(in, *col, out));
    EXPECT_EQ(col->Mat_CA.Taglio(0).B(TColonnaTaglioSLU::EsitoVerificaTaglio_Sis), 0);
    EXPECT_EQ(col->Mat_CA.Taglio(0).Get<float>(TColonnaTaglioSLU::CoefSicTaglio_Sis), 0);
    EXPECT_EQ(BloccoColonna(col->Mat_CA.Taglio(0), 0, 90), 0);
}

// The span at the damage limit state: its seismic combinations alone
// (vertical 6 000, horizontal 1 500 daN) against the zones' cyclic
// resistance (riferimenti/taglio_ciclico_ca.py).
TEST(TaglioCiclicoCA, CampataAlloStatoLimiteDiDanno)
{
    auto in = Trave();
    for (int i = 0; i < 9; ++i)
        in.Sismico.CarichiSld.push_back({{0, 0, 0, 1500, 6000, 0, 0, 0}, {0, 0, 0, 0, -5000, 0, 0, 0}});
    auto cam = std::make_unique<TCampata>();
    TEsitoCampataCA out;
    EXPECT_FALSE(VerificaTaglioTorsioneCampataCA(in, *cam, out)); // the ultimate seismic check fails
    ASSERT_TRUE(out.TaglioSismicoSldEseguito);
    const auto t = cam->Mat_CA.Taglio(0);
    EXPECT_EQ(t.B(TCampataTaglioSLU::EsitoVerificaTaglio_sld_Sis), 0);
    const double xy[] = {2.31378, 1.25165, 2.31378}, xz[] = {5.56077, 3.15943, 5.56077};
    for (int z = 0; z < 3; ++z) {
        SCOPED_TRACE(z);
        EXPECT_FLOAT_EQ(BloccoTrave(t, z, 146), 15000);
        EXPECT_FLOAT_EQ(BloccoTrave(t, z, 150), 60000);
        EXPECT_NEAR(BloccoTrave(t, z, 154), 15000 * xz[z], 2.0);
        EXPECT_NEAR(BloccoTrave(t, z, 158), 60000 * xy[z], 2.0);
        EXPECT_NEAR(BloccoTrave(t, z, 162), xz[z], 1e-4);
        EXPECT_NEAR(BloccoTrave(t, z, 166), xy[z], 1e-4);
        EXPECT_FLOAT_EQ(BloccoTrave(t, z, 82), 90000); // the ultimate values stay
    }
    EXPECT_NEAR(out.CoeffTaglioSismicoSld, 1.25165, 1e-4);

    // 8 000 daN vertical at SLD: the middle zone fails (0.93874).
    for (auto& l : in.Sismico.CarichiSld)
        l[0].V1 = 8000;
    EXPECT_FALSE(VerificaTaglioTorsioneCampataCA(in, *cam, out));
    EXPECT_EQ(cam->Mat_CA.Taglio(0).B(TCampataTaglioSLU::EsitoVerificaTaglio_sld_Sis), CodiceTaglioCiclicoCA);
    EXPECT_NEAR(BloccoTrave(cam->Mat_CA.Taglio(0), 1, 166), 0.93874, 1e-4);

    // Lists that do not match the sections: not run, zeros.
    in.Sismico.CarichiSld.pop_back();
    EXPECT_FALSE(VerificaTaglioTorsioneCampataCA(in, *cam, out));
    EXPECT_FALSE(out.TaglioSismicoSldEseguito);
    EXPECT_EQ(cam->Mat_CA.Taglio(0).B(TCampataTaglioSLU::EsitoVerificaTaglio_sld_Sis), 0);
    EXPECT_EQ(BloccoTrave(cam->Mat_CA.Taglio(0), 1, 166), 0);
}

// At the damage limit state (its resistance checked too) the column's
// seismic combinations alone go against the same ties' cyclic resistance
// with their own least compression (riferimenti/taglio_ciclico_ca.py:
// N 20 000 daN, V1 14 000, V2 5 000 daN).
TEST(TaglioCiclicoCA, ColonnaAlloStatoLimiteDiDanno)
{
    auto in = Colonna();
    for (int k = 0; k < 5; ++k) {
        in.CarichiSld.push_back({{30000, 1e5f, 5e4f, 1000, 3000, 0, 0, 0}});
        in.Sismico.CarichiSld.push_back({{20000, 0, 0, 5000, 14000, 0, 0, 0}, {35000, 0, 0, 2000, 6000, 0, 0, 0}});
    }
    auto col = std::make_unique<TColonna>();
    TEsitoColonnaCA out;
    EXPECT_TRUE(VerificaColonnaCA(in, *col, out)) << out.Messaggio;
    ASSERT_TRUE(out.TaglioSismicoSldEseguito);
    const auto t = col->Mat_CA.Taglio(0);
    for (int b = 0; b < out.NumBlocchi; ++b) {
        SCOPED_TRACE(b);
        EXPECT_FLOAT_EQ(out.Blocchi[std::size_t(b)].NSisSld, 20000);
        EXPECT_FLOAT_EQ(BloccoColonna(t, b, 146), 50000);
        EXPECT_FLOAT_EQ(BloccoColonna(t, b, 150), 140000);
        EXPECT_NEAR(BloccoColonna(t, b, 154), 103907.1, 20);
        EXPECT_NEAR(BloccoColonna(t, b, 158), 183136.5, 20);
        EXPECT_NEAR(BloccoColonna(t, b, 162), 2.07814, 1e-4);
        EXPECT_NEAR(BloccoColonna(t, b, 166), 1.30812, 1e-4);
        // The ultimate seismic values stay their own.
        EXPECT_FLOAT_EQ(BloccoColonna(t, b, 82), 160000);
    }
    EXPECT_EQ(t.B(TColonnaTaglioSLU::EsitoVerificaTaglio_sld_Sis), 0);
    EXPECT_NEAR(out.CoeffTaglioSismicoSld, 1.30812, 1e-4);

    // 22 000 daN along y at SLD alone: ratio 0.83244, the C8.7.2.3.5 code in
    // the SLD byte only, and the column fails.
    for (auto& l : in.Sismico.CarichiSld)
        l[0].V1 = 22000;
    EXPECT_FALSE(VerificaColonnaCA(in, *col, out));
    const auto u = col->Mat_CA.Taglio(0);
    EXPECT_EQ(u.B(TColonnaTaglioSLU::EsitoVerificaTaglio_sld_Sis), CodiceTaglioCiclicoCA);
    EXPECT_EQ(u.B(TColonnaTaglioSLU::EsitoVerificaTaglio_Sis), 0);
    EXPECT_NEAR(BloccoColonna(u, 0, 166), 0.83244, 1e-4);
    EXPECT_EQ(col->EsitoVerifica, checkdata::EV_KO);

    // Designed ties carry it: D8 at 70 mm (VR 23 321 daN, 1.06004) where
    // the design used to stop at the ultimate shear's spacing and fail.
    {
        auto prog = in;
        prog.DiamStaffe = 0;
        TEsitoColonnaCA op;
        EXPECT_TRUE(VerificaColonnaCA(prog, *col, op)) << op.Messaggio;
        for (int b = 0; b < op.NumBlocchi; ++b) {
            SCOPED_TRACE(b);
            EXPECT_FLOAT_EQ(op.Blocchi[std::size_t(b)].Diam, 8);
            EXPECT_FLOAT_EQ(op.Blocchi[std::size_t(b)].Passo, 70);
        }
        EXPECT_NEAR(op.CoeffTaglioSismicoSld, 1.06004, 1e-4);
    }

    // Without the SLD resistance check (no SLD lists): not run, zeros.
    in.CarichiSld.clear();
    EXPECT_TRUE(VerificaColonnaCA(in, *col, out));
    EXPECT_FALSE(out.TaglioSismicoSldEseguito);
    EXPECT_EQ(col->Mat_CA.Taglio(0).B(TColonnaTaglioSLU::EsitoVerificaTaglio_sld_Sis), 0);
    EXPECT_EQ(BloccoColonna(col->Mat_CA.Taglio(0), 0, 166), 0);
}

TEST(TaglioCiclicoCA, StaffeProgettateReggonoLeCombinazioniSismiche)
{
    // Beam: the plain design would take 220 mm (1.5 b mm²/m); the seismic
    // 9 000 daN asks D8 at 160 mm in every zone (VR 9 103 daN).
    auto in = Trave();
    in.DiamStaffe = 0;
    auto cam = std::make_unique<TCampata>();
    TEsitoCampataCA out;
    EXPECT_TRUE(VerificaTaglioTorsioneCampataCA(in, *cam, out));
    for (int z = 0; z < 3; ++z) {
        SCOPED_TRACE(z);
        EXPECT_FLOAT_EQ(out.Zone[std::size_t(z)].Diam, 8);
        EXPECT_FLOAT_EQ(out.Zone[std::size_t(z)].Passo, 160);
        EXPECT_NEAR(out.Zone[std::size_t(z)].CoeffSis, 1.01146, 1e-4);
    }
    EXPECT_EQ(cam->Mat_CA.Taglio(0).B(TCampataTaglioSLU::EsitoVerificaTaglio_Sis), 0);
    // The check judges the zones on the horizontal plane and on the damage
    // limit state's seismic shear too: the design takes the spacing both
    // ask (140 mm for 10 000 daN at SLD, 140 mm for 6 000 daN on the
    // horizontal plane), where it used to keep 160 mm and fail its check.
    {
        auto sld = in;
        for (int i = 0; i < 9; ++i)
            sld.Sismico.CarichiSld.push_back({{0, 0, 0, 0, 10000, 0, 0, 0}});
        EXPECT_TRUE(VerificaTaglioTorsioneCampataCA(sld, *cam, out));
        for (int z = 0; z < 3; ++z)
            EXPECT_FLOAT_EQ(out.Zone[std::size_t(z)].Passo, 140) << z;
        EXPECT_NEAR(out.CoeffTaglioSismicoSld, 1.02411, 1e-4);
        EXPECT_EQ(cam->Mat_CA.Taglio(0).B(TCampataTaglioSLU::EsitoVerificaTaglio_sld_Sis), 0);
        auto xz = in;
        for (auto& l : xz.Sismico.Carichi)
            l[0].V2 = 6000;
        EXPECT_TRUE(VerificaTaglioTorsioneCampataCA(xz, *cam, out));
        for (int z = 0; z < 3; ++z)
            EXPECT_FLOAT_EQ(out.Zone[std::size_t(z)].Passo, 140) << z;
        EXPECT_NEAR(out.CoeffTaglioSismico, 1.04714, 1e-4);
        EXPECT_EQ(cam->Mat_CA.Taglio(0).B(TCampataTaglioSLU::EsitoVerificaTaglio_Sis), 0);
    }
    // Without the check the plain design's spacing stands.
    in.Sismico.Attiva = false;
    EXPECT_TRUE(VerificaTaglioTorsioneCampataCA(in, *cam, out));
    EXPECT_FLOAT_EQ(out.Zone[1].Passo, 220);

    // Column: 20 000 daN along y asks D8 at 90 mm (VR 20 568 daN); along x
    // 9 000 daN is then carried with 1.29982.
    auto col = Colonna();
    col.DiamStaffe = 0;
    for (auto& l : col.Sismico.Carichi)
        l[0].V1 = 20000;
    auto rec = std::make_unique<TColonna>();
    TEsitoColonnaCA oc;
    EXPECT_TRUE(VerificaColonnaCA(col, *rec, oc)) << oc.Messaggio;
    for (int b = 0; b < oc.NumBlocchi; ++b) {
        SCOPED_TRACE(b);
        const auto& bl = oc.Blocchi[std::size_t(b)];
        EXPECT_FLOAT_EQ(bl.Diam, 8);
        EXPECT_FLOAT_EQ(bl.Passo, 90);
        EXPECT_NEAR(bl.Coeff1Sis, 1.02842, 1e-4);
        EXPECT_NEAR(bl.Coeff2Sis, 1.29982, 1e-4);
    }
    EXPECT_EQ(rec->Mat_CA.Taglio(0).B(TColonnaTaglioSLU::EsitoVerificaTaglio_Sis), 0);
}
