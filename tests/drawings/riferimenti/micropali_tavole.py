"""Micropile sheets worked by hand (tests/drawings/test_micropali.cpp), from
the pile's data alone.

Units cm on the sheet; tube, profile, bars and plates given in mm (/10).
Text heights from the pile length L: dimensions max(6, trunc(L/200)),
labels max(8, trunc(L/200)), the number label max(9, trunc(9 L/1000)).

Cross-section about (R, R): the borehole R, the tube's faces R - c and
R - c - t/10; the cover is cut to (2R - D/10)/2 when the tube would be
drawn narrower than itself. Elevation: the shaft from x = 2R + 190 to
4R + 190, the tube centred in it, its head at y = L + e (e the height of
the plinth the head rises into).

Head anchorage by bars (40 diameters, counted from the head's face):
 type 1: a bar along the head's face 20 long, then 10 + 10 at 45 deg,
         label "n o fi L= trunc(20 + 10 sqrt 2)cm";
 type 2: a U over the head: 10 out above the head, then 45 deg down into
         the plinth until it leaves through the underside or the side, then
         what is left of 40 fi - 10 along that face.
Anchor plates: a circular plate centred trunc(W/10)/2 from the head's left
corner (W the head width in mm), four ribs for a tube; a square plate with
two pairs of ribs for an I profile.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = "tests/drawings/test_micropali.cpp"


def altezze(L):
    return max(6, math.trunc(L / 200)), max(8, math.trunc(L / 200)), max(9, math.trunc(9 * L / 1000))


# Tube micropile: borehole 20, L 1500, cover 3, tube 114.3 x 10 mm, plinth 80 high.
R, L, c, e = 10.0, 1500, 3.0, 80
D, t = 114.3, 10.0
h1, h2, h3 = altezze(L)
atteso("h1", h1, 7)
atteso("h2", h2, 8)
atteso("h3", h3, 13)
atteso("altezza numero", 1.2 * h3, 15.6, 1e-9)
atteso("tubo esterno", R - c, 7.0)
atteso("tubo interno", R - c - t / 10, 6.0)
xL = 2 * R + 190
xT = xL + (2 * R - D / 10) / 2
Z1 = (xT, L + e)
Z2 = (xT + D / 10, L + e)
atteso("Z1.x", Z1[0], 214.285, 1e-4)
atteso("Z2.x", Z2[0], 225.715, 1e-4)
atteso("quota altezza", L + e, 1580)

# Type 1, 4 bars 12 mm: 20 along the face, 10 + 10 at 45 deg.
obl = math.hypot(10, 10)
Lb1 = math.trunc(obl + 20)
atteso("barra tipo 1", Lb1, 34)
atteso("quota obliqua", math.trunc(obl), 14)
atteso("computo tipo 1 (fi 12)", 4 * Lb1, 136)

# A cover of 6 is too large for the tube: (20 - 11.43)/2 = 4.285; the
# tube's outer circle is then D/20.
c_lim = (2 * R - D / 10) / 2
atteso("copriferro limitato", c_lim, 4.285, 1e-4)
atteso("tubo esterno limitato", R - c_lim, 5.715, 1e-4)

# Type 2, 3 U-bars 20 mm, plinth 40 high and 200 wide.
e2, d2, fi = 40, 200.0, 2.0
La = 40 * fi
E2 = (Z2[0] + 10, L + e2 + fi)
xa = Z1[0] + D / 20                      # the element outline starts at the head's axis
yb = L - 2 * c
# 45 deg down from E2 to the underside y = yb (the far side x = xa + d/2 is further).
dy = E2[1] - yb
assert E2[0] + dy < xa + d2 / 2
I = (E2[0] + dy, yb)
s = dy * math.sqrt(2)
resto = La - 10 - s
atteso("uscita dal sottofaccia x", I[0], 283.715, 1e-4)
atteso("resto lungo il sottofaccia", resto, 2.117749, 1e-5)
ponte = 2 * (E2[0] - (Z1[0] + Z2[0]) / 2)
LU = ponte + 2 * (s + resto)
atteso("barra a U", round(LU), 171)
atteso("computo tipo 2 (fi 20)", 3 * round(LU), 513)

# Circular plate 200 x 15 mm on the tube.
Dp, sp = 200 / 10, 15 / 10
x0 = Z1[0] + math.trunc(D / 10) / 2 - Dp / 2
aB = x0 + Dp / 2
aC = Z1[1] + sp / 2 + Dp / 2 + 13
atteso("centro piastra x", aB, 219.785, 1e-4)
atteso("centro piastra y", aC, 1603.75, 1e-9)
atteso("nervatura altezza", (L + e) - max(L - 2 * c, L + e - 20), 20)
atteso("nervatura lunghezza", math.trunc(Dp / 2 - D / 20), 4)
# A plan rib edge at sp/2 from the centre line, between the plate and the tube.
lr = math.sqrt((Dp / 2) ** 2 - (sp / 2) ** 2) - math.sqrt((D / 20) ** 2 - (sp / 2) ** 2)
atteso("nervatura in pianta", lr, 4.30626, 1e-4)

# Square plate 250 x 20 mm on an I profile 100 x 100, web 6, flanges 10.
b, h, tw = 100.0, 100.0, 6.0
xP = xL + R - b / 20
Lp, sp = 250 / 10, 20 / 10
x0 = xP + math.trunc(b / 10) / 2 - Lp / 2
y0 = (L + e) + sp + h1
atteso("piastra quadrata x0", x0, 207.5)
atteso("piastra quadrata y0", y0, 1589)
atteso("titolo piastra y", y0 + Lp + 13, 1627)
atteso("nervatura d'ala", Lp / 2 - h / 20, 7.5)
