#!/usr/bin/env python3
"""Hand references of tests/checks/test_plinti_pali.cpp: a cap on four piles.

1. Pile loads of a rigid cap (piles as points, the cap does not deform):
       P_k = N/n + My x_k / sum(x^2) - Mx y_k / sum(y^2)
   with the moments at the base of the cap, My_b = My + H Tx, Mx_b = Mx - H Ty
   (H cap height) and the cap's own weight W in N, at the centre. A positive
   Mx moves the resultant towards -y, hence the minus sign. Four piles at
   (-100, 100), (100, 100), (100, -100), (-100, -100) cm (type "4 piles on a
   circle" of radius 100 sqrt 2), cap 300 x 300 x 100 cm (W = 22500 daN).
   When a pile would be pulled it takes no load and the other three, a
   statically determinate set, balance N and the two moments.
2. Axial capacity of the most loaded pile (bored, D 60, L 1200, head 100 cm
   below the top of the layers) on two strata with Bowles' static formula
   of the program's method (pali_verticale.py beside this file), NTC 2018
   par. 6.4.3.1.1: Rc,k = Rc,cal / xi (one soil profile, xi = 1.70, Tab.
   6.4.IV), Rc,d = Rb,k / 1.35 + Rs,k / 1.15 - W_pile (Tab. 6.4.II, R3).
3. Lateral capacity, Broms (1964) with the head restrained by the cap, the
   smallest of the short, intermediate and long mechanisms, cohesionless
   reaction 3 Kp sigma'v(L)/L D z, Kp of Rankine on the mean phi over the
   soil the pile crosses (from its head, 100 cm below the top of the layers,
   down to its tip: the layers above the head give it nothing),
   divided by xi = 1.70 (one soil profile, Tab. 6.4.IV, par. 6.4.3.1.2 taking
   the rules of par. 6.4.3.1.1) and gamma_T = 1.3 (NTC 2018 Tab. 6.4.VI); the
   shear of each pile is the cap's shear over 4.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_plinti_pali.cpp",)

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pali_verticale import statica, per_parti  # noqa: E402

PALI = [(-100.0, 100.0), (100.0, 100.0), (100.0, -100.0), (-100.0, -100.0)]
H = 100.0
W = 300 * 300 * H * 0.0025


def carichi(N, Mx, My, Tx, Ty):
    Nb = N + W
    Myb = 100 * My + H * Tx
    Mxb = 100 * Mx - H * Ty
    sx = sum(x * x for x, _ in PALI)
    sy = sum(y * y for _, y in PALI)
    return Nb, [Nb / 4 + Myb * x / sx - Mxb * y / sy for x, y in PALI]


Nb, P = carichi(200000, 15000, 30000, 2000, 0)
print(f"W = {W:.1f}, N_b = {Nb:.1f}; loads: " + ", ".join(f"{p:.2f}" for p in P))
atteso("W", W, 22500, 0.0225)
[atteso("p", p, [43875, 59875, 67375, 51375], 0.0674) for p in P]

# A pulled pile: N 50000, Mx = My = 48000 daN m, no shear.
Nb2, P2 = carichi(50000, 48000, 48000, 0, 0)
print("all four: " + ", ".join(f"{p:.2f}" for p in P2))
# Pile 1 leaves; piles 2, 3, 4 balance N_b, My_b = N_b xr and Mx_b (y of the
# resultant yr = -Mx_b / N_b): three equations in three loads.
xr, yr = 4.8e6 / Nb2, -4.8e6 / Nb2
A = [[1, 1, 1], [100, 100, -100], [100, -100, -100]]
b = [Nb2, Nb2 * xr, Nb2 * yr]


def solve3(A, b):
    import copy
    M = [r[:] + [v] for r, v in zip(copy.deepcopy(A), b)]
    for i in range(3):
        p = max(range(i, 3), key=lambda r: abs(M[r][i]))
        M[i], M[p] = M[p], M[i]
        for r in range(3):
            if r != i:
                f = M[r][i] / M[i][i]
                M[r] = [a - f * c for a, c in zip(M[r], M[i])]
    return [M[i][3] / M[i][i] for i in range(3)]


print("pile 1 out: P2, P3, P4 = " + ", ".join(f"{p:.2f}" for p in solve3(A, b)))
[atteso("p", p, [12250, 48000, 12250], 0.048) for p in solve3(A, b)]

# ---------------------------------------------------------------- capacity
STRATI2 = [
    dict(sp=500, c=0.0, fi=28, g=0.0018, gs=0.0009, cu=0.0, ocr=1.0),
    dict(sp=1000, c=0.0, fi=34, g=0.0019, gs=0.00095, cu=0.0, ocr=1.0),
]
V, D, L = 100.0, 60.0, 1200.0
Pmax = max(P)
r = statica(STRATI2, 0, 0, False, 1e9, 1, 1.0, V, D, L, [Pmax])
print(f"calculated: Qb={r['Qb']:.2f} Qs={r['Qs']:.2f} W={r['W']:.2f}")
d = per_parti(r, 1.35, 1.15, 1.25, 1, 1.7)
print(f"NTC 2018 R3: Qb={d['Qb']:.2f} Qs={d['Qs']:.2f} Qlim={d['Qlim']:.2f} SF={d['SF']:.6f} (N = {Pmax:.2f})")
atteso("NTC 2018 R3: Qb", d['Qb'], 205568.82, 0.00505)
atteso("Qs", d['Qs'], 27304.22, 0.00505)
atteso("Qlim", d['Qlim'], 224390.73, 0.00505)
atteso("SF", d['SF'], 3.330475, 5.05e-07)
big = (1.5e6 + W) / 4
rb = per_parti(statica(STRATI2, 0, 0, False, 1e9, 1, 1.0, V, D, L, [big]), 1.35, 1.15, 1.25, 1, 1.7)
print(f"N 1500000 centred, pile load {big:.2f}: SF={rb['SF']:.6f} (fails, code 130)")
atteso("SF", rb['SF'], 0.589532, 5.05e-07)

# ---------------------------------------------------------------- lateral
used = [(400.0, 28.0), (800.0, 34.0)]          # layers from the head down to the tip
fm = sum(h * f for h, f in used) / L
s = math.sin(math.radians(fm))
Kp = (1 + s) / (1 - s)
sv = 0.0018 * 400 + 0.0019 * 800                # sigma'v at the tip from the head, no water
p = 3 * Kp * sv / L * D
My = 2.0e6
corto = p * L * L / 2
inter = p * L * L / 6 + My / L
lungo = (3 * My * math.sqrt(p / 2)) ** (2 / 3)
Hu = min(corto, inter, lungo)
print(f"lateral: phi_m={fm:.4f} Kp={Kp:.6f} p={p:.6f} short={corto:.1f} intermediate={inter:.1f} "
      f"long={lungo:.2f}; Hult/(1.7 1.3)={Hu / 2.21:.3f}; SF at {2000 / 4:.0f} daN={Hu / 2.21 / 500:.6f}")
atteso("Hult/(1.7 1.3)", Hu / (1.7 * 1.3), 12217.350, 0.000505)
atteso("daN", Hu / (1.7 * 1.3) / 500, 24.4347, 5.05e-07)
atteso("21000 daN a pile", Hu / (1.7 * 1.3) / 21000, 0.581779, 5.05e-07)

# ---------------------------------------------------------------- the run
# A column 30 x 30 x 300 cm on the same cap (four piles of the model at one
# diameter from the edges: (+-90, +-90)), 200000 daN of permanent load, the
# cap shifted 20 cm along +x under the column (the column stands at x = -20
# on the cap); ultimate set A1: gamma_G1 = 1.3 (NTC
# 2018 Tab. 2.6.I) on the load, the column and the cap. The cap's weight
# acts at its centre, only the column's force is off it.
col = 30 * 30 * 300 * 0.0025
Ncol = 1.3 * (200000 + col)
Nrun = Ncol + 1.3 * W
Mrun = Ncol * -20.0
xs = [-90.0, 90.0, 90.0, -90.0]
Prun = [Nrun / 4 + Mrun * x / (4 * 90.0 ** 2) for x in xs]
print(f"run: N = {Nrun:.2f}, My = {Mrun:.2f} daN cm; loads " + ", ".join(f"{p:.3f}" for p in Prun))
atteso("run: N", Nrun, 290127.5, 0.29)
[atteso("p", p, [87025.069, 58038.681, 58038.681, 87025.069], 0.000505) for p in Prun]
rr = per_parti(statica(STRATI2, 0, 0, False, 1e9, 1, 1.0, V, D, L, [max(Prun)]), 1.35, 1.15, 1.25, 1, 1.7)
print(f"run: most loaded pile {max(Prun):.3f}, SF={rr['SF']:.6f}")
atteso("run: most loaded pile", max(Prun), 87025.069, 0.000505)
atteso("SF", rr['SF'], 2.578461, 5.05e-07)

# ---------------------------------------------------------------- the cap
# The cap on piles as a cantilever carrying the most loaded pile (beam model
# of the cap): Md = Ra |N max|, section 2 (R + Rp) = 100 cm wide, 100 cm
# high, the tie's axis at the clear cover of 5 cm plus half its bar (the
# model's cover is to the outermost bar, EN 1992-1-1 4.4.1.1(1), NTC 2018
# par. 4.1.6.1.3): with the 26 mm bars laid d = 100 - 5 - 1.3 = 93.7 cm
# (the depth taken on the bars laid; 95 cm before, the cover taken as the
# axis); tension steel As = Md / (0.89 fyd d) (lever arm 0.89 d),
# at least 0.1 % of the section (NTC 2018). C25/30: fck 250 daN/cm2,
# fcd = 0.85 fck / 1.5; B450C: fyd = 4500 / 1.15.
# Shear of the most loaded pile (NTC 2018 par. 4.1.2.3.5.1, no shear steel
# CRd,c = 0.18/1.6 as the program takes it, vmin = 0.035 k^1.5 fck^0.5) on
# the width 150 cm (half the cap's side); above it the concrete keeps 0.4
# VRd,c... then 45 degree bent-up bars carry Vd over the span a = min(Ra,
# 186 cm): Aw = Vd a / (0.70711 0.9 d fyd 2) + 0.5.
fck, fcd, fyd = 250.0, 0.85 * 250 / 1.5, 4500 / 1.15
Ra = 100 * math.sqrt(2)
Nmax = max(P)
Md = Ra * Nmax
dd = 100.0 - 5.0 - 26 / 20
As = max(Md / (0.89 * fyd * dd), 2.0, 0.001 * 100 * 100)
print(f"cap: Md = {Md:.2f} daN cm, As = {As:.4f} cm2")
atteso("cap: Md", Md, 9528263.88, 9.53)
atteso("As", As, 29.1991, 5.05e-05)
fckN = 0.0980665 * fck
kk = min(1 + math.sqrt(200 / (10 * dd)), 2.0)
rho = min(0.02, As / (150 * dd))
vmin = 0.035 * kk ** 1.5 * math.sqrt(fckN)
VRdc = max(0.18 / 1.6 * kk * (100 * rho * fckN) ** (1 / 3) * 1500 * 950 / 10, vmin * 1500 * 950 / 10)
VRdc = min(VRdc, 0.9 * 150 * dd * 0.5 * fcd)
a = min(Ra, round(Ra + 30 + 20 - 5))
br = 0.70711 * 0.9 * dd * fyd * 2
Aw = Nmax / br * a + 0.5
print(f"cap shear: VRd,c = {VRdc:.2f} < Vd = {Nmax:.0f}; a = {a:.4f}, Aw = {Aw:.6f} cm2, "
      f"VRd = {br * Aw / a:.2f}, cs = {br * Aw / a / Nmax:.6f}")
atteso("Aw", Aw, 20.917381, 2.06e-05)
atteso("cs", br * Aw / a / Nmax, 1.024489, 5.05e-07)
# A cap on two piles (Ra = 100 cm, the same R, Rp and H: 300 x 100 x 100 cm,
# W = 300 100 100 0.0025 = 7500 daN) under 200000 daN: each pile (200000 +
# W) / 2 = 103750 daN, Md = Ra 103750. Its sheet closes two sets of
# stirrups round the tie, each outermost at the cover (EN 1992-1-1
# 4.4.1.1(1): the cover is to the outermost bar, here a stirrup): the 8 mm
# suspension stirrups (Pos F) and the vertical stirrups of the body (Pos
# A, the plinth preferences' hoop diameter). The tie's bars rest on the
# thicker of the two, so their axis lies at the cover, that stirrup and
# half a bar: with the 26 mm bars laid d = 100 - 5 - max(phiA, 0.8) - 1.3:
# 92.9 cm with Pos A up to 8 mm (93.7 before the stirrups, the tie on the
# cover with the stirrup's face in it), 92.5 cm with Pos A of 12 mm (92.9
# before, Pos A left out); As = Md / (0.89 fyd d); 5 bars of the band
# would need 30 mm, over the largest 26, so 7 of 26 (37.17 cm2) each time.
N2 = (200000 + 300 * 100 * 100 * 0.0025) / 2
Md2 = 100 * N2
atteso("two-pile Md", Md2, 10375000, 1e-3)

def tirante_due_pali(fiA):
    d2 = 100.0 - 5.0 - max(fiA, 8) / 10 - 26 / 20
    As2 = Md2 / (0.89 * fyd * d2)
    print(f"two-pile cap, Pos A {fiA} mm: Md = {Md2:.2f}, d = {d2:.4f}, As = {As2:.4f} cm2 "
          f"(the tie on the suspension stirrups alone: d = 92.9, As = {Md2 / (0.89 * fyd * 92.9):.4f})")
    assert 7 * math.pi * 2.6**2 / 4 >= As2 > 5 * math.pi * 2.6**2 / 4
    return d2, As2


d2, As2 = tirante_due_pali(0)
atteso("two-pile d, no Pos A", d2, 92.9, 1e-9)
atteso("two-pile As, no Pos A", As2, 32.0677, 5e-5)
d2, As2 = tirante_due_pali(8)
atteso("two-pile d, Pos A 8", d2, 92.9, 1e-9)
atteso("two-pile As, Pos A 8", As2, 32.0677, 5e-5)
d2, As2 = tirante_due_pali(12)
atteso("two-pile d, Pos A 12", d2, 92.5, 1e-9)
atteso("two-pile As, Pos A 12", As2, 32.2064, 5e-5)
Pp = (4.0e6 + W) / 4
Asp = Ra * Pp / (0.89 * fyd * dd)
print(f"cap under 4000000 daN: pile {Pp:.0f}, As = {Asp:.2f}, As + As/2 = {1.5 * Asp:.1f} cm2 > 6 % = 600 cm2")

# ---------------------------------------------------------------- no tension
# Seven piles (a hexagon of radius 120 cm and one at the centre, whole
# centimetres), N = 100000 daN with its resultant at (70, 30) cm: the piles
# are springs that the rigid cap presses and never pulls. Every set of
# pressed piles is tried: the answer is the one whose plane presses all of
# its piles (P >= 0) and lifts off all the others (plane <= 0).
import itertools
H7 = [(0.0, 0.0), (-60.0, 104.0), (60.0, 104.0), (120.0, 0.0), (60.0, -104.0), (-60.0, -104.0), (-120.0, 0.0)]


def plane(sub, N, xr, yr):
    m = len(sub)
    xc = sum(H7[k][0] for k in sub) / m
    yc = sum(H7[k][1] for k in sub) / m
    sxx = sum((H7[k][0] - xc) ** 2 for k in sub)
    syy = sum((H7[k][1] - yc) ** 2 for k in sub)
    sxy = sum((H7[k][0] - xc) * (H7[k][1] - yc) for k in sub)
    det = sxx * syy - sxy * sxy
    if det < 1e-6:
        return None
    ex, ey = xr - xc, yr - yc
    b = N * (ex * syy - ey * sxy) / det
    c = N * (ey * sxx - ex * sxy) / det
    return lambda x, y: N / m + b * (x - xc) + c * (y - yc)


sol = []
for r in range(3, 8):
    for sub in itertools.combinations(range(7), r):
        w = plane(sub, 100000.0, 70.0, 30.0)
        if w is None:
            continue
        v = [w(*H7[k]) for k in range(7)]
        if all(v[k] >= -1e-6 for k in sub) and all(v[k] <= 1e-6 for k in range(7) if k not in sub):
            sol.append((sub, [v[k] if k in sub else 0.0 for k in range(7)]))
for sub, v in sol:
    print("no tension, pressed piles", [k + 1 for k in sub], ": " + ", ".join(f"{p:.4f}" for p in v))
    [atteso("p", p, [9081.1966, 6068.3761, 34871.7949, 37884.6154, 12094.0171, None, None], 0.0379) for p in v]

# ---------------------------------------------------------------- section
# Compression of the pile's concrete section (NTC 2018 par. 7.2.5): N up to
# 0.45 fcd Ac, Ac = pi 60^2 / 4, whole daN.
Ac = math.pi * 60 ** 2 / 4
Nrd = math.floor(Ac * 0.45 * fcd)
print(f"section: Nrd = {Nrd}, SF at {max(P):.0f} = {Nrd / max(P):.6f}, at {big:.0f} = {Nrd / big:.6f}")
atteso("section: Nrd", Nrd, 180248, 0.18)

# ---------------------------------------------------------------- two piles
# Two piles on the y axis 120 cm from the centre (cap 100 x 340 x 100 cm,
# W = 8500 daN), N = 20000 daN, Mx = 60000 daN m: the lever rule
# P = N_b/2 -+ Mx_b/(2 Ra) pulls one pile. Its capacity in tension: 70 % of
# the shaft over gamma_st = 1.25 plus the pile's weight (NTC 2018 R3,
# xi 1.70); the pressed one as above; the smaller safety factor governs.
Nb2p = 20000 + 100 * 340 * 100 * 0.0025
P1, P2 = Nb2p / 2 - 6.0e6 / 240, Nb2p / 2 + 6.0e6 / 240
rt = per_parti(statica(STRATI2, 0, 0, False, 1e9, 1, 1.0, V, D, L, [P1]), 1.35, 1.15, 1.25, 1, 1.7)
rc2 = per_parti(statica(STRATI2, 0, 0, False, 1e9, 1, 1.0, V, D, L, [P2]), 1.35, 1.15, 1.25, 1, 1.7)
print(f"two piles: P1 = {P1:.1f}, P2 = {P2:.1f}; tension Qs={rt['Qs']:.2f} Qlim={rt['Qlim']:.2f} SF={rt['SF']:.6f}; "
      f"compression SF={rc2['SF']:.6f}")
atteso("two piles: P1", P1, -10750, 0.0107)
atteso("P2", P2, 39250, 0.0393)
atteso("tension Qs", rt['Qs'], 25119.88, 0.00505)
atteso("Qlim", rt['Qlim'], 33602.18, 0.00505)
atteso("SF", rt['SF'], 3.125784, 5.05e-07)

# ---------------------------------------------------------------- head below ground
# The same pile with its head 500 cm down, at the bottom of a clay layer
# (cu 1 daN/cm2) over 1200 cm of sand (phi 34, gamma 0.0019 daN/cm3): the
# pile crosses only the sand, so Broms' cohesionless mechanisms with the
# sand alone govern. Reading the layers from the top of the table would
# have taken the clay and its cohesive mechanisms instead.
s34 = math.sin(math.radians(34.0))
Kp34 = (1 + s34) / (1 - s34)
p34 = 3 * Kp34 * (0.0019 * 1200) / L * D
Hu34 = min(p34 * L * L / 2, p34 * L * L / 6 + My / L, (3 * My * math.sqrt(p34 / 2)) ** (2 / 3))
print(f"head 500 cm down in sand: Kp={Kp34:.6f} p={p34:.6f} Hult/(1.7 1.3)={Hu34 / 2.21:.3f}")
atteso("Hult/(1.7 1.3)", Hu34 / (1.7 * 1.3), 12635.459, 0.000505)

# ---------------------------------------------------------------- damage-limit set of the cap
# The tie laid by the ultimate design, 6 bars of 26 mm over the band
# B = 2 (R + Rp) = 100 cm, d = 100 - 5 - 1.3 = 93.7 cm, checked under the damage-limit set with
# the same strengths: rectangular stress block (NTC 2018 par. 4.1.2.3.4.2,
# depth 0.8 x, fcd = 0.85 fck / 1.5), compression bars left out:
#   x = As fyd / (0.8 B fcd),  MRd = As fyd (d - 0.4 x),  Md = Ra N max.
As6 = 6 * math.pi * 2.6**2 / 4
fyd_, fcd_ = 4500 / 1.15, 0.85 * 250 / 1.5
x_ = As6 * fyd_ / (0.8 * 100 * fcd_)
MRd_ = As6 * fyd_ * (100 - 5 - 26 / 20 - 0.4 * x_)
Ra_ = 100 * math.sqrt(2)
for Ng in (67375.0, 380625.0):
    print(f"cap, damage-limit set: As={As6:.4f} x={x_:.4f} MRd={MRd_:.2f} Md={Ra_ * Ng:.2f} SF={MRd_ / (Ra_ * Ng):.6f}")
    atteso("MRd", MRd_, [11131567.33, 11131567.33], 11.3)
    atteso("Md", Ra_ * Ng, [9528263.88, None], 9.53)
    atteso("SF", MRd_ / (Ra_ * Ng), [1.168268, 0.206797], 5.05e-07)

# ---------------------------------------------------------------- damage-limit shear of the shaft
# The spiral laid by the ultimate design (8 mm, two legs) of the shaft with
# bars of 16 mm: at the head, inside the critical zone 3 D = 180 cm, the
# pitch is trunc(6 phiL / 10) = 9 cm (NTC 2018 par. 7.4.6.2.2). The
# damage-limit set puts Tx = 192000 daN on the cap, 48000 daN on each pile
# head (the Winkler pile's shear at its head is the applied force). The
# truss of NTC 2018 par. 4.1.2.3.5.2 on b = d = 0.8 D = 48 cm with the
# damage-limit strengths (those of the body here):
#   VRcd = 0.9 d b alpha_c 0.5 fcd cot / (1 + cot^2), alpha_c >= 1,
#   VRsd = 0.9 d Asw / s fyd cot.
# Even with alpha_c = 1 (a pulled pile) the strut carries 48000 daN at
# cot = 2.5, so the spiral governs and the section fails (code 144).
dS = 0.8 * 60
AswS = 2 * math.pi * 0.8**2 / 4
passoS = int(6 * 16 / 10)
VdS = 192000 / 4
vrcdS = 0.9 * dS * dS * 1.0 * 0.5 * fcd_ * 2.5 / (1 + 2.5**2)
vrsdS = 0.9 * dS * AswS / passoS * fyd_ * 2.5
print(f"shaft, damage-limit shear at the head: s={passoS} Vd={VdS:.0f} VRcd(alpha_c 1)={vrcdS:.2f} "
      f"VRsd={vrsdS:.4f} SF={min(vrcdS, vrsdS) / VdS:.6f}")
atteso("Vd", VdS, 48000, 0.048)
atteso("pitch", passoS, 9, 1e-9)
assert vrcdS > VdS
atteso("VRd", min(vrcdS, vrsdS), 47205.8444, 0.0472)
atteso("SF", min(vrcdS, vrsdS) / VdS, 0.983455, 5.05e-07)
# The ultimate set's own shear, 2000 daN on the cap: 500 daN on each head.
atteso("Vd", 2000 / 4, 500, 0.0005)

# ---------------------------------------------------------------- the plinth's outcome under that shear
# A shaft whose damage-limit shear factor is below 1 fails the check of the
# plinth: the damage-limit pile code of the plinth takes the shaft's shear
# code 144 (its axial capacity, compression and bending passing), and the
# plinth is not passed. With the spiral laid the truss of NTC 2018
# par. 4.1.2.3.5.2 (EN 1992-1-1 6.2.3) is the resistance; the clause of
# members without shear reinforcement (par. 4.1.2.3.5.1, EN 1992-1-1 6.2.2)
# does not apply to a shaft with its spiral.
for Vd_ in (VdS, 2000 / 4):
    sf = min(vrcdS, vrsdS) / Vd_
    codice = 144 if sf < 1 else 0
    print(f"plinth: Vd {Vd_:.0f} SF {sf:.6f} code {codice}")
    atteso("damage-limit pile code", codice, [144, 0], 0)

# ---------------------------------------------------------------- damage-limit bending of the shaft in the record
# The same cap, its damage-limit set 400000 daN with Tx = 192000 daN, the
# soil's Kh 100 daN/cm3. Pile loads of the rigid cap: the shear times the
# cap height, My_b = 100 Tx, puts +-48000 daN on the piles at x = +-100:
# the least loaded pile carries (400000 + W)/4 - 48000 = 57625 daN.
# Hetenyi's long pile on Winkler springs (1946), lambda = (4 E J /(Kh D))^(1/4);
# the head held by the cap takes its largest moment 0.5 H lambda, which the
# program sets at the sampled section of the largest moment of the shape,
# 240 cm down (sections every L/5 = 240 cm), where the axial force has the
# shaft's own weight above it (2500 daN/m3). The resistance: 15 bars of
# 16 mm (1 % of the section) at e = 0.8 + 5 + 0.8 cm from the face, the
# circular section of pali_sezione.py (NTC 2018 par. 4.1.2.3.4.1, EN 1992-1-1
# 3.1.7 and 6.1) with the damage-limit strengths (those of the body here).
# Split along the acting moment, MRdx = MRd |Mx|/M, MRdy = MRd |My|/M: all
# of it about y here.
import contextlib as _ctx
import io as _io
with _ctx.redirect_stdout(_io.StringIO()):
    import pali_sezione as _ps  # noqa: E402
nbS, fiS = 15, 16
eS = 0.8 + 5 + fiS / 20
_ps.Ab = math.pi * (fiS / 20) ** 2
_ps.bars = [((_ps.R - eS) * math.cos(math.pi / 2 + 2 * math.pi * i / nbS),
             (_ps.R - eS) * math.sin(math.pi / 2 + 2 * math.pi * i / nbS)) for i in range(nbS)]
_ps.ybar = min(b[1] for b in _ps.bars)
Jp = math.pi * 60**4 / 64
lamS = (4 * 300000 * Jp / (100 * 60)) ** 0.25
Hs = 192000 / 4
Nleast = (400000 + W) / 4 - 100 * 192000 * 100 / (4 * 100**2)
Ngov = Nleast + math.pi * 30**2 * 240 * 0.0025
Mgov = 0.5 * Hs * lamS
MRdS = _ps.mrd(Ngov)
print(f"shaft, damage-limit bending: lambda={lamS:.6f} N least={Nleast:.1f} N(240)={Ngov:.4f} "
      f"M={Mgov:.4f} MRd={MRdS:.4f} SF={MRdS / Mgov:.6f}")
assert abs(Nleast - 57625) < 1e-9
atteso("N(240)", Ngov, 59321.46, 0.0005)
atteso("M", Mgov, 2548956.74, 0.005)
atteso("MRdy", MRdS, 3322996.17, 0.005)
atteso("SF", MRdS / Mgov, 1.303669, 5.05e-07)

# ---------------------------------------------------------------- the shaft under allowable stresses
# The same cap, 200000 daN and the shear Tx, Kh 2 daN/cm3, under the
# allowable-stress method (D.M. 14/02/1992 par. 3.1.3 - 3.1.4, D.M.
# 09/01/1996): Rck 300 gives sigma_c 97.5 daN/cm2 (60 + (Rck - 150)/4),
# FeB44k sigma_s 2550 daN/cm2; in centred compression 70 % of sigma_c. The
# shaft laid, 15 bars of 16 mm, on the cracked section (no tension in the
# concrete, n = 15; the strip integration of pali_sezione.py section 8, the
# neutral axis found on B1 - e A1 = 0). Actions along the pile: the piles'
# loads of the rigid cap 55625 -+ Tx/4 daN (the shear times the cap height
# in the moment) and the shaft's weight above the section; the shear Tx/4
# at each head, the moment of Hetenyi's shape H lambda B(z) sampled every
# 240 cm, the largest of it raised to the held head's 0.5 H lambda. The
# program's section engine integrates the circle its own way: its stresses
# stand within 2 % of these strips, as in test_pali_sezione.cpp.
sig_c_amm, sig_s_amm = 60 + (300 - 150) / 4, 2550.0
lamT = (4 * 300000 * Jp / (2 * 60)) ** 0.25
A24 = 0.5 * 24 * _ps.R**2 * math.sin(2 * math.pi / 24)
Ast = nbS * _ps.Ab


def tens_amm(N, M):
    if abs(M) < 1:
        sc_ = N / (A24 + 15 * Ast)
        return sc_, 0.0, 0.7 * sig_c_amm / sc_
    ecc = M / N
    f = lambda yn: (lambda a: a[1] - ecc * a[0])(_ps.integrali(yn))  # noqa: E731
    # A small eccentricity compresses the whole section: the neutral axis
    # then lies far below it.
    lo, hi = _ps.ybot - 1.0e6, _ps.ytop - 1e-9
    flo = f(lo)
    assert flo * f(hi) < 0
    for _ in range(90):
        mid = 0.5 * (lo + hi)
        fm = f(mid)
        if fm * flo <= 0:
            hi = mid
        else:
            lo, flo = mid, fm
    yn = 0.5 * (lo + hi)
    A1, _B1 = _ps.integrali(yn)
    k = N / A1
    sc_ = k * (_ps.ytop - yn)
    ss_ = 15 * k * (yn - min(b[1] for b in _ps.bars))
    return sc_, ss_, min(sig_c_amm / sc_, sig_s_amm / ss_ if ss_ > 0 else 1000.0)


for TxT in (48000.0, 24000.0):
    H_ = TxT / 4
    Mz = [H_ * lamT * math.exp(-z / lamT) * math.sin(z / lamT) for z in (0, 240, 480, 720, 960)]
    kmax = max(range(len(Mz)), key=lambda i: abs(Mz[i]))
    Mz[kmax] = max(0.5 * H_ * lamT, abs(Mz[kmax]))
    casi = []
    for i, M_ in enumerate(Mz):
        for Ntesta in ((200000 + W) / 4 - H_, (200000 + W) / 4 + H_):
            N_ = Ntesta + math.pi * 30**2 * 240 * i * 0.0025
            casi.append((tens_amm(N_, abs(M_)), 240 * i, N_, M_))
    (scT, ssT, csT), zT, NT, MT = min(casi, key=lambda c: c[0][2])
    print(f"allowable stresses, Tx {TxT:.0f}: governing z={zT} N={NT:.4f} M={MT:.2f} "
          f"sigma_c={scT:.4f} sigma_s={ssT:.4f} S={csT:.6f} code {42 if csT < 1 else 0}")
    atteso("N", NT, [45321.46, 63321.46], 0.005)
    atteso("sigma_c", scT, [121.7971, 56.7796], 5e-5)
    atteso("sigma_s", ssT, [2023.1147, 176.0269], 5e-5)
    atteso("S", csT, [0.800511, 1.717166], 5e-7)

# The shaft failing its allowed stresses takes one more bar of 16 at a time
# while they fit on the circle (the chord 2 (R - e) sin(pi / n) above the
# least clear spacing of 16 mm bars, max(2 fi, fi + 2 cm) = 3.6 cm) within
# the 4 % ratio: at Tx 48000 daN the concrete at 240 cm governs.


def governante(n, TxT):
    global Ast
    _ps.bars = [((_ps.R - eS) * math.cos(math.pi / 2 + 2 * math.pi * i / n),
                 (_ps.R - eS) * math.sin(math.pi / 2 + 2 * math.pi * i / n)) for i in range(n)]
    _ps.ybar = min(b[1] for b in _ps.bars)
    Ast = n * _ps.Ab
    H_ = TxT / 4
    Mz = [H_ * lamT * math.exp(-z / lamT) * math.sin(z / lamT) for z in (0, 240, 480, 720, 960)]
    kmax = max(range(len(Mz)), key=lambda i: abs(Mz[i]))
    Mz[kmax] = max(0.5 * H_ * lamT, abs(Mz[kmax]))
    casi = []
    for i, M_ in enumerate(Mz):
        for Ntesta in ((200000 + W) / 4 - H_, (200000 + W) / 4 + H_):
            N_ = Ntesta + math.pi * 30**2 * 240 * i * 0.0025
            casi.append((tens_amm(N_, abs(M_)), 240 * i, N_, M_))
    return min(casi, key=lambda c: c[0][2])


nT = nbS
(scT, ssT, csT), zT, NT, MT = governante(nT, 48000.0)
prove = [(nT, csT)]
while csT < 1:
    nT += 1
    assert 2 * (_ps.R - eS) * math.sin(math.pi / nT) > 3.6 and nT * _ps.Ab <= 0.04 * math.pi * 30**2
    (scT, ssT, csT), zT, NT, MT = governante(nT, 48000.0)
    prove.append((nT, csT))
print("bars tried:", [(a, round(b, 6)) for a, b in prove])
# The strips hold from 26 bars; with 25 they stand 1 % short, inside the 2 %
# between the strips and the program's section engine, which puts 25 across
# the limit: the program lays 25, its factor within 2 % of the strips'.
(sc25, ss25, cs25), z25, _N25, _M25 = governante(25, 48000.0)
print(f"25 of 16: z={z25} sigma_c={sc25:.4f} sigma_s={ss25:.4f} S={cs25:.6f}; 26 of 16: S={csT:.6f}")
assert nT == 26
atteso("25 bars z", z25, 240, 0)
atteso("25 bars sigma_c", sc25, 98.4616, 5e-4)
atteso("25 bars S", cs25, 0.990233, 5e-6)
assert abs(csT - 1.007456) < 5e-6
atteso("25 bars sigma_s", ss25, 1370.5643, 5e-4)
