#!/usr/bin/env python3
"""Hand figures of the combinations whose results the beam and column
sections of the regional building-data file carry, for the framed example
(tests/modules/sierc/test_sierc_esempi.cpp,
SiercEsempi.EsportaFileLettoSezionePerSezione): the first non-seismic and
the first seismic combinations along x and y that the picking window
offers, and the units the file writes.

Fundamental combination (NTC 2018 2.5.3, eq. 2.5.1, table 2.6.I column A1):
gG1 G1 + gG2 G2 + gQ Q1 + gQ psi0 Q2, the residential load (cat. A) leading
and the snow (below 1000 m, psi0 0.5, psi2 0.0) second.
Seismic combination (eq. 2.5.5 with 7.3.5): G1 + G2 + psi2 Q + E, the
action of one direction with its accidental torsion at 1.00 and the other's
at 0.30; residential psi2 0.3 (table 2.5.I).
The results are sums of the load conditions' results with these
coefficients; the solver works in daN and cm: a moment in daN*cm / 10000
is kN*m, a force in daN / 100 kN; displacements stay in cm, rotations rad.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc_esempi.cpp",)

gG1, gG2, gQ = 1.30, 1.50, 1.50
psi0_neve, psi2_neve = 0.5, 0.0
psi2_A = 0.3

# kinds: 1 G1, 14 G2, 2 Q, 4/5 seismic x/y, 7/8 their torsion, 9 snow
fondamentale = {1: gG1, 14: gG2, 2: gQ, 4: 0, 5: 0, 7: 0, 8: 0, 9: gQ * psi0_neve}
sisma_x = {1: 1, 14: 1, 2: psi2_A, 4: 1.0, 5: 0.3, 7: 1.0, 8: 0.3, 9: psi2_neve}
sisma_y = {1: 1, 14: 1, 2: psi2_A, 4: 0.3, 5: 1.0, 7: 0.3, 8: 1.0, 9: psi2_neve}

for tipo in (1, 14, 2, 4, 5, 7, 8, 9):
    atteso("non sismica, condizione di tipo %d" % tipo, fondamentale[tipo], [1.3, 1.5, 1.5, 0, 0, 0, 0, 0.75])
    atteso("sisma x, condizione di tipo %d" % tipo, sisma_x[tipo], [1, 1, 0.3, 1, 0.3, 1, 0.3, 0])
    atteso("sisma y, condizione di tipo %d" % tipo, sisma_y[tipo], [1, 1, 0.3, 0.3, 1, 0.3, 1, 0])

atteso("divisore daN*cm -> kN*m", round(1 / (10 * 0.01 / 1000)), 10000)
atteso("divisore daN -> kN", round(1 / (10 / 1000)), 100)
