/*
 * Finds the resisting axial force and moment of a reinforced concrete section, with or without FRP
 * strips, by placing a neutral axis in one of the strain fields and adding up concrete, bars and
 * strips. An entry checks its input, loads and turns the section so that the compressed side is on
 * top, measures it, and derives the axis depths that separate the fields. A search then picks the
 * field whose range of axial force holds the applied one, and a bisection inside it finds the
 * axis. The same evaluation serves failure and first yield, and sweeping the axis through the
 * fields gives the resistance domain. The steps share one working section, whose vertical shift is
 * changed during an evaluation and put back at its end.
 */
#include "checks/sections/UCampiDeformazione.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "checks/sections/UVerificheEsercizio.h"

namespace checks {

using namespace quarnet;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

// Internal field numbers: 0 field 1, 1 field 2a, 2 field 2b, 3..6 fields 3..6.
enum class TValutazione { Rottura, Capacita };

// Sums N and M for one position of the axis: a field fixes the point where a limit strain is
// reached, which gives the slope g of the plane strain diagram, and each fibre's strain is its
// distance from the axis times g. N is positive in compression; compression at positive Y makes M
// negative. Strains in r are plain ratios, which the entry points turn into per mille.
void Risultanti(TValutazione tipo, int campo, bool ParabRett, TSezioneLavoro& L, double xAsse,
                double yTop, double d, double h, const TLimitiCampi& lim, const TParametriCampi& p,
                uint8_t modo, bool TieniFerri, TRisultatiCampo& r)
{
    r = {};
    const bool capacita = tipo == TValutazione::Capacita;
    // First yield with the axis below the section has its own routine. It leaves before the
    // section is shifted, so there is no shift to undo on this path. The concrete strain is
    // divided by 1000 because the callers multiply the strains in r by 1000.
    if (capacita && campo == 6) {
        TMaterialiSLU m;
        m.fcd = p.fcd;
        m.eps_c2 = p.eps_c2;
        m.eps_cu = p.eps_cu;
        m.fyd = p.fyd;
        m.Es = p.Es;
        m.eps_ud = p.eps_ud;
        m.k = p.k;
        m.ParabRett = ParabRett;
        double EpsC, EpsS;
        ValRes_DominioCampo6(m, L, yTop, h, xAsse, r.N, r.M, EpsC, EpsS);
        r.EpsC = EpsC / 1000.0;
        return;
    }
    // The same argument has two readings: in field 1 a positive height above the top fibre,
    // elsewhere a depth below it. ValutaCampo makes the change of sign for the searches.
    const double s = xAsse; // field 1: height above the top fibre
    const double x = xAsse;
    // Total strain of the strips' face when the FRP governs: its own limit plus the strain the
    // face already had at bonding.
    const double t = p.eps_fd + p.eps0;
    // Strain per unit distance from the neutral axis.
    double g;
    // At first yield the lowest bar stands at eps_yd in the tension fields, and beyond them the
    // top fibre stands at eps_cu. With d = 46, x = 10 and eps_yd = 0.002, g is 0.002 / 36, so the
    // top fibre is at about 0.00056.
    if (capacita) {
        if (campo == 0)
            g = p.eps_yd / (d + s);
        else if (campo <= 2)
            g = p.eps_yd / (d - x);
        else
            g = p.eps_cu / x;
    } else {
        // At failure the pivot moves with the field: strips or lowest bar in fields 1 and 2, top
        // fibre at eps_cu in fields 3 to 5, and eps_c2 at depth xC in field 6. Since xC is less
        // than h, the field 6 divisor stays positive for x from h on.
        if (campo == 0)
            g = modo == ModoFrp ? t / (h + s) : p.eps_ud / (d + s);
        else if (campo <= 2)
            g = modo == ModoFrp ? t / (h - x) : p.eps_ud / (d - x);
        else if (campo <= 5)
            g = p.eps_cu / x;
        else
            g = p.eps_c2 / (x - lim.xC);
    }
    // Height of the neutral axis in turned coordinates. Shifting by it puts the axis at y = 0, so
    // below, the sign of y tells compression from tension and its size gives the strain.
    const double sposta = campo == 0 ? yTop + s : yTop - x;
    TraslaSezioneRuotataFrp(L, sposta);
    const double dY = L.deltaYcor;

    // In field 1 the axis lies above the section, so no concrete is compressed. Elsewhere the
    // block is integrated from the axis up, or in field 6 from the bottom fibre at y = x - h, with
    // yc the distance at which eps_c2 is reached.
    if (campo > 0 && g > 0) {
        const double yc = p.eps_c2 / g;
        const double y0 = campo == 6 ? x - h : 0.0;
        double Nc, Mc, Mc2;
        if (ParabRett)
            ContributoCLS_ParabRett(L, y0, yc, p.fcd, Nc, Mc, Mc2, p.eps_c2);
        else
            ContributoCLS_Parab_LinCresc_NEW(L, y0, yc, capacita ? 1.0 : p.P10, p.fcd, p.eps_cu, Nc,
                                             Mc, Mc2, p.eps_c2);
        r.N += Nc;
        r.M += Mc;
        // Equal to g times x, the strain of the top fibre. With x = 20 and yc = 10 it is twice
        // eps_c2.
        r.EpsC = p.eps_c2 * x / yc;
    }
    // The division by fgm belongs to failure in field 1, and a zero fgm leaves fyd as it is.
    // Parametri sets fgm to 1, so the searches and the domain here see plain fyd.
    const double fyd = (!capacita && campo == 0 && p.fgm != 0.0) ? p.fyd / p.fgm : p.fyd;
    for (const auto& f : L.ferriTotR) {
        const double y = f.yR - dY;
        const double eps = std::fabs(y) * g;
        // From field 5 on the axis is at or below the lowest bar, so all bars count as compressed
        // even if rounding gives the lowest one a slightly negative y.
        const bool compresso = campo >= 5 || y >= 0;
        // The pivot bar of the tension fields stands at eps_ud itself: the
        // rounding of |y| g must not drop it (and with it the whole layer).
        if (eps > p.eps_ud * (1.0 + 1e-9) && !TieniFerri)
            continue;
        // Elastic up to yield, then flat for k = 1 or rising to k times fyd at eps_ud: with k =
        // 1.2, halfway between eps_yd and eps_ud gives 1.1 fyd. Tension bars in field 4 stay on
        // the elastic branch, because beyond x34 the lowest bar is already under its yield strain.
        // A bar kept past eps_ud by TieniFerri follows the same hardening line.
        double sig;
        if (eps < p.eps_yd || (campo == 4 && !compresso))
            sig = p.Es * eps;
        else if (p.k == 1.0)
            sig = fyd;
        else
            sig = fyd * (1.0 + (p.k - 1.0) * (eps - p.eps_yd) / (p.eps_ud - p.eps_yd));
        // The lever is the bar's own Y, not its distance from the axis, so the moment keeps one
        // reference while the axis moves.
        const double F = sig * f.Area;
        if (compresso) {
            r.N += F;
            r.M -= F * f.Y;
        } else {
            r.N -= F;
            r.M += F * f.Y;
            r.EpsS = std::max(r.EpsS, eps);
        }
    }
    // At failure the strips count only if CalcolaLimitiCampi chose the FRP mode, since then the
    // strain diagram respects their limit. At first yield a positive f_fd is enough, as the bars
    // set the diagram there.
    const bool conFrp = capacita ? p.f_fd > 0 : (modo == ModoFrp && p.f_fd > 0);
    // In field 6 the whole depth is compressed and the strips carry nothing. The test on eps_fd
    // also protects the division in the force below.
    if (conFrp && campo != 6 && p.eps_fd > 0) {
        for (const auto& q : L.frpR) {
            const double y = q.yR - dY;
            // Strips on the compressed side or on the axis itself give no force.
            if (!(y < 0))
                continue;
            const double ay = -y;
            double e, eForza;
            if (capacita) {
                if (campo <= 2) {
                    const double sub = campo == 0 ? p.eps_yd * ay / (d + s) : p.eps_yd * ay / (d - x);
                    e = sub - (campo == 0 ? p.eps0 * ay / (h + s) : p.eps0 * ay / (h - x));
                    if (!(e > 0 && e <= p.eps_fd))
                        continue;
                    eForza = sub;
                } else {
                    // The substrate's strain at bonding is ε0 at the strips'
                    // face, as in the fields above (CNR-DT 200 R1/2013
                    // §4.2.2.3: εf = εcu (h - x)/x - ε0).
                    e = p.eps_cu * ay / x - (h > x ? p.eps0 * ay / (h - x) : 0.0);
                    if (!(e > 0))
                        continue;
                    eForza = e;
                }
            } else {
                // The net strip strain is written directly: the face stands at eps_fd + eps0 and
                // eps0 is taken off in the same proportion to the distance, which leaves eps_fd at
                // the face and proportionally less nearer the axis.
                if (campo == 0)
                    e = p.eps_fd * ay / (h + s);
                else if (campo <= 2)
                    e = p.eps_fd * ay / (h - x);
                else {
                    // ε0 at the strips' face, continuous with field 2 at
                    // x23 (CNR-DT 200 R1/2013 §4.2.2.3: εf = εcu (h - x)/x - ε0).
                    e = p.eps_cu * ay / x - (h > x ? p.eps0 * ay / (h - x) : 0.0);
                    // A strip whose substrate has not yet passed the strain present at bonding is
                    // unloaded and is left out.
                    if (!(e > 0))
                        continue;
                }
                eForza = e;
            }
            // The strips are linear with modulus f_fd / eps_fd: half of eps_fd gives half of f_fd.
            const double F = eForza * p.f_fd / p.eps_fd * q.Area;
            r.N -= F;
            r.M += F * q.Y;
            r.EpsF = std::max(r.EpsF, e);
        }
    }
    // The shift must be undone, because the searches evaluate the same working section many times
    // and sposta is measured from the unshifted position. Any new early exit after the shift has
    // to do this too.
    TraslaSezioneRuotataFrp(L, -sposta);
}

// Evaluates up to three neutral-axis positions of one field: the low end,
// the high end and the midpoint, each only when asked.
template <class Valuta>
void RisultantiCampo(Valuta valuta, double lo, double hi, double mid, TRisultatiCampo* rLo,
                     TRisultatiCampo* rHi, TRisultatiCampo* rMid)
{
    if (rLo)
        valuta(lo, *rLo);
    if (rHi)
        valuta(hi, *rHi);
    if (rMid)
        valuta(mid, *rMid);
}

// Bisection inside one field. Returns the neutral-axis position stopped at.
template <class Valuta>
double BisezioneCampo(Valuta valuta, double lo, double hi, double NEd, bool campo1, bool campo6,
                      TRisultatiCampo& rMid)
{
    // Relies on N growing as the axis goes down, so that lo and hi enclose NEd. The resultants in
    // rMid belong to the returned position, also when an end of the interval is returned.
    TRisultatiCampo rLo, rHi;
    double mid = 0.5 * (lo + hi);
    RisultantiCampo(valuta, lo, hi, mid, &rLo, &rHi, &rMid);
    double Nlo = rLo.N, Nhi = rHi.N;
    // The interval halves every pass: 200 passes end any search.
    for (int it = 0; it < 200; ++it) {
        // An axial force within 1 daN of the target ends the search.
        if (std::fabs(rMid.N - NEd) <= 1.0)
            return mid;
        // Field 6 is cut at a finite depth. A compression beyond what that end gives cannot be
        // balanced, so the end itself is reported and RapportoSicurezza then sees the gap between
        // NEd and NRd.
        if (campo6 && NEd >= Nhi) {
            rMid = rHi;
            return hi;
        }
        // The same at the tension end of field 1: a pull stronger than the section gives at the
        // highest axis position returns that position.
        if (campo1 && NEd < Nlo && NEd < rMid.N && NEd < Nhi) {
            rMid = rLo;
            return lo;
        }
        if (Nlo < NEd && NEd < rMid.N) {
            // Second way out, for when N changes too steeply to come within 1 daN. An interval of
            // 20 cm needs 16 halvings before half of it falls under 0.00025 cm.
            if (std::fabs(hi - mid) <= 2.5e-4)
                return mid;
            hi = mid;
            Nhi = rMid.N;
        } else {
            if (std::fabs(lo - mid) <= 2.5e-4)
                return mid;
            lo = mid;
            Nlo = rMid.N;
        }
        mid = 0.5 * (lo + hi);
        RisultantiCampo(valuta, lo, hi, mid, nullptr, nullptr, &rMid);
    }
    return mid;
}

bool Finiti(std::initializer_list<double> v)
{
    for (double x : v)
        if (!std::isfinite(x))
            return false;
    return true;
}

int ControllaIngresso(const TSezioneNew& sez, const TListaPuntiFrp& Frp, double fcd, double eps_c2,
                      double eps_cu, double fyd, double Es, double eps_ud, double k,
                      std::initializer_list<double> altri)
{
    // The scalars outside the material check are tested for NaN and infinity first, since
    // comparisons with NaN are false and would let such a value slip through the searches. The
    // first failing check gives the code returned.
    if (!Finiti(altri))
        return EsitoSezioneValoreNonNumerico;
    int e = ControllaMateriali(fcd, eps_c2, eps_cu, fyd, Es, eps_ud, k);
    if (e == EsitoSezioneOk)
        e = ControllaSezione(sez, &Frp);
    return e;
}

// Turned working section with its extents (Algorithm shared by every entry).
void Prepara(const TSezioneNew& sez, const TListaPuntiFrp& Frp, bool conFrp, double alfa,
             TSezioneLavoro& L, TIngombriSezione& ing)
{
    // The order matters: the section must be loaded before it is turned, and the extents are those
    // of the turned shape, so that yTop is the compressed edge.
    CaricaSezioneLavoro(sez, Frp, conFrp, L);
    PreparaSezioneRuotata(L, alfa);
    ing = CalcolaIngombriSezione(L);
}

} // namespace

// Takes a point into the turned axes of L. With cosAlfaCor = 0 and sinAlfaCor = 1 the point (3, 5)
// becomes (5, -3). The inputs are passed by value, so xr and yr may be the same variables as x and
// y.
void RuotaPuntoRiferimento(const TSezioneLavoro& L, double x, double y, double& xr, double& yr)
{
    xr = x * L.cosAlfaCor + y * L.sinAlfaCor;
    yr = -x * L.sinAlfaCor + y * L.cosAlfaCor;
}

void PreparaSezioneRuotata(TSezioneLavoro& L, double alfa) { RuotaSezioneLavoro(L, alfa); }

// The turned coordinates are kept as turned; the shift lives in deltaYcor
// and is applied by every reader (see TSezioneLavoro).
void TraslaSezioneRuotata(TSezioneLavoro& L, double a) { L.deltaYcor += a; }
// It moves the same single shift as TraslaSezioneRuotata, so bars, concrete and strips go
// together. Calling both for one displacement would shift the section twice.
void TraslaSezioneRuotataFrp(TSezioneLavoro& L, double a) { L.deltaYcor += a; }

// Extents are taken net of the current shift. With concrete from -25 to 25 and bars at -21 and 21,
// d is 46, both covers are 4 and h is 50.
TIngombriSezione CalcolaIngombriSezione(const TSezioneLavoro& L)
{
    TIngombriSezione g;
    double yTop = -Inf, yBot = Inf, bTop = -Inf, bBot = Inf, yFrp = Inf;
    for (const auto& p : L.sezioniR)
        for (const auto& v : p.V) {
            yTop = std::max(yTop, v.Y - L.deltaYcor);
            yBot = std::min(yBot, v.Y - L.deltaYcor);
        }
    for (const auto& f : L.ferriTotR) {
        bTop = std::max(bTop, f.yR - L.deltaYcor);
        bBot = std::min(bBot, f.yR - L.deltaYcor);
    }
    for (const auto& q : L.frpR)
        yFrp = std::min(yFrp, q.yR - L.deltaYcor);
    if (L.ferriTotR.empty()) // no bars: the bar extents are the concrete's
        bTop = yTop, bBot = yBot;
    g.yTop = yTop;
    g.yBot = yBot;
    g.yBarTop = bTop;
    g.yBarBot = bBot;
    // Differences rather than sums of magnitudes, so that a section whose
    // bars all lie on one side of the centroid keeps its true depth.
    g.d = yTop - bBot;
    g.cTop = yTop - bTop;
    g.cBot = bBot - yBot;
    g.h = g.d + g.cBot;
    // Zero when there are no strips, which CalcolaLimitiCampi reads as bars governing.
    g.yFrp = L.frpR.empty() ? 0.0 : yFrp;
    return g;
}

// Each limit comes from similar triangles between two strains reached together. With bars
// governing, d = 46, cTop = 4, eps_ud = 0.01, eps_yd = eps_c2 = 0.002 and eps_cu = 0.0035: x01 =
// 6.5 above the top fibre, x12 = 7.67, x23 = 11.93 and x34 = 29.27.
TLimitiCampi CalcolaLimitiCampi(double d, double cTop, double cBot, double yFrp, double eps0,
                                double f_fd, double eps_fd, double eps_ud, double eps_yd,
                                double eps_cu, double eps_c2, uint8_t& modo)
{
    TLimitiCampi l;
    const double h = d + cBot;
    const double t = eps_fd + eps0;
    // The FRP sets the strain limit only with a positive strength and strips more than 0.5 below
    // the reference axis of the turned section. Strips near or above it leave the bars in charge.
    modo = (yFrp < -0.5 && f_fd > 0) ? ModoFrp : ModoFerri;
    if (modo == ModoFrp) {
        // x01 is the height of the axis at which the top bar just yields. If the face's total
        // strain does not exceed eps_yd no bar can yield, the formula has no valid solution, and
        // 30 h serves as a far end.
        l.x01 = eps_yd >= t ? 30.0 * h : (h * eps_yd - t * cTop) / (t - eps_yd);
        l.x12 = h * eps_c2 / (t + eps_c2);
        l.x23 = h * eps_cu / (t + eps_cu);
    } else {
        l.x01 = (d * eps_yd - cTop * eps_ud) / (eps_ud - eps_yd);
        l.x12 = d * eps_c2 / (eps_ud + eps_c2);
        l.x23 = d * eps_cu / (eps_ud + eps_cu);
    }
    // A top bar already beyond yield with the axis at the top fibre leaves
    // field 1 without a range; it never reaches below the top fibre.
    l.x01 = std::max(l.x01, 0.0);
    l.x34 = d * eps_cu / (eps_yd + eps_cu);
    l.d = d;
    l.h = h;
    // Depth of the field 6 pivot, where the strain stays at eps_c2. It makes fields 5 and 6 meet
    // at x = h: for h = 50, eps_c2 = 0.002 and eps_cu = 0.0035, xC is 21.43 and both slopes are
    // 0.00007 per cm.
    l.xC = h * (eps_cu - eps_c2) / eps_cu;
    return l;
}

// Public entries to Risultanti with the evaluation and the internal field number fixed, so 2a is 1
// and 2b is 2. Field 1 takes a positive height above the top fibre. First yield has no field 3,
// whose range is empty there.
#define CHECKS_DEF_CAMPO(nome, tipo, campo)                                                         \
    void nome(bool ParabRett, TSezioneLavoro& L, double xAsse, double yTop, double d, double h,   \
              const TLimitiCampi& lim, const TParametriCampi& p, uint8_t modo, bool TieniFerri,    \
              TRisultatiCampo& r)                                                                  \
    {                                                                                              \
        Risultanti(TValutazione::tipo, campo, ParabRett, L, xAsse, yTop, d, h, lim, p, modo,       \
                   TieniFerri, r);                                                                 \
    }
CHECKS_DEF_CAMPO(RisultantiCampo1, Rottura, 0)
CHECKS_DEF_CAMPO(RisultantiCampo2a, Rottura, 1)
CHECKS_DEF_CAMPO(RisultantiCampo2b, Rottura, 2)
CHECKS_DEF_CAMPO(RisultantiCampo3, Rottura, 3)
CHECKS_DEF_CAMPO(RisultantiCampo4, Rottura, 4)
CHECKS_DEF_CAMPO(RisultantiCampo5, Rottura, 5)
CHECKS_DEF_CAMPO(RisultantiCampo6, Rottura, 6)
CHECKS_DEF_CAMPO(RisultantiCapacitaCampo1, Capacita, 0)
CHECKS_DEF_CAMPO(RisultantiCapacitaCampo2a, Capacita, 1)
CHECKS_DEF_CAMPO(RisultantiCapacitaCampo2b, Capacita, 2)
CHECKS_DEF_CAMPO(RisultantiCapacitaCampo4, Capacita, 4)
CHECKS_DEF_CAMPO(RisultantiCapacitaCampo5, Capacita, 5)
#undef CHECKS_DEF_CAMPO

void TensioniEsercizioIniziali(const TSezioneNew& sez, const TIngombriSezione& ing, double M0,
                               double Es, double Ec, double& SigmaC, double& SigmaS)
{
    // Outputs are cleared first, so a section without a first outline reports zero stresses, which
    // DeformazioneInizialeFrp turns into a zero initial strain.
    SigmaC = SigmaS = 0.0;
    if (sez.Poligoni.empty() || sez.Poligoni[0].Vertici.empty())
        return;
    float xMin = Inf, xMax = -Inf, yMin = Inf;
    for (const auto& v : sez.Poligoni[0].Vertici) {
        xMin = std::min(xMin, v.X);
        xMax = std::max(xMax, v.X);
        yMin = std::min(yMin, v.Y);
    }
    // The service check is given a rectangle: the width of the first outline, the depth h and the
    // mean of the two covers, in mm. Bars are moved to the lower left corner of that box to match.
    const TVettS dim = {static_cast<float>((xMax - xMin) * 10.0), static_cast<float>(ing.h * 10.0),
                        static_cast<float>((ing.cTop + ing.cBot) / 2.0 * 10.0)};
    vantor::TVetPointD punti;
    TVettS diam, aree;
    for (const auto& f : sez.Ferri) {
        punti.push_back({(f.X - xMin) * 10.0, (f.Y - yMin) * 10.0});
        diam.push_back(f.DiamNom);
        aree.push_back(static_cast<float>(f.DiamNom / 2.0 * f.DiamNom / 2.0 * std::numbers::pi));
    }
    // Ratio of the moduli, with 10 used when Ec is zero to avoid the division. The moment goes
    // from daN·cm to N·mm by the factor 100 in the call below.
    const double n = Ec != 0.0 ? Es / Ec : 10.0;
    double coeff;
    uint8_t verificato;
    // Service moments compress the fibres of larger y when positive: the
    // opposite of the strain-field convention.
    VerificaTensioniEsercizioSezione('R', static_cast<int>(punti.size()), punti, 0.0, -M0 * 100.0,
                                     0.0, dim, diam, aree, n, 50.0, 150.0, SigmaC, SigmaS, coeff,
                                     verificato);
    // N/mm² back to the stress unit of the moduli (daN/cm²).
    SigmaC *= 10.0;
    SigmaS *= 10.0;
}

// Strain at the strips' face under the moment present at bonding. The service strains of concrete
// and steel locate the axis, and the line is prolonged to depth h: 0.0002 and 0.0007 with d = 45
// give x0 = 10, and h = 50 then gives 0.0008.
double DeformazioneInizialeFrp(const TSezioneNew& sez, const TIngombriSezione& ing, double M0,
                               double M, double Es, double Ec)
{
    // A moment at bonding that is zero or opposite to the checked one did not stretch the face
    // that is now in tension, so no initial strain is counted.
    if (!(M0 * M > 0))
        return 0.0;
    double sc, ss;
    TensioniEsercizioIniziali(sez, ing, M0, Es, Ec, sc, ss);
    const double epsS0 = Es != 0.0 ? ss / Es : 0.0;
    const double epsC0 = Ec != 0.0 ? sc / Ec : 0.0;
    if (std::fabs(epsC0) + std::fabs(epsS0) <= 0)
        return 0.0;
    const double x0 = std::fabs(epsC0) * ing.d / (std::fabs(epsC0) + std::fabs(epsS0));
    if (!(x0 > 0))
        return 0.0;
    return epsC0 * (ing.h - x0) / x0;
}

namespace {

// Everything an evaluation needs for one section and one bending direction. It is passed by
// non-const reference because each evaluation shifts L and puts it back, so one state must not be
// used by two evaluations at the same time.
struct TStatoCampi {
    TSezioneLavoro L;
    TIngombriSezione ing;
    TLimitiCampi lim;
    TParametriCampi p;
    uint8_t modo = ModoFerri;
    bool ParabRett = true;
};

// Lets the searches use one axis coordinate that grows downwards through all fields, negative
// above the top fibre. Bars past eps_ud are kept here, so N does not jump during a bisection.
void ValutaCampo(TStatoCampi& S, TValutazione tipo, int campo, double x, TRisultatiCampo& r)
{
    // Field 1 receives the height above the top fibre.
    Risultanti(tipo, campo, S.ParabRett, S.L, campo == 0 ? -x : x, S.ing.yTop, S.ing.d, S.ing.h,
               S.lim, S.p, S.modo, true, r);
}

// The field whose range of axial force holds NEd (internal numbering).
int CercaCampoRottura(TStatoCampi& S, double NEd)
{
    // Goes through the fields in order of rising axial force and compares NEd with the value at
    // each lower limit of the axis. Neighbouring fields share their limit, so the end of one is
    // the start of the next.
    const auto& l = S.lim;
    TRisultatiCampo r;
    auto N = [&](int campo, double x) {
        ValutaCampo(S, TValutazione::Rottura, campo, x, r);
        return r.N;
    };
    if (NEd < N(1, 0.0))
        return 0;
    const double N12 = N(1, l.x12);
    if (NEd <= N12)
        return 1;
    double prec = N(2, l.x23);
    if (N12 <= NEd && NEd <= prec)
        return 2;
    // With FRP governing, x23 can pass x34 and field 3 vanishes: h = 50, a total face strain of
    // 0.0015 and eps_cu = 0.0035 give x23 = 35 against x34 = 29.27 for d = 46. The same kind of
    // test guards field 4 against d.
    if (l.x23 < l.x34) {
        const double N34 = N(3, l.x34);
        if (prec <= NEd && NEd <= N34)
            return 3;
        prec = N34;
    }
    if (l.x23 < l.d) {
        const double Nd = N(4, l.d);
        if (prec <= NEd && NEd <= Nd)
            return 4;
        prec = Nd;
    }
    const double Nh = N(5, l.h);
    return (prec <= NEd && NEd <= Nh) ? 5 : 6;
}

// Bracket of the neutral axis in a field (field 1 as minus the height above
// the top fibre). The first-yield bounds have x34 = x23 < d, so the same
// table serves both evaluations.
void IntervalloCampo(const TLimitiCampi& l, int campo, double& lo, double& hi)
{
    // Must cover the same ranges as the field searches, or the bisection would start without NEd
    // inside. The maxima keep fields 4 and 5 from starting before field 2 ends. Field 6 stops at
    // 15 h.
    switch (campo) {
    case 0: lo = -l.x01; hi = 0.0; break;
    case 1: lo = 0.0; hi = l.x12; break;
    case 2: lo = l.x12; hi = l.x23; break;
    case 3: lo = l.x23; hi = l.x34; break;
    case 4: lo = std::max(l.x23, l.x34); hi = l.d; break;
    case 5: lo = std::max(l.x23, l.d); hi = l.h; break;
    default: lo = l.h; hi = 15.0 * l.h; break;
    }
}

double BisezioneCampoRottura(TStatoCampi& S, int campo, double NEd, TRisultatiCampo& rSol)
{
    double lo, hi;
    IntervalloCampo(S.lim, campo, lo, hi);
    auto valuta = [&](double x, TRisultatiCampo& rr) { ValutaCampo(S, TValutazione::Rottura, campo, x, rr); };
    return BisezioneCampo(valuta, lo, hi, NEd, campo == 0, campo == 6, rSol);
}

// If the axial force itself lies outside the resisting range, the ratio is that of the forces: NEd
// = 200000 against NRd = 150000 in field 6 gives 0.75. Otherwise it is MRd / M, or 0.5 when their
// signs differ. The 10 daN margin is wider than the bisection's tolerance, so its residue does not
// trigger the first case.
double RapportoSicurezza(int campoRiportato, double NEd, double NRd, double M, double MRd)
{
    if ((campoRiportato == 1 && NEd < NRd) || (campoRiportato == 6 && NEd > NRd))
        if (std::fabs(std::fabs(NEd) - std::fabs(NRd)) >= 10.0)
            return std::min(10000.0, std::fabs(NRd / NEd));
    return M * MRd > 0 ? MRd / M : 0.5;
}

TParametriCampi Parametri(double fcd, double eps_c2, double eps_cu, double P10, double fyd,
                          double eps_ud, double k, double Es, double f_fd, double eps_fd)
{
    TParametriCampi p;
    p.fcd = fcd;
    p.eps_c2 = eps_c2;
    p.eps_cu = eps_cu;
    p.P10 = P10;
    p.fyd = fyd;
    p.Es = Es;
    // Divides by Es, so the input check has to come first. The initial strain eps0 is not set
    // here: the entry points add it once the section has been measured.
    p.eps_yd = fyd / Es;
    p.eps_ud = eps_ud;
    p.k = k;
    p.f_fd = f_fd;
    p.eps_fd = eps_fd;
    p.fgm = 1.0;
    return p;
}

void RisultantiCampoCapacita(TStatoCampi& S, int campo, double x, TRisultatiCampo& r)
{
    ValutaCampo(S, TValutazione::Capacita, campo, x, r);
}

// Fields of the first-yield evaluation: 0 (1), 1 (2a), 2 (2b), 4, 5, 6.
int CercaCampoCapacita(TStatoCampi& S, double NEd)
{
    const auto& l = S.lim;
    TRisultatiCampo r;
    auto N = [&](int campo, double pos) {
        RisultantiCampoCapacita(S, campo, pos, r);
        return r.N;
    };
    // Upper limits are enough, since the fields are tried in order of rising N. Field 3 is not
    // tried because x23 and x34 coincide at first yield.
    if (NEd < N(1, 0.0))
        return 0;
    if (NEd <= N(1, l.x12))
        return 1;
    if (NEd <= N(2, l.x23))
        return 2;
    if (NEd <= N(4, l.d))
        return 4;
    if (NEd <= N(5, l.h))
        return 5;
    return 6;
}

double BisezioneCampoCapacita(TStatoCampi& S, int campo, double NEd, TRisultatiCampo& r)
{
    double lo, hi;
    IntervalloCampo(S.lim, campo, lo, hi);
    auto valuta = [&](double pos, TRisultatiCampo& rr) { RisultantiCampoCapacita(S, campo, pos, rr); };
    return BisezioneCampo(valuta, lo, hi, NEd, campo == 0, campo == 6, r);
}

} // namespace

// Checks the section twice, without strips and then with the strain fields, and reports one of the
// two results. FrpIgnorato tells the caller that strips were given but the result does without
// them.
int VerificaPressoflessioneSezioneDeformazioni(
    bool CalcolaDefIniziale, bool LeggeParabolaRettangolo, const TListaPuntiFrp& Frp, double M0,
    double NEd, double MEd, double fcd, double eps_c2, double eps_cu, double P10, double Ec,
    double fyd, double eps_ud, double k, double Es, double f_fd, double eps_fd, uint8_t& Campo,
    TSezTrasvNew& Sezione, double& NRd, double& MRd, double& d, double& h, double& x,
    double& CoeffSicurezza, uint8_t& FrpIgnorato, double& EpsC, double& EpsS, double& EpsF,
    double FattoreM, bool MetodoGenerale)
{
    // All results are zeroed before the checks, so a returned error code leaves no stale values
    // behind.
    FrpIgnorato = 0;
    EpsC = EpsS = EpsF = 0.0;
    Campo = 0;
    NRd = MRd = d = h = x = CoeffSicurezza = 0.0;
    const int esito = ControllaIngresso(Sezione, Frp, fcd, eps_c2, eps_cu, fyd, Es, eps_ud, k,
                                        {M0, NEd, MEd, P10, Ec, f_fd, eps_fd, FattoreM});
    if (esito != EsitoSezioneOk)
        return esito;
    // The strips' modulus is f_fd / eps_fd, so a strength without a positive limit strain cannot
    // be used.
    if (f_fd > 0 && !(eps_fd > 0))
        return EsitoSezioneMaterialeNonValido;
    // A zero moment names no compressed side and would be a zero divisor in the safety ratio, so a
    // small negative one takes its place.
    const double M = MEd == 0.0 ? -100.0 : MEd;

    // The package's check of the unstrengthened section.
    TRisultatoFlessione cl;
    // Runs before anything else because its coefficient is the yardstick for accepting the FRP
    // result, and its values are the fallback.
    VerSez_FlexCompRetta_B(NEd, M, eps_c2, eps_cu, Es, eps_ud, fcd, fyd, k, Sezione, FattoreM, false, cl);
    if (cl.Esito != EsitoSezioneOk)
        return cl.Esito;

    uint8_t modo = ModoFerri;
    // Without a bending direction worth following, the pure axial check decides and this path
    // returns early. The axis is set far outside the section, on the side given by the sign of
    // NEd, and the strains stay zero.
    if (std::fabs(M) <= 1.0 && !MetodoGenerale) {
        bool ver;
        VER_Sez_CA_TrazCompr(NEd, fcd, fyd, Sezione, ver, NRd, MRd, CoeffSicurezza);
        x = NEd > 0 ? 100000.0 : -100000.0;
        Campo = NEd > 0 ? 6 : 1;
        // A moment this small is pure axial force: its own result is the
        // one reported, FRP or not.
        d = cl.d;
        h = cl.h;
        if (!Frp.empty())
            FrpIgnorato = 1;
        return EsitoSezioneOk;
    } else {
        TStatoCampi S;
        S.ParabRett = LeggeParabolaRettangolo;
        S.p = Parametri(fcd, eps_c2, eps_cu, P10, fyd, eps_ud, k, Es, f_fd, eps_fd);
        // A positive moment compresses the low side, so the section is turned by half a turn to
        // bring that side up. The fields then always have compression at the top.
        Prepara(Sezione, Frp, f_fd > 0, M > 0 ? std::numbers::pi : 0.0, S.L, S.ing);
        // Must come before the limits, since x01, x12 and x23 include eps0 when the FRP governs.
        if (CalcolaDefIniziale && M0 * M > 0)
            S.p.eps0 = DeformazioneInizialeFrp(Sezione, S.ing, M0, M, Es, Ec);
        S.lim = CalcolaLimitiCampi(S.ing.d, S.ing.cTop, S.ing.cBot, S.ing.yFrp, S.p.eps0, f_fd, eps_fd,
                                   eps_ud, S.p.eps_yd, eps_cu, eps_c2, modo);
        S.modo = modo;
        d = S.ing.d;
        h = S.ing.h;
        // The strain-field result is kept only with FRP points and then only
        // when the strengthening governs or its stress is negative; otherwise
        // the search would be thrown away.
        const bool serve = !Frp.empty() && (f_fd < 0 || (f_fd > 0 && modo == ModoFrp));
        if (serve) {
            TRisultatiCampo r;
            const int campo = CercaCampoRottura(S, NEd);
            x = BisezioneCampoRottura(S, campo, NEd, r);
            NRd = r.N;
            MRd = r.M * FattoreM;
            // Internal numbers 0, 1 and 2 become 1, 2 and 2: fields 2a and 2b are reported as one.
            // RapportoSicurezza expects this reported number.
            Campo = static_cast<uint8_t>(campo <= 1 ? campo + 1 : campo);
            CoeffSicurezza = RapportoSicurezza(Campo, NEd, NRd, M, MRd);
            EpsC = r.EpsC;
            EpsS = r.EpsS;
            EpsF = r.EpsF;
        }
        Sezione.VerificataDeformazioni = 1;
    }
    EpsC *= 1000.0;
    EpsS *= 1000.0;
    EpsF *= 1000.0;
    // With a positive strength, the FRP result must beat the coefficient of the plain section to
    // be kept. If not, the block below replaces all its values, so force, moment, axis and strains
    // come from one calculation.
    const bool campiDeformazione =
        !Frp.empty() && ((f_fd > 0 && modo == ModoFrp && CoeffSicurezza > cl.CoeffSicurezza) || f_fd < 0);
    if (!campiDeformazione) {
        NRd = cl.NRd;
        MRd = cl.MRd;
        x = cl.x;
        CoeffSicurezza = cl.CoeffSicurezza;
        EpsC = cl.EpsC;
        EpsS = cl.EpsS;
        Campo = cl.Campo;
        EpsF = 0.0;
        if (!Frp.empty())
            FrpIgnorato = 1;
        if (d == 0.0) {
            d = cl.d;
            h = cl.h;
        }
    }
    return EsitoSezioneOk;
}

int VerificaPressoflessioneSezioneCA(bool CalcolaDefIniziale, bool LeggeParabolaRettangolo,
                                     const TListaPuntiFrp& Frp, double M0, double NEd, double MEd,
                                     double fcd, double eps_c2, double eps_cu, double P10, double Ec,
                                     double fyd, double eps_ud, double k, double Es, double f_fd,
                                     double eps_fd, uint8_t& Campo, TSezTrasvNew& Sezione,
                                     double& NRd, double& MRd, double& x, double& CoeffSicurezza,
                                     uint8_t& FrpIgnorato, double FattoreM)
{
    // The extents and strains are computed and dropped. With MetodoGenerale false, a nonzero
    // moment of at most 1 in size takes the pure axial path.
    double d, h, EpsC, EpsS, EpsF;
    return VerificaPressoflessioneSezioneDeformazioni(
        CalcolaDefIniziale, LeggeParabolaRettangolo, Frp, M0, NEd, MEd, fcd, eps_c2, eps_cu, P10, Ec,
        fyd, eps_ud, k, Es, f_fd, eps_fd, Campo, Sezione, NRd, MRd, d, h, x, CoeffSicurezza,
        FrpIgnorato, EpsC, EpsS, EpsF, FattoreM, false);
}

// A clockwise quarter turn: (3, 5) becomes (5, -3). The strips must follow the turn given to the
// section, or they would end up on the wrong face.
TPuntoFrp RuotaPuntoMenoNovanta(const TPuntoFrp& p) { return {p.Y, -p.X, p.Area}; }

int VerificaPressoflessioneSezioneRuotata(bool CalcolaDefIniziale, bool LeggeParabolaRettangolo,
                                          const TListaPuntiFrp& Frp, double M0, double NEd,
                                          double MEd, double fcd, double eps_c2, double eps_cu,
                                          double P10, double Ec, double fyd, double eps_ud, double k,
                                          double Es, double f_fd, double eps_fd, uint8_t& Campo,
                                          const TSezTrasvNew& Sezione, double& NRd, double& MRd,
                                          double& x, double& CoeffSicurezza, uint8_t& FrpIgnorato,
                                          double FattoreM)
{
    // The turn is made on a copy, so the caller's section stays untouched, including the flag
    // VerificataDeformazioni that the check sets.
    TSezTrasvNew s = ruotaRiferimento_SezTrasv(Sezione, std::numbers::pi / 2);
    TListaPuntiFrp f;
    for (const auto& p : Frp)
        f.push_back(RuotaPuntoMenoNovanta(p));
    return VerificaPressoflessioneSezioneCA(CalcolaDefIniziale, LeggeParabolaRettangolo, f, M0, NEd,
                                            MEd, fcd, eps_c2, eps_cu, P10, Ec, fyd, eps_ud, k, Es,
                                            f_fd, eps_fd, Campo, s, NRd, MRd, x, CoeffSicurezza,
                                            FrpIgnorato, FattoreM);
}

int DominioResistenzaSezioneCA(bool CalcolaDefIniziale, bool LeggeParabolaRettangolo,
                               const TListaPuntiFrp& Frp, double M0, double NonUsato, double SegnoM,
                               double fcd, double eps_c2, double eps_cu, double P10, double Ec,
                               double fyd, double eps_ud, double k, double Es, double f_fd,
                               double eps_fd, double FattoreM, bool TieniFerri,
                               const TSezioneNew& Sezione, TArrayP& Dominio)
{
    (void)NonUsato;
    // Emptied before the checks, so an error leaves no points of an earlier run.
    Dominio.clear();
    const int esito = ControllaIngresso(Sezione, Frp, fcd, eps_c2, eps_cu, fyd, Es, eps_ud, k,
                                        {M0, SegnoM, P10, Ec, f_fd, eps_fd, FattoreM});
    if (esito != EsitoSezioneOk)
        return esito;
    if (f_fd > 0 && !(eps_fd > 0))
        return EsitoSezioneMaterialeNonValido;
    TStatoCampi S;
    S.ParabRett = LeggeParabolaRettangolo;
    S.p = Parametri(fcd, eps_c2, eps_cu, P10, fyd, eps_ud, k, Es, f_fd, eps_fd);
    Prepara(Sezione, Frp, f_fd > 0, SegnoM > 0 ? std::numbers::pi : 0.0, S.L, S.ing);
    if (CalcolaDefIniziale && M0 * SegnoM > 0)
        S.p.eps0 = DeformazioneInizialeFrp(Sezione, S.ing, M0, SegnoM, Es, Ec);
    uint8_t modo;
    S.lim = CalcolaLimitiCampi(S.ing.d, S.ing.cTop, S.ing.cBot, S.ing.yFrp, S.p.eps0, f_fd, eps_fd,
                               eps_ud, S.p.eps_yd, eps_cu, eps_c2, modo);
    S.modo = modo;
    const auto& l = S.lim;
    constexpr double passo = 0.1;
    // A bound on the points keeps a mistaken unit (a section in mm) from
    // filling the memory.
    constexpr std::size_t MaxPunti = 200000;
    TRisultatiCampo r;
    // Adds one point with its tag. It calls Risultanti directly, so field 1 takes a positive
    // height, and the caller's TieniFerri decides whether bars past eps_ud still count.
    auto aggiungi = [&](int campo, double pos, uint8_t tag) {
        Risultanti(TValutazione::Rottura, campo, S.ParabRett, S.L, pos, S.ing.yTop, S.ing.d, S.ing.h,
                   l, S.p, S.modo, TieniFerri, r);
        Dominio.push_back({static_cast<float>(r.N), static_cast<float>(r.M), tag});
    };
    // Steps from da up to but not including a, which the next field covers as its own start, and
    // gives at least one point even for an empty range. From 7.67 to 11.93 it makes 43 points, the
    // last at 11.87. Positions come from the index, so rounding does not pile up.
    auto spazza = [&](int campo, double da, double a, uint8_t tag) {
        const long n = std::lround(std::ceil((a - da) / passo));
        for (long i = 0; i < std::max(n, 1L) && Dominio.size() < MaxPunti; ++i) {
            const double pos = da + i * passo;
            if (i > 0 && !(pos < a))
                break;
            aggiungi(campo, pos, tag);
        }
    };
    // Field 1 runs from the far end down towards the top fibre, so the points follow the axis in
    // one direction. Height zero is left to the first point of field 2.
    for (double s = l.x01; s > 0 && Dominio.size() < MaxPunti; s -= passo)
        aggiungi(0, s, 1);
    spazza(1, 0.0, l.x12, 2);
    spazza(2, l.x12, l.x23, 3);
    if (l.x23 < l.x34)
        spazza(3, l.x23, l.x34, 4);
    if (l.x23 < l.d)
        spazza(4, std::max(l.x23, l.x34), l.d, 5);
    spazza(5, std::max(l.x23, l.d), l.h, 6);
    // Field 6 has no natural end, so it is cut at 5 xC, about 107 for h = 50 and xC = 21.43, and
    // skipped if that is not beyond h.
    if (l.h < 5.0 * l.xC)
        spazza(6, l.h, 5.0 * l.xC, 7);
    // If the last point still has a moment of the requested sign, the curve is closed with the
    // pure compression point; the 10 passed as axial force just selects compression by its sign.
    if (!Dominio.empty() && SegnoM * Dominio.back().M > 0) {
        bool ver;
        double NRd, MRd, cs;
        VER_Sez_CA_TrazCompr(10.0, fcd, fyd, Sezione, ver, NRd, MRd, cs);
        Dominio.push_back({static_cast<float>(NRd), static_cast<float>(MRd), 8});
    }
    // Done last, so that the closing point is scaled as well.
    for (auto& q : Dominio)
        q.M = static_cast<float>(q.M * FattoreM);
    return EsitoSezioneOk;
}

int DominioResistenzaSezioneRuotata(bool CalcolaDefIniziale, bool LeggeParabolaRettangolo,
                                    const TListaPuntiFrp& Frp, double M0, double NonUsato,
                                    double SegnoM, double fcd, double eps_c2, double eps_cu,
                                    double P10, double Ec, double fyd, double eps_ud, double k,
                                    double Es, double f_fd, double eps_fd, double FattoreM,
                                    bool TieniFerri, const TSezTrasvNew& Sezione, TArrayP& Dominio)
{
    // Section and strips take the same quarter turn, on copies, and the domain is then that of
    // bending about the other axis.
    TSezTrasvNew s = ruotaRiferimento_SezTrasv(Sezione, std::numbers::pi / 2);
    TListaPuntiFrp f;
    for (const auto& p : Frp)
        f.push_back(RuotaPuntoMenoNovanta(p));
    return DominioResistenzaSezioneCA(CalcolaDefIniziale, LeggeParabolaRettangolo, f, M0, NonUsato,
                                      SegnoM, fcd, eps_c2, eps_cu, P10, Ec, fyd, eps_ud, k, Es, f_fd,
                                      eps_fd, FattoreM, TieniFerri, s, Dominio);
}

// Here the lowest bar stands at eps_yd instead of eps_ud: d = 46, eps_yd = eps_c2 = 0.002 and
// eps_cu = 0.0035 give x12 = 23 and x23 = 29.27. Setting x34 to x23 empties field 3. Field 1 is
// searched up to 2 h above the top fibre.
TLimitiCampi CalcolaLimitiCampiCapacita(double d, double h, double eps_yd, double eps_cu,
                                        double eps_c2)
{
    TLimitiCampi l;
    l.x01 = 2.0 * h;
    l.x12 = d * eps_c2 / (eps_yd + eps_c2);
    l.x23 = d * eps_cu / (eps_yd + eps_cu);
    l.x34 = l.x23;
    l.d = d;
    l.h = h;
    l.xC = h * (eps_cu - eps_c2) / eps_cu;
    return l;
}

// Moment at first yield for the given axial force, found with the same search and bisection as
// failure but with the first-yield limits. The parabola-rectangle law is fixed, and the strains
// come out in per mille.
int CalcolaCapacitaSezioneDeformazioni(bool CalcolaDefIniziale, TSezTrasvNew& Sezione,
                                       const TListaPuntiFrp& Frp, double M0, double NEd, double MEd,
                                       double eps_c2, double eps_cu, double Ec, double Es,
                                       double eps_ud, double fcd, double fyd, double k, double f_fd,
                                       double eps_fd, uint8_t& Campo, double& x, double& d,
                                       double& h, double& EpsC, double& EpsS, double& EpsF,
                                       double& MRd)
{
    Campo = 0;
    x = d = h = EpsC = EpsS = EpsF = MRd = 0.0;
    const int esito = ControllaIngresso(Sezione, Frp, fcd, eps_c2, eps_cu, fyd, Es, eps_ud, k,
                                        {M0, NEd, MEd, Ec, f_fd, eps_fd});
    if (esito != EsitoSezioneOk)
        return esito;
    if (f_fd > 0 && !(eps_fd > 0))
        return EsitoSezioneMaterialeNonValido;
    TStatoCampi S;
    S.ParabRett = true;
    S.p = Parametri(fcd, eps_c2, eps_cu, 1.0, fyd, eps_ud, k, Es, f_fd, eps_fd);
    // The strips are loaded whatever their strength, but Risultanti gives them a force only for a
    // positive f_fd.
    Prepara(Sezione, Frp, true, MEd > 0 ? std::numbers::pi : 0.0, S.L, S.ing);
    if (CalcolaDefIniziale && M0 * MEd > 0)
        S.p.eps0 = DeformazioneInizialeFrp(Sezione, S.ing, M0, MEd, Es, Ec);
    // These limits do not depend on eps0, which enters only through the strips' net strain in
    // Risultanti.
    S.lim = CalcolaLimitiCampiCapacita(S.ing.d, S.ing.h, S.p.eps_yd, eps_cu, eps_c2);
    S.modo = ModoFerri;
    d = S.ing.d;
    h = S.ing.h;
    TRisultatiCampo r;
    const int campo = CercaCampoCapacita(S, NEd);
    x = BisezioneCampoCapacita(S, campo, NEd, r);
    Campo = static_cast<uint8_t>(campo <= 1 ? campo + 1 : campo);
    MRd = r.M;
    EpsC = r.EpsC * 1000.0;
    EpsS = r.EpsS * 1000.0;
    EpsF = r.EpsF * 1000.0;
    Sezione.VerificataDeformazioni = 1;
    return EsitoSezioneOk;
}

} // namespace checks
