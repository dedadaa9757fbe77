#!/usr/bin/env python3
"""Bolted cover-plate splice of a HEB 240 column on a HEB 260 (S275, fy 275,
fu 430), their webs in one plane and their axes on one line, by hand to EN
1993-1-8 (gamma_M2 1.25) and EN 1993-1-1 (gamma_M0 = gamma_M1 1.05). Lengths
mm, forces N. M = 80 kN m, V = 100 kN, N = 200 kN (either sign).

Layout as for two equal members (coprigiunto.py): M20 8.8 (d0 22, As 245),
e1 = 45, p1 = 70, e2 = 35; the flange plates as wide as the narrower flange
(240), lines w = 240 - 70 = 170 apart; gap 10, web row at ew = 40. The
plates lie on the HEB 260's flanges; the HEB 240's flanges take a pack each,
(260 - 240) / 2 = 10 mm; the webs are both 10 thick, no web pack. Bolts
through a pack thicker than d / 3 lose shear by beta_p = 9 d / (8 d + 3 tp)
<= 1 (EN 1993-1-8 3.6.1(12)): 180 / 190 = 0.947368.

Each side with its own flange force Ff = M / (h - tf) + |N| / 2 (HEB 260:
242.5, HEB 240: 223), per bolt Ff / 2 / nf (single shear, beta_p on the
packed side), bearing on each side's flange (17.5 and 17) with its own
force, each flange's net section 0.9 (b/2 - d0) tf fu / gM2; the plate
(gross, net, strut over 2 e1 + gap on curve c, block tearing 3.10.2) for
the larger force. Web: two plates, n bolts a side in double shear, bearing
on the plates and on each web, gross and net shear, bending by V ew. The
thinnest plate of each list with the fewest bolts that hold (flange 8 ...
30 mm, up to 6 rows; web 6 ... 15, rows that fit the narrower web between
its roots, 240 - 2 17 - 2 21 = 164).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp",)

GM0, GM1, GM2 = 1.05, 1.05, 1.25
fy, fu = 275.0, 430.0
d, d0, As, fub = 20, 22.0, 245.0, 800.0
gap = 10.0
e1, p1, e2 = 45.0, 70.0, 35.0
# name, h, b, tw, tf, r
LATI = [("HEB 260", 260.0, 260.0, 10.0, 17.5, 24.0), ("HEB 240", 240.0, 240.0, 10.0, 17.0, 21.0)]
M, V, N = 80e6, 100e3, 200e3
bp = min(l[2] for l in LATI)
w = bp - 2 * e2
ew = gap / 2 + e2
hmax = max(l[1] for l in LATI)
FvRd = 0.6 * fub * As / GM2


def beta_p(tp):
    return min(1.0, 9 * d / (8 * d + 3 * tp)) if tp > d / 3 else 1.0


def bearing(t, e1_, p1_, e2_, p2_):
    ad = 1e9
    if e1_ > 0:
        ad = min(ad, e1_ / (3 * d0))
    if p1_ > 0:
        ad = min(ad, p1_ / (3 * d0) - 0.25)
    ab = min(ad, fub / fu, 1.0)
    k1 = 2.5
    if e2_ > 0:
        k1 = min(k1, 2.8 * e2_ / d0 - 1.7)
    if p2_ > 0:
        k1 = min(k1, 1.4 * p2_ / d0 - 1.7)
    return k1 * ab * fu * d * t / GM2


def chi_c(L, i):
    lam = L / i / (93.9 * math.sqrt(235 / fy))
    phi = 0.5 * (1 + 0.49 * (lam - 0.2) + lam * lam)
    return min(1.0, 1 / (phi + math.sqrt(phi * phi - lam * lam)))


def ala(t, nf):
    v = {}
    Fm_max = 0.0
    for nome, h, b, tw, tf, r in LATI:
        Ff = M / (h - tf) + N / 2
        Fm = Ff / 2
        Fm_max = max(Fm_max, Fm)
        pacco = (hmax - h) / 2
        v["taglio " + nome] = Fm / nf / (beta_p(pacco) * FvRd)
        FL = Fm / nf
        v["rifollamento ala " + nome] = FL / bearing(tf, e1, p1 if nf > 1 else 0, e2, w)
        v["netta ala " + nome] = Fm / (0.9 * (b / 2 - d0) * tf * fu / GM2)
    bm = bp / 2
    v["rifollamento coprigiunto"] = Fm_max / nf / bearing(t, e1, p1 if nf > 1 else 0, e2, w)
    v["lorda"] = Fm_max / (bm * t * fy / GM0)
    v["netta"] = Fm_max / (0.9 * (bm - d0) * t * fu / GM2)
    v["instabilita"] = Fm_max / (chi_c(2 * e1 + gap, t / math.sqrt(12)) * bm * t * fy / GM1)
    Lj = (nf - 1) * p1
    Anv = 2 * t * (e1 + Lj - (nf - 0.5) * d0)
    Ant = min((w - d0) * t, 2 * (e2 - d0 / 2) * t)
    v["blocco"] = 2 * Fm_max / (Ant * fu / GM2 + Anv * fy / (math.sqrt(3) * GM0))
    return v


def anima(t, n):
    hp = 2 * e1 + (n - 1) * p1
    zs = [(i - (n - 1) / 2) * p1 for i in range(n)]
    zmax, s2 = max(abs(z) for z in zs), sum(z * z for z in zs)
    Fv, Fh = V / n, V * ew * zmax / s2
    v = {"taglio": math.hypot(Fv, Fh) / (2 * FvRd)}
    v["rifollamento coprigiunti"] = math.hypot(Fv / bearing(2 * t, e1, p1, e2, 0), Fh / bearing(2 * t, e2, 0, e1, p1))
    for nome, h, b, tw, tf, r in LATI:
        v["rifollamento anima " + nome] = math.hypot(Fv / bearing(tw, 0, p1, e2, 0), Fh / bearing(tw, e2, 0, 0, p1))
    v["lorda"] = V / (2 * hp * t * fy / (math.sqrt(3) * GM0))
    v["netta"] = V / (2 * (hp - n * d0) * t * fu / (math.sqrt(3) * GM2))
    v["flessione"] = V * ew / (2 * t * hp * hp / 6 * fy / GM0)
    return v


def progetta():
    risultato = {}
    for t in [8, 10, 12, 15, 20, 25, 30]:
        if p1 > min(14 * t, 200):
            continue
        for nf in range(1, 7):
            v = ala(t, nf)
            if max(v.values()) <= 1 + 1e-12:
                risultato["ala"] = (t, nf, v)
                break
        if "ala" in risultato:
            break
    libera = min(h - 2 * tf - 2 * r for _, h, b, tw, tf, r in LATI)
    nmax = int(math.floor((libera - 2 * e1) / p1)) + 1
    for t in [6, 8, 10, 12, 15]:
        if p1 > min(14 * t, 200):
            continue
        for n in range(2, nmax + 1):
            v = anima(t, n)
            if max(v.values()) <= 1 + 1e-12:
                risultato["anima"] = (t, n, v)
                break
        if "anima" in risultato:
            break
    return risultato


r = progetta()
ta, nf, va = r["ala"]
tw_, nw, vw = r["anima"]
print("ala", ta, nf, {k: round(x, 6) for k, x in va.items()})
print("anima", tw_, nw, {k: round(x, 6) for k, x in vw.items()})
atteso("beta_p ala", beta_p(10.0), 0.947368, 5e-6)
atteso("spessore coprigiunto d'ala", ta, 10)
atteso("file d'ala", nf, 3)
atteso("taglio bulloni lato HEB 240", va["taglio HEB 240"], 0.857834, 5e-6)
atteso("taglio bulloni lato HEB 260", va["taglio HEB 260"], 0.761580, 5e-6)
atteso("rifollamento ala HEB 240", va["rifollamento ala HEB 240"], 0.383507, 5e-6)
atteso("netta ala HEB 240", va["netta ala HEB 240"], 0.444698, 5e-6)
atteso("netta coprigiunto", va["netta"], 0.755986, 5e-6)
atteso("spessore coprigiunti d'anima", tw_, 6)
atteso("bulloni d'anima", nw, 2)
atteso("rifollamento anima HEB 240", vw["rifollamento anima HEB 240"], 0.721864, 5e-6)
# 82 kN m alone: at two rows the packed side's bolts would take
# 0.977 without the pack, 1.031 with it: three rows.
M, N = 82e6, 0.0
r = progetta()
ta, nf, va = r["ala"]
print("82 kNm: ala", ta, nf, {k: round(x, 6) for k, x in va.items()})
Fm = (M / (240.0 - 17.0)) / 2
print("two rows: without the pack %.6f, with it %.6f" % (Fm / 2 / FvRd, Fm / 2 / (beta_p(10.0) * FvRd)))
atteso("82 kNm: spessore", ta, 8)
atteso("82 kNm: file d'ala", nf, 3)
atteso("82 kNm: taglio bulloni lato HEB 240", va["taglio HEB 240"], 0.687609, 5e-6)
