"""Reference of test_travi_prem_ala.cpp.

1. A prefabricated lattice beam (PREM) through the run's design of a span:
   the beam of progetto_travi_traliccio.py (web 60 x 25, C25/30, B450C,
   NTC 2018, span 500 cm, end moments 3.0e5 daN cm hogging, support shears
   30000 / -20000 daN).  Its fewest end bars (top, bottom) by the same
   rules: NTC 2018 (4.1.45) least steel, 4.1.6.1.4 support tension
   V <= fyd As, 4.1.2.3.4.2 MRd >= MEd; the check's ratio MRd / MEd of the
   end sections with those bars.

2. A tee whose top bars exceed what the web holds: web 30 x 50, flange
   100 x 10 on top (effective width, EN 1992-1-1 5.3.2.1), phi 16 bars with
   their axes a = 3 + 0.8 + 0.8 = 4.6 cm from the faces.  One layer of the
   web holds floor((30 - 2a) / smin) + 1 bars, smin = max(2 phi, phi + 2 cm)
   (EN 1992-1-1 8.2); the others lie in the flange at the same depth
   (EN 1992-1-1 9.2.1.2 (2)).  Hogging resistance MRd (top in tension) of
   10 phi 16 top, 3 phi 16 bottom by strip integration of the tee
   (parabola-rectangle concrete, NTC 2018 4.1.2.1.2.1, eps_c2 2, eps_cu 3.5
   per mille, fcd = 0.85 fck / 1.5; steel elastic-perfectly plastic to
   eps_ud 67.5 per mille, fyd = fyk / 1.15): all ten bars at d = 50 - 4.6.

3. The whole-beam design of the same tee (phi 14, a = 4.5 cm) fixed at both
   ends under a hogging end moment Mq = 2.3e6 daN cm: the resisting moments
   of n top bars (n beyond the web's seven) with m bottom bars, for the
   test's table; the end section's design by trial: the top face grows
   first over the two bottom corner bars until MRd >= Mq, then the bottom
   face for the support tension V = 6 Mq / L <= fyd As (NTC 2018
   4.1.6.1.4), L = 600 cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_travi_prem_ala.cpp",)

import functools
import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import progetto_travi_traliccio as prem  # noqa: E402

fck, fyk = 250.0, 4500.0
fcd = 0.85 * fck / 1.5
fyd = fyk / 1.15
Es, eps_ud, eps_c2, eps_cu = 2.0e6, 0.0675, 0.002, 0.0035
STRIPS = 5000
# (i + 0.5) of each strip, as a plain loop over the strips has it.
_MID = np.arange(STRIPS, dtype=float) + 0.5


def area(n, phi):
    return n * math.pi * (phi / 20.0) ** 2


def sigma_c(eps):
    """Parabola-rectangle over an array of strains (compression positive).
    np.power with a scalar exponent calls pow() on every strip, as a float's
    ** does; the array's ** 2 would square instead and round otherwise."""
    s = np.where(eps <= 0, 0.0, np.where(eps >= eps_c2, fcd, np.nan))
    # pow() only where the parabola is taken (it costs more than the rest)
    p = np.isnan(s)
    s[p] = fcd * (1 - np.power(1 - eps[p] / eps_c2, 2.0))
    return s


def total(v):
    """The sum from the first strip to the last, as a loop adds them to 0.0."""
    return 0.0 + float(np.cumsum(v)[-1])


def sigma_s(eps):
    return max(-fyd, min(fyd, Es * eps))


def width_tee(y, H, bw, bf, hf):
    """y (an array) from the bottom face; the flange on top."""
    return np.where(y >= H - hf, bf, bw)


# The table and the design by trial meet the same sections again.
@functools.lru_cache(maxsize=None)
def mrd_hogging(H, bw, bf, hf, top, bottom):
    """MRd (magnitude) at N = 0 with the top in tension: the bottom fibre
    compressed.  top, bottom: (area, distance of the axis from its face)."""
    As_t, a_t = top
    As_b, a_b = bottom
    y_t = H - a_t  # tension bars, from the bottom face

    dy = H / STRIPS
    y_strisce = _MID * dy
    larghezze = width_tee(y_strisce, H, bw, bf, hf)

    def resultants(x, momento=True):
        # Compressed bottom fibre: eps_cu, unless the steel reaches eps_ud.
        kappa = eps_cu / x
        if kappa * (y_t - x) > eps_ud:
            kappa = eps_ud / (y_t - x)
        eps = lambda y: kappa * (x - y)  # compression positive
        y = y_strisce
        s = sigma_c(eps(y)) * larghezze * dy
        N = total(s)
        M = total(s * y) if momento else None
        for (Asi, yi) in ((As_t, y_t), (As_b, a_b)):
            s = sigma_s(eps(yi)) * Asi
            N += s
            if momento:
                M += s * yi
        return N, M

    lo, hi = 0.01, H
    for _ in range(80):
        x = 0.5 * (lo + hi)
        if resultants(x, False)[0] > 0:
            hi = x
        else:
            lo = x
    N, M = resultants(0.5 * (lo + hi))
    # About any point at N = 0: the tension of the top bars' moment arm.
    return abs(M)


def web_layer(bw, a, phi):
    smin = max(2 * phi / 10.0, phi / 10.0 + 2.0)
    return int(math.floor((bw - 2 * a) / smin + 1e-4)) + 1, smin


if __name__ == "__main__":
    print("1. lattice beam through the run's design")
    for name, x, V in (("start", 0.0, prem.V_START), ("end", prem.L, prem.V_END)):
        M = prem.m1(x)
        ns, ni = prem.fewest(M, V)
        mr = prem.mrd(prem.bars(ns, ni), False)
        print("   %s: top %d, bottom %d phi 14; MRd = %.1f, MRd/MEd = %.4f" % (name, ns, ni, mr, mr / M))
        atteso("MRd/MEd", mr / M, [1.2206, 1.218], 5.05e-05)

    print("2. tee, 10 phi 16 on top")
    a16 = 3 + 0.8 + 0.8
    n_web, smin = web_layer(30.0, a16, 16)
    print("   web layer %d bars, smin %.2f cm; in the flange %d" % (n_web, smin, 10 - n_web))
    atteso("smin", smin, 3.6, 3.6e-06)
    xw = 15 - a16
    extra = 10 - n_web
    right = (extra + 1) // 2
    xs = [xw + 35.0 * j / right for j in range(1, right + 1)]
    print("   flange bars on the +x side at", ["%.3f" % v for v in xs])
    [atteso("v", v, [27.9, 45.4], 4.54e-05) for v in xs]
    mr = mrd_hogging(50.0, 30.0, 100.0, 10.0, (area(10, 16), a16), (area(3, 16), a16))
    print("   MRd = %.1f daN cm (As = %.4f cm2, d = %.2f cm)" % (mr, area(10, 16), 50 - a16))
    atteso("MRd", mr, 3096623.7, 3.1)
    atteso("d", 50 - a16, 45.4, 4.54e-05)
    mr7 = mrd_hogging(50.0, 30.0, 100.0, 10.0, (area(7, 16), a16), (area(3, 16), a16))
    print("   7 phi 16 (the web's layer alone): MRd = %.1f" % mr7)

    print("3. tee, phi 14 designed, a = 4.5")
    a14 = 3 + 0.8 + 0.7
    print("   web layer %d bars" % web_layer(30.0, a14, 14)[0])
    for n in range(7, 13):
        row = []
        for m in range(2, 7):
            row.append("%d/%d: %.1f" % (n, m, mrd_hogging(50.0, 30.0, 100.0, 10.0, (area(n, 14), a14),
                                                          (area(m, 14), a14))))
            atteso("mrd_hogging(50.0, 30.0, 100.0, 10.0, (ar", mrd_hogging(50.0, 30.0, 100.0, 10.0, (area(n, 14), a14), (area(m, 14), a14)), [None, None, None, None, None, 1980470.6, 1997020.4, 2005805.3, 2010710.4, None, 2197517.1, 2227440.8, 2242996.3, 2251426.8, None, 2405789.8, 2444487.3, 2474410.9, 2489127.6, None, 2605288.6, 2652759.9, 2691457.4, 2721381.1, None, None, None, None, None, None], 2.01)
        print("   " + "  ".join(row))
    Mq, L = 2.3e6, 600.0
    n = 2
    while mrd_hogging(50.0, 30.0, 100.0, 10.0, (area(n, 14), a14), (area(2, 14), a14)) < Mq:
        n += 1
    V = 6 * Mq / L
    m = 2
    while fyd * area(m, 14) < V:
        m += 1
    print("   end section: top %d, bottom %d (V = %.0f daN, fyd As = %.0f)" % (n, m, V, fyd * area(m, 14)))
    print("   one top bar fewer: %d/%d MRd = %.1f < %.0f" % (
        n - 1, m, mrd_hogging(50.0, 30.0, 100.0, 10.0, (area(n - 1, 14), a14), (area(m, 14), a14)), Mq))
    atteso("MRd", mrd_hogging(50.0, 30.0, 100.0, 10.0, (area(n - 1, 14), a14), (area(m, 14), a14)), 2242996.3, 0.0505)
