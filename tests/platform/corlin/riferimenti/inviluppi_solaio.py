#!/usr/bin/env python3
"""Hand figures of the member deflection line and the reaction envelopes
(tests/platform/corlin/test_inviluppi.cpp). Units daN, cm.

- A simply supported member, L = 500, q = 5 daN/cm, E = 300000 daN/cm2,
  the 30 x 50 section bending in its strong plane: mid-span deflection
  5 q L^4 / (384 E I).
- Two equal spans L = 400 on three pins, one span loaded by q = 5 or both:
  the three-moment equation gives the central support moment q L^2 / 16
  (one span) or q L^2 / 8 (both); the central reaction is then 5 q L / 8 or
  10 q L / 8, the loaded span's end 7 q L / 16, the unloaded one's -q L / 16.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/corlin/test_inviluppi.cpp",)

E, B, H = 300000.0, 30.0, 50.0
I = B * H**3 / 12
q, L = 5.0, 500.0
atteso("freccia", 5 * q * L**4 / (384 * E * I), 0.0434028, 1e-7)

q, L = 5.0, 400.0
M1 = q * L**2 / 16  # one span loaded
R2_uno = q * L / 2 + 2 * M1 / L
atteso("R centrale una campata", R2_uno, 1250.0)
M2 = q * L**2 / 8
atteso("R centrale due campate", q * L + 2 * M2 / L, 2500.0)
atteso("R estremo caricato", q * L / 2 - M1 / L, 875.0)
atteso("R estremo scarico", M1 / L, 125.0)
