// Clean-up and queries of the model that a calculation asks for before it
// builds its finite-element model.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/nubrel/Muri.h"
#include "platform/nubrel/Solai.h"
#include "platform/vantor/Poligoni.h"

namespace nubrel {
namespace {

// Geometric tolerance of the fit tests (cm): values read back from single
// precision must not make an item that touches an edge fall off it.
constexpr float Tol = 0.01f;

bool DentroIntervallo(float v, float lo, float hi) { return v >= lo - Tol && v <= hi + Tol; }

// Overlap of two rectangles with a positive area (touching edges do not count).
bool Sovrapposti(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2, float by2)
{
    return std::min(ax2, bx2) - std::max(ax1, bx1) > Tol && std::min(ay2, by2) - std::max(ay1, by1) > Tol;
}

} // namespace

float TMuri::altezzaInX(int num, int piano, float x) const
{
    const auto& m = Elem(piano, num);
    const float l = getLunghezza(num, piano);
    const float t = l > 0 ? std::clamp(x / l, 0.0f, 1.0f) : 0.0f;
    return m.Altezza + m.DeltaZIni + (m.DeltaZFin - m.DeltaZIni) * t;
}

bool TMuri::eliminaConsolidamentiNonValidi(int num, int piano)
{
    TMur& m = MutElem(piano, num);
    const float l = getLunghezza(num, piano);
    bool eliminati = false;
    for (int i = 1; i <= TMur::MaxConsolidamenti; ++i) {
        auto& c = m.Consolidamenti[i];
        if (c.Tipo == 0)
            continue;
        const float x1 = std::min(c.X1, c.X2), x2 = std::max(c.X1, c.X2);
        const float y1 = std::min(c.Y1, c.Y2), y2 = std::max(c.Y1, c.Y2);
        bool valido = DentroIntervallo(x1, 0, l) && DentroIntervallo(x2, 0, l) && y1 >= -Tol &&
                      y2 <= std::min(altezzaInX(num, piano, x1), altezzaInX(num, piano, x2)) + Tol;
        for (int f = 1; f <= m.NumFori && valido; ++f) {
            const auto& h = m.Fori[f];
            valido = !Sovrapposti(x1, y1, x2, y2, h.X, h.Z, h.X + h.B, h.Z + h.H);
        }
        if (!valido) {
            c = {};
            eliminati = true;
        }
    }
    return eliminati;
}

bool TMuri::eliminaCarichiConcNonValidi(int num, int piano)
{
    TMur& m = MutElem(piano, num);
    const float l = getLunghezza(num, piano);
    const int n = std::clamp(m.NumCarichiConc, 0, TMur::MaxCarichiConc);
    int tenuti = 0;
    for (int i = 1; i <= n; ++i) {
        const auto c = m.CarichiConc[i];
        bool valido = DentroIntervallo(c.X, 0, l) && DentroIntervallo(c.Z, 0, altezzaInX(num, piano, c.X));
        // A load over the void of an opening has nothing to act on.
        for (int f = 1; f <= m.NumFori && valido; ++f) {
            const auto& h = m.Fori[f];
            valido = !(c.X > h.X + Tol && c.X < h.X + h.B - Tol && c.Z > h.Z + Tol && c.Z < h.Z + h.H - Tol);
        }
        if (valido)
            m.CarichiConc[++tenuti] = c;
    }
    for (int i = tenuti + 1; i <= TMur::MaxCarichiConc; ++i)
        m.CarichiConc[i] = {};
    const bool eliminati = tenuti != m.NumCarichiConc;
    m.NumCarichiConc = tenuti;
    return eliminati;
}

bool TMuri::eliminaArchiNonValidi(int num, int piano)
{
    TMur& m = MutElem(piano, num);
    const float l = getLunghezza(num, piano);
    bool eliminati = false;
    for (int f = 1; f <= std::clamp(m.NumFori, 0, TMur::MaxFori); ++f) {
        auto& e = m.ElementiFori[f];
        if (e.FrecciaArco <= 0)
            continue;
        const auto& h = m.Fori[f];
        const float cima = std::min(altezzaInX(num, piano, h.X), altezzaInX(num, piano, h.X + h.B));
        const bool valido = h.B > 0 && DentroIntervallo(h.X, 0, l) && DentroIntervallo(h.X + h.B, 0, l) &&
                            h.Z + h.H + e.FrecciaArco <= cima + Tol;
        if (!valido) {
            e.FrecciaArco = 0;
            eliminati = true;
        }
    }
    return eliminati;
}

int TMuri::architraveValida(int num, int piano, int foro)
{
    TMur& m = MutElem(piano, num);
    if (foro < 1 || foro > std::clamp(m.NumFori, 0, TMur::MaxFori))
        vantor::LanciaRangeError(foro, 1, m.NumFori);
    auto& e = m.ElementiFori[foro];
    if (e.Architrave == 0)
        return 1;
    const auto& h = m.Fori[foro];
    const float l = getLunghezza(num, piano);
    const float x1 = h.X - e.AppoggioArchitrave, x2 = h.X + h.B + e.AppoggioArchitrave;
    const float cima = std::min(altezzaInX(num, piano, x1), altezzaInX(num, piano, x2));
    if (DentroIntervallo(x1, 0, l) && DentroIntervallo(x2, 0, l) && h.Z + h.H + e.AltezzaArchitrave <= cima + Tol)
        return 0;
    e.Architrave = 0;
    e.AppoggioArchitrave = e.AltezzaArchitrave = 0;
    return 2;
}

int TMuri::cerchiaturaValida(int num, int piano, int foro)
{
    TMur& m = MutElem(piano, num);
    if (foro < 1 || foro > std::clamp(m.NumFori, 0, TMur::MaxFori))
        vantor::LanciaRangeError(foro, 1, m.NumFori);
    auto& e = m.ElementiFori[foro];
    const float w = e.LarghezzaCerchiatura;
    if (w <= 0)
        return 1;
    const auto& h = m.Fori[foro];
    const float l = getLunghezza(num, piano);
    const float cima = std::min(altezzaInX(num, piano, h.X - w), altezzaInX(num, piano, h.X + h.B + w));
    if (DentroIntervallo(h.X - w, 0, l) && DentroIntervallo(h.X + h.B + w, 0, l) && h.Z + h.H + w <= cima + Tol)
        return 0;
    e.LarghezzaCerchiatura = 0;
    return 2;
}

std::vector<int> TMuri::getFiliGruppo(int gruppo, int piano) const
{
    // The group's walls chained end to end from the end that only one of
    // them reaches (any end for a closed ring).
    std::vector<std::pair<int, int>> lati;
    for (int n = 1; n <= numElementi(piano); ++n) {
        const auto& m = Elem(piano, n);
        if (gruppo > 0 && m.CodiceGruppo == gruppo)
            lati.emplace_back(m.Filo1, m.Filo2);
    }
    if (lati.empty())
        return {};
    auto conta = [&](int f) {
        int k = 0;
        for (const auto& [a, b] : lati)
            k += (a == f) + (b == f);
        return k;
    };
    int inizio = lati.front().first;
    for (const auto& [a, b] : lati) {
        if (conta(a) == 1) { inizio = a; break; }
        if (conta(b) == 1) { inizio = b; break; }
    }
    std::vector<int> fili{inizio};
    std::vector<bool> usato(lati.size(), false);
    for (bool avanti = true; avanti;) {
        avanti = false;
        for (std::size_t i = 0; i < lati.size(); ++i)
            if (!usato[i] && (lati[i].first == fili.back() || lati[i].second == fili.back())) {
                usato[i] = true;
                fili.push_back(lati[i].first == fili.back() ? lati[i].second : lati[i].first);
                avanti = true;
                break;
            }
    }
    // Walls not joined to the chain follow in their order.
    for (std::size_t i = 0; i < lati.size(); ++i)
        if (!usato[i]) {
            fili.push_back(lati[i].first);
            fili.push_back(lati[i].second);
        }
    return fili;
}

bool TSolai::eliminaConsolidamentiNonValidi(int num, int piano)
{
    const auto contorno = getPoligono2D(num, piano);
    TSol& s = MutElem(piano, num);
    bool eliminati = false;
    for (int i = 1; i <= TSol::MaxConsolidamenti; ++i) {
        auto& c = s.Consolidamenti[i];
        if (c.Tipo == 0)
            continue;
        int lato = 0;
        bool valido = contorno.size() >= 3;
        for (const auto& [x, y] : {std::pair{c.X1, c.Y1}, {c.X2, c.Y1}, {c.X2, c.Y2}, {c.X1, c.Y2}})
            valido = valido && vantor::Poligoni::In_PoligonoSEx(contorno, x, y, Tol, 0.0001, true, lato);
        if (!valido) {
            c = {};
            eliminati = true;
        }
    }
    return eliminati;
}

std::vector<int> TSolai::getListaSolaiConPerditaCarico(int piano, const std::function<bool(int, int)>& appoggio) const
{
    std::vector<int> r;
    for (int n = 1; n <= numElementi(piano); ++n) {
        const auto& s = Elem(piano, n);
        if (s.SuTerreno != 0 || s.PlateaFondazione != 0 || s.NumVertici < 3)
            continue;
        const auto p = getPoligono2D(n, piano);
        const double a = s.Angolo * std::numbers::pi / 180.0;
        const double ux = std::cos(a), uy = std::sin(a);
        bool perdita = false;
        for (int i = 1; i <= s.NumVertici && !perdita; ++i) {
            const int j = i == s.NumVertici ? 1 : i + 1;
            const auto& A = p[static_cast<std::size_t>(i - 1)];
            const auto& B = p[static_cast<std::size_t>(j - 1)];
            const double dx = B.X - A.X, dy = B.Y - A.Y, l = std::hypot(dx, dy);
            // Sides along the joists carry nothing.
            if (l <= 0 || std::abs(ux * dy - uy * dx) / l < 0.01)
                continue;
            perdita = !appoggio(s.Vertici[i], s.Vertici[j]);
        }
        if (perdita)
            r.push_back(n);
    }
    return r;
}

} // namespace nubrel
