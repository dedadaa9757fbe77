#pragma once
// Internal: geometric transformations and elements of the fibre engine.
// Included only by the engine's own units (it brings Eigen).
//
// Every element works in its basic system of six deformations and forces,
// free of rigid-body motion: axial elongation and force; end rotations and
// moments about local z at I and J; the same about local y; twist and torque.
// The transformation maps them to the twelve global freedoms of its two
// nodes (through rigid end offsets), adding the P-delta terms when asked.
#include <memory>
#include <string>
#include <vector>

#include <Eigen/Dense>

#include "platform/corlin/Nl_sezioni.h"

namespace corlin::nl {

using V3 = Eigen::Vector3d;
using V6 = Eigen::Matrix<double, 6, 1>;
using M6 = Eigen::Matrix<double, 6, 6>;
using V12 = Eigen::Matrix<double, 12, 1>;
using M12 = Eigen::Matrix<double, 12, 12>;

class Trasformazione {
public:
    // tipo 1 linear, 2 P-delta; vecxz lies in the local x-z plane (local y =
    // vecxz × x, z = x × y); offsets in global axes from each node to the
    // element's end.
    Trasformazione(int tipo, const V3& vecxz, const V3& offI, const V3& offJ);
    // Computes axes and length; false with a message for a null length or a
    // vector parallel to the member.
    bool Inizializza(const V3& xi, const V3& xj, std::string& errore);
    double Lunghezza() const { return L_; }
    int Tipo() const { return tipo_; }
    // Basic deformations of global displacements.
    V6 Deformazioni(const V12& u) const { return A_ * u; }
    // Global forces and tangent of basic forces q and basic tangent kb.
    V12 Forze(const V6& q, const V12& u) const;
    M12 Rigidezza(const M6& kb, const V6& q) const;
    // Local end forces (N, Vy, Vz, T, My, Mz at I, then at J) acting on the element.
    V12 ForzeLocali(const V6& q, const V12& u) const;
    // Local forces to global ones.
    V12 Globali(const V12& fLocali) const { return T_.transpose() * fLocali; }
    // Local axes as rows.
    const Eigen::Matrix3d& Assi() const { return R_; }

private:
    int tipo_;
    V3 vecxz_, offI_, offJ_;
    double L_ = 0;
    Eigen::Matrix3d R_;
    Eigen::Matrix<double, 12, 12> T_;  // global → local at the element's ends
    Eigen::Matrix<double, 6, 12> A_;   // global → basic
    Eigen::Matrix<double, 6, 12> Al_;  // local → basic
};

class Elemento {
public:
    explicit Elemento(int tag, int nodoI, int nodoJ) : tag_(tag), nodi_{nodoI, nodoJ} {}
    virtual ~Elemento() = default;
    int Tag() const { return tag_; }
    int Nodo(int k) const { return nodi_[k]; }
    virtual bool Inizializza(const V3& xi, const V3& xj, std::string& errore) = 0;
    // Trial state of global end displacements (12).
    virtual void StatoDiProva(const V12& u) = 0;
    virtual V12 Forze() const = 0;
    virtual M12 Rigidezza() const = 0;
    virtual M12 RigidezzaIniziale() const = 0;
    virtual void Conferma() = 0;
    virtual void Annulla() = 0;
    // Local end forces of the last trial state.
    virtual V12 ForzeLocali() const = 0;
    // False when the element's own iteration did not reach compatibility.
    virtual bool Convergente() const { return true; }
    // Breaks the fibres and springs that the trial state leaves past their
    // strain limits; true when any broke (the element's state must then be
    // determined again, StatoDiProva at the same displacements).
    virtual bool RompiOltreLimiti() { return false; }
    // Stage code and section deformations at end 0 (I) or 1 (J).
    virtual int Stadio(int estremo) const { return 0; }
    virtual Vettore6 DeformazioniSezione(int estremo) const { return {}; }
    // Basic deformations of the last trial state: elongation, the end
    // rotations about local z at I and J and about local y at I and J, each
    // measured from the chord (the members' chord rotations), twist.
    virtual V6 DeformazioniBase() const { return V6::Zero(); }
    virtual std::unique_ptr<Elemento> Copia() const = 0;
    // Uniform load along the element in local axes (wy, wz, wx), force per
    // length; the beam-columns only (others ignore it). Global end forces of
    // that load on the element's nodes (zero displacements), for the reference
    // load of a displacement-controlled step.
    virtual void ImpostaCaricoUniforme(const V3& w) {}
    virtual V12 CaricoEquivalente(const V3& w) const { return V12::Zero(); }

protected:
    int tag_;
    int nodi_[2];
};



// Elastic properties of a member (E, G in daN/cm², A in cm², I and J in cm⁴).
// Avy, Avz: the shear areas for shear along local y and z (cm²), whose
// G·Av gives the member its shear deformation; 0 keeps it rigid in shear.
struct ProprietaElastiche {
    double E = 0, A = 0, Iz = 0, Iy = 0, G = 0, J = 0;
    double Avy = 0, Avz = 0;
    bool Valide() const { return E > 0 && A > 0 && Iz > 0 && Iy > 0 && G > 0 && J > 0; }
};

// The effect of a uniform load on a member in its basic system, simply
// supported: the end reactions, the elastic deformations of the particular
// internal forces and those forces at the two ends.
struct CaricoBase {
    V12 p0 = V12::Zero(); // local end forces that the load adds to the resisting ones
    V6 vp = V6::Zero();   // basic deformations of the elastic member under the load
    V6 sp[2] = {V6::Zero(), V6::Zero()}; // section forces (N, Mz, My, Vy, Vz, T) at the ends
    bool attivo = false;
    void Calcola(const V3& w, double L, const ProprietaElastiche& p);
};

class ElementoElastico final : public Elemento {
public:
    ElementoElastico(int tag, int i, int j, const ProprietaElastiche& p, const Trasformazione& t);
    bool Inizializza(const V3& xi, const V3& xj, std::string& errore) override;
    void StatoDiProva(const V12& u) override;
    V12 Forze() const override { return t_.Forze(q_, u_) + t_.Globali(w_.p0); }
    M12 Rigidezza() const override { return t_.Rigidezza(kb_, q_); }
    M12 RigidezzaIniziale() const override { return t_.Rigidezza(kb_, V6::Zero()); }
    void Conferma() override { uc_ = u_; }
    void Annulla() override { StatoDiProva(uc_); }
    V12 ForzeLocali() const override { return t_.ForzeLocali(q_, u_) + w_.p0; }
    V6 DeformazioniBase() const override { return t_.Deformazioni(u_); }
    std::unique_ptr<Elemento> Copia() const override { return std::make_unique<ElementoElastico>(*this); }
    void ImpostaCaricoUniforme(const V3& w) override;
    V12 CaricoEquivalente(const V3& w) const override;

private:
    CaricoBase w_;
    ProprietaElastiche p_;
    Trasformazione t_;
    M6 kb_ = M6::Zero();
    V6 q_ = V6::Zero();
    V12 u_ = V12::Zero(), uc_ = V12::Zero();
};

class ElementoTruss final : public Elemento {
public:
    ElementoTruss(int tag, int i, int j, double A, const MaterialeUniassiale& m);
    ElementoTruss(const ElementoTruss& o);
    bool Inizializza(const V3& xi, const V3& xj, std::string& errore) override;
    void StatoDiProva(const V12& u) override;
    V12 Forze() const override;
    M12 Rigidezza() const override;
    M12 RigidezzaIniziale() const override;
    void Conferma() override { m_->Conferma(); }
    void Annulla() override { m_->Annulla(); }
    bool RompiOltreLimiti() override { return m_->RompiOltreLimiti(); }
    V12 ForzeLocali() const override;
    int Stadio(int) const override { return m_->Rotto() ? 5 : 0; }
    Vettore6 DeformazioniSezione(int) const override;
    std::unique_ptr<Elemento> Copia() const override { return std::make_unique<ElementoTruss>(*this); }

private:
    double A_, L_ = 0;
    V3 x_ = V3::Zero();
    std::unique_ptr<MaterialeUniassiale> m_;
};

// Force-based beam-column whose non-linearity sits in two end sections
// (plastic hinges of lengths LpI, LpJ) while the rest stays elastic. The
// flexibility is the exact elastic one plus, at each end, Lp·bᵀ(fs − fe)b:
// the modified Gauss-Radau hinge integration of Scott and Fenves, which keeps
// the elastic part exact and puts the hinge sections at the member's ends,
// where the moments are largest. Components a section does not give (shear
// and torsion of a bare fibre section) take the member's elastic values:
// shear takes G·Av over the whole length (Timoshenko), rigid when no shear
// area is given; a shear spring aggregated to a hinge section takes the
// hinge's length.
class ElementoCerniere final : public Elemento {
public:
    ElementoCerniere(int tag, int i, int j, const Sezione& sI, double LpI, const Sezione& sJ, double LpJ,
                     const ProprietaElastiche& p, const Trasformazione& t, int maxIter, double tol);
    ElementoCerniere(const ElementoCerniere& o);
    bool Inizializza(const V3& xi, const V3& xj, std::string& errore) override;
    void StatoDiProva(const V12& u) override;
    V12 Forze() const override { return t_.Forze(q_, u_) + t_.Globali(w_.p0); }
    M12 Rigidezza() const override { return t_.Rigidezza(K_, q_); }
    M12 RigidezzaIniziale() const override { return t_.Rigidezza(K0_, V6::Zero()); }
    void Conferma() override;
    void Annulla() override;
    V12 ForzeLocali() const override { return t_.ForzeLocali(q_, u_) + w_.p0; }
    void ImpostaCaricoUniforme(const V3& w) override;
    V12 CaricoEquivalente(const V3& w) const override;
    bool Convergente() const override { return convergente_; }
    bool RompiOltreLimiti() override;
    int Stadio(int estremo) const override { return s_[estremo]->Stadio(); }
    Vettore6 DeformazioniSezione(int estremo) const override { return s_[estremo]->Deformazioni(); }
    V6 DeformazioniBase() const override { return v_; }
    std::unique_ptr<Elemento> Copia() const override { return std::make_unique<ElementoCerniere>(*this); }
    const Sezione& SezioneEstremo(int k) const { return *s_[k]; }

private:
    Eigen::Matrix<double, 6, 6> B(int estremo) const;
    void Flessibilita(const Sezione& s, M6& f) const;
    static bool FlessibilitaDiagonale(const Eigen::Ref<const Eigen::MatrixXd>& k, const int* idx, M6& f);
    CaricoBase w_;
    std::unique_ptr<Sezione> s_[2];
    double Lp_[2];
    ProprietaElastiche p_;
    Trasformazione t_;
    int maxIter_;
    double tol_;
    M6 Fel_ = M6::Zero(), fe_ = M6::Zero(), K0_ = M6::Zero();
    // Trial and committed states.
    V6 q_ = V6::Zero(), v_ = V6::Zero(), qc_ = V6::Zero(), vc_ = V6::Zero();
    M6 K_ = M6::Zero(), Kc_ = M6::Zero();
    Vettore6 es_[2]{}, esc_[2]{};
    V12 u_ = V12::Zero(), uc_ = V12::Zero();
    bool convergente_ = true;
    // Flexibility of each hinge section at its current state: the last one
    // computed serves the next iteration, which starts from that state.
    M6 fs_[2] = {M6::Zero(), M6::Zero()};
    bool fsValida_[2] = {false, false};
};

} // namespace corlin::nl
