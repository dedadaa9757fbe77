// The raft of the walls example checked by blocks with the resistance at the
// damage limit state asked by the preferences: its bending and shear
// records of that state are stored (the report's tables read them), with
// the resistances of the bars laid, and each column's zone has its own.
// The figures of the check itself are those of test_piastre_striscia.cpp
// (riferimenti/piastre_striscia.py); here the run's records are checked
// against each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "checkdata/import/UImportaFerri.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/plates/UVerificaPiastre.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheGiornale.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/vantor/Flussi.h"

using namespace checks;

namespace {

float SingleSld(const uint8_t* p, std::size_t off)
{
    float f = 0;
    std::memcpy(&f, p + off, 4);
    return f;
}

} // namespace

TEST(PlateaSld, ResistenzaSldDellaPlateaPerBlocchi)
{
    namespace fs = std::filesystem;
    auto e = esempio_test::EsempioCondiviso("pia_sld", true);
    ASSERT_TRUE(e->Riuscito);
    struct TRipristinaPref {
        checkdata::TPreferenzeVerifiche Salvate = checkdata::PreferenzeVerifiche();
        ~TRipristinaPref() { checkdata::PreferenzeVerifiche() = Salvate; }
    } ripristina;
    checkdata::ImpostaPreferenzeVerificheDefault(e->Modello, false);
    checkdata::PreferenzeVerifiche().Sld.EseguiResistenza = true;
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    TRegistroVerificatori reg;
    reg.RegistraRecord(TFamigliaVerifica::Platee, VerificatorePlateeCA);
    mv.Verificatori = reg;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    EXPECT_TRUE(mv.Esegui(false));
    EXPECT_EQ(mv.PerFase.at(TTipoFaseVerifica::FaseVerPlatee).NonVerificati, 0);
    const auto rec = vantor::CaricaFile(e->Base + ".Platee");
    checkdata::TPLatea p;
    ASSERT_EQ(rec.size(), sizeof p);
    std::memcpy(p.data(), rec.data(), sizeof p);
    EXPECT_EQ(p.Get<uint8_t>(checkdata::TPLatea::EsitoVerifica), checkdata::EV_OK) << g.Testo();
    checkdata::TDatiOutput_Pia out;
    checkdata::LeggiRisultatiPlatea(checkdata::MatCA, out, p.NumPosRisultati(checkdata::TPLatea::Slu));

    using C = checkdata::TRecordCodiciErrorPia;
    const uint8_t* pia = out.RecordCodiciErrorPia.data();
    // Both checks of the state ran and held.
    EXPECT_EQ(pia[32], 1);
    EXPECT_EQ(pia[33], 1);
    EXPECT_EQ(pia[C::ByteVerSLD_X], 0);
    EXPECT_EQ(pia[C::ByteVerSLD_YY], 0);
    EXPECT_EQ(pia[C::ByteVerTAGLIO_SLD], 0);
    EXPECT_EQ(out.RecordCodiciError_BlSec.data()[32], 1);
    // Per direction: the moment of the state, the resistance of the bars
    // laid (the ultimate record's), their ratio.
    const uint8_t* sld = out.DatiVerifiche.RisVer_SLD.data();
    const uint8_t* slu = out.DatiVerifiche.FlexSlu.data();
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const float m = SingleSld(sld, 32 * k), r = SingleSld(sld, 32 * k + 4);
        EXPECT_GT(m, 0);
        EXPECT_EQ(r, SingleSld(slu, 32 * k + 4));
        EXPECT_GE(r, m);
        EXPECT_NEAR(SingleSld(sld, 32 * k + 16), r / m, 1e-4 * r / m);
    }
    const uint8_t* t = out.DatiVerifiche.Taglio_SLD.data();
    EXPECT_GT(SingleSld(t, 0), 0);
    EXPECT_GE(SingleSld(t, 20), SingleSld(t, 0));
    EXPECT_NEAR(SingleSld(t, 44), SingleSld(t, 20) / SingleSld(t, 0), 1e-4 * SingleSld(t, 44));
    // The zone of each column: its own damage-limit record, the moment of
    // its own results, with the zone's own bars' resistance, never below
    // the plate's; its shear records, on its own bars.
    ASSERT_FALSE(out.DatiVerifiche.Vett_Ver_BlokSec.empty());
    for (const auto& b : out.DatiVerifiche.Vett_Ver_BlokSec) {
        SCOPED_TRACE(static_cast<int>(b.data()[0]));
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_GE(SingleSld(b.data(), 480 + 32 * k), 0);
            EXPECT_EQ(SingleSld(b.data(), 480 + 32 * k + 4), SingleSld(b.data(), 4 + 32 * k + 4));
            EXPECT_GE(SingleSld(b.data(), 480 + 32 * k + 4), SingleSld(sld, 32 * k + 4) * (1 - 1e-6f));
        }
        for (std::size_t off : {std::size_t{68}, std::size_t{544}}) {
            const float v = SingleSld(b.data(), off), vr = SingleSld(b.data(), off + 20);
            EXPECT_GT(SingleSld(b.data(), off + 4), 0); // VRd,c of the zone's bars
            if (v > 0) {
                EXPECT_NEAR(SingleSld(b.data(), off + 44), vr / v, 1e-4 * vr / v);
            }
        }
    }
    // The governing zone: every zone holds, so only those with the densest
    // bars along x or y compete (all when the spacings do not differ); of
    // them the least of the bending, service, damage-limit, shear and
    // punching ratios.
    const std::size_t nb = out.DatiVerifiche.Vett_Ver_BlokSec.size();
    ASSERT_EQ(out.DatiArmPia.Arm_Prog_BlocchiSec.size(), nb);
    std::vector<float> sx(nb), sy(nb);
    for (std::size_t j = 0; j < nb; ++j) {
        const uint8_t* a = out.DatiArmPia.Arm_Prog_BlocchiSec[j].data();
        sy[j] = checkdata::T_Arm_Prog::Leggi(a + checkdata::T_Arm_Prog::OffArmBl_X).Interax_AP;
        sx[j] = checkdata::T_Arm_Prog::Leggi(a + checkdata::T_Arm_Prog::OffArmBl_YY).Interax_AP;
    }
    const float minX = *std::min_element(sx.begin(), sx.end()), maxX = *std::max_element(sx.begin(), sx.end());
    const float minY = *std::min_element(sy.begin(), sy.end()), maxY = *std::max_element(sy.begin(), sy.end());
    std::size_t gov = 0;
    float best = 1e30f;
    for (std::size_t j = 0; j < nb; ++j) {
        const bool candidato = (minX == maxX && minY == maxY) || (minX != maxX && sx[j] == minX) ||
                               (minY != maxY && sy[j] == minY);
        if (!candidato)
            continue;
        const uint8_t* b = out.DatiVerifiche.Vett_Ver_BlokSec[j].data();
        float m = std::min({SingleSld(b, 20), SingleSld(b, 52), SingleSld(b, 604), SingleSld(b, 496),
                            SingleSld(b, 528), SingleSld(b, 112), SingleSld(b, 588)});
        for (std::size_t k = 0; k < 6; ++k) {
            m = std::min(m, SingleSld(b, 120 + 32 * k + 24));
            m = std::min({m, SingleSld(b, 120 + 192 + 28 * k + 12), SingleSld(b, 120 + 192 + 28 * k + 24)});
        }
        if (m < best * (1 - 1e-6f)) {
            best = m;
            gov = j;
        }
    }
    EXPECT_EQ(out.DatiVerifiche.Ver_BlokSec.data()[0], gov);
    // The zones' bars: never fewer than the plate's.
    const auto x0 = checkdata::T_Arm_Prog::Leggi(out.DatiArmPia.Arm_Prog_BloccoP.data() +
                                                 checkdata::T_Arm_Prog::OffArmBl_X);
    for (const auto& a : out.DatiArmPia.Arm_Prog_BlocchiSec) {
        const auto x = checkdata::T_Arm_Prog::Leggi(a.data() + checkdata::T_Arm_Prog::OffArmBl_X);
        EXPECT_GE(x.Ro_AP, x0.Ro_AP * (1 - 1e-6f));
    }
}
