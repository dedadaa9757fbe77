// The check-results viewer on the masonry example: each wall's smallest
// compression-bending and shear ratios and its largest shear over the end
// sections of its piers, as the masonry check wrote them into the piers'
// life-safety blocks; walls of concrete or of other masonry kinds untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/run/UVerifiche.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/nubrel/EsempioMuratura.h"

using namespace checks;

namespace {

// Builds the calculated and checked masonry example on the first call and hands the same object to
// later calls. A failed calculation is kept too: the checks are then skipped and Riuscito stays
// false, so a caller must test it before reading any result.
esempio_test::TEsempioCalcolato& EsempioMuraturaVisVer()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return *e;
    e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "visver_muratura", [](nubrel::TInputMovra& m) { nubrel::CreaEdificioMuratura(m); });
    if (e->Riuscito) {
        checkdata::ImpostaNomeFileTmp(e->Base);
        // The elements to check are generated from the finished calculation before the engine runs
        // over them.
        GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
        TMotoreVerifiche mv(e->Modello, e->Base, e->Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 2;
        mv.Esegui(false);
    }
    return *e;
}

float SingleMurVisVer(const uint8_t* b, std::size_t off)
{
    // The fields lie at odd byte offsets such as 17 and 21 within a block, so the four bytes are
    // copied out rather than read through a float pointer, which would need alignment.
    float f;
    std::memcpy(&f, b + off, 4);
    return f;
}

TSceltaVisVer SceltaMurVisVer(TVisVerifiche v)
{
    TSceltaVisVer c;
    c.Verifica = v;
    c.Gruppo = 2;
    return c;
}

} // namespace

TEST(VisualizzatoreMuratura, RapportiDeiMaschiComeIRecord)
{
    auto& e = EsempioMuraturaVisVer();
    ASSERT_TRUE(e.Riuscito);
    // Set again here because the fixture sets this shared name only while building, and another
    // test may have pointed it at its own base since.
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TParete::FileApri(false);
    std::vector<std::unique_ptr<checkdata::TParete>> pareti;
    for (int64_t k = 0; k < checkdata::TParete::FileSize(); ++k) {
        pareti.push_back(std::make_unique<checkdata::TParete>());
        pareti.back()->FileRead(k);
    }
    checkdata::TParete::FileChiudi();
    ASSERT_FALSE(pareti.empty());
    TDatiVerFamiglia fle, tag, val;
    CaricaRisultatiPareti(e.Base, SceltaMurVisVer(Vis_SLU_Pre_Fle_Coef_Sic), false, fle);
    CaricaRisultatiPareti(e.Base, SceltaMurVisVer(Vis_SLU_Taglio_Coef_Sic), false, tag);
    CaricaRisultatiPareti(e.Base, SceltaMurVisVer(Vis_SLU_Taglio_Val), false, val);
    int viste = 0;
    for (std::size_t k = 0; k < pareti.size(); ++k) {
        const auto& p = *pareti[k];
        ASSERT_EQ(p.Mater, checkdata::MatMuratura) << k;
        if (p.EsitoVerifica == checkdata::EV_None)
            continue;
        // The minima start at the largest float and the maximum at 0, so the first real figure
        // replaces them.
        float f = std::numeric_limits<float>::max(), t = f, v = 0;
        bool presente = false;
        for (int i = 1; i <= std::min<int>(p.NumPezzi, 20); ++i) {
            // Pieces count from 1 but their blocks from 0: piece 3 starts at 2 * Pezzo.
            const uint8_t* b = p.VerMurDM08.data() + MurNtc::Pezzo * static_cast<std::size_t>(i - 1);
            if (b[MurNtc::Eseguito] == 0)
                continue;
            // Compression-bending ratio at +17, shear at +9 and its ratio at
            // +21 of each end section's block.
            for (std::size_t s : {MurNtc::PF0, MurNtc::PF1})
                if (SingleMurVisVer(b, s + 17) < 1e30f)
                    f = std::min(f, SingleMurVisVer(b, s + 17)), presente = true;
            for (std::size_t s : {MurNtc::TS0, MurNtc::TS1}) {
                // A ratio of 1e30 or more counts as no ratio and must not enter the minimum.
                if (SingleMurVisVer(b, s + 21) < 1e30f)
                    t = std::min(t, SingleMurVisVer(b, s + 21));
                // Shear is compared by size, without its sign: -3000 and 2000 give 3000.
                v = std::max(v, std::fabs(SingleMurVisVer(b, s + 9)));
            }
        }
        // Viewer entries count from 1, so wall record k is entry k + 1. A wall is expected to show
        // a value only if some executed piece gave a bending ratio below 1e30.
        ASSERT_EQ(fle[k + 1].Pre, presente) << k;
        if (!presente)
            continue;
        EXPECT_FLOAT_EQ(fle[k + 1].Val, f) << k;
        ASSERT_TRUE(tag[k + 1].Pre && val[k + 1].Pre) << k;
        EXPECT_FLOAT_EQ(tag[k + 1].Val, t) << k;
        EXPECT_FLOAT_EQ(val[k + 1].Val, v) << k;
        EXPECT_GT(v, 0.0f) << k;
        // The walls of this example pass: their ratios reach 1.
        if (p.EsitoVerifica == checkdata::EV_OK) {
            EXPECT_GE(fle[k + 1].Val, 1.0f) << k;
            EXPECT_GE(tag[k + 1].Val, 1.0f) << k;
        }
        ++viste;
    }
    // Guards against a pass in which each wall was skipped and nothing was compared.
    EXPECT_GT(viste, 0);
}
