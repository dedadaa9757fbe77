#!/usr/bin/env python3
"""The scale a sheet states for a card drawn at paper size, by hand.
Reference for test_dxf_impaginato.cpp (ScalaPropriaDelleSchede).

A card is laid out for a sheet at 1:S0: one unit of its layout is a paper
millimetre there, and a section centimetre of it is 10 / N units, so its
sections print at 1:N. Placed on a sheet at 1:S (reduced by f when it did
not fit) every length of it prints S0 / (S f) times as long, its sections
at 1:(N S / (S0 f)). A drawing at the sheet's scale prints at 1:(S / f).
The title box lists the scales of a sheet's drawings, each once, smallest
denominator first.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/vantor/test_dxf_impaginato.cpp",)


def scala_scheda(N, S0, S, f=1.0):
    return round(N * S / (S0 * f))


def testo(scale):
    return ", ".join("1:%d" % n for n in sorted(set(scale)))


# Sheet 1 at 1:50: cards of sections at 1:10 and 1:20 laid out for 1:50.
s1 = [atteso("foglio 1, prima", scala_scheda(10, 50, 50), 10, 0),
      atteso("foglio 1, seconda", scala_scheda(20, 50, 50), 20, 0)]
assert testo(s1) == "1:10, 1:20"
# Sheet 2 at 1:25: the card laid out for 1:50 lands twice as large.
atteso("foglio 2", scala_scheda(10, 50, 25), 5, 0)
# Sheet 3 at 1:25: a card laid out for 1:25, then a drawing at the sheet's.
s3 = [atteso("foglio 3, scheda", scala_scheda(10, 25, 25), 10, 0), 25]
assert testo(s3) == "1:10, 1:25"
