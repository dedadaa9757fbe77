// Curvature ductility, confined concrete and end-restraint codes.
#include "checks/sections/UDuttilitaSezioni.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "checks/sections/USezioniPressoflessione.h"

namespace checks {

namespace {

// Cosine and sine of whole degrees, exact at the quarter turns.
void CosSinGradiDutt(int gradi, double& c, double& s)
{
    // The double modulo brings negative angles into 0 to 359: -90 gives -90, then 270.
    const int g = ((gradi % 360) + 360) % 360;
    // ClassificaVincoloDirezione compares sums of projected values with exactly 0. At 90 degrees
    // std::cos leaves about 6e-17 instead of 0, and that residue would count as a restraint, so
    // the quarter turns bypass the library functions.
    switch (g) {
    case 0:
        c = 1;
        s = 0;
        return;
    case 90:
        c = 0;
        s = 1;
        return;
    case 180:
        c = -1;
        s = 0;
        return;
    case 270:
        c = 0;
        s = -1;
        return;
    default:
        c = std::cos(g * std::numbers::pi / 180.0);
        s = std::sin(g * std::numbers::pi / 180.0);
    }
}

} // namespace

float CalcolaDuttilitaCurvaturaRichiesta(float a, float b, float q0, float TC, float T1)
{
    // The branches meet at T1 = TC, where both give 2 q0 - 1. With q0 = 3, TC = 0.5 and T1 = 0.25,
    // mu is 1 + 4 * 2 = 9 and the demand for a = b is 10.8.
    const float mu = T1 >= TC ? 2 * q0 - 1 : 1 + 2 * (q0 - 1) * TC / T1;
    return 1.2f * mu * std::fabs(b / a);
}

void CalcolaCapacitaDuttilitaCurvatura(const quarnet::TSezioneNew& sez, const TIngressiDuttilita& in,
                                       TCapacitaDuttilita& c)
{
    c = {};
    // The section is checked first, then the two materials; the first code that is not Ok stops
    // the later checks and is the one reported.
    int esito = quarnet::ControllaSezione(sez);
    for (const auto* m : {&in.Ultimo, &in.Snervamento})
        if (esito == quarnet::EsitoSezioneOk)
            esito = quarnet::ControllaMateriali(m->fcd, m->eps_c2, m->eps_cu, m->fyd, m->Es, m->eps_ud, m->k);
    if (esito != quarnet::EsitoSezioneOk) {
        c.Esito = esito;
        return;
    }
    quarnet::TSezioneLavoro L;
    quarnet::CaricaSezioneLavoro(sez, {}, false, L);
    TStatoPianoSezione u, y;
    PianoUltimoSezioneCA(L, in.NEd, in.Ultimo, u);
    PianoPrimoSnervamento(L, in.NEd, in.Snervamento.eps_c2, in.Snervamento, y);
    // Esito stays Ok here and Capacita stays 0, which VerificaDuttilitaCurvatura turns into a
    // ratio of 0 and a failed check.
    if (!u.PortaN || !y.PortaN)
        return; // the axial force alone is beyond the section: no capacity
    c.CurvUltima = static_cast<float>(u.Curvatura);
    c.CurvSnerv = static_cast<float>(y.Curvatura);
    c.MomentoUltimo = static_cast<float>(std::fabs(u.M));
    c.MomentoSnerv = static_cast<float>(std::fabs(y.M));
    // The secant through first yield is extended to the ultimate moment: a yield curvature of 2e-5
    // with My = 8e6 and Mu = 1e7 becomes 2.5e-5. A zero yield moment leaves the equivalent
    // curvature at 0, and the capacity then stays 0 too.
    if (c.MomentoSnerv > 0)
        c.CurvSnervEquiv = c.CurvSnerv * c.MomentoUltimo / c.MomentoSnerv;
    c.Capacita = c.CurvSnervEquiv > 0 ? std::max(1.0f, c.CurvUltima / c.CurvSnervEquiv) : 0.0f;
}

void VerificaDuttilitaCurvatura(const quarnet::TSezioneNew& sez, float a, float b, float q0, float TC, float T1,
                                const TIngressiDuttilita& in, TEsitoDuttilita& e)
{
    e = {};
    e.Verificata = 1;
    e.Capacita = 100;
    e.Domanda = CalcolaDuttilitaCurvaturaRichiesta(a, b, q0, TC, T1);
    // An inactive check still reports the demand, with capacity 100 and a pass.
    if (in.Attivo == 0) {
        e.Rapporto = 2147483648.0f;
        return;
    }
    TCapacitaDuttilita c;
    CalcolaCapacitaDuttilitaCurvatura(sez, in, c);
    e.Capacita = c.Capacita;
    e.CurvSnervEquiv = c.CurvSnervEquiv;
    e.CurvUltima = c.CurvUltima;
    e.Rapporto = e.Capacita > 0 ? e.Capacita / e.Domanda : 0.0f;
    e.Verificata = e.Rapporto >= 1.0f ? 1 : 0;
}

bool VerificaDuttilitaCurvaturaDueDirezioni(const quarnet::TSezioneNew& sez, TEsitoDuttilita& e1,
                                            TEsitoDuttilita& e2, float q01, float T11, float q02, float T12,
                                            float TC, const TIngressiDuttilita& in1, const TIngressiDuttilita& in2)
{
    // The rotation takes a TSezTrasvNew, so the section is copied into the base part of one; sez
    // itself stays unturned for direction 1.
    quarnet::TSezTrasvNew t;
    static_cast<quarnet::TSezioneNew&>(t) = sez;
    const auto ruotata = quarnet::ruotaRiferimento_SezTrasv(t, std::numbers::pi / 2);
    VerificaDuttilitaCurvatura(sez, 1, 1, q01, TC, T11, in1, e1);
    VerificaDuttilitaCurvatura(ruotata, 1, 1, q02, TC, T12, in2, e2);
    return e1.Verificata && e2.Verificata;
}

void CalcolaParametriCalcestruzzoConfinato(float s2, float gammaC, float fck, float ecu2, float ec2, float& ec2c,
                                           float& ecu2c, float& fisso, float& fcdc)
{
    // The two expressions meet at s2 = 0.05 fck, both giving 1.25 fck. For fck = 25 and s2 = 1.25,
    // fckc is 31.25, an ec2 of 0.002 grows to 0.003125 and an ecu2 of 0.0035 to 0.0135. s2 and fck
    // must share one unit.
    const float fckc = s2 <= 0.05f * fck ? fck * (1.0f + 5.0f * s2 / fck) : fck * (1.125f + 2.5f * s2 / fck);
    ec2c = (fckc / fck) * (fckc / fck) * ec2;
    ecu2c = ecu2 + 0.2f * s2 / fck;
    fisso = 0.075f;
    fcdc = 0.85f * fckc / gammaC;
}

double PressioneConfinamentoStaffeRettangolo(double LatoX, double LatoY, int BracciX, int BracciY,
                                             double diamStaffa, double passo, double fyd)
{
    // Written as negated comparisons so that a NaN input also ends in zero pressure.
    if (!(LatoX > 0) || !(LatoY > 0) || !(passo > 0) || !(diamStaffa > 0) || !(fyd > 0))
        return 0;
    // At least two legs are assumed each way, which also keeps the divisors of the gaps at 1 or
    // more.
    const int nx = std::max(BracciX, 2), ny = std::max(BracciY, 2);
    // The gaps between held bars, on the two faces of each span.
    const double gx = LatoX / (nx - 1), gy = LatoY / (ny - 1);
    // Each gap counts on two opposite faces. A 400 x 400 core with 3 legs each way has gaps of
    // 200, a sum of 320000 and alfaN = 1 - 320000 / 960000 = 0.667.
    const double sommaB2 = 2.0 * (nx - 1) * gx * gx + 2.0 * (ny - 1) * gy * gy;
    const double alfaN = std::max(0.0, 1.0 - sommaB2 / (6.0 * LatoX * LatoY));
    // Each factor is clamped on its own: with a spacing beyond twice both sides, two negative
    // factors would multiply into a positive effectiveness.
    const double alfaS = std::max(0.0, 1.0 - passo / (2.0 * LatoX)) * std::max(0.0, 1.0 - passo / (2.0 * LatoY));
    const double Aw = std::numbers::pi * diamStaffa * diamStaffa / 4.0;
    const double p1 = nx * Aw * fyd / (LatoX * passo);
    const double p2 = ny * Aw * fyd / (LatoY * passo);
    return alfaN * alfaS * std::sqrt(p1 * p2);
}

// The order of the tests decides the code. The sums b + d and a + c are tested for being above 0,
// which relies on the caller passing magnitudes.
uint8_t ClassificaVincoloDirezione(bool F1, bool F2, bool F3, float a, float b, float c, float d, float e, float f,
                                   bool P)
{
    if (!F1 && !F2 && !F3)
        return P ? 1 : 0;
    if (F1) {
        if (f == 0)
            return 0;
        if (e != 0) {
            if (P)
                return 1;
            if ((!F2 && !F3) || a + b + c + d <= 0)
                return 0;
            if (b + d > 0 && a + c > 0)
                return 1;
            if (b + d > 0)
                return 0;
            return 2;
        }
        // The conditional applies to the whole chain of ORs, so any one of them gives 2; with e at
        // 0 this branch never yields 1.
        return P || (!F2 && !F3) || b + d > 0 ? 2 : 0;
    }
    if (!P)
        return 1;
    if (b + d <= 0 && a + c <= 0)
        return 0;
    if (b + d > 0 && a + c > 0)
        return 1;
    // Past the two tests above exactly one sum is positive: b + d alone gives 2, a + c alone gives
    // 0.
    if (a + c == 0)
        return 2;
    return 0;
}

void VerificaSezioneRuotataDueDirezioni(bool F1, int angoloGradi, bool F2, uint8_t& codice1, uint8_t& codice2,
                                        bool P, const std::array<float, 4>& e, bool F3, const std::array<float, 4>& j,
                                        const std::array<float, 4>& k)
{
    double c, s;
    CosSinGradiDutt(angoloGradi, c, s);
    auto ab = [](double v) { return static_cast<float>(std::fabs(v)); };
    // Magnitudes are taken after projecting, so components may cancel. At 90 degrees codice2 works
    // on e[0], e[3], j[0] and j[3]; the k values are not rotated.
    codice2 = ClassificaVincoloDirezione(F1, F2, F3, ab(e[1] * c + e[0] * s), ab(e[2] * c - e[3] * s),
                                         ab(j[1] * c + j[0] * s), ab(j[2] * c - j[3] * s), k[1], k[2], P);
    codice1 = ClassificaVincoloDirezione(F1, F2, F3, ab(e[0] * c - e[1] * s), ab(e[3] * c + e[2] * s),
                                         ab(j[0] * c - j[1] * s), ab(j[3] * c + j[2] * s), k[0], k[3], P);
}

// The tests run by precedence: libero overrides svincolo, and a and b matter only when svincolo is
// set, where a positive b with no a gives one half.
float FattoreVincoloDaSvincoli(bool libero, bool svincolo, float a, float b)
{
    if (libero)
        return 0;
    if (!svincolo)
        return 1;
    if (b <= 0)
        return 0;
    return a <= 0 ? 0.5f : 1.0f;
}

bool VerificaDuttilitaSezionePilastro(const quarnet::TSezioneNew& sez, const TDomandaDuttilitaPilastro& domanda,
                                      const quarnet::TMaterialiSLU& ultimo, const quarnet::TMaterialiSLU& snerv,
                                      float N1, float N2, TDatiVer_DuttilitaPil& r)
{
    constexpr float Massimo = std::numeric_limits<float>::max();
    // Starting from the largest float lets the first checked force replace the record. If both
    // forces are skipped, these values remain and both directions pass.
    r.Dir1 = {0, 0, 0, 0, 0, Massimo};
    r.Dir2 = {0, 0, 0, 0, 0, Massimo};
    for (float N : {N1, N2}) {
        if (!(N > 0))
            continue;
        TIngressiDuttilita in;
        in.Ultimo = ultimo;
        in.Snervamento = snerv;
        in.NEd = N;
        TEsitoDuttilita e1, e2;
        VerificaDuttilitaCurvaturaDueDirezioni(sez, e1, e2, domanda.q01, domanda.T11, domanda.q02, domanda.T12,
                                               domanda.TC, in, in);
        // A ratio that is not a number (a section whose curvatures could
        // not be found) is a failure, and it is kept so that it shows.
        const bool nan1 = std::isnan(e1.Rapporto), nan2 = std::isnan(e2.Rapporto);
        if (nan1 || nan2 || std::min(e1.Rapporto, e2.Rapporto) < 1.0f)
            r.Codice = CodiceVerifica::Duttilita;
        // In the order the column record and its report keep them: the
        // force, the yield and ultimate curvatures, the capacity, the demand
        // and their ratio.
        if (nan1 || e1.Rapporto < r.Dir1[5])
            r.Dir1 = {N, e1.CurvSnervEquiv, e1.CurvUltima, e1.Capacita, e1.Domanda, e1.Rapporto};
        // Once a NaN is stored, no finite ratio compares below it, so a later good force cannot
        // hide the failure. With ratios 1.4 and then 1.1, the second force's values are kept.
        if (nan2 || e2.Rapporto < r.Dir2[5])
            r.Dir2 = {N, e2.CurvSnervEquiv, e2.CurvUltima, e2.Capacita, e2.Domanda, e2.Rapporto};
    }
    auto passa = [](float v) { return !std::isnan(v) && v >= 1.0f; };
    const bool ok = passa(r.Dir1[5]) && passa(r.Dir2[5]);
    r.RapportoMin = std::min(r.Dir2[5], r.Dir1[5]);
    r.Esito = ok ? 1 : 0;
    return ok;
}

} // namespace checks
