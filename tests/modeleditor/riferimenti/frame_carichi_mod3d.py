#!/usr/bin/env python3
"""Hand figures of the load and support frames of the 3D editor
(ui/test_frame_carichi.cpp) and of the frame's member load in the solver
input (test_vincoli_carichi_mod3d.cpp, TrapezioDelFrameNelCalcolo).

Own weight of the example's beam, 30 x 50 cm of reinforced concrete at
2500 daN/m^3 (NTC 2018 Tab. 3.1.I): b h gamma, daN/m.

Restraint word of a node: bit 1, 2, 4 the translations X, Y, Z; 8, 16, 32
the rotations about X, Y, Z. "Incastro" blocks all six, "Cerniera" the
three translations, "Libero" none; a roller along X ("Carrello X") leaves
the translation X and the turn about Y free (it rolls along X in the
X-Z plane); along Y the translation Y and the turn about X; a double link
along an axis ("Doppio Pendolo") leaves only that axis's translation free.

Member loads: daN/m in the model and in the frame, daN/cm in the solver
input (1 m = 100 cm); the frame writes what is typed, end by end.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modeleditor/ui/test_frame_carichi.cpp", "tests/modeleditor/test_vincoli_carichi_mod3d.cpp")

b, h, gamma = 0.30, 0.50, 2500.0
atteso("peso proprio della trave 30x50 (daN/m)", b * h * gamma, 375)

TX, TY, TZ, RX, RY, RZ = 1, 2, 4, 8, 16, 32
tutti = TX | TY | TZ | RX | RY | RZ
atteso("Incastro", tutti, 63)
atteso("Cerniera", TX | TY | TZ, 7)
atteso("Carrello X", tutti & ~(TX | RY), 46)
atteso("Carrello Y", tutti & ~(TY | RX), 53)
atteso("Doppio Pendolo X", tutti & ~TX, 62)
atteso("Doppio Pendolo Y", tutti & ~TY, 61)
atteso("Doppio Pendolo Z", tutti & ~TZ, 59)

# The trapezoid of the frame: -300 and -600 daN/m global Z, 150 daN/m
# local y at the final node only.
atteso("Zi (daN/cm)", -300 / 100, -3)
atteso("Zf (daN/cm)", -600 / 100, -6)
atteso("Yf locale (daN/cm)", 150 / 100, 1.5)

# The framed example: 2 bays in X (5.00 m) by 2 in Y (4.50 m), three floors
# above the foundation, one slab mesh a bay: the window over the whole view
# holds them all.
atteso("maglie di solaio dell'esempio", 2 * 2 * 3, 12)

# Springs of the releases frame ("Valore", whole daN/m or daN*m/rad): from
# 10^7 up they read as a mantissa rounded to three decimals (four figures,
# trailing zeros dropped) and its power of ten; below, the whole number.
def testo_rigidezza(v):
    if abs(v) < 1e7:
        return "%d" % round(v)
    e = int(math.floor(math.log10(abs(v))))
    m = round(v / 10 ** e, 3)
    if abs(m) >= 10:
        e, m = e + 1, round(m / 10, 3)
    t = ("%.3f" % m).rstrip("0").rstrip(".")
    return "%se%d" % (t, e)


for v, t in ((5901750, "5901750"), (9999999, "9999999"), (10000000, "1e7"),
             (123456789, "1.235e8"), (99999999, "1e8"), (1180350000, "1.18e9"),
             (4918125000, "4.918e9")):
    assert testo_rigidezza(v) == t, (v, testo_rigidezza(v), t)
atteso("rigidezza di nove cifre", 123456789, 123456789)
atteso("rigidezza di dieci cifre", 4918125000, 4918125000)
atteso("esponente scritto", float("2.5e8"), 250000000)
