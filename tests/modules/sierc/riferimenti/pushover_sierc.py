#!/usr/bin/env python3
"""Hand figures of the structural identification section of the regional
building-data file under a non-linear static analysis
(tests/modules/sierc/test_sierc.cpp, SiercFile.IdentificazioneDalleAnalisiPushover).

Each direction takes the pushover analysis the picks name for it. Its
equivalent single-degree-of-freedom system (NTC 2018 C7.3.4.2, Circolare
2019): participation factor Gamma, period T*, yield force F*y; the base
shear of the structure at yield is Fy = Gamma * F*y. The storey
displacement of a limit state is the mean displacement along the push of
the storey's nodes at the step the state is reached.

The solver works in daN and cm: daN / 100 is kN (two decimals), cm / 100
is m (four decimals); periods with three decimals.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc.cpp",)

atteso("T* x [s]", round(0.8766, 3), 0.877, 5e-4)
atteso("Vx = Gamma F*y [kN]", round(1.25 * 98765 / 100, 2), 1234.56, 5e-3)
atteso("Vy = Gamma F*y [kN]", round(1.31 * 75400 / 100, 2), 987.74, 5e-3)
atteso("Sx(SLD) piano 1 [m]", round(0.52 / 100, 4), 0.0052, 5e-5)
atteso("Sy(SLV) piano 2 [m]", round(3.9 / 100, 4), 0.0390, 5e-5)
atteso("massa primo modo x [%]", round(81.234, 2), 81.23, 5e-3)
