#!/usr/bin/env python3
"""Hand figures of the PREM beam-line class (tests/modules/prem/test_prem_classe.cpp).
Units: cm, daN, daN cm.

The example span: sections x = 0, 15 ("S"), 100, 200, 300, 400, 485 ("D"),
500; L = 500 cm; resisting moments +500000 / -1500000 daN cm at both ends;
gravity shears 12000 daN.

- Capacity-design shear (NTC 2018 par. 7.4.4.1.1, gamma_Rd = 1.0 here):
  V = V_grav +- (M_Rd,1 + M_Rd,2) / L, the two positive and the two
  negative moments paired.
- Design shear of a row: |V2| / gamma x 1.3 (gamma = 1.3 in every row).
- Shear at an abscissa x: linear between the support section and the first
  section past x (from "S") or before x (from "D"); for the ultimate tables
  never below the support's own value.
- Stored shears of the test: V2 = -1000 (k + 1) at section k in one ultimate
  table, 2500 at "S" in another; first phase V2 = 100 (k + 1).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/prem/test_prem_classe.cpp",)

L = 500.0
Vm1 = abs((500000.0 + 500000.0) / L)
Vm2 = abs((-1500000.0 - 1500000.0) / L)
g = 12000.0
atteso("VIn gerarchia", max(abs(g + Vm1), abs(g + Vm2)), 18000.0)
atteso("VFi gerarchia", max(abs(g - Vm1), abs(g - Vm2)), 10000.0)

x = [0, 15, 100, 200, 300, 400, 485, 500]


def lin(x1, x2, xx, y1, y2):
    return y1 + (y2 - y1) * (xx - x1) / (x2 - x1)


v1 = [100.0 * (k + 1) for k in range(8)]       # first phase
atteso("taglio iniziale x=150", lin(x[1], x[3], 150, v1[1], v1[3]), 345.94595, 1e-4)
atteso("taglio finale x=350", lin(x[6], x[4], 350, v1[6], v1[4]), 554.05405, 1e-4)
vu = [1000.0 * (k + 1) for k in range(8)]       # ultimate
atteso("taglio SLU x=150", max(vu[1], lin(x[1], x[3], 150, vu[1], vu[3])), 3459.4595, 1e-3)
atteso("taglio SLU x=350", max(vu[1], lin(x[1], x[5], 350, vu[1], vu[5])), 5480.5195, 1e-3)
# Rows iS .. iS + m and iD - m .. iD with m = (1 + 6) // 2 = 3.
atteso("taglio estremo iniziale", max(vu[1:5]), 5000.0)
atteso("taglio estremo finale", max(vu[3:7]), 7000.0)
atteso("taglio in campata", max(vu[2:6]), 6000.0)
# First-phase axial force at the supports: -400 and 250 daN, the larger in N.
atteso("normale agli estremi", 10 * -400.0, -4000.0)
# Tab stops of the check lines in twips (1 cm = 1440 / 2.54).
atteso("tab 12 cm", int(12 * 1440 / 2.54), 6803)
atteso("tab 14.5 cm", int(14.5 * 1440 / 2.54), 8220)
