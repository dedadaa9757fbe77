// Bars of the spans of a beam line: anchorage lengths by the bond rules,
// straight bars and stubs that cover every station of a span, the bar lines
// of a line with a kink, and the helpers the joining steps share. Expected
// values: tests/checks/riferimenti/ferri_travata.py.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/bars/UFerriTravata_Campata.h"
#include "checks/sections/UVettoriAsta.h"

using namespace checks;
using checkdata::TPuntoFerro;

namespace {

constexpr float fctkC25 = 17.9547f; // 0.7 * 0.30 * 25^(2/3) MPa, in daN/cm2

TDatiFerriCampata CampataTipo(std::vector<int32_t> sup, std::vector<int32_t> inf, float L, float ai = 300,
                              float af = 300)
{
    TDatiFerriCampata d;
    d.FormaSezione = u'R';
    d.DimSezione = {300, 500, 40};
    d.NumAste = 1;
    d.LargAppoggioIniz = ai;
    d.LargAppoggioFin = af;
    d.LuceCampata = L;
    d.PassoNetto = (L - ai / 2 - af / 2) / 8;
    d.DiamFerri = 16;
    // The layout is worked on an anchorage of a number of diameters: no
    // bond strength is given, so the code's length (the floor of every
    // rule, FerriTravataAncoraggio) does not raise it.
    d.NumDiamAncoraggio = 20; // La = 320
    d.fyk = 4500;
    d.LungAste = {L};
    d.InclAste = {0};
    d.NumFerriSupSezioni = {std::move(sup)};
    d.NumFerriInfSezioni = {std::move(inf)};
    return d;
}

struct TEsitoCampata {
    TMatCoordinateFerri polilinee;
    TFerroCampata F;
    TMatI inf, sup;
};

TEsitoCampata Genera(const TDatiFerriCampata& d)
{
    TEsitoCampata e;
    GeneraFerriCampata(d, e.polilinee, e.F, e.inf, e.sup);
    return e;
}

} // namespace

// Every rule of the span layout's anchorage routine floored at the code's
// lbd of the bar (tests/checks/riferimenti/ancoraggi_barre.py): the Eurocode
// rule is lbd itself (no blanket 0.7), with the bond of the bar (poor unless
// told good) and alpha2 from its cd; the Italian rules (1.25 fyk from the
// materials, a number of diameters) never give less than lbd.
TEST(FerriTravataAncoraggio, LunghezzeDelleRegole)
{
    float rid = -1;
    // The figures of the Eurocodes' bond (eta1 0.7 in poor bond); the
    // Italian codes' fbd / 1.5: AncoraggioBarre.AderenzaScarsaDelCodiceAttivo.
    const auto ue = vantor::TNormativa::Eurocodici;
    struct Caso {
        const char* nome;
        uint8_t daMat, uncino, piega, modo, senzaMin;
        int32_t multiplo;
        float fi, larghezza, base;
        bool buona;
        float cd, atteso, riduzione;
    };
    const Caso casi[] = {
        // Eurocode: lbd = (fi/4) fyd / (2.25 eta1 fctk / 1.5), alpha2 from cd.
        {"EC fi 16 buona", 0, 0, 0, 1, 1, 40, 16, 0, 0, true, 0, 581.171f, -1},
        {"EC fi 16 scarsa", 0, 0, 0, 1, 1, 40, 16, 0, 0, false, 0, 830.245f, -1},
        {"EC fi 20 buona", 0, 0, 0, 1, 1, 40, 20, 0, 0, true, 0, 726.464f, -1},
        {"EC fi 16 buona cd 30", 0, 0, 0, 1, 1, 40, 16, 0, 0, true, 30, 504.893f, -1},
        // below the critical length plus half the support: 1.2 u
        {"EC fi 12, u 650", 0, 0, 0, 1, 0, 40, 12, 300, 500, false, 0, 780.0f, -1},
        {"EC fi 12, u 650 ignored", 0, 0, 0, 1, 1, 40, 12, 300, 500, false, 0, 622.683f, -1},
        // bond from fck (eta1 of the bar) with 1.25 overstrength of the steel
        {"materiali fi 16 buona", 1, 0, 0, 0, 0, 40, 16, 0, 0, true, 0, 835.434f, 0},
        {"materiali fi 16 scarsa", 1, 0, 0, 0, 0, 40, 16, 0, 0, false, 0, 1193.477f, 0},
        // a number of diameters is a floor: the code's lbd where longer
        {"40 fi 16 buona", 0, 0, 0, 0, 0, 40, 16, 0, 0, true, 0, 640.0f, 0},
        {"40 fi 16 scarsa", 0, 0, 0, 0, 0, 40, 16, 0, 0, false, 0, 830.245f, 0},
        {"40 fi 16 uncinato su 300", 0, 1, 1, 0, 0, 40, 16, 300, 0, true, 0, 586.0f, 54.0f},
        {"40 fi 16 scarsa uncinato su 300", 0, 1, 1, 0, 0, 40, 16, 300, 0, false, 0, 776.245f, 54.0f},
        {"20 fi 16 uncinato su 100", 0, 1, 1, 0, 0, 20, 16, 100, 0, true, 0, 627.171f, -46.0f},
        {"uncinato ma diritto", 0, 1, 0, 0, 0, 40, 16, 300, 0, true, 0, 640.0f, 0},
        {"5 fi 16 uncinato su 300", 0, 1, 1, 0, 0, 5, 16, 300, 0, true, 0, 527.171f, 54.0f},
    };
    for (const Caso& c : casi) {
        rid = -1;
        TAncoraggioBarra barra;
        barra.BuonaAderenza = c.buona;
        barra.cd = c.cd;
        const float l = CalcolaLunghezzaAncoraggio(c.daMat, c.uncino, c.piega, c.modo, c.senzaMin, c.multiplo, 4500,
                                                   250, fctkC25, 1.5f, 1.15f, c.fi, c.larghezza, c.base, rid, barra, ue);
        EXPECT_NEAR(l, c.atteso, 0.01f) << c.nome;
        EXPECT_NEAR(rid, c.riduzione, 1e-4f) << c.nome; // the Eurocode rule leaves it alone
    }
    // Told nothing of the bar: the poor bond of a top bar, the safe side.
    EXPECT_NEAR(CalcolaLunghezzaAncoraggio(0, 0, 0, 1, 1, 40, 4500, 250, fctkC25, 1.5f, 1.15f, 16, 0, 0, rid, {}, ue),
                830.245f, 0.01f);
    // The bond from fck where fctk is not given.
    EXPECT_NEAR(CalcolaLunghezzaAncoraggio(0, 0, 0, 0, 0, 20, 4500, 250, 0, 1.5f, 1.15f, 16, 0, 0, rid,
                                           AncoraggioTipoFerro(checkdata::TF_DirittoInf, 500, 30, 16), ue),
                581.171f, 0.01f);
    // No bond strength given: the diameter multiple, never an infinite bar.
    EXPECT_NEAR(CalcolaLunghezzaAncoraggio(0, 0, 0, 1, 1, 40, 4500, 0, 0, 1.5f, 1.15f, 16, 0, 0, rid, {}, ue), 640.0f, 0.01f);
    EXPECT_NEAR(CalcolaLunghezzaAncoraggio(1, 0, 0, 0, 0, 40, 4500, 0, 0, 1.5f, 1.15f, 16, 0, 0, rid, {}, ue), 640.0f, 0.01f);
    // The bond of a bar by its kind: top bars of a beam deeper than 250 mm
    // plus their cover in poor bond, bottom bars in good bond.
    EXPECT_FALSE(AncoraggioTipoFerro(checkdata::TF_DirittoSup, 500, 30, 16).BuonaAderenza);
    EXPECT_FALSE(AncoraggioTipoFerro(checkdata::TF_MonconeSupSx, 0, 30, 16).BuonaAderenza);
    EXPECT_TRUE(AncoraggioTipoFerro(checkdata::TF_DirittoSup, 288, 30, 16).BuonaAderenza);
    EXPECT_TRUE(AncoraggioTipoFerro(checkdata::TF_MonconeInfDx, 0, 0, 16).BuonaAderenza);
    EXPECT_FALSE(AncoraggioTipoFerro(checkdata::TF_FerroDiPareteAnima_Inf, 500, 30, 16).BuonaAderenza);
}

TEST(FerriTravataCampata, MonconiATreLunghezzeRiproduconoLeSezioni)
{
    const auto e = Genera(CampataTipo({5, 4, 3, 2, 2, 2, 3, 4, 5}, {2, 2, 2, 3, 3, 3, 2, 2, 2}, 6000));
    const TFerroCampata& F = e.F;
    EXPECT_EQ(F.FerriDirittiSuperiori.nFerriCampata[0], 2);
    EXPECT_EQ(F.FerriDirittiInferiori.nFerriCampata[0], 3);
    for (const TFerriDiritti* g : {&F.FerriMonconiSupSx1, &F.FerriMonconiSupSx2, &F.FerriMonconiSupSx3,
                                   &F.FerriMonconiSupDx1, &F.FerriMonconiSupDx2, &F.FerriMonconiSupDx3})
        EXPECT_EQ(g->nFerriCampata[0], 1);
    for (const TFerriDiritti* g : {&F.FerriMonconiInfSx1, &F.FerriMonconiInfSx2, &F.FerriMonconiInfSx3,
                                   &F.FerriMonconiInfDx1, &F.FerriMonconiInfDx2, &F.FerriMonconiInfDx3,
                                   &F.FerriSagomati, &F.FerriSagomatiAggiuntivi})
        EXPECT_EQ(g->nFerriCampata[0], 0);
    EXPECT_EQ(F.FerriSagomati.fi[0], 16);
    // Stubs reach half the support plus k eighths of the clear span (712.5).
    EXPECT_FLOAT_EQ(F.FerriMonconiSupSx1.Coordinate[0][1].x, 862.5f);
    EXPECT_FLOAT_EQ(F.FerriMonconiSupSx2.Coordinate[0][1].x, 1575.0f);
    EXPECT_FLOAT_EQ(F.FerriMonconiSupSx3.Coordinate[0][1].x, 2287.5f);
    EXPECT_FLOAT_EQ(F.FerriMonconiSupDx3.Coordinate[0][0].x, 6000.0f);
    EXPECT_FLOAT_EQ(F.FerriMonconiSupDx3.Coordinate[0][1].x, 3712.5f);
    EXPECT_FLOAT_EQ(F.FerriMonconiSupDx1.Coordinate[0][1].y, -40.0f);
    EXPECT_FLOAT_EQ(F.FerriDirittiInferiori.Coordinate[0][1].y, -460.0f);
    EXPECT_FLOAT_EQ(F.FerriDirittiInferiori.Coordinate[0][1].x, 6000.0f);
    EXPECT_EQ(e.sup[0], (std::vector<int32_t>{5, 4, 3, 2, 2, 2, 3, 4, 5}));
    EXPECT_EQ(e.inf[0], (std::vector<int32_t>(9, 3)));
    EXPECT_EQ(e.polilinee.size(), 8u); // six stubs, two straight bars
    EXPECT_TRUE(F.FerriDirittiSuperiori.Reggistaffe.size() == 1 && !F.FerriDirittiSuperiori.Reggistaffe[0]);
}

TEST(FerriTravataCampata, NessunaStazioneRestaCorta)
{
    struct Caso {
        const char* nome;
        std::vector<int32_t> sup, inf;
        float L, ai, af, ancoraggio; // ancoraggio: diameters
        std::vector<int32_t> attSup, attInf; // bars laid at the stations (script)
        int32_t dirSup, dirInf;
    };
    const std::vector<Caso> casi = {
        // The first station needs more than the third, the second less: the
        // first-station group must not count the second-station bars that
        // were never laid (one bar short at the support otherwise).
        {"prima sopra la terza", {5, 2, 3, 1, 1, 1, 1, 1, 1}, std::vector<int32_t>(9, 2), 6000, 300, 300, 20,
         {5, 3, 3, 1, 1, 1, 1, 1, 1}, std::vector<int32_t>(9, 2), 1, 2},
        {"luce 900", {4, 3, 2, 1, 1, 1, 2, 3, 4}, {1, 1, 2, 2, 2, 2, 2, 1, 1}, 900, 300, 300, 20,
         std::vector<int32_t>(9, 4), std::vector<int32_t>(9, 2), 4, 2},
        {"luce 2400", {4, 2, 1, 1, 1, 1, 1, 1, 2}, std::vector<int32_t>(9, 2), 2400, 300, 300, 20,
         {4, 2, 2, 2, 2, 2, 2, 2, 2}, std::vector<int32_t>(9, 2), 2, 2},
        {"ancoraggio 3200", {5, 4, 3, 2, 2, 2, 3, 3, 3}, std::vector<int32_t>(9, 2), 6000, 300, 300, 200,
         std::vector<int32_t>(9, 5), std::vector<int32_t>(9, 2), 5, 2},
        {"sbalzo in fondo", {1, 1, 1, 2, 2, 3, 3, 4, 5}, {3, 2, 1, 1, 1, 1, 0, 0, 0}, 3000, 300, 0, 20,
         std::vector<int32_t>(9, 5), {3, 2, 1, 1, 1, 1, 1, 1, 1}, 5, 1},
    };
    for (const Caso& c : casi) {
        auto d = CampataTipo(c.sup, c.inf, c.L, c.ai, c.af);
        d.NumDiamAncoraggio = static_cast<uint8_t>(c.ancoraggio);
        const auto e = Genera(d);
        EXPECT_EQ(e.sup[0], c.attSup) << c.nome;
        EXPECT_EQ(e.inf[0], c.attInf) << c.nome;
        EXPECT_EQ(e.F.FerriDirittiSuperiori.nFerriCampata[0], c.dirSup) << c.nome;
        EXPECT_EQ(e.F.FerriDirittiInferiori.nFerriCampata[0], c.dirInf) << c.nome;
        for (std::size_t j = 0; j < 9; ++j) {
            EXPECT_GE(e.sup[0][j], c.sup[j]) << c.nome << " station " << j;
            EXPECT_GE(e.inf[0][j], c.inf[j]) << c.nome << " station " << j;
        }
    }
}

TEST(FerriTravataCampata, StazioniDiPiuAsteComprendonoLeVicine)
{
    // Two members of 3000: section 8 of the first lies at x = 3000, the
    // neighbour abscissa of stations 3 and 5 and the abscissa of 4.
    auto d = CampataTipo({}, {}, 6000);
    d.NumAste = 2;
    d.LungAste = {3000, 3000};
    d.InclAste = {0, 0};
    d.NumFerriSupSezioni = {{3, 2, 2, 2, 2, 2, 2, 2, 7}, {2, 2, 2, 2, 2, 2, 2, 2, 3}};
    d.NumFerriInfSezioni = {{1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 4}};
    const auto e = Genera(d);
    EXPECT_EQ(e.F.FerriDirittiSuperiori.nFerriCampata[0], 7);
    EXPECT_EQ(e.sup[0], std::vector<int32_t>(9, 7));
    // The last section of the last member is station 8.
    EXPECT_EQ(e.inf[0][8], 4);
    EXPECT_EQ(e.F.FerriDirittiInferiori.nFerriCampata[0], 1);
}

TEST(FerriTravataCampata, CampataPrefabbricataEIndiceCampata)
{
    // A lattice span carries its own top chord: no top bars where the middle
    // governs, stubs of the whole end count where an end does.
    auto d = CampataTipo({2, 2, 2, 3, 3, 3, 2, 2, 2}, std::vector<int32_t>(9, 2), 6000);
    d.CampataPrefabbricata = true;
    auto e = Genera(d);
    EXPECT_EQ(e.F.FerriDirittiSuperiori.nFerriCampata[0], 0);
    EXPECT_EQ(e.sup[0], std::vector<int32_t>(9, 0));
    d.NumFerriSupSezioni = {{4, 4, 4, 1, 1, 1, 0, 0, 0}};
    e = Genera(d);
    EXPECT_EQ(e.F.FerriDirittiSuperiori.nFerriCampata[0], 0);
    EXPECT_EQ(e.F.FerriMonconiSupSx3.nFerriCampata[0], 4);

    // Span 2 of a line leaves spans 0 and 1 as they were.
    TEsitoCampata linea;
    for (int i = 0; i < 3; ++i) {
        auto di = CampataTipo({static_cast<int32_t>(2 + i), 2, 2, 2, 2, 2, 2, 2, 2}, std::vector<int32_t>(9, 1), 6000);
        di.IndiceCampata = i;
        GeneraFerriCampata(di, linea.polilinee, linea.F, linea.inf, linea.sup);
    }
    EXPECT_EQ(linea.F.FerriDirittiSuperiori.nCampata, 2);
    ASSERT_EQ(linea.F.FerriMonconiSupSx1.nFerriCampata.size(), 3u);
    EXPECT_EQ(linea.F.FerriMonconiSupSx1.nFerriCampata[0], 0);
    EXPECT_EQ(linea.F.FerriMonconiSupSx1.nFerriCampata[1], 1);
    EXPECT_EQ(linea.F.FerriMonconiSupSx1.nFerriCampata[2], 2);
    EXPECT_EQ(linea.sup[0][0], 4);
}

TEST(FerriTravataCampata, MonconiUgualiVicini)
{
    // L 2600, La 30 fi 16 = 480: the stubs of two eighths (287.5) at the two
    // ends leave 2600 - 4 * 287.5 - 2 * 480 = 490 mm (< 500): the end group
    // of one bar runs through, the start group keeps the other.
    auto d = CampataTipo({3, 3, 1, 1, 1, 1, 1, 2, 3}, std::vector<int32_t>(9, 2), 2600);
    d.NumDiamAncoraggio = 30;
    const auto e = Genera(d);
    EXPECT_EQ(e.F.FerriDirittiSuperiori.nFerriCampata[0], 2);
    EXPECT_EQ(e.F.FerriMonconiSupSx2.nFerriCampata[0], 1);
    EXPECT_EQ(e.F.FerriMonconiSupDx2.nFerriCampata[0], 0);
    EXPECT_EQ(e.F.FerriMonconiSupDx1.nFerriCampata[0], 1);
    EXPECT_EQ(e.sup[0], (std::vector<int32_t>{3, 3, 2, 2, 2, 2, 2, 2, 3}));
    // The removed group keeps its place in the list, at the origin.
    ASSERT_EQ(e.polilinee.size(), 5u);
    EXPECT_EQ(e.polilinee[1], (TPunti{{0, 0}, {0, 0}}));
    EXPECT_FLOAT_EQ(e.polilinee[0][1].x, 150 + 2 * 287.5f);
}

TEST(FerriTravataLinee, CampataOrizzontaleEPiegata)
{
    TLineeTravata l;
    CalcolaLineeTravata(u'R', 1, 0, {0.0f}, {5000.0f}, {300, 500, 40}, l);
    ASSERT_EQ(l.Asse.size(), 2u);
    EXPECT_EQ(l.Asse[1], (TPuntoFerro{5000, 0}));
    EXPECT_EQ(l.FacciaOpposta[0], (TPuntoFerro{0, -500}));
    EXPECT_EQ(l.FacciaOpposta[1], (TPuntoFerro{5000, -500}));
    EXPECT_EQ(l.LineaFerri1[1], (TPuntoFerro{5000, -40}));
    EXPECT_EQ(l.LineaFerri2[0], (TPuntoFerro{0, -460}));
    ASSERT_EQ(l.TrattiFerri2.size(), 2u);
    EXPECT_EQ(l.TrattiFerri2[1], (TPuntoFerro{5000, -460}));

    // Two spans in line: the corner of every line is the common point (the
    // segments lie on one line and have no single crossing).
    CalcolaLineeTravata(u'R', 2, 0, {0.0f, 0.0f}, {3000.0f, 2000.0f}, {300, 500, 40}, l);
    EXPECT_EQ(l.LineaFerri1[1], (TPuntoFerro{3000, -40}));
    EXPECT_EQ(l.LineaFerri2[1], (TPuntoFerro{3000, -460}));
    EXPECT_EQ(l.FacciaOpposta[1], (TPuntoFerro{3000, -500}));

    // A horizontal span then one rising at 30 degrees: the bar lines turn
    // at the crossing of the offset lines.
    const float a = static_cast<float>(std::numbers::pi / 6);
    CalcolaLineeTravata(u'R', 2, 0, {0.0f, a}, {3000.0f, 2000.0f}, {300, 500, 40}, l);
    EXPECT_NEAR(l.Asse[2].x, 4732.051f, 0.01f);
    EXPECT_NEAR(l.Asse[2].y, 1000.0f, 0.01f);
    EXPECT_NEAR(l.LineaFerri1[1].x, 3010.718f, 0.01f);
    EXPECT_NEAR(l.LineaFerri1[1].y, -40.0f, 0.01f);
    EXPECT_NEAR(l.FacciaOpposta[1].x, 3133.975f, 0.01f);
    EXPECT_NEAR(l.FacciaOpposta[2].x, 4732.051f, 0.01f); // cut by the closing vertical
    // The span pieces of the top bar line are cut by the support verticals.
    ASSERT_EQ(l.TrattiFerri1.size(), 4u);
    EXPECT_NEAR(l.TrattiFerri1[2].x, 3000.0f, 0.01f);
    EXPECT_NEAR(l.TrattiFerri1[2].y, -40.0f / std::cos(a), 0.01f);

    // 135 degrees runs like -45 degrees: towards increasing x.
    CalcolaLineeTravata(u'R', 1, 0, {static_cast<float>(3 * std::numbers::pi / 4)}, {1000.0f}, {300, 500, 40}, l);
    EXPECT_NEAR(l.Asse[1].x, 707.107f, 0.01f);
    EXPECT_NEAR(l.Asse[1].y, -707.107f, 0.01f);

    // A T section turned by 90 degrees has no height here: all lines on the axis.
    CalcolaLineeTravata(u'T', 1, 90, {0.0f}, {1000.0f}, {0, 0, 0, 100, 400, 40}, l);
    EXPECT_EQ(l.LineaFerri2[1], (TPuntoFerro{1000, 0}));
}

TEST(FerriTravataDisponi, DirittiEMonconiAlQuarto)
{
    TDatiDisponiFerri d;
    d.MultiploDiametro = 20;
    d.Diametro = 16;
    d.AppoggioIniziale = d.AppoggioFinale = 300;
    d.LunghezzaCampata = 8000;
    d.x1s = 0, d.y1s = -40, d.x2s = 8000, d.y2s = -40;
    d.x1i = 0, d.y1i = -460, d.x2i = 8000, d.y2i = -460;
    d.RichiestiSup = {{4, 3, 2, 2, 2, 2, 2, 3, 4}};
    d.RichiestiInf = {{1, 1, 2, 3, 3, 3, 2, 1, 1}};
    TFerriDiritti S, I, SSx, SDx, ISx, IDx;
    DisponiFerriDirittiMonconi(d, S, I, SSx, SDx, ISx, IDx);
    EXPECT_EQ(S.nFerriCampata[0], 2);
    EXPECT_EQ(SSx.nFerriCampata[0], 2);
    EXPECT_EQ(SDx.nFerriCampata[0], 2);
    EXPECT_EQ(I.nFerriCampata[0], 3);
    EXPECT_EQ(ISx.nFerriCampata[0], 0);
    EXPECT_EQ(SSx.Coordinate[0][1], (TPuntoFerro{2000, -40}));
    EXPECT_EQ(SDx.Coordinate[0][1], (TPuntoFerro{6000, -40}));
    EXPECT_TRUE(ISx.Coordinate[0].empty());

    // 2000 mm: 1000 - 640 < 1000 between the stubs: they run through.
    d.LunghezzaCampata = 2000;
    d.x2s = d.x2i = 2000;
    DisponiFerriDirittiMonconi(d, S, I, SSx, SDx, ISx, IDx);
    EXPECT_EQ(S.nFerriCampata[0], 4);
    EXPECT_EQ(SSx.nFerriCampata[0], 0);

    // A free end, or a support given with a negative width: straight bars
    // equal to the largest need, never no bars at all.
    for (float a : {0.0f, -10.0f}) {
        d.AppoggioIniziale = a;
        d.LunghezzaCampata = 8000;
        d.x2s = d.x2i = 8000;
        DisponiFerriDirittiMonconi(d, S, I, SSx, SDx, ISx, IDx);
        EXPECT_EQ(S.nFerriCampata[0], 4) << a;
        EXPECT_EQ(I.nFerriCampata[0], 3) << a;
        EXPECT_EQ(SSx.nFerriCampata[0], 0) << a;
    }

    // Moved into the bar set: one entry per span with bars.
    TFerriDiritti g;
    g.Dimensiona(2);
    g.nFerriCampata = {2, 0, 3};
    g.fi = {14, 14, 20};
    g.Coordinate = {{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{2, 0}, {3, 0}}};
    g.Reggistaffe = {true, false, false};
    TFerriOtt ott;
    TrasferisciFerriDiritti(3, checkdata::TF_DirittoSup, g, ott);
    ASSERT_EQ(ott.Conta(), 2u);
    EXPECT_EQ(ott.nFerriPos[1], 3);
    EXPECT_EQ(ott.fi[1], 20);
    EXPECT_TRUE(ott.Reggistaffe[0]);
    EXPECT_EQ(ott.Coordinate[1][1], (TPuntoFerro{3, 0}));
    EXPECT_TRUE(g.Coordinate[0].empty());
    EXPECT_EQ(g.Coordinate[1].size(), 2u); // no bars: kept
    EXPECT_EQ(g.nFerriCampata[2], 0);
}

TEST(FerriTravataAiuti, PolilineeEInsiemi)
{
    const double pi = std::numbers::pi;
    TMatS a{{static_cast<float>(-pi / 2), static_cast<float>(5 * pi / 2)},
            {},
            {static_cast<float>(2 * pi), 0.0f, static_cast<float>(-pi / 6)}};
    NormalizzaAngoli(a);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_NEAR(a[0][0], 3 * pi / 2, 1e-5);
    EXPECT_NEAR(a[0][1], pi / 2, 1e-5);
    EXPECT_TRUE(a[1].empty());
    EXPECT_NEAR(a[2][0], 0.0, 1e-5);
    EXPECT_EQ(a[2][1], 0.0f);
    EXPECT_NEAR(a[2][2], 11 * pi / 6, 1e-5);

    TVettS v1, v2, v3, v4, v5, v6{9};
    RiempiVettoriCampata(3, 1, 2, 3, 4, 5, 6, v1, v2, v3, v4, v5, v6);
    EXPECT_EQ(v6, (TVettS{6, 6, 6}));
    RiempiVettoriCampata(0, 1, 2, 3, 4, 5, 6, v1, v2, v3, v4, v5, v6);
    EXPECT_TRUE(v1.empty() && v6.empty());

    TPunti p{{0, 0}, {300, 0}, {300, 400}, {0, 400}};
    float l = 0;
    LunghezzaPolilinea(p, l);
    EXPECT_FLOAT_EQ(l, 1000.0f);
    InvertiPolilinea(p, 2);
    EXPECT_EQ(p[0], (TPuntoFerro{300, 400}));
    EXPECT_EQ(p[3], (TPuntoFerro{0, 400}));

    TVettS S;
    TMatS X;
    CalcolaAscisseSuddivisione(2, 8, {4000, 2000}, {0.0f, static_cast<float>(pi / 3)}, S, X);
    EXPECT_FLOAT_EQ(S[8], 5000.0f);
    EXPECT_FLOAT_EQ(S[1], 625.0f);
    EXPECT_FLOAT_EQ(X[1][0], 4000.0f);
    EXPECT_NEAR(X[1][4], 4500.0f, 1e-3);

    // A bar end moved onto the vertical of a support 200 mm further on.
    float x1 = 0, y1 = -40, x2 = 1000, y2 = -40;
    PortaEstremoSuRetta(x1, y1, x2, 1200, -100000, 1200, 100000, y2);
    EXPECT_FLOAT_EQ(x2, 1200.0f);
    EXPECT_FLOAT_EQ(x1, 0.0f);

    TFerriOtt f;
    f.Aggiungi(2, 16, {{0, 0}, {1000, 0}}, checkdata::TF_DirittoSup);
    f.Aggiungi(0, 14, {{0, 0}, {500, 0}}, checkdata::TF_DirittoInf);
    f.Aggiungi(3, 20, {{0, 0}, {800, 0}}, checkdata::TF_MonconeSupSx);
    f.Reggistaffe[2] = true;
    TFerriOtt copia;
    CopiaFerriOtt(f, copia);
    copia.Coordinate[0][1].x = 1250;
    copia.Coordinate[0][0].x = -100;
    RegistraAncoraggiAllungamento(0, 0, copia, f);
    EXPECT_FLOAT_EQ(f.AncoraggioIniziale[0], 100.0f);
    EXPECT_FLOAT_EQ(f.AncoraggioFinale[0], 250.0f);
    f.AncoraggioIniziale[2] = 77;
    CompattaFerriOtt(f);
    ASSERT_EQ(f.Conta(), 2u);
    EXPECT_EQ(f.fi[1], 20);
    EXPECT_EQ(f.TipoFerro[1], checkdata::TF_MonconeSupSx);
    EXPECT_FLOAT_EQ(f.AncoraggioIniziale[1], 77.0f);
    EXPECT_TRUE(f.Reggistaffe[1]);
    EXPECT_EQ(f.Reggistaffe.size(), 2u);
}
