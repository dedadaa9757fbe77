// A steel beam's end plate anchored to the face of a concrete column: the
// layout of the plate, its anchors and fillets, and the checks of the
// anchors' row in tension, the flange pressed on the concrete, the
// anchors in shear, the plate's bearing and punching and the welds.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "modules/udf/designers/UDF_Progettisti.h"

namespace udf::progettisti {

namespace {

constexpr double kPiFlangia = 3.14159265358979323846;
// The largest moment about the beam's weak axis taken as none: what the
// solver leaves of a released end (N·mm).
constexpr double kMomentoDebole = 1e6;

double Su5(double v) { return std::ceil(v / 5 - 1e-9) * 5; }
double Su10(double v) { return std::ceil(v / 10 - 1e-9) * 10; }

// The two parts of the joint beside the beam's axis, each the row of
// anchors in tension (lever zT, resistance FT) or the flange pressed on
// the concrete (lever zC, resistance FC), under N (tension positive) and M
// (pulling the second part): their forces by equilibrium for each way the
// two may work, kept where the forces agree with it. The greatest ratio of
// force to resistance, the largest pull of one row and of both together.
struct TDueParti {
    double Rapporto = 0, Riga = 0, Totale = 0;
};
TDueParti DueParti(double N, double M, double zT, double zC, double FT, double FC)
{
    TDueParti r;
    bool trovato = false;
    for (int stato = 0; stato < 4; ++stato) {
        const bool tesa1 = (stato & 1) != 0, tesa2 = (stato & 2) != 0;
        const double z1 = tesa1 ? zT : zC, z2 = tesa2 ? zT : zC;
        const double F2 = (N * z1 + M) / (z1 + z2), F1 = (N * z2 - M) / (z1 + z2);
        const double tol = 1e-9 * (std::abs(N) + std::abs(M) / zT + 1);
        if ((tesa1 ? F1 < -tol : F1 > tol) || (tesa2 ? F2 < -tol : F2 > tol))
            continue;
        trovato = true;
        double totale = 0;
        for (double F : {F1, F2}) {
            r.Rapporto = std::max(r.Rapporto, F > 0 ? F / FT : -F / FC);
            r.Riga = std::max(r.Riga, F);
            totale += std::max(F, 0.0);
        }
        r.Totale = std::max(r.Totale, totale);
    }
    if (!trovato)
        r.Rapporto = std::numeric_limits<double>::infinity();
    return r;
}

} // namespace

TFlangiaCA ProgettaFlangiaCA(const TDatiFlangiaCA& d)
{
    TFlangiaCA r;
    const auto rifiuta = [&](int codice) {
        r.Progettato = false;
        r.Errore = codice;
        r.Messaggio = TestoErrore(codice);
        return r;
    };
    const auto& t = d.Trave;
    const double hw = t.h - 2 * t.tf - 2 * t.r;
    bool numeri = true;
    for (double v : {d.M, d.Mdebole, d.Nmax, d.Nmin, d.V, d.VFuori, d.fck, d.Bs, d.hSupporto, d.Sopra, d.Sotto, d.hef,
                     d.TauRk, d.fy, d.fu, d.BetaW, t.h, t.b, t.tw, t.tf, t.r, t.Wpl})
        numeri = numeri && std::isfinite(v);
    if (!numeri || !(t.h > 2 * t.tf) || !(t.b > t.tw) || !(t.tw > 0) || !(t.tf > 0) || t.r < 0 || !(hw > 0) ||
        !(t.Wpl > 0) || d.M < 0 || d.Mdebole < 0 || d.V < 0 || d.VFuori < 0 || d.Nmax < d.Nmin || !(d.fy > 0) ||
        !(d.fu > 0) || !(d.BetaW > 0) || !(d.fck > 0) || !(d.Bs > 0) || !(d.hSupporto > 0) || d.hef < 0 ||
        d.Diametri.empty() || d.Spessori.empty())
        return rifiuta(ERR_DatiNonValidi);
    if (d.Mdebole > kMomentoDebole)
        return rifiuta(ERR_MomentoDeboleTrave);
    const double fvw = ResistenzaSaldaturaUnitaria(d.fu, d.BetaW);
    const double Vt = std::hypot(d.V, d.VFuori);
    // The flanges' fillets: each flange on its outer face and on its two
    // inner halves clear of the root radii; the web's on both faces.
    const double Lf = t.b + (t.b - t.tw - 2 * t.r);
    const double Ff = d.M / (t.h - t.tf) + std::max(d.Nmax, 0.0) / 2;
    const double fwAla = std::hypot(Ff, d.VFuori / 2) / Lf, fwAnima = d.V / (2 * hw);
    // The flange in compression bounds what either part carries (6.2.6.7).
    const double FCAla = t.Wpl * d.fy / GammaM0() / (t.h - t.tf);
    bool entra = false, acciaio = false;
    std::vector<TVerifica> ultime;
    for (double tp : d.Spessori) {
        if (!(tp > 0))
            continue;
        for (int diametro : d.Diametri) {
            const TAcciaioTirafondi acc = AcciaioTirafondi(d.Tirafondi, diametro, d.Classe);
            const TBullone b = Bullone(diametro, acc.Barra ? "8.8" : d.Classe);
            const auto gola = [&](double f, double parte) {
                return std::min(std::max(3.0, std::ceil(f / fvw - 1e-9)), std::floor(0.7 * std::min(parte, tp)));
            };
            const double af = gola(fwAla, t.tf), aw = gola(fwAnima, t.tw);
            const double e = Su5(1.5 * b.d0);
            // The plate beyond each flange for its outer fillet; the rows
            // and the gauge clear of the fillets and of the root radii by
            // the nut's half width.
            const double u = Su5(std::sqrt(2.0) * af + 5);
            const double s = Su5(std::sqrt(2.0) * af + b.e / 2);
            const double wMin = std::max(t.tw + 2 * (std::max(std::sqrt(2.0) * aw, t.r) + b.e / 2), 2.4 * b.d0);
            const double bp = std::max(t.b, Su10(wMin + 2 * e)), w = bp - 2 * e;
            const double p = t.h - 2 * t.tf - 2 * s, hp = t.h + 2 * u, e1 = u + t.tf + s;
            if (bp > d.Bs + 1e-9 || u > d.Sopra + 1e-9 || u > d.Sotto + 1e-9 ||
                ControllaDistanze(b.d0, e1, e, p, w) != ERR_Nessuno)
                continue;
            entra = true;
            // The face spreads the pressure along the column to the nearer
            // of the concrete's ends, taken both ways.
            const double oltre = std::min(std::min(d.Sopra, d.Sotto) - u, 1e6);
            const double alfa = AlfaAppoggio(bp, hp, d.Bs, hp + 2 * oltre, d.hSupporto), fjd = Fjd(d.fck, alfa);
            // A counter-plate under the beam's plate, clamped by the same
            // anchors: the two bend each on its own, their plastic moments
            // adding as one plate sqrt(2) tp thick.
            const double t2 = d.Contropiastra ? 2 * tp * tp : tp * tp;
            const double c = LarghezzaAggiuntiva(std::sqrt(t2), d.fy, fjd);
            const double beff = std::min(t.b + 2 * c, bp), leff = t.tf + c + std::min(c, u);
            const double FC = std::min(beff * leff * fjd, FCAla);
            // The row beside the pulled flange (Table 6.6, alpha 4.45).
            const double m = (w - t.tw) / 2 - 0.8 * aw * std::sqrt(2.0);
            const double n = std::min(e, 1.25 * m);
            const double l1 = std::min(2 * kPiFlangia * m, 4.45 * m), l2 = 4.45 * m;
            const double Mpl1 = 0.25 * l1 * t2 * d.fy / GammaM0(), Mpl2 = 0.25 * l2 * t2 * d.fy / GammaM0();
            const double FTp = std::min({2 * Mpl1 / m, (2 * Mpl2 + n * 2 * acc.FtRd) / (m + n), 2 * acc.FtRd});
            const double FTw = l1 * t.tw * d.fy / GammaM0();
            const double FT = std::min({FTp, FTw, FCAla});
            const double zT = t.h / 2 - t.tf - s, zC = t.h / 2 - t.tf / 2;
            TDueParti parti;
            for (double N : {d.Nmax, d.Nmin}) {
                const auto x = DueParti(N, d.M, zT, zC, FT, FC);
                parti.Rapporto = std::max(parti.Rapporto, x.Rapporto);
                parti.Riga = std::max(parti.Riga, x.Riga);
                parti.Totale = std::max(parti.Totale, x.Totale);
            }
            const double F = parti.Riga;
            const double Q = F > 0 ? std::max(0.0, (F * m - 2 * Mpl2) / n) : 0.0;
            const double Ft = (F + Q) / 2, Fv = Vt / 4;
            // Downwards the lower row's anchors are end ones, the upper
            // row's inner ones; across each row's outer anchor is.
            const auto rif = Rifollamento(b, tp, d.fu, e1, p, e, w);
            const auto rifH = Rifollamento(b, tp, d.fu, e, w, e1, p);
            std::vector<TVerifica> v;
            v.push_back({"Momento e sforzo normale: fila tesa di tirafondi e ala compressa sul calcestruzzo",
                         parti.Rapporto, 1.0, std::isfinite(parti.Rapporto)});
            v.push_back({"Taglio dei tirafondi", Vt, 4 * acc.FvRd, true});
            if (F > 0) {
                v.push_back({"Punzonamento della flangia", Ft, ResistenzaPunzonamento(b, tp, d.fu), true});
                const double k = acc.Interazione(Ft, Fv);
                v.push_back({"Tirafondi a taglio e trazione (con la forza di leva)", k, 1.0, std::isfinite(k)});
            }
            if (d.VFuori > 0) {
                const double k = std::hypot(d.V / 4 / rif.FbRd, d.VFuori / 4 / rifH.FbRd);
                v.push_back({"Rifollamento della flangia", k, 1.0, std::isfinite(k)});
            } else {
                v.push_back({"Rifollamento della flangia", d.V / 4, rif.FbRd, true});
            }
            v.push_back({"Saldature delle ali della trave sulla flangia (per mm)", fwAla, fvw * af, true,
                         TUnitaVerifica::ForzaPerMm});
            v.push_back({"Saldature dell'anima della trave sulla flangia (per mm)", fwAnima, fvw * aw, true,
                         TUnitaVerifica::ForzaPerMm});
            ultime = v;
            if (!TutteSoddisfatte(v))
                continue;
            acciaio = true;
            // The concrete round the anchors: the rows at their pitch, each
            // anchor at the nearer of the concrete's ends along the column.
            bool daVerificare = false;
            if (F > 0 || Vt > 0) {
                if (d.hef <= 0) {
                    daVerificare = true;
                } else {
                    const double bordo = std::min(std::min(d.Sopra, d.Sotto) + t.tf + s, 1e6);
                    TDatiCalcestruzzoTirafondi k;
                    k.hef = d.hef, k.hSupporto = d.hSupporto, k.fck = d.fck;
                    k.B = bp, k.L = p + 2 * e, k.Bs = d.Bs, k.Ls = p + 2 * bordo, k.DistBordo = e;
                    k.Diametro = diametro, k.Nt = parti.Totale, k.Nlato = F, k.Ft = Ft, k.V = Vt;
                    k.Tipo = d.Tirafondi, k.TauRk = d.TauRk, k.Supporto = "nella colonna";
                    const auto cv = VerificheCalcestruzzoTirafondi(k);
                    v.insert(v.end(), cv.begin(), cv.end());
                    ultime = v;
                    if (!TutteSoddisfatte(cv))
                        continue;
                }
            }
            r.Verifiche = v;
            r.Diametro = diametro, r.Spessore = tp, r.bp = bp, r.hp = hp, r.u = u, r.w = w, r.e = e, r.s = s;
            r.p = p, r.af = af, r.aw = aw;
            r.Alfa = alfa, r.fjd = fjd, r.c = c, r.beff = beff, r.leff = leff, r.FCRd = FC;
            r.m = m, r.LeffRiga = l1, r.FTPiastra = FTp, r.FTAnima = FTw, r.FCAla = FCAla, r.FTRd = FT;
            r.zT = zT, r.zC = zC, r.Ft = F, r.Q = Q, r.TrazioneTirafondo = Ft, r.RapportoMomento = parti.Rapporto;
            r.CalcestruzzoDaVerificare = daVerificare;
            r.Progettato = true;
            // The plate, its four anchors (as a base's), the beam's fillets
            // all round its end.
            r.Parti.Piastra("Flangia", d.fy, tp, bp, hp);
            r.Parti.Bulloni.push_back({diametro, d.Tirafondi == TTipoTirafondi::Uncinato ? "B450C" : d.Classe, tp, 4,
                                       true, d.hef > 0 ? d.hef + LunghezzaBullone(diametro, tp) : 0});
            r.Parti.Saldatura(af, 2 * (2 * t.b - t.tw - 2 * t.r));
            r.Parti.Saldatura(aw, 2 * (t.h - 2 * t.tf - 2 * t.r));
            return r;
        }
    }
    r.Verifiche = ultime;
    return rifiuta(!entra ? ERR_SpazioInsufficiente : acciaio ? ERR_CalcestruzzoTirafondi : ERR_NessunaFlangiaCA);
}

} // namespace udf::progettisti
