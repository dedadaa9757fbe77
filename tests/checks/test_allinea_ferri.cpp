// Bars of two spans at a support: pairing, diameters and limited counts.
#include <gtest/gtest.h>

#include "checks/bars/UAllineaFerriAppoggio.h"

#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

TSezioneAppoggio Lato(std::initializer_list<TSezioneAppoggio::TFerro> f)
{
    TSezioneAppoggio s;
    s.Ferri = f;
    s.YRif = -25;
    s.Prepara();
    return s;
}

} // namespace

TEST(AllineaFerriNodoTravata, CoppieNeiDuePassaggiEDiametroDelPiuGrosso)
{
    // Upper face: bars 1.5 cm apart pair in the first pass; 4 cm apart only
    // in the second, where the changeable thinner bar takes the thicker
    // one's diameter and place.
    auto b = Lato({{-10, -4, 16, 4}, {10, -4, 14, 7}});
    auto a = Lato({{-8.5f, -4, 16, 4}, {14, -4, 16, 4}});
    bool mb = false, ma = false;
    AccoppiaFerriSezioni(b, a, 2, false, mb, ma);
    EXPECT_EQ(b.Coppia[0], 0);
    EXPECT_EQ(b.Coppia[1], -1);
    EXPECT_FALSE(mb);
    AccoppiaFerriSezioni(b, a, 5, true, mb, ma);
    EXPECT_EQ(b.Coppia[1], 1);
    EXPECT_FLOAT_EQ(b.Ferri[1].Diam, 16);
    EXPECT_FLOAT_EQ(b.Ferri[1].X, 14);
    EXPECT_TRUE(mb);
    EXPECT_FALSE(ma);
}

TEST(AllineaFerriNodoTravata, FerroNonCambiabileTieneIlSuoDiametro)
{
    auto b = Lato({{0, -4, 14, 4}});
    auto a = Lato({{0.5f, -4, 16, 4}});
    bool mb = false, ma = false;
    AccoppiaFerriSezioni(b, a, 2, false, mb, ma);
    // Paired but unsettled: looked at again by a later pass.
    EXPECT_EQ(b.Coppia[0], 0);
    EXPECT_FALSE(b.Escluso[0]);
    EXPECT_FLOAT_EQ(b.Ferri[0].Diam, 14);
    // Made changeable by the face's count, it grows in the next pass.
    b.CambiabiliSup = 1;
    AccoppiaFerriSezioni(b, a, 5, true, mb, ma);
    EXPECT_EQ(b.Ferri[0].Tipo, 7);
    EXPECT_FLOAT_EQ(b.Ferri[0].Diam, 16);
    EXPECT_TRUE(mb);
    // Kinds 1 to 3 never pair.
    auto c = Lato({{0, -4, 14, 2}});
    auto d = Lato({{0, -4, 14, 4}});
    AccoppiaFerriSezioni(c, d, 5, true, mb, ma);
    EXPECT_EQ(c.Coppia[0], -1);
}

TEST(AllineaFerriNodoTravata, ConteggiLimitatiDallAppoggioVersoLInterno)
{
    TSezioneAppoggio lato = Lato({{-10, -4, 20, 7}, {0, -4, 20, 7}, {10, -4, 16, 4}});
    lato.NumSup = 5;
    lato.DiamRif = 16;
    TArmSezione s1{3, 5, 0, 0, 0}, s2{3, 4, 0, 0, 0}, s3{3, 2, 0, 0, 0}, s4{3, 4, 0, 0, 0};
    std::vector<TArmSezione*> sezioni{&s1, &s2, &s3, &s4};
    LimitaFerriCampata(lato, sezioni);
    // Two bars of 20 stop at the support: three run through.
    EXPECT_EQ(s1.NumFerriContSup, 3);
    EXPECT_EQ(s1.NumFerriAggSup, 2);
    EXPECT_EQ(s1.DiamAgg, 20);
    EXPECT_EQ(s2.NumFerriContSup, 3);
    EXPECT_EQ(s2.NumFerriAggSup, 1);
    // Once a section is within the limit, the limit is lifted for the rest.
    EXPECT_EQ(s3.NumFerriContSup, 2);
    EXPECT_EQ(s4.NumFerriContSup, 4);
    EXPECT_EQ(s4.NumFerriAggSup, 0);
    EXPECT_EQ(s1.NumFerriContInf, 3);
}

TEST(AllineaFerriNodoTravata, SezioneCentrataSottoLaSommitaESpostata)
{
    for (const float offset : {0.0f, 3.0f}) {
        TSezioneAppoggio s;
        s.Ferri = {{4, 46, 16, 4}, {26, 4, 14, 4}};
        vantor::TVetPointS c = {{0, 0}, {30, 0}, {30, 50}, {0, 50}};
        CentraSezioneAppoggio(s, c, offset);
        EXPECT_FLOAT_EQ(c[0].X, -15 + offset);
        EXPECT_FLOAT_EQ(c[0].Y, -50);
        EXPECT_FLOAT_EQ(c[2].X, 15 + offset);
        EXPECT_FLOAT_EQ(c[2].Y, 0);
        EXPECT_FLOAT_EQ(s.Ferri[0].X, -11 + offset);
        EXPECT_FLOAT_EQ(s.Ferri[0].Y, -4);
        EXPECT_FLOAT_EQ(s.Ferri[1].Y, -46);
        EXPECT_FLOAT_EQ(s.YRif, -25);
    }
}

TEST(AllineaFerriNodoTravata, FerriCambiabiliDelleSezioniDellaCampata)
{
    auto sez = [](int32_t inf, int32_t sup) {
        TArmSezione a;
        a.NumFerriContInf = inf;
        a.NumFerriContSup = sup;
        return a;
    };
    // Ends with 2 lower bars, a section inside with 4: an excess of 2.
    std::vector<std::vector<TArmSezione>> campata = {{sez(2, 3), sez(4, 1), sez(2, 3)},
                                                     {sez(3, 2), sez(2, 2), sez(2, 4)}};
    int32_t sup = -1, inf = -1;
    ContaFerriCambiabili(campata, sez(4, 5), sup, inf);
    EXPECT_EQ(sup, 2); // 5 - 2 - 1
    EXPECT_EQ(inf, 2); // 4 - 2
    // Nothing above the other sections: none may change.
    ContaFerriCambiabili(campata, sez(2, 1), sup, inf);
    EXPECT_EQ(sup, 0);
    EXPECT_EQ(inf, 0);
    // Member 1's section count beyond the last member's sections.
    campata.back().pop_back();
    EXPECT_THROW(ContaFerriCambiabili(campata, sez(2, 1), sup, inf), std::out_of_range);
}

// ---------------------------------------------------------------------------
// The whole alignment on two span records of a beam line.
namespace {

struct TDueCampate {
    nubrel::TInputMovra Modello;
    std::unique_ptr<checkdata::TCampata> C1 = std::make_unique<checkdata::TCampata>();
    std::unique_ptr<checkdata::TCampata> C2 = std::make_unique<checkdata::TCampata>();
    checkdata::TTravata Travata;
    std::vector<checkdata::TCampata*> Campate;
    std::vector<uint8_t> Flag = std::vector<uint8_t>(3, 0);

    // Three sections per span: the first span's support section asks for 4
    // top bars of 14 mm, every other section for 2 (16 mm in the second span).
    TDueCampate()
    {
        vantor2::TSezione s;
        s.Forma = 'R';
        s.D[1] = 30;
        s.D[2] = 50;
        const int tip = Modello.EditorTipologie.Aggiungi(s);
        int v = 0;
        for (auto* c : {C1.get(), C2.get()}) {
            c->Clear();
            c->Mater = checkdata::MatCA;
            c->Tipologia = static_cast<uint8_t>(tip);
            c->Cop = 3;
            c->Aste.SettaLen(1);
            c->Aste.NSez[1] = 3;
            c->Aste.Luci[1] = 500;
            c->Aste.Segmenti[1] = 1;
            c->Pi = {v * 500.0f, 0, 0};
            c->Pf = {v * 500.0f + 500, 0, 0};
            for (int k = 1; k <= 3; ++k) {
                TArmInSezTrasv a;
                a.NumFerriA1 = a.NumFerriA2 = 2;
                a.DiamA1 = a.DiamA2 = 12;
                a.NumFerriContInf = 2;
                const bool appoggio = (v == 0 && k == 3) || (v == 1 && k == 1);
                a.NumFerriContSup = appoggio && v == 0 ? 4 : 2;
                a.DiamCont = v == 0 ? 14 : 16;
                Scrivi(*c, k, a);
            }
            ++v;
        }
        Travata.Ncamp = 2;
        Travata.Campate.resize(2);
        Travata.Appoggi.resize(3);
        Travata.Campate[0].Campata = 1;
        Travata.Campate[1].Campata = 2;
        Campate = {nullptr, C1.get(), C2.get()};
    }
    static uint8_t* Posto(checkdata::TCampata& c, int k)
    {
        return c.Mat_CA.PreFle(0).data() + checkdata::TCampataPreFleSLU::SezioniEx + 96 * static_cast<std::size_t>(k - 1);
    }
    static void Scrivi(checkdata::TCampata& c, int k, const TArmInSezTrasv& a) { a.Scrivi(Posto(c, k)); }
    static TArmInSezTrasv Leggi(checkdata::TCampata& c, int k) { return TArmInSezTrasv::Leggi(Posto(c, k)); }
};

} // namespace

TEST(AllineaFerriNodoTravata, IFerriCambiabiliCresconoELaCampataSiLimitaDallAppoggio)
{
    TDueCampate d;
    TSezioneAppoggio a, b;
    AllineaFerriNodoTravata(d.Modello, true, 1, a, b, d.Flag, d.Campate, d.Travata);
    // Two of the first span's four top bars may change: the two that lie
    // within 2 cm of the next span's bars take 16 mm.
    int cresciuti = 0;
    for (const auto& f : b.Ferri)
        if (f.Tipo == 7 && f.Diam == 16)
            ++cresciuti;
    EXPECT_EQ(cresciuti, 2);
    EXPECT_EQ(d.Flag[1], 1);
    EXPECT_EQ(d.Flag[2], 0);
    // The first span's support section keeps 2 running bars, the other 2
    // stop with the diameter they grew to; the inner sections keep theirs.
    const auto s3 = TDueCampate::Leggi(*d.C1, 3);
    EXPECT_EQ(+s3.NumFerriContSup, 2);
    EXPECT_EQ(+s3.NumFerriAggSup, 2);
    EXPECT_EQ(+s3.DiamAgg, 16);
    const auto s2 = TDueCampate::Leggi(*d.C1, 2);
    EXPECT_EQ(+s2.NumFerriContSup, 2);
    EXPECT_EQ(+s2.NumFerriAggSup, 0);
    // The second span has nothing thinner to change.
    const auto t1 = TDueCampate::Leggi(*d.C2, 1);
    EXPECT_EQ(+t1.NumFerriContSup, 2);
    EXPECT_EQ(+t1.NumFerriAggSup, 0);
}

TEST(AllineaFerriNodoTravata, GradinoParetePrecompressoNonToccano)
{
    {
        TDueCampate d;
        d.C1->DeltaZf = 10;
        TSezioneAppoggio a, b;
        AllineaFerriNodoTravata(d.Modello, true, 1, a, b, d.Flag, d.Campate, d.Travata);
        EXPECT_EQ(+TDueCampate::Leggi(*d.C1, 3).NumFerriContSup, 4);
        EXPECT_EQ(d.Flag[1], 0);
    }
    {
        TDueCampate d;
        d.Travata.Campate[1].Campata = -1; // a wall
        d.Campate[2] = nullptr;
        TSezioneAppoggio a, b;
        AllineaFerriNodoTravata(d.Modello, true, 1, a, b, d.Flag, d.Campate, d.Travata);
        EXPECT_EQ(+TDueCampate::Leggi(*d.C1, 3).NumFerriContSup, 4);
    }
    {
        TDueCampate d;
        d.Travata.eSer = true;
        TSezioneAppoggio a, b;
        AllineaFerriNodoTravata(d.Modello, true, 1, a, b, d.Flag, d.Campate, d.Travata);
        EXPECT_EQ(d.Flag[1], 1);
        EXPECT_EQ(d.Flag[2], 1);
        EXPECT_EQ(+TDueCampate::Leggi(*d.C1, 3).NumFerriContSup, 4);
    }
}

TEST(SezioneAppoggioDaArmature, AngoliEFerriDirittiDistribuiti)
{
    TArmInSezTrasv a;
    a.NumFerriA2 = 2;
    a.DiamA2 = 12;
    a.NumFerriContSup = 3;
    a.DiamCont = 20;
    vantor::TVetPointS contorno;
    const auto s = SezioneAppoggioDaArmature(a, 30, 50, 3, contorno);
    ASSERT_EQ(s.Ferri.size(), 5u);
    EXPECT_EQ(contorno.size(), 4u);
    // Corners at cover + radius: 3.6 and 26.4; three 20 mm bars at quarters of 30 - 2*4.
    EXPECT_FLOAT_EQ(s.Ferri[0].X, 3.6f);
    EXPECT_FLOAT_EQ(s.Ferri[1].X, 26.4f);
    EXPECT_EQ(s.Ferri[0].Tipo, 1);
    EXPECT_TRUE(s.Escluso[0]);
    EXPECT_FLOAT_EQ(s.Ferri[2].X, 4 + 22 * 0.25f);
    EXPECT_FLOAT_EQ(s.Ferri[3].Y, 46);
    EXPECT_EQ(s.Ferri[4].Tipo, 4);
    EXPECT_EQ(s.NumSup, 3);
    EXPECT_EQ(s.DiamRif, 20);
    a.NumFerriContInf = 2000;
    EXPECT_ANY_THROW(SezioneAppoggioDaArmature(a, 30, 50, 3, contorno));
}

TEST(SezioneAppoggioDaFerriInput, FerriPrevalentiFermiAltriAccoppiabiliIntermediEsclusi)
{
    // A 30 x 50 cm section of an existing building: top 2 d16 and one d12,
    // bottom 3 d14 and one d20, one d10 at mid-height.
    const std::vector<checkdata::TPuntoFerro> pos = {{4, 46}, {26, 46}, {15, 46}, {4, 4},
                                                     {15, 4}, {26, 4},  {10, 4},  {4, 25}};
    const std::vector<float> diam = {16, 16, 12, 14, 14, 14, 20, 10};
    vantor::TVetPointS contorno;
    const auto s = checks::SezioneAppoggioDaFerriInput(pos, diam, 30, 50, contorno);
    ASSERT_EQ(s.Ferri.size(), pos.size());
    const uint8_t tipi[] = {1, 1, 4, 1, 1, 1, 4, 2};
    for (std::size_t i = 0; i < pos.size(); ++i) {
        EXPECT_EQ(+s.Ferri[i].Tipo, +tipi[i]) << i;
        EXPECT_FLOAT_EQ(s.Ferri[i].X, pos[i].x);
        EXPECT_FLOAT_EQ(s.Ferri[i].Diam, diam[i]);
    }
    EXPECT_EQ(s.NumSup, 1);
    EXPECT_EQ(s.NumInf, 1);
    EXPECT_FLOAT_EQ(s.DiamRif, 20);
    EXPECT_FLOAT_EQ(s.YRif, 25);
    EXPECT_EQ(contorno.size(), 4u);
    // Kinds 1 and 2 take no part in the pairing.
    EXPECT_TRUE(s.Escluso[0]);
    EXPECT_FALSE(s.Escluso[2]);
    EXPECT_TRUE(s.Escluso[7]);
}
