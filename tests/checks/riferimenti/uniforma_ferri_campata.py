#!/usr/bin/env python3
"""Evening out the designed bars of a beam span, by hand.

Reference for test_progetto_travi_trave.cpp (UniformaFerriCampataCa). A
span of 400 cm in two elements of five check sections each (x = 0, 50,
..., 200 and 200, ..., 400: the end of the first and the start of the
second are one station). A bar needed at a section is anchored past it
(EN 1992-1-1 9.2.1.3 (2): the tension bars run on by the shifted moment
line a_l and their anchorage beyond the section where they are needed;
NTC 2018 4.1.6.1.4), so each section takes the most bars of its station and
of the neighbouring stations each way; one diameter per bar set along the
span, the largest the design chose; the top face keeps at least the two
continuous bars. Each face: two corner bars plus the main bars; area of n
bars of d mm n pi (d/20)^2 cm2.

Designed main counts (bottom, top) per section: first element (0,3),
(1,1), (2,0), (3,0), (3,0); second (2,0), (2,0), (1,0), (0,1), (0,3).
Diameters: main 14 mm, corner 14 mm everywhere except the second
element's second section (main 18, corner 16).
Checked: the counts after, and at three sections (x = 50, 200, 350 cm)
the area after against the designed (required) area.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_progetto_travi_trave.cpp",)


def area(n, d):
    return n * math.pi * (d / 20.0) ** 2


inf = [0, 1, 2, 3, 3, 2, 2, 1, 0, 0]
sup = [3, 1, 0, 0, 0, 0, 0, 0, 1, 3]
stazione = [0, 1, 2, 3, 4, 4, 5, 6, 7, 8]
main = [14] * 10
spig = [14] * 10
main[6], spig[6] = 18, 16


def uniforma(conti):
    st = [0] * 9
    for c, k in zip(conti, stazione):
        st[k] = max(st[k], c)
    out = []
    for k in stazione:
        out.append(max(st[max(k - 1, 0):k + 2]))
    return out


inf2 = uniforma(inf)
sup2 = [max(c, 2) for c in uniforma(sup)]
print("bottom", inf2)
print("top", sup2)
dm, ds = max(main), max(spig)
for i in (1, 4, 8):
    richiesta = area(2, spig[i]) + area(inf[i], main[i])
    dopo = area(2, ds) + area(inf2[i], dm)
    richiesta_s = area(2, spig[i]) + area(sup[i], main[i])
    dopo_s = area(2, ds) + area(sup2[i], dm)
    print(f"section {i}: bottom {richiesta:.4f} -> {dopo:.4f}, top {richiesta_s:.4f} -> {dopo_s:.4f}")
    atteso("bottom after", dopo, [9.1106, 11.6553, 6.5659], 5e-4)
    atteso("top after", dopo_s, [11.6553, 9.1106, 11.6553], 5e-4)
    assert dopo >= richiesta and dopo_s >= richiesta_s
