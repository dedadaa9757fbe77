// The anchorages and laps of a small model's beam lines as the bar list lays
// them (the layout, then the second anchorage pass): a line whose second span
// rises 15 degrees, a line that steps from 600 to 400 deep, a beam on a wall,
// a line lapped at mid-span, a ridge, two rising slopes, a level span
// falling into a sloping one, and lines that join a slope to a step, a wall
// or a second valley. Every figure: riferimenti/ancoraggi_linee_modello.py
// (EN 1992-1-1 8.4.3, 8.4.4, Table 8.2, 8.7.3).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UAncoraggiTravata.h"

using namespace checks;

namespace ancoraggi_linee_modello {

namespace {

// A span 300 wide asking 2 top and 3 bottom bars of 16 at every section,
// C25/30 and B450C (daN/cm2); a wall span has no section of its own.
TCampataLinea Campata(float xi, float l, float h, float gradi, bool parete = false)
{
    TCampataLinea c;
    c.Xi = xi;
    c.Xf = xi + l;
    if (parete) {
        c.Parete = true;
        return c;
    }
    c.Altezza = h;
    c.Larghezza = 300;
    c.Mat = {4500, 1.15f, 17.955f, 1.5f, vantor::TNormativa::Eurocodici};
    c.DiamSup = c.DiamInf = 16;
    if (gradi != 0) {
        c.LungAste = {l};
        c.InclAste = {static_cast<float>(gradi * 3.14159265358979323846 / 180.0)};
    }
    for (int k = 0; k <= 8; ++k)
        c.Sezioni.push_back({xi + l / 8 * k, 2, 3});
    c.FerriSup = 2;
    c.FerriInf = 3;
    return c;
}

// The line's families: the corner bars ask for every bar, the others none.
TFamiglieLinea Famiglie(TLineaFerri l)
{
    l.Copriferro = 40;
    l.LunghezzaMax = 12000;
    TFamiglieLinea f;
    f.Angolo = l;
    TLineaFerri vuota = l;
    for (auto& c : vuota.Campate)
        for (auto& s : c.Sezioni)
            s.Sup = s.Inf = 0;
    f.Continui = f.Aggiunti = f.Sagomati = f.Laterali = vuota;
    return f;
}

enum TLinea {
    Inclinata,
    Gradino,
    Parete,
    Giunti,
    Colmo,
    Rampa,
    Discesa,
    GradinoInclinato,
    ColmoGradino,
    PareteInclinata,
    ColmoRipido,
    GradinoInSalita,
    DueValli
};

TLineaFerri Linea(TLinea k)
{
    TLineaFerri l;
    switch (k) {
    case Inclinata:
        l.Appoggi = {300, 300, 300};
        l.Campate = {Campata(0, 5000, 500, 0), Campata(5000, 5000, 500, 15)};
        break;
    case Gradino:
        l.Appoggi = {300, 300, 300};
        l.Campate = {Campata(0, 5000, 600, 0), Campata(5000, 5000, 400, 0)};
        break;
    case Parete:
        l.Appoggi = {300, 0, 300};
        l.Campate = {Campata(0, 5000, 500, 0), Campata(5000, 3000, 0, 0, true)};
        break;
    case Colmo:
        l.Appoggi = {300, 300, 300};
        l.Campate = {Campata(0, 5000, 500, 15), Campata(5000, 5000, 500, -15)};
        break;
    case Rampa:
        l.Appoggi = {300, 300, 300};
        l.Campate = {Campata(0, 5000, 500, 10), Campata(5000, 5000, 500, 25)};
        break;
    case Discesa:
        l.Appoggi = {300, 300, 300};
        l.Campate = {Campata(0, 5000, 500, 0), Campata(5000, 5000, 500, -20)};
        break;
    case GradinoInclinato:
        l.Appoggi = {300, 300, 300};
        l.Campate = {Campata(0, 5000, 600, 0), Campata(5000, 5000, 400, 15)};
        break;
    case ColmoGradino:
        l.Appoggi = {300, 300, 300};
        l.Campate = {Campata(0, 5000, 500, 15), Campata(5000, 5000, 400, -15)};
        break;
    case PareteInclinata:
        l.Appoggi = {300, 0, 300};
        l.Campate = {Campata(0, 5000, 500, 15), Campata(5000, 3000, 0, 0, true)};
        break;
    case ColmoRipido:
        l.Appoggi = {300, 300, 300};
        l.Campate = {Campata(0, 3000, 300, 35), Campata(3000, 3000, 300, -35)};
        break;
    case GradinoInSalita:
        l.Appoggi = {300, 300, 300};
        l.Campate = {Campata(0, 5000, 400, 0), Campata(5000, 5000, 600, 15)};
        break;
    case DueValli:
        l.Appoggi = {300, 300, 300, 300};
        l.Campate = {Campata(0, 4000, 400, -20), Campata(4000, 4000, 400, 0), Campata(8000, 4000, 400, 20)};
        break;
    case Giunti:
        l.Appoggi = {300, 300, 300, 300};
        l.FondiSup = true;
        l.Campate = {Campata(0, 6000, 500, 0), Campata(6000, 6000, 500, 0), Campata(12000, 6000, 500, 0)};
        break;
    }
    return l;
}

struct TPosata {
    TFamiglieLinea Famiglie;
    TDatiAncoraggiTravata Dati;
    TFerriOtt Ferri;
    TEsitoAncoraggiTravata Esito;
};

TPosata Posa(TLinea k, vantor::TNormativa norma = vantor::TNormativa::Eurocodici)
{
    TPosata p;
    TLineaFerri l = Linea(k);
    for (auto& c : l.Campate)
        c.Mat.Norma = norma;
    p.Famiglie = Famiglie(l);
    PosaFerriLinea(p.Famiglie, p.Ferri);
    p.Dati = DatiAncoraggiLinea(p.Famiglie.Angolo);
    p.Esito = ElaboraAncoraggiFerriTravata(p.Dati, p.Ferri);
    return p;
}

const char* const NomiLinee[] = {"inclinata",        "gradino",      "parete",            "giunti",
                                 "colmo",            "rampa",        "discesa",           "gradino inclinato",
                                 "colmo con gradino", "parete inclinata", "colmo ripido", "gradino in salita",
                                 "due valli"};
constexpr TLinea TutteLeLinee[] = {Inclinata,        Gradino,      Parete,          Giunti,
                                   Colmo,            Rampa,        Discesa,         GradinoInclinato,
                                   ColmoGradino,     PareteInclinata, ColmoRipido,  GradinoInSalita,
                                   DueValli};

} // namespace

// One point of one bar by hand: the line, the bar entry, the point (negative
// from the end), x and y (NAN: not asserted).
TEST(AncoraggiLineeModello, AncoraggiDellaPosaPerLinea)
{
    using checkdata::TF_DirittoInf;
    using checkdata::TF_DirittoSup;
    struct TCaso {
        const char* Cosa;
        TLinea Linea;
        std::size_t Ferro;
        int Punto;
        uint8_t Tipo;
        float X, Y;
    };
    const float nd = NAN;
    const TCaso casi[] = {
        // First support: to the far face less the cover (x -110), a leg down by
        // the bent length 830.23 less 110.
        {"leg at the first support", Inclinata, 0, 0, TF_DirittoSup, -110, -760.23f},
        // The valley (level span, then 15 degrees up): the top bars go straight
        // on past the kink of the top-bar lines by their straight lbd 705.70.
        {"span 0 top bar past the valley", Inclinata, 0, -1, TF_DirittoSup, 5710.96f, -40},
        {"span 1 top bar back past the valley", Inclinata, 1, 0, TF_DirittoSup, 4323.61f, -222.65f},
        // Last support, up the slope: the far face less the cover on the bar
        // line, then the leg across the sloping beam.
        {"span 1 top bar at the last support", Inclinata, 1, -2, TF_DirittoSup, 9939.63f, 1282.16f},
        {"its leg", Inclinata, 1, -1, TF_DirittoSup, 9939.63f, 536.52f},
        {"bottom bars' kink at the valley", Inclinata, 2, 3, TF_DirittoInf, 5060.56f, -460},
        // The step: the deeper span's bottom bars bent up at the column's far
        // face (x 5110) by the bent length 581.16 less 110; the shallower
        // span's run on into the deeper one by their lbd 493.99.
        {"deep bottom bar at the column's far face", Gradino, 1, -2, TF_DirittoInf, 5110, -560},
        {"its leg up", Gradino, 1, -1, TF_DirittoInf, 5110, -88.84f},
        {"shallow bottom bar into the deeper span", Gradino, 2, 0, TF_DirittoInf, 4506.01f, -360},
        // On the wall (support 1 without a column): into the wall by lbd.
        {"top bar into the wall", Parete, 0, -1, TF_DirittoSup, 5705.70f, nd},
        {"bottom bar into the wall", Parete, 2, -1, TF_DirittoInf, 5493.99f, nd},
        // Mid-span laps of the top bars (their joints off supports 1 and 2):
        // the piece that starts there from the middle less 840, the one that
        // ends there to the middle plus 830.23.
        {"lap in span 0, end of the first piece", Giunti, 0, -1, TF_DirittoSup, 3830.23f, -40},
        {"lap in span 0, start of the next", Giunti, 1, 0, TF_DirittoSup, 2160, -40},
        {"lap in span 1, end of the middle piece", Giunti, 1, -1, TF_DirittoSup, 9830.23f, -40},
        {"lap in span 1, start of the last", Giunti, 2, 0, TF_DirittoSup, 8160, -40},
        // The ridge (15 degrees up, then down): the top bars follow the top
        // faces over it; the bottom bars, whose kink would push out of the
        // soffit, are crossed: each straight on past the kink of the
        // bottom-bar lines by its straight lbd 493.99 into the other span.
        {"ridge: top bar's kink", Colmo, 0, 2, TF_DirittoSup, 4829.63f, 1252.69f},
        {"ridge: top bar at the last support", Colmo, 0, -2, TF_DirittoSup, 9769.26f, -70.89f},
        {"ridge: its leg", Colmo, 0, -1, TF_DirittoSup, 9769.26f, -816.53f},
        {"ridge: span 0 bottom bar past the kink", Colmo, 1, -1, TF_DirittoInf, 5306.79f, 945.72f},
        {"ridge: span 1 bottom bar back past the kink", Colmo, 2, 0, TF_DirittoInf, 4352.47f, 945.72f},
        // 10 then 25 degrees: the top face bends up as at a valley, the top
        // bars crossed by their straight lbd 705.70.
        {"two slopes: span 0 top bar past the kink", Rampa, 0, -1, TF_DirittoSup, 5631.15f, 952.31f},
        {"two slopes: span 1 top bar back past the kink", Rampa, 1, 0, TF_DirittoSup, 4296.59f, 531.52f},
        // Level, then 20 degrees down: the bottom bars crossed.
        {"falling: top bar's kink", Discesa, 0, 2, TF_DirittoSup, 4992.95f, -40},
        {"falling: span 0 bottom bar past the kink", Discesa, 1, -1, TF_DirittoInf, 5412.88f, -460},
        {"falling: span 1 bottom bar back past the kink", Discesa, 2, 0, TF_DirittoInf, 4454.69f, -291.05f},
    };
    std::vector<TPosata> linee;
    for (const TLinea k : TutteLeLinee)
        linee.push_back(Posa(k));
    for (std::size_t k = 0; k < linee.size(); ++k) {
        const auto& l = linee[k];
        EXPECT_EQ(l.Esito.FerriNonAncorati, 0) << NomiLinee[k] << ": " << (l.Esito.Avvisi.empty() ? "" : l.Esito.Avvisi[0]);
    }
    for (const TCaso& k : casi) {
        SCOPED_TRACE(std::string(NomiLinee[k.Linea]) + ": " + k.Cosa);
        const TFerriOtt& f = linee[k.Linea].Ferri;
        ASSERT_LT(k.Ferro, f.Conta());
        EXPECT_EQ(f.TipoFerro[k.Ferro], k.Tipo);
        const auto& p = f.Coordinate[k.Ferro];
        const int n = static_cast<int>(p.size());
        const int i = k.Punto >= 0 ? k.Punto : n + k.Punto;
        ASSERT_TRUE(i >= 0 && i < n) << n;
        EXPECT_NEAR(p[static_cast<std::size_t>(i)].x, k.X, 0.02f);
        if (!std::isnan(k.Y)) {
            EXPECT_NEAR(p[static_cast<std::size_t>(i)].y, k.Y, 0.02f);
        }
    }
    // The wall is marked as such in the pass's data.
    EXPECT_EQ(linee[Parete].Dati.Pareti, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(linee[Inclinata].Dati.Pareti, (std::vector<int32_t>{0, 0}));
}

// The laps by the code's l0 (8.7.3, a6 = 1.5, the pieces in contact): the top
// pieces overlap by 840 + 830.23 = 1670.23 >= l0 1245.35 at each joint; the
// bottom run, longer than a stock bar, is lapped once by l0 = 871.74; no
// piece longer than the 12 m stock bar.
TEST(AncoraggiLineeModello, SovrapposizioniInCampata)
{
    const TPosata l = Posa(Giunti);
    std::vector<std::pair<float, float>> sup, inf;
    for (std::size_t k = 0; k < l.Ferri.Conta(); ++k) {
        const auto& p = l.Ferri.Coordinate[k];
        float lung = 0;
        LunghezzaPolilinea(p, lung);
        EXPECT_LE(lung, 12000.5f) << k;
        // The run of a piece along its face: its longest segment.
        std::size_t m = 1;
        for (std::size_t j = 1; j < p.size(); ++j)
            if (std::fabs(p[j].x - p[j - 1].x) > std::fabs(p[m].x - p[m - 1].x))
                m = j;
        const float x0 = std::min(p[m].x, p[m - 1].x), x1 = std::max(p[m].x, p[m - 1].x);
        (l.Ferri.TipoFerro[k] == checkdata::TF_DirittoSup ? sup : inf).push_back({x0, x1});
    }
    auto sovrapposizioni = [](std::vector<std::pair<float, float>> v) {
        std::sort(v.begin(), v.end());
        std::vector<float> s;
        for (std::size_t k = 1; k < v.size(); ++k)
            s.push_back(v[k - 1].second - v[k].first);
        return s;
    };
    const auto s = sovrapposizioni(sup), i = sovrapposizioni(inf);
    ASSERT_EQ(s.size(), 2u);
    for (float v : s) {
        EXPECT_NEAR(v, 1670.23f, 0.02f);
        EXPECT_GE(v, 1245.35f);
    }
    ASSERT_EQ(i.size(), 1u);
    EXPECT_NEAR(i[0], 871.74f, 0.02f);
}

// The same lines under the Italian codes: the top bars' poor bond divides
// fbd by 1.5 (lb,rqd 871.74 where the Eurocodes' eta1 0.7 gives 830.23),
// the bottom bars' good bond is the same. Into the wall the top bar runs
// its straight lbd 0.85 x 871.74 = 740.98; a mid-span joint of the top bars
// overlaps by 880 + 871.74 = 1751.74 >= l0 1307.62; the bottom lap stays
// 871.74.
TEST(AncoraggiLineeModello, AderenzaDelleNormeItaliane)
{
    const auto ntc = vantor::TNormativa::DM2018;
    const TPosata parete = Posa(Parete, ntc);
    EXPECT_EQ(parete.Esito.FerriNonAncorati, 0);
    EXPECT_EQ(parete.Dati.Norma, ntc);
    ASSERT_GE(parete.Ferri.Conta(), 3u);
    EXPECT_EQ(parete.Ferri.TipoFerro[0], checkdata::TF_DirittoSup);
    EXPECT_NEAR(parete.Ferri.Coordinate[0].back().x, 5740.98f, 0.02f);
    EXPECT_NEAR(parete.Ferri.Coordinate[2].back().x, 5493.99f, 0.02f);
    const TPosata giunti = Posa(Giunti, ntc);
    EXPECT_EQ(giunti.Esito.FerriNonAncorati, 0);
    // The first top piece ends at the middle of span 0 plus 871.74, the
    // next starts 880 before it.
    ASSERT_GE(giunti.Ferri.Conta(), 2u);
    EXPECT_NEAR(giunti.Ferri.Coordinate[0].back().x, 3871.74f, 0.02f);
    EXPECT_NEAR(giunti.Ferri.Coordinate[1].front().x, 2120, 0.02f);
    EXPECT_GE(giunti.Ferri.Coordinate[0].back().x - giunti.Ferri.Coordinate[1].front().x, 1307.62f);
}

// No bar of any line leaves the concrete: every point of every bar, 10 mm
// apart along it, lies between the bar lines of the span it is in (beyond
// the column faces), or in a column or the wall. The spans' geometry is
// worked here from their top-face lengths and slopes, not read from the
// pass: horizontally a span runs L cos(a), its top face rises L sin(a), and
// the bar lines lie c / cos(a) and (h - c) / cos(a) below it.
TEST(AncoraggiLineeModello, NessunFerroFuoriDalCalcestruzzo)
{
    for (const TLinea k : TutteLeLinee) {
        SCOPED_TRACE(NomiLinee[k]);
        const TPosata l = Posa(k);
        const auto& L = l.Famiglie.Angolo;
        std::vector<double> x0{0}, y0{0}, a;
        for (const auto& c : L.Campate) {
            ASSERT_LE(c.InclAste.size(), 1u);
            a.push_back(c.InclAste.empty() ? 0.0 : c.InclAste.front());
            x0.push_back(x0.back() + (c.Xf - c.Xi) * std::cos(a.back()));
            y0.push_back(y0.back() + (c.Xf - c.Xi) * std::sin(a.back()));
        }
        int fuori = 0, provati = 0;
        for (std::size_t b = 0; b < l.Ferri.Conta(); ++b) {
            const auto& p = l.Ferri.Coordinate[b];
            for (std::size_t j = 1; j < p.size(); ++j) {
                const double dx = p[j].x - p[j - 1].x, dy = p[j].y - p[j - 1].y;
                const int n = std::max(1, static_cast<int>(std::hypot(dx, dy) / 10));
                for (int s = 0; s <= n; ++s) {
                    const double x = p[j - 1].x + dx * s / n, y = p[j - 1].y + dy * s / n;
                    for (std::size_t v = 0; v < L.Campate.size(); ++v) {
                        const auto& c = L.Campate[v];
                        if (c.Parete || !(x > x0[v] + L.Appoggi[v] / 2 && x < x0[v + 1] - L.Appoggi[v + 1] / 2))
                            continue;
                        const double cima = y0[v] + (x - x0[v]) * std::tan(a[v]), cs = std::cos(a[v]);
                        ++provati;
                        if (!(y <= cima - L.Copriferro / cs + 0.5 && y >= cima - (c.Altezza - L.Copriferro) / cs - 0.5) &&
                            fuori++ < 5)
                            ADD_FAILURE() << "ferro " << b << " a x " << x << ", y " << y << " (estradosso " << cima
                                          << ")";
                    }
                }
            }
        }
        EXPECT_EQ(fuori, 0);
        EXPECT_GT(provati, 1000);
    }
}

} // namespace ancoraggi_linee_modello
