#!/usr/bin/env python3
"""Pure-bending resisting moment of a rectangular beam section with bars on
both faces, for the span's interaction domain (test_ferri_travata_crea.cpp).

EN 1992-1-1 3.1.7(3): rectangular stress block, depth lambda*x with
lambda = 0.8 and stress eta*fcd with eta = 1 (fck <= 50 MPa);
fcd = alpha_cc fck / gamma_c (alpha_cc = 0.85, NTC 2018 4.1.2.1.1.1).
Steel elastic-perfectly plastic (EN 1992-1-1 3.2.7, horizontal top branch),
fyd = fyk / gamma_s, Es = 200 000 MPa; concrete strain at the top
eps_cu = 0.0035. Strain compatibility for the compressed bars, whose area
displaces concrete inside the block.

Section: b = 300 mm, h = 500 mm, bar axes 40 mm from the faces;
bottom 3 phi 16, top 2 phi 16; C25/30, B450C.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_ferri_travata_crea.cpp",)

import math

b, h, c = 300.0, 500.0, 40.0
fcd = 0.85 * 25.0 / 1.5
fyd = 450.0 / 1.15
Es, ecu = 200000.0, 0.0035
A16 = math.pi * 16.0 ** 2 / 4.0


def mrd(At, Ac):
    """Tension bars At at depth d = h - c, compressed bars Ac at c."""
    d = h - c

    def forze(x):
        es_c = ecu * (x - c) / x
        sc = max(-fyd, min(fyd, Es * es_c))
        es_t = ecu * (d - x) / x
        st = max(-fyd, min(fyd, Es * es_t))
        Fc = 0.8 * x * b * fcd
        # compressed bars inside the block replace concrete
        Fs_c = Ac * (sc - (fcd if 0.8 * x > c else 0.0))
        Ft = At * st
        return Fc, Fs_c, Ft

    lo, hi = 1e-3, h
    for _ in range(200):
        x = 0.5 * (lo + hi)
        Fc, Fsc, Ft = forze(x)
        if Fc + Fsc - Ft > 0:
            hi = x
        else:
            lo = x
    Fc, Fsc, Ft = forze(x)
    M = Fc * (d - 0.4 * x) + Fsc * (d - c)  # about the tension bars, N mm
    return x, M


for nome, At, Ac in (("sagging (bottom 3phi16 in tension)", 3 * A16, 2 * A16),
                     ("hogging (top 2phi16 in tension)", 2 * A16, 3 * A16)):
    x, M = mrd(At, Ac)
    print(f"{nome}: x = {x:.3f} mm, MRd = {M / 1e6:.4f} kN m = {M / 1e4:.2f} daN m")
    atteso("kN m", M / 10000.0, [10252.69, 6939.17], 0.00505)
