#!/usr/bin/env python3
# Chord rotations of the columns of a two-storey shear-type frame under a
# modal X condition (tests/platform/corlin/Modelli.h, TelaioShearTypeSpettrale
# with 2 storeys, m = 50 daN s^2/cm per floor, h = 300 cm, damping 5 %), by
# hand, on a design curve that reads the second mode more than the first:
# Sa = 2000 cm/s^2 up to T = 0.10 s, 200 from 0.15 s (T2 = 0.067 s and
# T1 = 0.176 s lie on the flat pieces).
# Each storey is a spring k = 4 * 12 E I / h^3 along X (fixed-fixed columns
# 30 x 50, E = 300000 daN/cm2, I = 30 * 50^3 / 12, no shear deformation);
# the columns' end rotations are held, so a column's chord rotation is its
# storey drift over h: theta = (u_top - u_foot) / h.
# Modes of the two equal storeys (K = k [[2, -1], [-1, 1]], M = m I):
# omega^2 = k/m (3 -+ sqrt 5)/2, shapes [1, 2 - omega^2 m/k], Gamma_n =
# sum(phi)/sum(phi^2); modal floor displacements u_n = Gamma_n phi_n Sa /
# omega_n^2.
# The response to a modal condition of any quantity linear in the
# displacements, the drift and the chord rotation among them, is the
# combination of that quantity's modal values (EN 1998-1 4.3.3.3.2; NTC 2018
# §7.3.3.1, CQC eq. 7.3.4: rho = 8 xi^2 b^1.5 / ((1 + b)((1 - b)^2 + 4 xi^2 b)),
# b = omega_1 / omega_2); the assessment reads the chord rotation so combined
# as its demand (NTC 2018 C8.7.2.2). The difference of the floors' combined
# displacements has lost the modes' signs and understates it.
# Combination C1 + E with C1 a static force F = 10000 daN on floor 2: the
# static rotation keeps its sign, the modal one enters as written and
# reversed: theta = theta_S +- theta_E.
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/corlin/test_cinematica_combinazioni.cpp",)

E, h = 300000.0, 300.0
I = 30 * 50 ** 3 / 12
k = 4 * 12 * E * I / h ** 3
m, xi, F = 50.0, 0.05, 10000.0
lam = [(3 - math.sqrt(5)) / 2, (3 + math.sqrt(5)) / 2]
w = [math.sqrt(k / m * l) for l in lam]
phi = [[1.0, 2 - l] for l in lam]
Gam = [sum(p) / sum(x * x for x in p) for p in phi]
T = [2 * math.pi / x for x in w]
assert T[0] > 0.15 and T[1] < 0.10
Sa = [200.0, 2000.0]
un = [[Gam[n] * phi[n][j] * Sa[n] / w[n] ** 2 for j in range(2)] for n in range(2)]
b = w[0] / w[1]
rho = 8 * xi ** 2 * b ** 1.5 / ((1 + b) * ((1 - b) ** 2 + 4 * xi ** 2 * b))


def cqc(v):
    return math.sqrt(v[0] ** 2 + v[1] ** 2 + 2 * rho * v[0] * v[1])


print("k %.6f daN/cm, rho %.8f" % (k, rho))
print("modal floor displacements (cm):", un)
# Drifts of each mode, storey 1 (base to floor 1) and storey 2.
d1 = [un[n][0] for n in range(2)]
d2 = [un[n][1] - un[n][0] for n in range(2)]
print("modal drifts storey 1", d1, "storey 2", d2)
u1, u2 = cqc([un[0][0], un[1][0]]), cqc([un[0][1], un[1][1]])
th1, th2 = cqc(d1) / h, cqc(d2) / h
vecchio2 = (u2 - u1) / h
print("floors CQC: %.9f %.9f cm" % (u1, u2))
print("storey 2: CQC of the drift %.9e rad, difference of CQC floors %.9e rad (%.1f %% of it)"
      % (th2, vecchio2, 100 * vecchio2 / th2))
assert vecchio2 < th2
# Storey 1 stands on the fixed base: both readings agree.
atteso("theta E storey 1", th1, 4.3537749e-4, 1e-11)
atteso("theta E storey 2", th2, 4.1247343e-4, 1e-11)
atteso("old theta E storey 2", vecchio2, 1.9027559e-4, 1e-11)
# The storey drift itself (NTC 2018 §7.3.6.1 reads it at SLD): floor 2 over
# floor 1, CQC of the modal drifts, and its difference of the floors' CQC.
atteso("drift storey 2", cqc(d2), 0.12374203, 1e-8)
atteso("old drift storey 2", u2 - u1, 0.057082678, 1e-8)
# Static force on floor 2: each storey carries F.
thS = F / k / h
print("static theta %.9e" % thS)
atteso("static theta storey 2", thS, 2.0e-4, 1e-12)
# Floor 1 less floor 2 under the static force: the sign kept.
atteso("static drift floor 1 - floor 2", -F / k, -0.06, 1e-12)
atteso("C1 + E storey 2", thS + th2, 6.1247343e-4, 1e-11)
atteso("C1 - E storey 2", thS - th2, -2.1247343e-4, 1e-11)
