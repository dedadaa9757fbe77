# The seismic concrete walls' geometry and bars of the DORAR.CA filing
# ("F4_CLS_PAR_DSN"), by hand: bar areas n pi fi^2 / 400 (cm², fi in mm),
# stirrups per metre of height n pi fi^2 / 400 * 1000 / s (two legs, s in
# mm), the edge zone's length from the wall's end to its stirrup's far side
# (the stirrup's centre line plus half its diameter).
#
# Section (test_dorarca.cpp, DorarCATabelle.ParetiSismicheProgetto): 250 x
# 20 cm; edge stirrups of 8 mm with centre lines from 3.5 to 43.5 and from
# 206.5 to 246.5 cm, each around 4 bars of 16 mm on each face; 6 bars of
# 10 mm on each face in the web. Horizontal bars 8 mm at 20 cm, edge
# stirrups at 10 cm, inclined bundles of 16 mm (4 bars). The same wall with
# a uniform grid and no edge stirrups; a stirrup holding no bar (100 to
# 120 cm, with one web bar at 60 and one at 190): no edge zone, so no zone
# length.
# Examples (test_dorarca_esempi.cpp): the walls' building's walls of 250 cm
# with horizontal bars of 8 mm at 9.60 and 25.00 cm, vertical bars 30 of
# 12 mm and 20 of 10 mm.
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca.cpp", "tests/modules/dorarca/test_dorarca_esempi.cpp")


def barre(n, fi):
    return n * math.pi * fi * fi / 400


def staffe(fi, s_cm):
    return 2 * math.pi * fi * fi / 400 * 1000 / (10 * s_cm)


def r2(v):
    return float(f"{v:.2f}")


atteso("LC [cm]", 43.5 - 0 + 8 / 20, 43.9, 1e-4)
atteso("ALS_B1 [cm2]", barre(8, 16), 16.0850, 1e-3)
atteso("ASL_W [cm2]", barre(12, 10), 9.4248, 1e-3)
atteso("ASL_W f [cm2]", r2(barre(12, 10)), 9.42)
atteso("ALS_B f [cm2]", r2(barre(8, 16)), 16.08)
atteso("AST_W [cm2/m]", r2(staffe(8, 20)), 5.03)
atteso("AST_B [cm2/m]", r2(staffe(8, 20) + staffe(8, 10)), 15.08)
atteso("ASD [cm2]", r2(barre(4, 16)), 8.04)
atteso("ASL_W uniforme [cm2]", r2(barre(16, 16) + barre(12, 10)), 41.59)
atteso("ASL_W staffa vuota [cm2]", r2(barre(2, 10)), 1.57)

# the examples
atteso("AST_W esempio 9.60", r2(staffe(8, 9.60)), 10.47)
atteso("AST_W esempio 25.00", r2(staffe(8, 25.00)), 4.02)
atteso("ASL_W 30 fi 12", r2(barre(30, 12)), 33.93)
atteso("ASL_W 20 fi 10", r2(barre(20, 10)), 15.71)
