#pragma once
// Uniaxial materials of the non-linear fibre engine.
//
// Every material answers one small contract: a trial strain sets a trial
// state (stress and tangent) without touching the history; Conferma makes the
// trial state the committed one at the end of a converged step; Annulla goes
// back to the last committed state (a step that did not converge leaves no
// trace); Azzera goes back to the virgin state. Stresses and moduli in daN/cm²,
// compression negative.
#include <algorithm>
#include <cmath>
#include <memory>

namespace corlin::nl {

// What the stage rules need to know of a fibre's material.
enum class Famiglia { Calcestruzzo, Acciaio, Altro };

struct LimitiMateriale {
    Famiglia famiglia = Famiglia::Altro;
    double epsPicco = 0;     // concrete: strain at peak stress (negative)
    double epsUltima = 0;    // concrete: ultimate strain (negative); steel: from the wrapper
    double epsSnervamento = 0; // steel: yield strain (positive)
    double epsMin = 0, epsMax = 0; // strain limits of a wrapper (0, 0: none)
    bool limitato = false;
};

class MaterialeUniassiale {
public:
    virtual ~MaterialeUniassiale() = default;
    // Trial strain: sets Tensione() and Tangente().
    virtual void ImpostaDeformazione(double eps) = 0;
    virtual void Conferma() = 0;
    virtual void Annulla() = 0;
    virtual void Azzera() = 0;
    virtual double TangenteIniziale() const = 0;
    virtual std::unique_ptr<MaterialeUniassiale> Copia() const = 0;
    virtual LimitiMateriale Limiti() const { return {}; }
    // True when the wrapped material has passed its strain limits (for good).
    virtual bool Rotto() const { return false; }
    // Breaks the material when its trial strain lies past its strain limits
    // (from now on it carries nothing, until Annulla); true when it broke.
    virtual bool RompiOltreLimiti() { return false; }

    double Deformazione() const { return eps_; }
    double Tensione() const { return sig_; }
    double Tangente() const { return tan_; }

protected:
    double eps_ = 0, sig_ = 0, tan_ = 0;
};

// Linear elastic (E; the damping ratio is kept for a dynamic analysis only).
class MaterialeElastico final : public MaterialeUniassiale {
public:
    MaterialeElastico(double E, double eta = 0);
    void ImpostaDeformazione(double eps) override;
    void Conferma() override { epsC_ = eps_; }
    void Annulla() override;
    void Azzera() override;
    double TangenteIniziale() const override { return E_; }
    std::unique_ptr<MaterialeUniassiale> Copia() const override;

private:
    double E_, eta_;
    double epsC_ = 0;
};

// Elastic-perfectly-plastic with a gap: fy > 0 works in tension only, fy < 0
// in compression only (an infill strut), each after the gap strain is closed;
// the plastic strain stays. Unloading is elastic.
class MaterialeEppGap final : public MaterialeUniassiale {
public:
    MaterialeEppGap(double E, double fy, double gap = 0, double eta = 0);
    void ImpostaDeformazione(double eps) override;
    void Conferma() override;
    void Annulla() override;
    void Azzera() override;
    double TangenteIniziale() const override { return E_; }
    std::unique_ptr<MaterialeUniassiale> Copia() const override;

private:
    double E_, fy_, gap_;
    double epsP_ = 0, epsPT_ = 0; // plastic strain, committed and trial
    double epsC_ = 0;
};

// Elastic-perfectly-plastic, symmetric or not: yields at epsyP (> 0) in
// tension and epsyN (< 0) in compression, kinematic plastic strain.
class MaterialeEpp final : public MaterialeUniassiale {
public:
    MaterialeEpp(double E, double epsyP, double epsyN);
    void ImpostaDeformazione(double eps) override;
    void Conferma() override;
    void Annulla() override;
    void Azzera() override;
    double TangenteIniziale() const override { return E_; }
    std::unique_ptr<MaterialeUniassiale> Copia() const override;

private:
    double E_, epsyP_, epsyN_;
    double epsP_ = 0, epsPT_ = 0, epsC_ = 0;
};

// The law of a concrete of the Kent-Scott-Park type (see
// MaterialeCalcestruzzo), its four values (negative) and the two constants
// derived from them, worked out once per concrete rather than at every
// trial strain of every fibre. A fibre section keeps one per concrete and
// the fibres' states in arrays of its own; MaterialeCalcestruzzo keeps one
// with its fibre's state. Both go through these functions, so a fibre gives
// the same stress to the last bit either way.
struct LeggeCalcestruzzo {
    double fpc = 0, epsc0 = 0, fpcu = 0, epsU = 0;
    double E0 = 0;       // initial modulus 2fpc/εc0
    double kSoft = 0;    // softening slope (fpc − fpcu)/(εc0 − εU)

    LeggeCalcestruzzo() = default;
    LeggeCalcestruzzo(double fpc, double epsc0, double fpcu, double epsU);
    bool operator==(const LeggeCalcestruzzo& o) const
    {
        return fpc == o.fpc && epsc0 == o.epsc0 && fpcu == o.fpcu && epsU == o.epsU;
    }

    // Stress and tangent of the monotonic envelope in compression.
    void Inviluppo(double eps, double& sig, double& tan) const
    {
        if (eps >= 0) {
            sig = 0;
            tan = E0;
        } else if (eps >= epsc0) {
            const double eta = eps / epsc0;
            sig = fpc * (2 * eta - eta * eta);
            tan = E0 * (1 - eta);
        } else if (eps >= epsU) {
            sig = fpc + kSoft * (eps - epsc0);
            tan = kSoft;
        } else {
            // Crushed. The drop from fpcu is a jump, whose derivative is no
            // use to Newton: the tangent is that of the branch, zero.
            sig = 0;
            tan = 0;
        }
    }
    // Plastic strain after unloading from epsMin (Karsan-Jirsa).
    double DeformazionePlastica(double epsMin) const
    {
        const double eta = epsMin / epsc0;
        const double r = eta < 2 ? 0.145 * eta * eta + 0.13 * eta : 0.707 * (eta - 2) + 0.834;
        return r * epsc0;
    }
    // The unloading and reloading line from (epsMin, sMin): the strain epsP
    // where it reaches zero stress and its slope Eu (at most the initial
    // modulus).
    void LineaScarico(double epsMin, double sMin, double& epsP, double& Eu) const
    {
        // Karsan-Jirsa's plastic strain gives, after a small compression, a
        // line steeper than the material ever was (2fpc/εc0 / 0.87 as
        // εmin → 0): the slope is kept to the initial modulus, the line
        // still through the point of largest compression.
        epsP = DeformazionePlastica(epsMin);
        if (epsMin < epsP && sMin / (epsMin - epsP) <= E0) {
            Eu = sMin / (epsMin - epsP);
            return;
        }
        Eu = E0;
        epsP = epsMin - sMin / E0;
    }
    // Trial stress and tangent at eps from the committed largest compression
    // epsMinC and its unloading line (epsPC, EuC); schiacciato: the fibre is
    // crushed (in the trial).
    void Prova(double eps, double epsMinC, double epsPC, double EuC, bool schiacciato, double& sig,
               double& tan) const
    {
        if (schiacciato) {
            // Crushed: nothing left to unload or reload.
            sig = 0;
            tan = 0;
            return;
        }
        if (eps <= epsMinC) {
            if (eps < epsU) {
                // Past the ultimate strain within the iterations: the stress
                // of the limit, until RompiOltreLimiti crushes the fibre at an
                // equilibrium. A stress that jumped to zero at epsU would
                // leave no equilibrium wherever a fibre has to sit at the
                // jump, and Newton would cycle across it however short the
                // step.
                sig = fpcu;
                tan = 0;
                return;
            }
            Inviluppo(eps, sig, tan);
            return;
        }
        // Unloading or reloading: the line depends on the committed largest
        // compression only, so it is the one worked out at the last commit.
        if (eps >= epsPC) {
            sig = 0;
            tan = 0;
            return;
        }
        tan = EuC;
        sig = tan * (eps - epsPC);
    }
    // Largest compression of a trial at eps.
    static double MinimoProva(double eps, double epsMinC, bool schiacciato)
    {
        if (schiacciato)
            return std::min(epsMinC, eps);
        return eps <= epsMinC ? eps : epsMinC;
    }
    // The unloading line from a committed largest compression.
    void AggiornaLineaScarico(double epsMinC, double& epsPC, double& EuC) const
    {
        double sMin, tMin;
        Inviluppo(epsMinC, sMin, tMin);
        LineaScarico(epsMinC, sMin, epsPC, EuC);
    }
};

// Concrete of the Kent-Scott-Park type: parabola up to the peak (fpc, epsc0),
// straight softening to the residual stress fpcu at the ultimate strain
// epsU; no tensile strength. Past epsU the fibre is crushed: it carries
// nothing (stress and tangent 0) and never again, whatever the strain does
// afterwards, so that a section's capacity falls once its concrete has gone
// instead of resting on a stress the material no longer has. Before that,
// unloading and reloading follow one straight line through the point of
// largest compression reached and the plastic strain of Karsan and Jirsa,
// no steeper than the initial modulus, so that a reload returns to the
// envelope where it left it. All four values
// are negative. A confined core and an unconfined cover differ only in the
// values (see ParametriKentScottPark).
class MaterialeCalcestruzzo final : public MaterialeUniassiale {
public:
    MaterialeCalcestruzzo(double fpc, double epsc0, double fpcu, double epsU);
    void ImpostaDeformazione(double eps) override;
    void Conferma() override;
    void Annulla() override;
    void Azzera() override;
    double TangenteIniziale() const override { return l_.E0; }
    std::unique_ptr<MaterialeUniassiale> Copia() const override;
    LimitiMateriale Limiti() const override;
    // Crushed by a converged step (committed strain past epsU).
    bool Rotto() const override { return schiacciatoC_; }
    // Past epsU the trial stress stays at fpcu until an equilibrium is
    // found; then the fibre crushes and carries nothing from there on.
    bool RompiOltreLimiti() override;
    // Stress and tangent of the monotonic envelope in compression.
    void Inviluppo(double eps, double& sig, double& tan) const { l_.Inviluppo(eps, sig, tan); }
    // Plastic strain after unloading from epsMin (Karsan-Jirsa).
    double DeformazionePlastica(double epsMin) const { return l_.DeformazionePlastica(epsMin); }
    // The unloading and reloading line from (epsMin, sMin): the strain epsP
    // where it reaches zero stress and its slope Eu (at most the initial
    // modulus).
    void LineaScarico(double epsMin, double sMin, double& epsP, double& Eu) const
    {
        l_.LineaScarico(epsMin, sMin, epsP, Eu);
    }

    // The law and the committed state, for a fibre section that keeps its
    // concrete fibres in arrays of its own.
    const LeggeCalcestruzzo& Legge() const { return l_; }
    double MinimoConfermato() const { return epsMinC_; }
    double ScaricoConfermato() const { return epsPC_; }
    double ModuloScaricoConfermato() const { return EuC_; }
    bool SchiacciatoProva() const { return schiacciatoT_; }

private:
    LeggeCalcestruzzo l_;
    double epsMinC_ = 0, epsMinT_ = 0; // largest compression reached
    double epsC_ = 0;
    bool schiacciatoC_ = false, schiacciatoT_ = false; // crushed: committed, trial
    // The unloading line from the committed largest compression (epsMinC_).
    double epsPC_ = 0, EuC_ = 0;
};

// Kent-Scott-Park values of a concrete (fc > 0 in daN/cm²) confined by hoops of
// volumetric ratio rhoS, yield stress fyh (daN/cm²), core width h (cm, to the
// outside of the hoops) and spacing s (cm); rhoS = 0 gives the unconfined
// concrete with its spalling strain epsSpalling. Returned negative, ready for
// MaterialeCalcestruzzo.
struct ParametriCalcestruzzo {
    double fpc, epsc0, fpcu, epsU;
};
ParametriCalcestruzzo ParametriKentScottPark(double fc, double rhoS, double fyh, double h, double s,
                                             double epsSpalling = -0.0035);

// Bilinear steel with kinematic hardening: modulus E, yield stress fy and
// hardening ratio b; the stress stays between the two bounds
// ±fy(1 − b) + b·E·ε. A negative b (above −1) softens past fy down to no
// strength, where it stays: a moment-curvature law of a hinge that loses
// its strength past its peak.
class MaterialeAcciaioBilineare final : public MaterialeUniassiale {
public:
    MaterialeAcciaioBilineare(double fy, double E, double b);
    void ImpostaDeformazione(double eps) override;
    void Conferma() override;
    void Annulla() override;
    void Azzera() override;
    double TangenteIniziale() const override { return E_; }
    std::unique_ptr<MaterialeUniassiale> Copia() const override;
    LimitiMateriale Limiti() const override;

private:
    double fy_, E_, b_;
    double epsC_ = 0, sigC_ = 0;
};

// Steel of Giuffrè-Menegotto-Pinto: each branch from its last reversal point
// (εr, σr) runs along σ* = b·ε* + (1 − b)·ε* / (1 + |ε*|^R)^(1/R) towards the
// intersection (ε0, σ0) of its two asymptotes, with R = R0 − cR1·ξ/(cR2 + ξ)
// falling with the plastic excursion ξ of the branch before (Filippou).
class MaterialeAcciaioMenegottoPinto final : public MaterialeUniassiale {
public:
    MaterialeAcciaioMenegottoPinto(double fy, double E, double b, double R0 = 20.0, double cR1 = 18.5,
                                   double cR2 = 0.15);
    void ImpostaDeformazione(double eps) override;
    void Conferma() override;
    void Annulla() override;
    void Azzera() override;
    double TangenteIniziale() const override { return E_; }
    std::unique_ptr<MaterialeUniassiale> Copia() const override;
    LimitiMateriale Limiti() const override;

private:
    struct Ramo {
        int verso = 0; // +1 loading, −1 unloading, 0 virgin
        double epsR = 0, sigR = 0, eps0 = 0, sig0 = 0, R = 0;
        // Below this |ε*| the term |ε*|^R is under 2⁻⁶⁰, so 1 + |ε*|^R is 1
        // to the last bit and the curve's two powers need not be taken.
        double xPiccolo = 0;
        void ImpostaR(double r)
        {
            R = r;
            xPiccolo = std::exp2(-60.0 / r);
        }
        double epsMax = 0, epsMin = 0; // largest strains reached each way
    };
    void Valuta(const Ramo& r, double eps);
    double fy_, E_, b_, R0_, cR1_, cR2_;
    Ramo c_, t_;
    double epsC_ = 0, sigC_ = 0;
};

// Wrapper that cuts a material at two strain limits: past them the fibre has
// failed and carries nothing for the rest of the analysis. Trial strains past
// the limits follow the wrapped law, so that an overshooting Newton iterate
// breaks nothing; the analysis breaks the fibres that an equilibrium leaves
// past their limits (RompiOltreLimiti) and looks for the equilibrium without
// them, so that no converged state holds a stress past a limit.
class MaterialeLimitato final : public MaterialeUniassiale {
public:
    MaterialeLimitato(std::unique_ptr<MaterialeUniassiale> base, double epsMin, double epsMax);
    void ImpostaDeformazione(double eps) override;
    void Conferma() override;
    void Annulla() override;
    void Azzera() override;
    double TangenteIniziale() const override { return base_->TangenteIniziale(); }
    std::unique_ptr<MaterialeUniassiale> Copia() const override;
    LimitiMateriale Limiti() const override;
    bool Rotto() const override { return rottoC_; }
    bool RompiOltreLimiti() override;

private:
    std::unique_ptr<MaterialeUniassiale> base_;
    double epsMin_, epsMax_;
    bool rottoC_ = false, rottoT_ = false;
};

} // namespace corlin::nl
