#!/usr/bin/env python3
"""Composite columns cast round a steel profile: the bars' cover against the
exposure class and the bond, the concrete over the flanges, bars left out of
the resistance, bars held by the hoop's corners; worked by hand. Reference
for CopriferriComposte.* and DettagliArmaturaComposte.BarreNonConsiderateNelCalcolo,
.BarreTrattenuteDagliAngoliDellaStaffa, .TrattenuteNellaFinestraENelGiornale
in test_composte_copriferri_trattenute.cpp.

EN 1994-1-1 6.7.5.1 (2): the concrete cover to the flanges of a fully
encased profile not under 40 mm nor b/6 (b the flange's width); (3): the
bars' cover as EN 1992-1-1 Section 4.
EN 1992-1-1 4.4.1.2 (2), (4.2): cmin = max(cmin,b, cmin,dur + ..., 10 mm);
(3) Table 4.2: cmin,b = the bar's diameter (separated bars). The hoop's
outer face keeps max(cmin,dur, phi_hoop, 10 mm); the longitudinal bar, a
hoop further in, keeps its own phi over its surface: 1.5 phi to its centre.
The allowance for deviation is not added (the model's other members are
held to cmin,dur the same way). The column's own cover c to the hoop: c +
phi_hoop + phi/2 to the centres (NTC 2018 §4.1.6.1.3).
EN 1994-1-1 6.7.5.2 (1): bars counted in the resistance not under 0.3 % of
the concrete; (4): bars left out of the calculation (X0): phi >= 8 mm at
most 250 mm apart, links phi 6 at most 200 mm apart.
EN 1992-1-1 9.5.3 (3): links at most min(20 phi_min, least side, 400 mm);
(6): no bar farther than 150 mm from a restrained bar; the hoop restrains
the bars at its corners. The 150 mm is taken clear of both bars (ACI 318
25.7.2.3 spells the same rule as a clear distance).
EN 1994-1-1 (6.30): Npl,Rd = Aa fyd + 0.85 Ac fcd + As fsd (bars left out:
their room taken as concrete).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_composte_copriferri_trattenute.cpp", "tests/checks/test_colonne_composte_run.cpp",
            "tests/report/test_colonne_composte_tipi_relazione.cpp")

# --- the bars' cover (cm): the column's, the class's, the bond's ---
# name, column cover c (cm), hoop (mm), cmin,dur (mm, 0 no class), bar phi
# (mm), bars' cover to centres (cm)
casi = [
    ("no class", 3, 8, 0, 16, 4.6),
    ("XC1 15 mm", 3, 8, 15, 16, 4.6),
    ("XD2 40 mm, bars at 4.6", 3, 8, 40, 16, 4.6),
    ("XD2 40 mm, bars at 5.6", 3, 8, 40, 16, 5.6),
    ("XS3 45 mm", 3, 8, 45, 16, 6.0),
    ("X0, hoop 12 over cmin,dur", 1, 12, 10, 16, 3.1),
    ("phi 32 with c 2: bond", 2, 8, 0, 32, 4.6),
]
esiti = []
for nome, c, fh, cdur, fb, cb in casi:
    colonna = c + fh / 10 + fb / 20
    durab = (max(cdur, fh, 10) / 10 + fh / 10 + fb / 20) if cdur > 0 else 0
    aderenza = 1.5 * fb / 10
    minimo = max(colonna, durab, aderenza)
    atteso(nome + ": least cover to centres (cm)", minimo, [4.6, 4.6, 5.6, 5.6, 6.1, 3.2, 4.8], 1e-9)
    esiti.append(cb >= minimo - 1e-3)
assert esiti == [True, True, False, True, False, False, False], esiti
atteso("cmin,dur of X0 as the text gives it (cm)", 10 / 10, 1, 1e-12)
assert max(10, 12, 10) == 12  # the hoop governs its cmin

# --- the concrete over the flanges (mm) ---
def copriferro_rett(b, h, bc, hc):
    return min(bc - b, hc - h) / 2


def copriferro_cerchio(b, h, dc):
    return dc / 2 - math.hypot(b / 2, h / 2)


ali = [
    ("200 in 400 x 400", copriferro_rett(200, 200, 400, 400), 200),
    ("200 in 280 x 400", copriferro_rett(200, 200, 280, 400), 200),
    ("200 in 270 x 400", copriferro_rett(200, 200, 270, 400), 200),
    ("300 in 400 x 400", copriferro_rett(300, 300, 400, 400), 300),
    ("300 in 390 x 400", copriferro_rett(300, 300, 390, 400), 300),
    ("200 in a circle of 400", copriferro_cerchio(200, 200, 400), 200),
    ("200 in a circle of 360", copriferro_cerchio(200, 200, 360), 200),
]
ok_ali = []
for nome, cop, b in ali:
    minimo = max(40, b / 6)
    atteso(nome + ": cover over the flanges (mm)", cop, [100, 40, 35, 50, 45, 58.578643763, 38.578643763], 1e-6)
    atteso(nome + ": its least (mm)", minimo, [40, 40, 40, 50, 50, 40, 40], 1e-9)
    ok_ali.append(cop >= minimo - 0.01)
assert ok_ali == [True, True, False, True, False, True, False], ok_ali

# --- bars left out of the resistance: I 200/200/9/15 in 400 x 400 ---
b, h, tw, tf = 200.0, 200.0, 9.0, 15.0
Aa = 2 * b * tf + (h - 2 * tf) * tw
fyd, fcd = 275 / 1.05, 0.85 * 25 / 1.5
Npl = Aa * fyd + (400 * 400 - Aa) * fcd
atteso("Npl,Rd without bars (kN)", Npl / 1e3, 4132.135, 1e-3)
atteso("concrete of the calculation, bars left out (mm^2)", 400 * 400 - Aa, 152470.0, 1e-9)


def perimetro(x, y, fi, sux, suy):
    v = [(sx * x, sy * y, fi) for sx in (-1, 1) for sy in (-1, 1)]
    for k in range(1, sux + 1):
        xi = -x + 2 * x * k / (sux + 1)
        v += [(xi, y, fi), (xi, -y, fi)]
    for k in range(1, suy + 1):
        yi = -y + 2 * y * k / (suy + 1)
        v += [(x, yi, fi), (-x, yi, fi)]
    return v


def interasse(barre):
    return max(min(math.hypot(a[0] - c[0], a[1] - c[1]) for j, c in enumerate(barre) if j != i)
               for i, a in enumerate(barre))


non_considerate = [
    ("4 phi 8 at the corners", perimetro(154, 154, 8, 0, 0)),
    ("8 phi 8", perimetro(154, 154, 8, 1, 1)),
    ("12 phi 12", perimetro(154, 154, 12, 2, 2)),
    ("8 phi 6", perimetro(154, 154, 6, 1, 1)),
]
share = []
for nome, barre in non_considerate:
    As = sum(math.pi * f * f / 4 for _, _, f in barre)
    Ac = 400 * 400 - Aa - As
    share.append(As / Ac >= 0.003)
    passo = interasse(barre)
    atteso(nome + ": largest distance to the nearest bar (mm)", passo, [308, 154, 102.6666667, 154], 1e-6)
    fimin = min(f for _, _, f in barre)
    atteso(nome + ": links' spacing, bars left out (mm)", min(20 * fimin, 400, 400, 200), [160, 160, 200, 120], 1e-9)
# counted: the first, second and fourth under 0.3 %
assert share == [False, False, True, False], share

# --- bars held by the hoop's corners: clear distance to the nearest corner bar ---
def lontana(barre):
    xm = max(abs(x) for x, _, _ in barre)
    ym = max(abs(y) for _, y, _ in barre)
    angoli = [q for q in barre if abs(abs(q[0]) - xm) < 0.01 and abs(abs(q[1]) - ym) < 0.01]
    dmax, quale = 0.0, 0
    for i, q in enumerate(barre):
        d = min(max(0.0, math.hypot(q[0] - a[0], q[1] - a[1]) - (q[2] + a[2]) / 2) for a in angoli)
        if d > dmax + 1e-9:
            dmax, quale = d, i + 1
    return dmax, quale


trattenute = [
    ("400, 8 phi 16", perimetro(154, 154, 16, 1, 1)),
    ("400, 4 phi 16", perimetro(154, 154, 16, 0, 0)),
    ("500, 8 phi 16", perimetro(204, 204, 16, 1, 1)),
    ("500, 12 phi 16", perimetro(204, 204, 16, 2, 2)),
    ("600, 12 phi 20", perimetro(254, 254, 20, 2, 2)),
    ("600, 12 phi 16", perimetro(254, 254, 16, 2, 2)),
    ("600, 10 phi 16, three a face along x", perimetro(254, 254, 16, 3, 0)),
]
ok_tr = []
for nome, barre in trattenute:
    d, quale = lontana(barre)
    atteso(nome + ": farthest clear distance to a held bar (mm)", d,
           [138, 0, 188, 120, 149.3333333, 153.3333333, 238], 1e-6)
    atteso(nome + ": that bar's number", quale, [5, 0, 5, 5, 5, 5, 7], 0)
    ok_tr.append(d <= 150 + 0.01)
assert ok_tr == [True, True, False, True, True, False, False], ok_tr
# the named bars' centres (mm)
atteso("500, 8 phi 16: bar 5's y (mm)", perimetro(204, 204, 16, 1, 1)[4][1], 204, 1e-9)
atteso("600, 10 phi 16: bar 7's y (mm)", perimetro(254, 254, 16, 3, 0)[6][1], 254, 1e-9)

# The run's input (the window's test): HE 200 B in 50 x 50, 8 phi 16 at 4.6 cm:
# centres at 250 - 46 = 204 mm, bar 5 at (0, 204), 188 mm clear of a corner
# bar, 204 mm from its nearest neighbour.
xc = 250 - 46
atteso("window: bars' centre from the axis (mm)", xc, 204, 1e-9)
atteso("window: clear distance (mm)", xc - 16, 188.0, 1e-9)
atteso("window: distance to the nearest neighbour (mm)", interasse(perimetro(xc, xc, 16, 1, 1)), 204.0, 1e-9)

# The run (ColonneCompostaCorsa.ClasseDiEsposizioneEBarreNonConsiderateDalModello):
# NTC 2018, C25/30, XD2 (very aggressive, NTC Table 4.1.III): Circolare
# table C4.1.IV, bars of members other than slabs: 40 mm from C0 = C45/55,
# 45 mm from Cmin = C35/45, 5 mm more below Cmin: 50 mm. Hoop phi 8, bars
# phi 16: 5 + 0.8 + 0.8 cm; the column's cover 3 cm alone: 3 + 0.8 + 0.8.
fck, cmin_cls, c0 = 25, 35, 45
cdur = 40 if fck >= c0 else (45 if fck >= cmin_cls else 50)
atteso("run: cmin,dur XD2 C25/30 (mm)", cdur, 50, 0)
atteso("run: least cover to centres, XD2 (cm)", max(cdur, 8, 10) / 10 + 0.8 + 0.8, [6.6], 1e-9)
atteso("run: least cover to centres, no class (cm)", 3 + 0.8 + 0.8, [4.6], 1e-9)

# The report (ColonneComposteTipiRelazione.CopriferriEBarreTrattenute):
# 8 phi 16 = 16.08 cm^2; in 40 x 40 at 4.6 cm the bars stand 154 mm apart,
# 138 mm clear of the corner bars; in 24 x 40 the HE 200 B (b 200) leaves
# (240 - 200) / 2 = 20 mm beyond its flanges' tips.
atteso("report: 8 phi 16 (cm^2)", round(8 * math.pi * 1.6 ** 2 / 4, 2), 16.08, 1e-9)
atteso("report: 40 x 40 bars apart (mm)", 200 - 46, 154.0, 1e-9)
atteso("report: 40 x 40 clear to a corner bar (mm)", 200 - 46 - 16, 138.0, 1e-9)
atteso("report: 24 x 40 concrete beyond the flanges (mm)", (240 - 200) / 2, 20.0, 1e-9)
