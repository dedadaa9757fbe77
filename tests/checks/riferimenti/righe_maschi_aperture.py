#!/usr/bin/env python3
"""Rows of a pier's uniform vertical bars for a designed spacing, by hand
(tests/checks/test_pareti_aperture_progetto.cpp, RigheVerticaliNonPiuLarghe).

Pier 300 x 30 cm, cover 3 cm, horizontal bars phi 8, vertical phi 12: the
end rows' axes at a = 3 + 0.8 + 0.6 = 4.4 cm from the ends, the rows laid
evenly over L - 2a = 291.2 cm. A designed spacing s asks at least
(L - 2a) / s spaces: a fractional count goes up, else the laid spacing
(L - 2a) / n passes s and the bars fall short of the design (NTC 2018
par. 7.4.6.2.4: the largest spacing of the vertical bars is a limit, and
the least area is reached only with the rows designed). A spacing a
rounding (1e-9) off a whole count keeps that count.
The section engine counts its spaces over L - a and lays them over L - 2a:
the spacing handed to it is (L - a) / n, a hair over (1e-5).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_aperture_progetto.cpp",)

L, a = 300.0, 3 + 0.8 + 0.6
u = L - 2 * a
atteso("luce utile [cm]", u, 291.2, 1e-12)
# (designed spacing, rows, laid spacing)
casi = [
    (28.0, 12, u / 11),            # 10.4 spaces: 11 (before: 10, laid 29.12 > 28)
    (u / 10, 11, 29.12),           # a whole count
    (u / 10 * (1 + 1e-9), 11, 29.12),
    (u / 10 * (1 - 1e-9), 11, 29.12),
    (u / 10.6, 12, u / 11),        # 10.6 spaces: 11 as before
    (66.0, 6, u / 5),              # 4.41 spaces: 5 (before: 4, laid 72.8)
]
for s, righe, posato in casi:
    n = math.ceil(u / s - 1e-6)
    assert n + 1 == righe and abs(u / n - posato) < 1e-9, (s, n + 1, u / n)
    atteso("righe", n + 1, [12, 11, 11, 11, 12, 6], 0)
    atteso("passo posato [cm]", u / n, [26.472727, 29.12, 29.12, 29.12, 26.472727, 58.24], 1e-6)
    assert u / n <= s * (1 + 1e-9)
    print("s %.6f: righe %d, posato %.6f, motore %.6f; prima righe %d posato %.4f"
          % (s, n + 1, u / n, (L - a) / n * (1 + 1e-5), round(u / s) + 1, u / round(u / s)))
