#include "drawings/solai/UDxfStc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/vantor/Formato.h"

namespace drawings::solai {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TPointS Polar(TPointS p, float d, float a) { return {p.X + d * std::cos(a), p.Y + d * std::sin(a)}; }
float Angolo(TPointS a, TPointS b) { return std::atan2(b.Y - a.Y, b.X - a.X); }
float Distanza(TPointS a, TPointS b) { return std::hypot(b.X - a.X, b.Y - a.Y); }
// `d` below p, square to the direction `a` (negative: above).
TPointS Sotto(TPointS p, float a, float d) { return {p.X + d * std::sin(a), p.Y - d * std::cos(a)}; }
// The point of line a-b at abscissa x.
TPointS AllaX(TPointS a, TPointS b, float x)
{
    if (std::abs(b.X - a.X) < 1e-6f) return {x, a.Y};
    return {x, a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X)};
}
// A number as the title writes it: whole when it is, else with its decimals.
std::string Numero(double v)
{
    if (std::abs(v - std::round(v)) < 1e-6) return Intero(v);
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

bool Consolidato(const nubrel::TRinforzoSolaioDati& r) { return ConsolidamentoDisegnato(r); }

} // namespace

void TracciaInterruzioneAppoggio(TPrimitiveSolai& d, const std::string& blocco, const std::string& layer, TPointS L,
                                 TPointS R)
{
    const float c = std::abs(L.X - R.X) / 5, e = std::min(20.0f, c), ym = (L.Y + R.Y) / 2;
    const std::vector<TPointS> p{{L.X - c, L.Y},     {L.X + c, ym},     {L.X + 2 * c, ym + e},
                                 {L.X + 3 * c, ym - e}, {L.X + 4 * c, ym}, {R.X + c, R.Y}};
    d.PoliSolaioDxf(blocco, p, false, layer, 0);
}

float DisegnaAppoggioSolaio(TPrimitiveSolai& d, const std::string& blocco, const TLivelliSchemaSolaio& liv,
                            TPointS L1, TPointS L2, TPointS R1, TPointS R2, int numeroElemento, TPointS P, float h,
                            float w, float TS, float k)
{
    const float aL = Angolo(L1, L2), aR = Angolo(R1, R2);
    const float th = std::max(std::abs(aL), std::abs(aR));
    const float d0 = TS / std::cos(th) + (w > 0 ? std::abs(std::sin(th)) * w / 2 : 0.0f);
    const float prof = numeroElemento <= 0 ? d0 + h : std::max(h, d0);
    const float xl = P.X - w / 2, xr = P.X + w / 2, yb = P.Y - prof;
    const TPointS tl = AllaX(Sotto(L1, aL, TS), Sotto(L2, aL, TS), xl);
    const TPointS tr = AllaX(Sotto(R1, aR, TS), Sotto(R2, aR, TS), xr);
    d.LineaSolaioDxf(blocco, liv.LivContorni, xl, yb, tl.X, tl.Y);
    d.LineaSolaioDxf(blocco, liv.LivContorni, xr, yb, tr.X, tr.Y);
    if (numeroElemento <= 0)
        TracciaInterruzioneAppoggio(d, blocco, liv.LivContorni, {xl, yb}, {xr, yb});
    else
        d.LineaSolaioDxf(blocco, liv.LivContorni, xl, yb, xr, yb);
    if (w > 0)
        d.QuotaSolaioDxf(blocco, k, xl, yb - 5, xr, yb - 5, 10, liv.LivQuote, -10, {}, 5);
    return prof;
}

void DisegnaCampataSolaio(TPrimitiveSolai& d, const std::string& blocco, const TLivelliSchemaSolaio& liv, float k,
                          const TCampataSchemaSolaio& c, const nubrel::TTipoSolaio& tipo,
                          const nubrel::TRinforzoSolaioDati& r, bool& nervature)
{
    const TPointS A = c.A, B = c.B;
    const float F = c.wA / 2, G = c.wB / 2, ang = Angolo(A, B);
    // The strengthening: a bonded strip or plate under the joists (lower
    // section), a connected topping over the floor (both sections).
    float w = 0, gL = 0, gR = 0, T1 = 0;
    if (r.Tipo == ConsolidamentoFrp && c.Passo == 2) {
        w = std::max(r.Spessore * std::max(1.0f, r.NumStrati) / 10, 1.0f);
        gL = r.DistInizio;
        gR = r.DistFine;
    } else if (r.Tipo == ConsolidamentoPiastra && c.Passo == 2) {
        w = std::max(r.Spessore / 10, 1.0f);
        gL = r.DistInizio;
        gR = r.DistFine;
    } else if (r.Tipo == ConsolidamentoSoletta) {
        T1 = r.SpessoreGetto / 10;
    }
    const TPointS ts = c.Prima ? AllaX(A, B, A.X - F) : A, te = c.Ultima ? AllaX(A, B, B.X + G) : B;
    d.LineaSolaioDxf(blocco, liv.LivContorni, ts.X, ts.Y, te.X, te.Y);
    if (T1 > 0) {
        const std::vector<TPointS> p{ts, te, Sotto(te, ang, T1), Sotto(ts, ang, T1)};
        d.PoliSolaioDxf(blocco, p, true, liv.LivConsolidamento, 3);
    }
    // The floor's underside, between the supports' inner faces.
    const float H = c.Hs + T1;
    const TPointS A2 = Sotto(A, ang, H), B2 = Sotto(B, ang, H);
    const TPointS S = AllaX(A2, B2, A.X + F), E = AllaX(A2, B2, B.X - G);
    d.LineaSolaioDxf(blocco, liv.LivContorni, S.X, S.Y, E.X, E.Y);
    if (c.Prima) {
        const TPointS p = AllaX(A2, B2, A.X - F);
        d.LineaSolaioDxf(blocco, liv.LivContorni, p.X, p.Y, ts.X, ts.Y);
    }
    if (c.Ultima) {
        const TPointS p = AllaX(A2, B2, B.X + G);
        d.LineaSolaioDxf(blocco, liv.LivContorni, p.X, p.Y, te.X, te.Y);
    }
    if (w > 0) {
        const TPointS A3 = Sotto(A, ang, c.Hs - c.Hala), B3 = Sotto(B, ang, c.Hs - c.Hala);
        const TPointS s1 = Polar(AllaX(A3, B3, A.X + F), gL, ang), e1 = Polar(AllaX(A3, B3, B.X - G), gR, ang + kPi);
        const std::vector<TPointS> p{s1, e1, Sotto(e1, ang, w), Sotto(s1, ang, w)};
        d.PoliSolaioDxf(blocco, p, true, liv.LivConsolidamento, 1);
        const TPointS q1 = Sotto(s1, ang, c.Hala + 5), q2 = Sotto(e1, ang, c.Hala + 5);
        if (gL > 0) {
            const TPointS p0 = Polar(q1, gL, ang + kPi);
            d.QuotaSolaioDxf(blocco, k, p0.X, p0.Y, q1.X, q1.Y, 10, liv.LivQuote, -15, {}, 5);
        }
        if (gR > 0) {
            const TPointS p1 = Polar(q2, gR, ang);
            d.QuotaSolaioDxf(blocco, k, q2.X, q2.Y, p1.X, p1.Y, 10, liv.LivQuote, -15, {}, 5);
        }
    }
    const uint8_t kind = tipo.Solaio.Tipo;
    if (!SolaioConNervature(kind) || !(c.Passo == 1 || (w == 0 && T1 == 0)))
        return;
    // Transverse ribs as wide as the joists, one every 500 of clear span.
    const float V = MisureSezioneSolaio(tipo, r).B, hr = c.Hp;
    const float BL = c.dfsp_Sx > 0 ? c.dfsp_Sx : c.dfp_Sx + c.dfsp_Sx;
    const float BR = c.dfsp_Dx > 0 ? c.dfsp_Dx : c.dfp_Dx + c.dfsp_Dx;
    const float L = Distanza(A, B) - F - G;
    const int n = L > 0 ? static_cast<int>(L / 500) : 0;
    const float P = n >= 1 ? L / static_cast<float>(n + 1) : 3.2e6f;
    // A band or rib narrower than its figure (the "10" of a 10 cm solid
    // band) has it laid outside by the sheet writer, past the dimension's
    // second end when free: each dimension runs towards the span (the last
    // band's from the support's face back, its line on the same side), so
    // the figure stands under the span, not inside the support's outline.
    auto quota = [&](TPointS p1, TPointS p2, float lato) {
        d.QuotaSolaioDxf(blocco, k, p1.X, p1.Y, p2.X, p2.Y, 10, liv.LivQuote, lato * 15, {}, 5);
    };
    if (BL > 0) quota(S, Polar(S, BL, ang), -1);
    if (BR > 0) quota(E, Polar(E, BR, ang + kPi), +1);
    TPointS C = Polar(S, BL, ang);
    const TPointS Eb = Polar(E, BR, ang + kPi);
    auto su = [&](TPointS p, float h) { return Sotto(p, ang, -h); };
    for (int i = 0; i <= n; ++i) {
        const float dist = Distanza(C, Eb);
        const float rr = i == 0 ? BL + dist : dist;
        const bool costola = rr > P;
        // Rib i centred at (i + 1) P from the inner face.
        float a = costola ? (i == 0 ? P - V / 2 - BL : P - V) : dist;
        a = std::max(a, 0.0f);
        TPointS Q = Polar(C, a, ang);
        if (c.Passo == 1) {
            const TPointS Ch = su(C, hr), Qh = su(Q, hr);
            d.LineaSolaioDxf(blocco, liv.LivContorni, Ch.X, Ch.Y, C.X, C.Y);
            d.LineaSolaioDxf(blocco, liv.LivContorni, Qh.X, Qh.Y, Q.X, Q.Y);
            d.LineaSolaioDxf(blocco, liv.LivContorni, Ch.X, Ch.Y, Qh.X, Qh.Y);
            if (kind == 1 || kind == 4 || kind == 12)
                for (int j = 1; j <= 4; ++j) {
                    const TPointS u = su(C, hr * j / 5), v = su(Q, hr * j / 5);
                    d.LineaSolaioDxf(blocco, liv.LivContorni, u.X, u.Y, v.X, v.Y);
                }
            if (costola)
                for (const float f : {1.0f, 0.75f, 0.5f, 0.25f}) {
                    const TPointS u = su(Q, hr * f), v = Polar(u, V, ang);
                    d.LineaSolaioDxf(blocco, liv.LivContorni, u.X, u.Y, v.X, v.Y);
                }
        } else if (kind == 4) {
            // The girders' web: legs at 45° up to the top bars' level.
            const float hz = c.Hs - c.Cop;
            std::vector<TPointS> z{C};
            float t = 0;
            bool alto = false;
            while (hz > 0 && t < a) {
                const float t1 = std::min(a, t + hz);
                const float f = (t1 - t) / hz;
                const float y = alto ? hz * (1 - f) : hz * f;
                z.push_back(su(Polar(C, t1, ang), y));
                t = t1;
                alto = !alto;
            }
            d.PoliSolaioDxf(blocco, z, false, liv.LivFerriEsp, 0);
        }
        if (costola) {
            const TPointS Q2 = Polar(Q, V, ang);
            if (c.Passo == 1)
                quota(Q, Q2, -1);
            Q = Q2;
            nervature = true;
        }
        C = Q;
    }
}

std::vector<TFerroSchemaSolaio> GenerazioneSTC(const TStrisciaSolaio& s, float Cop, float Hs)
{
    std::vector<TFerroSchemaSolaio> out;
    const std::size_t nc = s.GeometriaCampate.size();
    for (std::size_t i = 0; i < nc && i < s.Campate.size() && i + 1 < s.PuntiAppoggio.size(); ++i) {
        const TPointS A = s.PuntiAppoggio[i], B = s.PuntiAppoggio[i + 1];
        const float ang = Angolo(A, B), L = Distanza(A, B);
        const float wA = s.Appoggi[i].Larghezza, wB = s.Appoggi[i + 1].Larghezza;
        const float tL = -wA / 2 + (i == 0 ? Cop : 0.0f), tR = L + wB / 2 - (i + 1 == nc ? Cop : 0.0f);
        const float sup = Cop, inf = Hs - Cop;
        auto pt = [&](float t, float y) { return Sotto(Polar(A, t, ang), ang, y); };
        const auto& arm = s.Campate[i];
        auto ferro = [&](int g, std::vector<TPointS> v) {
            const auto& f = arm[static_cast<std::size_t>(g)].Ferri[0];
            if (f.Numero <= 0 || v.size() < 2) return;
            TFerroSchemaSolaio b;
            b.Gruppo = g;
            b.Campata = static_cast<int>(i);
            b.Numero = f.Numero;
            b.Diametro = f.Diametro;
            b.Vert = std::move(v);
            double tot = 0;
            for (std::size_t j = 0; j + 1 < b.Vert.size(); ++j) {
                const double l = Distanza(b.Vert[j], b.Vert[j + 1]);
                b.Segmenti.push_back(static_cast<int>(std::lround(l)));
                tot += l;
            }
            b.Lunghezza = static_cast<int>(std::lround(tot));
            b.Etichetta = std::to_string(b.Numero) + "Ø" + std::to_string(b.Diametro) + " L=" +
                          std::to_string(b.Lunghezza);
            out.push_back(std::move(b));
        };
        auto luce = [&](int g) { return static_cast<float>(arm[static_cast<std::size_t>(g)].Luce); };
        ferro(DirSup, {pt(tL, sup), pt(tR, sup)});
        ferro(MonSupSX, {pt(tL, sup), pt(luce(MonSupSX), sup)});
        ferro(MonSupDX, {pt(L - luce(MonSupDX), sup), pt(tR, sup)});
        {
            const float h = inf - sup, a = arm[Sagomati].LuceSX, b = arm[Sagomati].LuceDX;
            if (a + h <= L - b - h)
                ferro(Sagomati, {pt(tL, sup), pt(a, sup), pt(a + h, inf), pt(L - b - h, inf), pt(L - b, sup),
                                 pt(tR, sup)});
            else
                ferro(Sagomati, {pt(tL, inf), pt(tR, inf)});
        }
        ferro(MonInfSX, {pt(tL, inf), pt(luce(MonInfSX), inf)});
        ferro(MonInfDX, {pt(L - luce(MonInfDX), inf), pt(tR, inf)});
        ferro(DirInf, {pt(tL, inf), pt(tR, inf)});
        ferro(AncSupSX, {pt(tL, sup), pt(luce(AncSupSX), sup)});
        ferro(AncSupDX, {pt(L - luce(AncSupDX), sup), pt(tR, sup)});
        ferro(AncInfSX, {pt(tL, inf), pt(luce(AncInfSX), inf)});
        ferro(AncInfDX, {pt(L - luce(AncInfDX), inf), pt(tR, inf)});
    }
    return out;
}

void TRigheFerriSolaio::Righe_Azzera(float x, float y, float k)
{
    x0_ = x;
    y0_ = y;
    k_ = k;
    righe_.clear();
    primaLibera_ = 0;
    larghezza_ = 0;
    altezzaRiga_ = 0;
}

int TRigheFerriSolaio::Righe_SceltaRiga(float altezzaRiga, TVertArm& v)
{
    if (!(altezzaRiga > 0) || v.empty())
        return -1;
    altezzaRiga_ = altezzaRiga;
    float xa = 1e30f, xb = -1e30f, ya = -1e30f;
    for (const auto& p : v) {
        xa = std::min(xa, p.X);
        xb = std::max(xb, p.X);
        ya = std::max(ya, p.Y);
    }
    std::size_t r = primaLibera_;
    for (;; ++r) {
        if (r == righe_.size()) righe_.emplace_back();
        bool libera = true;
        for (const auto& [a, b] : righe_[r])
            if (xa - 20 < b && xb + 20 > a) libera = false;
        if (libera) break;
    }
    righe_[r].push_back({xa, xb});
    const float dy = y0_ - static_cast<float>(r) * altezzaRiga - 12 * k_ - ya;
    for (auto& p : v) p.Y += dy;
    larghezza_ = std::max(larghezza_, xb - x0_);
    return static_cast<int>(r);
}

void TRigheFerriSolaio::Righe_BloccaRigheUsate() { primaLibera_ = righe_.size(); }

void TRigheFerriSolaio::Righe_IngombroTotale(float& larghezza, float& altezza) const
{
    larghezza = larghezza_;
    altezza = static_cast<float>(righe_.size()) * altezzaRiga_;
}

void DisegnaFerroInOperaSolaio(TPrimitiveSolai& d, const std::string& blocco, const TFerroSchemaSolaio& f,
                               const std::string& layer)
{
    if (f.Numero > 0) d.PoliSolaioDxf(blocco, f.Vert, false, layer, 0);
}

void DisegnaFerroEsplosoSolaio(TPrimitiveSolai& d, const std::string& blocco, const TLivelliSchemaSolaio& liv,
                               TRigheFerriSolaio& righe, TFerroSchemaSolaio& f, float altezzaRiga, float angolo,
                               float k, TPointS centro)
{
    TVertArm riga = f.Vert;
    righe.Righe_SceltaRiga(altezzaRiga, riga);
    const float rot = angolo * kPi / 180, cr = std::cos(rot), sr = std::sin(rot);
    auto Ruota = [&](TPointS p) {
        const float dx = p.X - centro.X, dy = p.Y - centro.Y;
        return TPointS{centro.X + dx * cr - dy * sr, centro.Y + dx * sr + dy * cr};
    };
    f.Riga.clear();
    for (const auto& p : riga) f.Riga.push_back(Ruota(p));
    d.PoliSolaioDxf(blocco, f.Riga, false, liv.LivFerriEsp, 0);
    float xa = 1e30f, xb = -1e30f, yb = 1e30f;
    for (const auto& p : riga) {
        xa = std::min(xa, p.X);
        xb = std::max(xb, p.X);
        yb = std::min(yb, p.Y);
    }
    for (std::size_t j = 0; j + 1 < riga.size() && j < f.Segmenti.size(); ++j) {
        if (f.Segmenti[j] <= 0) continue;
        const TPointS a = riga[j], b = riga[j + 1];
        const float an = Angolo(a, b);
        const TPointS m = Ruota(Sotto({(a.X + b.X) / 2, (a.Y + b.Y) / 2}, an, -6 * k));
        d.TestoSolaioDxf(blocco, std::to_string(f.Segmenti[j]), k, m.X, m.Y, "CC", 10, an * 180 / kPi + angolo,
                         liv.LivQuoteFerri, "STANDARD");
    }
    if (!f.Etichetta.empty()) {
        const TPointS me = Ruota({(xa + xb) / 2, yb - 8 * k});
        d.TestoSolaioDxf(blocco, f.Etichetta, k, me.X, me.Y, "CC", 10, angolo, liv.LivQuoteFerri, "STANDARD");
    }
}

namespace {
int BarreStrisciaSolaio(const TStrisciaSolaio& s)
{
    int barre = 0;
    for (const auto& a : s.Campate)
        for (const auto& g : a)
            barre += g.Ferri[0].Numero + g.Ferri[1].Numero;
    return barre;
}
} // namespace

bool SchemaConFerriSolaio(const TStrisciaSolaio& s, const nubrel::TTipoSolaio& tipo,
                          const nubrel::TRinforzoSolaioDati& rinforzo)
{
    // Bars only for a strip whose check was satisfied: what the site
    // builds comes from a design that holds.
    return s.Esito == checkdata::EV_OK && !Consolidato(rinforzo) && FerriProgettatiSolaio(tipo.Solaio.Tipo) &&
           BarreStrisciaSolaio(s) > 0;
}

std::vector<TFerroSchemaSolaio> FerriSchemaSolaio(const TStrisciaSolaio& s, const nubrel::TTipoSolaio& tipo,
                                                  const nubrel::TRinforzoSolaioDati& rinforzo,
                                                  const TDimensioniTravettoSolaio& dim)
{
    if (!SchemaConFerriSolaio(s, tipo, rinforzo))
        return {};
    return GenerazioneSTC(s, dim.Cop, dim.Hs);
}

TEsitoSchemaSolaio DisegnaSolaiDxf(TPrimitiveSolai& d, TStrisciaSolaio s, const TInputSchemaSolaio& in,
                                   const nubrel::TTipoSolaio& tipo, const nubrel::TRinforzoSolaioDati& rinforzo,
                                   const std::vector<checkdata::TVerificaCampataSolaio>& voci,
                                   const TLivelliSchemaSolaio& liv)
{
    TEsitoSchemaSolaio out;
    const float k = in.IncrIngTxt, X = in.X, Y = in.Y;
    const float Hs = in.Dimensioni.Hs, Cop = in.Dimensioni.Cop;
    const bool consolidato = Consolidato(rinforzo);
    const float M1 = in.Cornice ? 50 * k : 0.0f, M2 = in.Cornice ? 30 * k : 0.0f, M3 = 30 * k;
    const float TS = Hs + (rinforzo.Tipo == ConsolidamentoSoletta ? rinforzo.SpessoreGetto / 10 : 0.0f);
    const std::size_t na = s.Appoggi.size();
    if (na < 2 || s.PuntiAppoggio.size() != na || s.GeometriaCampate.size() + 1 != na)
        return out;
    const int barre = BarreStrisciaSolaio(s);
    // A kind whose bars the checks do not design (the dry floors among
    // them) is drawn all the same, its outline with the note of why no bar
    // is there: an empty sheet would read as a drawing lost.
    const bool progettati = consolidato || FerriProgettatiSolaio(tipo.Solaio.Tipo);
    out.Disegnato = true;
    // Bars, props and connectors only for a strip whose check was
    // satisfied: what the site builds comes from a design that holds.
    const bool verificata = s.Esito == checkdata::EV_OK;
    const bool conFerri = SchemaConFerriSolaio(s, tipo, rinforzo);
    float Ymax = -1e30f, Ymin = 1e30f;
    for (const auto& p : s.PuntiAppoggio) {
        Ymax = std::max(Ymax, p.Y);
        Ymin = std::min(Ymin, p.Y);
    }
    const float dY = Ymax - Ymin, Ytop = Y - M1 - M2 - 2 * M3;
    std::string blocco;
    if (in.Blocco) {
        blocco = d.NomeBloccoLibero("STC" + std::to_string(in.NumSchema) + "P" + std::to_string(in.Piano));
        d.CreaBlocco(blocco, liv.LivTravetti);
        out.Blocco = blocco;
    }
    for (auto& p : s.PuntiAppoggio) {
        p.X = X + p.X + M1;
        p.Y = Y + p.Y - Ymin - dY - M2 - M1 - 2 * M3;
    }
    auto voce = [&](std::size_t i) {
        return i + 1 < voci.size() ? voci[i + 1] : checkdata::TVerificaCampataSolaio{};
    };
    const auto& P = s.PuntiAppoggio;
    auto campate = [&](int passo) {
        for (std::size_t i = 0; i + 1 < na; ++i) {
            const auto e = voce(i);
            TCampataSchemaSolaio c;
            c.A = P[i];
            c.B = P[i + 1];
            c.wA = s.Appoggi[i].Larghezza;
            c.wB = s.Appoggi[i + 1].Larghezza;
            c.Hs = Hs;
            c.Hp = in.Dimensioni.Hp;
            c.Hala = in.Dimensioni.Hala;
            c.Cop = Cop;
            c.dfp_Sx = static_cast<float>(e.dfp_Sx);
            c.dfp_Dx = static_cast<float>(e.dfp_Dx);
            c.dfsp_Sx = static_cast<float>(e.dfsp_Sx);
            c.dfsp_Dx = static_cast<float>(e.dfsp_Dx);
            c.Prima = i == 0;
            c.Ultima = i + 2 == na;
            c.Passo = passo;
            DisegnaCampataSolaio(d, blocco, liv, k, c, tipo, rinforzo, out.NervatureTrasversali);
        }
    };
    // The dimension line of each support's width under the lower section
    // (the last pass drawn): the support's axis breaks round its figure.
    std::vector<float> quotaAppoggio(na, std::nanf(""));
    auto appoggi = [&] {
        float D = 0;
        for (std::size_t i = 0; i < na; ++i) {
            const auto& a = s.Appoggi[i];
            if (!(a.Larghezza > 0)) continue;
            const std::size_t l1 = i > 0 ? i - 1 : 0, l2 = std::max<std::size_t>(i, 1);
            const std::size_t r1 = std::min(i, na - 2), r2 = std::min(i + 1, na - 1);
            const float prof = DisegnaAppoggioSolaio(d, blocco, liv, P[l1], P[l2], P[r1], P[r2], a.NumeroElemento,
                                                     P[i], a.Altezza, a.Larghezza, TS, k);
            quotaAppoggio[i] = P[i].Y - prof - 5 - 10 * k;
            D = std::max(D, prof);
        }
        return D;
    };
    float D = 0;
    if (in.Schema) {
        campate(1);
        D = appoggi();
        for (std::size_t i = 0; i + 1 < na; ++i)
            d.QuotaSolaioDxf(blocco, k, P[i].X, Ytop + 15, P[i + 1].X, Ytop + 15, 10, liv.LivQuote, 0, {}, 10);
        for (std::size_t i = 0; i < na; ++i)
            if (std::abs(P[i].Y - Ytop) > 10)
                d.QuotaSolaioDxf(blocco, k, P[i].X, P[i].Y, P[i].X, Ytop, 10, liv.LivQuote, 0, {}, 10);
        for (std::size_t i = 0; i < na; ++i) {
            const auto& a = s.Appoggi[i];
            if (!(a.Larghezza > 0)) continue;
            d.TestoSolaioDxf(blocco, a.Nome, k, P[i].X, Ytop + 38 * k, "CC", 10, 0, liv.LivTesti);
            d.TestoSolaioDxf(blocco, "Q=" + Intero(a.Quota), k, P[i].X, Ytop + 25 * k, "CC", 10, 0, liv.LivTesti);
        }
        for (auto& p : s.PuntiAppoggio) p.Y -= Hs + D + M3;
        campate(2);
        D = std::max(D, appoggi());
        // Transverse reinforcement of each span (a bar too: not for a strip
        // whose check was not satisfied).
        if (conFerri)
            for (std::size_t i = 0; i + 1 < na; ++i) {
                const auto e = voce(i);
                if (e.num_ArmTras == 0) continue;
                const float deg = s.GeometriaCampate[i].Angolo * 180 / kPi;
                d.TestoSolaioDxf(blocco,
                                 "Arm.Trasv." + std::to_string(e.num_ArmTras) + "Ø" + std::to_string(e.fi_ArmTras) +
                                     "/ml",
                                 k, (P[i].X + P[i + 1].X) / 2, (P[i].Y + P[i + 1].Y) / 2, "CD", 10, deg,
                                 liv.LivQuoteFerri, "STANDARD");
            }
        // Props of the lattice girders' casting stage, at the spacing its check took.
        if (verificata && !consolidato && tipo.Solaio.Tipo == 4)
            for (std::size_t i = 0; i + 1 < na; ++i) {
                const auto e = voce(i);
                if (!(e.InterassePuntelli > 0)) continue;
                const float ang = Angolo(P[i], P[i + 1]);
                const float L = Distanza(P[i], P[i + 1]) - s.Appoggi[i].Larghezza / 2 -
                                s.Appoggi[i + 1].Larghezza / 2 - static_cast<float>(e.dfsp_Sx + e.dfsp_Dx);
                const int n = static_cast<int>(std::lround(L / e.InterassePuntelli)) + 2;
                if (n <= 1 || !(L > 0)) continue;
                const float sp = L / static_cast<float>(n - 1);
                for (int j = 0; j < n; ++j) {
                    const TPointS q = Polar(P[i], s.Appoggi[i].Larghezza / 2 + static_cast<float>(e.dfsp_Sx) + j * sp,
                                            ang);
                    const float py = q.Y - Hs;
                    d.LineaSolaioDxf(blocco, liv.LivContorni, q.X - 5, py - 5, q.X + 5, py - 5);
                    d.LineaSolaioDxf(blocco, liv.LivContorni, q.X, py - 15, q.X, py - 5);
                    if (j == 0)
                        d.TestoSolaioDxf(blocco, "App. 1/" + Intero(sp) + " cm", k, q.X, py - 20, "LC", 10,
                                         ang * 180 / kPi, liv.LivContorni);
                }
            }
        // Connectors of a connected topping.
        if (verificata && rinforzo.Tipo == ConsolidamentoSoletta && rinforzo.PassoConnettori > 0)
            for (std::size_t i = 0; i + 1 < na; ++i) {
                const float ang = Angolo(P[i], P[i + 1]);
                const float L =
                    Distanza(P[i], P[i + 1]) - s.Appoggi[i].Larghezza / 2 - s.Appoggi[i + 1].Larghezza / 2;
                // The check takes one connector every `PassoConnettori`: the
                // spans between them never wider (to the nearest count a
                // 103 cm span at 20 would take 5, 20.6 apart).
                const int m = static_cast<int>(std::ceil(L / rinforzo.PassoConnettori - 1e-4f));
                if (m < 1) continue;
                const float sp = L / static_cast<float>(m);
                const TPointS u{std::cos(ang), std::sin(ang)};
                for (int j = 0; j <= m; ++j) {
                    const TPointS q = Polar(P[i], s.Appoggi[i].Larghezza / 2 + j * sp, ang);
                    const TPointS b = Sotto(q, ang, rinforzo.SpessoreGetto / 10);
                    const TPointS t = Sotto(b, ang, -rinforzo.HConnettore / 10);
                    const std::vector<TPointS> p{{t.X - 0.1f * u.X, t.Y - 0.1f * u.Y}, {t.X + 0.1f * u.X, t.Y + 0.1f * u.Y},
                                                 {b.X + 0.1f * u.X, b.Y + 0.1f * u.Y}, {b.X - 0.1f * u.X, b.Y - 0.1f * u.Y}};
                    d.PoliSolaioDxf(blocco, p, true, liv.LivConsolidamento, 1);
                    if (j == 0)
                        d.TestoSolaioDxf(blocco, "Con. 1/" + vantor::FormatoDecimaliMax(sp, 2) + " cm", k, p[0].X,
                                         p[0].Y - 20, "LU", 10,
                                         ang * 180 / kPi, liv.LivContorni);
                }
            }
    }
    const float RH = in.HRigheFerriEsplosi != 0 ? in.HRigheFerriEsplosi : Hs + 20;
    const float R = in.Schema ? dY + M2 + M1 + 3 * M3 + 2 * Hs + 2 * D + 20 * k : 0.0f;
    float larghezzaRighe = 0, altezzaRighe = 0;
    // The rows turned by the strip's plan angle about (X, Y) (bars only, on a plan).
    const float rot = in.Angolo * kPi / 180, cr = std::cos(rot), sr = std::sin(rot);
    auto Ruota = [&](TPointS p) {
        const float dx = p.X - X, dy = p.Y - Y;
        return TPointS{X + dx * cr - dy * sr, Y + dx * sr + dy * cr};
    };
    if (conFerri) {
        auto ferri = FerriSchemaSolaio(s, tipo, rinforzo, in.Dimensioni);
        if (in.Schema)
            for (const auto& f : ferri)
                DisegnaFerroInOperaSolaio(d, blocco, f, liv.LivFerriImp);
        // The bars apart, in rows, phase by phase.
        const int fasi[][2] = {{DirSup, -1},   {MonSupSX, MonSupDX}, {AncSupSX, -1}, {AncSupDX, -1}, {Sagomati, -1},
                               {MonInfSX, MonInfDX}, {DirInf, -1},   {AncInfSX, -1}, {AncInfDX, -1}};
        TRigheFerriSolaio righe;
        righe.Righe_Azzera(X + M1, Y - R, k);
        for (const auto& fase : fasi) {
            for (std::size_t c = 0; c + 1 < na; ++c)
                for (const int g : fase) {
                    if (g < 0) continue;
                    for (auto& f : ferri)
                        if (f.Gruppo == g && f.Campata == static_cast<int>(c))
                            DisegnaFerroEsplosoSolaio(d, blocco, liv, righe, f, RH, in.Angolo, k, {X, Y});
                }
            righe.Righe_BloccaRigheUsate();
        }
        float hr = 0;
        righe.Righe_IngombroTotale(larghezzaRighe, hr);
        altezzaRighe = hr;
        out.Ferri = std::move(ferri);
    }
    float larghezza = larghezzaRighe;
    for (const auto& p : s.PuntiAppoggio) larghezza = std::max(larghezza, p.X - X - M1);
    float Xr = X + larghezza + 2 * M1;
    const float Yb = Y - R - altezzaRighe - M1;
    if (SolaioConNervature(tipo.Solaio.Tipo)) {
        Xr += 20;
        larghezza += 20;
    }
    if (in.Cornice) {
        const std::vector<TPointS> f{{X, Y}, {X, Yb}, {Xr, Yb}, {Xr, Y}};
        d.PoliSolaioDxf(blocco, f, true, liv.LivTabella, 0);
    }
    if (conFerri && in.Schema) {
        // The width's figure (10·k high) stands over its dimension line,
        // centred on the axis: the axis leaves it a gap, else the "30" of a
        // 30 cm beam reads "3|0".
        const float hq = 10 * k;
        for (std::size_t i = 0; i < na; ++i) {
            const float q = quotaAppoggio[i];
            if (std::isnan(q) || q - 0.5f * hq <= Yb + M1 || q + 1.6f * hq >= P[i].Y) {
                d.LineaTSolaioDxf(blocco, liv.LivAssi, P[i].X, Yb + M1, P[i].X, P[i].Y);
                continue;
            }
            d.LineaTSolaioDxf(blocco, liv.LivAssi, P[i].X, Yb + M1, P[i].X, q - 0.5f * hq);
            d.LineaTSolaioDxf(blocco, liv.LivAssi, P[i].X, q + 1.6f * hq, P[i].X, P[i].Y);
        }
    } else if (conFerri) {
        // Bars only (on a plan): the supports' axes across the strip, as
        // long as the rows are deep.
        for (std::size_t i = 0; i < na; ++i) {
            if (!(s.Appoggi[i].Larghezza > 0)) continue;
            const TPointS a = Ruota({P[i].X, Y}), b = Ruota({P[i].X, Yb});
            d.LineaTSolaioDxf(blocco, liv.LivAssi, a.X, a.Y, b.X, b.Y);
        }
    }
    // Title and notes.
    const auto& t = tipo.Solaio;
    std::string suffisso;
    if (in.Sezioni) {
        suffisso = "  Tipo " + std::to_string(in.NumMaterSolaio);
    } else if (SolaioConNervature(t.Tipo)) {
        suffisso = "  H=" + Numero(t.Spessore - t.SpessoreSoletta) + "+" + Numero(t.SpessoreSoletta) + " cm";
        if (t.Tipo == 0) {
            std::string nome = t.Nome;
            while (!nome.empty() && nome.back() == ' ') nome.pop_back();
            suffisso += " (" + nome + ")";
        }
    } else if (t.Spessore > 0) {
        suffisso = "  H=" + Numero(t.Spessore) + " cm";
    }
    std::string nota;
    if (!progettati)
        nota = NotaSolaioSenzaFerri(t.Tipo);
    else if (!verificata)
        nota = s.Esito == checkdata::EV_None ? "Verifica non eseguita: armature non disegnate"
                                             : "Verifica non soddisfatta: armature non disegnate";
    else if (consolidato) {
        const auto& r = rinforzo;
        if (r.Tipo == ConsolidamentoFrp)
            nota = "CONS.: Rinf. intr. FRP  n. str.=" + Numero(r.NumStrati) + " - L=" + Numero(r.Larghezza) +
                   " mm - spess.=" + Numero(r.Spessore) + " mm";
        else if (r.Tipo == ConsolidamentoPiastra)
            nota = "CONS.: Rinf. beton plaquè L=" + Numero(r.Larghezza) + " mm - spess.=" + Numero(r.Spessore) + " mm";
        else
            nota = "CONS.: Rinf. con soletta in ca (Armatura " + Numero(r.BarrePerMetro) + "Ø" +
                   std::to_string(r.FiRete) + "/m) e connettori";
    } else if (barre == 0) {
        nota = "Verifica soddisfatta senza armature di travetto: nessun ferro da disegnare";
    } else if (t.Tipo == 12) {
        nota = "Note: I TRAV. PRECOMP. DOVRANNO PENETRARE NELLE TRAVI DI BORDO PER ALMENO 5 cm.";
    }
    if (!nota.empty())
        d.TestoSolaioDxf(blocco, nota, k, X + 10, Y - 1.5f * M2, "LC", 8, 0, liv.LivTitoli);
    if (in.Cornice) {
        if (in.MostraImpalcato) suffisso += " Imp." + std::to_string(in.Piano);
        d.TestoSolaioDxf(blocco, "Schema STC" + std::to_string(in.NumSchema) + suffisso, k, X + 10, Y - M2 / 2, "LC",
                         15, 0, liv.LivTitoli);
        d.LineaSolaioDxf(blocco, liv.LivTabella, X, Y - M2, Xr, Y - M2);
    }
    if (in.Blocco) d.InserisciBlocco(blocco, 0, 0, liv.LivTravetti, in.Angolo, in.NumSchema);
    out.LarghezzaSchema = larghezza + 2 * M1;
    out.AltezzaSchema = R + altezzaRighe + M1;
    return out;
}

} // namespace drawings::solai
