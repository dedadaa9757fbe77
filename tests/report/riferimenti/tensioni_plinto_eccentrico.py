#!/usr/bin/env python3
"""Hand reference of test_relazione_tensioni_plinto_eccentrico.cpp: the
largest soil pressure under a rigid direct footing carrying a column off its
centre, on a soil that takes no tension (linear pressure on the part of the
footprint in contact).

Model: one column 30 x 30 cm, 300 cm high, fixed at its foot, a vertical load
of 60 000 daN at its head in a permanent condition (Gk, structural); the
footing B x L = 200 x 180 cm (B along x), H = 60 cm, the column's axis
moved by ecc along x from the footing's centre. Reinforced concrete
2500 daN/m3.

Base resultant (equilibrium of the footing, moments about its centre):
  N = gamma_G1 * (P + Wc + Wf)
  M = gamma_G1 * (P + Wc) * ecc          (only the column's force is off centre)
  e = M / N
Pressure (no tension, rigid footing, uniaxial eccentricity):
  e <= B/6 (resultant inside the kern):  s_max = N / (B L) * (1 + 6 e / B)
  e >  B/6 (part of the base lifts):     s_max = 2 N / (3 L (B/2 - e))
(Bowles, Foundation Analysis and Design, 4-7; EN 1997-1 Annex D.)

Partial factors on the permanent actions (NTC 2018 Tab. 6.2.I, D.M.
17/01/2018 2.5.3): set A1 gamma_G1 = 1.3; set A2 and the service
combinations (characteristic, frequent, quasi-permanent, 2.5.3) 1.0.
Pressures in daN/cm2, printed in the report with two decimals.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_relazione_tensioni_plinto_eccentrico.cpp",)


P = 60000.0                      # daN, load at the column's head
Wc = 30 * 30 * 300 * 0.0025      # daN, column's own weight
B, L, H = 200.0, 180.0, 60.0     # cm
Wf = B * L * H * 0.0025          # daN, footing's own weight


def pressione(ecc, gamma):
    N = gamma * (P + Wc + Wf)
    M = gamma * (P + Wc) * ecc
    e = M / N
    if e <= B / 6:
        s = N / (B * L) * (1 + 6 * e / B)
    else:
        s = 2 * N / (3 * L * (B / 2 - e))
    return N, e, s


for ecc in (20.0, 60.0):
    for nome, g in (("A1", 1.3), ("SLE", 1.0)):
        N, e, s = pressione(ecc, g)
        print(f"ecc {ecc:4.0f}  {nome:3s}  N {N:9.1f} daN  e {e:7.3f} cm  "
              f"(B/6 = {B / 6:.3f})  s_max {s:.4f} daN/cm2  -> {s:.2f}")
        atteso("s_max", s, [3.7, 2.85, 7.08, 5.45], 0.00505)
        atteso("daN/cm2  ->", s, [3.7, 2.85, 7.08, 5.45], 0.00505)
