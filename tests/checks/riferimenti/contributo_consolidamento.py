#!/usr/bin/env python3
"""What a concrete jacket or widening adds to an existing section, by hand.

Reference for test_contributo_consolidamento.cpp. mm and N/mm2.
Circolare 2019 C8.7.4.2.1: the jacketed member is worked as monolithic; the
program brings the old and the new stirrups to one two-leg set that carries
the same truss shear, V = legs A(de) fye (Z - c)/se + ns 2 A(ds) fys (Z' - c)/ss,
and one concrete strength weighted by area, fcc = (fc A0 + fcj Aa)/(A0 + Aa).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_contributo_consolidamento.cpp",)

import math

A = lambda d: math.pi * d * d / 4

# Column 300 x 300, cover 30, stirrups 2 phi 6 / 200 at 220, fc 15; jacket
# 75 mm a side, phi 8 / 100 at 450, fcj 30.
B = H = 300.0
c = 30.0
Bn, Hn = B + 150, H + 150
V = 2 * A(6) * 220 * (H - c) / 200 + 2 * 2 * A(8) * 450 * (Hn - c) / 100
deq = math.sqrt(2 * V * 100 / (math.pi * 450 * (Hn - c)))
fcc = (15 * B * H + 30 * (Bn * Hn - B * H)) / (Bn * Hn)
print(f"jacket: B'={Bn} H'={Hn} V={V:.4f} d_eq={deq:.6f} s_eq=100 fcc={fcc:.6f}")
atteso("d_eq", deq, 11.561018, 5.05e-07)
atteso("s_eq=100 fcc", fcc, 23.333333, 5.05e-07)

# Kind 13 on a rectangular beam 300 x 600 (web 600): widenings 100 left only,
# height 450 (>= 0.666 x 600 = 399.6), phi 8 / 150 at 450, fcj 30; existing
# 2 phi 8 / 200 at 220, fc 15, cover 30: one side, the strengthening term once.
V13 = 2 * A(8) * 220 * (600 - 30) / 200 + 1 * 2 * A(8) * 450 * (450 - 30) / 150
s13 = math.pi * 8 * 8 * 450 * (450 - 30) / (2 * V13)
f13 = (15 * 300 * 600 + 30 * 100 * 450) / (300 * 600 + 100 * 450)
print(f"kind 13: B'=400 H'=450 V={V13:.4f} s_eq={s13:.6f} fcc={f13:.6f}")
atteso("s_eq", s13, 100.158983, 5.05e-07)
atteso("fcc", f13, 18, 1.8e-05)
