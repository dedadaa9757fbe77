#!/usr/bin/env python3
"""Hand references of the membrane check of generic-shape RC walls
(test_pareti_generiche.cpp).

Units: cm, daN, daN/cm2; plate forces daN/cm, moments daN cm/cm.

Formulas:
- stresses of a face: sigma = n/t +- m/(t^2/6) (plate theory);
- reinforcement of an orthogonal net for a membrane state, EN 1992-1-1
  Annex F (F.2)-(F.5), tension positive here:
    sigma_min >= -|tau|: ft,min = sigma_min + |tau|, ft,max = sigma_max + |tau|,
                         sigma_c = 2|tau| (struts at 45 deg);
    otherwise:           ft,min = 0, ft,max = sigma_max + tau^2/|sigma_min|,
                         sigma_c = |sigma_min| (1 + (tau/sigma_min)^2);
  checked below by the equilibrium of steel and strut;
- concrete shear-stress limit of D.M. 2008/NTC 2018 walls (the program's
  rule): 1.2 * fctk, fctk = 0.7 * 0.3 fck^(2/3) (NTC 2018 11.2.10.2);
- required ratio rho = ft / fyd (both faces together, thickness <= 30 cm);
  least ratios 0.2 % both ways, at most 4 % (NTC 2018 4.1.6.1.4, 7.4.6.2.4);
- bars per face: n(s) = floor(100/s) bars of area pi (d/20)^2 in a metre,
  n A / (100 t) >= rho/2; the spacing tried from the largest down by 1 cm;
- steel stress sigma_s = rho_req / rho_prov * fyd;
- NumeroFerriPerPassoMassimo, NumeroBarreNonLegate as the wall layout rules.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_generiche.cpp",)

import math

fck = 250.0
fcd = 0.85 * fck / 1.5
fyd = 4500 / 1.15
t = 20.0
L = 300.0
H = 300.0


def armatura(sx, sy, tau):
    a = abs(tau)
    xmin = sy >= sx
    smin, smax = (sx, sy) if xmin else (sy, sx)
    if smin >= -a:
        fmin, fmax, sc = smin + a, smax + a, 2 * a
        theta = math.pi / 4
    else:
        fmin, fmax = 0.0, smax + tau * tau / abs(smin)
        sc = abs(smin) * (1 + (tau / smin) ** 2)
        theta = None
    fx, fy = (fmin, fmax) if xmin else (fmax, fmin)
    # Equilibrium check: the strut's principal compression sc at angle th
    # to the axis of the smaller stress; steel stresses fx, fy.
    if theta is None:
        # strut direction: tan th = |tau| / |smin| from the min axis
        theta = math.atan2(a, abs(smin))
        c2, s2 = math.cos(theta) ** 2, math.sin(theta) ** 2
        # along min axis: -sc cos^2 = smin (steel 0); shear sc sin cos = |tau|
        assert abs(-sc * c2 - smin) < 1e-9, (sc, smin)
        assert abs(sc * math.sin(theta) * math.cos(theta) - a) < 1e-9
        assert abs(fmax - sc * s2 - smax) < 1e-9
    else:
        assert abs(fmin - sc / 2 - smin) < 1e-9 and abs(fmax - sc / 2 - smax) < 1e-9
    return fx, fy, sc


print("Annex F cases (sx, sy, tau) -> ftdx, ftdy, sc")
for c in [(0, 0, 10), (-30, -5, 10), (5, -8, 6), (4, 2, 3), (-2, 6, -5)]:
    print(c, ["%.10g" % v for v in armatura(*c)])
    atteso("c[0]", (c)[0], [None, -30, None, None, None], 3e-05)
    [atteso("v", v, [None, None, 20, None, -1.666666667, 33.33333333, 9.5, None, 12.5, None, None, None, None, 11, None], 3.33e-05) for v in armatura(*c)]

tau_lim = 1.2 * 0.7 * 0.3 * (fck / 10) ** (2 / 3) * 10
print("tau_lim %.6f" % tau_lim)
atteso("tau_lim", tau_lim, 21.545697, 5.05e-07)


def facce(fxx, fyy, fxy, mxx, myy):
    w = t * t / 6
    r = []
    for sg in (1, -1):
        sx = fyy / t + sg * myy / w
        sy = fxx / t + sg * mxx / w
        r.append((sx, sy, fxy / t))
    return r


# The hand wall: two states.
stati = [dict(fxx=0, fyy=-200, fxy=80, mxx=0, myy=3000), dict(fxx=0, fyy=-100, fxy=400, mxx=0, myy=0)]
fxm = fym = scm = taum = 0
for s in stati:
    for sx, sy, tau in facce(s["fxx"], s["fyy"], s["fxy"], s["mxx"], s["myy"]):
        fx, fy, sc = armatura(sx, sy, tau)
        fxm, fym, scm = max(fxm, fx), max(fym, fy), max(scm, sc)
        taum = max(taum, abs(tau))
print("ftdx %.10g ftdy %.10g sigma_c %.10g tau %.10g" % (fxm, fym, scm, taum))
atteso("ftdx", fxm, 39, 3.9e-05)
atteso("sigma_c", scm, 55.29090909, 5.53e-05)
rov = min(30, t) * fxm / (fyd * t)
roh = min(30, t) * fym / (fyd * t)
reqv, reqh = max(0.002, rov), max(0.002, roh)
print("rho_v %.10g rho_h %.10g" % (rov, roh))


def per_faccia(d, s, l=100.0):
    return math.floor(l / s) * math.pi * (d / 20) ** 2 / (l * min(30, t))


def scegli(dmin, dsup, smax, smin, dmax_utente, meta):
    d = dmin
    while d <= dsup:
        g = smin if d < dmax_utente else max(d / 10 + 2, 2 * d / 10)
        s = smax
        while True:
            ro = per_faccia(d, s)
            if ro >= meta:
                if s >= g:
                    return d, s, ro
                break
            if s > smin:
                s -= 1
            elif s <= g:
                break
            else:
                s -= 0.2
        d += 2
    return None


# Vertical: user 10..24 mm, a tenth of 20 cm caps at 20 mm; spacings 10..25.
dv, sv, pv = scegli(10, 20, 25, 10, 24, reqv / 2)
dh, sh, ph = scegli(10, 20, 25, 10, 24, reqh / 2)
print("vertical %d mm / %.4g cm, ratio per face %.10g, provided %% %.10g" % (dv, sv, pv, 200 * pv))
atteso("vertical", dv, 12, 1.2e-05)
atteso("mm /", sv, 11, 1.1e-05)
atteso("provided %%", 200 * pv, 1.01787602, 1.02e-06)
print("horizontal %d mm / %.4g cm, ratio per face %.10g, provided %% %.10g" % (dh, sh, ph, 200 * ph))
atteso("mm /", sh, 14, 1.4e-05)
atteso("provided %%", 200 * ph, 0.5497787144, 1e-06)
ssv = rov / (2 * pv) * fyd
ssh = roh / (2 * ph) * fyd
print("steel vertical %.10g factor %.10g; horizontal %.10g factor %.10g" % (ssv, fyd / ssv, ssh, fyd / ssh))
atteso("steel vertical", ssv, 3831.507889, 0.00383)
atteso("factor", fyd / ssv, 1.021280287, 1.02e-06)
atteso("horizontal", ssh, 3637.827271, 0.00364)
c = 3.0
u = L - 2 * (c + dh / 10) - dv / 10 - max(dv / 10 + 2, 2 * dv / 10)
n = 2
while u / (n - 1) > sv:
    n += 1
print("bars along the wall %d" % n)
atteso("bars along the wall", n, 28, 2.8e-05)
k = math.floor(100 / sh) * math.floor(100 / sv)
print("bars not tied %d" % (k // 9 - 1 if k > 9 else 0))

# Given bars 10 mm / 20 cm both ways: ratio per face over the wall's length
# (vertical) and height (horizontal), steel stresses.
gv = per_faccia(10, 20, L)
gh = per_faccia(10, 20, H)
print("given: per face %.10g; vertical steel %.10g factor %.10g" % (gv, rov / (2 * gv) * fyd, fyd / (rov / (2 * gv) * fyd)))
atteso("given: per face", gv, 0.001963495408, 1e-06)
atteso("vertical steel", rov / (2 * gv) * fyd, 9931.268449, 0.00993)
atteso("factor", fyd / (rov / (2 * gv) * fyd), 0.3940124566, 1e-06)

# Before the mend: the Part's per-face ratio over half the thickness,
# compared with half the requirement, lays half the bars.
def per_faccia_parte(d, s, l=100.0):
    return math.floor(l / s) * math.pi * (d / 20) ** 2 / (l * min(30, t) * 0.5)


d = 10
s = 25
while per_faccia_parte(d, s) < reqv / 2 and s > 10:
    s -= 1
print("Part's rule, vertical: %d mm / %d cm gives %.5g %% against %.5g %% needed" %
      (d, s, 200 * per_faccia(d, s), 100 * reqv))
atteso("mm /", s, 14, 1.4e-05)
atteso("cm gives", 200 * per_faccia(d, s), 0.5497787144, 1e-06)
atteso("100 * reqv", 100 * reqv, 0.9966666667, 1e-06)
