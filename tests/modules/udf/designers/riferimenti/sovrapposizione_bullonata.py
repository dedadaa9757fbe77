#!/usr/bin/env python3
"""Purlins lapped over their support and bolted, by hand.

Bolts through the purlin's lower flange and the support's upper flange:
two lines at +-g/2 across the purlin, g/2 the least whole mm that keeps
the hole (d0) clear of the purlin's web root (tw/2 + r) and at least
1.2 d0 (p2 >= 2.4 d0); e2 = b/2 - g/2 >= 1.2 d0 (EN 1993-1-8 Table 3.3).
Rows across the support's flange in each strip beside its undrilled zone
(centre o, half width t: tw/2 + r of an I section), k rows evenly spread
between 1.2 d0 from the flange's edge and d0/2 from the zone, pitch >= 2.2 d0.
Holes d0 = d + 1 for M12 (EN 1090-2 normal holes). Per bolt (Table 3.4),
gamma_M2 = 1.25 (NTC 2018 Tab. 4.2.XII):
  Fv,Rd = 0.6 fub As / gM2 (8.8, plane through the thread);
  Fb,Rd = k1 ab fu d t / gM2, t and fu the thinner and weaker flange,
    ab = min(e1/3d0, p1/3d0 - 1/4, fub/fu, 1), k1 = min(2.8 e2/d0 - 1.7,
    1.4 p2/d0 - 1.7, 2.5), the least of the two directions (our rule);
  Ft,Rd = 0.9 fub As / gM2; Bp,Rd = 0.6 pi dm tp fu / gM2 (dm of the nut,
    ISO 4032: M12 s 18, e 19.85);
  shear with tension Fv/Fv,Rd + Ft/(1.4 Ft,Rd) <= 1.
Forces on the group (our distribution): in plane N along, Vy across, Mz
turning about the centroid; tension V/n + (M + N h/2) |u|/sum u^2 +
(Mt + Vy h/2) |v|/sum v^2. Purlin's net section (EN 1993-1-1 6.2.3):
Nt,Rd = min(A fy/gM0, 0.9 Anet fu/gM2), gM0 = 1.05, Anet = A - 2 d0 tf.
Units mm, N, N mm.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM2 = 1.05, 1.25
M12 = dict(d=12, d0=13, As=84.3, s=18, e=19.85, fub=800)
IPE120 = dict(h=120, b=64, tw=4.4, tf=6.3, r=7)
IPE300 = dict(b=150, tf=10.7, o=75, t=7.1 / 2 + 15)
HEB300 = dict(b=300, tf=19, o=150, t=11 / 2 + 27)


def rifollamento(bo, t, fu, e1, p1, e2, p2):
    ad = 1e9
    if e1 > 0:
        ad = min(ad, e1 / (3 * bo["d0"]))
    if p1 > 0:
        ad = min(ad, p1 / (3 * bo["d0"]) - 0.25)
    ab = min(ad, bo["fub"] / fu, 1.0)
    k1 = 2.5
    if e2 > 0:
        k1 = min(k1, 2.8 * e2 / bo["d0"] - 1.7)
    if p2 > 0:
        k1 = min(k1, 1.4 * p2 / bo["d0"] - 1.7)
    return k1 * ab * fu * bo["d"] * t / GM2


def file(app, d0, k):
    B = app["b"]
    x, p1 = [], 0
    for a, b in ((0, app["o"] - app["t"]), (app["o"] + app["t"], B)):
        lo = 1.2 * d0 if a <= 0 else a + d0 / 2
        hi = B - 1.2 * d0 if b >= B else b - d0 / 2
        if hi < lo:
            continue
        passo = (hi - lo) / k
        if k > 1 and passo < 2.2 * d0:
            continue
        x += [(lo + hi) / 2] if k == 1 else [lo + passo * (j + 0.5) for j in range(k)]
        if k > 1:
            p1 = passo if p1 == 0 else min(p1, passo)
    return x, p1


def progetta(arc, app, N, V, Vy=0.0, Mt=0.0, M=0.0, Mz=0.0, angolo=0.0, bo=M12, fy=275, fu=430):
    d0 = bo["d0"]
    mezzo = max(math.ceil(arc["tw"] / 2 + arc["r"] + d0 / 2 - 1e-9), 1.2 * d0)
    g, e2 = 2 * mezzo, arc["b"] / 2 - mezzo
    if e2 < 1.2 * d0:
        return None
    t = min(arc["tf"], app["tf"])
    FvRd = 0.6 * bo["fub"] * bo["As"] / GM2
    FtRd = 0.9 * bo["fub"] * bo["As"] / GM2
    BpRd = 0.6 * math.pi * (bo["s"] + bo["e"]) / 2 * t * fu / GM2
    A = 2 * arc["b"] * arc["tf"] + (arc["h"] - 2 * arc["tf"]) * arc["tw"] + (4 - math.pi) * arc["r"] ** 2
    Anet = A - 2 * d0 * arc["tf"]
    NtRd = min(A * fy / GM0, 0.9 * Anet * fu / GM2)
    ca, ta = math.cos(math.radians(angolo)), math.tan(math.radians(angolo))
    Mu, Mv = M + N * arc["h"] / 2, Mt + Vy * arc["h"] / 2
    for k in range(1, 7):
        xs, p1 = file(app, d0, k)
        if not xs:
            break
        bb = [(x, x / ca + v * ta, v) for x in xs for v in (-mezzo, mezzo)]
        n = len(bb)
        su = sum(b[1] for b in bb) / n
        bb = [(x, u - su, v) for x, u, v in bb]
        Iu = sum(u * u for _, u, _ in bb)
        Iv = sum(v * v for _, _, v in bb)
        Ip = Iu + Iv
        Fv = Ft = 0
        rif = inter = 0
        for x, u, v in bb:
            fx = N / n + Mz * abs(v) / Ip
            fy_ = Vy / n + Mz * abs(u) / Ip
            fv = math.hypot(fx, fy_)
            ft = V / n + (Mu * abs(u) / Iu if Iu > 0 else 0) + Mv * abs(v) / Iv
            Fv, Ft = max(Fv, fv), max(Ft, ft)
            ex = min(x, app["b"] - x)
            Fb = min(rifollamento(bo, t, fu, ex, p1, e2, g), rifollamento(bo, t, fu, e2, g, ex, p1))
            rif = max(rif, fv / Fb)
            inter = max(inter, fv / FvRd + ft / (1.4 * FtRd))
        r = dict(n=n, k=k, g=g, e2=e2, taglio=Fv / FvRd, rif=rif, trazione=Ft / FtRd, punz=Ft / BpRd,
                 inter=inter, netta=N / NtRd, FvRd=FvRd, FtRd=FtRd, BpRd=BpRd, NtRd=NtRd, x=xs, p1=p1)
        if max(r["taglio"], r["rif"], r["trazione"], r["punz"], r["inter"], r["netta"]) <= 1:
            return r
    return dict(n=0)


# L: IPE 120 purlin S275 on an IPE 300 S275, square: N 5 kN, V 8 kN, Vy 1 kN:
# four M12 8.8, one row each side of the support's web.
c = progetta(IPE120, IPE300, 5e3, 8e3, 1e3)
atteso("Fv,Rd (N)", c["FvRd"], 32371.2, 1e-6)
atteso("Ft,Rd (N)", c["FtRd"], 48556.8, 1e-6)
atteso("Bp,Rd (N)", c["BpRd"], 77310.06, 5e-2)
atteso("Nt,Rd (N)", c["NtRd"], 345981.94, 5e-2)
atteso("L: bolts", c["n"], 4, 0)
atteso("L: gauge (mm)", c["g"], 32, 0)
atteso("L: row (mm)", c["x"][0], 32.775, 1e-9)
atteso("L: shear", c["taglio"], 0.039379, 5e-6)
atteso("L: bearing", c["rif"], 0.047792, 5e-6)
atteso("L: tension", c["trazione"], 0.097076, 5e-6)
atteso("L: punching", c["punz"], 0.060971, 5e-6)
atteso("L: shear and tension", c["inter"], 0.108719, 5e-6)
atteso("L: net section", c["netta"], 0.014452, 5e-6)
# M: on a HEB 300 with N 80 kN, V 100 kN: 8 bolts, two rows a side.
m = progetta(IPE120, HEB300, 80e3, 100e3, 1e3)
atteso("M: bolts", m["n"], 8, 0)
atteso("M: pitch (mm)", m["p1"], 47.7, 1e-9)
atteso("M: bearing", m["rif"], 0.374937, 5e-6)
atteso("M: shear and tension", m["inter"], 0.620389, 5e-6)
# N: on an IPE 300 with N 60 kN, V 80 kN: no layout holds (one row a side
# is all the flange beside the web takes).
assert progetta(IPE120, IPE300, 60e3, 80e3, 1e3)["n"] == 0
# O: skewed 30 degrees on an IPE 300.
o = progetta(IPE120, IPE300, 5e3, 8e3, 1e3, angolo=30)
atteso("O: shear and tension", o["inter"], 0.108573, 5e-6)
# M16 on an IPE 120: its lines at max(ceil(4.4/2 + 7 + 18/2), 1.2 x 18) =
# 21.6 mm from the axis leave 32 - 21.6 = 10.4 mm to the edge, under 21.6.
assert progetta(IPE120, IPE300, 5e3, 8e3, bo=dict(d=16, d0=18, As=157, s=24, e=26.17, fub=800)) is None
atteso("M16: edge distance (mm)", 64 / 2 - max(math.ceil(4.4 / 2 + 7 + 18 / 2), 1.2 * 18), 10.4, 1e-9)
# The joint module's frames: a lone purlin (N 5 kN, V 8 kN) and two in line
# (N 10 kN, V 16 kN) on an IPE 300 or a lattice girder's top chord of it.
atteso("P: lone purlin", progetta(IPE120, IPE300, 5e3, 8e3)["inter"], 0.094164, 5e-6)
atteso("Q: two purlins", progetta(IPE120, IPE300, 10e3, 16e3)["inter"], 0.188327, 5e-6)
