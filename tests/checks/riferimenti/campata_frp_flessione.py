#!/usr/bin/env python3
"""A 30 x 50 span with one FRP layer on its bottom face under two load
combinations, by hand: the governing combination changes with the FRP.

CNR-DT 200 R1/2013 4.2.2.3: plane sections; concrete parabola-rectangle
(NTC 2018 4.1.2.1.2.1, ec2 = 2 per mille, ecu = 3.5 per mille) through the
stress-block factors psi and lambda in closed form; bars elastic-perfectly
plastic (NTC 2018 4.1.2.1.2.2); FRP linear to its design strain efd (4.33).
Region 1: the FRP at efd; region 2: the concrete at ecu. Equilibrium
(4.36), moment (4.37), gamma_Rd = 1.0 (table 3.3). N = 0 (a beam).

Section: b 30, h 50, cover 4 cm (d 46, d2 4); 3 phi 16 below, 2 phi 16
above; C25/30 fcd = 0.85 25/1.5; B450C fyd = 450/1.15; FRP one layer
0.165 mm x 200 mm (Af 0.33 cm2), Ef 230 GPa, efd 0.00725332 (intermediate
debonding, (4.35), as riferimenti/trave_frp_flessione.py), ffdd 1668.26 MPa
(= efd Ef); no strain before bonding.

Combination 0: M = +9.0e5 daN cm (bottom in tension);
combination 1: M = -5.4e5 daN cm (top in tension).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_campata_frp.cpp",)

import math

b, h, c = 30.0, 50.0, 4.0
d, d2 = h - c, c
Ainf = 3 * math.pi * 1.6 ** 2 / 4
Asup = 2 * math.pi * 1.6 ** 2 / 4
fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
Es = 2.0e6
e2, ecu = 0.002, 0.0035
Af = 0.165 * 200 / 100
Ef = 2.3e6
efd = 0.00725332


def blocco(ec):
    """psi, lambda of the parabola-rectangle for a top strain ec."""
    if ec <= e2:
        I0 = ec ** 2 / e2 - ec ** 3 / (3 * e2 ** 2)
        I1 = 2 * ec ** 3 / (3 * e2) - ec ** 4 / (4 * e2 ** 2)
    else:
        I0 = ec - e2 / 3
        I1 = 5 * e2 ** 2 / 12 + (ec ** 2 - e2 ** 2) / 2
    return I0 / ec, 1 - I1 / (ec * I0)


def mrd(As1, As2, af):
    """MRd with As1 in tension, As2 compressed, af of FRP on the tension face."""
    def stato(x):
        if af > 0:
            k = efd / (h - x)
            if k * x > ecu:
                k = ecu / x
        else:
            k = ecu / x
        ec = k * x
        s1 = max(-fyd, min(fyd, Es * k * (d - x)))
        s2 = max(-fyd, min(fyd, Es * k * (x - d2)))
        psi, lam = blocco(ec)
        C = psi * b * x * fcd
        Ff = af * Ef * k * (h - x) if af > 0 else 0.0
        return C + As2 * s2 - As1 * s1 - Ff, C * (d - lam * x) + As2 * s2 * (d - d2) + Ff * (h - d)
    lo, hi = 1e-6, h - 1e-9
    for _ in range(200):
        m = (lo + hi) / 2
        if stato(m)[0] < 0:
            lo = m
        else:
            hi = m
    return stato((lo + hi) / 2)[1]


M = [9.0e5, -5.4e5]
piu0, meno0 = mrd(Ainf, Asup, 0), mrd(Asup, Ainf, 0)
piuF = mrd(Ainf, Asup, Af)
r0 = [piu0 / M[0], meno0 / -M[1]]
rF = [piuF / M[0], meno0 / -M[1]]
print(f"plain: MRd+ {piu0:.1f}  MRd- {meno0:.1f}  ratios {r0[0]:.5f} {r0[1]:.5f} -> governs {r0.index(min(r0))}")
atteso("plain: MRd+", piu0, 1024286.5, 0.0505)
atteso("MRd-", meno0, 693336.4, 0.0505)
atteso("ratios", r0[0], 1.1381, 5.05e-06)
atteso("r0[1]", r0[1], 1.28396, 5.05e-06)
print(f"FRP:   MRd+ {piuF:.1f}  ratios {rF[0]:.5f} {rF[1]:.5f} -> governs {rF.index(min(rF))}")
atteso("ratios", rF[0], 1.40138, 5.05e-06)
atteso("rF[1]", rF[1], 1.28396, 5.05e-06)
print(f"ffdd {efd * 230000:.2f} MPa")
atteso("ffdd", efd * 230000, 1668.26, 0.00505)
print(f"bars: Ainf {Ainf:.4f} (3 phi 16)  Asup {Asup:.4f} (2 phi 16)  Atot {Ainf + Asup:.4f} cm2")
atteso("bars: Ainf", Ainf, 6.0319, 5.05e-05)
atteso("(3 phi 16)  Asup", Asup, 4.0212, 5.05e-05)
atteso("(2 phi 16)  Atot", Ainf + Asup, 10.0531, 5.05e-05)
