"""Bar layers of the SI-ERC member pages, by hand.

The filing's member sheets ask the longitudinal bars of a section grouped in
four layers. A bar of diameter d (mm) has area pi d^2 / 4 mm^2 = pi d^2 / 400
cm^2. Along one axis with n distinct non-zero coordinates between cmin and
cmax (r = cmax - cmin):
  n = 2: c <= cmin + r/2 layer 1, else layer 4;
  n = 3: c <= cmin + r/4 layer 1, c < cmin + 3r/4 layer 2, else layer 4,
         level 1 at cmin + r/2;
  n > 3: c <= cmin + r/6 layer 1, below the middle m = cmin + r/2 layer 2,
         on it (within 0.1 cm) half to 2 and half to 3, below cmin + 5r/6
         layer 3, else layer 4; levels at cmin + r/3 and cmin + 2r/3.
A beam's layers count from the top: a rectangle r = ymax - ymin,
y <= ymin + r/6 bottom (4), < ymin + r/2 layer 3, < ymin + 5r/6 layer 2,
else top (1); a T of height H and flange hf: e = (H - hf) + (H - ymax),
q1 = ymin + (e - ymin)/4, q3 = ymin + 3(e - ymin)/4, J = H - hf/2.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc_pagine.cpp", "tests/modules/sierc/ui/test_sierc_modulo_ui.cpp")


def area(d):
    return math.pi * d * d / 400


def strati(c, d):
    dist = {x for x in c if x != 0}
    n = len(dist)
    cmin, cmax = min(c), max(c)
    r = cmax - cmin
    g = [0.0] * 4
    l1 = l2 = 0.0
    if n < 2:
        return cmin, cmax, l1, l2, g
    for x, di in zip(c, d):
        a = area(di)
        if n == 2:
            g[0 if x <= cmin + r / 2 else 3] += a
        elif n == 3:
            g[0 if x <= cmin + r / 4 else 1 if x < cmin + 3 * r / 4 else 3] += a
        else:
            m = cmin + r / 2
            if x <= cmin + r / 6:
                g[0] += a
            elif x < m - 0.1:
                g[1] += a
            elif abs(x - m) < 0.1:
                g[1] += a / 2
                g[2] += a / 2
            elif x < cmin + 5 * r / 6:
                g[2] += a
            else:
                g[3] += a
    if n == 3:
        l1 = cmin + r / 2
    elif n > 3:
        l1, l2 = cmin + r / 3, cmin + 2 * r / 3
    return cmin, cmax, l1, l2, g


def trave(y, d, H, hf):
    g = [0.0] * 4
    ymin, ymax = min(y), max(y)
    for v, di in zip(y, d):
        a = area(di)
        if hf != 0:
            e = (H - hf) + (H - ymax)
            q1, q3, J = ymin + (e - ymin) / 4, ymin + 3 * (e - ymin) / 4, H - hf / 2
            k = 3 if v < q1 else 2 if v < q3 else 1 if v <= J else 0
        else:
            r = ymax - ymin
            k = 3 if v <= ymin + r / 6 else 2 if v < ymin + r / 2 else 1 if v < ymin + 5 * r / 6 else 0
        g[k] += a
    return g


# One axis: the four cases (diameter 20 for every bar).
_, _, l1, l2, g = strati([4, 4, 36, 36], [20] * 4)
atteso("due coordinate, strato 1", g[0], 6.283185, 5e-7)
atteso("due coordinate, strato 4", g[3], 6.283185, 5e-7)
_, _, l1, l2, g = strati([4, 20, 36], [20] * 3)
atteso("tre coordinate, livello 1", l1, 20.0)
atteso("tre coordinate, strato 2", g[1], 3.141593, 5e-7)
_, _, l1, l2, g = strati([4, 12, 20, 28, 36], [20] * 5)
atteso("cinque coordinate, livello 1", l1, 14.666667, 5e-7)
atteso("cinque coordinate, livello 2", l2, 25.333333, 5e-7)
atteso("cinque coordinate, strato 2", g[1], 4.712389, 5e-7)   # 12 and half of 20
atteso("cinque coordinate, strato 3", g[2], 4.712389, 5e-7)   # 28 and half of 20
_, _, l1, l2, g = strati([0, 30], [20] * 2)
atteso("0 e 30, nessuno strato", sum(g), 0.0)

# Beams 30 x 50 with bars at 4 and 46 (16 mm): rectangle and T (hf 20).
g = trave([4, 46], [16, 16], 50, 0)
atteso("trave rettangolare, strato 4", g[3], 2.010619, 5e-7)
g = trave([4, 46], [16, 16], 50, 20)
e = (50 - 20) + (50 - 46)
atteso("trave a T, e", e, 34.0)
atteso("trave a T, q1", 4 + (e - 4) / 4, 11.5)
atteso("trave a T, q3", 4 + 3 * (e - 4) / 4, 26.5)
atteso("trave a T, J", 50 - 20 / 2, 40.0)
# Bars at 4, q1 = 11.5, q3 = 26.5, J = 40 and 46 (10 mm): the bounds belong
# to the layer above them, J still to layer 2.
atteso("barra da 10 mm", area(10), 0.785398, 5e-7)
g = trave([4, 11.5, 26.5, 40, 46], [10] * 5, 50, 20)
for x in g:
    atteso("trave a T, strati ai limiti", x, [0.785398, 1.570796, 0.785398, 0.785398], 5e-7)

# The fixture's beam: 1st section rectangle 30 x 50, five bars; 2nd a T
# (hf 20), five bars. Areas printed with two decimals by the page.
s1 = trave([4, 4, 20, 46, 46], [16, 16, 12, 14, 14], 50, 0)
s2 = trave([4, 4, 30, 46, 46], [20, 20, 10, 12, 12], 50, 20)
for x in s1:
    atteso("trave, sezione 1", round(x, 2), [3.08, 0.0, 1.13, 4.02])
for x in s2:
    atteso("trave, sezione 2", round(x, 2), [2.26, 0.79, 0.0, 6.28])
print("trave sezione 1", s1, "sezione 2", s2)

# The fixture's rectangular column 30 x 40, eight bars: corners 20 mm, the
# others 16 mm; y at 4, 12, 20, 28, 36, x at 4 and 26.
pts = [(4, 4, 20), (26, 4, 20), (4, 12, 16), (4, 20, 16), (26, 20, 16), (4, 28, 16), (4, 36, 20), (26, 36, 20)]
ys = strati([p[1] for p in pts], [p[2] for p in pts])
xs = strati([p[0] for p in pts], [p[2] for p in pts])
for x in (ys[0], ys[2], ys[3], ys[1]):
    atteso("pilastro, livelli // x", round(x, 2), [4.0, 14.67, 25.33, 36.0])
for x in ys[4]:
    atteso("pilastro, aree // x", round(x, 2), [6.28, 4.02, 4.02, 6.28])
for x in xs[4]:
    atteso("pilastro, aree // y", round(x, 2), [12.32, 0.0, 0.0, 8.29])
print("pilastro y", ys, "x", xs)
