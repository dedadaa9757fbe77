#!/usr/bin/env python3
"""Flange splice of a HEB 240 column (upper) on a HEB 300 (lower), S275
plates (fy 275, fu 430, beta_w 0.85), bolts 8.8, by hand to EN 1993-1-8
(gamma_M0 1.05, gamma_M2 1.25). Lengths in mm, forces in N.

Layout: an end plate on each column as wide as the wider flange (bp 300) and
one row of two bolts beyond each flange of the larger column, both ways.
Edge distances e = ex = 1.5 d0 up to 5 mm, gauge w = bp - 2 e; Table 3.3:
e1, e2 >= 1.2 d0, p2 >= 2.4 d0. The row s from the larger flange's face,
s = sqrt2 a_f + (nut across corners) / 2 up to 5 mm; for the smaller column
its own flange lies (300 - 240) / 2 farther.

Welds (4.5.3.3, fvw,d = fu / (sqrt3 beta_w gamma_M2)): the flange's fillets,
L = 2 b - tw - 2 r, take max(0, N / 2 + M / (h - tf)) with half the weak-axis
moment on the weld line (b^2 / 6) and half the weak shear; the web's two,
L = 2 (h - 2 tf - 2 r), the shear; throat the least whole mm (>= 3), within
0.7 of the thinner flange / web.

Row in tension: the two sides' equilibrium, each side either the row in
tension at zT = h_max / 2 + s or the flange's centre compressed at
zC = min((h - tf) / 2) (the shorter lever), for N at its largest and least,
plus the weak-axis pull Mweak / w on the safe side.

T-stub of the extension row (6.2.6.5, Table 6.6): mx = s' - 0.8 sqrt2 a_f,
leff,cp = min(2 pi mx, pi mx + w, pi mx + 2 e), leff,nc = min(4 mx + 1.25 ex,
e + 2 mx + 0.625 ex, bp / 2, w / 2 + 2 mx + 0.625 ex); Table 6.2:
Mpl = 0.25 leff t^2 fy / gamma_M0, n = min(e, ex, 1.25 mx),
Lb* = 8.8 mx^3 As nb / (leff,1 t^3), nb = 2; Lb = 2 t + 2 washers + (head + nut) / 2
(ISO 4014, 4032, 7089); prying (Lb <= Lb*): min(4 Mpl1 / m, (2 Mpl2 + n 2 Ft,Rd) /
(m + n), 2 Ft,Rd), else min(2 Mpl1 / m, 2 Ft,Rd). Bolt's tension with prying
(Ft + Q) / 2, Q = max(0, (Ft m - 2 Mpl2) / n).
The shallower column's compressed flange, max(0, -N / 2 + M / (h - tf)), on
the plates beside the deeper one's: both plates bent over the offset
((h - tf)_300 - (h - tf)_240) / 2 = 29 mm, 2 x 0.25 b t^2 fy / gamma_M0 on the
HEB 240 flange's width.
Bolts (Table 3.4): Fv,Rd = 0.6 fub As / gamma_M2, Ft,Rd = 0.9 fub As / gamma_M2,
Fv / Fv,Rd + Ft / (1.4 Ft,Rd) <= 1, punching 0.6 pi dm t fu / gamma_M2, bearing
along (e1 = ex, e2 = e, p2 = w) and across (e1 = e, p1 = w, e2 = ex) as the
root of the squares, V shared by the four bolts.
The thinnest plate of the list, then the least bolt, whose checks hold.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM2 = 1.05, 1.25
fy, fu, bw = 275.0, 430.0, 0.85
INF = dict(h=300.0, b=300.0, tw=11.0, tf=19.0, r=27.0)
SUP = dict(h=240.0, b=240.0, tw=10.0, tf=17.0, r=21.0)
# d: d0, As, nut across corners, head, nut, washer
BOLTS = {16: (18, 157, 26.17, 10, 14.8, 3), 20: (22, 245, 32.95, 12.5, 18, 3), 24: (26, 353, 39.55, 15, 21.5, 4),
         27: (30, 459, 45.2, 17, 23.8, 4), 30: (33, 561, 50.85, 18.7, 25.6, 4)}
fub = 800.0
fvw = fu / (math.sqrt(3) * bw * GM2)


def up5(v):
    return math.ceil(v / 5 - 1e-9) * 5


def lato(N, M, zT, zC):
    """Largest tension of the two sides (each tension at zT or compression at zC)."""
    best = None
    for t1 in (False, True):
        for t2 in (False, True):
            z1 = zT if t1 else zC
            z2 = zT if t2 else zC
            F2 = (N * z1 + M) / (z1 + z2)
            F1 = (N * z2 - M) / (z1 + z2)
            tol = 1e-9 * (abs(N) + abs(M) / zT + 1)
            if (F1 < -tol if t1 else F1 > tol) or (F2 < -tol if t2 else F2 > tol):
                continue
            v = max(max(F1, 0), max(F2, 0))
            best = v if best is None else max(best, v)
    return best


def bearing(d, d0, t, e1, p1, e2, p2):
    ad = 1e9
    if e1 > 0:
        ad = min(ad, e1 / (3 * d0))
    if p1 > 0:
        ad = min(ad, p1 / (3 * d0) - 0.25)
    ab = min(ad, fub / fu, 1.0)
    k1 = 2.5
    if e2 > 0:
        k1 = min(k1, 2.8 * e2 / d0 - 1.7)
    if p2 > 0:
        k1 = min(k1, 1.4 * p2 / d0 - 1.7)
    return k1 * ab * fu * d * t / GM2


def welds(Nmax, Nmin, M, V, Vw, Mw):
    fa, fw = [], []
    for c in (INF, SUP):
        Lf = 2 * c["b"] - c["tw"] - 2 * c["r"]
        Lw = 2 * (c["h"] - 2 * c["tf"] - 2 * c["r"])
        pull = max(0.0, Nmax / 2 + M / (c["h"] - c["tf"]), Nmin / 2 + M / (c["h"] - c["tf"]))
        fa.append(math.hypot(pull / Lf + (Mw / 2) / (c["b"] ** 2 / 6), Vw / 2 / Lf))
        fw.append(V / Lw)
    af = min(max(3.0, math.ceil(max(fa) / fvw - 1e-9)), math.floor(0.7 * min(INF["tf"], SUP["tf"])))
    aw = min(max(3.0, math.ceil(max(fw) / fvw - 1e-9)), math.floor(0.7 * min(INF["tw"], SUP["tw"])))
    return fa, fw, af, aw


def checks(t, d, Nmax, Nmin, M, V, Vw=0.0, Mw=0.0):
    d0, As, enut, head, nut, wash = BOLTS[d]
    fa, fw, af, aw = welds(Nmax, Nmin, M, V, Vw, Mw)
    hM, bp = 300.0, 300.0
    e = ex = up5(1.5 * d0)
    w = bp - 2 * e
    s = up5(math.sqrt(2) * af + enut / 2)
    Lb = 2 * t + 2 * wash + (head + nut) / 2
    zT = hM / 2 + s
    zC = min((INF["h"] - INF["tf"]) / 2, (SUP["h"] - SUP["tf"]) / 2)
    FtRd = 0.9 * fub * As / GM2
    FvRd = 0.6 * fub * As / GM2
    ts = []
    for c in (INF, SUP):
        mx = s + (hM - c["h"]) / 2 - 0.8 * af * math.sqrt(2)
        cp = min(2 * math.pi * mx, math.pi * mx + w, math.pi * mx + 2 * e)
        nc = min(4 * mx + 1.25 * ex, e + 2 * mx + 0.625 * ex, bp / 2, w / 2 + 2 * mx + 0.625 * ex)
        l1, l2 = min(cp, nc), nc
        n = min(e, ex, 1.25 * mx)
        Mpl1 = 0.25 * l1 * t * t * fy / GM0
        Mpl2 = 0.25 * l2 * t * t * fy / GM0
        Lbs = 8.8 * mx ** 3 * As * 2 / (l1 * t ** 3)
        leva = Lb <= Lbs
        if leva:
            FT = min(4 * Mpl1 / mx, (2 * Mpl2 + n * 2 * FtRd) / (mx + n), 2 * FtRd)
        else:
            FT = min(2 * Mpl1 / mx, 2 * FtRd)
        ts.append(dict(mx=mx, FT=FT, leva=leva, Mpl2=Mpl2, n=n, Lb=Lb, Lbs=Lbs, l1=l1, l2=l2))
    Ft = max(lato(Nmax, M, zT, zC), lato(Nmin, M, zT, zC)) + Mw / w
    Fv = math.hypot(V, Vw) / 4

    def Q(k):
        return max(0.0, (Ft * k["mx"] - 2 * k["Mpl2"]) / k["n"]) if k["leva"] else 0.0
    Fb = max((Ft + Q(ts[0])) / 2, (Ft + Q(ts[1])) / 2) if Ft > 0 else 0.0
    dm = (dict(zip((16, 20, 24, 27, 30), (24, 30, 36, 41, 46)))[d] + enut) / 2
    # The HEB 240's compressed flange on the plates beside the HEB 300's:
    # both plates bent over the offset of the flanges' centres, plastic
    # (EN 1993-1-1 6.2.5), on the HEB 240 flange's width.
    off = ((INF["h"] - INF["tf"]) - (SUP["h"] - SUP["tf"])) / 2
    Fc = max(0.0, -Nmin / 2 + M / (SUP["h"] - SUP["tf"]), -Nmax / 2 + M / (SUP["h"] - SUP["tf"]))
    r = dict(
        comp=Fc * off / (2 * 0.25 * SUP["b"] * t * t * fy / GM0),
        tstub_inf=Ft / ts[0]["FT"], tstub_sup=Ft / ts[1]["FT"],
        shear=Fv / FvRd,
        inter=Fv / FvRd + Fb / (1.4 * FtRd),
        punch=Fb / (0.6 * math.pi * dm * t * fu / GM2),
        bear=math.hypot(V / 4 / bearing(d, d0, t, ex, 0, e, w), Vw / 4 / bearing(d, d0, t, e, w, ex, 0)),
        wf_inf=fa[0] / (fvw * af), wf_sup=fa[1] / (fvw * af),
        ww_inf=fw[0] / (fvw * aw), ww_sup=fw[1] / (fvw * aw),
    )
    info = dict(e=e, w=w, s=s, zT=zT, zC=zC, Ft=Ft, Fb=Fb, af=af, aw=aw, ts=ts, hp=hM + 2 * (s + ex), fa=fa, fw=fw)
    return r, info


def design(Nmax, Nmin, M, V, Vw=0.0, Mw=0.0):
    _, _, af, aw = welds(Nmax, Nmin, M, V, Vw, Mw)
    for t in (10, 12, 15, 20, 25, 30, 35, 40):
        if af > 0.7 * t or aw > 0.7 * t:
            continue
        for d in (16, 20, 24, 27, 30):
            d0 = BOLTS[d][0]
            e = up5(1.5 * d0)
            if 300 - 2 * e < 2.4 * d0 or e < 1.2 * d0:
                continue
            r, info = checks(t, d, Nmax, Nmin, M, V, Vw, Mw)
            if all(v <= 1 + 1e-12 for v in r.values()):
                return t, d, r, info
    return None


atteso("fvw,d (N/mm2)", fvw, 233.7, 0.05)

# Case A: M 80 kN m, N from -600 to +50 kN, V 60 kN: 20 mm plates fail on the
# upper column's T-stub and on the compressed flanges' offset; 25 mm with M16
# and M20 fail on the bolts; 25 mm, M24.
A = design(50e3, -600e3, 80e6, 60e3)
t, d, r, i = A
atteso("A: plate t (mm)", t, 25)
atteso("A: bolt d", d, 24)
atteso("A: flange throat (mm)", i["af"], 4)
atteso("A: web throat (mm)", i["aw"], 3)
atteso("A: row from the face s (mm)", i["s"], 30)
atteso("A: gauge w (mm)", i["w"], 220)
atteso("A: plate length hp (mm)", i["hp"], 440)
atteso("A: row tension Ft (N)", i["Ft"], 293567.7530, 1e-3)
atteso("A: mx lower (mm)", i["ts"][0]["mx"], 25.474517, 1e-6)
atteso("A: mx upper (mm)", i["ts"][1]["mx"], 55.474517, 1e-6)
atteso("A: lower T-stub FT,Rd (N), no prying", i["ts"][0]["FT"], 372524.2908, 1e-3)
atteso("A: upper T-stub FT,Rd (N), prying", i["ts"][1]["FT"], 298959.6254, 1e-3)
print("A: Lb %.2f mm, Lb* lower %.2f, upper %.2f" % (i["ts"][0]["Lb"], i["ts"][0]["Lbs"], i["ts"][1]["Lbs"]))  # 76.25: no prying below, prying above
atteso("A: bolt tension with prying (N)", i["Fb"], 196893.1699, 1e-3)
atteso("A: interaction", r["inter"], 0.80234, 5e-6)
atteso("A: upper flange welds", r["wf_sup"], 0.95931, 5e-6)
atteso("A: shear", r["shear"], 0.11066, 5e-6)
atteso("A: punching", r["punch"], 0.32153, 5e-6)
atteso("A: compressed flanges over the offset", r["comp"], 0.97255, 5e-6)
print("A: 20 mm", {k: round(v, 5) for k, v in checks(20, 24, 50e3, -600e3, 80e6, 60e3)[0].items()})
atteso("A: 20 mm M24 upper T-stub", checks(20, 24, 50e3, -600e3, 80e6, 60e3)[0]["tstub_sup"], 1.16187, 5e-6)
atteso("A: 25 mm M20 interaction", checks(25, 20, 50e3, -600e3, 80e6, 60e3)[0]["inter"], 1.11778, 5e-6)

# Case B: compressed throughout (N -800 to -200 kN, M 10 kN m): no row in
# tension, the least bolt; the plates bent by the compressed flange's
# offset: 20 mm fails, 25 mm.
t, d, r, i = design(-200e3, -800e3, 10e6, 20e3)
atteso("B: plate t (mm)", t, 25)
atteso("B: compressed flanges over the offset", r["comp"], 0.65675, 5e-6)
atteso("B: 20 mm compressed flanges", checks(20, 16, -200e3, -800e3, 10e6, 20e3)[0]["comp"], 1.02617, 5e-6)
atteso("B: bolt d", d, 16)
atteso("B: row tension", i["Ft"], 0.0, 1e-9)
atteso("B: shear", r["shear"], 0.08294, 5e-6)

# Case C: the weak axis too (10 kN m, 10 kN): Mweak / w on the row, the
# flange welds grow to 7 mm (0.7 tf of the HEB 240 caps at 11), M27.
t, d, r, i = design(50e3, -600e3, 80e6, 60e3, 10e3, 10e6)
atteso("C: plate t (mm)", t, 25)
atteso("C: bolt d", d, 27)
atteso("C: flange throat (mm)", i["af"], 7)
atteso("C: row tension Ft (N)", i["Ft"], 336236.2477, 1e-3)
atteso("C: upper T-stub", r["tstub_sup"], 0.95153, 5e-6)
atteso("C: shear", r["shear"], 0.08628, 5e-6)

# Case D: 250 kN m: no plate of the list with any bolt holds.
atteso("D: designed", 0 if design(0, 0, 250e6, 60e3) is None else 1, 0)

# A HEA 100 pair (b 100): M24 e = 40, w = 20 < 2.4 d0 = 62.4 (p2).
atteso("M24 gauge on b 100 (mm)", 100 - 2 * up5(1.5 * 26), 20)
