#!/usr/bin/python3
"""The vertical component's behaviour factor in the design curves
(test_chiusura.cpp, ChiusuraPreparazione.FattoreDiComportamentoVerticaleAlPiu15).

NTC 2018 §7.3.1: for the vertical component q = 1.5 for every structural
type and material, a larger one only through analyses that justify it
(EN 1998-1 3.2.2.5(7)-(8): "up to 1.5").  The program cannot see such an
analysis: a factor entered above 1.5 is taken as 1.5; one not given (0) is
the elastic curve (q = 1).

NTC 2018 §3.2.3.2.2 (3.2.8), (3.2.11), tab. 3.2.VII: vertical elastic curve,
plateau (TB 0.05 s <= T < TC 0.15 s) ag S eta Fv, Fv = 1.35 F0 (ag/g)^0.5,
S = Ss St = 1 (soil A, T1).  §3.2.3.5: the design curve of the ultimate
states takes eta = 1/q (the 0.2 ag floor is far below the plateau); the
damage state (§3.2.3.4) stays elastic, eta = 1 at 5 % damping.
Site: SLD ag 0.12 g, SLV 0.25 g, SLC 0.30 g, F0 2.4; g = 981 cm/s2.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/femprep/test_chiusura.cpp",)

g, F0 = 981.0, 2.4
Q_MAX = 1.5


def q_usato(q):
    return min(q, Q_MAX) if q > 0 else 1.0


def plateau(ag, q):
    Fv = 1.35 * F0 * math.sqrt(ag)
    return ag * g * Fv / q


for qz, avviso in ((2.5, True), (1.5, False), (1.2, False), (0.0, False)):
    q = q_usato(qz)
    slv, slc = plateau(0.25, q), plateau(0.30, q)
    print(f"qZ entered {qz}: used {q}, SLV plateau {slv:.4f}, SLC {slc:.4f} cm/s2, warning {avviso}")
    atteso("SLV plateau", slv, [264.870, 264.870, 331.0875, 397.305], 5e-4)
    atteso("SLC plateau", slc, [348.1807, 348.1807, 435.2258, 522.2710], 5e-4)
    assert avviso == (qz > Q_MAX)
# The entered 2.5 would have given the SLV plateau 1.5/2.5 of the code's.
print(f"2.5 as entered: {plateau(0.25, 2.5):.4f} cm/s2 ({plateau(0.25, 2.5) / plateau(0.25, 1.5):.2f})")
