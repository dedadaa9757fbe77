#!/usr/bin/env python3
"""A circular column of an existing building, by hand: yield moment,
curvatures, chord rotation at yield and the ductile/brittle sorting.

Reference for test_pga_colonne_circolari.cpp. Independent of the program:
the concrete is a grid of square fibres (0.05 cm) kept where their centre
lies inside the circle, the bars are points, the neutral axis is found by
plain bisection on its depth.

Column: D = 50 cm, 8 phi16 on the circle of radius 20 cm (one bar at the
bottom of the first bending plane), phi8/15 circular hoops, N = 50000 daN
(500 kN). Concrete C20/25 of an existing building: fcm = 28 MPa over the
confidence factor FC = 1.2; bars fym = 440 MPa / 1.2. Units daN, cm.

Laws (as the assessment takes them, Circolare 2019 C8.7.2.3.2):
  concrete  1000 fc e (1 - 250 e) up to e = 0.002, fc beyond, no tension;
  steel     elastic-perfectly plastic, Es = 2 100 000 daN/cm2.
Yield (EN 1998-3 A.3.2.4): the farthest tension bar at ey = fy/Es,
  phi_y = ey/(d - x), equilibrium with N.
Collapse: the concrete edge at 0.0035, phi_u = 0.0035/x (the bar strain at
  d stays below 1 %).
Chord rotation at yield (Circolare C8.7.2.7a, EN 1998-3 (A.10b)):
  theta_y = phi_y Lv/3 + 0.0013 (1 + 1.5 h/Lv) + 0.13 phi_y db fy/sqrt(fc)
  h = D, phi_y in 1/m, Lv and db in m, fy and fc in MPa.
Chord rotation at collapse, plastic hinge (C8.7.2.5, EN 1998-3 (A.4)),
  members without seismic detailing (x 0.85), primary (gamma_el 1.5):
  theta_u = 0.85/1.5 [theta_y + (phi_u - phi_y) Lpl (1 - 0.5 Lpl/Lv)]
Plastic hinge (C8.7.2.6, EN 1998-3 (A.9)):
  Lpl = 0.1 Lv + 0.17 h + 0.24 db fy/sqrt(fc)   (db cm, fy fc MPa).
Shear of the circle (the column check's circular web, NTC 2018 4.1.2.3.5.2
  with stirrups at 90 degrees): d = D/2 + 2 rs/pi, bw = 0.9 D, a hoop's two
  legs count pi/2 bars, Ac = pi D^2/4, alpha_c from sigma_cp = N/Ac,
  cot(theta) where VRsd = VRcd within [1, 2.5].
Sorting (capacity criterion, C8.7.2.2): ductile when VR > Vd = (My+ + My-)/L
  in both planes, L the clear length (double bending).
The D x D square with the same bars, as a circle was worked before, is
printed beside (b = D, d to the farthest bar, two legs, Ac = D^2).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somme_a_tratti, TRATTO_NUMPY  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pga_colonne_circolari.cpp",)

import math

import numpy as np

ES = 2.1e6
D = 50.0
R = D / 2
RS = 20.0
DB = 16.0
FC = 280 / 1.2
FY = 4400 / 1.2
N = 50000.0
L = 180.0
LV = 150.0
DST, PASSO = 8.0, 15.0
PASSO_FIBRE = 0.05


def area(dmm):
    return math.pi * (dmm / 20.0) ** 2


def fibre(circolare):
    g = np.arange(-R + PASSO_FIBRE / 2, R, PASSO_FIBRE)
    X, Y = np.meshgrid(g, g)
    y = Y.ravel()
    if circolare:
        y = y[(X.ravel() ** 2 + y ** 2) <= R * R]
    return y, PASSO_FIBRE ** 2


# Bars at 0, 45, ... 315 degrees from the bottom: y = -RS cos(k 45).
BARRE = [(-RS * math.cos(math.radians(45 * k)), DB) for k in range(8)]


def sig_c(e):
    e = np.clip(e, 0, None)
    return np.where(e >= 0.002, FC, 1000 * FC * e * (1 - 250 * e))


def sig_s(e):
    return np.sign(e) * np.minimum(np.abs(e) * ES, FY)


# Each set of fibres taken a run at a time (the runs np.sum adds), with each
# run's lowest and highest fibre and its sums wholly on the plateau.
_tratti = {}


def tratti(fy, dA):
    if id(fy) not in _tratti:
        rr = []
        for i in range(0, fy.size, TRATTO_NUMPY):
            parte = fy[i:i + TRATTO_NUMPY]
            Fc = sig_c(np.full(parte.size, 1.0)) * dA
            rr.append((float(parte.min()), float(parte.max()), (float(Fc.sum()), float((Fc * parte).sum()))))
        _tratti[id(fy)] = (fy, rr)
    return _tratti[id(fy)][1]


def stato(fy, dA, phi, x, momento=True):
    """Compressed edge at +R, neutral axis depth x, curvature phi (the
    moment None when not asked for: the searches of x need N alone)."""
    yna = R - x
    rr = tratti(fy, dA)

    # The concrete a run at a time, as np.sum adds it: a run wholly
    # stretched carries nothing, one wholly past 2 per mille the plateau.
    def tratto(i, j):
        fmin, fmax, pieno = rr[i // TRATTO_NUMPY]
        if phi * (fmax - yna) <= 0:
            return None
        if phi * (fmin - yna) >= 0.002:
            return pieno
        Fc = sig_c(phi * (fy[i:j] - yna)) * dA
        return (Fc, Fc * fy[i:j]) if momento else (Fc,)

    somme = somme_a_tratti(fy.size, tratto, 2 if momento else 1)
    Nn, M = somme[0], (somme[1] if momento else 0.0)
    for y, dmm in BARRE:
        F = sig_s(phi * (y - yna)) * area(dmm)
        Nn += F
        M += F * y
    return Nn, (M if momento else None)


def snervamento(circolare):
    fy_, dA = fibre(circolare)
    d = R - min(y for y, _ in BARRE)
    lo, hi = -5 * D, d - 1e-9
    for _ in range(80):
        x = 0.5 * (lo + hi)
        phi = (FY / ES) / (d - x)
        Nn, _ = stato(fy_, dA, phi, x, False)
        if Nn < N:
            lo = x
        else:
            hi = x
    x = 0.5 * (lo + hi)
    phi = (FY / ES) / (d - x)
    _, M = stato(fy_, dA, phi, x)
    assert phi * x <= 0.0035
    return abs(M), phi


def ultima(circolare):
    fy_, dA = fibre(circolare)
    d = R - min(y for y, _ in BARRE)
    lo, hi = 1e-3, D
    for _ in range(80):
        x = 0.5 * (lo + hi)
        Nn, _ = stato(fy_, dA, 0.0035 / x, x, False)
        if Nn < N:
            lo = x
        else:
            hi = x
    x = 0.5 * (lo + hi)
    if 0.0035 / x * (d - x) > 0.01:
        return None  # the steel limits the collapse: not the concrete's
    return 0.0035 / x


def taglio(d, bw, Ac, Asw):
    sig = N / Ac
    ac = 1 + sig / FC if sig < 0.25 * FC else 1.25
    st = Asw / PASSO * FY
    pu = bw * ac * 0.5 * FC
    cot = min(max(math.sqrt(max(pu / st - 1, 0)), 1.0), 2.5)
    return min(0.9 * d * st * cot, 0.9 * d * pu * cot / (1 + cot * cot))


def theta_y(phi):
    fcM, fyM = FC / 10, FY / 10
    p = phi * 100
    return p * LV / 100 / 3 + 0.0013 * (1 + 1.5 * D / LV) + 0.13 * p * DB / 1000 * fyM / math.sqrt(fcM)


def lpl():
    return 0.1 * LV + 0.17 * D + 0.24 * DB / 10 * (FY / 10) / math.sqrt(FC / 10)


if __name__ == "__main__":
    lp = 0.1 * (L / 2) + 0.17 * D + 0.24 * DB / 10 * (FY / 10) / math.sqrt(FC / 10)
    for nome, circ in (("cerchio D50", True), ("quadrato 50x50", False)):
        My, py = snervamento(circ)
        pu = ultima(circ)
        if circ:
            VR = taglio(D / 2 + 2 * RS / math.pi, 0.9 * D, math.pi * D * D / 4, math.pi / 2 * area(DST))
        else:
            VR = taglio(R + RS, D, D * D, 2 * area(DST))
        Vd = 2 * My / L
        print(f"{nome}: My = {My:.1f} daNcm  phi_y = {py:.6e}  phi_u = {pu if pu is None else f'{pu:.6e}'} 1/cm  Vd = {Vd:.1f}"
              f"  VR = {VR:.1f}  {'duttile' if VR > Vd else 'fragile'}")
        atteso("My", My, [1535763.5, 1756430.5], 0.0505)
        atteso("daNcm  phi_y", py, [6.592704e-05, None], 1e-06)
        atteso("1/cm  Vd", Vd, [17064, 19515.9], 0.0505)
        atteso("VR", VR, [16385.8, 24881.4], 0.0505)
        (None if pu is None else atteso("pu", pu, 0.0002610676, 1e-06))
        print(f"   Lv = {LV}: theta_y = {theta_y(py):.6e}   Lpl(Lv = L/2) = {lp:.4f}")
        atteso("theta_y", theta_y(py), [0.006287254, None], 1e-06)
        atteso("Lpl(Lv = L/2)", lp, [46.6484, 46.6484], 5.05e-05)
        if pu is not None:
            l = lpl()
            tu = 0.85 / 1.5 * (theta_y(py) + (pu - py) * l * (1 - 0.5 * l / LV))
            print(f"   Lv = {LV}: Lpl = {l:.4f}  theta_u = {tu:.6e}")
            atteso("Lpl", l, 52.6484, 5.05e-05)
            atteso("theta_u", tu, 0.008362915, 1e-06)
