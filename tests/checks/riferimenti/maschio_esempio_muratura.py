#!/usr/bin/env python3
"""Hand check of the masonry example's governing pier
(test_pareti_muratura_esempio.cpp, MaschioDiEstremitaAMano).

Independent of the program; units daN, cm, daN/cm2; moments in daN*m where
marked, else daN*cm.

The pier: the end pier [550, 800] of the upper storey's long wall 1-2,
l = 250 cm, t = 30 cm, between the sill at 90 cm and the head at 210 cm
(h0 = 120 cm). Masonry of solid clay bricks with mortar M10: fk = 60 daN/cm2
(6 MPa), fvk0 = 3 daN/cm2 (NTC 2018 Tab. 11.10.VIII: 0.30 MPa for solid and
semi-solid clay units with ordinary mortar M10-M20), gammaM = 2.

The forces are those the program's linear analysis gives at the pier's head
in the SLV envelope row that governs each check (inputs, copied from the
check record): N compression, M in-plane, V in-plane.

Checks (new building, NTC 2018 §7.8.2.2):
- in-plane bending, §7.8.2.2.1, (7.8.2):
  Mu = (l^2 t s0 / 2)(1 - s0 / (0.85 fd)), s0 = N / (l t), fd = fk / gammaM;
- shear by sliding, §7.8.2.2.2: Vt = l' t fvd, fvd = fvk / gammaM,
  fvk = fvk0 + 0.4 sn (§11.10.3.3), sn = N / (l' t), l' the compressed
  length of the section that takes no tension: l within the kern (e <= l/6),
  else 3 (l/2 - e), e = M / N. (fvk stays far below its bound 1.4 fbk.)
- for comparison, the diagonal-cracking shear of existing masonry,
  Circolare 2019 C8.7.1.3.1.1 (C8.7.1.16):
  Vt = l t (1.5 tau0d / b) sqrt(1 + s0 / (1.5 tau0d)), b = h0 / l within
  [1, 1.5], tau0d = fvk0 / gammaM taken as the shear strength; the program's
  check of a new building does not use it.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_muratura_esempio.cpp",)

import math

l, t, h0 = 250.0, 30.0, 120.0
fk, fvk0, gM = 60.0, 3.0, 2.0
fd = fk / gM

# Head of the pier, bending row: N, M (daN m).
N_PF, M_PF = 4311.0542, 3395.90259
# Head of the pier, sliding row: N, M (daN m), V.
N_TS, M_TS, V_TS = 4311.0542, 3395.90259, 5685.20166


def bending(N, M_daNm):
    s0 = N / (l * t)
    Mu = l * l * t * s0 / 2 * (1 - s0 / (0.85 * fd)) / 100  # daN m
    return Mu, Mu / M_daNm


def sliding(N, M_daNm, V):
    e = abs(M_daNm * 100 / N)
    lc = l if e <= l / 6 else max(0.0, 3 * (l / 2 - e))
    if lc <= 0:
        return e, 0.0, 0.0, 0.0
    sn = N / (lc * t)
    fvd = (fvk0 + 0.4 * sn) / gM
    Vt = lc * t * fvd
    return e, lc / l, Vt, Vt / V


def diagonal(N, V):
    tau0d = fvk0 / gM
    ftd = 1.5 * tau0d
    s0 = N / (l * t)
    b = min(max(h0 / l, 1.0), 1.5)
    Vt = l * t * ftd / b * math.sqrt(1 + s0 / ftd)
    return b, Vt, Vt / V


if __name__ == '__main__':
    Mu, r = bending(N_PF, M_PF)
    print("bending at the head: s0 %.9g  Mu %.9g daN m  ratio %.9g" % (N_PF / (l * t), Mu, r))
    atteso("Mu", Mu, 5267.34619, 0.0053)
    atteso("daN m  ratio", r, 1.55108869, 1.6e-06)
    e, f, Vt, r = sliding(N_TS, M_TS, V_TS)
    print("sliding at the head: e %.9g cm  l'/l %.9g  Vt %.9g daN  ratio %.9g" % (e, f, Vt, r))
    atteso("cm  l'/l", f, 0.554736316, 1e-06)
    atteso("Vt", Vt, 7102.99463, 0.0071)
    atteso("daN  ratio", r, 1.24938309, 1.25e-06)
    b, Vd, r = diagonal(N_TS, V_TS)
    print("diagonal cracking (comparison): b %.9g  Vt %.9g daN  ratio %.9g" % (b, Vd, r))


# Slenderness and vertical loads of the same pier (NTC 2018 §4.5.6.2): the
# wall 300 cm high, rho = 1, lambda = rho h / t = 10 (at most 20); at each
# end section the axial force and the out-of-plane moment of the first
# fundamental combination (the analysis' values, inputs), the eccentricity
# e1 = |M / N| + ea with ea = h/200 of the construction tolerances, the
# reduction factor of Tab. 4.5.III for m = 6 e1 / t by linear interpolation
# in m at lambda = 10 (0.86 at m 0, 0.61 at m 0.5), NRd = Phi l t fd.
H_MURO = 300.0
lam = 1.0 * H_MURO / t
atteso("lambda", lam, 10.0, 1e-12)


def carichi_verticali(N, Mo_daNm):
    e1 = abs(Mo_daNm * 100 / N) + H_MURO / 200
    m = 6 * e1 / t
    assert m <= 0.5
    phi = 0.86 + (0.61 - 0.86) * m / 0.5
    M = math.copysign(abs(N) * e1, Mo_daNm) / 100
    return M, phi, phi * l * t * fd / abs(N)


if __name__ == '__main__':
    for nome, N, Mo in (("head", -9505.29688, -9.5071250), ("foot", -10239.1982, 11.4914640)):
        M, phi, r = carichi_verticali(N, Mo)
        print("vertical loads at the %s: N %.6f M %.6f daN m  Phi %.9f  ratio %.9f" % (nome, N, M, phi, r))
        atteso("CV M", M, [-152.086578, 165.079437], 1e-4)
        atteso("CV Phi", phi, [0.699998081, 0.69877702], 1e-6)
        atteso("CV ratio", r, [16.569664, 15.3551893], 2e-5)


# The out-of-plane check of the same pier (NTC 2008 §7.2.3 as the program
# makes it, see maschi_muratura.py): the period of the wall strip from its
# bending frequency reduced by its axial force, Ta = 2 pi / sqrt(k),
# k = pi^4 E I g (1 - N/Ncr) / (t l h^4 w), Ncr = pi^2 E I / h^2, with the
# example's masonry E = 1000 fk = 60000 daN/cm2, w = 1800 daN/m3, g = 980.6
# cm/s2; the resisting moment Mu = (l t^2 s0 / 2)(1 - s0 / (0.85 fd)),
# s0 = N / (l t); the design moment Fa h / 8 of the strip simply supported
# at the floors. The force Fa = Wa Sa gammaI / qa, qa = 3, Wa = l h t w,
# Sa = a S [3 (1 + Z/H) / (1 + (1 - Ta/T1)^2) - 0.5] >= a S (NTC 2008
# §7.2.3), from the program's site ordinate a S = 266.586647 / 980.6 and its
# building (H 600 cm, the storey's mid-height Z 450 cm) with T1 the
# building's first period across the wall: the wall runs along X, so the
# period along Y, 0.0557448557 s (the program took the smaller of the two,
# 0.0535429277 s along X, and took the 0.5 off three times: Fa 1201.75598;
# the period across alone gives 1173.85, the 0.5 once alone 1568.77).
def forza_fuori_piano(N, T1):
    E, w, g = 1000 * fk, 1800 / 1e6, 980.6
    I = t ** 3 * l / 12
    Ncr = math.pi ** 2 * E * I / H_MURO ** 2
    k = math.pi ** 4 * E * I * g * (1 - abs(N) / Ncr) / (t * l * H_MURO ** 4 * w)
    Ta = 2 * math.pi / math.sqrt(k)
    a = 266.586647 / g
    r = 1 - Ta / T1
    Sa = max(a, a * (3 * (1 + 450 / 600) / (1 + r * r) - 0.5))
    return l * H_MURO * t * w * Sa * 1.0 / 3


def fuori_piano(N, Fa):
    E, w, g = 1000 * fk, 1800 / 1e6, 980.6
    I = t ** 3 * l / 12
    Ncr = math.pi ** 2 * E * I / H_MURO ** 2
    k = math.pi ** 4 * E * I * g * (1 - abs(N) / Ncr) / (t * l * H_MURO ** 4 * w)
    Ta = 2 * math.pi / math.sqrt(k)
    s0 = abs(N) / (l * t)
    Mu = (l * t * t * s0 / 2) * (1 - s0 / (0.85 * fd)) / 100
    M = Fa * H_MURO / 8 / 100
    return Ta, Mu, M, Mu / M


if __name__ == '__main__':
    Fa = forza_fuori_piano(-10239.1982, 0.0557448557)
    Ta, Mu, M, r = fuori_piano(-10239.1982, Fa)
    print("out of plane: Fa %.9g daN  Ta %.9g s  Mu %.9g daN m  M %.9g daN m  ratio %.9g" % (Fa, Ta, Mu, M, r))
    atteso("Fa", Fa, 1540.86279, 1e-3)
    atteso("Ta", Ta, 0.036644455, 1e-8)
    atteso("Mu fuori piano", Mu, 1453.65137, 1.5e-3)
    atteso("M fuori piano", M, 577.823527, 1e-4)
    atteso("rapporto fuori piano", r, 2.51573584, 1e-6)
