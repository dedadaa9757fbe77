#!/usr/bin/env python3
"""Hand reference of the infill panels of test_tamponamenti_run.cpp.

A one-bay frame (5.00 x 4.50 m), two storeys of 3.20 m (building height
H = 640 cm above the foundation), the framed example's site (L'Aquila, soil
C, flat ground). Inputs taken from the model and its calculation, printed
by the test: ag/g and F0 at the life-safety limit state, the first periods
of the building along X and Y from its modal analysis.

Formulas (not the program's code):
- out-of-plane seismic force on a non-structural element, NTC 2018 §7.2.3
  (7.2.1): Fa = Sa·Wa/qa, qa = 2 for infill panels, 1 for a cantilever
  standing free at its top (Circolare 7/2019 Table C7.2.I);
- Sa from the floor spectrum of frame buildings, Circolare 7/2019 C7.2.3
  (C7.2.6..C7.2.8): a, b, ap from T1 (T1 < 0.5 s: 0.8, 1.4, 5.0), with
  S = Ss·ST (NTC 2018 Tables 3.2.IV and 3.2.V), Z the height of the panel's
  centroid above the foundation;
- panel period: an Euler-Bernoulli strip of the panel's length, pinned at
  both ends (omega = (pi/H)^2 sqrt(EI/m)) or a cantilever
  (omega = 3.516/H^2 sqrt(EI/m)), E = 1000·fbk;
- masonry fk of artificial units, NTC 2018 Table 11.10.VI, interpolated on
  fbk; the model's typology gives neither layers nor fbk, so the checker
  takes one connected layer of the typology's thickness and fbk = E/1000
  (fk(fbk) < fbk = E/1000: on the safe side);
- out-of-plane resistance of a masonry section with the stress block
  0.85·fd (NTC 2018 §4.5.6.2): Mu = N (t - N/(0.85 fk/gM l))/2, gM = 2,
  the compressed depth no more than the thickness;
- a typology without modulus (nor mortar class): the weakest masonry of the
  table (fbk raised to its first row, 20 daN/cm2, mortar M2.5: fk 12) and a
  panel period equal to the building's, where the floor spectrum peaks
  (C7.2.7: Sa = ag S (1 + Z/H) ap for a T1 <= Ta < b T1), the largest demand
  whatever the panel's real stiffness;
- confined panel, three-hinge arching: Fu = 4 (2 Mu,mid + Mu,foot)/H with
  N = W/2 at mid-height and W at the foot; cantilever: Fu = (4 Mu,foot + 2 W t)/H.
Units: cm, daN, s. Safety factor rounded to 0.01 as the checker stores it.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_tamponamenti_run.cpp",)

import math

ag, F0 = 0.260656595, 2.36350465           # SLV, from the site's grid
Tx, Ty = 0.210315715, 0.205515031          # first periods of the building (s)
Hed = 640.0

# NTC 2018 Table 11.10.VI: fbk -> fk [daN/cm2] by mortar class M2.5, M5, M10, M15.
TAB = [(20, [12, 12, 12, 12]), (30, [20, 22, 22, 22]), (50, [30, 33, 34, 35]), (75, [35, 41, 45, 50]),
       (100, [41, 47, 53, 62]), (150, [51, 60, 67, 82]), (200, [61, 70, 80, 97]),
       (300, [72, 86, 100, 120]), (400, [None, 104, 120, 143])]


def fk_tab(fbk, classe):
    c = min(classe, 4) - 1
    righe = [(f, v[c]) for f, v in TAB if v[c] is not None]
    for (f0, v0), (f1, v1) in zip(righe, righe[1:]):
        if f0 <= fbk < f1:
            return v0 + (v1 - v0) * (fbk - f0) / (f1 - f0)
    return righe[-1][1]


# Soil C (Table 3.2.IV), flat ground T1 (Table 3.2.V).
Ss = min(max(1.70 - 0.60 * F0 * ag, 1.0), 1.5)
S = Ss * 1.0


def Sa_piano(Z, T1, Ta):
    a, b, ap = (0.8, 1.4, 5.0) if T1 < 0.5 else ((0.3, 1.2, 4.0) if T1 <= 1.0 else (0.3, 1.0, 2.5))
    B = ag * S * (1 + Z / Hed)
    if Ta < a * T1:
        return max(ag * S, B * ap / (1 + (ap - 1) * (1 - Ta / (a * T1)) ** 2))
    if Ta < b * T1:
        return B * ap
    return max(ag * S, B * ap / (1 + (ap - 1) * (1 - Ta / (b * T1)) ** 2))


def Mu(N, t, l, fk, gM=2.0):
    return N * (t - min(N / (0.85 * fk * l / gM), t)) / 2


def periodo(E, L, t, peso_mq, H, mensola):
    m = peso_mq / 1e4 * L / 980.6           # mass per cm of height [daN s2/cm2]
    EI = E * L * t ** 3 / 12
    k = math.sqrt(EI / m)
    w = 3.516 * k / H ** 2 if mensola else (math.pi / H) ** 2 * k
    return 2 * math.pi / w


# name, length, storey foot, presence, weight per m2, thickness, E, mortar class, T1, cantilever
pannelli = [
    ("1: 1-2 storey 1, blocks 35", 500.0, 0.0, 0.8, 280.0, 35.0, 60000.0, 3, Tx, False),
    ("4: 3-4 storey 1, no modulus", 500.0, 0.0, 1.0, 250.0, 25.0, 0.0, 1, Tx, False),
    ("2: 1-3 storey 2, blocks 25", 450.0, 320.0, 1.0, 250.0, 25.0, 45000.0, 2, Ty, False),
    ("3: 1-4 storey 2, free top", math.hypot(500, 450), 320.0, 1.0, 250.0, 25.0, 45000.0, 2, Tx, True),
    # A record made by hand: 1-4 on storey 1, no beam above it either.
    ("5: 1-4 storey 1, free top", math.hypot(500, 450), 0.0, 1.0, 250.0, 25.0, 45000.0, 2, Tx, True),
]
print("S %.6f" % S)
for nome, L, z0, pres, peso, t, E, classe, T1, mensola in pannelli:
    H = 320.0
    fbk = max(E / 1000, 20.0)
    fk = fk_tab(fbk, classe)
    W = peso * L * H * pres / 1e4
    Ta = periodo(1000 * fbk, L, t, peso, H, mensola) if E > 0 else T1
    Z = z0 + H / 2
    Sa = Sa_piano(Z, T1, Ta)
    qa = 1.0 if mensola else 2.0
    Fa = Sa * W / qa
    if mensola:
        MuP = Mu(W, t, L, fk)
        MuM = 0.0
        Fu = (4 * MuP + 2 * W * t) / H
    else:
        MuM = Mu(W / 2, t, L, fk)
        MuP = Mu(W, t, L, fk)
        Fu = 4 * (2 * MuM + MuP) / H
    Cs = round(Fu / Fa, 2)
    print("%s: fk %.4f W %.4f Ta %.6f Z %.1f Sa %.6f Fa %.4f MuM %.3f MuP %.3f Fu %.4f Cs %.2f %s"
          % (nome, fk, W, Ta, Z, Sa, Fa, MuM, MuP, Fu, Cs, "V" if Cs >= 1 else "NV"))
    atteso("fk", fk, [38.4, 12, 30.25, 30.25, 30.25], 3.84e-05)
    atteso("W", W, [3584, 4000, 3600, 5381.4496, 5381.4496], 0.004)
    atteso("Ta", Ta, [0.023792, 0.210315715, 0.043001, 0.120706, 0.120706], 1e-06)
    atteso("Fa", Fa, [983.5531, 4334.5959, 1716.7965, 12375.4324, 8839.5945], 5.05e-05)
    atteso("MuM", MuM, [31163.231, 24215.686, 22219.981, None, None], 0.000505)
    atteso("MuP", MuP, [61932.925, 46862.745, 43879.922, 65593.775, 65593.775], 0.000505)
    atteso("Fu", Fu, [1553.2424, 1191.1765, 1103.9985, 1660.7737, 1660.7737], 5.05e-05)
    atteso("Cs", Cs, [1.58, 0.27, 0.64, 0.13, 0.19], 1.58e-06)
