/*
 * Draws the cross-section of a member strengthened with FRP or steel, together with its
 * dimensions, the tables of the fibres and the material legend, all as records in a
 * TDisegnoConsolidamento. The two model entries at the end check the member and its strengthening
 * record, convert the section type to one common set of dimensions and draw the section. They then
 * set the tables and the legend in a row to its right, each placed from the extents the previous
 * piece returned. Outline, dimension chains and wraps share one origin, the lower-left corner of
 * the section's bounding box, so a change to one shape must be made in all three. The routines
 * that take a pointer to the drawing only measure when it is null.
 */
#include "drawings/rinforzi/UGraficizz_SezioneFRP.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::rinforzi {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

using namespace checkdata;

namespace {

constexpr double kPiFrp = 3.14159265358979323846;

TPointS PFrp(float x, float y) { return {x, y}; }
TPointS SpostaFrp(TPointS p, float dx, float dy) { return {p.X + dx, p.Y + dy}; }

// Formats with `dec` decimals and drops the sign of a rounded zero: -0.04 with one decimal prints
// as "-0.0" and comes back as "0.0". The three patterns cover 0, 1 and 2 decimals; a larger `dec`
// would need its own.
std::string NumeroFrp(double v, int dec)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", dec, v);
    std::string s = b;
    if (s == "-0" || s == "-0.0" || s == "-0.00") s.erase(0, 1);
    return s;
}

// Compares after rounding to hundredths: 20.001 and 20.004 are equal, while 20.004 and 20.006 are
// not, because they round to 2000 and 2001.
bool UgualeFrp(double a, double b) { return std::round(a * 100) == std::round(b * 100); }

// Declares the layer the first time a record uses it, so that the drawing's list holds no
// duplicates. The helpers below call it before they add a record.
void LivelloFrp(TDisegnoConsolidamento& c, TGestDatLayer l)
{
    if (std::find(c.Livelli.begin(), c.Livelli.end(), l) == c.Livelli.end()) c.Livelli.push_back(l);
}

void PoliFrp(TDisegnoConsolidamento& c, std::vector<TPointS> p, int riempimento, TGestDatLayer l)
{
    LivelloFrp(c, l);
    c.Polilinee.push_back({std::move(p), true, riempimento, l});
}

void TestoFrp(TDisegnoConsolidamento& c, TPointS p, const std::string& t, const std::string& all, float h,
              TGestDatLayer l)
{
    LivelloFrp(c, l);
    c.Testi.push_back({p, t, all, h, 0, l});
}

} // namespace

// Points run anticlockwise from the rightmost one, and the first is not repeated at the end. A
// caller that needs a closed ring must add it, as the circular wrap does. With n = 4, centre (0,
// 0) and r = 10 the points are (10, 0), (0, 10), (-10, 0) and (0, -10), to within rounding.
std::vector<TPointS> PoligonoCerchio(int n, float cx, float cy, float r)
{
    std::vector<TPointS> v;
    for (int i = 0; i < n; ++i)
        v.push_back({static_cast<float>(cx + r * std::cos(i * 2 * kPiFrp / n)),
                     static_cast<float>(cy + r * std::sin(i * 2 * kPiFrp / n))});
    return v;
}

namespace {

// A vertical side from A to Q wrapped by a strip on its left or right.
std::vector<TPointS> StrisciaLatoSezione(TPointS A, TPointS Q, bool sinistra, float t)
{
    // A and Q share the same x. The inner face lies on the section side and the thickness t goes
    // outward, to lower x on the left and to higher x on the right.
    if (sinistra) return {A, Q, SpostaFrp(Q, -t, 0), SpostaFrp(A, -t, 0)};
    return {PFrp(Q.X + t, A.Y), PFrp(A.X + t, Q.Y), Q, A};
}

// The three sides P-Q1-Q2-Q3 wrapped on the outside by a band a thick, the
// legs b short of P and Q3.
std::vector<TPointS> FasciaUSezione(TPointS P, TPointS Q1, TPointS Q2, TPointS Q3, bool su, float a, float b)
{
    const TPointS p0 = SpostaFrp(P, 0, -b), q3 = SpostaFrp(Q3, 0, -b);
    // The sign puts the outer face of the cross side beyond the section, above it when `su`, else
    // below. With a = 1 and `su`, Q1 (0, 50) and Q2 (30, 50) get the outer corners (-1, 51) and
    // (31, 51).
    const float s = su ? a : -a;
    return {p0, Q1, Q2, q3, SpostaFrp(q3, a, 0), SpostaFrp(Q2, a, s), SpostaFrp(Q1, -a, s), SpostaFrp(p0, -a, 0), p0};
}

// Builds one polyline that runs round the inner corners, back to q[0], then round the outer
// corners, so the band between them can be filled as a single shape. The corners must come in the
// order lower left, lower right, upper right, upper left, since the signs of s are fixed for that
// order. Fewer than four points give an empty wrap, which the caller skips.
std::vector<TPointS> FasciaChiusaSezione(const std::vector<TPointS>& q, float s)
{
    if (q.size() < 4) return {};
    return {q[0], q[1], q[2], q[3], q[0], SpostaFrp(q[0], -s, -s), SpostaFrp(q[1], s, -s), SpostaFrp(q[2], s, s),
            SpostaFrp(q[3], -s, s), SpostaFrp(q[0], -s, -s)};
}

// The outline (closed, last point = first) moved outward by t: each vertex
// where the two sides' parallels meet.
std::vector<TPointS> ScostaContornoFrp(const std::vector<TPointS>& q, float t)
{
    std::vector<TPointS> v(q.begin(), q.end());
    // The closing point is taken off first: left in, it would make a side of zero length and count
    // as a vertex of its own. It is put back at the end.
    if (v.size() > 1 && v.front() == v.back()) v.pop_back();
    const std::size_t n = v.size();
    if (n < 3) return q;
    // Twice the signed area; only its sign is used, to tell an anticlockwise outline from a
    // clockwise one.
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) area += double(v[i].X) * v[(i + 1) % n].Y - double(v[(i + 1) % n].X) * v[i].Y;
    const double verso = area >= 0 ? 1 : -1; // outward normal of (dx, dy): (dy, -dx) anticlockwise
    // Unit normal of side a-b pointing out of the outline, or (0, 0) when the two points coincide,
    // which avoids a division by zero.
    auto normale = [&](TPointS a, TPointS b) {
        const double dx = b.X - a.X, dy = b.Y - a.Y, l = std::hypot(dx, dy);
        return std::pair<double, double>{l > 0 ? verso * dy / l : 0, l > 0 ? -verso * dx / l : 0};
    };
    std::vector<TPointS> out;
    for (std::size_t i = 0; i < n; ++i) {
        const auto [ax, ay] = normale(v[(i + n - 1) % n], v[i]);
        const auto [bx, by] = normale(v[i], v[(i + 1) % n]);
        // The shift along the sum of the two unit normals is t / (1 + n1·n2), which keeps both
        // sides exactly t away. At a right angle k = 1, so a lower-left corner moves by (-t, -t);
        // at a vertex on a straight side k = 2 and the point moves by t along the common normal.
        const double k = 1 + ax * bx + ay * by;
        // Where the outline folds back on itself the normals cancel and k goes to 0. The plain t
        // is used then, and as the sum of the normals is near 0 as well, the vertex practically
        // stays in place.
        const double f = k > 1e-9 ? t / k : t;
        out.push_back({static_cast<float>(v[i].X + f * (ax + bx)), static_cast<float>(v[i].Y + f * (ay + by))});
    }
    out.push_back(out.front());
    return out;
}

// The horizontal edge of highest (or lowest) y, the later one among equals.
std::pair<TPointS, TPointS> LatoOrizzontaleEstremo(const std::vector<TPointS>& q, bool alto)
{
    int scelto = -1;
    for (std::size_t i = 0; i + 1 < q.size(); ++i) {
        if (!UgualeFrp(q[i].Y, q[i + 1].Y)) continue;
        if (scelto < 0 || (alto ? q[i].Y >= q[static_cast<std::size_t>(scelto)].Y - 0.005f
                                : q[i].Y <= q[static_cast<std::size_t>(scelto)].Y + 0.005f))
            scelto = static_cast<int>(i);
    }
    // Without a horizontal side the index is still -1 and must not be used below, so the search
    // ends in a range error.
    if (scelto < 0) vantor::LanciaRangeError(0, 1, static_cast<long long>(q.size()));
    return {q[static_cast<std::size_t>(scelto)], q[static_cast<std::size_t>(scelto) + 1]};
}

// The edge p-q brought to width w about its middle, same direction.
std::pair<TPointS, TPointS> LarghezzaLatoFrp(TPointS p, TPointS q, float w)
{
    const float cx = (p.X + q.X) / 2, s = q.X >= p.X ? 1.0f : -1.0f;
    return {{cx - s * w / 2, p.Y}, {cx + s * w / 2, p.Y}};
}

// One closed L per corner, a thick and with legs b long, touching the section from outside. For
// the corner (0, 0) with a = 1 and b = 8 it runs (0, 0), (8, 0), (8, -1), (-1, -1), (-1, 8), (0,
// 8) and back. The order of the corners must match that of the sign tables.
std::vector<std::vector<TPointS>> AngolariSpigoliSezione(const std::vector<TPointS>& q, float a, float b)
{
    std::vector<std::vector<TPointS>> out;
    if (q.size() < 4) return out;
    // Each corner's two legs run along +sx and +sy from it; the piece lies outside.
    const float sx[4] = {1, -1, -1, 1}, sy[4] = {1, 1, -1, -1};
    for (int k = 0; k < 4; ++k) {
        const TPointS Q = q[static_cast<std::size_t>(k)];
        const float ux = sx[k], uy = sy[k];
        out.push_back({Q, SpostaFrp(Q, ux * b, 0), SpostaFrp(Q, ux * b, -uy * a), SpostaFrp(Q, -ux * a, -uy * a),
                       SpostaFrp(Q, -ux * a, uy * b), SpostaFrp(Q, 0, uy * b), Q});
    }
    return out;
}

// The dimension chains below, on the right and above of a section type.
struct TCateneFrp {
    std::vector<TPointS> Sotto, Destra, Sopra;
};

// Gives the points between which the dimensions are written, in the section's own coordinates: 5
// cm below the origin, 5 cm to the right of the widest point and, for the double T, 5 cm above the
// top. An unknown shape has no outline and gets no chain, so the starting values of the two maxima
// are never used.
TCateneFrp CateneSezioneFrp(const TSezioneTipoFRP& s, const std::vector<TPointS>& q)
{
    TCateneFrp c;
    const auto& d = s.D;
    float xmax = -3.4e38f, ymax = -3.4e38f;
    for (const auto& p : q) xmax = std::max(xmax, p.X), ymax = std::max(ymax, p.Y);
    auto sotto = [&](std::initializer_list<float> xs) {
        for (float x : xs) c.Sotto.push_back({x, -5});
    };
    auto destra = [&](std::initializer_list<float> ys) {
        for (float y : ys) c.Destra.push_back({xmax + 5, y});
    };
    switch (FormaTipologia(s.Forma)) {
    case TFormaTipologia::Rettangolare: sotto({0, d[1]}); destra({0, d[6]}); break;
    case TFormaTipologia::aT: sotto({0, d[2], d[2] + d[1], d[2] + d[1] + d[3]}); destra({0, d[7], d[7] + d[6]}); break;
    case TFormaTipologia::Fondazione:
        sotto({0, d[2], d[2] + d[1], d[2] + d[1] + d[3]});
        destra({0, d[6], d[6] + d[7]});
        break;
    case TFormaTipologia::DoppioT: {
        // Start of the lower flange when the upper one starts at 0. With an upper overhang of 20
        // and a lower one of 15 it is 5, and the web starts at 5 + 15 = 20 in both chains.
        // ContornoSezioneFRP shifts its outline by the same amount.
        const float k = d[2] - d[4];
        sotto({k, k + d[4], k + d[4] + d[1], k + d[4] + d[1] + d[5]});
        destra({0, d[8], d[8] + d[7], d[8] + d[7] + d[6]});
        for (float x : {0.0f, d[2], d[2] + d[1], d[2] + d[1] + d[3]}) c.Sopra.push_back({x, ymax + 5});
        break;
    }
    // The diameter is measured on y = 0, the level of the circle's lowest point, without the 5 cm
    // gap of the other shapes.
    case TFormaTipologia::Circolare: c.Sotto = {{0, 0}, {2 * d[1], 0}}; break;
    default: break;
    }
    return c;
}

// Writes one dimension per link, rounded to whole centimetres. Links of zero length, such as a
// missing overhang, are left out, and a chain made only of them does not declare the layer either.
void QuotaCatenaFrp(TDisegnoConsolidamento& c, const std::vector<TPointS>& k, bool orizzontale)
{
    for (std::size_t i = 0; i + 1 < k.size(); ++i) {
        const float l = orizzontale ? k[i + 1].X - k[i].X : k[i + 1].Y - k[i].Y;
        if (UgualeFrp(l, 0)) continue;
        LivelloFrp(c, GDL_LIV_QUOTE);
        c.Quote.push_back({k[i], k[i + 1], NumeroFrp(std::abs(l), 0)});
    }
}

} // namespace

// (x, y) is the upper-left corner and the cell is twice the text height tall: with h = 10 and y =
// 100 it reaches down to 80 and the text is centred at 90. The extents grow before the null test,
// so a table measured without a drawing has the same size as a drawn one.
void DisegnaCellaTabella(TDisegnoConsolidamento* c, TIngombroFRP& ing, const std::string& t, int h, float w, float y,
                         float x)
{
    const std::vector<TPointS> p{{x, y}, {x + w, y}, {x + w, y - 2.0f * h}, {x, y - 2.0f * h}};
    for (const auto& q : p) ing.Allarga(q);
    if (!c) return;
    PoliFrp(*c, p, 0, GDL_LIV_TESTI);
    TestoFrp(*c, {x + w / 2, y - h}, t, "CC", static_cast<float>(h), GDL_LIV_TESTI);
}

std::string LetteraSezione(std::size_t i)
{
    static const char* l[] = {"A", "B", "C", "D", "E", "F"};
    return i < 6 ? l[i] : "";
}

namespace {

// Lays out rows of texts: a title cell of the total width, then the rows
// one under the other, each column as wide as its widest text.
TIngombroFRP TabellaTestiFrp(TDisegnoConsolidamento* c, int h, const std::string& titolo,
                             const std::vector<std::vector<std::string>>& righe, const std::vector<int>& minimi,
                             float y, float x)
{
    TIngombroFRP ing;
    std::vector<float> w(minimi.begin(), minimi.end());
    for (const auto& r : righe)
        for (std::size_t j = 0; j < r.size() && j < w.size(); ++j)
            w[j] = std::max(w[j], static_cast<float>(LarghezzaTestoFRP(r[j], h)));
    float tot = 0;
    for (float v : w) tot += v;
    DisegnaCellaTabella(c, ing, titolo, h, tot, y, x);
    float yy = y;
    for (const auto& r : righe) {
        yy -= 2.0f * h;
        float xx = x;
        for (std::size_t j = 0; j < r.size() && j < w.size(); ++j) {
            DisegnaCellaTabella(c, ing, r[j], h, w[j], yy, xx);
            xx += w[j];
        }
    }
    return ing;
}

} // namespace

void TIngombroFRP::Allarga(TPointS p)
{
    Min.X = std::min(Min.X, p.X), Min.Y = std::min(Min.Y, p.Y);
    Max.X = std::max(Max.X, p.X), Max.Y = std::max(Max.Y, p.Y);
}

// Converts the record's dimensions to the common set used by the outline and the chains: 1 the web
// or full width, 2 and 3 the left and right overhangs, 4 and 5 those of the lower flange, 6 to 8
// the heights. For the circle entry 1 is the radius, half of the diameter stored.
TSezioneTipoFRP SezioneTipoFRP(const vantor2::TSezione& s)
{
    TSezioneTipoFRP t;
    t.Forma = s.Forma;
    auto& d = t.D;
    switch (FormaTipologia(s.Forma)) {
    case TFormaTipologia::Rettangolare: d[1] = s.D[1], d[6] = s.D[2]; break;
    case TFormaTipologia::Circolare: d[1] = s.D[1] / 2; break;
    case TFormaTipologia::aT:
        // The record holds the full flange width and the total height, so the overhangs and the
        // web height are differences. With 30, 60, 80 and 15 the web is 30 wide and 45 high, and
        // each overhang is (80 - 30) / 2 = 25.
        d[1] = s.D[1], d[2] = d[3] = (s.D[3] - s.D[1]) / 2, d[6] = s.D[4], d[7] = s.D[2] - s.D[4];
        break;
    // The two overhangs change places: the record's third dimension is the left one here, its
    // second the right one.
    case TFormaTipologia::Fondazione: d[1] = s.D[1], d[2] = s.D[3], d[3] = s.D[2], d[6] = s.H[1], d[7] = s.H[2]; break;
    case TFormaTipologia::DoppioT:
        d[1] = s.D[3], d[2] = d[3] = d[4] = d[5] = (s.D[1] - s.D[3]) / 2, d[6] = d[8] = s.D[4];
        d[7] = s.D[2] - 2 * s.D[4];
        break;
    default: break;
    }
    return t;
}

// Outlines run anticlockwise and repeat the first point at the end, except the circle, which stays
// open. An unknown shape gives an empty list, which DisegnaSezioneRinforzata tests before it uses
// the outline.
std::vector<TPointS> ContornoSezioneFRP(const TSezioneTipoFRP& s)
{
    const auto& d = s.D;
    std::vector<TPointS> q;
    switch (FormaTipologia(s.Forma)) {
    case TFormaTipologia::Rettangolare: q = {{0, 0}, {d[1], 0}, {d[1], d[6]}, {0, d[6]}, {0, 0}}; break;
    case TFormaTipologia::aT:
        q = {{d[2], 0},        {d[2] + d[1], 0},   {d[2] + d[1], d[7]}, {d[2] + d[1] + d[3], d[7]}, {d[2] + d[1] + d[3], d[7] + d[6]},
             {0, d[7] + d[6]}, {0, d[7]},          {d[2], d[7]},        {d[2], 0}};
        break;
    case TFormaTipologia::Fondazione:
        q = {{0, 0},           {d[2] + d[1] + d[3], 0}, {d[2] + d[1] + d[3], d[6]}, {d[2] + d[1], d[6]}, {d[2] + d[1], d[6] + d[7]},
             {d[2], d[6] + d[7]}, {d[2], d[6]},         {0, d[6]},                  {0, 0}};
        break;
    case TFormaTipologia::DoppioT: {
        const float y1 = d[8], y2 = d[8] + d[7], y3 = d[8] + d[7] + d[6];
        q = {{0, 0},          {d[4] + d[1] + d[5], 0}, {d[4] + d[1] + d[5], y1}, {d[4] + d[1], y1}, {d[4] + d[1], y2},
             {d[4] + d[1] + d[3], y2}, {d[4] + d[1] + d[3], y3}, {d[4] - d[2], y3}, {d[4] - d[2], y2}, {d[4], y2},
             {d[4], y1},      {0, y1},                 {0, 0}};
        // The points above are written from the left end of the lower flange. The shift brings the
        // left end of the upper flange to x = 0, where the dimension chains expect it.
        for (auto& p : q) p.X += d[2] - d[4];
        break;
    }
    case TFormaTipologia::Circolare: q = PoligonoCerchio(36, d[1], d[1], d[1]); break;
    default: break;
    }
    return q;
}

// The extents cover the outline and its dimension chains in the section's own coordinates, without
// the shift by p.X and p.Y. The strengthening and the label are not counted in, so whoever places
// something beside the section must leave room for them.
TIngombroFRP DisegnaSezioneRinforzata(TDisegnoConsolidamento* c, const TSezioneTipoFRP& s,
                                      const TParametriSezioneFRP& p)
{
    const auto& d = s.D;
    const std::vector<TPointS> q0 = ContornoSezioneFRP(s);
    const TCateneFrp k0 = CateneSezioneFrp(s, q0);
    TIngombroFRP ing;
    for (const auto* v : {&q0, &k0.Sotto, &k0.Destra, &k0.Sopra})
        for (const auto& pt : *v) ing.Allarga(pt);
    if (!c) return ing;
    auto sposta = [&](std::vector<TPointS> v) {
        for (auto& pt : v) pt = SpostaFrp(pt, p.X, p.Y);
        return v;
    };
    const auto q = sposta(q0);
    auto P = [&](float x, float y) { return PFrp(p.X + x, p.Y + y); };
    if (!q.empty()) PoliFrp(*c, q, 2, GDL_LIV_SEZIONI);
    QuotaCatenaFrp(*c, sposta(k0.Sotto), true);
    QuotaCatenaFrp(*c, sposta(k0.Destra), false);
    QuotaCatenaFrp(*c, sposta(k0.Sopra), true);

    // The steel thickness comes in mm and is drawn true to scale in cm, 8 mm as 0.8. Fibres are
    // drawn 1 cm thick whatever their thickness is, to stay visible.
    const float t = p.Acciaio ? p.SpessoreAcciaio / 10 : 1.0f;
    const TGestDatLayer taglio = p.Acciaio ? GDL_LIV_RinforzoAcc_Taglio : GDL_LIV_RinforzoFRP_Taglio;
    const TGestDatLayer lungo = p.Acciaio ? GDL_LIV_RinforzoAcc_Long : GDL_LIV_RinforzoFRP_Long;
    auto fascia = [&](std::vector<TPointS> v) {
        if (!v.empty()) PoliFrp(*c, std::move(v), 4, taglio);
    };
    // The web's bottom and top y and its sides.
    float xs = 0, xd = 0, yb = 0, yt = 0;
    switch (FormaTipologia(s.Forma)) {
    case TFormaTipologia::Rettangolare: xs = 0, xd = d[1], yb = 0, yt = d[6]; break;
    case TFormaTipologia::aT: xs = d[2], xd = d[2] + d[1], yb = 0, yt = d[7]; break;
    case TFormaTipologia::Fondazione: xs = d[2], xd = d[2] + d[1], yb = d[6], yt = d[6] + d[7]; break;
    case TFormaTipologia::DoppioT: xs = d[2], xd = d[2] + d[1], yb = d[8], yt = d[8] + d[7]; break;
    default: break;
    }
    const bool rettilinea =
        FormaTipologia(s.Forma) == TFormaTipologia::Rettangolare || FormaTipologia(s.Forma) == TFormaTipologia::aT ||
        FormaTipologia(s.Forma) == TFormaTipologia::Fondazione || FormaTipologia(s.Forma) == TFormaTipologia::DoppioT;
    // Shapes a wrap is not meant for draw nothing: the U from above exists for the foundation and
    // rectangular sections, the U from below for the rectangular and T sections. On the foundation
    // and T sections the legs follow the web and end at the flange.
    switch (p.Fasciatura) {
    case FasciaDueLati:
        if (rettilinea) {
            fascia(StrisciaLatoSezione(P(xs, yb), P(xs, yt), true, 1));
            fascia(StrisciaLatoSezione(P(xd, yb), P(xd, yt), false, 1));
        }
        break;
    case FasciaUSopra:
        if (FormaTipologia(s.Forma) == TFormaTipologia::Fondazione)
            fascia(FasciaUSezione(P(xs, yb), P(xs, yt), P(xd, yt), P(xd, yb), true, 1, 0));
        else if (FormaTipologia(s.Forma) == TFormaTipologia::Rettangolare)
            fascia(FasciaUSezione(P(0, 0), P(0, d[6]), P(d[1], d[6]), P(d[1], 0), true, 1, p.ProfonditaU));
        break;
    case FasciaUSotto:
        if (FormaTipologia(s.Forma) == TFormaTipologia::Rettangolare)
            fascia(FasciaUSezione(P(0, d[6]), P(0, 0), P(d[1], 0), P(d[1], d[6]), false, 1, p.ProfonditaU));
        else if (FormaTipologia(s.Forma) == TFormaTipologia::aT)
            fascia(FasciaUSezione(P(xs, yt), P(xs, yb), P(xd, yb), P(xd, yt), false, 1, 0));
        break;
    case FasciaChiusa:
        if (FormaTipologia(s.Forma) == TFormaTipologia::Circolare) {
            auto a = PoligonoCerchio(36, p.X + d[1], p.Y + d[1], d[1]);
            auto b = PoligonoCerchio(36, p.X + d[1], p.Y + d[1], d[1] + t);
            std::vector<TPointS> v = a;
            // Each circle is closed by repeating its first point before the next begins, so inner
            // and outer edge join along one radius and form a ring instead of leaving a gap.
            v.push_back(a.front());
            v.insert(v.end(), b.begin(), b.end());
            v.push_back(b.front());
            fascia(std::move(v));
        } else if (!q.empty()) {
            // With corner pieces the wrap has to pass over them, so it starts from the outline
            // moved out by their thickness. With t = 0.8 the pieces fill 0 to 0.8 from the face
            // and the wrap 0.8 to 1.6.
            if (p.Scostamento && p.Angolari) fascia(FasciaChiusaSezione(ScostaContornoFrp(q, t), t));
            else fascia(FasciaChiusaSezione(q, 1));
        }
        break;
    default: break;
    }
    // The size test keeps a shape without outline away from the search for a horizontal side,
    // which would end in a range error. Each strip is centred on that side and drawn 1 cm thick,
    // away from the section.
    if (p.Longitudinali && q.size() > 1) {
        if (p.StrisciaSup) {
            const auto [a, b] = LatoOrizzontaleEstremo(q, true);
            const auto [pp, qq] = LarghezzaLatoFrp(a, b, p.LarghezzaSup);
            PoliFrp(*c, {pp, qq, SpostaFrp(qq, 0, 1), SpostaFrp(pp, 0, 1)}, 4, lungo);
        }
        if (p.StrisciaInf) {
            const auto [a, b] = LatoOrizzontaleEstremo(q, false);
            const auto [pp, qq] = LarghezzaLatoFrp(a, b, p.LarghezzaInf);
            PoliFrp(*c, {pp, qq, SpostaFrp(qq, 0, -1), SpostaFrp(pp, 0, -1)}, 4, lungo);
        }
    }
    if (p.Angolari && FormaTipologia(s.Forma) != TFormaTipologia::Circolare)
        for (auto& v : AngolariSpigoliSezione(q, t, p.LatoAngolare)) PoliFrp(*c, std::move(v), 4, lungo);
    // -2 asks for the transverse-fibre title and 0 or more for a number counted from 1, so 0
    // prints "Sezione 1". Any other negative value leaves the section without a title.
    if (p.Etichetta == -2 || p.Etichetta >= 0)
        TestoFrp(*c, {p.X + (ing.Min.X + ing.Max.X) / 2, p.Y + ing.Max.Y + 10},
                 p.Etichetta == -2 ? "Sezione fibre Trasv." : "Sezione " + std::to_string(p.Etichetta + 1), "CD", 10,
                 GDL_LIV_SEZIONI);
    return ing;
}

// Estimates one text height per byte, so "Ancoraggi" at h = 10 takes 90. It is an allowance for
// the cell width, not a measure of the font.
int LarghezzaTestoFRP(const std::string& t, int h) { return static_cast<int>(t.size()) * h; }

// Keeps its own layout instead of TabellaTestiFrp because the first and last columns have widths
// that do not follow the texts in them. With h = 10 and short numbers the columns are 30, 90, 90,
// 60, 110 and 90, in all 470. The heading row is drawn even without data rows, so callers skip the
// call when there are none.
TIngombroFRP DisegnaTabellaFibreLongitudinali(TDisegnoConsolidamento* c, int h, bool trattini,
                                              const std::vector<TDatiTabellaFRPLong>& righe, float y, float x)
{
    std::vector<std::vector<std::string>> r{{"-", "Larg.[cm]", "Lung.[cm]", "n.str.", "sp.str.[mm]", "Ancoraggi"}};
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const auto& e = righe[i];
        r.push_back({trattini ? "-" : LetteraSezione(i), NumeroFrp(e.Larg, 0), NumeroFrp(e.Lungh, 0),
                     NumeroFrp(e.Nstrati, 0), NumeroFrp(e.SpesStrati, 1), e.AncEstr ? "Presenti" : "---"});
    }
    // The label column measured on "xxx", the last one on "Presenti".
    const int w0 = righe.empty() ? 0 : LarghezzaTestoFRP("xxx", h);
    const int w5 = std::max(LarghezzaTestoFRP("Ancoraggi", h), righe.empty() ? 0 : LarghezzaTestoFRP("Presenti", h));
    std::vector<float> w{static_cast<float>(w0), 0, 0, 0, 0, static_cast<float>(w5)};
    for (const auto& riga : r)
        for (std::size_t j = 1; j < 5; ++j) w[j] = std::max(w[j], static_cast<float>(LarghezzaTestoFRP(riga[j], h)));
    TIngombroFRP ing;
    float tot = 0;
    for (float v : w) tot += v;
    DisegnaCellaTabella(c, ing, "Dati fibre longitudinali", h, tot, y, x);
    float yy = y;
    for (const auto& riga : r) {
        yy -= 2.0f * h;
        float xx = x;
        for (std::size_t j = 0; j < 6; ++j) {
            DisegnaCellaTabella(c, ing, riga[j], h, w[j], yy, xx);
            xx += w[j];
        }
    }
    return ing;
}

// The row of z2 comes above that of z1, so the head of a column stands over its foot. `lung1`
// belongs to z1 and `lung2` to z2. When neither zone is present nothing is drawn and the extents
// returned are the initial ones, which callers test with Vuoto before they move on.
TIngombroFRP DisegnaTabellaFibreTrasversali(TDisegnoConsolidamento* c, int h, bool trattini, bool piedeTesta,
                                            bool continuo, float lung1, float lung2, const TZonaTrasvFRP& z1,
                                            const TZonaTrasvFRP& z2, float y, float x)
{
    if (!z1.Presente && !z2.Presente) return {};
    auto etichetta = [&](bool uno) -> std::string {
        if (!piedeTesta) return uno ? "FTF" : "FTI";
        if (trattini) return "-";
        return uno ? "Piede" : "Testa";
    };
    // The pitch is the distance between strip centres when the first and last strips end flush
    // with the zone: over 100 cm, 4 strips of 10 cm give (100 - 10) / 3 = 30.0. Fewer than two
    // strips must not reach the division.
    auto riga = [&](const TZonaTrasvFRP& z, float lung, bool uno) -> std::vector<std::string> {
        // One strip has no pitch: the cell shows "-" as for a continuous sheet.
        const std::string passo = continuo || z.NumStrisce < 2
                                      ? "-"
                                      : NumeroFrp((lung - z.Larghezza) / (z.NumStrisce - 1), 1);
        return {etichetta(uno), passo, continuo ? "-" : NumeroFrp(z.Larghezza, 1), NumeroFrp(z.Strati, 0),
                NumeroFrp(z.Spessore, 1)};
    };
    std::vector<std::vector<std::string>> righe{{"-", "Passo [cm]", "Largh. [cm]", "n.str.", "sp.str.[mm]"}};
    if (z2.Presente) righe.push_back(riga(z2, lung2, false));
    if (z1.Presente) righe.push_back(riga(z1, lung1, true));
    return TabellaTestiFrp(c, h, "Dati fibre trasversali", righe, {0, 0, 0, 0, 0}, y, x);
}

void ScriviLegendaMateriale(TDisegnoConsolidamento& c, const vantor2::TMaterFrp& f, int h, float y, float x)
{
    const std::string righe[4] = {"Materiale: " + f.Nome, "Mod. El.: " + NumeroFrp(f.Ef, 2) + " GPa",
                                  "Res. Car.: " + NumeroFrp(f.ffk(), 2) + " MPa",
                                  "Def. Car.: " + NumeroFrp(f.EpsFk, 2) + " \u2030"};
    for (int i = 0; i < 4; ++i)
        TestoFrp(c, {x, y - static_cast<float>(i) * (h + 5)}, righe[i], "LC", static_cast<float>(h), GDL_LIV_TESTI);
}

// Reads one transverse zone starting at byte `o` of the record. The fields are packed without
// alignment, so the offsets follow the stored sizes and cannot be replaced by a struct laid over
// the bytes. The extension is a percentage of the member's length, which the callers turn into cm.
TZonaTrasvFRP ZonaTrasvRecordFRP(const nubrel::TRecordFrp& r, std::size_t o)
{
    TZonaTrasvFRP z;
    z.Presente = r.Byte.Get<uint8_t>(o) != 0;
    z.Estensione = r.Byte.Get<float>(o + 1);
    z.NumStrisce = r.Byte.Get<int32_t>(o + 5);
    z.Larghezza = r.Byte.Get<float>(o + 9);
    z.Strati = r.Byte.Get<uint8_t>(o + 13);
    z.Spessore = r.Byte.Get<float>(o + 14);
    z.Ancoraggio = r.Byte.Get<float>(o + 22);
    return z;
}

// Reads two groups, first the top strips (width at 260, zones from 264), then the bottom ones (694
// and 698), each with three zones 110 bytes apart. Absent zones are skipped, so the letters of the
// table follow the rows present. Two groups of three give at most six rows, as many as
// LetteraSezione has letters.
std::vector<TDatiTabellaFRPLong> RigheFibreLongTrave(const nubrel::TRecordFrp& r, float L)
{
    std::vector<TDatiTabellaFRPLong> out;
    const float ancI = r.Byte.Get<float>(1254), ancJ = r.Byte.Get<float>(1258);
    for (const auto& [larg, zone] : {std::pair<std::size_t, std::size_t>{260, 264}, {694, 698}}) {
        for (int k = 0; k < 3; ++k) {
            const std::size_t o = zone + 110 * static_cast<std::size_t>(k);
            if (r.Byte.Get<uint8_t>(o) == 0) continue;
            // The record keeps one anchorage for each end of the member: the first zone takes the
            // one at 1254, the last the one at 1258, and the middle zone has none.
            const float anc = k == 0 ? ancI : k == 2 ? ancJ : 0.0f;
            // The zone's length is stored as a percentage: 30 on a member of 500 cm gives 150 cm.
            // An end anchorage counts as present from 3.00 upwards after rounding to hundredths,
            // so 2.996 passes and 2.99 does not.
            out.push_back({r.Byte.Get<float>(larg), L * r.Byte.Get<float>(o + 1) / 100, r.Byte.Get<uint8_t>(o + 5),
                           r.Byte.Get<float>(o + 6), std::round(anc * 100) >= 300});
        }
    }
    return out;
}

namespace {

// The member, its record and its section type, or the reason why not.
struct TAstaFrpLetta {
    nubrel::TRecordFrp R;
    TSezioneTipoFRP S;
    std::string Errore;
};

// Each number is checked before it is used as an index: the member, then its strengthening, the
// kind of strengthening, the section type and the material. The first failure ends the reading
// with its message, and the fields filled so far must not be used, so callers test `Errore` first.
TAstaFrpLetta LeggiAstaFrp(const nubrel::TInputMovra& m, int asta, std::initializer_list<int> tipi,
                           const char* cosa)
{
    TAstaFrpLetta out;
    const std::string nome = "Asta " + std::to_string(asta);
    if (asta < 1 || asta > m.GestioneAste.getNumElemsGlob()) {
        out.Errore = nome + ": l'asta non esiste nel modello.";
        return out;
    }
    const auto& a = m.GestioneAste.getAstaGlob(asta);
    if (a.IdFrp < 1 || a.IdFrp > m.GestioneFrp.Conta()) {
        out.Errore = nome + ": l'asta non ha un rinforzo FRP o in acciaio.";
        return out;
    }
    out.R = m.GestioneFrp.GetFrp(a.IdFrp);
    if (std::find(tipi.begin(), tipi.end(), out.R.TipoElemento()) == tipi.end()) {
        out.Errore = nome + ": il rinforzo " + std::to_string(a.IdFrp) + " non e' di " + cosa + ".";
        return out;
    }
    if (a.Sezione < 1 || a.Sezione > m.EditorTipologie.numTipologie()) {
        out.Errore = nome + ": l'asta ha un rinforzo ma nessuna tipologia di sezione; la sezione rinforzata non si "
                            "disegna.";
        return out;
    }
    out.S = SezioneTipoFRP(m.EditorTipologie.Tipologia(a.Sezione));
    const int n = out.R.Materiale();
    // Only class 0 is refused for a material number out of range, because its legend reads the
    // fibre table with it directly. For the other classes LegendaAstaFrp tests the number itself
    // and leaves the name empty.
    if (out.R.Classe() == 0 && (n < 1 || n > vantor2::NumMaterialiPerTipo)) {
        out.Errore = nome + ": il materiale fibroso " + std::to_string(n) + " del rinforzo non e' tra 1 e 10.";
        return out;
    }
    return out;
}

// For class 0 the material number must already have passed the check in LeggiAstaFrp, as it is
// used here without another test.
void LegendaAstaFrp(TSezioneFrpAsta& out, const nubrel::TInputMovra& m, const nubrel::TRecordFrp& r, float y,
                    float x)
{
    const int n = r.Materiale();
    if (r.Classe() == 0) {
        ScriviLegendaMateriale(out.Disegno, m.EditorMateriali.Frp(n), 10, y, x);
    } else {
        std::string nome;
        if (n >= 1 && n <= vantor2::NumMaterialiPerTipo)
            nome = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, n).Nome;
        TestoFrp(out.Disegno, {x, y}, "Materiale: " + nome, "LC", 10, GDL_LIV_TESTI);
    }
}

// The length of model member `asta` between its two nodes (cm).
float LunghezzaAstaFrp(const nubrel::TInputMovra& m, int asta)
{
    const auto& am = m.GestioneAste.getAstaGlob(asta);
    const auto ni = m.GestioneNodi.getNodo(am.Piano1, am.Filo1), nj = m.GestioneNodi.getNodo(am.Piano2, am.Filo2);
    return static_cast<float>(std::sqrt(double(nj.X - ni.X) * (nj.X - ni.X) + double(nj.Y - ni.Y) * (nj.Y - ni.Y) +
                                        double(nj.Z - ni.Z) * (nj.Z - ni.Z)));
}

} // namespace

TSezioneFrpAsta SezioneFrpTraveModello(const nubrel::TInputMovra& m, int asta)
{
    TSezioneFrpAsta out;
    auto a = LeggiAstaFrp(m, asta, {3, 4, 5}, "una trave");
    if (!a.Errore.empty()) {
        out.Errore = a.Errore;
        return out;
    }
    const auto& r = a.R;
    const float L = LunghezzaAstaFrp(m, asta);
    // Two transverse zones 122 bytes apart, with the same layout as those of the columns.
    const TZonaTrasvFRP fti = ZonaTrasvRecordFRP(r, 8), ftf = ZonaTrasvRecordFRP(r, 130);
    auto presente = [&](std::size_t o) {
        for (int k = 0; k < 3; ++k)
            if (r.Byte.Get<uint8_t>(o + 110 * static_cast<std::size_t>(k)) != 0) return true;
        return false;
    };
    auto& p = out.Parametri;
    const bool trasv = fti.Presente || ftf.Presente;
    p.Fasciatura = trasv ? static_cast<int>(r.Disposizione()) : 0;
    p.Acciaio = r.Classe() != 0;
    // The section shows one thickness for the whole wrap: the first zone's when it is present,
    // else the second's.
    p.SpessoreAcciaio = fti.Presente ? fti.Spessore : ftf.Spessore;
    p.StrisciaSup = presente(264);
    p.StrisciaInf = presente(698);
    p.Longitudinali = p.StrisciaSup || p.StrisciaInf;
    p.LarghezzaSup = r.Byte.Get<float>(260);
    p.LarghezzaInf = r.Byte.Get<float>(694);
    p.Etichetta = trasv ? -2 : 0;
    out.Sezione = DisegnaSezioneRinforzata(&out.Disegno, a.S, p);
    out.Righe = RigheFibreLongTrave(r, L);
    // The tables and the legend stand in a row with their tops near the top of the section's
    // extents. `x` moves on only past a piece that was really drawn, so a missing table leaves no
    // gap.
    float x = out.Sezione.Max.X + 100, y = out.Sezione.Max.Y;
    if (!out.Righe.empty()) {
        out.Tabella = DisegnaTabellaFibreLongitudinali(&out.Disegno, 10, false, out.Righe, y, x);
        x = out.Tabella.Max.X + 20;
    }
    // The second zone is passed as z1 and the first as z2, which puts the FTI row above the FTF
    // row. The lengths have to be swapped along with them.
    const auto tt = DisegnaTabellaFibreTrasversali(&out.Disegno, 10, false, false, r.Fasciato() == 0,
                                                   L * ftf.Estensione / 100, L * fti.Estensione / 100, ftf, fti, y, x);
    if (!tt.Vuoto()) x = tt.Max.X + 20;
    LegendaAstaFrp(out, m, r, y - 10, x);
    return out;
}

TSezioneFrpAsta SezioneFrpPilastroModello(const nubrel::TInputMovra& m, int asta)
{
    TSezioneFrpAsta out;
    auto a = LeggiAstaFrp(m, asta, {1, 2, 6}, "un pilastro");
    if (!a.Errore.empty()) {
        out.Errore = a.Errore;
        return out;
    }
    const auto& r = a.R;
    const float L = LunghezzaAstaFrp(m, asta);
    // One zone over the whole height (byte 252) replaces the separate head and foot zones. Once it
    // is chosen, the flags of those two are ignored for the wrap, the thickness and the anchorage.
    const bool intera = r.Disposizione() != 0;
    const TZonaTrasvFRP testa = ZonaTrasvRecordFRP(r, 8), piede = ZonaTrasvRecordFRP(r, 130),
                        tutta = ZonaTrasvRecordFRP(r, 252);
    const bool trasv = intera ? tutta.Presente : (testa.Presente || piede.Presente);
    const bool lungo = r.Byte.Get<uint8_t>(374) != 0;
    auto& p = out.Parametri;
    p.Fasciatura = trasv ? FasciaChiusa : FasciaNessuna;
    // Sends the closed wrap around the outside of the corner pieces; without such pieces it has no
    // effect.
    p.Scostamento = true;
    p.LatoAngolare = r.Byte.Get<float>(383);
    p.Angolari = lungo;
    p.Acciaio = r.Classe() != 0;
    p.SpessoreAcciaio = intera ? tutta.Spessore : testa.Presente ? testa.Spessore : piede.Spessore;
    p.Etichetta = trasv ? -2 : 0;
    out.Sezione = DisegnaSezioneRinforzata(&out.Disegno, a.S, p);
    float x = out.Sezione.Max.X + 100, y = out.Sezione.Max.Y;
    // Corner pieces are not drawn on a circular section, so it gets no row for them either. The
    // table has a single row, labelled "-", whose width is the leg of the corner piece and whose
    // length is the whole member.
    if (lungo && FormaTipologia(a.S.Forma) != TFormaTipologia::Circolare) {
        bool anc = false;
        // With steel the anchorage stays "---". With fibres it follows the transverse zones in
        // use, where one of head and foot reaching 3.00 is enough.
        if (!p.Acciaio)
            anc = intera ? std::round(tutta.Ancoraggio * 100) >= 300
                         : std::round(testa.Ancoraggio * 100) >= 300 || std::round(piede.Ancoraggio * 100) >= 300;
        out.Righe.push_back({r.Byte.Get<float>(383), L, r.Byte.Get<uint8_t>(387), r.Byte.Get<float>(388), anc});
        out.Tabella = DisegnaTabellaFibreLongitudinali(&out.Disegno, 10, true, out.Righe, y, x);
        x = out.Tabella.Max.X + 20;
    }
    // The table lists the foot and head zones only. With a single zone over the whole height it is
    // left out and the legend takes its place in the row.
    if (!intera) {
        const auto tt = DisegnaTabellaFibreTrasversali(&out.Disegno, 10, false, true, r.Fasciato() == 0,
                                                       L * piede.Estensione / 100, L * testa.Estensione / 100, piede,
                                                       testa, y, x);
        if (!tt.Vuoto()) x = tt.Max.X + 20;
    }
    LegendaAstaFrp(out, m, r, y - 10, x);
    return out;
}

} // namespace drawings::rinforzi
