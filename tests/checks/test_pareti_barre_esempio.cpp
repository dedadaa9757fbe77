// The walls of the second example keep their bars and pier lengths once the
// check run has written their records and they are read back from the file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"

using namespace checks;

namespace {

float SingleBarreEsempio(const uint8_t* p, std::size_t o)
{
    float v;
    std::memcpy(&v, p + o, 4);
    return v;
}

// A lintel end carries its marker where a pier section keeps its height.
bool TraveBarreEsempio(const uint8_t* e)
{
    return e[PezzoTraveAperture::Tipo] == PezzoTraveAperture::MarcaTrave &&
           std::fabs(SingleBarreEsempio(e, PezzoPareteCA::Z)) < 1e-20f;
}

} // namespace

TEST(PareteBarreEsempio, BarreELunghezzeDopoLeVerifiche)
{
    auto e = esempio_test::EsempioCondiviso("pareti_barre_esempio", true);
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPareti, false);

    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    int controllate = 0, conAperture = 0;
    auto p = std::make_unique<checkdata::TParete>();
    for (int64_t i = 0; i < n; ++i) {
        p->FileRead(i);
        if (p->Mater != checkdata::MatCA || !p->NewVer || p->EsitoVerifica == checkdata::EV_None)
            continue;
        ++controllate;
        // Horizontal bars as the checker designs them.
        EXPECT_GE(p->Arm_Orizz.DiametroProgetto, 6) << i;
        EXPECT_LE(p->Arm_Orizz.DiametroProgetto, 32) << i;
        EXPECT_GT(p->Arm_Orizz.Interax, 0.0f) << i;
        // The vertical bars are those of the section with the most steel,
        // whose own entry keeps their diameter and spacing.
        const uint8_t* piu = nullptr;
        int sezioniMaschi = 0;
        bool travi = false;
        for (const auto& d : p->New_Slu.DatiVer.DOP) {
            if (TraveBarreEsempio(d.data())) {
                travi = true;
                continue;
            }
            ++sezioniMaschi;
            if (!piu || SingleBarreEsempio(d.data(), PezzoPareteCA::Area) >
                            SingleBarreEsempio(piu, PezzoPareteCA::Area))
                piu = d.data();
        }
        ASSERT_NE(piu, nullptr) << i;
        EXPECT_EQ(p->Arm_Vert.DiametroProgetto, piu[PezzoPareteCA::Fi]) << i;
        EXPECT_EQ(p->Arm_Vert.Interax, SingleBarreEsempio(piu, PezzoPareteCA::Passo)) << i;
        EXPECT_GT(p->Arm_Vert.DiametroProgetto, 0) << i;
        // Pier lengths: the whole wall, or the piers between the openings.
        const int maschi = sezioniMaschi / 2;
        if (!travi) {
            EXPECT_EQ(maschi, 1) << i;
            EXPECT_FLOAT_EQ(p->Luci_M2.Get<float>(0), p->Luce) << i;
        } else {
            ++conAperture;
            float somma = 0;
            for (int k = 0; k < maschi && k < 10; ++k) {
                const float l = p->Luci_M2.Get<float>(4 * static_cast<std::size_t>(k));
                EXPECT_GT(l, 0.0f) << i << " maschio " << k;
                somma += l;
            }
            EXPECT_LT(somma, p->Luce) << i;
        }
    }
    checkdata::TParete::FileChiudi();
    EXPECT_EQ(controllate, 12);
    EXPECT_GT(conAperture, 0);
}
