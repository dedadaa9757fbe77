"""A floor strip's scheme placed from the formwork plan's CAD editor, worked
by hand, for tests/drawings/test_editor_carpenteria_schemi.cpp and
tests/drawings/ui/test_carpenterie_editor_finestra.cpp.

examples/esempio.mvq, storey 1: each strip's scheme is the floor sheet's
frame (tests/drawings/riferimenti/solai.py and carpenterie_schemi.py work
it): two spans of 450 on beams 30 wide, floor 20+4 (Hs 24), bar cover 2,
margin M1 = 50:
    width  = max(15 + 450 + 450 + 15 - 2, 915) + 20 + 2 M1      = 1048
    height = R + 6 (Hs + 20) + M1, R = M2 + M1 + 3 M3 + 2 Hs + 2 D + 20,
             M2 = M3 = 30, D = max(50, Hs)                       = 652
The scheme extends right and down from its top-left corner, which is the
point clicked: at (100, -1500) the frame spans x 100 .. 1148 and
y -2152 .. -1500. Its bottom bars per span "1Ø12 L=478" (478 = 450 + 15 -
(-15 + 2)), two in the scheme.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_editor_carpenteria_schemi.cpp",
            "tests/drawings/ui/test_carpenterie_editor_finestra.cpp")

Hs, cop, wb, L, M1 = 24, 2, 30, 450, 50
W = atteso("larghezza schema", max(15 + L + L + 15 - 2, 915) + 20 + 2 * M1, 1048)
M2, M3, D = 30, 30, max(50, Hs)
R = 0 + M2 + M1 + 3 * M3 + 2 * Hs + 2 * D + 20
H = atteso("altezza schema", R + 6 * (Hs + 20) + M1, 652)
X, Y = 100, -1500
atteso("x sinistra", X, 100)
atteso("x destra", X + W, 1148)
atteso("y alto", Y, -1500)
atteso("y basso", Y - H, -2152)
atteso("ferro inferiore", (L + wb / 2) - (-wb / 2 + cop), 478)
atteso("ferri inferiori per schema", 2, 2)

# The pointer over a balcony of the balcony fixture (grid (0,0), (300,0),
# (700,0); loads overhanging 150 on the left normal (0, 1) of the beams'
# way along +x): the first balcony's cantilever lit up spans the beam's
# length along x and the overhang along y.
x_inizio, x_fine, sporto = 0, 300, 150
atteso("balcone x sinistra", x_inizio, 0)
atteso("balcone x destra", x_fine, 300)
atteso("balcone y bordo trave", 0, 0)
atteso("balcone y bordo libero", 0 + sporto, 150)
