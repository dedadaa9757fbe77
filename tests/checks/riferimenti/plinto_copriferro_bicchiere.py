#!/usr/bin/env python3
"""The socket's bars at its own cover, for test_fondazioni_verifica.cpp
(FondazioniVerifica.CopriferroDelBicchiereDaiDatiGenerali) and
test_plinti_diretti.cpp (PlintiDiretti.BicchiereAlSuoCopriferro).

Cover of the socket: the general data's "Copriferro Bicchiere Plinti"; under
the durability data the larger of it and the nominal clear cover of the
exposure class at the socket's least bar (8 mm): c_nom = max(phi, c_min,dur,
10 mm) + 10 mm (EN 1992-1-1 4.4.1.1 (4.1), 4.4.1.2 (4.2), 4.4.1.3(1)P with the
recommended deviation 10 mm), c_min,dur of NTC 2018 §4.1.6.1.3 with the
Circolare 2019 Table C4.1.IV for the model's C25/30, 50 years: XC2
(ordinary environment) 25 mm, XS3 (very aggressive) 50 mm.

Smooth walls of a socket 90 x 90, walls S = 20, Hb = 120 cm, fyd = 4500/1.15,
N 40 000 daN, M 200 000 daN cm, T 1 000 daN (the program's squat-cantilever
model of the walls): HO = 3 M / (2 Hb) + 5 T / 4, k = (5/6 Hb) / (0.85 Bx -
S/2), HV = HO/2 k, A_v = max(HV / (0.9 fyd) + 0.5, Hb HO 0.5 / (0.9 Bx fyd))
below two bars of the largest 14 mm: two bars per wall designed, their
resisting force A fyd whatever the cover. Laid: the spacing at most 20 cm
over the wall less both covers, n = trunc((By - 2 c) / 20) + 2.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_fondazioni_verifica.cpp", "tests/checks/test_plinti_diretti.cpp")


def c_nom(cmin_dur, phi=8):
    return (max(phi, cmin_dur, 10) + 10) / 10.0


XC2, XS3 = 25, 50
# (class c_min,dur or None when the general data's are followed, own cover)
for dur, proprio in ((None, 4), (None, 6), (XC2, 4), (XS3, 4), (XS3, 7)):
    c = proprio if dur is None else max(proprio, c_nom(dur))
    atteso("copriferro del bicchiere (cm)", c, [4.0, 6.0, 4.0, 6.0, 7.0], 1e-12)
# The warning's figures: the model's 4.0 cm against XS3's c_min,dur.
atteso("cmin,dur XS3 (cm)", XS3 / 10.0, 5.0, 1e-12)

Bx = By = 90.0
S, Hb, fyd = 20.0, 120.0, 4500 / 1.15
N, M, T = 40000.0, 200000.0, 1000.0
HO = 3 * M / (2 * Hb) + 5 * T / 4
k = (5 / 6 * Hb) / (0.85 * Bx - S / 2)
HV = HO / 2 * k
atteso("HV (daN)", HV, 2819.549, 1e-3)
A = max(HV / (0.9 * fyd) + 0.5, Hb * HO * 0.5 / (0.9 * Bx * fyd))
assert A < 2 * math.pi * 14 ** 2 / 400
# No embedment depth asked: b = 90 - 40 - 10 = 40, e = M/(N b) = 0.125.
assert 0.1 < M / (N * 40) < 0.15
for c in (3, 6):
    assert (By - 2 * c) / (2 - 1) > 20
    n = math.trunc((By - 2 * c) / 20) + 2
    atteso("barre verticali per parete", n, [6, 5], 0)
