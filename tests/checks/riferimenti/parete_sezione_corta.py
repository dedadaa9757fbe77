#!/usr/bin/env python3
"""Walls: a section too short for its two end rows of vertical bars, for
test_pareti_regole.cpp (RegolePareti.SezioneCortaSenzaFileDiBarre).

The section engine lays the rows from the end rows' axes, at c from each
end, n intervals of at most sMax apart: spacing (L - 2c)/(n + 1), negative
below twice the cover. The rows must stand at least phi + max(phi, 2 cm)
apart, axis to axis (EN 1992-1-1 8.2(2): clear distance between bars at
least max(k1 phi, dg + k2, 20 mm), k1 = 1); a section that cannot hold
them gets no layout.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_regole.cpp",)


def interasse(L, c, s_max):
    n = 0
    while (L - c) / (n + 1) > s_max:
        n += 1
    return (L - 2 * c) / (n + 1), n + 2


def distanza_minima(fi_mm):
    phi = fi_mm / 10
    return phi + max(phi, 2.0)


C = 5.0
# L (cm), fi (mm): shorter than twice the cover; Ø10 2.9 and 3 cm between
# the rows; Ø26 5.1 and 5.2 cm.
casi = [(8.0, 10), (12.9, 10), (13.0, 10), (15.1, 26), (15.2, 26)]
atteso("distanza minima Ø10", distanza_minima(10), 3.0)
atteso("distanza minima Ø26", distanza_minima(26), 5.2)
atteso("interasse del motore prima, L = 8", interasse(8.0, C, 30)[0], -2.0)
for L, fi in casi:
    s, righe = interasse(L, C, 30)
    entra = L - 2 * C >= distanza_minima(fi) - 1e-9
    atteso(f"L = {L}, Ø{fi}: le file entrano", int(entra), [0, 0, 1, 0, 1])
    print(f"L={L} c={C} fi={fi}: spacing {s:+.2f} cm in {righe} rows, fits={entra}")
