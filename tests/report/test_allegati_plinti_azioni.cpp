// The plinth record keeps the actions of every load combination: the
// column's actions, the base resultant, each pile's load and head moments,
// family by family, read back by their offsets.
//
// Hand reference: riferimenti/allegati_plinti_azioni.py (the square cap on
// four piles: own weight 22 500 daN, base N 222 500 daN, Mx 1 500 000 and
// My 3 200 000 daN·cm, pile loads 43 875, 59 875, 67 375, 51 375 daN).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificaFondazioni.h"

namespace {

namespace A = checks::ris_plinto::azioni;

// The square cap of the reference on four piles at (±100, ±100) cm, its
// own weight added, with the combinations given.
checks::TCalcoloPlintoRun CapoQuattroPaliAPA(const std::vector<checks::TAzioneColonna>& slu,
                                             const std::vector<checks::TAzioneColonna>& rare)
{
    checks::TDatiCalcoloPlinto d;
    d.normativa = vantor::TNormativa::DM2018;
    d.metodo = 0;
    d.geometria.tipo = 5;
    d.geometria.Ra = 100 * std::sqrt(2.0);
    d.geometria.Rp = 30;
    d.geometria.R = 20;
    d.geometria.Hc = d.geometria.H = 100;
    d.geometria.pesoProprio = true;
    d.famiglie[checks::FamSluA1] = slu;
    d.famiglie[checks::FamSleR] = rare;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.fyk = 4500;
    d.fctm = 25.6;
    d.cop = 5;
    checks::TCalcoloPlintoRun run;
    run.Dati = d;
    run.Ris = checks::CalcoloPlinto(d);
    return run;
}

std::vector<uint8_t> BloccoAPA(const checks::TCalcoloPlintoRun& run)
{
    std::vector<uint8_t> b(checkdata::plinto::DimBlocco, 0);
    b[0] = 1;
    checks::ScriviRisultatiPlintoAggiunti(b.data(), run);
    return b;
}

template <class T>
T CampoAPA(const std::vector<uint8_t>& b, std::size_t off)
{
    T v;
    std::memcpy(&v, b.data() + checks::ris_plinto::Inizio + off, sizeof v);
    return v;
}

} // namespace

// Every array at its offset equals the run's own values, and one
// combination's resultant and pile loads equal the hand figures.
TEST(AllegatiPlintiAzioni, IlRecordTieneLeAzioniDelGiro)
{
    const auto run = CapoQuattroPaliAPA({{200000, 15000, 30000, 2000, 0}, {150000, -5000, 10000, 0, 1000}},
                                        {{140000, 10000, 20000, 1500, 0}});
    const auto b = BloccoAPA(run);
    for (const int f : {int(checks::FamSluA1), int(checks::FamSleR)}) {
        SCOPED_TRACE(f);
        const auto& o = A::Famiglie[f];
        const auto& az = run.Dati.famiglie[static_cast<std::size_t>(f)];
        const auto& fam = run.Ris.famiglie[static_cast<std::size_t>(f)];
        ASSERT_TRUE(fam.eseguita);
        ASSERT_EQ(CampoAPA<int32_t>(b, o.Ncc), static_cast<int32_t>(az.size()));
        for (std::size_t k = 0; k < az.size(); ++k) {
            EXPECT_FLOAT_EQ(CampoAPA<float>(b, o.CarSn + 4 * k), az[k].N);
            EXPECT_FLOAT_EQ(CampoAPA<float>(b, o.CarMx + 4 * k), az[k].Mx);
            EXPECT_FLOAT_EQ(CampoAPA<float>(b, o.CarMy + 4 * k), az[k].My);
            EXPECT_FLOAT_EQ(CampoAPA<float>(b, o.CarTx + 4 * k), az[k].Tx);
            EXPECT_FLOAT_EQ(CampoAPA<float>(b, o.CarTy + 4 * k), az[k].Ty);
            const auto& r = fam.base[k + 1];
            const double v[10] = {r.N, 0, r.ex, r.ey, r.Mx, r.My, r.Tx, r.Ty, r.x, r.y};
            for (std::size_t j = 0; j < 10; ++j)
                EXPECT_FLOAT_EQ(CampoAPA<float>(b, o.NTMxy + 4 * (10 * k + j)), static_cast<float>(v[j])) << j;
            for (std::size_t j = 1; j <= 4; ++j) {
                EXPECT_FLOAT_EQ(CampoAPA<float>(b, o.Ktp + 4 * (10 * k + j - 1)),
                                static_cast<float>(fam.caricoPali[k + 1][j]));
                EXPECT_FLOAT_EQ(CampoAPA<float>(b, o.MomPli + 8 * (10 * k + j - 1)),
                                static_cast<float>(fam.momentiPali[k + 1][j].x));
                EXPECT_FLOAT_EQ(CampoAPA<float>(b, o.MomPli + 8 * (10 * k + j - 1) + 4),
                                static_cast<float>(fam.momentiPali[k + 1][j].y));
            }
            // Piles 5..10 of a four-pile cap stay empty.
            for (std::size_t j = 5; j <= 10; ++j)
                EXPECT_EQ(CampoAPA<float>(b, o.Ktp + 4 * (10 * k + j - 1)), 0.0f);
        }
    }
    // The hand figures of the first ultimate combination.
    const auto& o = A::Famiglie[checks::FamSluA1];
    EXPECT_NEAR(CampoAPA<float>(b, o.NTMxy), 222500.0, 0.01);        // 200 000 + W 22 500
    EXPECT_NEAR(CampoAPA<float>(b, o.NTMxy + 16), 1500000.0, 0.1);   // Mx, daN·cm
    EXPECT_NEAR(CampoAPA<float>(b, o.NTMxy + 20), 3200000.0, 0.1);   // My + H·Tx
    EXPECT_NEAR(CampoAPA<float>(b, o.NTMxy + 8), 14.382022, 1e-4);   // ex
    EXPECT_NEAR(CampoAPA<float>(b, o.NTMxy + 12), 6.741573, 1e-4);   // ey
    const double pali[4] = {43875, 59875, 67375, 51375};
    for (std::size_t j = 0; j < 4; ++j)
        EXPECT_NEAR(CampoAPA<float>(b, o.Ktp + 4 * j), pali[j], 0.05) << j;
    // The reader gives back the same, and nothing for the families the run
    // did not have.
    const auto l = checks::LeggiAzioniCombinazioniPlinto(b.data(), checks::FamSluA1);
    ASSERT_EQ(l.conteggio, 2u);
    EXPECT_FALSE(l.troncata);
    EXPECT_FLOAT_EQ(l.combinazioni[1].N, 150000.0f);
    EXPECT_FLOAT_EQ(l.combinazioni[0].base[0], CampoAPA<float>(b, o.NTMxy));
    EXPECT_FLOAT_EQ(l.combinazioni[0].Ktp[2], CampoAPA<float>(b, o.Ktp + 8));
    EXPECT_EQ(checks::LeggiAzioniCombinazioniPlinto(b.data(), checks::FamSleF).conteggio, 0u);
    EXPECT_EQ(checks::LeggiAzioniCombinazioniPlinto(b.data(), checks::FamSluA2).conteggio, 0u);
}

// More combinations than the record keeps: the first 100 are kept, the
// family says it was cut, and the arrays that follow are untouched.
TEST(AllegatiPlintiAzioni, OltreCentoCombinazioniTieneLePrime)
{
    std::vector<checks::TAzioneColonna> slu;
    for (int k = 1; k <= 105; ++k)
        slu.push_back({100000.0 + k, 0, 0, 0, 0});
    const auto run = CapoQuattroPaliAPA(slu, {});
    const auto b = BloccoAPA(run);
    const auto& o = A::Famiglie[checks::FamSluA1];
    EXPECT_EQ(CampoAPA<int32_t>(b, o.Ncc), 100);
    EXPECT_FLOAT_EQ(CampoAPA<float>(b, o.CarSn + 4 * 99), 100100.0f);
    // The moments' array begins where the forces' ends: its first entry is
    // combination 1's Mx (0), not combination 101's N.
    EXPECT_EQ(CampoAPA<float>(b, o.CarMx), 0.0f);
    EXPECT_EQ(CampoAPA<int32_t>(b, A::Famiglie[checks::FamSleR].Ncc), 0);
    const auto l = checks::LeggiAzioniCombinazioniPlinto(b.data(), checks::FamSluA1);
    EXPECT_EQ(l.conteggio, 100u);
    EXPECT_TRUE(l.troncata);
    EXPECT_FALSE(checks::LeggiAzioniCombinazioniPlinto(b.data(), checks::FamSleR).troncata);
}

// A damaged count (negative, or more than the record holds) reads as no
// combination, never as an overrun.
TEST(AllegatiPlintiAzioni, ConteggioDannegiatoNessunaCombinazione)
{
    const auto run = CapoQuattroPaliAPA({{200000, 0, 0, 0, 0}}, {});
    auto b = BloccoAPA(run);
    const auto& o = A::Famiglie[checks::FamSluA1];
    for (const int32_t n : {-1, 101, 1 << 30}) {
        std::memcpy(b.data() + checks::ris_plinto::Inizio + o.Ncc, &n, sizeof n);
        EXPECT_EQ(checks::LeggiAzioniCombinazioniPlinto(b.data(), checks::FamSluA1).conteggio, 0u) << n;
    }
    b[0] = 0;   // a block never checked
    EXPECT_EQ(checks::LeggiAzioniCombinazioniPlinto(b.data(), checks::FamSluA1).conteggio, 0u);
}
