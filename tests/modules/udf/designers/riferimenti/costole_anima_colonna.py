#!/usr/bin/env python3
"""The IPE 300's extended end plate on the S275 HEB 300's web of
flangia_anima_colonna.py, the column pressed by 800 kN, where the web
alone falls short: a stiffener behind the web at each beam flange. By hand
(gamma_M0 = 1.05, gamma_M2 = 1.25); lengths mm, forces N.

The stiffener: a plate between the column's flanges on the web's free face,
flush with the flanges' tips in whole 5 mm, bs = floor((bc - twc) / 2 / 5) 5,
snipped over the root radii (sm = rc), ts at least the beam's flange and
bs sqrt(5.3 fy / E) (EN 1993-1-5 9.2.1(8)) from the list 8, 10, 12, ...
The beam flange's force goes through the web into it and from it into the
column's flanges in their plane; it carries at most
- its shear along its two flange edges 2 (bs - sm) ts fy / (sqrt3 gM0);
- the web's shear on both sides of its weld 2 lw twc fy / (sqrt3 gM0),
  lw = hc - 2 tfc - 2 sm (EN 1993-1-1 6.2.6);
- its fillets, the throat the least for the smaller of those two over the
  web weld (two fillets of lw) and over the flange welds (two fillets of
  bs - sm on each flange, half the force each), at least 3, at most 0.7 of
  the thinnest part: Fw = a fvw,d x length (EN 1993-1-8 4.5.3.3).
With it the two rows' group and the compressed flange's push no longer bend
the web: the rows' sum is bounded by it, and by the beam's flange in
compression; each row keeps the web's own patch (the stiffener's gain on it
left out, on the safe side).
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

GM0, GM2, E = 1.05, 1.25, 210000.0
fy, fu, betaw = 275.0, 430.0, 0.85
fvw = fu / (math.sqrt(3) * betaw * GM2)
h, tf, Wpl = 300.0, 10.7, 628.4e3
hc, bc, twc, tfc, rc = fw.hc, fw.bc, fw.twc, fw.tfc, fw.rc

bs = math.floor((bc - twc) / 2 / 5) * 5
sm = rc
ts = next(t for t in (8, 10, 12, 15, 20, 25, 30) if t >= max(tf, bs * math.sqrt(5.3 * fy / E)))
lw = hc - 2 * tfc - 2 * sm
taglio_piatto = 2 * (bs - sm) * ts * fy / (math.sqrt(3) * GM0)
taglio_anima = 2 * lw * twc * fy / (math.sqrt(3) * GM0)
F = min(taglio_piatto, taglio_anima)
a = min(max(3, math.ceil(F / (2 * lw * fvw) - 1e-9), math.ceil(F / 2 / (2 * (bs - sm) * fvw) - 1e-9)),
        math.floor(0.7 * min(ts, twc, tfc)))
Fs = min(F, 2 * lw * a * fvw, 4 * (bs - sm) * a * fvw)
print("stiffener %g x %g, lw %g, a %d, plate shear %.2f, web shear %.2f, F %.2f kN" %
      (bs, ts, lw, a, taglio_piatto / 1e3, taglio_anima / 1e3, Fs / 1e3))
atteso("bs", bs, 140)
atteso("ts", ts, 12)
atteso("gola", a, 5)
atteso("costola kN", Fs / 1e3, 410.084, 5e-3)


def giunto(tp, N):
    g = fw.giunto(tp, N)
    f1, f2 = fa.trave(tp)
    f1, f2 = min(f1, g["riga"]), min(f2, g["riga"])
    if f1 + f2 > Fs:
        f2 = max(Fs - f1, 0.0)
    fc = min(Wpl * fy / GM0 / (h - tf), Fs)
    if f1 > fc:
        f1, f2 = fc, 0.0
    elif f1 + f2 > fc:
        f2 = fc - f1
    h1 = h + fw.sopra - tf / 2
    h2 = h - tf - fw.sotto - tf / 2
    return f1, f2, f1 * h1 + f2 * h2


# 80 kN m, V 100 kN: the bare web gives at most 70.55 kN m (30 mm); with
# the stiffeners 15 mm, 88.889 kN m (12 mm: 69.44).
for tp in (10, 12, 15):
    f1, f2, M = giunto(tp, -800e3)
    if M >= 80e6:
        break
print("with stiffeners, 80 kNm: tp", tp, "Fr1 %.3f Fr2 %.3f MRd %.3f" % (f1 / 1e3, f2 / 1e3, M / 1e6))
atteso("spessore", tp, 15)
atteso("Fr1 kN", f1 / 1e3, 133.075, 5e-3)
atteso("Fr2 kN", f2 / 1e3, 181.823, 5e-3)
atteso("MRd kNm", M / 1e6, 88.889, 5e-4)
atteso("12 mm MRd kNm", giunto(12, -800e3)[2] / 1e6, 69.443, 5e-4)
