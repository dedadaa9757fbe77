// The checks of cast floors: the actions at the support faces, the support
// widths and least depths, the strip tests and anchorages, the casting
// phase, the steel-deck section and its bars, the precast-panel section and
// the shear of its ribs, and the final pass. Figures by hand in
// riferimenti/sezione_lamiera.py and riferimenti/verifiche_solaio.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>

#include <filesystem>

#include "checkdata/records/USolaiVerifiche.h"
#include "modules/pendrel/Pdl_AnimeLamiera.h"
#include "modules/pendrel/Pdl_Deformabilita.h"
#include "modules/pendrel/Pdl_DisegnoSolaio.h"
#include "modules/pendrel/Pdl_ArmatureSolaio.h"
#include "modules/pendrel/Pdl_FerriSolaio.h"
#include "modules/pendrel/Pdl_LamieraEfficace.h"
#include "modules/pendrel/Pdl_Punzonamento.h"
#include "modules/pendrel/Pdl_Verifiche.h"
#include "modules/pendrel/pdl_Calcolo.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor/Errori.h"

using namespace pendrel;

namespace {

// The steel deck of the calculation tests (type 2, mm): sheet 55 high and
// 1 thick, webs projecting 15, rib bottom 60, top gap 60 (pitch 150),
// topping 60; six ribs on a 900 mm strip.
TGRUFO_Solaio LamieraSeiNervature()
{
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(2);
    s.NumModuli(6);
    s.AltezzaNervatura(55);
    s.LarghezzaAlleggerimento(15);
    s.LarghezzaModulo2(60);
    s.LarghezzaModulo(60);
    s.SpessoreSoletta(60);
    s.SpessoreLamiera(1);
    s.AreaLamiera(12);
    s.InerziaLamiera(60);
    s.LarghezzaStriscia(900);
    return s;
}

// A strip of members of the given lengths on nodes of the given kinds and
// support widths; C25/30 and B450C, the module's default general data.
Tpdl_DatiInput_ProgTCont Ingresso(const TGRUFO_Solaio& s, const std::vector<float>& L,
                                  const std::vector<Tpdl_VincE>& v, const std::vector<int>& larg)
{
    Tpdl_DatiInput_ProgTCont in;
    Tpdl_class m;
    m.Clear();
    in.DatiGen = m.DatiGen();
    in.Solaio = s;
    in.Cls.fck(25);
    in.Cls.Rck(30);
    in.Cls.GammaC(1.5f);
    in.Cls.Ecm(31476);
    in.Barre.fyk(450);
    in.Barre.Gamma(1.15f);
    in.Acciaio.fyk(280);
    in.NumAste = static_cast<uint8_t>(L.size());
    float x = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        TPDL_Nodo n;
        n.x = x;
        n.Vincolo = v[i];
        n.LarghezzaAppoggio = larg[i];
        in.Nodi.push_back(n);
        if (i < L.size())
            x += L[i];
    }
    for (std::size_t i = 0; i < L.size(); ++i) {
        TDatiAstaVerifica a;
        a.L = L[i];
        a.VincIni = v[i];
        a.VincFin = v[i + 1];
        a.LargIni = larg[i];
        a.LargFin = larg[i + 1];
        for (auto* f : {&a.SollSluFaseGetto, &a.SollSlu, &a.SollRara, &a.SollFrequente, &a.SollQuasiPermanente})
            for (auto& p : *f)
                p.assign(1, {});
        in.Aste.push_back(a);
    }
    return in;
}

} // namespace

// The end sections at the support faces: a 300 mm support on a 1600 mm
// member (p = 200, s = 150) gives a + 0.75 (b − a); N stays; a prop or a
// support as wide as two spacings keeps the node value; families of
// different sizes are sized to the largest, zeros beyond their own count;
// type 11 builds the casting-phase family only.
TEST(PdlVerifiche, AzioniAlFiloAppoggio)
{
    EXPECT_FLOAT_EQ(InterpolaFiloAppoggio(150, 200, 1000, 2000), 1750);
    EXPECT_FLOAT_EQ(InterpolaFiloAppoggio(200, 200, 1000, 2000), 1000);
    struct Caso {
        Tpdl_VincE vIni;
        int larg;
        float M0;
    };
    for (const auto& c : {Caso{Tpdl_VincE::VE_Cerniera, 300, 1750}, Caso{Tpdl_VincE::VE_Puntello, 300, 1000},
                          Caso{Tpdl_VincE::VE_Molle, 300, 1000}, Caso{Tpdl_VincE::VE_Incastro, 400, 1000}}) {
        auto in = Ingresso(LamieraSeiNervature(), {1600}, {c.vIni, Tpdl_VincE::VE_Cerniera}, {c.larg, 0});
        auto& a = in.Aste[0];
        a.SollSlu[0] = {{-5, 300, 1000, 10}, {0, 0, 0, 0}};
        a.SollSlu[1] = {{-7, 100, 2000, 30}, {0, 0, 0, 0}};
        for (std::size_t j = 2; j < 9; ++j)
            a.SollSlu[j].assign(2, {});
        const auto d = PreparaDatiProvvisori(in);
        const auto& e = d.Dati_P_TCont[0];
        EXPECT_FLOAT_EQ(e.LungConcio, 200);
        EXPECT_FLOAT_EQ(e.Soll_SLU_Mod[0][0][2], c.M0);
        EXPECT_FLOAT_EQ(e.Soll_SLU_Mod[0][0][0], -5);
        if (c.M0 != 1000) {
            EXPECT_FLOAT_EQ(e.Soll_SLU_Mod[0][0][1], 150);
            EXPECT_FLOAT_EQ(e.Soll_SLU_Mod[0][0][3], 25);
        }
        EXPECT_EQ(e.Soll_SLEserc_Mod_RR[4].size(), 2u);
        EXPECT_FLOAT_EQ(e.Soll_SLEserc_Mod_RR[4][1][2], 0);
    }
    auto in = Ingresso(LamieraSeiNervature(), {1600}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera}, {300, 300});
    in.Solaio.TipoSolaioGrufo(11);
    const auto d = PreparaDatiProvvisori(in);
    EXPECT_EQ(d.Dati_P_TCont[0].Soll_Slu_FGetto_Mod[0].size(), 1u);
    EXPECT_TRUE(d.Dati_P_TCont[0].Soll_SLU_Mod[0].empty());
}

// Support widths and least depths of steel decks.
TEST(PdlVerifiche, AppoggiEGeometria)
{
    auto in = Ingresso(LamieraSeiNervature(), {2000, 2000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Puntello, Tpdl_VincE::VE_Cerniera},
                       {60, 0, 75});
    in.Solaio.TipoSolaioGrufo(1);
    in.DatiGen.VerLarghezzaAppoggi(1);
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    VerificaLarghezzaAppoggi(in, o);
    EXPECT_EQ(ControlloAppoggio(o, 0), (TControlloMinimo{60, 75, false}));
    EXPECT_EQ(ControlloAppoggio(o, 1), (TControlloMinimo{0, 0, true}));
    EXPECT_EQ(ControlloAppoggio(o, 2), (TControlloMinimo{75, 75, true}));
    EXPECT_EQ(o.Codici[EsitoAppoggi], 11);
    in.Solaio.TipoSolaioGrufo(3);
    VerificaLarghezzaAppoggi(in, o);
    EXPECT_EQ(ControlloAppoggio(o, 0), (TControlloMinimo{60, 0, true}));
    EXPECT_EQ(o.Codici[EsitoAppoggi], 0);

    struct Caso {
        int tipo;
        float H1, H0, H2;
        TControlloMinimo spessore, altezza;
        uint8_t codice;
    };
    for (const auto& c : {Caso{2, 55, 1, 40, {40, 40, true}, {96, 80, true}, 0},
                          Caso{2, 55, 1, 35, {35, 40, false}, {91, 80, true}, 10},
                          Caso{1, 35, 1, 40, {40, 40, true}, {75, 80, false}, 10},
                          Caso{3, 35, 1, 20, {0, 0, true}, {0, 0, true}, 0}}) {
        in.Solaio.TipoSolaioGrufo(static_cast<uint8_t>(c.tipo));
        in.Solaio.AltezzaNervatura(c.H1);
        in.Solaio.SpessoreLamiera(c.H0);
        in.Solaio.SpessoreSoletta(c.H2);
        VerificaGeometriaSolaio(in, o);
        EXPECT_EQ(ControlloSpessoreSoletta(o), c.spessore) << c.tipo << " " << c.H2;
        EXPECT_EQ(ControlloAltezzaSolaio(o), c.altezza) << c.tipo << " " << c.H2;
        EXPECT_EQ(o.Codici[EsitoGeometria], c.codice);
    }
}

// Strip tests and bond (riferimenti/verifiche_solaio.py): a free right end
// makes the second of two spans an overhang; fctm by the power law to C50,
// the logarithmic one above; η 0.92 for Ø40; a low stress gives 40 Ø.
TEST(PdlVerifiche, TestDellaStriscia)
{
    auto in = Ingresso(LamieraSeiNervature(), {3000, 1000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Libero},
                       {200, 200, 0});
    EXPECT_EQ(CampataInSbalzo(1, in), 0);
    EXPECT_EQ(CampataInSbalzo(2, in), 1);
    EXPECT_TRUE(EstremoAppoggiato(in, 0, 0));
    EXPECT_FALSE(EstremoAppoggiato(in, 1, 8));
    EXPECT_FALSE(EstremoAppoggiato(in, 0, 4));
    auto chiusa = Ingresso(LamieraSeiNervature(), {3000, 1000, 3000},
                           {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Libero, Tpdl_VincE::VE_Puntello, Tpdl_VincE::VE_Cerniera},
                           {200, 0, 0, 200});
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(CampataInSbalzo(n, chiusa), 0);
    EXPECT_FLOAT_EQ(AltezzaSolaioLamiera(in), 116);
    EXPECT_NEAR(TensioneAderenza(false, false, 12, 50), 2.25 * 0.7 * 0.30 * std::pow(50.0, 2.0 / 3.0) / 1.5, 1e-12);
    EXPECT_NEAR(TensioneAderenza(false, false, 12, 55), 4.4250083, 1e-6);
    EXPECT_NEAR(TensioneAderenza(false, false, 40, 25) / TensioneAderenza(false, false, 32, 25), 0.92, 1e-12);
    EXPECT_NEAR(TensioneAderenza(true, false, 12, 25), TensioneAderenza(false, false, 12, 25) / 1.5, 1e-12);
    EXPECT_DOUBLE_EQ(LunghezzaAncoraggio(12, 25, 10), 480);
    EXPECT_NEAR(LunghezzaAncoraggioZonaTesa(8, 25, 450 / 1.15), 435.8784, 1e-3);
    // d + lb = 527.8784 mm from both ends of the 4 m strip (sections every 375 mm).
    EXPECT_FALSE(SezioneLontanaDagliEstremi(0, 1, in));
    EXPECT_TRUE(SezioneLontanaDagliEstremi(0, 2, in));
    EXPECT_TRUE(SezioneLontanaDagliEstremi(1, 0, in));
    EXPECT_FALSE(SezioneLontanaDagliEstremi(1, 4, in));
}

// Casting phase: a member rising 100 over 1000 mm is inclined (5.7°), 80
// over 1000 (4.6°) is not; the resistances a panel must give are 1.05 times
// the largest moments and shear, truncated (riferimenti/fase_getto.py).
TEST(PdlVerifiche, FaseDiGetto)
{
    EXPECT_TRUE(AstaInclinata(0, 0, 1000, 100));
    EXPECT_FALSE(AstaInclinata(0, 0, 1000, 80));
    quarnet::Tpdl_RisVer_VR_Flex_Elem_PredF1 r;
    ResistenzeRichiesteSezione({{0, -1000, -12345, 0}, {0, 400, 23456, 0}, {0, 0, 0, 0}}, r);
    EXPECT_FLOAT_EQ(r.Get<float>(4), 23456);
    EXPECT_FLOAT_EQ(r.Get<float>(12), 24628);
    EXPECT_FLOAT_EQ(r.Get<float>(16), -12345);
    EXPECT_FLOAT_EQ(r.Get<float>(24), -12962);
    EXPECT_FLOAT_EQ(r.Get<float>(32), 1050);
    EXPECT_FLOAT_EQ(r.Get<float>(0), 0);
    // A product that is a whole number stays whole: 1.05 times −81 940 is
    // −86 037 (in single precision −86 036.99, truncated to −86 036).
    ResistenzeRichiesteSezione({{0, 0, -81940, 0}}, r);
    EXPECT_FLOAT_EQ(r.Get<float>(24), -86037);
    // The sheet alone: σ = M / Weff on its effective section in sagging (the
    // 60 mm top flanges of the 1 mm sheet at ρ 0.70), against fyd = 280 / 1.05
    // (NTC 2018, the default code; fy itself gave Fs 4.455194); the gross
    // section gave σ 509.2593.
    auto in = Ingresso(LamieraSeiNervature(), {2000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera}, {100, 100});
    for (auto& p : in.Aste[0].SollSluFaseGetto)
        p = {{0, 0, 10000, 0}};
    const auto d = PreparaDatiProvvisori(in);
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    TVoceRiepilogo riep;
    VerificaLamieraFaseGetto(in, d, false, o, riep);
    ASSERT_EQ(o.ResistFase1.size(), 1u);
    EXPECT_TRUE(riep.Applicabile);
    EXPECT_NEAR(o.ResistFase1[0][4].Sid, 628.4799, 1e-3);
    EXPECT_NEAR(o.ResistFase1[0][4].CoefSic, 4.243042, 1e-5);
    EXPECT_EQ(o.Codici[EsitoResistenzaFase1], 0);
    for (auto& p : in.Aste[0].SollSluFaseGetto)
        p = {{0, 0, 100000, 0}};
    VerificaLamieraFaseGetto(in, PreparaDatiProvvisori(in), false, o, riep);
    EXPECT_EQ(o.Codici[EsitoResistenzaFase1], 5);
}

// Casting phase of an inclined member (riferimenti/lamiera_efficace.py): a
// thrust of 2,000 daN on the effective area of the compressed 1 mm sheet
// (ρ 0.7018 flanges, 0.7295 webs, Aeff/A 0.7153) adds to M / Weff: σ 887.38,
// Fs 3.005 against fyd = 280 / 1.05 (the gross area with the thrust
// relieving the bending gave Fs 6.316 against 280); a pull on the gross
// area, σ 813.67. Level, the axial force is left out.
TEST(PdlVerifiche, FaseDiGettoAstaInclinata)
{
    struct TCaso {
        float Salita, N;
        double Sid, Fs;
    };
    for (const TCaso c : {TCaso{200, -2000, 887.3784, 3.005107}, TCaso{200, 2000, 813.6651, 3.277358},
                          TCaso{0, -2000, 628.4799, 4.243042}}) {
        SCOPED_TRACE(c.N);
        auto in = Ingresso(LamieraSeiNervature(), {2000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera},
                           {100, 100});
        in.Nodi[1].y = c.Salita;
        EXPECT_NEAR(RapportoAreaEfficaceCompressa(GeometriaNervaturaPerTipo(in.Solaio), 1, 280), 0.715281, 1e-5);
        for (auto& p : in.Aste[0].SollSluFaseGetto)
            p = {{c.N, 0, 10000, 0}};
        quarnet::Tpdl_Dati_Output_ProgTCont o;
        TVoceRiepilogo riep;
        VerificaLamieraFaseGetto(in, PreparaDatiProvvisori(in), false, o, riep);
        ASSERT_EQ(o.ResistFase1.size(), 1u);
        EXPECT_NEAR(o.ResistFase1[0][4].Sid, c.Sid, 1e-3);
        EXPECT_NEAR(o.ResistFase1[0][4].CoefSic, c.Fs, 1e-5);
    }
}

// The effective section of a thin deck sheet (riferimenti/lamiera_efficace.py,
// EN 1993-1-3 5.5.2 with EN 1993-1-5 4.4): 0.8 mm, 55 mm deep, rib bottom 45,
// top flanges 75, S280GD. In sagging the top flanges keep ρ 0.487 and the
// webs stay whole; in hogging the rib bottom keeps 0.737. The casting phase
// on a record of 62 cm⁴/m: σ 556.0 on the gross section, 665.0 on the
// effective one (Fs 4.01 against 280 / 1.05); hogging 652.9.
TEST(PdlVerifiche, LamieraEfficace)
{
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(2);
    s.NumModuli(6);
    s.AltezzaNervatura(55);
    s.LarghezzaAlleggerimento(15);
    s.LarghezzaModulo2(45);
    s.LarghezzaModulo(75);
    s.SpessoreSoletta(60);
    s.SpessoreLamiera(0.8f);
    s.AreaLamiera(12.5f);
    s.InerziaLamiera(62);
    s.LarghezzaStriscia(900);
    const auto g = GeometriaNervaturaPerTipo(s);
    const auto pos = SezioneEfficaceLamiera(g, 0.8, 280, true);
    EXPECT_NEAR(pos.Ilorda, 93266.79, 1e-2);
    EXPECT_NEAR(pos.Ilorda / pos.vLorda, 3006.145, 1e-2);
    // The gross section's σ under 10,000 daN·cm on the 900 mm strip.
    EXPECT_NEAR(10000 / (62 / (pos.vLorda / 10) * 0.9), 556.0103, 1e-3);
    EXPECT_NEAR(pos.RhoFlangia, 0.487272, 1e-5);
    EXPECT_DOUBLE_EQ(pos.RhoAnima, 1.0);
    EXPECT_NEAR(pos.zG, 26.31112, 1e-4);
    EXPECT_NEAR(pos.Ieff, 72107.38, 1e-2);
    EXPECT_NEAR(pos.Weff, 2513.426, 1e-2);
    EXPECT_LE(pos.Iterazioni, 3);
    const auto neg = SezioneEfficaceLamiera(g, 0.8, 280, false);
    EXPECT_NEAR(neg.RhoFlangia, 0.736812, 1e-5);
    EXPECT_NEAR(neg.zG, 22.32075, 1e-4);
    EXPECT_NEAR(neg.Weff, 2560.048, 1e-2);
    // A thick sheet is whole: effective equals gross.
    const auto spessa = SezioneEfficaceLamiera(g, 3.0, 280, true);
    EXPECT_DOUBLE_EQ(spessa.RhoFlangia, 1.0);
    EXPECT_NEAR(spessa.Ieff, spessa.Ilorda, 1e-6 * spessa.Ilorda);
    EXPECT_EQ(SezioneEfficaceLamiera(TGeometriaNervatura{}, 0.8, 280, true).Weff, 0);

    auto in = Ingresso(s, {2000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera}, {100, 100});
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    TVoceRiepilogo riep;
    struct Caso {
        float M, sigma, fs;
    };
    for (const auto& c : {Caso{10000, 665.0078f, 4.009978f}, Caso{-10000, 652.8971f, 0}}) {
        for (auto& p : in.Aste[0].SollSluFaseGetto)
            p = {{0, 0, c.M, 0}};
        VerificaLamieraFaseGetto(in, PreparaDatiProvvisori(in), false, o, riep);
        EXPECT_NEAR(o.ResistFase1[0][4].Sid, c.sigma, 1e-3) << c.M;
        if (c.fs > 0)
            EXPECT_NEAR(o.ResistFase1[0][4].CoefSic, c.fs, 1e-5);
    }
}

// The steel-deck strip section (riferimenti/sezione_lamiera.py): the sheet
// as bars has its area and centroid by hand, its sagging MRd the hand
// strain-compatibility figure, within 3 % of EN 1994-1-1 9.7.2; a sheet
// that does not collaborate gives no sheet bars; M' = 1 is sagging.
TEST(PdlVerifiche, SezioneLamiera)
{
    const auto s = LamieraSeiNervature();
    Tpdl_class m;
    m.Clear();
    const auto dg = m.DatiGen();
    const auto g = GeometriaNervaturaPerTipo(s);
    const auto sez = CostruisciSezioneLamiera(g, s, dg, 10, 0, 10, 0, true, -1000);
    double A = 0, Sy = 0;
    int lamiera = 0;
    for (std::size_t k = 0; k < sez.Tipi.size(); ++k)
        if (sez.Tipi[k] == FerroFondoLamiera || sez.Tipi[k] == FerroAnimaLamiera) {
            const auto& f = sez.Sez.Ferri[k];
            const double a = std::numbers::pi * f.Diam * f.Diam / 4 / 100;
            A += a;
            Sy += a * f.Y;
            ++lamiera;
        }
    EXPECT_EQ(lamiera, 6 * (5 + 22));
    EXPECT_NEAR(A, 4.67, 1e-5);
    EXPECT_NEAR(Sy / A, 0.76841542, 1e-6);
    const double fcd10 = 0.85 * 25 / 1.5 * 10, fyd10 = 450 / 1.15 * 10;
    const auto e = VerificaSezioneSLU(sez.Sez, 0, -1000, 0, 0.002, 0.0035, fcd10, fyd10);
    EXPECT_NEAR(std::abs(e.MRd), 181763.2, 181763.2 * 2e-3);
    EXPECT_NEAR(std::abs(e.MRd), 180701.5, 180701.5 * 0.03);
    EXPECT_TRUE(e.Ok);
    auto nc = s;
    nc.LamieraNonCollaborante(1);
    EXPECT_TRUE(CostruisciSezioneLamiera(g, nc, dg, 10, 0, 10, 0, true, -1000).Sez.Ferri.empty());
    EXPECT_EQ(CostruisciSezioneLamiera(g, s, dg, 10, 0, 10, 0, true, 1).Sez.Ferri.size(), sez.Sez.Ferri.size());
    // No bars: no section; null actions: no check.
    EXPECT_FLOAT_EQ(VerificaSezioneSLU(CostruisciSezioneLamiera(g, nc, dg, 10, 0, 10, 0, true, -1000).Sez, 0, -1000, 0,
                                       0.002, 0.0035, fcd10, fyd10)
                        .Sicurezza,
                    0);
    EXPECT_FLOAT_EQ(VerificaSezioneSLU(sez.Sez, 5, 10, 0.5, 0.002, 0.0035, fcd10, fyd10).MRd, 100);
}

// Under two moments. The deck strip with a second moment of 1 daN·cm (the
// least that takes the two-moment road) keeps the resistances of one
// moment by hand (riferimenti/sezione_lamiera.py): sagging 181 763 daN·cm
// with the sheet in tension, hogging 48 884 on the distributed Ø8 alone;
// the safety factor is |MRd| / |MEd| on either road. A rib 40 × 20 cm with
// four Ø12 under (1.0, 0.5) · 10⁵ daN·cm (riferimenti/flessione_deviata.py,
// the ultimate plane whose resisting vector lies along the acting one):
// MRx, MRy and Fs as the script finds them, and one moment's sign turned
// turns the resisting one's.
TEST(PdlVerifiche, FlessioneDeviata)
{
    const auto s = LamieraSeiNervature();
    Tpdl_class m;
    m.Clear();
    const auto dg = m.DatiGen();
    const auto g = GeometriaNervaturaPerTipo(s);
    const double fcd10 = 0.85 * 25 / 1.5 * 10, fyd10 = 450 / 1.15 * 10;
    struct TCasoLamiera {
        double Mp, MRd;
        bool Ok;
    };
    for (const TCasoLamiera c : {TCasoLamiera{-1000, 181763.2, true}, TCasoLamiera{100000, 48884.2, false}}) {
        SCOPED_TRACE(c.Mp);
        const auto sez = CostruisciSezioneLamiera(g, s, dg, 10, 0, 10, 0, true, c.Mp);
        const auto una = VerificaSezioneSLU(sez.Sez, 0, c.Mp, 0, 0.002, 0.0035, fcd10, fyd10);
        const auto due = VerificaSezioneSLU(sez.Sez, 0, c.Mp, 1, 0.002, 0.0035, fcd10, fyd10);
        EXPECT_NEAR(std::abs(una.MRd), c.MRd, c.MRd * 2e-3);
        EXPECT_NEAR(std::abs(due.MRd), c.MRd, c.MRd * 2e-3);
        EXPECT_NEAR(due.Sicurezza, c.MRd / std::abs(c.Mp), c.MRd / std::abs(c.Mp) * 2e-3);
        EXPECT_NEAR(una.Sicurezza, due.Sicurezza, due.Sicurezza * 2e-3);
        EXPECT_EQ(due.Ok, c.Ok);
    }

    quarnet::TSezTrasvNew rib;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-20, -10}, {20, -10}, {20, 10}, {-20, 10}};
    rib.Poligoni.push_back(p);
    for (const float x : {-17.0f, 17.0f})
        for (const float y : {-7.0f, 7.0f})
            rib.Ferri.push_back({x, y, 12, 12});
    // One moment: the bars' uniaxial resistance.
    EXPECT_NEAR(std::abs(VerificaSezioneSLU(rib, 0, 100000, 0, 0.002, 0.0035, fcd10, fyd10).MRd), 143610.3,
                143610.3 * 2e-3);
    const double MRx = 142734.5, MRy = 71367.27, Fs = 1.427345;
    const auto e1 = VerificaSezioneSLU(rib, 0, 100000, 50000, 0.002, 0.0035, fcd10, fyd10);
    const auto e2 = VerificaSezioneSLU(rib, 0, 100000, -50000, 0.002, 0.0035, fcd10, fyd10);
    for (const auto& e : {e1, e2}) {
        EXPECT_NEAR(std::abs(e.MRd), MRx, MRx * 2e-3);
        EXPECT_NEAR(std::abs(e.M2Rd), MRy, MRy * 2e-3);
        EXPECT_NEAR(e.Sicurezza, Fs, Fs * 2e-3);
        EXPECT_TRUE(e.Ok);
    }
    EXPECT_LT(e1.M2Rd * e2.M2Rd, 0);
    EXPECT_GT(e1.MRd * e2.MRd, 0);
}

// An inclined deck strip pulled by 5 000 daN (the solver's axial force,
// tension positive; riferimenti/sezione_lamiera.py, the plane that carries
// N, the moment about the gross concrete centroid): sagging MRd 164 123
// daN·cm below the 181 763 of no axial force; taken as a thrust, as before,
// it was 197 460. A level strip leaves the axial force out.
TEST(PdlVerifiche, LamieraInclinataTesa)
{
    const auto s = LamieraSeiNervature();
    Tpdl_class mod;
    mod.Clear();
    const auto g = GeometriaNervaturaPerTipo(s);
    const double fcd10 = 0.85 * 25 / 1.5 * 10, fyd10 = 450 / 1.15 * 10;
    const auto sez = CostruisciSezioneLamiera(g, s, mod.DatiGen(), 10, 0, 10, 0, true, -1000);
    EXPECT_NEAR(std::abs(VerificaSezioneSLU(sez.Sez, -5000, -1000, 0, 0.002, 0.0035, fcd10, fyd10).MRd), 164123.4,
                164123.4 * 2e-3);
    EXPECT_NEAR(std::abs(VerificaSezioneSLU(sez.Sez, 5000, -1000, 0, 0.002, 0.0035, fcd10, fyd10).MRd), 197460.1,
                197460.1 * 2e-3);

    auto in = Ingresso(s, {2000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera}, {100, 100});
    const auto m = MaterialiVerifica(in);
    const Tpdl_ArrayCarSollSez azioni{{5000, 0, 100000, 0}};
    for (const bool inclinata : {true, false}) {
        SCOPED_TRACE(inclinata);
        TDatiSezione d;
        d.Slu = &azioni;
        d.LontanaEstremi = true;
        d.Inclinata = inclinata;
        quarnet::Tpdl_RisVer_Flex_ValRes_Camp flex;
        TFessureSezione fess;
        TVoceRiepilogo riep;
        VerificaSezioneLamiera(in, m, g, d, ImpaccaArmProg(0, 0, 0, 0), 4, flex, fess, riep);
        const auto atteso = VerificaSezioneSLU(sez.Sez, inclinata ? -5000 : 0, -100000, 0, m.EpsC2, m.EpsCu,
                                               m.fcd * 10, m.fyd * 10);
        EXPECT_FLOAT_EQ(std::abs(flex.Mrd), std::abs(atteso.MRd));
    }
}

// Hogging at the central support of two 4 m spans, −qL²/8 = −10 kN·m on the
// strip (riferimenti/sezione_lamiera.py): the distributed Ø8 alone resist
// 48 884 daN·cm, six Ø10 added (one per rib) 165 325: the design keeps six.
// Over the strip the first diameter of the list with which every section
// passes is kept; a moment no bar count resists leaves the last diameter
// with its failing results and code 6.
TEST(PdlVerifiche, ProgettoAllAppoggioCentrale)
{
    auto in = Ingresso(LamieraSeiNervature(), {4000, 4000},
                       {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera}, {200, 200, 200});
    const auto m = MaterialiVerifica(in);
    const auto g = GeometriaNervaturaPerTipo(in.Solaio);
    const Tpdl_ArrayCarSollSez azioni{{0, 0, -100000, 0}};
    TDatiSezione d;
    d.Slu = &azioni;
    d.LontanaEstremi = true;
    quarnet::Tpdl_RisVer_Flex_ValRes_Camp flex;
    int32_t arm = 0;
    const double dInf = 55 + 60 - 8 - 5 - 1, dSup = 55 + 60 - 20 - 5;
    TFessureSezione fess;
    EXPECT_EQ(ProgettaSezioneLamiera(in, m, g, d, 10, 60, 60, dInf, dSup, 4, flex, arm, fess), 0);
    EXPECT_FLOAT_EQ(fess.Freq.CoefSic, 100); // not a support section
    int nSup = 0, phiSup = 0, nInf = 0, phiInf = 0;
    SpacchettaArmProg(arm, nSup, phiSup, nInf, phiInf);
    EXPECT_EQ(nSup, 6);
    EXPECT_EQ(phiSup, 10);
    EXPECT_EQ(nInf, 0);
    EXPECT_EQ(phiInf, 0);
    EXPECT_NEAR(flex.Mrd, -165324.8, 165324.8 * 2e-3);
    EXPECT_NEAR(flex.CoefSic, 1.653248, 2e-3);
    const auto senza = CostruisciSezioneLamiera(g, in.Solaio, in.DatiGen, 10, 0, 10, 0, true, 100000);
    const auto e0 = VerificaSezioneSLU(senza.Sez, 0, 100000, 0, m.EpsC2, m.EpsCu, m.fcd * 10, m.fyd * 10);
    EXPECT_NEAR(std::abs(e0.MRd), 48884.2, 48884.2 * 2e-3);
    EXPECT_FALSE(e0.Ok);

    // Cracks at the support under a frequent hogging of 60 000 daN·cm with
    // the four Ø8 and six Ø10 (riferimenti/sezione_lamiera.py): wk 0.0466
    // mm against the ordinary environment's 0.4 mm.
    const Tpdl_ArrayCarSollSez freq{{0, 0, -60000, 0}}, nulla{{0, 0, 0, 0}};
    d.Appoggio = true;
    d.Frequente = &freq;
    d.QuasiPerm = &nulla;
    const auto f = VerificaFessureLamiera(in, m, g, d, 4, 10, 6);
    EXPECT_EQ(f.Freq.Presente, 1);
    EXPECT_FLOAT_EQ(f.Freq.Valore, -60000);
    EXPECT_FLOAT_EQ(f.Freq.Limite, 0.4f);
    EXPECT_NEAR(f.Freq.Calcolato, 0.046612, 1e-5);
    EXPECT_NEAR(f.Freq.CoefSic, 8.5814, 1e-3);
    EXPECT_FLOAT_EQ(f.QP.CoefSic, 100); // no hogging in the quasi-permanent actions
    EXPECT_FLOAT_EQ(f.QP.Calcolato, 0);

    auto strip = in;
    for (auto& a : strip.Aste)
        for (auto& p : a.SollSlu)
            p = azioni;
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    EXPECT_EQ(ProgettaArmatureLamiera(strip, {10, 12}, PreparaDatiProvvisori(strip), o), 10);
    EXPECT_EQ(o.Codici[EsitoResistenza], 0);
    for (auto& a : strip.Aste)
        for (auto& p : a.SollSlu)
            p = {{0, 0, -1e7, 0}};
    EXPECT_EQ(ProgettaArmatureLamiera(strip, {10, 12}, PreparaDatiProvvisori(strip), o), 12);
    EXPECT_EQ(o.Codici[EsitoResistenza], 6);
    SpacchettaArmProg(o.ArmProgCamp[1][4], nSup, phiSup, nInf, phiInf);
    EXPECT_EQ(phiSup, 12);
    EXPECT_LT(o.Flessione[1][4].CoefSic, 1);
}

namespace {

// Precast panels (type 3, mm): 500 mm modules with a 380 × 160 block on a
// 50 mm panel, topping 50; two modules on a 1 m strip.
TGRUFO_Solaio Predalle()
{
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(3);
    s.NumModuli(2);
    s.LarghezzaModulo(500);
    s.LarghezzaAlleggerimento(380);
    s.SpessoreLamiera(50);
    s.AltezzaNervatura(160);
    s.SpessoreSoletta(50);
    s.LarghezzaStriscia(1000);
    return s;
}

int Conta(const TSezioneSolaio& s, uint8_t tipo, double x0 = -1e9, double x1 = 1e9)
{
    int n = 0;
    for (std::size_t k = 0; k < s.Tipi.size(); ++k)
        if (s.Tipi[k] == tipo && s.Sez.Ferri[k].X >= x0 && s.Sez.Ferri[k].X <= x1)
            ++n;
    return n;
}

} // namespace

// The precast-panel section: blocks as voids over a panel with bars, as
// notches without; seven bars of a double-rib module with two per outer
// half-rib and three in the central rib: 2, 3, 2.
TEST(PdlVerifiche, SezionePredalle)
{
    Tpdl_class m;
    m.Clear();
    const auto dg = m.DatiGen();
    auto s = Predalle();
    s.NumBarreLastra(4);
    s.DiamBarreLastra(6);
    s.CopriferroBarreLastra(20);
    auto sez = CostruisciSezionePredalle(s, dg, false, -1000, 12, 4, 12, 0, true);
    EXPECT_EQ(sez.Sez.Poligoni.size(), 3u); // the outline and two voids
    EXPECT_EQ(Conta(sez, FerroInfProgetto), 4);
    EXPECT_EQ(Conta(sez, FerroLastra), 8);
    EXPECT_EQ(quarnet::ControllaSezione(sez.Sez), quarnet::EsitoSezioneOk);
    s.NumBarreLastra(0);
    sez = CostruisciSezionePredalle(s, dg, false, -1000, 12, 4, 12, 0, true);
    ASSERT_EQ(sez.Sez.Poligoni.size(), 1u);
    EXPECT_EQ(sez.Sez.Poligoni[0].Vertici.size(), 4u + 2 * 4);
    EXPECT_EQ(Conta(sez, FerroLastra), 0);
    EXPECT_EQ(quarnet::ControllaSezione(sez.Sez), quarnet::EsitoSezioneOk);
    // Hogging: the top bars alone, no distributed ones in an overhang.
    sez = CostruisciSezionePredalle(s, dg, true, 1000, 12, 4, 12, 5, true);
    EXPECT_EQ(Conta(sez, FerroSupProgetto), 5);
    EXPECT_EQ(Conta(sez, FerroSupDistribuito), 0);
    EXPECT_EQ(Conta(sez, FerroInfProgetto), 0);

    TGRUFO_Solaio d;
    d.TipoSolaioGrufo(4);
    d.NumModuli(1);
    d.LarghezzaModulo(1000);
    d.LarghezzaAlleggerimento(380);
    d.LarghezzaModulo2(100);
    d.SpessoreLamiera(50);
    d.AltezzaNervatura(160);
    d.SpessoreSoletta(50);
    d.LarghezzaStriscia(1000);
    int nSup = 0, nInt = 0, nEst = 0, nSemi = 0;
    MaxFerriPredalle(d, dg, 10, nSup, nInt, nEst, nSemi);
    EXPECT_EQ(nSemi, 2);
    EXPECT_EQ(nInt, 3);
    EXPECT_EQ(nEst, 4);
    sez = CostruisciSezionePredalle(d, dg, false, -1000, 10, 7, 10, 0, true);
    EXPECT_EQ(Conta(sez, FerroInfProgetto, 0, 7), 2);
    EXPECT_EQ(Conta(sez, FerroInfProgetto, 45, 55), 3);
    EXPECT_EQ(Conta(sez, FerroInfProgetto, 93, 100), 2);
    EXPECT_EQ(quarnet::ControllaSezione(sez.Sez), quarnet::EsitoSezioneOk);
    EXPECT_DOUBLE_EQ(LarghezzaNervaturePredalle(d, 380), 240);
    EXPECT_DOUBLE_EQ(LarghezzaNervaturePredalle(Predalle(), 380), 240);
    EXPECT_DOUBLE_EQ(FattoreSolettaSottile(Predalle()), 1.0);
    EXPECT_DOUBLE_EQ(FattoreSolettaSottile(LamieraSeiNervature()), 1.0);
}

// A precast-panel module 600 mm wide with 240 mm ribs (riferimenti/
// sezione_predalle.py): a half-rib holds three Ø10, spread evenly inside it
// (x 3, 6, 9 and 51, 54, 57 cm; before, the third bars stood at 15 and 63
// cm, in the block and past the strip, and the section could not be
// checked). The concrete by its outline (shoelace): 1044 cm², centroid
// 13.776 cm with the block as a void, 864 cm² and 16.125 cm with the panel
// cut away; sagging MRd 434 111 daN·cm by strain compatibility. Without
// blocks a module holds 19 bars.
namespace {

TGRUFO_Solaio PredalleNervaturaLarga()
{
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(3);
    s.NumModuli(1);
    s.LarghezzaModulo(600);
    s.LarghezzaAlleggerimento(360);
    s.SpessoreLamiera(50);
    s.AltezzaNervatura(160);
    s.SpessoreSoletta(60);
    s.LarghezzaStriscia(600);
    s.NumBarreLastra(4);
    s.DiamBarreLastra(6);
    s.CopriferroBarreLastra(20);
    return s;
}

} // namespace

TEST(PdlVerifiche, SezionePredalleNervaturaLarga)
{
    Tpdl_class m;
    m.Clear();
    auto dg = m.DatiGen();
    dg.CopriferroInf(20);
    auto s = PredalleNervaturaLarga();
    int nSup = 0, nInt = 0, nEst = 0, nSemi = 0;
    MaxFerriPredalle(s, dg, 10, nSup, nInt, nEst, nSemi);
    EXPECT_EQ(nSemi, 3);
    EXPECT_EQ(nEst, 6);
    auto area = [](const quarnet::TSezTrasvNew& z) {
        double A = 0, Sy = 0;
        for (const auto& p : z.Poligoni) {
            double a = 0, sy = 0;
            for (std::size_t i = 0; i < p.Vertici.size(); ++i) {
                const auto& u = p.Vertici[i];
                const auto& v = p.Vertici[(i + 1) % p.Vertici.size()];
                const double cr = double(u.X) * v.Y - double(v.X) * u.Y;
                a += cr / 2;
                sy += (double(u.Y) + v.Y) * cr / 6;
            }
            const double segno = (p.TipoPoligono == quarnet::PoligonoForo ? -1 : 1) * (a < 0 ? -1 : 1);
            A += segno * a;
            Sy += segno * sy;
        }
        return std::array{A, Sy / A};
    };
    const auto sez = CostruisciSezionePredalle(s, dg, false, -1000, 10, 6, 10, 0, true);
    std::vector<double> xs;
    for (std::size_t k = 0; k < sez.Tipi.size(); ++k)
        if (sez.Tipi[k] == FerroInfProgetto)
            xs.push_back(sez.Sez.Ferri[k].X);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 6u);
    const double attese[] = {3.0, 6.0, 9.0, 51.0, 54.0, 57.0};
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_NEAR(xs[k], attese[k], 1e-5) << k;
    EXPECT_EQ(quarnet::ControllaSezione(sez.Sez), quarnet::EsitoSezioneOk);
    const auto g1 = area(sez.Sez);
    EXPECT_NEAR(g1[0], 1044.0, 1e-3);
    EXPECT_NEAR(g1[1], 13.7758621, 1e-5);
    double xG = 0, yG = 0;
    quarnet::baricentro(sez.Sez, xG, yG);
    EXPECT_NEAR(yG, 13.7758621, 1e-5);
    const double fcd10 = 0.85 * 25 / 1.5 * 10, fyd10 = 450 / 1.15 * 10;
    const auto e = VerificaSezioneSLU(sez.Sez, 0, -1000, 0, 0.002, 0.0035, fcd10, fyd10);
    EXPECT_TRUE(e.Ok);
    EXPECT_NEAR(std::abs(e.MRd), 434111.4, 434111.4 * 2e-3);
    s.NumBarreLastra(0);
    const auto g2 = area(CostruisciSezionePredalle(s, dg, false, -1000, 10, 6, 10, 0, true).Sez);
    EXPECT_NEAR(g2[0], 864.0, 1e-3);
    EXPECT_NEAR(g2[1], 16.125, 1e-5);
    // Without blocks: the whole module's width holds 19 bars, at the top too.
    s.LarghezzaAlleggerimento(0);
    MaxFerriPredalle(s, dg, 10, nSup, nInt, nEst, nSemi);
    EXPECT_EQ(nSemi, 19);
    EXPECT_EQ(nEst, 19);
    EXPECT_EQ(nSup, 19);
    EXPECT_EQ(nInt, 0);
}

// The design of that section's rib bars under a sagging moment alone
// (riferimenti/sezione_predalle.py): the least count whose resistance
// reaches it, 5 Ø10 under 360 000 daN·cm (MRd 381 801, 4 give 328 530), 6
// under 400 000 (MRd 434 111, 5 give 381 801); under 450 000 the six the
// ribs hold are kept and fail (Fs 0.9647).
TEST(PdlVerifiche, ProgettoSezionePredalle)
{
    auto in = Ingresso(PredalleNervaturaLarga(), {4000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera}, {0, 0});
    in.DatiGen.CopriferroInf(20);
    const auto m = MaterialiVerifica(in);
    const struct {
        float M;
        int n;
        double MRd, Fs;
    } casi[] = {{360000, 5, 381800.6, 1.060557}, {400000, 6, 434111.4, 1.085279}, {450000, 6, 434111.4, 0.964692}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.M);
        const Tpdl_ArrayCarSollSez azioni{{0, 0, c.M, 0}};
        TDatiSezione d;
        d.Slu = &azioni;
        quarnet::Tpdl_RisVer_Flex_ValRes_Camp flex;
        int32_t arm = 0;
        EXPECT_EQ(ProgettaSezionePredalle(in, m, d, 10, 6, 6, flex, arm), 0);
        int nSup = 0, phiSup = 0, nInf = 0, phiInf = 0;
        SpacchettaArmProg(arm, nSup, phiSup, nInf, phiInf);
        EXPECT_EQ(nInf, c.n);
        EXPECT_EQ(phiInf, 10);
        EXPECT_EQ(nSup, 0);
        EXPECT_FLOAT_EQ(flex.Msd, c.M);
        EXPECT_NEAR(std::abs(flex.Mrd), c.MRd, c.MRd * 2e-3);
        EXPECT_NEAR(flex.CoefSic, c.Fs, 2e-3);
    }
}

// The ribs' shear without bars (riferimenti/verifiche_solaio.py): form A's
// minimum term, 2352.1 daN on 240 mm of ribs; a 4 m span with V from 4000
// to −4000 daN fails at its two end eighths, passes there with the blocks
// halved (6076.3 daN), and its solid strips reach 830 mm from each end.
TEST(PdlVerifiche, TaglioPredalle)
{
    auto in = Ingresso(Predalle(), {4000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera}, {200, 200});
    in.DatiGen.Normativa(3);
    for (std::size_t j = 0; j < 9; ++j)
        in.Aste[0].SollSlu[j] = {{0, 4000.0f - 1000.0f * static_cast<float>(j), 0, 0}};
    in.Aste[0].LargIni = in.Aste[0].LargFin = 0; // the values at the node axes
    const auto d = PreparaDatiProvvisori(in);
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    TVoceRiepilogo riep;
    VerificaTaglioPredalle(in, d, o, riep);
    ASSERT_EQ(o.Taglio.size(), 1u);
    const auto& t = o.Taglio[0];
    EXPECT_NEAR(t[2].Vrd, 2352.1, 0.1);
    EXPECT_NEAR(t[0].Vrd, 6076.3, 0.1);
    for (std::size_t j : {0u, 1u, 7u, 8u})
        EXPECT_FLOAT_EQ(LarghezzaBlocco(t[j]), 190) << j;
    for (std::size_t j = 2; j <= 6; ++j)
        EXPECT_FLOAT_EQ(LarghezzaBlocco(t[j]), 380) << j;
    EXPECT_EQ(o.Codici[EsitoTaglio], 0);
    const auto f = FasciaPiena(o, 0);
    EXPECT_FLOAT_EQ(f.LungInizio, 830);
    EXPECT_FLOAT_EQ(f.LungFine, 830);
    EXPECT_FLOAT_EQ(f.LargInizio, 190);
    EXPECT_FLOAT_EQ(f.LargFine, 190);
    EXPECT_TRUE(riep.Applicabile);
    EXPECT_NEAR(riep.Min, 2352.1 / 2000, 1e-4);
    // Without shear a section keeps VEd 0, VRd 100, Fs 100; a member
    // without shear anywhere leaves the summary's entry unchecked.
    for (std::size_t j = 0; j < 9; ++j)
        in.Aste[0].SollSlu[j] = {{0, 0, 0, 0}};
    VerificaTaglioPredalle(in, PreparaDatiProvvisori(in), o, riep);
    EXPECT_FLOAT_EQ(o.Taglio[0][4].Vrd, 100);
    EXPECT_FLOAT_EQ(o.Taglio[0][4].CoefSic, 100);
    EXPECT_FALSE(riep.Applicabile);
    EXPECT_FLOAT_EQ(FasciaPiena(o, 0).LungInizio, 0);
    // A shear of round-off (1 daN at most) is no demand: its cap of 100
    // stays out of the summary's range (it made the largest 100 before).
    for (std::size_t j = 0; j < 9; ++j)
        in.Aste[0].SollSlu[j] = {{0, j == 4 ? 2000.0f : 0.5f, 0, 0}};
    TVoceRiepilogo arrotondato;
    VerificaTaglioPredalle(in, PreparaDatiProvvisori(in), o, arrotondato);
    EXPECT_FLOAT_EQ(o.Taglio[0][0].CoefSic, 100);
    EXPECT_LT(o.Taglio[0][4].CoefSic, 100);
    EXPECT_FLOAT_EQ(arrotondato.Max, o.Taglio[0][4].CoefSic);
    EXPECT_FLOAT_EQ(arrotondato.Min, o.Taglio[0][4].CoefSic);
}

// The final pass: a floor without checks keeps every member passed; a
// failed casting-phase deflection fails that member alone; a failed
// punching of a precast-panel floor fails every member.
TEST(PdlVerifiche, EsitoFinale)
{
    auto in = Ingresso(LamieraSeiNervature(), {2000, 2000, 2000},
                       {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera},
                       {50, 100, 100, 100});
    in.Solaio.TipoSolaioGrufo(7);
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    VerificaSolaio(in, {}, o);
    EXPECT_EQ(o.EsitiCampate, (std::vector<uint8_t>{1, 1, 1}));
    EXPECT_EQ(o.FlagJ, 1);
    EXPECT_TRUE(o.Flessione.empty());
    EXPECT_EQ(o.ListaH.size(), 4u);
    EXPECT_EQ(o.Codici, (std::array<uint8_t, 11>{}));

    in.Solaio.TipoSolaioGrufo(1);
    in.DatiGen.VerDeformFase1(1);
    o = {};
    o.DefFase1.assign(3, {1, 2000, 8, 4, 2});
    o.DefFase1[1].CoefSic = 0.8f;
    EsitoFinaleElementi(in, o);
    EXPECT_EQ(o.EsitiCampate, (std::vector<uint8_t>{1, 0, 1}));
    EXPECT_EQ(o.Codici[EsitoDeformFase1], 1);
    EXPECT_EQ(o.FlagJ, 0);

    in.Solaio.TipoSolaioGrufo(3);
    o = {};
    o.PunzCoefSic = 0.9f;
    EsitoFinaleElementi(in, o);
    EXPECT_EQ(o.EsitiCampate, (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_EQ(o.Codici[EsitoPunzonamento], 8);

    // A record holding a value that is no finite number fails whatever its
    // factor: a deflection, a moment, the punching load, each at its cap.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct TCaso {
        const char* nome;
        uint8_t tipo;
        void (*modifica)(quarnet::Tpdl_Dati_Output_ProgTCont&, float);
        std::vector<uint8_t> esiti;
        std::size_t byte;
        uint8_t codice;
    };
    for (const auto& c :
         {TCaso{"freccia in fase 1", 1, [](auto& x, float v) { x.DefFase1[2].Freccia = v; }, {1, 1, 0},
                EsitoDeformFase1, 1},
          TCaso{"momento", 1, [](auto& x, float v) { x.Flessione[0][4].Msd = v; }, {0, 1, 1}, EsitoResistenza, 6},
          TCaso{"taglio", 3, [](auto& x, float v) { x.Taglio[1][0].Vsd = v; }, {1, 0, 1}, EsitoTaglio, 7},
          TCaso{"punzonamento", 3, [](auto& x, float v) { x.PunzVsd = v; }, {0, 0, 0}, EsitoPunzonamento, 8}}) {
        SCOPED_TRACE(c.nome);
        in.Solaio.TipoSolaioGrufo(c.tipo);
        o = {};
        o.DefFase1.assign(3, {1, 2000, 8, 4, 2});
        o.Flessione.assign(3, std::vector<quarnet::Tpdl_RisVer_Flex_ValRes_Camp>(9, {0, -1000, 0, -5000, 100}));
        o.Taglio.assign(3, std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(9, {100, 2000, 100}));
        o.PunzVsd = 5, o.PunzVrd = 50, o.PunzCoefSic = 100;
        EsitoFinaleElementi(in, o);
        EXPECT_EQ(o.EsitiCampate, (std::vector<uint8_t>{1, 1, 1}));
        c.modifica(o, nan);
        EsitoFinaleElementi(in, o);
        EXPECT_EQ(o.EsitiCampate, c.esiti);
        EXPECT_EQ(o.Codici[c.byte], c.codice);
        EXPECT_EQ(o.FlagJ, 0);
    }
    // The deflection check itself: not a number fails (std::min gave it
    // the cap of 100).
    quarnet::Tpdl_RisVer_Deform_TravCont d;
    EsitoDeformabilita(d, nan, 16);
    EXPECT_EQ(d.CoefSic, 0);
    EsitoDeformabilita(d, 0, 16);
    EXPECT_EQ(d.CoefSic, 100);

    in.NumAste = 0;
    in.Aste.clear();
    o = {};
    EsitoFinaleElementi(in, o);
    EXPECT_TRUE(o.EsitiCampate.empty());
    EXPECT_EQ(o.FlagJ, 1);
}

namespace {

// Two 4 m spans of the given floor on three 200 mm supports, 5 kN/m² of
// service load, calculated in both phases; the check input of the result.
Tpdl_DatiInput_ProgTCont Calcolata(const TGRUFO_Solaio& s, const std::string& nome, float luce = 4000)
{
    Tpdl_class m;
    m.Clear();
    m.solaio(s);
    while (m.NumNodi() < 3)
        m.AddNodo();
    for (int i = 0; i < 3; ++i) {
        m.SetPt(i, luce * static_cast<float>(i), 0);
        m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 200);
    }
    auto g = m.DatiGen();
    g.CaricoEsercizioFase2(500);
    for (int i : {2, 3})
        g.DiametroAmmesso(i, true); // Ø10, Ø12
    m.DatiGen(g);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "pdl_verifiche";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF c1, c2;
    c1.setNomeFileCalcolo((dir / (nome + "1.calc")).string());
    c2.setNomeFileCalcolo((dir / (nome + "2.calc")).string());
    TCalcoloSolaio calc;
    std::string msg;
    EXPECT_TRUE(calc.EseguiCalcolo(m, &c1, &c2, msg)) << msg << calc.Stato();
    corlin::TPreparaDatiInviluppo inv1, inv2;
    checkdata::PreparaInviluppiSolaio(inv1, c1, 0, m.GetNumAzioniFisse(0), {0, 7}, m);
    checkdata::PreparaInviluppiSolaio(inv2, c2, 1, m.GetNumAzioniFisse(1), {0, 2, 3, 4}, m);
    auto in = BuildDatiInputVerifiche(m, &inv1, &inv2, true);
    in.DatiGen.VerLarghezzaAppoggi(1);
    return in;
}

} // namespace

// The whole check of a calculated steel deck and of a precast-panel floor:
// every section designed and checked with figures, the designed bars carry
// the central support's moment, two runs in a row give the same output.
TEST(PdlVerifiche, VerificaSolaioCalcolato)
{
    auto p = Predalle();
    p.NumBarreLastra(4);
    p.DiamBarreLastra(6);
    p.CopriferroBarreLastra(20);
    p.NumTralicci(1);
    p.NumCorrSup(1);
    p.DiamCorrSup(8);
    p.DiamCorrInf(6);
    p.DiamParete(6);
    p.AltezzaTraliccio(120);
    p.AffondamentoTraliccio(20);
    // A 1.25 mm sheet over two 3 m spans: the 1 mm one does not carry the
    // wet concrete over the central support of two 4 m spans
    // (LamieraSottileSullAppoggioCentrale), nor does a 1.5 mm one now that
    // the casting phase's weights take their factors (support Fs 0.83).
    auto lamiera = LamieraSeiNervature();
    lamiera.SpessoreLamiera(1.25f);
    for (const auto& [s, nome] : {std::pair{lamiera, std::string("lamiera")}, std::pair{p, std::string("predalle")}}) {
        SCOPED_TRACE(nome);
        const auto in = Calcolata(s, nome, s.TipoSolaioGrufo() == 3 ? 4000.0f : 3000.0f);
        const auto diametri = DiametriAmmessi(in.DatiGen);
        ASSERT_EQ(diametri, (std::vector<uint8_t>{10, 12}));
        quarnet::Tpdl_Dati_Output_ProgTCont o1, o2;
        VerificaSolaio(in, diametri, o1);
        VerificaSolaio(in, diametri, o2);
        EXPECT_EQ(o1, o2);
        // The bars laid give every section at least the bars designed for
        // it, of the designed diameter, and every group is drawn.
        quarnet::Tpdl_Dati_Output_ProgTCont p;
        const auto provv = PreparaDatiProvvisori(in);
        const int phi = s.TipoSolaioGrufo() == 3 ? ProgettaArmaturePredalle(in, diametri, provv, p)
                                                 : ProgettaArmatureLamiera(in, diametri, provv, p);
        ASSERT_EQ(p.ArmProgCamp.size(), o1.ArmProgCamp.size());
        for (std::size_t k = 0; k < p.ArmProgCamp.size(); ++k)
            for (std::size_t j = 0; j < 9; ++j) {
                int a = 0, pa = 0, b = 0, pb = 0, c = 0, pc = 0, d = 0, pd = 0;
                SpacchettaArmProg(p.ArmProgCamp[k][j], a, pa, b, pb);
                SpacchettaArmProg(o1.ArmProgCamp[k][j], c, pc, d, pd);
                EXPECT_GE(c, a) << k << "," << j;
                EXPECT_GE(d, b) << k << "," << j;
                EXPECT_EQ(pc, phi);
                EXPECT_EQ(pd, phi);
            }
        EXPECT_FALSE(o1.Barre.empty());
        for (const auto& b : o1.Barre) {
            const auto g = GraficoBarraDaImmagine(b);
            EXPECT_GT(g.Numero, 0);
            EXPECT_EQ(g.Diametro, phi);
            EXPECT_GE(g.Punti.size(), 2u);
        }
        ASSERT_EQ(o1.Flessione.size(), 2u);
        ASSERT_EQ(o1.Taglio.size(), 2u);
        for (const auto& r : o1.Flessione)
            for (const auto& f : r)
                EXPECT_GE(f.CoefSic, 1);
        // The central support: hogging with top bars designed.
        const auto& f = o1.Flessione[0][8];
        EXPECT_LT(f.Msd, 0);
        EXPECT_LE(f.Mrd, f.Msd);
        int nSup = 0, phiSup = 0, nInf = 0, phiInf = 0;
        SpacchettaArmProg(o1.ArmProgCamp[0][8], nSup, phiSup, nInf, phiInf);
        EXPECT_GT(nSup, 0);
        EXPECT_EQ(o1.EsitiCampate.size(), 2u);
        const auto riep = LeggiRiepilogo(o1);
        EXPECT_TRUE(riep[2].Applicabile);
        EXPECT_TRUE(riep[3].Applicabile);
        EXPECT_GE(riep[2].Min, 1);
        // Shear passes everywhere, the round-off shear at the sections of
        // no shear included.
        EXPECT_EQ(o1.Codici[EsitoTaglio], 0);
        EXPECT_EQ(o1.FlagJ, 1);
        // Punching, with the bottom bars' distance of the diameter kept.
        quarnet::Tpdl_Dati_Output_ProgTCont q;
        TVoceRiepilogo rp;
        const auto m = MaterialiVerifica(in);
        VerificaPunzonamento(in.Solaio, m.fck, m.Rck, in.DatiGen.ForzaPunzonamento(),
                             in.DatiGen.LatoImprontaPunzonamento(), in.DatiGen.CopriferroInf() + phi / 2.0, q, rp);
        EXPECT_GT(q.PunzVrd, 0);
        EXPECT_FLOAT_EQ(o1.PunzVrd, q.PunzVrd);
        // No force to punch on this floor: the factor is the cap of 100,
        // once a passed summary entry; the entry now stays unchecked.
        EXPECT_FLOAT_EQ(in.DatiGen.ForzaPunzonamento(), 0);
        EXPECT_FLOAT_EQ(q.PunzCoefSic, 100);
        EXPECT_FALSE(riep[4].Applicabile);
        EXPECT_FALSE(rp.Applicabile);
        if (s.TipoSolaioGrufo() == 3) {
            EXPECT_EQ(o1.FlexPredF1.size(), 2u);
            EXPECT_TRUE(o1.FessFreq.empty());
        } else {
            EXPECT_EQ(o1.ResistFase1.size(), 2u);
            // Cracks at the three supports, checked and within the limits.
            ASSERT_EQ(o1.FessFreq.size(), 2u);
            EXPECT_EQ(o1.FessFreq[0][8].Presente, 1);
            EXPECT_EQ(o1.FessFreq[0][4].Presente, 0);
            // The record is packed: its floats are read by value, never
            // bound to a reference at an odd address.
            const float wk = o1.FessQPerm[0][8].Calcolato, fs = o1.FessQPerm[0][8].CoefSic;
            EXPECT_GT(wk, 0);
            EXPECT_GE(fs, 1);
            EXPECT_TRUE(riep[6].Applicabile);
            EXPECT_EQ(o1.Codici[EsitoFessurazione], 0);
            // The summary's crack cells over the supports with a hogging
            // moment only: the end supports' entries (no moment, the cap
            // of 100) are no crack check.
            for (const auto& [fam, k] : {std::pair{&o1.FessFreq, std::size_t{6}}, std::pair{&o1.FessQPerm, std::size_t{7}}}) {
                float mn = FLT_MAX, mx = 0;
                int senza = 0;
                for (const auto& riga : *fam)
                    for (const auto& e : riga) {
                        const float v = e.Valore, c = e.CoefSic;
                        if (e.Presente == 0)
                            continue;
                        if (v == 0) {
                            ++senza;
                            EXPECT_FLOAT_EQ(c, 100.0f);
                            continue;
                        }
                        mn = std::min(mn, c), mx = std::max(mx, c);
                    }
                EXPECT_EQ(senza, 2) << k;
                EXPECT_FLOAT_EQ(riep[k].Min, mn) << k;
                EXPECT_FLOAT_EQ(riep[k].Max, mx) << k;
            }
        }
    }
}

// Punching of a deck strip takes the bottom bars' distance of the diameter
// the design kept (riferimenti/punzonamento_solaio.py): with the list Ø2,
// Ø10 the 2 mm bars cannot carry the central support and Ø10 is kept, so
// d = 55 + 1 + 60 − (20 + 10/2) = 91 mm: u 900.991 mm, k 1.509, VpRd
// 22.458 kN under 5 kN on a 100 mm print (the first diameter's d = 95 mm
// gave 22.797 kN).
TEST(PdlVerifiche, PunzonamentoColDiametroTenuto)
{
    auto in = Calcolata(LamieraSeiNervature(), "punzonamento");
    in.DatiGen.CopriferroInf(20);
    in.DatiGen.ForzaPunzonamento(5);
    in.DatiGen.LatoImprontaPunzonamento(100);
    const std::vector<uint8_t> diametri{2, 10};
    quarnet::Tpdl_Dati_Output_ProgTCont p, o;
    EXPECT_EQ(ProgettaArmatureLamiera(in, diametri, PreparaDatiProvvisori(in), p), 10);
    VerificaSolaio(in, diametri, o);
    EXPECT_NEAR(o.PunzVrd, 22.4582999, 1e-5);
    EXPECT_NEAR(o.PunzCoefSic, 4.4916600, 1e-5);
    EXPECT_EQ(o.Codici[EsitoPunzonamento], 0);
}

// The narrowed zones of a span joined to the nearer support
// (riferimenti/fasce_piene.py): one zone or two, the span's own ends
// supported or props, the distances through the neighbouring spans; ties
// go to the end.
TEST(PdlVerifiche, DecisioneFascePiene)
{
    const struct {
        int s0, s1, e0, e1;
        bool inizio, fine;
        double L8, sx, dx;
        bool estI, estF;
        int r0, r1, r2, r3;
    } casi[] = {
        {0, 1, 0, 1, true, true, 500, 0, 0, true, false, 0, 1, 0, 1},
        {0, 8, 0, 8, true, true, 500, 0, 0, true, true, 0, 8, 0, 8},
        {2, 3, 2, 3, true, true, 500, 0, 0, true, false, 0, 3, 2, 3},
        {5, 6, 5, 6, true, true, 500, 0, 0, false, true, 5, 6, 5, 8},
        {3, 5, 3, 5, true, true, 500, 0, 0, false, true, 3, 5, 3, 8},
        {5, 6, 5, 6, true, false, 500, 0, 2000, true, false, 0, 6, 5, 6},
        {2, 3, 2, 3, false, true, 500, 2000, 0, false, true, 2, 3, 2, 8},
        {2, 4, 2, 4, false, false, 250, 2000, 2000, true, false, 0, 4, 2, 4},
        {2, 4, 2, 4, false, false, 250, 3000, 2000, false, true, 2, 4, 2, 8},
        {0, 1, 7, 8, true, true, 500, 0, 0, true, true, 0, 1, 7, 8},
        {0, 1, 5, 6, true, true, 500, 0, 0, true, true, 0, 1, 5, 8},
        {0, 1, 3, 6, true, true, 500, 0, 0, true, false, 0, 3, 3, 6},
        {1, 2, 6, 8, true, true, 500, 0, 0, true, true, 0, 2, 6, 8},
        {3, 3, 5, 8, true, true, 500, 0, 0, false, true, 3, 3, 3, 8},
        {2, 2, 5, 6, true, false, 500, 0, 2000, true, false, 0, 6, 5, 6},
        {2, 3, 5, 6, false, true, 500, 2000, 0, false, true, 2, 3, 2, 8},
        {1, 2, 6, 7, false, false, 250, 2000, 2000, true, true, 0, 2, 6, 8},
        // Neither zone at its end of a span supported at both (the zone at
        // the end was left unjoined, or both were).
        {1, 1, 7, 7, true, true, 500, 0, 0, true, true, 0, 1, 7, 8},
        {1, 2, 5, 5, true, true, 500, 0, 0, true, false, 0, 5, 5, 5},
        {2, 2, 4, 7, true, true, 500, 0, 0, false, true, 2, 2, 2, 8},
        {3, 3, 5, 5, true, true, 500, 0, 0, false, true, 3, 3, 3, 8},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.s0 << "-" << c.s1 << ", " << c.e0 << "-" << c.e1 << ", " << c.inizio
                                        << c.fine << ", " << c.sx << "/" << c.dx);
        TZoneFascePiene z{c.s0, c.s1, c.e0, c.e1};
        DecidiFascePiene(z, c.inizio, c.fine, c.L8, c.sx, c.dx);
        EXPECT_EQ(z.EstendiInizio, c.estI);
        EXPECT_EQ(z.EstendiFine, c.estF);
        EXPECT_EQ((std::array{z.s0, z.s1, z.e0, z.e1}), (std::array{c.r0, c.r1, c.r2, c.r3}));
    }
}

// A span supported at both ends whose sections 1 and 7 fail while its end
// sections pass (riferimenti/fasce_piene.py): both zones reach their own
// support, 780 mm of solid strip at each end; before, the zone at section 7
// stayed narrowed in the check with no solid strip at the end. A failing
// section between two zones goes with the nearer one; an overhang's zone
// goes to its support.
TEST(PdlVerifiche, FasceZoneInterne)
{
    auto in = Ingresso(Predalle(), {4000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera}, {0, 0});
    in.DatiGen.Normativa(3);
    for (std::size_t j = 0; j < 9; ++j)
        in.Aste[0].SollSlu[j] = {{0, j == 1 || j == 7 ? 4000.0f : 1000.0f, 0, 0}};
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    TVoceRiepilogo riep;
    VerificaTaglioPredalle(in, PreparaDatiProvvisori(in), o, riep);
    for (std::size_t j = 0; j < 9; ++j)
        EXPECT_FLOAT_EQ(LarghezzaBlocco(o.Taglio[0][j]), j <= 1 || j >= 7 ? 190 : 380) << j;
    EXPECT_EQ(o.Codici[EsitoTaglio], 0);
    EXPECT_FLOAT_EQ(FasciaPiena(o, 0).LungInizio, 780);
    EXPECT_FLOAT_EQ(FasciaPiena(o, 0).LungFine, 780);
    // Section 4 failing too: as far from both zones, it goes with the last
    // one, whose strip runs from the end over sections 8 to 4 and the part
    // of the next eighth, 2280 mm (before, section 4 stayed narrowed alone).
    in.Aste[0].SollSlu[4] = {{0, 4000.0f, 0, 0}};
    VerificaTaglioPredalle(in, PreparaDatiProvvisori(in), o, riep);
    for (std::size_t j = 0; j < 9; ++j)
        EXPECT_FLOAT_EQ(LarghezzaBlocco(o.Taglio[0][j]), j <= 1 || j >= 4 ? 190 : 380) << j;
    EXPECT_EQ(o.Codici[EsitoTaglio], 0);
    EXPECT_FLOAT_EQ(FasciaPiena(o, 0).LungInizio, 780);
    EXPECT_FLOAT_EQ(FasciaPiena(o, 0).LungFine, 2280);
    // An overhang from a support to a free end failing at section 1 alone:
    // the zone goes to the support, 780 mm (before, it stayed alone).
    auto c = Ingresso(Predalle(), {4000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Libero}, {0, 0});
    c.DatiGen.Normativa(3);
    for (std::size_t j = 0; j < 9; ++j)
        c.Aste[0].SollSlu[j] = {{0, j == 1 ? 4000.0f : 1000.0f, 0, 0}};
    VerificaTaglioPredalle(c, PreparaDatiProvvisori(c), o, riep);
    for (std::size_t j = 0; j < 9; ++j)
        EXPECT_FLOAT_EQ(LarghezzaBlocco(o.Taglio[0][j]), j <= 1 ? 190 : 380) << j;
    EXPECT_FLOAT_EQ(FasciaPiena(o, 0).LungInizio, 780);
    EXPECT_FLOAT_EQ(FasciaPiena(o, 0).LungFine, 0);
}

// A solid strip's length (riferimenti/fasce_piene.py): an 8 m span with its
// end sections' blocks halved; at the start V0 4000, V1 3000 and VRd1
// 3268.8 daN give 731.2 mm, stored 740; at the end V8 4000, V7 3000, VRd7
// 3500 give 500. A steel deck keeps no solid strips.
TEST(PdlVerifiche, LunghezzaFasciaPiena)
{
    auto in = Ingresso(Predalle(), {8000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera}, {0, 0});
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    o.Taglio.assign(1, std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(9));
    auto& t = o.Taglio[0];
    for (std::size_t j = 0; j < 9; ++j)
        ImpostaLarghezzeTaglio(t[j], j == 0 || j == 8 ? 190 : 380, 0);
    t[0].Vsd = t[8].Vsd = 4000;
    t[1].Vsd = t[7].Vsd = 3000;
    t[1].Vrd = 3268.8f;
    t[7].Vrd = 3500;
    LunghezzeFascePiene(in, o);
    const auto f = FasciaPiena(o, 0);
    EXPECT_FLOAT_EQ(f.LungInizio, 740);
    EXPECT_FLOAT_EQ(f.LungFine, 500);
    EXPECT_FLOAT_EQ(f.LargInizio, 190);
    EXPECT_FLOAT_EQ(f.LargFine, 190);
    in.Solaio.TipoSolaioGrufo(2);
    LunghezzeFascePiene(in, o);
    ASSERT_EQ(o.ListaL.size(), 1u);
    EXPECT_FLOAT_EQ(FasciaPiena(o, 0).LungInizio, 0);
    EXPECT_FLOAT_EQ(FasciaPiena(o, 0).LungFine, 0);
}

// A rib zone failing in the middle of a span between props is joined to the
// nearer support of the strip, measured through the neighbouring spans:
// sections 2 to 4 of the middle of three 2 m spans (figures in
// riferimenti/verifiche_solaio.py) on supports, props,
// props, supports are 2500 mm from the left support and 3000 from the
// right one, so the narrowed blocks run from the span's start to section 4.
TEST(PdlVerifiche, FasciaPienaVersoAppoggioVicino)
{
    using V = Tpdl_VincE;
    auto in = Ingresso(Predalle(), {2000, 2000, 2000}, {V::VE_Cerniera, V::VE_Puntello, V::VE_Puntello, V::VE_Cerniera},
                       {0, 0, 0, 0});
    in.DatiGen.Normativa(3);
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 9; ++j)
            in.Aste[i].SollSlu[j] = {{0, i == 1 && j >= 2 && j <= 4 ? 4000.0f : 1000.0f, 0, 0}};
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    TVoceRiepilogo riep;
    VerificaTaglioPredalle(in, PreparaDatiProvvisori(in), o, riep);
    for (std::size_t j = 0; j < 9; ++j)
        EXPECT_FLOAT_EQ(LarghezzaBlocco(o.Taglio[1][j]), j <= 4 ? 190 : 380) << j;
    for (std::size_t j = 0; j < 9; ++j) {
        EXPECT_FLOAT_EQ(LarghezzaBlocco(o.Taglio[0][j]), 380);
        EXPECT_FLOAT_EQ(LarghezzaBlocco(o.Taglio[2][j]), 380);
    }
    EXPECT_EQ(o.Codici[EsitoTaglio], 0);
    // Four eighths, then the fifth's part where the shear, from 4000 to 1000
    // daN, stays above section 5's resistance (riferimenti/verifiche_solaio.py).
    EXPECT_FLOAT_EQ(FasciaPiena(o, 1).LungInizio, 1140);
    EXPECT_FLOAT_EQ(FasciaPiena(o, 1).LungFine, 0);
}

// A precast-panel floor from the model's floor type (cm): 26 cm deep with a
// 5 cm topping, ribs 12 cm wide every 50 cm, blocks 16 cm high: modules of
// 500 mm with a 380 mm block on a 50 mm panel, the strip as wide as its
// four modules; the double-rib kind holds two blocks about a central rib.
TEST(PdlVerifiche, PredalleDalTipoDelModello)
{
    for (const int tipo : {3, 4}) {
        checkdata::TGRUFO_Solaio r;
        r.CodiceTipo = tipo;
        r.Numero = tipo == 3 ? 4 : 2;
        r.Tipologia.Spessore = 26;
        r.Tipologia.SpessoreSoletta = 5;
        r.Tipologia.Interasse = 50;
        r.Tipologia.LarghezzaTravetto = 12;
        r.Tipologia.AltezzaBlocco = 16;
        Tpdl_class m;
        m.Clear();
        m.SetSolaio(r);
        const auto& s = m.Solaio();
        EXPECT_FLOAT_EQ(s.LarghezzaModulo(), tipo == 3 ? 500 : 1000);
        EXPECT_FLOAT_EQ(s.LarghezzaAlleggerimento(), 380);
        EXPECT_FLOAT_EQ(s.LarghezzaModulo2(), tipo == 3 ? 0 : 120);
        EXPECT_FLOAT_EQ(s.AltezzaNervatura(), 160);
        EXPECT_FLOAT_EQ(s.SpessoreLamiera(), 50);
        EXPECT_FLOAT_EQ(s.SpessoreSoletta(), 50);
        EXPECT_FLOAT_EQ(s.LarghezzaStriscia(), 2000);
        // The ribs of the strip: four of 120 mm.
        EXPECT_DOUBLE_EQ(LarghezzaNervaturePredalle(s, s.LarghezzaAlleggerimento()), tipo == 3 ? 480 : 480);
    }
}

// A precast-panel type without panel bars or lattice girders, whose ribs
// hold no bar at a 30 mm cover (60 mm half-ribs): the sagging sections have
// nothing to check, bending fails with factor 0 and the reason says why;
// with bars in the panels the reason is gone. A type counts as without bars
// when it has neither bars in its panels nor the chord of its lattice girders
// the section takes (the top one on single ribs, the bottom one on double).
TEST(PdlVerifiche, PredalleSenzaArmatureDeiPannelli)
{
    struct Caso {
        int tipo, nLastra, phiLastra, nTral, phiSup, phiInf;
        bool senza;
    };
    for (const auto& c : {Caso{3, 0, 0, 0, 0, 0, true}, Caso{3, 4, 6, 0, 0, 0, false}, Caso{3, 4, 0, 0, 0, 0, true},
                          Caso{3, 0, 0, 1, 8, 0, false}, Caso{3, 0, 0, 1, 0, 6, true}, Caso{4, 0, 0, 1, 0, 6, false},
                          Caso{4, 0, 0, 0, 8, 6, true}, Caso{2, 0, 0, 0, 0, 0, false}}) {
        auto s = Predalle();
        s.TipoSolaioGrufo(static_cast<uint8_t>(c.tipo));
        s.NumBarreLastra(c.nLastra);
        s.DiamBarreLastra(c.phiLastra);
        s.NumTralicci(c.nTral);
        s.DiamCorrSup(c.phiSup);
        s.DiamCorrInf(c.phiInf);
        EXPECT_EQ(PannelliSenzaArmature(s), c.senza) << c.tipo << " " << c.nLastra << " " << c.nTral;
    }
    const std::string motivo = "tipologia del solaio senza armature dei pannelli: verifica a flessione non eseguibile";
    for (const bool barre : {false, true}) {
        auto s = Predalle();
        if (barre) {
            s.NumBarreLastra(4);
            s.DiamBarreLastra(8);
            s.CopriferroBarreLastra(20);
        }
        auto in = Calcolata(s, barre ? "lastra_armata" : "lastra_nuda");
        in.DatiGen.CopriferroInf(30);
        quarnet::Tpdl_Dati_Output_ProgTCont o;
        VerificaSolaio(in, DiametriAmmessi(in.DatiGen), o);
        const auto motivi = MotiviVerificaSolaio(in, o);
        if (barre) {
            EXPECT_TRUE(motivi.empty());
            continue;
        }
        EXPECT_FLOAT_EQ(o.Flessione[0][4].CoefSic, 0);
        EXPECT_EQ(o.Codici[EsitoResistenza], 6);
        EXPECT_EQ(o.FlagJ, 0);
        EXPECT_EQ(motivi, std::vector<std::string>{motivo});
    }
}

// Two equal 4 m spans under 5 kN/m on supports 300, 350 and 300 mm wide
// (riferimenti/filo_appoggio.py): the sections the checks store at the
// supports carry the actions at the faces, not at the node axes, in the
// service phase of a steel deck and in the casting phase of precast panels.
TEST(PdlVerifiche, DueCampateAlFiloAppoggio)
{
    const float q = 5, L = 400, R1 = 3 * q * L / 8;
    const auto M = [&](float x) { return R1 * x - q * x * x / 2; };
    const auto V = [&](float x) { return R1 - q * x; };
    for (const auto& s : {LamieraSeiNervature(), Predalle()}) {
        SCOPED_TRACE(s.TipoSolaioGrufo());
        auto in = Ingresso(s, {4000, 4000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera},
                           {300, 350, 300});
        for (std::size_t i = 0; i < 2; ++i)
            for (std::size_t j = 0; j < 9; ++j) {
                const float x = L / 8 * static_cast<float>(j);
                const Tpdl_CarSollSez e = i == 0 ? Tpdl_CarSollSez{0, V(x), M(x), 0}
                                                 : Tpdl_CarSollSez{0, -V(L - x), M(L - x), 0};
                auto& a = in.Aste[i];
                for (auto* f : {&a.SollSluFaseGetto, &a.SollSlu, &a.SollRara, &a.SollFrequente, &a.SollQuasiPermanente})
                    (*f)[j] = {e};
            }
        const auto d = PreparaDatiProvvisori(in);
        ASSERT_EQ(d.Dati_P_TCont.size(), 2u);
        EXPECT_FLOAT_EQ(d.Dati_P_TCont[0].Larg_SemiApp_NodoIn, 150);
        EXPECT_FLOAT_EQ(d.Dati_P_TCont[0].Larg_SemiApp_NodoFin, 175);
        EXPECT_FLOAT_EQ(d.Dati_P_TCont[1].Larg_SemiApp_NodoIn, 175);
        EXPECT_FLOAT_EQ(d.Dati_P_TCont[0].LungConcio, 500);
        quarnet::Tpdl_Dati_Output_ProgTCont o;
        VerificaSolaio(in, DiametriAmmessi(in.DatiGen), o);
        if (s.TipoSolaioGrufo() == 2) {
            ASSERT_EQ(o.Flessione.size(), 2u);
            EXPECT_FLOAT_EQ(o.Flessione[0][0].Msd, 9375);
            EXPECT_FLOAT_EQ(o.Flessione[0][8].Msd, -80312.5);
            EXPECT_FLOAT_EQ(o.Flessione[1][0].Msd, -80312.5);
            EXPECT_FLOAT_EQ(o.Flessione[1][8].Msd, 9375);
            EXPECT_FLOAT_EQ(o.Flessione[0][4].Msd, 50000);
            ASSERT_EQ(o.Taglio.size(), 2u);
            EXPECT_FLOAT_EQ(std::abs(o.Taglio[0][0].Vsd), 675);
            EXPECT_FLOAT_EQ(std::abs(o.Taglio[0][8].Vsd), 1162.5);
            EXPECT_FLOAT_EQ(std::abs(o.Taglio[1][0].Vsd), 1162.5);
        } else {
            ASSERT_EQ(o.FlexPredF1.size(), 2u);
            EXPECT_FLOAT_EQ(o.FlexPredF1[0][8].Get<float>(16), -80312.5);
            EXPECT_FLOAT_EQ(o.FlexPredF1[0][8].Get<float>(24), -84328);
            EXPECT_FLOAT_EQ(o.FlexPredF1[1][0].Get<float>(24), -84328);
            EXPECT_FLOAT_EQ(o.FlexPredF1[0][8].Get<float>(32), 1220);
            EXPECT_FLOAT_EQ(o.FlexPredF1[0][0].Get<float>(4), 9375);
            EXPECT_FLOAT_EQ(o.FlexPredF1[0][3].Get<float>(12), 59062);
        }
    }
}

// A check input whose section lists lose combinations along a member stops
// the run with the member and the section named, never reads past a list.
TEST(PdlVerifiche, AzioniIncompleteFermanoLaVerifica)
{
    auto in = Ingresso(LamieraSeiNervature(), {4000, 4000},
                       {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera}, {300, 300, 300});
    in.Aste[1].SollRara[5].clear();
    try {
        PreparaDatiProvvisori(in);
        FAIL() << "nessun errore";
    } catch (const vantor::EMovra& e) {
        EXPECT_STREQ(e.what(), "Dati di verifica del solaio incompleti: campata 2, sezione 6 con meno combinazioni "
                               "della prima.");
    }
}

// An action or displacement from the solver that is no finite number
// stops a deck's check with its family, span and section (the maxima of the
// checks dropped it: a section read as unloaded, or passed at its cap).
TEST(PdlVerifiche, AzioniNonNumericheFermanoLaVerifica)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct TCaso {
        void (*modifica)(TDatiAstaVerifica&, float);
        float valore;
        const char* messaggio;
    };
    for (const auto& c :
         {TCaso{[](auto& a, float v) { a.SollSlu[4][0][2] = v; }, nan,
                "Risultati del calcolo del solaio non numerici (sollecitazioni allo stato limite ultimo): campata 2, "
                "sezione 5. Verifica non eseguita."},
          TCaso{[](auto& a, float v) { a.SollRara[0][0][1] = v; }, inf,
                "Risultati del calcolo del solaio non numerici (sollecitazioni rare): campata 2, sezione 1. Verifica "
                "non eseguita."},
          TCaso{[](auto& a, float v) { a.DefQuasiPerm[8] = v; }, nan,
                "Risultati del calcolo del solaio non numerici (spostamenti quasi permanenti): campata 2, sezione 9. "
                "Verifica non eseguita."}}) {
        SCOPED_TRACE(c.messaggio);
        auto in = Ingresso(LamieraSeiNervature(), {4000, 4000},
                           {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera}, {300, 300, 300});
        EXPECT_EQ(AzioneNonNumerica(in), "");
        c.modifica(in.Aste[1], c.valore);
        EXPECT_EQ(AzioneNonNumerica(in), c.messaggio);
        quarnet::Tpdl_Dati_Output_ProgTCont o;
        try {
            VerificaSolaio(in, {}, o);
            ADD_FAILURE() << "verificato";
        } catch (const vantor::EMovra& e) {
            EXPECT_EQ(std::string(e.what()), c.messaggio);
        }
    }
}

// The sheet's casting phase at its limits (riferimenti/fase_getto.py): fyd
// Fy / 1.05 under D.M. 2005, NTC 2008, NTC 2018 and the Eurocodes with the
// Italian annex (D.M. 2005 and NTC 2018 took Fy itself before, the
// Eurocodes the recommended γM0 1.00), Fy under D.M. 1996 at the limit
// states; by allowable stresses (D.M. 1996 with that method) σ amm, 280 / 1.5
// for the S280 sheet and 160 for an Fe 360 one (before, Fy against the
// unfactored stresses); the method alone under NTC 2018 changes nothing (its
// combinations stay factored). A sheet with no second moment fails at every
// section (code 5, 4 for the generic caller); a member with no
// casting-phase action keeps empty records and fails.
TEST(PdlVerifiche, FaseDiGettoCasiLimite)
{
    struct TCaso {
        int Normativa, Metodo;
        float Fy, Inerzia;
        bool Generico, Vuota;
        float Fd;
        uint8_t Codice;
    };
    for (const TCaso c :
         {TCaso{5, 0, 280, 60, false, false, 2666.6667f, 0}, TCaso{6, 0, 280, 60, false, false, 2666.6667f, 0},
          TCaso{2, 0, 280, 60, false, false, 2666.6667f, 0}, TCaso{3, 0, 280, 60, false, false, 2666.6667f, 0},
          TCaso{1, 0, 280, 60, false, false, 2800, 0}, TCaso{1, 1, 280, 60, false, false, 1866.6667f, 0},
          TCaso{1, 1, 235, 60, false, false, 1600, 0}, TCaso{6, 1, 280, 60, false, false, 2666.6667f, 0},
          TCaso{3, 0, 280, 0, false, false, 2666.6667f, 5}, TCaso{3, 0, 280, 0, true, false, 2666.6667f, 4},
          TCaso{3, 0, 280, 60, false, true, 2666.6667f, 5}}) {
        SCOPED_TRACE(testing::Message() << c.Normativa << " " << c.Metodo << " " << c.Fy << " " << c.Inerzia << " "
                                        << c.Generico << " " << c.Vuota);
        auto in = Ingresso(LamieraSeiNervature(), {2000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera},
                           {100, 100});
        in.DatiGen.Normativa(static_cast<uint8_t>(c.Normativa));
        in.DatiGen.MetodoVerifica(static_cast<uint8_t>(c.Metodo));
        in.Acciaio.fyk(c.Fy);
        in.Solaio.InerziaLamiera(c.Inerzia);
        for (auto& p : in.Aste[0].SollSluFaseGetto)
            p = {{0, 100, 10000, 0}};
        if (c.Vuota)
            for (auto& p : in.Aste[0].SollSluFaseGetto)
                p.clear();
        quarnet::Tpdl_Dati_Output_ProgTCont o;
        TVoceRiepilogo riep;
        VerificaLamieraFaseGetto(in, PreparaDatiProvvisori(in), c.Generico, o, riep);
        ASSERT_EQ(o.ResistFase1.size(), 1u);
        EXPECT_EQ(o.Codici[EsitoResistenzaFase1], c.Codice);
        for (std::size_t j = 0; j < 9; ++j) {
            const quarnet::Tpdl_RisVer_Resist_Elem r = o.ResistFase1[0][j];
            if (c.Vuota) {
                EXPECT_EQ(r, quarnet::Tpdl_RisVer_Resist_Elem{});
                continue;
            }
            EXPECT_FLOAT_EQ(r.Fd, c.Fd);
            if (c.Inerzia == 0)
                EXPECT_FLOAT_EQ(r.CoefSic, 0);
            else
                EXPECT_GE(r.CoefSic, 1);
        }
        EXPECT_FLOAT_EQ(riep.Min, c.Codice != 0 ? 0 : riep.Min);
    }
}

// The webs of a deck sheet (riferimenti/anime_lamiera.py, EN 1993-1-3
// 6.1.7.3, 6.1.10, 6.1.11): the 0.8 mm S280 sheet of the dry-deck test, its
// twelve webs at 74.74° with the bend radius taken as 10 t; the local
// resistance of an end support and of an inner one; the bearing length by
// βV; a web outside the formula's range resists nothing; the ratios of
// bending with shear and with the reaction; γM0 by code.
TEST(PdlVerifiche, AnimeDellaLamiera)
{
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(5);
    s.NumModuli(6);
    s.AltezzaNervatura(55);
    s.LarghezzaAlleggerimento(15);
    s.LarghezzaModulo2(45);
    s.LarghezzaModulo(75);
    s.SpessoreLamiera(0.8f);
    s.LarghezzaStriscia(900);
    const auto a = AnimeLamiera(s);
    EXPECT_NEAR(a.Phi, 74.74488, 1e-4);
    EXPECT_DOUBLE_EQ(a.NumAnime, 12);
    EXPECT_NEAR(a.r, 8, 1e-6);
    EXPECT_TRUE(AnimeNelCampoDiValidita(a));
    EXPECT_NEAR(ResistenzaLocaleAnime(a, 280, 210000, 1.05, true, 10), 888.6967, 1e-3);
    EXPECT_NEAR(ResistenzaLocaleAnime(a, 280, 210000, 1.05, false, 100), 3699.002, 1e-2);
    struct TLa {
        bool Cat1;
        double BetaV, la;
    };
    for (const TLa c : {TLa{true, 0, 10}, TLa{false, 0.1, 100}, TLa{false, 0.25, 55}, TLa{false, 0.4, 10}})
        EXPECT_DOUBLE_EQ(LunghezzaAppoggioEfficace(c.Cat1, c.BetaV, 100), c.la) << c.BetaV;
    auto piatta = a;
    piatta.Phi = 40;
    auto snella = a;
    snella.hw = 160; // hw / t 200 against 200 sin φ 193
    for (const auto& x : {piatta, snella}) {
        EXPECT_FALSE(AnimeNelCampoDiValidita(x));
        EXPECT_EQ(ResistenzaLocaleAnime(x, 280, 210000, 1.05, true, 10), 0);
    }
    struct TRapporto {
        double N, M, V, atteso;
    };
    for (const TRapporto c : {TRapporto{0, 600, 400, 0.6}, TRapporto{0, 600, 750, 0.85}, TRapporto{0, 0, 1000, 1.0},
                              TRapporto{200, 600, 0, 0.8}})
        EXPECT_NEAR(RapportoFlessioneTaglio(c.N, 1000, c.M, 1000, c.V, 1000), c.atteso, 1e-12) << c.V;
    EXPECT_NEAR(RapportoFlessioneReazione(700, 1000, 700, 1000), 1.12, 1e-12);
    EXPECT_NEAR(RapportoFlessioneReazione(-1100, 1000, 0, 1000), 1.1, 1e-12);
    EXPECT_NEAR(RapportoFlessioneReazione(200, 1000, 900, 1000), 0.9, 1e-12);
    EXPECT_GE(RapportoFlessioneReazione(0, 1000, 1, 0), 1e29);
    EXPECT_EQ(FattoreDaRapporto(0), 100);
    // The Eurocodes (3) with the Italian annex, as the NTC.
    for (int codice : {0, 1})
        EXPECT_DOUBLE_EQ(GammaM0Acciaio(codice), 1.0) << codice;
    for (int codice : {2, 3, 5, 6})
        EXPECT_DOUBLE_EQ(GammaM0Acciaio(codice), 1.05) << codice;
    // The allowable stress by grade (riferimenti/tensioni_ammissibili.py):
    // D.M. 09/01/1996's table, fy / 1.5 outside it.
    struct TAmm {
        double fy, amm;
    };
    for (const TAmm c : {TAmm{235, 160}, TAmm{275, 190}, TAmm{355, 240}, TAmm{280, 186.666667}, TAmm{350, 233.333333},
                         TAmm{250, 166.666667}})
        EXPECT_NEAR(TensioneAmmissibileAcciaio(c.fy), c.amm, 1e-5) << c.fy;
    // The strength and the resistances' factor by method: allowable stresses
    // only under D.M. 1996 with that method.
    struct TMetodo {
        int Normativa, Metodo;
        double fy, fd, gamma;
        bool amm;
    };
    for (const TMetodo c : {TMetodo{1, 1, 280, 186.666667, 1.5, true}, TMetodo{1, 1, 235, 160, 1.46875, true},
                            TMetodo{1, 0, 280, 280, 1.0, false}, TMetodo{6, 1, 280, 266.666667, 1.05, false},
                            TMetodo{2, 0, 280, 266.666667, 1.05, false}}) {
        TPDL_DatiGen g;
        g.Normativa(static_cast<uint8_t>(c.Normativa));
        g.MetodoVerifica(static_cast<uint8_t>(c.Metodo));
        const auto a = ResistenzaAcciaioLamiera(g, c.fy);
        EXPECT_NEAR(a.fd, c.fd, 1e-5) << c.Normativa << " " << c.Metodo << " " << c.fy;
        EXPECT_NEAR(a.Gamma, c.gamma, 1e-12) << c.Normativa << " " << c.Metodo << " " << c.fy;
        EXPECT_EQ(a.Ammissibili, c.amm);
    }
}

// The sheet's own checks in the casting phase (riferimenti/anime_lamiera.py):
// the 1 mm S280 deck of six ribs over two 2 m spans under NTC 2018
// (Mc,Rd 42 430.42 daN·cm, Vb,Rd 10 580.83 daN). At midspan of the first,
// M 28 000 with V 7 400 (0.70 Vb,Rd): bending with shear Fs 1.221135. The
// end supports (category 1, la 10 mm) take 1 000 daN against Rw,Rd 1 315.29.
// The middle one, from the shears either side of the node: F 4 000 with
// M −30 000 passes F/Rw,Rd and M/Mc,Rd alone but not their sum (Fs
// 0.924333, code 5); with no support width la is 10 mm (0.561138); F 2 000
// with M −15 000 passes.
TEST(PdlVerifiche, AppoggiInFaseDiGetto)
{
    using R = quarnet::Tpdl_RisVer_Resist_Elem;
    struct TCaso {
        int Larghezza;
        float Vprima, Vdopo, M;
        double la, Rw, Fs;
        uint8_t Codice;
    };
    for (const TCaso c : {TCaso{150, -2200, 1800, -30000, 150, 6198.801, 0.924333, 5},
                          TCaso{0, -2200, 1800, -30000, 10, 2630.580, 0.561138, 5},
                          TCaso{150, -1200, 800, -15000, 150, 6198.801, 1.848666, 0}}) {
        SCOPED_TRACE(c.Larghezza);
        SCOPED_TRACE(c.M);
        auto in = Ingresso(LamieraSeiNervature(), {2000, 2000},
                           {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera},
                           {100, c.Larghezza, 100});
        ASSERT_EQ(in.DatiGen.Normativa(), 6);
        for (auto& a : in.Aste)
            for (auto& p : a.SollSluFaseGetto)
                p = {{0, 0, 0, 0}, {0, 0, 0, 0}};
        in.Aste[0].SollSluFaseGetto[0][0] = {0, 1000, 0, 0};
        in.Aste[0].SollSluFaseGetto[4] = {{0, 7400, 28000, 0}, {0, 0, 30000, 0}};
        in.Aste[0].SollSluFaseGetto[8][0] = {0, c.Vprima, c.M, 0};
        in.Aste[1].SollSluFaseGetto[0][0] = {0, c.Vdopo, c.M, 0};
        in.Aste[1].SollSluFaseGetto[8][0] = {0, -1000, 0, 0};
        quarnet::Tpdl_Dati_Output_ProgTCont o;
        TVoceRiepilogo riep;
        VerificaLamieraFaseGetto(in, PreparaDatiProvvisori(in), false, o, riep);
        ASSERT_EQ(o.ResistFase1.size(), 2u);
        const R& m = o.ResistFase1[0][4];
        EXPECT_EQ(m.Verifiche, R::FlessioneTaglio);
        EXPECT_NEAR(m.CoefFV, 1.221135, 1e-5);
        EXPECT_FLOAT_EQ(m.MsdFV, 28000);
        EXPECT_FLOAT_EQ(m.VsdFV, 7400);
        EXPECT_NEAR(m.MRdFV, 42430.42, 0.1);
        EXPECT_NEAR(m.VbRd, 10580.83, 0.1);
        EXPECT_GE(m.CoefSic, 1);
        for (const R& e : {o.ResistFase1[0][0], o.ResistFase1[1][8]}) {
            EXPECT_NE(e.Verifiche & R::Appoggio, 0);
            EXPECT_FLOAT_EQ(e.Fed, 1000);
            EXPECT_FLOAT_EQ(e.La, 10);
            EXPECT_NEAR(e.RwRd, 1315.290, 1e-2);
            EXPECT_NEAR(e.CoefApp, 1.315290, 1e-5);
        }
        for (const R& e : {o.ResistFase1[0][8], o.ResistFase1[1][0]}) {
            EXPECT_NE(e.Verifiche & R::Appoggio, 0);
            EXPECT_EQ((e.Verifiche & R::LarghezzaAssunta) != 0, c.Larghezza == 0);
            EXPECT_FLOAT_EQ(e.Fed, c.Vdopo - c.Vprima);
            EXPECT_FLOAT_EQ(e.MedApp, c.M);
            EXPECT_FLOAT_EQ(e.La, static_cast<float>(c.la));
            EXPECT_NEAR(e.RwRd, c.Rw, 1e-2);
            EXPECT_NEAR(e.CoefApp, c.Fs, 1e-5);
            EXPECT_NEAR(FattoreLamieraFase1(e), std::min<double>(e.CoefSic, std::min(e.CoefFV, e.CoefApp)), 1e-6);
        }
        // Only the sections over a support carry the support check.
        EXPECT_EQ(o.ResistFase1[0][4].Verifiche & R::Appoggio, 0);
        EXPECT_EQ(o.Codici[EsitoResistenzaFase1], c.Codice);
        if (c.Codice != 0)
            EXPECT_NEAR(riep.Min, c.Fs, 1e-5);
        else
            EXPECT_GE(riep.Min, 1);
        // The member outcome follows the support's, under the casting
        // phase's code alone (before, the service bending's code 6 too).
        EsitoFinaleElementi(in, o);
        EXPECT_EQ(o.EsitiCampate, (std::vector<uint8_t>(2, c.Codice == 0 ? 1 : 0)));
        EXPECT_EQ(o.Codici[EsitoResistenza], 0);
        EXPECT_EQ(o.FlagJ, c.Codice == 0 ? 1 : 0);
    }
}

// The same casting phase by allowable stresses (riferimenti/tensioni_ammissibili.py):
// the actions unfactored, the S280 sheet's stresses against σ amm = 280 / 1.5
// and its resistances divided by fy / σ amm = 1.5: Mc,Rd 29 701.29, Vb,Rd
// 7 406.58, Rw,Rd of the end supports 920.70. At midspan M 28 000 with
// V 7 400 fails both its stresses (Fs 0.712279) and bending with shear
// (0.515685); the ends 0.920703; the middle support 0.647033. Before, the
// stresses met Fy itself and every resistance took γ 1: σid 2 620.70
// against 2 800 passed (Fs 1.068418), bending with shear 1.353541 too.
TEST(PdlVerifiche, FaseDiGettoAlleTensioniAmmissibili)
{
    using R = quarnet::Tpdl_RisVer_Resist_Elem;
    auto in = Ingresso(LamieraSeiNervature(), {2000, 2000},
                       {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera}, {100, 150, 100});
    in.DatiGen.Normativa(1);
    in.DatiGen.MetodoVerifica(1);
    for (auto& a : in.Aste)
        for (auto& p : a.SollSluFaseGetto)
            p = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    in.Aste[0].SollSluFaseGetto[0][0] = {0, 1000, 0, 0};
    in.Aste[0].SollSluFaseGetto[4] = {{0, 7400, 28000, 0}, {0, 0, 30000, 0}};
    in.Aste[0].SollSluFaseGetto[8][0] = {0, -2200, -30000, 0};
    in.Aste[1].SollSluFaseGetto[0][0] = {0, 1800, -30000, 0};
    in.Aste[1].SollSluFaseGetto[8][0] = {0, -1000, 0, 0};
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    TVoceRiepilogo riep;
    VerificaLamieraFaseGetto(in, PreparaDatiProvvisori(in), false, o, riep);
    ASSERT_EQ(o.ResistFase1.size(), 2u);
    for (const auto& riga : o.ResistFase1)
        for (const R& e : riga)
            EXPECT_NEAR(e.Fd, 1866.6667, 1e-3);
    const R& m = o.ResistFase1[0][4];
    EXPECT_NEAR(m.Sid, 2620.696, 1e-2);
    EXPECT_NEAR(m.CoefSic, 0.712279, 1e-5);
    EXPECT_NEAR(m.MRdFV, 29701.29, 0.1);
    EXPECT_NEAR(m.VbRd, 7406.58, 0.1);
    EXPECT_NEAR(m.CoefFV, 0.515685, 1e-5);
    for (const R& e : {o.ResistFase1[0][0], o.ResistFase1[1][8]}) {
        EXPECT_NEAR(e.RwRd, 920.703, 1e-2);
        EXPECT_NEAR(e.CoefApp, 0.920703, 1e-5);
    }
    for (const R& e : {o.ResistFase1[0][8], o.ResistFase1[1][0]}) {
        EXPECT_NEAR(e.RwRd, 4339.161, 1e-2);
        EXPECT_NEAR(e.CoefApp, 0.647033, 1e-5);
    }
    EXPECT_EQ(o.Codici[EsitoResistenzaFase1], 5);
    EXPECT_NEAR(riep.Min, 0.515685, 1e-5);
    // The same actions at D.M. 1996's limit states: what the allowable
    // stresses took before (Fy, γ 1), passing.
    in.DatiGen.MetodoVerifica(0);
    VerificaLamieraFaseGetto(in, PreparaDatiProvvisori(in), false, o, riep);
    EXPECT_NEAR(o.ResistFase1[0][4].CoefSic, 1.068418, 1e-5);
    EXPECT_NEAR(o.ResistFase1[0][4].CoefFV, 1.353541, 1e-5);
}

// The 1 mm deck of six ribs over two 4 m spans (the calculated strip): the
// wet concrete's hogging at the central support, with the weights' factors,
// exceeds the sheet's Mc,Rd there and its stress at the support faces too
// (before, at 1, the faces' stress passed), so the casting phase fails at
// that support and nowhere else; the record's factor is that of its own
// reaction (the jump of the shear over the node), moment and resistances.
TEST(PdlVerifiche, LamieraSottileSullAppoggioCentrale)
{
    const auto in = Calcolata(LamieraSeiNervature(), "sottile");
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    VerificaSolaio(in, DiametriAmmessi(in.DatiGen), o);
    EXPECT_EQ(o.Codici[EsitoResistenzaFase1], 5);
    EXPECT_EQ(o.Codici[EsitoResistenza], 0); // the finished floor's bending passes
    EXPECT_EQ(o.FlagJ, 0);
    ASSERT_EQ(o.ResistFase1.size(), 2u);
    using R = quarnet::Tpdl_RisVer_Resist_Elem;
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t j = 0; j < 9; ++j) {
            const R& e = o.ResistFase1[i][j];
            const bool centrale = (i == 0 && j == 8) || (i == 1 && j == 0);
            EXPECT_EQ(FattoreLamieraFase1(e) < 1, centrale) << i << "," << j;
            EXPECT_EQ(e.CoefSic < 1, centrale) << i << "," << j;
        }
    const R& c = o.ResistFase1[0][8];
    // Both sides of the node carry the same support check.
    const R& d = o.ResistFase1[1][0];
    EXPECT_EQ(std::tuple(c.Fed, c.RwRd, c.MedApp, c.CoefApp, c.La), std::tuple(d.Fed, d.RwRd, d.MedApp, d.CoefApp, d.La));
    ASSERT_NE(c.Verifiche & R::Appoggio, 0);
    EXPECT_FLOAT_EQ(c.La, 200); // βV 0 on equal spans: la = the support's width
    EXPECT_LT(c.MedApp, 0);
    // Some combination gives the stored reaction and moment at the node.
    bool trovata = false;
    const auto& sx = in.Aste[0].SollSluFaseGetto[8];
    const auto& dx = in.Aste[1].SollSluFaseGetto[0];
    for (std::size_t k = 0; k < sx.size() && k < dx.size(); ++k)
        trovata = trovata || (std::abs(std::abs(dx[k][1] - sx[k][1]) - c.Fed) < 1e-2f * std::abs(c.Fed) &&
                              std::abs(sx[k][2] - c.MedApp) < 1e-3f * std::abs(c.MedApp));
    EXPECT_TRUE(trovata);
    // Its moment alone exceeds the resistance of the sheet.
    EXPECT_GT(-c.MedApp, c.MRdFV);
    EXPECT_NEAR(c.CoefApp, FattoreDaRapporto(RapportoFlessioneReazione(c.MedApp, c.MRdFV, c.Fed, c.RwRd)), 1e-5);
}

// The summary's casting-phase entries take only the checks that met a
// demand: a section whose sheet checks all keep their cap of 100 (no
// shear, no moment, no reaction) and a member that does not deflect are no
// factor of the floor. Entry 0 (the sheet's stresses) and 1 (the phase-1
// deflection): nothing loaded, both unchecked (before: passed at 100); one
// section loaded, entry 0 that section's least factor, below 100 at both
// ends of its range; a member with its actions lost still fails at 0.
TEST(PdlVerifiche, FaseDiGettoSenzaDomandaFuoriDalRiepilogo)
{
    struct TCaso {
        const char* nome;
        bool carica, deforma, vuota;
    };
    for (const TCaso c : {TCaso{"scarico", false, false, false}, TCaso{"una sezione", true, true, false},
                          TCaso{"azioni perse", false, false, true}}) {
        SCOPED_TRACE(c.nome);
        auto in = Ingresso(LamieraSeiNervature(), {2000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera},
                           {100, 100});
        in.DatiGen.VerDeformFase1(1);
        in.DatiGen.RapportoFrecciaFase1(200);
        if (c.carica)
            in.Aste[0].SollSluFaseGetto[4] = {{0, 0, 10000, 0}};
        if (c.deforma)
            in.Aste[0].DefFase0[4] = -2.0f;
        if (c.vuota)
            for (auto& p : in.Aste[0].SollSluFaseGetto)
                p.clear();
        quarnet::Tpdl_Dati_Output_ProgTCont o;
        VerificaSolaio(in, {}, o);
        const auto r = LeggiRiepilogo(o);
        ASSERT_EQ(o.ResistFase1.size(), 1u);
        if (c.vuota) {
            EXPECT_TRUE(r[0].Applicabile);
            EXPECT_FLOAT_EQ(r[0].Min, 0);
            EXPECT_EQ(o.Codici[EsitoResistenzaFase1], 5);
            continue;
        }
        EXPECT_EQ(r[0].Applicabile, c.carica);
        EXPECT_EQ(r[1].Applicabile, c.deforma);
        // The final floor carries nothing here: its bending and shear
        // entries hold no factor and stay unchecked (before: checked with
        // the empty range's 3.4e38 as their least, read as a pass).
        for (std::size_t k : {2u, 3u}) {
            EXPECT_FALSE(r[k].Applicabile) << k;
            EXPECT_FLOAT_EQ(r[k].Min, FLT_MAX) << k;
        }
        for (std::size_t j = 0; j < 9; ++j)
            EXPECT_EQ(SenzaDomandaLamieraFase1(o.ResistFase1[0][j]), !c.carica || j != 4) << j;
        if (c.carica) {
            const float fs = FattoreLamieraFase1(o.ResistFase1[0][4]);
            EXPECT_LT(fs, 100);
            EXPECT_FLOAT_EQ(r[0].Min, fs);
            EXPECT_FLOAT_EQ(r[0].Max, fs);
            EXPECT_FLOAT_EQ(r[1].Max, o.DefFase1[0].CoefSic);
            EXPECT_LT(r[1].Max, 100);
        }
    }
}

// One entry of the summary: checked only once a factor enters it; a factor
// that is not a number stays its least whatever comes after, so that the
// readers fail it (before: dropped, the entry read as a pass or as empty).
TEST(PdlVerifiche, VoceDelRiepilogo)
{
    struct TCaso {
        const char* nome;
        std::vector<float> fattori;
        bool applicabile, nan;
        float min, max;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& c : {TCaso{"vuota", {}, false, false, FLT_MAX, 0}, TCaso{"valori", {2.5f, 1.2f, 4}, true, false, 1.2f, 4},
                          TCaso{"nan in mezzo", {2.5f, nan, 0.8f}, true, true, 0, 2.5f},
                          TCaso{"nan primo", {nan, 3}, true, true, 0, 0}}) {
        SCOPED_TRACE(c.nome);
        TVoceRiepilogo v;
        for (float f : c.fattori)
            v.Aggiungi(f);
        EXPECT_EQ(v.Applicabile, c.applicabile);
        EXPECT_EQ(std::isnan(v.Min), c.nan);
        if (!c.nan) {
            EXPECT_FLOAT_EQ(v.Min, c.min);
        }
        EXPECT_FLOAT_EQ(v.Max, c.max);
    }
}

// A deck strip of 120 ribs under 1.1 times what two Ø10 per rib resist
// with the distributed bars, 4 079 369 daN·cm (riferimenti/
// striscia_larga_flessione.py): the record keeps a section's bar count in
// one byte, so the design stops at 240 bars (two per rib) and the section
// fails with 1 / 1.1, its stored count the one checked. Before, the design
// went on to 360 bars and passed while the record kept 255.
TEST(PdlVerifiche, ProgettoNeiLimitiDelRecord)
{
    auto s = LamieraSeiNervature();
    s.NumModuli(120);
    s.LarghezzaStriscia(18000);
    const auto in = Ingresso(s, {4000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera}, {0, 0});
    const auto m = MaterialiVerifica(in);
    const auto g = GeometriaNervaturaPerTipo(s);
    int nSupM = 0, nInfR = 0;
    MaxFerriLamiera(g, 10, in.DatiGen.CopriferroSup(), in.DatiGen.CopriferroInf(), in.DatiGen.CopriferroInf(), nSupM,
                    nInfR);
    ASSERT_GE(nSupM, 3);
    const Tpdl_ArrayCarSollSez azioni{{0, 0, -4487305.0f, 0}};
    TDatiSezione d;
    d.Slu = &azioni;
    d.LontanaEstremi = true;
    quarnet::Tpdl_RisVer_Flex_ValRes_Camp flex;
    int32_t arm = 0;
    TFessureSezione fess;
    ProgettaSezioneLamiera(in, m, g, d, 10, nSupM * 120, nInfR * 120, 100, 90, 72, flex, arm, fess);
    int nSup = 0, phiSup = 0, nInf = 0, phiInf = 0;
    SpacchettaArmProg(arm, nSup, phiSup, nInf, phiInf);
    EXPECT_EQ(nSup, 240);
    EXPECT_NEAR(flex.Mrd, -4079368.6, 4079368.6 * 2e-3);
    EXPECT_NEAR(flex.CoefSic, 1 / 1.1, 2e-3);
}

// Strips wider than the section engine takes (riferimenti/
// striscia_larga_flessione.py, each strip integrated whole): a steel deck
// of 6, 12 and 24 ribs, precast panels of 2, 12 and 24 modules, checked
// with the bars of the strip in proportion. Sagging (the deck's sheet,
// two Ø10 per panel module) and hogging (the distributed Ø8 every 250 mm
// and one Ø10 per rib, two per module) give the whole strip's resistance,
// the same per metre at any width (the sheet's webs aside, which the
// floor's rule does not multiply by the ribs, and the whole distributed
// bars a strip holds: 3 on six ribs, 7 and 14 on 12 and 24); the design at a support
// keeps one Ø10 per rib for the moment grown with the strip. The record of
// a model's deck, six ribs on a 1 m strip of 150 mm pitch, is checked on
// the strip the analysis loads (10/9 of six ribs). Before, a deck of more
// than 11 ribs failed every check with a factor 0 (the engine refused its
// outline), panels of more than 11 modules threw an index error, and the
// six-rib record on 1 m failed at every support with a factor 0 (its
// distributed bars past the six ribs' outline).
TEST(PdlVerifiche, StrisciaLarga)
{
    struct TCaso {
        int moduli;
        float larghezza;
        double sag, hog;
    };
    for (const TCaso c : {TCaso{6, 900, 181763.2, 165324.8}, TCaso{12, 1800, 333090.9, 339838.7},
                          TCaso{24, 3600, 635206.4, 679677.5}, TCaso{6, 1000, 201959.1, 179953.5}}) {
        SCOPED_TRACE(c.larghezza);
        auto s = LamieraSeiNervature();
        s.NumModuli(static_cast<uint8_t>(c.moduli));
        s.LarghezzaStriscia(c.larghezza);
        const auto in = Ingresso(s, {4000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera}, {0, 0});
        const auto m = MaterialiVerifica(in);
        const auto g = GeometriaNervaturaPerTipo(s);
        struct TAzione {
            double M, MRd;
            int32_t arm;
        };
        for (const auto& a : {TAzione{c.sag / 1.5, c.sag, ImpaccaArmProg(0, 0, 0, 0)},
                              TAzione{-c.hog / 1.5, c.hog, ImpaccaArmProg(c.moduli, 10, 0, 0)}}) {
            const Tpdl_ArrayCarSollSez azioni{{0, 0, static_cast<float>(a.M), 0}};
            TDatiSezione d;
            d.Slu = &azioni;
            d.LontanaEstremi = true;
            quarnet::Tpdl_RisVer_Flex_ValRes_Camp flex;
            TFessureSezione fess;
            TVoceRiepilogo riep;
            VerificaSezioneLamiera(in, m, g, d, a.arm, 0, flex, fess, riep);
            EXPECT_NEAR(std::abs(flex.Mrd), a.MRd, a.MRd * 2e-3) << a.M;
            EXPECT_NEAR(flex.CoefSic, 1.5, 3e-3) << a.M;
        }
        if (c.larghezza != 150.0f * c.moduli)
            continue;
        const Tpdl_ArrayCarSollSez appoggio{{0, 0, static_cast<float>(-100000.0 * c.moduli / 6), 0}};
        TDatiSezione d;
        d.Slu = &appoggio;
        d.LontanaEstremi = true;
        quarnet::Tpdl_RisVer_Flex_ValRes_Camp flex;
        int32_t arm = 0;
        TFessureSezione fess;
        const int nDist = NumeroFerriDistribuiti(150.0 * c.moduli, 250);
        EXPECT_EQ(ProgettaSezioneLamiera(in, m, g, d, 10, 10 * c.moduli, 10 * c.moduli, 100, 90, nDist, flex, arm, fess),
                  0);
        int nSup = 0, phiSup = 0, nInf = 0, phiInf = 0;
        SpacchettaArmProg(arm, nSup, phiSup, nInf, phiInf);
        EXPECT_EQ(nSup, c.moduli);
        EXPECT_NEAR(flex.Mrd, -c.hog, c.hog * 2e-3);
        // Six ribs hold 3 whole Ø8 of their 3.6, 12 and 24 ribs 7 and 14.
        EXPECT_NEAR(flex.CoefSic, c.moduli == 6 ? 1.653248 : 1.699194, 3e-3);
    }

    for (const TCaso c : {TCaso{2, 1000, 233777.8, 413138.2}, TCaso{12, 6000, 1402666.8, 2478829.4},
                          TCaso{24, 12000, 2805333.6, 4957658.8}}) {
        SCOPED_TRACE(c.moduli);
        auto s = Predalle();
        s.NumModuli(static_cast<uint8_t>(c.moduli));
        s.LarghezzaStriscia(c.larghezza);
        const auto in = Ingresso(s, {4000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera}, {0, 0});
        const auto m = MaterialiVerifica(in);
        struct TAzione {
            double M, MRd;
            int32_t arm;
        };
        for (const auto& a : {TAzione{c.sag / 1.5, c.sag, ImpaccaArmProg(0, 10, 2 * c.moduli, 10)},
                              TAzione{-c.hog / 1.5, c.hog, ImpaccaArmProg(2 * c.moduli, 10, 0, 10)}}) {
            const Tpdl_ArrayCarSollSez azioni{{0, 0, static_cast<float>(a.M), 0}};
            TDatiSezione d;
            d.Slu = &azioni;
            d.LontanaEstremi = true;
            quarnet::Tpdl_RisVer_Flex_ValRes_Camp flex;
            TVoceRiepilogo riep;
            EXPECT_EQ(VerificaSezionePredalle(in, m, d, a.arm, flex, riep), 0);
            EXPECT_NEAR(std::abs(flex.Mrd), a.MRd, a.MRd * 2e-3) << a.M;
            EXPECT_NEAR(flex.CoefSic, 1.5, 3e-3) << a.M;
        }
    }

    // Panels with bars (the blocks as voids, one polygon each: 22 in all at
    // most) and double-rib panels (two notches a module): 24 modules resist
    // 12 times what 2 do, the same per metre, with two Ø10 per module under
    // and over, four Ø6 in each panel.
    for (const int tipo : {3, 4}) {
        SCOPED_TRACE(tipo);
        std::array<double, 2> perModulo{};
        for (const int n : {2, 24}) {
            auto s = Predalle();
            s.TipoSolaioGrufo(static_cast<uint8_t>(tipo));
            if (tipo == 3) {
                s.NumBarreLastra(4);
                s.DiamBarreLastra(6);
                s.CopriferroBarreLastra(20);
            } else {
                s.LarghezzaModulo(1000);
                s.LarghezzaModulo2(100);
            }
            s.NumModuli(static_cast<uint8_t>(n));
            s.LarghezzaStriscia(s.LarghezzaModulo() * static_cast<float>(n));
            const auto in = Ingresso(s, {4000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera}, {0, 0});
            const auto m = MaterialiVerifica(in);
            for (const auto& [M, arm] : {std::pair{1e5 * n, ImpaccaArmProg(0, 10, 2 * n, 10)},
                                         std::pair{-1e5 * n, ImpaccaArmProg(2 * n, 10, 0, 10)}}) {
                const Tpdl_ArrayCarSollSez azioni{{0, 0, static_cast<float>(M), 0}};
                TDatiSezione d;
                d.Slu = &azioni;
                d.LontanaEstremi = true;
                quarnet::Tpdl_RisVer_Flex_ValRes_Camp flex;
                TVoceRiepilogo riep;
                EXPECT_EQ(VerificaSezionePredalle(in, m, d, arm, flex, riep), 0);
                EXPECT_GT(flex.CoefSic, 0) << n;
                auto& p = perModulo[M > 0 ? 0 : 1];
                if (n == 2)
                    p = std::abs(flex.Mrd) / n;
                else
                    EXPECT_NEAR(std::abs(flex.Mrd) / n, p, p * 1e-4) << M;
            }
        }
    }
}

// The distributed top bars of the general data counted once for every
// use: the strip of width W holds floor(W/s) of a mesh at spacing s
// wherever the mesh starts (riferimenti/ferri_distribuiti.py counts them
// over every start). The deck's and the panels' sections hold that many,
// a whole bar each, at the spacing about the strip's middle; the sheet's
// cross-sections draw the same bars where the sections have them. Before,
// the deck section carried W/s bars (the remainder in the end bars), the
// panel section floor(W/s), the crack check round(W/s) and the sheet's
// section 1 + 2·floor((W/2 − cover)/s): 3.6, 3, 4 and 3 on a 900 mm strip.
TEST(PdlVerifiche, FerriDistribuitiContatiComeDisegnati)
{
    const struct {
        float W;
        int passo, n;
    } casi[] = {{1000, 250, 4}, {900, 250, 3},  {1800, 250, 7}, {2400, 250, 9}, {1000, 150, 6},
                {249, 250, 0},  {250, 250, 1},  {1000, 0, 0},   {6000, 200, 30}, {1001, 333, 3}};
    Tpdl_class mod;
    mod.Clear();
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.W) + "/" + std::to_string(c.passo));
        EXPECT_EQ(NumeroFerriDistribuiti(c.W, c.passo), c.n);
        auto dg = mod.DatiGen();
        dg.PassoArmBaseLong(c.passo);
        dg.DiamArmBaseLong(8);
        auto lam = LamieraSeiNervature();
        lam.LarghezzaStriscia(c.W);
        auto pre = Predalle();
        pre.LarghezzaStriscia(c.W);
        const auto g = GeometriaNervaturaPerTipo(lam);
        for (const auto& sez : {CostruisciSezioneLamiera(g, lam, dg, 10, 0, 10, 0, true, 1000),
                                CostruisciSezionePredalle(pre, dg, false, 1000, 10, 0, 10, 0, true)}) {
            std::vector<double> x;
            for (std::size_t k = 0; k < sez.Tipi.size(); ++k)
                if (sez.Tipi[k] == FerroSupDistribuito) {
                    x.push_back(sez.Sez.Ferri[k].X);
                    EXPECT_FLOAT_EQ(sez.Sez.Ferri[k].Diam, 8); // a whole bar each
                }
            ASSERT_EQ(static_cast<int>(x.size()), c.n);
            std::sort(x.begin(), x.end());
            for (std::size_t k = 0; k < x.size(); ++k) {
                EXPECT_NEAR(x[k] + x[x.size() - 1 - k], c.W / 10, 1e-4); // about the middle
                if (k > 0)
                    EXPECT_NEAR(x[k] - x[k - 1], c.passo / 10.0, 1e-4);
            }
        }
        // The sheet's cross-sections of both floors: the mesh's bars drawn.
        TArmaturaBaseSezione arm;
        arm.PassoLong = c.passo;
        for (int tipo : {2, 3}) {
            kestra::TDXFReaderD_vd doc;
            GestLayer_Pendrel_VD(doc);
            if (tipo == 2)
                D01_DxF_LamieraGrecata(doc, 115, LayerLamieraPdl, {0, 0}, lam, arm);
            else
                D05_DxF_Predalle(doc, LayerPredallePdl, {0, 0}, 115, pre, arm);
            int cerchi = 0;
            for (const auto& e : doc.Disegno().entita)
                cerchi += e.layer == LayerArmLongPdl && e.tipo == vantor::DxfTipo::Cerchio;
            EXPECT_EQ(cerchi, c.n) << tipo;
        }
    }
}

// The crack check of a deck's central support counts the bars the section
// and the sheet hold: Ø8 every 250 mm on the 900 mm strip are 3 bars, not
// round(3.6) = 4. Its widths are those of the section check with 3
// distributed bars and the designed ones.
TEST(PdlVerifiche, FessureCoiFerriDistribuitiDisegnati)
{
    auto lamiera = LamieraSeiNervature();
    lamiera.SpessoreLamiera(1.25f);
    const auto in = Calcolata(lamiera, "fessure_distribuiti", 3000.0f);
    ASSERT_EQ(in.DatiGen.PassoArmBaseLong(), 250);
    const auto provv = PreparaDatiProvvisori(in);
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    ProgettaArmatureLamiera(in, {10}, provv, o);
    TVoceRiepilogo qp, fr, rs;
    VerificaArmatureLamiera(in, provv, o, qp, fr, rs);
    int nSup = 0, phiSup = 0, nInf = 0, phiInf = 0;
    SpacchettaArmProg(o.ArmProgCamp[0][8], nSup, phiSup, nInf, phiInf);
    const auto& e = provv.Dati_P_TCont[0];
    TDatiSezione d;
    d.Slu = &e.Soll_SLU_Mod[8];
    d.Frequente = &e.Soll_SLEserc_Mod_FF[8];
    d.QuasiPerm = &e.Soll_SLEserc_Mod_QP[8];
    d.Appoggio = d.LontanaEstremi = true;
    const auto m = MaterialiVerifica(in);
    const auto g = GeometriaNervaturaPerTipo(in.Solaio);
    const auto tre = VerificaFessureLamiera(in, m, g, d, 3, 10, nSup);
    const auto quattro = VerificaFessureLamiera(in, m, g, d, 4, 10, nSup);
    ASSERT_GT(o.FessFreq[0][8].Calcolato, 0);
    EXPECT_FLOAT_EQ(o.FessFreq[0][8].Calcolato, tre.Freq.Calcolato);
    EXPECT_FLOAT_EQ(o.FessQPerm[0][8].Calcolato, tre.QP.Calcolato);
    EXPECT_GT(o.FessFreq[0][8].Calcolato, quattro.Freq.Calcolato);
}
