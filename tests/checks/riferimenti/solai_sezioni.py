#!/usr/bin/env python3
"""Hand values of the floor-rib section checks (test_solai_sezioni.cpp).

Rib of a 20+4 joist-and-block floor: rib bo = 10 cm, flange B = 50 cm,
topping s = 4 cm, H = 24 cm, cover 2 cm to the bar surface.
Bars: 2 Ø10 bottom; 1 Ø10 + 1 Ø12 top.
Units: cm, daN, daN/cm² (1 MPa = 10.1972 daN/cm²).

Written independently of the program: closed forms where the compressed
zone stays in one width, bisection for equilibrium, a fine midpoint rule
for the parabola when the concrete is not at its ultimate strain.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checkdata/test_solai_sezioni.cpp",)

import math

import numpy as np

B, bo, s, H, c = 50.0, 10.0, 4.0, 24.0, 2.0
fck = 250.0                    # daN/cm²
fcd = 0.85 * fck / 1.5         # NTC 2018 §4.1.2.1.1.1, αcc = 0.85, γc = 1.5
fyk = 4500.0
fyd = fyk / 1.15
Es = 2100000.0
epsc2, epscu = 0.002, 0.0035   # NTC 2018 §4.1.2.1.2.1 parabola-rectangle
A10 = math.pi * 1.0 ** 2 / 4
A12 = math.pi * 1.2 ** 2 / 4
# bars: (depth from top, area, diameter mm)
bars = [(H - c - 0.5, A10, 10), (H - c - 0.5, A10, 10),
        (c + 0.5, A10, 10), (c + 0.6, A12, 12)]


def bisect(f, lo, hi, n=200):
    flo = f(lo)
    for _ in range(n):
        m = 0.5 * (lo + hi)
        fm = f(m)
        if (fm > 0) == (flo > 0):
            lo, flo = m, fm
        else:
            hi = m
    return 0.5 * (lo + hi)


def steel(eps):
    return max(-fyd, min(fyd, Es * eps))


# --- MRd sagging (NTC 2018 §4.1.2.3.4.2): εc = εcu at the top, block in the
# flange: C = 17/21 fcd B x at 99/238 x from the top (parabola-rectangle).
def sag_forces(x):
    C = 17 / 21 * fcd * B * x
    zc = 99 / 238 * x
    N, M = C, C * (H / 2 - zc)
    for (z, A, _) in bars:
        sig = steel(epscu * (x - z) / x)
        N += A * sig
        M += A * sig * (H / 2 - z)
    return N, M


x_sag = bisect(lambda x: sag_forces(x)[0], 0.01, s)
assert x_sag < s
MRd_sag = sag_forces(x_sag)[1]


# --- MRd hogging: rib alone compressed at the bottom (width bo).
def hog_forces(x):
    C = 17 / 21 * fcd * bo * x
    zc = 99 / 238 * x
    N, M = C, C * (H / 2 - zc)
    for (y, A, _) in bars:
        z = H - y
        sig = steel(epscu * (x - z) / x)
        N += A * sig
        M += A * sig * (H / 2 - z)
    return N, M


x_hog = bisect(lambda x: hog_forces(x)[0], 0.01, H - s)
assert x_hog < H - s
MRd_hog = hog_forces(x_hog)[1]

# --- Cracked section under the service moment (n = 15, all bars with n).
n = 15.0
Ms = 60000.0  # daN*cm sagging
nA = sum(n * A for (_, A, _) in bars)
nAz = sum(n * A * z for (z, A, _) in bars)
# B x²/2 + nΣA x - nΣA z = 0, valid while x <= s
x_el = (-nA + math.sqrt(nA ** 2 + 2 * B * nAz)) / B
assert x_el <= s
Icr = B * x_el ** 3 / 3 + sum(n * A * (z - x_el) ** 2 for (z, A, _) in bars)
sigc = Ms * x_el / Icr
d = H - c - 0.5
sigs = n * Ms * (d - x_el) / Icr

# --- Crack width, NTC 2018 C4.1.2.2.4 / EN 1992-1-1 (7.8)-(7.11), kt = 0.4.
fctm = 0.30 * (fck / 10.1972) ** (2 / 3) * 10.1972  # daN/cm²
Ecm = 22000 * ((fck / 10.1972 + 8) / 10) ** 0.3 * 10.1972
kt = 0.4
As_t = 2 * A10
hceff = min(2.5 * (H - d), (H - x_el) / 3, H / 2)
rho = As_t / (bo * hceff)
ae = Es / Ecm
deps = max((sigs - kt * fctm / rho * (1 + ae * rho)) / Es, 0.6 * sigs / Es)
sr = 3.4 * c + 0.8 * 0.5 * 0.425 * 1.0 / rho
wk = sr * deps * 10  # mm

# Failing service case: a moment whose steel stress passes 0.80 fyk.
Mf = 130000.0
sigs_f = n * Mf * (d - x_el) / Icr

# --- FRP-strengthened existing rib (CNR-DT 200 R1/2013 debonding, with the
# fracture energy 0.03 kb sqrt(fck fctm) and the intermediate factor 3).
fck_e, fctm_e = 200.0, 22.0   # daN/cm²
gc, gf = 1.5, 1.2
Ef, t, nply, bf = 230.0, 0.165, 1, 50.0  # GPa, mm, -, mm
epsfk, eta = 15.0, 0.95       # per mille, environmental factor
ratio = max(bf / (10 * bo), 0.33)
kb = max(math.sqrt((2 - ratio) / (1 + bf / 400)), 1.0)
Gfk = 0.03 * kb * math.sqrt(fck_e * fctm_e / 100)
le = math.sqrt(Ef * 1000 * nply * t / (2 * fctm_e / 10))  # mm
f0 = 1 / (gf * math.sqrt(gc)) * math.sqrt(2 * 1000 * Ef * Gfk / (nply * t))
ffdd = 3 * f0
epsfdd = min(ffdd / (Ef * 1000), epsfk / 1000 * eta / gf) * 1000  # per mille
Af = bf * 0.1 * nply * t * 0.1  # cm²
Ef_dan = Ef * 1000 * 10.1972
fcd_e = 0.85 * fck_e / 1.5
only_bottom = [b for b in bars if b[0] > H / 2]


def para_v(eps, fc=None):
    """The parabola-rectangle stress of each strain of an array."""
    fc = fcd_e if fc is None else fc
    r = 1 - eps / epsc2
    return np.where(eps <= 0, 0.0, np.where(eps >= epsc2, fc, fc * (1 - r * r)))


_META_4000 = np.arange(4000, dtype=float)


def frp_forces(x, fc=None):
    k = min(epscu / x, epsfdd / 1000 / (H - x))
    m = 4000
    # the strips as arrays, summed from the top as the strip loop adds them
    z = (_META_4000 + 0.5) * x / m
    w = np.where(z < s, B, bo)
    f = w * para_v(k * (x - z), fc) * x / m
    N = somma_in_ordine(f)
    M = somma_in_ordine(f * (H / 2 - z))
    for (z, A, _) in only_bottom:
        sig = steel(k * (x - z))
        N += A * sig
        M += A * sig * (H / 2 - z)
    T = Af * Ef_dan * k * (H - x)
    return N - T, M + T * H / 2, k < epscu / x


x_frp = bisect(lambda x: frp_forces(x)[0], 0.01, s)
_, MRd_frp, debond = frp_forces(x_frp)


def bare_forces(x, fc=None):
    fc = fcd_e if fc is None else fc
    C = 17 / 21 * fc * B * x
    N, M = C, C * (H / 2 - 99 / 238 * x)
    for (z, A, _) in only_bottom:
        sig = steel(epscu * (x - z) / x)
        N += A * sig
        M += A * sig * (H / 2 - z)
    return N, M


x_bare = bisect(lambda x: bare_forces(x)[0], 0.01, s)
MRd_bare = bare_forces(x_bare)[1]

print(f"fcd = {fcd:.4f}  fyd = {fyd:.4f}")
print(f"sagging: x = {x_sag:.5f} cm  MRd = {MRd_sag:.2f} daN*cm")
atteso("sagging: x", x_sag, 1.90876, 5.05e-06)
atteso("cm  MRd", MRd_sag, 135758.83, 0.00505)
print(f"hogging: x = {x_hog:.5f} cm  MRd = {MRd_hog:.2f} daN*cm")
atteso("hogging: x", x_hog, 3.55372, 5.05e-06)
atteso("cm  MRd", MRd_hog, 146199.73, 0.00505)
print(f"service M = {Ms}: x = {x_el:.5f} cm  Icr = {Icr:.3f} cm4  sigc = {sigc:.3f}  sigs = {sigs:.3f} daN/cm2")
atteso("x", x_el, 3.88336, 5.05e-06)
atteso("cm  Icr", Icr, 8338.891, 0.000505)
atteso("cm4  sigc", sigc, 27.942, 0.000505)
atteso("sigs", sigs, 1901.329, 0.000505)
print(f"fctm = {fctm:.4f}  Ecm = {Ecm:.1f}  hceff = {hceff:.4f}  rho = {rho:.6f}")
atteso("fctm", fctm, 25.8171, 5.05e-05)
atteso("Ecm", Ecm, 319547.1, 0.0505)
atteso("rho", rho, 0.025133, 5.05e-07)
print(f"crack: sr = {sr:.4f} cm  deps = {deps:.7e}  wk = {wk:.5f} mm")
atteso("crack: sr", sr, 13.5641, 5.05e-05)
atteso("wk", wk, 0.09189, 5.05e-06)
print(f"failing M = {Mf}: sigs = {sigs_f:.2f} > 0.8 fyk = {0.8 * fyk}")
atteso("sigs", sigs_f, 4119.55, 0.00505)
atteso("0.8 fyk", 0.8 * fyk, 3600, 0.0036)
print(f"FRP: kb = {kb:.5f} Gfk = {Gfk:.6f} le = {le:.4f} mm f0 = {f0:.4f} MPa ffdd = {ffdd:.4f} MPa epsfdd = {epsfdd:.5f} permille")
atteso("le", le, 92.8709, 5.05e-05)
atteso("mm f0", f0, 544.5886, 5.05e-05)
atteso("MPa ffdd", ffdd, 1633.7658, 5.05e-05)
atteso("MPa epsfdd", epsfdd, 7.10333, 5.05e-06)
print(f"FRP rib: Af = {Af:.4f} cm2  x = {x_frp:.5f}  MRd = {MRd_frp:.2f}  debonding governs: {debond}")
atteso("FRP rib: Af", Af, 0.0825, 1e-06)
atteso("cm2  x", x_frp, 3.07686, 5.05e-06)
atteso("MRd", MRd_frp, 157018.03, 0.00505)
print(f"bare rib: x = {x_bare:.5f}  MRd = {MRd_bare:.2f}")
atteso("MRd", MRd_bare, 128725.91, 0.00505)

# --- The strip runs: one simply supported span of 50 cm modules,
# G1 300, G2 200, Q 200 daN/m² (ψ2 = 0.3). The 4 cm topping is thin
# (NTC 2018 §4.1.2.1.1.1): fcd x 0.80 throughout.
# Existing rib with all four bars, 450 cm span: service values.
L = 450.0
q_rare = (300 + 200 + 200) * 1e-4 * 50   # daN/cm
q_qp = (300 + 200 + 0.3 * 200) * 1e-4 * 50
M_rare = q_rare * L ** 2 / 8
M_qp = q_qp * L ** 2 / 8
print(f"strip: M_rare = {M_rare:.2f}  M_qp = {M_qp:.2f} daN*cm")
atteso("strip: M_rare", M_rare, 88593.75, 0.0886)
atteso("M_qp", M_qp, 70875, 0.0709)
for name, M in (("rare", M_rare), ("qp", M_qp)):
    x = (-nA + math.sqrt(nA ** 2 + 2 * B * nAz)) / B
    I = B * x ** 3 / 3 + sum(n * A * (z - x) ** 2 for (z, A, _) in bars)
    print(f"  {name}: sigc = {M * x / I:.3f}  sigs = {n * M * (d - x) / I:.3f}")
    atteso("sigc", M * x / I, [41.258, 33.006], 0.000505)
    atteso("sigs", n * M * (d - x) / I, [2807.431, None], 0.000505)
    if name == "qp":
        ss = n * M * (d - x) / I
        de = max((ss - 0.4 * fctm / rho * (1 + ae * rho)) / Es, 0.6 * ss / Es)
        print(f"  qp crack (Ecm {Ecm:.1f}, fctm {fctm:.4f}): wk = {sr * de * 10:.5f} mm")
        atteso("qp crack (Ecm", Ecm, 319547.1, 0.0505)
        atteso("fctm", fctm, 25.8171, 5.05e-05)
        atteso("wk", sr * de * 10, 0.11414, 5.05e-06)
fcd08 = 0.8 * fcd
fcd = fcd08
x8 = bisect(lambda x: sag_forces(x)[0], 0.01, s)
print(f"strip sagging MRd (0.8 fcd): x = {x8:.5f}  MRd = {sag_forces(x8)[1]:.2f}")
fe8 = 0.8 * fcd_e
xb8 = bisect(lambda x: bare_forces(x, fe8)[0], 0.01, s)
xf8 = bisect(lambda x: frp_forces(x, fe8)[0], 0.01, s)
print(f"existing strip (0.8 fcd): bare MRd = {bare_forces(xb8, fe8)[1]:.2f}  FRP MRd = {frp_forces(xf8, fe8)[1]:.2f} debond {frp_forces(xf8, fe8)[2]}")
# (the older rule's strip: 155917.96, S 1.0080; the run now takes the strips' rules below)
q_slu = (1.3 * 300 + 1.5 * 200 + 1.5 * 200) * 1e-4 * 50
print(f"ultimate M at 450: {q_slu * 450 ** 2 / 8:.2f}; at 500: {q_slu * 500 ** 2 / 8:.2f}")
print(f"  bare 2 Ø10 at 500: S = {bare_forces(xb8, fe8)[1] / (q_slu * 500 ** 2 / 8):.4f}; with FRP: S = {frp_forces(xf8, fe8)[1] / (q_slu * 500 ** 2 / 8):.4f}")
atteso("bare 2 Ø10 at 500: S", bare_forces(xb8, fe8)[1] / (q_slu * 500 ** 2 / 8), 0.8266, 5.05e-05)
# The strip run's own debonding (test StrisciaEsistenteRinforzataFrpAMano):
# the bonded strips' rules of beams, CNR-DT 200 R1/2013 §4.1.4. Mid-span lies
# 230 cm from either end of the strip, past the optimal bond length:
# intermediate debonding ffdd,2 = kq/gamma_f,d sqrt(2 Ef Gamma_Fd,2 / tf),
# Gamma_Fd,2 = kb kG,2/FC sqrt(fcm fctm), kG,2 = 0.10 mm, kq 1.25 (the strip
# carries distributed loads only), kb = sqrt((2 - bf/b)/(1 + bf/b)) >= 1;
# fcm = fck + 8, fctm = 0.30 fck^(2/3) (NTC 2018 (11.2.2), (11.2.3)), FC 1;
# the strain at most eta_a eps_fk / 1.10. Before, the 2004 rule above
# (3 f0 = 1633.77 MPa, 7.10333 per mille, S 1.0080).
fcm13, fctm13 = fck_e / 10 + 8, 0.30 * (fck_e / 10) ** (2 / 3)
r13 = max(0.25, bf / (10 * bo))
kb13 = max(1.0, math.sqrt((2 - r13) / (1 + r13)))
G2 = kb13 * 0.10 * math.sqrt(fcm13 * fctm13)
ffdd13 = 1.25 / gf * math.sqrt(2 * Ef * 1000 * G2 / (nply * t))
epsfdd = min(ffdd13 / (Ef * 1000), eta * epsfk / 1.10 / 1000) * 1000
ffdd13 = epsfdd / 1000 * Ef * 1000
print(f"strip run: kb {kb13:.5f} Gamma_Fd,2 {G2:.6f} ffdd {ffdd13:.4f} MPa = {ffdd13 / 0.0980665:.3f} daN/cm2, eps {epsfdd:.6f}")
atteso("strip run ffdd [daN/cm2]", ffdd13 / 0.0980665, 15730.886, 0.01)
atteso("strip run eps", epsfdd, 6.707273, 1e-5)
xf13 = bisect(lambda x: frp_forces(x, fe8)[0], 0.01, s)
M13 = frp_forces(xf13, fe8)[1]
print(f"  with FRP: MRd = {M13:.2f}, S = {M13 / (q_slu * 500 ** 2 / 8):.5f}")
atteso("strip run MRd", M13, 154035.06, 7.7)
atteso("strip run S", M13 / (q_slu * 500 ** 2 / 8), 0.99578, 5e-5)
print(f"  all bars at 450: S = {132556.03 / (q_slu * 450 ** 2 / 8):.4f}")
atteso("all bars at 450: S", 132556.03 / (q_slu * 450 ** 2 / 8), 1.0579, 5.05e-05)

# --- Headed studs of a connected topping, concrete side, EN 1994-1-1 (6.19):
# PRd = 0.29 α d² sqrt(fck Ecm) / γV, γV = 1.25, α = 0.2 (h/d + 1) for
# 3 <= h/d <= 4, 1 beyond. fck 250, Ecm 314000 daN/cm².
for (dd, hh) in ((20.0, 100.0), (20.0, 70.0)):
    r = hh / dd
    alfa = 1.0 if r > 4 else 0.2 * (r + 1)
    P = 0.29 * alfa * dd ** 2 * math.sqrt(250 * 0.0980665 * 314000 * 0.0980665) / 1.25 / 10
    print(f"stud d {dd} h {hh}: alpha = {alfa:.3f}  PRd,c = {P:.2f} daN")
    atteso("alpha", alfa, [None, 0.9], 1e-06)
    atteso("PRd,c", P, [8063.13, 7256.81], 0.00505)
# h/d = 2 is outside (6.19)-(6.21), which hold from 3 d (and 6.6.5.7 asks
# h >= 3 d): no resistance, where the earlier line gave 0.6 x 8063.13.
# The design resistance is min(PRd,c, PRd,s) (6.18)-(6.19): a stud whose
# steel side PRd,s is not given has no known resistance; with PRd,s 6000
# the steel governs: 6000 / 7500 = 0.8.
atteso("steel side governs", min(8063.13, 6000.0) / 7500.0, 0.8, 1e-12)
