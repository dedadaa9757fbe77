// Bars of a beam line joined over its supports and moved into one bar set:
// straight bars that fit a stock bar with their anchorages, stubs lengthened
// by their anchorage where they join, the rest left as it was, and a whole
// three-span line that keeps every bar its sections need. Expected values:
// tests/checks/riferimenti/ferri_travata.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/bars/UFerriTravata_Campata.h"

using namespace checks;
using checkdata::TPuntoFerro;

namespace {

// Two (or more) spans in line, R 300x500 cover 40, 16 mm bars, 40 diameters.
TDatiCoordinateFerri Coordinate(const std::vector<float>& luci, TDatiFusioneFerri& D)
{
    TDatiCoordinateFerri d;
    const std::size_t n = luci.size();
    d.nCampate = static_cast<int32_t>(n);
    d.MultiploDiametro = 40;
    d.LunghezzaMassima = 12000;
    d.CampateEscluse.assign(n, false);
    d.Diametri.assign(n, 16);
    // The joins are worked on the anchorage of 40 diameters: no bond
    // strength is given, so the code's length does not raise it.
    d.fyk.assign(n, 4500);
    d.fck.assign(n, 0);
    d.fctk.assign(n, 0);
    d.GammaC.assign(n, 1.5f);
    d.GammaS.assign(n, 1.15f);
    d.RotazioniSezioni.assign(n, 0);
    d.Sezioni.Dimensioni.assign(n, {300, 500, 40});
    d.Sezioni.Forme.assign(n, u'R');
    d.Sezioni.Materiali.assign(n, u'C');
    D = TDatiFusioneFerri{};
    D.CoordAssePil.assign(1, 0);
    float x = 0;
    for (float l : luci) {
        d.Assi.push_back({{x, 0}, {x + l, 0}});
        x += l;
        D.CoordAssePil.push_back(x);
        D.LungCampata.push_back(l);
        D.AltezzaSez.push_back(500);
    }
    D.TipoFondazione.assign(n, false);
    return d;
}

void Metti(TFerriDiritti& g, std::size_t i, int32_t n, TPunti p, uint8_t fi = 16)
{
    if (g.nFerriCampata.size() <= i)
        g.Dimensiona(static_cast<int32_t>(i));
    g.nFerriCampata[i] = n;
    g.fi[i] = fi;
    g.Coordinate[i] = std::move(p);
}

} // namespace

TEST(FerriTravataCoordinate, DirittiUnitiSeStannoInUnaBarra)
{
    for (float massima : {11281.0f, 11280.0f}) {
        TDatiFusioneFerri D;
        auto d = Coordinate({5000, 5000}, D);
        d.LunghezzaMassima = massima;
        TFerroCampata F;
        Metti(F.FerriDirittiSuperiori, 0, 2, {{0, -40}, {5000, -40}});
        Metti(F.FerriDirittiSuperiori, 1, 2, {{5000, -40}, {10000, -40}});
        TFerriOtt f;
        float cop = 0;
        CalcolaCoordinateFerriTravata(d, cop, D, F, f);
        EXPECT_FLOAT_EQ(cop, 40.0f);
        EXPECT_EQ(D.BaseSez, (TVettS{300, 300}));
        if (massima > 11280.0f) {
            ASSERT_EQ(f.Conta(), 1u);
            EXPECT_EQ(f.Coordinate[0], (TPunti{{0, -40}, {10000, -40}}));
            EXPECT_EQ(f.nFerriPos[0], 2);
            EXPECT_FLOAT_EQ(f.AncoraggioIniziale[0], 0.0f);
            EXPECT_EQ(F.FerriDirittiSuperiori.nFerriCampata[1], 0);
        } else {
            EXPECT_EQ(f.Conta(), 2u) << "a sum equal to the stock length keeps the straight bars apart";
        }
    }
}

TEST(FerriTravataCoordinate, ConteggiDiversiEMonconiAncorati)
{
    TDatiFusioneFerri D;
    auto d = Coordinate({5000, 5000}, D);
    float cop = 0;
    TFerriOtt f;
    {
        // Counts 3 and 2: two joined bars, the third left on its own.
        TFerroCampata F;
        Metti(F.FerriDirittiSuperiori, 0, 3, {{0, -40}, {5000, -40}});
        Metti(F.FerriDirittiSuperiori, 1, 2, {{5000, -40}, {10000, -40}});
        CalcolaCoordinateFerriTravata(d, cop, D, F, f);
        ASSERT_EQ(f.Conta(), 2u);
        EXPECT_EQ(f.nFerriPos[0], 2);
        EXPECT_EQ(f.Coordinate[0], (TPunti{{0, -40}, {10000, -40}}));
        EXPECT_EQ(f.nFerriPos[1], 1);
        EXPECT_EQ(f.Coordinate[1], (TPunti{{0, -40}, {5000, -40}}));
    }
    {
        // A stub pair: inner end, support, inner end, each lengthened by La.
        TFerroCampata F;
        Metti(F.FerriMonconiSupDx1, 0, 1, {{5000, -40}, {4000, -40}});
        Metti(F.FerriMonconiSupSx1, 1, 1, {{5000, -40}, {6000, -40}});
        CalcolaCoordinateFerriTravata(d, cop, D, F, f);
        ASSERT_EQ(f.Conta(), 1u);
        EXPECT_EQ(f.TipoFerro[0], checkdata::TF_MonconeSupSx);
        EXPECT_EQ(f.Coordinate[0], (TPunti{{3360, -40}, {5000, -40}, {6640, -40}}));
        EXPECT_FLOAT_EQ(f.AncoraggioIniziale[0], 640.0f);
        EXPECT_FLOAT_EQ(f.AncoraggioFinale[0], 640.0f);
    }
    {
        // A straight bar runs on into the next span's stub, anchored past it.
        TFerroCampata F;
        Metti(F.FerriDirittiSuperiori, 0, 1, {{0, -40}, {5000, -40}});
        Metti(F.FerriMonconiSupSx1, 1, 1, {{5000, -40}, {6000, -40}});
        CalcolaCoordinateFerriTravata(d, cop, D, F, f);
        ASSERT_EQ(f.Conta(), 1u);
        EXPECT_EQ(f.TipoFerro[0], checkdata::TF_DirittoSup);
        EXPECT_EQ(f.Coordinate[0], (TPunti{{0, -40}, {6640, -40}}));
        EXPECT_FLOAT_EQ(f.AncoraggioIniziale[0], 0.0f);
        EXPECT_FLOAT_EQ(f.AncoraggioFinale[0], 640.0f);
    }
}

TEST(FerriTravataCoordinate, DiametriDiversiEAssiLontani)
{
    TDatiFusioneFerri D;
    auto d = Coordinate({5000, 5000}, D);
    d.Diametri = {16, 20};
    TFerroCampata F;
    Metti(F.FerriDirittiSuperiori, 0, 2, {{0, -40}, {5000, -40}});
    Metti(F.FerriDirittiSuperiori, 1, 2, {{5000, -40}, {10000, -40}}, 20);
    Metti(F.FerriMonconiSupDx1, 0, 1, {{5000, -40}, {4000, -40}});
    Metti(F.FerriMonconiSupSx1, 1, 1, {{5000, -40}, {6000, -40}}, 20);
    TFerriOtt f;
    float cop = 0;
    CalcolaCoordinateFerriTravata(d, cop, D, F, f);
    ASSERT_EQ(f.Conta(), 3u);
    // Only the stubs join, as 20 mm bars anchored 40 x 20 = 800 each side.
    EXPECT_EQ(f.TipoFerro[0], checkdata::TF_MonconeSupSx);
    EXPECT_EQ(f.fi[0], 20);
    EXPECT_EQ(f.Coordinate[0], (TPunti{{3200, -40}, {5000, -40}, {6800, -40}}));

    // Span axes 60 mm apart at the support: nothing joins.
    d = Coordinate({5000, 5000}, D);
    d.Assi[1] = {{5000, 60}, {10000, 60}};
    TFerroCampata G;
    Metti(G.FerriDirittiSuperiori, 0, 2, {{0, -40}, {5000, -40}});
    Metti(G.FerriDirittiSuperiori, 1, 2, {{5000, 20}, {10000, 20}});
    CalcolaCoordinateFerriTravata(d, cop, D, G, f);
    EXPECT_EQ(f.Conta(), 2u);

    // A foundation span gets its own section and rotation back.
    d = Coordinate({5000}, D);
    D.TipoFondazione = {true};
    D.DimInt = {{1000, 0, 0, 400, 200, 40}};
    D.AngoloRotSezVettInt = {0};
    d.RotazioniSezioni = {180};
    TFerroCampata H;
    CalcolaCoordinateFerriTravata(d, cop, D, H, f);
    EXPECT_EQ(d.Sezioni.Forme[0], u'F');
    EXPECT_EQ(d.Sezioni.Dimensioni[0].size(), 6u);
    EXPECT_EQ(d.RotazioniSezioni[0], 0);
}

TEST(FerriTravataCoordinate, TreCampateNonPerdonoAcciaio)
{
    const std::vector<float> luci{5000, 6000, 4000};
    const std::vector<std::vector<int32_t>> sup{
        {3, 2, 2, 2, 2, 2, 3, 4, 5}, {5, 4, 3, 2, 2, 2, 3, 4, 5}, {5, 4, 2, 2, 2, 2, 2, 2, 3}};
    const std::vector<std::vector<int32_t>> inf{
        {2, 3, 3, 4, 4, 4, 3, 3, 2}, {2, 2, 3, 3, 4, 3, 3, 2, 2}, {2, 3, 3, 3, 3, 3, 3, 2, 2}};
    TDatiFerriTravata g;
    g.NumCampate = 3;
    g.NumDiamAncoraggio = 40;
    g.NumAsteCampate.assign(3, 1);
    g.AngoliSezione.assign(3, 0);
    g.LargAppoggi.assign(4, 300);
    g.FykCampate.assign(3, 4500);
    g.FckCampate.assign(3, 250);
    g.FctkCampate.assign(3, 17.9547f);
    g.GammaCCampate.assign(3, 1.5f);
    g.GammaSCampate.assign(3, 1.15f);
    g.DiamFerriCampate.assign(3, 16);
    g.Sezioni.Dimensioni.assign(3, {300, 500, 40});
    g.Sezioni.Forme.assign(3, u'R');
    g.Sezioni.Materiali.assign(3, u'C');
    g.UltimaSezioneAste.assign(3, {8});
    for (std::size_t i = 0; i < 3; ++i) {
        g.InclAste.push_back({0.0f});
        g.LungAste.push_back({luci[i]});
        g.NumFerriSupSezioni.push_back({sup[i]});
        g.NumFerriInfSezioni.push_back({inf[i]});
    }
    TFerroCampata F;
    TDatiFusioneFerri D;
    TFerriOtt inclinati;
    TMatI ri, rs;
    std::string errore;
    ASSERT_TRUE(GeneraFerriTravata(g, F, D, inclinati, ri, rs, errore));
    double primaSup = 0, primaInf = 0;
    for (TFerriDiritti* gr : F.Gruppi())
        for (std::size_t i = 0; i < gr->nFerriCampata.size(); ++i) {
            float l = 0;
            LunghezzaPolilinea(gr->Coordinate[i], l);
            if (gr->nFerriCampata[i] > 0)
                (gr->Coordinate[i][0].y > -250 ? primaSup : primaInf) += gr->nFerriCampata[i] * double(l);
        }

    TDatiFusioneFerri Dc;
    auto d = Coordinate(luci, Dc);
    TFerriOtt f;
    float cop = 0;
    CalcolaCoordinateFerriTravata(d, cop, D, F, f);

    // The joins of the script.
    bool dirittoUnito = false, conMoncone = false;
    for (std::size_t e = 0; e < f.Conta(); ++e) {
        if (f.Coordinate[e] == TPunti{{5000, -40}, {15000, -40}} && f.nFerriPos[e] == 2)
            dirittoUnito = true;
        if (f.Coordinate[e] == TPunti{{5000, -40}, {12715, -40}} && f.nFerriPos[e] == 3 &&
            f.AncoraggioFinale[e] == 640.0f)
            conMoncone = true;
    }
    EXPECT_TRUE(dirittoUnito);
    EXPECT_TRUE(conMoncone);

    double dopoSup = 0, dopoInf = 0;
    for (std::size_t e = 0; e < f.Conta(); ++e) {
        float l = 0;
        LunghezzaPolilinea(f.Coordinate[e], l);
        EXPECT_LE(l, 12000.0f) << "bar " << e << " longer than a stock bar";
        (f.Coordinate[e][0].y > -250 ? dopoSup : dopoInf) += f.nFerriPos[e] * double(l);
    }
    // Joining may add (anchorages), never lose.
    EXPECT_GE(dopoSup, primaSup);
    EXPECT_GE(dopoInf, primaInf);
    // Every station of every span still has the bars it needs.
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 9; ++j) {
            const float x = D.CoordAssePil[i] + j * luci[i] / 8;
            int32_t s = 0, b = 0;
            for (std::size_t e = 0; e < f.Conta(); ++e) {
                float a = 1e30f, z = -1e30f;
                for (const TPuntoFerro& p : f.Coordinate[e]) {
                    a = std::min(a, p.x);
                    z = std::max(z, p.x);
                }
                if (x >= a - 0.5f && x <= z + 0.5f)
                    (f.Coordinate[e][0].y > -250 ? s : b) += f.nFerriPos[e];
            }
            EXPECT_GE(s, sup[i][j]) << "span " << i << " station " << j;
            EXPECT_GE(b, inf[i][j]) << "span " << i << " station " << j;
        }
}
