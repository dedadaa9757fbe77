#!/usr/bin/env python3
"""Hand references of the capacity-design shear of a block-formwork lintel
of a dissipative wall (test_pareti_cassero.cpp,
PareteCassero.TraveGerarchiaResistenze).

The lintel of pareti_cassero_trave_assiale.py: 60 cm high, b = 3.84 cm (the
webs' openings), rows of two phi 8 every 25 cm course (3 rows), the cores'
vertical bars 2 phi 12 every 22.5 cm as its links, C25/30 and B450C.

1. Capacity design, NTC 2018 §7.4.4.1.1 applied to the coupling beams of
   §7.4.4.6 (EN 1998-1 5.5.3.5): VEd = gamma_Rd (MRd,1 + MRd,2) / l, each
   end's MRd the largest ultimate moment of its section (NTC 2018
   4.1.2.3.4.2, parabola-rectangle, the fibre integration of the other
   script) at no axial force and at its own axial forces (a compression
   credited, a tension never lowering it: the ends can develop the larger).
   The gravity share is in the analysis shear, kept when larger:
   VEd = max(V, gamma_Rd sum MRd / l). gamma_Rd 1.2 class A, 1.1 class B,
   1.0 otherwise, as the wall's ordinary lintels.
2. The shear check of the end, NTC 2018 4.1.2.3.5.1-2 as in the other
   script: VRd = max(VRd,c, min(VRd,s, VRd,max)); the links far stronger,
   the strut governs: VRd,max = 0.5 fcd b z alpha_c cot / (1 + cot^2),
   z = 0.9 d, cot 2.5 where VEd is under it, cot 1 where VEd is above its
   largest (the cases keep away from the search between).
"""
import contextlib
import io
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_cassero.cpp",)

import numpy as np  # noqa: E402

with contextlib.redirect_stdout(io.StringIO()):
    from pareti_cassero_trave_assiale import area, mrd, fcd, fyd  # noqa: E402

H, b = 60.0, 2 * 6.0 * 8.0 / 25.0
dy = 0.005
ys = np.arange(dy / 2, H, dy)
ws = np.full_like(ys, b * dy)
by = np.array([r for r in (55.0, 30.0, 5.0) for _ in range(2)])
ba = np.full_like(by, area(8))
dd = H - 5.0
z = 0.9 * dd
Asw, s = 2 * area(12), 22.5


def mrd_cap(assiali):
    return max(mrd(ys, ws, by, ba, N, H / 2) for N in [0.0] + list(assiali))


def vrd(VEd, N):
    N = max(0.0, N)
    alfa = 1 + N / (b * H) / fcd
    vmax = lambda c: 0.5 * fcd * b * z * alfa * c / (1 + c * c)  # noqa: E731
    if VEd <= vmax(2.5):
        c = 2.5
    else:
        assert VEd >= vmax(1.0), "case in the search between"
        c = 1.0
    vrds = z * Asw / s * fyd * c
    return min(vrds, vmax(c))


# (name, gerarchia, gamma, l, end 0 (V, N), end 1 (V, N))
casi = [
    ("not dissipative", False, 1.0, 100.0, (4000.0, 0.0), (4000.0, 0.0)),
    ("class B span 150", True, 1.1, 150.0, (4000.0, 0.0), (4000.0, 0.0)),
    ("class A span 100 fails", True, 1.2, 100.0, (4000.0, 0.0), (4000.0, 0.0)),
    ("analysis shear larger", True, 1.0, 300.0, (4000.0, 0.0), (4000.0, 0.0)),
    ("compression credited, tension not", True, 1.1, 160.0, (4000.0, 2000.0), (4000.0, -5000.0)),
]
for nome, ger, g, l, e0, e1 in casi:
    m0, m1 = mrd_cap([e0[1]]), mrd_cap([e1[1]])
    vg = g * (m0 + m1) / l if ger else 0.0
    for k, (V, N) in enumerate((e0, e1)):
        ved = max(V, vg)
        r = vrd(ved, N)
        print("%s end %d: MRd %.1f %.1f VEd,cap %.2f VEd %.2f VRd %.2f FS %.4f %s" %
              (nome, k, m0, m1, vg, ved, r, r / ved, "ok" if r >= ved else "fails"))
        # One pass per end, the cases in order.
        atteso("VEd,cap", vg, [0.0, 0.0, 4382.94, 4382.94, 7172.09, 7172.09, 1992.25, 1992.25, 4401.96,
                               4401.96], 0.05)
        atteso("VEd", ved, [4000, 4000, 4382.94, 4382.94, 7172.09, 7172.09, 4000, 4000, 4401.96, 4401.96], 0.05)
        atteso("VRd", r, [4642.76, 4642.76, 4642.76, 4642.76, 6732.0, 6732.0, 4642.76, 4642.76, 4927.24,
                          4642.76], 0.05)
atteso("MRd N 2000", mrd_cap([2000.0]), 341447.4, 0.05)
atteso("MRd N -5000 for the capacity", mrd_cap([-5000.0]), 298837.1, 0.05)

# ---- 3. the example's block lintels (PareteCasseroEsempio.TraviGerarchiaResistenze)
# The same block (b 3.84, course 25): 70 cm high, 3 rows at 10, 35, 60 cm;
# 90 cm high, 4 rows at 7.5, 32.5, 57.5, 82.5 cm; two bars a row. Each end
# develops at least its moment with no axial force (a compression only
# raises it), so VEd,cap >= gamma_Rd 2 MRd(N = 0) / l: the bound the test
# keeps for every end, l 120 and 90 cm.
for Hx, righe, fi in ((70.0, (10.0, 35.0, 60.0), 8), (90.0, (7.5, 32.5, 57.5, 82.5), 8),
                      (90.0, (7.5, 32.5, 57.5, 82.5), 10)):
    ysx = np.arange(dy / 2, Hx, dy)
    wsx = np.full_like(ysx, b * dy)
    byx = np.array([Hx - r for r in righe for _ in range(2)])
    bax = np.full_like(byx, area(fi))
    m0 = mrd(ysx, wsx, byx, bax, 0.0, Hx / 2)
    print("H %.0f phi %d: MRd(N 0) %.1f; bound l 120: B %.2f A %.2f; l 90: B %.2f A %.2f" %
          (Hx, fi, m0, 1.1 * 2 * m0 / 120, 1.2 * 2 * m0 / 120, 1.1 * 2 * m0 / 90, 1.2 * 2 * m0 / 90))
    atteso("example MRd(N 0)", m0, [321035.6, 590612.3, 849882.9], 0.05)
