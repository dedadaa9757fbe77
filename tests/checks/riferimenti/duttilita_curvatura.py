#!/usr/bin/env python3
"""Curvature ductility of a 40 x 40 column section by strip integration.

Reference for test_duttilita_sezioni.cpp. Independent of the program: the
section is cut into 4000 horizontal strips, bars are points; the strain
planes are found by bisection on the axial force.

Section: 40 x 40 cm, 8 bars of 20 mm (corners and face middles), bar axes
4.5 cm from the faces. C25/30: fcd = 0.85 * 250 / 1.5 daN/cm2,
eps_c2 = 2 permille, eps_cu = 3.5 permille (EN 1992-1-1 3.1.7,
parabola-rectangle with n = 2). B450C: fyd = 4500 / 1.15, Es = 2e6 daN/cm2,
eps_ud = 67.5 permille, elastic - perfectly plastic.

Definitions (NTC 2018 7.4.4.2.2 / C7.4.4.2.2, EN 1998-1 5.2.3.4):
  yield curvature phi_y: first yield, the most tensioned bar at fyd/Es or the
    compressed edge at eps_c2, whichever comes first, at the axial force N;
  ultimate curvature phi_u: the ultimate strain plane carrying N (the most
    tensioned bar at eps_ud or the compressed edge at eps_cu; beyond the
    balanced planes the pivot at h (eps_cu - eps_c2)/eps_cu, EN 1992-1-1 6.1);
  equivalent yield curvature phi_y* = phi_y Mu / My (bilinear idealisation);
  capacity mu_phi = phi_u / phi_y*.
Demand (NTC 2018 7.4.3, EN 1998-1 5.2.3.4 (5.4)): mu = 2 q0 - 1 for
T1 >= TC, else 1 + 2 (q0 - 1) TC / T1; the program asks 1.2 mu.
Confined concrete (EN 1992-1-1 3.1.9 (3.24)-(3.27)).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_duttilita_sezioni.cpp", "tests/checks/test_pilastri_esercizio.cpp", "tests/checks/test_sezioni_pressoflessione.cpp")

import math

import numpy as np

B = H = 40.0
fck = 250.0
fcd = 0.85 * fck / 1.5
ec2, ecu = 0.002, 0.0035
fyd, Es, eud = 4500.0 / 1.15, 2.0e6, 0.0675
eyd = fyd / Es
a = 4.5
bars = [(x, y, 20) for x in (-H / 2 + a, 0.0, H / 2 - a) for y in (-H / 2 + a, 0.0, H / 2 - a)
        if not (x == 0.0 and y == 0.0)]
NSTRIP = 4000
dy = H / NSTRIP
strips = [(-H / 2 + (i + 0.5) * dy, B * dy) for i in range(NSTRIP)]


def sig_c(e, fc, e2, eu):
    if e <= 0:
        return 0.0
    if e < e2:
        return fc * (1 - (1 - e / e2) ** 2)
    return fc


def sig_s(e):
    return max(-fyd, min(fyd, Es * e))


# The strips as arrays, summed bottom up as the strip list runs.
_strip_y = np.array([y for y, A in strips])
_strip_A = np.array([A for y, A in strips])
_strip_braccio = H / 2 - _strip_y


def sig_c_v(e, fc, e2, eu):
    """sig_c of each strain of an array (the parabola squared with pow(),
    as Python's ** squares it)."""
    return np.where(e <= 0, 0.0, np.where(e < e2, fc * (1 - np.power(1 - e / e2, 2.0)), fc))


def resultants(eps_top, k, fc, e2, eu):
    """Plane eps(y) = eps_top - k (H/2 - y), compression positive."""
    F = sig_c_v(eps_top - k * _strip_braccio, fc, e2, eu) * _strip_A
    N = somma_in_ordine(F)
    M = somma_in_ordine(F * _strip_y)
    for x, y, d in bars:
        F = sig_s(eps_top - k * (H / 2 - y)) * math.pi * d * d / 400
        N += F
        M += F * y
    return N, M


def solve(family, N, tmax, fc, e2, eu):
    lo, hi = 0.0, tmax
    for _ in range(200):
        t = 0.5 * (lo + hi)
        et, k = family(t)
        if resultants(et, k, fc, e2, eu)[0] < N:
            lo = t
        else:
            hi = t
    et, k = family(0.5 * (lo + hi))
    return k, resultants(et, k, fc, e2, eu)[1]


d = H / 2 + H / 2 - a  # depth of the lowest bar


def yield_family(t):
    if t <= 1:
        et = -eyd + t * (ec2 + eyd)
        return et, (et + eyd) / d
    eb = -eyd + (t - 1) * (ec2 + eyd)
    return ec2, (ec2 - eb) / d


def ultimate_family(e2, eu):
    x23 = d * eu / (eud + eu)
    xc = H * (eu - e2) / eu

    def f(t):
        if t <= 1:
            et = -eud + t * (eu + eud)
            return et, (et + eud) / d
        if t <= 2:
            x = x23 + (t - 1) * (H - x23)
            return eu, eu / x
        et = eu - (t - 2) * (eu - e2)
        return et, (et - e2) / xc
    return f


def capacity(N, fc=fcd, e2=ec2, eu=ecu):
    ky, My = solve(yield_family, N, 2.0, fcd, ec2, ecu)
    ku, Mu = solve(ultimate_family(e2, eu), N, 3.0, fc, e2, eu)
    kys = ky * Mu / My
    return ku / kys, ky, kys, ku, My, Mu


def confined(s2, gc, fck_, ecu2, ec2_):
    fckc = fck_ * (1 + 5 * s2 / fck_) if s2 <= 0.05 * fck_ else fck_ * (1.125 + 2.5 * s2 / fck_)
    return (fckc / fck_) ** 2 * ec2_, ecu2 + 0.2 * s2 / fck_, 0.85 * fckc / gc


if __name__ == "__main__":
    print("bars", len(bars), "d", d)
    for N in (20000.0, 80000.0, 160000.0):
        mu, ky, kys, ku, My, Mu = capacity(N)
        print(f"N={N:.0f} mu_phi={mu:.5f} phi_y={ky:.6e} phi_y*={kys:.6e} phi_u={ku:.6e} My={My:.1f} Mu={Mu:.1f}")
        atteso("mu_phi", mu, [3.05916, 1.64832, 1.60229], 5.05e-06)
        atteso("phi_y", ky, [9.439388e-05, 9.750342e-05, 6.202207e-05], 1e-06)
        atteso("phi_y*", kys, [None, 0.0001159099, None], 1e-06)
        atteso("phi_u", ku, [0.0003532254, 0.0001910568, 0.0001251124], 1e-06)
        atteso("My", My, [1513666.4, 1836855, 1525045.9], 0.0505)
        atteso("Mu", Mu, [1851551.5, 2183613.1, 1919974.9], 0.0505)
    e2c, eu2c, fcc = confined(10.0, 1.5, fck, ecu, ec2)
    print(f"confined s2=10: ec2c={e2c:.6e} ecu2c={eu2c:.6e} fcdc={fcc:.4f}")
    atteso("confined s2=10: ec2c", e2c, 0.00288, 1e-06)
    atteso("ecu2c", eu2c, 0.0115, 1e-06)
    atteso("fcdc", fcc, 170, 0.00017)
    mu, ky, kys, ku, My, Mu = capacity(80000.0, fcc, e2c, eu2c)
    print(f"N=80000 confined mu_phi={mu:.5f} phi_u={ku:.6e} Mu={Mu:.1f}")
    atteso("N=80000 confined mu_phi", mu, 5.31855, 5.05e-06)
    atteso("phi_u", ku, 0.0006852901, 1e-06)
    atteso("Mu", Mu, 2427370.4, 0.0505)
    for q0, TC, T1 in ((3.9, 0.5, 0.4), (3.9, 0.5, 0.8), (1.0, 0.5, 0.3)):
        mu = 2 * q0 - 1 if T1 >= TC else 1 + 2 * (q0 - 1) * TC / T1
        print(f"demand q0={q0} TC={TC} T1={T1}: {1.2 * mu:.5f}")
        atteso("1.2 * mu", 1.2 * mu, [9.9, 8.16, 1.2], 9.9e-06)
