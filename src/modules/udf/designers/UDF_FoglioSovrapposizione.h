#pragma once

// The sheet of a purlin lapped over its support, the welded and the bolted
// lap alike: an A4 sheet at 1:5 (smaller when it does not fit) with its title
// box and layers; on the left the plan, the support's flange across (its edge
// at x = xc - ba / 2) and the purlin along its own axis turned by the angle,
// shown 300 mm each side of the support's axis; on the right the room of the
// section across the purlin. Each lap draws its own fasteners on it.

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

struct TFoglioSovrapposizione {
    double m = 120, h = 12.5;
    double ba = 0, bp = 0, hp = 0, t = 0, c = 1, s = 0;
    double tronco = 0, alto = 0, xSezione = 0, X = 0, y0 = 60, xc = 0, yc = 0;

    // `fissaggi` is the layer of the bolts or the welds; `unLato` a channel
    // or a Z, whose section is drawn one flange wider.
    TFoglioSovrapposizione(vantor::TImpaginato& imp, const std::filesystem::path& nome, const std::string& titolo,
                           const char* fissaggi, double bAppoggio, double bArcareccio, double hArcareccio,
                           double angolo, bool unLato)
        : ba(bAppoggio), bp(bArcareccio), hp(hArcareccio), t(angolo * std::numbers::pi / 180)
    {
        ApriFoglioUnione(imp, nome, 5, titolo,
                         {{"APPOGGIO", 3, 0.35f}, {"PROFILO", 1, 0.35f}, {fissaggi, 4, 0.25f}, {"TESTI", 7, 0.18f}});
        tronco = 300 + ba;
        const double largo = 2 * tronco;
        alto = std::max(2 * tronco * std::abs(std::sin(t)) + bp + 100, 400.0);
        xSezione = largo + 220;
        X = xSezione + std::max(ba, bp) + 100 + (unLato ? bp : 0);
        const double H = std::max(alto, hp + 200) + 160;
        imp.IngombroDisegno(X + 2 * m, H + 2 * m);
        xc = tronco;
        yc = y0 + std::max(alto, hp + 200) / 2;
        c = std::cos(t);
        s = std::sin(t);
    }

    // A point of the plan given along (u) and across (v) the purlin's axis.
    std::array<double, 2> P(double u, double v) const { return {xc + u * c - v * s, yc + u * s + v * c}; }

    void Linea(const TPennaFoglio& penna, double u0, double v0, double u1, double v1, const char* layer) const
    {
        const auto a = P(u0, v0), b = P(u1, v1);
        penna.Linea(a[0], a[1], b[0], b[1], layer);
    }

    void Appoggio(const TPennaFoglio& penna) const
    {
        penna.Rettangolo(xc - ba / 2, yc - alto / 2, xc + ba / 2, yc + alto / 2, "APPOGGIO");
    }

    void Arcareccio(const TPennaFoglio& penna) const
    {
        for (const double v : {-bp / 2, bp / 2})
            Linea(penna, -tronco + 50, v, tronco - 50, v, "PROFILO");
        for (const double u : {-tronco + 50, tronco - 50})
            Linea(penna, u, -bp / 2, u, bp / 2, "PROFILO");
    }
};

} // namespace udf::progettisti
