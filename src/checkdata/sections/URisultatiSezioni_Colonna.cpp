// Column results: the middle section of the stations and the
// serviceability stresses and crack widths of the three sections.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "checkdata/sections/URisultatiSezioni.h"
#include "platform/vantor/Controlli.h"

namespace checkdata {

// The stations of the spans are walked in order, x adding up the station step, and the one nearest
// to mid-height is kept. idx moves on only when a station is accepted, so it counts the accepted
// ones and stays below nSorgenti. Example: one span of 300 with 4 stations and luce 300 gives
// distances 150, 50, 50, 150, so the result is index 2 at x = 200.
std::optional<TSezioneMediaColonna> SezioneMediaColonna(const std::vector<int>& nSez, const std::vector<float>& luci,
                                                        double luce, std::size_t nSorgenti)
{
    std::optional<TSezioneMediaColonna> r;
    const double meta = luce / 2.0;
    double best = 32000, x = 0;
    std::size_t idx = 0;
    for (std::size_t k = 0; k < nSez.size(); ++k) {
        const int n = nSez[k];
        if (n < 1 || n > 255)
            vantor::LanciaRangeError(n, 1, 255);
        for (int s = 1; s <= n; ++s) {
            // Equally near stations: the later one wins, so <=.
            if (std::abs(meta - x) <= best && idx < nSorgenti) {
                r = TSezioneMediaColonna{idx, x};
                best = std::abs(meta - x);
                ++idx;
            }
            // A span with one station has no step: adding 0 avoids a division by zero.
            x += n > 1 ? vantor::At(luci, static_cast<long long>(k)) / (n - 1) : 0.0;
        }
    }
    return r;
}

namespace {
// The three entries (first, middle, last) of one combination written by
// `scrivi(entry, source index)`; the middle one as the sections option says.
template <class F>
void TreSezioni(const std::vector<int>& nSez, const std::vector<float>& luci, const TOpzioniSleColonna& o,
                std::size_t nSorgenti, F scrivi)
{
    // With no source, no entry is written and the bytes of the record stay as they were.
    if (nSorgenti == 0)
        return;
    scrivi(0, 0);
    scrivi(2, nSorgenti - 1);
    // Option 0 looks for the station nearest to mid-height, option 2 takes the second source. With
    // other values the middle entry is left unwritten.
    if (o.VerifSoloTestaPiede == 0) {
        if (const auto m = SezioneMediaColonna(nSez, luci, o.Luce, nSorgenti))
            scrivi(1, m->Indice);
    } else if (o.VerifSoloTestaPiede == 2) {
        scrivi(1, 1);
    }
}

// Writes one block per combination, `passo` bytes apart: a flag byte, then three entries of Dim
// bytes. With Dim = 40 the entries start at bytes 1, 41 and 81 of the block.
template <class E, std::size_t Dim, class Copia>
void SalvaSleColonna(const std::vector<int>& nSez, const std::vector<float>& luci,
                     const std::array<std::vector<std::vector<E>>, 3>& ris, const TOpzioniSleColonna& o,
                     uint8_t* base, std::size_t passo, Copia copia)
{
    // The longest of the three lists sets the source count, so that a combination without results
    // still gets its entries zeroed. If the three are empty, only the flags are written.
    std::size_t n = 0;
    for (const auto& a : ris)
        n = std::max(n, a.size());
    for (std::size_t c = 0; c < 3; ++c) {
        uint8_t* blocco = base + passo * c;
        const bool eseguita = o.Esegui[c] && !ris[c].empty();
        blocco[0] = eseguita ? 1 : 0;
        TreSezioni(nSez, luci, o, n, [&](int k, std::size_t idx) {
            uint8_t* dest = blocco + 1 + Dim * static_cast<std::size_t>(k);
            if (!eseguita) {
                std::memset(dest, 0, Dim);
                return;
            }
            const auto& e = vantor::At(ris[c], static_cast<long long>(idx));
            copia(vantor::At(e, 0), dest);
        });
    }
}
} // namespace

void SalvaTensioniSleColonna(const std::vector<int>& nSez, const std::vector<float>& luci,
                             const std::array<std::vector<std::vector<TTensioniSezione>>, 3>& ris,
                             const TOpzioniSleColonna& o, TColonnaSLE sle)
{
    SalvaSleColonna<TTensioniSezione, 40>(nSez, luci, ris, o, sle.data() + TColonnaSLE::Tensioni,
                                          TColonnaSLE::DimTens, CopiaTensioniSezione);
}

void SalvaFessurazioniSleColonna(const std::vector<int>& nSez, const std::vector<float>& luci,
                                 const std::array<std::vector<std::vector<TFessurazioneSezione>>, 3>& ris,
                                 const TOpzioniSleColonna& o, TColonnaSLE sle)
{
    SalvaSleColonna<TFessurazioneSezione, 28>(nSez, luci, ris, o, sle.data() + TColonnaSLE::Fessurazioni,
                                              TColonnaSLE::DimFess, CopiaFessurazioneSezione);
}

} // namespace checkdata
