/*
 * Lists the floor nodes that can carry a strips-and-plates strengthening, and reads, checks and
 * changes the one a node has. A node holds only a number, IdFrp, pointing into the model's FRP
 * records, so several nodes can share one record and other kinds of strengthening sit in the same
 * table. Reading turns the record into a TNodoCAM; writing runs the checks first, converts it
 * back, then either edits the record or gives the node a new one.
 */
#include "app/model/UConsolidamentiNodi.h"

#include <cmath>

#include "app/model/UFormeDatiStruttura.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace movra {

using vantor::EMovra;

namespace {

std::string TestoNumeroNodo(double v) { return TestoNumero(v, false); }

void IntervalloNodiCons(double v, double min, double max, const char* nome)
{
    // Must come before the range test: NaN compares false with both limits and would pass it.
    if (!std::isfinite(v))
        throw EMovra(std::string("Valore non numerico in \"") + nome + "\"");
    if (v < min || v > max)
        throw EMovra("Il valore " + TestoNumeroNodo(v) + " di \"" + nome + "\" deve essere compreso tra " +
                     TestoNumeroNodo(min) + " e " + TestoNumeroNodo(max));
}

// True when a non-horizontal member reaches the node from below, whichever end it was entered
// from. A column from floor 1 to floor 2 qualifies its node on floor 2, not the one on floor 1;
// floor 0 never qualifies.
bool NodoDiPilastro(const nubrel::TInputMovra& m, int piano, int nodo)
{
    if (piano < 1)
        return false;
    for (const auto& pn : m.getAsteNodo(piano, nodo)) {
        const auto a = m.GestioneAste.getAsta1(pn.Piano, pn.Num);
        if (!nubrel::AstaOrizzontale(a.TipoAsta) && ((a.Piano2 == piano && a.Filo2 == nodo) ||
                                                     (a.Piano1 == piano && a.Filo1 == nodo && a.Piano2 < piano)))
            return true;
    }
    return false;
}

} // namespace

std::vector<TNodoRinforzabile> NodiRinforzabili(const nubrel::TInputMovra& m)
{
    std::vector<TNodoRinforzabile> v;
    const auto& gn = m.GestioneNodi;
    for (int p = 1; p <= gn.numPiani(); ++p)
        for (int n = 1; n <= gn.numElementi(p); ++n) {
            if (!NodoDiPilastro(m, p, n))
                continue;
            const auto nodo = gn.getNodo(p, n);
            TNodoRinforzabile r;
            r.Piano = p;
            r.Nodo = n;
            r.Descrizione = "Piano " + std::to_string(p) + " - Nodo " + std::to_string(n) + " (x " +
                            TestoNumeroNodo(std::round(nodo.X)) + ", y " + TestoNumeroNodo(std::round(nodo.Y)) + ")";
            try {
                r.Rinforzato = RinforzoNodo(m, p, n).has_value();
            } catch (const EMovra&) {
                // RinforzoNodo throws for a record of another kind. The node stays in the list
                // with a tag, so one such node does not stop the whole listing.
                r.Descrizione += " [rinforzo FRP]";
            }
            v.push_back(std::move(r));
        }
    return v;
}

// Empty means no strengthening, which includes a number outside the table (below 1 or above
// Conta()). A record that is not of this kind throws instead, so callers cannot mistake it for a
// free node.
std::optional<checkdata::TNodoCAM> RinforzoNodo(const nubrel::TInputMovra& m, int piano, int nodo)
{
    const int id = m.GestioneNodi.getNodo(piano, nodo).IdFrp;
    if (id < 1 || id > m.GestioneFrp.Conta())
        return std::nullopt;
    const auto r = m.GestioneFrp.GetFrp(id);
    auto c = checkdata::NodoCAM(r);
    if (!c)
        throw EMovra("Il nodo " + std::to_string(nodo) + " del piano " + std::to_string(piano) +
                     " ha un rinforzo di altro tipo (FRP): non si modifica qui");
    return c;
}

void ControllaRinforzoNodo(const checkdata::TNodoCAM& n)
{
    // Strips in one direction are enough; their width and thickness are checked only when there
    // are some, so a plates-only strengthening may leave them at 0.
    const bool nastri = n.NumNastriX > 0 || n.NumNastriY > 0;
    IntervalloNodiCons(n.NumNastriX, 0, 50, "Num. nastri X");
    IntervalloNodiCons(n.NumNastriY, 0, 50, "Num. nastri Y");
    if (nastri) {
        IntervalloNodiCons(n.LarghezzaNastro, 1, 50, "Larghezza nastri [cm]");
        IntervalloNodiCons(n.SpessoreNastro, 0.5, 20, "Spessore nastri [mm]");
    }
    IntervalloNodiCons(n.Resistenza, 1, 100, "Resistenza [%]");
    IntervalloNodiCons(n.ftk, 1000, 20000, "ftk [daN/cm²]");
    IntervalloNodiCons(n.fyk, 1000, 20000, "fyk [daN/cm²]");
    if (n.fyk > n.ftk)
        throw EMovra("\"fyk [daN/cm²]\" non può superare \"ftk [daN/cm²]\"");
    if (n.Piastre) {
        IntervalloNodiCons(n.LarghezzaPiastraX, 0, 300, "Larg. Dir. X [cm]");
        IntervalloNodiCons(n.LarghezzaPiastraY, 0, 300, "Larg. Dir. Y [cm]");
        IntervalloNodiCons(n.SpessorePiastraX, 0, 50, "Spess. Dir. X [mm]");
        IntervalloNodiCons(n.SpessorePiastraY, 0, 50, "Spess. Dir. Y [mm]");
        // A plate of no width or thickness resists nothing: say so rather
        // than store a strengthening the check would ignore.
        const bool x = n.LarghezzaPiastraX > 0 && n.SpessorePiastraX > 0;
        const bool y = n.LarghezzaPiastraY > 0 && n.SpessorePiastraY > 0;
        if (!x && !y)
            throw EMovra("Piastre presenti: indicare larghezza e spessore di almeno una direzione");
        // The test above accepts one complete direction; this one refuses a half-filled other.
        // With X 20 cm by 10 mm and Y 20 cm by 0 mm, the first passes and this throws.
        if ((n.LarghezzaPiastraX > 0) != (n.SpessorePiastraX > 0) || (n.LarghezzaPiastraY > 0) != (n.SpessorePiastraY > 0))
            throw EMovra("Piastre: in ogni direzione larghezza e spessore sono entrambi nulli o entrambi maggiori di zero");
    }
    if (!nastri && !n.Piastre)
        throw EMovra("Il rinforzo del nodo non ha né nastri né piastre");
}

void ImpostaRinforzoNodo(nubrel::TInputMovra& m, int piano, int nodo, const std::optional<checkdata::TNodoCAM>& n)
{
    // Comes first because the calls below look the node up by these indices. Floor 0 passes here
    // but is refused by NodoDiPilastro.
    if (piano < 0 || piano > m.GestioneNodi.numPiani() || nodo < 1 || nodo > m.GestioneNodi.numElementi(piano))
        throw EMovra("Il nodo " + std::to_string(nodo) + " del piano " + std::to_string(piano) + " non esiste");
    if (!NodoDiPilastro(m, piano, nodo))
        throw EMovra("Il nodo " + std::to_string(nodo) + " del piano " + std::to_string(piano) +
                     " non è un nodo trave-pilastro");
    const auto attuale = RinforzoNodo(m, piano, nodo); // refuses a record of another kind
    const int id = m.GestioneNodi.getNodo(piano, nodo).IdFrp;
    if (!n) {
        // Removal only clears this node's reference; the record is left alone, as other nodes may
        // point to it.
        if (attuale)
            m.GestioneNodi.setIdFrp(piano, nodo, 0);
        return;
    }
    ControllaRinforzoNodo(*n);
    const auto r = checkdata::RecordNodoCAM(*n);
    if (attuale) {
        // An unchanged strengthening leaves the model untouched.
        if (m.GestioneFrp.GetFrp(id) == r)
            return;
        // Another node may share the record: edit it in place only when
        // this node is its only user.
        int utenti = 0;
        // Counts from floor 0, unlike the list, so that a reference from any node is seen. If two
        // nodes use record 2, the count is 2 and the edited node gets a new record while the other
        // keeps record 2.
        for (int p = 0; p <= m.GestioneNodi.numPiani(); ++p)
            for (int k = 1; k <= m.GestioneNodi.numElementi(p); ++k)
                utenti += m.GestioneNodi.getNodo(p, k).IdFrp == id;
        if (utenti == 1) {
            m.ModificaFrp(id, r);
            return;
        }
    }
    // Reached when the node had no valid record or shares its own. The record is added first
    // because its number is what the node must store.
    const int nuovo = m.AggiungiFrp(r, false);
    m.GestioneNodi.setIdFrp(piano, nodo, nuovo, true);
}

} // namespace movra
