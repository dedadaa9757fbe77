#!/usr/bin/python3
"""Reference figures of the span bending check with bars in layers
(test_campata_ca.cpp, CampataCA.BarreInPiuStratiAlleLoroAltezze). Plain Python.

Section 30 x 50 cm, clear cover 3 cm, stirrups D8, 9 D20 on the bottom face
in tension, 2 D20 on the top, C25/30, B450C, N = 0.

Layers (EN 1992-1-1 8.2, NTC 2018 4.1.6.1.4): clear spacing s = max(fi, 20 mm),
a layer holds floor((10 (B - 2 c) - 2 fi_st - fi) / (fi + s)) + 1 bars, layer k
has its axis c + fi_st + fi/2 + k (fi + s) from the face.

Bending (NTC 2018 4.1.2.3.4.2, 4.1.2.1.2): fcd = 0.85 fck / 1.5,
fyd = fyk / 1.15, Es = 200000 MPa, parabola-rectangle eps_c2 = 2,
eps_cu = 3.5 per mille in closed form (resultant 17/21 b x fcd at 99/238 x
from the compressed face), steel elastic-perfectly plastic; the neutral axis
by bisection on N = 0 with the top fibre at eps_cu (the bottom steel stays
below eps_ud = 67.5 per mille: checked).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_campata_ca.cpp",)

import math

fck, fyk = 25.0, 450.0            # MPa
fcd = 0.85 * fck / 1.5
fyd = fyk / 1.15
Es = 200000.0
ecu, eud = 0.0035, 0.0675
B, H = 300.0, 500.0               # mm
c, fst, fi = 30.0, 8.0, 20.0
n_inf, n_sup = 9, 2
A1 = math.pi * fi * fi / 4

s = max(fi, 20.0)
posti = math.floor((B - 2 * c - 2 * fst - fi) / (fi + s) + 1e-9) + 1
atteso("bars a layer holds", posti, 6)
strati = []
resto = n_inf
k = 0
while resto > 0:
    m = min(resto, posti)
    strati.append((m, c + fst + fi / 2 + k * (fi + s)))
    resto -= m
    k += 1
atteso("layers", len(strati), 2)
assert abs(strati[0][1] - 48.0) < 1e-9  # the C++ test's Copriferro 4.8 cm
assert abs(strati[1][1] - 88.0) < 1e-9
a_sup = c + fst + fi / 2


def mrd(inf):
    """Resisting moment (kNm) about the concrete's centroid of the bottom bars
    `inf` (count, depth from the bottom face) with the top bars."""
    barre = [(m * A1, H - a) for m, a in inf] + [(n_sup * A1, a_sup)]   # (area, depth from top)

    def forze(x):
        C = 17.0 / 21.0 * B * x * fcd
        tot, mom = C, C * (H / 2 - 99.0 / 238.0 * x)
        for A, y in barre:
            e = ecu * (x - y) / x
            sg = max(-fyd, min(fyd, Es * e))
            tot += A * sg
            mom += A * sg * (H / 2 - y)
        return tot, mom

    lo, hi = 1.0, H
    for _ in range(200):
        x = 0.5 * (lo + hi)
        if forze(x)[0] > 0:
            hi = x
        else:
            lo = x
    ymax = max(y for _, y in barre)
    assert ecu * (ymax - x) / x < eud
    return forze(x)[1] / 1e6, x


m1, x1 = mrd([(n_inf, strati[0][1])])
m2, x2 = mrd(strati)
print(f"one depth: x = {x1:.2f} mm, MRd = {m1:.3f} kNm")
print(f"layers:    x = {x2:.2f} mm, MRd = {m2:.3f} kNm  ({100 * (m1 / m2 - 1):.2f} % overstated)")
m6, x6 = mrd([(6, strati[0][1])])
print(f"6 D20, one layer: x = {x6:.2f} mm, MRd = {m6:.3f} kNm")
atteso("MRd one depth, kNm", m1, 398.756, 5e-3)
atteso("MRd layered, kNm", m2, 384.004, 5e-3)
atteso("MRd 6 D20 in one layer, kNm", m6, 292.356, 5e-3)
