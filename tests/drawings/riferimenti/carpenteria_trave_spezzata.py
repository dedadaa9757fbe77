#!/usr/bin/env python3
"""Hand reference of CarpenterieTelaio.TraveSpezzataDisegnataConTuttiIPezzi
(test_carpenterie.cpp): the formwork plan of the beam on grid lines 1-2,
(0, 0) to (500, 0), split by the 3D editor at x = 200.

The columns are 30 x 30 about the grid points, so a beam's faces stop at
x = 15 and x = 485. A piece is drawn as wide as its own section, its faces
at +- half its width about the beam's axis (y = 0).

- one section (30 cm) on both pieces: the faces run 15 .. 485, as the beam
  not split, and nothing crosses the beam at the joint;
- the second piece 18 cm wide: faces at +-15 from 15 to 200, at +-9 from
  200 to 485; at the joint the step from 15 to 9 on either side;
- the second piece deleted: faces at +-15 from 15 to 200, the end closed
  across the full 30 cm width, nothing drawn from 200 on.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_carpenterie.cpp",)

L, giunto, colonna = 500.0, 200.0, 30.0
b1, b2 = 30.0, 18.0
inizio, fine = colonna / 2, L - colonna / 2

faccia_intera = fine - inizio
atteso("facce a 15, una sezione", faccia_intera, 470)

faccia_primo = giunto - inizio
faccia_secondo = fine - giunto
gradino = 2 * (b1 - b2) / 2
atteso("facce a 15, primo pezzo", faccia_primo, 185)
atteso("facce a 9, secondo pezzo", faccia_secondo, 285)
atteso("gradini al giunto", gradino, 12)

chiusura = b1
atteso("chiusura del primo pezzo", chiusura, 30)
print("faces %.0f; %.0f + %.0f, steps %.0f; closed end %.0f cm" % (faccia_intera, faccia_primo, faccia_secondo, gradino, chiusura))
