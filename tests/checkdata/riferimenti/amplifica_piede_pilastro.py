#!/usr/bin/env python3
"""Forces at a foundation-beam end under a column, raised to the column's
overstrength (NTC 2018 §7.2.5; D.M. 2008 §7.2.5; EN 1998-1 4.4.2.6 with the
overstrength factors of EN 1998-1 5.2.3.3).

The forces passed to the foundation are those the column above can carry,
bounded by the overstrength factor gamma_Rd of the code and ductility class:
    f = min(R, gamma_Rd),   R = max(1, ratio of the column's end section)
R is the capacity/demand ratio the column check stored for its foot.
Torsion, both moments and both shears are multiplied by f; the axial force
is not.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checkdata/test_amplifica_piede_pilastro.cpp", "tests/checks/test_fondazione_sotto_pilastro.cpp")



def gamma(codice, classe, qx=0.0, qy=0.0):
    # Eurocodes (3): DCL 1.0, DCM 1.1, DCH 1.2
    if codice == 3:
        return {"L": 1.0, "M": 1.1, "H": 1.2}.get(classe, 1.0)
    # D.M. 2008 (5) §7.2.5: CD"A" 1.3, CD"B" 1.1
    if codice == 5:
        return {"A": 1.3, "B": 1.1}.get(classe, 1.0)
    # NTC 2018 (6): 1.3 in both classes
    if codice == 6:
        return 1.3 if classe in ("A", "B") else 1.0
    # older Italian codes (0, 2): class A the larger behaviour factor
    if codice in (0, 2):
        return max(qx, qy) if classe == "A" else 1.0
    return 1.0


def fattore(codice, classe, rapporto, qx=0.0, qy=0.0):
    if codice == 1:
        return 1.0
    return min(max(1.0, rapporto), gamma(codice, classe, qx, qy))


casi = [
    ("NTC 2018 CD A, R 1.12", 6, "A", 1.12),
    ("NTC 2018 CD B, R 2.4", 6, "B", 2.4),
    ("DM 2008 CD B, R 2.4", 5, "B", 2.4),
    ("DM 2008 CD A, R 2.4", 5, "A", 2.4),
    ("EC DCH, R 1.5", 3, "H", 1.5),
    ("EC DCM, R 1.5", 3, "M", 1.5),
    ("EC DCL, R 1.5", 3, "L", 1.5),
    ("codice 2 CD A q 3.9/2.5, R 5", 2, "A", 5.0),
    ("codice 2 CD A, R 0.8", 2, "A", 0.8),
    ("codice 1, R 2", 1, "A", 2.0),
]
for nome, c, k, r in casi:
    print(f"{nome:32s} f = {fattore(c, k, r, 3.9, 2.5):.4f}")

# The envelope records of the test: (x, y, z, N, T, Ma, Va, Mb, Vb)
mn = [0, 0, 0, -12000, -150, -4.0e5, -3000, -2.0e5, -1500]
f = fattore(6, "A", 1.12)
print("min amplified:", [v * f if 4 <= i <= 8 else v for i, v in enumerate(mn)])
atteso("min amplified[3]", ([v * f if 4 <= i <= 8 else v for i, v in enumerate(mn)])[3], -12000, 0.012)
atteso("min amplified[4]", ([v * f if 4 <= i <= 8 else v for i, v in enumerate(mn)])[4], -168, 0.000168)
atteso("min amplified[5]", ([v * f if 4 <= i <= 8 else v for i, v in enumerate(mn)])[5], -448000, 0.448)
atteso("min amplified[6]", ([v * f if 4 <= i <= 8 else v for i, v in enumerate(mn)])[6], -3360, 0.00336)
