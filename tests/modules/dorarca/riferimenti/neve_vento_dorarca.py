#!/usr/bin/env python3
"""Hand figures of the snow and wind keys of the DORAR.CA key file
(tests/modules/dorarca/test_dorarca.cpp, DorarCASismica.AzioniDiNeveEVento).

Snow, NTC 2018 3.4: ground load qsk of zone II above 200 m
0.85 (1 + (as/481)^2) kN/m2 (3.4.2); exposure coefficient CE 0.9, 1.0, 1.1
for windswept, normal, sheltered sites (Tab. 3.4.I); shape coefficient of a
slope mu1 = 0.8 up to 30 deg, 0.8 (60 - alpha)/30 up to 60 deg, 0 beyond
(Tab. 3.4.II). Combination factors of snow (Tab. 2.5.I): 0.5, 0.2, 0.0 at
altitudes up to 1000 m, 0.7, 0.5, 0.2 above; of wind 0.6, 0.2, 0.0.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca.cpp",)


def qsk_zona2(a_s):
    return 1.00 if a_s <= 200 else 0.85 * (1 + (a_s / 481.0) ** 2)


def mu1(alfa):
    if alfa <= 30:
        return 0.8
    if alfa < 60:
        return 0.8 * (60 - alfa) / 30
    return 0.0


atteso("qsk zona II a 714 m [kN/m2]", round(qsk_zona2(714), 2), 2.72, 1e-9)
atteso("qsk zona II a 1000 m [kN/m2]", round(qsk_zona2(1000), 2), 4.52, 1e-9)
atteso("mu1 a 0 gradi", mu1(0), 0.80, 1e-12)
atteso("mu1 a 20 gradi", mu1(20), 0.80, 1e-12)
atteso("mu1 a 45 gradi", round(mu1(45), 2), 0.40, 1e-12)
atteso("CE battuta dai venti", 0.9, 0.90, 0)
atteso("CE normale", 1.0, 1.00, 0)
for v in (0.5, 0.2, 0.0):
    atteso("psi neve fino a 1000 m", v, [0.50, 0.20, 0.00], 0)
for v in (0.7, 0.5, 0.2):
    atteso("psi neve oltre 1000 m", v, [0.70, 0.50, 0.20], 0)
for v in (0.6, 0.2, 0.0):
    atteso("psi vento", v, [0.60, 0.20, 0.00], 0)
# Wind: the greatest and least of the pressure coefficients 0.8, -0.4, 0.2.
cp = (0.8, -0.4, 0.2)
atteso("cp massimo", max(cp), 0.80, 1e-12)
atteso("cp minimo", min(cp), -0.40, 1e-12)
# Thermal action (NTC 2018 Tab. 2.5.I, temperature): psi 0.6, 0.5, 0.0; a
# uniform change of -15 written as it is.
for v in (0.6, 0.5, 0.0):
    atteso("psi temperatura", v, [0.60, 0.50, 0.00], 0)
atteso("delta Tu", -15, -15, 0)
