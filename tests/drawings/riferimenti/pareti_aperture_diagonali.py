"""The diagonal bars of the coupling-beam lintels of the walls example's
fifth wall (storey 1: 500 long, one panel cast from 0 to 300, cover 3,
C25/30 and B450C; windows 120 wide at 100 and 300, the lintels over them
from 230 to 300 and those under them from 0 to 90; cages of 6 phi 12, 12.5
deep between their edge rows' axes, the check's sin alpha 0.3627639 over
the windows and 0.4779549 under them), worked by hand from those data.

Each end of a diagonal bar runs into its pier 50 % longer than the
anchorage length of EN 1992-1-1 (EN 1998-1 5.5.3.5(3)b):
- EN 1992-1-1 8.4.2 (8.2): fbd = 2.25 eta1 eta2 fctd, fctd = fctk,0.05 /
  gamma_c (alpha_ct = 1); fctk,0.05 = 0.7 x 0.30 fck^(2/3) (3.1.2, Table
  3.1); eta2 = 1 (phi <= 32); eta1 = 1 in good bond; in poor bond, under
  the example's code (NTC 2018 §4.1.2.1.1.4), the good-bond fbd divided
  by 1.5 (the Eurocodes' eta1 0.7 gave 93.4025 and 94 an end, 133.7727 m);
- 8.4.2(2), Fig. 8.2 c): the pier is cast 3000 mm deep to the panel's
  top, so a horizontal bar lies in good bond only at least 300 mm below
  that top (the cage's upper bars, half the cage depth over its axis);
- 8.4.3 (8.3): lb,rqd = (phi / 4) sigma_sd / fbd, sigma_sd = fyd = fyk / 1.15;
- 8.4.4 (8.4): lbd = alpha1 ... alpha5 lb,rqd, every alpha 1 (a straight
  bar, its cover not counted), at least lb,min = max(0.3 lb,rqd, 10 phi,
  100 mm) (8.6);
- never less than the plain anchorage of the wall sheet, max(40 phi, lbd
  in good bond) = 48 cm for phi 12;
- rounded up to the whole centimetre (the schedule's stretches).
The anchorage runs straight into the pier from its face; where the pier
ends first (3 from the wall's end: the cover) the bar turns along the
wall's end towards the lintel's middle by the length still missing.
Developed length of a bar: its two anchorages plus the clear span along
the bar, 120 / cos alpha.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pareti_aperture_disegno.cpp",)

L, c, z0, H = 500.0, 3.0, 0.0, 300.0
fck, fyk, gc, gs = 25.0, 450.0, 1.5, 1.15
phi, hc = 12, 12.5
fctk = 0.7 * 0.30 * fck ** (2.0 / 3.0)
fyd = fyk / gs


def lbd_mm(buona):
    fbd = 2.25 * 1.0 * fctk / gc / (1.0 if buona else 1.5)
    lbrqd = phi / 4 * fyd / fbd
    return max(lbrqd, 0.3 * lbrqd, 10 * phi, 100.0)


semplice = max(40 * phi / 10, lbd_mm(True) / 10)
atteso("ancoraggio semplice", semplice, 48.0, 1e-9)


def ancoraggio(y_asse):
    """Rounded up to the whole centimetre, as the schedule lists each
    stretch of a bar to the centimetre and its length as their sum."""
    buona = (z0 + H) - (y_asse + hc / 2) >= 30.0
    return math.ceil(max(semplice, 1.5 * lbd_mm(buona) / 10)), buona


a_buona, a_scarsa = 1.5 * lbd_mm(True) / 10, 1.5 * lbd_mm(False) / 10
atteso("1.5 lbd buona aderenza", a_buona, 65.3818, 1e-3)
atteso("1.5 lbd aderenza scarsa", a_scarsa, 98.0726, 1e-3)

# (from, to, base, top, sin alpha) of the four lintels, in the sheet's order.
travi = [(100.0, 220.0, 230.0, 300.0, 0.3627639), (100.0, 220.0, 0.0, 90.0, 0.4779549),
         (300.0, 420.0, 230.0, 300.0, 0.3627639), (300.0, 420.0, 0.0, 90.0, 0.4779549)]
lunghezze, sx, dx, gambe = [], [], [], []
for da, a, zb, zt, sn in travi:
    cs = math.sqrt(1 - sn * sn)
    ym = (zb + zt) / 2
    y1, y2 = ym - (a - da) / 2 * sn / cs, ym + (a - da) / 2 * sn / cs
    # the rising bar: its left end low (y1), its right end high (y2)
    (al, bl), (ar, br) = ancoraggio(y1), ancoraggio(y2)
    xb = min(a + ar, L - c)
    gambe.append(ar - (xb - a))
    lunghezze.append(al + (a - da) / cs + ar)
    sx.append(al)
    dx.append(ar)
    print(f"trave {da}-{a} {zb}-{zt}: y {y1:.4f} {y2:.4f}, ancoraggi {al:.4f} ({'buona' if bl else 'scarsa'}) "
          f"{ar:.4f} ({'buona' if br else 'scarsa'}), L {al + (a - da) / cs + ar:.4f}, gamba {gambe[-1]:.4f}")
for k in range(4):
    atteso("ancoraggio sinistro", sx[k], [66, 66, 66, 66])
    atteso("ancoraggio destro", dx[k], [99, 66, 99, 66])
    atteso("lunghezza diagonale", lunghezze[k], [293.7718, 268.6145, 293.7718, 268.6145], 1e-3)
    atteso("lunghezza in distinta", round(lunghezze[k]), [294, 269, 294, 269])
    # The right lintel over the window: its rising bar's high end meets the
    # wall's end at 497 after 77 and turns down by the 22 still missing.
    atteso("gamba", gambe[k], [0, 0, 22, 0], 1e-9)
# Before: 40 phi = 48 at every end, 224.77 and 232.61 a bar.
for k in range(2):
    da, a, _, _, s_ = travi[k]
    print(f"prima: {96 + (a - da) / math.sqrt(1 - s_ * s_):.4f}")
# The bill's phi 12 diagonals of the wall: 12 bars a lintel.
atteso("metri diagonali", sum(12 * x / 100 for x in lunghezze), 134.9727, 1e-3)
