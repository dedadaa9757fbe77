/*
 * Sizes, clears and copies the solver input and the plot data, and answers two small lookups on
 * them: the column of a check kind and the ordinate of a spectrum. Sizes asked for by a count go
 * through one helper that adds the dummy entry 0. The load-resizing copies read the number of
 * conditions from the copied action list, so that list has to be complete before they run. The
 * zeroing variant first runs the plain resizing copy, then clears the tail of the same arrays, so
 * an array added to one walk belongs in the other too.
 */
#include "platform/corlin/Sef_variabili.h"

#include <algorithm>
#include <type_traits>

#include "platform/vantor/Errori.h"

namespace corlin {

namespace {

// A highest used number becomes a list length: 3 gives 4 entries, 0 leaves the dummy alone. The
// sign is tested before the cast, which would turn -1 into a huge unsigned size.
std::size_t Conteggio(int n)
{
    if (n < 0)
        throw vantor::ERangeError("conteggio negativo " + std::to_string(n));
    return static_cast<std::size_t>(n) + 1;
}

// Growing keeps the old entries and appends value-initialised ones; shrinking drops the tail.
template <class V>
void Ridimensiona(V& v, std::size_t n)
{
    v.resize(n);
}

} // namespace

void initZeroSefInput(TSefInput& s, int numMaster)
{
    // Replacing the whole record first drops every list and setting of an earlier use; the
    // one-entry action list then makes NumAzioni() 0.
    s = TSefInput{};
    s.Azioni.resize(1);
    s.Nodi.resize(1);
    s.Sezioni.resize(1);
    s.Terreni.resize(1);
    s.Aste.resize(1);
    s.Piastre.resize(1);
    s.ParamRigFes.resize(1);
    s.Master.resize(Conteggio(numMaster));
    s.NumMaster = numMaster;
}

void initZeroSefInput(int numNodi, int numSezioni, int numTerreni, int numAste, int numPiastre, int numMaster,
                      const void*, const void*, TSefInput& s, bool)
{
    // Has to come first, since it resets the record and would wipe lists and counts set before it.
    initZeroSefInput(s, numMaster);
    s.Nodi.resize(Conteggio(numNodi));
    s.Sezioni.resize(Conteggio(numSezioni));
    s.Terreni.resize(Conteggio(numTerreni));
    s.Aste.resize(Conteggio(numAste));
    s.Piastre.resize(Conteggio(numPiastre));
    s.NumNodi = numNodi;
    s.NumSezioni = numSezioni;
    s.NumTerreni = numTerreni;
    s.NumAste = numAste;
    s.NumPiastre = numPiastre;
}

void initZeroDatiPlot(int numAste, int numPiastre, TPlot3DDatiGr& p)
{
    p = TPlot3DDatiGr{};
    p.Aste.resize(Conteggio(numAste));
    p.Piastre.resize(Conteggio(numPiastre));
    p.Azioni.resize(1);
}

void CopiaDatiPlot(const TPlot3DDatiGr& da, TPlot3DDatiGr& a)
{
    a = da;
}

void addAzione(const std::string& nome, bool visibile, TPlot3DDatiGr& p)
{
    if (p.Azioni.empty())
        p.Azioni.resize(1);
    // The size includes the dummy: at 60 entries there are 59 conditions and one more fits, at 61
    // the limit is reached.
    if (static_cast<int>(p.Azioni.size()) > MaxAzioniSef)
        throw vantor::ERangeError("più di " + std::to_string(MaxAzioniSef) + " condizioni di carico");
    // Cut on a character boundary: names are UTF-8.
    std::string n = nome;
    std::size_t caratteri = 0, i = 0;
    for (; i < n.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte
        // letter is one character. The loop stops on the first byte of the 21st character, and a
        // shorter name runs to its end uncut.
        if ((static_cast<unsigned char>(n[i]) & 0xC0) != 0x80) {
            if (caratteri == 20)
                break;
            ++caratteri;
        }
    }
    n.resize(i);
    p.Azioni.push_back({n, visibile});
}

void copiaSefInput(const TSefInput& da, TSefInput& a)
{
    a = da;
}

void copiaSefInput_ridimensionaVettoriCarichi(const TSefInput& da, TSefInput& a)
{
    a = da;
    const std::size_t n = static_cast<std::size_t>(a.NumAzioni() + 1);
    auto nodo = [n](auto& x) {
        Ridimensiona(x.Forze, n);
        Ridimensiona(x.Momenti, n);
        Ridimensiona(x.Spostamenti, n);
    };
    for (auto& x : a.Nodi)
        nodo(x);
    for (auto& x : a.Master)
        nodo(x);
    for (auto& x : a.Aste) {
        Ridimensiona(x.CarichiGlobali, n);
        Ridimensiona(x.CarichiLocali, n);
        for (auto& c : x.CarichiEstremi)
            Ridimensiona(c, n);
        // Indexed by condition first, so an added condition gets an empty row without envelope
        // columns.
        Ridimensiona(x.RigFes, n);
    }
    for (auto& x : a.Piastre) {
        Ridimensiona(x.CarichiGlobali, n);
        Ridimensiona(x.CarichiLocali, n);
        Ridimensiona(x.RigFes, n);
        for (auto& e : x.Elementi) {
            Ridimensiona(e.CarichiGlobali, n);
            Ridimensiona(e.CarichiLocali, n);
        }
        for (auto& l : x.CarLati) {
            Ridimensiona(l.CarichiGlobali, n);
            Ridimensiona(l.CarichiLocali, n);
        }
    }
}

void copiaSefInput_ridimensionaVettoriCarichi(const TSefInput& da, TSefInput& a, int primaDaAzzerare)
{
    if (&da != &a)
        copiaSefInput_ridimensionaVettoriCarichi(da, a);
    else {
        // With one object as both source and target, a temporary keeps the source intact while the
        // target is rewritten.
        const TSefInput copia = da;
        copiaSefInput_ridimensionaVettoriCarichi(copia, a);
    }
    const std::size_t primo = static_cast<std::size_t>(std::max(primaDaAzzerare, 0));
    // With primo 3 and five entries, 3 and 4 are cleared; a start past the end clears nothing.
    // Rows of RigFes become empty.
    auto azzera = [primo](auto& v) {
        for (std::size_t k = primo; k < v.size(); ++k)
            v[k] = typename std::decay_t<decltype(v)>::value_type{};
    };
    auto nodo = [&](auto& x) {
        azzera(x.Forze);
        azzera(x.Momenti);
        azzera(x.Spostamenti);
    };
    for (auto& x : a.Nodi)
        nodo(x);
    for (auto& x : a.Master)
        nodo(x);
    for (auto& x : a.Aste) {
        azzera(x.CarichiGlobali);
        azzera(x.CarichiLocali);
        for (auto& c : x.CarichiEstremi)
            azzera(c);
        azzera(x.RigFes);
    }
    for (auto& x : a.Piastre) {
        azzera(x.CarichiGlobali);
        azzera(x.CarichiLocali);
        azzera(x.RigFes);
        for (auto& e : x.Elementi) {
            azzera(e.CarichiGlobali);
            azzera(e.CarichiLocali);
        }
        for (auto& l : x.CarLati) {
            azzera(l.CarichiGlobali);
            azzera(l.CarichiLocali);
        }
    }
}

void copiaMatrice(const TSefMatriceI& da, TSefMatriceI& a)
{
    a = da;
}

TSefTipParamRigFes getParamRigFesDefault()
{
    return TSefTipParamRigFes{};
}

int getPosTipoVerDinamica(const TSefInput& in, TTipoVerifica tipo)
{
    for (std::size_t k = 0; k < in.TipiVerifica.size(); ++k)
        if (in.TipiVerifica[k] == tipo)
            return static_cast<int>(k);
    return -1;
}

double OrdinataSpettro(const TSpettro& spettro, double T)
{
    const auto& x = spettro.Periodi;
    const auto& y = spettro.Accelerazioni;
    if (x.empty() || x.size() != y.size())
        return 0;
    if (T <= x.front())
        return y.front();
    if (T >= x.back())
        return y.back();
    // The end checks above leave T strictly inside, so j is at least 1 and x[j] exists and lies
    // beyond T. Periods 0.1 and 0.5 with ordinates 200 and 400 at T = 0.2 give t = 0.25 and 250.
    const auto j = static_cast<std::size_t>(std::upper_bound(x.begin(), x.end(), T) - x.begin());
    const double t = (T - x[j - 1]) / (x[j] - x[j - 1]);
    return y[j - 1] + t * (y[j] - y[j - 1]);
}

} // namespace corlin
