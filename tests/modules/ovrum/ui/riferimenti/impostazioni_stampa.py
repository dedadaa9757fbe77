#!/usr/bin/env python3
"""Hand figures of the print-settings window
(tests/modules/ovrum/ui/test_ovrum_ui.cpp,
FinestraImpostazioniStampa.SceltePortateNelDocumento; the rules alone in
tests/modules/ovrum/test_ovrum_stampa.cpp, ImpostazioniStampa.RegoleDellaFinestra).

No code clause: these are the program's own rules and the RTF unit.
A margin in cm is written in twips: 1 inch = 2.54 cm = 1440 twips, rounded
to the nearest. A title-block picture larger than 326 x 290 pixels is
fitted by k = min(290 / h, 326 / w), each side rounded.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/ovrum/ui/test_ovrum_ui.cpp", "tests/modules/ovrum/test_ovrum_stampa.cpp")

# The left margin of 3.5 cm: 3.5 x 1440 / 2.54 = 1984.25 twips.
atteso("margine sinistro [twip]", round(3.5 * 1440 / 2.54), 1984)

# A picture of 652 x 290: k = min(290/290, 326/652) = 0.5.
w, h = 652, 290
k = min(290 / h, 326 / w)
atteso("larghezza adattata", round(w * k), 326)
atteso("altezza adattata", round(h * k), 145)

# A picture of 1200 x 800: k = min(290/800, 326/1200) = 0.27167; 800 k = 217.3.
w, h = 1200, 800
k = min(290 / h, 326 / w)
atteso("larghezza adattata 1200", round(w * k), 326)
atteso("altezza adattata 800", round(h * k), 217)
