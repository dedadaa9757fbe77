"""The durability warning of a beam span of the example
(tests/checks/test_posa_ferri_campata.cpp, AvvisoCopriferroDiDurabilita).

NTC 2018 with the Circolare 2019, Table C4.1.IV: class XS3 is a very
aggressive environment (NTC Table 4.1.III); for bars of members other than
slabs the least cover is 40 mm for C >= C45/55, 45 mm for C35/45 <= C <
C45/55, 5 mm more below Cmin = C35/45. The example's C25/30 (fck 250
daN/cm², read as its class, 25 N/mm²) is below Cmin: 50 mm. The span's clear cover to the
stirrups, 3 cm, is below it: the check log warns.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_posa_ferri_campata.cpp",)

fck_dan = 250.0
fck = fck_dan / 10
cmin, c0 = 35, 45
altri = (40, 45)
c = altri[0] if fck >= c0 else altri[1] if fck >= cmin else altri[1] + 5
atteso("fck del calcestruzzo (daN/cm2)", fck_dan, 250.0, 1e-9)
atteso("copriferro minimo di durabilita (cm)", c / 10, 5.0, 1e-9)
atteso("copriferro netto della campata (cm)", 3.0, 3.0, 1e-9)
