"""A joist-and-block slab panel of a formwork plan worked by hand, for
tests/drawings/test_carpenterie_solai.cpp (TravettiPignatteFasceESimbolo).

Panel 500 x 400 (grid lines (0,0) (500,0) (500,400) (0,400)), its strip
from the support at (0, 200) to the one at (500, 200): the joists run
along x. Floor type 20+4, joists at 50 cm, 10 cm wide. The check's entry:
solid bands 30 at the first support and 40 at the second, semi-solid band
80 at the first (measured from the support, as the check gives it:
max(solid, L/8 (n - 1) + solid)) and none at the second.

- joists across the panel's 400 width at the type's spacing, the first on
  its edge: floor(400 / 50) + 1 = 9, at y = 50 k; each from the solid
  band, x = 30, to 500 - 40 = 460;
- block rows between consecutive joists: 9 - 1 = 8, each 50 - 10 = 40
  wide from y = 50 k + 5; on alternate rows (k odd) the row stops at the
  semi-solid band max(30, 80) = 80 instead of the solid one, and at
  max(40, 0) = 40 from the far support;
- the direction symbol through the centroid (250, 200): the line 100 long
  along the joists, P1 = (300, 200), P2 = (200, 200), its ends bent back
  by 25 at 30 degrees: P3 = P1 - 25 (cos 30, sin 30), P4 = P2 + 25 (cos
  30, sin 30);
- the failed strip's panel (500..1000 x 0..400): outline only, area
  500 x 400, and its outcome text.

The example examples/esempio.mvq, storey 1: grid lines at x = 0, 500,
1000 and y = 0, 450, 900, four panels 500 x 450, every strip satisfied,
spanning along y (supports on the beams at y = 0, 450, 900); floor type 1
a 20+4 joist-and-block floor (kind 1), joists at 50. Per panel the joists
lie across its 500 width: floor(500 / 50) + 1 = 11, at x multiples of 50,
with 10 block rows between them; four panels: 44 joists, 40 rows, no
failed outline.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_carpenterie_solai.cpp",)

H, i, K = 400.0, 50.0, 10.0
C, D, E, F = 30.0, 40.0, 80.0, 0.0
n = math.floor(H / i) + 1
atteso("travetti", n, 9)
atteso("righe di pignatte", n - 1, 8)
atteso("inizio travetto", C, 30)
atteso("fine travetto", 500 - D, 460)
atteso("larghezza riga", i - K, 40)
atteso("scostamento riga", K / 2, 5)
atteso("inizio riga alterna", max(C, E), 80)
c30, s30 = math.cos(math.radians(30)), math.sin(math.radians(30))
P1, P2 = (250 + 50, 200), (250 - 50, 200)
P3 = (P1[0] - 25 * c30, P1[1] - 25 * s30)
P4 = (P2[0] + 25 * c30, P2[1] + 25 * s30)
atteso("P3.x", P3[0], 278.349, 1e-3)
atteso("P3.y", P3[1], 187.5, 1e-9)
atteso("P4.x", P4[0], 221.651, 1e-3)
atteso("P4.y", P4[1], 212.5, 1e-9)
atteso("area del pannello non verificato", 500 * 400, 200000)

n_es = math.floor(500 / 50) + 1
atteso("travetti dell'esempio", 4 * n_es, 44)
atteso("righe dell'esempio", 4 * (n_es - 1), 40)
