// A seat angle under a beam's end plate on a column's web or flange: the lightest
// angle of the list, then the fewest bolts, whose every check holds.
#include <algorithm>
#include <cmath>

#include "modules/udf/designers/UDF_Progettisti.h"

namespace udf::progettisti {

namespace {

constexpr double kPiSedia = 3.14159265358979323846;

// Up to the next 5 mm.
double Su5Sedia(double v) { return std::ceil(v / 5 - 1e-9) * 5; }

bool ProfiloSedia(const TProfiloI& p) { return p.h > 0 && p.b > 0 && p.tw > 0 && p.tf > 0 && p.h > 2 * p.tf; }

} // namespace

TSediaAngolare ProgettaSediaAngolare(const TDatiSediaAngolare& d)
{
    TSediaAngolare r;
    const auto& t = d.Trave;
    const auto& c = d.Colonna;
    const bool ala = d.SullAla;
    if (!ProfiloSedia(t) || !ProfiloSedia(c) || !std::isfinite(d.V) || !std::isfinite(d.VAltra) || d.V < 0 || d.VAltra < 0 ||
        !(d.tp > 0) || !(d.bp > 0) || !(d.fy > 0) || !(d.fu > 0) || !(d.fyColonna > 0) || !(d.fuColonna > 0) ||
        !(d.kAnima > 0) || d.kAnima > 1 || d.Angolari.empty() || (ala && d.DueLati) || (d.DueAli && !ala) ||
        (ala && (!(d.w > c.tw) || !(d.Beta >= 1) || d.Beta > 2))) {
        RifiutaProgetto(r, ERR_DatiNonValidi);
        return r;
    }
    const TBullone b = Bullone(d.Diametro, d.Classe);
    const double FvRd = ResistenzaTaglio(b), FtRd = ResistenzaTrazione(b);
    // The angle across the web's flat between the column's root radii, or
    // across the flange: the longer it is, the more its hanging leg takes
    // of the reaction's turn.
    const double piatto = ala ? c.b : c.h - 2 * c.tf - 2 * c.r, L = c.h - 2 * c.tf;
    const double ls = std::floor(piatto / 5 + 1e-9) * 5;
    if (ls < d.bp - 1e-9) {
        RifiutaProgetto(r, ala ? ERR_SpazioSediaAla : ERR_SpazioSediaAngolare);
        return r;
    }
    const double e2Min = Su5Sedia(1.5 * b.d0);
    const double mpl = d.kAnima * c.tw * c.tw * d.fyColonna / (4 * GammaM0());
    const double bordo = d.ColonnaInterrotta ? 2 : 4;
    const double ventaglio = bordo * kPiSedia * mpl;
    // On the flange: the T-stub of its row of two bolts (6.2.6.4), the web
    // in tension behind it (6.2.6.3) with the shear area of the column's
    // panel.
    const double mAla = (d.w - c.tw) / 2 - 0.8 * c.r, eAla = (c.b - d.w) / 2, nAla = std::min(eAla, 1.25 * mAla);
    if (ala && !(mAla > 0)) {
        RifiutaProgetto(r, ERR_SpazioSediaAla);
        return r;
    }
    const double AColonna = 2 * c.b * c.tf + (c.h - 2 * c.tf) * c.tw + (4 - kPiSedia) * c.r * c.r;
    const double Avc = std::max(AColonna - 2 * c.b * c.tf + (c.tw + 2 * c.r) * c.tf, (c.h - 2 * c.tf) * c.tw);
    const double cp = d.ColonnaInterrotta ? std::min(2 * kPiSedia * mAla, kPiSedia * mAla + 2 * t.h) : 2 * kPiSedia * mAla;
    const double nc = d.ColonnaInterrotta ? std::min(4 * mAla + 1.25 * eAla, 2 * mAla + 0.625 * eAla + t.h)
                                          : 4 * mAla + 1.25 * eAla;
    const double l1 = std::min(cp, nc), l2 = nc;
    const double Mpl1 = 0.25 * l1 * c.tf * c.tf * d.fyColonna / GammaM0(), Mpl2 = 0.25 * l2 * c.tf * c.tf * d.fyColonna / GammaM0();
    const double FTAla = ala ? std::min({4 * Mpl1 / mAla, (2 * Mpl2 + nAla * 2 * FtRd) / (mAla + nAla), 2 * FtRd}) : 0;
    const double x1 = l1 * c.tw / Avc, om1 = 1 / std::sqrt(1 + 1.3 * x1 * x1), om2 = 1 / std::sqrt(1 + 5.2 * x1 * x1);
    const double FtAnima = ala ? (om1 + (d.Beta - 1) * (om2 - om1)) * l1 * c.tw * d.fyColonna / GammaM0() : 0;
    bool spazio = false;
    std::vector<TVerifica> ultime;
    for (const auto& a : d.Angolari) {
        // The bolts' line clear of the root for the head's washer; the
        // flange's bearing on the leg beyond the plate, the least its web
        // needs from its thickness up to the leg's tip.
        const double g = Su5Sedia(a.t + a.r + b.e / 2), e1 = a.b - g;
        const double sMax = a.b - d.tp;
        if (!(sMax > 0) || !(e1 > 0))
            continue;
        double ss = sMax;
        for (double s = std::min(std::ceil(t.tf), sMax); s < sMax; s += 1)
            if (AnimaForzaLocale(t, d.fy, s, 0).FRd >= d.V) {
                ss = s;
                break;
            }
        const auto web = AnimaForzaLocale(t, d.fy, ss, 0);
        const double x = d.tp + ss / 2;
        // On the flange one row of two bolts either side of the web.
        for (int n = 2; !ala || n == 2; ++n) {
            const double passo = ala ? d.w : std::floor((ls - 2 * e2Min) / (n - 1) / 5) * 5;
            const double e2 = (ls - (n - 1) * passo) / 2;
            if (!(passo > 0) || ControllaDistanze(b.d0, e1, e2, 0, passo) != ERR_Nessuno)
                break;
            spazio = true;
            std::vector<TVerifica> v;
            v.push_back({"Anima della trave sulla sedia (forza locale)", d.V, web.FRd, true});
            v.push_back({"Ala d'appoggio della sedia a flessione all'attacco", d.V * std::max(0.0, x - a.t - a.r),
                         ls * a.t * a.t * d.fy / (4 * GammaM0()), true, TUnitaVerifica::Momento});
            v.push_back({"Ala d'appoggio della sedia a taglio", d.V, ls * a.t * d.fy / (std::sqrt(3.0) * GammaM0()), true});
            v.push_back({"Ala verticale della sedia a flessione sulla fila dei bulloni (sezione netta)", d.V * x,
                         (ls - n * b.d0) * a.t * a.t * d.fy / (4 * GammaM0()), true, TUnitaVerifica::Momento});
            const double tiro = d.V * x / e1;
            // The column's flange prying the bolts, where it yields at the
            // web's root before they do.
            const double leva = ala ? std::max(0.0, (tiro * mAla - 2 * Mpl2) / nAla) : 0;
            const double Fv = d.V / n, Ft = (tiro + leva) / n;
            v.push_back({"Taglio dei bulloni della sedia", Fv, FvRd, true});
            v.push_back({"Trazione dei bulloni della sedia", Ft, FtRd, true});
            const double rapporto = Fv / FvRd + Ft / (1.4 * FtRd);
            v.push_back({"Bulloni della sedia a taglio e trazione", rapporto, 1.0, std::isfinite(rapporto)});
            double BpRd = ResistenzaPunzonamento(b, a.t, d.fu);
            if (ala)
                BpRd = std::min(BpRd, ResistenzaPunzonamento(b, c.tf, d.fuColonna));
            else if (!d.DueLati)
                BpRd = std::min(BpRd, ResistenzaPunzonamento(b, c.tw, d.fuColonna));
            v.push_back({"Punzonamento dei bulloni della sedia", Ft, BpRd, true});
            v.push_back({"Rifollamento dell'ala verticale della sedia", Fv,
                         Rifollamento(b, a.t, d.fu, 0, 0, e2, passo).FbRd, true});
            const double tiroAnima = tiro;
            double P = 0;
            if (ala) {
                v.push_back({"Rifollamento dell'ala della colonna sotto la sedia", Fv,
                             Rifollamento(b, c.tf, d.fuColonna, 0, 0, eAla, passo).FbRd, true});
                v.push_back({"Ala della colonna inflessa dalla sedia (T-stub)", tiro, FTAla, true});
                v.push_back({"Anima della colonna tesa dalla sedia", tiro, FtAnima, true});
            } else {
                const double FvAnima = d.DueLati ? (d.V + d.VAltra) / n : Fv;
                v.push_back({"Rifollamento dell'anima della colonna sotto la sedia", FvAnima,
                             Rifollamento(b, c.tw, d.fuColonna, 0, 0, 0, passo).FbRd, true});
                // The web bent out of its plane by the bolts' pull, whole
                // also between two seats: the other beam's shear at the
                // same time is not known (its least may be none).
                const double b1 = (n - 1) * passo + b.dm(), beta = std::min(b1 / L, 0.85), eta = b.dm() / L;
                P = 4 * mpl * (2 * eta + bordo * std::sqrt(1 - beta)) / (1 - beta);
                v.push_back({"Anima della colonna inflessa dalla sedia (linee di plasticizzazione)", tiroAnima, P, true});
                v.push_back({"Anima della colonna sotto un bullone della sedia (ventaglio)", tiroAnima / n, ventaglio, true});
            }
            ultime = v;
            if (TutteSoddisfatte(v)) {
                r.Verifiche = v;
                r.Angolare = a, r.NumBulloni = n, r.Lunghezza = ls, r.g = g, r.e1 = e1, r.e2 = e2, r.Passo = passo;
                r.ss = ss, r.x = x, r.Tiro = tiro, r.TiroAnima = tiroAnima;
                if (ala) {
                    r.mAla = mAla, r.Leff1Ala = l1, r.Leff2Ala = l2, r.FTAla = FTAla, r.FtAnimaTesa = FtAnima;
                    r.Leva = leva;
                } else {
                    r.LuceAnima = L, r.PAnima = P, r.VentaglioAnima = ventaglio;
                }
                r.Progettato = true;
                // The angle (one on each face of the web with a beam on
                // each, one on each flange with a beam on each) and its
                // bolts through the web (and both angles) or the flange.
                const int angolari = d.DueLati || d.DueAli ? 2 : 1;
                r.Parti.Angolare(a.Nome, d.fy, a.b, a.t, a.r, ls, angolari);
                r.Parti.Bulloni_(d.Diametro, d.Classe,
                                 ala ? a.t + c.tf : (d.DueLati ? 2 : 1) * a.t + c.tw, d.DueAli ? 2 * n : n);
                return r;
            }
        }
    }
    r.Verifiche = ultime;
    RifiutaProgetto(r, spazio ? ERR_NessunaSediaAngolare : ala ? ERR_SpazioSediaAla : ERR_SpazioSediaAngolare);
    return r;
}

} // namespace udf::progettisti
