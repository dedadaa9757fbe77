"""Hand figure of the RC-jacket report test (test_relazione_ringrossi.cpp).

The jacket of the test: 10 cm all round, corner bars phi 20 and one phi 16
in the middle of each face. The jacketed column is checked as one
monolithic section holding the existing bars and the jacket's (Circolare
2019 C8.7.4.2.1): the bars added by the strengthening are the jacket's.
Units: cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_relazione_ringrossi.cpp",)

import math

corner, middle = 2.0, 1.6  # cm
added = 4 * math.pi * corner ** 2 / 4 + 4 * math.pi * middle ** 2 / 4
print("AfRinf = %.4f cm^2" % added)  # 20.6088
atteso("AfRinf", added, 20.6088, 5.05e-05)

# The jacketed section's concrete (Circolare 2019 C8.7.4.2.1: the jacketed
# member as one monolithic section), the two concretes weighted by their
# areas: existing 50 x 50 C25 (fcd = 0.85 * 250 / 1.5, NTC 2018
# §4.1.2.1.1.1), the 10 cm jacket of a C35 (fcd = 0.85 * 350 / 1.5); the
# section 70 x 70. Printed in MPa.
fcd_e = 0.85 * 250 / 1.5
fcd_j = 0.85 * 350 / 1.5
a_e = 50.0 * 50.0
a_t = 70.0 * 70.0
fc = (fcd_e * a_e + fcd_j * (a_t - a_e)) / a_t
print("fccd = %.4f MPa" % (fc / 10))  # 16.9422
atteso("fccd", fc / 10, 16.9422, 5.05e-05)
