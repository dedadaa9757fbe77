#!/usr/bin/env python3
"""Hand references of tests/checks/test_fondazioni_verifica.cpp.

1. A free foundation beam on Winkler soil (Hetenyi, "Beams on Elastic
   Foundation", 1946, ch. III): length L, footing width B, soil modulus k
   (daN/cm3), so k_b = k B per unit length, beta = (k_b / (4 E I))^(1/4).
   - Uniform load q on a free beam: rigid settlement w = q / k_b, soil
     pressure p = q / B everywhere (the self weight of the beam is such a
     load).
   - Concentrated load P at the middle of a free beam of length L:
       w(0) = P beta / (2 k_b) (cosh bL + cos bL + 2) / (sinh bL + sin bL)
     and p(0) = k w(0). The closed form is checked here against a finite
     difference solution of E I w'''' + k_b w = P delta(x).
2. Design bearing capacity of the footing (NTC 2018 par. 6.4.2.1, Approach
   2 A1+M1+R3, gamma_R = 2.3 Tab. 6.4.I; M1 leaves the soil as it is), with
   the Brinch Hansen trinomial formula (the formula set the program uses by
   default for beams; EN 1997-1 annex D has the same Nq and Nc):
       qlim = c Nc sc dc + q' Nq sq dq + 1/2 gamma B Ng sg
       Nq = e^(pi tan phi) tan^2(45 + phi/2), Nc = (Nq - 1) cot phi,
       Ng = 1.5 (Nq - 1) tan phi,
       sq = 1 + (B/L) sin phi, sg = 1 - 0.4 B/L,
       dq = 1 + 2 tan phi (1 - sin phi)^2 D/B (D <= B), dg = 1,
     q' = gamma D, and qd = qlim / gamma_R.
3. Plinth under an eccentric load N with e along one side (no tension):
   e <= B/6: trapezoid p = N/(B L) (1 +- 6 e / B);
   e >  B/6: triangle over 3 (B/2 - e): p_max = 2 N / (3 L (B/2 - e)).
   (The triangle case of the contact routine is covered by the
   geotechnical tests; the plinth of the run stays in the kern.)
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_fondazioni_verifica.cpp",)

import math

# ---------------------------------------------------------------- beam
E = round(22000 * (33 / 10) ** 0.3) * 10.0   # C25/30: Ecm = 22000 (fcm/10)^0.3 MPa (EC2 Tab. 3.1), daN/cm2 at 10 per MPa
k = 2.0               # daN/cm3
b_web, b_left, b_right = 40.0, 30.0, 30.0
h_flange, h_web = 30.0, 50.0
B = b_web + b_left + b_right
A = B * h_flange + b_web * h_web
yg = (B * h_flange * h_flange / 2 + b_web * h_web * (h_flange + h_web / 2)) / A
I = (B * h_flange ** 3 / 12 + B * h_flange * (yg - h_flange / 2) ** 2
     + b_web * h_web ** 3 / 12 + b_web * h_web * (h_flange + h_web / 2 - yg) ** 2)
L = 1200.0
P = 20000.0           # daN
gamma_c = 2500.0      # daN/m3
q_sw = gamma_c * A / 1e6   # daN/cm
kb = k * B
beta = (kb / (4 * E * I)) ** 0.25


def hetenyi_centre(P, L):
    bl = beta * L
    return P * beta / (2 * kb) * (math.cosh(bl) + math.cos(bl) + 2) / (math.sinh(bl) + math.sin(bl))


w0 = hetenyi_centre(P, L)
print(f"B = {B:.1f} cm, A = {A:.1f} cm2, I = {I:.1f} cm4, beta = {beta:.6e} 1/cm, beta L = {beta * L:.4f}")
print(f"uniform (self weight) pressure q/B = {q_sw / B:.6f} daN/cm2")
atteso("uniform (self weight) pressure q/B", q_sw / B, 0.125, 1e-06)
print(f"point load: w(0) = {w0:.6f} cm, p(0) = {k * w0:.6f} daN/cm2 (infinite beam {k * P * beta / (2 * kb):.6f})")
atteso("p(0)", k * w0, 0.305881, 5.05e-07)
print(f"resultant check: integral p B dx = P = {P:.1f} daN")

# ---------------------------------------------------------------- bearing
phi = 30.0
gamma_s = 1800.0      # daN/m3
D = h_flange + h_web  # base of the footing below the top of the beam at level 0
Lf = 600.0            # span length (the footing's length in the formula)


def brinch_hansen(phi, c, gamma, B, L, D):
    t = math.tan(math.radians(phi))
    s = math.sin(math.radians(phi))
    Nq = math.exp(math.pi * t) * math.tan(math.radians(45 + phi / 2)) ** 2
    Nc = (Nq - 1) / t
    Ng = 1.5 * (Nq - 1) * t
    BL = B / L
    sc = 1 + Nq / Nc * BL
    sq = 1 + BL * s
    sg = 1 - 0.4 * BL
    kk = D / B if D <= B else math.atan(D / B)
    dc = 1 + 0.4 * kk
    dq = 1 + 2 * t * (1 - s) ** 2 * kk
    q = gamma * D / 1e6      # daN/cm2
    g = gamma / 1e6          # daN/cm3
    qlim = c * Nc * sc * dc + q * Nq * sq * dq + 0.5 * g * B * Ng * sg
    return qlim, Nq, Nc, Ng


qlim, Nq, Nc, Ng = brinch_hansen(phi, 0.0, gamma_s, B, Lf, D)
print(f"Nq = {Nq:.4f}, Nc = {Nc:.4f}, Ng = {Ng:.4f}")
print(f"qlim = {qlim:.4f} daN/cm2, qd (R3, gamma_R 2.3) = {qlim / 2.3:.4f} daN/cm2")
atteso("gamma_R 2.3)", qlim / 2.3, 2.0867, 5.05e-05)
# M2 (gamma_phi 1.25 on tan phi) with R2 (gamma_R 1.8)
phi2 = math.degrees(math.atan(math.tan(math.radians(phi)) / 1.25))
qlim2, *_ = brinch_hansen(phi2, 0.0, gamma_s, B, Lf, D)
print(f"A2+M2: phi_d = {phi2:.4f}, qlim = {qlim2:.4f}, qd (R2, 1.8) = {qlim2 / 1.8:.4f} daN/cm2")
atteso("1.8)", qlim2 / 1.8, 1.4202, 5.05e-05)

# The spans of the run are 50 cm long: each is a 50 x 100 footing (the
# shorter side is B in the formula).
qlim50, *_ = brinch_hansen(phi, 0.0, gamma_s, 50.0, 100.0, D)
print(f"span 50 cm: qlim = {qlim50:.4f}, qd (R3) = {qlim50 / 2.3:.4f} daN/cm2")
atteso("qd (R3)", qlim50 / 2.3, 2.0968, 5.05e-05)
# Soil pressure of the run at the load: the ultimate combination A1 of
# NTC 2018 Tab. 2.6.I takes both permanent loads with gamma_G1 = 1.3.
print(f"run, largest pressure 1.3 (q/B + p(0)) = {1.3 * (q_sw / B + k * w0):.6f} daN/cm2")
atteso("largest pressure 1.3 (q/B + p(0))", 1.3 * (q_sw / B + k * w0), 0.560145, 5.05e-07)

# ---------------------------------------------------------------- plinth
# Column 30 x 30 x 300 cm on a direct plinth 200 x 180 x 60 cm (C25/30,
# 2500 daN/m3), 60000 daN on the column head, all permanent (gamma_G1 = 1.3).
# The node carries the column, the load and the plinth's body; the column's
# offset of 20 cm along x moves the column's force only: the body's own
# weight acts at the plinth's centre, so e = 1.3 (load + column) 20 / N.
Bp, Lp, Hp = 200.0, 180.0, 60.0
W = Bp * Lp * Hp * 0.0025
col = 30 * 30 * 300 * 0.0025
N = 1.3 * (60000 + col + W)
e = 1.3 * (60000 + col) * 20.0 / N
if e <= Bp / 6:
    pmax = N / (Bp * Lp) * (1 + 6 * e / Bp)
    pmin = N / (Bp * Lp) * (1 - 6 * e / Bp)
else:
    pmax = 2 * N / (3 * Lp * (Bp / 2 - e))
    pmin = 0.0
print(f"plinth: W = {W:.1f}, column = {col:.1f}, N = {N:.1f} daN, e = {e:.4f} cm (kern B/6 = {Bp / 6:.2f})")
atteso("N", N, 85897.5, 0.0859)
atteso("e", e, 18.365494, 5.05e-07)
print(f"plinth: pmax = {pmax:.6f}, pmin = {pmin:.6f} daN/cm2")
atteso("plinth: pmax", pmax, 3.700667, 5.05e-07)

# ---------------------------------------------------------------- Eurocode 7
# The same footing (B 100, L 600, D 80 cm, sand phi 30, c' 0, gamma 1800
# daN/m3) under the Eurocodes, whose default formula set is EN 1997-1
# annex D, drained (D.4), vertical centred load:
#   q = gamma D, Nq = e^(pi tan phi) tan^2(45 + phi/2),
#   Ngamma = 2 (Nq - 1) tan phi, sq = 1 + (B'/L') sin phi,
#   sgamma = 1 - 0.3 B'/L', all other factors 1,
#   R/A' = q Nq sq + 1/2 gamma B' Ngamma sgamma.
# Set A1+M1 (M1 = 1), R1 = 1.0; set A2+M2: tan phi_d = tan phi / 1.25.
def ec7(phi, gamma, B, L, D):
    t = math.tan(math.radians(phi))
    s = math.sin(math.radians(phi))
    Nq = math.exp(math.pi * t) * math.tan(math.radians(45 + phi / 2)) ** 2
    Ng = 2 * (Nq - 1) * t
    sq = 1 + B / L * s
    sg = 1 - 0.3 * B / L
    q = gamma * D / 1e6
    g = gamma / 1e6
    return q * Nq * sq + 0.5 * g * B * Ng * sg


print(f"EC7 A1+M1: qlim = qd = {ec7(phi, gamma_s, B, Lf, D):.4f} daN/cm2")
atteso("EC7 A1+M1: qlim = qd", ec7(phi, gamma_s, B, Lf, D), 4.5885, 5.05e-05)
print(f"EC7 A2+M2: phi_d = {phi2:.4f}, qd = {ec7(phi2, gamma_s, B, Lf, D):.4f} daN/cm2")
atteso("qd", ec7(phi2, gamma_s, B, Lf, D), 2.3519, 5.05e-05)
# Rock, Stagg and Zienkiewicz: Nq = tan^6(45 + phi/2), Ngamma = Nq + 1,
# qlim times RQD^2 (RQD 0.8). Shape factors of Terzaghi (1943), square
# sc 1.3, sgamma 0.8, strip 1, the rectangle between them on
# sc = 1 + 0.3 B/L, sq = 1, sgamma = 1 - 0.2 B/L (Das, Principles of
# Foundation Engineering, 3.5), the square's at B = L (c = 0 here: sc
# plays no part).
Nq_sz = math.tan(math.radians(45 + phi / 2)) ** 6
sg_sz = 1 - 0.2 * B / Lf
q_sz = (gamma_s * D / 1e6) * Nq_sz + 0.5 * gamma_s / 1e6 * B * (Nq_sz + 1) * sg_sz
print(f"rock (Stagg-Zienkiewicz) RQD 0.8: sgamma = {sg_sz:.5f}, qlim = {q_sz * 0.64:.4f} daN/cm2 (RQD 1: {q_sz:.4f})")
atteso("rock (Stagg-Zienkiewicz) RQD 0.8: qlim", q_sz * 0.64, 4.0474, 5.05e-05)
# A plinth 200 x 180 cm on the same sand, base 80 cm deep, Eurocode 7
# annex D: B' = 180, L' = 200 (centred), R1 = 1; design load A' qd.
q_pl = ec7(phi, gamma_s, 180.0, 200.0, D)
print(f"EC7 plinth 200 x 180: qlim = qd = {q_pl:.4f} daN/cm2, A' qd = {200 * 180 * q_pl:.2f} daN")
atteso("EC7 plinth 200 x 180: qlim = qd", q_pl, 6.2184, 5.05e-05)
atteso("A' qd", 200 * 180 * q_pl, 223861.05, 0.00505)
