// The customised anchorage of a beam line, support by support: bar ends
// that stop on a support axis carried to the far face less the cover and
// bent there into a leg (down for top bars, up for bottom bars) as long as
// the anchorage still asks, into the column beyond where one runs on and no
// double bend is asked, else to the other bar layer at most and, with the
// double bend, back along that layer towards the axis; stubs lengthened at
// their free end by the anchorage; and the straight two-point bars given a
// vertex on the support axes they cross.
#include <algorithm>
#include <cmath>

#include "checks/bars/UAncoraggiTravata.h"
#include "checks/bars/UAncoraggiTravata_Geometria.h"

#include "platform/vantor/Matematica.h"

namespace checks {

namespace {

using namespace geometria_ancoraggi;

using checkdata::TPuntoFerro;

// An index past the end reads as false, so an empty column list means no column at that support
// and the legs stay bounded by the other bar layer.
bool aaFlag(const std::vector<bool>& v, std::size_t k) { return k < v.size() && v[k]; }

// The top-bar and bottom-bar lines of span s through support point (x, e)
// with slope `a`.
struct TLineeAa {
    TPunti Sup, Inf;
};
TLineeAa aaLinee(float x, float e, double a, float h, float c)
{
    // The slope is an angle in radians. The top face is drawn 10 m to either side of the support
    // point so that both bar lines reach well past the column faces.
    const double t = std::tan(a);
    const TPunti est = Segmento(x - 10000.0f, static_cast<float>(e - 10000.0 * t), x + 10000.0f,
                             static_cast<float>(e + 10000.0 * t));
    TLineeAa l;
    l.Sup.resize(2);
    l.Inf.resize(2);
    vantor::Matematica::EqDist(est[0].x, est[0].y, est[1].x, est[1].y, -c, l.Sup[0].x, l.Sup[0].y, l.Sup[1].x,
                               l.Sup[1].y);
    // Both layers are offset from the same top line: with h 500 and c 30 the top bars lie at 30
    // and the bottom bars at 470, so the room between them for a leg is 440.
    vantor::Matematica::EqDist(est[0].x, est[0].y, est[1].x, est[1].y, -(h - c), l.Inf[0].x, l.Inf[0].y, l.Inf[1].x,
                               l.Inf[1].y);
    return l;
}

// One bar end anchored at a support face; the points go before the first
// point (`inizio`) or after the last one. `G` the line the bar runs along to
// the face, `H` the other bar layer that bounds the leg, `giu` -1 for a leg
// going down, `versoAsse` +1 where the return leg runs towards larger x.
// Returns the anchorage the geometry gives.
struct TEstremo {
    bool Inizio = true;
    TPunti G, H;
    // The straight part counts from XAsse to XFaccia; XArresto is where a return leg must stop
    // short of the axis.
    float XFaccia = 0, XAsse = 0, XArresto = 0;
    float Giu = -1;
    int VersoAsse = 1;
    // Gamba is used only where the straight part alone reaches L; otherwise the leg is as long as
    // what is still lacking.
    float L = 0, Gamba = 50;
    bool Colonna = false, Doppia = false;
};
// Points are added from the face outwards, the straight part first, then the leg, then the return.
// With 170 to the face, 440 between layers and L 600, the leg is 430 and the result 600. With L
// 800 the leg stops at 440 and gives 610; a double bend with 150 of room to the stop brings it to
// 760. The result can therefore fall short of L, or exceed it by Gamba when the straight part
// suffices.
float aaAncoraEstremo(TPunti& p, const TEstremo& e)
{
    // Inserting at the front reverses the call order, which keeps the corner at the face next to
    // the bar and the leg's tip as the new first point.
    auto aggiungi = [&](const TPuntoFerro& q) {
        if (e.Inizio)
            p.insert(p.begin(), q);
        else
            p.push_back(q);
    };
    const TPuntoFerro P = IncrocioOPrimo(e.G, Verticale(e.XFaccia));
    aggiungi(P);
    const TPuntoFerro Q = IncrocioOPrimo(e.G, Verticale(e.XAsse));
    // Measured along the bar's line, so on a slope it is longer than the horizontal distance from
    // axis to face.
    const float a = Distanza(P, Q);
    float A = a;
    if (a >= e.L) {
        aggiungi({P.x, P.y + e.Giu * e.Gamba});
        return A + e.Gamba;
    }
    const float m = e.L - a;
    // With a column to run into, the leg takes the whole remainder and the other layer H does not
    // limit it. A requested double bend overrides this and goes through the bounded case below.
    if (e.Colonna && !e.Doppia) {
        aggiungi({P.x, P.y + e.Giu * m});
        return A + m;
    }
    const TPuntoFerro K = IncrocioOPrimo(Verticale(P.x), e.H);
    const float h = Distanza(P, K);
    // Whole millimetres: a leg a fraction longer than the room still fits.
    if (std::trunc(m) <= std::trunc(h)) {
        aggiungi({P.x, P.y + e.Giu * m});
        return A + m;
    }
    // The leg is cut at the other layer; K becomes the corner from which a return leg may start.
    aggiungi(K);
    A += h;
    if (!e.Doppia)
        return A;
    // What the straight part and the full leg still leave: 800 - 170 - 440 = 190 in the example
    // above.
    const float m2 = m - h;
    const TPuntoFerro K2 = IncrocioOPrimo(e.H, Verticale(e.XArresto));
    const float h2 = Distanza(K, K2);
    if (std::trunc(m2) <= std::trunc(h2)) {
        aggiungi(IncrocioOPrimo(e.H, Verticale(K.x + e.VersoAsse * m2)));
        return A + m2;
    }
    // Even the return leg is too short for the remainder, so it ends at the stop and the result
    // stays below L.
    aggiungi(K2);
    return A + h2;
}

// The free end of a stub carried L beyond its last point along its last
// segment, onto its own bar line.
void aaAllungaMoncone(TPunti& p, const TPunti& linea, float L)
{
    // A bar without a last segment, or with one of zero length, has no direction to follow and is
    // left as it is.
    if (p.size() < 2)
        return;
    const TPuntoFerro a = p[p.size() - 2], b = p.back();
    const double l = Distanza(a, b);
    if (l <= 0)
        return;
    const double ux = (double(b.x) - a.x) / l, uy = (double(b.y) - a.y) / l;
    const TPuntoFerro T{static_cast<float>(b.x + L * ux), static_cast<float>(b.y + L * uy)};
    // A perpendicular through the lengthened end is crossed with the bar line, so the new point
    // lands on that line even if the last segment was slightly off it. The point is appended, and
    // the old end remains as a vertex.
    const TPunti ortogonale = Segmento(T.x, T.y, static_cast<float>(T.x - 100 * uy), static_cast<float>(T.y + 100 * ux));
    p.push_back(IncrocioOPrimo(ortogonale, linea));
}

// The four lists are first brought to one entry per bar, new ones at 0, because they may be
// shorter than the set. Callers that write AncoraggioFinale directly rely on this having run
// before.
void aaRegistra(TFerriOtt& F, std::size_t i, bool inizio, float A, float r)
{
    const std::size_t n = F.Conta();
    F.AncoraggioIniziale.resize(n, 0.0f);
    F.AncoraggioFinale.resize(n, 0.0f);
    F.AncoraggioAggiuntoIniziale.resize(n, 0.0f);
    F.AncoraggioAggiuntoFinale.resize(n, 0.0f);
    (inizio ? F.AncoraggioIniziale : F.AncoraggioFinale)[i] = A;
    (inizio ? F.AncoraggioAggiuntoIniziale : F.AncoraggioAggiuntoFinale)[i] = r;
}

// The end supports, both sets: `ultimo` the last support.
void aaAppoggioEstremo(bool ultimo, bool sup, const TDatiAncoraggiTravata& d, const TAncoraggiAppoggi& o,
                       TFerriOtt& F)
{
    using namespace checkdata;
    const int32_t n = d.nCampate;
    if (n < 1)
        return;
    // k is the support and s the end span beside it: with three spans the last support is 3 and
    // its span 2.
    const std::size_t k = ultimo ? static_cast<std::size_t>(n) : 0, s = ultimo ? k - 1 : 0;
    const auto& D = d.Dati;
    const float B = Valore(d.Larghezze, k);
    // Supports without width have no far face to bend at and are left untouched; the negated test
    // also turns away a NaN width.
    if (!(B > 0.1f))
        return;
    const float Xa = D.CoordAssePil.at(k), c = d.Copriferro;
    const double alfa = ultimo ? Valore(D.InclFinCamp, s) : Valore(D.InclInizCamp, s);
    const TLineeAa l = aaLinee(Xa, D.EstradossoTrave.at(k), alfa, Valore(D.AltezzaSez, s), c);
    const float verso = ultimo ? 1.0f : -1.0f; // outward
    TEstremo e;
    e.G = sup ? l.Sup : l.Inf;
    e.H = sup ? l.Inf : l.Sup;
    e.XAsse = Xa;
    // With the axis at 0, a width of 400 and a cover of 30, the face is at -170 at the first
    // support and at 170 at the last. The return leg runs back from there and stops Arresto before
    // the axis.
    e.XFaccia = Xa + verso * (B / 2 - c);
    e.XArresto = Xa + verso * o.Arresto;
    e.Giu = sup ? -1.0f : 1.0f;
    e.VersoAsse = ultimo ? -1 : 1;
    e.Gamba = std::max(50.0f, o.Gamba);
    // The column looked for is the one the leg points into: below for top bars, above for bottom
    // bars.
    e.Colonna = aaFlag(sup ? o.ColonnaSotto : o.ColonnaSopra, k);
    e.Doppia = sup ? d.DoppiaPiegaSup : d.DoppiaPiegaInf;
    for (std::size_t i = 0; i < F.Conta(); ++i) {
        auto& p = F.Coordinate[i];
        if (p.empty())
            continue;
        const uint8_t t = F.TipoFerro[i];
        float r = 0;
        // The call also fills r with the face reduction, so it has to run before aaRegistra
        // receives r by value.
        auto La = [&] {
            return LunghezzaAncoraggioFerro(d, F, static_cast<int32_t>(i), static_cast<int32_t>(s), true, B, true, r);
        };
        if (!ultimo) {
            const bool tipo = sup ? TipoTra(t, {TF_DirittoSup, TF_MonconeSupSx, TF_Sagomato})
                                  : TipoTra(t, {TF_DirittoInf, TF_MonconeInfSx, TF_DirittoAlaSup});
            // Only bars whose first point is within 1 mm of the axis are taken; one starting
            // anywhere else is left for other steps.
            if (!tipo || std::fabs(p.front().x - Xa) > 1.0f)
                continue;
            e.Inizio = true;
            e.L = La();
            aaRegistra(F, i, true, aaAncoraEstremo(p, e), r);
            // A stub ends freely in the span, so its far end needs an anchorage of its own: the
            // full L along the same bar line, whatever the geometry gave at the support.
            if (t == (sup ? TF_MonconeSupSx : TF_MonconeInfSx)) {
                aaAllungaMoncone(p, e.G, e.L);
                F.AncoraggioFinale[i] = e.L;
            }
            continue;
        }
        if ((sup ? TipoTra(t, {TF_DirittoSup, TF_Sagomato}) : TipoTra(t, {TF_DirittoInf, TF_DirittoAlaSup})) &&
            std::fabs(p.back().x - Xa) <= 1.0f) {
            e.Inizio = false;
            e.L = La();
            aaRegistra(F, i, false, aaAncoraEstremo(p, e), r);
        } else if (t == (sup ? TF_MonconeSupDx : TF_MonconeInfDx) && std::fabs(p.front().x - Xa) <= 1.0f) {
            // A right-hand stub is drawn from the axis back into the span, so even at the last
            // support it is its first point that gets anchored and its last that is lengthened.
            e.Inizio = true;
            e.L = La();
            aaRegistra(F, i, true, aaAncoraEstremo(p, e), r);
            aaAllungaMoncone(p, e.G, e.L);
            F.AncoraggioFinale[i] = e.L;
            if (sup)
                F.AncoraggioAggiuntoFinale[i] = 0;
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------

void AncoraFerriSupPrimoAppoggio(const TDatiAncoraggiTravata& d, const TAncoraggiAppoggi& o, TFerriOtt& Ferri)
{
    aaAppoggioEstremo(false, true, d, o, Ferri);
}
void AncoraFerriInfPrimoAppoggio(const TDatiAncoraggiTravata& d, const TAncoraggiAppoggi& o, TFerriOtt& Ferri)
{
    aaAppoggioEstremo(false, false, d, o, Ferri);
}
void AncoraFerriSupUltimoAppoggio(const TDatiAncoraggiTravata& d, const TAncoraggiAppoggi& o, TFerriOtt& Ferri)
{
    aaAppoggioEstremo(true, true, d, o, Ferri);
}
void AncoraFerriInfUltimoAppoggio(const TDatiAncoraggiTravata& d, const TAncoraggiAppoggi& o, TFerriOtt& Ferri)
{
    aaAppoggioEstremo(true, false, d, o, Ferri);
}

// Called with the left and right bottom layers and the axis, it tells which is lower: at -470 and
// -370 the answer is 1, the left one.
int32_t ConfrontaQuoteIntersezione(const TPunti& P, const TPunti& Q, const TPunti& R)
{
    const float yP = IncrocioOPrimo(P, R).y, yQ = IncrocioOPrimo(Q, R).y;
    if (std::fabs(yP - yQ) <= 0.01f)
        return 3;
    return yQ < yP ? 2 : 1;
}

// Take level spans 800 deep on the left and 300 on the right, cover 30. The left layers are at -30
// and -770 with their middle at -400; the right bottom line at -270 lies above it, so the left
// face is refused. On the right the middle is -150 and the left line at -770 is below it, so that
// face is allowed.
void ValutaAncoraggioFerriInferiori(bool Colonna, bool Doppia, float Xasse, float d, const TPunti& T1,
                                    const TPunti& T2, const TPunti& B1, const TPunti& B2, bool& Sinistra,
                                    bool& Destra)
{
    Sinistra = Destra = false;
    if (Colonna && !Doppia) {
        Sinistra = Destra = true;
        return;
    }
    const TPunti fs = Verticale(Xasse - d), fd = Verticale(Xasse + d);
    const float medioS = (IncrocioOPrimo(B1, fs).y + IncrocioOPrimo(T1, fs).y) / 2, medioD = (IncrocioOPrimo(B2, fd).y + IncrocioOPrimo(T2, fd).y) / 2;
    Sinistra = !(medioS <= IncrocioOPrimo(B2, fs).y);
    Destra = !(medioD <= IncrocioOPrimo(B1, fd).y);
}

namespace {

void aaAppoggioIntermedio(int32_t k, bool sup, const TDatiAncoraggiTravata& d, const TAncoraggiAppoggi& o,
                          TFerriOtt& F)
{
    using namespace checkdata;
    const std::size_t sk = static_cast<std::size_t>(k);
    // The end supports have a span on one side only and are handled by aaAppoggioEstremo.
    if (k < 1 || k >= d.nCampate)
        return;
    const auto& D = d.Dati;
    const float w = Valore(d.Larghezze, sk);
    if (!(w > 0.1f))
        return;
    const float X = D.CoordAssePil.at(sk), E = D.EstradossoTrave.at(sk), c = d.Copriferro;
    const TLineeAa prima = aaLinee(X, E, Valore(D.InclFinCamp, sk - 1), Valore(D.AltezzaSez, sk - 1), c);
    const TLineeAa dopo = aaLinee(X, E, Valore(D.InclInizCamp, sk), Valore(D.AltezzaSez, sk), c);
    const TPunti &T1 = prima.Sup, &B1 = prima.Inf, &T2 = dopo.Sup, &B2 = dopo.Inf;
    const TPunti A = Verticale(X);
    const float df = w / 2 - c;
    auto pendenza = [](const TPunti& r) { return std::atan((double(r[1].y) - r[0].y) / (double(r[1].x) - r[0].x)); };
    // The slopes are taken from the top layers themselves; a difference within 0.001 degrees
    // counts as straight.
    const double aL = pendenza(T1), aR = pendenza(T2);
    // The top layer turns down over the support, or runs straight.
    const bool colmo = aR < aL || std::fabs((aR - aL) * 180.0 / 3.14159265358979323846) <= 0.001;
    const int32_t livello = ConfrontaQuoteIntersezione(B1, B2, A);
    const bool colonna = aaFlag(sup ? o.ColonnaSotto : o.ColonnaSopra, sk);
    const bool doppia = sup ? d.DoppiaPiegaSup : d.DoppiaPiegaInf;
    // The gates hold back bottom bars only: gateS those bound for the left face, gateD those bound
    // for the right. Top bars pass both.
    bool gateS = true, gateD = true;
    if (!sup)
        ValutaAncoraggioFerriInferiori(colonna, doppia, X, df, T1, T2, B1, B2, gateS, gateD);
    // S leaves the axis into span k, Fine arrives at it from span k - 1, and R is a right-hand
    // stub whose first point is on the axis while its body lies to the left.
    enum { S, Fine, R };
    for (std::size_t i = 0; i < F.Conta(); ++i) {
        auto& p = F.Coordinate[i];
        if (p.empty())
            continue;
        const uint8_t t = F.TipoFerro[i];
        int caso = -1;
        // Both S and R start on the axis, so the side on which the last point lies is what tells
        // them apart.
        const bool inizia = std::fabs(p.front().x - X) <= 1.0f, finisce = std::fabs(p.back().x - X) <= 1.0f;
        if (inizia && p.back().x > X &&
            (sup ? TipoTra(t, {TF_DirittoSup, TF_MonconeSupSx, TF_Sagomato})
                 : TipoTra(t, {TF_DirittoInf, TF_MonconeInfSx, TF_DirittoAlaSup})) &&
            gateS)
            caso = S;
        else if (finisce && p.front().x < X &&
                 (sup ? TipoTra(t, {TF_DirittoSup, TF_Sagomato}) : TipoTra(t, {TF_DirittoInf, TF_DirittoAlaSup})) &&
                 gateD)
            caso = Fine;
        else if (inizia && p.back().x < X && t == (sup ? TF_MonconeSupDx : TF_MonconeInfDx) && gateD)
            caso = R;
        if (caso < 0)
            continue;
        // A bar crosses the column and bends at the face away from its own span, so one that
        // leaves to the right goes to the left face.
        const bool sinistra = caso == S;
        TEstremo e;
        e.Inizio = caso != Fine;
        // At a ridge the bar takes the other span's line: with a level left span and a right one
        // falling by 10%, its own line carried 170 past the axis would stand about 17 above the
        // left top layer. At a valley it runs straight on along its own line.
        if (sup)
            e.G = colmo ? (sinistra ? T1 : T2) : (sinistra ? T2 : T1);
        else
            e.G = sinistra ? B2 : B1;
        e.XAsse = X;
        e.XFaccia = sinistra ? X - df : X + df;
        e.XArresto = sinistra ? X - o.Arresto : X + o.Arresto;
        e.Giu = sup ? -1.0f : 1.0f;
        e.VersoAsse = sinistra ? 1 : -1;
        e.Gamba = std::max(50.0f, o.Gamba);
        e.Colonna = colonna;
        e.Doppia = doppia;
        // A top bar's leg may go down to the lower of the two bottom layers; where they meet the
        // axis at one height, the layer of the bar's own span is used.
        if (sup)
            e.H = livello == 1 ? B1 : livello == 2 ? B2 : (sinistra ? B2 : B1);
        else
            e.H = sinistra ? T1 : T2;
        // The span beyond the support from the bar's own.
        const std::size_t campata = caso == S ? sk - 1 : caso == Fine ? sk : (sup ? sk : sk - 1);
        float r = 0;
        // Must come before aaRegistra: it sets both the length that shapes the bend and the
        // reduction r that is recorded.
        e.L = LunghezzaAncoraggioFerro(d, F, static_cast<int32_t>(i), static_cast<int32_t>(campata), true, w, false, r);
        aaRegistra(F, i, e.Inizio, aaAncoraEstremo(p, e), r);
        const bool moncone = (caso == S && t == (sup ? TF_MonconeSupSx : TF_MonconeInfSx)) || caso == R;
        if (moncone) {
            // The free end follows the stub's own span, not e.G, which at a ridge is the line of
            // the span across the support.
            const TPunti& propria = caso == S ? (sup ? T2 : B2) : (sup ? T1 : B1);
            aaAllungaMoncone(p, propria, e.L);
            F.AncoraggioFinale[i] = e.L;
        }
    }
}

} // namespace

void AncoraFerriSupAppoggioIntermedio(int32_t k, const TDatiAncoraggiTravata& d, const TAncoraggiAppoggi& o,
                                      TFerriOtt& Ferri)
{
    aaAppoggioIntermedio(k, true, d, o, Ferri);
}
void AncoraFerriInfAppoggioIntermedio(int32_t k, const TDatiAncoraggiTravata& d, const TAncoraggiAppoggi& o,
                                      TFerriOtt& Ferri)
{
    aaAppoggioIntermedio(k, false, d, o, Ferri);
}

void AncoraFerriAgliAppoggi(const TDatiAncoraggiTravata& d, const TAncoraggiAppoggi& o, TFerriOtt& Ferri)
{
    const int32_t n = d.nCampate;
    if (n < 1)
        return;
    // The 50 mm minimum is applied to a copy, leaving the caller's options unchanged; the helpers
    // apply it again for direct calls.
    TAncoraggiAppoggi op = o;
    op.Gamba = std::max(50.0f, op.Gamba);
    // With a single span, support 0 is the first and support 1 the last, and the intermediate case
    // does not occur.
    for (int32_t k = 0; k <= n; ++k) {
        if (k == 0) {
            AncoraFerriSupPrimoAppoggio(d, op, Ferri);
            AncoraFerriInfPrimoAppoggio(d, op, Ferri);
        } else if (k < n) {
            AncoraFerriSupAppoggioIntermedio(k, d, op, Ferri);
            AncoraFerriInfAppoggioIntermedio(k, d, op, Ferri);
        } else {
            AncoraFerriSupUltimoAppoggio(d, op, Ferri);
            AncoraFerriInfUltimoAppoggio(d, op, Ferri);
        }
    }
    // Splitting comes last because an anchored end has gained at least two points: bars bent above
    // no longer have just two and are passed over.
    SpezzaFerriDirittiAgliAppoggi(n, d.Dati, Ferri);
}

void SpezzaFerriDirittiAgliAppoggi(int32_t nCampate, const TDatiFusioneFerri& Dati, TFerriOtt& Ferri)
{
    for (auto& p : Ferri.Coordinate) {
        if (p.size() != 2)
            continue;
        // The size test ends the search after one split: with axes at 0, 5000 and 10000, a bar
        // from 1000 to 12000 gains a vertex at 5000 and none at 10000.
        for (int32_t k = 0; k <= nCampate && p.size() == 2; ++k) {
            const float X = Dati.CoordAssePil.at(static_cast<std::size_t>(k));
            // Strict on both sides, so an end lying on the axis gives no duplicate point; a bar
            // drawn from right to left is not split.
            if (!(p[0].x < X && p[1].x > X))
                continue;
            const TPuntoFerro C = IncrocioOPrimo(p, Segmento(X, -1000.0f, X, 1000.0f));
            // The old end is saved before the crossing overwrites it, then put back as the third
            // point.
            const TPuntoFerro fine = p[1];
            p[1] = C;
            p.push_back(fine);
        }
    }
}

} // namespace checks
