#!/usr/bin/env python3
"""Hand references of tests/checks/test_plinti_diretti.cpp.

Direct footing Bx x By = 200 x 300 cm, base 100 cm below the ground, on
one homogeneous soil layer; no water table; resistance factor 1 (the test
passes a unit factor table), so qd = qlim.

Loads of the governing combination: N = 100 000 daN, Tx = 6 000 daN,
Ty = 8 000 daN (H = 10 000 daN), ex = 10 cm (along Bx), ey = 20 cm
(along By). Effective sides (EN 1997-1 D.1, NTC 2018 par. 6.4.2.1):
B' = Bx - 2 ex = 180 cm, L' = By - 2 ey = 260 cm, A' = B' L'.
The load inclination: V = N, H = sqrt(Tx^2 + Ty^2).

1. Drained sand, phi' = 30 deg, c' = 0, gamma = 1800 daN/m3, Brinch
   Hansen (J. Brinch Hansen, "A revised and extended formula for bearing
   capacity", DGI Bulletin 28, 1970; as in Bowles, Foundation Analysis and
   Design, Table 4-5):
     qlim = q' Nq sq dq iq + 1/2 gamma B' Ng sg dg ig
     Nq = e^(pi tan phi) tan^2(45 + phi/2), Ng = 1.5 (Nq - 1) tan phi
     sq = 1 + (B'/L') sin phi, sg = 1 - 0.4 B'/L'
     dq = 1 + 2 tan phi (1 - sin phi)^2 D/B (D <= B), dg = 1, B = 200 cm
     the footing's own width (Bowles Tab. 4-5: "use B, not B'")
     iq = (1 - 0.5 H / (V + A' c cot phi))^5
     ig = (1 - 0.7 H / (V + A' c cot phi))^5 (horizontal base)
2. Undrained clay, cu = 0.5 daN/cm2 (50 kPa), phi = 0, gamma = 1900 daN/m3:
   a. Brinch Hansen, phi = 0 (Bowles Table 4-5):
        qlim = 5.14 cu (1 + s'c + d'c - i'c) + gamma D
        s'c = 0.2 B'/L', d'c = 0.4 D/B, i'c = 0.5 - 0.5 sqrt(1 - H/(A' cu))
   b. EN 1997-1 D.3 (method 10, computed under the Italian codes too):
        qlim = (pi + 2) cu sc ic + gamma D, with pi + 2 = 5.1416 taken as the
        tabulated 5.14 (0.03 % lower), as for Brinch Hansen
        sc = 1 + 0.2 B'/L', ic = 1/2 (1 + sqrt(1 - H/(A' cu)))
3. EN 1997-1 D.4, drained sand as in 1, vertical eccentric load:
     qlim = q' Nq sq + 1/2 gamma B' Ng sg, Ng = 2 (Nq - 1) tan phi
     sq = 1 + (B'/L') sin phi, sg = 1 - 0.3 B'/L'
Limit load = A' qlim (cm2 x daN/cm2), safety factor = A' qd / N.

4. Socket of a precast column (squat-cantilever model of the socket walls,
   Leonhardt, "C.a. & c.a.p. Calcolo di progetto e tecniche costruttive"
   vol. III; the same model as the program's plinth data):
   outer 100 x 100 cm, walls S = 20 cm, joint 5 cm, height Hb = 80 cm,
   rough walls, fyd = 3913 daN/cm2, bars 8..12 mm horizontal, 8..14 mm
   vertical. The column in the hole b = 100 - 40 - 10 = 50 cm.
   a. Small eccentricity: N = 80 000 daN, M = 200 000 daN cm, T = 2 000 daN:
      e = M / (N b) = 0.05 <= 0.1, Hb >= 1.2 b = 60 cm: no embedment code.
      top force HO = 6 M / (5 Hb) + 6 T / 5
      horizontal steel Ah = HO / (2 . 0.9 fyd) + 0.5 cm2
      lever k = (5/6 Hb) / (0.85 a - S/2), a = min(Bx, By)
      vertical tension HV = HO/2 k, Av = max(HV/(0.8 fyd), Hb HO 0.5/(0.9 a fyd))
      bars: the smallest even diameter from the least up whose count
      ceil(A / area) is not above the wanted count (2 vertical, 1
      horizontal), else the largest diameter with its count; the area
      is first lowered by 0.005 cm2.
   b. Large eccentricity: M = 4 000 000 daN cm, N = 40 000, T = 10 000:
      e = 4 > 2 needs Hb >= 2 b = 100 cm: code 5.
      HV_x = HO/2 k_x, k_x = (5/6 Hb)/(0.85 Bx - S/2),
      Av,x = max(HV_x/(0.9 fyd) + 0.5, Hb HO 0.5/(0.9 Bx fyd)),
      Ah = HO/(0.9 fyd 2) + 0.5 (count 2, made even, then halved per face).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_fondazioni_ta.cpp", "tests/checks/test_plinti_diretti.cpp")

import math


def bh_drained(phi, gamma, D, B, L, V, H, c=0.0, Bf=2.0):
    t = math.tan(math.radians(phi))
    s = math.sin(math.radians(phi))
    Nq = math.exp(math.pi * t) * math.tan(math.radians(45 + phi / 2)) ** 2
    Ng = 1.5 * (Nq - 1) * t
    BL = B / L
    sq = 1 + BL * s
    sg = 1 - 0.4 * BL
    k = D / Bf if D <= Bf else math.atan(D / Bf)
    dq = 1 + 2 * t * (1 - s) ** 2 * k
    W = V + B * L * c / t
    iq = (1 - 0.5 * H / W) ** 5
    ig = (1 - 0.7 * H / W) ** 5
    q = gamma * D
    return q * Nq * sq * dq * iq + 0.5 * gamma * B * Ng * sg * ig


def bh_undrained(cu, gamma, D, B, L, H, Bf=2.0):
    A = B * L
    sc = 0.2 * B / L
    k = D / Bf if D <= Bf else math.atan(D / Bf)
    dc = 0.4 * k
    ic = 0.5 - 0.5 * math.sqrt(1 - H / (A * cu))
    return 5.14 * cu * (1 + sc + dc - ic) + gamma * D


def ec7_undrained(cu, gamma, D, B, L, H):
    A = B * L
    sc = 1 + 0.2 * B / L
    ic = 0.5 * (1 + math.sqrt(1 - H / (A * cu)))
    return 5.14 * cu * sc * ic + gamma * D


def ec7_drained_vertical(phi, gamma, D, B, L):
    t = math.tan(math.radians(phi))
    s = math.sin(math.radians(phi))
    Nq = math.exp(math.pi * t) * math.tan(math.radians(45 + phi / 2)) ** 2
    Ng = 2 * (Nq - 1) * t
    BL = B / L
    return gamma * D * Nq * (1 + BL * s) + 0.5 * gamma * B * Ng * (1 - 0.3 * BL)


# kN, m, kPa
N, Tx, Ty = 100000.0, 6000.0, 8000.0
H = math.hypot(Tx, Ty)
Bp, Lp = (200 - 2 * 10) / 100, (300 - 2 * 20) / 100
D = 1.0
V_kN, H_kN = N / 100, H / 100
print(f"theta = {math.degrees(math.atan(H / N)):.6f} deg, A' = {Bp * Lp * 1e4:.0f} cm2")
atteso("theta", math.degrees(math.atan(H / N)), 5.710593, 5.05e-07)


def report(name, q_kpa, Nact=N):
    q = q_kpa / 100  # daN/cm2
    Rlim = Bp * Lp * 1e4 * q
    print(f"{name}: qlim = {q:.6f} daN/cm2, limit load = {Rlim:.2f} daN, S = {Rlim / Nact:.4f}")
    atteso("qlim", q, [5.176127, 6.867551, 3.317252, 2.75997, 7.037758], 5.05e-07)
    atteso("limit load", Rlim, [242242.73, 321401.39, 155247.4, 129166.59, 329367.08], 0.00505)
    atteso("S", Rlim / Nact, [2.42, 3.21, 1.55, 1.29, 3.29], 0.00505)


report("1 BH drained inclined", bh_drained(30, 18.0, D, Bp, Lp, V_kN, H_kN))
report("1 BH drained vertical", bh_drained(30, 18.0, D, Bp, Lp, V_kN, 0.0))
report("2a BH undrained inclined", bh_undrained(50.0, 19.0, D, Bp, Lp, H_kN))
report("2b EC7 undrained inclined", ec7_undrained(50.0, 19.0, D, Bp, Lp, H_kN))
report("3 EC7 drained vertical", ec7_drained_vertical(30, 18.0, D, Bp, Lp))


# ---------------------------------------------------------------- socket
def bars(A, n_wanted, dmax, dmin):
    A = max(A - 0.005, 0)
    dmax -= dmax % 2
    dmin -= dmin % 2
    d = dmin
    while True:
        n = math.ceil(A / (math.pi * (d / 10) ** 2 / 4))
        if n <= n_wanted or d > dmax:
            break
        d += 2
    if d > dmax:
        d = dmax
        n = math.ceil(A / (math.pi * (d / 10) ** 2 / 4))
    n = max(n, n_wanted)
    return d, n, A


def area(n, d):
    return n * math.pi * d * d / 400


fyd = 4500 / 1.15
Bx = By = 100.0
S, Hb = 20.0, 80.0
b = 100 - 2 * S - 2 * 5

# a. small eccentricity
Nb, Mb, Tb = 80000.0, 200000.0, 2000.0
e = Mb / (Nb * b)
HO = 6 * Mb / (5 * Hb) + 6 * Tb / 5
Ah = HO / (2 * 0.9 * fyd) + 0.5
a = min(Bx, By)
k = (5 / 6 * Hb) / (0.85 * a - S / 2)
HV = HO / 2 * k
Av = max(HV / (0.8 * fyd), Hb * HO * 0.5 / (0.9 * a * fyd))
fv, nv, _ = bars(Av, 2, 14, 8)
fo, no, Ahr = bars(Ah, 1, 12, 8)
Nrd_o = fyd * Ahr
Nrd_v = area(nv, fv) * fyd
S_b = min(Nrd_o / (HO / 2), Nrd_v / HV)
print(f"4a socket: e = {e:.4f}, HO = {HO:.4f} daN, Ah = {Ah:.5f} cm2, k = {k:.6f}, HV = {HV:.4f} daN, "
      f"Av = {Av:.5f} cm2, vertical {nv} phi {fv}, horizontal {no} phi {fo}, NrdOr = {Nrd_o:.3f}, "
      f"NrdVer = {Nrd_v:.3f}, S = {S_b:.5f}")
atteso("HV", HV, 2400, 0.0024)
atteso("NrdOr", Nrd_o, 4936.957, 0.000505)
atteso("NrdVer", Nrd_v, 3933.82, 0.000505)
atteso("S", S_b, 1.63909, 5.05e-06)

# b. large eccentricity
Nb, Mb, Tb = 40000.0, 4000000.0, 10000.0
e = Mb / (Nb * b)
HO = 6 * Mb / (5 * Hb) + 6 * Tb / 5
kx = (5 / 6 * Hb) / (0.85 * Bx - S / 2)
HVx = HO / 2 * kx
Avx = max(HVx / (0.9 * fyd) + 0.5, Hb * HO * 0.5 / (0.9 * Bx * fyd))
fvx, nvx, _ = bars(Avx, 2, 14, 8)
Ah = HO / (0.9 * fyd * 2) + 0.5
fo, no, _ = bars(Ah, 2, 12, 8)
if no % 2:
    no += 1
Nrd_o = fyd * area(no, fo)
Nrd_v = area(nvx, fvx) * fyd
S_b = min(Nrd_o / (HO / 2), Nrd_v / HVx)
print(f"4b socket: e = {e:.4f}, HO = {HO:.4f} daN, HVx = {HVx:.4f} daN, Avx = {Avx:.5f} cm2, "
      f"vertical {nvx} phi {fvx}, horizontal {no} phi {fo} ({no // 2} per face), S = {S_b:.5f}, "
      f"fits 0.25 Hb = {0.25 * Hb} cm against {fo / 10 * no:.1f} cm")
atteso("HVx", HVx, 32000, 0.032)
atteso("S", S_b, 1.22932, 5.05e-06)


# ---------------------------------------------------------------- punching
# EN 1992-1-1 par. 6.4.4(2) (footings): v_Ed = beta V_Ed,red / (u d), with
# V_Ed,red = N - p A(a), p = N / (Bx By), A(a) the area within the control
# perimeter at distance a from the column faces (rounded corners),
# u(a) = 2 (cx + cy) + 2 pi a; v_Rd = C_Rd,c k (100 rho fck)^(1/3) 2d/a
# >= v_min 2d/a, C_Rd,c = 0.18/gamma_c, k = 1 + sqrt(200/d) <= 2,
# v_min = 0.035 k^1.5 fck^0.5 (par. 6.2.2, 6.4.4); at the column face
# v_Rd,max = 0.4 nu fcd, nu = 0.6 (1 - fck/250) (par. 6.4.5(3)).
# beta = 1 + 1.8 sqrt((ex/bx)^2 + (ey/by)^2) (eq. 6.43).
def punching(cx, cy, Bx, By, d_cm, N, rho, fck, Mx=0.0, My=0.0, steps=40):
    p = N / (Bx * By)
    dmm = 10 * d_cm
    k = min(1 + math.sqrt(200 / dmm), 2)
    vc = max(0.18 / 1.5 * k * (100 * rho * fck) ** (1 / 3), 0.035 * k ** 1.5 * math.sqrt(fck))
    fcd = 0.85 * fck / 1.5
    vrdmax = 0.4 * 0.6 * (1 - fck / 250) * fcd

    def beta(a):
        return 1 + 1.8 * math.hypot(abs(My) / N / (cx + 2 * a), abs(Mx) / N / (cy + 2 * a))

    u0 = 2 * (cx + cy)
    v0 = beta(0) * 10 * N / (10 * u0 * dmm)
    best = None
    amax = min(2 * d_cm, (Bx - cx) / 2, (By - cy) / 2)
    for i in range(1, steps + 1):
        a = amax * i / steps
        u = 2 * (cx + cy) + 2 * math.pi * a
        A = cx * cy + 2 * a * (cx + cy) + math.pi * a * a
        V = N - p * A
        vEd = beta(a) * V / (u * dmm)
        vRd = vc * 2 * d_cm / a
        s = vRd / vEd
        if best is None or s < best[0]:
            best = (s, a, u, V, vEd, vRd)
    return min(best[0], vrdmax / v0), best, v0, vrdmax


for name, dd, N, Mx in (("5a passes", 40, 150000.0, 0.0), ("5b thin footing fails", 30, 150000.0, 0.0),
                       ("5c with a column moment", 40, 150000.0, 3.0e6)):
    cs, (s, a, u, V, vEd, vRd), v0, vmax = punching(50, 50, 250, 250, dd, N, 0.002, 25, Mx=Mx)
    print(f"{name}: S = {cs:.5f} at a = {a:.3f} cm, u = {u:.4f} cm, VEd,red = {V:.3f} daN, "
          f"vEd = {vEd:.6f}, vRd = {vRd:.6f} N/mm2, face vEd0 = {v0:.6f} vs vRd,max = {vmax:.6f}")
    atteso("S", cs, [1.24804, 0.77057, 0.94884], 5.05e-06)
    atteso("at a", a, [42, 42, 36], 4.2e-05)
    atteso("VEd,red", V, [110539.753, 110539.753, 116948.39], 0.000505)
    atteso("face vEd0", v0, [None, 2.5, None], 2.5e-06)
