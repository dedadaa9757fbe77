#!/usr/bin/env python3
"""Resisting moment of a rectangular member section at a joint, by hand.

Reference for test_nodi_momenti_resistenti.cpp. Section 30 x 50 cm, cover
4 cm, 6.03 cm2 at the bottom and 6.03 cm2 at the top (symmetric), concrete
0.85 fc with fc = 250 daN/cm2 (parabola-rectangle, eps_c2 = 0.002, eps_cu =
0.0035, EN 1992-1-1 3.1.7), bars fs = 3913 daN/cm2, Es = 2 100 000,
elastic-perfectly plastic up to eps_ud = 0.01 (EN 1992-1-1 3.2.7, 6.1:
the ultimate strain planes pivot on the steel at eps_ud or the concrete at
eps_cu). N = 0. The neutral axis by bisection on the equilibrium, the
concrete integrated over 20000 strips.
"""
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, parabola_rettangolo, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_nodi_momenti_resistenti.cpp",)

b, h, c, As, fcd, fs, Es = 30.0, 50.0, 4.0, 6.03, 0.85 * 250, 3913.0, 2.1e6
ec2, ecu, eud = 0.002, 0.0035, 0.01
d = h - c


def piano(x):
    # Strains at the top edge (compression positive) and at depth d.
    es = ecu * (d - x) / x
    if es > eud:
        es = eud
        ec = eud * x / (d - x)
    else:
        ec = ecu
    return ec, es


def forze(x):
    ec, es = piano(x)
    k = ec / x  # curvature
    S = 20000
    dt = x / S
    # the strips as arrays, summed from the top as the strip loop adds them
    y = (np.arange(S, dtype=float) + 0.5) * dt
    f = parabola_rettangolo(ec - k * y, fcd, ec2) * b * dt
    n = somma_in_ordine(f)
    m = somma_in_ordine(f * (h / 2 - y))
    for yb in (c, d):  # depth from the top
        e = ec - k * yb
        s = max(-fs, min(fs, Es * e))
        n += s * As
        m += s * As * (h / 2 - yb)
    return n, m


lo, hi = 0.5, d - 0.01
for _ in range(80):
    mid = 0.5 * (lo + hi)
    if forze(mid)[0] > 0:
        hi = mid
    else:
        lo = mid
x = 0.5 * (lo + hi)
N, M = forze(x)
print(f"x={x:.6f} N={N:.4f} MRd={M:.2f} daN cm, strains {piano(x)}")
atteso("MRd", M, 1028702.5, 0.0505)
