/*
 * Draws a balcony scheme into a DXF document and returns its width and height. The position moves
 * down the sheet from the title to the dimension line and then to the slab, with y decreasing
 * downwards. In bars-only mode the margins, frame, texts and slab outline drop out and just the
 * bars and their labels remain. In block mode everything is drawn around the origin, moved into a
 * uniquely named block and inserted at the requested point.
 */
#include "checkdata/UDisegnoBalconi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/vantor/Dxfreaderd.h"

namespace checkdata {

namespace L = livelli_balconi;

// Returns the base name if it is free, otherwise the first free one among base_1, base_2 and so
// on. It throws once base_100000 is also taken, so the search always ends.
std::string NomeBloccoUnico(vantor::TDXFReaderD& d, const std::string& base)
{
    std::string nome = base;
    for (int i = 1; d.GetItemS(nome) != nullptr; ++i) {
        if (i > 100000)
            throw vantor::ERangeError("troppi blocchi di nome " + base);
        nome = base + "_" + std::to_string(i);
    }
    return nome;
}

namespace {
std::string Num(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", v);
    return b;
}
// Coordinates are worked out in double and narrowed only when handed to the drawing.
float F(double v) { return static_cast<float>(v); }
} // namespace

void DisegnaSchemaBalcone(vantor::TDXFReaderD& d, const TSchemaBalcone& s, const TOpzioniSchemaBalcone& o, double x0,
                          double y0, double& larghezza, double& altezza)
{
    larghezza = 0;
    altezza = 0;
    for (const char* l : {L::Trv, L::Tabella, L::Titoli, L::Testi, L::BalF, L::Quote, L::Assi, L::FerriQ})
        d.AddLayer(l, -1, "", 0.25f);
    const double k = o.k;
    const bool sf = o.SoloFerri;
    const double m1 = sf ? 0 : 20 * k, m2 = sf ? 0 : 60 * k, m3 = sf ? 0 : 30 * k;
    // Remembers how many entities existed before, so that block mode can tell its own from those
    // already in the document.
    const int primaEntita = d.Count();
    // A block is drawn from the origin because the insertion at the end adds x0 and y0; using them
    // here too would shift it twice.
    double x = o.Blocco ? 0 : x0, y = o.Blocco ? 0 : y0;
    const double yIngresso = y;
    // Extra room above, needed when the tip is more than 50k higher than the support: with k = 1
    // and a tip 80 above, e1 is 30. With equal levels e1 and e2 are both 0.
    const double e1 = sf ? 0 : std::max(0.0, s.LivelloT - s.LivelloP - 50 * k);
    const double e2 = sf ? 0 : std::max({0.0, s.LivelloP - s.LivelloT - s.ts, e1});
    const double Wf = s.bs + s.Lc + 2 * m1;
    // With hs = 24, k = 1 and equal levels the frame reaches 90 + 30 + 60 + 60 = 240 below the
    // top. Supports shallower than 30 count as 30.
    const double yb = y - (3 * std::max(s.hs, 30.0) + m3 + m2 + 60) - e2;
    // Positive when the tip is lower than the support, which is why Lc * sn is subtracted from y
    // further down. A cantilever of zero length is treated as flat.
    const double pend = s.Lc > 0 ? std::atan2(s.LivelloP - s.LivelloT, s.Lc) : 0.0; // downward slope
    const double cs = std::cos(pend), sn = std::sin(pend);
    if (!sf) {
        d.AddBox(F(x), F(y), F(x + Wf), F(yb), L::Tabella);
        d.AddTesto(F(x + 10), F(y - m3 / 2), "Schema Bal" + std::to_string(s.NumSchema), "LC", 15, 0, 0, L::Titoli);
        d.AddLinea(F(x), F(y - m3), F(x + Wf), F(y - m3), L::Tabella);
    }
    x += m1;
    y -= m3 + e1;
    const double xs = x + s.bs / 2;
    const double xp = xs + s.Lc * cs; // tip abscissa
    if (!sf) {
        d.AddTesto(F(xs), F(y - 15 * k), "T" + std::to_string(s.NumAppIndVer), "CC", 10, 0, 0, L::Testi);
        d.AddTesto(F(xs), F(y - 30 * k), "Q=" + Num(s.LivelloStampato), "CC", 10, 0, 0, L::Testi);
        const double ang = pend * 180 / M_PI; // clockwise degrees along the slope
        if (!o.FerriManuali) {
            const std::string testo = (s.TipoSolaio == 9 ? std::string("Arm.Trasv.Sup+Inf") : std::string("Arm.Trasv.")) +
                                      std::to_string(s.NumArmTras) + "\xC3\x98" + std::to_string(s.FiArmTras) + "/ml";
            d.AddTesto(F(xs + s.Lc / 2 * cs), F(y - 15 * k - s.Lc / 2 * sn + 8), testo, "CC", 8, 0, F(ang), L::BalF);
        }
        const double yq = y - 50 * k;
        d.AddEntQuota(0, F(xs), F(yq), F(xp), F(yq - s.Lc * sn), F(xs + s.Lc / 2 * cs), F(yq - s.Lc / 2 * sn + 5), 5,
                      F(8 * k), F(3 * k), F(2 * k), 0, 0, 0, L::Quote, "");
        // The axis lines rise from the bottom of the frame to the dimension line, following its
        // slope at the tip.
        d.AddLineaT(F(xs), F(yb), F(xs), F(yq), L::Assi);
        d.AddLineaT(F(xp), F(yb), F(xp), F(yq - s.Lc * sn), L::Assi);
    }
    // From here y is the top of the slab at the support.
    y -= m2;
    const double yTip = y - s.Lc * sn;
    if (!sf) {
        // Slab cross-section from the back face of the support to the tip.
        const std::array<vantor::TPointS, 4> soletta{{{F(xs - s.bs / 2), F(y)},
                                                      {F(xp), F(yTip)},
                                                      {F(xp), F(yTip - s.tt)},
                                                      {F(xs - s.bs / 2), F(y - s.ts)}}};
        d.AddPoly(4, soletta, 1, L::Trv);
        // Support section under the slab.
        d.AddBox(F(xs - s.bs / 2), F(y - s.ts), F(xs + s.bs / 2), F(y - s.ts - s.hs), L::Trv);
    }
    // Bars: upper along the top at the cover, anchored down into the support
    // and hooked at the tip; lower along the bottom over its length.
    const double c = s.Cop;
    if (s.Superiori.Numero > 0) {
        const std::array<vantor::TPointS, 4> sup{{{F(xs - s.bs / 2 + c), F(y - c - s.hs)},
                                                  {F(xs - s.bs / 2 + c), F(y - c)},
                                                  {F(xp - c), F(yTip - c)},
                                                  {F(xp - c), F(yTip - s.tt + c)}}};
        d.AddPoly(4, sup, 0, L::FerriQ);
        // Sum of the three legs of a flat bar. With hs 24, Lc 150, bs 30, cover 3 and tt 24 it is
        // 24 down into the support, 159 along the top and 18 at the tip, 201 in all.
        const double lung = s.hs + s.Lc + s.bs / 2 - 2 * c + s.tt - 2 * c;
        d.AddTesto(F((xs + xp) / 2), F(y + 6), std::to_string(s.Superiori.Numero) + "\xC3\x98" +
                                                   std::to_string(s.Superiori.Diametro) + " L=" + Num(lung),
                   "CC", F(8 * k), 0, 0, L::BalF);
    }
    if (s.Inferiori.Numero > 0) {
        // Without a length of its own the bar spans the whole slab less the cover at both ends:
        // 150 + 15 - 6 = 159 with the same figures.
        const double lung = s.Inferiori.Lunghezza > 0 ? s.Inferiori.Lunghezza : s.Lc + s.bs / 2 - 2 * c;
        const double xa = xs - s.bs / 2 + c, ya = y - s.ts + c;
        const double xb = xa + lung * cs, yb2 = ya - lung * sn;
        d.AddLinea(F(xa), F(ya), F(xb), F(yb2), L::FerriQ);
        d.AddTesto(F((xa + xb) / 2), F((ya + yb2) / 2 - s.ts - 6), std::to_string(s.Inferiori.Numero) + "\xC3\x98" +
                                                                       std::to_string(s.Inferiori.Diametro) + " L=" + Num(lung),
                   "CC", F(8 * k), 0, 0, L::BalF);
    }
    if (o.Blocco) {
        const std::string nome = NomeBloccoUnico(d, "BalT" + std::to_string(s.NumApp) + "P" + std::to_string(s.Piano));
        d.CreaBlocco(nome, 0, 0, L::Trv);
        // Counted before the loop, because moving entities into the block changes the document's
        // count.
        const int nuove = d.Count() - primaEntita;
        // The index stays the same on purpose: each entity moved out lets the next one take its
        // place, so advancing it would skip every second one.
        for (int i = 0; i < nuove; ++i)
            d.AddEntBlocco(nome, primaEntita + 1);
        d.AddBlocco(nome, F(x0), F(y0));
    }
    larghezza = Wf;
    // In bars-only mode the height is the drop to the tip plus the slab's thickness there, so a
    // flat 24 cm slab gives 24.
    altezza = sf ? std::abs(yIngresso - yTip) + s.tt : yIngresso - yb;
}

} // namespace checkdata
