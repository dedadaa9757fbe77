// The storey design of a reinforced-concrete wall: the layout rules, one
// 300 x 30 cm wall designed and checked by hand against
// riferimenti/pareti_progetto.py (NTC 2018 §7.4.6.2.4, §4.1.6.1.4,
// §7.4.4.5.2.2, EN 1992-1-1 7.3.4), a failing case for each check, bad data;
// a wall whose vertical bars the sliding shear sets
// (riferimenti/pareti_scorrimento_progetto.py).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UProgettoParetiFori.h"
#include "checks/walls/URegoleArmaturaParete.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"

using namespace checks;

namespace {

TDatiPareteCA PareteProgettoAMano()
{
    TDatiPareteCA d;
    d.L = 300;
    d.t = 30;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Es = 2.0e6;
    d.EpsUd = 0.0675;
    d.Normativa = vantor::TNormativa::DM2018;
    d.Classe = 'B';
    d.q = 3;
    d.hs = 300;
    d.Altezza_Critica = 300;
    return d;
}

TDatiProgettoPianoPareteCA ProgettoAMano()
{
    TDatiProgettoPianoPareteCA p;
    p.Sismica = true;
    p.ZonaCritica = true;
    p.FiMinV = 10;
    p.FiMaxV = 26;
    p.PassoMinV = 10;
    p.PassoMaxV = 30;
    p.fck = 250;
    p.fyk = 4500;
    p.Ecm = 10 * 22000 * std::pow((25.0 + 8) / 10, 0.3);
    p.fctm = 10 * 0.30 * std::pow(25.0, 2.0 / 3.0);
    p.SigmaCLim = {0.60 * 250, 0, 0.45 * 250};
    p.SigmaSLim = {0.80 * 4500, 0, 0};
    p.WkLim = {0, 0.4, 0.3};
    TSollSezionePareteCA base, testa, sld;
    base.N1 = 150000;
    base.N2 = 60000;
    base.M = 2.0e7;
    base.V = 20000;
    testa.z = 300;
    testa.N1 = 130000;
    testa.N2 = 50000;
    testa.M = 1.0e7;
    testa.V = 18000;
    sld.N1 = sld.N2 = 120000;
    sld.M = 1.2e7;
    sld.V = 8000;
    p.Slu = {base, testa};
    p.Sld = {sld};
    p.Sle[0] = {{0, 100000, 1.5e7, 0}};
    p.Sle[1] = {{0, 90000, 1.0e7, 0}};
    p.Sle[2] = {{0, 80000, 0.5e7, 0}};
    return p;
}

} // namespace

// The layout rules: ratios by norm and zone, band lengths, bar counts,
// untied bars, the norm's largest vertical diameter.
TEST(ProgettoPareti, RegoleDisposizione)
{
    struct Caso {
        bool ignora;
        uint8_t norma;
        bool sismica, esente;
        char classe;
        TPercentualiVerticaliParete atteso;
    };
    const Caso casi[] = {
        {false, 6, true, false, 'B', {0.01, 0.04, 0.002, 0.04}},
        {false, 5, true, false, 'N', {0.01, 0.04, 0.002, 0.04}},
        {false, 6, true, false, 'N', {0.002, 0.5, 0.002, 0.5}},
        {false, 6, false, false, 'A', {0.002, 0.5, 0.002, 0.5}},
        {false, 6, true, true, 'A', {0.002, 0.5, 0.002, 0.5}},
        {true, 6, true, false, 'A', {0.0, 0.5, 0.0, 0.5}},
        // EN 1998-1 5.4.3.4.2(8): 0.5 % in the boundary elements of a DCM
        // or DCH wall (before: 0.2 %, the web's); DCL keeps EN 1992-1-1's.
        {false, 3, true, false, 'H', {0.005, 0.04, 0.002, 0.04}},
        {false, 3, true, false, 'M', {0.005, 0.04, 0.002, 0.04}},
        {false, 3, true, false, 'L', {0.002, 0.04, 0.002, 0.04}},
        {false, 3, true, true, 'M', {0.002, 0.04, 0.002, 0.04}},
    };
    for (const auto& c : casi) {
        const auto r = PercentualiArmaturaVerticaleParete(c.ignora, static_cast<vantor::TNormativa>(c.norma), c.sismica, c.esente, c.classe);
        EXPECT_DOUBLE_EQ(r.MinConf, c.atteso.MinConf) << int(c.norma) << c.classe;
        EXPECT_DOUBLE_EQ(r.MaxConf, c.atteso.MaxConf) << int(c.norma) << c.classe;
        EXPECT_DOUBLE_EQ(r.MinNonConf, c.atteso.MinNonConf) << int(c.norma) << c.classe;
        EXPECT_DOUBLE_EQ(r.MaxNonConf, c.atteso.MaxNonConf) << int(c.norma) << c.classe;
    }
    // The confined ends by the norm (pareti_zone_confinate.py): NTC 2018
    // and D.M. 2008 max(0.20 L, 1.5 s), Eurocode 8 max(0.15 L, 1.5 s).
    struct CasoZone {
        vantor::TNormativa norma;
        double L, lc, lm;
    };
    const CasoZone zone[] = {
        {vantor::TNormativa::DM2018, 300, 60, 180},     // 0.2 L = 60 > 1.5 s = 45
        {vantor::TNormativa::DM2018, 150, 45, 60},      // 1.5 s governs
        {vantor::TNormativa::DM2008, 600, 120, 360},
        {vantor::TNormativa::Eurocodici, 300, 45, 210}, // 0.15 L = 1.5 s = 45
        {vantor::TNormativa::Eurocodici, 600, 90, 420}, // 0.15 L governs
        {vantor::TNormativa::Eurocodici, 200, 45, 110}, // 1.5 s governs
    };
    double lc = 0, lm = 0;
    for (const auto& z : zone) {
        LunghezzeZoneParete(z.norma, false, 30, z.L, lc, lm);
        EXPECT_DOUBLE_EQ(lc, z.lc) << int(z.norma) << " " << z.L;
        EXPECT_DOUBLE_EQ(lm, z.lm) << int(z.norma) << " " << z.L;
    }
    LunghezzeZoneParete(vantor::TNormativa::Eurocodici, true, 30, 300, lc, lm);
    EXPECT_DOUBLE_EQ(lc, 300);
    EXPECT_DOUBLE_EQ(lm, 0);
    EXPECT_EQ(NumeroFerriPerPassoMassimo(12, 0, 3, 3, 100), 0);
    EXPECT_EQ(NumeroFerriPerPassoMassimo(12, 500, 3, 3, 100), 2);
    // u = 100 - 6 - 1.2 - 3.2 = 89.6: 20 cm needs 5 intervals, 6 bars.
    EXPECT_EQ(NumeroFerriPerPassoMassimo(12, 20, 3, 3, 100), 6);
    EXPECT_EQ(NumeroBarreNonLegate(9, 20, 20), 1);
    EXPECT_EQ(NumeroBarreNonLegate(9, 30, 30), 0);
    EXPECT_EQ(DiametroMaxVerticaleParete(vantor::TNormativa::DM2018, true, 25), 24);
    EXPECT_EQ(DiametroMaxVerticaleParete(vantor::TNormativa::DM2018, true, 21), 20);
    EXPECT_EQ(DiametroMaxVerticaleParete(vantor::TNormativa::DM2018, false, 21), 30);
    EXPECT_EQ(DiametroMaxVerticaleParete(vantor::TNormativa::Eurocodici, true, 21), 30);
    EXPECT_DOUBLE_EQ(InterasseMaxArmVerticale(vantor::TNormativa::DM2018, true, false, 40, 30), 30);
    EXPECT_DOUBLE_EQ(InterasseMaxArmVerticale(vantor::TNormativa::Eurocodici, true, false, 40, 10), 30);
    EXPECT_DOUBLE_EQ(InterasseMinimoBarreParete(12), 3.2);
    EXPECT_DOUBLE_EQ(InterasseMinimoBarreParete(26), 5.2);
    // Edge-thickening bars (D.M. 2008 only): l 100, s 30: g = max(45, 20)
    // passes 0.5 l - 10 = 40, so max(30, 20); l 400: max(45, 80) = 80.
    EXPECT_DOUBLE_EQ(SviluppoMinInfittimento(vantor::TNormativa::DM2008, 30, 100), 30);
    EXPECT_DOUBLE_EQ(SviluppoMinInfittimento(vantor::TNormativa::DM2008, 30, 400), 80);
    EXPECT_DOUBLE_EQ(SviluppoMinInfittimento(vantor::TNormativa::DM2018, 30, 400), 60);
    EXPECT_TRUE(RichiedeInfittimentoBordi(vantor::TNormativa::DM2008, false, 0, 250));
    EXPECT_FALSE(RichiedeInfittimentoBordi(vantor::TNormativa::DM2008, true, 0, 250));
    EXPECT_FALSE(RichiedeInfittimentoBordi(vantor::TNormativa::DM2008, false, 300, 250));
    EXPECT_FALSE(RichiedeInfittimentoBordi(vantor::TNormativa::DM2018, false, 0, 250));
    EXPECT_DOUBLE_EQ(AltezzaResiduaZonaCritica(vantor::TNormativa::DM2008, 100, 250), 150);
    EXPECT_DOUBLE_EQ(AltezzaResiduaZonaCritica(vantor::TNormativa::DM2008, 300, 250), 0);
    EXPECT_DOUBLE_EQ(AltezzaResiduaZonaCritica(vantor::TNormativa::DM2018, 100, 250), 0);
}

// The wall by hand. Script: lc 60, minima 18 and 10.8 cm²; 14 mm bars, 6
// per face in each end band 13 cm apart (ρ 1.0263 %), 6 in the web (30 cm);
// horizontal 8 mm every 10 cm; 9 ties per m², 2 untied crossings.
// MRd 35 300 223.4 (N 60 000) and 44 203 557.9 daN·cm (N 150 000); shear
// VEd 46 415.4 (ε 2.320772, NTC 2018 slender CD"B"), VRdmax 204 600.3, VRds 265 532.9, sliding 53 639.3 + 56 478.5,
// VRd 110 117.8 daN; SLD MRd 41 387 256.9 (S 3.448938); service σc 54.9257,
// σs 1 049.8182 (characteristic), σc 18.1814 (quasi-permanent); wk 0.047335
// (frequent), 0.003002 mm (quasi-permanent).
TEST(ProgettoPareti, PareteAMano)
{
    const auto d = PareteProgettoAMano();
    const auto p = ProgettoAMano();
    const auto r = ProgettaVerificaPianoPareteCA(d, p);
    EXPECT_TRUE(r.ZonaCritica);
    EXPECT_FALSE(r.Vert.Uniforme);
    EXPECT_DOUBLE_EQ(r.Vert.lc, 60);
    EXPECT_NEAR(r.AreaMinBordo, 18.0, 1e-9);
    EXPECT_NEAR(r.AreaMinCentro, 10.8, 1e-9);
    EXPECT_EQ(r.Vert.Fi, 14);
    EXPECT_DOUBLE_EQ(r.Vert.PassoBordo, 13);
    EXPECT_DOUBLE_EQ(r.Vert.PassoCentro, 30);
    EXPECT_EQ(r.Vert.BarreBordo, 6);
    EXPECT_EQ(r.Vert.BarreCentro, 6);
    EXPECT_EQ(r.Vert.Posizioni.size(), 18u);
    // Laid: (59.3 - 4.5) / 5 and (240.7 - 59.3) / 7.
    EXPECT_NEAR(r.Vert.PassoEffBordo, 10.96, 1e-9);
    EXPECT_NEAR(r.Vert.PassoEffCentro, 181.4 / 7, 1e-9);
    EXPECT_NEAR(r.RhoBordo, 0.010263, 1e-6);
    EXPECT_TRUE(r.MinimoRispettato);
    EXPECT_EQ(r.FiOrizz, 8);
    EXPECT_DOUBLE_EQ(r.PassoOrizz, 10);
    EXPECT_EQ(r.LegatureMq, 9);
    EXPECT_EQ(r.BarreNonLegate, 2);
    ASSERT_EQ(r.Slu.size(), 2u);
    EXPECT_TRUE(r.Verificata());
    for (std::size_t k = 0; k < r.Codici.size(); ++k)
        EXPECT_EQ(r.Codici[k], 0) << "byte " << k;

    const auto& b = r.Slu[0];
    EXPECT_NEAR(b.MRd, 35300223.4, 35300223.4 * 0.005);
    EXPECT_NEAR(b.CoeffFlessione, 1.765011, 1.765011 * 0.005);
    EXPECT_NEAR(b.Eps, 2.320772, 2.320772 * 0.005);
    EXPECT_NEAR(b.VEd, 46415.4, 46415.4 * 0.005);
    EXPECT_NEAR(b.VRdMax, 204600.3, 204600.3 * 0.005);
    EXPECT_NEAR(b.VRds, 262258.0, 262258.0 * 0.005);
    EXPECT_NEAR(b.VRd, 110117.8, 110117.8 * 0.005);
    EXPECT_NEAR(b.CoeffTaglio, 2.372440, 2.372440 * 0.005);

    // The two axial forces on the designed bars.
    TDatiPareteCA x = d;
    x.FiVerticali = static_cast<uint8_t>(r.Vert.Fi);
    x.PassoVerticali = r.Vert.PassoEffBordo;
    x.PosizioniVerticali = r.Vert.Posizioni;
    x.VerificaTaglio = false;
    for (const auto& [N, mrd] : {std::pair{60000.0, 35300223.4}, std::pair{150000.0, 44203557.9}}) {
        TSollSezionePareteCA s;
        s.N1 = s.N2 = N;
        s.M = 1.0e7;
        const auto rs = VerificaSezionePezzoPareteCA(x, s);
        EXPECT_NEAR(rs.MRd, mrd, mrd * 0.005) << N;
    }

    ASSERT_EQ(r.Sld.size(), 1u);
    EXPECT_NEAR(r.Sld[0].MRd, 41387256.9, 41387256.9 * 0.005);
    EXPECT_NEAR(r.Sld[0].CoeffFlessione, 3.448938, 3.448938 * 0.005);
    EXPECT_EQ(r.Sld[0].CodFlessione, 0);

    ASSERT_TRUE(r.Sle[0].Eseguita);
    EXPECT_NEAR(r.Sle[0].T.x, 129.9342, 0.01);
    EXPECT_NEAR(r.Sle[0].T.SigmaC, 54.9257, 54.9257 * 1e-3);
    EXPECT_NEAR(r.Sle[0].T.SigmaS, 1049.8182, 1049.8182 * 1e-3);
    EXPECT_NEAR(r.Sle[0].CoeffTensioni, 150 / 54.9257, 0.01);
    ASSERT_TRUE(r.Sle[1].Eseguita);
    EXPECT_NEAR(r.Sle[1].F.wk, 0.047335, 0.047335 * 2e-3);
    EXPECT_NEAR(r.Sle[1].T.SigmaS, 404.4663, 404.4663 * 1e-3);
    ASSERT_TRUE(r.Sle[2].Eseguita);
    EXPECT_NEAR(r.Sle[2].T.SigmaC, 18.1814, 18.1814 * 1e-3);
    EXPECT_NEAR(r.Sle[2].F.wk, 0.003002, 0.003002 * 5e-3);
}

// The storey design of a non-seismic wall grows its bars until the class
// "N" wall holds by the elastic limit (NTC 2018 §7.2.2, §7.4.1): 10 mm bars,
// rows from 30 cm down, N 150000 / 60000, M 2.0e7 (riferimenti/
// pareti_limite_elastico.py). As class B the ultimate MRd lays 15 rows
// (23.5619 cm², MRd 20432211.6 at N 60000); at first yield those rows
// give 14773922.2 and fail; the class N design lays 28 rows (43.9823 cm²,
// My 20079562.5).
TEST(ProgettoPareti, ClasseNFinoAlLimiteElastico)
{
    TDatiPareteCA d = PareteProgettoAMano();
    d.Altezza_Critica = 0;
    TDatiProgettoPianoPareteCA p;
    p.Sismica = false;
    p.ZonaCritica = false;
    p.FiMinV = p.FiMaxV = 10;
    p.PassoMinV = 10;
    p.PassoMaxV = 30;
    TSollSezionePareteCA base, testa;
    base.N1 = testa.N1 = 150000;
    base.N2 = testa.N2 = 60000;
    base.M = testa.M = 2.0e7;
    testa.z = 300;
    p.Slu = {base, testa};
    struct TCaso {
        char Classe;
        std::size_t Righe;
        double Area, MRd;
    };
    for (const auto& k : {TCaso{'B', 15, 23.5619, 20432211.6}, TCaso{'N', 28, 43.9823, 20079562.5}}) {
        TDatiPareteCA x = d;
        x.Classe = k.Classe;
        const auto r = ProgettaVerificaPianoPareteCA(x, p);
        EXPECT_TRUE(r.Vert.Uniforme) << k.Classe;
        EXPECT_EQ(r.Vert.Fi, 10) << k.Classe;
        EXPECT_EQ(r.FiOrizz, 8) << k.Classe;
        EXPECT_EQ(r.Vert.Posizioni.size(), k.Righe) << k.Classe;
        EXPECT_NEAR(r.Vert.Area(), k.Area, 1e-3) << k.Classe;
        ASSERT_EQ(r.Slu.size(), 2u);
        for (const auto& s : r.Slu) {
            EXPECT_EQ(s.CodFlessione, 0) << k.Classe;
            EXPECT_NEAR(s.MRd, k.MRd, 0.005 * k.MRd) << k.Classe;
        }
        EXPECT_EQ(r.Codici[ByteProgParete::Flessione], 0) << k.Classe;
        if (k.Classe == 'B') {
            // The class B rows at first yield.
            TDatiPareteCA n = x;
            n.Classe = 'N';
            n.FiVerticali = 10;
            n.PassoVerticali = r.Vert.PassoEffBordo;
            n.PosizioniVerticali = r.Vert.Posizioni;
            n.FiOrizzontali = 8;
            n.PassoOrizzontali = r.PassoOrizz;
            const auto rn = VerificaSezionePezzoPareteCA(n, base);
            EXPECT_NEAR(rn.MRd, 14773922.2, 0.005 * 14773922.2);
            EXPECT_EQ(rn.CodFlessione, CodPareteCAFlessione);
        }
    }
}

// A service stress exactly on its limit passes (ratio 1 >= 1): with the
// concrete limit of the characteristic combination set to the hand wall's
// governing stress the design keeps its layout and passes; a hair below,
// that layout no longer passes and the design lays more steel or reports
// the stress code.
TEST(ProgettoPareti, TensioneAlLimitePassa)
{
    const auto d = PareteProgettoAMano();
    auto p = ProgettoAMano();
    const auto r = ProgettaVerificaPianoPareteCA(d, p);
    ASSERT_TRUE(r.Sle[0].Eseguita);
    ASSERT_GT(r.Sle[0].CoeffTensioni, 1.0);
    p.SigmaCLim[0] = r.Sle[0].T.SigmaC;
    const auto limite = ProgettaVerificaPianoPareteCA(d, p);
    EXPECT_EQ(limite.Sle[0].CoeffTensioni, 1.0);
    EXPECT_EQ(limite.Vert.Posizioni, r.Vert.Posizioni);
    EXPECT_EQ(limite.Vert.Fi, r.Vert.Fi);
    EXPECT_EQ(limite.Codici[ByteProgParete::Tens], 0);
    EXPECT_TRUE(limite.Verificata());
    p.SigmaCLim[0] = r.Sle[0].T.SigmaC * (1 - 1e-9);
    const auto sotto = ProgettaVerificaPianoPareteCA(d, p);
    EXPECT_TRUE(sotto.Vert.Area() > r.Vert.Area() || sotto.Codici[ByteProgParete::Tens] == CodPareteCATensioni);
}

// The service stresses of a section bent across the wall as well as in its
// plane are those of the doubly bent cracked section
// (riferimenti/pareti_esercizio_due_momenti.py, NTC 2018 §4.1.2.2.5): the
// hand wall as designed, N 100 000, M 1.0e7 in the plane: σc 34.4031, σs
// 314.375; with 3.0e5 across it σc 43.8201, σs 434.685, which the storey's
// characteristic check keeps.
TEST(ProgettoPareti, TensioniConMomentoFuoriPiano)
{
    const auto d = PareteProgettoAMano();
    auto p = ProgettoAMano();
    const auto r = ProgettaVerificaPianoPareteCA(d, p);
    TDatiPareteCA x = d;
    x.FiVerticali = static_cast<uint8_t>(r.Vert.Fi);
    x.PosizioniVerticali = r.Vert.Posizioni;
    x.FiOrizzontali = static_cast<uint8_t>(r.FiOrizz);
    const auto piano = TensioniDueMomentiParete(x, 15, 100000, 1.0e7, 0);
    ASSERT_TRUE(piano.Valida);
    EXPECT_NEAR(piano.SigmaC, 34.4031, 34.4031 * 1e-3);
    EXPECT_NEAR(piano.SigmaS, 314.375, 314.375 * 1e-3);
    const auto due = TensioniDueMomentiParete(x, 15, 100000, 1.0e7, 3.0e5);
    ASSERT_TRUE(due.Valida);
    EXPECT_NEAR(due.SigmaC, 43.8201, 43.8201 * 1e-3);
    EXPECT_NEAR(due.SigmaS, 434.685, 434.685 * 1e-3);
    p.Sle[0] = {{0, 100000, 1.0e7, 3.0e5}};
    const auto rf = ProgettaVerificaPianoPareteCA(d, p);
    ASSERT_EQ(rf.Vert.Posizioni, r.Vert.Posizioni);
    ASSERT_TRUE(rf.Sle[0].Eseguita);
    EXPECT_NEAR(rf.Sle[0].T.SigmaC, 43.8201, 43.8201 * 1e-3);
    EXPECT_NEAR(rf.Sle[0].T.SigmaS, 434.685, 434.685 * 1e-3);
    EXPECT_NEAR(rf.Sle[0].CoeffTensioni, 150 / 43.8201, 150 / 43.8201 * 1e-3);
    EXPECT_DOUBLE_EQ(rf.Sle[0].MFuoriPiano, 3.0e5);
}

// The ties the storey keeps in the element result of each section
// (riferimenti/pareti_legature_elemento.py, NTC 2018 §7.4.6.2.4): the hand
// wall 9 a m², Ø6, rows every 10 cm, 2 web bars and, in its confined ends
// (rows 10.96 apart, at most 15), 1 bar left between two tied ones; out of
// the critical zone no confined ends; under Eurocode 8 the 6 ties a m² over
// the end rows' crossings, 7 left.
TEST(ProgettoPareti, LegatureNelRisultatoElemento)
{
    auto legature = [](const TProgettoPianoPareteCA& r, std::size_t k, uint8_t& zona) {
        checkdata::TDatiOut_Elem e{};
        ScriviProgettoElementoPareteCA(r, k, e.data());
        checkdata::TDatiArmLegature l{};
        std::memcpy(&l, e.data() + ElemPareteCA::LegatureElem, sizeof l);
        zona = e.data()[ElemPareteCA::ZonaConfElem];
        return l;
    };
    const auto r = ProgettaVerificaPianoPareteCA(PareteProgettoAMano(), ProgettoAMano());
    ASSERT_TRUE(r.ZonaCritica);
    for (std::size_t k = 0; k < 2; ++k) {
        uint8_t zona = 0;
        const auto l = legature(r, k, zona);
        EXPECT_EQ(l.NumLegature_X_mq, 9) << k;
        EXPECT_EQ(l.Diametro, 6) << k;
        EXPECT_FLOAT_EQ(l.Interax_Vert_NOTNOTConf, 10.0f) << k;
        EXPECT_FLOAT_EQ(l.Interax_Vert_ZonaConf, 10.0f) << k;
        EXPECT_EQ(l.NumBarreNonLegate_Z_NOTConf, 2) << k;
        EXPECT_EQ(l.NumBarreNonLegate_ZonaConf, 1) << k;
        EXPECT_EQ(l.NumLeg_X_mq_NotConf, 9) << k;
        EXPECT_EQ(l.NumLeg_X_mq_Zona_Conf, 9) << k;
        EXPECT_EQ(l.Libero[0] | l.Libero[1], 0) << k;
        EXPECT_EQ(zona, 1) << k;
    }
    // The 15 cm rule at its edge.
    EXPECT_EQ(BarreNonLegateParete(true, 15.0, 9, 15.0, 10.0), 1);
    EXPECT_EQ(BarreNonLegateParete(true, 15.1, 9, 15.1, 10.0), 0);

    // Out of the critical zone: the uniform layout's ties, no confined ends.
    auto q = ProgettoAMano();
    q.ZonaCritica = false;
    const auto u = ProgettaVerificaPianoPareteCA(PareteProgettoAMano(), q);
    ASSERT_FALSE(u.ZonaCritica);
    uint8_t zona = 1;
    const auto lu = legature(u, 0, zona);
    EXPECT_EQ(lu.NumLegature_X_mq, u.LegatureMq);
    EXPECT_EQ(lu.Diametro, 6);
    EXPECT_FLOAT_EQ(lu.Interax_Vert_NOTNOTConf, static_cast<float>(u.PassoOrizz));
    EXPECT_EQ(lu.NumBarreNonLegate_Z_NOTConf,
              NumeroBarreNonLegate(u.LegatureMq, u.Vert.PassoEffBordo, u.PassoOrizz));
    EXPECT_EQ(lu.Interax_Vert_ZonaConf, 0.0f);
    EXPECT_EQ(lu.NumBarreNonLegate_ZonaConf, 0);
    EXPECT_EQ(lu.NumLeg_X_mq_Zona_Conf, 0);
    EXPECT_EQ(zona, 0);

    // Eurocode 8, DCM: end rows 20 cm apart in the 45 cm ends
    // (pareti_zone_confinate.py), horizontal bars 9.6.
    TDatiPareteCA d = PareteProgettoAMano();
    d.Normativa = vantor::TNormativa::Eurocodici;
    d.Classe = 'M';
    auto p = ProgettoAMano();
    p.FiMinV = 12;
    for (auto& s : p.Slu) {
        s.M = 1.0e6;
        s.V = 1000;
    }
    for (auto& s : p.Sld) {
        s.M = 1.0e6;
        s.V = 1000;
    }
    for (auto& l : p.Sle)
        for (auto& s : l)
            s.M = 1.0e6;
    const auto ec = ProgettaVerificaPianoPareteCA(d, p);
    ASSERT_TRUE(ec.ZonaCritica);
    ASSERT_NEAR(ec.Vert.PassoEffBordo, 20.0, 1e-9);
    ASSERT_DOUBLE_EQ(ec.PassoOrizz, 9.6);
    const auto le = legature(ec, 0, zona);
    EXPECT_EQ(le.NumLegature_X_mq, 6);
    EXPECT_EQ(le.NumBarreNonLegate_ZonaConf, 7);
    EXPECT_FLOAT_EQ(le.Interax_Vert_ZonaConf, 9.6f);
}

// Each check failing alone gives its code and fails the storey; nothing is
// NaN.
// The hand wall under Eurocode 8 (pareti_zone_confinate.py): its end bands
// lc = max(0.15 x 300, 1.5 x 30) = 45 cm (EN 1998-1 5.4.3.4.2(6); before,
// the Italian 0.2 lw = 60 cm) take at least 0.5 % of 30 x 45 in DCM
// (6.75 cm²): 3 φ12 a face at 20 cm (6.79 cm²); in DCL 2.7 cm² and the same
// 3 bars.
TEST(ProgettoPareti, ZoneConfinateEurocodice)
{
    TDatiPareteCA d = PareteProgettoAMano();
    d.Normativa = vantor::TNormativa::Eurocodici;
    struct Caso {
        char classe;
        double areaMin, rhoMin;
        int barre;
        double passo;
    };
    for (const Caso c : {Caso{'M', 6.75, 0.005, 3, 20.0}, Caso{'L', 2.7, 0.002, 3, 20.0}}) {
        SCOPED_TRACE(std::string(1, c.classe));
        d.Classe = c.classe;
        // Small forces and 12 mm bars: the least steel governs the end bands.
        auto p = ProgettoAMano();
        p.FiMinV = 12;
        for (auto& s : p.Slu) {
            s.M = 1.0e6;
            s.V = 1000;
        }
        for (auto& s : p.Sld) {
            s.M = 1.0e6;
            s.V = 1000;
        }
        for (auto& l : p.Sle)
            for (auto& s : l)
                s.M = 1.0e6;
        const auto r = ProgettaVerificaPianoPareteCA(d, p);
        ASSERT_FALSE(r.Vert.Uniforme);
        EXPECT_DOUBLE_EQ(r.Vert.lc, 45);
        EXPECT_DOUBLE_EQ(r.LunghezzaConfinata, 45);
        EXPECT_NEAR(r.AreaMinBordo, c.areaMin, 1e-9);
        EXPECT_NEAR(r.AreaMinCentro, 12.6, 1e-9);
        EXPECT_TRUE(r.MinimoRispettato);
        EXPECT_GE(r.RhoBordo, c.rhoMin - 1e-12);
        EXPECT_GE(r.Vert.AreaBordo(), c.areaMin - 1e-9);
        EXPECT_EQ(r.Vert.Fi, 12);
        EXPECT_EQ(r.Vert.BarreBordo, c.barre);
        EXPECT_NEAR(r.Vert.PassoEffBordo, c.passo, 1e-5);
        // The element result keeps the ends' length for its readers.
        checkdata::TDatiOut_Elem e{};
        ScriviProgettoElementoPareteCA(r, 0, e.data());
        EXPECT_DOUBLE_EQ(e.Get<float>(ElemPareteCA::LungConfinataElem), 45.0f);
        EXPECT_DOUBLE_EQ(LunghezzaConfinataElementoParete(e.data(), 30, 300), 45);
    }
    // A record written before it was kept: the Italian rule the storeys
    // were then designed with, two ends meeting at mid-length at most.
    checkdata::TDatiOut_Elem vecchio{};
    EXPECT_DOUBLE_EQ(LunghezzaConfinataElementoParete(vecchio.data(), 30, 300), 60);
    EXPECT_DOUBLE_EQ(LunghezzaConfinataElementoParete(vecchio.data(), 30, 80), 40);
    // Out of the critical zone: nothing kept.
    auto q = ProgettoAMano();
    q.ZonaCritica = false;
    const auto u = ProgettaVerificaPianoPareteCA(d, q);
    checkdata::TDatiOut_Elem eu{};
    ScriviProgettoElementoPareteCA(u, 0, eu.data());
    EXPECT_EQ(eu.Get<float>(ElemPareteCA::LungConfinataElem), 0.0f);
}

TEST(ProgettoPareti, CasiNonVerificati)
{
    struct Caso {
        const char* nome;
        void (*modifica)(TDatiProgettoPianoPareteCA&);
        std::size_t byte;
    };
    const Caso casi[] = {
        {"flessione", [](TDatiProgettoPianoPareteCA& p) { p.Slu[0].M = 5e8; }, ByteProgParete::Flessione},
        {"taglio", [](TDatiProgettoPianoPareteCA& p) { p.Slu[0].V = 2e6; }, ByteProgParete::Taglio},
        {"tensioni", [](TDatiProgettoPianoPareteCA& p) { p.SigmaCLim[0] = 1; }, ByteProgParete::Tens},
        {"fessure", [](TDatiProgettoPianoPareteCA& p) { p.WkLim[1] = 1e-4; }, ByteProgParete::Fess + 1},
        {"sld", [](TDatiProgettoPianoPareteCA& p) { p.Sld[0].M = 5e8; }, ByteProgParete::Sld},
    };
    for (const auto& c : casi) {
        auto p = ProgettoAMano();
        c.modifica(p);
        const auto r = ProgettaVerificaPianoPareteCA(PareteProgettoAMano(), p);
        EXPECT_NE(r.Codici[c.byte], 0) << c.nome;
        EXPECT_FALSE(r.Verificata()) << c.nome;
        EXPECT_FALSE(TestoCodiceProgettoParete(r.Codici[c.byte]).empty()) << c.nome;
        for (const auto& s : r.Slu)
            EXPECT_TRUE(std::isfinite(s.MRd) && std::isfinite(s.VRd) && std::isfinite(s.CoeffFlessione)) << c.nome;
        for (const auto& e : r.Sle)
            EXPECT_TRUE(std::isfinite(e.T.SigmaC) && std::isfinite(e.F.wk)) << c.nome;
    }
    // The design that cannot pass bending stops at the largest diameter and
    // the least spacing.
    auto p = ProgettoAMano();
    p.Slu[0].M = 5e8;
    const auto r = ProgettaVerificaPianoPareteCA(PareteProgettoAMano(), p);
    EXPECT_EQ(r.Vert.Fi, 26);
    EXPECT_DOUBLE_EQ(r.Vert.PassoBordo, 10);
}

// Outside the critical zone the bars are uniform; a non-dissipative wall
// keeps the 0.2 % of §4.1.6.1.4 and needs no confined zones.
TEST(ProgettoPareti, FuoriZonaCriticaUniforme)
{
    auto p = ProgettoAMano();
    p.ZonaCritica = false;
    const auto r = ProgettaVerificaPianoPareteCA(PareteProgettoAMano(), p);
    EXPECT_FALSE(r.ZonaCritica);
    EXPECT_TRUE(r.Vert.Uniforme);
    EXPECT_GE(r.Vert.Area(), 0.002 * 30 * 300 - 1e-9);
    EXPECT_LE(r.Vert.PassoBordo, 30);
    auto q = ProgettoAMano();
    q.Sismica = false;
    const auto n = ProgettaVerificaPianoPareteCA(PareteProgettoAMano(), q);
    EXPECT_FALSE(n.ZonaCritica);
    EXPECT_TRUE(n.Vert.Uniforme);
}

// A critical storey whose user asks for uniform bars still has confined
// ends: the horizontal bars that hoop them at most min(8 φv, 10 cm) apart
// (NTC 2018 §7.4.6.2.4; pareti_zone_confinate.py), and its element result
// keeps the ends' length, 60 cm.
TEST(ProgettoPareti, OrizzontaliUniformiZonaCritica)
{
    auto p = ProgettoAMano();
    p.Uniforme = true;
    for (const int fi : {14, 12}) {
        p.FiMinV = p.FiMaxV = fi;
        const auto r = ProgettaVerificaPianoPareteCA(PareteProgettoAMano(), p);
        ASSERT_TRUE(r.ZonaCritica) << fi;
        ASSERT_TRUE(r.Vert.Uniforme) << fi;
        ASSERT_EQ(r.Vert.Fi, fi);
        EXPECT_LE(r.PassoOrizz, (fi == 14 ? 10.0 : 9.6) + 1e-12) << fi;
        EXPECT_DOUBLE_EQ(r.LunghezzaConfinata, 60) << fi;
    }
}

// The horizontal bars designed within the user's limits, diameters and
// spacings, and given bars short of the least horizontal steel
// (pareti_codici_orizzontali.py): warnings kept in the element result, the
// storey not failed by them. Outside the critical storey a largest spacing
// of 12 cm lays 8/12 and a least of 20 cm 10/26 (before: 8/16 flagged 130
// and 129); only limits no bar inside can meet (6 mm: 9 cm for 0.2 %) take
// the 8 to 16 mm and are flagged. The critical storey closes the bars to
// 10 cm whatever the user's spacings (flagged then).
TEST(ProgettoPareti, CodiciArmaturaOrizzontale)
{
    struct Caso {
        bool critico;
        uint8_t fiMin, fiMax;
        double passoMin, passoMax;
        int fi;
        double passo;
        uint8_t codFi, codPasso;
    };
    const Caso casi[] = {{false, 0, 0, 0, 0, 8, 16, 0, 0},      {false, 0, 0, 0, 12, 8, 12, 0, 0},
                         {false, 0, 0, 20, 0, 10, 26, 0, 0},    {false, 10, 12, 0, 25, 10, 25, 0, 0},
                         {false, 0, 6, 0, 0, 8, 16, 126, 0},    {true, 10, 0, 0, 0, 10, 10, 0, 0},
                         {true, 0, 6, 0, 0, 8, 10, 126, 0},     {true, 0, 0, 12, 0, 8, 10, 0, 129},
                         {true, 0, 0, 0, 8, 8, 10, 0, 130},     {true, 8, 8, 10, 10, 8, 10, 0, 0},
                         {true, 10, 12, 0, 0, 10, 10, 0, 0}};
    for (const auto& c : casi) {
        auto p = ProgettoAMano();
        p.ZonaCritica = c.critico;
        p.LimitiUtente.Presenti = true;
        p.LimitiUtente.FiOrizzMin = c.fiMin;
        p.LimitiUtente.FiOrizzMax = c.fiMax;
        p.LimitiUtente.PassoOrizzMin = c.passoMin;
        p.LimitiUtente.PassoOrizzMax = c.passoMax;
        const auto r = ProgettaVerificaPianoPareteCA(PareteProgettoAMano(), p);
        SCOPED_TRACE(testing::Message() << c.critico << " " << int(c.fiMin) << "-" << int(c.fiMax) << " "
                                        << c.passoMin << "-" << c.passoMax);
        ASSERT_EQ(r.FiOrizz, c.fi);
        ASSERT_DOUBLE_EQ(r.PassoOrizz, c.passo);
        EXPECT_EQ(r.Codici[ByteProgParete::FiOrizUtente], c.codFi);
        EXPECT_EQ(r.Codici[ByteProgParete::PassoOrizUtente], c.codPasso);
        EXPECT_EQ(r.Codici[ByteProgParete::QuantitaOrizNorma], 0);
        EXPECT_TRUE(r.Verificata());
        checkdata::TDatiOut_Elem e{};
        ScriviProgettoElementoPareteCA(r, 0, e.data());
        const uint8_t* cod = e.data() + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
        EXPECT_EQ(cod[ByteProgParete::FiOrizUtente], c.codFi);
        EXPECT_EQ(cod[ByteProgParete::PassoOrizUtente], c.codPasso);
    }
    // Given bars, 6 mm every 30 cm: 6.10 cm² against 18: code 120, kept in
    // the element result with its text.
    TDatiPareteCA d = PareteProgettoAMano();
    d.FiOrizzontali = 6;
    d.PassoOrizzontali = 30;
    auto p = ProgettoAMano();
    p.LimitiUtente.Presenti = true;
    p.LimitiUtente.FiOrizzMin = 8;
    const auto r = ProgettaVerificaPianoPareteCA(d, p);
    EXPECT_EQ(r.Codici[ByteProgParete::QuantitaOrizNorma], 120);
    EXPECT_EQ(r.Codici[ByteProgParete::FiOrizUtente], 0); // given bars: not compared
    checkdata::TDatiOut_Elem e{};
    ScriviProgettoElementoPareteCA(r, 0, e.data());
    EXPECT_EQ(e.data()[checkdata::TDatiOut_Elem::ByteRisProgEtVer + ByteProgParete::QuantitaOrizNorma], 120);
    EXPECT_EQ(TestoCodiceProgettoParete(120),
              "La quantità d'armatura orizzontale è inferiore a quanto prescritto dalle norme");
}

// No diameter the user allows reaches the confined ends' 1 %: 10 mm bars
// no closer than 25 cm lay 4 a face in a 60 cm end, 6.28 cm² against 18
// (pareti_codici_orizzontali.py). The storey fails with code 119 (before:
// reported satisfied); a minimum met exactly passes.
TEST(ProgettoPareti, MinimoVerticaleNonRaggiunto)
{
    auto p = ProgettoAMano();
    p.FiMinV = p.FiMaxV = 10;
    p.PassoMinV = 25;
    const auto r = ProgettaVerificaPianoPareteCA(PareteProgettoAMano(), p);
    ASSERT_FALSE(r.Vert.Uniforme);
    EXPECT_EQ(r.Vert.BarreBordo, 4);
    EXPECT_NEAR(r.Vert.AreaBordo(), 6.283185, 1e-6);
    EXPECT_DOUBLE_EQ(r.AreaMinBordo, 18);
    EXPECT_FALSE(r.MinimoRispettato);
    EXPECT_EQ(r.Codici[ByteProgParete::QuantitaVertNorma], 119);
    EXPECT_FALSE(r.Verificata());
    checkdata::TDatiOut_Elem e{};
    ScriviProgettoElementoPareteCA(r, 0, e.data());
    EXPECT_EQ(e.data()[checkdata::TDatiOut_Elem::ByteRisProgEtVer + ByteProgParete::QuantitaVertNorma], 119);
    EXPECT_EQ(TestoCodiceProgettoParete(119),
              "La quantità d'armatura verticale è inferiore a quanto prescritto dalle norme");
    // The hand design meets its minima: no code.
    const auto h = ProgettaVerificaPianoPareteCA(PareteProgettoAMano(), ProgettoAMano());
    EXPECT_TRUE(h.MinimoRispettato);
    EXPECT_EQ(h.Codici[ByteProgParete::QuantitaVertNorma], 0);
}

// Bad data: a wall of zero length gives the data code, never NaN.
TEST(ProgettoPareti, DatiNonValidi)
{
    auto d = PareteProgettoAMano();
    d.L = 0;
    const auto r = ProgettaVerificaPianoPareteCA(d, ProgettoAMano());
    ASSERT_FALSE(r.Slu.empty());
    EXPECT_EQ(r.Slu[0].CodDati, CodPareteCAGeometriaNulla);
    EXPECT_FALSE(r.Verificata());
    const auto t = TensioniSezioneFessurataParete(0, 30, {}, 12, 15, 1000, 1000);
    EXPECT_FALSE(t.Valida);
    EXPECT_EQ(t.SigmaC, 0);
}

// A section compressed over its whole length does not crack: the linear
// stresses of the homogenised section, N/Ai + M/Wi (about the centroid for
// an unsymmetric layout), also under a centred load or a tiny moment, whose
// neutral axis lies far outside the section (riferimenti/parete_sezione_compressa.py).
TEST(ProgettoPareti, SezioneInteramenteCompressa)
{
    const std::vector<double> simm = {5, 20, 100, 200, 280, 295};
    const std::vector<double> asim = {5, 150, 270, 280, 290, 295};
    struct Caso {
        const std::vector<double>* pos;
        double N, M, sigma, x;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Caso casi[] = {
        {&simm, 200000, 0, 25.961972, inf},
        {&simm, 200000, 2.0e6, 31.047305, 915.7896},
        {&simm, 200000, -2.0e6, 31.047305, 915.7896},
        {&simm, 200000, 100, 25.962226, -1},
        {&simm, 200000, 10210527.68, 51.923943, 300},
        {&asim, 200000, 1.0e6, 29.394697, -1},
    };
    for (const auto& c : casi) {
        const auto r = TensioniSezioneFessurataParete(300, 25, *c.pos, 12, 15, c.N, c.M);
        ASSERT_TRUE(r.Valida) << c.M;
        EXPECT_NEAR(r.SigmaC, c.sigma, 1e-5) << c.M;
        EXPECT_EQ(r.SigmaS, 0) << c.M;
        if (std::isinf(c.x)) {
            EXPECT_TRUE(std::isinf(r.x));
        } else if (c.x > 0) {
            EXPECT_NEAR(r.x, c.x, 1e-3) << c.M;
        }
    }
    // Just past the limit the section cracks and the stresses go on
    // continuously from the uncracked ones.
    const auto f = TensioniSezioneFessurataParete(300, 25, simm, 12, 15, 200000, 10210527.68 * 1.0001);
    ASSERT_TRUE(f.Valida);
    EXPECT_NEAR(f.SigmaC, 51.923943, 0.01);
    EXPECT_LT(f.x, 300);
    EXPECT_GT(f.x, 299);
}

// The bars and base forces at a height: the storey whose span holds it
// (a boundary belongs to the lower storey, a height above the wall to the
// first); per metre, the web's bars of a banded storey.
TEST(ProgettoPareti, DatiAllaQuota)
{
    auto p0 = ProgettoAMano();
    auto p1 = ProgettoAMano();
    p1.ZonaCritica = false;
    const std::vector<TProgettoPianoPareteCA> piani = {
        ProgettaVerificaPianoPareteCA(PareteProgettoAMano(), p0),
        ProgettaVerificaPianoPareteCA(PareteProgettoAMano(), p1)};
    const std::vector<double> h = {300, 300};
    for (const auto& [z, piano] : {std::pair{0.0, 0}, std::pair{300.0, 0}, std::pair{300.5, 1}, std::pair{900.0, 0}}) {
        const auto r = DatiLivelloPareteAllaQuota(h, piani, z);
        ASSERT_TRUE(r.Trovato) << z;
        EXPECT_EQ(r.Piano, piano) << z;
    }
    const auto r = DatiLivelloPareteAllaQuota(h, piani, 10);
    // The web of the hand wall: 14 mm every 181.4/7 cm on both faces.
    EXPECT_NEAR(r.BarreV, 2 * 100 / (181.4 / 7), 1e-9);
    EXPECT_NEAR(r.AreaV, r.BarreV * std::numbers::pi * 0.7 * 0.7, 1e-9);
    EXPECT_EQ(r.FiV, 14);
    EXPECT_NEAR(r.BarreO, 20, 1e-9); // 8 mm every 10 cm
    EXPECT_EQ(r.BarreBordo, 12);
    EXPECT_NEAR(r.AreaBordo, 12 * std::numbers::pi * 0.7 * 0.7, 1e-9);
    EXPECT_NEAR(r.N, piani[0].Slu[0].NEd / 100, 1e-9);
    const auto u = DatiLivelloPareteAllaQuota(h, piani, 400);
    EXPECT_EQ(u.BarreBordo, 0);
    EXPECT_NEAR(u.BarreV, 200 / piani[1].Vert.PassoEffBordo, 1e-9);
    EXPECT_FALSE(DatiLivelloPareteAllaQuota({}, piani, 10).Trovato);
    // Edge-thickening bars reported where the storey has them, at either
    // end: their diameter, spacing and 2 + 2 legs; none: zeros.
    EXPECT_EQ(r.FiInfittimento, 0);
    EXPECT_EQ(r.BracciInfittimento, 0);
    auto conBordi = piani;
    conBordi[1].Bordi.Diametro = 6;
    conBordi[1].Bordi.Interasse = 10;
    conBordi[1].Bordi.PresenzaDx = true;
    const auto b = DatiLivelloPareteAllaQuota(h, conBordi, 400);
    EXPECT_EQ(b.FiInfittimento, 6);
    EXPECT_DOUBLE_EQ(b.PassoInfittimento, 10.0);
    EXPECT_EQ(b.BracciInfittimento, 2);
    EXPECT_EQ(b.BracciInfittimentoBis, 2);
    EXPECT_EQ(DatiLivelloPareteAllaQuota(h, conBordi, 10).FiInfittimento, 0);
}

// The regional data kept in a storey's base element: read back, the hand
// wall's row equals the one its design gives in memory; a pier's record and
// a uniform one read their bars where those records keep them
// (riferimenti/dati_sierc_parete.py).
TEST(ProgettoPareti, DatiAllaQuotaDaiRecordDegliElementi)
{
    const auto piano = ProgettaVerificaPianoPareteCA(PareteProgettoAMano(), ProgettoAMano());
    ASSERT_FALSE(piano.Vert.Uniforme);
    checkdata::TDatiOut_Elem e{};
    ScriviProgettoElementoPareteCA(piano, 0, e.data());
    checkdata::TDatiSoll_BaseElem sb;
    sb.M_Flex_BaseElem = static_cast<float>(piano.Slu[0].MEd);
    sb.Nsd_BaseElem = static_cast<float>(piano.Slu[0].NEd);
    sb.Vsd_BaseElem = static_cast<float>(piano.Slu[0].VEd);
    sb.Altezza_Crit = 540;
    ScriviDatiSiercElementoParete(e, BarrePilastrinoParete(piano.Vert), piano.Vert.Fi, sb);
    const auto m = DatiLivelloPareteAllaQuota({300}, std::vector<TProgettoPianoPareteCA>{piano}, 10);
    const auto r = DatiLivelloElementoParete(e);
    ASSERT_TRUE(r.Trovato);
    EXPECT_NEAR(r.BarreV, m.BarreV, 1e-4);
    EXPECT_NEAR(r.AreaV, m.AreaV, 1e-4);
    EXPECT_EQ(r.FiV, m.FiV);
    EXPECT_NEAR(r.BarreO, m.BarreO, 1e-4);
    EXPECT_EQ(r.FiO, m.FiO);
    EXPECT_EQ(r.LegatureMq, m.LegatureMq);
    EXPECT_EQ(r.BarreBordo, m.BarreBordo);
    EXPECT_EQ(r.FiBordo, m.FiBordo);
    EXPECT_NEAR(r.AreaBordo, m.AreaBordo, 1e-9);
    EXPECT_NEAR(r.M, m.M, 1e-3);
    EXPECT_NEAR(r.N, m.N, 1e-3);
    EXPECT_NEAR(r.V, m.V, 1e-3);
    EXPECT_EQ(r.ZonaCritica, piano.ZonaCritica);
    EXPECT_DOUBLE_EQ(r.AltezzaCritica, 540.0);
    EXPECT_FLOAT_EQ(e.Get<float>(checkdata::TDatiOut_Elem::Soll_El_ProSIERC + 20), 540.0f);

    // Hand records: the storey kinds' own places.
    namespace M = PezzoMaschioAperture;
    namespace B = BandeMaschioAperture;
    auto fascia = [] {
        checkdata::TDatiOut_Elem x{};
        checkdata::TDatiArm av{}, ao{};
        av.DiametroProgetto = 16;
        av.DiamProg_BlocInt = 12;
        av.Interax = 10;
        av.Interax_BlocInt = 20;
        ao.DiametroProgetto = 10;
        ao.Interax = 25;
        x.Set(ElemPareteCA::ArmV, av);
        x.Set(ElemPareteCA::ArmOr, ao);
        checkdata::TDatiArmLegature lg{};
        lg.NumLegature_X_mq = 9;
        lg.NumLeg_X_mq_NotConf = 6;
        x.Set(ElemPareteCA::LegatureElem, lg);
        x.Set<uint8_t>(ElemPareteCA::ZonaConfElem, 1);
        ScriviDatiSiercElementoParete(x, 8, 16, {3.5e6f, 45000, 12000, 0, 0, 0});
        return x;
    };
    auto maschio = [](bool bande) {
        checkdata::TDatiOut_Elem x{};
        x.Set<uint8_t>(M::Base + M::Marca, M::MarcaMaschio);
        x.Set<uint8_t>(M::Base + M::FiOrizz, 8);
        x.Set<float>(M::Base + M::PassoOrizz, 20);
        x.Set<uint8_t>(M::Base + M::LegatureMq, 9);
        x.Set<uint8_t>(PezzoPareteCA::Fi, 12);
        x.Set<float>(PezzoPareteCA::Passo, 15);
        if (bande) {
            x.Set<uint8_t>(B::BaseNuovo + B::RigheBordo, 3);
            x.Set<uint8_t>(B::BaseNuovo + B::FiCentro, 10);
            x.Set<float>(B::BaseNuovo + B::PassoCentro, 25);
            x.Set<uint8_t>(PezzoPareteCA::Critica, 1);
            ScriviDatiSiercElementoParete(x, 6, 14, {8.2e5f, 21000, 5400, 0, 0, 0});
        }
        return x;
    };
    struct TCaso {
        const char* nome;
        checkdata::TDatiOut_Elem e;
        double BarreV, AreaV;
        int FiV;
        double BarreO, AreaO;
        int Legature, BarreBordo;
        double AreaBordo, M, V, N;
        bool Critica;
    };
    const TCaso casi[] = {
        {"fascia", fascia(), 10.0, 11.309734, 12, 8.0, 6.283185, 9, 8, 16.084954, 350, 120, 450, true},
        {"maschio", maschio(true), 8.0, 6.283185, 10, 10.0, 5.026548, 9, 6, 9.236282, 82, 54, 210, true},
        {"uniforme", maschio(false), 13.333333, 15.079645, 12, 10.0, 5.026548, 9, 0, 0, 0, 0, 0, false},
    };
    for (const auto& c : casi) {
        const auto d = DatiLivelloElementoParete(c.e);
        ASSERT_TRUE(d.Trovato) << c.nome;
        EXPECT_NEAR(d.BarreV, c.BarreV, 1e-6) << c.nome;
        EXPECT_NEAR(d.AreaV, c.AreaV, 1e-6) << c.nome;
        EXPECT_EQ(d.FiV, c.FiV) << c.nome;
        EXPECT_NEAR(d.BarreO, c.BarreO, 1e-6) << c.nome;
        EXPECT_NEAR(d.AreaO, c.AreaO, 1e-6) << c.nome;
        EXPECT_EQ(d.LegatureMq, c.Legature) << c.nome;
        EXPECT_EQ(d.BarreBordo, c.BarreBordo) << c.nome;
        EXPECT_NEAR(d.AreaBordo, c.AreaBordo, 1e-6) << c.nome;
        EXPECT_NEAR(d.M, c.M, 1e-6) << c.nome;
        EXPECT_NEAR(d.V, c.V, 1e-6) << c.nome;
        EXPECT_NEAR(d.N, c.N, 1e-6) << c.nome;
        EXPECT_EQ(d.ZonaCritica, c.Critica) << c.nome;
    }
    // A record of no designed bars, and the storey chosen by height (a
    // height past the wall: the first storey).
    EXPECT_FALSE(DatiLivelloElementoParete(checkdata::TDatiOut_Elem{}).Trovato);
    const auto f = fascia();
    const auto u = maschio(false);
    const std::vector<const checkdata::TDatiOut_Elem*> el = {&f, &u};
    EXPECT_EQ(DatiLivelloPareteAllaQuota({300, 300}, el, 300).FiV, 12);
    EXPECT_EQ(DatiLivelloPareteAllaQuota({300, 300}, el, 300.5).BarreBordo, 0);
    EXPECT_EQ(DatiLivelloPareteAllaQuota({300, 300}, el, 900).BarreBordo, 8);
}

// Openings merged: side by side within 10 cm (9.9 merges, 10 does not),
// three pieces in two passes, overlapping pieces, a door cut at a storey
// boundary becoming one opening of the summed height.
TEST(ProgettoPareti, ForiUniti)
{
    const TDatiGeomForo a{100, 0, 90, 210}, b{199.9, 0, 50, 210}, c{200, 0, 50, 210};
    EXPECT_TRUE(ForiAdiacentiOrizzontali(a, b));
    EXPECT_FALSE(ForiAdiacentiOrizzontali(a, c));
    TDatiForo f;
    f.GeomForo = {{0, 0, 50, 100}, {50, 0, 50, 100}, {100, 0, 50, 100}};
    f.Bol_ForoConctat_BDSx = true;
    const auto h = UnisciForiAdiacentiOrizzontali(f);
    ASSERT_EQ(h.GeomForo.size(), 1u);
    EXPECT_DOUBLE_EQ(h.GeomForo[0].X, 0);
    EXPECT_DOUBLE_EQ(h.GeomForo[0].L_B, 150);
    EXPECT_TRUE(h.Bol_ForoConctat_BDSx);
    TDatiForo s;
    s.GeomForo = {{100, 50, 90, 100}, {105, 100, 90, 100}, {400, 0, 60, 60}};
    const auto so = UnisciForiSovrapposti(s);
    ASSERT_EQ(so.GeomForo.size(), 2u);
    EXPECT_DOUBLE_EQ(so.GeomForo[0].X, 100);
    EXPECT_DOUBLE_EQ(so.GeomForo[0].L_B, 95);
    EXPECT_DOUBLE_EQ(so.GeomForo[0].L_H, 150);
    EXPECT_DOUBLE_EQ(so.GeomForo[1].X, 400);
    // A door: 210 cm on the ground storey (300 high) up to its top, then
    // 60 cm more on the next storey.
    TDatiForo p0, p1;
    p0.GeomForo = {{100, 90, 90, 210}};
    p0.Bol_ForoConctat_Bd_DX = true;
    p1.GeomForo = {{100, 0, 90, 60}};
    const auto w = UnisciForiParete({300, 300}, {p0, p1});
    ASSERT_EQ(w.GeomForo.size(), 1u);
    EXPECT_DOUBLE_EQ(w.GeomForo[0].Y, 90);
    EXPECT_DOUBLE_EQ(w.GeomForo[0].L_H, 270);
    EXPECT_FALSE(w.Bol_ForoConctat_BDSx);
    EXPECT_FALSE(w.Bol_ForoConctat_Bd_DX);
    EXPECT_TRUE(UnisciForiParete({300}, {}).GeomForo.empty());
}

// The vertical bars are the dowels of the sliding check (NTC 2018
// §7.4.4.5.2.2): a 250 x 20 wall at the roof of a stiff building, its top in
// tension (N -1000 daN) under V 14 000 daN (VEd 21 000 with ε 1.5, the floor
// of the slender-wall factor with q 1.5, NTC 2018 §7.4.4.5.1), like the
// core of the walls example. Its sections lie within the wall's critical
// height, where alone sliding is checked (NTC 2018 §7.4.4.5.1), while the
// storey's bars keep the layout rules outside the confined zone as the
// storey data given here ask. The least steel of the storey would slide
// (riferimenti/pareti_scorrimento_progetto.py): the design lays more
// vertical bars, their dowels Vdd = min(1.3 As √(fcd fyd), 0.25 fyd As) and
// the friction of the compressed zone carrying the shear.
TEST(ProgettoPareti, BarreVerticaliPerLoScorrimento)
{
    TDatiPareteCA d = PareteProgettoAMano();
    d.L = 250;
    d.t = 20;
    d.q = 1.5;
    d.Altezza_Critica = 400;
    TDatiProgettoPianoPareteCA p = ProgettoAMano();
    p.ZonaCritica = false;
    p.SigmaCLim = p.SigmaSLim = p.WkLim = {0, 0, 0};
    p.Sle = {};
    p.Sld.clear();
    TSollSezionePareteCA base, testa;
    base.N1 = 20000;
    base.N2 = 5000;
    base.M = 1.5e6;
    base.V = 9000;
    testa.z = 300;
    testa.N1 = testa.N2 = -1000;
    testa.M = 2.0e5;
    testa.V = 14000;
    p.Slu = {base, testa};
    const auto r = ProgettaVerificaPianoPareteCA(d, p);
    ASSERT_EQ(r.Slu.size(), 2u);
    const auto& t = r.Slu[1];
    // riferimenti/pareti_scorrimento_progetto.py: 12 rows of 2 φ10 at 24 cm,
    // 18.8496 cm², dowels 18 244.5 daN.
    EXPECT_EQ(r.Vert.Fi, 10);
    EXPECT_EQ(r.Vert.Posizioni.size(), 12u);
    EXPECT_NEAR(r.Vert.Area(), 18.8496, 1e-4);
    EXPECT_NEAR(t.VEd, 21000, 1e-6);
    EXPECT_NEAR(t.Vdd, 18244.5, 0.5);
    EXPECT_TRUE(r.Verificata());
    EXPECT_GE(t.Vdd + t.Vid + t.Vfd, std::fabs(t.VEd));
    EXPECT_GE(t.CoeffTaglio, 1.0);
    // The storey's least steel, φ10 at 30 cm a face (20 bars, 15.708 cm²),
    // slides: dowels 15 203.7 daN and the friction fall short.
    TDatiPareteCA m = d;
    m.FiVerticali = 10;
    m.PassoVerticali = 30;
    const auto rm = VerificaSezionePezzoPareteCA(m, testa);
    EXPECT_NEAR(rm.AreaVerticali, 15.708, 1e-3);
    EXPECT_NEAR(rm.Vdd, 15203.7, 0.5);
    EXPECT_LT(rm.Vdd + rm.Vid + rm.Vfd, std::fabs(rm.VEd));
    EXPECT_LT(rm.CoeffTaglio, 1.0);
}

// The bounds of a pile's uniform bars (pareti_progetto.py): the design
// starts at the raised least diameter and from the lowered largest
// spacing; the user's own limits are those its bars are compared with.
TEST(ProgettoPareti, LimitiUniformiPila)
{
    struct TCaso {
        const char* nome;
        int fiMin;
        double passoMax;
        int fi, barreBordo, barreCentro;
        double passoBordo, passoCentro;
    } casi[] = {
        {"least 18", 18, 0, 18, 4, 6, 18.133333, 25.971429},
        {"largest 20", 0, 20, 14, 6, 9, 10.96, 18.14},
        {"both", 18, 20, 18, 4, 9, 18.133333, 18.18},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        auto p = ProgettoAMano();
        p.FiMinUniforme = k.fiMin;
        p.PassoMaxUniforme = k.passoMax;
        const auto r = ProgettaVerificaPianoPareteCA(PareteProgettoAMano(), p);
        EXPECT_EQ(r.Vert.Fi, k.fi);
        EXPECT_EQ(r.Vert.BarreBordo, k.barreBordo);
        EXPECT_EQ(r.Vert.BarreCentro, k.barreCentro);
        EXPECT_NEAR(r.Vert.PassoEffBordo, k.passoBordo, 1e-5);
        EXPECT_NEAR(r.Vert.PassoEffCentro, k.passoCentro, 1e-5);
        EXPECT_TRUE(r.Verificata());
        EXPECT_EQ(r.Codici[ByteProgParete::FiVertUtente], 0);
        EXPECT_EQ(r.Codici[ByteProgParete::PassoVertUtente], 0);
    }
}

// The boundary elements of a plain wall's critical storey in class DCH
// (EN 1998-1 5.5.3.4.5) and CD"A" (NTC 2018 §7.4.6.2.4): hoops as a
// high-ductility column's, min(b0/3, 12.5 cm, 6 φv) apart with b0 to their
// centreline, at least 0.4 φv (both steels alike) made even; class DCM and
// CD"B" keep the storey's 8 φv and 10 cm and 6 mm ties.
TEST(ProgettoPareti, ElementiConfinatiAltaDuttilita)
{
    struct Caso {
        vantor::TNormativa norma;
        char classe;
        bool alta;
    };
    for (const Caso c : {Caso{vantor::TNormativa::Eurocodici, 'H', true}, Caso{vantor::TNormativa::DM2018, 'A', true},
                         Caso{vantor::TNormativa::Eurocodici, 'M', false}, Caso{vantor::TNormativa::DM2018, 'B', false}}) {
        SCOPED_TRACE(std::string(1, c.classe));
        EXPECT_EQ(ConfinamentoAltaDuttilitaParete(c.norma, c.classe), c.alta);
        TDatiPareteCA d = PareteProgettoAMano();
        d.Normativa = c.norma;
        d.Classe = c.classe;
        auto p = ProgettoAMano();
        p.FiMinV = 16;
        const auto r = ProgettaVerificaPianoPareteCA(d, p);
        ASSERT_TRUE(r.ZonaCritica);
        const int fi = r.Vert.Fi;
        ASSERT_GE(fi, 16);
        int fiW = static_cast<int>(std::floor(0.4 * fi));
        fiW = std::max(6, fiW + (fiW % 2));
        EXPECT_LE(r.PassoOrizz, std::min(8 * fi / 10.0, 10.0) + 1e-9);
        if (c.alta) {
            EXPECT_EQ(r.FiLegature, fiW);
            EXPECT_GE(r.FiOrizz, fiW);
            const double b0 = c.norma == vantor::TNormativa::Eurocodici ? 30 - 2 * 3 - fiW / 10.0 : 30;
            EXPECT_LE(r.PassoOrizz, std::min({b0 / 3, 12.5, 6 * fi / 10.0}) + 1e-9);
        } else {
            EXPECT_EQ(r.FiLegature, 6);
        }
    }
}

// The base of a plain DCH wall's critical storey, by hand
// (riferimenti/pareti_confinate_dch.py): 400 x 30 cm, 25 rows of two 16 mm
// bars (6 an end band at 10 cm, 13 in the 280 cm web), N 120000, MEd 3.0e7,
// MRd 8.0e7 daN·cm, q0 3, TC 0.5 s, T1 0.4 s. The rule (5.20) alone would
// hold with 6 mm hoops every 14 cm (omega_wd 0.10670); the least omega_wd
// 0.12 of DCH walls takes them to 12 cm (0.12272, alpha omega_wd 0.06491
// against -0.00626). The element, 60 cm by max(0.15 lw, 1.5 bw), must be
// xu (1 - eps_cu2/eps_cu2,c) long: 80.905 cm, the hoops designed on it.
TEST(ProgettoPareti, ElementiConfinatiDCH)
{
    TDatiPareteCA d = PareteProgettoAMano();
    d.L = 400;
    d.Normativa = vantor::TNormativa::Eurocodici;
    d.Classe = 'H';
    TProgettoPianoPareteCA p;
    p.ZonaCritica = true;
    auto& a = p.Vert;
    a.Uniforme = false;
    a.lc = 60;
    a.lm = 280;
    a.Fi = 16;
    a.PassoBordo = a.PassoEffBordo = 10;
    a.BarreBordo = 6;
    a.BarreCentro = 13;
    a.Bordo = 4.6;
    for (int k = 0; k < 6; ++k)
        a.Posizioni.push_back(4.6 + 10 * k);
    const double passoAnima = (400 - 2 * 54.6) / 14;
    for (int k = 1; k <= 13; ++k)
        a.Posizioni.push_back(54.6 + passoAnima * k);
    for (int k = 5; k >= 0; --k)
        a.Posizioni.push_back(400 - 4.6 - 10 * k);
    ASSERT_EQ(a.Posizioni.size(), 25u);
    p.FiLegature = 6;
    p.FiOrizz = 8;
    p.PassoOrizz = 14;
    p.LunghezzaConfinata = 60;
    TRisultatoSezionePareteCA base;
    base.MRd = 8.0e7;
    p.Slu = {base};
    TSollSezionePareteCA s;
    s.N1 = s.N2 = 120000;
    s.M = 3.0e7;
    const auto r = DuttilitaBasePareteCA(d, p, s, 0.5, 0.4);
    EXPECT_TRUE(r.Dettagli.Verificata);
    EXPECT_EQ(r.Dettagli.FiStaffe, 6);
    EXPECT_DOUBLE_EQ(r.Dettagli.Passo, 12.0);
    EXPECT_NEAR(r.Dettagli.OmegaWd, 0.12272, 5e-5);
    EXPECT_NEAR(r.Dettagli.AlfaOmega, 0.06491, 5e-5);
    EXPECT_NEAR(r.Dettagli.Richiesto, -0.00626, 5e-5);
    EXPECT_NEAR(r.LunghezzaConfinata, 80.905, 0.005);
    // In DCM (EN 1998-1 5.4.3.4.2(4), (6)): the rule alone, no least
    // omega_wd, the element by xu all the same: 6 mm every 14 cm over
    // 73.224 cm (omega_wd 0.10352, alpha omega_wd 0.05003). Before, a DCM
    // wall's boundary elements were never checked.
    TDatiPareteCA m = d;
    m.Classe = 'M';
    const auto rm = DuttilitaBasePareteCA(m, p, s, 0.5, 0.4);
    EXPECT_TRUE(rm.Dettagli.Verificata);
    EXPECT_EQ(rm.Dettagli.FiStaffe, 6);
    EXPECT_DOUBLE_EQ(rm.Dettagli.Passo, 14.0);
    EXPECT_NEAR(rm.Dettagli.OmegaWd, 0.10352, 5e-5);
    EXPECT_NEAR(rm.Dettagli.AlfaOmega, 0.05003, 5e-5);
    EXPECT_NEAR(rm.LunghezzaConfinata, 73.224, 0.005);
    EXPECT_TRUE(DuttilitaBordiEc8PareteCA(vantor::TNormativa::Eurocodici, 'M'));
    EXPECT_FALSE(DuttilitaBordiEc8PareteCA(vantor::TNormativa::Eurocodici, 'L'));
    EXPECT_FALSE(DuttilitaBordiEc8PareteCA(vantor::TNormativa::DM2018, 'H'));
    // The same storey under NTC 2018: no least omega_wd, no xu rule; the
    // rule holds at the first spacing.
    TDatiPareteCA n = d;
    n.Normativa = vantor::TNormativa::DM2018;
    n.Classe = 'A';
    const auto rn = DuttilitaBasePareteCA(n, p, s, 0.5, 0.4);
    EXPECT_DOUBLE_EQ(rn.Dettagli.Passo, 14.0);
    EXPECT_NEAR(rn.Dettagli.OmegaWd, 0.10670, 5e-4);
    EXPECT_DOUBLE_EQ(rn.LunghezzaConfinata, 60);
}
