#!/usr/bin/env python3
"""A tee column under biaxial bending by a fine fibre integration.

Reference for test_progetto_pilastri_forme.cpp and test_domini_rottura.cpp. Tee: web 30 wide x 60 deep,
flange 60 wide x 30 deep on top, 90 cm overall; outline centred on its
bounding box: web x in [-15, 15], y in [-45, 15]; flange x in [-30, 30], y in
[15, 45]. Bars: one of 20 mm at each of the eight corners (convex and
re-entrant) of the outline moved inwards by z = cover 3 + tie 0.8 + 1.0 =
4.8 cm; the column's layout adds one at each of the two bends of the web's
tie on the flange's top face (EN 1992-1-1 9.5.3(6): every bar a tie turns
round is held).

C25/30, B450C: fcd = 0.85 fck/1.5 = 141.667 daN/cm2, fyd = 4500/1.15;
EN 1992-1-1 3.1.7 (3.17) parabola-rectangle (n = 2, eps_c2 = 2 permille,
eps_cu = 3.5 permille), 3.2.7 bars elastic-perfectly plastic, Es = 2e6,
eps_ud = 67.5 permille; 6.1 (3) and fig. 6.1 the ultimate strain planes
(pivot A: the lowest bar at -eps_ud; B: the top fibre at eps_cu; C: eps_c2
at (1 - eps_c2/eps_cu) h from the top). The gross concrete is integrated
(the bars' holes are not taken away), moments about the concrete centroid:
Mx = -sum(sigma y dA), My = -sum(sigma x dA), compression positive (a
positive Mx compresses the fibres of negative y).

The check at constant axial force: the ultimate plane carrying NEd whose
resisting moment (MRx, MRy) points along (MxEd, MyEd); ratio = MR.MEd/|MEd|^2.
NEd = 800 kN = 80000 daN, MxEd = 120 kN m, MyEd = 40 kN m (1.2e6 and 4e5
daN cm); and the flange compressed, Mx = -400 kN m with My = 150 kN m.
Fibres: squares of 0.2 cm.
"""
import math
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somme_a_tratti, TRATTO_NUMPY  # noqa: E402

TEST_CPP = ("tests/checks/test_progetto_pilastri_forme.cpp", "tests/checks/test_domini_rottura.cpp")

fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
Es = 2.0e6
ec2, ecu, eud = 0.002, 0.0035, 0.0675

passo = 0.2


def rettangolo(x0, x1, y0, y1):
    xs = np.arange(x0 + passo / 2, x1, passo)
    ys = np.arange(y0 + passo / 2, y1, passo)
    X, Y = np.meshgrid(xs, ys)
    return X.ravel(), Y.ravel()


xw, yw = rettangolo(-15, 15, -45, 15)
xf, yf = rettangolo(-30, 30, 15, 45)
xc = np.concatenate([xw, xf])
yc = np.concatenate([yw, yf])
dA = passo * passo
Ac = xc.size * dA
xG, yG = xc.mean(), yc.mean()
assert abs(Ac - 3600.0) < 1e-6
assert abs(yG - 7.5) < 1e-6   # 1800 cm2 at y = -15, 1800 at y = 30
xc -= xG
yc -= yG

z = 3 + 0.8 + 1.0
barre = np.array([(-15 + z, -45 + z), (15 - z, -45 + z), (15 - z, 15 + z), (30 - z, 15 + z),
                  (30 - z, 45 - z), (-30 + z, 45 - z), (-30 + z, 15 + z), (-15 + z, 15 + z)])
# The column's layout adds the two bends of the web's tie on the flange's
# top face, (+-(15 - z), 45 - z): ten bars (test_progetto_pilastri_forme.cpp);
# the eight corners alone are the section of test_domini_rottura.cpp.
barre10 = np.concatenate([barre, [(15 - z, 45 - z), (-15 + z, 45 - z)]])
xb = barre[:, 0] - xG
yb = barre[:, 1] - yG


def usa_barre(b):
    global xb, yb
    xb = b[:, 0] - xG
    yb = b[:, 1] - yG
    _direzione.clear()

Ab = math.pi * 2.0 ** 2 / 4


def sigma_cls(e):
    s = np.where(e < ec2, fcd * (1 - (1 - e / ec2) ** 2), fcd)
    return np.where(e > 0, s, 0.0)


def sigma_acc(e):
    return np.clip(Es * e, -fyd, fyd)


# The plateau's stress times area summed over each run of cells (the runs
# np.sum adds), as np.sum adds it.
_PLATEAU = [float(np.sum(sigma_cls(np.full(min(xc.size - i, TRATTO_NUMPY), 2 * ec2)) * dA))
            for i in range(0, xc.size, TRATTO_NUMPY)]
_buf = (np.empty(TRATTO_NUMPY), np.empty(TRATTO_NUMPY))

_direzione = {}


def direzione(teta):
    """The cells' depths vtop - v across teta, the bars' v, the outline's
    extremes and each run's least and greatest depth: made once for the
    plane search, which asks for 46 planes of one direction."""
    if teta not in _direzione:
        _direzione.clear()
        # compressed side towards +v, v = -x sin + y cos
        v = -xc * math.sin(teta) + yc * math.cos(teta)
        vb = -xb * math.sin(teta) + yb * math.cos(teta)
        # the extremes of the outline (vertices)
        vert = np.array([(-15, -45), (15, -45), (15, 15), (30, 15), (30, 45), (-30, 45), (-30, 15), (-15, 15)],
                        dtype=float)
        vv = -(vert[:, 0] - xG) * math.sin(teta) + (vert[:, 1] - yG) * math.cos(teta)
        vtop, vbot = vv.max(), vv.min()
        prof = vtop - v
        estremi = [(prof[i:i + TRATTO_NUMPY].min(), prof[i:i + TRATTO_NUMPY].max())
                   for i in range(0, prof.size, TRATTO_NUMPY)]
        _direzione[teta] = (prof, vb, vtop, vbot, estremi)
    return _direzione[teta]


def risultanti(teta, t, momenti=True):
    """N, Mx, My of the plane t across teta (the moments None when not asked
    for: the plane search needs N alone)."""
    prof, vb, vtop, vbot, estremi = direzione(teta)
    h = vtop - vbot
    d = vtop - vb.min()
    x23 = d * ecu / (eud + ecu)
    xC = h * (ecu - ec2) / ecu
    if t <= 1:
        eT = -eud + t * (ecu + eud)
        k = (eT + eud) / d
    elif t <= 2:
        x = x23 + (t - 1) * (h - x23)
        eT = ecu
        k = ecu / x
    else:
        eT = ecu - min(t - 2, 1) * (ecu - ec2)
        k = (eT - ec2) / xC
    es = eT - k * (vtop - vb)
    ss = sigma_acc(es) * Ab
    if not momenti:
        # The concrete a run at a time, as np.sum adds it: a run wholly
        # stretched carries nothing, one wholly past eps_c2 the plateau.
        def tratto(i, j):
            pmin, pmax = estremi[i // TRATTO_NUMPY]
            if eT - k * pmin <= 0:
                return None
            if eT - k * pmax >= ec2:
                return (_PLATEAU[i // TRATTO_NUMPY],)
            # sigma_cls(eT - k * prof) * dA in two buffers: the same operations
            n = j - i
            e = np.multiply(prof[i:j], k, out=_buf[0][:n])
            np.subtract(eT, e, out=e)
            s = np.divide(e, ec2, out=_buf[1][:n])
            np.subtract(1, s, out=s)
            np.square(s, out=s)
            np.subtract(1, s, out=s)
            np.multiply(fcd, s, out=s)
            s[e >= ec2] = fcd
            s[e <= 0] = 0.0
            return (np.multiply(s, dA, out=s),)

        return somme_a_tratti(prof.size, tratto, 1)[0] + ss.sum(), None, None
    ec = eT - k * prof
    sc = sigma_cls(ec) * dA
    N = sc.sum() + ss.sum()
    Mx = -(sc * yc).sum() - (ss * yb).sum()
    My = -(sc * xc).sum() - (ss * xb).sum()
    return N, Mx, My


def piano(teta, NEd):
    a, b = 0.0, 3.0
    for _ in range(45):
        m = 0.5 * (a + b)
        if risultanti(teta, m, False)[0] < NEd:
            a = m
        else:
            b = m
    return risultanti(teta, 0.5 * (a + b))


def verifica(NEd, MxEd, MyEd):
    bersaglio = math.atan2(MyEd, MxEd)

    def scarto(teta):
        _, mx, my = piano(teta, NEd)
        return math.remainder(math.atan2(my, mx) - bersaglio, 2 * math.pi)

    passi = np.linspace(0, 2 * math.pi, 73)
    prec = scarto(passi[0])
    for a, b in zip(passi[:-1], passi[1:]):
        cur = scarto(b)
        if abs(prec) < math.pi / 2 and abs(cur) < math.pi / 2 and prec * cur <= 0:
            fa = prec
            for _ in range(40):
                m = 0.5 * (a + b)
                fm = scarto(m)
                if fm * fa > 0:
                    a, fa = m, fm
                else:
                    b = m
            N, mx, my = piano(0.5 * (a + b), NEd)
            MEd2 = MxEd ** 2 + MyEd ** 2
            return (mx * MxEd + my * MyEd) / MEd2, mx, my
        prec = cur
    raise RuntimeError("nessun piano")


if __name__ == "__main__":
    casi = (("N 800, Mx 120, My 40", 80000.0, 1.2e6, 4.0e5),
            ("N 800, Mx -400, My 150", 80000.0, -4.0e6, 1.5e6))
    for nome, NEd, Mx, My in casi:
        r, mx, my = verifica(NEd, Mx, My)
        print(f"{nome}: ratio {r:.5f} MRx {mx:.1f} MRy {my:.1f}")
        atteso("ratio", r, [4.00932, None], 5e-4)
    usa_barre(barre10)
    for nome, NEd, Mx, My in casi:
        r, mx, my = verifica(NEd, Mx, My)
        print(f"ten bars, {nome}: ratio {r:.5f} MRx {mx:.1f} MRy {my:.1f}")
        atteso("ratio, ten bars", r, [4.70577, 1.18244], 5e-4)
