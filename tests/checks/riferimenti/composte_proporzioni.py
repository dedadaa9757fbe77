#!/usr/bin/env python3
"""Depth over width of a composite column's section, by hand.

EN 1994-1-1 6.7.3.1: the simplified method of the composite column applies
to sections whose depth hc over width bc lies within 0.2 <= hc/bc <= 5.0.
An HEB 200 encased in concrete bc x hc (cm); a ratio outside the limits
puts the column outside the method, so the check fails it.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_colonne_composte.cpp",)

for bc, hc in ((40, 40), (28, 140), (22, 120), (120, 22)):
    k = hc / bc
    entro = 0.2 <= k <= 5.0
    atteso("hc/bc", k, [1.0, 5.0, 5.454545, 0.183333], 5e-7)
    atteso("entro i limiti", 1 if entro else 0, [1, 1, 0, 0], 0)

# The passing 5.0 section keeps the concrete over the flanges' tips (EN
# 1994-1-1 6.7.5.1 (2): not under 40 mm nor b/6, HEB 200: b 200 mm); a 24 cm
# width would leave 20 mm and fail for it.
for bc, tiene in ((28, True), (24, False)):
    c = (bc * 10 - 200) / 2
    assert (c >= max(40, 200 / 6)) == tiene, (bc, c)
