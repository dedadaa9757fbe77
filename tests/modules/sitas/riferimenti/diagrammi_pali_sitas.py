# The smooth curve of the pile diagrams of the annex's attachment, by hand:
# the uniform Catmull-Rom segment between P1 and P2 with outer control
# points P0 and P3 (E. Catmull, R. Rom, "A class of local interpolating
# splines", 1974), q(t) = 0.5 (2 P1 + (P2 - P0) t + (2 P0 - 5 P1 + 4 P2 - P3)
# t^2 + (3 P1 - P0 - 3 P2 + P3) t^3), which passes through P1 at t = 0 and
# P2 at t = 1; 200 steps give 201 points a segment.
#
# Cases (test_sitas_pali.cpp, DiagrammiPaliSITAS.CurvaPerIPuntiDelPalo):
# P0 (0, 0), P1 (1, 1), P2 (2, 0), P3 (3, 1) at t = 0.5; three sections
# (two segments).
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sitas/test_sitas_pali.cpp",)


def catmull_rom(p0, p1, p2, p3, t):
    return 0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t + (3 * p1 - p0 - 3 * p2 + p3) * t ** 3)


atteso("x a t = 0.5", catmull_rom(0, 1, 2, 3, 0.5), 1.5, 1e-12)
atteso("y a t = 0.5", catmull_rom(0, 1, 0, 1, 0.5), 0.5, 1e-12)
atteso("punti per tratto", 200 + 1, 201, 1e-12)
