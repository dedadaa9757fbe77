#!/usr/bin/env python3
"""Hand figures of the shallow-foundation soil table F1_GEO_SUP of the
DORAR.CA filing (tests/modules/dorarca/test_dorarca.cpp,
DorarCATabelle.FondazioniSuperficialiDelCasoMenoSicuro).

Per foundation storey: Z = highest node less the deepest member section
(cm / 100); the soil values of the bearing case (NTC 2018 6.4.2.1) with the
least safety factor; DELTA, the soil-foundation friction angle of the
sliding check, the preferences' value or 2/3 of phi; limit pressures as
magnitudes; KW the mean subgrade modulus, at least 0.01. Without a checked
element the defaults TA 1, GAM 10, CU 1, C 0, PHI 6 (DELTA 4 = 2/3 of 6),
QLS 1, QLE 1.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca.cpp",)

atteso("Z del piano di base [m]", (0 - 50) / 100, -0.50, 1e-12)
atteso("DELTA di partenza", round(6 * 2 / 3, 2), 4.00, 1e-12)
# Long-term cases 2.1 and 1.8: the second (phi 33, QLS -5200 as 5200).
casi = {"primo": 2.1, "secondo": 1.8}
atteso("fattore minore", min(casi.values()), 1.8, 1e-12)
atteso("DELTA del secondo", round(33 * 2 / 3, 2), 22.00, 1e-12)
atteso("QLS in valore assoluto", abs(-5200.0), 5200.00, 1e-9)
# Short-term cases asked: the first's 0.5 governs; DELTA the preference 20.
atteso("fattore minore con il breve termine", min(2.1, 0.5, 1.8, 9.0), 0.5, 1e-12)
# Two footings counted, each with the general subgrade modulus 3.
atteso("KW [daN/cm3]", max((3 + 3) / 2, 0.01), 3.00, 1e-12)
# A checked foundation beam added: its short-term case 1.2 is below the
# footings' 1.8 and its own long-term 1.5 (a case not run, 0.1, does not
# count); phi 0 gives DELTA 0; three elements with modulus 3.
atteso("fattore minore con la trave", min(1.5, 1.2, 2.1, 1.8), 1.2, 1e-12)
atteso("DELTA con phi 0", round(0 * 2 / 3, 2), 0.00, 1e-12)
atteso("KW con la trave [daN/cm3]", (3 + 3 + 3) / 3, 3.00, 1e-12)
