"""Places of the editor's overlay (tests/drawings/editor/test_editor_schema.cpp).

The diagram band of a section lies BaseYSchema above its axis point plus half
the section height over the cosine of the slope: Yb = y + 200 + h / (2 cos a);
the outcome mark is a circle of radius 5 centred 7 above Yb. A support block
is the column width wide and 100 either side of the support level raised by
BaseYSchema.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/editor/test_editor_schema.cpp",)

y, h, alzo = 275.0, 50.0, 0.0
yb = y + 200 + h / (2 * math.cos(alzo))
atteso("centro del segno d'esito", yb + 7, 507)
atteso("altezza del blocco d'appoggio", 2 * 100, 200)
atteso("larghezza del blocco d'appoggio", 40, 40)
