#!/usr/bin/env python3
"""Service stresses and crack widths of wall piers, by hand.

A pier bent in its plane is a rectangle L x t (along x t cross the wall)
with rows of vertical bars at y_i from its start, `barre` bars a row.
Cracked section (no concrete in tension, steel n times the concrete):
  sigma(y) = k (x - y) for the concrete 0 <= y <= min(x, L), n k (x - y_i)
  for the bars; N = sum of the forces, M = their moment about L/2.
  The neutral axis x is the root of e(x) = M/N (eccentricity method;
  M/N -> infinite: pure bending, the first moment about the axis zero).
Limits, NTC 2018 par. 4.1.2.2.5: sigma_c <= 0.60 fck (rare), 0.45 fck
(quasi-permanent); sigma_s <= 0.80 fyk (rare).
Crack widths, NTC 2018 par. 4.1.2.2.4 with EN 1992-1-1 7.3.4:
  hc,ef = min(2.5 (h - d), (h - x)/3, h/2)          (7.3.2(3))
  rho = As(in hc,ef) / (hc,ef t)
  sr,max = 3.4 c + 0.425 k1 k2 phi / rho, k1 0.8, k2 0.5   (7.11)
  esm - ecm = max((ss - kt fctm/rho (1 + ae rho)) / Es, 0.6 ss / Es),
  kt 0.4 (long term), ae = Es/Ecm                          (7.9)
  wk = sr,max (esm - ecm)                                  (7.8)
Units: daN, cm, daN/cm^2; wk in mm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_aperture_esercizio.cpp",)

import math

FCK = 250.0  # C25/30
FYK = 4500.0  # B450C
ES = 2.0e6
ECM = 10 * 22000 * ((FCK / 10 + 8) / 10) ** 0.3  # EN 1992-1-1 table 3.1
FCTM = 10 * 0.30 * (FCK / 10) ** (2.0 / 3.0)
N_OMOG = 15.0


def area(fi):
    return math.pi * (fi / 20.0) ** 2


def fessurata(L, t, rows, fi, barre, N, M, n=N_OMOG):
    As = barre * area(fi)

    def SN(x):
        yc = min(max(x, 0.0), L)
        s = t * (x * yc - yc * yc / 2)
        return s + sum(n * As * (x - y) for y in rows)

    def SM(x):  # moment about L/2 of the stress block per unit k
        yc = min(max(x, 0.0), L)
        # integral_0^yc (x - y)(L/2 - y) dy
        s = t * (x * L / 2 * yc - (x + L / 2) * yc ** 2 / 2 + yc ** 3 / 3)
        return s + sum(n * As * (x - y) * (L / 2 - y) for y in rows)

    M = abs(M)
    if abs(N) < 1e-9:
        f = lambda x: SN(x)
    else:
        f = lambda x: SM(x) - M / N * SN(x)
    # the root with k > 0 (compressed end at y = 0)
    xs = [-20 * L + 60 * L * i / 20000 for i in range(20001)]
    for a, b in zip(xs, xs[1:]):
        fa, fb = f(a), f(b)
        if fa == 0 or fa * fb < 0:
            for _ in range(200):
                m = 0.5 * (a + b)
                if f(a) * f(m) <= 0:
                    b = m
                else:
                    a = m
            x = 0.5 * (a + b)
            k = N / SN(x) if abs(N) > 1e-9 else M / SM(x)
            if k > 0:
                sc = k * x if x > 0 else 0.0
                ss = max(n * k * (y - x) for y in rows)
                return x, sc, max(ss, 0.0)
    raise RuntimeError("no neutral axis")


def fessura(L, t, rows, fi, barre, c, x, ss):
    d = max(rows)
    hc = min(2.5 * (L - d), (L - max(x, 0)) / 3, L / 2)
    As = sum(barre * area(fi) for y in rows if y >= L - hc - 1e-9)
    if As == 0:
        # no bar inside hc,ef: EN 1992-1-1 7.3.4(3), sr,max = 1.3 (h - x)
        # (7.14), strain ss/Es (no tension stiffening)
        sr = 1.3 * (L - x)
        return sr, 0.0, sr * ss / ES * 10
    rho = As / (hc * t)
    k2 = 0.5 if x > 0 else 1.0
    sr = 3.4 * c + 0.425 * 0.8 * k2 * (fi / 10) / rho
    ae = ES / ECM
    de = max((ss - 0.4 * FCTM / rho * (1 + ae * rho)) / ES, 0.6 * ss / ES)
    return sr, rho, sr * de * 10


def righe(cop, fi, passo, n):
    return [cop + fi / 20 + j * passo for j in range(n)]


def caso(nome, L, t, rows, fi, barre, c, N, M, wlim=None, scl=None, ssl=None):
    x, sc, ss = fessurata(L, t, rows, fi, barre, N, M)
    out = f"{nome}: x {x:.4f} cm  sc {sc:.4f}  ss {ss:.4f} daN/cm2"
    atteso("x", x, [35.178, 35.178, 20.3006, 44.1073, 29.2812, 23.5561, None, None, None, None, None, 54.179], 0.0505)
    atteso("cm  sc", sc, [60.878, 60.878, 130.2648, 43.7761, 69.139, 56.0949, None, 70.4111, 70.4111, 48.2263, 70.4111, 68.0531], 5.05e-05)
    atteso("ss", ss, [1070.0628, 1070.0628, 5399.686, 480.7535, 1668.8627, 1658.9794, None, 1514.5263, 1514.5263, None, 1514.5263, 439.396], 0.000505)
    if scl:
        out += f"  S_c {scl / sc:.5f}"
        atteso("S_c", scl / sc, [2.46394, 2.5699, None, None, None, 2.130347, 2.332752, 1.65312], 5.05e-06)
    if ssl:
        out += f"  S_s {ssl / ss:.5f}" if ss > 0 else ""
        (atteso("S_s", ssl / ss, [None, 2.15716, 2.17001, None, None], 5.05e-06) if ss > 0 else None)
    if wlim:
        sr, rho, wk = fessura(L, t, rows, fi, barre, c, x, ss)
        out += f"  sr {sr:.4f} cm rho {rho:.6f} wk {wk:.5f} mm S_w {wlim / wk:.5f}"
        atteso("wk", wk, [0.08486, 0.59715, 0.03812, 0.1486, 0.164425, 0.065774, 0.164425, 0.10231], 5.05e-06)
        atteso("mm S_w", wlim / wk, [4.71379, 0.33493, None, None, 2.432719, None, 0.060818, None], 5.05e-06)
    print(out)


if __name__ == "__main__":
    print(f"Ecm {ECM:.2f} fctm {FCTM:.4f} daN/cm2")
    atteso("Ecm", ECM, 314758.06, 0.00505)
    atteso("fctm", FCTM, 25.6496, 5.05e-05)
    # Hand pier: 80 x 20, cover 3, 5 rows of 2 phi 12 spaced 18.2 cm.
    r = righe(3, 12, 18.2, 5)
    caso("rare", 80, 20, r, 12, 2, 3, 20000, 8.0e5, scl=0.60 * FCK, ssl=0.80 * FYK)
    caso("frequent", 80, 20, r, 12, 2, 3, 20000, 8.0e5, wlim=0.4)
    caso("frequent, crack over the limit", 80, 20, r, 12, 2, 3, 5000, 1.6e6, wlim=0.2)
    caso("quasi-permanent", 80, 20, r, 12, 2, 3, 20000, 6.0e5, wlim=0.3, scl=0.45 * FCK)
    # One bar a row (a block-formwork core of one bar): 80 x 12.
    caso("one bar a row", 80, 12, r, 12, 1, 3, 10000, 5.0e5, wlim=0.4, scl=0.60 * FCK, ssl=0.80 * FYK)
    # Rows not symmetric: the worse sense of the moment governs.
    ra = [4.0, 20.0, 40.0, 70.0]
    caso("asymmetric, end 0 compressed", 80, 20, ra, 12, 2, 3, 10000, 6.0e5, scl=0.60 * FCK, ssl=0.80 * FYK)
    caso("asymmetric, end L compressed", 80, 20, sorted(80 - y for y in ra), 12, 2, 3, 10000, 6.0e5,
         scl=0.60 * FCK, ssl=0.80 * FYK)
    # The door wall's pier (80 x 20) with the bars its ultimate check lays:
    # four rows of two phi 10 inside the phi 8 horizontal bars that close
    # round the end rows, (80 - 2 (3 + 0.8 + 0.5)) / 3 = 23.8 cm apart
    # (EN 1992-1-1 9.6.3(1) with 4.4.1.1(1): the cover is to the outermost
    # bar).
    rp = righe(3 + 0.8, 10, (80 - 2 * (3 + 0.8 + 0.5)) / 3, 4)
    caso("door pier, rare", 80, 20, rp, 10, 2, 3, 20000, 8.0e5, scl=0.60 * FCK, ssl=0.80 * FYK)
    # Its crack width on the cover of the vertical bars the crack crosses,
    # inside the phi 8 horizontal bars: c = 3 + 0.8 = 3.8 cm (EN 1992-1-1
    # 7.3.4 (7.11)).
    caso("door pier, frequent", 80, 20, rp, 10, 2, 3.8, 20000, 8.0e5, wlim=0.4)
    caso("door pier, quasi-permanent", 80, 20, rp, 10, 2, 3.8, 20000, 6.0e5, wlim=0.3, scl=0.45 * FCK)
    caso("door pier, frequent 0.01 mm", 80, 20, rp, 10, 2, 3.8, 20000, 8.0e5, wlim=0.01)
    # Block-formwork pier 90 x 10 (cores spread), bars at the cores'
    # centres: under the quasi-permanent forces no bar lies in hc,ef.
    rc = [12.5, 32.5, 57.5, 77.5]
    caso("block pier, quasi-permanent", 90, 10, rc, 12, 2, 2.3, 20000, 6.0e5, wlim=0.3, scl=0.45 * FCK)
