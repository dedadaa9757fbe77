#!/usr/bin/env python3
"""Hand figures of what the floor module's check-results window shows
(tests/modules/pendrel/test_pdl_risultati_verifiche.cpp). No check is
computed here: the window shows the values the checks stored, moments kept
in daN*cm shown in daN*m (1 daN*m = 100 daN*cm) rounded to whole numbers,
crack widths and deflections with two decimals, a safety factor with two
decimals or ">100" above 100; a factor passes from 1 up, as the checks
pass it. A member of length d is drawn in nine stretches, one per check
point at (n - 1) d / 8: the two end stretches d/16, the others d/8.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_risultati_verifiche.cpp", "tests/modules/pendrel/test_pdl_modello.cpp",
            "tests/modules/pendrel/ui/test_fpdl_verifiche.cpp")

# Stretches of a member 8 long: the two end stretches half the others.
d = 8.0
tratti = [d / 16] + [d / 8] * 7 + [d / 16]
atteso("tratti di estremita", tratti[0], 0.5, 1e-12)
atteso("tratti interni", tratti[4], 1, 1e-12)
atteso("somma dei tratti", sum(tratti), 8, 1e-12)


def tratto(x, L):
    """The stretch (1 to 9) of a point on the axis of a member of length L."""
    inizio = 0.0
    for n in range(1, 10):
        l = L / 16 if n in (1, 9) else L / 8
        if x <= inizio + l:
            return n
        inizio += l
    return 9


# 100 mm before the end of a 4 000 mm member: stretch 9 (3 750 to 4 000);
# 5 % and 50 % of a member: stretches 1 and 5.
atteso("tratto a 3900", tratto(3900, 4000), 9)
atteso("tratto al 5 %", tratto(200, 4000), 1)
atteso("tratto al 50 %", tratto(2000, 4000), 5)

# Moments kept in daN*cm, shown in daN*m rounded to whole numbers.
atteso("My fase 1", round(12345.0 / 100), 123)
atteso("My fase 2", round(-100000.0 / 100), -1000)
atteso("MyRd fase 2", round(-170821.0 / 100), -1708)
atteso("MSd fessurazione QP", round(-80000.0 / 100), -800)
# Crack widths and punching with two decimals.
atteso("wd frequente", round(0.0466, 2), 0.05, 1e-12)
atteso("wd quasi permanente", round(0.0373, 2), 0.04, 1e-12)
atteso("VP,rd", round(9.408, 2), 9.41, 1e-12)
# The crack group's bar: the worse of frequent and quasi-permanent.
atteso("barra fessurazione", min(8.5837, 8.0429), 8.0429, 1e-12)
# A factor of 100 is written with two decimals ("100.00"), one above it
# (100.01) as ">100".
print("F.S. 100 scritto:", "%.2f" % 100.0, "; F.S. 100.01:", ">100" if 100.01 > 100 else "%.2f" % 100.01)
