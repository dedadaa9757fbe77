#!/usr/bin/env python3
"""The joint at the head of a concrete-filled steel tube, worked by hand
(NodiColonneComposte.NodoConfinatoDalTubo in test_nodi_colonne_composte.cpp).

The tube runs up through the joint and wraps its core: no tie can be laid
inside it and none is designed; the tube takes their place. The concrete
strut of the joint is still checked, on the core between the tube's inner
faces (NTC 2018 §7.4.4.3.1, (7.4.8)):
    Vjbd <= eta fcd bj hjc sqrt(1 - nud/eta),
    eta = aj (1 - fck/250), aj 0.6 interior, 0.48 exterior (fck in MPa),
    bj = min(bc, bw + hc/2) for bc > bw, hjc = hc - 2 t (t the tube's wall),
    nud = N / (Ac fcd), Ac the circle's concrete pi D^2/4;
Vjbd by (7.4.6) for an interior joint, gRd (As1 + As2) fyd with gRd 1.1 in
class B (Tab. 7.2.I), the bars' yield forces the beams' end resisting moments
over 0.9 d.

Tube CHS 406.4 x 10: D = 40.64 cm, t = 1.0 cm; beams 30 x 50 (cover 4),
end moments 0.6e6 / 1.0e6 daN cm (or 1.5e6 / 2.5e6: the strut fails);
C25/30 as fck 250 daN/cm2, fcd 0.85 fck / 1.5; N 60 000 daN.
Units: daN, cm.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_nodi_colonne_composte.cpp",)

D, t = 40.64, 1.0
fck = 250.0
fcd = 0.85 * fck / 1.5
N = 60000.0
Ac = math.pi * D * D / 4
g = 1.1


def forze(h, c, mrinf, mrsup):
    z = 0.9 * (h - c)
    return mrinf / z, mrsup / z


def vjbd(mrinf, mrsup):
    i, s = forze(50, 4, mrinf, mrsup)
    return g * max(s + i, s + i)


eta = 0.6 * (1 - fck / 2500)
bj = min(D, 30 + D / 2)
hjc = D - 2 * t
nud = N / (Ac * fcd)
vrd = eta * fcd * bj * hjc * math.sqrt(1 - nud / eta)


def arrotonda(r):
    return round(r * 100) / 100


atteso("nud", nud, 0.326502, 1e-6)
atteso("VRd", vrd, 75535.64, 0.01)
for nome, mi, ms in (("travi di progetto", 0.6e6, 1.0e6), ("travi forti", 1.5e6, 2.5e6)):
    v = vjbd(mi, ms)
    print(nome, "Vjbd", v, "VRd/Vjbd", vrd / v)
    atteso("Vjbd", v, [42512.077, 106280.193], 0.001)
    atteso("rapporto del puntone", arrotonda(vrd / v), [1.78, 0.71], 1e-9)
