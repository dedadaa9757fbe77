#!/usr/bin/python3
"""Reference figures of the bound the span check adds to its envelope's line
between two check sections when a concentrated load stands between them
(test_dati_colonna_campata.cpp, TraveCaricoConcentrato). Plain Python,
closed forms of beam statics, the bound found by brute force.

A simply supported beam of 400 cm (two members meeting at a node a cm from
the first support), G = 5 daN/cm along it, Q = 1000 daN and, at a step of
the seismic assessment, a static seismic condition E = 500 daN, both at the
node, all downward. Check sections every 100 cm (NTC 2018 §4.1.2.3.5: the
moment diagram is checked along the member; EN 1992-1-1 9.2.1.3: the
envelope of the tensile force). Between two sections the check reads the
envelope's line plus 4 f t (1 - t), 0 <= t <= 1 across the interval: f is
the least value holding every combination c, i.e. the largest over t of
(V_c(t) - line_c(t)) / (4 t (1 - t)), V_c the combination's moment (static
part plus the magnitude of its seismic part above, minus below), line_c
through the envelope's values at the two sections (never under the
combination's own there). Found here on a grid of t that holds the node.

Closed forms (one combination governing, no lead): a point load P at t_p
sits P s t_p (1 - t_p) above the chord, a triangle; 4 f t (1 - t) holds it
all along with f = P s / 4 wherever t_p lies, and meets it at the load.
A distributed load q adds q s^2 / 8.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_dati_colonna_campata.cpp",)

L = 400.0
q = 5.0
P = 1000.0
PE = 500.0
k13 = 1.2999999523162842  # 1.3 as the combination stores it (single)


def mq(x):
    return q * x * (L - x) / 2


def mp(F, a, x):
    return F * x * (L - a) / L if x <= a else F * a * (L - x) / L


def freccia(comb, estremi, xa, xb, a):
    """comb: list of (static(x), seismic magnitude(x)); estremi(x): (max, min)."""
    s = xb - xa
    f = [0.0, 0.0]
    n = 20000
    for st, si in comb:
        for verso, sg in ((0, 1.0), (1, -1.0)):
            V = lambda x: sg * st(x) + si(x)
            U = lambda x: estremi(x)[0] if verso == 0 else -estremi(x)[1]
            l0, l1 = max(U(xa), V(xa)), max(U(xb), V(xb))
            for i in range(1, n):
                t = i / n
                r = (V(xa + s * t) - (l0 + (l1 - l0) * t)) / (4 * t * (1 - t))
                f[verso] = max(f[verso], r)
    return f


sezioni = [0, 100, 200, 300, 400]

# The ordinary run: 1.3 G + 1.5 Q and G, the envelope over both.
for a in (150.0, 125.0):
    c1 = (lambda x, a=a: k13 * mq(x) + 1.5 * mp(P, a, x), lambda x: 0.0)
    c2 = (lambda x: mq(x), lambda x: 0.0)
    est = lambda x, c1=c1: (max(c1[0](x), mq(x)), min(c1[0](x), mq(x)))
    for xa, xb in zip(sezioni, sezioni[1:]):
        f = freccia([c1, c2], est, xa, xb, a)
        # node at 150, then at 125: the interval 100-200 holds it
        atteso("freccia sopra", f[0], [8125.0, 45625.0, 8125.0, 8125.0, 8125.0, 45625.0, 8125.0, 8125.0], 0.05)
        atteso("freccia sotto", f[1], 0.0, 1e-6)
    # the check's reading at the load: the combination's own moment there
    t = (a - 100) / 100
    corda = (1 - t) * c1[0](100) + t * c1[0](200)
    atteso("lettura al carico", corda + 4 * 45625.0 * t * (1 - t) - c1[0](a), 0.0, 0.05)
# The straight line's reading at mid-interval alone with the node at 125:
# the triangle's height there, 1.5 P s t_p (1 - 0.5), instead of P s / 4.
assert abs(k13 * q * 100**2 / 8 + 1.5 * P * 100 * 0.25 * 0.5 - 26875.0) < 1e-3

# A step of the assessment, node at 125: 1.3 G + 1.5 Q and G + 2 E (E
# scaled by 2 at the step). The first step checks the seismic combination
# alone, both ways: the envelope G + 2 E over G - 2 E.
a = 125.0
s1 = (lambda x: k13 * mq(x) + 1.5 * mp(P, a, x), lambda x: 0.0)
s2 = (lambda x: mq(x), lambda x: 2 * mp(PE, a, x))
primo = lambda x: (mq(x) + 2 * mp(PE, a, x), mq(x) - 2 * mp(PE, a, x))
f = freccia([s2], primo, 100, 200, a)
atteso("primo passo, sopra", f[0], 31250.0, 0.05)
atteso("primo passo, sotto", f[1], 18750.0, 0.05)
f = freccia([s2], primo, 0, 100, a)
atteso("primo passo, senza nodo, sopra", f[0], 6250.0, 0.05)
atteso("primo passo, senza nodo, sotto", f[1], 0.0, 1e-6)
# A later step checks both combinations, on their envelope.
tutti = lambda x: (max(s1[0](x), mq(x) + 2 * mp(PE, a, x)), min(s1[0](x), mq(x) - 2 * mp(PE, a, x)))
f = freccia([s1, s2], tutti, 100, 200, a)
atteso("passo seguente, sopra", f[0], 45625.0, 0.05)
atteso("passo seguente, sotto", f[1], 18750.0, 0.05)
