#!/usr/bin/env python3
"""Bending resistance of a 30 x 50 beam with one FRP layer, by hand.

CNR-DT 200 R1/2013 4.2.2.3: plane sections; concrete parabola-rectangle
(NTC 2018 4.1.2.1.2.1, ec2 = 2 per mille, ecu = 3.5 per mille) through the
stress-block factors psi and lambda in closed form; bars elastic-perfectly
plastic; FRP linear to its design strain efd (4.33). Region 1: the FRP at
efd; region 2: the concrete at ecu. Equilibrium (4.36), moment (4.37),
gamma_Rd = 1.0 (table 3.3).

Section: b 30, h 50, d 46, d2 4 cm; 3 phi 16 below (6.0319 cm2), 2 phi 16
above (4.0212 cm2); C25/30: fcd = 0.85 25/1.5; B450C: fyd = 450/1.15;
FRP one layer 0.165 mm x 200 mm (Af 0.33 cm2), Ef 230 GPa, eps_fk 15 per
mille, eta_a 0.95, gamma_f 1.10, gamma_f,d 1.20; no strain before bonding.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_rinforzi_taglio_camicie.cpp",)

import math

b, h, d, d2 = 30.0, 50.0, 46.0, 4.0
As1 = 3 * math.pi * 1.6 ** 2 / 4
As2 = 2 * math.pi * 1.6 ** 2 / 4
fck = 25.0
fcd = 0.85 * fck / 1.5 * 10           # daN/cm2
fyd = 450 / 1.15 * 10
Es = 2.0e6
e2, ecu = 0.002, 0.0035
tf, bf = 0.165, 200.0                 # mm
Af = tf * bf / 100                    # cm2
Ef = 230000.0                         # MPa
# Design strain (4.33): rupture eta_a eps_fk / gamma_f, or intermediate
# debonding ffdd,2/Ef (4.35) with kq 1.25, kG2 = 0.10 mm, kb = 1 (bf/b = 2/3)
fcm = fck + 8
fctm = 0.30 * fck ** (2 / 3)          # EN 1992-1-1 table 3.1
kb = max(1.0, math.sqrt((2 - bf / 300) / (1 + bf / 300)))
Gfd2 = kb * 0.10 * math.sqrt(fcm * fctm)
ffdd2 = 1.25 / 1.2 * math.sqrt(2 * Ef * Gfd2 / tf)
efd = min(0.95 * 0.015 / 1.10, ffdd2 / Ef)
EfD = Ef * 10                         # daN/cm2


def blocco(ec):
    """psi, lambda of the parabola-rectangle for a top strain ec."""
    if ec <= e2:
        I0 = ec ** 2 / e2 - ec ** 3 / (3 * e2 ** 2)
        I1 = 2 * ec ** 3 / (3 * e2) - ec ** 4 / (4 * e2 ** 2)
    else:
        I0 = ec - e2 / 3
        I1 = 5 * e2 ** 2 / 12 + (ec ** 2 - e2 ** 2) / 2
    psi = I0 / ec
    lam = 1 - I1 / (ec * I0)
    return psi, lam


def stato(x):
    k = efd / (h - x)
    reg = 1
    if k * x > ecu:
        k = ecu / x
        reg = 2
    ec = k * x
    ef = k * (h - x)
    s1 = max(-fyd, min(fyd, Es * k * (d - x)))
    s2 = max(-fyd, min(fyd, Es * k * (x - d2)))
    psi, lam = blocco(ec)
    C = psi * b * x * fcd
    Ff = Af * EfD * ef
    N = C + As2 * s2 - As1 * s1 - Ff
    M = C * (d - lam * x) + As2 * s2 * (d - d2) + Ff * (h - d)   # (4.37) about the bars
    return N, M, reg, ec, ef


lo, hi = 1e-6, h - 1e-9
for _ in range(200):
    m = (lo + hi) / 2
    if stato(m)[0] < 0:
        lo = m
    else:
        hi = m
x = (lo + hi) / 2
N, M, reg, ec, ef = stato(x)
print(f"efd {efd:.8f} (rupture {0.95 * 0.015 / 1.1:.8f}, debonding {ffdd2 / Ef:.8f})")
atteso("efd", efd, 0.00725332, 5.05e-09)
atteso("debonding", ffdd2 / Ef, 0.00725332, 5.05e-09)
print(f"x {x:.6f} cm  region {reg}  eps_c {ec:.8f}  eps_f {ef:.8f}  sigma_f {EfD * ef:.4f} daN/cm2")
atteso("x", x, 8.937438, 5.05e-07)
atteso("eps_c", ec, 0.00157871, 5.05e-09)
atteso("eps_f", ef, 0.00725332, 5.05e-09)
print(f"MRd {M:.3f} daNcm = {M / 1e4:.6f} kNm")
atteso("MRd", M, 1261244.025, 1.26)

# The same section without FRP (region 2 only).
def stato0(x):
    k = ecu / x
    s1 = max(-fyd, min(fyd, Es * k * (d - x)))
    s2 = max(-fyd, min(fyd, Es * k * (x - d2)))
    psi, lam = blocco(ecu)
    C = psi * b * x * fcd
    return C + As2 * s2 - As1 * s1, C * (d - lam * x) + As2 * s2 * (d - d2)


lo, hi = 1e-6, h - 1e-9
for _ in range(200):
    m = (lo + hi) / 2
    if stato0(m)[0] < 0:
        lo = m
    else:
        hi = m
x0 = (lo + hi) / 2
print(f"without FRP: x {x0:.6f} MRd {stato0(x0)[1]:.3f} daNcm")
atteso("without FRP: x", x0, 5.098097, 5.1e-06)
atteso("MRd", stato0(x0)[1], 1024286.537, 1.02)

# A thick strip (Af = 6 cm2, the same efd): the concrete crushes first.
Af = 6.0
lo, hi = 1e-6, h - 1e-9
for _ in range(200):
    m = (lo + hi) / 2
    if stato(m)[0] < 0:
        lo = m
    else:
        hi = m
x = (lo + hi) / 2
N, M, reg, ec, ef = stato(x)
print(f"Af 6: x {x:.6f} region {reg} eps_c {ec:.8f} eps_f {ef:.8f} MRd {M:.3f} daNcm")
atteso("Af 6: x", x, 21.261904, 5.05e-07)
atteso("eps_f", ef, 0.00473068, 5.05e-09)
atteso("MRd", M, 3639999.477, 3.64)
