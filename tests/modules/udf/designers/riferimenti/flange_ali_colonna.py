#!/usr/bin/env python3
"""Two IPE 300 (S275) facing each other on the two flanges of a HEB 200
(S275) that goes on past the node, each with its extended end plate, one
joint: by hand to EN 1993-1-8 (gamma_M0 = gamma_M1 = 1.05 as NTC 2018
4.2.4.1.1, gamma_M2 1.25). Lengths in mm, forces in N. M20 8.8 at w = 90,
plates 150 wide, rows 40 above and below the tension flange, ex = 40, the
shear row 40 from the lower edge, welds 6 and 4.

Beam 1: 50 kN m pulling its top flange, V 100 kN; beam 2: 20 kN m pulling
its bottom flange (it turns the other way), V 80 kN. The two plates alike:
- one plate for both beams' envelope: M = 50 kN m on the rows under the
  extension, Mopposto = 20 kN m on the shear row (beam 2's), V = 100 kN;
- each flange of the column bent by its own plate's rows (6.2.6.4, Table
  6.4: row 1 an end row e1 = ex, row 2 an inner row, the two as a group),
  the web in tension over each (6.2.6.3) and in compression (6.2.6.2),
  both with omega of Table 6.3 at beta;
- 5.3(8): beta = |1 - Mb2 / Mb1| at the worst pairing of the envelope's
  two signs with beam 2's extremes (its moment from -20 to 0, 0 the least
  taken as possibly none), at most 2, at least 1;
- 5.3(3): Vwp,Ed = max |Mb1 - Mb2| / z, z midway between the two tension
  rows from the compression centre (h3, the shear row, under the other
  sign); the panel 0.9 fy Avc / (sqrt3 gamma_M0) (6.2.6.1), the rows' sum
  at most Vwp,Rd / beta (6.2.7.2(7));
- the shear row under Mopposto: a row beside a flange (Table 6.6, alpha
  4.45 its least), the beam's web in tension, the column's flange as an
  inner row (6.2.6.4);
- the shear row's two bolts on each column flange in bearing (Table 3.4,
  e2 = (bc - w) / 2, the flange going on: alpha_d capped by fub / fu and 1).
The thinnest plate of 10, 12, 15, 20, 25, 30 whose checks hold; the
joint's bill: two plates, 2 x 6 bolts, each through tp + tfc.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0 = GM1 = 1.05
GM2 = 1.25
E = 210000.0
fy, fu = 275.0, 430.0
hb, bb, twb, tfb, Wpl = 300.0, 150.0, 7.1, 10.7, 628.4e3
hc, bc, twc, tfc, rc = 200.0, 200.0, 9.0, 15.0, 18.0
d, d0, As, fub = 20.0, 22.0, 245.0, 800.0
bp, w, ex, su, giu, af, aw, e1t = 150.0, 90.0, 40.0, 40.0, 40.0, 6.0, 4.0, 40.0
Ft = 0.9 * fub * As / GM2
Fv = 0.6 * fub * As / GM2

h1 = hb + su - tfb / 2
h2 = hb - tfb - giu - tfb / 2
h3 = hb - tfb / 2 - e1t
z = (h1 + h2) / 2
A = 2 * bc * tfc + (hc - 2 * tfc) * twc + (4 - math.pi) * rc ** 2
Avc = max(A - 2 * bc * tfc + (twc + 2 * rc) * tfc, (hc - 2 * tfc) * twc)
dwc = hc - 2 * (tfc + rc)


def tstub(l1, l2, m, n, t, nb):
    return min(l1 * t * t * fy / GM0 / m, (0.5 * l2 * t * t * fy / GM0 + n * nb * Ft) / (m + n), nb * Ft)


def omega(beff, beta):
    x = beff * twc / Avc
    w1, w2 = 1 / math.sqrt(1 + 1.3 * x * x), 1 / math.sqrt(1 + 5.2 * x * x)
    return w1 + (beta - 1) * (w2 - w1)


def giunto(tp, beta):
    mx = su - 0.8 * af * math.sqrt(2)
    m = (w - twb) / 2 - 0.8 * aw * math.sqrt(2)
    e = (bp - w) / 2
    c1 = min(2 * math.pi * mx, math.pi * mx + w, math.pi * mx + 2 * e)
    n1 = min(4 * mx + 1.25 * ex, e + 2 * mx + 0.625 * ex, bp / 2, w / 2 + 2 * mx + 0.625 * ex)
    f1 = tstub(min(c1, n1), n1, mx, min(e, ex, 1.25 * mx), tp, 2)
    l2 = min(2 * math.pi * m, 4.45 * m)
    f2 = min(tstub(l2, 4.45 * m, m, min(e, 1.25 * m), tp, 2), l2 * twb * fy / GM0)
    ec, mc = (bc - w) / 2, (w - twc) / 2 - 0.8 * rc
    nc, p = min(ec, 1.25 * mc), su + tfb + giu

    def lato(l1, l2, nb):
        return min(tstub(l1, l2, mc, nc, tfc, nb), omega(l1, beta) * l1 * twc * fy / GM0)

    r1 = lato(min(2 * math.pi * mc, math.pi * mc + 2 * ex, 4 * mc + 1.25 * ec, 2 * mc + 0.625 * ec + ex),
              min(4 * mc + 1.25 * ec, 2 * mc + 0.625 * ec + ex), 2)
    r2 = lato(min(2 * math.pi * mc, 4 * mc + 1.25 * ec), 4 * mc + 1.25 * ec, 2)
    ga = (min(math.pi * mc + p, 2 * ex + p), min(2 * mc + 0.625 * ec + 0.5 * p, ex + 0.5 * p))
    gb = (math.pi * mc + p, 2 * mc + 0.625 * ec + 0.5 * p)
    gr = lato(min(ga) + min(gb), ga[1] + gb[1], 4)
    beff = tfb + 2 * math.sqrt(2) * af + 5 * (tfc + rc) + tp
    lp = 0.932 * math.sqrt(beff * dwc * fy / (E * twc ** 2))
    rho = 1.0 if lp <= 0.72 else (lp - 0.2) / lp ** 2
    Fcwc = omega(beff, beta) * rho * beff * twc * fy / GM1
    Vwp = 0.9 * fy * Avc / (math.sqrt(3) * GM0)
    Fcb = Wpl * fy / GM0 / (hb - tfb)
    f1, f2 = min(f1, r1), min(f2, r2)
    if f1 + f2 > gr:
        f2 = max(gr - f1, 0.0)
    fc = min(Fcb, Fcwc, Vwp / beta)
    if f1 > fc:
        f1, f2 = fc, 0.0
    elif f1 + f2 > fc:
        f2 = fc - f1
    # The shear row under the moment of the other sign.
    f3 = min(tstub(l2, 4.45 * m, m, min(e, 1.25 * m), tp, 2), l2 * twb * fy / GM0, fc, r2)
    kb = min(2.8 * ec / d0 - 1.7, 2.5)
    FbC = kb * min(fub / fu, 1.0) * fu * d * tfc / GM2
    return dict(f1=f1, f2=f2, MRd=f1 * h1 + f2 * h2, f3=f3, MRd3=f3 * h3, r1=r1, r2=r2, gr=gr, Fcwc=Fcwc,
                Vwp=Vwp, FbC=FbC)


M1, V1 = 50e6, 100e3
M2, V2 = -20e6, 80e3
M, Mopp, V = max(M1, M2, 0), max(-M1, -M2, 0), max(V1, V2)
altra = (0.0, M2)
beta = 1.0
for Ma in (M, -Mopp):
    for Mb in altra:
        if Ma != 0:
            beta = max(beta, min(2.0, abs(1 - Mb / Ma)))
VEd = max(abs(Ma - Mb) / (z if Ma >= 0 else h3) for Ma in (M, -Mopp) for Mb in altra)
print("M %.1f Mopp %.1f beta %.3f z %.2f VwpEd %.2f" % (M / 1e6, Mopp / 1e6, beta, z, VEd / 1e3))
for tp in (10, 12, 15, 20, 25, 30):
    g = giunto(tp, beta)
    ok = g["MRd"] >= M and g["MRd3"] >= Mopp and V <= 2 * Fv and V / 2 <= g["FbC"] and VEd <= g["Vwp"]
    print("tp %d MRd %.3f MRd3 %.3f f3 %.2f Vwp %.2f ok %s" % (tp, g["MRd"] / 1e6, g["MRd3"] / 1e6, g["f3"] / 1e3,
                                                              g["Vwp"] / 1e3, ok))
    if ok:
        break
print("Fr1 %.2f Fr2 %.2f ala 1 %.2f ala 2 %.2f gruppo %.2f Fcwc %.2f FbC %.2f" %
      (g["f1"] / 1e3, g["f2"] / 1e3, g["r1"] / 1e3, g["r2"] / 1e3, g["gr"] / 1e3, g["Fcwc"] / 1e3, g["FbC"] / 1e3))
atteso("beta", beta, 1.4, 1e-12)
atteso("z mm", z, 289.3, 1e-9)
atteso("Vwp,Ed kN", VEd / 1e3, 241.96, 0.005)
atteso("spessore", tp, 12)
atteso("MRd kNm", g["MRd"] / 1e6, 66.609, 5e-4)
atteso("Fr3 kN", g["f3"] / 1e3, 167.83, 0.005)
atteso("MRd opposto kNm", g["MRd3"] / 1e6, 42.738, 5e-4)
atteso("Vwp,Rd kN", g["Vwp"] / 1e3, 337.93, 0.005)
atteso("rifollamento ala", V / 2 / g["FbC"], 0.1938, 5e-4)
# The rows' sum at the panel's bound Vwp,Rd / beta (6.2.7.2(7)).
atteso("Fr1 kN", g["f1"] / 1e3, 85.17, 0.005)
atteso("Fr2 kN", g["f2"] / 1e3, 156.21, 0.005)
atteso("Vwp,Rd / beta kN", g["Vwp"] / beta / 1e3, 241.38, 0.005)
# Beam 2 alone governs nothing here, but the envelope must hold it: its 20
# kN m on the shear row is 0.468 of what that row gives.
atteso("rapporto opposto", Mopp / g["MRd3"], 0.468, 5e-4)
# Without the second beam's turn (both pulling their top flanges, 50 and
# 20 kN m) beta falls to 1 and the panel takes 50 / z.
atteso("stesso verso Vwp,Ed kN", max(abs(50e6 - Mb) for Mb in (0.0, 20e6)) / z / 1e3, 172.83, 0.005)
# The bill: two plates 150 x 380 x 12, twelve M20 bolts through 12 + 15.
atteso("altezza flangia", hb + su + ex, 380.0, 1e-12)
atteso("serraggio", tp + tfc, 27.0, 1e-12)

# On a HEA 200 (190 x 200 x 6.5 x 10, r 18) at 60 kN m on the first beam
# and 58 kN m the other way on the second: Vwp,Ed = 118 / z, beyond the
# panel with both its reinforcements (6.2.6.1(4): stiffeners 95 x 12 at
# the beam's flanges, 6.2.6.1(6): a web plate between the root radii;
# flangia_ala_colonna_rinforzi.py): refused, whatever the plate.
hA, bA, twA, tfA, rA = 190.0, 200.0, 6.5, 10.0, 18.0
AA = 2 * bA * tfA + (hA - 2 * tfA) * twA + (4 - math.pi) * rA ** 2
AvA = max(AA - 2 * bA * tfA + (twA + 2 * rA) * tfA, (hA - 2 * tfA) * twA)
bs, ts = math.floor((bA - twA) / 2 / 5) * 5, 12.0
Mfc, Mst = bA * tfA ** 2 * fy / (4 * GM0), (2 * bs + twA) * ts ** 2 * fy / (4 * GM0)
VrA = (0.9 * fy * AvA / (math.sqrt(3) * GM0) + min(4 * Mfc, 2 * Mfc + 2 * Mst) / (hb - tfb) +
       0.9 * fy * (hA - 2 * (tfA + rA)) * twA / (math.sqrt(3) * GM0))
VEdA = max(abs(Ma - Mb) / (z if Ma >= 0 else h3) for Ma in (60e6, -58e6) for Mb in (0.0, -58e6))
print("HEA 200 60/-58: Vwp,Ed %.2f Vwp,Rd rinforzato %.2f" % (VEdA / 1e3, VrA / 1e3))
atteso("HEA 200 Vwp,Ed kN", VEdA / 1e3, 407.88, 0.005)
atteso("HEA 200 Vwp,Rd rinforzato kN", VrA / 1e3, 382.71, 0.005)
