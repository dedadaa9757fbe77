#!/usr/bin/env python3
"""Least longitudinal steel of a flanged (T) span, by hand.

EN 1992-1-1 9.2.1.1 (9.1N), NTC 2018 (4.1.45):
  As,min = max(0.26 fctm/fyk, 0.0013) bt d
bt the mean width of the tension zone (for a T with its flange compressed
only the web): taken as the concrete between the tensioned face and the
centroid of the whole concrete, over that depth.
fctm = 0.30 fck^(2/3) (MPa, NTC 2018 (11.2.3a)).
Units: cm, daN/cm2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_campate_ala_minimi.cpp",)



def bt(bw, H, bf, hf, inferiore, superiore):
    sp = bf - bw
    y0, y1 = (H - hf, H) if inferiore else (0.0, hf)
    A = bw * H + sp * hf
    yG = (bw * H * H / 2 + sp * hf * (y0 + y1) / 2) / A
    a, b = (0.0, yG) if superiore else (yG, H)
    ov = max(0.0, min(b, y1) - max(a, y0))
    return bw + sp * ov / (b - a), yG


def asmin(b, d, fck=250.0, fyk=4500.0):
    fctm = 0.30 * (fck / 10) ** (2 / 3)
    return max(0.26 * fctm / (fyk / 10), 0.0013) * b * d


for nome, args in (("T top flange, top in tension", (30, 60, 120, 12, False, True)),
                   ("T top flange, bottom in tension", (30, 60, 120, 12, False, False)),
                   ("inverted T, bottom in tension", (30, 60, 120, 12, True, False))):
    b, yG = bt(*args)
    print(f"{nome}: yG={yG:.6f} bt={b:.6f} As,min={asmin(b, 56):.6f} cm2")
    atteso("bt", b, [81.428571, 30, 81.428571], 3e-05)
    atteso("As,min", asmin(b, 56), [6.757825, 2.489725, 6.757825], 5.05e-07)
print(f"rectangle 30: As,min={asmin(30, 56):.6f} cm2")
atteso("rectangle 30: As,min", asmin(30, 56), 2.489725, 5.05e-07)
