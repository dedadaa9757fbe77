#!/usr/bin/env python3
"""Earth thrusts of a basement wall in the global sliding check, by hand,
for test_equilibrio_globale_corsa.cpp (SpinteDellePareti).

Wall 7-8 of the walls-on-raft example: from (0, 900) to (500, 900), foot at
z = 0, head at 300; backfill one layer of sand: φ' 30°, γ 1800 daN/m³,
c' 0, soil-wall friction δ 20°, level ground (β 0). Site of the example
(Perugia, NTC 2018): ag = 0.188158676 g, S_S = 1.2, S_T = 1.

NTC 2018 §7.11.6.2.1: kh = βm·S_S·S_T·ag/g, kv = kh/2 (the program takes
βm' = min(1, 1.5·βm) under NTC 2018), tan θ = kh/(1 − kv); pressures
(1 + kv)·σv·Ka and (1 − kv)·σv·Kp.
Mononobe–Okabe as in EN 1998-5 Annex E, vertical back ψ = 90°:
  Ka (E.2, with δ), Kp (E.4, δ = 0). At rest K0 = 1 − sin φ'.
Resultant of a triangular pressure 0 at the ground, p at the foot:
F = L·h·p/2 at h/3 above the foot (h: the wall below the ground).

The wall runs along +X; its normal is x × z_up = (0, −1): a positive first
soil value pushes towards −Y (the backfill lies north). The active thrust
drives Y−; the passive one resists Y+ (the building moving into the soil),
times the passive factor 0.5 of the test's preferences.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_equilibrio_globale_corsa.cpp",)

import math

ag, SS, ST = 0.188158676, 1.2, 1.0
phi, delta = math.radians(30), math.radians(20)
gamma, L = 1800.0, 500.0


def ka_mo(th, d, b=0.0, psi=math.pi / 2):
    n = math.sin(psi + phi - th) ** 2
    g = (1 + math.sqrt(math.sin(phi + d) * math.sin(phi - b - th) / (math.sin(psi - th - d) * math.sin(psi + b)))) ** 2
    return n / (math.cos(th) * math.sin(psi) ** 2 * math.sin(psi - th - d) * g)


def kp_mo(th, b=0.0, psi=math.pi / 2):
    n = math.sin(psi + phi - th) ** 2
    g = (1 - math.sqrt(math.sin(phi) * math.sin(phi + b - th) / (math.sin(psi + b) * math.sin(psi + th)))) ** 2
    return n / (math.cos(th) * math.sin(psi) ** 2 * math.sin(psi + th) * g)


def caso(nome, betam, riposo, ground):
    m = min(1.0, 1.5 * betam)
    kh = 0.0 if riposo else m * SS * ST * ag
    kv = kh / 2
    th = 0.0 if riposo else math.atan(kh / (1 - kv))
    h = min(300.0, ground) - 0.0
    sv = gamma * h / 1e6
    if riposo:
        ka = kp = 1 - math.sin(phi)
    else:
        ka, kp = ka_mo(th, delta), kp_mo(th)
    pa, pp = (1 + kv) * sv * ka, (1 - kv) * sv * kp
    Fa, Fp = L * h * pa / 2, L * h * pp / 2
    print(f"{nome}: kh={kh:.9f} theta={th:.9f} Ka={ka:.9f} Kp={kp:.9f}")
    print(f"   attiva F={Fa:.6f} z={h / 3:.6f}   passiva F={Fp:.6f} z={h / 3:.6f}")
    atteso("attiva F", Fa, [17082.49408, 20250, 5351.64943], 0.0203)
    atteso("z", h / 3, [100, 100, None], 0.0001)
    atteso("passiva F", Fp, [104244.506817, 20250, 54000], 0.104)
    atteso("z", h / 3, [100, 100, None], 0.0001)
    return Fa, Fp


Fa, Fp = caso("sismica, betaM 0.38, terreno in testa", 0.38, False, 300)
print(f"   Y-: spinta motrice {Fa:.6f};  Y+: resistenza passiva 0.5*Fp = {0.5 * Fp:.6f}")
atteso("Y-: spinta motrice", Fa, 17082.49408, 0.0171)
caso("a riposo", 0.38, True, 300)
caso("statica (betaM 0), piano campagna a 200", 0.0, False, 200)
