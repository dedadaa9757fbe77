#!/usr/bin/env python3
"""Hand reference of the vertical design response curve and its floor, for
test_spettri.cpp (Spettri.CurvaVerticaleDiProgettoMaiSottoIlMinimo).

NTC 2018 §3.2.3.2.2 (3.2.8), tab. 3.2.VII: the vertical elastic curve
  Fv = 1.35 F0 sqrt(ag/g), Ss = 1, TB 0.05, TC 0.15, TD 1.0 s;
  TB <= T < TC  Sve = ag S eta Fv,  TC <= T < TD  x TC / T,
  TD <= T       x TC TD / T^2.
NTC 2018 §3.2.3.5: the design curve of both components takes eta = 1/q
(q = 1.5 for the vertical component) and, for either, Sd(T) >= 0.2 ag.
Site: ag = 0.261 g, F0 = 2.364, soil C, St = 1 (the vertical curve has
Ss = 1 whatever the soil); g = 981 cm/s2.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/nubrel/test_spettri.cpp",)

g, ag, F0 = 981.0, 0.261, 2.364
Fv = 1.35 * F0 * math.sqrt(ag)
TB, TC, TD = 0.05, 0.15, 1.0
q = 1.5


def ramo(T, eta):
    a = ag * g * eta * Fv
    if T < TB:
        return ag * g * eta * Fv * (T / TB + 1 / (eta * Fv) * (1 - T / TB))
    if T < TC:
        return a
    if T < TD:
        return a * TC / T
    return a * TC * TD / T ** 2


periodi = [0.1, 0.5, 0.8, 1.0, 2.0, 4.0]
progetto = [max(ramo(T, 1 / q), 0.2 * ag * g) for T in periodi]
elastico = [ramo(T, 1.0) for T in periodi]
for T, d, e in zip(periodi, progetto, elastico):
    print(f"T = {T:4.1f} s: Sdv = {d:9.4f} cm/s2 (reduced {ramo(T, 1 / q):9.4f}), Sve = {e:9.4f}")
for d in progetto:
    atteso("Sdv", d, [278.3042, 83.4913, 52.1820, 51.2082, 51.2082, 51.2082], 1e-4)
# The elastic curve has no floor.
atteso("Sve", elastico[-1], 3.9137, 1e-4)
# The crossing of the reduced curve with the floor, between TC and TD.
Tx = TC * ag * g * Fv / q / (0.2 * ag * g)
print(f"the floor governs beyond T = {Tx:.4f} s")
