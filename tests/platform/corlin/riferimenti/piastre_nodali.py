#!/usr/bin/env python3
"""Closed forms for the nodal plate results (moments read at the nodes) and
for warped quadrilaterals. Prints the values copied into test_piastre.cpp.

1. Plate strip in cylindrical bending clamped at both ends (span L, load q):
   fixed-fixed beam, M at the ends q L^2 / 12, at midspan q L^2 / 24
   (shear deformation does not change them: the end rotations vanish by
   symmetry and the integral of M / EI is zero whatever the shear).
2. Clamped square plate under uniform load (Kirchhoff): Ritz solution with
   w = (1 - x^2)^2 (1 - y^2)^2 sum c_ij x^2i y^2j on [-1, 1]^2, exact
   rational integrals; the Gauss curvature term integrates to zero on a
   clamped boundary, so the energy is D/2 int (lap w)^2 - q w. Timoshenko &
   Woinowsky-Krieger, Theory of plates and shells, table 35 (nu = 0.3):
   w0 = 0.00126 q a^4 / D, Mx at the middle of an edge -0.0513 q a^2, at
   the centre 0.0231 q a^2; the edge moment does not depend on nu (w_yy = 0
   along a clamped edge), the centre one is (1 + nu) times the Laplacian.
3. MacNeal-Harder twisted beam (L 12, width 1.1, thickness 0.32, E 29e6,
   nu 0.22, 90 degrees of twist, unit tip load): pretwisted cantilever with
   principal stiffnesses turning along it, tip deflection along the load
   d = int_0^L (L - x)^2 u.(R diag(1/EI1, 1/EI2) R^T) u dx plus the shear
   term L / (k G A) along the load; MacNeal-Harder give 0.005424 (in-plane
   load) and 0.001754 (out-of-plane load).
4. Plate strip in cylindrical bending on Winkler soil k under a line load P
   (per unit width): infinite beam on elastic foundation, Hetenyi, Beams on
   elastic foundation, M under the load P / (4 beta), beta = (k / 4 D)^(1/4),
   D = E t^3 / 12 (1 - nu^2). With shear deformation (stiffness S = 5/6 G t)
   the Fourier transform gives M(0) = P / pi int_0^inf D s^2 / (D s^4 +
   k D s^2 / S + k) ds = P / (2 sqrt(k / S + 2 sqrt(k / D))), using
   int_0^inf x^2 / (x^4 + b x^2 + c) dx = pi / (2 sqrt(b + 2 sqrt(c))).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/platform/corlin/test_piastre.cpp",)

from fractions import Fraction as F
import math


def mul(a, b):
    r = {}
    for (i, j), c in a.items():
        for (k, l), d in b.items():
            r[(i + k, j + l)] = r.get((i + k, j + l), 0) + c * d
    return r


def der(a, v):
    r = {}
    for (i, j), c in a.items():
        p = i if v == 0 else j
        if p == 0:
            continue
        k = (i - 1, j) if v == 0 else (i, j - 1)
        r[k] = r.get(k, 0) + c * p
    return r


def lap(a):
    r = dict(der(der(a, 0), 0))
    for k, c in der(der(a, 1), 1).items():
        r[k] = r.get(k, 0) + c
    return r


def integ(a):
    """The integral over [-1, 1]^2, exact: the terms c 2/(i+1) 2/(j+1) of
    whole coefficients added over one common denominator (the same Fraction
    as adding them one by one, with far fewer reductions)."""
    if all(isinstance(c, int) for c in a.values()):
        termini = [(c, (i + 1) * (j + 1)) for (i, j), c in a.items() if i % 2 == 0 and j % 2 == 0]
        den = math.lcm(*[d for _, d in termini]) if termini else 1
        return F(sum(4 * c * (den // d) for c, d in termini), den)
    s = F(0)
    for (i, j), c in a.items():
        if i % 2 == 0 and j % 2 == 0:
            s += c * F(2, i + 1) * F(2, j + 1)
    return s


def solve(A, b):
    n = len(b)
    M = [row[:] + [b[i]] for i, row in enumerate(A)]
    for k in range(n):
        p = next(i for i in range(k, n) if M[i][k] != 0)
        M[k], M[p] = M[p], M[k]
        for i in range(k + 1, n):
            f = M[i][k] / M[k][k]
            for j in range(k, n + 1):
                M[i][j] -= f * M[k][j]
    x = [F(0)] * n
    for i in range(n - 1, -1, -1):
        x[i] = (M[i][n] - sum(M[i][j] * x[j] for j in range(i + 1, n))) / M[i][i]
    return x


def val(a, x, y):
    return sum(float(c) * x ** i * y ** j for (i, j), c in a.items())


def incastrata(N, nu):
    # The basis and its Laplacians have whole coefficients: kept as Python
    # integers (exact, as Fractions would be, and many times faster to
    # multiply); the integrals and the solution are Fractions.
    base = mul({(0, 0): 1, (2, 0): -2, (4, 0): 1}, {(0, 0): 1, (0, 2): -2, (0, 4): 1})
    phi = [mul(base, {(2 * i, 2 * j): 1}) for i in range(N) for j in range(N)]
    L = [lap(p) for p in phi]
    A = [[integ(mul(L[i], L[j])) for j in range(len(phi))] for i in range(len(phi))]
    b = [integ(p) for p in phi]
    c = solve(A, b)  # w in units of q / D on the half side 1 (a = 2)
    w = {}
    for ci, p in zip(c, phi):
        for k, v in p.items():
            w[k] = w.get(k, 0) + ci * v
    wxx, wyy = der(der(w, 0), 0), der(der(w, 1), 1)
    a = 2.0
    w0 = val(w, 0, 0) / a ** 4
    m_bordo = -val(wxx, 1, 0) / a ** 2  # Mx = -D (w_xx + nu w_yy), w_yy = 0
    m_centro = -(val(wxx, 0, 0) + nu * val(wyy, 0, 0)) / a ** 2
    return w0, m_bordo, m_centro


def trave_svergolata(carico_nel_piano):
    L, b, t, E, nu, tw = 12.0, 1.1, 0.32, 29.0e6, 0.22, math.pi / 2
    I1, I2 = b * t ** 3 / 12, t * b ** 3 / 12  # about the width, about the thickness
    G, A, k = E / (2 * (1 + nu)), b * t, 5.0 / 6.0
    # Load in the plane of the tip (along the width there, along the
    # thickness at the root) or normal to it.
    n = 20000
    s = 0.0
    for i in range(n + 1):
        x = L * i / n
        f = tw * x / L
        # Components of the load along the section's thickness and width axes.
        ut, uw = (math.cos(f), -math.sin(f)) if carico_nel_piano else (math.sin(f), math.cos(f))
        g = (L - x) ** 2 * (ut * ut / (E * I1) + uw * uw / (E * I2))
        s += g * (1 if i in (0, n) else (4 if i % 2 else 2))
    return s * L / n / 3 + L / (k * G * A)


if __name__ == "__main__":
    L, q = 400.0, 0.05
    print("striscia incastrata L=400 q=0.05: M estremi %.6f, M mezzeria %.6f" % (q * L * L / 12, q * L * L / 24))
    atteso("iscia incastrata L=400 q=0.05: M estremi", q * L * L / 12, 666.666667, 0.000667)
    atteso("M mezzeria", q * L * L / 24, 333.333333, 0.000333)
    for N in (5, 6):
        w0, mb, mc = incastrata(N, 0.2)
        print("piastra quadrata incastrata, Ritz %d x %d, nu 0.2: w0 D/(q a^4) %.6f, Mx bordo/(q a^2) %.6f, "
              "Mx centro/(q a^2) %.6f" % (N, N, w0, mb, mc))
        atteso("Mx bordo/(q a^2)", mb, [None, -0.05135], 5.05e-06)
        atteso("Mx centro/(q a^2)", mc, [None, 0.021143], 5.05e-07)
    w0, mb, mc = incastrata(6, 0.3)
    print("nu 0.3 (tabella 35: 0.00126, -0.0513, 0.0231): %.6f %.6f %.6f" % (w0, mb, mc))
    atteso("mb", mb, -0.05135, 5.05e-06)
    E, nu, t, k, P = 300000.0, 0.2, 20.0, 1.0, 10.0
    D, S = E * t ** 3 / (12 * (1 - nu ** 2)), 5.0 / 6.0 * E / (2 * (1 + nu)) * t
    beta = (k / (4 * D)) ** 0.25
    print("striscia su suolo Winkler t=20 k=1 P=10: 1/beta %.3f, P/(4 beta) %.6f, con il taglio %.6f"
          % (1 / beta, P / (4 * beta), P / (2 * math.sqrt(k / S + 2 * math.sqrt(k / D)))))
    atteso("con il taglio", P / (2 * math.sqrt(k / S + 2 * math.sqrt(k / D))), 424.027259, 0.000424)
    print("trave svergolata, carico nel piano: %.6f (MacNeal-Harder 0.005424)" % trave_svergolata(True))
    atteso("carico nel piano", trave_svergolata(True), 0.005429, 5.05e-07)
    print("trave svergolata, carico fuori piano: %.6f (MacNeal-Harder 0.001754)" % trave_svergolata(False))
    atteso("carico fuori piano", trave_svergolata(False), 0.00175, 5.05e-07)
