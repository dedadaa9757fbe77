// Small queries on the building model that several preparation steps share.
#include "femprep/UPreparaDatiCalcolo_Comune.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_CarichiModello.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"

namespace femprep {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

// The extents mean nothing while vuoto is true, so read that flag before using them.
struct TIngombro {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool vuoto = true;
};

TIngombro IngombroContorno(const vantor::TMatPointS& v)
{
    TIngombro r;
    for (const auto& anello : v)
        for (const auto& p : anello) {
            // The first point seeds the box. Starting from the zero defaults would stretch every
            // box to the origin.
            if (r.vuoto) {
                r = {p.X, p.X, p.Y, p.Y, false};
                continue;
            }
            r.x0 = std::min<double>(r.x0, p.X);
            r.x1 = std::max<double>(r.x1, p.X);
            r.y0 = std::min<double>(r.y0, p.Y);
            r.y1 = std::max<double>(r.y1, p.Y);
        }
    return r;
}

// Inside or on the border of a ring (even-odd rule); `tol` widens the border.
bool PuntoNelContorno(const vantor::TVetPointS& anello, double x, double y, double tol)
{
    const std::size_t n = anello.size();
    // A ring with fewer than three points encloses nothing, so the answer is false even for a
    // point lying on it.
    if (n < 3)
        return false;
    bool dentro = false;
    // j trails i by one and starts at the last point, so the closing side from last to first is
    // tested too.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = anello[i].X, yi = anello[i].Y, xj = anello[j].X, yj = anello[j].Y;
        // On the side within tol.
        const double dx = xj - xi, dy = yj - yi, l2 = dx * dx + dy * dy;
        // t is the foot of the perpendicular as a fraction of the side, clamped so that past an
        // end the distance is taken to that end. A side of zero length is treated as a point.
        double t = l2 > 0 ? ((x - xi) * dx + (y - yi) * dy) / l2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        if (std::hypot(xi + t * dx - x, yi + t * dy - y) <= tol)
            return true;
        // Each side crossed to the right of the point flips the result. For a square from 0 to 10,
        // (5,5) meets one side and is inside, while (-5,5) meets two and is outside. The first
        // condition also ensures that yj - yi is not zero in the division.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            dentro = !dentro;
    }
    return dentro;
}

} // namespace

// Anything that AstaOrizzontale rejects counts as a column here; there is no third class.
bool EPilastro(nubrel::TTipoAsta t)
{
    return !nubrel::AstaOrizzontale(t);
}

// Section types are numbered from 1, so 0 or a number past the list gives a null pointer that
// callers must test. The pointer refers into the model and must not be freed.
const vantor2::TSezione* Sezione(const nubrel::TInputMovra& m, int tipo)
{
    if (tipo < 1 || tipo > m.EditorTipologie.numTipologie())
        return nullptr;
    return &m.EditorTipologie.Tipologia(tipo);
}

// Web width and height of a beam section (cm): the bounding box of its outline.
void LarghezzaAltezza(const vantor2::TSezione& s, double& b, double& h)
{
    b = h = 0;
    const auto v = vantor2::VerticiSezione(s);
    if (v.empty() || v[0].empty())
        return;
    const TIngombro r = IngombroContorno(v);
    const TFormaTipologia f = FormaTipologia(s.Forma);
    // For the two flanged shapes the box width would measure the widest part, not the web, so b
    // comes from a stored dimension whose index depends on the shape. The height is always that of
    // the box.
    b = f == TFormaTipologia::aT || f == TFormaTipologia::DoppioT ? s.D[f == TFormaTipologia::aT ? 1 : 3] : r.x1 - r.x0;
    h = r.y1 - r.y0;
}

// False means the member has no valid section, and b and h are then 0. True can still come with
// zeros when the section has no outline.
bool getInfoTrave(const nubrel::TInputMovra& m, int piano, int num, double& b, double& h)
{
    b = h = 0;
    const vantor2::TSezione* s = Sezione(m, m.GestioneAste.getAsta1(piano, num).Sezione);
    if (s == nullptr)
        return false;
    LarghezzaAltezza(*s, b, h);
    return true;
}

vantor::TpoligonoS Poligono(const vantor::TVetPointS& p)
{
    vantor::TpoligonoS r;
    r.N = static_cast<int32_t>(p.size());
    for (std::size_t i = 0; i < p.size(); ++i)
        r.P[static_cast<int>(i)] = p[i];
    return r;
}

// This is the longer side of the box, not its diagonal: a 30 by 50 section gives 50. It serves
// both as a bound on beam depth and as the dimension in the slenderness check.
double DimensioneMassimaSezione(const vantor2::TSezione& s)
{
    const TIngombro r = IngombroContorno(vantor2::VerticiSezione(s));
    if (r.vuoto)
        return 0.0;
    return std::max(r.x1 - r.x0, r.y1 - r.y0);
}

// Places the column's section outline in plan, with the centroid of its first ring on the fixed
// line. An empty result means an invalid line or no valid section, and callers test for it. A
// first ring of fewer than three points is returned in its local coordinates.
vantor::TMatPointS adattaAlFilo(const nubrel::TInputMovra& m, int filo, int piano)
{
    if (filo < 1 || filo > m.FiliFissi.numFili())
        return {};
    const nubrel::TPilastro p = m.Pilastri.getPilastro(filo, piano);
    const vantor2::TSezione* s = Sezione(m, p.Sezione);
    if (s == nullptr)
        return {};
    vantor::TMatPointS v = vantor2::VerticiSezione(*s);
    if (v.empty() || v[0].size() < 3)
        return v;
    // The centroid of the first ring is the origin for all the rings, so the others keep their
    // position relative to it.
    const auto g = vantor::Libreriag::GeomAree(v[0]);
    double rotazione = p.Rotazione;
    // When the column is tied to an existing member of the storey, that member's rotation replaces
    // the one in the column record.
    if (p.NumAsta >= 1 && p.NumAsta <= m.GestioneAste.numElementi(piano))
        rotazione = m.GestioneAste.getAsta1(piano, p.NumAsta).Rotazione;
    const nubrel::TFilo f = m.FiliFissi.getFilo(filo);
    // The three angles are in degrees and add up, turning counter-clockwise. With a total of 90, a
    // point 10 to the right of the centroid lands 10 above the fixed line in Y.
    const double a = (f.Angolo + s->Angolo + rotazione) * std::numbers::pi / 180.0;
    const double c = std::cos(a), sn = std::sin(a);
    for (auto& anello : v)
        for (auto& q : anello) {
            const double x = q.X - g.Xg, y = q.Y - g.Yg;
            q.X = static_cast<float>(f.X + x * c - y * sn);
            q.Y = static_cast<float>(f.Y + x * sn + y * c);
        }
    return v;
}

// Cuts the column outline with a segment as long as the beam width, centred on (x, y). The chord
// runs from the first hit to the last, and the overhangs are what is left at each end: width 30
// with hits at 5 and 25 gives a chord of 20 and overhangs of 5 and 5. Without an outline it
// returns SingoloMassimo and leaves the output arguments untouched.
float LarghezzaPilastroSuTrave(const nubrel::TInputMovra& m, int filo, int piano, float& sbordoIni, float& sbordoFin,
                               float& corda, double larghezza, double angolo, double x, double y)
{
    const vantor::TMatPointS contorno = adattaAlFilo(m, filo, piano);
    if (contorno.empty())
        return SingoloMassimo;
    // Clockwise plan angle: direction (cos, -sin).
    const double a = angolo * std::numbers::pi / 180.0;
    const double ux = std::cos(a), uy = -std::sin(a);
    const double sx = x - ux * larghezza / 2, sy = y - uy * larghezza / 2;
    std::vector<double> t; // distances from the segment's start
    auto aggiungi = [&](double d) { t.push_back(std::clamp(d, 0.0, larghezza)); };
    for (const auto& anello : contorno) {
        // An end of the segment that lies inside the outline counts as a hit. Without this, a beam
        // narrower than the column would cross no side and seem to miss it.
        if (PuntoNelContorno(anello, sx, sy, 0.001))
            aggiungi(0.0);
        if (PuntoNelContorno(anello, sx + ux * larghezza, sy + uy * larghezza, 0.001))
            aggiungi(larghezza);
        const std::size_t n = anello.size();
        for (std::size_t i = 0; i < n; ++i) {
            const auto& p = anello[i];
            const auto& q = anello[(i + 1) % n];
            const double ex = q.X - p.X, ey = q.Y - p.Y;
            // Cross product of the segment's unit direction with the side. Because the direction
            // has length 1, s below is a true distance, while r is a fraction of the side from 0
            // to 1.
            const double den = ux * ey - uy * ex;
            if (std::abs(den) < 1e-12)
                continue; // parallel: its ends are met by the neighbouring sides
            const double wx = p.X - sx, wy = p.Y - sy;
            const double s = (wx * ey - wy * ex) / den; // along the segment
            const double r = (wx * uy - wy * ux) / den; // along the side
            if (s >= -0.005 && s <= larghezza + 0.005 && r >= -1e-4 && r <= 1 + 1e-4)
                aggiungi(s);
        }
    }
    std::sort(t.begin(), t.end());
    // A corner shared by two sides is hit twice, so near-equal distances are merged; std::unique
    // needs them sorted first. A segment that only touches a corner is left with one hit and
    // counts as a miss.
    t.erase(std::unique(t.begin(), t.end(), [](double u, double v) { return std::abs(u - v) < 0.005; }), t.end());
    if (t.size() < 2) {
        corda = 0;
        sbordoIni = sbordoFin = SingoloMassimo;
    } else {
        corda = static_cast<float>(t.back() - t.front());
        sbordoIni = static_cast<float>(t.front());
        sbordoFin = static_cast<float>(larghezza - t.back());
    }
    // The returned value never drops below 1, even on a miss, when corda is 0. A caller that must
    // recognise a miss has to read corda.
    return std::max(corda, 1.0f);
}

// Returns the real chord, without the lower bound of 1. On a miss the result is 0 and both
// overhangs are SingoloMassimo; with no column outline the result itself is SingoloMassimo and the
// overhangs are not written.
float SbordiTravePilastro(const nubrel::TInputMovra& m, int filo, int piano, double larghezzaTrave, double angolo,
                          double x, double y, float& sbordo1, float& sbordo2)
{
    float corda = 0;
    if (LarghezzaPilastroSuTrave(m, filo, piano, sbordo1, sbordo2, corda, larghezzaTrave, angolo, x, y) >= SingoloMassimo)
        return SingoloMassimo;
    return corda; // 0 when the beam end misses the column

}

bool PilastriNonGenerici(const nubrel::TInputMovra& m, int filo1, int piano1, int filo2, int piano2)
{
    auto nonGenerico = [&](int filo, int piano) {
        if (filo < 1 || piano < 0 || piano > nubrel::MaxPiani)
            return false;
        const vantor2::TSezione* s = Sezione(m, m.Pilastri.getPilastro(filo, piano).Sezione);
        return s != nullptr && FormaTipologia(s->Forma) != TFormaTipologia::Generica;
    };
    return nonGenerico(filo1, piano1) || nonGenerico(filo2, piano2);
}


bool MuroTerminaSuFilo(const nubrel::TInputMovra& m, int filo, int piano)
{
    for (int n = 1; n <= m.Muri.numElementi(piano); ++n) {
        const auto w = m.Muri.getMuro(n, piano);
        if (w.Filo1 == filo || w.Filo2 == filo)
            return true;
    }
    return false;
}

namespace {

// With soloFondazione set, panels marked neither as foundation slab nor as resting on the ground
// are skipped. The vertices are numbered from 1.
bool VerticeDiMaglia(const nubrel::TSolai& solai, int filo, int piano, bool soloFondazione)
{
    for (int n = 1; n <= solai.numElementi(piano); ++n) {
        const auto s = solai.getMaglia(n, piano);
        if (soloFondazione && s.PlateaFondazione == 0 && s.SuTerreno == 0)
            continue;
        for (int i = 1; i <= s.NumVertici; ++i)
            if (s.Vertici[i] == filo)
                return true;
    }
    return false;
}

} // namespace

// Lists the members that end on the node or pass over it, ordered by storey and then number. The
// indexed path and the full scan must apply the same tests and give the same order.
nubrel::TVetPiano_Num AsteSulNodo(const nubrel::TInputMovra& m, int piano, int filo)
{
    nubrel::TVetPiano_Num r;
    const nubrel::TNodo P = m.GestioneNodi.getNodo(piano, filo);
    // The match is on storey and line together, so a member filed under another storey is still
    // found when one of its ends is here.
    auto estremo = [&](const nubrel::TAstaMovra& a) {
        return (a.Piano1 == piano && a.Filo1 == filo) || (a.Piano2 == piano && a.Filo2 == filo);
    };
    // A member of the storey passing over the node within 1 cm.
    auto attraversa = [&](int s, const nubrel::TAstaMovra& a) {
        // Only members filed on this storey with both ends on it can pass over the node; those
        // joining two storeys count by their ends alone.
        if (s != piano || a.Piano1 != piano || a.Piano2 != piano)
            return false;
        const nubrel::TNodo A = m.GestioneNodi.getNodo(a.Piano1, a.Filo1);
        const nubrel::TNodo B = m.GestioneNodi.getNodo(a.Piano2, a.Filo2);
        const double dx = B.X - A.X, dy = B.Y - A.Y, dz = B.Z - A.Z;
        const double L2 = dx * dx + dy * dy + dz * dz;
        if (!(L2 > 0))
            return false;
        // t locates the node's projection along the member, and q is the offset from the node to
        // it. From (0,0,0) to (400,0,0), a node at (100,0.5,0) gives t = 0.25 and an offset of
        // 0.5, so it counts. The strict limits on t leave out nodes at or beyond the ends.
        const double t = ((P.X - A.X) * dx + (P.Y - A.Y) * dy + (P.Z - A.Z) * dz) / L2;
        const double qx = A.X + t * dx - P.X, qy = A.Y + t * dy - P.Y, qz = A.Z + t * dz - P.Z;
        return t > 0 && t < 1 && vantor::Matematica::confrS(std::sqrt(qx * qx + qy * qy + qz * qz), 1.0, 1) <= 0;
    };
    if (const nubrel::TAsteNodi* indice = m.IndiceAsteNodi()) {
        // The members ending on the node, then those whose box (widened well
        // past the 1 cm) holds it, merged back into storey-and-number order.
        r = indice->Estremi(piano, filo);
        const std::size_t estremi = r.size();
        nubrel::TVetPiano_Num candidati;
        indice->Attraversanti(piano, P.X, P.Y, P.Z, 2.0, candidati);
        // The index returns a coarse set, so the exact test is repeated. Members ending on the
        // node are already in r and would otherwise be listed twice.
        for (const auto& pn : candidati) {
            const auto& a = m.GestioneAste.Elem(pn.Piano, pn.Num).Asta;
            if (!estremo(a) && attraversa(pn.Piano, a))
                r.push_back(pn);
        }
        // inplace_merge works only if both parts are already sorted by storey and number, so
        // Estremi and Attraversanti have to deliver them that way.
        if (r.size() > estremi)
            std::inplace_merge(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(estremi), r.end(),
                               [](const nubrel::TPianoNum& a, const nubrel::TPianoNum& b) {
                                   return a.Piano != b.Piano ? a.Piano < b.Piano : a.Num < b.Num;
                               });
        return r;
    }
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
            const auto& a = m.GestioneAste.Elem(s, n).Asta;
            if (estremo(a) || attraversa(s, a))
                r.push_back({s, n});
        }
    return r;
}

// A node is founded if it has a footing, if a member at the node has a foundation section, or if
// it is a vertex of a foundation or ground-bearing panel in SolaiPlatee.
bool NodoFondato(const nubrel::TInputMovra& m, int piano, int filo)
{
    const nubrel::TNodo nodo = m.GestioneNodi.getNodo(piano, filo);
    if (nodo.TipoPlinto > 0)
        return true;
    for (const auto& pn : m.getAsteNodo(piano, filo)) {
        const vantor2::TSezione* s = Sezione(m, m.GestioneAste.getAsta1(pn.Piano, pn.Num).Sezione);
        if (s != nullptr && s->Fondazione)
            return true;
    }
    return VerticeDiMaglia(m.SolaiPlatee, filo, piano, true);
}

// One member is still allowed, as at the tip of a cantilever; a second one, a wall, a footing or a
// panel vertex makes the node not free. Here the line comes before the storey, while getAsteNodo
// takes them the other way round.
bool NodoLibero(const nubrel::TInputMovra& m, int filo, int piano)
{
    if (MuroTerminaSuFilo(m, filo, piano) || m.getAsteNodo(piano, filo).size() > 1)
        return false;
    // Node numbers can run past the fixed lines, and footings are looked up only for numbers
    // within them.
    if (filo <= m.FiliFissi.numFili() && m.Plinti.esisteElemento(filo, piano))
        return false;
    const auto presenze = m.GestioneNodi.esisteValore(piano, filo);
    if (presenze[4] || presenze[7])
        return false;
    return !VerticeDiMaglia(m.SolaiMaglie, filo, piano, false) && !VerticeDiMaglia(m.SolaiPlatee, filo, piano, false);
}

// Sets d to the part of the column, measured down from z2, taken up by the overlap or by the beam
// reaching lowest. With z1 = 0, z2 = 300 and a 50 deep beam at level 300, d is 50 and 250 stays
// free. If the free length does not exceed minimo, d becomes the whole length and the result is
// false.
bool LunghezzaLiberaPilastro(const nubrel::TInputMovra& m, int filo, int piano, double& d, double sovrapposizione,
                             double minimo, double z1, double z2, int numAsta)
{
    d = sovrapposizione;
    if (numAsta > 0) {
        const nubrel::TPilastro p = m.Pilastri.getPilastro(filo, piano);
        // The overlap shrinks by the distance from z2 up to the column's own height: 30 with a
        // height of 310 and z2 = 300 leaves 20. It never goes below 0.
        d = std::max(0.0, sovrapposizione - (p.Altezza - z2));
    }
    // No beam of a storey whose node stands higher than z2 by more than the
    // deepest section of the model can reach below z2.
    double hMax = 0;
    for (int t = 1; t <= m.EditorTipologie.numTipologie(); ++t)
        hMax = std::max(hMax, DimensioneMassimaSezione(m.EditorTipologie.Tipologia(t)));
    // Higher storeys are searched too, since a deep beam there can still hang below z2.
    for (int s = piano; s <= nubrel::MaxPiani; ++s) {
        if (filo > m.GestioneNodi.numElementi(s) || m.GestioneNodi.getNodo(s, filo).Z - hMax > z2)
            continue;
        for (const auto& pn : AsteSulNodo(m, s, filo)) {
            const auto a = m.GestioneAste.getAsta1(pn.Piano, pn.Num);
            if (!nubrel::AstaOrizzontale(a.TipoAsta) || a.Escludi != 0)
                continue;
            double b, h;
            if (!getInfoTrave(m, pn.Piano, pn.Num, b, h))
                continue;
            // Height of the member at the node's end (a member passing over
            // the node takes the node's level).
            double z = m.GestioneNodi.getNodo(s, filo).Z;
            if (a.Piano1 == s && a.Filo1 == filo)
                z += a.DeltaZIni;
            else if (a.Piano2 == s && a.Filo2 == filo)
                z += a.DeltaZFin;
            // z - h is the beam's underside. Only beams that reach below z2 matter, and the
            // largest reach wins; reaches are not added up.
            if (z2 > z - h)
                d = std::max(d, z2 - z + h);
        }
    }
    const double L = std::fabs(z1 - z2);
    if (vantor::Matematica::confrS(L - d, minimo, 1) <= 0) {
        d = L;
        return false;
    }
    return true;
}

// When this returns false, offset holds the full column length, not just the beam depth.
bool ZonaRigidaPilastro(const nubrel::TInputMovra& m, int filo, int piano, double zBase, double zCima, double minimo,
                        double& offset)
{
    return LunghezzaLiberaPilastro(m, filo, piano, offset, 0.0, minimo, zBase, zCima);
}

namespace {

// Area (cm²) and specific weight (daN/cm³) of a section type; 0 without one.
double PesoPerLunghezza(const nubrel::TInputMovra& m, int tipo)
{
    // The type is checked before its material is looked up. The result is weight per cm, so
    // lengths multiplied by it must be in cm: 1500 cm² at 0.0025 daN/cm³ gives 3.75 daN per cm.
    if (Sezione(m, tipo) == nullptr)
        return 0.0;
    double E, G, gamma;
    uint8_t mat;
    CalcolaProprietaMaterialeSezione(tipo, m, 0, E, G, gamma, mat);
    const auto p = m.EditorTipologie.getParametri(tipo);
    return p.empty() ? 0.0 : p[0] * gamma;
}

} // namespace

double PesoZonaRigida(const nubrel::TInputMovra& m, int filo, int piano, double offset)
{
    // Written as a negation so that a NaN offset also gives 0.
    if (!(offset > 0))
        return 0.0;
    return offset * PesoPerLunghezza(m, m.Pilastri.getPilastro(filo, piano).Sezione);
}

// Takes the heaviest single candidate, not a sum: the column over lunghezza, or a beam over twice
// its rigid end at the node. A column of 80 and a beam with a 25 cm rigid end at 3 daN per cm give
// max(80, 150) = 150.
double PesoDoppioConcioRigido(const nubrel::TInputMovra& m, int filo, int piano, double lunghezza)
{
    double peso = std::max(0.0, lunghezza) * PesoPerLunghezza(m, m.Pilastri.getPilastro(filo, piano).Sezione);
    for (int n = 1; n <= m.GestioneAste.numElementi(piano); ++n) {
        const auto a = m.GestioneAste.getAsta1(piano, n);
        if (!nubrel::AstaOrizzontale(a.TipoAsta))
            continue;
        // The value -1 stays for beams that do not end on this node, and the test below drops it
        // together with zero rigid lengths.
        double l = -1;
        if (a.Piano1 == piano && a.Filo1 == filo)
            l = a.LRigidaIni;
        else if (a.Piano2 == piano && a.Filo2 == filo)
            l = a.LRigidaFin;
        if (l > 0)
            peso = std::max(peso, 2.0 * l * PesoPerLunghezza(m, a.Sezione));
    }
    return peso;
}

// Returns 1 wherever no slenderness limit applies: no valid section, tipoAsta of 4 or more, a
// material without limits, or a foundation section of material 0. Otherwise the node distance, the
// larger section dimension and the chosen limit decide.
int TipoAstaDaSnellezza(const nubrel::TInputMovra& m, int sezione, const nubrel::TNodo& I, const nubrel::TNodo& J,
                        int tipoAsta, const TLimitiSnellezza& limiti)
{
    const vantor2::TSezione* s = Sezione(m, sezione);
    if (s == nullptr || tipoAsta >= 4)
        return 1;
    // Types 1 and 3 use the column limits; the others that get this far use the beam limits.
    const bool colonna = tipoAsta == 1 || tipoAsta == 3;
    double limite = 0;
    switch (s->TipoMateriale) {
    case 0:
        if (s->Fondazione)
            return 1;
        limite = colonna ? limiti.clsPilastri : limiti.clsTravi;
        break;
    case 2: limite = colonna ? limiti.acciaioPilastri : limiti.acciaioTravi; break;
    case 3: limite = colonna ? limiti.legnoPilastri : limiti.legnoTravi; break;
    default: return 1;
    }
    const double L = std::sqrt((double(J.X) - I.X) * (double(J.X) - I.X) + (double(J.Y) - I.Y) * (double(J.Y) - I.Y) +
                               (double(J.Z) - I.Z) * (double(J.Z) - I.Z));
    return TipoAstaDaSnellezzaLimite(L, DimensioneMassimaSezione(*s), limite);
}

// Searches members, walls and all three panel collections on every storey and stops at the first
// positive IdFrp. A model without any is scanned in full.
bool PresenzaConsolidamenti(const nubrel::TInputMovra& m)
{
    for (int s = 0; s <= nubrel::MaxPiani; ++s) {
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n)
            if (m.GestioneAste.getAsta1(s, n).IdFrp > 0)
                return true;
        for (int n = 1; n <= m.Muri.numElementi(s); ++n)
            if (m.Muri.getMuro(n, s).IdFrp > 0)
                return true;
        for (const nubrel::TSolai* c : {&m.SolaiMaglie, &m.SolaiPlatee, &m.Volte})
            for (int n = 1; n <= c->numElementi(s); ++n)
                if (c->getMaglia(n, s).IdFrp > 0)
                    return true;
    }
    return false;
}

bool FlagAzionePlot(int tipoAzione, const nubrel::TInputMovra& m)
{
    // The order matters for cost: the model is scanned only when the action type is 3.
    return tipoAzione == 3 && !PresenzaConsolidamenti(m);
}


// Gives the pair of fixed lines under which the beam's loads are filed. A piece of a split beam
// takes the pair of the beam record it belongs to; if none is found, its own ends are kept.
nubrel::TTrave LineaDellaTrave(const nubrel::TInputMovra& m, int piano, int num, const nubrel::TAstaMovra& a)
{
    nubrel::TTrave r;
    r.Filo1 = a.Filo1, r.Filo2 = a.Filo2;
    // A member between two fixed lines is its own line: only a piece with
    // an end off the fixed lines' nodes is looked for among the records.
    const int nFili = m.FiliFissi.numFili();
    // The range checks must come first, because getNodo is called only for a number that exists on
    // the storey.
    const auto suFilo = [&](int nodo) {
        return nodo >= 1 && nodo <= nFili && nodo <= m.GestioneNodi.numElementi(piano) &&
               m.GestioneNodi.getNodo(piano, nodo).Tipo == 0;
    };
    if (a.Piano1 != piano || a.Piano2 != piano || (suFilo(a.Filo1) && suFilo(a.Filo2)))
        return r;
    if (const int t = m.TraveDellAsta(piano, num); t > 0) {
        const nubrel::TTrave& x = m.Travi.Elem(piano, t);
        r.Filo1 = x.Filo1, r.Filo2 = x.Filo2;
    }
    return r;
}

// Turns the surface load of one user action into a line load on the beam. An action number out of
// range is reported as an error, while a member that is not a beam lying on this storey, or one
// with no load record, gives a zero load.
nubrel::TCarDist getCaricoDaPianta_Utente(const nubrel::TInputMovra& m, int piano, int num, int azione)
{
    if (azione < 1 || azione > nubrel::MaxAzioniUtente)
        vantor::LanciaRangeError(azione, 1, nubrel::MaxAzioniUtente);
    const auto a = m.GestioneAste.getAsta1(piano, num);
    if (a.TipoAsta != nubrel::TTipoAsta::Trave || a.Piano1 != piano || a.Piano2 != piano)
        return {};
    const nubrel::TTrave linea = LineaDellaTrave(m, piano, num, a);
    const int nc = m.Carichi.getNumCaricoFF(linea.Filo1, linea.Filo2, piano);
    if (nc <= 0)
        return {};
    // Negative spans count as 0. Spans of 400 and 300 cm give a width of 700 / 2 / 100 = 3.5 m, so
    // 200 daN/m² becomes 700 daN/m.
    const nubrel::TCarico c = m.Carichi.getCarico(nc, piano);
    // Surface loads (daN/m²): each side passes half its span (m) to the beam;
    // the element's own axes turn into the global ones.
    const double larghezza = (std::max(c.LuceDx, 0.0f) + std::max(c.LuceSx, 0.0f)) / 2.0 / 100.0;
    const nubrel::TCarDist& d = c.CarUtente[azione];
    const TMatriciRotazione rot = getMatriciRotazione(m, nc, piano);
    const std::array<double, 3> loc{d.QxLoc, d.QyLoc, d.QzLoc};
    std::array<double, 3> glob{d.QxGlob, d.QyGlob, d.QzGlob};
    // The rotated local components are added to the global ones already present, so a record may
    // carry both.
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            glob[i] += rot.LocGlob[i][j] * loc[j];
    nubrel::TCarDist r;
    r.QxGlob = static_cast<float>(glob[0] * larghezza);
    r.QyGlob = static_cast<float>(glob[1] * larghezza);
    r.QzGlob = static_cast<float>(glob[2] * larghezza);
    // Qt is scaled by the width like the others but is not rotated.
    r.Qt = static_cast<float>(d.Qt * larghezza);
    return r;
}

} // namespace femprep
