"""Floor drawings worked by hand: the three-module section of a floor type,
the thickness values of a strip, the strip of examples/esempio.mvq from the
model's grid lines and beams, the detail box's size and the writer's scale,
for the cases of tests/drawings/test_solai.cpp (from the cases' data alone,
never from the program).

Section of a ribbed floor (joists and blocks): one module = one block of
width A and one joist of width B, A + B the joist spacing; the block course
Hb = H - s under the topping s (the rib geometry of the floor checks: the
rib b0 = B, the flange between ribs bi = A, the topping s and the rib's
height h = H - s; cast ribs, kind 0, b0 = 11 and bi = 49). Three modules
wide: 3 (A + B); the block's wall and the bottom allowance under it 1 cm.
Drawn at scale s = 2: every length doubled. The two outlines (concrete, and
a new topping of thickness T on top) are centred on their common box with
the bottom allowance under it.

Blocks: kind 1 hollow block, 4 columns of 3 cells, walls jw:
cell = ((a - 5 jw) / 4) x ((hb - 4 jw) / 3). Kind 0: two round voids of
radius r = min((a - jw)/2, hb - jw)/3, the gap g = (a - 4 r)/3 between them
and the block's faces.

Strengthening: bonded FRP under the joists (CNR-DT 200 R1/2013 2.5: strips
of width bf and thickness tf, n plies) drawn n tf thick, at least 1 drawing
unit; the connected topping (Circolare 2019 C8.7.5.2) of thickness T over
the old floor, the connectors standing their height over it.

The strip of esempio.mvq on floor 1 (grid lines at x 0, 500, 1000 and y 0,
450, 900; beams of section 2, 30 x 50): it runs along x = 250 over the
beams T1 (grid lines 1-2, y 0), T3 (4-5, y 450), T5 (7-8, y 900) at level
320: supports at the beams' axes, the first point half a beam's width in,
the spans their distances. With a leading cantilever of 150 and the last
support raised by 30: the free end first at x 0, then 150, 600 and the
raised span sqrt(450^2 + 30^2) long, rising atan(30/450).

Detail box (scale s, rows RH = 10 s, two rows with the materials): the
section area W = max(70 s, section width), Hh = max(5 s, section height
with the allowance), the margin Mg = 60 s: the box is W + Mg by
Hh + Mg + 2 RH; a strengthening table 80 under it.
"""
import math
import sys
import os

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = "tests/drawings/test_solai.cpp"

s = 2.0

# --- latero-cemento 20+4 of the example: H 24, topping 4, spacing 50, joist 10
H, sl, i_, b0 = 24.0, 4.0, 50.0, 10.0
A, B, Hb, Ht, Hf, jw = i_ - b0, b0, H - sl, H, 1.0, 1.0
atteso("A", A, 40)
atteso("B", B, 10)
atteso("Hb", Hb, 20)
atteso("Ht", Ht, 24)
w = 3 * (A + B) * s
h = Ht * s
atteso("larghezza modulo", w, 300)
# the box with the allowance: y from -Hf s to h; centred
ymin = -Hf * s
cy = (ymin + h) / 2
atteso("modulo y basso", 0 - cy, -23)
atteso("modulo y alto", h - cy, 25)
atteso("modulo x", w / 2, 150)
a, b, hb, j = A * s, B * s, Hb * s, jw * s
# the first block's outline from (0, 0): the bottom band, the faces, the chamfers
blocco = [(0, 0), (0, j), (b / 2, j), (b / 2, hb - j / 2), (b / 2 + j / 2, hb), (b / 2 + a - j / 2, hb),
          (b / 2 + a, hb - j / 2), (b / 2 + a, j), (a + b, j), (a + b, 0)]
for p in blocco:
    atteso("blocco x", p[0], [0, 0, 10, 10, 11, 89, 90, 90, 100, 100])
    atteso("blocco y", p[1], [0, 2, 2, 39, 40, 40, 39, 2, 2, 0])
cw, ch = (a - 5 * j) / 4, (hb - 4 * j) / 3
atteso("cella larghezza", cw, 17.5)
atteso("cella altezza", ch, 10.66667, 1e-4)
atteso("cella 1 x", b / 2 + j, 12)
atteso("cella ultima x", b / 2 + j + 3 * (cw + j), 70.5)
atteso("cella ultima y", j + 2 * (ch + j), 27.33333, 1e-4)

# thickness values of the strip: Hp the block course, Hala 1, Hs the floor,
# Cop the cover of the first check entry (2 cm in the example)
atteso("Hp", H - sl, 20)
atteso("Hs", H, 24)

# --- cast ribs (kind 0) of the same heights: 49 + 11
a0, b00 = 49 * s, 11 * s
r = min((a0 - j) / 2, hb - j) / 3
g = (a0 - 4 * r) / 3
atteso("foro raggio", r, 12.66667, 1e-4)
atteso("foro 1 cx", b00 / 2 + g + r, 39.44444, 1e-4)

# --- lattice girders (kind 4): spacing 60, girder base 12: block 48
atteso("A traliccio", 60 - 12, 48)
atteso("B due tralicci", 2 * 12, 24)

# --- FRP under the joists: bf 100 mm, 1 ply of 1.2 mm
ws = 100 / 10 * s
tk = max(1.0, s * 1.2 * 1 / 10)
atteso("frp ws", ws, 20)
atteso("frp spessore", tk, 1)
# the block band broken by ws/2 at either joist axis
atteso("blocco frp x0", ws / 2, 10)

# --- connected topping of 50 mm over the same floor
T = 50 / 10
top = (Ht + T) * s
cy2 = (ymin + top) / 2
atteso("getto y basso", h - cy2, 20)
atteso("getto y alto", top - cy2, 30)

# --- the detail box of the example's type with the materials row
RH = 10 * s
W = max(70 * s, w)
Hh = max(5 * s, h + Hf * s)
Mg = 60 * s
atteso("box larghezza", W + Mg, 420)
atteso("box altezza", Hh + Mg + 2 * RH, 210)
atteso("tabella", 80, 80)
# with the connected topping the section is T s higher
atteso("box altezza soletta", max(5 * s, top + Hf * s) + Mg + 2 * RH, 220)

# --- the strip of the example
luce = [450 - 0, 900 - 450]
for x in [30 / 2, 30 / 2 + luce[0], 30 / 2 + luce[0] + luce[1]]:
    atteso("punti x", x, [15, 465, 915])
for x in luce:
    atteso("luci", x, [450, 450])
# with a leading cantilever of 150 and the last support 30 higher
L2 = math.hypot(450, 30)
for x in [0, 150, 150 + luce[0], 150 + luce[0] + 450]:
    atteso("sbalzo punti x", x, [0, 150, 600, 1050])
atteso("campata rialzata", L2, 450.9989, 1e-4)
atteso("angolo rialzata", math.atan2(30, 450), 0.0665682, 1e-6)
atteso("quota rialzata", 320 + 30, 350)

# --- the scheme of that strip (text factor k = 1, frame on): margins M1 50,
# M2 30, M3 30; floor 24 with cover 2 (its first check entry), beams 30 x 50.
# Bars of each span (its check entries: 1 bottom bar, 1 top stub each side
# 112 into the span, 1 bent bar with bends 90 from either support; all of
# 12): straight bars across both supports to their far faces, stubs from the
# far face of their support, the cover at the strip's two ends; a bent bar
# rises at 45 degrees over h = 24 - 2 * 2.
Hs, cop, wb, L = 24, 2, 30, 450
atteso("ferro inf", (L + wb / 2) - (-wb / 2 + cop), 478)
atteso("monc sx 1", 112 - (-wb / 2 + cop), 125)
atteso("monc dx 1", (L + wb / 2) - (L - 112), 127)
hh = Hs - 2 * cop
segs = [90 - (-wb / 2 + cop), math.sqrt(2) * hh, (L - 90 - hh) - (90 + hh), math.sqrt(2) * hh,
        (L + wb / 2) - (L - 90)]
for v in segs:
    atteso("sagomato segmenti", round(v), [103, 28, 230, 28, 105])
atteso("sagomato", round(sum(segs)), 495)
# Extent: the supports at M1 + x, the rows as wide as the farthest bar end
# (the last span's bars reach 465 + 450 + 15 - 2 = 928 past the first
# support's outer face); 20 more for a ribbed floor, the margins M1 each side.
M1, M2, M3 = 50, 30, 30
# the solid bands of the check (10 at either support) from the supports'
# inner faces: the first support's axis at M1 + 15, its inner face 15 on;
# a band before a support ends at its inner face
x0 = M1 + 15
for x in (x0 + 15, x0 + 450 - 15 - 10, x0 + 450 + 15, x0 + 900 - 15 - 10):
    atteso("bande", x, [80, 490, 530, 940])
larg = max(15 + 450 + 450 + 15 - 2, 915) + 20 + 2 * M1
atteso("schema larghezza", larg, 1048)
# Height: R = dY + M2 + M1 + 3 M3 + 2 Hs + 2 D + 20 (D the deepest support,
# the beam's 50 over the floor's 24), then the rows of height Hs + 20: per
# phase a bar takes the first row of the phase where it keeps 20 clear of
# the others; the stubs (52-177, 403-530, 500-627, 853-978) take two rows,
# the bent and the bottom bars of the two spans (52-530, 500-978) two each.
D = max(50, Hs)
R = 0 + M2 + M1 + 3 * M3 + 2 * Hs + 2 * D + 20
righe = 2 + 2 + 2
atteso("schema altezza", R + righe * (Hs + 20) + M1, 652)

# The floor phase puts the detail box of the strip's floor type 20 right of
# the scheme, its "Tipo N" 5 into the box: after the scheme with its bars,
# and after the same strip whose check failed (no rows: the supports' extent).
atteso("fase dettaglio x", larg + 20 + 5, 1073)
atteso("fase dettaglio x non verificata", 915 + 20 + 2 * M1 + 20 + 5, 1060)

# --- span sections: transverse ribs every 500 of clear span (n = floor(L /
# 500) ribs, spaced P = L / (n + 1) from the inner face at 15; each as wide
# as a joist, 10): none at 499, one at 500 from 15 + 250 - 5, two at 1000
# from 15 + 1000/3 - 5 and 15 + 2000/3 - 5.
for Lc in (499, 500, 1000):
    n = int(Lc / 500)
    atteso("costole", n, [0, 1, 2])
    for j in range(1, n + 1):
        atteso("costola x", 15 + j * Lc / (n + 1) - 5, [260, 343.3333, 676.6667], 1e-3)
# support depths: a wall below a 24 floor shows 20 of itself under it; a
# beam 50 deep its own height; between a level span and one rising 30
# degrees the floor's thickness measured upright is 24 / cos 30 plus the
# rise over half the support's width, sin 30 * 30 / 2.
atteso("parete", 24 + 20, 44)
atteso("trave", max(50, 24), 50)
atteso("inclinato", 24 / math.cos(math.radians(30)) + math.sin(math.radians(30)) * 30 / 2, 35.2128, 1e-4)
# a strengthened strip: no bars and no rows: its height R + M1, its width
# the supports' extent, 20 more and the margins
atteso("consolidato altezza", R + M1, 388)
atteso("consolidato larghezza", 915 + 20 + 2 * M1, 1035)
# connectors over the clear span 450 - 30 = 420, never farther apart than
# the spacing p the check takes for them (the connection's slip modulus and
# the connector's shear per p, Circolare 2019 C8.7.5.2): m = ceil(420 / p)
# gaps, m + 1 connectors a span, laid 420 / m apart and printed so, to the
# hundredth. The nearest count would lay them wider than p at 23 (18 gaps,
# 23.33) and at 26 (16 gaps, 26.25, printed "26").
for p in (25, 26, 23, 20):
    m = math.ceil(420 / p)
    atteso("connettori", (m + 1) * 2, [36, 36, 40, 44])
    atteso("passo connettori", round(420 / m, 2), [24.71, 24.71, 22.11, 20])
    assert 420 / m <= p
    assert (420 / round(420 / p) > p) == (p in (23, 26))

# --- lattice girders' detail (kind 4, spacing 60, girder base 12, girder
# 16 high on a base 4 thick; chords 8 and 6, diagonals 5, two base bars of
# 12), scale 2, margin 60: the box 3 x 60 x 2 + 120 = 480 wide, the detail
# right of it after one more margin: x = 480 + 120, girder at x + 60; its
# width 2 x 60 + 12 x 2. The base bars split the room between the lower
# chords' diagonals, from xb + d2 + d3 + db/2 to xb + w - (the same), in
# three equal intervals.
sc = 2
box = 3 * 60 * sc + 60 * sc
atteso("traliccio box", box, 480)
atteso("traliccio larghezza", 2 * 60 + 12 * sc, 144)
xb = box + 60 * sc + 60
wg, d2, d3, db = 12 * sc, 0.6 * sc, 0.5 * sc, 1.2 * sc
xa, xz = xb + d2 + d3 + db / 2, xb + wg - d2 - d3 - db / 2
for j in (1, 2):
    atteso("barre fondello", xa + (xz - xa) * j / 3, [669.1333, 674.8667], 1e-3)

# --- the writer at scale 2: (10, 20)-(30, 40) becomes (20, 40)-(60, 80)
for x in [10 * 2, 20 * 2, 30 * 2, 40 * 2]:
    atteso("scala linea", x, [20, 40, 60, 80])
# a dimension without text writes its length rounded: (0, 0)-(123.6, 0)
atteso("quota testo", round(123.6), 124)
