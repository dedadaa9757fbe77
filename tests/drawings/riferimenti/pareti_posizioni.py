#!/usr/bin/env python3
"""Position numbers, leaders, inclined-bar pieces and sheet tables of a
layered reinforced-concrete wall, by hand. Reference for
test_pareti_posizioni.cpp (and the schedule positions of
test_pareti_distinte.cpp).

Units: cm, bar diameters in mm.

1. One numbering over the wall (the bar marks of a drawing must name one bar
   kind each, the same on the elevation, the schedules and the table): the
   edge stirrups first (1 left end, 2 right end), then panel by panel from the
   lowest its horizontal bars, its vertical bars (one number per diameter)
   and its inclined bundles (the bars, then their stirrups).
2. Leaders 6 x 6 at 45 degrees; a bar continuing a row of equal bars gets a
   tail back to the previous leader: its spacing (horizontal bars 20, edge
   stirrups 10) or the distance of the abscissas (vertical bars).
3. Inclined bars longer than the greatest bar length are cut into k + 1
   pieces lapped by D = 40 phi (the wall's anchorage in diameters; NTC 2018
   4.1.2.1.1.4 / EN 1992-1-1 8.7.3: the lap carried by both pieces):
   k the least number of splices with every piece within Lmax, the end pieces
   D/2 + G and the inner ones D + G, G = C/(k + 1); the sum of the pieces is
   C + k D.
4. Stirrups of the bundles: depth d = s - 2 (phi_O + c + phi_V + 2 + phi_I/2)
   (each side the cover, the horizontal and the vertical bar, 2 cm, half an
   inclined bar); width the bundle's width square to it, B sin(theta), and a
   bar radius plus 0.8 at each end.
5. Materials by the project's code: NTC 2018 4.1 Tab. 4.1.I names a
   concrete by fck/Rck in MPa (C25/30 for fck 25, Rck 30); steel B450C
   (NTC 2018 11.3.2.1).
6. Wall 8 of examples/esempio_pareti.mvq: one storey, phi 8 at 25
   horizontal, phi 10 at 20.12 vertical (uniform, its pile's spacing), no edge stirrups, no
   inclined bars.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pareti_posizioni.cpp", "tests/drawings/test_pareti_distinte.cpp")


def numeri(bordi, pannelli):
    """pannelli: per panel (horizontal bars?, vertical diameters, bundles?)."""
    c = bordi
    out = []
    for oriz, diametri, fasci in pannelli:
        r = {}
        if oriz:
            c += 1
            r["or"] = c
        if diametri:
            r["v"] = [c + 1 + i for i in range(len(set(diametri)))]
            c += len(set(diametri))
        if fasci:
            r["incl"] = (c + 1, c + 2)
            c += 2
        out.append(r)
    return out, c


# --- 1. the three-storey fixture ------------------------------------------------
n, ultimo = numeri(2, [(True, [14], True), (True, [14], False), (True, [14], False)])
atteso("Pos orizz p0", n[0]["or"], 3)
atteso("Pos vert p0", n[0]["v"][0], 4)
atteso("Pos incl", n[0]["incl"][0], 5)
atteso("Pos staffe incl", n[0]["incl"][1], 6)
atteso("Pos orizz p1", n[1]["or"], 7)
atteso("Pos vert p1", n[1]["v"][0], 8)
atteso("Pos orizz p2", n[2]["or"], 9)
atteso("Pos vert p2", n[2]["v"][0], 10)
atteso("ultima posizione", ultimo, 10)
# The schedule test's wall (no edge stirrups): 1, 2 / 3, 4 / 5, 6.
n2, _ = numeri(0, [(True, [14], False)] * 3)
atteso("verticali 2 4 6", [r["v"][0] for r in n2][0], 2)

# --- 2. leaders -------------------------------------------------------------------
atteso("coda orizzontali", 20, 20)
atteso("coda staffe bordo", 10, 10)

# --- 3. inclined bars in pieces ----------------------------------------------------


def pezzi(C, D, Lmax):
    if Lmax >= C:
        k = 0
    elif Lmax >= C / 2 + D / 2:
        k = 1
    else:
        k = 2
        while Lmax < D + C / (k + 1):
            k += 1
    if k == 0:
        return [C]
    G = C / (k + 1)
    return [D / 2 + G if m in (0, k) else D + G for m in range(k + 1)]


atteso("900 entro 1200", pezzi(900, 50, 1200)[0], 900)
p600 = pezzi(900, 50, 600)
atteso("900 entro 600 a", p600[0], 475, 1e-9)
atteso("900 entro 600 b", p600[1], 475, 1e-9)
p400 = pezzi(900, 50, 400)
atteso("900 entro 400 a", p400[0], 325, 1e-9)
atteso("900 entro 400 b", p400[1], 350, 1e-9)
assert abs(sum(p400) - (900 + 2 * 50)) < 1e-9   # the bar and two laps

# The fixture's bundles: 2 phi 16 in (50, 0)-(450, 320), B = 20, inset by
# Q = phi_O + c + phi_V/2 = 1.0 + 3 + 0.7.
Q = 1.0 + 3 + 0.7
xi, xf, yi, yf, B = 50 + Q, 450 - Q, 0 + Q, 320 - Q, 20
C = math.hypot(xf - B - xi, yf - yi)
atteso("lunghezza barra inclinata", C, 483.55, 1e-2)
D = 16 * 40 / 10.0
atteso("sovrapposizione", D, 64, 1e-9)
pz = pezzi(C, D, 300)
atteso("pezzi entro 300", len(pz), 2)
atteso("pezzo inclinato", pz[0], 273.77, 1e-2)
atteso("somma pezzi", sum(pz) - C, 64, 1e-9)

# --- 4. stirrups of the bundles ------------------------------------------------------
d = 30 - 2 * (10 / 10.0 + 3 + 14 / 10.0 + 2 + 16 / 20.0)
atteso("profondita staffa", d, 13.6, 1e-9)
sin_t = (yf - yi) / C
w = B * sin_t + 2 * (16 / 20.0 + 0.8)
atteso("larghezza staffa", w, 16.047, 5e-3)

# --- title texts -------------------------------------------------------------------------
atteso("quota titolo", 960 + 95, 1055)
atteso("quota fili fissi", 960 + 50, 1010)
atteso("filo 6", 600 - 3, 597)

# --- 5. tables ------------------------------------------------------------------------------
fck, Rck = 25, 30
atteso("fck", fck, 25)
# Ties: every second bar tied (one untied between), vertical spacing 40.
atteso("passo legature orizz", (1 + 1) * 20, 40)
# "Armature" table: a spacing printed as the design holds it, to the
# hundredth without trailing zeros (a figure on a signed sheet is never
# rounded: 22.5 cm printed "22" is a spacing nobody checked).
def passo_testo(v):
    t = "%.2f" % (round(v * 100) / 100)
    return t.rstrip("0").rstrip(".")
for v, testo in ((20, "20"), (22.5, "22.5"), (12.25, "12.25"), (17.5, "17.5"), (10.96, "10.96")):
    assert passo_testo(v) == testo, (v, passo_testo(v))
    print("passo %s -> %s" % (v, passo_testo(v)))
# Inclined-bar table: each bundle drawn as its four outer bars, 2 bundles.
atteso("barre inclinate", 4 * 2, 8)
# The schedule: one shape per outer bar (two bundles of two), each marked
# with the bundle's 2 phi 16, 4 marks at 4 places: the same 8 bars, none
# counted twice (the check's inclined area is 4 x 2 bars too).
atteso("barre inclinate in distinta", 4 * 2, 8)
atteso("passo staffe inclinate", 25, 25)

# --- 6. wall 8 of the example ----------------------------------------------------------------
n8, _ = numeri(0, [(True, [10], False)])
atteso("parete 8 orizz", n8[0]["or"], 1)
atteso("parete 8 vert", n8[0]["v"][0], 2)
# Its vertical rows: phi 10 from cover 3 + phi_h 0.8 + phi/2 0.5 = 4.3 cm
# at each end of 250 cm, the fewest gaps within its pile's closest rows
# (the preferences' uniform spacings): the web of wall 2 below, 250 x 20 with
# phi 12 ends over lc = 50 cm, its web between the bands' last bars at
# 50 - 0.6 within 25 cm (NTC 2018 par. 7.4.6.2.4 asks at most 30): 21.6 cm;
# twelve gaps of 20.12 cm, thirteen rows, 20 to the cm (the "Armature"
# table prints the design's own 20.08: pareti_legature_parete8.py).
anima2 = 250 - 2 * (50 - 0.6)
passo2 = anima2 / math.ceil(anima2 / 25 - 1e-9)
luce8 = 250 - 2 * (3 + 0.8 + 0.5)
gap8 = math.ceil(luce8 / passo2 - 1e-9)
print("parete 8: %d vertical rows %.2f cm apart" % (gap8 + 1, luce8 / gap8))
atteso("parete 8 passo vert", round(luce8 / gap8), 20)

# --- dimensions of the sheet -------------------------------------------------------------
atteso("altezza parete", 3 * 320, 960)
passo = (500 - 2 * (3 + 10 / 10.0 + 14 / 20.0)) / 25
atteso("passo barre sezione", round(passo), 20)

# --- "Fori" table ----------------------------------------------------------------------
# Each opening's place and size as the model holds them (printed by the rule
# of the spacings above, passo_testo), its y from the wall's foot: an
# opening of the second storey stands 320 (the first storey's height) above
# its own panel's foot. Each figure column is 20 grid units wide unless its
# longest figure needs more: 0.8 x 5 = 4 a character, 1 clear on the left,
# 2 on the right, ep = max(0, 4 n + 3 - 20); the row 100 + 4 ep wide, drawn
# 1.8 times larger.
def fori(aperture):
    righe = []
    for (x, y, piano, lb, lh) in aperture:
        righe.append([passo_testo(v) for v in (x, y + 320 * piano, lb, lh)])
    n = max(len(t) for r in righe for t in r)
    ep = max(0, 4 * n + 3 - 20)
    return righe, ep, 1.8 * (100 + 4 * ep)


righe, ep, W = fori([(120, 90, 0, 90, 210)])
assert righe == [["120", "90", "90", "210"]], righe
atteso("Fori: allargamento, cifre intere", ep, 0)
atteso("Fori: larghezza, cifre intere", W, 180)
righe, ep, W = fori([(120.5, 90.25, 1, 92.5, 210.25)])
assert righe == [["120.5", "410.25", "92.5", "210.25"]], righe
atteso("Fori: allargamento, centesimi", ep, 7)
atteso("Fori: larghezza, centesimi", W, 230.4, 1e-9)
print("Fori:", righe, "ep", ep, "W", W)
