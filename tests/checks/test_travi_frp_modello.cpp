// The FRP strips of the model on a beam span as its bending check takes
// them, section by section: the strip's area where it lies, and its
// debonding, full inside and cut near its ends where the bond length is
// short. Reference figures: riferimenti/travi_frp_modello.py.
#include <gtest/gtest.h>

#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/strengthening/UTraviRinforzateFRP_Modello.h"
#include "checks/members/UVerificaCampataCA.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"

namespace {

struct TModelloFrpTrave {
    nubrel::TInputMovra m;
    int trave = 0;      // a beam member of the example
    int strisce = 0;    // FRP record: a bottom strip over the middle 80%
    int nastri = 0;     // a steel-strap record (not FRP)
};

std::unique_ptr<TModelloFrpTrave> ModelloFrpTrave()
{
    auto r = std::make_unique<TModelloFrpTrave>();
    nubrel::CreaEdificioEsempio(r->m);
    vantor2::TMaterFrp carbonio = vantor2::MaterFrpDefault(1);
    carbonio.Efd = 230;
    carbonio.EpsFk = 15;
    carbonio.EtaA = 0.85f;
    carbonio.GammaF = 1.1f;
    carbonio.GammaFd = 1.2f;
    r->m.EditorMateriali.Frp(4) = carbonio;
    // Separate bands (banded 1): only the strip acts along the beam.
    nubrel::TRecordFrp s;
    s.Imposta(1, 4, 3, 3, 0);
    s.Byte.Set<float>(694, 20);
    s.Byte.Set<uint8_t>(808, 1);
    s.Byte.Set<float>(809, 80);
    s.Byte.Set<uint8_t>(813, 1);
    s.Byte.Set<float>(814, 0.165f);
    r->strisce = r->m.AggiungiFrp(s);
    nubrel::TRecordFrp n = s;
    n.Imposta(1, 1, 5, 0, 2);
    r->nastri = r->m.AggiungiFrp(n);
    for (int g = 1; g <= r->m.GestioneAste.getNumElemsGlob() && r->trave == 0; ++g)
        if (r->m.GestioneAste.getAstaGlob(g).TipoAsta == nubrel::TTipoAsta::Trave)
            r->trave = g;
    return r;
}

checks::TDatiCampataCA CampataDiProva()
{
    checks::TDatiCampataCA in;
    in.B = 30, in.H = 50, in.Luce = 500;
    in.Ascisse = {0, 50, 60, 100, 250, 500};
    in.Carichi.assign(in.Ascisse.size(), checkdata::TListaCarichiSezione{{0, 1.0e5f, 0, 0, 0, 0, 0, 0}});
    return in;
}

void AssegnaRinforzo(TModelloFrpTrave& r, int id)
{
    int piano = 0, num = 0;
    nubrel::TAstaMovra a;
    r.m.GestioneAste.getAstaGlob(r.trave, piano, num, a);
    r.m.GestioneAste.MutElem(piano, num).Asta.IdFrp = id;
}

} // namespace

TEST(TraviFrpModello, StrisciaSezionePerSezione)
{
    auto r = ModelloFrpTrave();
    ASSERT_GT(r->trave, 0);
    AssegnaRinforzo(*r, r->strisce);
    auto c = std::make_unique<checkdata::TCampata>();
    c->Aste.Aggiungi();
    c->Aste.Id[1].Glob = r->trave;
    auto in = CampataDiProva();
    ASSERT_TRUE(checks::FrpFlessioneCampataModello(r->m, *c, 250, in));
    EXPECT_DOUBLE_EQ(in.Frp.Valori[3].Ef, 2.3e6); // daN/cm²
    // P 0, 10, 12, 20, 50, 100 per cent: the strip lies over 10..90; at its
    // very end it has no bond length and carries nothing, at 12% the bond
    // (100 mm) is half the optimal length, with the end debonding of the
    // carbon class's system (impregnated in place, kG 0.037 mm), from 20% on
    // the full strength.
    struct Caso {
        float af;
        double ffdd, eps;
    };
    const Caso casi[] = {{0, 0, 0},
                         {0, 0, 0},
                         {0.33f, 608.859, 0.00264721},
                         {0.33f, 1334.61, 0.0058027},
                         {0.33f, 1334.61, 0.0058027},
                         {0, 0, 0}};
    ASSERT_EQ(in.Frp.Valori.size(), std::size(casi));
    for (std::size_t k = 0; k < std::size(casi); ++k) {
        SCOPED_TRACE(k);
        const auto& v = in.Frp.Valori[k];
        EXPECT_NEAR(v.AfInf, casi[k].af, 1e-5);
        EXPECT_EQ(v.AfSup, 0.0f);
        EXPECT_NEAR(v.Ffdd, casi[k].ffdd, 0.05);
        EXPECT_NEAR(v.EpsFd, casi[k].eps, 2e-7);
    }
}

TEST(TraviFrpModello, NessunaStrisciaDaApplicare)
{
    auto r = ModelloFrpTrave();
    ASSERT_GT(r->trave, 0);
    struct Caso {
        const char* nome;
        int rinforzo;
        char16_t forma;
        int membro;
    };
    const Caso casi[] = {{"nessun rinforzo", 0, u'T', 1},
                         {"nastri in acciaio", 2, u'T', 1},
                         {"trave di fondazione", 1, u'F', 1},
                         {"campata senza aste", 1, u'T', 0}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        AssegnaRinforzo(*r, k.rinforzo == 1 ? r->strisce : k.rinforzo == 2 ? r->nastri : 0);
        auto c = std::make_unique<checkdata::TCampata>();
        c->Forma = k.forma;
        if (k.membro) {
            c->Aste.Aggiungi();
            c->Aste.Id[1].Glob = r->trave;
        }
        auto in = CampataDiProva();
        in.Frp.AfInf = 1; // cleared
        EXPECT_FALSE(checks::FrpFlessioneCampataModello(r->m, *c, 250, in));
        EXPECT_TRUE(in.Frp.Valori.empty());
        EXPECT_EQ(in.Frp.AfInf, 0.0f);
    }
}

TEST(TraviFrpModello, CampataDiDueAsteOgnunaColSuoRinforzo)
{
    // A span of two members, 250 cm each: the second one carries the strip
    // (over its own middle 80%), the first none. Its middle section (125 cm
    // into it) has 1000 mm of bond each way: the full strength.
    auto r = ModelloFrpTrave();
    int seconda = 0;
    for (int g = r->trave + 1; g <= r->m.GestioneAste.getNumElemsGlob() && seconda == 0; ++g)
        if (r->m.GestioneAste.getAstaGlob(g).TipoAsta == nubrel::TTipoAsta::Trave)
            seconda = g;
    ASSERT_GT(seconda, 0);
    AssegnaRinforzo(*r, 0);
    {
        int piano = 0, num = 0;
        nubrel::TAstaMovra a;
        r->m.GestioneAste.getAstaGlob(seconda, piano, num, a);
        r->m.GestioneAste.MutElem(piano, num).Asta.IdFrp = r->strisce;
    }
    auto c = std::make_unique<checkdata::TCampata>();
    c->Aste.Aggiungi();
    c->Aste.Aggiungi();
    c->Aste.Id[1].Glob = r->trave;
    c->Aste.Id[2].Glob = seconda;
    auto in = CampataDiProva();
    in.Ascisse = {0, 125, 250, 250, 375, 500};
    const float af[] = {0, 0, 0, 0, 0.33f, 0};
    ASSERT_TRUE(checks::FrpFlessioneCampataModello(r->m, *c, 250, in, {3, 3}));
    ASSERT_EQ(in.Frp.Valori.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(in.Frp.Valori[k].AfInf, af[k], 1e-5);
    }
    EXPECT_NEAR(in.Frp.Valori[4].Ffdd, 1334.61, 0.05);
    EXPECT_DOUBLE_EQ(in.Frp.Valori[4].Ef, 2.3e6);
    // Sections not matching the members: the first member's record along
    // the whole span, which has none.
    EXPECT_FALSE(checks::FrpFlessioneCampataModello(r->m, *c, 250, in, {2, 3}));
}
