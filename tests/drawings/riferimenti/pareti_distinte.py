#!/usr/bin/env python3
"""The vertical-bar schedule of a layered reinforced-concrete wall, by hand.
Reference for test_pareti_distinte.cpp.

Units: cm, bar diameters in mm.

1. Lap of the vertical bars: EN 1992-1-1 8.4.2 (2), 8.4.3 (2), 8.7.3 (1):
   l0 = 1.5 lb,rqd at fyd (all bars lapped at one section), never less than
   40 diameters; C25/30, B450C.
2. Wall 3 x 320 high, 500 long, 30 thick, cover 3, two layers of phi 14 at 20,
   horizontal phi 10: 26 rows per face from c + phi_O + phi_V/2 at either end
   (the spacing never exceeded: rows = ceil(span / 20) + 1). Each storey's
   bars lap E past its top; the topmost are bent across the wall G below the
   top (bend = the distance of the two layers' axes). The schedule keeps one
   shape per distinct run with the number of equal runs; for two layers a pair
   of shapes, one per face, each counting one face's bars.
3. Layout: columns one per level, 60 apart, from the wall's length + 200; a
   pair of shapes takes its width (the two shapes 1.5 S apart, 2.5 S with a
   bend, S = max(30, thickness)); odd columns start 60 right of both their
   neighbours.
4. One storey 1500 high, one layer: the run 0 .. 1500 - G exceeds the greatest
   bar length 1200, cut into two pieces of D/2 + E each (NTC 2018 4.1.6.1.4:
   the lap carried by both pieces at the cut).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pareti_distinte.cpp",)


def lap_cm(fi, fck, fyk, gs=1.15, gc=1.5):
    fctm = 0.3 * fck ** (2.0 / 3.0)
    fbd = 2.25 * 1.0 * 1.0 * 0.7 * fctm / gc
    lb = fi / 4.0 * (fyk / gs) / fbd          # mm
    return max(1.5 * lb / 10.0, 40 * fi / 10.0)


# --- 1-2. three storeys, two layers -------------------------------------------
cop, fiV, fiO, S, L, h, passo = 3.0, 14, 10, 30.0, 500.0, 320.0, 20.0
E = lap_cm(fiV, 25.0, 450.0)
G = cop + fiV / 20.0
beta = S - 2 * cop - 2 * fiO / 10.0 - 2 * fiV / 20.0
bordo = cop + fiO / 10.0 + fiV / 20.0
file_ = math.ceil((L - 2 * bordo) / passo - 1e-9) + 1
atteso("file per faccia", file_, 26, 0)
top = 3 * h
runs = []                                   # (bottom, top, upper bend)
for p in range(3):
    z = (p + 1) * h + E
    runs.append((p * h, top - G, beta) if z > top - G else (p * h, z, 0.0))
lung = [r[1] - r[0] + r[2] for r in runs]
atteso("L piano 0", lung[0], 396.28, 5e-3)
atteso("L piano 1", lung[1], 396.28, 5e-3)
atteso("L piano 2", lung[2], 336.9, 1e-4)
# Both faces: 2 x 26 bars per storey; sum n L over the schedule.
somma = sum(2 * file_ * x for x in lung)
atteso("somma n L", somma, 58731.92, 0.3)

# --- 3. layout -----------------------------------------------------------------
gap, xs = 60.0, L + 0 + 200
w_dritta, w_piegata = 1.5 * S, 2.5 * S      # pair widths: straight, bent at the top
fine0 = xs + w_dritta + gap                  # column 0, level 1
fine2 = xs + w_piegata + gap                 # column 2, level 3
x1 = max(fine0, fine2) + gap                 # column 1, level 2
fine1 = x1 + w_dritta + gap
assert (fine0, fine2) == (805, 835)   # ends of columns 0 and 2
atteso("inizio colonna 1", x1, 895, 1e-9)
atteso("E destra distinta", max(fine0, fine1, fine2), 1000, 1e-9)
atteso("x massima sagome", x1 + w_dritta, 940, 1e-9)
atteso("seconda sagoma livello 3", xs + w_piegata, 775, 1e-9)
atteso("piega livello 3", xs + beta, 720.6, 1e-4)

# --- 4. one storey 1500 high, one layer -----------------------------------------
D = 1500 - G
pezzo1 = D / 2 + E
pezzo2 = D - (D / 2 - E)
atteso("pezzo 1", pezzo1, 824.43, 5e-3)
atteso("pezzo 2", pezzo2, 824.43, 5e-3)
assert pezzo1 <= 1200 and pezzo2 <= 1200
atteso("somma pezzi", pezzo1 + pezzo2, 1648.86, 1e-2)   # the bar plus the overlap 2 E of the pieces

# --- 5. horizontal bars of the three-storey wall ---------------------------------
# Heights from phi_O/2 every 20 below each storey's top: 16 per storey.
quote, z = [], fiO / 20.0
for p in range(3):
    q = []
    while True:
        q.append(z)
        z += passo
        if not (z < (p + 1) * h):
            break
    quote.append(q)
atteso("barre orizzontali per piano", len(quote[0]), 16, 0)
assert [len(q) for q in quote] == [16, 16, 16]
# Axis g from the wall's ends (the horizontal bar inside the cover):
# g = max(phi_O, phi_staffa) + c - phi_O/2; no pilasters: both ends bent
# across the wall by v = S - 2 c - phi_O, the distance of the two faces' axes.
gO = max(fiO / 10.0, 0.0) + cop - fiO / 20.0
v = S - 2 * cop - fiO / 10.0
LO = (L - 2 * gO) + 2 * v
assert gO == 3.5
atteso("piega orizzontali", v, 23, 1e-9)
atteso("L orizzontale a U", LO, 539, 1e-9)
# Left of the wall: K = -(L + 170); the U from K + g.
K = -(L + 170)
atteso("x sinistra U", K + gO, -666.5, 1e-9)
atteso("x destra U", K + L - gO, -173.5, 1e-9)
# Piled: the first U at a = 3 max(20, S) above the storey's base with its legs
# v down, the second e = min(3 S, 2 S + 15) higher; the pile a + e + v + a
# within the storey, so every storey stays in the first column.
a_, e_ = 3 * max(20, S), min(3 * S, 2 * S + 15)
atteso("pila senza a", e_ + v, 98, 1e-9)
assert e_ + v + a_ <= h
atteso("somma orizzontali", 3 * 2 * 16 * LO, 51744, 1e-6)
