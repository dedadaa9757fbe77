#!/usr/bin/python3
"""The per-combination forces of a check section with a seismic term
(test_sollecitazioni_sezioni.cpp, SollecitazioniPerCombinazione).

Cantilever of 300 cm fixed at x = 0: G 5 daN/cm along it, Q 1000 daN and
E 500 daN (the seismic condition, both downward) at the tip.  Section at
x = 100 cm (200 cm of cantilever beyond it):
M_G = -5 * 200^2 / 2, M_Q = -1000 * 200, M_E = -500 * 200.

Combinations: 1) 1.3 G + 1.5 Q; 2) G + 0.3 Q + E (seismic); 3) G.

A seismic action acts either way and each of its terms enters by its
magnitude (NTC 2018 §3.2.4 and §7.3.5): combination 2 is
S + |E| and S - |E| with S = M_G + 0.3 M_Q, both numbered 2.  The
envelope of the section takes the same, so over both senses the extremes
are the envelope's.  Written with its sign E gives one sense only.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_sollecitazioni_sezioni.cpp",)

import numpy as np  # noqa: E402  (the coefficients as stored: singles)

a = 200.0
MG = -5 * a * a / 2
MQ = -1000 * a
ME = -500 * a
c13, c15, c03 = np.float32(1.3), np.float32(1.5), np.float32(0.3)
S2 = MG + float(c03) * MQ
comb = {
    1: [float(c13) * MG + float(c15) * MQ],
    2: [S2 + abs(ME), S2 - abs(ME)],
    3: [MG],
}
print("combination 1: M = %.9g" % comb[1][0])
print("combination 2: M = %.9g (S + |E|), %.9g (S - |E|)" % tuple(comb[2]))
print("combination 3: M = %.9g" % comb[3][0])
atteso("combination 2, S + |E|", comb[2][0], -60000, 0.01)
atteso("combination 2, S - |E|", comb[2][1], -260000, 0.01)
mx = max((v, c) for c, l in comb.items() for v in l)
mn = min((v, c) for c, l in comb.items() for v in l)
print("greatest M %.9g (combination %d), least M %.9g (combination %d)" % (mx + mn))
print("as written (signed): combination 2 = %.9g only; greatest M over the list %.9g"
      % (S2 + ME, max(comb[1][0], S2 + ME, comb[3][0])))
# Shear at the section: |V_G| = 1000, |V_Q| = 1000, |V_E| = 500.
VS2 = 1000 + float(c03) * 1000
print("combination 2 shear: |S| = %.9g, the two senses %.9g apart" % (VS2, 2 * 500))
