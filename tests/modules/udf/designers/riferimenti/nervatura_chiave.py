#!/usr/bin/env python3
"""Room for the tool that tightens a connecting rib's bolts, by hand.

The socket's outside diameter: the nut's width across corners e and a
wall 0.15 s each side, s its width across flats (ISO 4032 nuts; about the
hand sockets of DIN 3124). Its radius rs = (e + 0.3 s) / 2.

Beside the support's face the socket sits on the nut on the rib's face,
the bolt's axis Gioco + e2 from the support's face: it must clear the
rib's fillet welds there, whose leg along the rib is sqrt(2) a:
Gioco + e2 >= sqrt(2) a + rs.

Table 3.3 of EN 1993-1-8 (p1 >= 2.2 d0, e1 >= 1.2 d0) leaves the socket
room beside the next nut (p1 >= rs + e/2) and under a primary's flange
(the rib's band clear of the flange and its root, the bolt e1 below the
band's edge: e1 >= rs) for every bolt of the series: asserted below.

On a column's web the bolts' axis runs square to the column's flanges.
Bolts Gioco + e2 from the web beyond the flanges' outstand (b - tw) / 2 by
rs are reached from past the flanges' tips. Bolts between the flanges are
mounted and tightened along their axis, in the room to the flange's inner
face (EN 1090-2 8.5.1 for snug-tight bolts, 8.5.3-8.5.4 for preloaded ones
tightened by a torque wrench's socket; EN 1993-1-8 Table 3.2 category A
for the rib's bearing bolts): below.
Lengths in mm.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp",)

# d: (d0, s, e)
serie = {12: (13, 18, 19.85), 14: (15, 21, 22.78), 16: (18, 24, 26.17), 18: (20, 27, 29.56),
         20: (22, 30, 32.95), 22: (24, 34, 37.29), 24: (26, 36, 39.55), 27: (30, 41, 45.2),
         30: (33, 46, 50.85)}


def rs(d):
    d0, s, e = serie[d]
    return (e + 0.3 * s) / 2


for d, (d0, s, e) in serie.items():
    assert 2.2 * d0 >= rs(d) + e / 2, d
    assert 1.2 * d0 >= rs(d), d

atteso("rs M20", rs(20), 20.975, 1e-9)
atteso("rs M30", rs(30), 32.325, 1e-9)
# M30 with e2 = 40 and the beam's end at the face (Gioco 0): 40 mm of room.
atteso("room needed, a = 6", math.sqrt(2) * 6 + rs(30), 40.8103, 5e-5)
atteso("room needed, a = 5", math.sqrt(2) * 5 + rs(30), 39.3961, 5e-5)
# The default rib (M20, Gioco 10, e2 40, a 5): 50 against 28.05.
atteso("room needed, M20 a = 5", math.sqrt(2) * 5 + rs(20), 28.0461, 5e-5)

# On a HEB 200's web (b 200, tw 9): outstand 95.5; M20 needs 116.475 from
# the web, the default rib gives 50 (between the flanges: see below);
# Gioco 80 gives 120 (past the tips).
# On a narrow column, outstand 29 (b 66, tw 8): 49.975 against 50 (past the tips).
sporgenza = (200 - 9) / 2
atteso("HEB 200 outstand", sporgenza, 95.5, 1e-9)
atteso("room needed on a HEB 200's web, M20", sporgenza + rs(20), 116.475, 1e-9)
assert 10 + 40 < sporgenza + rs(20) <= 80 + 40
atteso("room needed beside a 29 mm outstand, M20", 29 + rs(20), 49.975, 1e-9)
assert 29 + rs(20) <= 10 + 40

# Bolts standing between a column's flanges (their distance from the web
# less than the outstand plus rs): the nut is tightened along the bolt's
# axis, square to the flanges. The beam's web lies on the column's centre
# plane (the members' axes meet), the rib on one of its faces, so from the
# plies' outer face to a flange's inner face:
#   beam's web side  (h - 2 tf)/2 - tw/2
#   rib's side       (h - 2 tf)/2 - tw/2 - tp
# The nut goes on the roomier side (the beam's web); the bolt enters from
# the other, head first-in-hand, its length plus its head along the axis.
# On the nut's side: washer + nut m + the shank beyond the nut + the tool,
# the ring spanner's head (snug-tight bolts, EN 1090-2 8.5.1) or the
# socket's length and the drive's head over it (preloaded bolts).
# The bolt's length: plies + two washers + m + two thread pitches, rounded
# up to the series (5 mm to 80, 10 mm to 200).
# Washers ISO 7089 (snug) and EN 14399-6 (preloaded); nuts' m ISO 4032
# (EN 14399-3 the same); heads ISO 4014 k; nuts' s ISO 4032 / EN 14399-3.
# Tools, upper values: ring heads DIN 838 / ISO 3318; sockets DIN 3124,
# 12.5 mm drive to s 32 (head 32 mm over the socket), 20 mm beyond (45).
# d: (k, m, washer ISO 7089, washer EN 14399-6, pitch, s ISO 4032, s EN 14399-3)
misure = {16: (10, 14.8, 3, 4, 2, 24, 27), 20: (12.5, 18, 3, 4, 2.5, 30, 32),
          24: (15, 21.5, 4, 4, 3, 36, 41)}
anello = {24: 16.5, 30: 19.5, 36: 22.5}
bussola = {27: (42, 32), 32: (44, 32), 41: (60, 45)}


def serie_lunghezza(l):
    passo = 5 if l <= 80 else 10
    return math.ceil(l / passo - 1e-9) * passo


def ingombri(d, presa, precaricati):
    k, m, w_iso, w_hr, p, s_iso, s_hr = misure[d]
    w = w_hr if precaricati else w_iso
    L = serie_lunghezza(presa + 2 * w + m + 2 * p)
    sporge = L - presa - 2 * w - m
    attrezzo = sum(bussola[s_hr]) if precaricati else anello[s_iso]
    return w + m + sporge + attrezzo, L + k


colonne = {"HEB 200": (200, 200, 9, 15), "HEA 300": (290, 300, 8.5, 14), "IPE 300": (300, 150, 7.1, 10.7)}
tw, tp = 7.1, 10  # IPE 300 beam, the default rib
presa = tw + tp
# Bolts 50 mm from the web (Gioco 10 + e2 40): between the flanges on each.
for nome, (h, b, tw_c, tf) in colonne.items():
    assert 10 + 40 < (b - tw_c) / 2 + rs(20)
stanze = {n: ((h - 2 * tf) / 2 - tw / 2, (h - 2 * tf) / 2 - tw / 2 - tp) for n, (h, b, _, tf) in colonne.items()}
atteso("room, nut's side, HEB 200", stanze["HEB 200"][0], 81.45, 1e-9)
atteso("room, head's side, HEB 200", stanze["HEB 200"][1], 71.45, 1e-9)
atteso("room, nut's side, HEA 300", stanze["HEA 300"][0], 127.45, 1e-9)
atteso("room, head's side, HEA 300", stanze["HEA 300"][1], 117.45, 1e-9)
atteso("room, nut's side, IPE 300", stanze["IPE 300"][0], 135.75, 1e-9)
atteso("room, head's side, IPE 300", stanze["IPE 300"][1], 125.75, 1e-9)
for d in (16, 20, 24):
    for pre in (False, True):
        dado, testa = ingombri(d, presa, pre)
        entra = [n for n, (sd, st) in stanze.items() if dado <= sd and testa <= st]
        atteso("nut's side", dado, [41.4, 97.9, 49.4, 104.9, 56.4, 138.9], 1e-9)
        atteso("head's side", testa, [55, 55, 62.5, 62.5, 70, 70], 1e-9)
        # Snug-tight bolts fit on every column; preloaded ones on the HEA
        # 300 and the IPE 300 up to M20, on none at M24.
        assert entra == (list(colonne) if not pre else ["HEA 300", "IPE 300"] if d < 24 else []), (d, pre, entra)
# The head's side too narrow for a snug-tight M20 (62.5): the clear depth
# 2 (49.4 + 5 + tw / 2) leaves the nut's side 54.4, the head's 44.4.
luce = 2 * (49.4 + 5 + tw / 2)
atteso("head's side, narrow", luce / 2 - tw / 2 - tp, 44.4, 1e-9)
assert ingombri(20, presa, False)[0] <= luce / 2 - tw / 2 < ingombri(20, presa, False)[1]
# Past the flanges' tips no check along the axis: on the HEB 200 a
# preloaded M20 with the beam's end 80 clear (bolts at 120 > 116.475).
