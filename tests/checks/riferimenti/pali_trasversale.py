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
