#include "checks/members/UVerificaCampataEsercizio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "checks/members/UVerificaCampataCA.h"
#include "checks/sections/UVerificheSLU2.h"

namespace checks {

namespace {

constexpr float NessunaDomandaEsCA = 100000.0f;
// The failure codes are the check log's messages (any code from 2 fails):
// service stresses 32, 33, 34 and cracks 35, 36, 37 of the characteristic,
// frequent and quasi-permanent combinations; a deflection beyond its limit
// 13, 14, 15.
constexpr uint8_t CodiceTensioniEsCA = 32, CodiceFessureEsCA = 35, CodiceFrecciaEsCA = 13;

double AreaBarreEsCA(int n, double diamMm) { return n * std::numbers::pi * diamMm * diamMm / 400.0; }

// The section seen from the face M compresses: the tensioned layer (area,
// depth from the compressed face) and the other one.
// With layered bars d is the depth of their centroid, dEsterno that of the
// outer layer.
struct TFacceEsCA {
    double As = 0, d = 0, As2 = 0, d2 = 0, Diam = 0, dEsterno = 0;
    int N = 0;
};
TFacceEsCA FacceEsCA(const TSezioneEsercizioCA& s, bool fibreInferioriTese)
{
    TFacceEsCA f;
    if (fibreInferioriTese) {
        f.As = s.AsInf, f.d = s.H - s.AsseInf, f.As2 = s.AsSup, f.d2 = s.AsseSup, f.Diam = s.DiamInf, f.N = s.NInf;
        f.dEsterno = s.PrimoInf > 0 ? s.H - s.PrimoInf : f.d;
    } else {
        f.As = s.AsSup, f.d = s.H - s.AsseSup, f.As2 = s.AsInf, f.d2 = s.AsseInf, f.Diam = s.DiamSup, f.N = s.NSup;
        f.dEsterno = s.PrimoSup > 0 ? s.H - s.PrimoSup : f.d;
    }
    return f;
}

void ScriviEsCA(const uint8_t* base, std::size_t off, float v) { std::memcpy(const_cast<uint8_t*>(base) + off, &v, 4); }

float RapportoEsCA(double limite, double valore)
{
    const double v = std::fabs(valore);
    if (!(v > 1e-9))
        return NessunaDomandaEsCA;
    return static_cast<float>(std::min<double>(limite / v, NessunaDomandaEsCA));
}

// The concrete's widths seen from the face M compresses: `bc` over the
// first `hc` cm of depth, `b` below (hc 0: one width).
struct TLarghezzeEsCA {
    double bc = 0, hc = 0, b = 0;
};
TLarghezzeEsCA LarghezzeEsCA(const TSezioneEsercizioCA& s, bool fibreInferioriTese)
{
    TLarghezzeEsCA l{s.B, 0, s.B};
    // The flange lies on the compressed face: the top one when the bottom
    // is in tension.
    if (s.ConAla() && s.AlaInferiore != fibreInferioriTese)
        l.bc = s.BAla, l.hc = s.HAla;
    return l;
}

// ∫ b(y) dy, ∫ b(y) y dy and ∫ b(y) y² dy over the depths [0, h] from the
// compressed face.
struct TIntegraliEsCA {
    double A = 0, S = 0, I = 0;
};
TIntegraliEsCA IntegraliEsCA(const TLarghezzeEsCA& l, double h)
{
    TIntegraliEsCA r;
    auto tratto = [&](double b, double y0, double y1) {
        if (!(y1 > y0))
            return;
        r.A += b * (y1 - y0);
        r.S += b * (y1 * y1 - y0 * y0) / 2.0;
        r.I += b * (y1 * y1 * y1 - y0 * y0 * y0) / 3.0;
    };
    const double hc = std::min(l.hc, h);
    tratto(l.bc, 0.0, hc);
    tratto(l.b, hc, h);
    return r;
}

} // namespace

TTensioniEsercizioCA TensioniSezioneFessurataCA(const TSezioneEsercizioCA& s, double M, double n, double N)
{
    TTensioniEsercizioCA t;
    const auto f = FacceEsCA(s, M >= 0);
    const double b = s.B;
    if (!(b > 0) || !(f.As + f.As2 > 0))
        return t;
    const double m = std::fabs(M);
    const TLarghezzeEsCA l = LarghezzeEsCA(s, M >= 0);
    if (N == 0.0) {
        // b x²/2 + n As'(x - d') - n As (d - x) = 0.
        const double p = n * (f.As + f.As2), q = n * (f.As * f.d + f.As2 * f.d2);
        t.x = (-p + std::sqrt(p * p + 2.0 * b * q)) / b;
        if (l.hc > 0) {
            // The compressed flange: bc x²/2 while x stays within it, else
            // bc hc (x - hc/2) + b (x - hc)²/2 from the flange and the web.
            const double bc = l.bc, hc = l.hc;
            t.x = (-p + std::sqrt(p * p + 2.0 * bc * q)) / bc;
            if (t.x > hc) {
                const double p2 = (bc - b) * hc + p, q2 = (bc - b) * hc * hc / 2.0 + q;
                t.x = (-p2 + std::sqrt(p2 * p2 + 2.0 * b * q2)) / b;
            }
        }
        // ∫ b(y) (x - y)² dy over the compressed depth.
        const auto c = IntegraliEsCA(l, std::min<double>(t.x, s.H));
        t.Icr = t.x * t.x * c.A - 2.0 * t.x * c.S + c.I + n * f.As2 * (t.x - f.d2) * (t.x - f.d2) +
                n * f.As * (f.d - t.x) * (f.d - t.x);
        if (!(t.Icr > 0))
            return t;
        t.SigmaC = m * t.x / t.Icr;
        t.SigmaS = n * m * (f.dEsterno - t.x) / t.Icr;
        return t;
    }
    // With an axial force (compression positive): stresses k (x - y) at
    // depth y from the compressed face, concrete only where compressed and
    // within the section; x where the resultants' ratio is the one of N
    // and M about mid-depth. Per unit k: axial resultant and moment.
    const double H = s.H;
    // N acts at the centroid of the whole concrete, yc below the compressed
    // face (H/2 for a rectangle).
    const auto tutta = IntegraliEsCA(l, H);
    const double yc = tutta.A > 0 ? tutta.S / tutta.A : H / 2.0;
    auto risultanti = [&](double x, double& nx, double& mx) {
        const auto c = IntegraliEsCA(l, std::clamp(x, 0.0, H));
        const double rc = x * c.A - c.S, sc = x * c.S - c.I;
        nx = rc + n * f.As * (x - f.d) + n * f.As2 * (x - f.d2);
        mx = yc * rc - sc + n * f.As * (x - f.d) * (yc - f.d) + n * f.As2 * (x - f.d2) * (yc - f.d2);
    };
    auto scarto = [&](double x) {
        double nx = 0, mx = 0;
        risultanti(x, nx, mx);
        return m * nx - N * mx;
    };
    // The root nearest the face, on either side, whose stresses compress
    // the compressed face (moment resultant of the sign of M): scan
    // outwards in steps of H/200 and bisect each change of sign.
    const double passo = H / 200.0;
    bool trovato = false;
    double nx = 0, mx = 0;
    for (int i = 1; i <= 20000 && !trovato; ++i)
        for (double segno : {1.0, -1.0}) {
            double lo = segno * (i - 1) * passo, hi = segno * i * passo;
            const double flo = scarto(lo);
            if (trovato || (flo > 0) == (scarto(hi) > 0))
                continue;
            for (int k = 0; k < 100; ++k) {
                const double c = 0.5 * (lo + hi);
                ((scarto(c) > 0) == (flo > 0) ? lo : hi) = c;
            }
            const double x = 0.5 * (lo + hi);
            risultanti(x, nx, mx);
            if (mx > 0 || (m == 0 && nx * N > 0)) {
                t.x = x;
                trovato = true;
            }
        }
    if (!trovato)
        return t;
    const double k = mx > 1e-12 ? m / mx : N / nx;
    // The cracked section's second moment about the axis (concrete within
    // the section on the compressed side), for the deflection.
    const auto c = IntegraliEsCA(l, std::clamp(t.x, 0.0, H));
    t.Icr = t.x * t.x * c.A - 2.0 * t.x * c.S + c.I + n * f.As * (f.d - t.x) * (f.d - t.x) +
            n * f.As2 * (t.x - f.d2) * (t.x - f.d2);
    t.SigmaC = std::max(0.0, k * t.x);
    t.SigmaS = std::max(0.0, n * k * (f.dEsterno - t.x));
    return t;
}

TSezioneInteraCA SezioneInteraCA(const TSezioneEsercizioCA& s, double n)
{
    TSezioneInteraCA r;
    const double yInf = s.H - s.AsseInf, ySup = s.AsseSup;
    // The concrete from the top face: the flange's widths on its face.
    TLarghezzeEsCA l{s.B, 0, s.B};
    if (s.ConAla() && !s.AlaInferiore)
        l.bc = s.BAla, l.hc = s.HAla;
    auto c = IntegraliEsCA(l, s.H);
    if (s.ConAla() && s.AlaInferiore) {
        const double bf = s.BAla - s.B, y0 = s.H - s.HAla, y1 = s.H;
        c.A += bf * (y1 - y0);
        c.S += bf * (y1 * y1 - y0 * y0) / 2.0;
        c.I += bf * (y1 * y1 * y1 - y0 * y0 * y0) / 3.0;
    }
    r.A = c.A + n * (s.AsInf + s.AsSup);
    r.yG = (c.S + n * s.AsInf * yInf + n * s.AsSup * ySup) / r.A;
    r.I = c.I - 2.0 * r.yG * c.S + r.yG * r.yG * c.A + n * s.AsInf * (yInf - r.yG) * (yInf - r.yG) +
          n * s.AsSup * (ySup - r.yG) * (ySup - r.yG);
    return r;
}

double MomentoFessurazioneCA(const TSezioneEsercizioCA& s, double n, double fctm, bool fibreInferioriTese)
{
    const auto g = SezioneInteraCA(s, n);
    const double y = fibreInferioriTese ? s.H - g.yG : g.yG;
    return y > 0 ? fctm * g.I / y : 0.0;
}

TFessureEsercizioCA AperturaFessureCampataCA(const TSezioneEsercizioCA& s, double M, double copriferro, double kt,
                                             double fctm, double Es, double Ecm)
{
    TFessureEsercizioCA r;
    const bool inf = M >= 0;
    const double alfa = Ecm > 0 ? Es / Ecm : 15.0;
    if (std::fabs(M) <= MomentoFessurazioneCA(s, alfa, fctm, inf))
        return r;
    const auto f = FacceEsCA(s, inf);
    if (!(f.As > 0) || !(f.Diam > 0))
        return r;
    r.Fessurata = true;
    const auto t = TensioniSezioneFessurataCA(s, M, alfa);
    r.SigmaS = t.SigmaS;
    // Effective tension area (7.3.2(3)): b·min(2.5(h - d), (h - x)/3, h/2).
    const double hEff = std::min({2.5 * (s.H - f.d), (s.H - t.x) / 3.0, s.H / 2.0});
    // A flange on the tensioned face is part of that area where it lies
    // within hEff (EN 1992-1-1 Figure 7.1).
    double aEff = s.B * hEff;
    if (s.ConAla() && s.AlaInferiore == inf)
        aEff += (s.BAla - s.B) * std::min<double>(hEff, s.HAla);
    r.RhoEff = f.As / aEff;
    // (7.9): the mean strain of the bars less the concrete's, at least 0.6 σs/Es.
    r.DeltaEps = std::max((r.SigmaS - kt * fctm / r.RhoEff * (1.0 + alfa * r.RhoEff)) / Es, 0.6 * r.SigmaS / Es);
    // (7.11) with k1 = 0.8 (ribbed bars), k2 = 0.5 (bending), k3 = 3.4,
    // k4 = 0.425; bars farther apart than 5 (c + φ/2): 1.3 (h - x) (7.14).
    const double c = copriferro, phi = f.Diam / 10.0;
    const double asse = inf ? (s.PrimoInf > 0 ? s.PrimoInf : s.AsseInf) : (s.PrimoSup > 0 ? s.PrimoSup : s.AsseSup);
    const double interasse = f.N > 1 ? (s.B - 2.0 * asse) / (f.N - 1) : s.B;
    if (interasse > 5.0 * (c + phi / 2.0))
        r.SrMax = 1.3 * (s.H - t.x);
    else
        r.SrMax = 3.4 * c + 0.8 * 0.5 * 0.425 * phi / r.RhoEff;
    r.Wk = r.SrMax * r.DeltaEps * 10.0; // mm
    return r;
}

std::vector<double> FrecceCampataCA(const std::vector<TSezioneFrecciaCA>& sezioni, double E, double n, double fctm,
                                    double beta)
{
    const std::size_t ns = sezioni.size();
    std::vector<double> w(ns, 0.0);
    if (ns < 2 || !(E > 0))
        return w;
    auto curvatura = [&](const TSezioneEsercizioCA& s, double m) {
        const double iI = SezioneInteraCA(s, n).I;
        double kappa = iI > 0 ? m / (E * iI) : 0.0;
        const double mcr = MomentoFessurazioneCA(s, n, fctm, m >= 0);
        if (std::fabs(m) > mcr) {
            const double iII = TensioniSezioneFessurataCA(s, m, n).Icr;
            const double zeta = 1.0 - beta * (mcr / m) * (mcr / m);
            if (iII > 0)
                kappa = zeta * m / (E * iII) + (1.0 - zeta) * kappa;
        }
        return kappa;
    };
    // Between two check sections the moment follows the parabola through
    // them and the next (or the previous) section, as a distributed load
    // makes it; the stiffness jumps where the moment passes the cracking
    // moment, so the curvature is taken at sixteen points of every stretch,
    // each with the bars of the nearer check section.
    constexpr int PassiFrecciaCA = 16;
    std::vector<double> xf, kf;
    std::vector<std::size_t> indice(ns, 0);
    for (std::size_t i = 0; i + 1 < ns; ++i) {
        const std::size_t a = i + 2 < ns ? i : (i >= 1 ? i - 1 : i);
        const std::size_t b = a + 1, c = a + 2;
        const bool parabola = c < ns;
        auto momento = [&](double x) {
            if (!parabola) {
                const double h = sezioni[i + 1].x - sezioni[i].x;
                const double u = h > 0 ? (x - sezioni[i].x) / h : 0.0;
                return sezioni[i].M * (1 - u) + sezioni[i + 1].M * u;
            }
            const double xa = sezioni[a].x, xb = sezioni[b].x, xc = sezioni[c].x;
            return sezioni[a].M * (x - xb) * (x - xc) / ((xa - xb) * (xa - xc)) +
                   sezioni[b].M * (x - xa) * (x - xc) / ((xb - xa) * (xb - xc)) +
                   sezioni[c].M * (x - xa) * (x - xb) / ((xc - xa) * (xc - xb));
        };
        const double x0 = sezioni[i].x, x1 = sezioni[i + 1].x;
        for (int p = i == 0 ? 0 : 1; p <= PassiFrecciaCA; ++p) {
            const double x = x0 + (x1 - x0) * p / PassiFrecciaCA;
            const auto& sez = p * 2 <= PassiFrecciaCA ? sezioni[i].Sezione : sezioni[i + 1].Sezione;
            const double m = p == 0 ? sezioni[i].M : p == PassiFrecciaCA ? sezioni[i + 1].M : momento(x);
            xf.push_back(x);
            kf.push_back(curvatura(sez, m));
        }
        indice[i + 1] = xf.size() - 1;
    }
    // w'' = κ (upwards positive, sagging moment positive), the curvature
    // linear between the points: exact integration, then the rigid rotation
    // that brings the far end back onto its support.
    const std::size_t nf = xf.size();
    std::vector<double> wp(nf, 0.0);
    double teta = 0.0;
    for (std::size_t i = 1; i < nf; ++i) {
        const double h = xf[i] - xf[i - 1];
        wp[i] = wp[i - 1] + teta * h + h * h * (2.0 * kf[i - 1] + kf[i]) / 6.0;
        teta += h * (kf[i - 1] + kf[i]) / 2.0;
    }
    const double x0 = xf.front(), L = xf.back() - x0;
    for (std::size_t i = 0; i < ns; ++i) {
        const std::size_t f = indice[i];
        w[i] = L > 0 ? wp[f] - (xf[f] - x0) / L * wp[nf - 1] : 0.0;
    }
    return w;
}

void VerificaEsercizioCampataCA(const TDatiEsercizioCampataCA& in, checkdata::TCampata& c,
                                TEsitoEsercizioCampataCA& out)
{
    out = {};
    using R = checkdata::TCampataSLErfq;
    using P = checkdata::TCampataPreFleSLU;
    const auto sle = c.Mat_CA.SleB();
    const auto pf = c.Mat_CA.PreFle(0);
    const std::size_t ns = in.Ascisse.size();
    const float L = ns > 1 ? in.Ascisse.back() - in.Ascisse.front() : 0.0f;
    auto sezione = [&](std::size_t k) {
        TSezioneEsercizioCA s;
        s.B = in.B, s.H = in.H;
        s.BAla = in.BAla, s.HAla = in.HAla, s.AlaInferiore = in.AlaInferiore;
        s.AsseInf = s.AsseSup = in.Copriferro;
        s.NInf = k < in.NInf.size() ? in.NInf[k] : 0;
        s.NSup = k < in.NSup.size() ? in.NSup[k] : 0;
        s.DiamInf = in.DiamInf, s.DiamSup = in.DiamSup;
        s.AsInf = static_cast<float>(AreaBarreEsCA(s.NInf, s.DiamInf));
        s.AsSup = static_cast<float>(AreaBarreEsCA(s.NSup, s.DiamSup));
        // Bars in layers, as the bending check lays them: each face at its
        // centroid, its outer layer kept for the steel's stress.
        TDatiCampataCA g;
        g.B = in.B, g.H = in.H, g.Copriferro = in.Copriferro;
        g.BAla = in.BAla, g.HAla = in.HAla, g.AlaInferiore = in.AlaInferiore;
        for (const bool inf : {true, false}) {
            const double a = DistanzaBarreFacciaCampataCA(g, inf ? s.NInf : s.NSup, inf ? s.DiamInf : s.DiamSup, inf);
            if (a > in.Copriferro) {
                (inf ? s.AsseInf : s.AsseSup) = static_cast<float>(a);
                (inf ? s.PrimoInf : s.PrimoSup) = in.Copriferro;
            }
        }
        return s;
    };
    bool deform = false, tensioni = false;
    for (int kc = 0; kc < 3; ++kc) {
        const std::size_t k = static_cast<std::size_t>(kc);
        const auto b = sle.Comb(kc);
        // Nothing of an earlier run stays: the settlement block is another check's.
        std::memset(b.data(), 0, R::Cedimenti);
        out.CoeffTensioni[k] = out.CoeffFessure[k] = out.CoeffFreccia[k] = NessunaDomandaEsCA;
        pf.SetB(P::EsitoVerificaSlu + 5 + k, 0);
        pf.SetB(P::EsitoVerificaSlu + 8 + k, 0);
        const auto& car = in.Carichi[k];
        if (car.size() != ns || ns == 0)
            continue;
        // Stresses and cracks at the three positions the record keeps, each
        // from the combination of that section that governs it.
        if (in.Tensioni[k]) {
            tensioni = true;
            b.SetBool(R::Tens_Eseguita, true);
            const double limC = in.CoefCls[k] * in.fck, limS = in.CoefAcc[k] * in.fyk;
            for (std::size_t j = 0; j < 3; ++j) {
                const std::size_t sj = std::min(in.Posizioni[j], ns - 1);
                const auto s = sezione(sj);
                float coeff = NessunaDomandaEsCA;
                checkdata::TCarichiSEZIONE gov{};
                TTensioniEsercizioCA tg{};
                for (const auto& q : car[sj]) {
                    const auto t = TensioniSezioneFessurataCA(s, q.M1, in.n, q.N);
                    const float r = std::min(RapportoEsCA(limC, t.SigmaC), RapportoEsCA(limS, t.SigmaS));
                    if (r < coeff || (gov.M1 == 0 && q.M1 != 0 && r <= coeff)) {
                        coeff = r, gov = q, tg = t;
                    }
                }
                const uint8_t* e = b.data() + R::Tensioni + 40 * j;
                ScriviEsCA(e, 0, gov.N);
                ScriviEsCA(e, 4, gov.M1);
                ScriviEsCA(e, 8, 0.0f);
                ScriviEsCA(e, 12, static_cast<float>(limS));
                ScriviEsCA(e, 16, static_cast<float>(limC));
                ScriviEsCA(e, 20, static_cast<float>(tg.SigmaS));
                ScriviEsCA(e, 24, static_cast<float>(tg.SigmaC));
                ScriviEsCA(e, 28, coeff);
                out.CoeffTensioni[k] = std::min<double>(out.CoeffTensioni[k], coeff);
            }
            if (!checkdata::RapportoSleSuperato(static_cast<float>(out.CoeffTensioni[k])))
                pf.SetB(P::EsitoVerificaSlu + 5 + k, static_cast<uint8_t>(CodiceTensioniEsCA + k));
        }
        if (in.Fessure[k]) {
            b.SetBool(R::Fess_Eseguita, true);
            const double kt = kc == SleQuasiPermanente ? 0.4 : 0.6;
            const double wLim = in.WkMax[k];
            for (std::size_t j = 0; j < 3; ++j) {
                const std::size_t sj = std::min(in.Posizioni[j], ns - 1);
                const auto s = sezione(sj);
                double wk = 0;
                float mGov = 0;
                for (const auto& q : car[sj]) {
                    const double cop = in.Copriferro - (q.M1 >= 0 ? in.DiamInf : in.DiamSup) / 20.0;
                    const auto f = AperturaFessureCampataCA(s, q.M1, cop, kt, in.fctm, in.Es, in.Ecm);
                    if (f.Wk > wk || (mGov == 0 && q.M1 != 0 && f.Wk >= wk))
                        wk = f.Wk, mGov = q.M1;
                }
                const float coeff = RapportoEsCA(wLim, wk);
                const uint8_t* e = b.data() + R::Fessurazione + 28 * j;
                ScriviEsCA(e, 4, mGov);
                ScriviEsCA(e, 12, static_cast<float>(wLim));
                ScriviEsCA(e, 16, static_cast<float>(wk));
                ScriviEsCA(e, 20, coeff);
                out.CoeffFessure[k] = std::min<double>(out.CoeffFessure[k], coeff);
                out.WkMassimo[k] = std::max(out.WkMassimo[k], wk);
            }
            if (!checkdata::RapportoSleSuperato(static_cast<float>(out.CoeffFessure[k])))
                pf.SetB(P::EsitoVerificaSlu + 8 + k, static_cast<uint8_t>(CodiceFessureEsCA + k));
        }
        // Deflection of the most sagging and of the most hogging diagram of
        // the combination's envelope.
        if (in.Frecce[k] && ns > 1 && L > 0) {
            deform = true;
            b.SetBool(R::Defo_Eseguita, true);
            const bool lungo = kc == SleQuasiPermanente;
            const double E = lungo ? in.Ecm / (1.0 + in.Viscosita) : in.Ecm;
            const double n = in.Es / E;
            double wMin = 0, wMax = 0;
            for (bool massimi : {true, false}) {
                std::vector<TSezioneFrecciaCA> d(ns);
                for (std::size_t i = 0; i < ns; ++i) {
                    d[i].x = in.Ascisse[i];
                    d[i].Sezione = sezione(i);
                    double m = 0;
                    bool primo = true;
                    for (const auto& q : car[i])
                        if (primo || (massimi ? q.M1 > m : q.M1 < m))
                            m = q.M1, primo = false;
                    d[i].M = m;
                }
                for (double w : FrecceCampataCA(d, E, n, in.fctm, lungo ? 0.5 : 1.0))
                    wMin = std::min(wMin, w), wMax = std::max(wMax, w);
            }
            double lim = in.FrecciaMax[k];
            if (lim > 1.0)
                lim = 1.0 / lim;   // given as l/f
            if (!(lim > 0))
                lim = 1.0 / 250.0; // EN 1992-1-1 7.4.1(4)
            out.FrecciaNeg[k] = wMin / L;
            out.FrecciaPos[k] = wMax / L;
            const double fl = std::max(std::fabs(out.FrecciaNeg[k]), std::fabs(out.FrecciaPos[k]));
            const float coeff = RapportoEsCA(lim, fl);
            out.CoeffFreccia[k] = coeff;
            b.SetB(R::Defo, coeff < 1.0f ? static_cast<uint8_t>(CodiceFrecciaEsCA + k) : uint8_t{0});
            b.Set<float>(R::Defo + 1, static_cast<float>(out.FrecciaNeg[k]));
            b.Set<float>(R::Defo + 5, static_cast<float>(out.FrecciaPos[k]));
            b.Set<float>(R::Defo + 9, coeff);
        }
    }
    pf.SetBool(P::EsitoVerificaSlu + 58, tensioni);
    c.Mat_CA.V().SetBool(checkdata::TCampata_Mat_CA::EseguireVerDeform, deform);
    out.Verificata = sle.EsitoVerifiche();
}

} // namespace checks
