/*
 * Works out the stress and tangent of each uniaxial law at a trial strain, with its history held
 * in committed and trial fields. A trial starts from the committed fields, not from the trial
 * before it, so the iterates of a step do not add up. The exception is the crushed or broken flag:
 * RompiOltreLimiti raises it in the trial and it outlasts further trials until Annulla or Azzera.
 * Conferma keeps whatever the last trial left, so it must follow the trial at the converged
 * strain. The concrete delegates to LeggeCalcestruzzo, the strain-limit wrapper to the material it
 * owns.
 */
#include "platform/corlin/Nl_materiali.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace corlin::nl {

// ---------------------------------------------------------------- elastic

MaterialeElastico::MaterialeElastico(double E, double eta) : E_(E), eta_(eta)
{
    tan_ = E_;
}

void MaterialeElastico::ImpostaDeformazione(double eps)
{
    eps_ = eps;
    sig_ = E_ * eps;
    tan_ = E_;
}

void MaterialeElastico::Annulla()
{
    ImpostaDeformazione(epsC_);
}

void MaterialeElastico::Azzera()
{
    epsC_ = 0;
    ImpostaDeformazione(0);
}

// The copy constructor takes the parameters, the committed history and the current trial alike, so
// the copy continues from the same state.
std::unique_ptr<MaterialeUniassiale> MaterialeElastico::Copia() const
{
    return std::make_unique<MaterialeElastico>(*this);
}

// ---------------------------------------------------------------- EPP with gap

MaterialeEppGap::MaterialeEppGap(double E, double fy, double gap, double eta) : E_(E), fy_(fy), gap_(gap)
{
    // fy may have either sign, since the sign chooses the working sense; only zero is refused.
    if (!(E > 0) || fy == 0)
        throw std::invalid_argument("Materiale elasto-plastico: modulo o resistenza non validi");
    // At zero strain the material is slack, so the starting tangent is 0 although TangenteIniziale
    // gives E_.
    tan_ = 0;
}

void MaterialeEppGap::ImpostaDeformazione(double eps)
{
    eps_ = eps;
    // epsP_ is measured in the working sense, so it is positive for a strut in compression too,
    // and it never decreases from one commit to the next.
    epsPT_ = epsP_;
    // Work in the sense of the material (tension for fy > 0, compression for fy < 0).
    const double s = fy_ > 0 ? 1.0 : -1.0;
    const double fy = std::abs(fy_);
    const double e = s * eps - std::abs(gap_); // strain beyond the gap, positive when working
    const double trial = E_ * (e - epsPT_);
    if (trial >= fy) {
        // The plastic strain moves just enough to leave the stress at fy. With E 2000000, fy 4000
        // and gap 0.001, a strain of 0.004 gives e 0.003 and trial 6000, so epsPT_ becomes 0.001.
        // Once that is committed, a strain of 0.003 gives 2000000·(0.002 − 0.001) = 2000 on the
        // elastic line.
        epsPT_ = e - fy / E_;
        sig_ = s * fy;
        tan_ = 0;
    } else if (trial > 0) {
        sig_ = s * trial;
        tan_ = E_;
    } else {
        // Either the gap is still open or unloading has used up the elastic strain. Contact comes
        // back only when e exceeds the plastic strain, so yielding widens the gap.
        sig_ = 0;
        tan_ = 0;
    }
}

void MaterialeEppGap::Conferma()
{
    epsP_ = epsPT_;
    epsC_ = eps_;
}

void MaterialeEppGap::Annulla()
{
    epsPT_ = epsP_;
    ImpostaDeformazione(epsC_);
}

void MaterialeEppGap::Azzera()
{
    epsP_ = epsPT_ = epsC_ = 0;
    ImpostaDeformazione(0);
}

std::unique_ptr<MaterialeUniassiale> MaterialeEppGap::Copia() const
{
    return std::make_unique<MaterialeEppGap>(*this);
}

// ---------------------------------------------------------------- EPP

MaterialeEpp::MaterialeEpp(double E, double epsyP, double epsyN) : E_(E), epsyP_(epsyP), epsyN_(epsyN)
{
    // The negated comparisons refuse NaN as well, which E <= 0 would let through.
    if (!(E > 0) || !(epsyP > 0) || !(epsyN < 0))
        throw std::invalid_argument("Materiale elasto-plastico: parametri non validi");
    tan_ = E_;
}

void MaterialeEpp::ImpostaDeformazione(double eps)
{
    eps_ = eps;
    epsPT_ = epsP_;
    const double e = eps - epsPT_;
    // The plastic strain can move both ways. With E 2000000 and yield strains ±0.002, a strain of
    // 0.005 leaves epsPT_ 0.003 and stress 4000; after a commit, going back to 0 gives e −0.003,
    // so the fibre yields in compression at −4000 with epsPT_ 0.002.
    if (e > epsyP_) {
        epsPT_ = eps - epsyP_;
        sig_ = E_ * epsyP_;
        tan_ = 0;
    } else if (e < epsyN_) {
        epsPT_ = eps - epsyN_;
        sig_ = E_ * epsyN_;
        tan_ = 0;
    } else {
        sig_ = E_ * e;
        tan_ = E_;
    }
}

void MaterialeEpp::Conferma()
{
    epsP_ = epsPT_;
    epsC_ = eps_;
}

void MaterialeEpp::Annulla()
{
    // epsPT_ needs no reset here, because the trial reloads it from epsP_.
    ImpostaDeformazione(epsC_);
}

void MaterialeEpp::Azzera()
{
    epsP_ = epsPT_ = epsC_ = 0;
    ImpostaDeformazione(0);
}

std::unique_ptr<MaterialeUniassiale> MaterialeEpp::Copia() const
{
    return std::make_unique<MaterialeEpp>(*this);
}

// ---------------------------------------------------------------- concrete

LeggeCalcestruzzo::LeggeCalcestruzzo(double fc, double ec0, double fcu, double ecu)
    : fpc(fc), epsc0(ec0), fpcu(fcu), epsU(ecu), E0(2 * fc / ec0), kSoft((fc - fcu) / (ec0 - ecu))
{
}

MaterialeCalcestruzzo::MaterialeCalcestruzzo(double fpc, double epsc0, double fpcu, double epsU)
{
    // Either sign is accepted from the caller; from here on all four values are negative or zero,
    // as the law's comparisons expect.
    fpc = -std::abs(fpc);
    epsc0 = -std::abs(epsc0);
    fpcu = -std::abs(fpcu);
    epsU = -std::abs(epsU);
    if (fpc == 0 || epsc0 == 0)
        throw std::invalid_argument("Calcestruzzo: resistenza o deformazione di picco nulle");
    // An ultimate strain short of the peak is moved onto it. The softening slope then divides by
    // zero, but Inviluppo never reads it: a strain down to epsc0 is on the parabola and anything
    // past it is already crushed.
    if (epsU > epsc0)
        epsU = epsc0;
    // The residual stress may not exceed the peak, or the branch after the peak would harden.
    if (fpcu < fpc)
        fpcu = fpc;
    l_ = LeggeCalcestruzzo(fpc, epsc0, fpcu, epsU);
    tan_ = TangenteIniziale();
    l_.AggiornaLineaScarico(epsMinC_, epsPC_, EuC_);
}

void MaterialeCalcestruzzo::ImpostaDeformazione(double eps)
{
    eps_ = eps;
    // schiacciatoT_ is read, not cleared, so a fibre crushed during the step stays crushed for the
    // later iterates.
    epsMinT_ = LeggeCalcestruzzo::MinimoProva(eps, epsMinC_, schiacciatoT_);
    l_.Prova(eps, epsMinC_, epsPC_, EuC_, schiacciatoT_, sig_, tan_);
}

bool MaterialeCalcestruzzo::RompiOltreLimiti()
{
    // The limit itself is still intact: at exactly epsU the fibre keeps fpcu. A fibre already
    // crushed returns false, so a caller that repeats the check sees only new failures.
    if (schiacciatoT_ || !(epsMinT_ < l_.epsU))
        return false;
    schiacciatoT_ = true;
    sig_ = 0;
    tan_ = 0;
    return true;
}

void MaterialeCalcestruzzo::Conferma()
{
    // A state committed past epsU without RompiOltreLimiti (a step of the
    // linear algorithm) keeps the stress it was in equilibrium with; from
    // the next step on the fibre carries nothing.
    schiacciatoC_ = schiacciatoT_ = schiacciatoT_ || epsMinT_ < l_.epsU;
    // The line changes only with the largest compression. With fpc −300 and epsc0 −0.002, a commit
    // at −0.002 gives a plastic strain of 0.275·epsc0 = −0.00055 and a slope of 300/0.00145, about
    // 206900, below the initial 300000. A crushed fibre skips this, since Prova returns zero
    // before it reads the line.
    if (epsMinT_ != epsMinC_) {
        epsMinC_ = epsMinT_;
        if (!schiacciatoC_)
            l_.AggiornaLineaScarico(epsMinC_, epsPC_, EuC_);
    }
    epsC_ = eps_;
}

void MaterialeCalcestruzzo::Annulla()
{
    // The flag goes back before the trial, which reads it; the other way round, a fibre crushed in
    // the abandoned step would come back with zero stress.
    schiacciatoT_ = schiacciatoC_;
    ImpostaDeformazione(epsC_);
}

void MaterialeCalcestruzzo::Azzera()
{
    schiacciatoC_ = schiacciatoT_ = false;
    epsMinC_ = epsMinT_ = epsC_ = 0;
    // From zero compression the line starts at zero strain with slope E0, so the first compression
    // goes straight onto the envelope.
    l_.AggiornaLineaScarico(epsMinC_, epsPC_, EuC_);
    ImpostaDeformazione(0);
}

std::unique_ptr<MaterialeUniassiale> MaterialeCalcestruzzo::Copia() const
{
    return std::make_unique<MaterialeCalcestruzzo>(*this);
}

LimitiMateriale MaterialeCalcestruzzo::Limiti() const
{
    LimitiMateriale l;
    l.famiglia = Famiglia::Calcestruzzo;
    l.epsPicco = l_.epsc0;
    l.epsUltima = l_.epsU;
    return l;
}

ParametriCalcestruzzo ParametriKentScottPark(double fc, double rhoS, double fyh, double h, double s,
                                             double epsSpalling)
{
    // Scott, Park and Priestley (1982), in MPa inside: 1 MPa = 10 daN/cm².
    const double fcM = std::abs(fc) / 10.0;
    // rho stays 0 unless all four hoop values are positive, and below it marks the concrete as
    // unconfined. With fc 300, rhoS 0.01 and fyh 4000, K is 1 + 40/300 = 1.133 and raises peak
    // stress and peak strain alike.
    double K = 1.0, rho = 0;
    if (rhoS > 0 && fyh > 0 && h > 0 && s > 0) {
        rho = rhoS;
        K = 1.0 + rhoS * std::abs(fyh) / std::abs(fc);
    }
    const double epsc0 = 0.002 * K;
    const double z50u = (3.0 + 0.29 * fcM) / (145.0 * fcM - 1000.0);
    const double z50h = rho > 0 ? 0.75 * rho * std::sqrt(h / s) : 0.0;
    // The floor keeps Z positive when the strain at half the peak does not lie beyond the peak
    // strain; the softening branch is then almost vertical.
    double Z = 0.5 / std::max(1e-6, z50u + z50h - epsc0);
    ParametriCalcestruzzo p;
    p.fpc = -K * std::abs(fc);
    p.epsc0 = -epsc0;
    p.fpcu = 0.2 * p.fpc;
    // Strain where the softening branch reaches 20% of the peak.
    p.epsU = -(epsc0 + 0.8 / Z);
    // For fc 300 unconfined, z50u is 0.00349, Z about 335 and epsU −0.00439, which the default
    // spalling strain cuts to −0.0035. fpcu stays at 20% of the peak, so the branch gets steeper
    // rather than ending at a higher stress. A spalling strain short of the peak is taken at the
    // peak.
    if (rho == 0)
        p.epsU = std::max(p.epsU, std::min(epsSpalling, p.epsc0)); // cover spalls at its own strain
    return p;
}

// ---------------------------------------------------------------- bilinear steel

MaterialeAcciaioBilineare::MaterialeAcciaioBilineare(double fy, double E, double b) : fy_(std::abs(fy)), E_(E), b_(b)
{
    // With b below 1 the two bounds stay 2·fy·(1 − b) apart, so the elastic range between them
    // never closes.
    if (!(E > 0) || !(fy_ > 0) || !(b > -1) || b >= 1)
        throw std::invalid_argument("Acciaio bilineare: parametri non validi");
    tan_ = E_;
}

void MaterialeAcciaioBilineare::ImpostaDeformazione(double eps)
{
    eps_ = eps;
    // Elastic prediction from the committed point, then cut to the bounds at this strain. With fy
    // 4000, E 2000000 and b 0.01, a strain of 0.004 predicts 8000 and is cut to 3960 + 80 = 4040.
    // From there the opposite bound is met after a strain of 0.004 backwards, twice the yield
    // strain.
    const double prova = sigC_ + E_ * (eps - epsC_);
    double sup = fy_ * (1 - b_) + b_ * E_ * eps;
    double inf = -fy_ * (1 - b_) + b_ * E_ * eps;
    double tSup = b_ * E_, tInf = b_ * E_;
    // With fy 4000, E 2000000 and b −0.1 the upper bound is 4400 − 200000·ε and reaches zero at a
    // strain of 0.022.
    if (b_ < 0) {
        // Softening: the strength falls to nothing and stays there; the
        // bounds never change sign.
        if (sup < 0)
            sup = tSup = 0;
        if (inf > 0)
            inf = tInf = 0;
    }
    if (prova > sup) {
        sig_ = sup;
        tan_ = tSup;
    } else if (prova < inf) {
        sig_ = inf;
        tan_ = tInf;
    } else {
        sig_ = prova;
        tan_ = E_;
    }
}

void MaterialeAcciaioBilineare::Conferma()
{
    epsC_ = eps_;
    sigC_ = sig_;
}

void MaterialeAcciaioBilineare::Annulla()
{
    eps_ = epsC_;
    sig_ = sigC_;
    // The prediction is now the committed stress itself, and a point on a bound does not exceed
    // it, so the tangent comes back as E_ even where the fibre had yielded.
    ImpostaDeformazione(epsC_);
}

void MaterialeAcciaioBilineare::Azzera()
{
    epsC_ = sigC_ = 0;
    ImpostaDeformazione(0);
}

std::unique_ptr<MaterialeUniassiale> MaterialeAcciaioBilineare::Copia() const
{
    return std::make_unique<MaterialeAcciaioBilineare>(*this);
}

LimitiMateriale MaterialeAcciaioBilineare::Limiti() const
{
    LimitiMateriale l;
    l.famiglia = Famiglia::Acciaio;
    l.epsSnervamento = fy_ / E_;
    return l;
}

// ---------------------------------------------------------------- Menegotto-Pinto steel

MaterialeAcciaioMenegottoPinto::MaterialeAcciaioMenegottoPinto(double fy, double E, double b, double R0, double cR1,
                                                               double cR2)
    : fy_(std::abs(fy)), E_(E), b_(b), R0_(R0), cR1_(cR1), cR2_(cR2)
{
    if (!(E > 0) || !(fy_ > 0) || b < 0 || b >= 1 || !(R0 > 0))
        throw std::invalid_argument("Acciaio Menegotto-Pinto: parametri non validi");
    const double ey = fy_ / E_;
    // The extremes start at yield, not at zero, so that the first reversal measures its excursion
    // from the yield point.
    c_.epsMax = ey;
    c_.epsMin = -ey;
    t_ = c_;
    tan_ = E_;
}

// Evaluates the curve in coordinates scaled to the branch, 0 at the reversal and 1 where the
// asymptotes cross; de must not be zero. On first loading with fy 4000, b 0.01 and R 20, the yield
// strain gives p 2, q 1.035 and s 0.966, a stress of about 3865: the curve rounds the corner below
// fy.
void MaterialeAcciaioMenegottoPinto::Valuta(const Ramo& r, double eps)
{
    const double de = r.eps0 - r.epsR;
    const double ds = r.sig0 - r.sigR;
    const double x = (eps - r.epsR) / de;
    const double ax = std::abs(x);
    // Near the start of a branch both powers are exactly 1 (pow(1, y) is 1).
    const bool piccolo = ax < r.xPiccolo;
    const double p = piccolo ? 1.0 : 1.0 + std::pow(ax, r.R);
    const double q = piccolo ? 1.0 : std::pow(p, 1.0 / r.R);
    const double s = b_ * x + (1 - b_) * x / q;
    sig_ = r.sigR + s * ds;
    // The exact derivative of the curve: the denominator is (1 + |x|^R)^(1 + 1/R), which is q·p.
    tan_ = ds / de * (b_ + (1 - b_) / (q * p));
}

void MaterialeAcciaioMenegottoPinto::ImpostaDeformazione(double eps)
{
    eps_ = eps;
    // A reversal opened by an earlier iterate is dropped here, so only the committed point decides
    // whether this strain reverses.
    t_ = c_;
    const double ey = fy_ / E_;
    // The sense is unknown until the strain first leaves zero, so a commit at zero keeps the steel
    // virgin.
    if (t_.verso == 0) {
        if (eps == epsC_) {
            sig_ = sigC_;
            tan_ = E_;
            return;
        }
        // First loading: the branch starts at the origin, asymptotes cross at yield.
        t_.verso = eps > 0 ? 1 : -1;
        t_.epsR = 0;
        t_.sigR = 0;
        t_.eps0 = t_.verso * ey;
        t_.sig0 = t_.verso * fy_;
        t_.ImpostaR(R0_);
    } else if ((t_.verso > 0 && eps < epsC_) || (t_.verso < 0 && eps > epsC_)) {
        // Reversal at the last committed point.
        const int v = -t_.verso;
        t_.verso = v;
        t_.epsR = epsC_;
        t_.sigR = sigC_;
        double epsPl;
        // The extreme being left is recorded, while the curvature uses the one on the side the new
        // branch heads for.
        if (v < 0) {
            t_.epsMax = std::max(t_.epsMax, epsC_);
            epsPl = t_.epsMin;
        } else {
            t_.epsMin = std::min(t_.epsMin, epsC_);
            epsPl = t_.epsMax;
        }
        // Elastic line from the reversal point meets the yield asymptote of the new sense.
        const double fy = v * fy_;
        t_.eps0 = (fy * (1 - b_) - t_.sigR + E_ * t_.epsR) / (E_ * (1 - b_));
        t_.sig0 = fy * (1 - b_) + b_ * E_ * t_.eps0;
        // With fy 4000, E 2000000, b 0.01 and a reversal from 0.004 at about 4040, eps0 is about 0
        // and epsPl −0.002, so xi is 1 and R falls from 20 to 20 − 18.5/1.15 = 3.91 with the
        // default constants. The floor matters for other constants: R is a divisor in ImpostaR and
        // Valuta.
        const double xi = std::abs(epsPl - t_.eps0) / ey;
        t_.ImpostaR(std::max(1e-3, R0_ - cR1_ * xi / (cR2_ + xi)));
    }
    // The reversal point already lies on the new asymptote, and Valuta would divide by zero.
    if (t_.eps0 == t_.epsR) {
        sig_ = t_.sigR;
        tan_ = E_;
        return;
    }
    Valuta(t_, eps);
}

void MaterialeAcciaioMenegottoPinto::Conferma()
{
    // The branch and the point must be committed together: the reversal test compares the sense in
    // c_ with epsC_.
    c_ = t_;
    epsC_ = eps_;
    sigC_ = sig_;
}

void MaterialeAcciaioMenegottoPinto::Annulla()
{
    t_ = c_;
    eps_ = epsC_;
    sig_ = sigC_;
    ImpostaDeformazione(epsC_);
}

void MaterialeAcciaioMenegottoPinto::Azzera()
{
    const double ey = fy_ / E_;
    c_ = Ramo{};
    // A fresh Ramo has zero extremes, which would give the first reversal too small an excursion
    // and too sharp a curve.
    c_.epsMax = ey;
    c_.epsMin = -ey;
    t_ = c_;
    epsC_ = sigC_ = 0;
    eps_ = sig_ = 0;
    tan_ = E_;
}

std::unique_ptr<MaterialeUniassiale> MaterialeAcciaioMenegottoPinto::Copia() const
{
    return std::make_unique<MaterialeAcciaioMenegottoPinto>(*this);
}

LimitiMateriale MaterialeAcciaioMenegottoPinto::Limiti() const
{
    LimitiMateriale l;
    l.famiglia = Famiglia::Acciaio;
    l.epsSnervamento = fy_ / E_;
    return l;
}

// ---------------------------------------------------------------- strain limits

MaterialeLimitato::MaterialeLimitato(std::unique_ptr<MaterialeUniassiale> base, double epsMin, double epsMax)
    : base_(std::move(base)), epsMin_(epsMin), epsMax_(epsMax)
{
    // The test reads base_, because the parameter has already been moved from.
    if (!base_ || !(epsMin <= epsMax))
        throw std::invalid_argument("Materiale con limiti di deformazione: limiti non validi");
    tan_ = base_->TangenteIniziale();
}

void MaterialeLimitato::ImpostaDeformazione(double eps)
{
    eps_ = eps;
    // A trial strain past the limits does not break the material: a Newton
    // iterate may overshoot on its way to an equilibrium inside them, and a
    // trial that carried nothing there would steer the iterations onto the
    // broken branch. An equilibrium past them breaks it (RompiOltreLimiti).
    if (rottoT_) {
        // The wrapped material is not called any more, so its history stays at the last commit
        // before the break.
        sig_ = 0;
        tan_ = 0;
        return;
    }
    base_->ImpostaDeformazione(eps);
    sig_ = base_->Tensione();
    tan_ = base_->Tangente();
}

bool MaterialeLimitato::RompiOltreLimiti()
{
    if (rottoT_)
        return false;
    // Strains exactly on a limit still hold. The wrapped material is asked only inside the limits,
    // since past them this break already removes all the stress.
    if (!(eps_ < epsMin_ || eps_ > epsMax_)) {
        // The wrapped material's own limit (a concrete crushing).
        if (!base_->RompiOltreLimiti())
            return false;
        sig_ = base_->Tensione();
        tan_ = base_->Tangente();
        return true;
    }
    rottoT_ = true;
    sig_ = 0;
    tan_ = 0;
    return true;
}

void MaterialeLimitato::Conferma()
{
    if (rottoC_)
        return;
    // rottoT_ is still false for a state that passes the limits without RompiOltreLimiti, so the
    // wrapped material commits that last step before the flag goes up.
    if (!rottoT_)
        base_->Conferma();
    // A state committed past the limits without RompiOltreLimiti (a step of
    // the linear algorithm) keeps the stress it was in equilibrium with;
    // from the next step on the material carries nothing.
    rottoC_ = rottoT_ = rottoT_ || eps_ < epsMin_ || eps_ > epsMax_;
}

void MaterialeLimitato::Annulla()
{
    // Undoes a break of the abandoned step only; one already committed stays, and the zeros below
    // hide the stress the wrapped material still reports.
    rottoT_ = rottoC_;
    base_->Annulla();
    eps_ = base_->Deformazione();
    sig_ = rottoC_ ? 0 : base_->Tensione();
    tan_ = rottoC_ ? 0 : base_->Tangente();
}

void MaterialeLimitato::Azzera()
{
    rottoC_ = rottoT_ = false;
    base_->Azzera();
    eps_ = 0;
    sig_ = base_->Tensione();
    tan_ = base_->Tangente();
}

std::unique_ptr<MaterialeUniassiale> MaterialeLimitato::Copia() const
{
    // The owned base_ rules out a plain copy. The constructor sets only the parameters and the
    // initial tangent, so each state field has to be carried over by hand, including one added
    // later.
    auto c = std::make_unique<MaterialeLimitato>(base_->Copia(), epsMin_, epsMax_);
    c->rottoC_ = rottoC_;
    c->rottoT_ = rottoT_;
    c->eps_ = eps_;
    c->sig_ = sig_;
    c->tan_ = tan_;
    return c;
}

LimitiMateriale MaterialeLimitato::Limiti() const
{
    // Family, peak and yield strains pass through from the wrapped material; only the limits are
    // added.
    LimitiMateriale l = base_->Limiti();
    l.epsMin = epsMin_;
    l.epsMax = epsMax_;
    l.limitato = true;
    return l;
}

} // namespace corlin::nl
