"""Hand references of the column checks the check run stores: normalised
axial force, service stresses of the cracked section, crack width,
instability slenderness and curvature ductility.

Column 30 x 50 cm (B along x, H along y), C25/30 and B450C, cover 3 cm to
ties of 8 mm, 3 bars of 20 mm on each face parallel to x (corners
included): the bar axes 4.8 cm from the faces. Units daN, cm, daN/cm²
unless said.

Run: python3 pilastri_esercizio.py
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pilastri_esercizio.cpp",)

import math
import os
import sys



def brentq(f, a, b, tol=1e-12):
    # Bisection: the functions here change sign once in [a, b].
    fa = f(a)
    for _ in range(200):
        m = 0.5 * (a + b)
        fm = f(m)
        if (fm < 0) == (fa < 0):
            a, fa = m, fm
        else:
            b = m
        if b - a < tol:
            break
    return 0.5 * (a + b)

B, H = 30.0, 50.0
z = 0.8 + 3.0 + 2.0 / 2          # tie + cover + half bar = 4.8 cm
d, d1 = H - z, z
As1 = As2 = 3 * math.pi * 2.0 ** 2 / 4   # 3 phi 20 per face, cm²
fck, fyk = 250.0, 4500.0
fcd = 0.85 * fck / 1.5
Es = 2.0e6
fctm = 0.30 * 25 ** (2 / 3) * 10      # EC2 table 3.1, daN/cm²
fctk = 0.7 * fctm
Ecm = 22000 * ((25 + 8) / 10) ** 0.3 * 10


def nu_d():
    # NTC 2018 7.4.4.2.2.1: NEd <= 0.55 Ac fcd (class A), 0.65 (class B);
    # EN 1998-1 5.4.3.2.1(3): nu_d <= 0.65 (DCM), 0.55 (DCH).
    Ac = B * H
    print("nu_d: Ac", Ac, "fcd", fcd)
    print("  class A Nlim", 0.55 * Ac * fcd, " class B Nlim", 0.65 * Ac * fcd)
    atteso("class A Nlim", 0.55 * Ac * fcd, 116875, 0.117)
    atteso("class B Nlim", 0.65 * Ac * fcd, 138125, 0.138)
    for N in (50000.0, 80000.0, 110000.0):
        print("  N", N, "ratio A", 0.55 * Ac * fcd / N, "ratio B", 0.65 * Ac * fcd / N, "nu", N / (Ac * fcd))
        atteso("ratio A", 0.55 * Ac * fcd / N, [None, 1.4609375, 1.0625], 1.46e-06)
        atteso("nu", N / (Ac * fcd), [None, 0.3764706, 0.5176471], 5.05e-08)


def cracked(N, M, n):
    """Cracked rectangle with two bar layers under N (compression +) and M
    about the centroid compressing the top; bars transformed with n (no
    concrete deducted). Returns x, sigma_c, sigma_s (tension +)."""
    def forces(x):
        # Stresses per unit curvature-stress: sigma(y) = s (x - y)/x, y from top.
        Fc = 0.5 * B * x
        Fs1 = n * As1 * (x - d1) / x
        Fs2 = n * As2 * (x - d) / x
        Nk = Fc + Fs1 + Fs2
        Mk = Fc * (H / 2 - x / 3) + Fs1 * (H / 2 - d1) + Fs2 * (H / 2 - d)
        return Nk, Mk
    if N == 0:
        x = brentq(lambda x: forces(x)[0], 0.1, H)
        s = M / forces(x)[1]
    else:
        e = M / N
        x = brentq(lambda x: forces(x)[1] - e * forces(x)[0], 0.5, 3 * H)
        s = N / forces(x)[0]
    return x, s, n * s * (d - x) / x


def tensioni():
    # NTC 2018 4.1.2.2.5: sigma_c <= 0.60 fck (characteristic), 0.45 fck
    # (quasi-permanent), sigma_s <= 0.80 fyk; n = 15.
    print("service stresses (n = 15): limits", 0.6 * fck, 0.45 * fck, 0.8 * fyk)
    atteso("0.45 * fck", 0.45 * fck, 112.5, 0.000112)
    atteso("0.8 * fyk", 0.8 * fyk, 3600, 0.0036)
    for N, M in ((30000.0, 1.5e6), (30000.0, 3.0e6)):
        x, sc, ss = cracked(N, M, 15.0)
        print("  N", N, "M", M, "x", x, "sigma_c", sc, "sigma_s", ss,
              "ratio", min(0.6 * fck / sc, 0.8 * fyk / ss))
        atteso("sigma_c", sc, [132.962, 255.557], 0.000505)
        atteso("sigma_s", ss, [2538.48, 6428.22], 0.00505)
        atteso("ratio", min(0.6 * fck / sc, 0.8 * fyk / ss), [1.12814, None], 5.05e-06)


def fessure():
    # EC2 7.3.4 / Circolare C4.1.2.2.4: wk = sr,max (esm - ecm),
    # esm - ecm = max((ss - kt fct,eff (1 + ae rho)/rho)/Es, 0.6 ss/Es), kt 0.4,
    # sr,max = k3 c + k1 k2 k4 phi/rho, k3 3.4, k1 0.8, k2 0.5, k4 0.425,
    # c clear cover of the bars, hc,ef = min(2.5 (h - d), (h - x)/3, h/2).
    n = Es / Ecm
    print("crack width: Ecm", Ecm, "fctm", fctm, "fctk", fctk, "n", n,
          "Mcr", fctk * B * H * H / 6)
    atteso("crack width: Ecm", Ecm, 314758.06, 0.00505)
    atteso("fctm", fctm, 25.6496, 5.05e-05)
    atteso("fctk", fctk, 17.9547, 5.05e-05)
    for M in (1.0e6, 1.5e6):
        x, sc, ss = cracked(0.0, M, n)
        hc = min(2.5 * (H - d), (H - x) / 3, H / 2)
        rho = As2 / (B * hc)
        eps = max((ss - 0.4 * fctm * (1 + n * rho) / rho) / Es, 0.6 * ss / Es)
        c = 3.0 + 0.8
        sr = 3.4 * c + 0.8 * 0.5 * 0.425 * 2.0 / rho
        print("  M", M, "x", x, "sigma_s", ss, "hc", hc, "rho", rho, "eps", eps,
              "sr (mm)", sr * 10, "wk (mm)", eps * sr * 10)
        atteso("wk (mm)", eps * sr * 10, [0.27257, 0.43846], 5.05e-06)


def snellezza():
    # NTC 2018 4.1.2.3.9.2 [4.1.42]: lambda_lim = 25/sqrt(nu); NTC 2008
    # [4.1.41] and EN 1992-1-1 (5.13N): 15.4 C/sqrt(nu) with C = 0.7
    # (moment ratio not known); lambda = l0/i, i = h/sqrt(12).
    N = 100000.0
    nu = N / (B * H * fcd)
    print("instability: nu", nu, "lim NTC18", 25 / math.sqrt(nu), "lim NTC08", 15.4 * 0.7 / math.sqrt(nu))
    atteso("lim NTC18", 25 / math.sqrt(nu), 36.4434, 5.05e-05)
    atteso("lim NTC08", 15.4 * 0.7 / math.sqrt(nu), 15.7144, 5.05e-05)
    for l0 in (200.0, 600.0, 1500.0):
        print("  l0", l0, "lambda dir1 (H)", l0 / (H / math.sqrt(12)), "lambda dir2 (B)", l0 / (B / math.sqrt(12)))
        atteso("lambda dir1 (H)", l0 / (H / math.sqrt(12)), [13.8564, 41.5692, None], 5.05e-05)
        atteso("lambda dir2 (B)", l0 / (B / math.sqrt(12)), [23.094, 69.282, None], 5.05e-05)
    # Nominal curvature (EN 1992-1-1 5.8.8, NTC 2018 §4.1.2.3.9.2, Circolare
    # C4.1.2.3.9.2): 1/r = Kr Kphi eyd/(0.45 d), e2 = (1/r) l0^2/10;
    # Kr = (nu - n)/(nu - 0.4) <= 1 (n = N/(Ac fcd), nu = 1 + As fyd/(Ac fcd),
    # all 6 phi 20); Kphi = 1 + beta phi_ef >= 1, beta = 0.35 + fck/200 -
    # lambda/150 (MPa), phi_ef = 2 (phi(inf, t0) = 2, no quasi-permanent
    # combination: M0Eqp/M0Ed = 1); imperfection ei = theta_i l0/2 (5.2(7):
    # theta_i = alpha_h/200, alpha_h = 2/sqrt(l) within [2/3, 1], l = 3 m);
    # MEd = max(M0e + M2, M02), M0e = 0.6 M02 + 0.4 M01 with N ei at both ends.
    eyd = 4500 / 1.15 / Es
    fyd = 4500 / 1.15
    Ac, As = B * H, 2 * As1
    ah = min(max(2 / math.sqrt(3.0), 2 / 3), 1.0)
    # Without a first-order moment the column still bends: M0e = N ei;
    # direction 2 (d = 30 - 4.8), l0 = 15 m.
    dd = B - z
    l0 = 1500.0
    lam = l0 / (B / math.sqrt(12))
    ei = ah / 200 * l0 / 2
    n, om = N / (Ac * fcd), As * fyd / (Ac * fcd)
    Kr = min((1 + om - n) / (1 + om - 0.4), 1.0)
    Kphi = max(1.0, 1 + (0.35 + fck / 10 / 200 - lam / 150) * 2.0)
    M2 = N * Kr * Kphi * eyd / (0.45 * dd) * l0 ** 2 / 10
    print("  l0 1500 dir2 M0 0: ei", ei, "Kr", Kr, "Kphi", Kphi, "M2", M2, "MEd", N * ei + M2)
    atteso("MEd", N * ei + M2, 3967660, 0.505)
    print("  (before: N l/300 + N 0.222 eyd l0^2/d =", N * 300.0 / 300 + N * 0.222 * eyd * l0 ** 2 / dd, ")")
    # Direction 1, l0 = 6 m, the ultimate moments Mx 2e6 at the foot, 1.75e6
    # at mid-height and 1.5e6 at the head (single curvature), the
    # quasi-permanent ones 1.2e6, 1.05e6, 0.9e6 under 70 t: phi_ef = 2
    # M0Eqp/M0Ed at the foot, the imperfection in both.
    l0 = 600.0
    lam = l0 / (H / math.sqrt(12))
    ei = ah / 200 * l0 / 2
    M02, M01 = 2.0e6 + N * ei, 1.5e6 + N * ei
    M0e = max(0.6 * M02 + 0.4 * M01, 0.4 * M02)
    phief = 2.0 * (1.2e6 + 70000.0 * ei) / (2.0e6 + N * ei)
    assert not (lam <= 75 and M0e / N >= H)  # creep counts (5.8.4(4))
    Kphi = max(1.0, 1 + (0.35 + fck / 10 / 200 - lam / 150) * phief)
    M2 = N * Kr * Kphi * eyd / (0.45 * d) * l0 ** 2 / 10
    print("  l0 600 dir1 Mx 2e6/1.5e6, quasi-permanent 1.2e6 at 70 t: ei", ei, "M0e", M0e, "phi_ef", phief,
          "Kphi", Kphi, "M2", M2, "MEd", max(M0e + M2, M02))
    atteso("MEd", max(M0e + M2, M02), 2347459.1, 0.0505)
    print("  (before: M0 + N l/300 + N 0.222 eyd l0^2/d =",
          2.0e6 + N * 300.0 / 300 + N * 0.222 * eyd * l0 ** 2 / d, ")")


def duttilita():
    # NTC 2018 7.4.3 (7.4.3): mu_phi = 1.2 (2 q0 - 1) for T1 >= TC, else
    # 1.2 (1 + 2 (q0 - 1) TC/T1); the capacity phi_u/phi_y* from the strip
    # integration of duttilita_curvatura.py (40 x 40 section).
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import duttilita_curvatura as dc
    print("ductility demand q0 3.9 TC 0.5: T1 0.8", 1.2 * (2 * 3.9 - 1), " T1 0.4",
          1.2 * (1 + 2 * 2.9 * 0.5 / 0.4))
    atteso("ductility demand q0 3.9 TC 0.5: T1 0.8", 1.2 * (2 * 3.9 - 1), 8.16, 8.16e-06)
    for N in (20000.0, 80000.0):
        r = dc.capacity(N)
        print("  N", N, "capacity", r)
        atteso("capacity[0]", (r)[0], [None, 1.64832], 5.05e-06)
        atteso("capacity[2]", (r)[2], [None, 0.0001159099], 1e-06)
        atteso("capacity[3]", (r)[3], [None, 0.0001910568], 1e-06)
    e2c, euc, fcc = dc.confined(10.0, 1.5, 250.0, 0.0035, 0.002)
    print("  N 80000 confined s2 = 10:", dc.capacity(80000.0, fcc, e2c, euc))


if __name__ == "__main__":
    nu_d()
    tensioni()
    fessure()
    snellezza()
    duttilita()
