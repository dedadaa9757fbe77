#!/usr/bin/env python3
"""Flush end plate of an IPE 300 (S275) on the web of an S275 HEB 300
column, where a brace's gusset stands on the side an extension would take.
By hand (gamma_M0 = gamma_M1 = 1.05, gamma_M2 = 1.25); lengths mm, forces N.

The joint of flangia_anima_controvento.py (30 kN m, V 100 kN, the column
pressed by 800 kN, an L 80x8 at 45 degrees, 50 kN pull / 100 kN push) with
the brace above the beam where the moment pulls the top flange: the plate
is made flush, no extension. Its two tension rows inside the beam's depth:
row 1 40 below the pulled flange, row 2 a pitch p = 3 d0 = 66 -> 70 (whole
5 mm) below it, over the shear row by more than 2.2 d0 (EN 1993-1-8 Table
3.3). Plate 150 wide, M20 8.8 at w = 90 (e = 30), welds af 6, aw 4.

EN 1993-1-8 6.2.6.5, Table 6.6 (end plate in bending, T-stub of 6.2.4):
- row 1, the row next to the tension flange (a row by a stiffener):
  leff,cp = 2 pi m, leff,nc = alpha m, alpha at its chart's least 4.45
  (Figure 6.11), on the safe side;
- row 2, an inner row (the shear row below it): leff,cp = 2 pi m,
  leff,nc = 4 m + 1.25 e;
- the two as a group: row 1 pi m + p and 0.5 p + alpha m - (2 m + 0.625 e),
  row 2 2 p and p;
- m = (w - twb) / 2 - 0.8 sqrt2 aw (Figure 6.11), n = min(e, 1.25 m);
- each T-stub: min of mode 1 4 Mpl,1 / m, mode 2 (2 Mpl,2 + n sum Ft,Rd) /
  (m + n), mode 3 sum Ft,Rd (Table 6.2), Mpl = 0.25 leff tp^2 fy / gM0;
- the beam's web in tension over the same leff (6.2.6.8):
  beff,t,wb tw fy / gM0.
The column's web (no EN component; the yield-line model of
flangia_anima_colonna.py) bounds each row, the group and the compressed
flange's push; the compressed flange Mc,Rd / (h - tf) too (6.2.6.7).
MRd = Fr1 h1 + Fr2 h2 (6.2.7.2), h from the compressed flange's centre.
Under the moment of the other sign the shear row alone, as on the
extended plate. With N: M / MRd + |N| / (Fr1 + Fr2) <= 1.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp",)

GM0, GM2 = 1.05, 1.25
fy, fu, fub = 275.0, 430.0, 800.0
h, b, tw, tf, Wpl = 300.0, 150.0, 7.1, 10.7, 628.4e3
d0, As = 22.0, 245.0
w, bp, af, aw = 90.0, 150.0, 6.0, 4.0
e = (bp - w) / 2
sotto, e1_taglio = 40.0, 40.0
e_dado, dm = 32.95, (30.0 + 32.95) / 2
hc, twc, tfc, rc, bc = 300.0, 11.0, 19.0, 27.0, 300.0
L = hc - 2 * tfc
FtRd = 0.9 * fub * As / GM2

p = math.ceil(3 * d0 / 5) * 5
y1 = h - tf - sotto
y2 = y1 - p
assert p >= 2.2 * d0 and y2 - e1_taglio >= 2.2 * d0
h1, h2, h3 = y1 - tf / 2, y2 - tf / 2, h - tf / 2 - e1_taglio
m = (w - tw) / 2 - 0.8 * aw * math.sqrt(2)
n = min(e, 1.25 * m)
alfa = 4.45
l_riga1 = (2 * math.pi * m, alfa * m)
l_riga2 = (2 * math.pi * m, 4 * m + 1.25 * e)
l_gruppo = (math.pi * m + p + 2 * p, 0.5 * p + alfa * m - (2 * m + 0.625 * e) + p)


def tstub(l, tp, nb):
    l1, l2 = min(l), l[1]
    Mpl1 = 0.25 * l1 * tp ** 2 * fy / GM0
    Mpl2 = 0.25 * l2 * tp ** 2 * fy / GM0
    piastra = min(4 * Mpl1 / m, (2 * Mpl2 + n * nb * FtRd) / (m + n), nb * FtRd)
    return min(piastra, l1 * tw * fy / GM0)


def toppa(b1, hh, mpl):
    beta = min(b1 / L, 0.85)
    return 4 * mpl * (2 * hh / L + 4 * math.sqrt(1 - beta)) / (1 - beta)


A = 2 * bc * tfc + (hc - 2 * tfc) * twc + (4 - math.pi) * rc ** 2
sigma = 800e3 / A
mpl = 0.25 * twc ** 2 * fy / GM0 * (1 - (sigma / fy) ** 2)
fan = 4 * math.pi * mpl
Bp = 0.6 * math.pi * dm * twc * fu / GM2
riga_anima = min(toppa(w + e_dado, e_dado, mpl), 2 * fan, 2 * Bp)
gruppo_anima = min(toppa(w + e_dado, p + e_dado, mpl), 4 * fan, 4 * Bp)


def giunto(tp):
    f1, f2 = tstub(l_riga1, tp, 2), tstub(l_riga2, tp, 2)
    f1, f2 = min(f1, riga_anima), min(f2, riga_anima)
    if f1 + f2 > gruppo_anima:
        f2 = max(gruppo_anima - f1, 0.0)
    fg = tstub(l_gruppo, tp, 4)
    if f1 + f2 > fg:
        f2 = max(fg - f1, 0.0)
    fc = min(Wpl * fy / GM0 / (h - tf), toppa(min(b, bp), tf + 2 * math.sqrt(2) * af + 2 * tp, mpl))
    if f1 > fc:
        f1, f2 = fc, 0.0
    elif f1 + f2 > fc:
        f2 = fc - f1
    f3 = min(tstub((2 * math.pi * m, 4.45 * m), tp, 2), fc, riga_anima)
    return dict(f1=f1, f2=f2, fg=fg, MRd=f1 * h1 + f2 * h2, MRd3=f3 * h3)


def progetta(M, Mopp, N):
    for tp in (10, 12, 15, 20, 25, 30):
        g = giunto(tp)
        NRd = g["f1"] + g["f2"]
        g["int"] = M / g["MRd"] + abs(N) / NRd
        g["int3"] = Mopp / g["MRd3"] + abs(N) / NRd
        if g["MRd"] >= M and g["int"] <= 1 and g["MRd3"] >= Mopp and g["int3"] <= 1:
            return tp, g
    return None, None


# The brace's horizontal share: 50 kN cos 45 pulling, 100 kN cos 45 =
# 70.71 kN pushing, H the larger, its moment H h / 2 on both signs and the
# push on the plate (flangia_anima_controvento.py). The beam's own 10 kN m.
H = 100e3 * math.cos(math.radians(45))
MH = H * h / 2
print("flush rows: p", p, "m", round(m, 4), "leff", [round(min(x), 3) for x in (l_riga1, l_riga2, l_gruppo)])
atteso("passo", p, 70)
atteso("leff riga 1", min(l_riga1), 164.314, 5e-3)
atteso("leff riga 2", min(l_riga2), 185.198, 5e-3)
atteso("leff gruppo", min(l_gruppo), 176.715, 5e-3)
tp, g = progetta(10e6 + MH, MH, -H)
print("flush, 10 kNm: tp", tp, {k: round(v, 4) for k, v in g.items()})
atteso("spessore", tp, 12)
atteso("Fr1 kN", g["f1"] / 1e3, 167.829, 5e-3)
atteso("Fr2 kN", g["f2"] / 1e3, 12.666, 5e-3)
atteso("gruppo kN", g["fg"] / 1e3, 180.495, 5e-3)
atteso("MRd kNm", g["MRd"] / 1e6, 43.145, 5e-4)
atteso("interazione", g["int"], 0.869372, 5e-6)
# 60 kN m on the beam: whatever the plate and the column's web (stiffened
# behind it or not), each row at most its own patch on the web, the two the
# plate's group at 30 mm (the plate's rows only grow with its thickness):
# MRd and NRd at their upper bound still fail the interaction; refused.
f1, f2 = min(tstub(l_riga1, 30, 2), riga_anima), min(tstub(l_riga2, 30, 2), riga_anima)
f2 = min(f2, max(tstub(l_gruppo, 30, 4) - f1, 0.0))
limite = (60e6 + MH) / (f1 * h1 + f2 * h2) + H / (f1 + f2)
print("60 kNm: upper bound MRd", (f1 * h1 + f2 * h2) / 1e6, "interaction at least", limite)
atteso("60 kNm nessuna", limite > 1, 1)
