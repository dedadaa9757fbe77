#!/usr/bin/env python3
"""Plinth sections by hand, for test_sezioni_plinto.cpp.

- Bars for an area: the smallest even diameter whose ceil(A/a_bar) bars do
  not exceed the wanted count; area of one bar π(φ/10)²/4 cm².
- Limit-state bending design (lever arm 0.89d for the first estimate,
  compression steel half the tension steel; NTC 2018 §4.1.6.1.1 minimum
  0.001·B·H; the resisting moment from the section's equilibrium, NTC 2018
  §4.1.2.3.4.2, the bars grown where it falls short of Md).
- Allowable-stress design of a doubly reinforced section (cracked section,
  n = 15): steel raised by 0.1 cm² until σs and σc are below their limits.
- Allowable-stress check under N and M of a symmetric section: the neutral
  axis is found here independently, from the equilibrium of the cracked
  section (no cubic): N = σc·t·x/2 + n·As·σc·(x − c)/x − n·As·σc·(s − c − x)/x
  and the eccentricity of the stress resultant equal to e (brentq).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_sezioni_plinto.cpp",)

import math



def brentq(f, a, b):
    fa = f(a)
    for _ in range(200):
        m = (a + b) / 2
        fm = f(m)
        if (fm < 0) == (fa < 0):
            a, fa = m, fm
        else:
            b = m
    return (a + b) / 2

PI = math.pi


def barra(d):
    return PI * (d / 10) ** 2 / 4


def scegli(Dmax, Dmin, A, n):
    Dmax -= Dmax % 2
    Dmin -= Dmin % 2
    d = Dmin
    while True:
        k = math.ceil(A / barra(d))
        if k <= n or d > Dmax:
            break
        d += 2
    if d > Dmax:
        d = Dmax
        k = math.ceil(A / barra(d))
    k = max(k, n)
    return d, k, k * barra(d)


print("barre 20 cm2, 4 voluti:", scegli(25, 13, 20.0, 4))
atteso("4 voluti[2]", (scegli(25, 13, 20.0, 4))[2], 22.61946710584651, 2.26e-05)
print("barre 0 cm2, 6 voluti:", scegli(24, 12, 0.0, 6))
a1 = barra(8)
for Ar in (4.0, 3.0):
    nb = Ar / a1
    print(f"maglia Ar={Ar}: Amax={a1 * 100 / 30:.4f} Amin={a1 * 100 / 10:.4f} passo={5 * math.trunc(100 / (5 * nb))}")


EPS_C2, EPS_CU, EPS_UD, ES = 0.002, 0.0035, 0.0675, 2.0e6


def m_ultimo(fcd, fyd, B, H, strati, n=16000):
    """Ultimate moment about mid-depth of a B × H rectangle at N = 0 from the
    section's equilibrium (NTC 2018 §4.1.2.3.4.2: plane sections,
    parabola-rectangle concrete to εc2 = 2 ‰ and εcu = 3.5 ‰, no tension;
    bars elastic-perfectly plastic, Es = 2.0e6, εud = 6.75 %): the concrete
    in n fibres (midpoint rule), the neutral axis by bisection. `strati`:
    (area, depth from the compressed edge)."""
    d = max(y for _, y in strati)
    def piano(x):
        # the edge at εcu, unless the lowest bar would pass εud
        et = EPS_CU
        if EPS_CU * (d - x) / x > EPS_UD:
            et = EPS_UD * x / (d - x)
        return et, et / x
    def forze(x):
        et, k = piano(x)
        N = M = 0.0
        h = H / n
        for i in range(n):
            y = (i + 0.5) * h
            e = et - k * y
            if e > 0:
                u = min(e / EPS_C2, 1.0)
                s = fcd * (2 * u - u * u) if e < EPS_C2 else fcd
                N += s * B * h
                M += s * B * h * (H / 2 - y)
        for A, y in strati:
            s = max(-fyd, min(fyd, ES * (et - k * y))) * A
            N += s
            M += s * (H / 2 - y)
        return N, M
    lo, hi = 1e-6, H
    for _ in range(100):
        x = (lo + hi) / 2
        if forze(x)[0] > 0:
            hi = x
        else:
            lo = x
    return forze((lo + hi) / 2)[1], (lo + hi) / 2


def flessione_slu(fcd, fyd, c, H, B, Md, ntc2018=True):
    """The plinth's bending design: first estimate As = Md/(0.89·fyd·d),
    As' = As/2 (NTC 2018 §4.1.6.1.1: both at least 0.001·B·H), MRd from the
    section's equilibrium; where it falls short of Md the bars grow (As' =
    As/2 with its minimum) until it carries Md."""
    d = H - c
    As = Md / (0.89 * fyd * d)
    As1 = As / 2
    As = max(2.0, As)
    amin = 0.001 * H * B if ntc2018 else 0.0
    As, As1 = max(As, amin), max(As1, amin)
    M, x = m_ultimo(fcd, fyd, B, H, [(As1, c), (As, d)])
    if M < Md:
        lo, hi = As, 0.04 * H * B
        comp = lambda a: max(As1, a / 2, amin)
        for _ in range(60):
            a = (lo + hi) / 2
            if m_ultimo(fcd, fyd, B, H, [(comp(a), c), (a, d)])[0] < Md:
                lo = a
            else:
                hi = a
        As, As1 = hi, comp(hi)
        M, x = m_ultimo(fcd, fyd, B, H, [(As1, c), (As, d)])
    return As, As1, x / d, M


fcd, fyd = 0.85 * 250 / 1.5, 4500 / 1.15
for Md in (1000.0, 3.0e6):
    As, As1, xi, M = flessione_slu(fcd, fyd, 5, 50, 100, Md)
    print(f"SLU Md={Md}: As={As:.6f} As1={As1:.6f} xi={xi:.6f} MRd={M:.3f} cs={M / Md:.6f}")
    atteso("As", As, [None, 19.142738], 5.05e-07)
    atteso("As1", As1, [None, 9.571369], 5.05e-07)
    atteso("MRd", M, [919650.66, 3168270.66], 0.05)
    atteso("cs", M / Md, [None, 1.056090], 5.05e-07)


def flessione_ta(n, sc, ss, c, H, B, Md):
    d = H - c
    As = max(Md / (0.9 * d * ss) - 0.2, 0.1)
    As1 = As / 2
    while True:
        S = As + As1
        x = (math.sqrt(1 + 2 * B * (As1 * c + As * d) / (n * S * S)) - 1) * n * S / B
        I = B * x ** 3 / 3 + n * (As * (d - x) ** 2 + As1 * (x - c) ** 2)
        sC, sS = Md * x / I, n * Md * (d - x) / I
        if sS >= ss:
            As += 0.1
        if sC >= sc:
            As1 += 0.1
        if sS < ss and sC < sc:
            break
    return As, As1, x, sS, sC, min(sc / sC, ss / sS)


print("TA: As=%.6f As1=%.6f x=%.6f ss=%.4f sc=%.4f cs=%.6f" % flessione_ta(15, 85, 2550, 5, 50, 100, 3.0e6))
atteso("TA: As[0]", (flessione_ta(15, 85, 2550, 5, 50, 100, 3000000.0))[0], 29.448656, 5.05e-07)
atteso("TA: As[1]", (flessione_ta(15, 85, 2550, 5, 50, 100, 3000000.0))[1], 14.424328, 5.05e-07)
atteso("TA: As[3]", (flessione_ta(15, 85, 2550, 5, 50, 100, 3000000.0))[3], 2545.4703, 5.05e-05)
atteso("TA: As[4]", (flessione_ta(15, 85, 2550, 5, 50, 100, 3000000.0))[4], 84.2135, 5.05e-05)
atteso("TA: As[5]", (flessione_ta(15, 85, 2550, 5, 50, 100, 3000000.0))[5], 1.00178, 5.05e-07)


# Allowable-stress check, symmetric steel As each face, s × t, cover c.
def ta_sezione(s, t, n, As, c, N, e):
    """Neutral axis depth x from the compressed edge, cracked section: the
    stress resultants (per unit σc) have no moment about the line of N, which
    lies e from the centre, s/2 − e from the compressed edge."""
    yN = s / 2 - e

    def forze(x):
        Fc = t * x / 2                    # at x/3
        F1 = n * As * (x - c) / x         # at c
        F2 = -n * As * (s - c - x) / x    # at s − c
        return Fc, F1, F2

    def h(x):
        Fc, F1, F2 = forze(x)
        return Fc * (x / 3 - yN) + F1 * (c - yN) + F2 * (s - c - yN)

    x = brentq(h, 1e-6, s - c)
    sc = N / sum(forze(x))
    return x, sc, (s - c - x) * n * sc / x


x, sc, ss = ta_sezione(60, 40, 15, 8.0, 4, 10000.0, 150.0)
print(f"TA pressoflessione e=150: x={x:.6f} sc={sc:.6f} ss={ss:.6f}")
atteso("sc", sc, 83.409502, 5.05e-07)
atteso("ss", ss, 3071.910283, 0.00307)
print(f"TA compressione centrata: sc={100000 / (60 * 60 + 2 * 15 * 10):.6f}")
atteso("TA compressione centrata: sc", 100000 / (60 * 60 + 2 * 15 * 10), 25.641026, 5.05e-07)
# Tension with both faces in tension: As = (s/2 + e − c)·|N|/(s − 2c)/σs
print(f"TA trazione e=0.25: As={((30 + 0.25 - 4) * 20000 / 52) / 2550:.6f}")
atteso("TA trazione e=0.25: As", (30 + 0.25 - 4) * 20000 / 52 / 2550, 3.959276, 5.05e-07)
# Cubics with known roots: (x − 1)(x − 2)(x − 3) and (x + 2)(x² + x + 1).
print("cubica x^3-6x^2+11x-6: radici 1, 2, 3; x^3+3x^2+3x+2: radice reale -2")
