#!/usr/bin/env python3
"""Hand reference of test_progetto_campate_ala.cpp: the bars the whole-beam
design lays on flanged (tee) spans, checked on the flanged section.

Section: web bw x H = 30 x 50 cm, flange on the top face hf = 10 cm thick,
its effective width by EN 1992-1-1 5.3.2.1 (5.7) with overhangs b1 = 35 cm
each side and l0 = 600 cm: beff = bw + 2 min(0.2 b1 + 0.1 l0, 0.2 l0, b1).
Bars phi 14 only, their axes 3 + 0.8 + 0.7 = 4.5 cm from the faces
(cover, stirrup phi 8, half bar), so d = 45.5 cm.

Resisting moment at N = 0 (EN 1992-1-1 6.1, NTC 2018 4.1.2.3.4.1): the
ultimate strain plane with the compressed edge at eps_cu = 0.0035, or the
deepest tensioned bar at eps_ud = 0.0675 when it would pass it; concrete
parabola-rectangle (EN 1992-1-1 3.1.7, eps_c2 = 0.002, n = 2, fcd = 0.85
fck / 1.5, fck = 250 daN/cm2) over 5000 strips whose width is the
flange's within the flange and the web's below it; bars elastic-perfectly
plastic (fyd = 4500 / 1.15, Es = 2e6 daN/cm2), their area not taken off
the concrete. The neutral axis by bisection on N = 0.

Least steel of a face (EN 1992-1-1 9.2.1.1 (9.1N), NTC 2018 (4.1.45)):
max(0.26 fctm / fyk, 0.0013) bt d, fctm = 0.30 fck^(2/3) (MPa), bt the
mean width of the tension zone (between the face and the centroid of the
concrete). Bottom bars at a support carry the shear: V <= fyd As (EN
1992-1-1 9.2.1.4, NTC 2018 4.1.6.1.4).

Spans of L = 600 cm, loads M (positive sagging) at x = L/16 s:
 A simply supported, M = M0 4 x (L - x) / L^2, V = M0 4 (L - 2x) / L^2;
 B fixed ends, M = Mq (-1 + 6 x/L - 6 x^2/L^2), V = 6 Mq (L - 2x) / L^2;
 C as B with a small Mq: the flange's least steel governs the top face.
Units daN, cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine, parabola_rettangolo  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_progetto_campate_ala.cpp",)

import math

import numpy as np

fck, fyk = 250.0, 4500.0
fcd, fyd = 0.85 * fck / 1.5, fyk / 1.15
Es, eps_ud, eps_cu, eps_c2 = 2.0e6, 0.0675, 0.0035, 0.002
bw, H, hf, c = 30.0, 50.0, 10.0, 4.5
d = H - c
b1, l0 = 35.0, 600.0
beff = bw + 2 * min(0.2 * b1 + 0.1 * l0, 0.2 * l0, b1)
A14 = math.pi * 0.7 ** 2
STRIPS = 5000
L = 600.0


def sig_c(e):
    if e <= 0:
        return 0.0
    return fcd if e >= eps_c2 else fcd * (1 - (1 - e / eps_c2) ** 2)


def sig_s(e):
    return max(-fyd, min(fyd, Es * e))


# The strips as arrays: each strip's figures the same operations as a loop
# over them, added one after the other in that loop's order
# (somma_in_ordine), so every sum is the loop's to the last bit.
_Z = (np.arange(STRIPS) + 0.5) * (H / STRIPS)
_BRACCI = H / 2 - _Z
_larghezze = {}


def forze(x, larghezza, barre, momento=True):
    """Depth z from the compressed edge, compression positive (M None when
    not asked for: the search of the neutral axis needs N alone); pow()
    taken only on the parabola's strips."""
    dmax = max(z for (z, a) in barre)
    k = eps_cu / x
    if eps_cu * (dmax - x) / x > eps_ud:
        k = eps_ud / (dmax - x)
    dz = H / STRIPS
    if larghezza not in _larghezze:
        _larghezze[larghezza] = np.array([larghezza(z) for z in _Z.tolist()])
    e = k * (x - _Z)
    sc = parabola_rettangolo(e, fcd, eps_c2)
    s = sc * _larghezze[larghezza] * dz
    N = somma_in_ordine(s)
    M = somma_in_ordine(s * _BRACCI) if momento else 0.0
    for (z, a) in barre:
        s = sig_s(k * (x - z)) * a
        N += s
        M += s * (H / 2 - z)
    return N, (M if momento else None)


# Each section solved once (the prints and the checks ask for the same).
_mrd = {}


def mrd(larghezza, n_teso, n_compresso):
    chiave = (larghezza, n_teso, n_compresso)
    if chiave in _mrd:
        return _mrd[chiave]
    barre = [(H - c, n_teso * A14), (c, n_compresso * A14)]
    lo, hi = 1e-6, H
    for _ in range(80):
        x = 0.5 * (lo + hi)
        if forze(x, larghezza, barre, False)[0] > 0:
            hi = x
        else:
            lo = x
    _mrd[chiave] = forze(0.5 * (lo + hi), larghezza, barre)[1]
    return _mrd[chiave]


# Widths from the compressed edge: sagging compresses the top (flange),
# hogging the bottom (the flange lies in the tension zone).
tee_sag = lambda z: beff if z < hf else bw
tee_hog = lambda z: bw if z < H - hf else beff
web = lambda z: bw

fctm = 0.30 * (fck / 10) ** (2 / 3)
rho = max(0.26 * fctm / (fyk / 10), 0.0013)
A = bw * H + (beff - bw) * hf
yG = (bw * H * H / 2 + (beff - bw) * hf * hf / 2) / A  # from the top
bt_sup = bw + (beff - bw) * hf / yG
bt_inf = bw
print(f"beff = {beff:.3f} cm, centroid {yG:.4f} cm from the top")
atteso("beff", beff, 100, 0.0001)
print(f"bt top = {bt_sup:.4f} cm: As,min top = {rho * bt_sup * d:.4f} cm2; "
      f"bottom = {bt_inf:.1f} cm: {rho * bt_inf * d:.4f} cm2; web alone top {rho * bw * d:.4f}")
atteso("bt top", bt_sup, 67.561, 5.05e-05)
atteso("cm: As,min top", rho * bt_sup * d, 4.5556, 5.05e-05)
atteso("cm", rho * bt_inf * d, 2.0229, 5.05e-05)
atteso("web alone top", rho * bw * d, 2.0229, 5.05e-05)
print(f"As,max 0.04 Ac (EN 1992-1-1 9.2.1.1 (3)) = {0.04 * A:.3f} cm2")
atteso("As,max 0.04 Ac (EN 1992-1-1 9.2.1.1 (3))", 0.04 * A, 88, 8.8e-05)

print("MRd sagging (bottom phi 14 in tension, 2 phi 14 top):")
for n in range(2, 9):
    print(f"  {n}: tee {mrd(tee_sag, n, 2):.1f}  web alone {mrd(web, n, 2):.1f}")
    atteso("tee", mrd(tee_sag, n, 2), [None, None, None, None, 1606004, None, None], 0.0505)
    atteso("web alone", mrd(web, n, 2), [None, None, None, 1274344.3, 1515253.7, 1751251.5, None], 0.0505)
print("MRd hogging (top phi 14 in tension, 2 and 3 phi 14 bottom):")
for n in range(2, 9):
    print(f"  {n}: tee {mrd(tee_hog, n, 2):.1f} / {mrd(tee_hog, n, 3):.1f}  "
          f"web {mrd(web, n, 2):.1f}")
    atteso("tee", mrd(tee_hog, n, 2), [None, None, None, 1274344.3, 1515253.7, 1751251.5, None], 0.0505)
    atteso("mrd(tee_hog, n, 3)", mrd(tee_hog, n, 3), [None, None, None, 1274344.3, None, None, None], 5.1e+03)
    atteso("web", mrd(web, n, 2), [None, None, None, 1274344.3, 1515253.7, 1751251.5, None], 0.0505)


def fewest(m, f, other):
    n = 2
    while mrd(f, n, other) < m:
        n += 1
    return n


M0, MqB, MqC = 2.3e6, 1.6e6, 0.3e6
print(f"A: M0 = {M0:.0f}: tee needs {fewest(M0, tee_sag, 2)} phi 14, web alone {fewest(M0, web, 2)};"
      f" support V = {4 * M0 / L:.1f} needs {4 * M0 / L / fyd:.4f} cm2 = "
      f"{math.ceil(4 * M0 / L / fyd / A14)} phi 14")
print(f"B: Mq = {MqB:.0f}: support top needs {fewest(MqB, tee_hog, 2)} phi 14 (2 bottom);"
      f" mid sagging Mq/2 {fewest(MqB / 2, tee_sag, 2)}; V = {6 * MqB / L:.1f} needs "
      f"{math.ceil(6 * MqB / L / fyd / A14)} phi 14")
print(f"C: Mq = {MqC:.0f}: bending alone top {fewest(MqC, tee_hog, 2)} phi 14; least steel "
      f"{math.ceil(rho * bt_sup * d / A14)} phi 14 ({rho * bt_sup * d:.4f} cm2)")
atteso("phi 14", rho * bt_sup * d, 4.5556, 5.05e-05)
