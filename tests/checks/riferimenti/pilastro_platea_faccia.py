#!/usr/bin/env python3
"""A column on a raft on Winkler soil: the bending moments at the faces of
the column's footprint, the critical section of bending at a column
(EN 1992-1-1 9.4.1 and 6.4.2; the moment at the face of a support,
5.3.2.2(3)). Prints the values copied into test_piastre_impronta.cpp
(PilastroSuPlateaFacciaTest).

The raft is the infinite Reissner-Mindlin plate (bending stiffness
D = E t^3 / 12 (1 - nu^2), shear stiffness S = 5/6 G t) on Winkler soil of
modulus k; the column's force F presses evenly on its c x c footprint. As in
tests/platform/corlin/riferimenti/pilastro_platea.py, the bending deflection
w_b of a unit point load (rotations = grad w_b) is
    w_b(r) = [K0(z1) - K0(z2)] / (2 pi D (a2 - a1)),  z_i = sqrt(a_i) r,
a1 a2 = k / D, a1 + a2 = k / S, and the moments are
    Mx = -D (w_b,xx + nu w_b,yy),  My = -D (w_b,yy + nu w_b,xx),
    Mxy = -D (1 - nu) w_b,xy
(positive stretching the bottom face, w_b along the load). With
f(r) = w_b: f,xx = f'' cos^2 + f'/r sin^2, f,yy = f'' sin^2 + f'/r cos^2,
f,xy = (f'' - f'/r) cos sin, and d/dr K0(sqrt(a) r) = -sqrt(a) K1,
d2/dr2 K0(sqrt(a) r) = a K0 + sqrt(a) K1 / r (Abramowitz & Stegun 9.6.27,
K0'' = K0 + K1 / z). K0 and K1 by their power series (A&S 9.6.13, 9.6.11).
The moments under the footprint are those kernels integrated over it: the
square split into four triangles from the point where they are read
(on a face the kernel's logarithm sits at a corner of two of them),
Gauss-Legendre in both directions of each.

Checks printed below: the moment at the middle of the footprint under the
load of pilastro_platea.py (19029.79 daN cm / cm there); the thin plate
(S -> infinity) at the face against the thin plate's fundamental solution
w = F r^2 ln r / (8 pi D) integrated in closed form (the part of the soil
in it vanishes as (c / l)^2 ln).

Values: per daN of the column's force, daN cm / cm, at the middle of a face
(c / 2, 0) Mx (across the face) and My (along it), and at the corner
(c / 2, c / 2) Mx, My, Mxy. Material: the program's C25/30 (E 314 760
daN/cm^2 as it holds it, nu 0.2).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_piastre_impronta.cpp",)

import cmath
import math

import numpy as np

GAMMA = 0.5772156649015329
NU = 0.2


def k0k1(z):
    """K0(z), K1(z) for complex z, power series (A&S 9.6.13, 9.6.11)."""
    t = z * z / 4
    term, h, i0, s = 1.0 + 0j, 0.0, 1.0 + 0j, 0j
    for k in range(1, 80):
        term *= t / (k * k)
        h += 1.0 / k
        i0 += term
        s += term * h
        if abs(term) < 1e-20:
            break
    k0 = -(cmath.log(z / 2) + GAMMA) * i0 + s
    # K1 = 1/z + ln(z/2) I1 - (z/4) sum_k [psi(k+1) + psi(k+2)] (z^2/4)^k / (k! (k+1)!)
    tk, hk, i1, s1 = 1.0 + 0j, 0.0, 0j, 0j
    for k in range(0, 80):
        if k > 0:
            tk *= t / (k * (k + 1))
            hk += 1.0 / k
        i1 += (z / 2) * tk
        s1 += (-2 * GAMMA + 2 * hk + 1.0 / (k + 1)) * tk
        if abs(tk) < 1e-20:
            break
    k1 = 1 / z + cmath.log(z / 2) * i1 - (z / 4) * s1
    return k0, k1


def radici(E, t, k):
    D = E * t ** 3 / (12 * (1 - NU * NU))
    S = 5.0 / 6.0 * E / (2 * (1 + NU)) * t
    b = k / S
    disc = cmath.sqrt(b * b - 4 * k / D)
    return D, (b + disc) / 2, (b - disc) / 2


def nucleo(D, a1, a2, u, v):
    """Mx, My, Mxy at offset (u, v) from a unit point load."""
    r = math.hypot(u, v)
    c, s = u / r, v / r
    fp, fpp = 0j, 0j
    for a, segno in ((a1, 1), (a2, -1)):
        ra = cmath.sqrt(a)
        k0, k1 = k0k1(ra * r)
        fp += segno * (-ra * k1)
        fpp += segno * (a * k0 + ra * k1 / r)
    den = 2 * math.pi * D * (a2 - a1)
    fp, fpp = fp / den, fpp / den
    fxx = fpp * c * c + fp / r * s * s
    fyy = fpp * s * s + fp / r * c * c
    fxy = (fpp - fp / r) * c * s
    return (-D * (fxx + NU * fyy)).real, (-D * (fyy + NU * fxx)).real, (-D * (1 - NU) * fxy).real


def sotto_impronta(f, c, x0, y0, n=48):
    """Mean over the square footprint of side c (centre 0) of f(x0 - x, y0 - y)."""
    g, w = np.polynomial.legendre.leggauss(n)
    V = [(-c / 2, -c / 2), (c / 2, -c / 2), (c / 2, c / 2), (-c / 2, c / 2)]
    tot = np.zeros(3)
    for i in range(4):
        A, B = V[i], V[(i + 1) % 4]
        croce = (A[0] - x0) * (B[1] - A[1]) - (A[1] - y0) * (B[0] - A[0])
        if abs(croce) < 1e-12:
            continue
        for gu, wu in zip(g, w):
            u = (gu + 1) / 2
            for gv, wv in zip(g, w):
                v = (gv + 1) / 2
                qx, qy = A[0] + v * (B[0] - A[0]), A[1] + v * (B[1] - A[1])
                px, py = x0 + u * (qx - x0), y0 + u * (qy - y0)
                tot += abs(croce) * u * 0.25 * wu * wv * np.array(f(x0 - px, y0 - py))
    return tot / (c * c)


def sottile_chiusa(c, x, y):
    """Thin plate, no soil: Mx at (x, y) of the unit load spread over the
    square, less nothing (closed form of the r^2 ln r solution, up to the
    constant that the point load's far field fixes): returned as the
    difference spread - point."""
    def PL(u, v):
        r2 = u * u + v * v
        a = 0 if u == 0 else u * u * math.atan(v / u)
        b = 0 if v == 0 else v * v * math.atan(u / v)
        return u * v * (math.log(r2) - 3) + a + b if r2 > 0 else 0

    def PQ(u, v):
        a = 0 if u == 0 else u * u * math.atan(v / u)
        b = 0 if v == 0 else v * v * math.atan(u / v)
        return u * v / 2 + a / 2 - b / 2

    def R(F, u1, u2, v1, v2):
        return F(u2, v2) - F(u1, v2) - F(u2, v1) + F(u1, v1)

    A = c * c
    u1, u2, v1, v2 = x - c / 2, x + c / 2, y - c / 2, y + c / 2
    lg, uu = R(PL, u1, u2, v1, v2) / A, R(PQ, u1, u2, v1, v2) / A
    r2 = x * x + y * y
    return -((1 + NU) * (lg - math.log(r2)) + 2 * (uu - x * x / r2 + NU * (1 - uu - y * y / r2))) / (8 * math.pi)


def main():
    E = 314760.0
    # The middle of the footprint of pilastro_platea.py (E 300 000, t 40, k 10, 50 x 50, 100 000 daN).
    D, a1, a2 = radici(300000.0, 40, 10)
    m = sotto_impronta(lambda u, v: nucleo(D, a1, a2, u, v), 50, 1e-9, 0)
    print(f"check: centre of pilastro_platea.py Mx {100000 * m[0]:.2f} (19029.79)")
    for t, k in ((30, 1), (60, 5)):
        D, a1, a2 = radici(E, t, k)
        l = (D / k) ** 0.25
        for c in (40, 70):
            f = lambda u, v: nucleo(D, a1, a2, u, v)
            faccia = sotto_impronta(f, c, c / 2, 0)
            spigolo = sotto_impronta(f, c, c / 2, c / 2)
            punto = nucleo(D, a1, a2, c / 2, 0)
            print(f"raft {t} cm, k {k}, column {c}: l {l:.1f} cm; face Mx {faccia[0]:.6f} My {faccia[1]:.6f}; "
                  f"corner Mx {spigolo[0]:.6f} My {spigolo[1]:.6f} Mxy {spigolo[2]:.6f}")
            atteso("face Mx", faccia[0], [0.196512, 0.144194, 0.206978, 0.154468], 5.05e-07)
            atteso("My", faccia[1], [0.220118, 0.167432, 0.230615, 0.177802], 5.05e-07)
            atteso("corner Mx", spigolo[0], [0.181857, 0.129897, 0.192293, 0.140078], 5.05e-07)
            atteso("My", spigolo[1], [0.181857, 0.129897, 0.192293, 0.140078], 5.05e-07)
            atteso("Mxy", spigolo[2], [-0.021879, -0.021516, -0.02191, -0.02161], 5.05e-07)
            print(f"   point force at the face Mx {punto[0]:.6f} ({100 * (punto[0] / faccia[0] - 1):+.2f} %); "
                  f"spread - point {faccia[0] - punto[0]:.6f}, thin plate closed form {sottile_chiusa(c, c / 2, 0):.6f}")


if __name__ == "__main__":
    main()
