// The floor-strip calculator against closed forms: two equal spans under
// their load patterns (three-moment equation), a balcony with parapet and
// railing, the vertical seismic action of a cantilever. Reference values:
// riferimenti/solaio_trave_continua.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/floors/UCalcSolaioTraveCont.h"
#include "platform/vantor/Errori.h"

using namespace checkdata;

namespace {

constexpr double TolRel = 1e-3; // 0.1 %

void AttesoRel(double atteso, double valore, const char* cosa)
{
    if (std::abs(atteso) < 1e-6) {
        EXPECT_NEAR(valore, 0.0, 0.5) << cosa;
    } else {
        EXPECT_NEAR(valore, atteso, std::abs(atteso) * TolRel) << cosa;
    }
}

vantor2::TMaterCls ClsProvaSolaio()
{
    vantor2::TMaterCls c;
    c.Nome = "C25/30";
    c.Rck = 300;
    c.Ec = 300000;
    c.fck = 250;
    c.fcd = 141.1f;
    c.fctk005 = 18;
    c.GammaMc = 1.5f;
    c.Poisson = 0.2f;
    return c;
}

// Two spans of 5 m on three supports; G1 300, G2 200, Q 200 daN/m², ψ1 0.5, ψ2 0.3.
TDatiCalcoloSolaio DueCampate(uint8_t normativa)
{
    TDatiCalcoloSolaio d;
    d.dati.Nome = "Travetti 20+4";
    d.dati.Tipo = 1;
    d.dati.Spessore = 24;
    d.dati.SpessoreSoletta = 4;
    d.dati.Interasse = 50;
    d.dati.LarghezzaTravetto = 10;
    d.MaterCls = ClsProvaSolaio();
    d.Normativa = static_cast<vantor::TNormativa>(normativa);
    d.TipoVincolo = 1;
    auto& s = d.Solaio;
    s.NumAppoggi = 3;
    for (int i = 1; i <= 3; ++i) {
        auto& a = s.Appoggi[i];
        a.X = 100 + 500.0f * (i - 1);
        a.Y = 200;
        a.Z = 300;
        a.G1Sx = a.G1Dx = 300;
        a.G2Sx = a.G2Dx = 200;
        a.QSx = a.QDx = 200;
        a.Psi1Sx = a.Psi1Dx = 0.5f;
        a.Psi2Sx = a.Psi2Dx = 0.3f;
    }
    return d;
}

// A 150 cm balcony of a 16 cm solid slab: G1 400, G2 150, Q 400 daN/m²,
// parapet 100 daN/m with a 10 cm arm, railing 100 daN/m at 100 cm.
TDatiCalcoloSolaio Balcone(bool sinistro)
{
    TDatiCalcoloSolaio d;
    d.dati.Nome = "Soletta 16";
    d.dati.Tipo = 9;
    d.dati.Spessore = 16;
    d.MaterCls = ClsProvaSolaio();
    d.Normativa = vantor::TNormativa::DM2018;
    d.TipoVincolo = 1;
    d.SoloBalcone = true;
    auto& s = d.Solaio;
    s.NumAppoggi = 1;
    auto& a = s.Appoggi[1];
    a.X = 1000;
    a.Y = 0;
    a.Z = 300;
    a.Larghezza = 30;
    (sinistro ? a.G1Sx : a.G1Dx) = 400;
    (sinistro ? a.G2Sx : a.G2Dx) = 150;
    (sinistro ? a.QSx : a.QDx) = 400;
    auto& sb = sinistro ? s.SbalzoSx : s.SbalzoDx;
    sb.Presente = true;
    sb.X = sinistro ? 850 : 1150;
    sb.Z = 300;
    sb.CaricoParapetto = 100;
    sb.BraccioParapetto = 10;
    sb.CaricoMomento = 100;
    sb.BraccioMomento = 100;
    return d;
}

const TMinMaxSezSolaio& Sez(const TCalcSolaioTraveCont& c, TTipoVerSolai t, int m, int k)
{
    return c.Inviluppo[t].at(static_cast<std::size_t>(m)).at(static_cast<std::size_t>(k));
}

} // namespace

// Envelope of the two spans under all patterns, three check kinds: span and
// support moments and shears at the ends, eighths and middle of span 1, and
// by symmetry the same values mirrored on span 2.
TEST(CalcSolaioTraveCont, DueCampateInviluppiComeEquazioneTreMomenti)
{
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(DueCampate(6));
    ASSERT_TRUE(c.CalcoloOk);
    EXPECT_EQ(c.NumAste(), 2);
    EXPECT_EQ(c.NumAzioniBase(), 6); // G1, Q on all, odd, even, beside support 2, G2
    EXPECT_EQ(c.UsaSismaZ, 0);
    struct Caso {
        TTipoVerSolai t;
        int sez;
        double Mmin, Mmax, Vmin, Vmax;
    };
    const Caso casi[] = {
        {TSlu, 1, -84821.4286, 0, 0, 975.0},         {TSlu, 3, 0, 83203.125, 0, 356.25},
        {TSlu, 5, 0, 89062.5, -309.375, 0},          {TSlu, 9, -154687.5, 0, -1546.875, 0},
        {TSleRare, 1, -48611.1111, 0, 0, 687.5},     {TSleRare, 3, 0, 58593.75, 0, 250.0},
        {TSleRare, 5, 0, 62500.0, -218.75, 0},       {TSleRare, 9, -109375.0, 0, -1093.75, 0},
        {TSleQuasiperm, 1, -38888.8889, 0, 0, 534.375}, {TSleQuasiperm, 3, 0, 44921.875, 0, 184.375},
        {TSleQuasiperm, 5, 0, 46093.75, -175.0, 0},  {TSleQuasiperm, 9, -87500.0, 0, -875.0, 0},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(testing::Message() << "tipo " << int(k.t) << " sezione " << k.sez);
        const auto& e = Sez(c, k.t, 1, k.sez);
        AttesoRel(k.Mmin, e.Min.M, "Mmin");
        AttesoRel(k.Mmax, e.Max.M, "Mmax");
        AttesoRel(k.Vmin, e.Min.V, "Vmin");
        AttesoRel(k.Vmax, e.Max.V, "Vmax");
        // Span 2 mirrors span 1: moments equal, shears reversed.
        const auto& f = Sez(c, k.t, 2, 10 - k.sez);
        AttesoRel(k.Mmin, f.Min.M, "Mmin campata 2");
        AttesoRel(k.Mmax, f.Max.M, "Mmax campata 2");
        AttesoRel(-k.Vmax, f.Min.V, "Vmin campata 2");
    }
    // The copy the calculation keeps equals the envelopes it left.
    EXPECT_EQ(c.InviluppoF[TSlu][1][5].Max.M, c.Inviluppo[TSlu][1][5].Max.M);
}

// Clamped supports (the strip-restraint choice "Incastro", the default)
// with no cantilever: every node is restrained, and each span is a
// fixed-end beam. Ultimate line load of a rib q = (1.3·300 + 1.5·200 +
// 1.5·200)·0.5/100 = 4.95 daN/cm, rare 3.5 daN/cm; L = 500 cm: end moments
// −qL²/12 (−103 125 and −72 916.67 daN·cm), mid-span +qL²/24 (51 562.5 and
// 36 458.33; riferimenti/solaio_incastrato.py). The solver used to refuse such a strip ("nessun grado di
// libertà libero"), and the check run failed every strip of a model.
TEST(CalcSolaioTraveCont, AppoggiIncastratiTraviIncastrate)
{
    auto d = DueCampate(6);
    d.TipoVincolo = 0;
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(d);
    ASSERT_TRUE(c.CalcoloOk);
    for (const auto& [t, q] : {std::pair{TSlu, 4.95}, std::pair{TSleRare, 3.5}}) {
        SCOPED_TRACE(int(t));
        for (int m = 1; m <= 2; ++m) {
            AttesoRel(-q * 500 * 500 / 12, Sez(c, t, m, 1).Min.M, "M iniziale");
            AttesoRel(-q * 500 * 500 / 12, Sez(c, t, m, 9).Min.M, "M finale");
            AttesoRel(q * 500 * 500 / 24, Sez(c, t, m, 5).Max.M, "M mezzeria");
        }
    }
}

// The rare deflection at mid-span of span 1 (imposed load on span 1 alone).
TEST(CalcSolaioTraveCont, DueCampateFrecciaInMezzeria)
{
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(DueCampate(6));
    AttesoRel(-0.216166, Sez(c, TSleRare, 1, 5).Min.Uz, "Uz");
}

// Support faces: with 30 cm supports the hogging moment of the middle
// support is read 15 cm into the span, on the line to the next eighth.
TEST(CalcSolaioTraveCont, MomentoAFiloAppoggio)
{
    auto d = DueCampate(6);
    for (int i = 1; i <= 3; ++i)
        d.Solaio.Appoggi[i].Larghezza = 30;
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(d);
    // Closed form of the governing pattern (all spans loaded, w = 1.3 G1 +
    // 1.5 G2 + 1.5 Q): M(x) at the section 7/8 L and at the face L - 15.
    const double w = 1.3 * 1.5 + 1.5 * 1.0 + 1.5 * 1.0, L = 500;
    const double RA = w * L / 2 - w * L * L / 8 / L;
    auto M = [&](double x) { return RA * x - w * x * x / 2; };
    const double M8 = M(7 * L / 8), M9 = M(L);
    const double atteso = M9 + (M8 - M9) * 15 / (L / 8);
    AttesoRel(atteso, Sez(c, TSlu, 1, 9).Min.M, "M a filo");
}

// A balcony with parapet and railing, on either side: root moment, moment at
// the tip section, root shear, tip deflection.
TEST(CalcSolaioTraveCont, BalconeParapettoERinghiera)
{
    for (bool sinistro : {true, false}) {
        SCOPED_TRACE(sinistro ? "sbalzo sinistro" : "sbalzo destro");
        TCalcSolaioTraveCont c;
        c.CalcoloSolaiTraveContinua(Balcone(sinistro));
        ASSERT_TRUE(c.CalcoloOk);
        ASSERT_EQ(c.NumAste(), 1);
        const int radice = sinistro ? 9 : 1, punta = sinistro ? 1 : 9;
        AttesoRel(-187112.5, Sez(c, TSlu, 1, radice).Min.M, "M radice SLU");
        AttesoRel(-132875.0, Sez(c, TSleRare, 1, radice).Min.M, "M radice rara");
        AttesoRel(-15000.0, Sez(c, TSlu, 1, punta).Min.M, "M punta SLU (ringhiera)");
        if (sinistro)
            AttesoRel(-2147.5, Sez(c, TSlu, 1, radice).Min.V, "V radice");
        else
            AttesoRel(2147.5, Sez(c, TSlu, 1, radice).Max.V, "V radice");
        AttesoRel(-0.069695, Sez(c, TSleRare, 1, punta).Min.Uz, "freccia punta");
        // No seismic site: the two vertical seismic actions exist and carry 0.
        EXPECT_EQ(c.UsaSismaZ, 1);
        EXPECT_EQ(c.NumAzioniBase(), 7);
    }
}

// Vertical seismic action of the balcony under a flat spectrum of 300 cm/s²:
// force at the tip, line load, and the ultimate root moment that takes it.
TEST(CalcSolaioTraveCont, BalconeAzioneSismicaVerticale)
{
    auto d = Balcone(true);
    d.ZonaSismica = 2;
    d.SpettroSLU.Periodi = {0.0, 4.0};
    d.SpettroSLU.Accelerazioni = {300.0, 300.0};
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(d);
    const int su = c.NumAzioniBase() - 2, giu = c.NumAzioniBase() - 1; // G2 is the last
    EXPECT_NEAR(c.SefI.Nodi[1].Forze[static_cast<std::size_t>(su)].Z, 30.581040, 1e-4);
    EXPECT_NEAR(c.SefI.Nodi[1].Forze[static_cast<std::size_t>(giu)].Z, -30.581040, 1e-4);
    EXPECT_NEAR(c.CaricoZAsta(1, giu), -2.41590214, 1e-6);
    AttesoRel(-218878.555, Sez(c, TSlu, 1, 9).Min.M, "M radice SLU con sisma");
    // The serviceability envelopes never take the seismic action.
    AttesoRel(-132875.0, Sez(c, TSleRare, 1, 9).Min.M, "M radice rara");
}

// Strips the records cannot hold or the solver cannot carry are refused
// with an Italian message and leave the calculation undone.
TEST(CalcSolaioTraveCont, DatiNonValidi)
{
    TCalcSolaioTraveCont c;
    auto d = DueCampate(6);
    d.Solaio.NumAppoggi = 31;
    EXPECT_THROW(c.CalcoloSolaiTraveContinua(d), vantor::EMovra);
    EXPECT_FALSE(c.CalcoloOk);
    d = DueCampate(6);
    d.AzioniUtente.assign(21, TTipoAzioneSolBal::Tese);
    EXPECT_THROW(c.CalcoloSolaiTraveContinua(d), vantor::EMovra);
    d = DueCampate(6);
    d.Solaio.NumAppoggi = 1;
    EXPECT_THROW(c.CalcoloSolaiTraveContinua(d), vantor::EMovra);
    EXPECT_FALSE(c.CalcoloOk);
}

// Combination table of the user wind and snow alternatives and the support
// at each member end.
TEST(CalcSolaioTraveCont, TabellaAlternativeEAppoggiEstremi)
{
    TMatCoeff t;
    // One wind (column 8) and one snow (column 9) alternative, C = 7.
    CostruisciMatriceCoefficienti(0, 1, 1, 0.7, 0.5, 0.3, 7, 9, t);
    ASSERT_EQ(t.NComb, 3);
    const double atteso[3][4] = {{1.5, 0.9, 0.75}, {1.05, 1.5, 0.75}, {1.05, 0.9, 1.5}};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_NEAR(t.Coeff[r][2], atteso[r - 1][0], 1e-12);
        EXPECT_NEAR(t.Coeff[r][8], atteso[r - 1][1], 1e-12);
        EXPECT_NEAR(t.Coeff[r][9], atteso[r - 1][2], 1e-12);
        EXPECT_EQ(t.Coeff[r][1], 1.3);
        EXPECT_EQ(t.Coeff[r][7], 1.5);
    }
    CostruisciMatriceCoefficienti(2, 2, 1, 0.7, 0.5, 0.3, 7, 10, t);
    ASSERT_EQ(t.NComb, 3);
    EXPECT_EQ(t.Coeff[1][8], 0.2);
    EXPECT_EQ(t.Coeff[2][9], 0.2);
    EXPECT_EQ(t.Coeff[3][10], 0.2);
    EXPECT_EQ(t.Coeff[3][2], 0.5);
    int k = -1;
    AppoggioEstremoAsta(false, true, 5, 9, 5, k);
    EXPECT_EQ(k, 0);
    AppoggioEstremoAsta(true, true, 3, 1, 5, k);
    EXPECT_EQ(k, 2);
    AppoggioEstremoAsta(false, false, 3, 9, 5, k);
    EXPECT_EQ(k, 4);
}

// Two supports at different heights make the vertical seismic action part of
// the strip; the sloped span takes the line load Sa |w| / g, w = ψ2 φ Q + G1
// + G2 (0.3 * 1.0 + 1.5 + 1.0 daN/cm, Sa = 300 cm/s²: 0.856269 daN/cm),
// upwards in the first seismic action and downwards in the second, the one
// the ultimate envelope takes. (Taken with the sign of the span's downward
// loads, the second action pushed the span upwards; without G2, which the
// codes 5 and 6 keep in an action of its own, it was 0.550459.)
// riferimenti/sisma_verticale_campate.py.
TEST(CalcSolaioTraveCont, CampataInclinataAzioneSismicaVerticale)
{
    auto d = DueCampate(6);
    d.Solaio.NumAppoggi = 2;
    d.Solaio.Appoggi[2].Z = 400;
    d.ZonaSismica = 2;
    d.SpettroSLU.Periodi = {0.0, 4.0};
    d.SpettroSLU.Accelerazioni = {300.0, 300.0};
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(d);
    ASSERT_EQ(c.UsaSismaZ, 1);
    const int giu = c.NumAzioniBase() - 1;
    EXPECT_NEAR(c.CaricoZAsta(1, giu), -0.856269, 1e-6);
    EXPECT_NEAR(c.CaricoZAsta(1, giu - 1), 0.856269, 1e-6);
}

// A level span of 20 m or more takes the vertical component too (NTC 2018
// §7.2.2), at the same line load as the sloped one; 19.99 m does not. Under
// an older code (4), which keeps G2 in action 1, the same load.
// riferimenti/sisma_verticale_campate.py.
TEST(CalcSolaioTraveCont, CampataLungaAzioneSismicaVerticale)
{
    struct Caso {
        float luce;
        uint8_t normativa;
        int usa;
        double F;
    };
    for (const Caso& k : {Caso{2000, 6, 1, 0.856269}, Caso{2600, 6, 1, 0.856269}, Caso{1999, 6, 0, 0},
                          Caso{2000, 4, 1, 0.856269}}) {
        SCOPED_TRACE(k.luce);
        auto d = DueCampate(k.normativa);
        d.Solaio.NumAppoggi = 2;
        d.Solaio.Appoggi[2].X = d.Solaio.Appoggi[1].X + k.luce;
        d.ZonaSismica = 2;
        d.SpettroSLU.Periodi = {0.0, 4.0};
        d.SpettroSLU.Accelerazioni = {300.0, 300.0};
        TCalcSolaioTraveCont c;
        c.CalcoloSolaiTraveContinua(d);
        ASSERT_TRUE(c.CalcoloOk);
        ASSERT_EQ(c.UsaSismaZ, k.usa);
        if (k.usa == 0)
            continue;
        const int giu = c.NumAzioniBase() - (k.normativa == 6 ? 1 : 0);
        EXPECT_NEAR(std::abs(c.CaricoZAsta(1, giu)), k.F, 1e-6);
        EXPECT_NEAR(c.CaricoZAsta(1, giu) + c.CaricoZAsta(1, giu - 1), 0.0, 1e-12);
    }
}

// The model's continuous joist as the calculator's strip: loads and widths
// of the supports, a cantilever's tip on the line of the strip at its length
// with its loads on the outer side of its support.
TEST(CalcSolaioTraveCont, StrisciaDaModello)
{
    nubrel::TSolaiATrCont g;
    g.NumAppoggi = 2;
    g.Appoggi[1].X = 0; g.Appoggi[1].Y = 0;
    g.Appoggi[2].X = 300; g.Appoggi[2].Y = 400;
    g.Appoggi[1].Larghezza = 30;
    g.Appoggi[2].G1Sx = 320; g.Appoggi[2].QSx = 200;
    g.SbalzoDx.Esiste = 1;
    g.SbalzoDx.Luce = 150;
    g.SbalzoDx.G1 = 400;
    g.SbalzoDx.Q = 400;
    const auto s = StrisciaDaModello(g);
    EXPECT_EQ(s.NumAppoggi, 2);
    EXPECT_EQ(s.Appoggi[1].Larghezza, 30.0f);
    EXPECT_EQ(s.Appoggi[2].G1Sx, 320.0f);
    ASSERT_TRUE(s.SbalzoDx.Presente);
    EXPECT_NEAR(s.SbalzoDx.X, 390.0f, 1e-3);
    EXPECT_NEAR(s.SbalzoDx.Y, 520.0f, 1e-3);
    EXPECT_EQ(s.Appoggi[2].G1Dx, 400.0f);
    EXPECT_EQ(s.Appoggi[2].QDx, 400.0f);
    EXPECT_FALSE(s.SbalzoSx.Presente);
    nubrel::TSolaiATrCont vuota;
    EXPECT_THROW(StrisciaDaModello(vuota), vantor::EMovra);
}

// A lattice-girder floor: the girder's equivalent I-section (chords and the
// diagonals' web), its steel area, and the rib's bending stiffness raised by
// the girder homogenised to the concrete (riferimenti/nervatura_tralicciata.py).
TEST(CalcSolaioTraveCont, SolaioTralicciato)
{
    TTipoSolaioTralicciato t;
    t.Nome = "Tralicci 16+4";
    t.Btral = 12;
    t.Htral = 16;
    t.Hp = 16;
    t.Hs = 4;
    t.Lap = 38;
    t.FiSup = 7;
    t.FiInf = 5;
    t.FiDiag = 5;
    t.NumAgg = 1;
    t.FiAgg = 12;
    t.AlfaGradi = 60;
    TSolTraliccio r;
    PreparaDatiSolaioTralicciato(t, r);
    EXPECT_NEAR(r.SolTraliccioDati.AreaFeLong, 1.523672, 1e-5);
    EXPECT_NEAR(r.SezProfIPE.Afinf, 152.3672, 1e-3);
    EXPECT_NEAR(r.SezProfIPE.yg, -4.269221, 1e-4);
    EXPECT_NEAR(r.SezProfIPE.Jx, 86.170003, 1e-3);
    t.DueTralicci = true;
    TSolTraliccio r2;
    PreparaDatiSolaioTralicciato(t, r2);
    EXPECT_NEAR(r2.SolTraliccioDati.AreaFeLong, 2 * 1.523672, 1e-5);
    EXPECT_EQ(r2.SezProfIPE.Jx, r.SezProfIPE.Jx);
    t.DueTralicci = false;

    auto d = DueCampate(6);
    d.dati.Tipo = 4;
    d.Traliccio = t;
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(d);
    EXPECT_NEAR(c.SefI.Aste[1].J1, 14761.7751, 0.01);
    EXPECT_FLOAT_EQ(c.LarghezzaModulo(), 50.0f);
}

// Penetration of prestressed joists into their supports: 7.2 cm of bond
// gives the minimum 5, 14.1 cm gives 10; only the end sections get one.
TEST(CalcSolaioTraveCont, PenetrazioneTravettiPrecompressi)
{
    float sx = -1, dx = -1;
    // Lv = V / (2 H τ) with H 12, τ 5: V = 864 gives 7.2 cm; V = 1692 gives 14.1.
    CalcolaPenetrazioneTravettiCAP(1, true, true, 864, 1692, 12, 20, 5, 0, 0, 10, sx, dx);
    EXPECT_EQ(sx, 5.0f);
    EXPECT_EQ(dx, 0.0f);
    CalcolaPenetrazioneTravettiCAP(9, true, true, 864, 1692, 12, 20, 5, 0, 0, 10, sx, dx);
    EXPECT_EQ(sx, 0.0f);
    EXPECT_EQ(dx, 10.0f);
    CalcolaPenetrazioneTravettiCAP(5, true, true, 864, 1692, 12, 20, 5, 0, 0, 10, sx, dx);
    EXPECT_EQ(sx + dx, 0.0f);
}
