"""A beam line of two pieces laid out by hand (tests/drawings/travate/
test_travate.cpp): the first level at 320 cm, the second rising from 320 to
420 over 500 cm horizontal, like a roof; sections 50 cm deep; columns
40 cm wide at the three supports, centred; cover 3 cm. Plane geometry:

- the soffit of the sloping piece is the top face moved 50 square to it:
  vertically 50 / cos a lower, and 50 sin a further along x;
- the base of the columns 50 below the lowest soffit end (270 - 50);
- the column faces above stand at the axis +- 20; the top face, cut at
  them, starts at x 520 at 320 + 20 tan a and ends at 980 at 420 - 20 tan a;
- one stirrup zone of spacing 100 mm over the clear length along the slope
  (the piece's length less half a column at each end): the whole number
  of intervals whose spacing comes nearest 100 mm; its text "ø8/10" and its
  length in cm rounded up from one hundredth;
- the wall example (src/platform/nubrel/EsempioPareti.cpp) inserts on
  every storey the four walls of the stair core, then the perimeter walls
  7-8 and 8-9: 7-8 is wall 5 of storey 1, 300 high (the storey); a piece of
  a beam at level 600, 50 deep, over it has the name "Parete 5" at the
  piece's middle, 50 (the beam) and 300 / 2 below its level;
- a column 30 wide over one 50 wide at the axis 500 (faces below 475 and
  525): code 1 keeps the left faces flush (475, 505), code 2 centres it
  (485, 515), code 3 keeps the right faces flush (495, 525); the faces
  above 50 long; three support dimensions above (aligned at 500 - 5) and
  two below (none under a column that begins above the beam);
- the same beam level at 600 under wall 5 of storey 2 (its check record:
  vertical bars of 10 mm every 10.333 cm, cover 3, dissipative; its first
  pier, 100 cm, laid within its pile's closest rows, the preferences'
  uniform spacings: those of the 100 x 25 pier below it at 1 % in 14 mm,
  NTC 2018 par. 7.4.6.2.4, 92.6 / 8 = 11.575 cm, so 93 / 9): starters
  40 diameters long (40 cm) from the bottom bars (600 - 50 + 3) up, the
  first at 10 / 20 + 40 / 2 + 3 from the support, every 10.333 while short
  of the piece's length less half the column above its end; the note at
  the piece's middle, 40 + 10 above the level;
- anchorage vertices: 30 along the bar from its start, 150 back from its
  end over the stretches 100 and 100 (the second vertex passed, 50 into
  the first stretch).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/travate/test_travate.cpp",)

a = math.atan2(100, 500)
atteso("pendenza dell'intradosso", math.tan(a), 0.2, 1e-9)
atteso("intradosso sotto l'estradosso", 50 / math.cos(a), 50.990195, 1e-5)
atteso("intradosso spostato lungo x", 50 * math.sin(a), 9.805807, 1e-5)
atteso("base dei pilastri", 320 - 50 - 50, 220)
atteso("inizio estradosso x", 500 + 20, 520)
atteso("inizio estradosso y", 320 + 20 * math.tan(a), 324, 1e-9)
atteso("fine estradosso x", 1000 - 20, 980)
atteso("fine estradosso y", 420 - 20 * math.tan(a), 416, 1e-9)

L = math.hypot(500, 100) * 10 - 40 * 5 * 2  # clear length along the slope, mm
m = math.ceil(L / 100)  # the fewest spaces no wider than 100 mm (46.99 -> 47)
atteso("staffe della campata inclinata", m + 1, 48)
atteso("passo lungo la falda", L / m / 10, 10, 0.05)
atteso("lunghezza della zona", math.floor(L / 10 + 0.99), 470)
# The mark prints the laid spacing in cm cut down to the hundredth.
assert f"{math.floor(L / m * 10 + 1e-6) / 100:.2f}" == "9.99", L / m

atteso("vertici con gli ancoraggi", 3 + 2, 5)
atteso("ancoraggio iniziale", 30, 30)
atteso("ancoraggio finale nel primo tratto", 100 - (150 - 100), 50)

atteso("numero della parete 7-8", 4 + 1, 5)
atteso("nome della parete: ascissa", (0 + 500) / 2, 250)
atteso("nome della parete: quota", 600 - 50 - 300 / 2, 400)

for codice in (1, 2, 3):
    d = (50 - 30) / 2
    atteso("faccia sinistra sopra", 475 + (codice - 1) * d, [475, 485, 495])
    atteso("faccia destra sopra", 525 + (codice - 3) * d, [505, 515, 525])
atteso("quote dei pilastri", 2 + 3, 5)
atteso("quota allineata", 500 - 5, 495)

# The pier below: 100 x 25 at 1 %, 14 mm rows inside the 8 mm horizontal
# bars that close round them: their axes 3 + 0.8 + 0.7 from each end.
a14 = 2 * math.pi * 0.7 ** 2
righe_sotto = math.ceil(0.01 * 100 * 25 / a14 - 1e-12)
passo_pila = (100 - 2 * 4.5) / (righe_sotto - 1)
assert abs(passo_pila - 11.375) < 1e-9, passo_pila   # the pier below
luce = 100 - 2 * (3 + 0.8 + 10 / 20)
D, S, cop = 10, luce / math.ceil(luce / passo_pila - 1e-9), 3
atteso("passo delle verticali", S, 10.155556, 1e-6)
L = 500 - 40 / 2
primo = D / 20 + 40 / 2 + cop
riprese = [primo + k * S for k in range(100) if primo + k * S < L]
atteso("riprese verticali", len(riprese), 45)
atteso("prima ripresa", 500 + riprese[0], 523.5, 1e-9)
atteso("ultima ripresa", 500 + riprese[-1], 970.344444, 1e-5)
atteso("lunghezza delle riprese", 4 * D, 40)
atteso("piede delle riprese", 600 - 50 + 3, 553)
atteso("testa delle riprese", 600 + 4 * D, 640)
atteso("nota: ascissa", (500 + 1000) / 2, 750)
atteso("nota: quota", 600 + 4 * D + 10, 650)
