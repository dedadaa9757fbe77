#!/usr/bin/env python3
"""Hand figures of the glued-laminated beam (tests/modules/glulam/test_glulam.cpp).
Units cm, daN, daN/cm2.

Allowable-stress road (the beam's own formulas, as the old Italian timber
practice of D.M. 1996 with the DIN 1052 allowable stresses takes them; all
factors Kd, Ka, Kv, Cu at their neutral entries, grain angle 0):
- bending sigma = |M| / W, W = b h^2 / 6; shear tau = |T| S / (J b) = 1.5 T / (b h)
  for a rectangle; column buckling with the omega-type load-reduction factor
  1.2 - 0.009 lambda (22 < lambda <= 96), 3100 / lambda^2 (96 < lambda < 200);
  lateral buckling factor 1.5 - 0.05 lambda, lambda = sqrt(l h) / b (10..20).
- allowable stresses of the test: bending 110, tension 85, compression 85,
  compression across 25, shear 12, E 110000, G 5000 (daN/cm2).

Limit-state road on a glulam class of EN 14080:2013 Table 5 (GL24h: fm,k 24,
fc,0,k 24, fv,k 3.5, E0,05 9600 N/mm2), NTC 2018 §4.4.6 design values
f_d = k_mod f_k / gamma_M with gamma_M = 1.45 (Tab. 4.4.III, glulam), k_mod 0.8:
- bending (EN 1995-1-1 6.1.6) with kh = min((600/h)^0.1, 1.1) below 600 mm (3.3(3));
- shear (6.1.7) tau = 1.5 V / (kcr b h), kcr = 0.67;
- column buckling (6.3.2, NTC 2018 §4.4.8.2.2): lambda_rel = lambda / pi sqrt(fc0k / E005),
  k = 0.5 (1 + beta_c (lambda_rel - 0.3) + lambda_rel^2), beta_c = 0.1 for glulam,
  kc = 1 / (k + sqrt(k^2 - lambda_rel^2)).

Cases: a simply supported 14 x 60 beam, L = 8 m, q = 4 kN/m (4 daN/cm);
a 20 x 20 column, L0 = 4 m, N = 150 kN; the same with M = 5 kN m for the
buckling with bending (amplification sigma_E / (sigma_E - 2 sigma_N),
e = L/300 + f, f = M L^2 / (8 E J), sigma_E = pi^2 0.8 E / lambda^2).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/glulam/test_glulam.cpp",)

# Section properties: rectangle 14 x 60, double tee 30 x 60 with 20 flanges and a 5 web.
b, h = 14.0, 60.0
atteso("A 14x60", b * h, 840.0)
atteso("J1 14x60", b * h**3 / 12, 252000.0)
atteso("W1 14x60", b * h**2 / 6, 8400.0)
atteso("J2 14x60", h * b**3 / 12, 13720.0, 1e-6)
m, M = min(b, h), max(b, h)
atteso("Wt 14x60", m * m * M / (3 + 2.6 / (M / m + 0.45)), 3313.591, 1e-3)
B, H, h1, b1 = 30.0, 60.0, 20.0, 5.0
a = H - 2 * h1
atteso("A doppio T", B * H - a * (B - b1), 1300.0)
J1t = B * H**3 / 12 - a**3 * (B - b1) / 12
atteso("J1 doppio T", J1t, 523333.333, 1e-3)
atteso("J2 doppio T", 2 * h1 * B**3 / 12 + a * b1**3 / 12, 90208.333, 1e-3)
atteso("ChiQ1 doppio T", (B * H**2 - a**2 * (B - b1)) / (8 * b1), 2450.0)
atteso("CoeffFlessioneDoppioT", 0.58 + 0.42 * (b1 / B + (1 - b1 / B) * h1 / H), 0.7666667, 1e-6)


def riduzione(lam):
    if lam <= 22:
        return 1.0
    if lam <= 96:
        return 1.2 - 0.009 * lam
    if lam < 200:
        return 3100 / lam**2
    return 0.0


atteso("omega 96", riduzione(96), 0.336, 1e-9)

# Beam 14 x 60, L = 800, q = 4.
L, q = 800.0, 4.0
Med = q * L**2 / 8
Ved = q * L / 2
atteso("M beam", Med, 320000.0)
atteso("V beam", Ved, 1600.0)
sig_m = Med / (b * h**2 / 6)
atteso("sigma_m", sig_m, 38.0952, 1e-4)
tau = 1.5 * Ved / (b * h)
atteso("tau", tau, 2.85714, 1e-5)
lam_sv = math.sqrt(L * h) / b
coeff_sv = 1.5 - 0.05 * lam_sv if lam_sv <= 20 else 200 / lam_sv**2
atteso("svergolamento ammissibile", coeff_sv * 110.0, 78.9293, 1e-4)

# GL24h limit-state road on the beam.
kmod, gM = 0.8, 1.45
fmd = kmod * 240.0 / gM
atteso("fm,d GL24h", fmd, 132.4138, 1e-4)
fvd = kmod * 35.0 / gM
atteso("fv,d GL24h", fvd, 19.3103, 1e-4)
atteso("tau EC5", 1.5 * Ved / (0.67 * b * h), 4.26439, 1e-5)
# A 40-deep section gets kh.
atteso("kh h=40", min((600 / 400.0) ** 0.1, 1.1), 1.041380, 1e-6)

# Column 20 x 20, L0 = 400, N = -15000.
bc = 20.0
Ac = bc * bc
Rc = bc / math.sqrt(12)
lam = 400.0 / Rc
atteso("lambda colonna", lam, 69.282, 1e-3)
sigN = 15000.0 / Ac
atteso("sigma_c", sigN, 37.5)
atteso("ammissibile colonna", riduzione(lam) * 85.0, 48.9992, 1e-4)
lrel = lam / math.pi * math.sqrt(240.0 / 96000.0)
k = 0.5 * (1 + 0.1 * (lrel - 0.3) + lrel**2)
kc = 1 / (k + math.sqrt(k * k - lrel**2))
atteso("kc GL24h", kc, 0.68133, 1e-5)
atteso("kc fc0d", kc * kmod * 240.0 / gM, 90.2169, 1e-3)

# Buckling with bending: Mx = 50000 about x.
E = 110000.0
Mx = 50000.0
J1c = bc**4 / 12
f = Mx * 400.0**2 / (8 * J1c * E)
e = 400.0 / 300 + f
sigE = math.pi**2 * 0.8 * E / lam**2
rN = sigN / 85.0
Mtot = Mx + 15000.0 * e
rM = Mtot / (bc**3 / 6) / 110.0   # lateral-buckling factor 1: sqrt(400*20)/20 = 4.5 < 10
amp = sigE / (sigE - 2 * sigN)
atteso("presso-flessione", rN / 1.1 + rM * amp, 1.33531, 1e-4)

# Axial force, torsion, shear with torsion on the 14 x 60 beam: N = 20000,
# Mt = 10000, T = 1600 (allowable tension and compression 85, torsion 12).
Wt = m * m * M / (3 + 2.6 / (M / m + 0.45))
atteso("sigma N 14x60", 20000.0 / (b * h), 23.809524, 1e-6)
tau_t = 10000.0 / Wt
atteso("tau torsione", tau_t, 3.017874, 1e-6)
atteso("taglio con torsione", (1.5 * 1600.0 / (b * h) / 12) ** 2 + tau_t / 12, 0.308179, 1e-6)
atteso("tau torsione x4", 40000.0 / Wt, 12.071495, 1e-6)

# Second lateral-buckling method on the 14 x 60 beam, l = 800 (beta 1):
# D = pi b^2 sqrt(E G), lambda = sqrt(2 l h fm / D), factor 1.56 - 0.75 lambda
# for 0.75 <= lambda <= 1.4, allowable factor x 1.1 fm.
D = math.pi * b * b * math.sqrt(110000.0 * 5000.0)
lam_s = math.sqrt(2 * 800.0 * h * 110.0 / D)
k_s = 1.56 - 0.75 * lam_s
atteso("svergolamento 2 ammissibile", k_s * 1.1 * 110.0, 111.15585, 1e-4)
