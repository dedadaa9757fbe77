#!/usr/bin/env python3
"""The vertical bars of a rectangular wall section 300 x 25 cm designed, and
the layout one step fewer, for test_pareti_regole.cpp
(RegolePareti.SezioneRettangolareMinimaCheResiste).

C25/30 (fcd = 0.85 x 25 / 1.5 MPa), B450C (fyd = 450 / 1.15 MPa, Es 200 GPa,
eps_ud 0.0675, no hardening). N 2000 and 500 kN in compression with an
in-plane moment of 1500 kN m, 10 kN m across the wall. Two rows of bars
10 cm from the ends (no row between them: (300 - 10) / 1 <= 400), one or
two bars a row, diameters 12 to 26 mm grown by 2 mm, then two bars a row.

Each layout is checked by integration of plane sections (NTC 2018
§4.1.2.3.4.2, EN 1992-1-1 6.1: parabola-rectangle concrete, eps_cu
3.5 per mille, bars elastic-plastic), sezione_parete_ca.mrd; a layout
passes when every factor MRd/MEd exceeds 1.001. The design keeps the
first layout that passes; the one before it (two 20 mm bars a row) fails
on the smaller axial force.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_regole.cpp",)

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sezione_parete_ca import area, design  # noqa: E402

R = dict(L=300.0, t=25.0, N1=200000.0, N2=50000.0, M1=1.5e7, M2=1.0e6, Asmin=0.0005 * 300 * 25,
         fimin1=12, fimax1=26, k01=1, kmax1=2, c=10.0, smax=400.0, A0=2.0, fimin2=12, fimax2=12,
         a2=30.0, s2=30.0, k02=1, kmax2=2, disp=1,
         mat=dict(fd=0.85 * 250 / 1.5, fyd=4500 / 1.15, Es=2.0e6, eud=0.0675, k=1.0))

code, lay, res = design(R)
print("designed: code", code, "bars a row", lay['k1'], "diameter", lay['fi1'], "rows", lay['rows1'],
      "area", area(lay, R), "factors", [r[0] for r in res])
atteso("codice", code, 0)
atteso("barre per riga", lay['k1'], 2)
atteso("diametro", lay['fi1'], 22)
atteso("righe", lay['rows1'], 2)
atteso("area", area(lay, R), 15.205308, 1e-6)
atteso("fattore N2", res[1][0], 1.0296, 5e-4)

# One step fewer: the design stopped at 20 mm (its largest) fails.
R20 = dict(R, fimax1=20)
code, lay, res = design(R20)
print("one step fewer: code", code, lay['k1'], lay['fi1'], "factors", [r[0] for r in res])
atteso("codice un passo in meno", code, 5)
atteso("diametro un passo in meno", lay['fi1'], 20)
atteso("fattore N2 un passo in meno", res[1][0], 0.9334, 5e-4)
# One bar fewer: the least layout's 22 mm bars, one a row (the design held
# to one bar a row) fails on the smaller axial force.
R1 = dict(R, fimin1=22, fimax1=22, kmax1=1)
code, lay, res = design(R1)
print("one bar fewer: code", code, lay['k1'], lay['fi1'], "area", area(lay, R1), "factors", [r[0] for r in res])
atteso("codice una barra in meno", code, 5)
atteso("barre per riga una barra in meno", lay['k1'], 1)
atteso("area una barra in meno", area(lay, R1), 7.602654, 1e-6)
atteso("fattore N2 una barra in meno", res[1][0], 0.7526, 5e-4)
