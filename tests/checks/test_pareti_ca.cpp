// The regular reinforced-concrete wall check: one wall by hand against
// riferimenti/pareti_ca.py (NTC 2018 §4.1.2.3.4, §7.4.4.5), the walls of the
// walls-on-raft example checked through the solver's cuts, and bad data.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UTaglioPareteCA.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/run/UVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

// The wall of the reference script: 300 x 25 cm, C25/30, B450C, 12 mm
// vertical bars every 20 cm and 10 mm horizontal bars every 20 cm on both
// faces, low ductility, q = 3.
TDatiPareteCA PareteAMano()
{
    TDatiPareteCA d;
    d.L = 300;
    d.t = 25;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Es = 2.1e6;
    d.EpsUd = 0.9 * 0.075;
    d.Normativa = vantor::TNormativa::DM2018;
    d.Classe = 'B';
    d.q = 3;
    d.hs = 300;
    d.Altezza_Critica = 300;
    d.FiVerticali = 12;
    d.PassoVerticali = 20;
    d.FiOrizzontali = 10;
    d.PassoOrizzontali = 20;
    return d;
}

bool FinitoPCA(const TRisultatoSezionePareteCA& r)
{
    for (double v : {r.Nu, r.NEd, r.MEd, r.NRd, r.MRd, r.CoeffFlessione, r.PassoVerticali, r.AreaVerticali, r.Eps,
                     r.VEd, r.VRd, r.VRdMax, r.VRds, r.CotTeta, r.CoeffTaglio})
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

// The cantilever's section as an existing wall under assessment, its
// materials entered as the tests' means over FC with partial factors 1
// (fcm/FC 200, fym/FC 3666.67 daN/cm²): bending takes them so, the shear
// (web crushing, horizontal bars, sliding) over γc 1.5 and γs 1.15. Script
// riferimenti/pareti_ca.py: VRdmax 161960.7, VRds 166439.5, VRd 55859.8
// (238357.2, 191405.5, 61516.4 as entered; sliding governs, its friction
// on the lever arm 0.9 d: on 0.8 d VRd was 57552.4).
TEST(PareteCA, TaglioDellaPareteEsistente)
{
    TDatiPareteCA d = PareteAMano();
    d.AltezzaParete = 600;
    d.fck = 200;
    d.fcd = 200;
    d.fyd = 4400 / 1.2;
    d.fcdFragile = 200 / 1.5;
    d.fydFragile = d.fydOFragile = 4400 / 1.2 / 1.15;
    TSollSezionePareteCA s;
    s.N1 = s.N2 = 60000;
    s.V = 10000;
    s.M = 10000.0 * 600;
    const auto r = VerificaSezionePezzoPareteCA(d, s);
    EXPECT_NEAR(r.VRdMax, 161960.7, 0.5);
    EXPECT_NEAR(r.VRds, 166439.5, 0.5);
    EXPECT_NEAR(r.VRd, 55859.8, 0.005 * 55859.8);
    // The same wall's bending keeps the strengths as entered.
    TDatiPareteCA comeInserita = d;
    comeInserita.fcdFragile = comeInserita.fydFragile = comeInserita.fydOFragile = 0;
    const auto ri = VerificaSezionePezzoPareteCA(comeInserita, s);
    EXPECT_DOUBLE_EQ(r.MRd, ri.MRd);
    EXPECT_NEAR(ri.VRdMax, 238357.2, 0.5);
    EXPECT_NEAR(ri.VRds, 191405.5, 0.5);
}

// The strengths a wall's data take from the model: the existing example's
// concrete and steel (fcm/FC 166.67, fym/FC 3666.67 daN/cm², partial
// factors 1, marked existing) under its assessment give the shear
// 166.67/1.5 and 3666.67/1.15 (riferimenti/pushover_fragili_esistenti.py
// of the calculation's tests has the same figures); designed as new, the
// strengths as entered.
TEST(PareteCA, ResistenzeFragiliDalModello)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    TDatiPareteCA d;
    CalcestruzzoPareteCA(m, 1, d);
    AcciaiPareteCA(m, nullptr, 1, d);
    // The crack widths' tensile strength follows the same fc = fcm/FC
    // (LC2: 19.574, not the entered C20/25's 22.104; designed as new, the
    // entered one; LC1 below 18.096), the measured Ec kept
    // (riferimenti/trazione_cls_esistente_verifiche.py).
    const auto esercizio = [&] {
        double Ec = 0, fctm = 0;
        ClsEsercizioPareteCA(m, 1, Ec, fctm);
        EXPECT_NEAR(Ec, 270850, 0.5);
        return fctm;
    };
    EXPECT_NEAR(esercizio(), 19.574, 1e-3);
    EXPECT_NEAR(d.fcd, 166.666667, 1e-3);
    EXPECT_NEAR(d.FcdFragile(), 111.111111, 1e-3);
    EXPECT_NEAR(d.fyd, 3666.666667, 1e-2);
    EXPECT_NEAR(d.FydFragile(), 3188.405797, 1e-2);
    EXPECT_NEAR(d.FydOrizzontaliFragile(), 3188.405797, 1e-2);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) {
        g.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
    }, {1});
    EXPECT_NEAR(esercizio(), 22.104, 1e-3);
    TDatiPareteCA n;
    CalcestruzzoPareteCA(m, 1, n);
    AcciaiPareteCA(m, nullptr, 1, n);
    EXPECT_DOUBLE_EQ(n.FcdFragile(), n.fcd);
    EXPECT_DOUBLE_EQ(n.FydFragile(), n.fyd);
    EXPECT_DOUBLE_EQ(n.FydOrizzontaliFragile(), n.FydOrizzontali());
    // The tests' means stored (fcm 200, fym 4400 daN/cm², LC1 FC 1.35),
    // under the assessment: fm/FC and fm/(FC·γ)
    // (riferimenti/resistenze_da_media_esistenti.py).
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) {
        g.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    }, {1});
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, {true, 1.35f, 200.0f});
        e.setMaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, 1, {true, 1.35f, 4400.0f});
    });
    TDatiPareteCA p;
    CalcestruzzoPareteCA(m, 1, p);
    AcciaiPareteCA(m, nullptr, 1, p);
    EXPECT_NEAR(p.fcd, 148.148, 1e-3);
    EXPECT_NEAR(p.FcdFragile(), 98.765, 1e-3);
    EXPECT_NEAR(p.fyd, 3259.26, 1e-2);
    EXPECT_NEAR(p.FydFragile(), 2834.14, 1e-2);
    EXPECT_NEAR(p.FydOrizzontaliFragile(), 2834.14, 1e-2);
    EXPECT_NEAR(esercizio(), 18.096, 1e-3);
}

// The cantilever's base section: N = P, V = F, M = F h (F = 10000 daN at
// 600 cm, P = 60000 daN), the end rows inside the horizontal bars that
// close round them (4.6 cm from the ends, 15 spaces of 19.3867 cm, not the
// 19.52 of rows at cover + half a bar). Script: MRd 25663866.3 daN·cm (x
// 52.030 cm),
// VEd = 3 F (a squat CD"B" wall under NTC 2018: min(q, 1.2 MRd/MEd)),
// VRdmax 171510.3, VRds 204266.7 (the bars on 0.9 d), sliding 35029.7 + 34521.3
// (friction on the lever arm 0.9 d; 36213.9 on 0.8 d), VRd 69551.0
// daN, nu 0.056471.
TEST(PareteCA, MensolaAMano)
{
    TDatiPareteCA d = PareteAMano();
    d.AltezzaParete = 600;
    TSollSezionePareteCA s;
    s.N1 = s.N2 = 60000;
    s.V = 10000;
    s.M = 10000.0 * 600;
    const auto r = VerificaSezionePezzoPareteCA(d, s);
    EXPECT_TRUE(r.Verificata());
    EXPECT_TRUE(r.ZonaCritica);
    EXPECT_EQ(r.RigheVerticali, 16);
    EXPECT_NEAR(r.PassoVerticali, 19.38667, 1e-4);
    EXPECT_NEAR(r.AreaVerticali, 36.1911, 1e-3);
    EXPECT_NEAR(r.MRd, 25663866.3, 0.005 * 25663866.3);
    EXPECT_NEAR(r.CoeffFlessione, 4.27731, 0.005 * 4.27731);
    EXPECT_NEAR(r.Nu, 0.056471, 1e-6);
    EXPECT_DOUBLE_EQ(r.Eps, 3.0);
    EXPECT_NEAR(r.VEd, 30000, 1e-6);
    EXPECT_NEAR(r.CotTeta, 2.5, 1e-9);
    EXPECT_NEAR(r.VRdMax, 171510.3, 0.5);
    EXPECT_NEAR(r.VRds, 204266.7, 0.5);
    // Sliding governs; its friction term depends on the neutral axis of
    // the bending check (x 51.9 cm by the script).
    EXPECT_NEAR(r.VRd, 69551.0, 0.005 * 69551.0);
    EXPECT_NEAR(r.CoeffTaglio, r.VRd / 30000, 1e-6 * r.CoeffTaglio);
    EXPECT_DOUBLE_EQ(r.CoeffFuoriPiano, 10000.0);

    // Across the wall, 300000 daN·cm with the same N, the vertical bars
    // inside the 10 mm horizontal ones (axis 4.6 cm from the faces):
    // MRd 2004462.3 (x 4.19 cm), factor 6.68154 (riferimenti/
    // parete_fuori_piano.py); the in-plane factor still governs.
    TSollSezionePareteCA fp = s;
    fp.MFuoriPiano = 3.0e5;
    const auto rf = VerificaSezionePezzoPareteCA(d, fp);
    EXPECT_TRUE(rf.Verificata());
    EXPECT_NEAR(rf.MRdFuoriPiano, 2004462.3, 0.005 * 2004462.3);
    EXPECT_NEAR(rf.CoeffFuoriPiano, 6.68154, 0.005 * 6.68154);
    EXPECT_NEAR(rf.CoeffFlessione, 4.27731, 0.005 * 4.27731);
    fp.MFuoriPiano = 2.2e6;
    EXPECT_EQ(VerificaSezionePezzoPareteCA(d, fp).CodFlessione, CodPareteCAFlessione);

    // nu 0.4 is the bound of a dissipative wall, not of a
    // non-dissipative one.
    TSollSezionePareteCA alta = s;
    alta.N1 = alta.N2 = 0.41 * 300 * 25 * d.fcd;
    EXPECT_EQ(VerificaSezionePezzoPareteCA(d, alta).CodSforzoNormale, CodPareteCASforzoNormale);
    TDatiPareteCA nd = d;
    nd.Classe = 'N';
    const auto rn = VerificaSezionePezzoPareteCA(nd, alta);
    EXPECT_EQ(rn.CodSforzoNormale, 0);
    EXPECT_DOUBLE_EQ(rn.Eps, 1.0);
    // Least thickness max(15, hs / 20): 25 cm hold up to a 500 cm storey.
    TDatiPareteCA alto = d;
    alto.hs = 500;
    EXPECT_EQ(VerificaSezionePezzoPareteCA(alto, s).CodSpessore, 0);
    alto.hs = 520;
    EXPECT_EQ(VerificaSezionePezzoPareteCA(alto, s).CodSpessore, CodPareteCASpessore);
}

// A designed layout: the section puts its vertical bars inside the
// horizontal ones across the thickness, as the design does along the wall
// (end rows at cover + phi_h + phi_v/2), whether the horizontal bars are
// given or only the layout's end rows tell them. The out-of-plane
// resistance of the script (riferimenti/parete_fuori_piano.py): 2004462.3
// daN·cm, not the 2056725.2 of the bars at cover + phi_v/2.
TEST(PareteCA, FuoriPianoBarreInterne)
{
    TDatiPareteCA d = PareteAMano();
    const double bordo = 3 + 1.0 + 0.6;
    d.PosizioniVerticali.clear();
    for (int i = 0; i < 16; ++i)
        d.PosizioniVerticali.push_back(bordo + (300 - 2 * bordo) * i / 15.0);
    TSollSezionePareteCA s;
    s.N1 = s.N2 = 60000;
    s.MFuoriPiano = 3.0e5;
    for (uint8_t fiH : {uint8_t{10}, uint8_t{0}}) {
        TDatiPareteCA x = d;
        x.FiOrizzontali = fiH;
        const auto sez = SezioneBandePareteCA(x, true);
        ASSERT_EQ(sez.Ferri.size(), 32u);
        for (const auto& f : sez.Ferri)
            EXPECT_NEAR(std::min<double>(f.Y, 25 - f.Y), bordo, 1e-5) << int(fiH);
        const auto r = VerificaSezionePezzoPareteCA(x, s);
        EXPECT_NEAR(r.MRdFuoriPiano, 2004462.3, 0.005 * 2004462.3) << int(fiH);
        EXPECT_NEAR(r.CoeffFuoriPiano, 6.68154, 0.005 * 6.68154) << int(fiH);
    }
    // In the wall's plane the same depth across it (x), the rows along it.
    const auto piano = SezioneBandePareteCA(d, false);
    EXPECT_NEAR(piano.Ferri.front().X, bordo, 1e-5);
    EXPECT_NEAR(piano.Ferri.front().Y, bordo, 1e-5);
}

// A class "N" wall bends in its plane by the elastic limit (NTC 2018
// §7.2.2, §7.4.1): the first-yield moment of its bars with the axial force,
// or the compressed edge at eps_c2; at the damage state and under an
// assessment the ultimate MRd as for the other classes. The wall of the
// script 30 cm thick, 16 rows of 2 x 12 mm (riferimenti/
// pareti_limite_elastico.py): MRd / My at each (N, M), the same on the
// uniform layout and on the same rows given as a designed layout; a
// designed uniform layout grows its diameter until the first yield holds.
TEST(PareteCA, ClasseNLimiteElastico)
{
    TDatiPareteCA b = PareteAMano();
    b.t = 30;
    b.VerificaTaglio = false;
    TDatiPareteCA righe = b;
    const double bordo = 3 + 1.0 + 0.6;
    for (int i = 0; i < 16; ++i)
        righe.PosizioniVerticali.push_back(bordo + (300 - 2 * bordo) * i / 15.0);
    struct TCaso {
        double N, M, MRd, My;
    };
    for (const auto& k : std::vector<TCaso>{{60000, 2.0e7, 26281287.4, 18194813.1},
                                           {0, 1.4e7, 19317639.5, 11852412.1},
                                           {-40000, 8.0e6, 14275209.3, 7350626.5},
                                           {500000, 5.2e7, 54900681.7, 48632863.8}}) {
        TSollSezionePareteCA s;
        s.N1 = s.N2 = k.N;
        s.M = k.M;
        for (const TDatiPareteCA* base : {&b, &righe}) {
            const bool uniforme = base == &b;
            auto con = [&](char classe, bool danno, bool valutazione) {
                TDatiPareteCA x = *base;
                x.Classe = classe;
                x.StatoLimiteDanno = danno;
                x.Valutazione = valutazione;
                return VerificaSezionePezzoPareteCA(x, s);
            };
            const auto rb = con('B', false, false), rn = con('N', false, false);
            EXPECT_EQ(rb.RigheVerticali, 16) << k.N;
            EXPECT_NEAR(rb.MRd, k.MRd, 0.005 * k.MRd) << k.N << " " << uniforme;
            EXPECT_NEAR(rb.CoeffFlessione, k.MRd / k.M, 0.005 * k.MRd / k.M) << k.N << " " << uniforme;
            EXPECT_EQ(rb.CodFlessione, 0) << k.N << " " << uniforme;
            EXPECT_NEAR(rn.MRd, k.My, 0.005 * k.My) << k.N << " " << uniforme;
            EXPECT_NEAR(rn.CoeffFlessione, k.My / k.M, 0.005 * k.My / k.M) << k.N << " " << uniforme;
            EXPECT_EQ(rn.CodFlessione, CodPareteCAFlessione) << k.N << " " << uniforme;
            // The damage state, an assessment, and a class "N" wall under
            // the Eurocodes' or an older code's rules (the spans' rule:
            // first yield under D.M. 2008 and NTC 2018 only) keep the
            // ultimate planes.
            TDatiPareteCA vecchia = *base, ec = *base;
            vecchia.Classe = ec.Classe = 'N';
            vecchia.Normativa = vantor::TNormativa::Norm4;
            ec.Normativa = vantor::TNormativa::Eurocodici;
            for (const auto& r : {con('N', true, false), con('N', false, true), VerificaSezionePezzoPareteCA(vecchia, s),
                                  VerificaSezionePezzoPareteCA(ec, s)}) {
                EXPECT_NEAR(r.MRd, k.MRd, 0.005 * k.MRd) << k.N << " " << uniforme;
                EXPECT_EQ(r.CodFlessione, 0) << k.N << " " << uniforme;
            }
            TDatiPareteCA dm08 = *base;
            dm08.Classe = 'N';
            dm08.Normativa = vantor::TNormativa::DM2008;
            EXPECT_NEAR(VerificaSezionePezzoPareteCA(dm08, s).MRd, k.My, 0.005 * k.My) << k.N << " " << uniforme;
        }
    }
    // A lesser moment the elastic limit holds: factor 1.212988.
    TSollSezionePareteCA s;
    s.N1 = s.N2 = 60000;
    s.M = 1.5e7;
    TDatiPareteCA n = b;
    n.Classe = 'N';
    const auto rn = VerificaSezionePezzoPareteCA(n, s);
    EXPECT_NEAR(rn.CoeffFlessione, 1.212988, 0.005 * 1.212988);
    EXPECT_TRUE(rn.Verificata());

    // Designed uniform rows (11, at most 30 cm apart): class B 2 x 12 mm
    // (24.8814 cm², factor 1.05773), class N 2 x 16 mm (44.2336 cm²,
    // 1.03830) at N 60000, M 2.0e7.
    s.M = 2.0e7;
    TDatiPareteCA p = b;
    p.FiVerticali = 0;
    p.PassoVerticali = 0;
    for (const auto& [classe, fi, area, coeff] :
         {std::tuple{'B', 12, 24.8814, 1.05773}, std::tuple{'N', 16, 44.2336, 1.03830}}) {
        p.Classe = classe;
        const auto r = VerificaSezionePezzoPareteCA(p, s);
        EXPECT_EQ(r.RigheVerticali, 11) << classe;
        EXPECT_EQ(r.FiVerticali, fi) << classe;
        EXPECT_NEAR(r.AreaVerticali, area, 1e-3) << classe;
        EXPECT_NEAR(r.CoeffFlessione, coeff, 0.005 * coeff) << classe;
        EXPECT_TRUE(r.Verificata()) << classe;
    }
}

// The capacity-design factor of high-ductility walls (script table).
TEST(PareteCA, AmplificazioneTaglio)
{
    struct TCaso {
        char classe;
        double q, MRd, MEd, rse, eps;
    };
    const TCaso casi[] = {
        {'A', 3.0, 5.0e6, 4.0e6, 1.0, 1.774824}, {'A', 3.0, 1.0e6, 4.0e6, 1.0, 1.5},
        {'H', 4.0, 9.0e6, 2.0e6, 2.5, 4.0},      {'A', 3.0, 2.0e6, 4.0e6, 2.0, 1.989975},
        {'B', 3.0, 2.0e6, 4.0e6, 2.0, 1.5},      {'M', 3.0, 2.0e6, 4.0e6, 2.0, 1.5},
        {'N', 3.0, 2.0e6, 4.0e6, 2.0, 1.0},      {'A', 3.0, 2.0e6, 0.0, 2.0, 3.0},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(AmplificazioneTaglioParete(c.classe, c.q, c.MRd, c.MEd, c.rse), c.eps, 1e-6) << c.classe;
}

// The building's first period in the wall's own plane of bending
// (riferimenti/pareti_periodo_piano.py, EN 1998-1 5.2.3.4(3), 5.5.2.4.1(7)):
// TX 0.8 s, TY 0.55 s; a wall along X took the least period 0.55 before.
// A direction without a mode leaves the building's period. The X wall's
// slender shear amplification with Se(TC)/Se(T1) = T1/TC (TC 0.5 s, q 3,
// MRd/MEd 1.2): 1.778370 at 0.55 s, 2.092271 at its own 0.8 s.
TEST(PareteCA, PeriodoNelPianoDellaParete)
{
    TDatiSismiciPareti s;
    s.T1 = 0.55;
    s.T1X = 0.8;
    s.T1Y = 0.55;
    struct TCaso {
        double x2, y2, T;
    };
    const TCaso casi[] = {{400, 0, 0.8}, {0, 400, 0.55}, {300, 300 * std::tan(std::numbers::pi / 6), 0.707404}};
    for (const auto& c : casi) {
        checkdata::TParete p;
        p.Pi = {0, 0, 0};
        p.Pf = {static_cast<float>(c.x2), static_cast<float>(c.y2), 0};
        EXPECT_NEAR(PeriodoPianoParete(p, s), c.T, 5e-6) << c.x2 << " " << c.y2;
    }
    checkdata::TParete px;
    px.Pf = {400, 0, 0};
    TDatiSismiciPareti senza = s;
    senza.T1Y = 0;
    EXPECT_DOUBLE_EQ(PeriodoPianoParete(px, senza), 0.55);
    const double MEd = 1.0e7, MRd = 1.2e7;
    EXPECT_NEAR(AmplificazioneTaglioParete('A', 3.0, MRd, MEd, 0.55 / 0.5), 1.778370, 1e-6);
    EXPECT_NEAR(AmplificazioneTaglioParete('A', 3.0, MRd, MEd, PeriodoPianoParete(px, s) / 0.5), 2.092271, 1e-6);
}

// NTC 2018 §7.4.4.5.1 amplifies CD"B" walls as CD"A" ones, by their
// slenderness hw/lw (script table): slender (7.4.13), squat 1.2 MRd/MEd
// within [1, q], hw/lw = 2 squat, an unknown height slender; the 2008
// rules' CD"B" and Eurocode 8 DCM keep 1.5.
TEST(PareteCA, AmplificazioneTaglioNtc2018PerSnellezza)
{
    using vantor::TNormativa;
    struct TCaso {
        TNormativa norma;
        char classe;
        double q, MRd, hw, eps;
    };
    const double MEd = 4.0e6, lw = 400;
    const TCaso casi[] = {
        {TNormativa::DM2018, 'B', 3.0, 5.0e6, 1200, 1.774824}, {TNormativa::DM2018, 'B', 3.0, 5.0e6, 800, 1.5},
        {TNormativa::DM2018, 'B', 3.0, 7.5e6, 600, 2.25},      {TNormativa::DM2018, 'A', 3.0, 7.5e6, 600, 2.25},
        {TNormativa::DM2018, 'B', 3.0, 3.0e6, 600, 1.0},       {TNormativa::DM2018, 'B', 3.0, 1.0e7, 600, 3.0},
        {TNormativa::DM2018, 'B', 1.2, 5.0e6, 0, 1.5},         {TNormativa::DM2008, 'B', 3.0, 1.0e7, 600, 1.5},
        {TNormativa::Eurocodici, 'M', 3.0, 1.0e7, 600, 1.5},   {TNormativa::DM2018, 'N', 3.0, 1.0e7, 600, 1.0},
    };
    for (const auto& c : casi) {
        const bool snella = !(c.hw > 0) || c.hw > 2 * lw;
        EXPECT_NEAR(AmplificazioneTaglioParete(c.norma, c.classe, snella, c.q, c.MRd, MEd, 1.0), c.eps, 1e-6)
            << c.classe << " " << c.hw;
    }
    // Through the section check: a 400 cm CD"B" wall 600 cm high is
    // squat, its factor follows its resisting moment.
    TDatiPareteCA d = PareteAMano();
    d.L = 400;
    d.AltezzaParete = 600;
    TSollSezionePareteCA s;
    s.N1 = s.N2 = 60000;
    s.V = 10000;
    s.M = 1.0e7;
    const auto r = VerificaSezionePezzoPareteCA(d, s);
    EXPECT_NEAR(r.Eps, std::min(3.0, 1.2 * r.MRd / s.M), 1e-9);
    d.AltezzaParete = 1200;
    EXPECT_GE(VerificaSezionePezzoPareteCA(d, s).Eps, 1.5);
}

// A storey above the wall's base amplifies its shear by the base's MRd/MEd
// (NTC 2018 §7.4.4.5.1), whatever its own section resists (script
// pareti_taglio_base_pila.py): squat and slender, ratios 1, 2, 3 (the cap q)
// and 0.5 (the floor); none given, the section's own.
TEST(PareteCA, AmplificazioneTaglioDallaBase)
{
    TDatiPareteCA d = PareteAMano();
    d.L = 400;
    TSollSezionePareteCA s;
    s.N1 = s.N2 = 60000;
    s.V = 10000;
    s.M = 1.0e7;
    struct TCaso {
        double r, tozza, snella;
    };
    const TCaso casi[] = {{1.0, 1.2, 1.529706}, {2.0, 2.4, 2.580698}, {3.0, 3.0, 3.0}, {0.5, 1.0, 1.5}};
    for (const auto& c : casi) {
        d.RapportoMomentiBase = c.r;
        d.AltezzaParete = 600;
        const auto rt = VerificaSezionePezzoPareteCA(d, s);
        EXPECT_NEAR(rt.Eps, c.tozza, 1e-6) << c.r;
        EXPECT_NEAR(rt.VEd, c.tozza * s.V, 1e-6 * s.V) << c.r;
        d.AltezzaParete = 1200;
        EXPECT_NEAR(VerificaSezionePezzoPareteCA(d, s).Eps, c.snella, 1e-6) << c.r;
    }
    // The base ratio moves the shear only: the bending is the section's.
    d.AltezzaParete = 600;
    d.RapportoMomentiBase = 0;
    const auto propria = VerificaSezionePezzoPareteCA(d, s);
    EXPECT_NEAR(propria.Eps, std::min(3.0, 1.2 * propria.MRd / s.M), 1e-9);
    d.RapportoMomentiBase = 1.0;
    const auto base = VerificaSezionePezzoPareteCA(d, s);
    EXPECT_EQ(base.MRd, propria.MRd);
    EXPECT_EQ(base.AreaVerticali, propria.AreaVerticali);
}

// The slenderness height is the wall's own pile of storeys, not the
// building's (pareti_taglio_base_pila.py): a wall of two 300 cm storeys
// of a five-storey building (1500 cm), lw 400, base ratio 2: hw/lw 1.5,
// squat, eps 2.4 (before: 3.75 slender, 2.580698). A record with no pile,
// or a storey of it without its height, takes the building's.
TEST(PareteCA, AltezzaDellaPilaPerLaSnellezza)
{
    checkdata::TParete p;
    p.Piano = 2;
    p.PiaEstrInf = 1;
    p.PiaEstrSup = 2;
    p.VetHpia.Set<int16_t>(2, 300);
    p.VetHpia.Set<int16_t>(4, 300);
    EXPECT_DOUBLE_EQ(AltezzaPilaPareteCA(p, 1500), 600);
    checkdata::TParete senza = p;
    senza.PiaEstrInf = senza.PiaEstrSup = 0;
    EXPECT_DOUBLE_EQ(AltezzaPilaPareteCA(senza, 1500), 1500);
    checkdata::TParete buco = p;
    buco.VetHpia.Set<int16_t>(2, 0);
    EXPECT_DOUBLE_EQ(AltezzaPilaPareteCA(buco, 1500), 1500);
    checkdata::TParete fuori = p;
    fuori.Piano = 3;
    EXPECT_DOUBLE_EQ(AltezzaPilaPareteCA(fuori, 1500), 1500);

    TDatiPareteCA d = PareteAMano();
    d.L = 400;
    d.RapportoMomentiBase = 2.0;
    TSollSezionePareteCA s;
    s.N1 = s.N2 = 60000;
    s.V = 10000;
    s.M = 1.0e7;
    d.AltezzaParete = AltezzaPilaPareteCA(p, 1500);
    EXPECT_NEAR(VerificaSezionePezzoPareteCA(d, s).Eps, 2.4, 1e-6);
    d.AltezzaParete = AltezzaPilaPareteCA(senza, 1500);
    EXPECT_NEAR(VerificaSezionePezzoPareteCA(d, s).Eps, 2.580698, 1e-6);
}

// Designed bars: none given, the least layout that resists; a larger
// moment takes more bars and still passes; no moment the least area 0.2 %.
TEST(PareteCA, ProgettoBarreVerticali)
{
    TDatiPareteCA d = PareteAMano();
    d.FiVerticali = 0;
    d.PassoVerticali = 0;
    d.FiOrizzontali = 0;
    d.PassoOrizzontali = 0;
    TSollSezionePareteCA s;
    s.N1 = s.N2 = 60000;
    const auto r0 = VerificaSezionePezzoPareteCA(d, s);
    EXPECT_TRUE(r0.Verificata());
    EXPECT_GE(r0.AreaVerticali, 0.002 * 300 * 25);
    EXPECT_LE(r0.PassoVerticali, 30.0);
    EXPECT_EQ(r0.FiOrizzontali, 8);
    s.M = 4.0e7;
    s.V = 30000;
    const auto r1 = VerificaSezionePezzoPareteCA(d, s);
    EXPECT_TRUE(r1.Verificata()) << TestoCodicePareteCA(r1.CodFlessione) << TestoCodicePareteCA(r1.CodTaglio);
    EXPECT_GT(r1.AreaVerticali, r0.AreaVerticali);
    EXPECT_GT(r1.CoeffFlessione, 1.0);
    EXPECT_GT(r1.MRd, 4.0e7);
    // A wall so thick that no horizontal layout reaches 0.2 % at 10 cm
    // still gets its shear checked (16 mm at 10 cm), never a resistance 0
    // that passes.
    TDatiPareteCA spesso = d;
    spesso.t = 250;
    const auto r2 = VerificaSezionePezzoPareteCA(spesso, s);
    EXPECT_EQ(r2.FiOrizzontali, 16);
    EXPECT_DOUBLE_EQ(r2.PassoOrizzontali, 10.0);
    EXPECT_GT(r2.VRd, 0.0);
    EXPECT_GT(r2.VRds, 0.0);
}

// The walls' preference on their axial tension. The wall of the script in
// tension, N -60000 daN, M 1.2e7 daN·cm (riferimenti/pareti_trazione.py,
// NTC 2018 §4.1.2.3.4): considered, MRd 11551398.7 (factor 0.96262, bending
// fails); set aside by the user, the section is checked at N 0, MRd
// 19040808.7 (factor 1.58673), and its shear with it. The cut's rows keep
// the solver's sign
// (tension positive); compressions are never touched.
TEST(PareteCA, TrazioneTrascurataDallaPreferenza)
{
    const TDatiPareteCA d = PareteAMano();
    // Row 0 the header; [1] shear, [3] axial force, [5] in-plane moment.
    const std::vector<std::vector<double>> righe = {
        {}, {0, 2000, 0, 60000, 0, 1.2e7}, {0, 1500, 0, 60000, 0, -1.2e7}};
    TSollSezionePareteCA s;
    ASSERT_TRUE(SollecitazioniSezionePareteCA(righe, 0, s));
    EXPECT_DOUBLE_EQ(s.N1, -60000);
    EXPECT_DOUBLE_EQ(s.N2, -60000);

    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    EXPECT_FALSE(TrascuraTrazionePareteCA(pref.get())); // considered unless switched off
    EXPECT_FALSE(TrascuraTrazionePareteCA(nullptr));
    const auto considerata = VerificaSezionePezzoPareteCA(d, s);
    EXPECT_NEAR(considerata.NEd, -60000, 1e-6);
    EXPECT_NEAR(considerata.MRd, 11551398.7, 0.005 * 11551398.7);
    EXPECT_NEAR(considerata.CoeffFlessione, 0.96262, 0.005 * 0.96262);
    EXPECT_EQ(considerata.CodFlessione, CodPareteCAFlessione);

    pref->Slu.PareteCA.ConsideraSNtraz = false;
    ASSERT_TRUE(TrascuraTrazionePareteCA(pref.get()));
    TSollSezionePareteCA n = s;
    TrascuraTrazioneSezionePareteCA(n);
    EXPECT_DOUBLE_EQ(n.N1, 0);
    EXPECT_DOUBLE_EQ(n.N2, 0);
    EXPECT_DOUBLE_EQ(n.M, s.M);
    EXPECT_DOUBLE_EQ(n.V, s.V);
    const auto trascurata = VerificaSezionePezzoPareteCA(d, n);
    EXPECT_DOUBLE_EQ(trascurata.NEd, 0);
    EXPECT_NEAR(trascurata.MRd, 19040808.7, 0.005 * 19040808.7);
    EXPECT_NEAR(trascurata.CoeffFlessione, 1.58673, 0.005 * 1.58673);
    EXPECT_EQ(trascurata.CodFlessione, 0);
    // N enters the shear by the sliding friction (NTC 2018 (7.4.23), its
    // xi from the bending check): VRd 54233.9 with the tension, 69484.9
    // without (Vdd 35029.7, Vfd 19204.2 and 34455.2); the web crushing
    // (VRdmax 162892.2) takes alpha_c of a compression only.
    EXPECT_NEAR(considerata.VRd, 54233.9, 0.005 * 54233.9);
    EXPECT_NEAR(trascurata.VRd, 69484.9, 0.005 * 69484.9);
    EXPECT_NEAR(trascurata.VRdMax, considerata.VRdMax, 1e-6 * considerata.VRdMax);

    // One row in tension, one in compression: only the tension goes.
    TSollSezionePareteCA m;
    ASSERT_TRUE(SollecitazioniSezionePareteCA({{}, {0, 0, 0, -80000, 0, 1e6}, {0, 0, 0, 30000, 0, 1e6}}, 0, m));
    TrascuraTrazioneSezionePareteCA(m);
    EXPECT_DOUBLE_EQ(m.N1, 80000);
    EXPECT_DOUBLE_EQ(m.N2, 0);
}

// Bad data give a code and an Italian message, never a NaN.
TEST(PareteCA, DatiDegeneri)
{
    TSollSezionePareteCA s;
    s.N1 = s.N2 = 1000;
    s.M = 1e5;
    s.V = 100;
    struct TCaso {
        const char* nome;
        TDatiPareteCA d;
        TSollSezionePareteCA s;
        uint8_t codice;
    };
    TDatiPareteCA zero = PareteAMano();
    zero.L = 0;
    TDatiPareteCA nan = PareteAMano();
    nan.t = std::nan("");
    TDatiPareteCA cls = PareteAMano();
    cls.fcd = 0;
    TDatiPareteCA acc = PareteAMano();
    acc.fyd = 0;
    TSollSezionePareteCA sn = s;
    sn.V = std::nan("");
    const TCaso casi[] = {
        {"lunghezza nulla", zero, s, CodPareteCAGeometriaNulla},
        {"spessore non numerico", nan, s, CodPareteCAGeometriaNulla},
        {"calcestruzzo senza resistenza", cls, s, CodPareteCAMaterialeNullo},
        {"acciaio senza resistenza", acc, s, CodPareteCAMaterialeNullo},
        {"taglio non numerico", PareteAMano(), sn, 47},
    };
    for (const auto& c : casi) {
        const auto r = VerificaSezionePezzoPareteCA(c.d, c.s);
        EXPECT_EQ(r.CodDati, c.codice) << c.nome;
        EXPECT_FALSE(r.Verificata()) << c.nome;
        EXPECT_TRUE(FinitoPCA(r)) << c.nome;
        EXPECT_FALSE(TestoCodicePareteCA(r.CodDati).empty()) << c.nome;
    }
    // A wall with no bars given and no room for them (5 cm thick, 1 m
    // long, a large moment) fails in bending with its message.
    TDatiPareteCA sottile = PareteAMano();
    sottile.FiVerticali = 0;
    sottile.L = 100;
    sottile.t = 5;
    TSollSezionePareteCA grande = s;
    grande.M = 1e8;
    const auto r = VerificaSezionePezzoPareteCA(sottile, grande);
    EXPECT_EQ(r.CodFlessione, CodPareteCAFlessione);
    EXPECT_TRUE(FinitoPCA(r));
    EXPECT_NE(TestoCodicePareteCA(CodPareteCAFlessione).find("pressoflessione"), std::string::npos);
}

// ---------------------------------------------------------------------------
// The walls-on-raft example, calculated by the program.

namespace {

// The example with its envelopes, calculated once for the tests of this file.
struct TEsempioPareteCA : esempio_test::TEsempioCalcolato {
    corlin::TPreparaDatiInviluppo Inviluppi;
};

TEsempioPareteCA& EsempioPareteCA()
{
    static std::unique_ptr<TEsempioPareteCA> e;
    if (e)
        return *e;
    e = std::make_unique<TEsempioPareteCA>();
    esempio_test::EsempioPareteCondiviso(*e, "checks_esempio_pareti_ca");
    if (e->Riuscito) {
        corlin::TVetDatiInviluppo def;
        e->Modello.DatiGenModello.getDatiInviluppi(def);
        e->Inviluppi.inizializza(def, &e->Calcolo);
    }
    return *e;
}

std::vector<std::unique_ptr<checkdata::TParete>> LeggiPareteCA(TEsempioPareteCA& e)
{
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraPareti(e.Modello, *e.Calcolo.GetPSefInput());
    std::vector<std::unique_ptr<checkdata::TParete>> v;
    checkdata::TParete::FileApri(false);
    for (int64_t k = 0; k < checkdata::TParete::FileSize(); ++k) {
        v.push_back(std::make_unique<checkdata::TParete>());
        v.back()->FileRead(k);
    }
    checkdata::TParete::FileChiudi();
    return v;
}

} // namespace

// The stair core carries its own weight alone (no floor rests on it): at
// the base of the ground storey the four core walls' cuts add up to the
// weight of the core's eight walls, the door openings out; at the base of
// the upper storey, to the upper four.
TEST(PareteCAEsempio, SforzoNormaleAllaBase)
{
    auto& e = EsempioPareteCA();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    TSollecitazioniMaschiSolver soll(e.Calcolo, e.Inviluppi);
    const int posG = m.DatiGenModello.getPosAzione(1);
    ASSERT_GT(posG, 0);
    const double gamma = m.EditorMateriali.Cls(1).PesoSpecifico * 1e-6; // daN/cm³
    ASSERT_GT(gamma, 0.0);
    for (int piano = 1; piano <= 2; ++piano) {
        double N = 0;
        int nucleo = 0;
        for (int n = 1; n <= m.Muri.numElementi(piano); ++n) {
            const auto w = m.Muri.getMuro(n, piano);
            if (w.Spessore != 20)
                continue;
            ++nucleo;
            N += soll.SollecitazioniCondizione(w.IndiceSef[0], posG, corlin::TV_SLV)[0][3];
        }
        ASSERT_EQ(nucleo, 4);
        const int piani = 3 - piano;
        const double peso = gamma * 20 * piani * (4 * 250.0 * 300 - 90 * 210);
        EXPECT_NEAR(-N, peso, 1e-5 * peso) << piano;
    }
}

// Every concrete wall of the example checked: walls with openings by
// their piers and lintels, the others carry finite
// results in the ultimate block, the outcome of their codes; four
// threads sharing one force source give the records of one.
TEST(PareteCAEsempio, PareteEQuattroThread)
{
    auto& e = EsempioPareteCA();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    auto uno = LeggiPareteCA(e);
    ASSERT_EQ(uno.size(), 12u);
    std::vector<std::unique_ptr<checkdata::TParete>> quattro;
    for (auto& p : uno)
        quattro.push_back(std::make_unique<checkdata::TParete>(*p));
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    TSollecitazioniMaschiSolver soll(e.Calcolo, e.Inviluppi);
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    c.DatiSismici = PreparaDatiSismiciPareti(m, e.Calcolo);
    int verificate = 0, aperture = 0;
    for (auto& p : uno) {
        ASSERT_EQ(p->Mater, checkdata::MatCA);
        SCOPED_TRACE(std::to_string(p->Ni) + "-" + std::to_string(p->Nf) + " p." + std::to_string(p->Piano));
        std::vector<std::string> msg;
        std::vector<TRisultatoSezionePareteCA> sez;
        const bool ok = VerificaPareteCA(c, *p, corlin::TV_SLV, &msg, &sez);
        EXPECT_EQ(p->EsitoVerifica, ok ? checkdata::EV_OK : checkdata::EV_KO);
        EXPECT_EQ(ok, p->EsitoVerifiche());
        // The example's walls are of the newer kind: one element result
        // per section.
        ASSERT_TRUE(p->NewVer);
        ASSERT_TRUE(p->New_Slu.Eseguita);
        ASSERT_FALSE(p->New_Slu.DatiVer.DOP.empty());
        // Walls with openings go through their piers and lintels
        // (test_pareti_aperture.cpp).
        const auto& id = p->Elem.Id[1];
        if (m.Muri.getMuro(id.LocNum, id.LocPia).NumFori > 0) {
            ++aperture;
            EXPECT_GT(p->New_Slu.DatiVer.DOP.size(), 2u);
            continue;
        }
        ++verificate;
        ASSERT_EQ(sez.size(), 2u);
        for (const auto& r : sez) {
            EXPECT_TRUE(FinitoPCA(r));
            EXPECT_EQ(r.CodDati, 0);
            EXPECT_GT(r.AreaVerticali, 0.0);
        }
        EXPECT_EQ(ok, sez[0].Verificata() && sez[1].Verificata());
        // Low ductility under NTC 2018, slender (hw 600 on lw 250): the
        // shear amplified by the factor's cap q = 2; the base of the ground
        // storey in the critical zone (hcr = max(250, 600 / 6) = 250 cm).
        EXPECT_DOUBLE_EQ(sez[0].Eps, 2.0);
        EXPECT_EQ(sez[0].ZonaCritica, p->Piano == 1);
        EXPECT_EQ(ok, msg.empty());
        ASSERT_EQ(p->New_Slu.DatiVer.DOP.size(), 2u);
        EXPECT_EQ(p->New_Slu.DatiVer.EsitoGen, ok);
        for (std::size_t k = 0; k < 2; ++k) {
            // A storey that fails anywhere marks every section of its
            // design failed.
            EXPECT_EQ(p->New_Slu.DatiVer.DOP[k].Verificato(), sez[k].Verificata() && ok)
                << (msg.empty() ? "" : msg.front());
            float z;
            std::memcpy(&z, p->New_Slu.DatiVer.DOP[k].data() + PezzoPareteCA::Z, 4);
            EXPECT_FLOAT_EQ(z, static_cast<float>(sez[k].z));
        }
    }
    EXPECT_EQ(verificate, 6);
    EXPECT_EQ(aperture, 6);

    std::vector<std::thread> t;
    for (int i = 0; i < 4; ++i)
        t.emplace_back([&, i] {
            for (std::size_t k = static_cast<std::size_t>(i); k < quattro.size(); k += 4)
                VerificaPareteCA(c, *quattro[k], corlin::TV_SLV);
        });
    for (auto& x : t)
        x.join();
    for (std::size_t k = 0; k < uno.size(); ++k) {
        ASSERT_EQ(uno[k]->New_Slu.DatiVer.DOP.size(), quattro[k]->New_Slu.DatiVer.DOP.size()) << k;
        for (std::size_t j = 0; j < uno[k]->New_Slu.DatiVer.DOP.size(); ++j)
            EXPECT_EQ(uno[k]->New_Slu.DatiVer.DOP[j], quattro[k]->New_Slu.DatiVer.DOP[j]) << k;
        EXPECT_EQ(uno[k]->EsitoVerifica, quattro[k]->EsitoVerifica) << k;
    }
}

// Results that lack the node rows of two ground-storey walls' plate groups,
// a wall without openings and one with: those walls are refused with
// their code and message (never passed, never checked on the zeros the
// rows would give), and so, in a design, is the storey above on the same
// lines, whose envelopes over the height read them; every other wall
// comes out as on the sound results. Under an assessment (no envelopes
// over the height) only the two walls are refused.
TEST(PareteCAEsempio, PareteSenzaRigheNeiRisultatiRifiutata)
{
    auto& e = EsempioPareteCA();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    auto sani = LeggiPareteCA(e);
    ASSERT_EQ(sani.size(), 12u);
    auto muro = [&](const checkdata::TParete& p) {
        const auto& id = p.Elem.Id[1];
        return m.Muri.getMuro(id.LocNum, id.LocPia);
    };
    // The first ground-storey wall without openings and the first with.
    int senza = -1, con = -1;
    for (std::size_t k = 0; k < sani.size(); ++k)
        if (sani[k]->Piano == 1) {
            int& scelta = muro(*sani[k]).NumFori > 0 ? con : senza;
            if (scelta < 0)
                scelta = static_cast<int>(k);
        }
    ASSERT_GE(senza, 0);
    ASSERT_GE(con, 0);
    const int gSenza = muro(*sani[static_cast<std::size_t>(senza)]).IndiceSef[0];
    const int gCon = muro(*sani[static_cast<std::size_t>(con)]).IndiceSef[0];
    ASSERT_GT(gSenza, 0);
    ASSERT_GT(gCon, 0);
    auto rotto = esempio_test::CalcoloSenzaRighe(e.Calcolo, {gSenza, gCon}, e.Base + "_senza_righe.calc");
    ASSERT_TRUE(rotto);
    corlin::TPreparaDatiInviluppo inv;
    corlin::TVetDatiInviluppo def;
    m.DatiGenModello.getDatiInviluppi(def);
    inv.inizializza(def, rotto.get());
    TSollecitazioniMaschiSolver sano(e.Calcolo, e.Inviluppi), soll(*rotto, inv);
    ASSERT_FALSE(soll.RighePresenti(gSenza));
    ASSERT_FALSE(soll.RighePresenti(gCon));
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.DatiSismici = PreparaDatiSismiciPareti(m, e.Calcolo);
    auto intervento = [&](nubrel::TTipoCalcoloIndicatore t) {
        m.ModificaDatiGenerali([t](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = t; });
    };
    struct TCaso {
        nubrel::TTipoCalcoloIndicatore Intervento;
        int Rifiutate; // the ground-storey walls and, in a design, those above them
    };
    for (const TCaso& caso : {TCaso{nubrel::TTipoCalcoloIndicatore::Progetto, 4},
                              TCaso{nubrel::TTipoCalcoloIndicatore::Vulnerabilita, 2}}) {
        SCOPED_TRACE(static_cast<int>(caso.Intervento));
        intervento(caso.Intervento);
        const bool progetto = caso.Intervento == nubrel::TTipoCalcoloIndicatore::Progetto;
        int rifiutate = 0;
        for (std::size_t k = 0; k < sani.size(); ++k) {
            SCOPED_TRACE(k);
            checkdata::TParete a = *sani[k], b = a;
            c.Sollecitazioni = &sano;
            VerificaPareteCA(c, a, corlin::TV_SLV);
            c.Sollecitazioni = &soll;
            std::vector<std::string> msg;
            const bool ok = VerificaPareteCA(c, b, corlin::TV_SLV, &msg);
            // Whose rows the check needs: its own, in a design those of its
            // lines' other storey too.
            int manca = 0;
            for (int r : {senza, con}) {
                const auto w = muro(*sani[static_cast<std::size_t>(r)]);
                const auto x = muro(b);
                if (static_cast<int>(k) == r || (progetto && x.Filo1 == w.Filo1 && x.Filo2 == w.Filo2))
                    manca = w.IndiceSef[0];
            }
            if (manca == 0) {
                EXPECT_EQ(b.EsitoVerifica, a.EsitoVerifica);
                ASSERT_EQ(b.New_Slu.DatiVer.DOP.size(), a.New_Slu.DatiVer.DOP.size());
                for (std::size_t j = 0; j < a.New_Slu.DatiVer.DOP.size(); ++j)
                    EXPECT_EQ(b.New_Slu.DatiVer.DOP[j], a.New_Slu.DatiVer.DOP[j]) << j;
                continue;
            }
            ++rifiutate;
            EXPECT_FALSE(ok);
            EXPECT_EQ(b.EsitoVerifica, checkdata::EV_KO);
            EXPECT_FALSE(b.EsitoVerifiche());
            ASSERT_EQ(b.New_Slu.DatiVer.DOP.size(), 1u);
            const uint8_t* el = b.New_Slu.DatiVer.DOP[0].data();
            EXPECT_EQ(el[checkdata::TDatiOut_Elem::ByteRisProgEtVer + PezzoPareteCA::CodDati],
                      CodPareteCARigheMancanti);
            EXPECT_EQ(el[checkdata::TDatiOut_Elem::EsitoV], 0);
            // Last, after an assessment's note of the least bars.
            ASSERT_EQ(msg.size(), progetto || muro(b).NumFori > 0 ? 1u : 2u);
            EXPECT_NE(msg.back().find(", piastra " + std::to_string(manca) +
                                      ": Nodi di bordo della parete non presenti nei risultati del calcolo: verifica "
                                      "non eseguita, ripetere il calcolo della struttura."),
                      std::string::npos)
                << msg.back();
            // The results window gives the reason, and nothing reads as passed.
            const auto w = RisultatiPareteCA(b);
            bool motivo = false;
            for (const auto& r : w.Righe) {
                motivo = motivo || (r.Valore == "Non verificabile" &&
                                    r.Messaggio == TestoCodicePareteCA(CodPareteCARigheMancanti));
                EXPECT_TRUE(r.Valore.rfind("Verificat", 0) != 0) << r.Didascalia;
            }
            EXPECT_TRUE(motivo);
        }
        EXPECT_EQ(rifiutate, caso.Rifiutate);
    }
    intervento(nubrel::TTipoCalcoloIndicatore::Progetto);
}

// The walls' pass of the check run on results that lack one ground-storey
// wall's node rows: the run goes through, that wall and the storey above
// on its lines fail with the reason among their lines, every other wall
// keeps the outcome and results of the run on the sound results.
TEST(PareteCAEsempio, CorsaSuRisultatiSenzaRigheDiUnaParete)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::EsempioPareteCondiviso(e, "checks_pareti_ca_corsa_senza_righe");
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    auto corsa = [&](corlin::TDatiCalcoloSEF& calcolo, const std::string& file,
                     std::map<int, std::vector<std::string>>* righe) {
        checkdata::ImpostaNomeFileTmp(e.Base);
        GeneraElementiVerifiche(m, *calcolo.GetPSefInput(), calcolo, nullptr, 0);
        TMotoreVerifiche mv(m, e.Base, file);
        mv.NumThread = 1;
        mv.DopoElemento = [&](TTipoFaseVerifica f, int k, const TRisultatoElemento& r) {
            if (righe && f == TTipoFaseVerifica::FaseVerPareti && r.Esito == TEsitoElemento::Fallito)
                (*righe)[k] = r.Dettagli;
        };
        mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPareti, false);
        std::vector<std::unique_ptr<checkdata::TParete>> v;
        checkdata::TParete::FileApri(false);
        for (int64_t k = 0; k < checkdata::TParete::FileSize(); ++k) {
            v.push_back(std::make_unique<checkdata::TParete>());
            v.back()->FileRead(k);
        }
        checkdata::TParete::FileChiudi();
        return v;
    };
    const auto sani = corsa(e.Calcolo, e.Base + calcrun::SuffissoCalcolo, nullptr);
    ASSERT_EQ(sani.size(), 12u);
    auto muro = [&](const checkdata::TParete& p) {
        const auto& id = p.Elem.Id[1];
        return m.Muri.getMuro(id.LocNum, id.LocPia);
    };
    std::size_t scelta = 0;
    while (scelta < sani.size() && sani[scelta]->Piano != 1)
        ++scelta;
    ASSERT_LT(scelta, sani.size());
    const auto w = muro(*sani[scelta]);
    const int piastra = w.IndiceSef[0];
    const std::string file = e.Base + "_senza_righe.calc";
    auto rotto = esempio_test::CalcoloSenzaRighe(e.Calcolo, {piastra}, file);
    ASSERT_TRUE(rotto);
    std::map<int, std::vector<std::string>> righe;
    const auto dopo = corsa(*rotto, file, &righe);
    ASSERT_EQ(dopo.size(), sani.size());
    int rifiutate = 0;
    for (std::size_t k = 0; k < sani.size(); ++k) {
        SCOPED_TRACE(k);
        const auto x = muro(*dopo[k]);
        if (x.Filo1 != w.Filo1 || x.Filo2 != w.Filo2) {
            EXPECT_EQ(dopo[k]->EsitoVerifica, sani[k]->EsitoVerifica);
            ASSERT_EQ(dopo[k]->New_Slu.DatiVer.DOP.size(), sani[k]->New_Slu.DatiVer.DOP.size());
            for (std::size_t j = 0; j < sani[k]->New_Slu.DatiVer.DOP.size(); ++j)
                EXPECT_EQ(dopo[k]->New_Slu.DatiVer.DOP[j], sani[k]->New_Slu.DatiVer.DOP[j]) << j;
            continue;
        }
        ++rifiutate;
        EXPECT_EQ(dopo[k]->EsitoVerifica, checkdata::EV_KO);
        const auto& r = righe[static_cast<int>(k)];
        ASSERT_EQ(r.size(), 1u);
        EXPECT_NE(r[0].find(", piastra " + std::to_string(piastra) + ": Nodi di bordo della parete"), std::string::npos)
            << r[0];
    }
    EXPECT_EQ(rifiutate, 2);
}

// The user's switch of the walls' shear check: off, no wall of the example
// is checked in shear (the plain walls' sections keep no VEd and their
// element results' shear flag clear); on, they are. The switch was read by
// no check: shear was always checked.
TEST(PareteCAEsempio, TaglioSpentoDallePreferenze)
{
    auto& e = EsempioPareteCA();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    TSollecitazioniMaschiSolver soll(e.Calcolo, e.Inviluppi);
    for (bool taglio : {true, false}) {
        SCOPED_TRACE(taglio);
        auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
        EXPECT_TRUE(pref->Slu.PareteCA.EseguiVerTag);
        pref->Slu.PareteCA.EseguiVerTag = taglio;
        TContestoPareti c;
        c.Modello = &m;
        c.Preferenze = pref.get();
        c.Sollecitazioni = &soll;
        c.DatiSismici = PreparaDatiSismiciPareti(m, e.Calcolo);
        int conTaglio = 0, elementi = 0;
        for (auto& p : LeggiPareteCA(e)) {
            std::vector<TRisultatoSezionePareteCA> sez;
            VerificaPareteCA(c, *p, corlin::TV_SLV, nullptr, &sez);
            for (const auto& r : sez)
                EXPECT_EQ(r.VEd > 0, taglio);
            for (const auto& el : p->New_Slu.DatiVer.DOP) {
                ++elementi;
                conTaglio += el.data()[ElemPareteCA::Effettuate + ElemPareteCA::EffTaglio] != 0 ? 1 : 0;
            }
        }
        ASSERT_GT(elementi, 12);
        // The plain walls' sections (two a wall) flag their shear check.
        EXPECT_EQ(conTaglio, taglio ? 12 : 0);
    }
}

// The check run's registry has a checker for concrete walls.
TEST(PareteCAEsempio, Registrata)
{
    const auto r = TRegistroVerificatori::Predefinito();
    EXPECT_NE(r.Parete(checkdata::MatCA), nullptr);
    EXPECT_NE(r.Parete(checkdata::MatMuratura), nullptr);
}
