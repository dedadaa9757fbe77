#!/usr/bin/env python3
"""The share of the design shear a wall pier's inclined bars must carry, by hand.

Reference for PareteApertureProgetto.QuotaDelTaglioPerLeBarreInclinate
(test_pareti_aperture_progetto.cpp): the result window's "Taglio Armatura
inclinata" group, S = Vid / (k VEd), with k the share the wall check asks
of the bars within the critical zone: one half at the wall's base under
either code, and under NTC elsewhere too; one quarter under the Eurocodes
at a section above the base, as the wall check takes the sliding rules
(EN 1998-1 5.5.3.4.4; the paragraph of the quarter share to be confirmed
on the text).
Vid = As fyd cos(phi) is the record's figure here, not recomputed.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_aperture_progetto.cpp",)

VED = 20000.0  # daN
VID = 8000.0   # daN


def quota(eurocodici, z):
    return 0.25 if eurocodici and z > 0 else 0.5


for eurocodici, z in ((False, 0.0), (False, 90.0), (True, 0.0), (True, 90.0)):
    q = quota(eurocodici, z) * VED
    atteso("k VEd [daN]", q, [10000.0, 10000.0, 10000.0, 5000.0], 1e-9)
    atteso("S = Vid / (k VEd)", round(VID / q, 2), [0.80, 0.80, 0.80, 1.60], 1e-9)
