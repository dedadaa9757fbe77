#!/usr/bin/env python3
"""Bending resistance of a floor rib module, by hand, for
test_verifica_solaio_trave_cont.cpp.

NTC 2018 4.1.2.3.4.2 (and EN 1992-1-1 3.1.7(3)): rectangular stress block of
depth 0.8 x at fcd, ultimate concrete strain 3.5 per mille; steel elastic -
perfectly plastic at fyd. Tension steel As at effective depth d.

Sagging (topping in compression), neutral axis in the topping:
    x = As fyd / (0.8 fcd B),  MRd = As fyd (d - 0.4 x)
Hogging (rib bottom in compression, width bo):
    x = As fyd / (0.8 fcd bo), MRd = As fyd (d - 0.4 x)
Steel yields when eps_s = 3.5e-3 (d - x) / x >= fyd / Es.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checkdata/test_verifica_solaio_trave_cont.cpp",)

import math

B, bo, s, H = 50.0, 10.0, 4.0, 24.0
fcd = 0.85 * 0.83 * 300 / 1.5        # daN/cm2, C25/30 (Rck 300)
fyd = 4500 / 1.15                    # B450C
Es = 2100000.0
cop, phi = 2.0, 12
d = H - cop - phi / 20
As = 2 * math.pi * phi**2 / 400
for name, width in (("sagging", B), ("hogging", bo)):
    x = As * fyd / (0.8 * fcd * width)
    eps = 3.5e-3 * (d - x) / x
    M = As * fyd * (d - 0.4 * x)
    print(f"{name}: fcd {fcd:.4f} fyd {fyd:.4f} d {d:.2f} As {As:.6f} x {x:.6f} "
          f"(steel strain {eps*1000:.3f} per mille, yields: {eps >= fyd / Es}) MRd {M:.4f} daN cm")
    atteso("fcd", fcd, [141.1, 141.1], 0.000141)
    atteso("d", d, [21.4, 21.4], 2.14e-05)
    atteso("x", x, [1.568231, 7.841155], 5.05e-07)
    atteso("MRd", M, [183861.2255, 161652.3247], 0.184)
# Over-reinforced hogging: 6 bars of 20 mm in the 10 cm rib, steel below yield:
# 0.8 fcd bo x = As Es 3.5e-3 (d - x) / x  ->  quadratic in x.
As2 = 6 * math.pi * 20**2 / 400
d2 = H - cop - 20 / 20
a, bq, c = 0.8 * fcd * bo, As2 * Es * 3.5e-3, -As2 * Es * 3.5e-3 * d2
x = (-bq + math.sqrt(bq * bq - 4 * a * c)) / (2 * a)
sig = Es * 3.5e-3 * (d2 - x) / x
M = 0.8 * fcd * bo * x * (d2 - 0.4 * x)
print(f"over-reinforced hogging: x {x:.6f} steel stress {sig:.4f} MRd {M:.4f} daN cm")
atteso("over-reinforced hogging: x", x, 18.278011, 5.05e-07)
atteso("MRd", M, 282430.2247, 0.282)
