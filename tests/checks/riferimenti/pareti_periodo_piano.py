#!/usr/bin/env python3
"""The period a wall's shear amplification and curvature ductility read, for
test_pareti_ca.cpp (PareteCA.PeriodoNelPianoDellaParete).

EN 1998-1 5.2.3.4(3) and 5.5.2.4.1(7), NTC 2018 §7.4.4.5.1 and §7.4.6.2.4:
T1 is the fundamental period of the building in the vertical plane in which
the wall bends (its own plane). A wall along the first plan axis takes the
X period, along the second the Y one; an oblique wall the radius along it
of the ellipse with semi-axes TX and TY, the rule the behaviour factor of
a wall's direction already follows:
    T = TX TY / sqrt(TY^2 cos^2 a + TX^2 sin^2 a).
Before, every wall took the building's least period min(TX, TY).

The effect on a slender wall's shear amplification (NTC 2018 (7.4.13),
EN 1998-1 (5.25)): eps = q sqrt((1.2/q MRd/MEd)^2 + 0.1 (Se(TC)/Se(T1))^2),
within [1.5, q]; on the descending branch TC <= T1 <= TD of the elastic
spectrum (NTC 2018 (3.2.2)) Se is proportional to 1/T, so Se(TC)/Se(T1) =
T1/TC. q = 3, MRd/MEd = 1.2, TC = 0.5 s.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_ca.cpp",)

TX, TY = 0.8, 0.55


def periodo(x1, y1, x2, y2, tx, ty):
    if tx <= 0 or ty <= 0:
        return min(v for v in (tx, ty) if v > 0) if max(tx, ty) > 0 else 0.0
    a = math.atan2(y2 - y1, x2 - x1)
    return tx * ty / math.sqrt(ty ** 2 * math.cos(a) ** 2 + tx ** 2 * math.sin(a) ** 2)


casi = [(0, 0, 400, 0), (0, 0, 0, 400), (0, 0, 300, 300 * math.tan(math.radians(30)))]
for c in casi:
    T = periodo(*c, TX, TY)
    print(f"wall {c}: T1 in its plane {T:.6f} (least {min(TX, TY)})")
    atteso("T1", T, [0.8, 0.55, 0.707404], 5e-7)


def eps(q, r, se):
    e = q * math.sqrt((1.2 / q * r) ** 2 + 0.1 * se ** 2)
    return max(1.5, min(e, q))


TC, q = 0.5, 3.0
for T in (min(TX, TY), TX):
    e = eps(q, 1.2, T / TC)
    print(f"T1 {T}: Se(TC)/Se(T1) {T / TC:.4f}, eps {e:.6f}")
    atteso("eps", e, [1.778370, 2.092271], 5e-7)
