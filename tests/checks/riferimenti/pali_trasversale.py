#!/usr/bin/env python3
"""Lateral capacity of short piles with restrained head (Broms 1964):
cohesionless soil Hu = 1.5 gamma D L^2 Kp (Kp of Rankine when static),
cohesive soil Hu = 9 cu D (L - 1.5 D); NTC 2018 Tab. 6.4.VI: gamma_T = 1.3.
Winkler pile (Hetenyi 1946), semi-infinite beam with restrained head: head
displacement H / (Kh D lambda), head moment H lambda / 2,
lambda = (4 E J / (Kh D))^(1/4).
Values copied into tests/checks/test_geotecnica.cpp.
"""
from math import pi, sin, radians

D, L, g = 60.0, 800.0, 0.0019
Kp = (1 + sin(radians(30))) / (1 - sin(radians(30)))
Hs = 1.5 * g * D * L ** 2 * Kp
print("cohesionless Kp %.6f Hult %.3f, /1.3 %.3f, SF at 20000 daN %.6f" % (Kp, Hs, Hs / 1.3, Hs / 1.3 / 20000))
Hc = 9 * 0.5 * D * (L - 1.5 * D)
print("cohesive Hult %.3f, /1.3 %.3f" % (Hc, Hc / 1.3))
E, Kh, H = 300000.0, 2.0, 10000.0
J = pi * D ** 4 / 64
lam = (4 * E * J / (Kh * D)) ** 0.25
print("Winkler lambda %.6f y0 %.8f M0 %.3f" % (lam, H / (Kh * D * lam), H * lam / 2))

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

p = 3 * 3.0 * g * D   # static Rankine Kp = 3
for L_, My, b in ((300, 6e6, True), (300, 1e7, True), (800, 5e6, True), (300, 2e6, False), (800, 5e6, False)):
    stampa("sabbia L %g My %g %s" % (L_, My, "bloccata" if b else "libera"), sabbia(p, L_, My, b))
for L_, My, b in ((300, 6e6, True), (300, 2e7, True), (800, 5e6, True), (300, 2e6, False), (800, 5e6, False)):
    stampa("argilla L %g My %g %s" % (L_, My, "bloccata" if b else "libera"), argilla(0.5, D, L_, My, b))
