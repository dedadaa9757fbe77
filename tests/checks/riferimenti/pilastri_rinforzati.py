#!/usr/bin/env python3
"""Hand references of test_pilastri_rinforzati.cpp: existing columns with a
strengthening, independent of the program.

1. Jacketed column (Circolare 2019 C8.7.4.2.1): a 30 x 30 column (4 phi 16
   at +-11 cm, concrete fck 200 daN/cm2) jacketed 10 cm each side to 50 x 50
   (strengthening type of kind 15: corner bars phi 20, one phi 16 in the
   middle of each face, stirrups phi 8, cover 3 cm to the stirrups: corner
   bar axes 3 + 0.8 + 1.0 = 4.8 cm and middle bar axes 3 + 0.8 + 0.8 = 4.6 cm
   from the faces), jacket concrete fck 300, the same bar steel.  Worked as
   one monolithic section, the two concretes weighted by their areas, and
   MRd* = 0.9 MRd (C8.7.4.2.1, as the program cuts every capacity of the
   jacketed member).
2. FRP-confined column (CNR-DT 200 R1/2013 4.5.2): 30 x 30, corners rounded
   to R = 2 cm, three plies of 0.165 mm CFRP (Ef 230000 MPa, eps_fk 15
   permille, eta_a 0.95, gamma_f 1.10), fck 250:
     eps_fd,rid = min(eta_a eps_fk / gamma_f, 0.004)             (4.46)
     rho_f = 2 tf (b + d)/(b d), f_l = 1/2 rho_f Ef eps_fd,rid   (4.42, 4.44)
     k_H = 1 - (b'^2 + d'^2)/(3 Ag), b' = b - 2R                 (4.49)
     f_l,eff = k_H f_l, valid when f_l,eff/fcd >= 0.05           (4.41)
     fccd = fcd (1 + 2.6 (f_l,eff/fcd)^(2/3))                    (4.39)
     eps_ccu = 0.0035 + 0.015 sqrt(f_l,eff/fcd)                  (4.40)
   and MRd(N) with the parabola-rectangle law of fccd, eps_c2 = 0.002 and
   eps_ccu (4.5.3), against the unconfined section.
   Ultimate strain planes as EN 1992-1-1 6.1 (3): the lowest bar at eps_ud,
   or the compressed edge at eps_cu, or eps_c2 at the depth
   h (eps_cu - eps_c2)/eps_cu; fine strips of concrete (the bars' area not
   taken off), bars elastic-perfectly plastic (fyd = 4500/1.15, Es 200 GPa,
   eps_ud 0.0675); fcd = 0.85 fck / 1.5. Units daN, cm.
3. FRP-wrapped end, collapse chord rotation (Circolare 2019 C8.7.2.1,
   EN 1998-3 (A.1) with the wrap's term of A.4.4.3):
     theta_u = 1/gel 0.016 0.3^nu [max(0.01,w')/max(0.01,w) fc]^0.225
               (Lv/h)^0.35 25^(alpha rho_sx fyw/fc + alpha_f rho_f ff,e/fc)
   gel = 1.5, x 0.85 without seismic detailing, x 0.75 at the life-safety
   state; alpha = (1 - s/2b0)(1 - s/2h0)(1 - sum bi^2/(6 b0 h0)),
   rho_sx = Asx/(b s); alpha_f = 1 - ((b-2R)^2 + (h-2R)^2)/(3 b h),
   rho_f = 2 tf/bw (EN 1998-3 A.4.4.3(2): the wrap parallel to the loading
   direction over the width across it), ff,e = Ef min(eta_a eps_fk/gamma_f, 0.004).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, parabola_rettangolo, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pilastri_rinforzati.cpp",)

import math

import numpy as np

STRIPS = 4000
fyd = 4500.0 / 1.15
Es, eps_ud, eps_c2 = 2.0e6, 0.0675, 0.002


def area(dmm):
    return math.pi * (dmm / 20.0) ** 2


def sig_s(e):
    return max(-fyd, min(fyd, Es * e))


# (i + 0.5) of each strip, as the strip loop has it
_META = np.arange(STRIPS, dtype=float) + 0.5


def risultanti(b, h, barre, top, kappa, fcd, ecu):
    """Strain top - kappa (h/2 - y); N compression positive; M about the
    centre, positive when the top is compressed."""
    # the strips as arrays, summed bottom up as the strip loop adds them
    dy = h / STRIPS
    y = -h / 2 + _META * dy
    F = parabola_rettangolo(top - kappa * (h / 2 - y), fcd, eps_c2) * b * dy
    N = somma_in_ordine(F)
    M = somma_in_ordine(F * y)
    for (y, a) in barre:
        s = sig_s(top - kappa * (h / 2 - y))
        N += s * a
        M += s * a * y
    return N, M


def piano(t, h, barre, ecu):
    d = h / 2 - min(y for (y, a) in barre)
    if t <= 1:
        top = -eps_ud + t * (ecu + eps_ud)
        return top, (top + eps_ud) / d
    if t <= 2:
        x_ab = d * ecu / (ecu + eps_ud)
        x = x_ab + (t - 1) * (h - x_ab)
        return ecu, ecu / x
    yc = h * (ecu - eps_c2) / ecu
    bottom = (t - 2) * eps_c2
    kappa = (eps_c2 - bottom) / (h - yc)
    return eps_c2 + kappa * yc, kappa


def mrd(N, b, h, barre, fcd, ecu):
    lo, hi = 0.0, 3.0
    for _ in range(80):
        t = 0.5 * (lo + hi)
        n, m = risultanti(b, h, barre, *piano(t, h, barre, ecu), fcd, ecu)
        if n < N:
            lo = t
        else:
            hi = t
    return risultanti(b, h, barre, *piano(0.5 * (lo + hi), h, barre, ecu), fcd, ecu)[1]


# 1. Jacketed column.
fcd_e, fcd_j = 0.85 * 200 / 1.5, 0.85 * 300 / 1.5
fcd_w = (fcd_e * 30 * 30 + fcd_j * (50 * 50 - 30 * 30)) / (50 * 50)
barre_j = [(11.0, area(16)), (11.0, area(16)), (-11.0, area(16)), (-11.0, area(16))]
barre_j += [(20.2, area(20))] * 2 + [(-20.2, area(20))] * 2
barre_j += [(20.4, area(16)), (-20.4, area(16)), (0.0, area(16)), (0.0, area(16))]
print(f"jacket: fcd weighted = {fcd_w:.4f}")
atteso("jacket: fcd weighted", fcd_w, 149.6, 0.00015)
for N in (0.0, 200000.0):
    m = mrd(N, 50, 50, barre_j, fcd_w, 0.0035)
    print(f"  N = {N:9.0f}: MRd = {m:.1f}  MRd* = 0.9 MRd = {0.9 * m:.1f} daN cm")
    atteso("MRd* = 0.9 MRd", 0.9 * m, [2095973.5, 3373638.2], 0.0505)

# 2. FRP confinement.
fcd = 0.85 * 250 / 1.5
B = D = 300.0
R = 20.0
tf = 3 * 0.165
eps_fd = min(0.95 * 15e-3 / 1.10, 0.004)
rho = 2 * tf * (B + D) / (B * D)
fl = 0.5 * rho * 230000 * eps_fd
kH = 1 - ((B - 2 * R) ** 2 + (D - 2 * R) ** 2) / (3 * B * D)
fle = kH * fl
r = fle / (fcd / 10)
fccd = fcd * (1 + 2.6 * r ** (2 / 3))
eccu = 0.0035 + 0.015 * math.sqrt(r)
print(f"FRP: rho_f={rho:.6e} fl={fl:.6f} kH={kH:.6f} fl,eff/fcd={r:.6f} fccd={fccd:.4f} eccu={eccu * 1000:.6f} permille")
atteso("fccd", fccd, 224.68, 5.05e-05)
atteso("eccu", eccu * 1000, 8.406495, 5.05e-07)
barre_f = [(11.0, area(16))] * 2 + [(-11.0, area(16))] * 2
for N in (60000.0, 150000.0):
    print(f"  N = {N:9.0f}: MRd unconfined = {mrd(N, 30, 30, barre_f, fcd, 0.0035):.1f}"
          f"  confined = {mrd(N, 30, 30, barre_f, fccd, eccu):.1f} daN cm")
    atteso("MRd unconfined", mrd(N, 30, 30, barre_f, fcd, 0.0035), [797903.4, 97477.6], 0.0505)
    atteso("confined", mrd(N, 30, 30, barre_f, fccd, eccu), [978139.1, 891471.5], 0.0505)

# 3. Wrapped end, theta_u.
b = h = 30.0
fc, fy, fyw = 200.0, 4400.0, 4400.0
As = 2 * area(16)
N, Lv, delta = 30000.0, 150.0, 0.6
nu = N / (b * h * fc)
w = wp = As * fy / (b * h * fc)
s, b0 = 15.0, 24.0
sb = 4 * 22.0 ** 2
alfa = (1 - s / (2 * b0)) ** 2 * (1 - sb / (6 * b0 * b0))
rsx = 2 * area(8) / (b * s)
tfw = 2 * 0.165 / 10
af = 1 - 2 * (b - 4) ** 2 / (3 * b * h)
rf = 2 * tfw / b
ffe = 230000 * min(0.85 * 15e-3 / 1.10, 0.004)
esp = alfa * rsx * fyw / fc + af * rf * ffe / (fc / 10)
tu = 1 / 1.5 * 0.016 * 0.3 ** nu * (max(0.01, wp) / max(0.01, w) * fc / 10) ** 0.225 * (Lv / h) ** 0.35 * 25 ** esp
tu *= 0.85 * 0.75
print(f"wrapped end: nu={nu:.6f} omega={w:.6f} alpha={alfa:.6f} rho_sx={rsx:.6e} alpha_f={af:.6f} rho_f={rf:.6e}"
      f" ffe={ffe:.2f} theta_u={tu:.8e} ratio={tu / (delta / Lv):.6f}")
atteso("theta_u", tu, 0.0233156481, 1e-06)
atteso("ratio", tu / (delta / Lv), 5.828912, 5.05e-07)
