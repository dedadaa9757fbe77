#!/usr/bin/env python3
"""Shear of plinth sections by hand, for test_taglio_plinto.cpp.

NTC 2018 §4.1.2.3.5.1 (members without shear reinforcement), in N and mm:
VRd = max(0.18·k·(100·ρl·fck)^(1/3)/γc·bw·d, vmin·bw·d), k = 1 + √(200/d) ≤ 2,
ρl ≤ 0.02, CRd,c = 0.18/γc with γc = 1.5 (or the caller's, 0.18/1.6 checked too);
vmin = 0.035·k^1.5·fck^0.5.
Upper bound 0.9·b·d·ν1·fcd. Shear steel of 45° bars over a: Vs = 0.70711·0.9·d·fyd·2·Aw/a.
Older Italian code (D.M. 1996, allowable stresses): τ = V/(0.9·b·d) against τc0, τc1.
Section b 100 cm, d 55 cm, As 10 cm², fck 250 daN/cm² (24.52 MPa).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_taglio_plinto.cpp",)

import math

b, d, As, fck = 100.0, 55.0, 10.0, 250.0
fcd = 0.85 * fck / 1.5
fyd = 4500 / 1.15
fckN = 0.0980665 * fck
k = min(1 + math.sqrt(200 / (10 * d)), 2.0)
rho = min(As / (b * d), 0.02)
vmin = 0.035 * k ** 1.5 * math.sqrt(fckN)
bw, dw = 10 * b, 10 * d
VRd = max(0.18 * k * (100 * rho * fckN) ** (1 / 3) / 1.5 * bw * dw / 10, vmin * bw * dw / 10)
VRd = min(VRd, 0.9 * b * d * 0.5 * fcd)
print(f"k={k:.6f} vmin={vmin:.6f} VRd={VRd:.4f} cs(20000)={VRd / 20000:.6f}")
# Vd above VRd: the concrete term drops to 0.4·VRd ... then all of Vd to steel.
Vd, a = 40000.0, 100.0
br = 0.70711 * 0.9 * d * fyd * 2
Aw = Vd / br * a + 0.5
print(f"Vd=40000: Aw={Aw:.6f} VRd={br * Aw / a:.4f} cs={br * Aw / a / Vd:.6f}")
atteso("Vd=40000: Aw", Aw, 15.102363, 5.05e-07)
atteso("VRd", br * Aw / a, 41369.6413, 0.0414)
atteso("cs", br * Aw / a / Vd, 1.034241, 5.05e-07)
# Code 1, allowable stresses, τc0 = 6, τc1 = 18: τ exactly τc0.
V0 = 6 * 0.9 * b * d
print(f"tau=tauc0: V={V0}")
atteso("tau=tauc0: V", V0, 29700, 0.0297)
tau = 12.0
V1 = tau * 0.9 * b * d
Aw1 = ((tau + 6) / 2) * ((tau - 6) / tau) * a * b / 2550 + 0.5
print(f"tau=12: V={V1} Aw={Aw1:.6f} cs={18 / tau:.6f}")
atteso("tau=12: V", V1, 59400, 0.0594)
atteso("Aw", Aw1, 18.147059, 5.05e-07)
# Codes 0, 2, 4: ν = max(0.5, 0.7 − fck/2000), VRd,max = 0.9·0.85·fck·ν·0.5·b·d
nu = max(0.5, 0.7 - fck / 2000)
fctd = 0.7 * 0.27 * fck ** (2 / 3) / 1.6
r = max(1.6 - d / 100, 1)
Vc = 0.25 * fctd * r * (1.2 + 40 * min(0.02, As / (b * d))) * b * d
print(f"codice 2: VRdmax={0.9 * 0.85 * fck * nu * 0.5 * b * d:.4f} fctd={fctd:.6f} Vc={Vc:.4f}")
atteso("codice 2: VRdmax", 0.9 * 0.85 * fck * nu * 0.5 * b * d, 302414.0625, 0.302)
Vd2 = 30000.0
a1 = a * (Vd2 - Vc) / Vd2
Aw2 = (Vd2 - Vc) / br * a1 + 0.5
print(f"codice 2 Vd=30000: Aw={Aw2:.6f} VRd={Vc + br * Aw2 / a1:.4f}")
atteso("codice 2 Vd=30000: Aw", Aw2, 6.065553, 5.05e-07)
atteso("VRd", Vc + br * Aw2 / a1, 31921.2988, 0.0319)
# The concrete term governing: As 40 cm².
rho40 = min(40 / (b * d), 0.02)
V40 = max(0.18 * k * (100 * rho40 * fckN) ** (1 / 3) / 1.5 * bw * dw / 10, 0.351729 * bw * dw / 10)
V40b = max(0.18 * k * (100 * rho40 * fckN) ** (1 / 3) / 1.6 * bw * dw / 10, 0.351729 * bw * dw / 10)
print(f"As=40: VRd={V40:.4f} cs(15000)={V40 / 15000:.6f} (CRd,c 0.18/1.6: {V40b:.4f}); vmin governing with vmin 0.351729: {0.351729 * bw * dw / 10:.4f}")
atteso("As=40: VRd", V40, 27639.8872, 1e-3)
atteso("CRd,c 0.18/1.6", V40b, 25912.3943, 1e-3)
atteso("vmin governing with vmin 0.351729", 0.351729 * bw * dw / 10, 19345.095, 0.0193)
