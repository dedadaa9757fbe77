// The customised anchorage of beam-line bars, support by support: ends
// stopping on an axis carried to the face less the cover and bent into a
// leg (into the column beyond, to the other layer, or back along it with the
// double bend), at the first, intermediate and last supports; stubs
// lengthened; the number of diameters a floor of the bond rule; straight
// bars split at the axes they cross. Expected values:
// riferimenti/ancoraggi_appoggi_travata.py.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "checks/bars/UAncoraggiTravata.h"

using namespace checks;
using checkdata::TPuntoFerro;

namespace ancoraggi_appoggi_travata {

namespace {

// Level spans of 5000 mm on 300 mm supports from x = 0, top face y = 0,
// 500 deep (span depths `h`), 300 wide, cover 30, B450C, Italian rule with
// `nd` diameters, concrete fck (daN/cm2).
TDatiAncoraggiTravata Linea(std::size_t n, float fck, uint8_t nd = 40, std::vector<float> h = {})
{
    TDatiAncoraggiTravata d;
    d.nCampate = static_cast<int32_t>(n);
    d.Copriferro = 30;
    d.Regola = 0;
    d.NumDiametri = nd;
    d.Larghezze.assign(n + 1, 300);
    for (std::size_t k = 0; k < n; ++k) {
        const float hk = k < h.size() ? h[k] : 500.0f;
        d.Dati.CoordAssePil.push_back(5000.0f * k);
        d.Dati.EstradossoTrave.push_back(0);
        d.Dati.InclInizCamp.push_back(0);
        d.Dati.InclFinCamp.push_back(0);
        d.Dati.AltezzaSez.push_back(hk);
        d.Dati.BaseSez.push_back(300);
        d.Dati.Ala.push_back(0);
        d.fyk.push_back(4500);
        d.fck.push_back(fck);
        d.fctk.push_back(0);
        d.GammaC.push_back(1.5f);
        d.GammaS.push_back(1.15f);
        d.LunghezzeAppoggio.push_back(hk);
        d.Sezioni.Forme.push_back(u'R');
        d.Sezioni.Dimensioni.push_back({300, hk, 30});
    }
    d.Dati.CoordAssePil.push_back(5000.0f * n);
    d.Dati.EstradossoTrave.push_back(0);
    d.Estremi.assign(n, false);
    return d;
}

TFerriOtt Barra(uint8_t tipo, std::vector<TPuntoFerro> p)
{
    TFerriOtt f;
    f.Aggiungi(2, 16, std::move(p), tipo);
    return f;
}

void AttesoPunti(const std::vector<TPuntoFerro>& p, const std::vector<TPuntoFerro>& atteso, float tol = 0.05f)
{
    ASSERT_EQ(p.size(), atteso.size());
    for (std::size_t k = 0; k < p.size(); ++k) {
        EXPECT_NEAR(p[k].x, atteso[k].x, tol) << "punto " << k;
        EXPECT_NEAR(p[k].y, atteso[k].y, tol) << "punto " << k;
    }
}

} // namespace

// A top bar stopping on an axis, C45/55 and 40 diameters (L 640): at the
// first support to the face (x -120) and down by what it lacks (520) into
// the column below; without one to the bottom layer (anchorage 560); with
// the double bend back along it to x -40 (640). The mirror at the last
// support, the same at the left face of an intermediate support (x 4880),
// and a right-hand stub at the last support with its free end 640 further.
TEST(AncoraggiAppoggiTravata, EstremiEIntermedi)
{
    using namespace checkdata;
    struct TCaso {
        int appoggio; // 0 first, 1 intermediate, 2 last
        bool colonna, doppia;
        uint8_t tipo;
        std::vector<TPuntoFerro> barra, atteso;
        float ancoraggio;
    };
    const TCaso casi[] = {
        {0, true, false, TF_DirittoSup, {{0, -30}, {5000, -30}}, {{-120, -550}, {-120, -30}, {0, -30}, {5000, -30}}, 640},
        {0, false, false, TF_DirittoSup, {{0, -30}, {5000, -30}}, {{-120, -470}, {-120, -30}, {0, -30}, {5000, -30}}, 560},
        {0, false, true, TF_DirittoSup, {{0, -30}, {5000, -30}},
         {{-40, -470}, {-120, -470}, {-120, -30}, {0, -30}, {5000, -30}}, 640},
        {2, false, true, TF_DirittoSup, {{5000, -30}, {10000, -30}},
         {{5000, -30}, {10000, -30}, {10120, -30}, {10120, -470}, {10040, -470}}, 640},
        {1, false, true, TF_DirittoSup, {{5000, -30}, {10000, -30}},
         {{4960, -470}, {4880, -470}, {4880, -30}, {5000, -30}, {10000, -30}}, 640},
        {2, false, true, TF_MonconeSupDx, {{10000, -30}, {9100, -30}},
         {{10040, -470}, {10120, -470}, {10120, -30}, {10000, -30}, {9100, -30}, {8460, -30}}, 640},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.appoggio << " " << c.colonna << c.doppia << " tipo " << int(c.tipo));
        auto d = Linea(2, 450);
        d.DoppiaPiegaSup = c.doppia;
        TAncoraggiAppoggi o;
        o.ColonnaSotto.assign(3, c.colonna);
        auto f = Barra(c.tipo, c.barra);
        if (c.appoggio == 0)
            AncoraFerriSupPrimoAppoggio(d, o, f);
        else if (c.appoggio == 1)
            AncoraFerriSupAppoggioIntermedio(1, d, o, f);
        else
            AncoraFerriSupUltimoAppoggio(d, o, f);
        AttesoPunti(f.Coordinate[0], c.atteso);
        const bool alla_fine = c.appoggio == 2 && c.tipo == TF_DirittoSup;
        EXPECT_NEAR(alla_fine ? f.AncoraggioFinale[0] : f.AncoraggioIniziale[0], c.ancoraggio, 0.05f);
        if (c.tipo == TF_MonconeSupDx) {
            EXPECT_NEAR(f.AncoraggioFinale[0], 640, 0.05f);
        }
    }
}

// Fifty diameters, C25/30, Ø16, column below and above: the bottom bar's
// anchorage is 50 fi = 800 (its bond rule asks less), the top bar's the bond
// rule's 830.24 (more than 50 fi).
TEST(AncoraggiAppoggiTravata, NumeroDiametri)
{
    using namespace checkdata;
    const auto d = Linea(1, 250, 50);
    TAncoraggiAppoggi o;
    o.ColonnaSotto.assign(2, true);
    o.ColonnaSopra.assign(2, true);
    TFerriOtt f = Barra(TF_DirittoSup, {{0, -30}, {5000, -30}});
    f.Aggiungi(3, 16, {{0, -470}, {5000, -470}}, TF_DirittoInf);
    AncoraFerriAgliAppoggi(d, o, f);
    // The top bar in poor bond, fbd / 1.5 of the Italian rule's code.
    EXPECT_NEAR(f.AncoraggioIniziale[0], 871.76f, 0.05f);
    EXPECT_NEAR(f.AncoraggioFinale[0], 871.76f, 0.05f);
    EXPECT_NEAR(f.AncoraggioIniziale[1], 800, 0.05f);
    EXPECT_NEAR(f.AncoraggioFinale[1], 800, 0.05f);
    // Every end bent at the faces (x -120 and 5120): the second pass finds
    // nothing left on an axis.
    EXPECT_NEAR(f.Coordinate[1].front().x, -120, 0.05f);
    EXPECT_NEAR(f.Coordinate[1].back().x, 5120, 0.05f);
    EXPECT_EQ(ElaboraAncoraggiFerriTravata(d, f).FerriNonAncorati, 0);
}

// A bottom bar of a 400 deep span 1 leaving support 1 where span 0 is 900
// deep: its bottom line lies above mid-depth of span 0's layers at the left
// face, so it is not anchored there; with a column above and no double
// bend it is.
TEST(AncoraggiAppoggiTravata, InferioriNelPilastro)
{
    using namespace checkdata;
    for (const bool colonna : {false, true}) {
        const auto d = Linea(2, 450, 40, {900, 400});
        TAncoraggiAppoggi o;
        o.ColonnaSopra.assign(3, colonna);
        auto f = Barra(TF_DirittoInf, {{5000, -370}, {10000, -370}});
        AncoraFerriInfAppoggioIntermedio(1, d, o, f);
        EXPECT_EQ(f.Coordinate[0].size(), colonna ? 4u : 2u);
        if (colonna) {
            EXPECT_NEAR(f.Coordinate[0].front().x, 4880, 0.05f);
        }
    }
}

// Straight two-point bars gain one vertex, on the first axis strictly
// between their ends (axes 0, 5000, 10000): none lost, no length added.
TEST(AncoraggiAppoggiTravata, SpezzaDirittiAgliAssi)
{
    using namespace checkdata;
    const auto d = Linea(2, 250);
    TFerriOtt f = Barra(TF_DirittoSup, {{500, -30}, {9000, -30}});
    f.Aggiungi(2, 16, {{0, -470}, {10000, -470}}, TF_DirittoInf);
    f.Aggiungi(2, 16, {{0, -30}, {400, -30}, {400, -200}}, TF_DirittoSup);
    float prima = 0, dopo = 0;
    for (const auto& p : f.Coordinate) {
        float l = 0;
        LunghezzaPolilinea(p, l);
        prima += l;
    }
    SpezzaFerriDirittiAgliAppoggi(2, d.Dati, f);
    AttesoPunti(f.Coordinate[0], {{500, -30}, {5000, -30}, {9000, -30}});
    AttesoPunti(f.Coordinate[1], {{0, -470}, {5000, -470}, {10000, -470}});
    AttesoPunti(f.Coordinate[2], {{0, -30}, {400, -30}, {400, -200}});
    for (const auto& p : f.Coordinate) {
        float l = 0;
        LunghezzaPolilinea(p, l);
        dopo += l;
    }
    EXPECT_NEAR(dopo, prima, 0.01f);
}

} // namespace ancoraggi_appoggi_travata
