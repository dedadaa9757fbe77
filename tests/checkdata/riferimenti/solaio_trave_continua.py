#!/usr/bin/env python3
"""Reference values of the floor-strip calculator tests
(test_calc_solaio_trave_cont.cpp), from closed forms that share nothing with
the program's beam solver.

Two equal spans (three-moment equation): with a uniform load w1 on span 1 and
w2 on span 2, the middle support moment is Mb = -(w1 + w2) L^2 / 16; along
span 1 M(x) = RA x - w1 x^2 / 2 with RA = w1 L / 2 + Mb / L and V(x) = RA - w1 x.
Load patterns: permanent loads on both spans, the imposed load on both, on
span 1 only, on span 2 only. Combinations (D.M. 17/01/2018, 2.5.3):
ultimate 1.3 G1 + 1.5 G2 + 1.5 Q; rare G1 + G2 + Q; quasi-permanent
G1 + G2 + psi2 Q. The envelope also holds 0 (permanent loads alone and the
empty start of the calculator's first two partial envelopes).
At a hinged end support the strip takes the conventional end moment
-q L^2 / 14 (ultimate) or -q L^2 / 18 (serviceability), q the design load
(G1 factor also on G2, as the strip rule takes it).

Balcony: a cantilever of length L clamped at its support: root moment
-w L^2 / 2 - P L (P tip force of the parapet), plus the railing moment
Y = (b/100) * H * psi * e and the parapet eccentricity moment
(b/100) * Pp * gammaG1 * e_p at the root. Tip deflection
w L^4 / (8 E I) + P L^3 / (3 E I).

Vertical seismic action on the cantilever: period of a cantilever with a
tip mass m1 and its own mass m2 (Rayleigh, 33/140 of m2 at the tip):
T = 2 pi sqrt(L^3 (m1 + 33/140 m2) / (3 E I)); tip force Sa P / g and line
load Sa W / g, W = psi2 phi Q + G.

Mid-span deflection of span 1 of the two-span beam: 5 w L^4 / (384 E I)
plus Mb L^2 / (16 E I) of the support moment.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checkdata/test_calc_solaio_trave_cont.cpp", "tests/checkdata/test_verifica_solaio_trave_cont.cpp")

import math

# --- two-span strip: rib module 10 + 40 cm, topping 4 cm, rib 20 cm.
bo, bi, s, h = 10.0, 40.0, 4.0, 20.0
b = bo + bi
L = 500.0
E = 300000.0
f = b * 1e-4
g1, g2, q = 300 * f, 200 * f, 200 * f   # daN/cm
psi2 = 0.3

def T_section_I(bo, bi, s, h):
    B = bo + bi
    A1, y1 = B * s, h + s / 2
    A2, y2 = bo * h, h / 2
    A = A1 + A2
    yg = (A1 * y1 + A2 * y2) / A
    I = B * s**3 / 12 + A1 * (y1 - yg)**2 + bo * h**3 / 12 + A2 * (y2 - yg)**2
    return A, I

A, I = T_section_I(bo, bi, s, h)
EI = E * I

def span1(w1, w2, x):
    Mb = -(w1 + w2) * L**2 / 16
    RA = w1 * L / 2 + Mb / L
    return RA * x - w1 * x * x / 2, RA - w1 * x

def envelope(gG1, gG2, psi, kind):
    gsum = gG1 * g1 + gG2 * g2
    cases = [(0, 0), (gsum, gsum), (gsum + psi * q, gsum + psi * q),
             (gsum + psi * q, gsum), (gsum, gsum + psi * q)]
    out = {}
    for k in (1, 3, 5, 9):
        x = (k - 1) * L / 8
        Ms = [span1(w1, w2, x)[0] for w1, w2 in cases]
        Vs = [span1(w1, w2, x)[1] for w1, w2 in cases]
        out[k] = (min(Ms), max(Ms), min(Vs), max(Vs))
    qend = -(gG1 * g1 + psi * q + gG1 * g2)
    den = 14.0 if kind == 'slu' else 18.0
    mn, mx, vmn, vmx = out[1]
    out[1] = (mn + L * L * qend / den, mx, vmn, vmx)
    return out

print("two-span strip, I =", I, "A =", A)
for name, gG1, gG2, psi in (("slu", 1.3, 1.5, 1.5), ("rare", 1.0, 1.0, 1.0), ("qp", 1.0, 1.0, psi2)):
    env = envelope(gG1, gG2, psi, name)
    for k in (1, 3, 5, 9):
        print(f"  {name} section {k}: Mmin {env[k][0]:.4f} Mmax {env[k][1]:.4f} "
              f"Vmin {env[k][2]:.4f} Vmax {env[k][3]:.4f}")
        atteso("Mmin", env[k][0], [-84821.4286, None, None, -154687.5, -48611.1111, None, None, -109375, -38888.8889, None, None, -87500], 0.155)
        atteso("Mmax", env[k][1], [None, 83203.125, 89062.5, None, None, 58593.75, 62500, None, None, 44921.875, 46093.75, None], 0.0891)
        atteso("Vmin", env[k][2], [None, None, -309.375, -1546.875, None, None, -218.75, -1093.75, None, None, -175, -875], 0.00155)
        atteso("Vmax", env[k][3], [975, 356.25, None, None, 687.5, 250, None, None, 534.375, 184.375, None, None], 0.000975)

# mid-span deflection of span 1, rare combination (imposed load on span 1 only governs)
w1 = g1 + g2 + q
w2 = g1 + g2
Mb = -(w1 + w2) * L**2 / 16
d_mid = 5 * w1 * L**4 / (384 * EI) + Mb * L**2 / (16 * EI)
print(f"  rare mid-span deflection of span 1: {d_mid:.6f} cm, ratio {d_mid / L:.8f}, "
      f"safety on L/250: {(1 / 250) / (d_mid / L):.6f}")
atteso("rare mid-span deflection of span 1", d_mid, 0.216166, 5.05e-07)
atteso("ratio", d_mid / L, 0.00043233, 5.05e-09)
atteso("safety on L/250", 1 / 250 / (d_mid / L), 9.252141, 5.05e-07)

# --- balcony: solid slab 16 cm, 1 m strip, cantilever 150 cm.
Bb, Hb, Lb = 100.0, 16.0, 150.0
Ib = Bb * Hb**3 / 12
fb = Bb * 1e-4
G1b, G2b, Qb = 400 * fb, 150 * fb, 400 * fb
Pp = 100.0                  # parapet daN/m
P = Pp * Bb * 0.01          # tip force daN
ep = 10.0                   # parapet arm cm
Hr, er = 100.0, 100.0       # railing load daN/m and its arm cm
for name, gG1, gG2, psi in (("slu", 1.3, 1.5, 1.5), ("rare", 1.0, 1.0, 1.0)):
    w = gG1 * G1b + gG2 * G2b + psi * Qb
    Mroot = -w * Lb**2 / 2 - gG1 * P * Lb
    Y = Bb / 100 * Hr * psi * er
    Mp = Pp * Bb / 100 * gG1 * ep
    print(f"balcony {name}: beam root moment {Mroot:.4f}, railing {Y:.4f}, parapet {Mp:.4f}, "
          f"root Mmin {Mroot - Y - Mp:.4f}, tip section Mmin {-Y:.4f}, root V {-(w * Lb + gG1 * P):.4f}")
    atteso("railing", Y, [15000, None], 0.015)
    atteso("parapet", Mp, [None, 1000], 0.001)
    atteso("root Mmin", Mroot - Y - Mp, [-187112.5, -132875], 0.187)
    atteso("tip section Mmin", -Y, [-15000, None], 0.015)
    atteso("root V", -(w * Lb + gG1 * P), [-2147.5, None], 0.00215)
w = G1b + G2b + Qb
tip = -(w * Lb**4 / (8 * E * Ib) + P * Lb**3 / (3 * E * Ib))
print(f"balcony rare tip deflection {tip:.6f} cm, ratio {abs(tip) / Lb:.8f}")
atteso("balcony rare tip deflection", tip, -0.069695, 5.05e-07)

# --- vertical seismic action on the same balcony, flat spectrum.
Sa, g = 300.0, 981.0
psi2r, fip = 0.6, 1.0   # psi2 raised to 0.6 under the 2018 code
W = psi2r * fip * Qb + (G1b + G2b)
m1, m2 = P / 980.6, W * Lb / 980.6
T = 2 * math.pi * math.sqrt(Lb**3 * (m1 + 33 / 140 * m2) / (3 * E * Ib))
Ftip = Sa * P / g
Fline = Sa * W / g
print(f"seismic: T {T:.6f} s, tip force {Ftip:.6f} daN, line load {Fline:.8f} daN/cm")
atteso("tip force", Ftip, 30.58104, 5.05e-07)
atteso("line load", Fline, 2.41590214, 2.42e-06)
Mseis = -(Fline * Lb**2 / 2 + Ftip * Lb)
w = 1.3 * G1b + 1.5 * G2b + 1.5 * Qb
Mroot = -w * Lb**2 / 2 - 1.3 * P * Lb
print(f"  root moment of the downward seismic action {Mseis:.4f}; ultimate root Mmin with it "
      f"(importance 1): {Mroot + Mseis - Bb / 100 * Hr * 1.5 * er - Pp * Bb / 100 * 1.3 * ep:.4f}")
atteso("ltimate root Mmin with it (importance 1)", Mroot + Mseis - Bb / 100 * Hr * 1.5 * er - Pp * Bb / 100 * 1.3 * ep, -218878.555, 0.219)
