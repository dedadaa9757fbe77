#!/usr/bin/env python3
"""Existing block-formwork walls under an assessment
(tests/checks/test_pareti_cassero.cpp): a pier is checked on the bars given
(found on site, or the least the block's rules ask), nothing grown.

The least bars: in the cores the block's least diameter raised by 2 mm
until a core's bars reach the least ratio of a lightly reinforced wall,
0.2 % of the core (NTC 2018 §7.4.6.2.4 outside the confined zones), nb bars
a core; in the courses the block's least diameter. The block of
pareti_cassero.py: cores 15 x 15 cm (225 cm2), two bars a core, 12 to 16 mm
vertical, 8 to 10 mm horizontal.

On the given 12/8 the pier keeps the figures of pareti_cassero.py section 1
and 2 (MRd 15 125 608.1 at N 50 000 and 18 612 762.3 at 150 000 daN,
VRsd 33 988.21 with phi 8 every 25 cm): at M 2e7 it fails its bending, where
its design raises the cores' bars.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_cassero.cpp",)


def A(fi):
    return math.pi * (fi / 20) ** 2


def minimo(fi_min, fi_max, barre, nucleo=225.0, rho=0.002):
    fi = fi_min
    while fi + 2 <= fi_max and barre * A(fi) / nucleo < rho * (1 - 1e-9):
        fi += 2
    return fi


print("two bars a core, from 12:", minimo(12, 16, 2), "ratio", 2 * A(12) / 225)
atteso("least core bars", minimo(12, 16, 2), 12)
# one bar a core from 6 mm: 6 gives 0.126 %, 8 gives 0.223 %
print("one bar a core, from 6:", minimo(6, 16, 1), [round(A(f) / 225, 6) for f in (6, 8)])
atteso("least core bars, one a core", minimo(6, 16, 1), 8)
atteso("factor at M 2e7, N 50 000", 15125608.1 / 2e7, 0.756280, 1e-6)
atteso("factor at M 2e7, N 150 000", 18612762.3 / 2e7, 0.930638, 1e-6)
