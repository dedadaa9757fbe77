#!/usr/bin/env python3
"""The strain columns of the concrete walls' bending table, for
test_verifiche_paretica_relazione.cpp (ParetiCARelazione.
DeformazioniDellaSezioneAMano, and the example's rows against their
records).

NTC 2018 §4.1.2.3.4.1 and EN 1992-1-1 6.1: the ultimate plane of the
section carrying N (parabola-rectangle concrete, eps_c2 2 and eps_cu 3.5
per mille; bars elastic-perfectly plastic to eps_ud 67.5 per mille); the
table's "eps cls" is the compressed edge's strain, "eps acc" the most
stretched bar's (0 when none is stretched), per mille, printed "%f" (two
decimals in the report).

The section is the hand wall of checks/riferimenti/deformazioni_sezione_parete.py:
100 x 20 cm, C25/30, B450C, three rows of two 12 mm bars at 4.4, 50 and
95.6 cm, each bar 4.4 cm from its face; N = 50 000 daN at the base and
-20 000 daN (tension) at the top, each with a moment in the plane and one
across it. The row in the plane reads the plane of the wall's length, the
row across (Y) the plane of its thickness.
"""
import contextlib
import io
import math
import os as _os
import sys as _sys

_qui = _os.path.dirname(_os.path.abspath(__file__))
_sys.path.insert(0, _os.path.join(_qui, "../../support"))
_sys.path.insert(0, _os.path.join(_qui, "../../checks/riferimenti"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_verifiche_paretica_relazione.cpp",)

with contextlib.redirect_stdout(io.StringIO()):
    from deformazioni_sezione_parete import deformazioni  # noqa: E402

A12 = math.pi * 0.6 ** 2
for N in (50000.0, -20000.0):
    nel = deformazioni(N, 100.0, 20.0, [(y, 2 * A12) for y in (4.4, 50.0, 95.6)])
    fuori = deformazioni(N, 20.0, 100.0, [(4.4, 3 * A12), (15.6, 3 * A12)])
    righe = [f"{v:.2f}" for v in (nel[0], nel[1], fuori[0], fuori[1])]
    print(f"N {N:.0f}: X row eps cls {righe[0]}, eps acc {righe[1]}; Y row eps cls {righe[2]}, eps acc {righe[3]}")
    atteso("eps cls X", nel[0], [3.5, 1.745265], 1e-4)
    atteso("eps acc X", nel[1], [9.540633, 67.5], 1e-4)
    atteso("eps cls Y", fuori[0], [3.5, 2.749775], 1e-4)
    atteso("eps acc Y", fuori[1], [7.001606, 67.5], 1e-4)
