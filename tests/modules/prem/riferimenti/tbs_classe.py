#!/usr/bin/env python3
"""Hand figures of the TBS beam line (tests/modules/prem/test_prem_tbs_classe.cpp).
Units mm.

The example span: 500 cm axis span, "S" at 15 cm, "D" at 485 cm (clear span
4700 mm), section 300 x 400 mm, typology TBS3 (top cover 25, plate 30, side
cover 25, plate length 20, support length 100, lattice pitch 400, running
stirrups at 250, diameter 8, chords 16).

- Lattice height: section height less top cover and plate (TBS1, TBS3) or
  base (TBS2); width: section width less twice the side cover.
- Support stirrups at the least of 225, (H - cover) / 4, 24 stirrup
  diameters and 8 chord diameters (NTC 2018 7.4.6.2.1 for the critical zones
  of beams: a quarter of the depth, 24 stirrup diameters, 8 longitudinal
  diameters, 225 mm), over a stretch as long as the section is deep plus two.
- Running stirrups over what the support stirrups leave of the clear span.
- Lattice nodes: halved pitch over n modules at each end, the remainder over
  the n transition modules (see travate_prem.py).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/prem/test_prem_tbs_classe.cpp",)

H, B = 400.0, 300.0
atteso("altezza reticolare TBS3", H - 25 - 30, 345.0)
atteso("larghezza reticolare", B - 2 * 25, 250.0)
atteso("altezza reticolare TBS2", H - 25 - 10, 365.0)

passo = min(250, 225)
passo = round(min((H - 25) / 4, passo))
passo = round(min(passo, 24 * 8))
passo = round(min(passo, 8 * 16))
atteso("passo staffe d'appoggio", passo, 94)
n_app = max(math.ceil(H / passo) + 2, 4)
atteso("staffe d'appoggio", n_app, 7)
x = 4700 - 2 * (n_app - 1) * passo
atteso("staffe correnti", round(x / 250) - 1, 13)
atteso("staffe 450/100", math.ceil(450 / 100) + 2, 7)
atteso("passo 500", round((500 - 25) / 4), 119)
atteso("staffe senza tratti d'appoggio", round(5000 / 250) - 1, 19)

# End of the halved pitch: the lattice starts 10 - 100 = -90 mm from the "S"
# face and runs 4700 + 2 (100 - 10) mm; n = 2, pitch 400.
L, P, n = 4880.0, 400.0, 2
T = math.floor(L / P)
r = P / 2 + (L - T * P) / n
x_fine = -90 + 2 * (P / 2 / 2) + 2 * (r / 2)
atteso("fine passo dimezzato sinistra", 15 + x_fine / 10, 50.0)
atteso("fine passo dimezzato destra", 15 + (-90 + L - (x_fine + 90)) / 10, 450.0)
