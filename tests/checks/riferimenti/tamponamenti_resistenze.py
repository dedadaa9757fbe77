#!/usr/bin/env python3
"""Hand reference of an infill typology that keeps its blocks' and mortar's
strengths (test_tamponamenti_verifica.cpp, TamponamentiVerifica.
ResistenzeDellaTipologia).

The panel of tamponamenti.py (400 x 300 on storey 1 of a 600 cm building,
plaster 1.5 / blocks 25 connected / plaster 1.5, 254 daN/m2, presence 0.8,
ag/g 0.25, F0 2.5, soil C, T1 0.45 s), now from a model typology with
modulus E = 50000 daN/cm2, mortar class 2 (M5) and blocks fbk = 100 daN/cm2:
- masonry fk of artificial units, NTC 2018 Table 11.10.VI at fbk = 100,
  mortar M5: 47 daN/cm2 (without the stored fbk: fbk = E/1000 = 50, fk 33);
- the panel's period from the typology's modulus, as before: Ta and Fa do
  not move (strip simply supported, omega = (pi/H)^2 sqrt(EI/m));
- out-of-plane section resistance with the stress block 0.85 fd
  (NTC 2018 §4.5.6.2): Mu = N (t - min(N / (0.85 fk / gM l), c)) / 2, gM 2;
- arching mechanism of a confined panel: Fu = 4 (2 Mm + Mp) / H.
- mortar M5 of NTC 2018 Table 11.10.III: fm = 5 N/mm2 = 50 daN/cm2 when the
  typology does not give its own.
Units cm, daN, s.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_tamponamenti_verifica.cpp",)

import math

TAB = [(20, [12, 12, 12, 12]), (30, [20, 22, 22, 22]), (50, [30, 33, 34, 35]), (75, [35, 41, 45, 50]),
       (100, [41, 47, 53, 62]), (150, [51, 60, 67, 82]), (200, [61, 70, 80, 97]),
       (300, [72, 86, 100, 120]), (400, [None, 104, 120, 143])]


def fk_tab(fbk, classe):
    c = min(classe, 4) - 1
    fbk = max(fbk, 20)
    righe = [(f, v[c]) for f, v in TAB if v[c] is not None]
    for (f0, v0), (f1, v1) in zip(righe, righe[1:]):
        if f0 <= fbk < f1:
            return v0 + (v1 - v0) * (fbk - f0) / (f1 - f0)
    return righe[-1][1]


def Mu(N, t, l, fk, g, c):
    return N * (t - min(N / (0.85 * fk * l / g), c)) / 2


L, Hp, pres = 400.0, 300.0, 0.8
w_area = 1.5 * 1800 / 100 + 25 * 800 / 100 + 1.5 * 1800 / 100
W = w_area * L * Hp * pres / 1e4
s = tf = tl = 25.0
Fa = 595.7060   # tamponamenti.py: the period and the force do not depend on fbk here
fm_M5 = 5.0 * 10  # N/mm2 -> daN/cm2
atteso("fm M5", fm_M5, 50, 1e-9)
for nome, fbk in (("fbk kept (now)", 100.0), ("fbk = E/1000 (before)", 50000.0 / 1000)):
    fk = fk_tab(fbk, 2)
    MuM = Mu(W / 2, s, L, fk, 2, tl)
    MuP = Mu(W, s, L, fk, 2, tf)
    Fu = 4 * (2 * MuM + MuP) / Hp
    Cs = round(Fu / Fa, 2)
    print("%-22s fbk %.1f fk %.4f MuM %.4f MuP %.4f Fu %.4f Cs %.2f" % (nome, fbk, fk, MuM, MuP, Fu, Cs))
    atteso("fk", fk, [47, 33], 1e-4)
    atteso("MuM", MuM, [15146.9807, 15107.518], 0.05)
    atteso("MuP", MuP, [30107.9227, None], 0.05)
    atteso("Fu", Fu, [805.3585, None], 3e-3)
    atteso("Cs", Cs, [1.35, 1.35], 1e-6)
