#!/usr/bin/env python3
"""The load equivalent to the vertical seismic action on the cantilevers of
a floor strip checked through the floor module
(CalcoloSolaio.SismaVerticaleDegliSbalzi).

Which cantilevers take the vertical component:
- NTC 2018 §7.2.2 (NTC 2008 §7.2.1): "elementi a mensola di luce superiore
  a 4 m" among the members whose design takes the vertical component;
- EN 1998-1 4.3.3.5.2 (1): "horizontal or nearly horizontal cantilever
  components longer than 5 m", where avg > 0.25 g; avg/ag = 0.90 at most
  (EN 1998-1 Table 3.4, type 1);
- every cantilever where the building's analysis takes it anyway.
The action: the cantilever's seismic weight G1 + G2 + psi2 Q (NTC 2018
§3.2.4 (3.2.17), §2.5.3 (2.5.5)) times the vertical design ordinate, read
at its plateau (NTC 2018 §3.2.3.2.2 (3.2.10), §3.2.3.5: the cantilever's
own vertical period is not known, the plateau is the largest ordinate),
in daN/m2, rounded up to the whole daN/m2 the floor data keep.
Hand arithmetic only: none of the program's code is used.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checkdata/test_calcolo_solaio.cpp",)

import math


def carico(sbalzi, norma, ag, sv, psi2, sismico=True, componente=False):
    """sbalzi: (span cm, G1, G2, Q) of each cantilever."""
    if not sismico or sv <= 0:
        return 0
    if componente:
        minima = 0.0
    elif norma in ("NTC2018", "DM2008"):
        minima = 400.0
    elif norma == "EC" and 0.90 * ag > 0.25:
        minima = 500.0
    else:
        return 0
    w = [g1 + g2 + psi2 * q for luce, g1, g2, q in sbalzi if luce > minima]
    return math.ceil(sv * max(w)) if w else 0


# The first support's outer side: G1 300, G2 100, Q 200; psi2 0.3 (a
# residential storey, NTC 2018 Tab. 2.5.I); plateau 0.25 g.
BASE = (450.0, 300.0, 100.0, 200.0)
CASI = (
    ("NTC 2018, 4.5 m", [BASE], "NTC2018", 0.20, False, True),
    ("4 m, not longer than 4 m", [(400.0,) + BASE[1:]], "NTC2018", 0.20, False, True),
    ("vertical component of the building", [(120.0,) + BASE[1:]], "NTC2018", 0.20, True, True),
    ("no seismic zone", [BASE], "NTC2018", 0.20, False, False),
    ("own loads G1 500, Q 300", [(450.0, 500.0, 100.0, 300.0)], "NTC2018", 0.20, False, True),
    ("D.M. 2008", [BASE], "DM2008", 0.20, False, True),
    ("Eurocodes, 4.5 m", [BASE], "EC", 0.30, False, True),
    ("Eurocodes, 5.5 m, ag 0.30 g", [(550.0,) + BASE[1:]], "EC", 0.30, False, True),
    ("Eurocodes, 5.5 m, ag 0.25 g", [(550.0,) + BASE[1:]], "EC", 0.25, False, True),
    ("older code", [BASE], "Norm1", 0.20, False, True),
    # The last support's right side: G1 300, G2 150, Q 420.4.
    ("two cantilevers, the larger", [BASE, (500.0, 300.0, 150.0, 420.4)], "NTC2018", 0.20, False, True),
)
for nome, sbalzi, norma, ag, componente, sismico in CASI:
    v = carico(sbalzi, norma, ag, 0.25, 0.3, sismico, componente)
    print(f"  {nome}: {v} daN/m2")
    atteso("carico", v, [115, 0, 115, 0, 173, 115, 0, 115, 0, 0, 145])
print(f"  zero vertical curve: {carico([BASE], 'NTC2018', 0.2, 0.0, 0.3)}")
atteso("curva nulla", carico([BASE], "NTC2018", 0.2, 0.0, 0.3), 0)
