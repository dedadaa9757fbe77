#include "platform/vantor/Matematica3d.h"

#include <algorithm>
#include <cmath>

#include "platform/vantor/Errori.h"

namespace vantor::Matematica3d {


void Distanza3D(double x1, double y1, double z1, double x2, double y2, double z2, float& D)
{
    D = static_cast<float>(Norma(V3{x2 - x1, y2 - y1, z2 - z1}));
}

float Distanza3D(const TPoint3DS& P1, const TPoint3DS& P2)
{
    return static_cast<float>(Norma(Da(P2) - Da(P1)));
}

void Distanza3D(const TPoint3DS& P1, const TPoint3DS& P2, float& D) { D = Distanza3D(P1, P2); }

TPoint3DS PuntoSuRettaDist3D(const TPoint3DS& P1, const TPoint3DS& P2, double D)
{
    const V3 d = Da(P2) - Da(P1);
    const double l = Norma(d);
    if (l == 0.0)
        return P1;
    return A(Da(P1) + (D / l) * d);
}

double DistanzaPuntoRetta3D(const TPoint3DS& P, const TPoint3DS& A_, const TPoint3DS& B)
{
    const V3 d = Da(B) - Da(A_);
    const double l = Norma(d);
    if (l == 0.0)
        return Norma(Da(P) - Da(A_));
    return Norma(Cross(d, Da(P) - Da(A_))) / l;
}

TPoint3DS PuntoMedio(const TPoint3DS& P1, const TPoint3DS& P2)
{
    return A(0.5 * (Da(P1) + Da(P2)));
}

double angoloRette3D(const TPoint3DS& A1, const TPoint3DS& A2, const TPoint3DS& B1, const TPoint3DS& B2)
{
    const V3 a = Da(A2) - Da(A1), b = Da(B2) - Da(B1);
    const double la = Norma(a), lb = Norma(b);
    if (la == 0.0 || lb == 0.0)
        throw EInvalidOp("angolo di una retta di lunghezza nulla");
    const double c = std::min(1.0, std::fabs(Dot(a, b)) / (la * lb));
    return std::acos(c);
}

bool interSPianoRetta(double a, double b, double c, double d, const TPoint3DS& P1,
                      const TPoint3DS& P2, TPoint3DS& Q)
{
    const V3 n{a, b, c};
    const V3 p = Da(P1), dir = Da(P2) - Da(P1);
    const double den = Dot(n, dir);
    const double ln = Norma(n), ld = Norma(dir);
    if (ln == 0.0 || ld == 0.0 || std::fabs(den) <= 1e-12 * ln * ld)
        return false;
    const double t = -(Dot(n, p) + d) / den;
    Q = A(p + t * dir);
    return true;
}

bool InterSSeg3DS(const TPoint3DS& A1, const TPoint3DS& A2, const TPoint3DS& B1,
                  const TPoint3DS& B2, double Tol, TPoint3DS& Q)
{
    const V3 p = Da(A1), u = Da(A2) - p, q = Da(B1), v = Da(B2) - q, w = p - q;
    const double a = Dot(u, u), b = Dot(u, v), c = Dot(v, v), d = Dot(u, w), e = Dot(v, w);
    const double den = a * c - b * b;
    double s = 0.0, t = 0.0;
    if (a == 0.0 && c == 0.0) {
        s = t = 0.0;
    } else if (a == 0.0) {
        t = std::clamp(e / c, 0.0, 1.0);
    } else if (c == 0.0) {
        s = std::clamp(-d / a, 0.0, 1.0);
    } else {
        s = den > 1e-12 * a * c ? std::clamp((b * e - c * d) / den, 0.0, 1.0) : 0.0;
        t = std::clamp((b * s + e) / c, 0.0, 1.0);
        s = std::clamp((b * t - d) / a, 0.0, 1.0);
    }
    const V3 pa = p + s * u, pb = q + t * v;
    if (Norma(pa - pb) > Tol)
        return false;
    Q = A(0.5 * (pa + pb));
    return true;
}

void ingombroPol3D(const TVetPoint3DS& P, TPoint3DS& Min, TPoint3DS& Max)
{
    if (P.empty())
        throw ERangeError("poligono senza vertici");
    Min = Max = P[0];
    for (const auto& p : P) {
        Min = {std::min(Min.X, p.X), std::min(Min.Y, p.Y), std::min(Min.Z, p.Z)};
        Max = {std::max(Max.X, p.X), std::max(Max.Y, p.Y), std::max(Max.Z, p.Z)};
    }
}

} // namespace vantor::Matematica3d
