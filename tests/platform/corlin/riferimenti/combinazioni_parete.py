#!/usr/bin/env python3
# One combination of a seismic assessment at a time on the cantilever wall
# of tests/platform/corlin/test_piastre.cpp (Parete: b = 200, H = 600,
# t = 20 cm, E = 300000 daN/cm2, nu = 0.2, fixed foot, line loads on its
# top edge) with a free-standing column (30 x 50) at x = -300.
# Conditions: 1 V = 30000 down on the wall, Nc = 2000 down on the column;
# 2 P = 10000 along X on the wall, Hc = 1000 along X on the column;
# 3 seismic (equivalent static) PE = 6000 along X on the wall.
# Combinations (NTC 2018 eq. 2.5.1 and 2.5.5, coefficients stored as single
# precision floats): 1 = 1.3 C1 + 1.5 C2; 2 = C1 - C3, the seismic term with
# the sign the table gives it. One combination is the sum of each
# condition's result times its coefficient.
#
# Section cut along the mesh line z = 275, by statics of the part above:
# forces along the plane's axes, moments about the centre of the cut areas
# (wall 4000 cm2 centred at x = 100, column 1500 cm2 at x = -300), axial
# force negative in compression; the whole cut, and the wall's share.
# Border forces of the wall: at the top and at the foot the shear is the
# top's horizontal load, the axial force minus the vertical one, the
# in-plane moment 0 at the top and P H at the foot.
# Drift ratio: the tip deflection of the cantilever under P, bending and
# shear (Timoshenko beam, shear factor 5/6), over H; the vertical load
# moves the top row's mean not at all (the wall is symmetric).
import os as _os
import struct
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/corlin/test_piastre.cpp",)

f = lambda x: struct.unpack('f', struct.pack('f', x))[0]
b, H, t, E, nu = 200.0, 600.0, 20.0, 300000.0, 0.2
V, P, PE = 30000.0, 10000.0, 6000.0
xc, Nc, Hc, Ac = -300.0, 2000.0, 1000.0, 30.0 * 50.0
z = 275.0
Aw = b * t
Cx = (Aw * b / 2 + Ac * xc) / (Aw + Ac)

# [condition] -> (whole, wall share), each {component: value}
taglio = {
    1: ({3: -V - Nc, 5: (b / 2 - Cx) * V + (xc - Cx) * Nc}, {3: -V, 5: (b / 2 - Cx) * V}),
    2: ({1: P + Hc, 5: P * (H - z) + Hc * (H - z)}, {1: P, 5: P * (H - z)}),
    3: ({1: PE, 5: PE * (H - z)}, {1: PE, 5: PE * (H - z)}),
}
comb = {1: {1: f(1.3), 2: f(1.5)}, 2: {1: 1.0, 3: -1.0}}


def taglio_comb(c, quota, k):
    return sum(cc * taglio[cond][quota].get(k, 0.0) for cond, cc in comb[c].items())


atteso("cut comb 1 whole F1", taglio_comb(1, 0, 1), 16500.0, 1e-6)
atteso("cut comb 1 wall F1", taglio_comb(1, 1, 1), 15000.0, 1e-6)
atteso("cut comb 1 whole N", taglio_comb(1, 0, 3), -41599.99847, 1e-5)
atteso("cut comb 1 wall N", taglio_comb(1, 1, 3), -38999.99857, 1e-5)
atteso("cut comb 1 whole M", taglio_comb(1, 0, 5), 8860681.690, 1e-3)
atteso("cut comb 1 wall M", taglio_comb(1, 1, 5), 9129545.298, 1e-3)
atteso("cut comb 2 whole F1", taglio_comb(2, 0, 1), -6000.0, 1e-6)
atteso("cut comb 2 wall N", taglio_comb(2, 1, 3), -30000.0, 1e-6)
atteso("cut comb 2 whole M", taglio_comb(2, 0, 5), 740909.0909, 1e-3)
atteso("cut comb 2 wall M", taglio_comb(2, 1, 5), 1322727.273, 1e-3)

# Border forces per condition: (top or foot) axial force, shear, moment.
def bordo(cond, piede):
    Pk = {1: 0.0, 2: P, 3: PE}[cond]
    Vk = {1: V, 2: 0.0, 3: 0.0}[cond]
    return [-Vk, Pk, Pk * H if piede else 0.0]


def bordo_comb(c, piede, j):
    return sum(cc * bordo(cond, piede)[j] for cond, cc in comb[c].items())


atteso("top N comb 1", bordo_comb(1, False, 0), -38999.99857, 1e-5)
atteso("top V comb 1", bordo_comb(1, False, 1), 15000.0, 1e-6)
atteso("foot M comb 1", bordo_comb(1, True, 2), 9000000.0, 1e-3)
atteso("top N comb 2", bordo_comb(2, False, 0), -30000.0, 1e-6)
atteso("top V comb 2", bordo_comb(2, False, 1), -6000.0, 1e-6)
atteso("foot M comb 2", bordo_comb(2, True, 2), -3600000.0, 1e-3)
atteso("foot Lv comb 1", abs(bordo_comb(1, True, 2) / bordo_comb(1, True, 1)), 600.0, 1e-9)

I = t * b ** 3 / 12
G = E / (2 * (1 + nu))
delta = P * H ** 3 / (3 * E * I) + P * H / (5.0 / 6.0 * G * Aw)
print("tip deflection under P: %.6f cm" % delta)
theta = {c: sum(cc * {1: 0.0, 2: delta, 3: delta * PE / P}[cond] for cond, cc in comb[c].items()) / H for c in comb}
atteso("drift ratio comb 1", theta[1], 4.86e-4, 1e-9)
atteso("drift ratio comb 2 / comb 1", theta[2] / theta[1], -0.4, 1e-9)

# The same wall with its top row on a rigid floor of mass m = 50 daN s2/cm
# (X only) and condition 3 the response to a flat spectrum Sa = 200 cm/s2
# along X. One mode carries the whole mass (a single degree of freedom):
# its displacement is Sa / omega^2 = m Sa / k, the force on the floor
# k u = m Sa whatever the wall's stiffness k, the foot's moment m Sa H. The
# modes' combination (CQC, NTC 2018 §7.3.3.1) of one mode is its magnitude;
# combinations C1 + E and C1 - E give it the table's sign.
m, Sa = 50.0, 200.0
F = m * Sa
atteso("spectral top shear", F, 10000.0, 1e-9)
atteso("spectral foot moment", F * H, 6000000.0, 1e-6)
atteso("spectral top axial force", -V, -30000.0, 1e-9)
k = P / delta
atteso("spectral drift ratio", F / k / H, 3.24e-4, 1e-12)
