#!/usr/bin/env python3
"""Hand figures of Smax and Smin of the structural identification section of
the regional building-data file (tests/modules/sierc/test_sierc.cpp,
SiercFile.RapportiSmaxSminDelleVerifiche).

Each concrete bending section checked at the ultimate limit state has its
safety factor S = M_Rd / M_Ed (NTC 2018 4.1.2.3.4.2: M_Rd >= M_Ed); its
demand-to-capacity ratio is rho = 1 / S. Smax is the largest rho over the
beams' and columns' sections, Smin the smallest, written at two decimals.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc.cpp",)

# The case of the unit test: the largest factor 3.2, the smallest 0.8.
sicurezze = [0.8, 1.6, 2.0, 3.2, 1.1]
rho = [1.0 / s for s in sicurezze]
atteso("Smax", round(max(rho), 2), 1.25, 5e-3)
atteso("Smin", round(min(rho), 2), 0.31, 5e-3)
