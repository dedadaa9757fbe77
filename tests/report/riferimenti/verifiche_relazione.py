#!/usr/bin/env python3
"""Figures asserted by test_verifiche_relazione.cpp that the report derives
from the check records (the ratios themselves come from the checkers' own
references, tests/checks/riferimenti/colonna_ca.py and campata_ca.py, by strip
integration of the sections, NTC 2018 4.1.2.3.4, and the variable-strut
shear and torsion of 4.1.2.3.5.2 and 4.1.2.3.5.4)."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_verifiche_relazione.cpp",)


# Column of colonna_ca.py: the ends carry Mx = 1.2e6 daN·cm.
m_piede = 1.2e6 / 100.0                      # daN·m as printed
print("column foot moment, daNm: %1.0f" % m_piede)
atteso("daNm", m_piede, 12000, 0.012)
# A storey over an existing building (NTC 2018 7.8.5 note): the stored value
# is increased by 30 %, the analysis value is shown in brackets.
print("increased / analysis: %1.0f (%1.0f)*" % (-m_piede, -m_piede / 1.3))
atteso("increased / analysis", -m_piede, -12000, 0.012)
atteso("-m_piede / 1.3", -m_piede / 1.3, -9231, 0.505)

# Column shear with D8 ties at 400 mm: the block spacing in cm.
print("tie spacing, cm: %1.0f" % (400 / 10))
atteso("cm", 400 / 10, 40, 4e-05)

# Span of campata_ca.py with 3 D20 a face: MRd of the end section over MEd.
MEd = {"start": -18e5, "middle": 14e5, "end": -22e5}   # daN·cm
for k, v in MEd.items():
    print("span %s MEd, daNm: %1.0f" % (k, v / 100))
    atteso("daNm", v / 100, [-18000, 14000, -22000], 0.022)
print("end ratio 0.71879 (campata_ca.py) -> %1.2f" % 0.71879)

# Designed stirrups of the span: 180, 220, 170 mm -> cm.
print("stirrup spacings, cm:", ["%1.0f" % (p / 10) for p in (180, 220, 170)])
[atteso("p / 10", p / 10, [18, 22, 17], 2.2e-05) for p in (180, 220, 170)]

# Torsion span: T = 200000 daN·cm -> MtS in N·mm / 10000 = daN·m.
T_Nmm = 200000 * 10 * 10                    # daN·cm -> N·mm
MtS = T_Nmm / 10000
S = 1.03370
print("MtS, daNm: %1.0f  MtR = S MtS: %1.0f" % (MtS, S * MtS))
atteso("daNm", MtS, 2000, 0.002)
