#!/usr/bin/env python3
"""Reference lateral patterns of a 3-storey shear frame (equal masses m,
equal storey stiffnesses k) for the pushover modal patterns.

Closed form of the chain fixed at the base and free at the top:
  phi_ij = sin((2j - 1) i pi / 7),  omega_j^2 = 2 k/m (1 - cos((2j - 1) pi / 7)).
Mode-1 pattern: F_i = m * Gamma_1 * phi_i1 (ratios to the top floor).
Modal combination: F_i = CQC over j of m * Gamma_j * phi_ij * Sa(T_j), with a
response curve Sa = c * T (so that Sa_j / Sa_1 = T_j / T_1 and k, m, c drop
out of the ratios) and 5 % damping (Der Kiureghian's correlation).
Prints the ratios F_1/F_3 and F_2/F_3 of both patterns.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/calcrun/test_pushover_modale.cpp",)

import math

n, xi = 3, 0.05
phi = [[math.sin((2 * j - 1) * i * math.pi / 7) for j in range(1, n + 1)] for i in range(1, n + 1)]
w = [math.sqrt(2 * (1 - math.cos((2 * j - 1) * math.pi / 7))) for j in range(1, n + 1)]
T = [2 * math.pi / x for x in w]
gamma = [sum(phi[i][j] for i in range(n)) / sum(phi[i][j] ** 2 for i in range(n)) for j in range(n)]
F = [[gamma[j] * phi[i][j] for j in range(n)] for i in range(n)]   # m = 1
Fj = [[F[i][j] * T[j] / T[0] for j in range(n)] for i in range(n)]


def rho(wi, wj):
    b = wj / wi
    return 8 * xi**2 * (1 + b) * b**1.5 / ((1 - b * b) ** 2 + 4 * xi**2 * b * (1 + b) ** 2)


cqc = [math.sqrt(sum(Fj[i][a] * rho(w[a], w[b]) * Fj[i][b] for a in range(n) for b in range(n))) for i in range(n)]
print("modo 1:", " ".join(f"{F[i][0] / F[2][0]:.10f}" for i in range(2)))
[atteso("F[i][0] / F[2][0]", F[i][0] / F[2][0], [0.4450418679, 0.8019377358], 1e-06) for i in range(2)]
print("CQC:   ", " ".join(f"{cqc[i] / cqc[2]:.10f}" for i in range(2)))
[atteso("cqc[i] / cqc[2]", cqc[i] / cqc[2], [0.457007077, 0.8015986608], 1e-06) for i in range(2)]
