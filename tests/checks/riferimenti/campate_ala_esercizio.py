#!/usr/bin/env python3
"""Service stresses of a flanged (T) reinforced-concrete span section, by
hand, with a strip integration independent of the program's closed forms.

Cracked section (NTC 2018 4.1.2.2.5, EN 1992-1-1 7.2): linear strains,
concrete in tension neglected, bars transformed with n = Es/Ec = 15;
the neutral axis x from the compressed face where the stresses balance N
(applied at the centroid of the whole concrete) and M. sigma_c = k x,
sigma_s = n k (d - x), k = M / (first moment of the stresses about the axis).
Whole section: transformed area, centroid and second moment; the cracking
moment Mcr = fctm I / y of the tensioned face (EN 1992-1-1 7.1).
Crack width (EN 1992-1-1 (7.8), (7.9), (7.11)), kt = 0.6, k1 0.8, k2 0.5,
k3 3.4, k4 0.425; Ac,eff = the concrete within hc,ef = min(2.5(h - d),
(h - x)/3, h/2) of the tensioned face, a flange there included (Fig. 7.1).
Units: cm, daN, daN/cm2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_campate_ala_esercizio.cpp",)

import math

import numpy as np

STRIPS = 20000


def area(d):
    return math.pi * (d / 20) ** 2


class Sez:
    def __init__(self, bw, H, bf, hf, inferiore, AsI, AsS, c=4.0):
        self.bw, self.H, self.bf, self.hf, self.inf = bw, H, bf, hf, inferiore
        self.AsI, self.AsS, self.c = AsI, AsS, c

    def larghezza(self, y):  # y from the top face
        if self.bf > self.bw:
            if not self.inf and y < self.hf:
                return self.bf
            if self.inf and y > self.H - self.hf:
                return self.bf
        return self.bw

    def strisce(self):
        """The strips' depths and areas as arrays (made once): each the same
        operations as a loop over the strips; the sums below add them one
        after the other in that loop's order (somma_in_ordine), so every
        figure is the loop's to the last bit."""
        if not hasattr(self, "_strisce"):
            dy = self.H / STRIPS
            y = (np.arange(STRIPS) + 0.5) * dy
            a = np.array([self.larghezza(v) for v in y.tolist()]) * dy
            self._strisce = (y, a)
        return self._strisce


def fessurata(s, M, N, n=15.0):
    """M > 0: bottom in tension. Depths measured from the top face."""
    ys, aa = s.strisce()
    A = somma_in_ordine(aa)
    yc = somma_in_ordine(aa * ys) / A
    barre = [(s.H - s.c, s.AsI), (s.c, s.AsS)]
    # Stress = k * (x - depth from the compressed face).
    def prof(y):
        return y if M >= 0 else s.H - y
    ps = prof(ys)
    def risultanti(x):
        e = x - ps
        dentro = e > 0
        ea = e[dentro] * aa[dentro]
        nx = somma_in_ordine(ea)
        mx = somma_in_ordine(ea * (prof(yc) - ps[dentro]))
        for y, a in barre:
            e = x - prof(y)
            nx += n * a * e
            mx += n * a * e * (prof(yc) - prof(y))
        return nx, mx
    # m nx - N mx = 0, x nearest the face with mx > 0.
    m = abs(M)
    def f(x):
        nx, mx = risultanti(x)
        return m * nx - N * mx
    lo, hi = 1e-3, s.H
    assert f(lo) * f(hi) < 0
    for _ in range(60):
        c = 0.5 * (lo + hi)
        if (f(c) > 0) == (f(lo) > 0):
            lo = c
        else:
            hi = c
    x = 0.5 * (lo + hi)
    nx, mx = risultanti(x)
    k = m / mx
    dT = max(prof(y) for y, a in barre)
    return x, k * x, n * k * (dT - x)


def intera(s, n=15.0):
    barre = [(s.H - s.c, s.AsI), (s.c, s.AsS)]
    ys, aa = s.strisce()
    A = somma_in_ordine(aa) + sum(n * a for y, a in barre)
    S = somma_in_ordine(aa * ys) + sum(n * a * y for y, a in barre)
    yG = S / A
    I = somma_in_ordine(aa * np.power(ys - yG, 2.0)) + sum(n * a * (y - yG) ** 2 for y, a in barre)
    I += somma_in_ordine(aa * (s.H / STRIPS) ** 2 / 12)
    return A, yG, I


if __name__ == "__main__":
    AsI, AsS = 4 * area(20), 2 * area(14)
    T = Sez(30, 60, 100, 12, False, AsI, AsS)
    for M, N in ((2.0e6, 0.0), (-1.5e6, 0.0), (2.0e6, 50000.0)):
        x, sc, ss = fessurata(T, M, N)
        print(f"T top flange M={M:.3g} N={N:.0f}: x={x:.5f} sigma_c={sc:.4f} sigma_s={ss:.3f}")
        atteso("T top flange M", M, [2000000, -1500000, 2000000], 2)
        atteso("x", x, [12.50225, 9.02584, 21.34391], 5.05e-06)
        atteso("sigma_c", sc, [58.8177, 118.7435, 76.2785], 5.05e-05)
        atteso("sigma_s", ss, [3069.573, 9269.851, 1857.8], 0.000505)
    Tb = Sez(30, 60, 100, 12, True, AsI, AsS)
    x, sc, ss = fessurata(Tb, -2.0e6, 0.0)
    print(f"T bottom flange M=-2e6: x={x:.5f} sigma_c={sc:.4f} sigma_s={ss:.3f}")
    atteso("T bottom flange M=-2e6: x", x, 6.15677, 5.05e-06)
    atteso("sigma_c", sc, 99.7963, 5.05e-05)
    atteso("sigma_s", ss, 12118.781, 0.000505)
    A, yG, I = intera(T)
    fctm = 25.6
    print(f"whole T: A={A:.3f} yG={yG:.5f} I={I:.1f}  Mcr(bottom)={fctm * I / (60 - yG):.1f}"
          f" Mcr(top)={fctm * I / yG:.1f}")
    atteso("whole T: A", A, 2874.677, 0.000505)
    atteso("yG", yG, 24.2742, 5.05e-06)
    atteso("I", I, 1098315.9, 0.0505)
    atteso("Mcr(bottom)", fctm * I / (60 - yG), 787019, 0.0505)
    atteso("Mcr(top)", fctm * I / yG, 1158303.4, 0.0505)
    # Crack width of the top-flange T under M = -1.5e6 (top in tension, the
    # flange within hc,ef), Es 2.0e6, Ecm 3.0e5 (alpha_e 6.667), fctm 25.6.
    alfa = 2.0e6 / 3.0e5
    x, sc, ss = fessurata(T, -1.5e6, 0.0, alfa)
    d = 60 - 4
    heff = min(2.5 * (60 - d), (60 - x) / 3, 30)
    aeff = 30 * heff + (100 - 30) * min(heff, 12)
    rho = AsS / aeff
    de = max((ss - 0.6 * fctm / rho * (1 + alfa * rho)) / 2.0e6, 0.6 * ss / 2.0e6)
    cop = 4 - 1.4 / 2
    sr = 3.4 * cop + 0.8 * 0.5 * 0.425 * 1.4 / rho
    inter = (30 - 2 * 4) / (2 - 1)
    if inter > 5 * (cop + 0.7):
        sr = 1.3 * (60 - x)
    print(f"crack top-flange M=-1.5e6: x={x:.5f} sigma_s={ss:.3f} heff={heff:.4f} rho={rho:.6f}"
          f" sr={sr:.4f} wk={sr * de * 10:.6f} mm")
    atteso("sigma_s", ss, 9153.622, 0.000505)
    atteso("rho", rho, 0.003079, 5.05e-07)
    atteso("sr", sr, 68.82, 5.05e-05)
    atteso("wk", sr * de * 10, 1.889856, 5.05e-07)
