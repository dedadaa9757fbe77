"""The temporary props under a cast balcony slab (kind 0), worked by hand,
for tests/checkdata/test_ferri_balcone.cpp (PuntelliDelSolaioGettato).

The balcony of the fixture: 150 out from the beam 1-2 of the example
(30 wide), no semi-solid band at the support (dfsp 0). The floor type gives
the props' spacing p = 50 cm. The scheme marks them past the support's half
width and the band, over L = Lc - bs/2 - dfsp = 150 - 15 - 0 = 135:
n = round(L / p) + 2 = round(2.7) + 2 = 5 marks, evenly over L (the first
at the band's end, the last at the tip): 135 / 4 = 33.75 apart; the note
"App. 1/50 cm" beside the first.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_ferri_balcone.cpp",)

Lc, bs, dfsp, p = 150.0, 30.0, 0.0, 50.0
L = Lc - bs / 2 - dfsp
n = round(L / p) + 2
atteso("segni dei puntelli", n, 5)
atteso("distanza fra i segni", L / (n - 1), 33.75)
atteso("tratto", L, 135.0)
