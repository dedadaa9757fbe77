#!/usr/bin/env python3
"""The text of a bar spacing on the sheets, by hand
(tests/drawings/test_testo_passo_ferri.cpp, PassoProgettato).

A mark "phi/s" tells the site the spacing to lay: it prints the designed s
(cm), to the hundredth, trailing zeros dropped. A spacing held in single
precision (20.7 is 20.7000007629...) or left by a division (9.9999 for 10)
prints its designed value; cut to the centimetre (the old marks) 9.9999
read 9 and 20.7 read 20; rounded to it 29.6 read 30, a spacing wider than
the design checked.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_testo_passo_ferri.cpp",)


def testo(s):
    t = "%.2f" % (round(s * 100) / 100)
    t = t.rstrip("0").rstrip(".")
    return "0" if t == "-0" else t


singolo = struct.unpack("f", struct.pack("f", 20.7))[0]
casi = [(9.9999, "10"), (10.0001, "10"), (12.5, "12.5"), (15, "15"), (singolo, "20.7"),
        (29.6, "29.6"), (10.96, "10.96"), (22.4999, "22.5"), (0, "0"), (-0.001, "0")]
for s, t in casi:
    assert testo(s) == t, (s, testo(s), t)
    atteso("testo", float(testo(s)), [10, 10, 12.5, 15, 20.7, 29.6, 10.96, 22.5, 0, 0], 0)
print("before (cut):", [int(s) for s, _ in casi[:6]])
