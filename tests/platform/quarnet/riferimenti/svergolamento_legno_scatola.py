#!/usr/bin/env python3
"""Lateral-torsional buckling of a timber beam at the corners of a seismic
box, by hand, for test_verifiche_membrature.cpp
(VerificaLegno.SvergolamentoAgliAngoliDellaScatola).

GL24h 80 x 400, simply supported over l = 6 m, nine sections. The
combination is G + Ex: G the static part S, a uniform load whose moment is
parabolic, 16 kNm at midspan; Ex solved by modes, its moment's magnitude
3 kNm at midspan falling linearly to 0 at the supports. The modal response
keeps no sign, section by section (NTC 2018 §7.3.5, §7.3.3.3): the diagram
S + |E| of one sense held along the beam is only one of the diagrams the
box allows, and no shape of EN 1995-1-1 Table 6.1 can be read from the box.
It takes the table's largest length, the constant moment's factor with the
load on the compression edge: lef = 1.0 l + 2h.

EN 1995-1-1 6.3.3 (6.30), (6.31), (6.33), (6.34) as in
svergolamento_legno.py: sigma_m,crit = pi sqrt(E0,05 Iz G0,05 Itor) /
(lef Wy), lambda = sqrt(fm,k / sigma_m,crit), kcrit; bending alone
sigma_m,d <= kcrit fm,d, fm,d = kmod kh fm,k / gamma_M (kmod 0.80 medium
term, kh = (600/h)^0.1, gamma_M 1.45 glulam, NTC 2018 Tab. 4.4.III).

Before, the corner S + |E| read as parabola plus triangle (a uniform load
with a force at midspan: 0.9 l + 2h = 6.2 m) passed at 19 kNm; with the box
read as it is, 6.8 m, it fails.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/quarnet/test_verifiche_membrature.cpp",)

fmk, E0mean, E005, Gmean = 24.0, 11500.0, 9600.0, 650.0
kmod, gM = 0.80, 1.45
b, h, l = 80.0, 400.0, 6000.0


def kcrit(le):
    Iz = h * b ** 3 / 12
    r = b / h
    Itor = (1 / 3 - 0.21 * r * (1 - r ** 4 / 12)) * h * b ** 3
    G005 = Gmean * E005 / E0mean
    Wy = b * h * h / 6
    scrit = math.pi * math.sqrt(E005 * Iz * G005 * Itor) / (le * Wy)
    lam = math.sqrt(fmk / scrit)
    return 1.0 if lam <= 0.75 else 1.56 - 0.75 * lam if lam <= 1.4 else 1 / lam ** 2


fmd = kmod * min((600 / h) ** 0.1, 1.1) * fmk / gM
Wy = b * h * h / 6
xs = [j / 8 for j in range(9)]
S = [16.0 * 4 * x * (1 - x) for x in xs]          # kNm
E = [3.0 * (1 - abs(2 * x - 1)) for x in xs]      # kNm, magnitude
piu = [s + e for s, e in zip(S, E)]
meno = [s - e for s, e in zip(S, E)]


def rapporto(m, le):
    return max(abs(v) for v in m) * 1e6 / Wy / (kcrit(le) * fmd)


# The old reading: each sense's diagram as a uniform load with a force at
# midspan (the least-squares fit of the two lines within 5 %), 0.9 l + 2h.
vecchio = max(rapporto(piu, 0.9 * l + 2 * h), rapporto(meno, 0.9 * l + 2 * h))
print(f"one sense held: S+|E| peak {max(piu):.2f} kNm, kcrit(6200) {kcrit(6200):.5f}, ratio {vecchio:.5f} (passes)")
atteso("kcrit 6200", kcrit(0.9 * l + 2 * h), 0.6766, 5.05e-06)
atteso("old ratio", vecchio, 0.95460, 5.05e-06)
nuovo = max(rapporto(piu, 1.0 * l + 2 * h), rapporto(meno, 1.0 * l + 2 * h))
print(f"the box: lef 6800, kcrit {kcrit(6800):.5f}, ratio {nuovo:.5f} (fails)")
atteso("kcrit 6800", kcrit(1.0 * l + 2 * h), 0.63484, 5.05e-06)
atteso("new ratio", nuovo, 1.01739, 5.05e-06)
