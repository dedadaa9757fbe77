#!/usr/bin/env python3
"""Sliding of a direct footing under a seismic (SLV) combination with the
partial factors of the model's factor groups, by hand, for
test_slittamento_fattori_plinto.cpp.

Footing 200 × 200 × 60 cm, no own weight, SLV combination at the top of the
footing: N = 60000 daN, H = Tx = 8000 daN. Soil at the base φ' = 30°, drained.
Resistance to sliding H ≤ Rd = N · tan δ / γR (EN 1997-1 6.5.3(8), eq. 6.3b,
the cohesion neglected per 6.5.3(10)); δ = 2/3 φ' (EN 1997-1 6.5.3(10), a
smooth base).
Factors (the Italian code's tables, which a new model holds):
- NTC 2018 §6.4.2.1 Tab. 6.4.I, approach 2 (A1+M1+R3): γR = 1.1 on sliding;
  §7.11.5.3.1 Tab. 7.11.II keeps γR = 1.1 for sliding under the seismic action;
- NTC 2008 approach 1, combination 1 (A1+M1+R1): γR = 1.0;
- EN 1997-1 design approach 1 (Annex A, Tab. A.5, R1): γR;h = 1.0.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_slittamento_fattori_plinto.cpp",)

N, H, fi = 60000.0, 8000.0, 30.0
delta = 2.0 / 3.0 * math.radians(fi)
for caso, gR in (("NTC 2018, approccio 2 (R3)", 1.1), ("NTC 2018, approccio 1 (R1)", 1.0),
                 ("EN 1997-1, DA1 (R1)", 1.0)):
    Rd = N * math.tan(delta) / gR
    print(f"{caso}: gammaR = {gR}  Rd = {Rd:.4f} daN  cs = Rd/H = {Rd / H:.6f}")
    atteso("gammaR", gR, [1.1, 1.0, 1.0], 1e-7)
    atteso("Rd", Rd, [19852.92, 21838.21, 21838.21], 0.01)
    atteso("cs", Rd / H, [2.481615, 2.729777, 2.729777], 5e-7)
