#!/usr/bin/env python3
"""Piers of a concrete wall between two 40x40 columns with one door.

Fixed lines 500 cm apart along x, wall 20 cm thick and 300 cm high, a door
150 cm from the start fixed line (the model's and the mesh's origin), 100 cm
wide and 210 cm high.

The wall is checked between the columns' faces (a concrete wall between
columns: its length less half of each column, as the check records say):
the check's origin is the start column's face, half a column from the fixed
line. The piers run from a column face to the door's edge; the mesh
(and the force pieces asked of it) keeps the whole plate from fixed line to
fixed line, so the end piers' pieces reach the plate's ends.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_aperture_origine.cpp",)


L_asse = 500.0       # between the fixed lines (the plate of the mesh)
b_pil = 40.0         # column width along the wall, both ends
X, Z, B, H = 150.0, 0.0, 100.0, 210.0  # door, from the start fixed line
H_muro = 300.0

inizio = b_pil / 2                  # start fixed line -> start column face
luce = L_asse - b_pil / 2 - b_pil / 2   # checked length, face to face
x_check = X - inizio                # door from the start face

maschio1 = x_check - 0.0
maschio2 = luce - (x_check + B)
print(f"Luce {luce:.1f} cm, inizio {inizio:.1f} cm, foro da faccia {x_check:.1f} cm")
atteso("Luce", luce, 460, 0.00046)
atteso("inizio", inizio, 20, 2e-05)
atteso("foro da faccia", x_check, 130, 0.00013)
print(f"maschi (verifica) {maschio1:.1f} {maschio2:.1f} cm")
atteso("maschi (verifica)", maschio1, 130, 0.00013)
atteso("maschio2", maschio2, 230, 0.00023)
# The same piers measured on the mesh: from the column faces (fixed line +-
# half column) to the door's edges (mesh lines at X and X + B).
print(f"maschi (mesh, faccia-foro) {X - b_pil / 2:.1f} {(L_asse - b_pil / 2) - (X + B):.1f} cm")
atteso("faccia-foro)", X - b_pil / 2, 130, 0.00013)
atteso("L_asse - b_pil / 2 - (X + B)", L_asse - b_pil / 2 - (X + B), 230, 0.00023)

# Force pieces in the mesh's abscissae and the plate area they gather
pezzi = {"maschio 1": (0.0, X, Z, Z + H), "maschio 2": (X + B, L_asse, Z, Z + H),
         "architrave": (X, X + B, Z + H, H_muro)}
for k, (a, b, z0, z1) in pezzi.items():
    print(f"{k}: [{a:.1f}, {b:.1f}] x [{z0:.1f}, {z1:.1f}], area {(b - a) * (z1 - z0):.1f} cm2")
    atteso("a", a, [None, 250, 150], 0.00025)
    atteso("b", b, [150, 500, 250], 0.0005)
    atteso("area", (b - a) * (z1 - z0), [31500, 52500, 9000], 0.0525)
print(f"piastra meno foro {L_asse * H_muro - B * H:.1f} cm2")

# Before: the door's fixed-line abscissa taken as if from the face
print(f"prima: maschi {X:.1f} {luce - X - B:.1f} cm; pezzo maschio 2 [{X + B:.1f}, {luce:.1f}] "
      f"area {(luce - X - B) * H:.1f} cm2 (perduti {(L_asse - luce) * H:.1f} cm2)")
atteso("pezzo maschio 2", X + B, 250, 0.00025)
atteso("luce", luce, 460, 0.00046)
