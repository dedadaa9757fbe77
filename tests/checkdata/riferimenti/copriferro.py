"""Figures of the model's cover taken as the clear cover to the stirrups
(tests/checkdata/test_copriferro.cpp).

EN 1992-1-1 4.4.1.1(1) and NTC 2018 §4.1.6.1.3: the cover is the distance
from the concrete surface to the outer surface of the nearest bar, the
stirrups included. A main bar's axis lies the cover, a stirrup and half a
bar below the face; d = h - c - φst - φ/2. A hoop round bars of diameter φ
at its corners has its outer face φ/2 + φst outside their axes.

Least covers for durability, 50-year working life, without the allowance
for deviation:
- EN 1992-1-1 Table 4.4N, structural class S4; Table 4.3N: one class less
  for a member of slab geometry, one less for a concrete of at least
  C30/37 (X0, XC1), C35/45 (XC2, XC3), C40/50 (XC4, XD1, XD2, XS1),
  C45/55 (XD3, XS2, XS3); never below S1.
- Circolare 2019 Table C4.1.IV (bars): environments of NTC 2018 Table
  4.1.III; for C >= C0 the first figure, for Cmin <= C < C0 the second,
  5 mm more below Cmin; slabs and walls ("elementi a piastra") apart from
  the other members.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_copriferro.cpp",)

# Beam 30 x 50 cm, cover 3 cm to Ø8 stirrups, Ø16 main bars.
c, st, fi, h, b = 3.0, 8.0, 16.0, 50.0, 30.0
asse = c + st / 10 + fi / 20
atteso("asse delle barre dalla faccia", asse, 4.6, 1e-9)
atteso("altezza utile", h - asse, 45.4, 1e-9)
# Hoop corners of the shear record on the corner bars' axes (mm about the
# middle), moved to the hoop's outer face.
e = fi / 2 + st
atteso("scostamento staffa-barre", e / 10, 1.6, 1e-9)
x = 10 * (b / 2 - asse)
y = 10 * (h / 2 - asse)
atteso("angolo x sugli assi", x, 104.0, 1e-9)
atteso("angolo y sugli assi", y, 204.0, 1e-9)
# The hoop is drawn about its centre line, half a stirrup inside the face.
m = fi / 2 + st / 2
atteso("angolo x sulla linea media", x + m, 116.0, 1e-9)
atteso("angolo y sulla linea media", y + m, 216.0, 1e-9)
atteso("copriferro della staffa disegnata", 10 * b / 2 - (x + e), 30.0, 1e-9)
# Its one developed length: the centre line's four sides and two 135-degree
# hooks of 10 stirrup diameters (NTC 2018 par. 7.4.6.2.2), to the whole cm;
# the same from the faces, 30 - 2 (3 + 0.4) by 50 - 2 (3 + 0.4).
L = (4 * (x + m) + 4 * (y + m) + 2 * 10 * st) / 10
assert abs(L - 148.8) < 1e-9, L
assert abs(2 * (b - 2 * (c + st / 20) + h - 2 * (c + st / 20)) + 2 * st - L) < 1e-9
atteso("sviluppo al cm", round(L), 149, 0)

# A single-leg cross-tie (spillo) whose two ends the shear record keeps on
# the axes of the bars it holds: the leg between those axes, at each end a
# 135-degree bend round its bar on the tie's centre line (radius half the
# bar and half the tie) and a straight extension of 10 diameters (NTC 2018
# par. 7.4.6.2.2, EN 1998-1 5.6.1), never below the 50 mm that EN 1992-1-1
# Fig. 8.5 asks of a 135-degree bend. Cut to the whole cm.
import math  # noqa: E402


def prolungamento(t):
    return max(10 * t, 5 * t, 50.0)


def legatura(gamba, t, barra):
    r = (barra + t) / 2
    return (gamba + 2 * (135 / 360 * 2 * math.pi * r + prolungamento(t))) / 10


atteso("prolungamento Ø8", prolungamento(8), 80, 0)
atteso("prolungamento Ø4", prolungamento(4), 50, 0)
# The example's 50 x 50 columns: the corner bars' axes 50 - 2 (3 + 0.8 +
# 0.6) = 41.2 cm apart, Ø12 bars, Ø8 ties.
g = 10 * (50 - 2 * (3 + 0.8 + 0.6))
assert abs(g - 412) < 1e-9, g
assert abs(legatura(g, 8, 12) - 61.912) < 1e-3
for caso in ((412, 8, 12), (420, 8, 0), (300, 6, 16), (200, 4, 10)):
    atteso("legatura al cm", round(legatura(*caso)), [62, 60, 47, 33], 0)

# A circular hoop on its centre line, radius R - c - t/2, with two hooks
# of 10 diameters: 50 cm column (21.6 cm) and 40 cm column (16.6 cm), Ø8.
for r in (25 - 3 - 0.4, 20 - 3 - 0.4):
    atteso("staffa circolare al cm", round(2 * math.pi * r + 2 * 10 * 0.8), [152, 120], 0)

# EN 1992-1-1.
S4 = {  # class: S1 ... S6
    "X0": [10, 10, 10, 10, 15, 20], "XC1": [10, 10, 10, 15, 20, 25],
    "XC2": [10, 15, 20, 25, 30, 35], "XC3": [10, 15, 20, 25, 30, 35],
    "XC4": [15, 20, 25, 30, 35, 40], "XD1": [20, 25, 30, 35, 40, 45],
    "XS1": [20, 25, 30, 35, 40, 45], "XD2": [25, 30, 35, 40, 45, 50],
    "XS2": [25, 30, 35, 40, 45, 50], "XD3": [30, 35, 40, 45, 50, 55],
    "XS3": [30, 35, 40, 45, 50, 55]}
SOGLIA = {"X0": 30, "XC1": 30, "XC2": 35, "XC3": 35, "XC4": 40, "XD1": 40, "XD2": 40,
          "XS1": 40, "XD3": 45, "XS2": 45, "XS3": 45}


def ec2(classe, piastra, fck):
    s = 4 - (1 if piastra else 0) - (1 if fck >= SOGLIA[classe] else 0)
    return S4[classe][max(s, 1) - 1]


atteso("EC2 XC1 trave C25/30", ec2("XC1", False, 25), 15)
atteso("EC2 XC1 trave C30/37", ec2("XC1", False, 30), 10)
atteso("EC2 XC3 soletta C25/30", ec2("XC3", True, 25), 20)
atteso("EC2 XD3 trave C30/37", ec2("XD3", False, 30), 45)
atteso("EC2 XS2 soletta C45/55", ec2("XS2", True, 45), 30)

# NTC 2018 with the Circolare.
AMB = {"X0": 0, "XC1": 0, "XC2": 0, "XC3": 0, "XC4": 1, "XD1": 1, "XS1": 1,
       "XD2": 2, "XD3": 2, "XS2": 2, "XS3": 2}
TAB = [  # Cmin, C0 (fck), slab (C>=C0, Cmin<=C<C0), others
    (25, 35, (15, 20), (20, 25)),
    (28, 40, (25, 30), (30, 35)),
    (35, 45, (35, 40), (40, 45))]


def ntc(classe, piastra, fck):
    cmin, c0, p, a = TAB[AMB[classe]]
    v = p if piastra else a
    if fck >= c0:
        return v[0]
    return v[1] if fck >= cmin else v[1] + 5


atteso("NTC XC1 trave C25/30", ntc("XC1", False, 25), 25)
atteso("NTC XC1 trave C35/45", ntc("XC1", False, 35), 20)
atteso("NTC XC4 parete C30/37", ntc("XC4", True, 30), 30)
atteso("NTC XS3 trave C30/37", ntc("XS3", False, 30), 50)
atteso("NTC XC2 trave C20/25", ntc("XC2", False, 20), 30)

# The warning: 2.0 cm to the stirrups of a beam in XC3, C25/30, NTC: 2.5 cm.
atteso("copriferro minimo dell'avviso", ntc("XC3", False, 25) / 10, 2.5, 1e-9)
# The materials give a class's fck at ten times its N/mm², read to the half
# N/mm²: 245.0 daN/cm² is the class 24.5, below Cmin C25/30; 250 and the
# cube-strength Rck 300 (0.83 Rck = 249) are C25/30.
def classe(fck_dan):
    return round(fck_dan / 10 * 2) / 2


fck = classe(245.0)
atteso("fck del materiale", fck, 24.5, 1e-9)
atteso("copriferro minimo sotto Cmin", ntc("XC3", False, fck) / 10, 3.0, 1e-9)
atteso("classe di C25/30", classe(250.0), 25.0, 1e-9)
atteso("classe di Rck 300", classe(0.83 * 300.0), 25.0, 1e-9)
atteso("copriferro minimo di C25/30", ntc("XC3", False, classe(250.0)) / 10, 2.5, 1e-9)
