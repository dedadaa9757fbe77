#!/usr/bin/env python3
"""Injected resin piles of a plinth on piles: reference values for
test_plinti_pali.cpp (PlintiPali.CapoSuPaliInResina, PlintoSuPaliInResinaNellaCorsa).

Capacity of small-diameter pressure-injected piles by Bustamante and Doix
(1985): the unit shaft resistance s of each reading from its SPT blow count
(or limit pressure) on the chart of its soil and injection kind, the shaft
Qs = sum(pi * alpha_i * D * L_i * s_i) over the stretch between the pile head
and its tip, the base a share of the shaft Qb = 0.15 Qs; design values with
the factors 1.35 on the shaft and 1.15 on the base (NTC 2018 §6.4.3.1.1,
resistance factors of tab. 6.4.II for bored piles, R3, shaft in compression
and base). Units: cm, daN, MPa for s (1 MPa = 10.197 daN/cm²).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_plinti_pali.cpp",)

import math

MPA = 10.197  # daN/cm² per MPa


def s_spt(kind, x):
    """Bustamante-Doix charts read as straight lines, SPT blow count x."""
    if x < 1e-5:
        return 0.0
    if kind == 0:   # SG1: sands and gravels, repeated selective injection
        return 0.1 + (x - 12) / 190
    if kind == 1:   # SG2: single global injection
        return 0.1 + (x - 20) / 192
    if kind == 2:   # AL1: clays and silts, IRS
        if x <= 5:
            return 0.0198 * x
        if x <= 11:
            return 0.099 + 0.0101667 * (x - 5)
        return 0.16 + 0.005625 * (x - 11)
    if kind == 3:   # AL2
        if x <= 5:
            return 0.0098 * x
        if x <= 10:
            return 0.049 + 0.0052 * (x - 5)
        return 0.075 + 0.0039473684 * (x - 10)
    if kind == 4:   # MC1: marls and limestones
        return 0.2 + (x - 20) / 280
    if kind == 5:   # MC2
        return 0.2 + 0.00234375 * (x - 32)
    if kind == 6:   # R1: weathered rock
        return 0.2 + 0.125 * (x - 1.2)
    if kind == 7:   # R2
        return 0.4 + 3.0 / 28.0 * (x - 3.6)
    return 0.0


def capacita(readings, D, head, L):
    """readings: (depth cm, N_SPT, alpha, kind); the interval ending at a
    reading takes that reading's s and alpha, counted between head and tip."""
    tip = head + L
    S = 0.0
    for (z0, _, _, _), (z1, x, a, k) in zip(readings, readings[1:]):
        h = min(z1, tip) - max(z0, head)
        if h > 0:
            S += h * math.pi * D * a * s_spt(k, x) * MPA
    Qs = S / 1.35
    Qb = 0.15 * S / 1.15
    return S, Qs, Qb, Qs + Qb


def carichi_capo(N, Mx, My, Tx, Ty, W, H, x=100.0, y=100.0):
    """Four piles at (±x, ±y) of a rigid cap: the largest pile load
    (daN), moments daN·m, the shear's moment over the cap's height H."""
    Myt = My * 100 + Tx * H
    Mxt = Mx * 100 + Ty * H
    return (N + W) / 4 + Myt * x / (4 * x * x) + Mxt * y / (4 * y * y)


if __name__ == "__main__":
    # The four-pile cap of the tests: 300 x 300 x 100 cm (W = 22 500 daN),
    # resin piles D 20 cm, L 1200 cm, the head 100 cm below the ground.
    letture = [(100, 8, 1.1, 2), (300, 12, 1.1, 2), (600, 20, 1.2, 0), (900, 30, 1.2, 0), (1300, 40, 1.3, 0),
               (1600, 50, 1.3, 0)]
    S, Qs, Qb, Qlim = capacita(letture, 20, 100, 1200)
    print(f"S = {S:.4f}  Qs = {Qs:.4f}  Qb = {Qb:.4f}  Qlim = {Qlim:.4f}")
    atteso("Qs", Qs, 135890.3963, 0.136)
    atteso("Qb", Qb, 23928.5263, 0.0239)
    atteso("Qlim", Qlim, 159818.9226, 0.16)
    Nu = carichi_capo(200000, 15000, 30000, 2000, 0, 22500, 100)
    print(f"SLU: Nmax = {Nu:.3f}  SF = {Qlim / Nu:.6f}")
    atteso("SLU: Nmax", Nu, 67375, 0.0674)
    atteso("SF", Qlim / Nu, 2.37208, 5.05e-07)
    Nd = carichi_capo(300000, 0, 0, 0, 0, 22500, 100)
    print(f"SLD: Nmax = {Nd:.3f}  SF = {Qlim / Nd:.6f}")
    atteso("SF", Qlim / Nd, 1.98225, 5.05e-07)
    print(f"given 50 000 daN: SF = {50000 / Nu:.6f}")
    atteso("given 50 000 daN: SF", 50000 / Nu, 0.742115, 5.05e-07)
    # The run's plinth: head at 100 cm (cap 100 cm thick on the ground),
    # piles D 20, L 1400.
    S, Qs, Qb, Qlim = capacita(letture, 20, 100, 1400)
    print(f"corsa: S = {S:.4f}  Qs = {Qs:.4f}  Qb = {Qb:.4f}  Qlim = {Qlim:.4f}")
    atteso("Qs", Qs, 172908.4109, 0.173)
    atteso("Qlim", Qlim, 203355.3267, 0.203)
