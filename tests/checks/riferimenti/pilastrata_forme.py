#!/usr/bin/env python3
"""Hand reference of GeneraFerriPilastrata.TeeECroceSulPoligonoDegliAssi
(test_ferri_pilastrata.cpp) and of Pilastrate.SezioneATSulSuoContorno
(test_pilastrate.cpp): where the column line's sections and its
bar groups put the bars of a tee and of a cross column, read from the
record the column check writes (corner diameter, the count on the longest
edge of each direction).

Frame: cm from the lower-left corner of the section's bounding box, y up.
  tee:   web 30 wide (x 25..55) over the whole 60 cm height, flange 80 x 20
         on top (y 40..60);
  cross: vertical arm 30 x 70 (x 20..50), horizontal arm 70 x 30 across its
         middle (y 20..50).
Bars 16 mm, ties 8 mm, cover 3 cm: the bar axes at z = 3 + 0.8 + 0.8 =
4.6 cm from every face (NTC 2018 4.1.6.1.3, cover to the ties). One bar at
every corner of the outline moved inwards by z, convex and re-entrant
corners alike, and one where an arm's closed tie bends on a face (the
tee's web tie on the flange's top face: every corner of a tie holds a
bar, NTC 2018 7.4.6.2.2); each edge between two such bars is a run; on
each run, evenly, the fewest bars that keep every bay within (longest run
of the same direction) / (n + 1), n the record's count on that longest
run: tee n = 2 along x, 1 along y; cross 1 and 1 (bays within 25 cm,
NTC 2018 7.4.6.2.2). The section test (test_pilastrate.cpp) draws the same
tee at every storey.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_ferri_pilastrata.cpp", "tests/drawings/test_pilastrate.cpp")

Z = 3.0 + 0.8 + 0.8
DIAM = 16


def area(p):
    return sum(p[i][0] * p[(i + 1) % len(p)][1] - p[(i + 1) % len(p)][0] * p[i][1] for i in range(len(p))) / 2


def axes_polygon(outline, z):
    """Each edge's line moved inwards by z; a corner where two such lines meet."""
    p = outline if area(outline) > 0 else outline[::-1]
    n = len(p)
    lines = []  # ('h', y) or ('v', x) of each moved edge, counter-clockwise
    for i in range(n):
        (x0, y0), (x1, y1) = p[i], p[(i + 1) % n]
        if y0 == y1:  # left of a rightward edge is up
            lines.append(('h', y0 + z if x1 > x0 else y0 - z))
        else:
            lines.append(('v', x0 - z if y1 > y0 else x0 + z))
    pts = []
    for i in range(n):
        a, b = lines[i - 1], lines[i]
        x = a[1] if a[0] == 'v' else b[1]
        y = a[1] if a[0] == 'h' else b[1]
        pts.append((x, y))
    return pts


def with_bends(q, bends):
    """The axes polygon with each tie bend put on the edge it lies on."""
    out = []
    m = len(q)
    for i in range(m):
        a, b = q[i], q[(i + 1) % m]
        out.append(a)
        on = [p for p in bends if (a[1] == b[1] == p[1] and min(a[0], b[0]) < p[0] < max(a[0], b[0]))
              or (a[0] == b[0] == p[0] and min(a[1], b[1]) < p[1] < max(a[1], b[1]))]
        on.sort(key=lambda p: abs(p[0] - a[0]) + abs(p[1] - a[1]))
        out.extend(on)
    return out


def bars(outline, n1, n2, bends=()):
    """One corner-diameter bar at the start of every run (a corner of the axes
    polygon or a bend of an arm's tie), then on each run the fewest bars that
    keep its bays within (longest run of the same direction) / (n + 1)."""
    q = with_bends(axes_polygon(outline, Z), bends)
    m = len(q)
    edges = [(q[i], q[(i + 1) % m]) for i in range(m)]
    hor = [abs(b[0] - a[0]) for a, b in edges if a[1] == b[1]]
    ver = [abs(b[1] - a[1]) for a, b in edges if a[0] == b[0]]
    bay1, bay2 = max(hor) / (n1 + 1), max(ver) / (n2 + 1)
    out, c = [], [m, 0, 0]
    for a, b in edges:
        out.append(a)
        h = a[1] == b[1]
        l = abs(b[0] - a[0]) if h else abs(b[1] - a[1])
        k = max(0, math.ceil(l / (bay1 if h else bay2) - 1e-6) - 1)
        c[1 if h else 2] += k
        for j in range(1, k + 1):
            t = j / (k + 1)
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out, c


def inside_clear(outline, pt):
    """Whether pt is inside the outline and its distance to every edge."""
    x, y = pt
    inside = False
    d = 1e30
    n = len(outline)
    for i in range(n):
        (x0, y0), (x1, y1) = outline[i], outline[(i + 1) % n]
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
        t = max(0, min(1, ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / ((x1 - x0) ** 2 + (y1 - y0) ** 2)))
        d = min(d, math.hypot(x - x0 - t * (x1 - x0), y - y0 - t * (y1 - y0)))
    return inside, d


TEE = [(25, 0), (55, 0), (55, 40), (80, 40), (80, 60), (0, 60), (0, 40), (25, 40)]
CROSS = [(20, 0), (50, 0), (50, 20), (70, 20), (70, 50), (50, 50), (50, 70), (20, 70), (20, 50), (0, 50),
         (0, 20), (20, 20)]
ABAR = math.pi * (DIAM / 20) ** 2

# The web's tie of the tee bends on the flange's top face, where the web's
# faces carried on meet it; the cross's ties have their corners on the
# polygon's.
TEE_BENDS = ((25 + Z, 60 - Z), (55 - Z, 60 - Z))

for name, outline, n1, n2, bends in (("tee", TEE, 2, 1, TEE_BENDS), ("cross", CROSS, 1, 1, ())):
    b, c = bars(outline, n1, n2, bends)
    for p in b:
        ok, d = inside_clear(outline, p)
        assert ok and d >= Z - 1e-9, (name, p, d)
    print(f"{name}: {len(b)} bars (corners {c[0]}, across X {c[1]}, across Y {c[2]}), "
          f"As {len(b) * ABAR:.4f} cm2, least distance of a bar axis from a face "
          f"{min(inside_clear(outline, p)[1] for p in b):.4f} cm")
    atteso("bars", len(b), [24, 24], 1e-9)
    atteso("corner bars", c[0], [10, 12], 1e-9)
    atteso("bars across X", c[1], [12, 6], 1e-9)
    atteso("bars across Y", c[2], [2, 6], 1e-9)
    atteso("As", len(b) * ABAR, [48.2549, 48.2549], 5e-5)
    if name == "tee":
        for p in b:
            print(f"  {{{p[0]:.4f}f, {p[1]:.4f}f}},")
