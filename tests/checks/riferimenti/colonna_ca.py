#!/usr/bin/python3
"""Reference figures of the RC column member check (test_colonna_ca.cpp).
Needs numpy (Debian python3-numpy).

Column 30 x 50 cm (x across 30, y across 50), 4 D20 at the corners and 2 D16
at mid-depth of the long sides, bar axes 4 cm from the faces; C25/30, B450C.
Clear length 250 cm, five check sections from the foot.

Bending (NTC 2018 4.1.2.3.4.1 and 4.1.2.1.2): fcd = 0.85 fck / 1.5,
fyd = fyk / 1.15, parabola-rectangle with eps_c2 = 2, eps_cu = 3.5 per mille,
steel elastic-perfectly plastic to eps_ud = 67.5 per mille. For each
neutral-axis direction the ultimate strain plane carrying NEd is found over
the pivots; the concrete is integrated in 4000 Simpson strips parallel to
the neutral axis. Biaxial: the domain at NEd traced around the acting
moment's direction and cut by its ray: ratio = |MR| / |MEd|.

End resisting moments: about x and about y alone, at the least and the
greatest axial force of the end's combinations, the larger kept.

Capacity-design shear (NTC 2018 7.4.4.2.1, (7.4.5)):
VEd = gammaRd (MRd foot + MRd head) / lp, gammaRd = 1.1 in class B
(table 7.2.I), lp = 250 cm.

Shear with ties (NTC 2018 4.1.2.3.5.2): VRsd = 0.9 d Asw/s fyd cot(theta),
VRcd = 0.9 d bw alpha_c 0.5 fcd cot(theta) / (1 + cot^2), 1 <= cot <= 2.5,
the inclination that makes the smaller of the two the largest; alpha_c from
the least axial force of the block (here N = 0 at the head: alpha_c = 1).
Two legs of D8 each way; V1 along y: d = 46, bw = 30; V2 along x: d = 26,
bw = 50 (cm).
Units: cm, daN, daN*cm (the shear in N and mm inside).

The turned section of each direction (its strips' ordinates, weights and
chords) is made once and kept, and so is each strain plane found at an axial
force: the bisections meet the same directions again and again, and every
figure is the one the full computation gives.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_colonna_ca.cpp", "tests/checks/test_pilastri_esercizio.cpp")

import functools
import math

import numpy as np

fck, fyk = 250.0, 4500.0
fcd = 0.85 * fck / 1.5
fyd = fyk / 1.15
Es = 2.0e6
ec2, ecu, eud = 0.002, 0.0035, 0.0675
B, H = 30.0, 50.0
poly = [(-B / 2, -H / 2), (B / 2, -H / 2), (B / 2, H / 2), (-B / 2, H / 2)]
bars = [(sx * 11, sy * 21, 20) for sx in (-1, 1) for sy in (-1, 1)] + [(sx * 11, 0, 16) for sx in (-1, 1)]
bars = [(x, y, math.pi * (d / 20) ** 2) for x, y, d in bars]
NS = 4000


# np.clip calls this ufunc; called directly, without np.clip's checks
_clip = np.core.umath.clip


def sigc(e):
    r = _clip(e / ec2, 0.0, 1.0)
    return np.where(e <= 0, 0.0, fcd * (2 * r - r * r))


def sigs(e):
    return max(-fyd, min(fyd, Es * e))


def chords(pr, yv):
    """Chords of the convex turned polygon at the ordinates yv: x1, x2 arrays."""
    x1 = np.full_like(yv, np.inf)
    x2 = np.full_like(yv, -np.inf)
    n = len(pr)
    for i in range(n):
        (xa, ya), (xb, yb) = pr[i], pr[(i + 1) % n]
        if ya == yb:
            continue
        t = (yv - ya) / (yb - ya)
        ok = (t >= 0) & (t <= 1)
        x = xa + t * (xb - xa)
        x1 = np.where(ok, np.minimum(x1, x), x1)
        x2 = np.where(ok, np.maximum(x2, x), x2)
    w = np.where(x2 > x1, x2 - x1, 0.0)
    return np.where(w > 0, x1, 0.0), w


@functools.lru_cache(maxsize=None)
def turned(a):
    """The section turned by a: what the strain planes of that direction share."""
    c, s = math.cos(a), math.sin(a)
    pr = [(x * c + y * s, -x * s + y * c) for x, y in poly]
    br = [(x * c + y * s, -x * s + y * c, A) for x, y, A in bars]
    yt = max(p[1] for p in pr)
    yb = min(p[1] for p in pr)
    h = yt - yb
    d = yt - min(b[1] for b in br)
    i = np.arange(NS + 1)
    yv = yb + i * h / NS
    wts = np.where((i == 0) | (i == NS), 1.0, np.where(i % 2 == 1, 4.0, 2.0)) * h / NS / 3
    x1, w = chords(pr, np.clip(yv, yb + 1e-9, yt - 1e-9))
    return c, s, br, yt, h, d, yv, wts, w, yt - yv, x1 + 0.5 * w


def resultants(a, t, momenti=True):
    """N, Mx, My of the plane t across a (the moments None when not asked
    for: the plane search needs N alone)."""
    c, s, br, yt, h, d, yv, wts, w, depth, xmid = turned(a)
    x23 = d * ecu / (eud + ecu)
    xC = h * (ecu - ec2) / ecu
    if t <= 1:
        et = -eud + t * (ecu + eud)
        k = (et + eud) / d
    elif t <= 2:
        et = ecu
        k = ecu / (x23 + (t - 1) * (h - x23))
    else:
        et = ecu - min(t - 2, 1) * (ecu - ec2)
        k = (et - ec2) / xC
    f = wts * sigc(et - k * depth) * w
    N = f.sum()
    if not momenti:
        for x, y, A in br:
            N += sigs(et - k * (yt - y)) * A
        return N, None, None
    Mxp = (f * yv).sum()
    Myp = (f * xmid).sum()
    for x, y, A in br:
        fs = sigs(et - k * (yt - y)) * A
        N += fs
        Mxp += fs * y
        Myp += fs * x
    Mx = -(Myp * s + Mxp * c)
    My = -(Myp * c - Mxp * s)
    return N, Mx, My


@functools.lru_cache(maxsize=None)
def plane(a, NEd):
    lo, hi = 0.0, 3.0
    for _ in range(55):
        t = 0.5 * (lo + hi)
        if resultants(a, t, False)[0] < NEd:
            lo = t
        else:
            hi = t
    return resultants(a, 0.5 * (lo + hi))


@functools.lru_cache(maxsize=None)
def safety(NEd, MxEd, MyEd):
    Nmax = resultants(0, 3)[0]
    Nmin = resultants(0, 0)[0]
    if NEd > Nmax:
        return Nmax / NEd
    if NEd < Nmin:
        return Nmin / NEd
    th = math.atan2(MyEd, MxEd)
    dif = lambda a: math.remainder(a - th, 2 * math.pi)
    prev = None
    for i in range(37):
        a = i * math.pi / 18
        _, Mx, My = plane(a, NEd)
        dd = dif(math.atan2(My, Mx))
        if prev and abs(dd) < 1.5 and abs(prev[1]) < 1.5 and (dd >= 0) != (prev[1] >= 0):
            a0, a1 = prev[0], a
            break
        prev = (a, dd)
    # the bracket closed by bisection on the direction of the resisting moment
    d0 = dif(math.atan2(*reversed(plane(a0, NEd)[1:])))
    for _ in range(50):
        am = 0.5 * (a0 + a1)
        _, Mx, My = plane(am, NEd)
        dm = dif(math.atan2(My, Mx))
        if (dm >= 0) == (d0 >= 0):
            a0, d0 = am, dm
        else:
            a1 = am
    _, Mx, My = plane(0.5 * (a0 + a1), NEd)
    return math.hypot(Mx, My) / math.hypot(MxEd, MyEd)


print("bending ratios (foot, middle, head):")
foot = [(0, 1.2e6, 0), (80000, 3.0e5, 1.0e5)]
mid = [(-10000, 2.0e5, -2.0e5)]
head = [(0, 1.2e6, 0)]
for name, cases in (("foot", foot), ("middle", mid), ("head", head)):
    print(f"  {name}: {min(safety(*c) for c in cases):.5f}")
    atteso("min((safety(*c) for c in cases))", min((safety(*c) for c in cases)), [1.15946, 3.17083, 1.15946], 5.05e-06)

MR = {}
for NEd in (0, 80000):
    MR[NEd] = (safety(NEd, 1.0e6, 0) * 1.0e6, safety(NEd, 0, 1.0e6) * 1.0e6)
    print(f"N = {NEd}: MRx = {MR[NEd][0]:.1f}, MRy = {MR[NEd][1]:.1f} daN*cm")
    atteso("MRx", MR[NEd][0], [1391357.3, 2267281.1], 0.0505)
    atteso("MRy", MR[NEd][1], [768919.1, 1449718.1], 0.0505)
footX = max(MR[0][0], MR[80000][0])
footY = max(MR[0][1], MR[80000][1])
headX, headY = MR[0]
gRd, lp = 1.1, 250.0
VEdY = gRd * (footX + headX) / lp
VEdX = gRd * (footY + headY) / lp
print(f"capacity-design shear: VEdY = {VEdY:.2f} daN, VEdX = {VEdX:.2f} daN")
atteso("capacity-design shear: VEdY", VEdY, 16098.01, 0.00505)
atteso("VEdX", VEdX, 9762, 0.00505)


def vrd(d, bw, Asw, s, N=0.0):
    """daN; d, bw cm; Asw mm2; s mm; N daN."""
    d, bw, N = d * 10, bw * 10, N * 10
    sig = N / (B * H * 100)
    ac = 1.0 if sig <= 0 else (1 + sig / (fcd / 10) if sig < 0.25 * fcd / 10 else 1.25)
    A = 0.9 * d * Asw * (fyd / 10) / s
    Bc = 0.9 * d * bw * ac * 0.5 * (fcd / 10)
    best = (0, 1)
    for c in [1.0, 2.5] + ([math.sqrt(Bc / A - 1)] if Bc > A and 1 < math.sqrt(Bc / A - 1) < 2.5 else []):
        v = min(A * c, Bc * c / (1 + c * c))
        if v > best[0]:
            best = (v, c)
    return best[0] / 10, best[1]


Asw = 2 * math.pi * 8 ** 2 / 4
for s in (100, 400):
    v1, c1 = vrd(46, 30, Asw, s)
    v2, c2 = vrd(26, 50, Asw, s)
    print(f"D8 at {s} mm: VRd1 = {v1:.1f} (cot {c1:.4f}) ratio {v1 / VEdY:.5f};"
          f" VRd2 = {v2:.1f} (cot {c2:.4f}) ratio {v2 / VEdX:.5f}")
    atteso("mm: VRd1", v1, [34169.1, None], 0.0505)
    atteso("(cot", c1, [2.0981, None], 5.05e-05)
    atteso("ratio", v1 / VEdY, [2.12257, 0.6323], 5.05e-06)
    atteso("VRd2", v2, [23012.8, None], 0.0505)
    atteso("ratio", v2 / VEdX, [2.35739, 0.58935], 5.05e-06)

# Designed ties, head block (critical, class B, NTC 2018 7.4.6.2.2): spacing at
# most min(250, 12 fiL = 192, b0 / 2, 175, 8 fiL = 128) with the confined
# core's smaller side between the tie axes b0 = 300 - 2 (40 - 10 - 4) = 248 mm
# -> 124, rounded down to 120; then down in steps of 10 mm until both
# directions carry VEd.
for s in range(120, 40, -10):
    v1, _ = vrd(46, 30, Asw, s)
    v2, _ = vrd(26, 50, Asw, s)
    if v1 >= VEdY and v2 >= VEdX:
        print(f"designed head block: D8 at {s} mm, ratio {min(v1 / VEdY, v2 / VEdX):.5f}")
        atteso("ratio", min(v1 / VEdY, v2 / VEdX), 1.96449, 5.05e-06)
        break
# Middle block: min(250, 192) -> 190.
for s in range(190, 40, -10):
    v1, _ = vrd(46, 30, Asw, s)
    v2, _ = vrd(26, 50, Asw, s)
    if v1 >= VEdY and v2 >= VEdX:
        print(f"designed middle block: D8 at {s} mm, ratio {min(v1 / VEdY, v2 / VEdX):.5f}")
        atteso("ratio", min(v1 / VEdY, v2 / VEdX), 1.24073, 5.05e-06)
        break
