#!/usr/bin/env python3
"""The fillets of a timber member's steel shoe and bearing, by hand (EN
1993-1-8 4.5.3.3, the simplified method; 4.5.2(2): throat at least 3 mm).
Forces in N, lengths in mm.

fvw,d = fu / (sqrt 3 beta_w gamma_M2): S275 fu 430 (EN 10025-2, t <= 40),
beta_w 0.85 (Table 4.1), gamma_M2 1.25. Each flap takes half the larger
of V and Vsu and half of N:
- shoe, flap on the back plate over the member's depth h, a fillet each
  side: the shear along the two lines V/2 / 2h, across them N/2 / 2h plus
  the moment of V/2 about the lever (the two lines' elastic modulus
  h^2 / 3);
- flap on the seat: k lines, k = 2 only where the seat reaches past the
  flap's outer face by the fillet's leg a sqrt 2, else k = 1 (a seat cut
  b + 2 t wide is flush with the flaps' outer faces: no corner for the
  outer fillet); shoe over the flap's length: V/2 / (k ala); bearing over
  the contact l: N/2 / (k l) along, Vsu/2 / (k l) plus N/2 at half the
  depth, (N/2)(h/2) / (k l^2 / 6), across.
The throat: the most loaded line's force over fvw,d, up to a whole mm, at
least 3, at most 0.7 t (a larger need fails the check).
Lengths: a shoe's flaps on the back plate 2 x 2 h, on the seat 2 x k ala,
the seat on the back plate 2 (b + 2 t); a bearing's flaps on the seat
2 x k l.

The shoe (b 120, h 240, contact l 110, lever 65, t 8; two bolts along the
member, a3,t 84, a1 60, e1 20): its flaps 10 + 84 + 60 + 20 = 174 long
(10 = 65 - 110 / 2 clear of the back plate), more than 10 + 110. Its seat
b + 2 t: one line a flap.
The bearing (the same member and contact, no bolts): on a seat b + 2 t one
line a flap; on a plate on concrete (12 mm anchors, d0 13, edge distance
e = 5 ceil(1.5 d0 / 5) = 20; B = b + 2 t + 4 e = 216) the seat reaches
2 e = 40 past each flap, more than a sqrt 2: two lines.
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


def scarpa(V, N, k=1, leva=leva, ala=ala):
    v, n = V / 2, N / 2
    f = max(math.hypot(v / (2 * h), n / (2 * h) + v * leva / (h * h / 3)), v / (k * ala))
    return f


def appoggio(N, Vsu, k=1):
    n = N / 2
    return math.hypot(n / (k * l), Vsu / 2 / (k * l) + n * h / 2 / (k * l * l / 6))


def gola(f):
    return min(max(3.0, math.ceil(f / fvw - 1e-9)), math.floor(0.7 * t + 1e-9))


f = scarpa(20e3, 5e3)
atteso("scarpa 20 kN: fw,Ed (N/mm)", f, 57.4713, 1e-4)
atteso("scarpa 20 kN: gola", gola(f), 3)
f = scarpa(400e3, 5e3)
atteso("scarpa 400 kN: fw,Ed (N/mm)", f, 1149.4253, 1e-4)
atteso("scarpa 400 kN: gola", gola(f), 5)
f = scarpa(700e3, 5e3)
atteso("scarpa 700 kN: fw,Ed (N/mm)", f, 2011.4943, 1e-4)
atteso("scarpa 700 kN: gola", gola(f), 5)
# The seat's single line governs these shoes: on the back plate 44.27,
# 799.46, 1395.72 N/mm.
assert abs(scarpa(20e3, 5e3, 2) - 44.2708) < 1e-4

# Lever 150: 95 clear of the back plate, flaps 95 + 84 + 60 + 20 = 259
# long; the back plate's lines govern, as they did before the seat's
# count.
ala150 = max(150 - 110 / 2 + 110, 95 + 84 + 60 + 20)
atteso("leva 150: ala", ala150, 259)
f = scarpa(100e3, 5e3, 1, 150, ala150)
atteso("scarpa leva 150: fw,Ed (N/mm)", f, 409.3101, 1e-4)
assert abs(50e3 / ala150 - 193.0502) < 1e-4 and 50e3 / ala150 < f
atteso("scarpa leva 150: gola", gola(f), 3)

f = appoggio(0, 0)
atteso("appoggio senza forze: fw,Ed (N/mm)", f, 0.0, 1e-4)
atteso("appoggio senza forze: gola", gola(f), 3)
f = appoggio(10e3, 5e3)
atteso("appoggio N 10 kN, Vsu 5 kN: fw,Ed (N/mm)", f, 323.4576, 1e-4)
atteso("appoggio N 10 kN, Vsu 5 kN: gola", gola(f), 3)

# The bearing's N a throat of 3 holds with one line a flap: 2 fw,Rd /
# sqrt((1/l)^2 + (3h/l^2)^2).
Nlim = 2 * 3 * fvw / math.hypot(1 / l, (h / 2) / (l * l / 6))
atteso("appoggio: N limite a = 3 (N)", Nlim, 23290.17, 0.01)
# (46.58 kN with two lines a flap, as the flush seat was counted before.)
assert abs(2 * Nlim - 46580.36) < 0.01
f = appoggio(23e3, 0)
atteso("appoggio N 23 kN: fw,Ed (N/mm)", f, 692.2376, 1e-4)
atteso("appoggio N 23 kN: gola", gola(f), 3)
f = appoggio(23.5e3, 0)
atteso("appoggio N 23,5 kN: fw,Ed (N/mm)", f, 707.2862, 1e-4)
atteso("appoggio N 23,5 kN: gola", gola(f), 4)
# On concrete: two lines, 40 past each flap > 4 sqrt 2.
e = 5 * math.ceil(1.5 * 13 / 5 - 1e-9)
atteso("piastra sul calcestruzzo: B", b + 2 * t + 4 * e, 216)
f = appoggio(23.5e3, 0, 2)
atteso("appoggio sul calcestruzzo N 23,5 kN: fw,Ed (N/mm)", f, 353.6431, 1e-4)
atteso("appoggio sul calcestruzzo N 23,5 kN: gola", gola(f), 3)
assert 2 * e >= gola(f) * math.sqrt(2)

atteso("fw,Rd a 3 mm", 3 * fvw, 700.9712, 1e-4)
atteso("fw,Rd a 4 mm", 4 * fvw, 934.6282, 1e-4)
# 700 kN needs 2011.49 / 233.66 = 8.6 mm: more than 0.7 x 8, the check
# fails; 400 kN 4.92 mm, 5 mm holds.
atteso("scarpa 700 kN: fw,Rd a 5 mm", 5 * fvw, 1168.2853, 1e-4)
atteso("scarpa: lunghezze (mm)", 2 * 2 * h + 2 * 1 * ala + 2 * (b + 2 * t), 1580)
atteso("scarpa leva 150: lunghezze (mm)", 2 * 2 * h + 2 * 1 * ala150 + 2 * (b + 2 * t), 1750)
atteso("appoggio: lunghezze (mm)", 2 * 1 * l, 220)
