"""The strata of a soil column as a resin injection improves them, by hand.

    strati_resine.py

The resin injection (strengthening kind 12) of an existing building's
foundation beam gives, for each stratum of its soil column, eight design
increments, factors on the stratum's values: NSPT, Qc, friction angle,
drained cohesion, undrained cohesion, E, G, oedometric modulus. The
improved stratum is each value times its increment, NSPT truncated to a
whole count; thickness, unit weights, Poisson's ratio and OCR unchanged
(the injected soil of EN 1997-1 §5.5 keeps its geometry and weight; its
design values are the ones the ground investigation after the injection
gives, here the stated increments).

The test's column "Sabbia": one stratum 3000 cm, 1800 / 800 daN/m3,
phi 30, c' 0.1, cu 0.5, E 300, nu 0.3, G 115, Eed 400, OCR 1, NSPT 12,
Qc 40 daN/cm2; increments 1.5, 1.2, 1.1, 2, 1.8, 1.6, 1.4, 1.3.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_allegati_fondazioni_2.cpp",)

nspt, qc, fi, c, cu, E, G, eed = 12, 40, 30, 0.1, 0.5, 300, 115, 400
inc = (1.5, 1.2, 1.1, 2, 1.8, 1.6, 1.4, 1.3)
atteso("NSPT", math.trunc(nspt * inc[0]), 18, 0)
atteso("Qc", round(qc * inc[1], 2), 48.00, 1e-9)
atteso("phi", round(fi * inc[2], 3), 33.000, 1e-9)
atteso("c'", round(c * inc[3], 3), 0.200, 1e-9)
atteso("cu", round(cu * inc[4], 3), 0.900, 1e-9)
atteso("E", round(E * inc[5], 3), 480.000, 1e-9)
atteso("G", round(G * inc[6], 3), 161.000, 1e-9)
atteso("Eed", round(eed * inc[7], 3), 520.000, 1e-9)
# NSPT truncated, never rounded up: 13 blows times 1.5 is 19.5 -> 19.
atteso("NSPT troncato", math.trunc(13 * 1.5), 19, 0)
