#!/usr/bin/env python3
"""Anchorage and lap lengths of the examples' column bars, by hand.
Reference for test_pilastrate_ancoraggi.cpp.

Clauses (EN 1992-1-1:2004; NTC 2018 4.1.2.1.1.4 and 4.1.6.1.4 with the
Circolare 2019 take the same bond stress):
  Fig. 8.2 a)          vertical bars (45 <= alpha <= 90 degrees): good bond,
                       eta1 = 1.
  8.4.2 (8.2)          fbd = 2.25 eta1 eta2 fctk,0.05/gamma_c, eta2 = 1
                       (phi <= 32); fctk,0.05 = 0.7 * 0.30 fck^(2/3).
  8.4.3 (8.3)          lb,rqd = (phi/4) fyd/fbd, fyd = fyk/1.15.
  8.4.4 (8.4), (8.6)   lbd = lb,rqd (alpha = 1) >= max(0.3 lb,rqd, 10 phi,
                       100 mm).
  8.7.3 (8.10), (8.11) l0 = 1.5 lb,rqd (alpha6 = 1.5, every bar of the
                       column lapped at one place) >= max(0.45 lb,rqd,
                       15 phi, 200 mm).
  8.4.1, Fig. 8.1 b)   a bend anchors as one with at least 5 phi of straight
                       past it.
The sheets' rule: anchorage max(40 phi, lbd), lap max(60 phi, l0).
C25/30 and B450C.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pilastrate_ancoraggi.cpp",)

fck, fyk = 25.0, 450.0
fctk = 0.7 * 0.30 * fck ** (2.0 / 3.0)
atteso("fctk,0.05", fctk, 1.795475, 5e-7)


def lbrqd(phi):
    return phi / 4 * (fyk / 1.15) / (2.25 * fctk / 1.5)


def anc(phi):
    lb = lbrqd(phi)
    return max(40 * phi, lb, 0.3 * lb, 10 * phi, 100) / 10


def lap(phi):
    lb = lbrqd(phi)
    return max(60 * phi, 1.5 * lb, 0.45 * lb, 15 * phi, 200) / 10


for phi in (14, 20):
    print(f"phi {phi}: lb,rqd {lbrqd(phi):.1f} mm, anchorage {anc(phi):.1f} cm, lap {lap(phi):.1f} cm, "
          f"least leg {5 * phi / 10:.1f} cm")
atteso("lb,rqd phi 20", lbrqd(20), 726.5, 0.05)
atteso("anchorage phi 14", anc(14), 56.0, 1e-9)
atteso("lap phi 14", lap(14), 84.0, 1e-9)
atteso("anchorage phi 20", anc(20), 80.0, 1e-9)
atteso("lap phi 20", lap(20), 120.0, 1e-9)
