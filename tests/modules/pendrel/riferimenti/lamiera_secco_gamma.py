#!/usr/bin/env python3
"""Hand figures of the dry steel deck under each code's partial factor
(tests/modules/pendrel/test_pdl_verifiche_secco.cpp,
PdlVerificheSecco.LamieraASeccoColGammaDellaNorma). daN, cm.

The 2 m deck of lamiera_secco.py (0.8 mm S280, 55 mm deep, ribs at 150 mm,
900 mm strip, G2 1.0, Q 2.0 kN/m², one span between hinges of no width)
with the formulas of lamiera_secco.py (bending EN 1993-1-3 6.1.4.1, shear
6.1.5) and anime_lamiera.py (the end support's crippling, 6.1.7.3, category
1, la 10 mm). The load factors are the floor's own (1.3, 1.5, 1.5) whatever
the code; only the sheet's γM0 = γM1 moves:
- 1.05 under NTC 2018 (Tab. 4.2.VII) and NTC 2008 (Tab. 4.2.V); 1.05 under
  D.M. 14/09/2005 too: its value for thin sheets is not confirmed here, the
  safe side (NTC 2008's) is taken;
- 1.05 under the Eurocodes with the Italian national annex (the program is
  for Italian projects; EN 1993-1-3 2(3) recommends 1.00, which gave the
  figures of 1.00 below before; the annex's value is not confirmed on its
  text here);
- 1.00 under the seismic ordinances.
Before, every code took the steel record's factor: with a record of 1.20,
each ratio 1.20 / 1.05 of NTC 2018's. The deflection takes no factor.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402
from lamiera_efficace import efficace  # noqa: E402
from anime_lamiera import webs, RwRd  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_verifiche_secco.cpp",)

fyb, E, t, h, proiezione = 280.0, 210000.0, 0.8, 55.0, 15.0
w, A_rec, I_rec, passo, L = 0.9, 12.5, 62.0, 150.0, 200.0
Ig, vl, rf, rw, psi, zg, Ie, We = efficace(45.0, 75.0)
W_pos = I_rec * (Ie / Ig) / (max(zg, h - zg) / 10) * w
sw = math.hypot(h, proiezione)
lw = 0.346 * sw / t * math.sqrt(fyb / E)
fbv = 0.58 * fyb if lw <= 0.83 else (0.48 * fyb / lw if lw < 1.40 else 0.67 * fyb / lw ** 2)
n = 2 * 900.0 / passo
g1 = 0.00785 * A_rec * w
qd = 1.3 * g1 + 1.5 * 1.0 * w + 1.5 * 2.0 * w
M, V = qd * L * L / 8, qd * L / 2
sw_, phi, n_ = webs(t, h, proiezione, passo)


def rapporti(g):
    MRd = W_pos * 10 * fyb / g
    VbRd = n * sw * t * fbv / g / 10
    return M / MRd, V / VbRd, V / RwRd(t, phi, n_, fyb, g, True, 10)


# Before, with the record's 1.20 (printed, not kept by the test).
print("gamma del record 1.20: %.6f %.6f %.6f" % rapporti(1.20))
m, v, a = rapporti(1.05)
atteso("flessione 1.05", m, 0.519305, 1e-4)
atteso("taglio 1.05", v, 0.053527, 1e-5)
atteso("appoggio 1.05", a, 0.468642, 1e-4)
m, v, a = rapporti(1.00)
atteso("flessione 1.00", m, 0.494576, 1e-4)
atteso("taglio 1.00", v, 0.050978, 1e-5)
atteso("appoggio 1.00", a, 0.446326, 1e-4)
