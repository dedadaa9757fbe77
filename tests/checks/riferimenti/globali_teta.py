#!/usr/bin/env python3
"""Hand references of tests/checks/test_globali_teta.cpp.

Second-order effects, NTC 2018 §7.3.1 (eq. 7.3.2):
    theta = P dr / (V h)
P the vertical load above the storey (G1 + G2 + psi2 Q), dr the design
inter-storey drift, V the storey shear of the seismic action, h the storey
height. theta <= 0.1: negligible; 0.1 < theta <= 0.2: the seismic effects
are amplified by 1 / (1 - theta); 0.2 < theta <= 0.3: a non-linear analysis
is needed; theta > 0.3 is not allowed (redesign).
Units: daN, cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_globali_teta.cpp",)


def teta(P, dr, V, h):
    return abs(P * dr / (V * h))


def classe(t):
    if t <= 0.1:
        return 0
    if t <= 0.2:
        return 1
    if t <= 0.3:
        return 2
    return 3


# --- 1. The example frame, storey 1: the terms as the window prints them
# ("P = %f", "dx = %2.3f", "Vx = %f", "H = %f"), theta by hand from them.
P1 = 321406.25
dx1, dy1 = 1.188, 1.160
Vx1, Vy1 = 89190.09, 89486.33
H1 = 320.0
atteso("P printed", P1, 321406.25)
atteso("dx printed", dx1, 1.188)
atteso("dy printed", dy1, 1.160)
atteso("Vx printed", Vx1, 89190.09)
atteso("Vy printed", Vy1, 89486.33)
atteso("H printed", H1, 320.0)
tx, ty = teta(P1, dx1, Vx1, H1), teta(P1, dy1, Vy1, H1)
print("storey 1: theta x", tx, "theta y", ty, "class", classe(max(tx, ty)))
atteso("theta x storey 1", tx, 0.01338, 1e-5)
atteso("theta y storey 1", ty, 0.01302, 1e-5)
atteso("theta x printed %2.3f", round(tx, 3), 0.013, 1e-9)
atteso("theta y printed %2.3f", round(ty, 3), 0.013, 1e-9)
atteso("class storey 1", classe(max(tx, ty)), 0)

# --- 2. Amplification: a storey of 520000 daN, 65000 daN of shear, 330 cm
# high, drifting 5.1 cm: 0.1 < theta <= 0.2, the effects times 1/(1 - theta).
t = teta(520000, 5.1, 65000, 330)
print("theta", t, "class", classe(t), "factor", 1 / (1 - t))
atteso("theta amplified storey", t, 0.123636, 5e-7)
atteso("class", classe(t), 1)
atteso("factor 1/(1 - theta) (printed %2.3f)", round(1 / (1 - t), 3), 1.141, 1e-9)
# The same storey drifting 10.5 cm: beyond 0.2, non-linear analysis.
t = teta(520000, 10.5, 65000, 330)
print("theta", t, "class", classe(t))
atteso("theta non-linear storey", t, 0.254545, 5e-7)
atteso("class", classe(t), 2)

# --- 3. The three-storey record: storey 1 of 300000 daN, 60000 daN,
# 320 cm, 1.2 cm; a storey without shear or height has no theta at all
# (V h = 0), which the window names instead of dividing.
t = teta(300000, 1.2, 60000, 320)
print("theta storey 1", t)
atteso("theta storey 1 of the record", t, 0.01875, 1e-12)
