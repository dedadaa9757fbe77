#!/usr/bin/env python3
"""The flanges of a bolted purlin lap pulled apart by its bolts, by hand:
case L of sovrapposizione_bullonata.py (IPE 120 S275 on an IPE 300 S275,
four M12 8.8, lines at +-16 mm across the purlin, rows 32.775 mm from each
edge of the support's flange; N 5 kN, V 8 kN, Vy 1 kN) and the UPN 120 of
its channel case (one line 28 mm from the web's back).

Each bolt's share of a flange is a T-stub of one bolt (EN 1993-1-8 6.2.4,
Table 6.2; 6.2.6.4 for a rolled flange): m from the bolt to the web's face
less 0.8 r, e to the flange's edge, n = min(e, 1.25 m); leff the least of
2 pi m, 4 m + 1.25 e and the spacing to the next bolt along the web (a
group's pattern gives each bolt no less), for both modes: Mpl = 0.25 leff
t^2 fy / gM0 (gM0 1.05, NTC 2018 4.2.4.1.1); FT,Rd of the bolt the least
of mode 1, 2 Mpl / m, and mode 2, (Mpl + n Ft,Rd) / (m + n). The purlin's
web runs along the purlin (its bolts along u), the support's across it
(along v). The prying force Q = max(0, (F m - Mpl) / n) of the flange that
pries more joins the bolt's pull: punching B = F + Q against Bp,Rd and
Fv / Fv,Rd + B / (1.4 Ft,Rd) (Table 3.4: Ft,Ed with the prying forces).
Units mm, N.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM2 = 1.05, 1.25
fy = 275.0
d0, As, fub, s_, e_ = 13.0, 84.3, 800.0, 18.0, 19.85
FvRd = 0.6 * fub * As / GM2
FtRd = 0.9 * fub * As / GM2


def tstub(m, e, passo, t):
    leff = min(2 * math.pi * m, 4 * m + 1.25 * e)
    if passo > 0:
        leff = min(leff, passo)
    Mpl = 0.25 * leff * t * t * fy / GM0
    n = min(e, 1.25 * m)
    return dict(m=m, n=n, Mpl=Mpl, FT=min(2 * Mpl / m, (Mpl + n * FtRd) / (m + n)))


def leva(ts, F):
    return max(0.0, (F * ts["m"] - ts["Mpl"]) / ts["n"])


def giunto(bulloni, N, V, Vy, h, arc, app, tp_app):
    """bulloni: (x, u, v); arc: (m, e, t); app: (centre, tw, r, b, t) or None."""
    n = len(bulloni)
    Iu = sum(u * u for _, u, _ in bulloni)
    Iv = sum(v * v for _, _, v in bulloni)
    Mu, Mv = N * h / 2, Vy * h / 2
    rA = rS = inter = Bmax = 0
    for i, (x, u, v) in enumerate(bulloni):
        ft = V / n + (Mu * abs(u) / Iu if Iu > 0 else 0) + (Mv * abs(v) / Iv if Iv > 0 else tp_app(Mv, n))
        fv = math.hypot(N / n, Vy / n)
        pa = min([abs(u2 - u) for j, (_, u2, v2) in enumerate(bulloni) if j != i and abs(v2 - v) < 1e-6],
                 default=0)
        ta = tstub(arc[0], arc[1], pa, arc[2])
        rA = max(rA, ft / ta["FT"])
        Q = leva(ta, ft)
        if app:
            c, tw, r, b, t = app
            ps = min([abs(v2 - v) for j, (x2, _, v2) in enumerate(bulloni) if j != i and abs(x2 - x) < 1e-6],
                     default=0)
            ts = tstub(abs(x - c) - tw / 2 - 0.8 * r, x if x < c else b - x, ps, t)
            rS = max(rS, ft / ts["FT"])
            Q = max(Q, leva(ts, ft))
        B = ft + Q
        Bmax = max(Bmax, B)
        inter = max(inter, fv / FvRd + B / (1.4 * FtRd))
    return dict(rA=rA, rS=rS, B=Bmax, inter=inter)


# L: the IPE 120's flange m = 16 - 4.4/2 - 0.8 x 7, e = 32 - 16; the IPE
# 300's flange (tw 7.1, r 15) m = |x - 75| - 7.1/2 - 0.8 x 15, e = x.
x = 32.775
bl = [(xx, xx - 75, vv) for xx in (x, 150 - x) for vv in (-16.0, 16.0)]
tp = min(6.3, 10.7)
BpRd = 0.6 * math.pi * (s_ + e_) / 2 * tp * 430 / GM2
L = giunto(bl, 5e3, 8e3, 1e3, 120, (16 - 2.2 - 5.6, 16.0, 6.3), (75.0, 7.1, 15.0, 150.0, 10.7), None)
atteso("L: purlin's flange", L["rA"], 0.144340, 5e-6)
atteso("L: support's flange", L["rS"], 0.262081, 5e-6)
atteso("L: punching with prying", L["B"] / BpRd, 0.060971, 5e-6)
atteso("L: shear and tension with prying", L["inter"], 0.108719, 5e-6)
# At V 30 kN the support's flange pries (F m above its Mpl): Q joins the
# pull in the punching and the shear with tension.
L30 = giunto(bl, 5e3, 30e3, 1e3, 120, (16 - 2.2 - 5.6, 16.0, 6.3), (75.0, 7.1, 15.0, 150.0, 10.7), None)
atteso("L30: purlin's flange", L30["rA"], 0.312758, 5e-6)
atteso("L30: support's flange", L30["rS"], 0.567880, 5e-6)
atteso("L30: punching with prying", L30["B"] / BpRd, 0.144967, 5e-6)
atteso("L30: shear and tension with prying", L30["inter"], 0.204243, 5e-6)

# The Z 160 of arcarecci_c_z.py (h 160, b 70, tw 6, tf 8, r 8) on the IPE
# 300, N 5 kN, V 8 kN, Vy 1 kN: one line 35 mm from the web's back, two
# bolts 32.775 mm from the support flange's edges; the line at the flange's
# middle, the shear centre 32 mm off it, the tipping lever 35 mm: each
# bolt's pull V/2 + N h/2 |u| / sum u^2 + (Vy h/2 + V 32) / (2 x 35). The
# flange beside the web an L-stub of one bolt: m = 35 - 6 - 0.8 x 8, e = 70
# - 35, along the purlin the other bolt 84.45 mm away; the support's web
# not given.
u = 75 - 32.775
Iu = 2 * u * u
BpZ = 0.6 * math.pi * (s_ + e_) / 2 * 8.0 * 430 / GM2
tz = tstub(35 - 6 - 0.8 * 8, 35.0, 2 * u, 8.0)


def zeta(V):
    ft = V / 2 + 5e3 * 80 * u / Iu + (1e3 * 80 + V * 32) / (2 * 35)
    # In plane: N 5 kN along, Vy across, N's turn about the centroid (32
    # mm off the line) across the bolts.
    fv = math.hypot(5e3 / 2, 1e3 / 2 + 5e3 * 32 * u / Iu)
    B = ft + leva(tz, ft)
    return ft, fv, B


ft, fv, B = zeta(8e3)
atteso("Z: shear and tension without prying", fv / FvRd + ft / (1.4 * FtRd), 0.306068, 5e-6)
atteso("Z: purlin's flange", ft / tz["FT"], 0.432238, 5e-6)
atteso("Z: punching with prying", B / BpZ, 0.137887, 5e-6)
atteso("Z: shear and tension with prying", fv / FvRd + B / (1.4 * FtRd), 0.306068, 5e-6)
# At V 12 kN F m passes Mpl: the flange pries.
ft, fv, B = zeta(12e3)
atteso("Z12: prying force (N)", B - ft, 1365.15, 0.01)
atteso("Z12: purlin's flange", ft / tz["FT"], 0.554493, 5e-6)
atteso("Z12: punching with prying", B / BpZ, 0.190791, 5e-6)
atteso("Z12: shear and tension with prying", fv / FvRd + B / (1.4 * FtRd), 0.382469, 5e-6)

# The joint module's frames of sovrapposizione_bullonata.py: a lone purlin
# (P: N 5 kN, V 8 kN) and two in line (Q: N 10 kN, V 16 kN), no Vy, on the
# IPE 300 whose web the module gives.
for nome, N_, V_ in (("P", 5e3, 8e3), ("Q", 10e3, 16e3)):
    r = giunto(bl, N_, V_, 0.0, 120, (16 - 2.2 - 5.6, 16.0, 6.3), (75.0, 7.1, 15.0, 150.0, 10.7), None)
    atteso("P, Q: purlin's flange", r["rA"], [0.115633, 0.231265], 5e-6)
    atteso("P, Q: support's flange", r["rS"], [0.209956, 0.419912], 5e-6)

# The report's T-stubs of L at V 30 kN, the bolt that governs each flange
# (all four alike): the purlin's m 8.2, e 16, its other bolt along the web
# 84.45 away; the support's m = 75 - 32.775 - 7.1/2 - 0.8 x 15, e 32.775,
# its other bolt along the web 32 away (leff = 32, the spacing).
ft30 = 30e3 / 4 + 5e3 * 60 * 42.225 / (4 * 42.225 ** 2) + 1e3 * 60 * 16 / (4 * 16 ** 2)
ta30 = tstub(16 - 2.2 - 5.6, 16.0, 84.45, 6.3)
ts30 = tstub(75 - 32.775 - 7.1 / 2 - 0.8 * 15, 32.775, 32.0, 10.7)
for nome, ts, t_ in (("purlin", ta30, 6.3), ("support", ts30, 10.7)):
    leff = ts["Mpl"] / (0.25 * t_ ** 2 * fy / GM0)
    atteso("T-stub m", ts["m"], [8.2, 26.675], 5e-3)
    atteso("T-stub n", ts["n"], [10.25, 32.775], 5e-3)
    atteso("T-stub leff", leff, [51.52, 32.0], 5e-3)
    atteso("T-stub FT,Rd (kN)", ts["FT"] / 1e3, [32.66, 17.99], 5e-3)
    atteso("T-stub Q (kN)", leva(ts, ft30) / 1e3, [0.0, 0.99], 5e-3)
atteso("L30: the most pulled bolt (kN)", ft30 / 1e3, 10.21, 5e-3)
