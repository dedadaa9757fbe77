#!/usr/bin/env python3
"""Allowable compressive stress of a thin slab or topping, and the strip that
fails on it, by hand (daN, cm, daN/cm^2).

Allowable stresses of reinforced concrete (D.M. 14/02/1992 §3.1.3, kept by
D.M. 09/01/1996 Part I; not confirmed on the text): sigma_c = 60 + (Rck -
150) / 4; for cast elements thinner than 5 cm the same rules cut it by 30 %
(x 0.7; the clause not confirmed on the text). The thickness is the
compressed slab's: the topping of a rib floor, the slab of a solid one.

Rck 300: sigma_c = 97.5; under 5 cm 0.7 x 97.5 = 68.25 (4 and 4.9 cm), at
5 cm 97.5 (the cut applies below 5 only). tau_c0 = 4 + (Rck - 150) / 75 = 6.0
is not cut. FeB44k: sigma_s = 2550.

The strip: two spans of 5 m, rib 10 x 20 with a topping of s = 4 (or 5) cm
on a 50 cm module, G1 300 and Q 200 daN/m^2: w = 500 x 0.5 / 100 = 2.5
daN/cm on both spans, central support M = -w L^2 / 8 = -78 125 daN*cm
(allowable-stress loads unfactored). Bars Ø12 only: at the support 2 Ø12 at
the top (tension), 1 Ø12 at the bottom, 2.6 cm from each face (cover 2 +
half bar). Cracked section, n = 15, the compressed zone in the 10 cm rib.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_solai_ta.cpp",)

n = 15.0
Rck = 300.0
sc_amm = 60 + (Rck - 150) / 4
tau_c0 = 4 + (Rck - 150) / 75
ss_amm = 2550.0


def ridotta(sc, t):
    return 0.7 * sc if t < 5 else sc


print(f"sigma_c,amm = {sc_amm}, tau_c0 = {tau_c0}")
atteso("sigma_c,amm", sc_amm, 97.5, 1e-9)
atteso("tau_c0", tau_c0, 6.0, 1e-6)
for t in (4.0, 4.9, 5.0):
    r = ridotta(sc_amm, t)
    print(f"t = {t}: sigma_c,amm = {r:.4f}")
    atteso("sigma_c,amm ridotta", r, [68.25, 68.25, 97.5], 1e-6)

w = (300 + 200) * 50 / 1e4      # daN/cm on the 50 cm module
L = 500.0
M = w * L * L / 8
print(f"w = {w} daN/cm, M support = -{M:.1f} daN*cm")
atteso("M appoggio", -M, -78125.0, 0.5)

A12 = math.pi * 1.2 ** 2 / 4
bw, a = 10.0, 2.6


def appoggio(s):
    """Hogging at the support: depths from the bottom face, the rib of
    width bw compressed (the neutral axis stays in the rib)."""
    H = 20.0 + s
    bars = [(a, A12), (H - a, 2 * A12)]        # (depth from the bottom, area)
    sa = sum(A for _, A in bars)
    say = sum(A * y for y, A in bars)
    # bw x^2 / 2 + n sa x - n say = 0
    x = (-n * sa + math.sqrt((n * sa) ** 2 + 2 * bw * n * say)) / bw
    assert x < H - s
    I = bw * x ** 3 / 3 + sum(n * A * (y - x) ** 2 for y, A in bars)
    sc = M * x / I
    ss = n * M * (H - a - x) / I
    return x, sc, ss


for s in (4.0, 5.0):
    x, sc, ss = appoggio(s)
    amm = ridotta(sc_amm, s)
    cs = min(amm / sc, ss_amm / ss)
    cs_intera = min(sc_amm / sc, ss_amm / ss)
    print(f"topping {s}: x = {x:.5f} sc = {sc:.5f} ss = {ss:.4f} limit {amm} ratio = {cs:.6f} "
          f"(against 97.5: {cs_intera:.6f}) {'fails' if cs < 1 else 'passes'}")
    atteso("sigma_c", sc, [78.5511, 72.8819], 1e-4)
    atteso("sigma_s", ss, [1850.622, 1762.420], 1e-3)
    atteso("ratio", cs, [0.868861, 1.33778], 1e-5)
    atteso("ratio against 97.5", cs_intera, [1.24123, 1.33778], 1e-5)
