#!/usr/bin/env python3
"""Lateral capacity of short piles with restrained head (Broms 1964):
cohesionless soil Hu = 1.5 gamma D L^2 Kp (Kp of Rankine when static),
cohesive soil Hu = 9 cu D (L - 1.5 D); NTC 2018 Tab. 6.4.VI: gamma_T = 1.3.
Winkler pile (Hetenyi 1946), semi-infinite beam with restrained head: head
displacement H / (Kh D lambda), head moment H lambda / 2,
lambda = (4 E J / (Kh D))^(1/4).
Values copied into tests/checks/test_geotecnica.cpp.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_geotecnica.cpp", "tests/checks/test_pali_broms.cpp", "tests/checks/test_plinti_pali.cpp")

from math import pi, sin, radians

D, L, g = 60.0, 800.0, 0.0019
Kp = (1 + sin(radians(30))) / (1 - sin(radians(30)))
Hs = 1.5 * g * D * L ** 2 * Kp
print("cohesionless Kp %.6f Hult %.3f, /1.3 %.3f, SF at 20000 daN %.6f" % (Kp, Hs, Hs / 1.3, Hs / 1.3 / 20000))
atteso("Hult", Hs, 328320, 0.328)
atteso("1.3", Hs / 1.3, 252553.846, 0.253)
atteso("SF at 20000 daN", Hs / 1.3 / 20000, 12.627692, 5.05e-07)
# Driven piles: the tables' gamma_T does not depend on the kind of pile
# (D.M. 2008 Tab. 6.4.VI: R2 1.6, R3 1.3; NTC 2018 Tab. 6.4.VI: 1.3, one value
# for every pile); the program keeps the bored pile's 1.7 under D.M. 2008.
atteso("driven, NTC 2018", Hs / 1.3, 252553.846, 0.01)
print("driven SisQTRPalo NTC 2018 %.6f" % (100 * Hs / 1.3 / (pi / 2 * D * L)))
atteso("driven, D.M. 2008", Hs / max(1.35, 1.7), 193129.412, 0.01)
assert max(1.35, 1.7) >= 1.6
Hc = 9 * 0.5 * D * (L - 1.5 * D)
print("cohesive Hult %.3f, /1.3 %.3f" % (Hc, Hc / 1.3))
atteso("1.3", Hc / 1.3, 147461.538, 0.000505)
E, Kh, H = 300000.0, 2.0, 10000.0
J = pi * D ** 4 / 64
lam = (4 * E * J / (Kh * D)) ** 0.25
print("Winkler lambda %.6f y0 %.8f M0 %.3f" % (lam, H / (Kh * D * lam), H * lam / 2))
atteso("Winkler lambda", lam, 282.418879, 0.000282)
atteso("y0", H / (Kh * D * lam), 0.29506998, 5.05e-09)
atteso("M0", H * lam / 2, 1412094.396, 1.41)

# Broms' three mechanisms, head at ground level (e = 0), the smaller governs
# (Broms 1964a cohesive, 1964b cohesionless; Viggiani, Fondazioni, piles under
# horizontal load). My is the yield moment of the pile section, daN cm.
# Cohesionless: reaction 3 Kp gamma D z per unit length (p = 3 Kp gamma D);
# the hinge in the shaft lies where the shear vanishes, Hu = p f^2 / 2.
def sabbia(p, L, My, bloccata):
    if bloccata:
        corto = p * L ** 2 / 2
        intermedio = p * L ** 2 / 6 + My / L          # head hinge, rotation about the tip
        lungo = (3 * My * (p / 2) ** 0.5) ** (2 / 3)   # Hu (2/3) f = 2 My
        return corto, intermedio, lungo
    corto = p * L ** 2 / 6
    lungo = (1.5 * My * (p / 2) ** 0.5) ** (2 / 3)     # Hu (2/3) f = My
    return corto, None, lungo

# Cohesive: no reaction down to 1.5 D, then 9 cu D; f = Hu / (9 cu D) is the
# depth of zero shear below 1.5 D, g = L - 1.5 D - f the length below it,
# whose moment 2.25 cu D g^2 balances the shaft moment there.
def argilla(cu, D, L, My, bloccata):
    a, Lp = 9 * cu * D, L - 1.5 * D
    if bloccata:
        corto = a * Lp
        # Hu (1.5 D + f/2) = My + 2.25 cu D g^2
        f = -(3 * D + Lp) + ((3 * D + Lp) ** 2 + Lp ** 2 + 4 * My / a) ** 0.5
        intermedio = a * f
        lungo = a * (-1.5 * D + (2.25 * D ** 2 + 4 * My / a) ** 0.5)  # Hu (1.5 D + f/2) = 2 My
        return corto, intermedio, lungo
    # Hu (1.5 D + f/2) = 2.25 cu D g^2
    f = -(3 * D + Lp) + ((3 * D + Lp) ** 2 + Lp ** 2) ** 0.5
    corto = a * f
    lungo = a * (-1.5 * D + (2.25 * D ** 2 + 2 * My / a) ** 0.5)     # Hu (1.5 D + f/2) = My
    return corto, None, lungo

def stampa(nome, r):
    v = [x for x in r if x is not None]
    print("%s: corto %.3f intermedio %s lungo %.3f -> Hu %.3f" % (
        nome, r[0], "-" if r[1] is None else "%.3f" % r[1], r[2], min(v)))
    atteso("corto", r[0], [46170, 46170, 328320, 15390, None, 56700, 56700, None, 14295.067, None, 46170, 46170, 328320, None, None, 56700, 56700, None, None, None], 0.328)
    atteso("lungo", r[2], [None, None, 48689.273, None, 30672.32, None, None, 53098.256, None, 33062.793, None, None, 36115.701, 10287.65, 21222.679, None, None, 38319.696, 9623.641, 21718.422], 0.000505)
    atteso("Hu", min(v), [35390, 46170, 48689.273, 15390, 30672.32, 38863.033, 56700, 53098.256, 14295.067, 33062.793, 26542.5, 36542.5, 36115.701, 10287.65, 21222.679, 27973.543, 56700, 38319.696, 9623.641, 21718.422], 0.0567)
    (None if r[1] is None else atteso("r[1]", r[1], [35390, 48527, None, 38863.033, None, None, 26542.5, 36542.5, None, 27973.543, None, None], 243))

p = 3 * 3.0 * g * D   # static Rankine Kp = 3
for L_, My, b in ((300, 6e6, True), (300, 1e7, True), (800, 5e6, True), (300, 2e6, False), (800, 5e6, False)):
    stampa("sabbia L %g My %g %s" % (L_, My, "bloccata" if b else "libera"), sabbia(p, L_, My, b))
for L_, My, b in ((300, 6e6, True), (300, 2e7, True), (800, 5e6, True), (300, 2e6, False), (800, 5e6, False)):
    stampa("argilla L %g My %g %s" % (L_, My, "bloccata" if b else "libera"), argilla(0.5, D, L_, My, b))

# ---------------------------------------------------------------- the load above the ground
# Broms (1964a, "Lateral resistance of piles in cohesive soils", J. Soil Mech.
# Found. Div. ASCE 90(SM2); 1964b, "... cohesionless soils", 90(SM3)): the
# horizontal load Hu acts at the height e above the ground (the free length of
# the pile, or M/H for a head moment M carried with the shear H); a restrained
# head is held against rotation at that height. Each mechanism is written as
# its equilibrium equation and solved here with numpy, not with the closed
# forms above.
import numpy as np


def radice_positiva(coeff):
    """The one positive real root of a polynomial increasing for x > 0."""
    r = [x.real for x in np.roots(coeff) if abs(x.imag) < 1e-9 * max(1.0, abs(x)) and x.real > 0]
    assert len(r) == 1, (coeff, r)
    return r[0]


def argilla_e(cu, D, L, My, bloccata, e):
    """Cohesive soil: no reaction over 1.5 D, then 9 cu D per unit length.
    Zero shear at f = Hu/(9 cu D) below 1.5 D, the moment there Hu (e + 1.5 D
    + f/2); the g = L - 1.5 D - f below it resist 2.25 cu D g^2."""
    a, Lp = 9 * cu * D, L - 1.5 * D
    # Hu (e + 1.5 D + f/2) written in f (Hu = a f): a f^2/2 + a (e + 1.5 D) f
    def momento_massimo(rhs_costante, con_g):
        # a f^2/2 + a(e+1.5D) f = rhs + (a/4)(Lp - f)^2 if con_g
        c2, c1, c0 = a / 2, a * (e + 1.5 * D), -rhs_costante
        if con_g:
            c2 -= a / 4
            c1 += a / 2 * Lp
            c0 -= a / 4 * Lp ** 2
        return a * radice_positiva([c2, c1, c0])
    if bloccata:
        corto = a * Lp                                   # translation, any e
        intermedio = momento_massimo(My, True)           # hinge at the restraint
        lungo = momento_massimo(2 * My, False)           # hinges at the restraint and in the shaft
        return corto, intermedio, lungo
    corto = momento_massimo(0.0, True)                   # rotation, no hinge
    lungo = momento_massimo(My, False)                   # hinge in the shaft
    return corto, None, lungo


def sabbia_e(p, L, My, bloccata, e):
    """Cohesionless soil: reaction p z per unit length (p = 3 Kp gamma D).
    Short piles rotate about the tip (moments about it: Hu (e + L) = p L^3/6);
    the shaft hinge lies at f = sqrt(2 Hu/p), moment Hu (e + 2 f/3)."""
    def cerniera(M):
        # in s = sqrt(Hu): (2/3) sqrt(2/p) s^3 + e s^2 - M = 0
        s = radice_positiva([2 / 3 * (2 / p) ** 0.5, e, 0.0, -M])
        return s * s
    if bloccata:
        corto = p * L ** 2 / 2
        intermedio = (p * L ** 3 / 6 + My) / (e + L)
        lungo = cerniera(2 * My)
        return corto, intermedio, lungo
    return p * L ** 3 / (6 * (e + L)), None, cerniera(My)


print("\nthe load 100 cm above the ground (the e = 0 values above come back with e = 0):")
for L_, My, b in ((300, 6e6, True), (300, 1e7, True), (800, 5e6, True), (300, 2e6, False), (800, 5e6, False)):
    assert abs(min(x for x in sabbia_e(p, L_, My, b, 0.0) if x is not None)
               - min(x for x in sabbia(p, L_, My, b) if x is not None)) < 1e-6 * 1e5
    stampa("sabbia e 100 L %g My %g %s" % (L_, My, "bloccata" if b else "libera"), sabbia_e(p, L_, My, b, 100.0))
for L_, My, b in ((300, 6e6, True), (300, 2e7, True), (800, 5e6, True), (300, 2e6, False), (800, 5e6, False)):
    assert abs(min(x for x in argilla_e(0.5, D, L_, My, b, 0.0) if x is not None)
               - min(x for x in argilla(0.5, D, L_, My, b) if x is not None)) < 1e-6 * 1e5
    stampa("argilla e 100 L %g My %g %s" % (L_, My, "bloccata" if b else "libera"),
           argilla_e(0.5, D, L_, My, b, 100.0))

# A single pile under its plinth (free head), clay cu 0.5 daN/cm2, D 60,
# L 1200, My 2e6 daN cm: the shear 2000 daN at the column foot, on top of the
# 100 cm cap, reaches the pile head with the moment H Tx = 200000 daN cm, so
# e = 100 cm; NTC 2018 Tab. 6.4.VI gamma_T = 1.3 (bored pile).
r0 = min(x for x in argilla_e(0.5, 60.0, 1200.0, 2.0e6, False, 0.0) if x is not None)
r1 = min(x for x in argilla_e(0.5, 60.0, 1200.0, 2.0e6, False, 100.0) if x is not None)
print("plinth on one pile: Hult/1.3 e = 0: %.3f, e = 100: %.3f (%.1f %% lower); SF at 2000 daN %.6f"
      % (r0 / 1.3, r1 / 1.3, 100 * (1 - r1 / r0), r1 / 1.3 / 2000))
# The plinth's check divides by xi = 1.70 as well (one soil profile, NTC 2018
# Tab. 6.4.IV; par. 6.4.3.1.2 takes the rules of par. 6.4.3.1.1).
atteso("e = 100 over xi", r1 / (1.7 * 1.3), 4354.589, 0.000505)
atteso("over xi / 2000", r1 / (1.7 * 1.3) / 2000, 2.177294, 5.05e-07)
