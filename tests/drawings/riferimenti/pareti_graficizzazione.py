#!/usr/bin/env python3
"""The drawing data of a layered reinforced-concrete wall, by hand.
Reference for test_pareti_graficizzazione.cpp.

Units: cm, bar diameters in mm (a radius in cm is the diameter over 20).

1. Drawability: the thickness must exceed two covers and two vertical and two
   horizontal bar diameters (the bars and their cover must fit across the
   wall, NTC 2018 4.1.6.1.3 / EN 1992-1-1 4.4.1).
2. Lap of the vertical bars: EN 1992-1-1 8.4.2 (2): fbd = 2.25 eta1 eta2 fctd,
   fctd = fctk,0.05 / gamma_c, fctk,0.05 = 0.7 fctm, fctm = 0.3 fck^(2/3)
   (table 3.1); 8.4.3 (2): lb,rqd = (phi/4) sigma_sd / fbd at sigma_sd = fyd;
   8.7.3 (1): l0 = alpha6 lb with alpha6 = 1.5 (all bars lapped at one
   section); never less than the wall's 40 diameters.
3. Vertical runs of a three-storey wall 3 x 320, the bar lapped E past each
   storey's top, the topmost bent across G below the top, the starters
   anchored G above the foundation's bottom with a bend across the wall.
4. Heights of the horizontal bars and edge stirrups, the free stretches of a
   horizontal bar at an opening, the stirrup and tie shapes: plane geometry.
5. The wall of examples/esempio_pareti.mvq worked by hand (its record 8).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pareti_graficizzazione.cpp",)


def lap_cm(fi, fck, fyk, gs=1.15, gc=1.5):
    fctm = 0.3 * fck ** (2.0 / 3.0)
    fbd = 2.25 * 1.0 * 1.0 * 0.7 * fctm / gc
    lb = fi / 4.0 * (fyk / gs) / fbd          # mm
    return max(1.5 * lb / 10.0, 40 * fi / 10.0)


# --- 1. drawability -----------------------------------------------------------
def minimo(cop, fiv, fio):
    return 2 * cop + 2 * fiv / 10.0 + 2 * fio / 10.0


atteso("minimo 3/12/10", minimo(3, 12, 10), 10.4, 1e-6)     # 30 cm: drawable
atteso("minimo 3/16/16", minimo(3, 16, 16), 12.4, 1e-6)     # 10 cm: not drawable
# Section level below the elevation: -4 max(30, S0).
atteso("Ys S0=20", -4 * max(30, 20), -120, 1e-9)
atteso("Ys S0=40", -4 * max(30, 40), -160, 1e-9)

# --- 2. lap: C25/30, B450C ----------------------------------------------------
E14 = lap_cm(14, 25.0, 450.0)
atteso("E phi14 C25/30 B450C", E14, 76.28, 5e-3)

# --- 3. runs of a 3 x 320 wall, 30 thick, cover 3, phi_V 14, phi_O 10 -----------
cop, fiV, fiO, S = 3.0, 14, 10, 30.0
G = fiV / 20.0 + cop                        # bar end G below a concrete edge
beta = S - 2 * cop - 2 * fiO / 10.0 - 2 * fiV / 20.0   # bend across: the two layers' axes
atteso("G", G, 3.7, 1e-9)
atteso("beta", beta, 20.6, 1e-9)
Lv = [0, 320, 640, 960]
W = Lv[-1]
runs = []
for p in range(3):
    B, T = Lv[p], Lv[p + 1]
    Z = T + E14
    if Z > W - G:
        runs.append((B, W - G, 0.0, beta))
    else:
        runs.append((B, Z, 0.0, 0.0))
atteso("panel 0 top", runs[0][1], 396.28, 5e-3)
atteso("panel 1 top", runs[1][1], 716.28, 5e-3)
atteso("panel 2 top", runs[2][1], 956.3, 1e-4)
for r in runs:                              # all within the greatest bar length 1200
    assert r[1] - r[0] + r[2] + r[3] <= 1200
# Foundation 60 deep under the wall: the first run starts G above its bottom,
# bent across; as a separate starter it ends E above the foundation's top.
atteso("starter bottom", -60 + G, -56.3, 1e-9)
atteso("starter top", 0 + E14, 76.28, 5e-3)

# Split of a 1500 run, Lmax 1200, E 60: two pieces overlapping 2E at the middle.
D, E, Lmax = 1500.0, 60.0, 1200.0
assert Lmax >= E + D / 2
atteso("piece 1 top", 0 + D / 2 + E, 810, 1e-9)
atteso("piece 2 bottom", D - D / 2 - E, 690, 1e-9)

# --- 4. helpers and shapes ----------------------------------------------------
# Wall 400 long cut at y = 5, an opening from 100 to 200, pulled in by t = 3.
t = 3
atteso("tratti", [0 + t, 100 - t, 200 + t, 400 - t][1], 97, 1e-9)
# Horizontal bars phi 10 at 20 in one panel 300 high: from half a bar up.
quote = []
h = 10 / 20.0
while h < 300:
    quote.append(h)
    h += 20
atteso("n quote", len(quote), 15, 0)
atteso("ultima quota", quote[-1], 280.5, 1e-9)
# Edge stirrups at spacing s over the confined height H: at least the design's
# count, ceil(H / s) + 1 (NTC 2018 7.4.6.2.4: the confining bars at the design
# spacing over the whole confined height); from s/2 evenly to H - s/2.
def staffe(s, H):
    q = [s / 2]
    while s / 2 + len(q) * s < H:
        q.append(s / 2 + len(q) * s)
    n = math.ceil(H / s - 1e-6) + 1
    if n > len(q):
        q = [s / 2 + (H - s) * k / (n - 1) for k in range(n)]
    return q


q10 = staffe(10, 50)
atteso("n staffe 10/50", len(q10), 6, 0)
atteso("seconda staffa", q10[1], 13, 1e-9)
atteso("ultima staffa", q10[-1], 45, 1e-9)
q75 = staffe(7.5, 90)
atteso("n staffe 7.5/90", len(q75), 13, 0)
atteso("prima 7.5", q75[0], 3.75, 1e-9)
atteso("ultima 7.5", q75[-1], 86.25, 1e-9)
# Edge stirrup, left end, x0 = 0, y0 = -120, S0 = 30, cover 3, phi_T = phi_O = 10,
# phi_V = 12, phi_L = 8, hook factor 5, width 60.
g = max(10 / 10.0, 10 / 10.0) + 3 - 10 / 20.0
atteso("g staffa", g, 3.5, 1e-9)
atteso("y alto staffa", -120 + 30 - g, -93.5, 1e-9)
atteso("x destra staffa", g + 60, 63.5, 1e-9)
# Tie between two bars 20 apart, phi_b 12, phi_t 8: radius rho and angle alpha.
rho = 12 / 20.0 + 8 / 20.0
alfa = math.asin(rho / 10.0)
atteso("rho", rho, 1.0, 1e-9)
atteso("alfa", alfa, 0.1001674, 1e-6)
# Its straight leg runs tangent to both bend circles: from the upper circle at
# alpha + pi to the lower one at alpha + 2 pi; its length 2 sqrt(d^2 - rho^2).
atteso("gamba", 2 * math.sqrt(10 ** 2 - rho ** 2), 19.899749, 1e-5)

# --- horizontal section of a 500 x 320 wall, 30 thick --------------------------
# Vertical bars phi 14 uniform at 20: rows from Bordo = c + phi_O + phi_V/2.
bordo = cop + fiO / 10.0 + fiV / 20.0
atteso("bordo", bordo, 4.7, 1e-9)
n_int = math.ceil((500 - 2 * bordo) / 20 - 1e-9)
atteso("file", n_int + 1, 26, 0)            # 52 bars end-on, two faces
# Horizontal bars: axis g = max(phi_T, phi_O) + c - phi_O/2 from the faces, the
# run from g to L - g at both faces, hooked at both ends (no columns).
gO = max(8 / 10.0, fiO / 10.0) + cop - fiO / 20.0
atteso("gO", gO, 3.5, 1e-9)
# Edge stirrups phi 8, zones 60 long: gL = max(phi_L, phi_O) + c - phi_L/2.
gL = max(8 / 10.0, fiO / 10.0) + cop - 8 / 20.0
atteso("gL", gL, 3.6, 1e-9)
atteso("staffa y basso", -120 + gL, -116.4, 1e-9)
atteso("staffa x destra", gL + 60, 63.6, 1e-9)
# Ties: one every second bar outside the corners of the stirrups (Nn = 1):
# rows 2..25 of 26 (the first and last are held by the stirrup corners).
passo = (500 - 2 * bordo) / n_int
angoli = [gL + (8 + 14) / 20.0, 60 + gL - 1.1, 500 - 60 - gL + 1.1, 500 - gL - 1.1]
rows = [bordo + passo * k for k in range(n_int + 1)]
liberi = [x for x in rows if all(abs(x - a) > 0.5 for a in angoli)]
atteso("legature", len(liberi) // 2, 12, 0)
# Inclined bars 2 x phi 16 crossing as an X in (50, 0)-(450, 320), bundle 20
# wide: the four bundle lines meet the base at 50, 70, 430, 450; across the
# wall at t1 = phi_O + c + phi_V + 2 + phi_I/2 from the near face.
t1 = fiO / 10.0 + cop + fiV / 10.0 + 2 + 16 / 20.0
atteso("t1", t1, 8.2, 1e-9)

# A left column band 40 wide at the base: the horizontal bars run into it by
# min(La, 40), La = 40 phi_O (EN 1992-1-1 8.4.4 with the wall's 40 diameters);
# straight when La <= 40, hooked when La > 40. Runs start at g.
for fio in (10, 12):
    La = fio * 40 / 10.0
    gg = max(0, fio / 10.0) + cop - fio / 20.0
    atteso("La", La, [40, None], 1e-9)
    atteso("x inizio", gg - min(La, 40), [-36.5, -36.4], 1e-9)

# Lap moved out of a critical height of 900: the lowest piece of a 1500 run
# (Lmax 1200, E 60) runs to 900 + 2E, the next starts at 900.
atteso("pezzo 1 con zona critica", 900 + 2 * 60, 1020, 1e-9)

# --- vertical section: panels 30 and 20 thick, recess 0 and 2 -------------------
atteso("gradino sx", 30 / 2 - 20 / 2 - 0, 5, 1e-9)
atteso("gradino dx", 30 / 2 + 20 / 2 - 0, 25, 1e-9)
atteso("gradino sx R2", 30 / 2 - 20 / 2 - 2, 3, 1e-9)

# --- 5. the walls example, record 8 (a wall 250 x 300, 20 thick) ---------------
# Design: vertical phi 10 uniform, the fewest rows within the closest rows of
# its pile (the preferences' uniform spacings): the web of wall 2 below it
# (250 x 20, critical zone, phi 12 ends in lc = max(0.2 L, 1.5 s) = 50 cm,
# their last bar at 50 - 0.6; the web's rows between the two bands' last
# bars, within the storey's largest 25 cm, NTC 2018 par. 7.4.6.2.4: at most
# 30): 151.2 / 7 = 21.6 cm; horizontal phi 10 at 25 (the storey's limits
# 10-24 mm at 10-25 cm: 10 mm reach the 0.2 % at min(25, floor(2 x 0.785 /
# (0.002 x 20))) = 25; 8 mm at 25 before, outside them: rows 20.116667
# apart, least thickness 9.6), cover 3; the end rows inside them.
L8, S8, c8 = 250.0, 20.0, 3.0
fio8 = 10
atteso("oriz esempio", min(25, math.floor(2 * math.pi * (fio8 / 20) ** 2 / (0.002 * S8))), 25, 0)
atteso("minimo esempio", minimo(c8, 10, fio8), 10.0, 1e-6)     # < 20: drawable
g0 = 50 - 12 / 20.0
anima = L8 - 2 * g0
passo_pila = anima / math.ceil(anima / 25 - 1e-9)
assert abs(passo_pila - 21.6) < 1e-9, passo_pila   # wall 2's web
b8 = c8 + fio8 / 10.0 + 10 / 20.0
righe = math.ceil((L8 - 2 * b8) / passo_pila - 1e-9) + 1
atteso("passo esempio", (L8 - 2 * b8) / (righe - 1), 20.083333, 1e-6)
atteso("file esempio", righe, 13, 0)        # 26 bars in the base section
q8 = [fio8 / 20.0 + 25 * k for k in range(20) if fio8 / 20.0 + 25 * k < 300]
atteso("quote esempio", len(q8), 12, 0)     # 24 bars end-on in the vertical section
# In elevation one face is drawn: 13 vertical bars, each one piece (the wall
# is one storey: the bar runs to G below its top), and 12 horizontal runs.
atteso("verticali prospetto", righe, 13, 0)

# --- elevation ------------------------------------------------------------------
# Floor marks of storeys 300, 320, 280 over a wall 400 long: at 300 and 620,
# from -50 to 400 + 50.
atteso("marca 1", 300, 300, 0)
atteso("marca 2", 300 + 320, 620, 0)
atteso("marca x", 400 + 50, 450, 0)
# Horizontal bars phi_O 8 (edge bars none): a = max(0, 0.8) + 3 - 0.4 from the ends.
a8 = max(0, 8 / 10.0) + 3 - 8 / 20.0
atteso("a", a8, 3.4, 1e-9)
atteso("L - a", 500 - a8, 496.6, 1e-9)
atteso("prima quota", 8 / 20.0, 0.4, 1e-9)
# Vertical bars of the 3 x 320 wall, near face at c + phi_O + phi_V/2 with phi_O 8.
atteso("x prima fila", 3 + 0.8 + 0.7, 4.5, 1e-9)
# Positions: per panel the counter rises by one, the horizontal bars take it,
# the vertical ones the next: 1/2, 3/4, 5/6; edge stirrups 1, 2: then 3/4.
pos = []
n = 0
for p in range(3):
    n += 1
    pos.append((n, n + 1))
    n = n + 1
assert [q for pr in pos for q in pr] == [1, 2, 3, 4, 5, 6]   # no gaps, no repeats
atteso("ultima posizione verticale", pos[2][1], 6, 0)
# Pilaster band 30 wide, phi_O 10: a = 3.5; La 40 -> min 30; 25 diameters -> 25.
a10 = max(0, 1.0) + 3 - 0.5
atteso("inizio banda", [a10 - min(40, 30), a10 - min(25, 30)][0], -26.5, 1e-9)
atteso("inizio banda 25", a10 - min(25, 30), -21.5, 1e-9)

# Edge stirrups in elevation, wall 400, 30 thick, cover 3, phi_O = phi_V 10,
# ties phi 8: g = max(0.8, 1.0) + 3 - 0.4; left ends at g + 60.
gs = max(0.8, 1.0) + 3 - 0.4
atteso("g bordi", gs, 3.6, 1e-9)
atteso("x1 bordi", gs + 60, 63.6, 1e-9)
atteso("x1 porta 40", 40 - gs, 36.4, 1e-9)
assert 40 - gs - gs >= 30 and not (30 - gs - gs >= 30)
atteso("x0 destra", 400 - 60 - gs, 336.4, 1e-9)
# Schedule shapes from Ys - 3 max(30, S0) = -120 - 90, the stirrup g above it.
atteso("y distinta", -120 - 3 * 30, -210, 0)
# Opening bars: window (100, 90) 120 x 140, phi_c 12, phi_O 8, phi_V 10, cover 3.
d = 12 / 20.0 + 8 / 10.0 + 3
e = d + 10
f = 10 / 10.0 + 3 + 12 / 20.0
atteso("sotto x0", 100 - e, 85.6, 1e-9)
atteso("sotto y", 90 - f, 85.4, 1e-9)
atteso("sopra x1", 100 + 120 + e, 234.4, 1e-9)
atteso("sopra y", 90 + 140 + f, 234.6, 1e-9)
atteso("sinistra x", 100 - d, 95.6, 1e-9)
atteso("sinistra y0", 90 - f - 10, 75.4, 1e-9)
atteso("destra x", 100 + 120 + d, 224.4, 1e-9)
atteso("destra y1", 90 + 140 + f + 10, 244.6, 1e-9)

# Inclined bundles: the rectangle (50, 0)-(350, 300) inset by
# Q = phi_O + c_prog + phi_V/2 with phi_O = phi_V = 10, c_prog = 3.
Q = 1.0 + 3 + 0.5
atteso("Q x0", 50 + Q, 54.5, 1e-9)
atteso("Q y0", 0 + Q, 4.5, 1e-9)
atteso("bar 1 x1", 350 - Q - 20, 325.5, 1e-9)
atteso("bar 1 y1", 300 - Q, 295.5, 1e-9)
atteso("bar 2 x0", 50 + Q + 20, 74.5, 1e-9)
atteso("bar 4 x1", 350 - Q, 345.5, 1e-9)
# With the rectangle up to 400 on a wall 300 high the rising bar 1,
# (54.5, 4.5)-(325.5, 395.5), meets the profile 3 below the top at
# x = 54.5 + (297 - 4.5) 271 / 391.
atteso("taglio y", 300 - 3, 297, 0)
atteso("taglio dx", 325.5 - 54.5, 271, 0)
atteso("taglio dy", 395.5 - 4.5, 391, 0)

# Stirrups of the X (2 bundles 20 wide in (50, 0)-(350, 300), Q = 4.5): the
# bars B1 (54.5, 4.5)-(325.5, 295.5), B2 = B1 + 20 in x, B3 (54.5, 295.5)-
# (325.5, 4.5), B4 = B3 + 20. Steep (291 > 271): the tie across the crossing
# from B3 x B1 to B2 x B4; along each arm a row 25 apart from the crossing of
# the walk bar with the other bundle, until within 12.5 of the arm's end.
def incrocio(a, b):
    (x1, y1), (x2, y2) = a
    (x3, y3), (x4, y4) = b
    d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3)
    t = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / d
    return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))


B1 = ((54.5, 4.5), (325.5, 295.5))
B2 = ((74.5, 4.5), (345.5, 295.5))
B3 = ((54.5, 295.5), (325.5, 4.5))
B4 = ((74.5, 295.5), (345.5, 4.5))


def braccio(S, W, fine, verso):
    """Stirrups along W from its crossing with S towards `fine` (an end of
    the arm's reference bar): one at the crossing, then every 25 until within
    12.5 of that end (the end lies on W here, a steep X)."""
    C = incrocio(S, W)
    (x1, y1), (x2, y2) = W
    L = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / L * verso, (y2 - y1) / L * verso
    n, k = 1, 1
    while True:
        N = (C[0] + 25 * k * ux, C[1] + 25 * k * uy)
        if math.hypot(N[0] - fine[0], N[1] - fine[1]) < 12.5 or (verso < 0 and N[0] <= fine[0]) \
                or (verso > 0 and N[0] >= fine[0]):
            return n
        n += 1
        k += 1


n_staffe = 1 + braccio(B3, B2, B2[0], -1) + braccio(B4, B1, B1[1], +1) \
    + braccio(B2, B3, B3[1], +1) + braccio(B1, B4, B4[0], -1)
atteso("staffe inclinate", n_staffe, 29, 0)
lung = 20 * 291 / math.hypot(271, 291) + 2 * (16 / 20.0 + 0.8)
atteso("staffa inclinata", lung, 17.836, 5e-3)

# --- ties of a critical storey without edge stirrups (LegatureNelleZoneConfinate)
# 300 x 300 wall, 30 thick, phi_V 14 uniform at 20 (rows from 4.7 to 295.3,
# ceil(290.6/20) = 15 intervals), phi_O 10, ties phi 8: the web leaves Nn = 2
# bars untied between two tied ones, the confined ends Nc = 0 (every bar
# held, NTC 2018 §7.4.6.2.4) over lc from each end: the length the record
# keeps, else max(0.2 L, 1.5 s) = 60 (a file written before). The end rows
# are held by the horizontal bars' hooks (corners at gL + r0 = 4.7).


def legature_critiche(lc, confinata, L=300.0, fiV=14, fiL=8, fiO_=10, c=3.0, nn=2, nc=0):
    bordo_ = c + fiO_ / 10 + fiV / 20
    n_ = math.ceil((L - 2 * bordo_) / 20 - 1e-9)
    righe_ = [bordo_ + (L - 2 * bordo_) * k / n_ for k in range(n_ + 1)]
    gl = max(fiL / 10, fiO_ / 10) + c - fiL / 20
    r0 = fiL / 20 + fiV / 20
    angoli_ = [gl + r0, gl - r0, L - gl + r0, L - gl - r0]
    zs = max(gl, lc if confinata else 0)
    cc = nn_ = 0
    tot = 0
    for x in righe_:
        if any(abs(x - a) <= 0.5 for a in angoli_):
            continue
        zona = confinata and not (zs < x < L - zs)
        if zona:
            nn_ = 0
            if cc < nc:
                cc += 1
                continue
        else:
            cc = 0
            if nn_ < nn:
                nn_ += 1
                continue
        tot += 1
        cc = nn_ = 0
    return tot


atteso("legature, zone confinate dalla regola", legature_critiche(max(0.2 * 300, 1.5 * 30), True), 7, 0)
atteso("legature, zone confinate registrate 30", legature_critiche(30, True), 6, 0)
atteso("legature, fuori zona critica", legature_critiche(60, False), 4, 0)

# Walls 2 to 4 of the walls example (OgniPareteDellEsempioPareti): L 250, s 20,
# phi_V 12 banded as their records keep them: ends from 4.4 to 49.4, 11.25
# apart, web 151.2/7 = 21.6 apart (16 rows), phi_O 8, ties phi 6, ends
# lc = max(0.2 x 250, 1.5 x 20) = 50, Nc 1, Nn 3: 5 ties; with the web's
# count over the ends (before) 3.
rows_e = [4.4 + 11.25 * k for k in range(5)] + [49.4 + 21.6 * k for k in range(1, 7)]
rows_e += [250 - x for x in reversed(rows_e[:5])]


def ties_e(lc_z, nc=1, nn=3, L=250.0):
    gl, r0 = max(0.6, 0.8) + 3 - 0.3, 0.3 + 0.6
    ang = [gl + r0, L - gl - r0]
    c = n = tot = 0
    for x in rows_e:
        if any(abs(x - q) <= 0.5 for q in ang):
            continue
        if not (max(gl, lc_z) < x < L - max(gl, lc_z)):
            n = 0
            if c < nc:
                c += 1
                continue
        else:
            c = 0
            if n < nn:
                n += 1
                continue
        tot += 1
        c = n = 0
    return tot


assert len(rows_e) == 16
atteso("legature, pareti 2-4 dell'esempio", ties_e(50), 5, 0)
assert ties_e(0) == 3
