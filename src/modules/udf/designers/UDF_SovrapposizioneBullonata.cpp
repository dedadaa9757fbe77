// Purlins lapped over their support and bolted through the two flanges:
// the fewest rows of bolts of the chosen class and diameter that hold the
// purlin's forces, to EN 1993-1-8 3.6 and Tables 3.3 and 3.4.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Errori.h"

namespace udf::progettisti {

namespace {

constexpr double kTrascurabileBullonata = 10; // N
// No more rows on one side of the support's web than these.
constexpr int kMaxFileBullonate = 6;

// The rows' centres across the support's flange: `k` rows evenly spread
// in each free strip, their least edge distance and pitch; empty when
// they do not fit.
struct TFileBullonate {
    std::vector<double> x;
    double e1 = 0, p1 = 0;
};

TFileBullonate FileBullonate(const TDatiSovrapposizioneBullonata& d, double d0, int k)
{
    TFileBullonate f;
    const double B = d.bAppoggio, eMin = 1.2 * d0, pMin = 2.2 * d0;
    std::vector<std::pair<double, double>> strisce;
    if (d.ZonaMezza > 0) {
        strisce.push_back({0, d.ZonaCentro - d.ZonaMezza});
        strisce.push_back({d.ZonaCentro + d.ZonaMezza, B});
    } else {
        strisce.push_back({0, B});
    }
    f.e1 = 1e9, f.p1 = 0;
    for (const auto& [a, b] : strisce) {
        // The holes' edges clear of the undrilled strip, the centres 1.2 d0
        // from the flange's own edges.
        const double lo = a <= 0 ? eMin : a + d0 / 2, hi = b >= B ? B - eMin : b - d0 / 2;
        if (hi - lo < -1e-9)
            continue;
        const double passo = (hi - lo) / k;
        if (k > 1 && passo < pMin - 1e-9)
            continue;
        for (int j = 0; j < k; ++j) {
            const double x = k == 1 ? (lo + hi) / 2 : lo + passo * (j + 0.5);
            f.x.push_back(x);
            f.e1 = std::min({f.e1, x, B - x});
        }
        if (k > 1)
            f.p1 = f.p1 > 0 ? std::min(f.p1, passo) : passo;
    }
    if (f.x.empty())
        f.e1 = 0;
    return f;
}

// The two flanges the bolts pull apart, each bolt's share of a flange a
// T-stub (EN 1993-1-8 6.2.4, Table 6.2) of one bolt: m from the bolt to
// the web's face less 0.8 r, e to the flange's edge, n = min(e, 1.25 m);
// leff the least of the circular and non-circular patterns of a single
// bolt, 2 pi m and 4 m + 1.25 e, and of its spacing to the next bolt along
// the web (the pattern of a group is never less per bolt), for both modes;
// mode 1 2 Mpl / m, mode 2 (Mpl + n Ft,Rd) / (m + n), mode 3 the bolt's
// tension, checked apart. The purlin's web runs along the purlin, the
// support's across it. The prying force Q = (F m - Mpl) / n, at least 0,
// of the flange that pries more joins the bolt's pull in its shear with
// tension and in the punching under its nut (Table 3.4). The support's
// flange needs its web's thickness; without it the check is left.
void AliTirate(const TDatiSovrapposizioneBullonata& d, const TBullone& b, bool unaLinea, double mezzo,
               TSovrapposizioneBullonata& q)
{
    struct TTStub {
        double m = 0, e = 0, leff = 0, Mpl = 0, FTRd = 0;
    };
    const auto tstub = [&](double m, double e, double passo, double t, double fy) {
        TTStub r;
        r.m = m, r.e = e;
        if (!(m > 0) || !(e > 0))
            return r;
        r.leff = std::min(2 * std::numbers::pi * m, 4 * m + 1.25 * e);
        if (passo > 0)
            r.leff = std::min(r.leff, passo);
        r.Mpl = 0.25 * r.leff * t * t * fy / GammaM0();
        const double n = std::min(e, 1.25 * m);
        r.FTRd = std::min(2 * r.Mpl / m, (r.Mpl + n * q.FtRd) / (m + n));
        return r;
    };
    const auto leva = [](const TTStub& t, double F) {
        const double n = std::min(t.e, 1.25 * t.m);
        return n > 0 ? std::max(0.0, (F * t.m - t.Mpl) / n) : 0.0;
    };
    // The least spacing of a bolt to another on its line along a web: the
    // purlin's (same v, along u), the support's (same x, along v).
    const auto passo = [&](std::size_t i, bool lungoArcareccio) {
        double minimo = 0;
        const auto& a = q.Bulloni[i];
        for (std::size_t j = 0; j < q.Bulloni.size(); ++j) {
            if (j == i)
                continue;
            const auto& c = q.Bulloni[j];
            const bool stessaLinea = lungoArcareccio ? std::abs(c.v - a.v) < 1e-6 : std::abs(c.x - a.x) < 1e-6;
            if (!stessaLinea)
                continue;
            const double dd = lungoArcareccio ? std::abs(c.u - a.u) : std::abs(c.v - a.v);
            minimo = minimo > 0 ? std::min(minimo, dd) : dd;
        }
        return minimo;
    };
    const double mA = unaLinea ? q.xLinea - d.twArcareccio - 0.8 * d.rArcareccio
                               : mezzo - d.twArcareccio / 2 - 0.8 * d.rArcareccio;
    const double eA = unaLinea ? d.bArcareccio - q.xLinea : q.e2;
    const bool appoggio = d.twAppoggio > 0;
    const double centro = d.ZonaMezza > 0 ? d.ZonaCentro : d.bAppoggio / 2;
    double rA = -1, FA = 0, RA = 0, rS = -1, FS = 0, RS = 0, interazione = 0, Bmax = 0;
    for (std::size_t i = 0; i < q.Bulloni.size(); ++i) {
        const auto& c = q.Bulloni[i];
        const TTStub ta = tstub(mA, eA, passo(i, true), d.tArcareccio, d.fyArcareccio);
        const double ra = ta.FTRd > 0 ? c.Ft / ta.FTRd : 1e9;
        if (ra > rA) {
            rA = ra, FA = c.Ft, RA = ta.FTRd;
            q.LevaArcareccio = {ta.m, ta.e, std::min(ta.e, 1.25 * ta.m), ta.leff, ta.FTRd, c.Ft, leva(ta, c.Ft)};
        }
        double Q = leva(ta, c.Ft);
        if (appoggio) {
            const double dx = std::abs(c.x - centro);
            const TTStub ts = tstub(dx - d.twAppoggio / 2 - 0.8 * d.rAppoggio,
                                    c.x < centro ? c.x : d.bAppoggio - c.x, passo(i, false), d.tAppoggio,
                                    d.fyAppoggio);
            const double rs = ts.FTRd > 0 ? c.Ft / ts.FTRd : 1e9;
            if (rs > rS) {
                rS = rs, FS = c.Ft, RS = ts.FTRd;
                q.LevaAppoggio = {ts.m, ts.e, std::min(ts.e, 1.25 * ts.m), ts.leff, ts.FTRd, c.Ft, leva(ts, c.Ft)};
            }
            Q = std::max(Q, leva(ts, c.Ft));
        }
        q.ForzaLeva = std::max(q.ForzaLeva, Q);
        const double B = c.Ft + Q;
        Bmax = std::max(Bmax, B);
        interazione = std::max(interazione, c.Fv / q.FvRd + B / (1.4 * q.FtRd));
    }
    q.Verifiche.push_back({"Flessione dell'ala dell'arcareccio tirata dai bulloni (effetto leva)", FA, RA, true});
    if (appoggio)
        q.Verifiche.push_back(
            {"Flessione dell'ala della trave d'appoggio tirata dai bulloni (effetto leva)", FS, RS, true});
    q.Verifiche.push_back({"Punzonamento dell'ala sotto il dado, con la forza di leva", Bmax, q.BpRd, true});
    q.Verifiche.push_back(VerificaRapporto("Bulloni a taglio e trazione, con la forza di leva", interazione));
}

} // namespace

TSovrapposizioneBullonata ProgettaSovrapposizioneBullonata(const TDatiSovrapposizioneBullonata& d)
{
    TSovrapposizioneBullonata p;
    bool ok = true;
    for (const double v : {d.bArcareccio, d.hArcareccio, d.twArcareccio, d.tArcareccio, d.rArcareccio, d.bAppoggio,
                           d.tAppoggio, d.ZonaCentro, d.ZonaMezza, d.fyArcareccio, d.fuArcareccio, d.fuAppoggio,
                           d.Angolo, d.N, d.V, d.VFuori, d.Mt, d.M, d.Mz, d.ysArcareccio})
        ok = ok && std::isfinite(v);
    const bool unaLinea = d.Forma != TFormaArcareccio::DoppioT;
    ok = ok && d.ysArcareccio >= 0 && d.ysArcareccio < d.bArcareccio &&
         (!unaLinea || (d.twArcareccio < d.bArcareccio && 2 * d.tArcareccio < d.hArcareccio));
    ok = ok && d.bArcareccio > 0 && d.hArcareccio > 0 && d.twArcareccio > 0 && d.tArcareccio > 0 &&
         d.rArcareccio >= 0 && d.bAppoggio > 0 && d.tAppoggio > 0 && d.ZonaMezza >= 0 && d.fyArcareccio > 0 &&
         d.fuArcareccio > 0 && d.fuAppoggio > 0 && std::abs(d.Angolo) < 60;
    if (!ok) {
        p.Errore = ERR_DatiNonValidi;
        p.Messaggio = TestoErrore(p.Errore);
        return p;
    }
    // Thin flanges (cold-formed sections) take their bolts by other rules
    // (bearing, pull-through and net section of thin sheet): not these.
    if (std::min(d.tArcareccio, d.tAppoggio) < 3 - 1e-9) {
        p.Errore = ERR_DatiNonValidi;
        p.Messaggio = TestoErrore(p.Errore) + ": ala di " + Mm(std::min(d.tArcareccio, d.tAppoggio)) +
                      " mm, sotto 3 mm: profilo sottile (formato a freddo), i suoi bulloni vanno verificati con le "
                      "regole delle lamiere sottili, unione da progettare a parte";
        return p;
    }
    TBullone b;
    try {
        b = Bullone(d.Diametro, d.Classe);
    } catch (const vantor::EMovra& x) {
        p.Errore = ERR_DatiNonValidi;
        p.Messaggio = x.what();
        return p;
    }
    p.Diametro = b.d, p.d0 = b.d0;
    // Two lines either side of the purlin's web: the holes clear of its
    // root, at least 1.2 d0 from the flange's edges and 2.4 d0 apart; the
    // gauge the least whole millimetres that clears the root.
    const double bp = d.bArcareccio;
    const double mezzo = std::max(std::ceil(d.twArcareccio / 2 + d.rArcareccio + b.d0 / 2 - 1e-9), 1.2 * b.d0);
    p.g = 2 * mezzo, p.e2 = bp / 2 - mezzo;
    // Across the purlin from its flange's middle: the lines' places, the
    // shear centre's and the centroid's.
    std::vector<double> linee{-mezzo, mezzo};
    p.e = EccentricitaArcareccio(d.Forma, bp, d.hArcareccio, d.twArcareccio, d.tArcareccio, d.ysArcareccio);
    if (unaLinea) {
        // From the web's back: clear of the root, 1.2 d0 from the toe, in
        // whole mm as near the flange's middle as they leave.
        const double lo = std::ceil(d.twArcareccio + d.rArcareccio + b.d0 / 2 - 1e-9);
        const double hi = std::floor(bp - 1.2 * b.d0 + 1e-9);
        if (lo > hi) {
            p.Errore = ERR_BulloniSovrapposizione;
            p.Messaggio = TestoErrore(p.Errore) + ": M" + std::to_string(b.d) + " (foro " + Mm(b.d0) +
                          " mm) sull'ala di " + Mm(bp) + " mm dell'arcareccio a una sola fila resta fra " + Mm(lo) +
                          " mm dal dorso dell'anima (raccordo) e " + Mm(bp - 1.2 * b.d0) +
                          " mm dal bordo (1,2 d0): non c'è posto";
            return p;
        }
        p.xLinea = std::clamp(std::round(bp / 2), lo, hi);
        p.Leva = std::min(p.xLinea, bp - p.xLinea);
        p.g = 0, p.e2 = bp - p.xLinea;
        linee = {bp / 2 - p.xLinea};
    } else if (p.e2 < 1.2 * b.d0 - 1e-9) {
        p.Errore = ERR_BulloniSovrapposizione;
        p.Messaggio = TestoErrore(p.Errore) + ": M" + std::to_string(b.d) + " (foro " + Mm(b.d0) + " mm) a " +
                      Mm(mezzo) + " mm dall'asse dell'arcareccio resta a " + Mm(p.e2) +
                      " mm dal bordo della sua ala, meno di 1,2 d0 = " + Mm(1.2 * b.d0) + " mm";
        return p;
    }
    if (FileBullonate(d, b.d0, 1).x.empty()) {
        p.Errore = ERR_BulloniSovrapposizione;
        p.Messaggio = TestoErrore(p.Errore) + ": M" + std::to_string(b.d) + " (foro " + Mm(b.d0) +
                      " mm) non entra sull'ala di " + Mm(d.bAppoggio) + " mm fuori dalla zona non forabile";
        return p;
    }
    const double N = std::abs(d.N), V = std::abs(d.V), Vy = std::abs(d.VFuori), Mz = std::abs(d.Mz);
    const double braccio = d.hArcareccio / 2;
    const double Mu = std::abs(d.M) + N * braccio;
    double Mv = std::abs(d.Mt) + Vy * braccio, MzG = Mz;
    if (unaLinea) {
        // The line off the shear centre and the centroid (both across,
        // from the flange's middle, the web's side positive).
        Mv += V * std::abs(p.e.eTaglio - linee[0]);
        MzG += N * std::abs(p.e.eBaricentro - linee[0]);
    }
    const double ca = std::cos(d.Angolo * std::numbers::pi / 180), ta = std::tan(d.Angolo * std::numbers::pi / 180);
    const double t = std::min(d.tArcareccio, d.tAppoggio), fu = std::min(d.fuArcareccio, d.fuAppoggio);
    p.FvRd = ResistenzaTaglio(b);
    p.FtRd = ResistenzaTrazione(b);
    p.BpRd = ResistenzaPunzonamento(b, t, fu);
    // The purlin's I section (two flanges, the web, the four roots) and net
    // of its two holes in the flange.
    const double tf = d.tArcareccio, r = d.rArcareccio;
    // A channel or a Z: two flanges to one side each, two roots, one hole.
    p.A = 2 * bp * tf + (d.hArcareccio - 2 * tf) * d.twArcareccio +
          (unaLinea ? 2 - std::numbers::pi / 2 : 4 - std::numbers::pi) * r * r;
    p.Anet = p.A - static_cast<double>(linee.size()) * b.d0 * tf;
    p.NtRd = std::min(p.A * d.fyArcareccio / GammaM0(), 0.9 * p.Anet * d.fuArcareccio / GammaM2());
    bool trovata = false;
    int ultima = 0;
    for (int k = 1; k <= kMaxFileBullonate && !trovata; ++k) {
        const TFileBullonate f = FileBullonate(d, b.d0, k);
        if (f.x.empty())
            break;
        ultima = static_cast<int>(f.x.size() * linee.size());
        TSovrapposizioneBullonata q = p;
        q.File = k, q.e1 = f.e1, q.p1 = f.p1, q.Bulloni.clear();
        // Along the purlin a point at x from the flange's edge lies at
        // x / cos a + v tan a.
        double su = 0;
        for (const double x : f.x)
            for (const double v : linee) {
                q.Bulloni.push_back({x, x / ca + v * ta, v, 0, 0});
                su += x / ca + v * ta;
            }
        const double n = static_cast<double>(q.Bulloni.size());
        su /= n;
        // The group's middle across: the purlin's axis between two lines,
        // the line itself when one.
        const double su_v = unaLinea ? linee[0] : 0.0;
        double Iu = 0, Iv = 0;
        for (auto& c : q.Bulloni) {
            c.u -= su;
            Iu += c.u * c.u, Iv += (c.v - su_v) * (c.v - su_v);
        }
        const double Ip = Iu + Iv;
        // A moment the group cannot turn against (all its bolts on one
        // line) is not held; across one line the flange tips on its edge.
        if ((Mu > kTrascurabileBullonata && Iu < 1e-6) || (MzG > kTrascurabileBullonata && Ip < 1e-6))
            continue;
        double rapportoRif = -1, rapportoTot = 0, FvRif = 0;
        q.FvEd = q.FtEd = 0;
        for (auto& c : q.Bulloni) {
            const double fu_ = N / n + (Ip > 0 ? MzG * std::abs(c.v - su_v) / Ip : 0);
            const double fv_ = Vy / n + (Ip > 0 ? MzG * std::abs(c.u) / Ip : 0);
            c.Fv = std::hypot(fu_, fv_);
            const double ribalta = unaLinea ? Mv / (n * p.Leva) : (Iv > 0 ? Mv * std::abs(c.v) / Iv : 0);
            c.Ft = V / n + (Iu > 0 ? Mu * std::abs(c.u) / Iu : 0) + ribalta;
            q.FvEd = std::max(q.FvEd, c.Fv), q.FtEd = std::max(q.FtEd, c.Ft);
            // Bearing with the least of the bolt's distances either way:
            // across the support (its edges, the rows' pitch) and across
            // the purlin (its flange's edge, the gauge); the row shows the
            // bolt that governs it.
            const double ex = std::min(c.x, d.bAppoggio - c.x), ev = p.e2;
            const double Fb = std::min(Rifollamento(b, t, fu, ex, f.p1, ev, p.g).FbRd,
                                       Rifollamento(b, t, fu, ev, p.g, ex, f.p1).FbRd);
            const double rr = Fb > 0 ? c.Fv / Fb : 1e9;
            if (rr > rapportoRif)
                rapportoRif = rr, q.FbRd = Fb, FvRif = c.Fv;
            rapportoTot = std::max(rapportoTot, c.Fv / q.FvRd + c.Ft / (1.4 * q.FtRd));
        }
        q.Verifiche = {
            {"Bulloni a taglio", q.FvEd, q.FvRd, true},
            {"Rifollamento delle ali forate", FvRif, q.FbRd, true},
            {"Bulloni a trazione", q.FtEd, q.FtRd, true},
            {"Punzonamento dell'ala sotto il dado", q.FtEd, q.BpRd, true},
            {"Bulloni a taglio e trazione", rapportoTot, 1.0, true},
            {"Sezione netta dell'arcareccio a trazione", N, q.NtRd, true},
        };
        if (q.FtEd > kTrascurabileBullonata)
            AliTirate(d, b, unaLinea, mezzo, q);
        bool tutte = true;
        for (const auto& v : q.Verifiche)
            tutte = tutte && v.Soddisfatta();
        if (tutte) {
            p = q;
            trovata = true;
        }
    }
    if (!trovata) {
        p.Errore = ERR_NessunBullone;
        char t2[200];
        const int prima = unaLinea ? 1 : 4;
        std::snprintf(t2, sizeof t2, " (bulloni M%d classe %s, da %d a %d)", b.d, d.Classe.c_str(), prima,
                      std::max(ultima, prima));
        p.Messaggio = TestoErrore(p.Errore) + t2;
        return p;
    }
    p.NumBulloni = static_cast<int>(p.Bulloni.size());
    p.Progettato = true;
    // Its bolts through the two flanges.
    p.Parti.Bulloni_(p.Diametro, d.Classe, d.tArcareccio + d.tAppoggio, p.NumBulloni);
    std::string s;
    if (V > kTrascurabileBullonata) {
        p.Anime = AnimeSovrapposizione(d.Forma, {d.Arcareccio, d.hArcareccio, bp, d.twArcareccio, d.tArcareccio,
                                                 d.rArcareccio, 0},
                                       d.fyArcareccio,
                                       {d.Appoggio, d.hAppoggio, d.bAppoggio, d.twAppoggio, d.tAppoggio,
                                        d.rAppoggio, 0},
                                       d.fyAppoggio, d.AppoggioPassante, d.Continuo, d.Angolo, d.bAppoggio / ca);
        s = VerificheAnimeSovrapposizione(p.Anime, V, p.Verifiche);
    }
    if (p.FtEd > kTrascurabileBullonata && !(d.twAppoggio > 0))
        s += s.empty() ? "non verificata la flessione dell'ala della trave d'appoggio tirata dai bulloni (effetto "
                         "leva: anima della trave non data)"
                       : " né la flessione dell'ala della trave d'appoggio tirata dai bulloni (effetto leva: anima "
                         "della trave non data)";
    if (!s.empty())
        p.Parziale = s + ": da verificare a parte";
    return p;
}

} // namespace udf::progettisti
