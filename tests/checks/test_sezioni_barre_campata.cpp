// Check sections of a beam span whose bars are given bar by bar: the
// sections where the bars change (a curtailed bar's end, the end of its
// anchorage), the supports and their faces, midspan; the steel the bars
// develop there and the moments shifted by a1. Reference figures:
// riferimenti/sezioni_barre_campata.py.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "checks/members/UVerificaCampataCA.h"

using namespace checks;
using checkdata::TCampata;
using checkdata::TCampataPreFleSLU;

namespace {

// The first span of a beam of two equal spans of 500 cm, 30 x 50, bar axes
// 4 cm from the faces, C25/30, B450C, supports 30 cm wide; q = 50 daN/cm on
// both spans, on this one, on the other one (three combinations), known at
// nine sections every 62.5 cm.
TDatiCampataCA DueCampate()
{
    TDatiCampataCA in;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 500;
    in.AppoggioInizio = in.AppoggioFine = 30;
    const double q = 50, L = 500;
    for (int i = 0; i < 9; ++i) {
        const double x = 62.5 * i;
        in.Ascisse.push_back(float(x));
        checkdata::TListaCarichiSezione l;
        l.push_back({0, float(3 * q * L / 8 * x - q * x * x / 2), 0, 0, float(3 * q * L / 8 - q * x), 0, 0, 0});
        l.push_back({0, float(7 * q * L / 16 * x - q * x * x / 2), 0, 0, float(7 * q * L / 16 - q * x), 0, 0, 0});
        l.push_back({0, float(-q * L / 16 * x), 0, 0, float(-q * L / 16), 0, 0, 0});
        in.Carichi.push_back(l);
    }
    return in;
}

// 4 D16 at the bottom and 2 D16 at the top over the whole span, 3 D16 more
// at the top over the middle support, curtailed 100 cm from it.
std::vector<TBarraDataCampataCA> BarreDueCampate()
{
    return {{false, 4, 16, 0, 500, true, true},
            {true, 2, 16, 0, 500, true, true},
            {true, 3, 16, 400, 500, false, true}};
}

const TSezioneBarreCA* SezioneA(const std::vector<TSezioneBarreCA>& s, float x)
{
    for (const auto& z : s)
        if (std::fabs(z.x - x) < 0.01f)
            return &z;
    return nullptr;
}

} // namespace

TEST(SezioniBarreCampata, AncoraggioETraslazioneDelMomento)
{
    auto in = DueCampate();
    in.fck = 250;
    // NTC 2018 §4.1.2.1.1.4: top bars in poor bond (fbd / 1.5), bottom in good.
    EXPECT_NEAR(LunghezzaAncoraggioCampataCA(in, 16, true), 87.176, 5e-3);
    EXPECT_NEAR(LunghezzaAncoraggioCampataCA(in, 16, false), 58.117, 5e-3);
    in.Norma = vantor::TNormativa::Eurocodici; // EN 1992-1-1 8.4.2 (2): η1 = 0.7
    EXPECT_NEAR(LunghezzaAncoraggioCampataCA(in, 16, true), 83.024, 5e-3);
    // A shallow beam's top bars are in good bond.
    in.H = 24;
    EXPECT_NEAR(LunghezzaAncoraggioCampataCA(in, 16, true), 58.117, 5e-3);
    in.Materiali.fyd = 0;
    EXPECT_THROW(LunghezzaAncoraggioCampataCA(in, 16, true), vantor::EMovra);
    // a1 = 0.9 d (cot θ − cot α) / 2, never negative.
    EXPECT_FLOAT_EQ(TraslazioneMomentiTraveCA(46, 2.5f), 51.75f);
    EXPECT_FLOAT_EQ(TraslazioneMomentiTraveCA(46, 1.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(TraslazioneMomentiTraveCA(46, 1.0f, 2.0f), 0.0f);
}

TEST(SezioniBarreCampata, AncoraggioDelPostoDellaBarraComeLaTravata)
{
    // The bond of the bar's place in the pour, as the beam lines lay it (EN
    // 1992-1-1 Fig. 8.2): a top bar 4 cm below the top of a beam up to 29 cm
    // deep lies within 25 cm of the soffit; of a 70 cm beam the bottom bars
    // lie deeper than 30 cm.
    struct TCaso {
        float H;
        bool Superiore;
        vantor::TNormativa Norma;
        double Lbd;
    };
    const auto ntc = vantor::TNormativa::DM2018, ec = vantor::TNormativa::Eurocodici;
    for (const TCaso& k : {TCaso{24, true, ntc, 58.117}, TCaso{28, true, ntc, 58.117}, TCaso{29, true, ntc, 58.117},
                           TCaso{29.5f, true, ntc, 87.176}, TCaso{50, false, ntc, 58.117},
                           TCaso{70, true, ec, 83.024}, TCaso{70, false, ec, 58.117},
                           TCaso{70, true, ntc, 87.176}}) {
        auto in = DueCampate();
        in.fck = 250;
        in.H = k.H;
        in.Norma = k.Norma;
        EXPECT_NEAR(LunghezzaAncoraggioCampataCA(in, 16, k.Superiore), k.Lbd, 5e-3) << k.H << " " << k.Superiore;
    }
}

TEST(SezioniBarreCampata, MomentiInterpolatiETraslati)
{
    const auto in = DueCampate();
    // Between two sections each combination linearly; beyond the ends, the end's.
    const auto l = InterpolaValoriLungoTrave(in.Ascisse, in.Carichi, 406.25f);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_FLOAT_EQ(l[0].M1, 0.5f * (in.Carichi[6][0].M1 + in.Carichi[7][0].M1));
    EXPECT_FLOAT_EQ(InterpolaValoriLungoTrave(in.Ascisse, in.Carichi, 600)[1].M1, in.Carichi[8][1].M1);
    // At the inflection point of the first combination both signs act within a1.
    const auto t = MomentiTraslatiTraveCA(in.Ascisse, in.Carichi, 375, 51.75f);
    ASSERT_EQ(t.size(), 4u); // first combination twice, then one each
    EXPECT_NEAR(t[0].M1, 404296.9, 0.05);
    EXPECT_NEAR(t[1].M1, -566015.6, 0.05);
    // No shift: the list as it is.
    EXPECT_EQ(MomentiTraslatiTraveCA(in.Ascisse, in.Carichi, 375, 0).size(), 3u);
    auto storto = in.Carichi;
    storto.pop_back();
    EXPECT_THROW(InterpolaValoriLungoTrave(in.Ascisse, storto, 100), vantor::ERangeError);
}

TEST(SezioniBarreCampata, SezioniDoveCambianoLeBarre)
{
    const auto in = DueCampate();
    const auto s = SezioniVerificaBarreTraveCA(in, BarreDueCampate(), 51.75f);
    EXPECT_EQ(s.size(), 29u);
    for (std::size_t k = 1; k < s.size(); ++k)
        EXPECT_GE(s[k].x - s[k - 1].x, 0.5f);
    using T = TTipoSezioneBarreCA;
    const struct {
        float x;
        T tipo;
        int nSup;
        double asSup;
    } attese[] = {{0, T::Appoggio, 2, 4.0212},        {15, T::FacciaAppoggio, 2, 4.0212},
                  {250, T::Mezzeria, 2, 4.0212},      {400, T::FineBarra, 2, 4.0212},
                  {437.5f, T::Stazione, 5, 6.6160},   {485, T::FacciaAppoggio, 5, -1},
                  {487.1757f, T::FineAncoraggio, 5, 10.0531}, {500, T::Appoggio, 5, 10.0531}};
    for (const auto& a : attese) {
        SCOPED_TRACE(a.x);
        const auto* z = SezioneA(s, a.x);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->Tipo, a.tipo);
        EXPECT_EQ(z->NSup, a.nSup);
        EXPECT_EQ(z->NInf, 4);
        EXPECT_FLOAT_EQ(z->DiamSup, 16);
        if (a.asSup > 0) {
            EXPECT_NEAR(z->AsSup, a.asSup, 1e-4);
        }
        EXPECT_NEAR(z->AsInf, 8.0425, 1e-4);
    }
    // Bars that do not make sense are refused.
    auto barre = BarreDueCampate();
    barre[2].Fine = 300;
    EXPECT_THROW(SezioniVerificaBarreTraveCA(in, barre, 0), vantor::EMovra);
}

TEST(SezioniBarreCampata, FineDellaBarraInterrottaGoverna)
{
    const auto in = DueCampate();
    TEsitoSezioniBarreCA e;
    EXPECT_FALSE(CostruisciSezioniVerificaTraveCA(in, BarreDueCampate(), 51.75f, e));
    ASSERT_EQ(e.Sezioni.size(), 29u);
    const auto& g = e.Sezioni[e.Governante];
    EXPECT_NEAR(g.x, 400.0, 1e-6);
    EXPECT_EQ(g.Tipo, TTipoSezioneBarreCA::FineBarra);
    EXPECT_NEAR(e.Coeff, 0.7843, 0.003 * 0.7843);
    EXPECT_NEAR(g.MEd, -883984.4, 0.5);
    EXPECT_NEAR(g.MRd, 693279.1, 700.0);
    EXPECT_EQ(g.Combinazione, 0); // both spans loaded
    // Without the shift the end passes (the other span loaded governs it,
    // M = -625000): the shift is what finds it.
    TEsitoSezioniBarreCA s0;
    CostruisciSezioniVerificaTraveCA(in, BarreDueCampate(), 0, s0);
    EXPECT_NEAR(SezioneA(s0.Sezioni, 400)->Coeff, 1.1093, 0.003 * 1.1093);
    // The curtailed bars run on to the span's start: every section passes.
    auto lunghe = BarreDueCampate();
    lunghe[2].Inizio = 0;
    lunghe[2].AncorataInizio = true;
    TEsitoSezioniBarreCA e2;
    EXPECT_TRUE(CostruisciSezioniVerificaTraveCA(in, lunghe, 51.75f, e2)) << e2.Coeff;
}

TEST(SezioniBarreCampata, LaCampataConLeBarreDateBarraPerBarra)
{
    auto in = DueCampate();
    // The counts the bars give where they cross the nine sections.
    for (int k = 0; k < 9; ++k)
        in.FerriSezioni.push_back({4, k >= 7 ? 5 : 2});
    in.Inferiori = {4, 16};
    in.Superiori = {2, 16};
    // The nine sections alone, unshifted: it passes at 1.0773 (at the support).
    {
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        EXPECT_TRUE(VerificaCampataCA(in, *cam, out)) << out.Messaggio;
        EXPECT_NEAR(out.CoeffFlessione, 1.0773, 0.003 * 1.0773);
        EXPECT_FALSE(out.SezioniBarreVerificate);
    }
    // Bar by bar: the curtailed end fails it, named.
    in.Barre = BarreDueCampate();
    auto cam = std::make_unique<TCampata>();
    TEsitoCampataCA out;
    EXPECT_FALSE(VerificaCampataCA(in, *cam, out));
    EXPECT_TRUE(out.SezioniBarreVerificate);
    EXPECT_FALSE(out.VerificataFlessione);
    EXPECT_TRUE(out.VerificataTaglio);
    EXPECT_NEAR(out.SezioniBarre.a1, 51.75, 1e-3); // the zones' strut at cot θ 2.5, d 46
    EXPECT_NEAR(out.CoeffFlessione, 0.7843, 0.003 * 0.7843);
    EXPECT_NE(out.Messaggio.find("x = 400.0 cm (fine di una barra interrotta)"), std::string::npos) << out.Messaggio;
    EXPECT_EQ(cam->Mat_CA.PreFle(0).B(TCampataPreFleSLU::EsitoVerificaSlu + 1), 30);
    EXPECT_EQ(cam->EsitoVerifica, checkdata::EV_KO);
}
