#include "checks/global/UMoltiplicatoriPGA.h"

#include <algorithm>
#include <exception>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"

namespace checks {

namespace {

// The entries the solver input really holds: its count, within the list it
// carries.
int ElementiAstaPGA(const corlin::TSefInput& sef)
{
    return std::max(0, std::min<int>(sef.NumAste, static_cast<int>(sef.Aste.size()) - 1));
}
int ElementiPiastraPGA(const corlin::TSefInput& sef)
{
    return std::max(0, std::min<int>(sef.NumPiastre, static_cast<int>(sef.Piastre.size()) - 1));
}

template <class TVoce> void ScriviLamdaPGA(TVoce& v, int codice, double lamda)
{
    (codice == CodicePGA_SLO ? v.LamdaSlo : v.LamdaSld) = lamda;
}

} // namespace

namespace {

// From solver member element `elemento` on, while the elements name the
// same model member: `f` on each entry (`dati` grown to the solver's
// member count when shorter). Returns the entries visited.
template <class F> int PerElementiMembroPGA(const corlin::TSefInput& sef, int elemento, TVetDatiAstaPGA& dati, F&& f)
{
    const int n = ElementiAstaPGA(sef);
    if (elemento < 1 || elemento > n)
        return 0;
    if (dati.size() < static_cast<std::size_t>(n) + 1)
        dati.resize(static_cast<std::size_t>(n) + 1);
    // A member is meshed into consecutive solver elements that name it.
    const int32_t membro = sef.Aste[static_cast<std::size_t>(elemento)].AstaModello;
    int visitati = 0;
    for (int i = elemento; i <= n && sef.Aste[static_cast<std::size_t>(i)].AstaModello == membro; ++i) {
        f(dati[static_cast<std::size_t>(i)]);
        ++visitati;
    }
    return visitati;
}

// Every member of a span's or column's member list from its first solver
// element; a member no longer in the model is left out.
template <class F>
int PerMembriListaPGA(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, const checkdata::TListaElem& aste,
                      TVetDatiAstaPGA& dati, F&& f)
{
    int visitati = 0;
    for (int j = 1; j <= aste.Conta() && static_cast<std::size_t>(j) < aste.Id.size(); ++j) {
        const int glob = aste.Id[static_cast<std::size_t>(j)].Glob;
        int prima = 0;
        try {
            prima = m.GestioneAste.getAstaGlob(glob).IndiceSef[0];
        } catch (const std::exception&) {
            continue;
        }
        visitati += PerElementiMembroPGA(sef, prima, dati, f);
    }
    return visitati;
}

} // namespace

int AssegnaLamdaAste(const corlin::TSefInput& sef, int codice, int elemento, double lamda, TVetDatiAstaPGA& dati)
{
    return PerElementiMembroPGA(sef, elemento, dati, [&](TDatiAstaPGA& v) { ScriviLamdaPGA(v, codice, lamda); });
}

int AssegnaLamdaPiastre(const corlin::TSefInput& sef, int codice, int piastra, double lamda,
                        TVetDatiPiastraPGA& dati)
{
    const int n = ElementiPiastraPGA(sef);
    if (piastra < 1 || piastra > n)
        return 0;
    if (dati.size() < static_cast<std::size_t>(n) + 1)
        dati.resize(static_cast<std::size_t>(n) + 1);
    // A wall's mesh may be split into several plates: they follow the first
    // and carry the same owner.
    const int32_t parete = sef.Piastre[static_cast<std::size_t>(piastra)].NumeroGlobale;
    int assegnate = 0;
    for (int g = piastra; g <= n && sef.Piastre[static_cast<std::size_t>(g)].NumeroGlobale == parete; ++g) {
        ScriviLamdaPGA(dati[static_cast<std::size_t>(g)], codice, lamda);
        ++assegnate;
    }
    return assegnate;
}

int AssegnaLamdaMembriPGA(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                          const checkdata::TListaElem& aste, int codice, double lamda, TVetDatiAstaPGA& dati)
{
    return PerMembriListaPGA(m, sef, aste, dati, [&](TDatiAstaPGA& v) { ScriviLamdaPGA(v, codice, lamda); });
}

int ImpostaDatiAstaPGA(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, const checkdata::TListaElem& aste,
                       bool duttile, double q, TVetDatiAstaPGA& dati)
{
    return PerMembriListaPGA(m, sef, aste, dati, [&](TDatiAstaPGA& v) {
        v.Duttile = duttile;
        if (q != 0)
            v.Q = q;
    });
}

int AssegnaLamdaPiastreParete(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                              const checkdata::TListaElem& elem, int codice, double lamda, TVetDatiPiastraPGA& dati)
{
    int assegnate = 0;
    for (int k = 1; k <= elem.Conta() && static_cast<std::size_t>(k) < elem.Id.size(); ++k) {
        const checkdata::TListaElem_Id id = elem.Id[static_cast<std::size_t>(k)];
        int prima = 0;
        try {
            prima = m.Muri.getIndiceSef(id.LocNum, id.LocPia);
        } catch (const std::exception&) {
            continue;
        }
        assegnate += AssegnaLamdaPiastre(sef, codice, prima, lamda, dati);
    }
    return assegnate;
}

} // namespace checks
