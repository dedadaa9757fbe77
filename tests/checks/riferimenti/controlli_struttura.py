#!/usr/bin/env python3
"""Hand values of the global checks of the structure and of the drift and
pounding checks, computed here without the program's code.

NTC 2018 §7.2.1 (regularity), §7.3.1 (theta), §4.2.3.5 (imperfections),
§7.3.3.3 eq. 7.3.8 (mu_d), §7.3.6.1 (drift limits), §7.2.1 (pounding);
NTC 2008 §7.2.2 for the 2008 forms."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_controlli_struttura.cpp", "tests/checks/test_verifica_sld.cpp")


from fractions import Fraction as F

# --- L-shaped storey: 10 m x 10 m with a 4 m x 4 m corner cut out (cm).
L = [(0, 0), (1000, 0), (1000, 600), (600, 600), (600, 1000), (0, 1000)]


def area(p):
    s = 0
    for i in range(len(p)):
        x1, y1 = p[i]
        x2, y2 = p[(i + 1) % len(p)]
        s += x1 * y2 - x2 * y1
    return abs(s) / 2


A = area(L) / 1e4                      # m2
hull = [(0, 0), (1000, 0), (1000, 600), (600, 1000), (0, 1000)]
pocket = (area(hull) - area(L)) / 1e4  # the triangle between notch and hull
perc = round(100 * pocket / A, 1)
print("L storey area m2", A)            # 84
atteso("L storey area m2", A, 84, 8.4e-05)
print("pocket m2", pocket)              # 8
print("pocket %", perc, "limit 5 -> fails", perc > 5)   # 9.5
atteso("pocket %", perc, 9.5, 9.5e-06)
# 2008 c): the deepest re-entrant seen by scan lines is the notch, 400 cm,
# against 25% of 1000 cm.
print("re-entrant cm", 400, "limit", 0.25 * 1000)
# A corner notch of 2 m x 2 m on a 10 m side: within 250 cm both ways.
print("notch 200 within 250", 200 <= 250)

# --- Stiffness variation (%), signed: (k_i - k_i+1)/k_i * 100.
def var(k1, k2):
    return (k1 - k2) / k1 * 100
for k2 in (110.0, 110.01, 70.0, 69.99):
    v = var(100.0, k2)
    ok = abs(v) <= 10 if v < 0 else abs(v) <= 30
    print("stiffness", k2, "variation %.2f" % v, "ok", ok)
    atteso("variation", v, [None, -10, 30, 30], 0.0505)

# --- Mass variation of three levels above the base (masses 0, 100, 100, 69):
m = [0, 100.0, 100.0, 69.0]
vm1 = abs(m[1] - m[2]) / m[1] * 100
vm2 = max(abs(m[2] - m[3]), abs(m[2] - m[1])) / m[2] * 100
vm3 = abs(m[3] - m[2]) / m[3] * 100
print("mass variations", vm1, vm2, round(vm3, 4), "limit 25")   # 0, 31, 44.93
atteso("vm2", vm2, 31, 3.1e-05)
atteso("round(vm3, 4)", round(vm3, 4), 44.9275, 4.49e-05)

# --- Setback of a level 20% narrower on one side than the level below
# (10 m -> 8 m in X): 2008 limit 20% passes, 2018 limit 10% fails.
print("setback cm", 200, "2008 limit", 0.2 * 1000, "2018 limit", 0.1 * 1000)

# --- alpha_c (NTC 2018 eq. 4.1.22), fcd = 141.67 daN/cm2, A = 900 cm2.
fcd = 0.85 * 250 / 1.5
for N in (0.0, -0.2 * fcd * 900, -0.4 * fcd * 900, -0.8 * fcd * 900):
    s = -N / 900
    if N == 0:
        a = 1
    elif s < 0.25 * fcd:
        a = 1 + s / fcd
    elif s <= 0.5 * fcd:
        a = 1.25
    elif s < fcd:
        a = 2.5 * (1 - s / fcd)
    else:
        a = 0
    print("alpha_c N=%.1f -> %.4f" % (N, a))

# --- mu_d (eq. 7.3.8): q = 3, TC = 0.5 s.
for T1 in (0.6, 0.4, 0.1):
    mu = 3 if T1 >= 0.5 else min(1 + (3 - 1) * 0.5 / T1, 5 * 3 - 4)
    print("mu_d T1=%.1f -> %.4f" % (T1, mu))
    atteso("mu", mu, [None, 3.5, 11], 1.1e-05)

# --- theta = P dr / (V h) classes.
for t in (0.1, 0.1001, 0.2, 0.3, 0.3001):
    c = 0 if t <= 0.1 else 1 if t <= 0.2 else 2 if t <= 0.3 else 3
    print("theta", t, "class", c)
# A storey P = 300000 daN, dr = 1.2 cm, V = 60000 daN, h = 320 cm:
print("theta example", 300000 * 1.2 / (60000 * 320))   # 0.01875
atteso("theta example", 300000 * 1.2 / (60000 * 320), 0.01875, 1e-06)

# --- Structural type from storey-1 resistances (columns vs walls).
for Op, Ow in ((70, 30), (60, 40), (40, 60)):
    share = Op / (Op + Ow)
    print("column share", share)
# 70%: frame (>= 0.65); 60%: mixed, frames; 40% with walls on every storey:
# mixed equivalent to walls.

# --- Drift limits: 0.005 h at SLD, 2/3 of it at SLO, h = 320 cm.
h = 320
print("SLD limit", 0.005 * h, "SLO limit", 0.005 * h / 3 * 2)   # 1.6, 1.0667
atteso("SLD limit", 0.005 * h, 1.6, 1.6e-06)
# By the kind of infill or structure (§7.3.6.1, CU I and II; SLO 2/3):
# fragile infill 0.005 h, ductile 0.0075 h, ordinary masonry 0.002 h,
# reinforced masonry 0.003 h.
for nome, r in (("fragile", 0.005), ("ductile", 0.0075), ("masonry", 0.002), ("reinforced masonry", 0.003)):
    print("%s: SLD %.6f SLO %.6f cm" % (nome, r * h, r * h * 2 / 3))
    atteso("SLD", r * h, [1.6, 2.4, 0.64, 0.96], 2.4e-06)
    atteso("SLO", r * h * 2 / 3, [None, 1.6, None, 0.64], 1.6e-06)
# 1.6 / 1.066667, 2.4 / 1.6, 0.64 / 0.426667, 0.96 / 0.64
print("user drp 0.0015: SLD %.6f cm" % (0.0015 * h))   # 0.48
atteso("user drp 0.0015: SLD", 0.0015 * h, 0.48, 1e-06)

# --- Pounding: adjacent building 960 cm high, foundations at the same
# level, ag = 0.261 g, Ss St = 1.35 (2018: F = ag Ss St).
ag, SsSt = 0.261, 1.35
print("adjacent displacement cm", 960 * ag * SsSt / 100)          # 3.3826
atteso("adjacent displacement cm", 960 * ag * SsSt / 100, 3.38256, 3.38e-06)
print("adjacent displacement 2008 cm", 960 * ag * SsSt / 0.5 / 100)
atteso("adjacent displacement 2008 cm", 960 * ag * SsSt / 0.5 / 100, 6.76512, 6.77e-06)
# Displacement of the structure at 480 cm between floors at 320 (1.0 cm)
# and 640 (2.0 cm): 1.5 cm.
print("interpolated", 1.0 + (2.0 - 1.0) * (480 - 320) / (640 - 320))

# --- Regularity in height by stiffness of the example with its ground storey
# 320 (as built), 360 and 480 cm: the change of lateral stiffness to the
# storey above, (k1 - k2) / k1, from the solver's storey stiffnesses (storey
# shear over drift), against the rule: a fall of at most 30 %, a rise of
# at most 10 % (§7.2.1).
def rigidezza_regolare(v):
    return v <= 30 if v >= 0 else -v <= 10
for h1, vx, vy in ((320, 41.1, 40.3), (360, 27.7, 26.4), (480, -20.3, -23.7)):
    print("ground storey", h1, "regular by stiffness:", rigidezza_regolare(vx) and rigidezza_regolare(vy))
# 320: False (a fall of 41 %), 360: True, 480: False (a rise of 20 %)

# --- One-storey steel frame and the inverted pendulum (NTC 2018 §7.4.3.1,
# §7.5.2.1): nu_d = N / (A fyk / gamma_M0) <= 0.3 (§4.2.4.1.1, gamma_M0 1.05).
A_heb200, fyk_s275, gM0 = 78.1, 2750.0, 1.05
Npl = A_heb200 * fyk_s275 / gM0
print("HEB200 S275 Npl daN", round(Npl, 2), "0.3 Npl", round(0.3 * Npl, 2))  # 204547.62, 61364.29
# judged to two decimals: 0.3031 counts as 0.30, 0.3129 as 0.31
for N in (60000, 61364.29, 62000, 64000):
    nu = N / Npl
    print("N", N, "nu_d", round(nu, 4), "<= 0.3:", round(nu, 2) <= 0.3)   # 0.2933 T, 0.3 T, 0.3031 T, 0.3129 F
# one storey: level 1 at 500 cm carries the whole mass, 500 > 2/3 500
print("rapp_pend", 80 / 80)                                             # 1 -> pendulum

# --- Height regularity with a storey without drift (NTC 2018 §7.2.1 e):
# stiffness K = V / d of each storey; a storey with d = 0 has no K and is
# not compared, the others are: variation = (K_i - K_i+1) / K_i.
Ky = [None, 100, 95, 90]
vy1 = 100 * (Ky[1] - Ky[2]) / Ky[1]
vy2 = 100 * (Ky[2] - Ky[3]) / Ky[2]
print("stiffness variation Y storey 1 %", vy1)    # 5
atteso("stiffness variation Y storey 1 %", vy1, 5.0, 1e-5)
print("stiffness variation Y storey 2 %", vy2)    # 5.2632
atteso("stiffness variation Y storey 2 %", vy2, 5.2632, 1e-3)
Kx = [None, 100, 65, None, 60]                    # storey 3 without drift
vx1 = 100 * (Kx[1] - Kx[2]) / Kx[1]
print("stiffness variation X storey 1 %", vx1, "limit 30 -> fails", vx1 > 30)   # 35
atteso("stiffness variation X storey 1 %", vx1, 35.0, 1e-5)

# --- The top storey's stiffness variation: it has no storey above, so it
# shows its change from the storey below, measured as the rule does (on the
# stiffness below, positive for a fall; NTC 2018 §7.2.1: the stiffness does
# not fall by more than 30 % nor rise by more than 10 % from a storey to the
# one above). Kx 100, 90, 60: the top storey falls by 33.33 % (it failed
# unseen, its entry left 0); Ky 100, 100, 108: it rises by 8 %.
Kx = [None, 100.0, 90.0, 60.0]
Ky = [None, 100.0, 100.0, 108.0]
vx3 = 100 * (Kx[2] - Kx[3]) / Kx[2]
vy3 = 100 * (Ky[2] - Ky[3]) / Ky[2]
print("top storey stiffness variation X %.4f (fails: %s), Y %.4f (passes: %s)" % (
    vx3, not rigidezza_regolare(vx3), vy3, rigidezza_regolare(vy3)))
atteso("top storey X", vx3, 33.3333, 5e-4)
atteso("top storey Y", vy3, -8.0, 1e-9)
