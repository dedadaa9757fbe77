// FRP bands too weak to confine a column's concrete (effective pressure
// below 0.05 fcd) still carry its shear: on a copy of the existing example,
// the first-storey column on grid line 1 given 4 bands 10 cm wide in its
// head and foot zones and another column continuous wraps, the checks run
// again; the banded column's record names its FRP and keeps the bands'
// shear at both ends, its bending sections stay unconfined; the wrapped
// column is confined as before.
// Expected values: tests/checks/riferimenti/frp_pilastro_bande.py.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "EsempioDisegni.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/members/UProgettoPilastri.h"
#include "checks/run/UVerifiche.h"
#include "platform/nubrel/Inputmovra.h"

namespace frp_pilastro_bande_test {

namespace fs = std::filesystem;
using nubrel::TRecordFrp;

// A column's FRP record: head and foot zones of 20 %, `bande` bands
// `larghezza` cm wide (0: continuous), `strati` layers 0.165 mm; corners
// rounded to `rc` cm.
TRecordFrp RecordPilastro(int32_t bande, float larghezza, uint8_t strati, float rc)
{
    TRecordFrp r;
    r.Imposta(larghezza > 0 ? 1 : 0, 1, 1, 0, 0);
    for (const std::size_t z : {std::size_t{8}, std::size_t{130}}) {
        r.Byte.Set<uint8_t>(z, 1);
        r.Byte.Set<float>(z + 1, 20);
        r.Byte.Set<int32_t>(z + 5, bande);
        r.Byte.Set<float>(z + 9, larghezza);
        r.Byte.Set<uint8_t>(z + 13, strati);
        r.Byte.Set<float>(z + 14, 0.165f);
    }
    r.Byte.Set<float>(496, rc);
    return r;
}

void AssegnaFrp(nubrel::TInputMovra& m, int glob, int id)
{
    const auto pn = m.GestioneAste.getPianoNum(glob);
    auto e = m.GestioneAste.Elem(pn.Piano, pn.Num);
    e.Asta.IdFrp = id;
    m.GestioneAste.Sostituisci(pn.Piano, pn.Num, e,
                               nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Aste,
                                                              nubrel::CodiceOperazione::ModificatoUno),
                               true);
}

TEST(FrpPilastroBande, LeBandeNonConfinantiPortanoIlTaglio)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_esistente.mvq");
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "frp_pilastro_bande";
    fs::remove_all(dir);
    fs::copy(e.Base.parent_path(), dir, fs::copy_options::recursive);
    const fs::path base = dir / e.Base.filename();
    nubrel::TInputMovra m;
    bool conv = false;
    int esito = -1;
    m.ApriFile(base, false, conv, esito);
    checkdata::ImpostaNomeFileTmp(base);

    // Two first-storey columns of one member: the one on grid line 1 gets
    // the bands, another the wraps.
    int64_t kBande = -1, kFasce = -1;
    int gBande = 0, gFasce = 0;
    {
        checkdata::TAperturaAutomatica a(checkdata::FileColonne());
        auto c = std::make_unique<checkdata::TColonna>();
        for (int64_t k = 0; k < checkdata::TColonna::FileSize() && (kBande < 0 || kFasce < 0); ++k) {
            c->FileRead(k);
            if (c->Mater != checkdata::MatCA || c->Piano != 1 || c->Aste.Conta() != 1) continue;
            const int g = c->Aste.Id[1].Glob;
            if (m.GestioneAste.getAstaGlob(g).Filo1 == 1 && kBande < 0)
                kBande = k, gBande = g;
            else if (kFasce < 0)
                kFasce = k, gFasce = g;
        }
    }
    ASSERT_GE(kBande, 0);
    ASSERT_GE(kFasce, 0);
    const int idB = m.AggiungiFrp(RecordPilastro(4, 10, 3, 2));
    const int idF = m.AggiungiFrp(RecordPilastro(1, 0, 3, 3));
    AssegnaFrp(m, gBande, idB);
    AssegnaFrp(m, gFasce, idF);
    {
        checks::TMotoreVerifiche mv(m, base.string(), base.string() + calcrun::SuffissoCalcolo);
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerColonne, false);
    }
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TAperturaAutomatica a(checkdata::FileColonne());
    using T = checkdata::TColonnaTaglioSLU;
    using F = checkdata::TAstaTaglio_Frp;
    using P = checkdata::TColonnaPreFleSLU;
    auto confinata = [](const checkdata::TColonna& c) {
        bool s = false;
        const auto pf = c.Mat_CA.PreFle(0);
        for (const std::size_t b : {P::ValResSezTrave, P::ValResSezTraveY})
            for (std::size_t k = 0; k < 3; ++k) {
                float v = 0;
                std::memcpy(&v, pf.data() + b + 140 * k + 72, sizeof v);
                s = s || v != 0;
            }
        return s;
    };
    {
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(kBande);
        const auto tg = c->Mat_CA.Taglio(0);
        EXPECT_EQ(tg.Get<int32_t>(T::Frp_Id), idB);
        EXPECT_EQ(tg.B(T::Frp_Mater), 0);
        // Below 0.05 fcd the bands confine no section.
        EXPECT_FALSE(confinata(*c));
        // CNR-DT 200 R1/2013 (4.23), bands 10 at a pitch of 12.5: across
        // the width at cot θ 2.5, along the depth at most that.
        for (const std::size_t o : {T::Frp_Testa, T::Frp_Piede}) {
            const checkdata::TAstaTaglio_Frp z(tg.data() + o);
            EXPECT_TRUE(z.Bool(F::Eseguita)) << o;
            const float ffedY = z.Get<float>(F::ffedY), ffedZ = z.Get<float>(F::ffedZ);
            ASSERT_GT(ffedY, 0.0f) << o;
            ASSERT_GT(ffedZ, 0.0f) << o;
            EXPECT_NEAR(z.Get<float>(F::VrdfZ) / ffedZ, 40.095, 1e-4) << o;
            EXPECT_GT(z.Get<float>(F::VrdfY), 0.0f) << o;
            EXPECT_LE(z.Get<float>(F::VrdfY) / ffedY, 54.945 + 1e-4) << o;
        }
    }
    {
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(kFasce);
        const auto tg = c->Mat_CA.Taglio(0);
        EXPECT_EQ(tg.Get<int32_t>(T::Frp_Id), idF);
        EXPECT_TRUE(confinata(*c));
        const checkdata::TAstaTaglio_Frp z(tg.data() + T::Frp_Testa);
        EXPECT_GT(z.Get<float>(F::VrdfY), 0.0f);
    }
    checkdata::ImpostaNomeFileTmp(e.Base);
}

// A designed column's bars lie inside the ties: the strengthening's lever
// arm is taken from their axes, not from the clear cover. 30 x 40, cover 3,
// ties Ø8, four corner bars Ø20: the axes 4.8 from every face, d 25.2
// across the width (not 27).
TEST(FrpPilastroBande, AltezzaUtileDagliAssiDelleBarreProgettate)
{
    checks::TInputProgettoPilastro in;
    in.Forma.Forma = 'R';
    in.Forma.B = 30, in.Forma.H = 40;
    in.Copriferro = 3;
    in.DiamStaffe = 8;
    checks::TArmaturaPilastro a;
    a.DiamSpigoli = 20;
    const auto s = checks::SezionePilastroDaArmatura(in, a, 3);
    ASSERT_EQ(s.Ferri.size(), 4u);
    EXPECT_NEAR(checks::AsseFerriColonnaCA(s), 4.8, 1e-5);
    EXPECT_NEAR(30 - checks::AsseFerriColonnaCA(s), 25.2, 1e-5);
    // No bars: nothing to measure, the caller keeps its cover.
    EXPECT_EQ(checks::AsseFerriColonnaCA(quarnet::TSezioneNew{}), 0.0f);
}

} // namespace frp_pilastro_bande_test
