#!/usr/bin/env python3
"""The force across the beam at a steel column's head (a bare head, a head on
a seat, a head with a brace), by hand. Forces in N.

The column's shear across the beam at its top (and at the head with a brace
the brace's end shear V, added by size as the head's other shares) reaches
the beam's lower flange at the four bolts of the head's plate: their shear,
Fv = hypot(H, Hacross) / 4 against Fv,Rd = 0.6 fub As / gamma_M2, and their
bearing across, k1 alpha_b fu d t / gamma_M2 (EN 1993-1-8 Table 3.4, as in
testa_colonna.py), are checked. From the flange the
force goes on into the beam: the web bent out of its plane, held by the
upper flange, or the beam twisted, as the beam is held or not. EN 1993-1-8
gives no resistance of that way (its 6.2.6.2 and 6.2.6.4 are the column's
web and flange under a beam flange's force in the web's own plane), and the
joint does not know the beam's restraints: the head is verified in part,
the force across named in the report's outcome, to be checked apart.
Forces under 10 N (0,01 kN shown) count as none.

A steel beam on a concrete column's or wall's head (testa_calcestruzzo.py)
the same: the force across reaches the lower flange through the four
anchors' shear (with their tension, EN 1993-1-8 Table 3.4) and the fillets
of the flange on the plate (4.5.3.3), both checked, and goes on into the beam
by the same way, unchecked. There the outcome names it before the anchors'
concrete when their embedment is not given, joined by "; ".

For scale (not a check of the code): an IPE 300's web, tw 7.1 mm, fy 275,
as a plastic strip (EN 1993-1-1 6.2.5) over the 340 mm plate, held at the
upper flange, takes 340 7.1^2 275 / (4 1.05) = 1.12 kN m; 15 kN at the lower
flange, 278.6 mm below, asks 4.18 kN m.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")


def across(column, brace_v=0.0):
    """The force across the head (N), and whether it is left to check (1)."""
    f = abs(column) + abs(brace_v)
    return f, 1 if f >= 10 else 0


def shown(f):
    return "%.2f" % (f / 1e3)


# Case A (testa_colonna.py A, the bare head and the seat E): the column's
# 1500 daN across at its top = 15 kN: verified in part, "15,00 kN".
f, left = across(1500 * 10)
atteso("A: force across (N)", f, 15000, 1e-9)
atteso("A: left to check", left, 1)
atteso("A: shown (kN)", float(shown(f)), 15.00, 1e-9)

# Case B: no force across: verified in full.
f, left = across(0.0)
atteso("B: left to check", left, 0)

# Case C (testa_controvento.py A with the brace's end shear 4 kN): the
# column's 0 across and the brace's V 4 kN: "4,00 kN".
f, left = across(0.0, 4e3)
atteso("C: force across (N)", f, 4000, 1e-9)
atteso("C: left to check", left, 1)

# Case D: the threshold: 9.9 N none, 10 N "0,01 kN".
atteso("D: 9.9 N left to check", across(9.9)[1], 0)
atteso("D: 10 N left to check", across(10.0)[1], 1)
atteso("D: 10 N shown (kN)", float(shown(10.0)), 0.01, 1e-9)


# Case E (a stored head with a brace): the column's -500 daN across and the
# brace's end shear 300 daN, by size: 8 kN, "8,00 kN".
f, left = across(-500 * 10, 300 * 10)
atteso("E: force across (N)", f, 8000, 1e-9)
atteso("E: left to check", left, 1)


CONCRETE = ("non verificato il calcestruzzo attorno ai tirafondi (cono, sfilamento, rottura laterale, pry-out e "
            "bordo): profondità di ancoraggio non data, da verificare a parte")


def outcome(f, concrete_left):
    """The part left apart at a concrete head: the force across, then the concrete."""
    parts = []
    if across(f)[1]:
        parts.append("non verificato il passaggio della forza trasversale di %s kN" % shown(f).replace(".", ","))
    if concrete_left:
        parts.append(CONCRETE)
    return "; ".join(parts)


# Case F (testa_calcestruzzo.py A, the designer alone): 10 kN across,
# "10,00 kN", verified in part; the anchored head on 500 x 500 with none
# across verified in full.
f, left = across(10e3)
atteso("F: force across (N)", f, 10000, 1e-9)
atteso("F: left to check", left, 1)
atteso("F: shown (kN)", float(shown(f)), 10.00, 1e-9)
atteso("F: anchored, none across, left to check", across(0.0)[1], 0)

# Case G (the concrete column 30 x 30, its 1000 daN across at the top):
# "10,00 kN", then the anchors' concrete, their embedment not given.
f, left = across(1000 * 10)
atteso("G: force across (N)", f, 10000, 1e-9)
atteso("G: left to check", left, 1)
g = outcome(f, True)
atteso("G: force named first", 1 if g.startswith("non verificato il passaggio della forza trasversale di 10,00 kN") else 0, 1)
atteso("G: concrete after '; '", 1 if g.endswith("; " + CONCRETE) else 0, 1)

# Case H (the wall's head, the beam's 500 daN across at its end): "5,00 kN".
f, left = across(500 * 10)
atteso("H: force across (N)", f, 5000, 1e-9)
atteso("H: left to check", left, 1)
atteso("H: shown (kN)", float(shown(f)), 5.00, 1e-9)
