#!/usr/bin/env python3
"""Shear-torsion interaction of the concrete strut of one stirrup zone of a
30 x 50 cm reinforced-concrete span (NTC 2018 4.1.2.3.5.2 and 4.1.2.3.6).

Section b x h = 300 x 500 mm, bars' axis 40 mm from the faces (d = 460 mm),
fcd = 0.85 * 25 / 1.5 MPa, stirrup steel fyd = 450 / 1.15 MPa, two-leg
stirrups given, 1 <= cot(theta) <= 2.5.

  VRsd = 0.9 d (Asw/s) fyd cot(theta)                      (4.1.27)
  VRcd = 0.9 d bw alpha_c nu fcd cot(theta)/(1 + cot^2)    (4.1.28), nu = 0.5, alpha_c = 1
  VRd  = min(VRsd, VRcd)                                   (4.1.29)
  thin-walled tube: t = Ac/u, not below twice the bars' distance
  TRcd = 2 A t f'cd cot(theta)/(1 + cot^2), f'cd = 0.5 fcd (4.1.37)
  TRsd = 2 A (As/s) fyd cot(theta)                          (4.1.38), As one leg
  strut:   TEd/TRcd + VEd/VRcd <= 1                         (4.1.40)
  stirrups: VEd/VRsd + TEd/TRsd <= 1 (the same legs carry both)

The zone works at the inclination where the larger of the two usages is
least; at that cot(theta) the strut's interaction and its reciprocal (the
safety factor the block keeps) are printed. Forces V in daN, T in daN*cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_campata_taglio_torsione.cpp",)

import math

import numpy as np

b, h, a = 300.0, 500.0, 40.0
d = h - a
fcd = 0.85 * 25 / 1.5
fyd = 450 / 1.15
t = max(b * h / (2 * (b + h)), 2 * a)
A = (b - t) * (h - t)


def usi(V, T, diam, passo, c):
    aleg = math.pi * diam ** 2 / 4
    vrsd = 0.9 * d * (2 * aleg / passo) * fyd * c
    vrcd = 0.9 * d * b * 1.0 * 0.5 * fcd * c / (1 + c * c)
    trsd = 2 * A * (aleg / passo) * fyd * c
    trcd = 2 * A * t * 0.5 * fcd * c / (1 + c * c)
    staffe = V / vrsd + T / trsd
    bielle = T / trcd + V / vrcd
    return staffe, bielle, vrcd, trcd


def zona(V_daN, T_daNcm, diam, passo):
    V, T = V_daN * 10.0, T_daNcm * 100.0  # N, N*mm
    best = None
    n = 200000
    # every cot's usages as arrays (usi's operations on each), then the
    # least taken in the same scan
    cs = 1.0 + 1.5 * np.arange(n + 1, dtype=float) / n
    s, bi, _, _ = usi(V, T, diam, passo, cs)
    us = np.where(bi > s, bi, s)   # max(s, bi), Python's choice between equals
    for u, c in zip(us.tolist(), cs.tolist()):
        if best is None or u < best[0] - 1e-15:
            best = (u, c)
    c = best[1]
    s, bi, vrcd, trcd = usi(V, T, diam, passo, c)
    return c, vrcd / 10.0, trcd / 100.0, bi, 1.0 / bi


for nome, V, T, diam, passo in (("verificata", 12000, 200000, 8, 180),
                                ("fallita", 30000, 700000, 10, 100),
                                # the damage-limit loads of the first zone
                                ("sld", 6000, 100000, 8, 180)):
    c, vrcd, trcd, inter, coeff = zona(V, T, diam, passo)
    print(f"{nome}: V={V} daN T={T} daN*cm phi{diam}/{passo}: cot={c:.5f} "
          f"VRcd={vrcd:.2f} daN TRcd={trcd:.1f} daN*cm interazione={inter:.6f} S={coeff:.6f}")
    atteso("cot", c, [2.5, 1.27142, 2.5], 5.05e-06)
    atteso("S", coeff, [1.090794, 0.500932, 2.181587], 5.05e-07)
