#!/usr/bin/env python3
"""Hand figures of a wall storey's regional data read from its stored base
element: bars per metre of wall on both faces, 2 (100 / s), their area
2 (100 / s) pi (phi / 20)^2 (cm^2/m), the end column's area n pi (phi/20)^2,
the forces from daN*cm and daN to kN*m and kN (/10000, /100)."""
from math import pi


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
for nome, c in casi.items():
    bv, av = per_metro(*c["v"])
    bo, ao = per_metro(*c["o"])
    print(f"{nome}: BarreV {bv:.6f} AreaV {av:.6f} BarreO {bo:.6f} AreaO {ao:.6f} "
          f"AreaBordo {pilastrino(*c['col']):.6f} M {c['M'] / 1e4:.4f} V {c['V'] / 100:.4f} N {c['N'] / 100:.4f}")
