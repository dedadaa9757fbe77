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

# The envelope scale: 80 drawing units for the larger of the largest
# envelope value and the largest resistance. Moments from daN·cm to daN·m.
m_max = max(abs(-200000), abs(150000)) / 100
atteso("M massimo (daN·m)", m_max, 2000)
atteso("scala con resistenza 4000", 80 / max(4000, m_max), 0.02)
atteso("scala senza resistenza", 80 / max(0, m_max), 0.04)
v_max = max(abs(-3000), abs(5000))
atteso("V massimo (daN)", v_max, 5000)
atteso("scala del taglio", 80 / max(2500, v_max), 0.016)
atteso("scala delle tensioni ammissibili", 80 / 6, 13.333333, 1e-5)

# The envelope beyond the resistance: sagging moment 3000 daN·m against a
# resisting 2000 daN·m, drawn at 0.02 units per daN·m over 200 units.
atteso("area oltre la resistenza", (3000 - 2000) * 0.02 * (300 - 100), 4000, 1e-6)

# Ratio diagram: point at Yb + ratio * scale, the reference line at ratio 1,
# the value written 10 above its point.
yb = 275 + 200 + 50 / 2
atteso("rapporto 0.5", yb + 0.5 * 50, 525)
atteso("rapporto 1.2", yb + 1.2 * 50, 560)
atteso("riferimento 1", yb + 1 * 50, 550)
atteso("etichetta", yb + 0.5 * 50 + 10, 535)
