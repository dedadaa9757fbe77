/*
 * Turns the results of a structural model into scenes of coloured segments, polygons and texts,
 * and projects points of a scene to pixels. CreaScenaPlot has CreaScenaModello build the picture
 * in model coordinates from a load condition, a combination, an envelope or a vibration mode, then
 * unfolds it onto a frame's trace when one is given. ElementoVicinoPlot finds the node or member
 * near a screen point, ValoriElementoPlot reads its numbers and EvidenziaSelezionePlot marks it in
 * a finished scene. Nodes, members and plate groups are numbered from 1. A request the results
 * cannot meet comes back as text in the title or message.
 */
#include "platform/corlin/Plot3d_scena.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <numbers>

#include "platform/corlin/Fem_Elemento.h"
#include "platform/corlin/Sef_buckling.h"
#include "platform/corlin/Sef_calcolotensioniterreno.h"
#include "platform/corlin/Sef_upreparainviluppi.h"

namespace corlin {

namespace {

constexpr uint32_t Grigio = 0xFFA0A0A0, Nero = 0xFF202020, Blu = 0xFF1040C0, Rosso = 0xFFD02020;

// Adds k times b to a. The one helper serves for averages (k = 1/n), for displaced points (k =
// drawing scale) and, with a negative k, for stepping back from a point.
TPunto3 Somma(const TPunto3& a, const TPunto3& b, double k = 1.0)
{
    return {a[0] + k * b[0], a[1] + k * b[1], a[2] + k * b[2]};
}

// Node numbers index Nodi directly, without subtracting 1. A number outside the vector throws from
// at(), so connectivity that may be incomplete is tested with AstaDisegnabile or
// ElementoDisegnabile first.
TPunto3 PuntoNodo(const TSefInput& in, int i)
{
    const auto& n = in.Nodi.at(static_cast<std::size_t>(i));
    return {n.X, n.Y, n.Z};
}

// Keeps out members with an end at 0, an end past NumNodi or both ends on the same node. The
// drawing, frame search and picking loops rely on this test before they use the end nodes as
// indices.
bool AstaDisegnabile(const TSefInput& in, const TSefAsta& a)
{
    return a.NodoI >= 1 && a.NodoJ >= 1 && a.NodoI <= in.NumNodi && a.NodoJ <= in.NumNodi && a.NodoI != a.NodoJ;
}

// Keeps labels short: 123456 gives 1.23e+05, 1234.6 gives 1235, 12.345 gives 12.3 and 0 gives 0.
// The middle branch exists because %.3g would turn 1234.6 into 1.23e+03.
std::string Numero(double v)
{
    char b[64];
    if (std::fabs(v) >= 100000)
        std::snprintf(b, sizeof b, "%.3g", v);
    else if (std::fabs(v) >= 1000 || v == 0)
        std::snprintf(b, sizeof b, "%.0f", v);
    else
        std::snprintf(b, sizeof b, "%.3g", v);
    return b;
}

// Index of a diagram component among the nine values of a station, and the
// local axis (1 y, 2 z) along which its diagram is drawn.
void Componente(TRisultatoPlot r, int& indice, int& asse)
{
    // A station holds x y z N Mt Mxz Txz Mxy Txy, so MomentoY reads Mxz at 5 and MomentoZ reads
    // Mxy at 7. The shear and moment of one bending plane share an axis: z for Mxz and Txz, y for
    // Mxy and Txy. The row table in ValoriElementoPlot uses the same indices and has to change
    // together with this one.
    switch (r) {
    case TRisultatoPlot::SforzoNormale: indice = 3; asse = 2; break;
    case TRisultatoPlot::Torsione: indice = 4; asse = 2; break;
    case TRisultatoPlot::MomentoY: indice = 5; asse = 2; break;
    case TRisultatoPlot::TaglioZ: indice = 6; asse = 2; break;
    case TRisultatoPlot::MomentoZ: indice = 7; asse = 1; break;
    case TRisultatoPlot::TaglioY: indice = 8; asse = 1; break;
    default: indice = 3; asse = 2; break;
    }
}

// Looks at the first NumVertici() entries of Nodi, so unused trailing entries of a triangle do not
// disqualify it. Repeated nodes are accepted here, unlike in AstaDisegnabile.
bool ElementoDisegnabile(const TSefInput& in, const TElemPiastra& e)
{
    for (int v = 0; v < e.NumVertici(); ++v)
        if (e.Nodi[static_cast<std::size_t>(v)] < 1 || e.Nodi[static_cast<std::size_t>(v)] > in.NumNodi)
            return false;
    return true;
}

// A plate element coloured by its vertex values: each vertex colours the
// quarter of the element around it (vertex, the two half-sides, the
// centre), so that the picture shows the values the solver gives without
// inventing any between them.
void PoligoniElemento(const std::vector<TPunto3>& p, const std::vector<double>& v, double vmin, double vmax,
                      std::vector<TPoligonoPlot>& out)
{
    // A quadrilateral yields four pieces and a triangle three. Each piece runs vertex, next
    // half-side, centre, previous half-side, which follows the element's own vertex order, so a
    // normal computed from a piece points to the same side as the element's. The pieces share the
    // element's centre as their depth point. The vector v needs one value per vertex of p.
    const std::size_t n = p.size();
    TPunto3 c{0, 0, 0};
    for (const auto& q : p)
        c = Somma(c, q, 1.0 / static_cast<double>(n));
    auto medio = [](const TPunto3& a, const TPunto3& b) {
        return TPunto3{(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
    };
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping: for vertex 0 of a
        // quadrilateral the previous one is (0 + 4 - 1) % 4 = 3.
        const TPunto3& prec = p[(i + n - 1) % n];
        const TPunto3& succ = p[(i + 1) % n];
        out.push_back({{p[i], medio(p[i], succ), c, medio(prec, p[i])}, ColoreValore(v[i], vmin, vmax), true, c});
    }
}

// The outline of a plate element, drawn in depth order with its faces.
TPoligonoPlot ContornoElemento(const std::vector<TPunto3>& p)
{
    // The same mean of the vertices as in PoligoniElemento, so the outline and the coloured pieces
    // of one element have the same depth point.
    TPunto3 c{0, 0, 0};
    for (const auto& q : p)
        c = Somma(c, q, 1.0 / static_cast<double>(p.size()));
    return {p, 0xFFC8C8C8u, false, c};
}

// A face with one value per vertex.
struct Faccia {
    // The two vectors run in parallel, v[i] belonging to p[i], and must be filled together:
    // PoligoniElemento reads v up to the size of p.
    std::vector<TPunto3> p;
    std::vector<double> v;
};

// Relies on the plate results being consecutive in the enum, in the order Nx Ny Nxy Mx My Mxy Qx
// Qy. PiastraNx gives 0 and PiastraMx gives 3, the position of the value within a vertex's eight.
// Meaningful just for results between PiastraNx and PiastraQy.
int ComponentePiastra(TRisultatoPlot r)
{
    return static_cast<int>(r) - static_cast<int>(TRisultatoPlot::PiastraNx);
}

} // namespace

const std::string& DescrRisultatoPlot(TRisultatoPlot r)
{
    // The texts are looked up by the enum's numeric value, so their order has to follow the enum.
    // A value past the table throws from at().
    static const std::array<std::string, NumRisultatiPlot> t = {
        "Indeformata", "Deformata", "Modo di vibrare", "Sforzo normale N", "Taglio Ty", "Taglio Tz",
        "Momento torcente Mt", "Momento flettente My", "Momento flettente Mz", "Reazioni vincolari",
        "Piastre Nx", "Piastre Ny", "Piastre Nxy", "Piastre Mx", "Piastre My", "Piastre Mxy", "Piastre Qx",
        "Piastre Qy", "Tensioni sul terreno"};
    return t.at(static_cast<std::size_t>(r));
}

uint32_t ColoreValore(double v, double min, double max)
{
    // A range with no width, such as a model with equal values everywhere, maps to the middle
    // colour instead of dividing by zero. Values outside the range take the colour of the nearer
    // end.
    double t = max > min ? (v - min) / (max - min) : 0.5;
    t = std::clamp(t, 0.0, 1.0);
    // blue -> cyan -> green -> yellow -> red
    const double r = std::clamp(1.5 - std::fabs(4 * t - 3), 0.0, 1.0);
    // Each channel is a trapezoid over t, centred at 0.75 for red, 0.5 for green and 0.25 for
    // blue. At t = 0 only blue is on, at 0.5, giving 110 of 255; at t = 0.5 green is full at 220
    // with red and blue at 110; at t = 1 only red is left, at 110.
    const double g = std::clamp(1.5 - std::fabs(4 * t - 2), 0.0, 1.0);
    const double b = std::clamp(1.5 - std::fabs(4 * t - 1), 0.0, 1.0);
    auto c = [](double x) { return static_cast<uint32_t>(std::lround(x * 220)); };
    // Packed as ARGB with full opacity. The peak of 220 set above keeps a channel within its eight
    // bits.
    return 0xFF000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}

namespace {

// The trace of a frame in plan, and the unfolding of points onto it: the
// abscissa along the trace, the signed distance from it (left of its
// direction positive), the height.
class TTraccia {
public:
    // Drops a point that repeats the one before it. Every remaining segment therefore has a length
    // above zero, which Proietta needs because it divides by the squared length.
    explicit TTraccia(const std::vector<std::array<double, 2>>& p)
    {
        for (const auto& q : p)
            if (p_.empty() || std::hypot(q[0] - p_.back()[0], q[1] - p_.back()[1]) > 1e-6)
                p_.push_back(q);
    }
    // With fewer than two points there is no direction to unfold along, and callers take this as
    // "no frame chosen". They have to ask first, since Contiene accepts every point on an empty
    // trace.
    bool Vuota() const { return p_.size() < 2; }
    // Finds the nearest point of the polyline by projecting q on each segment, with t clamped to
    // the segment. For a trace from (0,0) to (100,0) the point (30,4) gives abscissa 30 and
    // distance 4, while (130,0) clamps to the end and gives abscissa 100 and distance 30 in
    // magnitude. The height of q plays no part.
    void Proietta(const TPunto3& q, double& ascissa, double& distanza) const
    {
        double migliore = std::numeric_limits<double>::infinity(), inizio = 0;
        ascissa = distanza = 0;
        for (std::size_t i = 0; i + 1 < p_.size(); ++i) {
            const double ax = p_[i][0], ay = p_[i][1];
            const double dx = p_[i + 1][0] - ax, dy = p_[i + 1][1] - ay;
            const double l = std::hypot(dx, dy);
            const double t = std::clamp(((q[0] - ax) * dx + (q[1] - ay) * dy) / (l * l), 0.0, 1.0);
            const double d = std::hypot(q[0] - (ax + t * dx), q[1] - (ay + t * dy));
            // The small margin lets the earlier segment keep a tie, so a point at a corner gets
            // the same abscissa whatever the rounding of the two distances.
            if (d < migliore - 1e-9) {
                migliore = d;
                ascissa = inizio + t * l;
                // The sign is that of the cross product of the segment's direction with the vector
                // to the point. In the example above it is 100 * 4 - 0 * 30 = 400, so the distance
                // is +4.
                distanza = (dx * (q[1] - ay) - dy * (q[0] - ax)) >= 0 ? d : -d;
            }
            inizio += l;
        }
    }
    // Tests the plan distance alone, so nodes of every storey above the trace pass. A point beyond
    // either end of the trace is measured from that end and fails once it is more than the
    // tolerance away.
    bool Contiene(const TPunto3& q) const
    {
        double s = 0, d = 0;
        Proietta(q, s, d);
        return std::fabs(d) <= Tolleranza;
    }
    // The unfolded frame lies in the XZ plane: abscissa as X, height unchanged as Z. The distance
    // off the trace becomes Y, so out-of-plane displacement is kept as depth.
    TPunto3 Sviluppa(const TPunto3& q) const
    {
        double s = 0, d = 0;
        Proietta(q, s, d);
        return {s, d, q[2]};
    }
    // Nodes of a frame sit on its fixed lines; a wall's mesh lies in its
    // middle plane. Half the thinnest wall keeps the next frame out.
    static constexpr double Tolleranza = 5.0;

private:
    std::vector<std::array<double, 2>> p_;
};

// Of the two extremes of a value (of an envelope, or of the two signs of the
// seismic terms of a combination) the larger in magnitude: the picture
// shows the worse.
double Maggiore(double mn, double mx)
{
    // The sign survives: -5 and 3 give -5. With equal magnitudes the maximum wins, so -4 and 4
    // give 4.
    return std::fabs(mn) > std::fabs(mx) ? mn : mx;
}

// Flattens six values per node (entry 0 of `v` unused) for the combination
// of conditions.
std::vector<double> Piatto(const std::vector<TSefVal6>& v, int n)
{
    // Component k of node i lands at 6 * (i - 1) + k; the vertical translation of node 3 is at 6 *
    // 2 + 2 = 14. Readers of the combined values below use the same formula. A vector with fewer
    // than n + 1 entries throws from at().
    std::vector<double> x(6 * static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        for (std::size_t k = 0; k < 6; ++k)
            x[6 * i + k] = v.at(i + 1)[k];
    return x;
}

TScenaPlot CreaScenaModello(const TSefInput& in, TDatiCalcoloSEF& calc, TPreparaDatiInviluppo* inviluppo,
                            const TOpzioniPlot& o, const TTraccia& traccia)
{
    TScenaPlot s;
    const bool filtro = !traccia.Vuota();
    // One flag per node number, initially set. A frame trace or a list of shown nodes replaces the
    // flags, and the trace takes precedence when both are given.
    std::vector<char> sulTelaio(static_cast<std::size_t>(in.NumNodi + 1), 1);
    if (filtro)
        for (int i = 1; i <= in.NumNodi; ++i)
            sulTelaio[static_cast<std::size_t>(i)] = traccia.Contiene(PuntoNodo(in, i)) ? 1 : 0;
    // Shown nodes: a member or plate element is drawn when it reaches one
    // (a trace asks all of its nodes on the trace instead).
    const bool mostrati = !filtro && !o.NodiMostrati.empty();
    if (mostrati)
        for (int i = 1; i <= in.NumNodi; ++i)
            sulTelaio[static_cast<std::size_t>(i)] =
                static_cast<std::size_t>(i) < o.NodiMostrati.size() && o.NodiMostrati[static_cast<std::size_t>(i)] != 0;
    // The range test comes before the flag lookup, so a connectivity entry of 0 or past NumNodi
    // simply counts as not shown.
    auto nodoIn = [&](int i) { return i >= 1 && i <= in.NumNodi && sulTelaio[static_cast<std::size_t>(i)] != 0; };
    // With shown nodes one flagged end is enough, so a member leaving the shown part is still
    // drawn. With a trace both ends must be flagged, or members crossing the frame would appear in
    // its elevation.
    auto astaIn = [&](const TSefAsta& a) {
        return AstaDisegnabile(in, a) && (mostrati ? nodoIn(a.NodoI) || nodoIn(a.NodoJ) : nodoIn(a.NodoI) && nodoIn(a.NodoJ));
    };
    // One loop answers two questions. With shown nodes it looks for a first flagged vertex and
    // returns true on it; otherwise it looks for a first vertex that is not flagged and returns
    // false on it. Reaching the end gives the opposite answer.
    auto elementoIn = [&](const TElemPiastra& e) {
        if (!ElementoDisegnabile(in, e))
            return false;
        for (int v = 0; v < e.NumVertici(); ++v)
            if (nodoIn(e.Nodi[static_cast<std::size_t>(v)]) == mostrati)
                return mostrati;
        return !mostrati;
    };
    // Bounding box and size of the model (of the frame shown).
    s.Minimo = {1e300, 1e300, 1e300};
    // The box starts inverted so that the first node sets both corners. If no node is shown,
    // qualcuno stays false and the box collapses to the origin instead of keeping these huge
    // values.
    s.Massimo = {-1e300, -1e300, -1e300};
    bool qualcuno = false;
    const auto allarga = [&](int i) {
        qualcuno = true;
        for (std::size_t k = 0; k < 3; ++k) {
            s.Minimo[k] = std::min(s.Minimo[k], PuntoNodo(in, i)[k]);
            s.Massimo[k] = std::max(s.Massimo[k], PuntoNodo(in, i)[k]);
        }
    };
    for (int i = 1; i <= in.NumNodi; ++i)
        if (nodoIn(i))
            allarga(i);
    // Members and elements reaching a shown node also extend to nodes that are not flagged.
    // Without this second pass their far ends would lie outside the box that the camera fits to
    // the picture.
    if (mostrati) {
        // The far ends of what reaches the shown nodes.
        for (int k = 1; k <= in.NumAste; ++k)
            if (astaIn(in.Aste[static_cast<std::size_t>(k)]))
                for (int i : {in.Aste[static_cast<std::size_t>(k)].NodoI, in.Aste[static_cast<std::size_t>(k)].NodoJ})
                    allarga(i);
        for (int g = 1; g <= in.NumPiastre && g < static_cast<int>(in.Piastre.size()); ++g)
            for (std::size_t e = 1; e < in.Piastre[static_cast<std::size_t>(g)].Elementi.size(); ++e) {
                const auto& el = in.Piastre[static_cast<std::size_t>(g)].Elementi[e];
                if (elementoIn(el))
                    for (int v = 0; v < el.NumVertici(); ++v)
                        allarga(el.Nodi[static_cast<std::size_t>(v)]);
            }
    }
    if (!qualcuno)
        s.Minimo = s.Massimo = {0, 0, 0};
    // At least 1, so a model of one node still gives a usable length. The automatic scales below
    // make the largest value a twelfth of this: with a model 1200 wide and a peak displacement of
    // 0.5, lungo is 100 and the scale 200.
    const double dim = std::max({s.Massimo[0] - s.Minimo[0], s.Massimo[1] - s.Minimo[1], s.Massimo[2] - s.Minimo[2], 1.0});
    const double lungo = dim / 12.0;

    const bool conRisultati = o.Risultato != TRisultatoPlot::Indeformata;
    // The undeformed model, grey under results.
    for (int k = 1; k <= in.NumAste; ++k) {
        const auto& a = in.Aste[static_cast<std::size_t>(k)];
        if (!astaIn(a))
            continue;
        s.Segmenti.push_back({PuntoNodo(in, a.NodoI), PuntoNodo(in, a.NodoJ), conRisultati ? Grigio : Nero,
                              conRisultati ? 1.0f : 1.5f});
    }
    // The range of plate outlines is remembered as indices, not iterators, since later insertions
    // may move the vector's storage. The deformed shape and the plate maps use it to remove these
    // lines.
    const std::size_t inizioContorniPiastre = s.Segmenti.size();
    for (int g = 1; g <= in.NumPiastre && g < static_cast<int>(in.Piastre.size()); ++g) {
        const auto& pg = in.Piastre[static_cast<std::size_t>(g)];
        for (std::size_t e = 1; e < pg.Elementi.size(); ++e) {
            const auto& el = pg.Elementi[e];
            if (!elementoIn(el))
                continue;
            const int nv = el.NumVertici();
            for (int v = 0; v < nv; ++v)
                s.Segmenti.push_back({PuntoNodo(in, el.Nodi[static_cast<std::size_t>(v)]),
                                      PuntoNodo(in, el.Nodi[static_cast<std::size_t>((v + 1) % nv)]),
                                      conRisultati ? 0xFFC8C8C8u : 0xFF606060u, 1.0f});
        }
    }
    const std::size_t fineContorniPiastre = s.Segmenti.size();
    s.Titolo = DescrRisultatoPlot(o.Risultato);
    if (!o.Telaio.Nome.empty())
        s.Titolo = o.Telaio.Nome + " - " + s.Titolo;
    TPlot3DDatiGr plot;
    try {
        calc.GetDatiPlot(plot);
    } catch (...) {
        // The names are only captions.
    }
    const bool comb = o.Sorgente == TSorgentePlot::Combinazione;
    bool combSismica = false;
    // Reads combSismica by reference, so for a combination it has to be called after the flag is
    // set from the results below. An unnamed condition, or one missing from the plot data, is
    // shown by number alone.
    auto nomeCondizione = [&] {
        switch (o.Sorgente) {
        case TSorgentePlot::Condizione: {
            std::string t = "Condizione " + std::to_string(o.Condizione);
            if (o.Condizione >= 1 && o.Condizione < static_cast<int>(plot.Azioni.size()) &&
                !plot.Azioni[static_cast<std::size_t>(o.Condizione)].Descrizione.empty())
                t += " (" + plot.Azioni[static_cast<std::size_t>(o.Condizione)].Descrizione + ")";
            return t;
        }
        case TSorgentePlot::Combinazione:
            return "Combinazione " + std::to_string(o.Condizione) + " " + DescrTipoVerifica(o.Verifica) +
                   (combSismica ? " (sisma con i due segni)" : "");
        case TSorgentePlot::Inviluppo: return "Inviluppo " + DescrTipoVerifica(o.Verifica);
        }
        return std::string();
    };
    // The undeformed model needs no source, so a scene without results or an envelope object ends
    // here. CreaScenaBuckling depends on this.
    if (!conRisultati)
        return s;

    char b[160];
    const bool modo = o.Risultato == TRisultatoPlot::Modo;
    // The source is checked before any value is read. A refused request keeps the undeformed model
    // in the scene and explains itself in the title.
    if (modo) {
        // Modes depend on the verification kind but not on combinations, so this path works with a
        // null inviluppo.
        const int nm = calc.GetNumModi(o.Verifica);
        if (o.Modo < 1 || o.Modo > nm) {
            std::snprintf(b, sizeof b, " - modo %d non disponibile (modi calcolati: %d)", o.Modo, nm);
            s.Titolo += b;
            return s;
        }
    } else if (o.Sorgente == TSorgentePlot::Condizione) {
        if (o.Condizione < 1 || o.Condizione > in.NumAzioni()) {
            std::snprintf(b, sizeof b, " - condizione di carico %d non disponibile (condizioni calcolate: %d)",
                          o.Condizione, in.NumAzioni());
            s.Titolo += b;
            return s;
        }
    } else if (!inviluppo) {
        // Past this chain inviluppo can be dereferenced for combinations and envelopes other than
        // modes.
        s.Titolo += comb ? " - combinazioni non disponibili" : " - inviluppi non disponibili";
        return s;
    }
    // Filled for a single combination and then used by valoriSorgente and the member diagrams. For
    // other sources it stays at its default and is not read.
    TDatiInviluppo defComb;
    if (comb && !modo) {
        const int nc = inviluppo->getDatiInviluppi(o.Verifica);
        if (o.Condizione < 1 || o.Condizione > nc) {
            std::snprintf(b, sizeof b, " - combinazione %d non disponibile (combinazioni %s: %d)", o.Condizione,
                          DescrTipoVerifica(o.Verifica).c_str(), nc);
            s.Titolo += b;
            return s;
        }
        inviluppo->getDatiInviluppoCombSingola(o.Verifica, o.Condizione, defComb);
        combSismica = inviluppo->CombSismica(o.Verifica, o.Condizione);
    }
    // `n` values of the chosen source: a condition (min = max), a
    // combination (the sum of its coefficients times the conditions) or the
    // envelope of the kind's combinations.
    auto valoriSorgente = [&](std::size_t n, const std::function<std::vector<double>(int)>& valori,
                              std::vector<double>& mn, std::vector<double>& mx) {
        // A condition's list is brought to n values, missing ones becoming 0, so that the readers
        // may index up to n. For combinations and envelopes the callback is handed over and must
        // lay out its values in the same order for every condition, because they are combined
        // position by position.
        if (o.Sorgente == TSorgentePlot::Condizione) {
            mn = valori(o.Condizione);
            mn.resize(n);
            mx = mn;
        } else if (comb) {
            inviluppo->InviluppoValoriUtente(defComb, 0, n, valori, mn, mx);
        } else {
            inviluppo->InviluppoValori(o.Verifica, 0, n, valori, mn, mx);
        }
    };

    if (o.Risultato == TRisultatoPlot::Deformata || modo) {
        // An envelope's extremes may belong to different combinations, so together they are not
        // one displaced shape. The title asks for another source instead.
        if (o.Sorgente == TSorgentePlot::Inviluppo && !modo) {
            s.Titolo += " - per la deformata scegliere una condizione di carico o una combinazione";
            return s;
        }
        // Sized with an unused entry 0, so u is indexed by node number like Nodi.
        std::vector<TSefVal6> u(static_cast<std::size_t>(in.NumNodi + 1));
        if (modo) {
            for (int i = 1; i <= in.NumNodi; ++i)
                u[static_cast<std::size_t>(i)] = calc.GetModoNodo(o.Verifica, o.Modo, i);
            const auto dm = calc.GetDatiModi(o.Verifica);
            // Modi is indexed from 1 here; a mode without data shows a period of 0 while its shape
            // is still drawn.
            const double T = o.Modo >= 1 && o.Modo < static_cast<int>(dm.Modi.size()) ? dm.Modi[static_cast<std::size_t>(o.Modo)].Periodo : 0;
            std::snprintf(b, sizeof b, "Modo %d - T = %.3f s", o.Modo, T);
            s.Titolo += std::string(" - ") + b;
        } else {
            std::vector<double> mn, mx;
            valoriSorgente(6 * static_cast<std::size_t>(in.NumNodi),
                           [&](int c) { return Piatto(calc.GetCinNodi(c, 0, o.Verifica, 0), in.NumNodi); }, mn, mx);
            // The larger extreme is chosen component by component. In a seismic combination the
            // three translations of a node can thus come from different signs.
            for (std::size_t i = 0; i < static_cast<std::size_t>(in.NumNodi); ++i)
                for (std::size_t k = 0; k < 6; ++k)
                    u[i + 1][k] = Maggiore(mn[6 * i + k], mx[6 * i + k]);
            s.Titolo += " - " + nomeCondizione();
        }
        auto modulo = [&](int i) {
            const auto& v = u[static_cast<std::size_t>(i)];
            return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        };
        double umax = 0;
        // The peak is taken over shown nodes, so the scale and the colours suit the visible part
        // of the model.
        for (int i = 1; i <= in.NumNodi; ++i)
            if (nodoIn(i))
                umax = std::max(umax, modulo(i));
        s.ValoreMin = 0;
        s.ValoreMax = umax;
        // A positive scale from the options wins. Otherwise the largest shown translation is drawn
        // lungo long, and a shape with no displacement uses 1 to avoid dividing by zero.
        const double scala = o.Scala > 0 ? o.Scala : (umax > 0 ? lungo / umax : 1.0);
        s.ScalaUsata = scala;
        auto spostato = [&](int i) {
            const auto& v = u[static_cast<std::size_t>(i)];
            return Somma(PuntoNodo(in, i), {v[0], v[1], v[2]}, scala);
        };
        for (int k = 1; k <= in.NumAste; ++k) {
            const auto& a = in.Aste[static_cast<std::size_t>(k)];
            if (!astaIn(a))
                continue;
            // A member has one colour, from the mean translation of its two end nodes, even when
            // its deflected line is drawn in several pieces.
            const double m = (modulo(a.NodoI) + modulo(a.NodoJ)) / 2;
            const uint32_t col = ColoreValore(m, 0, umax);
            // Modes supply values at nodes alone, so their members are drawn straight between
            // displaced ends. Types 3 and 4 are drawn the same way.
            if (!modo && a.Tipo != 3 && a.Tipo != 4) {
                // The member's own deflection between its stations.
                std::vector<double> dmin, dmax;
                // 20 stations of six values make the 120. Station st starts at 6 * st, and its
                // first three values are added to the model coordinates as a translation.
                valoriSorgente(120,
                               [&](int c) {
                                   const auto d = calc.GetDefoAsta(k, c, o.Verifica);
                                   std::vector<double> x(120);
                                   for (std::size_t st = 0; st < 20; ++st)
                                       for (std::size_t j = 0; j < 6; ++j)
                                           x[6 * st + j] = d[st][j];
                                   return x;
                               },
                               dmin, dmax);
                // Station numbers run from 0 to 19, so 19 divisions is the largest that stays
                // inside the list. The lower bound of 1 keeps the division by n below valid.
                const int n = std::clamp<int>(a.Suddivisioni, 1, 19);
                const TPunto3 I = PuntoNodo(in, a.NodoI), J = PuntoNodo(in, a.NodoJ);
                TPunto3 prec{};
                for (int st = 0; st <= n; ++st) {
                    const double t = static_cast<double>(st) / n;
                    const TPunto3 base = {I[0] + t * (J[0] - I[0]), I[1] + t * (J[1] - I[1]), I[2] + t * (J[2] - I[2])};
                    const std::size_t j = 6 * static_cast<std::size_t>(st);
                    const TPunto3 p = Somma(base, {Maggiore(dmin[j], dmax[j]), Maggiore(dmin[j + 1], dmax[j + 1]),
                                                   Maggiore(dmin[j + 2], dmax[j + 2])},
                                            scala);
                    if (st > 0)
                        s.Segmenti.push_back({prec, p, col, 2.0f});
                    prec = p;
                }
            } else {
                s.Segmenti.push_back({spostato(a.NodoI), spostato(a.NodoJ), col, 2.0f});
            }
        }
        // Plates and walls (a masonry building has nothing else): the mesh
        // displaced, each vertex's quarter of an element coloured by that
        // node's translation, as the plate maps colour their values; the
        // undeformed mesh lines would cross the colours, so they go.
        std::vector<TPoligonoPlot> deformate;
        for (int g = 1; g <= in.NumPiastre && g < static_cast<int>(in.Piastre.size()); ++g) {
            const auto& pg = in.Piastre[static_cast<std::size_t>(g)];
            for (std::size_t e = 1; e < pg.Elementi.size(); ++e) {
                const auto& el = pg.Elementi[e];
                if (!elementoIn(el))
                    continue;
                std::vector<TPunto3> p;
                std::vector<double> v;
                for (int k = 0; k < el.NumVertici(); ++k) {
                    const int nodo = el.Nodi[static_cast<std::size_t>(k)];
                    p.push_back(spostato(nodo));
                    v.push_back(modulo(nodo));
                }
                // Uses the same range, 0 to umax, as the members, so one colour means one
                // translation throughout the picture.
                PoligoniElemento(p, v, 0, umax, deformate);
                deformate.push_back(ContornoElemento(p));
            }
        }
        if (!deformate.empty()) {
            // The deformed members already follow the outlines in the vector, so the erase stops
            // at fineContorniPiastre. Erasing to the end would take them away too.
            s.Segmenti.erase(s.Segmenti.begin() + static_cast<std::ptrdiff_t>(inizioContorniPiastre),
                             s.Segmenti.begin() + static_cast<std::ptrdiff_t>(fineContorniPiastre));
            s.Poligoni.insert(s.Poligoni.end(), deformate.begin(), deformate.end());
        }
        std::snprintf(b, sizeof b, " - max %.4g %s - scala %.4g", umax, modo ? "" : "cm", scala);
        s.Titolo += b;
        return s;
    }

    // The range test relies on the plate results being consecutive in the enum, as
    // ComponentePiastra does.
    if (o.Risultato >= TRisultatoPlot::PiastraNx && o.Risultato <= TRisultatoPlot::PiastraQy) {
        const int comp = ComponentePiastra(o.Risultato);
        std::vector<Faccia> facce;
        double vmin = 0, vmax = 0;
        // The first value read sets both ends of the range. Values from 10 to 20 are thus coloured
        // over 10 to 20, whereas the member diagrams further down include 0 in theirs.
        bool primo = true;
        for (int g = 1; g <= in.NumPiastre && g < static_cast<int>(in.Piastre.size()); ++g) {
            const auto& pg = in.Piastre[static_cast<std::size_t>(g)];
            // Entry 0 of Elementi is unused, so the real elements number one less; the test avoids
            // an unsigned wrap on an empty vector.
            const std::size_t ne = pg.Elementi.size() > 0 ? pg.Elementi.size() - 1 : 0;
            std::vector<double> mn, mx;
            valoriSorgente(40 * ne,
                           [&](int c) {
                               // Each element takes 40 places, five rows of eight components, and
                               // here e counts from 0 while the results count from 1. Elements the
                               // results do not hold keep zeros.
                               const auto v = calc.getDiagPiastre(g, c, o.Verifica);
                               std::vector<double> x(40 * ne);
                               for (std::size_t e = 0; e < ne && e + 1 < v.size(); ++e)
                                   for (std::size_t i = 0; i < 40; ++i)
                                       x[40 * e + i] = v[e + 1][i / 8][i % 8];
                               return x;
                           },
                           mn, mx);
            for (std::size_t e = 1; e <= ne; ++e) {
                const auto& el = pg.Elementi[e];
                if (!elementoIn(el))
                    continue;
                Faccia f;
                for (int v = 0; v < el.NumVertici(); ++v) {
                    f.p.push_back(PuntoNodo(in, el.Nodi[static_cast<std::size_t>(v)]));
                    // The inverse of the layout above. For element 2, third vertex (v = 2) and Mx
                    // (comp = 3) the index is 40 * 1 + 8 * 2 + 3 = 59.
                    const std::size_t i = 40 * (e - 1) + 8 * static_cast<std::size_t>(v) + static_cast<std::size_t>(comp);
                    const double x = Maggiore(mn[i], mx[i]);
                    f.v.push_back(x);
                    vmin = primo ? x : std::min(vmin, x);
                    vmax = primo ? x : std::max(vmax, x);
                    primo = false;
                }
                facce.push_back(std::move(f));
            }
        }
        s.ValoreMin = vmin;
        s.ValoreMax = vmax;
        // The mesh lines go with their faces: drawn after every face, the
        // lines of the far walls of a closed core would hide the near ones.
        s.Segmenti.erase(s.Segmenti.begin() + static_cast<std::ptrdiff_t>(inizioContorniPiastre), s.Segmenti.end());
        for (const auto& f : facce) {
            PoligoniElemento(f.p, f.v, vmin, vmax, s.Poligoni);
            s.Poligoni.push_back(ContornoElemento(f.p));
        }
        // Components 3 to 5 are Mx, My and Mxy, moments per unit width; the rest are forces per
        // unit width.
        const bool momento = comp >= 3 && comp <= 5;
        s.Titolo += " - " + nomeCondizione() + " - [" + std::string(momento ? "daN*cm/cm" : "daN/cm") + "] min " +
                    Numero(vmin) + " max " + Numero(vmax);
        if (facce.empty())
            s.Titolo += " - nessuna piastra";
        return s;
    }

    if (o.Risultato == TRisultatoPlot::TensioniTerreno) {
        // The storey of a plate group or member on soil: that of its first node.
        auto delPiano = [&](int nodo) {
            return o.Piano < 0 || (nodo >= 1 && nodo <= in.NumNodi && in.Nodi[static_cast<std::size_t>(nodo)].Piano == o.Piano);
        };
        auto pianoPiastra = [&](std::size_t g) {
            // Elementi[1] is the group's first real element, so a group holding nothing but the
            // unused entry 0 is rejected before that element is read.
            const auto& pg = in.Piastre.at(g);
            return pg.Elementi.size() > 1 && delPiano(pg.Elementi[1].Nodi[0]);
        };
        // Every pressure of one condition, in a fixed order: plate groups,
        // elements, vertices, then members, stations.
        auto tutte = [&](int cond, std::vector<std::vector<TVetTensioniTerreno>>* piastre,
                         std::vector<TVetTensioniTerreno>* aste) {
            // The optional outputs keep the full records with their points, while the returned
            // list has just the pressures. Passing null leaves the records out when the pressures
            // alone are wanted.
            auto p = CalcoloTensioniTerrenoPiastre(calc, cond, o.Verifica);
            auto a = CalcoloTensioniTerrenoAste(calc, cond, o.Verifica);
            std::vector<double> v;
            for (std::size_t g = 1; g < p.size(); ++g)
                for (std::size_t e = 1; e < p[g].size(); ++e)
                    for (const auto& t : p[g][e])
                        v.push_back(t.Pressione);
            for (std::size_t k = 1; k < a.size(); ++k)
                for (const auto& t : a[k])
                    v.push_back(t.Pressione);
            if (piastre)
                *piastre = std::move(p);
            if (aste)
                *aste = std::move(a);
            return v;
        };
        std::vector<std::vector<TVetTensioniTerreno>> piastre;
        std::vector<TVetTensioniTerreno> aste;
        const bool condizione = o.Sorgente == TSorgentePlot::Condizione;
        // For a combination or envelope, condition 1 supplies the points and the number of values;
        // its pressures are overwritten below.
        const std::vector<double> primi = tutte(condizione ? o.Condizione : 1, &piastre, &aste);
        if (!condizione) {
            // The largest pressure of the combination (of the kind's
            // combinations for the envelope) at each point.
            std::vector<double> mn, mx;
            valoriSorgente(primi.size(), [&](int c) { return tutte(c, nullptr, nullptr); }, mn, mx);
            // One running index over groups, elements, vertices, then members and stations. These
            // loops must repeat the order used in tutte, or pressures would land on the wrong
            // points. If fewer values came back, at() throws.
            std::size_t i = 0;
            for (std::size_t g = 1; g < piastre.size(); ++g)
                for (std::size_t e = 1; e < piastre[g].size(); ++e)
                    for (auto& t : piastre[g][e])
                        t.Pressione = mx.at(i++);
            for (std::size_t k = 1; k < aste.size(); ++k)
                for (auto& t : aste[k])
                    t.Pressione = mx.at(i++);
        }
        std::vector<Faccia> facce;
        std::vector<TVetTensioniTerreno> linee;
        // Both ends start at 0, so the range includes zero pressure even if the values share one
        // sign.
        double vmin = 0, vmax = 0;
        auto estremi = [&](double x) {
            vmin = std::min(vmin, x);
            vmax = std::max(vmax, x);
        };
        for (std::size_t g = 1; g < piastre.size(); ++g) {
            if (!pianoPiastra(g))
                continue;
            for (std::size_t e = 1; e < piastre[g].size(); ++e) {
                if (filtro && (e >= in.Piastre[g].Elementi.size() || !elementoIn(in.Piastre[g].Elementi[e])))
                    continue;
                Faccia f;
                for (const auto& t : piastre[g][e]) {
                    f.p.push_back({t.Punto.X, t.Punto.Y, t.Punto.Z});
                    f.v.push_back(t.Pressione);
                    estremi(t.Pressione);
                }
                // Fewer than three points enclose no area, so they make no face.
                if (f.p.size() >= 3)
                    facce.push_back(std::move(f));
            }
        }
        for (std::size_t k = 1; k < aste.size(); ++k)
            if (aste[k].size() >= 2 && delPiano(in.Aste[k].NodoI) && astaIn(in.Aste[k])) {
                for (const auto& t : aste[k])
                    estremi(t.Pressione);
                linee.push_back(aste[k]);
            }
        s.ValoreMin = vmin;
        s.ValoreMax = vmax;
        for (const auto& f : facce)
            PoligoniElemento(f.p, f.v, vmin, vmax, s.Poligoni);
        // Under members: the pressure drawn downwards, compression below
        // the member, lift-off above it.
        const double vabs = std::max(std::fabs(vmin), std::fabs(vmax));
        // As for displacements, the largest pressure in magnitude is drawn lungo long unless the
        // options give a scale.
        const double scala = o.Scala > 0 ? o.Scala : (vabs > 0 ? lungo / vabs : 1.0);
        s.ScalaUsata = scala;
        for (const auto& l : linee) {
            TPunto3 prec{};
            for (std::size_t i = 0; i < l.size(); ++i) {
                const TPunto3 base{l[i].Punto.X, l[i].Punto.Y, l[i].Punto.Z};
                // The minus sign sends positive pressure down: a pressure of 2 at scale 50 is
                // drawn 100 below the member and -2 as much above it.
                const TPunto3 p = Somma(base, {0, 0, -l[i].Pressione}, scala);
                const uint32_t col = ColoreValore(l[i].Pressione, vmin, vmax);
                if (i > 0)
                    s.Segmenti.push_back({prec, p, col, 1.5f});
                s.Segmenti.push_back({base, p, col, 1.0f});
                prec = p;
            }
        }
        s.Titolo += " - " + nomeCondizione() + (o.Piano >= 0 ? " - piano " + std::to_string(o.Piano) : std::string()) +
                    " - [daN/cm²] min " + Numero(vmin) + " max " + Numero(vmax);
        if (facce.empty() && linee.empty())
            s.Titolo += " - nessun elemento su terreno";
        return s;
    }

    if (o.Risultato == TRisultatoPlot::Reazioni) {
        std::vector<double> mn, mx;
        valoriSorgente(6 * static_cast<std::size_t>(in.NumNodi),
                       [&](int c) { return Piatto(calc.GetReazNodi(c, o.Verifica), in.NumNodi); }, mn, mx);
        auto modulo = [](const std::vector<double>& v, std::size_t i) {
            // Length of the force part alone; the moments at offsets 3 to 5 have no arrow.
            return std::sqrt(v[6 * i] * v[6 * i] + v[6 * i + 1] * v[6 * i + 1] + v[6 * i + 2] * v[6 * i + 2]);
        };
        double rmax = 0;
        // Both extremes count towards the peak, since a node's largest force may occur with either
        // sign of the earthquake.
        for (int i = 1; i <= in.NumNodi; ++i)
            if (nodoIn(i))
                rmax = std::max({rmax, modulo(mx, static_cast<std::size_t>(i - 1)),
                                 modulo(mn, static_cast<std::size_t>(i - 1))});
        const double scala = o.Scala > 0 ? o.Scala : (rmax > 0 ? lungo / rmax : 1.0);
        s.ScalaUsata = scala;
        s.ValoreMax = rmax;
        s.Titolo += " - " + nomeCondizione();
        for (int i = 1; i <= in.NumNodi; ++i) {
            const std::size_t j = static_cast<std::size_t>(i - 1);
            // Skips nodes whose force is negligible beside the largest one, which includes
            // unrestrained nodes with zero reactions. The floor of 1 keeps the threshold above
            // zero when there are no reactions at all.
            if (!nodoIn(i) || !(std::max(modulo(mx, j), modulo(mn, j)) > 1e-9 * std::max(rmax, 1.0)))
                continue;
            const TPunto3 p = PuntoNodo(in, i);
            // The arrow ends at the node, as the force acts on the structure.
            const TPunto3 c = Somma(p, {Maggiore(mn[6 * j], mx[6 * j]), Maggiore(mn[6 * j + 1], mx[6 * j + 1]),
                                        Maggiore(mn[6 * j + 2], mx[6 * j + 2])},
                                    -scala);
            s.Segmenti.push_back({c, p, Rosso, 2.0f});
            // Both extremes of the vertical reaction when the seismic signs
            // (or the envelope) make them differ.
            const double rzMin = mn[6 * j + 2], rzMax = mx[6 * j + 2];
            // Small differences from rounding do not count as two values, so an ordinary condition
            // or combination shows one number.
            const bool due = std::fabs(rzMax - rzMin) > 1e-9 * std::max(rmax, 1.0);
            s.Testi.push_back({c, due ? Numero(rzMin) + " / " + Numero(rzMax) + " daN" : Numero(rzMax) + " daN"});
        }
        return s;
    }

    // Member diagrams.
    int comp = 3, asse = 2;
    Componente(o.Risultato, comp, asse);
    struct Diag {
        int asta;
        // Station by station values of one member, with entries 0 to n in both lists. For a single
        // condition the two are equal.
        std::vector<std::array<double, 9>> min, max;
    };
    std::vector<Diag> diagrammi;
    for (int k = 1; k <= in.NumAste; ++k) {
        const auto& a = in.Aste[static_cast<std::size_t>(k)];
        if (!astaIn(a) || a.Tipo == 3 || a.Tipo == 4)
            continue;
        const int n = std::clamp<int>(a.Suddivisioni, 1, 19);
        Diag d;
        d.asta = k;
        if (o.Sorgente == TSorgentePlot::Condizione) {
            const auto v = calc.GetDiagAsta(k, o.Condizione, o.Verifica, 0, nullptr, 1.0);
            d.min.assign(v.begin(), v.begin() + n + 1);
            d.max = d.min;
        } else {
            const auto v = comb ? inviluppo->GetDiagAstaUtente(k, o.Verifica, defComb, 0, nullptr, 1.0)
                                : inviluppo->GetDiagAsta(k, o.Verifica, 0, nullptr, 1.0);
            d.min.assign(v.Min.Valori.begin(), v.Min.Valori.begin() + n + 1);
            d.max.assign(v.Max.Valori.begin(), v.Max.Valori.begin() + n + 1);
        }
        diagrammi.push_back(std::move(d));
    }
    // Starting from 0 keeps the member's axis, where the ordinates begin, inside the colour range.
    double vmin = 0, vmax = 0;
    for (const auto& d : diagrammi)
        for (std::size_t st = 0; st < d.min.size(); ++st) {
            vmin = std::min({vmin, d.min[st][static_cast<std::size_t>(comp)], d.max[st][static_cast<std::size_t>(comp)]});
            vmax = std::max({vmax, d.min[st][static_cast<std::size_t>(comp)], d.max[st][static_cast<std::size_t>(comp)]});
        }
    s.ValoreMin = vmin;
    s.ValoreMax = vmax;
    const double vabs = std::max(std::fabs(vmin), std::fabs(vmax));
    const double scala = o.Scala > 0 ? o.Scala : (vabs > 0 ? lungo / vabs : 1.0);
    s.ScalaUsata = scala;
    s.Titolo += " - " + nomeCondizione();
    const bool momento = o.Risultato == TRisultatoPlot::MomentoY || o.Risultato == TRisultatoPlot::MomentoZ ||
                         o.Risultato == TRisultatoPlot::Torsione;
    s.Titolo += " - [" + std::string(momento ? "daN*cm" : "daN") + "] min " + Numero(vmin) + " max " + Numero(vmax);
    // Both curves for an envelope and for the two signs of a seismic
    // combination; one otherwise.
    const int lati = o.Sorgente == TSorgentePlot::Inviluppo || combSismica ? 2 : 1;
    for (const auto& d : diagrammi) {
        const auto& a = in.Aste[static_cast<std::size_t>(d.asta)];
        fem::Geometria g;
        try {
            // If a member's local axes cannot be formed, that member is left out and the rest of
            // the diagrams are still drawn.
            g = fem::GeometriaAsta(in, a);
        } catch (...) {
            continue;
        }
        // Moments are drawn on the tension side: the solver's Mxz is
        // positive with tension on -z, Mxy with tension on -y.
        const double verso = momento && o.Risultato != TRisultatoPlot::Torsione ? -1.0 : 1.0;
        // Global direction in which positive values are drawn: local y or z as chosen by
        // Componente, reversed for bending moments. Torsion is excluded from the reversal although
        // it is labelled as a moment.
        const Eigen::Vector3d dir = g.R.row(asse).transpose() * verso;
        const std::size_t n = d.min.size();
        for (int lato = 0; lato < lati; ++lato) {
            // The maximum curve comes first; with a single curve it is the one drawn.
            const auto& vv = lato == 0 ? d.max : d.min;
            TPunto3 prec{};
            for (std::size_t st = 0; st < n; ++st) {
                // The first three values of a station are its own coordinates, so the base point
                // needs no interpolation between the end nodes.
                const TPunto3 base = {vv[st][0], vv[st][1], vv[st][2]};
                const double val = vv[st][static_cast<std::size_t>(comp)];
                const TPunto3 p = Somma(base, {dir[0], dir[1], dir[2]}, val * scala);
                const uint32_t col = ColoreValore(val, vmin, vmax);
                if (st > 0)
                    s.Segmenti.push_back({prec, p, col, 1.5f});
                // Hatching from the axis to the curve.
                if (std::fabs(val) > 1e-9 * std::max(vabs, 1.0))
                    s.Segmenti.push_back({base, p, col, 1.0f});
                prec = p;
            }
        }
        // Values at the ends.
        const double v0 = d.max.front()[static_cast<std::size_t>(comp)], v1 = d.max.back()[static_cast<std::size_t>(comp)];
        // Only the values that matter, so that the labels stay legible.
        if (std::fabs(v0) > 0.25 * vabs)
            s.Testi.push_back({Somma({d.max.front()[0], d.max.front()[1], d.max.front()[2]}, {dir[0], dir[1], dir[2]}, v0 * scala), Numero(v0)});
        if (std::fabs(v1) > 0.25 * vabs)
            s.Testi.push_back({Somma({d.max.back()[0], d.max.back()[1], d.max.back()[2]}, {dir[0], dir[1], dir[2]}, v1 * scala), Numero(v1)});
    }
    (void)Blu;
    return s;
}

} // namespace

TScenaPlot CreaScenaPlot(const TSefInput& in, TDatiCalcoloSEF& calc, TPreparaDatiInviluppo* inviluppo,
                         const TOpzioniPlot& o)
{
    // CreaScenaModello gets the same trace object, so the choice of what lies on the frame and the
    // unfolding below agree.
    const TTraccia traccia(o.Telaio.Traccia);
    TScenaPlot s = CreaScenaModello(in, calc, inviluppo, o, traccia);
    if (traccia.Vuota())
        return s;
    // The frame unfolded into the XZ plane, so that the elevation looks at
    // it square whatever its direction in plan.
    for (auto& g : s.Segmenti) {
        // Unfolding comes last because diagrams, arrows and displacements are built along model
        // directions. Unfolding the nodes first would apply those directions to coordinates
        // already turned.
        g.a = traccia.Sviluppa(g.a);
        g.b = traccia.Sviluppa(g.b);
    }
    for (auto& f : s.Poligoni) {
        for (auto& q : f.p)
            q = traccia.Sviluppa(q);
        // Centro has to follow its polygon, or the depth order would be worked out from model
        // coordinates while the vertices are in frame coordinates.
        f.Centro = traccia.Sviluppa(f.Centro);
    }
    for (auto& t : s.Testi)
        t.p = traccia.Sviluppa(t.p);
    // The box from CreaScenaModello is in model coordinates and no longer fits, so it is rebuilt
    // from the unfolded nodes on the trace.
    TPunto3 mn{1e300, 1e300, 1e300}, mx{-1e300, -1e300, -1e300};
    bool qualcuno = false;
    for (int i = 1; i <= in.NumNodi; ++i) {
        const TPunto3 p = PuntoNodo(in, i);
        if (!traccia.Contiene(p))
            continue;
        qualcuno = true;
        const TPunto3 q = traccia.Sviluppa(p);
        for (std::size_t k = 0; k < 3; ++k) {
            mn[k] = std::min(mn[k], q[k]);
            mx[k] = std::max(mx[k], q[k]);
        }
    }
    if (qualcuno) {
        s.Minimo = mn;
        s.Massimo = mx;
    } else {
        s.Minimo = s.Massimo = {0, 0, 0};
        s.Titolo += " - nessun elemento sul telaio";
    }
    return s;
}

std::vector<TTelaioPlot> AllineamentiPlot(const TSefInput& in)
{
    // Members and wall elements lying in a plane x = const (or y = const),
    // by that coordinate rounded to the centimetre.
    std::map<long long, int> perX, perY;
    // The plan extents of the whole model, so that a proposed frame runs from one side of the
    // building to the other.
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (int i = 1; i <= in.NumNodi; ++i) {
        const TPunto3 p = PuntoNodo(in, i);
        xmin = std::min(xmin, p[0]);
        xmax = std::max(xmax, p[0]);
        ymin = std::min(ymin, p[1]);
        ymax = std::max(ymax, p[1]);
    }
    for (int k = 1; k <= in.NumAste; ++k) {
        const auto& a = in.Aste[static_cast<std::size_t>(k)];
        if (!AstaDisegnabile(in, a))
            continue;
        const TPunto3 I = PuntoNodo(in, a.NodoI), J = PuntoNodo(in, a.NodoJ);
        // A column satisfies both tests: one at x = 300, y = 500 counts for the line x = 300 and
        // for the line y = 500. A beam along x counts for its y line alone.
        if (std::fabs(I[0] - J[0]) < 1.0)
            ++perX[std::llround((I[0] + J[0]) / 2)];
        if (std::fabs(I[1] - J[1]) < 1.0)
            ++perY[std::llround((I[1] + J[1]) / 2)];
    }
    // Wall elements standing in such a plane.
    for (int g = 1; g <= in.NumPiastre && g < static_cast<int>(in.Piastre.size()); ++g)
        for (std::size_t e = 1; e < in.Piastre[static_cast<std::size_t>(g)].Elementi.size(); ++e) {
            const auto& el = in.Piastre[static_cast<std::size_t>(g)].Elementi[e];
            if (!ElementoDisegnabile(in, el) || el.NumVertici() < 3)
                continue;
            // Plan extents of the element, index 0 for x and 1 for y. A horizontal slab element is
            // wide in both directions and counts for neither kind of line.
            double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
            for (int v = 0; v < el.NumVertici(); ++v) {
                const TPunto3 p = PuntoNodo(in, el.Nodi[static_cast<std::size_t>(v)]);
                for (int k = 0; k < 2; ++k) {
                    lo[k] = std::min(lo[k], p[static_cast<std::size_t>(k)]);
                    hi[k] = std::max(hi[k], p[static_cast<std::size_t>(k)]);
                }
            }
            if (hi[0] - lo[0] < 1.0)
                ++perX[std::llround((lo[0] + hi[0]) / 2)];
            else if (hi[1] - lo[1] < 1.0)
                ++perY[std::llround((lo[1] + hi[1]) / 2)];
        }
    std::vector<TTelaioPlot> out;
    char b[80];
    // Neighbouring coordinates within the tolerance are one line.
    auto aggiungi = [&](const std::map<long long, int>& m, bool lungoX) {
        // The last accepted coordinate, not the last one seen. The map is sorted, so comparing
        // with it is enough to find close neighbours.
        long long ultimo = 0;
        bool primo = true;
        for (const auto& [c, n] : m) {
            // A line needs at least two members or wall elements. With lines at 300, 303 and 306
            // and a tolerance of 5, 303 merges into 300 while 306 is 6 away and starts a new line;
            // the first coordinate of a cluster names it.
            if (n < 2 || (!primo && static_cast<double>(c - ultimo) <= TTraccia::Tolleranza))
                continue;
            primo = false;
            ultimo = c;
            const double v = static_cast<double>(c);
            std::snprintf(b, sizeof b, "Allineamento %s = %lld cm", lungoX ? "y" : "x", c);
            if (lungoX)
                out.push_back({b, {{xmin, v}, {xmax, v}}});
            else
                out.push_back({b, {{v, ymin}, {v, ymax}}});
        }
    };
    // Frames along x, at constant y, come first in the returned list.
    aggiungi(perY, true);
    aggiungi(perX, false);
    return out;
}

namespace {

// The source of the values of a selected element: the load condition, the
// combination or the envelope of the options, checked against what the
// results hold; the reason in `Errore` when they do not hold it.
struct TSorgenteValori {
    // Held by reference, as the envelope is by pointer: both must outlive this object.
    const TOpzioniPlot& o;
    TPreparaDatiInviluppo* inviluppo;
    TDatiInviluppo def;
    // Set for a seismic combination, whose two signs give two extremes.
    bool Sismica = false;
    std::string Errore, Nome;

    // Makes the same checks as CreaScenaModello. On failure it fills Errore and leaves Nome empty,
    // so callers must look at Errore before calling Valori, which uses the inviluppo pointer
    // without testing it.
    TSorgenteValori(const TSefInput& in, TDatiCalcoloSEF& calc, TPreparaDatiInviluppo* inv, const TOpzioniPlot& op)
        : o(op), inviluppo(inv)
    {
        char b[200];
        switch (o.Sorgente) {
        case TSorgentePlot::Condizione: {
            if (o.Condizione < 1 || o.Condizione > in.NumAzioni()) {
                std::snprintf(b, sizeof b, "Condizione di carico %d non disponibile (condizioni calcolate: %d)",
                              o.Condizione, in.NumAzioni());
                Errore = b;
                return;
            }
            Nome = "Condizione " + std::to_string(o.Condizione);
            TPlot3DDatiGr plot;
            try {
                calc.GetDatiPlot(plot);
            } catch (...) {
                // The name is only a caption.
            }
            if (o.Condizione < static_cast<int>(plot.Azioni.size()) &&
                !plot.Azioni[static_cast<std::size_t>(o.Condizione)].Descrizione.empty())
                Nome += " (" + plot.Azioni[static_cast<std::size_t>(o.Condizione)].Descrizione + ")";
            return;
        }
        case TSorgentePlot::Combinazione: {
            if (!inviluppo) {
                Errore = "Combinazioni non disponibili";
                return;
            }
            const int nc = inviluppo->getDatiInviluppi(o.Verifica);
            if (o.Condizione < 1 || o.Condizione > nc) {
                std::snprintf(b, sizeof b, "Combinazione %d non disponibile (combinazioni %s: %d)", o.Condizione,
                              DescrTipoVerifica(o.Verifica).c_str(), nc);
                Errore = b;
                return;
            }
            inviluppo->getDatiInviluppoCombSingola(o.Verifica, o.Condizione, def);
            Sismica = inviluppo->CombSismica(o.Verifica, o.Condizione);
            Nome = "Combinazione " + std::to_string(o.Condizione) + " " + DescrTipoVerifica(o.Verifica) +
                   (Sismica ? " (sisma con i due segni)" : "");
            return;
        }
        case TSorgentePlot::Inviluppo:
            if (!inviluppo) {
                Errore = "Inviluppi non disponibili";
                return;
            }
            Nome = "Inviluppo " + DescrTipoVerifica(o.Verifica);
            return;
        }
    }
    // Tells the reader whether minimum and maximum are to be shown apart.
    bool DueValori() const { return o.Sorgente == TSorgentePlot::Inviluppo || Sismica; }
    void Valori(std::size_t n, const std::function<std::vector<double>(int)>& valori, std::vector<double>& mn,
                std::vector<double>& mx)
    {
        // The counterpart of valoriSorgente for one selected element. The same rule holds: valori
        // returns its n values in the same order for every condition.
        if (o.Sorgente == TSorgentePlot::Condizione) {
            mn = valori(o.Condizione);
            mn.resize(n);
            mx = mn;
        } else if (o.Sorgente == TSorgentePlot::Combinazione) {
            inviluppo->InviluppoValoriUtente(def, 0, n, valori, mn, mx);
        } else {
            inviluppo->InviluppoValori(o.Verifica, 0, n, valori, mn, mx);
        }
    }
};

bool Vincolato(const TSefNodo& n)
{
    // A node counts as restrained if one of its six components has a fixed restraint or a spring
    // of positive stiffness.
    for (std::size_t k = 0; k < 6; ++k)
        if (n.Vincoli[k] != 0 || n.Molle[k] > 0)
            return true;
    return false;
}

} // namespace

TValoriElementoPlot ValoriElementoPlot(const TSefInput& in, TDatiCalcoloSEF& calc, TPreparaDatiInviluppo* inviluppo,
                                       const TOpzioniPlot& o, TSelezionePlot sel)
{
    // Filled step by step. When Messaggio is set the function returns early without rows, though
    // Titolo may already name the element.
    TValoriElementoPlot r;
    char b[200];
    const bool modo = o.Risultato == TRisultatoPlot::Modo;
    if (sel.Tipo == TTipoSelezionePlot::Asta) {
        // The number is tested before the array is read, and a member that is not drawn is
        // reported as missing.
        if (sel.Numero < 1 || sel.Numero > in.NumAste ||
            !AstaDisegnabile(in, in.Aste[static_cast<std::size_t>(sel.Numero)])) {
            std::snprintf(b, sizeof b, "Asta %d inesistente (aste del modello di calcolo: %d)", sel.Numero, in.NumAste);
            r.Messaggio = b;
            return r;
        }
        const auto& a = in.Aste[static_cast<std::size_t>(sel.Numero)];
        std::snprintf(b, sizeof b, "Asta %d (nodi %d-%d)", sel.Numero, a.NodoI, a.NodoJ);
        r.Titolo = b;
        if (a.Tipo == 3 || a.Tipo == 4) {
            r.Messaggio = "Elemento senza sollecitazioni di asta";
            return r;
        }
        if (modo) {
            r.Messaggio = "Le sollecitazioni si leggono per una condizione, una combinazione o un inviluppo";
            return r;
        }
        // The checks run before values are read; an empty Errore is what allows inviluppo to be
        // used without a test further down.
        TSorgenteValori src(in, calc, inviluppo, o);
        if (!src.Errore.empty()) {
            r.Messaggio = src.Errore;
            return r;
        }
        r.Titolo += " - " + src.Nome;
        r.DueValori = src.DueValori();
        // The same clamp as in the drawn diagrams, so column J shows the last station of the
        // curve.
        const int n = std::clamp<int>(a.Suddivisioni, 1, 19);
        std::snprintf(b, sizeof b, "I (nodo %d)", a.NodoI);
        r.Colonne.push_back(b);
        std::snprintf(b, sizeof b, "J (nodo %d)", a.NodoJ);
        r.Colonne.push_back(b);
        // The nine values of a station: x y z N Mt Mxz Txz Mxy Txy.
        auto estremi = [&](const TSollConciAsta& v) {
            std::vector<double> x(18);
            for (std::size_t k = 0; k < 9; ++k) {
                x[k] = v[0][k];
                x[9 + k] = v[static_cast<std::size_t>(n)][k];
            }
            return x;
        };
        std::vector<double> mn, mx;
        if (o.Sorgente == TSorgentePlot::Condizione) {
            mn = estremi(calc.GetDiagAsta(sel.Numero, o.Condizione, o.Verifica, 0, nullptr, 1.0));
            mx = mn;
        } else {
            const auto v = o.Sorgente == TSorgentePlot::Combinazione
                               ? inviluppo->GetDiagAstaUtente(sel.Numero, o.Verifica, src.def, 0, nullptr, 1.0)
                               : inviluppo->GetDiagAsta(sel.Numero, o.Verifica, 0, nullptr, 1.0);
            mn = estremi(v.Min.Valori);
            mx = estremi(v.Max.Valori);
        }
        struct {
            const char* nome;
            const char* unita;
            // Position within a station. Vy is at 8 and Vz at 6, as in Componente; Mxz at 5 is
            // shown as My and Mxy at 7 as Mz.
            std::size_t indice;
        } const righe[] = {{"N", "daN", 3},    {"Vy", "daN", 8},    {"Vz", "daN", 6},
                           {"Mt", "daN*cm", 4}, {"My", "daN*cm", 5}, {"Mz", "daN*cm", 7}};
        for (const auto& q : righe)
            r.Righe.push_back({q.nome, q.unita, {mn[q.indice], mn[9 + q.indice]}, {mx[q.indice], mx[9 + q.indice]}});
        return r;
    }
    if (sel.Tipo == TTipoSelezionePlot::Nodo) {
        if (sel.Numero < 1 || sel.Numero > in.NumNodi) {
            std::snprintf(b, sizeof b, "Nodo %d inesistente (nodi del modello di calcolo: %d)", sel.Numero, in.NumNodi);
            r.Messaggio = b;
            return r;
        }
        const auto& nd = in.Nodi[static_cast<std::size_t>(sel.Numero)];
        std::snprintf(b, sizeof b, "Nodo %d (x %.1f, y %.1f, z %.1f cm)", sel.Numero, nd.X, nd.Y, nd.Z);
        r.Titolo = b;
        r.Colonne.push_back("Valore");
        static const char* const spost[6] = {"Ux", "Uy", "Uz", "Rx", "Ry", "Rz"};
        static const char* const reaz[6] = {"Fx", "Fy", "Fz", "Mx", "My", "Mz"};
        if (modo) {
            // Modes bypass TSorgenteValori, which knows conditions, combinations and envelopes but
            // not modes.
            const int nm = calc.GetNumModi(o.Verifica);
            if (o.Modo < 1 || o.Modo > nm) {
                std::snprintf(b, sizeof b, "Modo %d non disponibile (modi calcolati: %d)", o.Modo, nm);
                r.Messaggio = b;
                return r;
            }
            const TSefVal6 u = calc.GetModoNodo(o.Verifica, o.Modo, sel.Numero);
            r.Titolo += " - modo " + std::to_string(o.Modo) + " (forma normalizzata alle masse)";
            // A mode shape has no units and one value per component, so minimum and maximum repeat
            // it.
            for (std::size_t k = 0; k < 6; ++k)
                r.Righe.push_back({spost[k], "", {u[k]}, {u[k]}});
            return r;
        }
        TSorgenteValori src(in, calc, inviluppo, o);
        if (!src.Errore.empty()) {
            r.Messaggio = src.Errore;
            return r;
        }
        r.Titolo += " - " + src.Nome;
        r.DueValori = src.DueValori();
        const std::size_t i = static_cast<std::size_t>(sel.Numero);
        auto sei = [&](const std::vector<TSefVal6>& v) {
            // Takes the six components of the selected node alone. This keeps the combination down
            // to six values instead of six for each node of the model.
            std::vector<double> x(6);
            for (std::size_t k = 0; k < 6; ++k)
                x[k] = v.at(i)[k];
            return x;
        };
        std::vector<double> mn, mx;
        src.Valori(6, [&](int c) { return sei(calc.GetCinNodi(c, 0, o.Verifica, 0)); }, mn, mx);
        for (std::size_t k = 0; k < 6; ++k)
            r.Righe.push_back({spost[k], k < 3 ? "cm" : "rad", {mn[k]}, {mx[k]}});
        // Reactions are listed for restrained nodes alone, giving twelve rows there and six
        // elsewhere. The extremes vectors are reused, so the displacement rows have to be stored
        // before this call.
        if (Vincolato(nd)) {
            src.Valori(6, [&](int c) { return sei(calc.GetReazNodi(c, o.Verifica)); }, mn, mx);
            for (std::size_t k = 0; k < 6; ++k)
                r.Righe.push_back({reaz[k], k < 3 ? "daN" : "daN*cm", {mn[k]}, {mx[k]}});
        }
        return r;
    }
    r.Messaggio = "Fare clic su un'asta o su un nodo per leggerne i valori";
    return r;
}

// Adds the mark to a scene already built and must be given the options used to build it, so that
// the mark is unfolded like the rest. The selected element is marked at its undeformed position,
// and a number out of range adds nothing.
void EvidenziaSelezionePlot(const TSefInput& in, const TOpzioniPlot& o, TSelezionePlot sel, TScenaPlot& s)
{
    constexpr uint32_t Magenta = 0xFFC000C0;
    const TTraccia traccia(o.Telaio.Traccia);
    auto punto = [&](const TPunto3& p) { return traccia.Vuota() ? p : traccia.Sviluppa(p); };
    if (sel.Tipo == TTipoSelezionePlot::Asta && sel.Numero >= 1 && sel.Numero <= in.NumAste) {
        const auto& a = in.Aste[static_cast<std::size_t>(sel.Numero)];
        if (AstaDisegnabile(in, a))
            s.Segmenti.push_back({punto(PuntoNodo(in, a.NodoI)), punto(PuntoNodo(in, a.NodoJ)), Magenta, 4.0f});
    } else if (sel.Tipo == TTipoSelezionePlot::Nodo && sel.Numero >= 1 && sel.Numero <= in.NumNodi) {
        // Half the arm of the cross, taken from the scene's box, so the mark keeps its proportion
        // to the model. A box 1200 wide gives 20 on either side of the node.
        const double l = std::max({s.Massimo[0] - s.Minimo[0], s.Massimo[1] - s.Minimo[1], s.Massimo[2] - s.Minimo[2], 1.0}) / 60;
        const TPunto3 p = punto(PuntoNodo(in, sel.Numero));
        for (std::size_t k = 0; k < 3; ++k) {
            TPunto3 a = p, b = p;
            a[k] -= l;
            b[k] += l;
            s.Segmenti.push_back({a, b, Magenta, 3.0f});
        }
    }
}

// Works on undeformed positions in pixels. The box, picture size and camera must be those of the
// picture on screen, or the click is compared with points drawn elsewhere.
TSelezionePlot ElementoVicinoPlot(const TSefInput& in, const TOpzioniPlot& o, const TCameraPlot& c,
                                  const TPunto3& min, const TPunto3& max, int w, int h, double x, double y)
{
    const TTraccia traccia(o.Telaio.Traccia);
    auto sulTelaio = [&](int i) { return traccia.Vuota() || traccia.Contiene(PuntoNodo(in, i)); };
    auto schermo = [&](int i) {
        const TPunto3 p = traccia.Vuota() ? PuntoNodo(in, i) : traccia.Sviluppa(PuntoNodo(in, i));
        return c.Proietta(p, min, max, w, h);
    };
    TSelezionePlot sel;
    // Pixels within which a node is caught. It shrinks to the best distance found, so the nearest
    // node wins; at equal distance the later number does.
    double migliore = 8.0;
    for (int i = 1; i <= in.NumNodi; ++i) {
        if (!sulTelaio(i))
            continue;
        const auto p = schermo(i);
        const double d = std::hypot(p[0] - x, p[1] - y);
        if (d <= migliore) {
            migliore = d;
            sel = {TTipoSelezionePlot::Nodo, i};
        }
    }
    // Nodes come first: a member passes through its end nodes on screen, so a member nearer to the
    // click must not win over a node within reach.
    if (sel.Tipo != TTipoSelezionePlot::Nessuna)
        return sel;
    migliore = 6.0;
    for (int k = 1; k <= in.NumAste; ++k) {
        const auto& a = in.Aste[static_cast<std::size_t>(k)];
        if (!AstaDisegnabile(in, a) || !sulTelaio(a.NodoI) || !sulTelaio(a.NodoJ))
            continue;
        const auto p = schermo(a.NodoI), q = schermo(a.NodoJ);
        const double dx = q[0] - p[0], dy = q[1] - p[1], l2 = dx * dx + dy * dy;
        // Distance to the segment, not to the endless line through it. A member seen end-on
        // projects to one point, where l2 is 0 and t = 0 measures from that point.
        const double t = l2 > 0 ? std::clamp(((x - p[0]) * dx + (y - p[1]) * dy) / l2, 0.0, 1.0) : 0.0;
        const double d = std::hypot(p[0] + t * dx - x, p[1] + t * dy - y);
        if (d <= migliore) {
            migliore = d;
            sel = {TTipoSelezionePlot::Asta, k};
        }
    }
    return sel;
}

TScenaPlot CreaScenaBuckling(const TSefInput& in, const TSefRisultatiBuckling& r, int modo, double scala)
{
    // An empty set of results is enough, since the undeformed scene returns before results are
    // needed and a failure to read captions is caught.
    TDatiCalcoloSEF nessuno;
    TOpzioniPlot o;
    o.Risultato = TRisultatoPlot::Indeformata;
    TScenaPlot s = CreaScenaPlot(in, nessuno, nullptr, o);
    for (auto& g : s.Segmenti) {
        g.colore = Grigio;
        g.spessore = 1.0f;
    }
    char b[128];
    const int n = static_cast<int>(r.Moltiplicatori.size());
    // Modes count from 1 while Moltiplicatori and Forme start at index 0, hence the modo - 1
    // below.
    if (modo < 1 || modo > n) {
        std::snprintf(b, sizeof b, "Modo di buckling %d non disponibile (modi calcolati: %d)", modo, n);
        s.Titolo = b;
        return s;
    }
    std::snprintf(b, sizeof b, "Modo di buckling %d - moltiplicatore critico %.4g", modo,
                  r.Moltiplicatori[static_cast<std::size_t>(modo - 1)]);
    s.Titolo = b;
    // Shapes may be fewer than multipliers. The multiplier is then still shown in the title over
    // the undeformed model.
    if (modo > static_cast<int>(r.Forme.size())) {
        s.Titolo += " - forma modale non salvata: ripetere il calcolo";
        return s;
    }
    const TFormaBuckling& f = r.Forme[static_cast<std::size_t>(modo - 1)];
    const double dim = std::max({s.Massimo[0] - s.Minimo[0], s.Massimo[1] - s.Minimo[1], s.Massimo[2] - s.Minimo[2], 1.0});
    // The shape is normalised to a largest translation of 1.
    const double k = scala > 0 ? scala : dim / 12.0;
    s.ScalaUsata = k;
    s.ValoreMin = 0;
    s.ValoreMax = 1;
    auto modulo = [](const std::array<float, 3>& u) { return std::sqrt(double(u[0]) * u[0] + double(u[1]) * u[1] + double(u[2]) * u[2]); };
    // Members with fewer than two stations cannot form a line and are skipped; the bound on Aste
    // covers a shape stored with fewer members.
    for (int a = 1; a <= in.NumAste && a < static_cast<int>(f.Aste.size()); ++a) {
        const auto& asta = in.Aste[static_cast<std::size_t>(a)];
        const auto& st = f.Aste[static_cast<std::size_t>(a)];
        if (!AstaDisegnabile(in, asta) || st.size() < 2)
            continue;
        const TPunto3 I = PuntoNodo(in, asta.NodoI), J = PuntoNodo(in, asta.NodoJ);
        TPunto3 prec{};
        for (std::size_t i = 0; i < st.size(); ++i) {
            const double t = st[i].t;
            const TPunto3 base{I[0] + t * (J[0] - I[0]), I[1] + t * (J[1] - I[1]), I[2] + t * (J[2] - I[2])};
            const TPunto3 p = Somma(base, {st[i].u[0], st[i].u[1], st[i].u[2]}, k);
            if (i > 0) {
                // Colour follows the mean translation of the two stations, so it varies along the
                // member, unlike in the static deformed shape.
                const double m = (modulo(st[i - 1].u) + modulo(st[i].u)) / 2;
                s.Segmenti.push_back({prec, p, ColoreValore(m, 0, 1), 2.0f});
            }
            prec = p;
        }
    }
    std::snprintf(b, sizeof b, " - scala %.4g", k);
    s.Titolo += b;
    return s;
}

std::vector<std::string> TCameraPlot::NomiViste()
{
    return {"3D", "Pianta XY", "Prospetto XZ", "Prospetto YZ"};
}

void TCameraPlot::ImpostaVista(const std::string& nome)
{
    // Choosing a view also drops the user's zoom and pan, so the whole model is centred again. A
    // name not in the list gives the 3D view.
    Zoom = 1.0;
    PanX = PanY = 0;
    if (nome == "Pianta XY") {
        // With azimuth -90 and elevation 90 the viewer is above, x points right and y up. With
        // elevation 0 instead he stands on the negative y side, with x right and z up.
        Azimut = -90;
        Elevazione = 90;
    } else if (nome == "Prospetto XZ") {
        Azimut = -90;
        Elevazione = 0;
    } else if (nome == "Prospetto YZ") {
        // Azimuth 0 puts the viewer on the positive x side, with y to the right.
        Azimut = 0;
        Elevazione = 0;
    } else {
        Azimut = -60;
        Elevazione = 25;
    }
}

// Grows towards the viewer. It is not measured from the box's centre; that would shift every point
// by the same amount and leave their order unchanged.
double TCameraPlot::Profondita(const TPunto3& p) const
{
    const double az = Azimut * std::numbers::pi / 180, el = Elevazione * std::numbers::pi / 180;
    return p[0] * std::cos(el) * std::cos(az) + p[1] * std::cos(el) * std::sin(az) + p[2] * std::sin(el);
}

std::array<double, 2> TCameraPlot::Proietta(const TPunto3& p, const TPunto3& min, const TPunto3& max, int w,
                                            int h) const
{
    const double cx = (min[0] + max[0]) / 2, cy = (min[1] + max[1]) / 2, cz = (min[2] + max[2]) / 2;
    const double dx = max[0] - min[0], dy = max[1] - min[1], dz = max[2] - min[2];
    // Half the diagonal of the box, so the model fits whatever the view angle. The floor of 1
    // prevents a division by zero for a single point.
    const double raggio = std::max(std::sqrt(dx * dx + dy * dy + dz * dz) / 2, 1.0);
    const double az = Azimut * std::numbers::pi / 180, el = Elevazione * std::numbers::pi / 180;
    const double x = p[0] - cx, y = p[1] - cy, z = p[2] - cz;
    // Camera axes: right (horizontal), up, and the depth towards the viewer.
    const double rx = -std::sin(az), ry = std::cos(az);
    // The three axes are unit vectors at right angles. At elevation 90 the up axis lies in plan,
    // so the view from above still has a definite up direction.
    const double ux = -std::sin(el) * std::cos(az), uy = -std::sin(el) * std::sin(az), uz = std::cos(el);
    const double fx = std::cos(el) * std::cos(az), fy = std::cos(el) * std::sin(az), fz = std::sin(el);
    const double sx = x * rx + y * ry;
    const double sy = x * ux + y * uy + z * uz;
    const double sd = x * fx + y * fy + z * fz;
    // Pixels per unit of length. For a picture of 800 by 600 and a half diagonal of 500 at zoom 1
    // it is 0.9 * 300 / 500 = 0.54.
    double f = 0.9 * std::min(w, h) / 2.0 / raggio * Zoom;
    if (!Ortografica) {
        // The eye stands four half diagonals from the centre. A point at the centre's depth keeps
        // its size, one a half diagonal nearer grows by 4/3 and one as far behind shrinks to 4/5.
        const double dist = 4 * raggio;
        // The lower limit stops points at or behind the eye from dividing by zero or flipping
        // over; enlargement ends at 40 times.
        f *= dist / std::max(dist - sd, 0.1 * raggio);
    }
    // Picture rows grow downwards, so the upward coordinate is subtracted.
    return {w / 2.0 + PanX + sx * f, h / 2.0 + PanY - sy * f};
}

// Does the box and angle work once so that many points can be projected cheaply. It copies what it
// needs from the camera, so a later change of the camera takes a new object.
TProiettorePlot::TProiettorePlot(const TCameraPlot& cam, const TPunto3& min, const TPunto3& max, int w, int h)
{
    // As TCameraPlot::Proietta: the box's centre in the middle of the
    // picture, its half diagonal at 0.9 of the half of the smaller side.
    cx_ = (min[0] + max[0]) / 2, cy_ = (min[1] + max[1]) / 2, cz_ = (min[2] + max[2]) / 2;
    const double dx = max[0] - min[0], dy = max[1] - min[1], dz = max[2] - min[2];
    // The same floor of 1 as in TCameraPlot::Proietta. A change to either projection has to be
    // made in both, since ElementoVicinoPlot picks with the camera's own.
    raggio_ = std::max(std::sqrt(dx * dx + dy * dy + dz * dz) / 2, 1.0);
    const double az = cam.Azimut * 3.14159265358979323846 / 180, el = cam.Elevazione * 3.14159265358979323846 / 180;
    rx_ = -std::sin(az), ry_ = std::cos(az);
    ux_ = -std::sin(el) * std::cos(az), uy_ = -std::sin(el) * std::sin(az), uz_ = std::cos(el);
    fx_ = std::cos(el) * std::cos(az), fy_ = std::cos(el) * std::sin(az), fz_ = std::sin(el);
    f_ = 0.9 * std::min(w, h) / 2.0 / raggio_ * cam.Zoom;
    // Picture centre with the pan already added, so projecting a point needs just one addition on
    // each axis.
    w2_ = w / 2.0 + cam.PanX;
    h2_ = h / 2.0 + cam.PanY;
    orto_ = cam.Ortografica;
}

// Gives the same pixel as TCameraPlot::Proietta for the same camera, box and size. The depth is
// computed for perspective alone.
std::array<double, 2> TProiettorePlot::operator()(const TPunto3& p) const
{
    const double x = p[0] - cx_, y = p[1] - cy_, z = p[2] - cz_;
    const double sx = x * rx_ + y * ry_;
    const double sy = x * ux_ + y * uy_ + z * uz_;
    double f = f_;
    if (!orto_) {
        const double sd = x * fx_ + y * fy_ + z * fz_;
        const double dist = 4 * raggio_;
        f *= dist / std::max(dist - sd, 0.1 * raggio_);
    }
    return {w2_ + sx * f, h2_ - sy * f};
}

// The same measure as TCameraPlot::Profondita, with larger values nearer the viewer, using the
// stored view direction.
double TProiettorePlot::Profondita(const TPunto3& p) const
{
    return p[0] * fx_ + p[1] * fy_ + p[2] * fz_;
}

// Sums over all edges, so a slightly warped face or one with three vertices in line still gets a
// sensible normal. The vector is not of unit length: its length is twice the area, so a unit
// square counterclockwise in plan gives (0, 0, 2).
std::array<double, 3> NormaleNewell(const std::vector<TPunto3>& p)
{
    double nx = 0, ny = 0, nz = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        nx += (a[1] - b[1]) * (a[2] + b[2]);
        ny += (a[2] - b[2]) * (a[0] + b[0]);
        nz += (a[0] - b[0]) * (a[1] + b[1]);
    }
    return {nx, ny, nz};
}

// The front is the side from which the vertices run counterclockwise, so the answer depends on the
// vertex order.
bool TProiettorePlot::FacciaVisibile(const std::vector<TPunto3>& p) const
{
    // Fewer than three points have no side, so they are not held back.
    if (p.size() < 3)
        return true;
    const auto [nx, ny, nz] = NormaleNewell(p);
    // A face seen edge-on covers no pixel: it counts as turned away.
    const double nn = std::sqrt(nx * nx + ny * ny + nz * nz);
    // In parallel projection the line of sight is the same for every face. The threshold grows
    // with the normal's length, so the size of a face does not matter, and a face without area
    // gives 0 > 0 and counts as turned away.
    if (orto_)
        return nx * fx_ + ny * fy_ + nz * fz_ > 1e-9 * nn;
    // The eye on the line of sight at the perspective's distance.
    const double d = 4 * raggio_;
    // In perspective the direction to the eye differs from face to face. It is taken from the
    // first vertex to the same eye position, four half diagonals out, that operator() uses.
    const double ex = cx_ + fx_ * d - p[0][0], ey = cy_ + fy_ * d - p[0][1], ez = cz_ + fz_ * d - p[0][2];
    return nx * ex + ny * ey + nz * ez > 1e-9 * nn * std::sqrt(ex * ex + ey * ey + ez * ez);
}

} // namespace corlin
