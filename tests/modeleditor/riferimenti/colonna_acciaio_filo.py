#!/usr/bin/env python3
"""Hand figures of a column turned from concrete to steel in the 3D editor
(test_punti_mod3d.cpp, ColonnaInAcciaioAncheNelRecordDelFilo).

Framed example: 50 x 50 cm columns of C25/30 (2500 daN/m3). The column of
fixed line 1 at storey 1 takes an HE 200 B entered as a plain I section
(b = h = 20 cm, web 0.9 cm, flanges 1.5 cm, no root fillets) of S275 at
7850 daN/m3. The self weight of a rigid joint zone is its length times the
section's area times the material's specific weight (NTC 2018 §3.1.2,
Tab. 3.1.I: reinforced concrete 25 kN/m3, steel 78.5 kN/m3).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modeleditor/test_punti_mod3d.cpp",)

zona = 40.0                       # cm, rigid zone length of the test
gamma_cls = 2500e-6               # daN/cm3
gamma_acc = 7850e-6               # daN/cm3
b = h = 20.0
tw, tf = 0.9, 1.5
area_he = 2 * b * tf + (h - 2 * tf) * tw
atteso("area HE 200 B senza raccordi [cm2]", area_he, 75.3, 1e-9)
atteso("peso zona rigida 50x50 cls [daN]", zona * 50 * 50 * gamma_cls, 250, 1e-9)
atteso("peso zona rigida HE 200 B [daN]", zona * area_he * gamma_acc, 23.6442, 1e-9)
