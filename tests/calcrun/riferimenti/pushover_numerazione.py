#!/usr/bin/env python3
"""The pushover numbering file of the test portal, byte by byte, and where
the view draws one of its spheres, by plain geometry.

Reference for test_pushover_numerazione.cpp. The layout (all little-endian):
  header: "MOVRA-NN", version (uint32, 1), content size (int64), CRC-32 of
          the content (the zlib/PNG polynomial);
  content: entry count (int32), then per entry: direction (byte), storeys
          (int32), nodes (int32 count; each X, Y, Z double, storey, body,
          model node int32, off-body byte, origin node int32), bodies
          (int32 count; each kind byte, parent int32, X, Y, Z double,
          storey, model node int32), elements (int32 count; each node I,
          node J int32, role, solver kind, column flag byte, model member
          int32). Entry 0 of each list is a dummy, stored too.
The portal: two bays of 500 cm, three storeys of 300 cm in the X-Z plane,
nodes 1 + 3p + c; columns 1-9, beams 10-15 (15 left out of the fibre
model, solver kind 3), a release link 16 (node 4 to its release node 13)
and a strut 17 (node 1 to node 5). Body 1 (rigid body, kind 2) and body 2
(a part of it, kind 3) at (500, 0, 300); nodes 4, 5 on body 1, node 6 on
body 2. A node on a body moves by its own row plus the body's rotation
times the arm from the body's centre: u += theta x r.
"""
import os as _os
import struct
import sys as _sys
import zlib

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

import numpy as np  # noqa: E402

TEST_CPP = ("tests/calcrun/test_pushover_numerazione.cpp", "tests/calcrun/ui/test_form_calcolo_vista3d.cpp")

L, H = 500.0, 300.0
DIREZIONE = 5


def nodi():
    # (X, Y, Z, storey, body, model node, off-body, origin)
    r = [(0.0, 0.0, 0.0, 0, 0, 0, 0, 0)]
    for p in range(4):
        for c in range(3):
            k = len(r)
            body = {4: 1, 5: 1, 6: 2}.get(k, 0)
            r.append((c * L, 0.0, p * H, p, body, 10 * k, 0, 0))
    r.append((0.0, 0.0, H, -1, 0, 0, 0, 4))  # release node 13 at node 4
    return r


def corpi():
    # (kind, parent, X, Y, Z, storey, model node)
    return [(0, 0, 0.0, 0.0, 0.0, 0, 0), (2, 0, 500.0, 0.0, 300.0, 1, 7), (3, 1, 500.0, 0.0, 300.0, 1, 8)]


def elementi():
    # (node I, node J, role, solver kind, column, model member); defaults
    # of an element: solver kind 1, model member 1.
    r = [(0, 0, 0, 1, 0, 1)]

    def nodo(p, c):
        return 1 + 3 * p + c

    for p in range(3):
        for c in range(3):
            r.append((nodo(p, c), nodo(p + 1, c), 0, 1, 1, 100 + len(r)))
    for p in range(1, 4):
        for c in range(2):
            i = len(r)
            r.append((nodo(p, c), nodo(p, c + 1), 0, 3 if i == 15 else 1, 0, 100 + i))
    r.append((4, 13, 3, 1, 0, 0))  # link
    r.append((1, 5, 1, 1, 0, 0))   # strut
    return r


def voce(corpi_x=None):
    b = struct.pack("<Bi", DIREZIONE, 0)
    n = nodi()
    b += struct.pack("<i", len(n))
    for x, y, z, piano, corpo, modello, fuori, origine in n:
        b += struct.pack("<dddiiiBi", x, y, z, piano, corpo, modello, fuori, origine)
    c = corpi()
    b += struct.pack("<i", len(c))
    for tipo, padre, x, y, z, piano, modello in c:
        b += struct.pack("<Bidddii", tipo, padre, x, y, z, piano, modello)
    e = elementi()
    b += struct.pack("<i", len(e))
    for ni, nj, ruolo, tipo, pil, modello in e:
        b += struct.pack("<iiBBBi", ni, nj, ruolo, tipo, pil, modello)
    return b, len(n), len(c), len(e)


v, nn, nc, ne = voce()
contenuto = struct.pack("<i", 1) + v
file = b"MOVRA-NN" + struct.pack("<Iq", 1, len(contenuto)) + struct.pack("<I", zlib.crc32(contenuto)) + contenuto
atteso("dimensione del file", len(file), 1000)
atteso("CRC-32 del contenuto", zlib.crc32(contenuto), 1055990888)
atteso("dimensione con due analisi", 24 + 4 + 2 * len(v), 1972)
# The byte flipped by the test lies in the content.
assert 24 <= 400 < len(file)
# The file cut to 993 bytes: the content size field then claims more than
# remains.
assert len(contenuto) > 993 - 24
# Counts the messages give, the dummy entries left out.
atteso("nodi", nn - 1, 13)
atteso("corpi rigidi", nc - 1, 2)
atteso("elementi", ne - 1, 17)
atteso("elementi dei risultati estranei", ne, 18)
# The count the test writes past the file's bytes: at content offset 4 + 1 + 4.
atteso("posizione del numero di nodi", 24 + 4 + 1 + 4, 33)

# Where the view draws the first storey's right beam (element 11, node 5 to
# node 6) at the step: the floors swayed 6.0 cm along X, the middle line
# down 0.05 cm, the right line 0.10 cm, the body turned 0.002 rad about y;
# ten times the displacement; the sphere of end I a fifth of the way in.
AMPLIFICA = 10.0
theta = np.array([0.0, 0.002, 0.0])
centro = np.array([500.0, 0.0, 300.0])


def deformato(p, c, su_corpo):
    x = np.array([c * L, 0.0, p * H])
    u = np.array([[0.0, 6.0, 7.5, 8.2][p], 0.0, -0.05 * c]) if p > 0 else np.zeros(3)
    if su_corpo:
        u = u + np.cross(theta, x - centro)
    return x + AMPLIFICA * u


p5, p6 = deformato(1, 1, True), deformato(1, 2, True)
s = p5 + (p6 - p5) / 5
atteso("sfera dell'estremo I, x", s[0], 660, 1e-9)
atteso("sfera dell'estremo I, z", s[2], 297.4, 1e-9)
atteso("puntone, estremo J x", p5[0], 560, 1e-9)
# The pick identifier of a sphere at end I: 500000 + the element.
atteso("identificativo", 500000 + 11, 500011)

# The view's portal alone (the window's test): the three ground columns
# past the elastic stage at both ends, the first-storey left beam at both;
# a sphere is three faces (its great circles).
estremi = {1: (4, 3), 2: (5, 3), 3: (4, 3), 10: (3, 3)}
sfere = sum(1 for st in estremi.values() for s in st if s != 0)
atteso("facce delle sfere del portale", 3 * sfere, 24)
