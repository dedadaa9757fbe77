"""Where the bars of the example's first beam line of storey 1 lie in its
elevation, by hand (EN 1992-1-1 4.4.1.1(1), NTC 2018 4.1.6.1.3: the
cover is the clear distance from the concrete face to the outer surface
of the nearest bar, the stirrup).

The model's cover of elevation beams in examples/esempio.mvq: c = 3.0 cm
to the stirrup. The line's stirrups are Ø8, its largest main (corner) bar
Ø14, its sections 50 cm deep, its top face at 320 cm. A main bar's axis
lies c + φst + φ/2 below the face it is near: top bars at 320 - a, bottom
bars at 320 - h + a; the vertical legs in the end columns a inside their
faces. Before, the bars were drawn with their axis at c (1.5 cm of clear
cover to the stirrup).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/travate/test_ferri_prospetto.cpp", "tests/drawings/editor/test_editor_binari.cpp",
            "tests/drawings/editor/test_editor_sessione.cpp")

c = 3.0          # cm, clear cover to the stirrup
fi_staffa = 8    # mm
fi_barra = 14    # mm
h = 50.0         # cm
quota = 320.0    # cm, top face

a = c + fi_staffa / 10 + fi_barra / 20
atteso("asse dalla faccia [cm]", a, 4.5, 1e-9)
atteso("ferri superiori [cm]", quota - a, 315.5, 1e-9)
atteso("ferri inferiori [cm]", quota - h + a, 274.5, 1e-9)
# The clear cover the old drawing (axis at c) left to the stirrup:
# c - φ/2 - φst = 1.5 cm.
