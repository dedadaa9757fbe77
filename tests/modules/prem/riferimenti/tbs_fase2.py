#!/usr/bin/env python3
"""Hand figures of the second-phase checks of a TBS span
(tests/modules/prem/test_prem_fase2.cpp): the TBS2 preset (section 300 x
400, steel plate 10 under it, top chords 3 x 16 at 25 from the top, bottom
chords 4 x 16 at 35 from the bottom, two lattices of 12 rising 365 over a
half width of 125, pitch 500; S235 fy 235 fu 360, gamma_M0 1.05, gamma_M2
1.25) on a simply supported span L = 6000 mm. First phase 4 daN/cm (design
1.3 times), second phase 20 daN/cm ultimate, 14 rare, 10 quasi-permanent,
the quasi-permanent deflection 6 mm at mid-span; cast concrete C30/37,
relative humidity 75 %, n = 15. kN, mm, N/mm2.

Composite section (the lattice keeps what its first phase left):
- concrete block 0.8 x at fcd = 0.85 fck / 1.5 (NTC 2018 §4.1.2.1.1.1,
  §4.1.2.1.2.2); chords at fy / gamma_M0 less their first-phase stress;
  moment about the neutral axis.
- shear at the ends: both phases' shears on the diagonals of a section,
  V / (2 sin aL sin aT), against A fy / gamma_M0.
- connectors (NTC 2018 §4.3.4.3.1.2, 4.3.11a/b): the plate and bottom
  chords' yield force against 0.8 fu A / gamma_V and 0.29 d^2 sqrt(fck Ecm)
  / gamma_V, diagonals of 12 mm outside 16..25 mm count nothing, one stud of
  16 mm every 500 mm; Ecm = 22000 ((fck + 8)/10)^0.3.
- service stresses on the cracked homogenised section (n = 15): limits
  0.6 fck and 0.45 fck (§4.1.2.2.5.1), 0.8 fy in the steel.
- deflection: h0 = 2 Ac / u with the slabs (210 mm each side) hiding the
  sides, creep and kh from tables 11.2.VI and 11.2.Vb, basic shrinkage
  from table 11.2.Va by the four-corner rule, autogenous -2.5 (fck - 10)
  1e-6 (§11.2.10.6); long term 0.7 f (1 + phi) plus the shrinkage curvature
  eps S / J over L^2 / 14.2 and the first phase's final deflection;
  short term between uncracked and cracked by zeta = (Mcr / M)^2, fctm =
  0.30 fck^(2/3), flexural 1.2 fctm; against L / 250.

Reinforced-concrete section 300 x 500 (C25/30 base with fck 21, B450 bars,
the chords as two bar layers at their axes, the plate not counted):
- MRd by the rectangular block (0.8 x at 0.85 fck / 1.5, eps_cu 3.5 per
  mille, bars elastic-plastic Es 200000), the force balance solved by
  bisection;
- VRd (NTC 2018 §4.1.2.3.5.2): the diagonals at alpha = atan(2 h / s) and
  the stirrups as vertical reinforcement, cot theta = 1, d to the bottom
  chords; the struts' crushing once, the larger of the two inclinations'.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/prem/test_prem_fase2.cpp",)


def area(d):
    return math.pi * d * d / 4


def spezzata(x, punti):
    if x <= punti[0][0]:
        return punti[0][1]
    for (x0, y0), (x1, y1) in zip(punti, punti[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return punti[-1][1]


FCK = [20, 40, 60, 80]
UR = [20, 40, 60, 80, 90, 100]
TAB = [[-0.62, -0.58, -0.49, -0.30, -0.17, 0.00],
       [-0.48, -0.46, -0.38, -0.24, -0.13, 0.00],
       [-0.38, -0.36, -0.30, -0.19, -0.10, 0.00],
       [-0.30, -0.28, -0.24, -0.15, -0.07, 0.00]]


def ritiro(f, u):
    def intorno(x, assi):
        for i in range(1, len(assi)):
            if assi[i - 1] < x <= assi[i]:
                return i - 1, i, assi[i - 1], assi[i]
        return 0, 0, assi[0], assi[1]
    r0, r1, f0, f1 = intorno(f, FCK)
    c0, c1, u0, u1 = intorno(u, UR)
    ang = [(TAB[r0][c0], f0, u0), (TAB[r0][c1], f0, u1), (TAB[r1][c1], f1, u1), (TAB[r1][c0], f1, u0)]
    d = [math.hypot(f - a, u - b) for _, a, b in ang]
    return sum(v / di for (v, _, _), di in zip(ang, d)) / sum(1 / di for di in d)


fy, fu, gm0, gm2, Es = 235.0, 360.0, 1.05, 1.25, 210000.0
fyd = fy / (gm0 * 1000)                     # kN/mm2
B, H, L = 300.0, 400.0, 6000.0
As, Ai, Ap, tp = 3 * area(16), 4 * area(16), 300 * 10.0, 10.0
ys, yi = 25 + 8.0, 35 + 8.0
fck = 30.0
fcd = 0.85 * fck / 1.5
Ecm = 22000 * ((fck + 8) / 10) ** 0.3
k = 0.8 * B * fcd / 1000

# First phase: the chords' force under 1.3 x 4 daN/cm, the lever arm from
# the top chords' axis to the plate.
N1 = 1.3 * 4 * 600 ** 2 / 8 / 10000 / ((H - 25 - 8) / 1000)
atteso("forza nei correnti in prima fase", N1, 63.7602, tol=1e-4)

# 1. Bending.
Ns = (fyd - N1 / As) * As
Ni = (fyd - N1 / (Ai + Ap)) * (Ai + Ap)
xp = (Ni - Ns) / k
Mres = (k * xp * 0.6 * xp + Ns * (xp - ys) + Ni * (H - xp - 8)) / 1000
MEd = 20 * 300 * 300 / 2 / 10000
atteso("residuo correnti superiori", Ns, 71.2385, tol=1e-3)
atteso("residuo correnti inferiori e piatto", Ni, 787.667, tol=1e-2)
atteso("asse neutro", xp, 175.595, tol=1e-2)
atteso("momento resistente", Mres, 256.094, tol=1e-2)
atteso("momento di calcolo", MEd, 90.0)
atteso("fs flessione", Mres / MEd, 2.84549, tol=1e-4)

# 2. Shear at the ends.
aL = aT = math.atan(365 / 125)
D = 2 * math.sin(aL) * math.sin(aT)
V2 = 20 * 300 / 100 + 1.3 * 4 * 300 / 100
NRd = area(12) * fyd
atteso("taglio totale agli estremi", V2, 75.6, tol=1e-9)
atteso("NRd diagonale", NRd, 25.3123, tol=1e-3)
atteso("sforzo nella diagonale", V2 / D, 42.2333, tol=1e-3)
atteso("fs taglio", NRd / (V2 / D), 0.599344, tol=1e-5)

# 3. Connectors: the longitudinal shear, the studs.
Vld = (Ai + Ap) * fyd
PRda = 0.8 * fu * area(16) / (gm2 * 1000)
PRdc = 0.29 * 16 ** 2 * math.sqrt(fck * Ecm) / (gm2 * 1000)
nodi = 2 * (math.floor((L + 2 * (100 - 20 / 2)) / 500) + 2) + 1
atteso("diagonali connettori", (math.ceil(nodi / 2) - 2) * 2, 26)
atteso("scorrimento", Vld, 851.427, tol=1e-2)
atteso("PRd acciaio piolo", PRda, 46.3247, tol=1e-3)
atteso("PRd calcestruzzo piolo", PRdc, 58.9478, tol=1e-3)
Rd = 12 * min(PRda, PRdc)
atteso("resistenza dei connettori", Rd, 555.896, tol=1e-2)
atteso("fs connettori", Rd / Vld, 0.652899, tol=1e-5)

# 4. Service stresses.
n = 15.0


def asse(a, b, c):
    return (math.sqrt(b * b - 4 * a * c) - b) / (2 * a)


yP = asse(B / 2, n * (As + Ai + Ap), n * (Ai * yi - Ap * H - Ap * tp / 2 - Ai * H - As * ys))
JP = B * yP ** 3 / 3 + n * (As * (yP - ys) ** 2 + Ai * (H - yP - yi) ** 2 + Ap * (H - yP + tp / 2) ** 2)
g = 63e6 / JP
sc, ss, si, sp = g * yP, n * g * (yP - ys), n * g * (H - yP - yi), n * g * (H - yP + tp / 2)
sq = 45e6 / JP * yP
atteso("asse neutro fessurato", yP, 227.697, tol=1e-2)
atteso("inerzia fessurata", JP, 3.13982e9, tol=2e4)
atteso("sigma cls rara", sc, 4.56871, tol=1e-4)
atteso("sigma correnti superiori", ss, 58.5985, tol=1e-3)
atteso("sigma correnti inferiori", si, 38.9165, tol=1e-3)
atteso("sigma piatto", sp, 53.3632, tol=1e-3)
atteso("sigma cls quasi permanente", sq, 3.26336, tol=1e-4)
atteso("fs tensioni", min(0.6 * fck / sc, 188 / ss, 188 / si, 188 / sp, 0.45 * fck / sq), 3.20827, tol=1e-4)

# 5. Deflection.
h0 = 2 * B * H / (2 * H - 420 + B)
phi = spezzata(h0, [(75, 2.0), (150, 1.8), (300, 1.7), (600, 1.6)])
kh = spezzata(h0, [(100, 1.0), (200, 0.85), (300, 0.75), (500, 0.70)])
ne = Es / (Ecm / (1 + phi))
S0 = B * H * H / 2 + ne * (As * ys + Ai * (H - yi) + Ap * (H + tp / 2))
yG = S0 / (B * H + ne * (As + Ai + Ap))
J2 = B * H ** 3 / 12 + B * H * (H / 2 - yG) ** 2 + ne * (As * (yG - ys) ** 2 + Ai * (H - yG - yi) ** 2 + Ap * (H - yG + tp / 2) ** 2)
J1 = B * yP ** 3 / 3 + ne * (As * (yP - ys) ** 2 + Ai * (H - yP - yi) ** 2 + Ap * (H - yP + tp / 2) ** 2)
f1 = 6 * 0.7 * (1 + phi)
eps0 = ritiro(fck, 75)
eps = abs(kh * eps0 / 1000) + 2.5 * (fck - 10) * 1e-6
fsh = eps * B * yP ** 2 / 2 * L ** 2 / (14.2 * J1)
fLT = 3.8982195 + f1 + fsh
fctm = 0.30 * fck ** (2 / 3)
Mcr = 1.2 * fctm * B * H * H / 6e6
z = (Mcr / 45) ** 2
fBT = z * 4.2 + (1 - z) * 4.2 * J2 / J1
atteso("h0", h0, 352.941, tol=1e-3)
atteso("viscosita", phi, 1.68235, tol=1e-5)
atteso("kh", kh, 0.736765, tol=1e-6)
atteso("ritiro di base C30/37 UR 75", eps0, -0.333159, tol=1e-6)
atteso("coefficiente di omogeneizzazione efficace", ne, 17.1545, tol=1e-3)
atteso("J non fessurata", J2, 3.77415e9, tol=2e4)
atteso("J fessurata efficace", J1, 3.42124e9, tol=2e4)
atteso("freccia viscosa", f1, 11.2659, tol=1e-3)
atteso("freccia da ritiro", fsh, 1.70269, tol=1e-4)
atteso("freccia a lungo termine", fLT, 16.8668, tol=1e-3)
atteso("momento di fessurazione", Mcr, 27.8061, tol=1e-3)
atteso("freccia a breve termine", fBT, 4.46783, tol=1e-4)
atteso("fs freccia", L / 250 / max(fLT, fBT), 1.42291, tol=1e-4)

# 6. Shear where the halved pitch ends: the ultimate shear read through the
# design-shear rule of the tables (|V| / GAM x 1.3, the support's value the
# larger), plus the first phase's 1.3 x 4 x 250 daN.
V6 = 1.3 * 60 + 1.3 * 4 * 250 / 100
atteso("taglio a fine passo dimezzato", V6, 91.0, tol=1e-9)
atteso("fs fine passo dimezzato", NRd / (V6 / D), 0.497916, tol=1e-5)
# Design held to single 12 mm lattices: the end diagonals doubled, five half
# modules at each end, the halved pitch ends 125 cm from the support.
V6b = 1.3 * 60 + 1.3 * 4 * (300 - 125) / 100
atteso("taglio a fine passo dimezzato, cinque moduli", V6b, 87.1, tol=1e-9)
atteso("fs fine passo dimezzato, cinque moduli", NRd / (V6b / D), 0.520211, tol=1e-5)
atteso("fs taglio con diagonali doppie", 2 * NRd / (V2 / D), 1.19869, tol=1e-5)
atteso("fs taglio, diagonali di 16", area(16) * fyd / (V2 / D), 1.06551, tol=1e-5)
atteso("fs taglio, diagonali di 14", area(14) * fyd / (V2 / D), 0.815774, tol=1e-5)
# With diagonals of 16 mm (inside 16..25) 26 of them connect.
PRret = min(0.8 * fu * area(16) / (gm2 * 1000), 0.29 * 256 * math.sqrt(fck * Ecm) / (gm2 * 1000))
atteso("fs connettori, diagonali di 16", 26 * PRret / Vld, 1.41462, tol=1e-5)
# Least support stirrups: ceil(min(225, h/4)), at most 24 top-chord diameters.
for h, fi in ((365, 16), (400, 16), (400, 4)):
    tt = min(math.ceil(min(225, h / 4)), 24 * fi)
    atteso("passo staffe d'appoggio", min(400, tt), [92, 100, 96])
    atteso("numero staffe d'appoggio", max(4, math.ceil(1.2 * h / tt) + 1), [6, 6, 6])

# ---- the same span as a reinforced-concrete section 300 x 500 ----
Hc, fcdb, fydb = 500.0, 0.85 * 21 / 1.5, 450 / 1.15


def mrd(Ac, yc, At, yt):
    d = Hc - yt

    def forze(x):
        a = min(0.8 * x, Hc)
        sc = max(-fydb, min(fydb, 200000 * 0.0035 * (x - yc) / x))
        st = max(-fydb, min(fydb, 200000 * 0.0035 * (d - x) / x))
        return a * B * fcdb, Ac * sc, At * st, a
    lo, hi = 1e-6, 5000.0
    for _ in range(200):
        m = (lo + hi) / 2
        C, Fc, Ft, _a = forze(m)
        if C + Fc - Ft < 0:
            lo = m
        else:
            hi = m
    C, Fc, Ft, a = forze((lo + hi) / 2)
    return (lo + hi) / 2, (C * (Hc / 2 - a / 2) + Fc * (Hc / 2 - yc) + Ft * (d - Hc / 2)) / 1e6


xpos, Mpos = mrd(As, ys, Ai, yi)
# The top bars near the neutral axis stay elastic: the balance is a
# quadratic in x, its root the closed form.
qa, qb, qc = 0.8 * B * fcdb, 200000 * 0.0035 * As - Ai * fydb, -200000 * 0.0035 * As * ys
xchiuso = (-qb + math.sqrt(qb * qb - 4 * qa * qc)) / (2 * qa)
# x = 53.5156 mm both ways (the code keeps no depth for these sections).
assert abs(xpos - xchiuso) < 1e-6 and abs(xpos - 53.5156) < 1e-3, (xpos, xchiuso)
atteso("MRd positivo CA", Mpos, 135.207, tol=1e-2)
atteso("fs flessione CA", Mpos / MEd, 1.50230, tol=1e-4)
xneg, Mneg = mrd(Ai, yi, As, ys)
atteso("MRd negativo CA", Mneg, 103.369, tol=1e-2)

# The lattice of a 500 mm section rises 465; end stirrups of 8 every 119.
alfa = math.atan(2 * 465 / 500)
d = Hc - yi
ca = 1 / math.tan(alfa)
VRsd_tra = math.sin(alfa) * (ca + 1) * 0.9 * d * 2 * area(12) / 500 * fydb / 1000
VRsd_st = 0.9 * d * 2 * area(8) / 119 * fydb / 1000
VRsd_cam = 0.9 * d * 2 * area(8) / 400 * fydb / 1000
VRcd_tra = (ca + 1) * 0.9 * d * B * 0.5 * fcdb / 2 / 1000
VRcd_st = 0.9 * d * B * 0.5 * fcdb / 2 / 1000
VRd = min(VRsd_tra + VRsd_st, max(VRcd_tra, VRcd_st))
VRd_cam = min(VRsd_tra + VRsd_cam, max(VRcd_tra, VRcd_st))
atteso("VRsd diagonali", VRsd_tra, 98.6061, tol=1e-2)
atteso("VRsd staffe", VRsd_st, 135.965, tol=1e-2)
atteso("VRcd diagonali", VRcd_tra, 564.443, tol=1e-2)
atteso("VRd", VRd, 234.571, tol=1e-2)
atteso("VRd in campata", VRd_cam, 139.056, tol=1e-2)
atteso("fs taglio CA estremi", VRd / 60, 3.90951, tol=1e-4)
# In the span the largest shear is at the section 60 cm from D: 20 x 240.
atteso("fs taglio CA campata", VRd_cam / 48, 2.89699, tol=1e-4)

# Stirrups of 12 every 50 at the ends: the struts decide, once.
VRsd_st12 = 0.9 * d * 2 * area(12) / 50 * fydb / 1000
atteso("VRsd staffe 12/50", VRsd_st12, 728.091, tol=1e-2)
atteso("VRd con staffe 12/50", min(VRsd_tra + VRsd_st12, max(VRcd_tra, VRcd_st)), 564.443, tol=1e-2)
assert abs(min(VRsd_tra + VRsd_st12, VRcd_tra + VRcd_st) - 826.697) < 0.01

# The struts' coefficient alpha_c (NTC 2018 §4.1.2.3.5.2) from the mean
# compression at the ends, on the strut resistance of vertical stirrups.
VRcd1 = 0.9 * (Hc - yi) * B * 0.5 * fcdb / 2 / 1000
for N in (-892.5, -17850, -53550, -107100, 20000):
    s = min(abs(min(0.0, N * 10 / (B * Hc))), fcdb)
    ac = 1.0
    if s >= 0.01 * fcdb:
        ac = 1 + s / fcdb
    if s >= 0.25 * fcdb:
        ac = 1.25
    if s >= 0.5 * fcdb:
        ac = 2.5 * (1 - s / fcdb)
    atteso("VRcd staffe con compressione media", ac * VRcd1, [367.085, 403.794, 458.857, 367.085, 367.085], tol=1e-2)

# Least stirrups of a TBS3 in the span, stirrups of 10 mm on 300 x 500.
assert 2 * area(10) / (1.5 * B) * 1000 > 334 and 1000 / 3 < 334 and 1000 / 3 > 333 and 0.8 * Hc > 334

# No creep: Es / Ecm; the short-term deflection 0.7 x 6 mm uncracked.
atteso("Ecm C30/37", Ecm, 32836.6, tol=0.1)
atteso("n senza viscosita", Es / Ecm, 6.39533, tol=1e-4)
atteso("M quasi permanente sotto Mcr", 5 * 300 * 300 / 2 / 10000 < Mcr, 1)
atteso("freccia a breve non fessurata", 0.7 * 6, 4.2, tol=1e-9)

# The concrete base of a TBS1 as a cantilever (NTC 2018 §4.1.2.3.4.2 and
# §4.1.2.3.5.1), a strip b = 100 cm: length (300 - 250) / 2, height 100,
# stirrups of 8 every 200 (five a metre) with 35 - 4 mm over their axis,
# so d = 100 - 31 - 4 mm; the heavier first-phase load, 6 daN/cm x 100 cm,
# at the tip with the factor 1.5. daN, cm.
lc, hc, cc = (300 - 250) / 20, 10.0, (35 - 8 / 2) / 10
dc = hc - cc - 0.4
Asc = 5 * math.pi * 0.8 ** 2 / 4
fcdc, fydc = 0.85 * 21 / 1.5 * 10, 450 / 1.15 * 10
xc = Asc * fydc / (0.8 * 100 * fcdc)
assert 0.0035 * (dc - xc) / xc > fydc / 2100000   # the bars yield
MRc = Asc * fydc * (dc - 0.4 * xc)
F = 100 * 6.0
VSc, MSc = 1.5 * F, 1.5 * F * lc
kk = min(1 + math.sqrt(200 / (dc * 10)), 2)
rho = Asc * 100 / (1000 * dc * 10)
v = max(0.18 * kk * (100 * rho * 21) ** (1 / 3) / 1.5, 0.035 * kk ** 1.5 * math.sqrt(21))
VRc = v * 1000 * dc * 10 / 10
atteso("luce mensola", lc, 2.5)
atteso("copriferro mensola", cc, 3.1, tol=1e-9)
atteso("carico sulla mensola", F, 600.0)
atteso("taglio di calcolo mensola", VSc, 900.0)
atteso("taglio resistente mensola", VRc, 3135.50, tol=1e-1)
atteso("momento di calcolo mensola", MSc, 2250.0)
atteso("momento resistente mensola", MRc, 59860.8, tol=1.0)
atteso("fs mensola", min(VRc / VSc, MRc / MSc), 3.48389, tol=1e-4)

# Hogging in the span: -30 kN m rare at 540 cm. The cracked section with
# the concrete compressed at the bottom, depth y from the bottom face.
yN = asse(B / 2, n * (As + Ai + Ap), n * (Ap * tp / 2 - As * H + As * ys - Ai * yi))
JN = B * yN ** 3 / 3 + n * (Ai * (yN - yi) ** 2 + Ap * (tp / 2 + yN) ** 2 + As * (H - yN - ys) ** 2)
ssN = n * 30e6 / JN * (H - yN - ys)
atteso("asse neutro momento negativo", yN, 49.1814, tol=1e-3)
atteso("inerzia fessurata momento negativo", JN, 1.05836e9, tol=2e4)
atteso("sigma correnti superiori, momento negativo", ssN, 135.126, tol=1e-2)
atteso("fs correnti superiori", 188 / max(ssN, ss), 1.39129, tol=1e-4)
atteso("fs tensioni con momento negativo", min(0.6 * fck / max(sc, 30e6 / JN * yN), 188 / ssN, 188 / si, 188 / sp,
                                                 0.45 * fck / max(sq, 20e6 / JN * yN)), 1.39129, tol=1e-4)
