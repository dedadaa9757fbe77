#!/usr/bin/env python3
"""Hand figures of the 3D steel of a TBS span
(tests/modules/prem/test_prem_armatura.cpp): the TBS2 preset (plate
300 wide and 10 thick, beam 400 high; lattice pitch 500, 2 halved modules
at each end, bars of 12; end plates 20 long, the beam passing each support
section by 100; stirrups of 8, 7 per end at 94 from 50) on a span of
L = 6000 mm between its support sections. mm, kg/m3.

- Lattice from x0 = 20/2 - 100 = -90 over Lr = L + 2 (100 - 20/2) = 6180:
  T = floor(Lr / P) whole pitches, R = Lr - T P; M = 2 (T + 2) bars per
  lattice, each spanning half a module: the 2 at each end half of P/2, the
  next 2 half of P/2 + R/2, P/2 between (the node rule of travate_prem.py), zig-zag between the bottom point
  (-104.549, 0) and the top point (-12.451, 375) of the cross-section
  (their place: test_prem_sezione.cpp); a bar's length is
  sqrt(dx^2 + h^2), dx its half module, h the rise in the section.
- Weight of the bars: 7850 x pi d^2 / 4 x length.
- Stirrups: 7 at each end, x = 50 + 94 (i - 1) and L - 50 - 94 (i - 1).
- Plate: 300 x 10 x L and two end pieces 300 x 10 x 20, at 7850.
- A stud 100 high, shank 16, head 22 x 8: pi 16^2/4 (100 - 8) + pi 22^2/4 8.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/prem/test_prem_armatura.cpp",)

L, P, n, d = 6000.0, 500.0, 2, 12.0
x0 = 20 / 2 - 100
Lr = L + 2 * (100 - 20 / 2)
atteso("inizio reticolo", x0, -90.0)
atteso("lunghezza reticolo", Lr, 6180.0)
T = math.floor(Lr / P)
R = Lr - T * P
M = 2 * (T + n)
atteso("aste per traliccio", M, 28)
r = P / 2 + R / n
mezzi = [P / 4] * n + [r / 2] * n + [P / 2] * (M - 4 * n) + [r / 2] * n + [P / 4] * n
assert abs(sum(mezzi) - Lr) < 1e-9
yA, zA, yC, zC = -104.54871, 0.0, -12.45129, 375.0
h = math.hypot(yC - yA, zC - zA)
lung = [math.hypot(dx, h) for dx in mezzi]
atteso("diagonale di estremita", lung[0], 405.872, tol=1e-3)
atteso("diagonale di transizione", lung[2], 421.909, tol=1e-3)
atteso("diagonale corrente", lung[M // 2], 460.008, tol=1e-3)
tot = 2 * sum(lung)
atteso("lunghezza delle due reticolari (mm)", tot, 25022.5455, tol=1e-3)
peso = 7850 * math.pi * d ** 2 / 4 * tot / 1e9
atteso("peso delle reticolari (kg)", peso, 22.21537, tol=1e-4)

staffe = [50 + 94 * (i - 1) for i in range(1, 8)]
atteso("ultima staffa a sinistra", staffe[-1], 614.0)
atteso("ultima staffa a destra", L - staffe[-1], 5386.0)

vol_piatto = 300 * 10 * (L + 2 * 20) / 1e9
atteso("volume del piatto (m3)", vol_piatto, 0.01812, tol=1e-9)
atteso("peso del piatto (kg)", vol_piatto * 7850, 142.242, tol=1e-6)
atteso("volume di un piolo (mm3)", math.pi * 16 ** 2 / 4 * (100 - 8) + math.pi * 22 ** 2 / 4 * 8, 21538.76, tol=1e-2)
