#!/usr/bin/env python3
"""Reference texts of the number formats of the result tables, written by
printf-style formatting outside our code.

- Rotations in the envelope tables: one significant digit, exponent without
  leading zeros ("%1.0e" trimmed): 0.003 -> 3E-3, 2.7e-12 -> 3E-12, 0 -> 0E+0;
  a value that is not a number (NaN, infinite) is no figure: "-".
- Member envelopes: forces to the unit, moments from daN*cm to daN*m
  (divided by 100) to the unit: -123456 daN*cm -> -1235.
- Stations of a member in the envelope tables: j = 0, n div 2, n at
  X = j * L / n: L 400 cm n 4 -> 0, 200, 400; L 500 n 5 -> 0, 200, 500;
  n 1 -> 0 and L.
- Per-condition member tables: stations k = 1, n div 2 + 1, n + 1 at
  X = (k - 1) * L / n, two decimals for the forces, moments in daN*m.
- Reaction moments: sign reversed and divided by 100: +12345 daN*cm ->
  -123.450000 (envelopes, "%f"), +500 daN*cm -> -5.00 (per condition).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_risultati.cpp",)



def esp(v):
    t = "%.0E" % v
    atteso("v", v, [0.003, -0.0005, 1.234e-12, 1.234e-12, None, 0.0123], 1e-06)
    m, e = t.split("E")
    segno, cifre = e[0], e[1:].lstrip("0") or "0"
    return m + "E" + segno + cifre


for v in (0.003, -0.0005, 2.7e-12, 1.234e-12, 0.0, 0.0123):
    print("%r -> %s" % (v, esp(v)))
    atteso("v", v, [0.003, -0.0005, 1.234e-12, 1.234e-12, None, 0.0123], 1e-06)
for v in (float("nan"), float("inf")):
    print("%r -> %s" % (v, "-" if v != v or abs(v) == float("inf") else esp(v)))
print("momento -123456 daNcm -> %1.0f" % (-123456 / 100))
for L, n in ((400, 4), (500, 5), (300, 1)):
    st = sorted({0, n // 2, n})
    print("L %d n %d -> %s" % (L, n, ", ".join("%1.0f" % (j * L / n) for j in st)))
print("reazione +12345 daNcm -> %f" % (-12345 / 100))
print("reazione +500 daNcm -> %1.2f" % (-500 / 100))
