/*
 * Expands the elements of a beam span or a column into one entry per solver member.
 * AsteModelloDaSef builds the look-up from model member to first solver member, and both fill
 * functions take it as a parameter. They rely on the solver members of one model member being
 * numbered consecutively from its initial node. A span is listed from its first element to its
 * last, a column from its last to its first.
 */
#include "checkdata/preparation/UElemsAsteVerif.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <memory>
#include <string>

#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Controlli.h"

namespace checkdata {

TAstaModelloDi AsteModelloDaSef(const nubrel::TInputMovra& m, const corlin::TSefInput& sef)
{
    // First solver member of each model member, indexed by the model
    // member's global number: one pass over the members and a direct look-up
    // per entry (the lookup is made for every element a check reads).
    const int32_t nGlob = std::max(m.GestioneAste.getNumElemsGlob(), 0);
    // Copies of the returned function share this one table instead of duplicating it. Slot 0 is
    // spare, and a value of 0 means that the member has no solver member.
    auto primo = std::make_shared<std::vector<int32_t>>(static_cast<std::size_t>(nGlob) + 1, 0);
    // Entries count from 1, so the last usable index is the size less one; the smaller of that and
    // the declared count keeps the loop inside the array.
    const int ultima = std::min<int>(sef.NumAste, static_cast<int>(sef.Aste.size()) - 1);
    for (int e = 1; e <= ultima; ++e) {
        const int32_t g = sef.Aste[static_cast<std::size_t>(e)].AstaModello;
        // A number the model does not hold (a damaged results file) names
        // no member: its look-up says so.
        if (g <= 0 || g > nGlob)
            continue;
        // Members are visited in ascending order and the first one stays: if solver members 5, 6
        // and 7 belong to model member 2, its slot holds 5.
        auto& p = (*primo)[static_cast<std::size_t>(g)];
        if (p == 0)
            p = e;
    }
    // The model is captured by reference, but sef is not captured at all, so the solver input may
    // be released once this returns.
    return [&m, primo](int32_t glob) {
        const int32_t e = glob > 0 && static_cast<std::size_t>(glob) < primo->size()
                              ? (*primo)[static_cast<std::size_t>(glob)]
                              : 0;
        if (e == 0)
            throw vantor::EMovra("Asta " + std::to_string(glob) + " assente dal modello di calcolo");
        return TAstaModelloSef{e, m.GestioneAste.getAstaGlob(glob).Filo1};
    };
}

namespace {
float LunghezzaSef(const corlin::TSefInput& sef, int32_t m)
{
    const auto& a = vantor::At(sef.Aste, m);
    const auto& i = vantor::At(sef.Nodi, a.NodoI);
    const auto& j = vantor::At(sef.Nodi, a.NodoJ);
    return static_cast<float>(std::sqrt((j.X - i.X) * (j.X - i.X) + (j.Y - i.Y) * (j.Y - i.Y) + (j.Z - i.Z) * (j.Z - i.Z)));
}
uint8_t StazioniSef(const corlin::TSefInput& sef, int32_t m)
{
    // Ten subdivisions have eleven stations. The count must fit the byte returned, hence the bound
    // before the cast.
    const int n = vantor::At(sef.Aste, m).Suddivisioni + 1;
    if (n > 254)
        vantor::LanciaRangeError(n, 1, 254);
    return static_cast<uint8_t>(n);
}
} // namespace

// Each element gives as many entries as it has segments, all with an equal share of its length:
// 600 in 3 segments gives 200 each. LuciSef instead holds the length measured between the solver
// nodes.
void RiempiElemsAsteVerifCampata(const corlin::TSefInput& sef, const TAstaModelloDi& asta, TListaElem& aste,
                                 TElemsAsteVerif& el)
{
    el.Clear();
    const int32_t n = aste.Conta();
    for (int32_t j = 1; j <= n; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        const auto m = asta(vantor::At(aste.Id, j).Glob);
        // The count is taken from the element's first solver member and used for all its segments.
        vantor::At(aste.NSez, j) = StazioniSef(sef, m.IndSef);
        const int seg = vantor::At(aste.Segmenti, j);
        if (seg < 1)
            vantor::LanciaRangeError(seg, 1, 255);
        const float l = aste.Luci[jj] / static_cast<float>(seg);
        const bool avanti = vantor::At(aste.Nodi, j) == m.NodoIniziale;
        for (int t = 1; t <= seg; ++t) {
            // An element run against its model direction takes its solver members backwards: with
            // first member 10 and 3 segments the order is 12, 11, 10.
            const int q = avanti ? t : seg - t + 1;
            el.Incrementa();
            const auto k = static_cast<std::size_t>(el.Num - 1);
            el.IdGlob[k] = aste.Id[jj].Glob;
            el.IndSef[k] = m.IndSef + q - 1;
            el.LuciSef[k] = LunghezzaSef(sef, el.IndSef[k]);
            el.Luci[k] = l;
            el.LuciAssi[k] = l;
            el.NSez[k] = aste.NSez[jj];
            el.AlzoRad[k] = aste.AlzoRad[jj];
            el.NodiInp[k + 1] = 0;
            el.AstaNonInv[k] = aste.NonInvert[jj];
        }
        // NodiInp has one more slot than there are entries. Nodes inside an element stay 0 and
        // just its ends carry a model node, so 3 segments give start, 0, 0, end. The next
        // element's start falls on the slot of this one's end.
        el.NodiInp[static_cast<std::size_t>(el.Num - seg)] = aste.Nodi[jj];
        el.NodiInp[static_cast<std::size_t>(el.Num)] = vantor::At(aste.Nodi, j + 1);
    }
}

void CopiaElemsAsteVerif(const TElemsAsteVerif& da, TElemsAsteVerif& a)
{
    a.Ridimenziona(da.Num);
    a = da;
    a.Alloca();
}

// Works like the span version, but aste is const, so the station counts are not written back, and
// no input nodes, axis lengths or AlzoRad are set here.
void RiempiElemsAsteVerifColonna(const corlin::TSefInput& sef, const TAstaModelloDi& asta, const TListaElem& aste,
                                 TElemsAsteVerif& el)
{
    el.Clear();
    for (int32_t j = aste.Conta(); j >= 1; --j) {
        const auto jj = static_cast<std::size_t>(j);
        const float L = vantor::At(aste.Luci, j);
        // Skipped before the look-up, so a negligible element that the solver does not hold raises
        // no error.
        if (L <= 1)
            continue;
        const auto m = asta(aste.Id[jj].Glob);
        const uint8_t nsez = StazioniSef(sef, m.IndSef);
        const int seg = aste.Segmenti[jj];
        if (seg < 1)
            vantor::LanciaRangeError(seg, 1, 255);
        const bool avanti = aste.Nodi[jj] == m.NodoIniziale;
        for (int t = 1; t <= seg; ++t) {
            const int q = avanti ? t : seg - t + 1;
            el.Incrementa();
            const auto k = static_cast<std::size_t>(el.Num - 1);
            el.IdGlob[k] = aste.Id[jj].Glob;
            el.NSez[k] = nsez;
            el.Luci[k] = L / static_cast<float>(seg);
            el.IndSef[k] = m.IndSef + q - 1;
            el.LuciSef[k] = LunghezzaSef(sef, el.IndSef[k]);
            el.AstaNonInv[k] = 1;
        }
    }
}

} // namespace checkdata
