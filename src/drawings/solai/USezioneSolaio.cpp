#include "drawings/solai/USezioneSolaio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vantor/Errori.h"

namespace drawings::solai {

bool ConsolidamentoDisegnato(const nubrel::TRinforzoSolaioDati& r)
{
    return r.Tipo == ConsolidamentoFrp || r.Tipo == ConsolidamentoPiastra || r.Tipo == ConsolidamentoSoletta;
}

const std::array<const char*, 23> Consolidamento_DescrDati = [] {
    std::array<const char*, 23> a{};
    a.fill("");
    a[ConsolidamentoFrp] = "Rinforzo intradosso con frp";
    a[ConsolidamentoPiastra] = "Rinforzo con Betone Plaquè";
    a[ConsolidamentoSoletta] = "Soletta in CA e connettori";
    return a;
}();

std::string NomeConsolidamentoSolaio(uint8_t tipo)
{
    return tipo < Consolidamento_DescrDati.size() ? Consolidamento_DescrDati[tipo] : "";
}

bool SolaioConNervature(uint8_t tipo) { return tipo == 0 || tipo == 1 || tipo == 4 || tipo == 12; }

TMisureSezioneSolaio MisureSezioneSolaio(const nubrel::TTipoSolaio& ts, const nubrel::TRinforzoSolaioDati& r)
{
    const auto& t = ts.Solaio;
    TMisureSezioneSolaio m;
    if (!SolaioConNervature(t.Tipo)) {
        // A slab without ribs: only its thickness (24 cm when the type gives none).
        m.Ht = t.Spessore > 0 ? t.Spessore : 24.0f;
        return m;
    }
    const std::string nome = "Tipologia di solaio \"" + t.Nome + "\": ";
    if (!(t.Spessore > t.SpessoreSoletta) || t.SpessoreSoletta < 0)
        throw vantor::EMovra(nome + "altezza del solaio non maggiore dello spessore della soletta");
    // Cast ribs of 11 every 60 cm (the rib geometry the floor checks take);
    // the other kinds by their joist spacing and width, the girders' and
    // the prestressed joists' own width where the type gives it.
    float b = t.LarghezzaTravetto, interasse = t.Interasse;
    if (t.Tipo == 0) {
        b = 11;
        interasse = 60;
    } else if (t.Tipo == 4 && ts.Tralicci.Btral > 0) {
        b = ts.Tralicci.Btral * (ts.Tralicci.DueTralicci ? 2.0f : 1.0f);
    } else if (t.Tipo == 12 && ts.Travetti.BTrav > 0) {
        b = ts.Travetti.BTrav * (ts.Travetti.DueTravetti ? 2.0f : 1.0f);
    }
    if (!(b > 0) || !(interasse > b))
        throw vantor::EMovra(nome + "interasse dei travetti non maggiore della loro larghezza");
    m.A = interasse - b;
    m.B = b;
    m.Hb = t.Spessore - t.SpessoreSoletta;
    m.Ht = t.Spessore;
    m.Hf = 1;
    m.Nt = t.SpessoreSoletta;
    m.Jw = 1;
    if (t.Tipo == 4) {
        m.Pt = ts.Tralicci.Hfondello;
        m.Pg = ts.Tralicci.Htral;
    } else if (t.Tipo == 12) {
        m.Pt = 0.25f * ts.Travetti.HTrav;
        m.Pg = ts.Travetti.HTrav;
    }
    if (r.Tipo == ConsolidamentoFrp || r.Tipo == ConsolidamentoPiastra)
        m.Ws = r.Larghezza / 10.0f;
    if (r.Tipo == ConsolidamentoSoletta)
        m.T = r.SpessoreGetto / 10.0f;
    return m;
}

void IngombroContorniSolaio(const TContornoSolaio& a, const TContornoSolaio& b, float margine, float& minX,
                            float& minY, float& maxX, float& maxY)
{
    minX = minY = 32000;
    maxX = maxY = -32000;
    for (const auto* c : {&a, &b})
        for (const auto& p : *c) {
            minX = std::min(minX, p.X);
            minY = std::min(minY, p.Y);
            maxX = std::max(maxX, p.X);
            maxY = std::max(maxY, p.Y);
        }
    minY -= margine;
}

TSezioneTipoSolaio CalcolaSezioneTipoSolaio(const nubrel::TTipoSolaio& t, const nubrel::TRinforzoSolaioDati& r,
                                            float s)
{
    TSezioneTipoSolaio z;
    z.Mg = 60 * s;
    z.Misure = MisureSezioneSolaio(t, r);
    if (!SolaioConNervature(t.Solaio.Tipo))
        return z;
    CostruisciContorniSezioneSolaio(z.Misure, s, z.Modulo, z.Getto);
    return z;
}

void CostruisciContorniSezioneSolaio(const TMisureSezioneSolaio& m, float s, TContornoSolaio& modulo,
                                     TContornoSolaio& getto)
{
    const float w = 3 * (m.A + m.B) * s, h = m.Ht * s;
    modulo = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    getto.clear();
    if (m.T > 0)
        getto = {{0, h}, {w, h}, {w, h + m.T * s}, {0, h + m.T * s}};
    float x0, y0, x1, y1;
    IngombroContorniSolaio(modulo, getto, m.Hf * s, x0, y0, x1, y1);
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    for (auto* c : {&modulo, &getto})
        for (auto& p : *c) {
            p.X -= cx;
            p.Y -= cy;
        }
}

namespace {
void AggiungiElementoSezione(TSezPign& el, std::vector<TPointS> v, bool esterno, bool visibile, int hatch,
                             const std::string& liv)
{
    el.push_back({std::move(v), esterno, visibile, hatch, liv});
}
} // namespace

TSezPign CalcolaElementiSezioneSolaio(const nubrel::TTipoSolaio& ts,
                                                                 const nubrel::TRinforzoSolaioDati& r,
                                                                 const std::string& livSezione, float x0, float y0,
                                                                 float s, const std::string& livConsolidamento)
{
    TSezPign el;
    const uint8_t tipo = ts.Solaio.Tipo;
    if (!SolaioConNervature(tipo))
        return el;
    const auto m = MisureSezioneSolaio(ts, r);
    const float a = m.A * s, b = m.B * s, hb = m.Hb * s, jw = m.Jw * s, pt = m.Pt * s, ws = m.Ws * s;
    // An element with no layer of its own takes the section's.
    auto aggiungi = [&](std::vector<TPointS> v, bool esterno, bool visibile, int hatch = 0,
                        const std::string& liv = {}) {
        AggiungiElementoSezione(el, std::move(v), esterno, visibile, hatch, liv.empty() ? livSezione : liv);
    };
    const float xb = x0 + b / 2; // the block's left face
    // The 12 cells of a hollow block: 4 columns of 3, walls jw thick.
    auto celle = [&] {
        const float cw = (a - 5 * jw) / 4, ch = (hb - 4 * jw) / 3;
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 3; ++k) {
                const float x = xb + jw + c * (cw + jw), y = y0 + jw + k * (ch + jw);
                aggiungi({{x, y}, {x + cw, y}, {x + cw, y + ch}, {x, y + ch}}, false, true);
            }
    };
    if (tipo == 0 || tipo == 1) {
        // The block with its bottom band under the joists, broken only by a
        // bonded strip at each joist axis.
        aggiungi({{x0 + ws / 2, y0}, {x0 + ws / 2, y0 + jw}, {xb, y0 + jw}, {xb, y0 + hb - jw / 2},
                  {xb + jw / 2, y0 + hb}, {xb + a - jw / 2, y0 + hb}, {xb + a, y0 + hb - jw / 2}, {xb + a, y0 + jw},
                  {x0 + a + b - ws / 2, y0 + jw}, {x0 + a + b - ws / 2, y0}},
                 true, true);
        if (tipo == 0) {
            const float rr = std::min((a - jw) / 2, hb - jw) / 3, g = (a - 4 * rr) / 3;
            for (const float cx : {xb + g + rr, xb + g + rr + 2 * rr + g}) {
                std::vector<TPointS> v;
                for (int i = 0; i < 10; ++i) {
                    const double an = i * 2 * std::numbers::pi / 10;
                    v.push_back({static_cast<float>(cx + rr * std::cos(an)),
                                 static_cast<float>(y0 + hb / 2 + rr * std::sin(an))});
                }
                aggiungi(std::move(v), false, true);
            }
        } else {
            celle();
        }
    } else {
        // Kinds 4 and 12: the block rests on the precast bases with its feet.
        const float xr = xb + a;
        aggiungi({{xb, y0}, {xb, y0 + pt}, {xb - 2 * jw, y0 + pt + 2 * jw}, {xb - 2 * jw, y0 + pt + 3 * jw},
                  {xb, y0 + pt + 5 * jw}, {xb, y0 + hb - jw / 2}, {xb + jw / 2, y0 + hb}, {xr - jw / 2, y0 + hb},
                  {xr, y0 + hb - jw / 2}, {xr, y0 + pt + 5 * jw}, {xr + 2 * jw, y0 + pt + 3 * jw},
                  {xr + 2 * jw, y0 + pt + 2 * jw}, {xr, y0 + pt}, {xr, y0}},
                 true, true);
        celle();
        aggiungi({{xb, y0 + pt + jw}, {xb - jw, y0 + pt + 2 * jw}, {xb - jw, y0 + pt + 3 * jw}, {xb, y0 + pt + 4 * jw}},
                 false, true);
        aggiungi({{xr, y0 + pt + jw}, {xr + jw, y0 + pt + 2 * jw}, {xr + jw, y0 + pt + 3 * jw}, {xr, y0 + pt + 4 * jw}},
                 false, true);
    }
    if (r.Tipo == ConsolidamentoFrp || r.Tipo == ConsolidamentoPiastra) {
        // The strip under each joist, half of it in this module on either
        // side, in the gap it leaves in the block's bottom band.
        const float t = r.Tipo == ConsolidamentoFrp ? r.Spessore * std::max(1.0f, r.NumStrati) : r.Spessore;
        const float tk = std::max(1.0f, s * t / 10);
        const float xe = x0 + a + b;
        aggiungi({{x0, y0 + jw}, {x0 + ws / 2, y0 + jw}, {x0 + ws / 2, y0}, {x0, y0}}, true, false);
        aggiungi({{x0, y0 + jw}, {x0 + ws / 2, y0 + jw}, {x0 + ws / 2, y0 + jw - tk}, {x0, y0 + jw - tk}}, false, true,
                 1, livConsolidamento);
        aggiungi({{xe - ws / 2, y0 + jw}, {xe, y0 + jw}, {xe, y0}, {xe - ws / 2, y0}}, true, false);
        aggiungi({{xe - ws / 2, y0 + jw}, {xe, y0 + jw}, {xe, y0 + jw - tk}, {xe - ws / 2, y0 + jw - tk}}, false, true,
                 1, livConsolidamento);
    }
    return el;
}

TDimensioniTravettoSolaio DimensioniTravettoSolaio(const nubrel::TTipoSolaio& ts, float copriferro)
{
    TDimensioniTravettoSolaio d;
    d.Cop = copriferro;
    const auto& t = ts.Solaio;
    if (SolaioConNervature(t.Tipo)) {
        d.Hs = t.Spessore;
        d.Hala = 1;
        d.Hp = t.Spessore - t.SpessoreSoletta;
    } else {
        d.Hs = t.Spessore > 0 ? t.Spessore : 24.0f;
    }
    return d;
}

} // namespace drawings::solai
