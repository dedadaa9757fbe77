#!/usr/bin/env python3
"""Hand reference of an L core of two walls meeting at their ends, checked as
one section (test_pareti_generiche.cpp, SezioneGruppoPareti.NucleoLControFibre).

The L: a 400 cm wall along x from (0, 0) and a 300 cm wall along y from
(0, 0), both 25 cm thick; the first runs on by half its thickness at the
corner, the second stops at its face (the corner filled once). Ø16 every
20 cm on both faces of each wall at 3 cm cover, Ø8/20 horizontal; C25/30
(fcd 141.667 daN/cm2), B450C (fyd 3913.04, Es 2e6, eps_ud 0.0675).
N = 2000 kN in compression with M = 3000 kN m about each axis, and the
same moments reversed.

- Fibre integration of the whole L (1.25 cm cells), parabola-rectangle
  concrete (eps_c2 0.002, eps_cu 0.0035; EN 1992-1-1 3.1.7, NTC 2018
  §4.1.2.1.2.1), elastic-perfectly plastic steel to eps_ud (§4.1.2.1.2.2).
- Ultimate strain planes (bars at eps_ud, concrete at eps_cu, pivot at
  eps_c2), the plane carrying N by bisection, the neutral-axis turn whose
  resisting moment points along the acting one by bisection; moments about
  the concrete centroid, Mx = -sum(sigma y), My = -sum(sigma x).
- The factor: the resisting moment along the acting one over the acting
  moment. The two rectangles checked apart on the same forces (each with
  its share of N by area and the whole moment about its own centroid)
  would not be this section (NTC 2018 §7.4.4.5 and EN 1998-1 5.4.3.4:
  walls meeting at their ends act as one section).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somme_a_tratti, TRATTO_NUMPY  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_generiche.cpp",)

import math
import numpy as np

t = 25.0
c_cop = 3.0
fi = 16
s_bar = 20.0
fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
Es = 2.0e6
eud = 0.0675
ec2, ecu = 0.002, 0.0035

rects = [(-12.5, 400, -12.5, 12.5), (-12.5, 12.5, 12.5, 300)]
h = 1.25
cx, cy = [], []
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

c = c_cop + 8 / 10 + fi / 20  # inside the Ø8 horizontal bars
walls = [((0, 0), (1, 0), -12.5, 400), ((0, 0), (0, 1), 12.5, 300)]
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
atteso("Ac", Ac, 17500, 1e-6)
atteso("xG", xG, 114.174107, 1e-5)
atteso("yG", yG, 64.174107, 1e-5)
atteso("barre", len(bx), 74, 0)
atteso("As", Ab.sum(), 148.785828, 1e-5)

X = cx - xG
Y = cy - yG
BX = bx - xG
BY = by - yG


def sig_c(e):
    # np.clip(e, 0, None) is np.maximum(e, 0): called directly, without
    # np.clip's checks
    e = np.maximum(e, 0)
    return np.where(e < ec2, fcd * (1 - (1 - e / ec2) ** 2), fcd)


def sig_s(e):
    return np.clip(Es * e, -fyd, fyd)


# The plateau's stress times area summed over each run of cells (the runs
# np.sum adds), as np.sum adds it.
_PLATEAU = [float((sig_c(np.full(min(X.size - i, TRATTO_NUMPY), 2 * ec2)) * A[i:i + TRATTO_NUMPY]).sum())
            for i in range(0, X.size, TRATTO_NUMPY)]
_direzione = {}
_buf = (np.empty(TRATTO_NUMPY), np.empty(TRATTO_NUMPY))


def direzione(theta):
    """The cells' and bars' depths across theta and each run's least and
    greatest cell depth: made once for the plane search, which asks for 61
    planes of one direction."""
    if theta not in _direzione:
        _direzione.clear()
        w = np.array([math.cos(theta), math.sin(theta)])
        xi_c = X * w[0] + Y * w[1]
        xi_b = BX * w[0] + BY * w[1]
        top = xi_c.max()
        depth = top - xi_c.min()
        d = top - xi_b.min()
        prof_c = top - xi_c
        estremi = [(prof_c[i:i + TRATTO_NUMPY].min(), prof_c[i:i + TRATTO_NUMPY].max())
                   for i in range(0, prof_c.size, TRATTO_NUMPY)]
        _direzione[theta] = (prof_c, top - xi_b, depth, d, estremi)
    return _direzione[theta]


def state(theta, tpar, momenti=True):
    """N, Mx, My of the plane tpar across theta (the moments None when not
    asked for: the plane search needs N alone)."""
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
    ss = sig_s(eb)
    if not momenti:
        # The concrete a run at a time, as np.sum adds it: a run wholly
        # stretched carries nothing, one wholly past eps_c2 the plateau.
        def tratto(i, j):
            pmin, pmax = estremi[i // TRATTO_NUMPY]
            if et - k * pmin <= 0:
                return None
            if et - k * pmax >= ec2:
                return (_PLATEAU[i // TRATTO_NUMPY],)
            # sig_c(et - k * prof_c) * A in two buffers: the same operations
            n = j - i
            e = np.multiply(prof_c[i:j], k, out=_buf[0][:n])
            np.subtract(et, e, out=e)
            np.maximum(e, 0, out=e)
            sA = np.divide(e, ec2, out=_buf[1][:n])
            np.subtract(1, sA, out=sA)
            np.square(sA, out=sA)
            np.subtract(1, sA, out=sA)
            np.multiply(fcd, sA, out=sA)
            sA[e >= ec2] = fcd
            return (np.multiply(sA, A[i:j], out=sA),)

        return somme_a_tratti(prof_c.size, tratto, 1)[0] + (ss * Ab).sum(), None, None
    ec = et - k * prof_c
    sc = sig_c(ec)
    N = (sc * A).sum() + (ss * Ab).sum()
    Mx = -(sc * A * Y).sum() - (ss * Ab * BY).sum()
    My = -(sc * A * X).sum() - (ss * Ab * BX).sum()
    return N, Mx, My


def plane(theta, N):
    lo, hi = 0.0, 3.0
    for _ in range(60):
        m = 0.5 * (lo + hi)
        if state(theta, m, False)[0] < N:
            lo = m
        else:
            hi = m
    return state(theta, 0.5 * (lo + hi))


def resist(N, MxE, MyE):
    phi = math.atan2(MyE, MxE)

    def diff(th):
        _, mx, my = plane(th, N)
        d = math.atan2(my, mx) - phi
        return (d + math.pi) % (2 * math.pi) - math.pi

    ths = np.linspace(0, 2 * math.pi, 73)
    vals = [diff(th) for th in ths]
    for i in range(len(ths) - 1):
        a, b = vals[i], vals[i + 1]
        if a * b <= 0 and abs(b - a) < math.pi:
            lo, hi = ths[i], ths[i + 1]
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


N = 200000.0
M = 3.0e7
for MxE, MyE in ((M, M), (-M, -M), (M, -M)):
    MR, mx, my = resist(N, MxE, MyE)
    f = MR / math.hypot(MxE, MyE)
    print("M (%.0e, %.0e): MR %.1f (MRx %.1f MRy %.1f) factor %.6f" % (MxE, MyE, MR, mx, my, f))
    atteso("fattore", f, [1.602820, 1.713075, 1.866453], 1e-6)
