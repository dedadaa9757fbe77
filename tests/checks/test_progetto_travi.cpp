// Design of beam bars: a 30 x 50 span fixed at both ends, designed section
// by section and checked against a strip integration of the section and the
// fewest bars that meet the code (riferimenti/progetto_travi.py); the span
// that needs a larger diameter, the span that cannot be designed, and the
// rules of counts, ratios, critical zones and detailing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <thread>
#include <utility>
#include <vector>

#include "checks/contract/UMessaggiVerifica.h"
#include "checks/members/UProgettoTravi.h"
#include "platform/vantor/Errori.h"

using namespace checks;

namespace {

// The span of the reference script: q = 60 daN/cm, or 30 daN/cm with a sway
// moment ±ME (+ME at the start), three combinations per check section.
TDatiProgettoTraveCA Trave30x50(float ME)
{
    TDatiProgettoTraveCA in;
    in.Norma = vantor::TNormativa::DM2018;
    in.Classe = 'B';
    in.Dissipativa = true;
    in.Geo.Forma.Forma = 'R';
    in.Geo.Forma.B = 30;
    in.Geo.Forma.H = 50;
    in.Geo.Copriferro = 3;
    in.Geo.DiamStaffe = 8;
    in.Geo.Bracci = 2;
    in.DiamMin = 14;
    in.DiamMax = 24;
    in.PassoMax = 35;
    in.Mat.Slu.fcd = 0.85 * 250 / 1.5;
    in.Mat.Slu.fyd = 4500 / 1.15;
    in.Mat.Slu.Es = 2.0e6;
    in.Mat.Slu.eps_ud = 0.0675;
    in.Mat.fck = 250;
    in.Mat.fyk = 4500;
    in.Mat.fctm = 25.65f;
    in.Tratti = {250, 250};
    const double L = 500;
    in.Carichi.assign(2, checkdata::TCARICHIELEMENTO(9));
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 9; ++s) {
            const double x = 250.0 * e + 31.25 * s;
            auto grav = [&](double q) { return std::pair{q * (L * L / 12 - x * (L - x) / 2), q * (L / 2 - x)}; };
            const auto [m1, v1] = grav(60);
            const auto [m2, v2] = grav(30);
            const double ms = ME * (1 - 2 * x / L), vs = 2 * ME / L;
            auto& l = in.Carichi[e][s];
            l.push_back({0, float(m1), 0, 0, float(v1), 0, 1, 0});
            l.push_back({0, float(m2 + ms), 0, 0, float(v2 + vs), 0, 2, 1});
            l.push_back({0, float(m2 - ms), 0, 0, float(v2 - vs), 0, 3, 2});
        }
    return in;
}

// Whether the bars `c` pass every rule and check of section (e, s) as the
// design applies them: ratio rules and minima per combination, the support
// tension at the ends, bending with the engine.
bool SezioneRegge(const TDatiProgettoTraveCA& in, const TRisultatoTraveCA& r, int e, int s, const TContiFerriTrave& c)
{
    const auto& sp = r.Sezioni[e][s];
    quarnet::TSezioneNew sez;
    EXPECT_TRUE(DisponiArmaturaSezioneTrave(in.Geo, sp.Diametri, c, sez));
    const float Ac = in.Geo.Forma.B * in.Geo.Forma.H;
    const float aInf = float(AreaFacciaInferiore(c, sp.Diametri)), aSup = float(AreaFacciaSuperiore(c, sp.Diametri));
    TRegoleRapportiTrave regole;
    regole.Norma = in.Norma;
    regole.Classe = in.Classe;
    regole.ZonaCritica = sp.ZonaCritica;
    regole.fykMPa = in.Mat.fyk / 10;
    regole.Dissipativa = in.Dissipativa;
    regole.fcd = float(in.Mat.Slu.fcd);
    regole.fyd = float(in.Mat.Slu.fyd);
    const bool estremo = (e == 0 && s == 0) || (e == 1 && s == 8);
    for (const auto& q : in.Carichi[e][s]) {
        if (!VerificaPercentualiArmaturaTrave(regole, aSup / Ac, aInf / Ac, r.MinInf, r.MinSup, r.MinTrazInf,
                                              r.MinTrazSup, aSup, aInf, q.M1, aSup, aInf))
            return false;
        if (estremo && !VerificaTrazioneArmaturaAppoggio(std::fabs(q.V1), float(in.Mat.Slu.fyd), aInf))
            return false;
        TEsitoPressoflessioneTrave es;
        if (!VerificaPressoflessioneSezione(in.Norma, in.Classe, true, sez, true, 'R', in.Mat.Slu, 0, q.M1, 0, es))
            return false;
    }
    return true;
}

// Main-bar counts (top, bottom) of the 18 sections, printed by the script.
using ContiAttesi = std::vector<std::pair<int, int>>;

void ControllaTraveProgettata(const TDatiProgettoTraveCA& in, const TRisultatoTraveCA& r, const ContiAttesi& attesi)
{
    ASSERT_EQ(r.Sezioni.size(), 2u);
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 9; ++s) {
            SCOPED_TRACE(testing::Message() << "element " << e << " section " << s);
            const auto& sp = r.Sezioni[e][s];
            EXPECT_TRUE(sp.Esito.Progettata);
            EXPECT_TRUE(sp.Verificata);
            EXPECT_GE(sp.CoeffSlu, 1.0);
            EXPECT_EQ(sp.Conti.SpigoliSup, 2);
            EXPECT_EQ(sp.Conti.SpigoliInf, 2);
            EXPECT_EQ(sp.Conti.SecSup + sp.Conti.SecInf, 0);
            EXPECT_EQ((std::pair<int, int>(sp.Conti.MainSup, sp.Conti.MainInf)), attesi[9 * e + s]);
            EXPECT_TRUE(SezioneRegge(in, r, e, s, sp.Conti));
            // One bar fewer on either face fails.
            if (sp.Conti.MainSup > 0) {
                auto c = sp.Conti;
                --c.MainSup;
                EXPECT_FALSE(SezioneRegge(in, r, e, s, c));
            }
            if (sp.Conti.MainInf > 0) {
                auto c = sp.Conti;
                --c.MainInf;
                EXPECT_FALSE(SezioneRegge(in, r, e, s, c));
            }
            // NTC 2018 7.4.6.2.1: two bars of 14 mm or more on each face,
            // rho' >= rho/2 in critical zones (h from the ends), rho/4 elsewhere.
            EXPECT_GE(sp.Diametri.Spigoli, 14);
            const float rMin = std::min(sp.AreaSup, sp.AreaInf), rMax = std::max(sp.AreaSup, sp.AreaInf);
            EXPECT_EQ(sp.ZonaCritica, sp.x <= 50 || sp.x >= 450);
            EXPECT_GE(rMin, (sp.ZonaCritica ? 0.5f : 0.25f) * rMax);
            EXPECT_LT((rMax - rMin) / 1500, 3.5f / 450);
            EXPECT_EQ(sp.CodiceDettaglioSup, 0);
            EXPECT_EQ(sp.CodiceDettaglioInf, 0);
        }
}

} // namespace

TEST(ProgettoTravi, Trave30x50IncastrataConBarreDa14)
{
    const auto in = Trave30x50(0.9e6f);
    TRisultatoTraveCA r;
    ProgettaArmatureTraveCA(in, r);
    EXPECT_TRUE(r.Fattibile);
    EXPECT_FALSE(r.ArmaturaMassima);
    EXPECT_TRUE(r.Verificata);
    EXPECT_EQ(r.DiamSpigoli, 14);
    EXPECT_EQ(r.DiamMain, 14);
    EXPECT_EQ(r.CodiceDiametro, 0);
    // Minima: 1.4/fyk b h on a tensioned face, two 14 mm bars on both.
    EXPECT_NEAR(r.MinTrazSup, 4.66667, 1e-4);
    EXPECT_NEAR(r.MinTrazInf, 4.66667, 1e-4);
    EXPECT_NEAR(r.MinSup, 2 * std::numbers::pi * 0.49, 1e-5);
    ControllaTraveProgettata(in, r,
                             {{5, 2}, {3, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {0, 2}, {0, 2}, {0, 2},
                              {0, 2}, {0, 2}, {0, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {3, 2}, {5, 2}});
    // Resisting moments against the strip integration (0.5 %).
    const auto& s0 = r.Sezioni[0][0];
    EXPECT_NEAR(s0.MRdPos, 1765141, 0.005 * 1765141);
    EXPECT_NEAR(s0.MRdNeg, -1029467, 0.005 * 1029467);
    const auto& s1 = r.Sezioni[0][1];
    EXPECT_NEAR(s1.MRdPos, 1276438, 0.005 * 1276438);
    EXPECT_NEAR(r.Sezioni[0][4].MRdPos, 1029711, 0.005 * 1029711);
    EXPECT_NEAR(r.Sezioni[0][4].MRdNeg, -1029711, 0.005 * 1029711);
    EXPECT_NEAR(r.MomentiEstremi.PosInizio, s0.MRdPos, 1e-3f * s0.MRdPos);
    EXPECT_NEAR(r.MomentiEstremi.NegFine, r.Sezioni[1][8].MRdNeg, 1e-3f * s0.MRdPos);
}

TEST(ProgettoTravi, TraveIncastrataCheChiedeBarreDa16)
{
    // The end moment of 1 825 000 daN·cm exceeds the fullest layer of
    // 14 mm bars (7 per face: 1 769 740 daN·cm); 6 bars of 16 mm give
    // 1 968 369.
    const auto in = Trave30x50(1.2e6f);
    TDatiSezioneTrave ds;
    ds.Geo = in.Geo;
    ds.Mat = in.Mat;
    ds.Diametri = {14, 14, 14};
    std::vector<checkdata::TListaCarichiSezione> ridotti;
    float t, v2, v1;
    PreparaCarichiSezioniTrave(in.Carichi, ridotti, t, v2, v1);
    ASSERT_EQ(ridotti.size(), 4u);
    EXPECT_FLOAT_EQ(v1, 15000);
    TEsitoFattibilitaTrave ef;
    EXPECT_FALSE(VerificaFattibilitaSezioneTrave(ds, ridotti, true, true, ef));
    EXPECT_EQ(ef.NumMain, 5);
    ds.Diametri = {16, 16, 16};
    EXPECT_TRUE(VerificaFattibilitaSezioneTrave(ds, ridotti, true, true, ef));
    EXPECT_EQ(ef.NumMain, 4);
    {
        TContiFerriTrave pieni;
        pieni.MainSup = pieni.MainInf = 5;
        quarnet::TSezioneNew sez;
        DisponiArmaturaSezioneTrave(in.Geo, {14, 14, 14}, pieni, sez);
        float pos = 0, neg = 0;
        MomentiResistentiSezione(in.Norma, in.Classe, true, sez, 'R', in.Mat.Slu, 0, pos, neg);
        EXPECT_NEAR(pos, 1769740, 0.005 * 1769740);
        EXPECT_NEAR(neg, -1769740, 0.005 * 1769740);
    }

    TRisultatoTraveCA r;
    ProgettaArmatureTraveCA(in, r);
    EXPECT_TRUE(r.Fattibile);
    EXPECT_TRUE(r.Verificata);
    EXPECT_EQ(r.DiamSpigoli, 16);
    EXPECT_EQ(r.DiamMain, 16);
    ControllaTraveProgettata(in, r,
                             {{4, 1}, {3, 1}, {2, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {0, 1}, {0, 1},
                              {0, 1}, {0, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    EXPECT_NEAR(r.Sezioni[0][0].MRdPos, 1958983, 0.005 * 1958983);
    EXPECT_NEAR(r.Sezioni[0][0].MRdNeg, -1006323, 0.005 * 1006323);
}

TEST(ProgettoTravi, TraveNonProgettabileEMinimiOltreLoStrato)
{
    // Even the fullest layer of 24 mm bars with a second register cannot
    // carry 6.6e6 daN·cm: the span keeps the fullest layout and fails.
    const auto in = Trave30x50(6.0e6f);
    TRisultatoTraveCA r;
    ProgettaArmatureTraveCA(in, r);
    EXPECT_FALSE(r.Fattibile);
    EXPECT_TRUE(r.ArmaturaMassima);
    EXPECT_FALSE(r.Verificata);
    EXPECT_EQ(r.DiamSpigoli, 24);
    const auto& s0 = r.Sezioni[0][0];
    EXPECT_EQ(s0.Conti.MainSup, 3);
    EXPECT_EQ(s0.Conti.SecSup, 2);
    EXPECT_EQ(s0.CodiceSlu, CodiceVerifica::ResistenzaSLU);
    EXPECT_LT(s0.CoeffSlu, 1.0);
    EXPECT_NEAR(s0.MRdPos, 4787701, 0.005 * 4787701); // strip integration
    // The fullest layout kept in every section lies inside the web: each
    // bar at least stirrup + cover + half its diameter from the faces of
    // the 30 x 50 section, which the engine takes as it is.
    for (const auto& el : r.Sezioni)
        for (const auto& s : el) {
            ASSERT_FALSE(s.Sezione.Ferri.empty());
            EXPECT_EQ(quarnet::ControllaSezione(s.Sezione), quarnet::EsitoSezioneOk);
            for (const auto& f : s.Sezione.Ferri) {
                const float a = in.Geo.Copriferro + in.Geo.DiamStaffe / 10.0f + f.DiamNom / 20.0f;
                EXPECT_LE(std::fabs(f.X), 15 - a + 1e-3f);
                EXPECT_LE(std::fabs(f.Y), 25 - a + 1e-3f);
            }
        }

    // A minimum above the fullest layer: codes 48 and 49 with the areas,
    // without a bending check.
    TDatiSezioneTrave ds;
    ds.Geo = in.Geo;
    ds.Mat = in.Mat;
    ds.Diametri = {14, 14, 14};
    ds.MinInf = ds.MinSup = 20;
    TEsitoFattibilitaTrave ef;
    EXPECT_FALSE(VerificaFattibilitaSezioneTrave(ds, {in.Carichi[0][0]}, true, true, ef));
    EXPECT_EQ(ef.CodiceInf, CodiceVerifica::MinimoIntradosso);
    EXPECT_EQ(ef.CodiceSup, CodiceVerifica::MinimoEstradosso);
    EXPECT_NEAR(ef.AreaInf, 7 * std::numbers::pi * 0.49, 1e-4);
    EXPECT_EQ(ef.ControlliSezione, 0);
    // The section design ends with the same codes and the rounded area.
    TContiFerriTrave c;
    quarnet::TSezioneNew sez;
    TEsitoSezioneTrave es;
    ProgettaArmaturaSezioneTrave(ds, in.Carichi[0][4], c, sez, es);
    EXPECT_FALSE(es.Progettata);
    EXPECT_EQ(c.MainInf, 5);
    EXPECT_EQ(es.CodiceInf, CodiceVerifica::MinimoIntradosso);
    EXPECT_FLOAT_EQ(es.AreaCortaInf, 11);
}

TEST(ProgettoTravi, ContiRapportiEZoneCritiche)
{
    uint8_t mx = 0, mn = 0;
    // Whole face, 20 mm on 30 cm at 4.5 cm: smin 4 cm, 21 cm usable.
    CalcolaNumeroFerriStrato(20, false, true, false, 0, 0.2f, 0, 30, 4.5f, mx, mn);
    EXPECT_EQ(mx, 6);
    EXPECT_EQ(mn, 2);
    CalcolaNumeroFerriStrato(20, true, true, false, 0, 0.2f, 0, 55, 4.5f, mx, mn);
    EXPECT_EQ(mx, 6);
    EXPECT_EQ(mn, 2);
    // Between two legs, 14 mm on 30 cm at 4.5 cm: 5 bars in the bay.
    CalcolaNumeroFerriStrato(14, false, false, false, 0, 0.5f, 2, 30, 4.5f, mx, mn);
    EXPECT_EQ(mx, 5);
    EXPECT_EQ(mn, 2); // m + 2 >= 0.5 (5 + 2)
    CalcolaNumeroFerriStrato(14, false, false, true, 0, 0.5f, 2, 30, 4.5f, mx, mn);
    EXPECT_EQ(mx + mn, 0);

    // Growth: a balance factor of 0 adds nothing to full faces; the balance
    // raises the compressed face beyond the layer.
    TContiFerriTrave c;
    c.MainSup = c.MainInf = 5;
    EXPECT_FALSE(IncrementaFerriTrave(false, true, false, c, {14, 14, 14}, 5, 2, 0));
    EXPECT_TRUE(IncrementaFerriTrave(true, true, false, c, {14, 14, 14}, 5, 2, 0));
    EXPECT_EQ(c.SecInf, 2);
    TContiFerriTrave b;
    b.MainInf = 4;
    EXPECT_TRUE(IncrementaFerriTrave(false, true, false, b, {14, 14, 14}, 5, 2, 0.5f));
    EXPECT_EQ(b.MainInf, 5);
    EXPECT_EQ(b.MainSup, 1); // 2 bars < 0.5 x 7: one more, one step each pass
    TContiFerriTrave pieno;
    pieno.MainSup = pieno.MainInf = 255;
    EXPECT_THROW(IncrementaFerriTrave(false, false, true, pieno, {14, 14, 14}, 255, 2, 10), vantor::ERangeError);

    // Ratio rules (NTC 2008 without the dissipative flag: minima only).
    TRegoleRapportiTrave rr;
    rr.Norma = vantor::TNormativa::DM2008;
    rr.Dissipativa = false;
    rr.fcd = 141.67f;
    rr.fyd = 3913;
    EXPECT_TRUE(VerificaPercentualiArmaturaTrave(rr, 0.001f, 0.02f, 0, 0, 0, 0, 1.5f, 30, -1, 1.5f, 30));
    rr.Dissipativa = true;
    EXPECT_FALSE(VerificaPercentualiArmaturaTrave(rr, 0.001f, 0.02f, 0, 0, 0, 0, 1.5f, 30, -1, 1.5f, 30));
    EXPECT_TRUE(VerificaPercentualiArmaturaTrave(rr, 0.01f, 0.01f, 0, 0, 0, 0, 15, 15, -1, 15, 15));
    // A minimum of exactly two 14 mm bars is met by two 14 mm bars.
    const float due14 = float(2 * std::numbers::pi * 0.49);
    EXPECT_TRUE(VerificaPercentualiArmaturaTrave(rr, 0.002f, 0.002f, due14, due14, 0, 0,
                                                 float(AreaBarreTrave(2, 14)), float(AreaBarreTrave(2, 14)), 0, 1, 1));

    // Curvature ductility and critical zones.
    EXPECT_FLOAT_EQ(CalcolaDuttilitaCurvatura(false, 3, 0.5f, 0.5f), 5);
    EXPECT_FLOAT_EQ(CalcolaDuttilitaCurvatura(false, 3, 0.4f, 0.5f), 1 + 4 * 0.5f / 0.4f);
    EXPECT_FLOAT_EQ(CalcolaDuttilitaCurvatura(true, 1, 1, 1), 1.5f);
    EXPECT_EQ(SezioneInZonaCriticaNTC('B', false, 50, 500, 50), 1);
    EXPECT_EQ(SezioneInZonaCriticaNTC('B', false, 75, 500, 50), 0);
    EXPECT_EQ(SezioneInZonaCriticaNTC('A', false, 75, 500, 50), 1);
    EXPECT_EQ(SezioneInZonaCriticaNTC('B', true, 100, 500, 50), 1);
    EXPECT_EQ(SezioneInZonaCriticaTrave(vantor::TNormativa::Eurocodici, 'L', true, 500, 0, 50, 0, 0, 1, false, false), 0);
    EXPECT_EQ(SezioneInZonaCriticaTrave(vantor::TNormativa::Eurocodici, 'H', false, 500, 425, 50, 0, 0, 1, false, false), 1);
    EXPECT_EQ(SezioneInZonaCriticaTrave(vantor::TNormativa::DM2018, 'N', true, 500, 0, 50, 0, 0, 1, false, false), 0);
    EXPECT_EQ(SezioneInZonaCriticaTrave(vantor::TNormativa::DM2018, 'B', true, 500, 450, 50, 0, 0, 1, false, true), 1);
    EXPECT_TRUE(SezioneFuoriZonaCritica(4, 9, 400, 200));
    EXPECT_FALSE(SezioneFuoriZonaCritica(5, 9, 400, 200));
    EXPECT_TRUE(SezioneFuoriZonaCritica(5, 9, 400, 150));

    // Continuous bars: a quarter of 2 phi16 + 4 phi20 + 2 phi16 (second
    // register) = 20.61 cm2 is 5.15; 2 phi16 (4.02) + 1 phi20 = 7.16.
    int K2 = 0, K3 = 0;
    CalcolaBarreContinueQuartoArmatura(2, 16, 4, 16, 2, 20, 0, K2, K3);
    EXPECT_EQ(K2, 1);
    EXPECT_EQ(K3, 0);
    CalcolaBarreContinueQuartoArmatura(2, 16, 4, 16, 2, 20, 2, K2, K3);
    EXPECT_EQ(K2, 2);
    // The pairs of the third group are added once the second is used up.
    CalcolaBarreContinueQuartoArmatura2(2, 8, 1, 20, 3, 12, K2, K3);
    EXPECT_EQ(K2, 1);
    EXPECT_EQ(K3, 2);
}

TEST(ProgettoTravi, RegoleDiDettaglio)
{
    TDatiRegoleDettaglioTrave d;
    d.Norma = vantor::TNormativa::DM2018;
    d.Classe = 'B';
    d.Dissipativa = true;
    d.fykMPa = 450;
    d.AreaCls = 1500;
    d.MinSup = d.MinInf = float(2 * std::numbers::pi * 0.49);
    d.MinTrazSup = d.MinTrazInf = 4.6667f;
    d.DiamSup = d.DiamInf = 14;
    d.AreaSup = float(AreaBarreTrave(2, 14)); // exactly the minimum
    d.AreaInf = float(AreaBarreTrave(4, 14));
    checkdata::TListaCarichiSezione negativo{{0, -5e5f, 0, 0, 0, 0, 1, 0}};
    checkdata::TListaCarichiSezione entrambi{{0, -5e5f, 0, 0, 0, 0, 1, 0}, {0, 3e5f, 0, 0, 0, 0, 2, 1}};
    struct Caso {
        const checkdata::TListaCarichiSezione* carichi;
        uint8_t diam;
        bool critica;
        uint8_t sup, inf;
    };
    const Caso casi[] = {
        {&negativo, 14, false, 0, 0},   // rho' = rho/2 >= rho/4
        {&negativo, 14, true, 0, 0},    // = rho/2 in a critical zone
        {&negativo, 12, false, 197, 198},
        {&entrambi, 14, false, 199, 0}, // the top is tensioned by the second load: 3.08 < 4.67
    };
    for (const auto& c : casi) {
        auto dd = d;
        dd.DiamSup = dd.DiamInf = c.diam;
        dd.ZonaCritica = c.critica;
        uint8_t sup = 0, inf = 0;
        VerificaRegoleDettaglioTraveCA(*c.carichi, dd, sup, inf);
        EXPECT_EQ(sup, c.sup);
        EXPECT_EQ(inf, c.inf);
    }
    // rho' below rho/2 in a critical zone.
    auto dd = d;
    dd.ZonaCritica = true;
    dd.AreaInf = float(AreaBarreTrave(5, 14));
    uint8_t sup = 0, inf = 0;
    VerificaRegoleDettaglioTraveCA(negativo, dd, sup, inf);
    EXPECT_EQ(sup, 199);
    EXPECT_EQ(inf, 0);
    // Without the detailing rules nothing is written.
    dd.SenzaDettagli = true;
    sup = inf = 0;
    VerificaRegoleDettaglioTraveCA(negativo, dd, sup, inf);
    EXPECT_EQ(sup + inf, 0);
}

TEST(ProgettoTravi, DatiErratiDannoErrore)
{
    auto in = Trave30x50(0.9e6f);
    in.Tratti = {250};
    TRisultatoTraveCA r;
    EXPECT_THROW(ProgettaArmatureTraveCA(in, r), vantor::ERangeError);
    in = Trave30x50(0.9e6f);
    in.Carichi[1][3][0].M1 = std::nanf("");
    EXPECT_THROW(ProgettaArmatureTraveCA(in, r), vantor::ERangeError);
    in = Trave30x50(0.9e6f);
    in.Geo.Forma.Forma = 'T';
    EXPECT_THROW(ProgettaArmatureTraveCA(in, r), vantor::EMovra);
}

TEST(ProgettoTravi, CampateSuFiliDiversi)
{
    // Spans designed at once on different threads give what one thread gives.
    const float ME[4] = {0.9e6f, 1.2e6f, 0.5e6f, 1.0e6f};
    TRisultatoTraveCA seq[4], par[4];
    for (int i = 0; i < 4; ++i)
        ProgettaArmatureTraveCA(Trave30x50(ME[i]), seq[i]);
    std::vector<std::thread> fili;
    for (int i = 0; i < 4; ++i)
        fili.emplace_back([&, i] { ProgettaArmatureTraveCA(Trave30x50(ME[i]), par[i]); });
    for (auto& f : fili)
        f.join();
    for (int i = 0; i < 4; ++i)
        for (int e = 0; e < 2; ++e)
            for (int s = 0; s < 9; ++s) {
                EXPECT_EQ(seq[i].Sezioni[e][s].Conti, par[i].Sezioni[e][s].Conti);
                EXPECT_EQ(seq[i].Sezioni[e][s].CoeffSlu, par[i].Sezioni[e][s].CoeffSlu);
            }
}

// riferimenti/progetto_sezione_ala.py: a tee beff 80, hf 5, bw 30, h 50 cm
// with bars of 20 mm (d = 45.2 cm) in sagging. By the stress block (EN
// 1992-1-1 3.1.7) M = 220 kN m keeps the block in the flange, As = 13.0933
// cm², five bars; M = 300 kN m takes it into the web, As = 18.3413 cm², six
// bars. The design of the section lays those bars: they carry the area
// and one bar fewer does not. A moment beyond the fullest layer (M = 1000
// kN m) is not designed, and its bars stay within the concrete.
TEST(ProgettoTravi, SezioneConAlaStressBlockAMano)
{
    TDatiSezioneTrave ds;
    ds.Norma = vantor::TNormativa::DM2018;
    ds.Classe = 'B';
    ds.Dissipativa = false;
    ds.Geo.Forma.Forma = 'R';
    ds.Geo.Forma.B = 30;
    ds.Geo.Forma.H = 50;
    ds.Geo.Copriferro = 3;
    ds.Geo.DiamStaffe = 8;
    ds.Geo.Bracci = 2;
    ds.Geo.BAla = 80;
    ds.Geo.HAla = 5;
    ds.Diametri = {20, 20, 20};
    ds.Mat.Slu.fcd = 0.85 * 250 / 1.5;
    ds.Mat.Slu.fyd = 4500 / 1.15;
    ds.Mat.Slu.Es = 2.0e6;
    ds.Mat.Slu.eps_ud = 0.0675;
    const double A20 = AreaBarreTrave(1, 20);
    struct TCaso {
        float M;
        double As;
        int Barre;
    };
    for (const auto& c : {TCaso{2.2e6f, 13.0933, 5}, TCaso{3.0e6f, 18.3413, 6}}) {
        SCOPED_TRACE(c.M);
        // Sagging: the bottom face in tension, M1 negative.
        const checkdata::TListaCarichiSezione carichi = {{0, -c.M, 0, 0, 0, 0, 1, 0}};
        TContiFerriTrave conti;
        quarnet::TSezioneNew sez;
        TEsitoSezioneTrave es;
        ProgettaArmaturaSezioneTrave(ds, carichi, conti, sez, es);
        EXPECT_TRUE(es.Progettata);
        EXPECT_EQ(conti.SpigoliInf + conti.MainInf + conti.SecInf, c.Barre);
        const double area = AreaFacciaInferiore(conti, ds.Diametri);
        EXPECT_GE(area, c.As);
        EXPECT_LT(area - A20, c.As);
    }
    const checkdata::TListaCarichiSezione troppo = {{0, -1.0e7f, 0, 0, 0, 0, 1, 0}};
    TContiFerriTrave conti;
    quarnet::TSezioneNew sez;
    TEsitoSezioneTrave es;
    ProgettaArmaturaSezioneTrave(ds, troppo, conti, sez, es);
    EXPECT_FALSE(es.Progettata);
    ASSERT_EQ(sez.Poligoni.size(), 1u);
    ASSERT_FALSE(sez.Ferri.empty());
    EXPECT_EQ(quarnet::ControllaSezione(sez), quarnet::EsitoSezioneOk);
}
