/*
 * Edits a 3D frame model: it splits, moves, joins and deletes nodes and members, spreads area
 * loads, places purlins, and turns clicks and window picks into those edits. Nodes and members sit
 * in two stores inside TInputMovra and refer to each other by storey and 1-based number, so a
 * removal has to be followed by renumbering in both. Invalid input is reported by throwing EMovra,
 * and edits made of several steps run inside Atomico. The flag ultimaOpGruppo says whether a call
 * closes the group of operations; composite edits call the smaller ones with false and then close
 * the group once. The two Panel3D1 handlers read the pressed buttons and the selection from
 * TStatoMod3D, decode the picked codes, run an edit and refresh the state they share with the
 * panel.
 */
#include "modeleditor/UInputMod3D.h"

#include <algorithm>
#include <cstdio>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <set>
#include <string>

#include "modeleditor/UDisegnoMod3D.h"
#include "modeleditor/UPuntiMod3D.h"
#include "platform/vantor/CatalogoProfili.h"
#include "platform/vantor/Codifica.h"
#include "modeleditor/UVincoliCarichiMod3D.h"
#include "modeleditor/UServiziMod3D.h"
#include "modeleditor/UStatoMod3D.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica3d.h"

namespace modeleditor {

using namespace nubrel;
using vantor::EMovra;
using vantor::TPoint3DS;
namespace M3 = vantor::Matematica3d;

namespace {

// Two points closer than this (cm) are one point: the model's coordinates
// are kept to one decimal.
constexpr double TolleranzaNodi = 0.05;

// Lengths in messages get one decimal: 12.34 is written as 12.3. snprintf keeps within the buffer,
// so an enormous value is cut short rather than overrunning it.
std::string Cm(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

// The code that accompanies a change to the node store; the operation must match what is done (one
// or several, created, modified or deleted).
int32_t InfoNodi(int op) { return GetEventoModifica_Info(CodiceElemento::Nodi, op); }
int32_t InfoAste(int op) { return GetEventoModifica_Info(CodiceElemento::Aste, op); }

// No range check is made here: callers run VerificaNodo first or take the numbers from a member's
// own ends.
TPoint3DS Coord(const TInputMovra& m, int piano, int num)
{
    const auto n = m.GestioneNodi.getNodo(piano, num);
    return {n.X, n.Y, n.Z};
}

// Widening to double before subtracting keeps the difference of two close float coordinates from
// being rounded to float, which matters when the result is compared with TolleranzaNodi.
double Dist(const TPoint3DS& a, const TPoint3DS& b)
{
    return std::hypot(double(b.X) - a.X, double(b.Y) - a.Y, double(b.Z) - a.Z);
}

// Storeys run from 0 to MaxPiani included, node numbers from 1. The storey is tested first, so
// numElementi is not asked about a storey outside the range.
void VerificaNodo(const TInputMovra& m, int piano, int num)
{
    if (piano < 0 || piano > MaxPiani || num < 1 || num > m.GestioneNodi.numElementi(piano))
        throw EMovra("Nodo inesistente: piano " + std::to_string(piano) + ", numero " + std::to_string(num));
}

// Linear in each load component: u = 0 gives a, u = 1 gives b, and a component going from 100 to
// 300 is 150 at u = 0.25.
TCarDist Interpola(const TCarDist& a, const TCarDist& b, double u)
{
    auto l = [u](float x, float y) { return static_cast<float>(x + (y - x) * u); };
    return {l(a.QxLoc, b.QxLoc), l(a.QxGlob, b.QxGlob), l(a.QyLoc, b.QyLoc), l(a.QyGlob, b.QyGlob),
            l(a.QzLoc, b.QzLoc), l(a.QzGlob, b.QzGlob), l(a.Qt, b.Qt)};
}

// After member (piano, num) left its storey: the editor's nodes that refer to
// it lose the reference, those of later members follow them down.
void DopoEliminazioneAsta(TInputMovra& m, int piano, int num)
{
    // The first numFili numbers of a storey belong to the fixed-line nodes, so the scan starts
    // right after them. One storey is enough because AstaRif holds a member number on the node's
    // own storey.
    for (int n = m.FiliFissi.numFili() + 1; n <= m.GestioneNodi.numElementi(piano); ++n) {
        TNodo x = m.GestioneNodi.getNodo(piano, n);
        if (x.Tipo == 0 || x.AstaRif < num)
            continue;
        // With member 5 removed, a reference to 5 becomes 0 (none), 8 becomes 7, and 3 was already
        // skipped above.
        x.AstaRif = x.AstaRif == num ? 0 : x.AstaRif - 1;
        m.GestioneNodi.Sostituisci(piano, n, x, InfoNodi(CodiceOperazione::ModificatiPiu), false);
    }
}

// Removes a node no member reaches; the member ends at later nodes of its
// storey follow them down one number.
void EliminaNodo(TInputMovra& m, int piano, int num)
{
    // From here until the loop below ends, members still hold the old node numbers, so no member
    // end may be looked up in between.
    m.GestioneNodi.Elimina(piano, num, InfoNodi(CodiceOperazione::Eliminato), false);
    // Every storey's members are visited, because a member is filed under the higher storey of its
    // two ends and may have the other end on this one.
    for (int s = 0; s <= MaxPiani; ++s)
        for (int a = 1; a <= m.GestioneAste.numElementi(s); ++a) {
            TElementoAsta e = m.GestioneAste.Elem(s, a);
            bool cambia = false;
            // With node 12 removed, an end at 13 becomes 12 and an end at 11 stays. An end at 12
            // itself would stay too and then point to a different node, hence the precondition
            // that no member reaches the node.
            if (e.Asta.Piano1 == piano && e.Asta.Filo1 > num) { --e.Asta.Filo1; cambia = true; }
            if (e.Asta.Piano2 == piano && e.Asta.Filo2 > num) { --e.Asta.Filo2; cambia = true; }
            if (cambia)
                m.GestioneAste.Sostituisci(s, a, e, InfoAste(CodiceOperazione::ModificatiPiu), false);
        }
}

// Deleting the member and repairing the nodes' AstaRif belong together: without the second step
// the references to later members of the storey would be one too high. The group is left open for
// the caller to close.
void EliminaAsta(TInputMovra& m, int piano, int num)
{
    m.CancellaAsta(piano, num, false);
    DopoEliminazioneAsta(m, piano, num);
}

// The storey of the new node must hold the fixed-line nodes, so that the
// new number falls among the editor's nodes.
void VerificaNodiFili(const TInputMovra& m, int piano)
{
    // With 20 fixed lines an editor node has to get number 21 or more; CancellaNodo, CancellaAste
    // and DopoEliminazioneAsta all tell editor nodes from fixed-line ones by comparing the number
    // with numFili.
    if (m.GestioneNodi.numElementi(piano) < m.FiliFissi.numFili())
        throw EMovra("Il piano " + std::to_string(piano) + " non ha ancora i nodi dei fili fissi");
}

} // namespace

// ------------------------------------------------------------ frame contract
int ApplicaASelezione(TInputMovra& m, const std::vector<TInfoElemMod3d>& selElem, int codiceElemento,
                      const std::function<bool(const TInfoElemMod3d&, bool ultimaOpGruppo)>& assegna)
{
    // The selection is 1-based: entry 0 is not an element, so the count is the size less one. An
    // empty vector gives -1 and the loop below does not run.
    const int n = static_cast<int>(selElem.size()) - 1;
    int riusciti = 0;
    // With a single element assegna is told that it is the last of the group and closes it itself;
    // with more it gets false each time.
    for (int i = 1; i <= n; ++i)
        riusciti += assegna(selElem[static_cast<std::size_t>(i)], n == 1) ? 1 : 0;
    // For two or more elements the group is closed once here, so that the whole selection counts
    // as one operation.
    if (n >= 2)
        m.terminaGruppoOpInput(GetEventoModifica_Info(codiceElemento, CodiceOperazione::ModificatiPiu, {6}));
    return riusciti;
}

// ------------------------------------------------------------------- nodes
int PianoDelNodo(const TInputMovra& m, float z)
{
    // Finds the lowest storey whose level is at or above z, with 0.1 cm of slack. With levels 0,
    // 300 and 600, a height of 150 gives 1, 300.05 still gives 1 and 300.2 gives 2. The callers
    // here ignore the storey and use the function for its exception, to refuse a point off the
    // model.
    const int np = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    for (int s = 0; s <= np; ++s)
        if (z <= m.DatiGenModello.getQuotaPiano(s) + 0.1 && (s > 0 || z >= m.DatiGenModello.getQuotaPiano(0) - 0.1))
            return s;
    // Up to the highest node of the top storey (a height alignment may have
    // raised the columns' tops above its level).
    for (int n = 1; n <= m.GestioneNodi.numElementi(np); ++n)
        if (z <= m.GestioneNodi.getNodo(np, n).Z + 0.1)
            return np;
    throw EMovra("Il nodo è fuori da ogni piano del modello (quota " + Cm(z) + " cm)");
}

// Cuts a member at the point of its axis nearest to p. The first piece keeps the number and the
// start, the second is a new member that runs from the new node to the old end. The node is filed
// under the member's storey, whatever its height. The checks come before the first change to the
// model.
TEsitoSpezza SpezzaAsta(TInputMovra& m, int piano, int num, const TPoint3DS& p, bool ultimaOpGruppo)
{
    TPoint3DS a, b;
    EstremiAsta(m, piano, num, a, b);
    const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y, dz = double(b.Z) - a.Z;
    const double l2 = dx * dx + dy * dy + dz * dz;
    // Position of the foot of p along the member. For a member from X = 0 to X = 400 and p at
    // (100, 30, 0), u is 100 * 400 / 160000 = 0.25 and the cut falls at (100, 0, 0).
    const double u = std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy + (p.Z - a.Z) * dz) / l2, 0.0, 1.0);
    const TPoint3DS q{static_cast<float>(a.X + u * dx), static_cast<float>(a.Y + u * dy), static_cast<float>(a.Z + u * dz)};
    // This also refuses points past the ends: the clamp has brought them to u = 0 or 1, that is
    // onto an end node.
    if (Dist(q, a) < TolleranzaNodi || Dist(q, b) < TolleranzaNodi)
        throw EMovra("Nodi coincidenti: il punto di divisione cade su un estremo dell'asta");
    // Called for its exception; the storey it returns is not used.
    PianoDelNodo(m, q.Z);
    VerificaNodiFili(m, piano);
    return Atomico(m, [&] {
        TEsitoSpezza r;
        TNodo n;
        // Type 1 marks a node lying on a member, the one named by AstaRif. EstremiFrameNodo and
        // ApplicaFrameNodo treat it by this type.
        n.Tipo = 1;
        n.X = q.X; n.Y = q.Y; n.Z = q.Z;
        n.AstaRif = num;
        r.PianoNodo = piano;
        // The node goes in before the pieces are written because both need its number.
        r.NumNodo = m.GestioneNodi.Inserisci(piano, n, InfoNodi(CodiceOperazione::CreatoUno), false);
        TElementoAsta primo = m.GestioneAste.Elem(piano, num);
        // A full copy, so that section, type and the far end's releases and offsets pass to the
        // second piece; what must differ is overwritten below.
        TElementoAsta secondo = primo;
        auto& x = primo.Asta;
        auto& y = secondo.Asta;
        auto dividi = [u](const TCarDist& i, const TCarDist& f) { return Interpola(i, f, u); };
        // The load value at the cut ends the first piece and starts the second, so the two
        // together carry the same linear load as before. A load from 0 to 8 cut at u = 0.25
        // becomes 0 to 2 and 2 to 8.
        for (int k = 1; k <= MaxAzioniUtente; ++k) {
            const TCarDist c = dividi(x.CarUtenteIni[k], x.CarUtenteFin[k]);
            x.CarUtenteFin[k] = c;
            y.CarUtenteIni[k] = c;
        }
        // The interpolation on the right is evaluated before either assignment, so it still reads
        // the undivided end value.
        x.GFin = y.GIni = dividi(x.GIni, x.GFin);
        x.G2Fin = y.G2Ini = dividi(x.G2Ini, x.G2Fin);
        x.QFin = y.QIni = dividi(x.QIni, x.QFin);
        x.Filo2 = r.NumNodo; x.Piano2 = static_cast<uint8_t>(piano);
        // Releases, rigid length and offset are cleared at the cut for both pieces; at the outer
        // ends they stay, the start's on the first piece and the end's on the second.
        x.SvincoliFin = 0; x.LRigidaFin = 0; x.DeltaZFin = 0;
        y.Filo1 = r.NumNodo; y.Piano1 = static_cast<uint8_t>(piano);
        y.SvincoliIni = 0; y.LRigidaIni = 0; y.DeltaZIni = 0;
        // The new inner ends are continuous.
        primo.VincoliParziali.Fin = {};
        secondo.VincoliParziali.Ini = {};
        // The copy took Travatura along; it stays with the first piece alone.
        secondo.Travatura.clear();
        m.GestioneAste.Sostituisci(piano, num, primo, InfoAste(CodiceOperazione::ModificatoUno), false);
        r.NumAsta = m.GestioneAste.Inserisci(piano, secondo, InfoAste(CodiceOperazione::CreatoUno), false);
        if (ultimaOpGruppo)
            m.terminaGruppoOpInput(InfoNodi(CodiceOperazione::CreatoUno));
        return r;
    });
}

// Cuts a member into equal parts. The result holds the pieces in order from the start, the first
// with the number the member had, so its size equals parti.
TVetPiano_Num SpezzaAstaInParti(TInputMovra& m, int piano, int num, int parti, bool ultimaOpGruppo)
{
    if (parti < 2)
        throw EMovra("Il numero di tratti deve essere almeno 2");
    TPoint3DS a, b;
    EstremiAsta(m, piano, num, a, b);
    // Parts shorter than the node tolerance would make SpezzaAsta see coinciding nodes, so they
    // are refused before the first cut.
    if (Dist(a, b) / parti < TolleranzaNodi)
        throw EMovra("Tratti troppo corti: l'asta è lunga " + Cm(Dist(a, b)) + " cm");
    return Atomico(m, [&] {
        TVetPiano_Num pezzi{{piano, num}};
        int ultimo = num;
        for (int k = 1; k < parti; ++k) {
            // The cuts are measured on the ends read before splitting, so rounding does not build
            // up from piece to piece: 400 cm in 4 parts is cut at 100, 200 and 300.
            const double u = double(k) / parti;
            const TPoint3DS p{static_cast<float>(a.X + u * (b.X - a.X)), static_cast<float>(a.Y + u * (b.Y - a.Y)),
                              static_cast<float>(a.Z + u * (b.Z - a.Z))};
            // The new member returned is the stretch after the cut, and that is the one to cut
            // next. Cutting the first piece again would fail, since the later points no longer lie
            // on it.
            ultimo = SpezzaAsta(m, piano, ultimo, p, false).NumAsta;
            pezzi.push_back({piano, ultimo});
        }
        if (ultimaOpGruppo)
            m.terminaGruppoOpInput(InfoAste(CodiceOperazione::CreatiPiu));
        return pezzi;
    });
}

// Turns the fraction u of the sweep into an angle, then into a distance along the chord and a
// height above it, and lays both off from A along X and Z. u = 0 gives the first end and u = 1 the
// second; equal steps of u are equal steps along the arc.
TPoint3DS TArcoAsta::Punto(double u) const
{
    const double t = TetaA + u * Ampiezza;
    const double sx = L / 2 + R * std::cos(t), hz = Ch + R * std::sin(t);
    return {static_cast<float>(A.X + sx * X.X + hz * Z.X), static_cast<float>(A.Y + sx * X.Y + hz * Z.Y),
            static_cast<float>(A.Z + sx * X.Z + hz * Z.Z)};
}

// Builds the circular arc over the chord a-b through a third point given in the member's plane: dx
// along the chord, counted from the start or from the end, and dz along local z. A negative dz
// bends the arc to the other side.
TArcoAsta ArcoAsta(const TPoint3DS& a, const TPoint3DS& b, bool daIniziale, double dx, double dz)
{
    TArcoAsta r;
    r.A = a;
    r.L = Dist(a, b);
    // A member of zero length is refused here as well, since no dx is both above 0 and below 0;
    // the divisions by L further down depend on it.
    if (dx <= 0 || dx >= r.L)
        throw EMovra("Il punto dell'arco deve cadere tra i due nodi dell'asta (lunga " + Cm(r.L) + " cm)");
    // A zero height would put the three points on a straight line and divide by zero in the
    // formula for the centre.
    if (dz == 0)
        throw EMovra("La freccia dell'arco non può essere nulla");
    const double x[3] = {(double(b.X) - a.X) / r.L, (double(b.Y) - a.Y) / r.L, (double(b.Z) - a.Z) / r.L};
    // Local z: global Z made normal to the member (global y for a vertical one).
    double z[3] = {0, 0, 1};
    // For a nearly vertical member global Z is almost parallel to the axis and would leave next to
    // nothing once its axial part is removed, so global Y takes its place.
    if (std::abs(x[2]) > 0.999) { z[1] = 1; z[2] = 0; }
    const double d = z[0] * x[0] + z[1] * x[1] + z[2] * x[2];
    // Taking away the component along the axis leaves a vector square to it; its length is then
    // less than 1, so it is normalised below.
    for (int i = 0; i < 3; ++i) z[i] -= d * x[i];
    const double lz = std::hypot(z[0], z[1], z[2]);
    r.X = {static_cast<float>(x[0]), static_cast<float>(x[1]), static_cast<float>(x[2])};
    r.Z = {static_cast<float>(z[0] / lz), static_cast<float>(z[1] / lz), static_cast<float>(z[2] / lz)};
    // In the member's plane (s along it from A, h along local z) the circle
    // through (0, 0), (L, 0) and the given point has its centre at (L/2, k).
    const double sc = daIniziale ? dx : r.L - dx, hc = dz, l2 = r.L / 2;
    r.Cs = l2;
    // With L = 400, dx = 200 and dz = 100 this gives (0 + 10000 - 40000) / 200 = -150: the centre
    // lies 150 below the chord, the radius is 250 and the crown is at -150 + 250 = 100, as asked.
    r.Ch = ((sc - l2) * (sc - l2) + hc * hc - l2 * l2) / (2 * hc);
    r.R = std::hypot(l2, r.Ch);
    const double pi2 = 2 * std::acos(-1.0);
    // Brings an angle into the range from 0 to a full turn; fmod keeps the sign of its argument,
    // so negative results are raised by one turn.
    auto norm = [pi2](double t) { t = std::fmod(t, pi2); return t < 0 ? t + pi2 : t; };
    r.TetaA = std::atan2(-r.Ch, -l2);
    // Both angles are measured anticlockwise from the first end: ccw to the second end, c to the
    // given point.
    const double ccw = norm(std::atan2(-r.Ch, l2) - r.TetaA), c = norm(std::atan2(hc - r.Ch, sc - l2) - r.TetaA);
    // If the given point is met before the second end the sweep is anticlockwise, otherwise it
    // goes the other way with a negative angle. In the case above ccw is about 254 degrees and c
    // about 307, so the sweep is about -106.
    r.Ampiezza = c < ccw ? ccw : ccw - pi2;
    return r;
}

TVetPiano_Num SpezzaAstaInArco(TInputMovra& m, int piano, int num, int parti, bool daIniziale, double dx, double dz,
                               bool ultimaOpGruppo)
{
    TPoint3DS a, b;
    EstremiAsta(m, piano, num, a, b);
    // The arc is computed on the whole member, before the split shortens it, and its errors are
    // thrown before anything changes.
    const TArcoAsta arco = ArcoAsta(a, b, daIniziale, dx, dz);
    return Atomico(m, [&] {
        // The member is first cut along its straight axis, then the inner nodes are moved onto the
        // arc; the pieces stay straight and become chords of equal length.
        const TVetPiano_Num pezzi = SpezzaAstaInParti(m, piano, num, parti, false);
        for (int k = 1; k < parti; ++k) {
            // Piece k of the chain ends at inner node k, because SpezzaAstaInParti lists the
            // pieces from the start and each one ends where the next begins. With 4 parts k runs
            // from 1 to 3 and the two outer nodes stay where they are.
            const auto x = m.GestioneAste.getAsta1(piano, pezzi[static_cast<std::size_t>(k - 1)].Num);
            SpostaNodo(m, x.Piano2, x.Filo2, arco.Punto(double(k) / parti), false);
        }
        if (ultimaOpGruppo)
            m.terminaGruppoOpInput(InfoAste(CodiceOperazione::CreatiPiu));
        return pezzi;
    });
}

// Moves an editor node and leaves the members' records alone, since they refer to the node by
// number. Nodes of type 0 are refused, as they follow their fixed line.
void SpostaNodo(TInputMovra& m, int piano, int num, const TPoint3DS& p, bool ultimaOpGruppo)
{
    VerificaNodo(m, piano, num);
    if (m.GestioneNodi.getNodo(piano, num).Tipo == 0)
        throw EMovra("Il nodo di un filo fisso si sposta dalla pianta dei fili fissi");
    // Throws if the new height belongs to no storey; the node keeps its storey either way.
    PianoDelNodo(m, p.Z);
    // The new position is compared with the far end of each member that reaches the node, so that
    // none is reduced to zero length.
    for (const auto& pn : m.getAsteNodo(piano, num)) {
        const auto x = m.GestioneAste.getAsta1(pn.Piano, pn.Num);
        const bool inizio = x.Piano1 == piano && x.Filo1 == num;
        if (Dist(p, inizio ? Coord(m, x.Piano2, x.Filo2) : Coord(m, x.Piano1, x.Filo1)) < TolleranzaNodi)
            throw EMovra("Nodi coincidenti: l'asta " + std::to_string(pn.Num) + " avrebbe lunghezza nulla");
    }
    m.GestioneNodi.setCoordinate(piano, num, p.X, p.Y, p.Z, ultimaOpGruppo);
}

// Deletes an editor node. With two members it joins them into one, with one member it deletes that
// member too, with none it removes the node alone.
void CancellaNodo(TInputMovra& m, int piano, int num, bool ultimaOpGruppo)
{
    VerificaNodo(m, piano, num);
    if (m.GestioneNodi.getNodo(piano, num).Tipo == 0 || num <= m.FiliFissi.numFili())
        throw EMovra("Il nodo di un filo fisso si cancella dalla pianta dei fili fissi");
    const auto aste = m.getAsteNodo(piano, num);
    // Beyond two members there is no single way to join what is left, so the user has to delete
    // members first.
    if (aste.size() > 2)
        throw EMovra("Al nodo arrivano più di due aste: cancellare prima le aste");
    Atomico(m, [&] {
        if (aste.size() == 2) {
            // The second piece goes; the first takes its far end and the
            // values it had there.
            const TPianoNum px = aste[0], py = aste[1];
            TElementoAsta ex = m.GestioneAste.Elem(px.Piano, px.Num);
            const TAstaMovra y = m.GestioneAste.getAsta1(py.Piano, py.Num);
            const bool yIni = y.Piano1 == piano && y.Filo1 == num; // N is y's start: its far end is y's end
            auto& x = ex.Asta;
            // The members may meet start to end, start to start or end to end, and the two flags
            // cover the four cases. With x from 10 to 11 and y from 11 to 12, deleting 11 makes x
            // end at 12 with y's end values; if y runs from 12 to 11, its start values are taken
            // instead.
            const bool xIni = x.Piano1 == piano && x.Filo1 == num;
            const int filo = yIni ? y.Filo2 : y.Filo1;
            const uint8_t pia = yIni ? y.Piano2 : y.Piano1;
            const uint8_t svinc = yIni ? y.SvincoliFin : y.SvincoliIni;
            const float lr = yIni ? y.LRigidaFin : y.LRigidaIni, dzv = yIni ? y.DeltaZFin : y.DeltaZIni;
            // Picks y's load value at its far end: the final one if y starts at the deleted node,
            // else the initial one.
            auto lato = [&](const TCarDist& ini, const TCarDist& fin) { return yIni ? fin : ini; };
            if (xIni) {
                x.Filo1 = filo; x.Piano1 = pia; x.SvincoliIni = svinc; x.LRigidaIni = lr; x.DeltaZIni = dzv;
                x.GIni = lato(y.GIni, y.GFin); x.G2Ini = lato(y.G2Ini, y.G2Fin); x.QIni = lato(y.QIni, y.QFin);
                for (int k = 1; k <= MaxAzioniUtente; ++k) x.CarUtenteIni[k] = lato(y.CarUtenteIni[k], y.CarUtenteFin[k]);
            } else {
                x.Filo2 = filo; x.Piano2 = pia; x.SvincoliFin = svinc; x.LRigidaFin = lr; x.DeltaZFin = dzv;
                x.GFin = lato(y.GIni, y.GFin); x.G2Fin = lato(y.G2Ini, y.G2Fin); x.QFin = lato(y.QIni, y.QFin);
                for (int k = 1; k <= MaxAzioniUtente; ++k) x.CarUtenteFin[k] = lato(y.CarUtenteIni[k], y.CarUtenteFin[k]);
            }
            // The far end's partial connections go with it; the member keeps
            // one kind of value (degrees or stiffnesses) for its two ends.
            {
                const auto& py_ = m.GestioneAste.Elem(py.Piano, py.Num).VincoliParziali;
                auto& px_ = ex.VincoliParziali;
                const auto& lontano = yIni ? py_.Fin : py_.Ini;
                auto& qui = xIni ? px_.Ini : px_.Fin;
                const auto& altro = xIni ? px_.Fin : px_.Ini;
                const std::array<float, 6> zero{};
                // A conflict exists only when both outer ends have partial values and of different
                // kinds, because one PerValore flag serves the whole member. An end with six zeros
                // has no values and fits either kind.
                if (lontano != zero && altro != zero && py_.PerValore != px_.PerValore)
                    throw EMovra("Le due aste del nodo hanno vincoli interni parziali di tipo diverso (grado e valore): "
                                 "renderli dello stesso tipo prima di cancellare il nodo");
                qui = lontano;
                // The flag follows the values taken over. If both ends are now empty it goes back
                // to 0; if just the other end has values, it stays as it was for them.
                if (lontano != zero)
                    px_.PerValore = py_.PerValore;
                else if (altro == zero)
                    px_.PerValore = 0;
            }
            // The joined member must be written before y is deleted: if y has a lower number on
            // the same storey, the deletion shifts x down by one and px.Num would then point to
            // another member.
            m.GestioneAste.Sostituisci(px.Piano, px.Num, ex, InfoAste(CodiceOperazione::ModificatoUno), false);
            EliminaAsta(m, py.Piano, py.Num);
        } else if (aste.size() == 1) {
            EliminaAsta(m, aste[0].Piano, aste[0].Num);
        }
        // Last, because EliminaNodo needs a node that no member reaches: the joined member now
        // passes to the far node and the other one is gone.
        EliminaNodo(m, piano, num);
        if (ultimaOpGruppo)
            m.terminaGruppoOpInput(InfoNodi(CodiceOperazione::Eliminato));
        return 0;
    });
}

// ------------------------------------------------------------------ members
TPianoNum IntroduciAsta(TInputMovra& m, int sA, int nA, int sB, int nB, int sezione, bool ultimaOpGruppo)
{
    // Both ends are verified before their coordinates are read. The result is the storey and
    // number of the new member.
    VerificaNodo(m, sA, nA);
    VerificaNodo(m, sB, nB);
    const TPoint3DS a = Coord(m, sA, nA), b = Coord(m, sB, nB);
    if ((sA == sB && nA == nB) || Dist(a, b) < TolleranzaNodi)
        throw EMovra("Nodi coincidenti");
    // Looking at the members of the first node is enough: one that also has an end at the second,
    // in either direction, already joins the two.
    for (const auto& pn : m.getAsteNodo(sA, nA)) {
        const auto x = m.GestioneAste.getAsta1(pn.Piano, pn.Num);
        if ((x.Piano1 == sB && x.Filo1 == nB) || (x.Piano2 == sB && x.Filo2 == nB))
            throw EMovra("Esiste già un'asta tra i due nodi");
    }
    m.EditorTipologie.Tipologia(sezione);
    TElementoAsta e;
    const bool verticale = std::hypot(double(b.X) - a.X, double(b.Y) - a.Y) < TolleranzaNodi;
    // Vertical members run upwards whichever node was given first: from Z = 300 to Z = 0 the ends
    // are swapped. Other members keep the order of the call.
    const bool scambia = verticale && b.Z < a.Z;
    e.Asta.Filo1 = scambia ? nB : nA; e.Asta.Piano1 = static_cast<uint8_t>(scambia ? sB : sA);
    e.Asta.Filo2 = scambia ? nA : nB; e.Asta.Piano2 = static_cast<uint8_t>(scambia ? sA : sB);
    e.Asta.TipoAsta = verticale ? TTipoAsta::Asta3DVerticale : TTipoAsta::Asta3D;
    e.Asta.Sezione = vantor::NarrowChk<int16_t>(sezione);
    // A member belongs to the higher of its ends' storeys, so a column between storeys 1 and 2 is
    // filed under 2.
    const int piano = std::max(sA, sB);
    return {piano, m.InserisciAstaConRecord(piano, e, InfoAste(CodiceOperazione::CreatoUno), ultimaOpGruppo)};
}

// Joins successive picked nodes: nodes 1, 2, 3 give the members 1-2 and 2-3. The first failure
// stops the chain and its message goes to errore, while the members made before it stay in the
// model and are returned.
std::vector<TPianoNum> IntroduciAsteDaPunti(TInputMovra& m, const std::vector<TInfoElemMod3d>& punti, int sezione,
                                            std::string& errore,
                                            const std::function<int(const TPoint3DS&, const TPoint3DS&)>& sezionePer)
{
    errore.clear();
    std::vector<TPianoNum> fatte;
    // Entry 0 of the picks is not used. Writing the test as k + 1 < size avoids the unsigned wrap
    // that size - 1 would give for an empty vector.
    for (std::size_t k = 1; k + 1 < punti.size(); ++k) {
        const auto& a = punti[k];
        const auto& b = punti[k + 1];
        if (a.tipo != TTipoElemMod3d::EM_Nodo || b.tipo != TTipoElemMod3d::EM_Nodo)
            continue;
        int sA = a.piano, sB = b.piano;
        try {
            // sA and sB start as the picked storeys and may come back changed; the member is then
            // introduced at those, with the same node numbers.
            intervalloPianiComune(m, a.piano, a.num, b.piano, b.num, sA, sB);
            // When sezionePer is set, the section is chosen for each member from its two picked
            // points; otherwise the fixed one is used.
            const int sez = sezionePer ? sezionePer(Coord(m, a.piano, a.num), Coord(m, b.piano, b.num)) : sezione;
            fatte.push_back(IntroduciAsta(m, sA, a.num, sB, b.num, sez, false));
        } catch (const EMovra& e) {
            errore = e.what();
            break;
        }
    }
    // Closed once for the whole chain, also after a failure, so that the members already made form
    // one operation. With no members there is no group to close.
    if (!fatte.empty())
        m.terminaGruppoOpInput(GetEventoModifica_Info(
            CodiceElemento::Aste, fatte.size() == 1 ? CodiceOperazione::CreatoUno : CodiceOperazione::CreatiPiu, {6}));
    return fatte;
}

// The distance is measured from p2 towards p1, so the minus sign carries the point beyond p2: with
// p1 at X = 0, p2 at X = 400 and a length of 150 it falls at X = 550.
TPoint3DS PuntoMensola(const TPoint3DS& p1, const TPoint3DS& p2, double lunghezza)
{
    return M3::PuntoSuRettaDist3D(p2, p1, -lunghezza);
}

// Adds a free node at e and the member that holds it, running from the given node. Both are filed
// under the given node's storey.
TEsitoMensola IntroduciMensola(TInputMovra& m, int piano, int num, const TPoint3DS& e, int sezione, bool ultimaOpGruppo)
{
    VerificaNodo(m, piano, num);
    if (Dist(Coord(m, piano, num), e) < TolleranzaNodi)
        throw EMovra("Nodi coincidenti");
    PianoDelNodo(m, e.Z);
    VerificaNodiFili(m, piano);
    m.EditorTipologie.Tipologia(sezione);
    return Atomico(m, [&] {
        TEsitoMensola r;
        TNodo n;
        // Type 3 marks the tip of a cantilever; the node frame then works with a length from the
        // support instead of two neighbours.
        n.Tipo = 3;
        n.X = e.X; n.Y = e.Y; n.Z = e.Z;
        // The member does not exist yet, so the number it is about to get is written in advance:
        // with 7 members on the storey it will be 8. Nothing may add a member to this storey
        // between here and IntroduciAsta below.
        n.AstaRif = m.GestioneAste.numElementi(piano) + 1;
        r.NumNodo = m.GestioneNodi.Inserisci(piano, n, InfoNodi(CodiceOperazione::CreatoUno), false);
        r.NumAsta = IntroduciAsta(m, piano, num, piano, r.NumNodo, sezione, false).Num;
        if (ultimaOpGruppo)
            m.terminaGruppoOpInput(InfoAste(CodiceOperazione::CreatoUno));
        return r;
    });
}

// Deletes the members among the elements, then the editor nodes at their ends that no member
// reaches any more. Returns how many distinct members were deleted.
int CancellaAste(TInputMovra& m, const std::vector<TInfoElemMod3d>& elementi)
{
    // The sets drop duplicates and run from the highest storey and number down, the order that the
    // deletions below need.
    std::set<std::pair<int, int>, std::greater<>> aste, nodi;
    for (const auto& e : elementi)
        if (e.tipo == TTipoElemMod3d::EM_Asta)
            aste.insert({e.piano, e.num});
    if (aste.empty())
        return 0;
    // The end nodes have to be noted now, because the records are gone once the members are
    // deleted.
    for (const auto& [s, n] : aste) {
        const auto x = m.GestioneAste.getAsta1(s, n);
        nodi.insert({x.Piano1, x.Filo1});
        nodi.insert({x.Piano2, x.Filo2});
    }
    Atomico(m, [&] {
        // From the last, so that the numbers still to come stay valid.
        for (const auto& [s, n] : aste)
            EliminaAsta(m, s, n);
        // Nodes also go from the last, since EliminaNodo moves later ones down. Fixed-line nodes
        // stay, and so does a node that another member still reaches.
        for (const auto& [s, n] : nodi)
            if (n > m.FiliFissi.numFili() && m.GestioneNodi.getNodo(s, n).Tipo != 0 && m.getAsteNodo(s, n).empty())
                EliminaNodo(m, s, n);
        m.terminaGruppoOpInput(InfoAste(aste.size() == 1 ? CodiceOperazione::Eliminato : CodiceOperazione::EliminatiPiu));
        return 0;
    });
    return static_cast<int>(aste.size());
}

// ---------------------------------------------------------- window selection
std::vector<int32_t> CodiciInFinestra(const corlin::TScenaPanel3D& s, const corlin::TCameraPlot& c, int w, int h, double x0,
                                      double y0, double x1, double y1)
{
    // The window may be dragged in either direction; the corners are put in order so that the
    // comparisons below hold.
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    std::vector<int32_t> r;
    std::set<int32_t> visti;
    for (const auto& o : s.Oggetti) {
        // Objects without a positive code or without points cannot be picked, and a code already
        // taken is not reported again.
        if (o.Codice <= 0 || o.P.empty() || visti.count(o.Codice))
            continue;
        bool dentro = true;
        // Each point of the object has to fall in the window, borders included, so an object that
        // crosses the edge is left out.
        for (const auto& p : o.P) {
            const auto q = c.Proietta(p, s.Minimo, s.Massimo, w, h);
            dentro = dentro && q[0] >= x0 && q[0] <= x1 && q[1] >= y0 && q[1] <= y1;
        }
        if (dentro) {
            visti.insert(o.Codice);
            r.push_back(o.Codice);
        }
    }
    return r;
}

// The result is 0-based and has one entry for each code, in the same order, unlike the selection
// lists, whose entry 0 is not an element.
std::vector<TInfoElemMod3d> ElementiDaCodici(const TInputMovra& m, const std::vector<int32_t>& codici)
{
    std::vector<TInfoElemMod3d> r;
    for (int32_t c : codici) {
        int32_t num = 0;
        TTipoElemMod3d t{};
        decodificaIdRef(c, num, t);
        r.push_back(infoElemDaIdGlob(m, t, num));
    }
    return r;
}

// ---------------------------------------------------------- load from area
void CaricoDaArea(TInputMovra& m, const TVetPiano_Num& aste, int tipoAzione, int numAzUtente, float q,
                  bool ultimaOpGruppo, bool zLocale)
{
    // Each pair of successive members bounds a strip of the area, and the load is added to what
    // the members already carry.
    if (tipoAzione != AzionePermanente && tipoAzione != AzioneVariabile && tipoAzione != AzioneUtente)
        throw EMovra("Azione non valida per un carico da area");
    // The number indexes the members' user load arrays, whose valid entries run from 1 to
    // MaxAzioniUtente.
    if (tipoAzione == AzioneUtente && (numAzUtente < 1 || numAzUtente > MaxAzioniUtente))
        throw EMovra("Condizione di carico utente non valida");
    // The permanent and variable actions are weights: they act down global
    // Z whatever the slope of the area (along its normal a pitched roof's
    // own weight would push its beams sideways).
    if (zLocale && tipoAzione != AzioneUtente)
        throw EMovra("L'asse Z locale vale solo per le condizioni di carico utente: i carichi permanenti e "
                     "variabili agiscono lungo Z globale");
    // The shares of all pairs are worked out before the first is applied, so a pair that is not
    // parallel or coincides is refused before loads change.
    struct TQuota { TPianoNum asta; float q; M3::V3 verso; };
    std::vector<TQuota> quote;
    // Members A, B, C give the pairs A-B and B-C, so B receives a share from both sides. With
    // fewer than two members the loop does not run.
    for (std::size_t k = 0; k + 1 < aste.size(); ++k) {
        TPoint3DS a1, a2, b1, b2;
        EstremiAsta(m, aste[k].Piano, aste[k].Num, a1, a2);
        EstremiAsta(m, aste[k + 1].Piano, aste[k + 1].Num, b1, b2);
        const M3::V3 da{a2.X - a1.X, a2.Y - a1.Y, a2.Z - a1.Z}, db{b2.X - b1.X, b2.Y - b1.Y, b2.Z - b1.Z};
        // The sine of the angle between the two members: the cross product makes it zero for
        // opposite directions as well, so it does not matter which way they run. The limit of
        // 0.001 is about 0.06 degrees.
        const double sen = M3::Norma(M3::Cross(da, db)) / (M3::Norma(da) * M3::Norma(db));
        if (sen > 1e-3)
            throw EMovra("Le aste che delimitano l'area devono essere parallele");
        // The panel spans between the two lines: each takes half of it (cm → m).
        const double d = M3::DistanzaPuntoRetta3D(M3::PuntoMedio(a1, a2), b1, b2);
        if (d < TolleranzaNodi)
            throw EMovra("Le aste che delimitano l'area coincidono");
        // A load of 2 over members 500 cm apart gives 2 * 500 / 100 / 2 = 5 for each of the two.
        const float quota = static_cast<float>(q * d / 100.0 / 2.0);
        // Down global Z, or down the area's normal (its Z component upward).
        M3::V3 verso{0, 0, 1};
        if (zLocale) {
            // The vector between the two lines is first cleared of its part along the member,
            // since the two starts need not face each other; its cross product with the member is
            // then normal to the area.
            const M3::V3 n = M3::Cross(da, M3::Da(b1) - M3::Da(a1) - (M3::Dot(M3::Da(b1) - M3::Da(a1), da) / M3::Dot(da, da)) * da);
            const double ln = M3::Norma(n);
            // With no vertical component the normal has no upward side to choose, and its sign
            // would depend on the order of the members.
            if (ln < 1e-9 || std::abs(n.z) / ln < 1e-6)
                throw EMovra("Il piano di carico è verticale: l'asse Z locale non ha verso");
            // Scaled to unit length and turned so that z is positive; a positive q then presses
            // down on the area whatever the order of the picks.
            verso = (n.z > 0 ? 1.0 : -1.0) / ln * n;
        }
        quote.push_back({aste[k], quota, verso});
        quote.push_back({aste[k + 1], quota, verso});
    }
    if (quote.empty())
        return;
    Atomico(m, [&] {
        for (const auto& [pn, qa, v] : quote) {
            // Read again for each share, so that a member between two strips gets the second on
            // top of the first.
            const auto x = m.GestioneAste.getAsta1(pn.Piano, pn.Num);
            TCarDist ni = tipoAzione == 1 ? x.GIni : tipoAzione == 2 ? x.QIni : x.CarUtenteIni[numAzUtente];
            TCarDist nf = tipoAzione == 1 ? x.GFin : tipoAzione == 2 ? x.QFin : x.CarUtenteFin[numAzUtente];
            for (TCarDist* c : {&ni, &nf}) {
                // The direction points up and the load acts down, hence the minus: a share of 5
                // along global Z lowers QzGlob by 5 at both ends.
                c->QxGlob -= static_cast<float>(qa * v.x);
                c->QyGlob -= static_cast<float>(qa * v.y);
                c->QzGlob -= static_cast<float>(qa * v.z);
            }
            m.GestioneAste.setCaricoRipAsta(pn.Piano, pn.Num, tipoAzione, tipoAzione == AzioneUtente ? numAzUtente : 0,
                                            ni, nf, false);
        }
        if (ultimaOpGruppo)
            m.terminaGruppoOpInput(GetEventoModifica_Info(CodiceElemento::Aste, CodiceOperazione::ModificatiPiu, {6}));
        return 0;
    });
}

// --------------------------------------------------------- node frame values
void EstremiFrameNodo(const TInputMovra& m, int piano, int num, TPoint3DS& pi, TPoint3DS& pf)
{
    // Gives the two points from which the frame measures a node: its neighbours along the member
    // for type 1, the support for a cantilever tip (pf stays at the tip), the node itself for
    // other types.
    VerificaNodo(m, piano, num);
    pi = pf = Coord(m, piano, num);
    const auto n = m.GestioneNodi.getNodo(piano, num);
    if (n.Tipo == 1) {
        TPianoNum a, b;
        getNodiVicini(m, piano, num, a, b);
        // A neighbour with number 0 does not exist; the point then stays at the node itself.
        if (a.Num > 0) pi = Coord(m, a.Piano, a.Num);
        if (b.Num > 0) pf = Coord(m, b.Piano, b.Num);
    } else if (n.Tipo == 3) {
        const auto aste = m.getAsteNodo(piano, num);
        if (!aste.empty()) {
            const auto x = m.GestioneAste.getAsta1(aste[0].Piano, aste[0].Num);
            pi = x.Piano1 == piano && x.Filo1 == num ? Coord(m, x.Piano2, x.Filo2) : Coord(m, x.Piano1, x.Filo1);
        }
    }
}

// Fills the node frame from the model. PosizioneFrameNodo goes the opposite way, so both must take
// the same reference point for the same rispettoIniziale.
TValoriFrameNodo ValoriFrameNodo(const TInputMovra& m, int piano, int num, TPaginaFrameNodo pagina, bool rispettoIniziale)
{
    TPoint3DS pi, pf;
    EstremiFrameNodo(m, piano, num, pi, pf);
    const TPoint3DS p = Coord(m, piano, num);
    TValoriFrameNodo v;
    v.Pagina = pagina;
    v.RispettoIniziale = rispettoIniziale;
    v.TipoConfinamento = m.GestioneNodi.getNodo(piano, num).TipoConfinamento;
    v.P = p;
    const TPoint3DS& r = rispettoIniziale ? pi : pf;
    v.DistXY = static_cast<float>(std::hypot(double(p.X) - r.X, double(p.Y) - r.Y));
    v.Quota = p.Z - r.Z;
    // A distance along the line makes sense only if the node lies on it; otherwise the frame shows
    // 0.
    v.Dist3D = M3::DistanzaPuntoRetta3D(p, pi, pf) < TolleranzaNodi ? static_cast<float>(Dist(p, r)) : 0.0f;
    v.LungMensola = static_cast<float>(Dist(pi, p));
    return v;
}

// Turns the frame's values into a position without touching the model; ApplicaFrameNodo then moves
// the node there.
TPoint3DS PosizioneFrameNodo(const TInputMovra& m, int piano, int num, const TValoriFrameNodo& v)
{
    TPoint3DS pi, pf;
    EstremiFrameNodo(m, piano, num, pi, pf);
    const auto n = m.GestioneNodi.getNodo(piano, num);
    // The length is measured from the support in the tip's present direction; if the frame is not
    // working by length, the coordinates it holds are used.
    if (n.Tipo == 3)
        return v.LunghezzaMensola ? M3::PuntoSuRettaDist3D(pi, {n.X, n.Y, n.Z}, v.LungMensola) : v.P;
    if (n.Tipo != 1)
        return v.P;
    const TPoint3DS& r = v.RispettoIniziale ? pi : pf;
    const TPoint3DS& o = v.RispettoIniziale ? pf : pi;
    switch (v.Pagina) {
    case TPaginaFrameNodo::DistXYQuota: {
        // The plan distance runs from the reference towards the opposite point. From (0, 0)
        // towards (300, 400) the direction is (0.6, 0.8), and 250 leads to (150, 200). For two
        // points on one vertical there is no plan direction, so X is taken. The height is
        // independent of the distance.
        const double l = std::hypot(double(o.X) - r.X, double(o.Y) - r.Y);
        const double cx = l > 0 ? (o.X - r.X) / l : 1.0, cy = l > 0 ? (o.Y - r.Y) / l : 0.0;
        return {static_cast<float>(r.X + v.DistXY * cx), static_cast<float>(r.Y + v.DistXY * cy), r.Z + v.Quota};
    }
    case TPaginaFrameNodo::Dist3D: return M3::PuntoSuRettaDist3D(r, o, v.Dist3D);
    case TPaginaFrameNodo::Coordinate: break;
    }
    return v.P;
}

void ApplicaFrameNodo(TInputMovra& m, int piano, int num, const TValoriFrameNodo& v, bool ultimaOpGruppo)
{
    // Verified before the move, so that an invalid value leaves the node where it was.
    if (v.TipoConfinamento > 2)
        throw EMovra("Tipo di confinamento del nodo non valido: " + std::to_string(v.TipoConfinamento));
    const TNodo n = m.GestioneNodi.getNodo(piano, num);
    const bool sposta = n.Tipo == 1 || n.Tipo == 3;
    const bool confinamento = n.TipoConfinamento != v.TipoConfinamento;
    // The move closes the group only if no confinement change follows; otherwise the replacement
    // below closes it, and the two count as one operation.
    if (sposta)
        SpostaNodo(m, piano, num, PosizioneFrameNodo(m, piano, num, v), ultimaOpGruppo && !confinamento);
    if (confinamento) {
        // The record is read again after the move: writing back the one read at the start would
        // restore the old coordinates.
        TNodo c = m.GestioneNodi.getNodo(piano, num);
        c.TipoConfinamento = v.TipoConfinamento;
        m.GestioneNodi.Sostituisci(piano, num, c,
                                   GetEventoModifica_Info(CodiceElemento::Nodi, CodiceOperazione::ModificatoUno, {6}),
                                   ultimaOpGruppo);
    }
}

// ------------------------------------------------------------ pick handlers
TPoint3DS PuntoSuAstaDaSchermo(const TInputMovra& m, int piano, int num, const corlin::TCameraPlot& c,
                               const corlin::TPunto3& min, const corlin::TPunto3& max, int w, int h, double x, double y)
{
    // Returns the point of the member that appears nearest to the click. The camera, bounds and
    // view size must be those the scene was drawn with, or the projection would not match the
    // click.
    TPoint3DS a, b;
    EstremiAsta(m, piano, num, a, b);
    // In perspective the screen does not divide the member evenly: the
    // point is searched along it (its screen distance from the click has
    // one minimum along a straight member).
    auto scarto = [&](double u) {
        const auto q = c.Proietta({a.X + u * (b.X - a.X), a.Y + u * (b.Y - a.Y), a.Z + u * (b.Z - a.Z)}, min, max, w, h);
        return std::hypot(q[0] - x, q[1] - y);
    };
    // Each step compares two inner points and drops the third of the range beyond the worse one.
    // After 80 steps what is left is (2/3)^80, about 1e-14 of the member.
    double lo = 0, hi = 1;
    for (int k = 0; k < 80; ++k) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (scarto(m1) <= scarto(m2))
            hi = m2;
        else
            lo = m1;
    }
    const double u = (lo + hi) / 2;
    return {static_cast<float>(a.X + u * (b.X - a.X)), static_cast<float>(a.Y + u * (b.Y - a.Y)),
            static_cast<float>(a.Z + u * (b.Z - a.Z))};
}

namespace {

// The node follows the picks; a node that must stay on its member's line
// takes the point of the line nearest to the cursor.
void SeguiCursore(TStatoMod3D& s, const TInfoElemMod3d& nodo, TPoint3DS p)
{
    bool suAsse = false;
    TPoint3DS va, vb;
    vincoloNodoSuAsse(*s.inpF, nodo.piano, nodo.num, s.SpezzaSoloSuAsse, suAsse, va, vb);
    if (suAsse) {
        const M3::V3 d = M3::Da(vb) - M3::Da(va);
        // The foot of p on the line through va and vb, which may fall outside the two points. If
        // they coincide there is no line, and p is used as it is.
        const double l2 = M3::Dot(d, d);
        if (l2 > 0)
            p = M3::A(M3::Da(va) + (M3::Dot(M3::Da(p) - M3::Da(va), d) / l2) * d);
    }
    // The group stays open, so that the following picks go on moving the node within the same
    // operation.
    SpostaNodo(*s.inpF, nodo.piano, nodo.num, p, false);
}

} // namespace

// Handles one click on an element with the tool now pressed; the first branch that matches
// decides, so their order matters. The result is true when the click was carried out, and false
// when it was ignored or just chose the element for a later step.
bool Panel3D1Selezione(TStatoMod3D& s, int32_t codice, const TPoint3DS& cursore)
{
    if (!s.inpF)
        return false;
    auto& m = *s.inpF;
    int32_t id = 0;
    TTipoElemMod3d tipo{};
    decodificaIdRef(codice, id, tipo);
    const TInfoElemMod3d el = infoElemDaIdGlob(m, tipo, id);
    using enum TBottoneMod3D;
    if (s.Giu(TB_Nodi)) {
        if (s.Giu(TB_SpezzaAstaMultiplo) && tipo == TTipoElemMod3d::EM_Asta) {
            s.azzeraSelezione();
            TPoint3DS a, b;
            EstremiAsta(m, el.piano, el.num, a, b);
            const auto& v = s.FrameAste;
            if (v.Arco) {
                // A longest part is measured along the arc.
                const double l = ArcoAsta(a, b, v.ArcoDaIniziale, v.DeltaX, v.DeltaZ).Lunghezza();
                SpezzaAstaInArco(m, el.piano, el.num, PartiSpezzamento(l, v), v.ArcoDaIniziale, v.DeltaX, v.DeltaZ, true);
            } else {
                SpezzaAstaInParti(m, el.piano, el.num, PartiSpezzamento(Dist(a, b), v), true);
            }
            // Splitting adds members, so the table of member parameters kept in the state is
            // reloaded; the other edits of members here do the same.
            s.ParametriAste = caricaParametriAste(m);
            return true;
        }
        // In the second phase the source is already held in infoElemSorg, and the picked node is
        // the destination.
        if (s.Giu(TB_CopiaProprieta) && s.CopiaProprietaFase2 && tipo == TTipoElemMod3d::EM_Nodo) {
            s.azzeraSelezione();
            s.aggiungiSelezione(tipo, id);
            CopiaProprietaNodo(m, {s.infoElemSorg.piano, s.infoElemSorg.num}, {el.piano, el.num}, s.CampiCopiaNodi, true);
            return true;
        }
        if (s.Giu(TB_Introduci)) {
            // (a node whose insertion an undo took away begins a new one)
            if (s.inputNodiFase2 == 0 || s.NumSel() < 1) {
                if (tipo != TTipoElemMod3d::EM_Asta)
                    return false;
                s.azzeraSelezione();
                // The group is not closed, because the next picks still move the new node.
                const auto r = SpezzaAsta(m, el.piano, el.num, cursore, false);
                s.ParametriAste = caricaParametriAste(m);
                // The new node becomes the selection, where the next pick finds it as selElem[1];
                // with inputNodiFase2 no longer 0 that pick moves the node instead of splitting
                // again.
                s.aggiungiSelezione(TTipoElemMod3d::EM_Nodo, m.GestioneNodi.getIdGlobale(r.PianoNodo, r.NumNodo));
                s.inputNodiFase2 = 1;
                s.FrameMostrato = "FrameNodo";
                return true;
            }
            if (s.NumSel() < 1)
                return false;
            SeguiCursore(s, s.selElem[1], cursore);
            return true;
        }
        if (s.Giu(TB_Cancella) && tipo == TTipoElemMod3d::EM_Nodo) {
            CancellaNodo(m, el.piano, el.num, true);
            // Cleared after the deletion because the selected numbers may now belong to other
            // nodes.
            s.azzeraSelezione();
            s.ParametriAste = caricaParametriAste(m);
            return true;
        }
        if (s.Giu(TB_Modifica)) {
            if (s.inputNodiFase2 == 0 || s.NumSel() < 1) {
                if (tipo != TTipoElemMod3d::EM_Nodo)
                    return false;
                s.azzeraSelezione();
                s.aggiungiSelezione(TTipoElemMod3d::EM_Nodo, id);
                const auto n = m.GestioneNodi.getNodo(el.piano, el.num);
                // The position before the move is kept in the state; the first pick changes
                // nothing in the model, so the handler returns false.
                s.PNodoOld = {n.X, n.Y, n.Z};
                s.inputNodiFase2 = 2;
                s.FrameMostrato = "FrameNodo";
                return false;
            }
            if (s.NumSel() < 1)
                return false;
            const auto& nodo = s.selElem[1];
            // A node lying on a member may be bound to its line, so it goes through SeguiCursore;
            // other nodes take the picked point as it is.
            if (m.GestioneNodi.getNodo(nodo.piano, nodo.num).Tipo == 1)
                SeguiCursore(s, nodo, cursore);
            else
                SpostaNodo(m, nodo.piano, nodo.num, cursore, false);
            return true;
        }
        return false;
    }
    if (s.Giu(TB_Aste) && tipo == TTipoElemMod3d::EM_Asta) {
        // "Visualizza risultati": the member is selected and asks the model
        // for the results of its check element (the model's handler opens
        // them, or says the checks were not run).
        if (s.Giu(TB_VisRisultati)) {
            s.azzeraSelezione();
            s.aggiungiSelezione(TTipoElemMod3d::EM_Asta, id);
            const TAstaMovra a = m.GestioneAste.getAsta1(el.piano, el.num);
            const bool verificato = m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche == 2;
            if (m.RichiediRisultati(m.TipoElemRisultatiAsta(a), a.IndiceVerifica))
                s.scriviMessaggio("Risultati di verifica dell'asta indicata");
            else if (verificato && a.IndiceVerifica <= 0)
                s.scriviMessaggio("Nessun risultato di verifica per l'asta indicata: "
                                  "è esclusa dalle verifiche o non ne fa parte");
            return true;
        }
        if (s.Giu(TB_Cancella)) {
            CancellaAste(m, {el});
            s.azzeraSelezione();
            // The member just deleted may be the one still recorded under the cursor, so that
            // record is dropped.
            s.CodiceSottoCursore = 0;
            s.ParametriAste = caricaParametriAste(m);
            return true;
        }
        // Loads the member into its frame without changing the model. There is no return here:
        // control goes on through the tests below.
        if (s.Giu(TB_Modifica)) {
            s.azzeraSelezione();
            s.aggiungiSelezione(TTipoElemMod3d::EM_Asta, id);
            s.FrameAste = ValoriFrameAste(m, TTipoInputFrameAste::TIFA_Aste, s.selElem);
            s.FrameMostrato = "FrameAste";
        }
        if (s.Giu(TB_CopiaProprieta) && s.CopiaProprietaFase2) {
            s.azzeraSelezione();
            s.aggiungiSelezione(TTipoElemMod3d::EM_Asta, id);
            CopiaProprietaAsta(m, {s.infoElemSorg.piano, s.infoElemSorg.num}, {el.piano, el.num}, s.CampiCopiaAste, true);
            s.ParametriAste = caricaParametriAste(m);
            return true;
        }
    }
    // The bars are assigned or removed by the same call, with the flag telling which. After a
    // removal nothing is left selected.
    if (s.Giu(TB_Ferri) && tipo == TTipoElemMod3d::EM_Asta && (s.Giu(TB_Introduci) || s.Giu(TB_Cancella))) {
        s.azzeraSelezione();
        AssegnaFerriAste(m, {{el.piano, el.num}}, s.Giu(TB_Introduci), true);
        if (s.Giu(TB_Introduci))
            s.aggiungiSelezione(tipo, id);
        return true;
    }
    if (s.Giu(TB_CarichiRipPiastre) && s.Giu(TB_CopiaProprieta) && s.CopiaProprietaFase2) {
        s.azzeraSelezione();
        s.aggiungiSelezione(tipo, id);
        copiaProprietaPiastra(m, s.infoElemSorg, el, true);
        return true;
    }
    if (eTipoCarichiVincoli(s)) {
        if (s.Giu(TB_Introduci) || s.Giu(TB_Cancella)) {
            s.azzeraSelezione();
            // If the element does not accept the values, the click counts as ignored and nothing
            // stays selected.
            if (!AssegnaValoriElemento(s, el, s.Giu(TB_Cancella), true))
                return false;
            if (s.Giu(TB_Introduci))
                s.aggiungiSelezione(tipo, id);
            return true;
        }
        if (s.Giu(TB_Modifica)) {
            s.azzeraSelezione();
            s.aggiungiSelezione(tipo, id);
            LeggiValoriElemento(s, el);
        }
        return false;
    }
    if (s.Giu(TB_PuntoControllo) && s.Giu(TB_Introduci)) {
        // A node is the control node; a real floor's centre its storey.
        if (tipo == TTipoElemMod3d::EM_Nodo)
            AssegnaPuntoControllo(m, TTipoPuntoControllo::Nodo, el.piano, el.num);
        else if (tipo == TTipoElemMod3d::EM_NodoPianoReale)
            AssegnaPuntoControllo(m, TTipoPuntoControllo::BaricentroPiano, id, 0);
        else
            return false;
        return true;
    }
    if (s.Giu(TB_Controventi) && s.Giu(TB_Introduci) && tipo == TTipoElemMod3d::EM_Asta) {
        // Two picks: the opposite members of the bay.
        if (s.NumSel() != 1)
            s.azzeraSelezione();
        s.aggiungiSelezione(TTipoElemMod3d::EM_Asta, id);
        if (s.NumSel() < 2)
            return false;
        // Copied before the selection is cleared, since the clearing empties the list they come
        // from.
        const TPianoNum a{s.selElem[1].piano, s.selElem[1].num}, b{s.selElem[2].piano, s.selElem[2].num};
        s.azzeraSelezione();
        // The diagonals' lie: from an end of the first member to the far end of the second.
        const auto x = m.GestioneAste.getAsta1(a.Piano, a.Num), y = m.GestioneAste.getAsta1(b.Piano, b.Num);
        // The farther end of the second member gives the diagonal. From (0, 0), ends at (500, 0)
        // and (500, 300) are 500 and about 583 away, so the second is taken. This does not depend
        // on which way the second member runs.
        const TPoint3DS pa = Coord(m, x.Piano1, x.Filo1), pb1 = Coord(m, y.Piano1, y.Filo1), pb2 = Coord(m, y.Piano2, y.Filo2);
        const int sezione = s.SezioneNuovaAsta(pa, Dist(pa, pb1) > Dist(pa, pb2) ? pb1 : pb2);
        const auto fatte = IntroduciControventi(m, a, b, sezione, s.FrameAste.NoCerniereNodoCentrale,
                                                s.FrameAste.NoNodoCentrale, true);
        s.RicordaSezioni(fatte);
        for (const auto& pn : fatte)
            s.aggiungiSelezione(TTipoElemMod3d::EM_Asta, m.GestioneAste.getIdGlobale(pn.Piano, pn.Num));
        s.ParametriAste = caricaParametriAste(m);
        s.FrameMostrato = "FrameAste";
        return true;
    }
    return false;
}

// Applies the pressed tool to the elements caught in a window and returns how many were changed; 0
// also stands for a window that just filled the selection.
int Panel3D1SelezioneFinestra(TStatoMod3D& s, const std::vector<int32_t>& codici)
{
    using enum TBottoneMod3D;
    if (!s.inpF)
        return 0;
    auto& m = *s.inpF;
    const auto el = ElementiDaCodici(m, codici);
    int fatti = 0;
    if (s.Giu(TB_Aste) && s.Giu(TB_Modifica_Mul)) {
        // The member frame shows them; its "Applica" changes them all.
        s.azzeraSelezione();
        for (const auto& e : el)
            if (e.tipo == TTipoElemMod3d::EM_Asta)
                s.selElem.push_back(e);
        s.FrameAste = ValoriFrameAste(m, TTipoInputFrameAste::TIFA_Aste, s.selElem);
        s.FrameMostrato = "FrameAste";
        return 0;
    }
    if (s.Giu(TB_CopiaProprieta_Mul) && s.CopiaProprietaFase2 && (s.Giu(TB_Aste) || s.Giu(TB_Nodi))) {
        const bool aste = s.Giu(TB_Aste);
        const TPianoNum sorg{s.infoElemSorg.piano, s.infoElemSorg.num};
        // For nodes the type is only a filler: it is read in the member branch alone.
        const TTipoAsta tipoSorg = aste ? m.GestioneAste.getAsta1(sorg.Piano, sorg.Num).TipoAsta : TTipoAsta::Trave;
        std::vector<TInfoElemMod3d> dest;
        for (const auto& e : el) {
            // Copying the source onto itself would change nothing but would be counted.
            if (e == s.infoElemSorg)
                continue;
            if (aste && e.tipo == TTipoElemMod3d::EM_Asta &&
                StessoGruppoAste(tipoSorg, m.GestioneAste.getAsta1(e.piano, e.num).TipoAsta))
                dest.push_back(e);
            if (!aste && e.tipo == TTipoElemMod3d::EM_Nodo)
                dest.push_back(e);
        }
        if (dest.empty())
            return 0;
        // The copies leave the group open and it is closed once after the last, so the whole
        // window is one operation.
        Atomico(m, [&] {
            for (const auto& e : dest)
                if (aste)
                    CopiaProprietaAsta(m, sorg, {e.piano, e.num}, s.CampiCopiaAste, false);
                else
                    CopiaProprietaNodo(m, sorg, {e.piano, e.num}, s.CampiCopiaNodi, false);
            m.terminaGruppoOpInput(GetEventoModifica_Info(aste ? CodiceElemento::Aste : CodiceElemento::Nodi,
                                                          CodiceOperazione::ModificatiPiu, {6}));
            return 0;
        });
        if (aste)
            s.ParametriAste = caricaParametriAste(m);
        return static_cast<int>(dest.size());
    }
    if (s.Giu(TB_CarichiRipPiastre) && s.Giu(TB_CopiaProprieta_Mul) && s.CopiaProprietaFase2) {
        std::vector<TInfoElemMod3d> dest;
        for (const auto& e : el)
            if (ElemBidimensionali.Contiene(e.tipo) && !(e == s.infoElemSorg))
                dest.push_back(e);
        if (dest.empty())
            return 0;
        Atomico(m, [&] {
            for (const auto& e : dest)
                copiaProprietaPiastra(m, s.infoElemSorg, e, false);
            m.terminaGruppoOpInput(GetEventoModifica_Info(CodiceElemento::SolaiMaglie, CodiceOperazione::ModificatiPiu, {6}));
            return 0;
        });
        return static_cast<int>(dest.size());
    }
    if (s.Giu(TB_Ferri) && (s.Giu(TB_Introduci_Mul) || s.Giu(TB_Cancella_Mul))) {
        s.azzeraSelezione();
        TVetPiano_Num aste;
        // A window takes the members that can have bars and passes over the rest.
        for (const auto& e : el)
            if (e.tipo == TTipoElemMod3d::EM_Asta && m.GestioneAste.ferriOk(e.piano, e.num, m.EditorTipologie))
                aste.push_back({e.piano, e.num});
        return aste.empty() ? 0 : AssegnaFerriAste(m, aste, s.Giu(TB_Introduci_Mul), true);
    }
    if (eTipoCarichiVincoli(s)) {
        if (s.Giu(TB_Introduci_Mul) || s.Giu(TB_Cancella_Mul)) {
            s.azzeraSelezione();
            return AssegnaValoriFinestra(s, el, s.Giu(TB_Cancella_Mul));
        }
        if (s.Giu(TB_Modifica_Mul)) {
            s.azzeraSelezione();
            // The frame's filter counts only when CercaDaFrame is set; in either case the
            // selection is limited to nodes, members and two-dimensional elements.
            for (const auto& e : el)
                if ((!s.CercaDaFrame || s.Cerca.Contiene(e.tipo)) &&
                    (e.tipo == TTipoElemMod3d::EM_Nodo || e.tipo == TTipoElemMod3d::EM_Asta || ElemBidimensionali.Contiene(e.tipo)))
                    s.selElem.push_back(e);
            // The frame shows the values of the first element selected.
            if (s.NumSel() >= 1)
                LeggiValoriElemento(s, s.selElem[1]);
        }
        return 0;
    }
    if (!s.Giu(TB_Cancella_Mul))
        return 0;
    if (s.Giu(TB_Aste)) {
        fatti = CancellaAste(m, el);
    } else if (s.Giu(TB_Nodi)) {
        // From the last node of each storey, so that the numbers still to
        // come stay valid; fixed-line nodes are not the editor's to delete.
        std::set<std::pair<int, int>, std::greater<>> nodi;
        for (const auto& e : el)
            if (e.tipo == TTipoElemMod3d::EM_Nodo && m.GestioneNodi.getNodo(e.piano, e.num).Tipo != 0)
                nodi.insert({e.piano, e.num});
        if (!nodi.empty()) {
            Atomico(m, [&] {
                for (const auto& [p, n] : nodi)
                    CancellaNodo(m, p, n, false);
                m.terminaGruppoOpInput(InfoNodi(CodiceOperazione::EliminatiPiu));
                return 0;
            });
            fatti = static_cast<int>(nodi.size());
        }
    }
    // Done even if nothing was deleted; after a deletion the old numbers would no longer name the
    // same elements.
    s.azzeraSelezione();
    if (fatti > 0)
        s.ParametriAste = caricaParametriAste(m);
    return fatti;
}


const std::string& DescrTTipoSchemaInputAutoArcarecci(TTipoSchemaInputAutoArcarecci s)
{
    static const std::string d[] = {"Incastro-Incastro", "Cerniera-Cerniera", "Cerniera-Carrello"};
    // A value beyond the three schemes falls back to the last text: 7 becomes 2. A negative one
    // becomes a very large unsigned number and ends there too.
    return d[std::min<std::size_t>(static_cast<std::size_t>(s), 2)];
}

namespace {

// The node of the chain of pieces `pezzi` (one member split so far) at p:
// an end node within the tolerance, or a node inserted on the piece p lies
// on (the new piece joins the chain).
TPianoNum NodoSuPezzi(TInputMovra& m, TVetPiano_Num& pezzi, const TPoint3DS& p)
{
    for (const auto& q : pezzi) {
        const auto& a = m.GestioneAste.getAsta1(q.Piano, q.Num);
        if (Dist(Coord(m, a.Piano1, a.Filo1), p) < 0.5)
            return {a.Piano1, a.Filo1};
        if (Dist(Coord(m, a.Piano2, a.Filo2), p) < 0.5)
            return {a.Piano2, a.Filo2};
    }
    for (const auto& q : pezzi) {
        TPoint3DS a, b;
        EstremiAsta(m, q.Piano, q.Num, a, b);
        const double l = Dist(a, b);
        // Position of the foot of p on this piece, from 0 to 1: on a piece from 0 to 200 a point
        // at 150 gives 0.75. The length is not zero for a piece made by SpezzaAsta, which refuses
        // cuts on an end.
        const double u = ((p.X - a.X) * (b.X - a.X) + (p.Y - a.Y) * (b.Y - a.Y) + (p.Z - a.Z) * (b.Z - a.Z)) / (l * l);
        const TPoint3DS f{static_cast<float>(a.X + u * (b.X - a.X)), static_cast<float>(a.Y + u * (b.Y - a.Y)),
                          static_cast<float>(a.Z + u * (b.Z - a.Z))};
        if (u > 0 && u < 1 && Dist(f, p) < 0.5) {
            const auto e = SpezzaAsta(m, q.Piano, q.Num, p, false);
            // The piece after the cut joins the chain, or later points beyond the cut would be
            // found on no piece. Growing the vector may invalidate the loop's reference, so the
            // function returns at once.
            pezzi.push_back({q.Piano, e.NumAsta});
            return {e.PianoNodo, e.NumNodo};
        }
    }
    throw EMovra("Il punto dell'arcareccio non cade sull'asta");
}

// The end node of the chain at p, or none.
std::optional<TPianoNum> NodoEsistente(const TInputMovra& m, const TVetPiano_Num& pezzi, const TPoint3DS& p)
{
    // The same search at the ends as in NodoSuPezzi but without a split, so that the caller can
    // see whether a member is already there before changing anything.
    for (const auto& q : pezzi) {
        const auto& a = m.GestioneAste.getAsta1(q.Piano, q.Num);
        if (Dist(Coord(m, a.Piano1, a.Filo1), p) < 0.5)
            return TPianoNum{a.Piano1, a.Filo1};
        if (Dist(Coord(m, a.Piano2, a.Filo2), p) < 0.5)
            return TPianoNum{a.Piano2, a.Filo2};
    }
    return std::nullopt;
}

// The member joining nodes a and b, if any.
std::optional<TPianoNum> AstaTraNodi(const TInputMovra& m, const TPianoNum& a, const TPianoNum& b)
{
    // a and b must be different nodes: with the same one, any member reaching it would match.
    for (const auto& q : m.getAsteNodo(a.Piano, a.Num)) {
        const auto& x = m.GestioneAste.getAsta1(q.Piano, q.Num);
        if ((x.Piano1 == b.Piano && x.Filo1 == b.Num) || (x.Piano2 == b.Piano && x.Filo2 == b.Num))
            return TPianoNum{q.Piano, q.Num};
    }
    return std::nullopt;
}

} // namespace

namespace {

// The purlins between two members given by their ends and the chains of
// pieces they are split into so far (a member picked twice in a row of
// pairs is split by the first).
std::vector<TPianoNum> ArcarecciTraCatene(TInputMovra& m, const TPoint3DS& a1, const TPoint3DS& b1, TVetPiano_Num& pezzi1,
                                          const TPoint3DS& a2, const TPoint3DS& b2, TVetPiano_Num& pezzi2,
                                          const TDatiArcarecci& d, bool ultimaOpGruppo);

} // namespace

std::vector<TPianoNum> IntroduciArcarecci(TInputMovra& m, int piano1, int num1, int piano2, int num2,
                                          const TDatiArcarecci& d, bool ultimaOpGruppo)
{
    // The ends are read before splitting, since the member itself is soon just the first piece of
    // its chain.
    TPoint3DS a1, b1, a2, b2;
    EstremiAsta(m, piano1, num1, a1, b1);
    EstremiAsta(m, piano2, num2, a2, b2);
    TVetPiano_Num pezzi1{{piano1, num1}}, pezzi2{{piano2, num2}};
    return ArcarecciTraCatene(m, a1, b1, pezzi1, a2, b2, pezzi2, d, ultimaOpGruppo);
}

namespace {

// The turn (degrees) that brings the local z of member `a` square to the
// plane it makes with direction `u`, pointing up, in the solver's axes: x
// from the first end to the second, y = Z x x (global y for a vertical
// member), z = x x y, turned by t about x as y' = cos t y + sin t z.
double RotazioneFalda(const TInputMovra& m, const TPianoNum& a, const std::array<double, 3>& u)
{
    using V = std::array<double, 3>;
    auto vett = [](const V& p, const V& q) {
        return V{p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]};
    };
    auto dot = [](const V& p, const V& q) { return p[0] * q[0] + p[1] * q[1] + p[2] * q[2]; };
    auto unit = [&](V p) {
        const double l = std::sqrt(dot(p, p));
        return l > 0 ? V{p[0] / l, p[1] / l, p[2] / l} : V{0, 0, 0};
    };
    TPoint3DS A, B;
    EstremiAsta(m, a.Piano, a.Num, A, B);
    const V x = unit({double(B.X) - A.X, double(B.Y) - A.Y, double(B.Z) - A.Z});
    V n = unit(vett(x, u));
    // The normal vanishes when u runs along the member or the member has no length: there is no
    // plane to follow, so no turn.
    if (dot(n, n) == 0)
        return 0;
    if (n[2] < 0)
        n = {-n[0], -n[1], -n[2]};
    const V Z{0, 0, 1};
    const V y = std::abs(x[2]) > 1.0 - 1e-9 ? V{0, 1, 0} : unit(vett(Z, x));
    const V z = vett(x, y);
    // After a turn t the local z is -sin t y + cos t z; setting it equal to n gives sin t = -n.y
    // and cos t = n.z. For a purlin along X on a slope rising 10 degrees towards Y, n is (0, -sin
    // 10, cos 10) and t is 10.
    const double t = std::atan2(-dot(n, y), dot(n, z)) * 180.0 / std::numbers::pi;
    // Rounding leftovers become exactly 0, which the caller takes to mean that no rotation has to
    // be set.
    return std::abs(t) < 1e-4 ? 0.0 : t;
}

// Places purlins at equal spacing over the stretch where the two members face each other. It takes
// the ends of the whole members, since their pieces no longer show them, and extends both chains
// as it splits.
std::vector<TPianoNum> ArcarecciTraCatene(TInputMovra& m, const TPoint3DS& a1, const TPoint3DS& b1, TVetPiano_Num& pezzi1,
                                          const TPoint3DS& a2, const TPoint3DS& b2, TVetPiano_Num& pezzi2,
                                          const TDatiArcarecci& d, bool ultimaOpGruppo)
{
    using V = std::array<double, 3>;
    auto vet = [](const TPoint3DS& p, const TPoint3DS& q) { return V{double(q.X) - p.X, double(q.Y) - p.Y, double(q.Z) - p.Z}; };
    auto dot = [](const V& x, const V& y) { return x[0] * y[0] + x[1] * y[1] + x[2] * y[2]; };
    const V e1 = vet(a1, b1), e2 = vet(a2, b2);
    const double l1 = std::sqrt(dot(e1, e1)), l2 = std::sqrt(dot(e2, e2));
    // Written as a negated comparison so that a length that is not a number is refused too.
    if (!(l1 > TolleranzaNodi && l2 > TolleranzaNodi))
        throw EMovra("Asta di lunghezza nulla");
    const V u{e1[0] / l1, e1[1] / l1, e1[2] / l1}, u2{e2[0] / l2, e2[1] / l2, e2[2] / l2};
    // Members running in opposite directions are accepted, hence the absolute value of the cosine.
    if (std::abs(std::abs(dot(u, u2)) - 1) > 1e-6)
        throw EMovra("Le aste tra cui inserire gli arcarecci devono essere parallele");
    const double ta = dot(vet(a1, a2), u), tb = dot(vet(a1, b2), u);
    // The ends of the second member are measured along the first and cut to its length. If the
    // first runs from 0 to 600 and the second covers 200 to 900, the common stretch is 200 to 600.
    const double t0 = std::max(0.0, std::min(ta, tb)), t1 = std::min(l1, std::max(ta, tb));
    const V w = vet(a1, a2);
    // What remains of the vector between the starts without its part along the member is the
    // distance between the two lines; near zero they are the same line.
    const V off{w[0] - ta * u[0], w[1] - ta * u[1], w[2] - ta * u[2]};
    if (std::sqrt(dot(off, off)) < 0.5)
        throw EMovra("Le aste tra cui inserire gli arcarecci coincidono");
    const double l = t1 - t0;
    if (l < 0.5)
        throw EMovra("Le aste non si fronteggiano: non hanno un tratto in comune su cui inserire gli arcarecci");
    if (!(d.InterasseMax > 0))
        throw EMovra("L'interasse massimo degli arcarecci deve essere maggiore di zero");
    if (d.InterasseMax > l + 0.05)
        throw EMovra("L'interasse massimo degli arcarecci (" + Cm(d.InterasseMax) +
                     " cm) supera la lunghezza del tratto comune delle aste (" + Cm(l) + " cm)");
    if (d.Sezione < 1 || d.Sezione > m.EditorTipologie.numTipologie())
        throw EMovra("Sezione degli arcarecci inesistente");
    // The smallest number of bays that keeps the spacing within the maximum: 400 cm with a maximum
    // of 150 gives 3 bays of 133.3. The small subtraction keeps an exact ratio such as 600 / 200
    // from being rounded up to 4 bays.
    const int n = std::max(1, static_cast<int>(std::ceil(l / d.InterasseMax - 1e-9)));
    const double passo = l / n;
    auto punto = [&](double t) {
        return TPoint3DS{static_cast<float>(a1.X + t * u[0]), static_cast<float>(a1.Y + t * u[1]),
                         static_cast<float>(a1.Z + t * u[2])};
    };
    // The foot on the second member's line of a point of the first: the
    // purlins run square to the members.
    auto piede = [&](const TPoint3DS& p) {
        const double t = dot(vet(a2, p), u2);
        return TPoint3DS{static_cast<float>(a2.X + t * u2[0]), static_cast<float>(a2.Y + t * u2[1]),
                         static_cast<float>(a2.Z + t * u2[2])};
    };
    uint8_t ini = 0, fin = 0;
    switch (d.Schema) {
    case TTipoSchemaInputAutoArcarecci::IncastroIncastro: break;
    // 16 and 32 are the bending releases; the roller end adds 1, the axial one, at the second end.
    case TTipoSchemaInputAutoArcarecci::CernieraCerniera: ini = fin = 16 | 32; break;
    case TTipoSchemaInputAutoArcarecci::CernieraCarrello: ini = 16 | 32, fin = 16 | 32 | 1; break;
    }
    return Atomico(m, [&] {
        std::vector<TPianoNum> fatti;
        // n bays have n + 1 places, both ends of the common stretch included.
        for (int k = 0; k <= n; ++k) {
            const TPoint3DS p = punto(t0 + k * passo), q = piede(p);
            // A purlin carries half a bay on each side, and the two outermost have a bay on one
            // side only. With 3 bays of 133.3 cm the widths are 0.667, 1.333, 1.333 and 0.667 m,
            // together the 4 m of the stretch.
            const double larghezza = (k == 0 || k == n ? passo / 2 : passo) / 100; // m
            const auto e1 = NodoEsistente(m, pezzi1, p), e2 = NodoEsistente(m, pezzi2, q);
            // If either node is missing there can be no member between them, and the normal
            // insertion below makes the nodes.
            if (const auto x = e1 && e2 ? AstaTraNodi(m, *e1, *e2) : std::nullopt) {
                // A member already joins the two here (an edge beam, the
                // purlin of the next bay): no purlin, and the strip of the
                // area this place stands for is that member's, added to its
                // own loads, so that every strip of the common length is
                // carried once.
                const auto& y = m.GestioneAste.getAsta1(x->Piano, x->Num);
                TCarDist gi = y.GIni, gf = y.GFin, qi = y.QIni, qf = y.QFin;
                gi.QzGlob -= static_cast<float>(d.carPerm * larghezza);
                gf.QzGlob -= static_cast<float>(d.carPerm * larghezza);
                qi.QzGlob -= static_cast<float>(d.carAcc * larghezza);
                qf.QzGlob -= static_cast<float>(d.carAcc * larghezza);
                AssegnaCaricoRipAsta(m, x->Piano, x->Num, 1, 0, gi, gf, false);
                AssegnaCaricoRipAsta(m, x->Piano, x->Num, 2, 0, qi, qf, false);
                continue;
            }
            // This may split both members; the chains are passed by reference, so that the next
            // place searches the updated pieces.
            const TPianoNum na = NodoSuPezzi(m, pezzi1, p), nb = NodoSuPezzi(m, pezzi2, q);
            int sA = na.Piano, sB = nb.Piano;
            intervalloPianiComune(m, na.Piano, na.Num, nb.Piano, nb.Num, sA, sB);
            const TPianoNum a = IntroduciAsta(m, sA, na.Num, sB, nb.Num, d.Sezione, false);
            m.GestioneAste.setSottoTipo(a.Piano, a.Num, TTipoElementoAsta::Arcareccio, false);
            if (ini != 0 || fin != 0)
                AssegnaSvincoliAsta(m, a.Piano, a.Num, ini, fin, false);
            // A slope that needs no turn leaves the rotation untouched.
            if (d.SeguiFalda)
                if (const double r = RotazioneFalda(m, a, u); r != 0)
                    m.GestioneAste.setRotazione(a.Piano, a.Num, static_cast<float>(r), false);
            TCarDist perm, acc;
            // The area load times the width gives the load per metre; it is negative because it
            // acts down global Z.
            perm.QzGlob = static_cast<float>(-d.carPerm * larghezza);
            acc.QzGlob = static_cast<float>(-d.carAcc * larghezza);
            AssegnaCaricoRipAsta(m, a.Piano, a.Num, 1, 0, perm, perm, false);
            AssegnaCaricoRipAsta(m, a.Piano, a.Num, 2, 0, acc, acc, false);
            fatti.push_back(a);
        }
        if (fatti.empty())
            throw EMovra("Nessun arcareccio da inserire: le aste sono già collegate dove cadrebbero");
        if (ultimaOpGruppo)
            m.terminaGruppoOpInput(InfoAste(CodiceOperazione::CreatiPiu));
        return fatti;
    });
}

} // namespace

// Rectangular timber is defined by its sides and needs no profile name; steel needs one that is
// not blank.
bool profilatoScelto(const TValoriFrameArcarecci& v)
{
    return v.Materiale == TMaterialeArcarecci::LegnoRettangolare || !vantor::Rifila(v.Profilato).empty();
}

// Returns the number of the section that fits the frame's choice, reusing an equal one in the
// model or adding a new one. It may therefore change the model, and IntroduciArcarecciDaPunti
// calls it inside its Atomico.
int SezioneArcarecci(TInputMovra& m, const TValoriFrameArcarecci& v)
{
    using vantor2::TTipoMateriale;
    const bool legno = v.Materiale == TMaterialeArcarecci::LegnoRettangolare;
    const TTipoMateriale tm = legno ? TTipoMateriale::Legno : TTipoMateriale::AcciaioCarpenteria;
    int mat = 0;
    const auto nomi = m.EditorMateriali.caricaListaNomiMateriali(tm);
    // Takes the first material of that kind with a name. Material numbers start at 1, so list
    // index 0 becomes 1, and 0 is left to mean not found.
    for (std::size_t i = 0; i < nomi.size() && mat == 0; ++i)
        if (!vantor::Rifila(nomi[i]).empty())
            mat = static_cast<int>(i) + 1;
    if (mat == 0)
        throw EMovra(legno ? "Il modello non ha un legno per gli arcarecci: definirlo nei materiali"
                           : "Il modello non ha un acciaio da carpenteria per gli arcarecci: definirlo nei materiali");
    vantor2::TSezione z;
    z.TipoMateriale = static_cast<uint8_t>(tm);
    z.NumMateriale = static_cast<uint8_t>(mat);
    if (legno) {
        if (v.B < 1 || v.H < 1)
            throw EMovra("Le dimensioni B e H degli arcarecci devono essere maggiori di zero");
        z.Forma = 'R';
        z.D[1] = static_cast<float>(v.B);
        z.D[2] = static_cast<float>(v.H);
        z.Nome = "Arcareccio " + m.EditorMateriali.getNomeMateriale(tm, mat) + " " + std::to_string(v.B) + "x" +
                 std::to_string(v.H);
    } else {
        if (!profilatoScelto(v))
            throw EMovra("Scegliere un profilato per gli arcarecci");
        // The catalogue's I and H shapes and angles, in mm there, cm here.
        const std::vector<std::string>* riga = nullptr;
        // riga points into the table, so the shared pointer has to live outside the loop to keep
        // the table in memory as long as riga is in use.
        std::shared_ptr<const vantor::TTabellaProfili> tab;
        for (const auto f : {vantor::TFamigliaProfili::I, vantor::TFamigliaProfili::L}) {
            tab = vantor::TabellaProfili(f);
            if ((riga = tab->Riga(v.Profilato)) != nullptr) {
                // Reads a column of the profile's row and divides by 10: 200 mm becomes 20 cm.
                const auto mm = [&](const char* c) { return static_cast<float>(tab->Numero(*riga, tab->ColonnaRichiesta(c)) / 10); };
                if (f == vantor::TFamigliaProfili::I) {
                    z.Forma = 'I';
                    z.D[1] = mm("b_mm"), z.D[2] = mm("h_mm"), z.D[3] = mm("tw_mm"), z.D[4] = mm("tf_mm");
                } else {
                    z.Forma = 'L';
                    z.D[1] = mm("b_mm"), z.D[2] = mm("h_mm"), z.D[3] = z.D[4] = mm("t_mm");
                }
                z.Nome = riga->front();
                break;
            }
        }
        if (!riga)
            throw EMovra("Profilato non presente nel sagomario: " + v.Profilato);
    }
    const auto& tip = m.EditorTipologie;
    for (int t = 1; t <= tip.numTipologie(); ++t) {
        const auto& x = tip.Tipologia(t);
        // The sizes are compared exactly, so only a section with identical values is reused. The
        // name does not count, and foundation sections are passed over.
        if (x.Forma == z.Forma && x.TipoMateriale == z.TipoMateriale && x.NumMateriale == z.NumMateriale &&
            x.D[1] == z.D[1] && x.D[2] == z.D[2] && x.D[3] == z.D[3] && x.D[4] == z.D[4] && !x.Fondazione)
            return t;
    }
    return m.AggiungiTipologia(z, false);
}

TDatiArcarecci getDati(const TInputMovra& m, const TValoriFrameArcarecci& v, int pianoRifCarichi, int sezione)
{
    TDatiArcarecci d;
    d.Sezione = sezione;
    d.Schema = v.Schema;
    d.InterasseMax = static_cast<float>(v.InterasseMax);
    d.SeguiFalda = v.SeguiFalda;
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    // By default the loads are those of the reference storey, which is brought into the valid
    // range first. Otherwise the typed loads are used, with the weight of the chosen floor type
    // added to the permanent one.
    if (v.CarDefault) {
        const auto& p = dg.Piani[std::clamp(pianoRifCarichi, 0, MaxPiani)];
        d.carPerm = p.G1 + p.G2;
        d.carAcc = p.Q;
    } else {
        float pp = 0;
        // Floor types are numbered from 1; a number outside the list means none is chosen and adds
        // no weight.
        if (v.numMatSolaio >= 1 && v.numMatSolaio <= static_cast<int>(dg.TipiSolaio.size()))
            pp = dg.TipiSolaio[static_cast<std::size_t>(v.numMatSolaio - 1)].Solaio.PesoProprio;
        d.carPerm = static_cast<float>(v.carPerm) + pp;
        d.carAcc = static_cast<float>(v.carAcc);
    }
    return d;
}

// Places purlins between each picked member and the next, with one section and one set of loads
// for the whole run. Fewer than two members give an empty result and no change.
std::vector<TPianoNum> IntroduciArcarecciDaPunti(TInputMovra& m, const std::vector<TInfoElemMod3d>& aste,
                                                 const TValoriFrameArcarecci& v)
{
    std::vector<TInfoElemMod3d> el;
    for (std::size_t i = 1; i < aste.size(); ++i)
        if (aste[i].tipo == TTipoElemMod3d::EM_Asta) {
            TInfoElemMod3d e = aste[i];
            // Storey and number are looked up again from the global id before the member is used.
            pianoRifAsta(m, e.idGlob, e.piano, e.num);
            el.push_back(e);
        }
    if (el.size() < 2)
        return {};
    // Each member by its ends and the chain of its pieces, as the first pair
    // leaves it for the next.
    struct TCatena {
        TPoint3DS a, b;
        TVetPiano_Num pezzi;
    };
    std::vector<TCatena> catene;
    for (const auto& e : el) {
        TCatena c;
        // Taken for all members before the first purlin, because the splits made for one pair
        // shorten the member that the next pair starts from.
        EstremiAsta(m, e.piano, e.num, c.a, c.b);
        c.pezzi = {{e.piano, e.num}};
        catene.push_back(std::move(c));
    }
    return Atomico(m, [&] {
        const int sezione = SezioneArcarecci(m, v);
        // The storey of the first picked member decides the default loads for the whole run.
        const TDatiArcarecci d = getDati(m, v, el.front().piano, sezione);
        std::vector<TPianoNum> fatti;
        // The second chain of a pair is the first of the next. Being taken by reference, it
        // already contains the pieces made so far, and a node on the shared member is used from
        // both sides.
        for (std::size_t k = 0; k + 1 < catene.size(); ++k) {
            auto& c1 = catene[k];
            auto& c2 = catene[k + 1];
            const auto f = ArcarecciTraCatene(m, c1.a, c1.b, c1.pezzi, c2.a, c2.b, c2.pezzi, d, false);
            fatti.insert(fatti.end(), f.begin(), f.end());
        }
        m.terminaGruppoOpInput(InfoAste(CodiceOperazione::CreatiPiu));
        return fatti;
    });
}

// Sets or removes the bending hinges at both ends of the purlins in the model and returns how many
// changed.
int IntroduciVincoliInterniArcarecci(TInputMovra& m, bool cerniere)
{
    const uint8_t c = cerniere ? 16 | 32 : 0;
    TVetPiano_Num aste;
    // Only purlins whose bending bits differ from the wanted ones at some end are collected; when
    // none differs, the function returns without opening an operation.
    for (int s = 0; s <= m.GestioneAste.numPiani(); ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
            const auto& a = m.GestioneAste.getAsta1(s, n);
            if (a.SottoTipo == TTipoElementoAsta::Arcareccio && (((a.SvincoliIni & 48) != c) || ((a.SvincoliFin & 48) != c)))
                aste.push_back({s, n});
        }
    if (aste.empty())
        return 0;
    Atomico(m, [&] {
        for (const auto& p : aste) {
            // Bits 16 and 32 are cleared and then set as asked, the others stay: an end with 49
            // becomes 1 when hinges are removed, and an end with 1 becomes 49 when they are added.
            const auto& a = m.GestioneAste.getAsta1(p.Piano, p.Num);
            // The bending releases only: an axial release of a roller end stays.
            AssegnaSvincoliAsta(m, p.Piano, p.Num, static_cast<uint8_t>((a.SvincoliIni & ~48) | c),
                                static_cast<uint8_t>((a.SvincoliFin & ~48) | c), false);
        }
        m.terminaGruppoOpInput(InfoAste(CodiceOperazione::ModificatiPiu));
        return 0;
    });
    return static_cast<int>(aste.size());
}

} // namespace modeleditor
