#!/usr/bin/env python3
"""Shear and torsion of the tie blocks of an RC column, by hand.

Column 30 x 50 cm, bars' axes 4 cm from the faces (4 D20 + 2 D16), C25/30
(fcd = 0.85 25/1.5), B450C (fyd = 450/1.15), ties D8 two legs each way at
100 mm, N = 0 (alpha_c = 1). Shear V1 = 5000 daN along y (depth 50), V2 =
8000 daN along x (depth 30). Torsion per block: head 80000, middle 120000,
foot 250000 daN cm (the block's largest |T|).

Units: daN, cm.  Every value is printed for the test.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_torsione_colonna.cpp", "tests/report/test_verifiche_pilastri_relazione.cpp")

import math

fcd = 0.85 * 250 / 1.5          # daN/cm2
fyd = 4500 / 1.15               # bars and ties
b, h = 30.0, 50.0
a = 4.0                         # bars' axis from the faces
aleg = math.pi * 0.8**2 / 4     # cm2, one D8 leg
s = 10.0                        # cm
legs = 2
AsL = 4 * math.pi * 2.0**2 / 4 + 2 * math.pi * 1.6**2 / 4   # cm2
cot_min, cot_max = 1.0, 2.5

# Shear, NTC 2018 §4.1.2.3.5.2 (4.1.27)-(4.1.28), z = 0.9 d, alpha = 90°:
# VRsd = 0.9 d Asw/s fyd cot; VRcd = 0.9 d bw alpha_c (0.5 fcd) cot/(1+cot^2).
# Direction 1 (V1 along y): d = 50 - 4 = 46, bw = 30; direction 2: d = 26, bw = 50.
dirs = [(46.0, 30.0), (26.0, 50.0)]
VEd = [5000.0, 8000.0]

def VRsd(i, c):
    d, bw = dirs[i]
    return 0.9 * d * legs * aleg / s * fyd * c

def VRcd(i, c):
    d, bw = dirs[i]
    return 0.9 * d * bw * 1.0 * 0.5 * fcd * c / (1 + c * c)

# Torsion, NTC 2018 §4.1.2.3.6: t = Ac/u >= 2 a; A, um of the mid-line.
t = max(b * h / (2 * (b + h)), 2 * a)
A = (b - t) * (h - t)
um = 2 * ((b - t) + (h - t))

def TRcd(c):   # (4.1.37): 2 A t f'cd cot/(1+cot^2), f'cd = 0.5 fcd
    return 2 * A * t * 0.5 * fcd * c / (1 + c * c)

def TRsd(c):   # (4.1.38): 2 A As/s fyd cot
    return 2 * A * aleg / s * fyd * c

def TRld(c):   # (4.1.39): 2 A sum(Al)/um fyd / cot
    return 2 * A * AsL / um * fyd / c


def governing(T, c):
    """Which resistance governs TRd: 'strut', 'ties' or 'bars'."""
    qVc = max(VEd[i] / VRcd(i, c) for i in range(2))
    qVs = max(VEd[i] / VRsd(i, c) for i in range(2))
    v = {"strut": TRcd(c) * (1 - qVc), "ties": TRsd(c) * (1 - qVs), "bars": TRld(c)}
    return min(v, key=v.get)

def usage(T, c):
    # One theta for shear and torsion; strut (4.1.40) TEd/TRcd + VEd/VRcd,
    # the hoop's outer leg carries its share of shear plus the torque's.
    strut = T / TRcd(c) + max(VEd[i] / VRcd(i, c) for i in range(2))
    ties = T / TRsd(c) + max(VEd[i] / VRsd(i, c) for i in range(2))
    bars = T / TRld(c)
    return max(strut, ties, bars)

def block(T):
    # Brute-force scan of cot theta, then a finer scan round the best.
    n = 15000
    cs = [cot_min + (cot_max - cot_min) * k / n for k in range(n + 1)]
    c = min(cs, key=lambda x: usage(T, x))
    lo, hi = max(cot_min, c - 2e-4), min(cot_max, c + 2e-4)
    cs = [lo + (hi - lo) * k / 4000 for k in range(4001)]
    c = min(cs, key=lambda x: usage(T, x))
    qVc = max(VEd[i] / VRcd(i, c) for i in range(2))
    qVs = max(VEd[i] / VRsd(i, c) for i in range(2))
    TRd = min(TRcd(c) * (1 - qVc), TRsd(c) * (1 - qVs), TRld(c))
    VRd = [min(VRcd(i, c) * (1 - T / TRcd(c)), VRsd(i, c) * (1 - T / TRsd(c))) for i in range(2)]
    inter = T / TRcd(c) + qVc
    Ast = T * s / (2 * A * fyd * c)      # one hoop leg every s for the torque
    Al = T * um * c / (2 * A * fyd)      # longitudinal steel of the torque
    return dict(gov=governing(T, c), cot=c, TRd=TRd, S=TRd / T, VRd1=VRd[0], VRd2=VRd[1], S1=VRd[0] / VEd[0],
                S2=VRd[1] / VEd[1], inter=inter, Stt=1 / inter, Ast=Ast, Al=Al)

print(f"tube t = {t:.4f} cm, A = {A:.4f} cm2, um = {um:.4f} cm")
atteso("tube t", t, 9.375, 9.37e-06)
atteso("A", A, 837.890625, 0.000838)
atteso("um", um, 122.5, 0.000122)
for name, T in (("head", 80000.0), ("middle", 120000.0), ("foot", 250000.0)):
    r = block(T)
    print(name, "T =", T)
    for k, v in r.items():
        print(f"  {k} = {v:.6g}" if not isinstance(v, str) else f"  {k} = {v}")
        (atteso("v", v, [2.3667, 291549, 3.64437, 25216.5, 19551.7, None, None, 0.469763, None, 0.0515483, 3.53702, 2.24367, 306365, 2.55304, 23225.5, 17302, None, None, 0.549612, None, 0.0815626, 5.02972, 2.01676, 335474, 1.3419, 15249.5, 11582.8, None, None, 0.807011, 1.24, 0.18904, 9.41887], 0.505) if not isinstance(v, str) else None)

# Failing blocks (all five sections with the same torque):
# ties D8 at 250 mm, T = 250000: the hoop governs, the strut holds;
# ties D8 at 30 mm, T = 1.4e6: the strut crushes (interaction above 1);
# ties D8 at 30 mm, T = 250000 with only 2 cm2 of longitudinal bars: the bars.
for name, T, passo, area in (("ties", 250000.0, 25.0, AsL), ("strut", 1.4e6, 3.0, AsL), ("bars", 250000.0, 3.0, 2.0)):
    s, AsL_keep, AsL = passo, AsL, area
    r = block(T)
    print(name, "T =", T, "s =", passo, "AsL =", area)
    atteso("AsL", area, [16.5876, 16.5876, None], 5.05e-05)
    for k, v in r.items():
        print(f"  {k} = {v:.6g}" if not isinstance(v, str) else f"  {k} = {v}")
        (atteso("v", v, [2.5, None, 0.172611, None, None, None, None, 0.931436, None, None, None, None, None, 0.320707, None, None, None, None, 2.70918, None, None, None, None, 107060, 0.428239, None, None, None, None, 0.642369, None, None, None], 0.505) if not isinstance(v, str) else None)
    s, AsL = 10.0, AsL_keep

# Damage limitation (SLD), the same ties D8 at 100 mm and the same formulas:
# V1 = 2500, V2 = 4000 daN; torque head 40000, middle 60000, foot 125000 daN cm.
s, VEd = 10.0, [2500.0, 4000.0]
for name, T in (("SLD head", 40000.0), ("SLD middle", 60000.0), ("SLD foot", 125000.0)):
    r = block(T)
    print(name, "T =", T)
    for k, v in r.items():
        print(f"  {k} = {v:.6g}" if not isinstance(v, str) else f"  {k} = {v}")
        (atteso("v", v, [2.3667, 345260, 8.63151, 28378.7, None, None, None, 0.234881, None, 0.0257741, None, 2.24367, 360076, 6.00126, 27968.8, None, None, None, 0.274806, 3.64, 0.0407813, None, 2.01676, 389185, 3.11348, 25131.5, None, None, None, 0.403505, None, 0.0945199, None], 0.505) if not isinstance(v, str) else None)

# Circular column D = 40 cm, 8 D16 on a circle of radius 15 cm (a = 5 cm),
# a D8 hoop every 100 mm, V1 = 3000, V2 = 4000 daN (resultant 5000 on the one
# web of both directions), T = 100000 daN cm everywhere.
# Web of the circle (Priestley, Seible, Calvi 1996, 5.3): d = D/2 + 2 rs/pi,
# bw = 0.9 D, the hoop's two legs at a slant: (pi/2) Asp.
D, rs = 40.0, 15.0
dc, bwc = D / 2 + 2 * rs / math.pi, 0.9 * D
dirs = [(dc, bwc), (dc, bwc)]
legs = math.pi / 2 / 1.0
def VRsd(i, c):
    d, bw = dirs[i]
    return 0.9 * d * (math.pi / 2) * aleg / s * fyd * c
s, VEd = 10.0, [5000.0, 5000.0]
t = max(D / 4, 2 * (D / 2 - rs))         # tube of the circle: Ac/u = D/4
A = math.pi * (D - t) ** 2 / 4
um = math.pi * (D - t)
AsL = 8 * math.pi * 1.6**2 / 4
r = block(100000.0)
print("circle T = 100000", f"t = {t}, A = {A:.4f}, um = {um:.4f}")
for k, v in r.items():
    print(f"  {k} = {v:.6g}" if not isinstance(v, str) else f"  {k} = {v}")
    (atteso("v", v, [2.13943, 310304, 3.10304, 14624, 14624, 2.9248, 2.9248, 0.452526, None, 0.0844936, 3.64], 0.505) if not isinstance(v, str) else None)
