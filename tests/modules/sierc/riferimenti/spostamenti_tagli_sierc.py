#!/usr/bin/env python3
"""Hand figures of the base shears and storey displacements of the
structural identification section of the regional building-data file
(tests/modules/sierc/test_sierc.cpp, SiercFile.TagliAllaBaseESpostamentiDeiPiani;
tests/modules/sierc/test_sierc_esempi.cpp, the framed and walls examples).

Seismic combination (NTC 2018 2.5.3, eq. 2.5.5): G1 + G2 + sum(psi2j Qkj) + E,
with the action of one direction at 1.00 and the other's at 0.30
(NTC 2018 7.3.5). A response-spectrum condition gives each result as the
modal combination's magnitude, so its sign is free: the combination's two
ways are static + sum|c E| and static - sum|c E|, and the value kept is the
larger in size, with its sign. A storey's displacement is the mean of its
nodes' values; the base shear is the resultant through the horizontal cut
1 cm above the base level's highest node.

The solver works in daN and cm: a force in daN / 100 is kN (two decimals),
a displacement in cm / 100 is m (four decimals).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc.cpp",)


# Units and formats of the unit test's figures.
atteso("taglio x [kN]", round(-12345.6 / 100, 2), -123.46, 5e-3)
atteso("taglio y [kN]", round(9876.4 / 100, 2), 98.76, 5e-3)
atteso("0.21 cm [m]", round(0.21 / 100, 4), 0.0021, 5e-5)
atteso("0.3 cm [m]", round(0.3 / 100, 4), 0.0030, 5e-5)
atteso("1.23456 cm [m]", round(1.23456 / 100, 4), 0.0123, 5e-5)
atteso("1.5 cm [m]", round(1.5 / 100, 4), 0.0150, 5e-5)
atteso("0.42 cm [m]", round(0.42 / 100, 4), 0.0042, 5e-5)
atteso("0.61 cm [m]", round(0.61 / 100, 4), 0.0061, 5e-5)
atteso("2.5 cm [m]", round(2.5 / 100, 4), 0.0250, 5e-5)
atteso("3.14159 cm [m]", round(3.14159 / 100, 4), 0.0314, 5e-5)
