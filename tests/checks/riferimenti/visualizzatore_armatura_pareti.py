# Reinforcement of a concrete wall as the check-results viewer shows it:
# one layer of horizontal and one of vertical bars in a metre of wall,
# round(100 / spacing) bars of each, area n * pi * d^2 / 4 (mm2);
# "Area Ferri" = A / 100 (cm2 per metre), "Densita Ferri" = A / (100 * t)
# (per cent of the gross area of a metre of wall of thickness t cm).
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_visualizzatore_verifiche.cpp",)

import math

def area(n, d):
    return n * math.pi * d * d / 4.0

# 12 mm horizontal bars at 20 cm, 10 mm vertical bars at 25 cm, 20 cm thick.
A = area(round(100 / 20), 12) + area(round(100 / 25), 10)
print("A mm2/m       %.6f" % A)          # 879.645943
print("Area Ferri    %.6f" % (A / 100))  # 8.796459
atteso("Area Ferri", A / 100, 8.796459, 5.05e-07)
print("Densita Ferri %.6f" % (A / (100 * 20)))  # 0.439823
atteso("Densita Ferri", A / (100 * 20), 0.439823, 5.05e-07)
