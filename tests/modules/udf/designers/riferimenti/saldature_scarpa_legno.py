#!/usr/bin/env python3
"""The fillets of a timber member's steel shoe and bearing, by hand (EN
1993-1-8 4.5.3.3, the simplified method; 4.5.2(2): throat at least 3 mm).
Forces in N, lengths in mm.

fvw,d = fu / (sqrt 3 beta_w gamma_M2): S275 fu 430 (EN 10025-2, t <= 40),
beta_w 0.85 (Table 4.1), gamma_M2 1.25. Two fillets along each joined
edge. Each flap takes half the larger of V and Vsu and half of N:
- shoe, flap on the back plate over the member's depth h: the shear along
  the two lines V/2 / 2h, across them N/2 / 2h plus the moment of V/2
  about the lever (the two lines' elastic modulus h^2 / 3);
- shoe, flap on the seat over the flap's length: V/2 / 2 ala;
- bearing, flap on the seat over the contact l: N/2 / 2l along, Vsu/2 / 2l
  plus N/2 at half the depth, (N/2)(h/2) / (l^2 / 3), across.
The throat: the most loaded line's force over fvw,d, up to a whole mm, at
least 3, at most 0.7 t (a larger need fails the check).
Lengths: a shoe's flaps on the back plate 2 x 2 h, on the seat 2 x 2 ala,
the seat on the back plate 2 (b + 2 t); a bearing's flaps on the seat
2 x 2 l.

The shoe (b 120, h 240, contact l 110, lever 65, t 8; two bolts along the
member, a3,t 84, a1 60, e1 20): its flaps 10 + 84 + 60 + 20 = 174 long
(10 = 65 - 110 / 2 clear of the back plate), more than 10 + 110.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_legno.cpp",)

fvw = 430 / (math.sqrt(3) * 0.85 * 1.25)
b, h, l, leva, t = 120.0, 240.0, 110.0, 65.0, 8.0
ala = max(65 - 110 / 2 + 110, 10 + 84 + 60 + 20)
atteso("ala della scarpa", ala, 174)


def scarpa(V, N):
    v, n = V / 2, N / 2
    f = max(math.hypot(v / (2 * h), n / (2 * h) + v * leva / (h * h / 3)), v / (2 * ala))
    return f


def appoggio(N, Vsu):
    n = N / 2
    return math.hypot(n / (2 * l), Vsu / 2 / (2 * l) + n * h / 2 / (l * l / 3))


def gola(f):
    return min(max(3.0, math.ceil(f / fvw - 1e-9)), math.floor(0.7 * t + 1e-9))


f = scarpa(20e3, 5e3)
atteso("scarpa 20 kN: fw,Ed (N/mm)", f, 44.2708, 1e-4)
atteso("scarpa 20 kN: gola", gola(f), 3)
f = scarpa(400e3, 5e3)
atteso("scarpa 400 kN: fw,Ed (N/mm)", f, 799.4580, 1e-4)
atteso("scarpa 400 kN: gola", gola(f), 4)
f = scarpa(700e3, 5e3)
atteso("scarpa 700 kN: fw,Ed (N/mm)", f, 1395.7192, 1e-4)
atteso("scarpa 700 kN: gola", gola(f), 5)
f = appoggio(0, 0)
atteso("appoggio senza forze: fw,Ed (N/mm)", f, 0.0, 1e-4)
atteso("appoggio senza forze: gola", gola(f), 3)
f = appoggio(10e3, 5e3)
atteso("appoggio N 10 kN, Vsu 5 kN: fw,Ed (N/mm)", f, 161.7288, 1e-4)
atteso("appoggio N 10 kN, Vsu 5 kN: gola", gola(f), 3)
atteso("fw,Rd a 3 mm", 3 * fvw, 700.9712, 1e-4)
atteso("fw,Rd a 4 mm", 4 * fvw, 934.6282, 1e-4)
# 700 kN needs 1395.72 / 233.66 = 5.97 mm: more than 0.7 x 8, the check fails.
atteso("scarpa 700 kN: fw,Rd a 5 mm", 5 * fvw, 1168.2853, 1e-4)
atteso("scarpa: lunghezze (mm)", 2 * 2 * h + 2 * 2 * ala + 2 * (b + 2 * t), 1928)
atteso("appoggio: lunghezze (mm)", 2 * 2 * l, 440)
