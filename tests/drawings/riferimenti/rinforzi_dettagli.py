#!/usr/bin/env python3
"""Hand references of test_rinforzi_dettagli.cpp: the section details of a
jacketed column and of a widened foundation beam, as a reader of the DXF
finds them, worked from the types' dimensions by plain geometry.

Column: 30 x 50 jacketed 10 cm each side (50 x 70), cover 3 cm, stirrups
phi 8 (joint stirrups phi 10), corner bars phi 16, two phi 14 on each long
side. Each bar touches the stirrup's inner line (cover + stirrup diameter
inside the jacket's face, EN 1992-1-1 8.2, 9.5.2): a corner bar r in from
both legs, the side bars r in from their leg and evenly spaced, L/(n + 1).
A bar seen in section is a circle of radius phi/20 cm. The dimension chains
of the detail: jacket, column, jacket across and along, and the overall
sizes. The detached stirrup is an open U of the jacket's outer line 44 x 64
with legs p = trunc(44 - 1) = 43: 43 + 64 + 44 + 64 + 43 = 258 cm.

Foundation beam: web 40 x 60 on a footing 30 + 40 + 30 wide and 40 thick,
widened 30 cm each side to 80 cm height, wrapping the overhangs: per side an
upper stirrup over the overhang (3 corner bars) and an outer stirrup (2 + 1
top, 2 + 2 bottom, 1 side bar a side); micropiles phi 20 under each
widening (the stub below the footing drawn as one outline, its shaft three
dashed lines, four shading lines and the dashed axis); two rows of bars
through the web (the bar line and the two lines of its hole each).

Output: "valori" (key v1 v2 ... per line) or "dxf <case>" (the JSON the DXF
check compares).
"""
import json
import math
import sys

SOLO_CON_ARGOMENTI = "tests/drawings/test_rinforzi_dettagli.cpp"


def barre_camicia():
    B, H, ab, aa, cop, ds = 30.0, 50.0, 10.0, 10.0, 3.0, 8
    k = cop + ds / 10
    x0, y0, x1, y1 = -ab + k, -aa + k, B + ab - k, H + aa - k
    out = []
    rc, ri = 16 / 20, 14 / 20
    out += [(x0 + rc, y1 - rc, rc), (x1 - rc, y1 - rc, rc), (x0 + rc, y0 + rc, rc), (x1 - rc, y0 + rc, rc)]
    for x, s in ((x0, 1), (x1, -1)):
        for i in (1, 2):
            out.append((x + s * ri, y0 + i * (y1 - y0) / 3, ri))
    return out


def quote_camicia():
    # (length) of each dimension in the order the detail writes them.
    return [10, 30, 10, 50, 10, 50, 10, 70]


def valori():
    b = barre_camicia()
    print("camicia.n", len(b))
    for i, (x, y, r) in enumerate(b):
        print(f"camicia.c{i}", round(x, 6), round(y, 6), round(r, 6))
    print("camicia.staffa", 258)
    # The jacket's ties: trunc(2/2) = 1 horizontal tie between the side bars
    # number 2, its callout at three stirrup spacings (3 x 10 cm).
    print("camicia.legature", 2 // 2, 3 * 10)
    # A beam 30 x 60 strengthened below (kind 16: 10 cm each side, 15 below,
    # slab 20, cover 3, stirrups 8, bars 16): the starter bar into the beam,
    # up l = min(15, 2/3 60), down h = max(3, 15 - 3 - 0.8 - 3 x 1.6), bent
    # g = min(10, 30/2 + 10 - 3); its vertical run l + h and the bend's
    # radius r sin 45 (r = 0.8), the callout's length trunc(g) + that run.
    l, h, g, r = min(15, 2 * 60 / 3), max(3, 15 - 3 - 0.8 - 3 * 1.6), min(10, 15 + 10 - 3), 0.8
    V = l + h + r * math.sin(math.pi / 4)
    print("k16.ripresa", math.trunc(V), math.trunc(g), math.trunc(math.trunc(g) + V))
    # The rib under a flat beam (kind 19, 40 x 30, top bars 40 mm lower): the
    # rib's stirrup's inner line 3.8 inside, its U from the top bars (their
    # line 4 cm lower, the top part one bar diameter 1.6 below it) with legs
    # down to the inner line's bottom, each leg one stirrup diameter (0.8)
    # outside the line: width 32.4 + 1.6, legs 26.2 - 9.4.
    larghezza, gamba = (35 - 3.8) - (-5 + 3.8) + 2 * 0.8, (-3.8 - 4.0 - 1.6) - (-30 + 3.8)
    print("k19.staffaU", math.trunc(larghezza), math.trunc(gamba), math.trunc(2 * gamba + larghezza))
    # foundation: listed bars 2 x (3 + 3 + 4); side bars drawn only, 1 per
    # leg of each outer stirrup.
    print("fond.cerchi", 2 * (3 + 3 + 4) + 2 * 2)


def dxf(caso):
    L = {"Dulma_Sez": {}, "Dulma_ArmLong": {}, "Dulma_ArmTrasv": {}, "Dulma_Pali": {}}
    if caso == "camicia":
        cerchi = [{"layer": "Dulma_ArmLong", "centro": [x, y], "raggio": r} for x, y, r in barre_camicia()]
        quote = [{"testo": str(q), "misura": float(q)} for q in quote_camicia()]
        out = {"layers": L, "cerchi": cerchi, "quote": quote,
               "conteggi": {"Dulma_ArmLong": {"CIRCLE": len(cerchi)}}}
    elif caso.startswith("k"):
        # A beam's detail: its bars circles on the bar layer, the side bars
        # (2 a side, drawn only) among them: top and bottom bars of the
        # kind plus 4 corner bars plus 4 side bars.
        n = {"k16": 2 + 2 + 3 + 4, "k17": 4 + 2 + 3, "k18": 4 + 2 + 3, "k19": 4 + 2 + 3}[caso]
        out = {"layers": L, "conteggi": {"Dulma_ArmLong": {"CIRCLE": n + 4}}}
    else:
        out = {"layers": L,
               "conteggi": {"Dulma_ArmLong": {"CIRCLE": 2 * (3 + 3 + 4) + 4, "LINE": 2},
                            "Dulma_Pali": {"LINE": 2 * 8}, "Dulma_Sez": {"LINE": 4}}}
    print(json.dumps(out))


if __name__ == "__main__":
    if sys.argv[1] == "valori":
        valori()
    else:
        dxf(sys.argv[2])
