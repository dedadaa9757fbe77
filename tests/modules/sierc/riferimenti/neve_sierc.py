#!/usr/bin/env python3
"""Hand figures of the roof's snow in the loads section of the regional
building-data file ("Qk2 neve (kN/m2)", the top storey's row only)
(tests/modules/sierc/test_sierc.cpp, SiercFile.NeveSoloSullaCopertura;
tests/modules/sierc/test_sierc_esempi.cpp, the frame example's rows).

The frame example's roof at L'Aquila, 714 m, zone II: qsk = 0.85 (1 +
(as/481)^2) kN/m2 (NTC 2018 3.4.2, zone II above 200 m), flat
roof mu1 = 0.8 (table 3.4.II, 0 <= alpha <= 30 deg), CE = Ct = 1 (3.4.3,
3.4.4): qs = mu1 qsk CE Ct (eq. 3.4.1), here in daN/m2, / 100 for kN/m2.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc.cpp", "tests/modules/sierc/test_sierc_esempi.cpp")

a_s = 714.0
qsk = 85.0 * (1 + (a_s / 481.0) ** 2)          # daN/m2
qs = 0.8 * qsk * 1.0 * 1.0
print("qsk %.4f daN/m2, qs %.4f daN/m2" % (qsk, qs))
atteso("neve della copertura del telaio [kN/m2]", round(qs / 100, 2), 2.18, 1e-9)

# The unit test: 217.8 daN/m2 on the roof gives 2.18; 0.4 daN/m2 is 0.004
# kN/m2, which the file's two decimals would show as 0.00: none.
atteso("neve di 217.8 daN/m2 [kN/m2]", round(217.8 / 100, 2), 2.18, 1e-9)
atteso("neve di 0.4 daN/m2 a due decimali [kN/m2]", round(0.4 / 100, 2), 0.0, 1e-12)
