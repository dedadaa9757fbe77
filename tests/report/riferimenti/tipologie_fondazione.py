#!/usr/bin/env python3
"""Hand references of the foundation-types chapter
(tests/report/test_allegati_fondazioni_2.cpp, TipologieTraviDiFondazione).

The inverted-T foundation beam of the test: web 40 cm wide and 80 cm high
in all (H[2] = 50 above a 30 cm footing), footing 100 cm wide (D[2] = D[3]
= 30 cm each side of the web), concrete C25/30 of 2500 daN/m³:
    A = 100 * 30 + 40 * 50 = 5000 cm²
    weight per metre = 2500 daN/m³ * A / 10 000 = 1250 daN/ml
Each of the six members runs between two fixed lines 100 cm apart:
    L = sqrt(dx² + dy² + dz²) = 100 cm.
The Winkler modulus of the members: the solver's spring of the member per
unit length, k * B = 2 daN/cm³ * 100 cm = 200 daN/cm², over the footing's
width B = 100 cm, is the model's k = 2 daN/cm³ (normal).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_allegati_fondazioni_2.cpp",)

A = 100 * 30 + 40 * 50
peso = 2500 * A / 10000
L = math.sqrt(100 ** 2 + 0 ** 2 + 0 ** 2)
print("A = %.0f cm2, peso = %.0f daN/ml, L = %.2f cm" % (A, peso, L))
atteso("area", A, 5000, 0.5)
atteso("peso per metro", peso, 1250, 0.5)
atteso("lunghezza", L, 100.00, 0.005)
k = (2 * 100) / 100
print("kwN = %.2f daN/cm3" % k)
atteso("modulo di Winkler normale", k, 2.00, 0.005)
