#!/usr/bin/env python3
"""Sliding of a direct footing and of a whole building, for
test_slittamento_plinto.cpp.

Footing (NTC 2018 §6.4.2.1, Tab. 6.4.I: sliding γR = 1.1 in R3; EN 1997-1
6.5.3):
 drained   Rd = N·tan δ/γR, δ = 2/3·φ' (eq. 6.3; 6.5.3(10): the effective
           cohesion c' is neglected, δ = 2/3 φ' for a smooth precast base)
 undrained Rd = A'·cu/γR (eq. 6.4)
 A' = (B − 2ex)·(L − 2ey) (EC7 Annex D, effective foundation area).
Building (global equilibrium, NTC 2018 §7.2.1 / §6.2.4.1): per direction
 Rd = tan δ·N + A·adhesion + passive thrust, S = Rd/Vd, Vd = base shear +
 active thrusts; overturning about the pivot P: Mrib = |(Py − zG)·V| +
 |(Py − zSa)·Sa|, Mstab = |(Px − xG)·N| + |(Py − zSp)·Sp|.
 Base shear V = Σ (W_i + ψ2·Q_i)·Sa/g.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_slittamento_plinto.cpp",)

import math

# ---- footing 200 × 300, ex = 10 cm
B, L, ex, ey = 200.0, 300.0, 10.0, 0.0
fi, c, cu, gR = 30.0, 0.05, 0.5, 1.1
A = (B - 2 * ex) * (L - 2 * ey)
for V, N in ((15000.0, 60000.0), (25000.0, 60000.0)):
    Rb = A * cu / gR
    Rl = math.tan(math.radians(2 / 3 * fi)) * N / gR
    print(f"plinto V={V}: A'={A} breve Frd={Rb:.4f} cs={Rb / V:.6f}  lungo Frd={Rl:.4f} cs={Rl / V:.6f}")
    atteso("breve Frd", Rb, [24545.4545, 24545.4545], 5.05e-05)
    atteso("cs", Rb / V, [1.636364, 0.981818], 5.05e-07)
    atteso("lungo Frd", Rl, [19852.9219, 19852.9219], 5.05e-05)
    atteso("cs", Rl / V, [1.323528, 0.794117], 5.05e-07)
    # what counting A'·c' in the drained term gave (before)
    Rc = (math.tan(math.radians(2 / 3 * fi)) * N + A * c) / gR
    print(f"   prima, con A'c': lungo Frd={Rc:.4f} cs={Rc / V:.6f}")
# what the effective area B − e and no γR under the 2018 code gave (before)
A0 = (B - ex) * L
print(f"prima: breve cs={A0 * cu / 15000:.6f} lungo cs={(math.tan(math.radians(20)) * 60000 + A0 * c) / 15000:.6f}")

# ---- three-storey building
G1 = [300000.0, 280000.0, 200000.0]
G2 = [80000.0] * 3
Q = [60000.0, 60000.0, 20000.0]
psi2 = 0.3
g = 981.0
SaX, SaY = 0.25 * g, 0.20 * g
gG1, gG2, gQ = 1.0, 1.0, 0.3           # sliding and overturning factors
N = sum(a * gG1 + b * gG2 + q * gQ for a, b, q in zip(G1, G2, Q))
W = [a + b for a, b in zip(G1, G2)]
Vx = sum((w + psi2 * q) * SaX / g for w, q in zip(W, Q))
Vy = sum((w + psi2 * q) * SaY / g for w, q in zip(W, Q))
area, delta = 300000.0, 30.0
fp = 0.5                               # passive factor, sliding and overturning
# thrusts: wall 1 active +X 40000 at z 150, wall 2 passive +X 90000 at z 100
# (resists X−), wall 3 active −Y 30000 at z 120
Sa = {'X+': (40000.0, 150.0), 'X-': (0, 0), 'Y+': (0, 0), 'Y-': (30000.0, 120.0)}
Sp = {'X+': (0, 0), 'X-': (90000.0 * fp, 100.0), 'Y+': (0, 0), 'Y-': (0, 0)}
V = {'X+': Vx, 'X-': Vx, 'Y+': Vy, 'Y-': Vy}
perni = {'X+': (600.0, -50.0), 'X-': (-600.0, -50.0), 'Y+': (500.0, -50.0), 'Y-': (-500.0, -50.0)}
xG = yG = 0.0
zG = 500.0
print(f"N={N:.2f} Vx={Vx:.4f} Vy={Vy:.4f}")
atteso("Vx", Vx, 265500, 0.266)
atteso("Vy", Vy, 212400, 0.212)
for dlt, ad, nome in ((delta, 0.0, "lungo"), (0.0, 0.2, "breve")):
    for d in ('X+', 'X-', 'Y+', 'Y-'):
        Vd = V[d] + Sa[d][0]
        Rd = math.tan(math.radians(dlt)) * N + area * ad + Sp[d][0]
        print(f"scorrimento {nome} {d}: Vd={Vd:.4f} Rd={Rd:.4f} S={Rd / Vd:.6f} {'ok' if round(Rd / Vd, 2) > 1.1 else 'NO'}")
        atteso("Vd", Vd, [305500, 265500, 212400, 242400, 305500, 265500, 212400, 242400], 0.305)
        atteso("S", Rd / Vd, [2.007025, 2.478893, 2.886751, 2.52948, 0.196399, 0.39548, 0.282486, 0.247525], 5.05e-07)
for d in ('X+', 'X-', 'Y+', 'Y-'):
    px, py = perni[d]
    pos = xG if d[0] == 'X' else yG
    Mr = abs((py - zG) * V[d]) + abs((py - Sa[d][1]) * Sa[d][0])
    Ms = abs((px - pos) * N) + abs((py - Sp[d][1]) * Sp[d][0])
    print(f"ribaltamento {d}: Mrib={Mr:.2f} Mstab={Ms:.2f} S={Ms / Mr:.6f}")
    atteso("Mrib", Mr, [154025000, None, None, None], 154)
    atteso("Mstab", Ms, [None, 643950000, None, None], 644)
    atteso("S", Ms / Mr, [4.136991, 4.409861, 4.545455, 4.355315], 5.05e-07)

# ---- the A2 pass with the M2 soil factors (EN 1997-1 DA1 combination 2,
# Annex A Table A.4: gamma_phi' = 1.25, gamma_cu = 1.4, sliding R1 = 1.0;
# NTC 2008 / 2018 approach 1 combination 2, Tab. 6.2.II and Tab. 6.4.I:
# the same M2 factors, sliding R2 = 1.1)
V1, N1, V2, N2 = 8000.0, 60000.0, 9000.0, 55000.0
fi_d = math.degrees(math.atan(math.tan(math.radians(30.0)) / 1.25))
R1 = math.tan(math.radians(2 / 3 * 30.0)) * N1 / 1.0
print(f"A2: phi'd={fi_d:.4f}  pass 1 Frd={R1:.4f} cs={R1 / V1:.6f}")
for gR2 in (1.0, 1.1):
    R2 = math.tan(math.radians(2 / 3 * fi_d)) * N2 / gR2
    print(f"  gR2={gR2}: pass 2 Frd={R2:.4f} cs={R2 / V2:.6f}")
    atteso("A2 Frd", R2, [16320.4822, 14836.8020], 5.05e-04)
    atteso("A2 cs", R2 / V2, [1.813387, 1.648534], 5.05e-07)
    # without the M2 factors (before): the characteristic phi'
    R2k = math.tan(math.radians(2 / 3 * 30.0)) * N2 / gR2
    print(f"  without M2: Frd={R2k:.4f} cs={R2k / V2:.6f}")
