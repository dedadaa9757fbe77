#!/usr/bin/env python3
"""The capacity-design factor ε of the shear of a pier of a wall with
openings, which takes its wall's ductility
(test_pareti_aperture_progetto.cpp, AmplificazioneMaschioDallaParete).

D.M. 2008 §7.4.4.5.1 (class B) and EN 1998-1 5.5.2.4.1(7) (DCM): the
analysis shear of a ductile wall is raised by 50%, ε = 1.5, whatever q.
EN 1998-1 5.4.2.5(2) (large lightly reinforced walls, and the rule this
program keeps for a wall not ductile): ε = (q + 1)/2.
NTC 2018 §7.4.4.5.1 (a squat wall): ε = min(q, 1.2 MRd/MEd), never below 1,
the ductility not read.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_aperture_progetto.cpp",)


def eps(norma, classe, q, duttile, MRd=1.5e6, MEd=1.0e6):
    if (norma, classe) in (("DM2008", "B"), ("EC8", "M")):
        e = 1.5 if duttile else (q + 1) / 2
    else:  # NTC 2018, squat wall
        e = min(q, 1.2 * MRd / MEd)
    return max(1.0, e)


casi = [("DM2008", "B", 1.5), ("DM2008", "B", 3.0), ("EC8", "M", 1.8), ("EC8", "M", 3.6)]
duttili = [eps(n, c, q, True) for n, c, q in casi]
non_duttili = [eps(n, c, q, False) for n, c, q in casi]
for v in duttili:
    atteso("ε parete duttile", v, [1.5, 1.5, 1.5, 1.5])
for v in non_duttili:
    atteso("ε non duttile", v, [1.25, 2.0, 1.4, 2.3])
atteso("ε NTC 2018 tozza", eps("NTC2018", "B", 3.0, True), 1.8)
assert eps("NTC2018", "B", 3.0, False) == eps("NTC2018", "B", 3.0, True)
# Before the mending a ductile wall's pier took the non-ductile figure:
# below 1.5 (unsafe) for q < 2.
for (n, c, q), v in zip(casi, non_duttili):
    assert (v < 1.5) == (q < 2), (n, c, q, v)
