#!/usr/bin/env python3
"""Hand values of uniform vertical bars over the panels of a wall with
openings (test_pareti_inviluppi_aperture.cpp).

The preferences' "uniform diameters": a lower panel never gets vertical bars
thinner than a panel above it of the same thickness; "uniform spacings":
no pier's rows farther apart than the closest rows of the wall. A pier whose
diameter is raised is laid again with that diameter in the fewest rows that
hold its area: at least the least ratio rho*L*t (both faces, NTC 2018
§7.4.6.2.4: 1 % in the critical zone of a seismic wall, else 0.2 %
§4.1.6.1.4) and no two rows more than 30 cm apart (§7.4.6.2.4); the end rows
inside the provisional 8 mm horizontal bars that close round them, at cover
+ 0.8 + half a bar from the pier's ends (EN 1992-1-1 9.6.3(1) with
4.4.1.1(1), NTC 2018 §4.1.6.1.3: the cover is to the outermost bar).

Fixture: three storeys of 300 cm, a wall 400 x 30, cover 3 cm, critical
zone 300 cm (the first storey); storeys 1 and 2 with a door 100 wide at 100
(piers 100 and 200 cm), storey 3 with a door 140 wide at 60 (piers 60 and
200). Their own design (no uniformity) lays Ø14 and Ø24 in storey 1, Ø14 and
Ø26 in storey 2, Ø10 and Ø16 in storey 3. With uniform diameters storey 1
takes Ø26 (storey 2's largest) and storey 2 Ø16 (storey 3's largest).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_inviluppi_aperture.cpp",)

C = 3.0
T = 30.0
SMAX = 30.0
FIH = 8  # the provisional horizontal bars (mm)


def righe(L, fi, rho):
    a = 2 * math.pi * (fi / 20.0) ** 2          # one row, both faces
    inset = C + FIH / 10 + fi / 20.0
    n_area = math.ceil(rho * L * T / a - 1e-12)
    # the section engine's rows: the largest spacing over L - inset
    n_passo = math.ceil((L - inset) / SMAX - 1e-12) + 1
    n = max(n_area, n_passo, 2)
    return n, (L - 2 * inset) / (n - 1), n * a


# Bounds of the panels, bottom first: the largest diameter above of the
# same thickness.
own = [(14, 24), (14, 26), (10, 16)]
floors = [max(max(p) for p in own[i + 1:]) if i + 1 < len(own) else 0 for i in range(len(own))]
atteso("floor storey 1", floors[0], 26)
atteso("floor storey 2", floors[1], 16)

# Storey 1, critical zone (1 %): pier 100 and pier 200 at Ø26.
n, s, a = righe(100, 26, 0.01)
atteso("storey 1 pier 1 rows", n, 5)
atteso("storey 1 pier 1 spacing", s, 22.45, 1e-4)
atteso("storey 1 pier 1 area", a, 53.092916, 1e-5)
n, s, a = righe(200, 26, 0.01)
atteso("storey 1 pier 2 rows", n, 8)
atteso("storey 1 pier 2 spacing", s, 27.114286, 1e-5)
atteso("storey 1 pier 2 area", a, 84.948665, 1e-5)
# Storey 2, outside the critical zone (0.2 %): pier 100 at Ø16.
n, s, a = righe(100, 16, 0.002)
atteso("storey 2 pier 1 rows", n, 5)
atteso("storey 2 pier 1 spacing", s, 22.7, 1e-4)
atteso("storey 2 pier 1 area", a, 20.106193, 1e-5)
