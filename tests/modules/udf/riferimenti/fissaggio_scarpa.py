#!/usr/bin/env python3
"""A steel shoe's back plate bolted through a timber column, by hand: the
beam GL24h 120 x 240 in a shoe (plates 8 mm S275, seat 140 long, its
contact's centre 10 + 140 / 2 = 80 from the back plate) on the face of a
GL24h column 360 x 360; the plate's two wings beside the flaps, each
(360 - 120) / 2 - 8 = 112 wide, bolts M12 8.8 through the column's 360 mm
depth, one shear plane against the wing, a washer of 3 d on the far face
(the bolts, embedment, washer, T-stub and interaction as in
squadrette_supporto_legno.py and squadretta_tstub.py, imported). The
beam's end: V 15 kN on the seat, N 3 kN (either sign: taken as a pull),
no uplift. kmod 0.8, gamma_M 1.5. Lengths in mm, forces in N.

Each wing:
- takes V / 2 along the column's grain (alpha 0) in shear: EN 1995-1-1
  8.2.3 single shear, thin/thick plate interpolated, nef along the grain
  (8.34) on the bolts a line, F,Rd = nef rows kmod Fv,Rk / gM;
- the flap's moment M = (V / 2) 80 turns the plate (8 + 240 = 248 high)
  about the centre of a block pressed on the column's face below, across
  its grain at fc,90,d = kmod fc,90,k / gM (EN 1995-1-1 6.1.5, kc,90 1) on
  the wing's half of the plate's width (120 + 2 8 + 2 112) / 2 = 180, its
  depth c from C = sum T = fc,90,d 180 c (repeated until it settles); the
  bolts, from the plate's end distance e = ceil(1.5 d0) = 20 below its top
  down at a1 = ceil(5 d) = 60, pull in proportion to their height y above
  c / 2: T = M y / sum(y^2) (each line's rows counted); the block stays
  below the lowest bolt; every bolt is given the most pulled one's, with
  its share of N / 2: Fax = N / 2 + n T_max;
- Fax on the washers (8.5.2(2), 3 fc,90,k), interaction F / F,Rd + Fax /
  (n Fax,Rd) <= 1 (as 8.7.3 for screws, on the safe side);
- the wing and its flap an angle cleat pulled off the face (EN 1993-1-8
  6.2.6.6, Table 6.2), the heel (the flap) along the grain at either edge
  of the wing's room: m to the middle of the flap, n to the free edge, ba
  the least length its bolts need ((n_a - 1) a1 + 2 e), Lb = 360 + 8.

Layout: the fewest bolts a wing (from 1), at most 6 along the grain
within the plate's height; across the room one line in the middle (a4 =
max(ceil(3 d), floor(112 / 2))) or lines spread between a4 = 36 from
both edges at a2 >= 4 d; the first whose checks hold.
"""
import io
import math
import os as _os
import sys as _sys
from contextlib import redirect_stdout

_qui = _os.path.dirname(_os.path.abspath(__file__))
_sys.path.insert(0, _qui)
_sys.path.insert(0, _os.path.join(_qui, "../../../support"))
from riferimento import atteso  # noqa: E402

with redirect_stdout(io.StringIO()):
    import squadrette_supporto_legno as sq  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_legno_tipi.cpp",)

fy, gM0 = 275.0, 1.05
V, N, leva = 15000.0, 3000.0, 80.0
t, h, t1, B = 8.0, 240.0, 360.0, (360.0 - 120.0) / 2 - 8.0
H = t + h
d = sq.d
su = lambda v: math.ceil(v - 1e-9)  # noqa: E731
a1, a2min, a4 = su(5 * d), su(4 * d), su(3 * d)
e = su(1.5 * sq.d0)
F = V / 2
M = F * leva
rd = sq.kmod * sq.fvrk(t1, 0) / sq.gM


def tstub(lm, edge, ba, nb):
    m = lm - t / 2
    n = min(edge, 1.25 * m)
    leff = 0.5 * ba
    Mpl = 0.25 * leff * t * t * fy / gM0
    sft = nb * sq.fax
    lbs = 8.8 * m ** 3 * sq.As * nb / (leff * t ** 3)
    leva_ = t1 + t <= lbs
    f1 = (4 if leva_ else 2) * Mpl / m
    f2 = (2 * Mpl + n * sft) / (m + n) if leva_ else float("inf")
    return min(f1, f2, sft), m, n


def progetta():
    for totale in range(1, 37):
        for righe in range(1, min(totale, 6) + 1):
            na = totale // righe
            if totale % righe or na > 6 or (na - 1) * a1 + 2 * e > H:
                continue
            if righe == 1:
                a4t = max(a4, math.floor(B / 2))
                if B - a4t < a4:
                    continue
                a2 = 0
            else:
                a2 = math.floor((B - 2 * a4) / (righe - 1))
                if a2 < a2min:
                    continue
                a4t = a4
            W, fc90d = (120 + 2 * t + 2 * B) / 2, sq.kmod * sq.fc90 / sq.gM
            c = 0.0
            for _ in range(50):
                ys = [H - e - i * a1 - c / 2 for i in range(na)]
                nuovo = M * sum(righe * y for y in ys) / sum(righe * y * y for y in ys) / (fc90d * W)
                if abs(nuovo - c) < 1e-9:
                    break
                c = nuovo
            ys = [H - e - i * a1 - c / 2 for i in range(na)]
            basso = H - e - (na - 1) * a1
            tmax = M * max(ys) / sum(righe * y * y for y in ys)
            fax = N / 2 + totale * tmax
            if na > 1:
                nef = min(na, na ** 0.9 * (a1 / (13 * d)) ** 0.25)
            else:
                nef = 1
            frd = nef * righe * rd
            tiro = totale * sq.fax
            inter = F / frd + fax / tiro
            lontano = a4t + (righe - 1) * a2
            ba = (na - 1) * a1 + 2 * e
            ft = min(tstub(lontano, B - lontano, ba, totale)[0], tstub(B - a4t, a4t, ba, totale)[0])
            if frd >= F and tiro >= fax and inter <= 1 and ft >= fax and c < basso:
                return dict(na=na, righe=righe, a4t=a4t, tmax=tmax, fax=fax, frd=frd, tiro=tiro, inter=inter,
                            ft=ft, ba=ba, c=c, basso=basso)
    raise RuntimeError("nessuna disposizione")


x = progetta()
print(x)
atteso("stanza dell'ala", B, 112)
atteso("momento per ala", M, 600000)
atteso("bulloni lungo la fibratura", x["na"], 4)
atteso("file", x["righe"], 1)
atteso("a4", x["a4t"], 56)
atteso("ba", x["ba"], 220)
atteso("zona compressa", x["c"], 15.1585, 1e-4)
atteso("bullone più basso", x["basso"], 48)
atteso("zona compressa / bullone più basso", x["c"] / x["basso"], 0.31580, 1e-5)
atteso("tiro massimo", x["tmax"], 1537.13, 0.01)
atteso("Fax per ala", x["fax"], 7648.54, 0.01)
atteso("F,Rd per ala", x["frd"], 19364.32, 0.01)
atteso("Fax,Rd del gruppo", x["tiro"], 14162.30, 0.01)
atteso("interazione", x["inter"], 0.92737, 1e-5)
atteso("T-stub FT,Rd", x["ft"], 14162.30, 0.01)
