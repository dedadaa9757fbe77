#include "drawings/solai/UDettaglioSolaio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/vantor/Formato.h"
#include "platform/vantor/Strutture.h"
#include "platform/vantor/Ucombinapoligoni.h"

namespace drawings::solai {

namespace {

std::string Fmt(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

// "1:25" for a section at a quarter of 1:1 over 6.25; "2:1" larger than life.
std::string TestoScalaStampa(double n)
{
    if (!(n > 0) || !std::isfinite(n)) return "-";
    return n >= 1 ? "1:" + std::to_string(std::lround(n)) : std::to_string(std::lround(1 / n)) + ":1";
}

std::string Rifilato(const std::string& s)
{
    const auto a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string{} : s.substr(a, b - a + 1);
}

// `da` less `via` (the first result polygon; `da` unchanged when nothing is left
// or the two do not meet).
void Taglia(TContornoSolaio& da, const std::vector<TPointS>& via)
{
    if (da.size() < 3 || via.size() < 3 || da.size() > 1000 || via.size() > 1000)
        return;
    vantor::TpoligonoS a, b;
    a.N = static_cast<int32_t>(da.size());
    for (std::size_t i = 0; i < da.size(); ++i) a.P[static_cast<int>(i)] = da[i];
    b.N = static_cast<int32_t>(via.size());
    for (std::size_t i = 0; i < via.size(); ++i) b.P[static_cast<int>(i)] = via[i];
    vantor::TVetPoligonoS ris;
    std::vector<vantor::Ucombinapoligoni::TVetEtichette> et;
    if (vantor::Ucombinapoligoni::CombinaPoligoni({a}, {b}, vantor::Ucombinapoligoni::OpDifferenza, ris, et, 1) != 0 ||
        ris.empty() || ris[0].N < 3)
        return;
    TContornoSolaio n;
    for (int i = 0; i < ris[0].N; ++i) n.push_back(ris[0].P[i]);
    da = std::move(n);
}

} // namespace

void DisegnaTraliccioSezione(TPrimitiveSolai& d, const std::string& blocco, const nubrel::TTipoSolaio& ts, float xb,
                             float yb, float s, float tf, const std::string& livC, const std::string& livQ,
                             bool etichette, bool quote)
{
    const auto& g = ts.Tralicci;
    const float w = g.Btral * s, hp = g.Hfondello * s, hg = g.Htral * s;
    const float d1 = g.FiSup / 10.0f * s, d2 = g.FiInf / 10.0f * s, d3 = g.FiDiag / 10.0f * s, db = g.FiAgg / 10.0f * s;
    const int n = g.NumAgg;
    auto linea = [&](float x1, float y1, float x2, float y2) { d.LineaSolaioDxf(blocco, livC, x1, y1, x2, y2); };
    auto etichetta = [&](const std::string& t, float x, float y, const char* al) {
        d.TestoSolaioDxf(blocco, t, tf, x, y, al, 8, 0, livC);
    };
    // The precast base.
    linea(xb, yb, xb + w, yb);
    linea(xb + w, yb, xb + w, yb + hp);
    linea(xb + w, yb + hp, xb, yb + hp);
    linea(xb, yb + hp, xb, yb);
    if (quote) {
        d.QuotaSolaioDxf(blocco, tf, xb - 6 * s, yb, xb - 6 * s, yb + hp, 10, livQ, 8,
                         std::to_string(std::lround(g.Hfondello)), 5, s > 0 ? 1.0 / s : 1.0);
        d.QuotaSolaioDxf(blocco, tf, xb - s, yb + hp / 2, xb - s, yb + hp / 2 + hg, 10, livQ, 3,
                         std::to_string(std::lround(g.Htral)), 5, s > 0 ? 1.0 / s : 1.0);
    }
    // Upper chord.
    const float xs = xb + w / 2, ys = yb + hp / 2 + hg;
    d.CerchioSolaioDxf(blocco, livC, xs, ys, d1 / 2);
    if (etichette) {
        const float xe = xb + w + 10, ye = yb + 1.5f * hp + hg;
        linea(xs, ys, xe, ye);
        linea(xe, ye, xe + 10 * tf, ye);
        etichetta("1Ø" + std::to_string(g.FiSup), xe, ye, "LD");
    }
    // Lower chords.
    const float yi = yb + hp / 2;
    for (const float x : {xb + d2 / 2, xb + w - d2 / 2}) {
        d.CerchioSolaioDxf(blocco, livC, x, yi, d2 / 2);
        if (etichette) linea(x, yi, xb + w + 10, yb + hg / 2);
    }
    if (etichette) {
        linea(xb + w + 10, yb + hg / 2, xb + w + 10 + 10 * tf, yb + hg / 2);
        etichetta("2Ø" + std::to_string(g.FiInf), xb + w + 10, yb + hg / 2, "LD");
    }
    // Diagonals, each a bar d3 wide.
    auto gamba = [&](TPointS a, TPointS b) {
        const float an = std::atan2(b.Y - a.Y, b.X - a.X), ox = -std::sin(an) * d3 / 2, oy = std::cos(an) * d3 / 2;
        const std::vector<TPointS> p{{a.X + ox, a.Y + oy}, {b.X + ox, b.Y + oy}, {b.X - ox, b.Y - oy}, {a.X - ox, a.Y - oy}};
        d.PoliSolaioDxf(blocco, p, true, livC, 0);
    };
    gamba({xb + d2, yi}, {xb + w / 2 - d2 / 2, ys});
    gamba({xb + w - d2, yi}, {xb + w / 2 + d2 / 2, ys});
    if (etichette) {
        const float xm = (xb + w - d2 + xb + w / 2 + d2 / 2) / 2, ym = (yi + ys) / 2;
        const float xe = xb, ye = yb + 1.5f * hp + hg;
        linea(xm, ym, xe, ye);
        linea(xe, ye, xe - 10 * tf, ye);
        etichetta("tral.Ø" + std::to_string(g.FiDiag), xe, ye, "RD");
    }
    // The bars added in the base, evenly between the lower chords' diagonals.
    const float xa = xb + d2 + d3 + db / 2, xz = xb + w - d2 - d3 - db / 2;
    for (int j = 1; j <= n; ++j) {
        const float x = xa + (xz - xa) * static_cast<float>(j) / static_cast<float>(n + 1);
        d.CerchioSolaioDxf(blocco, livC, x, yi, db / 2);
        if (etichette) linea(x, yi, xb + w / 2, yb - 5);
    }
    if (etichette) {
        linea(xb + w / 2, yb - 5, xb + w / 2 + 10 * tf, yb - 5);
        etichetta(std::to_string(n) + "Ø" + std::to_string(g.FiAgg), xb + w / 2, yb - 5, "LU");
    }
}

void DisegnaParticolareTraliccio(TPrimitiveSolai& d, const std::string& blocco, const nubrel::TTipoSolaio& ts, float X,
                                 float Y, float s, float tf, float lw, const std::string& livC,
                                 const std::string& livQ, float& larghezza, float& altezza)
{
    larghezza = altezza = 0;
    const auto& g = ts.Tralicci;
    if (ts.Solaio.Tipo != 4 || !(g.Btral > 0) || !(g.Htral > 0))
        return;
    const float RH = 10 * s, mg = 60, due = g.DueTralicci ? 2.0f : 1.0f;
    const float bj = g.Btral * s * due, hp = g.Hfondello * s, hg = g.Htral * s;
    const float yb0 = Y - RH - 2 * mg - hp - hg, xr = X + 2 * mg + bj;
    d.PoliSolaioDxf(blocco, std::vector<TPointS>{{X, Y}, {X, yb0}, {xr, yb0}, {xr, Y}}, true, livC, 0, lw);
    d.LineaSolaioDxf(blocco, livC, xr, Y - RH, X, Y - RH);
    d.TestoSolaioDxf(blocco, "Part. Tral.(Sez Mezzeria)", tf, X + 5, Y - RH / 2, "LC", 10, 0, livC);
    const float xb = X + mg, yb = Y - mg - RH - hp - hg;
    DisegnaTraliccioSezione(d, blocco, ts, xb, yb, s, tf, livC, livQ, !g.DueTralicci, true);
    if (g.DueTralicci)
        DisegnaTraliccioSezione(d, blocco, ts, xb + g.Btral * s, yb, s, tf, livC, livQ, true, false);
    larghezza = 2 * mg + bj;
    altezza = RH + 2 * mg + hp + hg;
}

TRigheConsolidamentoSolaio RigheConsolidamentoSolaio(const nubrel::TRinforzoSolaioDati& r)
{
    TRigheConsolidamentoSolaio t;
    if (!ConsolidamentoDisegnato(r))
        return t;
    t.Titolo = "Tipo rinforzo: " + NomeConsolidamentoSolaio(r.Tipo);
    switch (r.Tipo) {
    case ConsolidamentoSoletta:
        t.Intestazione = "Dati connettori: ";
        t.Valori = {"Altezza: " + Intero(r.HConnettore) + " mm", "Diametro: " + Intero(r.FiConnettore) + " mm",
                    // The spacing the check takes: to the whole cm 12.5
                    // read 13, wider than the connection checked.
                    "Passo: " + vantor::FormatoDecimaliMax(r.PassoConnettori, 2) + " cm"};
        break;
    case ConsolidamentoFrp:
        t.Intestazione = "Dati Frp: ";
        t.Valori = {Fmt("Larghezza: %1.2f mm", r.Larghezza), "Numero fasce: " + Intero(r.NumStrati),
                    Fmt("Spessore: %1.2f mm", r.Spessore)};
        break;
    default:
        t.Intestazione = "Dati Piastra: ";
        t.Valori = {Fmt("Larghezza: %1.2f mm", r.Larghezza), Fmt("Spessore: %1.2f mm", r.Spessore)};
        break;
    }
    return t;
}

void DisegnaSezioneSolaio(TPrimitiveSolai& d, const std::string& blocco, const nubrel::TTipoSolaio& ts,
                          const nubrel::TRinforzoSolaioDati& r, TContornoSolaio modulo, TContornoSolaio getto,
                          float s, float tf, float lw, const TLivelliDettaglioSolaio& liv)
{
    if (modulo.empty())
        return;
    const auto m = MisureSezioneSolaio(ts, r);
    float xmin, ymin, xmax, ymax;
    IngombroContorniSolaio(modulo, getto, 0, xmin, ymin, xmax, ymax);
    const float a = m.A * s, b = m.B * s, u = b / 2;
    // `off` to the left of P1 -> P2 (heights run downwards: to the right).
    auto quota = [&](float x1, float y1, float x2, float y2, const std::string& testo, float off) {
        d.QuotaSolaioDxf(blocco, tf, x1, y1, x2, y2, 10, liv.Quote, off, testo, 5, s > 0 ? 1.0 / s : 1.0);
    };
    // The module's ends (the section goes on both sides).
    d.LineaTSolaioDxf(blocco, liv.Sezione, xmin, ymin - 5, xmin, ymax + 5);
    d.LineaTSolaioDxf(blocco, liv.Sezione, xmax, ymin - 5, xmax, ymax + 5);
    // Heights on the right: block course, topping over it, the whole floor.
    quota(xmax + 5 * tf, ymin + m.Hb * s, xmax + 5 * tf, ymin, Intero(m.Hb), 10);
    quota(xmax + 5 * tf, ymin + m.Ht * s, xmax + 5 * tf, ymin + m.Hb * s, Intero(m.Ht - m.Hb), 10);
    quota(xmax + 20 * tf, ymin + m.Ht * s, xmax + 20 * tf, ymin, Intero(m.Ht), 25);
    if (r.Tipo == ConsolidamentoSoletta && m.T > 0) {
        const float yt = ymin + m.Ht * s;
        quota(xmin - 20 * tf, yt, xmin - 20 * tf, yt + m.T * s, Intero(m.T), 10);
    }
    auto el = CalcolaElementiSezioneSolaio(ts, r, liv.Sezione, xmin, ymin, s, liv.Consolidamento);
    const float yd = ymin - m.Hf * s - 5 * tf;
    for (int n = 1; n <= 3; ++n) {
        const float xl = xmin + (n - 1) * (a + b);
        for (auto& e : el) {
            if (e.Visibile)
                d.PoliSolaioDxf(blocco, e.Vert, true, e.Liv, e.IndHach, lw);
            if (e.Esterno) {
                Taglia(modulo, e.Vert);
                if (!getto.empty())
                    Taglia(getto, e.Vert);
            }
            for (auto& p : e.Vert)
                p.X += a + b;
        }
        if (ts.Solaio.Tipo == 4 && m.Pt > 0) {
            // The precast bases of the lattice girders: the half in this
            // module on either side, with the girder's diagonal.
            const float po = m.Pt * s, pg = m.Pg * s;
            for (const float x : {xl, xl + a + u}) {
                Taglia(modulo, {{x, ymin}, {x, ymin + po}, {x + u, ymin + po}, {x + u, ymin}});
                d.LineaSolaioDxf(blocco, liv.Sezione, x, ymin, x + u, ymin);
                d.PoliSolaioDxf(blocco, std::vector<TPointS>{{x, ymin}, {x, ymin + po}, {x + u, ymin + po}, {x + u, ymin}},
                       false, liv.Sezione, 0, lw);
            }
            if (pg > 0) {
                d.LineaSolaioDxf(blocco, liv.Sezione, xl + u / 2, ymin + po / 2, xl, ymin + po / 2 + pg);
                const float x2 = xl + a + u;
                d.LineaSolaioDxf(blocco, liv.Sezione, x2 + u / 2, ymin + po / 2, x2 + u, ymin + po / 2 + pg);
            }
        }
        if (ts.Solaio.Tipo == 12 && m.Pg > 0) {
            // The prestressed joists' profile, cut out of the cast concrete.
            const float pg = m.Pg * s;
            const float c[] = {0, 0.18f, 0.3f, 0.26f, 0.5f, 0.72f, 0.68f, 0.81f, 1};
            const float h[] = {0.25f, 0.29f, 0.46f, 1, 1, 1, 0.46f, 0.29f, 0.25f};
            auto profilo = [&](float x0, float larg, int da, int a_) {
                std::vector<TPointS> p;
                const float xa = x0 + c[da] * larg, xz = x0 + c[a_] * larg;
                p.push_back({xa, ymin});
                for (int j = da; j <= a_; ++j) p.push_back({x0 + c[j] * larg, ymin + h[j] * pg});
                p.push_back({xz, ymin});
                if (da == 4) p[1].Y = ymin + pg; // the half from the axis rises straight
                if (a_ == 4) p[p.size() - 2].Y = ymin + pg;
                Taglia(modulo, p);
                d.LineaSolaioDxf(blocco, liv.Sezione, xa, ymin, xz, ymin);
            };
            if (ts.Travetti.DueTravetti) {
                const float uu = m.B * s / 2;
                profilo(xl, uu, 0, 8);
                profilo(xl + a + uu, uu, 0, 8);
            } else {
                // Half a joist at either side of the module.
                profilo(xl - u, b, 4, 8);
                profilo(xl + a + b - u, b, 0, 4);
            }
        }
        if (r.Tipo == ConsolidamentoSoletta && n > 1) {
            // A connector at the joist's axis, standing its height over the old floor.
            const float y0 = ymin + s * m.Ht, y1 = ymin + s * (m.Ht + r.HConnettore / 10.0f);
            d.PoliSolaioDxf(blocco,
                   std::vector<TPointS>{{xl - 0.1f * s, y0}, {xl + 0.1f * s, y0}, {xl + 0.1f * s, y1},
                                        {xl - 0.1f * s, y1}},
                   false, liv.Consolidamento, 1, lw);
        }
        // Widths under the section: block and joist, then the spacing.
        quota(xl + u, yd, xl + u + a, yd, Intero(m.A), -12);
        if (n < 3) {
            quota(xl + u + a, yd, xl + u + a + b, yd, Intero(m.B), -12);
            const float y = ymin - m.Hf * s - 20 * tf;
            quota(xl + u + a / 2, y, xl + u + a / 2 + a + b, y, Intero(m.A + m.B), -22);
        }
    }
    // The concrete hatched, the new topping with a pattern of its own.
    d.PoliSolaioDxf(blocco, modulo, true, liv.Sezione, 28, lw);
    if (!getto.empty())
        d.PoliSolaioDxf(blocco, getto, true, liv.Consolidamento, 3, lw);
}

TEsitoDettaglioSolaio DisegnaDettaglioConsolidamentoSolaio(TPrimitiveSolai& d, const std::string& blocco,
                                                           const nubrel::TTipoSolaio& ts,
                                                           const nubrel::TRinforzoSolaioDati& r,
                                                           const TInputDettaglioSolaio& in,
                                                           const TLivelliDettaglioSolaio& liv)
{
    TEsitoDettaglioSolaio out;
    const float s = in.Scala, tf = in.FattoreTesti, X = in.X, Y = in.Y;
    const float RH = 10 * s, MH = in.ConMateriali ? 2 * RH : RH;
    const bool automatica = in.Larghezza == 0 && in.Altezza == 0;
    auto z = CalcolaSezioneTipoSolaio(ts, r, s);
    const float Mg = z.Mg;
    float W = in.Larghezza, Hh = in.Altezza;
    if (automatica) {
        float x0, y0, x1, y1;
        IngombroContorniSolaio(z.Modulo, z.Getto, s * z.Misure.Hf, x0, y0, x1, y1);
        W = z.Modulo.empty() ? 70 * s : std::max(70 * s, x1 - x0);
        Hh = z.Modulo.empty() ? 5 * s : std::max(5 * s, y1 - y0);
    }
    const float cx = X + W / 2 + Mg / 2, cy = Y - Hh / 2 - Mg / 2 - MH;
    const float Yb = Y - Hh - Mg - MH, Xr = X + W + Mg;
    const std::vector<TPointS> cornice{{X, Y}, {X, Yb}, {Xr, Yb}, {Xr, Y}};
    d.PoliSolaioDxf(blocco, cornice, true, liv.Tabella, 0, in.LarghezzaCornice);
    auto testo = [&](const std::string& t, float x, float y, float h = 10) {
        d.TestoSolaioDxf(blocco, t, tf, x, y, "LC", h, 0, liv.Testi);
    };
    d.LineaSolaioDxf(blocco, liv.Tabella, X, Y - RH, Xr, Y - RH);
    testo("Tipo " + std::to_string(in.NumeroTipo), X + 5, Y - RH / 2);
    d.LineaSolaioDxf(blocco, liv.Tabella, X + 70, Y - RH, X + 70, Y);
    testo(Rifilato(ts.Solaio.Nome), X + 75, Y - RH / 2);
    d.LineaSolaioDxf(blocco, liv.Tabella, X + W - 10, Y - RH, X + W - 10, Y);
    testo("(Scala " + TestoScalaStampa(in.ScalaStampa) + ")", X + W - 5, Y - RH / 2);
    if (in.ConMateriali) {
        d.LineaSolaioDxf(blocco, liv.Tabella, X, Y - MH, Xr, Y - MH);
        testo("Cls =" + in.Cls, X + 5, Y - MH + RH / 2);
        d.LineaSolaioDxf(blocco, liv.Tabella, cx, Y - MH, cx, Y - MH + RH);
        testo("Acciaio =" + in.Acciaio, cx + 5, Y - MH + RH / 2);
    }
    if (!z.Modulo.empty()) {
        for (auto* c : {&z.Modulo, &z.Getto})
            for (auto& p : *c) {
                p.X += cx;
                p.Y += cy;
            }
        DisegnaSezioneSolaio(d, blocco, ts, r, z.Modulo, z.Getto, s, tf, in.LarghezzaSezione, liv);
    }
    out.Larghezza = automatica ? W + Mg : W;
    out.Altezza = automatica ? Hh + Mg + MH : Hh;
    if (ts.Solaio.Tipo == 4) {
        float h = 0;
        DisegnaParticolareTraliccio(d, blocco, ts, X + out.Larghezza + Mg, Y, s, tf, in.LarghezzaCornice,
                                    liv.Dettaglio, liv.Quote, out.LarghezzaDettaglio, h);
    }
    const auto righe = RigheConsolidamentoSolaio(r);
    if (!righe.Titolo.empty()) {
        // 80 tall, taller when the scale puts its last row lower.
        out.AltezzaTabella = std::max(80.0f, 3 * RH);
        const float ht = out.AltezzaTabella;
        d.PoliSolaioDxf(blocco, std::vector<TPointS>{{X, Yb}, {X, Yb - ht}, {Xr, Yb - ht}, {Xr, Yb}}, true,
                        liv.Tabella, 0, in.LarghezzaCornice);
        testo(righe.Titolo, X + 5, Yb - RH / 2);
        d.LineaSolaioDxf(blocco, liv.Tabella, X, Yb - RH, Xr, Yb - RH);
        testo(righe.Intestazione, X + 5, Yb - 1.5f * RH);
        for (std::size_t i = 0; i < righe.Valori.size(); ++i)
            testo(righe.Valori[i], X + 150, Yb - (1.5f + 0.5f * static_cast<float>(i)) * RH, 8);
    }
    return out;
}

} // namespace drawings::solai
