#!/usr/bin/env python3
"""Hand figures of the dry floor of steel beams with hollow tiles under each
code's partial factor (tests/modules/pendrel/test_pdl_verifiche_secco.cpp,
PdlVerificheSecco.TraviInAcciaioColGammaDellaNorma). N, mm.

The floor of verifiche_secco.py: IPE 140 of S275 at 1 000 mm, one in the
strip, over 4 m between hinges; G1 1.5, G2 1.0, Q 2.0 kN/m2, load factors
1.3, 1.5, 1.5. Plastic bending Mpl,Rd = Wpl fy / gammaM0 and shear
Vpl,Rd = Av fy / (sqrt(3) gammaM0) (EN 1993-1-1 6.2.5, 6.2.6; NTC 2018
§4.2.4.1.2). gammaM0 is the code's (NTC 2018 §4.2.4.1.1 Tab. 4.2.VII and
NTC 2008 Tab. 4.2.V: 1.05; the Eurocodes with the Italian national annex:
1.05, the program being for Italian projects, where EN 1993-1-1 6.1
recommends 1.00, which it took before; the annex's value is not confirmed
on its text here; the seismic ordinances: 1.00), whatever the steel record
holds. Before, the record's own factor was taken:
with a record of 1.20 every code gave the ratios 1.20 / 1.05 of NTC 2018's.
The deflection takes no factor.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_verifiche_secco.cpp",)

i, L, fy = 1.0, 4000.0, 275.0
G1, G2, Q = 1.5, 1.0, 2.0
# Catalogue (EN 10365): A 16.43 cm2, Wpl,y 88.34 cm3, b 73, tf 6.9, tw 4.7, r 7.
A, Wpl = 1643.0, 88.34e3
Av = A - 2 * 73 * 6.9 + (4.7 + 2 * 7) * 6.9
qd = i * (1.3 * G1 + 1.5 * G2 + 1.5 * Q)
M = qd * L * L / 8
V = qd * L / 2


def rapporti(g):
    return M / (Wpl * fy / g), V / (Av * fy / (math.sqrt(3) * g))


print("gamma del record 1.20: %.6f %.6f" % rapporti(1.20))
m, v = rapporti(1.05)
atteso("flessione NTC 1.05", m, 0.55755, 3e-3)
atteso("taglio NTC 1.05", v, 0.11158, 1e-3)
m, v = rapporti(1.00)
atteso("flessione ordinanze 1.00 (Eurocodici prima)", m, 0.53100, 3e-3)
atteso("taglio ordinanze 1.00 (Eurocodici prima)", v, 0.10627, 1e-3)
# The code's factor alone moves the ratios: 1.00 / 1.05 of NTC's.
atteso("rapporto fra le norme", rapporti(1.00)[0] / rapporti(1.05)[0], 0.952381, 1e-6)
