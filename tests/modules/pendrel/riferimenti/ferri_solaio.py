#!/usr/bin/env python3
"""Hand figures of the rib bars of a cast floor
(tests/modules/pendrel/test_pdl_ferri.cpp). mm, N/mm2.

Strip: precast panels 50 mm, blocks 160, topping 50 (H = 260), two ribs per
strip (bars go by two), two 4000 mm spans on three 200 mm supports, covers
20 top and 20 bottom, bottom bars on the panel (50 above the underside),
bars of 12 mm, C25/30, B450C.

Anchorage in a tension zone (NTC 2018 4.1.2.1.1.4, EN 1992-1-1 8.4.2 and
8.4.3): fctm = 0.30 fck^(2/3), fctk = 0.7 fctm, fbd = 2.25 fctk / 1.5
(good bond, eta1 = 1, phi <= 32); lb,rqd = phi fyd / (4 fbd); the floor's
rule takes 1.5 lb,rqd where the bar ends in a tension zone.

Bars laid from the designed counts: continuous bars for the largest top
count inside the span (sections 2 to 6) and the smallest bottom count; over
the central support U-bars while the bar with its anchorage keeps clear of
the far support by max(300, lb): room = L - w/2 - max(300, lb), need =
lb + H + reach (the reach to the section where the bar stops, or half the
support); stubs at the end supports; the rest of the bottom as continuous
bars. A free end runs lb + H past the last section that needs it, and
ends with a 45-degree stroke of 100 mm. At a strip end the bar turns at
the support to the other line and runs back along it for what the
anchorage still needs: r = L - (w - c) - z, at least 100 mm, z the distance
between the two bar lines (240 - 70 = 170).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_ferri.cpp",)

fck, fyd, phi = 25.0, 450 / 1.15, 12.0
fctm = 0.30 * fck ** (2 / 3)
fbd = 2.25 * 0.7 * fctm / 1.5
lb = 1.5 * phi * fyd / (4 * fbd)
atteso("lb", lb, 653.82, 5e-3)

H, cs, ci, H0, w, L = 260.0, 20.0, 20.0, 50.0, 200.0, 4000.0
ytop, ybot = H - cs, ci + H0
z = ytop - ybot
a = w - ci  # room of the bar inside the end support (end cover = bottom cover)

# U-bars over node 1 (x = 4000)
lanc = max(300.0, lb)
room = L - w / 2 - lanc
need_7 = lb + H + (8 - 7) * L / 8      # first U-bar reaches sections 7 and 1
need_8 = lb + H + w / 2                # second one only the support
print(f"room {room:.2f}, needs {need_7:.2f} and {need_8:.2f}")
assert room > need_7 and room > need_8
gancio = 100.0
x_sx7 = 7 * L / 8 - (lb + H)
x_sx8 = L - w / 2 - (lb + H)
atteso("cavallotto 1, estremo sinistro", x_sx7, 2586.18, 5e-3)
atteso("cavallotto 2, estremo sinistro", x_sx8, 2986.18, 5e-3)
atteso("cavallotto 1, lunghezza", 2 * (L - x_sx7) + 2 * gancio, 3027.64, 5e-2)
atteso("cavallotto 2, lunghezza", 2 * (L - x_sx8) + 2 * gancio, 2227.64, 5e-2)
# the stroke at 45 degrees, down and outwards
atteso("gancio", x_sx7 - gancio * math.cos(math.pi / 4), 2515.47, 5e-3)
atteso("gancio y", ytop - gancio * math.sin(math.pi / 4), 169.29, 5e-3)

# stubs at the end supports, anchored lb + H
La = lb + H
x0 = -w / 2 + ci                       # the bar line starts at the outer face + cover
r_monc = La - a - z
atteso("moncone, risvolto", r_monc, 563.82, 5e-3)
x_lib = L / 8 + (lb + H)
atteso("moncone, estremo libero", x_lib, 1413.82, 5e-3)
atteso("moncone, lunghezza", r_monc + z + (x_lib - x0) + gancio, 2327.64, 5e-2)

# the bottom continuous bar over both spans, anchored lb
r_fil = lb - a - z
atteso("filante, risvolto", r_fil, 303.82, 5e-3)
atteso("filante, lunghezza", 2 * r_fil + 2 * z + (2 * L + w - 2 * ci), 9107.64, 5e-2)
# the continuous bar is within a commercial bar: line + 2 lb + 2 H < 11800
assert (2 * L + w - 2 * ci) + 2 * lb + 2 * H < 11800

# provided top counts of span 0 (nothing needed inside the span, so no top
# continuous bar): the stub 2 over sections 0-1, U-bars 4 over 7-8 and 2
# more over 8
fornite = [2, 2, 0, 0, 0, 0, 0, 4, 4 + 2]
progetto = [2, 2, 0, 0, 0, 0, 0, 4, 6]
assert all(f >= p for f, p in zip(fornite, progetto))
atteso("barre superiori fornite alla sezione 8", fornite[8], 6)
atteso("barre superiori fornite alla sezione 0", fornite[0], 2)

# Three 4000 mm spans, one rib (bars one by one): top bars needed along the
# middle span (1) and over both interior supports, a U-bar over each
# interior support; the end stub of span 0 at node 1 (section 8) and the
# start stub of span 2 at node 2 (section 0) are taken into the middle
# span's continuous bar, lengthened on both sides. Its length for the
# commercial-bar test: the span, two anchorages, each stub's reach plus H.
prova = L + 2 * lb + ((L + w / 2 - ci) * (9 - 8) / 8 + H) + (L * 0 / 8 + H)
print(f"lengthened bar for the test {prova:.2f}")
assert prova < 11400
x_sx = L - w / 2 - (lb + H)
x_dx = 2 * L + w / 2 + (lb + H)
atteso("filante con monconi, estremo sinistro", x_sx, 2986.18, 5e-3)
atteso("filante con monconi, estremo destro", x_dx, 9013.82, 5e-3)
atteso("filante con monconi, lunghezza", x_dx - x_sx, 6027.64, 5e-2)
# its bottom bar: two spans with anchorages stay under 11800, three do not
due = (2 * L + w / 2 - ci) + 2 * lb + 2 * H
tre = due + (L + w / 2 - ci)
print(f"bottom bar over two spans {due:.2f}, over three {tre:.2f}")
assert due < 11800 <= tre

# One 4000 mm span, bent bars admitted: 2 top bars needed at both supports
# and 4 bottom bars inside: 2 bars run at the bottom and rise at 45 degrees
# over the supports, centred between sections 0-1 and 7-8; each end
# anchored lb at the support as the continuous bar.
D = L / 8
x1 = (D - z) / 2
x2 = x1 + z
x3 = 7 * D + (D - z) / 2
x4 = x3 + z
atteso("sagomato, piede della salita", x3, 3665.0, 1e-9)
atteso("sagomato, testa della discesa", x1, 165.0, 1e-9)
lung = 2 * (r_fil + z) + (x1 - x0) + 2 * z * math.sqrt(2) + (x3 - x2) + (L + w / 2 - ci - x4)
atteso("sagomato, lunghezza", lung, 5248.47, 5e-2)

# Groups met at one support, at most two per kind. Three U-bars over node 1
# reaching (sections left, right) (5, 3), (7, 1), (8, 0): the two nearest,
# d = |dSx| + |dDx|, are the last two (d = 2 against 4 and 6); merged they
# reach as far as the longer on each side: (7, 1) with 2 + 2 bars.
cav = [(5, 3, 2), (7, 1, 2), (8, 0, 2)]
d = lambda p, q: abs(p[0] - q[0]) + abs(p[1] - q[1])  # noqa: E731
assert d(cav[1], cav[2]) < d(cav[0], cav[1]) < d(cav[0], cav[2])
unito = (min(cav[1][0], cav[2][0]), max(cav[1][1], cav[2][1]), cav[1][2] + cav[2][2])
atteso("cavallotti uniti, barre", unito[2], 4)
# One U-bar (7, 1) of 4 bars, an end stub of span 0 from section 6 (2 bars)
# and two start stubs of span 1 to sections 2 and 3 (2 bars each): three
# groups on the right side of the node, so the stubs go into the U-bar, the
# end stub first, then the first start stub: (6, 2) with 4 + 2 + 2 bars.
atteso("cavallotto con i monconi, barre", 4 + 2 + 2, 8)
# Three end stubs of span 0 from sections 5, 6 and 8 (one bar each): the
# first two are the nearest pair (d = 1); merged from section 5, two bars.
atteso("monconi uniti, sezione", min(5, 6), 5)

# A strip turning upwards at node 1: span 0 level, span 1 rising 400 over
# 4000 (node 2 at 8000, 400), support of node 1 150 wide. The bar lines
# meet on the bisector of the kink: the top line of span 0 (y = 240) with
# the line through the node at beta = theta1 + 90 deg - theta1/2.
t1 = math.atan2(400, 4000)
x_kink = 4000 - 240 * math.tan(t1 / 2)
atteso("binario superiore al nodo piegato", x_kink, 3988.03, 5e-3)
# The top bars may not follow the turn (they are on its inner side): no
# U-bar over node 1; an end stub of span 0 and a start stub of span 1. Each
# runs straight on past the node: the end stub level, the other line (the
# bottom line of span 1, rising from its node point) is met only 1700 mm
# on, beyond its anchorage lb + H, so the straight run of lb + H anchors it.
xq = 4000 - 70 * math.tan(t1 / 2)
incontro = xq + 170 / math.tan(t1) - x_kink
print(f"lines meet {incontro:.1f} past the node")
assert incontro > lb + H
atteso("moncone di fine, punta", x_kink + lb + H, 4901.85, 5e-3)
# the start stub of span 1 runs back down along its own slope
atteso("moncone d'inizio, punta x", x_kink - (lb + H) * math.cos(t1), 3078.75, 5e-3)
atteso("moncone d'inizio, punta y", 240 - (lb + H) * math.sin(t1), 149.07, 5e-3)
