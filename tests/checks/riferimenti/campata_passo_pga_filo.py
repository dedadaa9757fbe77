#!/usr/bin/python3
"""Reference figures of test_campate_barre_passo_pga.cpp: the governing
section of a first-storey span of the framed example at a step of the PGA
search (lambda = 2.5), checked bar by bar. Plain Python with numpy.

Beam 30 x 50 cm, C25/30, B450C; clear cover of the stirrups 3 cm, stirrups
D8. At the column's face (x = 0) 7 D22 run over the top, their ends
anchored in the column short of a full design anchorage length: they
develop 23.8982 cm2 of their 7 * 3.8013 = 26.6093 (a bar develops its force
linearly over lbd, NTC 2018 §4.1.2.1.1.4, EN 1992-1-1 9.2.1.3 (3)), each
bar the same share; the bottom face, 7 D22 as well, develops 26.3440 cm2
there (compressed under the hogging moment).

Layers (EN 1992-1-1 8.2, NTC 2018 §4.1.6.1.4): clear spacing max(fi, 20 mm)
= 22 mm; a layer holds floor((10 (B - 2 c) - 2 fi_st - fi) / (fi + s)) + 1
= 5 bars: 5 D22 with their axes 3 + 0.8 + 1.1 = 4.9 cm from the face, 2 at
4.9 + 4.4 = 9.3 cm, on either face.

Bending (NTC 2018 §4.1.2.3.4.1, §4.1.2.3.4.2): parabola-rectangle concrete
fcd = 0.85 fck / 1.5, eps_c2 2, eps_cu 3.5 per mille; steel elastic-perfectly
plastic fyd = fyk / 1.15 to eps_ud 67.5 per mille; N = 0. The hogging moment
at the face, shifted by a1 (§4.1.2.3.5.2), as the step's combinations give
it: MEd = -4074311 daN cm. Ratio MRd / |MEd|.

The span's own sections with their counts (the rule of the steps before)
pass: that check reads no bar's end.
"""
import math
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_campate_barre_passo_pga.cpp",)

fck, fyk = 250.0, 4500.0  # daN/cm2
fcd = 0.85 * fck / 1.5
fyd = fyk / 1.15
Es = 2.0e6
ec2, ecu, eud = 0.002, 0.0035, 0.0675
B, H = 30.0, 50.0
fi, fi_st, cop = 2.2, 0.8, 3.0
s_netto = max(fi, 2.0)
per_strato = math.floor((10 * (B - 2 * cop) - 20 * fi_st - 10 * fi) / (10 * (fi + s_netto))) + 1
atteso("barre per strato", per_strato, 5, 0)
a0 = cop + fi_st + fi / 2
a1 = a0 + fi + s_netto

NS = 4000
_I = np.arange(NS + 1, dtype=float)
_W = np.where((_I == 0) | (_I == NS), 1.0, np.where(_I % 2 == 1, 4.0, 2.0))
_Z = _I * (H / NS)


def sigc(e):
    r = e / ec2
    return np.where(e <= 0, 0.0, np.where(e < ec2, fcd * (2 * r - r * r), fcd))


def sigs(e):
    return max(-fyd, min(fyd, Es * e))


def forze(k, barre, dt):
    """Strain plane by its depth of neutral axis k (cm from the compressed
    edge): the deepest tension bars at dt reach eps_ud or the edge eps_cu,
    whichever first. N (compression positive) and M about mid-depth."""
    et = min(ecu, eud * k / (dt - k)) if k < dt else ecu
    eps = lambda z: et * (k - z) / k
    f = _W * sigc(eps(_Z)) * B * (H / NS) / 3
    N = float(np.sum(f))
    M = float(np.sum(f * (H / 2 - _Z)))
    for z, A in barre:
        s = sigs(eps(z)) * A
        N += s
        M += s * (H / 2 - z)
    return N, M


def MRd(As_t, As_c):
    """The hogging resistance: the top face (in tension) at z = H - a from
    the compressed bottom edge, 5/7 of each face's steel in its first layer,
    2/7 in the second."""
    barre = [(H - a0, As_t * 5 / 7), (H - a1, As_t * 2 / 7), (a0, As_c * 5 / 7), (a1, As_c * 2 / 7)]
    dt = H - a0
    lo, hi = 1e-3, H
    for _ in range(80):
        k = 0.5 * (lo + hi)
        if forze(k, barre, dt)[0] < 0:
            lo = k
        else:
            hi = k
    return forze(0.5 * (lo + hi), barre, dt)[1]


A22 = math.pi * fi ** 2 / 4
as_sup, as_inf = 23.8982, 26.3440
MEd = -4074311.0
print(f"7 D22: {7 * A22:.4f} cm2, developed at the face {as_sup:.4f} ({as_sup / (7 * A22):.4f})")
mrd = MRd(as_sup, as_inf)
r = mrd / abs(MEd)
print(f"bar by bar: MRd {mrd:.1f} daN cm, ratio {r:.4f}")
atteso("As sup sviluppata", as_sup, 23.8982, 1e-4)
atteso("As inf", as_inf, 26.3440, 1e-4)
atteso("MEd al filo", MEd, -4074311.0, 0.5)
atteso("MRd al filo", mrd, 3682826.0, 7400.0)
atteso("coefficiente al filo", r, 0.9039, 0.002)
