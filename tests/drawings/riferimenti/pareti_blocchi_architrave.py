#!/usr/bin/env python3
"""Hand reference of a block-formwork lintel's longitudinal bars on the wall
sheet: the bars its check laid, their count, lengths and weight.

The wall of test_pareti_blocchi.cpp: one storey 300 high, 500 long, cover
3, C25/30 and B450C, the wall's count 40 diameters; blocks with a course of
25 cm; a door 90 wide at x 200, its lintel from the door's top to 300;
course bars phi 10.

The check's section (the lintel's rows of course bars): a course s against
the lintel's depth H: s > H one row at mid-height; s = H one course, its
area split between the two edges (in mode 1 two bars phi/sqrt 2: one bar
phi in area); s < H the least n >= 2 rows with n s >= H, centred: the lowest
at c0 = (H - (n - 1) s) / 2; each row holds the block's bars a course (1 or
2). Its record counts the section's bars: round(As / A_phi). The sheet
lays them in the courses (one course at mid-height where s >= H).

Anchorage into the piers (as pareti_aperture_longitudinali.py): EN 1992-1-1
8.4.2 (8.2) fbd = 2.25 eta1 fctd, fctk,0.05 = 0.7 x 0.30 fck^(2/3); in poor
bond (within 300 mm of the panel's top, Fig. 8.2 c) the good-bond fbd over
1.5 (NTC 2018 §4.1.2.1.1.4); lb,rqd = (phi/4) fyd / fbd (8.3); never less
than 40 phi; to the whole centimetre above. Weight: 7850 kg/m3.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pareti_blocchi.cpp",)

fck, fyk, gc, gs = 25.0, 450.0, 1.5, 1.15
phi, s, top, span = 10, 25.0, 300.0, 90.0
fctk = 0.7 * 0.30 * fck ** (2.0 / 3.0)
fyd = fyk / gs


def ancoraggio(y):
    buona = top - y >= 30.0
    fbd = 2.25 * fctk / gc / (1.0 if buona else 1.5)
    lbd = (phi / 4 * fyd / fbd) / 10
    return math.ceil(max(40 * phi / 10, lbd) - 1e-3)


def corsi(H):
    if s >= H:
        return [H / 2]
    n = max(2, math.ceil(H / s - 1e-9))
    c0 = (H - (n - 1) * s) / 2
    return [c0 + i * s for i in range(n)]


def peso(n, lunghezza):
    return n * math.pi * phi ** 2 / 4e6 * 7850 * lunghezza / 100


# (bars a course, door's height): the record's count, then the schedule's
# positions (count, length) in the courses' order.
casi = [(2, 210.0), (1, 210.0), (1, 275.0), (2, 280.0)]
gruppi = []
for barre, porta in casi:
    H = top - porta
    quote = corsi(H)
    # The check's count: the area of the rows laid over one bar's.
    if s > H:
        As = barre
    elif s == H:
        As = 1 if barre == 1 else 2
    else:
        As = len(quote) * barre
    atteso("barre registrate", As, [8, 4, 1, 2])
    righe = []
    for q in quote:
        y = porta + q
        L = span + 2 * ancoraggio(y)
        if righe and righe[-1][1] == L:
            righe[-1][0] += barre
            righe[-1][2].append(y)
        else:
            righe.append([barre, L, [y]])
    gruppi.append(righe)
    kg = sum(peso(n, L) for n, L, _ in righe)
    print(f"barre {barre} porta {porta}: H {H}, corsi {[porta + q for q in quote]}, posizioni {righe}, kg {kg:.4f}")

print(f"ancoraggio in buona aderenza {ancoraggio(217.5)}, in aderenza scarsa {ancoraggio(292.5)} cm")
atteso("lunghezza corsi 1-3", gruppi[0][0][1], 170.0, 1e-9)
atteso("lunghezza corso 4", gruppi[0][1][1], 200.0, 1e-9)
atteso("kg blocco a due barre", peso(6, 170) + peso(2, 200), 8.7549, 5e-4)
atteso("kg blocco a una barra", peso(3, 170) + peso(1, 200), 4.3774, 5e-4)
atteso("kg un corso, una barra", peso(1, 200), 1.2331, 5e-4)
atteso("kg un corso, due barre", peso(2, 200), 2.4662, 5e-4)
# What the sheet scheduled before: twice the record's count, at the top
# and the bottom inside the cover and the cores' phi 14 (r = 3 + 1.4 + 0.5).
r = 3 + 14 / 10 + phi / 20
vecchio = peso(8, span + 2 * ancoraggio(210 + r)) + peso(8, span + 2 * ancoraggio(top - r))
print(f"kg schedulati prima (blocco a due barre): {vecchio:.4f}")
assert abs(vecchio - 18.2496) < 5e-4
