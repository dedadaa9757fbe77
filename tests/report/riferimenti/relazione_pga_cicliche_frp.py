"""Cells of the assessment chapters for the records the test sets by hand
(test_relazione_pga_cicliche_frp.cpp, CelleDaRecordImpostati and
FlessioneStrisceSlcDaiRecord).

Units as the report prints them: the records keep shears in N (1 daN =
10 N), moments in daN cm (1 daN m = 100 daN cm); forces and moments are
whole numbers, ratios two decimals; a ratio above 10000 is the run's mark
of no demand and prints "-"; the outcome of a cyclic row is the member's
cyclic outcome byte (0 "V", the failure code 222 of Circolare 2019
C8.7.2.3.5 "NV"); a bending section is satisfied when its ratio is at
least 1 (NTC 2018 4.1.2.3.4.2, MEd <= MRd).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_relazione_pga_cicliche_frp.cpp",)



def intero(v):
    t = f"{v:.0f}"
    atteso("v", v, [12346, 6543, 15000, 5000, 9876, None, 12346, -1234.4, 12346, -1234.4, 11728], 0.505)
    return "0" if t == "-0" else t


def coeff(s):
    return "-" if s > 10000 else f"{s:.2f}"


# Column, first and second stirrup block (N, ratios).
print("colonna blocco 1:",
      intero(123456 / 10), intero(65432 / 10), intero(150000 / 10), intero(50000 / 10),
      coeff(100000), coeff(0.7642), "NV")
print("colonna blocco 2:", coeff(10000), coeff(3.456), "NV")
# Span, first block.
print("campata blocco Ini:", intero(98764 / 10), intero(0 / 10), intero(123456 / 10),
      coeff(1.25), coeff(100000), "V")
# FRP span at SLC, middle section: N, M (daN cm), NRd, MRd, ratio.
N, M, MRd, S = -1234.4, 1234567.0, 1172839.0, 0.95
print("FRP SLC mezzeria:", intero(N), intero(M / 100), intero(N), intero(MRd / 100), coeff(S),
      "V" if S >= 1 else "NV", "(MRd/M =", f"{MRd / M:.4f})")
# The composite's design strain (CNR-DT 200 R1/2013 4.2.2.3, eps_fdd =
# ffdd / Ef) of the strip in the middle section, 0.0058027 in
# tests/checks/riferimenti/travi_frp_modello.py, printed with five decimals.
print("FRP eps_fdd:", f"{0.0058027:.5f}", "(two decimals would give", f"{0.0058027:.2f})")
