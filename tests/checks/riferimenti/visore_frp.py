"""Where the strengthening's strips, straps and sheets lie on the members and
walls of test_visore_frp.cpp: worked out by hand from the record's data and
the member's geometry, with no code of the program.

Layout of a zone of separate strips (the shear check's spacing, CNR-DT 200
R1/2013 4.3.3 (p_f) and Circolare 2019 C8.7.4.2.2 for steel straps): a zone
of extent e % of the member's length L is l_z = L e / 100 long; n strips of
width w lie at spacing p = l_z / n, strip i (from 0) centred (i + 1/2) p from
the zone's end. A zone laid from the member's end J (or a column's foot) is
the mirror image x -> L - x. One sheet (no separate strips) covers [0, l_z].

Faces stand 1 cm (strips, straps, the wall's vertical strips) or 0.5 cm
(longitudinal sheets, corner angles) off the concrete; a wall's horizontal
strips 1.5 cm off its face (they cross the vertical ones).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_visore_frp.cpp",)



def strisce(L, e, n, w, dalla_fine=False):
    lz = L * min(e, 100) / 100
    p = lz / n
    w = min(w, p)
    r = [((i + 0.5) * p - w / 2, (i + 0.5) * p + w / 2) for i in range(n)]
    if dalla_fine:
        r = [(L - b, L - a) for a, b in r]
    return r


def stampa(titolo, r):
    print(titolo, [(round(a, 6), round(b, 6)) for a, b in r])


# Beam 30 x 50, 400 cm from (0, 0, 300) to (400, 0, 300): its axis along x,
# its width along y (-15..15) and its depth below the nodes (z 250..300).
L = 400.0
g, gl = 1.0, 0.5
fti = strisce(L, 75, 10, 10)          # 10 strips 10 wide on 300 cm: every 30 cm
stampa("FTI x", fti)                  # [10,20], [40,50], ..., [280,290]
ftf = strisce(L, 75, 10, 10, True)
stampa("FTF x", ftf)                  # [110,120], ..., [380,390]
print("full wrap ring: y = +-", 15 + g, " z =", 300 + g, "and", 250 - g)
atteso("full wrap ring: y = +-", 15 + g, 16, 1.6e-05)
atteso("z", 300 + g, 301, 0.000301)
atteso("and", 250 - g, 249, 0.000249)
print("faces per strip: sides 2, U over the top 3, U under the bottom 3, full wrap 4")
print("U under the bottom, legs 10 below the top: legs up to z =", 300 - 10)
atteso("legs 10 below the top: legs up to z", 300 - 10, 290, 0.00029)
# Middle bottom sheet, 50 % of 400 = 200 cm centred, 20 wide.
print("bottom sheet zone 2: x", (L - 200) / 2, (L + 200) / 2, " y +-10  z =", 250 - gl)
atteso("y +-10  z", 250 - gl, 249.5, 0.000249)

# Column 30 x 30, 300 cm from (0, 0, 0) up to (0, 0, 300).
H = 300.0
# FRP over the whole height: 6 strips 10 wide, laid from the top down.
col = [(H - b, H - a) for a, b in strisce(H, 100, 6, 10)]
stampa("column FRP z (from the top)", col)   # [270,280], [220,230], ... [20,30]
# Steel straps at the foot, 50 %: 3 straps 5 wide, from the foot up.
cam = strisce(H, 50, 3, 5)
stampa("column CAM foot z", cam)             # [22.5,27.5], [72.5,77.5], [122.5,127.5]
print("column ring: x, y = +-", 15 + g)
atteso("y = +-", 15 + g, 16, 1.6e-05)

# Masonry wall 500 long, 300 high, 30 thick, from (0,0,0) to (500,0,0), a
# door at 200..300 up to 210. Vertical strips: 5 of 20 at spacing 100;
# horizontal: 3 of 20 at spacing 100 up the height.
v = strisce(500, 100, 5, 20)
o = strisce(300, 100, 3, 20)
stampa("wall vertical u", v)      # [40,60] [140,160] [240,260] [340,360] [440,460]
stampa("wall horizontal v", o)    # [40,60] [140,160] [240,260]
door = (200, 300, 0, 210)
pezzi_v = []
for a, b in v:
    if a < door[1] and b > door[0]:
        pezzi_v.append((a, b, door[3], 300))   # above the door only
    else:
        pezzi_v.append((a, b, 0, 300))
pezzi_o = []
for a, b in o:
    if a < door[3] and b > door[2]:
        pezzi_o += [(0, door[0], a, b), (door[1], 500, a, b)]
    else:
        pezzi_o.append((0, 500, a, b))
print("wall vertical pieces (u0,u1,v0,v1):", pezzi_v)
print("wall horizontal pieces (u0,u1,v0,v1):", pezzi_o)
print("pieces per face:", len(pezzi_v) + len(pezzi_o))
# The Dx face: left of the way from the first end to the second, +y.
print("vertical strips at y =", 15 + g, " horizontal at y =", 15 + 1.5 * g)
atteso("vertical strips at y", 15 + g, 16, 1.6e-05)
atteso("horizontal at y", 15 + 1.5 * g, 16.5, 1.65e-05)
area_v = sum((b - a) * (d - c) for a, b, c, d in pezzi_v)
area_o = sum((b - a) * (d - c) for a, b, c, d in pezzi_o)
print("area per face: vertical", area_v, " horizontal", area_o)
atteso("area per face: vertical", area_v, 25800, 0.0258)
atteso("horizontal", area_o, 26000, 0.026)

# The joint at the column's top (0, 0, 300): the panel is the column's
# 30 x 30 section from the node down by the beam's depth, 50 cm. Steel
# straps of the joint: max(2, 3) = 3 straps 5 wide at spacing 50 / 3.
n, w, hp = 3, 5.0, 50.0
p = hp / n
cinghie = [(300 - (i + 0.5) * p - w / 2, 300 - (i + 0.5) * p + w / 2) for i in range(n)]
stampa("joint straps z", cinghie)   # [289.1667, 294.1667], [272.5, 277.5], [255.8333, 260.8333]
print("joint straps: 3 x 4 faces; plates on the 4 faces over z 250..300, 20 wide, 0.5 off:",
      "16 faces; box x, y +-", 15 + g)
atteso("y +-", 15 + g, 16, 1.6e-05)
print("joint FRP sheets: the 4 faces over z 250..300 at +-", 15 + gl)
atteso("heets: the 4 faces over z 250..300 at +-", 15 + gl, 15.5, 1.55e-05)
