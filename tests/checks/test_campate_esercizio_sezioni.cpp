// The service stresses of an RC beam span at every check section: the
// span record keeps three sections, and a span that fails between them
// keeps the most critical section of each third and fails. Span 600 cm
// under a uniform load, nine sections, one section short of bottom bars.
// Reference figures: riferimenti/campate_esercizio_sezioni.py (NTC 2018
// §4.1.2.2.5, cracked section, n = 15).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "checks/contract/UVerificheFamiglie.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/members/UVerificaCampataEsercizio.h"

using namespace checks;
using checkdata::TCampata;
using checkdata::TCampataPreFleSLU;
using checkdata::TCampataSLErfq;

namespace {

// Nine sections every 75 cm, M = 25 x (600 - x) / 2 and half of it, 2 φ16
// on top, 4 φ16 at the bottom but `pocheInf` bars at x = 150; the rare
// combination's stresses alone.
TDatiEsercizioCampataCA CampataNoveSezioniCES(int pocheInf)
{
    TDatiEsercizioCampataCA in;
    in.Copriferro = 4;
    in.fctm = 25.6f, in.Ecm = 314760.0f, in.Es = 2.0e6f;
    in.DiamInf = in.DiamSup = 16;
    for (int i = 0; i <= 8; ++i) {
        const float x = 75.0f * static_cast<float>(i);
        const float M = 25.0f * x * (600.0f - x) / 2;
        in.Ascisse.push_back(x);
        in.NInf.push_back(i == 2 ? pocheInf : 4);
        in.NSup.push_back(2);
        in.Carichi[0].push_back({{0, M, 0, 0, 0, 0, 0, 0}, {0, 0.5f * M, 0, 0, 0, 0, 0, 0}});
    }
    in.Tensioni[0] = true;
    in.Posizioni = {0, 4, 8};
    return in;
}

float VoceCES(const TCampata& c, int e, std::size_t off)
{
    return c.Mat_CA.SleB().Comb(0).Get<float>(TCampataSLErfq::Tensioni + 40 * static_cast<std::size_t>(e) + off);
}

} // namespace

TEST(CampateEsercizioSezioni, TensioniInOgniSezioneETerziDelRecord)
{
    auto c = std::make_unique<TCampata>();
    const auto in = CampataNoveSezioniCES(1);
    TEsitoEsercizioCampataCA out;
    VerificaEsercizioCampataCA(in, *c, out);
    // Start, middle and end pass: the section short of bars is not among them.
    ASSERT_TRUE(out.Verificata);
    std::vector<TRisorseVerifica::TSezioneFlessione> sez(9);
    EXPECT_FALSE(EsercizioSezioniCampataCA(in, *c, &sez));
    // Each section its own stresses.
    const auto& s2 = sez[2].Esercizio[0];
    ASSERT_TRUE(s2.Tensioni);
    EXPECT_FALSE(s2.Fessure);
    EXPECT_FLOAT_EQ(s2.M, 843750.0f);
    EXPECT_NEAR(s2.SigmaS, 9734.22, 1e-4 * 9734.22);
    EXPECT_NEAR(s2.SigmaC, 133.155, 1e-4 * 133.155);
    EXPECT_NEAR(s2.St_s, 0.369829, 1e-4);
    EXPECT_NEAR(sez[4].Esercizio[0].SigmaS, 3386.97, 1e-4 * 3386.97);
    EXPECT_NEAR(sez[4].Esercizio[0].St_s, 1.06290, 1e-4);
    EXPECT_NEAR(sez[6].Esercizio[0].St_s, 1.41719, 1e-4);
    EXPECT_FALSE(sez[4].Esercizio[1].Tensioni);
    EXPECT_FALSE(sez[4].Esercizio[2].Tensioni);
    // The record: the worst of each third, x = 150, 300, 450.
    EXPECT_FLOAT_EQ(VoceCES(*c, 0, 4), 843750.0f);
    EXPECT_NEAR(VoceCES(*c, 0, 28), 0.369829, 1e-4);
    EXPECT_NEAR(VoceCES(*c, 0, 20), 9734.22, 1e-4 * 9734.22);
    EXPECT_FLOAT_EQ(VoceCES(*c, 1, 4), 1125000.0f);
    EXPECT_NEAR(VoceCES(*c, 1, 28), 1.06290, 1e-4);
    EXPECT_FLOAT_EQ(VoceCES(*c, 2, 4), 843750.0f);
    EXPECT_NEAR(VoceCES(*c, 2, 28), 1.41719, 1e-4);
    EXPECT_NEAR(VoceCES(*c, 2, 20), 2540.23, 1e-4 * 2540.23);
    // The failure's code in the bending block and the span's outcome.
    EXPECT_EQ(c->Mat_CA.PreFle(0).B(TCampataPreFleSLU::EsitoVerificaSlu + 5), 32);
    EXPECT_FALSE(c->Mat_CA.SleB().EsitoVerifiche());
}

// Bars enough everywhere: every section passes and the record keeps its
// start, middle and end entries as the service check wrote them.
TEST(CampateEsercizioSezioni, CampataVerificataTieneLeSueTreSezioni)
{
    auto c = std::make_unique<TCampata>();
    const auto in = CampataNoveSezioniCES(4);
    TEsitoEsercizioCampataCA out;
    VerificaEsercizioCampataCA(in, *c, out);
    ASSERT_TRUE(out.Verificata);
    const auto prima = *c;
    std::vector<TRisorseVerifica::TSezioneFlessione> sez(9);
    EXPECT_TRUE(EsercizioSezioniCampataCA(in, *c, &sez));
    for (int e = 0; e < 3; ++e)
        for (std::size_t off = 0; off < 40; off += 4)
            EXPECT_FLOAT_EQ(VoceCES(*c, e, off), VoceCES(prima, e, off)) << e << " " << off;
    EXPECT_EQ(c->Mat_CA.PreFle(0).B(TCampataPreFleSLU::EsitoVerificaSlu + 5), 0);
    EXPECT_NEAR(sez[2].Esercizio[0].St_s, 3600.0 / (25.0 * 150 * 450 / 2 / 1125000.0 * 3386.97), 1e-3);
    // Without sections of the caller's, or with another count, nothing but
    // the record is touched.
    std::vector<TRisorseVerifica::TSezioneFlessione> altre(3);
    EXPECT_TRUE(EsercizioSezioniCampataCA(in, *c, &altre));
    EXPECT_FALSE(altre[0].Esercizio[0].Tensioni);
    EXPECT_TRUE(EsercizioSezioniCampataCA(in, *c, nullptr));
}

// A failed span's record shows the worst section of each zone, whatever
// failed: eleven sections every 60 cm with bending ratios given, the
// thirds 0-200, 200-400, 400-600 cm pick x = 180, 300, 420; under a seismic
// assessment the zones 0-166.67, 166.67-433.33, 433.33-600 pick x = 0, 420,
// 600; the damage limit state by its own ratios (riferimenti/
// campate_zone_sezioni.py). The service stresses of the nine-section span
// above, all passing, go to x = 150, 300, 450 (ratios 1.41719, 1.06290,
// 1.41719) instead of its start, middle and end.
TEST(CampateEsercizioSezioni, CampataNonVerificataPeggioreDiOgniZona)
{
    using P = TCampataPreFleSLU;
    const float slu[11] = {0.9f, 1.5f, 1.2f, 0.8f, 2.0f, 1.1f, 1.9f, 0.7f, 1.3f, 1.4f, 0.95f};
    const float sld[11] = {1.9f, 1.8f, 1.7f, 1.6f, 1.5f, 1.4f, 1.3f, 1.2f, 1.1f, 1.0f, 1.05f};
    TVociSezioniCampataCA v;
    for (int i = 0; i <= 10; ++i) {
        v.Ascisse.push_back(60.0f * static_cast<float>(i));
        checkdata::TMomResELEMENTO a, b;
        a.Set<float>(MomRes::CoeffSic, slu[i]);
        a.Set<float>(MomRes::Ascissa, v.Ascisse.back());
        b.Set<float>(MomRes::CoeffSic, sld[i]);
        v.Slu.push_back(a);
        v.Sld.push_back(b);
    }
    const struct {
        bool valutazione;
        std::array<std::size_t, 3> scelte;
        std::array<float, 3> x, sld;
    } casi[] = {{false, {3, 5, 7}, {180.0f, 300.0f, 420.0f}, {1.6f, 1.3f, 1.0f}},
                {true, {0, 7, 10}, {0.0f, 420.0f, 600.0f}, {1.7f, 1.2f, 1.0f}}};
    for (const auto& k : casi) {
        auto c = std::make_unique<TCampata>();
        const auto pf = c->Mat_CA.PreFle(0);
        EXPECT_EQ(ZoneSezioniCampataCA(*c, v, k.valutazione), k.scelte) << k.valutazione;
        EXPECT_FLOAT_EQ(slu[k.scelte[0]], k.valutazione ? 0.9f : 0.8f);
        for (std::size_t z = 0; z < 3; ++z) {
            const std::size_t i = k.scelte[z];
            EXPECT_FLOAT_EQ(pf.Get<float>(P::ValResSezTrave + 140 * z + MomRes::CoeffSic), slu[i]) << z;
            EXPECT_FLOAT_EQ(pf.Get<float>(P::ValResSezTrave + 140 * z + MomRes::Ascissa), v.Ascisse[i]) << z;
            EXPECT_FLOAT_EQ(pf.Get<float>(P::Xpos + 4 * z), k.x[z]) << z;
            EXPECT_FLOAT_EQ(pf.Get<float>(P::ValResSezTrave_SLD + 140 * z + MomRes::CoeffSic), k.sld[z]) << z;
        }
    }

    // Service entries of every section kept by the service check: the
    // record's start, middle and end become the worst of each third.
    auto c = std::make_unique<TCampata>();
    const auto in = CampataNoveSezioniCES(4);
    TEsitoEsercizioCampataCA out;
    VerificaEsercizioCampataCA(in, *c, out);
    TVociSezioniCampataCA w;
    ASSERT_TRUE(EsercizioSezioniCampataCA(in, *c, nullptr, &w));
    ASSERT_TRUE(w.Tensioni[0]);
    EXPECT_FALSE(w.Tensioni[1]);
    ASSERT_EQ(w.VociTensioni.size(), 9u);
    EXPECT_FLOAT_EQ(VoceCES(*c, 0, 4), 0.0f);
    w.Ascisse = in.Ascisse;
    const auto scelte = ZoneSezioniCampataCA(*c, w, false);
    // No bending entries given: none chosen, the bending block untouched.
    EXPECT_EQ(scelte, (std::array<std::size_t, 3>{9, 9, 9}));
    EXPECT_FLOAT_EQ(VoceCES(*c, 0, 4), 843750.0f);
    EXPECT_NEAR(VoceCES(*c, 0, 28), 1.41719, 1e-4);
    EXPECT_FLOAT_EQ(VoceCES(*c, 1, 4), 1125000.0f);
    EXPECT_NEAR(VoceCES(*c, 1, 28), 1.06290, 1e-4);
    EXPECT_FLOAT_EQ(VoceCES(*c, 2, 4), 843750.0f);
    EXPECT_NEAR(VoceCES(*c, 2, 28), 1.41719, 1e-4);
}
