#!/usr/bin/env python3
"""Hand reference of the flanged-span tests of test_campata_ca.cpp: the
resisting moment of a tee beam in sagging (the flange in compression) with
the neutral axis within the flange and below it, and in hogging (the flange
in tension: the web alone works).

Independent of the program: the ultimate strain plane (EN 1992-1-1 6.1 (3),
NTC 2018 4.1.2.3.4.1) of zero axial force found by bisection on the neutral
axis depth x: the compressed edge at eps_cu = 0.0035, or the lowest bar at
eps_ud = 0.0675 when it would pass it; concrete parabola-rectangle (EN
1992-1-1 3.1.7: eps_c2 = 0.002, n = 2, fcd = 0.85 fck / 1.5, fck 250
daN/cm2) integrated over 6000 strips whose width is the flange's within the
flange and the web's below it; bars elastic-perfectly plastic (fyd =
4500 / 1.15, Es 200 GPa), their area not taken off the concrete. The
effective width of the flange by EN 1992-1-1 5.3.2.1 (5.7):
beff = bw + sum min(0.2 b1 + 0.1 l0, 0.2 l0, b1). Units daN, cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, parabola_rettangolo, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_campata_ca.cpp",)

import math

import numpy as np

fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
Es, eps_ud, eps_cu, eps_c2 = 2.0e6, 0.0675, 0.0035, 0.002
STRIPS = 6000


def area(dmm):
    return math.pi * (dmm / 20.0) ** 2


def sig_s(e):
    return max(-fyd, min(fyd, Es * e))


# Each section's strip depths, widths and arms, made once: the search of
# the neutral axis asks for a hundred planes of one section.
_strisce = {}


def strisce(H, larghezza):
    chiave = (H, id(larghezza))
    if chiave not in _strisce:
        dz = H / STRIPS
        z = (np.arange(STRIPS, dtype=float) + 0.5) * dz
        _strisce[chiave] = (larghezza, dz, z, np.array([larghezza(zi) for zi in z.tolist()]), H / 2 - z)
    return _strisce[chiave][1:]


def forze(x, H, larghezza, barre, momento=True):
    """Depth z from the compressed edge; compression positive. The strain
    plane: eps_cu at the edge, or the deepest bar at -eps_ud (M None when not
    asked for). The strips as arrays, summed top down as a strip loop adds
    them."""
    d = max(z for (z, a) in barre)
    k = eps_cu / x
    if eps_cu * (d - x) / x > eps_ud:
        k = eps_ud / (d - x)
    dz, z, b, braccio = strisce(H, larghezza)
    s = parabola_rettangolo(k * (x - z), fcd, eps_c2) * b * dz
    N = somma_in_ordine(s)
    M = somma_in_ordine(s * braccio) if momento else 0.0
    for (z, a) in barre:
        s = sig_s(k * (x - z)) * a
        N += s
        M += s * (H / 2 - z)
    return N, (M if momento else None)


def mrd(H, larghezza, barre):
    lo, hi = 1e-6, H
    for _ in range(100):
        x = 0.5 * (lo + hi)
        if forze(x, H, larghezza, barre, False)[0] > 0:
            hi = x
        else:
            lo = x
    x = 0.5 * (lo + hi)
    return x, forze(x, H, larghezza, barre)[1]


def strati(barre, bw, c):
    """The web face's bars (number, diameter mm) in layers: a layer holds
    floor(10 (bw - 2 c) / (phi + s)) + 1 bars, s = max(phi, 20 mm) the least
    clear spacing (EN 1992-1-1 8.2), layer k's axes c + k (phi + s) from the
    face. [(bars, axis distance cm)]."""
    n, phi = barre
    passo = (phi + max(phi, 20.0)) / 10.0
    posti = int(math.floor((bw - 2 * c) / passo + 1e-9)) + 1
    out, k = [], 0
    while n > 0:
        m = min(n, posti)
        out.append((m, c + k * passo))
        n -= m
        k += 1
    return out


def caso(nome, bw, H, bf, hf, inf, sup, c=4.0):
    """inf, sup: (number, diameter mm) of the bottom and top bars, axes c
    from the faces. Sagging: the top (flange) compressed; hogging: the
    bottom compressed, the flange in tension."""
    piu = [(H - a, n * area(inf[1])) for (n, a) in strati(inf, bw, c)] + [(c, sup[0] * area(sup[1]))]
    x, m = mrd(H, lambda z: bf if z < hf else bw, piu)
    xr, mr = mrd(H, lambda z: bw, piu)
    meno = [(H - c, sup[0] * area(sup[1]))] + [(a, n * area(inf[1])) for (n, a) in strati(inf, bw, c)]
    xh, mh = mrd(H, lambda z: bw if z < H - hf else bf, meno)
    print(f"{nome}: sagging x = {x:.3f} cm (flange {hf}) MRd = {m:.1f}; web alone MRd = {mr:.1f};"
          f" hogging x = {xh:.3f} MRd = {mh:.1f} daN cm")
    atteso("MRd", m, [2682291.8, 7029354.8], 0.0505)
    atteso("web alone MRd", mr, [2538843.6, 6275083.4], 0.0505)
    atteso("MRd", mh, [658450.5, 754835.0], 0.0505)


caso("A 30x60, flange 120x12, 4 phi 20 / 2 phi 14", 30, 60, 120, 12, (4, 20), (2, 14))
caso("B 40x60, flange 80x10, 8 phi 24 / 2 phi 14", 40, 60, 80, 10, (8, 24), (2, 14))


def beff(bw, b1, lati, l0):
    return bw + lati * min(0.2 * b1 + 0.1 * l0, 0.2 * l0, b1)


print(f"beff tee bw 30, b1 60, l0 0.7 x 600: {beff(30, 60, 2, 420):.4f}")
atteso("l0 0.7 x 600", beff(30, 60, 2, 420), 138, 0.000138)
print(f"beff L bw 30, b1 100, l0 0.7 x 600: {beff(30, 100, 1, 420):.4f}")
atteso("l0 0.7 x 600", beff(30, 100, 1, 420), 92, 9.2e-05)
print(f"beff tee bw 30, b1 10, l0 420 (the overhang governs): {beff(30, 10, 2, 420):.4f}")
atteso("l0 420 (the overhang governs)", beff(30, 10, 2, 420), 50, 5e-05)
