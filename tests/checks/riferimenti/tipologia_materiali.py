#!/usr/bin/env python3
"""Storey shear resistances of the structural type by material, by hand.

Units: cm, daN, daN/cm2 (1 N/mm2 = 10 daN/cm2).

Columns of section area A:
  concrete  V = A 0.9 alpha_c nu fcd (cot)/(1 + cot^2), alpha_c = 1.25,
            nu = 0.5, cot(theta) = 1 (NTC 2018 eq. 4.1.28)
            -> A 0.9 1.25 fcd 0.5 0.5
  steel     V = A fu / sqrt(3)  (von Mises shear strength of the section)
  timber    V = A ft,0,k / gamma_M  (NTC 2018 table 4.4.III: gamma_M 1.45
            glued laminated, 1.50 solid)
Walls of length L and thickness t (concrete fcd, plain masonry fm):
  V = 0.4 (critical zones, NTC 2018 §7.4.4.5.2.1) 0.9 L t 1.25 f 0.5 0.5
Cross-laminated panels, n layers, t0 / t90 the layers at 0 / 90 degrees (mm):
  k = min(1 + 0.025 n, 1.1), f = fv,k k / gamma_M,
  V = min(t0, t90)/10 f 2/3 L
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_tipologia_materiali.cpp",)

import math

fcd = 0.85 * 250 / 1.5            # C25/30: alpha_cc fck / gamma_c (§4.1.2.1.1.1)
fu_S275 = 4300.0                   # EN 10025-2, t <= 40 mm
fy_S275 = 2750.0
A_HEB200 = 2 * 20 * 1.5 + (20 - 2 * 1.5) * 0.9  # plates without fillets: 75.3 cm2
# GL24h of EN 14080:2013: ft,0,g,k 19.2, fv,g,k 3.5 N/mm2; gamma_M 1.45.
ft0k_GL24h, fvk_GL24h, gM_gl = 192.0, 35.0, 1.45
# A user softwood of fm,k 24 N/mm2 off the tables: ft,0,k = 0.6 fm,k
# (EN 384 relation), gamma_M 1.50.
ft0k_utente, gM_massiccio = 0.6 * 240.0, 1.50
fm_muratura = 40.0                 # the masonry's first strength


def col_cls(A): return A * 0.9 * 1.25 * fcd * 0.5 * 0.5
def col_acc(A, fu): return A * fu / math.sqrt(3)
def col_legno(A, ft0k, g): return A * ft0k / g
def parete(L, t, f): return 0.36 * L * t * 1.25 * f * 0.5 * 0.5


def xlam(n, t0, t90, fvk, g, L):
    k = min(1 + 0.025 * n, 1.1)
    return min(t0, t90) / 10 * fvk * k / g * 2 / 3 * L


print("fcd C25/30                     %.4f" % fcd)
print("column RC 30x40                %.2f" % col_cls(1200))
atteso("column RC 30x40", col_cls(1200), 47812.5, 0.0478)
print("column HEB 200 S275            %.2f  (A = %.1f)" % (col_acc(A_HEB200, fu_S275), A_HEB200))
atteso("column HEB 200 S275", col_acc(A_HEB200, fu_S275), 186940.24, 0.00505)
atteso("(A", A_HEB200, 75.3, 7.53e-05)
print("column HEB 200, fy only        %.2f" % col_acc(A_HEB200, fy_S275))
atteso("fy only", col_acc(A_HEB200, fy_S275), 119554.81, 0.00505)
print("column GL24h 30x30             %.2f" % col_legno(900, ft0k_GL24h, gM_gl))
atteso("column GL24h 30x30", col_legno(900, ft0k_GL24h, gM_gl), 119172.41, 0.00505)
print("column user softwood 30x30     %.2f" % col_legno(900, ft0k_utente, gM_massiccio))
atteso("column user softwood 30x30", col_legno(900, ft0k_utente, gM_massiccio), 86400, 0.0864)
print("wall RC 250 x 20               %.2f" % parete(250, 20, fcd))
atteso("wall RC 250 x 20", parete(250, 20, fcd), 79687.5, 0.0797)
print("wall RC 500 x 25               %.2f" % parete(500, 25, fcd))
print("wall masonry 500 x 25, fm 40   %.2f" % parete(500, 25, fm_muratura))
atteso("fm 40", parete(500, 25, fm_muratura), 56250, 0.0562)
print("xlam 30/40/30 mm GL24h, L 250  %.2f" % xlam(3, 60, 40, fvk_GL24h, gM_gl, 250))
atteso("L 250", xlam(3, 60, 40, fvk_GL24h, gM_gl, 250), 17298.85, 0.00505)

# The mixed building (walls-on-raft example): at storey 1 five HEB 200 of
# S275 and one GL24h 30x30 column, the stair core of four RC walls 250 x 20
# and the perimeter walls 7-8, 8-9 (500 x 25) of masonry; storey 2 as built
# (five RC columns 30x40 and the middle one 40x40, the core, the perimeter
# walls in RC).
pil1 = 5 * col_acc(A_HEB200, fu_S275) + col_legno(900, ft0k_GL24h, gM_gl)
par1 = 4 * parete(250, 20, fcd) + 2 * parete(500, 25, fm_muratura)
pil2 = 5 * col_cls(1200) + col_cls(1600)
par2 = 4 * parete(250, 20, fcd) + 2 * parete(500, 25, fcd)
print("storey 1: columns %.2f walls %.2f  columns' share %.4f" % (pil1, par1, pil1 / (pil1 + par1)))
atteso("storey 1: columns", pil1, 1053873.63, 0.00505)
atteso("walls", par1, 431250, 0.431)
print("storey 2: columns %.2f walls %.2f" % (pil2, par2))
atteso("storey 2: columns", pil2, 302812.5, 0.303)
atteso("walls", par2, 717187.5, 0.717)
# Counting only the RC elements (as before): storey 1 columns 0, walls the
# core alone -> walls hold 100 % and more vertical load: wall structure.
print("storey 1 RC only: columns 0 walls %.2f" % (4 * parete(250, 20, fcd)))
# The type (NTC 2018 §7.4.3.1 as the criteria read): frame when the columns
# carry at least the walls' vertical load and at least 65 % of the shear.
print("frame by shear share:", pil1 / (pil1 + par1) >= 0.65)

# Torsional deformability at its limits (NTC 2018 §7.4.3.1: r²/Ls² < 1;
# D.M. 2008: r/Ls <= 0.8). A floor of 1200 x 900 cm: Ls² = (1200² + 900²)/12.
Ls2 = (1200 ** 2 + 900 ** 2) / 12
k = 1000.0
for nome, jr in (("r2/Ls2 = 1.00", k * Ls2), ("r2/Ls2 = 0.99", 0.99 * k * Ls2), ("r/Ls = 0.80", 0.64 * k * Ls2),
                 ("r/Ls = 0.81", 0.81 ** 2 * k * Ls2)):
    r2 = jr / k
    print("%-14s Jr = %.1f  r2/Ls2 = %.4f  r/Ls = %.4f" % (nome, jr, r2 / Ls2, math.sqrt(r2 / Ls2)))
    atteso("Jr", jr, [187500000, 185625000, 120000000, 123018750], 188)
