#!/usr/bin/env python3
"""Column 30 x 30 by the omega method of the allowable stresses, by hand.

Reference for test_instabilita_pilastri.cpp (OmegaPilastro30x30L0Quattro).
Column 30 x 30 cm, 4 m, fixed at both ends in a sway frame: l0 = 1.0 L =
400 cm. Four bars of 16 mm at the corners, axes 11 cm from the centroid.
Concrete Rck 30: Ec = 314758 daN/cm2; allowable compression of the
allowable-stress method (D.M. 14/02/1992 Part I, kept by D.M. 09/01/1996)
sigma_c = 60 + (Rck - 150)/4 = 97.5 daN/cm2 (Rck in daN/cm2). N = 40 t.

Homogenised section, n = Es/Ec with Es = 2e6 daN/cm2:
  Ah = Ac + n As, Ih = b h^3/12 + n As 11^2, i = sqrt(Ih/Ah), lambda = l0/i.
Slenderness limit of the D.M. 09/01/1996 slender columns: lambda* = 60 (1 + 15 As/Ac) / sqrt(sigma0),
sigma0 = N/Ac in N/mm2; lambda > lambda* asks the check.
Omega method: the compression is multiplied by omega of the slenderness;
omega = 1 for lambda <= 50 (the table starts at 1.00 at lambda 50).
The end moments are amplified by 1/(1 - N/Ncr), Ncr the Euler load
pi^2 (0.4 Ec) Ih / l0^2 (the cracked stiffness 0.4 Ec Ih):
  sigma = omega N/Ah + |M| (h/2)/Ih / (1 - N/Ncr),
the end with the larger stress governing; ratio = sigma_c / sigma.
Direction 1: Ma = 3 t m, Mb = -1.5 t m; direction 2: no end moment.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_instabilita_pilastri.cpp",)

b = h = 30.0
L = 400.0
l0 = 1.0 * L
Ec = 314758.0
n = 2.0e6 / Ec
As = 4 * math.pi * 1.6 ** 2 / 4
Ac = b * h
Ah = Ac + n * As
Ih = b * h ** 3 / 12 + n * As * 11.0 ** 2
N = 40000.0
Rck = 300.0
sigma_amm = 60 + (Rck - 150) / 4
lam = l0 / math.sqrt(Ih / Ah)
sigma0 = 10 * N / (100 * Ac)
lam_lim = 60 * (1 + 15 * As / Ac) / math.sqrt(sigma0)
assert lam > lam_lim and lam <= 50
omega = 1.0
Ncr = math.pi ** 2 * 0.4 * Ec * Ih / l0 ** 2
amp = 1 / (1 - N / Ncr)

atteso("sigma_c,amm", sigma_amm, 97.5)
atteso("lambda", lam, 45.4453, 5e-4)
atteso("lambda*", lam_lim, 32.2754, 5e-4)

for nome, Ma, Mb in (("dir 1", 300000.0, -150000.0), ("dir 2", 0.0, 0.0)):
    sa = omega * N / Ah + amp * abs(Ma) * (h / 2) / Ih
    sb = omega * N / Ah + amp * abs(Mb) * (h / 2) / Ih
    s = max(sa, sb)
    print(f"{nome}: sigma_a {sa:.4f} sigma_b {sb:.4f} ratio {sigma_amm / s:.6f}")
    atteso("sigma", s, [107.7183, 42.0565], 5e-4)
    atteso("ratio", sigma_amm / s, [0.905139, 2.318313], 5e-6)
print(f"Ah {Ah:.4f} Ih {Ih:.2f} lambda {lam:.4f} lim {lam_lim:.4f} Ncr {Ncr:.1f} amp {amp:.6f}")
