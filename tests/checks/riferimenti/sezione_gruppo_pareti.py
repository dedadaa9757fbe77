#!/usr/bin/env python3
"""Hand references of a C core checked as one section
(test_pareti_generiche.cpp, SezioneGruppo*).

The core: three 20 cm walls, a 300 cm web along y at x = 0 and two 200 cm
flanges along x at y = 0 and y = 300, the corners filled; Ø16 every 20 cm
on both faces of each wall inside Ø8 horizontal bars, 3 cm cover (the
vertical bars' axes 3 + 0.8 + 0.8 cm in: the cover is to the outermost bar,
EN 1992-1-1 4.4.1.1(1), NTC 2018 §4.1.6.1.3); C25/30 (fcd 141.667), B450C
(fyd 3913.04, Es 2e6, eps_ud 0.0675).

- Fibre integration of the section (0.5 cm cells), parabola-rectangle
  concrete (eps_c2 0.002, eps_cu 0.0035, n 2; EN 1992-1-1 3.1.7, NTC 2018
  4.1.2.1.2.1), elastic-perfectly plastic steel up to eps_ud (4.1.2.1.2.2).
- Ultimate strain planes: bars at eps_ud, concrete at eps_cu, pivot C at
  eps_c2; the plane carrying N found by bisection; the neutral-axis turn
  whose resisting vector points along the acting moment found by
  bisection; moments about the concrete centroid, Mx = -sum(sigma_c y),
  My = -sum(sigma_c x) (sigma_c positive in compression).
- Shear of a web, NTC 2018 4.1.2.3.5.2 (4.1.28)-(4.1.29): VRsd = 0.9 d
  Asw/s fyd cot, VRcd = 0.9 d bw alpha_c 0.5 fcd cot/(1 + cot^2), both on
  the lever arm 0.9 d, cot in [1, 2.5].
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somme_a_tratti, TRATTO_NUMPY  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_generiche.cpp",)

import math
import numpy as np

t = 20.0
c_cop = 3.0
fi = 16
s_bar = 20.0
fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
Es = 2.0e6
eud = 0.0675
ec2, ecu = 0.002, 0.0035

# The filled C as three rectangles that do not overlap: x-range, y-range.
rects = [(-10, 200, -10, 10), (-10, 10, 10, 310), (10, 200, 290, 310)]
h = 0.5
cx, cy, ca = [], [], []
for x0, x1, y0, y1 in rects:
    xs = np.arange(x0 + h / 2, x1, h)
    ys = np.arange(y0 + h / 2, y1, h)
    X, Y = np.meshgrid(xs, ys)
    cx.append(X.ravel())
    cy.append(Y.ravel())
cx = np.concatenate(cx)
cy = np.concatenate(cy)
A = h * h * np.ones_like(cx)
Ac = A.sum()
xG = (A * cx).sum() / Ac
yG = (A * cy).sum() / Ac

# Bars: each wall along its (extended or trimmed) length, both faces.
c = c_cop + 8 / 10 + fi / 20  # inside the Ø8 horizontal bars
walls = [  # start point, direction, a, b (along), normal
    ((0, 0), (1, 0), -10, 200),
    ((0, 0), (0, 1), 10, 310),
    ((0, 300), (1, 0), 10, 200),
]
bx, by = [], []
for (x1, y1), (ex, ey), a, b in walls:
    nx, ny = -ey, ex
    u = b - a - 2 * c
    n = max(2, math.ceil(u / s_bar - 1e-9) + 1)
    for k in range(n):
        sp = a + c + u * k / (n - 1)
        for q in (-(t / 2 - c), t / 2 - c):
            bx.append(x1 + sp * ex + q * nx)
            by.append(y1 + sp * ey + q * ny)
bx = np.array(bx)
by = np.array(by)
Ab = math.pi * (fi / 20) ** 2 * np.ones_like(bx)
print("Ac %.6f xG %.6f yG %.6f bars %d As %.6f" % (Ac, xG, yG, len(bx), Ab.sum()))
atteso("Ac", Ac, 14000, 0.014)
atteso("xG", xG, 57, 5.7e-05)
atteso("yG", yG, 150, 0.00015)
atteso("bars", len(bx), 78, 7.8e-05)
atteso("As", Ab.sum(), 156.828305, 5.05e-07)

X = cx - xG
Y = cy - yG
BX = bx - xG
BY = by - yG


hA = h * h  # every concrete cell has the same area


def sig_c(e):
    # Parabola-rectangle: fcd (1 - (1 - e/ec2)^2) = fcd r (2 - r), r = e/ec2
    # in [0, 1].
    # clip as max then min, without np.clip's checks: the same values.
    r = np.minimum(np.maximum(e * (1.0 / ec2), 0.0), 1.0)
    return fcd * r * (2.0 - r)


def sig_s(e):
    return np.minimum(np.maximum(Es * e, -fyd), fyd)


# The direction's depths of the cells and bars from the compressed edge, made
# once for the plane search, which asks for sixty planes of one direction.
_direzione = {}


def direzione(theta):
    if theta not in _direzione:
        _direzione.clear()
        # Compressed side towards (cos theta, sin theta).
        w = np.array([math.cos(theta), math.sin(theta)])
        xi_c = X * w[0] + Y * w[1]
        xi_b = BX * w[0] + BY * w[1]
        top = xi_c.max()
        depth = top - xi_c.min()
        d = top - xi_b.min()
        prof_c = top - xi_c
        # each run's least and greatest depth (the runs np.sum adds)
        estremi = [(prof_c[i:i + TRATTO_NUMPY].min(), prof_c[i:i + TRATTO_NUMPY].max())
                   for i in range(0, prof_c.size, TRATTO_NUMPY)]
        _direzione[theta] = (prof_c, top - xi_b, depth, d, estremi)
    return _direzione[theta]


_buf = (np.empty(TRATTO_NUMPY), np.empty(TRATTO_NUMPY))

# The stress sum of a run of cells all on the plateau, as np.sum adds it.
_PLATEAU = [float(np.sum(sig_c(np.full(min(X.size - i, TRATTO_NUMPY), 2 * ec2))))
            for i in range(0, X.size, TRATTO_NUMPY)]


def state(theta, tpar, momenti=True):
    prof_c, prof_b, depth, d, estremi = direzione(theta)
    x23 = d * ecu / (eud + ecu)
    xC = depth * (ecu - ec2) / ecu
    if tpar <= 1:
        et = -eud + tpar * (ecu + eud)
        k = (et + eud) / d
    elif tpar <= 2:
        x = x23 + (tpar - 1) * (depth - x23)
        et, k = ecu, ecu / x
    else:
        et = ecu - min(tpar - 2, 1) * (ecu - ec2)
        k = (et - ec2) / xC
    eb = et - k * prof_b
    ss = sig_s(eb) * Ab
    if not momenti:
        # The plane search needs N alone: the concrete a run at a time, as
        # np.sum adds it; a run wholly stretched carries nothing, one wholly
        # past eps_c2 the plateau (the strain tested at the run's extreme
        # cells with sig_c's own operations).
        def tratto(i, j):
            pmin, pmax = estremi[i // TRATTO_NUMPY]
            if (et - k * pmin) * (1.0 / ec2) <= 0.0:
                return None
            if (et - k * pmax) * (1.0 / ec2) >= 1.0:
                return (_PLATEAU[i // TRATTO_NUMPY],)
            # sig_c(et - k * prof_c) in two buffers: the same operations
            e = np.multiply(prof_c[i:j], k, out=_buf[0][:j - i])
            np.subtract(et, e, out=e)
            np.multiply(e, 1.0 / ec2, out=e)
            np.maximum(e, 0.0, out=e)
            np.minimum(e, 1.0, out=e)
            due = np.subtract(2.0, e, out=_buf[1][:j - i])
            np.multiply(fcd, e, out=e)
            return (np.multiply(e, due, out=e),)

        return hA * somme_a_tratti(prof_c.size, tratto, 1)[0] + ss.sum()
    ec = et - k * prof_c
    sc = sig_c(ec)
    N = hA * sc.sum() + ss.sum()
    Mx = -hA * (sc @ Y) - ss @ BY
    My = -hA * (sc @ X) - ss @ BX
    return N, Mx, My


_piani = {}


def plane(theta, N):
    # The same plane is asked again for each acting moment of one N.
    chiave = (theta, N)
    if chiave in _piani:
        return _piani[chiave]
    lo, hi = 0.0, 3.0
    for _ in range(60):
        m = 0.5 * (lo + hi)
        if state(theta, m, False) < N:
            lo = m
        else:
            hi = m
    _piani[chiave] = r = state(theta, 0.5 * (lo + hi))
    return r


def resist(N, MxE, MyE):
    phi = math.atan2(MyE, MxE)

    def diff(th):
        _, mx, my = plane(th, N)
        d = math.atan2(my, mx) - phi
        return (d + math.pi) % (2 * math.pi) - math.pi

    ths = np.linspace(0, 2 * math.pi, 73)
    vals = [diff(float(th)) for th in ths]
    for i in range(len(ths) - 1):
        a, b = vals[i], vals[i + 1]
        if a * b <= 0 and abs(b - a) < math.pi:
            lo, hi = float(ths[i]), float(ths[i + 1])
            sa = a
            break
    else:
        raise RuntimeError("no bracket")
    for _ in range(40):
        m = 0.5 * (lo + hi)
        if (diff(m) < 0) == (sa < 0):
            lo = m
        else:
            hi = m
    _, mx, my = plane(0.5 * (lo + hi), N)
    MEd = math.hypot(MxE, MyE)
    return (mx * MxE + my * MyE) / MEd, mx, my


for N in (0.0, 300000.0):
    for MxE, MyE in ((1e7, 0), (0, 1e7), (0, -1e7)):
        MR, mx, my = resist(N, MxE, MyE)
        print("N %.0f M (%.0e, %.0e): MR %.1f (MRx %.1f MRy %.1f) factor %.6f" % (N, MxE, MyE, MR, mx, my, MR / 1e7))
        atteso("MyE", MyE, [None, 10000000, -10000000, None, 10000000, -10000000], 10)
        atteso("MR", MR, [92303181.1, 39630705.3, 65528076.0, 131359497.9, 56283967.3, 81943051.1], 131)
        atteso("(MRx", mx, [92303181.1, None, None, 131359497.9, None, None], 131)
        atteso("MRy", my, [None, 39630705.3, -65528076.0, None, 56283967.3, -81943051.1], 82.1)

# Shear of each wall as a web (N 0: alpha_c 1), Ø8/20 horizontal on both
# faces: the strut and the bars on z = 0.9 d (d = lw - 3.8), cot 2.5 as
# long as the strut there reaches VEd.
Asw = 2 * math.pi * 0.4 ** 2
sh = 20.0
for nome, lw in (("web", 300.0), ("flange", 200.0)):
    d = lw - c
    VRc = 0.9 * d * t * 1.0 * 0.5 * fcd * 2.5 / (1 + 2.5 ** 2)
    VRs = 0.9 * d * Asw / sh * fyd * 2.5
    print("%s: VRcd(2.5) %.4f VRsd(2.5) %.4f VRd %.4f" % (nome, VRc, VRs, min(VRc, VRs)))
    atteso("VRcd(2.5)", VRc, [129874.1379, 85908.6207], 0.13)
    atteso("VRsd(2.5)", VRs, [130730.6853, 86475.2062], 0.131)
    atteso("VRd", min(VRc, VRs), [129874.1379, 85908.6207], 0.13)

# The webs' bars are the horizontal ones: their own steel, which a storey
# may name apart from the vertical bars' (NTC 2018 4.1.2.3.5.2 (4.1.28),
# fyd of the shear reinforcement; §7.4.4.5.2.1 for the walls' webs). With
# FeB38k horizontal bars (fyd 3750/1.15) under B450C vertical ones the bars
# govern at cot 2.5: VRd = VRsd(2.5) < VRcd(2.5); with FeB38k vertical bars
# and B450C horizontal ones the shear is that of the all-B450C core.
fyd_o = 3750 / 1.15
for nome, lw in (("web", 300.0), ("flange", 200.0)):
    d = lw - c
    VRc = 0.9 * d * t * 1.0 * 0.5 * fcd * 2.5 / (1 + 2.5 ** 2)
    VRs = 0.9 * d * Asw / sh * fyd_o * 2.5
    print("%s, FeB38k horizontal bars: VRsd(2.5) %.4f VRd %.4f" % (nome, VRs, min(VRc, VRs)))
    atteso("VRsd(2.5) FeB38k", VRs, [108942.2378, 72062.6718], 0.109)
    atteso("VRd FeB38k", min(VRc, VRs), [108942.2378, 72062.6718], 0.109)
