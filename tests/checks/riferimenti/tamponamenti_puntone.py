#!/usr/bin/env python3
"""Hand references of the infill masonry values, the equivalent diagonal
strut resistance and the floor accelerations normal to a panel.

- masonry fk of artificial solid/semi-solid units, NTC 2018 Table 11.10.VI
  (daN/cm²), linear interpolation between rows; E = 1000·fk, G = 0.4·E
  (NTC 2018 §11.10.3.4 / Circolare C8 Table C8.5.I ratios);
- diagonal strut of an infill: bed-joint sliding R = τ·L·t/0.6 and corner
  crushing R = 0.8·fk·cos²θ·(Ec·Ic·H·t³/Em)^(1/4), θ = arctan(H/L);
- floor acceleration normal to a panel for the modal combination of the
  out-of-plane force (Circolare 2019 C7.2.3): a_n = mean over the panel
  nodes of (n·a)/980.6 g, n the plan normal of the panel.
Prints the values asserted by test_tamponamenti_puntone.cpp.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_tamponamenti_puntone.cpp",)

import math

# Table 11.10.VI rows fbk -> (class 1..4); class 1 has no 400 row.
TAB = [(20, 12, 12, 12, 12), (30, 20, 22, 22, 22), (50, 30, 33, 34, 35),
       (75, 35, 41, 45, 50), (100, 41, 47, 53, 62), (150, 51, 60, 67, 82),
       (200, 61, 70, 80, 97), (300, 72, 86, 100, 120), (400, None, 104, 120, 143)]


def fk_tab(fbk, c):
    fbk = max(fbk, 20)
    rows = TAB[:8] if c == 1 else TAB
    for lo, hi in zip(rows, rows[1:]):
        if hi[0] > fbk:
            return lo[c] + (hi[c] - lo[c]) * (fbk - lo[0]) / (hi[0] - lo[0]), fbk
    return rows[-1][c], fbk


print("masonry values")
for fbk, c in [(50, 2), (15, 2), (120, 3)]:
    fk, f2 = fk_tab(fbk, c)
    print(f"  fbk {fbk} class {c}: fk {fk:.6f} (fbk -> {f2}) E {1000*fk:.3f} G {400*fk:.3f}")
    atteso("fk", fk, [33, 12, 58.6], 5.86e-05)
    atteso("E", 1000 * fk, [33000, None, None], 0.033)

# Strut: panel 400 x 300 cm, t = 1.5 + 25 + 1.5 = 28 cm, fbk 50 class 2.
L, H, t = 400.0, 300.0, 28.0
fk, _ = fk_tab(50, 2)
E = 1000 * fk
tau = 2.0
a, b = 3.0e5, 30.0**4 / 12.0   # Ec (daN/cm²) and Ic of a 30x30 column (cm^4)
th = math.atan(H / L)
Rs = tau * L * t / 0.6
Rc = 0.8 * fk * math.cos(th)**2 * (a * b * H * t**3 / E) ** 0.25
print(f"strut: theta {math.degrees(th):.6f} sliding {Rs:.4f} crushing {Rc:.4f} R {min(Rs, Rc):.4f}")
atteso("sliding", Rs, 37333.3333, 0.0373)
atteso("crushing", Rc, 23955.7907, 0.024)
atteso("R", min(Rs, Rc), 23955.7907, 0.024)
# A squat panel 600 x 150: crushing governs?
L2, H2 = 600.0, 150.0
th2 = math.atan(H2 / L2)
Rs2 = tau * L2 * t / 0.6
Rc2 = 0.8 * fk * math.cos(th2)**2 * (a * b * H2 * t**3 / E) ** 0.25
print(f"squat: sliding {Rs2:.4f} crushing {Rc2:.4f} R {min(Rs2, Rc2):.4f}")
atteso("crushing", Rc2, 29624.0272, 5.05e-05)
atteso("R", min(Rs2, Rc2), 29624.0272, 5.05e-05)

# Floor accelerations: panel in plan from (100, 50) to (100 + 400 cos30, 50 + 400 sin30).
th = math.radians(30)
n = (-math.sin(th), math.cos(th))
nodes = [[(120.0, 300.0), (-50.0, 80.0)], [(200.0, 500.0), (10.0, -40.0)]]
for i in range(2):
    s = sum(n[0] * nd[i][0] + n[1] * nd[i][1] for nd in nodes) / len(nodes)
    print(f"mode {i+1}: a_n = {s/980.6:.8f} g")
    atteso("a_n", s / 980.6, [0.27168077, 0.02786101], 5.05e-09)
# Stiff confining member (60x60 column): crushing doubles, sliding governs.
b60 = 60.0**4 / 12.0
th = math.atan(H / L)
Rc3 = 0.8 * fk * math.cos(th)**2 * (a * b60 * H * t**3 / E) ** 0.25
print(f"stiff: sliding {Rs:.4f} crushing {Rc3:.4f} R {min(Rs, Rc3):.4f}")
atteso("stiff: sliding", Rs, 37333.3333, 0.0373)
atteso("R", min(Rs, Rc3), 37333.3333, 0.0373)
