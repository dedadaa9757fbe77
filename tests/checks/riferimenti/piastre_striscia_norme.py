#!/usr/bin/env python3
"""Hand references of one plate design strip by the rules of its norm
(tests/checks/test_piastre_striscia_norme.cpp).

Strip b = 100 cm wide, H = 30 cm deep, 14 mm bars at 20 cm at both faces,
their axes R = P = 3 + 0.7 = 3.7 cm from the faces; 100 cm holds five
spacings, so the two bars on the strip's edges count half: As = 5 * A1 per
face. Concrete C25/30 (fck 250 daN/cm2, Ecm = 22000 (fcm/10)^0.3 MPa,
EN 1992-1-1 table 3.1), steel B450C (fyk 4500, Es 2e6), n = 15. Units daN, cm.

- Service stresses of the cracked section, concrete in tension neglected
  (D.M. 9/1/1996 part I 4.2.3, NTC 2018 4.1.2.2.5).
- Crack width by ENV 1992-1-1:1991 4.4.2.4 as D.M. 9/1/1996 adopts it:
  wk = 1.7 esm srm, esm = ss/Es (1 - b1 b2 (ssr/ss)^2) with b2 = 0.5,
  srm = 50 + 0.25 k1 k2 phi/rho_r (mm), k2 = 0.5; b1 = 1, k1 = 0.8 for
  ribbed bars, 0.5 and 1.6 for plain ones; the cracking moment of the whole
  section with the concrete in tension at half its stiffness and
  fctk = 0.7 * 0.27 Rck^(2/3).
- Least and greatest bars: NTC 2018 4.1.6.1.1 (0.26 fctm/fyk b d >= 0.0013
  b d, 4 % of Ac) and the raft minima the program's norms set.
- Spacing limits: EN 1992-1-1 9.3.1.1(3), the 25 cm of the Eurocode rules,
  the 35 cm and 2h of the Italian ones; never closer than max(2 phi, phi + 2).
- Shear without links: D.M. 14/01/2008 (4.1.14) (gamma_c 1.5, no vmin) and
  (4.1.19) at cot theta = 1, f'cd = 0.5 fcd; ENV 1992-1-1 4.3.2.3 (4.18),
  (4.21) with gamma_c 1.6 for the other norms.
- Ultimate bending with N = 0 by fibre integration: parabola-rectangle
  concrete (NTC 2018 4.1.2.1.2.1, ec2 2 per mille, ecu 3.5 per mille, fcd =
  0.85 fck/1.5), bars elastic-perfectly plastic to eud = 1 %.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_piastre_striscia_norme.cpp",)

B = 100.0
H = 30.0
R = P = 3.7
fck = 250.0
Es = 2.0e6
n = 15.0
Ec = 22000 * ((25 + 8) / 10) ** 0.3 * 10
A1 = math.pi * 0.7 ** 2
As = 5 * A1


def fctk(f):
    return 0.7 * 0.27 * 10 * (f / 10) ** (2 / 3)


def fessurata(R, P, As1, As, b=B, h=H):
    """x from b x^2/2 + n As1 (x - R) = n As (h - P - x), and I."""
    a = n * (As + As1) / b
    q = 2 * n * (As * (h - P) + As1 * R) / b
    x = -a + math.sqrt(a * a + q)
    I = b * x ** 3 / 3 + n * As1 * (x - R) ** 2 + n * As * (h - x - P) ** 2
    return x, I


# --- service stresses, M = 80 kN m/m
M = 8e5
x, I = fessurata(R, P, As, As)
sc = M * x / I
ss = n * M * (H - x - P) / I
atteso("sigma_c", sc, 91.554915, 1e-5)
atteso("sigma_s", ss, 4334.1325, 1e-3)


def fessura(aderenza, M, fi, R, P, As1, As, b=B, h=H):
    ne = Es / Ec
    # first moment about the axis x0 of the whole section, the tension
    # concrete at half stiffness
    A, Bq = b / 4, 0.5 * b * h + ne * (As + As1)
    C = -(0.25 * b * h * h + ne * As1 * R + ne * As * (h - P))
    x0 = (-Bq + math.sqrt(Bq * Bq - 4 * A * C)) / (2 * A)
    # check the root: b x0^2/2 - 0.5 b (h - x0)^2/2 + ne As1 (x0 - R) - ne As (h - P - x0) = 0
    assert abs(b * x0 ** 2 / 2 - 0.5 * b * (h - x0) ** 2 / 2 + ne * As1 * (x0 - R) - ne * As * (h - P - x0)) < 1e-6
    I0 = b * x0 ** 3 / 3 + 0.5 * b * (h - x0) ** 3 / 3 + ne * As1 * (x0 - R) ** 2 + ne * As * (h - x0 - P) ** 2
    Mcr = fctk(fck) * I0 / (0.5 * (h - x0))
    if M <= Mcr:
        return Mcr, 0.0
    x, I = fessurata(R, P, As1, As, b, h)
    s = M * n * (h - x - P) / I
    sr = n * Mcr * (h - x - P) / I
    hef = min((h - x) / 3, 2.5 * (P + fi / 20))
    rho = As / (b * hef)
    b1, k1 = (1.0, 0.8) if aderenza == 1 else (0.5, 1.6)
    esm = s / Es * (1 - b1 * 0.5 * (sr / s) ** 2)
    srm = 50 + 0.25 * k1 * 0.5 * fi / rho
    return Mcr, abs(1.7 * esm * srm)


Mcr, w = fessura(1, M, 14, R, P, As, As)
atteso("Mcr", Mcr, 310083.75, 0.01)
atteso("wk nervate", w, 0.65938487, 1e-7)
atteso("wk lisce", fessura(2, M, 14, R, P, As, As)[1], 1.1950427, 1e-7)
atteso("wk sotto Mcr", fessura(1, 3e5, 14, R, P, As, As)[1], 0, 0)
Ab = 0.003 * B * H
Mcr_b, w_b = fessura(1, M, 12, 0, 0, Ab, Ab)
atteso("Mcr blocco", Mcr_b, 335131.47, 0.01)
atteso("wk blocco", w_b, 0.16983235, 1e-7)
atteso("As blocco", Ab, 9, 1e-12)

# --- least steel of the other norms, d 26.3
fctm = 0.30 * 25 ** (2 / 3) * 10
atteso("As,min", max(0.26 * fctm / 4500 * B * 26.3, 0.0013 * B * 26.3), 3.8976052, 1e-7)
atteso("0.002 Ac", 0.002 * B * H, 6, 1e-12)
atteso("0.001 Ac", 0.001 * B * H, 3, 1e-12)
atteso("0.1 Ac", 0.1 * B * H, 300, 1e-12)
atteso("0.04 Ac", 0.04 * B * H, 120, 1e-12)
atteso("0.5 Ac", 0.5 * B * H, 1500, 1e-12)
atteso("smin 26", max(2 * 2.6, 2.6 + 2), 5.2, 1e-12)

# --- shear, d 26.3
d = 26.3
fcd = 0.85 * fck / 1.5
k = min(2, 1 + math.sqrt(200 / (10 * d)))
rl = min(0.02, As / (B * d))
VRd1_08 = 0.18 * k * (100 * rl * fck / 10) ** (1 / 3) / 1.5 * (10 * B) * (10 * d) / 10
atteso("VRd1 2008", VRd1_08, 11469.712, 1e-3)
atteso("VRd2 2008", 0.9 * d * B * 0.5 * fcd * 1 / (1 + 1), 83831.25, 1e-6)
tauRd = 0.25 * fctk(fck) / 1.6
VRd1 = tauRd * max(1, 1.6 - d / 100) * (1.2 + 40 * As / (B * d)) * B * d
atteso("VRd1 ENV", VRd1, 11693.260, 1e-3)
atteso("VRd2 ENV", 0.5 * max(0.5, 0.7 - (fck / 10) / 200) * (fck / 1.6) * B * 0.9 * d, 106330.08, 1e-2)

# --- ultimate bending, N = 0
fyd = 4500 / 1.15
ec2, ecu, eud = 0.002, 0.0035, 0.01
barre = [(3.7, As), (H - 3.7, As)]


def sigma_c(e):
    return 0 if e <= 0 else fcd if e >= ec2 else fcd * (1 - (1 - e / ec2) ** 2)


def sigma_s(e):
    return max(-fyd, min(fyd, Es * e))


def piano(x):
    dmax = H - 3.7
    ec = ecu
    if ec * (x - dmax) / x < -eud:
        ec = eud / (dmax - x) * x
    return lambda y: ec / x * (x - y)


def NM(x, nf):
    eps = piano(x)
    N = Mo = 0.0
    dy = H / nf
    for i in range(nf):
        y = (i + 0.5) * dy
        s = sigma_c(eps(y))
        N += s * B * dy
        Mo += s * B * dy * (H / 2 - y)
    for y, a in barre:
        s = sigma_s(eps(y))
        N += s * a
        Mo += s * a * (H / 2 - y)
    return N, Mo


lo, hi = 0.01, H
for _ in range(60):
    mid = (lo + hi) / 2
    if NM(mid, 3000)[0] > 0:
        hi = mid
    else:
        lo = mid
MRd = NM((lo + hi) / 2, 20000)[1]
atteso("MRd", MRd, 752930.59, 1.0)
