#!/usr/bin/env python3
"""Concrete confined by a steel jacket or steel straps, by hand.

Circolare 2019 C8.7.4.2.2 (steel jacketing), the confined law of the
strapped sections:
  fl  = 0.5 * alpha_n * alpha_s * rho_s * fy          (effective lateral pressure)
  fcc = fc * (1 + 3.7 * (fl / fc) ** 0.86)
  ecu = 0.004 + 0.5 * fl / fc
alpha_n = 1 - ((b - 2R)^2 + (h - 2R)^2) / (3 b h)     (rounded corners, R <= 5 t)
alpha_s = (1 - s1 / 2b)(1 - s1 / 2h), each factor >= 0 (EN 1998-1 5.4.3.2.2 (8):
          an arch cannot span a clear gap beyond twice the side)
rho_s   = 2 (b + h) t / (b h)            continuous jacket
        = 2 (b + h) t w / (b h p)        bands of width w at pitch p
Bands: n over a zone of length L * perc / 100; pitch p = (zone - w) / (n - 1),
clear gap s1 = p - w. Fewer than two bands: no pitch, not confined.
Units: mm, daN/cm2 (fc, fy), strains per mille.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checkdata/test_sezioni_rinforzate.cpp",)


def confinato(continuo, n, b_cm, h_cm, w_mm, t_mm, L_cm, perc, fc, fy, R_mm=0.0, t_ang=0.0):
    b, h = 10 * b_cm, 10 * h_cm
    R = min(5 * t_ang, R_mm)
    an = max(0.0, 1 - ((b - 2 * R) ** 2 + (h - 2 * R) ** 2) / (3 * b * h))
    if not continuo:
        if n < 2:
            return None
        p = (L_cm * 10 * perc / 100 - w_mm) / (n - 1)
        s1 = p - w_mm
        a_s = max(0.0, 1 - s1 / (2 * b)) * max(0.0, 1 - s1 / (2 * h))
        rho = 2 * (b + h) * t_mm * w_mm / (b * h * p)
    else:
        a_s = 1.0
        rho = 2 * (b + h) * t_mm / (b * h)
    k = an * a_s * rho * fy / fc          # = 2 fl / fc
    if k <= 0:
        return fc, 4.0
    fcc = fc * (1 + 3.7 * (0.5 * k) ** 0.86)
    ecu = (0.004 + 0.25 * k) * 1000
    return fcc, ecu


if __name__ == "__main__":
    print("continuous 30x30 t=2:", confinato(True, 0, 30, 30, 40, 2, 300, 50, 200, 2750))
    atteso("continuous 30x30 t=2[0]", (confinato(True, 0, 30, 30, 40, 2, 300, 50, 200, 2750))[0], 266.8798, 5.05e-05)
    atteso("continuous 30x30 t=2[1]", (confinato(True, 0, 30, 30, 40, 2, 300, 50, 200, 2750))[1], 34.5556, 5.05e-05)
    print("5 bands 30x30 over 1500 mm:", confinato(False, 5, 30, 30, 40, 2, 300, 50, 200, 2750))
    atteso("5 bands 30x30 over 1500 mm[0]", (confinato(False, 5, 30, 30, 40, 2, 300, 50, 200, 2750))[0], 202.6105, 5.05e-05)
    atteso("5 bands 30x30 over 1500 mm[1]", (confinato(False, 5, 30, 30, 40, 2, 300, 50, 200, 2750))[1], 4.703429, 5.05e-07)
    print("3 bands 30x30 over 1500 mm (gap 690 > 600):", confinato(False, 3, 30, 30, 40, 2, 300, 50, 200, 2750))
    print("3 bands 30x60 over 1500 mm (one side beyond):", confinato(False, 3, 30, 60, 40, 2, 300, 50, 200, 2750))
    print("1 band:", confinato(False, 1, 30, 30, 40, 2, 300, 50, 200, 2750))
