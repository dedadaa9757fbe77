#pragma once
// Uniaxial materials of the non-linear fibre engine.
//
// Every material answers one small contract: a trial strain sets a trial
// state (stress and tangent) without touching the history; Conferma makes the
// trial state the committed one at the end of a converged step; Annulla goes
// back to the last committed state (a step that did not converge leaves no
// trace); Azzera goes back to the virgin state. Stresses and moduli in daN/cm²,
// compression negative.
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
    double TangenteIniziale() const override { return 2 * fpc_ / epsc0_; }
    std::unique_ptr<MaterialeUniassiale> Copia() const override;
    LimitiMateriale Limiti() const override;
    // Crushed by a converged step (committed strain past epsU).
    bool Rotto() const override { return schiacciatoC_; }
    // Past epsU the trial stress stays at fpcu until an equilibrium is
    // found; then the fibre crushes and carries nothing from there on.
    bool RompiOltreLimiti() override;
    // Stress and tangent of the monotonic envelope in compression.
    void Inviluppo(double eps, double& sig, double& tan) const;
    // Plastic strain after unloading from epsMin (Karsan-Jirsa).
    double DeformazionePlastica(double epsMin) const;
    // The unloading and reloading line from (epsMin, sMin): the strain epsP
    // where it reaches zero stress and its slope Eu (at most the initial
    // modulus).
    void LineaScarico(double epsMin, double sMin, double& epsP, double& Eu) const;

private:
    double fpc_, epsc0_, fpcu_, epsU_;
    void AggiornaLineaScarico();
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
// ±fy(1 − b) + b·E·ε.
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
