#!/usr/bin/env python3
"""Linear-analysis keys of the DORAR.CA file "SISMICA"
(tests/modules/dorarca/test_dorarca.cpp, DorarCASismica.AnalisiLineare):
the ductility demand of a direction mu = 1 + (q - 1) TC / T1 when TC >= T1,
else q, at most 5 q - 4 (the q-mu-T relation of EN 1998-1 B.5 and NTC
2018 C7.3.1); lambda of the static analysis 0.85 when the building has
three storeys or more and T1 < 2 TC (NTC 2018 7.3.3.2), else 1.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca.cpp",)


def mu(q, tc, t1):
    m = 1 + (q - 1) * tc / t1 if tc >= t1 else q
    return min(m, 5 * q - 4)


atteso("mu q3 T1=TC/2", mu(3, 0.5, 0.25), 5.0)
atteso("mu q3 T1=TC", mu(3, 0.5, 0.5), 3.0)
atteso("mu q1.5 capped", mu(1.5, 0.5, 0.1), 3.5)
atteso("mu T1>TC", mu(2.5, 0.4, 0.8), 2.5)
TC = 0.5156
atteso("MD_X", round(mu(3.0, TC, 0.2578), 2), 5.00, 5e-3)
atteso("MD_Y", round(mu(2.5, TC, 0.6), 2), 2.50, 5e-3)
atteso("KR", min(0.8, 1.0), 0.80, 5e-3)
lam = 0.85 if (4 - 1 >= 3 and 0.2578 <= 2 * TC and 0.6 <= 2 * TC) else 1.0
atteso("LAMBDA", lam, 0.85, 5e-3)
atteso("T1X", round(0.2578, 2), 0.26, 5e-3)
atteso("C1 walls or mixed", 0.050, 0.05, 5e-3)
print("MD_X", mu(3.0, TC, 0.2578), "MD_Y", mu(2.5, TC, 0.6), "lambda", lam)

def r2(v):
    return float(f"{v:.2f}")


# an existing structure under intervention (test_dorarca.cpp,
# DorarCASismica.RapportiDomandaCapacitaDellEsistente): rho = D / C of the
# members (NTC 2018 Circolare 7/2019 C8.7.2.2.1 uses their spread to admit a
# linear analysis), beams 0.4 and 1.8, columns 0.25 and 12.5; the filing's
# keys the greatest and least, capped at 10
atteso("RO_MAX", r2(min(max(1.8, 12.5), 10)), 10.00)
atteso("RO_MIN", r2(min(min(0.4, 0.25), 10)), 0.25)
atteso("RO_MAX travi", r2(min(1.8, 10)), 1.80)
atteso("RO_MIN travi", r2(min(0.4, 10)), 0.40)


# steel and timber members (DorarCASismica.RapportiDomandaCapacitaAcciaioELegno):
# rho = Sd/Rd of the member check's ultimate checks that ran (steel
# EN 1993-1-1 6.2 resistance and shear, 6.3 stability; timber EN 1995-1-1
# 6.1 bending and shear, 6.3 stability); deformability is a serviceability
# limit, no capacity, and is left out
travi = [0.62, 0.21, 0.85,  # steel span, its deformability 1.40 left out
         0.47, 0.12]        # timber span, stability not run
# left out: a span not checked (5.0), a steel foundation beam (7.0), a block
# not run (9.0)
atteso("RO travi min", min(travi), 0.12)
atteso("RO travi max", max(travi), 0.85)
pilastri = [1.30, 0.05,        # steel column, stability not run
            0.33, 0.02, 0.90]  # timber column; an isolator's 4.0 left out
atteso("RO pilastri min", min(pilastri), 0.02)
atteso("RO pilastri max", max(pilastri), 1.30)
atteso("RO_MAX acciaio legno", r2(min(max(max(travi), max(pilastri)), 10)), 1.30)
atteso("RO_MIN acciaio legno", r2(min(min(min(travi), min(pilastri)), 10)), 0.02)
