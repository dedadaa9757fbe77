#!/usr/bin/env python3
"""The head-node hoop of a composite column, worked by hand: the figures
its card, its schedule entry and the bill share. Reference for
Computi.ColonnaCompostaEsempio in test_computi.cpp.

The framed example with one column of the first storey an HE 200 B cased in
40 x 40 cm of concrete, cover 3 cm; its head node's joint check asks for
ties Ø8 at 11 cm through the 50 cm deep node (10 cm while the column ends
read their response-curve moments as the larger of the two nearest
stations, not on the line between them).

The hoop's outer face at the cover from the faces: 40 - 2 x 3 = 34 cm a
side; its centre line one diameter less, 33.2 cm, the sides the card
prints. Its cut length on that line with the two 135° hooks of 10 d each
(NTC 2018 §7.4.6.2.2), to the whole cm, as every other hoop of the
schedule: 2 (33.2 + 33.2) + 2 x 10 x 0.8 = 148.8 -> 149 cm.
Rows through the node as a concrete column's head joint: from the soffit
up to the cover below the top, 50 - 3 = 47 cm at 11: floor(4.27) + 1 = 5
(at 10 the same 5).
Weight: a bar of d mm weighs pi (d/2000)^2 x 7850 kg per m.
The card's zone: the node's ties under the column's top, from the top
less the node's depth to the top.

Round: the same column with the HE 200 B in a circle of D = 45 cm of
concrete (the type's D2 0), the joint set on the 45 cm circle as a
circular column's (its ties Ø8 at 10 cm through the same 50 cm node). The
ring's outer face at the cover: its centre-line radius r = D/2 - c - d/2 =
22.5 - 3 - 0.4 = 19.1 cm; its cut length by the ring rule with the two
hooks of 10 d (NTC 2018 §7.4.6.2.2), 2 pi r + 2 x 10 d = pi (D - 2c - d) +
20 d = 136.0088 -> 136 cm; the same 5 rows; the schedule's 18-sided ring
on that radius (191 mm). Card at 1:10 (45/10 < 7), a card unit a tenth of a
drawing unit: the circle 22.5/10 = 2.25, the ring 19.1/10 = 1.91; the
column line draws at 1 cm a unit: 22.5 and 19.1. The concrete bill: the
circle less the profile's catalogue area (78.08 cm²) over the 320 cm
column, and the circle's form.

With bars (Computi.ColonnaCompostaBarreEsempio): 4 phi 16 in the square,
8 phi 16 in the circle, their centres at 4 cm from the face, the columns'
cover 2 cm: the hoop round them keeps it, its outer face 4 - 0.8 - 0.8 =
2.4 cm from the face, the least cover to the bars' centres 2 + 0.8 + 0.8 =
3.6 cm (NTC 2018 §4.1.6.1.3: the cover is to the outermost steel; at the
example's 3 cm the check fails them, tests/checks/riferimenti/
copriferro_barre_composte.py). The rows through the node: (50 - 2) / 10,
floor(4.8) + 1 = 5, as at 3 cm. The hoop holds
them (EN 1992-1-1 9.5.3(6): every corner bar held by the transverse
reinforcement): its inner face on their outer face, its centre line
4 - 1.6/2 - 0.8/2 = 2.8 cm in (riferimenti/staffa_nodo_composta.py of
tests/checks). Square: side 40 - 2 x 2.8 = 34.4, cut 4 x 34.4 + 20 x 0.8 =
153.6 -> 154 cm. Round: r = 22.5 - 2.8 = 19.7, cut 2 pi 19.7 + 16 = 139.78
-> 140 cm. The same 5 rows. On the column line (1 cm a unit) the bars'
outer faces reach the hoop's inner face: corner bar 16 + 0.8 = 17.2 - 0.4
in the square, 18.5 + 0.8 = 19.7 - 0.4 in the circle.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_computi.cpp",)

B = H = 40.0  # cm
cop = 3.0  # cm
fi = 8  # mm
passo = 11.0  # cm
nodo = 50.0  # cm

esterno = B - 2 * cop
asse = esterno - fi / 10
atteso("centre-line side (cm)", asse, 33.2, 1e-9)
atteso("centre-line side (mm)", asse * 10, 332, 1e-9)
L = round((4 * asse * 10 + 2 * 10 * fi) / 10)
atteso("cut length (cm)", L, 149, 0)
righe = math.floor((nodo - cop) / passo + 1e-4) + 1
atteso("rows through the node", righe, 5, 0)
kg_m = math.pi * (fi / 2000) ** 2 * 7850
kg_m = atteso("kg per m, Ø8", kg_m, None)
atteso("weight (kg)", righe * L / 100 * kg_m, 2.93965, 5e-5)
atteso("zone depth (cm)", nodo, 50, 0)

# Round.
D = 45.0  # cm
r = D / 2 - cop - fi / 20
atteso("ring's centre-line radius (cm)", r, 19.1, 1e-9)
atteso("ring's centre-line radius (mm)", r * 10, 191.0, 1e-9)
Lr_esatta = math.pi * (D - 2 * cop - fi / 10) + 2 * 10 * fi / 10
assert abs(Lr_esatta - (2 * math.pi * r + 2 * 10 * fi / 10)) < 1e-9
Lr = round(Lr_esatta)
atteso("ring's cut length (cm)", Lr, 136, 0)
# its node's ties at 10 cm: floor(4.7) + 1
atteso("ring's rows through the node", math.floor((nodo - cop) / 10.0 + 1e-4) + 1, 5, 0)
atteso("ring's weight (kg)", righe * Lr / 100 * kg_m, 2.68317, 5e-6)
atteso("card: circle (drawing units)", D / 2 / 10, 2.25, 1e-9)
atteso("card: ring (drawing units)", r / 10, 1.91, 1e-9)
atteso("column line: circle (cm)", D / 2, 22.5, 1e-9)
luce = 320.0  # cm
atteso("concrete (m3)", (math.pi * D ** 2 / 4 - 78.08) * luce / 1e6, 0.48395, 5e-6)
atteso("form (m2)", math.pi * D * luce / 1e4, 4.52389, 5e-6)

# With bars, the columns' cover 2 cm.
cb, fb = 4.0, 16  # cm, mm
cop_b = 2.0  # cm
assert cb >= cop_b + fi / 10 + fb / 20 - 1e-9
righe_b = math.floor((nodo - cop_b) / passo + 1e-4) + 1
assert righe_b == righe
inset = cb - fb / 20 - fi / 20
assert abs(inset - 2.8) < 1e-9
lato_b = B - 2 * inset
atteso("bars: square hoop's side (cm)", lato_b, 34.4, 1e-9)
Lb = round(4 * lato_b + 2 * 10 * fi / 10)
atteso("bars: square hoop's cut length (cm)", Lb, 154, 0)
atteso("bars: square hoop's weight (kg)", righe * Lb / 100 * kg_m, 3.03830, 5e-6)
rb = D / 2 - inset
atteso("bars: ring's radius (cm)", rb, 19.7, 1e-9)
Lrb = round(2 * math.pi * rb + 2 * 10 * fi / 10)
atteso("bars: ring's cut length (cm)", Lrb, 140, 0)
atteso("bars: ring's weight (kg)", righe * Lrb / 100 * kg_m, 2.76209, 5e-6)
# The column line: the outermost bar's reach plus its half diameter on the
# hoop's half side (radius) less its half diameter.
atteso("bars: bar's half diameter (cm)", fb / 20, 0.8, 1e-9)
atteso("bars: hoop's half diameter (cm)", fi / 20, 0.4, 1e-9)
assert abs((B / 2 - cb) + fb / 20 - (lato_b / 2 - fi / 20)) < 1e-9
assert abs((D / 2 - cb) + fb / 20 - (rb - fi / 20)) < 1e-9

# A CHS 406.4x10 filled with concrete (Computi.TuboRiempitoSenzaStaffeNelNodo;
# catalogue data/steel_profiles_CHS.csv: D 406.4 mm, t 10 mm, A 124.5 cm2):
# no tie inside the tube. The card at 1:10, a drawing unit ten card units:
# the outer face D/2 = 20.32 cm -> 2.032, the inner one D/2 - t = 19.32 cm ->
# 1.932. Its diameter printed as the catalogue gives it, to the hundredth
# of a cm where the tenth of a mm is not 0: 40.64 (whole cm would say 41).
D_t, t_t = 406.4, 10.0  # mm
atteso("tube: outer radius on the card", D_t / 2 / 10 / 10, 2.032, 1e-9)
atteso("tube: inner radius on the card", (D_t / 2 - t_t) / 10 / 10, 1.932, 1e-9)
assert "%.2f" % (D_t / 10) == "40.64" and round(D_t / 10) == 41
# The HE 200 B's flange width and depth (200 x 200 mm) to the tenth of a cm:
# "20.0", their texts outside the concrete's half side 20 (square) or its
# radius 22.5 (round), 2.0 and 2.25 on the card.
assert "%.1f" % (200 / 10) == "20.0"
atteso("card: concrete half side (drawing units)", B / 2 / 10, 2.0, 1e-9)
