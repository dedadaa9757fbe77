#!/usr/bin/env python3
"""Hand figures of the spectrum coefficients of the general report's seismic
page (tests/modules/ovrum/test_ovrum_pannelli.cpp,
PannelliRelazione.CoefficientiDelloSpettroNellaPagina).

NTC 2018 3.2.3.2.1 (elastic spectrum of the horizontal components):
S = Ss * St; soil category C (table 3.2.IV): Ss = 1.70 - 0.60 F0 ag/g,
bounded to 1.00 .. 1.50, Cc = 1.05 (Tc*)^-0.33; topographic category T2
(table 3.2.V): St = 1.2; TC = Cc Tc*, TB = TC / 3, TD = 4.0 ag/g + 1.6
(the expressions of the corner periods in the same paragraph).
NTC 2018 3.2.3.2.2 (vertical component, table 3.2.VII): Ss = 1,
TB = 0.05 s, TC = 0.15 s, TD = 1.0 s, so S = St.
The page shows each with two decimals.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/ovrum/test_ovrum_pannelli.cpp",)

St = 1.2
# (state, ag [g], F0, Tc* [s]) as the test's record holds them
stati = [("SLV", 0.25, 2.40, 0.35), ("SLC", 0.30, 2.42, 0.33), ("SLD", 0.08, 2.50, 0.27), ("SLO", 0.06, 2.45, 0.25)]
for nome, ag, F0, Tc in stati:
    Ss = min(max(1.70 - 0.60 * F0 * ag, 1.00), 1.50)
    Cc = 1.05 * Tc ** -0.33
    TC = Cc * Tc
    TB = TC / 3
    TD = 4.0 * ag + 1.6
    print(nome, "S %.4f TB %.4f TC %.4f TD %.4f" % (Ss * St, TB, TC, TD))
    # SLV, SLC, SLD, SLO in turn
    atteso(nome + " S", Ss * St, [1.61, 1.52, 1.80, 1.80], 0.005)
    atteso(nome + " TB", TB, [0.17, 0.17, 0.15, 0.14], 0.005)
    atteso(nome + " TC", TC, [0.52, 0.50, 0.44, 0.41], 0.005)
    atteso(nome + " TD", TD, [2.60, 2.80, 1.92, 1.84], 0.005)
# vertical, every state
atteso("verticale S", 1.0 * St, 1.20, 1e-9)
atteso("verticale TB", 0.05, 0.05, 1e-9)
atteso("verticale TC", 0.15, 0.15, 1e-9)
atteso("verticale TD", 1.0, 1.00, 1e-9)
