#!/usr/bin/env python3
"""Hand figures of a floor strip's section under two moments
(tests/modules/pendrel/test_pdl_verifiche.cpp, FlessioneDeviata). cm, daN.

A rib 40 cm wide and 20 cm deep, four Ø12 at 3 cm from each face to their
centres; C25/30 (fcd = 0.85 · 25 / 1.5 N/mm²), B450C (fyd = 450 / 1.15,
Es 206,000 N/mm², elastic-perfectly plastic, εud 1 %); the concrete
parabola-rectangle (εc2 0.2 %, εcu 0.35 %), no tension (NTC 2018 4.1.2.1.2,
EC2 3.1.7). No axial force. The ultimate strain planes whose neutral axis
is turned by φ: the concrete at εcu at the farthest fibre, or the farthest
bar at εud when that would strain it more; the depth that carries N = 0 by
bisection; the resisting moments (Mx = Σ σ y dA, My = Σ σ x dA, compression
positive) by strips parallel to the neutral axis (Simpson, 1,000 strips).
The plane whose resisting vector points along the acting (Mx, My) by
bisection on φ; the safety factor |MR| / |MEd|.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_verifiche.cpp",)

B, H = 40.0, 20.0
fcd = 0.85 * 25 / 1.5 * 10
fyd = 450 / 1.15 * 10
Es = 2060000.0
ec2, ecu, eud = 0.002, 0.0035, 0.01
A12 = math.pi * 1.2 ** 2 / 4
barre = [(x, y) for x in (-B / 2 + 3, B / 2 - 3) for y in (-H / 2 + 3, H / 2 - 3)]
vertici = [(-B / 2, -H / 2), (B / 2, -H / 2), (B / 2, H / 2), (-B / 2, H / 2)]


def sigma_c(e):
    if e <= 0:
        return 0.0
    if e < ec2:
        return fcd * (1 - (1 - e / ec2) ** 2)
    return fcd


def sigma_s(e):
    return max(-fyd, min(fyd, Es * e))


def corda(d, u):
    """The chord of the section on the line p·d = u: its length and midpoint."""
    pts = []
    n = len(vertici)
    for i in range(n):
        p, q = vertici[i], vertici[(i + 1) % n]
        a, b = p[0] * d[0] + p[1] * d[1] - u, q[0] * d[0] + q[1] * d[1] - u
        if (a <= 0 < b) or (b <= 0 < a):
            t = a / (a - b)
            pts.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
    if len(pts) < 2:
        return 0.0, (0.0, 0.0)
    (x1, y1), (x2, y2) = pts[0], pts[1]
    return math.hypot(x2 - x1, y2 - y1), ((x1 + x2) / 2, (y1 + y2) / 2)


def forze(phi, x):
    """N, Mx, My of the ultimate plane with neutral-axis depth x (cm from the
    farthest compressed fibre) and compressed side towards direction phi."""
    d = (math.cos(phi), math.sin(phi))
    uc = max(v[0] * d[0] + v[1] * d[1] for v in vertici)
    umin = min(v[0] * d[0] + v[1] * d[1] for v in vertici)
    us = min(b[0] * d[0] + b[1] * d[1] for b in barre)
    u0 = uc - x
    k = ecu / x
    if k * (u0 - us) > eud:
        k = eud / (u0 - us)
    eps = lambda u: k * (u - u0)
    N = Mx = My = 0.0
    a, b = max(u0, umin), uc
    n = 1000
    if b > a:
        h = (b - a) / n
        for i in range(n + 1):
            u = a + i * h
            w = 1 if i in (0, n) else (4 if i % 2 else 2)
            L, (mx, my) = corda(d, u)
            f = w * h / 3 * sigma_c(eps(u)) * L
            N += f
            Mx += f * my
            My += f * mx
    for bx, by in barre:
        f = sigma_s(eps(bx * d[0] + by * d[1])) * A12
        N += f
        Mx += f * by
        My += f * bx
    return N, Mx, My


def piano(phi):
    lo, hi = 0.01, 100.0
    for _ in range(60):
        x = (lo + hi) / 2
        if forze(phi, x)[0] > 0:
            hi = x
        else:
            lo = x
    return forze(phi, (lo + hi) / 2)


def verifica(MxEd, MyEd):
    target = math.atan2(MyEd, MxEd)

    def scarto(phi):
        _, mx, my = piano(phi)
        return (math.atan2(my, mx) - target + math.pi) % (2 * math.pi) - math.pi

    # Compressed side on +y for Mx > 0 (Mx = Σ σ y dA): φ near 90° turned by the moments' ratio.
    lo, hi = target + math.pi / 2 - 1.2, target + math.pi / 2 + 1.2
    slo = scarto(lo)
    for _ in range(40):
        m = (lo + hi) / 2
        sm = scarto(m)
        if (sm > 0) == (slo > 0):
            lo, slo = m, sm
        else:
            hi = m
    _, mx, my = piano((lo + hi) / 2)
    return mx, my, math.hypot(mx, my) / math.hypot(MxEd, MyEd)


# About the strong axis alone (a check of the plane search): the bars at
# 7 cm from the centroid, the uniaxial resistance.
mx0, my0, _ = verifica(1.0, 0.0)
atteso("MRx retta", mx0, 143610.3, 1.0)
mx, my, fs = verifica(100000.0, 50000.0)
atteso("MRx deviata", mx, 142734.5, 1.0)
atteso("MRy deviata", my, 71367.27, 0.5)
atteso("Fs deviata", fs, 1.427345, 1e-5)
