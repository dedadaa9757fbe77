#!/usr/bin/env python3
"""Hand figures of the loads-and-combinations and foundations sections of the
regional building-data file (tests/modules/sierc/test_sierc.cpp,
SiercFile.CarichiDeiPianiECoefficientiDelleCombinazioni).

psi factors of D.M. 14/01/2008 table 2.5.I by use category; the largest
triple over the storeys' categories (psi0 first, then psi1, then psi2); the
fundamental combination with the code's partial factors gG1 1.30, gG2 1.50,
gQ 1.50 (NTC 2018 table 2.6.I, column A1); the second variable action is
snow (category 10 of table 2.5.I: psi0 0.5, psi1 0.2, psi2 0.0). Storey
loads: total (daN) / 100 / area (m2) = kN/m2.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc.cpp",)

PSI = {1: (0.7, 0.5, 0.3), 2: (0.7, 0.5, 0.3), 7: (0.7, 0.5, 0.3), 3: (0.7, 0.7, 0.6), 4: (0.7, 0.7, 0.6),
       6: (0.7, 0.7, 0.6), 5: (1.0, 0.9, 0.8), 8: (0.0, 0.0, 0.0), 9: (0.6, 0.2, 0.0), 10: (0.5, 0.2, 0.0),
       11: (0.7, 0.5, 0.2)}


def terna(categorie):
    return max(PSI[c] for c in categorie if c in PSI)


gG1, gG2, gQ = 1.30, 1.50, 1.50
p0, p1, p2 = terna([1, 5])
valori = [gG1, gG2, gQ, 0.5 * gQ, gG1, gG2, p0 * gQ, gQ,
          1, 1, 1, 0.5, 1, 1, p0, 1,
          1, 1, p1, 0, 1, 1, p2, 0.2,
          1, 1, p2, 0, 1, 1, p2, 0,
          1, 1, p2, 0, 1, 1, p2, 0]
print(" ".join("%.2f" % v for v in valori))
atteso("psi0 categorie 1 e 5", p0, 1.0)
atteso("psi1 categorie 1 e 5", p1, 0.9)
atteso("psi2 categorie 1 e 5", p2, 0.8)
atteso("psi1 categorie 3 e 11", terna([3, 11])[1], 0.7)
atteso("psi2 categorie 3 e 11", terna([3, 11])[2], 0.6)
atteso("SLU Qk2 dominante, Qk1 [-]", p0 * gQ, 1.50)
atteso("SLU Qk1 dominante, Qk2 [-]", 0.5 * gQ, 0.75)
atteso("G1 al m2 del piano 1 [kN/m2]", 30000 / 100 / 100.0, 3.00)
atteso("G2 al m2 del piano 1 [kN/m2]", 20000 / 100 / 100.0, 2.00)
atteso("Qk al m2 del piano 2 [kN/m2]", 12000 / 100 / 80.0, 1.50)
