#!/usr/bin/env python3
"""Units of the DORAR.CA files (tests/modules/dorarca/test_dorarca.cpp,
DorarCAFormato.UnitaEFormatiDeiNumeri): the model's daN*cm, cm, daN/cm2,
daN and cm2 to the filing's kNm, m, N/mm2, kN and m2
(1 daN = 10 N, 1 daN*cm = 0.1 N*m), printed with two decimals.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca.cpp",)

# 1 234 560 daN*cm = 12 345 600 N*cm = 123 456 N*m = 123.456 kNm
M = 1234560 * 10 / 100 / 1000
atteso("M kNm", round(M, 2), 123.46, 5e-3)
# 450 cm = 4.50 m
atteso("L m", 450 / 100, 4.50, 5e-3)
# fck 250 daN/cm2 = 2500 N / 100 mm2 = 25 N/mm2
atteso("fck N/mm2", 250 * 10 / 100, 25.00, 5e-3)
# -12 345 daN = -123 450 N = -123.45 kN
atteso("N kN", -12345 * 10 / 1000, -123.45, 5e-3)
# 2500 cm2 = 0.25 m2
atteso("A m2", 2500 / 10000, 0.25, 5e-3)
# 200 and 300 daN/m2 = 2.00 and 3.00 kN/m2
atteso("Qk kN/m2", [200 * 10 / 1000, 300 * 10 / 1000][0], 2.00, 5e-3)
atteso("Qk kN/m2 (2)", 300 * 10 / 1000, 3.00, 5e-3)
print(f"M = {M:.2f} kNm, L = 4.50 m, fck = 25.00 N/mm2")
