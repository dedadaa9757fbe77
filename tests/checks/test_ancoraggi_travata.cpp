// Anchorage options of a beam line's bars, worked by hand on a two-span
// line: bars joined through a support, double bends, stub legs, bottom bars
// of a precast-bottom line stopped at the supports, laps kept out of the
// critical zones; and at every check section the steel laid never below
// the steel asked.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "checks/bars/UFerriTravata.h"
#include "platform/vantor/Errori.h"

using namespace checks;
using checkdata::TFerroTravata;
using checkdata::TPuntoFerro;

// A namespace of its own: the test files are built together.
namespace ancoraggi_travata {

namespace {

// B450C and C25/30 (daN/cm2): lb of a 16 mm bar 582.949 mm in good bond,
// 832.784 mm in poor bond (the top of a beam deeper than 250 mm).
const TMaterialiAncoraggio B450C_C25{4500, 1.15f, 17.9f, 1.5f, vantor::TNormativa::Eurocodici};
constexpr float AncBuona = 582.949f, AncScarsa = 832.784f;

// Spans of 5000 and 4000 mm on supports 300, 400 and 300 mm wide, 600 mm
// deep, cover 30, bars of 16; sections every eighth of a span; counts per
// section given by the caller (the same for both spans, face by face).
TLineaFerri Linea(const int (&sup)[9], const int (&inf)[9], float altezza = 600)
{
    TLineaFerri l;
    l.Copriferro = 30;
    l.Appoggi = {300, 400, 300};
    for (int v = 0; v < 2; ++v) {
        TCampataLinea c;
        c.Xi = v == 0 ? 0 : 5000;
        c.Xf = v == 0 ? 5000 : 9000;
        c.Altezza = altezza;
        c.Mat = B450C_C25;
        c.DiamSup = c.DiamInf = 16;
        for (int k = 0; k < 9; ++k)
            c.Sezioni.push_back({c.Xi + (c.Xf - c.Xi) * k / 8, sup[k], inf[k]});
        l.Campate.push_back(c);
    }
    return l;
}

TArrayFerroTravata Genera(const TLineaFerri& l, TModoFamiglia modo = TModoFamiglia::Continua,
                          uint8_t tipoSup = checkdata::TF_DirittoSup, uint8_t tipoInf = checkdata::TF_DirittoInf)
{
    TFerriOtt lavoro;
    GeneraFamigliaFerriTravata(l, modo, tipoSup, tipoInf, false, lavoro);
    TArrayFerroTravata ferri;
    ConvertiFerriTravata(lavoro, ferri, 0);
    return ferri;
}

bool Superiore(const TFerroTravata& f)
{
    using namespace checkdata;
    return f.TipoFerro == TF_DirittoSup || f.TipoFerro == TF_MonconeSupSx || f.TipoFerro == TF_MonconeSupDx;
}

// The straight run of a bar along its face: the x extent of its vertices
// lying at the face's level (legs and returns excluded).
std::pair<float, float> Tratto(const TFerroTravata& f, float y)
{
    float a = 1e30f, b = -1e30f;
    for (int i = 1; i <= f.Nv; ++i) {
        const auto p = f.Vertici[static_cast<std::size_t>(i)];
        if (std::fabs(p.y - y) < 0.01f) {
            a = std::min(a, p.x);
            b = std::max(b, p.x);
        }
    }
    return {a, b};
}

// Steel laid at x on a face (mm2) against the steel asked there.
void ControllaAcciaio(const TLineaFerri& l, const TArrayFerroTravata& ferri)
{
    const float ySup = -30 - 8, yInf = -l.Campate[0].Altezza + 30 + 8;
    const float area16 = 3.14159265f * 64;
    for (const auto& c : l.Campate)
        for (const auto& s : c.Sezioni)
            for (const bool sup : {true, false}) {
                float posata = 0;
                for (const auto& f : ferri) {
                    if (Superiore(f) != sup)
                        continue;
                    const auto [a, b] = Tratto(f, sup ? ySup : yInf);
                    if (a <= s.X + 0.01f && s.X <= b + 0.01f)
                        posata += static_cast<float>(f.Num) * 3.14159265f * f.fi * f.fi / 4;
                }
                EXPECT_GE(posata + 0.01f, static_cast<float>(sup ? s.Sup : s.Inf) * area16)
                    << "x " << s.X << (sup ? " superiore" : " inferiore");
            }
}

// Bottom bars asked only at mid-span, top bars only over the supports.
constexpr int SupAppoggi[9] = {2, 2, 0, 0, 0, 0, 0, 2, 2};
constexpr int InfMezzeria[9] = {0, 0, 2, 2, 2, 2, 2, 0, 0};
constexpr int SupMezzeria[9] = {0, 0, 2, 2, 2, 2, 2, 0, 0};
constexpr int Nessuno[9] = {};
constexpr int Sempre[9] = {2, 2, 2, 2, 2, 2, 2, 2, 2};

} // namespace

TEST(AncoraggiTravata, FerriDiMezzeriaFusiSullAppoggio)
{
    struct Caso {
        bool sup;
        float anc;
    };
    for (const Caso c : {Caso{false, AncBuona}, Caso{true, AncScarsa}}) {
        auto l = c.sup ? Linea(SupMezzeria, Nessuno) : Linea(Nessuno, InfMezzeria);
        // Without the option: one bar in each span.
        auto ferri = Genera(l);
        ASSERT_EQ(ferri.size(), 2u);
        // Joined: sections 1250..3750 of span 1 and 6000..8000 of span 2,
        // one bar from 1250 - lb to 8000 + lb through the middle support.
        (c.sup ? l.FondiSup : l.FondiInf) = true;
        ferri = Genera(l);
        ASSERT_EQ(ferri.size(), 1u) << c.sup;
        const float y = c.sup ? -38.0f : -600 + 38.0f;
        const auto [a, b] = Tratto(ferri[0], y);
        EXPECT_NEAR(a, 1250 - c.anc, 0.01f);
        EXPECT_NEAR(b, 8000 + c.anc, 0.01f);
        EXPECT_EQ(ferri[0].Num, 2);
        ControllaAcciaio(l, ferri);
        // The other face's option leaves this face alone.
        (c.sup ? l.FondiSup : l.FondiInf) = false;
        (c.sup ? l.FondiInf : l.FondiSup) = true;
        EXPECT_EQ(Genera(l).size(), 2u);
    }
}

TEST(AncoraggiTravata, DoppiaPiegaCompletaLAncoraggioAllAppoggioDiEstremita)
{
    // A 400 mm beam: a leg holds 400 - 60 - 16 = 324 mm. At the first
    // support the top bar asks 832.784 - 120 = 712.784 mm beyond the outer
    // face less cover, the bottom bar 582.949 - 120 = 462.949 mm
    // (riferimenti/ancoraggi_barre.py). Without the double bend the top
    // leg runs on into the column below for all of it.
    auto l = Linea(Sempre, Sempre, 400);
    const float xs = -120, leg = 324, yS = -38, yI = -400 + 38;
    auto primo = [](const TArrayFerroTravata& ferri, bool sup) {
        for (const auto& f : ferri)
            if (Superiore(f) == sup && std::fabs(f.Vertici[2].x + 120) < 0.01f)
                return f;
        for (const auto& f : ferri)
            if (Superiore(f) == sup && std::fabs(f.Vertici[1].x + 120) < 0.01f)
                return f;
        ADD_FAILURE() << "nessun ferro alla prima faccia";
        return TFerroTravata{};
    };
    auto ferri = Genera(l);
    EXPECT_NEAR(primo(ferri, true).Vertici[1].y, yS - 712.784f, 0.01f);
    EXPECT_NEAR(primo(ferri, true).Vertici[1].x, xs, 0.01f);
    // No column above the first support: the bottom bar turns along the top
    // face for what its leg cannot hold.
    EXPECT_NEAR(primo(ferri, false).Vertici[1].x, xs + (462.949f - leg), 0.01f);
    EXPECT_NEAR(primo(ferri, false).Vertici[1].y, yI + leg, 0.01f);
    // With a column above it the leg runs up into it instead.
    l.ColonnaSopra.assign(3, true);
    ferri = Genera(l);
    EXPECT_NEAR(primo(ferri, false).Vertici[1].x, xs, 0.01f);
    EXPECT_NEAR(primo(ferri, false).Vertici[1].y, yI + 462.949f, 0.01f);
    l.DoppiaPiegaSup = l.DoppiaPiegaInf = true;
    ferri = Genera(l);
    const auto s = primo(ferri, true), i = primo(ferri, false);
    // Leg down to the other face, then back along it for the rest.
    EXPECT_NEAR(s.Vertici[1].x, xs + (712.784f - leg), 0.01f);
    EXPECT_NEAR(s.Vertici[1].y, yS - leg, 0.01f);
    EXPECT_NEAR(s.Vertici[2].x, xs, 0.01f);
    EXPECT_NEAR(s.Vertici[3].y, yS, 0.01f);
    EXPECT_NEAR(i.Vertici[1].x, xs + (462.949f - leg), 0.01f);
    EXPECT_NEAR(i.Vertici[1].y, yI + leg, 0.01f);
    // Mirrored at the last support, and the developed anchorage beyond the
    // face is the one asked.
    EXPECT_EQ(s.Nv, 6);
    EXPECT_NEAR(s.Vertici[6].x, 9120 - (712.784f - leg), 0.01f);
    ControllaAcciaio(l, ferri);
    // A leg long enough needs no second bend.
    l = Linea(Sempre, Sempre, 600);
    l.DoppiaPiegaInf = true;
    EXPECT_EQ(primo(Genera(l), false).Vertici[1].x, xs);
}

TEST(AncoraggiTravata, InferioriTbsInterrottiAgliAppoggi)
{
    auto l = Linea(Sempre, Sempre);
    l.InfInterrottiAgliAppoggi = true;
    l.FondiInf = true; // a precast bottom cannot be crossed all the same
    const auto ferri = Genera(l);
    const float y = -600 + 38;
    int campata1 = 0, campata2 = 0;
    for (const auto& f : ferri) {
        if (Superiore(f))
            continue;
        const auto [a, b] = Tratto(f, y);
        // Span 1: from the outer face to 5000 + lb; span 2: from 5000 - lb.
        if (std::fabs(a + 120) < 0.01f) {
            EXPECT_NEAR(b, 5000 + AncBuona, 0.01f);
            campata1 += f.Num;
        } else {
            EXPECT_NEAR(a, 5000 - AncBuona, 0.01f);
            EXPECT_NEAR(b, 9120, 0.01f);
            campata2 += f.Num;
        }
    }
    EXPECT_EQ(campata1, 2);
    EXPECT_EQ(campata2, 2);
    ControllaAcciaio(l, ferri);
    // The top bars still run through.
    int continui = 0;
    for (const auto& f : ferri)
        if (Superiore(f) && Tratto(f, -38).first < 0 && Tratto(f, -38).second > 9000)
            continui += f.Num;
    EXPECT_EQ(continui, 2);
}

TEST(AncoraggiTravata, SovrapposizioniFuoriDalleZoneCritiche)
{
    // Two spans of 7000 mm, supports 300 wide, top bars of 16 everywhere,
    // bars of 7000 mm at most: lap 1.5 * 832.784 = 1249.176 mm; first
    // piece from -120 with its 712.784 mm leg into the column
    // (riferimenti/ancoraggi_barre.py).
    TLineaFerri l;
    l.Copriferro = 30;
    l.Appoggi = {300, 300, 300};
    l.LunghezzaMax = 7000;
    for (int v = 0; v < 2; ++v) {
        TCampataLinea c;
        c.Xi = 7000.0f * v;
        c.Xf = c.Xi + 7000;
        c.Altezza = 600;
        c.Mat = B450C_C25;
        c.DiamSup = c.DiamInf = 16;
        for (int k = 0; k < 9; ++k)
            c.Sezioni.push_back({c.Xi + 875.0f * k, 2, 0});
        l.Campate.push_back(c);
    }
    const float lap = 1.5f * AncScarsa;
    auto pezzi = [&](const TLineaFerri& linea) {
        auto ferri = Genera(linea);
        OrdinaFerriTravata(ferri);
        std::vector<std::pair<float, float>> t;
        for (const auto& f : ferri)
            t.push_back(Tratto(f, -38));
        return std::pair{t, ferri};
    };
    // Without critical zones the first lap ends at -120 + 7000 - 712.784 =
    // 6167.216, over the middle support's critical zone.
    auto [libero, ferriLiberi] = pezzi(l);
    ASSERT_EQ(libero.size(), 3u);
    EXPECT_NEAR(libero[0].second, 6167.216f, 0.01f);
    // Critical zones 1.5 h = 900 mm from each face: none of
    // [-150, 1050], [5950, 8050], [12950, 14150] may hold a lap; the lap
    // moves back to end at 5950.
    for (auto& c : l.Campate)
        c.ZonaCritica = 900;
    auto [t, ferri] = pezzi(l);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_NEAR(t[0].first, -120, 0.01f);
    EXPECT_NEAR(t[0].second, 5950, 0.01f);
    EXPECT_NEAR(t[1].first, 5950 - lap, 0.01f);
    EXPECT_NEAR(t[1].second, 5950 - lap + 7000, 0.01f);
    EXPECT_NEAR(t[2].first, 5950 - 2 * lap + 7000, 0.01f);
    EXPECT_NEAR(t[2].second, 14120, 0.01f);
    const std::pair<float, float> zone[] = {{-150, 1050}, {5950, 8050}, {12950, 14150}};
    for (std::size_t i = 1; i < t.size(); ++i)
        for (const auto& [za, zb] : zone)
            EXPECT_FALSE(t[i].first < zb && t[i - 1].second > za) << "sovrapposizione " << i;
    ControllaAcciaio(l, ferri);
    // Zones so long that no lap finds room: refused, with the reason.
    for (auto& c : l.Campate)
        c.ZonaCritica = 3000;
    try {
        Genera(l);
        ADD_FAILURE() << "accettata";
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("zone critiche"), std::string::npos) << e.what();
    }
}

TEST(AncoraggiTravata, PiegaDeiMonconi)
{
    using namespace checkdata;
    const float r = 141.421356f; // 200 / sqrt(2)
    struct Caso {
        uint8_t tipo;
        std::vector<TPuntoFerro> da, a;
    };
    const Caso casi[] = {
        {TF_MonconeSupSx, {{0, 0}, {1000, 0}}, {{0, 0}, {800, 0}, {1000 - 200 + r, -r}}},
        {TF_MonconeSupDx, {{1000, 0}, {0, 0}}, {{1000, 0}, {200, 0}, {200 - r, -r}}},
        {TF_MonconeInfSx,
         {{0, 0}, {300, 0}, {1000, 0}},
         {{200 - r, r}, {200, 0}, {300, 0}, {800, 0}, {800 + r, r}}},
        // A start that is a leg into the column stays as it is.
        {TF_MonconeInfDx, {{1000, 300}, {1000, 0}, {0, 0}}, {{1000, 300}, {1000, 0}, {200, 0}, {200 - r, r}}},
        {TF_DirittoSup, {{0, 0}, {1000, 0}}, {{0, 0}, {1000, 0}}},
    };
    for (const auto& c : casi) {
        TFerriOtt lavoro;
        lavoro.Aggiungi(2, 16, c.da, c.tipo);
        lavoro.PiegaturaMonconeIniziale.back() = lavoro.PiegaturaMonconeFinale.back() = true;
        // Only flags: stubs keep theirs, other bars lose them.
        TFerriOtt solo = lavoro;
        CalcolaPiegaMonconi(0, solo, 200);
        EXPECT_EQ(solo.Coordinate[0], c.da);
        EXPECT_EQ(bool(solo.PiegaturaMonconeFinale[0]), c.tipo != TF_DirittoSup);
        CalcolaPiegaMonconi(1, lavoro, 200);
        ASSERT_EQ(lavoro.Coordinate[0].size(), c.a.size()) << +c.tipo;
        for (std::size_t i = 0; i < c.a.size(); ++i) {
            EXPECT_NEAR(lavoro.Coordinate[0][i].x, c.a[i].x, 0.01f) << +c.tipo << " " << i;
            EXPECT_NEAR(lavoro.Coordinate[0][i].y, c.a[i].y, 0.01f) << +c.tipo << " " << i;
        }
        EXPECT_FALSE(lavoro.PiegaturaMonconeFinale[0]);
        // A start bent here loses its flag; one that is not keeps it.
        EXPECT_EQ(bool(lavoro.PiegaturaMonconeIniziale[0]), c.tipo != TF_MonconeInfSx && c.tipo != TF_DirittoSup)
            << +c.tipo;
    }
}

TEST(AncoraggiTravata, MonconiDaSupportoACampataConAmmorsamento)
{
    using namespace checkdata;
    auto l = Linea(SupAppoggi, Nessuno);
    TFerriOtt lavoro;
    GeneraFamigliaFerriTravata(l, TModoFamiglia::FermaAgliAppoggi, TF_MonconeSupSx, TF_MonconeInfSx, false, lavoro);
    // Two stubs at each end of each span, one entry a bar.
    ASSERT_EQ(lavoro.Conta(), 8u);
    for (std::size_t i = 0; i < lavoro.Conta(); ++i) {
        const auto& p = lavoro.Coordinate[i];
        // Every stub runs from its support into the span.
        const bool sx = lavoro.TipoFerro[i] == TF_MonconeSupSx;
        EXPECT_EQ(p.front().x < p.back().x, sx) << i;
        // Each reaches past the far face of a support (less the cover):
        // its start is a leg there, flagged as a stub leg.
        const bool leg = std::fabs(p[0].x - p[1].x) < 0.01f;
        EXPECT_TRUE(leg) << i;
        EXPECT_EQ(bool(lavoro.PiegaturaMonconeIniziale[i]), leg) << i;
        EXPECT_FALSE(lavoro.PiegaturaMonconeFinale[i]);
    }
    // The embedment goes onto the anchorage of a leg.
    TArrayFerroTravata ferri;
    ConvertiFerriTravata(lavoro, ferri, 100);
    ASSERT_EQ(ferri.size(), 4u);
    for (const auto& f : ferri)
        EXPECT_EQ(f.Num, 2);
    for (const auto& f : ferri)
        EXPECT_NEAR(f.AncIni, f.AleIni ? AncScarsa + 100 : AncScarsa, 0.01f);
    ControllaAcciaio(l, ferri);
}

TEST(AncoraggiTravata, FusioneDeiFerriUgualiAiBordiDelleCelle)
{
    using namespace checkdata;
    // First vertices across 10 mm cell borders: 9.95 mm apart merge,
    // 10.6 mm apart do not; where two records are both near enough (15 is
    // 5.1 from 9.9 and 5.5 from 20.5), the first in the list takes the count.
    TFerriOtt lavoro;
    lavoro.Aggiungi(1, 16, {{9.9f, 0}, {1000, 0}}, TF_DirittoSup);
    lavoro.Aggiungi(2, 16, {{20.5f, 0}, {1000, 0}}, TF_DirittoSup);
    lavoro.Aggiungi(4, 16, {{15, 0}, {1000, 0}}, TF_DirittoSup);
    lavoro.Aggiungi(8, 16, {{-0.05f, 0}, {1000, 0}}, TF_DirittoSup);
    lavoro.Aggiungi(16, 16, {{-0.6f, 0}, {1000, 0}}, TF_DirittoInf);
    TArrayFerroTravata ferri;
    ConvertiFerriTravata(lavoro, ferri, 0);
    ASSERT_EQ(ferri.size(), 3u);
    EXPECT_EQ(ferri[0].Num, 1 + 4 + 8);
    EXPECT_EQ(ferri[1].Num, 2);
    EXPECT_EQ(ferri[2].Num, 16);
}

} // namespace ancoraggi_travata
