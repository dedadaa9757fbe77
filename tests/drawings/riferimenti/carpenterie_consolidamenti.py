"""Strengthening strips of an existing building's plan worked by hand, for
tests/drawings/test_carpenterie_fondazioni.cpp (StrisceDiCalcestruzzoAggiunto,
TraveSpezzataStrisciaPerPezzo).

A strip is the band between two parallels of the beam's axis (the left of
the axis' direction positive):
- foundation beam (inverted tee: web D1 = 40, footing overhangs D2 = D3 =
  30) along y = 0 from x = 0 to 500, widened by E1 = 20 on its first side
  and not on the second: the added concrete runs from the web's face at
  D1/2 = 20 to D1/2 + D2 + E1 = 70 from the axis (the footing widened
  beyond its overhang), no strip on the second side;
- rectangular beam with a top strengthening of width W = 30 along y = 400:
  the band W/2 = 15 each side of the axis, 385 to 415;
- a rectangular beam whose only strengthening is the foundation widening,
  and a beam without strengthening: no strip;
- a beam along y = 0 from x = 0 to 500 split at x = 200, one piece with the
  30 band on top and the other without: the band runs along the strengthened
  piece only (0 .. 200 or 200 .. 500), 15 each side of the axis.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_carpenterie_fondazioni.cpp",)

D1, D2, E1 = 40.0, 30.0, 20.0
atteso("faccia dell'anima", D1 / 2, 20)
atteso("limite dell'allargamento", D1 / 2 + D2 + E1, 70)
W, y = 30.0, 400.0
atteso("banda sopra", y + W / 2, 415)
atteso("banda sotto", y - W / 2, 385)
atteso("banda del pezzo, lato", W / 2, 15)
L, giunto = 500.0, 200.0
for da, a in ((0.0, giunto), (giunto, L)):
    atteso("inizio della banda del pezzo", da, [0, 200])
    atteso("fine della banda del pezzo", a, [200, 500])
