#!/usr/bin/env python3
"""Two IPE 300 (S275) on the two faces of an S275 HEB 300 column's web, each
with the extended end plate of flangia_anima_colonna.py (150 wide, M20 8.8
at w = 90, rows 40 above and under the tension flange, ex = 40, the shear
row 40 from the lower edge, welds 6 and 4), the two plates alike and each
bolt through both plates and the web. By hand (gamma_M0 = gamma_M1 = 1.05,
gamma_M2 = 1.25); lengths mm, forces N.

The model: where the two beams' moments balance, the bolts hold the two
plates together across the web, which is not bent; each plate with its
bolts takes its own beam's moment as the beam-to-beam plate does (EN
1993-1-8 6.2.4, 6.2.7: the T-stubs of Table 6.6, the beam's web in
tension, its flange in compression); the web takes the unbalance of the
two moments dM (the worst pairing of their extremes, the envelope not
keeping it) with the yield lines of flangia_anima_colonna.py, its rows
bounded by the web alone: each row min(patch(w + e, e), 2 fans, 2
punching, and the plate's own row), the two rows min(patch(w + e, p + e), 4 fans, 4 punching), the
sum by the patch under the compressed flange. The shear rows' bolts bear
on the web with the two beams' shears together (Table 3.4, alpha_d capped
at 1, the web going on every way).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402
import flangia_anima_colonna as fw  # noqa: E402
import flangia_ala_colonna as fa  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM2 = 1.05, 1.25
fy, fu, fub = 275.0, 430.0, 800.0
h, tf, Wpl = 300.0, 10.7, 628.4e3
h1 = h + fw.sopra - tf / 2
h2 = h - tf - fw.sotto - tf / 2


def giunto(tp, N):
    g = fw.giunto(tp, N)
    # Each plate: the beam's side alone, its flange in compression.
    f1, f2 = fa.trave(tp)
    fc = Wpl * fy / GM0 / (h - tf)
    if f1 > fc:
        f1, f2 = fc, 0.0
    elif f1 + f2 > fc:
        f2 = fc - f1
    # The web: its own rows.
    # (at each row the plates' difference, at most the larger plate's row)
    w1, w2 = min(g["riga"], f1), min(g["riga"], f2)
    if w1 + w2 > g["gruppo"]:
        w2 = max(g["gruppo"] - w1, 0.0)
    if w1 > g["Fc"]:
        w1, w2 = g["Fc"], 0.0
    elif w1 + w2 > g["Fc"]:
        w2 = g["Fc"] - w1
    return dict(MRd=f1 * h1 + f2 * h2, MRdAnima=w1 * h1 + w2 * h2, f1=f1, f2=f2, w1=w1, w2=w2)


def progetta(M, dM, V1, V2, N):
    Fb_anima = min(1.4 * fw.w / fw.d0 - 1.7, 2.5) * min(1.0, fub / fu) * fu * fw.d * fw.twc / GM2
    for tp in (10, 12, 15, 20, 25, 30):
        g = giunto(tp, N)
        if g["MRd"] >= M and dM <= g["MRdAnima"] and max(V1, V2) <= 2 * fw.FvRd and (V1 + V2) / 2 <= Fb_anima:
            return tp, g, (V1 + V2) / 2 / Fb_anima
    return None


# Both beams up to 80 kN m (a plate on the web alone gives at most 70.55),
# their unbalance 40 kN m, 100 kN of shear each, the column pressed by
# 800 kN: the plates 15 mm (93.045 kN m), the web's own 65.224 kN m.
tp, g, rif = progetta(80e6, 40e6, 100e3, 100e3, -800e3)
print("80 kNm, unbalance 40: tp", tp, {k: round(v, 2) for k, v in g.items()}, "bearing", round(rif, 6))
atteso("spessore", tp, 15)
atteso("MRd flange kNm", g["MRd"] / 1e6, 93.045, 5e-4)
atteso("MRd anima kNm", g["MRdAnima"] / 1e6, 65.224, 5e-4)
atteso("rifollamento anima", rif, 0.528541, 5e-6)
# The unbalance 62 kN m: 15 mm's web gives 65.224, so 15 mm still.
atteso("62 kNm spessore", progetta(80e6, 62e6, 100e3, 100e3, -800e3)[0], 15)
# An unbalance of 75 kN m, over the web's 70.55 at 30 mm: refused.
atteso("75 kNm nessuno", progetta(80e6, 75e6, 100e3, 100e3, -800e3) is None, 1)
atteso("anima 30 mm kNm", giunto(30, -800e3)["MRdAnima"] / 1e6, 70.549, 5e-4)
