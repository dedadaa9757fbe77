#!/usr/bin/env python3
"""An extended end-plate splice of two IPE 300 (S275) already made, checked
at two steps of a seismic assessment, by hand to EN 1993-1-8 6.2.4 (T-stubs,
Table 6.2 and 6.6), 6.2.7 (moment resistance) and 3.6 (Table 3.4: bolts in
tension, shear and bearing). Lengths in mm, forces in N.

The joint is the one designed under 80 kN m and 100 kN (flangia_estesa.py):
plate 15 mm, 150 wide, M20 8.8 at w = 90 (e = 30), row 1 on the extension
40 above the tension flange (ex = 40), row 2 40 below it, the shear row 40
from the plate's lower edge; flange welds a = 6, web welds a = 4. Nothing
of it is designed again: its checks at tp = 15 under each step's forces.

A step of multiplier lam gives the seismic share lam times its unit value
(linear analysis): M = MG + lam ME, V = VG + lam VE with MG 30 kN m, ME
100 kN m, VG 60 kN, VE 40 kN; steps lam 0.5 and 0.8. The capacity is where
the largest ratio passes 1, linear between the step held and the one
failed (each ratio is linear in lam here); its PGA is lam ag S with ag
0.25 g and S = Ss St = 1.2 (the steps' PGAs interpolated give the same).

Existing steel and bolts: the bolts' strengths over the knowledge level's
confidence factor (Circolare 2019 C8.5.4, C8.7.1: the strengths of existing
materials are means over FC; the bolts' class values stand for the mean
where no test of them is given): fub / FC with FC 1.35 at the step 0.5.

The partial factors by code: gamma_M0 = gamma_M1 = 1.05, gamma_M2 = 1.25
under NTC 2018 (4.2.4.1.1 Tab. 4.2.VII, 4.2.8.1.1 Tab. 4.2.XII) and NTC
2008, and the same under the Eurocodes as the Italian national annex sets
them (EN 1993-1-1 6.1 and EN 1993-1-8 Table 2.1 leave them to the annex;
its 1.05 is also what the member checks take): the same plate of 15 mm
gives the same resistances under either code.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

fy, fu = 275.0, 430.0
h, b, tw, tf, Wpl = 300.0, 150.0, 7.1, 10.7, 628.4e3
d, d0, As, fub0 = 20.0, 22.0, 245.0, 800.0
bp, w = 150.0, 90.0
e = (bp - w) / 2
ex, sopra, sotto, e1 = 40.0, 40.0, 40.0, 40.0
af, aw = 6.0, 4.0
tp = 15.0


def giunto(M, V, GM0=1.05, GM2=1.25, FC=1.0, tp=15.0):
    """Ratios of the end plate tp thick under M (N mm) and V (N)."""
    fub = fub0 / FC
    FtRd = 0.9 * fub * As / GM2           # Table 3.4, k2 0.9
    FvRd = 0.6 * fub * As / GM2           # Table 3.4, thread, alpha_v 0.6
    mx = sopra - 0.8 * af * math.sqrt(2)
    m = (w - tw) / 2 - 0.8 * aw * math.sqrt(2)
    circ1 = min(2 * math.pi * mx, math.pi * mx + w, math.pi * mx + 2 * e)
    nc1 = min(4 * mx + 1.25 * ex, e + 2 * mx + 0.625 * ex, bp / 2, w / 2 + 2 * mx + 0.625 * ex)
    circ2, nc2 = 2 * math.pi * m, 4.45 * m
    fr = []
    for mm, circ, nc, ee in ((mx, circ1, nc1, min(e, ex)), (m, circ2, nc2, e)):
        l1, l2 = min(circ, nc), nc
        n = min(ee, 1.25 * mm)
        f1 = 4 * (0.25 * l1 * tp ** 2 * fy / GM0) / mm
        f2 = (2 * (0.25 * l2 * tp ** 2 * fy / GM0) + n * 2 * FtRd) / (mm + n)
        fr.append([min(f1, f2, 2 * FtRd), l1])
    fr2 = min(fr[1][0], fr[1][1] * tw * fy / GM0)   # beam web in tension 6.2.6.8
    F = [fr[0][0], fr2]
    fc = (Wpl * fy / GM0) / (h - tf)                # compression flange 6.2.6.7
    if F[0] > fc:
        F = [fc, 0.0]
    elif F[0] + F[1] > fc:
        F[1] = fc - F[0]
    h1 = h + sopra - tf / 2
    h2 = h - tf - sotto - tf / 2
    MRd = F[0] * h1 + F[1] * h2
    k1 = min(2.8 * e / d0 - 1.7, 2.5)
    ab = min(e1 / (3 * d0), fub / fu, 1.0)
    FbRd = k1 * ab * fu * d * tp / GM2              # Table 3.4 bearing
    return {"MRd": MRd, "Fr1": F[0], "Fr2": F[1], "m": M / MRd, "v": V / (2 * FvRd),
            "b": V / 2 / FbRd}


MG, ME, VG, VE = 30e6, 100e6, 60e3, 40e3
passi = (0.5, 0.8)
rapporti = []
for lam in passi:
    g = giunto(MG + lam * ME, VG + lam * VE)
    r = max(g["m"], g["v"], g["b"])
    rapporti.append(r)
    print("lam %.2f: M/MRd %.4f, V bolts %.4f, bearing %.4f" % (lam, g["m"], g["v"], g["b"]))
atteso("MRd kN m", giunto(0, 0)["MRd"] / 1e6, 93.05, 5e-3)
atteso("rapporto 0.5", rapporti[0], 0.8598, 5e-4)
atteso("rapporto 0.8", rapporti[1], 1.1822, 5e-4)
g5 = giunto(MG + 0.5 * ME, VG + 0.5 * VE)
atteso("taglio bulloni 0.5", g5["v"], 0.4252, 5e-4)
atteso("rifollamento 0.5", g5["b"], 0.3019, 5e-4)

lamC = passi[0] + (1 - rapporti[0]) / (rapporti[1] - rapporti[0]) * (passi[1] - passi[0])
print("capacity multiplier %.4f" % lamC)
atteso("lambda di capacita", lamC, 0.6305, 5e-4)
agS = 0.25 * 1.2
pga = [lam * agS for lam in passi]
pgaC = pga[0] + (1 - rapporti[0]) / (rapporti[1] - rapporti[0]) * (pga[1] - pga[0])
atteso("PGA di capacita g", pgaC, 0.1891, 5e-4)
atteso("PGA = lambda ag S", abs(pgaC - lamC * agS) < 1e-12, 1)

# The bolts of the existing joint over FC 1.35 at the step 0.5: row 2
# loses the bolts' share of mode 2, the bolts' shear ratio grows by FC
# (bearing keeps alpha_b = e1 / 3 d0, below fub / FC fu).
g5FC = giunto(MG + 0.5 * ME, VG + 0.5 * VE, FC=1.35)
print("FC 1.35: Fr1 %.2f Fr2 %.2f kN, MRd %.3f kN m" % (g5FC["Fr1"] / 1e3, g5FC["Fr2"] / 1e3, g5FC["MRd"] / 1e6))
atteso("MRd FC kN m", g5FC["MRd"] / 1e6, 85.04, 5e-3)
atteso("rapporto FC", max(g5FC["m"], g5FC["v"], g5FC["b"]), 0.9407, 5e-4)
atteso("taglio bulloni FC", g5FC["v"], 0.5740, 5e-4)

# The same plate under the Eurocodes with the Italian annex's gamma_M0 1.05.
gEC = giunto(80e6, 100e3, GM0=1.05)
print("Eurocodes: Fr1 %.2f Fr2 %.2f kN, MRd %.3f kN m" % (gEC["Fr1"] / 1e3, gEC["Fr2"] / 1e3, gEC["MRd"] / 1e6))
atteso("MRd EC kN m", gEC["MRd"] / 1e6, 93.05, 5e-3)

# Through the joint routine on a model under each code, 72 kN m and 100 kN:
# both take 15 mm (12 mm gives 69.44 kN m).
atteso("MRd 12 NTC kN m", giunto(0, 0, tp=12.0)["MRd"] / 1e6, 69.44, 5e-3)


# A step whose moment turns the other way, -60 kN m: the shear row, 40 from
# the plate's lower edge, is the one row in tension (a row by the other
# flange, alpha 4.45, the beam's web in tension, the compression flange's
# bound), lever arm h3 to the extended flange's centre.
def opposto(tp, GM0=1.05, GM2=1.25):
    FtRd = 0.9 * fub0 * As / GM2
    m = (w - tw) / 2 - 0.8 * aw * math.sqrt(2)
    l1, l2 = min(2 * math.pi * m, 4.45 * m), 4.45 * m
    n = min(e, 1.25 * m)
    f1 = 4 * (0.25 * l1 * tp ** 2 * fy / GM0) / m
    f2 = (2 * (0.25 * l2 * tp ** 2 * fy / GM0) + n * 2 * FtRd) / (m + n)
    fc = (Wpl * fy / GM0) / (h - tf)
    fr3 = min(f1, f2, 2 * FtRd, l1 * tw * fy / GM0, fc)
    return fr3 * (h - tf / 2 - 40)


atteso("MRd- 15 mm kN m", opposto(15) / 1e6, 50.64, 5e-3)
atteso("-60 su 15", 60e6 / opposto(15), 1.1848, 5e-4)
