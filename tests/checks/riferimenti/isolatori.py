#!/usr/bin/env python3
"""Hand calculation of elastomeric bearings and a slider standing as
columns, to NTC 2018 par. 7.10 and 11.9.7 (the checks of the program:
shear strains gamma_c, gamma_s, gamma_alpha, gamma_t <= 5, gamma_s <= 2,
the critical load Vcr = Ar G S1 D / te with safety 2, the insert stress,
the vertical load at SLC and SLE, the displacement at SLC amplified by
1.2, the tension limit min(1 MPa, 2 G) x A).

Units: cm, daN, daN/cm2; layer thicknesses in mm. Compression negative.
Prints the values that tests/checks/test_isolatori.cpp asserts.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_isolatori.cpp",)

from math import pi, acos, sin, sqrt, hypot

def te_of(ti, ni):
    # the two outer layers of layers over 3 mm count 1.4 times
    return ni * ti / 10 if ti <= 3 else (ni - 2) * ti / 10 + 2 * 1.4 * ti / 10

def coef(cap, dem):
    return 100000.0 if dem == 0 else abs(round(cap / dem * 100) / 100)

def circolare(D, ti, ni, ts, G, gstar, fyk, N, d, rx, ry):
    te = te_of(ti, ni)
    S1 = D / (4 * ti / 10)           # loaded area / free lateral area of one layer
    S2 = D / te
    r = d / D
    delta = 2 * acos(r) if r <= 1 else 0.0
    Ar = D * D * (delta - sin(delta)) / 4     # overlap of the displaced plates
    g = 3 * hypot(rx, ry) * D * D / 4
    sig = 1.3 * N * (2 * ti / 10) / (Ar * ts / 10)
    gc = abs(1.5 * N / (Ar * S1 * G))
    gs = abs(d / te)
    ga = abs(g / (te * 2 * ti / 10))
    gt = gc + gs + ga
    Vcr = Ar * G * S1 * D / te
    print(f"circular D={D} ti={ti} ni={ni}: te = {te:.4f} cm, S1 = {S1:.4f}, S2 = {S2:.4f}, Ar = {Ar:.3f} cm2")
    atteso("S1", S1, [18.75, 18.75], 1.87e-05)
    atteso("S2", S2, [3.6058, 3.6058], 5.05e-05)
    atteso("Ar", Ar, [1650.042, 853.501], 0.000505)
    print(f"   gamma_c = {gc:.5f}, gamma_s = {gs:.5f}, gamma_a = {ga:.5f}, gamma_t = {gt:.5f}")
    atteso("gamma_c", gc, [1.81814, 3.51493], 5.05e-06)
    atteso("gamma_s", gs, [1.20192, 2.10337], 5.05e-06)
    atteso("gamma_a", ga, [0.22676, 0.22676], 5.05e-06)
    atteso("gamma_t", gt, [3.24682, 5.84506], 5.05e-06)
    print(f"   Vcr = {Vcr:.1f} daN, S inst = {coef(Vcr, N)}, sigma_s = {sig:.3f} daN/cm2, S ins = {coef(fyk, sig)}")
    atteso("Vcr", Vcr, [446225.2, 230814.6], 0.0505)
    atteso("S inst", coef(Vcr, N), [2.97, 1.54], 2.97e-06)
    atteso("sigma_s", sig, [-630.287, -1218.511], 0.000505)
    atteso("S ins", coef(fyk, sig), [4.36, 2.26], 4.36e-06)
    print(f"   codes: gt>5 {gt > 5}, gs>2 {round(gs, 2) > 2}, gs>g*/1.5 {round(gs, 2) > round(gstar / 1.5, 2)}")

def rettangolare(Bx, By, ti, ni):
    te = te_of(ti, ni)
    S1 = Bx * By / (2 * (Bx + By) * ti / 10)
    print(f"rectangular {Bx}x{By} ti={ti} ni={ni}: te = {te:.4f} cm, S1 = {S1:.4f}, S2x = {Bx/te:.4f}, "
          f"S2y = {By/te:.4f}")
    atteso("te", te, 10.8, 1.08e-05)
    atteso("S1", S1, 11.1111, 5.05e-05)
    atteso("S2x", Bx / te, 4.6296, 5.05e-05)
    atteso("S2y", By / te, 3.7037, 5.05e-05)

# Circular bearing D = 60 cm, 20 layers of 8 mm, plates of 3 mm, G = 4 daN/cm2,
# gamma* = 2.5, fyk = 2750 daN/cm2; N = -150000 daN, d = 20 cm, rotations 0.002, 0.001
circolare(60, 8, 20, 3, 4, 2.5, 2750, -150000, 20, 0.002, 0.001)
# The same bearing displaced 35 cm: gamma_s over 2
circolare(60, 8, 20, 3, 4, 2.5, 2750, -150000, 35, 0.002, 0.001)
rettangolare(50, 40, 10, 10)
print(f"te of 10 layers of 3 mm = {te_of(3, 10):.2f} cm; of 4 mm = {te_of(4, 10):.2f} cm")
atteso("of 4 mm", te_of(4, 10), 4.32, 4.32e-06)

# Vertical load and displacement (SLC factor 1.5, SLE 1.5, amplification 1.2)
A = pi * 60**2 / 4
print(f"SLC: N = -150000, capacity 300000: S = {coef(300000, -150000)}, 1.5 N = 225000 <= 300000")
print(f"SLC displacement: 1.2 x 20 = 24 <= 25: S = {coef(25, 24.0)}; 1.2 x 35 = 42 > 25: S = {coef(25, 42.0)}")
atteso("SLC displacement: 1.2 x 20 = 24 <= 25: S", coef(25, 24.0), 1.04, 1.04e-06)
atteso("1.2 x 35 = 42 > 25: S", coef(25, 42.0), 0.6, 1e-06)
print(f"SLE: N = -100000, capacity 200000: S = {coef(200000, -100000)}; displacement 5 <= 10: S = {coef(10, 5)}")
Ft = min(10, 2 * 4) * A
print(f"tension limit min(10, 2G) A = {Ft:.2f} daN; N = +20000: S = {coef(Ft, 20000)}; N = +30000 fails")
atteso("2G) A", Ft, 22619.47, 0.00505)
# Slider 40 x 40: vertical load only, N = -100000, capacity 150000: 1.5 N = 150000 not over
print(f"slider: S = {coef(150000, -100000)}")
