#!/usr/bin/env python3
"""A dowel-type joint whose force reverses its sense, by hand to
EN 1995-1-1 8.1.4 and 8.5 (Tables 8.4 and 8.5) and 8.1.4(2) (splitting),
with NTC 2018 4.4.12 (gamma_M 1.5 of connections). Lengths in mm, forces
in N.

- Table 8.4 (bolts), force at alpha = 90 degrees to the grain: the loaded
  edge a4,t >= max((2 + 2 sin a) d, 3 d) = 48, the unloaded a4,c >= 3 d = 36;
  a force that reverses makes the lower edge loaded in turn, so it keeps
  48 too. Along the grain (alpha 0) an unloaded end a3,c >= 4 d = 48, a
  loaded one a3,t >= max(7 d, 80) = 84: an end loaded in turn keeps 84.
- Splitting, (8.4): F90,Rk = 14 b w sqrt(he / (1 - he / h)), w = 1, b the
  timber thickness (both side members around the inserted plate, 2 x 80);
  he from the loaded edge to the farthest fastener. Both edges loaded:
  the lesser he of the two edges governs.
- F90,Rd = kmod F90,Rk / gamma_M, kmod 0.8.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_legno.cpp",)

d = 12.0
a4t_min = max((2 + 2 * math.sin(math.radians(90))) * d, 3 * d)
a4c_min = 3 * d
a3t_min = max(7 * d, 80.0)
a3c_min_0 = 4 * d
print("a4,t min %.1f  a4,c min %.1f  a3,t min %.1f  a3,c min (0 deg) %.1f" % (a4t_min, a4c_min, a3t_min, a3c_min_0))
atteso("a4,t min", a4t_min, 48, 1e-9)
atteso("a4,c min", a4c_min, 36, 1e-9)
atteso("a3,t min", a3t_min, 84, 1e-9)
atteso("a3,c min", a3c_min_0, 48, 1e-9)


def f90rd(b, h, he, kmod=0.8, gm=1.5):
    return kmod * 14 * b * math.sqrt(he / (1 - he / h)) / gm


b = 2 * 80.0
a4t, a2 = 60.0, 120.0
for a4c, due in ((36.0, False), (48.0, True)):
    h = a4t + a2 + a4c
    he_alto = a4t + a2            # farthest row from the top edge
    he_basso = h - a4t            # farthest row (the top one) from the lower edge
    he = min(he_alto, he_basso) if due else he_alto
    r = f90rd(b, h, he)
    print("a4,c %.0f both senses %s: h %.0f he %.0f F90,Rd %.2f N" % (a4c, due, h, he, r))
    atteso("he", he, [180, 168], 1e-9)
    atteso("F90,Rd", r, [39260.75, 30185.14], 0.01)
