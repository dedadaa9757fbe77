#!/usr/bin/env python3
"""Butt-welded splice of two I members of one profile end to end, by hand.

Full-penetration butt welds on both flanges and the web: their resistance
is that of the weaker part joined (EN 1993-1-8 4.7.1(1)), so the section of
the profile at the cut is checked with the weaker steel, gamma_M0 1.05
(NTC 2018 Tab. 4.2.VII). Lengths in mm, forces in N, moments in N mm.

Section without its root fillets (safe side): A = 2 b tf + hw tw,
hw = h - 2 tf; Iy = (b h^3 - (b - tw) hw^3) / 12, Wel,y = 2 Iy / h;
Iz = (2 tf b^3 + hw tw^3) / 12, Wel,z = 2 Iz / b; shear areas
(EN 1993-1-1 6.2.6(3)): Av,z = hw tw + (tw + 2 r) tf (a rolled I, eta 1),
Av,y = 2 b tf; It = (2 b tf^3 + hw tw^3) / 3.
Class 3 limits (EN 1993-1-1 Table 5.2), eps = sqrt(235 / fy): the web
c = hw - 2 r with psi from its end stresses, c/t <= 42 eps / (0.67 +
0.33 psi) for psi > -1, 62 eps (1 - psi) sqrt(-psi) otherwise; the flange
outstand c = (b - tw - 2 r) / 2, c/t <= 14 eps when compressed.
Torsion (6.2.7(9), eq. 6.26): tau_t = Mt t / It, Vpl,T,Rd =
sqrt(1 - tau_t / (1.25 fy / (sqrt3 gamma_M0))) Vpl,Rd; MtRd = It / tmax *
fy / (sqrt3 gamma_M0). Shear over half its resistance (6.2.8(3), (4)):
rho = (2 VEd / Vpl,T,Rd - 1)^2, (1 - rho) fy on the whole section (safe
side). Axial force with both moments linearly (6.2.1(7), eq. 6.2):
|N| / NRd + My / My,Rd + Mz / Mz,Rd <= 1, elastic resistances.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0 = 1.05
R3 = math.sqrt(3)


def progetta(h, b, tw, tf, r, fy, Nmax, Nmin, M, Mz, V, Vy, Mt):
    hw = h - 2 * tf
    A = 2 * b * tf + hw * tw
    Iy = (b * h ** 3 - (b - tw) * hw ** 3) / 12
    Iz = (2 * tf * b ** 3 + hw * tw ** 3) / 12
    Wy, Wz = 2 * Iy / h, 2 * Iz / b
    Avz = max(hw * tw + (tw + 2 * r) * tf, hw * tw)
    Avy = 2 * b * tf
    It = (2 * b * tf ** 3 + hw * tw ** 3) / 3
    eps = math.sqrt(235 / fy)
    cw, cf = hw - 2 * r, (b - tw - 2 * r) / 2
    limA = limF = 0
    for N in (Nmax, Nmin):
        s1 = -N / A + M * cw / (2 * Iy)
        s2 = -N / A - M * cw / (2 * Iy)
        if s1 > 0:
            psi = s2 / s1
            lim = 42 * eps / (0.67 + 0.33 * psi) if psi > -1 else 62 * eps * (1 - psi) * math.sqrt(-psi)
            limA = min(limA, lim) if limA > 0 else lim
        if -N / A + M * h / (2 * Iy) + Mz * b / (2 * Iz) > 0:
            limF = 14 * eps
    out = dict(A=A, Wy=Wy, Wz=Wz, Avz=Avz, Avy=Avy, It=It, snA=cw / tw, snF=cf / tf, limA=limA, limF=limF)
    if (limA > 0 and cw / tw > limA) or (limF > 0 and cf / tf > limF):
        out["classe4"] = True
        return out
    fd = fy / GM0
    MtRd = It / max(tf, tw) * fd / R3
    tauW, tauF = Mt * tw / It, Mt * tf / It
    Vpl, Vy_Rd = Avz * fd / R3, Avy * fd / R3
    VplT = math.sqrt(1 - tauW / (1.25 * fd / R3)) * Vpl
    VyT = math.sqrt(1 - tauF / (1.25 * fd / R3)) * Vy_Rd

    def rho(v, vr):
        return (2 * v / vr - 1) ** 2 if v > 0.5 * vr else 0.0
    rh = min(1.0, max(rho(V, VplT), rho(Vy, VyT)))
    fr = (1 - rh) * fd
    NRd, MyRd, MzRd = A * fr, Wy * fr, Wz * fr
    u = max(abs(N) / NRd + M / MyRd + Mz / MzRd for N in (Nmax, Nmin))
    out.update(MtRd=MtRd, Vpl=Vpl, VplT=VplT, VyT=VyT, rho=rh, NRd=NRd, MyRd=MyRd, MzRd=MzRd, u=u,
               rV=V / VplT, rVy=Vy / VyT, rMt=Mt / MtRd, classe4=False)
    return out


HEB200 = (200, 200, 9, 15, 18)
IPE300 = (300, 150, 7.1, 10.7, 15)
IPE600 = (600, 220, 12, 19, 24)

# A: two HEB 200 columns S275 (the test's first case): N 50 / -600 kN,
# M 40 kNm, Mz 5 kNm, V 30 kN, Vy 5 kN, Mt 0.2 kNm.
a = progetta(*HEB200, 275, 50e3, -600e3, 40e6, 5e6, 30e3, 5e3, 0.2e6)
atteso("A: A (mm2)", a["A"], 7530.0, 1e-6)
atteso("A: Wel,y (mm3)", a["Wy"], 551347.5, 0.5)
atteso("A: web limit", a["limA"], 51.7722, 5e-4)
atteso("A: u", a["u"], 0.676650, 5e-6)
atteso("A: V / Vpl,T,Rd", a["rV"], 0.0908616, 5e-6)
atteso("A: Mt / MtRd", a["rMt"], 0.0403815, 5e-6)
# B: two IPE 300 beams S275: N +/- 20 kN, M 120 kNm, V 150 kN.
bb = progetta(*IPE300, 275, 20e3, -20e3, 120e6, 0, 150e3, 0, 0)
atteso("B: u", bb["u"], 0.873919, 5e-6)
atteso("B: Vpl,Rd (N)", bb["Vpl"], 359130.15, 0.5)
atteso("B: rho", bb["rho"], 0.0, 1e-12)
# C: the same under V 250 kN: rho = (2 V / Vpl - 1)^2, the section fails.
c = progetta(*IPE300, 275, 20e3, -20e3, 120e6, 0, 250e3, 0, 0)
atteso("C: rho", c["rho"], 0.153862, 5e-6)
atteso("C: u", c["u"], 1.032833, 5e-6)
# D: IPE 600 S275 under 500 kN of compression alone: web c/t above 42 eps.
dd = progetta(*IPE600, 275, -500e3, -500e3, 0, 0, 0, 0, 0)
atteso("D: web c/t", dd["snA"], 42.8333, 5e-4)
atteso("D: web limit", dd["limA"], 38.8256, 5e-4)
assert dd["classe4"]
# Weld lengths of a cut 10 degrees off square in plan: b / cos 10.
atteso("IPE 300 flange weld at 10 deg (mm)", 150 / math.cos(math.radians(10)), 152.3, 0.05)
