#!/usr/bin/env python3
"""The pull of pretensioned ties in the push's initial state, by hand.

Reference for test_pushover_rilasci.cpp (PretensioneDeiTirantiNelloStatoIniziale).

The seismic combination (NTC 2018 §2.5.3, (2.5.5)) is E + G1 + G2 + P +
sum psi2j Qkj: the pretension P counts with factor 1, as the linear
combinations of the program take a condition of the "tie pretension" kind.
The linear solver holds a tie of pretension N0 between its ends with the
pair of end loads N0, each end pulled towards the other; the push's
initial state takes the same pair at the tie's nodes.

Axial end springs k1, k2 (fixity factor v: k_e = v / (1 - v) k, k = E A / L
of the flexible segment) act in series with the tie: held between fixed
ends, the tie then pulls with N0 (1/k) / (1/k + 1/k1 + 1/k2) = s N0, and
its stiffness is s k. A released end (v = 0) pulls nothing.

Portal L = 500, h = 300, beam G1 20 daN/cm, a vertical tie beside each
column from an anchor below the foot to the head, N0 = 10000 daN.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/calcrun/test_pushover_rilasci.cpp",)

N0 = 10000.0


def quota(v1, v2):
    """The share s of the pretension the tie pulls with between fixed ends."""
    ced = 0.0
    for v in (v1, v2):
        if v >= 1:
            continue
        if v <= 0:
            return 0.0
        ced += (1 - v) / v  # k / k_e
    return 1 / (1 + ced)


atteso("tiro estremi rigidi", N0 * quota(1, 1), 10000, 1e-6)
atteso("tiro una molla 0.5", N0 * quota(0.5, 1), 5000, 1e-6)
atteso("tiro due molle 0.5", N0 * quota(0.5, 0.5), 3333.333333, 1e-6)
atteso("tiro estremo svincolato", N0 * quota(1, 0), 0, 1e-9)

# Each column: half of the beam's load and the whole pull of its tie.
L, q = 500.0, 20.0
atteso("sforzo normale colonna", -(q * L / 2 + N0 * quota(1, 1)), -15000, 1e-9)

# The linear solver's check: a 100 cm tie of k = E A / L from a fixed anchor
# to a node on a spring k; u = s N0 / (k + s k), down.
E, A = 300000.0, 30.0 * 50.0
k = E * A / 100
for v1, v2 in ((1, 1), (0.5, 1), (0.5, 0.5), (1, 0)):
    s = quota(v1, v2)
    u = -s * N0 / (k + s * k)
    # the spring's force equals the tie's tension s N0 + s k u
    assert abs(-k * u - (s * N0 + s * k * u)) < 1e-9
