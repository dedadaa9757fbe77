/*
 * Adds sections and their bars to a TIFE_Gestione object, and works out where the numbered
 * sections of a span or a column fall on each of its members. The position functions return one
 * list per member, in the order of the lengths passed in, and a list can be empty. Stirrup blocks
 * get their fractions from lengths, then go through the normalisation so that they add up to 1.
 * The functions share no state.
 */
#include "checkdata/import/UImportaFerri.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

void AggiungiSezioneConFerri(char16_t forma, pelsor::TIFE_Gestione& g, int32_t idSezione,
                             const TBarreSezioneConContorno& b, float valore, int32_t gruppo, int32_t tipo)
{
    // Both size checks come before the first call on g, so a rejected section adds nothing to it.
    if (b.Barre.size() > 1501)
        vantor::LanciaRangeError(static_cast<long long>(b.Barre.size()), 0, 1501);
    if (b.Contorno.size() > 50)
        vantor::LanciaRangeError(static_cast<long long>(b.Contorno.size()), 0, 50);
    // Kinds above 2 are stored as 2; the section and its bars must use the same k.
    const int32_t k = std::min(tipo, 2);
    g.aggiungiSezione(k, idSezione, valore);
    float dx = 0, dy = 0;
    // Bars of a circular shape, or of a section without a contour, keep their coordinates as
    // given.
    if (FormaTipologia(forma) != TFormaTipologia::Circolare && !b.Contorno.empty()) {
        float xmin = std::numeric_limits<float>::max(), xmax = -xmin, ymin = xmin, ymax = -xmin;
        for (const auto& p : b.Contorno) {
            xmin = std::min(xmin, p[0]);
            xmax = std::max(xmax, p[0]);
            ymin = std::min(ymin, p[1]);
            ymax = std::max(ymax, p[1]);
        }
        dx = (xmax + xmin) / 2;
        dy = (ymax - ymin) / 2;
    }
    for (const auto& f : b.Barre)
        g.aggiungiFerro(gruppo, k, 0, 1, idSezione, {0, f.x - dx, f.y - dy, f.Diametro, 0});
}

// The middle share absorbs the whole difference when the sum, rounded to hundredths, is not 1:
// 0.33, 0.33, 0.33 becomes 0.33, 0.34, 0.33. Smaller differences stay.
void NormalizzaRipartizione(float& a, float& b, float& c)
{
    const double s = static_cast<double>(a) + b + c;
    if (std::round(s * 100) != 100)
        b = static_cast<float>(b - (s - 1));
}

std::vector<std::vector<TPosSez>> PosizioniSezioniCampata(float luce, float conIn, float conFi,
                                                           const std::vector<float>& luci, int n, int numElemVer)
{
    if (n < 2 || n > 9)
        vantor::LanciaRangeError(n, 2, 9);
    if (luci.empty() || luci.size() > 101)
        vantor::LanciaRangeError(static_cast<long long>(luci.size()), 1, 101);
    const std::size_t m = luci.size();
    std::vector<std::vector<TPosSez>> p(m);
    const auto sez = [](int k) { return static_cast<uint8_t>(k); };
    if (m == 1) {
        const float s = (luce - conIn / 2 - conFi / 2) / (n - 1);
        for (int k = 1; k <= n; ++k)
            p[0].push_back({conIn / 2 + (k - 1) * s, static_cast<float>(k - 1) / (n - 1), 1, sez(k)});
    } else if (numElemVer != 1) {
        float pos = 0;
        for (std::size_t j = 0; j < m; ++j) {
            const float s = luci[j] / (n - 1);
            for (int k = 1; k <= n; ++k) {
                // The first section of a member doesn't advance pos, so a junction appears in both
                // members: lengths 300 and 200 with n = 3 give 0, 150, 300 and 300, 400, 500.
                if (k > 1)
                    pos += s;
                p[j].push_back({pos, static_cast<float>(k - 1) / (n - 1), static_cast<uint8_t>(j + 1), sez(k)});
            }
        }
    } else {
        const float s = (luce - conIn / 2 - conFi / 2) / (n - 1);
        // Extents of the members along the span, the first and last less the
        // half supports.
        std::vector<float> ini(m), fin(m);
        float a = 0;
        for (std::size_t j = 0; j < m; ++j) {
            ini[j] = j == 0 ? conIn / 2 : a;
            a += luci[j];
            fin[j] = j + 1 == m ? a - conFi / 2 : a;
        }
        // The tolerance grows with the span (0.06 for 600), so that rounding doesn't drop a
        // section lying on a member's end.
        const float eps = 1e-4f * std::max(1.0f, luce);
        for (int k = 1; k <= n; ++k) {
            const float x = conIn / 2 + (k - 1) * s;
            // No break after a match: a section on a junction belongs to both members, at fraction
            // 1 of one and 0 of the next.
            for (std::size_t j = 0; j < m; ++j)
                if (x >= ini[j] - eps && x <= fin[j] + eps) {
                    const float l = fin[j] - ini[j];
                    const float f = l > 0 ? std::clamp((x - ini[j]) / l, 0.0f, 1.0f) : 0.0f;
                    p[j].push_back({x, f, 1, sez(k)});
                }
        }
    }
    for (auto& v : p) {
        if (v.empty())
            continue;
        // A non-empty list must run from fraction 0 to 1, so its end entries are copied with only
        // the fraction changed. Three members of 200 under sections at 0, 300 and 600 give the
        // middle one three entries, all at 300, with fractions 0, 0.5 and 1.
        if (v.front().perc != 0) {
            TPosSez e = v.front();
            e.perc = 0;
            v.insert(v.begin(), e);
        }
        if (v.back().perc != 1) {
            TPosSez e = v.back();
            e.perc = 1;
            v.push_back(e);
        }
    }
    return p;
}

std::vector<std::vector<TPosSez>> PosizioniSezioniColonna(float luce, float hNodo, const std::vector<float>& luci)
{
    if (luci.empty() || luci.size() > 101)
        vantor::LanciaRangeError(static_cast<long long>(luci.size()), 1, 101);
    const std::size_t m = luci.size();
    std::vector<std::vector<TPosSez>> p(m);
    const float s = (luce - hNodo) / 2;
    std::array<float, 3> sezioni{hNodo, hNodo + s, hNodo + 2 * s};
    float G = hNodo, F = hNodo;
    // Runs from the last member back, because the node height is taken off that end first. F is
    // the node height still to be used up and G the abscissa reached. With hNodo 40 and lengths
    // 270 and 30, the last member lies inside the node and gets no positions, F drops to 10, and
    // the first gets 40, 170 and 300.
    for (std::size_t jj = m; jj-- > 0;) {
        const float L = luci[jj];
        const float u = (L - F) / 2;
        if (u > 0) {
            float prima = 0;
            for (std::size_t i = 0; i < jj; ++i)
                prima += luci[i];
            for (int t = 0; t < 3; ++t) {
                const float x = G + t * u;
                int best = 1;
                float dist = std::numeric_limits<float>::max();
                for (int k = 1; k <= 3; ++k) {
                    const float d = std::abs(sezioni[static_cast<std::size_t>(k - 1)] - x);
                    // Strictly less, so a point midway between two sections takes the lower
                    // number.
                    if (d < dist) {
                        dist = d;
                        best = k;
                    }
                }
                p[jj].push_back({x, L > 0 ? (x - prima) / L : 0.0f, static_cast<uint8_t>(jj + 1),
                                 static_cast<uint8_t>(best)});
            }
            G += 2 * u;
        }
        F = std::max(F - L, 0.0f);
    }
    return p;
}

std::array<pelsor::TIFE_BloccoStaffe, 3> BlocchiStaffeColonna(const std::vector<float>& lunghezze,
                                                             const std::vector<float>& passiMm)
{
    if (lunghezze.size() > 3 || passiMm.size() != lunghezze.size())
        vantor::LanciaRangeError(static_cast<long long>(lunghezze.size()), 0, 3);
    std::array<pelsor::TIFE_BloccoStaffe, 3> b{};
    double tot = 0;
    for (float l : lunghezze)
        tot += l;
    for (std::size_t i = 0; i < lunghezze.size(); ++i) {
        // Rounded to hundredths, so three equal lengths give 0.33 each and the call below raises
        // the middle one to 0.34. A zero total avoids the division.
        const double f = tot > 0 ? std::round(lunghezze[i] / tot * 100) / 100 : 0.0;
        b[i] = {static_cast<float>(std::clamp(f, 0.0, 1.0)), passiMm[i] / 10};
    }
    NormalizzaRipartizione(b[0].Frazione, b[1].Frazione, b[2].Frazione);
    return b;
}

} // namespace checkdata
