/*
 * Gives the bar polylines of a beam line their end anchorages at the supports.
 * ElaboraAncoraggiFerriTravata changes one TFerriOtt in place: it keeps a copy, moves ends that
 * lie on support axes, measures anchorages against the copy, then closes ends with hairpins or
 * legs. Bars are parallel lists sharing one index, and an end is recognised by lying on an axis,
 * so the order of steps matters. The anchorage length is compared with the room to the far face:
 * straight where it fits, otherwise bent. DatiAncoraggiLinea prepares the input, and
 * FerriSugliAssiAppoggi reports ends still stopping on an axis.
 */
#include "checks/bars/UAncoraggiTravata.h"
#include "checks/bars/UAncoraggiTravata_Geometria.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {

using namespace geometria_ancoraggi;

using checkdata::TPuntoFerro;
namespace atM = vantor::Matematica;

constexpr double atPi = 3.14159265358979323846;

// A vertical line through x reaching `estensione` above and below y.
TPunti atVerticale(float x, float y, float estensione = 10000.0f)
{
    return Segmento(x, y - estensione, x, y + estensione);
}

// The line through (x, e) with slope `a` (radians), from x - 10000 to x + 10000.
TPunti atLineaPendenza(float x, float e, double a)
{
    const double t = std::tan(a);
    return Segmento(x - 10000.0f, static_cast<float>(e - 10000.0 * t), x + 10000.0f,
                      static_cast<float>(e + 10000.0 * t));
}

float atDistanza(const TPuntoFerro& a, const TPuntoFerro& b)
{
    float d = 0;
    DistanzaDuePunti(a.x, a.y, b.x, b.y, d);
    return d;
}

// A bar end lies at Q: within 0.1 in x and 1.0 in y.
bool atInQ(const TPuntoFerro& p, const TPuntoFerro& q)
{
    return std::fabs(p.x - q.x) <= 0.1f && std::fabs(p.y - q.y) <= 1.0f;
}

// Level within the tolerance (degrees): 0, 180 or 360.
bool atPiano(double gradi, double tol)
{
    return std::fabs(gradi) <= tol || std::fabs(gradi - 180.0) <= tol || std::fabs(gradi - 360.0) <= tol;
}

// The anchorage length of bar `i` in span `k`: the one routine, with the bond
// of the bar's face, its shape and the cd of its layer across the web.
float atLunghezza(const TDatiAncoraggiTravata& d, const TFerriOtt& F, std::size_t i, std::size_t k, bool piegato,
                  float larghezza, bool senzaMinimo, float& riduzione)
{
    riduzione = 0;
    // fi also turns the cover to the axis into the cover to the bar's surface below: Copriferro 40
    // and fi 16 give 32.
    const float fi = F.fi.at(i);
    const float h = Valore(d.Dati.AltezzaSez, k);
    // The bond of the bar's depth and the cd of where it lies: its axis at
    // the line's depth from the faces, inside the stirrups.
    TAncoraggioBarra b = AncoraggioTipoFerro(F.TipoFerro.at(i), h, d.Copriferro - fi / 2, fi);
    b.Piegata = piegato;
    b.cd = DistanzaCdBarra(fi, Valore(d.Dati.BaseSez, k), d.Copriferro, F.nFerriPos.at(i), piegato);
    return CalcolaLunghezzaAncoraggio(d.DaMateriali, d.FacciaPilastro, piegato ? 1 : 0, d.Regola, senzaMinimo ? 1 : 0,
                                      d.NumDiametri, Valore(d.fyk, k), Valore(d.fck, k), Valore(d.fctk, k),
                                      Valore(d.GammaC, k, 1.5f), Valore(d.GammaS, k, 1.15f), fi, larghezza,
                                      Valore(d.LunghezzeAppoggio, k), riduzione, b, d.Norma);
}

// The lengths of bar `i` at support `j` anchored into span `s`: straight, and
// bent into the column (never shorter than straight: a bar that needs a leg
// keeps at least what it would need straight), with the face reduction of
// the bent end.
struct TAncoraggioAppoggio {
    // Riduzione is the one from the bent end only; callers store it as the added anchorage.
    float Diritto = 0, Piegato = 0, Riduzione = 0;
};
TAncoraggioAppoggio atAncoraggio(const TDatiAncoraggiTravata& d, const TFerriOtt& F, std::size_t i, std::size_t s,
                                 float larghezza)
{
    TAncoraggioAppoggio a;
    // Takes the reductions that are not kept: the straight bar's, and the one of the repeated bent
    // call, so a.Riduzione still holds the first bent result.
    float r = 0;
    a.Diritto = atLunghezza(d, F, i, s, false, larghezza, true, r);
    a.Piegato = std::max(a.Diritto, atLunghezza(d, F, i, s, true, larghezza, true, a.Riduzione));
    // The face option shortens the bent length from the axis, never below
    // the routine's own floor of 100.
    if (a.Riduzione != 0)
        a.Piegato = std::max(100.0f, atLunghezza(d, F, i, s, true, larghezza, true, r));
    return a;
}

// The extrados, top-bar and bottom-bar lines through support point (x, e).
struct TLineeBarre {
    TPunti Estradosso, Sup, Inf;
};
TLineeBarre atLineeBarre(float x, float e, double alfa, float h, float c)
{
    // With h 500 and c 40 the top bars run 40 and the bottom bars 460 below the extrados, measured
    // square to the slope.
    TLineeBarre l;
    l.Estradosso = atLineaPendenza(x, e, alfa);
    l.Sup = Parallela(l.Estradosso, -c);
    l.Inf = Parallela(l.Estradosso, -(h - c));
    return l;
}

void atInserisciPrima(TPunti& p, TPuntoFerro q) { p.insert(p.begin(), q); }

// The leg of a bar end bent at the far face F of support `j` (points after F,
// in order away from it): `L` of anchorage left, `V` the height to the other
// bar line `altra`. Up to V the leg runs along the face; what it cannot hold
// runs on into the support beyond the beam (below a top bar; above a bottom
// bar where a column runs on) unless the double bend is asked, and otherwise
// turns along the other bar line towards the span (`verso` +1: increasing
// x). The developed end is never shorter than the anchorage.
std::vector<TPuntoFerro> atGamba(const TDatiAncoraggiTravata& d, int32_t j, bool sup, const TPuntoFerro& F, float L,
                                 float V, const TPunti& altra, int verso)
{
    // No points back means the bar simply ends at F.
    std::vector<TPuntoFerro> r;
    if (L <= 0)
        return r;
    const float s = sup ? -1.0f : 1.0f;
    // With V 420, L 300 gives a single point 300 along the face. L 500 gives, with a column to run
    // into and no double bend asked, one point at 500, else the corner at 420 and 80 more along
    // the other bar line.
    if (L <= V) {
        r.push_back({F.x, F.y + s * L});
        return r;
    }
    const std::size_t k = static_cast<std::size_t>(j);
    const bool doppia = sup ? d.DoppiaPiegaSup : d.DoppiaPiegaInf;
    // Without column flags a support with a width counts as having a column below.
    const bool sotto = d.ColonnaSotto.empty() ? Valore(d.Larghezze, k) > 0
                                              : k < d.ColonnaSotto.size() && d.ColonnaSotto[k];
    // No entry in ColonnaSopra means no column above, so a bottom bar then turns back.
    const bool oltre = sup ? sotto : k < d.ColonnaSopra.size() && d.ColonnaSopra[k];
    if (oltre && !doppia) {
        r.push_back({F.x, F.y + s * L});
        return r;
    }
    const TPuntoFerro G{F.x, F.y + s * V};
    r.push_back(G);
    // Along the other bar line, towards the span.
    const double dx = double(altra[1].x) - altra[0].x, dy = double(altra[1].y) - altra[0].y;
    const double l = std::hypot(dx, dy);
    if (l <= 0)
        return r;
    // u is one over the line's length, signed so that the x step follows verso whichever way altra
    // was drawn.
    const double u = verso * (dx >= 0 ? 1.0 : -1.0) / l, resto = L - V;
    r.push_back({static_cast<float>(G.x + resto * dx * u), static_cast<float>(G.y + resto * dy * u)});
    return r;
}

// The free end of a stub (its last point) moved along bar line `linea` to
// the vertical at x + `delta`; its end anchorage recorded where none was.
void atAllungaEstremoLibero(std::size_t i, const TPunti& linea, float delta, TFerriOtt& F)
{
    // Stubs keep the free end last, so back() is the end to move; a negative delta moves it left.
    auto& p = F.Coordinate[i];
    if (p.empty())
        return;
    const TPuntoFerro vecchio = p.back();
    TPuntoFerro nuovo = vecchio;
    // Moving along linea keeps a sloping stub on its bar line; without a crossing the bar stays as
    // it is.
    if (!Incrocio(linea, Segmento(vecchio.x + delta, -1000000.0f, vecchio.x + delta, 1000000.0f), nuovo))
        return;
    p.back() = nuovo;
    F.AncoraggioFinale.resize(F.Conta(), 0.0f);
    F.AncoraggioAggiuntoFinale.resize(F.Conta(), 0.0f);
    // Only an unset anchorage, 0.1 or less, is filled, with the distance just gained and no added
    // part.
    if (std::fabs(F.AncoraggioFinale[i]) <= 0.1f) {
        F.AncoraggioFinale[i] = atDistanza(vecchio, nuovo);
        F.AncoraggioAggiuntoFinale[i] = 0;
    }
}

} // namespace

// ---------------------------------------------------------------------------

float LunghezzaAncoraggioFerro(const TDatiAncoraggiTravata& d, const TFerriOtt& Ferri, int32_t i, int32_t k,
                               bool piegato, float larghezza, bool senzaMinimo, float& R)
{
    return atLunghezza(d, Ferri, static_cast<std::size_t>(i), static_cast<std::size_t>(k), piegato, larghezza,
                       senzaMinimo, R);
}

void DistanzaDuePunti(float x1, float y1, float x2, float y2, float& d)
{
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    d = static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// Lato is 1 where the bar's middle is nearer the middle of the span before support j, 2 for the
// span after it or on a tie, -1 for a bar without points. With axes at 0, 5000 and 11000, j = 1
// and a bar from 3000 to 6000: middle 4500, distances 2000 and 3500, so 1.
void ScegliSemicampataFerro(int32_t j, const TVettS& Ascisse, const TPunti& Punti, int32_t& Lato)
{
    if (Punti.empty()) {
        Lato = -1;
        return;
    }
    // j must have a support on either side: at the first or the last one, at() throws.
    const std::size_t k = static_cast<std::size_t>(j);
    const double mb = (double(Punti.back().x) + Punti.front().x) / 2;
    const double ml = (double(Ascisse.at(k - 1)) + Ascisse.at(k)) / 2;
    const double mr = (double(Ascisse.at(k)) + Ascisse.at(k + 1)) / 2;
    double dl = 0, dr = 0;
    atM::Distanza(mb, 0.0, ml, 0.0, dl);
    atM::Distanza(mb, 0.0, mr, 0.0, dr);
    Lato = dr > dl ? 1 : 2;
}

// NuoviFerri is the new number of entries, not how many to add: callers here pass the present
// count plus one, and the last entry takes the new bar. A smaller number would cut entries off the
// end.
void AggiungiFerroOtt(int32_t NuoviFerri, int32_t Num, int32_t fi, const TPunti& Punti, uint8_t Tipo, float AncIni,
                      float AncFin, float AncAggIni, float AncAggFin, TFerriOtt& Ferri)
{
    // The checks come before the first resize, so a refused bar leaves Ferri unchanged.
    if (Num < 0 || Num > 255)
        vantor::LanciaRangeError(Num, 0, 255);
    if (fi < 0 || fi > 255)
        vantor::LanciaRangeError(fi, 0, 255);
    if (NuoviFerri < 1)
        vantor::LanciaRangeError(NuoviFerri, 1, 1 << 30);
    const std::size_t n = static_cast<std::size_t>(NuoviFerri);
    Ferri.nFerriPos.resize(n, 0);
    Ferri.fi.resize(n, 0);
    Ferri.Coordinate.resize(n);
    Ferri.TipoFerro.resize(n, 0);
    Ferri.AncoraggioIniziale.resize(n, 0.0f);
    Ferri.AncoraggioFinale.resize(n, 0.0f);
    Ferri.AncoraggioAggiuntoIniziale.resize(n, 0.0f);
    Ferri.AncoraggioAggiuntoFinale.resize(n, 0.0f);
    // The leg and stirrup-holder flags are no business of the new bar, but
    // the bar records read them entry by entry: they follow the count.
    Ferri.PiegaturaMonconeIniziale.resize(n, false);
    Ferri.PiegaturaMonconeFinale.resize(n, false);
    Ferri.Reggistaffe.resize(n, false);
    const std::size_t u = n - 1;
    Ferri.nFerriPos[u] = Num;
    Ferri.fi[u] = static_cast<uint8_t>(fi);
    Ferri.Coordinate[u] = Punti;
    Ferri.TipoFerro[u] = Tipo;
    Ferri.AncoraggioIniziale[u] = AncIni;
    Ferri.AncoraggioFinale[u] = AncFin;
    Ferri.AncoraggioAggiuntoIniziale[u] = AncAggIni;
    Ferri.AncoraggioAggiuntoFinale[u] = AncAggFin;
}

// ---------------------------------------------------------------------------
// First support.

void AncoraFerriPrimoAppoggio(int32_t i, int32_t j, const TDatiAncoraggiTravata& d, TFerriOtt& Ferri)
{
    // At an intermediate support the slope change comes first; then support
    // j is the start of span j.
    if (j >= 1 && j < d.nCampate)
        AncoraFerriCambioPendenza(i, j, d, Ferri);
    const std::size_t sj = static_cast<std::size_t>(j);
    // No width means no far face to anchor at; the two outer supports of this kind are left to
    // PiegaFerriEstremiTravata.
    const float w = d.Larghezze.at(sj);
    if (w == 0.0f)
        return;
    const float x = d.Dati.CoordAssePil.at(sj), e = d.Dati.EstradossoTrave.at(sj);
    // Every case starts from a first point on the axis (within 0.1 in x):
    // the other bars need no length worked out.
    const auto& p = Ferri.Coordinate.at(static_cast<std::size_t>(i));
    if (p.empty() || std::fabs(p.front().x - x) > 0.1f)
        return;
    const double alfa = d.Dati.InclInizCamp.at(sj);
    // Lengths are those of span j, the one that starts here; the last support uses the span before
    // it.
    const auto a = atAncoraggio(d, Ferri, static_cast<std::size_t>(i), sj, w);
    TLineeAppoggio l;
    l.Asse = atVerticale(x, e);
    // With w 400 and Copriferro 40 the far face line lies 160 left of the axis, so the bent end
    // keeps its cover inside the column.
    l.FacciaOpposta = atVerticale(x - (w / 2 - d.Copriferro), e);
    // The straight anchorage runs along the bar line of the span the bar
    // lies in: its horizontal reach is La cos(alfa) of that span.
    l.Ancoraggio = atVerticale(static_cast<float>(x - std::fabs(std::cos(alfa)) * a.Diritto), e);
    l.La = a.Diritto;
    l.LaPiegato = a.Piegato;
    l.R = a.Riduzione;
    EseguiAncoraggioPrimoAppoggio(i, j, d, l, Ferri);
}

void EseguiAncoraggioPrimoAppoggio(int32_t i, int32_t j, const TDatiAncoraggiTravata& d, const TLineeAppoggio& l,
                                   TFerriOtt& Ferri)
{
    using namespace checkdata;
    const std::size_t si = static_cast<std::size_t>(i), sj = static_cast<std::size_t>(j);
    const double alfa = d.Dati.InclInizCamp.at(sj);
    const double gradi = alfa * 180.0 / atPi;
    const double tol = 0.01;
    // A start slope below -0.01 degrees is not treated here and the bar stays as it is.
    if (!(gradi > tol || atPiano(gradi, tol)))
        return;
    const float x = d.Dati.CoordAssePil.at(sj), e = d.Dati.EstradossoTrave.at(sj), w = d.Larghezze.at(sj);
    const float h = d.Dati.AltezzaSez.at(sj), c = d.Copriferro;
    const TLineeBarre b = atLineeBarre(x, e, alfa, h, c);
    auto& p = Ferri.Coordinate.at(si);
    if (p.size() < 2)
        return;
    // One try for a bar on a face: Q is where its line meets the axis, F where it meets the far
    // face, and G where the other face's line meets the far face. The type lists of the two tries
    // do not overlap, so at most one changes the bar.
    auto passo = [&](bool sup) {
        const TPunti& linea = sup ? b.Sup : b.Inf;
        const TPunti& altra = sup ? b.Inf : b.Sup;
        TPuntoFerro Q, F, G;
        if (!Incrocio(linea, l.Asse, Q) || !Incrocio(linea, l.FacciaOpposta, F) ||
            !Incrocio(altra, l.FacciaOpposta, G))
            return;
        const uint8_t t = Ferri.TipoFerro.at(si);
        const bool tipoOk = sup ? TipoTra(t, {TF_DirittoSup, TF_MonconeSupSx, TF_MonconeSupDx, TF_Sagomato,
                                             TF_DirittoAlaInf})
                                : TipoTra(t, {TF_DirittoInf, TF_MonconeInfSx, TF_MonconeInfDx, TF_DirittoAlaSup});
        // The bar must start on the axis and run into the span to the right; anything else has its
        // end elsewhere or belongs to the other side.
        if (!tipoOk || !atInQ(p.front(), Q) || !(p.back().x > x))
            return;
        // Y is the room along the bar line from axis to far face. With Y 160, a La of 150 fits and
        // adds one point on the anchorage line; with La and LaPiegato both 600 the bar goes to F
        // and 440 is left for the leg.
        const float Y = atDistanza(Q, F);
        if (l.La <= Y) {
            TPuntoFerro A = p.front();
            if (Incrocio(linea, l.Ancoraggio, A))
                atInserisciPrima(p, A);
        } else {
            float V = std::fabs(G.y - F.y);
            const float L = l.LaPiegato - Y;
            if (!sup && j >= 1 && L > V) {
                // Not past the top-bar line of the span before either.
                const TPunti prima = Parallela(atLineaPendenza(x, e, d.Dati.InclInizCamp.at(sj - 1)), -c);
                const TPuntoFerro H = IncrocioSicuro(prima, l.FacciaOpposta, G);
                // The lower of the two top lines limits the leg, hence min; y grows upwards.
                V = std::fabs(std::min(G.y, H.y) - F.y);
            }
            // F takes the place of the axis point, and as each leg point goes in before the last
            // one, the farthest ends up first.
            p.front() = F;
            for (const auto& q : atGamba(d, j, sup, F, L, V, altra, +1))
                atInserisciPrima(p, q);
        }
        Ferri.AncoraggioAggiuntoIniziale.resize(Ferri.Conta(), 0.0f);
        Ferri.AncoraggioAggiuntoIniziale[si] = l.R;
        // A left-hand stub also has a free end in the span: it is moved right by a straight length
        // worked out with the minimum on.
        if (t == (sup ? TF_MonconeSupSx : TF_MonconeInfSx)) {
            float r = 0;
            const float Lf = atLunghezza(d, Ferri, si, sj, false, w, false, r);
            atAllungaEstremoLibero(si, linea, Lf, Ferri);
        }
    };
    passo(true);
    passo(false);
}

// ---------------------------------------------------------------------------
// Last support.

void AncoraFerriUltimoAppoggio(int32_t i, int32_t j, const TDatiAncoraggiTravata& d, TFerriOtt& Ferri)
{
    const std::size_t sj = static_cast<std::size_t>(j);
    // Support 0 has no span before it to take slopes and lengths from.
    if (j < 1)
        return;
    const float w = d.Larghezze.at(sj);
    if (w == 0.0f)
        return;
    const float x = d.Dati.CoordAssePil.at(sj), e = d.Dati.EstradossoTrave.at(sj);
    // Straight bars are found by their last point on the axis, stubs by
    // their first.
    const auto& p = Ferri.Coordinate.at(static_cast<std::size_t>(i));
    if (p.empty() || (std::fabs(p.back().x - x) > 0.1f && std::fabs(p.front().x - x) > 0.1f))
        return;
    // Slope and lengths come from span j - 1, the one ending here, and the far face lies to the
    // right.
    const double alfa = d.Dati.InclFinCamp.at(sj - 1);
    const auto a = atAncoraggio(d, Ferri, static_cast<std::size_t>(i), sj - 1, w);
    TLineeAppoggio l;
    l.Asse = atVerticale(x, e);
    l.FacciaOpposta = atVerticale(x + (w / 2 - d.Copriferro), e);
    l.Ancoraggio = atVerticale(static_cast<float>(x + std::fabs(std::cos(alfa)) * a.Diritto), e);
    l.La = a.Diritto;
    l.LaPiegato = a.Piegato;
    l.R = a.Riduzione;
    EseguiAncoraggioUltimoAppoggio(i, j, d, l, Ferri);
}

void EseguiAncoraggioUltimoAppoggio(int32_t i, int32_t j, const TDatiAncoraggiTravata& d, const TLineeAppoggio& l,
                                    TFerriOtt& Ferri)
{
    using namespace checkdata;
    const std::size_t si = static_cast<std::size_t>(i), sj = static_cast<std::size_t>(j), s = sj - 1;
    const double alfa = d.Dati.InclFinCamp.at(s);
    const double gradi = alfa * 180.0 / atPi;
    const double tol = 0.01;
    if (!(gradi > tol || std::fabs(gradi) <= tol))
        return;
    const float x = d.Dati.CoordAssePil.at(sj), e = d.Dati.EstradossoTrave.at(sj), w = d.Larghezze.at(sj);
    const float h = d.Dati.AltezzaSez.at(s), c = d.Copriferro;
    const TLineeBarre b = atLineeBarre(x, e, alfa, h, c);
    auto& p = Ferri.Coordinate.at(si);
    if (p.size() < 2)
        return;
    // Both lists are brought to the bar count first, since each case below writes into one of them
    // by index.
    Ferri.AncoraggioAggiuntoIniziale.resize(Ferri.Conta(), 0.0f);
    Ferri.AncoraggioAggiuntoFinale.resize(Ferri.Conta(), 0.0f);
    const uint8_t t = Ferri.TipoFerro.at(si);
    struct TPunto3 {
        TPuntoFerro Q, F, G;
        bool Ok = false;
    };
    auto punti = [&](bool sup) {
        TPunto3 r;
        const TPunti& linea = sup ? b.Sup : b.Inf;
        const TPunti& altra = sup ? b.Inf : b.Sup;
        r.Ok = Incrocio(linea, l.Asse, r.Q) && Incrocio(linea, l.FacciaOpposta, r.F) &&
               Incrocio(altra, l.FacciaOpposta, r.G);
        return r;
    };
    // The end point where the anchorage goes: straight along the bar line to
    // the anchorage line, or to the far face and a leg towards the other bar
    // line. `inizio`: the bar's first point is the end (stubs).
    auto ancora = [&](bool sup, bool inizio, const TPunto3& r) {
        const TPunti& linea = sup ? b.Sup : b.Inf;
        const float Y = atDistanza(r.Q, r.F);
        TPuntoFerro estremo = inizio ? p.front() : p.back();
        // Straight: the axis point stays and the new end is added beyond it.
        if (l.La <= Y) {
            if (!Incrocio(linea, l.Ancoraggio, estremo))
                return;
            if (inizio)
                atInserisciPrima(p, estremo);
            else
                p.push_back(estremo);
            return;
        }
        float V = std::fabs(r.G.y - r.F.y);
        const float L = l.LaPiegato - Y;
        // Stubs are left out of this limit; for straight bottom bars at an intermediate support
        // the next span's top line may lie lower than this span's.
        if (!sup && !inizio && j < d.nCampate && L > V) {
            const TPunti dopo = Parallela(atLineaPendenza(x, e, d.Dati.InclInizCamp.at(sj)), -c);
            const TPuntoFerro H = IncrocioSicuro(dopo, l.FacciaOpposta, r.G);
            V = std::fabs(std::min(r.G.y, H.y) - r.F.y);
        }
        // verso is -1 because here the span lies to the left.
        const auto gamba = atGamba(d, j, sup, r.F, L, V, sup ? b.Inf : b.Sup, -1);
        if (inizio) {
            // The same leg points go on at whichever end is being anchored, so the farthest from F
            // is the outermost either way.
            p.front() = r.F;
            for (const auto& q : gamba)
                atInserisciPrima(p, q);
        } else {
            p.back() = r.F;
            for (const auto& q : gamba)
                p.push_back(q);
        }
    };
    // 1: top straight bars, found by their last point.
    if (const auto r = punti(true); r.Ok && TipoTra(t, {TF_DirittoSup, TF_Sagomato, TF_DirittoAlaInf}) &&
                                    atInQ(p.back(), r.Q) && p.front().x < x) {
        // Each type stands in one case only, so a bar goes through one at most, although the
        // points are worked out anew for each.
        ancora(true, false, r);
        Ferri.AncoraggioAggiuntoFinale[si] = l.R;
    }
    // 2: top stubs, found by their first point.
    if (const auto r = punti(true);
        r.Ok && TipoTra(t, {TF_MonconeSupSx, TF_MonconeSupDx}) && atInQ(p.front(), r.Q) && p.back().x < x) {
        ancora(true, true, r);
        Ferri.AncoraggioAggiuntoIniziale[si] = l.R;
        // Stubs here are drawn from the support towards the left, so the free end moves by a
        // negative length.
        if (t == TF_MonconeSupDx) {
            float rid = 0;
            const float Lf = atLunghezza(d, Ferri, si, s, false, w, false, rid);
            atAllungaEstremoLibero(si, b.Sup, -Lf, Ferri);
        }
    }
    // 3: bottom straight bars.
    if (const auto r = punti(false);
        r.Ok && TipoTra(t, {TF_DirittoInf, TF_DirittoAlaSup}) && atInQ(p.back(), r.Q) && p.front().x < x) {
        ancora(false, false, r);
        Ferri.AncoraggioAggiuntoFinale[si] = l.R;
    }
    // 4 and 5: bottom stubs; a right-hand one gets its free end lengthened.
    if (const auto r = punti(false);
        r.Ok && TipoTra(t, {TF_MonconeInfSx, TF_MonconeInfDx}) && atInQ(p.front(), r.Q) && p.back().x < x) {
        ancora(false, true, r);
        Ferri.AncoraggioAggiuntoIniziale[si] = l.R;
        if (t == TF_MonconeInfDx) {
            float rid = 0;
            const float Lf = atLunghezza(d, Ferri, si, s, false, 0.0f, true, rid);
            atAllungaEstremoLibero(si, b.Inf, -Lf, Ferri);
        }
    }
}

// ---------------------------------------------------------------------------
// Ends without support width, hairpins, flange bars.

void PiegaFerriEstremiTravata(const TDatiAncoraggiTravata& d, TFerriOtt& Ferri)
{
    const int32_t n = d.nCampate;
    if (n < 1)
        return;
    const float c = d.Copriferro;
    const auto& D = d.Dati;
    for (std::size_t i = 0; i < Ferri.Conta(); ++i) {
        auto& p = Ferri.Coordinate[i];
        for (int lato = 0; lato < 2; ++lato) {
            // lato 0 is the first support, 1 the last; supports in between are never touched.
            const std::size_t sup = lato == 0 ? 0 : static_cast<std::size_t>(n);
            // Only an end support with exactly zero width is bent here; one with a width is left
            // to the anchorage routines.
            if (p.empty() || d.Larghezze.at(sup) != 0.0f)
                continue;
            const std::size_t s = lato == 0 ? 0 : sup - 1;
            const float x = D.CoordAssePil.at(sup), e = D.EstradossoTrave.at(sup);
            const double alfa = lato == 0 ? D.InclInizCamp.at(0) : D.InclFinCamp.at(s);
            const TLineeBarre b = atLineeBarre(x, e, alfa, D.AltezzaSez.at(s), c);
            // The leg stands c inside the axis, on the span's side, which keeps the cover there.
            const TPunti asse = atVerticale(x, e), gamba = atVerticale(lato == 0 ? x + c : x - c, e);
            TPuntoFerro Qa, Ra, Q, R;
            if (!Incrocio(b.Sup, asse, Qa) || !Incrocio(b.Inf, asse, Ra) || !Incrocio(b.Sup, gamba, Q) ||
                !Incrocio(b.Inf, gamba, R))
                continue;
            auto vicino = [](const TPuntoFerro& a, const TPuntoFerro& q) {
                return std::fabs(a.x - q.x) <= 1.0f && std::fabs(a.y - q.y) <= 1.0f;
            };
            // Called afresh each time, since aggiungi changes which point is the end.
            auto estremo = [&]() -> TPuntoFerro& { return lato == 0 ? p.front() : p.back(); };
            auto aggiungi = [&](TPuntoFerro q) {
                if (lato == 0)
                    atInserisciPrima(p, q);
                else
                    p.push_back(q);
            };
            // With x = 0, extrados 0, h 500 and c 40 on a level beam, a top bar starting at (0,
            // -40) now starts at (40, -460), runs up to (40, -40) and on into the span.
            if (vicino(estremo(), Qa)) {
                estremo() = Q;
                aggiungi(TPuntoFerro{Q.x, R.y});
            }
            if (vicino(estremo(), Ra)) {
                estremo() = R;
                aggiungi(TPuntoFerro{R.x, Q.y});
            }
        }
    }
}

void CreaMollettoniEstremiTravata(const TDatiAncoraggiTravata& d, TFerriOtt& Ferri)
{
    using namespace checkdata;
    const int32_t n = d.nCampate;
    if (n < 1)
        return;
    const float c = d.Copriferro;
    const auto& D = d.Dati;
    // Relative tolerance with a floor: 1e-4 of the smaller value, so 0.5 at x = 5000 and 1e-4 at x
    // = 0.
    auto ugualeX = [](float a, float b) {
        const float tol = std::max(1e-4f, 1e-4f * std::min(std::fabs(a), std::fabs(b)));
        return std::fabs(a - b) <= tol;
    };
    // The last end is closed first. A bar joined there becomes part of a TF_Mollettone entry,
    // which the candidate test for the first end does not accept.
    for (int fine = 1; fine >= 0; --fine) {
        const bool ultimo = fine == 1;
        const std::size_t e = ultimo ? static_cast<std::size_t>(n) : 0, s = ultimo ? e - 1 : 0;
        // Only a rectangular end section gets hairpins; a span without a recorded shape is passed
        // over.
        if (s >= d.Sezioni.Forme.size() || FormaSezione(d.Sezioni.Forme[s]) != TFormaSezione::Rettangolare)
            continue;
        // With no bars dmin stays above dmax and the end is skipped below.
        int dmin = 1000, dmax = 0;
        for (std::size_t k = 0; k < Ferri.Conta(); ++k) {
            dmin = std::min<int>(dmin, Ferri.fi[k]);
            dmax = std::max<int>(dmax, Ferri.fi[k]);
        }
        if (dmax < dmin)
            continue;
        if (!ultimo)
            CompattaFerriOtt(Ferri);
        const float xe = D.CoordAssePil.at(e), ye = D.EstradossoTrave.at(e);
        const double alfa = ultimo ? D.InclFinCamp.at(static_cast<std::size_t>(n) - 1) : D.InclInizCamp.at(0);
        const TLineeBarre b = atLineeBarre(xe, ye, alfa, D.AltezzaSez.at(s), c);
        const TPunti gamba = atVerticale(ultimo ? xe - c : xe + c, ye);
        TPuntoFerro angoloSup{xe, ye}, angoloInf{xe, ye};
        if (!Incrocio(b.Sup, gamba, angoloSup) || !Incrocio(b.Inf, gamba, angoloInf))
            continue;
        // Each diameter in the range has its own turn, as bars of different diameters are never
        // joined.
        for (int fi = dmin; fi <= dmax; ++fi) {
            const bool chiudi = s < d.Estremi.size() && d.Estremi[s];
            if (chiudi) {
                // copie holds the candidates for this diameter in the same order as candidati, so
                // the lengths can be worked on while Ferri is still whole.
                TFerriOtt copie;
                std::vector<std::size_t> candidati;
                for (std::size_t k = 0; k < Ferri.Conta(); ++k) {
                    const auto& p = Ferri.Coordinate[k];
                    const uint8_t t = Ferri.TipoFerro[k];
                    if (Ferri.fi[k] != fi || (t != TF_DirittoSup && t != TF_DirittoInf) || p.empty())
                        continue;
                    // Only bars whose end still lies on the axis: an end already moved to a face
                    // no longer matches.
                    if (!ugualeX(ultimo ? p.back().x : p.front().x, xe))
                        continue;
                    // The bar reversed to make the hairpin carries its ends'
                    // anchorages exchanged.
                    const bool inverti = ultimo ? t == TF_DirittoInf : t == TF_DirittoSup;
                    AggiungiFerroOtt(static_cast<int32_t>(copie.Conta() + 1), Ferri.nFerriPos[k], Ferri.fi[k], p, t,
                                     inverti ? Ferri.AncoraggioFinale[k] : Ferri.AncoraggioIniziale[k],
                                     inverti ? Ferri.AncoraggioIniziale[k] : Ferri.AncoraggioFinale[k],
                                     inverti ? Ferri.AncoraggioAggiuntoFinale[k] : Ferri.AncoraggioAggiuntoIniziale[k],
                                     inverti ? Ferri.AncoraggioAggiuntoIniziale[k] : Ferri.AncoraggioAggiuntoFinale[k],
                                     copie);
                    candidati.push_back(k);
                }
                if (!candidati.empty()) {
                    // T and B count the top and bottom bars, Y and Z point to the longest top and
                    // bottom entry, which give the hairpin its shape.
                    int32_t T = 0, B = 0;
                    std::size_t Y = 0, Z = 0;
                    float Lt = 0, Lb = 0;
                    for (std::size_t k = 0; k < copie.Conta(); ++k) {
                        float l = 0;
                        LunghezzaPolilinea(copie.Coordinate[k], l);
                        if (copie.TipoFerro[k] == TF_DirittoSup) {
                            T += copie.nFerriPos[k];
                            if (l > Lt) {
                                Lt = l;
                                Y = k;
                            }
                        } else {
                            B += copie.nFerriPos[k];
                            if (l > Lb) {
                                Lb = l;
                                Z = k;
                            }
                        }
                    }
                    float rid = 0;
                    const float L = atLunghezza(d, copie, Y, s, false, 0.0f, false, rid);
                    // The hairpin must fit in one stock bar with two anchorage lengths to spare: L
                    // 600, Lt 5000 and Lb 5200 need 11400, which a stock length of 11400 just
                    // allows.
                    if (!(d.LunghezzaCommerciale < 2 * L + Lt + Lb)) {
                        TPunti sup = copie.Coordinate[Y], inf = copie.Coordinate[Z];
                        TPunti H;
                        if (ultimo) {
                            // At the last end the order is top bar, upper corner, lower corner,
                            // then the bottom bar backwards.
                            H = sup;
                            H.back() = angoloSup;
                            H.push_back(angoloInf);
                            InvertiPolilinea(inf, static_cast<int32_t>(inf.size()) - 1);
                        } else {
                            // At the first end the top bar is turned round instead, so the path
                            // again goes top, corner, corner, bottom.
                            InvertiPolilinea(sup, static_cast<int32_t>(sup.size()) - 1);
                            H = sup;
                            H.back() = angoloSup;
                            H.push_back(angoloInf);
                        }
                        // From the second point: the first one, on the axis, gives way to the
                        // lower corner.
                        for (std::size_t k = 1; k < inf.size(); ++k)
                            H.push_back(inf[k]);
                        // Each hairpin uses up one top and one bottom bar, so the smaller face
                        // sets the number.
                        const int32_t m = std::min(T, B);
                        AggiungiFerroOtt(static_cast<int32_t>(Ferri.Conta() + 1), m, copie.fi[Y], H, TF_Mollettone,
                                         copie.AncoraggioIniziale[Y], copie.AncoraggioFinale[Z],
                                         copie.AncoraggioAggiuntoIniziale[Y], copie.AncoraggioAggiuntoFinale[Z],
                                         Ferri);
                        // Emptied, not erased, so the indices in candidati stay good until the
                        // list is tidied after this diameter.
                        auto svuota = [&](std::size_t k) {
                            Ferri.nFerriPos[k] = 0;
                            Ferri.Coordinate[k].clear();
                        };
                        // The bars the hairpins replace: the smaller face
                        // all, the larger face longest first.
                        auto riduci = [&](uint8_t tipoTutti, uint8_t tipoParte, int32_t quanti) {
                            for (std::size_t k : candidati)
                                if (Ferri.TipoFerro[k] == tipoTutti)
                                    svuota(k);
                            // With T 5 and B 3, three hairpins are made and all bottom candidates
                            // go. Three top bars go too: if the longest entry has 2, it is emptied
                            // and the next, of 3, keeps 2.
                            for (int32_t r = 0; r < quanti;) {
                                std::size_t scelto = SIZE_MAX;
                                float lmax = -1;
                                for (std::size_t k : candidati) {
                                    if (Ferri.TipoFerro[k] != tipoParte || Ferri.nFerriPos[k] == 0)
                                        continue;
                                    float l = 0;
                                    LunghezzaPolilinea(Ferri.Coordinate[k], l);
                                    // Of equal lengths the last is taken; starting at -1 lets an
                                    // entry of zero length be chosen too.
                                    if (l >= lmax) {
                                        lmax = l;
                                        scelto = k;
                                    }
                                }
                                // The loop cannot go on without an entry to take bars from.
                                if (scelto == SIZE_MAX)
                                    break;
                                const int32_t p = Ferri.nFerriPos[scelto];
                                if (quanti - r < p) {
                                    Ferri.nFerriPos[scelto] = p - (quanti - r);
                                    r = quanti;
                                } else {
                                    r += p;
                                    svuota(scelto);
                                }
                            }
                        };
                        if (T == B) {
                            for (std::size_t k : candidati)
                                svuota(k);
                        } else if (B < T)
                            riduci(TF_DirittoInf, TF_DirittoSup, B);
                        else
                            riduci(TF_DirittoSup, TF_DirittoInf, T);
                    }
                }
            }
            // Only here, once candidati and copie are done with, may entries change places.
            CompattaFerriOtt(Ferri);
        }
    }
}

void TagliaFerriAlaAppoggi(int32_t nCampate, const TVettS& Larghezze, const TVettS& CoordAssePil, TFerriOtt& Ferri,
                           float Copriferro)
{
    using namespace checkdata;
    if (nCampate < 1)
        return;
    const std::size_t n = static_cast<std::size_t>(nCampate);
    const float x0 = CoordAssePil.at(0), xn = CoordAssePil.at(n);
    for (std::size_t j = 0; j < Ferri.Conta(); ++j) {
        const uint8_t t = Ferri.TipoFerro[j];
        auto& p = Ferri.Coordinate[j];
        if ((t != TF_DirittoAlaSup && t != TF_DirittoAlaInf) || p.size() < 2)
            continue;
        if (std::fabs(p.front().x - x0) <= 1.0f) {
            // With width 300 and Copriferro 40 the end goes to x0 - 110; with no width it comes in
            // to x0 + 40.
            const float xf = x0 - (Larghezze.at(0) / 2 - Copriferro);
            // The end moves along the bar's own first segment, so a sloping bar keeps its slope;
            // without a crossing it stays.
            TPuntoFerro q = p.front();
            if (Incrocio(Segmento(p[0].x, p[0].y, p[1].x, p[1].y), atVerticale(xf, p[0].y), q))
                p.front() = q;
        }
        const std::size_t u = p.size() - 1;
        if (std::fabs(p.back().x - xn) <= 1.0f) {
            const float xf = xn + Larghezze.at(n) / 2 - Copriferro;
            TPuntoFerro q = p.back();
            if (Incrocio(Segmento(p[u - 1].x, p[u - 1].y, p[u].x, p[u].y), atVerticale(xf, p[u].y), q))
                p.back() = q;
        }
    }
}

// ---------------------------------------------------------------------------
// Clean-up and measured anchorages.

void AllungaTrattiTerminaliFerri(TFerriOtt& Ferri, float Minimo, float LunghezzaMassima)
{
    for (auto& p : Ferri.Coordinate) {
        const std::size_t n = p.size();
        // Three points or fewer are left alone; from four on, the first and last segments are
        // taken as legs.
        if (n <= 3)
            continue;
        float lunghezza = 0;
        LunghezzaPolilinea(p, lunghezza);
        // Moves B away from A. With Minimo 100, a leg of 60 and a bar of 11380 against a stock
        // length of 11400, nuova is min(100, 60 + 20) = 80; a maximum of 0 sets no cap.
        auto allunga = [&](const TPuntoFerro& A, TPuntoFerro& B) {
            const float l = atDistanza(A, B);
            // A leg of no length has no direction to grow along.
            if (!(l < Minimo) || l <= 0)
                return;
            // A stock bar cut to its length cannot give more.
            float nuova = Minimo;
            if (LunghezzaMassima > 0)
                nuova = std::min(nuova, l + std::max(0.0f, LunghezzaMassima - lunghezza));
            if (!(nuova > l))
                return;
            // The total is kept up to date so the second end only gets what the first has left.
            lunghezza += nuova - l;
            const double k = nuova / double(l);
            B.x = static_cast<float>(A.x + (double(B.x) - A.x) * k);
            B.y = static_cast<float>(A.y + (double(B.y) - A.y) * k);
        };
        allunga(p[n - 2], p[n - 1]);
        allunga(p[1], p[0]);
    }
}

namespace {

// Where segment k of the bar meets the vertical test segment through P (100
// mm long, centred on it): a crossing on both.
bool atSegmentoAttraversato(const TPunti& p, std::size_t k, const TPuntoFerro& P, TPuntoFerro& C)
{
    const TPunti prova = Segmento(P.x, P.y - 50, P.x, P.y + 50);
    if (!Incrocio(prova, Segmento(p[k].x, p[k].y, p[k + 1].x, p[k + 1].y), C))
        return false;
    if (std::fabs(C.y - P.y) > 50.0f + 0.01f)
        return false;
    const vantor::TPointS c{C.x, C.y}, a{p[k].x, p[k].y}, b{p[k + 1].x, p[k + 1].y};
    return vantor::Libreriag::ptInSegmento(c, a, b, 2);
}

} // namespace

// Length along the bar from its first point to where it passes P. If no segment passes P the
// stored value stays.
void CalcolaAncoraggioInizialeFerro(int32_t i, TPuntoFerro P, TFerriOtt& Ferri)
{
    const auto& p = Ferri.Coordinate.at(static_cast<std::size_t>(i));
    if (p.size() < 2)
        return;
    float corsa = 0;
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        TPuntoFerro C;
        if (atSegmentoAttraversato(p, k, P, C)) {
            Ferri.AncoraggioIniziale.at(static_cast<std::size_t>(i)) = corsa + atDistanza(p[k], C);
            return;
        }
        corsa += atDistanza(p[k], p[k + 1]);
    }
}

// The counterpart for the other end, from P to the last point: the rest of the crossed segment,
// then the segments after it.
void CalcolaAncoraggioFinaleFerro(int32_t i, TPuntoFerro P, TFerriOtt& Ferri)
{
    const auto& p = Ferri.Coordinate.at(static_cast<std::size_t>(i));
    float a = 0;
    std::size_t da = 0;
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        TPuntoFerro C;
        if (atSegmentoAttraversato(p, k, P, C)) {
            a = atDistanza(P, p[k + 1]);
            da = k + 1;
            break;
        }
    }
    for (std::size_t k = da; k + 1 < p.size(); ++k)
        a += atDistanza(p[k], p[k + 1]);
    Ferri.AncoraggioFinale.at(static_cast<std::size_t>(i)) = a;
}

// Prima holds the bars before the pass, entry for entry the same as Ferri, and its end points mark
// where each bar used to stop. A bar that began on the axis and now goes 160 to the face and 300
// down gets 460. Anchorages already above 0.1 are kept.
void CompletaAncoraggiFerri(const TFerriOtt& Prima, TFerriOtt& Ferri)
{
    const std::size_t n = Prima.Conta();
    Ferri.AncoraggioIniziale.resize(n, 0.0f);
    Ferri.AncoraggioFinale.resize(n, 0.0f);
    Ferri.AncoraggioAggiuntoIniziale.resize(n, 0.0f);
    Ferri.AncoraggioAggiuntoFinale.resize(n, 0.0f);
    for (std::size_t i = 0; i < n && i < Ferri.Conta(); ++i) {
        const auto& p = Prima.Coordinate[i];
        if (p.empty())
            continue;
        if (std::fabs(Ferri.AncoraggioIniziale[i]) <= 0.1f)
            CalcolaAncoraggioInizialeFerro(static_cast<int32_t>(i), p.front(), Ferri);
        if (std::fabs(Ferri.AncoraggioFinale[i]) <= 0.1f)
            CalcolaAncoraggioFinaleFerro(static_cast<int32_t>(i), p.back(), Ferri);
    }
}

// ---------------------------------------------------------------------------
// The pass.

TEsitoAncoraggiTravata FerriSugliAssiAppoggi(const TDatiAncoraggiTravata& d, const TFerriOtt& Ferri)
{
    TEsitoAncoraggiTravata r;
    const std::size_t n = static_cast<std::size_t>(std::max(0, d.nCampate));
    char testo[200];
    for (std::size_t i = 0; i < Ferri.Conta(); ++i) {
        const auto& p = Ferri.Coordinate[i];
        if (Ferri.nFerriPos[i] == 0 || p.size() < 2)
            continue;
        // One end on an axis is enough, and a bar is reported once even when both ends stop there.
        bool suAsse = false;
        float xa = 0;
        for (int lato = 0; lato < 2 && !suAsse; ++lato) {
            const auto& a = lato == 0 ? p[0] : p[p.size() - 1];
            const auto& b = lato == 0 ? p[1] : p[p.size() - 2];
            // A leg that ends on an axis is a bent end, not a bar stopped there.
            if (std::fabs(a.x - b.x) <= 1.0f)
                continue;
            // The axes run along the line in order: the nearest ones only.
            const auto& assi = d.Dati.CoordAssePil;
            // Keeps the search inside the axis list should it hold fewer than n + 1 entries;
            // lower_bound needs them in increasing order.
            const std::size_t fine = std::min(n + 1, assi.size());
            auto k = static_cast<std::size_t>(
                std::lower_bound(assi.begin(), assi.begin() + static_cast<std::ptrdiff_t>(fine), a.x - 1.0f) -
                assi.begin());
            // Supports without width are not counted, as there is no column width to anchor into.
            for (; k < fine && assi[k] <= a.x + 1.0f; ++k)
                if (std::fabs(a.x - assi[k]) <= 1.0f && Valore(d.Larghezze, k) > 0) {
                    suAsse = true;
                    xa = a.x;
                }
        }
        if (!suAsse)
            continue;
        // Counts bar entries, not single bars; the number of bars goes into the text.
        ++r.FerriNonAncorati;
        // snprintf never writes past testo and cuts a longer text.
        std::snprintf(testo, sizeof testo, "%d ferri Ø%d (tipo %d) terminano sull'asse dell'appoggio a x = %.0f mm "
                                           "senza ancoraggio",
                      static_cast<int>(Ferri.nFerriPos[i]), static_cast<int>(Ferri.fi[i]),
                      static_cast<int>(Ferri.TipoFerro[i]), static_cast<double>(xa));
        r.Avvisi.emplace_back(testo);
    }
    return r;
}

TEsitoAncoraggiTravata ElaboraAncoraggiFerriTravata(const TDatiAncoraggiTravata& d, TFerriOtt& Ferri)
{
    using namespace checkdata;
    const int32_t n = d.nCampate;
    // Nothing to change, but the report is still made.
    if (n < 1 || Ferri.Conta() == 0)
        return FerriSugliAssiAppoggi(d, Ferri);
    const auto& D = d.Dati;
    // Out-of-range support or span data abort here, before any bar changes.
    (void)D.CoordAssePil.at(static_cast<std::size_t>(n));
    (void)D.EstradossoTrave.at(static_cast<std::size_t>(n));
    (void)d.Larghezze.at(static_cast<std::size_t>(n));
    (void)D.AltezzaSez.at(static_cast<std::size_t>(n) - 1);
    (void)D.InclInizCamp.at(static_cast<std::size_t>(n) - 1);
    (void)D.InclFinCamp.at(static_cast<std::size_t>(n) - 1);
    // Copy taken before any end moves: CompletaAncoraggiFerri measures from these end points.
    TFerriOtt prima;
    CopiaFerriOtt(Ferri, prima);
    // Flange bars where the section changes at an intermediate support: that
    // support is the start or the end of their span.
    const std::size_t m = Ferri.Conta();
    for (std::size_t i = 0; i < m; ++i)
        for (int32_t j = 1; j < n && Ferri.TipoFerro[i] == TF_DirittoAlaInf; ++j) {
            const std::size_t sj = static_cast<std::size_t>(j);
            if (Ferri.Coordinate[i].size() < 2)
                continue;
            const float a0 = Valore(D.Ala, sj - 1), a1 = Valore(D.Ala, sj);
            const float tolAla = std::max(1e-4f, 1e-4f * std::min(std::fabs(a0), std::fabs(a1)));
            // A depth difference over 10 or a flange difference beyond rounding counts as a
            // change; otherwise the bar is left to the later steps.
            if (!(std::fabs(D.AltezzaSez[sj - 1] - D.AltezzaSez[sj]) > 10.0f || std::fabs(a0 - a1) > tolAla))
                continue;
            if (std::fabs(Ferri.Coordinate[i].front().x - D.CoordAssePil[sj]) <= 1.0f)
                AncoraFerriPrimoAppoggio(static_cast<int32_t>(i), j, d, Ferri);
            if (std::fabs(Ferri.Coordinate[i].back().x - D.CoordAssePil[sj]) <= 1.0f)
                AncoraFerriUltimoAppoggio(static_cast<int32_t>(i), j, d, Ferri);
        }
    // Entry by entry, support by support: the intermediate supports of one
    // depth, the changes of depth between level spans, then the first
    // support, the intermediate supports' slope phases and the last support.
    for (std::size_t i = 0; i < m; ++i) {
        AncoraFerriAppoggioStessaAltezza(static_cast<int32_t>(i), d, Ferri);
        AncoraFerriVariazioneAltezzaTrave(static_cast<int32_t>(i), d, Ferri);
        // Support 0 is the start of span 0, support n the end of span n - 1.
        AncoraFerriPrimoAppoggio(static_cast<int32_t>(i), 0, d, Ferri);
        for (int32_t j = 1; j < n; ++j)
            AncoraFerriAppoggioIntermedio(static_cast<int32_t>(i), j, d, Ferri);
        AncoraFerriUltimoAppoggio(static_cast<int32_t>(i), n, d, Ferri);
    }
    ProlungaFerriSuperioriAppoggiIntermedi(d, Ferri);
    AncoraFerriAppoggioParete(d, Ferri);
    // Must run while Ferri still has the entries of prima in the same places, so before hairpins
    // and tidying change them.
    CompletaAncoraggiFerri(prima, Ferri);
    // Before the legs: hairpins look for ends on the axis, and PiegaFerriEstremiTravata moves such
    // ends inwards by the cover.
    CreaMollettoniEstremiTravata(d, Ferri);
    CompattaFerriOtt(Ferri);
    PiegaFerriEstremiTravata(d, Ferri);
    // After the legs exist, so that short ones are brought to 100 as far as the stock length
    // allows.
    AllungaTrattiTerminaliFerri(Ferri, 100.0f, d.LunghezzaCommerciale);
    if (d.EliminaAllineati)
        EliminaPuntiAllineatiFerri(Ferri);
    TagliaFerriAlaAppoggi(n, d.Larghezze, D.CoordAssePil, Ferri, d.Copriferro);
    // Looks at the final shapes, so ends moved by the steps before are judged where they now stop.
    return FerriSugliAssiAppoggi(d, Ferri);
}

TAncoraggiAppoggi AncoraggiAppoggiLinea(const TLineaFerri& linea)
{
    TAncoraggiAppoggi o;
    // Ten times the drawing option, but at least 50: an option of 4 gives 50, one of 12 gives 120.
    o.Gamba = std::max(50.0f, 10.0f * OpzioniDisegnoFerri().LungAmmorsamentoMonconi);
    // The same fallback as for the legs: no flags given, so a support with a width counts as a
    // column below.
    if (linea.ColonnaSotto.empty())
        for (float w : linea.Appoggi)
            o.ColonnaSotto.push_back(w > 0);
    else
        o.ColonnaSotto = linea.ColonnaSotto;
    o.ColonnaSopra = linea.ColonnaSopra;
    return o;
}

TDatiAncoraggiTravata DatiAncoraggiLinea(const TLineaFerri& linea)
{
    TDatiAncoraggiTravata d;
    const std::size_t n = linea.Campate.size();
    d.nCampate = static_cast<int32_t>(n);
    // An empty line gives back the defaults with nCampate 0, which the pass answers with the
    // report alone; back() below needs a span.
    if (n == 0)
        return d;
    d.Copriferro = linea.Copriferro;
    // One code for the whole line: that of its spans of concrete (a wall
    // span has no materials of its own).
    for (const auto& c : linea.Campate)
        if (c.Mat.fyk > 0) {
            d.Norma = c.Mat.Norma;
            break;
        }
    // A line without a maximum length gets 11400, so the hairpin and leg limits have a stock
    // length to test against.
    d.LunghezzaCommerciale = linea.LunghezzaMax > 0 ? linea.LunghezzaMax : 11400.0f;
    // The line's own anchorages are the code's lbd unless it asks a number
    // of diameters, which the Italian rule then takes as a floor of lbd.
    d.Regola = linea.NumDiametri > 0 ? 0 : 1;
    // Clamped to 1 to 255 before the cast, which would otherwise wrap a larger number; 40 where
    // none is asked.
    d.NumDiametri = static_cast<uint8_t>(std::clamp(linea.NumDiametri > 0 ? linea.NumDiametri : 40, 1, 255));
    d.FacciaPilastro = linea.Faccia6fi ? 1 : 0;
    // All false, so CreaMollettoniEstremiTravata closes no end for data prepared here unless the
    // flags are set afterwards.
    d.Estremi.assign(n, false);
    d.Pareti.assign(n, 0);
    // n spans have n + 1 supports; those missing from linea.Appoggi keep width 0.
    d.Larghezze.assign(n + 1, 0.0f);
    for (std::size_t k = 0; k <= n && k < linea.Appoggi.size(); ++k)
        d.Larghezze[k] = linea.Appoggi[k];
    d.ColonnaSotto = linea.ColonnaSotto;
    auto& D = d.Dati;
    for (std::size_t k = 0; k < n; ++k) {
        const auto& c = linea.Campate[k];
        d.fyk.push_back(c.Mat.fyk);
        d.GammaS.push_back(c.Mat.GammaS);
        // The fck below takes fctk in tenths of a MPa, as its division by 10 shows: 17.95 gives 10
        // * (1.795 / 0.21)^1.5, about 250. A value of 0 gives 0.
        d.fctk.push_back(c.Mat.fctk);
        d.GammaC.push_back(c.Mat.GammaC);
        // fck back from fctk,0.05 = 0.7 x 0.30 fck^(2/3) (MPa; NTC 2018
        // §11.2.10.2), the form the Italian bond rule takes.
        d.fck.push_back(10.0f * std::pow(std::max(0.0f, c.Mat.fctk) / 10.0f / 0.21f, 1.5f));
        // The critical zone if the span has one, else the section depth.
        d.LunghezzeAppoggio.push_back(c.ZonaCritica > 0 ? c.ZonaCritica : c.Altezza);
        checkdata::TPuntoFerro p, dir, nor;
        // Each span gives the point at its start; the end of the last span adds the closing
        // support after the loop, n + 1 in all.
        PuntoFacciaLinea(linea, c.Xi, p, dir, nor);
        D.CoordAssePil.push_back(p.x);
        D.EstradossoTrave.push_back(p.y);
        // A span without member slopes is taken as level.
        D.InclInizCamp.push_back(c.InclAste.empty() ? 0.0f : c.InclAste.front());
        D.InclFinCamp.push_back(c.InclAste.empty() ? 0.0f : c.InclAste.back());
        D.AltezzaSez.push_back(c.Altezza);
        D.BaseSez.push_back(c.Larghezza);
        // A span is inclined where any of its members is.
        bool inclinata = false;
        for (float a : c.InclAste) {
            const double g = std::fabs(a * 180.0 / atPi);
            // 180 and 360 degrees count as level, as in the slope test at the first support.
            inclinata = inclinata || (g > 0.001 && std::fabs(g - 180) > 0.001 && std::fabs(g - 360) > 0.001);
        }
        D.InclCampate.push_back(inclinata);
        D.Ala.push_back(c.AlaSup + c.AlaInf);
        D.LungCampata.push_back(c.Xf - c.Xi);
        d.Pareti[k] = c.Parete ? 1 : 0;
        d.Sezioni.Forme.push_back(c.AlaSup > 0 || c.AlaInf > 0 ? u'T' : u'R');
        d.Sezioni.Dimensioni.push_back({c.Larghezza, c.Altezza, linea.Copriferro});
    }
    checkdata::TPuntoFerro p, dir, nor;
    PuntoFacciaLinea(linea, linea.Campate.back().Xf, p, dir, nor);
    D.CoordAssePil.push_back(p.x);
    D.EstradossoTrave.push_back(p.y);
    return d;
}

} // namespace checks
