#include "checkdata/preparation/UConnettivitaStrutturale.h"

#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/ConnettivitaNodi.h"
#include "platform/nubrel/ConnettivitaSolaiNodi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"

namespace checkdata {

namespace {
constexpr uint8_t TipoVincoloCorpoRigido = 2;

// A node as the connectivity queries compare it: an index and whether that
// index is a constraint's number rather than a node's.
struct TIdNodoFE {
    int32_t Indice = 0;
    bool Vincolo = false;
    bool operator==(const TIdNodoFE&) const = default;
};

TIdNodoFE IdentitaNodoFE(const corlin::TSefInput& sef, bool master, int32_t nodo)
{
    if (master)
        return {nodo, true};
    const int32_t c = vantor::At(sef.Nodi, nodo).Master;
    if (c == 0 || vantor::At(sef.Master, c).Tipo != TipoVincoloCorpoRigido)
        return {nodo, false};
    return {c, true};
}
} // namespace

int32_t NodoFEEffettivo(const corlin::TSefInput& sef, bool master, int32_t nodo)
{
    return IdentitaNodoFE(sef, master, nodo).Indice;
}

bool ElementoFEToccaNodo(const corlin::TSefInput& sef, int32_t asta, bool master, int32_t nodo)
{
    // Entry 0 of the member list holds no member.
    if (asta < 1)
        vantor::LanciaRangeError(asta, 1, static_cast<long long>(sef.Aste.size()) - 1);
    const auto& a = vantor::At(sef.Aste, asta);
    const TIdNodoFE n = IdentitaNodoFE(sef, master, nodo);
    return IdentitaNodoFE(sef, false, a.NodoI) == n || IdentitaNodoFE(sef, false, a.NodoJ) == n;
}

int PiastreConvergentiNodo(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, int piano, int nodo,
                           std::vector<int32_t>& lista)
{
    lista.clear();
    const auto n = m.GestioneNodi.getNodo(piano, nodo);
    const TIdNodoFE id = IdentitaNodoFE(sef, n.Master != 0, n.IdGlobale);
    for (std::size_t j = 1; j < sef.Piastre.size(); ++j) {
        const auto& p = sef.Piastre[j];
        if (p.Tipo != 2)
            continue;
        for (std::size_t e = 1; e < p.Elementi.size(); ++e) {
            const auto& el = p.Elementi[e];
            for (int v = 0; v < el.NumVertici(); ++v)
                if (IdentitaNodoFE(sef, false, el.Nodi[static_cast<std::size_t>(v)]) == id)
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
            if (ElementoFEToccaNodo(sef, f, n.Master != 0, n.IdGlobale))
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
