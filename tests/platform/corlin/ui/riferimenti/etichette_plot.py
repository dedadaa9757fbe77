#!/usr/bin/env python3
"""Placement of the result plot's labels, computed independently of the
program: each box (x, y, w, h; y downwards) in order takes the first free
place among its wanted one and the shifts of -1, +1, -2, +2 box heights in y;
a box that overlaps a placed one (interiors meet; touching sides do not) at
every place is left out (None). A box of no width or height is left out.

Prints the expected placements of the cases of FormPlot3D.EtichetteSenzaSovrapposizioni.
"""


def sovrapposte(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def posiziona(caselle):
    fatte = []
    for (x, y, w, h) in caselle:
        scelta = None
        if w > 0 and h > 0:
            for passo in (0, -1, 1, -2, 2):
                prova = (x, y + passo * h, w, h)
                if not any(f is not None and sovrapposte(prova, f) for f in fatte):
                    scelta = prova
                    break
        fatte.append(scelta)
    return fatte


CASI = {
    "una": [(0, 0, 40, 10)],
    "due uguali": [(0, 0, 40, 10)] * 2,
    "tre uguali": [(0, 0, 40, 10)] * 3,
    "sei uguali": [(0, 0, 40, 10)] * 6,
    "lati a contatto": [(0, 0, 40, 10), (40, 0, 40, 10)],
    "in parte sovrapposte": [(0, 0, 40, 10), (20, 5, 40, 10)],
    "vuota": [(0, 0, 40, 10), (5, 5, 0, 10)],
}

if __name__ == "__main__":
    for nome, c in CASI.items():
        print(nome, posiziona(c))
