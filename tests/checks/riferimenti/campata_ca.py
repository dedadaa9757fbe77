#!/usr/bin/python3
"""Reference figures of the RC beam-span member check (test_campata_ca.cpp).
Plain Python.

Span: 30 x 50 cm, bar axes 4 cm from the faces (d = 46 cm), C25/30, B450C,
clear length 600 cm, check sections every 75 cm. Bending moment of the
governing combination M(x) = Mi (1 - u) + Mf u + 4 M0 u (1 - u), u = x / L,
Mi = -180 kNm, Mf = -220 kNm, M0 = 340 kNm (140 kNm at mid-span), shear
V = dM/dx; seven more combinations scaled by 0.875 ... 0.125.

Bending (NTC 2018 4.1.2.3.4.1, 4.1.2.1.2): fcd = 0.85 fck / 1.5,
fyd = fyk / 1.15, parabola-rectangle eps_c2 = 2, eps_cu = 3.5 per mille,
steel elastic-perfectly plastic to eps_ud = 67.5 per mille; the ultimate
strain plane carrying N = 0 over the pivots, the concrete in 4000 Simpson
strips. Required steel of a face: bisection on its area until MRd = MEd,
the other face at the minimum. Minimum (NTC 2018 (4.1.45)):
As,min = 0.26 fctm / fyk b d >= 0.0013 b d, fctm = 0.30 fck^(2/3)
(NTC 2018 (11.2.3)).

Bars: one diameter per face from 14 to 24 mm, even sizes; the counts of every
section ceil(As / A_bar), at least 2; the diameter whose bars fit the width
(clear spacing >= max(fi, 20 mm) between axes 22 cm apart) with the least
steel along the span.

Stirrups (NTC 2018 4.1.2.3.5.2, 4.1.2.3.6, 4.1.6.1.1): two legs, cot(theta)
the flattest allowed (<= 2.5) by the strut VEd/VRcd + TEd/TRcd <= 1 with
VRcd = 0.9 d bw 0.5 fcd c/(1+c^2), TRcd = 2 A t 0.5 fcd c/(1+c^2), t = Ac/u,
A = (b - t)(h - t); the leg area per unit length
VEd/(0.9 d fyd c 2) + TEd/(2 A fyd c); the spacing rounded down to 10 mm and
not over min(250, 0.8 d, 333, 2 A_leg 1000 / (1.5 b)); the zone checked at
the inclination where the stirrups and the strut are used alike.
Longitudinal steel of torsion: TEd um c / (2 A fyd).

The strips are taken as numpy arrays, each strip's stress the same operation
as a plain loop's, and summed one after the other (cumsum) in the loop's
order: the figures are those of the strip-by-strip sum. The strips without
stress add nothing (a zero leaves a sum as it is).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_campata_ca.cpp",)

import functools
import math

import numpy as np

fck, fyk = 250.0, 4500.0  # daN/cm2
fcd = 0.85 * fck / 1.5
fyd = fyk / 1.15
Es = 2.0e6
ec2, ecu, eud = 0.002, 0.0035, 0.0675
B, H, c = 30.0, 50.0, 4.0
d = H - c
L = 600.0
NS = 4000
# The Simpson ordinates i = 0 ... NS and their weights 1, 4, 2, ..., 4, 1.
_I = np.arange(NS + 1, dtype=float)
_W = np.where((_I == 0) | (_I == NS), 1.0, np.where(_I % 2 == 1, 4.0, 2.0))


def sigc(e):
    """Parabola-rectangle over an array of strains (compression positive)."""
    r = e / ec2
    return np.where(e <= 0, 0.0, np.where(e < ec2, fcd * (2 * r - r * r), fcd))


def total(v):
    """The sum from the first strip to the last, as a loop adds them to 0.0."""
    return 0.0 + float(np.cumsum(v)[-1])


def sigs(e):
    return max(-fyd, min(fyd, Es * e))


# The ordinates' depths and arms about the centroid, made once.
_Z = _I * (H / NS)
_BRACCI = H / 2 - _Z


def resultants(t, As_t, As_c, momento=True):
    """Strain plane t (pivots), tension bars As_t at depth d, compressed bars
    As_c at depth c from the compressed edge: N (compression +), M about the
    centroid (compressed edge's side positive; None when not asked for: the
    plane search needs N alone)."""
    h = H
    x23 = d * ecu / (eud + ecu)
    xC = h * (ecu - ec2) / ecu
    if t <= 1:
        et = -eud + t * (ecu + eud)
        k = (et + eud) / d
    elif t <= 2:
        et = ecu
        k = ecu / (x23 + (t - 1) * (h - x23))
    else:
        et = ecu - min(t - 2, 1) * (ecu - ec2)
        k = (et - ec2) / xC
    eps = lambda z: et - k * z  # z depth from the compressed edge
    dz = h / NS
    z = _Z
    f = _W * sigc(eps(z)) * B * dz / 3
    N = total(f)
    if not momento:
        for z, A in ((d, As_t), (c, As_c)):
            N += sigs(eps(z)) * A
        return N, None
    M = total(f * _BRACCI)
    for z, A in ((d, As_t), (c, As_c)):
        f = sigs(eps(z)) * A
        N += f
        M += f * (h / 2 - z)
    return N, M


# The bar choice and the capacity design ask again for sections already solved.
@functools.lru_cache(maxsize=None)
def MRd(As_t, As_c, NEd=0.0):
    lo, hi = 0.0, 3.0
    for _ in range(60):
        t = 0.5 * (lo + hi)
        if resultants(t, As_t, As_c, False)[0] < NEd:
            lo = t
        else:
            hi = t
    return resultants(0.5 * (lo + hi), As_t, As_c)[1]


fctm = 0.30 * (fck / 10) ** (2 / 3)
Asmin = max(0.26 * fctm / (fyk / 10), 0.0013) * B * d
print(f"As,min = {Asmin:.4f} cm2 (fctm = {fctm:.4f} MPa)")
atteso("As,min", Asmin, 2.0451, 5.05e-05)


def required(MEd):
    """cm2 of the tension face for |MEd| (daN cm), the other at As,min."""
    if MRd(Asmin, Asmin) >= abs(MEd):
        return Asmin
    lo, hi = Asmin, 0.04 * B * H
    while hi - lo > 1e-7 * hi:
        m = 0.5 * (lo + hi)
        if MRd(m, Asmin) >= abs(MEd):
            hi = m
        else:
            lo = m
    return hi


Mi, Mf, M0 = -18.0e5, -22.0e5, 34.0e5  # daN cm
M = lambda x: Mi * (1 - x / L) + Mf * x / L + 4 * M0 * (x / L) * (1 - x / L)
V = lambda x: (Mf - Mi) / L + 4 * M0 * (1 - 2 * x / L) / L  # daN
xs = [75.0 * i for i in range(9)]
req = []
for x in xs:
    m = M(x)
    inf = required(m) if m > 0 else Asmin
    sup = required(m) if m < 0 else Asmin
    req.append((inf, sup))
for x in (0.0, 300.0, 600.0):
    inf, sup = req[xs.index(x)]
    print(f"x = {x:5.1f}: M = {M(x) / 1e4:8.2f} kNm, bottom {inf:.4f} cm2, top {sup:.4f} cm2")
    atteso("bottom", inf, [2.0451, 8.3837, 2.0451], 5.05e-05)
    atteso("top", sup, [11.0032, 2.0451, 13.828], 5.05e-05)


def choose(face):
    best = None
    for phi in range(14, 25, 2):
        ab = math.pi * phi ** 2 / 400
        ns = [max(2, math.ceil(r[face] / ab - 1e-9)) for r in req]
        fits = (max(ns) - 1) * (phi + max(phi, 20)) <= (B - 2 * c) * 10 + 1e-6
        tot = sum(ns) * ab
        if fits and (best is None or tot < best[2] - 1e-9):
            best = (phi, ns, tot)
    return best


bot = choose(0)
top = choose(1)
print(f"bottom: fi {bot[0]}, counts {bot[1]}; top: fi {top[0]}, counts {top[1]}")
atteso("top: fi", top[0], 16, 1.6e-05)
ratios = []
for i, x in enumerate(xs):
    ab, at = math.pi * bot[0] ** 2 / 400 * bot[1][i], math.pi * top[0] ** 2 / 400 * top[1][i]
    m = M(x)
    r = (MRd(ab, at) if m > 0 else MRd(at, ab)) / abs(m)
    ratios.append(r)
print(f"bending ratio with the bars: {min(ratios):.5f}")
atteso("bending ratio with the bars", min(ratios), 1.02789, 5.05e-06)
a3 = 3 * math.pi * 20 ** 2 / 400
print(f"3 fi20 each face at the end: ratio {MRd(a3, a3) / abs(M(L)):.5f}")
mr_i_inf = MRd(math.pi * bot[0] ** 2 / 400 * bot[1][0], math.pi * top[0] ** 2 / 400 * top[1][0])
mr_i_sup = MRd(math.pi * top[0] ** 2 / 400 * top[1][0], math.pi * bot[0] ** 2 / 400 * bot[1][0])
mr_f_inf = MRd(math.pi * bot[0] ** 2 / 400 * bot[1][-1], math.pi * top[0] ** 2 / 400 * top[1][-1])
mr_f_sup = MRd(math.pi * top[0] ** 2 / 400 * top[1][-1], math.pi * bot[0] ** 2 / 400 * bot[1][-1])
print(f"end resisting moments (daN cm): start bottom {mr_i_inf:.1f}, start top {mr_i_sup:.1f},"
      f" end bottom {mr_f_inf:.1f}, end top {mr_f_sup:.1f}")
atteso("resisting moments (daN cm): start bottom", mr_i_inf, 537971.4, 0.0505)
atteso("start top", mr_i_sup, 1973827.8, 0.0505)
atteso("end bottom", mr_f_inf, 537971.4, 2.69e+03)
atteso("end top", mr_f_sup, 2261367.9, 0.0505)

# Shear and torsion (mm, N, N/mm2).
b, h, dm = B * 10, H * 10, d * 10
fcdM, fydM = fcd / 10, fyd / 10
V0 = 0.9 * dm * b * 0.5 * fcdM
t = max(b * h / (2 * (b + h)), 2 * c * 10)
A = (b - t) * (h - t)
um = 2 * ((b - t) + (h - t))
T0 = 2 * A * t * 0.5 * fcdM


def zone(VEd, TEd, smax_extra=1e9, phi=8):
    """VEd N, TEd N mm: spacing (mm), cot at the check, ratio, sum Al (cm2)."""
    aleg = math.pi * phi ** 2 / 4
    k = VEd / V0 + TEd / T0
    if k > 0.5:
        return None
    cp = 2.5 if k == 0 else min(2.5, (1 + math.sqrt(1 - 4 * k * k)) / (2 * k))
    need = VEd / (0.9 * dm * fydM * cp * 2) + TEd / (2 * A * fydM * cp)
    smax = min(250, 0.8 * dm, 1000 / 3, 2 * aleg * 1000 / (1.5 * b), smax_extra)
    s = math.floor(min(aleg / need if need > 0 else 1e30, smax) / 10 + 1e-9) * 10
    w = lambda cc: (VEd / (0.9 * dm * fydM * cc * 2) + TEd / (2 * A * fydM * cc)) / (aleg / s)
    st = lambda cc: k * (1 + cc * cc) / cc
    if w(2.5) - st(2.5) >= 0:
        cc = 2.5
    elif w(1.0) - st(1.0) <= 0:
        cc = 1.0
    else:
        lo, hi = 1.0, 2.5
        for _ in range(80):
            m = 0.5 * (lo + hi)
            if w(m) - st(m) > 0:
                lo = m
            else:
                hi = m
        cc = 0.5 * (lo + hi)
    R = 1 / max(w(cc), st(cc))
    return s, cc, R, TEd * um * cc / (2 * A * fydM) / 100


zv = [max(abs(V(x)) for x in xs if lo - 1e-6 <= x <= hi + 1e-6) for lo, hi in ((0, 150), (150, 450), (450, 600))]
for name, v in zip(("start", "middle", "end"), zv):
    s, cc, R, _ = zone(v * 10, 0)
    print(f"{name} zone: VEd = {v:.2f} daN, D8 at {s} mm, cot {cc:.4f}, ratio {R:.5f}")
    atteso("zone: VEd", v, [22000, 12000, 23333.33], 0.022)
    atteso("D8 at", s, [180, 220, 170], 0.00022)
    atteso("ratio", R, [1.02816, 1.54224, 1.02643], 5.05e-06)
s, cc, R, _ = zone(350e3, 0)
print(f"350 kN: D8 at {s} mm, cot {cc:.4f}, ratio {R:.5f}")
atteso("350 kN: D8 at", s, 90, 9e-05)
atteso("cot", cc, 1.9651, 5.05e-05)
atteso("ratio", R, 1.016, 5.05e-06)
print(f"500 kN: k = {500e3 / V0:.4f} > 0.5, the strut crushes" if zone(500e3, 0) is None else "500 kN holds?")
s, cc, R, Al = zone(120e3, 20e6)
print(f"V 120 kN, T 20 kNm: D8 at {s} mm, cot {cc:.4f}, ratio {R:.5f}, sum Al = {Al:.4f} cm2")
atteso("T 20 kNm: D8 at", s, 180, 0.00018)
atteso("ratio", R, 1.0337, 5.05e-06)
atteso("sum Al", Al, 9.3406, 5.05e-05)

# Capacity design (NTC 2018 7.4.4.1.1), class B: gammaRd = 1.1 (table 7.2.I),
# gravity load q = 100 daN/cm of the seismic combination:
# VEd(x) = gammaRd max(MR+ start + MR- end, MR- start + MR+ end) / L + q |L/2 - x|.
# Critical zones (7.4.6.2.1, class B): s <= min(d/4, 225, 8 fiL, 24 fiw).
q = 100.0
Vs = 1.1 * max(mr_i_inf + mr_f_sup, mr_i_sup + mr_f_inf) / L
fiL = min(bot[0], top[0])
print(f"capacity design: gammaRd sum MR / L = {Vs:.2f} daN")
atteso("capacity design: gammaRd sum MR / L", Vs, 5132.12, 0.00505)
for name, (lo, hi), crit in zip(("start", "middle", "end"), ((0, 150), (150, 450), (450, 600)), (1, 0, 1)):
    vcd = Vs + q * max(abs(L / 2 - lo), abs(L / 2 - hi))
    v = max(zv[("start", "middle", "end").index(name)], vcd)
    extra = min(dm / 4, 225, 8 * fiL, 24 * 8) if crit else 1e9
    s, cc, R, _ = zone(v * 10, 0, extra)
    print(f"  {name}: VEd = {v:.2f} daN, D8 at {s} mm, ratio {R:.5f}")
    atteso("VEd", v, [35132.12, 20132.12, 35132.12], 0.00505)
    atteso("D8 at", s, [90, 200, 90], 0.0002)
    atteso("ratio", R, [1.01218, 1.0112, 1.01218], 5.05e-06)

# Bars a beam line laid with two diameters on one face: at both supports the
# top face holds the span's 2 fi14 and 2 fi20 of the next span's (the joint's
# bars given the thicker diameter). The bending check counts the face as
# 4 fi14 (its thinnest bar, the safe side); the resisting moments at the
# ends, which the capacity design adds up (NTC 2018 7.4.4.1.1), are those of
# the steel laid. Bottom 2 fi14 throughout; class B, no gravity load.
a14, a20 = math.pi * 14 ** 2 / 400, math.pi * 20 ** 2 / 400
sup_posata = 2 * a14 + 2 * a20
mr_sup_posate = MRd(sup_posata, 2 * a14)
mr_inf_posate = MRd(2 * a14, sup_posata)
mr_sup_contate = MRd(4 * a14, 2 * a14)
mr_inf_contate = MRd(2 * a14, 4 * a14)
Vs_posate = 1.1 * (mr_inf_posate + mr_sup_posate) / L
Vs_contate = 1.1 * (mr_inf_contate + mr_sup_contate) / L
print(f"laid top {sup_posata:.4f} cm2: MR top {mr_sup_posate:.1f}, bottom {mr_inf_posate:.1f} daN cm,"
      f" capacity shear {Vs_posate:.2f} daN (counted 4 fi14: {mr_sup_contate:.1f}, {mr_inf_contate:.1f},"
      f" {Vs_contate:.2f})")
atteso("laid: MR top", mr_sup_posate, 1560089.1, 0.0505)
atteso("laid: MR bottom", mr_inf_posate, 537930.5, 0.0505)
atteso("laid: capacity shear", Vs_posate, 3846.37, 0.00505)
atteso("counted: MR top", mr_sup_contate, 1044576.8, 0.0505)
atteso("counted: capacity shear", Vs_contate, 2901.11, 0.00505)
