#!/usr/bin/env python3
"""Figures the joint chapters of the report print for the interior joint of
storey 1 on fixed line 5 of the framed example (test_verifiche_nodi_relazione
.cpp), by hand from NTC 2018, with the example's data as the joint checker's
own reference takes them (tests/checks/riferimenti/nodi_verifica.py).

- 7.4.4.3.1 (7.4.6): joint shear Vjbd = gRd (As1 + As2) fyd, the bar forces
  taken as the beams' resisting moments over the lever 0.9 d (d = 45 cm),
  gRd = 1.1 in ductility class B;
- 7.4.4.2.1 (7.4.4): hierarchy sum Mc,Rd >= gRd sum Mb,Rd, gRd = 1.3 in class
  B as in class A (Tab. 7.2.I); the report prints sum Mc,Rd, sum Mb,Rd (no decimals) and the ratio
  sum Mc,Rd / (gRd sum Mb,Rd) (two decimals);
- the axial-compression limit of a 30 x 30 cm C25/30 section, NRd = Ac fcd,
  fcd = 0.85 fck / 1.5 (4.1.2.1.1.1), as the column test's record holds it.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_verifiche_nodi_relazione.cpp", "tests/report/test_verifiche_pilastri_relazione.cpp")


g = 1.1
mr_inf, mr_sup = 1.31027e6, 2.49171e6  # beams along X at the joint, daN cm
vjbd_x = g * (mr_inf + mr_sup) / (0.9 * 45)
print('Vjbd X [daN]', f'{vjbd_x:.2f}', '(record 103263.654, printed from the record with %1.2f)')

# The hierarchy, with the example's figures as the checker's reference
# takes them: the columns' least moments at the node (below, head, and
# above, foot) and the beams' end resisting moments along X and Y.
g_ger = 1.3
mc = 6301617.0
# (the beam lines' bars laid for the response-curve forces between
# stations read on the line between them; before 1.965129e6 + 1.327723e6
# and 1.769260e6 + 1.523580e6, ratios 1.47 both)
mb_x = 1.9600895e6 + 1.0062976e6
mb_y = 1.523378e6 + 1.523378e6
print('sum Mc,Rd', f'{mc:.0f}')
print('sum Mb,Rd X', f'{mb_x:.0f}', 'ratio X', f'{mc / (g_ger * mb_x):.2f}')
atteso("mc / (g_ger * mb_x)", mc / (g_ger * mb_x), 1.63, 0.00505)
print('sum Mb,Rd Y', f'{mb_y:.0f}', 'ratio Y', f'{mc / (g_ger * mb_y):.2f}')
atteso("mc / (g_ger * mb_y)", mc / (g_ger * mb_y), 1.59, 0.00505)

fcd = 0.85 * 250 / 1.5
print('NRd 30x30 C25/30 [daN]', f'{30 * 30 * fcd:.0f}')
atteso("30 * 30 * fcd", 30 * 30 * fcd, 127500, 0.128)
