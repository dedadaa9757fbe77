#!/usr/bin/env python3
"""Hand references of test_curvatura_snervamento.cpp: the yield curvature of
reinforced-concrete sections of any outline by an independent fibre
integration (numpy), the rectangle closed form, and the chord rotations of a
wall of generic shape.

Yield (EN 1998-3 A.3.2.4, Circolare 2019 C8.7.2.3.2): the strain plane in
equilibrium with N at which the most tensioned bar first reaches
eps_y = fy/Es, or the compressed edge first reaches eps_c2 = 0.002.
Concrete: parabola sigma = fc [1 - (1 - e/eps_c2)^2] up to eps_c2, fc beyond
to eps_cu (EN 1992-1-1 3.1.7), no tension. Steel elastic-perfectly plastic.
Units: daN, cm, daN/cm2; N compression positive.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_curvatura_snervamento.cpp",)

import numpy as np

ES = 2.1e6
EC2, ECU = 0.002, 0.0035


def cells_of(polys, step):
    """Fibre centres and areas of the union of rectangles (x0, x1, y0, y1)."""
    xs, ys, ar = [], [], []
    for (x0, x1, y0, y1) in polys:
        nx, ny = int(round((x1 - x0) / step)), int(round((y1 - y0) / step))
        gx = x0 + (np.arange(nx) + 0.5) * (x1 - x0) / nx
        gy = y0 + (np.arange(ny) + 0.5) * (y1 - y0) / ny
        X, Y = np.meshgrid(gx, gy)
        xs.append(X.ravel()); ys.append(Y.ravel())
        ar.append(np.full(X.size, (x1 - x0) / nx * (y1 - y0) / ny))
    return np.concatenate(xs), np.concatenate(ys), np.concatenate(ar)


def sig_c(e, fc):
    e = np.asarray(e)
    s = np.where(e < EC2, fc * (1 - (1 - e / EC2) ** 2), fc)
    return np.where(e > 0, s, 0.0)


def sig_s(e, fy):
    return np.clip(ES * e, -fy, fy)


class Sez:
    def __init__(self, polys, bars, step):
        self.cx, self.cy, self.ca = cells_of(polys, step)
        self.bx = np.array([b[0] for b in bars], float)
        self.by = np.array([b[1] for b in bars], float)
        self.ba = np.array([np.pi * (b[2] / 20) ** 2 for b in bars])
        A = self.ca.sum()
        self.yg = (self.ca * self.cy).sum() / A
        self.ytop = max(p[3] for p in polys)
        self.ybot = min(p[2] for p in polys)

    def flipped(self):
        """Compressed side at the bottom (positive moment): y -> -y."""
        s = Sez.__new__(Sez)
        s._prof = None
        s.cx, s.cy, s.ca = self.cx, -self.cy, self.ca
        s.bx, s.by, s.ba = self.bx, -self.by, self.ba
        s.yg = -self.yg
        s.ytop, s.ybot = -self.ybot, -self.ytop
        return s

    def forces(self, et, k, fc, fy, momento=True):
        """N and M (about the centroid, -int sigma (y - yg)) of eps = et - k (ytop - y)
        (M None when not asked for: the plane searches need N alone)."""
        if getattr(self, "_prof", None) is None:
            self._prof = self.ytop - self.cy   # the cells' depths, made once
        ec = et - k * self._prof
        es = et - k * (self.ytop - self.by)
        sc = sig_c(ec, fc) * self.ca
        ss = sig_s(es, fy) * self.ba
        N = sc.sum() + ss.sum()
        if not momento:
            return N, None
        M = -(sc * (self.cy - self.yg)).sum() - (ss * (self.by - self.yg)).sum()
        return N, M


def bisect(f, a, b, n=200):
    fa = f(a)
    for _ in range(n):
        m = 0.5 * (a + b)
        fm = f(m)
        if (fm > 0) == (fa > 0):
            a, fa = m, fm
        else:
            b = m
    return 0.5 * (a + b)


def yield_plane(s, N, fc, fy):
    """phi_y, My, region ('steel' or 'concrete') of the yield plane under N."""
    ey = fy / ES
    d = s.ytop - s.by.min()

    def plane(t):
        if t <= 1:
            et = -ey + t * (EC2 + ey)
            return et, (et + ey) / d
        eb = -ey + (t - 1) * (EC2 + ey)
        return EC2, (EC2 - eb) / d
    t = bisect(lambda t: s.forces(*plane(t), fc, fy, False)[0] - N, 0.0, 2.0)
    et, k = plane(t)
    return k, s.forces(et, k, fc, fy)[1], ('steel' if t < 1 else 'concrete')


def ultimate_plane(s, N, fc, fy, esu):
    """phi_u of the collapse plane under N: the lowest bar at -esu or the edge at eps_cu."""
    d = s.ytop - s.by.min()
    h = s.ytop - s.ybot
    def sig_c_u(e):
        return sig_c(e, fc)

    def plane(t):
        if t <= 1:
            et = -esu + t * (ECU + esu)
            return et, (et + esu) / d
        x23 = d * ECU / (esu + ECU)
        x = x23 + (t - 1) * (h - x23)
        return ECU, ECU / x
    t = bisect(lambda t: s.forces(*plane(t), fc, fy, False)[0] - N, 0.0, 2.0)
    return plane(t)[1]


def closed_form_rectangle(b, h, d, dp, As, Asp, N, fc, fy, Ec):
    """EN 1998-3 A.3.2.4 (A.10a), (A.11), (A.12): phi_y = fy/(Es (1 - xi) d),
    xi = (a^2 A^2 + 2 a B)^0.5 - a A, A = rho + rho' + N/(b d fy),
    B = rho + rho' d'/d + N/(b d fy) (elastic section, no web bars)."""
    a = ES / Ec
    rho, rhop = As / (b * d), Asp / (b * d)
    A = rho + rhop + N / (b * d * fy)
    B = rho + rhop * dp / d + N / (b * d * fy)
    xi = np.sqrt(a * a * A * A + 2 * a * B) - a * A
    return fy / (ES * (1 - xi) * d)


def rectangle():
    fc, fy = 250.0, 4400.0
    bars = [(x, y, 20) for x in (-11, 0, 11) for y in (-26, 26)]
    s = Sez([(-15, 15, -30, 30)], bars, 0.25)
    As = 3 * np.pi
    Ec = 2 * fc / EC2  # the tangent at the origin of the same parabola
    print("rectangle 30x60, 3+3 d20, fc 250, fy 4400")
    for N in (-20000.0, 30000.0, 150000.0):
        phi, My, reg = yield_plane(s, N, fc, fy)
        cf = closed_form_rectangle(30, 60, 56, 4, As, As, N, fc, fy, Ec)
        print(f"  N {N:9.0f}: phi_y {phi:.6e} 1/cm, My {My:.6e} daNcm ({reg}); closed form {cf:.6e} ({cf/phi-1:+.3%})")
        atteso("N", N, [-20000, 30000, 150000], 0.15)
        atteso("phi_y", phi, [4.56113e-05, 5.51869e-05, 6.666705e-05], 1e-06)
        atteso("My", My, [-1645593, -2806671, -4596406], 0.505)
        atteso("closed form", cf, [4.533676e-05, 5.364246e-05, None], 1e-06)


def lwall():
    """L wall: web 25 x 200 along y, flange 100 x 25 at its foot."""
    fc, fy = 200.0, 3800.0
    polys = [(0, 25, 0, 200), (25, 100, 0, 25)]
    bars = []
    for y in np.arange(4, 197, 16.0):       # web, both faces, d12 (13 rows)
        bars += [(4, y, 12), (21, y, 12)]
    for x in (37, 52, 67, 82, 96):         # flange, both faces
        bars += [(x, 4, 12), (x, 21, 12)]
    s = Sez(polys, bars, 0.5)
    print("L wall, fc 200, fy 3800, N 50000; centroid y", s.yg)
    res = {}
    for sign, ss, verso in (("M<0 (web end compressed)", s, 1), ("M>0 (flange compressed)", s.flipped(), -1)):
        phi, My, reg = yield_plane(ss, 50000.0, fc, fy)
        My *= verso  # the moment in the section's own axes
        phiu = ultimate_plane(ss, 50000.0, fc, fy, 0.075)
        res[sign] = (phi, phiu)
        print(f"  {sign}: phi_y {phi:.6e}, My {My:.6e} ({reg}); phi_u {phiu:.6e}")
        atteso("phi_y", phi, [1.372654e-05, 1.091981e-05], 1e-06)
        atteso("My", My, [-17139830, 9976209], 5.05)
        atteso("phi_u", phiu, [8.972522e-05, None], 1e-06)
    # Chord rotations of the wall, M < 0, Lv 300, h 200, db 12 (C8.7.2.7a wall
    # formula, C8.7.2.6 plastic hinge, C8.7.2.5: /1.5 (gamma_el), /1.6 wall,
    # x0.85 members without seismic detailing).
    phi, phiu = res["M<0 (web end compressed)"]
    Lv, h, db = 300.0, 200.0, 12.0
    f_c, f_y = fc / 10, fy / 10
    P, L, H = 100 * phi, Lv / 100, h / 100
    thy = P * L / 3 + 0.002 * (1 - 0.125 * L / H) + 0.13 * P * db / 1000 * f_y / np.sqrt(f_c)
    Lpl = 0.1 * Lv + 0.17 * h + 0.24 * db / 10 * f_y / np.sqrt(f_c)
    thu = (thy + (phiu - phi) * Lpl * (1 - 0.5 * min(Lpl / Lv, 2))) / 1.5 / 1.6 * 0.85
    print(f"  theta_y {thy:.6e}, Lpl {Lpl:.6f}, theta_u {thu:.6e}; demand 0.6/300 ratio y {thy/0.002:.6f} u {thu/0.002:.6f}")
    atteso("theta_y", thy, 0.003179605, 1e-06)
    atteso("Lpl", Lpl, 88.471528, 8.85e-05)
    atteso("theta_u", thu, 0.003156296, 1e-06)
    atteso("demand 0.6/300 ratio y", thy / 0.002, 1.589803, 5.05e-07)
    atteso("u", thu / 0.002, 1.578148, 5.05e-07)


if __name__ == "__main__":
    rectangle()
    lwall()
