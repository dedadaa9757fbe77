#!/usr/bin/env python3
"""Hand figures of a wall storey's regional data read from its stored base
element: bars per metre of wall on both faces, 2 (100 / s), their area
2 (100 / s) pi (phi / 20)^2 (cm^2/m), the end column's area n pi (phi/20)^2,
the forces from daN*cm and daN to kN*m and kN (/10000, /100)."""
import os as _os
import sys as _sys
from math import pi

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_progetto.cpp",)


def per_metro(fi, s):
    n = 2 * 100.0 / s
    return n, n * pi * (fi / 20.0) ** 2


def pilastrino(n, fi):
    return n * pi * (fi / 20.0) ** 2


casi = {
    # wall of one piece, banded: web 12 mm at 20 cm, horizontal 10 at 25,
    # end column 8 bars of 16 mm
    "fascia": dict(v=(12, 20.0), o=(10, 25.0), col=(8, 16), M=3.5e6, V=12000.0, N=45000.0),
    # pier with end bands: web 10 mm at 25, horizontal 8 at 20, 6 bars of 14
    "maschio": dict(v=(10, 25.0), o=(8, 20.0), col=(6, 14), M=8.2e5, V=5400.0, N=21000.0),
    # pier of uniform bars: 12 mm at 15, horizontal 8 at 20, no end column
    "uniforme": dict(v=(12, 15.0), o=(8, 20.0), col=(0, 0), M=0.0, V=0.0, N=0.0),
}
# the C++ table's figures, one per case in the order above
for nome, c in casi.items():
    bv, av = per_metro(*c["v"])
    bo, ao = per_metro(*c["o"])
    atteso("BarreV", bv, [10.0, 8.0, 13.333333], 1e-6)
    atteso("AreaV", av, [11.309734, 6.283185, 15.079645], 1e-6)
    atteso("BarreO", bo, [8.0, 10.0, 10.0], 1e-6)
    atteso("AreaO", ao, [6.283185, 5.026548, 5.026548], 1e-6)
    atteso("AreaBordo", pilastrino(*c["col"]), [16.084954, 9.236282, 0], 1e-6)
    atteso("M", c["M"] / 1e4, [350, 82, 0], 1e-9)
    atteso("V", c["V"] / 100, [120, 54, 0], 1e-9)
    atteso("N", c["N"] / 100, [450, 210, 0], 1e-9)
    print(f"{nome}: BarreV {bv:.6f} AreaV {av:.6f} BarreO {bo:.6f} AreaO {ao:.6f} "
          f"AreaBordo {pilastrino(*c['col']):.6f} M {c['M'] / 1e4:.4f} V {c['V'] / 100:.4f} N {c['N'] / 100:.4f}")
