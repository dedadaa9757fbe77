#!/usr/bin/env python3
"""Lengths the timber joints' window and refusals print, by hand.

A length is printed as designed: whole where it is whole, otherwise to the
nearest hundredth of a mm (halves away from zero), trailing zeros dropped;
the refusals with the report's decimal comma, the window with the decimal
point of its other figures. Whole mm would print a 299.71 mm cut as 300,
longer than it is, and a 35.5 mm edge distance as 36.

- A brace 10 cm off a column over a 3 m storey is refused (its cut falls
  past half its length): its length sqrt(3000^2 + 100^2) = 3001.666 mm is
  printed 3001,67.
- The brace on the beam's plate (controvento_su_piastra.py) is cut
  299.71 mm from the node, the plate free 130.00 mm: the window prints
  299.71 and 130.
- A kept edge distance 0.5 mm off a whole layout shows with its half mm.
"""
import math
import os as _os
import sys as _sys
from decimal import Decimal, ROUND_HALF_UP

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_legno_tipi.cpp", "tests/modules/udf/ui/test_udf_ui.cpp")


def stampa(v, virgola=True):
    q = Decimal(repr(v)).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)
    t = format(q, "f").rstrip("0").rstrip(".")
    return t.replace(".", ",") if virgola else t


lunghezza = math.hypot(3000.0, 100.0)
print("controvento", lunghezza, "->", stampa(lunghezza))
atteso("lunghezza del controvento", lunghezza, 3001.67, 5e-3)
assert stampa(lunghezza) == "3001,67"
assert stampa(299.71, False) == "299.71"
assert stampa(130.0, False) == "130"
assert stampa(35.5, False) == "35.5"
