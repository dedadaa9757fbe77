#!/usr/bin/env python3
"""Chord rotations of one column of the existing example, by hand.

Reference for test_capdef_colonne_passo.cpp. The column: 30 x 40 cm,
4 phi 14 in the corners with their axes 3 cm from the faces (the bars found
in the example), fc = 200/1.20, fy = 4400/1.20 daN/cm2 (the tests' means
over the confidence factor FC = 1.20), Es = 2 100 000 daN/cm2. The step
gives, at each end and in each plane, the governing combination's axial
force N and shear span Lv (the record's values, typed below); the
capacities follow from them alone.

Formulas typed again from the code (m, MPa inside the brackets):
  Circolare 2019 C8.7.2.3.2, (C8.7.2.7a) / EN 1998-3 (A.10b):
    theta_y = phi_y Lv/3 + 0.0013 (1 + 1.5 h/Lv) + 0.13 phi_y db fy/sqrt(fc)
  C8.7.2.6 / EN 1998-3 (A.4) plastic hinge:
    Lpl = 0.1 Lv + 0.17 h + 0.24 db fy/sqrt(fc)
  C8.7.2.5 / EN 1998-3 (A.3) plastic-hinge collapse rotation:
    theta_u = 1/gel [theta_y + (phi_u - phi_y) Lpl (1 - 0.5 Lpl/Lv)],
    gel = 1.5 (primary members), x 0.85 without seismic detailing;
  life safety (SLV): 3/4 theta_u; damage limitation (SLD): theta_y.

Section laws (as the code's commentary allows for the curvatures): bars
elastic-perfectly plastic; concrete parabola 1000 fc e (1 - 250 e) up to
0.002, then fc, no tension. Yield: the farthest tension bar at fy/Es, the
concrete edge below 0.0035. Collapse: the concrete edge at 0.0035 with the
steel at d up to 0.01; else the steel at d at 0.04 (then 0.01) with the
concrete edge up to 0.0035. The concrete is integrated over 4000 strips
(the program uses 50 layers), the neutral axis found by bisection.
Units daN, cm; N compression positive; bar y from the centre, the
compressed edge at +h/2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/calcrun/test_capdef_colonne_passo.cpp",)

import math

import numpy as np

FC = 200 / 1.20
FY = 4400 / 1.20
ES = 2.1e6
STRISCE = 4000


def area(dmm):
    return math.pi * (dmm / 20.0) ** 2


def sezione(b, h, copri, dmm):
    """Corner bars: two at each face, axes `copri` from the faces."""
    y = h / 2 - copri
    return b, h, h / 2 + y, [(-y, dmm), (-y, dmm), (y, dmm), (y, dmm)]


def forza_cls(b, x, ec):
    if x <= 0:
        return 0.0
    t = (np.arange(STRISCE) + 0.5) / STRISCE  # along x from the edge
    e = ec * (1 - t)
    s = np.where(e >= 0.002, FC, 1000 * FC * e * (1 - 250 * e))
    return float(np.sum(s) * b * x / STRISCE)


def forza_barre(barre, h, x, k):
    """k: strain per cm below the neutral axis (tension positive)."""
    n = 0.0
    for y, dmm in barre:
        e = (h / 2 - x - y) * k  # > 0 tension
        s = min(abs(e) * ES, FY)
        n += -s * area(dmm) if e > 0 else s * area(dmm)
    return n


def N_sezione(sez, phi, ec):
    b, h, d, barre = sez
    # Every plane searched keeps the neutral axis above the bars at d.
    x = ec / phi
    return forza_cls(b, x, ec) + forza_barre(barre, h, x, phi)


def bisezione(f, lo, hi, N):
    flo, fhi = f(lo) - N, f(hi) - N
    if flo * fhi > 0:
        return None
    for _ in range(70):
        m = 0.5 * (lo + hi)
        fm = f(m) - N
        if (fm > 0) == (fhi > 0):
            hi, fhi = m, fm
        else:
            lo, flo = m, fm
    return 0.5 * (lo + hi)


def phi_snervamento(sez, N):
    b, h, d, barre = sez
    es = FY / ES
    # Steel at d at fy/Es: phi from the neutral axis at the edge to the
    # concrete edge at 3.5 permille.
    f = lambda phi: N_sezione(sez, phi, phi * d - es)
    return bisezione(f, es / d * 1.0000001, (es + 0.0035) / d, N)


def phi_ultima(sez, N):
    b, h, d, barre = sez
    f = lambda phi: N_sezione(sez, phi, 0.0035)
    p = bisezione(f, 0.0035 / d, 0.0135 / d, N)
    if p is not None:
        return p
    for es in (0.04, 0.01):
        f = lambda phi: N_sezione(sez, phi, phi * d - es)
        p = bisezione(f, es / d, (es + 0.0035) / d, N)
        if p is not None:
            return p
    return None


def rotazioni(sez, N, Lv, db=14):
    b, h, d, barre = sez
    py = phi_snervamento(sez, N)
    pu = phi_ultima(sez, N)
    aderenza = 0.13 * (100 * py) * (db / 1000) * (FY / 10) / math.sqrt(FC / 10)
    ty = py * Lv / 3 + 0.0013 * (1 + 1.5 * h / Lv) + aderenza
    L = 0.1 * Lv + 0.17 * h + 0.24 * (db / 10) * (FY / 10) / math.sqrt(FC / 10)
    tu = 0.85 * (ty + (pu - py) * L * (1 - 0.5 * min(L / Lv, 2))) / 1.5
    return py, pu, ty, L, tu


# The record's governing combinations of the column at grid line 1, storey
# 1: (end, plane, N daN compression positive, Lv cm, limit state). Each
# seismic combination is read both ways and at every corner of its box:
# the life-safety plane X governs at the greatest compression (the seismic
# part reversed), where the combination as written leaves the column in
# tension. The
# damage state's hold its accidental torsion at Se,SLD(T1)/Sd,SLV(T1) of
# the SLV size (NTC 2018 §7.3.3.2), on the full-size static forces.
CASI = [
    ("piede", "X", 20758.355, 160.16595, "SLV"),
    ("piede", "Y", -572.958, 144.05055, "SLV"),
    ("testa", "X", 20758.355, 98.23083, "SLV"),
    ("testa", "Y", -572.958, 116.79591, "SLV"),
    ("piede", "X", 2521.167, 159.56639, "SLD"),
    ("piede", "Y", 2888.510, 142.45609, "SLD"),
    ("testa", "X", 2521.167, 95.49313, "SLD"),
    ("testa", "Y", 2888.510, 106.47604, "SLD"),
]

if __name__ == "__main__":
    for nome, piano, N, Lv, stato in CASI:
        # Plane X: depth 40 along y; plane Y: the section turned, depth 30.
        sez = sezione(30, 40, 3, 14) if piano == "X" else sezione(40, 30, 3, 14)
        py, pu, ty, L, tu = rotazioni(sez, N, Lv)
        cap = ty if stato == "SLD" else 0.75 * tu
        print(f"{stato} {nome} {piano}: N={N:.3f} Lv={Lv:.5f} phi_y={py:.8e} phi_u={pu:.8e} "
              f"theta_y={ty:.8e} Lpl={L:.6f} theta_u={tu:.8e} capacity={cap:.8e}")
        atteso("N", N, [20758.355, -572.958, 20758.355, -572.958, 2521.167, 2888.510, 2521.167, 2888.510], 0.00258)
        atteso("phi_y", py, [7.36030139e-05, 8.30992958e-05, 7.36030139e-05, 8.30992958e-05, 6.23204611e-05, 8.64711073e-05, 6.23204611e-05, 8.64711073e-05], 1e-06)
        atteso("theta_y", ty, [0.00691969456, 0.00705463668, 0.00570721056, 0.00639445582, 0.00612228164, 0.00723024414, 0.00511924454, 0.00633193241], 1e-06)
        atteso("capacity", cap, [0.00778083800, 0.00885532330, 0.00632711365, 0.00806230044, 0.00612228164, 0.00723024414, 0.00511924454, 0.00633193241], 1e-06)
