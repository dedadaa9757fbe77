#!/usr/bin/env python3
"""Hand reference of tests/checks/test_diagrammi_combinazioni.cpp.

An L-shaped frame, statically determinate: a column fixed at its foot
(0,0,0) up to (0,0,300) cm, and from its head a cantilever beam 200 cm long
along x.  Load conditions:
  G  (permanent)  q = 5 daN/cm downward along the beam;
  Q  (variable)   P = 1000 daN downward at the beam's tip;
  E  (seismic)    H = 800 daN along +x at the column's head.
Bending moments by statics (daN*cm), all of them about +y so that on each
member the three conditions bend the same way:
  beam, s cm from the tip:    M_G = q s^2 / 2,  M_Q = P s,  M_E = 0;
  column, at height z:        M_G = q L^2 / 2,  M_Q = P L,  M_E = H (h - z).
Combinations, written out with the coefficients of the combination tables
(NTC 2018 §2.5.3: fundamental 2.5.1, seismic 2.5.5, characteristic (rare)
2.5.2, frequent 2.5.3, quasi-permanent 2.5.4; psi2 = 0.3, psi1 = 0.5):
  SLU 1:  1.3 G + 1.5 Q
  SLU 2:  G + 0.3 Q +- E            (seismic: both signs)
  rare:   G + Q
  frequent: G + 0.5 Q
  quasi-permanent: G + 0.3 Q
The envelope of the SLU kind is, station by station, the largest and least
of SLU 1, SLU 2 (+E) and SLU 2 (-E).
Stations: the member's 8 divisions (9 stations).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_diagrammi_combinazioni.cpp",)

q, P, H = 5.0, 1000.0, 800.0
L, h = 200.0, 300.0


def beam(k):
    s = L - L * k / 8
    return q * s * s / 2, P * s, 0.0


def column(k):
    z = h * k / 8
    return q * L * L / 2, P * L, H * (h - z)


def combos(g, qq, e):
    s1 = 1.3 * g + 1.5 * qq
    s2 = g + 0.3 * qq
    return s1, s2 + e, s2 - e, g + qq, g + 0.5 * qq, g + 0.3 * qq


for name, f in (("column", column), ("beam", beam)):
    for k in (0, 4, 8):
        g, qq, e = f(k)
        c = combos(g, qq, e)
        env = (max(c[0], c[1], c[2]), min(c[0], c[1], c[2]))
        print(f"{name} station {k}: G {g:.1f} Q {qq:.1f} E {e:.1f} | SLU1 {c[0]:.1f} SLU2+ {c[1]:.1f} "
              f"SLU2- {c[2]:.1f} | rara {c[3]:.1f} freq {c[4]:.1f} perm {c[5]:.1f} | inv max {env[0]:.1f} min {env[1]:.1f}")
        atteso("G", g, [100000, 100000, 100000, 100000, 25000, None], 0.1)
        atteso("Q", qq, [200000, 200000, 200000, 200000, 100000, None], 0.2)
        atteso("E", e, [240000, 120000, None, None, None, None], 0.24)
        atteso("SLU1", c[0], [430000, 430000, 430000, 430000, 182500, None], 0.43)
        atteso("SLU2+", c[1], [400000, 280000, 160000, 160000, 55000, None], 0.4)
        atteso("SLU2-", c[2], [-80000, 40000, 160000, 160000, 55000, None], 0.16)
        atteso("rara", c[3], [300000, 300000, 300000, 300000, 125000, None], 0.3)
        atteso("freq", c[4], [200000, 200000, 200000, 200000, 75000, None], 0.2)
        atteso("perm", c[5], [160000, 160000, 160000, 160000, 55000, None], 0.16)
        atteso("inv max", env[0], [430000, 430000, 430000, 430000, 182500, None], 0.43)
        atteso("min", env[1], [-80000, 40000, 160000, 160000, 55000, None], 0.16)
