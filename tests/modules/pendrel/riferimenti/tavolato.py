#!/usr/bin/env python3
"""Hand figures of the planking's design actions
(tests/modules/pendrel/test_pdl_tavolato.cpp). daN, m, daN/m2.

The boards are a one-metre strip over the beams. Design load (NTC 2018
2.5.3, (2.5.1); EN 1990 6.4.3.2): the permanent loads by their unfavourable
or favourable factors, whichever sum is larger, the variable load by its
factor, never below 0. Moments of a board over many beams: continuous on
wide beams, -qL^2/12 at the support and qL^2/24 at midspan (a beam fixed at
both ends); on narrow beams simply supported, qL^2/8; for L / (a/2) between
4 and 10 both move linearly from the one to the other. V = qL/2.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_tavolato.cpp",)


def carico(tT, gT, tG, gG, G2, Q, g1=1.3, g1f=1.0, g2=1.5, g2f=0.0, gq=1.5, gqf=0.0):
    G1 = tT / 1000 * gT + tG / 1000 * gG
    return max(g1 * G1 + g2 * G2, g1f * G1 + g2f * G2) + max(gq * Q, gqf * Q, 0)


def tavola(q, L, a):
    Lm = L / 1000
    V = 0.5 * q * Lm
    M0 = q * Lm * Lm
    # the two limit schemes and the linear passage between them
    incastro = (-M0 / 12, M0 / 24)
    appoggio = (0.0, M0 / 8)
    r = L / (a / 2)
    if r <= 4:
        ms, mc = incastro
    elif r >= 10:
        ms, mc = appoggio
    else:
        t = (r - 4) / 6
        ms = incastro[0] + t * (appoggio[0] - incastro[0])
        mc = incastro[1] + t * (appoggio[1] - incastro[1])
    return V, ms, mc


# Boards 25 mm (370 daN/m3), a 40 mm screed (2000 daN/m3), G2 100, Q 200.
q = carico(25, 370, 40, 2000, 100, 200)
atteso("q", q, 566.025, 1e-9)
# Favourable factors larger than the unfavourable ones, no G2: the larger
# sum; a negative variable load counts 0.
atteso("q favorevole", carico(25, 370, 40, 2000, 0, -50, g1f=1.6), 142.8, 1e-9)

# Spans and beam widths: r = 2, 4, 7, 10, 20.
for L, a in ((500, 500), (500, 250), (700, 200), (500, 100), (1000, 100)):
    V, ms, mc = tavola(q, L, a)
    atteso("V", V, [141.50625, 141.50625, 198.10875, 141.50625, 283.0125], 1e-6)
    atteso("Msup", ms, [-11.792, -11.792, -11.556, 0.0, 0.0], 1e-3)
    atteso("Mcamp", mc, [5.8961, 5.8961, 23.112, 17.688, 70.753], 1e-3)
    print(f"L {L} a {a}: V {V:.5f} Msup {ms:.4f} Mcamp {mc:.4f}")
