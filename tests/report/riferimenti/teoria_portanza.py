#!/usr/bin/env python3
"""Hand references of tests/report/test_relazione_geotecnica_teoria.cpp.

The factors the bearing-capacity theory prints in its detailed layout, for a
footing on sand: phi' 30 deg, c' 0, gamma 18 kN/m3 above and below the base,
base 1 m deep, vertical centred load; the square footing 2 x 2 m for
Terzaghi, the rectangle B 2 m x L 3 m (B/L = 2/3, D/B = 0.5) for the others.
Each method by its own formulas:

- K. Terzaghi, "Theoretical Soil Mechanics", Wiley 1943, ch. XII:
    Nq = a^2 / (2 cos^2(45 + phi/2)),  a = e^((3 pi/4 - phi/2) tan phi)
    Nc = (Nq - 1) cot phi
    Ng = 1/2 tan phi (Kpg / cos^2 phi - 1), Kpg of phi 30 = 52 (Terzaghi's
         chart as tabulated by J. E. Bowles, "Foundation Analysis and
         Design", 5th ed., Table 4-2: Nc 37.2, Nq 22.5, Ng 19.7)
    square footing: qult = 1.3 c Nc + q Nq + 0.4 gamma B Ng, that is
         sc 1.3, sq 1 (the q term carries no shape factor), sg 0.8.
- G. G. Meyerhof, "Some recent research on the bearing capacity of
  foundations", Can. Geotech. J. 1(1), 1963:
    Nq = e^(pi tan phi) tan^2(45 + phi/2), Nc = (Nq - 1) cot phi,
    Ng = (Nq - 1) tan(1.4 phi); Kp = tan^2(45 + phi/2)
    sc = 1 + 0.2 Kp B/L, sq = sg = 1 + 0.1 Kp B/L (phi > 10)
    dc = 1 + 0.2 sqrt(Kp) D/B, dq = dg = 1 + 0.1 sqrt(Kp) D/B
- A. S. Vesic, "Bearing capacity of shallow foundations", Foundation
  Engineering Handbook, ch. 3, 1975:
    Ng = 2 (Nq + 1) tan phi; sc = 1 + (Nq/Nc) B/L, sq = 1 + (B/L) tan phi,
    sg = 1 - 0.4 B/L; dq = 1 + 2 tan phi (1 - sin phi)^2 D/B,
    dc = dq - (1 - dq)/(Nc tan phi), dg = 1
- J. Brinch Hansen, "A revised and extended formula for bearing
  capacity", DGI Bulletin 28, 1970:
    Ng = 1.5 (Nq - 1) tan phi; sc, sg as Vesic, sq = 1 + (B/L) sin phi;
    dc = 1 + 0.4 D/B,
    dq = 1 + 2 tan phi (1 - sin phi)^2 D/B, dg = 1
- EN 1997-1:2004 Annex D.4 (drained):
    Ng = 2 (Nq - 1) tan phi; sq = 1 + (B'/L') sin phi, sg = 1 - 0.3 B'/L',
    sc = (sq Nq - 1)/(Nq - 1); no depth factors
The inclination factors of a vertical load on level ground are 1.
Vesic's limit load: qlim = q Nq sq dq + 0.5 gamma B Ng sg dg (c = 0),
q = gamma D; kPa / 100 = daN/cm2.

The inertial factors (NTC 2018 7.11.5.3.1 and 7.11.3.5.2: kh = beta_s
amax/g, amax = S_S S_T ag, beta_s of Tab. 7.11.I; R. Paolucci and
A. Pecker, "Seismic bearing capacity of shallow strip foundations on dry
soils", Soils and Foundations 37(3), 1997):
    zq = zg = (1 - kh / tan phi)^0.35,  zc = 1 - 0.32 kh
for ag 0.25 g, S_S 1.2, S_T 1, ground type B (beta_s 0.28 for
0.2 < ag <= 0.4).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_relazione_geotecnica_teoria.cpp",)

phi = 30.0
t = math.tan(math.radians(phi))
s = math.sin(math.radians(phi))
g = 18.0
D = 1.0


def f2(v):
    return float("%.2f" % v)


# Terzaghi, square 2 x 2.
a = math.exp((3 * math.pi / 4 - math.radians(phi) / 2) * t)
NqT = a * a / (2 * math.cos(math.radians(45 + phi / 2)) ** 2)
NcT = (NqT - 1) / t
NgT = 0.5 * t * (52.0 / math.cos(math.radians(phi)) ** 2 - 1)
terzaghi = [NcT, NqT, NgT, 1.3, 1.0, 0.8]
print("Terzaghi Nc Nq Ng sc sq sg:", [f2(x) for x in terzaghi])
for v in terzaghi:
    atteso("Terzaghi Nc Nq Ng sc sq sg", f2(v), [37.16, 22.46, 19.73, 1.30, 1.00, 0.80], 1e-9)

B, L = 2.0, 3.0
BL = B / L
Nq = math.exp(math.pi * t) * math.tan(math.radians(45 + phi / 2)) ** 2
Nc = (Nq - 1) / t
Kp = math.tan(math.radians(45 + phi / 2)) ** 2

meyerhof = dict(Nc=Nc, Nq=Nq, Ng=(Nq - 1) * math.tan(math.radians(1.4 * phi)),
                sc=1 + 0.2 * Kp * BL, sq=1 + 0.1 * Kp * BL, sg=1 + 0.1 * Kp * BL,
                dc=1 + 0.2 * math.sqrt(Kp) * D / B, dq=1 + 0.1 * math.sqrt(Kp) * D / B,
                dg=1 + 0.1 * math.sqrt(Kp) * D / B)
dqV = 1 + 2 * t * (1 - s) ** 2 * D / B
vesic = dict(Nc=Nc, Nq=Nq, Ng=2 * (Nq + 1) * t, sc=1 + Nq / Nc * BL, sq=1 + BL * t, sg=1 - 0.4 * BL,
             dc=dqV - (1 - dqV) / (Nc * t), dq=dqV, dg=1.0)
hansen = dict(Nc=Nc, Nq=Nq, Ng=1.5 * (Nq - 1) * t, sc=1 + Nq / Nc * BL, sq=1 + BL * s, sg=1 - 0.4 * BL,
              dc=1 + 0.4 * D / B, dq=dqV, dg=1.0)
sqE = 1 + BL * s
ec7 = dict(Nc=Nc, Nq=Nq, Ng=2 * (Nq - 1) * t, sc=(sqE * Nq - 1) / (Nq - 1), sq=sqE, sg=1 - 0.3 * BL,
           dc=1.0, dq=1.0, dg=1.0)

ordine = ("Nc", "Nq", "Ng", "sc", "sq", "sg", "dc", "dq", "dg")
# Meyerhof, Vesic, Brinch Hansen, EN 1997-1 D.4: Nc Nq Ng sc sq sg dc dq dg.
for nome, f in (("Meyerhof", meyerhof), ("Vesic", vesic), ("Brinch Hansen", hansen), ("EN 1997-1 D.4", ec7)):
    print(nome, [f2(f[k]) for k in ordine])
    for k in ordine:
        atteso("fattori", f2(f[k]), [30.14, 18.40, 15.67, 1.40, 1.20, 1.20, 1.17, 1.09, 1.09,
                                     30.14, 18.40, 22.40, 1.41, 1.38, 0.73, 1.15, 1.14, 1.00,
                                     30.14, 18.40, 15.07, 1.41, 1.33, 0.73, 1.20, 1.14, 1.00,
                                     30.14, 18.40, 20.09, 1.35, 1.33, 0.80, 1.00, 1.00, 1.00], 1e-9)

# Vesic's limit load, daN/cm2.
v = vesic
qlim = (g * D * v["Nq"] * v["sq"] * v["dq"] + 0.5 * g * B * v["Ng"] * v["sg"] * v["dg"]) / 100
print("Vesic qlim daN/cm2:", qlim)
atteso("Vesic qlim", f2(qlim), 8.21, 1e-9)

# Inertial factors.
amax = 1.2 * 1.0 * 0.25
kh = 0.28 * amax
zq = (1 - kh / t) ** 0.35
zc = 1 - 0.32 * kh
print("kh", kh, "zc", zc, "zq = zg", zq)
atteso("zc", f2(zc), 0.97, 1e-9)
atteso("zq", f2(zq), 0.95, 1e-9)
