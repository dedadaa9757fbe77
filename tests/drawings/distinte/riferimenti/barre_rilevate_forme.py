#!/usr/bin/env python3
"""Hand reference of TabellaPilastri.EsistenteATConLeStaffeDelleAnime
(tests/drawings/distinte/test_distinte.cpp) and
GeneraFerriPilastrata.StaffeRilevateSulleAnime (tests/checks/test_ferri_pilastrata.cpp):
the longitudinal bars of an existing column of a tee, angle or cross shape
are the bars put in for its member, one by one; they are never laid again
round the outline.

The existing example turned into a tee at the columns of its first card
(web 30 x 60, flange 80 x 20 on top; the card groups the columns checked
with the same bars, and since the example's columns are checked with their
surveyed 4 phi 14 the first card holds four of them): 10 bars of 16 mm put
in, one at each of the eight corners of the polygon of the bar axes and two
more on the flange's top face over the web. Read by the box alone and laid
again round the outline they were 22 (every corner and every edge of the
polygon at the box counts), which is what the card drew.

Bill of the example's column bars: an existing piece's bars are straight
from its foot to its head (no anchorage, no lap, no bend: they are in place),
every piece 300 cm. The four tees 10 phi 16, the other eight pieces of the
example their 4 phi 14 (corner bars, as put in). Steel 7850 kg/m^3.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/distinte/test_distinte.cpp", "tests/checks/test_ferri_pilastrata.cpp")

RHO = 7850.0  # kg/m^3
L = 3.00      # m, every piece


def peso_metro(fi_mm):
    return math.pi / 4 * (fi_mm / 1000.0) ** 2 * RHO


tee = [(29.6, 4.6), (50.4, 4.6), (50.4, 44.6), (75.4, 44.6), (75.4, 55.4), (4.6, 55.4),
       (4.6, 44.6), (29.6, 44.6), (29.6, 55.4), (50.4, 55.4)]
atteso("barre del tee disegnate e in distinta", len(tee), 10)
print(f"peso al metro: fi16 {peso_metro(16):.4f} kg/m, fi14 {peso_metro(14):.4f} kg/m")
TEE = 4
atteso("tee della prima scheda", TEE, 4)
peso = TEE * len(tee) * L * peso_metro(16) + (12 - TEE) * 4 * L * peso_metro(14)
atteso("peso dei ferri longitudinali dei pilastri (kg)", peso, 305.41, 0.01)
# Before: the tees billed 22 phi 16 each.
prima = TEE * 22 * L * peso_metro(16) + (12 - TEE) * 4 * L * peso_metro(14)
print(f"prima: {prima:.2f} kg")
