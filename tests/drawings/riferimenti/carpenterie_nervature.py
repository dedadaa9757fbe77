"""The transverse ribs of two floor panels on a formwork plan worked by hand,
for tests/drawings/test_carpenterie_solai.cpp
(NervatureTrasversaliOltreICinqueMetri).

Both panels are 1100 long along their joists (x) and 400 across (y); the
strips run from a support at x = 0 to one at x = 1100. The check's entry:
solid bands 30 at the first support and 40 at the second, semi-solid band
80 at the first and none at the second.

Ribs (one a 5 m of joist span, evenly spaced, symmetric about the panel's
middle along the joists; k = trunc(W / 500), spacing W / (k + 1); centres
middle + (j - (k + 1) / 2) spacing, j = 1..k):

- joist-and-block floor 20+4 (kind 1), joists at 50, 10 wide; the span
  between the solid bands W' = 1100 - 30 - 40 = 1030, k = 2, spacing
  343.333, centres 550 -+ 171.667; a rib is a joist wide (10): the block
  rows, 8 of them between the 9 joists, break into 3 pieces each,
  30 (80 on alternate rows) .. 373.333, 383.333 .. 716.667,
  726.667 .. 1060;
- cast block floor (kind 0) of the fixed module (joists 11 at 60, rows 49):
  over the whole 1100, k = 2, spacing 366.667, centres 550 -+ 183.333; the
  two edges of each rib at -+ 11 / 2: x = 361.167, 372.167, 727.833,
  738.833, drawn across each of the panel's 8 strips (the joist axis on
  the panel's middle line y = 600: strips from 5.5 + 60 i to 54.5 + 60 i
  on either side, the fourth cut by the panel's edge at 200: 14.5 wide):
  32 edges, 24 of 49 and 8 of 14.5.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_carpenterie_solai.cpp",)


def centri(meta, W):
    k = math.trunc(W / 500)
    if k <= 0:
        return []
    passo = W / (k + 1)
    return [meta + (j - (k + 1) / 2) * passo for j in range(1, k + 1)]


# Kind 1.
C, D, E = 30.0, 40.0, 80.0
L, R1 = 1100.0, 10.0
Wr = L - C - D
c1 = centri(L / 2, Wr)
atteso("nervature del solaio a travetti", len(c1), 2)
print("interasse delle nervature a travetti", Wr / 3)
pezzi_inizio = [C, c1[0] + R1 / 2, c1[1] + R1 / 2]
pezzi_fine = [c1[0] - R1 / 2, c1[1] - R1 / 2, L - D]
atteso("inizio riga alterna", max(C, E), 80.0)
for v in pezzi_inizio:
    atteso("inizio pezzo", v, [30.0, 383.333, 726.667], 1e-3)
for v in pezzi_fine:
    atteso("fine pezzo", v, [373.333, 716.667, 1060.0], 1e-3)
travetti = math.floor(400 / 50) + 1
atteso("travetti", travetti, 9)
atteso("pezzi di riga", (travetti - 1) * 3, 24)

# Kind 0.
R0 = 11.0
c0 = centri(L / 2, L)
print("interasse delle nervature gettate", L / 3)
bordi = sorted(x for c in c0 for x in (c - R0 / 2, c + R0 / 2))
for v in bordi:
    atteso("bordo nervatura", v, [361.167, 372.167, 727.833, 738.833], 5e-4)
strisce = []
for s in (1, -1):
    t = 5.5
    while t < 200 - 0.01:
        a, b = t, min(t + 49, 200)
        strisce.append(b - a)
        t += 60
atteso("strisce", len(strisce), 8)
atteso("bordi di nervatura", len(strisce) * 4, 32)
atteso("bordi pieni", sum(1 for w in strisce if abs(w - 49) < 1e-9) * 4, 24)
atteso("bordi della striscia di bordo", [w for w in strisce if w < 49][0], 14.5)
atteso("bordi corti", sum(1 for w in strisce if abs(w - 14.5) < 1e-9) * 4, 8)
