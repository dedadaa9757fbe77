#!/usr/bin/env python3
"""The bar table of the single-layer wall sheet, by hand.
Reference for test_pareti_tavola.cpp.

The wall of riferimenti ferriparete_generatore.py (tests/checks): 400 x 300
cm, 25 cm thick, cover 3 cm, horizontal bars 10/20 on both faces, vertical
bars 12/20. Its bars, worked there from the outline and the design: 15 U
bars per face, 430 cm developed; 20 vertical bars per face, 309.8 cm (the
top leg of min(t - 2a, 40 phi) = 15.8 cm). Equal bars share a position
(kind, diameter, steel and shape): one position per face and family, four.

Steel weight: n L pi phi^2/4 x 7850 kg/m3 (EN 1992-1-1
3.2.7(3)); the sheet prints one decimal.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pareti_tavola.cpp",)

RHO = 7850.0  # kg/m3


def kg(n, l_cm, fi_mm):
    return n * (l_cm / 100.0) * math.pi * (fi_mm / 1000.0) ** 2 / 4 * RHO


posizioni = [(15, 430.0, 10), (15, 430.0, 10), (20, 309.8, 12), (20, 309.8, 12)]
atteso("posizioni", len(posizioni), 4)
atteso("peso di una posizione orizzontale", kg(*posizioni[0]), 39.77, 5e-3)
atteso("peso di una posizione verticale", kg(*posizioni[2]), 55.01, 5e-3)
atteso("peso totale", sum(kg(*p) for p in posizioni), 189.55, 5e-3)

# The same wall with a door 100 x 200 at x 150 from the base and confined
# ends of 40 cm with hoops 8/10 (the counts of ferriparete_generatore.py):
# 60 hoops of one shape; of the 15 rows per face 10 split by the door into
# two equal stretches of 144 cm (one shape on either side) and 5 whole; 15
# vertical bars per face left beside the door (the five over it are left
# out, 94 cm under two anchorages of 96 cm, each with a note). Positions
# in the order the bars come: hoops, split rows (first face, second face),
# whole rows, vertical bars.
quantita_porta = [60, 2 * 10, 2 * 10, 5, 5, 15, 15]
atteso("posizioni con porta e zone", len(quantita_porta), 7)
for q in quantita_porta:
    atteso("ferri per posizione", q, [60, 20, 20, 5, 5, 15, 15])
atteso("note dei ferri tolti", len([x for x in range(20) if 150 - 3 < 4.6 + 20 * x < 250 + 3]), 5)
# The vertical chain: base 0, door head 200, top 300.
atteso("quote della catena verticale", len([0, 200, 300]) - 1, 2)

# The tables print each figure as the design and the outline hold it, to
# the hundredth without trailing zeros (a figure on a signed sheet is never
# rounded: hoops 7.5 apart printed "8" read wider than laid, a door at
# 150.5 printed "151" stands elsewhere).
def testo(v):
    t = "%.2f" % (round(v * 100) / 100)
    return t.rstrip("0").rstrip(".")


# The door of the wall above moved to x 150.5 (its right side stays at
# 250), confined ends 47.5 long with hoops 8 at 7.5.
x0, x1, y0, y1 = 150.5, 250.0, 0.0, 200.0
atteso("larghezza della porta", x1 - x0, 99.5)
apertura = "Apertura 1  %s  %s  %s  %s" % (testo(x0), testo(y0), testo(x1 - x0), testo(y1 - y0))
staffe = "Staffe \u00f88/%s  zone confinate %s e %s cm" % (testo(7.5), testo(47.5), testo(47.5))
assert apertura == "Apertura 1  150.5  0  99.5  200", apertura
assert staffe == "Staffe \u00f88/7.5  zone confinate 47.5 e 47.5 cm", staffe
print(apertura)
print(staffe)
# The whole figures of the first door stay as they were.
assert "Apertura 1  %s  %s  %s  %s" % (testo(150), testo(0), testo(100), testo(200)) == "Apertura 1  150  0  100  200"
assert "Staffe \u00f88/%s  zone confinate %s e %s cm" % (testo(10), testo(40), testo(40)) == \
    "Staffe \u00f88/10  zone confinate 40 e 40 cm"

# The search of a bar's position: a bar equals a position's bar when kind,
# diameter and steel agree, the vertex counts agree and, each bar moved to
# its own first vertex, every vertex lies within 1 cm of the other's. The
# positions: 1 a U bar phi 10 of the first face (legs 15.8 across, 394 along,
# at z 50), 2 a vertical bar phi 12 of the first face 309.8 high with a top
# leg of 15.8.
def sposta(p, o):
    return [(x - o[0], y - o[1], z - o[2]) for (x, y, z) in p]


def massimo_scarto(a, b):
    a, b = sposta(a, a[0]), sposta(b, b[0])
    return max(math.dist(u, v) for u, v in zip(a, b))


U = [(3, 18.8, 50), (3, 3, 50), (397, 3, 50), (397, 18.8, 50)]
V = [(4.6, 3.8, 0), (4.6, 3.8, 294), (4.6, 19.6, 294)]
casi = [  # (name, vertices, same kind, diameter and steel, expected position)
    ("la verticale 20 piu in la", [(x + 20, y, z) for x, y, z in V], True, 2),
    ("la stessa U 200 piu in alto", [(x, y, z + 200) for x, y, z in U], True, 1),
    ("U piu lunga di 0.9", U[:2] + [(397.9, 3, 50), (397.9, 18.8, 50)], True, 1),
    ("U piu lunga di 1.5", U[:2] + [(398.5, 3, 50), (398.5, 18.8, 50)], True, 0),
    ("U della seconda faccia", U, False, 0),
    ("U di diametro 12", U, False, 0),
]
for nome, v, uguali, pos in casi:
    trovato = 0
    for numero, b in ((1, U), (2, V)):
        if not trovato and uguali and len(v) == len(b) and massimo_scarto(b, v) <= 1.0 + 1e-4:
            trovato = numero
    s = massimo_scarto(V if len(v) == len(V) else U, v)
    assert trovato == pos, (nome, s)
    print("%-28s scarto %.2f cm -> posizione %d" % (nome, s, trovato))
atteso("scarto della U piu lunga di 0.9", massimo_scarto(U, casi[2][1]), 0.9, 1e-9)
atteso("scarto della U piu lunga di 1.5", massimo_scarto(U, casi[3][1]), 1.5, 1e-9)
