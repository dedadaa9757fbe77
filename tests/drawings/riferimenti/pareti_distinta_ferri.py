#!/usr/bin/env python3
"""Steel of a concrete wall and of a raft in the rebar schedule and in the
steel bill, worked by hand from the element's outline and design.
Reference for test_pareti_tavola.cpp (DistintaFerriPareti, DistintaFerriPlatee).

Wall 400 x 300 cm (length x height), 25 cm thick, cover c = 3 cm to every
bar (EN 1992-1-1 4.4.1; NTC 2018 4.1.6.1.3), horizontal bars 10/20 on both
faces (outermost), vertical bars 12/20 inside them; lengths in cm,
diameters in mm.

The bars (the geometry of the wall, as the wall sheet draws them):
- horizontal rows of a grid of spacing s over the clear height H - 2c, the
  first half a bar inside it: floor((H - 2c - phi)/s) + 1 per face, each a
  straight run L - 2c closed by U legs across the thickness axis to axis
  (t - 2c - phi);
- vertical bars from a = c + phi_o + phi_v/2 at each end, every s along the
  wall: floor((L - 2a)/s) + 1 per face, each over the clear height H - 2c
  with its top end bent across the thickness by min(t - 2a, 40 phi);
- the schedule rounds each straight segment of a shape to the centimetre
  (its developed length is the sum of the rounded segments) and counts
  every bar of that shape;
- weight of steel 7850 kg/m3 (EN 1991-1-1 Table A.4), a bar of diameter
  phi weighing pi phi^2/4 x 7850 per metre; the bill prints metres to one
  decimal and weights to one decimal.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pareti_tavola.cpp",)

L, H, T, C = 400.0, 300.0, 25.0, 3.0
FIO, SO = 10, 20.0
FIV, SV = 12, 20.0
fo, fv = FIO / 10.0, FIV / 10.0


def peso(fi_mm, metri):
    return math.pi * (fi_mm / 1000.0) ** 2 / 4.0 * 7850.0 * metri


# Horizontal bars, both faces.
righe = math.floor((H - 2 * C - fo) / SO) + 1
n_o = 2 * righe
atteso("orizzontali nelle due facce", n_o, 30)
gamba = T - 2 * C - fo
l_o = (L - 2 * C) + 2 * gamba
atteso("orizzontale sviluppato", l_o, 430.0, 1e-9)
l_o_dist = round(L - 2 * C) + 2 * round(gamba)
atteso("orizzontale in distinta", l_o_dist, 430.0, 1e-9)

# Vertical bars, both faces.
a = C + fo + fv / 2
file_v = math.floor((L - 2 * a) / SV) + 1
n_v = 2 * file_v
atteso("verticali nelle due facce", n_v, 40)
piega = min(T - 2 * a, 40 * fv)
l_v = (H - 2 * C) + piega
atteso("verticale sviluppato", l_v, 309.8, 1e-9)
l_v_dist = round(H - 2 * C) + round(piega)
assert l_v_dist == 310.0  # verticale in distinta

# Sum of n x L: the generated bars and the schedule (cm).
atteso("somma n L orizzontali generati", n_o * l_o, 12900.0, 1e-6)
atteso("somma n L verticali generati", n_v * l_v, 12392.0, 1e-6)
atteso("somma n L orizzontali in distinta", n_o * l_o_dist, 12900.0, 1e-6)
atteso("somma n L verticali in distinta", n_v * l_v_dist, 12400.0, 1e-6)

# Weights (kg) of the schedule and of the generated bars.
atteso("peso fi 10 in distinta", peso(FIO, n_o * l_o_dist / 100), 79.5333, 1e-4)
atteso("peso fi 12 in distinta", peso(FIV, n_v * l_v_dist / 100), 110.0889, 1e-4)
assert abs(peso(FIV, n_v * l_v / 100) - 110.0179) < 1e-4  # peso dei ferri generati
scarto = (n_v * l_v_dist - n_v * l_v) / (n_v * l_v)
assert scarto < 0.005  # the schedule within half a per cent of the bars
# The bill's rows of the walls: metres and weights as printed.
atteso("computo fi 10 metri", round(n_o * l_o_dist / 100, 1), 129.0, 1e-9)
atteso("computo fi 10 peso", round(peso(FIO, n_o * l_o_dist / 100), 1), 79.5, 1e-9)
atteso("computo fi 12 metri", round(n_v * l_v_dist / 100, 1), 124.0, 1e-9)
atteso("computo fi 12 peso", round(peso(FIV, n_v * l_v_dist / 100), 1), 110.1, 1e-9)

# The raft of examples/esempio_pareti.mvq: a panel 1000 x 900 cm, 50 cm
# thick, designed by blocks with one diameter over the whole raft: 20/10
# along x (the bars the shear without links asks across the faces normal to
# x) and 20/20 along y (taking their diameter), in two layers. The check
# keeps the y bars as its outer layer (ArmBl_X, axes 4 cm from the faces:
# the foundation cover) and the x bars inside them (ArmBl_YY, 6 cm: one y
# bar further in); the sheet and the bill lay them so (before, the two
# records were laid the other way round: 20/20 along x, 20/10 along y).
# The sweep's rows start half a bar inside the outline less the cover
# (c = 4): floor((B - 2c - phi)/s) + 1 per layer. A bar's anchorage beyond
# its end (the anchorage of EN 1992-1-1 8.4, at least 40 phi) would leave
# the raft at every edge, so each end is bent down to the other layer: legs
# 50 - 6 - 6 = 38 (x) and 50 - 4 - 4 = 42 (y), the schedule rounding each
# straight segment to the centimetre. Two layers per row.
B, A, HR, CR = 1000.0, 900.0, 50.0, 4.0
FIRX, SRX = 20, 10.0
FIRY, SRY = 20, 20.0
nx = math.floor((A - 2 * CR - FIRX / 10.0) / SRX) + 1
ny = math.floor((B - 2 * CR - FIRY / 10.0) / SRY) + 1
assert nx == 90  # ferri x per strato
assert ny == 50  # ferri y per strato
cx = CR + FIRY / 10.0
lx = round(B - 2 * CR) + 2 * round(HR - 2 * cx)
ly = round(A - 2 * CR) + 2 * round(HR - 4 - 4)
assert lx == 1068.0  # ferro x in distinta
assert ly == 976.0  # ferro y in distinta
atteso("somma n L fi 20", 2 * nx * lx + 2 * ny * ly, 289840.0, 1e-6)
atteso("peso della platea", peso(FIRX, (2 * nx * lx + 2 * ny * ly) / 100), 7147.8898, 1e-4)

# The same raft with one zone of denser bars over 2 x 2 m (x 400.5..600.5,
# y 350.5..550.5 from the raft's lower-left corner), 20/10 both ways. The
# zone holds its whole bars, the main ones through it included: along x
# the main bars are already 20/10: none added; along y the main bars
# (every 20 cm from 4 + 1 = 5 cm) give 10 in the zone (405 .. 585), the
# zone asks one more in each main spacing: halfway, at 15 + 20 k, 415 ..
# 595 inside it (395 falls outside), 10 added bars. Each added bar runs
# across the zone and on by the anchorage of EN 1992-1-1 8.4.4 (poor bond,
# C25/30, B450C, at least 40 phi) on the bond of the example's code, NTC
# 2018 §4.1.2.1.1.4: poor bond divides the good-bond fbd by 1.5 (108.97 cm
# for 20 mm; the Eurocodes' eta1 0.7 gave 103.78), inside the raft at both
# ends (no leg); the schedule rounds it to the centimetre.
FCK, FYK = 25.0, 450.0
fctk = 0.7 * 0.30 * FCK ** (2.0 / 3.0)
atteso("ancoraggio fi 20 con eta1 0.7", max(FIRY / 4.0 * (FYK / 1.15) / (2.25 * 0.7 * fctk / 1.5), 40 * FIRY) / 10.0,
       103.78, 5e-3)
fbd = 2.25 * 1.0 * fctk / 1.5 / 1.5
anc = max(FIRY / 4.0 * (FYK / 1.15) / fbd, 40 * FIRY) / 10.0
atteso("ancoraggio fi 20 della zona", anc, 108.97, 5e-3)
file_p = [CR + FIRY / 20.0 + SRY * k for k in range(ny)]
nella_zona = [x for x in file_p if 400.5 <= x <= 600.5]
atteso("file principali lungo y nella zona", len(nella_zona), 10)
assert nella_zona[0] == 405.0  # prima fila principale nella zona
aggiunte = [x + SRY / 2 for x in file_p if 400.5 <= x + SRY / 2 <= 600.5]
atteso("file aggiunte lungo y", len(aggiunte), 10)
assert aggiunte[0] == 415.0  # prima fila aggiunta
lz = round(200.0 + 2 * anc)
atteso("ferro della zona in distinta", lz, 418.0, 1e-9)
tot = 2 * nx * lx + 2 * ny * ly + 2 * len(aggiunte) * lz
atteso("somma n L fi 20 con la zona", tot, 298200.0, 1e-6)
atteso("peso della platea con la zona", peso(FIRX, tot / 100), 7354.0600, 1e-4)
# The plan's raft table: the zone's longest bar along y, truncated to the
# centimetre; along x none ("-" in the direction's six cells).
atteso("ferro piu lungo della zona in tabella", math.trunc(200.0 + 2 * anc), 417, 1e-9)
