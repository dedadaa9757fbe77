#!/usr/bin/env python3
"""Hand figures of a member's forces read between its stored stations
(tests/platform/corlin/test_modale.cpp, SpettraleTraLeStazioniSullaRetta and
InviluppoTraLeStazioniConIlCaricoDistribuito). Units daN, cm, s.

One storey on four equal columns, h = 300 cm, fixed at the foot, their heads
held against rotation by a rigid floor of mass m = 50 daN s^2/cm; a flat
response curve Sa = 250 cm/s^2 along X; the member's forces stored at
n = 8 stations (every 37.5 cm).

Response curve (NTC 2018 §7.3.3.1, one mode): the storey is one degree of
freedom of stiffness k = 4 * 12 E I / h^3, so u = Sa / omega^2 = m Sa / k and
each column's shear is 12 E I u / h^3 = m Sa / 4, constant along the column;
its moment V (x - h/2) is straight between the nodes (masses at the nodes,
no inertia along the member): the straight line between two stations is the
moment there, as is its magnitude on each half.

Static load: q = 10 daN/cm along X on each column. The four columns are
equal and equally loaded, so the floor takes no force from any of them: each
column is a bar fixed at the foot and guided at the head (no rotation, no
shear). Its moment is found here by the force method: released at the head's
rotation, the cantilever from the foot carries M0(x) = q (h - x)^2 / 2 from
the load; the head moment X1 closes the rotation, X1 = -int M0 dx / int dx
(E I constant), integrated numerically. The combination G + E with E at
both signs (NTC 2018 §2.5.3 (2.5.5)) gives S +- E at every abscissa.

Read on the chord of two stations the static parabola would fall short by
q s^2 / 8 at mid-station (s = h / 8): the test's tolerance of 1e-3 daN cm
tells the exact reading from the chord.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/corlin/test_modale.cpp",)

m, h, Sa, q, n = 50.0, 300.0, 250.0, 10.0, 8
s = h / n

# Modal shear of one column: a quarter of the storey's m Sa.
V = m * Sa / 4


def simpson(f, a, b, k=2000):
    dx = (b - a) / k
    tot = f(a) + f(b)
    for i in range(1, k):
        tot += (4 if i % 2 else 2) * f(a + i * dx)
    return tot * dx / 3


M0 = lambda x: q * (h - x) ** 2 / 2  # noqa: E731  cantilever from the foot, head free
X1 = -simpson(M0, 0.0, h) / h  # head moment closing the rotation


def S(x):
    return M0(x) + X1


def E(x):
    return V * abs(x - h / 2)


# The head: no shear and the moment X1 (-q h^2 / 6).
assert abs(X1 + q * h * h / 6) < 1e-6

atteso("S foot", S(0.0), 300000.0, 1e-6)
atteso("E foot", E(0.0), 468750.0, 1e-9)
tabella = [18.75, 131.25, 168.75, 187.5, 281.25]
for x in tabella:
    atteso("S", S(x), [245507.8125, -7617.1875, -63867.1875, -86718.75, -148242.1875], 1e-6)
    atteso("E", E(x), [410156.25, 58593.75, 58593.75, 117187.5, 410156.25], 1e-9)

# The chord between the stations around a mid-station point misses the
# parabola by q s^2 / 8, well above the test's tolerance.
for x in tabella:
    k0 = int(x // s)
    if abs(x - k0 * s) < 1e-9:
        continue
    corda = (S(k0 * s) + S((k0 + 1) * s)) / 2
    assert abs(corda - S(x) - q * s * s / 8) < 1e-6, x
    assert q * s * s / 8 > 1e6 * 1e-3
# The modal part read on the chord: exact on each half of the column.
for x in tabella:
    k0 = min(n - 1, int(x // s))
    t = (x - k0 * s) / s
    corda = (1 - t) * E(k0 * s) + t * E((k0 + 1) * s)
    assert abs(corda - E(x)) < 1e-9, x
print("ok")
