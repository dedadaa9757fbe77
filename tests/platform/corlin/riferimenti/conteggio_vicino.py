#!/usr/bin/env python3
"""Counts of the eigenvalues of K x = lambda M x below shifts just above and
just below an eigenvalue, for the pencils of test_conteggio_vicino.cpp.

1. A bar fixed at both ends, N equal two-node elements, stiffness
   k = EA/h and consistent mass m = rho A h per element:
       K = k tridiag(-1, 2, -1),  M = m/6 tridiag(1, 4, 1)   (N - 1 freedoms)
   with the eigenvectors sin(j pi i / N), hence the closed form
       lambda_j = 6 k (1 - cos t) / (m (2 + cos t)),  t = j pi / N.
2. K = c I against the same consistent mass M (off-diagonal entries of M
   where K has none): lambda_j = 6 c / (m (4 + 2 cos t)), rising with j.
3. A chain of 2N equal springs k fixed at both ends, a lumped mass m on
   every second node and none on the others (M singular, as with the
   rotations of a frame): each massless node between two springs condenses
   to a spring k/2, leaving the chain of N springs k/2 and N - 1 masses,
       lambda_j = 2 k / m sin^2(j pi / (2 N)),
   and the massless block of K - sigma M is positive: the same inertia.

The reference counts come from Sylvester's law applied to the exact LDL'
of the tridiagonal K - sigma M in rational arithmetic (the recurrence of
the leading minors, no rounding at all), with sigma = lambda_j (1 + d)
taken as the double the test builds; they must equal j for d > 0 and
j - 1 for d < 0."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/platform/corlin/test_conteggio_vicino.cpp",)

from fractions import Fraction
import math


def conta(diag_k, off_k, diag_m, off_m, n, sigma):
    s = Fraction(sigma)
    neg = 0
    d_prec = None
    for i in range(n):
        dm = diag_m(i) if callable(diag_m) else diag_m
        a = Fraction(diag_k) - s * Fraction(dm)
        if i > 0:
            b = Fraction(off_k) - s * Fraction(off_m)
            a -= b * b / d_prec
        if a == 0:
            raise ValueError("pivot nullo")
        if a < 0:
            neg += 1
        d_prec = a
    return neg


SCARTI = [2e-6, -2e-6, 1e-9, -1e-9]

# 1. the bar (units of a concrete tie: daN/cm, daN s^2/cm)
N, k, m = 400, 2.5e6, 3.0e-3
print("barra: N =", N, "k =", k, "m =", m)
for j in (1, 2, 12, 57, 398):
    t = j * math.pi / N
    lam = 6 * k * (1 - math.cos(t)) / (m * (2 + math.cos(t)))
    conti = [conta(2 * k, -k, 4 * m / 6, m / 6, N - 1, lam * (1 + d)) for d in SCARTI]
    print(f"  j = {j:3d}  lambda = {lam:.12e}  conti {conti}")
    atteso("conti[1]", (conti)[1], [None, None, 11, None, None], 1.1e-05)
    atteso("conti[3]", (conti)[3], [None, None, 11, None, None], 1.1e-05)
    assert conti == [j, j - 1, j, j - 1]

# 2. K = c I, the consistent mass
N, c, m = 60, 7.0e4, 2.0e-2
print("massa coerente: N =", N, "c =", c, "m =", m)
for j in (1, 2, 30, 59):
    t = j * math.pi / N
    lam = 6 * c / (m * (4 + 2 * math.cos(t)))
    conti = [conta(c, 0.0, 4 * m / 6, m / 6, N - 1, lam * (1 + d)) for d in SCARTI]
    print(f"  j = {j:3d}  lambda = {lam:.12e}  conti {conti}")
    assert conti == [j, j - 1, j, j - 1]

# 3. springs with massless nodes between the masses (0-based odd rows carry m)
N, k, m = 150, 4.0e5, 1.5e-2
print("nodi senza massa: N =", N, "k =", k, "m =", m)
for j in (1, 2, 12, 149):
    lam = 2 * k / m * math.sin(j * math.pi / (2 * N)) ** 2
    conti = [conta(2 * k, -k, lambda i: m if i % 2 == 1 else 0.0, 0.0, 2 * N - 1, lam * (1 + d)) for d in SCARTI]
    print(f"  j = {j:3d}  lambda = {lam:.12e}  conti {conti}")
    atteso("conti[1]", (conti)[1], [None, None, 11, None], 1.1e-05)
    atteso("conti[3]", (conti)[3], [None, None, 11, None], 1.1e-05)
    assert conti == [j, j - 1, j, j - 1]
