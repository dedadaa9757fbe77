#!/usr/bin/env python3
"""The view of the 2D drawing control fitted to an extent, by hand.
Reference for test_inputgr.cpp.

A control W x H pixels shows the extent [x1, x2] x [y1, y2] (model units,
y upward) at one scale for both axes: widened by a fraction r of its size
on every side and kept a margin m pixels from every edge,

    w = (x2 - x1)(1 + 2r),  h = (y2 - y1)(1 + 2r)
    s = min((W - 2m) / w, (H - 2m) / h)           pixels per model unit

and centred: the middle of the extent falls on the middle of the control,
so a model point (x, y) falls on the pixel

    px = W / 2 + (x - xc) s,   py = H / 2 - (y - yc) s

(xc, yc the middle of the extent; pixel rows run downward).
A zoom by f about the pixel (u, v) keeps the model point under it there.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/vantor/test_inputgr.cpp",)


def vista(W, H, m, r, x1, y1, x2, y2):
    w = (x2 - x1) * (1 + 2 * r)
    h = (y2 - y1) * (1 + 2 * r)
    s = min((W - 2 * m) / w, (H - 2 * m) / h)
    xc, yc = (x1 + x2) / 2, (y1 + y2) / 2
    return s, (lambda x, y: (W / 2 + (x - xc) * s, H / 2 - (y - yc) * s))


# 1. A soil column's panel: 600 x 800, margin 10 px, extent x -120..430,
#    y -2000..60 (cm). The height governs: 780 / 2060.
s, P = vista(600, 800, 10, 0, -120, -2000, 430, 60)
atteso("scala colonna", s, 0.378640777, 1e-8)
x, y = P(0, 0)
atteso("origine x", x, 241.310680, 1e-5)  # 300 + (0 - 155) s
atteso("origine y", y, 32.718447, 1e-5)  # 400 - (0 + 970) s = 10 + 60 s
x, y = P(430, -2000)
atteso("angolo x", x, 404.126214, 1e-5)  # 300 + 275 s
atteso("angolo y", y, 790.0, 1e-6)  # the bottom stands the margin above the edge

# 2. A beam line on the rebar canvas: 400 x 300, no margin in pixels, 3 %
#    of the extent on every side; extent 0..1000 x 0..200. The width governs.
s, P = vista(400, 300, 0, 0.03, 0, 0, 1000, 200)
atteso("scala travata", s, 0.377358491, 1e-8)  # 400 / 1060
x, y = P(0, 0)
atteso("estremo x", x, 11.320755, 1e-5)  # 400 * 30 / 1060
atteso("estremo y", y, 187.735849, 1e-5)  # 150 + 100 s
x, y = P(500, 100)
atteso("centro x", x, 200.0, 1e-9)
atteso("centro y", y, 150.0, 1e-9)

# 3. A zoom by 2 about the pixel (100, 50) of view 2: the model point there
#    stays, the scale doubles; the model origin moves to u + (px0 - u) f.
x0, y0 = P(0, 0)
atteso("zoom origine x", 100 + (x0 - 100) * 2, -77.358491, 1e-5)
atteso("zoom origine y", 50 + (y0 - 50) * 2, 325.471698, 1e-5)

# 4. A horizontal line as extent, x -20..20 at y 7, on 200 x 100 with a
#    margin of 10: the width governs, 180 / 40 = 4.5 (the height 1e-6 allows
#    80 / 1e-6); the line's middle on the middle pixel (100, 50).
s, P = vista(200, 100, 10, 0, -20, 7 - 0.5e-6, 20, 7 + 0.5e-6)
atteso("scala linea", s, 4.5, 1e-9)
atteso("centro linea x", P(0, 7)[0], 100.0, 1e-6)
atteso("centro linea y", P(0, 7)[1], 50.0, 1e-6)

# 4b. Margins of their own: a floor plan over a 16 px status line, control
#     300 x 216, extent -150..1150 both ways: the area 300 x 200 above the
#     line, the height governs, 200 / 1300; the middle (500, 500) on the
#     area's middle (150, 100), the extent's bottom on its lower edge, 200.
s = min(300 / 1300, 200 / 1300)
atteso("scala pianta", s, 0.153846154, 1e-9)
atteso("fondo pianta", 100 + (500 - (-150)) * s, 200.0, 1e-9)

# 5. The owner's extent of view 2 on a control 800 x 60: the height governs.
atteso("scala bassa", 60 / (200 * 1.06), 0.283018868, 1e-9)

# 6. The surface over a rasteriser. A dashed stroke 20 px long: dashes of 6
#    every 10 px (6 + a gap of 4), from 0 and from 10, so two of them.
atteso("trattini", len(range(0, 20, 10)), 2, 0)
# A hatch 8 px apart, its first row 4 px into the band it starts in: a
# 40 x 40 square has horizontal rows at 4, 12, 20, 28, 36 (five); at 45
# degrees the rows run across its diagonal 40 sqrt(2) = 56.6, at 4 + 8k
# below that, seven.
atteso("righe orizzontali", len([y for y in range(4, 40, 8)]), 5, 0)
d = 40 * 2 ** 0.5
atteso("righe a 45", len([k for k in range(20) if 4 + 8 * k < d]), 7, 0)
# Falling to the right (-45 degrees) the square spans -d/2..d/2 in the
# lines' frame: rows from floor(-28.3 / 8) 8 + 4 = -28 in steps of 8 below
# 28.3, eight; a cross five horizontal and five vertical.
import math as _m  # noqa: E402
inizio = _m.floor(-d / 2 / 8) * 8 + 4
atteso("righe a -45", len([k for k in range(20) if inizio + 8 * k < d / 2]), 8, 0)
atteso("righe a croce", 2 * len([y for y in range(4, 40, 8)]), 10, 0)

# 7. An arrow's head: two strokes 10 px back from the tip at 25 degrees
#    either side of the shaft, ending 10 sin 25 aside and 10 cos 25 back.
import math  # noqa: E402
atteso("punta di lato", 10 * math.sin(math.radians(25)), 4.226183, 1e-6)
atteso("punta indietro", 10 * math.cos(math.radians(25)), 9.063078, 1e-6)
print("vista: 0.37864 | 0.37736 | zoom | punto")
