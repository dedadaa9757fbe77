#!/usr/bin/env python3
"""Hand figures of the floor module's calculation
(tests/modules/pendrel/test_pdl_calcolo.cpp). Units daN, cm.

- Two equal spans L = 400 cm on three pins under q = 5 daN/cm (5 kN/m):
  the classical continuous beam, support moment -q L^2 / 8, end reactions
  3 q L / 8, central 10 q L / 8.
- A 500 cm span with a temporary prop at mid-span in the casting phase:
  two spans a = 250 cm, the prop takes 2 x 5 q a / 8, each end 3 q a / 8;
  in service the prop is gone and the span works whole: ends q L / 2,
  mid-span moment q L^2 / 8.
- Steel-deck sections (EN 1994-1-1 9.1: the sheet alone carries the wet
  concrete; the composite slab's concrete above and between the ribs in
  service): the outline of the strip integrated by the shoelace formulas
  (area, centroid, second moment about the horizontal centroidal axis).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_calcolo.cpp",)

q, L = 5.0, 400.0
atteso("Msupporto", -q * L**2 / 8, -100000.0)
atteso("R estremi", 3 * q * L / 8, 750.0)
atteso("R centrale", 10 * q * L / 8, 2500.0)

L, a = 500.0, 250.0
atteso("puntello", 2 * 5 * q * a / 8, 1562.5)
atteso("estremi fase 1", 3 * q * a / 8, 468.75)
atteso("estremi fase 2", q * L / 2, 1250.0)
atteso("M campata fase 2", q * L**2 / 8, 156250.0)
# The same span of a timber strip 50 cm wide calculated in one phase: its
# one model is the service one, the prop gone; 500 daN/m2 x 0.5 m.
qt = 500 * 0.5 / 100
atteso("estremi in una fase", qt * L / 2, 625.0)
atteso("M campata in una fase", qt * L**2 / 8, 78125.0)


def geom(p):
    A = Sx = Ixx = 0.0
    n = len(p)
    for i in range(n):
        x1, y1 = p[i]
        x2, y2 = p[(i + 1) % n]
        c = x1 * y2 - x2 * y1
        A += c / 2
        Sx += (y1 + y2) * c / 6
        Ixx += (y1 * y1 + y1 * y2 + y2 * y2) * c / 12
    yg = Sx / A
    return abs(A), abs(Ixx) - abs(A) * yg * yg


# Type-2 rib geometry (mm): gap 60, top 2 x 15 + 60 = 90, bottom 60, pitch 150,
# sheet 55, topping 60; n = 1000 / 150 rounded = 7 modules.
ltn, sup, inf, P, h, t = 60.0, 90.0, 60.0, 150.0, 5.5, 6.0
n = round(1000 / P)
pts = [(0, h), (0, h + t), (n * P / 10, h + t), (n * P / 10, h)]
x = n * P / 10
for _ in range(n):
    x -= ltn / 20
    pts.append((x, h))
    x -= (sup - inf) / 20
    pts.append((x, 0))
    x -= inf / 10
    pts.append((x, 0))
    x -= (sup - inf) / 20
    pts.append((x, h))
    x -= ltn / 20
A2, I2 = geom(pts)
atteso("area fase 2", A2, 918.75, 1e-9)
atteso("inerzia fase 2", I2, 8743.76542, 1e-5)
modulo = [(-P / 20, h), (-P / 20, h + t), (P / 20, h + t), (P / 20, h), (sup / 20, h), (inf / 20, 0),
          (-inf / 20, 0), (-sup / 20, h)]
atteso("area modulo", geom(modulo)[0], 131.25, 1e-9)
atteso("peso lamiera", 12 * 0.00785, 0.0942, 1e-9)
atteso("Ecm x 10", 10 * 31476, 314760.0)

# The check input of the two-span strip: phase-2 weight w1 = sheet + concrete.
w1 = 12 * 0.00785 + 0.0024 * A2
L = 400.0
atteso("M SLU appoggio", -(1.3 * w1 + 1.5 * 5) * L**2 / 8, -209779.2, 0.05)
# The casting phase's ultimate combination: the sheet's weight (action 1,
# structural, gammaG1 1.3) and the wet concrete of the 1000 mm strip, 875 cm²
# (the module's 131.25 cm² times 1000 / 150), carried with the phase's
# non-structural loads (action 2, gammaG2 1.5; NTC 2018 Tab. 2.6.I), the
# sheet alone carrying them (EN 1994-1-1 9.1). Before, both at 1.
w_lam, w_getto = 12 * 0.00785, 0.0024 * 131.25 * 1000 / 150
print("peso getto %.4f daN/cm" % w_getto)
atteso("M SLU appoggio fase di getto", -(1.3 * w_lam + 1.5 * w_getto) * L**2 / 8, -65449.2, 0.05)
print("prima, a 1: %.1f" % (-(w_lam + w_getto) * L**2 / 8))
# Mid-span of a span of two equal ones under a uniform load: q L^4 / (192 E I).
atteso("freccia caratteristica", -(w1 + 5) * L**4 / (192 * 314760 * I2), -0.353619, 1e-5)

# Deflection of a 5 m simply supported strip in service, quasi-permanent
# combination G1 + psi2 Q (psi2 = 0.3 of category A), against L / 250.
L = 500.0
qp = w1 + 0.3 * 5
f = 10 * 5 * qp * L**4 / (384 * 314760 * I2)
atteso("freccia QP mm", f, 11.23396, 1e-4)
atteso("FrC", 5000 / 250, 20.0)

# Three equal spans, the middle one alone loaded (q = gamma_Q Q = 1.5 x 5):
# by the three-moment equation M_B = M_C = -q L^2 / 20, mid-span 3 q L^2 / 40;
# spans 1 and 3 loaded: M_B = M_C = -q L^2 / 20 all along span 2.
q, L = 1.5 * 5.0, 400.0
atteso("M campata 2 sola", q * L**2 / 8 - q * L**2 / 20, 90000.0)
atteso("M campata 2 scacchiera", -q * L**2 / 20, -60000.0)

# Shear of a steel-deck section (EN 1992-1-1 6.2.2 as the shear figures of
# tests/checkdata/riferimenti/taglio_senza_armature.py): bw 1000, d 150,
# C25/30, rho_l 0.5 % at the bottom, no top bars; daN.
k = 2.0
atteso("VRd inf", 0.12 * k * (100 * 0.005 * 25) ** (1 / 3) * 1000 * 150 / 10, 8354.8599, 1e-2)
atteso("VRd min", 0.035 * k**1.5 * 25**0.5 * 1000 * 150 / 10, 7424.6212, 1e-2)
