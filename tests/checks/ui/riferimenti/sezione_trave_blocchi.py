#!/usr/bin/env python3
"""The cross-section a block-formwork lintel's end shows: its check's own
section, from the record's count of the whole section's bars.

Block (cm): module 45, cores 15 long, webs' openings a = 6, b = 8, course
s = 25; two bars a course. The lintel's concrete is two webs' openings over
a course: width bt = 2 a b / s. Lintel 90 deep, course bars phi 10: s < H,
the least n >= 2 rows with n s >= H, centred (the lowest c0 = (H - (n-1) s)
/ 2 above the bottom), two bars a row at phi/2 from the width's faces.
With s = H and one bar a course: one course, its area split into two bars
phi/sqrt 2 at the two edges.

A point of the M-N domain, NTC 2018 §4.1.2.3.4.2 (plane sections, concrete
in tension neglected, parabola-rectangle eps_c2 0.2 %, eps_cu 0.35 %, steel
elastic-perfectly plastic with eps_ud 6.75 %; fcd = 0.85 fck / 1.5, fyd =
fyk / 1.15, C25/30, B450C): the bending resistance at N = 0, the ultimate
plane found by bisection on the neutral axis, the bars' areas not taken out
of the concrete; and the axial tension resistance As fyd.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/ui/test_form_risultati_pareti.cpp",)

a_, b_, s = 6.0, 8.0, 25.0
bt = 2 * a_ * b_ / s
H, phi = 90.0, 10
atteso("larghezza della trave", bt, 3.84, 1e-9)
n = max(2, math.ceil(H / s - 1e-9))
c0 = (H - (n - 1) * s) / 2
righe = [c0 + i * s for i in range(n)]           # above the bottom
Ab = math.pi * (phi / 20) ** 2
As = 2 * n * Ab
atteso("barre", 2 * n, 8)
atteso("As", As, 6.2832, 5e-5)
atteso("quota della riga piu' bassa dal centro", righe[0] - H / 2, -37.5, 1e-9)
atteso("ascissa delle barre dal centro", bt / 2 - phi / 20, 1.42, 1e-9)
# What the window showed before: the count as one face's, 8 at the top and
# 8 at the bottom.
atteso("As mostrata prima", 2 * 8 * Ab, 12.5664, 5e-5)

fcd = 0.85 * 250 / 1.5          # daN/cm2
fyd = 4500 / 1.15
Es, ec2, ecu, eud = 2.0e6, 0.002, 0.0035, 0.0675


def sigma_c(e):
    if e <= 0:
        return 0.0
    if e < ec2:
        return fcd * (1 - (1 - e / ec2) ** 2)
    return fcd


def piano(x):
    """Top strain and curvature of the ultimate plane with neutral axis x
    below the top: the concrete at eps_cu, or the lowest bar at eps_ud."""
    dmax = H - righe[0]
    k = ecu / x
    if k * (dmax - x) > eud:
        k = eud / (dmax - x)
    return k * x, k


def forze(x):
    et, k = piano(x)
    m = 20000
    N = M = 0.0
    for i in range(m):
        y = (i + 0.5) * H / m                    # below the top
        e = et - k * y
        f = sigma_c(e) * bt * H / m
        N += f
        M += f * (H / 2 - y)
    for r in righe:
        y = H - r
        e = et - k * y
        f = max(-fyd, min(fyd, Es * e)) * 2 * Ab
        N += f
        M += f * (H / 2 - y)
    return N, M


lo, hi = 0.01, H
for _ in range(200):
    x = (lo + hi) / 2
    if forze(x)[0] > 0:
        hi = x
    else:
        lo = x
N0, M0 = forze((lo + hi) / 2)
print(f"x {x:.4f} cm, N {N0:.3e}, M {M0:.1f} daNcm")
atteso("MRd a N = 0 [daNcm]", M0, 849883.0, 1.0)
atteso("NRd a trazione [daN]", -As * fyd, -24586.5, 0.5)

# s = H, one bar a course: two bars phi/sqrt 2 whose area is one bar's.
atteso("As di un corso diviso", 2 * math.pi * (phi / math.sqrt(2) / 20) ** 2, 0.7854, 5e-5)
# ... at the lintel's bottom and top edges: a lintel 25 deep, centred, its
# lower bar 12.5 below the centre.
atteso("barra inferiore del corso diviso dal centro", 0 - 25.0 / 2, -12.5, 1e-9)
