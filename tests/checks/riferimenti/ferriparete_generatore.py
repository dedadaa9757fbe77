#!/usr/bin/env python3
"""Bars of a concrete wall laid out by hand from its outline and design.
Reference for test_ferriparete_generatore.cpp.

Wall 400 x 300 cm (length x height), 25 cm thick, cover c = 3 cm to every
bar (EN 1992-1-1 4.4.1; NTC 2018 4.1.6.1.3), horizontal bars 10/20 on both
faces (outermost), vertical bars 12/20 inside them, lengths in cm, diameters
in mm (d mm = d/10 cm).

Rules worked here (the geometry of the bars, no code of the program):
- the bars are cut against the outline less the cover and the openings plus
  the cover; a bar axis lies half a diameter inside that outline, so the
  rows of a grid of spacing s over a clear height H' are
  floor((H' - phi)/s) + 1, the first at c + phi/2;
- a horizontal bar runs between two crossings of its row with the reduced
  outline or an opening and closes in U legs across the thickness at both
  ends, axis to axis (t - 2c - phi);
- a vertical bar runs over the height of its line, its top end bent across
  the thickness by min(t - 2 a, 40 phi) (a: its axis from the face), or
  carried 40 phi up into a wall above; at the base it stays straight (the
  starter bars lap it);
- a stretch that ends on an opening and is shorter than two anchorages
  (2 x 40 phi, NTC 2018 4.1.2.3.9.2 / EN 1992-1-1 8.4) is left out;
- the hoops of a confined end zone (EN 1998-1 5.4.3.4.2; NTC 2018
  7.4.6.2.4) are closed loops with 135-degree hooks of 10 phi (EN 1998-1
  5.4.3.2.2(11), NTC 2018 7.4.6.2.2) at the cover from the wall's end and
  faces and at the zone's limit inside, spaced s from c + phi_st/2 over the
  clear height: floor((H - 2c - phi_st)/s) + 1 per zone.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_ferriparete_generatore.cpp",)

L, H, T, C = 400.0, 300.0, 25.0, 3.0
FIO, SO = 10, 20.0
FIV, SV = 12, 20.0

fo = FIO / 10.0
fv = FIV / 10.0

# Horizontal rows: floor((300 - 2 x 3 - 1)/20) + 1.
righe = math.floor((H - 2 * C - fo) / SO) + 1
atteso("righe orizzontali per faccia", righe, 15)
z0 = C + fo / 2
atteso("quota della prima riga", z0, 3.5, 1e-6)
atteso("quota dell'ultima riga", z0 + (righe - 1) * SO, 283.5, 1e-6)
y_sup = C + fo / 2
atteso("profondita' dei ferri della prima faccia", y_sup, 3.5, 1e-6)
atteso("profondita' dei ferri della seconda faccia", T - y_sup, 21.5, 1e-6)
gamba = T - 2 * C - fo
atteso("gamba a U", gamba, 18.0, 1e-6)
diritto = L - 2 * C
atteso("tratto diritto", diritto, 394.0, 1e-6)
atteso("lunghezza sviluppata di un orizzontale", diritto + 2 * gamba, 430.0, 1e-4)

# Vertical bars at the layout's rows: from a = c + phi_o + phi_v/2 from the
# end, every 20 cm.
a = C + fo + fv / 2
atteso("asse dei verticali dalla faccia", a, 4.6, 1e-6)
xs = [a + SV * k for k in range(int(math.floor((L - 2 * a) / SV)) + 1)]
atteso("file verticali", len(xs), 20)
gamba_v = min(T - 2 * a, 4 * FIV)
atteso("gamba in testa al verticale", gamba_v, 15.8, 1e-5)
atteso("lunghezza di un verticale", (H - 2 * C) + gamba_v, 309.8, 1e-4)
atteso("verticale proseguito nella parete sopra", (H - 2 * C) + 4 * FIV, 342.0, 1e-4)

# Door 100 x 200 at x 150 from the base: with the cover x 147..253, up to 203.
xa, xb, zt = 150 - C, 250 + C, 200 + C
spezzate = sum(1 for k in range(righe) if z0 + k * SO < zt)
atteso("righe spezzate dalla porta", spezzate, 10)
atteso("orizzontali per faccia con la porta", 2 * spezzate + (righe - spezzate), 25)
atteso("tratto a sinistra della porta", xa - C, 144.0, 1e-6)
atteso("orizzontale spezzato sviluppato", (xa - C) + 2 * gamba, 180.0, 1e-4)
assert xa - C >= 2 * 4 * FIO  # kept: two anchorages are 80 cm
sopra = [x for x in xs if xa < x < xb]
atteso("file verticali sopra la porta", len(sopra), 5)
architrave = (H - C) - zt
atteso("tratto verticale sopra la porta", architrave, 94.0, 1e-6)
atteso("due ancoraggi del verticale", 2 * 4 * FIV, 96.0, 1e-6)
assert architrave < 2 * 4 * FIV  # left out with a note
atteso("verticali per faccia con la porta", len(xs) - len(sopra), 15)

# Confined ends of 40 cm, hoops 8/10.
FIS, SS, LZ = 8, 10.0, 40.0
fs = FIS / 10.0
n_staffe = math.floor((H - 2 * C - fs) / SS) + 1
atteso("staffe per zona", n_staffe, 30)
atteso("staffe delle due zone", 2 * n_staffe, 60)
x1, x2 = C + fs / 2, LZ - fs / 2
atteso("lato lungo la parete della staffa", x2 - x1, 36.2, 1e-5)
D = max(FIS, FIO) / 10.0
cy, fy = C + D / 2, T - C - D / 2
atteso("lato attraverso lo spessore", fy - cy, 18.0, 1e-6)
uncino = 10 * fs
sovrapp = fv  # the loop closes past the corner by one vertical bar
atteso("staffa sviluppata", 2 * (x2 - x1) + 2 * (fy - cy) + 2 * sovrapp + 2 * uncino, 126.8, 1e-4)
atteso("inizio della staffa all'altra estremita'", L - LZ + fs / 2, 360.4, 1e-5)
