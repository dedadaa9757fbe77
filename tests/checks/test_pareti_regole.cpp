// The bar rules of reinforced-concrete structural walls against
// riferimenti/pareti_regole.py (NTC 2018 §7.4.6.2.4, §7.4.6.2.2,
// §4.1.6.1.4; D.M. 2008 §7.4.6.2.4; EN 1992-1-1 9.6.2, 9.6.3): a 25 cm
// wall under each norm and class, the ranges the user's limits leave, the
// horizontal steel over a storey at its limit, and the storey design laying
// at least the least horizontal steel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/URegoleArmaturaParete.h"
#include "checks/walls/UTaglioPareteCA.h"
#include "checks/walls/UVerificaSezioneParete.h"

using namespace checks;
using vantor::TNormativa;

// A 25 cm wall in a seismic zone: least steel, largest diameters, the
// spacing of the horizontal bars (the ties' rows) in the confined zones
// around 16 mm vertical bars, ties per m².
TEST(RegolePareti, Parete25PerNormaEClasse)
{
    const double t = 25;
    struct Caso {
        TNormativa norma;
        char classe;
        double rhoVConf, rhoVEst, rhoH;  // least ratios
        int fiVMax, fiHMin24, fiHMax;    // fiHMin24: with 24 mm vertical bars
        double sHConf, sHEst;            // horizontal spacing in / out of a confined zone
        int legature;
    };
    const Caso casi[] = {
        {TNormativa::DM2018, 'B', 0.01, 0.002, 0.002, 24, 6, 24, 12.5, 30, 9},
        {TNormativa::DM2018, 'A', 0.01, 0.002, 0.002, 24, 10, 24, 8.333333, 30, 9},
        {TNormativa::DM2008, 'B', 0.01, 0.002, 0.002, 24, 6, 24, 10.0, 30, 9},
        {TNormativa::Eurocodici, 'M', 0.005, 0.002, 0.001, 30, 6, 26, 40, 40, 6},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(1, c.classe) + " " + std::to_string(static_cast<int>(c.norma)));
        const auto v = PercentualiArmaturaVerticaleParete(false, c.norma, true, false, c.classe);
        EXPECT_DOUBLE_EQ(v.MinConf, c.rhoVConf);
        EXPECT_DOUBLE_EQ(v.MinNonConf, c.rhoVEst);
        EXPECT_DOUBLE_EQ(PercentualiArmaturaOrizzontaleParete(false, c.norma, true, 0.002).Min, c.rhoH);
        EXPECT_EQ(DiametriArmaturaVerticaleParete(true, c.norma, t).Max, c.fiVMax);
        const auto fh = DiametriArmaturaOrizzontaleParete(true, 24, c.classe, c.norma, t, 3913, 3913);
        EXPECT_EQ(fh.Min, c.fiHMin24);
        EXPECT_EQ(fh.Max, c.fiHMax);
        EXPECT_NEAR(InterassiArmaturaOrizzontaleParete(true, c.norma, false, c.classe, t, true, true, 16, 30, 5).Max,
                    std::min(c.sHConf, c.norma == TNormativa::Eurocodici ? 40.0 : 30.0), 1e-6);
        EXPECT_DOUBLE_EQ(
            InterassiArmaturaOrizzontaleParete(true, c.norma, false, c.classe, t, false, true, 16, 30, 5).Max,
            c.sHEst);
        EXPECT_EQ(NumeroLegatureAlMq(c.norma != TNormativa::Eurocodici), c.legature);
    }
    // Least steel per metre of this wall (cm²/m, both faces).
    EXPECT_DOUBLE_EQ(0.002 * t * 100, 5.0);
    EXPECT_DOUBLE_EQ(0.01 * t * 100, 25.0);
    // 16 mm vertical bars, class A: 0.4 x 16 = 6.4 -> 6 mm hoops.
    EXPECT_EQ(DiametriArmaturaOrizzontaleParete(true, 16, 'A', TNormativa::DM2018, t, 3913, 3913).Min, 6);
    // Eurocode: a quarter of the vertical steel when above 0.4 %.
    EXPECT_DOUBLE_EQ(PercentualiArmaturaOrizzontaleParete(false, TNormativa::Eurocodici, true, 0.012).Min, 0.003);
    EXPECT_DOUBLE_EQ(PercentualiArmaturaOrizzontaleParete(false, TNormativa::Eurocodici, true, 0.002).Min, 0.001);
    EXPECT_DOUBLE_EQ(PercentualiArmaturaOrizzontaleParete(false, TNormativa::DM2018, false, 0.002).Max, 0.5);
    EXPECT_DOUBLE_EQ(PercentualiArmaturaOrizzontaleParete(true, TNormativa::DM2018, true, 0.002).Min, 0.0);
    EXPECT_DOUBLE_EQ(InterasseMinimoBarre(16), 3.6);
    EXPECT_DOUBLE_EQ(InterasseMinimoBarre(25), 5.0);
    EXPECT_DOUBLE_EQ(InterassiArmaturaVerticaleParete(16).Max, 30);
    EXPECT_DOUBLE_EQ(InterassiArmaturaVerticaleParete(16).Min, 3.6);
    EXPECT_EQ(DiametriArmaturaVerticaleParete(false, TNormativa::DM2018, t).Max, 30);
}

// Ties and counts: a 20 x 20 mesh has 25 crossings per m², 9 ties leave 1
// untied bar; by spacing, 15 cm ties every other bar and 15.1 does not.
TEST(RegolePareti, LegatureEConteggi)
{
    EXPECT_EQ(BarreNonLegateParete(false, 0, 9, 20, 20), 1);
    EXPECT_EQ(BarreNonLegateParete(true, 15, 9, 20, 20), 1);
    EXPECT_EQ(BarreNonLegateParete(true, 15.1, 9, 20, 20), 0);
    EXPECT_TRUE(InterasseNonSuperiore15(15));
    EXPECT_FALSE(InterasseNonSuperiore15(15.1));
    EXPECT_EQ(NumeroLegatureAlMq(false), 6);
    EXPECT_EQ(NumeroIntervalliPerPassoMassimo(16, 30, 5, 5, 300), 9);
    EXPECT_EQ(NumeroIntervalliPerPassoMassimo(12, 30, 3, 3, 100), 3);
    EXPECT_EQ(NumeroIntervalliPerPassoMassimo(12, 30, 3, 3, 20), 0);
    EXPECT_EQ(NumeroIntervalliPerPassoMassimo(12, 0, 3, 3, 100), 0);
}

// The horizontal ranges from the user's limits and the norm's, one row per
// case of the rule, and the prescriptions set aside.
TEST(RegolePareti, CampiArmaturaOrizzontale)
{
    struct CasoFi {
        TNormativa norma;
        char classe;
        int fiVert, minU, maxU, supU;
        bool ignora;
        int attMin, attMax;
    };
    // Norm ranges for 25 cm, seismic: national 6..24 (class A with 24 mm
    // verticals 10..24), Eurocode 6..26.
    const CasoFi casiFi[] = {
        {TNormativa::DM2018, 'B', 16, 8, 14, 14, true, 8, 14},   // set aside
        {TNormativa::DM2018, 'A', 24, 6, 8, 8, false, 8, 8},     // norm least above the user's upper
        {TNormativa::DM2018, 'A', 24, 8, 30, 30, false, 10, 24}, // norm least above the user's least
        {TNormativa::DM2018, 'B', 16, 8, 14, 14, false, 8, 14},  // user range inside the norm's
        {TNormativa::Eurocodici, 'M', 16, 8, 30, 30, false, 8, 26},
    };
    for (const auto& c : casiFi) {
        const auto r =
            CampoDiametriArmOrizz(true, c.norma, c.classe, c.minU, c.maxU, c.supU, c.ignora, 25, c.fiVert, 1, 1);
        EXPECT_EQ(r.Min, c.attMin) << c.minU << " " << c.maxU;
        EXPECT_EQ(r.Max, c.attMax) << c.minU << " " << c.maxU;
    }
    // Spacings: national rules the user's, the largest at most 30 in a
    // seismic zone; Eurocode from the clear spacing to 40.
    auto s = CampoInterassiArmOrizz(true, TNormativa::DM2018, false, 8, 40, 10);
    EXPECT_DOUBLE_EQ(s.Max, 30);
    EXPECT_DOUBLE_EQ(s.Min, 10);
    s = CampoInterassiArmOrizz(false, TNormativa::DM2018, false, 8, 40, 10);
    EXPECT_DOUBLE_EQ(s.Max, 40);
    s = CampoInterassiArmOrizz(true, TNormativa::Eurocodici, false, 8, 50, 2);
    EXPECT_DOUBLE_EQ(s.Max, 40);
    EXPECT_DOUBLE_EQ(s.Min, 2.8);
    s = CampoInterassiArmOrizz(true, TNormativa::Eurocodici, false, 8, 2.5, 2);
    EXPECT_DOUBLE_EQ(s.Max, 2.5);
    EXPECT_DOUBLE_EQ(s.Min, 2.5);
    s = CampoInterassiArmOrizz(true, TNormativa::DM2018, true, 8, 45, 1);
    EXPECT_DOUBLE_EQ(s.Max, 45);
    EXPECT_DOUBLE_EQ(s.Min, 1);
}

// 8 mm bars on both faces of a 25 cm wall 300 cm high reach 0.2 % at a
// spacing of 21.062044 cm: at it they pass, a hair beyond they fail.
TEST(RegolePareti, QuantitaOrizzontaleAlLimite)
{
    const double sLim = 21.062044;
    EXPECT_TRUE(VerificaQuantitaArmOrizz(false, TNormativa::DM2018, true, 0.002, 300, 3, 25, 8, sLim * (1 - 1e-6)));
    EXPECT_FALSE(VerificaQuantitaArmOrizz(false, TNormativa::DM2018, true, 0.002, 300, 3, 25, 8, sLim * (1 + 1e-6)));
    EXPECT_FALSE(VerificaQuantitaArmOrizz(false, TNormativa::DM2018, true, 0.002, 300, 3, 25, 8, 0));
    EXPECT_TRUE(VerificaQuantitaArmOrizz(true, TNormativa::DM2018, true, 0.002, 300, 3, 25, 8, 0));
}

// A 300 x 25 cm Eurocode wall bent hard enough for more than 0.8 % of
// vertical bars: its horizontal bars over the 300 cm storey reach a quarter
// of the vertical ratio (EN 1992-1-1 9.6.3(1)), computed here from the
// bars the design laid, layers k = (H - 2 c - d/10)/s + 1.
TEST(RegolePareti, ProgettoOrizzontaliMinimoEurocodice)
{
    TDatiPareteCA d;
    d.L = 300;
    d.t = 25;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Normativa = TNormativa::Eurocodici;
    d.Classe = 'M';
    d.q = 3;
    d.hs = 300;
    TDatiProgettoPianoPareteCA p;
    p.Sismica = true;
    p.FiMinV = 10;
    p.FiMaxV = 26;
    p.PassoMinV = 10;
    p.PassoMaxV = 30;
    p.AltezzaPiano = 300;
    p.fck = 250;
    p.fyk = 4500;
    TSollSezionePareteCA base, testa;
    base.N1 = 80000;
    base.N2 = 40000;
    base.M = 4.0e7;
    base.V = 10000;
    testa = base;
    testa.z = 300;
    p.Slu = {base, testa};
    const auto r = ProgettaVerificaPianoPareteCA(d, p);
    const double rhoV = r.Vert.Area() / (d.t * d.L);
    ASSERT_GT(rhoV, 0.008);
    const double rhoHMin = std::max(0.25 * rhoV, 0.001);
    const double k = (300 - 2 * 3 - r.FiOrizz / 10.0) / r.PassoOrizz + 1;
    const double area = std::numbers::pi * std::pow(r.FiOrizz / 20.0, 2);
    EXPECT_GE(k * 2 * area, 300 * d.t * rhoHMin) << r.FiOrizz << " / " << r.PassoOrizz << ", rho_v " << rhoV;
    EXPECT_EQ(r.Codici[ByteProgParete::QuantitaOrizNorma], 0);
    for (const auto& s : r.Slu)
        EXPECT_TRUE(s.Verificata()) << s.CoeffFlessione << " " << s.CoeffTaglio;
    // Given horizontal bars short of it (8 mm every 25 cm: 0.16 %) stay as
    // given and carry code 120.
    d.FiOrizzontali = 8;
    d.PassoOrizzontali = 25;
    const auto g = ProgettaVerificaPianoPareteCA(d, p);
    EXPECT_EQ(g.FiOrizz, 8);
    EXPECT_DOUBLE_EQ(g.PassoOrizz, 25);
    EXPECT_EQ(g.Codici[ByteProgParete::QuantitaOrizNorma], 120);
}

// The axial-force limit of dissipative walls, 300 x 25 cm, C25/30 (Ac fcd
// = 1 062 500 daN): 35 % for CD"A" and DCH, 40 % for CD"B" and DCM, the
// limit itself passing; and the least thickness max(15, hs/20) on the
// wall's own storey (a 20 cm wall on a 300 cm storey above a 450 cm one
// passes; on its limit 400 cm it passes, at 420 cm it fails).
TEST(RegolePareti, SforzoNormaleESpessorePareteDissipativa)
{
    TDatiPareteCA d;
    d.L = 300;
    d.t = 25;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Normativa = TNormativa::DM2018;
    d.q = 3;
    d.hs = 300;
    d.VerificaTaglio = false;
    TSollSezionePareteCA s;
    const double NRc = 1062500.0;
    struct Caso {
        char classe;
        double frazione;
        bool passa;
    };
    const Caso casi[] = {{'A', 0.37, false}, {'B', 0.37, true},  {'H', 0.37, false}, {'M', 0.37, true},
                         {'A', 0.35 * (1 - 1e-9), true}, {'B', 0.40 * (1 - 1e-9), true}, {'B', 0.41, false}};
    for (const auto& c : casi) {
        d.Classe = c.classe;
        d.Normativa = c.classe == 'H' || c.classe == 'M' ? TNormativa::Eurocodici : TNormativa::DM2018;
        s.N1 = s.N2 = c.frazione * NRc;
        const auto r = VerificaSezionePezzoPareteCA(d, s);
        EXPECT_NEAR(r.Nu, c.frazione, 1e-12) << c.classe;
        EXPECT_EQ(r.CodSforzoNormale == 0, c.passa) << c.classe << " " << c.frazione;
    }
    // On the limit itself it passes: fcd 100, Ac fcd 750000 daN, nu
    // exactly 0.40 (CD"B") and 0.35 (CD"A"); a hair above fails.
    {
        TDatiPareteCA e = d;
        e.Normativa = TNormativa::DM2018;
        e.fcd = 100;
        for (const auto& [classe, N] : {std::pair{'B', 300000.0}, std::pair{'A', 262500.0}}) {
            e.Classe = classe;
            s.N1 = s.N2 = N;
            const auto r = VerificaSezionePezzoPareteCA(e, s);
            EXPECT_EQ(r.Nu, classe == 'B' ? 0.40 : 0.35) << classe;
            EXPECT_EQ(r.CodSforzoNormale, 0) << classe;
            s.N1 = s.N2 = N * (1 + 1e-9);
            EXPECT_EQ(VerificaSezionePezzoPareteCA(e, s).CodSforzoNormale, CodPareteCASforzoNormale) << classe;
        }
    }
    d.Classe = 'B';
    d.Normativa = TNormativa::DM2018;
    d.t = 20;
    d.hs = 450;
    s.N1 = s.N2 = 0.2 * NRc;
    struct CasoH {
        double h, minimo; // the storey (0: the first, 450) and max(15, h/20)
        bool passa;
    };
    for (const CasoH c : {CasoH{0, 22.5, false}, CasoH{300, 15.0, true}, CasoH{400, 20.0, true},
                          CasoH{420, 21.0, false}}) {
        d.AltezzaInterpiano = c.h;
        EXPECT_EQ(d.t >= c.minimo, c.passa) << c.h;
        EXPECT_EQ(VerificaSezionePezzoPareteCA(d, s).CodSpessore == 0, c.passa) << c.h;
    }
    // A 15 cm wall: the least 15 cm holds on a 300 cm storey; on a 320 cm
    // one 1/20 of it, 16 cm, governs.
    d.t = 15;
    d.AltezzaInterpiano = 300;
    EXPECT_EQ(VerificaSezionePezzoPareteCA(d, s).CodSpessore, 0);
    d.AltezzaInterpiano = 320;
    EXPECT_EQ(VerificaSezionePezzoPareteCA(d, s).CodSpessore, CodPareteCASpessore);
}

// A 300 x 25 cm section designed (riferimenti/parete_rettangolare_progetto.py):
// two rows 10 cm from the ends, two 22 mm bars a row is the least layout
// that passes (factor 1.0296 on N 500 kN); one step fewer, two 20 mm bars,
// fails (0.9334); one bar fewer, one 22 mm bar a row, fails (0.7526).
TEST(RegolePareti, SezioneRettangolareMinimaCheResiste)
{
    TInputSezioneParete in;
    in.N1 = 200000;
    in.N2 = 50000;
    in.M1 = 1.5e7;
    in.M2 = 1.0e6;
    in.AsMin = 0.0005f * 300 * 25;
    in.AsMax = 0.01f * 300 * 25;
    in.FiMin1 = 12;
    in.FiMax1 = 26;
    in.c = 10;
    in.FiMin2 = in.FiMax2 = 12;
    in.a2 = in.s2 = 30;
    in.Disposizione = 1;
    in.fd = static_cast<float>(0.85 * 250 / 1.5);
    in.fyd = static_cast<float>(4500 / 1.15);
    in.Es = 2.0e6f;
    in.EpsUd = 0.0675f;
    in.kIncr = 1.0f;
    in.L = 300;
    in.t = 25;
    std::vector<uint8_t> blocco(156, 0);
    TDisposizioneSezioneParete d;
    auto coeff = [&](std::size_t k) {
        float v;
        std::memcpy(&v, blocco.data() + SezParete::Verifica * k + SezParete::Coeff, 4);
        return static_cast<double>(v);
    };
    EXPECT_EQ(VerificaSezionePareteCA(in, blocco.data(), &d), 0);
    EXPECT_EQ(d.Barre1, 2);
    EXPECT_EQ(d.Fi1, 22);
    EXPECT_EQ(d.Righe1, 2);
    EXPECT_NEAR(d.Area, 15.205308, 1e-5);
    EXPECT_NEAR(coeff(1), 1.0296, 0.005 * 1.0296);
    in.FiMax1 = 20;
    EXPECT_EQ(VerificaSezionePareteCA(in, blocco.data(), &d), 5);
    EXPECT_EQ(d.Barre1, 2);
    EXPECT_EQ(d.Fi1, 20);
    EXPECT_NEAR(coeff(1), 0.9334, 0.005 * 0.9334);
    EXPECT_EQ(blocco[SezParete::Codice], 5);
    // One bar fewer: the 22 mm bars one a row (7.602654 cm²) fail too.
    in.FiMin1 = in.FiMax1 = 22;
    in.KMax1 = 1;
    EXPECT_EQ(VerificaSezionePareteCA(in, blocco.data(), &d), 5);
    EXPECT_EQ(d.Barre1, 1);
    EXPECT_NEAR(d.Area, 7.602654, 1e-5);
    EXPECT_NEAR(coeff(1), 0.7526, 0.005 * 0.7526);
}

// A section too short for its two end rows inside the cover
// (riferimenti/parete_sezione_corta.py): the engine laid them at
// (L - 2c)/(n + 1), -2 cm for 8 cm at c = 5 cm, and bent on them; now the
// rows must stand phi + max(phi, 2 cm) apart, axis to axis (EN 1992-1-1
// 8.2(2)), else no bars, factors 0 and the code of a section too short.
// A regular wall so short gets the code with its Italian text.
TEST(RegolePareti, SezioneCortaSenzaFileDiBarre)
{
    struct TCaso {
        float L;
        uint8_t fi;
        bool entra;
    };
    const TCaso casi[] = {{8.0f, 10, false}, {12.9f, 10, false}, {13.0f, 10, true}, {15.1f, 26, false},
                          {15.2f, 26, true}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.L);
        EXPECT_EQ(SezionePareteContieneFile(k.L, 5.0f, k.fi), k.entra);
        TInputSezioneParete in;
        in.N1 = in.N2 = 1000;
        in.M1 = 1000;
        in.AsMin = 0;
        in.AsMax = 100;
        in.FiMin1 = in.FiMax1 = k.fi;
        in.K0_1 = in.KMax1 = 2;
        in.c = 5;
        in.sMax = 30;
        in.fd = static_cast<float>(0.85 * 250 / 1.5);
        in.fyd = static_cast<float>(4500 / 1.15);
        in.Es = 2.0e6f;
        in.L = k.L;
        in.t = 20;
        std::vector<uint8_t> blocco(156, 0);
        TDisposizioneSezioneParete d;
        const uint8_t cod = VerificaSezionePareteCA(in, blocco.data(), &d);
        if (k.entra) {
            EXPECT_NE(cod, CodSezionePareteCorta);
            EXPECT_EQ(d.Righe1, 2);
            EXPECT_GT(d.Passo1, 0.0);
            for (const auto& f : SezioneParete(in, d).Ferri) {
                EXPECT_GE(f.Y, in.c - 1e-4f);
                EXPECT_LE(f.Y, in.L - in.c + 1e-4f);
            }
        } else {
            EXPECT_EQ(cod, CodSezionePareteCorta);
            EXPECT_EQ(blocco[SezParete::Codice], CodSezionePareteCorta);
            EXPECT_EQ(d.Righe1, 0);
            EXPECT_EQ(d.Passo1, 0.0);
            EXPECT_EQ(d.Area, 0.0);
            EXPECT_TRUE(SezioneParete(in, d).Ferri.empty());
            float cf = 1;
            std::memcpy(&cf, blocco.data() + SezParete::Coeff, 4);
            EXPECT_EQ(cf, 0.0f);
        }
    }
    TDatiPareteCA d;
    d.L = 8;
    d.t = 20;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Es = 2.1e6;
    TSollSezionePareteCA s;
    s.N1 = s.N2 = 10000;
    s.M = 1000;
    const auto r = VerificaSezionePezzoPareteCA(d, s);
    EXPECT_FALSE(r.Verificata());
    EXPECT_EQ(r.CodDati, CodPareteCASezioneCorta);
    EXPECT_EQ(r.PassoVerticali, 0.0);
    EXPECT_NE(TestoCodicePareteCA(r.CodDati).find("troppo corta"), std::string::npos);
}

// The critical height of a 400 cm wall on storeys of 300 cm: six storeys
// (hw 18 m) capped by the first storey, 300; seven, max(lw, hw/6) = 400.
TEST(RegolePareti, AltezzaCritica)
{
    EXPECT_DOUBLE_EQ(AltezzaCriticaParete(std::vector<double>(6, 300.0), 400), 300);
    EXPECT_DOUBLE_EQ(AltezzaCriticaParete(std::vector<double>(7, 300.0), 400), 400);
}

// The vertical steel of a zone against the norm's least and largest: the
// confined end of a 300 x 30 cm wall (lc = max(0.2 L, 1.5 t) = 60 cm) from
// 1 % (18 cm²) to 4 % (72 cm²), both limits passing; then the storey design
// of that wall in its critical zone, NTC 2018 class B: with 12 mm bars at
// most (the user's limit) its ends cannot reach 1 % and the piece fails
// with code 119; with 26 mm it reaches it. A 300 x 20 cm Eurocode wall the
// user's limits force to 26 mm bars at most 6 cm apart passes 4 % and fails
// with code 72.
TEST(RegolePareti, QuantitaVerticaleTraMinimoEMassimo)
{
    const double aMin = 18, aMax = 72;
    EXPECT_EQ(ConfrontoQuantitaVerticaleParete(aMin, aMin, aMax), 0);
    EXPECT_EQ(ConfrontoQuantitaVerticaleParete(aMax, aMin, aMax), 0);
    EXPECT_EQ(ConfrontoQuantitaVerticaleParete(aMin * (1 - 1e-6), aMin, aMax), CodQuantitaVerticaleInferiore);
    EXPECT_EQ(ConfrontoQuantitaVerticaleParete(aMax * (1 + 1e-6), aMin, aMax), CodQuantitaVerticaleSuperiore);
    EXPECT_EQ(ConfrontoQuantitaVerticaleParete(std::nan(""), aMin, aMax), CodQuantitaVerticaleInferiore);

    TDatiPareteCA d;
    d.L = 300;
    d.t = 30;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Normativa = TNormativa::DM2018;
    d.Classe = 'B';
    d.q = 3;
    d.hs = 300;
    TDatiProgettoPianoPareteCA p;
    p.Sismica = true;
    p.ZonaCritica = true;
    p.FiMinV = 10;
    p.FiMaxV = 12;
    p.PassoMinV = 10;
    p.PassoMaxV = 30;
    p.AltezzaPiano = 300;
    p.fck = 250;
    p.fyk = 4500;
    TSollSezionePareteCA base;
    base.N1 = 60000;
    base.N2 = 30000;
    base.M = 2.0e6;
    base.V = 5000;
    TSollSezionePareteCA testa = base;
    testa.z = 300;
    p.Slu = {base, testa};
    auto r = ProgettaVerificaPianoPareteCA(d, p);
    ASSERT_FALSE(r.Vert.Uniforme);
    EXPECT_DOUBLE_EQ(r.Vert.lc, 60);
    EXPECT_DOUBLE_EQ(r.AreaMinBordo, aMin);
    EXPECT_DOUBLE_EQ(r.AreaMaxBordo, aMax);
    EXPECT_LT(r.Vert.AreaBordo(), aMin);
    EXPECT_EQ(r.Codici[ByteProgParete::QuantitaVertNorma], 119);
    EXPECT_FALSE(r.Verificata());
    for (const auto& s : r.Slu)
        EXPECT_TRUE(s.Verificata());
    p.FiMaxV = 26;
    r = ProgettaVerificaPianoPareteCA(d, p);
    EXPECT_GE(r.Vert.AreaBordo(), aMin);
    EXPECT_LE(r.Vert.AreaBordo(), aMax);
    EXPECT_EQ(r.Codici[ByteProgParete::QuantitaVertNorma], 0);
    EXPECT_EQ(r.Codici[ByteProgParete::QuantitaVertNecessNorma], 0);
    EXPECT_TRUE(r.Verificata());
    // The element result keeps the code among the detailing findings.
    r.Codici[ByteProgParete::QuantitaVertNorma] = 119;
    checkdata::TDatiOut_Elem el{};
    ScriviProgettoElementoPareteCA(r, 0, el.data());
    EXPECT_EQ(el.Get<uint8_t>(checkdata::TDatiOut_Elem::ByteRisProgEtVer + ByteProgParete::QuantitaVertNorma), 119);
    EXPECT_TRUE(el.HaSegnalazioni());

    d.t = 20;
    d.Normativa = TNormativa::Eurocodici;
    d.Classe = 'M';
    p.ZonaCritica = false;
    p.FiMinV = p.FiMaxV = 26;
    p.PassoMinV = 5.2;
    p.PassoMaxV = 6;
    r = ProgettaVerificaPianoPareteCA(d, p);
    ASSERT_TRUE(r.Vert.Uniforme);
    EXPECT_DOUBLE_EQ(r.AreaMaxCentro, 240);
    EXPECT_GT(r.Vert.AreaBordo(), 240);
    EXPECT_EQ(r.Codici[ByteProgParete::QuantitaVertNecessNorma], 72);
    EXPECT_EQ(r.Codici[ByteProgParete::QuantitaVertNorma], 0);
    EXPECT_FALSE(r.Verificata());
}

// The horizontal bars of a critical storey hoop the confined ends: a
// 300 x 25 cm NTC 2018 wall with 12 mm vertical bars gets them at most
// min(8 x 1.2, 10) = 9.6 cm apart in class B and min(25/3, 12.5, 6 x 1.2) =
// 7.2 cm in class A, also when the user asks for uniform vertical bars
// (which, 12 mm every 10 cm at best, stay below the critical storey's 1 %:
// 0.905 %, code 119).
TEST(RegolePareti, OrizzontaliZonaConfinataPerClasse)
{
    TDatiPareteCA d;
    d.L = 300;
    d.t = 25;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Normativa = TNormativa::DM2018;
    d.q = 3;
    d.hs = 300;
    TDatiProgettoPianoPareteCA p;
    p.Sismica = true;
    p.ZonaCritica = true;
    p.FiMinV = p.FiMaxV = 12;
    p.PassoMinV = 10;
    p.PassoMaxV = 30;
    p.AltezzaPiano = 300;
    p.fck = 250;
    p.fyk = 4500;
    TSollSezionePareteCA base;
    base.N1 = 60000;
    base.N2 = 30000;
    base.M = 1.0e6;
    base.V = 3000;
    TSollSezionePareteCA testa = base;
    testa.z = 300;
    p.Slu = {base, testa};
    struct Caso {
        char classe;
        bool uniforme;
        double passo;
        uint8_t quantita;
    };
    for (const Caso& c : {Caso{'B', false, 9.6, 0}, Caso{'A', false, 7.2, 0}, Caso{'A', true, 7.2, 119}}) {
        SCOPED_TRACE(std::string(1, c.classe) + (c.uniforme ? " uniforme" : ""));
        d.Classe = c.classe;
        p.Uniforme = c.uniforme;
        const auto r = ProgettaVerificaPianoPareteCA(d, p);
        EXPECT_EQ(r.Vert.Uniforme, c.uniforme);
        EXPECT_EQ(r.Vert.Fi, 12);
        EXPECT_NEAR(r.PassoOrizz, c.passo, 1e-9);
        EXPECT_EQ(r.Codici[ByteProgParete::PassoOrizNorma], 0);
        EXPECT_EQ(r.Codici[ByteProgParete::QuantitaVertNorma], c.quantita);
        EXPECT_EQ(r.Verificata(), c.quantita == 0);
    }
}
