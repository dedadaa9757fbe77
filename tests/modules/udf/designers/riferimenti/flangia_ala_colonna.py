#!/usr/bin/env python3
"""Extended end plate of an IPE 300 (S275) bolted to the flange of an
S275 column, by hand to EN 1993-1-8 6.2.4, 6.2.6 and 6.2.7 (gamma_M0 =
gamma_M1 = 1.05 as NTC 2018 4.2.4.1.1, gamma_M2 1.25). Lengths in mm,
forces in N.

The beam's side is that of the beam-to-beam plate (flangia_estesa.py:
plate 150 wide, M20 8.8 at w = 90, row 1 on the extension 40 above the
tension flange with ex = 40, row 2 40 under it, the shear row 40 from the
lower edge, welds 6 and 4). The column's side bounds each row:
- its flange in bending (6.2.6.4, unstiffened, Table 6.4): m = (w - twc)/2
  - 0.8 rc, e = (bc - w)/2, n = min(e, 1.25 m); row 1 as an end row e1 =
  ex from the column's end (as at a column's top: the safe side when the
  column goes on): circ min(2 pi m, pi m + 2 e1), nc min(4m + 1.25e, 2m +
  0.625e + e1); row 2 an inner row: 2 pi m, 4m + 1.25e; the two rows as a
  group p = 40 + tf + 40 apart: end row min(pi m + p, 2 e1 + p), min(2m +
  0.625e + 0.5p, e1 + 0.5p), other end row pi m + p, 2m + 0.625e + 0.5p;
  modes 1, 2, 3 of Table 6.2 (leff,1 least of circ and nc, leff,2 nc);
- its web in tension (6.2.6.3): omega beff twc fyc / gamma_M0, beff the
  flange's leff,1, omega = omega_1 of Table 6.3 (beta = 1) =
  1/sqrt(1 + 1.3 (beff twc / Avc)^2), Avc = A - 2 b tf + (tw + 2r) tf
  (EN 1993-1-1 6.2.6(3)a), at least hw tw;
- the sum of the rows by the web in compression (6.2.6.2): beff,c =
  tfb + 2 sqrt2 ab + 5 (tfc + rc) + sp, sp = tp (the least of Figure
  6.6), rho from lambda_p = 0.932 sqrt(beff dwc fy / (E twc^2)), kwc = 1,
  omega_1 as above; and by the web panel in shear (6.2.6.1): 0.9 fy Avc /
  (sqrt3 gamma_M0), beta 1 (Table 5.4, one beam);
- bearing of the shear row's bolts on the column's flange (Table 3.4:
  the flange goes on, alpha_d capped by fub/fu and 1; k1 from e2 = e).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM1, GM2, E = 1.05, 1.05, 1.25, 210000.0
fy, fu = 275.0, 430.0
h, b, tw, tf, Wpl = 300.0, 150.0, 7.1, 10.7, 628.4e3
d, d0, As, fub = 20.0, 22.0, 245.0, 800.0
bp, w = 150.0, 90.0
e = (bp - w) / 2
ex, sopra, sotto = 40.0, 40.0, 40.0
af, aw = 6.0, 4.0
FtRd = 0.9 * fub * As / GM2
FvRd = 0.6 * fub * As / GM2


def modi(l1, l2, m, n, tp, fyp, nb):
    Mpl1 = 0.25 * l1 * tp ** 2 * fyp / GM0
    Mpl2 = 0.25 * l2 * tp ** 2 * fyp / GM0
    return min(4 * Mpl1 / m, (2 * Mpl2 + n * nb * FtRd) / (m + n), nb * FtRd)


def trave(tp):
    """The beam's rows, as the beam-to-beam plate."""
    mx = sopra - 0.8 * af * math.sqrt(2)
    m = (w - tw) / 2 - 0.8 * aw * math.sqrt(2)
    circ1 = min(2 * math.pi * mx, math.pi * mx + w, math.pi * mx + 2 * e)
    nc1 = min(4 * mx + 1.25 * ex, e + 2 * mx + 0.625 * ex, bp / 2, w / 2 + 2 * mx + 0.625 * ex)
    circ2, nc2 = 2 * math.pi * m, 4.45 * m
    f1 = modi(min(circ1, nc1), nc1, mx, min(e, ex, 1.25 * mx), tp, fy, 2)
    f2 = min(modi(min(circ2, nc2), nc2, m, min(e, 1.25 * m), tp, fy, 2), min(circ2, nc2) * tw * fy / GM0)
    return f1, f2


def colonna(hc, bc, twc, tfc, rc, tp):
    A = 2 * bc * tfc + (hc - 2 * tfc) * twc + (4 - math.pi) * rc ** 2
    Avc = max(A - 2 * bc * tfc + (twc + 2 * rc) * tfc, (hc - 2 * tfc) * twc)
    om = lambda beff: 1 / math.sqrt(1 + 1.3 * (beff * twc / Avc) ** 2)  # noqa: E731
    ec = (bc - w) / 2
    mc = (w - twc) / 2 - 0.8 * rc
    n = min(ec, 1.25 * mc)
    e1 = ex
    p = sopra + tf + sotto

    def lato(l1, l2, nb):
        return min(modi(l1, l2, mc, n, tfc, fy, nb), om(l1) * l1 * twc * fy / GM0)

    c1, n1 = min(2 * math.pi * mc, math.pi * mc + 2 * e1), min(4 * mc + 1.25 * ec, 2 * mc + 0.625 * ec + e1)
    c2, n2 = 2 * math.pi * mc, 4 * mc + 1.25 * ec
    g1 = (min(math.pi * mc + p, 2 * e1 + p), min(2 * mc + 0.625 * ec + 0.5 * p, e1 + 0.5 * p))
    g2 = (math.pi * mc + p, 2 * mc + 0.625 * ec + 0.5 * p)
    r1 = lato(min(c1, n1), n1, 2)
    r2 = lato(min(c2, n2), n2, 2)
    gr = lato(min(g1) + min(g2), g1[1] + g2[1], 4)
    beffc = tf + 2 * math.sqrt(2) * af + 5 * (tfc + rc) + tp
    dwc = hc - 2 * (tfc + rc)
    lp = 0.932 * math.sqrt(beffc * dwc * fy / (E * twc ** 2))
    rho = 1.0 if lp <= 0.72 else (lp - 0.2) / lp ** 2
    Fcwc = om(beffc) * rho * beffc * twc * fy / GM1
    Vwp = 0.9 * fy * Avc / (math.sqrt(3) * GM0)
    return dict(r1=r1, r2=r2, gr=gr, Fcwc=Fcwc, Vwp=Vwp, ec=ec, tfc=tfc)


def giunto(col, tp):
    f1, f2 = trave(tp)
    c = colonna(*col, tp)
    f1, f2 = min(f1, c["r1"]), min(f2, c["r2"])
    if f1 + f2 > c["gr"]:
        f2 = max(c["gr"] - f1, 0.0)
    fc = min((Wpl * fy / GM0) / (h - tf), c["Fcwc"], c["Vwp"])
    if f1 > fc:
        f1, f2 = fc, 0.0
    elif f1 + f2 > fc:
        f2 = fc - f1
    h1 = h + sopra - tf / 2
    h2 = h - tf - sotto - tf / 2
    return f1, f2, (f1 * h1 + f2 * h2), c


def progetta(col, M, V):
    for tp in (10, 12, 15, 20, 25, 30):
        f1, f2, MRd, c = giunto(col, tp)
        kb = min(2.8 * c["ec"] / d0 - 1.7, 2.5)
        FbC = kb * min(fub / fu, 1.0) * fu * d * c["tfc"] / GM2
        if MRd >= M and V / 2 <= 2 * FvRd / 2 and V / 2 <= FbC:
            return tp, f1, f2, MRd, c, FbC
    return None


HEB200 = (200.0, 200.0, 9.0, 15.0, 18.0)
HEA200 = (190.0, 200.0, 6.5, 10.0, 18.0)

# IPE 300 on a HEA 200 under 60 kN m, V 100 kN: the column's flange bounds
# row 1 and the two rows' group bounds row 2 (the beam-to-beam plate of 15
# mm would read 93.05 kN m, 49 % more).
tp, f1, f2, MRd, c, FbC = progetta(HEA200, 60e6, 100e3)
print("HEA 200, 60 kNm: tp %d Fr1 %.2f Fr2 %.2f MRd %.3f" % (tp, f1 / 1e3, f2 / 1e3, MRd / 1e6))
print("  column rows %.2f %.2f group %.2f Fcwc %.2f Vwp %.2f FbC %.2f" %
      (c["r1"] / 1e3, c["r2"] / 1e3, c["gr"] / 1e3, c["Fcwc"] / 1e3, c["Vwp"] / 1e3, FbC / 1e3))
atteso("HEA 200 spessore", tp, 15)
atteso("HEA 200 Fr1 kN", f1 / 1e3, 123.60, 0.005)
atteso("HEA 200 Fr2 kN", f2 / 1e3, 86.85, 0.005)
atteso("HEA 200 MRd kNm", MRd / 1e6, 62.552, 5e-4)
atteso("HEA 200 ala fila 1 kN", c["r1"] / 1e3, 123.60, 0.005)
atteso("HEA 200 ala fila 2 kN", c["r2"] / 1e3, 164.56, 0.005)
atteso("HEA 200 gruppo kN", c["gr"] / 1e3, 210.46, 0.005)
atteso("HEA 200 anima compressa kN", c["Fcwc"] / 1e3, 231.10, 0.005)
atteso("HEA 200 pannello kN", c["Vwp"] / 1e3, 246.07, 0.005)
atteso("HEA 200 rapporto momento", 60e6 / MRd, 0.9592, 5e-4)
atteso("HEA 200 rifollamento ala", 100e3 / 2 / FbC, 0.2907, 5e-4)
# 80 kN m: no plate of the list holds on the HEA 200 (the column's side
# gives 62.55 kN m whatever the plate).
atteso("HEA 200 80 kNm nessuno", progetta(HEA200, 80e6, 100e3) is None, 1)
atteso("HEA 200 MRd 30 mm kNm", giunto(HEA200, 30)[2] / 1e6, 62.552, 5e-4)

# On a HEB 200 the 80 kN m takes the beam-to-beam plate's 15 mm: the column
# bounds nothing there.
tp, f1, f2, MRd, c, FbC = progetta(HEB200, 80e6, 100e3)
print("HEB 200, 80 kNm: tp %d Fr1 %.2f Fr2 %.2f MRd %.3f" % (tp, f1 / 1e3, f2 / 1e3, MRd / 1e6))
atteso("HEB 200 spessore", tp, 15)
atteso("HEB 200 MRd kNm", MRd / 1e6, 93.045, 5e-4)
# 60 kN m through the batch run: 12 mm, the beam's end 10 + 1.2 cm from the node.
tp12 = progetta(HEB200, 60e6, 100e3)[0]
atteso("HEB 200 60 kNm spessore", tp12, 12)
atteso("HEB 200 60 kNm concio cm", 200.0 / 2 / 10 + tp12 / 10, 11.2, 1e-6)
# A 30 mm plate on the HEB 200: the web panel in shear (337.93 kN) bounds
# the two rows' sum.
f1, f2, MRd, c = giunto(HEB200, 30)
print("HEB 200, 30 mm: Fr1 %.2f Fr2 %.2f MRd %.3f Vwp %.2f" % (f1 / 1e3, f2 / 1e3, MRd / 1e6, c["Vwp"] / 1e3))
atteso("HEB 200 30 mm Fr1 kN", f1 / 1e3, 220.31, 0.005)
atteso("HEB 200 30 mm Fr2 kN", f2 / 1e3, 117.62, 0.005)
atteso("HEB 200 30 mm MRd kNm", MRd / 1e6, 102.419, 5e-4)
atteso("HEB 200 pannello kN", c["Vwp"] / 1e3, 337.93, 0.005)
# A HEA 120 (b 120): its bolts 15 mm from the flange's tips, under 1.2 d0
# = 26.4 (Table 3.3): refused, never a reduced resistance.
atteso("HEA 120 e2", (120.0 - w) / 2 < 1.2 * d0, 1)
