"""Hollow blocks drawn one by one and timber joists on a formwork plan,
worked by hand, for tests/drawings/test_carpenterie_solai.cpp
(PignatteUnaAUnaDalCentroDellaFila, PignatteDelBalconeDallAppoggio,
TravettiInLegnoConLaLoroSezione).

Joist-and-block floor 20+4 (kind 1): joists 10 wide at 50, so rows of blocks
G = 50 - 10 = 40 wide; one block J = 25 long along its row. The strip runs
along x from a support at x = 0 to one at x = L, on the panel's middle line
y = 200 (the panel 400 across). The check's bands: solid C = 30 at the first
support and D = 40 at the second, semi-solid E = 80 at the first (none at
the second). The semi-solid band counts beyond the solid one: E' = 80 - 30.

Rows: a joist on the strip's line, then on each side a row 40 wide and a
joist 10 wide: rows from 5 to 45, 55 to 95, ... from the line (the last full
row ends at 195; 5 are left, less than half a row: no row). Rows alternate
starting on the first side of the line with a plain row and on the other
with an alternate one; on an alternate row the blocks towards the first
support stop at the semi-solid band, the last one drawn whole.

Along a row the blocks are laid from its middle (x = L / 2) towards each
support: a block of J while its far end stays short of the limit (half the
row less the band), then the rest as a last, shorter block when it is at
least J / 2 - 0.5 (whole on an alternate row with the semi-solid band).
Transverse ribs of width R: k = trunc((L - C - D) / 500), spacing
(L - C - D) / (k + 1); with k even the first rib falls where the blocks laid
from the middle have covered at least half the spacing less one block, the
next after a spacing more (the rib rounded to the block module).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_carpenterie_solai.cpp",)

J, G, K = 25.0, 40.0, 10.0
C, D, E, F = 30.0, 40.0, 80.0 - 30.0, 0.0


def mezza_fila(meta, banda, extra, alterna, R, k, passo):
    """Blocks of half a row as (start, end) distances from the row's middle,
    and the rib gaps met."""
    limite = meta - banda
    alt = alterna and 0 < extra < limite
    if alt:
        limite -= extra
    blocchi, nervature = [], []
    inizio = 0.0
    coperto = passo / 2 if k % 2 == 0 else 0.0  # length laid towards the next rib
    if k % 2 == 1:
        nervature.append((-R / 2, R / 2))
        inizio = R / 2
        coperto = R / 2
    # the rib comes when the blocks laid (plus one more block) reach the spacing
    while inizio + J < limite:
        blocchi.append((inizio, inizio + J))
        inizio += J
        coperto += J
        if k >= 2 and coperto + J >= passo:
            nervature.append((inizio, inizio + R))
            inizio += R
            coperto = -J
    resto = limite - inizio
    if resto >= J / 2 - 0.5:
        blocchi.append((inizio, inizio + (J if alt else resto)))
    return blocchi, nervature


def pannello(L, R):
    W = L - C - D
    k = math.trunc(W / 500)
    passo = W / (k + 1) if k > 0 else float("inf")
    righe = []
    for lato, prima_alterna in ((1, False), (-1, True)):
        alterna = prima_alterna
        d = K / 2
        while d + G <= 200:
            y0 = 200 + lato * d
            y1 = 200 + lato * (d + G)
            verso_p2, n2 = mezza_fila(L / 2, D, F, alterna, R, k, passo)
            verso_p1, n1 = mezza_fila(L / 2, C, E, alterna, R, k, passo)
            xs = [(L / 2 + a, L / 2 + b) for a, b in verso_p2] + [(L / 2 - b, L / 2 - a) for a, b in verso_p1]
            righe.append((min(y0, y1), max(y0, y1), alterna, sorted(xs), n1, n2))
            alterna = not alterna
            d += G + K
    return k, passo, sorted(righe)


# Panel 500 long: no rib (430 < 500).
k, passo, righe = pannello(500.0, 10.0)
atteso("nervature 500", k, 0)
atteso("righe 500", len(righe), 8)
atteso("pignatte 500", sum(len(r[3]) for r in righe), 128)
for y0, y1, alt, xs, _, _ in righe:
    atteso("pignatte della fila", len(xs), [17, 15, 17, 15, 17, 15, 17, 15])
    atteso("inizio della fila", xs[0][0], [30.0, 75.0, 30.0, 75.0, 30.0, 75.0, 30.0, 75.0])
    atteso("fine della fila", xs[-1][1], 450.0)
    atteso("prima pignatta", xs[0][1] - xs[0][0], [20.0, 25.0, 20.0, 25.0, 20.0, 25.0, 20.0, 25.0])
atteso("fila 1 da", righe[0][0], 5.0)
print("fila 8 a", righe[-1][1])

# Panel 1100 long, ribs 12 wide: W' = 1030, k = 2, spacing 343.333.
k, passo, righe = pannello(1100.0, 12.0)
atteso("nervature 1100", k, 2)
print("passo 1100", passo)
y0, y1, alt, xs, n1, n2 = righe[0]
atteso("pignatte fila piena 1100", len(xs), 40)
atteso("nervatura verso il secondo appoggio da", 550 + n2[0][0], 700.0)
atteso("larghezza della nervatura", n2[0][1] - n2[0][0], 12.0)
atteso("nervatura verso il primo appoggio da", 550 - n1[0][1], 388.0)
print("nervatura verso il primo appoggio a", 550 - n1[0][0])
atteso("inizio fila piena 1100", xs[0][0], 38.0)
atteso("fine fila 1100", xs[-1][1], 1060.0)
y0, y1, alt, xs, n1, n2 = righe[1]
atteso("pignatte fila alterna 1100", len(xs), 38)
atteso("inizio fila alterna 1100", xs[0][0], 88.0)

# A balcony 300 along its beam, 150 out, joists out from the beam; rows
# 40 wide with joists 10 between them, along the beam from its end: 5 to 45,
# 55 to 95, ... 255 to 295 (the next would start at 305, beyond the 300).
# Blocks from the beam's solid band 20 (on alternate rows, the first beside
# the line among them, from the semi-solid band 50), no band at the tip: a
# whole block while its far end stays short of 150, then the rest when it is
# at least 25 / 2 - 0.5.
def fila_balcone(inizio, fine=150.0):
    b = []
    x = inizio
    while x + J < fine:
        b.append((x, x + J))
        x += J
    if fine - x >= J / 2 - 0.5:
        b.append((x, fine))
    return b


righe_b = []
for i in range(6):
    righe_b.append(fila_balcone(50.0 if i % 2 == 0 else 20.0))
atteso("file del balcone", len(righe_b), 6)
for r in righe_b:
    atteso("pignatte della fila del balcone", len(r), [4, 5, 4, 5, 4, 5])
    atteso("inizio della fila del balcone", r[0][0], [50.0, 20.0, 50.0, 20.0, 50.0, 20.0])
    atteso("fine della fila del balcone", r[-1][1], [150.0, 145.0, 150.0, 145.0, 150.0, 145.0])
atteso("pignatte del balcone", sum(len(r) for r in righe_b), 27)

# Timber joists (kind 13): 8 cm wide (80 mm), 20 high (200 mm), at 50, on
# the panel 500 x 400 with the strip's line at y = 200. Axes at 200 + 50 j,
# at least round(80 / 20) = 4 inside the panel: y = 50 .. 350.
w, h, passo_t = 80, 200, 50.0
margine = round(w / 20)
assi = [200 + j * passo_t for j in range(-10, 11) if margine <= 200 + j * passo_t <= 400 - margine]
atteso("travetti in legno", len(assi), 7)
atteso("primo travetto", assi[0], 50.0)
print("ultimo travetto", assi[-1])
atteso("bordo del travetto", w / 20, 4.0)
print("sezione", f"L{w // 10}x{h // 10}")

# The joist on the strip's line (y = 200) has its section at the middle of
# its upper edge, (250, 204), centred and standing on it, 12 high; the
# strip's name "STC1" stands at the middle of the line, (250, 200), 12 high,
# centred; the level mark "Q=0" 10 high from (319, 200) (the symbol's half
# length 50 and 14 beyond the panel's centre, then 5). A text's room is its
# height by 0.8 of its height per character; the section keeps a margin of
# one text height (12) round its room clear of the others. It slides along
# its joist by whole centimetres, one to the right, then one to the left,
# until its room and margin meet no other room.
stc = (250 - 0.8 * 12 * 4 / 2, 250 + 0.8 * 12 * 4 / 2, 200.0, 212.0)
q0 = (319.0, 319 + 0.8 * 10 * 3, 200.0, 210.0)
mezza = 0.8 * 12 * len("L8x20") / 2 + 12


def libera(x):
    r = (x - mezza, x + mezza, 204 - 12, 216 + 12)
    return all(not (r[0] < o[1] and o[0] < r[1] and r[2] < o[3] and o[2] < r[3]) for o in (stc, q0))


assert not libera(250)
x_sezione = None
for t in range(1, int(250 - 0.8 * 12 * 5 / 2) + 1):
    for x in (250 + t, 250 - t):
        if libera(x):
            x_sezione = x
            break
    if x_sezione is not None:
        break
atteso("sezione spostata lungo il travetto", x_sezione, 194)
