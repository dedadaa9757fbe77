#!/usr/bin/env python3
"""Buckling factor k_c of the 5-layer CLT wall of parete_xlam_5_strati.py
(30/30/40/30/30 mm, grain 90/0/90/0/90, C24, 300 x 300 cm) for a buckling
length factor beta below the Euler cases. Independent of the program's code.

- beta "da Geometria" scales the panel's own extent (3000 mm): a member held
  only at its two ends buckles over no less than half its length (both ends
  fixed, Euler's fourth case, L0 = 0.5 L), so beta 0.05 is taken as 0.5;
- beta given by hand (0.3) is applied as it is (L0 = 900 mm);
- k_c by EN 1995-1-1 (6.21)-(6.29): lambda = L0 / i, i = sqrt(EJ/EA) of the
  layers along the direction, lambda_rel = lambda/pi sqrt(fc0k/E005),
  k = 0.5(1 + beta_c(lambda_rel - 0.3) + lambda_rel^2), beta_c = 0.2 (solid
  timber), k_c = 1/(k + sqrt(k^2 - lambda_rel^2)), 1 up to lambda_rel 0.3.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/xelpa/test_xelpa_verifiche.cpp",)

t = [30.0, 30.0, 40.0, 30.0, 30.0]
o = [90, 0, 90, 0, 90]
E, fc0k, E005 = 11000.0, 21.0, 7400.0
H = sum(t)


def rig(dirn):
    EA = EJ = 0.0
    top = H / 2
    for s, g in zip(t, o):
        z = top - s / 2
        top -= s
        e = E if (g == 90) == (dirn == 1) else 0.0
        EA += e * s
        EJ += e * (s ** 3 / 12 + s * z ** 2)
    return EA, EJ


def kc(EA, EJ, L0):
    i = math.sqrt(EJ / EA)
    lr = L0 / i / math.pi * math.sqrt(fc0k / E005)
    if lr <= 0.3:
        return 1.0
    k = 0.5 * (1 + 0.2 * (lr - 0.3) + lr * lr)
    return min(1.0, 1 / (k + math.sqrt(k * k - lr * lr)))


L = 3000.0
EAx, EJx = rig(0)
EAy, EJy = rig(1)
# beta 0.05 from the geometry: L0 = 0.5 * 3000 = 1500 mm.
atteso("kcx geometria", kc(EAx, EJx, 0.5 * L), 0.8744580, 5e-7)
atteso("kcy geometria", kc(EAy, EJy, 0.5 * L), 0.9514129, 5e-7)
# beta 0.3 by hand: L0 = 900 mm.
atteso("kcx manuale", kc(EAx, EJx, 0.3 * L), 0.9710195, 5e-7)
atteso("kcy manuale", kc(EAy, EJy, 0.3 * L), 1.0, 5e-7)
# What applying 0.05 blindly would give: L0 = 150 mm, no reduction at all.
atteso("kcx 0.05 alla lettera", kc(EAx, EJx, 0.05 * L), 1.0, 5e-7)
