#!/usr/bin/env python3
"""Hand figures of the members table of the input report on a member split
by nodes (test_relazione_svincoli_tratti.cpp, GradoDigitatoSuiTrattiDellAsta).

Beam 30 x 50 cm of L = 600 cm from line 1 (x = 0) to line 2 (x = 600), its
bending joined to the nodes by degrees of fixity c1 = 0.4 and c2 = 0.7
(semi-rigid joints modelled in the elastic analysis by their rotational
stiffness, EN 1993-1-8 §5.1.2 and §6.3.1). A degree
is the member's: the spring k = c / (1 - c) * 3EI/L over the whole member.

The solver takes the member as segments between the nodes of the lines on
it; an end segment of length Ls carries its own degree c' such that
    c' / (1 - c') * 3EI/Ls = c / (1 - c) * 3EI/L,
that is c' = c r / (1 - c + c r) with r = Ls / L (same spring). The inner
ends of the segments are continuous (degree 1).

The report prints, at the member's two real ends, the degree the engineer
typed (c1, c2), not the segment's c', and 1 at the inner ends.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_relazione_svincoli_tratti.cpp",)

L = 600.0
c1, c2 = 0.4, 0.7


def grado_tratto(c, Ls):
    """The segment's degree that keeps the member's spring over Ls."""
    r = Ls / L
    return c * r / (1.0 - c + c * r)


def molla(c, lung):
    """Spring in units of 3EI: c / (1 - c) / lung."""
    return c / (1.0 - c) / lung


# the inner lines of each case, from line 1
casi = [("intera", []), ("due tratti", [300.0]), ("tre tratti", [200.0, 300.0])]
for nome, interni in casi:
    x = [0.0] + interni + [L]
    primo, ultimo = x[1] - x[0], x[-1] - x[-2]
    ci, cf = grado_tratto(c1, primo), grado_tratto(c2, ultimo)
    # the spring is the member's on either segment
    assert abs(molla(ci, primo) - molla(c1, L)) < 1e-12
    assert abs(molla(cf, ultimo) - molla(c2, L)) < 1e-12
    # what the solver holds at the real ends
    atteso(f"c' iniziale ({nome})", ci, [0.4, 0.25, 0.181818], 1e-6)
    atteso(f"c' finale ({nome})", cf, [0.7, 0.538462, 0.538462], 1e-6)
# printed: the typed degrees at the real ends
atteso("stampato iniziale", c1, 0.4, 0)
atteso("stampato finale", c2, 0.7, 0)
