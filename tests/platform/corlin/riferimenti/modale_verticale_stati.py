#!/usr/bin/python3
"""Modal response to the vertical seismic component of each limit state
(test_sisma_verticale.cpp).

A simply supported beam along X, span L = 600 cm, E = 300 000 daN/cm2,
I = 30 x 50^3 / 12 cm4, no shear deformation, massless, with a mass
m = 30 daN s2/cm at midspan free only to move vertically (and to rotate
in the bending plane): one vertical mode, stiffness k = 48 E I / L^3,
omega = (k / m)^0.5, T = 2 pi / omega, whole mass participating.

The modal response of the vertical condition is read on the vertical
curve of its own limit state (NTC 2018 §7.3.3.1, each component on its
curve): the elastic vertical curve (3.2.10) with Fv = 1.35 F0 (ag/g)^0.5
(3.2.11), table 3.2.VII: Ss = 1, TB = 0.05 s, TC = 0.15 s, TD = 1.0 s,
St = 1, 5 % damping; SLV takes the design curve of §3.2.3.5 (eta -> 1/q)
with q = 1.5 (§7.3.1), SLD the elastic one (§3.2.3.4).

One mode: the force on the mass is P = m Sa(T); the midspan moment
P L / 4, each reaction P / 2 (statics of the simple beam).

A state without its vertical curve keeps the horizontal one: the
horizontal elastic curve (3.2.2) of soil A (S = 1, TC = TC*, TB = TC / 3,
TD = 4 ag/g + 1.6), for SLD Se at 5 % damping.  The SLV horizontal design
curve with q = 3.9 (§3.2.3.5, floor 0.2 ag) is printed too, to show how
far the horizontal reading stood from the vertical one.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/platform/corlin/test_sisma_verticale.cpp",)

g = 981.0
SITI = {"SLD": (0.104, 2.351, 0.26), "SLV": (0.261, 2.399, 0.30)}  # ag (g), F0, TC* (s)
QV = {"SLD": 1.0, "SLV": 1.5}
QH = {"SLD": 1.0, "SLV": 3.9}


def ramo(a, eta, F, TB, TC, TD, T):
    if T < TB:
        return a * eta * F * (T / TB + 1.0 / (eta * F) * (1 - T / TB))
    if T < TC:
        return a * eta * F
    if T < TD:
        return a * eta * F * TC / T
    return a * eta * F * TC * TD / T ** 2


def Sv(stato, T):
    ag, F0, _ = SITI[stato]
    return ramo(ag * g, 1.0 / QV[stato], 1.35 * F0 * ag ** 0.5, 0.05, 0.15, 1.0, T)


def Sh(stato, T):
    ag, F0, TCs = SITI[stato]
    v = ramo(ag * g, 1.0 / QH[stato], F0, TCs / 3, TCs, 4 * ag + 1.6, T)
    return max(v, 0.2 * ag * g) if QH[stato] > 1 else v


E, I, L, m = 300000.0, 30.0 * 50.0 ** 3 / 12.0, 600.0, 30.0
k = 48 * E * I / L ** 3
w = math.sqrt(k / m)
T = 2 * math.pi / w
print("k = %.6f daN/cm  omega = %.6f rad/s  T = %.6f s" % (k, w, T))
atteso("T", T, 0.238430, 5e-7)

for stato in ("SLV", "SLD"):
    P = m * Sv(stato, T)
    print("%s: Sv(T) = %.5f  P = %.4f  M = %.3f  R = %.4f  (horizontal Sa(T) = %.5f, M = %.3f)"
          % (stato, Sv(stato, T), P, P * L / 4, P / 2, Sh(stato, T), m * Sh(stato, T) * L / 4))
    # One pass per state, in the order SLV, SLD.
    atteso(stato + " M", P * L / 4, [799549.18, 295629.71], 0.005)
    atteso(stato + " R", P / 2, [2665.1639, 985.4324], 5e-5)

# SLD without its vertical curve: the horizontal elastic one (plateau).
P = m * Sh("SLD", T)
print("SLD on the horizontal curve: P = %.4f  M = %.3f  R = %.4f" % (P, P * L / 4, P / 2))
atteso("SLD M orizzontale", P * L / 4, 1079362.91, 0.005)

# The elastic envelope (the cap of the capacity-design shear, NTC 2018
# §7.4.4.1.1, §7.4.4.2.1: the forces of the analysis with q = 1): the
# vertical condition's modes on the vertical elastic curve (3.2.10) of the
# SLV, not on the horizontal elastic one (3.2.2). On rock (soil A) at high
# hazard and over the shortest periods the horizontal curve, still rising
# below its TB = TC/3, lies under the vertical one, already on its plateau
# from 0.05 s: the horizontal reading would cap the shear too low. The same
# beam with m = 1.9 daN s2/cm; site ag = 0.35 g, F0 = 2.4, TC* = 0.35 s.
ag, F0, TCs = 0.35, 2.4, 0.35
mc = 1.9
Tc = 2 * math.pi * math.sqrt(mc / k)
Sve = ramo(ag * g, 1.0, 1.35 * F0 * ag ** 0.5, 0.05, 0.15, 1.0, Tc)
Seh = ramo(ag * g, 1.0, F0, TCs / 3, TCs, 4 * ag + 1.6, Tc)
print("short mode: T = %.6f s  Sve = %.4f  Se,h = %.4f  M vertical %.3f  M horizontal %.3f"
      % (Tc, Sve, Seh, mc * Sve * L / 4, mc * Seh * L / 4))
atteso("T corto", Tc, 0.060004, 5e-7)
atteso("M elastico verticale", mc * Sve * L / 4, 187568.95, 0.01)
atteso("M elastico orizzontale", mc * Seh * L / 4, 168314.39, 0.01)
