#!/usr/bin/env python3
"""Hand references of the punching eccentricity factor beta of columns on
plates and rafts (tests/checks/test_piastre_punzonamento.cpp,
PiastrePunzonamento.BetaDaiMomentiDeiPilastri and .BetaPerCombinazione;
test_piastre_impronta.cpp, PiastreVerifica.MomentoDelPilastroAlPunzonamento).

EN 1992-1-1 6.4.3(3)-(5), taken by NTC 2018 C4.1.2.3.5.4: beta = 1 + k (MEd/VEd) u1/W1
(6.39), W1 = integral of |e| dl over the basic control perimeter u1 at 2d,
e measured from the axis about which the moment acts (through the column's
centre). Closed forms of W1 here (no sampling): (6.41) inner rectangle,
(6.45) edge column along the edge, and the same integral done by pieces
(straight runs and quarter arcs) for the edge column across the edge and the
corner column. Units cm, daN.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_piastre_punzonamento.cpp", "tests/checks/test_piastre_impronta.cpp")

import math

pi = math.pi


def k61(r):
    # Table 6.1: c1/c2 <= 0.5: 0.45, 1.0: 0.60, 2.0: 0.70, >= 3.0: 0.80 (linear between)
    xs, ks = (0.5, 1.0, 2.0, 3.0), (0.45, 0.60, 0.70, 0.80)
    if r <= xs[0]:
        return ks[0]
    for i in range(1, 4):
        if r <= xs[i]:
            return ks[i - 1] + (ks[i] - ks[i - 1]) * (r - xs[i - 1]) / (xs[i] - xs[i - 1])
    return ks[3]


def beta_interno(c1, c2, d, ex, ey):
    """Inner rectangle, c1 along x, c2 along y."""
    u1 = 2 * (c1 + c2) + 2 * pi * 2 * d
    # (6.41) with c1 along the eccentricity
    W1x = c1 ** 2 / 2 + c1 * c2 + 4 * c2 * d + 16 * d ** 2 + 2 * pi * d * c1
    W1y = c2 ** 2 / 2 + c1 * c2 + 4 * c1 * d + 16 * d ** 2 + 2 * pi * d * c2
    bx = 1 + k61(c1 / c2) * ex * u1 / W1x           # (6.39), eccentricity along x
    by = 1 + k61(c2 / c1) * ey * u1 / W1y           # (6.39), along y
    # (6.43): 1 + 1.8 sqrt((ex/bx)^2 + (ey/by)^2), bx, by the sides of the perimeter at 2d
    b43 = 1 + 1.8 * math.hypot(ex / (c1 + 4 * d), ey / (c2 + 4 * d))
    return u1, W1x, W1y, bx, by, b43, max(bx, by, b43)


def beta_tondo(D, d, e):
    return 1 + 0.6 * pi * e / (D + 4 * d)           # (6.42)


def beta_bordo(c1, c2, d, epar, eperp):
    """Edge column: c1 across the edge, c2 along it, its face flush with the edge."""
    a = 2 * d
    u1 = c2 + 2 * c1 + pi * a                       # figure 6.20(a) basic perimeter
    u1r = c2 + 2 * min(1.5 * d, 0.5 * c1) + pi * a  # reduced perimeter u1*
    W1par = c2 ** 2 / 4 + c1 * c2 + 4 * c1 * d + 8 * d ** 2 + pi * d * c2   # (6.45)
    # across the edge, about the axis along it through the column's centre:
    # inner run c2 at c1/2 + a; the two runs across, from -c1/2 to c1/2: 2 (c1/2)^2/2 each side;
    # two quarter arcs of radius a about the inner corners: 2 (c1/2 a pi/2 + a^2)
    W1perp = c2 * (c1 / 2 + a) + 2 * (c1 / 2) ** 2 + pi * a * c1 / 2 + 2 * a ** 2
    # (6.44): beta = u1/u1* + k(c1/2c2) u1/W1 epar; across the edge outwards (6.39)
    verso = max(u1 / u1r, 1 + k61(c1 / c2) * u1 / W1perp * eperp)
    return u1, u1r, W1par, W1perp, verso + k61(c1 / (2 * c2)) * u1 / W1par * epar


def beta_angolo(cx, cy, d, ex, ey):
    """Corner column, both faces flush with the edges."""
    a = 2 * d
    u1 = cx + cy + pi * a / 2
    u1r = min(1.5 * d, 0.5 * cx) + min(1.5 * d, 0.5 * cy) + pi * a / 2   # figure 6.20(b)
    # runs cx (at cy/2 + a) and cy (at cx/2 + a), one quarter arc about the inner corner
    Wx = cx ** 2 / 4 + cy * (cx / 2 + a) + pi * a * cx / 4 + a ** 2
    Wy = cy ** 2 / 4 + cx * (cy / 2 + a) + pi * a * cy / 4 + a ** 2
    b = max(u1 / u1r, 1 + k61(cx / cy) * u1 / Wx * ex + k61(cy / cx) * u1 / Wy * ey)   # (6.46), (6.39)
    return u1, u1r, Wx, Wy, b


# ---- inner 40 x 40, d = 25, e = 80 cm along x (VEd 40000 daN, MEd 3.2e6 daN cm)
u1, W1x, W1y, bx, by, b43, b = beta_interno(40, 40, 25, 80, 0)
print("inner: u1 %.4f W1 %.4f beta(6.39) %.5f beta(6.43) %.5f" % (u1, W1x, bx, b43))
# W1 (6.41) = 22683.1853
# beta (6.39) = 2.003366
# (6.43) with the one eccentricity is the larger here: the check takes the largest
atteso("beta inner", b, 2.028571, 5e-6)
# the check: C25/30, rho 0.005 both ways, dx = dy = 25, gamma_c 1.5 (6.47)
fck = 25.0
k = min(2, 1 + math.sqrt(200 / 250))
vrdc = max(0.18 / 1.5 * k * (100 * 0.005 * fck) ** (1 / 3), 0.035 * k ** 1.5 * math.sqrt(fck)) * 10
VEd = 40000.0
v15 = 1.5 * VEd / (u1 * 25)
vb = b * VEd / (u1 * 25)
print("vRd,c %.5f  vEd beta 1.5 %.5f (passes)  vEd beta %.5f (fails)" % (vrdc, v15, vb))
atteso("vRd,c", vrdc, 5.275891, 5e-6)
atteso("vEd 1.5", v15, 5.061592, 5e-6)
atteso("vEd beta", vb, 6.845198, 5e-6)

# ---- biaxial inner 40 x 60 (40 along x), d = 25, ex = 30, ey = 40
u1, W1x, W1y, bx, by, b43, b = beta_interno(40, 60, 25, 30, 40)
print("biaxial: beta x %.5f y %.5f (6.43) %.5f -> %.5f" % (bx, by, b43, b))
atteso("beta biaxial", b, 1.592685, 5e-6)

# ---- round D 50, d = 25, ex = 30, ey = 40 (e = 50)
b = beta_tondo(50, 25, 50)
print("round: beta %.5f" % b)
atteso("beta round", b, 1.628319, 5e-6)

# ---- edge 40 x 40 at the +x edge, d = 25: epar (along y) 60; then across the edge 40 outwards
u1, u1r, W1par, W1perp, b = beta_bordo(40, 40, 25, 60, 0)
print("edge: u1 %.4f u1* %.4f W1par %.4f W1perp %.4f beta %.6f" % (u1, u1r, W1par, W1perp, b))
# W1 (6.45) = 14141.5927
atteso("beta edge", b, 1.697737, 5e-6)
u1, u1r, W1par, W1perp, b = beta_bordo(40, 40, 25, 0, 40)
print("edge across: beta %.5f" % b)
atteso("beta edge across", b, 1.566355, 5e-6)

# ---- corner 40 x 40, d = 25: no moment, then ex = 40
u1, u1r, Wx, Wy, b0 = beta_angolo(40, 40, 25, 0, 0)
_, _, _, _, b = beta_angolo(40, 40, 25, 40, 0)
print("corner: u1 %.4f u1* %.4f beta %.5f, ex 40: %.5f" % (u1, u1r, b0, b))
atteso("beta corner", b0, 1.337439, 5e-6)
atteso("beta corner ex", b, 1.523321, 5e-6)

# ---- per combination (inner 40 x 40, d 25): (40000, e 0) and (30000, MEd 3e6, e 100):
# the largest beta VEd over the column's force 40000, never below 1.5
b2 = beta_interno(40, 40, 25, 100, 0)[-1]
beff = max(1.5, max(40000 * 1.0, 30000 * b2) / 40000)
print("per combination: beta(e 100) %.5f  beta for VEd 40000 %.5f" % (b2, beff))
atteso("beta per combination", beff, 1.714286, 5e-6)

# ---- the run's moment at the raft: a column loaded at its head by a couple of 20000 daN m
# about y and by forces along its axis only: as a free body, no transverse load, so the
# bending is the couple all along it, 2e6 daN cm at its foot, levering along x
# (a moment about y moves the resultant of N along x), none along y.
Mpiede = 20000 * 100.0
print("moment at the foot %.1f daN cm" % Mpiede)
atteso("moment at the foot", Mpiede, 2e6, 1e-6)
