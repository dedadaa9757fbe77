// The picture of a composite column's section, from the figures the section
// engine integrates: the same geometry the check took.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

#include "checks/composite/USezioneComposta_Figure.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "platform/vantor/Errori.h"

namespace checks {

// Turns the engine's figures into bars and filled outlines. Coordinates are divided by 10 on the
// way out, while bar diameters keep the engine's unit.
TDisegnoComposta DisegnoSezioneComposta(const TSezioneComposta& s)
{
    TSezCompDati d = s.Altra;
    d.Tipo = s.Tipo;
    // For this type the profile and concrete sizes are held in s itself, so they overwrite those
    // copied from Altra.
    if (s.Tipo == TTipoSezComp::ProfiloRivestito) {
        d.h = s.h, d.b = s.b, d.tw = s.tw, d.tf = s.tf, d.r = s.r;
        d.Bc = s.bc, d.Hc = s.hc;
    }
    // The bars come from s.Barre alone; without the clear, any already in Altra would be drawn as
    // well.
    d.Barre.clear();
    for (const auto& b : s.Barre)
        d.Barre.push_back({b.x, b.y, b.d});
    const auto f = sezcomp::FigureSezComp(d, true);
    struct TConArea {
        double area;
        TDisegnoComposta::TParte parte;
    };
    std::vector<TConArea> parti;
    TDisegnoComposta r;
    for (const auto& g : f.figure) {
        // Holes are left out: the smaller part drawn over the larger one
        // shows them.
        if (g.segno < 0)
            continue;
        if (g.mat == sezcomp::TMateriale::Barre) {
            // A point carries only its area, so the diameter of the equal circle is used: A =
            // 201.06 gives 2 * sqrt(64) = 16.
            const double d = g.genere == sezcomp::TFigura::Punto ? 2 * std::sqrt(g.A / std::numbers::pi) : 2 * g.r;
            r.Barre.push_back({g.xc / 10, g.yc / 10, d});
            continue;
        }
        if (g.genere == sezcomp::TFigura::Punto)
            continue;
        TConArea p;
        p.parte.Acciaio = g.mat == sezcomp::TMateriale::Acciaio;
        if (g.genere == sezcomp::TFigura::Cerchio) {
            constexpr int n = 96;
            for (int i = 0; i < n; ++i) {
                // Steps of 3.75 degrees; the last vertex is at 356.25, so the first one is not
                // repeated to close the outline.
                const double a = 2 * std::numbers::pi * i / n;
                p.parte.Vertici.emplace_back((g.xc + g.r * std::cos(a)) / 10, (g.yc + g.r * std::sin(a)) / 10);
            }
            p.area = std::numbers::pi * g.r * g.r;
        } else {
            // Twice the signed area by the shoelace sum, the modulo closing the polygon; fabs
            // below makes the vertex order irrelevant.
            double a2 = 0;
            for (std::size_t i = 0; i < g.v.size(); ++i) {
                const auto& u = g.v[i];
                const auto& w = g.v[(i + 1) % g.v.size()];
                a2 += u.x * w.y - w.x * u.y;
                p.parte.Vertici.emplace_back(u.x / 10, u.y / 10);
            }
            p.area = std::fabs(a2) / 2;
        }
        parti.push_back(std::move(p));
    }
    // Larger parts go first, so that smaller ones are painted over them; equal areas keep the
    // engine's order.
    std::stable_sort(parti.begin(), parti.end(), [](const TConArea& a, const TConArea& b) { return a.area > b.area; });
    for (auto& p : parti)
        r.Parti.push_back(std::move(p.parte));
    return r;
}

TDisegnoComposta DisegnoColonnaComposta(const checkdata::TColonna& c)
{
    auto g = std::make_unique<quarnet::TGRUFO>();
    // The check input is a raw block inside the column's record, copied out whole before it is
    // decoded.
    std::memcpy(g->data(), c.Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, quarnet::TGRUFO::Dimensione);
    TSezioneComposta s;
    std::vector<TAzioneComposta> az;
    SezioneCompostaDaRecord(*g, s, az);
    return DisegnoSezioneComposta(s);
}

} // namespace checks
