#include "platform/vantor/Usort.h"

#include <algorithm>
#include <numeric>

namespace vantor::Usort {

namespace {
template <class V>
void Ordina(V& v, TVetInteger* Indici, bool Decrescente)
{
    TVetInteger ind(v.size());
    std::iota(ind.begin(), ind.end(), 0);
    std::stable_sort(ind.begin(), ind.end(), [&](int a, int b) {
        return Decrescente ? v[static_cast<std::size_t>(b)] < v[static_cast<std::size_t>(a)]
                           : v[static_cast<std::size_t>(a)] < v[static_cast<std::size_t>(b)];
    });
    V s(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        s[i] = v[static_cast<std::size_t>(ind[i])];
    v.swap(s);
    if (Indici)
        *Indici = std::move(ind);
}
} // namespace

void Sort_bubble(TVetDouble& Valori, TVetInteger* Indici, bool Decrescente) { Ordina(Valori, Indici, Decrescente); }
void Sort_bubble(TVetSingle& Valori, TVetInteger* Indici, bool Decrescente) { Ordina(Valori, Indici, Decrescente); }
void Sort_bubble(TVetInteger& Valori, TVetInteger* Indici, bool Decrescente) { Ordina(Valori, Indici, Decrescente); }

} // namespace vantor::Usort
