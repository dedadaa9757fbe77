#!/usr/bin/env python3
"""A column on a raft on Winkler soil: deflection and bending moment under
the middle of the column's footprint. Prints the values copied into
test_piastre.cpp (PilastroSuPlatea).

Raft 40 cm thick, E 300 000 daN/cm2, nu 0.2, soil k = 10 daN/cm3; the
column brings P = 100 000 daN spread evenly over a 50 x 50 cm footprint.
The raft is 1600 cm wide, its edges 7 characteristic lengths away from the
load (reflections of the order of exp(-14 / sqrt 2) ~ 5e-5): the infinite
plate is the reference.

Reissner-Mindlin plate (bending stiffness D = E t^3 / 12 (1 - nu^2), shear
stiffness S = 5/6 G t) on Winkler soil. With the bending deflection w_b
(rotations = grad w_b, no rotational part in an unbounded plate):
    D lap^2 w_b = q - k w,   w = w_b - (D / S) lap w_b,
    Mx + My = -(1 + nu) D lap w_b.
Fourier transform: w_b = q / (D s^4 + k D s^2 / S + k). The denominator is
D (s^2 + a1)(s^2 + a2), a1 a2 = k / D, a1 + a2 = k / S (complex conjugate
roots here), and int_0^inf J0(s r) s / (s^2 + a) ds = K0(sqrt(a) r), so the
response to a unit point load at distance r is
    w(r) = [K0(z1) - K0(z2)] / (2 pi D (a2 - a1))
           + [a2 K0(z2) - a1 K0(z1)] / (2 pi S (a2 - a1)),
    (Mx + My)(r) = (1 + nu) [a2 K0(z2) - a1 K0(z1)] / (2 pi (a2 - a1)),
z_i = sqrt(a_i) r, K0 by its power series (|z| < 0.4 here). At the centre
of a square footprint Mx = My (the square is the same turned by 90
degrees), so Mx is half the sum. The values are those kernels integrated
over the footprint (polar coordinates about the centre, Gauss-Legendre,
r = R u^2 to take the logarithm at r = 0).

Checks printed below:
- thin plate (S -> infinity) under a point load: w0 = P / (8 sqrt(k D))
  (Hetenyi; Timoshenko & Woinowsky-Krieger, Theory of plates and shells,
  par. 57);
- thin plate under the footprint against Westergaard's interior formula,
  M = (1 + nu) P / (4 pi) [ln(2 l / b) + 1/2 - gamma], l = (D / k)^(1/4),
  for a load spread over a circle of radius b (Westergaard 1926; the same
  formula in Timoshenko & Woinowsky-Krieger, par. 57); the square of side c
  has the same logarithmic mean as a circle of radius
  b = c / sqrt 2 * exp(pi / 4 - 1) (mean of ln r over the square
  ln(c / 2) + ln(2) / 2 + pi / 4 - 3 / 2, over the circle ln b - 1 / 2);
- the same thin-plate centre moment by the two-dimensional Fourier integral
  done directly (polar, an independent route to the Bessel kernels).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/platform/corlin/test_piastre.cpp",)

import cmath
import math

E, NU, T, K = 300000.0, 0.2, 40.0, 10.0
P, C = 100000.0, 50.0
GAMMA = 0.5772156649015329


def gauss_legendre(n):
    """Nodes and weights on [-1, 1] (Newton on the Legendre polynomial)."""
    x, w = [], []
    for i in range(1, n + 1):
        z = math.cos(math.pi * (i - 0.25) / (n + 0.5))
        for _ in range(100):
            p0, p1 = 1.0, z
            for k in range(2, n + 1):
                p0, p1 = p1, ((2 * k - 1) * z * p1 - (k - 1) * p0) / k
            dp = n * (z * p1 - p0) / (z * z - 1)
            dz = p1 / dp
            z -= dz
            if abs(dz) < 1e-16:
                break
        x.append(z)
        w.append(2 / ((1 - z * z) * dp * dp))
    return x, w


def k0(z):
    """K0(z), complex z, power series (A&S 9.6.13), |z| small."""
    t = z * z / 4
    term, h, i0, s = 1.0 + 0j, 0.0, 1.0 + 0j, 0j
    for k in range(1, 60):
        term *= t / (k * k)
        h += 1.0 / k
        i0 += term
        s += term * h
        if abs(term) < 1e-18:
            break
    return -(cmath.log(z / 2) + GAMMA) * i0 + s


def kernels(D, S):
    """Functions r -> (w, Mx + My) of a unit point load."""
    if S is None:
        a1, a2 = 1j * math.sqrt(K / D), -1j * math.sqrt(K / D)
    else:
        b = K / S
        disc = cmath.sqrt(b * b - 4 * K / D)
        a1, a2 = (b + disc) / 2, (b - disc) / 2
    r1, r2 = cmath.sqrt(a1), cmath.sqrt(a2)

    def f(r):
        z1, z2 = k0(r1 * r), k0(r2 * r)
        w = (z1 - z2) / (2 * math.pi * D * (a2 - a1))
        if S is not None:
            w += (a2 * z2 - a1 * z1) / (2 * math.pi * S * (a2 - a1))
        m = (1 + NU) * (a2 * z2 - a1 * z1) / (2 * math.pi * (a2 - a1))
        return w.real, m.real

    return f


def over_square(f, c, n=64):
    """Mean of f over the square of side c about the point (polar, 8 octants)."""
    x, wt = gauss_legendre(n)
    sw, sm = 0.0, 0.0
    for xi, wi in zip(x, wt):
        phi = math.pi / 8 * (xi + 1)
        R = c / 2 / math.cos(phi)
        for uj, wj in zip(x, wt):
            u = (uj + 1) / 2
            r = R * u * u
            # dA = r dr dphi, dr = 2 R u du
            jac = r * 2 * R * u * 0.5 * wj * math.pi / 8 * wi
            a, b = f(r)
            sw += 8 * jac * a
            sm += 8 * jac * b
    return sw / (c * c), sm / (c * c)


def fourier_thin_centre_moment(D, c, nr=400, nphi=64):
    """Thin plate, centre Mx of the square load by the 2-D Fourier integral:
    Mx(0) = (1 + nu)/2 * D / (4 pi^2) int s^3 q(s, phi) / (D s^4 + k) ds dphi,
    q the transform of the unit load over the square (8 octants)."""
    l = (D / K) ** 0.25
    x, wt = gauss_legendre(nphi)
    xr, wr = gauss_legendre(nr)
    tot = 0.0
    # s = tan(theta) / l, theta in (0, pi/2): the whole half line.
    for xk, wk in zip(xr, wr):
        th = math.pi / 4 * (xk + 1)
        s = math.tan(th) / l
        ds = (1 + math.tan(th) ** 2) / l * math.pi / 4 * wk
        a = 0.0
        for xi, wi in zip(x, wt):
            phi = math.pi / 8 * (xi + 1)
            sx, sy = s * math.cos(phi), s * math.sin(phi)
            q = 1.0
            for v in (sx, sy):
                h = v * c / 2
                q *= 1.0 if h == 0 else math.sin(h) / h
            a += 8 * q * math.pi / 8 * wi
        tot += s ** 3 / (D * s ** 4 + K) * a * ds
    return (1 + NU) / 2 * D / (4 * math.pi ** 2) * tot


def main():
    D = E * T ** 3 / (12 * (1 - NU * NU))
    G = E / (2 * (1 + NU))
    S = 5.0 / 6.0 * G * T
    l = (D / K) ** 0.25
    print(f"D {D:.6e} daN cm, S {S:.6e} daN/cm, l {l:.4f} cm")

    thin = kernels(D, None)
    w_point = P / (8 * math.sqrt(K * D))
    print(f"thin plate, point load: w0 {P * thin(1e-12)[0]:.6f} cm, P/(8 sqrt(kD)) {w_point:.6f} cm")

    wt, mt = over_square(thin, C)
    b = C / math.sqrt(2) * math.exp(math.pi / 4 - 1)
    west = (1 + NU) * P / (4 * math.pi) * (math.log(2 * l / b) + 0.5 - GAMMA)
    four = P * fourier_thin_centre_moment(D, C)
    print(f"thin plate, footprint: w {P * wt:.6f} cm, Mx {P * mt / 2:.2f} daN cm/cm")
    print(f"  Westergaard interior (b {b:.3f} cm): Mx {west:.2f} ({100 * (P * mt / 2 / west - 1):+.3f} %)")
    print(f"  two-dimensional Fourier integral: Mx {four:.2f} ({100 * (P * mt / 2 / four - 1):+.3f} %)")

    thick = kernels(D, S)
    wm, mm = over_square(thick, C)
    wm2, mm2 = over_square(thick, C, 96)
    print(f"with shear deformation, footprint: w {P * wm:.6f} cm, Mx {P * mm / 2:.2f} daN cm/cm"
          f" (96 points: {P * wm2:.6f}, {P * mm2 / 2:.2f})")
    atteso("footprint: w", P * wm, 0.100793, 5.05e-07)
    atteso("Mx", P * mm / 2, 19029.79, 0.00505)
    atteso("daN cm/cm (96 points", P * wm2, 0.100793, 5.05e-07)
    atteso("P * mm2 / 2", P * mm2 / 2, 19029.79, 0.00505)


if __name__ == "__main__":
    main()
