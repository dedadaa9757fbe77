#!/usr/bin/env python3
"""Hand figures of the pushover tables of the DORAR.CA filing
(tests/modules/dorarca/test_dorarca_carichi.cpp,
DorarCACarichi.TabellePushoverDaiRisultati).

The capacity curve (control displacement, base shear) and the equivalent
bilinear system of a pushover analysis (NTC 2018 7.3.4.2; Circolare 2019
C7.3.4.2: Gamma, F*y, d*y, d*u, T*, q*, the demand d*max of the limit
state) come from the stored results; the tables convert the model's units
(cm, daN) to m and kN (value / 100) and write displacements with three
decimals, the rest with two.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca_carichi.cpp",)


def m(cm):
    return round(abs(cm) / 100, 3)


def kn(dan):
    return round(abs(dan) / 100, 2)


# +X analysis: points (0, 0), (0, 1500) (same displacement: left out),
# (1.5, 32000), (3.0, 41000).
for u, q in ((1.5, 32000), (3.0, 41000)):
    atteso("curva X, spostamento [m]", m(u), [0.015, 0.030], 1e-12)
    atteso("curva X, taglio [kN]", kn(q), [320.00, 410.00], 1e-9)
atteso("F*y X [kN]", kn(35000), 350.00, 1e-9)
atteso("d*y X [m]", m(0.94), 0.009, 1e-12)
atteso("d*u X [m]", m(2.6), 0.026, 1e-12)
atteso("d*max X [m]", m(1.8), 0.018, 1e-12)
# -Y analysis: (-2.0, -30000) as magnitudes.
atteso("curva Y, spostamento [m]", m(-2.0), 0.020, 1e-12)
atteso("curva Y, taglio [kN]", kn(-30000), 300.00, 1e-9)
atteso("F*y Y [kN]", kn(28000), 280.00, 1e-9)
atteso("d*y Y [m]", m(1.1), 0.011, 1e-12)
atteso("d*u Y [m]", m(2.2), 0.022, 1e-12)
atteso("d*max Y [m]", m(2.4), 0.024, 1e-12)
