#!/usr/bin/env python3
"""Hand reference of the micropile test in test_allegati_fondazioni_relazione.cpp
(AzioniLungoIlMicropalo): the axial force along the most loaded micropile of
a rigid cap under a column off its centre, no horizontal action.

Cap 300 x 300 x 100 cm on four micropiles (borehole D = 20 cm, L = 1400 cm)
at (+-130, +-130) cm: the circle of radius Ra = (300/2 - D) * sqrt(2) through
the corners' piles. Column 30 x 30 x 300 cm, 20 000 daN at its head in a
permanent condition, its axis 20 cm off the cap's centre along x. Reinforced
concrete and grout 2500 daN/m3.

Rigid cap on point piles (all in compression):
  N   = gamma_G1 * (P + Wc + Wcap)
  My  = gamma_G1 * (P + Wc) * ecc          (only the column's force is off centre)
  Pi  = N / 4 + My * xi / sum(x^2)
Along the pile the axial force grows with the pile's own weight:
  N(z) = Pmax + pi D^2 / 4 * 0.0025 * z
No shear at the head: no moment, shear, displacement nor rotation along it.
Partial factors (NTC 2018 Tab. 6.2.I, 2.5.3): set A1 gamma_G1 = 1.3; the
characteristic service combination 1.0.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_allegati_fondazioni_relazione.cpp",)

import math

P, ecc = 20000.0, 20.0
Wc = 30 * 30 * 300 * 0.0025
Wcap = 300 * 300 * 100 * 0.0025
D = 20.0
x = 130.0
sx2 = 4 * x * x
peso = math.pi * D * D / 4 * 0.0025        # daN/cm

for nome, g in (("A1", 1.3), ("SLE caratteristica", 1.0)):
    N = g * (P + Wc + Wcap)
    My = g * (P + Wc) * ecc
    Pmax = N / 4 + My * x / sx2
    print(f"{nome}: N {N:.1f}  My {My:.1f} daN cm  Pmax {Pmax:.3f} daN")
    atteso("daN cm  Pmax", Pmax, [15065.625, 11588.942], 0.0151)
    for z in (0.0, 700.0, 1400.0):
        print(f"   z {z:6.0f}  N(z) {Pmax + peso * z:.3f}")
        atteso("N(z)", Pmax + peso * z, [15065.625, None, None, 11588.942, None, None], 0.0151)
print(f"peso del palo {peso:.6f} daN/cm")
atteso("peso del palo", peso, 0.785398, 5.05e-07)

# Second case (AzioniLungoIlMicropaloConTaglio): the same cap with a
# horizontal force Fx = 1000 daN at the column's head (same permanent
# condition) and a constant horizontal subgrade modulus Kh = 5 daN/cm3.
# The storey's rigid floor ties this column's head to the footing's column
# (same section, height and fixed foot): each takes Fx / 2. Each micropile
# takes H = gamma * Fx / 2 / 4 at its head, which the cap holds against
# rotation. Shaft stiffness: the borehole's round section, D = 20 cm, with
# the grout's modulus, the cap's concrete C25/30: Ecm = 22000 (fcm/10)^0.3
# MPa, fcm = fck + 8 (NTC 2018 par. 11.2.10.3), rounded to the MPa: 314 760
# daN/cm2 (the steel tube alone, Es J of 88.9 x 8 mm, would give lambda
# 61.288 cm).
# Long pile on Winkler springs, head fixed against rotation (Hetenyi, Beams
# on Elastic Foundation, 1946; Matlock & Reese 1960):
#   lambda = (4 Ec J / (Kh D))^(1/4),  k = Kh D
#   y(z) = H / (k lambda) * e^(-z/lambda) (cos + sin)(z/lambda)
#   M(z) = H lambda / 2 * e^(-z/lambda) (sin - cos)(z/lambda)
#   T(z) = H * e^(-z/lambda) cos(z/lambda)
Fx, Kh = 1000.0, 5.0
Ec = round(22000 * (33 / 10) ** 0.3) * 10.0
J = math.pi * D ** 4 / 64
lam = (4 * Ec * J / (Kh * D)) ** 0.25
print(f"Ec {Ec:.0f} daN/cm2  J {J:.4f} cm4  lambda {lam:.4f} cm")
atteso("cm4  lambda", lam, 99.72, 5.05e-05)
for nome, g in (("A1", 1.3), ("SLE caratteristica", 1.0)):
    H = g * Fx / 2 / 4
    print(f"{nome}: H {H:.2f} daN")
    for z in (0.0, 280.0, 560.0):
        b = z / lam
        y = H / (Kh * D * lam) * math.exp(-b) * (math.cos(b) + math.sin(b))
        M = H * lam / 2 * math.exp(-b) * (math.sin(b) - math.cos(b))
        T = H * math.exp(-b) * math.cos(b)
        print(f"   z {z:5.0f}  y {y:.6f} cm  M {M / 100:.3f} daN m  T {T:.3f} daN")
