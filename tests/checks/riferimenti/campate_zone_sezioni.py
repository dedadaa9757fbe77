#!/usr/bin/env python3
"""Hand references of CampateEsercizioSezioni.CampataNonVerificataPeggioreDiOgniZona
(tests/checks/test_campate_esercizio_sezioni.cpp): which check section of a
failed RC span the record keeps in each of its three entries.

A span that fails keeps, for each zone of the span, the section of least
ratio (capacity over demand) found in it, a section on a zone's end
belonging to both and the first of equal ratios kept: zones are the thirds
0-L/3, L/3-2L/3, 2L/3-L, or, under a seismic assessment, 0-5L/18,
5L/18-13L/18, 13L/18-L. Eleven sections every 60 cm (L = 600) with the
given ratios; the damage limit state by its own ratios.

The nine-section span of the same test file (600 cm, q = 25 daN/cm,
4 phi 16 at the bottom everywhere, campate_esercizio_sezioni.py) passes its
rare-combination stresses everywhere; by symmetry the section x = 150 has
the ratio of x = 450 (M(150) = M(450)), and the worst of each third is
x = 150, 300, 450.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_campate_esercizio_sezioni.cpp",)

x = [60.0 * i for i in range(11)]
slu = [0.9, 1.5, 1.2, 0.8, 2.0, 1.1, 1.9, 0.7, 1.3, 1.4, 0.95]
sld = [1.9, 1.8, 1.7, 1.6, 1.5, 1.4, 1.3, 1.2, 1.1, 1.0, 1.05]
L = x[-1]


def scelte(ratios, ends):
    out = []
    for z in range(3):
        a, b = ends[z], ends[z + 1]
        best, idx = None, None
        for i, xi in enumerate(x):
            if round(a * 100) <= round(xi * 100) <= round(b * 100) and (best is None or ratios[i] < best):
                best, idx = ratios[i], i
        out.append(idx)
    return out


terzi = [0, L / 3, 2 * L / 3, L]
pga = [0, 5 * L / 18, 13 * L / 18, L]
# Each pass takes the next value: the thirds' three zones, then the
# assessment's.
for ends in (terzi, pga):
    s = scelte(slu, ends)
    t = scelte(sld, ends)
    for z in range(3):
        atteso("x della sezione SLU della zona", x[s[z]], [180.0, 300.0, 420.0, 0.0, 420.0, 600.0], 1e-9)
        atteso("rapporto SLD della zona", sld[t[z]], [1.6, 1.3, 1.0, 1.7, 1.2, 1.0], 1e-9)
atteso("terzi, zona 0, SLU", slu[scelte(slu, terzi)[0]], 0.8, 1e-9)
atteso("terzi, zona 1, SLU", slu[scelte(slu, terzi)[1]], 1.1, 1e-9)
atteso("terzi, zona 2, SLU", slu[scelte(slu, terzi)[2]], 0.7, 1e-9)


def momento(xx):
    return 25.0 * xx * (600.0 - xx) / 2


atteso("M(150) = M(450)", momento(150.0), 843750.0, 1e-9)
atteso("M(300)", momento(300.0), 1125000.0, 1e-9)
