#!/usr/bin/env python3
"""A lintel end at the damage state with the bars its ultimate check laid,
bent with the damage state's own axial forces, for
test_pareti_aperture_travi.cpp (PareteApertureTravi.BarrePosateConSforzoNormaleSld).

The lintel of pareti_aperture_travi (20 x 90 cm, C25/30, fcd = 0.85 x 25 /
1.5 MPa, B450C fyd = 450 / 1.15 MPa, Es 200 GPa, eps_ud 0.0675, cover 3 cm,
8 mm stirrups) laid 3 phi 12 a face at d = 90 - 3 - 0.8 - 0.6 = 85.6 cm at
the ultimate state (no axial force there). At the damage state the same
bars are checked in bending with that state's axial forces (NTC 2018
§7.4.4.6, EN 1998-1 5.5.3.4.5: a coupling beam in bending with axial force;
the damage-state check of §7.3.7.1 takes the members' resistances with
their forces): MRd the lesser of As fyd 0.9 d and that of plane sections
(parabola-rectangle concrete, elastic-plastic bars, sezione_parete_ca.mrd,
compression positive) at each of N1, N2. MEd 6e5 daN cm.
"""
import contextlib
import io
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_aperture_travi.cpp",)

with contextlib.redirect_stdout(io.StringIO()):
    from sezione_parete_ca import mrd  # noqa: E402

b, h, c, fiw = 20.0, 90.0, 3.0, 8
fcd, fyd = 0.85 * 250.0 / 1.5, 4500.0 / 1.15
Es, eud = 2.0e6, 0.0675
A = math.pi * 0.6 ** 2
n, d = 3, h - c - fiw / 10 - 12 / 20
atteso("d", d, 85.6, 1e-9)
leva = n * A * fyd * 0.9 * d
M = 6.0e5


def mrd_trave(Ns):
    m = leva
    bars = [(h - d, n * A), (d, n * A)]
    for N in Ns:
        m = min(m, abs(mrd(N, h, b, bars, fcd, fyd, Es, eud, 1.0)[0]))
    return m


# (N1, N2): no axial force, 200 kN of tension on both, tension on one and
# 50 kN of compression on the other, 500 kN of compression.
casi = [(0.0, 0.0), (-20000.0, -20000.0), (-20000.0, 5000.0), (50000.0, 50000.0)]
for (N1, N2) in casi:
    m = mrd_trave([N1, N2])
    print(f"N1 {N1:.0f} N2 {N2:.0f}: MRd {m:.1f} (lever arm {leva:.1f}), factor {m / M:.5f}, "
          f"{'passes' if m / M > 1 else 'fails'}")
    # The section engine's integration differs from these fibres by a few
    # parts in a thousand where the section governs.
    atteso("MRd", m, [1022832.6, 281550.6, 281550.6, 1022832.6], 1400.0)
    atteso("factor", m / M, [1.70472, 0.46925, 0.46925, 1.70472], 2.4e-3)
# Before, the damage state kept the ultimate state's MRd (no N there):
# 1022832.6, factor 1.70472 whatever its own axial force.
