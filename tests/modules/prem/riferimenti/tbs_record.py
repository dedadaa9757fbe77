#!/usr/bin/env python3
"""Hand figures of the TBS beam records (tests/modules/prem/test_prem_tbs.cpp).

- Stored sizes: the widths of the fields in their order (Byte 1, Boolean 1,
  SmallInt 2, Integer 4, Single 4, string[N] N + 1), the fields of later
  releases added from their release on; material records 149 (steel),
  156 (concrete), 149 (bar steel), stud 33 bytes.
- Camber of a chord L on a circle of radius R: the sagitta f = R - sqrt(R^2 - L^2/4).
- Bars: area pi d^2 / 4, a profile b h; length the 3D distance; volume A L.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/prem/test_prem_tbs.cpp", "tests/modules/prem/test_prem_risultati_f1.cpp")

# General data: 2 bytes, strings 10/20/30/30/30/50, 5 booleans, an integer,
# 5 singles, 3 one-byte fields, strings 10/10, 6 integers.
base = 2 + 11 + 21 + 31 * 3 + 51 + 5 + 4 + 5 * 4 + 3 + 11 * 2 + 6 * 4
atteso("dati generali base", base, 256)
r1 = base + 1 + 4                     # ConsArmAncor, Rollio
atteso("dati generali v1", r1, 261)
r8 = r1 + 1 + 1 + 4                   # v2 VerTagAnimEquiv, v3 UsaRiempimenti, v7 CtgTetaMin
atteso("dati generali v8", r8, 267)
atteso("dati generali v18", r8 + (1 + 4 + 4) + 4 + 1 + 2, 283)

g6 = (1 + 4 + 1 + 1 + 4 + 1 + 4 + 4 + 1) + (1 + 4 + 4 + 4 + 1 + 4 + 4 + 4 + 1 + 4 + 1)
atteso("geometria v6", g6, 53)
atteso("geometria v10", g6 + 9, 62)
atteso("geometria v11", g6 + 9 + 4, 66)

testa = 21 + 5 * 4 + 6 + 4 * 4 + 1
coda = 2 + 3 * 4 + 3 + 2 * 4
mat = 4 + 4 + 33 + 149 + 149
p3 = testa + coda + 8 + mat + 2
atteso("tipologia v3", p3, 438)
p18 = 1 + 1 + testa + 1 + coda + mat + 156 + 2 + (1 + 1 + 4) + 1 + 149 + (1 + 4)
atteso("tipologia v18", p18, 750)
atteso("dieci tipologie", 10 * p18, 7500)


def premonta(R_m, L):
    R = R_m * 1000.0
    D = R * R - L * L / 4
    return 0 if D <= 0 else round(R - math.sqrt(D))


atteso("premonta 10 m", premonta(500, 10000.0), 25)
atteso("premonta 40 m", premonta(500, 40000.0), 400)
atteso("premonta 200 mm", premonta(0.2, 399.99), 199)

A = math.pi * 16**2 / 4
atteso("area d16", A, 201.06193, 1e-5)
Lb = math.sqrt(300**2 + 400**2 + 1200**2)
atteso("lunghezza", Lb, 1300.0)
atteso("volume d16", A * Lb, 261380.51, 0.01)
atteso("volume piatto", 40 * 10 * Lb, 520000.0)

# Phase-1 results of release 18: the version, check 1 (code, flag, 8
# singles, outcome), 2 (two flags, 6 singles, outcome), 3 (flag, 13
# singles, outcome), 4 and 7 (flag, 16 singles, outcome), 5 (flag, 2
# singles, load count, 9 singles, camber flag and 2 singles, 4 singles,
# final deflection, factor, outcome), 6 (flag, 3 singles, 2 bytes, 6
# singles, flag, 3 singles, flag, factor, outcome).
c1 = 4 + 1 + 8 * 4 + 1
c2 = 2 + 6 * 4 + 1
c3 = 1 + 13 * 4 + 1
c4 = 1 + 16 * 4 + 1
c5 = 1 + 8 + 4 + 36 + 9 + 16 + 4 + 4 + 1
c6 = 1 + 12 + 2 + 24 + 1 + 12 + 1 + 4 + 1
atteso("risultati fase 1", 4 + c1 + c2 + c3 + c4 + c5 + c6 + c4, 396)
