"""Service stresses and crack widths of a regular RC wall's piece, by hand.

The wall of pareti_regolari.py: 400 x 30 cm, C25/30, B450C, cover 3 cm to
the 8 mm horizontal bars; its designed vertical bars (14 mm, two a row):
9 rows in each 80 cm end band from 4.5 cm to 79.3 cm, 14 web rows evenly
between them.

Stresses (NTC 2018 §4.1.2.2.5): cracked section, concrete without tension,
linear strains, bars homogenised with n = 15 (their area counted n times);
the neutral axis x from the compressed end solves the two equilibrium
equations, N and M about mid-length. Limits 0.60 fck (concrete) and
0.80 fyk (steel) for the characteristic combination.

Crack widths (EN 1992-1-1 7.3.4, NTC 2018 §4.1.2.2.4 limit w3 = 0.4 mm in
the frequent combination, ordinary environment):
  wk = sr,max (esm - ecm)
  sr,max = 3.4 c + 0.425 k1 k2 phi / rho_p,eff          (7.11), k1 0.8, k2 0.5
  esm - ecm = max((ss - kt fct,eff / rho (1 + ae rho)) / Es, 0.6 ss / Es)  (7.9), kt 0.4
  rho_p,eff = As / Ac,eff, Ac,eff = hc,eff t, hc,eff = min(2.5 (h - d), (h - x)/3, h/2)  (7.3.2(3))
  Ecm = 22000 ((fck + 8)/10)^0.3 MPa, fctm = 0.30 fck^(2/3) MPa (table 3.1)
c = 3 + 0.8 = 3.8 cm (cover of the vertical bars).

Each end section is checked with both its axial forces and the largest
moment; the governing case is the one of the least ratio limit / value.
Units daN, cm; wk in mm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_regolari_esercizio.cpp",)

import math

L, t = 400.0, 30.0
fck, fyk, Es, n = 250.0, 4500.0, 2.0e6, 15.0
fi = 14
A2 = 2 * math.pi * (fi / 20.0) ** 2  # two bars a row


def even(a, b, k):
    return [a + (b - a) * j / k for j in range(k + 1)]


end = even(4.5, 79.3, 8)
g0, g1 = end[-1], L - end[-1]
web = [g0 + (g1 - g0) * j / 15 for j in range(1, 15)]
rows = end + web + [L - y for y in reversed(end)]
assert len(rows) == 32


def stresses(N, M):
    """Concrete and steel stress of the cracked section (N compression +)."""
    M = abs(M)

    def sums(x):
        yc = min(max(x, 0.0), L)
        # concrete: stress k (x - y) on 0..yc; resultants per unit k
        SN = t * (x * yc - yc * yc / 2)
        SM = t * (x * L / 2 * yc - (x + L / 2) * yc ** 2 / 2 + yc ** 3 / 3)
        for y in rows:
            SN += n * A2 * (x - y)
            SM += n * A2 * (x - y) * (L / 2 - y)
        return SN, SM

    # M SN(x) - N SM(x) = 0 with SN > 0 (compression): bisection
    def g(x):
        SN, SM = sums(x)
        return M * SN - N * SM

    a, b = 1.0, L
    assert g(a) * g(b) < 0
    for _ in range(200):
        m = 0.5 * (a + b)
        if g(a) * g(m) <= 0:
            b = m
        else:
            a = m
    x = 0.5 * (a + b)
    SN, SM = sums(x)
    k = N / SN
    sc = k * x
    ss = max(n * k * (y - x) for y in rows)
    return x, sc, ss


def crack(x, ss):
    Ecm = 10 * 22000 * ((fck / 10 + 8) / 10) ** 0.3
    fctm = 10 * 0.30 * (fck / 10) ** (2 / 3)
    c = 3.0 + 0.8
    hc = min(2.5 * (L - max(rows)), (L - x) / 3, L / 2)
    As = sum(A2 for y in rows if y >= L - hc - 1e-9)
    rho = As / (hc * t)
    sr = 3.4 * c + 0.425 * 0.8 * 0.5 * (fi / 10) / rho
    ae = Es / Ecm
    de = max((ss - 0.4 * fctm / rho * (1 + ae * rho)) / Es, 0.6 * ss / Es)
    return hc, rho, sr, de, sr * de * 10


# Characteristic combination: base (N 110000 and 90000, M 4e7), top
# (N 100000 and 80000, M 1e7).
print("characteristic")
best = None
for N, M in [(110000, 4e7), (90000, 4e7), (100000, 1e7), (80000, 1e7)]:
    x, sc, ss = stresses(N, M)
    f = min(0.60 * fck / sc, 0.80 * fyk / ss if ss > 0 else 1e5)
    print(f"  N {N} M {M:.3g}: x {x:.4f} sc {sc:.4f} ss {ss:.3f} factor {f:.5f}")
    atteso("sc", sc, [None, 81.7075, None, None], 5.05e-05)
    atteso("ss", ss, [None, 2549.93, None, None], 0.000505)
    atteso("factor", f, [None, 1.4118, None, None], 5.05e-06)
    if best is None or f < best[0]:
        best = (f, N, M, x, sc, ss)
print(f"  governing N {best[1]} M {best[2]:.3g}: sc {best[4]:.4f} ss {best[5]:.3f} factor {best[0]:.5f}")
atteso("sc", best[4], 81.7075, 5.05e-05)
atteso("ss", best[5], 2549.93, 0.000505)
atteso("factor", best[0], 1.4118, 5.05e-06)

# Frequent combination: base (N 100000 and 85000, M 3.5e7), top (N 90000
# and 70000, M 1e7); limit 0.4 mm.
print("frequent")
best = None
for N, M in [(100000, 3.5e7), (85000, 3.5e7), (90000, 1e7), (70000, 1e7)]:
    x, sc, ss = stresses(N, M)
    hc, rho, sr, de, wk = crack(x, ss) if ss > 0 else (0, 0, 0, 0, 0)
    print(f"  N {N} M {M:.3g}: x {x:.4f} ss {ss:.3f} hc {hc:.4f} rho {rho:.6f} sr {sr:.4f} wk {wk:.5f}")
    atteso("rho", rho, [0.009122, 0.009122, 0.009122, 0.009122], 5.05e-07)
    atteso("sr", sr, [39.01, 39.01, 39.01, 39.01], 5.05e-05)
    atteso("wk", wk, [None, 0.25264, None, None], 5.05e-06)
    if wk > 0 and (best is None or wk > best[0]):
        best = (wk, N, M, ss, sr, rho)
print(f"  governing N {best[1]} M {best[2]:.3g}: ss {best[3]:.3f} sr {best[4]:.4f} rho {best[5]:.6f} wk {best[0]:.5f} factor {0.4 / best[0]:.5f}")
atteso("sr", best[4], 39.01, 5.05e-05)
atteso("rho", best[5], 0.009122, 5.05e-07)
atteso("wk", best[0], 0.25264, 5.05e-06)
atteso("factor", 0.4 / best[0], 1.58329, 5.05e-06)
