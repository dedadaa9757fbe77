"""Reference of test_progetto_travi_traliccio.cpp: the end bars of a
prefabricated lattice beam (PREM) designed over the lattice.

Beam: web 60 x 25 cm, C25/30 and B450C, NTC 2018, ductility class B, not
dissipative; stirrups 8 mm, clear cover 3 cm, bars 14 mm.  Span 500 cm in
two elements of 250 cm, nine check sections each.  One combination per
section: gravity q = 12.8 daN/cm with end moments Me = 3.0e5 daN cm,
M1(x) = Me - q x (L - x) / 2 (positive: top in tension), and the shear of
the support reactions of a heavy load near the supports: 30000 daN at the
start, -20000 daN at the end (V1 of the first and the last section).

The lattice carries the span; the design gives bars to the two end sections
only, one layer across each face (no corner bars): the face's steel is its
main bars.  Each face starts from 2 bars and grows by one until:
- NTC 2018 (4.1.45): the tensioned face As >= max(0.26 fctm/fyk b d,
  0.0013 b d); both faces at least 2 phi 12 (NTC 2018 4.1.6.1.1);
- NTC 2018 4.1.2.3.5 / 4.1.6.1.4: at an end support the bottom bars carry
  a tension equal to the shear, V <= fyd As;
- NTC 2018 4.1.2.3.4.2: MRd >= MEd by strip integration of the section
  (parabola-rectangle concrete 4.1.2.1.2.1, eps_c2 2 per mille, eps_cu 3.5
  per mille, fcd = 0.85 fck / 1.5; bars elastic-perfectly plastic to
  eps_ud 67.5 per mille, fyd = fyk / 1.15).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_progetto_travi_traliccio.cpp", "tests/checks/test_travi_prem_ala.cpp")

import functools
import math

import numpy as np

B, H = 60.0, 25.0
cover, phi_st, phi = 3.0, 8, 14
fck, fyk = 250.0, 4500.0
fcd = 0.85 * fck / 1.5
fyd = fyk / 1.15
Es, eps_ud, eps_c2, eps_cu = 2.0e6, 0.0675, 0.002, 0.0035
fctm = 25.65
L, q, Me = 500.0, 12.8, 3.0e5
V_START, V_END = 30000.0, -20000.0
STRIPS = 4000
# (i + 0.5) of each strip, as a plain loop over the strips has it.
_MID = np.arange(STRIPS, dtype=float) + 0.5
a = phi_st / 10 + cover + phi / 20          # bar axis from the face
d = H - a


def area(n, dd=phi):
    return n * math.pi * (dd / 20.0) ** 2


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


# The strips' heights, made once.
_Y = -H / 2 + _MID * (H / STRIPS)


def resultants(bars, y_top, kappa, eps_top, momento=True):
    """N and M of the plane (M None when not asked for: the search of the
    neutral axis needs N alone)."""
    dy = H / STRIPS
    y = _Y
    s = sigma_c(eps_top - kappa * (y_top - y))
    N = total(s * B * dy)
    if not momento:
        for (y, ar) in bars:
            N += sigma_s(eps_top - kappa * (y_top - y)) * ar
        return N, None
    M = total(-(s * B * dy * y))
    for (y, ar) in bars:
        s = sigma_s(eps_top - kappa * (y_top - y))
        N += s * ar
        M -= s * ar * y
    return N, M


def mrd(bars, top_compressed):
    """MRd at N = 0, positive with the top in tension."""
    # The design's trials meet the same sections again and again.
    return _mrd(tuple(bars), top_compressed)


@functools.lru_cache(maxsize=None)
def _mrd(bars, top_compressed):
    if not top_compressed:
        return -mrd([(-y, ar) for (y, ar) in bars], True)
    y_top = H / 2
    y_bar = min(y for (y, ar) in bars)

    def plane(x):
        kappa = eps_cu / x
        if eps_cu - kappa * (y_top - y_bar) < -eps_ud:
            kappa = eps_ud / ((y_top - y_bar) - x)
            return kappa * x, kappa
        return eps_cu, kappa
    lo, hi = 0.01, H
    for _ in range(100):
        x = 0.5 * (lo + hi)
        e, k = plane(x)
        if resultants(bars, y_top, k, e, False)[0] > 0:
            hi = x
        else:
            lo = x
    e, k = plane(0.5 * (lo + hi))
    return resultants(bars, y_top, k, e)[1]


def bars(ns, ni):
    return [(H / 2 - a, area(ns)), (-(H / 2 - a), area(ni))]


def m1(x):
    return Me - q * x * (L - x) / 2


a_min_traz = max(0.26 * fctm / fyk * B * d, 0.0013 * B * d)
a_min = area(2, 12)


def ok(ns, ni, M, V):
    if area(ns) < a_min or area(ni) < a_min:
        return False
    if M > 0 and area(ns) < a_min_traz or M < 0 and area(ni) < a_min_traz:
        return False
    if V is not None and abs(V) > fyd * area(ni):
        return False
    if M > 0:
        return mrd(bars(ns, ni), False) >= M
    return mrd(bars(ns, ni), True) <= M


@functools.lru_cache(maxsize=None)
def fewest(M, V):
    best = None
    for n in range(2, 12):
        for m in range(2, 12):
            if ok(n, m, M, V) and (best is None or n + m < sum(best)):
                best = (n, m)
    return best


if __name__ == "__main__":
    print("a = %.2f cm, d = %.2f cm" % (a, d))
    print("tension minimum %.4f cm2, unconditional minimum %.4f cm2" % (a_min_traz, a_min))
    atteso("tension minimum", a_min_traz, 1.8229, 5.05e-05)
    for name, x, V in (("start", 0.0, V_START), ("end", L, V_END)):
        M = m1(x)
        ns, ni = fewest(M, V)
        print("%s: M1 = %.0f daN cm, V = %.0f daN -> top %d, bottom %d" % (name, M, V, ns, ni))
        atteso("V", V, [30000, -20000], 0.03)
        print("   MRd (top in tension) = %.1f daN cm" % mrd(bars(ns, ni), False))
        atteso("MRd (top in tension)", mrd(bars(ns, ni), False), [366181.1, None], 0.0505)
        print("   one bar fewer on top: MRd = %.1f" % mrd(bars(ns - 1, ni), False))
        atteso("one bar fewer on top: MRd", mrd(bars(ns - 1, ni), False), [267435, None], 0.0505)
        print("   bottom %d: fyd As = %.1f daN, %d: %.1f daN" % (ni, fyd * area(ni), ni - 1, fyd * area(ni - 1)))
    x1 = L / 16
    print("section 2 of the first element: x = %.2f, M1 = %.1f" % (x1, m1(x1)))
    print("MRd of the end bars copied there: %.1f" % mrd(bars(*fewest(m1(0), V_START)), False))
    atteso("MRd of the end bars copied there", mrd(bars(*fewest(m1(0), V_START)), False), 366181.1, 0.0505)
