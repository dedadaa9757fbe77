#!/usr/bin/env python3
"""Biaxial bending with axial force of a 30 x 50 cm column, bars 4 D20 at the
corners and 2 D16 at mid-depth of the long sides, axes 4 cm from the faces.
C25/30 and B450C (NTC 2018 4.1.2.1.1.1 fcd = 0.85 fck / 1.5, fyd = fyk / 1.15;
4.1.2.1.2.1 parabola-rectangle, eps_c2 = 2, eps_cu = 3.5 per mille; 4.1.2.1.2.2
steel elastic-perfectly plastic to eps_ud = 0.9 eps_uk = 67.5 per mille).

For each neutral-axis direction the ultimate strain plane that carries NEd is
found over the pivots of the ultimate planes (steel at eps_ud, concrete at
eps_cu, the point C at eps_c2); the concrete is integrated in 4000 Simpson
strips parallel to the neutral axis, each strip the chord of the rectangle.
The domain at NEd is traced with 0.1 degree steps around the acting moment's
direction and the ray from the origin through (MxEd, MyEd) is cut on it:
safety factor = |MR| / |MEd|. Outside the axial range, NRd / NEd.
Units: cm, daN, daN*cm. N compression positive, Mx = -int(sigma y),
My = -int(sigma x) about the concrete centroid.

The turned section of each direction (its strips' ordinates and chords) is
made once and kept, and so is each strain plane found at an axial force: the
rings of the domain meet the same directions again, and every figure is the
one the full computation gives."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pilastro_deviata.cpp",)

import functools
import math

import numpy as np

fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
Es = 2.0e6
ec2, ecu, eud = 0.002, 0.0035, 0.0675
B, H = 30.0, 50.0
poly = [(-B / 2, -H / 2), (B / 2, -H / 2), (B / 2, H / 2), (-B / 2, H / 2)]
bars = [(sx * 11, sy * 21, 20) for sx in (-1, 1) for sy in (-1, 1)] + [(sx * 11, 0, 16) for sx in (-1, 1)]
bars = [(x, y, math.pi * (d / 20) ** 2) for x, y, d in bars]


def sigs(e):
    return max(-fyd, min(fyd, Es * e))


def chords(pr, yv):
    """Chords of the turned polygon at the ordinates yv: (x1, x2) arrays; a
    strip met by fewer than two sides has none."""
    lo = np.full(yv.shape, np.inf)
    hi = np.full(yv.shape, -np.inf)
    cnt = np.zeros(yv.shape, dtype=int)
    n = len(pr)
    for i in range(n):
        (x1, y1), (x2, y2) = pr[i], pr[(i + 1) % n]
        if y1 == y2:
            continue
        m = (y1 - yv) * (y2 - yv) <= 0
        x = x1 + (yv - y1) * (x2 - x1) / (y2 - y1)
        lo = np.where(m, np.minimum(lo, x), lo)
        hi = np.where(m, np.maximum(hi, x), hi)
        cnt += m
    ok = cnt >= 2
    return np.where(ok, lo, 0.0), np.where(ok, hi, 0.0)


# np.clip calls this ufunc; called directly, without np.clip's checks
_clip = np.core.umath.clip


def sigc_v(e):
    r = _clip(e / ec2, 0.0, 1.0)
    return np.where(e <= 0, 0.0, fcd * (2 * r - r * r))


NS = 4000
# Simpson's weights of the NS + 1 strip ordinates
I = np.arange(NS + 1)
W = np.where((I == 0) | (I == NS), 1.0, np.where(I % 2 == 1, 4.0, 2.0))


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
    dz = h / NS
    yv = yb + I * dz
    x1, x2 = chords(pr, np.clip(yv, yb + 1e-12, yt - 1e-12))
    return c, s, br, yt, h, d, dz, yv, x2 - x1, x1 + x2, yt - yv


def resultants(a, t, momenti=True):
    """N, Mx, My of the plane t across a (the moments None when not asked
    for: the plane search needs N alone)."""
    c, s, br, yt, h, d, dz, yv, width, xsum, depth = turned(a)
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
    eps = lambda yv: et - k * (yt - yv)
    # Mxp = int(sigma y'), Myp = int(sigma x')
    f = W * sigc_v(et - k * depth) * width * dz / 3
    N = float(f.sum())
    if not momenti:
        for x, y, A in br:
            N += sigs(eps(y)) * A
        return N, None, None
    Mxp = float((f * yv).sum())
    Myp = float((f * 0.5 * xsum).sum())
    for x, y, A in br:
        f = sigs(eps(y)) * A
        N += f
        Mxp += f * y
        Myp += f * x
    # back to the section axes: X = x' c - y' s, Y = x' s + y' c
    Mx = -(Myp * s + Mxp * c)
    My = -(Myp * c - Mxp * s)
    return N, Mx, My


@functools.lru_cache(maxsize=None)
def plane(a, NEd):
    lo, hi = 0.0, 3.0
    for _ in range(55):
        t = 0.5 * (lo + hi)
        N = resultants(a, t, False)[0]
        if N < NEd:
            lo = t
        else:
            hi = t
    return resultants(a, 0.5 * (lo + hi))


def safety(NEd, MxEd, MyEd):
    Nmax = resultants(0, 3)[0]
    Nmin = resultants(0, 0)[0]
    if NEd > Nmax:
        return Nmax / NEd
    if NEd < Nmin:
        return Nmin / NEd
    th = math.atan2(MyEd, MxEd)
    dif = lambda a: math.remainder(a - th, 2 * math.pi)
    # coarse ring, then 0.1 degree steps over the bracketing interval
    prev = None
    for i in range(37):
        a = i * math.pi / 18
        _, Mx, My = plane(a, NEd)
        dd = dif(math.atan2(My, Mx))
        if prev and abs(dd) < 1.5 and abs(prev[1]) < 1.5 and (dd >= 0) != (prev[1] >= 0):
            a0, a1 = prev[0], a
            break
        prev = (a, dd)
    pts = []
    n = 100
    for j in range(n + 1):
        a = a0 + (a1 - a0) * j / n
        _, Mx, My = plane(a, NEd)
        pts.append((Mx, My))
    # cut the ray with the polyline
    ux, uy = math.cos(th), math.sin(th)
    for (px, py), (qx, qy) in zip(pts, pts[1:]):
        # solve p + s (q - p) = r u
        dx, dy = qx - px, qy - py
        det = dx * (-uy) - dy * (-ux)
        if abs(det) < 1e-30:
            continue
        s = ((-px) * (-uy) - (-py) * (-ux)) / det
        r = (dx * (-py) - dy * (-px)) / det
        if -1e-9 <= s <= 1 + 1e-9 and r > 0:
            return r / math.hypot(MxEd, MyEd)
    raise RuntimeError("ray not cut")


cases = [
    (50000, 8.0e5, 3.0e5),
    (120000, -5.0e5, 6.0e5),
    (-10000, 2.0e5, -2.0e5),
    (0, 12.0e5, 0),
    (300000, 1.0e5, 1.0e5),
]
for NEd, Mx, My in cases:
    cs = safety(NEd, Mx, My)
    print(f"{{{NEd}, {Mx:.6g}, {My:.6g}, {cs:.5f}}},")
    atteso("CoeffSic", cs, [1.97366, 1.77438, 3.17083, 1.15946, 0.92469], 5e-5)

# Resisting moments about x and y alone (the section is symmetric: the
# negative ones are their opposites), for the column's end moments.
for NEd in (0, 120000):
    mx = safety(NEd, 1.0e6, 0) * 1.0e6
    my = safety(NEd, 0, 1.0e6) * 1.0e6
    print(f"N = {NEd}: MRx = {mx:.1f}, MRy = {my:.1f}")
    atteso("MRx", mx, [1391357.3, 2219575.9], 0.05)
    atteso("MRy", my, [768919.1, 1365511.0], 0.05)
