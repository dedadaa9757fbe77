"""Hoops of a beam section laid from the stirrup legs
(tests/drawings/editor/test_editor_staffe.cpp, StaffeDellaSezioneDaiBracci).

Span 1 of beam line 1 of the example building: 30 x 50 cm, clear cover 3 cm,
stirrups Ø8, longitudinal bars Ø14. The legs of a stirrup stand at the bars
they hold (NTC 2018 §4.1.6.1.1 and EN 1992-1-1 9.2.2: every leg holds a
bar; the bars of a face evenly spaced between the corner bars). The record
keeps each hoop through the centres of the bars it holds, about the
section's middle, in mm: the perimeter hoop through the corner bars at
b/2 - (c + ds + dl/2) and h/2 - (c + ds + dl/2); with n legs the n bars of
the face evenly spaced, the inner hoops joining bars 2-3, 4-5, ... of the
face (one hoop for every two legs beyond the perimeter's).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/editor/test_editor_staffe.cpp",)

b, h, c, ds, dl = 300.0, 500.0, 30.0, 8.0, 14.0
xa = b / 2 - (c + ds + dl / 2)
ya = h / 2 - (c + ds + dl / 2)
atteso("perimeter hoop, half width (mm)", xa, 105.0, 1e-9)
atteso("perimeter hoop, half depth (mm)", ya, 205.0, 1e-9)

# Every inner hoop in turn: 4 legs, then the two of 6 legs.
for n in (2, 4, 6):
    barre = [-xa + 2 * xa * i / (n - 1) for i in range(n)]
    for k in range(1, (n - 2) // 2 + 1):
        atteso("inner hoop, left side (mm)", barre[2 * k - 1], [-35.0, -63.0, 21.0], 1e-9)
        atteso("inner hoop, right side (mm)", barre[2 * k], [35.0, -21.0, 63.0], 1e-9)
