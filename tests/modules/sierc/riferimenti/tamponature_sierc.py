#!/usr/bin/env python3
"""Hand figures of the infill stiffness section of the regional building-data
file (tests/modules/sierc/test_sierc.cpp,
SiercFile.TamponatureRigidezzeECentroDeiPuntoni; tests/modules/sierc/
test_sierc_esempi.cpp, SiercEsempiTamponature.PannelliDelPrimoPianoDelTelaio).

Each infill panel is two equivalent diagonal struts (pin-ended, axial
stiffness E A / L). With the struts' lower ends held, their upper ends moving
together with the storey and the vertical translations restrained, a
horizontal move u along x lengthens a strut by u dx / L, whose force
E A / L u dx / L has the x component E A / L (dx / L)^2 u: the storey's
stiffness along x is the sum of E A / L (dx / L)^2, along y of
E A / L (dy / L)^2. The centre of stiffness is sum(ky x) / sum(ky),
sum(kx y) / sum(kx), each strut acting at the midpoint of its plan
projection. daN/cm read as kN/m (1 daN/cm = 1 kN/m); cm / 100 = m.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc.cpp", "tests/modules/sierc/test_sierc_esempi.cpp")

EA = 15000.0 * 60 * 25  # Em 15 000 daN/cm2, strut width 60 cm, thickness 25 cm


def pannello(x1, y1, x2, y2, z0, z1, ea, livello):
    """The two diagonals of a panel between plan points 1 and 2."""
    return [((x1, y1, z1), (x2, y2, z0), ea, livello), ((x2, y2, z1), (x1, y1, z0), ea, livello)]


puntoni = []
puntoni += pannello(0, 0, 500, 0, 0, 320, EA, 1)          # along x at y = 0
puntoni += pannello(0, 900, 500, 900, 0, 320, EA / 2, 1)  # along x at y = 9 m, half as stiff
puntoni += pannello(1000, 0, 1000, 450, 0, 320, EA, 1)    # along y at x = 10 m
puntoni += pannello(0, 0, 500, 0, 320, 640, EA, 2)        # the storey above, along x

livelli = {}
for (a, b, ea, v) in puntoni:
    dx, dy, dz = b[0] - a[0], b[1] - a[1], b[2] - a[2]
    L = math.sqrt(dx * dx + dy * dy + dz * dz)
    kx, ky = ea / L * (dx / L) ** 2, ea / L * (dy / L) ** 2
    t = livelli.setdefault(v, [0.0, 0.0, 0.0, 0.0])
    t[0] += kx
    t[1] += ky
    t[2] += ky * (a[0] + b[0]) / 2
    t[3] += kx * (a[1] + b[1]) / 2

righe = []
for v in sorted(livelli):
    kx, ky, sx, sy = livelli[v]
    xc = sx / ky if ky > 0 else 0.0
    yc = sy / kx if kx > 0 else 0.0
    righe.append((v, kx, ky, xc / 100, yc / 100))
    print("livello %d: kx %.1f, ky %.1f kN/m, centro %.1f, %.1f m" % (v, kx, ky, xc / 100, yc / 100))

atteso("kx del livello 1 [kN/m]", round(righe[0][1], 1), 80665.9, 1e-9)
atteso("ky del livello 1 [kN/m]", round(righe[0][2], 1), 54125.4, 1e-9)
atteso("ascissa del centro, livello 1 [m]", round(righe[0][3], 1), 10.0, 1e-9)
atteso("ordinata del centro, livello 1 [m]", round(righe[0][4], 1), 3.0, 1e-9)
atteso("kx del livello 2 [kN/m]", round(righe[1][1], 1), 53777.3, 1e-9)
atteso("ky del livello 2 [kN/m]", round(righe[1][2], 1), 0.0, 1e-9)

# The frame example with solid panels (typology: Em 30 000 daN/cm2, 30 cm)
# under its first storey: two 5.00 m bays along x on the line y = 0 and two
# 4.50 m bays along y on the line x = 10 m, 3.20 m between the nodes.
# Strut width by Al-Chaar (the strut builder's rule): the linear model
# halves Em; lambda = (Em t sin 2theta / (4 Ec Ic h))^(1/4), w = 0.175
# (lambda h)^-0.4 d; columns 50 x 50 of C25/30, Ec = 22 000 (fcm / 10)^0.3
# MPa (NTC 2018 §11.2.10.3) rounded to the MPa, 31 476 MPa, in daN/cm2.
Em, t, hd = 30000.0 / 2, 30.0, 320.0
Ec = round(22000 * ((25 + 8) / 10.0) ** 0.3) * 10
Ic = 50.0 ** 4 / 12


def rigidezza_campata(luce):
    d = math.hypot(luce, hd)
    th = math.asin(hd / d)
    lam = (Em * t * math.sin(2 * th) / (4 * Ec * Ic * hd)) ** 0.25
    w = 0.175 * (lam * hd) ** -0.4 * d
    return 2 * Em * w * t / d * (luce / d) ** 2


kx = 2 * rigidezza_campata(500.0)
ky = 2 * rigidezza_campata(450.0)
print("telaio, livello 1: kx %.4f, ky %.4f kN/m, centro 10.0, 0.0 m" % (kx, ky))
atteso("kx del primo piano del telaio [kN/m]", kx, 165276.4, 0.05)
atteso("ky del primo piano del telaio [kN/m]", ky, 154121.1, 0.05)
