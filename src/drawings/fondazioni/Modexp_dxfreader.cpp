#include "drawings/fondazioni/Modexp_dxfreader.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Libreriag.h"

namespace drawings::fondazioni {

namespace {

constexpr double kGradi = 180.0 / std::numbers::pi;

std::span<const TPointS> Primi(std::span<const TPointS> p, int n)
{
    if (n < 0 || static_cast<std::size_t>(n) > p.size())
        vantor::LanciaRangeError(n, 0, static_cast<long long>(p.size()));
    return p.first(static_cast<std::size_t>(n));
}

// A text along a leg, turned so that it reads from the left or from below.
double AngoloLeggibile(double a)
{
    while (a > 90.000001) a -= 180;
    while (a <= -90.000001) a += 180;
    return a;
}

// The box a centred text covers (axis-aligned about its turned rectangle):
// characters 0.8 of the height wide, 1.4 heights across for the capitals
// and descenders about its middle; `a` in degrees.
struct TScatola {
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    bool Incontra(const TScatola& b) const { return X0 < b.X1 && b.X0 < X1 && Y0 < b.Y1 && b.Y0 < Y1; }
};
TScatola Scatola(double x, double y, const std::string& testo, double h, double a)
{
    double n = 0;
    for (unsigned char ch : testo)
        if ((ch & 0xC0) != 0x80) n += 1;
    const double l = 0.8 * h * n, w = 1.4 * h, r = a / kGradi;
    const double mx = (std::fabs(l * std::cos(r)) + std::fabs(w * std::sin(r))) / 2;
    const double my = (std::fabs(l * std::sin(r)) + std::fabs(w * std::cos(r))) / 2;
    return {x - mx, y - my, x + mx, y + my};
}

// True when the segment a-b passes through the open box (Liang-Barsky).
bool SegmentoAttraversa(const TPointS& a, const TPointS& b, const TScatola& r)
{
    return vantor::Libreriag::SegmentoNelRiquadro(a.X, a.Y, b.X, b.Y, r.X0, r.Y0, r.X1, r.Y1);
}

} // namespace

int LunghezzaPolilineaPlinto(std::span<const TPointS> punti)
{
    double l = 0;
    for (std::size_t i = 1; i < punti.size(); ++i)
        l += std::hypot(static_cast<double>(punti[i].X) - punti[i - 1].X,
                        static_cast<double>(punti[i].Y) - punti[i - 1].Y);
    return static_cast<int>(std::llrint(l));
}

void TModExpDxfReader::AggiungiLayer(const std::string& nome, int colore, const std::string&, float peso)
{
    if (d_) d_->Layer(nome, colore, peso);
}

void TModExpDxfReader::AggiungiDimStyle(const std::string& nome, float altezzaTesto, float freccia, float distanza)
{
    if (d_) d_->StileQuota(nome, altezzaTesto, freccia, distanza);
}

void TModExpDxfReader::EspLinea(float x1, float y1, float x2, float y2, float, float, const std::string& layer,
                                int colore)
{
    if (d_) d_->Linea(x1, y1, x2, y2, layer, colore);
}

void TModExpDxfReader::EspLineaT(float x1, float y1, float x2, float y2, float scala, const std::string& layer, float,
                                 float, int colore)
{
    if (d_) d_->LineaT(x1, y1, x2, y2, scala, layer, colore);
}

void TModExpDxfReader::EspPoly(int n, std::span<const TPointS> punti, int chiusa, const std::string& layer, int,
                               float, float, int colore)
{
    const auto p = Primi(punti, n);
    if (d_ && n >= 2) d_->Poly(p, chiusa != 0, layer, colore);
}

void TModExpDxfReader::EspBox(float x1, float y1, float x2, float y2, float w1, float w2, const std::string& layer,
                              int colore)
{
    const TPointS p[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    EspPoly(4, p, 1, layer, 0, w1, w2, colore);
}

void TModExpDxfReader::EspCerchio(float cx, float cy, float raggio, const std::string& layer, int colore)
{
    if (d_) d_->Cerchio(cx, cy, raggio, layer, colore);
}

void TModExpDxfReader::EspTesto(float x, float y, const std::string& testo, const std::string& allineamento,
                                float altezza, float, float angolo, const std::string& layer, int colore)
{
    if (d_ && !testo.empty()) d_->Testo(x, y, testo, allineamento, altezza, angolo, layer, colore);
}

void TModExpDxfReader::EspQuotaF(std::span<const TPointS> punti, int n, float, float, float nBarre, float diametro,
                                 float, float, float altezzaTesto, const std::string& layer, int, float, float, float,
                                 int colore)
{
    const auto p = Primi(punti, n);
    if (!d_ || n < 2) return;
    d_->Poly(p, false, layer, colore);
    const float h = altezzaTesto > 0 ? altezzaTesto : 10.0f;
    // Each leg's length beside it; the label beside the longest leg, on
    // the other side.
    std::size_t lungo = 1;
    double piuLungo = -1;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const double l = std::hypot(static_cast<double>(p[i].X) - p[i - 1].X, static_cast<double>(p[i].Y) - p[i - 1].Y);
        if (l > piuLungo) piuLungo = l, lungo = i;
    }
    const TPointS& a = p[lungo - 1];
    const TPointS& b = p[lungo];
    const double dx = static_cast<double>(b.X) - a.X, dy = static_cast<double>(b.Y) - a.Y,
                 l = std::max(piuLungo, 1e-9);
    // The label away from the shape's middle for a flat bar, towards it for
    // a stirrup (the room around a stirrup holds its title and dimensions).
    double xmin = p[0].X, xmax = xmin, ymin = p[0].Y, ymax = ymin, xg = 0, yg = 0;
    for (const auto& q : p) {
        xmin = std::min<double>(xmin, q.X), xmax = std::max<double>(xmax, q.X);
        ymin = std::min<double>(ymin, q.Y), ymax = std::max<double>(ymax, q.Y);
        xg += q.X / static_cast<double>(p.size()), yg += q.Y / static_cast<double>(p.size());
    }
    double nx = -dy / l, ny = dx / l;
    const bool fuori = (xg - (a.X + b.X) / 2.0) * nx + (yg - (a.Y + b.Y) / 2.0) * ny < 0;
    const bool staffa = std::min(xmax - xmin, ymax - ymin) > 4 * h;
    if (fuori == staffa) nx = -nx, ny = -ny;
    const double xm = (a.X + b.X) / 2.0 + nx * 2.2 * h, ym = (a.Y + b.Y) / 2.0 + ny * 2.2 * h;
    const std::string etichetta = std::to_string(std::llrint(nBarre)) + "\xC3\x98" +
                                  std::to_string(std::llrint(diametro)) + " L=" +
                                  std::to_string(LunghezzaPolilineaPlinto(p));
    const double angolo = AngoloLeggibile(std::atan2(dy, dx) * kGradi);
    // The legs' lengths placed after the label, none over a text already
    // placed: a hook's short legs meet at their turn (a hoop's "10" over
    // its "7"), so a length that meets one goes a text height further out,
    // on its own side or the other, the nearest free place first. Written
    // before the label, as they always were.
    std::vector<TScatola> occupate{Scatola(xm, ym, etichetta, h, angolo)};
    std::vector<TScatola> prima;
    for (const auto& b : figure_) prima.push_back({b[0], b[1], b[2], b[3]});
    struct TFigura {
        std::size_t gamba;
        double mx, my, ux, uy, tx, ty, a;
        std::string testo;
    };
    std::vector<TFigura> figure;
    // The k-th place tried for a leg's length: 0.6 h off the leg on its own
    // side (k = 0), then 0.6 h on the other side, then each side a height
    // further.
    const auto posto = [&](const TFigura& f, int k, double& x, double& y) {
        const double lato = k % 2 == 1 ? -1.0 : 1.0, dist = 0.6 * h + ((k - 1) / 2 + (k % 2 == 0)) * h;
        x = f.mx + lato * f.ux * (k == 0 ? 0.6 * h : dist), y = f.my + lato * f.uy * (k == 0 ? 0.6 * h : dist);
    };
    for (std::size_t i = 1; i < p.size(); ++i) {
        const double ex = static_cast<double>(p[i].X) - p[i - 1].X, ey = static_cast<double>(p[i].Y) - p[i - 1].Y;
        const double l = std::hypot(ex, ey);
        if (std::llrint(l) < 1) continue;
        TFigura f{i, (p[i].X + p[i - 1].X) / 2.0, (p[i].Y + p[i - 1].Y) / 2.0, -ey / l, ex / l, 0, 0,
                  AngoloLeggibile(std::atan2(ey, ex) * kGradi), std::to_string(std::llrint(l))};
        posto(f, 0, f.tx, f.ty);
        const auto libera = [&](const TScatola& b) {
            return std::none_of(occupate.begin(), occupate.end(), [&](const TScatola& o) { return o.Incontra(b); }) &&
                   std::none_of(prima.begin(), prima.end(), [&](const TScatola& o) { return o.Incontra(b); });
        };
        if (!libera(Scatola(f.tx, f.ty, f.testo, h, f.a)))
            for (int k = 1; k <= 16; ++k) {
                double qx, qy;
                posto(f, k, qx, qy);
                if (libera(Scatola(qx, qy, f.testo, h, f.a))) {
                    f.tx = qx, f.ty = qy;
                    break;
                }
            }
        occupate.push_back(Scatola(f.tx, f.ty, f.testo, h, f.a));
        figure.push_back(std::move(f));
    }
    // Then a length standing across another leg of the shape (a hook's
    // "10", wider than its leg, inside the bend over the leg it turns
    // from) moves to the first place clear of every leg and of every text
    // placed, where there is one; its ink (the box less a fifth of the
    // height all round) is what must keep clear.
    for (std::size_t n = 0; n < figure.size(); ++n) {
        TFigura& f = figure[n];
        const auto suGamba = [&](double x, double y) {
            const TScatola b = Scatola(x, y, f.testo, h, f.a);
            const TScatola c{b.X0 + 0.2 * h, b.Y0 + 0.2 * h, b.X1 - 0.2 * h, b.Y1 - 0.2 * h};
            for (std::size_t j = 1; j < p.size(); ++j)
                if (j != f.gamba && SegmentoAttraversa(p[j - 1], p[j], c)) return true;
            return false;
        };
        if (!suGamba(f.tx, f.ty)) continue;
        for (int k = 0; k <= 16; ++k) {
            double qx, qy;
            posto(f, k, qx, qy);
            const TScatola b = Scatola(qx, qy, f.testo, h, f.a);
            bool libera = !suGamba(qx, qy);
            for (std::size_t m = 0; libera && m < occupate.size(); ++m)
                if (m != n + 1 && occupate[m].Incontra(b)) libera = false;
            for (std::size_t m = 0; libera && m < prima.size(); ++m)
                if (prima[m].Incontra(b)) libera = false;
            if (libera) {
                f.tx = qx, f.ty = qy;
                occupate[n + 1] = b;
                break;
            }
        }
    }
    for (const auto& b : occupate) figure_.push_back({b.X0, b.Y0, b.X1, b.Y1});
    for (const auto& f : figure)
        d_->Testo(static_cast<float>(f.tx), static_cast<float>(f.ty), f.testo, "CC", h, static_cast<float>(f.a), layer,
                  colore);
    d_->Testo(static_cast<float>(xm), static_cast<float>(ym), etichetta, "CC", h, static_cast<float>(angolo), layer,
              colore);
}

void TModExpDxfReader::EspEntQuota(float x1, float y1, float x2, float y2, float offset, float, float, float, int,
                                   int, const std::string& layer, const std::string& testo, int colore)
{
    if (d_) d_->Quota(x1, y1, x2, y2, offset, testo, 8.0f, layer, colore);
}

void TModExpDxfReader::EspQuotaStr(float x1, float y1, float x2, float y2, const std::string& testo,
                                   int altezzaTesto, const std::string& layer, int, int colore)
{
    if (d_) d_->Quota(x1, y1, x2, y2, static_cast<float>(2 * altezzaTesto), testo,
                      static_cast<float>(altezzaTesto), layer, colore);
}

} // namespace drawings::fondazioni
