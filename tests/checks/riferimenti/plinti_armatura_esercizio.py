#!/usr/bin/env python3
"""Hand references of PlintiDiretti.ArmaturaEsercizioComeAMano
(tests/checks/test_plinti_diretti.cpp): the bottom bars of a direct footing
and their service stresses and crack widths.

Footing 200 x 200 x 60 cm, clear cover 5 cm to the bottom mesh (the
model's cover is to the outermost bar, EN 1992-1-1 4.4.1.1(1), NTC 2018
par. 4.1.6.1.3): the first direction's bars the lower layer, axis at
a = 5 + phi1/2, the second's on them, a = 5 + phi1 + phi2/2; d = H - a.
The depths follow the bars laid and the bars the depths: from 12 mm (the
least diameter) in both layers, again on the diameters laid until they
stay.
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
      sr,max = 3.4 c + 0.8 0.5 0.425 phi/rho, c = a - phi/2 (5 cm for the
      lower layer, 5 + phi1 for the upper);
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
B, H, cop = 200.0, 60.0, 5.0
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


def fessurata(As, M, d):
    k = n_omo * As / B
    x = k * (math.sqrt(1 + 2 * d / k) - 1)
    J = B * x ** 3 / 3 + n_omo * As * (d - x) ** 2
    return x, M * x / J, n_omo * M * (d - x) / J


def apertura(As, fi, M, kt, a):
    x, sc, ss = fessurata(As, M, H - a)
    hc = min(2.5 * a, (H - x) / 3, H / 2)
    rho = As / (B * hc)
    ae = Es / Ecm
    eps = max((ss - kt * fctm / rho * (1 + ae * rho)) / Es, 0.6 * ss / Es)
    c = a - fi / 20
    sr = 3.4 * c + 0.425 * 0.8 * 0.5 * (fi / 10) / rho
    return x, sc, ss, hc, rho, eps, sr, 10 * sr * eps


Mslu, Mrara, Mqp = momento(120000), momento(90000), momento(85000)
print(f"M slu {Mslu:.1f} rara {Mrara:.1f} qp {Mqp:.1f} daN cm")
atteso("M slu", Mslu, 3000000, 3)
atteso("rara", Mrara, 2250000, 2.25)
atteso("qp", Mqp, 2125000, 2.12)
n_voluto = max(round(B / 30) + 1, math.ceil(B / 30) + 1)


def lato(a):
    """The bars of one direction whose axis is a from the underside."""
    d = H - a
    As_slu = max(Mslu / (0.89 * fyd * d), 2.0, 0.001 * H * B)
    As_min = max(0.26 * fctm / fyk, 0.0013) * B * d
    Areq = max(As_slu, As_min)
    while True:
        fi, n = sceglie(n_voluto, Areq)
        As = n * area_barra(fi)
        _, sc_r, ss_r = fessurata(As, Mrara, d)
        _, sc_q, ss_q = fessurata(As, Mqp, d)
        w = apertura(As, fi, Mqp, 0.4, a)
        if sc_r <= 0.6 * fck and ss_r <= 0.8 * fyk and sc_q <= 0.45 * fck and w[-1] <= 0.3:
            break
        Areq += 0.5
    return dict(d=d, As_slu=As_slu, As_min=As_min, fi=fi, n=n, As=As, sc_r=sc_r, ss_r=ss_r, sc_q=sc_q, ss_q=ss_q,
                w=w)


fi1 = fi2 = 12
for passo in range(5):
    X = lato(cop + fi1 / 20)
    Y = lato(cop + fi1 / 10 + fi2 / 20)
    print(f"pass {passo}: on {fi1}/{fi2} mm: laid {X['n']} fi {X['fi']} (d {X['d']:.2f}), "
          f"{Y['n']} fi {Y['fi']} (d {Y['d']:.2f})")
    if (X['fi'], Y['fi']) == (fi1, fi2):
        break
    fi1, fi2 = X['fi'], Y['fi']

for nome, r in (("x", X), ("y", Y)):
    x, sc, ss, hc, rho, eps, sr, wk = r['w']
    print(f"{nome}: d {r['d']:.2f} As slu {r['As_slu']:.6f} As min {r['As_min']:.6f} -> {r['n']} fi {r['fi']} "
          f"As {r['As']:.6f}")
    print(f"   rara sigma_c {r['sc_r']:.6f} sigma_s {r['ss_r']:.6f}; qp sigma_c {r['sc_q']:.6f} "
          f"sigma_s {r['ss_q']:.6f}; hc,ef {hc:.6f} wk {wk:.6f} mm")
    atteso("d", r['d'], [54.0, 51.9], 1e-9)
    atteso("As slu", r['As_slu'], [15.952282, 16.59775], 5.05e-07)
    atteso("As min", r['As_min'], [15.9744, 15.353173], 5.05e-07)
    atteso("n", r['n'], [8, 8], 0)
    atteso("fi", r['fi'], [20, 22], 0)
    atteso("As", r['As'], [25.132741, 30.410617], 5.05e-07)
    atteso("rara: sigma_c", r['sc_r'], [36.101887, 35.703891], 5.05e-07)
    atteso("rara: sigma_s", r['ss_r'], [1796.565449, 1558.435997], 0.002)
    atteso("qp: sigma_c", r['sc_q'], [34.096227, 33.720341], 5.05e-07)
    atteso("qp: sigma_s", r['ss_q'], [1696.756258, 1471.85622], 0.002)
    atteso("wk", wk, [0.293121, 0.274252], 5.05e-07)
