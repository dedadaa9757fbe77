#!/usr/bin/env python3
"""An IPE 300 end plate on the web of an S275 HEB 300 column with a brace
coming to the joint under the beam, by hand (EN 1993-1-8; NTC 2018 gamma_M0
1.05, gamma_M2 1.25). Lengths in mm, forces in N.

The gusset as a braced base's beside its column (fazzoletto_accanto_colonna.py,
imported): the column's web the face, ec = tw / 2 = 5.5 from the column's
axis, its fillets within 0.7 of the web's 11; the beam's flange the plate, its
fillets within 0.7 of the flange's 10.7; Whitmore width in tension (EN 1993-1-8
3.10.2 and 6.2.3 of EN 1993-1-1), buckling on 2 Lm by curve c (EN 1993-1-1
6.3.1), block tearing (EN 1993-1-8 3.10.2), bolts and bearing (Table 3.4).

The fillet on the flange hands the beam the horizontal share, at its worst of
the two signs: H = max(Nt, Nc) cos a + V sin a, which the beam takes to its end
plate as an axial force with the moment H h / 2 (the flange h / 2 from the
beam's axis). The plate (flangia_anima_colonna.py, imported) under
M + H h / 2, of either sign (Mopposto H h / 2), and N the beam's with the
pushing share (the larger size here): its interaction M / MRd + |N| / NRd,
NRd = Fr1 + Fr2 (the two tension rows), EN 1993-1-8 6.2.7.1(3).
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
    import fazzoletto_accanto_colonna as fa  # noqa: E402
    import flangia_anima_colonna as fw  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

hb, tfb = 300.0, 10.7
twc = 11.0

# An L 80x8 at 45 degrees under the beam, 50 kN pull, 100 kN push; the gusset
# given 8 mm; the beam's M 30 kN m, V 100 kN, N 0; the column pressed by 800 kN.
br = cc.angolare(80, 8, 45, 50e3, -100e3)
tg, sc = fa.progetta([br], dict(cc.GUSSET, tmin=8, tp=tfb), twc / 2, twc)
c, geo = sc[0]
a = math.radians(45)
H = max(50e3, 100e3) * math.cos(a)
MH = H * hb / 2
N = 0.0 - 100e3 * math.cos(a)
M = 30e6 + MH
print("gusset", tg, geo, {k: round(v[0] / v[1], 6) for k, v in c.items()})
atteso("H (N)", H, 70710.6781, 1e-3)
atteso("H h/2 (N mm)", MH, 10606601.72, 0.1)
atteso("gusset t", tg, 8)
atteso("bolts", geo["n"], 2)
atteso("diameter", geo["d"], 20)
atteso("first bolt s", geo["s"], 121.0624, 1e-4)
atteso("plate edge Lw", geo["Lw"], 190)
atteso("column edge Lv", geo["Lv"], 200)
atteso("plate throat", geo["a"], 3)
atteso("column throat", geo["ac"], 3)
atteso("Whitmore width", geo["bw"], 80.829038, 1e-6)
atteso("Thornton length", geo["Lm"], 88.933984, 1e-6)
atteso("buckling Nb,Rd (N)", c["instabilita"][1], 102911.19, 0.01)
atteso("Whitmore ratio", c["whitmore"][0] / c["whitmore"][1], 0.343153, 5e-6)
atteso("gusset block ratio", c["blocco_fazzoletto"][0] / c["blocco_fazzoletto"][1], 0.252031, 5e-6)
atteso("column weld", c["saldatura_colonna"][0], 0.262484, 5e-6)
atteso("flange weld", c["saldatura_piastra"][0], 0.274118, 5e-6)

# The plate: the thinnest whose M and interaction hold.
for tp in (10, 12, 15, 20, 25, 30):
    g = fw.giunto(tp, -800e3)
    NRd = g["f1"] + g["f2"]
    if g["MRd"] >= M and M / g["MRd"] + abs(N) / NRd <= 1:
        break
atteso("plate t", tp, 15)
atteso("plate MRd (kN m)", g["MRd"] / 1e6, 65.2239, 5e-4)
atteso("interaction", M / g["MRd"] + abs(N) / NRd, 0.947098, 5e-6)

# The brace's end from the node along its member: its end distance short of
# its first bolt from the working point, h / 2 across the beam from the node.
atteso("brace's end from the node (mm)", geo["s"] - geo["e1"] + hb / 2 * math.sin(a), 182.1284, 1e-4)
atteso("brace's end piece (cm)", (geo["s"] - geo["e1"] + hb / 2 * math.sin(a)) / 10, 18.21284, 1e-5)
atteso("H kept (daN)", H / 10, 7071.068, 1e-3)


# On the web's two faces, an L 80x8 at 60 degrees pushing 80 kN on the other
# face: its share, its moment, and the web's unbalance of both faces' moments.
H1 = 80e3 * math.cos(math.radians(60))
atteso("other face H (N)", H1, 40000, 1e-6)
atteso("other face H h/2 (N mm)", H1 * hb / 2, 6e6, 1e-3)
atteso("web's unbalance (N mm)", MH + H1 * hb / 2, 16606601.72, 0.1)
