"""Column 30 x 30 jacketed by 10 cm of concrete all round, taken as the
monolithic 50 x 50 section (Circolare 2019 C8.7.4.2.1), no axial force:
existing 4 phi16 at (+-11, +-11), jacket 8 bars of area pi (phi 20) at
(+-21, +-21), (0, +-21), (+-21, 0). Concrete parabola-rectangle
(EN 1992-1-1 3.1.7: fcd = 0.85 * 250/1.5, eps_c2 2 permille, eps_cu2
3.5 permille), bars elastic-perfectly plastic (fyd = 4500/1.15,
Es = 2e6 daN/cm^2). Units daN, cm.

The jacketed member's capacities (C8.7.4.2.1): My* = 0.9 My,
theta_y* = 0.9 theta_y, theta_u* = theta_u. Fibre laws
  before: sigma*(eps) = k sigma(eps/k) throughout (k = 0.9): the section
          collapses at the top strain k eps_cu2, at the curvature k phi_u;
  after:  strengths and the rising branches times k (peak at k eps_c2,
          yield at k eps_y, moduli kept), the collapse strains kept
          (eps_cu2): the section collapses at the monolithic curvature.
Each state by strain compatibility, the neutral axis by bisection, the
concrete in 2000 strips.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/calcrun/test_pushover_sezioni_nl.cpp",)

import math

import numpy as np

Fcd, Fyd, Es = 0.85 * 250 / 1.5, 4500 / 1.15, 2.0e6
B = H = 50.0
k = 0.9
barre = [(y, math.pi * 0.64) for y in (11.0, -11.0) for _ in (0, 1)]
barre += [(y, math.pi) for y in (21.0, 0.0, -21.0) for x in (-21.0, 0.0, 21.0) if x != 0 or y != 0]


def stato(phi, eps_top, fc, e0, fy):
    """N (compression positive) and M about the centre for the top strain
    eps_top (compression positive) and the curvature phi."""
    n = 2000
    dy = H / n
    # the strips as arrays, summed from the top as the strip loop adds them
    y = H / 2 - (np.arange(n, dtype=float) + 0.5) * dy
    eps = eps_top - phi * (H / 2 - y)
    a = eps / e0
    s = np.where(eps <= 0, 0.0, np.where(eps < e0, fc * (2 * a - a * a), fc)) * B * dy
    N = somma_in_ordine(s)
    M = somma_in_ordine(s * y)
    for y, A in barre:
        eps = eps_top - phi * (H / 2 - y)
        s = max(-fy, min(fy, Es * eps)) * A
        N += s
        M += s * y
    return N, M


def top(eps_top, fc, e0, fy):
    lo, hi = 1e-7, 1e-2
    for _ in range(200):
        phi = (lo + hi) / 2
        N, M = stato(phi, eps_top, fc, e0, fy)
        if N > 0:
            lo = phi
        else:
            hi = phi
    return phi, stato(phi, eps_top, fc, e0, fy)[1]


def snervamento(ey, fc, e0, fy):
    """The bottom bars (y = -21) at ey."""
    lo, hi = 1e-7, 1e-2
    for _ in range(200):
        phi = (lo + hi) / 2
        eps_top = -ey + phi * (H / 2 + 21)
        N, M = stato(phi, eps_top, fc, e0, fy)
        if N > 0:
            hi = phi
        else:
            lo = phi
    return phi, stato(phi, -ey + phi * (H / 2 + 21), fc, e0, fy)[1]


ey = Fyd / Es
pm, mm = snervamento(ey, Fcd, 0.002, Fyd)
pj, mj = snervamento(k * ey, k * Fcd, k * 0.002, k * Fyd)
print(f"yield: monolithic phi_y={pm:.6e} My={mm:.1f}; jacketed phi_y={pj:.6e} ({pj / pm:.4f}) My={mj:.1f} ({mj / mm:.4f})")
um, Mum = top(0.0035, Fcd, 0.002, Fyd)
ub, Mub = top(k * 0.0035, k * Fcd, k * 0.002, k * Fyd)
ua, Mua = top(0.0035, k * Fcd, k * 0.002, k * Fyd)
print(f"collapse: monolithic phi_u={um:.6e} Mu={Mum:.1f}")
atteso("collapse: monolithic phi_u", um, 0.0003706684, 3.71e-06)
print(f"  before (strains x k): phi_u={ub:.6e} ({ub / um:.4f}) Mu={Mub:.1f} ({Mub / Mum:.4f})")
atteso("Mu", Mub, 2447992.8, 2.45e+04)
print(f"  after (eps_cu kept):  phi_u={ua:.6e} ({ua / um:.4f}) Mu={Mua:.1f} ({Mua / Mum:.4f})")
atteso("after (eps_cu kept):  phi_u", ua, 0.0003706684, 1e-06)
atteso("Mu", Mua, 2447992.8, 0.0505)
# Plastic-hinge collapse rotation phi-part (phi_u - phi_y) Lpl, ratio to the monolithic one.
print(f"(phi_u - phi_y) ratio to monolithic: before {(ub - pj) / (um - pm):.4f} after {(ua - pj) / (um - pm):.4f}")
