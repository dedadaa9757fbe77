/*
 * Answers plan questions for the schema from the model's fixed lines and frames: a padded box
 * around the lines, hit tests for a plan point, and the status text. Nothing is kept between
 * calls; the numbers found by the hit tests can go straight to the text function, which leaves out
 * a number that is not positive.
 */
#include "modeleditor/USchemaPianta.h"

#include <algorithm>
#include <cmath>

#include "platform/nubrel/Inputmovra.h"

namespace modeleditor {

void ingombroFili(const nubrel::TInputMovra& m, double& minX, double& minY, double& maxX, double& maxY)
{
    const auto& ff = m.FiliFissi;
    if (ff.numFili() == 0) {
        minX = minY = 0;
        maxX = maxY = 1000;
    } else {
        minX = minY = 1e300;
        maxX = maxY = -1e300;
        for (int i = 1; i <= ff.numFili(); ++i) {
            const auto f = ff.getFilo(i);
            minX = std::min<double>(minX, f.X); maxX = std::max<double>(maxX, f.X);
            minY = std::min<double>(minY, f.Y); maxY = std::max<double>(maxY, f.Y);
        }
    }
    minX -= 150; minY -= 150;
    maxX += 150; maxY += 150;
}

int IdentificaFilo(const nubrel::TInputMovra& m, float x, float y, float tolleranza)
{
    return m.FiliFissi.Identifica(x, y, tolleranza);
}

int IdentificaTelaio(const nubrel::TInputMovra& m, float x, float y, float tolleranza)
{
    for (int t = 1; t <= m.Telai.numElems(); ++t) {
        const auto fili = m.Telai.getFili(t);
        // A frame is followed as a chain of sides between consecutive lines; a side with a line
        // number outside the model is passed over.
        for (std::size_t i = 1; i < fili.size(); ++i) {
            if (fili[i - 1] < 1 || fili[i] < 1 || fili[i - 1] > m.FiliFissi.numFili() || fili[i] > m.FiliFissi.numFili())
                continue;
            const auto a = m.FiliFissi.getFilo(fili[i - 1]), b = m.FiliFissi.getFilo(fili[i]);
            const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
            // Projection of the point on the side, limited to its ends: for a side from (0,0) to
            // (400,0) and the point (430,0), u is 1.075, cut to 1, and the distance is 30.
            // Coinciding ends give u = 0.
            double u = l2 > 0 ? ((x - a.X) * dx + (y - a.Y) * dy) / l2 : 0;
            u = std::clamp(u, 0.0, 1.0);
            // The lowest-numbered frame within reach wins.
            if (std::hypot(a.X + u * dx - x, a.Y + u * dy - y) <= tolleranza)
                return t;
        }
    }
    return 0;
}

std::string TestoStatoSchemaPianta(int filo, int telaio)
{
    std::string s;
    if (filo > 0)
        s += "FF N." + std::to_string(filo) + "  ";
    if (telaio > 0)
        s += "Tel N." + std::to_string(telaio);
    return s;
}

} // namespace modeleditor
