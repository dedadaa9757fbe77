/*
 * Answers the 3D editor's questions about the model and edits the node groupings: loads by action,
 * masters and real floors, copies of a node on several storeys, ends of elements, member display
 * data and slab outlines. Only setMaster, setPianoReale and fondiPianiReali change the model; they
 * write nodes through ImpostaCampoNodi and end the operation group on request. Real floors have no
 * stored list: a floor's index is its place in a sorted key list rebuilt from the nodes, so an
 * edit of the nodes can change what an index means.
 */
#include "modeleditor/UServiziMod3D.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"

namespace modeleditor {

using namespace nubrel;
using enum TTipoElemMod3d;

// ---------------------------------------------------------------- load actions

// Of the user-action kinds (0..15), settlements and tie pretension are the
// ones that carry no loads; kinds above 15 are not in the set.
bool eTipoAzioneNonDiCarico(int tipo) { return tipo == TipoAzioneCedimenti || tipo == TipoAzionePretensione; }

namespace {

const TAzioniUtente& Azioni(const TInputMovra& m) { return m.DatiGenModello.StrutturaDatiGenerali.Azioni; }
// The stored count is capped so that the loops from 1 to it stay within the user-action tables.
int NumAzioni(const TInputMovra& m) { return std::min<int>(Azioni(m).NumAzioniUtente, MaxAzioniUtente); }

bool eDiCarico(int k) { return !eTipoAzioneNonDiCarico(k); }

} // namespace

std::vector<std::string> caricaComboAzioniCarico(const TInputMovra& m, bool carPermAcc, bool carUtente, bool cedVinc,
                                                 bool pretens)
{
    std::vector<std::string> r;
    if (carPermAcc) {
        r.push_back(getDescrTipoAzione(AzionePermanente));
        r.push_back(getDescrTipoAzione(AzioneVariabile));
    }
    const auto& a = Azioni(m);
    for (int i = 1; i <= NumAzioni(m); ++i) {
        const int k = a.Tipi[i];
        // The flags are ranked, not added up: cedVinc lists settlements alone, otherwise pretens
        // lists pretensions alone, and carUtente counts only when both are false. The permanent
        // and variable entries depend on carPermAcc alone.
        if (cedVinc ? k == TipoAzioneCedimenti : pretens ? k == TipoAzionePretensione : carUtente && eDiCarico(k))
            r.push_back(a.Nomi[i]);
    }
    return r;
}

// Keeps the previous choice while it still exists: index 3 stays 3 in a list of 5 and becomes 0 in
// a list of 2. An empty list gives -1, no choice.
int IndiceComboDopoRiempimento(int indicePrecedente, int numVoci)
{
    if (numVoci <= 0)
        return -1;
    return indicePrecedente >= 0 && indicePrecedente < numVoci ? indicePrecedente : 0;
}

// Turns a combo text back into an action by comparing names, so the texts must be the ones
// caricaComboAzioniCarico produced. The two built-in descriptions are compared first, then the
// user names from 1 up, the first equal one being taken. numAzUtente stays -1 unless a user action
// matches, and an unknown text leaves AzioneNessuna.
void getAzioneCaricoDaCombo(const TInputMovra& m, const std::string& testo, int& tipoAzione, int& numAzUtente)
{
    tipoAzione = AzioneNessuna;
    numAzUtente = -1;
    if (testo == getDescrTipoAzione(AzionePermanente)) {
        tipoAzione = AzionePermanente;
        return;
    }
    if (testo == getDescrTipoAzione(AzioneVariabile)) {
        tipoAzione = AzioneVariabile;
        return;
    }
    const auto& a = Azioni(m);
    for (int i = 1; i <= NumAzioni(m); ++i)
        if (a.Nomi[i] == testo) {
            tipoAzione = AzioneUtente;
            numAzUtente = i;
            return;
        }
}

int getNumAzCaricoUtenteDaCombo(const TInputMovra& m, const std::string& testo)
{
    int t = 0, n = -1;
    getAzioneCaricoDaCombo(m, testo, t, n);
    return t == AzioneUtente ? n : -1;
}

bool esistonoAzioni(const TInputMovra& m, bool carPermAcc, bool carUtente, bool cedVinc, bool pretens)
{
    return !caricaComboAzioniCarico(m, carPermAcc, carUtente, cedVinc, pretens).empty();
}

void getCaricoRipartitoAstaAzCor(const TInputMovra& m, int numElemGlob, int tipoAzione, int numAzUtente,
                                 TCarDist& ni, TCarDist& nf, float& pesoProprio)
{
    // The outputs are cleared before anything else, so an unknown action kind or a user number out
    // of range yields zero loads rather than the caller's old values.
    ni = {};
    nf = {};
    pesoProprio = 0;
    int piano = 0, num = 0;
    TAstaMovra a;
    m.GestioneAste.getAstaGlob(numElemGlob, piano, num, a);
    // Every component, as the calculation reads them all.
    auto somma = [](const TCarDist& x, const TCarDist& y) {
        // The sums are given by position, so their order has to follow the fields of TCarDist.
        return TCarDist{x.QxLoc + y.QxLoc, x.QxGlob + y.QxGlob, x.QyLoc + y.QyLoc, x.QyGlob + y.QyGlob,
                        x.QzLoc + y.QzLoc, x.QzGlob + y.QzGlob, x.Qt + y.Qt};
    };
    switch (tipoAzione) {
    case AzionePermanente:
        // The self weight is returned apart and is not included in ni and nf, which hold the sum
        // of the two permanent loads G and G2.
        pesoProprio = m.GestioneAste.getPesoProprio(piano, num);
        ni = somma(a.GIni, a.G2Ini);
        nf = somma(a.GFin, a.G2Fin);
        break;
    case AzioneVariabile:
        ni = a.QIni;
        nf = a.QFin;
        break;
    case AzioneUtente:
        if (numAzUtente >= 1 && numAzUtente <= MaxAzioniUtente) {
            ni = a.CarUtenteIni[numAzUtente];
            nf = a.CarUtenteFin[numAzUtente];
        }
        break;
    default: break;
    }
}

void getCaricoRipartitoPiastraAzCor(const TInputMovra& m, int numElemGlob, TTipoElemMod3d tipoElem, int n,
                                    TCarDist& carDist)
{
    carDist = {};
    // The kind is checked before the action number: a kind that is not two-dimensional raises even
    // when n is out of range, while a bad n on a valid kind just returns zero loads.
    if (!ElemBidimensionali.Contiene(tipoElem))
        throw vantor::EMovra("Parametri non validi");
    if (n < 1 || n > MaxAzioniUtente)
        return;
    int piano = 0, num = 0;
    switch (tipoElem) {
    case EM_Muro: carDist = m.Muri.ElemGlob(numElemGlob, piano, num).CarUtente[n]; break;
    case EM_Platea: carDist = m.SolaiPlatee.getMagliaGlob(numElemGlob, piano, num).CarUtente[n]; break;
    // The model keeps a slab mesh's user loads on the mesh itself.
    case EM_SolaioMaglia: carDist = m.SolaiMaglie.getMagliaGlob(numElemGlob, piano, num).CarUtente[n]; break;
    default: carDist = m.Carichi.getCaricoGlob(numElemGlob, piano, num).CarUtente[n]; break;
    }
}

// ------------------------------------------------------ masters and real floors

std::vector<TMod3DMaster> calcolaNodiMaster(const TInputMovra& m)
{
    // The first pass finds the highest master number so that the result can be indexed by it, with
    // slot 0 unused. Numbers may have gaps: with masters 1 and 3 the result has four entries and
    // entry 2 is marked not present, which also keeps it out of the division by its zero count.
    const auto& gn = m.GestioneNodi;
    int numMaster = 0;
    for (int s = 0; s <= gn.numPiani(); ++s)
        for (int n = 1; n <= gn.numElementi(s); ++n)
            numMaster = std::max(numMaster, gn.Elem(s, n).NumMaster);
    std::vector<double> sx(numMaster + 1), sy(numMaster + 1), sz(numMaster + 1);
    std::vector<int> conta(numMaster + 1), piano(numMaster + 1);
    for (int s = 0; s <= gn.numPiani(); ++s)
        for (int n = 1; n <= gn.numElementi(s); ++n) {
            const auto& x = gn.Elem(s, n);
            if (x.NumMaster <= 0)
                continue;
            const auto i = static_cast<std::size_t>(x.NumMaster);
            sx[i] += x.X; sy[i] += x.Y; sz[i] += x.Z;
            conta[i] += 1;
            // Storeys are walked upwards, so a master with nodes on several storeys ends with the
            // highest of them.
            piano[i] = s;
        }
    std::vector<TMod3DMaster> r(static_cast<std::size_t>(numMaster + 1));
    for (std::size_t i = 1; i < r.size(); ++i) {
        r[i].presente = conta[i] > 0;
        if (r[i].presente) {
            r[i].x = static_cast<float>(sx[i] / conta[i]);
            r[i].y = static_cast<float>(sy[i] / conta[i]);
            r[i].z = static_cast<float>(sz[i] / conta[i]);
            r[i].piano = piano[i];
        }
    }
    return r;
}

namespace {

// The group key of a node's real floor: (0, storey) by default, (1, k) for
// an own group k; none for a freed node or one of the foundation level.
using TChiavePR = std::pair<int, int>;
bool ChiavePianoReale(const TNodo& n, int piano, TChiavePR& k)
{
    if (n.PianoReale < 0)
        return false;
    // An own group is tested before the storey, so a node of storey 0 that was put into one does
    // belong to a real floor. k is written only when the result is true.
    if (n.PianoReale > 0) {
        k = {1, n.PianoReale};
        return true;
    }
    if (piano < 1)
        return false;
    k = {0, piano};
    return true;
}

// The place of a key in this list is the real floor's index used by the functions below. Pairs
// sort default floors first, by storey, then own groups by number. With keys (0,1), (0,2), (1,1)
// the indices are 0, 1, 2; if all nodes of storey 1 move to a new group 2, the list becomes (0,2),
// (1,1), (1,2) and index 0 now means storey 2.
std::vector<TChiavePR> ChiaviPianiReali(const TInputMovra& m)
{
    std::vector<TChiavePR> r;
    const auto& gn = m.GestioneNodi;
    for (int s = 0; s <= gn.numPiani(); ++s)
        for (int n = 1; n <= gn.numElementi(s); ++n) {
            TChiavePR k;
            if (ChiavePianoReale(gn.Elem(s, n), s, k))
                r.push_back(k);
        }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// The one event code for both kinds of edit, passed with each replaced node and again when the
// group ends.
int32_t InfoNodi() { return GetEventoModifica_Info(CodiceElemento::Nodi, CodiceOperazione::ModificatiPiu, {6}); }

// Each node is changed on a copy and put back with Sostituisci, so the model takes part in the
// change. The group is not ended here, because one edit may call this several times; the public
// functions end it.
void ImpostaCampoNodi(TInputMovra& m, const TVetPiano_Num& nodi, const std::function<void(TNodo&)>& f)
{
    for (const auto& pn : nodi) {
        TNodo n = m.GestioneNodi.getNodo(pn.Piano, pn.Num);
        f(n);
        m.GestioneNodi.Sostituisci(pn.Piano, pn.Num, n, InfoNodi(), false);
    }
}

// Highest own group in use, 0 when there is none, so adding 1 gives a number no node holds yet.
int UltimoGruppoProprio(const TInputMovra& m)
{
    int k = 0;
    for (const auto& c : ChiaviPianiReali(m))
        if (c.first == 1)
            k = std::max(k, c.second);
    return k;
}

// The stored value that puts a node into real floor `indice`: a storey's
// default floor becomes an own group first, so that nodes of other storeys
// can join it.
int ValorePianoReale(TInputMovra& m, int indice)
{
    const auto chiavi = ChiaviPianiReali(m);
    if (indice < 0 || indice >= static_cast<int>(chiavi.size()))
        vantor::LanciaRangeError(indice, 0, static_cast<int>(chiavi.size()) - 1);
    // The key is copied out before any node is written, since the conversion below removes this
    // default floor from the key list. The index passed in may therefore denote another floor
    // after the call; callers go on with the returned value.
    const auto k = chiavi[static_cast<std::size_t>(indice)];
    if (k.first == 1)
        return k.second;
    // With own groups 1 and 2 in use, the default floor of storey 3 becomes group 3. Only nodes
    // still at 0 are moved: freed nodes and those already in another group on that storey keep
    // their value.
    const int nuovo = UltimoGruppoProprio(m) + 1;
    TVetPiano_Num delPiano;
    for (int n = 1; n <= m.GestioneNodi.numElementi(k.second); ++n)
        if (m.GestioneNodi.Elem(k.second, n).PianoReale == 0)
            delPiano.push_back({k.second, n});
    ImpostaCampoNodi(m, delPiano, [nuovo](TNodo& x) { x.PianoReale = nuovo; });
    return nuovo;
}

} // namespace

// One entry for each key, in key order, so that entry i describes the same floor as index i from
// PianoRealeNodo and PianiRealiNodi.
std::vector<TMod3DMaster> generaPianiReali(const TInputMovra& m)
{
    const auto chiavi = ChiaviPianiReali(m);
    std::map<TChiavePR, std::size_t> pos;
    for (std::size_t i = 0; i < chiavi.size(); ++i)
        pos[chiavi[i]] = i;
    std::vector<double> sx(chiavi.size()), sy(chiavi.size()), sz(chiavi.size());
    std::vector<int> conta(chiavi.size());
    std::vector<TMod3DMaster> r(chiavi.size());
    const auto& gn = m.GestioneNodi;
    for (int s = 0; s <= gn.numPiani(); ++s)
        for (int n = 1; n <= gn.numElementi(s); ++n) {
            const auto& x = gn.Elem(s, n);
            TChiavePR k;
            if (!ChiavePianoReale(x, s, k))
                continue;
            // The key is always found, because the list was built from the same nodes with the
            // same test. For the same reason each floor has at least one node and the averages
            // below never divide by zero.
            const std::size_t i = pos[k];
            sx[i] += x.X; sy[i] += x.Y; sz[i] += x.Z;
            conta[i] += 1;
            r[i].piano = s;
        }
    for (std::size_t i = 0; i < r.size(); ++i) {
        r[i].presente = true;
        r[i].x = static_cast<float>(sx[i] / conta[i]);
        r[i].y = static_cast<float>(sy[i] / conta[i]);
        r[i].z = static_cast<float>(sz[i] / conta[i]);
    }
    return r;
}

int PianoRealeNodo(const TInputMovra& m, int piano, int num)
{
    TChiavePR k;
    if (!ChiavePianoReale(m.GestioneNodi.Elem(piano, num), piano, k))
        return -1;
    // The node's own key is in the list, so lower_bound lands exactly on it. The list is rebuilt
    // on each call; for many nodes PianiRealiNodi builds it once.
    const auto chiavi = ChiaviPianiReali(m);
    return static_cast<int>(std::lower_bound(chiavi.begin(), chiavi.end(), k) - chiavi.begin());
}

// Indexed by storey and then by node number, with slot 0 unused and -1 for a node without a real
// floor. Storeys above the last one with nodes keep an empty row, so a caller must not index into
// them.
std::vector<std::vector<int>> PianiRealiNodi(const TInputMovra& m)
{
    const auto chiavi = ChiaviPianiReali(m);
    const auto& gn = m.GestioneNodi;
    std::vector<std::vector<int>> r(static_cast<std::size_t>(MaxPiani + 1));
    for (int s = 0; s <= gn.numPiani(); ++s) {
        auto& v = r[static_cast<std::size_t>(s)];
        v.assign(static_cast<std::size_t>(gn.numElementi(s) + 1), -1);
        for (int n = 1; n <= gn.numElementi(s); ++n) {
            TChiavePR k;
            if (ChiavePianoReale(gn.Elem(s, n), s, k))
                v[static_cast<std::size_t>(n)] =
                    static_cast<int>(std::lower_bound(chiavi.begin(), chiavi.end(), k) - chiavi.begin());
        }
    }
    return r;
}

// A master of -1 asks for a new one, numbered after the highest in use (5 when that is 4); 0 takes
// the nodes out of their master, and a positive number is stored as given. Values below -1 raise
// before any node is touched.
void setMaster(TInputMovra& m, const TVetPiano_Num& nodi, int master, bool ultimaOpGruppo)
{
    int valore = master;
    if (master == -1) {
        valore = 0;
        for (int s = 0; s <= m.GestioneNodi.numPiani(); ++s)
            for (int n = 1; n <= m.GestioneNodi.numElementi(s); ++n)
                valore = std::max(valore, m.GestioneNodi.Elem(s, n).NumMaster);
        valore += 1;
    } else if (master < -1) {
        throw vantor::EMovra("Numero di master non valido: " + std::to_string(master));
    }
    ImpostaCampoNodi(m, nodi, [valore](TNodo& x) { x.NumMaster = valore; });
    if (ultimaOpGruppo)
        m.terminaGruppoOpInput(InfoNodi());
}

// A pianoReale of -1 frees the nodes, -2 gives them a new own group, and 0 or more is the index of
// an existing floor. In the last case ValorePianoReale may first rewrite the nodes of that floor;
// those changes belong to the same group as the ones made here.
void setPianoReale(TInputMovra& m, const TVetPiano_Num& nodi, int pianoReale, bool ultimaOpGruppo)
{
    int valore = -1;
    if (pianoReale == -2)
        valore = UltimoGruppoProprio(m) + 1;
    else if (pianoReale >= 0)
        valore = ValorePianoReale(m, pianoReale);
    else if (pianoReale != -1)
        throw vantor::EMovra("Piano reale non valido: " + std::to_string(pianoReale));
    ImpostaCampoNodi(m, nodi, [valore](TNodo& x) { x.PianoReale = valore; });
    if (ultimaOpGruppo)
        m.terminaGruppoOpInput(InfoNodi());
}

// Merges the floors into the first one listed. With fewer than two floors no node changes, but the
// group is still ended when asked, so a caller can rely on it being closed.
void fondiPianiReali(TInputMovra& m, const std::vector<int>& piani, bool ultimaOpGruppo)
{
    if (piani.size() >= 2) {
        // The node lists are taken before any change renumbers the floors.
        const auto pr = PianiRealiNodi(m);
        std::vector<TVetPiano_Num> liste;
        for (int p : piani) {
            TVetPiano_Num nodi;
            for (int s = 0; s <= m.GestioneNodi.numPiani(); ++s)
                for (int n = 1; n <= m.GestioneNodi.numElementi(s); ++n)
                    if (pr[static_cast<std::size_t>(s)][static_cast<std::size_t>(n)] == p)
                        nodi.push_back({s, n});
            liste.push_back(std::move(nodi));
        }
        // The first floor's index is resolved while it is still valid, before the other nodes are
        // written. Its own nodes need no write in the loop: they already hold this value, or the
        // conversion has just given it to them.
        const int valore = ValorePianoReale(m, piani.front());
        for (std::size_t i = 1; i < liste.size(); ++i)
            ImpostaCampoNodi(m, liste[i], [valore](TNodo& x) { x.PianoReale = valore; });
    }
    if (ultimaOpGruppo)
        m.terminaGruppoOpInput(InfoNodi());
}

// ------------------------------------------------------------------ node copies

bool stessaQuotaNodo(const TInputMovra& m, int a, int b, int num)
{
    const auto& gn = m.GestioneNodi;
    // A storey or number out of range answers false instead of raising, which is also what stops
    // the walk in pianoEstremoNodo.
    if (a < 0 || b < 0 || a > MaxPiani || b > MaxPiani || num < 1 || num > gn.numElementi(a) || num > gn.numElementi(b))
        return false;
    return vantor::Matematica::confrS(gn.Elem(a, num).Z, gn.Elem(b, num).Z, 1) == 0;
}

// Lowest or highest storey on which the node stands as the same point: nodes of Tipo 0 with one
// number at one height on adjoining storeys count as copies. If number 7 is at height 300 on
// storeys 1 and 2 and at 600 on storey 3, storey 1 upwards gives 2, storey 2 downwards gives 1,
// and storey 3 gives 3 both ways. Other nodes have no copies and return their own storey.
int pianoEstremoNodo(const TInputMovra& m, int num, int piano, bool su)
{
    int r = piano;
    if (m.GestioneNodi.Elem(piano, num).Tipo != 0)
        return r;
    // The copies stand on the storeys that hold nodes.
    const int ultimo = std::max(m.GestioneNodi.numPiani(), m.Pilastri.getNumPiani());
    if (su)
        for (int p = piano + 1; p <= ultimo && stessaQuotaNodo(m, piano, p, num); ++p)
            r = p;
    else
        for (int p = piano - 1; p >= 0 && stessaQuotaNodo(m, piano, p, num); --p)
            r = p;
    return r;
}

bool primoPianoVisibileNodo(const TInputMovra& m, int piano, int num, const std::function<bool(int, int)>& visibile,
                            int& pianoDaDisegnare)
{
    pianoDaDisegnare = piano;
    // A node with a copy on the storey below is refused, so a stack of copies is accepted once, at
    // its lowest storey.
    if (pianoEstremoNodo(m, num, piano, false) != piano)
        return false;
    const int alto = pianoEstremoNodo(m, num, piano, true);
    for (int p = piano + 1; p <= alto; ++p)
        if (!visibile || visibile(p, num)) {
            pianoDaDisegnare = p;
            break;
        }
    return true;
}

bool valoreCompreso(int a, int b, int c) { return a <= c && c <= b; }

void IntervalloPianiComune(int lo1, int hi1, int lo2, int hi2, int& a, int& b)
{
    if (hi1 <= lo2) { a = hi1; b = lo2; }
    else if (valoreCompreso(lo1, hi1, lo2)) { a = b = lo2; }
    else if (valoreCompreso(lo1, hi1, hi2)) { a = b = lo1; }
    else if (hi2 <= lo1) { a = lo1; b = hi2; }
    else if (valoreCompreso(lo2, hi2, lo1)) { a = b = lo1; }
    else { a = lo1; b = lo2; }
}

void pianoRifAsta(const TInputMovra& m, int idGlob, int& piano, int& rif)
{
    TAstaMovra a;
    m.GestioneAste.getAstaGlob(idGlob, piano, rif, a);
}

// The ranges are the storeys over which each node has copies; a refers to the first node and b to
// the second.
void intervalloPianiComune(const TInputMovra& m, int piano1, int num1, int piano2, int num2, int& a, int& b)
{
    IntervalloPianiComune(pianoEstremoNodo(m, num1, piano1, false), pianoEstremoNodo(m, num1, piano1, true),
                          pianoEstremoNodo(m, num2, piano2, false), pianoEstremoNodo(m, num2, piano2, true), a, b);
}

void idGlobNodiEstremi(const TInputMovra& m, TTipoElemMod3d tipoElem, int numElemGlob, int& idGlobN1, int& idGlobN2)
{
    TPianoNum e1{0, 0}, e2{0, 0};
    int piano = 0, num = 0;
    switch (tipoElem) {
    case EM_Asta: {
        // A member carries a storey for each end, whereas walls and panels have both ends on the
        // storey they are listed under.
        const auto a = m.GestioneAste.getAstaGlob(numElemGlob);
        e1 = {a.Piano1, a.Filo1};
        e2 = {a.Piano2, a.Filo2};
        break;
    }
    case EM_Muro: {
        const auto& w = m.Muri.ElemGlob(numElemGlob, piano, num);
        e1 = {piano, w.Filo1};
        e2 = {piano, w.Filo2};
        break;
    }
    case EM_SolaioPannelloDx: case EM_SolaioPannelloSx: case EM_BalconeDx: case EM_BalconeSx: case EM_Tamponamento: {
        const auto c = m.Carichi.getCaricoGlob(numElemGlob, piano, num);
        e1 = {piano, c.Filo1};
        e2 = {piano, c.Filo2};
        break;
    }
    default: break;
    }
    // Kinds without a pair of end nodes leave both at 0 and come here too. One missing end is
    // enough to give -1 for both.
    if (e1.Num <= 0 || e2.Num <= 0) {
        idGlobN1 = idGlobN2 = -1;
        return;
    }
    // The identity is taken from the lowest copy of the node, so elements that meet at one point
    // from different storeys report the same node.
    idGlobN1 = m.GestioneNodi.getIdGlobale(pianoEstremoNodo(m, e1.Num, e1.Piano, false), e1.Num);
    idGlobN2 = m.GestioneNodi.getIdGlobale(pianoEstremoNodo(m, e2.Num, e2.Piano, false), e2.Num);
}

void getNodiVicini(const TInputMovra& m, int piano, int num, TPianoNum& a, TPianoNum& b)
{
    a = b = {0, 0};
    int trovati = 0;
    for (const auto& pn : m.getAsteNodo(piano, num)) {
        const auto x = m.GestioneAste.getAsta1(pn.Piano, pn.Num);
        // Storey and number must both match to recognise the initial end, because the same number
        // also occurs on other storeys. If they do not, the node is taken as the final end and the
        // initial one is the neighbour.
        const TPianoNum altro = x.Piano1 == piano && x.Filo1 == num ? TPianoNum{x.Piano2, x.Filo2} : TPianoNum{x.Piano1, x.Filo1};
        (trovati++ == 0 ? a : b) = altro;
        // Further members at the node are ignored: the neighbours are those of the first two
        // members in the order getAsteNodo lists them.
        if (trovati == 2)
            break;
    }
}

void idGlobNodiVicini(const TInputMovra& m, int piaNodo, int numNodo, int& idGlobN1, int& idGlobN2)
{
    TPianoNum a, b;
    getNodiVicini(m, piaNodo, numNodo, a, b);
    auto id = [&](const TPianoNum& p) {
        return p.Num <= 0 ? -1 : m.GestioneNodi.getIdGlobale(pianoEstremoNodo(m, p.Num, p.Piano, false), p.Num);
    };
    // The order is reversed: the second neighbour goes to idGlobN1 and the first to idGlobN2. With
    // a single member at the node, idGlobN1 is therefore the one left at -1.
    idGlobN1 = id(b);
    idGlobN2 = id(a);
}

bool vincoloNodoSuAsse(const TInputMovra& m, int piano, int num, bool spezzaSoloSuAsse, bool& onAxis,
                       vantor::TPoint3DS& vicinoA, vantor::TPoint3DS& vicinoB)
{
    onAxis = false;
    TPianoNum a, b;
    getNodiVicini(m, piano, num, a, b);
    // Two neighbours are needed to define an axis; with fewer, vicinoA and vicinoB are left as the
    // caller had them.
    if (a.Num <= 0 || b.Num <= 0)
        return false;
    const auto n = m.GestioneNodi.getNodo(piano, num);
    const auto na = m.GestioneNodi.getNodo(a.Piano, a.Num), nb = m.GestioneNodi.getNodo(b.Piano, b.Num);
    vicinoA = {na.X, na.Y, na.Z};
    vicinoB = {nb.X, nb.Y, nb.Z};
    using vantor::Matematica::confrS;
    const double dx = nb.X - na.X, dy = nb.Y - na.Y, dz = nb.Z - na.Z;
    // Neighbours at one plan position, as along a column, count as on the axis without looking at
    // the node's distance or at spezzaSoloSuAsse. Leaving here also keeps l2 from being zero in
    // the division below.
    if (confrS(std::hypot(dx, dy), 0, 1) == 0) {
        onAxis = true;
        return true;
    }
    // Distance of the node from the line through its neighbours.
    const double l2 = dx * dx + dy * dy + dz * dz;
    // The foot of the perpendicular is not limited to the stretch between the neighbours. With
    // these at (0,0,0) and (400,0,0) and the node at (100,0,3), u is 0.25 and the distance 3,
    // within the limit of 5, so the node is on the axis if spezzaSoloSuAsse is set; without that
    // flag the answer here is false.
    const double u = ((n.X - na.X) * dx + (n.Y - na.Y) * dy + (n.Z - na.Z) * dz) / l2;
    const double d = std::hypot(na.X + u * dx - n.X, na.Y + u * dy - n.Y, na.Z + u * dz - n.Z);
    onAxis = spezzaSoloSuAsse && confrS(d, 5, 1) <= 0;
    return onAxis;
}

// At equal distances the result is false, so the final node is taken.
bool nodoInizialePiuVicino(const TInputMovra& m, const TPianoNum& asta, const vantor::TPoint3DS& c)
{
    vantor::TPoint3DS a, b;
    EstremiAsta(m, asta.Piano, asta.Num, a, b);
    const double d1 = std::hypot(a.X - c.X, a.Y - c.Y, a.Z - c.Z), d2 = std::hypot(b.X - c.X, b.Y - c.Y, b.Z - c.Z);
    return d2 > d1;
}

bool ElementoPresente(const TInputMovra& m, TTipoElemMod3d tipo, int idGlob)
{
    const int n = NumeroElementi(m, tipo);
    // Kinds without a numbered list have a count of -1, and any identity of theirs is accepted.
    return n < 0 || (idGlob >= 1 && idGlob <= n);
}

namespace {
// The model's list that holds the elements of a kind (none for kinds the
// editor does not number).
const TGestioneElementi* GestioneDelTipo(const TInputMovra& m, TTipoElemMod3d tipo)
{
    switch (tipo) {
    case EM_Nodo: return &m.GestioneNodi;
    case EM_Asta: return &m.GestioneAste;
    case EM_Muro: return &m.Muri;
    case EM_Platea: return &m.SolaiPlatee;
    case EM_SolaioMaglia: return &m.SolaiMaglie;
    // These five kinds share one list and one run of global identities, so the count for any of
    // them is the count of them all.
    case EM_SolaioPannelloDx: case EM_SolaioPannelloSx: case EM_BalconeDx: case EM_BalconeSx: case EM_Tamponamento:
        return &m.Carichi;
    default: return nullptr;
    }
}
} // namespace

int NumeroElementi(const TInputMovra& m, TTipoElemMod3d tipo)
{
    const TGestioneElementi* g = GestioneDelTipo(m, tipo);
    return g ? g->getNumElemsGlob() : -1;
}

TInfoElemMod3d infoElemDaIdGlob(const TInputMovra& m, TTipoElemMod3d tipo, int idGlob)
{
    TInfoElemMod3d r;
    r.idGlob = idGlob;
    r.tipo = tipo;
    const TGestioneElementi* g = GestioneDelTipo(m, tipo);
    // For a kind without a list, piano and num keep their initial values. The identity is not
    // checked here; ElementoPresente does that.
    if (g) {
        const auto pn = g->getPianoNum(idGlob);
        r.piano = pn.Piano;
        r.num = pn.Num;
    }
    return r;
}

// ------------------------------------------------------- member display cache

TParametriAsta getParametriVisione3D(const TInputMovra& m, int piano, int num)
{
    const auto a = m.GestioneAste.getAsta1(piano, num);
    TParametriAsta p;
    p.tipo = static_cast<uint8_t>(a.TipoAsta);
    // A section number outside the model's types leaves the material at its default instead of
    // reading past the list.
    if (a.Sezione >= 1 && a.Sezione <= m.EditorTipologie.numTipologie())
        p.mater = m.EditorTipologie.Tipologia(a.Sezione).TipoMateriale;
    p.fondazione = a.Piano1 == 0 && a.Piano2 == 0;
    // Members on fixed lines belong to the frame that holds both lines; a
    // column to the first frame through its line.
    const TNodo n1 = m.GestioneNodi.getNodo(a.Piano1, a.Filo1), n2 = m.GestioneNodi.getNodo(a.Piano2, a.Filo2);
    // On nodes of Tipo 0 the node number is also the fixed line's number, which lets Filo1 and
    // Filo2 go to the frame test. A member with any other node keeps the default frame.
    if (n1.Tipo == 0 && n2.Tipo == 0)
        for (int t = 1; t <= m.Telai.numElems(); ++t)
            if (m.Telai.appartengonoFFTelaio(t, a.Filo1, a.Filo2)) {
                p.telaio = t;
                break;
            }
    p.deltaZ = a.DeltaZIni;
    return p;
}

// A snapshot indexed by storey and member number, with slot 0 unused. It does not follow later
// edits, so it has to be rebuilt after members, nodes, section types or frames change.
TMatParametriAste caricaParametriAste(const TInputMovra& m)
{
    const int np = std::max(m.DatiGenModello.StrutturaDatiGenerali.NumPiani, m.GestioneAste.numPiani());
    TMatParametriAste r(static_cast<std::size_t>(std::max(np, 0) + 1));
    for (int i = 0; i < static_cast<int>(r.size()); ++i) {
        auto& v = r[static_cast<std::size_t>(i)];
        v.resize(static_cast<std::size_t>(m.GestioneAste.numElementi(i) + 1));
        for (int j = 1; j < static_cast<int>(v.size()); ++j)
            v[static_cast<std::size_t>(j)] = getParametriVisione3D(m, i, j);
    }
    return r;
}

TParametriAsta getParametriAsta(const TInputMovra& m, const TMatParametriAste& cache, int piano, int num)
{
    // A member outside the snapshot, such as one added since, is read from the model; one inside
    // it is returned as it was when the snapshot was made.
    if (piano >= 0 && piano < static_cast<int>(cache.size()) && num >= 1 &&
        num < static_cast<int>(cache[static_cast<std::size_t>(piano)].size()))
        return cache[static_cast<std::size_t>(piano)][static_cast<std::size_t>(num)];
    return getParametriVisione3D(m, piano, num);
}

// The ends are the bare node positions; the member's own offsets, such as DeltaZIni, are not
// applied.
void EstremiAsta(const TInputMovra& m, int piano, int num, vantor::TPoint3DS& a, vantor::TPoint3DS& b)
{
    const auto x = m.GestioneAste.getAsta1(piano, num);
    const auto n1 = m.GestioneNodi.getNodo(x.Piano1, x.Filo1), n2 = m.GestioneNodi.getNodo(x.Piano2, x.Filo2);
    a = {n1.X, n1.Y, n1.Z};
    b = {n2.X, n2.Y, n2.Z};
}

// ---------------------------------------------------------------- slab panels

vantor::TVetPoint3DS PoligonoPiastra3D(const TInputMovra& m, const TSolai& coll, int num, int piano)
{
    std::vector<int> fili;
    vantor::TVetPoint3DS p = coll.getPoligono3D(num, piano, &fili);
    // Each vertex is moved by its node's distance from the storey level and not set to the node's
    // height, so an offset of the slab itself survives: with the level at 300 and the node at 320,
    // a vertex at 290 goes to 310. Vertices without a valid node number stay where they are.
    const double livello = m.DatiGenModello.getQuotaPiano(piano);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const int f = fili[i];
        if (f >= 1 && f <= m.GestioneNodi.numElementi(piano))
            p[i].Z = static_cast<float>(p[i].Z + (m.GestioneNodi.getNodo(piano, f).Z - livello));
    }
    return p;
}

bool PuntiComplanari(const vantor::TVetPoint3DS& p, double tolleranza)
{
    // Up to two points always lie in some plane, so no fit is tried. Otherwise the answer is the
    // fit's own verdict for the tolerance, and the plane it finds is dropped.
    if (p.size() < 3)
        return true;
    std::vector<vantor::TPoint3DD> d;
    d.reserve(p.size());
    for (const auto& q : p)
        d.push_back({q.X, q.Y, q.Z});
    vantor::Libreriag::TPianoZ piano;
    return vantor::Libreriag::PianoMinimiQuadrati(d, tolleranza, piano);
}

} // namespace modeleditor
