#!/usr/bin/env python3
"""The vertical bars of a layered wall under a sloping top, billed by hand.
Reference for test_pareti_distinte.cpp (CampoDiLunghezzeInDistinta...).

Units: cm, bar diameters in mm.

Wall 500 long, 30 thick, one storey, its top from 300 at the start to 396 at
the end; cover 3, two layers of phi 14 at 20, horizontal phi 10 (the
fixture of pareti_distinte.py with the top sloping).

- Rows per face from c + phi_O + phi_V/2 at either end, evenly spaced and no
  farther apart than 20: rows = ceil(span / 20) + 1.
- Each bar from the base to G = c + phi_V/2 under the top above it, bent
  across the wall at the top by the distance of the two layers' axes,
  beta = S - 2 c - 2 phi_O - 2 phi_V/2 (as pareti_distinte.py).
- The sheet marks the rows' one shape "da Lmin a Lmax"; the schedule bills
  every length with its count: sum over both faces of each row's length.
  Billed at the longest with the whole count (the fault) it is 2 n Lmax.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pareti_distinte.cpp",)

cop, fiV, fiO, S, L = 3.0, 14, 10, 30.0, 500.0
h0, h1 = 300.0, 396.0
G = cop + fiV / 20.0
beta = S - 2 * cop - 2 * fiO / 10.0 - 2 * fiV / 20.0
bordo = cop + fiO / 10.0 + fiV / 20.0
file_ = math.ceil((L - 2 * bordo) / 20.0 - 1e-9) + 1
atteso("file per faccia", file_, 26, 0)
passo = (L - 2 * bordo) / (file_ - 1)
xs = [bordo + k * passo for k in range(file_)]
lung = [h0 + (h1 - h0) * x / L - G + beta for x in xs]
atteso("L minima", lung[0], 317.80, 5e-3)
atteso("L massima", lung[-1], 412.00, 5e-3)
atteso("passo delle lunghezze", lung[1] - lung[0], 3.768, 5e-4)
somma = 2 * sum(lung)
atteso("somma delle lunghezze", somma, 18974.8, 0.05)
print("alla lunghezza massima (prima della correzione)", round(2 * file_ * lung[-1], 1))
# The weight the schedule and the bill give it: a bar of d mm weighs
# pi d^2 / 4 x 7850 kg/m3, (d / 2000)^2 pi 7850 kg a metre (the handbooks'
# 0.00617 d^2 kg/m); at the longest with the whole count it was 258.89 kg.
kg_m = (fiV / 2000.0) ** 2 * math.pi * 7850
assert abs(kg_m - 0.00617 * fiV ** 2) < 1e-3
atteso("peso Ø14 [kg]", kg_m * somma / 100, 229.29, 0.01)
atteso("peso Ø14 prima [kg]", kg_m * 2 * file_ * lung[-1] / 100, 258.89, 0.01)
