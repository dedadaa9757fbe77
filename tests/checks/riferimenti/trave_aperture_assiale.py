#!/usr/bin/env python3
"""A lintel of a wall with openings bent with its axial force, for
test_pareti_aperture.cpp (PareteAperture.TraveConSforzoNormale).

A lintel (coupling beam) is checked in bending with axial force (NTC 2018
§7.4.4.6, EN 1998-1 5.5.3.4.5). Its 20 x 90 cm section, C25/30 (fcd =
0.85 x 25 / 1.5 MPa), B450C (fyd = 450 / 1.15 MPa, Es 200 GPa, eps_ud
0.0675, no hardening), cover 3 cm, 8 mm stirrups; n bars of phi at each
face, axes at d = h - c - 0.8 - phi/20 from the other face. The lever-arm
moment As fyd 0.9 d (the lintel's own rule) is kept as the upper bound;
the resisting moment is the lesser of it and that of plane sections at each
of the end's two axial forces (sezione_parete_ca.mrd, compression
positive). The bars start from As = MEd / (0.9 d fyd) (at least the beams'
least steel, pareti_aperture.py) and grow one at a time while they fit in a
row, then by 2 mm, until MRd >= MEd.
"""
import contextlib
import io
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_aperture.cpp",)

with contextlib.redirect_stdout(io.StringIO()):
    from sezione_parete_ca import mrd  # noqa: E402

b, h, c, fiw = 20.0, 90.0, 3.0, 8
fck, fyk = 250.0, 4500.0
fcd, fyd = 0.85 * fck / 1.5, fyk / 1.15
Es, eud = 2.0e6, 0.0675
fctm = 0.30 * (fck / 10) ** (2 / 3) * 10
A = lambda fi: math.pi * (fi / 20) ** 2


def mrd_trave(n, fi, d, Ns):
    m = n * A(fi) * fyd * 0.9 * d
    bars = [(h - d, n * A(fi)), (d, n * A(fi))]
    for N in Ns:
        try:
            m = min(m, abs(mrd(N, h, b, bars, fcd, fyd, Es, eud, 1.0)[0]))
        except Exception:
            m = 0.0
    return m


def progetto(M, Ns):
    for fi in range(12, 21, 2):
        d = h - c - fiw / 10 - fi / 20
        asmin = max(max(0.26 * fctm / fyk, 0.0013) * b * d, 2 * A(12))
        asr = max(M / (0.9 * d * fyd), asmin)
        netta = b - 2 * (c + fiw / 10)
        nmax = 1 + math.floor((netta - fi / 10) / (fi / 10 + max(fi / 10, 2)) + 1e-9)
        n = max(2, math.ceil(asr / A(fi) - 1e-9))
        while n < nmax and mrd_trave(n, fi, d, Ns) < M:
            n += 1
        n = min(n, max(nmax, 2))
        m = mrd_trave(n, fi, d, Ns)
        if m >= M:
            break
    return fi, n, m


M = 4e5
# No axial force: the lever arm governs (3 phi 12, 1022832.6 as before).
fi, n, m = progetto(M, [0.0, 0.0])
print(f"N 0: {n} phi {fi}, MRd {m:.1f}")
atteso("senza N: fi", fi, 12)
atteso("senza N: n", n, 3)
atteso("senza N: MRd", m, 1022832.6, 0.5)
# 200 kN of tension on one combination, 50 kN of compression on the other:
# the tension governs.
fi, n, m = progetto(M, [-20000.0, 5000.0])
m3 = mrd_trave(3, 12, h - c - 0.8 - 0.6, [-20000.0, 5000.0])
print(f"N -200 kN: 3 phi 12 MRd {m3:.1f}; designed {n} phi {fi}, MRd {m:.1f}")
assert abs(m3 - 281550.6) < 1400  # the figure the test comment names
atteso("trazione: fi", fi, 12)
atteso("trazione: n", n, 4)
atteso("trazione: MRd", m, 646536.3, 3200.0)
# A lintel 12 cm wide holds two bars a row: at 450 kN of tension even two
# 20 mm bars a face (the largest tried) fall short.
b = 12.0
m = mrd_trave(2, 20, h - c - 0.8 - 1.0, [-45000.0, 5000.0])
print(f"b 12, N -450 kN: 2 phi 20 MRd {m:.1f}, factor {m / M:.4f}")
atteso("stretta: MRd", m, 178931.9, 900.0)
