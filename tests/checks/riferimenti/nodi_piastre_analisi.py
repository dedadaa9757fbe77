#!/usr/bin/env python3
"""Joint of an existing structure from the forces of the analysis, bare and
jacketed with steel plates, by hand (Circolare 2019 C8.7.2.3.5 principal
stresses of the panel; C8.7.4.2.3 plates sharing the panel's shear by shear
stiffness).

Reference for test_nodi_piastre_analisi.cpp. The joint: column 40 x 50 (Ag
2000 cm2), fc 110 daN/cm2; one beam along x, 50 cm deep, d 46 cm, bars not
yielding; one combination: beam end moment 0 +/- 1.2e6 daN cm (seismic
part), no column shear, N 60000 daN (tension check: N as given, the seismic
part 0). Bar force F = M/(0.9 d); V = |F|.

Principal stresses: a = N/(2 Ag), tau = Vc/Ag, r = sqrt(a^2 + tau^2);
sigma_t = |r - a| against 0.3 sqrt(fc) (MPa, x10 daN/cm2); sigma_c = r + a
against 0.5 fc; ratios rounded to two decimals.

Plates 6 mm x 40 cm in both directions, fp = 2750 daN/cm2, gamma 1.05,
steel shear modulus 807692 daN/cm2, concrete Gc = Ec/2.4 with Ec = 300000
daN/cm2: kc = Gc Ag/hmax, kp = Gs 0.1 t hp/(1.2 hmax), Vp = V kp/(kc + kp),
the concrete takes V - Vp. Plate shear hp 0.1 t fp/sqrt(3)/1.05 over Vp;
bending fp hp (0.1 t)^2/6/1.05 over Mp = Vp hmax/8.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_nodi_piastre_analisi.cpp",)

import math

Ag, fc, d, hmax, M, N = 2000.0, 110.0, 46.0, 50.0, 1.2e6, 60000.0
r2 = lambda v: round(v * 100) / 100
F = M / (0.9 * d)
V = abs(F)


def principali(Vc):
    a = N / (2 * Ag)
    r = math.sqrt(a * a + (Vc / Ag) ** 2)
    st, sc = abs(r - a), r + a
    return st, sc, r2(0.3 * math.sqrt(fc / 10) * 10 / st), r2(0.5 * fc / sc)


st, sc, rt, rc = principali(V)
print(f"bare: F={F:.4f} V={V:.4f} sigma_t={st:.6f} sigma_c={sc:.6f} ratios {rt:.2f} {rc:.2f}")
atteso("bare: F", F, 28985.5072, 5.05e-05)
atteso("V", V, 28985.5072, 5.05e-05)
atteso("sigma_t", st, 5.85761, 5.05e-07)
atteso("ratios", rt, 1.7, 1.7e-06)
atteso("rc", rc, 1.53, 1.53e-06)

Ec, tp, hp, fp = 300000.0, 6.0, 40.0, 2750.0
Gc = Ec / 2.4
kc = Gc * Ag / hmax
kp = 807692 * 0.1 * tp * hp / (1.2 * hmax)
Vp = V * kp / (kc + kp)
Mp = Vp * hmax / 8
rtp = r2(hp * 0.1 * tp * fp / math.sqrt(3) / 1.05 / Vp)
rfp = r2(fp * hp * (0.1 * tp) ** 2 / 6 / 1.05 / Mp)
st, sc, rt, rc = principali(V - Vp)
print(f"plates: Gc={Gc:.1f} Vp={Vp:.6f} plate shear={rtp:.2f} bending={rfp:.2f} "
      f"sigma_t={st:.6f} sigma_c={sc:.6f} ratios {rt:.2f} {rc:.2f}")
atteso("plate shear", rtp, 20.63, 2.06e-05)
atteso("bending", rfp, 0.57, 1e-06)
atteso("sigma_t", st, 5.256295, 5.05e-07)
atteso("sigma_c", sc, 35.256295, 5.05e-07)
atteso("ratios", rt, 1.89, 1.89e-06)
atteso("rc", rc, 1.56, 1.56e-06)
