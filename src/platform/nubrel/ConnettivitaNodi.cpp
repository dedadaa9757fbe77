#include "platform/nubrel/ConnettivitaNodi.h"

#include "platform/nubrel/ConnettivitaSolaiNodi.h"
#include "platform/nubrel/Inputmovra.h"

namespace nubrel {

int AstaTraDueNodi(const TInputMovra& m, int nodoA, int pianoA, int nodoB, int pianoB, bool esclOrizz, bool esclVert)
{
    const int32_t a = IdentitaNodo(m, pianoA, nodoA), b = IdentitaNodo(m, pianoB, nodoB);
    const int n = m.GestioneAste.getNumElemsGlob();
    for (int g = 1; g <= n; ++g) {
        int piano = 0, num = 0;
        TAstaMovra asta;
        m.GestioneAste.getAstaGlob(g, piano, num, asta);
        if (AstaOrizzontale(asta.TipoAsta)) {
            if (esclOrizz)
                continue;
        } else if (esclVert || m.ePilHZero(piano, num)) {
            continue;
        }
        const int32_t i = IdentitaNodo(m, asta.Piano1, asta.Filo1), f = IdentitaNodo(m, asta.Piano2, asta.Filo2);
        if ((i == a && f == b) || (i == b && f == a))
            return g;
    }
    return 0;
}

int AsteConvergentiNodo(const TInputMovra& m, int piano, int nodo, std::vector<int32_t>& lista, bool esclVert,
                        bool indiceFE, bool soloFE, bool esclOrizz, bool azzera)
{
    if (azzera)
        lista.clear();
    const int n = m.GestioneAste.getNumElemsGlob();
    for (int g = 1; g <= n; ++g) {
        const TAstaMovra a = m.GestioneAste.getAstaGlob(g);
        if (soloFE && a.PrimoElementoFinito == 0)
            continue;
        int sezione = a.Sezione;
        const bool orizz = AstaOrizzontale(a.TipoAsta);
        if ((esclVert && !orizz) || (esclOrizz && orizz))
            sezione = 0;
        if (sezione <= 0 || a.Escludi != 0)
            continue;
        const int32_t valore = indiceFE ? a.PrimoElementoFinito : g;
        if (a.Piano1 == piano && a.Filo1 == nodo)
            lista.push_back(valore);
        if (a.Piano2 == piano && a.Filo2 == nodo)
            lista.push_back(valore);
    }
    return static_cast<int>(lista.size());
}

int ContaAsteConvergentiNodo(const TInputMovra& m, int piano, int nodo, bool esclVert, bool indiceFE, bool soloFE,
                             bool esclOrizz)
{
    std::vector<int32_t> l;
    return AsteConvergentiNodo(m, piano, nodo, l, esclVert, indiceFE, soloFE, esclOrizz, true);
}

namespace {
bool MuroAlNodo(const TInputMovra& m, const TMur& w, int piano, int nodo, bool globale)
{
    if (!globale)
        return w.Filo1 == nodo || w.Filo2 == nodo;
    const int32_t id = IdentitaNodo(m, piano, nodo);
    return IdentitaNodo(m, piano, w.Filo1) == id || IdentitaNodo(m, piano, w.Filo2) == id;
}
} // namespace

int MuriConvergentiNodo(const TInputMovra& m, int piano, int nodo, std::vector<int32_t>& lista, bool globale)
{
    lista.clear();
    const int n = m.Muri.getNumElemsGlob();
    for (int g = 1; g <= n; ++g) {
        int p = 0, num = 0;
        const TMur w = m.Muri.getMuroGlob(g, p, num);
        if (p == piano && MuroAlNodo(m, w, piano, nodo, globale))
            lista.push_back(g);
    }
    return static_cast<int>(lista.size());
}

int MuriConvergentiNodoPiano(const TInputMovra& m, int piano, int nodo, std::vector<int32_t>& lista, bool globale)
{
    lista.clear();
    if (globale && nodo > m.GestioneNodi.numElementi(piano))
        return 0;
    const int n = m.Muri.numElementi(piano);
    for (int k = 1; k <= n; ++k)
        if (MuroAlNodo(m, m.Muri.getMuro(k, piano), piano, nodo, globale))
            lista.push_back(k);
    return static_cast<int>(lista.size());
}

int ContaMuriConvergentiNodo(const TInputMovra& m, int piano, int nodo, bool globale)
{
    std::vector<int32_t> l;
    return MuriConvergentiNodo(m, piano, nodo, l, globale);
}

} // namespace nubrel
