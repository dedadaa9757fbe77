#include "checkdata/UConnettivitaStrutturale.h"

#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/ConnettivitaNodi.h"
#include "platform/nubrel/ConnettivitaSolaiNodi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"

namespace checkdata {

namespace {
// Whether finite-element node `fe` is the model node of global index `b`:
// itself, or tied to the same rigid constraint; a master node's global index
// is its constraint's number.
bool NodoFECorrisponde(const corlin::TSefInput& sef, int32_t b, bool master, int32_t fe)
{
    const int32_t cfe = vantor::At(sef.Nodi, fe).Master;
    if (master)
        return cfe == b;
    const int32_t cb = vantor::At(sef.Nodi, b).Master;
    if (cb == 0)
        return fe == b;
    return cfe == cb;
}
} // namespace

int PiastreConvergentiNodo(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, int piano, int nodo,
                           std::vector<int32_t>& lista)
{
    lista.clear();
    const auto n = m.GestioneNodi.getNodo(piano, nodo);
    for (std::size_t j = 1; j < sef.Piastre.size(); ++j) {
        const auto& p = sef.Piastre[j];
        if (p.Tipo != 2)
            continue;
        for (std::size_t e = 1; e < p.Elementi.size(); ++e) {
            const auto& el = p.Elementi[e];
            for (int v = 0; v < el.NumVertici(); ++v)
                if (NodoFECorrisponde(sef, n.IdGlobale, n.Master != 0, el.Nodi[static_cast<std::size_t>(v)]))
                    lista.push_back(static_cast<int32_t>(j));
        }
    }
    return static_cast<int>(lista.size());
}

int ContaPiastreConvergentiNodo(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, int piano, int nodo)
{
    std::vector<int32_t> l;
    return PiastreConvergentiNodo(m, sef, piano, nodo, l);
}

int AsteConvergentiNodoStrutturale(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, int piano, int nodo,
                                   std::vector<int32_t>& lista, bool esclVert, bool indiceFE, bool soloFE,
                                   bool esclOrizz)
{
    lista.clear();
    const auto n = m.GestioneNodi.getNodo(piano, nodo);
    const int na = m.GestioneAste.getNumElemsGlob();
    const auto nfe = static_cast<int32_t>(sef.Aste.size()) - 1;
    for (int g = 1; g <= na; ++g) {
        const nubrel::TAstaMovra a = m.GestioneAste.getAstaGlob(g);
        if (soloFE && a.PrimoElementoFinito == 0)
            continue;
        int sezione = a.Sezione;
        const bool orizz = nubrel::AstaOrizzontale(a.TipoAsta);
        if ((esclVert && !orizz) || (esclOrizz && orizz))
            sezione = 0;
        if (sezione <= 0 || a.Escludi != 0 || a.PrimoElementoFinito <= 0)
            continue;
        const int32_t valore = indiceFE ? a.PrimoElementoFinito : g;
        const int32_t proprietario = vantor::At(sef.Aste, a.PrimoElementoFinito).AstaModello;
        for (int32_t f = a.PrimoElementoFinito; f <= nfe && sef.Aste[static_cast<std::size_t>(f)].AstaModello == proprietario;
             ++f) {
            const auto& fe = sef.Aste[static_cast<std::size_t>(f)];
            if (NodoFECorrisponde(sef, n.IdGlobale, n.Master != 0, fe.NodoI) ||
                NodoFECorrisponde(sef, n.IdGlobale, n.Master != 0, fe.NodoJ))
                lista.push_back(valore);
        }
    }
    return static_cast<int>(lista.size());
}

int ContaConnessioniNodo(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, int piano, int nodo)
{
    int r = nubrel::ContaAsteConvergentiNodo(m, piano, nodo, false, false, false, false);
    r = vantor::SommaChk(r, nubrel::ContaMuriConvergentiNodo(m, piano, nodo, false));
    r = vantor::SommaChk(r, nubrel::ContaVerticiSolaioNodo(m, piano, nodo));
    r = vantor::SommaChk(r, ContaPiastreConvergentiNodo(m, sef, piano, nodo));
    const auto n = m.GestioneNodi.getNodo(piano, nodo);
    int extra = (n.NumVincolo > 0 ? 1 : 0) + (n.Vincoli != 0 ? 1 : 0);
    for (float k : n.Molle)
        extra += k != 0 ? 1 : 0;
    for (const auto& f : n.Forze)
        for (float v : f)
            extra += v != 0 ? 1 : 0;
    return vantor::SommaChk(r, extra);
}

TCollegamentoNodo ClassificaCollegamentoNodo(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, int piano,
                                             int nodo)
{
    TCollegamentoNodo r;
    r.Conteggio = nubrel::ContaAsteConvergentiNodo(m, piano, nodo, false, false, false, false);
    const int ultimo = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    if (r.Conteggio <= 1 && nubrel::ContaVerticiSolaioNodo(m, piano, nodo) > 0)
        r.Conteggio = 2;
    if (r.Conteggio <= 1 && piano > 0 && nubrel::ContaMuriConvergentiNodo(m, piano, nodo, false) > 0)
        r.Conteggio = 2;
    if (r.Conteggio <= 1 && piano < ultimo && nubrel::ContaMuriConvergentiNodo(m, piano + 1, nodo, false) > 0)
        r.Conteggio = 2;
    if (r.Conteggio <= 1 && ContaPiastreConvergentiNodo(m, sef, piano, nodo) > 0)
        r.Conteggio = 2;
    r.FlagA = r.FlagB = r.Conteggio > 1;
    return r;
}

} // namespace checkdata
