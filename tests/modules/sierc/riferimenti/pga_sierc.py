#!/usr/bin/env python3
"""Hand figure of the PGA capacity in the seismic input section of the
regional building-data file (tests/modules/sierc/test_sierc_esempi.cpp,
SiercEsempiCapacita.AccelerazioneSopportabileDallaCorsaPGA).

A linear assessment raises the site's seismic action by steps of 0.1 and
keeps the last multiplier at which every life-safety check held; the
response being linear, the capacity is that multiplier times the demand,
the site's ag at SLV (the example's site, L'Aquila: 0.2607 g). The file
writes it in g with three decimals (the page multiplies by 9.81).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc_esempi.cpp",)

ag_slv = 0.2607
lamda_slv = 0.6
atteso("capacita PGA (g), scritta 0.156", round(lamda_slv * ag_slv, 3), 0.156)
