#!/usr/bin/env python3
"""Hand values of the shear tests (N, mm, MPa; N compression positive).

1. Concrete shear without stirrups, NTC 2018 (4.1.23) / EN 1992-1-1 (6.2a,b):
   VRd = max{[0.18·k·(100·rho_l·fck)^(1/3)/gamma_c + 0.15·sigma_cp]·bw·d,
             (vmin + 0.15·sigma_cp)·bw·d},
   k = 1 + sqrt(200/d) <= 2, rho_l = Asl/(bw·d) <= 0.02,
   sigma_cp = NEd/Ac < 0.2·fcd (negative for a tension), vmin = 0.035·k^1.5·fck^0.5.
   Beam 300 x 500, d = 460, 3 fi20 (942 mm2), C25/30, gamma_c = 1.5,
   fcd = 0.85·25/1.5. "before" is the old rule: |N|/Ac, no caps.
2. Variable strut angle, NTC 2018 (4.1.27)-(4.1.29), alpha_c = 1:
   VRsd = 0.9·d·Asw·fyd·cot/s, VRcd = 0.9·d·bw·alpha_c·0.5·fcd·cot/(1 + cot^2);
   with VRsd = A·cot and VRcd = B·cot/(1 + cot^2) the resistance min(VRsd, VRcd)
   is largest where they are equal, cot = sqrt(B/A - 1), within [1, 2.5].
3. EN 1992-1-1 (6.6N): nu = 0.6·(1 - fck/250); (6.9) at theta = 45 degrees:
   VRd,max = alpha_cw·bw·z·nu·fcd/2, z = 0.9·d."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_taglio.cpp",)

import math


def vrd_ntc(N, fck=25.0, gc=1.5, As=942.0, Ac=150000.0, d=460.0, bw=300.0, old=False):
    fcd = 0.85 * fck / gc
    k = min(1 + math.sqrt(200 / d), 2.0)
    rho = As / (bw * d)
    if old:
        s = abs(N / Ac)
    else:
        rho = min(rho, 0.02)
        s = min(N / Ac, 0.2 * fcd)
    vmin = 0.035 * k ** 1.5 * math.sqrt(fck)
    vc = (0.18 * k * (100 * rho * fck) ** (1 / 3) / gc + 0.15 * s) * bw * d
    vm = (vmin + 0.15 * s) * bw * d
    return max(vc, vm, 0.0)


print("no stirrups (NTC 2018 4.1.23), 300x500, d = 460, 3 fi20, C25/30:")
for N in (0.0, -300000.0, 1500000.0):
    print(f"  N = {N:.0f}: VRd = {vrd_ntc(N):.1f} (before: {vrd_ntc(N, old=True):.1f})")
    atteso("N", N, [None, -300000, 1500000], 1.5)
    atteso("VRd", vrd_ntc(N), [70747.4, 29347.4, 129397.4], 0.0505)
    atteso("(before", vrd_ntc(N, old=True), [70747.4, None, None], 0.0505)
print(f"  rho_l = 0.03 (As = 4140): VRd = {vrd_ntc(0.0, As=4140.0):.1f} (before: {vrd_ntc(0.0, As=4140.0, old=True):.1f})")
atteso("rho_l = 0.03 (As = 4140): VRd", vrd_ntc(0.0, As=4140.0), 101234.8, 0.0505)
# EC2 6.2.2 (6.2b) only, k1 = 0.15, vmin given 0.4, d = 450:
fcd = 0.85 * 25 / 1.5
for N in (-150000.0, 1500000.0):
    s = min(N / 150000.0, 0.2 * fcd)
    print(f"  EC2 vmin rule, vmin = 0.4, N = {N:.0f}: VRd = {max(0.0, (0.15 * s + 0.4) * 300 * 450):.1f}")
    atteso("N", N, [-150000, 1500000], 1.5)
    atteso("VRd", max(0.0, (0.15 * s + 0.4) * 300 * 450), [33750, 111375], 0.111)

print("variable strut (NTC 2018 4.1.2.3.5.2): d 450, bw 300, 2 fi8 at 96, fyd 391.3, fcd 14.17:")
Asw = 2 * math.pi * 8 * 8 / 4
A = 0.9 * 450 * Asw * 391.3 / 96
B = 0.9 * 450 * 300 * 1.0 * 0.5 * 14.17
c = math.sqrt(B / A - 1)
print(f"  cot = {c:.5f}, VRd = {A * c:.1f}, VRcd = {B * c / (1 + c * c):.1f}")
atteso("cot", c, 2.04623, 5.05e-06)
atteso("VRd", A * c, 339585.3, 0.0505)
atteso("VRcd", B * c / (1 + c * c), 339585.3, 0.0505)
best = max((min(A * (1 + i / 10), B * (1 + i / 10) / (1 + (1 + i / 10) ** 2)), 1 + i / 10) for i in range(16))
print(f"  before (steps of 0.1): cot = {best[1]:.1f}, VRd = {best[0]:.1f}")

print("EC2 strut at 45 degrees: d 457, bw 300, fck 25, fcd 14.17, alpha_cw 1:")
nu = 0.6 * (1 - 25 / 250)
print(f"  nu = {nu:.4f}, VRd,max = {0.9 * 300 * 457 * nu * 14.17 / 2:.1f}"
      f" (before: nu = {0.6 * (1 - 25 / 200):.4f}, {0.9 * 300 * 457 * 0.6 * (1 - 25 / 200) * 14.17 / 2:.1f})")
atteso("nu", nu, 0.54, 1e-06)
atteso("VRd,max", 0.9 * 300 * 457 * nu * 14.17 / 2, 472078, 0.505)
