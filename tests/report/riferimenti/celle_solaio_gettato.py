#!/usr/bin/env python3
"""Reference of a cast floor's summary cells read from its stored output.

Deflection factor: the limit over the deflection, the limit span/250
(EN 1992-1-1 7.4.1(4)): 4000 / 250 = 16 mm; 5.2 mm gives 16 / 5.2.
A member with no deflection keeps its check's cap (100 cast, 1000
composite): no factor of the floor. A zero deflection whose factor fails
(0) still counts. A cell per combination: the least and largest of the
factors that count; none: no cell.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_calcolo.cpp",)

L, rapporto = 4000.0, 250.0
limite = atteso("limite", L / rapporto, 16)
fs_freq = atteso("Fs frequente", limite / 5.2, 3.0769231, 5e-7)


def cella(righe):
    """righe: (freccia, fattore); no demand = zero deflection with a passing factor."""
    contano = [f for (d, f) in righe if not (d == 0 and f >= 1)]
    return (min(contano), max(contano)) if contano else None


assert cella([(0, 100), (0, 1000)]) is None  # characteristic: unchecked
atteso("freq min", cella([(0, 100), (5.2, fs_freq)])[0], 3.0769231, 5e-7)
qp = cella([(4.0, 16 / 4.0), (0, 0)])
atteso("qp min", qp[0], 0)
atteso("qp max", qp[1], 4.0)
# Bending cell marked without a factor: no least; shear 1.4..2.0: SLV least 1.4.
atteso("SLV min", min(1.4, 2.0), 1.4)
