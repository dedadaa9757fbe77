#!/usr/bin/env python3
"""Hand figures of the beam of the check-run test (tests/checks/test_verifiche_famiglie.cpp).

The first span of storey 1 of the framed example: 30 x 50 cm, C25/30
(fcd = 0.85 * 250 / 1.5 daN/cm2), B450C (fyd = 4500 / 1.15 daN/cm2,
Es = 2.1e6 daN/cm2), clear cover 3 cm, stirrups 8 mm, so the bar axes lie
3 + 0.8 + phi/2 cm from the faces.

Resisting moment under N = 0 with bars on both faces (NTC 2018 4.1.2.3.4.1):
parabola-rectangle concrete (eps_c2 = 0.2 %, eps_cu = 0.35 %, 4.1.2.1.2.1),
elastic-perfectly plastic steel (4.1.2.1.2.2), plane sections, the neutral
axis found by bisection on the equilibrium of forces; the concrete stress
block integrated numerically (2000 strips).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_verifiche_famiglie.cpp",)

import math

fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
Es = 2.1e6
ec2, ecu = 0.002, 0.0035
b, h = 30.0, 50.0


def sigma_c(eps):
    if eps <= 0:
        return 0.0
    if eps < ec2:
        return fcd * (1 - (1 - eps / ec2) ** 2)
    return fcd


def sigma_s(eps):
    return max(-fyd, min(fyd, Es * eps))


def mrd(n_face, phi_mm):
    a = 3.0 + 0.8 + phi_mm / 20.0
    As = n_face * math.pi * (phi_mm / 10.0) ** 2 / 4
    d = h - a

    def forze(x):
        # top fibre at eps_cu (failure by concrete) or bottom bars at the
        # ultimate steel strain; for these sections the concrete governs.
        phi = ecu / x
        nstr = 2000
        C = Mc = 0.0
        for i in range(nstr):
            y = (i + 0.5) * h / nstr  # from the top
            eps = phi * (x - y)
            f = sigma_c(eps) * b * h / nstr
            C += f
            Mc += f * (h / 2 - y)
        es_top = phi * (x - a)
        es_bot = phi * (x - d)
        Ft, Fb = sigma_s(es_top) * As, sigma_s(es_bot) * As
        N = C + Ft + Fb
        M = Mc + Ft * (h / 2 - a) + Fb * (h / 2 - d)
        return N, M

    lo, hi = 0.01, h
    for _ in range(200):
        x = 0.5 * (lo + hi)
        N, _ = forze(x)
        if N > 0:
            hi = x
        else:
            lo = x
    return forze(0.5 * (lo + hi))[1]


# daN cm: the largest hogging moment of the span's envelope, read by the
# test at the start's face, its response-curve part on the line between
# the member's stations (1.97534e6 read as the larger station).
MEd = 1.82526e6
for n, phi in ((2, 8), (6, 20)):
    m = mrd(n, phi)
    print(f"{n} D{phi} per face: MRd = {m:.0f} daN cm, MRd/MEd = {m / MEd:.4f}")
    atteso("per face: MRd", m, [189207, 3023818], 1.51e+04)
    atteso("MRd/MEd", m / MEd, [0.1037, 1.6567], 5.05e-05)
