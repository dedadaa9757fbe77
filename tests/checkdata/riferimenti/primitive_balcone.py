# The support beam under a balcony and the break mark of its foot, by hand
# (test_primitive_balcone.cpp). The beam is drawn as deep as the slab is
# thick measured plumb at the beam, s / cos(a), plus the rise of the slab's
# line across the beam's half width, |sin(a)| w / 2, a being the steeper of
# the slab's top and bottom lines; drawn without its own section it is
# 20 cm deeper than that, with its section the larger of the two.
# The break mark across the cut A-B: g = |xA - xB| / 5, e = min(20, g).
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_primitive_balcone.cpp",)


def altezza(s, w, dy_sup, dx_sup, dy_inf, dx_inf, reali, h_trave):
    a = max(math.atan2(abs(dy_sup), abs(dx_sup)), math.atan2(abs(dy_inf), abs(dx_inf)))
    t = s / math.cos(a)
    if w > 0:
        t += abs(math.sin(a)) * w / 2
    return max(h_trave, t) if reali else t + 20


# Slab 16 cm thick falling 6 cm over 150 cm (4 %), beam 30 wide.
t = altezza(16, 30, -6, 150, -6, 150, False, 0)
atteso("pendente, senza sezione", t, 36.61232, 1e-5)
atteso("pendente, trave 50", altezza(16, 30, -6, 150, -6, 150, True, 50), 50.0)
atteso("pendente, trave 10", altezza(16, 30, -6, 150, -6, 150, True, 10), 16.61232, 1e-5)
# A level slab: the thickness itself.
atteso("orizzontale", altezza(20, 30, 0, 150, 0, 150, False, 0), 40.0)
# The bottom line steeper than the top one governs.
atteso("intradosso piu' ripido", altezza(16, 0, 0, 150, -15, 150, False, 0), 36.07980, 1e-5)


def segno(xa, ya, xb, yb):
    ym = (ya + yb) / 2
    g = abs(xa - xb) / 5
    e = min(20, g)
    return [(xa - g, ya), (xa + g, ym), (xa + 2 * g, ym + e), (xa + 3 * g, ym - e), (xa + 4 * g, ym), (xb + g, yb)]


# The foot of the 30 cm beam, axis at x 0, slab top at y 0: corners at
# x -15 and 15, y -36.61232.
p = segno(-15, -t, 15, -t)
for x, y in p:
    print(round(x, 5), round(y, 5))
for x, _ in p:
    atteso("segno x", x, [-21.0, -9.0, -3.0, 3.0, 9.0, 21.0], 1e-9)
atteso("segno picco", p[2][1] - p[1][1], 6.0, 1e-9)
# A wide cut: the peaks stop at 20.
atteso("segno largo", segno(0, 0, 500, 0)[2][1], 20.0, 1e-9)
# The faces start on the slab's bottom line, 16 below the top (level
# slab at the support of the pendent case: top line y = -6 x / 150, bottom
# 16.0128 plumb below): at x = -15 the bottom line is at 0.6 - 16.01279.
inf = lambda x: -6 * x / 150 - 16 / math.cos(math.atan2(6, 150))
atteso("faccia sinistra", inf(-15), -15.41279, 1e-5)
atteso("faccia destra", inf(15), -16.61279, 1e-5)
