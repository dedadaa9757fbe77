"""Figures of the single-bar window on beam line 1 of the example (tests/drawings/ui/test_finestra_ferro_singolo.cpp).

The design anchorage length of a bottom bar Ø14 of B450C in C25/30, good
bond (a bottom bar, EN 1992-1-1 Fig. 8.2), straight end, cover not counted
(alpha = 1): NTC 2018 §4.1.2.1.1.4, EN 1992-1-1 8.4.3 (8.3), 8.4.4 (8.4).
The stretch drags the end 50 cm back along the level bottom track; the web
group of 4 bars lies in two layers a third of the web's height apart.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/ui/test_finestra_ferro_singolo.cpp",)

fi = 14.0  # mm
fyk, gamma_s = 450.0, 1.15  # MPa
fck, gamma_c = 25.0, 1.5
fctk = 0.7 * 0.30 * fck ** (2 / 3)  # NTC 2018 §11.2.10.2
eta1, eta2 = 1.0, 1.0  # good bond; fi <= 32 mm
fbd = 2.25 * eta1 * eta2 * fctk / gamma_c
lb_rqd = fi / 4 * (fyk / gamma_s) / fbd  # mm
lbd = max(lb_rqd, 0.3 * lb_rqd, 10 * fi, 100)  # (8.4) with alpha = 1, floor (8.6)
atteso("ancoraggio di progetto Ø14 [cm]", lbd / 10, 50.86, 0.02)

atteso("accorciamento del corpo [cm]", 50, 50)
atteso("ferri di parete per faccia", 4 / 2, 2)
