#!/usr/bin/env python3
"""Shear-type frame of N equal storeys with a square column section: every
storey is a spring k = 4 * 12 E I / h^3 in x and in y, every floor a mass m
with no rotational inertia. The two directions are uncoupled and alike: the
eigenvalues come in equal pairs,

    lambda_j = 4 k / m * sin^2((2 j - 1) pi / (2 (2 N + 1))),  j = 1..N

(the fixed-base chain of N equal springs and masses, Rayleigh's closed form),
checked here against the eigenvalues of the chain's tridiagonal stiffness."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/platform/corlin/test_modale.cpp",)

import numpy as np

E = 300000.0          # daN/cm^2
I = 30.0 * 50.0**3 / 12  # cm^4, the same about both axes
h = 300.0             # cm
m = 50.0              # daN s^2/cm
N = 6
k = 4 * 12 * E * I / h**3

j = np.arange(1, N + 1)
lam = 4 * k / m * np.sin((2 * j - 1) * np.pi / (2 * (2 * N + 1)))**2

# The chain: K tridiagonal (2k on the diagonal, k at the top floor).
K = np.diag(np.full(N, 2 * k)) - np.diag(np.full(N - 1, k), 1) - np.diag(np.full(N - 1, k), -1)
K[-1, -1] = k
lam_num = np.sort(np.linalg.eigvalsh(K / m))
assert np.allclose(lam, lam_num, rtol=1e-12)

print("k =", repr(k))
for l in lam:
    print(f"omega = {np.sqrt(l):.12g}  (lambda = {l:.12g})")
    atteso("omega", np.sqrt(l), [13.9183769585, 40.946245398, 65.5944668885, 86.4305763896, 102.243654953, 112.114703932], 0.000112)

# Participating mass of each mode of the chain (percent of the floors' mass
# in its direction): Gamma_j^2 / (N m) with mass-normalised shapes.
w, V = np.linalg.eigh(K / m)
V = V / np.sqrt(m * (V**2).sum(axis=0))
gamma = m * V.sum(axis=0)
perc = 100 * gamma**2 / (N * m)
for p in perc:
    print(f"mass % = {p:.10f}")
    atteso("mass %", p, [86.9582423969, 8.9136232665, 2.6908678068, 1.0062295117, 0.3531506887, None], 8.7e-05)
