/*
 * Turns a shape letter and its dimensions into polygon vertices by listing the corners of each
 * shape; a second function drops coinciding points, which the first produces when an overhang is
 * zero.
 */
#include "platform/quarnet/Uprocedurecomuniverificheslu.h"

#include <cmath>
#include <numbers>
#include "platform/quarnet/Ustrutturedatislu.h"

namespace quarnet {

vantor::TVetPointD CalcolaVerticiSezione(char Forma, const TVettS& d)
{
    using P = vantor::TPointD;
    // The required length includes the cover, which sits last and is not read here.
    auto serve = [&](std::size_t n) { return d.size() >= n; };
    switch (FormaSezione(Forma)) {
    case TFormaSezione::Rettangolare:
        if (!serve(3))
            return {};
        return {P{0, 0}, P{d[0], 0}, P{d[0], d[1]}, P{0, d[1]}};
    case TFormaSezione::Circolare: {
        if (!serve(2))
            return {};
        // The vertices lie on the circle, so the polygon is slightly smaller: D = 40 gives an area
        // of 1255.0 against 1256.6.
        vantor::TVetPointD v;
        const double r = d[0] / 2.0;
        for (int i = 0; i < 72; ++i) {
            const double a = 2.0 * std::numbers::pi * i / 72;
            v.push_back({r + r * std::cos(a), r + r * std::sin(a)});
        }
        return v;
    }
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione: {
        if (!serve(6))
            return {};
        const double bw = d[0], b1 = d[1], b2 = d[2], hf = d[3], hw = d[4];
        vantor::TVetPointD v = {P{0, 0}, P{bw, 0}, P{bw, hw}, P{bw + b2, hw}, P{bw + b2, hw + hf},
                                P{-b1, hw + hf}, P{-b1, hw}, P{0, hw}};
        // With bw = 30, b1 = 20, b2 = 10, hf = 15, hw = 45 the tee spans x from -20 to 40. Turned,
        // it spans -10 to 50, so b1 ends on the right, and the flange fills y from 0 to 15. A half
        // turn keeps the vertices counter-clockwise.
        if (FormaSezione(Forma) == TFormaSezione::Fondazione) {
            // Half a turn about the middle of the web's height.
            const double cx = bw / 2.0, cy = (hf + hw) / 2.0;
            for (auto& p : v)
                p = {2 * cx - p.X, 2 * cy - p.Y};
        }
        return v;
    }
    case TFormaSezione::DoppioT: {
        if (!serve(9))
            return {};
        const double bw = d[0], bt1 = d[1], bt2 = d[2], bb1 = d[3], bb2 = d[4], hft = d[5], hw = d[6],
                     hfb = d[7];
        return {P{-bb1, 0},           P{bw + bb2, 0},        P{bw + bb2, hfb},
                P{bw, hfb},           P{bw, hfb + hw},       P{bw + bt2, hfb + hw},
                P{bw + bt2, hfb + hw + hft}, P{-bt1, hfb + hw + hft}, P{-bt1, hfb + hw},
                P{0, hfb + hw},       P{0, hfb},             P{-bb1, hfb}};
    }
    case TFormaSezione::aCroce: {
        if (!serve(7))
            return {};
        const double a0 = d[0], a1 = d[1], a2 = d[2], a3 = d[3], a4 = d[4], a5 = d[5];
        return {P{0, 0},          P{a0, 0},           P{a0, a5},           P{a0 + a2, a5},
                P{a0 + a2, a5 + a4}, P{a0, a5 + a4},  P{a0, a5 + a4 + a3}, P{0, a5 + a4 + a3},
                P{0, a5 + a4},    P{-a1, a5 + a4},    P{-a1, a5},          P{0, a5}};
    }
    default:
        return {};
    }
}

vantor::TVetPointD CoordPoligonoEsterno(const vantor::TVetPointD& Vertici, char Forma)
{
    (void)Forma;
    vantor::TVetPointD r;
    for (const auto& p : Vertici)
        if (r.empty() || std::hypot(p.X - r.back().X, p.Y - r.back().Y) > 1e-9)
            r.push_back(p);
    // The loop above compares only neighbours in the list, so the closing point is checked against
    // the first here; the size test keeps one point when all coincide.
    while (r.size() > 1 && std::hypot(r.front().X - r.back().X, r.front().Y - r.back().Y) <= 1e-9)
        r.pop_back();
    return r;
}

} // namespace quarnet
