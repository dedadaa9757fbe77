#!/usr/bin/env python3
"""The steel node of a stored end-plate splice of two IPE 300 (S275) at the
steps of a linear seismic assessment: the node's capacity by hand from the
ratios of its joint at two steps (EN 1993-1-8 6.2.4, 6.2.7 and 3.6 Table
3.4, as ../designers/riferimenti/flangia_esistente_passi.py works them).

A step of multiplier lam loads the first beam's end with the solver's
moment M13 = (30 + 100 lam) kN m and shear T13 = 60 + 40 lam kN (the
second beam unloaded): the joint model's end forces in daN and daN cm, the
joint's in daN and daN m. The node's ratio is its joint's largest; its
capacity multiplier lies where the ratio reaches 1 on the chord between
the last step held and the first failed (NTC 2018 C8.7.2 linear analysis:
each force linear in lam); the capacity PGA is lam_c ag S with ag 0.25 g and
S = Ss St = 1.2 (NTC 2018 3.2.3.2.1). A node failing at the first step has
nothing held below it: its capacity is 0.
"""
import importlib.util
import os as _os
import sys as _sys

_qui = _os.path.dirname(_os.path.abspath(__file__))
_sys.path.insert(0, _os.path.join(_qui, "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_elabora.cpp",)

_spec = importlib.util.spec_from_file_location(
    "flangia_esistente_passi", _os.path.join(_qui, "../designers/riferimenti/flangia_esistente_passi.py"))
_f = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_f)


def forze(lam):
    """The joint's moment (daN m) and shear (daN) from the solver's end
    forces of the step (daN cm, daN)."""
    M13 = (3000 + 10000 * lam) * 100
    T13 = 6000 + 4000 * lam
    return M13 / 100, T13


def rapporto(lam):
    M, V = forze(lam)
    g = _f.giunto(M * 1e4, V * 10)       # daN m -> N mm, daN -> N
    return max(g["m"], g["v"], g["b"])


passi = [0.5, 0.8]
r = [rapporto(l) for l in passi]
atteso("rapporto del nodo 0.5", r[0], 0.8598, 5e-4)
atteso("rapporto del nodo 0.8", r[1], 1.1822, 5e-4)
lamC = passi[0] + (1 - r[0]) / (r[1] - r[0]) * (passi[1] - passi[0])
atteso("lambda di capacita del nodo", lamC, 0.6305, 5e-4)
agS = 0.25 * 1.2
atteso("PGA di capacita del nodo g", lamC * agS, 0.1891, 5e-4)
# Failing at its first step (0.8 alone): no step held, capacity 0.
atteso("PGA fallendo al primo passo", 0.0 if r[1] > 1 else float("nan"), 0, 1e-12)
print("rapporti", r, "lambda_c", lamC, "PGA", lamC * agS)
