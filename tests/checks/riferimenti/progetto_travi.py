#!/usr/bin/env python3
"""Hand references of test_progetto_travi.cpp: a 30 x 50 beam in C25/30 and
B450C, NTC 2018, ductility class B, dissipative, one span of 500 cm fixed at
both ends (two elements of 250 cm, nine check sections each).

Independent of the program: the resisting moments come from a fine strip
integration of the section (parabola-rectangle concrete, NTC 2018
4.1.2.1.2.1, eps_c2 = 2 per mille, eps_cu = 3.5 per mille, fcd = 0.85 fck /
1.5; bars elastic-perfectly plastic to eps_ud = 67.5 per mille, fyd = fyk /
1.15), and the bars of each section are the fewest that meet, face by face:
- NTC 2018 (4.1.45): As >= 0.26 fctm/fyk b d and 0.0013 b d on a tensioned
  face; 7.4.6.2.1: rho = As/(b h) >= 1.4/fyk on a tensioned face, at least
  two 14 mm bars top and bottom, rho < rho' + 3.5/fyk, rho' >= rho/4
  (rho/2 in the critical zones, h from the ends, 7.4.6.1.1);
- the bottom bars at a support carry a tension equal to the shear
  (NTC 2018 4.1.6.1.4): V <= fyd As;
- MRd >= MEd for every combination (4.1.2.3.4.2).
Bars: corners of the corner diameter at the stirrup legs (stirrups 8 mm,
cover 3 cm to the stirrups), main bars between them in one layer, at least
max(2 phi, phi + 2 cm) apart centre to centre (EN 1992-1-1 8.2).

The strips are taken as numpy arrays, each strip's stress the same operation
as a plain loop's (the square by the C library's pow, as Python's ** does),
and summed one after the other (cumsum) in the loop's order: the figures are
those of the strip-by-strip sum.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_progetto_travi.cpp",)

import math

import numpy as np

B, H = 30.0, 50.0
cover, phi_st = 3.0, 8
fck, fyk = 250.0, 4500.0          # daN/cm2
fcd = 0.85 * fck / 1.5
fyd = fyk / 1.15
Es, eps_ud, eps_c2, eps_cu = 2.0e6, 0.0675, 0.002, 0.0035
fctm = 25.65                      # 0.30 fck^(2/3) in MPa, times 10
L = 500.0


def area(n, d):
    return n * math.pi * (d / 20.0) ** 2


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


STRIPS = 4000
# (i + 0.5) of each strip, as a plain loop over the strips has it.
_MID = np.arange(STRIPS, dtype=float) + 0.5


# The strips' heights, made once.
_Y = -H / 2 + _MID * (H / STRIPS)


def resultants(bars, y_top, kappa, eps_top, momento=True):
    """N (compression +) and M about the middle of the section (positive when
    the top is in tension) of the plane eps(y) = eps_top - kappa (y_top - y),
    y upwards from the middle; compression positive strain (M None when not
    asked for: the search of the neutral axis needs N alone)."""
    dy = H / STRIPS
    y = _Y
    s = sigma_c(eps_top - kappa * (y_top - y))
    N = total(s * B * dy)
    if not momento:
        for (y, a) in bars:
            N += sigma_s(eps_top - kappa * (y_top - y)) * a
        return N, None
    # 0.0 - a - b ... is 0.0 + (-a) + (-b) ... term by term
    M = total(-(s * B * dy * y))
    for (y, a) in bars:
        s = sigma_s(eps_top - kappa * (y_top - y))
        N += s * a
        M -= s * a * y
    return N, M


def mrd(bars, top_compressed):
    """Ultimate moment at N = 0: the compressed edge at eps_cu or the most
    tensioned bar at eps_ud, neutral axis by bisection."""
    if not top_compressed:
        m = mrd([(-y, a) for (y, a) in bars], True)
        return -m
    y_top = H / 2
    y_bar = min(y for (y, a) in bars)
    def plane(x):  # neutral axis depth x below the top edge
        kappa = eps_cu / x
        eps_s = eps_cu - kappa * (y_top - y_bar)
        if eps_s < -eps_ud:   # steel governs
            kappa = (eps_ud) / ((y_top - y_bar) - x)
            return kappa * x, kappa
        return eps_cu, kappa
    lo, hi = 0.01, H
    for _ in range(200):
        x = 0.5 * (lo + hi)
        e, k = plane(x)
        n, m = resultants(bars, y_top, k, e, False)
        if n > 0:
            hi = x
        else:
            lo = x
    e, k = plane(0.5 * (lo + hi))
    return resultants(bars, y_top, k, e)[1]


def face_bars(n_main, d_corner, d_main, top):
    s = 1 if top else -1
    a_c = phi_st / 10 + cover + d_corner / 20
    a_m = phi_st / 10 + cover + d_main / 20
    return [(s * (H / 2 - a_c), area(2, d_corner)), (s * (H / 2 - a_m), area(n_main, d_main))]


def section(n_sup, n_inf, dc, dm):
    return face_bars(n_sup, dc, dm, True) + face_bars(n_inf, dc, dm, False)


_memo = {}


def mrd_counts(ns, ni, dc, dm, top_compressed):
    key = (ns, ni, dc, dm, top_compressed)
    if key not in _memo:
        _memo[key] = mrd(section(ns, ni, dc, dm), top_compressed)
    return _memo[key]


def max_main(d, dc):
    """Largest count of main bars between the two corner bars (one layer)."""
    smin = max(2 * d / 10, d / 10 + 2)
    Lw = B - 2 * (phi_st / 10 + cover + dc / 20)
    n = 0
    while Lw / (n + 2) > smin:
        n += 1
    return n


# Loads: per check section, three combinations (N, M1, V1), M1 positive with
# the top in tension: gravity q over a fixed-end span, and half of it with a
# sway moment ME (antisymmetric, +ME at the start).
def loads(ME, q=60.0, qs=30.0):
    out = []
    for e in range(2):
        for s in range(9):
            x = 250 * e + 31.25 * s
            def grav(qq):
                return qq * (L * L / 12 - x * (L - x) / 2), qq * (L / 2 - x)
            m1, v1 = grav(q)
            m2, v2 = grav(qs)
            ms, vs = ME * (1 - 2 * x / L), 2 * ME / L
            out.append((x, [(m1, v1), (m2 + ms, v2 + vs), (m2 - ms, v2 - vs)]))
    return out


d_eff = H - (phi_st / 10 + cover + 14 / 20)
min_traz = max(0.26 * fctm / fyk * B * d_eff, 0.0013 * B * d_eff, 1.4 / (fyk / 10) * B * H)
min_abs = area(2, 14)
print(f"d={d_eff:.3f} As,min tension={min_traz:.5f} (1.4/fyk b h={1.4 / 450 * B * H:.5f}) "
      f"unconditional 2phi14={min_abs:.5f}")
atteso("As,min tension", min_traz, 4.66667, 5.05e-06)
atteso("(1.4/fyk b h", 1.4 / 450 * B * H, 4.66667, 5.05e-06)


def design(ME, dc, dm):
    res = []
    nmax = max_main(dm, dc)
    for (x, combos) in loads(ME):
        critical = x <= H or x >= L - H
        ratio = 0.5 if critical else 0.25
        support = x == 0 or x == L
        vmax = max(abs(v) for (m, v) in combos)

        def ok(ns, ni):
            As, Ai = area(2, dc) + area(ns, dm), area(2, dc) + area(ni, dm)
            rs, ri = As / (B * H), Ai / (B * H)
            if As + 1e-3 < min_abs or Ai + 1e-3 < min_abs:
                return False
            if min(rs, ri) < ratio * max(rs, ri) or not max(rs, ri) < min(rs, ri) + 3.5 / 450:
                return False
            if support and vmax > fyd * Ai:
                return False
            mp = mn = None
            for (m, v) in combos:
                if m > 0:
                    if As + 1e-3 < min_traz:
                        return False
                    mp = mp if mp is not None else mrd_counts(ns, ni, dc, dm, False)
                    if mp < m:
                        return False
                elif m < 0:
                    if Ai + 1e-3 < min_traz:
                        return False
                    mn = mn if mn is not None else mrd_counts(ns, ni, dc, dm, True)
                    if mn > m:
                        return False
            return True
        # Fewest bars: smallest total, then the fewest on top.
        best = None
        for tot in range(0, 2 * nmax + 1):
            for ns in range(0, tot + 1):
                ni = tot - ns
                if ns <= nmax and ni <= nmax and ok(ns, ni):
                    best = (ns, ni)
                    break
            if best:
                break
        res.append((x, best))
    return res


def fullest(dc, dm):
    n = max_main(dm, dc)
    sec = section(n, n, dc, dm)
    return n, mrd(sec, False), mrd(sec, True)


for dc in (14, 16):
    n, mp, mn = fullest(dc, dc)
    print(f"fullest layer phi{dc}: {n} main + 2 corners per face, MRd+ = {mp:.0f}, MRd- = {mn:.0f}")
    atteso("MRd+", mp, [1769740, 1958983], 9.79e+03)
    atteso("MRd-", mn, [-1769740, -1958983], 9.79e+03)

for ME, dc in ((0.9e6, 14), (1.2e6, 16)):
    print(f"ME={ME:.0f}: end moment {0.625e6 + ME:.0f}, diameters {dc}/{dc}")
    r = design(ME, dc, dc)
    print("  counts (top, bottom) of the main bars:", [b for (x, b) in r])
    for (x, b) in r[:2] + r[4:5]:
        ns, ni = b
        sec = section(ns, ni, dc, dc)
        print(f"  x={x:7.2f} top {2 + ns}phi{dc} bottom {2 + ni}phi{dc}: MRd+ = {mrd(sec, False):.0f} "
              f"MRd- = {mrd(sec, True):.0f}")
        atteso("MRd+", mrd(sec, False), [1765141, 1276438, 1029711, 1958983, None, 1006323], 5.03e+03)
        atteso("MRd-", mrd(sec, True), [-1029467, -1029711, -1029711, -1006323, -1006323, -1006323], 5.15e+03)

# The span that cannot be designed (ME = 6.0e6, end moment 6 625 000): the
# fullest layer of 24 mm bars with a second register of two 24 mm bars one
# least spacing (4.8 cm) inside, on both faces.
n = max_main(24, 24)
a24 = phi_st / 10 + cover + 24 / 20
sec = section(n, n, 24, 24) + [(H / 2 - a24 - 4.8, area(2, 24)), (-(H / 2 - a24 - 4.8), area(2, 24))]
print(f"fullest phi24 + second register: {n} main, MRd+ = {mrd(sec, False):.0f} < 6625000")
atteso("MRd+", mrd(sec, False), 4787701, 0.505)
