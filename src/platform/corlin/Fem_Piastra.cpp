#include "platform/corlin/Fem_Piastra.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/corlin/Fem_Sistema.h"

namespace corlin::fem {

namespace {

using MatX = Eigen::MatrixXd;
using Vec6 = Eigen::Matrix<double, 6, 1>;

// Shear correction factor of the homogenised transverse shear.
constexpr double FattoreTaglio = 5.0 / 6.0;
// Weight of the full-integration drilling term against the centre one.
constexpr double DrillingStabilizzazione = 1e-3;

const TSefPiastra& Gruppo(const TSefInput& in, int gruppo)
{
    if (gruppo < 1 || gruppo >= static_cast<int>(in.Piastre.size()))
        throw ErroreSistema(EsitoDatiNonValidi, gruppo, "gruppo di piastre inesistente");
    return in.Piastre[static_cast<std::size_t>(gruppo)];
}

const TElemPiastra& Elem(const TSefInput& in, int gruppo, int elemento)
{
    const auto& p = Gruppo(in, gruppo);
    if (elemento < 1 || elemento >= static_cast<int>(p.Elementi.size()) || elemento > p.NumElementi)
        throw ErroreSistema(EsitoDatiNonValidi, gruppo, "elemento piastra inesistente");
    return p.Elementi[static_cast<std::size_t>(elemento)];
}

Eigen::Vector3d Pos(const TSefInput& in, int nodo)
{
    const auto& n = in.Nodi[static_cast<std::size_t>(nodo)];
    return {n.X, n.Y, n.Z};
}

// Shape functions and their natural derivatives: quadrilateral on
// [-1, 1]^2 (vertices (-1,-1), (1,-1), (1,1), (-1,1)), triangle on the unit
// triangle (vertices (0,0), (1,0), (0,1)).
struct Forme {
    double N[4] = {0, 0, 0, 0};
    double dr[4] = {0, 0, 0, 0};
    double ds[4] = {0, 0, 0, 0};
};

constexpr double Xi[4] = {-1, 1, 1, -1};
constexpr double Eta[4] = {-1, -1, 1, 1};

Forme CalcolaForme(int n, double r, double s)
{
    Forme f;
    if (n == 4) {
        for (int i = 0; i < 4; ++i) {
            f.N[i] = 0.25 * (1 + Xi[i] * r) * (1 + Eta[i] * s);
            f.dr[i] = 0.25 * Xi[i] * (1 + Eta[i] * s);
            f.ds[i] = 0.25 * Eta[i] * (1 + Xi[i] * r);
        }
    } else {
        f.N[0] = 1 - r - s;
        f.N[1] = r;
        f.N[2] = s;
        f.dr[0] = -1, f.dr[1] = 1, f.dr[2] = 0;
        f.ds[0] = -1, f.ds[1] = 0, f.ds[2] = 1;
    }
    return f;
}

Eigen::Matrix2d Jacobiano(const GeometriaPiastra& g, const Forme& f)
{
    Eigen::Matrix2d J = Eigen::Matrix2d::Zero();
    for (int i = 0; i < g.n; ++i) {
        J(0, 0) += f.dr[i] * g.xy(i, 0);
        J(0, 1) += f.dr[i] * g.xy(i, 1);
        J(1, 0) += f.ds[i] * g.xy(i, 0);
        J(1, 1) += f.ds[i] * g.xy(i, 1);
    }
    return J;
}

struct PuntoGauss {
    double r, s, w;
};

std::vector<PuntoGauss> Gauss(int n)
{
    if (n == 4) {
        const double a = 1.0 / std::sqrt(3.0);
        return {{-a, -a, 1}, {a, -a, 1}, {a, a, 1}, {-a, a, 1}};
    }
    return {{1.0 / 6, 1.0 / 6, 1.0 / 6}, {2.0 / 3, 1.0 / 6, 1.0 / 6}, {1.0 / 6, 2.0 / 3, 1.0 / 6}};
}

// Cartesian derivatives of the shape functions at (r, s).
struct Derivate {
    Forme f;
    Eigen::Matrix2d J;
    double det = 0;
    double Nx[4] = {0, 0, 0, 0}, Ny[4] = {0, 0, 0, 0};
};

Derivate CalcolaDerivate(const GeometriaPiastra& g, double r, double s)
{
    Derivate d;
    d.f = CalcolaForme(g.n, r, s);
    d.J = Jacobiano(g, d.f);
    d.det = d.J.determinant();
    if (!(d.det > 0))
        throw ErroreSistema(EsitoDatiNonValidi, 0, "elemento piastra degenere o con vertici non ordinati");
    const Eigen::Matrix2d Ji = d.J.inverse();
    for (int i = 0; i < g.n; ++i) {
        d.Nx[i] = Ji(0, 0) * d.f.dr[i] + Ji(0, 1) * d.f.ds[i];
        d.Ny[i] = Ji(1, 0) * d.f.dr[i] + Ji(1, 1) * d.f.ds[i];
    }
    return d;
}

// Generalised strains from the compatible freedoms (6 x 6n) and the
// incompatible membrane modes of the quadrilateral (6 x 4).
void MatriceB(const GeometriaPiastra& g, const Derivate& d, double r, double s, MatX& B, MatX& Bi)
{
    const int nd = 6 * g.n;
    B = MatX::Zero(6, nd);
    for (int i = 0; i < g.n; ++i) {
        const int c = 6 * i;
        B(0, c) = d.Nx[i];
        B(1, c + 1) = d.Ny[i];
        B(2, c) = d.Ny[i];
        B(2, c + 1) = d.Nx[i];
        B(3, c + 4) = d.Nx[i];
        B(4, c + 3) = -d.Ny[i];
        B(5, c + 3) = -d.Nx[i];
        B(5, c + 4) = d.Ny[i];
    }
    Bi = MatX::Zero(6, g.n == 4 ? 4 : 0);
    if (g.n != 4)
        return;
    // Taylor's correction: derivatives through the centre Jacobian scaled by
    // det J0 / det J, so that the modes carry no constant strain.
    const Forme f0 = CalcolaForme(4, 0, 0);
    const Eigen::Matrix2d J0 = Jacobiano(g, f0);
    const Eigen::Matrix2d J0i = J0.inverse();
    const double k = J0.determinant() / d.det;
    const Eigen::Vector2d p1 = k * (J0i * Eigen::Vector2d(-2 * r, 0));
    const Eigen::Vector2d p2 = k * (J0i * Eigen::Vector2d(0, -2 * s));
    Bi(0, 0) = p1(0), Bi(0, 1) = p2(0);
    Bi(1, 2) = p1(1), Bi(1, 3) = p2(1);
    Bi(2, 0) = p1(1), Bi(2, 1) = p2(1), Bi(2, 2) = p1(0), Bi(2, 3) = p2(0);
}

// Transverse shear strains of the displacement field (2 x 6n), cartesian.
MatX TaglioCartesiano(const GeometriaPiastra& g, const Derivate& d)
{
    MatX B = MatX::Zero(2, 6 * g.n);
    for (int i = 0; i < g.n; ++i) {
        const int c = 6 * i;
        B(0, c + 2) = d.Nx[i];
        B(0, c + 4) = d.f.N[i];
        B(1, c + 2) = d.Ny[i];
        B(1, c + 3) = -d.f.N[i];
    }
    return B;
}

// Covariant components (along the natural directions) at (r, s).
MatX TaglioCovariante(const GeometriaPiastra& g, double r, double s)
{
    const Derivate d = CalcolaDerivate(g, r, s);
    return d.J * TaglioCartesiano(g, d);
}

// Covariant shear strains at the tying points of the element: MITC4 at
// (0, 1), (0, -1), (-1, 0), (1, 0); MITC3 at (1/2, 0), (0, 1/2), (1/2, 1/2).
struct Legami {
    std::array<MatX, 4> T;
};

Legami CalcolaLegami(const GeometriaPiastra& g)
{
    Legami l;
    if (g.n == 4) {
        l.T = {TaglioCovariante(g, 0, 1), TaglioCovariante(g, 0, -1), TaglioCovariante(g, -1, 0), TaglioCovariante(g, 1, 0)};
    } else {
        l.T = {TaglioCovariante(g, 0.5, 0), TaglioCovariante(g, 0, 0.5), TaglioCovariante(g, 0.5, 0.5), MatX()};
    }
    return l;
}

// Assumed transverse shear strains (2 x 6n, cartesian): MITC4 or MITC3.
MatX TaglioAssunto(const GeometriaPiastra& g, const Derivate& d, double r, double s, const Legami& l)
{
    MatX e(2, 6 * g.n);
    if (g.n == 4) {
        const MatX &A = l.T[0], &C = l.T[1], &Bq = l.T[2], &D = l.T[3];
        e.row(0) = 0.5 * (1 - s) * C.row(0) + 0.5 * (1 + s) * A.row(0);
        e.row(1) = 0.5 * (1 - r) * Bq.row(1) + 0.5 * (1 + r) * D.row(1);
    } else {
        // The field e_r = a + c s, e_s = b - c r matches the tangential
        // strain at the middle of each side.
        const MatX &P1 = l.T[0], &P2 = l.T[1], &P3 = l.T[2];
        const MatX c = (P3.row(0) - P1.row(0)) - (P3.row(1) - P2.row(1));
        e.row(0) = P1.row(0) + s * c;
        e.row(1) = P2.row(1) - r * c;
    }
    return d.J.inverse() * e;
}

// The element's matrices in its own axes, of fixed size for the n = N
// vertices (no allocation; the element loop of a plate building runs them
// hundreds of thousands of times): Kcc on the compatible freedoms, Kci and
// Kii coupling them with the incompatible membrane modes of the
// quadrilateral (zero on a triangle). Without `rigidezza` only Kci and Kii
// (the condensed modes of a displacement state).
template <int N>
struct LocaliFisse {
    static constexpr int ND = 6 * N;
    Eigen::Matrix<double, ND, ND> Kcc;
    Eigen::Matrix<double, ND, 4> Kci;
    Eigen::Matrix4d Kii;
};

template <int N>
void CalcolaLocali(const GeometriaPiastra& g, const SezionePiastra& s, const Eigen::Matrix3d& kSuolo, bool rigidezza,
                   LocaliFisse<N>& m)
{
    constexpr int ND = 6 * N;
    using MS = Eigen::Matrix<double, 2, ND>;
    m.Kcc.setZero();
    m.Kci.setZero();
    m.Kii.setZero();
    const Eigen::Matrix<double, 6, 6>& C = s.C;
    const double gd = C(2, 2);
    // Covariant shear strains at the tying points (as TaglioCovariante).
    auto covariante = [&](double r, double sc) {
        const Derivate d = CalcolaDerivate(g, r, sc);
        MS B = MS::Zero();
        for (int i = 0; i < N; ++i) {
            const int c = 6 * i;
            B(0, c + 2) = d.Nx[i];
            B(0, c + 4) = d.f.N[i];
            B(1, c + 2) = d.Ny[i];
            B(1, c + 3) = -d.f.N[i];
        }
        return MS(d.J * B);
    };
    MS T[4];
    if (rigidezza) {
        if constexpr (N == 4) {
            T[0] = covariante(0, 1);
            T[1] = covariante(0, -1);
            T[2] = covariante(-1, 0);
            T[3] = covariante(1, 0);
        } else {
            T[0] = covariante(0.5, 0);
            T[1] = covariante(0, 0.5);
            T[2] = covariante(0.5, 0.5);
        }
    }
    // Taylor's incompatible modes: derivatives through the centre Jacobian.
    Eigen::Matrix2d J0i = Eigen::Matrix2d::Identity();
    double detJ0 = 0;
    if constexpr (N == 4) {
        const Eigen::Matrix2d J0 = Jacobiano(g, CalcolaForme(4, 0, 0));
        J0i = J0.inverse();
        detJ0 = J0.determinant();
    }
    const bool suolo = rigidezza && !kSuolo.isZero(0);
    for (const auto& p : Gauss(N)) {
        const Derivate d = CalcolaDerivate(g, p.r, p.s);
        const double w = p.w * d.det;
        // C B column by column: B has at each node ux -> (Nx, 0, Ny) on the
        // membrane strains, uy -> (0, Ny, Nx), rx -> (0, -Ny, -Nx) and
        // ry -> (Nx, 0, Ny) on the curvatures; uz and rz nothing.
        Eigen::Matrix<double, 6, ND> CB = Eigen::Matrix<double, 6, ND>::Zero();
        for (int i = 0; i < N; ++i) {
            const int c = 6 * i;
            const double nx = d.Nx[i], ny = d.Ny[i];
            CB.col(c) = nx * C.col(0) + ny * C.col(2);
            CB.col(c + 1) = ny * C.col(1) + nx * C.col(2);
            CB.col(c + 3) = -ny * C.col(4) - nx * C.col(5);
            CB.col(c + 4) = nx * C.col(3) + ny * C.col(5);
        }
        if (rigidezza)
            for (int i = 0; i < N; ++i) {
                const int c = 6 * i;
                const double nx = w * d.Nx[i], ny = w * d.Ny[i];
                m.Kcc.row(c) += nx * CB.row(0) + ny * CB.row(2);
                m.Kcc.row(c + 1) += ny * CB.row(1) + nx * CB.row(2);
                m.Kcc.row(c + 3) -= ny * CB.row(4) + nx * CB.row(5);
                m.Kcc.row(c + 4) += nx * CB.row(3) + ny * CB.row(5);
            }
        if constexpr (N == 4) {
            const double k = detJ0 / d.det;
            const Eigen::Vector2d p1 = k * (J0i * Eigen::Vector2d(-2 * p.r, 0));
            const Eigen::Vector2d p2 = k * (J0i * Eigen::Vector2d(0, -2 * p.s));
            Eigen::Matrix<double, 6, 4> Bi = Eigen::Matrix<double, 6, 4>::Zero();
            Bi(0, 0) = p1(0), Bi(0, 1) = p2(0);
            Bi(1, 2) = p1(1), Bi(1, 3) = p2(1);
            Bi(2, 0) = p1(1), Bi(2, 1) = p2(1), Bi(2, 2) = p1(0), Bi(2, 3) = p2(0);
            m.Kci.noalias() += w * CB.transpose() * Bi;
            m.Kii.noalias() += w * Bi.transpose() * C * Bi;
        }
        if (!rigidezza)
            continue;
        // Assumed transverse shear (as TaglioAssunto).
        MS e;
        if constexpr (N == 4) {
            e.row(0) = 0.5 * (1 - p.s) * T[1].row(0) + 0.5 * (1 + p.s) * T[0].row(0);
            e.row(1) = 0.5 * (1 - p.r) * T[2].row(1) + 0.5 * (1 + p.r) * T[3].row(1);
        } else {
            const Eigen::Matrix<double, 1, ND> cc = (T[2].row(0) - T[0].row(0)) - (T[2].row(1) - T[1].row(1));
            e.row(0) = T[0].row(0) + p.s * cc;
            e.row(1) = T[1].row(1) - p.r * cc;
        }
        const MS Bs = d.J.inverse() * e;
        const MS SBs = (w * s.S) * Bs;
        m.Kcc.noalias() += Bs.transpose() * SBs;
        // Light full-integration drilling term: the normal rotation minus
        // the in-plane rotation of the membrane field.
        Eigen::Matrix<double, 1, ND> Bd = Eigen::Matrix<double, 1, ND>::Zero();
        for (int i = 0; i < N; ++i) {
            const int c = 6 * i;
            Bd(c + 5) = d.f.N[i];
            Bd(c + 1) = -0.5 * d.Nx[i];
            Bd(c) = 0.5 * d.Ny[i];
        }
        m.Kcc.noalias() += (w * gd * DrillingStabilizzazione) * Bd.transpose() * Bd;
        if (suolo)
            for (int i = 0; i < N; ++i)
                for (int j = 0; j < N; ++j)
                    m.Kcc.template block<3, 3>(6 * i, 6 * j) += (w * d.f.N[i] * d.f.N[j]) * kSuolo;
    }
    if (!rigidezza)
        return;
    const double rc = N == 4 ? 0.0 : 1.0 / 3, sc = rc;
    const Derivate dc = CalcolaDerivate(g, rc, sc);
    Eigen::Matrix<double, 1, ND> Bd = Eigen::Matrix<double, 1, ND>::Zero();
    for (int i = 0; i < N; ++i) {
        const int c = 6 * i;
        Bd(c + 5) = dc.f.N[i];
        Bd(c + 1) = -0.5 * dc.Nx[i];
        Bd(c) = 0.5 * dc.Ny[i];
    }
    m.Kcc.noalias() += (gd * g.Area) * Bd.transpose() * Bd;
}

// The condensed stiffness of the element in global axes: the incompatible
// modes condensed out, then the rigid offsets of the corners from the mean
// plane (u = u_node - z e3 x theta, as Trasformazione) applied as column and
// row updates, then each 3 x 3 block turned into global axes, R^T K_ab R:
// the product T^T K T without its zeros.
template <int N>
Eigen::MatrixXd RigidezzaGlobale(const GeometriaPiastra& g, const SezionePiastra& s, const Eigen::Matrix3d& kSuolo)
{
    constexpr int ND = 6 * N;
    LocaliFisse<N> m;
    CalcolaLocali<N>(g, s, kSuolo, true, m);
    Eigen::Matrix<double, ND, ND>& K = m.Kcc;
    if constexpr (N == 4)
        K.noalias() -= m.Kci * m.Kii.ldlt().solve(m.Kci.transpose());
    for (int i = 0; i < N; ++i) {
        const double z = g.z[static_cast<std::size_t>(i)];
        if (z == 0)
            continue;
        K.col(6 * i + 4) -= z * K.col(6 * i);
        K.col(6 * i + 3) += z * K.col(6 * i + 1);
    }
    for (int i = 0; i < N; ++i) {
        const double z = g.z[static_cast<std::size_t>(i)];
        if (z == 0)
            continue;
        K.row(6 * i + 4) -= z * K.row(6 * i);
        K.row(6 * i + 3) += z * K.row(6 * i + 1);
    }
    const Eigen::Matrix3d& R = g.R;
    Eigen::MatrixXd Kg(ND, ND);
    for (int b = 0; b < 2 * N; ++b)
        for (int a = 0; a < 2 * N; ++a) {
            const Eigen::Matrix3d KR = K.template block<3, 3>(3 * a, 3 * b) * R;
            Kg.block<3, 3>(3 * a, 3 * b).noalias() = R.transpose() * KR;
        }
    return 0.5 * (Kg + Kg.transpose());
}

// Local freedoms of the flat element from the global ones of its nodes:
// the rotation into the element axes, then the rigid offset from each node
// down to its projection on the mean plane (u = u_node - z e3 x theta).
MatX Trasformazione(const GeometriaPiastra& g)
{
    const int nd = 6 * g.n;
    MatX T = MatX::Zero(nd, nd);
    for (int b = 0; b < 2 * g.n; ++b)
        T.block<3, 3>(3 * b, 3 * b) = g.R;
    for (int i = 0; i < g.n; ++i) {
        const double z = g.z[static_cast<std::size_t>(i)];
        if (z == 0)
            continue;
        T.row(6 * i) -= z * T.row(6 * i + 4);
        T.row(6 * i + 1) += z * T.row(6 * i + 3);
    }
    return T;
}

// Soil moduli of the group in the element axes (per unit area). A wall
// takes only the modulus normal to its faces (a soil against it); a panel
// on soil the horizontal and vertical moduli along the global axes.
Eigen::Matrix3d SuoloLocale(const TSefInput& in, const TSefPiastra& p, const GeometriaPiastra& g)
{
    if (p.Terreno == 0)
        return Eigen::Matrix3d::Zero();
    if (p.Terreno < 0 || p.Terreno >= static_cast<int>(in.Terreni.size()))
        throw ErroreSistema(EsitoDatiNonValidi, 0, "piastra su terreno inesistente");
    const auto& t = in.Terreni[static_cast<std::size_t>(p.Terreno)];
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(t.K[static_cast<std::size_t>(k)]) || t.K[static_cast<std::size_t>(k)] < 0)
            throw ErroreSistema(EsitoDatiNonValidi, 0, "terreno con moduli negativi o non validi");
    const Eigen::Vector3d kg(t.K[0], t.K[1], t.K[2]);
    if (p.Tipo == 1) {
        const Eigen::Vector3d nz = g.R.row(2).transpose();
        Eigen::Matrix3d k = Eigen::Matrix3d::Zero();
        k(2, 2) = nz.cwiseProduct(nz).dot(kg);
        return k;
    }
    return g.R * kg.asDiagonal() * g.R.transpose();
}

// Axes of the group as given (rows), or none.
bool AssiGruppo(const TSefPiastra& p, Eigen::Matrix3d& A)
{
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            A(i, k) = p.Assi[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
    return A.row(0).norm() > 0 && A.row(2).norm() > 0;
}

Eigen::Vector3d Punto3(const TVetSefPunto3D& v, int c)
{
    if (c < 0 || static_cast<std::size_t>(c) >= v.size())
        return Eigen::Vector3d::Zero();
    const auto& p = v[static_cast<std::size_t>(c)];
    return {p.X, p.Y, p.Z};
}

double Somma(const double* N, int n)
{
    double s = 0;
    for (int i = 0; i < n; ++i)
        s += N[i];
    return s;
}

// Integral of each shape function over the element.
Eigen::Vector4d Quote(const GeometriaPiastra& g)
{
    Eigen::Vector4d q = Eigen::Vector4d::Zero();
    for (const auto& p : Gauss(g.n)) {
        const Derivate d = CalcolaDerivate(g, p.r, p.s);
        for (int i = 0; i < g.n; ++i)
            q(i) += p.w * d.det * d.f.N[i];
    }
    (void)Somma;
    return q;
}

} // namespace

std::vector<RifElemento> ElenchiPiastre(const TSefInput& in)
{
    std::vector<RifElemento> r;
    for (int p = 1; p <= in.NumPiastre && p < static_cast<int>(in.Piastre.size()); ++p) {
        const auto& g = in.Piastre[static_cast<std::size_t>(p)];
        const int ne = std::min<int>(g.NumElementi, static_cast<int>(g.Elementi.size()) - 1);
        for (int e = 1; e <= ne; ++e)
            r.push_back({p, e});
    }
    return r;
}

void ControllaPiastre(const TSefInput& in)
{
    if (in.NumPiastre < 0 || static_cast<int>(in.Piastre.size()) - 1 < in.NumPiastre)
        throw ErroreSistema(EsitoDatiNonValidi, 0, "numero di piastre non coerente con l'elenco delle piastre");
    for (int p = 1; p <= in.NumPiastre; ++p) {
        const auto& g = in.Piastre[static_cast<std::size_t>(p)];
        if (g.NumElementi < 0 || static_cast<int>(g.Elementi.size()) - 1 < g.NumElementi)
            throw ErroreSistema(EsitoDatiNonValidi, p, "numero di elementi della piastra non coerente");
        (void)SezioneGruppo(in, p);
        for (int e = 1; e <= g.NumElementi; ++e) {
            const auto& el = g.Elementi[static_cast<std::size_t>(e)];
            if (el.Tipo != 3 && el.Tipo != 4)
                throw ErroreSistema(EsitoDatiNonValidi, p, "elemento piastra di tipo non previsto");
            for (int k = 0; k < el.NumVertici(); ++k) {
                const int nn = el.Nodi[static_cast<std::size_t>(k)];
                if (nn < 1 || nn > in.NumNodi)
                    throw ErroreSistema(EsitoDatiNonValidi, p, "elemento piastra con nodi non validi");
                for (int j = 0; j < k; ++j)
                    if (el.Nodi[static_cast<std::size_t>(j)] == nn)
                        throw ErroreSistema(EsitoDatiNonValidi, p, "elemento piastra con nodi coincidenti");
            }
        }
        const int nl = static_cast<int>(g.CarLati.size());
        for (int l = 1; l < nl; ++l) {
            const auto& c = g.CarLati[static_cast<std::size_t>(l)];
            if (c.NodoA < 1 || c.NodoA > in.NumNodi || c.NodoB < 1 || c.NodoB > in.NumNodi)
                throw ErroreSistema(EsitoDatiNonValidi, p, "carico sul lato di una piastra con nodi non validi");
        }
    }
}

SezionePiastra SezioneGruppo(const TSefInput& in, int gruppo)
{
    const auto& p = Gruppo(in, gruppo);
    SezionePiastra s;
    if (p.SezLamOrto > 0) {
        if (p.SezLamOrto >= static_cast<int>(in.SezLamOrto.size()) || in.SezLamOrto[static_cast<std::size_t>(p.SezLamOrto)].empty())
            throw ErroreSistema(EsitoDatiNonValidi, gruppo, "sezione stratificata della piastra inesistente");
        double zmin = 1e300, zmax = -1e300;
        Eigen::Matrix3d A = Eigen::Matrix3d::Zero(), B = A, D = A;
        for (const auto& l : in.SezLamOrto[static_cast<std::size_t>(p.SezLamOrto)]) {
            if (l.Materiale < 1 || l.Materiale >= static_cast<int>(in.MatOrto.size()) || !(l.ZSup > l.ZInf))
                throw ErroreSistema(EsitoDatiNonValidi, gruppo, "strato della sezione della piastra non valido");
            const auto& m = in.MatOrto[static_cast<std::size_t>(l.Materiale)];
            const double E1 = m[0], E2 = m[1], n12 = m[2], G12 = m[3], G13 = m[4], G23 = m[5];
            if (!(E1 > 0) || !(E2 > 0) || !(G12 > 0) || !(G13 > 0) || !(G23 > 0) || !(n12 >= 0) ||
                !(n12 * n12 * E2 / E1 < 1))
                throw ErroreSistema(EsitoDatiNonValidi, gruppo, "materiale ortotropo della piastra non valido");
            const double n21 = n12 * E2 / E1, den = 1 - n12 * n21;
            Eigen::Matrix3d Q;
            Q << E1 / den, n12 * E2 / den, 0, n12 * E2 / den, E2 / den, 0, 0, 0, G12;
            const double a = l.Angolo * M_PI / 180.0, c = std::cos(a), sn = std::sin(a);
            Eigen::Matrix3d T; // material strains from element strains (engineering shear)
            T << c * c, sn * sn, c * sn, sn * sn, c * c, -c * sn, -2 * c * sn, 2 * c * sn, c * c - sn * sn;
            const Eigen::Matrix3d Qb = T.transpose() * Q * T;
            Eigen::Matrix2d Ts;
            Ts << c, sn, -sn, c;
            const Eigen::Matrix2d Qs = Ts.transpose() * Eigen::Vector2d(G13, G23).asDiagonal() * Ts;
            const double z1 = l.ZInf, z2 = l.ZSup;
            A += Qb * (z2 - z1);
            B += Qb * (z2 * z2 - z1 * z1) / 2;
            D += Qb * (z2 * z2 * z2 - z1 * z1 * z1) / 3;
            s.S += FattoreTaglio * Qs * (z2 - z1);
            zmin = std::min(zmin, z1);
            zmax = std::max(zmax, z2);
        }
        s.C.topLeftCorner<3, 3>() = A;
        s.C.topRightCorner<3, 3>() = B;
        s.C.bottomLeftCorner<3, 3>() = B;
        s.C.bottomRightCorner<3, 3>() = D;
        s.Spessore = zmax - zmin;
        return s;
    }
    const double E = p.E, nu = p.Nu, t = p.Spessore;
    if (!(E > 0) || !(t > 0) || !std::isfinite(E) || !std::isfinite(t))
        throw ErroreSistema(EsitoDatiNonValidi, gruppo, "piastra con modulo elastico o spessore non positivi");
    if (!(nu >= 0) || !(nu < 0.5))
        throw ErroreSistema(EsitoDatiNonValidi, gruppo, "piastra con coefficiente di Poisson fuori da [0, 0.5)");
    Eigen::Matrix3d A;
    const double k = E * t / (1 - nu * nu);
    A << k, k * nu, 0, k * nu, k, 0, 0, 0, k * (1 - nu) / 2;
    s.C.topLeftCorner<3, 3>() = A;
    s.C.bottomRightCorner<3, 3>() = A * (t * t / 12);
    s.S = Eigen::Matrix2d::Identity() * (FattoreTaglio * E / (2 * (1 + nu)) * t);
    s.Spessore = t;
    return s;
}

SezionePiastra SezioneFessurata(const SezionePiastra& s, const TSefTipParamRigFes& f)
{
    const double fm = f.F[0], fb = f.F[1], ft = f.F[3];
    for (double x : {fm, fb, ft})
        if (!(x > 0) || !std::isfinite(x))
            throw ErroreSistema(EsitoDatiNonValidi, 0, "fattori di rigidezza fessurata della piastra non positivi");
    SezionePiastra c = s;
    c.C.topLeftCorner<3, 3>() *= fm;
    c.C.bottomRightCorner<3, 3>() *= fb;
    c.C.topRightCorner<3, 3>() *= std::sqrt(fm * fb);
    c.C.bottomLeftCorner<3, 3>() *= std::sqrt(fm * fb);
    c.S *= ft;
    return c;
}

int InsiemeFessuratoGruppo(const TSefInput& in, int gruppo, int condizione, TTipoVerifica tipo)
{
    const auto& m = Gruppo(in, gruppo).RigFes;
    const int col = getPosTipoVerDinamica(in, tipo);
    int32_t f = 0;
    if (col >= 0 && condizione >= 0 && static_cast<std::size_t>(condizione) < m.size() &&
        static_cast<std::size_t>(col) < m[static_cast<std::size_t>(condizione)].size())
        f = m[static_cast<std::size_t>(condizione)][static_cast<std::size_t>(col)];
    if (f < 0 || f >= static_cast<int32_t>(in.ParamRigFes.size()))
        throw ErroreSistema(EsitoDatiNonValidi, gruppo, "insieme di rigidezza fessurata inesistente");
    return f;
}

SezionePiastra SezioneGruppoCaso(const TSefInput& in, int gruppo, int condizione, TTipoVerifica tipo)
{
    const int f = InsiemeFessuratoGruppo(in, gruppo, condizione, tipo);
    const SezionePiastra s = SezioneGruppo(in, gruppo);
    if (f == 0)
        return s;
    try {
        return SezioneFessurata(s, in.ParamRigFes[static_cast<std::size_t>(f)]);
    } catch (const ErroreSistema& e) {
        throw ErroreSistema(e.Codice, gruppo, e.what());
    }
}

GeometriaPiastra GeometriaElemento(const TSefInput& in, int gruppo, int elemento)
{
    const auto& p = Gruppo(in, gruppo);
    const auto& el = Elem(in, gruppo, elemento);
    GeometriaPiastra g;
    g.Gruppo = gruppo;
    g.Elemento = elemento;
    g.n = el.NumVertici();
    Eigen::Vector3d X[4];
    for (int i = 0; i < g.n; ++i) {
        const int nn = el.Nodi[static_cast<std::size_t>(i)];
        if (nn < 1 || nn > in.NumNodi)
            throw ErroreSistema(EsitoDatiNonValidi, gruppo, "elemento piastra con nodi non validi");
        X[i] = Pos(in, nn);
    }
    Eigen::Vector3d nrm = g.n == 4 ? Eigen::Vector3d((X[2] - X[0]).cross(X[3] - X[1]))
                                   : Eigen::Vector3d((X[1] - X[0]).cross(X[2] - X[0]));
    const double a2 = nrm.norm();
    double scala = 0;
    for (int i = 0; i < g.n; ++i)
        scala = std::max(scala, (X[(i + 1) % g.n] - X[i]).norm());
    if (!(a2 > 1e-10 * scala * scala))
        throw ErroreSistema(EsitoDatiNonValidi, gruppo, "elemento piastra di area nulla");
    nrm /= a2;
    Eigen::Matrix3d A;
    const bool assi = AssiGruppo(p, A);
    for (int i = 0; i < 4; ++i)
        g.Vertice[static_cast<std::size_t>(i)] = i;
    if (assi && nrm.dot(A.row(2)) < 0) {
        // Keep the group's side as +z: the vertices turn the other way.
        nrm = -nrm;
        if (g.n == 4)
            g.Vertice = {0, 3, 2, 1};
        else
            g.Vertice = {0, 2, 1, 3};
    }
    for (int i = 0; i < g.n; ++i)
        g.Nodi[static_cast<std::size_t>(i)] = el.Nodi[static_cast<std::size_t>(g.Vertice[static_cast<std::size_t>(i)])];
    Eigen::Vector3d c = Eigen::Vector3d::Zero();
    for (int i = 0; i < g.n; ++i)
        c += X[i];
    g.O = c / g.n;
    Eigen::Vector3d ex = Eigen::Vector3d::Zero();
    if (assi) {
        const Eigen::Vector3d xg = A.row(0).transpose().normalized();
        ex = xg - xg.dot(nrm) * nrm;
        if (ex.norm() < 1e-6) {
            const Eigen::Vector3d yg = A.row(1).transpose();
            ex = yg.cross(nrm);
        }
    }
    if (ex.norm() < 1e-6)
        ex = X[g.Vertice[1]] - X[g.Vertice[0]] - (X[g.Vertice[1]] - X[g.Vertice[0]]).dot(nrm) * nrm;
    ex.normalize();
    g.R.row(0) = ex.transpose();
    g.R.row(1) = nrm.cross(ex).transpose();
    g.R.row(2) = nrm.transpose();
    // The corners in the element's plane are kept on a grid of 2^-30 cm
    // (1e-8 mm, exact in binary): far above the round-off of the centre
    // (1e-12 cm on a building's coordinates), which then no longer tells
    // congruent elements of a mesh apart, so that they have the same
    // stiffness to the bit and the assembly makes it once for all of them;
    // far below anything the element's accuracy or the patch test sees.
    auto griglia = [](double v) { return std::nearbyint(v * 0x1p30) * 0x1p-30 + 0.0; };
    for (int i = 0; i < g.n; ++i) {
        const Eigen::Vector3d l = g.R * (X[g.Vertice[static_cast<std::size_t>(i)]] - g.O);
        g.xy(i, 0) = griglia(l(0));
        g.xy(i, 1) = griglia(l(1));
    }
    if (g.n == 4)
        for (int i = 0; i < 4; ++i)
            g.z[static_cast<std::size_t>(i)] = griglia(nrm.dot(X[g.Vertice[static_cast<std::size_t>(i)]] - g.O));
    double area = 0;
    for (int i = 0; i < g.n; ++i) {
        const int j = (i + 1) % g.n;
        area += g.xy(i, 0) * g.xy(j, 1) - g.xy(j, 0) * g.xy(i, 1);
    }
    g.Area = area / 2;
    if (!(g.Area > 1e-10 * scala * scala))
        throw ErroreSistema(EsitoDatiNonValidi, gruppo, "elemento piastra degenere o con vertici non ordinati");
    // Every corner of a quadrilateral must be convex.
    if (g.n == 4)
        for (int i = 0; i < 4; ++i) {
            const Eigen::Vector2d a = g.xy.row((i + 1) % 4) - g.xy.row(i), b = g.xy.row((i + 2) % 4) - g.xy.row((i + 1) % 4);
            if (a(0) * b(1) - a(1) * b(0) <= 1e-10 * scala * scala)
                throw ErroreSistema(EsitoDatiNonValidi, gruppo, "elemento piastra quadrilatero non convesso");
        }
    return g;
}

double Svergolamento(const GeometriaPiastra& g)
{
    if (g.n != 4)
        return 0;
    Eigen::Vector3d P[4];
    for (int i = 0; i < 4; ++i)
        P[i] = Eigen::Vector3d(g.xy(i, 0), g.xy(i, 1), g.z[static_cast<std::size_t>(i)]);
    double a = 0;
    for (int d = 0; d < 2; ++d) {
        const Eigen::Vector3d &A = P[d], &B = P[d + 1], &C = P[(d + 2) % 4], &D = P[(d + 3) % 4];
        const Eigen::Vector3d n1 = (B - A).cross(C - A), n2 = (C - A).cross(D - A);
        const double c = n1.dot(n2) / (n1.norm() * n2.norm());
        a = std::max(a, std::acos(std::clamp(c, -1.0, 1.0)) * 180.0 / M_PI);
    }
    return a;
}

std::string AvvisoSvergolamento(const TSefInput& in)
{
    int conta = 0, gMax = 0, eMax = 0;
    double aMax = 0;
    for (const auto& r : ElenchiPiastre(in)) {
        if (in.Piastre[static_cast<std::size_t>(r.Gruppo)].Elementi[static_cast<std::size_t>(r.Elemento)].NumVertici() != 4)
            continue;
        double a = 0;
        try {
            a = Svergolamento(GeometriaElemento(in, r.Gruppo, r.Elemento));
        } catch (const ErroreSistema&) {
            continue; // the solution reports it
        }
        if (a <= SvergolamentoLimite)
            continue;
        ++conta;
        if (a > aMax) {
            aMax = a;
            gMax = r.Gruppo;
            eMax = r.Elemento;
        }
    }
    if (conta == 0)
        return {};
    char buf[320];
    if (conta == 1)
        std::snprintf(buf, sizeof buf,
                      "L'elemento %d della piastra %d è un quadrilatero svergolato di %.1f° (oltre %.0f°): i suoi "
                      "risultati sono meno accurati, infittire la mesh",
                      eMax, gMax, aMax, SvergolamentoLimite);
    else
        std::snprintf(buf, sizeof buf,
                      "%d elementi piastra quadrilateri sono svergolati oltre %.0f° (il più svergolato, di %.1f°, è "
                      "l'elemento %d della piastra %d): i loro risultati sono meno accurati, infittire la mesh",
                      conta, SvergolamentoLimite, aMax, eMax, gMax);
    return buf;
}

Eigen::Matrix3d SuoloElemento(const TSefInput& in, int gruppo, const GeometriaPiastra& g)
{
    return SuoloLocale(in, Gruppo(in, gruppo), g);
}

Eigen::MatrixXd RigidezzaElemento(const GeometriaPiastra& g, const SezionePiastra& s, const Eigen::Matrix3d& kSuolo)
{
    return g.n == 4 ? RigidezzaGlobale<4>(g, s, kSuolo) : RigidezzaGlobale<3>(g, s, kSuolo);
}

Eigen::MatrixXd RigidezzaElemento(const TSefInput& in, int gruppo, const GeometriaPiastra& g, const SezionePiastra& s)
{
    return RigidezzaElemento(g, s, SuoloElemento(in, gruppo, g));
}

Eigen::VectorXd CaricoElemento(const TSefInput& in, int gruppo, int elemento, const GeometriaPiastra& g, int condizione)
{
    const auto& p = Gruppo(in, gruppo);
    const auto& el = Elem(in, gruppo, elemento);
    Eigen::Matrix3d A;
    if (!AssiGruppo(p, A))
        A = g.R;
    const Eigen::Vector3d q = Punto3(p.CarichiGlobali, condizione) + Punto3(el.CarichiGlobali, condizione) +
                              A.transpose() * (Punto3(p.CarichiLocali, condizione) + Punto3(el.CarichiLocali, condizione));
    Eigen::VectorXd f = Eigen::VectorXd::Zero(6 * g.n);
    if (q.isZero(0))
        return f;
    const Eigen::Vector4d w = Quote(g);
    for (int i = 0; i < g.n; ++i)
        f.segment<3>(6 * i) = w(i) * q;
    return f;
}

Eigen::VectorXd MasseElemento(const TSefInput& in, int gruppo, const GeometriaPiastra& g)
{
    const auto& p = Gruppo(in, gruppo);
    double m = 0, j = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        m += p.CoeffMasse[k] * p.Masse[k];
        j += p.CoeffMasse[k] * p.Inerzie[k];
    }
    Eigen::VectorXd f = Eigen::VectorXd::Zero(6 * g.n);
    if (m == 0 && j == 0)
        return f;
    if (!(m >= 0) || !(j >= 0))
        throw ErroreSistema(EsitoDatiNonValidi, gruppo, "piastra con masse negative");
    // Rotational inertia about the two in-plane axes, on the global rotations.
    const Eigen::Matrix3d Jg = g.R.transpose() * Eigen::Vector3d(j, j, 0).asDiagonal() * g.R;
    const Eigen::Vector4d w = Quote(g);
    for (int i = 0; i < g.n; ++i) {
        f.segment<3>(6 * i).setConstant(w(i) * m);
        for (int k = 0; k < 3; ++k)
            f(6 * i + 3 + k) = w(i) * Jg(k, k);
    }
    return f;
}

namespace {

// Local displacements and condensed incompatible modes of an element.
struct StatoElemento {
    Eigen::VectorXd u, a;
    Legami lg;
};

StatoElemento Stato(const GeometriaPiastra& g, const SezionePiastra& s, const Eigen::VectorXd& ug)
{
    StatoElemento st;
    st.u = Trasformazione(g) * ug;
    if (g.n == 4) {
        LocaliFisse<4> m;
        CalcolaLocali<4>(g, s, Eigen::Matrix3d::Zero(), false, m);
        st.a = -m.Kii.ldlt().solve(m.Kci.transpose() * st.u);
    }
    st.lg = CalcolaLegami(g);
    return st;
}

SforziPunto Valuta(const GeometriaPiastra& g, const SezionePiastra& s, const StatoElemento& st, double r, double sc)
{
    const Derivate d = CalcolaDerivate(g, r, sc);
    MatX B, Bi;
    MatriceB(g, d, r, sc, B, Bi);
    Eigen::Matrix<double, 6, 1> e = B * st.u;
    if (g.n == 4)
        e += Bi * st.a;
    const Eigen::Matrix<double, 6, 1> nm = s.C * e;
    const Eigen::Vector2d q = s.S * (TaglioAssunto(g, d, r, sc, st.lg) * st.u);
    SforziPunto v{};
    for (int k = 0; k < 6; ++k)
        v[static_cast<std::size_t>(k)] = nm(k);
    v[6] = q(0);
    v[7] = q(1);
    return v;
}

} // namespace

SforziElemento SforziDaSpostamenti(const GeometriaPiastra& g, const SezionePiastra& s, const Eigen::VectorXd& ug)
{
    const StatoElemento st = Stato(g, s, ug);
    SforziElemento out{};
    for (int i = 0; i < g.n; ++i) {
        const double r = g.n == 4 ? Xi[i] : (i == 1 ? 1.0 : 0.0);
        const double sc = g.n == 4 ? Eta[i] : (i == 2 ? 1.0 : 0.0);
        out[static_cast<std::size_t>(g.Vertice[static_cast<std::size_t>(i)])] = Valuta(g, s, st, r, sc);
    }
    out[4] = g.n == 4 ? Valuta(g, s, st, 0, 0) : Valuta(g, s, st, 1.0 / 3, 1.0 / 3);
    return out;
}

SforziPunto SforziCentro(const GeometriaPiastra& g, const SezionePiastra& s, const Eigen::VectorXd& ug)
{
    const StatoElemento st = Stato(g, s, ug);
    return g.n == 4 ? Valuta(g, s, st, 0, 0) : Valuta(g, s, st, 1.0 / 3, 1.0 / 3);
}

namespace {

// Weight of a centre in the fit: the inverse cube of its distance from the
// node (scaled), so that the nearest centres carry a field that turns
// quickly, as the moment along a clamped edge does.
double PesoCentro(double x, double y)
{
    const double d = std::max(std::hypot(x, y), 1e-3);
    return 1.0 / (d * d * d);
}

// Elements fitted together at a node: planes within 15 degrees.
const double CosPianiRecupero = std::cos(15.0 * M_PI / 180.0);

// Weights of the centres q (about the node) that give the value at the node
// of a linear field through them; a line of centres gives the field along
// it; a single centre its value, or nothing when `stretto`.
std::vector<double> PesiLineari(const std::vector<Eigen::Vector2d>& q, bool stretto)
{
    const int m = static_cast<int>(q.size());
    if (m == 0 || (stretto && m < 2))
        return {};
    Eigen::Vector2d media = Eigen::Vector2d::Zero();
    for (const auto& x : q)
        media += x / m;
    Eigen::Matrix2d C = Eigen::Matrix2d::Zero();
    for (const auto& x : q)
        C += (x - media) * (x - media).transpose() / m;
    // v(0) = mean + grad . (0 - mean).
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix2d> es(C);
    const double soglia = 1e-4;
    std::vector<double> w(static_cast<std::size_t>(m), 1.0 / m);
    if (m >= 3 && es.eigenvalues()(0) > soglia) {
        const Eigen::Vector2d a = C.inverse() * (-media);
        for (int i = 0; i < m; ++i)
            w[static_cast<std::size_t>(i)] += a.dot(q[static_cast<std::size_t>(i)] - media) / m;
    } else if (m >= 2 && es.eigenvalues()(1) > soglia) {
        const Eigen::Vector2d u = es.eigenvectors().col(1);
        const double a = u.dot(-media) / es.eigenvalues()(1);
        for (int i = 0; i < m; ++i)
            w[static_cast<std::size_t>(i)] += a * u.dot(q[static_cast<std::size_t>(i)] - media) / m;
    } else if (stretto) {
        return {};
    }
    return w;
}

} // namespace

struct RecuperoNodale::Dati {
    const TSefInput& in;
    int gruppo = 0;
    int ne = 0;
    std::unordered_map<int, std::vector<int>> elementiNodo;
    std::vector<std::optional<GeometriaPiastra>> geo;
    std::unordered_set<int> estremiAste; // nodes where a member ends
    std::unordered_map<int, double> aree; // area of the plate a node carries
    Dati(const TSefInput& i, int g) : in(i), gruppo(g) {}
};

RecuperoNodale::RecuperoNodale(const TSefInput& in, int gruppo) : d_(std::make_unique<Dati>(in, gruppo))
{
    const auto& p = Gruppo(in, gruppo);
    d_->ne = std::min<int>(p.NumElementi, static_cast<int>(p.Elementi.size()) - 1);
    d_->geo.resize(static_cast<std::size_t>(std::max(0, d_->ne)) + 1);
    for (int e = 1; e <= d_->ne; ++e) {
        const auto& el = p.Elementi[static_cast<std::size_t>(e)];
        for (int k = 0; k < el.NumVertici(); ++k)
            d_->elementiNodo[el.Nodi[static_cast<std::size_t>(k)]].push_back(e);
    }
    for (const auto& a : in.Aste)
        if (a.NodoI > 0 && a.NodoJ > 0) {
            d_->estremiAste.insert(a.NodoI);
            d_->estremiAste.insert(a.NodoJ);
        }
}

bool RecuperoNodale::Concentrato(int nodo, bool bordo)
{
    if (nodo < 1 || nodo >= static_cast<int>(d_->in.Nodi.size()))
        return false;
    const TSefNodo& n = d_->in.Nodi[static_cast<std::size_t>(nodo)];
    auto nullo = [](const TSefPunto3D& v) { return v.X == 0 && v.Y == 0 && v.Z == 0; };
    if (d_->estremiAste.count(nodo) > 0)
        return true;
    for (double k : n.Molle)
        if (k != 0)
            return true;
    for (const auto& m : n.Momenti)
        if (!nullo(m))
            return true;
    for (std::size_t c = 0; c < n.Forze.size(); ++c)
        if (!nullo(n.Forze[c]) && !Diffuso(nodo, c))
            return true;
    // A support of its own (not the edge's nor one that every node of the
    // panel shares, as a floor held in its plane).
    if (bordo)
        return false;
    const auto& p = Gruppo(d_->in, d_->gruppo);
    for (int j : d_->elementiNodo[nodo]) {
        const auto& ej = p.Elementi[static_cast<std::size_t>(j)];
        for (int k = 0; k < ej.NumVertici(); ++k) {
            const int m = ej.Nodi[static_cast<std::size_t>(k)];
            if (m > 0 && m < static_cast<int>(d_->in.Nodi.size()) && d_->in.Nodi[static_cast<std::size_t>(m)].Vincoli != n.Vincoli)
                return true;
        }
    }
    return false;
}

// Area of the group's plate that a node carries: the integrals of its shape
// function over the elements around it.
double RecuperoNodale::AreaNodo(int nodo)
{
    auto it = d_->aree.find(nodo);
    if (it != d_->aree.end())
        return it->second;
    double a = 0;
    for (int j : d_->elementiNodo[nodo]) {
        const GeometriaPiastra& g = Geometria(j);
        const Eigen::Vector4d q = Quote(g);
        for (int i = 0; i < g.n; ++i)
            if (g.Nodi[static_cast<std::size_t>(i)] == nodo)
                a += q(i);
    }
    return d_->aree[nodo] = a;
}

// Whether the force of condition `c` at the node is a share of a load spread
// over the plate (a pressure given as nodal forces, the footprint of a
// column on a fine mesh): every neighbour carries a force of the same sense
// and at least half its intensity per unit of carried area. The moment is
// then smooth across the node and the fit across it holds; a force that
// stands out from its neighbours makes the moment's slope jump.
bool RecuperoNodale::Diffuso(int nodo, std::size_t c)
{
    const auto& nodi = d_->in.Nodi;
    auto forza = [&](int m) {
        const auto& f = nodi[static_cast<std::size_t>(m)].Forze;
        return c < f.size() ? Eigen::Vector3d(f[c].X, f[c].Y, f[c].Z) : Eigen::Vector3d::Zero();
    };
    const double a0 = AreaNodo(nodo);
    if (!(a0 > 0))
        return false;
    const Eigen::Vector3d i0 = forza(nodo) / a0;
    const auto& p = Gruppo(d_->in, d_->gruppo);
    for (int j : d_->elementiNodo[nodo]) {
        const auto& ej = p.Elementi[static_cast<std::size_t>(j)];
        for (int k = 0; k < ej.NumVertici(); ++k) {
            const int m = ej.Nodi[static_cast<std::size_t>(k)];
            if (m == nodo)
                continue;
            if (m < 1 || m >= static_cast<int>(nodi.size()))
                return false;
            const double am = AreaNodo(m);
            if (!(am > 0) || (forza(m) / am).dot(i0) < 0.5 * i0.squaredNorm())
                return false;
        }
    }
    return true;
}

RecuperoNodale::~RecuperoNodale() = default;

const GeometriaPiastra& RecuperoNodale::Geometria(int elemento)
{
    if (elemento < 1 || elemento > d_->ne)
        throw ErroreSistema(EsitoDatiNonValidi, d_->gruppo, "elemento piastra inesistente");
    auto& g = d_->geo[static_cast<std::size_t>(elemento)];
    if (!g)
        g = GeometriaElemento(d_->in, d_->gruppo, elemento);
    return *g;
}

std::vector<PesoRecupero> RecuperoNodale::Pesi(int elemento, int vertice)
{
    const auto& el = Elem(d_->in, d_->gruppo, elemento);
    if (vertice < 0 || vertice >= el.NumVertici())
        throw ErroreSistema(EsitoDatiNonValidi, d_->gruppo, "vertice dell'elemento piastra inesistente");
    const int nodo = el.Nodi[static_cast<std::size_t>(vertice)];
    const GeometriaPiastra ge = Geometria(elemento);
    const Eigen::Vector3d nz = ge.R.row(2).transpose(), XP = Pos(d_->in, nodo);
    auto complanare = [&](int j) { return Geometria(j).R.row(2).dot(nz) >= CosPianiRecupero; };
    const auto& p = Gruppo(d_->in, d_->gruppo);
    std::vector<int> insieme;
    for (int j : d_->elementiNodo[nodo])
        if (j == elemento || complanare(j))
            insieme.push_back(j);
    // Inside the (coplanar part of the) group every side through the node
    // is shared by two of these elements.
    std::map<int, int> lati;
    for (int j : insieme) {
        const auto& ej = p.Elementi[static_cast<std::size_t>(j)];
        const int nv = ej.NumVertici();
        for (int k = 0; k < nv; ++k)
            if (ej.Nodi[static_cast<std::size_t>(k)] == nodo) {
                ++lati[ej.Nodi[static_cast<std::size_t>((k + 1) % nv)]];
                ++lati[ej.Nodi[static_cast<std::size_t>((k + nv - 1) % nv)]];
            }
    }
    bool bordo = lati.empty();
    for (const auto& [n, c] : lati)
        bordo = bordo || c != 2;
    // The elements around those of a set (coplanar ones).
    auto allarga = [&](const std::vector<int>& base) {
        std::vector<int> r = base;
        for (int j : base) {
            const auto& ej = p.Elementi[static_cast<std::size_t>(j)];
            for (int k = 0; k < ej.NumVertici(); ++k)
                for (int i : d_->elementiNodo[ej.Nodi[static_cast<std::size_t>(k)]])
                    if (std::find(r.begin(), r.end(), i) == r.end() && complanare(i))
                        r.push_back(i);
        }
        return r;
    };
    const std::vector<int> anello1 = allarga(insieme);
    // Centres of a set in the element's axes about the node, scaled by
    // their reach.
    auto centri = [&](const std::vector<int>& set) {
        std::vector<Eigen::Vector2d> q(set.size());
        double h = 0;
        for (std::size_t i = 0; i < set.size(); ++i) {
            const Eigen::Vector3d l = ge.R * (Geometria(set[i]).O - XP);
            q[i] = l.head<2>();
            h = std::max(h, q[i].norm());
        }
        for (auto& x : q)
            x /= h > 0 ? h : 1.0;
        return q;
    };
    // A quadratic field fitted (weighted least squares) to the centres of
    // the elements around the node and of their neighbours (one ring more
    // on a border, where the node lies outside the centres): exact for a
    // quadratic moment, as at a clamped edge or along a span. Where those centres do not fix a quadratic
    // (a strip one or two elements wide, few elements), a linear field
    // through the nearest ones; a line of centres gives the field along
    // it; a single centre its value.
    std::vector<int> scelti = bordo ? allarga(anello1) : anello1;
    std::vector<double> w;
    if (!Concentrato(nodo, bordo)) {
        const std::vector<Eigen::Vector2d> q = centri(scelti);
        const int m = static_cast<int>(q.size());
        if (m >= 8) {
            Eigen::MatrixXd A(m, 6), At(6, m);
            for (int i = 0; i < m; ++i) {
                const double x = q[static_cast<std::size_t>(i)](0), y = q[static_cast<std::size_t>(i)](1);
                A.row(i) << 1, x, y, x * x, x * y, y * y;
                At.col(i) = A.row(i).transpose() * PesoCentro(x, y);
            }
            const Eigen::MatrixXd M = At * A;
            const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> es(M);
            if (es.eigenvalues()(0) > 1e-7 * es.eigenvalues()(5)) {
                const Eigen::MatrixXd X = M.ldlt().solve(At);
                w.resize(static_cast<std::size_t>(m));
                for (int i = 0; i < m; ++i)
                    w[static_cast<std::size_t>(i)] = X(0, i);
            }
        }
    }
    if (w.empty() && Concentrato(nodo, bordo)) {
        // A concentrated action at the node: the moment keeps its value
        // there but its slope jumps, so a field fitted across the node
        // rounds the peak off (an error of the order of the element). Each
        // element's corner at the node extrapolates linearly the centres
        // lying within its own angle, all on one side of the jump when the
        // load enters along the mesh lines, and the node takes their mean.
        std::map<int, double> somma;
        int settori = 0;
        const std::vector<Eigen::Vector2d> q = centri(anello1);
        auto locale = [&](int n) -> Eigen::Vector2d { return (ge.R * (Pos(d_->in, n) - XP)).head<2>(); };
        for (int j : insieme) {
            const auto& ej = p.Elementi[static_cast<std::size_t>(j)];
            const int nv = ej.NumVertici();
            int k = 0;
            while (k < nv && ej.Nodi[static_cast<std::size_t>(k)] != nodo)
                ++k;
            if (k == nv)
                continue;
            Eigen::Vector2d a = locale(ej.Nodi[static_cast<std::size_t>((k + 1) % nv)]);
            Eigen::Vector2d b = locale(ej.Nodi[static_cast<std::size_t>((k + nv - 1) % nv)]);
            auto vett = [](const Eigen::Vector2d& u, const Eigen::Vector2d& v) { return u(0) * v(1) - u(1) * v(0); };
            if (vett(a, b) < 0)
                std::swap(a, b);
            std::vector<int> dentro;
            std::vector<Eigen::Vector2d> qd;
            for (std::size_t i = 0; i < q.size(); ++i) {
                const double tol = 1e-9 * q[i].norm();
                if (vett(a.normalized(), q[i]) >= -tol && vett(q[i], b.normalized()) >= -tol) {
                    dentro.push_back(static_cast<int>(i));
                    qd.push_back(q[i]);
                }
            }
            const std::vector<double> ws = PesiLineari(qd, true);
            if (ws.empty())
                continue;
            ++settori;
            for (std::size_t i = 0; i < ws.size(); ++i)
                somma[anello1[static_cast<std::size_t>(dentro[i])]] += ws[i];
        }
        if (settori > 0) {
            scelti.clear();
            for (const auto& [j, v] : somma) {
                scelti.push_back(j);
                w.push_back(v / settori);
            }
        }
    }
    if (w.empty()) {
        scelti = bordo ? anello1 : insieme;
        w = PesiLineari(centri(scelti), false);
    }
    const int m = static_cast<int>(scelti.size());
    std::vector<PesoRecupero> out;
    out.reserve(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        const int j = scelti[static_cast<std::size_t>(i)];
        const Eigen::Vector3d xj = Geometria(j).R.row(0).transpose();
        const double a = ge.R.row(0).dot(xj), b = ge.R.row(1).dot(xj), r = std::hypot(a, b);
        out.push_back({j, w[static_cast<std::size_t>(i)], r > 0 ? a / r : 1.0, r > 0 ? b / r : 0.0});
    }
    return out;
}

SforziPunto RuotaSforzi(const SforziPunto& v, double c, double s)
{
    SforziPunto r = v;
    for (int b : {0, 3}) {
        const auto x = static_cast<std::size_t>(b);
        const double tx = v[x], ty = v[x + 1], txy = v[x + 2];
        r[x] = c * c * tx + s * s * ty - 2 * c * s * txy;
        r[x + 1] = s * s * tx + c * c * ty + 2 * c * s * txy;
        r[x + 2] = c * s * (tx - ty) + (c * c - s * s) * txy;
    }
    r[6] = c * v[6] - s * v[7];
    r[7] = s * v[6] + c * v[7];
    return r;
}

std::vector<SforziElemento> SforziGruppo(const TSefInput& in, int gruppo, const SezionePiastra& s,
                                         const std::function<Eigen::VectorXd(const GeometriaPiastra&)>& spostamenti,
                                         int solo)
{
    RecuperoNodale rec(in, gruppo);
    const auto& p = Gruppo(in, gruppo);
    const int ne = std::min<int>(p.NumElementi, static_cast<int>(p.Elementi.size()) - 1);
    std::vector<std::optional<SforziPunto>> centri(static_cast<std::size_t>(std::max(0, ne)) + 1);
    auto centro = [&](int j) -> const SforziPunto& {
        auto& c = centri[static_cast<std::size_t>(j)];
        if (!c) {
            const GeometriaPiastra& g = rec.Geometria(j);
            c = SforziCentro(g, s, spostamenti(g));
        }
        return *c;
    };
    std::vector<SforziElemento> out(static_cast<std::size_t>(std::max(0, ne)) + 1);
    for (int e = solo > 0 ? solo : 1; e <= (solo > 0 ? solo : ne); ++e) {
        auto& r = out[static_cast<std::size_t>(e)];
        r[4] = centro(e);
        for (int k = 0; k < p.Elementi[static_cast<std::size_t>(e)].NumVertici(); ++k) {
            SforziPunto v{};
            for (const auto& w : rec.Pesi(e, k)) {
                const SforziPunto c = RuotaSforzi(centro(w.Elemento), w.Cos, w.Sin);
                for (std::size_t i = 0; i < 8; ++i)
                    v[i] += w.Peso * c[i];
            }
            r[static_cast<std::size_t>(k)] = v;
        }
    }
    return out;
}

std::vector<SforziPunto> SforziInPunti(const GeometriaPiastra& g, const SezionePiastra& s, const Eigen::VectorXd& ug,
                                       const std::vector<Eigen::Vector2d>& punti)
{
    const StatoElemento st = Stato(g, s, ug);
    std::vector<SforziPunto> out;
    out.reserve(punti.size());
    for (const auto& p : punti) {
        // Natural coordinates of the point: exact on a triangle, Newton on
        // the bilinear map of a quadrilateral (convex, so one solution).
        double r = g.n == 4 ? 0.0 : 1.0 / 3, sc = r;
        for (int it = 0; it < 30; ++it) {
            const Forme f = CalcolaForme(g.n, r, sc);
            Eigen::Vector2d x = Eigen::Vector2d::Zero();
            for (int i = 0; i < g.n; ++i)
                x += f.N[i] * g.xy.row(i).transpose();
            const Eigen::Vector2d dx = Jacobiano(g, f).transpose().inverse() * (p - x);
            r += dx(0);
            sc += dx(1);
            if (dx.norm() < 1e-13)
                break;
        }
        if (g.n == 4) {
            r = std::clamp(r, -1.0, 1.0);
            sc = std::clamp(sc, -1.0, 1.0);
        } else {
            r = std::clamp(r, 0.0, 1.0);
            sc = std::clamp(sc, 0.0, 1.0 - r);
        }
        out.push_back(Valuta(g, s, st, r, sc));
    }
    return out;
}

void CarichiLatiGruppo(const TSefInput& in, int gruppo, int condizione,
                       const std::function<void(int, const Eigen::Matrix<double, 6, 1>&)>& f)
{
    const auto& p = Gruppo(in, gruppo);
    Eigen::Matrix3d A;
    const bool assi = AssiGruppo(p, A);
    for (std::size_t l = 1; l < p.CarLati.size(); ++l) {
        const auto& c = p.CarLati[l];
        const auto uc = static_cast<std::size_t>(condizione);
        const bool g = uc < c.CarichiGlobali.size(), lo = uc < c.CarichiLocali.size() && assi;
        if (!g && !lo)
            continue;
        const Eigen::Vector3d XA = Pos(in, c.NodoA), XB = Pos(in, c.NodoB);
        const double L = (XB - XA).norm();
        if (!(L > 0))
            continue;
        const Eigen::Vector3d e = (XB - XA) / L;
        Eigen::Vector3d qa = Eigen::Vector3d::Zero(), qb = qa;
        double ta = 0, tb = 0;
        if (g) {
            const auto& x = c.CarichiGlobali[uc];
            qa += Eigen::Vector3d(x.Xi, x.Yi, x.Zi);
            qb += Eigen::Vector3d(x.Xf, x.Yf, x.Zf);
            ta -= x.Ti;
            tb -= x.Tf;
        }
        if (lo) {
            const auto& x = c.CarichiLocali[uc];
            qa += A.transpose() * Eigen::Vector3d(x.Xi, x.Yi, x.Zi);
            qb += A.transpose() * Eigen::Vector3d(x.Xf, x.Yf, x.Zf);
            ta -= x.Ti;
            tb -= x.Tf;
        }
        Vec6 fa, fb;
        fa.head<3>() = L * (2 * qa + qb) / 6;
        fb.head<3>() = L * (qa + 2 * qb) / 6;
        fa.tail<3>() = L * (2 * ta + tb) / 6 * e;
        fb.tail<3>() = L * (ta + 2 * tb) / 6 * e;
        f(c.NodoA, fa);
        f(c.NodoB, fb);
    }
}

void MasseLatiGruppo(const TSefInput& in, int gruppo, const std::function<void(int, double)>& f)
{
    const auto& p = Gruppo(in, gruppo);
    for (std::size_t l = 1; l < p.CarLati.size(); ++l) {
        const auto& c = p.CarLati[l];
        double ma = 0, mb = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            ma += c.CoeffMasse[k] * c.Masse[2 * k];
            mb += c.CoeffMasse[k] * c.Masse[2 * k + 1];
        }
        if (ma == 0 && mb == 0)
            continue;
        const double L = (Pos(in, c.NodoB) - Pos(in, c.NodoA)).norm();
        f(c.NodoA, L * (2 * ma + mb) / 6);
        f(c.NodoB, L * (ma + 2 * mb) / 6);
    }
}

std::vector<SezionePiastra> SezioniPiastre(const TSefInput& in, const std::vector<int32_t>& firma)
{
    std::vector<SezionePiastra> sez(static_cast<std::size_t>(std::max(0, in.NumPiastre)) + 1);
    for (int p = 1; p <= in.NumPiastre; ++p) {
        sez[static_cast<std::size_t>(p)] = SezioneGruppo(in, p);
        const std::size_t k = static_cast<std::size_t>(in.NumAste) + static_cast<std::size_t>(p - 1);
        const int f = k < firma.size() ? firma[k] : 0;
        if (f > 0) {
            if (f >= static_cast<int>(in.ParamRigFes.size()))
                throw ErroreSistema(EsitoDatiNonValidi, p, "insieme di rigidezza fessurata inesistente");
            try {
                sez[static_cast<std::size_t>(p)] =
                    SezioneFessurata(sez[static_cast<std::size_t>(p)], in.ParamRigFes[static_cast<std::size_t>(f)]);
            } catch (const ErroreSistema& e) {
                throw ErroreSistema(e.Codice, p, e.what());
            }
        }
    }
    return sez;
}

void PerOgniPiastra(const TSefInput& in, const std::function<void(const GeometriaPiastra&, const Eigen::MatrixXd&)>& f,
                    const std::vector<int32_t>& firma)
{
    const std::vector<SezionePiastra> sez = SezioniPiastre(in, firma);
    for (const auto& r : ElenchiPiastre(in)) {
        try {
            const GeometriaPiastra g = GeometriaElemento(in, r.Gruppo, r.Elemento);
            f(g, RigidezzaElemento(in, r.Gruppo, g, sez[static_cast<std::size_t>(r.Gruppo)]));
        } catch (const ErroreSistema& e) {
            if (e.Elemento != 0)
                throw;
            throw ErroreSistema(e.Codice, r.Gruppo, e.what());
        }
    }
}

void CarichiPiastre(const TSefInput& in, int condizione, const std::function<void(int, int, double)>& f)
{
    for (const auto& r : ElenchiPiastre(in)) {
        const GeometriaPiastra g = GeometriaElemento(in, r.Gruppo, r.Elemento);
        const Eigen::VectorXd c = CaricoElemento(in, r.Gruppo, r.Elemento, g, condizione);
        for (int p = 0; p < 6 * g.n; ++p)
            if (c(p) != 0)
                f(g.Nodi[static_cast<std::size_t>(p / 6)], p % 6, c(p));
    }
    for (int p = 1; p <= in.NumPiastre; ++p)
        CarichiLatiGruppo(in, p, condizione, [&](int nodo, const Eigen::Matrix<double, 6, 1>& v) {
            for (int k = 0; k < 6; ++k)
                if (v(k) != 0)
                    f(nodo, k, v(k));
        });
}

void MassePiastre(const TSefInput& in, const std::function<void(int, int, double)>& f)
{
    for (const auto& r : ElenchiPiastre(in)) {
        const GeometriaPiastra g = GeometriaElemento(in, r.Gruppo, r.Elemento);
        const Eigen::VectorXd m = MasseElemento(in, r.Gruppo, g);
        for (int p = 0; p < 6 * g.n; ++p)
            if (m(p) != 0)
                f(g.Nodi[static_cast<std::size_t>(p / 6)], p % 6, m(p));
    }
    for (int p = 1; p <= in.NumPiastre; ++p)
        MasseLatiGruppo(in, p, [&](int nodo, double m) {
            for (int k = 0; k < 3; ++k)
                f(nodo, k, m);
        });
}

} // namespace corlin::fem
