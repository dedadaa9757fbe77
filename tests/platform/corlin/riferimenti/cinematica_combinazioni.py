#!/usr/bin/env python3
# Displacements of a two-storey shear-type frame (tests/platform/corlin/
# Modelli.h, TelaioShearType): four columns 30 x 50, h = 300 cm, E = 300000
# daN/cm2, no shear deformation, rigid floors, the columns' top rotations
# held. Each storey is a spring k = 4 * 12 E I / h^3 along X (fixed-fixed
# column, closed form), with I = 30 * 50^3 / 12 bending in the X-Z plane.
# Floor displacements under floor forces F1, F2 along X (statics of the
# springs in series): u1 = (F1 + F2) / k, u2 = u1 + F2 / k. Every node of a
# floor moves with it (rigid floor: the forces act at the floor's centre of
# stiffness, so no twist).
# Conditions: 1 user (F2 = 1000 daN), 2 variable (F1 = 600), 3 seismic X
# (equivalent static: F1 = 300, F2 = 600).
# Combinations (NTC 2018 eq. 2.5.1 and 2.5.5; coefficients stored as single
# precision floats): 1 = 1.3 C1 + 1.5 C2; 2 = C1 + 0.3 C2 + E;
# 3 = C1 - E. One combination with the table's signs: sum c * u. The
# envelope takes every seismic term with both signs: s -+ |c u_E|.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/corlin/test_cinematica_combinazioni.cpp",)

import struct

f = lambda x: struct.unpack('f', struct.pack('f', x))[0]
E, h = 300000.0, 300.0
I = 30 * 50 ** 3 / 12
k = 4 * 12 * E * I / h ** 3
print("k = %.6f daN/cm" % k)


def piani(F1, F2):
    u1 = (F1 + F2) / k
    return [u1, u1 + F2 / k]


u = {1: piani(0, 1000), 2: piani(600, 0), 3: piani(300, 600)}
print("u per condition (floor 1, floor 2):", u)

comb = {1: {1: f(1.3), 2: f(1.5)}, 2: {1: 1.0, 2: f(0.3), 3: 1.0}, 3: {1: 1.0, 3: -1.0}}
sismiche = {3}


def con_segno(c, piano):
    return sum(cc * u[cond][piano] for cond, cc in comb[c].items())


def estremi(c, piano):
    s = sum(cc * u[cond][piano] for cond, cc in comb[c].items() if cond not in sismiche)
    t = sum(abs(cc * u[cond][piano]) for cond, cc in comb[c].items() if cond in sismiche)
    return s - t, s + t


# One combination with the table's signs (GetCombCinNodo).
atteso("comb 1 floor 1", con_segno(1, 0), 0.0132, 1e-9)
atteso("comb 1 floor 2", con_segno(1, 1), 0.021, 1e-9)
atteso("comb 2 floor 2", con_segno(2, 1), 0.02208, 1e-9)
atteso("comb 3 floor 2", con_segno(3, 1), 0.003, 1e-9)
# Envelope of one combination (getCinNodoUtente): comb 3, floor 2.
mn, mx = estremi(3, 1)
atteso("comb 3 min", mn, 0.003, 1e-9)
atteso("comb 3 max", mx, 0.021, 1e-9)
# Envelope of the three (getCinNodo), floor 2: max from comb 2, min from comb 3.
tutti = [estremi(c, 1) for c in (1, 2, 3)]
mx = max(t[1] for t in tutti)
mn = min(t[0] for t in tutti)
print("envelope floor 2:", mn, mx, [t for t in tutti])
atteso("max", mx, 0.02208, 1e-9)
atteso("min", mn, 0.003, 1e-9)

# The same frame with floor masses m = 50 daN s^2/cm, a static X force
# F = 10000 daN on floor 2 (condition 1) and a modal X condition
# (condition 2) on a flat design response curve Sa = 200 cm/s^2, damping 5 %.
# Modes of the two equal storeys (K = k [[2, -1], [-1, 1]], M = m I):
# omega^2 = k/m (3 -+ sqrt 5)/2, shapes [1, 2 - omega^2 m/k]; modal
# displacement u_n = Gamma_n phi_n Sa / omega_n^2, Gamma_n = sum(phi) /
# sum(phi^2); participating mass Gamma_n^2 sum(phi^2) / (2) of the total.
# Modes combined by CQC (NTC 2018 §7.3.3.1, eq. 7.3.4:
# rho = 8 xi^2 b^1.5 / ((1 + b) ((1 - b)^2 + 4 xi^2 b)), b = T_j / T_i).
import math

m, Sa, xi, F = 50.0, 200.0, 0.05, 10000.0
lam = [(3 - math.sqrt(5)) / 2, (3 + math.sqrt(5)) / 2]
w = [math.sqrt(k / m * l) for l in lam]
phi = [[1.0, 2 - l] for l in lam]
Gam = [sum(p) / sum(x * x for x in p) for p in phi]
T = [2 * math.pi / x for x in w]
masse = [100 * Gam[n] ** 2 * sum(x * x for x in phi[n]) / 2 for n in range(2)]
print("periods", T, "participating masses %", masse)
atteso("T1", T[0], 0.176087341, 1e-8)
atteso("T2", T[1], 0.067259379, 1e-8)
atteso("M1 %", masse[0], 94.72135955, 1e-7)
atteso("M2 %", masse[1], 5.278640450, 1e-7)
un = [[Gam[n] * phi[n][j] * Sa / w[n] ** 2 for j in range(2)] for n in range(2)]
b = w[0] / w[1]
rho = 8 * xi ** 2 * b ** 1.5 / ((1 + b) * ((1 - b) ** 2 + 4 * xi ** 2 * b))
uE = math.sqrt(un[0][1] ** 2 + un[1][1] ** 2 + 2 * rho * un[0][1] * un[1][1])
uS = 2 * F / k
print("floor 2: static %.9f  CQC %.9f  rho %.6f" % (uS, uE, rho))
# Combinations C1 + E and C1 - E: the table's signs; the envelope s -+ |E|.
atteso("C1 + E", uS + uE, 0.303921852, 1e-8)
atteso("C1 - E", uS - uE, -0.063921852, 1e-8)
