#!/usr/bin/env python3
"""Chord-rotation capacity of one existing column, by hand, for the column
deformation-capacity table of the report (test_capdef_pilastri_relazione).

Column 40 x 40 cm, 8 phi 20 (corners and face middles, axes 4 cm from the
faces, bar y from the centre: 3 at -16, 2 at 0, 3 at +16), fc 200, fy 4400,
Es 2 100 000 daN/cm2; N = 60000 daN (compression); Lv 150 cm at both ends
and in both planes (the square section is the same turned); no seismic
detailing; life-safety state.

Formulas (Circolare 2019 C8.7.2.3.2, EN 1998-3 A.3.2.2 and A.3.2.4), m, MPa:
  theta_y = phi_y Lv/3 + 0.0013 (1 + 1.5 h/Lv) + 0.13 phi_y db fy/sqrt(fc)
  Lpl     = 0.1 Lv + 0.17 h + 0.24 db fy/sqrt(fc)
  theta_u = 1/gel [theta_y + (phi_u - phi_y) Lpl (1 - 0.5 Lpl/Lv)],
            gel = 1.5 (primary member), x 0.85 without seismic detailing,
            x 3/4 for the life-safety state (C8.7.2.3.2: SLV at 3/4 of SLC).
Section analysis, independent of the program: concrete integrated over
20000 strips, the neutral axis by plain bisection. Concrete parabola
1000 fc e (1 - 250 e) to 0.002, then fc; bars elastic-perfectly plastic.
Yield: the tension bar at fy/Es. Collapse: concrete edge at 0.0035 with the
steel at d up to 0.01.

Demands (theta_E = delta/Lv): X 0.004 rad, Y 0.012 rad.
S = theta_u / theta_E, printed with two decimals; "V" when S >= 1.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_capdef_pilastri_relazione.cpp",)

import math

import numpy as np

ES = 2.1e6
STRISCE = 20000


def sig_s(e, fy):
    return ES * e if e < fy / ES else fy


def sig_c(e, fc):
    return fc if e >= 0.002 else 1000 * fc * e * (1 - 250 * e)


def area(dmm):
    return math.pi * (dmm / 20.0) ** 2


def forza_barre(barre, yna, scala, fy):
    n = 0.0
    for y, dmm in barre:
        f = sig_s(abs(y - yna) * scala, fy) * area(dmm)
        n += -f if y < yna else f
    return n


# (i + 0.5) of each strip, as the strip loop has it
_META = np.arange(STRISCE, dtype=float) + 0.5


def forza_cls(b, x, ec, fc):
    if x <= 0:
        return 0.0
    dt = x / STRISCE
    # the strips as arrays, summed from the top as the loop's sum() adds them
    e = (x - _META * dt) * ec / x
    return somma_in_ordine(dt * b * np.where(e >= 0.002, fc, 1000 * fc * e * (1 - 250 * e)))


def bisezione(f, lo, hi, obiettivo):
    flo, fhi = f(lo) - obiettivo, f(hi) - obiettivo
    assert flo * fhi <= 0
    for _ in range(80):
        m = 0.5 * (lo + hi)
        fm = f(m) - obiettivo
        if (fm > 0) == (fhi > 0):
            hi, fhi = m, fm
        else:
            lo, flo = m, fm
    return 0.5 * (lo + hi)


b = h = 40.0
barre = [(-16.0, 20)] * 3 + [(0.0, 20)] * 2 + [(16.0, 20)] * 3
fc, fy, N, Lv = 200.0, 4400.0, 60000.0, 150.0
d = h / 2 + 16.0          # the compressed edge at +h/2, the tension bars at -16
db = 20.0


def N_snervamento(phi):
    eps = fy / ES
    X = eps / phi          # from the tension bar to the neutral axis
    x = d - X
    n = forza_cls(b, x, eps * x / X, fc) if x > 0 else 0.0
    return n + forza_barre(barre, h / 2 - x, eps / X, fy)


def N_ultimo(phi):
    x = 0.0035 / phi
    return forza_cls(b, x, 0.0035, fc) + forza_barre(barre, h / 2 - x, 0.0035 / x, fy)


eps_y = fy / ES
phi_y = bisezione(N_snervamento, eps_y / d, (eps_y + 0.0035) / d, N)    # 1/cm
phi_u = bisezione(N_ultimo, 0.0035 / d, 0.0135 / d, N)
theta_y = phi_y * Lv / 3 + 0.0013 * (1 + 1.5 * h / Lv) + 0.13 * (100 * phi_y) * (db / 1000) * (fy / 10) / math.sqrt(fc / 10)
Lpl = 0.1 * Lv + 0.17 * h + 0.24 * (db / 10) * (fy / 10) / math.sqrt(fc / 10)
theta_u_slc = (theta_y + (phi_u - phi_y) * Lpl * (1 - 0.5 * Lpl / Lv)) / 1.5 * 0.85
theta_u = 0.75 * theta_u_slc
print(f"phi_y={phi_y:.8e} phi_u={phi_u:.8e} theta_y={theta_y:.8e} Lpl={Lpl:.6f}")
print(f"theta_u SLC={theta_u_slc:.8e}  SLV={theta_u:.8e}  printed {theta_u:1.5f}")
atteso("SLV", theta_u, 0.00784, 5.05e-06)
atteso("printed", theta_u, 0.00784, 5.05e-06)
for nome, dom in (("X", 0.004), ("Y", 0.012)):
    s = theta_u / dom
    print(f"{nome}: Domanda {dom:1.5f}  theta_u {theta_u:1.5f}  S {s:.2f}  {'V' if s >= 1 else 'NV'}")
    atteso("theta_u", theta_u, [0.00784, 0.00784], 5.05e-06)
    atteso("S", s, [1.96, None], 0.00505)
# phi_y=1.06501633e-04 phi_u=2.68060394e-04 theta_y=9.86945921e-03 Lpl=69.025756
# theta_u SLC=1.04580162e-02  SLV=7.84351218e-03  printed 0.00784
# X: Domanda 0.00400  theta_u 0.00784  S 1.96  V
# Y: Domanda 0.01200  theta_u 0.00784  S 0.65  NV
