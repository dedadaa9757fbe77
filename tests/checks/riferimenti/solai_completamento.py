#!/usr/bin/env python3
"""Hand references of test_solai_completamento.cpp: the service-stress limits
of the floor checks by design code, and the Eurocode limits the checks put
in place of the preferences.

Units: daN/cm2. Concrete C25/30 (Rck 300, fck 250), bars B450C (fyk 4500).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_solai_completamento.cpp",)


Rck, fck, fyk = 300.0, 250.0, 4500.0


def riduzione_spessore_sottile(metodo, s):
    # D.M. 09/01/1996 4.1.1.1 (and D.M. 14/02/1992 for allowable stresses):
    # toppings thinner than 5 cm take 0.8 of the strength (0.7 under the
    # allowable-stress method).
    if s < 5:
        return 0.7 if metodo == 1 else 0.8
    return 1.0


def limite_cls(norma, metodo, s, k):
    if not k > 0:
        return 0.0
    if norma == 2:
        # D.M. 09/01/1996: the preferences hold divisors of the cube strength,
        # never a limit above the strength itself
        r = riduzione_spessore_sottile(metodo, s) * Rck
        return min(r / k, r)
    # NTC 2018 4.1.2.2.5.1 (0.60 fck rare, 0.45 fck quasi-permanent),
    # EN 1992-1-1 7.2: k fck
    return k * fck


def limite_acc(norma, k):
    if not k > 0:
        return 0.0
    # NTC 2018 4.1.2.2.5.2: 0.8 fyk; code 2 divisor
    return min(fyk / k, fyk) if norma == 2 else fyk * k


casi = [  # norma, metodo, topping s (cm), k concrete, k steel
    (6, 0, 4, 0.60, 0.80),
    (5, 0, 4, 0.45, 0.80),
    (0, 0, 4, 0.50, 0.70),
    (1, 1, 4, 0.50, 0.70),
    (3, 0, 4, 0.50, 0.70),
    (2, 0, 4, 2.50, 1.25),
    (2, 1, 4, 2.50, 1.25),
    (2, 0, 5, 2.50, 1.25),
    (2, 0, 4, 0.50, 0.70),
    (7, 0, 4, 0.60, 0.80),
    (6, 0, 4, 0.00, 0.00),
]
for n, m, s, kc, ka in casi:
    print(f"norma {n} metodo {m} s {s} kc {kc} ka {ka}: "
          f"cls {limite_cls(n, m, s, kc):.4f} acc {limite_acc(n, ka):.4f}")
    atteso("cls", limite_cls(n, m, s, kc), [150, 112.5, 125, 125, 125, 96, 84, 120, 240, 150, None], 0.00024)
    atteso("acc", limite_acc(n, ka), [3600, 3600, 3150, 3150, 3150, 3600, 3600, 3600, 4500, 3600, None], 0.0045)

# EN 1992-1-1 7.2(2), 7.2(3), 7.2(5), recommended k1 = 0.6, k2 = 0.45,
# k3 = 0.8: rare k1 fck, frequent and quasi-permanent k2 fck, bars k3 fyk.
k1, k2, k3 = 0.6, 0.45, 0.8
print("EC2 cls", [k1 * fck, k2 * fck, k2 * fck], "acc", [k3 * fyk] * 3)
atteso("EC2 cls[0]", ([k1 * fck, k2 * fck, k2 * fck])[0], 150, 0.00015)
atteso("EC2 cls[1]", ([k1 * fck, k2 * fck, k2 * fck])[1], 112.5, 0.000112)
atteso("EC2 cls[2]", ([k1 * fck, k2 * fck, k2 * fck])[2], 112.5, 0.000112)
atteso("acc[0]", ([k3 * fyk] * 3)[0], 3600, 0.0036)
atteso("acc[1]", ([k3 * fyk] * 3)[1], 3600, 0.0036)
atteso("acc[2]", ([k3 * fyk] * 3)[2], 3600, 0.0036)
# National choices other than the recommended ones (e.g. k1 0.5, k2 0.4, k3 0.75)
print("EC2 altri", [0.5 * fck, 0.4 * fck, 0.4 * fck], [0.75 * fyk] * 3)
atteso("EC2 altri[0]", ([0.5 * fck, 0.4 * fck, 0.4 * fck])[0], 125, 0.000125)
atteso("[0.75 * fyk] * 3[0]", ([0.75 * fyk] * 3)[0], 3375, 0.00337)
atteso("[0.75 * fyk] * 3[1]", ([0.75 * fyk] * 3)[1], 3375, 0.00337)
atteso("[0.75 * fyk] * 3[2]", ([0.75 * fyk] * 3)[2], 3375, 0.00337)

# Rib shear at the support of the single 500 cm span of the example floor
# (rib 10 cm, 24 cm, two 12 mm top bars there), NTC 2018 4.1.2.3.5.1
# eq. (4.1.23), MPa and mm, d = H - cover: the model's slab cover of 3.5 cm
# against the 2 cm the checks always took before.
import math
MPA = 0.0980665
bw, H, gc = 10.0, 24.0, 1.5
fckr = 0.83 * 300            # the strip checks take fck = 0.83 Rck
As = 2 * math.pi * 12**2 / 400
for cop in (2.0, 3.5):
    d = H - cop
    k = min(1 + math.sqrt(200 / (10 * d)), 2)
    rho = min(As / (bw * d), 0.02)
    vmin = 0.035 * k**1.5 * math.sqrt(fckr * MPA)
    V1 = 0.18 * k * (100 * rho * fckr * MPA) ** (1 / 3) / gc * (10 * bw) * (10 * d)
    V2 = vmin * (10 * bw) * (10 * d)
    print(f"copriferro {cop}: d {d} k {k:.6f} rho {rho:.6f} VRd {max(V1, V2) / 10:.4f} daN")
    atteso("VRd", max(V1, V2) / 10, [1510.088, 1465.9143], 5.05e-05)

# The strips' cover, the figure the report prints for the floors: the general
# data's slab cover; a model that never set it (0, negative, not a number)
# keeps the 2 cm a new model's covers start with (our rule, no clause).
for c in (3.5, 2.0, 0.0, -1.0, float("nan")):
    cop_striscia = c if math.isfinite(c) and c > 0 else 2.0
    print(f"copriferro del modello {c}: striscia {cop_striscia} cm")
    atteso("Cop", cop_striscia, [3.5, 2.0, 2.0, 2.0, 2.0], 0)

# The window's limits from preference coefficients 0.5 (concrete) and 0.7
# (bars), 4 cm topping: code 6, code 2 (divisors, thin topping 0.8), code 3.
for n in (6, 2):
    print(f"finestra norma {n}: cls {limite_cls(n, 0, 4, 0.5):.4f} acc {limite_acc(n, 0.7):.4f}")
    atteso("cls", limite_cls(n, 0, 4, 0.5), [125, 240], 0.00024)
    atteso("acc", limite_acc(n, 0.7), [3150, 4500], 0.0045)
