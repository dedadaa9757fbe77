"""The move of a rebar scheme held square to its slab, worked by hand, for
tests/drawings/test_editor_carpenteria.cpp (SpostaFerriLungoIlSolaio).

The slab's direction u = (cos a, sin a) and the one across it
n = (-sin a, cos a); the pointer's displacement d has the components
d.u along the slab and d.n across it; the move keeps the larger (the one
along the slab on a tie) and drops the other: (d.u) u or (d.n) n.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_editor_carpenteria.cpp",)

casi = [(0, 100, 30), (0, 30, 100), (90, 100, 30), (30, 100, 30), (45, -50, 60), (30, 0, 0), (-150, 10, -40)]
mossi = []
for a, dx, dy in casi:
    r = math.radians(a)
    u = (math.cos(r), math.sin(r))
    n = (-math.sin(r), math.cos(r))
    lungo = dx * u[0] + dy * u[1]
    attraverso = dx * n[0] + dy * n[1]
    if abs(lungo) >= abs(attraverso):
        m = (lungo * u[0], lungo * u[1])
    else:
        m = (attraverso * n[0], attraverso * n[1])
    atteso("spostamento x", m[0], [100, 0, 100, 87.99038105676658, -55, 0, 19.82050807568877], 1e-9)
    atteso("spostamento y", m[1], [0, 100, 0, 50.80127018922193, 55, 0, -34.3301270189222], 1e-9)
    mossi.append(m)
# The scheme inserted at (1000, 500), slab angle 30, moved by the pointer's (100, 30).
atteso("inserto x", 1000 + mossi[3][0], 1087.99038105676658, 1e-9)
atteso("inserto y", 500 + mossi[3][1], 550.80127018922193, 1e-9)
