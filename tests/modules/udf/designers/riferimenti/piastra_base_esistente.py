#!/usr/bin/env python3
"""A base plate already made, checked under the forces of a step of a
seismic assessment: every check computed, the largest ratio reported. By
hand to EN 1993-1-8 6.2.4 and 6.2.6.12 (T-stub of the anchors beyond a
flange, Table 6.2, Table 6.6), 6.2.2 (shear), Table 3.4 (anchors in shear
and tension), 4.5.3.3 (fillets), and EN 1992-4 7.2.1.4, 7.2.1.5, 7.2.2.4,
7.2.2.5, 7.2.3 (the concrete round the anchors, cracked, gamma_Mc 1.5);
gamma_M0 1.05, gamma_M2 1.25. Lengths in mm, forces in N.

The plate as designed for 500 kN of compression, 100 kN of uplift and 50 kN
of shear (piastra_base_sollevamento.py, case A): 300 x 400 x 12 of S275 under
a HEB 200 (h 200, b 200, tw 9, tf 15, r 18), four M20 8.8 headed anchors
50 from its corners, 400 deep in a plinth 1200 x 1200 x 1000 of C25/30, the
column's fillets 3 mm on its flanges and on its web (the least that held).

The step: 500 kN of compression, 130 kN of uplift, 80 kN of shear. The plate
fails in bending by its anchors (the design would stop there and leave the
concrete unchecked); the concrete in tension and shear fails more: the
joint's ratio is the concrete's interaction, not the plate's.

Second part, a braced base (kind 05) already made: the same plate under the
HEB 200, its L 100x10 S275 brace at 70 degrees bolted by one leg with 4 M20
8.8 (e1 45, p1 70, d0 22) on a 10 mm gusset (collegamento_controventi.py).
At a step the brace's vertical part adds to the column's axial force, its
horizontal part to the shear, as at the design. The column from 500 to 350
kN of compression, the brace from 50 kN of push to 250 kN (step A) or 400 kN
(step B) of pull: the bolts in shear (Table 3.4, alpha_v 0.6; over FC the
bolt's fub divided by it), the angle's net section on one leg (3.10.3, beta
by Table 3.8 between its p1 values), the shear on the plate and its uplift
(the T-stub above).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM2, GMC = 1.05, 1.25, 1.5
fy, fu, bw = 275.0, 430.0, 0.85
h, b, tw, tf, r = 200.0, 200.0, 9.0, 15.0, 18.0
B, L, dist, t = 300.0, 400.0, 50.0, 12.0
d, As, fub, fyb = 20.0, 245.0, 800.0, 640.0
fck, Bs, Ls, hs, hef = 25.0, 1200.0, 1200.0, 1000.0, 400.0
Nt, V = 130e3, 80e3

# Anchors (Table 3.4).
FtRd = 0.9 * fub * As / GM2
Fvb = (0.44 - 0.0003 * fyb) * fub * As / GM2
# The T-stub of the two anchors beyond a flange (6.2.4, Table 6.6).
m = (L - h) / 2 - dist
e = ex = dist
w = B - 2 * dist
l1 = min(2 * math.pi * m, math.pi * m + w, math.pi * m + 2 * e,
         4 * m + 1.25 * ex, e + 2 * m + 0.625 * ex, B / 2, w / 2 + 2 * m + 0.625 * ex)
l2 = min(4 * m + 1.25 * ex, e + 2 * m + 0.625 * ex, B / 2, w / 2 + 2 * m + 0.625 * ex)
n = min(e, ex, 1.25 * m)
Mpl1, Mpl2 = 0.25 * l1 * t * t * fy / GM0, 0.25 * l2 * t * t * fy / GM0
FT = min(2 * Mpl1 / m, (2 * Mpl2 + n * 2 * FtRd) / (m + n), 2 * FtRd)
FT = min(FT, b * tf * fy / GM0)
sollevamento = Nt / (2 * FT)
atteso("sollevamento / resistenza", sollevamento, 1.1490, 5e-4)
# Shear: no friction under an uplift.
taglio = V / (4 * Fvb)
atteso("taglio / resistenza", taglio, 0.5143, 5e-4)
Ft = Nt / 4
tirafondi = V / 4 / Fvb + Ft / (1.4 * FtRd)
atteso("tirafondi a taglio e trazione", tirafondi, 0.6788, 5e-4)
# The column's fillets: each flange's pull Nt/2 on 2b - tw - 2r, the shear on
# the web's two fillets 2(h - 2tf - 2r); fw,Rd = a fu / (sqrt3 bw gM2).
fw = 3 * fu / (math.sqrt(3) * bw * GM2)
ala = Nt / 2 / (2 * b - tw - 2 * r) / fw
anima = V / (2 * (h - 2 * tf - 2 * r)) / fw
atteso("saldature delle ali", ala, 0.2612, 5e-4)
atteso("saldature dell'anima", anima, 0.4258, 5e-4)

# The concrete round the anchors (EN 1992-4), as calcestruzzo_tirafondi.py.
s_nut = 30.0
x1, x2 = (Bs - B) / 2 + dist, (Bs + B) / 2 - dist
y1, y2 = (Ls - L) / 2 + dist, (Ls + L) / 2 - dist


def estensione(v, lato, rr):
    v = sorted(v)
    ww = min(v[0], rr) + min(lato - v[-1], rr)
    for a, c in zip(v, v[1:]):
        ww += min(c - a, 2 * rr)
    return ww


def cono(g):
    xs, ys = [p[0] for p in g], [p[1] for p in g]
    bordi = [min(xs), Bs - max(xs), min(ys), Ls - max(ys)]
    vicini = [c for c in bordi if c < 1.5 * hef]
    hh = hef
    if len(vicini) >= 3:
        hh = min(hef, max(max(vicini) / 1.5, max(max(xs) - min(xs), max(ys) - min(ys)) / 3))
    A = estensione(xs, Bs, 1.5 * hh) * estensione(ys, Ls, 1.5 * hh)
    psis = min(1, 0.7 + 0.3 * min(bordi) / (1.5 * hh))
    psire = min(1, 0.5 + hef / 200)
    return 8.9 * math.sqrt(fck) * hh ** 1.5 * A / (9 * hh * hh) * psis * psire / GMC


def bordo(c1, s, c2, c2b):
    lf = min(hef, 12 * d)
    al, be = 0.1 * math.sqrt(lf / c1), 0.1 * (d / c1) ** 0.2
    V0 = 1.7 * d ** al * lf ** be * math.sqrt(fck) * c1 ** 1.5
    A = (min(c2, 1.5 * c1) + min(s, 3 * c1) + min(c2b, 1.5 * c1)) * min(1.5 * c1, hs)
    psis = min(1, 0.7 + 0.3 * min(c2, c2b) / (1.5 * c1))
    return V0 * A / (4.5 * c1 * c1) * psis * max(1, math.sqrt(1.5 * c1 / hs)) / GMC


quattro = [(x1, y1), (x2, y1), (x1, y2), (x2, y2)]
lato = [(x1, y2), (x2, y2)]
Ah = math.sqrt(3) / 2 * s_nut ** 2 - math.pi / 4 * d ** 2
Np = 7.5 * Ah * fck / GMC
bN = max(Nt / cono(quattro), Nt / 2 / cono(lato), Ft / Np)
bV = max(V / (2 * cono(quattro)), V / min(bordo(x1, y2 - y1, y1, Ls - y2), bordo(y1, x2 - x1, x1, Bs - x2)))
atteso("sfilamento", Ft / Np, 0.5588, 5e-4)
atteso("bordo a taglio", V / min(bordo(x1, y2 - y1, y1, Ls - y2), bordo(y1, x2 - x1, x1, Bs - x2)), 1.0929, 5e-4)
interazione = bN ** 1.5 + bV ** 1.5
atteso("calcestruzzo: trazione e taglio", interazione, 1.5602, 5e-4)
print(f"FT,Rd {FT:.1f}; uplift {sollevamento:.4f}, shear {taglio:.4f}, anchors {tirafondi:.4f}, "
      f"fillets {ala:.4f} / {anima:.4f}; concrete bN {bN:.4f} bV {bV:.4f} interaction {interazione:.4f}")
atteso("rapporto dell'unione", max(sollevamento, taglio, tirafondi, ala, anima, interazione), 1.5602, 5e-4)


# Second part: the braced base at two steps.
sa, ca = math.sin(math.radians(70)), math.cos(math.radians(70))
FvRd = 0.6 * fub * As / GM2
d0, p1, nb = 22.0, 70.0, 4
Anet = (100 + 100 - 10) * 10 - 10 * d0
rr = min(max((p1 / d0 - 2.5) / 2.5, 0), 1)
beta = 0.5 + 0.2 * rr
NuRd = beta * Anet * fu / GM2
atteso("sezione netta dell'angolare", NuRd, 320482.91, 0.01)
FT2 = 2 * FT
for passo, pull, FC in (("A", 250e3, 1.0), ("A, FC 1.35", 250e3, 1.35), ("B", 400e3, 1.0)):
    bulloni = pull / nb / (FvRd / FC)
    netta = pull / NuRd
    atteso("bulloni del controvento", bulloni, [0.6643, 0.8968, 1.0629], 5e-4)
    atteso("rapporto della base controventata", max(bulloni, netta), [0.7801, 0.8968, 1.2481], 5e-4)
    atteso("taglio sulla piastra, kN", pull * ca / 1e3, [85.505, 85.505, 136.808], 5e-4)
    sollevamento5 = max(0.0, pull * sa - 350e3)
    print(f"step {passo}: bolts {bulloni:.4f}, net section {netta:.4f}, uplift {sollevamento5 / 1e3:.3f} kN")
atteso("sollevamento al passo B", (400e3 * sa - 350e3) / 1e3, 25.877, 5e-4)
atteso("sollevamento / resistenza al passo B", (400e3 * sa - 350e3) / FT2, 0.2287, 5e-4)

# The connection alone (designers' test): 400 kN of pull and 3 kN of end
# shear on the 4 bolts, each bolt's shear the two shares together; the
# bolts' shear resistance over FC 1.35.
atteso("bullone a 400 kN con il taglio d'estremita", math.hypot(400e3 / nb, 3e3 / nb), 100002.8125, 1e-3)
atteso("FvRd su FC 1.35", FvRd / 1.35, 69688.89, 0.01)
