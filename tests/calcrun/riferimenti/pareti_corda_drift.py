#!/usr/bin/env python3
"""Chord-rotation demand of a concrete wall in the linear assessment, by hand.

Reference for test_pareti_corda_pga.cpp. The wall is a plate mesh: its
in-plane chord rotation at a storey is taken as its drift ratio between the
storey levels of its node rows (EN 1998-3 A.3.2.1: the chord rotation is
the deflection at the end of the shear span over the shear span; for a
storey of a wall the drift of its top over its base divided by the storey
height, Circolare 2019 C8.7.2.3.2), the drift measured along the wall:

  drift = mean_top(u . e) - mean_bottom(u . e),  e the wall's plan direction;
  h     = mean_top(z) - mean_bottom(z);           theta = drift / h.

The shear span of an end section is Lv = |M/V| of the wall's forces
through that row (the height of the wall when V = 0), and the demand the
chord-rotation routines read as delta/Lv is delta = theta Lv.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/calcrun/test_pareti_corda_pga.cpp",)


# Case 1: a wall running 3-4-5 in plan (e = (0.6, 0.8)), two nodes a row.
e = (0.6, 0.8)
sotto = [(0.0, 0.10, 0.00), (0.0, 0.10, 0.02)]
sopra = [(300.0, 0.70, 0.05), (300.0, 0.70, 0.07)]


def media(riga):
    z = sum(n[0] for n in riga) / len(riga)
    u = sum(n[1] * e[0] + n[2] * e[1] for n in riga) / len(riga)
    return z, u


z0, u0 = media(sotto)
z1, u1 = media(sopra)
drift, h = u1 - u0, z1 - z0
print(f"case 1: drift={drift:.10f} h={h:.4f} theta={drift / h:.10e}")
atteso("theta", drift / h, 0.0013333333333, 1e-06)

# Case 2: a wall along y (e = (0, 1)) whose top moves back: negative drift;
# rows of three and two nodes at 12 and 312 cm.
e = (0.0, 1.0)
sotto = [(12.0, 0.5, -0.01), (12.0, 0.4, -0.02), (12.0, 0.3, -0.03)]
sopra = [(312.0, 0.9, -0.50), (312.0, 0.8, -0.40)]
z0, u0 = media(sotto)
z1, u1 = media(sopra)
drift, h = u1 - u0, z1 - z0
print(f"case 2: drift={drift:.10f} h={h:.4f} theta={drift / h:.10e}")
atteso("case 2: drift", drift, -0.43, 1e-06)
atteso("theta", drift / h, -0.0014333333333, 1e-06)

# Shear span and delta: M = 3.6e6 daN cm, V = -12000 daN at the base.
M, V, theta = 3.6e6, -12000.0, 0.4 / 300
Lv = abs(M / V)
print(f"Lv={Lv:.4f} delta={theta * Lv:.10f}")

# A combination's drift from its load conditions' drifts (cm): the static
# conditions with their signs, S = sum k d; each seismic condition by its
# magnitude, E = sum |k d| (NTC 2018 §7.3.5 and §3.2.4: the seismic
# action and each of its terms act either way, as the envelopes combine
# the forces); of the two senses S + E and S - E the larger in magnitude.
def drift_combinazione(termini):
    S = sum(k * d for k, d, sism in termini if not sism)
    E = sum(abs(k * d) for k, d, sism in termini if sism)
    return S - E if S < 0 else S + E


def drift_con_segni(termini):
    return sum(k * d for k, d, _ in termini)


casi = [
    [(1.0, 0.10, False), (1.0, 0.40, True), (-0.3, 0.40, True)],
    [(1.0, -0.05, False), (1.0, 0.30, True), (-0.3, 0.20, True)],
    [(1.0, 0.01, False), (1.0, -0.30, True), (0.3, 0.50, True)],
    [(-1.0, 0.25, True)],
    [(1.3, -0.02, False), (1.5, 0.01, False)],
]
for termini in casi:
    d = drift_combinazione(termini)
    print(f"combination drift {d:.6f} (signed sum {drift_con_segni(termini):.6f})")
    atteso("combination drift", d, [0.62, -0.41, 0.46, 0.25, -0.011], 1e-12)
