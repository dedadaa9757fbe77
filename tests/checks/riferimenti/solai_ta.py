#!/usr/bin/env python3
"""Allowable-stress check of a floor rib (D.M. 14/02/1992), by hand.

Rib module: flange (topping) s = 4 cm of the module width B, rib bw = 10 cm
and h = 20 cm below it, cover 2 cm to the bar surface; bars of 12 mm.
Cracked section, concrete without tension, bars with n = 15 (D.M. 14/02/1992
§3.1.3); units cm, daN, daN*cm, daN/cm^2.

Allowable stresses (D.M. 14/02/1992 §3.1.3, §3.2.4), Rck 300, FeB44k:
  sigma_c = 60 + (Rck - 150) / 4 = 97.5
  tau_c0  = 4 + (Rck - 150) / 75 = 6.0
  sigma_s = 2550
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_solai_ta.cpp",)

import math

n = 15.0
Rck = 300.0
sc_amm = 60 + (Rck - 150) / 4
tau_c0 = 4 + (Rck - 150) / 75
ss_amm = 2550.0
A12 = math.pi * 1.2**2 / 4
H, s, bw, cop = 24.0, 4.0, 10.0, 2.0
d_inf = H - cop - 0.6          # bottom bar centre from the top
d_sup = cop + 0.6              # top bar centre from the top


def root(a, b, c):
    """Larger root of a x^2 + b x + c = 0."""
    return (-b + math.sqrt(b * b - 4 * a * c)) / (2 * a)


def cracked(B, bars, M):
    """bars: list of (depth from the top, area). M > 0 sagging (flange in
    compression), M < 0 hogging (rib bottom in compression). Returns x, sc, ss."""
    if M < 0:  # hogging: measure from the bottom, compressed width bw up to h
        bars = [(H - y, a) for y, a in bars]
        widths = [(bw, H - s), (B, H)]        # (width, up to depth)
    else:
        widths = [(B, s), (bw, H)]
    t, w1, w2 = widths[0][1], widths[0][0], widths[1][0]

    # first moment of the transformed section about the neutral axis = 0
    def S(x):
        c = w1 * x * x / 2 if x <= t else w1 * (t * x - t * t / 2) + w2 * (x - t) ** 2 / 2
        return c - sum(n * a * (y - x) for y, a in bars)

    # closed form: quadratic on each piece
    sum_a = sum(a for _, a in bars)
    sum_ay = sum(a * y for y, a in bars)
    # x <= t:  w1/2 x^2 + n sum_a x - n sum_ay = 0
    x = root(w1 / 2, n * sum_a, -n * sum_ay)
    if x > t:
        # w1 (t x - t^2/2) + w2/2 (x - t)^2 + n sum_a x - n sum_ay = 0
        x = root(w2 / 2, w1 * t - w2 * t + n * sum_a,
                 -w1 * t * t / 2 + w2 * t * t / 2 - n * sum_ay)
    assert abs(S(x)) < 1e-6
    if x <= t:
        I = w1 * x**3 / 3
    else:
        I = w1 * (x**3 - (x - t) ** 3) / 3 + w2 * (x - t) ** 3 / 3
    I += sum(n * a * (y - x) ** 2 for y, a in bars)
    ymax = max(y for y, _ in bars)
    return x, abs(M) * x / I, n * abs(M) * (ymax - x) / I


def ratio(sc, ss):
    return min(sc_amm / sc, ss_amm / ss)


print(f"sigma_c,amm = {sc_amm}, tau_c0 = {tau_c0}, sigma_s,amm = {ss_amm}")
atteso("sigma_c,amm", sc_amm, 97.5, 9.75e-05)
# The allowable shear stress the result windows show beside each section's
# tau (test_solai_ta.cpp, FinestreStrisciaEBalconeTensioniAmmissibili).
atteso("tau_c0,amm", tau_c0, 6.0, 6e-06)
cases = [
    ("flange 100, 2d12 bottom, M = 60000", 100.0, [(d_inf, A12), (d_inf, A12)], 60000.0),
    ("module 50, 2d12 bottom, M = 60000", 50.0, [(d_inf, A12), (d_inf, A12)], 60000.0),
    ("module 50, 2d12 top, M = -40000", 50.0, [(d_sup, A12), (d_sup, A12)], -40000.0),
    ("module 50, 2d12 bottom, M = 200000 (fails)", 50.0, [(d_inf, A12), (d_inf, A12)], 200000.0),
]
for name, B, bars, M in cases:
    x, sc, ss = cracked(B, bars, M)
    print(f"{name}: x = {x:.6f} sc = {sc:.5f} ss = {ss:.4f} ratio = {ratio(sc, ss):.6f}")
    atteso("sc", sc, [17.00691, 25.74724, 47.75022, 85.82413], 5.05e-06)
    atteso("ss", ss, [1310.7051, 1335.6013, 963.2832, 4452.0044], 5.05e-05)
    atteso("ratio", ratio(sc, ss), [1.945518, 1.909252, 2.041875, 0.572776], 5.05e-07)

# The flange case by the textbook formulas (x in the flange):
B, As, d, M = 100.0, 2 * A12, d_inf, 60000.0
x = (-n * As + math.sqrt((n * As) ** 2 + 2 * B * n * As * d)) / B   # B x^2/2 = n As (d - x)
sc = 2 * M / (B * x * (d - x / 3))
ss = n * sc * (d - x) / x
print(f"textbook flange: x = {x:.6f} sc = {sc:.5f} ss = {ss:.4f}")
atteso("sc", sc, 17.00691, 5.05e-06)
atteso("ss", ss, 1310.7051, 5.05e-05)

# Both faces reinforced, envelope -40000 .. +60000 on the module 50: the
# governing pair is the one of least ratio.
both = [(d_inf, A12), (d_inf, A12), (d_sup, A12), (d_sup, A12)]
for M in (60000.0, -40000.0):
    x, sc, ss = cracked(50.0, both, M)
    print(f"both faces M = {M}: x = {x:.6f} sc = {sc:.5f} ss = {ss:.4f} ratio = {ratio(sc, ss):.6f}")
    atteso("both faces M", M, [60000, -40000], 0.06)
    atteso("sc", sc, [23.97995, None], 5.05e-06)
    atteso("ss", ss, [1340.232, None], 5.05e-05)
    atteso("ratio", ratio(sc, ss), [1.902656, None], 5.05e-07)
