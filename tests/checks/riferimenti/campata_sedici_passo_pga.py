#!/usr/bin/python3
"""Reference figures of test_campate_barre_passo_pga.cpp: span 16 of the
assessed framed example (no bars given) at a step of the PGA search,
checked with the bars the plain run laid, at the far column face (x = 450
cm), where its bending governs. Plain Python.

Beam 30 x 50 cm, C25/30, B450C; clear cover of the stirrups 3 cm, stirrups
D8. The plain run's beam line lays over the top 8 D16 from the start, two
stopping at x = 251.8, 6 D16 on to the far support; one of these ends in
the column short of a full anchorage: its design anchorage length lbd =
43.6 cm (the layout's, NTC 2018 §4.1.2.1.1.4) begins 6.292 cm inside the
span (x = 443.708, "fine dell'ancoraggio di una barra interrotta"), so at
the face it develops (lbd - 6.292) / lbd of its area, the force growing
linearly over lbd (EN 1992-1-1 9.2.1.3 (3)). The bottom face, 4 D16, is
compressed under the hogging moment.

Layers (EN 1992-1-1 8.2, NTC 2018 §4.1.6.1.4): clear spacing max(fi, 20
mm) = 20 mm; a layer holds floor((10 (B - 2 c) - 2 fi_st - fi) / (fi + s))
+ 1 = 6 bars: every bar's axis 3 + 0.8 + 0.8 = 4.6 cm from its face.

Bending (NTC 2018 §4.1.2.3.4.1, §4.1.2.3.4.2): parabola-rectangle concrete
fcd = 0.85 fck / 1.5, eps_c2 2, eps_cu 3.5 per mille; steel
elastic-perfectly plastic fyd = fyk / 1.15 to eps_ud 67.5 per mille; N = 0.
MEd at the face: the plain run's envelope, -1774580 daN cm, which the
step's combinations at lambda = 1 reach. Ratio MRd / |MEd|.

With the 6 D16 counted whole (bars designed anew at the step, the face's
count alone), the same face gave 1.1074: 2 % more lenient than the bars
the building has.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_campate_barre_passo_pga.cpp",)

fck, fyk = 250.0, 4500.0  # daN/cm2
fcd = 0.85 * fck / 1.5
fyd = fyk / 1.15
Es = 2.0e6
ec2, ecu, eud = 0.002, 0.0035, 0.0675
B, H = 30.0, 50.0
fi, fi_st, cop = 1.6, 0.8, 3.0
s_netto = max(fi, 2.0)
per_strato = math.floor((10 * (B - 2 * cop) - 20 * fi_st - 10 * fi) / (10 * (fi + s_netto))) + 1
atteso("barre per strato", per_strato, 6, 0)
a0 = cop + fi_st + fi / 2

NS = 4000


def sigc(e):
    if e <= 0:
        return 0.0
    if e < ec2:
        r = e / ec2
        return fcd * (2 * r - r * r)
    return fcd


def sigs(e):
    return max(-fyd, min(fyd, Es * e))


def forze(k, barre, dt):
    """Strain plane by its depth of neutral axis k (cm from the compressed
    edge): the deepest tension bars at dt reach eps_ud or the edge eps_cu,
    whichever first. N (compression positive) and M about mid-depth
    (Simpson's rule over the depth)."""
    et = min(ecu, eud * k / (dt - k)) if k < dt else ecu
    h = H / NS
    N = M = 0.0
    for i in range(NS + 1):
        w = 1.0 if i in (0, NS) else (4.0 if i % 2 else 2.0)
        z = i * h
        f = w * sigc(et * (k - z) / k) * B * h / 3
        N += f
        M += f * (H / 2 - z)
    for z, A in barre:
        s = sigs(et * (k - z) / k) * A
        N += s
        M += s * (H / 2 - z)
    return N, M


def MRd(As_t, As_c):
    """The hogging resistance: the top face in tension at H - a0 from the
    compressed bottom edge, the bottom bars at a0."""
    barre = [(H - a0, As_t), (a0, As_c)]
    dt = H - a0
    lo, hi = 1e-3, H
    for _ in range(60):
        k = 0.5 * (lo + hi)
        if forze(k, barre, dt)[0] < 0:
            lo = k
        else:
            hi = k
    return forze(0.5 * (lo + hi), barre, dt)[1]


A16 = math.pi * fi ** 2 / 4
lbd, dentro = 43.6, 6.292
as_sup = 5 * A16 + A16 * (lbd - dentro) / lbd
as_inf = 4 * A16
MEd = -1774580.0
mrd = MRd(as_sup, as_inf)
mrd_conto = MRd(6 * A16, as_inf)
print(f"developed at the face {as_sup:.4f} of {6 * A16:.4f} cm2")
print(f"bars as laid: MRd {mrd:.1f} daN cm, ratio {mrd / abs(MEd):.4f}")
print(f"count alone: MRd {mrd_conto:.1f} daN cm, ratio {mrd_conto / abs(MEd):.4f}")
atteso("As sup sviluppata al filo", as_sup, 11.7735, 2e-3)
atteso("As inf", as_inf, 8.0425, 1e-4)
atteso("MRd al filo", mrd, 1919443.0, 4000.0)
atteso("coefficiente al filo", mrd / abs(MEd), 1.0816, 0.002)
atteso("coefficiente col solo conteggio", mrd_conto / abs(MEd), 1.1074, 0.002)

# The step at lambda = 1.12: the face's moment grows to -1941296 daN cm.
# Counted whole, the 6 D16 still hold it; the bars as laid do not.
MEd_112 = -1941296.0
print(f"lambda 1.12: ratio bar by bar {mrd / abs(MEd_112):.4f}, count alone {mrd_conto / abs(MEd_112):.4f}")
atteso("coefficiente al filo a 1.12", mrd / abs(MEd_112), 0.9887, 0.002)
atteso("coefficiente col solo conteggio a 1.12", mrd_conto / abs(MEd_112), 1.0123, 0.002)
