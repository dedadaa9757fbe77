#!/usr/bin/env python3
"""Hand figures of the floor strips checked with the floor type's own data
(tests/checks/test_solai_tipo_modello.cpp).

One span of 500 cm between two hinged supports, loads G1 300, G2 200,
Q 200 daN/m2 (D.M. 17/01/2018). Materials of the test: concrete fcd 140 (0.8 fcd in
bending, the topping being thinner than 5 cm), Ec 300000 daN/cm2 (eps_c2 2 per mille, eps_cu 3.5 per mille), bars fyk 4500,
gamma_s 1.15, Es 2000000 daN/cm2, limit strain 1 % (NTC 2018 4.1.2.1.2.3,
the floor checks' value under D.M. 2018).

1. Prestressed joists (kind 12): rib 12 cm, spacing 60, topping 4, floor 24;
   the producer's service moment 3500 daN m/m and shear 3000 daN/m.
2. Lattice girders (kind 4): rib 12 cm per girder, spacing 50, topping 4,
   floor 24; girder 16 cm, top chord 8, bottom chords 2 x 8, one added 12 mm
   bar; the chords are the rib's own bottom steel, the bars designed are only
   the extra ones.
3. Existing floor (kind 1: rib 10, spacing 50, topping 4, floor 24), 2 x 12
   bottom and 1 x 10 top given, strengthened by a 5 cm topping of the same
   concrete connected by studs every 25 cm of slip modulus 15000 daN/cm:
   EN 1995-1-1 Annex B (gamma method) for the effective stiffness, the
   deflection 5 q L^4 / (384 E Ieff), the floor's share of the moment and
   the connectors' force.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_solai_tipo_modello.cpp",)

import math

L = 500.0
G1, G2, Q = 300.0, 200.0, 200.0  # daN/m2
fcd, Ec = 140.0, 300000.0
# NTC 2018 4.1.2.1.1.1: cast elements thinner than 50 mm (the 4 cm topping)
# take 0.80 fcd.
fcd_sottile = 0.8 * fcd
fyk, gs, Es = 4500.0, 1.15, 2.0e6
fyd = fyk / gs
eps_c2, eps_cu, eps_ud = 0.002, 0.0035, 0.01
cop = 2.0


def ulss(b, q=Q):
    # NTC 2018 2.5.3 (2.5.1): gamma_G1 1.3, gamma_G2 1.5, gamma_Q 1.5, per rib (daN/cm).
    return (1.3 * G1 + 1.5 * G2 + 1.5 * q) * b * 1e-4


def sigma_c(e):
    # NTC 2018 4.1.2.1.2.1 parabola-rectangle, compression positive.
    if e <= 0:
        return 0.0
    if e < eps_c2:
        return fcd_sottile * (2 * e / eps_c2 - (e / eps_c2) ** 2)
    return fcd_sottile


def mrd_t(B, bo, s, H, bars):
    """Sagging resistance of a T (flange B x s on top, rib bo), bars (depth from
    top, area): strain plane with the deepest bar at eps_ud or the top fibre
    at eps_cu, the neutral-axis depth x found by bisection of the axial
    equilibrium (N = 0); the moment about mid-height."""
    dmax = max(d for d, _ in bars)

    def forze(x):
        # strains: top fibre ec, the deepest bar es = eps_ud unless ec > eps_cu
        ec = eps_ud * x / (dmax - x)
        if ec > eps_cu:
            ec = eps_cu
        k = ec / x  # curvature
        n = 3000
        dy = x / n
        N = M = 0.0
        for i in range(n):  # midpoint strips, compression positive
            y = (i + 0.5) * dy
            f = sigma_c(ec - k * y) * (B if y <= s else bo) * dy
            N += f
            M += f * (H / 2 - y)
        for d, A in bars:
            e = ec - k * d
            sgm = max(-fyd, min(fyd, Es * e))
            N += sgm * A
            M += sgm * A * (H / 2 - d)
        return N, M

    lo, hi = 1e-4, dmax - 1e-4
    for _ in range(60):
        x = 0.5 * (lo + hi)
        N, _ = forze(x)
        if N > 0:
            hi = x
        else:
            lo = x
    N, M = forze(x)
    return M, x


# 1. Prestressed joists.
b12 = 12 + 48
q12 = ulss(b12)
M12 = q12 * L ** 2 / 8
V12 = q12 * L / 2
Mserv = 3500 * 100 * b12 / 100  # daN cm per rib
Vserv = 3000 * b12 / 100
print("1. joists: q %.4f daN/cm, MEd %.1f daN cm, Mserv %.1f, factor %.5f" % (q12, M12, Mserv, Mserv / M12))
atteso("MEd", M12, 185625, 0.186)
atteso("factor", Mserv / M12, 1.13131, 5.05e-06)
print("   VEd %.2f daN, Vserv %.2f, ratio %.5f" % (V12, Vserv, Vserv / V12))
atteso("VEd", V12, 1485, 0.00148)
atteso("Vserv", Vserv, 1800, 0.0018)

# 2. Lattice girders.
B4, bo4, s4, H4 = 50.0, 12.0, 4.0, 24.0
a8, a12 = math.pi * 0.8 ** 2 / 4, math.pi * 1.2 ** 2 / 4
corde = [(H4 - (cop + 0.4), a8), (H4 - (cop + 0.4), a8), (H4 - (cop + 0.6), a12), (H4 - (cop + 16 - 0.4), a8)]
for q, nome in ((Q, "Q 200"), (400.0, "Q 400")):
    qd = ulss(B4, q)
    MEd = qd * L ** 2 / 8
    for n in range(0, 5):
        bars = corde + [(H4 - (cop + 0.4), a8)] * n
        MRd, x = mrd_t(B4, bo4, s4, H4, bars)
        if MRd >= MEd:
            break
    print("2. girders %s: MEd %.1f, extra 8 mm bars %d, MRd %.1f, factor %.5f, x %.3f" % (nome, MEd, n, MRd, MRd / MEd, x))
    atteso("MEd", MEd, [154687.5, 201562.5], 0.202)
    atteso("MRd", MRd, [179995.8, 217964.4], 0.0505)
MRd0, _ = mrd_t(B4, bo4, s4, H4, corde)
print("   chords alone MRd %.1f" % MRd0)
atteso("chords alone MRd", MRd0, 179995.8, 0.0505)

# 3. Existing floor with a connected topping, EN 1995-1-1 B.2.
B, bo, s, h = 50.0, 10.0, 4.0, 20.0
t = 5.0
A2 = B * s + bo * h                          # floor rib
y2 = (B * s * (h + s / 2) + bo * h * h / 2) / A2
I2 = B * s ** 3 / 12 + B * s * (h + s / 2 - y2) ** 2 + bo * h ** 3 / 12 + bo * h * (h / 2 - y2) ** 2
A1, I1 = B * t, B * t ** 3 / 12              # topping, same concrete (E1 = E2)
a = h + s + t / 2 - y2
sp, K = 25.0, 15000.0


def Ieff(Lm):
    g1 = 1 / (1 + math.pi ** 2 * Ec * A1 * sp / (K * Lm ** 2))   # (B.5)
    a2 = g1 * A1 * a / (g1 * A1 + A2)                              # (B.6)
    a1 = a - a2
    return I1 + I2 + g1 * A1 * a1 ** 2 + A2 * a2 ** 2, g1, a1, a2  # (B.1)


Ie, g1, a1, a2 = Ieff(L)
qr = (G1 + G2 + Q) * B * 1e-4
f_before = 5 * qr * L ** 4 / (384 * Ec * I2)
f_after = 5 * qr * L ** 4 / (384 * Ec * Ie)
print("3. floor I %.1f cm4, topping A %.1f, a %.4f, gamma %.6f, Ieff %.1f" % (I2, A1, a, g1, Ie))
atteso("topping A", A1, 250, 0.00025)
atteso("Ieff", Ie, 26055.9, 0.0505)
print("   rare q %.4f, deflection without topping %.6f cm (f/L %.4e), with %.6f cm (f/L %.4e)"
      % (qr, f_before, f_before / L, f_after, f_after / L))
atteso("rare q", qr, 3.5, 3.5e-06)
atteso("cm (f/L", f_after / L, 0.00072877, 5.05e-09)
qd = ulss(B)
MEd = qd * L ** 2 / 8
# B.7: sigma_i = gamma_i E_i a_i M / EIef, sigma_m,i = 0.5 E_i h_i M / EIef; the
# floor's own bending share M I2 / Ieff and its axial force sigma_2 A2.
Msol = MEd * I2 / Ie
Nsol = a2 * MEd / Ie * A2          # tension in the floor under sagging
Vsup = qd * L / 2
# B.10: F = gamma_1 E_1 A_1 a_1 s V / EIef
F = g1 * A1 * a1 * sp * Vsup / Ie
print("   MEd %.1f, floor's moment %.1f, floor's axial force %.2f (tension), VEd %.2f, connector %.3f daN"
      % (MEd, Msol, Nsol, Vsup, F))
atteso("MEd", MEd, 154687.5, 0.155)
atteso("floor's moment", Msol, 126650.8, 0.0505)
atteso("floor's axial force", Nsol, 2375.68, 0.00505)
atteso("connector", F, 475.136, 0.000505)
# The stud (Ø12, h 80 = 6.7 d: alpha 1) against that force, EN 1994-1-1
# (6.18)-(6.19): PRd = min(PRd,c, PRd,s); PRd,c = 0.29 d² sqrt(fck Ecm) / 1.25
# (fck 250, Ecm 300000 daN/cm² in N/mm²) is above the steel side's 2000 daN,
# which governs. Without the steel side the stud has no known resistance.
mpa = 0.0980665
PRdc = 0.29 * 12 ** 2 * math.sqrt(250 * mpa * 300000 * mpa) / 1.25 / 10
print("   stud PRd,c %.1f daN, PRd %.1f, factor %.5f" % (PRdc, min(PRdc, 2000), min(PRdc, 2000) / F))
assert PRdc > 2000
atteso("stud factor", min(PRdc, 2000) / F, 4.20932, 5e-5)


# Penetration of prestressed joists into a flat beam as deep as the floor
# (TravettiNellaTraveASpessore): bond length of the support shear and of the
# support moment, L = max(V / (2 h tau_b), M / (0.9 d p tau_b)) less 5 cm,
# rounded up, at least 5 (the joist producer's bond rule, tau_b the declared
# bond stress). The section-1 envelope of the strip on the 80 x 24 flat
# beams: V 1247.4 daN, M 101 786 daN*cm (the strip calculator's envelope);
# joists h 12 cm, tau_b 4 daN/cm2, contact perimeter 30 cm, d = 24 - 2 cm.
import math
V, M, h, tau, p, d = 1247.4, 101786.0, 12.0, 4.0, 30.0, 22.0
Lv = V / (2 * h * tau)
Lm = M / (0.9 * d * p * tau)
pen = max(5.0, math.ceil(max(Lv, Lm) - 5))
print("penetrazione", Lv, Lm, pen)                 # 12.99 42.84 -> 38 cm
atteso("pen", pen, 38, 3.8e-05)
print("ancoraggio", math.ceil(80 / 2) + pen - 3)   # 75 cm
atteso("ancoraggio", math.ceil(80 / 2) + pen - 3, 75, 7.5e-05)
