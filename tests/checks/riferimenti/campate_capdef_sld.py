#!/usr/bin/env python3
"""Hand references of test_campate_capdef_sld.cpp.

1. Chord rotation at yield of one existing beam at the damage limit
   (Circolare 2019 C8.7.2.3.2 (C8.7.2.7a), EN 1998-3 A.3.2.4 (A.10b)):
     theta_y = phi_y Lv/3 + 0.0013 (1 + 1.5 h/Lv) + 0.13 phi_y db fy / sqrt(fc)
   (phi_y 1/m, Lv h db m, fy fc MPa). A beam takes phi_y with linear
   concrete: the cracked elastic section, n = Es/Ec, the tension steel at
   yield: phi_y = (fy/Es) / (d - x), with x from
     b x^2 / 2 + n A's (x - d') = n As (d - x).
   The demand at the damage limit is the end's deflection over Lv; the end
   holds when theta_y / demand >= 1.

2. The seismic detailing of the critical zones of a dissipative beam:
   - NTC 2018 7.4.6.2.1: stirrup spacing at most min(d/4, 225 mm (class B),
     8 phi_L, 24 phi_w) and the ordinary limits of 4.1.6.1.1 (0.8 d,
     333 mm, 1.5 b mm^2/m of stirrups);
   - NTC 2018 7.4.6.2.1 (7.4.26): rho <= rho_comp + 3.5 / fyk (MPa);
   - NTC 2018 7.4.4.1.2 (7.4.3): mu_phi = 1.2 (2 q0 - 1) for T1 >= TC,
     1.2 (1 + 2 (q0 - 1) TC / T1) otherwise;
   - the confinement terms of EN 1998-1 5.4.3.2.2(8): alpha = alpha_n
     alpha_s, alpha_n = 1 - sum(bi^2)/(6 b0 h0), alpha_s = (1 - s/(2 b0))
     (1 - s/(2 h0)), omega_wd = hoop volume / core volume * fywd / fcd,
     nu_d = N / (Ac fcd), eps_syd = fyd / Es.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_campate_capdef_sld.cpp",)

import math

# ---------------------------------------------------------------- 1. theta_y
b, h = 30.0, 50.0           # cm
cop = 4.0                   # face to bar axis, cm
d, dp = h - cop, cop
db = 16.0                   # mm
As = Asp = 3 * math.pi * (db / 10) ** 2 / 4   # cm^2, 3 bars each face
fc, Ec, fy, Es = 200.0, 3.0e5, 4400.0, 2.1e6  # daN/cm^2
n = Es / Ec
# b x^2/2 + n Asp (x - dp) - n As (d - x) = 0
A2, A1, A0 = b / 2, n * Asp + n * As, -n * Asp * dp - n * As * d
x = (-A1 + math.sqrt(A1 * A1 - 4 * A2 * A0)) / (2 * A2)
phi_y = (fy / Es) / (d - x)          # 1/cm
Lv = 300.0                           # cm
phi, L, H, dbm = phi_y * 100, Lv / 100, h / 100, db / 1000
theta_y = phi * L / 3 + 0.0013 * (1 + 1.5 * H / L) + 0.13 * phi * dbm * (fy / 10) / math.sqrt(fc / 10)
print(f"x = {x:.6f} cm, phi_y = {phi_y:.10e} 1/cm, theta_y = {theta_y:.10e}")
atteso("phi_y", phi_y, 5.7212605037e-05, 1e-06)
atteso("theta_y", theta_y, 0.0085170875236, 1e-06)
for delta in (1.5, 3.0):
    dom = delta / Lv
    print(f"delta {delta} cm: demand {dom:.10e}, ratio {theta_y / dom:.6f}, holds {theta_y / dom >= 1}")
    atteso("cm: demand", dom, [None, 0.01], 1e-06)
    atteso("ratio", theta_y / dom, [1.703418, 0.851709], 5.05e-07)

# ---------------------------------------------------- 2. ductility details
def dettagli(B, Hs, cop, fcd, fyd, fyk, Es, N, As_inf, As_sup, phiL, phiw, legs, s_mm, q0, T1, TC):
    d = Hs - cop
    b0, h0 = B - 2 * cop, Hs - 2 * cop
    mu = 1.2 * (2 * q0 - 1) if T1 >= TC else 1.2 * (1 + 2 * (q0 - 1) * TC / T1)
    eps = fyd / Es
    nu = max(0.0, N) / (B * Hs * fcd)
    s = s_mm / 10
    sb2 = 2 * b0 ** 2 / (legs - 1) + 2 * h0 ** 2
    an = 1 - sb2 / (6 * b0 * h0)
    as_ = (1 - s / (2 * b0)) * (1 - s / (2 * h0))
    aleg = math.pi * phiw ** 2 / 400
    omega = aleg * (2 * b0 + 2 * h0 + (legs - 2) * h0) / (b0 * h0 * s) * fyd / fcd
    # spacing limits (mm), class B
    dmm, bmm = 10 * d, 10 * B
    aleg_mm = math.pi * phiw ** 2 / 4
    smax = min(0.8 * dmm, 1000 / 3, legs * aleg_mm * 1000 / (1.5 * bmm),
               dmm / 4, 225.0, 24 * phiw, 8 * phiL)
    bd = B * d
    r_inf, r_sup = As_inf / bd, As_sup / bd
    marg = 3.5 / (fyk / 10)
    # the face in tension with the least margin
    cand = [(r_sup, r_inf + marg), (r_inf, r_sup + marg)]
    rho, rmax = min(cand, key=lambda c: c[1] - c[0])
    return dict(alpha=an * as_, omega=omega, mu=mu, nu=nu, eps=eps, bc=B, b0=b0,
                s=s_mm, smax=smax, rho=rho, rmax=rmax,
                ok=(s_mm <= smax + 1e-3) and (rho <= rmax + 1e-7))

# A 30 x 50 span, C25/30 (fcd 141.7), B450C (fyd 3913, fyk 4500), 4 phi 16
# top and 2 phi 16 bottom at the end, stirrups phi 8 two legs, q0 3.9,
# T1 0.45 s, TC 0.5 s; N 2000 daN.
base = dict(B=30.0, Hs=50.0, cop=4.6, fcd=141.67, fyd=3913.0, fyk=4500.0, Es=2.0e6, N=2000.0,
            As_inf=2 * math.pi * 1.6 ** 2 / 4, As_sup=4 * math.pi * 1.6 ** 2 / 4,
            phiL=16.0, phiw=8.0, legs=2, q0=3.9, T1=0.45, TC=0.5)
for nome, s_mm in (("stirrups at 100 mm", 100.0), ("stirrups at 150 mm (too wide)", 150.0)):
    r = dettagli(s_mm=s_mm, **base)
    print(nome + ": " + ", ".join(f"{k} {v:.8g}" if not isinstance(v, bool) else f"{k} {v}" for k, v in r.items()))
    [(atteso("v", v, [0.11745455, 0.20155289, 8.9333333, 0.0094115433, 0.0019565, 30, 20.8, 100, 113.5, 0.0059049025, 0.010730229, 0.091965644, 0.13436859, 8.9333333, 0.0094115433, 0.0019565, 30, 20.8, 150, 113.5, 0.0059049025, 0.010730229], 0.00015) if not isinstance(v, bool) else None) for (k, v) in r.items()]
# Too much tension steel: 8 phi 20 top over 2 phi 16 bottom.
r = dettagli(s_mm=100.0, **dict(base, As_sup=8 * math.pi * 2.0 ** 2 / 4))
print("8 phi 20 on top: " + ", ".join(f"{k} {v:.8g}" if not isinstance(v, bool) else f"{k} {v}" for k, v in r.items()))
[(atteso("v", v, [0.11745455, 0.20155289, 8.9333333, 0.0094115433, 0.0019565, 30, 20.8, 100, 113.5, 0.01845282, 0.010730229], 0.000113) if not isinstance(v, bool) else None) for (k, v) in r.items()]

# ------------------------------------------ 3. strengthened section domain
# A 30 x 50 beam (3 phi 14 each face, bar axes 4 cm from the faces)
# strengthened below by 10 cm (kind 16): the 30 x 60 rectangle. Clear
# cover 3 cm, stirrups phi 8: the new corner bars phi 16 lie at
# 3 + 0.8 + 0.8 = 4.6 cm from the new bottom and from the sides.
B, H0, Hn = 30.0, 50.0, 60.0
k = 3.0 + 0.8 + 1.6 / 2
esistenti = [(x, y + (Hn - H0) / 2) for y in (-21.0, 21.0) for x in (-11.0, 0.0, 11.0)]
nuove = [(-B / 2 + k, -Hn / 2 + k), (B / 2 - k, -Hn / 2 + k)]
print("existing bars about the new centre:", esistenti)
print("new bars:", nuove)
# Pure compression gains the added concrete and the new bars:
# dN = fcd * 30 * 10 + 2 * A16 * min(fyd, Es * eps_c2).
A16 = math.pi * 1.6 ** 2 / 4
print(f"dN = fcd * 300 + {2 * A16:.6f} * min(fyd, Es eps_c2)")
