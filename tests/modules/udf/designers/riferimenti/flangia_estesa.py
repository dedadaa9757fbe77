#!/usr/bin/env python3
"""Extended end-plate splice of two IPE 300 (S275) under M, by hand to
EN 1993-1-8 6.2.4 and 6.2.7 (gamma_M0 1.05 as NTC 2018 4.2.4.1.1, gamma_M2
1.25). Lengths in mm, forces in N.

Plate 150 wide (the beam's flange), bolts M20 8.8 at a gauge w = 90
(e = 30 from the plate's sides), two rows in tension: row 1 on the
extension, 40 above the tension flange (ex = 40 to the plate's top edge),
row 2 40 below the flange's inner face; a third row at the compression
flange carries the shear. Flange welds a = 6, web welds a = 4 (the
distance m is measured to 0.8 a*sqrt(2) from the weld's root).

Each tension row's resistance is the least of the T-stub modes (Table 6.2,
without backing plates): mode 1 4 Mpl,1 / m, mode 2 (2 Mpl,2 + n sum
Ft,Rd) / (m + n) with n = min(e, 1.25 m), mode 3 sum Ft,Rd = 2 Ft,Rd;
Mpl = 0.25 leff tp^2 fy / gamma_M0 with leff (Table 6.6) of row 1 the
least of 2 pi mx, pi mx + w, pi mx + 2e (circular) and 4 mx + 1.25 ex,
e + 2 mx + 0.625 ex, bp / 2, w / 2 + 2 mx + 0.625 ex (non-circular; mode 1
the least of all, mode 2 the non-circular), of row 2 (first row below the
tension flange) 2 pi m and alpha m with alpha 4.45, the least value of
Figure 6.11 (on the safe side without reading the chart); row 2 also
bounded by the beam web in tension (6.2.6.8, beff = leff). The sum of the
rows is bounded by the compression flange (6.2.6.7: Mc,Rd / (h - tf), Mc,Rd
the plastic moment of the IPE 300, Wpl 628 400 mm3). MRd = sum Fr hr with
hr from the compression flange's centre (6.2.7.2). The thinnest plate of
10, 12, 15, 20, 25, 30 mm with MRd >= MEd.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM2 = 1.05, 1.25
fy, fu = 275.0, 430.0
h, b, tw, tf, Wpl = 300.0, 150.0, 7.1, 10.7, 628.4e3
d, d0, As, fub = 20.0, 22.0, 245.0, 800.0
bp, w = 150.0, 90.0
e = (bp - w) / 2
ex, sopra, sotto = 40.0, 40.0, 40.0
af, aw = 6.0, 4.0
FtRd = 0.9 * fub * As / GM2


def righe(tp):
    mx = sopra - 0.8 * af * math.sqrt(2)
    m = (w - tw) / 2 - 0.8 * aw * math.sqrt(2)
    circ1 = min(2 * math.pi * mx, math.pi * mx + w, math.pi * mx + 2 * e)
    nc1 = min(4 * mx + 1.25 * ex, e + 2 * mx + 0.625 * ex, bp / 2, w / 2 + 2 * mx + 0.625 * ex)
    circ2, nc2 = 2 * math.pi * m, 4.45 * m
    out = []
    for mm, circ, nc, ee in ((mx, circ1, nc1, min(e, ex)), (m, circ2, nc2, e)):
        l1, l2 = min(circ, nc), nc
        n = min(ee, 1.25 * mm)
        f1 = 4 * (0.25 * l1 * tp ** 2 * fy / GM0) / mm
        f2 = (2 * (0.25 * l2 * tp ** 2 * fy / GM0) + n * 2 * FtRd) / (mm + n)
        f3 = 2 * FtRd
        out.append((min(f1, f2, f3), l1))
    # Row 2 also by the beam web in tension.
    fr2 = min(out[1][0], out[1][1] * tw * fy / GM0)
    fr = [out[0][0], fr2]
    fc = (Wpl * fy / GM0) / (h - tf)
    if fr[0] > fc:
        fr = [fc, 0.0]
    elif fr[0] + fr[1] > fc:
        fr[1] = fc - fr[0]
    h1 = h + sopra - tf / 2
    h2 = h - tf - sotto - tf / 2
    return fr, (fr[0] * h1 + fr[1] * h2) / 1e6


MEd = 80.0
scelto = None
for tp in (10, 12, 15, 20, 25, 30):
    fr, MRd = righe(tp)
    print("tp %2d: Fr1 %.1f kN, Fr2 %.1f kN, MRd %.2f kN m" % (tp, fr[0] / 1e3, fr[1] / 1e3, MRd))
    if scelto is None and MRd >= MEd:
        scelto = (tp, fr, MRd)
tp, fr, MRd = scelto
print("scelto tp %d, MRd %.2f kN m, MEd/MRd %.3f" % (tp, MRd, MEd / MRd))
print("Fr1 %.3f kN  Fr2 %.3f kN  MRd %.3f" % (fr[0] / 1e3, fr[1] / 1e3, MRd))
atteso("spessore", tp, 15)
atteso("Fr1 kN", fr[0] / 1e3, 133.1, 0.05)
atteso("Fr2 kN", fr[1] / 1e3, 198.9, 0.05)
atteso("MRd kN m", MRd, 93.05, 5e-3)
atteso("MEd/MRd", MEd / MRd, 0.8597, 5e-4)
atteso("MRd 12 mm", righe(12)[1], 69.44, 5e-3)
atteso("Ft,Rd kN", FtRd / 1e3, 141.12, 5e-3)
# Shear V = 100 kN on the two bolts of the compression row, 40 from the
# plate's lower edge (an end bolt downwards) with e = 30 beside it.
V = 100e3
FvRd = 0.6 * fub * As / GM2
k1 = min(2.8 * e / d0 - 1.7, 2.5)
ab = min(40 / (3 * d0), fub / fu, 1.0)
FbRd = k1 * ab * fu * d * tp / GM2
atteso("taglio bulloni", V / (2 * FvRd), 0.5315, 5e-4)
atteso("rifollamento flangia", V / (2 * FbRd), 0.3773, 5e-4)


# With an axial force N of the beams (6.2.7.1(2)): M / MRd + |N| / NRd <= 1,
# NRd the two tension rows alone, Fr1 + Fr2 (the shear row left out, the
# safe side). Through the joint routine: 80 kN m with 30 kN holds at 15 mm,
# with 60 kN the thinnest plate that holds is 20 mm (end pieces 2.0 cm).
def con_n(N):
    for t in (10, 12, 15, 20, 25, 30):
        f, MRd_t = righe(t)
        u = MEd / MRd_t + abs(N) / (f[0] + f[1])
        if MRd_t >= MEd and u <= 1:
            return t, u
    return None, None


t30, u30 = con_n(30e3)
atteso("spessore con 30 kN", t30, 15)
atteso("interazione con 30 kN", u30, 0.9502, 5e-4)
t60, u60 = con_n(60e3)
atteso("spessore con 60 kN", t60, 20)
atteso("interazione con 60 kN", u60, 0.7587, 5e-4)
atteso("concio con 60 kN cm", t60 / 10, 2.0)


# The moment of the other sign (the extension stays where the larger moment
# pulls): the shear row, 40 from the plate's lower edge, is the one row in
# tension, a row by the other flange as row 2 (alpha 4.45, the web in
# tension 6.2.6.8, the compression flange's bound 6.2.6.7), its lever arm
# h3 to the centre of the extended flange, now in compression; rows 1 and 2
# left out (safe side). MRd- = Fr3 h3.
def opposto(tp):
    m = (w - tw) / 2 - 0.8 * aw * math.sqrt(2)
    circ2, nc2 = 2 * math.pi * m, 4.45 * m
    l1, l2 = min(circ2, nc2), nc2
    n = min(e, 1.25 * m)
    f1 = 4 * (0.25 * l1 * tp ** 2 * fy / GM0) / m
    f2 = (2 * (0.25 * l2 * tp ** 2 * fy / GM0) + n * 2 * FtRd) / (m + n)
    fc = (Wpl * fy / GM0) / (h - tf)
    fr3 = min(f1, f2, 2 * FtRd, l1 * tw * fy / GM0, fc)
    h3 = h - tf / 2 - 40
    return fr3, h3, fr3 * h3 / 1e6


fr3, h3, MRdm = opposto(15)
print("opposite moment, 15 mm: Fr3 %.2f kN h3 %.2f MRd- %.3f kN m" % (fr3 / 1e3, h3, MRdm))
atteso("Fr3 15 mm kN", fr3 / 1e3, 198.9, 0.05)
atteso("h3", h3, 254.65, 5e-3)
atteso("MRd- 15 mm kN m", MRdm, 50.64, 5e-3)
atteso("MRd- piu grande kN m", max(opposto(t)[2] for t in (10, 12, 15, 20, 25, 30)), 71.87, 5e-3)


def con_opposto(Mm, N=0.0):
    for t in (10, 12, 15, 20, 25, 30):
        f, MRd_t = righe(t)
        MRdm_t = opposto(t)[2]
        NRd = f[0] + f[1]
        ok = MRd_t >= MEd and Mm <= MRdm_t
        if N:
            ok = ok and MEd / MRd_t + abs(N) / NRd <= 1 and Mm / MRdm_t + abs(N) / NRd <= 1
        if ok:
            return t, Mm / MRdm_t
    return None, None


# Through the joint routine, 80 kN m one way and 40, 60, 80 kN m the other.
t40, r40 = con_opposto(40.0)
print("-40 kN m: %s mm, %.4f" % (t40, r40))
atteso("spessore con -40", t40, 15)
atteso("rapporto con -40", r40, 0.7899, 5e-4)
t60, r60 = con_opposto(60.0)
print("-60 kN m: %s mm, %.4f" % (t60, r60))
atteso("spessore con -60", t60, 20)
atteso("rapporto con -60", r60, 0.9235, 5e-4)
atteso("MRd- 20 mm kN m", opposto(20)[2], 64.97, 5e-3)
atteso("nessuno con -80", con_opposto(80.0)[0] is None, 1)
