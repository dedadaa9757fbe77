#!/usr/bin/python3
"""Reference figures of the top bars of a beam span at an end support, given
bar by bar as a beam line lays them (test_barre_appoggio_estremo.cpp, and
the frame example's first span in
tests/drawings/editor/test_editor_barre_appoggio.cpp). Plain Python.

The bar runs past the support's face into the column to its far face less
the cover, then bends down into a leg. The check section at the face
counts the share of the bar's force its length beyond the face develops:

- design anchorage length (NTC 2018 §4.1.2.1.1.4; EN 1992-1-1 8.4.2, 8.4.3):
  lbd = (phi/4) fyd / fbd, fbd = 2.25 eta1 eta2 fctk / gamma_c, fctk =
  0.7 * 0.30 fck^(2/3), gamma_c 1.5; top bars of a beam deeper than 25 cm
  in poor bond: fbd / 1.5 under the Italian code, eta1 = 0.7 under the
  Eurocode (EN 1992-1-1 8.4.2 (2)); the alpha factors of 8.4.4 taken as 1
  (no credit for the bend: alpha1 = 0.7 asks cd > 3 phi, which the side
  cover of a beam's bars in a column seldom gives, EN 1992-1-1 table 8.2);
- a bent bar's anchorage measured along its centre line (EN 1992-1-1 8.4.3
  (3), figure 8.1 a): the straight run past the section plus the leg,
  each 90 degree bend round its mandrel (EN 1992-1-1 8.3, table 8.1N: 4 phi
  up to 16 mm) shortening the two legs to the corner by (2 - pi/2) r, r the
  mandrel's radius plus half the bar;
- the force grows linearly from the bar's end over lbd (EN 1992-1-1 9.2.1.3
  (3), figure 9.2), the section at the face of the end support is where
  the hogging steel must be anchored from (EN 1992-1-1 9.2.1.4 (3): the
  anchorage measured from the line of contact with the support; NTC 2018
  §4.1.6.1.4: bars carried past the section of their greatest stress far
  enough to be anchored).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_barre_appoggio_estremo.cpp", "tests/drawings/editor/test_editor_barre_appoggio.cpp")

fck, fyk = 25.0, 450.0  # MPa
fyd = fyk / 1.15
fctk = 0.7 * 0.30 * fck ** (2.0 / 3.0)


def lbd(phi_mm, eta1):
    fbd = 2.25 * eta1 * fctk / 1.5
    return phi_mm / 10.0 / 4.0 * fyd / fbd  # cm


def perdita_piega(phi_mm):
    # one 90 degree bend: the centre line round the mandrel against the corner
    r = (2.0 if phi_mm <= 16 else 3.5) * phi_mm / 10.0 + phi_mm / 20.0
    return (2.0 - math.pi / 2.0) * r


def area(n, phi_mm):
    return n * math.pi * (phi_mm / 10.0) ** 2 / 4.0


# --- the hand-made span: 30 x 50, cover to the bar axes 4 cm, supports 30
# cm wide, 2 D16 on top run 30 - 4 = 26 cm past the face, leg 50 - 2 * 4 =
# 42 cm down.
l_ntc = lbd(16, 1.0 / 1.5)
l_ec = lbd(16, 0.7)
# lbd 87.176 cm (NTC), 83.024 cm (EC)
gamba = 42.0 - perdita_piega(16)  # the leg along the centre line, one bend
As = area(2, 16)
atteso("As 2D16", As, 4.0212, 1e-4)
for lb, oltre in ((l_ntc, gamba), (l_ntc, 0.0), (l_ec, gamba)):
    quota = min(1.0, (26.0 + oltre) / lb)
    atteso("As sviluppata al filo", quota * As, [3.0574, 1.1993, 3.2104], 1e-3)
    # where the whole force is reached, from the face
    atteso("fine dell'ancoraggio", lb - 26.0 - oltre, [20.893, 61.176, 16.741], 1e-3)

# --- the frame example, first beam line, first span: 30 x 50, columns 50
# cm wide, top 4 D14 from 20.5 cm past the first column's axis (its far
# face less the cover, 4.5 cm), bent down 39.6 cm and in again (the
# layout's polyline, cm): by hand the length past the run's end and past
# the column's inner face, 25 cm from the axis. The layout anchors the bar
# at the Italian code's poor bond, fbd / 1.5: its return is 12.5464 cm at
# the Eurocodes' eta1 = 0.7 lengthened by the difference of the two lbd.
l14 = lbd(14, 1.0 / 1.5)
# lbd 76.28 cm (72.65 at eta1 0.7)
ritorno = 12.5464 + l14 - lbd(14, 0.7)  # 16.1787
# its end 20.5 - 16.1787 cm before the column's axis
atteso("fine del ritorno prima dell'asse", 20.5 - ritorno, 4.3213, 1e-3)
oltre14 = 39.6 + ritorno - 2 * perdita_piega(14)
atteso("oltre la corsa, D14", oltre14, 52.7743, 1e-3)
dal_filo = 25.0 + 20.5 + oltre14
# 94.642 cm past the face
# developed whole at the face: the run's and the editor's MRd (7595.36
# daN m with the section's axial tension) stand; without the leg the
# share would be 45.5 / lbd:
atteso("quota senza gamba", (25.0 + 20.5) / l14, 0.5965, 5e-4)
atteso("quota con la gamba", min(1.0, dal_filo / l14), 1.0, 1e-9)
