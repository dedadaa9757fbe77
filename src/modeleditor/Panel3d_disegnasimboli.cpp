/*
 * Turns restraints, springs, masses, loads and local axes into line and sphere items appended to
 * the scene's Oggetti list. Every straight stroke goes through Tratto; forces, moments,
 * distributed loads and axes are built from DisegnaFreccia, while masses and hinges push one
 * sphere each. Nothing is kept between calls and nothing already in the scene is removed, so
 * drawing a symbol twice leaves two copies of it.
 */
#include "modeleditor/Panel3d_disegnasimboli.h"

#include <algorithm>
#include <cmath>

namespace modeleditor {

using corlin::TPunto3;

namespace {

void Tratto(corlin::TScenaPanel3D& sc, const TPunto3& a, const TPunto3& b, uint32_t c)
{
    // The last two fields are the piano and telaio that masses and hinges fill in; strokes leave
    // both at 0.
    sc.Oggetti.push_back({corlin::TFormaOggettoPanel3D::Linea, 0, {a, b}, c, 1.5f, false, 0, 0});
}

} // namespace

// The tail is found by going back from the tip, so d must have length 1 for the shaft to measure
// lunghezza.
void DisegnaFreccia(corlin::TScenaPanel3D& sc, const TPunto3& punta, const TPunto3& d, double lunghezza, uint32_t colore)
{
    const TPunto3 coda{punta[0] - d[0] * lunghezza, punta[1] - d[1] * lunghezza, punta[2] - d[2] * lunghezza};
    Tratto(sc, coda, punta, colore);
    // Two barbs in a plane holding the arrow.
    const TPunto3 n = std::abs(d[2]) < 0.9 ? TPunto3{0, 0, 1} : TPunto3{1, 0, 0};
    // With a length of 60 each barb starts 12 behind the tip and 6 to one side. The side is global
    // Z, or X for a nearly vertical arrow, whose barbs would otherwise fall on the shaft.
    const double k = lunghezza * 0.2;
    for (int lato : {-1, 1})
        Tratto(sc,
               {punta[0] - d[0] * k + lato * n[0] * k * 0.5, punta[1] - d[1] * k + lato * n[1] * k * 0.5,
                punta[2] - d[2] * k + lato * n[2] * k * 0.5},
               punta, colore);
}

void DisegnaVincoloEsternoNodo(corlin::TScenaPanel3D& sc, const TPunto3& p, uint16_t vincoli, double scala)
{
    if (vincoli == 0)
        return;
    const double h = 25 * scala;
    const uint32_t c = 0xFF008080;
    const TPunto3 base[4] = {{p[0] - h, p[1] - h, p[2] - h}, {p[0] + h, p[1] - h, p[2] - h},
                             {p[0] + h, p[1] + h, p[2] - h}, {p[0] - h, p[1] + h, p[2] - h}};
    for (int i = 0; i < 4; ++i) {
        Tratto(sc, p, base[i], c);
        Tratto(sc, base[i], base[(i + 1) % 4], c);
    }
    // A word of 7 draws the pyramid alone; 63 adds the plate, a second square h / 3 below the
    // base.
    if ((vincoli & (8 | 16 | 32)) != 0)
        for (int i = 0; i < 4; ++i) {
            TPunto3 a = base[i], b = base[(i + 1) % 4];
            a[2] -= h / 3;
            b[2] -= h / 3;
            Tratto(sc, a, b, c);
        }
}

void DisegnaMolle(corlin::TScenaPanel3D& sc, const TPunto3& p, int k, double scala)
{
    const auto asse = static_cast<std::size_t>(std::clamp(k, 0, 2));
    const double l = 40 * scala, a = 6 * scala;
    const std::size_t lato = asse == 2 ? 0 : 2; // the side the teeth stand out to
    TPunto3 prec = p;
    prec[asse] -= l;
    for (int i = 1; i <= 8; ++i) {
        TPunto3 q = p;
        // At scale 1 the 40 cm spring has eight steps of 5 cm: i = 1 ends 35 cm before the node, i
        // = 8 exactly on it, which is why the last point gets no sideways shift.
        q[asse] -= l - l * i / 8.0;
        if (i < 8)
            q[lato] += (i % 2 ? a : -a);
        Tratto(sc, prec, q, 0xFF008000);
        prec = q;
    }
}

void DisegnaMasseNodali(corlin::TScenaPanel3D& sc, const TPunto3& p, double scala, int piano, int telaio)
{
    sc.Oggetti.push_back({corlin::TFormaOggettoPanel3D::Sfera, 0, {{p[0] + 15 * scala, p[1], p[2] + 15 * scala}}, 0xFF8B4513,
                          static_cast<float>(12 * scala), false, piano, telaio});
}

void DisegnaCaricoConcentrato(corlin::TScenaPanel3D& sc, const TPunto3& p, const std::array<float, 3>& f, double scala)
{
    for (std::size_t k = 0; k < 3; ++k)
        if (f[k] != 0) {
            TPunto3 d{0, 0, 0};
            d[k] = f[k] > 0 ? 1 : -1;
            DisegnaFreccia(sc, p, d, 60 * scala, 0xFFD00000);
        }
}

void DisegnaCoppiaConcentrata(corlin::TScenaPanel3D& sc, const TPunto3& p, const std::array<float, 3>& m, double scala)
{
    for (std::size_t k = 0; k < 3; ++k)
        if (m[k] != 0) {
            TPunto3 d{0, 0, 0};
            d[k] = m[k] > 0 ? 1 : -1;
            const double l = 60 * scala;
            // The tip is moved out by l so that the tail sits on the node. The second, shorter
            // arrow ends at 0.8 l and gives the second head: 60 and 48 cm at scale 1.
            DisegnaFreccia(sc, {p[0] + d[0] * l, p[1] + d[1] * l, p[2] + d[2] * l}, d, l, 0xFF008000);
            const double l2 = 0.8 * l;
            DisegnaFreccia(sc, {p[0] + d[0] * l2, p[1] + d[1] * l2, p[2] + d[2] * l2}, d, 0.25 * l, 0xFF008000);
        }
}

void DisegnaVincoliInterni(corlin::TScenaPanel3D& sc, const TPunto3& a, const TPunto3& b, bool inizio, double scala, int piano,
                           int telaio)
{
    const double t = inizio ? 0.1 : 0.9;
    sc.Oggetti.push_back({corlin::TFormaOggettoPanel3D::Sfera, 0,
                          {{a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t}}, 0xFFFFFFFF,
                          static_cast<float>(10 * scala), true, piano, telaio});
}

void DisegnaCaricoRipartitoAsta(corlin::TScenaPanel3D& sc, const TPunto3& a, const TPunto3& b, double q1, double q2, double scala,
                                const TPunto3& d)
{
    if (q1 == 0 && q2 == 0)
        return;
    for (double t : {0.0, 0.5, 1.0}) {
        const double q = q1 + (q2 - q1) * t;
        // A triangular load from 0 to 1000 draws no arrow at its start, 25 cm in the middle and 50
        // cm at the end. The 200 cm cap, reached at 4000 daN/m, applies before the scale.
        if (q == 0)
            continue;
        const TPunto3 p{a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
        const double v = q > 0 ? 1.0 : -1.0;
        DisegnaFreccia(sc, p, {d[0] * v, d[1] * v, d[2] * v}, std::min(std::abs(q) * 0.05, 200.0) * scala, 0xFF0000C0);
    }
}

void DisegnaAssiRifLoc(corlin::TScenaPanel3D& sc, const TPunto3& o, const std::array<TPunto3, 3>& assi, double dimensione)
{
    const uint32_t colori[3] = {0xFFFF0000, 0xFF00A000, 0xFF0000FF};
    for (std::size_t k = 0; k < 3; ++k)
        DisegnaFreccia(sc, {o[0] + assi[k][0] * dimensione, o[1] + assi[k][1] * dimensione, o[2] + assi[k][2] * dimensione},
                       assi[k], dimensione, colori[k]);
}

} // namespace modeleditor
