#!/usr/bin/env python3
"""Curvature at first yield of an existing beam end with an FRP strip on
its tension face, and its chord rotation at yield
(RotazioniCorda.CurvaturaSnervamentoTraveConLamina).

Section 30 x 50 cm: 3 phi 16 at 4 cm from the tension face (depth 46 cm),
2 phi 14 at 4 cm from the compressed face; one CFRP strip 10 cm x 1.2 mm
(1.2 cm2) glued on the tension face (depth 50 cm), Ef = ffd/eps_fd =
9200/0.004 = 2.3e6 daN/cm2 (230 GPa), applied with no moment in place.
Existing concrete fc = 200 daN/cm2, steel fy = 4400 daN/cm2, Es 2.1e6.

The state of first yield (Circolare 2019 C8.7.2.3.2, phi_y of the section
with its strips, CNR-DT 200 R1/2013 4.2.2.3 for the strip, linear up to
eps_fd): plane sections, the tension bars at eps_yd = fy/Es; concrete by the
parabola-rectangle law of NTC 2018 4.1.2.1.2.1 (eps_c2 2 per mille, eps_cu
3.5, no tension, fc with no further factor), steel elastic-perfectly
plastic, the strip linear. The neutral axis x from equilibrium with N
(compression positive) by bisection; phi_y = eps_yd/(d - x); the moment
about the section's centre.

The yield chord rotation of a beam (C8.7.2.3.2, NTC 2018 8.7.2; m, MPa):
  theta_y = phi_y Lv/3 + 0.0013 (1 + 1.5 h/Lv) + 0.13 phi_y db fy/sqrt(fc)
with db the mean of the bars' diameters ((3*16 + 2*14)/5 = 15.2 mm).
Three cases: the bare end at N = 0, the strip at N = 0, the strip at
N = 20 000 daN; Lv = 250 cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_rotazioni_corda.cpp",)

import math

b, h = 30.0, 50.0
fc, fy, Es = 200.0, 4400.0, 2.1e6
ec2, ecu = 0.002, 0.0035
eyd = fy / Es
As = 3 * math.pi * 1.6 ** 2 / 4      # tension bars, cm2
As2 = 2 * math.pi * 1.4 ** 2 / 4     # compression bars
d, d2 = 46.0, 4.0
Af, df = 1.2, 50.0
ffd, efd = 9200.0, 0.004
Ef = ffd / efd


def integrale_sigma(e):
    """int_0^e sigma(eps) d eps of the parabola-rectangle law."""
    if e <= ec2:
        return fc * (e * e / ec2 - e ** 3 / (3 * ec2 * ec2))
    return fc * (2 * ec2 / 3 + (e - ec2))


def integrale_sigma_eps(e):
    """int_0^e sigma(eps) eps d eps."""
    if e <= ec2:
        return fc * (2 * e ** 3 / (3 * ec2) - e ** 4 / (4 * ec2 * ec2))
    return fc * (2 * ec2 ** 2 / 3 - ec2 ** 2 / 4 + (e * e - ec2 * ec2) / 2)


def acciaio(e):
    return max(-fy, min(fy, Es * e))


def stato(x, lamina):
    """Axial force (compression +) and moment about the centre at neutral
    axis depth x with the tension bars at eps_yd."""
    phi = eyd / (d - x)
    ec = phi * x
    C = b * integrale_sigma(ec) / phi
    # The concrete's resultant depth from the top: x minus its lever about
    # the neutral axis.
    zc = x - (b * integrale_sigma_eps(ec) / phi ** 2) / C if C > 0 else 0.0
    Cs = acciaio(phi * (x - d2)) * As2
    Ts = fy * As
    Tf = Ef * phi * (df - x) * Af if lamina else 0.0
    if lamina:
        assert phi * (df - x) <= efd, "strip past eps_fd"
    N = C + Cs - Ts - Tf
    M = C * (h / 2 - zc) + Cs * (h / 2 - d2) + Ts * (d - h / 2) + Tf * (df - h / 2)
    return N, M, phi, ec


def snervamento(N, lamina):
    lo, hi = 1e-6, d - 1e-6
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if stato(mid, lamina)[0] < N:
            lo = mid
        else:
            hi = mid
    x = 0.5 * (lo + hi)
    Nx, M, phi, ec = stato(x, lamina)
    assert ec <= ecu, "concrete crushed before yield"
    return x, phi, M, ec


Lv = 250.0
db = (3 * 16 + 2 * 14) / 5 / 1000   # m


def theta_y(phi):
    p = phi * 100   # 1/m
    return p * Lv / 100 / 3 + 0.0013 * (1 + 1.5 * h / Lv) + 0.13 * p * db * (fy / 10) / math.sqrt(fc / 10)


casi = [("bare, N 0", 0.0, False), ("strip, N 0", 0.0, True), ("strip, N 20000", 20000.0, True)]
for nome, N, lamina in casi:
    x, phi, M, ec = snervamento(N, lamina)
    t = theta_y(phi)
    ef = phi * (df - x) if lamina else 0.0
    print(f"{nome}: x {x:.6f} cm, eps_c {ec*1000:.4f} per mille, eps_f {ef*1000:.4f} per mille, "
          f"phi_y {phi:.9e} 1/cm, M_y {M:.9e} daNcm, theta_y {t:.9e}")
    atteso("phi_y", phi, [6.162928891e-05, 6.407630937e-05, 7.126863446e-05], 1e-14)
    atteso("M_y", M, [1.111382999e06, 1.395232759e06, 1.748273063e06], 0.01)
    atteso("theta_y", t, [8.023925686e-03, 8.275417241e-03, 9.014605596e-03], 1e-11)
