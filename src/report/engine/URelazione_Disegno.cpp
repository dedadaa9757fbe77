/*
 * Draws the report's fixed explanatory diagrams and its formulas as bitmaps, with a small software
 * rasteriser of its own. TDisegnoSoftware holds one bitmap and one pen: Inizia creates the
 * picture, Penna sets colour and width, the drawing calls write pixels and Termina hands the
 * bitmap over, so each picture follows that order. Strokes, arcs, dashes and text all come down to
 * Linea, which stamps points along the segment, while filled areas go through Riempi. Pixels are
 * overwritten, not blended, so what is drawn later lies on top. Formulas take a further path:
 * TFormula parses the string into a tree, Misura sizes it, and Disegna paints it with the same
 * geometry. Coordinates are pixels with y growing downwards, which is why upward quantities are
 * subtracted.
 */
#include "report/engine/URelazione_Disegno.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <sstream>
#include <tuple>

#include "platform/vantor/Errori.h"

namespace report {

namespace {

// Stroke glyphs on a grid 4 units wide, capitals 6 high, x-height 4,
// descenders to -2: "M x y" starts a stroke, "L x y" continues it.
const std::map<char32_t, const char*>& Glifi()
{
    // Built once, at the first call. Testo reads each outline as pairs of tokens, so the letter
    // must be glued to its x and followed by one y: with "M 1 0" the number would be cut from an
    // empty string and std::stod would throw. Outlines may leave the nominal box, as the integral
    // sign does from 7 down to -3.
    static const std::map<char32_t, const char*> g = {
        {U'0', "M1 0 L3 0 L4 1 L4 5 L3 6 L1 6 L0 5 L0 1 L1 0"},
        {U'1', "M1 5 L2 6 L2 0 M1 0 L3 0"},
        {U'2', "M0 5 L1 6 L3 6 L4 5 L4 4 L0 0 L4 0"},
        {U'3', "M0 6 L4 6 L2 3.5 L3 3.5 L4 2.5 L4 1 L3 0 L1 0 L0 1"},
        {U'4', "M3 0 L3 6 L0 2 L4 2"},
        {U'5', "M4 6 L0 6 L0 3.5 L3 3.5 L4 2.5 L4 1 L3 0 L0 0"},
        {U'6', "M3.5 6 L1 6 L0 4.5 L0 1 L1 0 L3 0 L4 1 L4 2.5 L3 3.5 L0 3.5"},
        {U'7', "M0 6 L4 6 L1.5 0"},
        {U'8', "M1 3.2 L0 4.2 L0 5.2 L1 6 L3 6 L4 5.2 L4 4.2 L3 3.2 L1 3.2 L0 2.2 L0 0.8 L1 0 L3 0 L4 0.8 L4 2.2 "
               "L3 3.2"},
        {U'9', "M4 2.5 L1 2.5 L0 3.5 L0 5 L1 6 L3 6 L4 5 L4 1 L3 0 L0.5 0"},
        {U'A', "M0 0 L2 6 L4 0 M0.7 2 L3.3 2"},
        {U'B', "M0 0 L0 6 L3 6 L4 5 L4 4 L3 3 L0 3 M3 3 L4 2 L4 1 L3 0 L0 0"},
        {U'C', "M4 5 L3 6 L1 6 L0 5 L0 1 L1 0 L3 0 L4 1"},
        {U'D', "M0 0 L0 6 L3 6 L4 5 L4 1 L3 0 L0 0"},
        {U'E', "M4 6 L0 6 L0 0 L4 0 M0 3 L3 3"},
        {U'F', "M4 6 L0 6 L0 0 M0 3 L3 3"},
        {U'G', "M4 5 L3 6 L1 6 L0 5 L0 1 L1 0 L3 0 L4 1 L4 3 L2 3"},
        {U'H', "M0 0 L0 6 M4 0 L4 6 M0 3 L4 3"},
        {U'I', "M1 6 L3 6 M2 6 L2 0 M1 0 L3 0"},
        {U'J', "M4 6 L4 1 L3 0 L1 0 L0 1"},
        {U'K', "M0 0 L0 6 M4 6 L0 2 M1.3 3.3 L4 0"},
        {U'L', "M0 6 L0 0 L4 0"},
        {U'M', "M0 0 L0 6 L2 3 L4 6 L4 0"},
        {U'N', "M0 0 L0 6 L4 0 L4 6"},
        {U'O', "M1 0 L3 0 L4 1 L4 5 L3 6 L1 6 L0 5 L0 1 L1 0"},
        {U'P', "M0 0 L0 6 L3 6 L4 5 L4 4 L3 3 L0 3"},
        {U'Q', "M1 0 L3 0 L4 1 L4 5 L3 6 L1 6 L0 5 L0 1 L1 0 M2.5 1.5 L4 0"},
        {U'R', "M0 0 L0 6 L3 6 L4 5 L4 4 L3 3 L0 3 M2 3 L4 0"},
        {U'S', "M4 5 L3 6 L1 6 L0 5 L0 4 L1 3 L3 3 L4 2 L4 1 L3 0 L1 0 L0 1"},
        {U'T', "M0 6 L4 6 M2 6 L2 0"},
        {U'U', "M0 6 L0 1 L1 0 L3 0 L4 1 L4 6"},
        {U'V', "M0 6 L2 0 L4 6"},
        {U'W', "M0 6 L1 0 L2 4 L3 0 L4 6"},
        {U'X', "M0 0 L4 6 M0 6 L4 0"},
        {U'Y', "M0 6 L2 3 L4 6 M2 3 L2 0"},
        {U'Z', "M0 6 L4 6 L0 0 L4 0"},
        {U'a', "M0.5 4 L3 4 L4 3 L4 0 M4 2 L1 2 L0 1.5 L0 0.5 L1 0 L3 0 L4 1"},
        {U'b', "M0 6 L0 0 L3 0 L4 1 L4 3 L3 4 L0 4"},
        {U'c', "M4 4 L1 4 L0 3 L0 1 L1 0 L4 0"},
        {U'd', "M4 6 L4 0 L1 0 L0 1 L0 3 L1 4 L4 4"},
        {U'e', "M0 2 L4 2 L4 3 L3 4 L1 4 L0 3 L0 1 L1 0 L4 0"},
        {U'f', "M3.5 6 L2.5 6 L1.5 5 L1.5 0 M0.5 4 L3 4"},
        {U'g', "M4 4 L4 -1 L3 -2 L0.5 -2 M4 4 L1 4 L0 3 L0 1 L1 0 L4 0"},
        {U'h', "M0 6 L0 0 M0 3 L1 4 L3 4 L4 3 L4 0"},
        {U'i', "M2 4 L2 0 M2 5.4 L2 5.9"},
        {U'j', "M2.5 4 L2.5 -1 L1.5 -2 L0.5 -2 M2.5 5.4 L2.5 5.9"},
        {U'k', "M0 6 L0 0 M3.5 4 L0 1.5 M1.2 2.3 L4 0"},
        {U'l', "M1.5 6 L1.5 1 L2.5 0"},
        {U'm', "M0 0 L0 4 M0 3 L1 4 L2 3 L2 0 M2 3 L3 4 L4 3 L4 0"},
        {U'n', "M0 0 L0 4 M0 3 L1 4 L3 4 L4 3 L4 0"},
        {U'o', "M1 0 L3 0 L4 1 L4 3 L3 4 L1 4 L0 3 L0 1 L1 0"},
        {U'p', "M0 -2 L0 4 L3 4 L4 3 L4 1 L3 0 L0 0"},
        {U'q', "M4 -2 L4 4 L1 4 L0 3 L0 1 L1 0 L4 0"},
        {U'r', "M0 0 L0 4 M0 2.5 L1.5 4 L3.5 4"},
        {U's', "M4 4 L1 4 L0 3.2 L1 2 L3 2 L4 1 L3 0 L0 0"},
        {U't', "M1.5 6 L1.5 1 L2.5 0 L3.5 0 M0.5 4 L3.5 4"},
        {U'u', "M0 4 L0 1 L1 0 L3 0 L4 1 M4 4 L4 0"},
        {U'v', "M0 4 L2 0 L4 4"},
        {U'w', "M0 4 L1 0 L2 3 L3 0 L4 4"},
        {U'x', "M0 4 L4 0 M0 0 L4 4"},
        {U'y', "M0 4 L2 0 M4 4 L1 -2"},
        {U'z', "M0 4 L4 4 L0 0 L4 0"},
        {U'.', "M1.8 0 L2.2 0 L2.2 0.4 L1.8 0.4 L1.8 0"},
        {U',', "M2.2 0.4 L2.2 0 L1.5 -1"},
        {U':', "M2 0 L2 0.4 M2 3 L2 3.4"},
        {U'-', "M0.5 3 L3.5 3"},
        {U'+', "M0.5 3 L3.5 3 M2 1.5 L2 4.5"},
        {U'=', "M0.5 2 L3.5 2 M0.5 4 L3.5 4"},
        {U'/', "M0 0 L4 6"},
        {U'(', "M3 6.5 L2 5.5 L1.5 3 L2 0.5 L3 -0.5"},
        {U')', "M1 6.5 L2 5.5 L2.5 3 L2 0.5 L1 -0.5"},
        {U'[', "M3 6.5 L1.5 6.5 L1.5 -0.5 L3 -0.5"},
        {U']', "M1 6.5 L2.5 6.5 L2.5 -0.5 L1 -0.5"},
        {U'*', "M2 1.5 L2 4.5 M0.7 2.2 L3.3 3.8 M0.7 3.8 L3.3 2.2"},
        {U'%', "M0 0 L4 6 M0.5 5.5 L1 5.5 L1 5 L0.5 5 L0.5 5.5 M3 1 L3.5 1 L3.5 0.5 L3 0.5 L3 1"},
        {U'_', "M0 -1 L4 -1"},
        {U'<', "M4 5 L0 3 L4 1"},
        {U'>', "M0 5 L4 3 L0 1"},
        {U'\'', "M2 6 L2 4.5"},
        {U'°', "M1.5 6 L2.5 6 L2.5 5 L1.5 5 L1.5 6"},
        {U'·', "M1.8 3 L2.2 3"},
        {U'²', "M1 5.5 L1.5 6 L2.5 6 L3 5.5 L3 5 L1 3.5 L3 3.5"},
        {U'σ', "M4 4 L1.5 4 L0 3 L0 1 L1 0 L2.5 0 L3.5 1 L3.5 3 L2.5 4"},
        {U'ε', "M4 4 L1 4 L0 3.2 L1 2 L3 2 M1 2 L0 1 L1 0 L4 0"},
        {U'γ', "M0 4 L2 1 L2 -2 M4 4 L2 1"},
        {U'α', "M4 4 L3 1.5 L4 0 M3.5 2.5 L3 3.5 L2 4 L1 4 L0 3 L0 1 L1 0 L2 0 L3 1.5"},
        {U'β', "M0 -2 L0 5 L1 6 L3 6 L4 5 L3 3.5 L1.5 3.5 M3 3.5 L4 2.5 L4 1 L3 0 L0 0"},
        {U'μ', "M0 -2 L0 4 M0 1 L1 0 L3 0 L4 1 M4 4 L4 0"},
        {U'τ', "M0 4 L4 4 M2 4 L2 0 L3 0"},
        {U'φ', "M2 6 L2 -2 M1 4 L0 3 L0 1 L1 0 L3 0 L4 1 L4 3 L3 4 L1 4"},
        {U'η', "M0 0 L0 4 M0 3 L1 4 L3 4 L4 3 L4 -2"},
        {U'ν', "M0 4 L2 0 L4 4"},
        {U'χ', "M0 4 L4 -2 M0 -2 L4 4"},
        {U'ρ', "M0 -2 L0 3 L1 4 L3 4 L4 3 L4 1 L3 0 L0 0"},
        {U'δ', "M3 6 L1 6 L1.5 5 L3.5 4 L4 3 L4 1 L3 0 L1 0 L0 1 L0 3 L1 4 L3.5 4"},
        {U'λ', "M0 0 L2 4 M1 6 L4 0"},
        {U'θ', "M1 0 L3 0 L4 1 L4 5 L3 6 L1 6 L0 5 L0 1 L1 0 M0 3 L4 3"},
        {U'Δ', "M0 0 L2 6 L4 0 L0 0"},
        {U'Φ', "M2 6 L2 0 M1 5 L0 4 L0 2 L1 1 L3 1 L4 2 L4 4 L3 5 L1 5"},
        {U'≤', "M4 5 L0 3.5 L4 2 M0 0.5 L4 0.5"},
        {U'≥', "M0 5 L4 3.5 L0 2 M0 0.5 L4 0.5"},
        {U'−', "M0 3 L4 3"},
        {U';', "M2 4 L2 3.4 M2 1 L1.4 -1"},
        {U'Σ', "M4 6 L0 6 L2 3 L0 0 L4 0"},
        {U'⊥', "M0 0 L4 0 M2 0 L2 6"},
        {U'∥', "M1.5 0 L1.5 6 M2.5 0 L2.5 6"},
        {U'ξ', "M1 6 L4 6 M3 6 L1 4.8 L3 3.6 M3 3.6 L1 3.4 L0 2.4 L0 1 L1 0 L3.5 0 L3.5 -1 L2.5 -2"},
        {U'π', "M0 4 L4 4 M1 4 L1 0 M3 4 L3 0.5 L3.5 0"},
        {U'≠', "M0.5 2 L3.5 2 M0.5 4 L3.5 4 M1 0.5 L3 5.5"},
        {U'∫', "M4 6.5 L3.5 7 L3 7 L2.5 6.5 L2 4 L2 0 L1.5 -2.5 L1 -3 L0.5 -3 L0 -2.5"},
        {U'′', "M2.4 6.5 L1.8 4.5"},
        {U'∞', "M2 2 L1 3 L0.3 3 L0 2 L0.3 1 L1 1 L3 3 L3.7 3 L4 2 L3.7 1 L3 1 L2 2"},
    };
    return g;
}

// The grid is 4 units wide, which leaves a gap of 1.5. Testo and LarghezzaTesto share both
// advances, so a measured width matches the drawn one; at height 12 a unit is 2 pixels and a glyph
// advances 11.
constexpr double AvanzamentoGlifo = 5.5; // units, glyph and gap
constexpr double AvanzamentoSpazio = 4.0;

// UTF-8 to code points; a byte that is not valid UTF-8 stands for itself
// (texts converted to Windows-1252 keep their Latin letters).
std::u32string Decodifica(const std::string& s)
{
    std::u32string r;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the number of continuation bytes: 0xxxxxxx none,
        // 110xxxxx one, 1110xxxx two, 11110xxx three. Anything else, a lone continuation byte
        // included, gives -1. For "ε", bytes CE B5, CE >> 5 is 6 and n is 1.
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The second condition catches a sequence cut off by the end of the string, before the
        // loop below could read past it. A lone byte B0 ends up here and becomes U+00B0, which has
        // a degree glyph.
        if (n < 0 || i + static_cast<std::size_t>(n) >= s.size()) {
            r.push_back(c);
            ++i;
            continue;
        }
        // The shifted mask keeps the payload bits of the lead byte: five for n = 1, four for n =
        // 2, three for n = 3. With CE B5, CE & 1F is 0E, and 0E shifted by six and joined with 35
        // gives 3B5, the code point of "ε".
        char32_t v = n == 0 ? c : c & (0x3F >> n);
        bool ok = true;
        for (int k = 1; k <= n; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((b >> 6) != 2) {
                ok = false;
                break;
            }
            v = (v << 6) | (b & 0x3F);
        }
        if (!ok) {
            // Just the lead byte is consumed, so the bytes after it are examined afresh and a
            // valid character right behind a stray byte is still recognised.
            r.push_back(c);
            ++i;
            continue;
        }
        r.push_back(v);
        i += static_cast<std::size_t>(n) + 1;
    }
    return r;
}

} // namespace

void TDisegnoSoftware::Inizia(int larghezza, int altezza, vantor::TColor sfondo)
{
    // Replaces whatever picture was there. The pen is not reset, so a caller sets it with Penna
    // before the first stroke.
    bmp_ = vantor::TBitmap(larghezza, altezza, sfondo);
}

void TDisegnoSoftware::Penna(vantor::TColor colore, double spessore)
{
    colore_ = colore;
    // Widths below 1 are raised to 1. Linea passes half the width as the radius, so widths up to
    // 1.5 still give single-pixel strokes and a width of 2 gives a small disc.
    spessore_ = std::max(1.0, spessore);
}

void TDisegnoSoftware::Punto(double x, double y, vantor::TColor c, double r)
{
    // A thin stroke marks just the nearest pixel. Above this radius a disc is stamped: r = 1 on a
    // whole-number position sets five pixels, the centre and its four neighbours.
    if (r <= 0.75) {
        const long px = std::lround(x), py = std::lround(y);
        if (px >= 0 && py >= 0 && px < bmp_.Width() && py < bmp_.Height())
            bmp_.SetPixel(static_cast<int>(px), static_cast<int>(py), c);
        return;
    }
    const int x0 = static_cast<int>(std::floor(x - r)), x1 = static_cast<int>(std::ceil(x + r));
    const int y0 = static_cast<int>(std::floor(y - r)), y1 = static_cast<int>(std::ceil(y + r));
    // Both loops are cut to the bitmap, so a disc that overlaps the border is drawn in part and
    // SetPixel gets indices inside the picture.
    for (int py = std::max(0, y0); py <= std::min(bmp_.Height() - 1, y1); ++py)
        for (int px = std::max(0, x0); px <= std::min(bmp_.Width() - 1, x1); ++px)
            if ((px - x) * (px - x) + (py - y) * (py - y) <= r * r)
                bmp_.SetPixel(px, py, c);
}

void TDisegnoSoftware::Linea(double x1, double y1, double x2, double y2)
{
    // NaN would pass through std::clamp unchanged and then reach a conversion to int, which is
    // undefined for it. A line with any non-finite coordinate is therefore dropped whole.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    // Clipped to a margin around the picture, so that a wild coordinate
    // costs no more than the picture's own size.
    const double lim = 4.0 * (bmp_.Width() + bmp_.Height()) + 100;
    // For a picture of 256 by 171 the limit is 4 · 427 + 100 = 1808, and coordinates within it
    // pass unchanged. Beyond it x and y are clamped separately, so the visible part of such a line
    // can change slope.
    auto taglia = [&](double v) { return std::clamp(v, -lim, lim); };
    x1 = taglia(x1), y1 = taglia(y1), x2 = taglia(x2), y2 = taglia(y2);
    const double l = std::hypot(x2 - x1, y2 - y1);
    // Points lie at most half a pixel apart, so rounding leaves no holes in the stroke: 100 pixels
    // take 200 steps. The minimum of 1 makes a zero-length line a single dot and keeps the
    // division by passi valid.
    const int passi = std::max(1, static_cast<int>(std::ceil(l * 2)));
    const double r = spessore_ / 2;
    for (int i = 0; i <= passi; ++i) {
        const double t = static_cast<double>(i) / passi;
        Punto(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, colore_, r);
    }
}

void TDisegnoSoftware::Polilinea(const std::vector<vantor::TPointD>& p, bool chiusa)
{
    // Starting from 1 lets an empty list or a single point draw nothing, without p.size() - 1
    // wrapping around.
    for (std::size_t i = 1; i < p.size(); ++i)
        Linea(p[i - 1].X, p[i - 1].Y, p[i].X, p[i].Y);
    // With two points the closing segment would merely retrace the first one.
    if (chiusa && p.size() > 2)
        Linea(p.back().X, p.back().Y, p.front().X, p.front().Y);
}

void TDisegnoSoftware::Riempi(const std::vector<vantor::TPointD>& p, vantor::TColor colore)
{
    // Fewer than three points enclose no area. The outline is closed implicitly by the modulo
    // below, so callers don't repeat the first vertex.
    if (p.size() < 3)
        return;
    // Even-odd scanline fill at the pixel centres.
    for (int y = 0; y < bmp_.Height(); ++y) {
        const double yc = y + 0.5;
        std::vector<double> xs;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const auto& a = p[i];
            const auto& b = p[(i + 1) % p.size()];
            // The test is half-open: a vertex lying exactly on the scanline counts as above it for
            // both of its edges, so the crossings of a closed outline stay even in number.
            // Horizontal edges never pass it, which keeps b.Y - a.Y away from zero in the
            // division.
            if ((a.Y <= yc) != (b.Y <= yc))
                xs.push_back(a.X + (yc - a.Y) * (b.X - a.X) / (b.Y - a.Y));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings bound the inside in pairs, first to second, third to fourth. A
        // self-overlapping outline thus leaves its doubly covered parts empty.
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            // A pixel is filled when its centre, at x + 0.5, lies within the pair. Crossings at 10
            // and 20 give xa = ceil(9.5) = 10 and xb = floor(19.5) = 19, ten pixels for a width of
            // ten; both ends are also held inside the bitmap.
            const int xa = std::max(0, static_cast<int>(std::ceil(xs[k] - 0.5)));
            const int xb = std::min(bmp_.Width() - 1, static_cast<int>(std::floor(xs[k + 1] - 0.5)));
            for (int x = xa; x <= xb; ++x)
                bmp_.SetPixel(x, y, colore);
        }
    }
}

void TDisegnoSoftware::Arco(double cx, double cy, double raggio, double a0, double a1)
{
    const double da = a1 - a0;
    // The arc is made of chords of about 5 degrees: 12 degrees take 3 chords of 4, a full turn
    // takes 72, which is also the cap. The minimum of 1 keeps the division by n valid when both
    // angles are equal.
    const int n = std::clamp(static_cast<int>(std::ceil(std::abs(da) / 5.0)), 1, 72);
    double xp = 0, yp = 0;
    for (int i = 0; i <= n; ++i) {
        const double a = (a0 + da * i / n) * std::numbers::pi / 180.0;
        // Angles are in degrees from the positive x axis. Subtracting the sine makes them grow
        // counter-clockwise on screen, since rows count downwards; a1 below a0 runs the arc
        // clockwise.
        const double x = cx + raggio * std::cos(a), y = cy - raggio * std::sin(a);
        if (i > 0)
            Linea(xp, yp, x, y);
        xp = x, yp = y;
    }
}

double TDisegnoSoftware::LarghezzaTesto(const std::string& testo, double altezza)
{
    // The text is decoded first so that "ε" counts as one character and not as two bytes. The gap
    // after the last glyph is included: "cu" at height 9 measures 11 · 9 / 6 = 16.5 pixels.
    double u = 0;
    for (char32_t c : Decodifica(testo))
        u += c == U' ' ? AvanzamentoSpazio : AvanzamentoGlifo;
    return u * altezza / 6.0;
}

void TDisegnoSoftware::Testo(double x, double y, const std::string& testo, double altezza, double angolo,
                             vantor::TColor colore)
{
    // The height is that of the capitals, 6 units. (x, y) is the top-left corner of the text and
    // the centre of its rotation; without rotation the baseline lies at y + altezza. A positive
    // angle, in degrees, turns the text counter-clockwise.
    const double u = altezza / 6.0;
    const double a = angolo * std::numbers::pi / 180.0, ca = std::cos(a), sa = std::sin(a);
    // Glyphs are drawn by Linea with the current pen, so the caller's colour and width are saved
    // here and put back at the end. Callers can place a label between two strokes without setting
    // the pen again.
    const vantor::TColor vecchio = colore_;
    const double vecchioSp = spessore_;
    colore_ = colore;
    spessore_ = altezza >= 14 ? 2 : 1;
    // Glyph unit (gx, gy), y up from the baseline, to the picture.
    auto punto = [&](double ox, double gx, double gy) {
        // Glyph heights count up from the baseline and pixels count down from the top, hence 6 -
        // gy. At height 12, u is 2: the baseline gy = 0 falls 12 pixels below y and a descender at
        // -2 falls 16 below.
        const double dx = (ox + gx) * u, dy = (6.0 - gy) * u;
        return vantor::TPointD{x + dx * ca + dy * sa, y - dx * sa + dy * ca};
    };
    double ox = 0;
    for (char32_t c : Decodifica(testo)) {
        if (c == U' ') {
            ox += AvanzamentoSpazio;
            continue;
        }
        const auto it = Glifi().find(c);
        // A character without a glyph is drawn as an empty box with the usual advance, so the text
        // keeps the length that LarghezzaTesto measured.
        const char* g = it != Glifi().end() ? it->second : "M0 0 L4 0 L4 6 L0 6 L0 0";
        std::istringstream s(g);
        // This x hides the coordinate parameter inside the loop; punto captured the parameter
        // earlier and still works with it.
        std::string x;
        vantor::TPointD prec{};
        double gy = 0;
        // "M1 0 L3 0": the command letter leads the x value.
        while (s >> x >> gy) {
            const auto p = punto(ox, std::stod(x.substr(1)), gy);
            // An M draws nothing: it just moves prec, so the next L starts from the new place and
            // separate strokes stay unconnected.
            if (x[0] == 'L')
                Linea(prec.X, prec.Y, p.X, p.Y);
            prec = p;
        }
        ox += AvanzamentoGlifo;
    }
    colore_ = vecchio;
    spessore_ = vecchioSp;
}

// The bitmap is moved out, not copied. Drawing again with the same object needs a new Inizia
// first.
vantor::TBitmap TDisegnoSoftware::Termina() { return std::move(bmp_); }

namespace {

// The literals hold blue in the high byte and red in the low one, as Blu and Rosso show. A colour
// written in RGB order would come out with the two swapped.
constexpr vantor::TColor Nero = 0, Grigio = 0x808080, Blu = 0xA03000, Rosso = 0x0000C0;

// A symbol with its subscript, (x, y) the top-left corner of the symbol.
void Simbolo(TDisegnoSoftware& d, double x, double y, const std::string& base, const std::string& pedice, double h,
             vantor::TColor c = Nero)
{
    d.Testo(x, y, base, h, 0, c);
    // The subscript starts one pixel past the advance of the base. Its own baseline falls at 0.55
    // h + 0.7 h = 1.25 h below y, a quarter of the height under that of the symbol.
    d.Testo(x + TDisegnoSoftware::LarghezzaTesto(base, h) + 1, y + h * 0.55, pedice, h * 0.7, 0, c);
}

void Freccia(TDisegnoSoftware& d, double x1, double y1, double x2, double y2)
{
    d.Linea(x1, y1, x2, y2);
    // The head consists of two strokes of 7 pixels running back from (x2, y2), each turned 0.4
    // radians, about 23 degrees, from the shaft. The order of the end points therefore decides
    // where the arrow points.
    const double a = std::atan2(y2 - y1, x2 - x1), l = 7, w = 0.4;
    d.Linea(x2, y2, x2 - l * std::cos(a - w), y2 - l * std::sin(a - w));
    d.Linea(x2, y2, x2 - l * std::cos(a + w), y2 - l * std::sin(a + w));
}

void Tratteggio(TDisegnoSoftware& d, double x1, double y1, double x2, double y2)
{
    const double l = std::hypot(x2 - x1, y2 - y1);
    // The segment is cut into pieces of at least 6 pixels and the even-numbered ones are drawn. A
    // length of 60 gives 10 pieces and 5 dashes, with a blank last piece; under 12 pixels there is
    // one piece and the line comes out solid.
    const int n = std::max(1, static_cast<int>(l / 6));
    for (int i = 0; i < n; i += 2)
        d.Linea(x1 + (x2 - x1) * i / n, y1 + (y2 - y1) * i / n, x1 + (x2 - x1) * (i + 1) / n,
                y1 + (y2 - y1) * (i + 1) / n);
}

} // namespace

// Plots the concrete law as a parabola followed by a constant branch. Axes come first and the
// dashed guides after the curve, all at fixed pixel positions, so the picture does not depend on
// any model.
vantor::TBitmap DiagrammaParabolaRettangolo()
{
    TDisegnoSoftware d;
    d.Inizia(256, 171, vantor::clWhite);
    // The strain axis is to scale: 190 pixels stand for 0.0035, so 0.002 falls at 30 + 108.6 =
    // 138.6. The origin is (x0, y0) and ys is the height of the peak stress.
    const double x0 = 30, y0 = 140, xck = 30 + 190 * 0.002 / 0.0035, xcu = 220, ys = 45;
    d.Penna(Nero, 1);
    Freccia(d, x0, y0, 245, y0);
    Freccia(d, x0, y0, x0, 12);
    d.Testo(240, y0 - 16, "ε", 10, 0, Nero);
    d.Testo(x0 + 6, 8, "σ", 10, 0, Nero);
    // The parabola to the peak at εck, then the constant branch to εcu.
    d.Penna(Blu, 2);
    double xp = x0, yp = y0;
    for (int i = 1; i <= 40; ++i) {
        const double eta = i / 40.0;
        // The ordinate follows 2η - η², which is 0 at the origin and 1 at the peak with a
        // horizontal tangent, so it joins the constant branch without a kink. Half way, at η =
        // 0.5, it is 0.75 and y is 140 - 95 · 0.75 = 68.75.
        const double x = x0 + (xck - x0) * eta, y = y0 - (y0 - ys) * (2 * eta - eta * eta);
        d.Linea(xp, yp, x, y);
        xp = x, yp = y;
    }
    d.Linea(xck, ys, xcu, ys);
    d.Linea(xcu, ys, xcu, y0);
    d.Penna(Grigio, 1);
    Tratteggio(d, x0, ys, xck, ys);
    Tratteggio(d, xck, ys, xck, y0);
    Simbolo(d, 3, ys - 5, "σ", "0c", 9);
    Simbolo(d, xck - 8, y0 + 6, "ε", "ck", 9);
    Simbolo(d, xcu - 8, y0 + 6, "ε", "cu", 9);
    d.Testo(95, 18, "Calcestruzzo compresso", 7, 0, Nero);
    return d.Termina();
}

// Plots the steel law with tension to the upper right and compression to the lower left of a
// central origin. The two sides differ on purpose in the drawing: tension rises beyond the yield
// point, compression stays flat and ends at the shorter strain.
vantor::TBitmap DiagrammaAcciaio()
{
    TDisegnoSoftware d;
    d.Inizia(325, 256, vantor::clWhite);
    const double cx = 162, cy = 128;
    // Pixel distances from the origin, not values of a material. The shape relies on e0 < ecu <
    // efu and on s0 < sk; the same names place the curve, the guides and the labels, so a change
    // here moves them together.
    const double e0 = 40, efu = 125, ecu = 75, s0 = 70, sk = 88;
    d.Penna(Nero, 1);
    Freccia(d, 10, cy, 315, cy);
    Freccia(d, cx, 246, cx, 10);
    d.Testo(305, cy + 6, "ε", 10, 0, Nero);
    d.Testo(cx + 6, 6, "σ", 10, 0, Nero);
    d.Penna(Blu, 2);
    // Tension: elastic to the yield point, hardening to k·σ0f at εfu.
    d.Linea(cx, cy, cx + e0, cy - s0);
    d.Linea(cx + e0, cy - s0, cx + efu, cy - sk);
    // Compression: elastic, then constant to the concrete's ultimate strain.
    d.Linea(cx, cy, cx - e0, cy + s0);
    d.Linea(cx - e0, cy + s0, cx - ecu, cy + s0);
    d.Penna(Grigio, 1);
    // Each guide joins a corner of the curve to one of the axes, where the label for that strain
    // or stress is placed below.
    Tratteggio(d, cx, cy - s0, cx + e0, cy - s0);
    Tratteggio(d, cx + e0, cy - s0, cx + e0, cy);
    Tratteggio(d, cx, cy - sk, cx + efu, cy - sk);
    Tratteggio(d, cx + efu, cy - sk, cx + efu, cy);
    Tratteggio(d, cx - e0, cy + s0, cx - e0, cy);
    Tratteggio(d, cx - ecu, cy + s0, cx - ecu, cy);
    Tratteggio(d, cx - e0, cy + s0, cx, cy + s0);
    Simbolo(d, cx - 38, cy - s0 - 6, "σ", "0f", 9);
    Simbolo(d, cx - 50, cy - sk - 6, "kσ", "0f", 9);
    Simbolo(d, cx + e0 - 8, cy + 5, "ε", "0f", 9);
    Simbolo(d, cx + efu - 8, cy + 5, "ε", "fu", 9);
    Simbolo(d, cx + 6, cy + s0 - 5, "-σ", "0f", 9);
    Simbolo(d, cx - e0 - 14, cy - 18, "-ε", "0f", 9);
    Simbolo(d, cx - ecu - 16, cy - 18, "-ε", "cu", 9);
    d.Testo(215, 165, "Acciaio teso", 9, 0, Nero);
    return d.Termina();
}

// Plots k1 against n for two cases, both growing linearly from 1.0 at n = 1 and constant from n =
// 8 on: curve 1 up to 1.1, curve 2 up to 1.2.
vantor::TBitmap DiagrammaCoefficienteSistema()
{
    TDisegnoSoftware d;
    d.Inizia(419, 278, vantor::clWhite);
    const double x0 = 50, y0 = 240, dx = 36, k0 = 1.0, dk = 0.2, hk = 200;
    // X and Y turn axis values into pixels, so the grid, labels and curves use the same scale:
    // X(8) = 50 + 7 · 36 = 302, and Y(1.1) = 240 - 0.5 · 200 = 140.
    auto X = [&](double n) { return x0 + (n - 1) * dx; };
    auto Y = [&](double k) { return y0 - (k - k0) / dk * hk; };
    // The grid goes first, because the axes and the thicker curves have to cover it where they
    // cross.
    d.Penna(Grigio, 1);
    for (int n = 1; n <= 10; ++n)
        Tratteggio(d, X(n), Y(1.0), X(n), Y(1.2));
    for (double k : {1.05, 1.1, 1.15, 1.2})
        Tratteggio(d, X(1), Y(k), X(10), Y(k));
    d.Penna(Nero, 1);
    Freccia(d, X(1), y0, X(10) + 20, y0);
    Freccia(d, X(1), y0, X(1), Y(1.2) - 20);
    // Labels start from their left edge, so the two digits of 10 are shifted further left to stay
    // centred under the tick.
    for (int n = 1; n <= 10; ++n)
        d.Testo(X(n) - (n < 10 ? 3 : 6), y0 + 6, std::to_string(n), 8, 0, Nero);
    // The labels are literals because std::to_string would give neither the decimal comma nor the
    // short form. Subtracting the measured width aligns them on the right: "1,05" is 29.3 pixels
    // wide and starts at about 12.7, ending 8 pixels before the axis.
    for (const auto& [k, t] : std::initializer_list<std::pair<double, const char*>>{
             {1.0, "1,0"}, {1.05, "1,05"}, {1.1, "1,1"}, {1.15, "1,15"}, {1.2, "1,2"}})
        d.Testo(x0 - 8 - TDisegnoSoftware::LarghezzaTesto(t, 8), Y(k) - 4, t, 8, 0, Nero);
    d.Testo(X(10) + 12, y0 - 18, "n", 10, 0, Nero);
    Simbolo(d, x0 + 8, 6, "k", "1", 10);
    d.Penna(Blu, 2);
    d.Linea(X(1), Y(1.0), X(8), Y(1.1));
    d.Linea(X(8), Y(1.1), X(10), Y(1.1));
    d.Penna(Rosso, 2);
    d.Linea(X(1), Y(1.0), X(8), Y(1.2));
    d.Linea(X(8), Y(1.2), X(10), Y(1.2));
    d.Testo(X(9) - 4, Y(1.1) + 6, "1", 10, 0, Blu);
    d.Testo(X(9) - 4, Y(1.2) + 6, "2", 10, 0, Rosso);
    return d.Termina();
}

// Draws a round column section with a dark outer ring, a light core and eight bars, then its axes
// y and z and the diameter d as a dimension line underneath.
vantor::TBitmap DisegnoColonnaCircolare()
{
    TDisegnoSoftware d;
    d.Inizia(169, 160, vantor::clWhite);
    const double cx = 80, cy = 84, r = 55, t = 6;
    std::vector<vantor::TPointD> esterno, interno;
    for (int i = 0; i < 72; ++i) {
        const double a = 2 * std::numbers::pi * i / 72;
        esterno.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        interno.push_back({cx + (r - t) * std::cos(a), cy + (r - t) * std::sin(a)});
    }
    // The ring is what remains of the dark disc once the lighter one, smaller by t, is painted
    // over it. In the opposite order the dark disc would hide the core.
    d.Riempi(esterno, 0x505050);
    d.Riempi(interno, 0xD8D8D8);
    d.Penna(Nero, 1);
    // The bar centres lie on a circle of radius 55 - 6 - 9 = 40, one every 45 degrees. Each bar is
    // a filled polygon of 16 sides, as Riempi takes outlines and not circles.
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * std::numbers::pi * i / 8;
        const double x = cx + (r - t - 9) * std::cos(a), y = cy + (r - t - 9) * std::sin(a);
        std::vector<vantor::TPointD> barra;
        for (int k = 0; k < 16; ++k)
            barra.push_back({x + 3.5 * std::cos(k * std::numbers::pi / 8), y + 3.5 * std::sin(k * std::numbers::pi / 8)});
        d.Riempi(barra, Nero);
    }
    Tratteggio(d, cx - r - 8, cy, cx + r + 8, cy);
    Tratteggio(d, cx, cy - r - 8, cx, cy + r + 8);
    d.Testo(cx + r + 6, cy - 14, "y", 9, 0, Nero);
    d.Testo(cx + 5, cy - r - 16, "z", 9, 0, Nero);
    // The dimension line spans exactly 2r, from x = 25 to x = 135, with short ticks at both ends.
    d.Linea(cx - r, cy + r + 8, cx + r, cy + r + 8);
    d.Linea(cx - r, cy + r + 4, cx - r, cy + r + 12);
    d.Linea(cx + r, cy + r + 4, cx + r, cy + r + 12);
    d.Testo(cx - 3, cy + r + 10, "d", 9, 0, Nero);
    return d.Termina();
}

// Plots the simplified interaction polygon of axial force and moment on the left, with a design
// point read off it, and on the right four sections showing how the compressed zone shrinks from A
// to B.
vantor::TBitmap DiagrammaInterazioneNM()
{
    TDisegnoSoftware d;
    d.Inizia(678, 509, vantor::clWhite);
    // The polygon: N up, M to the right.
    const double ox = 60, oy = 460, nA = 400, mB = 240, mC = 300, nC = 170;
    // P takes the moment first and the axial force second, both in pixels from the origin (ox,
    // oy).
    auto P = [&](double m, double n) { return vantor::TPointD{ox + m, oy - n}; };
    d.Penna(Nero, 1);
    Freccia(d, ox, oy, ox + 360, oy);
    Freccia(d, ox, oy, ox, oy - 440);
    d.Testo(ox + 345, oy + 8, "M", 12, 0, Nero);
    d.Testo(ox - 24, oy - 448, "N", 12, 0, Nero);
    // E, between A and C, lies beyond the line A–C (the curve bulges there).
    const double mE = 140, nE = 300;
    // D carries the largest moment, at half the axial force of C, while B has the moment of C
    // without axial force. E lies outside the chord A–C: at a moment of 140 the chord is at about
    // 266 and E at 300.
    const auto A = P(0, nA), E = P(mE, nE), C = P(mB, nC), D = P(mC, nC / 2), B = P(mB, 0);
    d.Penna(Blu, 2);
    // The outline is left open, since the two axes complete the shape.
    d.Polilinea({A, E, C, D, B}, false);
    d.Penna(Grigio, 1);
    Tratteggio(d, ox, C.Y, C.X, C.Y);
    Tratteggio(d, ox, D.Y, D.X, D.Y);
    Tratteggio(d, C.X, C.Y, B.X, B.Y);
    // A design point: its axial force and the moment μd·Mpl,Rd on the polygon.
    const double nEd = 280, mEd = mB + (mE - mB) * (nEd - nC) / (nE - nC);
    // The design point is interpolated between C and E: 240 - 100 · 110 / 130 gives about 155. It
    // lies on the polygon as long as nEd stays between nC = 170 and nE = 300; outside that range
    // another side would have to be used.
    d.Penna(Rosso, 1);
    Tratteggio(d, ox, oy - nEd, ox + mEd, oy - nEd);
    Tratteggio(d, ox + mEd, oy - nEd, ox + mEd, oy);
    d.Testo(ox - 44, oy - nEd - 6, "N", 11, 0, Rosso);
    d.Testo(ox - 32, oy - nEd, "Ed", 7, 0, Rosso);
    Simbolo(d, ox + mEd - 30, oy + 8, "μ", "d", 10, Rosso);
    Simbolo(d, ox + mEd - 6, oy + 8, "M", "pl,Rd", 10, Rosso);
    for (const auto& [p, t] : std::initializer_list<std::pair<vantor::TPointD, const char*>>{
             {A, "A"}, {E, "E"}, {C, "C"}, {D, "D"}, {B, "B"}})
        d.Testo(p.X + 8, p.Y - 16, t, 12, 0, Nero);
    Simbolo(d, 6, A.Y - 6, "N", "pl,Rd", 10);
    Simbolo(d, 6, C.Y - 6, "N", "pm,Rd", 10);
    d.Testo(2, D.Y - 6, "0,5", 8, 0, Nero);
    Simbolo(d, 22, D.Y - 6, "N", "pm,Rd", 8);
    Simbolo(d, B.X - 20, oy + 26, "M", "pl,Rd", 10);
    // Beside each point: the encased profile and its compressed zone.
    const double sx = 470, larg = 90, alt = 100;
    // The second value is the compressed share of the section's height, measured from the top:
    // 100, 75, 50 and 25 pixels. E has no section beside it.
    const std::array<std::pair<const char*, double>, 4> punti = {
        {{"A", 1.0}, {"C", 0.75}, {"D", 0.5}, {"B", 0.25}}};
    // With a pitch of 124 the fourth section starts at 382 and ends at 482, inside the height of
    // 509. One more would not fit.
    for (std::size_t i = 0; i < punti.size(); ++i) {
        const double y0 = 10 + static_cast<double>(i) * 124;
        const double zona = alt * punti[i].second;
        // The zone is filled before the outline and the profile, which would otherwise be covered
        // by it.
        d.Riempi({{sx, y0}, {sx + larg, y0}, {sx + larg, y0 + zona}, {sx, y0 + zona}}, 0xD8D8D8);
        d.Penna(Nero, 2);
        d.Polilinea({{sx, y0}, {sx + larg, y0}, {sx + larg, y0 + alt}, {sx, y0 + alt}}, true);
        const double px = sx + larg / 2, fl = 26;
        d.Penna(Nero, 3);
        d.Linea(px - fl, y0 + 20, px + fl, y0 + 20);
        d.Linea(px - fl, y0 + alt - 20, px + fl, y0 + alt - 20);
        d.Linea(px, y0 + 20, px, y0 + alt - 20);
        d.Penna(Rosso, 1);
        // At A the whole section is compressed, so the neutral axis line would fall on the lower
        // edge and is left out.
        if (zona < alt)
            d.Linea(sx - 10, y0 + zona, sx + larg + 10, y0 + zona);
        d.Testo(sx - 26, y0 + 40, punti[i].first, 12, 0, Nero);
        Simbolo(d, sx + larg + 16, y0 + 10, "0,85 f", "cd", 8);
        Simbolo(d, sx + larg + 16, y0 + 42, "f", "yd", 8);
        Simbolo(d, sx + larg + 16, y0 + 74, "f", "sd", 8);
    }
    return d.Termina();
}

// Plots a concrete law with three branches: a parabola up to the peak, a straight descent, then a
// constant residual stress. The axes start at the upper right corner, so strain is subtracted from
// ox and stress added to oy.
vantor::TBitmap DiagrammaKentPark()
{
    TDisegnoSoftware d;
    d.Inizia(302, 209, vantor::clWhite);
    // Compression to the left and downwards, as the strains are negative.
    const double ox = 270, oy = 30, eck = 90, ecu = 200, fc = 140, fcu = 40;
    d.Penna(Nero, 1);
    Freccia(d, ox, oy, 15, oy);
    Freccia(d, ox, oy, ox, 200);
    d.Testo(12, oy - 18, "ε", 10, 0, Nero);
    d.Testo(ox + 8, 188, "σ", 10, 0, Nero);
    d.Penna(Blu, 2);
    double xp = ox, yp = oy;
    for (int i = 1; i <= 40; ++i) {
        const double r = i / 40.0;
        // The same parabola shape as in DiagrammaParabolaRettangolo: half way to the peak strain
        // the stress is 0.75 · 140 = 105 pixels, and the slope is zero at the peak, where the
        // descent begins.
        const double x = ox - eck * r, y = oy + fc * (2 * r - r * r);
        d.Linea(xp, yp, x, y);
        xp = x, yp = y;
    }
    d.Linea(ox - eck, oy + fc, ox - ecu, oy + fcu);
    // The residual branch runs on past the last marked strain, to x = 25, just short of the tip of
    // the axis.
    d.Linea(ox - ecu, oy + fcu, 25, oy + fcu);
    d.Penna(Grigio, 1);
    Tratteggio(d, ox, oy, ox - 2 * eck * 0.6, oy + 2 * fc * 0.6); // the tangent at the origin, slope 2 fc/εck
    Tratteggio(d, ox - eck, oy, ox - eck, oy + fc);
    Tratteggio(d, ox - ecu, oy, ox - ecu, oy + fcu);
    Tratteggio(d, ox - eck, oy + fc, ox, oy + fc);
    Tratteggio(d, ox - ecu, oy + fcu, ox, oy + fcu);
    Simbolo(d, ox - eck - 8, oy - 18, "ε", "ck", 9);
    Simbolo(d, ox - ecu - 8, oy - 18, "ε", "cu", 9);
    Simbolo(d, ox + 6, oy + fc - 5, "f", "c", 9);
    Simbolo(d, ox + 6, oy + fcu - 5, "f", "cu", 9);
    return d.Termina();
}

// Plots the bilinear steel law in two variants. The flag changes the width, the title, the k
// labels and the slope after yielding, while the yield points stay at the same distance from the
// centre.
vantor::TBitmap DiagrammaAcciaioBilineare(bool incrudimento)
{
    TDisegnoSoftware d;
    const int w = incrudimento ? 371 : 351;
    d.Inizia(w, 336, vantor::clWhite);
    // dk is the stress gained after yielding. With hardening the second branch rises 35 pixels
    // over 100, against 80 over 40 in the elastic one; without it dk is 0 and the branch is flat.
    const double cx = w / 2.0, cy = 180, ey = 40, eu = 140, fy = 80, dk = incrudimento ? 35 : 0;
    d.Testo(20, 10, incrudimento ? "Modello elasto-plastico con incrudimento" : "Modello elastico-perfettamente plastico",
            8, 0, Nero);
    d.Penna(Nero, 1);
    Freccia(d, 10, cy, w - 10, cy);
    Freccia(d, cx, 325, cx, 35);
    d.Testo(w - 20, cy + 6, "ε", 10, 0, Nero);
    d.Testo(cx + 6, 32, "σ", 10, 0, Nero);
    d.Penna(Blu, 2);
    // The four points mirror each other through the origin, so one open polyline covers
    // compression and tension, and its middle segment is the elastic branch through zero.
    d.Polilinea({{cx - eu, cy + fy + dk}, {cx - ey, cy + fy}, {cx + ey, cy - fy}, {cx + eu, cy - fy - dk}}, false);
    d.Penna(Grigio, 1);
    Tratteggio(d, cx, cy - fy, cx + ey, cy - fy);
    Tratteggio(d, cx, cy + fy, cx - ey, cy + fy);
    d.Testo(cx - 30, cy - fy - 6, "Fy", 9, 0, Nero);
    d.Testo(cx + 6, cy + fy - 5, "-Fy", 9, 0, Nero);
    d.Testo(cx + ey / 2 + 6, cy - fy / 2, "E", 9, 0, Nero);
    d.Testo(cx + ey + 40, cy - fy - dk / 2 - 22, incrudimento ? "k x E" : "", 9, 0, Nero);
    d.Testo(cx + 40, cy + 60, incrudimento ? "k>0" : "k=0", 10, 0, Rosso);
    return d.Termina();
}

// Plots shear against displacement: a single straight line through the origin between the two
// resistances, with a vertical drop to zero at each end.
vantor::TBitmap DiagrammaTaglioElastoFragile()
{
    TDisegnoSoftware d;
    d.Inizia(314, 259, vantor::clWhite);
    const double cx = 157, cy = 130, dr = 70, vr = 80;
    d.Penna(Nero, 1);
    Freccia(d, 10, cy, 304, cy);
    Freccia(d, cx, 250, cx, 10);
    d.Testo(292, cy + 6, "δ", 10, 0, Nero);
    d.Testo(cx + 6, 6, "V", 10, 0, Nero);
    d.Penna(Blu, 2);
    d.Linea(cx - dr, cy + vr, cx + dr, cy - vr);
    // Brittle: the resistance drops at ±Vr.
    d.Penna(Rosso, 2);
    // The drops are red to set the loss of resistance apart from the elastic line; both end on the
    // displacement axis.
    d.Linea(cx + dr, cy - vr, cx + dr, cy);
    d.Linea(cx - dr, cy + vr, cx - dr, cy);
    d.Penna(Grigio, 1);
    Tratteggio(d, cx, cy - vr, cx + dr, cy - vr);
    Tratteggio(d, cx, cy + vr, cx - dr, cy + vr);
    Simbolo(d, cx - 26, cy - vr - 6, "V", "r", 9);
    Simbolo(d, cx + 6, cy + vr - 5, "-V", "r", 9);
    d.Testo(cx + dr / 2 + 6, cy - vr / 2 + 4, "GA", 9, 0, Nero);
    return d.Termina();
}

// Draws the strain diagrams that bound the six failure fields, beside the section they refer to.
// The section and the strains share the heights yt, ya and yb, so a line at bar level on the right
// matches the bars on the left.
vantor::TBitmap DiagrammaCampiRottura()
{
    TDisegnoSoftware d;
    d.Inizia(506, 251, vantor::clWhite);
    // The section: depth h from y 30 to 210, the bars at cover δ from the bottom.
    const double yt = 30, yb = 210, ya = 192, xs0 = 40, xs1 = 110;
    d.Penna(Nero, 2);
    d.Polilinea({{xs0, yt}, {xs1, yt}, {xs1, yb}, {xs0, yb}}, true);
    d.Penna(Nero, 1);
    // A full turn of Arco draws each bar as an outline, here with a radius of 4 pixels.
    for (double x : {50.0, 75.0, 100.0})
        d.Arco(x, ya, 4, 0, 360);
    d.Linea(20, yt, 20, yb);
    d.Testo(8, 114, "h", 10, 0, Nero);
    d.Linea(120, ya, 130, ya);
    d.Linea(120, yb, 130, yb);
    d.Testo(134, ya + 2, "δ", 9, 0, Nero);
    // Strains: zero at x0, compression to the right, tension to the left.
    const double x0 = 330, xcu = 430, xck = x0 + 100 * 0.002 / 0.0035, xfu = 170, xyd = 300;
    // The pivot C lies at 3/7 of the depth, because a strain of 0.0035 at the top and zero at the
    // bottom gives 0.0035 · 4/7 = 0.002 there. In pixels, 430 - 100 · 3/7 = 387.1, which is xck.
    const double yc = yt + (yb - yt) * 3.0 / 7.0;
    d.Penna(Grigio, 1);
    d.Linea(x0, yt - 10, x0, yb + 10);
    Tratteggio(d, 150, yt, 470, yt);
    Tratteggio(d, 150, ya, 470, ya);
    Tratteggio(d, xck, yt, xck, yb);
    Tratteggio(d, xfu, yt, xfu, yb);
    // Where a line through two points crosses the top and the bottom edge.
    auto retta = [&](double xa_, double ya_, double xb_, double yb_) {
        // The slope is horizontal shift per unit of height, so a vertical line is simply m = 0,
        // while the two points must differ in height. The line is extended over the full depth
        // from yt to yb, whichever points were given.
        const double m = (xb_ - xa_) / (yb_ - ya_);
        d.Linea(xa_ + m * (yt - ya_), yt, xa_ + m * (yb - ya_), yb);
    };
    d.Penna(Blu, 1);
    // Field 1 and 2: lines through A (steel at εfu).
    for (double xt : {xfu, 230.0, x0})
        retta(xfu, ya, xt, yt);
    // The last of these lines passes through both A and B and so separates field 2 from field 3.
    for (double xt : {370.0, xcu})
        retta(xfu, ya, xt, yt);
    // Fields 3 and 4: lines through B (concrete at εcu).
    retta(xcu, yt, xyd, ya);
    // Zero strain at bar level: this line divides field 4 from field 5, as the previous one, at
    // the yield strain of the bars, divides field 3 from field 4.
    retta(xcu, yt, x0, ya);
    // Field 5: through B to zero strain at the bottom edge.
    d.Linea(xcu, yt, x0, yb);
    // Field 6: lines through C, to the uniform strain εck.
    d.Penna(Rosso, 1);
    // The line through B and C reaches the bottom edge at 430 - 100 = 330, the zero strain, so it
    // retraces the last blue line in red.
    retta(xcu, yt, xck, yc);
    retta(470, yt - 0, xck, yc);
    d.Linea(xck, yt, xck, yb);
    d.Penna(Nero, 1);
    for (const auto& [x, y, t] : std::initializer_list<std::tuple<double, double, const char*>>{
             {xfu - 12, ya - 4, "A"}, {xcu + 4, yt - 16, "B"}, {xck + 5, yc - 4, "C"}})
        d.Testo(x, y, t, 10, 0, Nero);
    // These numbers are placed by hand inside the regions; they do not follow the lines if the
    // constants above change.
    for (const auto& [x, y, t] : std::initializer_list<std::tuple<double, double, const char*>>{
             {200, 60, "1"}, {310, 55, "2"}, {330, 150, "3"}, {372, 150, "4"}, {400, 178, "5"}, {455, 120, "6"}})
        d.Testo(x, y, t, 10, 0, Rosso);
    Simbolo(d, xfu - 10, yb + 10, "ε", "fu", 9);
    Simbolo(d, xyd - 12, yb + 10, "ε", "0f", 9);
    Simbolo(d, xck - 4, yb + 10, "ε", "ck", 9);
    Simbolo(d, xcu - 6, yb + 10, "ε", "cu", 9);
    d.Testo(x0 - 3, yb + 12, "0", 9, 0, Nero);
    return d.Termina();
}

// ---------------------------------------------------------------------------
// Formulas drawn as pictures

namespace {

// One element of a parsed formula; a vector of them is a row read from left to right. testo is
// filled just for Testo nodes, a holds the content or the numerator, and b is used by Frazione
// alone, for the denominator.
struct TNodoFormula {
    enum Tipo { Testo, Pedice, Apice, Frazione, Radice, Barra } tipo = Testo;
    std::string testo;
    std::vector<TNodoFormula> a, b;
};

// Both heights are distances from the baseline, counted as positive in their own direction, so the
// total height is su + giu.
struct TMisura {
    double w = 0, su = 0, giu = 0; // width, above and below the baseline
};

// Recursive-descent parser for a small TeX-like notation: plain text, _ and ^, braces, \frac,
// \sqrt and \bar. The methods share the cursor i_, which is not rewound, so an object serves for
// one call of Leggi. Malformed input throws EMovra with the formula in the message.
class TFormula {
public:
    explicit TFormula(const std::string& s) : s_(s) {}
    std::vector<TNodoFormula> Leggi()
    {
        // At the top level sequenza stops early for one reason, a closing brace without an opening
        // one, so any text left over means that error.
        auto r = sequenza(false);
        if (i_ < s_.size())
            throw vantor::EMovra("Formula non valida (parentesi '}' in più): " + s_);
        return r;
    }

private:
    std::vector<TNodoFormula> gruppo()
    {
        // Reads one argument: a braced row or a single character. "x_10" therefore lowers just the
        // 1 and leaves the 0 on the baseline, which "x_{10}" avoids. A command used as argument
        // needs braces too, since its backslash would be taken as the character.
        if (i_ < s_.size() && s_[i_] == '{') {
            ++i_;
            auto r = sequenza(true);
            return r;
        }
        // A single character, UTF-8 included.
        std::size_t n = 1;
        if (i_ < s_.size()) {
            const auto c = static_cast<unsigned char>(s_[i_]);
            // The lead byte gives the length of the whole character here, so that "σ" after an
            // underscore is taken with both its bytes.
            n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        }
        // Reached by input such as "x_" or "\frac{a}", where the string ends before the argument.
        if (i_ >= s_.size())
            throw vantor::EMovra("Formula non valida (argomento mancante): " + s_);
        TNodoFormula t;
        t.testo = s_.substr(i_, n);
        i_ += n;
        return {t};
    }
    std::vector<TNodoFormula> sequenza(bool chiusa)
    {
        std::vector<TNodoFormula> r;
        // Gathers consecutive plain characters into one node and opens a new one after any other
        // element. The reference is used at once, because a later push_back may move the nodes.
        auto testo = [&]() -> std::string& {
            if (r.empty() || r.back().tipo != TNodoFormula::Testo)
                r.push_back({});
            return r.back().testo;
        };
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (c == '}') {
                // The brace is left unread on purpose: Leggi finds the cursor before the end and
                // reports it.
                if (!chiusa)
                    return r;
                ++i_;
                return r;
            }
            if (c == '_' || c == '^') {
                ++i_;
                TNodoFormula n;
                n.tipo = c == '_' ? TNodoFormula::Pedice : TNodoFormula::Apice;
                n.a = gruppo();
                r.push_back(std::move(n));
            } else if (c == '\\') {
                std::size_t k = i_ + 1;
                // A command name is the longest run of letters. Blanks after it are not skipped,
                // so in "\bar x" the argument would be the space; braces make it clear.
                while (k < s_.size() && std::isalpha(static_cast<unsigned char>(s_[k])))
                    ++k;
                const std::string nome = s_.substr(i_ + 1, k - i_ - 1);
                i_ = k;
                TNodoFormula n;
                if (nome == "frac") {
                    n.tipo = TNodoFormula::Frazione;
                    // Two separate statements fix the order of reading: numerator first, then
                    // denominator.
                    n.a = gruppo();
                    n.b = gruppo();
                } else if (nome == "sqrt") {
                    n.tipo = TNodoFormula::Radice;
                    n.a = gruppo();
                } else if (nome == "bar") {
                    n.tipo = TNodoFormula::Barra;
                    n.a = gruppo();
                } else {
                    // Also catches a backslash followed by something that is not a letter, for
                    // which the name is empty.
                    throw vantor::EMovra("Formula non valida (comando \\" + nome + "): " + s_);
                }
                r.push_back(std::move(n));
            } else if (c == '{') {
                // Plain braces add no level of their own: their elements join the surrounding row.
                ++i_;
                for (auto& n : sequenza(true))
                    r.push_back(std::move(n));
            } else {
                // Bytes are appended one at a time. Those of a multi-byte character are all 0x80
                // or above and can't be mistaken for a command sign, so the character comes out
                // whole.
                testo() += c;
                ++i_;
            }
        }
        // The input ended inside a braced row, as in "\sqrt{a".
        if (chiusa)
            throw vantor::EMovra("Formula non valida (parentesi '{' non chiusa): " + s_);
        return r;
    }
    // A reference, not a copy: the string must outlive the parser, as the parameter of
    // DisegnaFormula does.
    const std::string& s_;
    std::size_t i_ = 0;
};

// Misura and Disegna both apply it, and the indices would leave their measured space if they
// differed. It compounds with nesting: height 10 becomes 7, then 4.9.
constexpr double ScalaIndici = 0.7;

TMisura Misura(const std::vector<TNodoFormula>& seq, double h);

// Gives the space a node takes around its baseline. The offsets mirror those in Disegna, so a
// change to one needs the same change in the other, or parts overlap or fall outside the bitmap.
// The fixed 3 and 4 are pixels and do not scale with h.
TMisura Misura(const TNodoFormula& n, double h)
{
    switch (n.tipo) {
    // The third of the height below the baseline is room for descenders, which reach 2 of the 6
    // glyph units.
    case TNodoFormula::Testo: return {TDisegnoSoftware::LarghezzaTesto(n.testo, h), h, h / 3};
    case TNodoFormula::Pedice: {
        const TMisura m = Misura(n.a, h * ScalaIndici);
        // Lowering the index by 0.4 h takes that amount from above and adds it below. With h = 12
        // the index is 8.4 high, so it rises 3.6 above the baseline and reaches 2.8 + 4.8 = 7.6
        // under it.
        return {m.w + 1, std::max(0.0, m.su - 0.4 * h), m.giu + 0.4 * h};
    }
    case TNodoFormula::Apice: {
        const TMisura m = Misura(n.a, h * ScalaIndici);
        // The opposite shift, by half the height. With h = 12 the exponent reaches 8.4 + 6 = 14.4
        // above and nothing below, the negative remainder being cut to 0.
        return {m.w + 1, m.su + 0.5 * h, std::max(0.0, m.giu - 0.5 * h)};
    }
    case TNodoFormula::Frazione: {
        const TMisura a = Misura(n.a, h), b = Misura(n.b, h);
        // The bar lies at half the height, level with the strokes of the minus and plus glyphs.
        // For one digit over another at h = 12 the result is 6 + 3 + 16 = 25 above, 16 + 3 - 6 =
        // 13 below, and a width of 11 + 9.6.
        const double asse = 0.5 * h;
        return {std::max(a.w, b.w) + 0.8 * h, asse + 3 + a.su + a.giu, std::max(0.0, b.su + b.giu + 3 - asse)};
    }
    case TNodoFormula::Radice: {
        const TMisura m = Misura(n.a, h);
        // The sign takes 0.9 h before the content and 0.1 h remains after it. The 4 pixels on top
        // hold the line, drawn 3 above the content.
        return {m.w + 1.0 * h, m.su + 4, m.giu};
    }
    case TNodoFormula::Barra: {
        const TMisura m = Misura(n.a, h);
        return {m.w, m.su + 4, m.giu};
    }
    }
    return {};
}

TMisura Misura(const std::vector<TNodoFormula>& seq, double h)
{
    // Elements stand side by side on a common baseline: widths add up, while the heights are the
    // largest on each side. An empty row measures zero.
    TMisura r;
    for (const auto& n : seq) {
        const TMisura m = Misura(n, h);
        r.w += m.w;
        r.su = std::max(r.su, m.su);
        r.giu = std::max(r.giu, m.giu);
    }
    return r;
}

double Disegna(TDisegnoSoftware& d, const std::vector<TNodoFormula>& seq, double x, double base, double h);

// Paints a node with its left edge at x and its baseline at base, and returns the measured width,
// so the next element starts where Misura assumed it would.
double Disegna(TDisegnoSoftware& d, const TNodoFormula& n, double x, double base, double h)
{
    const TMisura m = Misura(n, h);
    switch (n.tipo) {
    // Testo expects the top of the capitals, hence the baseline minus the height.
    case TNodoFormula::Testo: d.Testo(x, base - h, n.testo, h, 0, Nero); break;
    case TNodoFormula::Pedice: Disegna(d, n.a, x + 1, base + 0.4 * h, h * ScalaIndici); break;
    case TNodoFormula::Apice: Disegna(d, n.a, x + 1, base - 0.5 * h, h * ScalaIndici); break;
    case TNodoFormula::Frazione: {
        const TMisura a = Misura(n.a, h), b = Misura(n.b, h);
        const double asse = base - 0.5 * h;
        // Numerator and denominator have at least 0.4 h free on each side and the bar starts at
        // 0.3 h, so it overhangs the wider of the two by 0.1 h.
        d.Linea(x + 0.3 * h, asse, x + m.w - 0.3 * h, asse);
        // The narrower part is centred. The numerator's lowest point rests 3 pixels above the bar
        // and the denominator's highest point hangs 3 below it, however tall their contents are.
        Disegna(d, n.a, x + (m.w - a.w) / 2, asse - 3 - a.giu, h);
        Disegna(d, n.b, x + (m.w - b.w) / 2, asse + 3 + b.su, h);
        break;
    }
    case TNodoFormula::Radice: {
        const TMisura a = Misura(n.a, h);
        // The overline follows the height of the content and the low point of the sign follows its
        // depth, so the root grows around a fraction.
        const double top = base - a.su - 3;
        d.Linea(x + 0.1 * h, base - 0.4 * h, x + 0.3 * h, base - 0.5 * h);
        d.Linea(x + 0.3 * h, base - 0.5 * h, x + 0.5 * h, base + a.giu);
        d.Linea(x + 0.5 * h, base + a.giu, x + 0.8 * h, top);
        d.Linea(x + 0.8 * h, top, x + m.w, top);
        Disegna(d, n.a, x + 0.9 * h, base, h);
        break;
    }
    case TNodoFormula::Barra: {
        const TMisura a = Misura(n.a, h);
        // The line runs over the content, inside the 4 pixels that Misura added, and is a little
        // shorter than it at both ends.
        d.Linea(x + 0.1 * h, base - a.su - 2.5, x + a.w - 0.1 * h, base - a.su - 2.5);
        Disegna(d, n.a, x, base, h);
        break;
    }
    }
    return m.w;
}

double Disegna(TDisegnoSoftware& d, const std::vector<TNodoFormula>& seq, double x, double base, double h)
{
    double w = 0;
    // w holds the widths drawn so far, so each element starts right after the previous one.
    for (const auto& n : seq)
        w += Disegna(d, n, x + w, base, h);
    return w;
}

} // namespace

// Parses, measures, then draws, because the size of the bitmap must be known before the first
// stroke. An invalid formula throws from Leggi before any picture exists.
vantor::TBitmap DisegnaFormula(const std::string& formula, double altezza)
{
    const auto seq = TFormula(formula).Leggi();
    const TMisura m = Misura(seq, altezza);
    constexpr double margine = 4;
    TDisegnoSoftware d;
    // For "x_1" at height 12 the width is 11 + 8.7 and the height 12 + 7.6; with the margins and
    // rounding up this gives 28 by 28. An empty formula gives a blank 8 by 8 picture.
    d.Inizia(static_cast<int>(std::ceil(m.w + 2 * margine)), static_cast<int>(std::ceil(m.su + m.giu + 2 * margine)),
             vantor::clWhite);
    d.Penna(Nero, 1);
    // The baseline lies below the margin by the tallest rise of the row, 4 + 12 = 16 in that
    // example, so the highest element just touches the margin.
    Disegna(d, seq, margine, margine + m.su, altezza);
    return d.Termina();
}

} // namespace report
