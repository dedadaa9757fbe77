#!/usr/bin/env python3
"""The column's web under the welds of the braces' gussets of an end plate on
the web, by hand: yield lines of a plate line-loaded along a welded plate (as
EN 1993-1-8 7.5, Table 7.13, for a longitudinal plate on a chord's face, the
web clamped along the flanges as the face), its moment reduced by the
column's own stress as the end plate's design reduces it (EN 1993-1-1 6.2.1
(5)); NTC 2018 gamma_M0 1.05. Lengths in mm, forces in N.

The gussets as in flangia_anima_controvento.py (fazzoletto_accanto_colonna.py
and taglio_estremita_controventi.py, imported): the web the face, ec = tw / 2.
The column's fillets take the vertical share V' = N sin a + V cos a with the
moment across them M = V' ec + V Lc (Lc the bolts' centre along the axis from
the working point); the end shear V square to the gusset, where the gusset is
bent over the column's face (z = Lc sin a > x = Lc cos a - ec), its moment
C = V x about the weld.

The web: clamped along the flanges' inner faces, span L = hc - 2 tfc, mpl =
tw^2 fy / (4 gamma_M0) k, k = 1 - (sigma / fy)^2 from the column's stress as
the plate's design has it (flangia_anima_colonna.py). M as a linear line load
along the weld, 6 M / Lv^2 at its ends: each half Lv / 2 long pushes (or
pulls) with the triangle's resultant F = (6 M / Lv^2)(Lv / 2) / 2. Its
mechanism: the web's two side regions between the patch (b1 = tg + 2 sqrt2 a
across) and the flanges, each a = (L - b1) / 2 wide, turning about the
flange's root by delta / a, with a hogging line there and a sagging one at
the patch, over the half's length c = Lv / 2 alone (no end region: the other
half goes the other way, and the beam's flange has the plate's own patch):
virtual work P delta = 2 * 2 mpl c delta / a, so P = 4 mpl c / a. The moment C
about the weld: a lower bound, the web on each side of the weld at its plastic
moment along the weld's length (zero shear, uniform moment to the flange):
CRd = 2 mpl Lv. Both: F / P + C / CRd <= 1. Back to back on the web's two
faces: the forces added, on the shorter weld and the narrower patch.
"""
import io
import math
import os as _os
import sys as _sys
from contextlib import redirect_stdout

_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

with redirect_stdout(io.StringIO()):
    import collegamento_controventi as cc  # noqa: E402
    import flangia_anima_colonna as fw  # noqa: E402
    import taglio_estremita_controventi as te  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0 = 1.05
hc, tfc, twc, fyc = 300.0, 19.0, 11.0, 275.0
tfb = 10.7
L = hc - 2 * tfc


def gusset(alzo, Nmax, Nmin, V, tw=twc):
    """The gusset's thickness, column weld's length and throat, M and C."""
    br = cc.angolare(80, 8, alzo, Nmax, Nmin)
    ec = tw / 2
    tg, (c, geo) = te.progetta(br, dict(cc.GUSSET, tmin=8, tp=tfb), ec, tw, V)
    al = math.radians(alzo)
    sa, ca = abs(math.sin(al)), abs(math.cos(al))
    N = max(Nmax, -Nmin, 0)
    Lc = geo["s"] + (geo["n"] - 1) * geo["p1"] / 2
    M = (N * sa + V * ca) * ec + V * Lc
    C = 0.0 if geo["sul_piano"] or V == 0 else V * geo["x"]
    return dict(tg=tg, Lv=geo["Lv"], ac=geo["ac"], M=M, C=C)


def web(gussets, k, tw=twc):
    mpl = 0.25 * tw ** 2 * fyc / GM0 * k
    Lv = min(g["Lv"] for g in gussets)
    b1 = min(g["tg"] + 2 * math.sqrt(2) * g["ac"] for g in gussets)
    F = sum((6 * g["M"] / g["Lv"] ** 2) * (g["Lv"] / 2) / 2 for g in gussets)
    C = sum(g["C"] for g in gussets)
    a = (L - b1) / 2
    P = 4 * mpl * (Lv / 2) / a
    CRd = 2 * mpl * Lv
    return dict(mpl=mpl, Lv=Lv, b1=b1, F=F, P=P, C=C, CRd=CRd, ratio=F / P + C / CRd)


# The column pressed by 800 kN: the plate's k (its 15 mm design).
k = fw.giunto(15, -800e3)["k"]
atteso("k", k, 0.961921, 5e-6)

# An L 80x8 at 45 degrees under the beam, 50 kN pull, 100 kN push, no end
# shear: the weld's moment only the vertical share's at ec.
g1 = gusset(-45, 50e3, -100e3, 0.0)
w1 = web([g1], k)
print("no end shear", g1, w1)
atteso("gusset Lv", g1["Lv"], 200)
atteso("web mpl (N mm/mm)", w1["mpl"], 7620.9314, 5e-4)
atteso("patch b1", w1["b1"], 16.485281, 1e-6)
atteso("half's push F (N)", w1["F"], 2916.8155, 1e-3)
atteso("half's resistance P (N)", w1["P"], 24832.50, 0.01)
atteso("ratio", w1["ratio"], 0.117459, 5e-6)

# The same brace with a 10 kN end shear: the column's fillets take it square
# to the gusset (bent over the face), its moment C about the weld.
g2 = gusset(-45, 50e3, -100e3, 10e3)
w2 = web([g2], k)
print("10 kN end shear", g2, w2)
atteso("shear: gusset", g2["tg"], 12)
atteso("shear: Lv", g2["Lv"], 200)
atteso("shear: M (N mm)", g2["M"], 1988424.06, 0.01)
atteso("shear: C (N mm)", g2["C"], 1048528.14, 0.01)
atteso("shear: CRd (N mm)", w2["CRd"], 3048372.58, 0.01)
atteso("shear: P (N)", w2["P"], 25243.78, 0.01)
atteso("shear: ratio", w2["ratio"], 0.934730, 5e-6)

# On the web's two faces, back to back under the beam: an L 80x8 at 60
# degrees pushing 80 kN on the other face.
g3 = gusset(-60, 0.0, -80e3, 0.0)
w3 = web([g1, g3], k)
print("two faces", g3, w3)
atteso("two faces: other Lv", g3["Lv"], 305)
atteso("two faces: Lv", w3["Lv"], 200)
atteso("two faces: F (N)", w3["F"], 4790.8377, 1e-3)
atteso("two faces: P (N)", w3["P"], 24832.50, 0.01)

# A web of 9 mm (the column unloaded, k = 1) under the 10 kN end shear: it
# falls short, and the joint is refused.
g4 = gusset(-45, 50e3, -100e3, 10e3, 9.0)
w4 = web([g4], 1.0, 9.0)
print("9 mm web", g4, w4)
atteso("thin web: Lv", g4["Lv"], 220)
atteso("thin web: ratio", w4["ratio"], 1.216830, 5e-6)
