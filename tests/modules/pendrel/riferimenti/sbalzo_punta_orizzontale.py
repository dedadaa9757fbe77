#!/usr/bin/env python3
"""Hand figures of the vertical seismic action on a cantilever whose tip is
held only horizontally (tests/modules/pendrel/test_pdl_calcolo.cpp,
SbalzoConPuntaTrattenutaOrizzontalmenteSottoSisma). Units daN, cm.

A restraint that holds the tip horizontally gives it no vertical support:
the member is a cantilever all the same, and the vertical component of the
seismic action is asked for it (NTC 2018 7.2.2: cantilevers longer than
4 m). Only a vertical support at the tip would make it a span.

The timber strip of sbalzo_sisma.py, 0.5 m wide, G1 30 daN/m2 (the
joists), G2 100 daN/m2, service load on the cantilever 200 daN/m2 (psi2 =
0.3, Tab. 2.5.I, category A), with a cantilever Lc = 450 cm before a 5 m
span and a parapet of 200 daN/m at the tip.

The load equivalent to the vertical action (daN/m2, rounded up as the
building's floor checks give it to the floor module): the cantilever's
seismic weight G1 + G2 + psi2 Q (NTC 2018 3.2.4 (3.2.17), the masses of
the seismic combination, G2 among them) by the SLV vertical design
ordinate. That ordinate (NTC 2018 3.2.3.2.2 (3.2.10), (3.2.11), with
eta = 1/q, 3.2.3.5, q = 1.5 for the vertical component, 7.3.1):
site ag = 0.25 g, F0 = 2.5, S = SS ST = 1 (SS = 1 for the vertical
component), TB = 0.05 s, TC = 0.15 s, TD = 1.0 s. The cantilever's own
vertical period is not known to the check: the plateau bounds the
ordinate at every period, so it is taken.

The parapet is a mass at the tip: its seismic force is its weight by the
acceleration the equivalent load stands for over the seismic weight. The
cantilever is statically determinate: the root moment of a line load w is
-w Lc^2 / 2, of a tip force P is -P Lc.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_calcolo.cpp",)

ag, F0, S, qv = 0.25, 2.5, 1.0, 1.5
TB, TC, TD = 0.05, 0.15, 1.0
Fv = 1.35 * F0 * math.sqrt(ag)                       # (3.2.11)


def sdv(T):
    """The SLV vertical design ordinate (g), eta = 1/q."""
    eta = 1 / qv
    p = ag * S * eta * Fv
    if T < TB:
        return ag * S * eta * Fv * (T / TB + 1 / (eta * Fv) * (1 - T / TB))
    if T < TC:
        return p
    if T < TD:
        return p * TC / T
    return p * TC * TD / T**2


plateau = ag * S * Fv / qv
atteso("Sv plateau [g]", plateau, 0.28125, 1e-12)
assert max(sdv(0.001 * i) for i in range(0, 4001)) <= plateau + 1e-12

G1, G2, Q, psi2 = 30.0, 100.0, 200.0, 0.3           # daN/m2
W = G1 + G2 + psi2 * Q                              # seismic weight
carico = math.ceil(plateau * W - 1e-4)              # daN/m2
atteso("carico sismico dello sbalzo [daN/m2]", carico, 54, 0)

b, Lc = 0.5, 450.0
qe = b * carico / 100                               # daN/cm
atteso("carico sismico sull'asta [daN/cm]", qe, 0.27, 1e-12)
peso = b * (G1 + G2 + psi2 * Q) / 100
acc = qe / peso
P = 200 * b                                         # parapet (daN)
Pe = acc * P
atteso("forza sismica del parapetto [daN]", Pe, 28.4210526, 1e-6)
ME = -qe * Lc**2 / 2 - Pe * Lc
atteso("M radice sisma [daN cm]", ME, -40126.9737, 1e-3)
print("before: no seismic condition on the cantilever (root moment 0)")
