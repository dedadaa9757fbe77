#!/usr/bin/env python3
"""Hand reference of the damage-limit residual settlement and of the crushing
check of a foundation beam (test_geo_travi_sld.cpp).

Residual settlement at SLD (NTC 2018 par. 7.11.5.3.1 asks that the foundation
suffer no permanent displacement that impairs the use of the building; the
hyperbolic pressure-settlement law of a Winkler soil of modulus k, bounded
by the limit pressure sigma_lim):
    u   = (sigma/k) / (1 - sigma/sigma_lim)      total settlement
    u_r = u - sigma/k                              residual (non-elastic) part
    FS  = trunc(100 * |u_amm / u_r|) / 100         (mm, two decimals, cut)
    sigma >= sigma_lim: outcome 10; FS < 1: outcome 11.
sigma_lim is the design capacity of set A1 (qd = qlim / gamma_R); when only
approach 2 is run (NTC 2018 tab. 6.4.I, gamma_R = 2.3) it is taken back to
2.3 * qd.

Crushing of the beam's concrete under the soil pressure: Rcd / Ed with
Rcd = alpha_cc * fck / gamma_c (NTC 2018 par. 4.1.2.1.1.1).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_geo_travi_sld.cpp",)

import math


def residuo(sigma, sigma_lim, k, amm):
    if round(sigma, 2) >= round(sigma_lim, 2):
        return 0.0, 0.0, 0.0, 10
    el = sigma / k
    u = el / (1 - sigma / sigma_lim)
    ur = u - el
    u *= 10
    ur *= 10
    fs = 100000.0 if abs(ur) < 5e-5 else math.trunc(abs(amm / ur) * 100) / 100
    return u, ur, fs, (11 if fs < 1 else 0)


def governa(sezioni, sigma_lim, k, amm):
    best = None
    for x, p in sezioni:
        p = max(p, 0.0)
        u, ur, fs, cod = residuo(p, sigma_lim, k, amm)
        if best is None or round(fs, 2) < round(best[4], 2):
            best = (x, p, u, ur, fs, cod)
    return best


sezioni = [(0, 1.0), (300, 2.5), (600, -0.3)]
k, amm, q = 3.0, 10.0, 4.0
print("approccio 1 (sigma_lim = qd = 4):", governa(sezioni, q, k, amm))
atteso("approccio 1 (sigma_lim = qd = 4)[2]", (governa(sezioni, q, k, amm))[2], 22.222222, 5.05e-07)
atteso("approccio 1 (sigma_lim = qd = 4)[3]", (governa(sezioni, q, k, amm))[3], 13.888889, 5.05e-07)
atteso("approccio 1 (sigma_lim = qd = 4)[4]", (governa(sezioni, q, k, amm))[4], 0.72, 1e-06)
print("solo approccio 2 (sigma_lim = 2.3 qd = 9.2):", governa(sezioni, 2.3 * q, k, amm))
atteso("o approccio 2 (sigma_lim = 2.3 qd = 9.2)[2]", (governa(sezioni, 2.3 * q, k, amm))[2], 11.442786, 5.05e-07)
atteso("o approccio 2 (sigma_lim = 2.3 qd = 9.2)[3]", (governa(sezioni, 2.3 * q, k, amm))[3], 3.109453, 5.05e-07)
atteso("o approccio 2 (sigma_lim = 2.3 qd = 9.2)[4]", (governa(sezioni, 2.3 * q, k, amm))[4], 3.21, 3.21e-06)
print("pressione oltre il limite:", governa([(150, 4.0)], q, k, amm))

# Crushing: the most loaded section governs.
for Rcd in (141.6667, 2.0):
    p = max(s[1] for s in sezioni)
    print("schiacciamento Rcd =", Rcd, "Ed =", p, "cs =", Rcd / p)
    atteso("cs", Rcd / p, [56.66668, 0.8], 5.67e-05)
