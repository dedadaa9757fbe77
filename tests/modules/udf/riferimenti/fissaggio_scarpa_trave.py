#!/usr/bin/env python3
"""A steel shoe's back plate bolted through a timber main beam, by hand:
the beam GL24h 120 x 240 in a shoe (plates 8 mm S275, seat min(160 - 10,
140) = 140 long, its contact's centre 10 + 140 / 2 = 80 from the back
plate) on the face of a GL24h main beam 160 x 360; the plate 8 + 240 =
248 high, its top flush with the main beam's; each of its two wings
beside the flaps bolted through the main beam's 160 mm width (bolts M12
8.8, one shear plane against the wing, a washer of 3 d on the far face;
bolts, embedment, washer as in squadrette_supporto_legno.py, imported).
The beam's end: V 15 kN on the seat, N 3 kN (either sign: taken as a
pull), no uplift. kmod 0.8, gamma_M 1.5 (NTC 2018). Lengths in mm,
forces in N.

Each wing:
- takes V / 2 downwards, across the main beam's grain (alpha 90): EN
  1995-1-1 8.2.3 single shear (thin/thick plate interpolated), nef = n
  at 90 degrees (8.5.1.1(4)), F,Rd = n kmod Fv,Rk / gM;
- Table 8.4 (bolts, alpha 90): a1 = 4 d = 48 along the grain, a2 = 4 d,
  a4,c = 3 d = 36 from the unloaded (upper) edge, a4,t = 4 d = 48 from
  the loaded (lower) one; the plate's end distance ceil(1.5 d0) = 20;
- the flap's moment M = (V / 2) 80 turns the plate about the centre of a
  block pressed on the main beam's face below, across its grain at
  fc,90,d (EN 1995-1-1 6.1.5, kc,90 1), on the wing's half of the plate's
  width (120 + 2 8 + 2 w) / 2, w the wing; the bolts' pulls in
  proportion to their height above c / 2, every bolt given the most
  pulled one's with its share of N / 2: Fax = N / 2 + n T_max; the block
  stays below the lowest bolts;
- Fax on the washers (8.5.2(2)), interaction F / F,Rd + Fax / (n Fax,Rd)
  <= 1 (as 8.7.3 for screws, on the safe side);
- the wing and its flap an angle cleat pulled off the face (EN 1993-1-8
  6.2.6.6, Table 6.2): the heel (the flap) a3,t = max(7 d, 80) = 84 from
  the first line of bolts, then a1; n the plate's end distance; ba the
  rows' spread plus 2 e; Lb = 160 + 8; the toe's prying bearing at
  fc,90,d on c = t sqrt(fy / (3 fd gM0)) (EN 1993-1-8 6.2.5(4)), not past
  the hole, lengthened 30 mm each side along the grain (6.1.5(1));
- splitting (8.1.4, (8.4)): both wings together, 2 V / 2 = V, against
  14 b sqrt(he / (1 - he / h)) kmod / gM, he from the lower edge to the
  top row.
The wing is a3,t + (n - 1) a1 + e wide.

Layout: the fewest bolts a wing, more rows first, at most 6 each way,
rows from 36 below the top down to min(248 - 20, 360 - 48) = 228 at
a2 = floor(spread / (rows - 1)) >= 48; the first whose checks hold.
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
t, h, b = 8.0, 240.0, 120.0
Bp, Hp = 160.0, 360.0  # the main beam
H = t + h
d = sq.d
su = lambda v: math.ceil(v - 1e-9)  # noqa: E731
a1, a2min, a4c, a4t = su(4 * d), su(4 * d), su(3 * d), su(4 * d)
a3t = max(7 * d, 80.0)
e = su(1.5 * sq.d0)
alto, basso = max(a4c, e), min(H - e, Hp - a4t)
F = V / 2
M = F * leva
rd = sq.kmod * sq.fvrk(Bp, 90) / sq.gM
fd90 = sq.kmod * sq.fc90 / sq.gM


def tstub(lm, edge, ba, nb, fax_ed):
    m = lm - t / 2
    n = min(edge, 1.25 * m)
    leff = 0.5 * ba
    Mpl = 0.25 * leff * t * t * fy / gM0
    sft = nb * sq.fax
    lbs = 8.8 * m ** 3 * sq.As * nb / (leff * t ** 3)
    prying = Bp + t <= lbs
    f1 = (4 if prying else 2) * Mpl / m
    f2 = (2 * Mpl + n * sft) / (m + n) if prying else float("inf")
    Q = max(0.0, (fax_ed * m - 2 * Mpl) / n) if prying else 0.0
    c = t * math.sqrt(fy / (3 * fd90 * gM0))
    l = max(0.0, min(c, edge - sq.d0 / 2))
    lef = l + 2 * min(30.0, l)
    punta = fd90 * lef * ba
    return min(f1, f2, sft), Q, punta


def progetta():
    for totale in range(1, 37):
        for righe in range(min(totale, 6), 0, -1):
            na = totale // righe
            if totale % righe or na > 6:
                continue
            if righe > 1:
                a2 = math.floor((basso - alto) / (righe - 1))
                if a2 < a2min:
                    continue
            else:
                a2 = 0
            ala = a3t + (na - 1) * a1 + e
            W = (b + 2 * t + 2 * ala) / 2
            quote = [H - alto - j * a2 for j in range(righe)]
            c = 0.0
            for _ in range(50):
                ys = [q - c / 2 for q in quote]
                nuovo = M * sum(na * y for y in ys) / sum(na * y * y for y in ys) / (fd90 * W)
                if abs(nuovo - c) < 1e-9 or nuovo >= quote[-1]:
                    c = nuovo
                    break
                c = nuovo
            ys = [q - c / 2 for q in quote]
            tmax = M * max(ys) / sum(na * y * y for y in ys)
            fax = N / 2 + totale * tmax
            frd = totale * rd
            tiro = totale * sq.fax
            inter = F / frd + fax / tiro
            ba = (righe - 1) * a2 + 2 * e
            ft, Q, punta = tstub(a3t + (na - 1) * a1, e, ba, totale, fax)
            he = Hp - alto
            f90 = sq.kmod * 14 * Bp * math.sqrt(he / (1 - he / Hp)) / sq.gM
            if frd >= F and tiro >= fax and inter <= 1 and ft >= fax and Q <= punta and f90 >= 2 * F \
                    and c < quote[-1]:
                return dict(na=na, righe=righe, a2=a2, ala=ala, c=c, basso=quote[-1], tmax=tmax, fax=fax, frd=frd,
                            tiro=tiro, inter=inter, ft=ft, Q=Q, punta=punta, f90=f90, ba=ba,
                            a4t=Hp - alto - (righe - 1) * a2)
    raise RuntimeError("nessuna disposizione")


x = progetta()
print(x)
atteso("momento per ala", M, 600000)
atteso("file", x["righe"], 4)
atteso("bulloni per fila", x["na"], 1)
atteso("a2", x["a2"], 64)
atteso("a4,t dal bordo inferiore", x["a4t"], 132)
atteso("ala", x["ala"], 104)
atteso("zona compressa", x["c"], 16.8611, 1e-4)
atteso("fila più bassa", x["basso"], 20)
atteso("zona compressa / fila più bassa", x["c"] / x["basso"], 0.84306, 1e-5)
atteso("tiro massimo", x["tmax"], 1829.43, 0.01)
atteso("Fax per ala", x["fax"], 8817.73, 0.01)
atteso("F,Rd per ala", x["frd"], 22835.25, 0.01)
atteso("interazione", x["inter"], 0.95106, 1e-5)
atteso("T-stub FT,Rd", x["ft"], 12554.36, 0.01)
atteso("ba", x["ba"], 232)
atteso("F90,Rd", x["f90"], 68001.62, 0.01)
