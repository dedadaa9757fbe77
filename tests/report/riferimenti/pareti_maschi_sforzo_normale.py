#!/usr/bin/env python3
"""Hand figures of the piers in the normalised axial force table of
test_verifiche_paretica_relazione.cpp (the example of walls on a raft).

Independent of the program: the piers are read off the example's geometry
(walls between fixed lines with no column at their ends, so the checked
length is the wall's own), the design strength from the concrete class.

- Piers: the wall less its openings, each pier from one opening's side to
  the next (or to the wall's end); Ac = l t.
- fcd = alpha_cc fck / gamma_c, alpha_cc = 0.85, gamma_c = 1.5 (NTC 2018
  §4.1.2.1.1.1); C25/30: fck = 25 MPa = 250 daN/cm2.
- nu_d = NEd / (Ac fcd) (NTC 2018 §7.4.4.5.2.1, EN 1998-1 5.4.3.4.1(2)),
  so the printed NEd is nu_d Ac fcd.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_verifiche_paretica_relazione.cpp",)


FCD = 0.85 * 250.0 / 1.5  # daN/cm2


def piers(length, openings):
    """Pier lengths (cm) of a wall of `length` with openings (start, width)."""
    out, x = [], 0.0
    for start, width in sorted(openings):
        out.append(start - x)
        x = start + width
    out.append(length - x)
    return out


WALLS = {
    # The stair core's first wall, 10-11: 250 cm, 20 cm thick, a door of
    # 90 cm at 80 cm from its start.
    "10, 11": (250.0, 20.0, [(80.0, 90.0)]),
    # The perimeter walls of line 7-9: 500 cm bays, 25 cm thick, windows of
    # 120 cm at 100 and 300 cm.
    "7, 8": (500.0, 25.0, [(100.0, 120.0), (300.0, 120.0)]),
    "8, 9": (500.0, 25.0, [(100.0, 120.0), (300.0, 120.0)]),
}

if __name__ == "__main__":
    print("fcd", FCD)
    atteso("fcd", FCD, 141.66666666666666, 0.000142)
    for name, (length, t, openings) in WALLS.items():
        ls = piers(length, openings)
        print(name, "piers", ls, "areas", [l * t for l in ls])
    # One pier by hand: nu_d = 0.10 on the 80 x 20 pier gives NEd.
    print("NEd of nu_d 0.10 on 1600 cm2:", 0.10 * 1600 * FCD)
