// The braces' connection at a column base: the angle's bolts on the gusset,
// the gusset from the bolts down to its weld on the base plate; and the
// gusset of bracing alone at a node, the braces two by two on one line.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "modules/udf/designers/UDF_Progettisti.h"

namespace udf::progettisti {

namespace {

constexpr double kPiCtv = 3.14159265358979323846;

// Distances rounded up to 5 mm, as the shop sets them out.
double Su5Ctv(double v) { return std::ceil(v / 5 - 1e-9) * 5; }

// The least throat from 3 mm up to `amax` whose ratio holds, else amax.
template <class F>
double GolaMinima(F rapporto, double amax)
{
    for (double gola = 3; gola <= amax; ++gola)
        if (rapporto(gola) <= 1)
            return gola;
    return amax;
}

// The brace's end shear V square to the gusset's plane, at the distance z
// of the bolts' centre from a welded edge l long: the gusset bent out of
// its plane over that edge (EN 1993-1-1 6.2.1 (5), elastic) with the axial
// force's shares, square to the edge (N sin of the angle between the
// brace and the edge, `sn`) and along it (`cs`), and the edge's in-plane
// moment `Mp`; each of the two fillets, l long less a throat at each end,
// takes half of each share, half the in-plane moment's force and one side
// of the out-of-plane moment's couple at the gusset's thickness (a shorter
// lever than the fillets' own, on the safe side), the two forces across
// it added on the throat's plane (4.5.3.2).
double SezioneFuoriPiano(double NEd, double V, double sn, double cs, double Mp, double z, double l, double tg,
                         double fd)
{
    const double sig = NEd * sn / (l * tg) + 6 * Mp / (tg * l * l) + 6 * V * z / (l * tg * tg),
                 tau = std::hypot(NEd * cs, V) / (l * tg);
    return std::sqrt(sig * sig + 3 * tau * tau) / fd;
}
double SaldaturaFuoriPiano(double NEd, double V, double sn, double cs, double Mp, double z, double Lw, double a,
                           double tg, double fw, double fn)
{
    const double l = Lw - 2 * a;
    if (l <= 0)
        return std::numeric_limits<double>::infinity();
    const double qn = NEd * sn / (2 * l) + 3 * Mp / (l * l) + V * z / (tg * l), qh = V / (2 * l),
                 qa = NEd * cs / (2 * l);
    const double sig = (qn + qh) / a / std::sqrt(2.0), tpar = qa / a;
    return std::max(std::sqrt(sig * sig + 3 * (sig * sig + tpar * tpar)) / fw, sig / fn);
}

// The gusset beside the column: a rectangle from the column's face and the
// plate out to the bolts' far end distance and the Whitmore width's ends;
// the axis through the column's axis at the plate (the working point).
// Two fillets on the plate take N cos α along them; two on the column's
// face take N sin α along them and the moment N sin α · Faccia of its
// offset from the working point, across them (4.5.3.2, each throat's
// plane half normal, half across, the moment's stress elastic over the
// length); the gusset's sections along the welds the same (EN 1993-1-1
// 6.2.1 (5), elastic).
// The brace's end shear Vt in the gusset's plane, square to the brace at
// the bolts' centre Lc along the axis from the working point, adds its
// shares to both welds' and the moment Vt Lc to the column's; square to
// the plane it bends the gusset over the welded edge nearer the bolts'
// centre, the plate's (its height z) or the column's (its distance from
// the face), that edge's welds and section taking it whole.
void FazzolettoAccantoColonna(const TDatiCollegamentoControventi& d, const std::string& p,
                          double NEd, double Vt, double sa, double ca, double tg, double Lj, TCollegamentoControvento& g,
                          std::vector<TVerifica>& v, const TCollegamentoControvento* fatto = nullptr)
{
    double xmax = 0, ymax = 0;
    for (double l : {g.s, g.s + Lj, g.s + Lj + g.e1})
        for (double k : {-1.0, 1.0}) {
            xmax = std::max(xmax, l * ca - k * g.bw / 2 * sa);
            ymax = std::max(ymax, l * sa + k * g.bw / 2 * ca);
        }
    g.Lw = Su5Ctv(xmax - d.Faccia), g.Lv = Su5Ctv(ymax);
    const double Lc = g.s + Lj / 2, z = Lc * sa, x = Lc * ca - d.Faccia;
    const bool sullaPiastra = z <= x;
    const double H = NEd * ca + Vt * sa, V = NEd * sa + Vt * ca, M = V * d.Faccia + Vt * Lc;
    g.MColonna = M, g.MFuoriColonna = Vt > 0 && !sullaPiastra ? Vt * x : 0;
    const double fw = d.fu / (d.BetaW * GammaM2()), fn = 0.9 * d.fu / GammaM2();
    const auto piastra = [&](double a) {
        const double l = g.Lw - 2 * a;
        if (l <= 0)
            return std::numeric_limits<double>::infinity();
        const double r = std::sqrt(3.0) * H / l / (2 * a) / fw;
        return Vt > 0 && sullaPiastra ? std::max(r, SaldaturaFuoriPiano(NEd, Vt, sa, ca, 0, z, g.Lw, a, tg, fw, fn))
                                      : r;
    };
    const auto colonna = [&](double a) {
        const double l = g.Lv - 2 * a;
        if (l <= 0)
            return std::numeric_limits<double>::infinity();
        const double sig = 6 * M / (l * l) / (2 * a) / std::sqrt(2.0), tpar = V / l / (2 * a);
        const double r = std::max(std::sqrt(sig * sig + 3 * (sig * sig + tpar * tpar)) / fw, sig / fn);
        // Out of the plane the in-plane moment is the axial force's alone.
        return Vt > 0 && !sullaPiastra
                   ? std::max(r, SaldaturaFuoriPiano(NEd, Vt, ca, sa, NEd * sa * d.Faccia, x, g.Lv, a, tg, fw, fn))
                   : r;
    };
    const double tp = d.tPiastra > 0 ? d.tPiastra : tg, ta = d.tAla > 0 ? d.tAla : tg;
    // A connection already made keeps the throats it was welded with.
    g.a = fatto ? fatto->a : GolaMinima(piastra, std::max(std::floor(0.7 * std::min(tg, tp)), 3.0));
    g.aColonna = fatto ? fatto->aColonna : GolaMinima(colonna, std::max(std::floor(0.7 * std::min(tg, ta)), 3.0));
    const double rp = piastra(g.a), rc = colonna(g.aColonna);
    v.push_back({p + "saldature del fazzoletto alla piastra", rp, 1.0, std::isfinite(rp)});
    v.push_back({p + "saldature del fazzoletto alla colonna", rc, 1.0, std::isfinite(rc)});
    const double fd = d.fy / GammaM0();
    const double sc = 6 * M / (tg * g.Lv * g.Lv), tc = V / (tg * g.Lv);
    v.push_back({p + "sezione del fazzoletto lungo la colonna", std::sqrt(sc * sc + 3 * tc * tc) / fd, 1.0, true});
    v.push_back({p + "sezione del fazzoletto lungo la piastra", std::sqrt(3.0) * H / (tg * g.Lw) / fd, 1.0, true});
    if (Vt > 0)
        v.push_back(sullaPiastra ? TVerifica{p + "sezione del fazzoletto lungo la piastra (taglio d'estremità fuori "
                                                 "piano)",
                                             SezioneFuoriPiano(NEd, Vt, sa, ca, 0, z, g.Lw, tg, fd), 1.0, true}
                                 : TVerifica{p + "sezione del fazzoletto lungo la colonna (taglio d'estremità fuori "
                                                 "piano)",
                                             SezioneFuoriPiano(NEd, Vt, ca, sa, NEd * sa * d.Faccia, x, g.Lv, tg, fd),
                                             1.0, true});
}

// One brace's angle with n bolts of one diameter on a gusset tg thick of
// fy, fu: the bolts, the bearing, the angle's net section and block, the
// gusset's block and its Whitmore width in tension, into `v`; false when
// the bolts do not fit the leg.
bool CollegamentoAngolare(const std::string& classe, double fyG, double fuG, const TDatiControvento& c, int k, int n,
                          int diametro, double tg, TCollegamentoControvento& g, std::vector<TVerifica>& v,
                          double FCBulloni = 1)
{
    TBullone b = Bullone(diametro, classe);
    // Bolts already in place: their strengths over the knowledge's factor.
    b.fub /= FCBulloni;
    b.fyb /= FCBulloni;
    g.NumBulloni = n, g.Diametro = diametro;
    g.e1 = Su5Ctv(2 * b.d0), g.p1 = Su5Ctv(3 * b.d0), g.e2 = c.b / 2;
    // The hole's edge distances (Table 3.3), and the nut clear of the
    // other leg.
    if (ControllaDistanze(b.d0, g.e1, g.e2, g.p1, 0) != ERR_Nessuno || g.e2 - c.t < b.e / 2)
        return false;
    const double Nt = std::max(c.Nmax, 0.0), Nc = std::max(-c.Nmin, 0.0), NEd = std::max(Nt, Nc);
    const std::string p = "Controvento " + std::to_string(k) + ": ";
    // A long joint shares its force unevenly (3.8).
    const double Lj = (n - 1) * g.p1;
    const double betaLf = Lj > 15 * b.d ? std::clamp(1 - (Lj - 15 * b.d) / (200 * b.d), 0.75, 1.0) : 1.0;
    const double Fb = NEd / n, Vb = c.V / n, FvRd = betaLf * ResistenzaTaglio(b);
    v.push_back({p + "taglio dei bulloni", std::hypot(Fb, Vb), FvRd, true});
    v.push_back({p + "rifollamento dell'angolare", Fb, Rifollamento(b, c.t, c.fu, g.e1, g.p1, g.e2, 0).FbRd, true});
    // The gusset reaches at least the Whitmore width, so its side edges are
    // that far from the bolts.
    g.bw = 2 * Lj * std::tan(kPiCtv / 6);
    v.push_back({p + "rifollamento del fazzoletto", Fb, Rifollamento(b, tg, fuG, g.e1, g.p1, g.bw / 2, 0).FbRd, true});
    if (c.V > 0) {
        // Across the line of bolts each bolt is an end one towards the
        // leg's edge (or the gusset's), the brace's end and the gusset's
        // end beyond the line the edges beside it: each component of an
        // inclined force on its own (Table 3.4, note).
        const double p2 = n > 1 ? g.p1 : 0;
        v.push_back({p + "rifollamento dell'angolare sotto il taglio d'estremità", Vb,
                     Rifollamento(b, c.t, c.fu, g.e2, 0, g.e1, p2).FbRd, true});
        v.push_back({p + "rifollamento del fazzoletto sotto il taglio d'estremità", Vb,
                     Rifollamento(b, tg, fuG, g.bw / 2, 0, g.e1, p2).FbRd, true});
        // Square to the gusset: the bolts pulled with the axial force's
        // shear (Table 3.4), the plates punched under head and nut, the
        // leg bent between the other leg and the bolts with prying.
        const double FtRd = ResistenzaTrazione(b);
        v.push_back({p + "taglio e trazione dei bulloni (taglio d'estremità fuori piano)",
                     Fb / FvRd + Vb / (1.4 * FtRd), 1.0, true});
        v.push_back({p + "punzonamento sotto il taglio d'estremità fuori piano", Vb,
                     std::min(ResistenzaPunzonamento(b, c.t, c.fu), ResistenzaPunzonamento(b, tg, fuG)), true});
        const auto ts =
            TStubAngolare(g.e2 - c.t / 2, c.b - g.e2, 2 * g.e1 + Lj, n, b.As, FtRd, c.t, c.fy, c.t + tg);
        v.push_back({p + "flessione dell'ala dell'angolare (T-stub, taglio d'estremità fuori piano)", c.V, ts.FTRd,
                     ts.Calcolato});
    }
    const double lungo = g.e1 + Lj - (n - 0.5) * b.d0;
    if (Nt > 0) {
        // An angle on one leg (3.10.3), its area without the root fillet.
        const double A = (c.b + c.h - c.t) * c.t, Anet = A - c.t * b.d0;
        const double r = std::clamp((g.p1 / b.d0 - 2.5) / 2.5, 0.0, 1.0);
        const double beta = n == 2 ? 0.4 + 0.3 * r : 0.5 + 0.2 * r;
        v.push_back({p + "sezione netta dell'angolare", Nt, beta * Anet * c.fu / GammaM2(), true});
        // Block tearing (3.10.2): the angle's leg along the bolts to its
        // free edge, eccentric; the gusset torn along the two sides of
        // the line of bolts.
        v.push_back({p + "rottura a blocco dell'angolare", Nt,
                     0.5 * c.fu * c.t * (g.e2 - 0.5 * b.d0) / GammaM2() + c.fy * c.t * lungo / (std::sqrt(3.0) * GammaM0()),
                     true});
        v.push_back({p + "rottura a blocco del fazzoletto", Nt, fyG * 2 * tg * lungo / (std::sqrt(3.0) * GammaM0()), true});
        // The gusset on its Whitmore width through the first bolt (6.2.3).
        v.push_back({p + "trazione del fazzoletto (larghezza di Whitmore)", Nt,
                     std::min(g.bw * tg * fyG / GammaM0(), 0.9 * (g.bw - b.d0) * tg * fuG / GammaM2()), true});
    }
    return true;
}

// One brace with n bolts of one diameter on a gusset tg thick: its checks
// (empty when the bolts do not fit the leg) and its layout.
std::pair<std::vector<TVerifica>, TCollegamentoControvento> ControllaCtv(const TDatiCollegamentoControventi& d,
                                                                   const TDatiControvento& c, int k, int n,
                                                                   int diametro, double tg,
                                                                   const TCollegamentoControvento* fatto = nullptr)
{
    std::vector<TVerifica> v;
    TCollegamentoControvento g;
    if (!CollegamentoAngolare(d.Classe, d.fy, d.fu, c, k, n, diametro, tg, g, v, d.FCBulloni))
        return {};
    const double Nc = std::max(-c.Nmin, 0.0), NEd = std::max(std::max(c.Nmax, 0.0), Nc);
    const double a = std::abs(c.Alzo) * kPiCtv / 180;
    const double sa = std::abs(std::sin(a)), ca = std::abs(std::cos(a));
    const std::string p = "Controvento " + std::to_string(k) + ": ";
    const double Lj = (n - 1) * g.p1;
    // The first bolt from the plate along the axis, the brace's end and
    // its corner `Gioco` clear of the plate; beside the column also of its
    // face, and the Whitmore width whole within the gusset (its ends clear
    // of the face and of the plate). Thornton's mean of the lengths along
    // the axis from the Whitmore width's middle and ends back to the
    // gusset's welded edge they meet first: the plate, or beside the
    // column its face.
    const bool colonna = d.Faccia > 0;
    g.s = g.e1 + (d.Gioco + c.b / 2 * ca) / sa;
    if (colonna) {
        g.s = std::max({g.s, g.e1 + (d.Faccia + d.Gioco + c.b / 2 * sa) / ca, (d.Faccia + g.bw / 2 * sa) / ca,
                        g.bw / 2 * ca / sa});
        g.Lm = 0;
        for (double k : {-1.0, 0.0, 1.0}) {
            const double x = g.s * ca - k * g.bw / 2 * sa, y = g.s * sa + k * g.bw / 2 * ca;
            g.Lm += std::max(0.0, std::min(y / sa, (x - d.Faccia) / ca)) / 3;
        }
    } else {
        const double sp = g.bw / 2 * ca / sa;
        g.Lm = (g.s + std::max(g.s - sp, 0.0) + g.s + sp) / 3;
    }
    if (Nc > 0)
        v.push_back({p + "instabilità del fazzoletto compresso", Nc,
                     ChiCurvaC(2 * g.Lm, tg / std::sqrt(12.0), d.fy) * g.bw * tg * d.fy / GammaM1(), true});
    const double fw = d.fu / (d.BetaW * GammaM2()), fn = 0.9 * d.fu / GammaM2();
    if (colonna) {
        FazzolettoAccantoColonna(d, p, NEd, c.V, sa, ca, tg, Lj, g, v, fatto);
        return {v, g};
    }
    // The gusset's two fillets on the plate along the Whitmore width's
    // trace (4.5.3.2), less a throat at each end: the force across the
    // weld loads each throat's plane half normal, half across; the force
    // along it, τ∥.
    // The end shear in the gusset's plane adds its shares and the moment
    // of the bolts' centre Lc along the axis from the weld's middle (the
    // fillets' normal stress linear over their length); square to the
    // plane it bends them.
    g.Lw = g.bw / sa;
    const double Lc = g.s + Lj / 2, z = Lc * sa, M = c.V * Lc;
    const auto rapporto = [&](double gola) {
        const double l = g.Lw - 2 * gola;
        if (l <= 0)
            return std::numeric_limits<double>::infinity();
        const double sig = ((NEd * sa + c.V * ca) / l + 6 * M / (l * l)) / (2 * gola) / std::sqrt(2.0),
                     tpar = (NEd * ca + c.V * sa) / l / (2 * gola);
        const double r = std::max(std::sqrt(sig * sig + 3 * (sig * sig + tpar * tpar)) / fw, sig / fn);
        return c.V > 0 ? std::max(r, SaldaturaFuoriPiano(NEd, c.V, sa, ca, 0, z, g.Lw, gola, tg, fw, fn)) : r;
    };
    const double amax = std::max(std::floor(0.7 * std::min(tg, d.tPiastra > 0 ? d.tPiastra : tg)), 3.0);
    g.a = fatto ? fatto->a : GolaMinima(rapporto, amax);
    const double r = rapporto(g.a);
    v.push_back({p + "saldature del fazzoletto alla piastra", r, 1.0, std::isfinite(r)});
    if (c.V > 0)
        v.push_back({p + "sezione del fazzoletto lungo la piastra (taglio d'estremità fuori piano)",
                     SezioneFuoriPiano(NEd, c.V, sa, ca, 0, z, g.Lw, tg, d.fy / GammaM0()), 1.0, true});
    return {v, g};
}

} // namespace

TCollegamentoControventi ProgettaCollegamentoControventi(const TDatiCollegamentoControventi& d)
{
    TCollegamentoControventi r;
    bool valido = !d.Controventi.empty() && d.fy > 0 && d.fu > 0 && d.MaxBulloni >= 2 && !d.Diametri.empty() &&
                  d.Gioco >= 0 && std::isfinite(d.tMin) && d.Faccia >= 0 && std::isfinite(d.Faccia) &&
                  d.tAla >= 0;
    for (const auto& c : d.Controventi) {
        // A brace nearly flat on the plate leaves the gusset no shape.
        const double sa = std::abs(std::sin(c.Alzo * kPiCtv / 180));
        valido = valido && c.b > 0 && c.h > 0 && c.t > 0 && c.t < c.b && c.fy > 0 && c.fu > 0 && sa >= 0.17 &&
                 std::isfinite(c.Nmax) && std::isfinite(c.Nmin) && c.Nmax >= c.Nmin && std::isfinite(c.V) &&
                 c.V >= 0 &&
                 // Beside the column a brace nearly along it leaves no room.
                 (!(d.Faccia > 0) || std::abs(std::cos(c.Alzo * kPiCtv / 180)) >= 0.17);
    }
    if (!valido) {
        r.Progettato = false, r.Errore = ERR_DatiNonValidi, r.Messaggio = TestoErrore(ERR_DatiNonValidi);
        return r;
    }
    std::vector<double> spessori{std::max(d.tMin, 0.0)};
    for (double t : d.Spessori)
        if (t > spessori[0])
            spessori.push_back(t);
    if (spessori[0] <= 0)
        spessori.erase(spessori.begin());
    for (double tg : spessori) {
        r.Spessore = tg;
        r.Verifiche.clear();
        r.Controventi.clear();
        bool tutti = true;
        for (std::size_t k = 0; k < d.Controventi.size(); ++k) {
            std::pair<std::vector<TVerifica>, TCollegamentoControvento> scelta, ultima;
            bool trovato = false;
            for (int n = 2; n <= d.MaxBulloni && !trovato; ++n)
                for (int diametro : d.Diametri) {
                    auto c = ControllaCtv(d, d.Controventi[k], static_cast<int>(k) + 1, n, diametro, tg);
                    if (c.first.empty())
                        continue;
                    if (TutteSoddisfatte(c.first)) {
                        scelta = std::move(c);
                        trovato = true;
                        break;
                    }
                    ultima = std::move(c);
                }
            const auto& c = trovato ? scelta : ultima;
            tutti = tutti && trovato;
            r.Verifiche.insert(r.Verifiche.end(), c.first.begin(), c.first.end());
            r.Controventi.push_back(c.second);
        }
        if (tutti) {
            r.Progettato = true;
            // Each brace's bolts through its leg and the gusset, the
            // gusset's fillets on both faces along the plate and beside the
            // column; the gusset's outline is not worked out here.
            for (std::size_t k = 0; k < r.Controventi.size(); ++k) {
                const auto& g = r.Controventi[k];
                r.Parti.Bulloni_(g.Diametro, d.Classe, tg + d.Controventi[k].t, g.NumBulloni);
                r.Parti.Saldatura(g.a, 2 * g.Lw);
                r.Parti.Saldatura(g.aColonna, 2 * g.Lv);
            }
            r.Parti.NonComputate.push_back("fazzoletti dei controventi (sp. " + MmFoglio(tg) + " mm)");
            return r;
        }
    }
    r.Progettato = false, r.Errore = ERR_NessunCollegamentoControvento;
    r.Messaggio = TestoErrore(r.Errore);
    return r;
}

TVerificaUnione VerificaCollegamentoControventi(const TDatiCollegamentoControventi& d, double Spessore,
                                                const std::vector<TCollegamentoControvento>& Fatti)
{
    TVerificaUnione v;
    v.Errore = ERR_DatiNonValidi;
    bool valido = !d.Controventi.empty() && Fatti.size() == d.Controventi.size() && Spessore > 0 &&
                  std::isfinite(Spessore) && d.fy > 0 && d.fu > 0 && d.Gioco >= 0 && d.Faccia >= 0 &&
                  std::isfinite(d.Faccia) && d.tAla >= 0 && d.FCBulloni >= 1 && std::isfinite(d.FCBulloni);
    for (std::size_t k = 0; valido && k < d.Controventi.size(); ++k) {
        const auto& c = d.Controventi[k];
        const auto& f = Fatti[k];
        const double sa = std::abs(std::sin(c.Alzo * kPiCtv / 180));
        valido = c.b > 0 && c.h > 0 && c.t > 0 && c.t < c.b && c.fy > 0 && c.fu > 0 && sa >= 0.17 &&
                 std::isfinite(c.Nmax) && std::isfinite(c.Nmin) && c.Nmax >= c.Nmin && std::isfinite(c.V) &&
                 c.V >= 0 && (!(d.Faccia > 0) || std::abs(std::cos(c.Alzo * kPiCtv / 180)) >= 0.17) &&
                 f.NumBulloni >= 1 && f.Diametro > 0 && f.a > 0 && (!(d.Faccia > 0) || f.aColonna > 0);
    }
    if (!valido) {
        v.Messaggio = "Collegamento dei controventi: dati della verifica non validi o collegamento non progettato";
        return v;
    }
    TEsitoProgetto e;
    e.Progettato = true;
    for (std::size_t k = 0; k < d.Controventi.size(); ++k) {
        const auto& f = Fatti[k];
        auto c = ControllaCtv(d, d.Controventi[k], static_cast<int>(k) + 1, f.NumBulloni, f.Diametro, Spessore, &f);
        if (c.first.empty()) {
            v.Messaggio = "Controvento " + std::to_string(k + 1) + ": i bulloni salvati non stanno sull'ala "
                          "dell'angolare";
            return v;
        }
        e.Verifiche.insert(e.Verifiche.end(), c.first.begin(), c.first.end());
    }
    return EsitoVerificaUnione(e);
}

} // namespace udf::progettisti

namespace udf::progettisti {

namespace {

// The convex hull of points, counter-clockwise (monotone chain).
std::vector<std::array<double, 2>> Inviluppo(std::vector<std::array<double, 2>> p)
{
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3)
        return p;
    const auto giro = [](const std::array<double, 2>& o, const std::array<double, 2>& a, const std::array<double, 2>& b) {
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
    };
    std::vector<std::array<double, 2>> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && giro(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && giro(h[k - 2], h[k - 1], p[i - 1]) <= 0)
            --k;
        h[k++] = p[i - 1];
    }
    h.resize(k - 1);
    return h;
}

} // namespace

TFazzolettoControventi ProgettaFazzolettoControventi(const TDatiFazzolettoControventi& d)
{
    TFazzolettoControventi r;
    const auto rifiuta = [&](int codice) {
        r.Progettato = false, r.Errore = codice, r.Messaggio = TestoErrore(codice);
        return r;
    };
    const std::size_t n = d.Controventi.size();
    bool valido = n >= 2 && n <= 4 && d.fy > 0 && d.fu > 0 && d.MaxBulloni >= 2 && !d.Diametri.empty() &&
                  d.Gioco >= 0 && std::isfinite(d.Gioco) && std::isfinite(d.tMin);
    for (const auto& c : d.Controventi)
        valido = valido && c.b > 0 && c.h > 0 && c.t > 0 && c.t < c.b && c.fy > 0 && c.fu > 0 &&
                 std::isfinite(c.Alzo) && std::isfinite(c.Nmax) && std::isfinite(c.Nmin) && c.Nmax >= c.Nmin &&
                 std::isfinite(c.V) && c.V >= 0;
    if (!valido)
        return rifiuta(ERR_DatiNonValidi);
    // Each brace's direction and its opposite on its line.
    std::vector<std::array<double, 2>> u(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double a = d.Controventi[i].Alzo * kPiCtv / 180;
        u[i] = {std::cos(a), std::sin(a)};
    }
    const double unGrado = std::cos(kPiCtv / 180);
    std::vector<int> opposto(n, -1);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if (i != j && -(u[i][0] * u[j][0] + u[i][1] * u[j][1]) >= unGrado) {
                if (opposto[i] >= 0)
                    return rifiuta(ERR_ControventiNonInLinea);
                opposto[i] = static_cast<int>(j);
            }
    for (std::size_t i = 0; i < n; ++i)
        if (opposto[i] < 0)
            return rifiuta(ERR_ControventiNonInLinea);
    // Each brace's end from the node: clear of its opposite's end, and its
    // corner toward every other brace clear of that brace's side, that
    // brace taken as running to the node.
    std::vector<double> L(n, d.Gioco / 2);
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t j = 0; j < n; ++j) {
            if (j == k || static_cast<int>(j) == opposto[k])
                continue;
            const double cs = u[k][0] * u[j][0] + u[k][1] * u[j][1];
            const double sn = std::sqrt(std::max(0.0, 1 - cs * cs));
            if (sn < 1e-6)
                return rifiuta(ERR_DatiNonValidi);
            L[k] = std::max(L[k], (d.Controventi[j].b / 2 + d.Gioco + d.Controventi[k].b / 2 * cs) / sn);
        }
    std::vector<double> spessori{std::max(d.tMin, 0.0)};
    for (double t : d.Spessori)
        if (t > spessori[0])
            spessori.push_back(t);
    if (spessori[0] <= 0)
        spessori.erase(spessori.begin());
    for (double tg : spessori) {
        r.Spessore = tg;
        r.Verifiche.clear();
        r.Controventi.assign(n, {});
        bool tutti = true;
        for (std::size_t k = 0; k < n; ++k) {
            std::vector<TVerifica> scelta, ultima;
            TCollegamentoControvento gs, gu;
            bool trovato = false;
            for (int nb = 2; nb <= d.MaxBulloni && !trovato; ++nb)
                for (int diametro : d.Diametri) {
                    std::vector<TVerifica> v;
                    TCollegamentoControvento g;
                    if (!CollegamentoAngolare(d.Classe, d.fy, d.fu, d.Controventi[k], static_cast<int>(k) + 1, nb,
                                              diametro, tg, g, v))
                        continue;
                    if (TutteSoddisfatte(v)) {
                        scelta = std::move(v), gs = g, trovato = true;
                        break;
                    }
                    ultima = std::move(v), gu = g;
                }
            tutti = tutti && trovato;
            const auto& v = trovato ? scelta : ultima;
            r.Verifiche.insert(r.Verifiche.end(), v.begin(), v.end());
            r.Controventi[k] = trovato ? gs : gu;
            r.Controventi[k].s = L[k] + r.Controventi[k].e1;
        }
        if (!tutti)
            continue;
        // Each line: the strut between its two groups' first bolts, the
        // shear of the two braces' difference along it.
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = static_cast<std::size_t>(opposto[i]);
            if (j < i)
                continue;
            const auto &ci = d.Controventi[i], &cj = d.Controventi[j];
            auto &gi = r.Controventi[i], &gj = r.Controventi[j];
            const std::string p = "Linea dei controventi " + std::to_string(i + 1) + " e " + std::to_string(j + 1) + ": ";
            gi.Lm = gj.Lm = gi.s + gj.s;
            const double Nc = std::max({-ci.Nmin, -cj.Nmin, 0.0});
            if (Nc > 0)
                r.Verifiche.push_back({p + "instabilità del fazzoletto compresso fra i bulloni", Nc,
                                       ChiCurvaC(gi.Lm, tg / std::sqrt(12.0), d.fy) * std::min(gi.bw, gj.bw) * tg *
                                           d.fy / GammaM1(),
                                       true});
            const double dN = std::max(std::abs(ci.Nmax - cj.Nmin), std::abs(cj.Nmax - ci.Nmin));
            const double corda = gi.s + (gi.NumBulloni - 1) * gi.p1 + gi.e1 + gj.s + (gj.NumBulloni - 1) * gj.p1 + gj.e1;
            const TBullone bi = Bullone(gi.Diametro, d.Classe), bj = Bullone(gj.Diametro, d.Classe);
            const double netta = corda - gi.NumBulloni * bi.d0 - gj.NumBulloni * bj.d0;
            // Each brace's end shear, square to the gusset (the worse way),
            // from its bolts' centre to the node: the gusset bent out of its
            // plane on the narrower Whitmore width (EN 1993-1-1 6.2.5,
            // elastic), its opposite taking it over.
            for (const auto* q : {&gi, &gj}) {
                const double V = q == &gi ? ci.V : cj.V;
                if (V > 0) {
                    const double braccio = q->s + (q->NumBulloni - 1) * q->p1 / 2;
                    r.Verifiche.push_back({p + "flessione del fazzoletto fuori piano (taglio d'estremità)", V * braccio,
                                           std::min(gi.bw, gj.bw) * tg * tg / 6 * d.fy / GammaM0(), true,
                                           TUnitaVerifica::Momento});
                }
            }
            r.Verifiche.push_back({p + "taglio del fazzoletto lungo la linea (differenza delle forze)", dN,
                                   std::min(corda * tg * d.fy / (std::sqrt(3.0) * GammaM0()),
                                            netta * tg * d.fu / (std::sqrt(3.0) * GammaM2())),
                                   true});
        }
        if (!TutteSoddisfatte(r.Verifiche))
            continue;
        // The outline: each brace's Whitmore width at its first bolt, its
        // last bolt's end distance with the edge distance across.
        std::vector<std::array<double, 2>> punti;
        r.Estremi.assign(n, 0);
        for (std::size_t k = 0; k < n; ++k) {
            const auto& g = r.Controventi[k];
            const TBullone b = Bullone(g.Diametro, d.Classe);
            const double e2 = Su5Ctv(1.5 * b.d0), fine = g.s + (g.NumBulloni - 1) * g.p1 + g.e1;
            const std::array<double, 2> w{-u[k][1], u[k][0]};
            for (const auto& [l, m] : {std::pair{g.s, std::max(g.bw / 2, e2)}, std::pair{fine, e2}})
                for (double lato : {-1.0, 1.0})
                    punti.push_back({l * u[k][0] + lato * m * w[0], l * u[k][1] + lato * m * w[1]});
            r.Estremi[k] = g.s - g.e1;
        }
        r.Contorno = Inviluppo(punti);
        r.Progettato = true;
        // The gusset by its outline, each brace's bolts through its leg
        // and the gusset.
        r.Parti.Piastra("Fazzoletto", d.fy, tg, r.Contorno);
        for (std::size_t k = 0; k < r.Controventi.size(); ++k)
            r.Parti.Bulloni_(r.Controventi[k].Diametro, d.Classe, tg + d.Controventi[k].t, r.Controventi[k].NumBulloni);
        return r;
    }
    r.Progettato = false, r.Errore = ERR_NessunCollegamentoControvento;
    r.Messaggio = TestoErrore(r.Errore);
    return r;
}

} // namespace udf::progettisti
