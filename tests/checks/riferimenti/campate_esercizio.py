#!/usr/bin/env python3
"""Hand references of test_campate_esercizio.cpp: the service checks of an
RC beam span (stresses, crack widths, deflection) and the diagonal bars of a
coupling beam.

Section: 30 x 50 cm, bars' axes 4 cm from the faces, 4 phi 16 at the bottom
and 2 phi 16 at the top, C25/30 (fck 250, fctm 25.6, Ecm 314760 daN/cm2),
B450C (fyk 4500, Es 2.0e6 daN/cm2). Units: cm, daN, daN/cm2; crack widths mm.

Independent of the program's code: the cracked section is solved by
bisection on the first moment of the transformed section about the neutral
axis (not by the quadratic's root), the deflection by numerical integration
(Simpson, 2400 strips) of the exact moment parabola, and the coupling-beam
inclination by bisection on its geometric condition.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_campate_esercizio.cpp",)

import math

import numpy as np

B, H, a = 30.0, 50.0, 4.0
area16 = math.pi * 1.6 ** 2 / 4
AsInf, AsSup = 4 * area16, 2 * area16
fck, fctm, Ecm = 250.0, 25.6, 314760.0
fyk, Es = 4500.0, 2.0e6
n = 15.0


def bisect(f, lo, hi, it=200):
    flo = f(lo)
    for _ in range(it):
        m = 0.5 * (lo + hi)
        fm = f(m)
        if (fm > 0) == (flo > 0):
            lo, flo = m, fm
        else:
            hi = m
    return 0.5 * (lo + hi)


def cracked(M, nn, As=AsInf, As2=AsSup):
    """NTC 2018 4.1.2.2.5: linear stresses, concrete in tension neglected.
    Sagging M: the bottom layer in tension at d = H - a, the top one at a."""
    if M >= 0:
        At, d, Ac_, d2 = As, H - a, As2, a
    else:
        At, d, Ac_, d2 = As2, H - a, As, a
    # first moment about the neutral axis at depth x vanishes
    S = lambda x: B * x * x / 2 + nn * Ac_ * (x - d2) - nn * At * (d - x)
    x = bisect(S, 1e-6, H)
    I = B * x ** 3 / 3 + nn * Ac_ * (x - d2) ** 2 + nn * At * (d - x) ** 2
    m = abs(M)
    return x, I, m * x / I, nn * m * (d - x) / I


def uncracked(nn):
    A = B * H + nn * (AsInf + AsSup)
    yG = (B * H * H / 2 + nn * AsInf * (H - a) + nn * AsSup * a) / A
    I = B * H ** 3 / 12 + B * H * (H / 2 - yG) ** 2 + nn * AsInf * (H - a - yG) ** 2 + nn * AsSup * (a - yG) ** 2
    return A, yG, I


print("== stresses, n = 15 (NTC 2018 4.1.2.2.5)")
for M in (1.2e6, -0.8e6):
    x, I, sc, ss = cracked(M, n)
    print(f"M {M:.0f}: x {x:.4f} Icr {I:.1f} sigma_c {sc:.3f} sigma_s {ss:.2f}")
    atteso("M", M, [1200000, -800000], 1.2)
    atteso("x", x, [14.5211, 9.8908], 5.05e-05)
    atteso("Icr", I, [156838.3, 92510.1], 0.0505)
    atteso("sigma_c", sc, [111.103, 85.532], 0.000505)
    atteso("sigma_s", ss, [3612.77, 4683.93], 0.00505)
    print(f"   limits rare 0.60 fck {0.6*fck:.1f}, 0.80 fyk {0.8*fyk:.1f}; ratio "
          f"{min(0.6*fck/sc, 0.8*fyk/ss):.4f}; quasi-perm. 0.45 fck ratio {min(0.45*fck/sc, 0.8*fyk/ss):.4f}")
    atteso("limits rare 0.60 fck", 0.6 * fck, [150, 150], 0.00015)
    atteso("0.80 fyk", 0.8 * fyk, [3600, 3600], 0.0036)

print("== crack width (EN 1992-1-1 7.3.4, Circolare C4.1.2.2.4)")
ae = Es / Ecm
A0, yG0, I0 = uncracked(ae)
Mcr_inf = fctm * I0 / (H - yG0)
print(f"alpha_e {ae:.5f} yG {yG0:.4f} I {I0:.1f} Mcr(bottom) {Mcr_inf:.1f}")
atteso("Mcr(bottom)", Mcr_inf, 359319.9, 0.0505)
for M, kt in ((1.0e6, 0.4), (1.0e6, 0.6)):
    x, I, sc, ss = cracked(M, ae)
    d = H - a
    hef = min(2.5 * (H - d), (H - x) / 3, H / 2)
    rho = AsInf / (B * hef)
    de = max((ss - kt * fctm / rho * (1 + ae * rho)) / Es, 0.6 * ss / Es)
    c = a - 0.8               # clear cover of the phi 16 bars
    spacing = (B - 2 * a) / 3
    assert spacing <= 5 * (c + 0.8)
    sr = 3.4 * c + 0.8 * 0.5 * 0.425 * 1.6 / rho
    wk = sr * de * 10
    print(f"M {M:.0f} kt {kt}: x {x:.4f} sigma_s {ss:.2f} hceff {hef:.4f} rho {rho:.6f} "
          f"de {de:.6e} sr {sr:.4f} cm wk {wk:.5f} mm")
    atteso("sigma_s", ss, [2928.48, 2928.48], 0.00505)
    atteso("rho", rho, [0.026808, 0.026808], 5.05e-07)
    atteso("sr", sr, [21.0261, 21.0261], 5.05e-05)
    atteso("cm wk", wk, [0.26088, 0.23738], 5.05e-06)
print(f"M 0.9 Mcr = {0.9*Mcr_inf:.0f}: no crack, wk 0")
atteso("M 0.9 Mcr", 0.9 * Mcr_inf, 323388, 0.505)

print("== deflection (EN 1992-1-1 7.4.3), L = 600 cm, sections every 25 cm")
L = 600.0


def deflection(Mfun, E, beta, strips=2400):
    """w'' = kappa(M(x)) with w(0) = w(L) = 0: w(L/2) by the unit-load
    integral  w(L/2) = -int kappa(x) mbar(x) dx, mbar the moment of a unit
    downward force at midspan (sagging positive). Simpson's rule."""
    nn = Es / E
    _, yG, II = uncracked(nn)

    def kappa(M):
        k1 = M / (E * II)
        y = (H - yG) if M >= 0 else yG
        mcr = fctm * II / y
        if abs(M) <= mcr:
            return k1
        _, Icr, _, _ = cracked(M, nn)
        z = 1 - beta * (mcr / M) ** 2
        return z * M / (E * Icr) + (1 - z) * k1

    h = L / strips
    tot = 0.0
    for i in range(strips + 1):
        x = i * h
        wgt = 1 if i in (0, strips) else (4 if i % 2 else 2)
        mbar = x / 2 if x <= L / 2 else (L - x) / 2
        tot += wgt * kappa(Mfun(x)) * mbar
    return -tot * h / 3


for q, label in ((5.0, "uncracked"), (25.0, "cracked")):
    M0 = q * L * L / 8
    ss = lambda x, q=q: q * x * (L - x) / 2
    cc = lambda x, q=q: q * x * (L - x) / 2 - q * L * L / 12
    w_ss = deflection(ss, Ecm, 1.0)
    w_cc = deflection(cc, Ecm, 1.0)
    _, _, I1 = uncracked(Es / Ecm)
    print(f"q {q} daN/cm ({label}): M0 {M0:.0f}; simply supported w {w_ss:.5f} cm "
          f"(5qL^4/384EI {-5*q*L**4/(384*Ecm*I1):.5f}); fixed ends w {w_cc:.5f} cm "
          f"(qL^4/384EI {-q*L**4/(384*Ecm*I1):.5f})")
    atteso("M0", M0, [None, 1125000], 1.12)
    atteso("simply supported w", w_ss, [-0.07745, -1.52938], 5.05e-06)
    atteso("cm (5qL^4/384EI", -5 * q * L ** 4 / (384 * Ecm * I1), [-0.07745, None], 5.05e-06)
    atteso("fixed ends w", w_cc, [-0.01549, -0.06017], 5.05e-06)
    atteso("cm (qL^4/384EI", -q * L ** 4 / (384 * Ecm * I1), [-0.01549, -0.07745], 5.05e-06)
w_lt = deflection(lambda x: 25.0 * x * (L - x) / 2, Ecm / 3.0, 0.5)
print(f"q 25.0 quasi-permanent, Ec,eff = Ecm/(1 + 2), beta 0.5: w {w_lt:.5f} cm  f/l {w_lt/L:.6e}")
atteso("beta 0.5: w", w_lt, -1.97915, 5.05e-06)

print("== coupling beam (NTC 2018 7.4.4.6, EN 1998-1 (5.54)), 30 x 80, L 120, cover 3")
Bc, Hc, Lc, cov = 30.0, 80.0, 120.0, 3.0
fyd = fyk / 1.15
for phi in (16, 20):
    phiW, phiL = 10, 16
    s = Bc - 2 * (phiW / 10 + cov + phiL / 10) - 2 * phiL / 10 - phi / 10
    hc = max(Bc / 2, s / 2, phi / 10 + 2, 2 * phi / 10)
    o = phi / 20 + phiW / 10 + cov + hc / 2
    # the cage axis through the middle of the beam, o (perpendicular) from
    # the corner it passes at each end: H cos(alpha) - L sin(alpha) = 2 o
    alpha = bisect(lambda t: Hc * math.cos(t) - Lc * math.sin(t) - 2 * o, 0.0, math.pi / 2)
    sa = math.sin(alpha)
    for VEd in (40000.0,):
        As = VEd / (2 * fyd * sa)
        print(f"phi {phi}: s {s:.3f} hc {hc:.3f} o {o:.3f} alpha {math.degrees(alpha):.4f} deg sin {sa:.6f}; "
              f"VEd {VEd:.0f}: As = VEd/(2 fyd sin a) = {As:.4f} cm2")
        atteso("alpha", math.degrees(alpha), [23.8691, None], 5.05e-05)
        atteso("deg sin", sa, [0.404648, None], 5.05e-07)
        atteso("As = VEd/(2 fyd sin a)", As, [12.631, None], 5.05e-05)

print("== stresses with an axial force (compression positive), n = 15, fibre integration")


def cracked_N(M, N, nn, fibres=4000):
    """Plane sections, concrete in tension neglected: stress k (x - y) at
    depth y from the compressed face; the concrete summed over fibres."""
    d, d2, At, Ac_ = H - a, a, AsInf, AsSup    # sagging M: bottom layer tensioned
    dy = H / fibres
    ys = [(i + 0.5) * dy for i in range(fibres)]

    ya = np.array(ys)

    def res(x):
        # the compressed fibres (x - y > 0) as arrays, summed in the fibre
        # loop's order
        s = x - ya
        k = s > 0
        f = B * dy * s[k]
        nx = somma_in_ordine(f)
        mx = somma_in_ordine(f * (H / 2 - ya[k]))
        for A_, y in ((At, d), (Ac_, d2)):
            nx += nn * A_ * (x - y)
            mx += nn * A_ * (x - y) * (H / 2 - y)
        return nx, mx

    f = lambda x: M * res(x)[0] - N * res(x)[1]
    lo = -2 * H
    xs = [lo + i * H / 50 for i in range(1, 400)]
    for x0, x1 in zip([lo] + xs, xs):
        if (f(x0) > 0) != (f(x1) > 0) and res(0.5 * (x0 + x1))[1] > 0:
            x = bisect(f, x0, x1, 80)
            break
    nx, mx = res(x)
    k = M / mx
    return x, max(0.0, k * x), max(0.0, nn * k * (d - x))


for M, N in ((1.2e6, 50000.0), (0.6e6, -30000.0)):
    x, sc, ss = cracked_N(M, N, n)
    print(f"M {M:.0f} N {N:.0f}: x {x:.4f} sigma_c {sc:.3f} sigma_s {ss:.2f}")
    atteso("N", N, [50000, -30000], 0.05)
    atteso("x", x, [27.7181, 1.3377], 5.05e-05)
    atteso("sigma_c", sc, [128.926, 7.268], 0.000505)
    atteso("sigma_s", ss, [1275.52, 3639.85], 0.00505)
