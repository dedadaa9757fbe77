#!/usr/bin/env python3
"""Punching of a floor strip's topping under its largest point load
(test_verifica_solaio_trave_cont.cpp, PunzonamentoNonSoddisfattoAvvisoDellaCampata).

Slab without shear reinforcement, EN 1992-1-1 6.4.4 / NTC 2018 4.1.2.3.5.1
with the least resistance v_min = 0.035 k^1.5 fck^0.5 (MPa),
k = 1 + sqrt(200 / d) <= 2 (d in mm), on the perimeter 4 h + 20 cm of a
20 x 20 cm imprint spread at 45 degrees through the topping h, and the
design load 1.5 P.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_verifica_solaio_trave_cont.cpp",)

h, c, fck = 4.0, 2.0, 250.0          # cm, cm, daN/cm2 (C25/30)
d_mm = 10 * (h - c)
k = min(1 + math.sqrt(200 / d_mm), 2.0)
vmin = 0.035 * k**1.5 * math.sqrt(0.0980665 * fck)   # MPa
u = 4 * h + 20
VRd = h * u * vmin * 10.197                          # daN (1 MPa = 10.197 daN/cm2)
print(f"k {k:.3f}, vmin {vmin:.5f} MPa, u {u:.0f} cm, VRd {VRd:.4f} daN")
atteso("VRd [daN]", VRd, 719.7444, 0.01)
atteso("VRd / (1.5 x 300)", VRd / 450.0, 1.599432, 1e-5)
for P in (600.0, 300.0):
    Ed = 1.5 * P
    print(f"P {P:.0f} daN: VEd {Ed:.0f} daN, VRd / VEd = {VRd / Ed:.5f}, "
          f"{'satisfied' if VRd >= Ed else 'NOT satisfied'}")
