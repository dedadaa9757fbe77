#!/usr/bin/env python3
"""Base plate of a HEB 200 column (S275) on a C25/30 plinth 1200 x 1200
under an uplift, by hand to EN 1993-1-8 6.2.6.12 with the T-stub of
6.2.4 (Table 6.2 and Table 6.6), 6.2.2 for the shear and Table 3.4 for
anchors in shear and tension (gamma_M0 1.05, gamma_M2 1.25). Lengths in mm,
forces in N.

The plate 300 x 400 carries four M20 8.8 anchors at 50 from its edges, two
beyond each flange. Under an uplift Nt each flange pulls its two anchors
through the plate, a T-stub like the row on an end plate's extension:
m = (400 - 200) / 2 - 50 = 50 to the flange's face (no allowance for the
weld, on the safe side), ex = 50 to the plate's end, e = 50 to its sides,
w = 200 between the anchors, bp = 300. leff,1 the least of the circular
2 pi m, pi m + w, pi m + 2e and the non-circular 4m + 1.25ex,
e + 2m + 0.625ex, bp/2, w/2 + 2m + 0.625ex; leff,2 the non-circular.
Resistance of one T-stub, the least of: mode 1-2 without prying 2 Mpl,1 / m
(it stands below mode 1, 4 Mpl,1 / m, so it covers both cases of prying),
mode 2 (2 Mpl,2 + n sum Ft,Rd) / (m + n), n = min(e, ex, 1.25 m), mode 3
sum Ft,Rd = 2 Ft,Rd. The plate holds Nt <= 2 FT,Rd.

Shear: friction 0.2 of the least compression only (none under an uplift)
plus 4 Fvb,Rd = (0.44 - 0.0003 fyb) fub As / gamma_M2 each; each anchor in
shear and tension V/4 / Fvb,Rd + Nt/4 / (1.4 Ft,Rd) <= 1.

Cases (the thinnest of 10, 12, 15, 20, 25, 30, 35, 40, 50 mm that holds
every check; the compression 500 kN alone takes 10 mm, piastra_di_base.py):
  A: 500 kN compression, uplift 100 kN, V 50 kN
  B: 500 kN compression, uplift 200 kN, V 50 kN
  C: compression 500 kN, least compression 100 kN, V 100 kN (friction 20 kN)
  D: 500 kN compression, uplift 600 kN: no plate holds (the anchors' mode 3,
     4 Ft,Rd = 564.5 kN, bounds every thickness)
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM2 = 1.05, 1.25
fy = 275.0
h, b = 200.0, 200.0
B, L, dist = 300.0, 400.0, 50.0
As, fub, fyb = 245.0, 800.0, 640.0
FtRd = 0.9 * fub * As / GM2
Fvb = (0.44 - 0.0003 * fyb) * fub * As / GM2
m = (L - h) / 2 - dist
e = ex = dist
w = B - 2 * dist
circ = min(2 * math.pi * m, math.pi * m + w, math.pi * m + 2 * e)
nc = min(4 * m + 1.25 * ex, e + 2 * m + 0.625 * ex, B / 2, w / 2 + 2 * m + 0.625 * ex)
l1, l2 = min(circ, nc), nc
n = min(e, ex, 1.25 * m)


def tstub(t):
    Mpl1 = 0.25 * l1 * t * t * fy / GM0
    Mpl2 = 0.25 * l2 * t * t * fy / GM0
    modi = (2 * Mpl1 / m, (2 * Mpl2 + n * 2 * FtRd) / (m + n), 2 * FtRd)
    return min(modi), modi


def verifica(t, Nt, V, Nmin_compr):
    FT = tstub(t)[0]
    VRd = 0.2 * max(Nmin_compr, 0) + 4 * Fvb
    inter = V / 4 / Fvb + Nt / 4 / (1.4 * FtRd)
    return Nt <= 2 * FT and V <= VRd and inter <= 1, 2 * FT, inter, VRd


def piu_sottile(Nt, V, Nmin_compr):
    for t in (10, 12, 15, 20, 25, 30, 35, 40, 50):
        if verifica(t, Nt, V, Nmin_compr)[0]:
            return t
    return None


print("m %.1f leff1 %.2f leff2 %.2f n %.1f FtRd %.2f kN Fvb %.2f kN" % (m, l1, l2, n, FtRd / 1e3, Fvb / 1e3))
atteso("m", m, 50.0)
atteso("leff", l1, 150.0)
for t in (10, 15, 20):
    FT, modi = tstub(t)
    print("t %d: modi %s kN, NtRd %.2f kN" % (t, ["%.2f" % (x / 1e3) for x in modi], 2 * FT / 1e3))
atteso("NtRd 12 mm kN", 2 * tstub(12)[0] / 1e3, 113.14, 5e-3)
atteso("NtRd 20 mm kN", 2 * tstub(20)[0] / 1e3, 314.29, 5e-3)

tA = piu_sottile(100e3, 50e3, -100e3)
okA, NtRdA, interA, VRdA = verifica(tA, 100e3, 50e3, -100e3)
print("A: t %s NtRd %.2f kN inter %.4f VRd %.2f kN" % (tA, NtRdA / 1e3, interA, VRdA / 1e3))
atteso("A spessore", tA, 12)
atteso("A sollevamento / resistenza", 100e3 / NtRdA, 0.8839, 5e-4)
atteso("A interazione tirafondi", interA, 0.4480, 5e-4)
atteso("A VRd kN", VRdA / 1e3, 155.55, 5e-3)
atteso("A V / VRd", 50e3 / VRdA, 0.3215, 5e-4)
atteso("FT,Rd 12 mm kN", tstub(12)[0] / 1e3, 56.57, 5e-3)

tB = piu_sottile(200e3, 50e3, -200e3)
okB, NtRdB, interB, VRdB = verifica(tB, 200e3, 50e3, -200e3)
print("B: t %s NtRd %.2f kN inter %.4f" % (tB, NtRdB / 1e3, interB))
atteso("B spessore", tB, 20)
atteso("B interazione tirafondi", interB, 0.5745, 5e-4)
atteso("B sollevamento / resistenza", 200e3 / NtRdB, 0.6364, 5e-4)

# C: no uplift, the friction of the least compression only.
VRdC = 0.2 * 100e3 + 4 * Fvb
print("C: VRd %.2f kN (was %.2f with the largest compression)" % (VRdC / 1e3, (0.2 * 500e3 + 4 * Fvb) / 1e3))
atteso("C V / VRd", 100e3 / VRdC, 0.5697, 5e-4)
atteso("C V / VRd prima", 100e3 / (0.2 * 500e3 + 4 * Fvb), 0.3913, 5e-4)

tD = piu_sottile(600e3, 0, -600e3)
print("D: %s, 2 x mode 3 %.2f kN" % (tD, 4 * FtRd / 1e3))
atteso("D nessuno", tD is None, 1)
atteso("D sollevamento / resistenza a 50 mm", 600e3 / (2 * tstub(50)[0]), 1.0629, 5e-4)

# E: a joint stored before each sign was kept holds one signed value per
# force (here the compression, -500 kN): read back and calculated again it
# takes that value for both signs, 500 kN of compression and of uplift.
tE = piu_sottile(500e3, 50e3, -500e3)
okE, NtRdE, interE, _ = verifica(tE, 500e3, 50e3, -500e3)
print("E: t %s NtRd %.2f kN inter %.4f" % (tE, NtRdE / 1e3, interE))
atteso("E spessore", tE, 30)
atteso("E interazione tirafondi", interE, 0.9541, 5e-4)

# A fixed base under the column's moment in the plane of its web (6.2.8.3,
# Table 6.7): the base as the anchors beyond one flange in tension, T-stub
# FT,Rd as above at zT = 400/2 - 50 = 150 from the column's axis, and the
# concrete under the other flange in compression, FC,Rd = fjd beff leff
# (6.2.6.9: the flange's strip widened by c, within the plate, short of the
# other flange's strip) at most the column flange's Mc,Rd / (h - tf)
# (6.2.6.7, Wpl 642 500 mm3), at zC = (h - tf)/2. Table 6.7 with
# e = M / N: N a compression, |e| > zC: MRd = min(FT z / (1 - zC/|e|),
# FC z / (1 + zT/|e|)), z = zT + zC; |e| <= zC: FC 2zC / (1 + zC/|e|);
# N a tension, e > zT: min(FT z / (1 + zC/e), FC z / (1 - zT/e));
# e <= zT: FT 2zT / (1 + zT/e). The ratio M / MRd, the larger of the two
# axial forces. The moment's sign does not matter: the plate is the same
# either way. The anchor force for Table 3.4: the tension side's force / 2.
tf, tw, Wpl = 15.0, 9.0, 642.5e3
fck = 25.0
fjd = 2.0 / 3.0 * 3.0 * 0.85 * fck / 1.5
zT, zC = L / 2 - dist, (h - tf) / 2


def FC(t):
    c = t * math.sqrt(fy / (3 * fjd * GM0))
    lC = min(b + 2 * c, B)
    bC = tf + min(c, (L - h) / 2) + min(c, (h - 2 * tf) / 2)
    return min(fjd * lC * bC, Wpl * fy / GM0 / (h - tf))


def rapporto_momento(t, Nc, M):
    """Nc compression positive; returns M/MRd and the tension side's force."""
    FT, Fc = tstub(t)[0], FC(t)
    if Nc > 0:
        e = M / Nc
        if e > zC:
            z = zT + zC
            MRd = min(FT * z / (1 - zC / e), Fc * z / (1 + zT / e))
            T = Nc * (e - zC) / z
        else:
            MRd = Fc * 2 * zC / (1 + zC / e)
            T = 0.0
    else:
        Nt = -Nc
        e = M / Nt
        if e > zT:
            z = zT + zC
            MRd = min(FT * z / (1 + zC / e), Fc * z / (1 - zT / e))
            T = Nt * (e + zC) / z
        else:
            MRd = FT * 2 * zT / (1 + zT / e)
            T = Nt * (e + zT) / (2 * zT)
    return M / MRd, T


def base_con_momento(Nc, Nmin, M, V):
    for t in (10, 12, 15, 20, 25, 30, 35, 40, 50):
        c = t * math.sqrt(fy / (3 * fjd * GM0))
        ala = min(b + 2 * c, B) * (tf + 2 * c)
        Aeff = 2 * ala + max(h - 2 * tf - 2 * c, 0) * min(tw + 2 * c, B)
        ok = Nc <= Aeff * fjd and V <= 0.2 * max(Nmin, 0) + 4 * Fvb
        r = [rapporto_momento(t, N, M) for N in (Nc, Nmin)]
        u = max(x[0] for x in r)
        T = max(x[1] for x in r)
        Nt = max(-Nmin, 0)
        if Nt > 0:
            ok = ok and Nt <= 2 * tstub(t)[0]
        inter = V / 4 / Fvb + max(T / 2, Nt / 4) / (1.4 * FtRd)
        if ok and u <= 1 and inter <= 1:
            return t, u, inter, FC(t)
    return None, None, None, None


print("zT %.1f zC %.1f FC,Rd 10 mm %.2f kN 15 mm %.2f kN" % (zT, zC, FC(10) / 1e3, FC(15) / 1e3))
# F: 500 kN and at least 200 kN of compression with 50 kN m and 50 kN.
tF, uF, iF, fcF = base_con_momento(500e3, 200e3, 50e6, 50e3)
print("F: t %s, M/MRd %.4f, interaction %.4f, FC %.2f kN" % (tF, uF, iF, fcF / 1e3))
atteso("F spessore", tF, 20)
atteso("F momento", uF, 0.8266, 5e-4)
atteso("F interazione tirafondi", iF, 0.6502, 5e-4)
atteso("F FC,Rd kN", fcF / 1e3, 652.40, 5e-3)
# G: 500 kN of compression and 50 kN of uplift with 30 kN m.
tG, uG, iG, _ = base_con_momento(500e3, -50e3, 30e6, 50e3)
print("G: t %s, M/MRd %.4f, interaction %.4f" % (tG, uG, iG))
atteso("G spessore", tG, 20)
atteso("G momento", uG, 0.9086, 5e-4)
atteso("G interazione tirafondi", iG, 0.6828, 5e-4)
# Before, the moment was left out: case F took the 10 mm of the compression alone.
atteso("F prima", piu_sottile(0, 50e3, 200e3), 10)

# H: a braced base (kind 05): the column from 500 to 200 kN of compression,
# a brace leaving at 70 degrees of elevation between 50 kN of compression
# and 300 kN of tension. The brace's vertical part N sin(70) adds to the
# column's axial force, its horizontal part |N cos(70)| to the shear, each
# at its worst: least compression -200 + 300 sin 70 = 81.91 kN of uplift,
# largest compression 500 + 50 sin 70, shear 300 cos 70 = 102.61 kN.
s70, c70 = math.sin(math.radians(70)), math.cos(math.radians(70))
NtH = -200e3 + 300e3 * s70
NcH = 500e3 + 50e3 * s70
VH = 300e3 * c70
tH = piu_sottile(NtH, VH, -NtH)
okH, NtRdH, interH, _ = verifica(tH, NtH, VH, -NtH)
print("H: uplift %.2f kN, compression %.2f kN, V %.2f kN: t %s, uplift/NtRd %.4f, inter %.4f"
      % (NtH / 1e3, NcH / 1e3, VH / 1e3, tH, NtH / NtRdH, interH))
atteso("H spessore", tH, 12)
atteso("H sollevamento / resistenza", NtH / NtRdH, 0.7239, 5e-4)
atteso("H interazione tirafondi", interH, 0.7633, 5e-4)
# Before, the brace was left out: the column alone took 10 mm.
atteso("H prima", piu_sottile(0, 0, 200e3), 10)
# The batch run over the same base, the brace in the column's plane: the
# same 12 mm. Only the plate is designed (the brace's bolts and gusset are
# not), so the node counts among the refused ones, partly designed, with
# one message, and its joint stays registered for the plate. The brace out
# of that plane would never reach the plate: refused, nothing registered.
atteso("H nel lotto: spessore", tH, 12)

# I: a welded I 200 x 100 with 4 mm flanges and web, on the same plate and
# anchors, 100 kN of compression and an uplift. Each flange carries its
# side's pull into the column: b tf fy / gamma_M0 (EN 1993-1-1 6.2.3, the
# web's help left out), which bounds the side's T-stub: FT = min(T-stub,
# flange), the uplift 2 FT. 200 kN: 20 mm, 200 / (2 x 104.76) = 0.9545
# (the plate alone 0.6364); 250 kN: no thickness, 1.1932 at 50 mm.
Fala = 100 * 4 * fy / GM0
atteso("I ala tesa N", Fala, 104761.9, 0.05)


def piu_sottile_ala(Nt):
    for t in (10, 12, 15, 20, 25, 30, 35, 40, 50):
        if Nt <= 2 * min(tstub(t)[0], Fala) and Nt / 4 / (1.4 * FtRd) <= 1:
            return t
    return None


atteso("I 200 kN: spessore", piu_sottile_ala(200e3), 20)
atteso("I 200 kN: rapporto", 200e3 / (2 * min(tstub(20)[0], Fala)), 0.9545, 5e-4)
atteso("I 250 kN: nessuno", piu_sottile_ala(250e3) is None, 1)
atteso("I 250 kN: rapporto a 50 mm", 250e3 / (2 * min(tstub(50)[0], Fala)), 1.1932, 5e-4)

# The column's fillet welds to the plate (EN 1993-1-8 4.5.3.3, fu 430,
# beta_w 0.85), the end in contact for the compression: each flange's welds,
# on its outer face b and on its inner face beside the web and the root
# radii b - tw - 2 r, take that flange's pull, Nt / 2 under an uplift; the
# web's two fillets, 2 (h - 2 tf - 2 r), the shear. The least throat from
# 3 mm (4.5.2) that holds. Case B: 100 kN per flange, V 50 kN.
tw_, tf_, r_ = 9.0, 15.0, 18.0
fvwd = 430.0 / (math.sqrt(3) * 0.85 * GM2)
l_ala = 2 * b - tw_ - 2 * r_
l_anima = 2 * (h - 2 * tf_ - 2 * r_)
print("welds: fvw,d %.3f, flange %.0f mm %.2f N/mm, web %.0f mm %.2f N/mm" %
      (fvwd, l_ala, 100e3 / l_ala, l_anima, 50e3 / l_anima))
atteso("B saldature ali per mm", 100e3 / l_ala, 281.69, 5e-3)
atteso("B saldature 3 mm per mm", 3 * fvwd, 700.97, 5e-3)
atteso("B saldature anima per mm", 50e3 / l_anima, 186.57, 5e-3)
atteso("B gola ali", 3 if 100e3 / l_ala <= 3 * fvwd else 0, 3)
atteso("B gola anima", 3 if 50e3 / l_anima <= 3 * fvwd else 0, 3)
