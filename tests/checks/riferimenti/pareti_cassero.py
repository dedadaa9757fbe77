#!/usr/bin/env python3
"""Hand references of the block-formwork wall checks (test_pareti_cassero.cpp).

Block (mm): module L 450, cores IsoLung 150, width T 300, inner deduction
I 50, course S 250, web openings a 60 x b 80, two bars a core.
  web c = (L - 2 IsoLung)/3 = 50 mm; core across r = T - 2c - I = 150 mm,
  from c + I = 100 mm to 250 mm.
Pier: a wall 270 cm long = 6 whole blocks (no cut block), so along the wall
the cores are [45 m + 5, 45 m + 20] and [45 m + 25, 45 m + 40] cm, m = 0..5:
12 cores of 15 cm, Ac = 180 x 15 = 2700 cm2.
Bars: 2 x 12 mm in every core at its centre, across at
  c + I + (phi_h + e + phi_v/2) and T - c - (...), e = 1.5 cm, phi_h 8 mm:
  12.9 and 22.1 cm.
Materials: C25/30 fcd = 0.85 x 250 / 1.5 daN/cm2 (NTC 2018 4.1.2.1.1.1),
B450C fyd = 4500 / 1.15, Es = 2e6, eps_ud = 0.0675; parabola-rectangle
concrete eps_c2 2 per mille, eps_cu 3.5 per mille (NTC 2018 4.1.2.1.2.1),
elastic-plastic steel with no hardening (NTC 2018 4.1.2.1.2.2).

1. MRd of the voided pier section at N = 50 000 and 150 000 daN by a fibre
   integration of the cores (strips of 0.005 cm), ultimate strain planes of
   EN 1992-1-1 6.1(5) / NTC 2018 4.1.2.3.4.1 (Figure 6.1 pivots).
2. Shear, NTC 2018 7.4.4.5.2.1 with 4.1.2.3.5.2: z = 0.8 lw, theta = 45 deg
   (dissipative wall), f'cd = 0.5 fcd, alpha_c from sigma_cp on the cores'
   equivalent thickness bw = Ac / lw; VEd = (q + 1)/2 V (q = 3).
3. Axial-force limits: 0.40 fcd Ac (two bars a core), 0.25 fcd Ac (one), in
   a seismic zone whatever the class of the wall (NTC 2018 §7.4.4.5.1, the
   compression of a wall's section within a share of its concrete's
   resistance, read on the cores' area): a class "N" or DCL block pier of the
   seismic site at N = 160 000 > 153 000 daN fails; out of the seismic zone
   the non-dissipative pier is not limited; N exactly at the limit passes.
4. Lintel 60 cm high over an opening: b = 2 a b / S = 3.84 cm, rows of two
   phi 8 every 25 cm: n = 3 rows (n s >= H) at 5, 30, 55 cm; MRd at N = 0 by
   fibre integration; VRd,c NTC 2018 (4.1.23) with gamma_c 1.5 (no lower
   bound), rho_1 of the tension bars (NTC 2018 4.1.2.3.5.1, "armatura
   longitudinale tesa"): the rows of the lower half, at 30 and 55 cm deep
   (the top row lies in the compressed zone), 4 phi 8; links: the cores' 2 phi 12 every 22.5 cm, z = 0.9 d (NTC 2018
   4.1.2.3.5.2, the lever arm of the links as of the strut), cot theta 2.5
   while the strut resists, VRd,max = 0.5 fcd bw (0.9 d) cot/(1 + cot^2).
9. A lintel whose links govern: web openings 20 x 20 cm over the 25 cm
   course, b = 2 a b / S = 32 cm, one bar a core (rows of one phi 8 at 5,
   30, 55 cm), links one phi 12 every 22.5 cm: VRd,c (4.1.23) on the two
   lower rows 3 812.50,
   VRd,max at cot 2.5 = 38 689.66 > VEd, VRsd = 0.9 d Asw/s fyd 2.5 =
   24 340.51 governs: VEd 25 000 fails (0.973621), the right end alone at
   VEd 20 000 passes (1.217026). One bar a core lies across the wall at
   c + I + r/2 = 5 + 5 + 15/2 = 17.5 cm. Its strut under axial compression
   (NTC 2018 (4.1.22), EN 1992-1-1 6.2.3(3)): sigma_cp = 0.75 fcd gives
   alpha_c = 2.5 (1 - 0.75) = 0.625 and VRd,max(2.5) = 24 181.03; at fcd
   and beyond alpha_c = 0, nothing left.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_cassero.cpp",)

import math

import numpy as np

fck = 250.0
fcd = 0.85 * fck / 1.5
fyd = 4500.0 / 1.15
Es = 2.0e6
eps_c2, eps_cu, eps_ud = 0.002, 0.0035, 0.0675


def area(fi):
    return math.pi * (fi / 20.0) ** 2


def sigma_c(eps):
    s = np.where(eps <= 0, 0.0, np.where(eps < eps_c2, fcd * (1 - (1 - eps / eps_c2) ** 2), fcd))
    return s


def sigma_s(eps):
    return np.clip(Es * eps, -fyd, fyd)


def _piano(k, x, ytop):
    """The strain k (x - (ytop - y)) at the levels y, keeping its k."""
    def e(y):
        return k * (x - (ytop - y))
    e.k = k
    return e


_mrd = {}


def mrd(strips_y, strips_w, bars_y, bars_a, N, yG):
    """Ultimate moment about yG with the compressed edge at the top.

    strips_y / strips_w: centre and width x thickness of each concrete strip;
    bars: level and area. Compression positive. Each section solved once
    (its figure is printed and then checked)."""
    chiave = (id(strips_y), id(strips_w), id(bars_y), id(bars_a), N, yG, dy)
    if chiave not in _mrd:
        _mrd[chiave] = ((strips_y, strips_w, bars_y, bars_a), _risolvi(strips_y, strips_w, bars_y, bars_a, N, yG))
    return _mrd[chiave][1]


def _risolvi(strips_y, strips_w, bars_y, bars_a, N, yG):
    ytop = strips_y.max() + 0.5 * dy
    ybot = strips_y.min() - 0.5 * dy
    h = ytop - ybot
    d = ytop - bars_y.min()

    def plane(x):
        # x: neutral-axis depth from the top edge.
        if x >= h:  # whole section in compression: pivot C
            xc = h * (eps_cu - eps_c2) / eps_cu
            k = eps_c2 / (x - xc)
            return _piano(k, x, ytop)
        et = eps_cu
        es = eps_cu * (d - x) / x
        if es > eps_ud:
            et = eps_ud * x / (d - x)
        k = et / x
        return _piano(k, x, ytop)

    # the strips' depths below the top, made once (plane()'s ytop - y)
    prof = ytop - strips_y

    def forze(x, momento=True):
        e = plane(x)
        k = e.k
        sc = sigma_c(k * (x - prof)) * strips_w
        ss = sigma_s(e(bars_y)) * bars_a
        if not momento:
            return sc.sum() + ss.sum(), None
        return sc.sum() + ss.sum(), (sc * (strips_y - yG)).sum() + (ss * (bars_y - yG)).sum()

    lo, hi = 1e-4, 20 * h
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if forze(mid, False)[0] > N:
            hi = mid
        else:
            lo = mid
    return forze(0.5 * (lo + hi))[1]


dy = 0.005
# ---- 1. the pier
cores = []
for m in range(6):
    cores += [(45 * m + 5, 45 * m + 20), (45 * m + 25, 45 * m + 40)]
ys = np.concatenate([np.arange(a + dy / 2, b, dy) for a, b in cores])
ws = np.full_like(ys, 15.0 * dy)
centri = [0.5 * (a + b) for a, b in cores]
by = np.array([c for c in centri for _ in range(2)])
ba = np.full_like(by, area(12))
Ac = 180 * 15.0
print("Ac", Ac, "bars area", ba.sum())
atteso("Ac", Ac, 2700, 0.0027)
atteso("bars area", ba.sum(), 27.1433605, 2.71e-05)
for N in (50000.0, 150000.0):
    print("pier N %.0f MRd %.1f" % (N, mrd(ys, ws, by, ba, N, 135.0)))
    atteso("MRd", mrd(ys, ws, by, ba, N, 135.0), [15125608.1, 18612762.3], 15.1)

# ---- 2. shear
lw, bw, q = 270.0, Ac / 270.0, 3.0
for V, fih in ((15000.0, 8), (20000.0, 10)):
    VEd = (q + 1) / 2 * V
    N = 150000.0
    scp = N / (bw * lw)
    alfa = 1 + scp / fcd if scp <= 0.25 * fcd else 1.25 if scp <= 0.5 * fcd else 2.5 * (1 - scp / fcd)
    z = 0.8 * lw
    VRcd = z * bw * alfa * 0.5 * fcd * 1 / 2
    VRsd = z * 2 * area(fih) / 25.0 * fyd * 1
    print("shear V %.0f VEd %.1f alfa %.4f VRcd %.2f VRsd(fi%d) %.2f" % (V, VEd, alfa, VRcd, fih, VRsd))
    atteso("VEd", VEd, [30000, 40000], 0.04)
    atteso("VRcd", VRcd, [95625, 95625], 0.0956)
    atteso("VRsd", VRsd, [33988.21, 53106.57], 0.00505)
print("VRsd fi8 at VEd 40000:", 0.8 * lw * 2 * area(8) / 25.0 * fyd)
atteso("VRsd fi8 at VEd 40000", 0.8 * lw * 2 * area(8) / 25.0 * fyd, 33988.21, 0.00505)

# ---- 3. axial limits
print("Nlim 0.40 %.2f 0.25 %.2f" % (0.4 * fcd * Ac, 0.25 * fcd * Ac))
atteso("Nlim 0.40", 0.4 * fcd * Ac, 153000, 0.153)
atteso("0.25", 0.25 * fcd * Ac, 95625, 0.0956)
for N in (160000.0, 153000.0, 100000.0):
    print("N %.0f nu %.6f over 0.40 %s over 0.25 %s" % (N, N / (fcd * Ac), N > 0.4 * fcd * Ac, N > 0.25 * fcd * Ac))
atteso("nu at 160000", 160000.0 / (fcd * Ac), 0.418301, 5e-7)

# ---- 4. the lintel
H, b = 60.0, 2 * 6.0 * 8.0 / 25.0
ys = np.arange(dy / 2, H, dy)
ws = np.full_like(ys, b * dy)
rows = [5.0, 30.0, 55.0]
by = np.array([r for r in rows for _ in range(2)])
ba = np.full_like(by, area(8))
As = ba.sum()
dd = H - 5.0
print("lintel b %.4f As %.5f d %.1f MRd %.1f" % (b, As, dd, mrd(ys, ws, by, ba, 0.0, H / 2)))
atteso("lintel b", b, 3.84, 3.84e-06)
atteso("As", As, 3.01593, 5.05e-06)
atteso("MRd", mrd(ys, ws, by, ba, 0.0, H / 2), 298837.1, 0.0505)
# the section's tension bars: the lower half's rows (depth >= H/2)
AsT = sum(a for y, a in zip(by, ba) if H - y >= H / 2)
atteso("tension bars", AsT, 2.0106193, 1e-6)
# the 50 cm lintel, rows every 20 cm at 5, 25, 45: four of six in the lower half
atteso("H 50 s 20 tension bars", sum(2 * area(8) for y in (5.0, 25.0, 45.0) if y <= 25.0), 2.0106193, 1e-6)
atteso("H 50 s 20 all bars", 6 * area(8), 3.0159289, 1e-6)
# s = H, one bar a row: two phi 12/sqrt 2 at the edges, the bottom one in tension
atteso("s = H tension bar", area(12 / math.sqrt(2)), 0.5654867, 1e-6)
k = min(2.0, 1 + math.sqrt(200 / (10 * dd)))
rho = min(0.02, AsT / (b * dd))
VRdc = 0.18 * k * (100 * rho * fck / 10) ** (1 / 3) / 1.5 * (10 * b) * (10 * dd) / 10
zz = 0.9 * dd
for cot in (2.5, 1.0):
    VRdmax = 0.5 * fcd * b * zz * cot / (1 + cot * cot)
    VRds = zz * 2 * area(12) / 22.5 * fyd * cot
    print("lintel cot %.1f VRdc %.2f VRdmax %.2f VRds %.2f VRd %.2f" % (cot, VRdc, VRdmax, VRds,
                                                                      max(VRdc, min(VRds, VRdmax))))
    atteso("VRdc", VRdc, [1168.62, 1168.62], 0.00505)
    atteso("VRdmax", VRdmax, [4642.76, 6732], 0.00673)
    atteso("VRds", VRds, [None, None], 0.00505)
    atteso("VRd", max(VRdc, min(VRds, VRdmax)), [4642.76, 6732], 0.00673)

# ---- 5. across the wall: the 270 cm pier bent out of its plane at
# N = 50 000 daN: the cores' band from 10 to 25 cm, 180 cm wide; the two
# layers of 12 phi 12 at 12.9 and 22.1 cm.
ys = np.arange(10 + dy / 2, 25, dy)
ws = np.full_like(ys, 180.0 * dy)
by = np.array([12.9] * 12 + [22.1] * 12)
ba = np.full_like(by, area(12))
print("across N 50000 MRd %.1f" % mrd(ys, ws, by, ba, 50000.0, 17.5))
atteso("across N 50000 MRd", mrd(ys, ws, by, ba, 50000.0, 17.5), 821750.6, 0.0505)

# ---- 6. a 900 cm pier: 20 blocks, 40 cores (more than the engine's 22
# polygons: joined in combs), 2 phi 12 a core, N = 100 000 daN.
cores = []
for m in range(20):
    cores += [(45 * m + 5, 45 * m + 20), (45 * m + 25, 45 * m + 40)]
ys = np.concatenate([np.arange(a + dy / 2, b, dy) for a, b in cores])
ws = np.full_like(ys, 15.0 * dy)
by = np.array([0.5 * (a + b) for a, b in cores for _ in range(2)])
ba = np.full_like(by, area(12))
print("long pier N 100000 MRd %.1f" % mrd(ys, ws, by, ba, 100000.0, 450.0))
atteso("long pier N 100000 MRd", mrd(ys, ws, by, ba, 100000.0, 450.0), 154169311.4, 154)

# ---- 7. the pier's shear in other rule sets (N = 150 000 daN, V = 15 000,
# phi 8 every 25 cm): a non-dissipative wall (class N) takes VEd = V and the
# strut's inclination where the bars and the strut meet, NTC 2018
# 4.1.2.3.5.2: cot = sqrt(alpha_c nu fcd bw s / (Ash fyd) - 1) within
# [1, 2.5]; Eurocode class M (EN 1998-1 5.5.2.4.1(7): epsilon 1.5), theta
# 45 deg, nu1 = 0.6 (1 - fck/250) (EN 1992-1-1 6.2.3(3)).
Ash, sh, alfa, z, bw = 2 * area(8), 25.0, 1.25, 0.8 * 270.0, 10.0
cot = math.sqrt(alfa * 0.5 * fcd * bw * sh / (Ash * fyd) - 1)
cot = min(2.5, max(1.0, cot))
print("class N cot %.6f VRsd %.2f VRcd %.2f" % (cot, z * Ash / sh * fyd * cot,
                                                z * bw * alfa * 0.5 * fcd * cot / (1 + cot * cot)))
atteso("class N cot", cot, 2.151035, 2.15e-06)
atteso("VRsd", z * Ash / sh * fyd * cot, 73109.82, 0.00505)
atteso("VRcd", z * bw * alfa * 0.5 * fcd * cot / (1 + cot * cot), 73109.82, 0.00505)
nu1 = 0.6 * (1 - 25 / 250)
print("EC8 M VEd %.1f VRcd %.2f VRsd %.2f" % (1.5 * 15000, z * bw * alfa * nu1 * fcd / 2, z * Ash / sh * fyd))
atteso("VRcd", z * bw * alfa * nu1 * fcd / 2, 103275, 0.103)
atteso("VRsd", z * Ash / sh * fyd, 33988.21, 0.00505)

# ---- 8. the lintel's course bars raised to phi 10 for M = 400 000 daN cm.
H, b = 60.0, 2 * 6.0 * 8.0 / 25.0
ys = np.arange(dy / 2, H, dy)
ws = np.full_like(ys, b * dy)
by = np.array([r for r in (5.0, 30.0, 55.0) for _ in range(2)])
print("lintel phi10 MRd %.1f" % mrd(ys, ws, by, np.full_like(by, area(10)), 0.0, H / 2))
atteso("lintel phi10 MRd", mrd(ys, ws, by, np.full_like(by, area(10)), 0.0, H / 2), 456041.5, 0.0505)

# ---- 9. a lintel whose links govern its shear; one bar a core across.
H, b, dd = 60.0, 2 * 20.0 * 20.0 / 25.0, 55.0
atteso("wide lintel b", b, 32.0, 1e-12)
As = 2 * area(8)  # the rows at 30 and 55 cm
k = min(2.0, 1 + math.sqrt(200 / (10 * dd)))
rho = min(0.02, As / (b * dd))
VRdc = 0.18 * k * (100 * rho * fck / 10) ** (1 / 3) / 1.5 * (10 * b) * (10 * dd) / 10
zz, cot = 0.9 * dd, 2.5
VRdmax = 0.5 * fcd * b * zz * cot / (1 + cot * cot)
VRds = zz * area(12) / 22.5 * fyd * cot
VRd = max(VRdc, min(VRds, VRdmax))
print("wide lintel VRdc %.2f VRdmax %.2f VRds %.2f VRd %.2f FS %.6f / %.6f" % (
    VRdc, VRdmax, VRds, VRd, VRd / 25000, VRd / 20000))
atteso("wide lintel VRdc", VRdc, 3812.50, 0.00505)
atteso("wide lintel VRdmax", VRdmax, 38689.66, 0.00505)
atteso("wide lintel VRds", VRds, 24340.51, 0.00505)
atteso("wide lintel VRd", VRd, 24340.51, 0.00505)
atteso("wide lintel FS 25000", VRd / 25000, 0.973621, 5e-7)
atteso("wide lintel FS 20000", VRd / 20000, 1.217026, 5e-7)
c_, I_, r_ = 5.0, 5.0, 30.0 - 2 * 5.0 - 5.0
atteso("one bar a core across", c_ + I_ + r_ / 2, 17.5, 1e-12)
alfa = 2.5 * (1 - 0.75)
print("alpha_c at 0.75 fcd %.3f" % alfa)
atteso("strut at 0.75 fcd", 0.5 * fcd * alfa * b * zz * cot / (1 + cot * cot), 24181.03, 0.00505)

# ---- 10. the arch term a caller adds to the lintel of 4 (60 cm, b 3.84,
# rows of two phi 8), VRd,arch = 1500 daN on top of the resistance of the
# section: the concrete alone by NTC 2018 (4.1.23) (no links), or the
# links' resistance within the strut (4.1.2.3.5.2, cot 2.5: the strut's
# 4 642.76 governs); an end with no shear keeps the factor 1000.
H, b, dd, arco = 60.0, 2 * 6.0 * 8.0 / 25.0, 55.0, 1500.0
As = 4 * area(8)  # the lower half's rows
k = min(2.0, 1 + math.sqrt(200 / (10 * dd)))
rho = min(0.02, As / (b * dd))
VRdc = 0.18 * k * (100 * rho * fck / 10) ** (1 / 3) / 1.5 * (10 * b) * (10 * dd) / 10
zz, cot = 0.9 * dd, 2.5
VRdmax = 0.5 * fcd * b * zz * cot / (1 + cot * cot)
VRds = zz * 2 * area(12) / 22.5 * fyd * cot
VRdl = max(VRdc, min(VRds, VRdmax)) + arco
print("arch: concrete %.2f + %.0f = %.2f; links %.2f + %.0f = %.2f" % (VRdc, arco, VRdc + arco, VRdl - arco,
                                                                       arco, VRdl))
atteso("arch VRdc", VRdc, 1168.62, 0.00505)
atteso("concrete alone", VRdc, 1168.62, 0.00505)
atteso("concrete alone FS 2500", VRdc / 2500, 0.467448, 5e-7)
atteso("concrete and arch", VRdc + arco, 2668.62, 0.00505)
atteso("concrete and arch FS 2500", (VRdc + arco) / 2500, 1.067448, 5e-7)
atteso("links and arch", VRdl, 6142.76, 0.00505)
atteso("links and arch FS 4000", VRdl / 4000, 1.535690, 5e-6)
