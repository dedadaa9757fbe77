/*
 * Edits a plan held as a DXF drawing by reference: picking, drawing, moving, blocks, layers,
 * dimensions, grips, snaps and rebar schemes, with free helpers for geometry, stairs and export.
 * Entities are addressed by their index in the drawing's list, and the selection is a list of such
 * indices, so commands that remove entities also clear it. A command first checks its input and
 * throws on a refusal, then calls Inizio to store the undo state, changes the drawing and calls
 * Fine, which runs the save callback. That order means a refused command leaves neither a change
 * nor an undo step. InserisciSchema keeps its own copy instead, because its drawing callback works
 * on the plan before the result can be judged.
 */
#include "drawings/carpenterie/UEditorCarpenteria.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/DxfScrittura.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace drawings::carpenterie {

using vantor::DxfTipo;
using vantor::EMovra;

namespace {

// Degrees in one radian: radians are multiplied by it and degrees divided by it, in both
// directions through this one constant.
constexpr double kGradi = 180.0 / std::numbers::pi;
// The undo history: the states before the last commands.
constexpr std::size_t kMassimoAnnulla = 100;

double Dist(TPointD a, TPointD b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

// Projects p on the line through a and b; t is the position along the segment, clamped to 0..1 so
// that beyond an end the distance is taken to that end. For a=(0,0), b=(10,0), p=(13,4), t would
// be 1.3, becomes 1, and the result is 5.
double DistSegmento(TPointD p, TPointD a, TPointD b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
    // A segment of zero length has no direction and would divide by zero below, so it counts as a
    // point.
    if (l2 <= 0) return Dist(p, a);
    const double t = std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2, 0.0, 1.0);
    return Dist(p, {a.X + t * dx, a.Y + t * dy});
}

// fmod keeps the sign of its argument: -450 gives -90, which needs one more turn to become 270.
double Angolo360(double a)
{
    a = std::fmod(a, 360.0);
    if (a < 0) a += 360.0;
    return a;
}

// Whether angle a lies on the counter-clockwise sweep from a1 to a2.
bool SulloArco(double a, double a1, double a2)
{
    // Both differences are reduced to one turn, so an arc across 0 needs no special case: from 350
    // to 20 the sweep is 30, and angle 10 lies 20 into it. Equal end angles give a sweep of zero,
    // not a full circle.
    const double sweep = Angolo360(a2 - a1);
    return Angolo360(a - a1) <= sweep + 1e-9;
}

// A rigid motion: rotation by `gradi` about c, then translation (dx, dy).
struct Moto {
    TPointD c{0, 0};
    double gradi = 0, dx = 0, dy = 0;
    // Positive degrees turn counter-clockwise. With c=(1,0) and 90 degrees, point (3,0) is (2,0)
    // from the centre, turns to (0,2) and lands on (1,2) before dx and dy are added.
    TPointD operator()(TPointD p) const
    {
        const double a = gradi / kGradi, cs = std::cos(a), sn = std::sin(a);
        const double x = p.X - c.X, y = p.Y - c.Y;
        return {c.X + cs * x - sn * y + dx, c.Y + sn * x + cs * y + dy};
    }
};

// Moves the vertices through the shared transform, then turns the angles the entity stores apart
// from its vertices; without the second step a rotated arc or text would change place but keep its
// old direction. A pure translation leaves the angles exactly as they were. The motion is rigid,
// so radii and heights need no change.
void Muovi(DxfEntita& e, const Moto& m)
{
    vantor::TrasformaVertici(e, m);
    if (m.gradi == 0) return;
    switch (e.tipo) {
        case DxfTipo::Arco:
            e.angolo1 = Angolo360(e.angolo1 + m.gradi);
            e.angolo2 = Angolo360(e.angolo2 + m.gradi);
            break;
        case DxfTipo::Testo:
        case DxfTipo::Inserto:
            e.rotazione = Angolo360(e.rotazione + m.gradi);
            break;
        case DxfTipo::Quota:
            // A rotated dimension keeps measuring along its own turned axis.
            if (e.tipoQuota != 1) e.rotazione = Angolo360(e.rotazione + m.gradi);
            break;
        default:
            break;
    }
}

// The segments an entity is drawn with (for picking and snaps).
void Segmenti(const DxfEntita& e, std::vector<std::pair<TPointD, TPointD>>& s)
{
    // Segments are appended to s, which is not cleared here. Circles, arcs, texts, points and
    // insertions add none, so the callers handle those kinds themselves. A dimension is
    // represented by the segment between its measured points, positions 2 and 3 as Quota stores
    // them.
    switch (e.tipo) {
        case DxfTipo::Linea:
            if (e.punti.size() >= 2) s.push_back({e.punti[0], e.punti[1]});
            break;
        case DxfTipo::Polilinea:
        case DxfTipo::Tratteggio:
            for (std::size_t i = 0; i + 1 < e.punti.size(); ++i) s.push_back({e.punti[i], e.punti[i + 1]});
            // With two vertices the closing side would repeat the one segment already added.
            if (e.chiusa && e.punti.size() > 2) s.push_back({e.punti.back(), e.punti.front()});
            break;
        case DxfTipo::Quota:
            if (e.punti.size() >= 4) s.push_back({e.punti[2], e.punti[3]});
            break;
        default:
            break;
    }
}

// Compares without regard to the case of nome, but prefisso must be given in capitals since it is
// not converted: "stc12" matches "STC", while "ST" fails because it ends too early. The cast
// matters because toupper is undefined for negative char values.
bool InizioNome(const std::string& nome, const char* prefisso)
{
    for (std::size_t i = 0; prefisso[i]; ++i)
        if (i >= nome.size() || std::toupper(static_cast<unsigned char>(nome[i])) != prefisso[i]) return false;
    return true;
}

} // namespace

// ---- geometry

bool circTrePunti(TPointD p1, TPointD p2, TPointD p3, TPointD& centro, double& raggio)
{
    // Works relative to p1, which keeps the numbers small for points far from the origin, and
    // solves for the point equally distant from the three. For (0,0), (2,0), (0,2): den is 8, both
    // squared lengths are 4, the centre is (1,1) and the radius the square root of 2.
    const double ax = p2.X - p1.X, ay = p2.Y - p1.Y, bx = p3.X - p1.X, by = p3.Y - p1.Y;
    const double den = 2 * (ax * by - ay * bx);
    const double scala = std::max({std::abs(ax), std::abs(ay), std::abs(bx), std::abs(by), 1.0});
    // den is four times the signed area of the triangle, so the tolerance grows with the square of
    // the points' spread. Aligned or coinciding points end here, with centro and raggio left
    // untouched.
    if (std::abs(den) <= 1e-12 * scala * scala) return false;
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by;
    centro = {p1.X + (by * a2 - ay * b2) / den, p1.Y + (ax * b2 - bx * a2) / den};
    raggio = Dist(centro, p1);
    return true;
}

// Returns angles in counter-clockwise order whichever way the points were picked. From (1,0) to
// (-1,0) through (0,1) the angles are 0 and 180; through (0,-1) the middle point lies at 270,
// outside that sweep, so they are swapped to 180 and 0.
bool arcoTrePunti(TPointD p1, TPointD p2, TPointD p3, TPointD& centro, double& raggio, double& a1, double& a2)
{
    if (!circTrePunti(p1, p2, p3, centro, raggio)) return false;
    const auto ang = [&](TPointD p) { return Angolo360(std::atan2(p.Y - centro.Y, p.X - centro.X) * kGradi); };
    a1 = ang(p1);
    a2 = ang(p3);
    // The counter-clockwise arc from p1 to p3 must pass through p2; else the
    // arc runs the other way, from p3 to p1.
    if (!SulloArco(ang(p2), a1, a2)) std::swap(a1, a2);
    return true;
}

// The radius comes from p2 alone; p3 gives just the direction in which the arc ends. With c=(0,0),
// p2=(5,0) and p3=(0,9) the arc has radius 5 and runs counter-clockwise from 0 to 90. A zero
// radius is returned as such, for the caller to refuse.
void arcoCentroEstremi(TPointD c, TPointD p2, TPointD p3, double& raggio, double& a1, double& a2)
{
    raggio = Dist(c, p2);
    a1 = Angolo360(std::atan2(p2.Y - c.Y, p2.X - c.X) * kGradi);
    a2 = Angolo360(std::atan2(p3.Y - c.Y, p3.X - c.X) * kGradi);
}

// Index of the end nearer to p; at equal distance the second end is chosen.
int EstremoDaSpostare(TPointD a, TPointD b, TPointD p) { return Dist(a, p) < Dist(b, p) ? 0 : 1; }

// Line as a*x + b*y + c = 0 with (a, b) the unit normal to the left of p1 towards p2. Since the
// normal has length 1, the expression is the signed distance of a point: for (0,0) to (10,0),
// point (3,4) gives 4 and (3,-4) gives -4. Parallela and AggiungiQuotaAllineata rely on both the
// unit length and the sign.
void Eqret(TPointD p1, TPointD p2, double& a, double& b, double& c)
{
    const double dx = p2.X - p1.X, dy = p2.Y - p1.Y, l = std::hypot(dx, dy);
    // Coinciding points have no direction; the result is then the horizontal line through p1.
    a = l > 0 ? -dy / l : 0;
    b = l > 0 ? dx / l : 1;
    c = -(a * p1.X + b * p1.Y);
}

TPointD SpostamentoLungoSolaio(double angolo, double dx, double dy)
{
    // Splits the displacement into a part along the slab direction and a part across it and keeps
    // the larger, so that a dragged item slides on one of the two axes. At 90 degrees, a move of
    // (3,10) is 10 along and 3 across in size, and becomes (0,10).
    const double a = angolo * std::numbers::pi / 180, ux = std::cos(a), uy = std::sin(a);
    const double lungo = dx * ux + dy * uy, attraverso = -dx * uy + dy * ux;
    // A tie goes along the slab.
    if (std::abs(lungo) >= std::abs(attraverso))
        return {lungo * ux, lungo * uy};
    return {-attraverso * uy, attraverso * ux};
}

// The differences are shown without sign, so the order of the points does not matter: (0,0) and
// (-3,4) give X 3.00, Y 4.00 and XY 5.00. The parts are separated by carriage returns, which
// whoever displays the text must treat as line breaks.
std::string TestoDistanza(TPointD p1, TPointD p2)
{
    char buf[160];
    std::snprintf(buf, sizeof buf, "Distanza\r X = %.2f\r Y = %.2f\r XY = %.2f", std::abs(p2.X - p1.X),
                  std::abs(p2.Y - p1.Y), Dist(p1, p2));
    return buf;
}

std::vector<TLineaScala> DisegnaFrecciaScala(TPointD p, double direzione)
{
    // Closed outline of a triangle in local axes: the base, 20 wide, is centred on p and the tip
    // lies 20 ahead in the given direction. Five points, the last equal to the first, yield four
    // lines.
    const TPointD loc[5] = {{0, 0}, {0, 10}, {20, 0}, {0, -10}, {0, 0}};
    // Turned by whole degrees, as the symbol has always been drawn.
    const Moto m{{0, 0}, std::fmod(std::round(direzione), 360.0), p.X, p.Y};
    std::vector<TLineaScala> v;
    for (int i = 0; i < 4; ++i) v.push_back({m(loc[i]), m(loc[i + 1])});
    return v;
}

// Builds the outline of the flight, the optional direction arrow and the step lines. The final
// point gives just the direction; the length is steps times tread plus the two landings. From
// (0,0) towards (100,0) with 10 steps of 30, landings 0 and 120 and width 120, the length is 420
// and the outline's corners are (0,0), (420,0), (420,-120) and (0,-120).
std::vector<TLineaScala> DisegnaScala(const TScala& s)
{
    // Lengths in whole cm: the sum may leave the integer range.
    const long long L = static_cast<long long>(s.NumGra) * s.Pedata + s.PianSX + s.PianDX;
    // Checked before any rounding to whole units; a negative width is refused with the same
    // exception as a length beyond the int range.
    if (L > std::numeric_limits<int>::max() || L < std::numeric_limits<int>::min() || s.Largh < 0)
        throw vantor::EIntOverflow("Scala: lunghezza fuori dai limiti");
    const double dx = double(s.xf) - s.Xi, dy = double(s.yf) - s.Yi, l = std::hypot(dx, dy);
    if (l <= 0) throw EMovra("Scala: il punto iniziale e quello finale coincidono");
    // u runs along the flight and n is its left normal, so subtracting a multiple of n below goes
    // to the right.
    const TPointD u{dx / l, dy / l}, n{-u.Y, u.X};
    const auto intero = [](TPointD p) { return TPointD{double(std::llround(p.X)), double(std::llround(p.Y))}; };
    const TPointD S{double(s.Xi), double(s.Yi)};
    const TPointD E = intero({S.X + double(L) * u.X, S.Y + double(L) * u.Y});
    // The other side at -Largh: to the right of the flight.
    const TPointD S1 = intero({S.X - s.Largh * n.X, S.Y - s.Largh * n.Y});
    // Derived from the rounded E, not from the exact end, so that the far edge starts from the
    // corner that is really drawn.
    const TPointD E1 = intero({E.X - s.Largh * n.X, E.Y - s.Largh * n.Y});
    std::vector<TLineaScala> v{{S, E}, {E, E1}, {E1, S1}, {S1, S}};
    // Measured between the rounded corners, so the arrow fits the outline as drawn.
    const double D = Dist(S, E);
    if (s.Direz == 1 || s.Direz == 2) {
        // Integer division truncating toward zero.
        const TPointD C{double((static_cast<long long>(s.Xi) + static_cast<long long>(E1.X)) / 2),
                        double((static_cast<long long>(s.Yi) + static_cast<long long>(E1.Y)) / 2)};
        // The shaft covers the middle half of the flight, a quarter of the length on each side of
        // the centre C of the diagonal. In the example above C is (210,-60), and the shaft goes
        // from (105,-60) to (315,-60).
        const TPointD A{C.X - D / 4 * u.X, C.Y - D / 4 * u.Y}, B{C.X + D / 4 * u.X, C.Y + D / 4 * u.Y};
        v.push_back({A, B});
        const double a = std::atan2(u.Y, u.X) * kGradi;
        // Direction 1 puts the head at the starting side, turned back by 180 degrees; direction 2
        // puts it at the far end, pointing onwards. Other values draw no arrow.
        const auto testa = s.Direz == 1 ? DisegnaFrecciaScala(A, a + 180) : DisegnaFrecciaScala(B, a);
        v.insert(v.end(), testa.begin(), testa.end());
    }
    // The bound is inclusive because NumGra treads have NumGra + 1 edges: 10 steps draw 11 lines,
    // the first at the end of the landing PianSX. The positions are not rounded, unlike the
    // corners.
    for (int k = 0; k <= s.NumGra; ++k) {
        const double t = double(s.PianSX) + double(k) * s.Pedata;
        v.push_back({{S.X + t * u.X, S.Y + t * u.Y}, {S1.X + t * u.X, S1.Y + t * u.Y}});
    }
    return v;
}

// Works on a copy inside the writer, so the plan being edited keeps its own scale. The dimension
// text and arrow sizes are multiplied by the same factor 10 as the drawing, or they would come out
// ten times too small beside it. A failed write is raised as an exception carrying the writer's
// own message.
void EsportaDxf(const DxfDisegno& d, const std::filesystem::path& file, int versioneCad)
{
    vantor::TDXFReaderD r;
    r.Disegno() = d;
    r.ScalaDisegno(10.0);
    r.Disegno().dimTxt *= 10.0;
    r.Disegno().dimAsz *= 10.0;
    if (!r.WriteDXF(file.string(), false, 4, versioneCad))
        throw EMovra("Impossibile esportare la carpenteria \"" + file.string() + "\": " + r.UltimoErrore());
}

// ---- editor

TEditorCarpenteria::TEditorCarpenteria(DxfDisegno& d) : d_(d) {}

// Stores a full copy of the drawing, so it must run before the first change and after the last
// check that can refuse the command. The selection and the current layer are not part of the
// stored state. Past the limit the oldest state is dropped.
void TEditorCarpenteria::Inizio()
{
    annulla_.push_back(d_);
    if (annulla_.size() > kMassimoAnnulla) annulla_.erase(annulla_.begin());
}

// Closes a command. The callback is optional; when set it sees the drawing already changed.
void TEditorCarpenteria::Fine()
{
    if (Salva) Salva();
}

// Returns false when there is nothing to undo. The state is moved out of the history, so an undone
// command cannot be redone. The selection is emptied because its indices belonged to the list just
// replaced, and Fine runs so that the restored drawing is saved as well.
bool TEditorCarpenteria::Annulla()
{
    if (annulla_.empty()) return false;
    d_ = std::move(annulla_.back());
    annulla_.pop_back();
    AEntityEvid.clear();
    Fine();
    return true;
}

// Bounds check for indices that come from outside; a negative or outdated one throws before the
// list is read. The reference is valid until the entity list changes, so commands that append or
// erase must copy what they need first.
const DxfEntita& TEditorCarpenteria::Entita(int e) const
{
    if (e < 0 || static_cast<std::size_t>(e) >= d_.entita.size()) throw EMovra("Selezione non valida");
    return d_.entita[static_cast<std::size_t>(e)];
}

// Refuses an empty selection and checks its indices at once. The commands below rely on it: after
// this call they index the entity list directly.
void TEditorCarpenteria::RichiediSelezione() const
{
    if (AEntityEvid.empty()) throw EMovra("Selezione non valida");
    for (int e : AEntityEvid) (void)Entita(e);
}

// Appends the entity and returns its index, creating the layer when the drawing lacks it. The
// current layer replaces the entity's own on request or when that is empty, and "0" stands in when
// no current layer is set. It neither stores an undo state nor saves: callers enclose it between
// Inizio and Fine, which lets one command add many entities in a single undo step.
int TEditorCarpenteria::Nuova(DxfEntita e, bool livelloCorrente)
{
    if (livelloCorrente || e.layer.empty()) e.layer = LivelloCorrente.empty() ? "0" : LivelloCorrente;
    if (!d_.TrovaLayer(e.layer)) d_.AggiungiLayer(e.layer);
    d_.entita.push_back(std::move(e));
    return static_cast<int>(d_.entita.size()) - 1;
}

// ---- selection

int TEditorCarpenteria::EntitaSottoPunto(TPointD p, double tol, std::vector<DxfTipo> tipi) const
{
    // Keeps the nearest entity within tol. Since dmin starts at tol and the comparison below
    // accepts equality, a distance of exactly tol still counts, and of two entities equally near
    // the later in the list wins. An empty tipi admits every kind; -1 means nothing was found.
    int migliore = -1;
    double dmin = tol;
    for (std::size_t i = 0; i < d_.entita.size(); ++i) {
        const auto& e = d_.entita[i];
        if (!tipi.empty() && std::find(tipi.begin(), tipi.end(), e.tipo) == tipi.end()) continue;
        // Infinity marks an entity that offers nothing to measure, and it fails the final
        // comparison for any finite tolerance.
        double dist = std::numeric_limits<double>::infinity();
        std::vector<std::pair<TPointD, TPointD>> seg;
        Segmenti(e, seg);
        for (const auto& [a, b] : seg) dist = std::min(dist, DistSegmento(p, a, b));
        // The kinds handled from here on read punti[0].
        if (e.punti.empty()) continue;
        if (e.tipo == DxfTipo::Cerchio) dist = std::abs(Dist(p, e.punti[0]) - e.raggio);
        else if (e.tipo == DxfTipo::Arco) {
            const double a = Angolo360(std::atan2(p.Y - e.punti[0].Y, p.X - e.punti[0].X) * kGradi);
            // Outside its sweep an arc keeps the infinite distance, so the missing part of the
            // circle cannot be picked.
            if (SulloArco(a, e.angolo1, e.angolo2)) dist = std::abs(Dist(p, e.punti[0]) - e.raggio);
        } else if (e.tipo == DxfTipo::Testo) {
            std::vector<TPointD> box;
            vantor::PuntiTestoGiustificato(e, box);
            for (std::size_t k = 0; k < box.size(); ++k) dist = std::min(dist, DistSegmento(p, box[k], box[(k + 1) % box.size()]));
            // Inside the box counts as on it.
            if (box.size() >= 3) {
                bool dentro = false;
                // Even-odd test: the flag flips for each side of the box crossed by a horizontal
                // ray from p to the right. The first condition lets through only sides whose ends
                // have different Y, so the division has a non-zero divisor.
                for (std::size_t k = 0, j = box.size() - 1; k < box.size(); j = k++)
                    if ((box[k].Y > p.Y) != (box[j].Y > p.Y) &&
                        p.X < (box[j].X - box[k].X) * (p.Y - box[k].Y) / (box[j].Y - box[k].Y) + box[k].X)
                        dentro = !dentro;
                if (dentro) dist = 0;
            }
            dist = std::min(dist, Dist(p, e.punti[0]));
        } else if (e.tipo == DxfTipo::Punto || e.tipo == DxfTipo::Inserto) {
            dist = std::min(dist, Dist(p, e.punti[0]));
        }
        if (dist <= dmin) {
            dmin = dist;
            migliore = static_cast<int>(i);
        }
    }
    return migliore;
}

// A second pick of the same entity removes it from the selection, and the result is true in that
// case too; false means that nothing lay within tol. For exploding, entities other than insertions
// are ignored, so a line drawn over a block does not hide it.
bool TEditorCarpenteria::SelezionaPunto(TPointD p, double tol, TBlockOp op)
{
    const int e = op == TBlockOp::BopEsplodi ? EntitaSottoPunto(p, tol, {DxfTipo::Inserto}) : EntitaSottoPunto(p, tol);
    if (e < 0) return false;
    auto it = std::find(AEntityEvid.begin(), AEntityEvid.end(), e);
    if (it == AEntityEvid.end()) AEntityEvid.push_back(e);
    else AEntityEvid.erase(it);
    return true;
}

// Replaces the selection with the entities lying wholly inside the window; one that merely crosses
// its edge is left out. The corners may be given in any order and points on the edge count as
// inside.
void TEditorCarpenteria::SelezionaFinestra(TPointD p1, TPointD p2)
{
    const double x0 = std::min(p1.X, p2.X), x1 = std::max(p1.X, p2.X);
    const double y0 = std::min(p1.Y, p2.Y), y1 = std::max(p1.Y, p2.Y);
    AEntityEvid.clear();
    for (std::size_t i = 0; i < d_.entita.size(); ++i) {
        std::vector<TPointD> pts;
        vantor::PuntiIngombro(d_.entita[i], pts);
        // all_of is true on an empty range, so an entity without extent points would otherwise be
        // selected by every window.
        if (pts.empty()) continue;
        const bool dentro = std::all_of(pts.begin(), pts.end(), [&](TPointD q) {
            return q.X >= x0 && q.X <= x1 && q.Y >= y0 && q.Y <= y1;
        });
        if (dentro) AEntityEvid.push_back(static_cast<int>(i));
    }
}

// ---- creation

int TEditorCarpenteria::NuovaComando(DxfEntita e)
{
    Inizio();
    const int i = Nuova(std::move(e), true);
    Fine();
    return i;
}

int TEditorCarpenteria::AggiungiPunto(TPointD p)
{
    DxfEntita e;
    e.tipo = DxfTipo::Punto;
    e.punti = {p};
    return NuovaComando(std::move(e));
}

// Coinciding points are accepted here; Parallela later refuses such a line because it has no
// direction.
int TEditorCarpenteria::AggiungiLinea(TPointD p1, TPointD p2)
{
    DxfEntita e;
    e.punti = {p1, p2};
    return NuovaComando(std::move(e));
}

// The corners are compared exactly, so a rectangle is refused only when one side is precisely
// zero. The vertices go from p1 along X to p2 and back, and the closed flag supplies the fourth
// side without repeating p1.
int TEditorCarpenteria::AggiungiRettangolo(TPointD p1, TPointD p2)
{
    if (p1.X == p2.X || p1.Y == p2.Y) throw EMovra("Rettangolo nullo: indicare due estremi opposti");
    DxfEntita e;
    e.tipo = DxfTipo::Polilinea;
    e.chiusa = true;
    e.punti = {p1, {p2.X, p1.Y}, p2, {p1.X, p2.Y}};
    return NuovaComando(std::move(e));
}

// With two vertices the closed flag is dropped, since the closing side would run back over the
// only segment.
int TEditorCarpenteria::AggiungiPolilinea(const std::vector<TPointD>& punti, bool chiusa)
{
    if (punti.size() < 2) throw EMovra("Polilinea: indicare almeno due vertici");
    DxfEntita e;
    e.tipo = DxfTipo::Polilinea;
    e.chiusa = chiusa && punti.size() > 2;
    e.punti = punti;
    return NuovaComando(std::move(e));
}

// The radius and the two angles are written straight into the entity. Aligned points throw before
// NuovaComando, so the drawing is still untouched.
int TEditorCarpenteria::AggiungiArco3P(TPointD p1, TPointD p2, TPointD p3)
{
    DxfEntita e;
    e.tipo = DxfTipo::Arco;
    TPointD c;
    if (!arcoTrePunti(p1, p2, p3, c, e.raggio, e.angolo1, e.angolo2))
        throw EMovra("I tre punti sono allineati: nessun arco li attraversa");
    e.punti = {c};
    return NuovaComando(std::move(e));
}

// The arc runs counter-clockwise from p2 to p3, so swapping the two draws the complementary part
// and takes the radius from the other point.
int TEditorCarpenteria::AggiungiArcoCentroInizioFine(TPointD c, TPointD p2, TPointD p3)
{
    DxfEntita e;
    e.tipo = DxfTipo::Arco;
    arcoCentroEstremi(c, p2, p3, e.raggio, e.angolo1, e.angolo2);
    if (e.raggio <= 0) throw EMovra("Arco di raggio nullo");
    e.punti = {c};
    return NuovaComando(std::move(e));
}

int TEditorCarpenteria::AggiungiCerchio3P(TPointD p1, TPointD p2, TPointD p3)
{
    DxfEntita e;
    e.tipo = DxfTipo::Cerchio;
    TPointD c;
    if (!circTrePunti(p1, p2, p3, c, e.raggio)) throw EMovra("I tre punti sono allineati: nessun cerchio li attraversa");
    e.punti = {c};
    return NuovaComando(std::move(e));
}

int TEditorCarpenteria::AggiungiCerchioCentroRaggio(TPointD c, TPointD p)
{
    DxfEntita e;
    e.tipo = DxfTipo::Cerchio;
    e.raggio = Dist(c, p);
    if (e.raggio <= 0) throw EMovra("Cerchio di raggio nullo");
    e.punti = {c};
    return NuovaComando(std::move(e));
}

// The text sits at the midpoint of p1 and p2 and follows their direction, rounded to whole
// degrees: from (0,0) to (10,10.1) it is placed at (5,5.05) and the 45.29 degrees become 45. Two
// coinciding points give rotation 0. The height is stored as received.
int TEditorCarpenteria::AggiungiTesto(TPointD p1, TPointD p2, const std::string& testo, double altezza)
{
    if (testo.empty()) throw EMovra("Testo vuoto");
    DxfEntita e;
    e.tipo = DxfTipo::Testo;
    e.testo = testo;
    e.altezza = altezza;
    e.punti = {{(p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2}};
    e.rotazione = Angolo360(std::round(std::atan2(p2.Y - p1.Y, p2.X - p1.X) * kGradi));
    vantor::AllineamentoDaCodice("CC", e.allineaH, e.allineaV);
    return NuovaComando(std::move(e));
}

namespace {

// A dimension of the drawing: points 10 (on the dimension line), 11 (the
// text), 13 and 14 (the measured points), the measured length as its text.
DxfEntita Quota(const DxfDisegno& d, int tipo, double rotazione, TPointD p1, TPointD p2, TPointD linea,
                double misura)
{
    // Takes the text and arrow sizes from the drawing's present dimension style. The order of the
    // four points is a convention that Segmenti and AggiornaBlocchiQuota depend on.
    DxfEntita q;
    q.tipo = DxfTipo::Quota;
    q.tipoQuota = tipo;
    q.rotazione = rotazione;
    q.misura = misura;
    q.testo = vantor::TestoMisura(misura);
    q.altezza = d.dimTxt;
    q.freccia = d.dimAsz;
    // The text position depends on the finished dimension, so it starts on the dimension line and
    // is replaced below by the place the generated geometry gives the text.
    q.punti = {linea, linea, p1, p2};
    for (const auto& g : vantor::GeometriaQuota(q, false, false))
        if (g.tipo == DxfTipo::Testo) q.punti[1] = g.punti[0];
    return q;
}

} // namespace

// For (0,0) and (10,4), a third point (5,20) lies between the X values alone: the dimension
// measures 10 along X, on a line at Y=20. With (20,2) it lies between the Y values alone and
// measures 4 along Y, on a line at X=20.
int TEditorCarpenteria::AggiungiQuotaLineare(TPointD p1, TPointD p2, TPointD p3)
{
    const double dx = p2.X - p1.X, dy = p2.Y - p1.Y;
    // As CAD programs place it: the line between the points' x (above or
    // below them) measures along x, between their y along y; elsewhere the
    // larger difference decides.
    const bool traX = p3.X > std::min(p1.X, p2.X) && p3.X < std::max(p1.X, p2.X);
    const bool traY = p3.Y > std::min(p1.Y, p2.Y) && p3.Y < std::max(p1.Y, p2.Y);
    const bool orizzontale = traX != traY ? traX : std::abs(dx) >= std::abs(dy);
    const double m = orizzontale ? std::abs(dx) : std::abs(dy);
    // Thrown before Inizio, so a refused dimension adds no undo step.
    if (m <= 0) throw EMovra("Quota nulla: i due punti coincidono");
    Inizio();
    const int i = Nuova(Quota(d_, 0, orizzontale ? 0.0 : 90.0, p1, p2,
                              orizzontale ? TPointD{p1.X, p3.Y} : TPointD{p3.X, p1.Y}, m),
                        true);
    Fine();
    return i;
}

// The dimension line is parallel to p1-p2 and passes through p3. For (0,0), (10,0) and p3=(4,-3)
// the offset is -3, so the line passes through (0,-3). The swap has to come before Eqret because
// the sign of the offset depends on the order of the points.
int TEditorCarpenteria::AggiungiQuotaAllineata(TPointD p1, TPointD p2, TPointD p3)
{
    // Picked right to left or left to right: the same dimension.
    if (p1.X > p2.X) std::swap(p1, p2);
    const double l = Dist(p1, p2);
    if (l <= 0) throw EMovra("Quota nulla: i due punti coincidono");
    double a, b, c;
    Eqret(p1, p2, a, b, c);
    // The signed offset of p3: the side follows the sign.
    const double off = a * p3.X + b * p3.Y + c;
    Inizio();
    const int i = Nuova(Quota(d_, 1, 0.0, p1, p2, {p1.X + a * off, p1.Y + b * off}, l), true);
    Fine();
    return i;
}

// ---- commands on the selection

void TEditorCarpenteria::Sposta(double dx, double dy)
{
    RichiediSelezione();
    Inizio();
    for (int e : AEntityEvid) Muovi(d_.entita[static_cast<std::size_t>(e)], Moto{{0, 0}, 0, dx, dy});
    Fine();
}

// The selection passes to the copies, so repeating the command continues from the last ones. They
// are gathered in a separate list because the selection is being iterated, and each entity is
// copied by value because Nuova may reallocate the list it comes from.
void TEditorCarpenteria::Copia(double dx, double dy)
{
    RichiediSelezione();
    Inizio();
    std::vector<int> copie;
    for (int e : AEntityEvid) {
        DxfEntita c = d_.entita[static_cast<std::size_t>(e)];
        Muovi(c, Moto{{0, 0}, 0, dx, dy});
        copie.push_back(Nuova(std::move(c)));
    }
    AEntityEvid = copie;
    Fine();
}

// Degrees are counter-clockwise about centro, and the whole selection turns about that one point
// rather than each entity about its own.
void TEditorCarpenteria::Ruota(TPointD centro, double gradi)
{
    RichiediSelezione();
    Inizio();
    for (int e : AEntityEvid) Muovi(d_.entita[static_cast<std::size_t>(e)], Moto{centro, gradi, 0, 0});
    Fine();
}

// Erasing shifts the later indices down, so the sorted list is walked from its end; duplicates are
// removed first, or the second pass would erase a neighbour. A selection of 5, 2, 5 becomes 2, 5
// and erases 5, then 2.
void TEditorCarpenteria::Cancella()
{
    RichiediSelezione();
    Inizio();
    std::vector<int> sel = AEntityEvid;
    std::sort(sel.begin(), sel.end());
    sel.erase(std::unique(sel.begin(), sel.end()), sel.end());
    std::vector<std::string> schemi;
    for (auto it = sel.rbegin(); it != sel.rend(); ++it) {
        const auto& e = d_.entita[static_cast<std::size_t>(*it)];
        // The block name is noted before the entity is erased. Whether the block is still in use
        // is decided after all erasures, so deleting two insertions of one scheme together also
        // frees it.
        if (e.tipo == DxfTipo::Inserto && (InizioNome(e.blocco, "STC") || InizioNome(e.blocco, "BAL")))
            schemi.push_back(e.blocco);
        d_.entita.erase(d_.entita.begin() + *it);
    }
    // A scheme's block goes with its insertion (when no other inserts it).
    for (const auto& nome : schemi) {
        const bool usato = std::any_of(d_.entita.begin(), d_.entita.end(), [&](const DxfEntita& e) {
            return e.tipo == DxfTipo::Inserto && e.blocco == nome;
        });
        if (!usato)
            std::erase_if(d_.blocchi, [&](const vantor::DxfBlocco& b) { return b.nome == nome; });
    }
    AEntityEvid.clear();
    Fine();
}

namespace {

// Block b's entities placed, scaled and turned as insertion `ins`.
std::vector<DxfEntita> EntitaPosate(const vantor::DxfBlocco& b, const DxfEntita& ins)
{
    // The base is subtracted and the scale applied first; rotation and placement follow through
    // Muovi. With base (10,0), scale 2, rotation 90 and insertion point (100,100), the point
    // (15,0) becomes (10,0), then (0,10), then (100,110). The caller must make sure that the
    // insertion has a point.
    const double sx = ins.scalaX, sy = ins.scalaY;
    const Moto m{{0, 0}, ins.rotazione, ins.punti[0].X, ins.punti[0].Y};
    std::vector<DxfEntita> nuove;
    // Iterates over copies, so the block's own definition stays as it is for its other insertions.
    for (DxfEntita x : b.entita) {
        vantor::TrasformaVertici(x, [&](TPointD p) { return TPointD{(p.X - b.base.X) * sx, (p.Y - b.base.Y) * sy}; });
        // Lengths take the absolute scale because a mirrored insertion has a negative one: the
        // points change side, but a radius or a height must stay positive.
        x.raggio *= std::abs(sx);
        x.altezza *= std::abs(sy);
        x.distanza *= std::abs(sy);
        if (x.tipo == DxfTipo::Quota) x.misura *= std::abs(sx);
        x.larghezzaIniziale *= std::abs(sx);
        x.larghezzaFinale *= std::abs(sx);
        // A nested insertion is not opened here. It gets the combined scale, and Muovi adds the
        // rotation, so that opening it later gives the same placement.
        if (x.tipo == DxfTipo::Inserto) {
            x.scalaX *= sx;
            x.scalaY *= sy;
        }
        Muovi(x, m);
        // An entity coloured "by block" takes its colour from the insertion; once outside the
        // block it would have nothing to refer to.
        if (x.colore == vantor::kColoreDaBlocco) x.colore = ins.colore;
        nuove.push_back(std::move(x));
    }
    return nuove;
}

} // namespace

// Returns a copy of the drawing with insertions replaced by the block's entities, at the same
// place in the list so that the drawing order holds. Each pass opens one level and the loop ends
// early when a pass finds nothing to open. An insertion of an unknown block, or one without a
// point, is kept as it is, and so is whatever is still nested after four passes.
DxfDisegno DisegnoEsploso(const DxfDisegno& d)
{
    DxfDisegno v = d;
    // Blocks within blocks: a few levels, never a block that holds itself.
    for (int livello = 0; livello < 4; ++livello) {
        std::vector<DxfEntita> fuori;
        bool esploso = false;
        for (auto& e : v.entita) {
            // Blocks are looked up in the unchanged source d, so the pointer stays valid while v's
            // entity list is rebuilt.
            const vantor::DxfBlocco* b =
                e.tipo == DxfTipo::Inserto && !e.punti.empty() ? d.TrovaBlocco(e.blocco) : nullptr;
            if (!b) {
                fuori.push_back(std::move(e));
                continue;
            }
            esploso = true;
            for (auto& x : EntitaPosate(*b, e)) fuori.push_back(std::move(x));
        }
        v.entita = std::move(fuori);
        if (!esploso) break;
    }
    return v;
}

// Opens a single level: insertions inside the block become entities of the plan and can be
// exploded in turn. The block definition stays in the drawing.
void TEditorCarpenteria::Esplodi()
{
    RichiediSelezione();
    // The whole selection is checked before the first change, so one element that is not an
    // insertion refuses the command instead of leaving it half done.
    for (int e : AEntityEvid) {
        const auto& ins = Entita(e);
        if (ins.tipo != DxfTipo::Inserto) throw EMovra("Selezione non valida: l'elemento scelto non è un blocco");
        if (!d_.TrovaBlocco(ins.blocco)) throw EMovra("Blocco non trovato: \"" + ins.blocco + "\"");
        if (ins.punti.empty()) throw EMovra("Selezione non valida");
    }
    Inizio();
    std::vector<int> sel = AEntityEvid;
    std::sort(sel.begin(), sel.end());
    sel.erase(std::unique(sel.begin(), sel.end()), sel.end());
    // From the last to the first, so that the indices before stay valid;
    // each block's entities take the insertion's place in the list.
    for (auto it = sel.rbegin(); it != sel.rend(); ++it) {
        // Copied by value because the erase below destroys the original while its data are still
        // needed.
        const DxfEntita ins = d_.entita[static_cast<std::size_t>(*it)];
        std::vector<DxfEntita> nuove = EntitaPosate(*d_.TrovaBlocco(ins.blocco), ins);
        for (const auto& x : nuove)
            if (!d_.TrovaLayer(x.layer)) d_.AggiungiLayer(x.layer);
        d_.entita.erase(d_.entita.begin() + *it);
        d_.entita.insert(d_.entita.begin() + *it, nuove.begin(), nuove.end());
    }
    AEntityEvid.clear();
    Fine();
}

// Moves the selected entities into a new block and puts one insertion in their place. They keep
// their coordinates and the block records the base, so an insertion at that same base shows them
// where they were.
int TEditorCarpenteria::CreaBlocco(const std::string& nome, TPointD base)
{
    RichiediSelezione();
    // In DXF, names beginning with an asterisk belong to anonymous blocks, so they are not
    // accepted for a named one.
    if (nome.empty() || nome[0] == '*') throw EMovra("Nome di blocco non valido: \"" + nome + "\"");
    if (d_.TrovaBlocco(nome)) throw EMovra("Esiste già un blocco di nome \"" + nome + "\"");
    Inizio();
    std::vector<int> sel = AEntityEvid;
    // Read before sorting: the insertion takes the layer of the entity selected first, not of the
    // one that comes first in the drawing.
    const std::string livello = d_.entita[static_cast<std::size_t>(sel.front())].layer;
    std::sort(sel.begin(), sel.end());
    sel.erase(std::unique(sel.begin(), sel.end()), sel.end());
    vantor::DxfBlocco b;
    b.nome = nome;
    b.base = base;
    // All copies are made before the first erase, while the indices still refer to the right
    // entities; the sorted order preserves which entity is drawn over which.
    for (int e : sel) b.entita.push_back(d_.entita[static_cast<std::size_t>(e)]);
    for (auto it = sel.rbegin(); it != sel.rend(); ++it) d_.entita.erase(d_.entita.begin() + *it);
    d_.blocchi.push_back(std::move(b));
    DxfEntita ins;
    ins.tipo = DxfTipo::Inserto;
    ins.blocco = nome;
    ins.layer = livello;
    ins.punti = {base};
    AEntityEvid.clear();
    const int i = Nuova(std::move(ins));
    Fine();
    return i;
}

int TEditorCarpenteria::InserisciBlocco(const std::string& nome, TPointD p)
{
    if (!d_.TrovaBlocco(nome)) throw EMovra("Blocco non trovato: \"" + nome + "\"");
    DxfEntita ins;
    ins.tipo = DxfTipo::Inserto;
    ins.blocco = nome;
    ins.punti = {p};
    Inizio();
    const int i = Nuova(std::move(ins), true);
    Fine();
    return i;
}

// ---- the block manager

namespace {

// Visits the insertions on the plan and those nested in blocks. Insertions refer to a block by
// name, so a rename or a count that skipped the nested ones would leave dangling or uncounted
// references.
template <class F>
void PerOgniInserto(vantor::DxfDisegno& d, F&& f)
{
    for (auto& e : d.entita)
        if (e.tipo == DxfTipo::Inserto) f(e);
    for (auto& b : d.blocchi)
        for (auto& e : b.entita)
            if (e.tipo == DxfTipo::Inserto) f(e);
}

} // namespace

std::vector<TEditorCarpenteria::TVoceBlocco> TEditorCarpenteria::ElencoBlocchi() const
{
    std::vector<TVoceBlocco> r;
    // The cast is needed because PerOgniInserto takes a drawing it may modify; the function passed
    // here just reads, and must go on doing so for this method to stay const.
    auto& d = const_cast<vantor::DxfDisegno&>(d_);
    for (const auto& b : d_.blocchi) {
        if (b.nome.empty() || b.nome[0] == '*') continue;
        TVoceBlocco v{b.nome, static_cast<int>(b.entita.size()), 0};
        // Adds 1 for a matching name and 0 otherwise, nested insertions included. EliminaBlocco
        // relies on this total.
        PerOgniInserto(d, [&](const DxfEntita& e) { v.inserimenti += e.blocco == b.nome; });
        r.push_back(std::move(v));
    }
    return r;
}

// Changes the definition and the insertions that name it in the same command, since the name is
// the only link between them. An unchanged name returns early, without an undo step or a save.
void TEditorCarpenteria::RinominaBlocco(const std::string& nome, const std::string& nuovo)
{
    if (!d_.TrovaBlocco(nome) || nome.empty() || nome[0] == '*') throw EMovra("Blocco non trovato: \"" + nome + "\"");
    if (nuovo.empty() || nuovo[0] == '*') throw EMovra("Nome di blocco non valido: \"" + nuovo + "\"");
    if (nuovo == nome) return;
    if (d_.TrovaBlocco(nuovo)) throw EMovra("Esiste già un blocco di nome \"" + nuovo + "\"");
    Inizio();
    d_.TrovaBlocco(nome)->nome = nuovo;
    PerOgniInserto(d_, [&](DxfEntita& e) {
        if (e.blocco == nome) e.blocco = nuovo;
    });
    Fine();
}

void TEditorCarpenteria::EliminaBlocco(const std::string& nome)
{
    if (!d_.TrovaBlocco(nome) || nome.empty() || nome[0] == '*') throw EMovra("Blocco non trovato: \"" + nome + "\"");
    // Insertions nested in other blocks count too, so a block is kept as long as another
    // definition still needs it.
    for (const auto& v : ElencoBlocchi())
        if (v.nome == nome && v.inserimenti > 0)
            throw EMovra("Il blocco \"" + nome + "\" è inserito " + std::to_string(v.inserimenti) +
                         (v.inserimenti == 1 ? " volta" : " volte") + " nel disegno: non eliminato");
    Inizio();
    std::erase_if(d_.blocchi, [&](const vantor::DxfBlocco& b) { return b.nome == nome; });
    Fine();
}

// ---- the layers

void TEditorCarpenteria::ImpostaLivelli(const std::vector<vantor::DxfLayer>& livelli)
{
    // The given list replaces the whole layer table, so it must also contain the layers that do
    // not change. The checks are finished before Inizio, and one bad entry refuses the complete
    // list.
    std::vector<std::string> nomi;
    for (const auto& l : livelli) {
        if (l.nome.empty()) throw EMovra("Nome di livello vuoto");
        if (std::find(nomi.begin(), nomi.end(), l.nome) != nomi.end())
            throw EMovra("Livello \"" + l.nome + "\" indicato due volte");
        if (l.colore < 1 || l.colore > 255)
            throw EMovra("Colore del livello \"" + l.nome + "\" fuori da 1..255: " + std::to_string(l.colore));
        // An empty line type stands for a continuous one, whose name is accepted in any case;
        // other names must match a line type of the drawing exactly.
        const bool continua = l.tipoLinea.empty() || vantor::Maiuscolo(l.tipoLinea) == "CONTINUOUS";
        if (!continua && std::none_of(d_.tipiLinea.begin(), d_.tipiLinea.end(),
                                      [&](const vantor::DxfTipoLinea& t) { return t.nome == l.tipoLinea; }))
            throw EMovra("Tipo di linea \"" + l.tipoLinea + "\" del livello \"" + l.nome + "\" non definito");
        nomi.push_back(l.nome);
    }
    if (std::find(nomi.begin(), nomi.end(), "0") == nomi.end()) throw EMovra("Il livello \"0\" non può essere eliminato");
    // A layer is in use through entities on the plan, a block's own layer or entities inside a
    // block. Renaming a used layer looks like a removal here: replacing "Muri" with "Pareti" is
    // refused while an entity is still on "Muri".
    auto usato = [&](const std::string& n) {
        for (const auto& e : d_.entita)
            if (e.layer == n) return true;
        for (const auto& b : d_.blocchi) {
            if (b.layer == n) return true;
            for (const auto& e : b.entita)
                if (e.layer == n) return true;
        }
        return false;
    };
    for (const auto& l : d_.layer)
        if (std::find(nomi.begin(), nomi.end(), l.nome) == nomi.end() && usato(l.nome))
            throw EMovra("Il livello \"" + l.nome + "\" è usato da elementi del disegno: non eliminato");
    Inizio();
    d_.layer = livelli;
    // The current layer may have been among those removed; new entities then go to "0", whose
    // presence was checked above.
    if (std::none_of(d_.layer.begin(), d_.layer.end(), [&](const vantor::DxfLayer& l) { return l.nome == LivelloCorrente; }))
        LivelloCorrente = "0";
    Fine();
}

// ---- commands on picked entities

void TEditorCarpenteria::Interseca(int e1, int e2)
{
    if (e1 < 0 || e2 < 0) throw EMovra("Selezione non valida");
    if (e1 == e2) throw EMovra("E' stato selezionato due volte lo stesso elemento");
    const auto& a = Entita(e1);
    const auto& b = Entita(e2);
    if (a.tipo != DxfTipo::Linea || b.tipo != DxfTipo::Linea || a.punti.size() < 2 || b.punti.size() < 2)
        throw EMovra("Selezione non valida");
    double x = 0, y = 0;
    int codice = 0;
    vantor::Matematica::IntersSeg(a.punti[0].X, a.punti[0].Y, a.punti[1].X, a.punti[1].Y, b.punti[0].X, b.punti[0].Y,
                      b.punti[1].X, b.punti[1].Y, x, y, codice, 6, 6);
    // Codes from 4 up are taken as parallel lines; lower ones are accepted here, whereas Aggancia
    // takes code 3 alone.
    if (codice >= 4) throw EMovra("Le due linee sono parallele: non si intersecano");
    const TPointD p{x, y};
    Inizio();
    for (int e : {e1, e2}) {
        auto& l = d_.entita[static_cast<std::size_t>(e)];
        l.punti[static_cast<std::size_t>(EstremoDaSpostare(l.punti[0], l.punti[1], p))] = p;
    }
    Fine();
}

// A positive d goes to the left of the line's direction and a negative one to the right:
// (0,0)-(10,0) with d=5 gives (0,5)-(10,5). The new line starts as a copy, so it keeps the other
// properties of the original, and reversing the original's points changes the side.
int TEditorCarpenteria::Parallela(int e, double d)
{
    const auto& l = Entita(e);
    if (l.tipo != DxfTipo::Linea || l.punti.size() < 2) throw EMovra("Selezione non valida: indicare una linea");
    if (d == 0) throw EMovra("Distanza nulla: la parallela coinciderebbe con la linea");
    if (Dist(l.punti[0], l.punti[1]) <= 0) throw EMovra("Linea di lunghezza nulla");
    double a, b, c;
    Eqret(l.punti[0], l.punti[1], a, b, c);
    DxfEntita p = l;
    for (auto& q : p.punti) q = {q.X + a * d, q.Y + b * d};
    Inizio();
    const int i = Nuova(std::move(p));
    Fine();
    return i;
}

// The picked entity serves to name the layer; everything on the plan with that layer moves,
// whatever the selection holds.
void TEditorCarpenteria::SpostaLivello(int e, double dx, double dy)
{
    const std::string liv = Entita(e).layer;
    Inizio();
    for (auto& x : d_.entita)
        if (x.layer == liv) Muovi(x, Moto{{0, 0}, 0, dx, dy});
    Fine();
}

void TEditorCarpenteria::RidimensionaTesto(int e, int passo)
{
    if (Entita(e).tipo != DxfTipo::Testo) throw EMovra("Selezione non valida: indicare un testo");
    Inizio();
    auto& t = d_.entita[static_cast<std::size_t>(e)];
    // Each step changes the height by 2 units, with 1 as the lowest value: a height of 3 and a
    // step of -2 would give -1 and becomes 1. The limit keeps a text from vanishing or turning
    // negative.
    t.altezza = std::max(t.altezza + 2.0 * passo, 1.0);
    Fine();
}

// The picked entity may be of any kind, as it just supplies the layer. The minimum applies to each
// text separately, so with a step of -1 heights 10 and 2 become 8 and 1, and their proportion is
// not kept.
void TEditorCarpenteria::RidimensionaTestiLivello(int e, int passo)
{
    const std::string liv = Entita(e).layer;
    Inizio();
    for (auto& t : d_.entita)
        if (t.tipo == DxfTipo::Testo && t.layer == liv) t.altezza = std::max(t.altezza + 2.0 * passo, 1.0);
    Fine();
}

void TEditorCarpenteria::CambiaTesto(int e, const std::string& testo)
{
    if (Entita(e).tipo != DxfTipo::Testo) throw EMovra("Selezione non valida: indicare un testo");
    if (testo.empty()) throw EMovra("Testo vuoto");
    Inizio();
    d_.entita[static_cast<std::size_t>(e)].testo = testo;
    Fine();
}

// Returns the index of the nearest insertion if its block name begins with STC or BAL, and -1
// otherwise. Cancella uses the same two prefixes to remove a block together with its insertion, so
// they must change together.
int TEditorCarpenteria::BloccoFerriSottoPunto(TPointD p, double tol) const
{
    const int e = EntitaSottoPunto(p, tol, {DxfTipo::Inserto});
    if (e < 0) return -1;
    const auto& b = d_.entita[static_cast<std::size_t>(e)].blocco;
    return InizioNome(b, "STC") || InizioNome(b, "BAL") ? e : -1;
}

void TEditorCarpenteria::SpostaEntita(int e, double dx, double dy)
{
    (void)Entita(e);
    // The index was checked above, so the list can be read directly. The selection is neither used
    // nor changed.
    Inizio();
    Muovi(d_.entita[static_cast<std::size_t>(e)], Moto{{0, 0}, 0, dx, dy});
    Fine();
}

// Looks in the extended data for the name "AngoloSolaio" (group 1000, a string) followed at once
// by a real number (group 1040), the layout that InserisciSchema writes. A missing, unreadable or
// non-finite value gives 0. from_chars reads a decimal point whatever the system's language
// settings.
double TEditorCarpenteria::AngoloSolaioBlocco(int e) const
{
    const auto& x = Entita(e).datiEstesi;
    for (std::size_t i = 0; i + 1 < x.size(); ++i)
        if (x[i].first == 1000 && x[i].second == "AngoloSolaio" && x[i + 1].first == 1040) {
            const std::string& t = x[i + 1].second;
            double v = 0;
            const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            return r.ec == std::errc{} && std::isfinite(v) ? v : 0;
        }
    return 0;
}

// The lines are computed before Inizio because DisegnaScala throws on impossible data. They are
// added as separate entities on the stair layer, but within one command, so a single undo removes
// the stair.
void TEditorCarpenteria::AggiungiScala(const TScala& s)
{
    const auto linee = DisegnaScala(s);
    Inizio();
    const std::string liv = checkdata::NomeLivelloDisegno(checkdata::GDL_liv_sca);
    for (const auto& l : linee) {
        DxfEntita e;
        e.layer = liv;
        e.punti = {l.a, l.b};
        Nuova(std::move(e));
    }
    Fine();
}

// Stores the style in the drawing for future dimensions and applies it to the ones already on the
// plan. The negated comparisons also refuse NaN, which a plain "less than or equal to zero" would
// let through.
void TEditorCarpenteria::AggiornaBlocchiQuota(double altezzaTesto, double freccia, bool se1, bool se2)
{
    if (!(altezzaTesto > 0) || !(freccia > 0) || !std::isfinite(altezzaTesto) || !std::isfinite(freccia))
        throw EMovra("Stile di quota: altezza del testo e dimensione della freccia devono essere positive");
    Inizio();
    d_.dimTxt = altezzaTesto;
    d_.dimAsz = freccia;
    d_.dimSe1 = se1;
    d_.dimSe2 = se2;
    // Every dimension block is drawn from its dimension when the plan is
    // written, so the new sizes reach every dimension of the drawing.
    for (auto& e : d_.entita)
        if (e.tipo == DxfTipo::Quota) {
            e.altezza = altezzaTesto;
            e.freccia = freccia;
            // The text's place follows from the text and arrow sizes, so it is computed again
            // after they change, the same way Quota does it for a new dimension.
            for (const auto& g : vantor::GeometriaQuota(e, se1, se2))
                if (g.tipo == DxfTipo::Testo && e.punti.size() >= 2) e.punti[1] = g.punti[0];
        }
    Fine();
}

// ---- point input

// ---- one entity by its grips and its frame

std::string TitoloFrameEntita(const DxfEntita& e)
{
    // An empty title marks a kind that the frame does not handle; MostraEntita and ApplicaEntita
    // use it as that test, so adding a title here also opens the kind to them.
    switch (e.tipo) {
    case DxfTipo::Punto: return "Punto";
    case DxfTipo::Linea: return "Linea";
    case DxfTipo::Polilinea: return "Polilinea";
    case DxfTipo::Testo: return "Testo";
    case DxfTipo::Cerchio: return "Circonferenza";
    case DxfTipo::Arco: return "Arco di circonferenza";
    default: return {};
    }
}

// The position of a grip in the result is its meaning for SpostaPresa: ends then middle for a
// line; start, middle and end for an arc; centre, then the points at 0 and 90 degrees for a
// circle. Changing the order here requires the same change there.
std::vector<TPointD> TEditorCarpenteria::PuntiEvid(int e) const
{
    const auto& x = Entita(e);
    if (x.punti.empty()) return {};
    const TPointD c = x.punti[0];
    auto sulCerchio = [&](double gradi) {
        return TPointD{c.X + x.raggio * std::cos(gradi / kGradi), c.Y + x.raggio * std::sin(gradi / kGradi)};
    };
    switch (x.tipo) {
    case DxfTipo::Punto:
    case DxfTipo::Testo: return {c};
    case DxfTipo::Linea:
        if (x.punti.size() < 2) return {};
        return {x.punti[0], x.punti[1], {(x.punti[0].X + x.punti[1].X) / 2, (x.punti[0].Y + x.punti[1].Y) / 2}};
    case DxfTipo::Polilinea: return x.punti;
    case DxfTipo::Arco: {
        // Half of the sweep is added to the start rather than averaging the two angles, which
        // would fail across 0: from 350 to 20 the middle is 365, that is 5 degrees, not 185.
        const double sweep = Angolo360(x.angolo2 - x.angolo1);
        return {sulCerchio(x.angolo1), sulCerchio(x.angolo1 + sweep / 2), sulCerchio(x.angolo2)};
    }
    case DxfTipo::Cerchio: return {c, sulCerchio(0), sulCerchio(90)};
    default: return {};
    }
}

// Index of the nearest grip within tol, or -1. The strict comparison keeps the first of two
// equally near grips, so where a polyline's vertices overlap the earlier one is taken.
int TEditorCarpenteria::PresaVicina(const std::vector<TPointD>& prese, TPointD p, double tol)
{
    int k = -1;
    double dmin = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < prese.size(); ++i) {
        const double d = Dist(p, prese[i]);
        if (d < dmin) {
            dmin = d;
            k = static_cast<int>(i);
        }
    }
    return k >= 0 && dmin <= tol ? k : -1;
}

// The change is made on a copy of the entity and written back at the end, so a refused position
// leaves the drawing and the undo history as they were.
void TEditorCarpenteria::SpostaPresa(int e, int k, TPointD p)
{
    const auto prese = PuntiEvid(e);
    if (k < 0 || static_cast<std::size_t>(k) >= prese.size()) throw EMovra("Selezione non valida");
    DxfEntita x = Entita(e);
    switch (x.tipo) {
    case DxfTipo::Punto:
    case DxfTipo::Testo: x.punti[0] = p; break;
    case DxfTipo::Linea:
        // An end moves alone, while the middle grip carries the whole line: (0,0)-(10,0) dragged
        // by its middle (5,0) to (5,3) becomes (0,3)-(10,3).
        if (k < 2)
            x.punti[static_cast<std::size_t>(k)] = p;
        else
            for (auto& q : x.punti) q = {q.X + p.X - prese[2].X, q.Y + p.Y - prese[2].Y};
        break;
    case DxfTipo::Polilinea: x.punti[static_cast<std::size_t>(k)] = p; break;
    // The arc is rebuilt through its three grips with the dragged one replaced, so the two others
    // stay on it while centre and radius change.
    case DxfTipo::Arco: {
        auto g = prese;
        g[static_cast<std::size_t>(k)] = p;
        TPointD c;
        double r = 0, a1 = 0, a2 = 0;
        if (!arcoTrePunti(g[0], g[1], g[2], c, r, a1, a2))
            throw EMovra("I tre punti dell'arco sono allineati: arco non modificato");
        x.punti[0] = c;
        x.raggio = r;
        x.angolo1 = a1;
        x.angolo2 = a2;
        break;
    }
    case DxfTipo::Cerchio:
        // The centre grip moves the circle with its radius unchanged; the other two set the radius
        // to their distance from the fixed centre.
        if (k == 0)
            x.punti[0] = p;
        else {
            const double r = Dist(x.punti[0], p);
            if (!(r > 0)) throw EMovra("Raggio nullo: circonferenza non modificata");
            x.raggio = r;
        }
        break;
    default: throw EMovra("Selezione non valida");
    }
    Inizio();
    d_.entita[static_cast<std::size_t>(e)] = std::move(x);
    Fine();
}

// Fills the editable data of one entity for its frame. Fields are copied whatever the kind, so
// those that do not concern it carry no meaning; ApplicaEntita reads back just the ones that
// belong to the kind.
TDatiEntita TEditorCarpenteria::MostraEntita(int e) const
{
    const auto& x = Entita(e);
    if (TitoloFrameEntita(x).empty() || x.punti.empty()) throw EMovra("Selezione non valida");
    TDatiEntita d;
    d.tipo = x.tipo;
    d.livello = x.layer;
    d.punti = x.punti;
    if (x.tipo == DxfTipo::Linea) d.punti.resize(2);
    if (x.tipo == DxfTipo::Punto || x.tipo == DxfTipo::Testo || x.tipo == DxfTipo::Cerchio || x.tipo == DxfTipo::Arco)
        d.punti.resize(1);
    // One width stands for both ends: 2 and 4 are shown as 3, and ApplicaEntita writes the single
    // value back to both.
    d.spessore = (x.larghezzaIniziale + x.larghezzaFinale) / 2;
    d.aperta = !x.chiusa;
    d.testo = x.testo;
    d.altezza = x.altezza;
    d.angolo = x.rotazione;
    d.allineaH = x.allineaH;
    d.allineaV = x.allineaV;
    d.raggio = x.raggio;
    d.angolo1 = x.angolo1;
    d.angolo2 = x.angolo2;
    return d;
}

// Replaces the entity with one built anew from the data. The new entity goes to the end of the
// list, so its index changes and the returned one must be used from then on. The kind cannot be
// changed this way.
int TEditorCarpenteria::ApplicaEntita(int e, const TDatiEntita& d)
{
    const auto& vecchia = Entita(e);
    if (vecchia.tipo != d.tipo || TitoloFrameEntita(vecchia).empty()) throw EMovra("Selezione non valida");
    DxfEntita x;
    x.tipo = d.tipo;
    x.layer = d.livello.empty() ? "0" : d.livello;
    const std::size_t minimo = d.tipo == DxfTipo::Linea || d.tipo == DxfTipo::Polilinea ? 2 : 1;
    // The points are counted before the resizes below, which cut off surplus points and must not
    // invent missing ones.
    if (d.punti.size() < minimo)
        throw EMovra(d.tipo == DxfTipo::Linea ? "Una linea vuole due punti" : "Punti insufficienti");
    x.punti = d.punti;
    switch (d.tipo) {
    case DxfTipo::Punto:
    case DxfTipo::Testo:
    case DxfTipo::Cerchio:
    case DxfTipo::Arco: x.punti.resize(1); break;
    case DxfTipo::Linea: x.punti.resize(2); break;
    default: break;
    }
    if (d.tipo == DxfTipo::Polilinea) {
        if (!(d.spessore >= 0)) throw EMovra("Spessore non valido");
        x.larghezzaIniziale = x.larghezzaFinale = d.spessore;
        x.chiusa = !d.aperta;
    }
    if (d.tipo == DxfTipo::Testo) {
        if (d.testo.empty()) throw EMovra("Testo vuoto");
        if (!(d.altezza > 0)) throw EMovra("Altezza del testo non valida");
        x.testo = d.testo;
        x.altezza = d.altezza;
        x.rotazione = Angolo360(d.angolo);
        x.allineaH = d.allineaH;
        x.allineaV = d.allineaV;
        // The data carry no text style, so it is taken over from the old entity, which still
        // exists at this stage.
        x.stile = vecchia.stile;
    }
    if (d.tipo == DxfTipo::Cerchio || d.tipo == DxfTipo::Arco) {
        if (!(d.raggio > 0)) throw EMovra("Raggio non valido");
        x.raggio = d.raggio;
        if (d.tipo == DxfTipo::Arco) {
            x.angolo1 = d.angolo1;
            x.angolo2 = d.angolo2;
        }
    }
    Inizio();
    d_.entita.erase(d_.entita.begin() + e);
    // Erasing shifts the entities after e, so the selected indices would point to the wrong ones.
    AEntityEvid.clear();
    const int n = Nuova(std::move(x));
    Fine();
    return n;
}

// Returns the snap point of the requested kind nearest to p within tol, or p itself when there is
// none, so the caller can use the result without a test. Candidates pass through prova, which
// narrows the distance as better ones turn up; at equal distance the later one is taken.
TPointD TEditorCarpenteria::Aggancia(TPointD p, double tol, TSnap modo) const
{
    if (modo == TSnap::Nessuno) return p;
    TPointD migliore = p;
    double dmin = tol;
    const auto prova = [&](TPointD q) {
        const double d = Dist(p, q);
        if (d <= dmin) {
            dmin = d;
            migliore = q;
        }
    };
    // For intersections, the first pass gathers just the segments within tol of p. An intersection
    // within tol lies on two such segments, so pairing these is enough and the whole drawing need
    // not be paired.
    std::vector<std::pair<TPointD, TPointD>> vicini;
    for (const auto& e : d_.entita) {
        std::vector<std::pair<TPointD, TPointD>> seg;
        if (e.tipo != DxfTipo::Quota && (modo == TSnap::Fine || modo == TSnap::Medio || modo == TSnap::Intersezione))
            Segmenti(e, seg);
        for (const auto& [a, b] : seg) {
            if (modo == TSnap::Fine) {
                prova(a);
                prova(b);
            } else if (modo == TSnap::Medio) {
                prova({(a.X + b.X) / 2, (a.Y + b.Y) / 2});
            } else if (DistSegmento(p, a, b) <= tol) {
                vicini.push_back({a, b});
            }
        }
        if (e.punti.empty()) continue;
        const bool curva = e.tipo == DxfTipo::Cerchio || e.tipo == DxfTipo::Arco;
        if (modo == TSnap::Centro && curva) prova(e.punti[0]);
        if (modo == TSnap::Nodo && e.tipo == DxfTipo::Punto) prova(e.punti[0]);
        if (modo == TSnap::Quadrante && curva)
            for (int k = 0; k < 4; ++k) {
                // An arc has the quadrant points its counter-clockwise sweep reaches.
                const double a = 90.0 * k;
                if (e.tipo == DxfTipo::Arco) {
                    // Same reduction to one turn as SulloArco. For an arc from 300 to 100 the
                    // sweep is 160; the quadrants at 0 and 90 lie 60 and 150 into it and are
                    // offered, those at 180 and 270 lie 240 and 330 in and are skipped.
                    const double da = std::fmod(std::fmod(a - e.angolo1, 360) + 360, 360),
                                 sweep = std::fmod(std::fmod(e.angolo2 - e.angolo1, 360) + 360, 360);
                    if (da > sweep + 1e-9) continue;
                }
                prova({e.punti[0].X + e.raggio * std::cos(a / kGradi), e.punti[0].Y + e.raggio * std::sin(a / kGradi)});
            }
        if (modo == TSnap::Fine) {
            if (e.tipo == DxfTipo::Punto) prova(e.punti[0]);
            if (e.tipo == DxfTipo::Arco)
                for (double a : {e.angolo1, e.angolo2})
                    prova({e.punti[0].X + e.raggio * std::cos(a / kGradi), e.punti[0].Y + e.raggio * std::sin(a / kGradi)});
        }
    }
    if (modo == TSnap::Intersezione)
        for (std::size_t i = 0; i < vicini.size(); ++i)
            for (std::size_t j = i + 1; j < vicini.size(); ++j) {
                const auto& [a, b] = vicini[i];
                const auto& [c, d] = vicini[j];
                double x = 0, y = 0;
                int codice = 0;
                vantor::Matematica::IntersSeg(a.X, a.Y, b.X, b.Y, c.X, c.Y, d.X, d.Y, x, y, codice, 6, 6);
                if (codice == 3) prova({x, y});
            }
    return migliore;
}

} // namespace drawings::carpenterie

namespace drawings::carpenterie {

// ---- rebar schemes placed on the plan

int TEditorCarpenteria::InserisciSchema(const std::string& nome, const std::string& livello, const std::string& chiave,
                                        int numero, const std::function<TRiquadroSchema()>& disegna,
                                        const std::string& rifiuto)
{
    // This copy serves twice: it restores the drawing when the scheme fails, and on success it
    // becomes the undo state. It must be taken before disegna runs. That function is expected to
    // append its entities to this same drawing and to leave those before n0 alone, since what lies
    // from n0 onwards is taken as its output.
    DxfDisegno prima = d_;
    const std::size_t n0 = d_.entita.size();
    TRiquadroSchema r;
    try {
        r = disegna();
    } catch (...) {
        d_ = std::move(prima);
        throw;
    }
    // The frame's own lines lie on its edges: a thousandth of its size
    // keeps them in.
    const double tol = std::max(1e-3, 1e-3 * std::max(r.Larghezza, r.Altezza));
    const auto dentro = [&](TPointD q) {
        return q.X >= r.X - tol && q.X <= r.X + r.Larghezza + tol && q.Y <= r.Y + tol && q.Y >= r.Y - r.Altezza - tol;
    };
    std::vector<DxfEntita> schema, pianta;
    for (std::size_t i = n0; i < d_.entita.size(); ++i) {
        auto& e = d_.entita[i];
        // One point in the frame is enough to send an entity to the block; those wholly outside
        // belong to the plan and are put back as ordinary entities.
        const bool nel = std::any_of(e.punti.begin(), e.punti.end(), dentro);
        (nel ? schema : pianta).push_back(std::move(e));
    }
    // A frame without size or with nothing in it restores the drawing and raises the caller's
    // message. The entities have already been moved out by now, so the full copy is needed.
    if (r.Larghezza <= 0 || r.Altezza <= 0 || schema.empty()) {
        d_ = std::move(prima);
        throw EMovra(rifiuto);
    }
    std::string n = nome;
    // A name already taken gets a numeric suffix: nome, then nome_1, nome_2 and so on, so an
    // existing block is not overwritten.
    for (int k = 1; d_.TrovaBlocco(n); ++k) n = nome + "_" + std::to_string(k);
    // Drops the entities that were moved from, then adds back those of the plan. The indices below
    // n0 do not change.
    d_.entita.resize(n0);
    for (auto& e : pianta) d_.entita.push_back(std::move(e));
    vantor::DxfBlocco b;
    b.nome = n;
    b.base = {r.X, r.Y};
    b.layer = livello;
    b.entita = std::move(schema);
    d_.blocchi.push_back(std::move(b));
    DxfEntita ins;
    ins.tipo = DxfTipo::Inserto;
    ins.blocco = n;
    ins.layer = livello;
    // The insertion point equals the block's base, so the scheme appears exactly where it was
    // drawn.
    ins.punti = {{r.X, r.Y}};
    ins.appDatiEstesi = "MOVRA";
    // In DXF extended data, group 1070 holds a 16-bit integer and 1071 a 32-bit one: 40000 has to
    // use 1071. InserimentoSchema accepts either.
    const bool corto = numero >= -32768 && numero <= 32767;
    ins.datiEstesi = {{1000, "AngoloSolaio"}, {1040, "0.000000"}, {1000, chiave},
                      {corto ? 1070 : 1071, std::to_string(numero)}};
    d_.entita.push_back(std::move(ins));
    annulla_.push_back(std::move(prima));
    if (annulla_.size() > kMassimoAnnulla) annulla_.erase(annulla_.begin());
    Fine();
    return static_cast<int>(d_.entita.size()) - 1;
}

// Finds a placed scheme through the key and number that InserisciSchema stored as neighbouring
// items. The number is compared as text, in the form to_string produces. The first match in the
// list is returned, or -1.
int TEditorCarpenteria::InserimentoSchema(const std::string& chiave, int numero) const
{
    const std::string valore = std::to_string(numero);
    for (std::size_t i = 0; i < d_.entita.size(); ++i) {
        const auto& e = d_.entita[i];
        if (e.tipo != DxfTipo::Inserto) continue;
        const auto& x = e.datiEstesi;
        for (std::size_t k = 0; k + 1 < x.size(); ++k)
            if (x[k].first == 1000 && x[k].second == chiave && (x[k + 1].first == 1070 || x[k + 1].first == 1071) &&
                x[k + 1].second == valore)
                return static_cast<int>(i);
    }
    return -1;
}

// Kinds without a fixed name fall through to the name stored in the entity, and to "?" when that
// is empty, so the result is not an empty string.
std::string NomeTipoDxf(const DxfEntita& e)
{
    switch (e.tipo) {
        case DxfTipo::Linea: return "LINE";
        case DxfTipo::Polilinea: return "POLYLINE";
        case DxfTipo::Cerchio: return "CIRCLE";
        case DxfTipo::Arco: return "ARC";
        case DxfTipo::Punto: return "POINT";
        case DxfTipo::Testo: return "TEXT";
        case DxfTipo::Quota: return "DIMENSION";
        case DxfTipo::Inserto: return "INSERT";
        case DxfTipo::Tratteggio: return "HATCH";
        case DxfTipo::Altro: break;
    }
    return e.nomeTipo.empty() ? std::string("?") : e.nomeTipo;
}

std::string InfoEntita(const DxfEntita& e, bool conLivello)
{
    return conLivello ? NomeTipoDxf(e) + " - Layer: " + e.layer : NomeTipoDxf(e);
}

// For an insertion the text reads, for example, "INSERT - Layer: 0 - Blocco: STC1".
std::string SuggerimentoEntita(const DxfEntita& e)
{
    std::string t = InfoEntita(e, true);
    if (e.tipo == DxfTipo::Inserto) t += " - Blocco: " + e.blocco;
    return t;
}

// Summarises the selection: the count, the kinds as in "2 LINE, 1 TEXT", and the layer and colour
// when they are common to it. Where they differ the layer is left empty and the colour is -1, the
// same values that ImpostaProprieta reads as "do not change". An empty selection gives a count of
// 0 and does not throw.
TEditorCarpenteria::TProprieta TEditorCarpenteria::ProprietaSelezione() const
{
    TProprieta p;
    // The kinds in the order first met, each with its count.
    std::vector<std::pair<std::string, int>> tipi;
    bool primo = true;
    for (int i : AEntityEvid) {
        const auto& e = Entita(i);
        ++p.numero;
        const std::string t = NomeTipoDxf(e);
        auto it = std::find_if(tipi.begin(), tipi.end(), [&](const auto& x) { return x.first == t; });
        if (it == tipi.end()) tipi.emplace_back(t, 1);
        else ++it->second;
        // The first entity sets the reference values; the later ones can only confirm or cancel
        // them.
        if (primo) {
            p.livello = e.layer;
            p.colore = e.colore;
            primo = false;
            continue;
        }
        if (p.livello != e.layer) p.livello.clear();
        if (p.colore != e.colore) p.colore = -1;
    }
    for (const auto& [t, n] : tipi) {
        if (!p.tipi.empty()) p.tipi += ", ";
        p.tipi += std::to_string(n) + " " + t;
    }
    return p;
}

// An empty layer and colour -1 leave the respective property alone, so a mixed selection can get a
// new colour while its layers stay different. The layer must already exist: unlike Nuova, this
// command does not create it.
void TEditorCarpenteria::ImpostaProprieta(const std::string& livello, int colore)
{
    RichiediSelezione();
    if (!livello.empty() && !d_.TrovaLayer(livello)) throw EMovra("Livello inesistente: \"" + livello + "\"");
    // The upper limit is the "by layer" value 256 and 0 is "by block", so the range is wider than
    // the 1..255 allowed for a layer's own colour.
    if (colore < -1 || colore > vantor::kColoreDaLayer)
        throw EMovra("Colore non valido: " + std::to_string(colore) + " (da 0 a 256)");
    Inizio();
    for (int i : AEntityEvid) {
        auto& e = d_.entita[static_cast<std::size_t>(i)];
        if (!livello.empty()) e.layer = livello;
        if (colore >= 0) e.colore = colore;
    }
    Fine();
}

} // namespace drawings::carpenterie
