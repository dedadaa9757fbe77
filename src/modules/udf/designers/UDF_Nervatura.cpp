// The connecting rib: one plate, or one on each face of the beam's web,
// welded to the support's face and bolted to the web by one row, by the
// fewest bolts whose every check holds.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "modules/udf/designers/UDF_Progettisti.h"

namespace udf::progettisti {

TNervatura ProgettaNervatura(const TDatiNervatura& d)
{
    TNervatura r;
    const auto& t = d.Trave;
    if (!(t.h > 0 && t.b > 0 && t.tw > 0 && t.tf > 0 && t.h > 2 * t.tf) || !(d.V >= 0) || !std::isfinite(d.N) ||
        !(d.VFuori >= 0) || !(d.tp > 0) || !(d.a > 0) || !(d.p1 > 0) || !(d.e1 > 0) || !(d.e2 > 0) ||
        !(d.Gioco >= 0) || !(d.tSupporto >= 0) || !std::isfinite(d.VOpposto) || !(d.fuSupporto > 0) || !(d.IntaglioSopra >= 0) || !(d.IntaglioSotto >= 0) || !(d.SporgenzaAli >= 0) ||
        d.IntaglioSopra + d.IntaglioSotto >= t.h) {
        RifiutaProgetto(r, ERR_DatiNonValidi);
        return r;
    }
    const TBullone b = Bullone(d.Diametro, d.Classe);
    if (const int e = ControllaDistanze(b.d0, d.e1, d.e2, d.p1, 0); e != ERR_Nessuno) {
        RifiutaProgetto(r, e);
        return r;
    }
    // The band of the beam's depth the rib may take: its straight web, or
    // what the caller leaves of it.
    const double da = d.Da > 0 || d.A > 0 ? d.Da : t.tf + t.r;
    const double a = d.Da > 0 || d.A > 0 ? d.A : t.h - t.tf - t.r;
    const double libera = a - da;
    const int nmax = libera >= 2 * d.e1 + d.p1 ? static_cast<int>(std::floor((libera - 2 * d.e1) / d.p1)) + 1 : 0;
    if (nmax < 2) {
        RifiutaProgetto(r, ERR_SpazioInsufficiente);
        return r;
    }
    // Room for the socket that tightens each nut (its outside radius rs):
    // beside the support's face it must clear the rib's fillet welds there
    // (their leg √2 a along the rib). Between two bolts Table 3.3's pitch
    // 2.2 d0 always leaves rs and the next nut's half width across corners;
    // under a primary's flanges the band clear of their roots and the end
    // distance 1.2 d0 always leave rs too.
    const double rs = DiametroBussola(b) / 2;
    const double ecc = d.Gioco + d.e2;
    if (ecc < std::sqrt(2.0) * d.a + rs - 1e-9) {
        RifiutaProgetto(r, ERR_SpazioChiaveNervatura);
        return r;
    }
    // On a column's web the socket comes along the bolts' axis, square to
    // the column's flanges: between them its way is shut by the flange
    // (the room to its inner face is less than a socket and its wrench
    // take), so the bolts must clear the flanges' tips by its radius.
    if (d.SporgenzaAli > 0 && ecc < d.SporgenzaAli + rs - 1e-9) {
        RifiutaProgetto(r, ERR_SpazioChiaveAliColonna);
        r.Messaggio += ": a " + Mm(ecc) + " mm dall'anima, con le ali sporgenti " + Mm(d.SporgenzaAli) +
                       " mm, ne servono almeno " + Mm(d.SporgenzaAli + rs) + " (raggio della bussola " + Mm(rs) +
                       " mm); una nervatura estesa oltre le ali va progettata a parte";
        return r;
    }
    // With a rib on each face the bolts shear in two planes and each rib,
    // its welds and the face under them take half the forces.
    const int nr = d.Doppia ? 2 : 1;
    const double V = d.V / nr, N = std::abs(d.N) / nr, Vf = d.VFuori / nr;
    const double FvRd = nr * ResistenzaTaglio(b);
    const double FwRd = ResistenzaSaldatura(d.a, std::min(d.fuPiastra, d.fuSupporto), d.BetaW);
    for (int n = 2; n <= nmax; ++n) {
        const double hp = 2 * d.e1 + (n - 1) * d.p1;
        const double quota = da + (libera - hp) / 2;
        const auto [Fv, Fh] = ForzeBulloneFila(n, d.p1, d.V, d.N, ecc);
        std::vector<TVerifica> v;
        // Across the rib the web pulls each bolt.
        VerificheBulloniFila(v, b, Fv, Fh, FvRd, d.VFuori / n, d.tp, d.fuPiastra, t.tw, d.fuTrave);
        const auto pv = Rifollamento(b, d.tp, d.fuPiastra, d.e1, 0, d.e2, 0);
        const auto ph = Rifollamento(b, d.tp, d.fuPiastra, d.e2, 0, d.e1, d.p1);
        v.push_back(VerificaRapporto(d.Doppia ? "Rifollamento di ciascuna nervatura" : "Rifollamento della nervatura",
                               std::hypot(Fv / nr / pv.FbRd, Fh / nr / ph.FbRd)));
        const auto av = Rifollamento(b, t.tw, d.fuTrave, 0, d.p1, d.e2, 0);
        const auto ah = Rifollamento(b, t.tw, d.fuTrave, d.e2, 0, 0, d.p1);
        v.push_back(VerificaRapporto("Rifollamento dell'anima della trave", std::hypot(Fv / av.FbRd, Fh / ah.FbRd)));
        // Each rib at its welds (EN 1993-1-1 6.2.6, 6.2.8, 6.2.9): the gross
        // and the net section in shear, then the bending of V e with N on
        // the section's plastic resistances reduced for the shear.
        const double Vpl = hp * d.tp * d.fyPiastra / (std::sqrt(3.0) * GammaM0());
        v.push_back({"Taglio della nervatura, sezione lorda", std::hypot(V, Vf), Vpl, true});
        v.push_back({"Taglio della nervatura, sezione netta", V,
                     (hp - n * b.d0) * d.tp * d.fuPiastra / (std::sqrt(3.0) * GammaM2()), true});
        // A shear beyond the plastic one leaves no bending resistance.
        const double rho = V > 0.5 * Vpl ? std::min(std::pow(2 * V / Vpl - 1, 2), 1.0) : 0;
        const double Mpl = (1 - rho) * d.tp * hp * hp / 4 * d.fyPiastra / GammaM0();
        const double Npl = (1 - rho) * hp * d.tp * d.fyPiastra / GammaM0();
        v.push_back(VerificaRapporto("Flessione e sforzo normale della nervatura",
                               rho < 1 ? V * ecc / Mpl + (N / Npl) * (N / Npl)
                                       : std::numeric_limits<double>::infinity()));
        if (Vf > 0)
            // Bent about its weak axis at the welds, the bolts e away.
            v.push_back({"Flessione della nervatura fuori piano", Vf * ecc,
                         (1 - rho) * hp * d.tp * d.tp / 4 * d.fyPiastra / GammaM0(), true, TUnitaVerifica::Momento});
        if (N > 0) {
            // Either sign may also push: the rib from the welds to the
            // bolts as a strut held at the welds alone (Lcr = 2 e),
            // buckling out of its plane on curve c (EN 1993-1-1 6.3.1),
            // the net section in tension.
            const double lorda = hp * d.tp * d.fyPiastra / GammaM0();
            const double netta = 0.9 * (hp - n * b.d0) * d.tp * d.fuPiastra / GammaM2();
            v.push_back({"Sforzo normale della nervatura, sezione netta", N, netta, true});
            v.push_back({"Instabilità della nervatura compressa", N,
                         ChiCurvaC(2 * ecc, d.tp / std::sqrt(12.0), d.fyPiastra) * lorda * GammaM0() / GammaM1(), true});
        }
        // Block tearing (3.10.2(3), the force off the block's centre): of
        // each rib, sheared along the row from its top edge and torn from the
        // row to its free edge; of a beam notched at the top, sheared along
        // the row from the notch and torn from the row to the beam's end.
        const auto blocco = [&](double t, double lv, double lt, double fyb, double fub) {
            return 0.5 * fub * t * (lt - b.d0 / 2) / GammaM2() +
                   fyb * t * (lv + (n - 1) * d.p1 - (n - 0.5) * b.d0) / (std::sqrt(3.0) * GammaM0());
        };
        v.push_back({d.Doppia ? "Rottura a blocco di ciascuna nervatura" : "Rottura a blocco della nervatura", V,
                     blocco(d.tp, d.e1, d.e2, d.fyPiastra, d.fuPiastra), true});
        if (d.IntaglioSopra > 0)
            v.push_back({"Rottura a blocco dell'anima della trave intagliata", d.V,
                         blocco(t.tw, quota + d.e1 - d.IntaglioSopra, d.e2, d.fyTrave, d.fuTrave), true});
        // The support's face sheared along each rib's two weld lines by the
        // rib's force in its plane and across it, with the shear a beam on
        // its other face brings in along the same lines.
        if (d.tSupporto > 0)
            v.push_back({"Taglio locale della faccia d'appoggio", std::hypot(d.V + std::abs(d.VOpposto), d.N),
                         2 * nr * hp * d.tSupporto * d.fySupporto / (std::sqrt(3.0) * GammaM0()), true});
        // The beam's web left between the notches, in shear.
        if (d.IntaglioSopra > 0 || d.IntaglioSotto > 0) {
            const double hw = t.h - std::max(d.IntaglioSopra, t.tf) - std::max(d.IntaglioSotto, t.tf);
            v.push_back({"Taglio della trave intagliata", d.V, hw * t.tw * d.fyTrave / (std::sqrt(3.0) * GammaM0()), true});
        }
        // Each rib's two fillets take its forces and their moment about the
        // face, the two a rib's thickness apart across it.
        const double fuori = Vf / (2 * hp) + Vf * ecc / (d.tp * hp);
        const double w = std::hypot(std::hypot(V / (2 * hp), V * ecc / (2 * hp * hp / 6) + N / (2 * hp)), fuori);
        v.push_back({"Saldature a cordone d'angolo (per mm)", w, FwRd, true, TUnitaVerifica::ForzaPerMm});
        r.NumBulloni = n;
        r.Altezza = hp;
        r.Larghezza = ecc + d.e2;
        r.Quota = quota;
        r.Snellezza = 2 * ecc / (d.tp / std::sqrt(12.0));
        r.Verifiche = std::move(v);
        if (TutteSoddisfatte(r.Verifiche)) {
            r.Progettato = true;
            r.Parti.Piastra("Nervatura", d.fyPiastra, d.tp, r.Larghezza, hp, nr);
            r.Parti.Bulloni_(d.Diametro, d.Classe, nr * d.tp + t.tw, n);
            r.Parti.Saldatura(d.a, 2 * nr * hp);
            return r;
        }
    }
    RifiutaProgetto(r, ERR_NessunBullone);
    return r;
}

} // namespace udf::progettisti
