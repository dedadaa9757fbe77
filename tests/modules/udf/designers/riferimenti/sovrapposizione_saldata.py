#!/usr/bin/env python3
"""Purlins lapped over a supporting beam and welded, by hand.

Two fillet welds along the purlin's edges over the beam's flange, each of
length L = b_support / cos a. Simplified method (EN 1993-1-8 4.5.3.3):
Fw,Ed <= Fw,Rd = fvw,d a, fvw,d = fu / (sqrt3 beta_w gamma_M2), gamma_M2 =
1.25 (NTC 2018 Tab. 4.2.XII), beta_w 0.85 for S275 (Table 4.1), fu of the
weaker part. Effective length Lw = L - 2 a, at least max(30, 6 a) (4.5.2);
long joints beyond 150 a: beta_Lw = 1.2 - 0.2 Lw / (150 a) <= 1 (4.11).
Throats from 3 mm up to 0.7 t_min (our limit), the least that holds.
Forces per mm on the two welds (b the purlin's width, e = h_purlin / 2
the height of the purlin's axis over the welds; our distribution):
along  N / (2 Lw) + Mz / (b Lw); across  Vy / (2 Lw);
normal V / (2 Lw) + (Mt + Vy e) / (b Lw) + (M + N e) / (2 Lw^2 / 6);
Fw,Ed the resultant of the three. Units mm, N, N mm.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM2 = 1.25
R3 = math.sqrt(3)
IPE120 = dict(h=120, b=64, tf=6.3)
IPE300 = dict(b=150, tf=10.7)


def progetta(arc, app, N, V, Vy=0.0, Mt=0.0, M=0.0, Mz=0.0, angolo=0.0, fu=430, bw=0.85):
    L = app["b"] / math.cos(math.radians(angolo))
    fvw = fu / (R3 * bw * GM2)
    amax = math.floor(0.7 * min(arc["tf"], app["tf"]) + 1e-9)
    b, e = arc["b"], arc["h"] / 2
    for a in range(3, amax + 1):
        Lw = L - 2 * a
        if Lw < max(30, 6 * a):
            break
        bl = min(1.0, 1.2 - 0.2 * Lw / (150 * a)) if Lw > 150 * a else 1.0
        FwRd = fvw * a * bl
        qL = N / (2 * Lw) + Mz / (b * Lw)
        qT = Vy / (2 * Lw)
        qN = V / (2 * Lw) + (Mt + Vy * e) / (b * Lw) + (M + N * e) / (2 * Lw * Lw / 6)
        q = math.sqrt(qL ** 2 + qT ** 2 + qN ** 2)
        if q <= FwRd:
            return dict(a=a, L=L, Lw=Lw, q=q, FwRd=FwRd, r=q / FwRd, fvw=fvw, amax=amax)
    return dict(a=None, L=L, amax=amax)


# L: IPE 120 purlin S275 ending on an IPE 300 S275, square: N 5 kN, V 8 kN,
# Vy 1 kN; throat 3 mm.
c = progetta(IPE120, IPE300, 5e3, 8e3, 1e3)
atteso("fvw,d (N/mm2)", c["fvw"], 233.6571, 5e-4)
atteso("L: weld length (mm)", c["L"], 150.0, 1e-9)
atteso("L: throat (mm)", c["a"], 3, 0)
atteso("L: ratio", c["r"], 0.113675, 5e-6)
# M: N 50 kN, V 100 kN, Vy 1 kN: 3 mm does not hold, 4 mm does.
m = progetta(IPE120, IPE300, 50e3, 100e3, 1e3)
atteso("M: throat (mm)", m["a"], 4, 0)
atteso("M: ratio", m["r"], 0.881728, 5e-6)
# N: N 80 kN, V 150 kN: no throat up to 0.7 x 6.3 -> 4 mm holds.
n = progetta(IPE120, IPE300, 80e3, 150e3, 1e3)
assert n["a"] is None and n["amax"] == 4
# O: skewed 30 degrees: L = 150 / cos 30.
o = progetta(IPE120, IPE300, 5e3, 8e3, 1e3, angolo=30)
atteso("O: weld length (mm)", o["L"], 173.2051, 5e-4)
atteso("O: ratio", o["r"], 0.090698, 5e-6)
# The joint module's frames, over an IPE 300 beam or a lattice girder's top
# chord of that profile: a lone purlin (N 5 kN, V 8 kN) and two in line
# over the support, their forces added (N 10 kN, V 16 kN), the moments kept
# by the continuous purlin.
atteso("P: lone purlin ratio", progetta(IPE120, IPE300, 5e3, 8e3)["r"], 0.104522, 5e-6)
atteso("Q: two purlins ratio", progetta(IPE120, IPE300, 10e3, 16e3)["r"], 0.209045, 5e-6)
