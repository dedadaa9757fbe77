#!/usr/bin/env python3
"""Hand references of tests/checks/test_capdef_pilastri_rinforzati.cpp.

1. Secant modulus of concrete, NTC 2018 11.2.10.3 / EN 1992-1-1 Table 3.1:
     Ecm = 22000 (fcm/10)^0.3 MPa (fcm in MPa), 10 daN/cm2 per MPa.
2. Collapse chord rotation of wrapped or jacketed column ends, empirical
   formula, Circolare 2019 C8.7.2.3.2 (C8.7.2.5) / EN 1998-3 (A.1):
     theta_u = 1/gel 0.016 0.3^nu [max(0.01, w')/max(0.01, w) fc]^0.225
               (Lv/h)^0.35 25^(alpha rho_sx fyw/fc + alpha_f rho_f ff,e/fc)
     x 0.85 without seismic detailing, x 0.75 at the life-safety state.
   Stirrups, rectangle: alpha = (1 - s/2b0)(1 - s/2h0)(1 - sum bi^2/6 b0 h0),
   rho_sx = n legs Asw / (b s); circle (hoops, EN 1998-1 5.4.3.2.2(8)):
   alpha = (1 - s/2 D0)^2, rho_sx = 2 Asw / (D s); nu = N / (Ac fc) with
   Ac = b h, or pi D^2 / 4 for the circle.
   FRP wrap (CNR-DT 200 R1/2013 4.6.3, EN 1998-3 A.4.4.3):
     alpha_f = 1 - ((b - 2R)^2 + (h - 2R)^2) / (3 b h)   (1 for the circle),
     rho_f = 2 tf / b, ff,e = Ef min(eta_a eps_fk / gamma_f, 0.004).
   Steel jacket of angles and battens (Circolare 2019 C8.7.4.2.2): the same
   term with alpha_j = alpha_n alpha_s, rho_j = 2 t/b (x w/p), fy.
3. RC jacket (Circolare 2019 C8.7.4.2.1): the monolithic section, theta_u
   by the plastic hinge (C8.7.2.6, EN 1998-3 (A.4)); the curvatures by the
   strip integration of rotazioni_corda.py (20000 strips, bisection).
4. Foundation beam on Winkler soil (Hetenyi, long-beam closed form): the
   soil pressure of the own weight q/B and of a load P at x = 0,
     p(x) = P beta / (2 B) e^(-beta x) (cos beta x + sin beta x),
   combined per limit state (SLU 1.3 G + 1.5 Q, SLD G + Q), the design
   capacity qd of fondazioni_verifica.py (Brinch Hansen, A1+M1+R3, 2.3),
   the governing section the most loaded, CS = qd / sigma.
Units: cm, daN, daN/cm2 (MPa in the exponent).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_capdef_pilastri_rinforzati.cpp",)

import contextlib
import importlib
import io
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
with contextlib.redirect_stdout(io.StringIO()):
    rc = importlib.import_module("rotazioni_corda")
    fv = importlib.import_module("fondazioni_verifica")


def area(dmm):
    return math.pi * (dmm / 20) ** 2


# 1. -------------------------------------------------------------- modulus
for fcm in (250.0, 330.0, 160.0):
    print(f"Ecm(fcm={fcm:.0f} daN/cm2) = {10 * 22000 * (fcm / 100) ** 0.3:.4f} daN/cm2")
    atteso("daN/cm2)", 10 * 22000 * (fcm / 100) ** 0.3, [289604.085, 314758.0621, 253313.6984], 0.315)


# 2. -------------------------------------------------------------- empirical
def theta_u(nu, w, wp, fc, Lv, h, esp, dettagli=False, slv=True):
    t = 1 / 1.5 * 0.016 * 0.3 ** nu * (max(0.01, wp) / max(0.01, w) * fc / 10) ** 0.225 * (Lv / h) ** 0.35 * 25 ** esp
    if not dettagli:
        t *= 0.85
    if slv:
        t *= 0.75
    return t


fc, fy, fyw = 200.0, 4400.0, 4400.0
N, Lv, delta = 30000.0, 150.0, 0.6

# 30 x 30, 4 phi 16 at +-11, phi 8 / 15 two legs, cover 3 (core 24 x 24).
b = h = 30.0
As = 2 * area(16)
w = As * fy / (b * h * fc)
s, b0 = 15.0, 24.0
sb = 4 * 22.0 ** 2
alfa = (1 - s / (2 * b0)) ** 2 * (1 - sb / (6 * b0 * b0))
rsx = 2 * area(8) / (b * s)
nu = N / (b * h * fc)
staffe = alfa * rsx * fyw / fc


def frp(b, h, tf, R, Ef, epsfk, eta=0.85, gf=1.10, emax=0.004, cerchio=False):
    af = 1.0 if cerchio else 1 - ((b - 2 * R) ** 2 + (h - 2 * R) ** 2) / (3 * b * h)
    return af, 2 * tf / b, Ef * min(eta * epsfk / 1000 / gf, emax)


af, rf, ffe = frp(b, h, 0.0165 * 2, 2.0, 230000.0, 15.0)
tu = theta_u(nu, w, w, fc, Lv, h, staffe + af * rf * ffe / (fc / 10))
print(f"FRP 30x30 (2 plies 0.165 mm, R 2): alpha_f={af:.8f} rho_f={rf:.8e} ffe={ffe:.4f}")
print(f"  SLV theta_u = {tu:.8e} ratio = {tu / (delta / Lv):.6f}")
atteso("SLV theta_u", tu, 0.0233156481, 1e-06)
atteso("ratio", tu / (delta / Lv), 5.828912, 5.05e-07)
tuc = tu / 0.75
print(f"  SLC theta_u = {tuc:.8e} ratio = {tuc / (delta / Lv):.6f}")
atteso("SLC theta_u", tuc, 0.0310875308, 1e-06)
atteso("ratio", tuc / (delta / Lv), 7.771883, 5.05e-07)

# Steel jacket, continuous plates 0.5 cm, corners R 3, steel 2750/1.05.
t, R = 0.5, 3.0
an = 1 - ((b - 2 * R) ** 2 + (h - 2 * R) ** 2) / (3 * b * h)
rj = 2 * t / b
fj = 2750 / 1.05 / 10
tus = theta_u(nu, w, w, fc, Lv, h, staffe + an * rj * fj / (fc / 10))
print(f"steel jacket 30x30: alpha_j={an:.8f} rho_j={rj:.8e} fy={fj:.6f} SLV theta_u={tus:.8e}"
      f" ratio={tus / (delta / Lv):.6f}")
atteso("SLV theta_u", tus, 0.0443477253, 1e-06)
atteso("ratio", tus / (delta / Lv), 11.086931, 5.05e-07)

# Circle D = 40, 8 phi 16 on radius 15, phi 8 / 15 hoops, cover 3 (D0 = 34),
# FRP 2 plies; N = 30000.
D = 40.0
Ac = math.pi * D ** 2 / 4
nuc = N / (Ac * fc)
alfac = (1 - s / (2 * (D - 6))) ** 2
rsxc = 2 * area(8) / (D * s)
afc, rfc, ffec = frp(D, D, 0.0165 * 2, 0.0, 230000.0, 15.0, cerchio=True)
# Symmetric bars: w' / w = 1 whatever the area.
tuC = theta_u(nuc, 1, 1, fc, Lv, D, alfac * rsxc * fyw / fc + afc * rfc * ffec / (fc / 10))
print(f"circle D=40 FRP: nu={nuc:.8f} alpha={alfac:.8f} rho_sx={rsxc:.8e} rho_f={rfc:.8e}")
print(f"  SLV theta_u = {tuC:.8e} ratio = {tuC / (delta / Lv):.6f}")
atteso("SLV theta_u", tuC, 0.0251851626, 1e-06)
atteso("ratio", tuC / (delta / Lv), 6.296291, 5.05e-07)
# The same circle taken as its 40 x 40 square (the former area b h).
tuQ = theta_u(N / (D * D * fc), 1, 1, fc, Lv, D, alfac * rsxc * fyw / fc + afc * rfc * ffec / (fc / 10))
print(f"  (with Ac = D^2: theta_u = {tuQ:.8e})")

# Empirical function alone, a circle D = 40: nu on pi D^2/4, alpha with no
# bar-spacing term, w on Ac; one leg phi 8 at 15 over b (the fallback's own
# stirrup term), gamma_el 1.5, no detailing; As = As' = 4.0212 cm2.
Asx = area(8)
AsE = 2 * area(16)
for nome, A, alfaE in (("cerchio", Ac, (1 - s / (2 * D)) ** 2),
                       ("quadrato", D * D, (1 - s / (2 * D)) ** 2 * (1 - (4 * D * D) / (6 * D * D)))):
    nuE = 60000.0 / (A * fc)
    wE = AsE * fy / (A * fc)
    e = alfaE * Asx / (D * s) * fy / fc
    t = 1 / 1.5 * 0.016 * 0.3 ** nuE * (max(0.01, wE) / max(0.01, wE) * fc / 10) ** 0.225 * (Lv / D) ** 0.35 \
        * 25 ** e * 0.85
    print(f"empirical {nome}: nu={nuE:.8f} theta_u={t:.8e}")
    atteso("theta_u", t, [0.0220430228, 0.0228412683], 1e-06)

# 3. -------------------------------------------------------------- RC jacket
# 30 x 30 jacketed 7.5 cm each side to 45 x 45: the old 4 phi 16 at +-11,
# the jacket's 8 phi 20 at +-18.5 (corners and face middles), one concrete
# fc 200; N = 40000, Lv 150, delta 0.6; no detailing; SLC (whole theta_u).
barre = [(-11.0, 16)] * 2 + [(11.0, 16)] * 2 + [(-18.5, 20)] * 3 + [(0.0, 20)] * 2 + [(18.5, 20)] * 3
bj = hj = 45.0
d = hj / 2 + 18.5
sez = (bj, hj, d, barre)
db = sum(dm for _, dm in barre) / len(barre)
Nj = 40000.0
py = rc.phi_y(sez, fy, 2.1e6, fc, 3.0e5, False, Nj)
ty = rc.theta_y(py, Lv, hj, db, fy, fc)
pu, limite = rc.phi_u(sez, fy, fc, Nj)
L = rc.lpl(db, hj, Lv, fy, fc)
tuj = rc.theta_u_cerniera(ty, py, pu, Lv, L, 1.5, False)
print(f"RC jacket 45x45: phi_y={py:.8e} theta_y={ty:.8e} phi_u={pu:.8e} ({limite}) Lpl={L:.6f}")
print(f"  theta_u = {tuj:.8e} (kept), theta_y x 0.9 = {0.9 * ty:.8e}, ratio = {tuj / (delta / Lv):.6f}")
atteso("theta_u", tuj, 0.0109480594, 1e-06)
atteso("theta_y x 0.9", 0.9 * ty, 0.00731475442, 1e-06)

# 4. -------------------------------------------------------------- beam
B = 100.0
k = 2.0
# The long-beam beta of the test's footing (E, I of fondazioni_verifica.py).
beta = (k * B / (4 * fv.E * fv.I)) ** 0.25
G = 0.5          # daN/cm2, the own weight and the wall, uniform
P = 80000.0      # daN at x = 0
xs = [0.0, 75.0, 150.0, 300.0]
pQ = [P * beta / (2 * B) * math.exp(-beta * x) * (math.cos(beta * x) + math.sin(beta * x)) for x in xs]
qd = fv.qlim / 2.3
print(f"beam: beta = {beta:.8e} 1/cm, qd = {qd:.6f} daN/cm2")
atteso("qd", qd, 2.086683, 5.05e-07)
for nome, gG, gQ in (("SLU", 1.3, 1.5), ("SLD", 1.0, 1.0)):
    ps = [gG * G + gQ * p for p in pQ]
    print(f"  {nome}: pressures " + ", ".join(f"{p:.6f}" for p in ps) +
          f"; sigma = {max(ps):.6f}, CS = {qd / max(ps):.6f}")
    atteso("sigma", max(ps), [2.333714, 1.622476], 5.05e-07)
    [atteso("p", p, [2.333714, 2.269048, 2.110389, 1.674417, 1.622476, 1.579366, 1.473593, 1.182945], 5.05e-07) for p in ps]
