// The span check hands a prefabricated lattice beam (PREM) to the
// whole-beam design and checks only the sections the design gives bars to;
// the bars of a flanged face beyond what the web holds lie out in the
// flange, in the design's layout and in the check's alike; the pile
// design's records (riferimenti/travi_prem_ala.py: the fewest end bars of
// the lattice beam, the strip integration of the tee).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/Pali_ProgettoSezione.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UProgettoTravi.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/run/UVerifiche.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/sections/UVerificheSLU2.h"
#include "esempio_calcolato.h"
#include "platform/vantor2/Tipologie.h"

using namespace checks;

// The pile design's records under their names: the old names are the same
// types. The input holds vectors and is never stored as bytes; it grew by
// the shear check's two brittle strengths.
static_assert(std::is_same_v<TDatiProgettoPalo, TDatiInput_PaloFondazione>);
static_assert(std::is_same_v<TRisProgettoPalo, TDAtiOut_PaloFondazione>);
static_assert(sizeof(TDatiInput_PaloFondazione) == 352 && alignof(TDatiInput_PaloFondazione) == 8);
static_assert(sizeof(TDAtiOut_PaloFondazione) == 328 && alignof(TDAtiOut_PaloFondazione) == 8);

namespace {

constexpr double TpaL = 500, TpaQ = 12.8, TpaMe = 3.0e5;

TDatiCampataCA TpaMateriali()
{
    TDatiCampataCA in;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Materiali.Es = 2.0e6;
    in.Materiali.eps_ud = 0.0675;
    in.fck = 250, in.fyk = 4500;
    in.Staffe.DiamMin = in.Staffe.DiamMax = 8;
    in.Norma = vantor::TNormativa::DM2018;
    return in;
}

// The lattice beam of riferimenti/progetto_travi_traliccio.py as the span
// check takes it: web 60 x 25, two elements of nine sections, M1 positive
// with the bottom in tension (the end moments hog), the support shears.
TDatiCampataCA TpaTraliccio()
{
    auto in = TpaMateriali();
    in.B = 60, in.H = 25;
    in.Luce = float(TpaL);
    in.DiamMin = in.DiamMax = 14;
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 9; ++s) {
            const double x = TpaL / 2 * e + TpaL / 16 * s;
            const double m = -(TpaMe - TpaQ * x * (TpaL - x) / 2);
            float v = float(TpaQ * (TpaL / 2 - x));
            if (e == 0 && s == 0)
                v = 30000;
            if (e == 1 && s == 8)
                v = -20000;
            in.Ascisse.push_back(float(x));
            in.Carichi.push_back({{0, float(m), 0, 0, v, 0, 1, 0}});
        }
    return in;
}

TProgettoCampataCA TpaProgetto(bool traliccio)
{
    TProgettoCampataCA p;
    p.SezioniPerElemento = {9, 9};
    p.Norma = vantor::TNormativa::DM2018;
    p.Classe = 'B';
    p.Dissipativa = false;
    p.CopriferroStaffe = 3;
    p.TraliccioPrem = traliccio;
    return p;
}

// A tee 30 x 50, flange 100 x 10 on top (its effective width), fixed at both
// ends under a hogging end moment Mq (Mq/2 sagging at midspan), two
// elements of nine sections.
TDatiCampataCA TpaTrave(double Mq)
{
    auto in = TpaMateriali();
    in.B = 30, in.H = 50, in.BAla = 100, in.HAla = 10;
    in.Luce = 600;
    in.DiamMin = in.DiamMax = 14;
    in.Copriferro = 3 + 0.8f + 0.7f;
    const double L = 600;
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 9; ++s) {
            const double x = L / 2 * e + L / 16 * s, t = x / L;
            in.Ascisse.push_back(float(x));
            in.Carichi.push_back({{0, float(Mq * (-1 + 6 * t - 6 * t * t)), 0, 0,
                                   float(6 * Mq * (L - 2 * x) / (L * L)), 0, 1, 0}});
        }
    return in;
}

} // namespace

// The web a lattice-beam section type gives the check: E6 wide, E1 high,
// E1 + E2 + E3 with a slab on a web, E1 + the taller web part otherwise.
TEST(TraviPremAla, AnimaDellaSezioneTralicciata)
{
    struct TCaso {
        uint8_t SottoTipo;
        float E6, B, H;
        bool Ok;
    };
    const TCaso casi[] = {{0, 40, 40, 20, true}, {1, 40, 40, 20 + 3 + 4, true}, {2, 40, 40, 20 + 6 + 5, true},
                          {3, 40, 0, 0, false},  {1, 0, 0, 0, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << int(c.SottoTipo) << " " << c.E6);
        vantor2::TSezione s;
        s.Forma = 'Z';
        s.SottoTipoZ = c.SottoTipo;
        s.E[1] = 20, s.E[2] = 3, s.E[3] = 4, s.E[4] = 6, s.E[5] = 5, s.E[6] = c.E6;
        float B = -1, H = -1;
        EXPECT_EQ(AnimaSezioneTraliccioCA(s, B, H), c.Ok);
        if (c.Ok) {
            EXPECT_FLOAT_EQ(B, c.B);
            EXPECT_FLOAT_EQ(H, c.H);
        }
    }
    vantor2::TSezione r;
    r.Forma = 'R';
    float B = 0, H = 0;
    EXPECT_FALSE(AnimaSezioneTraliccioCA(r, B, H));
}

// Through the span check's design: the lattice beam's ends get the hand
// design's bars (ref: start 3 top / 5 bottom phi 14, end 3 / 4; the
// second and second-last sections hog like the ends and take their bars),
// every other section is the lattice's: no bars, not checked, ratio 100,
// not counted as passed. The check of the ends: ref MRd/MEd 1.2206 at the
// start, 1.2180 at the end. Without the lattice flag every section is
// checked.
TEST(TraviPremAla, TraliccioProgettatoAgliEstremiDallaVerifica)
{
    auto in = TpaTraliccio();
    TEsitoProgettoCampataCA ep;
    ASSERT_TRUE(ProgettaFerriCampataCA(in, TpaProgetto(true), ep)) << ep.Avviso;
    EXPECT_TRUE(ep.Trave.Verificata);
    EXPECT_TRUE(in.FerriProgettati);
    EXPECT_FLOAT_EQ(in.Inferiori.Diametro, 14);
    EXPECT_FLOAT_EQ(in.Superiori.Diametro, 14);
    EXPECT_EQ(in.Inferiori.Numero, 4);
    EXPECT_EQ(in.Superiori.Numero, 3);
    ASSERT_EQ(in.SezioniTraliccio.size(), 18u);
    ASSERT_EQ(in.FerriSezioni.size(), 18u);
    for (std::size_t k = 0; k < 18; ++k) {
        SCOPED_TRACE(k);
        const bool estremo = k <= 1 || k >= 16;
        EXPECT_EQ(in.SezioniTraliccio[k] != 0, !estremo);
        const std::array<int, 2> atteso = !estremo ? std::array<int, 2>{0, 0}
                                          : k <= 1 ? std::array<int, 2>{5, 3}
                                                   : std::array<int, 2>{4, 3}; // {bottom, top}
        EXPECT_EQ(in.FerriSezioni[k], atteso);
    }
    auto cam = std::make_unique<checkdata::TCampata>();
    TEsitoCampataCA out;
    VerificaCampataCA(in, *cam, out);
    EXPECT_EQ(out.EsitoSezione, 0) << out.Messaggio;
    EXPECT_TRUE(out.VerificataFlessione) << out.Messaggio;
    ASSERT_EQ(out.Sezioni.size(), 18u);
    for (std::size_t k = 0; k < 18; ++k) {
        const auto& sz = out.Sezioni[k];
        EXPECT_EQ(sz.Traliccio, k > 1 && k < 16) << k;
        if (sz.Traliccio) {
            EXPECT_DOUBLE_EQ(sz.Coeff, CoeffSezioneTraliccio) << k;
        } else {
            EXPECT_GE(sz.Coeff, 1.0) << k;
        }
    }
    EXPECT_NEAR(out.Sezioni[0].Coeff, 1.2206, 0.005 * 1.2206);
    EXPECT_NEAR(out.Sezioni[17].Coeff, 1.2180, 0.005 * 1.2180);
    EXPECT_NEAR(out.CoeffFlessione, 1.2180, 0.005 * 1.2180);
    // The record's entries: the middle one (x = 250) shows 100.
    const auto pf = cam->Mat_CA.PreFle(0);
    using P = checkdata::TCampataPreFleSLU;
    float coeffMezzo = 0;
    std::memcpy(&coeffMezzo, pf.data() + P::ValResSezTrave + 140 + MomRes::CoeffSic, 4);
    EXPECT_FLOAT_EQ(coeffMezzo, CoeffSezioneTraliccio);

    // The same span as an ordinary beam: every section designed and checked.
    auto ord = TpaTraliccio();
    TEsitoProgettoCampataCA eo;
    ASSERT_TRUE(ProgettaFerriCampataCA(ord, TpaProgetto(false), eo)) << eo.Avviso;
    EXPECT_TRUE(ord.SezioniTraliccio.empty());
    TEsitoCampataCA oo;
    auto cam2 = std::make_unique<checkdata::TCampata>();
    VerificaCampataCA(ord, *cam2, oo);
    for (const auto& sz : oo.Sezioni) {
        EXPECT_FALSE(sz.Traliccio);
        EXPECT_GT(sz.NInf, 0);
    }
}

// The flanged face's layer: the web holds as many bars as its width takes
// at the least spacing, the others go out into the flange at the same
// depth, evenly up to the effective width less a; a tee on both sides
// (+x first), an L on its +x side, a bottom flange on the bottom face.
// ref: web 30, a = 4.6, phi 16: 6 bars, smin 3.6; 4 more at x = ±27.9,
// ±45.4 on a tee 100 wide.
TEST(TraviPremAla, FerriDellaFacciaSullAla)
{
    EXPECT_EQ(FerriStratoAnimaTrave(30, 4.6f, 16), 6);
    EXPECT_EQ(FerriStratoAlaTrave(30, 100, false, 4.6f, 16), 18);
    EXPECT_EQ(FerriStratoAlaTrave(30, 100, true, 4.6f, 16), 19);
    EXPECT_EQ(FerriStratoAlaTrave(30, 30, false, 4.6f, 16), 0);
    const auto x = AscisseFerriAlaTrave(30, 100, false, 4.6f, 4);
    ASSERT_EQ(x.size(), 4u);
    const float attese[] = {27.9f, 45.4f, -27.9f, -45.4f};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(x[i], attese[i], 1e-4) << i;

    struct TCaso {
        const char* Nome;
        bool Unilatera, Inferiore;
    };
    for (const TCaso c : {TCaso{"tee", false, false}, TCaso{"L", true, false}, TCaso{"bottom flange", false, true}}) {
        SCOPED_TRACE(c.Nome);
        TGeometriaSezioneTrave g;
        g.Forma.Forma = 'R';
        g.Forma.B = 30, g.Forma.H = 50;
        g.Copriferro = 3, g.DiamStaffe = 8;
        g.BAla = 100, g.HAla = 10;
        g.AlaUnilatera = c.Unilatera;
        g.AlaInferiore = c.Inferiore;
        const TDiametriTrave d{16, 16, 16};
        uint8_t maxInf = 0, maxSup = 0;
        LimitiFerriFacceTrave(g, d, 4, maxInf, maxSup);
        EXPECT_EQ(c.Inferiore ? maxSup : maxInf, 4);
        EXPECT_EQ(c.Inferiore ? maxInf : maxSup, 4 + (c.Unilatera ? 19 : 18));
        TContiFerriTrave conti;
        (c.Inferiore ? conti.MainInf : conti.MainSup) = 8; // 10 bars with the corners
        (c.Inferiore ? conti.MainSup : conti.MainInf) = 1;
        quarnet::TSezioneNew sez;
        ASSERT_TRUE(DisponiArmaturaSezioneTrave(g, d, conti, sez));
        ASSERT_EQ(sez.Ferri.size(), 13u);
        // The flanged face: the bars of the face's depth (the corners' and
        // the main bars' axes coincide at one diameter).
        std::vector<float> xs;
        float yFaccia = c.Inferiore ? 1e9f : -1e9f;
        for (const auto& f : sez.Ferri)
            yFaccia = c.Inferiore ? std::min(yFaccia, f.Y) : std::max(yFaccia, f.Y);
        for (const auto& f : sez.Ferri)
            if (std::fabs(f.Y - yFaccia) < 1e-4f)
                xs.push_back(f.X);
        ASSERT_EQ(xs.size(), 10u);
        std::sort(xs.begin(), xs.end());
        int fuori = 0;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            if (std::fabs(xs[i]) > 15)
                ++fuori;
            if (i > 0) {
                EXPECT_GE(xs[i] - xs[i - 1], 3.6f - 1e-4f);
            }
        }
        EXPECT_EQ(fuori, 4);
        EXPECT_NEAR(c.Unilatera ? xs.back() : -xs.front(), c.Unilatera ? -15 + 100 - 4.6 : 45.4, 1e-4);
    }
}

// The check of a tee with 10 phi 16 on top, more than its web's six: the
// flange holds four, all ten at d = 45.4 (ref MRd 3096623.7 daN cm; the
// web's six alone would carry less).
TEST(TraviPremAla, VerificaFerriSuperioriNellAla)
{
    auto in = TpaMateriali();
    in.B = 30, in.H = 50, in.BAla = 100, in.HAla = 10;
    in.Luce = 600;
    in.DiamMin = in.DiamMax = 16;
    in.Copriferro = 3 + 0.8f + 0.8f;
    in.Ascisse = {0, 600};
    in.Carichi = {{{0, -2.5e6f, 0, 0, 0, 0, 1, 0}}, {{0, -2.5e6f, 0, 0, 0, 0, 1, 0}}};
    in.Inferiori = {3, 16};
    in.Superiori = {10, 16};
    auto cam = std::make_unique<checkdata::TCampata>();
    TEsitoCampataCA out;
    VerificaCampataCA(in, *cam, out);
    ASSERT_EQ(out.EsitoSezione, 0) << out.Messaggio;
    ASSERT_EQ(out.Sezioni.size(), 2u);
    EXPECT_NEAR(out.Sezioni[0].MRd, 3096623.7, 0.004 * 3096623.7);
    EXPECT_NEAR(out.Sezioni[0].Coeff, 3096623.7 / 2.5e6, 0.004 * 3096623.7 / 2.5e6);
    EXPECT_TRUE(out.VerificataFlessione) << out.Messaggio;
}

// The whole-beam design of the tee fixed at both ends (Mq = 2.3e6 daN cm):
// the end sections' top bars beyond the web's seven phi 14 go into the
// flange (one layer, no second register), and the check reads the same
// layout: its MRd at the ends is the strip integration's of the counts laid
// (ref table, n top / m bottom). ref: the top grows first, over the two
// bottom corner bars: 10 (9/2 carries 2197517 < Mq); then the bottom for
// the support tension V = 6 Mq / L = 23000 daN <= fyd As: 4; one top bar
// fewer fails (9/4: 2242996 < Mq).
TEST(TraviPremAla, ProgettoFerriSuperioriNellAla)
{
    // ref: travi_prem_ala.py, part 3.
    const std::map<std::pair<int, int>, double> mrd = {
        {{8, 2}, 1980470.6},  {{8, 3}, 1997020.4},  {{8, 4}, 2005805.3},  {{8, 5}, 2010710.4},
        {{9, 2}, 2197517.1},  {{9, 3}, 2227440.8},  {{9, 4}, 2242996.3},  {{9, 5}, 2251426.8},
        {{10, 2}, 2405789.8}, {{10, 3}, 2444487.3}, {{10, 4}, 2474410.9}, {{10, 5}, 2489127.6},
        {{11, 2}, 2605288.6}, {{11, 3}, 2652759.9}, {{11, 4}, 2691457.4}, {{11, 5}, 2721381.1}};
    const double Mq = 2.3e6;
    auto in = TpaTrave(Mq);
    TEsitoProgettoCampataCA ep;
    ASSERT_TRUE(ProgettaFerriCampataCA(in, TpaProgetto(false), ep)) << ep.Avviso;
    EXPECT_TRUE(ep.Trave.Verificata);
    EXPECT_FALSE(ep.Trave.ArmaturaMassima);
    for (const auto* s : {&ep.Trave.Sezioni.front().front(), &ep.Trave.Sezioni.back().back()}) {
        EXPECT_EQ(s->Conti.SecSup, 0);
        EXPECT_GT(s->Conti.SpigoliSup + s->Conti.MainSup, 7);
    }
    auto cam = std::make_unique<checkdata::TCampata>();
    TEsitoCampataCA out;
    VerificaCampataCA(in, *cam, out);
    EXPECT_TRUE(out.VerificataFlessione) << out.Messaggio;
    for (std::size_t k : {0u, 17u}) {
        SCOPED_TRACE(k);
        const auto& sz = out.Sezioni[k];
        EXPECT_EQ(sz.NSup, 10);
        EXPECT_EQ(sz.NInf, 4);
        const auto it = mrd.find({sz.NSup, sz.NInf});
        ASSERT_NE(it, mrd.end()) << sz.NSup << " / " << sz.NInf;
        EXPECT_NEAR(sz.MRd, it->second, 0.004 * it->second);
        EXPECT_GE(sz.Coeff, 1.0);
    }
    // One top bar fewer at the start fails (the hand table's figure below Mq).
    auto meno = in;
    meno.FerriSezioni.at(0)[1] -= 1;
    meno.Superiori.Numero = std::min(meno.Superiori.Numero, meno.FerriSezioni[0][1]);
    EXPECT_LT(mrd.at({9, 4}), Mq);
    auto cam2 = std::make_unique<checkdata::TCampata>();
    TEsitoCampataCA om;
    VerificaCampataCA(meno, *cam2, om);
    EXPECT_LT(om.Sezioni[0].Coeff, 1.0);
}

// A lattice beam in the check run: the framed example with one of its upper
// beams given a lattice-beam section (web 30 x 50), calculated, its checks
// generated and run. The span is checked (before, the run left it
// unchecked: "disponibile solo per sezioni rettangolari, a T e a L"): its
// end sections hold the bars designed for them, the lattice's sections
// none, the middle entry of its record shows 100; an ordinary span of the
// same run holds bars at every section.
TEST(TraviPremAla, CampataTralicciataNellaCorsaDelleVerifiche)
{
    int tZ = 0;
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "campata_prem", [&](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        vantor2::TSezione t = m.EditorTipologie.Tipologia(2);
        ASSERT_EQ(t.Forma, 'R');
        t.Forma = 'Z';
        t.Nome = "PREM 30x50";
        t.SottoTipoZ = 0;
        t.E[1] = t.D[2];
        t.E[6] = t.D[1];
        tZ = m.AggiungiTipologia(t);
        for (int p = 1; p <= m.GestioneAste.numPiani(); ++p)
            for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
                if (m.GestioneAste.getAsta1(p, n).Sezione == 2) {
                    m.GestioneAste.setTipSezione(p, n, tZ);
                    return;
                }
    });
    ASSERT_TRUE(e->Riuscito);
    ASSERT_GT(tZ, 0);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.Esegui(false);
    const auto& fase = mv.PerFase[TTipoFaseVerifica::FaseVerCampateElev];
    EXPECT_GT(fase.Elementi, 0);
    EXPECT_EQ(fase.NonVerificati, 0);

    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TCampata::FileApri(false);
    int prem = 0, ordinarie = 0;
    for (int64_t k = 0; k < checkdata::TCampata::FileSize(); ++k) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(k);
        if (c->Mater != checkdata::MatCA || c->Forma == u'F')
            continue;
        const auto tab = LeggiFerriFacceCampata(*c);
        std::vector<TFerriFacceSezione> sez;
        for (const auto& el : tab)
            sez.insert(sez.end(), el.begin(), el.end());
        ASSERT_GE(sez.size(), 3u) << k;
        const auto pf = c->Mat_CA.PreFle(0);
        EXPECT_TRUE(pf.Bool(checkdata::TCampataPreFleSLU::Eseguita)) << k;
        if (c->Tipologia != tZ) {
            if (ordinarie++ == 0) {
                for (const auto& f : sez) {
                    EXPECT_TRUE(f.NumInf > 0 && f.NumSup > 0) << k;
                }
            }
            continue;
        }
        ++prem;
        EXPECT_TRUE(c->ePrem());
        EXPECT_EQ(c->EsitoVerifica, checkdata::EV_OK);
        for (const auto* f : {&sez.front(), &sez.back()}) {
            EXPECT_GE(f->NumInf, 2) << k;
            EXPECT_GE(f->NumSup, 2) << k;
            EXPECT_EQ(f->Origine, TOrigineFerriFacce::Progettate);
        }
        int vuote = 0;
        for (const auto& f : sez)
            vuote += f.NumInf == 0 && f.NumSup == 0;
        EXPECT_GT(vuote, 0) << k;
        float coeffMezzo = 0;
        std::memcpy(&coeffMezzo, pf.data() + checkdata::TCampataPreFleSLU::ValResSezTrave + 140 + MomRes::CoeffSic, 4);
        EXPECT_FLOAT_EQ(coeffMezzo, CoeffSezioneTraliccio) << k;
    }
    checkdata::TCampata::FileChiudi();
    EXPECT_GE(prem, 1);
    EXPECT_GE(ordinarie, 1);
}
