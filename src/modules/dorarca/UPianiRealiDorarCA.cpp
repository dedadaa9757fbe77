/*
 * Answers how a model is supported by scanning its members, walls, plates and loads afresh on each
 * call; nothing is cached and the model is only read. NodoSulTerreno is the base test,
 * NodoSostenuto widens it with what comes up from below, and PrimoElementoInFalso applies that to
 * the feet of columns and walls. ClassificaPianiReali fills the storey flags and takes the
 * foundation one from PianoDiFondazione. Levels start at 0, while fixed lines, elements and wall
 * storeys count from 1, so the loops differ in their first index.
 */
#include "modules/dorarca/UPianiRealiDorarCA.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

#include "platform/nubrel/Inputmovra.h"

namespace dorarca {

namespace {

bool Verticale(nubrel::TTipoAsta t)
{
    return t == nubrel::TTipoAsta::Pilastro || t == nubrel::TTipoAsta::Asta3DVerticale;
}

// The range of p is tested first, so numElementi is not asked about a level the node container
// lacks.
bool HaNodi(const nubrel::TInputMovra& m, int p)
{
    return p >= 0 && p <= m.GestioneNodi.numPiani() && m.GestioneNodi.numElementi(p) > 0;
}

bool NodoEsiste(const nubrel::TInputMovra& m, int p, int f)
{
    return p >= 0 && p <= m.GestioneNodi.numPiani() && f >= 1 && f <= m.GestioneNodi.numElementi(p);
}

bool FondazioneSezione(const nubrel::TInputMovra& m, int sezione)
{
    // A section number of 0 or past the last typology counts as no foundation instead of being
    // looked up.
    return sezione >= 1 && sezione <= m.EditorTipologie.numTipologie() && m.EditorTipologie.eFondazione(sezione);
}

// The point on the polygon's outline or inside it (plan, cm; a tolerance
// of 1 cm on the outline).
bool NelPoligono(const vantor::TVetPointS& poligono, double x, double y)
{
    // Two tests in turn: the distance to each edge, which settles points on or near the outline,
    // then the parity of the edges crossed by a horizontal ray.
    const std::size_t n = poligono.size();
    if (n < 3)
        return false;
    bool dentro = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = poligono[i].X, yi = poligono[i].Y, xj = poligono[j].X, yj = poligono[j].Y;
        const double dx = xj - xi, dy = yj - yi, l2 = dx * dx + dy * dy;
        // t is the nearest point along the edge, held between its ends. For the edge (0,0)-(400,0)
        // and the point (200,0.8), t is 0.5 and the distance 0.8, so the point is accepted. Two
        // coincident vertices give t = 0, which avoids dividing by zero.
        const double t = l2 > 0 ? std::clamp(((x - xi) * dx + (y - yi) * dy) / l2, 0.0, 1.0) : 0.0;
        if (std::hypot(x - (xi + t * dx), y - (yi + t * dy)) <= 1.0)
            return true;
        // The edge must have its ends on opposite sides of y, so a horizontal edge stops at the
        // first condition and dy is not zero in the division.
        if ((yi > y) != (yj > y) && x < xi + (y - yi) * dx / dy)
            dentro = !dentro;
    }
    return dentro;
}

} // namespace

bool NodoSulTerreno(const nubrel::TInputMovra& m, int p, int f)
{
    if (!NodoEsiste(m, p, f))
        return false;
    const auto n = m.GestioneNodi.getNodo(p, f);
    // The node's own data come first, since they can settle the answer without scanning members
    // and plates.
    if (n.TipoPlinto > 0 || (n.Vincoli & 4) != 0 || n.Molle[3] > 0)
        return true;
    // Members of all storeys are scanned and both ends compared, because the node may be either
    // end of a member filed under another storey.
    for (int s = 0; s <= m.GestioneAste.numPiani(); ++s)
        for (int k = 1; k <= m.GestioneAste.numElementi(s); ++k) {
            const auto a = m.GestioneAste.getAsta1(s, k);
            if (((a.Piano1 == p && a.Filo1 == f) || (a.Piano2 == p && a.Filo2 == f)) && FondazioneSezione(m, a.Sezione))
                return true;
        }
    // The plates may cover fewer storeys than the nodes, hence the guard. The inclusion test is in
    // plan only.
    if (p <= m.SolaiPlatee.numPiani())
        for (int k = 1; k <= m.SolaiPlatee.numElementi(p); ++k)
            if (m.SolaiPlatee.getTipologiaPiastra(k, p) == 0 && NelPoligono(m.SolaiPlatee.getPoligono2D(k, p), n.X, n.Y))
                return true;
    return false;
}

bool NodoSostenuto(const nubrel::TInputMovra& m, int p, int f)
{
    if (NodoSulTerreno(m, p, f))
        return true;
    for (int s = 0; s <= m.GestioneAste.numPiani(); ++s)
        for (int k = 1; k <= m.GestioneAste.numElementi(s); ++k) {
            const auto a = m.GestioneAste.getAsta1(s, k);
            if (!Verticale(a.TipoAsta))
                continue;
            // Its upper end on the node, its lower end below it.
            if ((a.Piano1 == p && a.Filo1 == f && a.Piano2 < p) || (a.Piano2 == p && a.Filo2 == f && a.Piano1 < p))
                return true;
        }
    // A wall of storey s rises from level s - 1 to s.
    const int sotto = p;
    // Level 0 has no storey of walls beneath it. A node on level 2 looks at the walls of storey 2.
    if (sotto >= 1 && sotto <= m.Muri.numPiani())
        for (int k = 1; k <= m.Muri.numElementi(sotto); ++k) {
            const auto w = m.Muri.getMuro(k, sotto);
            if (w.Filo1 == f || w.Filo2 == f)
                return true;
        }
    return false;
}

std::string PrimoElementoInFalso(const nubrel::TInputMovra& m)
{
    // Columns are searched before walls, so a model with both faults reports the column.
    for (int s = 0; s <= m.GestioneAste.numPiani(); ++s)
        for (int k = 1; k <= m.GestioneAste.numElementi(s); ++k) {
            const auto a = m.GestioneAste.getAsta1(s, k);
            // With both ends on one level there is no lower end to test.
            if (!Verticale(a.TipoAsta) || a.Piano1 == a.Piano2)
                continue;
            // The foot is the end on the lower level, whichever way the member was drawn: Piano1 =
            // 3 and Piano2 = 2 give level 2 and Filo2.
            const bool primoSotto = a.Piano1 < a.Piano2;
            const int p = primoSotto ? a.Piano1 : a.Piano2, f = primoSotto ? a.Filo1 : a.Filo2;
            if (!NodoSostenuto(m, p, f))
                return "pilastro " + std::to_string(k) + " del piano " + std::to_string(s) + " (filo " +
                       std::to_string(f) + ")";
        }
    for (int s = 1; s <= m.Muri.numPiani(); ++s)
        for (int k = 1; k <= m.Muri.numElementi(s); ++k) {
            const auto w = m.Muri.getMuro(k, s);
            // A wall of storey s stands on level s - 1, and both of its ends must be carried
            // there.
            if (!NodoSostenuto(m, s - 1, w.Filo1) || !NodoSostenuto(m, s - 1, w.Filo2))
                return "muro " + std::to_string(w.Filo1) + "-" + std::to_string(w.Filo2) + " del piano " +
                       std::to_string(s);
        }
    return {};
}

bool EstremoLibero(const nubrel::TInputMovra& m, int p, int f)
{
    // The model's own rule, the one the checks' cantilevers follow: the end
    // of the one member that ends on the node (none: the node alone).
    if (!NodoEsiste(m, p, f))
        return false;
    const auto aste = m.getAsteNodo(p, f);
    // Two or more members on the node settle it without asking the model's rule.
    if (aste.size() > 1)
        return false;
    return aste.empty() ? m.GestioneAste.EstremoLibero(-1, -1, p, f)
                        : m.GestioneAste.EstremoLibero(aste[0].Piano, aste[0].Num, p, f);
}

std::string PrimoSbalzoLungo(const nubrel::TInputMovra& m)
{
    const auto& aste = m.GestioneAste;
    for (int s = 0; s <= aste.numPiani(); ++s)
        for (int k = 1; k <= aste.numElementi(s); ++k) {
            const auto a = aste.getAsta1(s, k);
            // Both nodes are checked before getNodo reads them; a member with a missing end is
            // skipped.
            if (!nubrel::AstaOrizzontale(a.TipoAsta) || !NodoEsiste(m, a.Piano1, a.Filo1) ||
                !NodoEsiste(m, a.Piano2, a.Filo2))
                continue;
            const auto i = m.GestioneNodi.getNodo(a.Piano1, a.Filo1), j = m.GestioneNodi.getNodo(a.Piano2, a.Filo2);
            // The length is taken in space, so a sloping member is measured along its axis:
            // differences of 300, 400 and 0 give 500 cm, past the limit. Members free at both ends
            // or at neither are passed over below.
            const double l = std::hypot(static_cast<double>(j.X) - i.X, static_cast<double>(j.Y) - i.Y,
                                        static_cast<double>(j.Z) - i.Z);
            // One end free, as the model tells a cantilever.
            if (l > SbalzoLungo &&
                aste.EstremoLibero(s, k, a.Piano1, a.Filo1) != aste.EstremoLibero(s, k, a.Piano2, a.Filo2))
                return "trave " + std::to_string(a.Filo1) + "-" + std::to_string(a.Filo2) + " del piano " +
                       std::to_string(s) + " a sbalzo di " + std::to_string(static_cast<long long>(std::lround(l))) +
                       " cm";
        }
    for (int s = 0; s <= m.Carichi.numPiani(); ++s)
        for (int k = 1; k <= m.Carichi.numElementi(s); ++k) {
            const auto c = m.Carichi.getCarico(k, s);
            // Each side is judged by the larger of its two overhangs; exactly 400 cm does not
            // count as long.
            for (const auto* lato : {&c.LatoDx, &c.LatoSx})
                if (std::max(lato->Sporto1, lato->Sporto2) > SbalzoLungo)
                    return "balcone del carico " + std::to_string(c.Filo1) + "-" + std::to_string(c.Filo2) +
                           " del piano " + std::to_string(s) + " a sbalzo di " +
                           std::to_string(std::max(lato->Sporto1, lato->Sporto2)) + " cm";
        }
    return {};
}

bool PianoDiFondazione(const nubrel::TInputMovra& m, int p)
{
    // A level without nodes is never a foundation storey, even if it holds plates.
    if (!HaNodi(m, p))
        return false;
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
        if (m.Plinti.esisteElemento(f, p))
            return true;
    const auto& tip = m.EditorTipologie;
    for (int s = 0; s <= m.GestioneAste.numPiani(); ++s)
        for (int k = 1; k <= m.GestioneAste.numElementi(s); ++k) {
            const auto a = m.GestioneAste.getAsta1(s, k);
            if ((a.Piano1 == p || a.Piano2 == p) && a.Sezione >= 1 && a.Sezione <= tip.numTipologie() &&
                tip.eFondazione(a.Sezione))
                return true;
        }
    if (p <= m.SolaiPlatee.numPiani())
        for (int n = 1; n <= m.SolaiPlatee.numElementi(p); ++n)
            if (m.SolaiPlatee.getTipologiaPiastra(n, p) == 0)
                return true;
    return false;
}

TPianiRealiDorarCA ClassificaPianiReali(const nubrel::TInputMovra& m)
{
    const int np = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    // Levels run from 0 to np, so three storeys need four entries; a negative count gives empty
    // vectors and the loop does not run.
    const auto n = static_cast<std::size_t>(np < 0 ? 0 : np + 1);
    TPianiRealiDorarCA r{std::vector<bool>(n, false), std::vector<bool>(n, false), std::vector<bool>(n, false)};
    for (int p = 0; p <= np; ++p) {
        // A level without nodes keeps all three flags false.
        if (!HaNodi(m, p))
            continue;
        const auto i = static_cast<std::size_t>(p);
        r.PianiRealiValidi[i] = true;
        r.PianiRealiFondaz[i] = PianoDiFondazione(m, p);
        // Storey s of the walls lies between levels s - 1 and s, so level 2 looks at storeys 2 and
        // 3, within the range the walls have.
        bool verticali = false;
        // The walls of the storey below the level and of the one above.
        for (int s : {p, p + 1})
            verticali = verticali || (s >= 1 && s <= m.Muri.numPiani() && m.Muri.numElementi(s) > 0);
        // Both loops must stop at the first hit: the assignment inside overwrites the flag, so a
        // later member would erase a true already found, from walls included.
        for (int s = 0; s <= m.GestioneAste.numPiani() && !verticali; ++s)
            for (int k = 1; k <= m.GestioneAste.numElementi(s) && !verticali; ++k) {
                const auto a = m.GestioneAste.getAsta1(s, k);
                verticali = a.Escludi == 0 && (a.Piano1 == p || a.Piano2 == p) && Verticale(a.TipoAsta) &&
                            !m.GestioneAste.eIsolatore(s, k, m.EditorTipologie);
            }
        r.PianiRealiEleVer[i] = verticali;
    }
    return r;
}

} // namespace dorarca
