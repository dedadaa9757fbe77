#!/usr/bin/env python3
"""Rib shear resistance without shear reinforcement and punching of the
topping, by hand, for test_verifica_solaio_trave_cont.cpp.

NTC 2018 4.1.2.3.5.1 (eq. 4.1.23), MPa and mm:
  VRd = max{[0.18 k (100 rho_l fck)^(1/3) / gamma_c + 0.15 sigma_cp] bw d,
            (v_min + 0.15 sigma_cp) bw d}
  k = 1 + (200 / d)^(1/2) <= 2, v_min = 0.035 k^(3/2) fck^(1/2),
  rho_l = Asl / (bw d) <= 0.02.
Punching of the topping under a point load (the strip rule): perimeter
4 Hs + 20 cm, resistance Hs (4 Hs + 20) v_min with k on Hs - c, design load
1.5 P.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checkdata/test_verifica_solaio_trave_cont.cpp",)

import math

MPA = 0.0980665
bw, d = 10.0, 21.4               # cm
fck = 0.83 * 300                 # daN/cm2 (the strip checks take 0.83 Rck)
gc = 1.5
As = 2 * math.pi * 12**2 / 400   # two 12 mm top bars
fckM = fck * MPA
dm, bm = 10 * d, 10 * bw
k = min(1 + math.sqrt(200 / dm), 2)
rho = min(As / (bw * d), 0.02)
vmin = 0.035 * k**1.5 * math.sqrt(fckM)
V1 = 0.18 * k * (100 * rho * fckM) ** (1 / 3) / gc * bm * dm
V2 = vmin * bm * dm
print(f"k {k:.6f} rho {rho:.6f} vmin {vmin:.6f} MPa: VRd = max({V1/10:.4f}, {V2/10:.4f}) = {max(V1, V2)/10:.4f} daN")
atteso("vmin", vmin, 0.477032, 5.05e-07)
atteso("MPa: VRd = max", V1 / 10, 1492.5793, 5.05e-05)
atteso("V2 / 10", V2 / 10, 1020.848, 0.000505)
atteso("max(V1, V2) / 10", max(V1, V2) / 10, 1492.5793, 5.05e-05)
rho_gross = min(As / (bw * 24.0), 0.02)
V1g = 0.18 * k * (100 * rho_gross * fckM) ** (1 / 3) / gc * bm * dm
print(f"  with rho on the gross height instead: {max(V1g, V2)/10:.4f} daN")

Hs, c, P, fckp = 4.0, 2.0, 300.0, 250.0
kp = min(1 + math.sqrt(200 / (10 * (Hs - c))), 2)
vminp = 0.035 * kp**1.5 * math.sqrt(MPA * fckp)
Vrp = Hs * (4 * Hs + 20) * vminp * 10.197
print(f"punching: k {kp:.4f} vmin {vminp:.6f} Vrp {Vrp:.4f} daN, Pd {1.5*P:.1f}, safety {Vrp/(1.5*P):.6f}")
atteso("Vrp", Vrp, 719.7444, 5.05e-05)
atteso("Pd", 1.5 * P, 450, 0.00045)
atteso("safety", Vrp / (1.5 * P), 1.599432, 5.05e-07)
