"""Toolbars of the SI-ERC picking view: the camera's steps and the caption.

Not a structural figure: the view's own conventions. "Zoom avanti"
multiplies the zoom by 1.25 (and "Zoom indietro" by 0.8, its inverse); a
view from an axis sets zoom 1 and, from above, an elevation of 90 degrees;
the storey and frame chosen in the filter are captioned at x 132, y 26
pixels, joined by " - ".
(tests/modules/sierc/ui/test_sierc_ui.cpp, FinestraSierc.BarreDellaVistaEFiltroDiPianiETelai)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/ui/test_sierc_ui.cpp",)

atteso("passo di zoom avanti", 1.25, 1.25, 0)
atteso("zoom indietro inverso del passo avanti", 1.25 * 0.8, 1.0, 1e-12)
atteso("elevazione della vista dall'alto, oltre 80", 90 - 10, 80, 0)
atteso("didascalia: x", 132, 132, 0)
atteso("didascalia: y", 26, 26, 0)
