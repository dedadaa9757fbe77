// Level and run helpers, tie and stirrup shapes and the bars of a panel's
// section of the wall drawing data.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "checkdata/walls/UDatiPareteSismica.h"
#include "checks/walls/UProgettoPareti.h"
#include "drawings/pareti/PaCA_Graficizzazione.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"

namespace drawings::pareti {

namespace {

// Half-length of the cutting lines. Crossings are sought only between -Lontano and Lontano, so a
// polygon has to lie inside that range to be cut completely.
constexpr double Lontano = 10000000.0;

// Crossings of a polygon with the segment (x1, y1)-(x2, y2), repeats
// within 0.01 dropped, ordered from the segment's first end.
vantor::TVetPointS Tagli(const vantor::TVetPointS& pol, double x1, double y1, double x2, double y2)
{
    vantor::TVetPointS r;
    if (pol.size() < 2)
        return r;
    const auto P = checkdata::PoligonoDaPunti(pol);
    int n = 0;
    vantor::TPointArrayS pts{};
    vantor::Libreriag::IntersSegPoligono(x1, y1, x2, y2, P.N, P.P, n, pts, 3, false);
    for (int i = 0; i < n; ++i)
        r.push_back(pts[i]);
    // A line through a corner can meet both sides that share it. Dropping the repeat keeps that
    // corner as one crossing, since the callers read the list as successive ends of runs.
    vantor::Matematica::EliminaPuntiRipetuti(r, 0.01);
    vantor::Matematica::OrdinaPuntiSuRetta(r, x1, y1);
    return r;
}

} // namespace

// The cutting line starts at the bottom, so the ordinates come back in ascending order.
// QuoteElementoSuVerticale relies on this to read the first two as a lower and an upper end.
std::vector<float> TagliVerticali(const vantor::TVetPointS& pol, float x)
{
    std::vector<float> r;
    for (const auto& q : Tagli(pol, x, -Lontano, x, Lontano))
        r.push_back(q.Y);
    return r;
}

// Abscissas come back from left to right, which lets TrattiArmaturaOrizzontaleAQuota take even
// places as starts and odd places as ends of bar runs.
std::vector<float> TagliOrizzontali(const vantor::TVetPointS& pol, float y)
{
    std::vector<float> r;
    for (const auto& q : Tagli(pol, -Lontano, y, Lontano, y))
        r.push_back(q.X);
    return r;
}

// --- Level and run helpers ---------------------------------------------------

void GeometriaSezioneAQuota(const checks::TDatiForo& fori, bool usaFori, TGeomSez& g, float spess, float lung,
                            float y)
{
    // The openings are emptied before usaFori is tested, so a reused g keeps none from an earlier
    // level. Trasla_SX and Trasla_DX are not set here and keep the values they had.
    g.Base_Par = lung;
    g.Spess = spess;
    g.NFori = 0;
    g.DFori.clear();
    if (!usaFori)
        return;
    // Both ends of an opening's height count as inside: with Y 100 and L_H 210 it is cut at level
    // 100 and still at 310.
    for (const auto& f : fori.GeomForo)
        if (f.Y <= y && y <= f.Y + f.L_H) {
            if (g.NFori == 255)
                vantor::LanciaRangeError(256, 0, 255);
            ++g.NFori;
            g.DFori.push_back({static_cast<float>(f.X), static_cast<float>(f.L_B)});
        }
}

// Sorts only the index list, by exchange, and leaves the openings in place. The last position,
// ultimo, is included, so -1 stands for an empty list and does nothing. Abscissas 300, 100, 200
// turn indices 0, 1, 2 into 1, 0, 2 after the first pass and 1, 2, 0 after the second.
void OrdinaForiPerAscissa(const checks::TDatiForo& fori, int ultimo, TVettI& indici)
{
    auto chiave = [&](int32_t k) { return vantor::At(fori.GeomForo, k).X; };
    for (int i = 0; i <= ultimo; ++i)
        for (int j = i; j <= ultimo; ++j)
            if (chiave(vantor::At(indici, j)) < chiave(vantor::At(indici, i)))
                std::swap(indici[static_cast<std::size_t>(i)], indici[static_cast<std::size_t>(j)]);
}

// Same exchange sort as OrdinaForiPerAscissa, with the opening's Y as the key; ultimo is again the
// last position included.
void OrdinaForiPerQuota(const checks::TDatiForo& fori, int ultimo, TVettI& indici)
{
    auto chiave = [&](int32_t k) { return vantor::At(fori.GeomForo, k).Y; };
    for (int i = 0; i <= ultimo; ++i)
        for (int j = i; j <= ultimo; ++j)
            if (chiave(vantor::At(indici, j)) < chiave(vantor::At(indici, i)))
                std::swap(indici[static_cast<std::size_t>(i)], indici[static_cast<std::size_t>(j)]);
}

// Puts back in order a flat list of start and end pairs after one pair was appended. With 0, 500
// cut by an opening 100 to 200 the list arrives as 0, 500, 100, 200; at i = 1 the 200 is less than
// 500, the three values rotate and the list becomes 0, 100, 200, 500. It is a single pass, meant
// for a list that was ordered before the last pair came in.
void RiordinaTrattiConForo(TVettS& v)
{
    const int n = static_cast<int>(v.size());
    for (int i = 0; i + 2 < n; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (!(v[u + 2] < v[u]))
            continue;
        // An even place is a start, so the whole pair has to move with it; the partner at i + 3
        // must exist, otherwise a range error is raised.
        if (i % 2 == 0) {
            if (u + 3 >= v.size())
                vantor::LanciaRangeError(i + 3, 0, n - 1);
            std::swap(v[u], v[u + 2]);
            std::swap(v[u + 1], v[u + 3]);
        } else {
            // An odd place is an end: the appended pair falls inside this run, so its two values
            // slide in front of the old end and split the run in two.
            const float a = v[u], b = v[u + 1], c = v[u + 2];
            v[u] = b;
            v[u + 1] = c;
            v[u + 2] = a;
        }
    }
}

// Takes the wall outline's crossings at level y as bar runs, then cuts out the openings that reach
// this level. The margin m widens each opening's height above and below, so a bar passing just
// over or under it is interrupted too; t shortens the finished runs at both ends.
void TrattiArmaturaOrizzontaleAQuota(const checks::TDatiForo& fori, const TDProvv_GrafPSCA& P, TVettS& tratti,
                                     float y, float m, float t)
{
    tratti.clear();
    const auto x = TagliOrizzontali(P.Pol_PuntiParete, y);
    if (x.size() < 2)
        return;
    tratti = x;
    TVettI ind;
    for (std::size_t k = 0; k < fori.GeomForo.size(); ++k) {
        const auto& f = fori.GeomForo[k];
        if (f.Y - m <= y && y <= f.Y + f.L_H + m)
            ind.push_back(static_cast<int32_t>(k));
    }
    // The cuts below compare an opening only with the first start and the last end, so the
    // openings must be taken from left to right.
    OrdinaForiPerAscissa(fori, static_cast<int>(ind.size()) - 1, ind);
    for (const int32_t k : ind) {
        const auto& f = fori.GeomForo[static_cast<std::size_t>(k)];
        const float xs = static_cast<float>(f.X), xe = static_cast<float>(f.X + f.L_B);
        // An opening inside the runs adds a pair that splits one of them. One that reaches the
        // last end only shortens it: 0 to 500 with an opening from 400 to 500 ends at 400. One
        // that begins at or before the first start moves that start to its right edge.
        if (xs > tratti.front()) {
            if (tratti.back() > xe) {
                tratti.push_back(xs);
                tratti.push_back(xe);
            } else
                tratti.back() = xs;
        } else
            tratti.front() = xe;
        RiordinaTrattiConForo(tratti);
    }
    // Starts move right and ends move left: 0, 100, 200, 500 with t = 3 becomes 3, 97, 203, 497.
    for (std::size_t i = 0; i < tratti.size(); ++i)
        tratti[i] += i % 2 == 0 ? t : -t;
}

void QuoteArmatureOrizzontaliPannelli(const std::vector<TDatiOutPannello>& dop, const TDProvv_GrafPSCA& P,
                                      std::vector<TVettS>& quote)
{
    const std::size_t n = P.Inp_Graf_El.size();
    quote.assign(n, {});
    if (n == 0)
        return;
    // Half a diameter, from mm to cm, so the lowest bar rests on the base. The first panel's
    // diameter sets it for the whole wall.
    float h = vantor::At(dop, 0).ArmProg.ArmOr.DiametroProgetto / 20.0f;
    float alto = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // h is not reset between panels: the level that no longer fitted below one panel's top
        // opens the next. From 0.5 with spacing 20 and top 300 the first panel ends at 280.5 and
        // the next begins at 300.5, so the spacing runs on unbroken.
        quote[i].push_back(h);
        for (const auto& q : vantor::At(P.Pol_PuntiLiv, i))
            alto = std::max(alto, q.Y);
        // Without a positive spacing the loop below would never end. The panel then keeps its
        // single level, and the next one starts from the same h.
        const float s = vantor::At(dop, i).ArmProg.ArmOr.Interax;
        if (!(s > 0))
            continue;
        for (;;) {
            h += s;
            if (alto > h)
                quote[i].push_back(h);
            else
                break;
        }
    }
}

// The first panel decides for the whole wall; when neither edge has ties the list is left empty.
void QuoteStaffeBordi(const std::vector<TDatiOutPannello>& dop, TVettS& quote)
{
    quote.clear();
    const auto& b = vantor::At(dop, 0).ArmProg.DatiArmTrasvAggBordiParete;
    if (b.Byte_Presenza_SX == 0 && b.Byte_Presenza_DX == 0)
        return;
    QuoteStaffeBordi(b.Interasse, b.SviluppoVerticale, quote);
}

// Steps up from s/2 by s while below H, then replaces the levels if they are too few. With s = 20
// and H = 100 the steps give 10, 30, 50, 70, 90, but six are required, so the result is 10, 26,
// 42, 58, 74, 90. The first level is given even when H is less than s/2.
void QuoteStaffeBordi(float s, float H, TVettS& quote)
{
    quote.clear();
    if (!(s > 0))
        return;
    quote.push_back(s / 2);
    for (int k = 1;; ++k) {
        // Computed from k each time rather than summed up, so rounding does not build up over many
        // ties.
        const float h = s / 2 + static_cast<float>(k) * s;
        if (!(H > h))
            break;
        quote.push_back(h);
    }
    // Never fewer than the design asks over the confined height, both ends
    // included (ceil(H / s) + 1): then evenly from s/2 to H - s/2, no farther
    // apart than the design spacing.
    const double richiesti = std::ceil(H / s - 1e-6) + 1;
    if (richiesti > 10000)
        vantor::LanciaRangeError(static_cast<long long>(richiesti), 1, 10000);
    // A negative H makes the required number negative, which must not be converted to an unsigned
    // count.
    const auto n = static_cast<std::size_t>(std::max(0.0, richiesti));
    if (n > quote.size() && n >= 2 && H > s) {
        quote.clear();
        for (std::size_t k = 0; k < n; ++k)
            quote.push_back(static_cast<float>(s / 2.0 + (H - s) * static_cast<double>(k) / static_cast<double>(n - 1)));
    }
}

// True when h lies strictly between the lowest and highest of the first four corners of some
// section; a level exactly on an edge does not count. A polygon with fewer than four points raises
// a range error.
bool QuotaInternaSezione(const TVettPol& sezioni, float h)
{
    for (const auto& p : sezioni) {
        if (p.size() < 4)
            vantor::LanciaRangeError(3, 0, static_cast<long long>(p.size()) - 1);
        float a = p[0].Y, b = p[0].Y;
        for (int k = 1; k < 4; ++k) {
            a = std::min(a, p[static_cast<std::size_t>(k)].Y);
            b = std::max(b, p[static_cast<std::size_t>(k)].Y);
        }
        if (a < h && h < b)
            return true;
    }
    return false;
}

void QuoteElementoSuVerticale(const TPolUnit& poligoni, float& basso, float& alto, float x)
{
    // Equal values also mean that nothing was found yet: the first polygon with two crossings sets
    // them and later ones are then ignored. If none is met, both stay zero.
    basso = alto = 0;
    for (const auto& p : poligoni) {
        if (p.empty())
            continue;
        float a = p[0].X, b = p[0].X;
        for (const auto& q : p) {
            a = std::min(a, q.X);
            b = std::max(b, q.X);
        }
        if (!(a <= x && x <= b))
            continue;
        const auto y = TagliVerticali(p, x);
        if (y.size() >= 2 && basso == alto) {
            basso = y[0];
            alto = y[1];
        }
    }
}

// --- Shapes ------------------------------------------------------------------

void ArcoPoligonale(int n, TArrayPoints& out, float yc, float xc, float r, float fine, float inizio)
{
    out.clear();
    // The step divides by n - 1, so at least two points are needed. Angles are in radians, and the
    // end angle comes before the start angle in the parameters.
    n = std::max(n, 2);
    for (int i = 0; i < n; ++i) {
        const double a = inizio + (fine - inizio) * static_cast<double>(i) / (n - 1);
        out.push_back({static_cast<float>(xc + r * std::cos(a)), static_cast<float>(yc + r * std::sin(a))});
    }
}

// The angle is in radians. The centre is passed ordinate first, while the result takes the
// abscissa first.
void PuntoPolare(float& x, float& y, float angolo, float dist, float y0, float x0)
{
    x = static_cast<float>(x0 + dist * std::cos(angolo));
    y = static_cast<float>(y0 + dist * std::sin(angolo));
}

// Both hooks have length b and slope at 45 degrees down to the right, into the tie. They leave the
// corner's two sides at a distance of a times the square root of 2, which sets them 2a apart; with
// a equal to the bar's radius plus the tie's, the bar fits between them. The first list ends at
// the corner and the second starts there, so callers can put the other sides in between.
void AngoloStaffaConGanci(TArrayPoints& primo, TArrayPoints& secondo, float a, float b, float y, float x)
{
    const float r2 = std::numbers::sqrt2_v<float>;
    primo = {{x + b / r2, y - r2 * a - b / r2}, {x, y - r2 * a}, {x, y}};
    secondo = {{x, y}, {x + r2 * a, y}, {x + r2 * a + b / r2, y - b / r2}};
}

void StaffaBordoSezione(const TDatiOutPannello& el, const checkdata::TInputPSCA& in, TArrayPoints& out,
                        bool sinistra, const TDProvv_GrafPSCA& P, float k, float w, float y0, float x0)
{
    const auto& a = el.ArmProg;
    const float S0 = vantor::At(in.DIP, 0).Geo.Spess;
    const float fiL = a.DatiArmLegature.Diametro, fiT = a.DatiArmTrasvAggBordiParete.Diametro;
    const float fiO = a.ArmOr.DiametroProgetto, fiV = a.ArmV.DiametroProgetto;
    const float lambda = k * fiL / 10;
    // Distance of the tie's axis from the concrete faces, in cm. Cover 3, tie 8 mm and horizontal
    // bars 10 mm give 1.0 + 3 - 0.4 = 3.6.
    const float g = std::max(fiT / 10, fiO / 10) + in.Geom.Coprif - fiT / 20;
    const float b = fiV / 20 + fiT / 20;
    // xa is the tie's left side at either edge. On the right, a width of 300, w = 40 and g = 3.6
    // give 256.4, so the far side stands at 296.4, again g from the end.
    const float xa = sinistra ? x0 + g : x0 + P.Base_P - w - g;
    TArrayPoints p1, p2;
    AngoloStaffaConGanci(p1, p2, b, lambda, y0 + S0 - g, xa);
    out = p1;
    out.push_back({xa, y0 + g});
    out.push_back({xa + w, y0 + g});
    out.push_back({xa + w, y0 + S0 - g});
    out.insert(out.end(), p2.begin(), p2.end());
}

// Here x0, y0 is the lower left corner of the tie's axis and w, h are axis measures, so the caller
// has already taken off the cover. A 16 mm bar in an 8 mm tie puts the hooks 1.2 cm to each side
// of the bar's centre.
void StaffaChiusa(int fiInt, int fiStaffa, TArrayPoints& out, float k, float h, float w, float y0, float x0)
{
    TArrayPoints p1, p2;
    AngoloStaffaConGanci(p1, p2, fiInt / 20.0f + fiStaffa / 20.0f, k * fiStaffa / 10.0f, y0 + h, x0);
    out = p1;
    out.push_back({x0, y0});
    out.push_back({x0 + w, y0});
    out.push_back({x0 + w, y0 + h});
    out.insert(out.end(), p2.begin(), p2.end());
}

void LegaturaSezione(int fiBarra, int fiLeg, TArrayPoints& out, float lambda, float y1, float y2, float x)
{
    out.clear();
    const double pi = std::numbers::pi;
    const double c = (y1 + y2) / 2.0, d = std::fabs(c - y2);
    // Radius of the tie's axis around a bar. With a 16 mm bar and an 8 mm tie it is 1.2 cm.
    const double rho = fiBarra / 20.0 + fiLeg / 20.0;
    // Two bar lines closer than the tie's bend: no tie can be drawn.
    if (!(rho < d))
        return;
    // Slope of the straight leg that passes midway between the bars and touches both bends. Bars
    // at 4 and 26 give d = 11 and, with rho = 1.2, about 0.109 radians. The test above also keeps
    // the ratio below 1, as asin needs.
    const float alfa = static_cast<float>(std::asin(rho / d));
    TArrayPoints sopra, sotto;
    ArcoPoligonale(7, sopra, std::max(y1, y2), x, static_cast<float>(rho), alfa + static_cast<float>(pi),
                   alfa + static_cast<float>(pi / 4));
    float hx = 0, hy = 0;
    // The hook leaves the arc's first point along its tangent, a right angle back from the radius
    // at alfa + pi/4.
    PuntoPolare(hx, hy, alfa - static_cast<float>(pi / 4), lambda, sopra[0].Y, sopra[0].X);
    out.push_back({hx, hy});
    out.insert(out.end(), sopra.begin(), sopra.end());
    ArcoPoligonale(7, sotto, std::min(y1, y2), x, static_cast<float>(rho), alfa + static_cast<float>(2 * pi),
                   alfa + static_cast<float>(5 * pi / 4));
    // Taken backwards, so that the leg runs from the end of the upper bend to the matching end of
    // the lower one and the path then finishes at the second hook.
    out.insert(out.end(), sotto.rbegin(), sotto.rend());
    PuntoPolare(hx, hy, alfa + static_cast<float>(3 * pi / 4), lambda, sotto[0].Y, sotto[0].X);
    out.push_back({hx, hy});
}

// --- Bars of a panel's section -----------------------------------------------

namespace {

// The panel's designed longitudinal bars of the section: the vertical
// bars' diameter, laid uniformly or by zones with the spacings of the end
// zones and of the middle as the storey design kept them, the first row
// inside the cover and the horizontal bars. The stored spacing is the one
// the design reached, so it is given back a hair larger, lest its
// single-precision rounding add a row.
checks::TArmaturaVerticalePareteCA ArmLSez(const TArmProg& arm, float cop)
{
    checks::TArmaturaVerticalePareteCA a;
    const int fiV = arm.ArmV.DiametroProgetto, fiO = arm.ArmOr.DiametroProgetto;
    a.Uniforme = arm.BDispUnifArm;
    a.Fi = fiV;
    // Axis of the first row: cover 3, horizontal bars 10 mm and vertical bars 16 mm give 3 + 1 +
    // 0.8 = 4.8 cm.
    a.Bordo = cop + fiO / 10.0 + fiV / 20.0;
    a.PassoBordo = arm.ArmV.Interax * (1 + 1e-5);
    a.PassoCentro = arm.ArmV.Interax_BlocInt * (1 + 1e-5);
    return a;
}

} // namespace

// The two constants have to stay equal; changing only one of them stops the build.
static_assert(ElemArmProg::LungConfinata == checks::ElemPareteCA::LungConfinataElem);

// The first polygon is the wall between its two end offsets, and the ones after it are the
// openings. Bars are then laid over the whole length and those that fall in an opening are left
// out.
void VerificaSezioneParetePezzi(const TArmProg& arm, const TGeomSez& g, bool monoStrato, float cop, float spess,
                                std::vector<vantor::TVetPointS>& poligoni, std::vector<TBarraSezione>& barre)
{
    poligoni.clear();
    barre.clear();
    const float x0 = g.Trasla_SX, x1 = g.Base_Par - g.Trasla_DX;
    poligoni.push_back({{x0, 0}, {x1, 0}, {x1, spess}, {x0, spess}});
    for (const auto& f : g.DFori) {
        if (poligoni.size() >= 22)
            vantor::LanciaRangeError(22, 0, 21);
        poligoni.push_back({{f.X, 0}, {f.X + f.LForo, 0}, {f.X + f.LForo, spess}, {f.X, spess}});
    }
    const int fiV = arm.ArmV.DiametroProgetto, fiO = arm.ArmOr.DiametroProgetto;
    // Without vertical bars or length the polygons are still returned, with an empty bar list.
    if (fiV == 0 || !(x1 > x0))
        return;
    // The rows as the storey design lays them.
    checks::TArmaturaVerticalePareteCA a = ArmLSez(arm, cop);
    const double L = x1 - x0;
    // Banded: the end bands as long as the design made them.
    a.lc = a.Uniforme ? L : checks::LunghezzaConfinataRegistrataParete(arm.LunghezzaConfinata, spess, L);
    checks::PosizioniArmaturaVerticale(L, a);
    const float faccia = cop + fiO / 10.0f + fiV / 20.0f;
    // Positions are measured from the section's own left end, so x0 is added back to match the
    // openings' abscissas.
    for (const double r : a.Posizioni) {
        const float x = static_cast<float>(x0 + r);
        bool inForo = false;
        // The comparison is strict: a bar exactly on an opening's edge is kept.
        for (const auto& f : g.DFori)
            inForo = inForo || (f.X < x && x < f.X + f.LForo);
        if (inForo)
            continue;
        // Both layers of a row are counted before either is added, so the list never passes 1501
        // bars or ends with half a row.
        if (barre.size() + (monoStrato ? 1 : 2) > 1501)
            vantor::LanciaRangeError(1501, 0, 1500);
        if (monoStrato)
            barre.push_back({x, spess / 2, fiV});
        else {
            barre.push_back({x, faccia, fiV});
            barre.push_back({x, spess - faccia, fiV});
        }
    }
}

} // namespace drawings::pareti
