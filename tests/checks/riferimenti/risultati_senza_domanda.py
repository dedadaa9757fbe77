#!/usr/bin/env python3
"""Factors shown by the result windows for records made by hand, and which
of them carry no demand at all.

Shear of a floor section (NTC 2018 par. 4.1.2.3.5, VRd >= VEd): the factor
is VRd / VEd; without an acting shear there is no factor (the check keeps
10 000), and a balcony shows a real factor above 100 as ">100".
Chord rotation (Circolare 2019 C8.7.2.3): capacity over demand; an end
without demand has no factor (the record's 10 000).

Least height of a floor member against its span, the rule the strip
check applies when its preference asks it (the older Italian codes' floor
rule; its clause is not quoted here): the clear span (length less half of each support's width, none at a
cantilever's free end) over 25.

Prints the values that tests/checks/test_risultati_senza_domanda.cpp asserts.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_risultati_senza_domanda.cpp", "tests/checks/test_risultati_altri.cpp")

SENZA_DOMANDA = 9999.0   # a factor at or above it means "no demand"


def fattore_taglio(vsd, vrd):
    return vrd / vsd if vsd > 0 else 10000.0


def testo_balcone(s, vsd):
    if vsd > 0 and s > 100:
        return ">100"
    if s >= SENZA_DOMANDA:
        return "Non sollecitato"
    return "%.2f" % s


sezioni = [(1000.0, 200000.0), (0.0, 90000.0), (1000.0, 800.0)]
s = [fattore_taglio(v, r) for v, r in sezioni]
atteso("S taglio, inizio (striscia)", round(s[0], 2), 200.00, 5e-3)
atteso("S taglio, fine", round(s[2], 2), 0.80, 5e-3)
print("balcone:", [testo_balcone(x, v) for x, (v, _) in zip(s, sezioni)])
assert [testo_balcone(x, v) for x, (v, _) in zip(s, sezioni)] == [">100", "Non sollecitato", "0.80"]
assert s[1] >= SENZA_DOMANDA

# Chord rotation of the head: capacity 0.030 over demand 0.020.
atteso("S rotazione testa", 0.030 / 0.020, 1.5, 5e-3)
# The shared row: 0.996 prints "1.00" and passes; 0.8 fails.
atteso("0.996 come stampato", round(0.996, 2), 1.00, 5e-3)

# Strip: left cantilever 120 cm on support 1 (30 cm wide), span between
# (0,0,0) and (300,400,0) on supports of 30 and 40 cm, right cantilever 90
# on support 2.
from math import hypot
lc = [120 - 30 / 2, hypot(300, 400) - 30 / 2 - 40 / 2, 90 - 40 / 2]
for x in lc:
    atteso("Lc", x, [105.00, 465.00, 70.00], 5e-3)
    atteso("H min", round(x / 25, 2), [4.20, 18.60, 2.80], 5e-3)
H = 16.00
assert H < lc[1] / 25 and H >= lc[0] / 25 and H >= lc[2] / 25

# Span deflection (EN 1992-1-1 7.4.1(4): span / 250 under the
# quasi-permanent loads, the preferences' limit for every combination):
# the factor is the limit ratio over the ratio found.
f_l = 0.002
lim = 1 / 250
atteso("flim", lim, 0.00400, 5e-6)
atteso("S freccia", lim / f_l, 2.00, 5e-3)
