#!/usr/bin/env python3
"""Hand references of a block-formwork lintel end with its axial forces
(test_pareti_cassero.cpp, PareteCassero.TraveConSforzoNormale).

The lintel of pareti_cassero.py section 4: 60 cm high, b = 2 a b / S =
2 x 6 x 8 / 25 = 3.84 cm (the webs' openings), rows of two phi 8 every
25 cm course: 3 rows at 5, 30 and 55 cm from the top, As = 6 x 0.503 =
3.016 cm2. C25/30 fcd = 0.85 x 250 / 1.5, B450C fyd = 4500 / 1.15,
Es = 2e6; parabola-rectangle concrete eps_c2 2, eps_cu 3.5 per mille
(NTC 2018 4.1.2.1.2.1), elastic-plastic steel to eps_ud 67.5 per mille
(4.1.2.1.2.2).

1. Bending with axial force, NTC 2018 4.1.2.3.4.2: plane sections, the
   ultimate strain planes of 4.1.2.3.4.1 (EN 1992-1-1 6.1(5) pivots), the
   moment about mid-height by a fibre integration of the web (strips of
   0.005 cm). With no axial force MRd 298 837.1 daN cm (pareti_cassero.py);
   5 000 daN of tension lower it to 176 580.8, 10 000 daN to 50 318.7;
   beyond the bars' tensile resistance As fyd = 11 801.5 daN no plane
   carries N (no moment at all). A compression is not credited beyond the
   moment with none. At MEd = 2e5 the factor is 1.494 with no axial force
   (the check before, whatever the tension) and 0.883 under 5 000 daN of
   tension (fails); the design raises the course bars to phi 10, MRd
   342 066.9 at that tension.
2. Shear of the end, NTC 2018 4.1.2.3.5.1-2: VRd,c (4.1.23) with
   gamma_c 1.5 and 0.15 sigma_cp b d, sigma_cp = N / Ac <= 0.2 fcd, the
   compression only; the strut with alpha_c = 1 + sigma_cp / fcd for
   sigma_cp <= 0.25 fcd, VRd,max = 0.5 fcd b z alpha_c cot / (1 + cot^2),
   z = 0.9 d, cot 2.5 (the links 2 phi 12 / 22.5 far stronger). An end
   whose envelope gives 2 000 daN and 0 daN of compression keeps the
   resistance at 0 (the least): 4 642.76, not the 4 927.2 that the larger
   compression alone would give.
3. A lintel of a class "N" wall (NTC 2018 §7.2.2, §7.4.1: a non-dissipative
   structure's members within the elastic range) bends by first yield
   (pareti_limite_elastico.my: the lowest row at eps_yd = fyd / Es with the
   edge within eps_c2, or the edge at eps_c2 with the bars elastic): with
   no axial force 224 076.3 (ultimate 298 837.1), under 5 000 daN of
   tension 119 772.4 (ultimate 176 580.8).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_cassero.cpp",)

import math

import numpy as np

fck = 250.0
fcd = 0.85 * fck / 1.5
fyd = 4500.0 / 1.15
Es = 2.0e6
eps_c2, eps_cu, eps_ud = 0.002, 0.0035, 0.0675
dy = 0.005


def area(fi):
    return math.pi * (fi / 20.0) ** 2


def sigma_c(eps):
    return np.where(eps <= 0, 0.0, np.where(eps < eps_c2, fcd * (1 - (1 - eps / eps_c2) ** 2), fcd))


def sigma_s(eps):
    return np.clip(Es * eps, -fyd, fyd)


def mrd(ys, ws, by, ba, N, yG):
    """Ultimate moment about yG, the compressed edge at the top (largest y);
    the neutral-axis depth x from the top edge searched until the plane
    carries N (compression positive). Pivot B (concrete at eps_cu) or A (the
    lowest bar at eps_ud); x < 0: the whole section in tension, the lowest
    bar at eps_ud, the strain turning about it."""
    ytop = ys.max() + 0.5 * dy
    h = ytop - (ys.min() - 0.5 * dy)
    d = ytop - by.min()

    def deformazioni(x):
        if x >= h:  # pivot C
            xc = h * (eps_cu - eps_c2) / eps_cu
            k = eps_c2 / (x - xc)
        elif x > 0:
            et = eps_cu
            if eps_cu * (d - x) / x > eps_ud:
                et = eps_ud * x / (d - x)
            k = et / x
        else:  # the whole section in tension: the lowest bar at eps_ud
            k = eps_ud / (d - x)
        return lambda y: k * (x - (ytop - y))

    def forze(x):
        e = deformazioni(x)
        sc = sigma_c(e(ys)) * ws
        ss = sigma_s(e(by)) * ba
        return sc.sum() + ss.sum(), (sc * (ys - yG)).sum() + (ss * (by - yG)).sum()

    lo, hi = -50 * h, 20 * h
    if forze(lo)[0] > N:  # beyond the tensile resistance: no plane carries N
        return 0.0
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if forze(mid)[0] > N:
            hi = mid
        else:
            lo = mid
    return forze(0.5 * (lo + hi))[1]


H, b = 60.0, 2 * 6.0 * 8.0 / 25.0
ys = np.arange(dy / 2, H, dy)
ws = np.full_like(ys, b * dy)
by = np.array([r for r in (55.0, 30.0, 5.0) for _ in range(2)])  # y up from the bottom
ba = np.full_like(by, area(8))
As = ba.sum()
dd = H - 5.0
atteso("As fyd", As * fyd, 11801.46, 0.005)
M0 = mrd(ys, ws, by, ba, 0.0, H / 2)
M5 = mrd(ys, ws, by, ba, -5000.0, H / 2)
M10 = mrd(ys, ws, by, ba, -10000.0, H / 2)
M12 = mrd(ys, ws, by, ba, -12000.0, H / 2)
print("MRd N 0 %.1f, N -5000 %.1f, N -10000 %.1f, N -12000 %.1f" % (M0, M5, M10, M12))
atteso("MRd N 0", M0, 298837.1, 1494.2)
atteso("MRd N -5000", M5, 176580.8, 882.9)
atteso("MRd N -10000", M10, 50318.7, 251.6)
atteso("MRd N -12000", M12, 0.0, 1e-9)
print("factors at MEd 2e5: %.4f %.4f" % (M0 / 2e5, M5 / 2e5))
atteso("factor N 0", M0 / 2e5, 1.494, 0.01)
atteso("factor N -5000", M5 / 2e5, 0.883, 0.01)
# phi 10 under 5 000 daN of tension: the design's next diameter.
M5_10 = mrd(ys, ws, by, np.full_like(by, area(10)), -5000.0, H / 2)
print("phi 10 MRd N -5000 %.1f factor %.4f" % (M5_10, M5_10 / 2e5))
atteso("phi10 MRd N -5000", M5_10, 342066.9, 1710.3)

# ---- 2. shear at the least compression of the end
zz, cot = 0.9 * dd, 2.5
for N in (0.0, 2000.0):
    scp = min(N / (b * H), 0.2 * fcd)
    alfa = 1 + N / (b * H) / fcd
    VRdmax = 0.5 * fcd * b * zz * alfa * cot / (1 + cot * cot)
    print("N %.0f sigma_cp %.3f alpha_c %.5f VRd,max %.2f" % (N, N / (b * H), alfa, VRdmax))
    atteso("VRd,max", VRdmax, [4642.76, 4927.2], 24.64)

# ---- 3. first yield of the same lintel (class "N")
import contextlib  # noqa: E402
import io  # noqa: E402

_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
with contextlib.redirect_stdout(io.StringIO()):
    from pareti_limite_elastico import my  # noqa: E402
righe = [(y, 2 * area(8)) for y in (55.0, 30.0, 5.0)]
for N, atteso_my in ((0.0, 224076.3), (-5000.0, 119772.4)):
    v = my(N, H, b, righe, fcd, fyd, Es)[0]
    print("first yield N %.0f: %.1f" % (N, v))
    atteso("first yield", v, [224076.3, 119772.4], 1.1)
