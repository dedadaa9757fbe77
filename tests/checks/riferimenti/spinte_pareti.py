#!/usr/bin/env python3
"""Earth thrust on a retaining wall by hand, for test_spinte_pareti.cpp.

Static: Rankine, Ka = (1 − sin φ)/(1 + sin φ), Kp = 1/Ka, at rest K0 = 1 − sin φ.
Seismic: Mononobe–Okabe as in EN 1998-5 Annex E (E.2 active with δ, E.4
passive with δ = 0), vertical wall back ψ = 90°, level ground:
  Ka = sin²(ψ+φ−θ)/(cos θ·sin²ψ·sin(ψ−θ−δ)·[1 + √(sin(φ+δ)·sin(φ−β−θ)/(sin(ψ−θ−δ)·sin(ψ+β)))]²)
  Kp = sin²(ψ+φ−θ)/(cos θ·sin²ψ·sin(ψ+θ)·[1 − √(sin φ·sin(φ+β−θ)/(sin(ψ+β)·sin(ψ+θ)))]²)
NTC 2018 §7.11.6.2.1: kh = βm·S·ag/g; the program takes βm' = min(1, 1.5·βm)
and kv = kh/2, tan θ = kh/(1 − kv); pressures (1 ± kv)·σv·K.
Wall: L 500 cm, foot at 0, head at 300, ground at 300; one layer φ 30°,
γ 1800 daN/m³, no cohesion.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_spinte_pareti.cpp",)

import math

phi = math.radians(30)
Ka = (1 - math.sin(phi)) / (1 + math.sin(phi))
Kp = 1 / Ka
sv = 1800 * 300 / 1e6
L, H = 500.0, 300.0
print(f"statico: Ka={Ka:.6f} p_piede={sv * Ka:.6f} F={L * H * sv * Ka / 2:.4f} braccio={H / 3:.4f}")
atteso("p_piede", sv * Ka, 0.18, 1e-06)
atteso("F", L * H * sv * Ka / 2, 13500, 0.0135)
atteso("braccio", H / 3, 100, 0.0001)
print(f"statico passiva: p_piede={sv * Kp:.6f} F={L * H * sv * Kp / 2:.4f}")
atteso("statico passiva: p_piede", sv * Kp, 1.62, 1.62e-06)
atteso("F", L * H * sv * Kp / 2, 121500, 0.121)


def ka_mo(th, d=0.0, b=0.0, psi=math.pi / 2):
    n = math.sin(psi + phi - th) ** 2
    g = (1 + math.sqrt(math.sin(phi + d) * math.sin(phi - b - th) / (math.sin(psi - th - d) * math.sin(psi + b)))) ** 2
    return n / (math.cos(th) * math.sin(psi) ** 2 * math.sin(psi - th - d) * g)


def kp_mo(th, b=0.0, psi=math.pi / 2):
    n = math.sin(psi + phi - th) ** 2
    g = (1 - math.sqrt(math.sin(phi) * math.sin(phi + b - th) / (math.sin(psi + b) * math.sin(psi + th)))) ** 2
    return n / (math.cos(th) * math.sin(psi) ** 2 * math.sin(psi + th) * g)


bm = min(1.0, 1.5 * 0.38)
kh = bm * 1.2 * 1.0 * 0.25
kv = kh / 2
th = math.atan(kh / (1 - kv))
KaS = max(ka_mo(0.0), ka_mo(th))
KpS = min(kp_mo(th), kp_mo(0.0))
pa = (1 + kv) * sv * KaS
pp = (1 - kv) * sv * KpS
print(f"sismico: kh={kh:.6f} theta={th:.6f} Ka={KaS:.6f} p_piede={pa:.6f} F={L * H * pa / 2:.4f}")
atteso("p_piede", pa, 0.271015, 5.05e-07)
atteso("F", L * H * pa / 2, 20326.1406, 0.0203)
print(f"sismico passiva: Kp={KpS:.6f} p_piede={pp:.6f} F={L * H * pp / 2:.4f}")
atteso("p_piede", pp, 1.311153, 5.05e-07)
atteso("F", L * H * pp / 2, 98336.4799, 0.0983)
# Head above the ground: ground at 200, soil on 200 cm only.
sv2 = 1800 * 200 / 1e6
print(f"testa fuori terra: p_piede={sv2 * Ka:.6f} F={L * 200 * sv2 * Ka / 2:.4f} braccio={200 / 3:.6f}"
      f" (prima F={L * 300 * sv2 * Ka / 2:.4f})")
atteso("testa fuori terra: p_piede", sv2 * Ka, 0.12, 1e-06)
atteso("F", L * 200 * sv2 * Ka / 2, 6000, 0.006)
print(f"riposo: K0={1 - math.sin(phi):.6f}")
atteso("riposo: K0", 1 - math.sin(phi), 0.5, 1e-06)
