#!/usr/bin/env python3
"""Hand references of PlintiDiretti.ArmaturaEsercizioComeAMano
(tests/checks/test_plinti_diretti.cpp): the bottom bars of a direct footing
and their service stresses and crack widths.

Footing 200 x 200 x 60 cm, bars' axis 5 cm from the underside (d = 55 cm),
C25/30 (fck 250, fctm 25.6, Ecm 314 758 daN/cm2), B450C (fyk 4500,
fyd 4500/1.15, Es 2 000 000 daN/cm2); centred loads, so the soil pressure
is uniform, p = N/(200 200). The cantilever is taken from the centre of the
footing to its edge (L = 100 cm, on the safe side of the column's face):
M = p B L^2 / 2.

- Ultimate steel (the plinth calculator's rule): As = M/(0.89 fyd d), at
  least 2 cm2 and, under NTC 2018, 0.1 % of B H.
- Least steel of a member in bending (NTC 2018 par. 4.1.6.1.1, EN 1992-1-1
  par. 9.2.1.1): max(0.26 fctm/fyk, 0.0013) B d.
- Bars: one every 30 cm, n = round(B/30) + 1 (and spacing <= 30 cm); the
  smallest even diameter from 12 mm whose count for the area is within n
  (up to 26 mm); the area raised by 0.5 cm2 while a service check fails.
- Service stresses (NTC 2018 par. 4.1.2.2.5.1): cracked section, n = 15,
  x from b x^2/2 = n As (d - x), sigma_c = M x/J, sigma_s = n M (d - x)/J;
  limits 0.60 fck (rare), 0.45 fck (quasi-permanent), 0.8 fyk (rare).
- Crack width (EN 1992-1-1 par. 7.3.4, NTC 2018 par. 4.1.2.2.4.5 and
  C4.1.2.2.4.5): wk = sr,max (esm - ecm),
      esm - ecm = max((sigma_s - kt fct,eff/rho (1 + alpha_e rho))/Es,
                      0.6 sigma_s/Es),  kt 0.4 (long term), alpha_e = Es/Ecm,
      rho = As/(b hc,ef), hc,ef = min(2.5 (h - d), (h - x)/3, h/2),
      sr,max = 3.4 c + 0.8 0.5 0.425 phi/rho, c = 5 - phi/2;
  limit 0.3 mm for the quasi-permanent set (NTC 2018 tab. 4.1.IV, ordinary
  exposure, little sensitive bars).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_plinti_diretti.cpp",)

import math

B = H = None
B, H, a = 200.0, 60.0, 5.0
d = H - a
fck, fctm, Ecm = 250.0, 25.6, 314758.0
fyk, Es = 4500.0, 2.0e6
fyd = fyk / 1.15
n_omo = 15.0


def momento(N):
    p = N / (200.0 * 200.0)
    return p * B * 100.0 ** 2 / 2


def area_barra(fi):
    return math.pi * (fi / 10) ** 2 / 4


def sceglie(n_voluto, A, Dmax=26, Dmin=12):
    A = max(A - 0.005, 0.0)
    fi = Dmin
    while True:
        k = math.ceil(A / area_barra(fi))
        if k <= n_voluto or fi > Dmax:
            break
        fi += 2
    if fi > Dmax:
        fi = Dmax
        k = math.ceil(A / area_barra(fi))
    return fi, max(k, n_voluto)


def fessurata(As, M):
    k = n_omo * As / B
    x = k * (math.sqrt(1 + 2 * d / k) - 1)
    J = B * x ** 3 / 3 + n_omo * As * (d - x) ** 2
    return x, M * x / J, n_omo * M * (d - x) / J


def apertura(As, fi, M, kt):
    x, sc, ss = fessurata(As, M)
    hc = min(2.5 * a, (H - x) / 3, H / 2)
    rho = As / (B * hc)
    ae = Es / Ecm
    eps = max((ss - kt * fctm / rho * (1 + ae * rho)) / Es, 0.6 * ss / Es)
    c = a - fi / 20
    sr = 3.4 * c + 0.425 * 0.8 * 0.5 * (fi / 10) / rho
    return x, sc, ss, hc, rho, eps, sr, 10 * sr * eps


Mslu, Mrara, Mqp = momento(120000), momento(90000), momento(85000)
As_slu = max(Mslu / (0.89 * fyd * d), 2.0, 0.001 * H * B)
As_min = max(0.26 * fctm / fyk, 0.0013) * B * d
n_voluto = max(round(B / 30) + 1, math.ceil(B / 30) + 1)
print(f"M slu {Mslu:.1f} rara {Mrara:.1f} qp {Mqp:.1f} daN cm")
atteso("M slu", Mslu, 3000000, 3)
atteso("rara", Mrara, 2250000, 2.25)
atteso("qp", Mqp, 2125000, 2.12)
print(f"As slu {As_slu:.6f}  As min {As_min:.6f}  n {n_voluto}")
atteso("As slu", As_slu, 15.66224, 5.05e-07)
atteso("As min", As_min, 16.270222, 5.05e-07)
Areq = max(As_slu, As_min)
passi = 0
while True:
    fi, n = sceglie(n_voluto, Areq)
    As = n * area_barra(fi)
    _, sc_r, ss_r = fessurata(As, Mrara)
    _, sc_q, ss_q = fessurata(As, Mqp)
    w = apertura(As, fi, Mqp, 0.4)
    ok = sc_r <= 0.6 * fck and ss_r <= 0.8 * fyk and sc_q <= 0.45 * fck and w[-1] <= 0.3
    print(f"  passo {passi}: Areq {Areq:.4f} -> {n} fi {fi} As {As:.6f}  wk qp {w[-1]:.6f}")
    atteso("Areq", Areq, [16.270222, None, None, None, None, None, None, None, None, None], 5.05e-07)
    atteso("fi", fi, [18, 18, 18, 18, 18, 18, 18, 18, 18, 20], 2e-05)
    atteso("As", As, [None, None, None, None, None, None, None, None, None, 25.132741], 5.05e-07)
    atteso("wk qp", w[-1], [0.31535, 0.31535, 0.31535, 0.31535, 0.31535, 0.31535, 0.31535, 0.31535, 0.31535, 0.236836], 5.05e-07)
    if ok:
        break
    Areq += 0.5
    passi += 1
print(f"barre {n} fi {fi}  As {As:.6f}")
atteso("As", As, 25.132741, 5.05e-07)
print(f"rara: sigma_c {sc_r:.6f}  sigma_s {ss_r:.6f}")
atteso("rara: sigma_c", sc_r, 35.056484, 5.05e-07)
atteso("sigma_s", ss_r, 1762.728699, 0.00176)
print(f"qp: sigma_c {sc_q:.6f}  sigma_s {ss_q:.6f}")
atteso("qp: sigma_c", sc_q, 33.108902, 5.05e-07)
atteso("sigma_s", ss_q, 1664.799327, 0.00166)
x, sc, ss, hc, rho, eps, sr, wk = w
print(f"qp fessure: x {x:.6f} hc,ef {hc:.6f} rho {rho:.8f} eps {eps:.8e} sr,max {sr:.6f} wk {wk:.6f} mm")
atteso("hc,ef", hc, 12.5, 1.25e-05)
atteso("wk", wk, 0.236836, 5.05e-07)
# The bars one step before: the crack width that made the loop go on.
fi0, n0 = sceglie(n_voluto, Areq - 0.5)
print(f"prima: {n0} fi {fi0}  wk {apertura(n0 * area_barra(fi0), fi0, Mqp, 0.4)[-1]:.6f}")
atteso("fi", fi0, 18, 1.8e-05)
atteso("wk", apertura(n0 * area_barra(fi0), fi0, Mqp, 0.4)[-1], 0.31535, 5.05e-07)
