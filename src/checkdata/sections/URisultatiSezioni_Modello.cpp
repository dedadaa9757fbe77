// The section results read against the model (its base-envelope switch) and
// the serviceability records of the section-check package held as the bytes
// the column and span records store.
#include <cstring>

#include "checkdata/sections/URisultatiSezioni.h"
#include "platform/nubrel/Inputmovra.h"

namespace checkdata {

corlin::TTipoVerifica SceltaInviluppoBase(const nubrel::TInputMovra& modello)
{
    return modello.DatiGenModello.StrutturaDatiGenerali.Opzioni.InviluppoBase != 0 ? 5 : 0;
}

// Reduces the model to its switch and hands over to the overload that takes a bool, which applies
// the signs.
void CopiaRisultatoSezione(const TMomResELEMENTO& da, const nubrel::TInputMovra& modello, uint8_t* a140)
{
    CopiaRisultatoSezione(da, SceltaInviluppoBase(modello) == 5, a140);
}

// A plain byte copy: it relies on the packed layout and on the static_assert that fixes the record
// at 40 bytes. Reordering or widening a field would change what the column and span records store.
TTensioniSezione ImmagineTensioni(const TTensioniSezione_SLE_Elemento& t)
{
    TTensioniSezione r;
    std::memcpy(r.data(), &t, sizeof t);
    return r;
}

TFessurazioneSezione ImmagineFessurazione(const TFessurazione_SLE_Elemento& f)
{
    TFessurazioneSezione r;
    std::memcpy(r.data(), &f, sizeof f);
    return r;
}

namespace {
// Converts entry by entry and keeps order and nesting. An empty combination stays empty, which is
// what later clears its flag, and source indices mean the same before and after.
template <class E, class I, class Conv>
std::array<std::vector<std::vector<I>>, 3> ImmaginiSle(const std::array<std::vector<std::vector<E>>, 3>& ris,
                                                       Conv conv)
{
    std::array<std::vector<std::vector<I>>, 3> out;
    for (std::size_t c = 0; c < 3; ++c) {
        out[c].reserve(ris[c].size());
        for (const auto& sezione : ris[c]) {
            std::vector<I> v;
            v.reserve(sezione.size());
            for (const auto& e : sezione)
                v.push_back(conv(e));
            out[c].push_back(std::move(v));
        }
    }
    return out;
}
} // namespace

void SalvaTensioniSleColonna(const std::vector<int>& nSez, const std::vector<float>& luci,
                             const std::array<TVetTensioniSezione_SLE, 3>& ris, const TOpzioniSleColonna& o,
                             TColonnaSLE sle)
{
    // The converted lists hold byte images, so overload resolution picks the byte version and this
    // is no recursion. The temporary lives until that call returns.
    SalvaTensioniSleColonna(nSez, luci, ImmaginiSle<TTensioniSezione_SLE_Elemento, TTensioniSezione>(ris, ImmagineTensioni),
                            o, sle);
}

void SalvaFessurazioniSleColonna(const std::vector<int>& nSez, const std::vector<float>& luci,
                                 const std::array<TVetFessurazione_SLE, 3>& ris, const TOpzioniSleColonna& o,
                                 TColonnaSLE sle)
{
    SalvaFessurazioniSleColonna(
        nSez, luci, ImmaginiSle<TFessurazione_SLE_Elemento, TFessurazioneSezione>(ris, ImmagineFessurazione), o, sle);
}

} // namespace checkdata
