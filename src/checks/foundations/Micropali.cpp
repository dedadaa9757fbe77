#include "checks/foundations/Micropali.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace checks {

namespace {

// Bustamante and Doix (1985), expansion coefficient α: the lower end of the
// range of each soil for IRS and for IGU.
struct TAlfaMicropalo {
    const char* nome;
    double irs, igu;
};
constexpr TAlfaMicropalo AlfaMicropaliTabella[] = {
    {"Ghiaia", 1.8, 1.3},
    {"Ghiaia sabbiosa", 1.6, 1.2},
    {"Sabbia ghiaiosa", 1.5, 1.2},
    {"Sabbia grossa", 1.4, 1.1},
    {"Sabbia media", 1.4, 1.1},
    {"Sabbia fine", 1.4, 1.1},
    {"Sabbia limosa", 1.4, 1.1},
    {"Limo", 1.4, 1.1},
    {"Argilla", 1.8, 1.2},
    {"Marna", 1.8, 1.1},
    {"Calcare marnoso", 1.8, 1.1},
    {"Calcare alterato o fratturato", 1.8, 1.1},
    {"Roccia alterata o fratturata", 1.2, 1.1},
};
static_assert(std::size(AlfaMicropaliTabella) == static_cast<std::size_t>(TTerrenoMicropalo::Numero));

std::string FormatoMicropalo(const char* f, double a)
{
    char b[160];
    std::snprintf(b, sizeof b, f, a);
    return b;
}

// Area and first moment (about the centre) of the part of a disc of radius r
// above the line y = y0, cm² and cm³.
void SegmentoSopraMicropalo(double r, double y0, double& A, double& S)
{
    if (!(r > 0)) {
        A = S = 0;
        return;
    }
    const double y = std::clamp(y0, -r, r);
    const double c = std::sqrt(std::max(r * r - y * y, 0.0));
    A = std::numbers::pi * r * r / 2 - (y * c + r * r * std::asin(y / r));
    S = 2.0 / 3.0 * c * c * c;
}

} // namespace

double CoefficienteEspansioneMicropalo(TTerrenoMicropalo terreno, TIniezioneMicropalo iniezione)
{
    const auto i = static_cast<std::size_t>(terreno);
    if (i >= std::size(AlfaMicropaliTabella))
        return 1.0;
    return iniezione == TIniezioneMicropalo::Ripetuta ? AlfaMicropaliTabella[i].irs : AlfaMicropaliTabella[i].igu;
}

std::string NomeTerrenoMicropalo(TTerrenoMicropalo terreno)
{
    const auto i = static_cast<std::size_t>(terreno);
    return i < std::size(AlfaMicropaliTabella) ? AlfaMicropaliTabella[i].nome : "";
}

TCapacitaMicropalo CapacitaMicropalo(const TDatiCapacitaMicropalo& d)
{
    TCapacitaMicropalo r;
    // Nothing computed is kept from refused layers.
    auto rifiuta = [](std::string motivo) {
        TCapacitaMicropalo v;
        v.codice = 47;
        v.messaggio = "La stratigrafia assegnata non è corretta: " + motivo;
        return v;
    };
    if (!(d.Dd > 0) || !(d.L > 0))
        return rifiuta("il micropalo non ha diametro o lunghezza.");
    if (!(d.gammaBase > 0) || !(d.gammaLaterale > 0) || !(d.gammaTrazione > 0))
        return rifiuta("i coefficienti parziali delle resistenze del micropalo non sono positivi.");
    double cima = 0;
    const double testa = std::max(d.testa, 0.0), punta = testa + d.L;
    for (std::size_t i = 0; i < d.strati.size(); ++i) {
        const auto& s = d.strati[i];
        if (!(s.spessore > 0))
            return rifiuta(FormatoMicropalo("lo strato %.0f ha spessore nullo.", static_cast<double>(i + 1)));
        if (!(s.qs >= 0))
            return rifiuta(FormatoMicropalo("lo strato %.0f ha un'aderenza limite negativa.", static_cast<double>(i + 1)));
        if (static_cast<std::size_t>(s.terreno) >= std::size(AlfaMicropaliTabella))
            return rifiuta(FormatoMicropalo("lo strato %.0f ha un tipo di terreno sconosciuto.", static_cast<double>(i + 1)));
        const double fondo = cima + s.spessore;
        const double da = std::max(cima, testa), a = std::min(fondo, punta);
        if (a > da) {
            TCapacitaMicropalo::TQuota q;
            q.spessore = a - da;
            q.alfa = CoefficienteEspansioneMicropalo(s.terreno, d.iniezione);
            q.Ds = q.alfa * d.Dd;
            q.qs = s.qs;
            q.Qs = std::numbers::pi * q.Ds * q.spessore * q.qs;
            r.Qs += q.Qs;
            r.quote.push_back(q);
        }
        cima = fondo;
    }
    if (cima < punta)
        return rifiuta(FormatoMicropalo("gli strati finiscono a %.0f cm, sopra la punta del micropalo.", cima));
    r.Qb = d.quotaBase * r.Qs;
    r.Qlim = r.Qb + r.Qs;
    const double xi = d.xi > 0 ? d.xi : 1.0;
    r.Rcd = r.Qb / (xi * d.gammaBase) + r.Qs / (xi * d.gammaLaterale);
    r.Rtd = r.Qs / (xi * d.gammaTrazione);
    r.eseguita = true;
    return r;
}

double LunghezzaCamiciaMicropalo(double Lpalo, double Hfond, int FiTondAnc)
{
    const double ancoraggio = std::trunc(41.0 * std::max(FiTondAnc, 0) / 10.0);
    return Lpalo + std::max(Hfond - 20.0, ancoraggio);
}

double AreaTuboMicropalo(double De, double t)
{
    const double di = std::max(De - 2 * t, 0.0);
    return std::numbers::pi * (De * De - di * di) / 4 / 100;
}

double InerziaTuboMicropalo(double De, double t)
{
    const double di = std::max(De - 2 * t, 0.0);
    return std::numbers::pi * (std::pow(De, 4) - std::pow(di, 4)) / 64 / 1e4;
}

double AreaNettaGiuntoMicropalo(const TTuboMicropalo& tubo)
{
    // The thread is cut into the outside of the pin: the wall at its root is
    // t − p, the inner diameter unchanged.
    const double p = std::clamp(tubo.filetto, 0.0, tubo.t);
    return AreaTuboMicropalo(tubo.De - 2 * p, tubo.t - p);
}

TInstabilitaMicropalo InstabilitaMicropalo(const TTuboMicropalo& tubo, double Lb, double kh, double Dd)
{
    TInstabilitaMicropalo b;
    const double EI = tubo.Es * InerziaTuboMicropalo(tubo.De, tubo.t);
    const double A = AreaTuboMicropalo(tubo.De, tubo.t);
    if (!(Lb > 0) || !(EI > 0) || !(A > 0))
        return b;
    const double k = std::max(kh, 0.0) * std::max(Dd, 0.0);
    const double pi2 = std::numbers::pi * std::numbers::pi;
    b.Ncr = std::numeric_limits<double>::max();
    // The critical load grows again past the best half-wave count, which is
    // near Lb/π·(k/EI)^¼.
    const int mMax = 2 + static_cast<int>(Lb / std::numbers::pi * std::pow(k / EI, 0.25));
    for (int m = 1; m <= mMax; ++m) {
        const double N = m * m * pi2 * EI / (Lb * Lb) + k * Lb * Lb / (m * m * pi2);
        if (N < b.Ncr) {
            b.Ncr = N;
            b.semionde = m;
        }
    }
    // Cold-formed hollow sections: curve c, α = 0.49 (EN 1993-1-1 §6.3.1.2).
    b.lambda = std::sqrt(A * tubo.fyk / b.Ncr);
    const double phi = 0.5 * (1 + 0.49 * (b.lambda - 0.2) + b.lambda * b.lambda);
    b.chi = std::min(1.0, 1 / (phi + std::sqrt(std::max(phi * phi - b.lambda * b.lambda, 0.0))));
    b.NbRd = b.chi * A * tubo.fyk / tubo.gammaM1;
    return b;
}

namespace {

// Axial force and moment of the plastic blocks with the neutral axis at y0
// (cm from the centre): above it steel and grout press, below it the steel
// pulls. N(y0) falls from the squash load at y0 = −ro to −As·fyd at +ro.
struct TBlocchiMicropalo {
    double ro = 0, ri = 0, fyd = 0, fcd = 0, As = 0, Ac = 0;
    void Forze(double y0, double& n, double& m) const
    {
        double Ao, So, Ai, Si;
        SegmentoSopraMicropalo(ro, y0, Ao, So);
        SegmentoSopraMicropalo(ri, y0, Ai, Si);
        const double Asu = Ao - Ai, Ssu = So - Si;
        n = fyd * (2 * Asu - As) + fcd * Ai;
        m = fyd * 2 * Ssu + fcd * Si;
    }
    // The neutral axis where the blocks carry N (within the resistances).
    double AsseNeutro(double N) const
    {
        double a = -ro, b = ro, n = 0, m = 0;
        for (int it = 0; it < 200 && b - a > 1e-12 * ro; ++it) {
            const double c = (a + b) / 2;
            Forze(c, n, m);
            if (n > N)
                a = c;
            else
                b = c;
        }
        return (a + b) / 2;
    }
};

TBlocchiMicropalo BlocchiMicropalo(const TTuboMicropalo& tubo, bool grout, bool fattoriUnitari)
{
    TBlocchiMicropalo b;
    b.fyd = tubo.fyk / (fattoriUnitari ? 1.0 : tubo.gammaM0);
    b.fcd = grout ? 0.85 * tubo.fck / (fattoriUnitari ? 1.0 : tubo.gammaC) : 0.0;
    b.ro = tubo.De / 20, b.ri = std::max(tubo.De / 2 - tubo.t, 0.0) / 10;
    b.As = std::numbers::pi * (b.ro * b.ro - b.ri * b.ri), b.Ac = std::numbers::pi * b.ri * b.ri;
    return b;
}

} // namespace

void ResistenzaSezioneMicropalo(const TTuboMicropalo& tubo, double N, bool fattoriUnitari, double& NRd,
                                double& MRd)
{
    // A pulling force cracks the grout: the tube alone.
    const TBlocchiMicropalo b = BlocchiMicropalo(tubo, !(N < 0), fattoriUnitari);
    const double Nmax = b.As * b.fyd + b.Ac * b.fcd, Nmin = -b.As * b.fyd;
    NRd = N < 0 ? Nmin : Nmax;
    MRd = 0;
    if (!(N < Nmax) || !(N > Nmin))
        return;
    double n = 0, m = 0;
    b.Forze(b.AsseNeutro(N), n, m);
    MRd = m;
}

TDominio_Sez_Comp DominioSezioneMicropalo(const TTuboMicropalo& tubo, bool fattoriUnitari)
{
    TDominio_Sez_Comp d;
    if (!(tubo.De > 0) || !(tubo.t > 0) || !(tubo.fyk > 0))
        return d;
    const TBlocchiMicropalo b = BlocchiMicropalo(tubo, true, fattoriUnitari);
    const double Npl = b.As * b.fyd + b.Ac * b.fcd;
    const double yB = b.AsseNeutro(0.0);
    double n = 0, Mpl = 0;
    b.Forze(yB, n, Mpl);
    if (!(Npl > 0) || !(Mpl > 0))
        return d;
    auto punto = [&](double y0, double& M, double& N) {
        double nn = 0, mm = 0;
        b.Forze(y0, nn, mm);
        M = mm / Mpl, N = nn / Npl;
    };
    d.MA = 0, d.NA = 1;
    d.MB = 1, d.NB = 0;
    punto(-yB, d.MC, d.NC);
    punto(0.0, d.MD, d.ND);
    punto(-(yB + b.ro) / 2, d.ME, d.NE);
    return d;
}

namespace {

void ValutaTuboMicropalo(const TTuboMicropalo& tubo, const std::vector<TAzioneMicropalo>& azioni, double Lb,
                         double kh, double Dd, bool unitari, TVerificaTuboMicropalo& r)
{
    const double g0 = unitari ? 1.0 : tubo.gammaM0, g2 = unitari ? 1.0 : tubo.gammaM2;
    r.t = tubo.t;
    r.A = AreaTuboMicropalo(tubo.De, tubo.t);
    const double An = AreaNettaGiuntoMicropalo(tubo);
    const double fyd = tubo.fyk / g0;
    r.NtRd = r.A * fyd;
    r.NcRd = r.A * fyd;
    r.NgiuntoC = An * fyd;
    // Net section at the thread in tension (EN 1993-1-1 §6.2.3(2)b).
    r.NgiuntoT = tubo.ftk > 0 ? std::min(r.NtRd, 0.9 * An * tubo.ftk / g2) : An * fyd;
    r.VRd = r.A / 2 * fyd / std::sqrt(3.0);
    r.CoeffSicAssiale = 100;
    r.CoeffSicPreFle = 1e10;
    r.CoeffSicTaglio = 100;
    r.CoeffSicInstabilita = 100;
    r.instabilita = InstabilitaMicropalo(tubo, Lb, kh, Dd);
    r.Dominio_Sez_Comp = DominioSezioneMicropalo(tubo, unitari);
    if (unitari && r.instabilita.NbRd > 0)
        r.instabilita.NbRd *= tubo.gammaM1;
    double Vmax = 0;
    for (const auto& a : azioni) {
        if (a.N > 0)
            r.CoeffSicAssiale = std::min(r.CoeffSicAssiale, std::min(r.NcRd, r.NgiuntoC) / a.N);
        else if (a.N < 0)
            r.CoeffSicAssiale = std::min(r.CoeffSicAssiale, std::min(r.NtRd, r.NgiuntoT) / -a.N);
        // A round section bends about the resultant's axis.
        const double M = std::hypot(a.Mx, a.My);
        double NRd = 0, MRd = 0;
        ResistenzaSezioneMicropalo(tubo, a.N, unitari, NRd, MRd);
        double cs = M > 0 ? 0.7 * MRd / M : 1e10;
        if (a.N != 0)
            cs = std::min(cs, std::fabs(NRd / a.N));
        if (cs < r.CoeffSicPreFle) {
            r.CoeffSicPreFle = cs;
            r.NRd = NRd;
            r.MRd = 0.7 * MRd;
            r.Nsd = a.N;
            r.Msd = M;
        }
        Vmax = std::max(Vmax, std::hypot(a.Vx, a.Vy));
        if (a.N > 0 && r.instabilita.NbRd > 0)
            r.CoeffSicInstabilita = std::min(r.CoeffSicInstabilita, r.instabilita.NbRd / a.N);
    }
    r.Vsd = Vmax;
    if (Vmax > 0 && r.VRd > 0)
        r.CoeffSicTaglio = r.VRd / Vmax;
}

// The wall half a millimetre thicker, within the limits of a tube that can
// still be made and grouted: a hole of at least 10 mm and a wall thinner
// than a quarter of the diameter (the radius limits of the section), at
// most tMax unless the design may pass it. False, the tube unchanged, when
// it cannot grow.
bool CresciParetaMicropalo(TTuboMicropalo& w)
{
    const double ro = w.De / 2, ri = ro - w.t;
    const double rc = std::sqrt(std::max(ri * ri - 0.0025, 0.0));
    const double nuovo = w.t + 0.5;
    const bool forma = ri > ro / 2 && rc > ri / 2 && rc > ro / 2 + 0.5;
    const bool entro = w.tMax <= 0 || nuovo <= w.tMax + 1e-9 || w.oltreMassimo;
    if (!(w.De - 2 * nuovo >= 10) || !forma || !entro)
        return false;
    w.t = nuovo;
    return true;
}

bool TuboMicropaloPassa(const TVerificaTuboMicropalo& r)
{
    return r.CoeffSicAssiale >= 1 && r.CoeffSicPreFle >= 1 && r.CoeffSicTaglio >= 1 && r.CoeffSicInstabilita >= 1;
}

} // namespace

TVerificaTuboMicropalo VerificaTuboMicropalo(const TTuboMicropalo& tubo, const std::vector<TAzioneMicropalo>& azioni,
                                             double Lb, double kh, double Dd, bool fattoriUnitari)
{
    TVerificaTuboMicropalo r;
    auto rifiuta = [&](const char* motivo) {
        r.CodiceDati = 100;
        r.messaggio = std::string("Verifica del micropalo non eseguita: ") + motivo;
        return r;
    };
    if (!(tubo.De > 0) || !(tubo.t > 0))
        return rifiuta("il tubo non ha diametro o spessore.");
    if (!(tubo.De - 2 * tubo.t >= 10))
        return rifiuta("lo spessore del tubo lascia un foro interno inferiore a 10 mm.");
    if (!(tubo.fyk > 0))
        return rifiuta("l'acciaio del tubo non ha resistenza.");
    if (Dd > 0 && tubo.De / 10 > Dd)
        return rifiuta("il tubo è più largo della perforazione.");
    if (!(tubo.filetto >= 0) || !(tubo.filetto < tubo.t))
        return rifiuta("la profondità della filettatura del giunto non è minore dello spessore del tubo.");

    TTuboMicropalo w = tubo;
    ValutaTuboMicropalo(w, azioni, Lb, kh, Dd, fattoriUnitari, r);
    // Grow the wall while a check fails, within the limits of a tube that can
    // still be made and grouted: a hole of at least 10 mm and a wall thinner
    // than a quarter of the diameter (the radius limits of the section).
    while (!TuboMicropaloPassa(r) && CresciParetaMicropalo(w))
        ValutaTuboMicropalo(w, azioni, Lb, kh, Dd, fattoriUnitari, r);
    r.eseguita = true;
    if (!(r.CoeffSicAssiale >= 1) || !(r.CoeffSicPreFle >= 1)) {
        r.CodicePreFle = 160;
        r.messaggio = "Verifica pressoflessione del micropalo non soddisfatta!";
    }
    if (!(r.CoeffSicTaglio >= 1)) {
        r.CodiceTaglio = 161;
        if (r.messaggio.empty())
            r.messaggio = "Verifica a taglio del micropalo non soddisfatta!";
    }
    if (!(r.CoeffSicInstabilita >= 1)) {
        r.CodiceInstabilita = 41;
        if (r.messaggio.empty())
            r.messaggio = "La verifica a carico critico del palo ha avuto esito negativo!";
    }
    if (w.tMax > 0 && r.t > w.tMax + 1e-9) {
        r.CodiceCamicia = 168;
        if (r.messaggio.empty())
            r.messaggio = "Spessore camicia maggiore al valore massimo di progetto!";
    }
    return r;
}

// ---------------------------------------------------------------- service stresses

namespace {

// The part of a disc of radius r above the chord at y0: area, first and
// second moment about the disc's diameter parallel to the chord.
void SegmentoDiscoMicropalo(double r, double y0, double& A, double& S, double& I)
{
    if (y0 >= r) {
        A = S = I = 0;
        return;
    }
    if (y0 <= -r) {
        A = std::numbers::pi * r * r;
        S = 0;
        I = std::numbers::pi * std::pow(r, 4) / 4;
        return;
    }
    const double u = y0 / r, th = std::asin(u), c = std::sqrt(1 - u * u);
    A = r * r * (std::acos(u) - u * c);
    S = 2.0 / 3.0 * std::pow(r * c, 3);
    I = std::pow(r, 4) / 4 * ((std::numbers::pi / 2 - th) + std::sin(4 * th) / 4);
}

} // namespace

TTensioniMicropalo TensioniEsercizioMicropalo(const TTuboMicropalo& tubo, double N, double M, double n)
{
    TTensioniMicropalo r;
    const double E = tubo.Es;
    if (!(E > 0) || !(n > 0) || !(tubo.t > 0) || !(tubo.De / 2 > tubo.t))
        return r;
    const double ro = tubo.De / 20, ri = (tubo.De / 2 - tubo.t) / 10;
    M = std::fabs(M);
    const double As = std::numbers::pi * (ro * ro - ri * ri);
    const double Is = std::numbers::pi * (std::pow(ro, 4) - std::pow(ri, 4)) / 4;
    const double Ac = std::numbers::pi * ri * ri, Ic = std::numbers::pi * std::pow(ri, 4) / 4;
    // h(y0) = N·G − M·F over the neutral axes y0 of a cracked grout: the
    // stresses κ·(y − y0) give N = κ·E·F and M = κ·E·G.
    auto FG = [&](double y0, double& F, double& G) {
        double A = 0, S = 0, I = 0;
        SegmentoDiscoMicropalo(ri, y0, A, S, I);
        F = -y0 * As + (S - y0 * A) / n;
        G = Is + (I - y0 * S) / n;
    };
    auto h = [&](double y0) {
        double F = 0, G = 0;
        FG(y0, F, G);
        return N * G - M * F;
    };
    if (h(-ri) >= 0) {
        // The grout pressed all over: the whole homogenised section.
        r.caso = 0;
        r.epsilon0 = N / (E * (As + Ac / n));
        r.curvatura = M / (E * (Is + Ic / n));
    } else if (h(ri) <= 0) {
        // The grout pulled all over: the tube alone.
        r.caso = 2;
        r.epsilon0 = N / (E * As);
        r.curvatura = M / (E * Is);
    } else {
        r.caso = 1;
        double a = -ri, b = ri;
        for (int it = 0; it < 200 && b - a > 1e-13 * ro; ++it) {
            const double c = (a + b) / 2;
            (h(c) < 0 ? a : b) = c;
        }
        const double y0 = (a + b) / 2;
        double F = 0, G = 0;
        FG(y0, F, G);
        r.curvatura = M / (E * G);
        r.epsilon0 = -r.curvatura * y0;
    }
    r.sigmaSMax = E * (r.epsilon0 + r.curvatura * ro);
    r.sigmaSMin = E * (r.epsilon0 - r.curvatura * ro);
    r.sigmaC = r.caso == 2 ? 0.0 : std::max(0.0, E / n * (r.epsilon0 + r.curvatura * ri));
    return r;
}

namespace {

void ValutaEsercizioMicropalo(const TTuboMicropalo& tubo, const std::vector<TAzioneMicropalo>& azioni, double n,
                              TEsercizioMicropalo& r)
{
    r.t = tubo.t;
    r.CoeffSic = 100;
    r.N = r.M = r.sigmaC = r.sigmaSMax = r.sigmaSMin = 0;
    r.Vsd = r.tau = r.tauAmm = 0;
    r.CoeffSicTaglio = 100;
    // Shear of the tube in service: half its area carries the resultant
    // shear (EN 1993-1-1 6.2.6(3) for a circular hollow section), against
    // the tube's service limit over √3.
    const double Di = tubo.De - 2 * tubo.t;
    const double Av = std::numbers::pi * ((tubo.De / 10) * (tubo.De / 10) - (Di / 10) * (Di / 10)) / 4 / 2;
    if (r.limiteAcc > 0 && Av > 0) {
        r.tauAmm = r.limiteAcc / std::sqrt(3.0);
        for (const auto& a : azioni)
            r.Vsd = std::max(r.Vsd, std::hypot(a.Vx, a.Vy));
        r.tau = r.Vsd / Av;
        r.CoeffSicTaglio = r.tau > 0 ? r.tauAmm / r.tau : 100;
    }
    for (const auto& a : azioni) {
        const double M = std::hypot(a.Mx, a.My);
        const auto s = TensioniEsercizioMicropalo(tubo, a.N, M, n);
        double cs = 100;
        if (r.limiteCls > 0 && s.sigmaC > 0)
            cs = std::min(cs, r.limiteCls / s.sigmaC);
        const double sS = std::max(std::fabs(s.sigmaSMax), std::fabs(s.sigmaSMin));
        if (r.limiteAcc > 0 && sS > 0)
            cs = std::min(cs, r.limiteAcc / sS);
        if (cs < r.CoeffSic) {
            r.CoeffSic = cs;
            r.N = a.N;
            r.M = M;
            r.sigmaC = s.sigmaC;
            r.sigmaSMax = s.sigmaSMax;
            r.sigmaSMin = s.sigmaSMin;
        }
    }
    r.CoeffSic = std::min(r.CoeffSic, r.CoeffSicTaglio);
}

} // namespace

TEsercizioMicropalo VerificaEsercizioMicropalo(const TTuboMicropalo& tubo, const std::vector<TAzioneMicropalo>& azioni,
                                               double n, double limiteCls, double limiteAcc, uint8_t codice)
{
    TEsercizioMicropalo r;
    r.limiteCls = limiteCls > 0 ? limiteCls : 0.0;
    r.limiteAcc = limiteAcc > 0 ? limiteAcc : 0.0;
    if (!(tubo.De > 0) || !(tubo.t > 0) || !(tubo.De - 2 * tubo.t >= 10) || !(tubo.Es > 0))
        return r;
    TTuboMicropalo w = tubo;
    ValutaEsercizioMicropalo(w, azioni, n, r);
    // The same limits of the wall as the ultimate design.
    while (!(r.CoeffSic >= 1) && CresciParetaMicropalo(w))
        ValutaEsercizioMicropalo(w, azioni, n, r);
    r.eseguita = true;
    if (!(r.CoeffSic >= 1))
        r.codice = codice;
    return r;
}

} // namespace checks
