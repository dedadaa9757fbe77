#include "platform/nubrel/ConnettivitaSolaiNodi.h"

#include <cmath>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Poligoni.h"

namespace nubrel {

int32_t IdentitaNodo(const TInputMovra& m, int piano, int nodo)
{
    const int32_t id = m.GestioneNodi.getNodo(piano, nodo).IdGlobale;
    return id != 0 ? id : -m.GestioneNodi.getIdGlobale(piano, nodo);
}

TFilo LeggiFiloNodo(const TInputMovra& m, int piano, int nodo)
{
    if (nodo >= 1 && nodo <= m.FiliFissi.numFili())
        return m.FiliFissi.getFilo(nodo);
    const auto& n = m.GestioneNodi.getNodo(piano, nodo);
    return m.FiliFissi.getFilo(m.GestioneAste.getAsta1(piano, n.AstaRif).Filo1);
}

int MuroTraDueNodi(const TInputMovra& m, int nodoA, int nodoB, int piano)
{
    const int32_t a = IdentitaNodo(m, piano, nodoA), b = IdentitaNodo(m, piano, nodoB);
    const int n = m.Muri.getNumElemsGlob();
    for (int g = 1; g <= n; ++g) {
        int p = 0, num = 0;
        const TMur w = m.Muri.getMuroGlob(g, p, num);
        if (m.Muri.eMuroHZero(num, p))
            continue;
        const int32_t i = IdentitaNodo(m, p, w.Filo1), f = IdentitaNodo(m, p, w.Filo2);
        if ((i == a && f == b) || (i == b && f == a))
            return g;
    }
    return 0;
}

int ContaVerticiSolaioNodo(const TInputMovra& m, int piano, int nodo)
{
    int r = 0;
    const auto& s = m.SolaiMaglie;
    for (int k = 1; k <= s.numElementi(piano); ++k) {
        const TSol& p = s.getMaglia(k, piano);
        if (p.NumVertici > TSol::MaxVertici)
            vantor::LanciaRangeError(p.NumVertici, 0, TSol::MaxVertici);
        for (int i = 1; i <= p.NumVertici; ++i)
            r += p.Vertici[i] == nodo ? 1 : 0;
    }
    return r;
}

int MaglieSolaioTraDueNodi(const TInputMovra& m, int nodoA, int nodoB, int piano, std::vector<int32_t>& lista)
{
    lista.clear();
    // Nodes on fixed lines stand at their storey's level.
    const double quota = m.DatiGenModello.getQuotaPiano(piano);
    const auto fa = LeggiFiloNodo(m, piano, nodoA), fb = LeggiFiloNodo(m, piano, nodoB);
    const auto& s = m.SolaiMaglie;
    const int n = s.getNumElemsGlob();
    for (int g = 1; g <= n; ++g) {
        int p = 0, num = 0;
        const TSol sol = s.getMagliaGlob(g, p, num);
        if (sol.NumVertici > TSol::MaxVertici)
            vantor::LanciaRangeError(sol.NumVertici, 0, TSol::MaxVertici);
        std::vector<int> nodi;
        const auto poli = s.getPoligono3D(num, p, &nodi);
        bool inA = false, inB = false;
        for (std::size_t i = 0; i < poli.size(); ++i) {
            const bool aQuota = std::abs(poli[i].Z - quota) <= 1;
            inA = inA || (nodi[i] == nodoA && aQuota);
            inB = inB || (nodi[i] == nodoB && aQuota);
        }
        if (inA && inB) {
            lista.push_back(g);
            continue;
        }
        vantor::TPointArrayS pa{};
        const int nv = static_cast<int>(poli.size());
        for (int i = 0; i < nv; ++i)
            pa[i] = {poli[static_cast<std::size_t>(i)].X, poli[static_cast<std::size_t>(i)].Y};
        // Only a panel of the nodes' own storey can lie between them.
        if (p == piano && nv >= 3 && vantor::Poligoni::In_Poligono(nv, pa, fa.X, fa.Y, 0.0001, 0.001, true) &&
            vantor::Poligoni::In_Poligono(nv, pa, fb.X, fb.Y, 0.0001, 0.001, true)) {
            lista.push_back(g);
            break;
        }
    }
    return static_cast<int>(lista.size());
}

} // namespace nubrel
