#!/usr/bin/env python3
"""Tension steel of a flanged beam section by the rectangular stress block.

Reference for test_progetto_travi.cpp (SezioneConAlaStressBlockAMano). Tee:
effective flange width beff = 80 cm, flange hf = 5 cm on top, web bw = 30
cm, h = 50 cm; bottom bars of 20 mm, axis at a = cover 3 + stirrup 0.8 + 1.0
= 4.8 cm from the bottom face: d = 45.2 cm. C25/30 and B450C (NTC 2018):
fcd = 0.85 fck/1.5 = 141.667 daN/cm2, fyd = 4500/1.15 daN/cm2.

EN 1992-1-1 3.1.7 (3), fck <= 50 MPa: a uniform stress eta fcd (eta = 1) over
the depth lambda x (lambda = 0.8) from the compressed face; 6.1 the bars at
fyd once they yield (eps_s >= fyd/Es with eps_cu = 3.5 permille).

Block within the flange when M <= Mf = beff hf fcd (d - hf/2): a rectangle
beff wide, mu = M/(beff d^2 fcd), y = lambda x = d (1 - sqrt(1 - 2 mu)),
As = beff y fcd / fyd. Otherwise in the web: the overhangs carry
Ff = (beff - bw) hf fcd at lever d - hf/2, the web the rest:
Mw = M - Ff (d - hf/2), y = d (1 - sqrt(1 - 2 Mw/(bw d^2 fcd))),
As = (Ff + bw y fcd)/fyd.
The fewest bars of 20 mm: n = ceil(As / (pi 2^2/4)).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_progetto_travi.cpp",)

beff, hf, bw, h = 80.0, 5.0, 30.0, 50.0
d = h - (3 + 0.8 + 1.0)
fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
Es = 2.0e6
ecu = 0.0035
lam = 0.8
A20 = math.pi * 2.0 ** 2 / 4

Mf = beff * hf * fcd * (d - hf / 2)
assert abs(Mf - 2419666.7) < 0.05


def area_tesa(M):
    if M <= Mf:
        y = d * (1 - math.sqrt(1 - 2 * M / (beff * d * d * fcd)))
        return beff * y * fcd / fyd, y, "flange"
    Ff = (beff - bw) * hf * fcd
    Mw = M - Ff * (d - hf / 2)
    y = d * (1 - math.sqrt(1 - 2 * Mw / (bw * d * d * fcd)))
    return (Ff + bw * y * fcd) / fyd, y, "web"


for M in (2.2e6, 3.0e6):
    As, y, dove = area_tesa(M)
    x = y / lam
    eps_s = ecu * (d - x) / x
    assert eps_s >= fyd / Es
    n = math.ceil(As / A20)
    print(f"M {M:.0f}: block in the {dove}, lambda x {y:.4f}, As {As:.4f}, bars {n}")
    atteso("As", As, [13.0933, 18.3413], 5e-5)
    atteso("bars", n, [5, 6])
