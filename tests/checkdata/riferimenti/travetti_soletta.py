#!/usr/bin/env python3
"""Reference values of test_solai_travetti_soletta.cpp: prestressed-joist
floors and existing floors with a connected concrete topping, by hand.

Prestressed joists (floor kind 12). The producer declares per metre of floor
the joists' service moment Ms (daN*m/m) and service shear Vs (daN/m); one rib
of spacing i = n_trav * b_trav + l_ap carries Ms * 100 * i / 100 (daN*cm)
and Vs * i / 100 (daN). At mid-span the joists are checked against the
ultimate moment of the strip, factor r = Ms,rib / |M|; the rib's shear
resistance is Vs,rib (passed while VEd / Vs,rib <= 1).
Penetration into a support as deep as the floor: the bond length of the
support shear, V / (2 h_trav tau_b), and of the support moment,
M / (0.9 d p tau_b), less 5 cm, rounded up, at least 5 cm.

Strip: one simply supported span, G1 300, G2 200, Q 200 daN/m², ultimate
combination 1.3 G1 + 1.5 G2 + 1.5 Q (D.M. 17/01/2018 2.5.3, Tab. 2.6.I),
M = q L² / 8 at mid-span.

Connected topping (gamma method of a deformable connection, EN 1995-1-1
Annex B, as it applies to any two layers joined by discrete connectors):
rib module bo x h under a topping s over bo + bi, a new layer bl x tl on
top, n = E_layer / E_floor:
  J0 = I_floor + n I_layer, Jinf = J0 + A_f n A_l / (A_f + n A_l) a²,
  gamma = 1 / (1 + pi² E_floor (Jinf - J0) s_c / (a² K L²)),
  Ieff = J0 + gamma (Jinf - J0),
  shear flow per unit V: (Jinf - J0) gamma / (a Ieff); connector force =
  that x s_c x V.
Split of M: floor M I_floor / Ieff, layer M n I_layer / Ieff, the couple
(1 - J0 / Ieff) M / a as axial forces (tension in the floor).
Headed studs, concrete side, EN 1994-1-1 (6.19): PRd,c = 0.29 alpha d²
sqrt(fck Ecm) / gamma_V, gamma_V = 1.25, alpha = 1 for h / d > 4.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checkdata/test_solai_travetti_soletta.cpp",)

import math

MPA = 0.0980665

# --- prestressed joists: b 12, h 4 cm, blocks 38 cm, 20 + 4 floor.
b_trav, h_trav, l_ap = 12.0, 4.0, 38.0
Hp, Hs = 20.0, 4.0
i_rib = 1 * b_trav + l_ap
Ms_m, Vs_m = 3000.0, 3000.0      # daN*m/m, daN/m
p_m, tau_b = 30.0, 2.0           # cm, daN/cm²
Ms_rib = Ms_m * 100 * i_rib / 100
Vs_rib = Vs_m * i_rib / 100
print(f"rib spacing {i_rib}  Ms,rib = {Ms_rib:.1f} daN*cm  Vs,rib = {Vs_rib:.1f} daN")
atteso("Ms,rib", Ms_rib, 150000, 0.15)
atteso("daN*cm  Vs,rib", Vs_rib, 1500, 0.0015)
q_slu = (1.3 * 300 + 1.5 * 200 + 1.5 * 200) * 1e-4 * i_rib
for L in (480.0, 500.0):
    M = q_slu * L ** 2 / 8
    print(f"L {L}: M5 = {M:.2f}  r = {Ms_rib / M:.5f}")
    atteso("M5", M, [None, 154687.5], 0.155)
    atteso("r", Ms_rib / M, [1.05219, 0.9697], 5.05e-06)
# Penetration of the routine's edge cases.
def penetration(V, M, d):
    Lv = V / (2 * h_trav * tau_b)
    Lm = M / (0.9 * d * p_m * tau_b)
    return max(5, math.ceil(max(Lv, Lm) - 5))
print("penetration V 1188, M 0:", penetration(1188.0, 0.0, 22.0))
atteso("M 0", penetration(1188.0, 0.0, 22.0), 70, 7e-05)
print("penetration V 400, M 30000:", penetration(400.0, 30000.0, 22.0))

# --- connected topping over the existing 20+4 rib (bo 10, bi 40).
bo, bi, s, h = 10.0, 40.0, 4.0, 20.0
B = bo + bi
tl = 5.0
E_f, E_l = 300000.0, 314000.0
sc, K = 25.0, 8000.0
L = 500.0
A_f = B * s + bo * h
yS = (B * s * (h + s / 2) + bo * h * h / 2) / A_f
I_f = B * s ** 3 / 12 + B * s * (h + s / 2 - yS) ** 2 + bo * h ** 3 / 12 + bo * h * (h / 2 - yS) ** 2
A_l = B * tl
I_l = B * tl ** 3 / 12
a = h + s + tl / 2 - yS
n = E_l / E_f
J0 = I_f + n * I_l
Jinf = J0 + A_f * n * A_l / (A_f + n * A_l) * a ** 2
g = 1 / (1 + math.pi ** 2 * E_f * (Jinf - J0) * sc / (a ** 2 * K * L ** 2))
Ieff = J0 + g * (Jinf - J0)
Aeff = A_f + n * A_l
cs = (Jinf - J0) * g / (a * Ieff)
print(f"topping: A_f {A_f} yS {yS:.5f} I_f {I_f:.3f} a {a:.5f} n {n:.6f}")
atteso("I_f", I_f, 21333.333, 0.000505)
atteso("a", a, 10.5, 1.05e-05)
print(f"  J0 {J0:.3f} Jinf {Jinf:.3f} gamma {g:.6f} Ieff {Ieff:.3f} Aeff {Aeff:.3f} CoeffScorr {cs:.7f}")
atteso("J0", J0, 21878.472, 0.000505)
atteso("Jinf", Jinf, 39318.523, 0.000505)
atteso("gamma", g, 0.145887, 5.05e-07)
atteso("Ieff", Ieff, 24422.742, 0.000505)
atteso("Aeff", Aeff, 661.667, 0.000505)
atteso("CoeffScorr", cs, 0.0099215, 5.05e-08)
q = (1.3 * 300 + 1.5 * 200 + 1.5 * 200) * 1e-4 * B
M = q * L ** 2 / 8
print(f"  mid-span M {M:.2f}: floor {M * I_f / Ieff:.3f}  layer {M * n * I_l / Ieff:.3f}"
      f"  couple {(1 - J0 / Ieff) * M / a:.3f}")
atteso("mid-span M", M, 154687.5, 0.155)
atteso("floor", M * I_f / Ieff, 135119.964, 0.000505)
atteso("layer", M * n * I_l / Ieff, 3452.773, 0.000505)
atteso("couple", (1 - J0 / Ieff) * M / a, 1534.739, 0.000505)
V = q * L / 2
print(f"  support V {V:.3f}: floor {A_f * V / Aeff:.4f} layer {A_l * n * V / Aeff:.4f}"
      f" connector force {cs * sc * V:.3f}")
atteso("support V", V, 1237.5, 0.00124)
atteso("floor", A_f * V / Aeff, 748.1108, 5.05e-05)
atteso("layer", A_l * n * V / Aeff, 489.3892, 5.05e-05)
atteso("connector force", cs * sc * V, 306.948, 0.000505)
# Studs d 12 mm, h 60 mm on C25/30 (fck 250, Ecm 314000 daN/cm²).
dd, hh = 12.0, 60.0
alfa = 1.0 if hh / dd > 4 else 0.2 * (hh / dd + 1)
P = 0.29 * alfa * dd ** 2 * math.sqrt(250 * MPA * 314000 * MPA) / 1.25 / 10
print(f"stud d {dd} h {hh}: PRd,c = {P:.3f} daN")
atteso("PRd,c", P, 2902.726, 0.000505)

# --- Cracked section under an axial force and a moment (the stress check of
# the strip's (N, M) pairs, NTC 2018 §4.1.2.2.5): concrete without tension,
# bars with n = 15, plane sections. An independent form: the stresses have no
# moment about the line of action of the force, which lies at
# zN = H/2 - M / Nc from the compressed edge (Nc compression positive);
# solved for x by bisection with the concrete integrated in thin slices.
# 20+4 rib module (B 50, bo 10, flange 4, rib 20), 2 Ø10 at 21.5 cm and
# 1 Ø10 at 2.5 cm from the top, sagging M 60000 daN*cm.
Bm, bom, sm, Hm = 50.0, 10.0, 4.0, 24.0
nn = 15.0
Ab = math.pi * 0.25
barsNM = [(21.5, 2 * Ab), (2.5, Ab)]
def width(z):
    return Bm if z < sm else bom
def stress_moment(x, zN, slices=20000):
    tot = 0.0
    top = min(max(x, 0.0), Hm)
    dz = top / slices if top > 0 else 0
    for i in range(slices):
        z = (i + 0.5) * dz
        tot += (x - z) * (z - zN) * width(z) * dz
    for (z, A) in barsNM:
        tot += nn * A * (x - z) * (z - zN)
    return tot
def first_moment(x, slices=20000):
    tot = 0.0
    top = min(max(x, 0.0), Hm)
    dz = top / slices if top > 0 else 0
    for i in range(slices):
        z = (i + 0.5) * dz
        tot += (x - z) * width(z) * dz
    for (z, A) in barsNM:
        tot += nn * A * (x - z)
    return tot
for (N, M) in ((-2000.0, 60000.0), (1000.0, 60000.0)):
    Nc = -N
    zN = Hm / 2 - M / Nc
    # bracket the root between the flange and the bottom bars
    lo, hi = 0.5, 21.0
    flo = stress_moment(lo, zN)
    for _ in range(60):
        mid = 0.5 * (lo + hi)
        fm = stress_moment(mid, zN)
        if (fm > 0) == (flo > 0):
            lo, flo = mid, fm
        else:
            hi = mid
    x = 0.5 * (lo + hi)
    k = Nc / first_moment(x)
    print(f"N {N} M {M}: x = {x:.4f}  sigc = {k * x:.3f}  sigs = {nn * k * (21.5 - x):.3f} daN/cm2")
    atteso("N", N, [-2000, 1000], 0.002)
    atteso("x", x, [5.5326, 3.4228], 5.05e-05)
    atteso("sigc", k * x, [29.29, 28.017], 0.000505)
    atteso("sigs", nn * k * (21.5 - x), [1267.983, 2219.517], 0.000505)
