#!/usr/bin/env python3
"""Hand references of the punching links and of the shear links of plates
(tests/checks/test_piastre_punzonamento.cpp).

Units: daN, cm (stresses in daN/cm2, forces per metre of width in daN/m);
the code formulas are in N and mm and converted where they need it.
Materials: C25/30 (fck = 25 MPa, fcd = 0.85*25/1.5), B450C (fyk = 450 MPa,
fyd = 450/1.15) for bars and links, gamma_c = 1.5.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_piastre_punzonamento.cpp",)

import math

fck = 25.0                    # MPa
fcd = 0.85 * fck / 1.5 * 10   # daN/cm2
fyk = 4500.0
fyd = fyk / 1.15
gc = 1.5
beta = 1.5

# ---------------------------------------------------------------- punching
# A 30 x 40 column (c1 = 30 along x, c2 = 40 along y), d = (44 + 45.2)/2 = 44.6 cm,
# rho_x = 0.004, rho_y = 0.0045.
cx, cy = 30.0, 40.0
dx, dy = 44.0, 45.2
d = (dx + dy) / 2
rho = min(0.02, math.sqrt(0.004 * 0.0045))

# EN 1992-1-1 6.4.4 (6.47): vRd,c = CRd,c k (100 rho fck)^(1/3) >= vmin
k = min(2.0, 1 + math.sqrt(200 / (10 * d)))
vrdc = max(0.18 / gc * k * (100 * rho * fck) ** (1 / 3), 0.035 * k ** 1.5 * math.sqrt(fck)) * 10
# 6.4.5 (3): vRd,max = 0.4 nu fcd at u0 (Italian national annex value 0.4)
nu = 0.6 * (1 - fck / 250)
vrdmax = 0.4 * nu * fcd
# 6.4.5 (1): fywd,ef = 250 + 0.25 d(mm) <= fywd
fywdef = min(fyd, (250 + 0.25 * 10 * d) * 10)
# 9.4.3 (1): radial spacing sr <= 0.75 d (whole cm)
sr = math.floor(0.75 * d)
print("d %.4f k %.6f rho %.6f vRd,c %.5f vRd,max %.4f fywd,ef %.3f sr %d" % (d, k, rho, vrdc, vrdmax, fywdef, sr))
atteso("d", d, 44.6, 4.46e-05)
atteso("fywd,ef", fywdef, 3615, 0.00361)
atteso("sr", sr, 33, 3.3e-05)


def perimetro(case, r):
    """Control perimeter at distance r from the faces, EN 1992-1-1 fig. 6.13, 6.15:
    inner column 2(c1+c2) + 2 pi r; column at the +x edge (flush) c2 + 2 c1 + pi r;
    corner (flush with +x and +y edges) c1 + c2 + pi r / 2."""
    if case == "interno":
        return 2 * (cx + cy) + 2 * math.pi * r, 2 * math.pi, 2 * (cx + cy)
    if case == "bordo":
        return cy + 2 * cx + math.pi * r, math.pi, cy + 2 * cx
    return cx + cy + math.pi * r / 2, math.pi / 2, cx + cy


def u0_of(case):
    # 6.4.5 (3) NOTE: u0 = column perimeter inside; c2 + 3d <= c2 + 2 c1 at an edge; 3d <= c1 + c2 at a corner
    if case == "interno":
        return 2 * (cx + cy)
    if case == "bordo":
        return min(cy + 3 * d, cy + 2 * cx)
    return min(3 * d, cx + cy)


def a_leg(fi):
    return math.pi * (fi / 20) ** 2


for case, VEd in (("interno", 100000.0), ("bordo", 60000.0), ("angolo", 60000.0)):
    u1, arco, rett = perimetro(case, 2 * d)
    u0 = u0_of(case)
    ved = beta * VEd / (u1 * d)                 # 6.4.3 (6.38)
    ved0 = beta * VEd / (u0 * d)
    # 6.4.5 (6.52): vRd,cs = 0.75 vRd,c + 1.5 (d/sr) Asw fywd,ef /(u1 d) sin(alpha), alpha = 90
    asw_req = (ved - 0.75 * vrdc) * u1 * sr / (1.5 * fywdef)
    # legs on one perimeter: enough area, tangential spacing <= 1.5 d on u1 (9.4.3 (1));
    # 8 mm legs unless the gap on the first perimeter (0.5 d) falls below max(fi/10 + 2, 2 fi/10)
    nmin = math.ceil(u1 / (1.5 * d))
    u_first = rett + arco * 0.5 * d
    for fi in (8, 10, 12):
        n = max(nmin, math.ceil(asw_req / a_leg(fi)))
        st = u_first / n
        if st >= max(fi / 10 + 2, 2 * fi / 10):
            break
    asw = n * a_leg(fi)
    vrdcs = 0.75 * vrdc + 1.5 * (d / sr) * asw * fywdef / (u1 * d)
    # 6.4.5 (6.54): uout = beta VEd / (vRd,c d); outermost perimeter within 1.5 d of it
    uout = beta * VEd / (vrdc * d)
    rout = (uout - rett) / arco
    nper = max(2, math.ceil((rout - 2 * d) / sr) + 1)
    cs = min(vrdcs / ved, vrdmax / ved0)
    print("%-8s u1 %.4f u0 %.4f vEd %.5f vEd0 %.5f Asw,req %.5f fi %d legs %d st %.5f Asw %.5f "
          "vRd,cs %.5f uout %.4f rout %.4f perimeters %d S %.5f" %
          (case, u1, u0, ved, ved0, asw_req, fi, n, st, asw, vrdcs, uout, rout, nper, cs))
    atteso("u1", u1, [700.4601, 380.2301, 210.115], 5.05e-05)
    atteso("vEd", ved, [4.80146, 5.30715, 9.60396], 5.05e-06)
    atteso("Asw,req", asw_req, [6.39356, 4.64077, 8.05886], 5.05e-06)
    atteso("legs", n, [13, None, 17], 1.7e-05)
    atteso("st", st, [21.54731, 17.00575, 6.17816], 5.05e-06)
    atteso("Asw", asw, [6.53451, 5.02655, 8.54513], 5.05e-06)
    atteso("vRd,cs", vrdcs, [4.83452, 5.47386, 9.98424], 5.05e-06)
    atteso("uout", uout, [763.996, 458.3976, 458.3976], 5.05e-05)
    atteso("rout", rout, [99.312, 114.0815, 247.2616], 5.05e-05)
    atteso("S", cs, [1.00689, 1.03141, 1.0396], 5.05e-06)

# ---------------------------------------------------------------- shear links of a strip
# NTC 2018 4.1.2.3.5.2, vertical legs: VRsd = 0.9 d Asw/s fyd cot(theta),
# VRcd = 0.9 d bw alpha_c f'cd cot(theta)/(1 + cot^2), f'cd = 0.5 fcd, 1 <= cot <= 2.5.
# Strip 100 cm wide, d = 20 cm, VRd,c = 11140 daN/m given. Minimum (EN 1992-1-1 9.2.2 (5)):
# rho_w = 0.08 sqrt(fck)/fyk over the plan area. Spacings: across <= 1.5 d, along <= 0.75 d (9.3.2).
dS, bw = 20.0, 100.0
K = 0.9 * dS * bw * 0.5 * fcd
rho_w = 0.08 * math.sqrt(fck) / (fyk / 10)
for VEd in (30000.0, 50000.0, 70000.0):
    if K * 2.5 / (1 + 2.5 ** 2) >= VEd:
        cot = 2.5
    elif VEd / K <= 0.5:
        q = VEd / K
        cot = (1 + math.sqrt(1 - 4 * q * q)) / (2 * q)
    else:
        cot = 1.0
    vrcd = K * cot / (1 + cot * cot)
    a_req = max(VEd / (0.9 * dS * fyd * cot) * 100, rho_w * 1e4)
    st_max, sl_max = math.floor(1.5 * dS), math.floor(0.75 * dS)
    fi = 8
    st = min(st_max, math.floor(a_leg(fi) * 1e4 / (a_req * sl_max)))
    sl = sl_max
    asw = (100 / st) * (100 / sl) * a_leg(fi)
    vrsd = 0.9 * dS * asw / 100 * fyd * cot
    vrd = min(vrsd, vrcd)
    print("strip VEd %.0f cot %.6f VRcd %.3f Asw,req %.5f fi %d st %d sl %d Asw %.5f VRsd %.3f VRd %.3f S %.5f" %
          (VEd, cot, vrcd, a_req, fi, st, sl, asw, vrsd, vrd, vrd / VEd))
    atteso("cot", cot, [2.5, 2.065965, None], 2.5e-06)
    atteso("VRcd", vrcd, [43965.517, 50000, 63750], 0.0638)
    atteso("Asw,req", a_req, [17.03704, 34.36054, 99.38272], 5.05e-06)
    atteso("st", st, [19, None, None], 1.9e-05)
    atteso("sl", sl, [15, 15, 15], 1.5e-05)
    atteso("Asw", asw, [17.63701, 37.23369, 111.70107], 5.05e-06)
    atteso("VRsd", vrsd, [31056.477, 54180.891, 78676.407], 0.000505)
    atteso("VRd", vrd, [31056.477, 50000, 63750], 0.0638)
    atteso("S", vrd / VEd, [1.03522, None, 0.91071], 5.05e-06)

# ---------------------------------------------------------------- raft on sand
# The raft of the walls example, 10 x 9 m, 50 cm thick (base 0.5 m down), on one
# sand layer phi' = 30 deg, c' = 0, gamma = 18 kN/m3. Brinch Hansen (1970) with the
# factors of Bowles, Foundation Analysis and Design, 5th ed., Tab. 4-1 and 4-5
# (as riferimenti/portanza_fondazioni.py): Nq = e^(pi tan phi) Kp, Ng = 1.5 (Nq - 1) tan phi,
# sq = 1 + B/L sin phi (Hansen's own, as EN 1997-1 D.4), sg = 1 - 0.4 B/L,
# dq = 1 + 2 tan phi (1 - sin phi)^2 D/B.
# NTC 2018 6.4.2.1 and Tab. 6.2.II, 6.4.I: A1+M1 with R1 = 1.0 (R3 = 2.3 when
# only approach 2 runs), A2+M2 (tan phi / 1.25) with R2 = 1.8, for the static
# combinations; the seismic ones with M1 and gamma_R 2.3 (NTC 2018 §7.11.1,
# §7.11.5.3.1 Tab. 7.11.II), whatever the static approach: under approach 1
# the seismic combination governs set A1's entries with qd = qlim / 2.3 (it
# took R1, qd 10.252, before). The example is an NTC 2018 model, which admits
# approach 2 alone for the foundations (6.4.2.1: Tab. 6.4.I has only R3):
# approach 1 asked takes approach 2, and the A2+M2+R2 entry (an NTC 2008
# model's) is printed, not checked.
def Nq(f):
    return math.exp(math.pi * math.tan(math.radians(f))) * math.tan(math.radians(45 + f / 2)) ** 2


def hansen(f, g, D, B, L):
    t = math.tan(math.radians(f))
    nq = Nq(f)
    ng = 1.5 * (nq - 1) * t
    sq, sg = 1 + B / L * math.sin(math.radians(f)), 1 - 0.4 * B / L
    dq = 1 + 2 * t * (1 - math.sin(math.radians(f))) ** 2 * D / B
    return g * D * nq * sq * dq + 0.5 * g * B * ng * sg  # kPa


fiM2 = math.degrees(math.atan(math.tan(math.radians(30)) / 1.25))
for nome, f, gr in (("A1+M1+R3", 30.0, 2.3), ("sismica A1+M1", 30.0, 2.3), ("A2+M2+R2", fiM2, 1.8)):
    ql = hansen(f, 18.0, 0.5, 9.0, 10.0)
    print("raft %s phi %.4f qlim %.3f kPa qd %.4f daN/cm2" % (nome, f, ql, ql / 100 / gr))
    if gr == 2.3:
        atteso("kPa qd", ql / 100 / gr, 4.4574, 5.05e-05)
print("raft A1+M1+R1 qd (before, on the seismic pressures) %.4f" % (hansen(30.0, 18.0, 0.5, 9.0, 10.0) / 100))
# The factor recorded beside the entry is the one qd was divided by: R3 2.3
# (NTC 2018 Tab. 6.4.I, Tab. 7.11.II), the same with the plinths' switch
# "capacity from the strata" off, since a raft always takes its strata.
ql = hansen(30.0, 18.0, 0.5, 9.0, 10.0)
atteso("gamma_R recorded", ql / 100 / 4.4574, 2.3, 2.6e-05)

# ---------------------------------------------- punching: the bars' cap
# EN 1992-1-1 6.4.4 (1): rho_l = sqrt(rho_ly rho_lz) <= 0.02, the same column
# and depth: below the cap the geometric mean counts, past it 0.02.
for rx, ry in ((0.010, 0.016), (0.030, 0.025)):
    rho_l = min(0.02, math.sqrt(rx * ry))
    atteso("vRd,c cap", max(0.18 / gc * k * (100 * rho_l * fck) ** (1 / 3), 0.035 * k ** 1.5 * math.sqrt(fck)) * 10,
           [6.33587, 7.38125], 1e-5)

# ---------------------------------------------- punching under the older rules
# ENV 1992-1-1 4.3.4.5.1 (4.56) as D.M. 9/1/1996 adopts it (gamma_c 1.6):
# vRd1 = tauRd k (1.2 + 40 rho1) d per unit of the critical perimeter,
# tauRd = 0.25 fctk,0.05 / gamma_c with the strips' fctk = 0.7 * 0.27 * fck^(2/3)
# (daN/cm2, fck 250), k = 1.6 - d >= 1 (d in m), rho1 = sqrt(rho1x rho1y) <= 0.015;
# the critical perimeter at 1.5 d (4.3.4.3 (1)). The same column and depths as above;
# the EN figure beside it (rho_l <= 0.02) for a pair between the two caps.
tau_rd = 0.25 * (0.7 * 0.27 * 10 * (250 / 10) ** (2 / 3)) / 1.6
k_env = max(1.0, 1.6 - d / 100)
u15 = 2 * (cx + cy) + 2 * math.pi * 1.5 * d
atteso("u1 at 1.5 d", u15, 560.3451, 5e-5)
for rx, ry in ((0.010, 0.016), (0.016, 0.018), (0.030, 0.025)):
    rho1 = min(0.015, math.sqrt(rx * ry))
    v_env = tau_rd * k_env * (1.2 + 40 * rho1)
    rho_l = min(0.02, math.sqrt(rx * ry))
    v_en = max(0.18 / gc * k * (100 * rho_l * fck) ** (1 / 3), 0.035 * k ** 1.5 * math.sqrt(fck)) * 10
    ved_env = beta * 60000.0 / (u15 * d)
    print("rho %.6f %.6f older vRd1/d %.5f (rho1 %.6f) vEd %.5f S %.5f  EN vRd,c %.5f (rho_l %.6f)"
          % (rx, ry, v_env, rho1, ved_env, v_env / ved_env, v_en, rho_l))
    atteso("older vRd1/d", v_env, [4.97070, 5.24469, 5.24469], 1e-5)
    atteso("older vEd", ved_env, 3.60124, 1e-5)
    atteso("older S", v_env / ved_env, [1.38027, 1.45636, 1.45636], 1e-5)
    atteso("EN vRd,c", v_en, [None, 6.98799, None], 1e-5)
# What the older rules' plates got before: the EN resistance on the perimeter at 2 d.
u2 = 2 * (cx + cy) + 2 * math.pi * 2 * d
v_en = max(0.18 / gc * k * (100 * math.sqrt(0.010 * 0.016) * fck) ** (1 / 3), 0.035 * k ** 1.5 * math.sqrt(fck)) * 10
print("before: u1 %.4f vEd %.5f vRd,c %.5f S %.5f" % (u2, beta * 60000.0 / (u2 * d), v_en, v_en / (beta * 60000.0 / (u2 * d))))

# ------------------------------------------- least ratio of the punching legs
# EN 1992-1-1 9.4.3 (2), eq. 9.11: Asw,min (1.5 sin(alpha) + cos(alpha)) / (sr st)
# >= 0.08 sqrt(fck) / fyk, alpha = 90 (one leg over the sr x st grid it is laid
# on). A 40 x 40 inner column of a raft with d = 60, rho 0.4 % both ways,
# 150 000 daN: 8 mm legs for the area alone would be 15 on a perimeter, their
# tangential spacing on the first perimeter (0.5 d) 23.2 cm, the ratio 0.000721
# below 0.000889; the least ratio asks 19 legs (st 18.34).
dT, cT = 60.0, 40.0
kT = min(2.0, 1 + math.sqrt(200 / (10 * dT)))
vrdcT = max(0.18 / gc * kT * (100 * 0.004 * fck) ** (1 / 3), 0.035 * kT ** 1.5 * math.sqrt(fck)) * 10
u1T = 4 * cT + 2 * math.pi * 2 * dT
uprT = 4 * cT + 2 * math.pi * 0.5 * dT
VT = 150000.0
vedT = beta * VT / (u1T * dT)
srT = math.floor(0.75 * dT)
fywdefT = min(fyd, (250 + 0.25 * 10 * dT) * 10)
aswT = (vedT - 0.75 * vrdcT) * u1T * srT / (1.5 * fywdefT)
a8 = a_leg(8)
n_area = max(math.ceil(u1T / (1.5 * dT)), math.ceil(aswT / a8))
rho_min = 0.08 * math.sqrt(fck) / (fyk / 10)
ratio_area = 1.5 * a8 / (srT * uprT / n_area)
n_min = math.ceil(uprT * rho_min * srT / (1.5 * a8))
nT = max(n_area, n_min)
stT = uprT / nT
vrdcsT = 0.75 * vrdcT + 1.5 * (dT / srT) * nT * a8 * fywdefT / (u1T * dT)
print("least leg ratio: vRd,c %.5f vEd %.5f Asw,req %.5f legs by area %d (ratio %.6f < %.6f) by 9.11 %d "
      "st %.5f vRd,cs %.5f" % (vrdcT, vedT, aswT, n_area, ratio_area, rho_min, n_min, stT, vrdcsT))
assert vedT > vrdcT and ratio_area < rho_min
atteso("T vRd,c", vrdcT, 4.07796, 1e-5)
atteso("T vEd", vedT, 4.10292, 1e-5)
atteso("T legs by area", n_area, 15, 1e-12)
atteso("T legs", nT, 19, 1e-12)
atteso("T st", stT, 18.34187, 1e-5)
atteso("T vRd,cs", vrdcsT, 4.42142, 1e-5)
