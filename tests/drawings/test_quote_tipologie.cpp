// The dimension lines of a section type: every side the site needs, each
// along an edge of the outline with the outside on its right.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "checkdata/sections/UDiametriSezione.h"
#include "drawings/UQuoteTipologie.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

namespace {

// Even-odd point-in-polygon.
bool Dentro(const std::vector<vantor::TPointS>& p, float x, float y)
{
    bool in = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i].Y > y) != (p[j].Y > y) && x < (p[j].X - p[i].X) * (y - p[i].Y) / (p[j].Y - p[i].Y) + p[i].X)
            in = !in;
    return in;
}

TEST(QuoteTipologie, OgniLatoDellaFormaConLEsternoADestra)
{
    struct TCaso {
        char forma;
        float d1, d2, d3, d4, h1, h2;
        std::vector<float> valori; // by hand from the shape's own dimensions
        int interne;               // entries that lie inside the shape (an I's web)
    } casi[] = {
        {'R', 30, 50, 0, 0, 0, 0, {30, 50}, 0},
        {'T', 30, 60, 100, 15, 0, 0, {30, 60, 100, 15}, 0},
        {'L', 80, 60, 25, 20, 0, 0, {80, 20, 25, 60}, 0},
        {'I', 40, 80, 12, 10, 0, 0, {40, 80, 12, 10}, 1},
        {'F', 40, 50, 50, 0, 40, 80, {140, 120, 40, 40}, 0},
        {'C', 50, 0, 0, 0, 0, 0, {50}, 0},
    };
    for (const auto& c : casi) {
        nubrel::TInputMovra m;
        m.nuovoFile(false);
        vantor2::TSezione s;
        s.Forma = c.forma;
        s.NumMateriale = s.NumMateriale2 = 1;
        s.D[1] = c.d1, s.D[2] = c.d2, s.D[3] = c.d3, s.D[4] = c.d4;
        s.H[1] = c.h1, s.H[2] = c.h2;
        const int tipo = m.AggiungiTipologia(s);
        const auto contorno = checkdata::getPoligonoTipologia(m.EditorTipologie, tipo);
        const auto q = drawings::getVerticiQuote(m, tipo);
        ASSERT_EQ(q.size(), c.valori.size()) << c.forma;
        int interne = 0;
        for (std::size_t i = 0; i < q.size(); ++i) {
            EXPECT_FLOAT_EQ(q[i].Valore, c.valori[i]) << c.forma << " " << i;
            const float lx = q[i].x2 - q[i].x1, ly = q[i].y2 - q[i].y1, l = std::hypot(lx, ly);
            EXPECT_NEAR(l, c.valori[i], 1e-3) << c.forma << " " << i; // the line measures its value
            if (c.forma == 'C')
                continue;
            // Half a centimetre right of the midpoint lies outside the concrete.
            const float mx = (q[i].x1 + q[i].x2) / 2 + 0.5f * ly / l, my = (q[i].y1 + q[i].y2) / 2 - 0.5f * lx / l;
            interne += Dentro(contorno, mx, my);
        }
        EXPECT_EQ(interne, c.interne) << c.forma;
    }
}

} // namespace
