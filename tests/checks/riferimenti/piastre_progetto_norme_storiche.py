#!/usr/bin/env python3
"""Hand reference of a plate strip designed by the older rules
(tests/checks/test_piastre_striscia.cpp, PiastreStriscia.ProgettoConLeNormeStoriche).

A plate 30 cm thick, bars of 14 mm along y in the outer layer, cover 3 cm:
axes a = 3 + 0.7 = 3.7 cm from each face, d = 26.3 cm, the same bars at
both faces, area per metre As = A1 * 100 / s. C25/30 (fck 250 daN/cm2,
fcd = 0.85 * 250 / 1.5, fctm = 0.30 * 25^(2/3) MPa, Ecm = 22000 (fcm/10)^0.3
MPa), B450C (fyk 4500, fyd = 4500 / 1.15, Es 2e6), n = 15.

- Ultimate bending, rectangular stress block 0.8 x at fcd (EN 1992-1-1
  3.1.7(3)): MRd = As fyd (d - 0.4 x), x = As fyd / (0.8 b fcd).
- Least steel: max(0.26 fctm / fyk, 0.0013) b d (EN 1992-1-1 9.2.1.1 as the
  plate rules keep it), and the crack control minimum 0.4 k fctm Act / fyk
  (EN 1992-1-1 7.3.2, k = 1 at h <= 30 cm, Act = b h / 2).
- Crack width under the quasi-permanent moment by ENV 1992-1-1:1991
  4.4.2.4 as D.M. 9/1/1996 adopts it (piastre_striscia_norme.fessura),
  limit 0.3 mm.
- Shear without links by ENV 1992-1-1 4.3.2.3 (gamma_c 1.6): no shear here.

The design takes the widest spacing in whole centimetres, from the greatest
(30 cm) down, at which every check holds; the next wider fails.
"""
import math
import os as _os
import sys as _sys

_qui = _os.path.dirname(_os.path.abspath(__file__))
_sys.path.insert(0, _os.path.join(_qui, "../../support"))
_sys.path.insert(0, _qui)
from riferimento import atteso  # noqa: E402
from piastre_striscia_norme import fessura  # noqa: E402

TEST_CPP = ("tests/checks/test_piastre_striscia.cpp",)

B, H = 100.0, 30.0
fi = 14
a = 3.0 + fi / 20
d = H - a
fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
fyk = 4500.0
fctm = 0.30 * 25 ** (2 / 3) * 10
A1 = math.pi * (fi / 20) ** 2
Mslu = 9.0e5   # daN cm/m
Mqp = 8.0e5
wlim = 0.3


def mrd(As):
    x = As * fyd / (0.8 * B * fcd)
    return As * fyd * (d - 0.4 * x)


As_min = max(max(0.26 * fctm / fyk, 0.0013) * B * d, 0.4 * 1.0 * fctm * (B * H / 2) / fyk)


def regge(s):
    As = A1 * 100 / s
    w = fessura(1, Mqp, fi, a, a, As, As)[1]
    return As >= As_min and mrd(As) >= Mslu and w <= wlim, As, w


scelto = None
for s in range(30, 3, -1):
    ok, As, w = regge(s)
    print("s %2d  As %.4f  MRd %.1f  wk %.6f  %s" % (s, As, mrd(As), w, ok))
    if ok:
        scelto = s
        break
ok, As, w = regge(scelto)
_, As1, w1 = regge(scelto + 1)
print("chosen 14/%d: As %.6f wk %.8f; 14/%d: wk %.8f" % (scelto, As, w, scelto + 1, w1))
atteso("passo", scelto, 12, 0)
atteso("As", As, 12.82817, 1e-6)
atteso("wk scelto", w, 0.27159326, 1e-7)
atteso("wk passo piu largo", w1, 0.31086304, 1e-7)
atteso("MRd ULS ok al passo piu largo", mrd(As1) >= Mslu, 1, 0)

# 14 mm is the only (the largest) diameter: with the user's least and greatest
# spacing both 13 cm the design goes on below it in steps of 0.2 cm.
ok128, _, w128 = regge(12.8)
ok126, As126, w126 = regge(12.6)
print("14/12.8: wk %.8f %s; 14/12.6: As %.6f wk %.8f %s" % (w128, ok128, As126, w126, ok126))
atteso("12.8 non regge", ok128, 0, 0)
atteso("12.6 regge", ok126, 1, 0)
atteso("wk 12.6", w126, 0.29484205, 1e-7)
