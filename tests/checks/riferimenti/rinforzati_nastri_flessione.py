#!/usr/bin/env python3
"""Steel straps round an existing column in its bending check, by hand.

Column 30 x 50 cm (b x h), 4 phi 16 at (+-11, +-21) cm, fck 250 daN/cm2,
fcd = 0.85 fck / 1.5, bars fyd = 4500/1.15, Es 200 GPa, eps_ud 0.0675.
Straps at the head over 30 % of the clear height 300 cm: 4 straps 5 cm wide,
2 windings of 1.5 mm, strap strength fd = min(100 ftk/125, fyk/1.05) with
ftk 5000, fyk 3500; corner plates 10 cm x 5 mm, anchored by 2 phi 12
connectors; corner steel fy 3550 over its second table value 1.05.

Confined concrete (Circolare 2019 C8.7.4.2.2, the strapped-section law):
  alpha_n = 1 - ((b - 2R)^2 + (h - 2R)^2)/(3 b h), R = min(5 t_corner, leg)
  alpha_s = (1 - s'/2b)(1 - s'/2h), s' = pitch - w, pitch = (zone - w)/(n - 1)
  rho_s   = 2 (b + h) t w / (b h pitch)
  k = alpha_n alpha_s rho_s fd / fcd          (= 2 fl / fcd)
  fccd = fcd (1 + 3.7 (k/2)^0.86),  eps_ccu = 0.004 + k/4
Corner bars: F_c = min(2 t w l f/gamma, n 3.14 phi^2/400 (4500/1.15)/gamma)
with gamma = fyd of the section's bars, t = 1, w = corner thickness (cm),
l = corner width (cm), f = fy / f2: an area of the section's bar steel at
each corner of the concrete (+-b/2, +-h/2).
Resisting moment about x (the depth h) at N: fine strips, parabola-rectangle
(eps_c2 = 0.002, eps_cu = 0.0035 plain or eps_ccu confined), bars
elastic-perfectly plastic; ultimate planes of EN 1992-1-1 6.1 (3).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, parabola_rettangolo, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_rinforzati_nastri_flessione.cpp",)

import math

import numpy as np

STRIPS = 4000
fyd = 4500.0 / 1.15
Es, eps_ud, eps_c2 = 2.0e6, 0.0675, 0.002


def area(dmm):
    return math.pi * (dmm / 20.0) ** 2


def sig_s(e):
    return max(-fyd, min(fyd, Es * e))


# (i + 0.5) of each strip, as the strip loop has it
_META = np.arange(STRIPS, dtype=float) + 0.5


def risultanti(b, h, barre, top, kappa, fcd):
    # the strips as arrays, summed bottom up as the strip loop adds them
    dy = h / STRIPS
    y = -h / 2 + _META * dy
    F = parabola_rettangolo(top - kappa * (h / 2 - y), fcd, eps_c2) * b * dy
    N = somma_in_ordine(F)
    M = somma_in_ordine(F * y)
    for (y, a) in barre:
        s = sig_s(top - kappa * (h / 2 - y))
        N += s * a
        M += s * a * y
    return N, M


def piano(t, h, barre, ecu):
    d = h / 2 - min(y for (y, a) in barre)
    if t <= 1:
        top = -eps_ud + t * (ecu + eps_ud)
        return top, (top + eps_ud) / d
    if t <= 2:
        x_ab = d * ecu / (ecu + eps_ud)
        x = x_ab + (t - 1) * (h - x_ab)
        return ecu, ecu / x
    yc = h * (ecu - eps_c2) / ecu
    bottom = (t - 2) * eps_c2
    kappa = (eps_c2 - bottom) / (h - yc)
    return eps_c2 + kappa * yc, kappa


def mrd(N, b, h, barre, fcd, ecu):
    lo, hi = 0.0, 3.0
    for _ in range(80):
        t = 0.5 * (lo + hi)
        n, m = risultanti(b, h, barre, *piano(t, h, barre, ecu), fcd)
        if n < N:
            lo = t
        else:
            hi = t
    return risultanti(b, h, barre, *piano(0.5 * (lo + hi), h, barre, ecu), fcd)[1]


b, h = 30.0, 50.0
fcd = 0.85 * 250 / 1.5
fd = min(100 * 5000 / 125, 3500 / 1.05)
bm, hm = 10 * b, 10 * h
w, t, n = 50.0, 2 * 1.5, 4
zona = 300 * 10 * 30 / 100
R = min(5 * 5.0, 100.0)
an = max(0.0, 1 - ((bm - 2 * R) ** 2 + (hm - 2 * R) ** 2) / (3 * bm * hm))
ps = (zona - w) / (n - 1)
s1 = ps - w
a_s = max(0.0, 1 - s1 / (2 * bm)) * max(0.0, 1 - s1 / (2 * hm))
rho = 2 * (bm + hm) * t * w / (bm * hm * ps)
k = an * a_s * rho * fd / fcd
fccd = fcd * (1 + 3.7 * (0.5 * k) ** 0.86)
eccu = 0.004 + 0.25 * k
Fc = min(2 * 1.0 * 0.5 * 10 * (3550 / 1.05) / fyd, 2 * 3.14 * 12 ** 2 / 400 * (4500 / 1.15) / fyd)
print(f"fcd={fcd:.6f} fd={fd:.4f} alpha_n={an:.6f} alpha_s={a_s:.6f} rho_s={rho:.6e} k={k:.6f}")
print(f"fccd={fccd:.4f} eps_ccu={eccu * 1000:.6f} permille corner area={Fc:.6f} cm2"
      f" diam={math.sqrt(4 * Fc / math.pi) * 10:.4f} mm")
atteso("fccd", fccd, 154.0138, 5.05e-05)
atteso("cm2 diam", math.sqrt(4 * Fc / math.pi) * 10, 16.9663, 5.05e-05)
barre = [(21.0, area(16))] * 2 + [(-21.0, area(16))] * 2
barre_c = barre + [(25.0, Fc)] * 2 + [(-25.0, Fc)] * 2
for N in (60000.0, 150000.0):
    print(f"N = {N:8.0f}: MRd plain = {mrd(N, b, h, barre, fcd, 0.0035):.1f}"
          f"  strapped = {mrd(N, b, h, barre_c, fccd, eccu):.1f} daN cm")
    atteso("MRd plain", mrd(N, b, h, barre, fcd, 0.0035), [1725628.4, 1560451], 0.0505)
    atteso("strapped", mrd(N, b, h, barre_c, fccd, eccu), [2655053, 2854982.5], 0.0505)
