#!/usr/bin/env python3
"""Hand figures of the sheet's casting-phase check in its limit cases
(tests/modules/pendrel/test_pdl_verifiche.cpp, PdlVerifiche.FaseDiGettoCasiLimite)
and the resistances a precast panel must give (PdlVerifiche.FaseDiGetto).

The design strength of the sheet: fyd = fy / gamma_M0 with gamma_M0 = 1.05
under NTC 2008 (code 5, Tab. 4.2.V) and NTC 2018 (code 6, Tab. 4.2.VII),
and under D.M. 14/09/2005 (code 2: its value not confirmed on the text, the
safe side taken as NTC 2008) and under the Eurocodes (code 3) with the
Italian national annex, the program being for Italian projects (EN 1993-1-3
2(3) recommends 1.00, which this check took before: fyd 2800; the annex's
1.05 is not confirmed on its text here); gamma_M0 = 1.00 under the seismic
ordinances (0) and D.M. 09/01/1996 at the limit states (1). D.M. 09/01/1996 by allowable
stresses holds the unfactored stresses to sigma_amm (tensioni_ammissibili.py:
1866.67 daN/cm^2 for S280, 1600 for Fe 360). The record holds it
in daN/cm^2 (1 N/mm^2 = 10 daN/cm^2). A sheet with no section (second
moment 0) or a member with no casting-phase action gives factor 0: the check fails.
"""
import math
import os
import sys
from decimal import Decimal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_verifiche.cpp",)

fy = 280.0
atteso("fyd D.M. 2005, NTC 2008, NTC 2018 ed Eurocodici, daN/cm2", fy / 1.05 * 10, 2666.6667, 1e-3)
atteso("fyd altri codici, daN/cm2", fy * 10, 2800.0)
atteso("Fs senza sezione", 0.0, 0.0)

# The panels: 1.05 times the largest moments of each sign and the largest
# |V|, truncated towards zero, in exact decimal arithmetic (a product that is
# a whole number stays that number).
atteso("MRd+", math.trunc(Decimal(23456) * Decimal("1.05")), 24628)
atteso("MRd-", math.trunc(Decimal(-12345) * Decimal("1.05")), -12962)
atteso("VRd", math.trunc(Decimal(1000) * Decimal("1.05")), 1050)
atteso("MRd- intero", math.trunc(Decimal(-81940) * Decimal("1.05")), -86037)
