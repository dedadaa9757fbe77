// Double angle cleats of a beam on a support's face: the lightest angle of
// the list, then the fewest bolts, whose every check holds.
#include <algorithm>
#include <cmath>

#include "modules/udf/designers/UDF_Progettisti.h"

namespace udf::progettisti {

namespace {

// The checks of n bolts a line on the angle `a`, its lines g from the heel.
std::vector<TVerifica> VerificheSquadrette(const TDatiSquadrette& d, const TBullone& b, const TAngolare& a, int n, double top,
                                 TSquadrette& r)
{
    const auto& t = d.Trave;
    const double g = a.b - d.e2, eT = g - d.Gioco, hp = 2 * d.e1 + (n - 1) * d.p1;
    const double FvRd = ResistenzaTaglio(b), FtRd = ResistenzaTrazione(b);
    const double tS = d.tSupporto, lati = d.DueLati ? 2 : 1;
    std::vector<TVerifica> v;
    // The web's group: V down, with its turn V g about the face where the
    // support's bolts hold the cleats, and N across.
    double zmax = 0, s2 = 0;
    for (int i = 0; i < n; ++i) {
        const double z = (i - (n - 1) / 2.0) * d.p1;
        zmax = std::max(zmax, std::abs(z));
        s2 += z * z;
    }
    const double Fv = d.V / n, Fh = std::abs(d.N) / n + d.V * g * zmax / s2;
    v.push_back({"Taglio dei bulloni sull'anima della trave (due piani di taglio)", std::hypot(Fv, Fh), 2 * FvRd, true});
    // The web: an inner bolt upwards unless the notch's edge is above the
    // top bolt; across, an end bolt towards the beam's end.
    const double e1Anima = d.IntaglioSopra > 0 ? top - d.IntaglioSopra + d.e1 : 0;
    const auto av = Rifollamento(b, t.tw, d.fuTrave, e1Anima, d.p1, eT, 0);
    const auto ah = Rifollamento(b, t.tw, d.fuTrave, eT, 0, 0, d.p1);
    v.push_back(VerificaRapporto("Rifollamento dell'anima della trave", std::hypot(Fv / av.FbRd, Fh / ah.FbRd)));
    // Each angle's leg takes half of each bolt's force.
    const auto pv = Rifollamento(b, a.t, d.fu, d.e1, d.p1, d.e2, 0);
    const auto ph = Rifollamento(b, a.t, d.fu, d.e2, 0, d.e1, d.p1);
    v.push_back(VerificaRapporto("Rifollamento delle squadrette sull'anima della trave",
                           std::hypot(Fv / 2 / pv.FbRd, Fh / 2 / ph.FbRd)));
    // The support's bolts: each angle's row takes half of V, one shear
    // plane a side.
    const double Fs = d.V / (2.0 * n);
    v.push_back({"Taglio dei bulloni sulla faccia d'appoggio", Fs, FvRd, true});
    v.push_back({"Rifollamento delle squadrette sulla faccia d'appoggio", Fs, pv.FbRd, true});
    if (tS > 0) {
        // The support's own plate between holes that run on each way; with
        // a beam on the other side each bolt passes both beams' shares.
        v.push_back({"Rifollamento della faccia d'appoggio", Fs * lati,
                     Rifollamento(b, tS, d.fuSupporto, 0, d.p1, 0, 0).FbRd, true});
        v.push_back({"Taglio locale dell'anima di supporto, sezione lorda", d.V * lati,
                     2 * hp * tS * d.fySupporto / (std::sqrt(3.0) * GammaM0()), true});
        v.push_back({"Taglio locale dell'anima di supporto, sezione netta", d.V * lati,
                     2 * (hp - n * b.d0) * tS * d.fuSupporto / (std::sqrt(3.0) * GammaM2()), true});
        // Block tearing of the support's plate (3.10.2) under the two rows:
        // the strip between them pulled down, sheared along both rows from
        // the cleats' top end distance (the plate above not counted on) and
        // torn across below the lowest holes, the load central (3.10.2(2)).
        const double AnvS = tS * (d.e1 + (n - 1) * d.p1 - (n - 0.5) * b.d0);
        v.push_back({"Rottura a blocco della faccia d'appoggio", d.V * lati,
                     d.fuSupporto * tS * (t.tw + 2 * g - b.d0) / GammaM2() +
                         2 * d.fySupporto * AnvS / (std::sqrt(3.0) * GammaM0()),
                     true});
        // A support that ends beside the cleats (a primary beam stopping at
        // the node): the strip between the near row and its end, torn to
        // the end e2 + gap away, loaded by that row's share (3.10.2(3)).
        if (d.SupportoInterrotto) {
            const double AntS = tS * (d.e2 + d.Gioco - 0.5 * b.d0);
            v.push_back({"Rottura a blocco della faccia d'appoggio verso la sua estremità", d.V * lati / 2,
                         0.5 * d.fuSupporto * AntS / GammaM2() + d.fySupporto * AnvS / (std::sqrt(3.0) * GammaM0()),
                         true});
        }
    }
    r.TStub = {};
    if (d.N > 0) {
        // Pulled off the face: each support leg a T-stub on its row, its
        // bolts' free length through the leg (both beams' legs) and the
        // support. A bolt's tension with prying at most the lever's bound
        // F (m + n) / n, the leg clamped at its heel.
        const double Lb = lati * a.t + tS;
        r.TStub = TStubAngolare(g - a.t / 2, d.e2, hp, n, b.As, FtRd, a.t, d.fy, Lb);
        v.push_back({"Ala della squadretta sulla faccia d'appoggio tirata (T-stub)", d.N / 2, r.TStub.FTRd,
                     r.TStub.Calcolato});
        const double Ft = d.N / (2.0 * n) * (r.TStub.Leva ? (r.TStub.m + r.TStub.n) / r.TStub.n : 1.0);
        v.push_back({"Trazione dei bulloni sulla faccia d'appoggio", Ft, FtRd, r.TStub.Calcolato});
        double BpRd = ResistenzaPunzonamento(b, a.t, d.fu);
        if (tS > 0)
            BpRd = std::min(BpRd, ResistenzaPunzonamento(b, tS, d.fuSupporto));
        v.push_back({"Punzonamento sulla faccia d'appoggio", Ft, BpRd, r.TStub.Calcolato});
        v.push_back(VerificaRapporto("Bulloni sulla faccia d'appoggio a taglio e trazione", Fs / FvRd + Ft / (1.4 * FtRd)));
    }
    // The two cleats in shear and bent at the heel (EN 1993-1-1 6.2.6,
    // 6.2.5 elastic, reduced by 6.2.8 beyond half the plastic shear).
    const double Vpl = 2 * hp * a.t * d.fy / (std::sqrt(3.0) * GammaM0());
    v.push_back({"Taglio delle squadrette, sezione lorda", d.V, Vpl, true});
    v.push_back({"Taglio delle squadrette, sezione netta", d.V,
                 2 * (hp - n * b.d0) * a.t * d.fu / (std::sqrt(3.0) * GammaM2()), true});
    const double rho = d.V > 0.5 * Vpl ? std::pow(2 * d.V / Vpl - 1, 2) : 0;
    v.push_back({"Flessione delle squadrette all'attacco", d.V * g,
                 (1 - rho) * 2 * a.t * hp * hp / 6 * d.fy / GammaM0(), true, TUnitaVerifica::Momento});
    if (d.N != 0)
        v.push_back({"Sforzo normale delle squadrette", std::abs(d.N),
                     std::min(2 * hp * a.t * d.fy / GammaM0(), 0.9 * 2 * (hp - n * b.d0) * a.t * d.fu / GammaM2()), true});
    // Block tearing of each leg (3.10.2(3), the load eccentric to the
    // block): sheared along its bolts from the far end, torn across to the
    // free edge; each leg takes half of V.
    const double Anv = a.t * (d.e1 + (n - 1) * d.p1 - (n - 0.5) * b.d0), Ant = a.t * (d.e2 - 0.5 * b.d0);
    v.push_back({"Rottura a blocco delle squadrette", d.V,
                 2 * (0.5 * d.fu * Ant / GammaM2() + d.fy * Anv / (std::sqrt(3.0) * GammaM0())), true});
    // The beam's web at its end, between its flanges or notches.
    const double sopra = d.IntaglioSopra > 0 ? d.IntaglioSopra : t.tf;
    const double sotto = d.IntaglioSotto > 0 ? t.h - d.IntaglioSotto : t.h - t.tf;
    const double hw = sotto - sopra;
    v.push_back({"Taglio dell'anima della trave, sezione netta sui bulloni", d.V,
                 t.tw * (hw - n * b.d0) * d.fuTrave / (std::sqrt(3.0) * GammaM2()), true});
    if (d.IntaglioSopra > 0) {
        // Notched at the top, the web's block above the bolts pulls out
        // up through the notch's edge.
        const double Lv = top - d.IntaglioSopra + d.e1 + (n - 1) * d.p1;
        const double Anvw = t.tw * (Lv - (n - 0.5) * b.d0), Antw = t.tw * (eT - 0.5 * b.d0);
        v.push_back({"Rottura a blocco dell'anima della trave intagliata", d.V,
                     0.5 * d.fuTrave * Antw / GammaM2() + d.fyTrave * Anvw / (std::sqrt(3.0) * GammaM0()), true});
    }
    if ((d.IntaglioSopra > 0 || d.IntaglioSotto > 0) && d.LunghezzaIntaglio > 0) {
        // At the notch's end the web alone between the notches, bent by V
        // from the face (the flange left there not counted on).
        v.push_back({"Flessione della sezione intagliata (anima sola)", d.V * (d.Gioco + d.LunghezzaIntaglio),
                     t.tw * hw * hw / 6 * d.fyTrave / GammaM0(), true, TUnitaVerifica::Momento});
    }
    r.NumBulloni = n, r.Lunghezza = hp, r.g = g, r.eTrave = eT, r.Passo = t.tw + 2 * g, r.Angolare = a, r.Quota = top;
    return v;
}

// Of two lists of the same checks the worse of each, by name.
void Peggiori(std::vector<TVerifica>& v, const std::vector<TVerifica>& altre)
{
    for (const auto& x : altre) {
        const auto k = std::find_if(v.begin(), v.end(), [&](const TVerifica& y) { return y.Nome == x.Nome; });
        if (k == v.end())
            v.push_back(x);
        else if (!x.Calcolata || (k->Calcolata && x.Rapporto() > k->Rapporto()))
            *k = x;
    }
}

// The cover plate over the two secondaries' top flanges with the couple's
// force T either way: the fewest bolts of the largest diameter that fits,
// then the thinnest plate, whose every check holds. False with `posto`
// false when no diameter finds room on the flange.
bool CoprigiuntoAli(const TDatiSquadrette& d, double T, TSquadrette::TCoprigiuntoAli& c, std::vector<TVerifica>& v,
                    bool& posto)
{
    const auto& t = d.Trave;
    const double bp = t.b;
    const auto su5 = [](double x) { return std::ceil(x / 5 - 1e-9) * 5; };
    for (const int dia : d.DiametriCoprigiunto) {
        const TBullone b = Bullone(dia, d.Classe);
        // The two lines either side of the web, each nut clear of the
        // web's root under the flange; end distance and pitch along the
        // beam of 1.8 d0 and 3 d0 (Table 3.3 asks 1.2 d0 and 2.2 d0).
        const double w = su5(t.tw + 2 * t.r + b.e), e2 = (bp - w) / 2;
        const double e1 = su5(1.8 * b.d0), p1 = su5(3 * b.d0);
        if (e2 <= 0 || ControllaDistanze(b.d0, e1, e2, p1, w) != ERR_Nessuno)
            continue;
        posto = true;
        const double FvRd = ResistenzaTaglio(b);
        for (int nr = 1; nr <= 6; ++nr)
            for (const double tp : d.SpessoriCoprigiunto) {
                const double pp = nr > 1 ? p1 : 0;
                const double Lv = e1 + (nr - 1) * p1 - (nr - 0.5) * b.d0;
                std::vector<TVerifica> q;
                // The flange's bolts in one shear plane, each of the 2 nr
                // a row's share; the plate and the flange in bearing, each
                // towards its own end (3.4, Table 3.4).
                q.push_back({"Taglio dei bulloni del coprigiunto", T / (2 * nr), FvRd, true});
                q.push_back({"Rifollamento del coprigiunto", T / (2 * nr),
                             Rifollamento(b, tp, d.fu, e1, pp, e2, w).FbRd, true});
                q.push_back({"Rifollamento dell'ala della trave secondaria sotto il coprigiunto", T / (2 * nr),
                             Rifollamento(b, t.tf, d.fuTrave, e1, pp, e2, w).FbRd, true});
                // The plate in tension, gross and net (EN 1993-1-1 6.2.3),
                // the flange net at its holes.
                q.push_back({"Coprigiunto teso, sezione lorda", T, bp * tp * d.fy / GammaM0(), true});
                q.push_back({"Coprigiunto teso, sezione netta", T, 0.9 * (bp - 2 * b.d0) * tp * d.fu / GammaM2(), true});
                q.push_back({"Ala della trave secondaria tesa, sezione netta", T,
                             0.9 * (t.b - 2 * b.d0) * t.tf * d.fuTrave / GammaM2(), true});
                // Block tearing (3.10.2(2)): the plate's middle strip between
                // the lines or its two edge strips; the flange's edge strips
                // (its middle holds the web).
                const double AntP = std::min(w - b.d0, 2 * (e2 - 0.5 * b.d0)) * tp;
                q.push_back({"Rottura a blocco del coprigiunto", T,
                             d.fu * AntP / GammaM2() + d.fy * 2 * Lv * tp / (std::sqrt(3.0) * GammaM0()), true});
                q.push_back({"Rottura a blocco dell'ala della trave secondaria", T,
                             d.fuTrave * 2 * (e2 - 0.5 * b.d0) * t.tf / GammaM2() +
                                 d.fyTrave * 2 * Lv * t.tf / (std::sqrt(3.0) * GammaM0()),
                             true});
                // Pushed, the plate bends out of its plane across the gap
                // between the flanges' inner rows, as a strut hinged at
                // them, curve c (EN 1993-1-1 6.3.1).
                const double Lg = d.Varco + 2 * e1;
                q.push_back({"Coprigiunto compresso nel varco (flessione per instabilità, curva c)", T,
                             ChiCurvaC(Lg, tp / std::sqrt(12.0), d.fy) * bp * tp * d.fy / GammaM1(), true});
                if (TutteSoddisfatte(q)) {
                    c.Diametro = dia, c.File = nr, c.Spessore = tp, c.Larghezza = bp;
                    c.e1 = e1, c.p1 = p1, c.w = w, c.e2 = e2, c.T = T;
                    c.Lunghezza = d.Varco + 2 * (2 * e1 + (nr - 1) * p1);
                    v.insert(v.end(), q.begin(), q.end());
                    return true;
                }
            }
    }
    return false;
}

} // namespace

namespace {
// The cleats' parts: a pair of angles on each secondary (one or two),
// each pair's bolts through both angles and the beam's web, the support's
// legs' bolts through the support (and both sides' legs with a beam on
// each); the cover plate over the top flanges with its rows of two bolts
// on each secondary's flange.
void PartiSquadrette(const TDatiSquadrette& d, TSquadrette& r)
{
    const auto& a = r.Angolare;
    const int lati = d.DueLati ? 2 : 1;
    const int n = r.NumBulloni;
    r.Parti.Angolare(a.Nome, d.fy, a.b, a.t, a.r, r.Lunghezza, 2 * lati);
    r.Parti.Bulloni_(d.Diametro, d.Classe, 2 * a.t + d.Trave.tw, n * lati);
    r.Parti.Bulloni_(d.Diametro, d.Classe, lati * a.t + d.tSupporto, 2 * n);
    if (d.Coprigiunto && r.Coprigiunto.File > 0) {
        const auto& c = r.Coprigiunto;
        r.Parti.Piastra("Coprigiunto", d.fy, c.Spessore, c.Larghezza, c.Lunghezza);
        r.Parti.Bulloni_(c.Diametro, d.Classe, c.Spessore + d.Trave.tf, 2 * 2 * c.File);
    }
}
} // namespace

TSquadrette ProgettaSquadrette(const TDatiSquadrette& d)
{
    TSquadrette r;
    const auto& t = d.Trave;
    const bool profilo = t.h > 0 && t.b > 0 && t.tw > 0 && t.tf > 0 && t.h > 2 * t.tf;
    if (!profilo || !(d.V >= 0) || !std::isfinite(d.N) || d.e1 <= 0 || d.p1 <= 0 || d.e2 <= 0 || d.Gioco < 0 ||
        d.tSupporto < 0 || d.IntaglioSopra < 0 || d.IntaglioSotto < 0 || d.Angolari.empty() ||
        (d.Coprigiunto && (!(d.M >= 0) || !std::isfinite(d.M) || !(d.Varco >= 0) || d.SpessoriCoprigiunto.empty() ||
                           d.DiametriCoprigiunto.empty()))) {
        RifiutaProgetto(r, ERR_DatiNonValidi);
        return r;
    }
    const TBullone b = Bullone(d.Diametro, d.Classe);
    if (const int e = ControllaDistanze(b.d0, d.e1, d.e2, d.p1, 0); e != ERR_Nessuno) {
        RifiutaProgetto(r, e);
        return r;
    }
    // The room on the web: below the flange and its root, or the notch,
    // and the support's flange; down to the lower ones.
    const double top = std::max({t.tf + t.r, d.IntaglioSopra, d.SupportoDa});
    double bottom = t.h - t.tf - t.r;
    if (d.IntaglioSotto > 0)
        bottom = std::min(bottom, t.h - d.IntaglioSotto);
    if (d.SupportoA > 0)
        bottom = std::min(bottom, d.SupportoA);
    const double libera = bottom - top;
    const int nmax = libera >= 2 * d.e1 + d.p1 ? static_cast<int>(std::floor((libera - 2 * d.e1) / d.p1 + 1e-9)) + 1 : 0;
    bool posto = false, postoCoprigiunto = false, coprigiuntoCorto = false;
    for (const auto& a : d.Angolari) {
        // The bolt's head and nut clear of the other leg's root, the web's
        // bolts their least end distance from the beam's end (Table 3.3).
        const double g = a.b - d.e2;
        if (nmax < 2 || g < a.t + a.r + b.e / 2 || g - d.Gioco < 1.2 * b.d0 - 1e-9)
            continue;
        posto = true;
        for (int n = 2; n <= nmax; ++n) {
            if (!d.Coprigiunto) {
                r.Verifiche = VerificheSquadrette(d, b, a, n, top, r);
                if (TutteSoddisfatte(r.Verifiche)) {
                    r.Progettato = true;
                    PartiSquadrette(d, r);
                    return r;
                }
                continue;
            }
            // The couple's force on the cleats' bolts, pushed and pulled
            // with N; the worse of each check (the pulled case last, whose
            // T-stub the result keeps).
            const double z = top + d.e1 + (n - 1) * d.p1 / 2;
            const double T = d.M / z;
            TDatiSquadrette spinta = d, tiro = d;
            spinta.N = std::min(d.N, 0.0) - T;
            tiro.N = std::max(d.N, 0.0) + T;
            r.Verifiche = VerificheSquadrette(spinta, b, a, n, top, r);
            Peggiori(r.Verifiche, VerificheSquadrette(tiro, b, a, n, top, r));
            if (!TutteSoddisfatte(r.Verifiche))
                continue;
            r.Coprigiunto = {};
            r.Coprigiunto.z = z;
            if (CoprigiuntoAli(d, T, r.Coprigiunto, r.Verifiche, postoCoprigiunto)) {
                r.Coprigiunto.z = z;
                r.Progettato = true;
                PartiSquadrette(d, r);
                return r;
            }
            coprigiuntoCorto = true;
        }
    }
    if (coprigiuntoCorto) {
        r.Coprigiunto = {};
        RifiutaProgetto(r, postoCoprigiunto ? ERR_NessunCoprigiuntoAli : ERR_SpazioCoprigiuntoAli);
        return r;
    }
    RifiutaProgetto(r, posto ? ERR_NessunaSquadretta : ERR_SpazioSquadrette);
    return r;
}

} // namespace udf::progettisti
