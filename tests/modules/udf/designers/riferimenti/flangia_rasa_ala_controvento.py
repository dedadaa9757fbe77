#!/usr/bin/env python3
"""Flush end plate of an IPE 300 (S275) on the flange of an S275 HEB 200
column, where a brace's gusset stands on the side an extension would take.
By hand (EN 1993-1-8; gamma_M0 = gamma_M1 1.05, gamma_M2 1.25); lengths mm,
forces N.

The joint of flangia_ala_controvento.py (imported: 30 kN m hogging, V 100
kN, an L 80x8 at 45 degrees, 50 kN pull / 100 kN push, 10 kN end shear)
with the brace above the beam, where the moment pulls the top flange and
the extension would be: the plate is made flush. Its two tension rows inside
the beam's depth as on the column's web (flangia_rasa_controvento.py): row
1 40 below the pulled flange, row 2 a pitch p = 70 below it; the plate's
T-stubs of Table 6.6 (row 1 by the flange, alpha 4.45; row 2 inner; the two
as a group) with the beam's web in tension (6.2.6.8).

The column's flange in bending (6.2.6.4, Table 6.4, unstiffened), m =
(w - twc) / 2 - 0.8 rc, e = (bc - w) / 2: row 1 as an end row, the column's
end taken at the beam's top, e1 = 40 + tfb (the safe side when the column
goes on); row 2 an inner row; the two as a group p apart; each with the web
in tension (6.2.6.3), omega_1 (beta 1, one beam). The rows' sum bounded by
the beam's compressed flange, the column's web in compression (6.2.6.2)
and the panel in shear (6.2.6.1). MRd = Fr1 h1 + Fr2 h2; the other sign's
moment on the shear row; M / MRd + |N| / (Fr1 + Fr2) <= 1 each way; the
panel's shear M / z, z = (h1 + h2) / 2 (Figure 6.15). The thinnest plate
of 10, 12, 15, 20, 25, 30 that holds.
"""
import io
import math
import os as _os
import sys as _sys
from contextlib import redirect_stdout

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402

with redirect_stdout(io.StringIO()):
    import flangia_ala_controvento as fc  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0 = GM1 = 1.05
GM2 = 1.25
E = 210000.0
fy = 275.0
hb, bb, twb, tfb, Wpl = 300.0, 150.0, 7.1, 10.7, 628.4e3
hc, bc, twc, tfc, rc = 200.0, 200.0, 9.0, 15.0, 18.0
d0, As, fub = 22.0, 245.0, 800.0
bp, w, sotto, af, aw, e1t = 150.0, 90.0, 40.0, 6.0, 4.0, 40.0
Ft = 0.9 * fub * As / GM2
e = (bp - w) / 2

p = math.ceil(3 * d0 / 5) * 5
y1 = hb - tfb - sotto
y2 = y1 - p
h1, h2, h3 = y1 - tfb / 2, y2 - tfb / 2, hb - tfb / 2 - e1t
z = (h1 + h2) / 2
A = 2 * bc * tfc + (hc - 2 * tfc) * twc + (4 - math.pi) * rc ** 2
Avc = max(A - 2 * bc * tfc + (twc + 2 * rc) * tfc, (hc - 2 * tfc) * twc)
dwc = hc - 2 * (tfc + rc)


def tstub(l1, l2, m, n, t, nb):
    return min(l1 * t * t * fy / GM0 / m, (0.5 * l2 * t * t * fy / GM0 + n * nb * Ft) / (m + n), nb * Ft)


def omega(beff):
    x = beff * twc / Avc
    return 1 / math.sqrt(1 + 1.3 * x * x)


m = (w - twb) / 2 - 0.8 * aw * math.sqrt(2)
n = min(e, 1.25 * m)
lr1 = (2 * math.pi * m, 4.45 * m)
lr2 = (2 * math.pi * m, 4 * m + 1.25 * e)
lgr = (math.pi * m + p + 2 * p, 0.5 * p + 4.45 * m - (2 * m + 0.625 * e) + p)

ec, mc = (bc - w) / 2, (w - twc) / 2 - 0.8 * rc
nc = min(ec, 1.25 * mc)
e1 = sotto + tfb


def lato(l1, l2, nb):
    return min(tstub(l1, l2, mc, nc, tfc, nb), omega(l1) * l1 * twc * fy / GM0)


c1, n1 = min(2 * math.pi * mc, math.pi * mc + 2 * e1), min(4 * mc + 1.25 * ec, 2 * mc + 0.625 * ec + e1)
r1 = lato(min(c1, n1), n1, 2)
r2 = lato(min(2 * math.pi * mc, 4 * mc + 1.25 * ec), 4 * mc + 1.25 * ec, 2)
ga = (min(math.pi * mc + p, 2 * e1 + p), min(2 * mc + 0.625 * ec + 0.5 * p, e1 + 0.5 * p))
gb = (math.pi * mc + p, 2 * mc + 0.625 * ec + 0.5 * p)
gr = lato(min(ga) + min(gb), ga[1] + gb[1], 4)


def giunto(tp):
    riga = lambda l: min(tstub(min(l), l[1], m, n, tp, 2), min(l) * twb * fy / GM0)  # noqa: E731
    f1, f2 = min(riga(lr1), r1), min(riga(lr2), r2)
    if f1 + f2 > gr:
        f2 = max(gr - f1, 0.0)
    fg = min(tstub(min(lgr), lgr[1], m, n, tp, 4), min(lgr) * twb * fy / GM0)
    if f1 + f2 > fg:
        f2 = max(fg - f1, 0.0)
    beff = tfb + 2 * math.sqrt(2) * af + 5 * (tfc + rc) + tp
    lp = 0.932 * math.sqrt(beff * dwc * fy / (E * twc ** 2))
    rho = 1.0 if lp <= 0.72 else (lp - 0.2) / lp ** 2
    Fcwc = omega(beff) * rho * beff * twc * fy / GM1
    Vwp = 0.9 * fy * Avc / (math.sqrt(3) * GM0)
    fcomp = min(Wpl * fy / GM0 / (hb - tfb), Fcwc, Vwp)
    if f1 > fcomp:
        f1, f2 = fcomp, 0.0
    elif f1 + f2 > fcomp:
        f2 = fcomp - f1
    l3 = min(2 * math.pi * m, 4.45 * m)
    f3 = min(tstub(l3, 4.45 * m, m, n, tp, 2), l3 * twb * fy / GM0, fcomp, r2)
    return dict(f1=f1, f2=f2, fg=fg, MRd=f1 * h1 + f2 * h2, MRd3=f3 * h3, Vwp=Vwp)


M, Mopp, N = 30e6 + fc.MH, fc.MH, fc.N
for tp in (10, 12, 15, 20, 25, 30):
    g = giunto(tp)
    NRd = g["f1"] + g["f2"]
    ia, ib = M / g["MRd"] + abs(N) / NRd, Mopp / g["MRd3"] + abs(N) / NRd
    if g["MRd"] >= M and ia <= 1 and g["MRd3"] >= Mopp and ib <= 1 and M / z <= g["Vwp"]:
        break
print("flush on the flange: tp", tp, {k: round(v / 1e3, 3) for k, v in g.items()}, "int %.6f int3 %.6f" % (ia, ib),
      "column rows %.3f %.3f group %.3f" % (r1 / 1e3, r2 / 1e3, gr / 1e3))
atteso("passo", p, 70)
atteso("riga 1 sulla colonna kN", r1 / 1e3, 225.675, 5e-3)
atteso("riga 2 sulla colonna kN", r2 / 1e3, 243.675, 5e-3)
atteso("gruppo sulla colonna kN", gr / 1e3, 371.060, 5e-3)
atteso("spessore", tp, 15)
atteso("Fr1 kN", g["f1"] / 1e3, 198.860, 5e-3)
atteso("Fr2 kN", g["f2"] / 1e3, 83.163, 5e-3)
atteso("MRd kNm", g["MRd"] / 1e6, 62.978, 5e-4)
atteso("interazione", ia, 0.937414, 5e-6)
atteso("interazione di segno opposto", ib, 0.506197, 5e-6)

# Through the joint's record (no end shear kept for the brace): H = 100 kN
# cos 45, the same rows.
H0 = max(fc.Nmax, -fc.Nmin) * fc.ca
M0, N0 = 30e6 + H0 * hb / 2, -max(-fc.Nmin, 0) * fc.ca
for tp0 in (10, 12, 15, 20, 25, 30):
    g0 = giunto(tp0)
    NRd0 = g0["f1"] + g0["f2"]
    ia0 = M0 / g0["MRd"] + abs(N0) / NRd0
    ib0 = H0 * hb / 2 / g0["MRd3"] + abs(N0) / NRd0
    if g0["MRd"] >= M0 and ia0 <= 1 and g0["MRd3"] >= H0 * hb / 2 and ib0 <= 1 and M0 / z <= g0["Vwp"]:
        break
print("record: tp", tp0, "int %.6f" % ia0)
atteso("record: spessore", tp0, 15)
atteso("record: interazione", ia0, 0.895500, 5e-6)
atteso("record: concio della trave (cm)", (hc / 2 + tp0) / 10, 11.5, 1e-9)
