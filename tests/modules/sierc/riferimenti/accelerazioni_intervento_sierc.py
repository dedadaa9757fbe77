#!/usr/bin/env python3
"""Hand figures of the peak accelerations of page 1 of the SI-ERC module
window for an intervention on an existing building
(tests/modules/sierc/ui/test_sierc_modulo_ui.cpp,
ModuloSierc.AccelerazioniDellInterventoEOpenExcel).

The data file keeps ag (SLV) in g; the page shows it in m/s2 (g = 9.81
m/s2, "%1.4f" of the single-precision product) and a typed m/s2 value goes
back in g with four decimals. The ag of the life-safety state is the site's
reference peak ground acceleration of NTC 2018 3.2.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/ui/test_sierc_modulo_ui.cpp",)


def singolo(x):
    return struct.unpack("f", struct.pack("f", x))[0]


atteso("ag prima [m/s2]", round(singolo(0.150 * 9.81), 4), 1.4715, 1e-9)
atteso("ag dopo [m/s2]", round(singolo(0.250 * 9.81), 4), 2.4525, 1e-9)
atteso("2.0 m/s2 in g", round(2.0 / 9.81, 4), 0.2039, 1e-9)
