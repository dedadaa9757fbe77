#!/usr/bin/env python3
"""Hand figures of the sheet's casting-phase check in its limit cases
(tests/modules/pendrel/test_pdl_verifiche.cpp, PdlVerifiche.FaseDiGettoCasiLimite).

The design strength of the sheet: fyd = fy / gamma_M0 with gamma_M0 = 1.05
under NTC 2008 (code 5, Tab. 4.2.V), fy unchanged under the other codes
(the characteristic value as the casting-phase limit); the record holds it
in daN/cm^2 (1 N/mm^2 = 10 daN/cm^2). A sheet with no section (second
moment 0) or a member with no casting-phase action gives factor 0: the check fails.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_verifiche.cpp",)

fy = 280.0
atteso("fyd NTC 2008, daN/cm2", fy / 1.05 * 10, 2666.6667, 1e-3)
atteso("fyd altri codici, daN/cm2", fy * 10, 2800.0)
atteso("Fs senza sezione", 0.0, 0.0)
