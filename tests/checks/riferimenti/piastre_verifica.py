#!/usr/bin/env python3
"""Hand references of the plate and raft checks (tests/checks/test_piastre_verifica.cpp).

Units: daN, cm (moments per metre in daN*cm/m, stresses in daN/cm2), as the
tests use them; the code formulas are written in N and mm and converted.

Materials: concrete C25/30 (EN 1992-1-1 table 3.1): fck = 25 MPa,
fcd = 0.85*25/1.5 (NTC 2018 4.1.2.1.1.1, alpha_cc = 0.85), fctm = 0.30*fck^(2/3),
Ecm = 22000*(fcm/10)^0.3 MPa; steel B450C: fyk = 450 MPa, fyd = fyk/1.15, Es = 200 GPa.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_piastre_verifica.cpp",)

import math

fck = 250.0
fcd = 0.85 * 25 / 1.5 * 10
fctm = 0.30 * 25 ** (2 / 3) * 10
Ecm = 22000 * ((25 + 8) / 10) ** 0.3 * 10
fyk = 4500.0
fyd = fyk / 1.15
Es = 2.0e6
n = 15.0
gc = 1.5
B = 100.0

print("materials: fcd %.4f fctm %.4f Ecm %.1f fyd %.4f" % (fcd, fctm, Ecm, fyd))

# --- Wood-Armer (Wood 1968; Park & Gamble, Reinforced Concrete Slabs, 2nd ed.,
# 5.7): bottom mx* = mx + |mxy|, my* = my + |mxy|; if one comes out negative it
# is set to 0 and the other becomes m + mxy^2/|m_other|; the top is the same
# with the signs turned. Written here in its textbook "both faces" form.
def wood_armer(mx, my, mxy):
    a = abs(mxy)
    # bottom
    bx, by = mx + a, my + a
    if bx < 0:
        bx = 0.0
        by = my + a * a / abs(mx)
    if by < 0:
        by = 0.0
        bx = mx + a * a / abs(my) if bx > 0 else 0.0
    bx, by = max(bx, 0.0), max(by, 0.0)
    # top (negative moments)
    tx, ty = mx - a, my - a
    if tx > 0:
        tx = 0.0
        ty = my - a * a / abs(mx)
    if ty > 0:
        ty = 0.0
        tx = mx - a * a / abs(my) if tx < 0 else 0.0
    tx, ty = min(tx, 0.0), min(ty, 0.0)
    return bx, by, -tx, -ty

# An independent test of each result: in every direction theta the normal
# moment of the field must not exceed the capacity of the bars at the bottom
# (bx c^2 + by s^2) nor, in hogging, that of the top (-(tx c^2 + ty s^2)).
def copre(mx, my, mxy, r):
    bx, by, tx, ty = r
    for i in range(3601):
        t = math.pi * i / 3600
        c, s = math.cos(t), math.sin(t)
        mn = mx * c * c + my * s * s + 2 * mxy * s * c
        if mn > bx * c * c + by * s * s + 1e-9:
            return False
        if mn < -(tx * c * c + ty * s * s) - 1e-9:
            return False
    return True

casi = [(10, 5, 2), (-10, -5, 2), (10, -10, 0), (2, -8, 5), (0, 0, 4), (-3, 1, -2), (6, 1, -8)]
print("Wood-Armer: mx my mxy -> InfX InfY SupX SupY (all cover the field: True)")
for c in casi:
    r = wood_armer(*c)
    print("  %s -> %.6f %.6f %.6f %.6f %s" % (c, *r, copre(*c, r)))

# --- Strip in bending, rectangular block 0.8x at fcd (EN 1992-1-1 3.1.7(3);
# NTC 2018 4.1.2.3.4.2): m = 0.8 x b fcd (d - 0.4 x), As = 0.8 x b fcd / fyd.
h, c = 50.0, 4.0
m = 2.0e6
d16 = h - c - 1.6 / 2   # outer layer of 16 mm bars
mu = m / (B * d16 ** 2 * fcd)
xi = (0.8 - math.sqrt(0.64 - 1.28 * mu)) / 0.64
As = 0.8 * xi * d16 * B * fcd / fyd
print("strip: d %.2f mu %.6f x %.4f As %.4f cm2/m" % (d16, mu, xi * d16, As))
atteso("x", xi * d16, 4.0493, 5.05e-05)
atteso("As", As, 11.728, 5.05e-05)
# Least bars, EN 1992-1-1 9.2.1.1(1) / NTC 4.1.6.1.1 and 9.3.1.1(1).
asmin = max(0.26 * fctm / fyk, 0.0013) * B * d16
# Crack control least bars, EN 1992-1-1 7.3.2(2): kc = 0.4, k = 1 - 0.35*(500-300)/500
k = 1.0 - 0.35 * (h - 30) / 50
ascr = 0.4 * k * fctm * (B * h / 2) / fyk
print("least bars: 9.2.1.1 %.4f, 7.3.2 (k %.3f) %.4f" % (asmin, k, ascr))
atteso("least bars: 9.2.1.1", asmin, 6.6985, 5.05e-05)
atteso("ascr", ascr, 4.9019, 5.05e-05)
# Bars: 16 mm, spacing floor(A1*100/As) cm.
a1 = math.pi * 1.6 ** 2 / 4
s = math.floor(a1 * 100 / As)
Aprov = a1 * 100 / s
xr = Aprov * fyd / (0.8 * B * fcd)
mrd = Aprov * fyd * (d16 - 0.4 * xr)
print("bars: 16 mm at %d cm -> %.4f cm2/m, MRd %.1f" % (s, Aprov, mrd))
atteso("cm ->", Aprov, 11.8272, 5.05e-05)
atteso("MRd", mrd, 2016271.8, 0.0505)

# --- Service stresses of the cracked strip and crack width (EN 1992-1-1
# 7.3.4, eq. 7.8, 7.9, 7.11; k1 0.8, k2 0.5, k3 3.4, k4 0.425; kt 0.4
# long-term), quasi-permanent moment 1.2e6.
mqp = 1.2e6
a = n * Aprov / B
x = a * (-1 + math.sqrt(1 + 2 * d16 / a))
I = B * x ** 3 / 3 + n * Aprov * (d16 - x) ** 2
sc = mqp * x / I
ss = n * mqp * (d16 - x) / I
print("service: x %.4f sigma_c %.4f sigma_s %.4f" % (x, sc, ss))
atteso("service: x", x, 11.0136, 5.05e-05)
atteso("sigma_c", sc, 52.4727, 5.05e-05)
atteso("sigma_s", ss, 2443.154, 0.000505)
hcef = min(2.5 * (h - d16), (h - x) / 3, h / 2)
rho = Aprov / (B * hcef)
ae = Es / Ecm
eps = (ss - 0.4 * fctm / rho * (1 + ae * rho)) / Es
eps = max(eps, 0.6 * ss / Es)
assert s <= 5 * (c + 0.8)
sr = 3.4 * c + 0.8 * 0.5 * 0.425 * 1.6 / rho
wk = sr * eps * 10
print("crack: hcef %.4f rho %.6f eps %.6e sr %.4f wk %.5f mm" % (hcef, rho, eps, sr, wk))
atteso("crack: hcef", hcef, 12, 1.2e-05)
atteso("rho", rho, 0.009856, 5.05e-07)
atteso("sr", sr, 41.1975, 5.05e-05)
atteso("wk", wk, 0.30196, 5.05e-06)

# --- Shear without shear bars, EN 1992-1-1 6.2.2(1) / NTC 4.1.2.3.5.1.
dmm = d16 * 10
k = min(2.0, 1 + math.sqrt(200 / dmm))
rl = min(0.02, Aprov / (B * d16))
v = 0.18 / gc * k * (100 * rl * 25) ** (1 / 3)
vmin = 0.035 * k ** 1.5 * 25 ** 0.5
vrdc = max(v, vmin) * 1000 * dmm / 10
print("shear: k %.5f rho %.6f VRd,c %.1f daN/m" % (k, rl, vrdc))
atteso("VRd,c", vrdc, 16997, 0.0505)

# --- Punching, EN 1992-1-1 6.4.2 (control perimeter at 2d, figures 6.13
# and 6.15 for an edge and a corner), 6.4.4(1) (vRd,c) and 6.4.5(3) (u0 and
# vRd,max = 0.4 nu fcd). Column 30 (x) by 40 (y), dx 44.0, dy 45.2,
# rho_x 0.004, rho_y 0.0045, VEd 60000 daN, beta 1.5.
cx, cy = 30.0, 40.0
dx, dy = 44.0, 45.2
d = (dx + dy) / 2
VEd, beta = 60000.0, 1.5
k = min(2.0, 1 + math.sqrt(200 / (10 * d)))
rl = min(0.02, math.sqrt(0.004 * 0.0045))
vrdc = max(0.18 / gc * k * (100 * rl * 25) ** (1 / 3), 0.035 * k ** 1.5 * 5) * 10
nu = 0.6 * (1 - 25 / 250)
vmax = 0.4 * nu * fcd
casi = {
    # inner: four sides and four quarter circles of radius 2d
    "inner": (2 * (cx + cy) + 2 * math.pi * 2 * d, 2 * (cx + cy)),
    # free edge flush with the +x face: c1 = 30 across it, c2 = 40 along it
    "edge": (cy + 2 * cx + math.pi * 2 * d, min(cy + 3 * d, cy + 2 * cx)),
    # edge 10 cm beyond the +x face: the legs run on to the edge
    "edge10": (cy + 2 * (cx + 10) + math.pi * 2 * d, min(cy + 3 * d, cy + 2 * cx)),
    # corner at the +x and +y faces: one quarter circle
    "corner": (cx + cy + math.pi * d, min(3 * d, cx + cy)),
}
print("punching: d %.2f k %.5f rho %.6f vRd,c %.5f vRd,max %.5f" % (d, k, rl, vrdc, vmax))
atteso("punching: d", d, 44.6, 4.46e-05)
atteso("vRd,c", vrdc, 4.40215, 5.05e-06)
atteso("vRd,max", vmax, 30.6, 3.06e-05)
for nome, (u1, u0) in casi.items():
    ved = beta * VEd / (u1 * d)
    ved0 = beta * VEd / (u0 * d)
    print("  %-6s u1 %.4f u0 %.4f vEd %.5f vEd0 %.5f ratio %.5f" % (nome, u1, u0, ved, ved0,
          min(vrdc / ved, vmax / ved0)))
    atteso("u1", u1, [700.4601, 380.2301, 400.2301, 210.115], 5.05e-05)
    atteso("u0", u0, [140, 100, 100, 70], 0.00014)
    atteso("vEd", ved, [2.88087, 5.30715, 5.04194, 9.60396], 5.05e-06)
    atteso("ratio", min(vrdc / ved, vmax / ved0), [1.52806, 0.82948, 0.87311, 0.45837], 5.05e-06)

# --- The inner layer (bars along x) with no moment: the least bars of
# 9.2.1.1 at d = 50 - 4 - 1.6 - 0.8 = 43.6, spacing capped at 30 cm.
d_in = h - c - 1.6 - 0.8
asmin_in = max(0.26 * fctm / fyk, 0.0013) * B * d_in
s_in = min(math.floor(a1 * 100 / asmin_in), 30)
print("inner layer: d %.2f As,min %.4f -> 16 mm at %d cm (%.4f)" % (d_in, asmin_in, s_in, a1 * 100 / s_in))
atteso("inner layer: d", d_in, 43.6, 4.36e-05)
atteso("As,min", asmin_in, 6.4614, 5.05e-05)

# --- With a limit of 0.3 mm under the quasi-permanent moment the design
# takes, at the least diameter, the widest spacing in whole centimetres
# whose crack width holds; the cracked section (EN 1992-1-1 7.2) counts the
# same bars at the compressed face (d' = h - d), both with n.
def wk_di(sp):
    A = a1 * 100 / sp
    a_ = n * 2 * A / B
    q_ = 2 * n * (A * d16 + A * (h - d16)) / B
    x_ = -a_ + math.sqrt(a_ * a_ + q_)
    I_ = B * x_ ** 3 / 3 + n * A * (d16 - x_) ** 2 + n * A * (x_ - (h - d16)) ** 2
    ss_ = n * mqp * (d16 - x_) / I_
    rho_ = A / (B * min(2.5 * (h - d16), (h - x_) / 3, h / 2))
    e_ = max((ss_ - 0.4 * fctm / rho_ * (1 + ae * rho_)) / Es, 0.6 * ss_ / Es)
    assert sp <= 5 * (c + 0.8)
    return (3.4 * c + 0.8 * 0.5 * 0.425 * 1.6 / rho_) * e_ * 10
s_fess = next(sp for sp in range(s, 9, -1) if wk_di(sp) <= 0.3)
print("crack-governed: 16 mm at %d cm wk %.5f mm; at %d cm %.5f mm" % (s_fess, wk_di(s_fess), s_fess + 1,
      wk_di(s_fess + 1)))
atteso("crack-governed spacing", s_fess, 16, 1e-12)
atteso("wk", wk_di(s_fess), 0.27320, 5.05e-06)
assert wk_di(s_fess + 1) > 0.3

# --- Room for the bars of a 15 cm plate with 16 mm bars in both layers: two
# covers of 4 cm to the outer rows, two outer rows, one inner bar and a gap
# of max(2 cm, two inner bars).
fi_e = fi_i = 1.6
print("least thickness: %.2f cm" % (max(2.0, 2 * fi_i) + fi_i + 2 * (c + fi_e)))
atteso("least thickness", max(2.0, 2 * fi_i) + fi_i + 2 * (c + fi_e), 16, 1.6e-05)

# --- Shear of 18000 daN/m on the strip of 200 kNm/m (16 mm bars, d 45.2):
# 16/17 holds VRd,c = 16997 daN/m only; the widest spacing whose VRd,c
# reaches it (6.2.2(1) as above):
def vrdc_di(sp):
    A = a1 * 100 / sp
    k_ = min(2.0, 1 + math.sqrt(200 / dmm))
    r_ = min(0.02, A / (B * d16))
    return max(0.18 / gc * k_ * (100 * r_ * 25) ** (1 / 3), 0.035 * k_ ** 1.5 * 5) * 1000 * dmm / 10
s_tagl = next(sp for sp in range(s, 9, -1) if vrdc_di(sp) >= 18000)
for sp in (17, s_tagl + 1, s_tagl):
    print("shear-governed: 16 mm at %d cm -> VRd,c %.1f daN/m" % (sp, vrdc_di(sp)))
    atteso("cm -> VRd,c", vrdc_di(sp), [16997, None, 18021.2], 0.0505)
atteso("shear-governed spacing", s_tagl, 14, 1e-12)
