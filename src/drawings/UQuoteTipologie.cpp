#include "drawings/UQuoteTipologie.h"

#include <algorithm>

#include "checkdata/sections/UDiametriSezione.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings {

std::vector<TQuoteSez> getVerticiQuote(const nubrel::TInputMovra& Modello, int tipo)
{
    const auto& sez = Modello.EditorTipologie.Tipologia(tipo);
    const auto contorno = checkdata::getPoligonoTipologia(Modello.EditorTipologie, tipo);
    if (contorno.empty())
        return {};
    float a = contorno[0].X, b = contorno[0].Y, e = a, f = b;
    for (const auto& p : contorno) {
        a = std::min(a, p.X), b = std::min(b, p.Y);
        e = std::max(e, p.X), f = std::max(f, p.Y);
    }
    const float W = e - a, H = f - b;
    const float d1 = sez.D[1], d3 = sez.D[3], d4 = sez.D[4];
    std::vector<TQuoteSez> q;
    switch (vantor2::FormaTipologia(sez.Forma)) {
    case vantor2::TFormaTipologia::Circolare:
        q.push_back({a, b, e, b, W});
        break;
    case vantor2::TFormaTipologia::aT:
        // Web D1 centred under the flange D3 of thickness D4.
        q.push_back({a + (W - d1) / 2, b, a + (W + d1) / 2, b, d1});
        q.push_back({e, b, e, f, H});
        q.push_back({e, f, a, f, d3});
        q.push_back({a, f, a, f - d4, d4});
        break;
    case vantor2::TFormaTipologia::aL:
        // The long leg D1 along the bottom, D4 thick; the upright D3 wide
        // on the left, the full height D2.
        q.push_back({a, b, e, b, W});
        q.push_back({e, b, e, b + d4, d4});
        q.push_back({a + d3, f, a, f, d3});
        q.push_back({a, f, a, b, H});
        break;
    case vantor2::TFormaTipologia::DoppioT:
        // Flanges D1 wide and D4 thick, web D3 thick at mid-height.
        q.push_back({a, b, e, b, W});
        q.push_back({e, b, e, f, H});
        q.push_back({a + (W + d3) / 2, b + H / 2, a + (W - d3) / 2, b + H / 2, d3});
        q.push_back({a, b + d4, a, b, d4});
        break;
    case vantor2::TFormaTipologia::Fondazione: {
        // Footing D3 + D1 + D2 wide and H1 thick under a web D1 wide.
        const float h1 = sez.H[1];
        q.push_back({a, b, e, b, W});
        q.push_back({e, b, e, f, H});
        q.push_back({a + d3 + d1, f, a + d3, f, d1});
        q.push_back({a, b + h1, a, b, h1});
        break;
    }
    case vantor2::TFormaTipologia::aCroce: {
        // The box below and on the right; above, the chain of the cross
        // arm's reach D2, the upright D1 and the reach D3; on the left, the
        // upright's reach H1 above the cross arm, its height H2, the reach
        // H3 below: where each arm stands, not only how big the box is.
        const float d2 = sez.D[2], h1 = sez.H[1], h2 = sez.H[2], h3 = sez.H[3];
        q.push_back({a, b, e, b, W});
        q.push_back({e, b, e, f, H});
        const float x[] = {e, a + d2 + d1, a + d2, a}, y[] = {f, f - h1, f - h1 - h2, b};
        const float lx[] = {sez.D[3], d1, d2}, ly[] = {h1, h2, h3};
        for (int i = 0; i < 3; ++i)
            if (lx[i] > 0)
                q.push_back({x[i], f, x[i + 1], f, lx[i]});
        for (int i = 0; i < 3; ++i)
            if (ly[i] > 0)
                q.push_back({a, y[i], a, y[i + 1], ly[i]});
        break;
    }
    default:
        q.push_back({a, b, e, b, W});
        q.push_back({e, b, e, f, H});
        break;
    }
    return q;
}

} // namespace drawings
