// The confined end bands and web of a critical-zone pier of a wall with
// openings against riferimenti/pareti_aperture_bande.py (NTC 2018
// §7.4.6.2.4, §4.1.6.1.4): the bars laid, their areas, the resisting moment
// against the script's fibre integration, the neighbouring layouts that
// fail, the threshold, the record block, and the service section of the
// bars laid.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "checks/walls/UPareteApertureProgetto.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteApertureEsercizio.h"

using namespace checks;

namespace {

// The pier 250 × 20, cover 3, C25/30 and B450C, its bars grown from 8 mm.
TDatiPareteCA MaschioBandeT()
{
    TDatiPareteCA d;
    d.L = 250;
    d.t = 20;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Es = 2.0e6;
    d.EpsUd = 0.0675;
    d.Classe = 'B';
    d.Normativa = vantor::TNormativa::DM2018;
    d.q = 3;
    d.Altezza_Critica = 300;
    d.FiVertMin = 8;
    d.FiVertMax = 20;
    d.PassoVertMax = 30;
    d.PassoVertMin = 0;
    d.VerificaTaglio = false;
    return d;
}

std::array<TSollSezionePareteCA, 2> SollBandeT(double M)
{
    std::array<TSollSezionePareteCA, 2> s;
    for (std::size_t k = 0; k < 2; ++k) {
        s[k].z = k == 0 ? 0.0 : 210.0;
        s[k].N1 = s[k].N2 = 50000;
        s[k].M = M;
    }
    return s;
}

double AreaT(int fi) { return M_PI * (fi / 20.0) * (fi / 20.0); }

} // namespace

TEST(BandeAperture, BarrePosateEResistenza)
{
    struct Caso {
        double M;
        bool dueDiametri;
        int fiB, righeB;
        double passoB;
        int fiC, righeC;
        double passoC;
    };
    const Caso casi[] = {
        {2.0e6, true, 12, 5, 11.25, 8, 6, 21.6},
        {2.0e6, false, 12, 5, 11.25, 12, 5, 25.2},
        {2.0e7, true, 14, 5, 11.2, 8, 6, 21.628571},
    };
    const TRapportiVerticaliAperture rho = RapportiVerticaliAperture(vantor::TNormativa::DM2018, 'B', true);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.M);
        const auto p = ProgettaBandeMaschioAperture(MaschioBandeT(), SollBandeT(c.M), rho.MinConfinato,
                                                    rho.MaxConfinato, rho.MinEsterno, c.dueDiametri, 20);
        ASSERT_TRUE(p.Trovata);
        const auto& b = p.Bande;
        EXPECT_EQ(b.FiBordo, c.fiB);
        EXPECT_EQ(b.RigheBordo, c.righeB);
        EXPECT_NEAR(b.PassoBordo, c.passoB, 1e-6);
        EXPECT_EQ(b.FiCentro, c.fiC);
        EXPECT_EQ(b.RigheCentro, c.righeC);
        EXPECT_NEAR(b.PassoCentro, c.passoC, 1e-6);
        EXPECT_DOUBLE_EQ(b.lc, 50.0);
        ASSERT_EQ(b.Posizioni.size(), static_cast<std::size_t>(2 * c.righeB + c.righeC));
        EXPECT_NEAR(b.Posizioni.front(), 3 + 0.8 + c.fiB / 20.0, 1e-9);
        EXPECT_NEAR(b.Posizioni.back(), 250 - (3 + 0.8 + c.fiB / 20.0), 1e-9);
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_TRUE(FlessioneBandeSoddisfatta(p.Sezioni[k]));
            EXPECT_NEAR(p.Sezioni[k].AreaVerticali, b.Area(), 1e-3);
        }
    }
    // The first case's figures: the areas, the ratios, MRd and the depth
    // against the script's fibre integration (within 0.5 %).
    const auto p = ProgettaBandeMaschioAperture(MaschioBandeT(), SollBandeT(2.0e6), rho.MinConfinato,
                                                rho.MaxConfinato, rho.MinEsterno, true, 20);
    EXPECT_NEAR(p.Bande.AreaBordo(), 11.309734, 1e-5);
    EXPECT_NEAR(p.Bande.AreaBordo() / (20 * 50) * 100, 1.130973, 1e-5);
    EXPECT_NEAR(p.Bande.AreaCentro(), 6.031858, 1e-5);
    EXPECT_NEAR(p.Bande.AreaCentro() / (20 * 150) * 100, 0.201062, 1e-5);
    EXPECT_NEAR(p.Bande.Area(), 28.651326, 1e-5);
    EXPECT_LT(p.Bande.Area(), 50.0); // a uniform 1 % over the pier
    EXPECT_NEAR(p.Sezioni[0].MRd, 17162045.0, 0.005 * 17162045.0);
    EXPECT_NEAR(p.Sezioni[0].CoeffFlessione, 17162045.0 / 2.0e6, 0.005 * 17162045.0 / 2.0e6);
    TDatiPareteCA d = MaschioBandeT();
    DatiBandeAperture(p.Bande, d);
    TSollSezionePareteCA s = SollBandeT(2.0e6)[0];
    EXPECT_NEAR(AsseNeutroMaschioApert(d, s), 41.840, 0.005 * 41.840);
    // M 2.0e7: the factor of 14 mm in five rows a band.
    const auto q = ProgettaBandeMaschioAperture(MaschioBandeT(), SollBandeT(2.0e7), rho.MinConfinato,
                                                rho.MaxConfinato, rho.MinEsterno, true, 20);
    EXPECT_NEAR(q.Sezioni[0].CoeffFlessione, 1.01677, 0.005 * 1.01677);
    // The confined ends' ties from the end bars (12 mm): every 9.6 cm.
    const auto l = LegatureMaschioAperture(vantor::TNormativa::DM2018, 'B', true, true, 250, 20, 3, p.Bande.FiBordo,
                                           p.Bande.PassoBordo, 8, 20, 4500 / 1.15, 4500 / 1.15);
    EXPECT_NEAR(l.PassoZonaConfinata, 9.6, 1e-12);
    EXPECT_DOUBLE_EQ(l.LunghezzaConfinata, 50.0);
}

// Under Eurocode 8 (DCM) the boundary elements are at least max(0.15 lw,
// 1.5 bw) long (EN 1998-1 5.4.3.4.2(6)) with 0.5 % of t lc
// (5.4.3.4.2(8)): the 250 × 20 pier's bands 37.5 cm, not the Italian
// 50; the ties' confined length the same; where 1.5 bw governs (150 × 30)
// both rules give 45 cm.
TEST(BandeAperture, LunghezzaConfinataEurocodice8)
{
    TDatiPareteCA d = MaschioBandeT();
    d.Normativa = vantor::TNormativa::Eurocodici;
    d.Classe = 'M';
    const TRapportiVerticaliAperture rho = RapportiVerticaliAperture(vantor::TNormativa::Eurocodici, 'M', true);
    EXPECT_DOUBLE_EQ(rho.MinConfinato, 0.005);
    const auto p = ProgettaBandeMaschioAperture(d, SollBandeT(2.0e6), rho.MinConfinato, rho.MaxConfinato,
                                                rho.MinEsterno, true, 20);
    ASSERT_TRUE(p.Trovata);
    const auto& b = p.Bande;
    EXPECT_DOUBLE_EQ(b.lc, 37.5);
    EXPECT_EQ(b.FiBordo, 8);
    EXPECT_EQ(b.RigheBordo, 4);
    EXPECT_NEAR(b.PassoBordo, 10.966667, 1e-6);
    EXPECT_EQ(b.FiCentro, 8);
    EXPECT_EQ(b.RigheCentro, 7);
    EXPECT_NEAR(b.PassoCentro, 21.975, 1e-9);
    EXPECT_NEAR(p.Sezioni[0].CoeffFlessione, 5.955903, 0.005 * 5.955903);
    const double fyd = 4500 / 1.15;
    EXPECT_DOUBLE_EQ(LegatureMaschioAperture(vantor::TNormativa::Eurocodici, 'M', true, true, 250, 20, 3, 8,
                                             b.PassoBordo, 8, 20, fyd, fyd)
                         .LunghezzaConfinata,
                     37.5);
    EXPECT_DOUBLE_EQ(LegatureMaschioAperture(vantor::TNormativa::DM2018, 'B', true, true, 250, 20, 3, 8, b.PassoBordo,
                                             8, 20, fyd, fyd)
                         .LunghezzaConfinata,
                     50.0);
    for (auto norma : {vantor::TNormativa::Eurocodici, vantor::TNormativa::DM2018})
        EXPECT_DOUBLE_EQ(LegatureMaschioAperture(norma, 'M', true, true, 150, 30, 3, 12, 10, 8, 20, fyd, fyd)
                             .LunghezzaConfinata,
                         45.0);
}

TEST(BandeAperture, IViciniFalliscono)
{
    // Under M 2.0e7: 12 mm at its closest rows (5) and 14 mm one row fewer.
    struct Caso {
        int fi, righe;
        double coeff;
    };
    for (const Caso c : {Caso{12, 5, 0.8581}, Caso{14, 4, 0.8989}}) {
        TBandeVerticaliAperture b;
        ASSERT_TRUE(DisponiBandeAperture(250, 50, 3, 8, static_cast<uint8_t>(c.fi), c.righe, 8, 6, b));
        TDatiPareteCA d = MaschioBandeT();
        DatiBandeAperture(b, d);
        const auto r = VerificaSezionePezzoPareteCA(d, SollBandeT(2.0e7)[0]);
        EXPECT_NEAR(r.CoeffFlessione, c.coeff, 0.005 * c.coeff);
        EXPECT_FALSE(FlessioneBandeSoddisfatta(r));
    }
    // Twelve mm cannot take a sixth row: 45 cm over five intervals is 9 cm,
    // closer than 10 cm.
    EXPECT_NEAR((50 - 0.6 - (3 + 0.8 + 0.6)) / 5, 9.0, 1e-12);
}

TEST(BandeAperture, FattoreUnoNonPassa)
{
    TRisultatoSezionePareteCA r;
    r.CoeffFlessione = 1.0;
    EXPECT_FALSE(FlessioneBandeSoddisfatta(r));
    r.CoeffFlessione = 1.0000000002;
    EXPECT_TRUE(FlessioneBandeSoddisfatta(r));
    r.CodFlessione = CodPareteCAFlessione;
    EXPECT_FALSE(FlessioneBandeSoddisfatta(r));
}

TEST(BandeAperture, SenzaAnimaResteUniforme)
{
    // 80 × 25: lc 37.5 leaves a 5 cm web that holds no row 10 cm from the
    // ends' rows; 60 × 20: the two ends (30 cm) meet.
    const TRapportiVerticaliAperture rho = RapportiVerticaliAperture(vantor::TNormativa::DM2018, 'B', true);
    TDatiPareteCA d = MaschioBandeT();
    d.L = 80;
    d.t = 25;
    EXPECT_FALSE(ProgettaBandeMaschioAperture(d, SollBandeT(1.0e5), rho.MinConfinato, rho.MaxConfinato,
                                              rho.MinEsterno, false, 24)
                     .Trovata);
    d.L = 60;
    d.t = 20;
    EXPECT_FALSE(ProgettaBandeMaschioAperture(d, SollBandeT(1.0e5), rho.MinConfinato, rho.MaxConfinato,
                                              rho.MinEsterno, false, 20)
                     .Trovata);
    EXPECT_EQ(RigheCentroBandeAperture(6.4, 0.25, 14, 10, 30), -1);
    EXPECT_EQ(RigheCentroBandeAperture(21.2, 0.8, 12, 10, 30), 1);
}

TEST(BandeAperture, BloccoDelRecord)
{
    TBandeVerticaliAperture b;
    ASSERT_TRUE(DisponiBandeAperture(250, 50, 3, 8, 12, 5, 8, 6, b));
    for (bool nuovo : {true, false}) {
        std::vector<uint8_t> e(1060, 0);
        // Nothing written: a uniform layout, as in the files written before.
        TBandeVerticaliAperture r;
        EXPECT_FALSE(BandeMaschioDaRecord(e.data(), nuovo, 250, r));
        EXPECT_FALSE(r.Presenti());
        ScriviBandeMaschioAperture(e.data(), nuovo, b);
        ASSERT_TRUE(BandeMaschioDaRecord(e.data(), nuovo, 250, r));
        EXPECT_EQ(r.FiBordo, 12);
        EXPECT_EQ(r.FiCentro, 8);
        EXPECT_EQ(r.RigheBordo, 5);
        EXPECT_EQ(r.RigheCentro, 6);
        ASSERT_EQ(r.Posizioni.size(), b.Posizioni.size());
        for (std::size_t i = 0; i < b.Posizioni.size(); ++i) {
            EXPECT_NEAR(r.Posizioni[i], b.Posizioni[i], 1e-4);
            EXPECT_EQ(r.Diametri[i], b.Diametri[i]);
        }
        // Only the block's own bytes.
        const std::size_t base = nuovo ? BandeMaschioAperture::BaseNuovo : BandeMaschioAperture::BaseRegolare;
        for (std::size_t i = 0; i < e.size(); ++i) {
            if (i < base || i >= base + BandeMaschioAperture::Fine) {
                ASSERT_EQ(e[i], 0) << i;
            }
        }
        ScriviBandeMaschioAperture(e.data(), nuovo, TBandeVerticaliAperture{});
        EXPECT_FALSE(BandeMaschioDaRecord(e.data(), nuovo, 250, r));
    }
}

TEST(BandeAperture, SezioneDiEsercizio)
{
    // The bars laid under M 2.0e6, N 50 000: wholly compressed (n 15).
    TBandeVerticaliAperture b;
    ASSERT_TRUE(DisponiBandeAperture(250, 50, 3, 8, 12, 5, 8, 6, b));
    TSezioneEsercizioMaschio s;
    s.L = 250;
    s.t = 20;
    s.c = 3;
    s.Fi = 12;
    s.Posizioni = b.Posizioni;
    s.Diametri.assign(b.Diametri.begin(), b.Diametri.end());
    TLimitiEsercizioAperture lim;
    lim.SigmaCLim = {150, 0, 0};
    lim.SigmaSLim = {3600, 0, 0};
    lim.n = 15;
    const auto r = VerificaEsercizioMaschioAperture(s, lim, 0, {{0, 50000, 2.0e6, 0}});
    ASSERT_TRUE(r.Eseguita);
    EXPECT_NEAR(r.R.T.SigmaC, 17.678508, 1e-5);
    EXPECT_EQ(r.R.T.SigmaS, 0);
    // The crack width on the equivalent diameter Σφ²/Σφ of the bars in the
    // effective area (EN 1992-1-1 (7.12)).
    TTensioniPareteCA t;
    t.Valida = true;
    t.SigmaS = 2000;
    t.x = 40;
    const auto f = AperturaFessureParete(100, 20, {5, 50, 88, 95}, {16, 10, 10, 16}, 3, 2.0e6, 314758, 25.6, t);
    EXPECT_NEAR(f.sr, 20.606285, 1e-5);
    EXPECT_NEAR(f.wk, 0.152192, 1e-5);
    EXPECT_NEAR(f.Rho, 2 * (AreaT(10) + AreaT(16)) / (12.5 * 20), 1e-12);
}
