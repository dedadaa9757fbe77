#include "platform/corlin/Fem_Elemento.h"
#include "platform/corlin/Sef_utils_Vincoli.h"

#include <algorithm>
#include <cmath>

#include "platform/vantor/Errori.h"

namespace corlin::fem {

namespace {

Eigen::Matrix3d Antisimmetrica(const Eigen::Vector3d& d)
{
    Eigen::Matrix3d s;
    s << 0, -d.z(), d.y(), d.z(), 0, -d.x(), -d.y(), d.x(), 0;
    return s;
}

} // namespace

// Shape functions of the transverse displacement of a shear-deformable beam
// (exact homogeneous solutions): w(xi) from w1, phi1, w2, phi2 with phi the
// section rotation. phi = 12EI/(GAs L^2).
std::array<double, 4> FormeW(double xi, double L, double phi)
{
    const double c = 1.0 / (1.0 + phi);
    const double x2 = xi * xi, x3 = x2 * xi;
    return {c * (1 - 3 * x2 + 2 * x3 + phi * (1 - xi)), c * L * (xi - 2 * x2 + x3 + phi / 2 * (xi - x2)),
            c * (3 * x2 - 2 * x3 + phi * xi), c * L * (-x2 + x3 + phi / 2 * (-xi + x2))};
}

// theta = dw/dx + (phi L^2 / 12) d3w/dx3 of the fields above: the section
// rotation that the shear force leaves behind the slope.
std::array<double, 4> FormeTheta(double xi, double L, double phi)
{
    const double c = 1.0 / (1.0 + phi);
    const double x2 = xi * xi;
    return {c * 6 * (x2 - xi) / L, c * (1 - 4 * xi + 3 * x2 + phi * (1 - xi)), c * 6 * (xi - x2) / L,
            c * (-2 * xi + 3 * x2 + phi * xi)};
}

namespace {

// Local displacements (ux uy uz) and section rotations (rx ry rz) at xi of
// the flexible segment from its twelve end freedoms.
Eigen::Matrix<double, 6, 12> Interpolazione(double xi, double L, const Rigidezze& r)
{
    Eigen::Matrix<double, 6, 12> N = Eigen::Matrix<double, 6, 12>::Zero();
    N(0, 0) = N(3, 3) = 1 - xi;
    N(0, 6) = N(3, 9) = xi;
    const auto wy = FormeW(xi, L, r.PhiXY), ty = FormeTheta(xi, L, r.PhiXY);
    const auto wz = FormeW(xi, L, r.PhiXZ), tz = FormeTheta(xi, L, r.PhiXZ);
    const int dy[4] = {1, 5, 7, 11};
    // x-z plane: ry = -dw/dx, so the end rotations enter with their sign
    // reversed and the section rotation about y is minus the field's.
    const int dz[4] = {2, 4, 8, 10};
    const double sz[4] = {1, -1, 1, -1};
    for (int k = 0; k < 4; ++k) {
        N(1, dy[k]) = wy[static_cast<std::size_t>(k)];
        N(5, dy[k]) = ty[static_cast<std::size_t>(k)];
        N(2, dz[k]) = sz[k] * wz[static_cast<std::size_t>(k)];
        N(4, dz[k]) = -sz[k] * tz[static_cast<std::size_t>(k)];
    }
    return N;
}

} // namespace

Mat6 TerrenoLocale(const TSefInput& in, const TSefAsta& a, const Geometria& g)
{
    Mat6 k = Mat6::Zero();
    // An isolator or slider link carries no soil.
    if (a.Terreno == 0 || ECollegamento(a))
        return k;
    if (a.Terreno < 0 || a.Terreno >= static_cast<int>(in.Terreni.size()))
        throw vantor::EMovra("asta su terreno inesistente");
    // The soil record holds, along the global axes x, y, z, the horizontal,
    // horizontal and vertical moduli already multiplied by the width of the
    // member, i.e. a force per unit length per unit displacement (daN/cm per
    // cm, daN/cm^2), then three further moduli read as moment per unit length
    // per unit rotation about the global x, y, z axes (daN*cm/rad per cm).
    // The soil tensor is diagonal in global axes; turned into the member's
    // axes it keeps its off-diagonal terms, which vanish for a horizontal
    // member on equal horizontal moduli (the records the preparation makes).
    const auto& t = in.Terreni[static_cast<std::size_t>(a.Terreno)];
    for (double v : t.K)
        if (!std::isfinite(v) || v < 0)
            throw vantor::EMovra("terreno con moduli negativi o non validi");
    const Eigen::Vector3d kt(t.K[0], t.K[1], t.K[2]), kr(t.K[3], t.K[4], t.K[5]);
    k.topLeftCorner<3, 3>() = g.R * kt.asDiagonal() * g.R.transpose();
    k.bottomRightCorner<3, 3>() = g.R * kr.asDiagonal() * g.R.transpose();
    return k;
}

Mat12 MatriceWinkler(const Geometria& g, const Rigidezze& r, const Mat6& kt)
{
    // K = integral of N' kt N over the flexible length, N the element's own
    // fields: without shear deformation this is k L/420 [156 22L 54 -13L ...]
    // on the transverse freedoms and k L/6 [2 1; 1 2] on axial and torsion;
    // the rotational moduli act on the section rotations. Four-point Gauss
    // rule: exact for the sixth-degree integrands.
    const double a = std::sqrt(3.0 / 7.0 - 2.0 / 7.0 * std::sqrt(6.0 / 5.0));
    const double b = std::sqrt(3.0 / 7.0 + 2.0 / 7.0 * std::sqrt(6.0 / 5.0));
    const double wa = (18.0 + std::sqrt(30.0)) / 36.0, wb = (18.0 - std::sqrt(30.0)) / 36.0;
    const double gp[4] = {-b, -a, a, b}, gw[4] = {wb, wa, wa, wb};
    Mat12 K = Mat12::Zero();
    if (kt.isZero(0))
        return K;
    const double L = g.Lf;
    for (int k = 0; k < 4; ++k) {
        const auto N = Interpolazione(0.5 * (gp[k] + 1.0), L, r);
        K += (0.5 * gw[k] * L) * (N.transpose() * kt * N);
    }
    return 0.5 * (K + K.transpose());
}

Eigen::Matrix<double, 6, 1> AzioneTerreno(const Geometria& g, const Rigidezze& r, const Mat6& kt, const Vec12& ub,
                                          double x)
{
    return -kt * (Interpolazione(std::clamp(x / g.Lf, 0.0, 1.0), g.Lf, r) * ub);
}

Mat6 MatriceWinklerZonaRigida(double a, double verso, const Mat6& kt)
{
    // K = integral over the zone of N' kt N, N = [I -S(r); 0 I], r = x ex:
    // on each transverse direction k a, k a^2/2 and k a^3/3, axially k a,
    // and the rotational moduli times a. Two-point Gauss rule: exact for the
    // quadratic integrand.
    Mat6 K = Mat6::Zero();
    if (!(a > 0) || kt.isZero(0))
        return K;
    const double gp[2] = {0.5 - 0.5 / std::sqrt(3.0), 0.5 + 0.5 / std::sqrt(3.0)};
    for (double t : gp) {
        Mat6 N = Mat6::Identity();
        N.block<3, 3>(0, 3) = -Antisimmetrica(Eigen::Vector3d(verso * t * a, 0, 0));
        K += (0.5 * a) * (N.transpose() * kt * N);
    }
    return 0.5 * (K + K.transpose());
}

Mat12 WinklerZoneRigide(const Geometria& g, const Mat6& kt)
{
    Mat12 K = Mat12::Zero();
    if (kt.isZero(0) || (g.A <= 0 && g.B <= 0))
        return K;
    Mat6 L6 = Mat6::Zero();
    L6.block<3, 3>(0, 0) = L6.block<3, 3>(3, 3) = g.R;
    K.block<6, 6>(0, 0) = L6.transpose() * MatriceWinklerZonaRigida(g.A, 1.0, kt) * L6;
    K.block<6, 6>(6, 6) = L6.transpose() * MatriceWinklerZonaRigida(g.B, -1.0, kt) * L6;
    return K;
}

Eigen::Matrix<double, 6, 1> AzioneTerrenoZonaRigida(const Geometria& g, const Mat6& kt, const Vec12& un, double x)
{
    Eigen::Matrix<double, 6, 1> u = Eigen::Matrix<double, 6, 1>::Zero();
    if (x <= g.A) {
        u = un.head<6>();
        u.head<3>() += un.segment<3>(3).cross(Eigen::Vector3d(x, 0, 0));
    } else if (x >= g.L - g.B) {
        u = un.tail<6>();
        u.head<3>() += un.segment<3>(9).cross(Eigen::Vector3d(x - g.L, 0, 0));
    } else {
        return u;
    }
    return -kt * u;
}

bool ECollegamento(const TSefAsta& a)
{
    return a.Tipo == 3 || a.Tipo == 4;
}

RigidezzeCollegamento RigidezzeLink(const TSefInput& in, const TSefAsta& a, const Geometria& g)
{
    const auto& s = in.Sezioni.at(static_cast<std::size_t>(a.Sezione));
    for (double v : s.Isolatore)
        if (!std::isfinite(v) || v < 0)
            throw vantor::EMovra("isolatore con rigidezze negative o non valide");
    RigidezzeCollegamento k;
    k.Ky = s.Isolatore[0];
    k.Kz = s.Isolatore[1];
    k.Kx = s.Isolatore[2] > 0 ? s.Isolatore[2] : (s.E > 0 && s.Geo[0] > 0 ? s.E * s.Geo[0] / g.L : 0.0);
    k.Kt = s.G > 0 && s.Geo[4] > 0 ? s.G * s.Geo[4] / g.L : 0.0;
    return k;
}

MatriciElemento MatriciCollegamento(const Geometria& g, const RigidezzeCollegamento& k)
{
    // Relative displacements of the device, from the twelve local end
    // freedoms: axial, the two shears at mid-height (each end reaches the
    // spring through a rigid arm of L/2), and the twist. The shear V then
    // leaves the moment V L/2 at each end and no rotational stiffness of
    // its own: the rotation of the ends is held by what they connect.
    MatriciElemento m;
    const double h = g.L / 2;
    Eigen::Matrix<double, 4, 12> B = Eigen::Matrix<double, 4, 12>::Zero();
    B(0, 0) = -1, B(0, 6) = 1;
    B(1, 1) = -1, B(1, 7) = 1, B(1, 5) = -h, B(1, 11) = -h;
    B(2, 2) = -1, B(2, 8) = 1, B(2, 4) = h, B(2, 10) = h;
    B(3, 3) = -1, B(3, 9) = 1;
    const Eigen::Vector4d kd(k.Kx, k.Ky, k.Kz, k.Kt);
    m.Kb = B.transpose() * kd.asDiagonal() * B;
    m.Kc = m.Kb;
    m.Ne = 0;
    m.IdxE.fill(-1);
    Mat12 Lam = Mat12::Zero();
    for (int i = 0; i < 4; ++i)
        Lam.block<3, 3>(3 * i, 3 * i) = g.R;
    m.G = Lam;
    m.Kg = m.G.transpose() * m.Kc * m.G;
    return m;
}

Geometria GeometriaAsta(const TSefInput& in, const TSefAsta& a)
{
    Geometria g;
    const auto& ni = in.Nodi.at(static_cast<std::size_t>(a.NodoI));
    const auto& nj = in.Nodi.at(static_cast<std::size_t>(a.NodoJ));
    g.Xi = {ni.X, ni.Y, ni.Z};
    g.Xj = {nj.X, nj.Y, nj.Z};
    const Eigen::Vector3d d = g.Xj - g.Xi;
    g.L = d.norm();
    if (!(g.L > 0))
        throw vantor::EMovra("asta di lunghezza nulla");
    const Eigen::Vector3d ex = d / g.L;
    Eigen::Vector3d ey, ez;
    const Eigen::Vector3d Z(0, 0, 1);
    if (std::abs(ex.dot(Z)) > 1.0 - 1e-9) {
        ey = Eigen::Vector3d(0, 1, 0);
        ez = ex.cross(ey);
    } else {
        ey = Z.cross(ex).normalized();
        ez = ex.cross(ey);
    }
    if (a.Angolo != 0) {
        const double t = a.Angolo * M_PI / 180.0;
        const Eigen::Vector3d y2 = std::cos(t) * ey + std::sin(t) * ez;
        const Eigen::Vector3d z2 = -std::sin(t) * ey + std::cos(t) * ez;
        ey = y2;
        ez = z2;
    }
    g.R.row(0) = ex;
    g.R.row(1) = ey;
    g.R.row(2) = ez;
    // A link has no rigid zones: its arms are part of the device.
    g.A = ECollegamento(a) ? 0.0 : std::max(0.0, a.ZonaRigidaIni);
    g.B = ECollegamento(a) ? 0.0 : std::max(0.0, a.ZonaRigidaFin);
    g.Lf = g.L - g.A - g.B;
    if (!(g.Lf > 1e-9 * g.L))
        throw vantor::EMovra("zone rigide più lunghe dell'asta");
    return g;
}

Rigidezze RigidezzeAsta(const TSefInput& in, const TSefAsta& a, const Geometria& g, const TSefTipParamRigFes& f)
{
    const auto& s = in.Sezioni.at(static_cast<std::size_t>(a.Sezione));
    const double area = s.Geo[0];
    const double as = s.Geo[1];
    const double ixy = a.J2 > 0 ? a.J2 : s.Geo[2];
    const double ixz = a.J1 > 0 ? a.J1 : s.Geo[3];
    const double jt = s.Geo[4];
    Rigidezze r;
    r.EA = s.E * area * f.F[0];
    r.EIxz = s.E * ixz * f.F[1];
    r.EIxy = s.E * ixy * f.F[2];
    r.GJ = s.G * jt * f.F[3];
    r.Fattori = f.F;
    if (as > 0 && s.G > 0) {
        const double gas = s.G * as;
        r.PhiXZ = 12.0 * r.EIxz / (gas * g.Lf * g.Lf);
        r.PhiXY = 12.0 * r.EIxy / (gas * g.Lf * g.Lf);
    }
    return r;
}

MatriciElemento MatriciAsta(const TSefAsta& a, const Geometria& g, const Rigidezze& r, const Mat12* kw)
{
    MatriciElemento m;
    const double L = g.Lf;
    Mat12& K = m.Kb;
    K.setZero();
    // Axial and torsion.
    const double ka = r.EA / L, kt = r.GJ / L;
    K(0, 0) = K(6, 6) = ka;
    K(0, 6) = K(6, 0) = -ka;
    K(3, 3) = K(9, 9) = kt;
    K(3, 9) = K(9, 3) = -kt;
    // Bending in the x-y plane: uy (1, 7), rz (5, 11).
    {
        const double p = r.PhiXY, c = r.EIxy / ((1 + p) * L * L * L);
        const int d[4] = {1, 5, 7, 11};
        const double k[4][4] = {{12, 6 * L, -12, 6 * L},
                                {6 * L, (4 + p) * L * L, -6 * L, (2 - p) * L * L},
                                {-12, -6 * L, 12, -6 * L},
                                {6 * L, (2 - p) * L * L, -6 * L, (4 + p) * L * L}};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                K(d[i], d[j]) += c * k[i][j];
    }
    // Bending in the x-z plane: uz (2, 8), ry (4, 10); ry = -dw/dx.
    {
        const double p = r.PhiXZ, c = r.EIxz / ((1 + p) * L * L * L);
        const int d[4] = {2, 4, 8, 10};
        const double k[4][4] = {{12, -6 * L, -12, -6 * L},
                                {-6 * L, (4 + p) * L * L, 6 * L, (2 - p) * L * L},
                                {-12, 6 * L, 12, 6 * L},
                                {-6 * L, (2 - p) * L * L, 6 * L, (4 + p) * L * L}};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                K(d[i], d[j]) += c * k[i][j];
    }
    // The soil lies under the flexible segment and moves with its ends, so a
    // released end leaves the soil on the member side of the release. The
    // soil under the rigid zones moves with the nodes (WinklerZoneRigide).
    if (kw)
        K += *kw;

    // End connections: rigid, a spring, or released (spring 0). Local order
    // of the twelve beam freedoms: start ux..rz, end ux..rz.
    std::array<double, 12> molla{};
    std::array<bool, 12> rigido{};
    for (int k = 0; k < 6; ++k) {
        const double kref = getCoeffRig(r.EA, r.GJ, r.EIxy, r.EIxz, L, k);
        for (int e = 0; e < 2; ++e) {
            const int b = 6 * e + k;
            double v = e == 0 ? a.VincInt.Ini(k) : a.VincInt.Fin(k);
            if (a.Truss && (k == 4 || k == 5 || (k == 3 && e == 1)))
                v = 0;
            if (v >= VincInternoMax || (a.VincIntFattori && v >= 1.0)) {
                rigido[b] = true;
            } else if (v <= 0) {
                molla[b] = 0;
            } else if (a.VincIntFattori) {
                molla[b] = RigidezzaDaGradoVincolo(v, kref);
            } else {
                // A typed spring cracks with the member, as a degree's does
                // through kref: the two ways of giving one joint agree.
                molla[b] = v * FattoreFessuratoVincolo(r.Fattori, k);
            }
        }
    }
    m.Ne = 0;
    for (int b = 0; b < 12; ++b)
        m.IdxE[b] = rigido[b] ? -1 : m.Ne++;
    if (m.Ne == 0) {
        m.Kc = K;
    } else {
        const int n = 12 + m.Ne;
        Eigen::MatrixXd Kt = Eigen::MatrixXd::Zero(n, n);
        auto pos = [&](int b) { return m.IdxE[b] < 0 ? b : 12 + m.IdxE[b]; };
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j)
                Kt(pos(i), pos(j)) += K(i, j);
        for (int b = 0; b < 12; ++b) {
            if (m.IdxE[b] < 0)
                continue;
            const int e = pos(b);
            Kt(b, b) += molla[b];
            Kt(e, e) += molla[b];
            Kt(b, e) -= molla[b];
            Kt(e, b) -= molla[b];
        }
        Eigen::MatrixXd Kee = Kt.bottomRightCorner(m.Ne, m.Ne);
        // A freedom released at both ends leaves a mechanism inside the
        // element: only then a regularisation far below the element's own
        // stiffness makes it invertible; the mechanism is not connected to
        // the nodes, whose forces stay as they are.
        Eigen::LDLT<Eigen::MatrixXd> ldlt(Kee);
        const double dmax = Kee.diagonal().cwiseAbs().maxCoeff();
        if (ldlt.info() != Eigen::Success || ldlt.vectorD().cwiseAbs().minCoeff() <= 1e-12 * dmax) {
            Kee.diagonal().array() += 1e-12 * (dmax > 0 ? dmax : 1.0);
            ldlt.compute(Kee);
        }
        m.KeeInv = ldlt.solve(Eigen::MatrixXd::Identity(m.Ne, m.Ne));
        m.Kne = Kt.topRightCorner(12, m.Ne);
        m.Ken = Kt.bottomLeftCorner(m.Ne, 12);
        m.Kc = Kt.topLeftCorner(12, 12) - m.Kne * m.KeeInv * m.Ken;
    }
    // Global node freedoms -> local flexible ends: rigid arm then rotation.
    Mat12 T = Mat12::Identity();
    const Eigen::Vector3d ex = g.R.row(0).transpose();
    T.block<3, 3>(0, 3) = -Antisimmetrica(g.A * ex);
    T.block<3, 3>(6, 9) = -Antisimmetrica(-g.B * ex);
    Mat12 Lam = Mat12::Zero();
    for (int i = 0; i < 4; ++i)
        Lam.block<3, 3>(3 * i, 3 * i) = g.R;
    m.G = Lam * T;
    m.Kg = m.G.transpose() * m.Kc * m.G;
    return m;
}

CaricoLocale CaricoAsta(const TSefAsta& a, const Geometria& g, int c)
{
    CaricoLocale q;
    const auto uc = static_cast<std::size_t>(c);
    if (uc < a.CarichiGlobali.size()) {
        const auto& cg = a.CarichiGlobali[uc];
        q.Qa += g.R * Eigen::Vector3d(cg.Xi, cg.Yi, cg.Zi);
        q.Qb += g.R * Eigen::Vector3d(cg.Xf, cg.Yf, cg.Zf);
    }
    if (uc < a.CarichiLocali.size()) {
        const auto& cl = a.CarichiLocali[uc];
        q.Qa += Eigen::Vector3d(cl.Xi, cl.Yi, cl.Zi);
        q.Qb += Eigen::Vector3d(cl.Xf, cl.Yf, cl.Zf);
        q.Ma -= cl.Ti;
        q.Mb -= cl.Tf;
    }
    return q;
}

CaricoLocale CaricoAsta(const TSefAsta& a, const Geometria& g, int c, double fattore)
{
    CaricoLocale q = CaricoAsta(a, g, c);
    if (fattore != 1.0) {
        q.Qa *= fattore;
        q.Qb *= fattore;
        q.Ma *= fattore;
        q.Mb *= fattore;
    }
    return q;
}

void CarichiEquivalenti(const MatriciElemento& m, const Geometria& g, const Rigidezze& r, const CaricoLocale& q,
                        Vec12& pGlob, Vec12& pBeam)
{
    pGlob.setZero();
    pBeam.setZero();
    if (q.Nullo())
        return;
    const double L = g.L, Lf = g.Lf;
    auto qAt = [&](double x) { return (q.Qa + (q.Qb - q.Qa) * (x / L)).eval(); };
    auto mAt = [&](double x) { return q.Ma + (q.Mb - q.Ma) * (x / L); };
    // Three-point Gauss rule: exact for the quartic integrands below.
    const double gp[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)};
    const double gw[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    // Flexible segment: loads weighted by the exact end-displacement fields.
    for (int k = 0; k < 3; ++k) {
        const double xi = 0.5 * (gp[k] + 1.0), w = 0.5 * gw[k] * Lf;
        const double x = g.A + xi * Lf;
        const Eigen::Vector3d qq = qAt(x);
        const double mt = mAt(x);
        pBeam(0) += w * (1 - xi) * qq.x();
        pBeam(6) += w * xi * qq.x();
        pBeam(3) += w * (1 - xi) * mt;
        pBeam(9) += w * xi * mt;
        const auto ny = FormeW(xi, Lf, r.PhiXY);
        pBeam(1) += w * ny[0] * qq.y();
        pBeam(5) += w * ny[1] * qq.y();
        pBeam(7) += w * ny[2] * qq.y();
        pBeam(11) += w * ny[3] * qq.y();
        const auto nz = FormeW(xi, Lf, r.PhiXZ);
        pBeam(2) += w * nz[0] * qq.z();
        pBeam(4) -= w * nz[1] * qq.z();
        pBeam(8) += w * nz[2] * qq.z();
        pBeam(10) -= w * nz[3] * qq.z();
    }
    // The pretensioned tie, held at its flexible ends, pulls them towards
    // each other: its start node along the axis, its end node back.
    pBeam(0) += q.N0;
    pBeam(6) -= q.N0;
    // Condensation of the released freedoms.
    Vec12 pc = Vec12::Zero();
    if (m.Ne == 0) {
        pc = pBeam;
    } else {
        Eigen::VectorXd pe(m.Ne);
        for (int b = 0; b < 12; ++b) {
            if (m.IdxE[b] < 0)
                pc(b) += pBeam(b);
            else
                pe(m.IdxE[b]) = pBeam(b);
        }
        pc -= m.Kne * (m.KeeInv * pe);
    }
    pGlob = m.G.transpose() * pc;
    // Rigid zones: their loads go to the node as force and moment.
    auto zona = [&](double x0, double x1, double xNodo, int off) {
        if (x1 - x0 <= 0)
            return;
        Eigen::Vector3d F = Eigen::Vector3d::Zero(), M = Eigen::Vector3d::Zero();
        for (int k = 0; k < 3; ++k) {
            const double x = x0 + 0.5 * (gp[k] + 1.0) * (x1 - x0), w = 0.5 * gw[k] * (x1 - x0);
            const Eigen::Vector3d qq = qAt(x);
            F += w * qq;
            M += w * Eigen::Vector3d((x - xNodo), 0, 0).cross(qq);
            M.x() += w * mAt(x);
        }
        pGlob.segment<3>(off) += g.R.transpose() * F;
        pGlob.segment<3>(off + 3) += g.R.transpose() * M;
    };
    zona(0, g.A, 0, 0);
    zona(L - g.B, L, L, 6);
}

Vec12 SpostamentiEstremi(const MatriciElemento& m, const Vec12& uGlob, const Vec12& pBeam)
{
    const Vec12 un = m.G * uGlob;
    if (m.Ne == 0)
        return un;
    Eigen::VectorXd pe(m.Ne);
    for (int b = 0; b < 12; ++b)
        if (m.IdxE[b] >= 0)
            pe(m.IdxE[b]) = pBeam(b);
    const Eigen::VectorXd ue = m.KeeInv * (pe - m.Ken * un);
    Vec12 ub;
    for (int b = 0; b < 12; ++b)
        ub(b) = m.IdxE[b] < 0 ? un(b) : ue(m.IdxE[b]);
    return ub;
}

} // namespace corlin::fem

namespace corlin {

double PretensioneAsta(const TSefInput& in, const TSefAsta& a, int c)
{
    const auto uc = static_cast<std::size_t>(c);
    if (c < 1 || uc >= in.Azioni.size() || in.Azioni[uc].Tipo != 9 || in.Azioni[uc].Utente7 == 0 ||
        fem::ECollegamento(a))
        return 0.0;
    // The member's values are numbered by user condition, the user
    // conditions in the order of their actions.
    std::size_t utente = 0;
    for (std::size_t k = 1; k <= uc; ++k)
        if (in.Azioni[k].Tipo == 9)
            ++utente;
    return utente < a.ValoriUtente.size() ? a.ValoriUtente[utente] : 0.0;
}

} // namespace corlin
