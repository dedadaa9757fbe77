#!/usr/bin/env python3
"""The plinth body's cover taken from the model, for test_fondazioni_verifica.cpp
(FondazioniVerifica.CopriferroDelCorpoDalModello).

Footing B = 200 by L = 180, H = 60 cm, concrete fck 250 daN/cm² (24.52 MPa),
fctm 25.6496 daN/cm², bars fyk 4500 daN/cm². The cover c is the model's
"Copriferro Corpo Plinti" (4 cm by default, 6 as set by the engineer), the
clear cover to the bottom mesh (the cover is to the outermost bar, EN
1992-1-1 4.4.1.1(1), NTC 2018 §4.1.6.1.3): the lower layer's depth is
d = H - c - phi/2, with the bars laid for the least steel (18 mm under
4 cm, 16 mm under 6 cm) and, for the shear's size factor fixed before any
bar is laid, the least diameter of the preferences (12 mm). The program
took d = H - c before (and a fixed 5 cm before that, d = 55).

- Least bending steel along B (NTC 2018 §4.1.6.1.1, EN 1992-1-1 9.2.1.1):
  As,min = max(0.26 fctm / fyk, 0.0013) · B · d.
- Shear of the body without shear reinforcement (NTC 2018 §4.1.2.3.5.1,
  eq. 4.1.23, EN 1992-1-1 6.2.2): vmin = 0.035 k^1.5 fck^0.5 (N/mm²),
  k = 1 + sqrt(200 / d[mm]) <= 2.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_fondazioni_verifica.cpp",)

B, H = 200.0, 60.0
fck, fctm, fyk = 250.0, 25.6496, 4500.0
fckN = 0.0980665 * fck


def figure(c, fi_min, fi_laid):
    rho = max(0.26 * fctm / fyk, 0.0013)
    k = min(1 + math.sqrt(200 / (10 * (H - c - fi_min / 20))), 2.0)
    return 0.035 * k ** 1.5 * math.sqrt(fckN), rho * B * (H - c - fi_laid / 20)


for c, fi in ((4.0, 18), (6.0, 16)):
    vmin, As_min = figure(c, 12, fi)
    atteso("vmin [N/mm²]", vmin, [0.3510112, 0.3546843], 1e-6)
    atteso("As,min [cm²]", As_min, [16.33141, 15.76826], 1e-4)
# The fixed 5 cm the check used before (d = 55) gave vmin 0.351729 N/mm²
# and As,min 16.30175 cm², whichever cover the model had; d = H - c gave
# 0.349950 and 16.59814 (4 cm), 0.353560 and 16.00535 (6 cm).
