#!/usr/bin/env python3
"""Hand figures of the purlins between two beams (test_arcarecci_mod3d.cpp).

Framed example, storey 1 at 320 cm: beam 1-2 from (0,0) to (500,0), beam
4-5 from (0,450) to (500,450); the edge beams 1-4 and 2-5 join them at both
ends. Purlins square to the beams, at both ends of the common length L and
at equal intervals between: n = ceil(L / s_max) intervals of L / n.

Each purlin carries the area load times its tributary width: the interval
for an inner purlin, half of it for the two end purlins (daN/m with q in
daN/m^2 and the width in m).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modeleditor/test_arcarecci_mod3d.cpp", "tests/modeleditor/ui/test_frame_arcarecci.cpp")

L, smax = 500.0, 140.0
n = math.ceil(L / smax)
passo = L / n
atteso("intervalli", n, 4)
atteso("passo", passo, 125)
x = [k * passo for k in range(n + 1)]
atteso("arcarecci senza travi di bordo", len(x), 5)
atteso("arcarecci con travi di bordo", len(x) - 2, 3)
atteso("secondo arcareccio x", x[1], 125)
atteso("nodi nuovi per trave", n - 1, 3)

qp, qa = 200.0, 150.0
atteso("permanente interno", qp * passo / 100, 250)
atteso("variabile interno", qa * passo / 100, 187.5)
atteso("permanente estremo", qp * passo / 2 / 100, 125)
atteso("variabile estremo", qa * passo / 2 / 100, 93.75)
# The tributary widths together cover the common length once.
atteso("somma larghezze", 2 * passo / 2 + (n - 1) * passo, 500)

# From the purlin frame (test_arcarecci_mod3d.cpp, DalFrame...; the editor's
# test_frame_arcarecci.cpp): the same 4 intervals of 125 cm, an inner purlin
# 1.25 m wide.
b_trib = passo / 100
# Timber 12 x 20 with the typed 200 (permanent) and 150 (variable) daN/m^2
# and the own weight of the floor type: "Laterocemento 20+4", 300 daN/m^2.
pp = 300.0
atteso("legno permanente interno", (200 + pp) * b_trib, 625)
atteso("legno variabile interno", 150 * b_trib, 187.5)
# Steel from the storey's loads: G1 300 + G2 200, Q 200 daN/m^2.
atteso("acciaio permanente interno", (300 + 200) * b_trib, 625)
atteso("acciaio variabile interno", 200 * b_trib, 250)
# IPE 120 (EN 10365): h 120, b 64, tw 4.4, tf 6.3 mm -> cm in the section
# type ('I': D1 flange width, D2 height, D3 web, D4 flange thickness).
atteso("IPE 120 D1", 64 / 10, 6.4)
atteso("IPE 120 D2", 120 / 10, 12)
atteso("IPE 120 D3", 4.4 / 10, 0.44)
atteso("IPE 120 D4", 6.3 / 10, 0.63)
# Three beams 450 cm apart (1-2, 4-5, 7-8): two bays, the middle beam's 3
# nodes shared by both, 3 new nodes on each of the three beams.
atteso("arcarecci di due campate", 2 * (n - 1), 6)
atteso("nodi nuovi su tre travi", 3 * (n - 1), 9)
# Editor frame: typed 100 + 300 floor, 150 variable.
atteso("frame legno permanente", (100 + pp) * b_trib, 500)
atteso("frame legno variabile", 150 * b_trib, 187.5)

# "Rot. assi automatica" (test_arcarecci_mod3d.cpp, RuotateSullaFalda):
# rafters from node 1 of storey 1 (0, 0, 320) to node 4 of storey 2
# (0, 450, 640) and from node 2 (500, 0, 320) to node 5 (500, 450, 640).
# The purlins run along X, level; the roof plane's slope is atan(320 / 450).
L_falda = math.hypot(450, 320)
n_falda = math.ceil(L_falda / 140)
atteso("intervalli sulla falda", n_falda, 4)
# Both ends fall on nodes the storeys' beams 1-2 and 4-5 already join.
atteso("arcarecci sulla falda", n_falda - 1, 3)
a = math.degrees(math.atan2(320, 450))
atteso("rotazione sulla falda", round(a, 4), 35.4171)
# The solver's axes of a member along +X: y = Z x x = Y, z = x x y = Z;
# turned by t: z' = -sin t Y + cos t Z. With t = a, z' stands square to
# the rafter (0, cos a, sin a) and points up; along -X (y = -Y) the turn is -a.
t = math.radians(a)
zr = (0, -math.sin(t), math.cos(t))
raf = (0, 450 / L_falda, 320 / L_falda)
atteso("z ruotato perpendicolare alla falda", round(sum(p * q for p, q in zip(zr, raf)), 12), 0)

# Two beams 600 cm long, 400 cm apart, no member between them, s_max 140
# (SeiMetriPerQuattroConInterasse140).
L6 = 600.0
n6 = math.ceil(L6 / 140)
atteso("intervalli 6 m", n6, 5)
atteso("passo 6 m", L6 / n6, 120)
atteso("arcarecci 6 m", n6 + 1, 6)
atteso("nodi nuovi per trave 6 m", n6 - 1, 4)
atteso("carico interno 6 m", 200 * (L6 / n6) / 100, 240)
atteso("carico estremo 6 m", 200 * (L6 / n6) / 2 / 100, 120)

# Every strip of the common length is carried once
# (LeStrisceDiBordoAlleAsteCheGiaCollegano): with the edge beams at x = 0
# and 500 the two end strips, 62.5 cm wide, are theirs; a purlin shared by
# two bays carries a half interval on each side.
atteso("striscia di bordo permanente", qp * passo / 2 / 100, 125)
atteso("striscia di bordo variabile", qa * passo / 2 / 100, 93.75)
atteso("arcareccio condiviso permanente", 2 * qp * passo / 2 / 100, 250)
atteso("arcareccio condiviso variabile", 2 * qa * passo / 2 / 100, 187.5)
# The widths with the edge strips: 3 purlins of 1.25 m and two strips of
# 0.625 m make the 5 m of the common length.
atteso("larghezze con le strisce di bordo", 3 * passo + 2 * passo / 2, 500)
