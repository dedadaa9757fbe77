#!/usr/bin/env python3
"""The limits of the simplified method for composite columns, EN 1994-1-1
6.7.1(4) (steel contribution 0.2 <= delta <= 0.9) and 6.7.3.1(1) (relative
slenderness at most 2.0), for the HEB 200 encased in 40 x 40 cm C25/30
with 4 bars of 16 mm of colonne_composte.py, at L0 = 4 m and at 19 m.
Units N, mm. Prints delta and the two slendernesses with the mark each
gets.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_risultati_composte.cpp",)

from math import pi, sqrt

Aa, Iay, Iaz = 7808.0, 56.96e6, 20.03e6
bc = hc = 400.0
c, dbar = 40.0, 16.0
As1 = pi * dbar**2 / 4
bars = [(sx * (bc / 2 - c), sy * (hc / 2 - c)) for sx in (-1, 1) for sy in (-1, 1)]
As = 4 * As1
fy, ga, fsk, gs, fck, gc = 275.0, 1.05, 450.0, 1.15, 25.0, 1.5
Ecm = 22000 * (33 / 10) ** 0.3
Ea = Es = 210000.0
fyd, fsd, fcd = fy / ga, fsk / gs, 0.85 * fck / gc
Ac = bc * hc - Aa - As
NplRd = Aa * fyd + Ac * fcd + As * fsd            # (6.30)
NplRk = Aa * fy + 0.85 * Ac * fck + As * fsk
delta = Aa * fyd / NplRd                           # (6.38)
Isy = sum(As1 * y**2 for _, y in bars)
Isz = sum(As1 * x**2 for x, _ in bars)
EIy = Ea * Iay + Es * Isy + 0.6 * Ecm * (bc * hc**3 / 12 - Iay - Isy)   # (6.40)
EIz = Ea * Iaz + Es * Isz + 0.6 * Ecm * (hc * bc**3 / 12 - Iaz - Isz)
print(f"delta = {delta:.4f}: {'superato' if 0.2 <= delta <= 0.9 else 'non superato'}")
atteso("delta", delta, 0.4540, 5e-5)
for L0 in (4000.0, 19000.0):
    for nome, EI in (("x", EIy), ("y", EIz)):
        lam = sqrt(NplRk / (pi**2 * EI / L0**2))
        print(f"L0 = {L0/1000:.0f} m, lambda {nome} = {lam:.4f}: {'superato' if lam <= 2.0 else 'non superato'}")
        atteso("lambda", lam, [0.4104, 0.4395, 1.9495, 2.0877], 5e-5)
