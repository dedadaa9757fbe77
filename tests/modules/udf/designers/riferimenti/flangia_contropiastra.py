#!/usr/bin/env python3
"""Extended end plate of an IPE 300 (S275) on the web's side of an S275 HEB
300 column (h 300, b 300, tw 11, tf 19), bolted to a counter-plate as thick
as itself welded across the column's flange tips, the nuts between the
flanges. By hand (gamma_M0 = gamma_M1 = 1.05, gamma_M2 1.25); lengths mm,
forces N. The beam's side is the beam-to-beam plate's (flangia_ala_colonna.py:
EN 1993-1-8 6.2.4, Table 6.6; plate 150 wide, M20 8.8 at w = 90, rows 40
above and under the tension flange, ex = 40, the shear row 40 from the
lower edge, welds 6 and 4).

EN 1993-1-8 has no component for such a counter-plate. The model taken: a
plate simply supported on the flanges' centrelines (span L = hc - tfc =
281, no hogging line along them), 50 mm beyond the end plate above and
below (length hp + 100 = 480), mpl = t^2 fy / (4 gamma_M0) reduced by the
column's stress as k = 1 - (sigma / fy)^2 (welded along the flanges it
strains with them). A patch b1 by h1 pushed through it, side regions
turning about the supports (sagging lines at the patch's sides only), at
each end either an end region turning about a hogging line across at c
beyond the patch, or the side regions running on to the plate's free end:
the work equation minimised here over c1, c2 numerically,

    P = 2 mpl (h1 + c1 + c2) / a + sum_i (2 mpl L / ci if ci < si else 0),

a = (L - b1) / 2, si the plate beyond the patch at end i (ci = si: no end
region). Bolt alone: its fan 4 pi mpl; punching Table 3.4 through the
counter-plate. Rows and group as for the plate on the web
(flangia_anima_colonna.py), the compressed flange's patch b by tfb + 2 sqrt2
af + 2 tp at the flange's height. The counter-plate's fillets on the
flange tips, per edge: half the rows' pull M / ((h1 + h2) / 2) over the
plate's upper half hp / 2, with half the shear over its length,
fvw,d = fu / (sqrt3 betaw gamma_M2) (EN 1993-1-8 4.5.3.3).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402
import flangia_ala_colonna as fa  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM2 = 1.05, 1.25
fy, fu, fub, betaw = 275.0, 430.0, 800.0, 0.85
fvw = fu / (math.sqrt(3) * betaw * GM2)
h, b, tw, tf, Wpl = 300.0, 150.0, 7.1, 10.7, 628.4e3
d, d0, e_dado, dm = 20.0, 22.0, 32.95, (30.0 + 32.95) / 2
w, ex, sopra, sotto, af, e1t = 90.0, 40.0, 40.0, 40.0, 6.0, 40.0
hc, bc, twc, tfc, rc = 300.0, 300.0, 11.0, 19.0, 27.0
L = hc - tfc
sb = 50.0
hp = h + sopra + ex
FvRd = 0.6 * fub * 245.0 / GM2
Ac = 2 * bc * tfc + (hc - 2 * tfc) * twc + (4 - math.pi) * rc ** 2


def toppa(b1, y1, y2, mpl):
    """The least work over c1, c2 of the mechanism of the patch b1 wide
    from height y1 to y2 (heights from the end plate's lower edge)."""
    a = (L - min(b1, 0.85 * L)) / 2
    h1 = y2 - y1

    def estremo(s):
        cs = [s * k / 4000 for k in range(1, 4001)]
        return min(min(2 * mpl * c / a + (2 * mpl * L / c if c < s else 0.0) for c in cs), 2 * mpl * s / a)

    return 2 * mpl * h1 / a + estremo(y1 + sb) + estremo(hp + sb - y2)


def giunto(tp, N):
    sigma = max(-N, 0.0) / Ac
    mpl = 0.25 * tp ** 2 * fy / GM0 * (1 - (sigma / fy) ** 2)
    fan = 4 * math.pi * mpl
    Bp = 0.6 * math.pi * dm * tp * fu / GM2
    y1, y2 = h + sopra, h - tf - sotto
    r1 = min(toppa(w + e_dado, y1 - e_dado / 2, y1 + e_dado / 2, mpl), 2 * fan, 2 * Bp)
    r2 = min(toppa(w + e_dado, y2 - e_dado / 2, y2 + e_dado / 2, mpl), 2 * fan, 2 * Bp)
    gr = min(toppa(w + e_dado, y2 - e_dado / 2, y1 + e_dado / 2, mpl), 4 * fan, 4 * Bp)
    hc1 = tf + 2 * math.sqrt(2) * af + 2 * tp
    Fc = toppa(b, tf / 2 - hc1 / 2, tf / 2 + hc1 / 2, mpl)
    f1, f2 = fa.trave(tp)
    f1, f2 = min(f1, r1), min(f2, r2)
    if f1 + f2 > gr:
        f2 = max(gr - f1, 0.0)
    fc = min(Wpl * fy / GM0 / (h - tf), Fc)
    if f1 > fc:
        f1, f2 = fc, 0.0
    elif f1 + f2 > fc:
        f2 = fc - f1
    h1 = h + sopra - tf / 2
    h2 = h - tf - sotto - tf / 2
    return dict(f1=f1, f2=f2, MRd=f1 * h1 + f2 * h2, r1=r1, r2=r2, gr=gr, Fc=Fc, fan=fan, h1=h1, h2=h2)


def progetta(M, V, N):
    e = (150.0 - w) / 2
    for tp in (10, 12, 15, 20, 25, 30):
        g = giunto(tp, N)
        ad = min(e1t / (3 * d0), fub / fu, 1.0)
        Fb_piastra = min(2.8 * e / d0 - 1.7, 1.4 * w / d0 - 1.7, 2.5) * ad * fu * d * tp / GM2
        e1c, e2c = e1t + sb, (hc - w) / 2
        Fb_contro = min(2.8 * e2c / d0 - 1.7, 1.4 * w / d0 - 1.7, 2.5) * min(e1c / (3 * d0), fub / fu, 1.0) * fu * d * tp / GM2
        q = math.hypot((M / ((g["h1"] + g["h2"]) / 2)) / hp, V / 2 / (hp + 2 * sb))
        a = min(max(3, math.ceil(q / fvw - 1e-9)), math.floor(0.7 * min(tfc, tp)))
        if (g["MRd"] >= M and V <= 2 * FvRd and V / 2 <= Fb_piastra and V / 2 <= Fb_contro
                and q <= a * fvw):
            return tp, g, a, q, V / 2 / Fb_contro
    return None


# 50 kN m, V 100 kN, the column pressed by 800 kN: 20 mm, the rows'
# moment governing.
tp, g, a, q, rif = progetta(50e6, 100e3, -800e3)
print("counter-plate, 50 kNm: tp", tp, {k: round(v, 3) for k, v in g.items()}, "a", a, "q %.2f" % q,
      "bearing %.6f" % rif)
atteso("spessore", tp, 20)
atteso("ventaglio kN", g["fan"] / 1e3, 316.587, 5e-3)
atteso("fila esterna kN", g["r1"] / 1e3, 257.915, 5e-3)
atteso("fila interna kN", g["r2"] / 1e3, 306.048, 5e-3)
atteso("gruppo kN", g["gr"] / 1e3, 306.048, 5e-3)
atteso("compressione kN", g["Fc"] / 1e3, 277.332, 5e-3)
atteso("Fr1 kN", g["f1"] / 1e3, 196.099, 5e-3)
atteso("Fr2 kN", g["f2"] / 1e3, 81.233, 5e-3)
atteso("MRd kNm", g["MRd"] / 1e6, 85.441, 5e-4)
atteso("gola", a, 3)
atteso("flusso N/mm", q, 466.59, 0.005)
atteso("rifollamento contropiastra", rif, 0.145349, 5e-6)
# What the joint's record keeps of it: its length along the column (hp
# and sb above and below), its width (the column's depth), its thickness.
atteso("lunghezza contropiastra", hp + 2 * sb, 480)
atteso("larghezza contropiastra", hc, 300)
# 15 mm falls short: the rows give 49.598 kN m.
atteso("15 mm MRd kNm", giunto(15, -800e3)["MRd"] / 1e6, 49.598, 5e-4)
