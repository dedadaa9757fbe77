#include "platform/vantor2/Tipologie.h"
#include "platform/vantor2/SezioneZ.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vantor/Controlli.h"
#include "platform/vantor2/ArchivioBinario.h"

namespace vantor2 {
namespace {

struct TRett {
    double x0, y0, b, h;
};

// Lattice beam ('Z'): the web under the slab, both centred; the origin at
// the bottom-left corner of the bounding box.
std::vector<TRett> RettangoliZ(const TSezione& s)
{
    const TPartiSezioneZ z = PartiSezioneZ(s);
    if (z.Forma < 0)
        return {};
    if (z.Forma == 0)
        return {{0, 0, z.Anima, z.H1}};
    const double sx = std::max(z.AlaSupSx, z.AlaInfSx);
    std::vector<TRett> r;
    if (z.H3 > 0)
        r.push_back({sx - z.AlaInfSx, 0, z.AlaInfSx + z.Anima + z.AlaInfDx, z.H3});
    r.push_back({sx, z.H3, z.Anima, z.H2});
    r.push_back({sx - z.AlaSupSx, z.H3 + z.H2, z.LarghezzaSup(), z.H1});
    return r;
}

// Shapes made of rectangles (the tee, angle and I are unions of plates).
std::vector<TRett> Rettangoli(const TSezione& s)
{
    if (FormaTipologia(s.Forma) == TFormaTipologia::Prem)
        return RettangoliZ(s);
    const double d1 = s.D[1], d2 = s.D[2], d3 = s.D[3], d4 = s.D[4];
    switch (FormaTipologia(s.Forma)) {
    case TFormaTipologia::Rettangolare: return {{0, 0, d1, d2}};
    // A composite column is the outer concrete D1 x D2 round its profile:
    // its unit weight and modulus are the section's own.
    case TFormaTipologia::Composta: return {{0, 0, d1, d2}};
    case TFormaTipologia::aT: return {{(d3 - d1) / 2, 0, d1, d2 - d4}, {0, d2 - d4, d3, d4}};
    case TFormaTipologia::aL: return {{0, 0, d3, d2}, {d3, 0, d1 - d3, d4}};
    case TFormaTipologia::DoppioT: return {{0, 0, d1, d4}, {(d1 - d3) / 2, d4, d3, d2 - 2 * d4}, {0, d2 - d4, d1, d4}};
    case TFormaTipologia::aCroce: {
        // Cross: the upright arm D1 wide over the whole height H3 + H2 + H1,
        // the cross arm H2 high reaching D2 to its left and D3 to its right,
        // H3 above the bottom. An arm of no length (a tee or an angle kept
        // as a cross) is left out rather than refused.
        const double h1 = s.H[1], h2 = s.H[2], h3 = s.H[3];
        std::vector<TRett> r{{d2, 0, d1, h3 + h2 + h1}};
        if (d2 != 0 && h2 != 0)
            r.push_back({0, h3, d2, h2});
        if (d3 != 0 && h2 != 0)
            r.push_back({d2 + d1, h3, d3, h2});
        return r;
    }
    case TFormaTipologia::Fondazione: {
        // Foundation tee: a footing D3 + D1 + D2 wide and H1 thick under a
        // web D1 wide and H2 high (D3 the left overhang).
        // A part with no height (a footing without its web, or a web without
        // its footing) is left out rather than refused.
        const double h1 = s.H[1], h2 = s.H[2];
        std::vector<TRett> r;
        if (h1 != 0)
            r.push_back({0, 0, d3 + d1 + d2, h1});
        if (h2 != 0)
            r.push_back({d3, h1, d1, h2});
        return r;
    }
    default: return {};
    }
}

// Saint-Venant torsion constant of a b×h rectangle (series approximation,
// error below 0.5 %).
double JtRettangolo(double b, double h)
{
    const double a = std::max(b, h), c = std::min(b, h);
    if (c <= 0)
        return 0;
    return a * c * c * c * (1.0 / 3.0 - 0.21 * c / a * (1.0 - std::pow(c / a, 4) / 12.0));
}

// Drops the corners of a closed outline that repeat the one before or lie
// on the line through their neighbours.
void SenzaVerticiSuperflui(vantor::TVetPointS& v)
{
    const auto uguali = [](const vantor::TPointS& a, const vantor::TPointS& b) {
        return std::abs(a.X - b.X) < 1e-4f && std::abs(a.Y - b.Y) < 1e-4f;
    };
    bool tolto = true;
    while (tolto && v.size() >= 3) {
        tolto = false;
        for (std::size_t i = 0; i < v.size() && v.size() >= 3; ++i) {
            const auto& a = v[(i + v.size() - 1) % v.size()];
            const auto& b = v[i];
            const auto& c = v[(i + 1) % v.size()];
            const double x = (static_cast<double>(b.X) - a.X) * (static_cast<double>(c.Y) - b.Y) -
                             (static_cast<double>(b.Y) - a.Y) * (static_cast<double>(c.X) - b.X);
            if (uguali(a, b) || std::abs(x) < 1e-6) {
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                tolto = true;
                break;
            }
        }
    }
}

} // namespace

TPartiSezioneZ PartiSezioneZ(const TSezione& s)
{
    TPartiSezioneZ z;
    if (FormaTipologia(s.Forma) != TFormaTipologia::Prem || s.SottoTipoZ > 2)
        return z;
    const auto& E = s.E;
    z.Forma = s.SottoTipoZ;
    z.Anima = E[6];
    z.H1 = E[1];
    if (z.Forma == 0)
        return z;
    const double ali = z.Forma == 1 ? E[7] : double(E[7]) + E[8];
    z.AlaSupSx = z.AlaSupDx = ali / 2;
    z.H2 = z.Forma == 1 ? double(E[2]) + E[3] : std::max(double(E[2]) + E[3], double(E[4]) + E[5]);
    return z;
}

std::vector<double> ParametriSezione(const TSezione& s)
{
    std::vector<double> p(7, 0.0);
    // A composite column with D2 = 0 is round (a filled tube or a profile
    // in a concrete circle of diameter D1).
    if (FormaTipologia(s.Forma) == TFormaTipologia::Circolare ||
        (FormaTipologia(s.Forma) == TFormaTipologia::Composta && s.D[2] == 0 && s.D[1] > 0)) {
        const double d = s.D[1], r = d / 2;
        const double j = std::numbers::pi * std::pow(d, 4) / 64.0;
        p = {std::numbers::pi * r * r, r, r, j, j, 0.0, 2 * j};
        return p;
    }
    const auto rr = Rettangoli(s);
    double A = 0, Sx = 0, Sy = 0, Jt = 0;
    for (const auto& r : rr) {
        if (r.b <= 0 || r.h <= 0)
            throw vantor::EMovra("Dimensioni della sezione \"" + s.Nome + "\" non valide");
        A += r.b * r.h;
        Sx += r.b * r.h * (r.x0 + r.b / 2);
        Sy += r.b * r.h * (r.y0 + r.h / 2);
        Jt += JtRettangolo(r.b, r.h);
    }
    if (A <= 0)
        return p;
    const double xg = Sx / A, yg = Sy / A;
    double Jx = 0, Jy = 0, Jxy = 0;
    for (const auto& r : rr) {
        const double a = r.b * r.h, dx = r.x0 + r.b / 2 - xg, dy = r.y0 + r.h / 2 - yg;
        Jx += r.b * r.h * r.h * r.h / 12 + a * dy * dy;
        Jy += r.h * r.b * r.b * r.b / 12 + a * dx * dx;
        Jxy += a * dx * dy;
    }
    return {A, xg, yg, Jx, Jy, Jxy, Jt};
}

vantor::TMatPointS VerticiSezione(const TSezione& s)
{
    const float d1 = s.D[1], d2 = s.D[2], d3 = s.D[3], d4 = s.D[4];
    vantor::TVetPointS v;
    switch (FormaTipologia(s.Forma)) {
    case TFormaTipologia::Circolare:
        for (int i = 0; i < 72; ++i) {
            const double a = 2 * std::numbers::pi * i / 72;
            v.push_back({static_cast<float>(d1 / 2 * (1 + std::cos(a))), static_cast<float>(d1 / 2 * (1 + std::sin(a)))});
        }
        break;
    case TFormaTipologia::Rettangolare: v = {{0, 0}, {d1, 0}, {d1, d2}, {0, d2}}; break;
    case TFormaTipologia::aT: {
        const float x0 = (d3 - d1) / 2;
        v = {{x0, 0}, {x0 + d1, 0}, {x0 + d1, d2 - d4}, {d3, d2 - d4}, {d3, d2}, {0, d2}, {0, d2 - d4}, {x0, d2 - d4}};
        break;
    }
    case TFormaTipologia::aL: v = {{0, 0}, {d1, 0}, {d1, d4}, {d3, d4}, {d3, d2}, {0, d2}}; break;
    case TFormaTipologia::Fondazione: {
        const float h1 = s.H[1], h = s.H[1] + s.H[2], b = d3 + d1 + d2;
        v = {{0, 0}, {b, 0}, {b, h1}, {d3 + d1, h1}, {d3 + d1, h}, {d3, h}, {d3, h1}, {0, h1}};
        break;
    }
    case TFormaTipologia::DoppioT: {
        const float x0 = (d1 - d3) / 2;
        v = {{0, 0}, {d1, 0}, {d1, d4}, {x0 + d3, d4}, {x0 + d3, d2 - d4}, {d1, d2 - d4}, {d1, d2}, {0, d2},
             {0, d2 - d4}, {x0, d2 - d4}, {x0, d4}, {0, d4}};
        break;
    }
    case TFormaTipologia::aCroce: {
        const float h1 = s.H[1], h2 = s.H[2], h3 = s.H[3];
        const float xa = d2, xb = d2 + d1, w = d2 + d1 + d3, ya = h3, yb = h3 + h2, h = h3 + h2 + h1;
        v = {{xa, 0}, {xb, 0}, {xb, ya}, {w, ya}, {w, yb}, {xb, yb}, {xb, h}, {xa, h}, {xa, yb}, {0, yb}, {0, ya}, {xa, ya}};
        // An arm of no length leaves repeated and aligned corners, which the
        // bar layout round the outline would read as sides.
        SenzaVerticiSuperflui(v);
        break;
    }
    case TFormaTipologia::Prem: {
        const auto r = RettangoliZ(s);
        if (r.size() == 1) {
            const auto b = static_cast<float>(r[0].b), h = static_cast<float>(r[0].h);
            v = {{0, 0}, {b, 0}, {b, h}, {0, h}};
        } else if (r.size() == 2) {
            const auto x0 = static_cast<float>(r[0].x0), bw = static_cast<float>(r[0].b);
            const auto hw = static_cast<float>(r[0].h), bt = static_cast<float>(r[1].b);
            const auto h = static_cast<float>(r[0].h + r[1].h);
            v = {{x0, 0}, {x0 + bw, 0}, {x0 + bw, hw}, {bt, hw}, {bt, h}, {0, h}, {0, hw}, {x0, hw}};
        }
        break;
    }
    default: break;
    }
    return {v};
}

void TEditorTipologieDialog::getTipologia(int tipo, TSezione& out) const { out = Tipologia(tipo); }

const TSezione& TEditorTipologieDialog::Tipologia(int tipo) const { return vantor::AtDa(tipi_, 1, tipo); }

int TEditorTipologieDialog::Aggiungi(const TSezione& s)
{
    if (tipi_.size() >= 30000)
        throw vantor::EMovra("Raggiunto il numero massimo di tipologie");
    tipi_.push_back(s);
    return static_cast<int>(tipi_.size());
}

void TEditorTipologieDialog::Modifica(int tipo, const TSezione& s) { vantor::AtDa(tipi_, 1, tipo) = s; }

void TEditorTipologieDialog::Elimina(int tipo)
{
    vantor::AtDa(tipi_, 1, tipo);
    tipi_.erase(tipi_.begin() + (tipo - 1));
}

int TEditorTipologieDialog::Trova(const std::string& nome) const
{
    for (std::size_t i = 0; i < tipi_.size(); ++i)
        if (tipi_[i].Nome == nome)
            return static_cast<int>(i) + 1;
    return 0;
}

void TEditorTipologieDialog::salvaStream(vantor::TFlusso& f) const
{
    TArchivioScrivi a(f, 1);
    a(tipi_);
}

void TEditorTipologieDialog::leggeStream(vantor::TFlusso& f)
{
    std::vector<TSezione> t;
    TArchivioLeggi a(f, 1);
    a(t);
    tipi_ = std::move(t);
}

} // namespace vantor2
