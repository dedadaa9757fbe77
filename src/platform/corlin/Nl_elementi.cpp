#include "platform/corlin/Nl_elementi.h"

#include <cmath>

namespace corlin::nl {

namespace {

Eigen::Matrix3d Emisimmetrica(const V3& d)
{
    Eigen::Matrix3d S;
    S << 0, -d.z(), d.y(), d.z(), 0, -d.x(), -d.y(), d.x(), 0;
    return S;
}

// The elastic properties checked and the member's frame set at its ends:
// the set-up that the elastic member and the member with hinges share.
bool InizializzaElastico(const ProprietaElastiche& p, Trasformazione& t, const V3& xi, const V3& xj, std::string& errore)
{
    if (!p.Valide()) {
        errore = "proprieta' elastiche non valide";
        return false;
    }
    return t.Inizializza(xi, xj, errore);
}

} // namespace

// ---------------------------------------------------------------- transformation

Trasformazione::Trasformazione(int tipo, const V3& vecxz, const V3& offI, const V3& offJ)
    : tipo_(tipo), vecxz_(vecxz), offI_(offI), offJ_(offJ)
{
    R_.setIdentity();
    T_.setZero();
    A_.setZero();
    Al_.setZero();
}

bool Trasformazione::Inizializza(const V3& xi, const V3& xj, std::string& errore)
{
    const V3 d = (xj + offJ_) - (xi + offI_);
    L_ = d.norm();
    if (!(L_ > 1e-9)) {
        errore = "lunghezza nulla";
        return false;
    }
    const V3 ex = d / L_;
    V3 ey = vecxz_.cross(ex);
    if (!(ey.norm() > 1e-9 * std::max(1.0, vecxz_.norm()))) {
        errore = "vettore di orientamento parallelo all'asta";
        return false;
    }
    ey.normalize();
    const V3 ez = ex.cross(ey);
    R_.row(0) = ex;
    R_.row(1) = ey;
    R_.row(2) = ez;
    // Global freedoms of the nodes → local freedoms at the element's ends,
    // through the rigid offsets: u_end = u + θ × d.
    T_.setZero();
    T_.block<3, 3>(0, 0) = R_;
    T_.block<3, 3>(0, 3) = -R_ * Emisimmetrica(offI_);
    T_.block<3, 3>(3, 3) = R_;
    T_.block<3, 3>(6, 6) = R_;
    T_.block<3, 3>(6, 9) = -R_ * Emisimmetrica(offJ_);
    T_.block<3, 3>(9, 9) = R_;
    // Local → basic: elongation, end rotations less the chord rotation, twist.
    Al_.setZero();
    const double iL = 1.0 / L_;
    Al_(0, 0) = -1;
    Al_(0, 6) = 1;
    Al_(1, 5) = 1;
    Al_(1, 1) = iL;
    Al_(1, 7) = -iL;
    Al_(2, 11) = 1;
    Al_(2, 1) = iL;
    Al_(2, 7) = -iL;
    Al_(3, 4) = 1;
    Al_(3, 2) = -iL;
    Al_(3, 8) = iL;
    Al_(4, 10) = 1;
    Al_(4, 2) = -iL;
    Al_(4, 8) = iL;
    Al_(5, 3) = -1;
    Al_(5, 9) = 1;
    A_ = Al_ * T_;
    return true;
}

V12 Trasformazione::ForzeLocali(const V6& q, const V12& u) const
{
    V12 f = Al_.transpose() * q;
    if (tipo_ == 2) {
        // P-delta: the axial force on the transverse drift of the chord.
        const V12 ul = T_ * u;
        const double NL = q(0) / L_;
        const double dy = ul(7) - ul(1), dz = ul(8) - ul(2);
        f(1) -= NL * dy;
        f(7) += NL * dy;
        f(2) -= NL * dz;
        f(8) += NL * dz;
    }
    return f;
}

V12 Trasformazione::Forze(const V6& q, const V12& u) const
{
    if (tipo_ != 2)
        return A_.transpose() * q;
    return T_.transpose() * ForzeLocali(q, u);
}

M12 Trasformazione::Rigidezza(const M6& kb, const V6& q) const
{
    M12 K = A_.transpose() * kb * A_;
    if (tipo_ == 2) {
        M12 kg = M12::Zero();
        const double NL = q(0) / L_;
        for (int c : {1, 2}) {
            kg(c, c) += NL;
            kg(c + 6, c + 6) += NL;
            kg(c, c + 6) -= NL;
            kg(c + 6, c) -= NL;
        }
        K += T_.transpose() * kg * T_;
    }
    return K;
}

// ---------------------------------------------------------------- uniform load

void CaricoBase::Calcola(const V3& w, double L, const ProprietaElastiche& p)
{
    const double wy = w(0), wz = w(1), wx = w(2);
    attivo = wy != 0 || wz != 0 || wx != 0;
    p0.setZero();
    vp.setZero();
    sp[0] = sp[1] = V6::Zero();
    if (!attivo)
        return;
    // Simply supported: the axial load goes to end I, the transverse loads
    // half to each end; the resisting forces carry them with a minus sign.
    p0(0) = -wx * L;
    p0(1) = p0(7) = -wy * L / 2;
    p0(2) = p0(8) = -wz * L / 2;
    // Particular forces: N(x) = wx·(L − x), Mz(x) = −wy·x(L − x)/2,
    // My(x) = wz·x(L − x)/2, and their shears Vy = dMz/dx, Vz = dMy/dx.
    const double L3 = L * L * L;
    vp(0) = wx * L * L / (2 * p.E * p.A);
    vp(1) = wy * L3 / (24 * p.E * p.Iz);
    vp(2) = -wy * L3 / (24 * p.E * p.Iz);
    vp(3) = -wz * L3 / (24 * p.E * p.Iy);
    vp(4) = wz * L3 / (24 * p.E * p.Iy);
    sp[0](cN) = wx * L;
    sp[0](cVy) = -wy * L / 2;
    sp[1](cVy) = wy * L / 2;
    sp[0](cVz) = wz * L / 2;
    sp[1](cVz) = -wz * L / 2;
}

// ---------------------------------------------------------------- elastic beam-column

ElementoElastico::ElementoElastico(int tag, int i, int j, const ProprietaElastiche& p, const Trasformazione& t)
    : Elemento(tag, i, j), p_(p), t_(t)
{
}

bool ElementoElastico::Inizializza(const V3& xi, const V3& xj, std::string& errore)
{
    if (!InizializzaElastico(p_, t_, xi, xj, errore))
        return false;
    const double L = t_.Lunghezza();
    kb_.setZero();
    kb_(0, 0) = p_.E * p_.A / L;
    // Each plane of bending from its flexibility, bending plus shear: the
    // shear strain V/(G·Av), with V = (Mi + Mj)/L, turns both ends alike.
    auto piano = [&](int k, double EI, double Av) {
        const double f = L / (6 * EI), s = Av > 0 ? 1 / (p_.G * Av * L) : 0;
        Eigen::Matrix2d F;
        F << 2 * f + s, -f + s, -f + s, 2 * f + s;
        kb_.block<2, 2>(k, k) = F.inverse();
    };
    piano(1, p_.E * p_.Iz, p_.Avy);
    piano(3, p_.E * p_.Iy, p_.Avz);
    kb_(5, 5) = p_.G * p_.J / L;
    return true;
}

void ElementoElastico::StatoDiProva(const V12& u)
{
    u_ = u;
    q_ = kb_ * (t_.Deformazioni(u) - w_.vp);
}

void ElementoElastico::ImpostaCaricoUniforme(const V3& w)
{
    w_.Calcola(w, t_.Lunghezza(), p_);
}

// Fixed-end forces of a uniform load on the nodes (global): the reactions of
// the simply supported member plus the end forces, through the basic
// stiffness k, that cancel its basic deformations.
static V12 ForzeIncastro(const Trasformazione& t, const ProprietaElastiche& p, const M6& k, const V3& w)
{
    CaricoBase c;
    c.Calcola(w, t.Lunghezza(), p);
    const V6 q = -k * c.vp;
    return -(t.Forze(q, V12::Zero()) + t.Globali(c.p0));
}

V12 ElementoElastico::CaricoEquivalente(const V3& w) const
{
    return ForzeIncastro(t_, p_, kb_, w);
}

// ---------------------------------------------------------------- truss

ElementoTruss::ElementoTruss(int tag, int i, int j, double A, const MaterialeUniassiale& m)
    : Elemento(tag, i, j), A_(A), m_(m.Copia())
{
}

ElementoTruss::ElementoTruss(const ElementoTruss& o) : Elemento(o), A_(o.A_), L_(o.L_), x_(o.x_), m_(o.m_->Copia())
{
}

bool ElementoTruss::Inizializza(const V3& xi, const V3& xj, std::string& errore)
{
    if (!(A_ > 0)) {
        errore = "area nulla";
        return false;
    }
    const V3 d = xj - xi;
    L_ = d.norm();
    if (!(L_ > 1e-9)) {
        errore = "lunghezza nulla";
        return false;
    }
    x_ = d / L_;
    return true;
}

void ElementoTruss::StatoDiProva(const V12& u)
{
    const V3 du = u.segment<3>(6) - u.segment<3>(0);
    m_->ImpostaDeformazione(x_.dot(du) / L_);
}

V12 ElementoTruss::Forze() const
{
    const double N = A_ * m_->Tensione();
    V12 f = V12::Zero();
    f.segment<3>(0) = -N * x_;
    f.segment<3>(6) = N * x_;
    return f;
}

static M12 RigidezzaAssiale(double k, const V3& x)
{
    const Eigen::Matrix3d kk = k * x * x.transpose();
    M12 K = M12::Zero();
    K.block<3, 3>(0, 0) = kk;
    K.block<3, 3>(6, 6) = kk;
    K.block<3, 3>(0, 6) = -kk;
    K.block<3, 3>(6, 0) = -kk;
    return K;
}

M12 ElementoTruss::Rigidezza() const
{
    return RigidezzaAssiale(A_ * m_->Tangente() / L_, x_);
}

M12 ElementoTruss::RigidezzaIniziale() const
{
    return RigidezzaAssiale(A_ * m_->TangenteIniziale() / L_, x_);
}

V12 ElementoTruss::ForzeLocali() const
{
    V12 f = V12::Zero();
    const double N = A_ * m_->Tensione();
    f(0) = -N;
    f(6) = N;
    return f;
}

Vettore6 ElementoTruss::DeformazioniSezione(int) const
{
    Vettore6 e{};
    e[cN] = m_->Deformazione();
    return e;
}

// ---------------------------------------------------------------- beam with hinges

ElementoCerniere::ElementoCerniere(int tag, int i, int j, const Sezione& sI, double LpI, const Sezione& sJ,
                                   double LpJ, const ProprietaElastiche& p, const Trasformazione& t, int maxIter,
                                   double tol)
    : Elemento(tag, i, j), s_{sI.Copia(), sJ.Copia()}, Lp_{std::max(0.0, LpI), std::max(0.0, LpJ)}, p_(p), t_(t),
      maxIter_(std::max(1, maxIter)), tol_(tol > 0 ? tol : 1e-10)
{
}

ElementoCerniere::ElementoCerniere(const ElementoCerniere& o)
    : Elemento(o), w_(o.w_), s_{o.s_[0]->Copia(), o.s_[1]->Copia()}, Lp_{o.Lp_[0], o.Lp_[1]}, p_(o.p_), t_(o.t_),
      maxIter_(o.maxIter_), tol_(o.tol_), Fel_(o.Fel_), fe_(o.fe_), K0_(o.K0_), q_(o.q_), v_(o.v_), qc_(o.qc_),
      vc_(o.vc_), K_(o.K_), Kc_(o.Kc_), es_{o.es_[0], o.es_[1]}, esc_{o.esc_[0], o.esc_[1]}, u_(o.u_), uc_(o.uc_),
      convergente_(o.convergente_)
{
}

Eigen::Matrix<double, 6, 6> ElementoCerniere::B(int estremo) const
{
    // Section forces (N, Mz, My, Vy, Vz, T) at an end from the basic forces.
    const double L = t_.Lunghezza();
    M6 b = M6::Zero();
    b(cN, 0) = 1;
    if (estremo == 0) {
        b(cMz, 1) = -1;
        b(cMy, 3) = -1;
    } else {
        b(cMz, 2) = 1;
        b(cMy, 4) = 1;
    }
    b(cVy, 1) = b(cVy, 2) = 1 / L;
    b(cVz, 3) = b(cVz, 4) = 1 / L;
    b(cT, 5) = 1;
    return b;
}

bool ElementoCerniere::FlessibilitaDiagonale(const Eigen::Ref<const Eigen::MatrixXd>& k, const int* idx, M6& f)
{
    // Uncoupled springs (an aggregated section without a base, as the
    // release elements have) invert one by one: their stiffnesses may span
    // many orders of magnitude (a released spring beside a blocked one),
    // which no conditioning test of the whole matrix would accept.
    const auto n = k.rows();
    for (Eigen::Index r = 0; r < n; ++r)
        for (Eigen::Index c = 0; c < n; ++c)
            if (r != c && k(r, c) != 0)
                return false;
    for (Eigen::Index r = 0; r < n; ++r)
        if (!(k(r, r) > 0) || !std::isfinite(k(r, r)))
            return false;
    for (Eigen::Index r = 0; r < n; ++r)
        f(idx[r], idx[r]) = 1 / k(r, r);
    return true;
}

void ElementoCerniere::Flessibilita(const Sezione& s, M6& f) const
{
    f = fe_;
    const unsigned a = s.Attive();
    int idx[6], n = 0;
    for (int c = 0; c < 6; ++c)
        if (a & (1u << c))
            idx[n++] = c;
    if (n == 0)
        return;
    // At most six components: matrices on the stack, no allocation in the
    // element loop.
    using MatriceAttive = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, 0, 6, 6>;
    MatriceAttive k(n, n);
    const auto& K = s.Rigidezza();
    double scala = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            k(r, c) = K[idx[r] * 6 + idx[c]];
            if (r == c)
                scala = std::max(scala, std::abs(k(r, c)));
        }
    if (FlessibilitaDiagonale(k, idx, f))
        return;
    Eigen::FullPivLU<MatriceAttive> lu(k);
    if (!(lu.rank() == n && lu.rcond() > 1e-14)) {
        // A section that has lost all stiffness on a component (every fibre
        // cracked or broken): keep a trace of stiffness so that the
        // flexibility stays finite; the element then carries nothing more.
        const double elast[6] = {p_.E * p_.A, p_.E * p_.Iz, p_.E * p_.Iy, p_.G * p_.A, p_.G * p_.A, p_.G * p_.J};
        for (int r = 0; r < n; ++r)
            k(r, r) += 1e-8 * std::max(elast[idx[r]], 1e-8 * scala);
        lu.compute(k);
    }
    const MatriceAttive fi = lu.inverse();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            f(idx[r], idx[c]) = fi(r, c);
}

bool ElementoCerniere::Inizializza(const V3& xi, const V3& xj, std::string& errore)
{
    if (!InizializzaElastico(p_, t_, xi, xj, errore))
        return false;
    const double L = t_.Lunghezza();
    if (Lp_[0] + Lp_[1] > L) {
        const double r = L / (Lp_[0] + Lp_[1]);
        Lp_[0] *= r;
        Lp_[1] *= r;
    }
    fe_.setZero();
    fe_(cN, cN) = 1 / (p_.E * p_.A);
    fe_(cMz, cMz) = 1 / (p_.E * p_.Iz);
    fe_(cMy, cMy) = 1 / (p_.E * p_.Iy);
    fe_(cT, cT) = 1 / (p_.G * p_.J);
    fe_(cVy, cVy) = p_.Avy > 0 ? 1 / (p_.G * p_.Avy) : 0;
    fe_(cVz, cVz) = p_.Avz > 0 ? 1 / (p_.G * p_.Avz) : 0;
    Fel_.setZero();
    Fel_(0, 0) = L / (p_.E * p_.A);
    const double fz = L / (6 * p_.E * p_.Iz), fy = L / (6 * p_.E * p_.Iy);
    Fel_(1, 1) = Fel_(2, 2) = 2 * fz;
    Fel_(1, 2) = Fel_(2, 1) = -fz;
    Fel_(3, 3) = Fel_(4, 4) = 2 * fy;
    Fel_(3, 4) = Fel_(4, 3) = -fy;
    Fel_(5, 5) = L / (p_.G * p_.J);
    // Shear over the whole length, V = (Mi + Mj)/L in each plane.
    Fel_.block<2, 2>(1, 1).array() += fe_(cVy, cVy) / L;
    Fel_.block<2, 2>(3, 3).array() += fe_(cVz, cVz) / L;
    M6 F = Fel_;
    for (int k = 0; k < 2; ++k) {
        s_[k]->ImpostaDeformazioni({});
        es_[k] = esc_[k] = {};
        fsValida_[k] = false;
        if (Lp_[k] <= 0)
            continue;
        M6 f;
        Flessibilita(*s_[k], f);
        const M6 b = B(k);
        F += Lp_[k] * b.transpose() * (f - fe_) * b;
    }
    K0_ = F.inverse();
    K_ = Kc_ = K0_;
    q_ = qc_ = v_ = vc_ = V6::Zero();
    u_ = uc_ = V12::Zero();
    return K0_.allFinite();
}

void ElementoCerniere::StatoDiProva(const V12& u)
{
    u_ = u;
    const V6 v = t_.Deformazioni(u);
    q_ += K_ * (v - v_);
    v_ = v;
    convergente_ = false;
    const double scalaV = std::max(1e-12, v.norm());
    for (int it = 0; it < maxIter_; ++it) {
        M6 F = Fel_;
        V6 vr = Fel_ * q_ + w_.vp;
        for (int k = 0; k < 2; ++k) {
            if (Lp_[k] <= 0)
                continue;
            Sezione& s = *s_[k];
            const M6 b = B(k);
            const V6 sreq = b * q_ + w_.sp[k];
            const unsigned a = s.Attive();
            M6 f;
            if (fsValida_[k])
                f = fs_[k];
            else
                Flessibilita(s, f);
            V6 ds;
            for (int c = 0; c < 6; ++c)
                ds(c) = (a & (1u << c)) ? sreq(c) - s.Forze()[c] : 0.0;
            const V6 de = f * ds;
            for (int c = 0; c < 6; ++c)
                es_[k][c] = (a & (1u << c)) ? es_[k][c] + de(c) : fe_(c, c) * sreq(c);
            s.ImpostaDeformazioni(es_[k]);
            Flessibilita(s, f);
            fs_[k] = f;
            fsValida_[k] = true;
            F += Lp_[k] * b.transpose() * (f - fe_) * b;
            // Deformations plus the residual ones of the unbalanced section
            // forces: a section that cannot carry the demanded force (past its
            // capacity) turns the excess into element deformation, and the
            // element's forces come back to what the section can carry.
            V6 e, r;
            for (int c = 0; c < 6; ++c) {
                e(c) = es_[k][c];
                r(c) = (a & (1u << c)) ? sreq(c) - s.Forze()[c] : 0.0;
            }
            vr += Lp_[k] * b.transpose() * (e + f * r - fe_ * sreq);
        }
        K_ = F.inverse();
        const V6 dv = v - vr;
        const V6 dq = K_ * dv;
        const double energia = std::abs(dv.dot(dq));
        q_ += dq;
        if (energia <= tol_ || dv.norm() <= 1e-13 * scalaV) {
            convergente_ = true;
            break;
        }
    }
}

void ElementoCerniere::ImpostaCaricoUniforme(const V3& w)
{
    w_.Calcola(w, t_.Lunghezza(), p_);
}

V12 ElementoCerniere::CaricoEquivalente(const V3& w) const
{
    return ForzeIncastro(t_, p_, K0_, w);
}

bool ElementoCerniere::RompiOltreLimiti()
{
    bool rotte = false;
    for (int k = 0; k < 2; ++k)
        if (Lp_[k] > 0 && s_[k]->RompiOltreLimiti()) {
            fsValida_[k] = false;
            rotte = true;
        }
    return rotte;
}

void ElementoCerniere::Conferma()
{
    for (int k = 0; k < 2; ++k) {
        s_[k]->Conferma();
        esc_[k] = es_[k];
    }
    qc_ = q_;
    vc_ = v_;
    Kc_ = K_;
    uc_ = u_;
}

void ElementoCerniere::Annulla()
{
    for (int k = 0; k < 2; ++k) {
        s_[k]->Annulla();
        es_[k] = esc_[k];
        fsValida_[k] = false;
    }
    q_ = qc_;
    v_ = vc_;
    K_ = Kc_;
    u_ = uc_;
    convergente_ = true;
}

} // namespace corlin::nl
