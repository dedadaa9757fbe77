// Joints of the straight bars of a beam line moved off its intermediate
// supports: two bars meeting on a support axis become a lap in the middle
// of a span next to it, where the bars are least stressed.
#include <algorithm>
#include <cmath>

#include "checks/bars/UFerriTravata_Campata.h"
#include "checks/sections/UVerificheSlu.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {

using checkdata::TPuntoFerro;

constexpr double fgPi = 3.14159265358979323846;

// The parallel of a two-point line at distance `d` (positive to the left
// of its direction, that is above a line running towards larger x).
TPunti fgParallela(const TPunti& l, double d)
{
    if (l.size() < 2)
        return l;
    const double dx = double(l[1].x) - l[0].x, dy = double(l[1].y) - l[0].y, n = std::hypot(dx, dy);
    // A line without length has no normal, so it comes back unmoved; the negated test also catches
    // NaN.
    if (!(n > 0))
        return l;
    // The normal is the direction turned a quarter turn to the left. For a line from (0,0) to
    // (1000,0) it is (0,1), so d = -30 gives a line at y = -30.
    const double nx = -dy / n, ny = dx / n;
    return {{static_cast<float>(l[0].x + d * nx), static_cast<float>(l[0].y + d * ny)},
            {static_cast<float>(l[1].x + d * nx), static_cast<float>(l[1].y + d * ny)}};
}

// Crossing of the two lines through a and b (false if parallel).
bool fgIncrocio(const TPunti& a, const TPunti& b, TPuntoFerro& p)
{
    if (a.size() < 2 || b.size() < 2)
        return false;
    const double x1 = a[0].x, y1 = a[0].y, x2 = a[1].x, y2 = a[1].y;
    const double x3 = b[0].x, y3 = b[0].y, x4 = b[1].x, y4 = b[1].y;
    const double den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
    // den is the cross product of the two directions, zero when they are parallel. On false, p
    // keeps what the caller had in it.
    if (std::fabs(den) < 1e-12)
        return false;
    // t is the fraction along a and is not held to 0..1, so the crossing may lie beyond either
    // pair of points. With a from (0,0) to (10,0) and b from (4,-5) to (4,5), den = 100, t = 0.4
    // and p = (4,0).
    const double t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den;
    p = {static_cast<float>(x1 + t * (x2 - x1)), static_cast<float>(y1 + t * (y2 - y1))};
    return true;
}

// Reads l[0] and l[1] unchecked: the line must have two points.
TPuntoFerro fgMezzo(const TPunti& l) { return {(l[0].x + l[1].x) / 2, (l[0].y + l[1].y) / 2}; }

double fgDistanza(TPuntoFerro a, TPuntoFerro b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }

// Element i, or x when the vector is too short. The index is unsigned, so a caller's k - 1 with k
// = 0 wraps to a huge value and also yields x.
template <class V>
auto fgAt(const V& v, std::size_t i, typename V::value_type x)
{
    return i < v.size() ? v[i] : x;
}

// Geometry of one span, filled in two passes: the top lines, Lunghezza and d first, then the
// bottom lines.
struct TCampataGiunto {
    // Estradosso and Intradosso are the concrete edges; LineaSup and LineaInf are the same edges
    // moved into the section by the cover. Each holds two points.
    TPunti Estradosso, LineaSup, Intradosso, LineaInf;
    float Lunghezza = 0, d = 0;
};

// The working lines of every span (side 2 of its start support), the
// length of its extrados and its effective depth; then its intrados and
// bottom bar line.
void TracciaLineeSuperioriCampate(const TDatiFondiAppoggi& g, std::vector<TCampataGiunto>& r)
{
    const std::size_t n = static_cast<std::size_t>(std::max(0, g.nCampate));
    r.assign(n, {});
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t forma = fgAt(g.Sezioni.Forme, i, u'R');
        const TVettS dim = i < g.Sezioni.Dimensioni.size() ? g.Sezioni.Dimensioni[i] : TVettS{};
        LineeSuperioriCampata(static_cast<int32_t>(i), 2, g.DatiFusione, CopriferroSezione(forma, dim),
                              r[i].Estradosso, r[i].LineaSup);
        // Measured along the slope, not between the support axes in plan.
        r[i].Lunghezza = static_cast<float>(fgDistanza(r[i].Estradosso[0], r[i].Estradosso[1]));
        float diam = 0, b = 0, h = 0;
        // Without dimensions the call is skipped and d stays 0.
        if (!dim.empty())
            DimensioniResistentiTaglioSezione(g.Normativa, dim, static_cast<char>(forma), 0, 0, diam, b, h);
        r[i].d = h;
    }
}

// Runs over the entries already in r, so TracciaLineeSuperioriCampate has to size it first; on an
// empty r it does nothing.
void TracciaLineeInferioriCampate(const TDatiFondiAppoggi& g, std::vector<TCampataGiunto>& r)
{
    for (std::size_t i = 0; i < r.size(); ++i) {
        const TVettS dim = i < g.Sezioni.Dimensioni.size() ? g.Sezioni.Dimensioni[i] : TVettS{};
        LineeInferioriCampata(static_cast<int32_t>(i), 2, g.DatiFusione,
                              CopriferroSezione(fgAt(g.Sezioni.Forme, i, u'R'), dim), r[i].Intradosso, r[i].LineaInf);
    }
}

// How far each of the two bars of a joint in span `campata` runs past the
// joint's middle: the two together lap by twice that.
float fgAncoraggio(const TDatiFondiAppoggi& g, std::size_t campata, float fi, float base)
{
    const float h = fgAt(g.DatiFusione.AltezzaSez, campata, 0.0f);
    const float c = campata < g.Sezioni.Dimensioni.size() && campata < g.Sezioni.Forme.size()
                        ? CopriferroSezione(g.Sezioni.Forme[campata], g.Sezioni.Dimensioni[campata])
                        : 0.0f;
    // The bar lines are drawn at c from the concrete edge, so c reaches the bar's axis and taking
    // off fi / 2 leaves the cover to its surface.
    const TAncoraggioBarra barra = AncoraggioTipoFerro(g.Tipo, h, c - fi / 2, fi);
    // The steel's stress at the joint taken as fyk / (1.25 gammaS).
    const float gs = fgAt(g.GammaS, campata, 1.15f);
    // With fyk = 450 and gs = 1.15 this is 450 / 1.4375, about 313. A gs that is not positive
    // gives 0 instead of a division by zero.
    const float fyk = fgAt(g.fyk, campata, 0.0f), fykRid = gs > 0 ? fyk / (1.25f * gs) : 0.0f;
    float riduzione = 0;
    const float l = CalcolaLunghezzaAncoraggio(g.AncoraggioDaMateriali, 0, 0, g.ModoAncoraggio, 0, g.NumDiametri,
                                               fykRid, fgAt(g.fck, campata, 0.0f), fgAt(g.fctk, campata, 0.0f),
                                               fgAt(g.GammaC, campata, 1.5f), gs, fi, 0, base, riduzione, barra,
                                               g.Normativa);
    // That stress is not worked out at the joint: the lap is never shorter
    // than the code's l0 of bars at their design yield, all lapped there
    // (alpha6 = 1.5, EN 1992-1-1 Table 8.3).
    const TMaterialiAncoraggio m{fyk, gs, fgAt(g.fctk, campata, 0.0f), fgAt(g.GammaC, campata, 1.5f), g.Normativa};
    // Half, because each bar supplies one side of the lap: an l0 of 800 asks for at least 400 from
    // each.
    return std::max(l, 0.5f * LunghezzaSovrapposizione(fi, m, BarraSovrapposta(barra)));
}

// The lap of A and B at the middle of span i.
void SovrapponiFerriGiunzione(const TDatiFondiAppoggi& g, const TCampataGiunto& c, std::size_t i, std::size_t A,
                              std::size_t B, TFerriOtt& Ferri)
{
    const TPunti& linea = g.Tipo == checkdata::TF_DirittoSup ? c.LineaSup : c.LineaInf;
    // Rounded up to the next ten before it is used, so A's drawn start and its recorded anchorage
    // agree: 412 becomes 420.
    const float LA = std::ceil(fgAncoraggio(g, i, Ferri.fi[A], c.d) / 10.0f) * 10.0f;
    const float LB = fgAncoraggio(g, i, Ferri.fi[B], c.d);
    // The line across the beam at the middle of the top bar line.
    const TPuntoFerro m = fgMezzo(c.LineaSup);
    const double dx = double(c.LineaSup[1].x) - c.LineaSup[0].x, dy = double(c.LineaSup[1].y) - c.LineaSup[0].y;
    const double l = std::hypot(dx, dy);
    // Unit normal of the top bar line, pointing up for a line towards larger x; a line without
    // length falls back to the vertical.
    const double nx = l > 0 ? -dy / l : 0, ny = l > 0 ? dx / l : 1;
    // The points go from the lower one to the upper one, and that order matters: the left of the
    // line is then the side of smaller x, which fixes the signs of the two shifts below.
    const TPunti traversa{{static_cast<float>(m.x - c.d * nx), static_cast<float>(m.y - c.d * ny)},
                          {static_cast<float>(m.x + c.d * nx), static_cast<float>(m.y + c.d * ny)}};
    TPuntoFerro p;
    // A runs on towards larger x, so its start is pulled back before the middle, while B's end is
    // pushed past it. On a level span with its middle at 3000, LA = 420 and LB = 412 put A's start
    // at 2580 and B's end at 3412. If there is no crossing, the end stays where the caller put it.
    if (fgIncrocio(fgParallela(traversa, LA), linea, p))
        Ferri.Coordinate[A].front() = p;
    Ferri.AncoraggioIniziale[A] = LA;
    Ferri.AncoraggioAggiuntoIniziale[A] = 0;
    if (fgIncrocio(fgParallela(traversa, -LB), linea, p))
        Ferri.Coordinate[B].back() = p;
    Ferri.AncoraggioFinale[B] = std::ceil(LB / 10.0f) * 10.0f;
}

// Spans whose middle one of the two bars reaches, in order.
std::vector<std::size_t> CercaCampateGiunzione(const TDatiFondiAppoggi& g, const TFerriOtt& Ferri, std::size_t A,
                                               std::size_t B)
{
    const auto& D = g.DatiFusione;
    // Both bars must have points; FondiFerriSugliAppoggi passes over entries without them.
    const TPuntoFerro a0 = Ferri.Coordinate[A].front(), aN = Ferri.Coordinate[A].back();
    const TPuntoFerro b0 = Ferri.Coordinate[B].front(), bN = Ferri.Coordinate[B].back();
    // Strictly between the two ends, whichever is the larger, so the direction in which a bar is
    // drawn does not matter.
    auto fra = [](float x, float p, float q) { return x > std::min(p, q) && x < std::max(p, q); };
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(0, g.nCampate)); ++i) {
        const float xm = (fgAt(D.CoordAssePil, i, 0.0f) + fgAt(D.CoordAssePil, i + 1, 0.0f)) / 2;
        // With axes at 0, 5000 and 10000, B from 0 to 5000 and A from 5000 to 10000 reach the
        // middles 2500 and 7500, so both spans are listed. The caller takes the first that passes
        // its checks, hence the earlier span is preferred.
        if (fra(xm, a0.x, aN.x) || fra(xm, b0.x, bN.x))
            r.push_back(i);
    }
    return r;
}

// Whether span i may host the joint: long enough for both anchorages,
// twice its effective depth and 100 mm beyond the half supports, neither
// bar then longer than a stock bar.
bool VerificaCampateGiunzione(const TDatiFondiAppoggi& g, const TCampataGiunto& c, std::size_t i, float LA0,
                              float LB0, const TFerriOtt& Ferri, std::size_t A, std::size_t B)
{
    // Supports 300 wide, anchorages of 500 and a depth of 450 need 300 + 1000 + 900 + 100 = 2300
    // of span length.
    if ((fgAt(g.Larghezze, i, 0.0f) + fgAt(g.Larghezze, i + 1, 0.0f)) / 2 + LA0 + LB0 + 2 * c.d + 100 > c.Lunghezza)
        return false;
    float lA = 0, lB = 0;
    LunghezzaPolilinea(Ferri.Coordinate[A], lA);
    LunghezzaPolilinea(Ferri.Coordinate[B], lB);
    const TPuntoFerro M = fgMezzo(c.Estradosso);
    const TPuntoFerro a0 = Ferri.Coordinate[A].front(), bN = Ferri.Coordinate[B].back();
    const double DB = fgDistanza(M, bN), DA = fgDistanza(M, a0);
    // Moving the joint lengthens one bar and shortens the other by the distance to the span's
    // middle. Bars of 5000 meeting at 5000, with the joint moved to 2500, become 7500 for A and
    // 2500 for B. Anchorages are not counted here; the caller checks the length again with them.
    return (M.x > bN.x ? lB + DB : lB - DB) <= g.LunghezzaMassima &&
           (M.x > a0.x ? lA - DA : lA + DA) <= g.LunghezzaMassima;
}

// The joint of A (starting at support k) and B (ending there) moved into a
// span: whether it was.
bool SpostaGiunzioneInCampata(const TDatiFondiAppoggi& g, std::size_t k, std::size_t A, std::size_t B,
                              TFerriOtt& Ferri)
{
    const auto& D = g.DatiFusione;
    // Anchorages in the spans on either side of the support, used for the length checks only.
    // Those of the lap itself are worked out again for the span chosen. k must be at least 1.
    const float LB0 = fgAncoraggio(g, k - 1, Ferri.fi[B], fgAt(g.LunghezzaBase, k - 1, 0.0f));
    const float LA0 = fgAncoraggio(g, k, Ferri.fi[A], fgAt(g.LunghezzaBase, k, 0.0f));
    std::vector<TCampataGiunto> campate;
    TracciaLineeSuperioriCampate(g, campate);
    TracciaLineeInferioriCampate(g, campate);
    const float lmax = g.LunghezzaMassima;
    // The list is made once from the bars as they are. Each rejection below comes before the first
    // change to Ferri, so a refused span leaves the bars as they were for the next one.
    for (std::size_t i : CercaCampateGiunzione(g, Ferri, A, B)) {
        const TCampataGiunto& c = campate[i];
        if (!VerificaCampateGiunzione(g, c, i, LA0, LB0, Ferri, A, B))
            continue;
        const TPuntoFerro M = fgMezzo(c.Estradosso);
        const TPunti& linea = g.Tipo == checkdata::TF_DirittoSup ? c.LineaSup : c.LineaInf;
        const TPuntoFerro P = fgMezzo(linea);
        // No lap where laps are not allowed.
        const float LA = fgAncoraggio(g, i, Ferri.fi[A], c.d), LB = fgAncoraggio(g, i, Ferri.fi[B], c.d);
        bool vietata = false;
        for (const auto& [za, zb] : g.ZoneVietate)
            vietata = vietata || (P.x - LA - 10 < zb && P.x + LB + 10 > za);
        if (vietata)
            continue;
        // Both bars are measured with their joint end at P, and both anchorages are added to each.
        if (LunghezzaConEstremoSpostato(Ferri, static_cast<int32_t>(B), 2, P, LA0, LB0) > lmax ||
            LunghezzaConEstremoSpostato(Ferri, static_cast<int32_t>(A), 1, P, LA0, LB0) > lmax)
            continue;
        const auto& pb = Ferri.Coordinate[B];
        const auto& pa = Ferri.Coordinate[A];
        if (fgAt(D.CoordAssePil, k, 0.0f) > M.x) {
            // A span before the support: P lies on B's last segment.
            if (pb.size() < 2 || !(P.x > pb[pb.size() - 2].x))
                continue;
            Ferri.Coordinate[B].back() = P;
            // A grows by a new first point and keeps its old one at the support, so it still
            // follows a change of slope there.
            InserisciPuntoInizialeFerro(static_cast<int32_t>(A), Ferri, P.x, P.y);
        } else {
            // A span after it: P lies on A's first segment.
            if (pa.size() < 2 || !(P.x < pa[1].x))
                continue;
            AggiungiPuntoFerro(static_cast<int32_t>(B), Ferri, P.x, P.y);
            Ferri.Coordinate[A].front() = P;
        }
        // Only after both ends are at P: this call overwrites A's first and B's last point, which
        // would otherwise still be the ones at the support.
        SovrapponiFerriGiunzione(g, c, i, A, B, Ferri);
        return true;
    }
    return false;
}

} // namespace

// Brings an angle in degrees into one turn. fmod keeps the sign, so -30 stays -30 and needs the
// added turn to become 330; 750 becomes 30.
void NormalizzaAngoloGradi(float& Angolo)
{
    Angolo = std::fmod(Angolo, 360.0f);
    if (Angolo < 0)
        Angolo += 360.0f;
}

// Adds a point at the end of a bar. A negative Indice turns into a huge one, and at() throws for
// it as for one past the end.
void AggiungiPuntoFerro(int32_t Indice, TFerriOtt& Ferri, float X, float Y)
{
    Ferri.Coordinate.at(static_cast<std::size_t>(Indice)).push_back({X, Y});
}

void InserisciPuntoInizialeFerro(int32_t Indice, TFerriOtt& Ferri, float X, float Y)
{
    auto& p = Ferri.Coordinate.at(static_cast<std::size_t>(Indice));
    p.insert(p.begin(), {X, Y});
}

// Top edge and top bar line of a span at support k: with Lato 1 the span that ends there,
// otherwise the one that starts there. Both edges pass through the support's own point, so the
// lines of two adjoining spans can be compared at it.
void LineeSuperioriCampata(int32_t k, int32_t Lato, const TDatiFusioneFerri& D, float c, TPunti& Estradosso,
                           TPunti& LineaFerri)
{
    const std::size_t kk = static_cast<std::size_t>(std::max(0, k));
    const float X = fgAt(D.CoordAssePil, kk, 0.0f), Y = fgAt(D.EstradossoTrave, kk, 0.0f);
    if (Lato == 1) {
        const double t = std::tan(double(fgAt(D.InclFinCamp, kk - 1, 0.0f)));
        // Where there is no neighbouring axis the line is drawn 1000 long, which still gives it
        // its direction.
        const float x0 = fgAt(D.CoordAssePil, kk - 1, X - 1000);
        // The height at the far end is worked back from the support: with X = 5000, x0 = 0 and t =
        // 0.02 it is Y - 100.
        Estradosso = {{x0, static_cast<float>(Y - t * (X - x0))}, {X, Y}};
    } else {
        const double t = std::tan(double(fgAt(D.InclInizCamp, kk, 0.0f)));
        const float x1 = fgAt(D.CoordAssePil, kk + 1, X + 1000);
        Estradosso = {{X, Y}, {x1, static_cast<float>(Y + t * (x1 - X))}};
    }
    // Negative, since the bars lie below the top edge.
    LineaFerri = fgParallela(Estradosso, -c);
}

// Bottom edge and bottom bar line, derived from the top edge, so they share its slope. A level top
// at 0 with a height of 500 and a cover of 40 gives the edge at -500 and the bars at -460.
void LineeInferioriCampata(int32_t k, int32_t Lato, const TDatiFusioneFerri& D, float c, TPunti& Intradosso,
                           TPunti& LineaFerri)
{
    TPunti estradosso, sup;
    LineeSuperioriCampata(k, Lato, D, c, estradosso, sup);
    // The span before support k has index k - 1, the one after it k.
    const std::size_t campata = static_cast<std::size_t>(std::max(0, Lato == 1 ? k - 1 : k));
    Intradosso = fgParallela(estradosso, -fgAt(D.AltezzaSez, campata, 0.0f));
    LineaFerri = fgParallela(Intradosso, c);
}

// Bounding box of the points. Without points the four outputs are left untouched, so callers must
// set them beforehand.
void IngombroPunti(const TPunti& Punti, float& XMin, float& XMax, float& YMin, float& YMax)
{
    if (Punti.empty())
        return;
    XMin = XMax = Punti[0].x;
    YMin = YMax = Punti[0].y;
    for (const auto& p : Punti) {
        XMin = std::min(XMin, p.x), XMax = std::max(XMax, p.x);
        YMin = std::min(YMin, p.y), YMax = std::max(YMax, p.y);
    }
}

// For the shapes listed, the cover is the last of the section's dimensions; 20 stands in when
// there are none or the shape is another.
float CopriferroSezione(char16_t Forma, const TVettS& Dimensioni)
{
    switch (FormaSezione(Forma)) {
    case TFormaSezione::Rettangolare:
    case TFormaSezione::Fondazione:
    case TFormaSezione::Circolare:
    case TFormaSezione::aT:
    case TFormaSezione::DoppioT:
    case TFormaSezione::aCroce:
        return Dimensioni.empty() ? 20.0f : Dimensioni.back();
    default:
        return 20.0f;
    }
}

// Whether A is the smaller inclination for Strato 0, or the larger one for the others. Equal
// inclinations give false in both cases.
bool ConfrontaInclinazioni(uint8_t Strato, float A, float B)
{
    const float d = A - B;
    return Strato == 0 ? d < 0 : d > 0;
}

// Length of a bar as if one end were at P, plus a and b. It works on a copy, and P replaces the
// end point instead of being added: a straight bar 0..5000 with its end at 7500 and a = b = 500
// gives 8500.
float LunghezzaConEstremoSpostato(const TFerriOtt& Ferri, int32_t Indice, int32_t Lato, TPuntoFerro P, float a,
                                  float b)
{
    TPunti p = Ferri.Coordinate.at(static_cast<std::size_t>(Indice));
    if (!p.empty())
        (Lato == 1 ? p.front() : p.back()) = P;
    float l = 0;
    LunghezzaPolilinea(p, l);
    return l + a + b;
}

// Takes the intermediate supports in turn, first checking that the two spans line up there, then
// moving the joints of bar pairs that meet on the axis. Entries of other types are left alone.
void FondiFerriSugliAppoggi(const TDatiFondiAppoggi& g, TFerriOtt& Ferri)
{
    using namespace checkdata;
    if (g.Tipo != TF_DirittoSup && g.Tipo != TF_DirittoInf)
        return;
    const std::size_t n = static_cast<std::size_t>(std::max(0, g.nCampate));
    const auto& D = g.DatiFusione;
    // One axis more than the spans is needed; the reads of k - 1 and k + 1 further down rely on
    // it.
    if (D.CoordAssePil.size() < n + 1)
        return;
    for (std::size_t k = 1; k < n; ++k) {
        if (fgAt(g.PezziCampata, k - 1, 1) > 1)
            continue;
        const TVettS d1 = k - 1 < g.Sezioni.Dimensioni.size() ? g.Sezioni.Dimensioni[k - 1] : TVettS{};
        const TVettS d2 = k < g.Sezioni.Dimensioni.size() ? g.Sezioni.Dimensioni[k] : TVettS{};
        const float c1 = CopriferroSezione(fgAt(g.Sezioni.Forme, k - 1, u'R'), d1);
        const float c2 = CopriferroSezione(fgAt(g.Sezioni.Forme, k, u'R'), d2);
        TPunti e1, t1, e2, t2;
        LineeSuperioriCampata(static_cast<int32_t>(k), 1, D, c1, e1, t1);
        LineeSuperioriCampata(static_cast<int32_t>(k), 2, D, c2, e2, t2);
        auto pendenza = [](const TPunti& l) {
            const double dx = double(l[1].x) - l[0].x;
            return static_cast<float>(dx != 0 ? std::atan((double(l[1].y) - l[0].y) / dx) : 0.0);
        };
        const float th1 = pendenza(t1), th2 = pendenza(t2);
        const bool esterno = ConfrontaInclinazioni(g.Tipo == TF_DirittoSup ? 0 : 1, th2, th1);
        // Bottom bars follow the lower edge, so spans of different height, say 500 and 600, put
        // them at different levels.
        if (g.Tipo == TF_DirittoInf && std::fabs(fgAt(D.AltezzaSez, k - 1, 0.0f) - fgAt(D.AltezzaSez, k, 0.0f)) > 1)
            continue;
        // At a corner turned outwards, a bar in tension pulls into the concrete. Turned the other
        // way it would push against the cover, so only a practically straight line is let through.
        if (!esterno) {
            float gradi = static_cast<float>((th2 - th1) * 180 / fgPi);
            const bool dritto = std::fabs(gradi) <= 0.001f || std::fabs(gradi - 180) <= 0.001f ||
                                std::fabs(gradi - 360) <= 0.001f;
            if (!dritto)
                continue;
        }
        // Without usable axes for both spans this check is skipped, not failed.
        if (k < g.Assi.size() && g.Assi[k - 1].size() >= 2 && g.Assi[k].size() >= 2) {
            const auto& fine = g.Assi[k - 1].back();
            const auto& inizio = g.Assi[k].front();
            if (std::fabs(fine.x - inizio.x) > 50 || std::fabs(fine.y - inizio.y) > 50)
                continue;
            auto direzione = [](const TPunti& a) {
                const double dx = double(a.back().x) - a.front().x, dy = double(a.back().y) - a.front().y;
                // This g is the local angle and hides the data set of the same name. The
                // arctangent of the slope ignores the sense of drawing, so an axis drawn backwards
                // gives the same direction.
                float g = static_cast<float>((dx != 0 ? std::atan(dy / dx) : (dy >= 0 ? fgPi / 2 : -fgPi / 2)) * 180 /
                                             fgPi);
                NormalizzaAngoloGradi(g);
                return g;
            };
            const float dd = std::fabs(direzione(g.Assi[k - 1]) - direzione(g.Assi[k]));
            // Near-equal directions can fall on either side of the turn: slopes of 0.5 and -0.5
            // degrees become 0.5 and 359.5, a difference of 359, which the last test accepts.
            if (!(dd <= 1 || std::fabs(dd - 180) <= 1 || std::fabs(dd - 360) <= 1))
                continue;
        }
        if (std::fabs(fgAt(D.BaseSez, k - 1, 0.0f) - fgAt(D.BaseSez, k, 0.0f)) > 1 ||
            fgAt(g.Sezioni.Forme, k - 1, u'R') != fgAt(g.Sezioni.Forme, k, u'R'))
            continue;
        const float X = D.CoordAssePil[k];
        // One pair is handled per pass. A successful move takes A's start and B's end off the
        // support, so the next pass finds another pair; the first pair that cannot be joined ends
        // the work on this support.
        for (;;) {
            std::size_t A = Ferri.Conta(), B = Ferri.Conta();
            for (std::size_t e = 0; e < Ferri.Conta(); ++e) {
                if (Ferri.TipoFerro[e] != g.Tipo || Ferri.Coordinate[e].empty() || Ferri.nFerriPos[e] <= 0)
                    continue;
                // Ferri.Conta() stands for not found, and the first match is kept. The positions
                // may differ from the axis by up to 1.
                if (A == Ferri.Conta() && std::fabs(Ferri.Coordinate[e].front().x - X) <= 1)
                    A = e;
                if (B == Ferri.Conta() && std::fabs(Ferri.Coordinate[e].back().x - X) <= 1)
                    B = e;
            }
            if (A == Ferri.Conta() || B == Ferri.Conta() || A == B)
                break;
            float axm = 0, axM = 0, bxm = 0, bxM = 0, y0 = 0, y1 = 0;
            IngombroPunti(Ferri.Coordinate[A], axm, axM, y0, y1);
            IngombroPunti(Ferri.Coordinate[B], bxm, bxM, y0, y1);
            const float xPrima = D.CoordAssePil[k - 1], xDopo = D.CoordAssePil[k + 1];
            // Between them the bars must cover both spans, in either order and within 1. With axes
            // at 0, 5000 and 10000, a bar 0..5000 and one 5000..10000 pass; if the second stopped
            // at 8000 the joint would stay on the support.
            if (!((bxm < xPrima + 1 && axM > xDopo - 1) || (axm < xPrima + 1 && bxM > xDopo - 1)))
                break;
            if (Ferri.fi[A] != Ferri.fi[B])
                break;
            if (Ferri.nFerriPos[A] != Ferri.nFerriPos[B]) {
                // The larger entry split: the bars beyond the smaller count
                // become an entry of their own, still ending on the support.
                const std::size_t m = Ferri.nFerriPos[A] > Ferri.nFerriPos[B] ? A : B;
                // With 5 bars in A and 3 in B, resto is 2: A keeps 3 and the other 2 go to entry
                // z, which a later pass can pick up. The split remains even if the move below
                // fails.
                const int32_t resto = std::abs(Ferri.nFerriPos[A] - Ferri.nFerriPos[B]);
                Ferri.nFerriPos[m] -= resto;
                const std::size_t z = Ferri.Separa(m, resto);
                Ferri.Reggistaffe[z] = m < Ferri.Reggistaffe.size() && Ferri.Reggistaffe[m];
            }
            // Without this exit a refused pair would be found again on the next pass, and the loop
            // would not end.
            if (!SpostaGiunzioneInCampata(g, k, A, B, Ferri))
                break;
        }
    }
}

} // namespace checks
