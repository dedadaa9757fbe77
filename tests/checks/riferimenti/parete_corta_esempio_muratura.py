#!/usr/bin/env python3
"""Hand check of the masonry example's upper short wall
(test_pareti_muratura_esempio.cpp, PareteCortaDelPianoAltoAMano).

Independent of the program; units daN, cm, daN/cm2; moments in daN*m where
marked.

The wall: 2-3 of the upper storey (x = 800), 600 x 30 cm, no openings, 300
cm high; the floors span between the long walls, so it carries no floor,
only its own weight and, at its head, the roof's ring beam: 30 x 24 cm of
concrete at 2500 daN/m3 = 1.8 daN/cm, 1080 daN over its 600 cm. Masonry of
solid clay bricks with mortar M10: fk = 60, fvk0 = 3 daN/cm2, gammaM = 2.

The forces are those of the program's linear analysis at the wall's foot
and head in the SLV envelope row that governs each check (inputs, copied
from the check record).

Checks (new building, NTC 2018 §7.8.2.2):
- in-plane bending, §7.8.2.2.1, (7.8.2):
  Mu = (l^2 t s0 / 2)(1 - s0 / (0.85 fd)), s0 = N / (l t), fd = fk / gammaM;
- sliding, §7.8.2.2.2: Vt = l' t (fvk0 + 0.4 sn) / gammaM, sn = N / (l' t),
  l' = l within the kern (e = M / N <= l / 6), else 3 (l/2 - e).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ test that keeps the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_muratura_esempio.cpp",)

l, t = 600.0, 30.0
fk, fvk0, gM = 60.0, 3.0, 2.0
fd = fk / gM


def bending(N, M_daNm):
    s0 = N / (l * t)
    Mu = l * l * t * s0 / 2 * (1 - s0 / (0.85 * fd)) / 100
    return Mu, Mu / M_daNm


def sliding(N, M_daNm, V):
    e = abs(M_daNm * 100 / N)
    lc = l if e <= l / 6 else max(0.0, 3 * (l / 2 - e))
    if lc <= 0:
        return e, 0.0, 0.0, 0.0
    Vt = lc * t * (fvk0 + 0.4 * N / (lc * t)) / gM
    return e, lc / l, Vt, Vt / V


# (N, M daN m, V) at the foot and at the head, bending and sliding rows alike.
casi = (
    ("foot", 11978.7832, 8954.67285, 9930.53418),
    ("head", 1457.11877, 1168.94482, 7053.98389),
)
for nome, N, M, V in casi:
    Mu, rb = bending(N, M)
    e, f, Vt, rs = sliding(N, M, V)
    print(f"{nome}: s0 {N / (l * t):.6f}  Mu {Mu:.6f} daN m  ratio {rb:.9g};"
          f"  e {e:.3f} cm  l'/l {f:.6f}  Vt {Vt:.5f} daN  ratio {rs:.9g}")
    atteso("Mu", Mu, [34998.5, 4357.47949], 0.04)
    atteso("bending ratio", rb, [3.90840626, 3.72770309], 4e-6)
    atteso("l'/l", f, [1.0, 1.0], 1e-9)
    atteso("Vt", Vt, [29395.7559, 27291.4238], 0.03)
    atteso("sliding ratio", rs, [2.96013832, 3.86893773], 4e-6)

# Why the ring beam: at the head the wall's own weight above the cut is
# about 430 daN of the head's compression; with it alone the head's moment
# lies beyond the kern and sliding has little compressed length left. Last
# stop's head forces, before the ring beam: N 430.02, M 1201.26 daN m,
# V 6213.03 daN: e 279.4 cm, l' 62 cm, ratio 0.46.
e, f, Vt, rs = sliding(430.02, 1201.26, 6213.03)
print(f"head without the ring beam: e {e:.1f} cm  l' {f * l:.1f} cm  Vt {Vt:.1f} daN  ratio {rs:.3f}")
