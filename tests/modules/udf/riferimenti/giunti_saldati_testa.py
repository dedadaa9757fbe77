#!/usr/bin/env python3
"""The cut of two beams butt-welded in line, by hand: the joint's elevation
and plan angle that the welded joints' hand-over gives (the elevation of the
first beam and the second's reversed, halved between beams; the plan angle
half the lines' angle in plan) and the cut's angle from each beam's square
section. The elevation of a member is its angle from the node towards its far
end, positive upwards (degrees); angles are brought into (-90, 90).

A cut square to a straight member holds its flanges' forces on one line; a
cut at an angle to it turns them at the joint: a mitre, which a stiffener
carries (EN 1993-1-8 4.7.1 gives the butt weld's resistance, not that turn).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_elabora.cpp",)


def riduci90(v):
    while v >= 90:
        v -= 90
    while v <= -90:
        v += 90
    return v


def elevazione(corr, app):
    """Two beams in one vertical plane (plan angle 0)."""
    return riduci90((corr + (-math.cos(0) * app)) / 2)


dz = 200 * math.tan(math.radians(10))
atteso("rise of 200 at 10 deg (cm)", dz, 35.2654, 5e-5)
alzo = -math.degrees(math.atan2(dz, 200))  # each beam falls from the node
# ridge: both fall 10 deg from the node: the cut vertical, 10 deg off square.
g_colmo = elevazione(alzo, alzo)
atteso("ridge: cut elevation", g_colmo, 0, 1e-4)
atteso("ridge: off square (deg)", abs(alzo - g_colmo), 10, 1e-4)
# one slope: one beam falls, the other rises: the cut square to both.
g_falda = elevazione(alzo, -alzo)
atteso("slope: cut elevation", g_falda, -10, 1e-4)
atteso("slope: off square (deg)", abs(alzo - g_falda), 0, 1e-4)
# plan: the second beam turned 20 deg (Y = 100 tan 20 over 100): half of it.
teta = math.degrees(math.atan2(100 * math.tan(math.radians(20)), 100))
atteso("plan: far end Y over 100 cm", 100 * math.tan(math.radians(20)), 36.397, 5e-4)
atteso("plan: cut (deg)", round(teta) / 2, 10, 1e-9)
