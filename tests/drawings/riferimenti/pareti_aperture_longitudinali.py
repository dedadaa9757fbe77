"""The top and bottom bars of the lintels of walls with openings, anchored
into the piers by the code's anchorage length with the bond where they lie,
worked by hand.

Walls example, fifth wall (storey 1: 500 long, one panel cast from 0 to
300, cover 3, C25/30 and B450C, the wall's count 40 diameters; windows 120
wide at 100 and 300, the lintels over them from 230 to 300 and those under
them from 0 to 90; 3 phi 12 top and bottom, phi 10 stirrups).

- EN 1992-1-1 8.4.2 (8.2): fbd = 2.25 eta1 eta2 fctd, fctd = fctk,0.05 /
  gamma_c; fctk,0.05 = 0.7 x 0.30 fck^(2/3) (Table 3.1); eta2 = 1 (phi <=
  32); eta1 = 1 in good bond; in poor bond, under the example's code (NTC
  2018 §4.1.2.1.1.4), the good-bond fbd divided by 1.5 (the Eurocodes'
  eta1 0.7 gave 62.2683, 63 an end and 53.64 m);
- 8.4.2(2), Fig. 8.2 c): the pier is cast 3000 mm deep to the panel's top,
  so a horizontal bar lies in good bond only at least 300 mm below that top;
- 8.4.3 (8.3): lb,rqd = (phi / 4) fyd / fbd, fyd = fyk / 1.15;
- 8.4.4 (8.4): lbd = lb,rqd (a straight bar, every alpha 1), at least
  lb,min = max(0.3 lb,rqd, 10 phi, 100 mm) (8.6);
- never less than the wall's plain anchorage max(40 phi, lbd in good bond)
  (the preferences' count of diameters is the user's floor);
- rounded up to the whole centimetre (the schedule's stretches).
The bar's axis: c + phi_st + phi/2 inside the lintel's faces. Developed
length: the two anchorages plus the clear span 120.

Second case, the drawing tests' wall without materials (500 long, cover 3,
windows 120 at 100 and 300, piers [0,100] [220,300] [420,500], lintels 3
phi 14 with phi 8 stirrups), the count of diameters raised to 60: 84 cm an
end. The right lintel's bars meet the wall's end at 497 after 77 and turn
towards the lintel's middle by the 7 still missing (top bars down, bottom
bars up, each the other way only where that alone has the room); raised
to 255 (357 cm, the most the wall's count holds), the left lintel's bottom
bar over the window would need a leg of 357 - 97 = 260 where the pier holds
62.5 up and 231.5 down: the sheet says so.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pareti_aperture_disegno.cpp",)

L, c, z0, H = 500.0, 3.0, 0.0, 300.0
fck, fyk, gc, gs = 25.0, 450.0, 1.5, 1.15
phi, phis = 12, 10
fctk = 0.7 * 0.30 * fck ** (2.0 / 3.0)
fyd = fyk / gs


def lbd_mm(buona):
    fbd = 2.25 * 1.0 * fctk / gc / (1.0 if buona else 1.5)
    lbrqd = phi / 4 * fyd / fbd
    return max(lbrqd, 0.3 * lbrqd, 10 * phi, 100.0)


semplice = max(40 * phi / 10, lbd_mm(True) / 10)
print(f"lbd buona aderenza {lbd_mm(True) / 10:.4f} (under the floor 48)")
atteso("lbd aderenza scarsa", lbd_mm(False) / 10, 65.3817, 1e-3)
atteso("ancoraggio buona aderenza", max(semplice, lbd_mm(True) / 10), 48.0, 1e-9)
atteso("ancoraggio aderenza scarsa", max(semplice, lbd_mm(False) / 10), 65.3817, 1e-3)


def ancoraggio(y):
    buona = (z0 + H) - y >= 30.0
    return math.ceil(max(semplice, lbd_mm(buona) / 10) - 1e-3)


r = c + phis / 10 + phi / 20
# (from, to, base, top) in the sheet's order; per lintel its bottom and top bar.
travi = [(100.0, 220.0, 230.0, 300.0), (100.0, 220.0, 0.0, 90.0),
         (300.0, 420.0, 230.0, 300.0), (300.0, 420.0, 0.0, 90.0)]
for da, a, zb, zt in travi:
    for y in (zb + r, zt - r):
        an = ancoraggio(y)
        x1, x2 = da - an, a + an
        assert x1 >= c and x2 <= L - c
        print(f"trave {da}-{a} {zb}-{zt} y {y:.1f}: ancoraggio {an}, da {x1} a {x2}, L {x2 - x1}, prima {120 + 96}")
for _, _, zb, zt in travi:
    atteso("y inferiore", zb + r, [234.6, 4.6, 234.6, 4.6], 1e-9)
    atteso("y superiore", zt - r, [295.4, 85.4, 295.4, 85.4], 1e-9)
    atteso("ancoraggio inferiore", ancoraggio(zb + r), [48, 48, 48, 48])
    atteso("ancoraggio superiore", ancoraggio(zt - r), [66, 48, 66, 48])
    atteso("lunghezza inferiore", 120 + 2 * ancoraggio(zb + r), [216, 216, 216, 216])
    atteso("lunghezza superiore", 120 + 2 * ancoraggio(zt - r), [252, 216, 252, 216])
# The bill's phi 12 lintel bars of the wall: 3 + 3 a lintel; before 4 x 6 x 2.16.
metri = sum(3 * (120 + 2 * ancoraggio(zb + r)) + 3 * (120 + 2 * ancoraggio(zt - r)) for _, _, zb, zt in travi) / 100
atteso("metri longitudinali", metri, 54.0, 1e-9)
print(f"metri prima {4 * 6 * 2.16:.2f}")

# Second case.
fi2, c2, fis2 = 14, 3.0, 8
r2 = c2 + fis2 / 10 + fi2 / 20
an = 60 * fi2 / 10
atteso("ancoraggio 60 fi", an, 84.0, 1e-9)
x1, x2 = 300.0 - an, min(420.0 + an, L - c2)
atteso("corsa a destra", x2 - 420.0, 77.0, 1e-9)
atteso("gamba", an - (x2 - 420.0), 7.0, 1e-9)
atteso("lunghezza con gamba", (420.0 - x1) + (x2 - 420.0) + (an - (x2 - 420.0)), 288.0, 1e-9)
# Per bar of the right lintels (over the window bottom, top; under it
# bottom, top): its height and its leg's foot.
for y, verso in ((230 + r2, 1), (300 - r2, -1), (r2, 1), (90 - r2, -1)):
    atteso("y barra", y, [234.5, 295.5, 4.5, 85.5], 1e-9)
    print(f"y {y}: piede della gamba {y + verso * 7}")
an3 = 255 * fi2 / 10
atteso("ancoraggio 255 fi", an3, 357.0, 1e-9)
# The bottom bar over the left window at 234.5: room up to the top's cover
# 62.5, down to the base's 231.5. Its left end (run 97) misses 260: neither
# holds it, the leg turns up (towards the middle) as far as the room, the
# sheet tells it; its right end (run 277 to 497) misses 80: up too little,
# down it holds.
su, giu = (300 - c2) - (230 + r2), (230 + r2) - c2
print(f"spazio su {su}, giu {giu}")
atteso("spazio su", su, 62.5, 1e-9)
manca_sx, manca_dx = an3 - (100.0 - c2), an3 - ((L - c2) - 220.0)
assert manca_sx > max(su, giu) and su < manca_dx <= giu
atteso("manca a destra", manca_dx, 80.0, 1e-9)
atteso("barra corta", su + ((L - c2) - c2) + manca_dx, 636.5, 1e-9)
