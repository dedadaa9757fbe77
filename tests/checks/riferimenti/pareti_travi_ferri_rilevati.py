#!/usr/bin/env python3
"""The lintels of an existing wall with openings checked, under an
assessment, on the wall's grids found on site (or the least the code asks)
over their own stretch (tests/checks/test_pareti_ferri_rilevati.cpp).

The grids are the lintel's bars, as the wall's vertical bars are the shear
bars of a block wall's lintels: the horizontal rows its longitudinal bars,
the vertical bars (two legs a row, at the faces) its stirrups; the weakest
grid of each kind the stretch meets (least phi^2/s). The record keeps no
height of the rows: only the outermost row at each edge is a chord (its
two bars), its axis one spacing inside the least cover, d = h - c -
phi_h/20 - s_h (a row lies within every spacing); a lintel where d <= h/2
holds no two chords to count on and is refused.

Bending: the lesser of As fyd 0.9 d and the plane-section resistance at
each axial force (NTC 2018 §4.1.2.3.4.2, sezione_parete_ca.mrd). Shear with
stirrups (NTC 2018 §4.1.2.3.5.2): VRsd = 0.9 d Asw/s fyd cot(theta), VRcd =
0.9 d b nu fcd cot / (1 + cot^2), nu = 0.5, cot where the two meet within
[1, 2.5]; VRd the lesser. Units cm, daN.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from sezione_parete_ca import mrd  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_ferri_rilevati.cpp",)

fcd = 0.85 * 250 / 1.5
fyd = 4400 / 1.2
Es, eud = 2e6, 0.054
C = 3.0


def A(fi):
    return math.pi * (fi / 20) ** 2


def trave(h, b, fiH, sH, fiV, sV, N):
    d = h - C - fiH / 20 - sH
    if not d > h / 2:
        return None
    As = 2 * A(fiH)
    leva = As * fyd * 0.9 * d
    barre = [(h - d, As), (d, As)]
    Mn, _ = mrd(N, h, b, barre, fcd, fyd, Es, eud, 1.0)
    asw = 2 * A(fiV)
    c2 = 0.5 * fcd * b * sV / (asw * fyd) - 1
    cot = min(max(math.sqrt(c2) if c2 > 0 else 0.0, 1.0), 2.5)
    z = 0.9 * d
    VRs = z * asw / sV * fyd * cot
    VRc = z * b * 0.5 * fcd * cot / (1 + cot * cot)
    return d, min(leva, Mn), leva, Mn, cot, VRs, VRc, min(VRs, VRc)


# 1. A lintel 90 x 20 over a door 100 wide, in the middle zone of the found
#    record (vertical 12/20, horizontal 8/20), class "N": at N 0, at
#    30 000 daN of compression and at 5 000 of tension.
for N in (0.0, 30000.0, -5000.0):
    d, M, leva, Mn, cot, VRs, VRc, VRd = trave(90, 20, 8, 20, 12, 20, N)
    print(f"N {N}: d {d:.2f}, MRd {M:.1f} (lever {leva:.1f}, section {Mn:.1f}), cot {cot:.4f}, "
          f"VRsd {VRs:.1f}, VRcd {VRc:.1f}")
    atteso("d", d, 66.6, 1e-9)
    atteso("MRd", M, [220947.0, 220947.0, 105387.2], 0.1)
    atteso("cot", cot, 1.554415, 1e-6)
    atteso("VRd", VRd, 38637.4, 0.1)
# The direct cases: at N 0, M 150 000 and V 20 000 it passes; M 300 000
# fails its bending, V 50 000 its shear; at 5 000 of tension M 150 000
# fails its bending.
atteso("bending at M 150 000", 220947.0 / 150000, 1.47298, 1e-5)
atteso("shear at V 20 000", 38637.4 / 20000, 1.93187, 1e-5)
atteso("bending fails at M 300 000", 220947.0 / 300000, 0.736490, 1e-6)
atteso("shear fails at V 50 000", 38637.4 / 50000, 0.772748, 1e-6)
atteso("bending in tension fails", 105387.2 / 150000, 0.702581, 1e-6)
# 2. A lintel 40 deep: d = 40 - 23.4 = 16.6 <= 20, refused.
assert trave(40, 20, 8, 20, 12, 20, 0.0) is None
