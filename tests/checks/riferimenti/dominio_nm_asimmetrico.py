#!/usr/bin/env python3
"""N-M domain of an unsymmetrically reinforced rectangle: its axial limits
and the largest tension that a null moment allows.

30 x 50 cm, 3 phi 20 at y = -20 cm, 2 phi 12 at y = +20 cm (y from the
concrete centroid); C25/30 (fcd = 0.85 fck / 1.5, NTC 2018 §4.1.2.1.1.1),
B450C (fyd = fyk / 1.15, §4.1.2.1.1.3). Forces in daN, moments in daNm,
compression positive, M = -sum(F * y) (the section engine's sign)."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_dominio_nm_asimmetrico.cpp",)

import math

fcd = 0.85 * 250.0 / 1.5
fyd = 4500.0 / 1.15
Ac = 30.0 * 50.0
bars = [(-20.0, 2.0)] * 3 + [(20.0, 1.2)] * 2      # (y cm, diameter cm)
A = [math.pi * d * d / 4 for _, d in bars]
As = sum(A)
SY = sum(a * y for a, (y, _) in zip(A, bars))

# Pure tension: every bar yields, the concrete carries nothing; the
# resultant acts at the bars' centroid.
nt = -fyd * As
mt = -sum(-fyd * a * y for a, (y, _) in zip(A, bars)) / 100.0
# Pure compression: concrete at fcd about its own centroid, bars at fyd.
nc = fcd * Ac + fyd * As
mc = -sum(fyd * a * y for a, (y, _) in zip(A, bars)) / 100.0
print(f"nt {nt:.1f} daN  mt {mt:.2f} daNm")
atteso("nt", nt, -45730.7, 0.0505)
atteso("daN  mt", mt, -5605.69, 0.00505)
print(f"nc {nc:.1f} daN  mc {mc:.2f} daNm")
atteso("nc", nc, 258230.7, 0.0505)
atteso("daN  mc", mc, 5605.69, 0.00505)

# A null moment in tension needs the two layers' forces equal (concrete
# only adds compression): the top layer yields first.
a_top = sum(a for a, (y, _) in zip(A, bars) if y > 0)
n0 = -2 * fyd * a_top
print(f"largest tension with M = 0: {n0:.1f} daN")
