// The designers: the fin plate by the fewest bolts, the base plate and the
// extended end plate by the thinnest plate of their lists, the columns'
// flange splice by the thinnest plate, then the least bolt.
#include "modules/udf/designers/UDF_Progettisti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "platform/vantor/Errori.h"

namespace udf::progettisti {

namespace {

constexpr double kPiGreco = 3.14159265358979323846;

bool ProfiloValido(const TProfiloI& p) { return p.h > 0 && p.b > 0 && p.tw > 0 && p.tf > 0 && p.h > 2 * p.tf; }

// A base as two parts beside the column's axis, each in tension (the
// anchors, lever zT, resistance FT) or in compression (the concrete under a
// flange, lever zC, resistance FC), under N (tension positive) and M
// (putting the second part in tension). The parts' forces by equilibrium
// for each way the two may work, kept where the forces agree with it; the
// greatest ratio of force to resistance of those, and the largest tension.
std::pair<double, double> ParteTesaECompressa(double N, double M, double zT, double zC, double FT, double FC)
{
    double rapporto = 0, trazione = 0;
    bool trovato = false;
    for (int stato = 0; stato < 4; ++stato) {
        const bool tesa1 = (stato & 1) != 0, tesa2 = (stato & 2) != 0;
        const double z1 = tesa1 ? zT : zC, z2 = tesa2 ? zT : zC;
        const double F2 = (N * z1 + M) / (z1 + z2), F1 = (N * z2 - M) / (z1 + z2);
        const double tol = 1e-9 * (std::abs(N) + std::abs(M) / zT + 1);
        if ((tesa1 ? F1 < -tol : F1 > tol) || (tesa2 ? F2 < -tol : F2 > tol))
            continue;
        trovato = true;
        for (double F : {F1, F2}) {
            rapporto = std::max(rapporto, F > 0 ? F / FT : -F / FC);
            trazione = std::max(trazione, F);
        }
    }
    if (!trovato)
        return {std::numeric_limits<double>::infinity(), 0};
    return {rapporto, trazione};
}

// A plate's row of anchors beyond a face it is welded to (6.2.6.12): m
// from the face, the row's two anchors w apart, e from the plate's edges
// across the row and ex from its edge beyond the row, bp the plate's width
// along the row, as the row on an end plate's extension (Table 6.6); the
// least of the T-stub's modes (Table 6.2) whether the anchors let prying
// develop or not, so the mode without prying, 2 Mpl,1 / m, stands for mode
// 1. `somma` the row's anchors' tension resistance.
struct TTStubTirafondi {
    double l1 = 0, FTRd = 0;
};
TTStubTirafondi TStubTirafondi(double m, double e, double ex, double w, double bp, double t, double fy, double somma)
{
    const double circ = std::min({2 * kPiGreco * m, kPiGreco * m + w, kPiGreco * m + 2 * e});
    const double nc = std::min({4 * m + 1.25 * ex, e + 2 * m + 0.625 * ex, bp / 2, w / 2 + 2 * m + 0.625 * ex});
    const double l1 = std::min(circ, nc), l2 = nc;
    const double n = std::min(std::min(e, ex), 1.25 * m);
    const double Mpl1 = 0.25 * l1 * t * t * fy / GammaM0(), Mpl2 = 0.25 * l2 * t * t * fy / GammaM0();
    return {l1, std::min({2 * Mpl1 / m, (2 * Mpl2 + n * somma) / (m + n), somma})};
}

} // namespace

TVerifica VerificaRapporto(const std::string& nome, double rapporto)
{
    return {nome, rapporto, 1.0, std::isfinite(rapporto)};
}

bool TutteSoddisfatte(const std::vector<TVerifica>& v)
{
    return std::all_of(v.begin(), v.end(), [](const TVerifica& x) { return x.Soddisfatta(); });
}

std::pair<double, double> ForzeBulloneFila(int n, double p1, double V, double N, double ecc)
{
    double zmax = 0, s2 = 0;
    for (int i = 0; i < n; ++i) {
        const double z = (i - (n - 1) / 2.0) * p1;
        zmax = std::max(zmax, std::abs(z));
        s2 += z * z;
    }
    // The two across the row added whatever N's sign.
    return {V / n, std::abs(N) / n + V * ecc * zmax / s2};
}

void VerificheBulloniFila(std::vector<TVerifica>& v, const TBullone& b, double Fv, double Fh, double FvRd, double Ft,
                          double tp, double fup, double tw, double fuw)
{
    v.push_back({"Taglio dei bulloni", std::hypot(Fv, Fh), FvRd, true});
    if (Ft > 0) {
        const double FtRd = ResistenzaTrazione(b);
        v.push_back({"Trazione dei bulloni (taglio fuori piano)", Ft, FtRd, true});
        v.push_back(VerificaRapporto("Bulloni a taglio e trazione", std::hypot(Fv, Fh) / FvRd + Ft / (1.4 * FtRd)));
        v.push_back({"Punzonamento (taglio fuori piano)", Ft,
                     std::min(ResistenzaPunzonamento(b, tp, fup), ResistenzaPunzonamento(b, tw, fuw)), true});
    }
}

bool TEsitoProgetto::Verificato() const
{
    return Progettato && Errore == ERR_Nessuno && !Verifiche.empty() && TutteSoddisfatte(Verifiche);
}

const TVerifica* TEsitoProgetto::Governante() const
{
    const TVerifica* g = nullptr;
    for (const auto& v : Verifiche)
        if (g == nullptr || (v.Calcolata && v.Rapporto() > g->Rapporto()))
            g = &v;
    return g;
}

TPiastraAnima ProgettaPiastraAnima(const TDatiPiastraAnima& d, int NumBulloni)
{
    TPiastraAnima r;
    const auto& t = d.Trave;
    if (!ProfiloValido(t) || d.V < 0 || !std::isfinite(d.N) || !std::isfinite(d.VOpposto) || !(d.VFuori >= 0) ||
        d.tp <= 0 || d.a <= 0 || d.p1 <= 0 || d.e1 <= 0 || d.e2 <= 0 || d.Gioco < 0 || NumBulloni < 0 ||
        !(d.FCBulloni >= 1) || !std::isfinite(d.FCBulloni)) {
        RifiutaProgetto(r, ERR_DatiNonValidi);
        return r;
    }
    TBullone b = Bullone(d.Diametro, d.Classe);
    b.fub /= d.FCBulloni;
    b.fyb /= d.FCBulloni;
    if (const int e = ControllaDistanze(b.d0, d.e1, d.e2, d.p1, 0); e != ERR_Nessuno) {
        RifiutaProgetto(r, e);
        return r;
    }
    // The plate stays on the web between the root radii.
    const double libera = t.h - 2 * t.tf - 2 * t.r;
    const int nmax = libera >= 2 * d.e1 + d.p1 ? static_cast<int>(std::floor((libera - 2 * d.e1) / d.p1)) + 1 : 0;
    if (nmax < 2 || NumBulloni == 1 || NumBulloni > nmax) {
        RifiutaProgetto(r, ERR_SpazioInsufficiente);
        return r;
    }
    const double ecc = d.Gioco + d.e2;
    const double FvRd = ResistenzaTaglio(b);
    const double FwRd = ResistenzaSaldatura(d.a, d.fuPiastra, d.BetaW);
    for (int n = NumBulloni > 0 ? NumBulloni : 2; n <= (NumBulloni > 0 ? NumBulloni : nmax); ++n) {
        const double hp = 2 * d.e1 + (n - 1) * d.p1;
        const auto [Fv, Fh] = ForzeBulloneFila(n, d.p1, d.V, d.N, ecc);
        std::vector<TVerifica> v;
        VerificheBulloniFila(v, b, Fv, Fh, FvRd, d.VFuori / n, d.tp, d.fuPiastra, t.tw, d.fuTrave);
        const auto pv = Rifollamento(b, d.tp, d.fuPiastra, d.e1, 0, d.e2, 0);
        const auto ph = Rifollamento(b, d.tp, d.fuPiastra, d.e2, 0, d.e1, d.p1);
        v.push_back(VerificaRapporto("Rifollamento della piastra", std::hypot(Fv / pv.FbRd, Fh / ph.FbRd)));
        const auto av = Rifollamento(b, t.tw, d.fuTrave, 0, d.p1, d.e2, 0);
        const auto ah = Rifollamento(b, t.tw, d.fuTrave, d.e2, 0, 0, d.p1);
        v.push_back(VerificaRapporto("Rifollamento dell'anima della trave", std::hypot(Fv / av.FbRd, Fh / ah.FbRd)));
        const double Vpl = hp * d.tp * d.fyPiastra / (std::sqrt(3.0) * GammaM0());
        v.push_back({"Taglio della piastra, sezione lorda", std::hypot(d.V, d.VFuori), Vpl, true});
        if (d.VFuori > 0) {
            // Bent about its weak axis at the welds, the bolts e away
            // (EN 1993-1-1 6.2.5), the plastic modulus reduced for the
            // shear in its plane (6.2.8).
            const double rho = d.V > 0.5 * Vpl ? std::pow(2 * d.V / Vpl - 1, 2) : 0;
            v.push_back({"Flessione della piastra fuori piano", d.VFuori * ecc,
                         (1 - rho) * hp * d.tp * d.tp / 4 * d.fyPiastra / GammaM0(), true, TUnitaVerifica::Momento});
        }
        v.push_back({"Taglio della piastra, sezione netta", d.V,
                     (hp - n * b.d0) * d.tp * d.fuPiastra / (std::sqrt(3.0) * GammaM2()), true});
        if (d.N != 0) {
            // The lesser of the gross and the net section whatever N's sign:
            // the callers' axes do not all agree on which sign pulls.
            const double lorda = hp * d.tp * d.fyPiastra / GammaM0();
            const double netta = 0.9 * (hp - n * b.d0) * d.tp * d.fuPiastra / GammaM2();
            v.push_back({"Sforzo normale della piastra", std::abs(d.N), std::min(lorda, netta), true});
            // Either sign may also push: the plate from the welds to the
            // bolts as a strut held at the welds alone (Lcr = 2 e), buckling
            // out of its plane on curve c (EN 1993-1-1 6.3.1).
            v.push_back({"Instabilità della piastra compressa", std::abs(d.N),
                         ChiCurvaC(2 * ecc, d.tp / std::sqrt(12.0), d.fyPiastra) * lorda * GammaM0() / GammaM1(), true});
        }
        if (d.tSupporto > 0) {
            // The supporting web sheared along the two weld lines, each
            // section hp x t (EN 1993-1-1 6.2.6), with the shear that a
            // plate on the other face brings in along the same lines.
            v.push_back({"Taglio locale dell'anima di supporto", d.V * (d.DueLati ? 2 : 1) + std::abs(d.VOpposto),
                         2 * hp * d.tSupporto * d.fySupporto / (std::sqrt(3.0) * GammaM0()), true});
        }
        // Across the plate the welds take the force and its moment about
        // the plate's face, the two fillets a plate's thickness apart.
        const double fuori = d.VFuori / (2 * hp) + d.VFuori * ecc / (d.tp * hp);
        const double w = std::hypot(std::hypot(d.V / (2 * hp), d.V * ecc / (2 * hp * hp / 6) + std::abs(d.N) / (2 * hp)),
                                    fuori);
        v.push_back({"Saldature a cordone d'angolo (per mm)", w, FwRd, true, TUnitaVerifica::ForzaPerMm});
        r.NumBulloni = n;
        r.Altezza = hp;
        r.Larghezza = ecc + d.e2;
        r.Verifiche = std::move(v);
        if (TutteSoddisfatte(r.Verifiche)) {
            r.Progettato = true;
            // The plate, its bolts through plate and web, its two fillets
            // along its height on the support.
            r.Parti.Piastra("Piastra d'anima", d.fyPiastra, d.tp, r.Larghezza, hp);
            r.Parti.Bulloni_(d.Diametro, d.Classe, d.tp + t.tw, n);
            r.Parti.Saldatura(d.a, 2 * hp);
            return r;
        }
    }
    RifiutaProgetto(r, ERR_NessunBullone);
    return r;
}

TAcciaioTirafondi AcciaioTirafondi(TTipoTirafondi tipo, int diametro, const std::string& classe, double FC)
{
    TAcciaioTirafondi a;
    a.Barra = tipo == TTipoTirafondi::Uncinato;
    // The thread's area either way: a hooked bar takes its nut on a thread.
    const TBullone b = Bullone(diametro, a.Barra ? "8.8" : classe);
    a.As = b.As;
    if (a.Barra) {
        a.fy = 450 / FC, a.fu = 540 / FC;
        const double gammaS = 1.15, gammaMs = std::max(1.4, 1.2 * a.fu / a.fy);
        a.FtRd = a.As * std::min(a.fy / gammaS, a.fu / gammaMs);
        a.Descrizione = "Ø" + std::to_string(diametro) + " B450C";
    } else {
        a.fy = b.fyb / FC, a.fu = b.fub / FC;
        a.FtRd = ResistenzaTrazione(b) / FC;
        a.Descrizione = "M" + std::to_string(diametro) + " classe " + classe;
    }
    a.FvRd = (0.44 - 0.0003 * a.fy) * a.fu * a.As / GammaM2();
    return a;
}

double TAcciaioTirafondi::Interazione(double Ft, double Fv) const
{
    if (!(FtRd > 0) || !(FvRd > 0))
        return std::numeric_limits<double>::infinity();
    if (Barra)
        return (Ft / FtRd) * (Ft / FtRd) + (Fv / FvRd) * (Fv / FvRd);
    return Fv / FvRd + Ft / (1.4 * FtRd);
}

namespace {
// The base plate designed (`esistente` null: the thinnest of d.Spessori that
// holds, the least fillets that hold), or the one made checked as it is
// (`esistente`: its thickness and its fillets' throats, every check
// computed whatever the others gave, a failure no refusal).
struct TPiastraBaseEsistente {
    double Spessore = 0, GolaAla = 0, GolaAnima = 0;
};
TPiastraBase PiastraBase(const TDatiPiastraBase& d, const TPiastraBaseEsistente* esistente)
{
    TPiastraBase r;
    const auto& c = d.Colonna;
    if (!ProfiloValido(c) || d.fck <= 0 || d.fy <= 0 || d.NumTirafondi < 1 || d.Spessori.empty() ||
        !(d.FCBulloni >= 1) || !std::isfinite(d.FCBulloni)) {
        RifiutaProgetto(r, ERR_DatiNonValidi);
        return r;
    }
    // A plate made is checked under an uplift throughout as well.
    if (d.N < 0 && !esistente) {
        RifiutaProgetto(r, ERR_ColonnaInTrazione);
        return r;
    }
    if (!(d.M >= 0) || !(d.Mdebole >= 0)) {
        RifiutaProgetto(r, ERR_DatiNonValidi);
        return r;
    }
    // Below 1 N·m a weak-axis moment is the solver's round-off.
    if (d.Mdebole > 1e3) {
        RifiutaProgetto(r, ERR_MomentoAsseDebole);
        return r;
    }
    if (d.B < c.b || d.L < c.h) {
        RifiutaProgetto(r, ERR_SpazioInsufficiente);
        return r;
    }
    const TBullone b = Bullone(d.Diametro, d.Classe);
    if (const int e = ControllaDistanze(b.d0, d.DistBordo, d.DistBordo, 0, 0); e != ERR_Nessuno) {
        RifiutaProgetto(r, e);
        return r;
    }
    const TAcciaioTirafondi acc = AcciaioTirafondi(d.Tirafondi, d.Diametro, d.Classe, d.FCBulloni);
    const double Nmin = std::isnan(d.Nmin) ? d.N : std::min(d.Nmin, d.N);
    const double Nt = std::max(-Nmin, 0.0);
    r.Alfa = AlfaAppoggio(d.B, d.L, d.Bs > 0 ? d.Bs : d.B, d.Ls > 0 ? d.Ls : d.L, d.hSupporto);
    r.fjd = Fjd(d.fck, r.Alfa);
    // Anchors in shear with the plate's friction (6.2.2(6), (7)); the
    // friction only of the least compression, none under an uplift.
    const double Fvb = acc.FvRd;
    r.VRd = d.Attrito * std::max(Nmin, 0.0) + d.NumTirafondi * Fvb;
    // The anchors beyond a flange: m to the flange's face (the weld's
    // allowance left out, on the safe side), ex to the plate's end, e to
    // its sides, as the row on an end plate's extension (Table 6.6).
    const double m = (d.L - c.h) / 2 - d.DistBordo, ex = d.DistBordo, e = d.DistBordo;
    const double w = d.B - 2 * d.DistBordo;
    if ((Nt > 0 || d.M > 0) && (m <= 0 || w <= 0 || d.NumTirafondi < 4)) {
        RifiutaProgetto(r, ERR_SpazioInsufficiente);
        return r;
    }
    const double perLato = d.NumTirafondi / 2.0;
    const double FtRd = acc.FtRd;
    const std::vector<double> spessori = esistente ? std::vector<double>{esistente->Spessore} : d.Spessori;
    for (double t : spessori) {
        r.Spessore = t;
        double Fala = 0;
        r.c = LarghezzaAggiuntiva(t, d.fy, r.fjd);
        r.Aeff = AreaEfficaceI(c.h, c.b, c.tw, c.tf, r.c, d.B, d.L);
        r.NRd = r.Aeff * r.fjd;
        r.Verifiche = {{"Compressione sul calcestruzzo", std::max(d.N, 0.0), r.NRd, true},
                       {"Taglio (attrito e tirafondi)", std::abs(d.V), r.VRd, true}};
        if (Nt > 0 || d.M > 0) {
            // The plate bent about each flange by its anchors; the uplift
            // shared by the two flanges.
            const auto ts = TStubTirafondi(m, e, ex, w, d.B, t, d.fy, perLato * FtRd);
            r.mTirafondi = m, r.LeffTirafondi = ts.l1;
            // The column's flange welded to the plate carries its anchors'
            // pull into the column: its own section in tension (EN 1993-1-1
            // 6.2.3), the web's help left out, on the safe side. The web in
            // tension between the flanges has no anchors to carry here.
            const double ala = c.b * c.tf * (d.fyColonna > 0 ? d.fyColonna : d.fy) / GammaM0();
            r.FTRd = std::min(ts.FTRd, ala);
            r.NtRd = 2 * r.FTRd;
            if (Nt > 0)
                r.Verifiche.push_back({"Sollevamento: tirafondi e flessione della piastra", Nt, r.NtRd, true});
            // The anchors' force: their share of the uplift, or of the
            // tension side under the moment.
            double Ft = Nt / d.NumTirafondi;
            Fala = Nt / 2;
            if (d.M > 0) {
                // The base as two parts beside the axis (6.2.8.3, Table 6.7):
                // the anchors beyond a flange in tension at zT, the concrete
                // under a flange in compression at zC (6.2.6.9, its strip
                // c wide round the flange within the plate and short of the
                // other flange's, bounded by the column's flange 6.2.6.7).
                r.zT = d.L / 2 - d.DistBordo;
                r.zC = (c.h - c.tf) / 2;
                const double cf = r.c;
                const double lC = std::min(c.b + 2 * cf, d.B);
                const double bC = c.tf + std::min(cf, (d.L - c.h) / 2) + std::min(cf, (c.h - 2 * c.tf) / 2);
                r.FCRd = r.fjd * lC * bC;
                if (c.Wpl > 0)
                    r.FCRd = std::min(r.FCRd, c.Wpl * d.fy / GammaM0() / (c.h - c.tf));
                r.RapportoMomento = 0;
                double Fmax = 0;
                // Both axial forces (tension positive) with the moment.
                for (double Nten : {-d.N, -Nmin}) {
                    const auto p = ParteTesaECompressa(Nten, d.M, r.zT, r.zC, r.FTRd, r.FCRd);
                    r.RapportoMomento = std::max(r.RapportoMomento, p.first);
                    Fmax = std::max(Fmax, p.second);
                }
                r.Verifiche.push_back(VerificaRapporto("Momento e sforzo normale alla base", r.RapportoMomento));
                Ft = std::max(Ft, Fmax / perLato);
                Fala = std::max(Fala, Fmax);
            }
            r.TrazioneTirafondo = Ft;
            // Each anchor in shear and tension.
            const double q = d.NumTirafondi;
            if (Ft > 0)
                r.Verifiche.push_back(VerificaRapporto("Tirafondi a taglio e trazione", acc.Interazione(Ft, std::abs(d.V) / q)));
        }
        // The column's welds to the plate (4.5.3.3), its end in contact
        // with the plate for the compression: each flange's fillets, on its
        // outer face and on the inner one beside the web and its root
        // radii, take that flange's pull; the web's two fillets the shear.
        // The least throat from 3 mm (4.5.2) up to 0.7 of the thinner of
        // the parts joined that holds, else that largest one.
        const auto gola = [&](double perMm, double tmin) {
            const double amax = std::floor(0.7 * tmin);
            for (double a = 3; a <= amax; ++a)
                if (perMm <= ResistenzaSaldatura(a, d.fu, d.BetaW))
                    return a;
            return std::max(amax, 3.0);
        };
        r.SaldaturaAla = r.SaldaturaAnima = 0;
        // A profile whose root radii leave no length to weld: not computed.
        const auto saldatura = [&](const char* nome, double F, double l, double tmin, double& a, double fatta) {
            a = l > 0 ? (esistente ? fatta : gola(F / l, tmin)) : 0;
            // A fillet the design did not call for (no force for it then)
            // is not known: not computed, never taken as holding.
            const bool nota = l > 0 && a > 0;
            r.Verifiche.push_back({nome, l > 0 ? F / l : F, nota ? ResistenzaSaldatura(a, d.fu, d.BetaW) : 0, nota,
                                   TUnitaVerifica::ForzaPerMm});
        };
        if (Fala > 0)
            saldatura("Saldature delle ali della colonna (per mm)", Fala, 2 * c.b - c.tw - 2 * c.r,
                      std::min(c.tf, t), r.SaldaturaAla, esistente ? esistente->GolaAla : 0);
        if (d.V != 0)
            saldatura("Saldature dell'anima della colonna (per mm)", std::abs(d.V), 2 * (c.h - 2 * c.tf - 2 * c.r),
                      std::min(c.tw, t), r.SaldaturaAnima, esistente ? esistente->GolaAnima : 0);
        // The plate made: the concrete round its anchors checked whatever
        // the plate gave, so that a failing step's largest ratio is the
        // largest of them all.
        if (esistente || TutteSoddisfatte(r.Verifiche)) {
            // The concrete round the anchors, when they pull or take the
            // shear the friction leaves: it does not hang on the plate.
            TDatiCalcestruzzoTirafondi k;
            k.hef = d.hef, k.hSupporto = d.hSupporto, k.fck = d.fck, k.B = d.B, k.L = d.L;
            k.Bs = d.Bs > 0 ? d.Bs : d.B, k.Ls = d.Ls > 0 ? d.Ls : d.L, k.DistBordo = d.DistBordo;
            k.Diametro = d.Diametro, k.Nt = Nt, k.Nlato = Fala, k.Ft = r.TrazioneTirafondo;
            k.Tipo = d.Tirafondi, k.TauRk = d.TauRk;
            k.V = std::abs(d.V) > d.Attrito * std::max(Nmin, 0.0) ? std::abs(d.V) : 0;
            if (k.Ft > 0 || k.V > 0) {
                if (d.hef <= 0) {
                    r.CalcestruzzoDaVerificare = true;
                    // Without the embedment the concrete's side is not
                    // known: the plate made is not taken as holding.
                    if (esistente)
                        r.Verifiche.push_back({"Calcestruzzo attorno ai tirafondi (profondità non data)",
                                               std::max(k.Ft, k.V), 0, false});
                } else {
                    const auto cv = VerificheCalcestruzzoTirafondi(k);
                    r.Verifiche.insert(r.Verifiche.end(), cv.begin(), cv.end());
                    if (!TutteSoddisfatte(cv) && !esistente) {
                        RifiutaProgetto(r, ERR_CalcestruzzoTirafondi);
                        return r;
                    }
                }
            }
            if (esistente) {
                r.Progettato = TutteSoddisfatte(r.Verifiche);
                return r;
            }
            r.Progettato = true;
            // The plate, its anchors (embedded hef, through the plate with
            // washer and nut above it; not known without hef) and the
            // column's fillets the forces called for.
            r.Parti.Piastra("Piastra di base", d.fy, t, d.B, d.L);
            r.Parti.Bulloni.push_back({d.Diametro, d.Tirafondi == TTipoTirafondi::Uncinato ? "B450C" : d.Classe, t,
                                       d.NumTirafondi, true,
                                       d.hef > 0 ? d.hef + LunghezzaBullone(d.Diametro, t) : 0});
            r.Parti.Saldatura(r.SaldaturaAla, 2 * (2 * c.b - c.tw - 2 * c.r));
            r.Parti.Saldatura(r.SaldaturaAnima, 2 * (c.h - 2 * c.tf - 2 * c.r));
            return r;
        }
    }
    RifiutaProgetto(r, ERR_NessunoSpessoreBase);
    return r;
}
} // namespace

TPiastraBase ProgettaPiastraBase(const TDatiPiastraBase& d) { return PiastraBase(d, nullptr); }

TVerificaUnione VerificaPiastraBase(const TDatiPiastraBase& d, double Spessore, double GolaAla, double GolaAnima)
{
    if (!(Spessore > 0) || !std::isfinite(Spessore) || !(GolaAla >= 0) || !(GolaAnima >= 0)) {
        TVerificaUnione v;
        v.Errore = ERR_DatiNonValidi;
        v.Messaggio = "Spessore della piastra di base o gole delle saldature non validi";
        return v;
    }
    const TPiastraBaseEsistente e{Spessore, GolaAla, GolaAnima};
    return EsitoVerificaUnione(PiastraBase(d, &e));
}

namespace {
// An end plate's parts: the plate (one on each beam of a splice, one on
// each face of a web taking two), its three rows of two bolts through the
// plates and what they meet (a column's flange or web, the counter-plate
// as thick as the plate), the beam's fillets on it, and what the column
// came out with: its stiffeners (a pair at each beam flange, their
// corners' snips left in), its web plate, its counter-plate.
void PartiFlangia(const TDatiFlangia& d, TFlangia& r, double bp, double hp, bool contro, bool anima, bool dueLati)
{
    const auto& t = d.Trave;
    const auto& c = d.Colonna;
    const bool colonna = c.h > 0;
    const double tp = r.Spessore;
    // On the column's two flanges each plate has its own six bolts.
    const bool dueAli = colonna && !anima && !contro && d.DueAli;
    const int piastre = !colonna || dueLati || dueAli ? 2 : 1;
    r.Parti.Piastra("Flangia", d.fy, tp, bp, hp, piastre);
    const double serraggio = !colonna ? 2 * tp : contro ? 2 * tp : dueLati ? 2 * tp + c.tw : anima ? tp + c.tw : tp + c.tf;
    r.Parti.Bulloni_(d.Diametro, d.Classe, serraggio, dueAli ? 12 : 6);
    r.Parti.Saldatura(d.af, piastre * 2 * (2 * t.b - t.tw - 2 * t.r));
    r.Parti.Saldatura(d.aw, piastre * 2 * (t.h - 2 * t.tf - 2 * t.r));
    if (!colonna)
        return;
    const double hw = c.h - 2 * c.tf;
    if (r.tIrrigidimenti > 0) {
        r.Parti.Piastra("Irrigidimento", d.fyColonna, r.tIrrigidimenti, r.bIrrigidimenti, hw, 4);
        r.Parti.Saldatura(r.aIrrigidimenti,
                          4 * 2 * (2 * (r.bIrrigidimenti - r.SmussoIrrigidimenti) + hw - 2 * r.SmussoIrrigidimenti));
    }
    if (r.tPiattoAnima > 0) {
        r.Parti.Piastra("Piatto d'anima", d.fyColonna, r.tPiattoAnima, r.bPiattoAnima, r.lPiattoAnima);
        r.Parti.Saldatura(r.aPiattoAnima, 2 * (r.bPiattoAnima + r.lPiattoAnima));
    }
    if (contro) {
        r.Parti.Piastra("Contropiastra", d.fyColonna, tp, c.h, r.lContropiastra);
        r.Parti.Saldatura(r.aContropiastra, 2 * r.lContropiastra);
    }
}
} // namespace

TFlangia ProgettaFlangia(const TDatiFlangia& d)
{
    TFlangia r;
    const auto& t = d.Trave;
    const double bp = d.bp > 0 ? d.bp : t.b;
    const double e = (bp - d.w) / 2;
    if (!ProfiloValido(t) || t.Wpl <= 0 || d.M < 0 || d.Mopposto < 0 || !std::isfinite(d.N) || !(d.VFuori >= 0) ||
        d.w <= t.tw || e <= 0 || d.Sopra <= 0 || d.Sotto <= 0 ||
        d.ex <= 0 || d.Spessori.empty()) {
        RifiutaProgetto(r, ERR_DatiNonValidi);
        return r;
    }
    const auto& c = d.Colonna;
    const bool colonna = c.h > 0;
    const bool contro = colonna && d.Contropiastra && !d.SullAnima;
    const bool anima = colonna && (d.SullAnima || contro);
    const bool dueLati = anima && !contro && d.DueLati;
    const bool dueAli = colonna && !anima && d.DueAli;
    if ((d.DueLati && !dueLati) || (d.DueAli && !dueAli) || (d.Rasa && !colonna) || !(d.PassoRasa >= 0) ||
        !(d.SbordoContropiastra >= 0) || !(d.MSquilibrio >= 0) || !(d.VAltra >= 0) || !std::isfinite(d.MSquilibrio) ||
        !std::isfinite(d.VAltra)) {
        RifiutaProgetto(r, ERR_DatiNonValidi);
        return r;
    }
    const auto forzeValide = [&] {
        for (const auto& f : d.ForzeColonna)
            if (!std::isfinite(f.N) || !std::isfinite(f.Nmax) || !(f.M >= 0) || !(f.Mdebole >= 0) || !(f.V >= 0) ||
                !std::isfinite(f.M) ||
                !std::isfinite(f.Mdebole) || !std::isfinite(f.V))
                return false;
        return std::isfinite(d.MAltraMax) && std::isfinite(d.MAltraMin) && d.MAltraMax >= d.MAltraMin;
    };
    if (colonna && (!ProfiloValido(c) || !(d.fyColonna > 0) || !(d.fuColonna > 0) || !(d.BetaWColonna > 0) ||
                    !forzeValide())) {
        RifiutaProgetto(r, ERR_DatiNonValidi);
        return r;
    }
    if (!(d.FCBulloni >= 1) || !std::isfinite(d.FCBulloni)) {
        RifiutaProgetto(r, ERR_DatiNonValidi);
        return r;
    }
    TBullone b = Bullone(d.Diametro, d.Classe);
    b.fub /= d.FCBulloni;
    b.fyb /= d.FCBulloni;
    if (const int k = ControllaDistanze(b.d0, d.ex, e, 0, d.w); k != ERR_Nessuno) {
        RifiutaProgetto(r, k);
        return r;
    }
    // On the column's flange the bolts stand (bc - w)/2 from its tips.
    const double ec = colonna ? (c.b - d.w) / 2 : 0;
    const double mc = colonna ? (d.w - c.tw) / 2 - 0.8 * c.r : 0;
    // On its web the plate lies flat between the flanges' root radii.
    if (anima && !contro && bp > c.h - 2 * (c.tf + c.r) + 1e-9) {
        RifiutaProgetto(r, ERR_FlangiaFraLeAli);
        return r;
    }
    // On a counter-plate the plate bears within the column's depth and the
    // nuts turn between the flanges.
    if (contro && (bp > c.h + 1e-9 || d.w + b.e > c.h - 2 * c.tf + 1e-9)) {
        RifiutaProgetto(r, ERR_SpazioInsufficiente);
        return r;
    }
    if (colonna && !anima) {
        if (ec <= 0) {
            RifiutaProgetto(r, ERR_SpazioInsufficiente);
            return r;
        }
        if (const int k = ControllaDistanze(b.d0, d.ex, ec, 0, d.w); k != ERR_Nessuno) {
            RifiutaProgetto(r, k);
            return r;
        }
        if (mc <= 0) {
            RifiutaProgetto(r, ERR_SpazioInsufficiente);
            return r;
        }
    }
    const double FtRd = ResistenzaTrazione(b), FvRd = ResistenzaTaglio(b);
    const double mx = d.Sopra - 0.8 * d.af * std::sqrt(2.0);
    const double m = (d.w - t.tw) / 2 - 0.8 * d.aw * std::sqrt(2.0);
    if ((mx <= 0 && !d.Rasa) || m <= 0) {
        RifiutaProgetto(r, ERR_SpazioInsufficiente);
        return r;
    }
    // A flush plate's rows: the first under the pulled flange, the second a
    // pitch below, clear of the shear row by Table 3.3's least pitch.
    const bool rasa = d.Rasa;
    const double pRasa = d.PassoRasa > 0 ? d.PassoRasa : std::ceil(3 * b.d0 / 5 - 1e-9) * 5;
    const double yr1 = rasa ? t.h - t.tf - d.Sotto : t.h + d.Sopra;
    const double yr2 = rasa ? yr1 - pRasa : t.h - t.tf - d.Sotto;
    if (rasa && (pRasa < 2.2 * b.d0 - 1e-9 || yr2 - d.e1Taglio < 2.2 * b.d0 - 1e-9)) {
        RifiutaProgetto(r, ERR_SpazioInsufficiente);
        return r;
    }
    r.Rasa = rasa, r.PassoRasa = rasa ? pRasa : 0;
    // Effective lengths (Table 6.6): the row on the extension, and the first
    // row below the tension flange with alpha at the least value of its
    // chart, 4.45, on the safe side.
    const double circ1 = std::min({2 * kPiGreco * mx, kPiGreco * mx + d.w, kPiGreco * mx + 2 * e});
    const double nc1 = std::min({4 * mx + 1.25 * d.ex, e + 2 * mx + 0.625 * d.ex, bp / 2, d.w / 2 + 2 * mx + 0.625 * d.ex});
    const double circ2 = 2 * kPiGreco * m, nc2 = 4.45 * m;
    // The flush plate's inner row and the group of the two.
    const double circI = 2 * kPiGreco * m, ncI = 4 * m + 1.25 * e;
    const double circG = kPiGreco * m + pRasa + 2 * pRasa, ncG = 0.5 * pRasa + 4.45 * m - (2 * m + 0.625 * e) + pRasa;
    if (rasa)
        r.lRiga1 = std::min(circ2, nc2), r.lRiga2 = std::min(circI, ncI), r.lGruppo = std::min(circG, ncG);
    r.h1 = yr1 - t.tf / 2;
    r.h2 = yr2 - t.tf / 2;
    r.h3 = t.h - t.tf / 2 - d.e1Taglio;
    const double FcTrave = t.Wpl * d.fy / GammaM0() / (t.h - t.tf);
    // The column's web (6.2.6): its shear area (rolled I, 6.2.6 of
    // EN 1993-1-1, at least its web's depth by its thickness), the panel's
    // shear resistance (6.2.6.1) and its depth between the root radii.
    double Avc = 0, VwpNudo = 0, dwc = 0;
    if (colonna) {
        const double A = 2 * c.b * c.tf + (c.h - 2 * c.tf) * c.tw + (4 - kPiGreco) * c.r * c.r;
        Avc = std::max(A - 2 * c.b * c.tf + (c.tw + 2 * c.r) * c.tf, (c.h - 2 * c.tf) * c.tw);
        // The 0.9 of 6.2.6.1(2) allows for the column's longitudinal
        // stress; a column pressed or pulled beyond it (mean stress over
        // 0.436 fy) has its web's shear cut by the yield criterion
        // (EN 1993-1-1 6.2.1(5)), sqrt(1 - (sigma / fy)^2), the larger of its
        // least and greatest axial force.
        for (const auto& f : d.ForzeColonna)
            r.SigmaMediaColonna =
                std::max({r.SigmaMediaColonna, -f.N / A, std::max(f.N, f.Nmax) / A});
        r.FattorePannello =
            std::min(0.9, std::sqrt(std::max(1 - std::pow(r.SigmaMediaColonna / d.fyColonna, 2), 0.0)));
        VwpNudo = r.FattorePannello * d.fyColonna * Avc / (std::sqrt(3.0) * GammaM0());
        dwc = c.h - 2 * (c.tf + c.r);
        // The web's checks hold for a web not slenderer than 69 epsilon
        // (6.2.6.1(1)); rolled columns are far within it.
        if (!anima && dwc / c.tw > 69 * std::sqrt(235 / d.fyColonna)) {
            RifiutaProgetto(r, ERR_AnimaColonnaSnella);
            return r;
        }
        // The web's largest compressive stress at its root radius (rolled
        // I, 6.2.6.2(2)) under the column's axial force and moments, the
        // second moments without the root fillets, on the safe side, each
        // force at its worst; kwc 1 up to 0.7 fy, then 1.7 - sigma / fy.
        const double Iy = (c.b * std::pow(c.h, 3) - (c.b - c.tw) * std::pow(c.h - 2 * c.tf, 3)) / 12;
        const double Iz = (2 * c.tf * std::pow(c.b, 3) + (c.h - 2 * c.tf) * std::pow(c.tw, 3)) / 12;
        // The same at its greatest tension (the greatest axial force, not
        // below the least), which the web bent out of its plane feels as
        // much as a compression.
        for (const auto& f : d.ForzeColonna) {
            const double flessione = f.M * (c.h / 2 - c.tf - c.r) / Iy + f.Mdebole * (c.tw / 2) / Iz;
            r.SigmaColonna = std::max(r.SigmaColonna, std::max(-f.N, 0.0) / A + flessione);
            r.SigmaTrazioneColonna =
                std::max(r.SigmaTrazioneColonna, std::max({f.N, f.Nmax, 0.0}) / A + flessione);
        }
        r.kwc = r.SigmaColonna <= 0.7 * d.fyColonna ? 1.0 : std::max(1.7 - r.SigmaColonna / d.fyColonna, 0.0);
        if (anima) {
            r.kwc = 1;
            const double sigma = std::max(r.SigmaColonna, r.SigmaTrazioneColonna);
            r.kSigmaAnima = std::max(1 - std::pow(sigma / d.fyColonna, 2), 0.0);
            r.LuceAnima = contro ? c.h - c.tf : c.h - 2 * c.tf;
        }
    }
    if (colonna && !anima) {
        // Beta (5.3(8)): 1 with one beam; with a beam on the other flange
        // |1 - Mb2 / Mb1| at the worst pairing of the two beams' extremes, at
        // most 2; below 1 taken as 1 (omega and the panel's bound then on
        // the safe side).
        for (const double M1 : {d.M, -d.Mopposto})
            for (const double M2 : {d.MAltraMax, d.MAltraMin})
                if (M1 != 0 && (d.MAltraMax != 0 || d.MAltraMin != 0))
                    r.Beta = std::max(r.Beta, std::min(2.0, std::abs(1 - M2 / M1)));
        // The panel's shear (5.3(3)), (Mb1 - Mb2) / z - (Vc1 - Vc2) / 2: z
        // from the compression centre to midway between the two tension
        // rows (Figure 6.15), or to the shear row under the other sign;
        // the beams' extremes at their worst pairing, the columns' shears'
        // sizes added.
        const double z = (r.h1 + r.h2) / 2;
        r.zPannello = z;
        for (const double M1 : {d.M, -d.Mopposto})
            for (const double M2 : {d.MAltraMax, d.MAltraMin})
                r.VwpEd = std::max(r.VwpEd, std::abs(M1 - M2) / (M1 >= 0 ? z : r.h3));
        r.VwpEd += (d.ForzeColonna[0].V + d.ForzeColonna[1].V) / 2;
    }
    // Omega (Table 6.3) for beta from 1 (omega_1) to 2 (omega_2).
    const auto omega = [&](double beff) {
        const double x = beff * c.tw / Avc;
        const double w1 = 1 / std::sqrt(1 + 1.3 * x * x), w2 = 1 / std::sqrt(1 + 5.2 * x * x);
        return w1 + (r.Beta - 1) * (w2 - w1);
    };
    // The column's flange row, or group, of effective lengths l1 (mode 1)
    // and l2 (mode 2), with nb bolts, bounded by the web in tension over l1
    // (6.2.6.3, beff,t,wc the flange's effective length) where no
    // stiffener takes the rows' pull.
    const auto latoColonna = [&](double l1, double l2, double nb, bool anima) {
        const double Mpl1 = 0.25 * l1 * c.tf * c.tf * d.fyColonna / GammaM0();
        const double Mpl2 = 0.25 * l2 * c.tf * c.tf * d.fyColonna / GammaM0();
        const double n = std::min(ec, 1.25 * mc);
        const double FtRd = ResistenzaTrazione(b);
        const double ala = std::min({4 * Mpl1 / mc, (2 * Mpl2 + n * nb * FtRd) / (mc + n), nb * FtRd});
        return anima ? std::min(ala, omega(l1) * l1 * c.tw * d.fyColonna / GammaM0()) : ala;
    };
    // Table 6.4: the extension's row as an end row e1 = ex from the
    // column's end, the row under the flange as an inner row, and the two
    // as a group p apart. The stiffeners' gain on the flange in bending
    // (Table 6.5) is left out, on the safe side. A flush plate's first row
    // the same, the column's end taken at the beam's top, its second row
    // the pitch below.
    const double e1c = rasa ? d.Sotto + t.tf : d.ex;
    const double pc = rasa ? pRasa : d.Sopra + t.tf + d.Sotto;
    const auto righeColonna = [&](bool anima, double& Fr1C, double& Fr2C, double& GruppoC) {
        const double c1 = std::min(2 * kPiGreco * mc, kPiGreco * mc + 2 * e1c);
        const double n1 = std::min(4 * mc + 1.25 * ec, 2 * mc + 0.625 * ec + e1c);
        Fr1C = latoColonna(std::min(c1, n1), n1, 2, anima);
        const double c2 = 2 * kPiGreco * mc, n2 = 4 * mc + 1.25 * ec;
        Fr2C = latoColonna(std::min(c2, n2), n2, 2, anima);
        const double g1c = std::min(kPiGreco * mc + pc, 2 * e1c + pc);
        const double g1n = std::min(2 * mc + 0.625 * ec + 0.5 * pc, e1c + 0.5 * pc);
        const double g2c = kPiGreco * mc + pc, g2n = 2 * mc + 0.625 * ec + 0.5 * pc;
        GruppoC = latoColonna(std::min(g1c, g1n) + std::min(g2c, g2n), g1n + g2n, 4, anima);
    };
    // The column's web bent out of its plane (`SullAnima`): a patch b1 by
    // h1 pushed through the web clamped along the flanges, a bolt's fan,
    // each row and the two rows bounded by the bolts' punching too.
    // On a counter-plate its thickness is the end plate's, tried in turn.
    double tAnima = c.tw;
    const auto mplAnima = [&] { return anima ? 0.25 * tAnima * tAnima * d.fyColonna / GammaM0() * r.kSigmaAnima : 0; };
    const double estremi = d.ColonnaInterrotta ? 2 : 4;
    // The counter-plate from `SbordoContropiastra` below the plate's lower
    // edge to as much above its upper edge; heights from the lower edge.
    const double hpFlangia = rasa ? t.h : t.h + d.Sopra + d.ex;
    const double lContro = hpFlangia + 2 * d.SbordoContropiastra;
    // A patch b1 across by the heights y1 to y2 (y2 - y1 = h1).
    const auto toppaH = [&](double b1, double y1, double y2) {
        const double L = r.LuceAnima, mpl = mplAnima();
        const double beta = std::min(b1 / L, 0.85), h1 = y2 - y1;
        if (!contro)
            return 4 * mpl * (2 * h1 / L + estremi * std::sqrt(1 - beta)) / (1 - beta);
        const double a = L * (1 - beta) / 2, cOtt = std::sqrt(a * L);
        const auto estremo = [&](double si) {
            const double libero = 2 * mpl * std::max(si, 0.0) / a;
            return cOtt < si ? std::min(4 * mpl * std::sqrt(L / a), libero) : libero;
        };
        return 2 * mpl * h1 / a + estremo(y1 + d.SbordoContropiastra) +
               estremo(hpFlangia + d.SbordoContropiastra - y2);
    };
    const auto toppa = [&](double b1, double h1) { return toppaH(b1, t.tf / 2 - h1 / 2, t.tf / 2 + h1 / 2); };
    double BpAnima = 0;
    const auto righeAnima = [&](double& Fr1C, double& Fr2C, double& GruppoC) {
        r.VentaglioAnima = (contro ? 4 : estremi) * kPiGreco * mplAnima();
        BpAnima = ResistenzaPunzonamento(b, tAnima, d.fuColonna);
        const auto riga = [&](double y) {
            return std::min({toppaH(d.w + b.e, y - b.e / 2, y + b.e / 2), 2 * r.VentaglioAnima, 2 * BpAnima});
        };
        Fr1C = riga(yr1), Fr2C = riga(yr2);
        GruppoC = std::min({toppaH(d.w + b.e, yr2 - b.e / 2, yr1 + b.e / 2), 4 * r.VentaglioAnima, 4 * BpAnima});
    };
    const double fvwColonna = colonna ? ResistenzaSaldaturaUnitaria(d.fuColonna, d.BetaWColonna) : 0;
    const auto spessoreRinforzo = [&](double tMin) {
        for (const double s : d.SpessoriRinforzi)
            if (s >= tMin - 1e-9)
                return s;
        return 0.0;
    };
    // The column as it is (0), with transverse stiffeners (1), with a
    // supplementary web plate (2), with both (3).
    // On the web (one beam, the back face free): bare (0), with a
    // stiffener behind the web at each beam flange (1).
    const int rinforzi = colonna && d.Rinforzi ? (!anima ? 4 : !contro && !dueLati ? 2 : 1) : 1;
    bool pannelloCorto = false;
    TFlangia nudo;
    for (int k = 0; k < rinforzi; ++k) {
        const bool costole = (k & 1) != 0, piatto = (k & 2) != 0;
        double Fr1C = 0, Fr2C = 0, GruppoC = 0, Fr3C = 0, VwpRd = VwpNudo;
        double FcCostole = 0, FtCostole = 0;
        r.tIrrigidimenti = r.bIrrigidimenti = r.SmussoIrrigidimenti = r.aIrrigidimenti = 0;
        r.FcIrrigidimenti = r.FtIrrigidimenti = 0;
        r.tPiattoAnima = r.bPiattoAnima = r.lPiattoAnima = r.aPiattoAnima = 0;
        if (anima) {
            righeAnima(Fr1C, Fr2C, GruppoC);
            Fr3C = Fr2C;
        } else if (colonna) {
            righeColonna(!costole, Fr1C, Fr2C, GruppoC);
            Fr3C = Fr2C;
        }
        if (costole && anima) {
            // One stiffener at each beam flange on the web's back face,
            // between the flanges, of the column's steel, flush with their
            // tips (whole 5 mm), snipped over the root radii, as thick as
            // the flanges' stiffeners of a flange joint. The flange's force
            // goes through the web into it and from it into the flanges in
            // their plane: its shear along its two flange edges, the web's
            // shear on both sides of its weld, its fillets on the web and
            // on the flanges (the throat the least for the first two, at
            // most 0.7 of the thinner part). The rows' group, and the
            // compressed flange's push, no longer bend the web; each row
            // keeps its own patch (the stiffener beside it only stiffens
            // it, left out on the safe side).
            const double bs = std::floor((c.b - c.tw) / 2 / 5) * 5, sm = c.r;
            const double ts = spessoreRinforzo(std::max(t.tf, bs * std::sqrt(5.3 * d.fyColonna / 210000.0)));
            const double lw = c.h - 2 * c.tf - 2 * sm;
            if (bs - sm <= 0 || ts <= 0 || lw <= 0)
                continue;
            const double taglioPiatto = 2 * (bs - sm) * ts * d.fyColonna / (std::sqrt(3.0) * GammaM0());
            const double taglioAnima = 2 * lw * c.tw * d.fyColonna / (std::sqrt(3.0) * GammaM0());
            const double F = std::min(taglioPiatto, taglioAnima);
            const double aMax = std::floor(0.7 * std::min({ts, c.tw, c.tf}));
            const double aReq = std::max({3.0, std::ceil(F / (2 * lw * fvwColonna) - 1e-9),
                                          std::ceil(F / 2 / (2 * (bs - sm) * fvwColonna) - 1e-9)});
            const double a = std::min(aReq, aMax);
            FtCostole = FcCostole =
                std::min({F, 2 * lw * a * fvwColonna, 2 * 2 * (bs - sm) * a * fvwColonna});
            r.tIrrigidimenti = ts, r.bIrrigidimenti = bs, r.SmussoIrrigidimenti = sm, r.aIrrigidimenti = a;
            r.FcIrrigidimenti = FcCostole, r.FtIrrigidimenti = FtCostole;
        } else if (costole) {
            // A pair of full-depth stiffeners at each beam flange, of the
            // column's steel, flush with the flange's tips (whole 5 mm),
            // snipped over the root radius; at least as thick as the beam's
            // flange and as EN 1993-1-5 9.2.1(8) asks of a flat outstand
            // against torsional buckling (It / Ip >= 5.3 fy / E).
            const double bs = std::floor((c.b - c.tw) / 2 / 5) * 5, sm = c.r;
            const double ts = spessoreRinforzo(std::max(t.tf, bs * std::sqrt(5.3 * d.fyColonna / 210000.0)));
            if (bs - sm <= 0 || ts <= 0)
                continue;
            // In compression the contact over the snipped width, and the
            // pair alone (no web taken with it) as a strut 0.75 of the web's
            // depth long, curve c (EN 1993-1-5 9.4); in tension the snipped
            // width. Full-strength fillets on the flanges and the web.
            const double A = 2 * bs * ts, I = ts * std::pow(2 * bs + c.tw, 3) / 12;
            const double chi = ChiCurvaC(0.75 * (c.h - 2 * c.tf), std::sqrt(I / A), d.fyColonna);
            FtCostole = 2 * (bs - sm) * ts * d.fyColonna / GammaM0();
            FcCostole = std::min(FtCostole, chi * A * d.fyColonna / GammaM1());
            r.tIrrigidimenti = ts, r.bIrrigidimenti = bs, r.SmussoIrrigidimenti = sm;
            r.aIrrigidimenti = std::max(3.0, std::ceil(ts * d.fyColonna / GammaM0() / (2 * fvwColonna) - 1e-9));
            r.FcIrrigidimenti = FcCostole, r.FtIrrigidimenti = FtCostole;
            // The panel framed by the flanges and the stiffeners (6.2.6.1(4)),
            // ds between the stiffeners' centrelines, at the beam's flanges.
            const double ds = t.h - t.tf;
            const double Mfc = 0.25 * c.b * c.tf * c.tf * d.fyColonna / GammaM0();
            const double Mst = 0.25 * (2 * bs + c.tw) * ts * ts * d.fyColonna / GammaM0();
            VwpRd += std::min(4 * Mfc / ds, (2 * Mfc + 2 * Mst) / ds);
        }
        if (piatto) {
            // One plate on the web between the root radii (6.2.6.1(6)-(13)):
            // the column's steel, at least the web's thickness and bs / (40
            // epsilon); the shear area grows by bs twc.
            const double bs = dwc;
            const double ts = spessoreRinforzo(std::max(c.tw, bs / (40 * std::sqrt(235 / d.fyColonna))));
            if (ts <= 0)
                continue;
            VwpRd += r.FattorePannello * d.fyColonna * bs * c.tw / (std::sqrt(3.0) * GammaM0());
            r.tPiattoAnima = ts, r.bPiattoAnima = bs;
            // Its fillets round its edges take its share of the panel's
            // shear, by the share of the shear area it adds, bs twc / Avc,
            // as a flow of V / bs along each edge.
            const double q = r.VwpEd * (bs * c.tw) / (Avc + bs * c.tw) / bs;
            r.aPiattoAnima = std::max(3.0, std::ceil(q / fvwColonna - 1e-9));
        }
        r.VwpRd = anima ? 0 : VwpRd;
        pannelloCorto = colonna && !anima && r.VwpEd > VwpRd;
        for (double tp : d.Spessori) {
            if (contro) {
                // The counter-plate as thick as the plate, and the shear
                // row's patch on it for the moment of the other sign.
                tAnima = tp;
                righeAnima(Fr1C, Fr2C, GruppoC);
                Fr3C = std::min({toppaH(d.w + b.e, d.e1Taglio - b.e / 2, d.e1Taglio + b.e / 2),
                                 2 * r.VentaglioAnima, 2 * BpAnima});
            }
            // The column's web in compression under the beam's compression
            // flange (6.2.6.2): the spread through the plate taken as its
            // thickness (the least Figure 6.6 allows), the plate's buckling
            // reduction rho, kwc for the column's own stress; with
            // stiffeners the pair takes it. The panel bounds the rows' sum
            // by Vwp,Rd / beta (6.2.7.2(7)).
            double Fc = FcTrave;
            if (anima) {
                // The compressed flange's push through the plate on the web.
                r.FcColonna = toppa(std::min(t.b, bp), t.tf + 2 * std::sqrt(2.0) * d.af + 2 * tp);
                // With a beam on each face the two compressed flanges bear
                // on each other through the web: the web takes only the
                // unbalance, by its own rows below.
                Fc = dueLati ? FcTrave : std::min(FcTrave, costole ? FcCostole : r.FcColonna);
            } else if (colonna) {
                const double beff = t.tf + 2 * std::sqrt(2.0) * d.af + 5 * (c.tf + c.r) + tp;
                const double lp = 0.932 * std::sqrt(beff * dwc * d.fyColonna / (210000.0 * c.tw * c.tw));
                const double rho = lp <= 0.72 ? 1.0 : (lp - 0.2) / (lp * lp);
                r.FcColonna = omega(beff) * r.kwc * rho * beff * c.tw * d.fyColonna / GammaM1();
                Fc = std::min({FcTrave, costole ? FcCostole : r.FcColonna, VwpRd / r.Beta});
                // The plate reaches over the web in tension and in
                // compression (6.2.6.1(10)): from the end plate's top down
                // past the compression zone's spread under the flange.
                if (piatto)
                    r.lPiattoAnima = std::ceil(hpFlangia - t.tf / 2 + beff / 2);
            }
            const auto riga = [&](double mm, double circ, double nc, double ee) {
                const double l1 = std::min(circ, nc), l2 = nc;
                const double n = std::min(ee, 1.25 * mm);
                const double f1 = 4 * (0.25 * l1 * tp * tp * d.fy / GammaM0()) / mm;
                const double f2 = (2 * (0.25 * l2 * tp * tp * d.fy / GammaM0()) + n * 2 * FtRd) / (mm + n);
                return std::min({f1, f2, 2 * FtRd});
            };
            const auto animaTesa = [&](double circ, double nc) { return std::min(circ, nc) * t.tw * d.fy / GammaM0(); };
            double fr1 = rasa ? std::min(riga(m, circ2, nc2, e), animaTesa(circ2, nc2)) : riga(mx, circ1, nc1, std::min(e, d.ex));
            double fr2 = rasa ? std::min(riga(m, circI, ncI, e), animaTesa(circI, ncI))
                              : std::min(riga(m, circ2, nc2, e), animaTesa(circ2, nc2));
            if (colonna && !dueLati) {
                fr1 = std::min(fr1, Fr1C);
                fr2 = std::min(fr2, Fr2C);
                // The group of the two rows on the column (6.2.7.2(9)), and
                // with stiffeners the pair at the pulled flange.
                const double gruppo = costole ? (anima ? FtCostole : std::min(GruppoC, FtCostole)) : GruppoC;
                if (fr1 + fr2 > gruppo)
                    fr2 = std::max(gruppo - fr1, 0.0);
            }
            if (rasa) {
                // The two rows, each at its own least, as one T-stub of four
                // bolts, and the beam's web in tension over its length.
                const double l1 = std::min(circG, ncG), n = std::min(e, 1.25 * m);
                const double g1 = 4 * (0.25 * l1 * tp * tp * d.fy / GammaM0()) / m;
                const double g2 = (2 * (0.25 * ncG * tp * tp * d.fy / GammaM0()) + n * 4 * FtRd) / (m + n);
                r.FrGruppo = std::min({g1, g2, 4 * FtRd, animaTesa(circG, ncG)});
                if (fr1 + fr2 > r.FrGruppo)
                    fr2 = std::max(r.FrGruppo - fr1, 0.0);
            }
            if (colonna)
                r.Fr1Colonna = Fr1C, r.Fr2Colonna = Fr2C, r.GruppoColonna = GruppoC;
            // The compression flange (and on a column its web in compression
            // and in shear) bounds the sum of the rows.
            if (fr1 > Fc) {
                fr1 = Fc, fr2 = 0;
            } else if (fr1 + fr2 > Fc) {
                fr2 = Fc - fr1;
            }
            r.Spessore = tp;
            r.Fr1 = fr1, r.Fr2 = fr2;
            r.MRd = fr1 * r.h1 + fr2 * r.h2;
            if (dueLati) {
                // The unbalance through the web: at each row the two plates'
                // difference, at most the larger plate's row, bounded by the
                // web alone (each row, the two together, the compressed
                // flange's patch).
                double w1 = std::min(Fr1C, fr1), w2 = std::min(Fr2C, fr2);
                if (w1 + w2 > GruppoC)
                    w2 = std::max(GruppoC - w1, 0.0);
                if (w1 > r.FcColonna) {
                    w1 = r.FcColonna, w2 = 0;
                } else if (w1 + w2 > r.FcColonna) {
                    w2 = r.FcColonna - w1;
                }
                r.MRdAnima = w1 * r.h1 + w2 * r.h2;
            }
            const auto rif = Rifollamento(b, tp, d.fu, d.e1Taglio, 0, e, d.w);
            // The minor-axis shear across the row, towards the plate's side
            // edge: each bolt end-on at e with its neighbour w away.
            const auto rifH = Rifollamento(b, tp, d.fu, e, d.w, d.e1Taglio, 0);
            r.Verifiche = {{"Momento resistente delle file tese", d.M, r.MRd, true, TUnitaVerifica::Momento},
                           {"Taglio dei bulloni della fila compressa", std::hypot(d.V, d.VFuori), 2 * FvRd, true}};
            if (d.VFuori > 0)
                r.Verifiche.push_back(VerificaRapporto("Rifollamento della flangia",
                                               std::hypot(std::abs(d.V) / 2 / rif.FbRd, d.VFuori / 2 / rifH.FbRd)));
            else
                r.Verifiche.push_back({"Rifollamento della flangia", std::abs(d.V) / 2, rif.FbRd, true});
            if (contro) {
                // The shear row's bolts on the counter-plate, its end
                // `SbordoContropiastra` beyond the plate's, its long edges
                // at the flanges' tips.
                const double e1c = d.e1Taglio + d.SbordoContropiastra, e2c = (c.h - d.w) / 2;
                const auto rc = Rifollamento(b, tp, d.fuColonna, e1c, 0, e2c, d.w);
                const auto rcH = Rifollamento(b, tp, d.fuColonna, e2c, d.w, e1c, 0);
                if (d.VFuori > 0)
                    r.Verifiche.push_back(VerificaRapporto("Rifollamento della contropiastra",
                                                   std::hypot(std::abs(d.V) / 2 / rc.FbRd, d.VFuori / 2 / rcH.FbRd)));
                else
                    r.Verifiche.push_back({"Rifollamento della contropiastra", std::abs(d.V) / 2, rc.FbRd, true});
                // Its fillets on the flange tips, per edge: half the rows'
                // pull (M over the rows' mean lever, the beam's axial force
                // of either sign added) over the plate's upper half, half the
                // shears over the counter-plate's length; the throat the
                // least that holds, at most 0.7 of the thinner part.
                const double Ft = d.M / ((r.h1 + r.h2) / 2) + std::abs(d.N);
                const double q = std::hypot(Ft / hpFlangia, std::hypot(d.V, d.VFuori) / 2 / lContro);
                const double aMax = std::floor(0.7 * std::min(c.tf, tp));
                r.aContropiastra = std::min(std::max(3.0, std::ceil(q / fvwColonna - 1e-9)), aMax);
                r.lContropiastra = lContro, r.LuceContropiastra = r.LuceAnima;
                r.Verifiche.push_back({"Saldature della contropiastra sulle ali della colonna", q,
                                       r.aContropiastra * fvwColonna, true, TUnitaVerifica::ForzaPerMm});
            } else if (anima) {
                // The shear row's bolts on the column's web, which goes on
                // past them every way; with a beam on each face both
                // beams' shears bear on it (the minor-axis shears, either
                // way, taken as adding too).
                const auto rc = Rifollamento(b, c.tw, d.fuColonna, 3 * b.d0, 0, 0, d.w);
                const auto rcH = Rifollamento(b, c.tw, d.fuColonna, 0, d.w, 3 * b.d0, 0);
                const double Vw = std::abs(d.V) + (dueLati ? d.VAltra : 0.0);
                const double VFw = d.VFuori * (dueLati ? 2 : 1);
                if (d.VFuori > 0)
                    r.Verifiche.push_back(VerificaRapporto("Rifollamento dell'anima della colonna",
                                                   std::hypot(Vw / 2 / rc.FbRd, VFw / 2 / rcH.FbRd)));
                else
                    r.Verifiche.push_back({"Rifollamento dell'anima della colonna", Vw / 2, rc.FbRd, true});
                if (dueLati)
                    r.Verifiche.push_back({"Squilibrio dei momenti sull'anima della colonna", d.MSquilibrio,
                                           r.MRdAnima, true, TUnitaVerifica::Momento});
            } else if (colonna) {
                // The shear row's bolts on the column's flange, which goes on
                // past them (alpha d by its cap fub/fu or 1), ec from its tips.
                const auto rc = Rifollamento(b, c.tf, d.fuColonna, 3 * b.d0, 0, ec, d.w);
                const auto rcH = Rifollamento(b, c.tf, d.fuColonna, ec, d.w, 3 * b.d0, 0);
                if (d.VFuori > 0)
                    r.Verifiche.push_back(VerificaRapporto("Rifollamento dell'ala della colonna",
                                                   std::hypot(std::abs(d.V) / 2 / rc.FbRd, d.VFuori / 2 / rcH.FbRd)));
                else
                    r.Verifiche.push_back({"Rifollamento dell'ala della colonna", std::abs(d.V) / 2, rc.FbRd, true});
                r.Verifiche.push_back({"Pannello d'anima della colonna a taglio", r.VwpEd, VwpRd, true});
            }
            const double NRd = fr1 + fr2;
            if (d.N != 0)
                r.Verifiche.push_back(
                    VerificaRapporto("Interazione di momento e sforzo normale", d.M / r.MRd + std::abs(d.N) / NRd));
            if (d.Mopposto > 0) {
                // The shear row beside the other flange: a row by a flange as
                // row 2, with the web in tension, the compression flange's
                // bound; rows 1 and 2 left out, on the safe side, and their
                // bolts, as many as the shear row's, take the shear.
                r.Fr3 = std::min({riga(m, circ2, nc2, e), std::min(circ2, nc2) * t.tw * d.fy / GammaM0(), Fc});
                if (colonna && !dueLati)
                    r.Fr3 = std::min(r.Fr3, costole ? std::min(Fr3C, FtCostole) : Fr3C);
                r.MRdOpposto = r.Fr3 * r.h3;
                r.Verifiche.push_back({"Momento di segno opposto, fila inferiore tesa", d.Mopposto, r.MRdOpposto, true,
                                       TUnitaVerifica::Momento});
                if (d.N != 0)
                    r.Verifiche.push_back(VerificaRapporto("Interazione di momento di segno opposto e sforzo normale",
                                                   d.Mopposto / r.MRdOpposto + std::abs(d.N) / NRd));
            }
            if (TutteSoddisfatte(r.Verifiche)) {
                r.Progettato = true;
                PartiFlangia(d, r, bp, hpFlangia, contro, anima, dueLati);
                return r;
            }
        }
        if (k == 0)
            nudo = r;
    }
    // Refused: the bare column's figures at the thickest plate, and where
    // the panel falls short even reinforced, its shear and its resistance
    // with the stiffeners and the plate.
    const double VwpRinforzato = r.VwpRd;
    r = nudo;
    if (pannelloCorto) {
        RifiutaProgetto(r, ERR_PannelloColonna);
        char v[96];
        std::snprintf(v, sizeof v, " (taglio %.2f kN, resistenza %.2f kN)", r.VwpEd / 1e3, VwpRinforzato / 1e3);
        std::string s = v;
        std::replace(s.begin(), s.end(), '.', ',');
        r.Messaggio += s;
        return r;
    }
    RifiutaProgetto(r, ERR_NessunoSpessoreFlangia);
    return r;
}

} // namespace udf::progettisti

namespace udf::progettisti {

namespace {

// The bolt's elongation length through two plates t thick: the grip with a
// washer under the head and one under the nut, plus half the head's and
// the nut's heights (Table 6.2), of the series' heads (ISO 4014), nuts
// (ISO 4032) and washers (ISO 7089).
double LunghezzaAllungamento(int d, double t)
{
    if (const TMisureBullone* m = MisureBullone(d))
        return 2 * t + 2 * m->Rondella + (m->Testa + m->Dado) / 2;
    return 2 * t;
}

double Su5Flangia(double v) { return std::ceil(v / 5 - 1e-9) * 5; }

// The T-stub of an end plate's row beyond a flange (Table 6.6, the
// extension: mx, ex, e, w, bp) bent against that flange, two bolts, with the
// prying (Lb <= Lb*) or without it (Table 6.2).
struct TTStubFlangia {
    double m = 0, n = 0, l1 = 0, l2 = 0, Mpl1 = 0, Mpl2 = 0, LbStella = 0, FTRd = 0;
    bool Leva = false;
    // The prying force under the row's pull F: (F m - 2 Mpl,2) / n once the
    // plate has yielded at the flange, none before it or without prying.
    double Q(double F) const { return Leva ? std::max(0.0, (F * m - 2 * Mpl2) / n) : 0.0; }
};
TTStubFlangia TStubFlangia(double mx, double e, double ex, double w, double bp, double t, double fy,
                           const TBullone& b, double Lb)
{
    TTStubFlangia r;
    r.m = mx;
    const double cp = std::min({2 * kPiGreco * mx, kPiGreco * mx + w, kPiGreco * mx + 2 * e});
    const double nc = std::min({4 * mx + 1.25 * ex, e + 2 * mx + 0.625 * ex, 0.5 * bp, 0.5 * w + 2 * mx + 0.625 * ex});
    r.l1 = std::min(cp, nc), r.l2 = nc;
    r.n = std::min({e, ex, 1.25 * mx});
    r.Mpl1 = 0.25 * r.l1 * t * t * fy / GammaM0();
    r.Mpl2 = 0.25 * r.l2 * t * t * fy / GammaM0();
    const double FtRd = ResistenzaTrazione(b);
    r.LbStella = 8.8 * mx * mx * mx * b.As * 2 / (r.l1 * t * t * t);
    r.Leva = Lb <= r.LbStella;
    if (r.Leva)
        r.FTRd = std::min({4 * r.Mpl1 / mx, (2 * r.Mpl2 + r.n * 2 * FtRd) / (mx + r.n), 2 * FtRd});
    else
        r.FTRd = std::min(2 * r.Mpl1 / mx, 2 * FtRd);
    return r;
}

// The greatest tension of the two sides under N and M, each side in
// tension at the lever zT or compressed at zC (the resistances taken as 1
// and as none: the ratio is then the tension itself).
double TrazioneLato(double N, double M, double zT, double zC)
{
    return ParteTesaECompressa(N, M, zT, zC, 1.0, std::numeric_limits<double>::infinity()).first;
}

} // namespace

TFlangiaColonna ProgettaFlangiaColonna(const TDatiFlangiaColonna& d)
{
    TFlangiaColonna r;
    const std::array<const TProfiloI*, 2> colonne{&d.Inferiore, &d.Superiore};
    const bool numeri = std::isfinite(d.Nmax) && std::isfinite(d.Nmin) && std::isfinite(d.M) && std::isfinite(d.V) &&
                        std::isfinite(d.VFuori) && std::isfinite(d.Mdebole);
    if (!ProfiloValido(d.Inferiore) || !ProfiloValido(d.Superiore) || !numeri || d.Nmax < d.Nmin || d.M < 0 ||
        d.V < 0 || d.VFuori < 0 || d.Mdebole < 0 || !(d.fy > 0) || !(d.fu > 0) || !(d.BetaW > 0) ||
        d.Diametri.empty() || d.Spessori.empty()) {
        RifiutaProgetto(r, ERR_DatiNonValidi);
        return r;
    }
    const double fvw = ResistenzaSaldaturaUnitaria(d.fu, d.BetaW);
    // Each column's fillets: the flange's (its outer face, and the inner
    // ones beside the web clear of the root radii) take the flange's pull
    // M / (h - tf) + N / 2, half the weak-axis moment bending the weld
    // line b long, half the shear across; the web's two the shear in its
    // plane over its straight part.
    std::array<double, 2> fAla{}, fAnima{};
    for (std::size_t j = 0; j < 2; ++j) {
        const auto& c = *colonne[j];
        const double Lf = 2 * c.b - c.tw - 2 * c.r, Lw = 2 * (c.h - 2 * c.tf - 2 * c.r);
        const double tiro = std::max({0.0, d.Nmax / 2 + d.M / (c.h - c.tf), d.Nmin / 2 + d.M / (c.h - c.tf)});
        fAla[j] = std::hypot(tiro / Lf + (d.Mdebole / 2) / (c.b * c.b / 6), d.VFuori / 2 / Lf);
        fAnima[j] = d.V / Lw;
    }
    const auto gola = [&](double f) { return std::max(3.0, std::ceil(f / fvw - 1e-9)); };
    const double tfMin = std::min(d.Inferiore.tf, d.Superiore.tf), twMin = std::min(d.Inferiore.tw, d.Superiore.tw);
    r.af = std::min(gola(std::max(fAla[0], fAla[1])), std::floor(0.7 * tfMin));
    r.aw = std::min(gola(std::max(fAnima[0], fAnima[1])), std::floor(0.7 * twMin));
    const double hM = std::max(d.Inferiore.h, d.Superiore.h);
    r.bp = std::max(d.Inferiore.b, d.Superiore.b);
    // The compressed flange's centre of the shorter lever.
    r.zC = std::min((d.Inferiore.h - d.Inferiore.tf) / 2, (d.Superiore.h - d.Superiore.tf) / 2);
    // The shallower column's flange compressed (its size, at the worse
    // axial force) and its offset from the deeper one's.
    const auto& basso = d.Inferiore.h - d.Inferiore.tf <= d.Superiore.h - d.Superiore.tf ? d.Inferiore : d.Superiore;
    const auto& alto = &basso == &d.Inferiore ? d.Superiore : d.Inferiore;
    const double sfalsamento = ((alto.h - alto.tf) - (basso.h - basso.tf)) / 2, bMin = basso.b;
    const double Fc = std::max({0.0, -d.Nmin / 2 + d.M / (basso.h - basso.tf), -d.Nmax / 2 + d.M / (basso.h - basso.tf)});
    int errore = ERR_NessunaFlangiaColonna;
    bool geometria = false;
    std::vector<TVerifica> ultime;
    for (double t : d.Spessori) {
        // The welds within 0.7 of the plate too.
        if (!(t > 0) || r.af > 0.7 * t || r.aw > 0.7 * t)
            continue;
        for (int diametro : d.Diametri) {
            const TBullone b = Bullone(diametro, d.Classe);
            const double e = Su5Flangia(1.5 * b.d0), ex = e;
            const double w = r.bp - 2 * e;
            if (const int k = ControllaDistanze(b.d0, ex, e, 0, w); k != ERR_Nessuno) {
                if (!geometria)
                    errore = k;
                continue;
            }
            geometria = true;
            // The row clear of the flange's weld by the nut's half width.
            const double s = Su5Flangia(std::sqrt(2.0) * r.af + b.e / 2);
            const double Lb = LunghezzaAllungamento(diametro, t);
            const double zT = hM / 2 + s;
            std::array<TTStubFlangia, 2> ts;
            for (std::size_t j = 0; j < 2; ++j) {
                const double mx = s + (hM - colonne[j]->h) / 2 - 0.8 * r.af * std::sqrt(2.0);
                ts[j] = TStubFlangia(mx, e, ex, w, r.bp, t, d.fy, b, Lb);
            }
            // The pulled row: the strong axis's at the worse axial force,
            // and the weak axis's pull of one line taken on the whole row.
            const double Ft = std::max(TrazioneLato(d.Nmax, d.M, zT, r.zC), TrazioneLato(d.Nmin, d.M, zT, r.zC)) +
                              d.Mdebole / w;
            const double FtRd = ResistenzaTrazione(b), FvRd = ResistenzaTaglio(b);
            const double Fv = std::hypot(d.V, d.VFuori) / 4;
            const double FtBullone = Ft > 0 ? std::max((Ft + ts[0].Q(Ft)) / 2, (Ft + ts[1].Q(Ft)) / 2) : 0.0;
            std::vector<TVerifica> v;
            v.push_back({"Riga di bulloni tesa: flangia della colonna inferiore (T-stub)", Ft, ts[0].FTRd, true});
            v.push_back({"Riga di bulloni tesa: flangia della colonna superiore (T-stub)", Ft, ts[1].FTRd, true});
            v.push_back({"Taglio dei bulloni", Fv, FvRd, true});
            v.push_back(VerificaRapporto("Bulloni a taglio e trazione (con la forza di leva)", Fv / FvRd + FtBullone / (1.4 * FtRd)));
            v.push_back({"Punzonamento della flangia", FtBullone, ResistenzaPunzonamento(b, t, d.fu), true});
            const auto lungo = Rifollamento(b, t, d.fu, ex, 0, e, w);
            const auto traverso = Rifollamento(b, t, d.fu, e, w, ex, 0);
            v.push_back(VerificaRapporto("Rifollamento delle flange", std::hypot(d.V / 4 / lungo.FbRd, d.VFuori / 4 / traverso.FbRd)));
            // Columns of different depths: the shallower one's compressed
            // flange bears on the plates beside the deeper one's, the two
            // plates in contact bent as two cantilevers side by side over
            // the distance between the flanges' centres, on the shallower
            // flange's width (EN 1993-1-1 6.2.5, plastic).
            if (sfalsamento > 0)
                v.push_back({"Flange compresse fra le ali delle due colonne (flessione)", Fc * sfalsamento,
                             2 * 0.25 * bMin * t * t * d.fy / GammaM0(), true, TUnitaVerifica::Momento});
            const char* nomi[] = {"inferiore", "superiore"};
            for (std::size_t j = 0; j < 2; ++j) {
                v.push_back({std::string("Saldature delle ali della colonna ") + nomi[j] + " (per mm)", fAla[j],
                             fvw * r.af, true, TUnitaVerifica::ForzaPerMm});
                v.push_back({std::string("Saldature dell'anima della colonna ") + nomi[j] + " (per mm)", fAnima[j],
                             fvw * r.aw, true, TUnitaVerifica::ForzaPerMm});
            }
            ultime = v;
            r.Verifiche = v;
            if (TutteSoddisfatte(v)) {
                r.Diametro = diametro, r.Spessore = t, r.w = w, r.e = e, r.ex = ex, r.s = s;
                r.hp = hM + 2 * (s + ex);
                r.Ft = Ft, r.zT = zT, r.mInf = ts[0].m, r.mSup = ts[1].m;
                r.FTRdInf = ts[0].FTRd, r.FTRdSup = ts[1].FTRd, r.TrazioneBullone = FtBullone;
                r.Leva = ts[0].Leva || ts[1].Leva;
                r.Progettato = true;
                // The two plates, the four bolts through both, each
                // column's fillets on its plate.
                r.Parti.Piastra("Flangia di colonna", d.fy, t, r.bp, r.hp, 2);
                r.Parti.Bulloni_(diametro, d.Classe, 2 * t, 4);
                for (const auto* c : colonne) {
                    r.Parti.Saldatura(r.af, 2 * (2 * c->b - c->tw - 2 * c->r));
                    r.Parti.Saldatura(r.aw, 2 * (c->h - 2 * c->tf - 2 * c->r));
                }
                return r;
            }
        }
    }
    r.Verifiche = ultime;
    RifiutaProgetto(r, errore);
    return r;
}


namespace {

// The beam's lower flange under a row of two bolts pulling it off the
// plate, as an unstiffened column flange (EN 1993-1-8 Table 6.4, the row
// on its own): leff,cp 2 pi m, leff,nc 4 m + 1.25 e; a row `e1` from the
// beam's end min(2 pi m, pi m + 2 e1) and min(4 m + 1.25 e, 2 m + 0.625 e +
// e1) (e1 0: no end). Table 6.2 as for the plate's extension.
TTStubFlangia TStubAlaTrave(double m, double e, double e1, double t, double fy, const TBullone& b, double Lb)
{
    TTStubFlangia r;
    r.m = m;
    double cp = 2 * kPiGreco * m, nc = 4 * m + 1.25 * e;
    if (e1 > 0)
        cp = std::min(cp, kPiGreco * m + 2 * e1), nc = std::min(nc, 2 * m + 0.625 * e + e1);
    r.l1 = std::min(cp, nc), r.l2 = nc;
    r.n = std::min(e, 1.25 * m);
    r.Mpl1 = 0.25 * r.l1 * t * t * fy / GammaM0();
    r.Mpl2 = 0.25 * r.l2 * t * t * fy / GammaM0();
    const double FtRd = ResistenzaTrazione(b);
    r.LbStella = 8.8 * m * m * m * b.As * 2 / (r.l1 * t * t * t);
    r.Leva = Lb <= r.LbStella;
    if (r.Leva)
        r.FTRd = std::min({4 * r.Mpl1 / m, (2 * r.Mpl2 + r.n * 2 * FtRd) / (m + r.n), 2 * FtRd});
    else
        r.FTRd = std::min(2 * r.Mpl1 / m, 2 * FtRd);
    return r;
}

// One pair of a seat's stiffeners as a strut (EN 1993-1-5 9.4, EN 1993-1-1
// 6.3.1.2 curve c); `esterno` the web beyond the pair on its outer side
// (the beam's end), negative when the web runs on.
struct TIrrigidimenti {
    double hs = 0, As = 0, lambda = 0, chi = 0, NbRd = 0;
};
TIrrigidimenti CoppiaIrrigidimenti(const TProfiloI& t, double fy, double bs, double ts, double esterno)
{
    const double eps = std::sqrt(235 / fy), hw = t.h - 2 * t.tf;
    const double fuori = esterno < 0 ? 15 * eps * t.tw : std::min(15 * eps * t.tw, esterno);
    const double web = 15 * eps * t.tw + fuori + ts;
    TIrrigidimenti r;
    r.hs = hw - 2 * t.r;
    r.As = 2 * bs * ts + web * t.tw;
    const double I = ts * std::pow(2 * bs + t.tw, 3) / 12 + (web - ts) * std::pow(t.tw, 3) / 12;
    r.lambda = 0.75 * hw / std::sqrt(I / r.As) / (93.9 * eps);
    const double phi = 0.5 * (1 + 0.49 * (r.lambda - 0.2) + r.lambda * r.lambda);
    r.chi = std::min(1.0, 1 / (phi + std::sqrt(phi * phi - r.lambda * r.lambda)));
    r.NbRd = r.chi * r.As * fy / GammaM1();
    return r;
}

} // namespace

// The web of an I beam under a force through its flange (EN 1993-1-5 6):
// ss the stiff bearing, c its distance from the beam's end (negative: no
// end near, type (a) with kF 6; else type (c), kF 2 + 6 (ss + c) / hw at
// most 6). Fcr 0.9 kF E tw³ / hw (6.4), m1 fy bf / (fy tw), m2 0.02 (hw /
// tf)² when lambdaF exceeds 0.5, else 0 (6.5); ly ss + 2 tf (1 + sqrt(m1 +
// m2)) of type (a), of type (c) the lesser of le + tf sqrt(m1 / 2 + (le /
// tf)² + m2) and le + tf sqrt(m1 + m2), le kF E tw² / (2 fy hw) at most ss
// + c; chiF 0.5 / lambdaF at most 1 (6.4); FRd fy chiF ly tw / gammaM1 (6.2).
TAnimaForzaLocale AnimaForzaLocale(const TProfiloI& p, double fy, double ss, double c)
{
    constexpr double E = 210000;
    const double hw = p.h - 2 * p.tf;
    const double kF = c < 0 ? 6.0 : std::min(6.0, 2 + 6 * (ss + c) / hw);
    const double Fcr = 0.9 * kF * E * p.tw * p.tw * p.tw / hw;
    const double m1 = p.b / p.tw;
    const auto ly = [&](double m2) {
        if (c < 0)
            return ss + 2 * p.tf * (1 + std::sqrt(m1 + m2));
        const double le = std::min(kF * E * p.tw * p.tw / (2 * fy * hw), ss + c);
        return std::min(le + p.tf * std::sqrt(m1 / 2 + (le / p.tf) * (le / p.tf) + m2), le + p.tf * std::sqrt(m1 + m2));
    };
    double l = ly(0.02 * (hw / p.tf) * (hw / p.tf));
    double lambda = std::sqrt(l * p.tw * fy / Fcr);
    if (lambda <= 0.5) {
        l = ly(0);
        lambda = std::sqrt(l * p.tw * fy / Fcr);
    }
    const double chi = std::min(1.0, 0.5 / lambda);
    return {l, fy * chi * l * p.tw / GammaM1()};
}

std::string TestaTrasversaleDaVerificare(double HFuori)
{
    if (!(std::abs(HFuori) >= 10))
        return {};
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", std::abs(HFuori) / 1e3);
    std::string v = b;
    std::replace(v.begin(), v.end(), '.', ',');
    return "non verificato il passaggio della forza trasversale di " + v +
           " kN dall'ala inferiore nella trave (flessione dell'anima fuori dal suo piano o torsione della trave, "
           "secondo i ritegni della trave): da verificare a parte";
}

TTestaColonna ProgettaTestaColonna(const TDatiTestaColonna& d)
{
    TTestaColonna r;
    const auto& c = d.Colonna;
    const auto& t = d.Trave;
    const bool numeri = std::isfinite(d.R) && std::isfinite(d.Rsu) && std::isfinite(d.H) && std::isfinite(d.HFuori);
    if (!ProfiloValido(c) || !ProfiloValido(t) || !numeri || d.R < 0 || d.Rsu < 0 || d.H < 0 || d.HFuori < 0 ||
        !(d.fy > 0) || !(d.fu > 0) || !(d.BetaW > 0) || d.Diametri.empty() || d.Spessori.empty()) {
        RifiutaProgetto(r, ERR_DatiNonValidi);
        return r;
    }
    const double fvw = ResistenzaSaldaturaUnitaria(d.fu, d.BetaW);
    // The column's fillets: each flange's (outer face and inner ones clear
    // of the root radii) half the uplift and half the force across, the
    // web's two the force along the beam.
    const double Lf = 2 * c.b - c.tw - 2 * c.r, Lw = 2 * (c.h - 2 * c.tf - 2 * c.r);
    const double fAla = std::hypot(d.Rsu / 2 / Lf, d.HFuori / 2 / Lf), fAnima = d.H / Lw;
    const auto gola = [&](double f) { return std::max(3.0, std::ceil(f / fvw - 1e-9)); };
    r.af = std::min(gola(fAla), std::floor(0.7 * c.tf));
    r.aw = std::min(gola(fAnima), std::floor(0.7 * c.tw));
    r.Bp = std::max(c.b, t.b);
    // The seat's stiffeners: the outstand to the beam flange's edge less
    // 5 mm, the thicknesses of the list keeping it within class 3 (an
    // outstand in compression, c / t <= 14 e, EN 1993-1-1 Table 5.2); each
    // stiffener's inner corners cut to clear the root radii, its end on the
    // lower flange bs - r long, which must hold a fillet long enough to
    // carry load (30 mm at least, EN 1993-1-8 4.5.2).
    std::vector<double> spessoriSedia;
    double bs = 0, appoggio = 0;
    if (d.Sedia) {
        const double eps = std::sqrt(235 / d.fy);
        bs = std::floor(((t.b - t.tw) / 2 - 5) / 5) * 5;
        appoggio = bs - t.r;
        for (double x : d.SpessoriIrrigidimenti)
            if (x > 0 && bs / x <= 14 * eps)
                spessoriSedia.push_back(x);
        if (!(bs > 0) || appoggio < 30 || spessoriSedia.empty()) {
            RifiutaProgetto(r, ERR_SpazioInsufficiente);
            return r;
        }
    }
    int errore = ERR_NessunaTestaColonna;
    bool geometria = false, sediaVerificata = false;
    std::vector<TVerifica> ultime;
    for (double tp : d.Spessori) {
        if (!(tp > 0) || r.af > 0.7 * tp || r.aw > 0.7 * tp)
            continue;
        for (int diametro : d.Diametri) {
            const TBullone b = Bullone(diametro, d.Classe);
            // The bolts on the beam's flange 1.5 d0 from its edges; the
            // flange's m from the web's root radius must leave room.
            const double e = Su5Flangia(1.5 * b.d0), ex = e, w = t.b - 2 * e;
            const double ePiastra = (r.Bp - w) / 2;
            const double mTrave = w / 2 - t.tw / 2 - 0.8 * t.r;
            int k = ControllaDistanze(b.d0, ex, e, 0, w);
            if (k == ERR_Nessuno && mTrave <= b.e / 2)
                k = ERR_SpazioInsufficiente;
            if (k != ERR_Nessuno) {
                if (!geometria)
                    errore = k;
                continue;
            }
            geometria = true;
            const double s = Su5Flangia(std::sqrt(2.0) * r.af + b.e / 2);
            const double p1 = c.h + 2 * s;
            const double Lb = LunghezzaAllungamento(diametro, (tp + t.tf) / 2);
            const auto piastra = TStubFlangia(s - 0.8 * r.af * std::sqrt(2.0), ePiastra, ex, w, r.Bp, tp, d.fy, b, Lb);
            const auto ala = TStubAlaTrave(mTrave, e, d.Passante ? 0 : ex, t.tf, d.fy, b, Lb);
            const auto anima = AnimaForzaLocale(t, d.fy, c.h, d.Passante ? -1 : s + ex);
            const double Ft = d.Rsu / 2;
            const double FtRd = ResistenzaTrazione(b), FvRd = ResistenzaTaglio(b);
            const double Fv = std::hypot(d.H, d.HFuori) / 4;
            const double FtBullone = Ft > 0 ? (Ft + std::max(piastra.Q(Ft), ala.Q(Ft))) / 2 : 0.0;
            const double tMin = std::min(tp, t.tf);
            std::vector<TVerifica> v;
            TIrrigidimenti irr;
            double ts = 0, as = 0, asAla = 0;
            if (d.Sedia) {
                // The least thickness whose every check of the seat holds
                // (the thickest's checks shown when none does).
                std::vector<TVerifica> sedia;
                for (double x : spessoriSedia) {
                    ts = x;
                    irr = CoppiaIrrigidimenti(t, d.fy, bs, ts, d.Passante ? -1 : s + ex + c.tf / 2 - ts / 2);
                    // Four fillets of one pair, along the stiffeners' height,
                    // carry its share of the reaction into the web.
                    const double q = d.R / 2 / (4 * irr.hs);
                    as = std::min(gola(q), std::floor(0.7 * std::min(ts, t.tw)));
                    // The pair's ends bear on the lower flange (their cross
                    // section in compression, EN 1993-1-1 6.2.4); their four
                    // fillets on it carry the same share should the ends
                    // not bear, each at most a sixth of its length.
                    const double qAla = d.R / 2 / (4 * appoggio);
                    asAla = std::min({gola(qAla), std::floor(0.7 * std::min(ts, t.tf)), std::floor(appoggio / 6)});
                    sedia.clear();
                    sedia.push_back({"Irrigidimenti della sedia sotto la reazione (instabilità)", d.R / 2, irr.NbRd, true});
                    sedia.push_back({"Saldature degli irrigidimenti sull'anima (per mm)", q, fvw * as, true, TUnitaVerifica::ForzaPerMm});
                    sedia.push_back({"Irrigidimenti della sedia: appoggio sulla piattabanda", d.R / 2,
                                     2 * appoggio * ts * d.fy / GammaM0(), true});
                    sedia.push_back({"Saldature degli irrigidimenti sulla piattabanda (per mm)", qAla, fvw * asAla, true,
                                     TUnitaVerifica::ForzaPerMm});
                    if (TutteSoddisfatte(sedia))
                        break;
                }
                sediaVerificata = sediaVerificata || TutteSoddisfatte(sedia);
                v = sedia;
            } else {
                v.push_back({"Anima della trave sotto la reazione (forza locale)", d.R, anima.FRd, true});
            }
            v.push_back({"Riga di bulloni tesa: piastra di testa (T-stub)", Ft, piastra.FTRd, true});
            v.push_back({"Riga di bulloni tesa: ala della trave (T-stub)", Ft, ala.FTRd, true});
            v.push_back({"Taglio dei bulloni", Fv, FvRd, true});
            v.push_back(VerificaRapporto("Bulloni a taglio e trazione (con la forza di leva)", Fv / FvRd + FtBullone / (1.4 * FtRd)));
            v.push_back({"Punzonamento della piastra o dell'ala", FtBullone, ResistenzaPunzonamento(b, tMin, d.fu), true});
            const auto lungo = Rifollamento(b, tMin, d.fu, ex, p1, std::min(e, ePiastra), w);
            const auto traverso = Rifollamento(b, tMin, d.fu, std::min(e, ePiastra), w, ex, p1);
            v.push_back(VerificaRapporto("Rifollamento della piastra o dell'ala",
                                 std::hypot(d.H / 4 / lungo.FbRd, d.HFuori / 4 / traverso.FbRd)));
            v.push_back({"Saldature delle ali della colonna (per mm)", fAla, fvw * r.af, true, TUnitaVerifica::ForzaPerMm});
            v.push_back({"Saldature dell'anima della colonna (per mm)", fAnima, fvw * r.aw, true, TUnitaVerifica::ForzaPerMm});
            ultime = v;
            if (TutteSoddisfatte(v)) {
                r.Verifiche = v;
                r.Diametro = diametro, r.Spessore = tp, r.w = w, r.e = e, r.ex = ex, r.s = s;
                r.Lp = c.h + 2 * (s + ex);
                r.ss = c.h, r.ly = anima.ly, r.FRdAnima = anima.FRd;
                r.FTRdPiastra = piastra.FTRd, r.FTRdTrave = ala.FTRd, r.TrazioneBullone = FtBullone;
                if (d.Sedia) {
                    r.bs = bs, r.ts = ts, r.as = as, r.hs = irr.hs, r.As = irr.As;
                    r.cs = t.r, r.AAppoggio = 2 * appoggio * ts, r.FRdAppoggio = r.AAppoggio * d.fy / GammaM0();
                    r.asAla = asAla;
                    r.LambdaS = irr.lambda, r.ChiS = irr.chi, r.NbRdS = irr.NbRd;
                }
                r.Parziale = TestaTrasversaleDaVerificare(d.HFuori);
                r.Progettato = true;
                // The plate, its four bolts through it and the beam's
                // flange, the column's fillets on it; the seat's stiffeners,
                // a pair over each column flange, welded on both faces to
                // the web and at their ends to the flange.
                r.Parti.Piastra("Piastra di testa", d.fy, tp, r.Bp, r.Lp);
                r.Parti.Bulloni_(diametro, d.Classe, tp + t.tf, 4);
                r.Parti.Saldatura(r.af, 2 * (2 * c.b - c.tw - 2 * c.r));
                r.Parti.Saldatura(r.aw, 2 * (c.h - 2 * c.tf - 2 * c.r));
                if (d.Sedia) {
                    r.Parti.Piastra("Irrigidimento", d.fy, r.ts, r.bs, r.hs, 4);
                    r.Parti.Saldatura(r.as, 4 * 2 * r.hs);
                    r.Parti.Saldatura(r.asAla, 4 * 2 * (r.bs - r.cs));
                }
                return r;
            }
        }
    }
    r.Verifiche = ultime;
    // Where the bolts fit, a seat no thickness makes hold is the fault.
    RifiutaProgetto(r, d.Sedia && geometria && !sediaVerificata ? ERR_NessunaSedia : errore);
    return r;
}

TTestaCA ProgettaTestaCA(const TDatiTestaCA& d)
{
    TTestaCA r;
    const auto& t = d.Trave;
    const bool numeri = std::isfinite(d.R) && std::isfinite(d.Rsu) && std::isfinite(d.H) && std::isfinite(d.HFuori) &&
                        std::isfinite(d.hef) && std::isfinite(d.hSupporto) && std::isfinite(d.Bs) && std::isfinite(d.Ls);
    if (!ProfiloValido(t) || !numeri || d.R < 0 || d.Rsu < 0 || d.H < 0 || d.HFuori < 0 || !(d.fy > 0) ||
        !(d.fu > 0) || !(d.BetaW > 0) || !(d.fck > 0) || !(d.BMax > 0) || !(d.LMax > 0) || !std::isfinite(d.BMax) ||
        !std::isfinite(d.LMax) || d.Diametri.empty() || d.Spessori.empty()) {
        RifiutaProgetto(r, ERR_DatiNonValidi);
        return r;
    }
    const double fvw = ResistenzaSaldaturaUnitaria(d.fu, d.BetaW);
    const auto gola = [&](double f) { return std::max(3.0, std::ceil(f / fvw - 1e-9)); };
    const double Bs = d.Bs > 0 ? d.Bs : d.BMax, Ls = d.Ls > 0 ? d.Ls : d.LMax;
    const double V = std::hypot(d.H, d.HFuori), Ft = d.Rsu / 4, Fv = V / 4;
    bool entra = false, acciaio = false;
    std::vector<TVerifica> ultime;
    for (double tp : d.Spessori) {
        if (!(tp > 0))
            continue;
        for (int diametro : d.Diametri) {
            const TAcciaioTirafondi acc = AcciaioTirafondi(d.Tirafondi, diametro, d.Classe);
            // The hole and the nut of the anchor's thread.
            const TBullone b = Bullone(diametro, acc.Barra ? "8.8" : d.Classe);
            const double e = Su5Flangia(1.5 * b.d0);
            // From the plate as long as it is wide with the least fillet.
            const double inizio = std::ceil((t.b + 2 * (Su5Flangia(3 * std::sqrt(2.0) + b.e / 2) + e)) / 10 - 1e-9) * 10;
            for (double Lp = inizio; Lp <= d.LMax + 1e-9; Lp += 10) {
                // The flange's two fillets, each the plate's length.
                const double fw = std::hypot(d.Rsu, d.H, d.HFuori) / (2 * Lp);
                const double a = std::min(gola(fw), std::floor(0.7 * std::min(t.tf, tp)));
                // The anchors clear of the fillet by the nut's half width.
                const double sa = Su5Flangia(std::sqrt(2.0) * a + b.e / 2);
                const double Bp = t.b + 2 * (sa + e), p = Lp - 2 * e;
                if (Bp > d.BMax + 1e-9 || ControllaDistanze(b.d0, e, e, p, Bp - 2 * e) != ERR_Nessuno)
                    continue;
                entra = true;
                const double alfa = AlfaAppoggio(Bp, Lp, Bs, Ls, d.hSupporto), fjd = Fjd(d.fck, alfa);
                // Flange and plate bend each on its own under the web: their
                // plastic moments add, as one plate sqrt(tf² + tp²) thick.
                const double c = LarghezzaAggiuntiva(std::hypot(t.tf, tp), d.fy, fjd);
                const double cP = LarghezzaAggiuntiva(tp, d.fy, fjd);
                const double beff = std::min({t.tw + 2 * c, t.b + 2 * cP, Bp});
                const double NRd = beff * Lp * fjd;
                const auto anima = AnimaForzaLocale(t, d.fy, Lp, d.Passante ? -1 : 0);
                const double m = sa - 0.8 * a * std::sqrt(2.0);
                const auto ts = TStubTirafondi(m, e, e, p, Lp, tp, d.fy, 2 * acc.FtRd);
                std::vector<TVerifica> v;
                v.push_back({"Compressione sul calcestruzzo", d.R, NRd, true});
                v.push_back({"Anima della trave sotto la reazione (forza locale)", d.R, anima.FRd, true});
                if (d.Rsu > 0) {
                    v.push_back({"Sollevamento: tirafondi e flessione della piastra", d.Rsu, 2 * ts.FTRd, true});
                    // The web lifts the flange, held at its edges by the
                    // fillets: each half a cantilever from the root radius,
                    // the plate's length long (EN 1993-1-1 6.2.5, plastic).
                    const double mAla = (t.b - t.tw) / 2 - 0.8 * t.r;
                    v.push_back({"Sollevamento: flessione dell'ala della trave", d.Rsu,
                                 2 * 0.25 * Lp * t.tf * t.tf * d.fy / GammaM0() / mAla, true});
                    v.push_back({"Punzonamento della piastra", Ft, ResistenzaPunzonamento(b, tp, d.fu), true});
                }
                v.push_back({"Taglio dei tirafondi", V, 4 * acc.FvRd, true});
                if (d.Rsu > 0)
                    v.push_back(VerificaRapporto("Tirafondi a taglio e trazione", acc.Interazione(Ft, Fv)));
                v.push_back({"Saldature dell'ala della trave sulla piastra (per mm)", fw, fvw * a, true,
                             TUnitaVerifica::ForzaPerMm});
                ultime = v;
                if (!TutteSoddisfatte(v))
                    continue;
                acciaio = true;
                // The concrete round the anchors, which take the uplift and
                // every horizontal force: the pair beyond one flange edge
                // stands along the beam.
                bool daVerificare = false;
                if (Ft > 0 || Fv > 0) {
                    if (d.hef <= 0) {
                        daVerificare = true;
                    } else {
                        TDatiCalcestruzzoTirafondi k;
                        k.hef = d.hef, k.hSupporto = d.hSupporto, k.fck = d.fck, k.B = Lp, k.L = Bp;
                        k.Bs = Ls, k.Ls = Bs, k.DistBordo = e, k.Diametro = diametro;
                        k.Nt = d.Rsu, k.Nlato = d.Rsu / 2, k.Ft = Ft, k.V = V, k.Tipo = d.Tirafondi, k.TauRk = d.TauRk;
                        k.Supporto = d.Muro ? "nel muro" : "nella colonna";
                        const auto cv = VerificheCalcestruzzoTirafondi(k);
                        v.insert(v.end(), cv.begin(), cv.end());
                        ultime = v;
                        if (!TutteSoddisfatte(cv))
                            continue;
                    }
                }
                r.Verifiche = v;
                r.Diametro = diametro, r.Spessore = tp, r.Bp = Bp, r.Lp = Lp, r.e = e, r.s = sa, r.p = p, r.a = a;
                r.Alfa = alfa, r.fjd = fjd, r.c = c, r.cPiastra = cP, r.beff = beff, r.Aeff = beff * Lp, r.NRd = NRd;
                r.ly = anima.ly, r.FRdAnima = anima.FRd, r.m = m, r.LeffTirafondi = ts.l1, r.FTRd = ts.FTRd;
                r.TrazioneTirafondo = Ft, r.CalcestruzzoDaVerificare = daVerificare;
                r.Parziale = TestaTrasversaleDaVerificare(d.HFuori);
                r.Progettato = true;
                // The plate, its four anchors (as a base's), the flange's
                // fillet along each edge over the plate.
                r.Parti.Piastra("Piastra d'appoggio", d.fy, tp, Bp, Lp);
                r.Parti.Bulloni.push_back({diametro, d.Tirafondi == TTipoTirafondi::Uncinato ? "B450C" : d.Classe, tp, 4,
                                           true, d.hef > 0 ? d.hef + LunghezzaBullone(diametro, tp) : 0});
                r.Parti.Saldatura(a, 2 * Lp);
                return r;
            }
        }
    }
    r.Verifiche = ultime;
    RifiutaProgetto(r, !entra ? ERR_SpazioInsufficiente : acciaio ? ERR_CalcestruzzoTirafondi : ERR_NessunaTestaCA);
    return r;
}

std::string CifreIntere(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", v);
    return b;
}

std::string MmFoglio(double v)
{
    auto s = Mm(v);
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

std::string Mm(double v)
{
    if (!std::isfinite(v))
        return CifreIntere(v);
    double r = std::round(v * 100.0) / 100.0;
    if (r == 0)
        r = 0; // no "-0"
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", r);
    std::string s = b;
    const auto punto = s.find('.');
    if (punto != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
        else
            s[punto] = ',';
    }
    return s;
}

TVerificaUnione EsitoVerificaUnione(const TEsitoProgetto& p)
{
    TVerificaUnione v;
    v.Verifiche = p.Verifiche;
    v.Errore = p.Errore;
    v.Messaggio = p.Messaggio;
    if (p.Verifiche.empty()) {
        // Refused before any check: its data, not its forces.
        if (v.Messaggio.empty())
            v.Messaggio = TestoErrore(ERR_DatiNonValidi);
        return v;
    }
    v.Calcolata = true;
    for (const auto& c : p.Verifiche) {
        if (!c.Calcolata || !std::isfinite(c.Sollecitazione) || !std::isfinite(c.Resistenza)) {
            v.Calcolata = false;
            v.Messaggio = "verifica non eseguita: " + c.Nome;
            v.Governante = c.Nome;
            v.Rapporto = std::numeric_limits<double>::quiet_NaN();
            return v;
        }
        const double q = c.Resistenza > 0 ? c.Sollecitazione / c.Resistenza
                         : c.Sollecitazione > 0 ? std::numeric_limits<double>::infinity()
                                                : 0.0;
        if (v.Governante.empty() || q > v.Rapporto)
            v.Rapporto = q, v.Governante = c.Nome;
    }
    return v;
}

TVerificaUnione VerificaFlangia(const TDatiFlangia& d, double Spessore, bool ColonnaRinforzata)
{
    if (!(Spessore > 0) || !std::isfinite(Spessore)) {
        TVerificaUnione v;
        v.Errore = ERR_DatiNonValidi;
        v.Messaggio = "Spessore della flangia non valido";
        return v;
    }
    if (ColonnaRinforzata && d.Colonna.h > 0) {
        TVerificaUnione v;
        v.Errore = ERR_DatiNonValidi;
        v.Messaggio = "Flangia su colonna con irrigidimenti o piatto d'anima: verifica dell'unione esistente non "
                      "disponibile";
        return v;
    }
    TDatiFlangia c = d;
    c.Spessori = {Spessore};
    c.Rinforzi = false;
    return EsitoVerificaUnione(ProgettaFlangia(c));
}

TVerificaUnione VerificaPiastraAnima(const TDatiPiastraAnima& d, int NumBulloni)
{
    if (NumBulloni < 2) {
        TVerificaUnione v;
        v.Errore = ERR_DatiNonValidi;
        v.Messaggio = "Numero dei bulloni della piastra d'anima non valido";
        return v;
    }
    return EsitoVerificaUnione(ProgettaPiastraAnima(d, NumBulloni));
}

double CapacitaUnionePerInterpolazione(const std::vector<double>& x, const std::vector<double>& r)
{
    if (x.size() != r.size() || x.empty())
        throw vantor::EMovra("Capacità dell'unione: livelli e rapporti in numero diverso");
    for (std::size_t k = 0; k < x.size(); ++k)
        if (!std::isfinite(x[k]) || x[k] < 0 || (k > 0 && !(x[k] > x[k - 1])))
            throw vantor::EMovra("Capacità dell'unione: livelli non crescenti");
    double x0 = 0, r0 = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (std::isnan(r[k]))
            return std::numeric_limits<double>::quiet_NaN();
        if (r[k] > 1 + 1e-12) {
            // No level held below it: nothing to draw the line from (the
            // demand without the action is not known), no capacity.
            if (k == 0)
                return 0;
            // Linear between the two; the level held at ratio 1 exactly or
            // an infinite ratio gives the held level.
            if (!std::isfinite(r[k]) || r0 >= 1)
                return x0;
            return x0 + (1 - r0) / (r[k] - r0) * (x[k] - x0);
        }
        x0 = x[k], r0 = r[k];
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace udf::progettisti
