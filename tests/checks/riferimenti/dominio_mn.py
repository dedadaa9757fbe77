#!/usr/bin/env python3
"""Hand strain-compatibility points of the M-N domain of a rectangular and a
tee section (parabola-rectangle concrete, elastic-perfectly plastic steel),
integrated over the depth with a composite Simpson rule on 200,000 strips.
Units: cm, daN, daN/cm2. Compression positive; M about the concrete centroid,
positive when the bottom fibres are compressed (the engine's convention), so
the points below (top compressed) give M <= 0 and are printed as |M|."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_campi_deformazione.cpp",)

import numpy as np

fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
Es = 2.0e6
eyd = fyd / Es
ec2, ecu, eud = 0.002, 0.0035, 0.0675


def sigs(e):
    return max(-fyd, min(fyd, Es * e))


# np.clip calls this ufunc; called directly, without np.clip's checks
_clip = np.core.umath.clip


def sigc_v(e):
    r = _clip(e / ec2, 0.0, 1.0)
    return np.where(e <= 0, 0.0, fcd * (2 * r - r * r))


NSTRIPS = 200000
_I = np.arange(NSTRIPS + 1)
# Simpson's weights of the strip ordinates
_W = np.where((_I == 0) | (_I == NSTRIPS), 1.0, np.where(_I % 2 == 1, 4.0, 2.0))


# Each section's strip depths, widths, area and centroid, made once: the
# plane searches ask for hundreds of planes of one section.
_sezioni = {}


def sezione(width, h):
    chiave = (id(width), h)
    if chiave not in _sezioni:
        dz = h / NSTRIPS
        z = _I * dz
        b = np.broadcast_to(np.asarray(width(z), dtype=float), z.shape)
        A = float((_W * b).sum()) * dz / 3
        zg = float((_W * b * z).sum()) * dz / 3 / A
        _sezioni[chiave] = (width, dz, z, b, zg)
    return _sezioni[chiave][1:]


def resultants(width, h, bars, eps, momento=True):
    """width(z): width at depth z from the top; eps(z): strain; bars: (z, A);
    width and eps take arrays of depths (M None when not asked for)."""
    dz, z, b, zg = sezione(width, h)
    f = _W * sigc_v(np.broadcast_to(np.asarray(eps(z), dtype=float), z.shape)) * b
    N = float(f.sum()) * dz / 3
    M = float((f * (zg - z)).sum()) * dz / 3 if momento else None
    for zb, a in bars:
        F = sigs(eps(zb)) * a
        N += F
        if momento:
            M += F * (zg - zb)
    return N, M


def plane_top(et, x):
    return lambda z: et * (1 - z / x)


def pure_bending(width, h, d, bars):
    lo, hi = 0.01, d
    for i in range(200):
        x = 0.5 * (lo + hi)
        if d - x > 0 and ecu * (d - x) / x > eud:  # bars pivot
            eps = lambda z, x=x: eud * (x - z) / (d - x)
        else:
            eps = plane_top(ecu, x)
        # the moment of the last plane alone is kept
        N, M = resultants(width, h, bars, eps, i == 199)
        if N > 0:
            hi = x
        else:
            lo = x
    return N, M, x


import math

a20 = math.pi * 1.0 ** 2
cases = {
    "rect 30x50 3+3 fi20": (lambda z: 30.0, 50.0, 46.0, [(4.0, 3 * a20), (46.0, 3 * a20)]),
    "tee 80x15 / 30x60 2+4 fi20": (lambda z: np.where(z < 15, 80.0, 30.0), 60.0, 56.0,
                                   [(4.0, 2 * a20), (56.0, 4 * a20)]),
}
for name, (width, h, d, bars) in cases.items():
    As = sum(a for _, a in bars)
    Nc, Mc = resultants(width, h, bars, lambda z: ec2)
    xb = d * ecu / (ecu + eyd)
    Nb, Mb = resultants(width, h, bars, plane_top(ecu, xb))
    N0, M0, x0 = pure_bending(width, h, d, bars)
    print(name)
    print(f"  compression N={Nc:.1f} M={Mc:.1f}")
    atteso("compression N", Nc, [286259.1, 435009.8], 0.0505)
    atteso("M", Mc, [1e-09, None], 1e-06)
    print(f"  balanced    x={xb:.4f} N={Nb:.1f} |M|={abs(Mb):.1f}")
    atteso("N", Nb, [101514.6, 205247.3], 0.0505)
    atteso("M|", abs(Mb), [2840868, 4811072], 0.0505)
    print(f"  bending     x={x0:.4f} N={N0:.3f} |M|={abs(M0):.1f}")
    atteso("M|", abs(M0), [1581346.6, 2645136], 0.0505)
    print(f"  tension     N={-As * fyd:.1f}")
    atteso("tension     N", -As * fyd, [-73759.1, -73759.1], 0.0505)


def first_yield(width, h, d, bars):
    """Lowest bar at eyd, N = 0: neutral axis and moment."""
    lo, hi = 0.01, d - 0.01
    for i in range(200):
        x = 0.5 * (lo + hi)
        eps = lambda z, x=x: eyd * (x - z) / (d - x)
        # the moment of the last plane alone is kept
        N, M = resultants(width, h, bars, eps, i == 199)
        if N > 0:
            hi = x
        else:
            lo = x
    return x, M, eyd * x / (d - x)


w, h, d, bars = cases["rect 30x50 3+3 fi20"]
x, M, ec = first_yield(w, h, d, bars)
print(f"rect first yield x={x:.4f} |M|={abs(M):.1f} epsc={ec * 1000:.4f}")
atteso("rect first yield x", x, 14.6932, 5.05e-05)
atteso("M|", abs(M), 1521769.5, 0.0505)
atteso("epsc", ec * 1000, 0.9183, 5.05e-05)


def frp_bending():
    """30x50, 3 fi20 at 4 cm from the bottom, 2 fi12 at 4 cm from the top,
    a CFRP strip of 1.2 cm2 on the bottom face (f_fd 18400, eps_fd 0.008):
    pure bending with the top compressed, the strip at its design strain or
    the concrete at eps_cu, whichever governs."""
    h, b = 50.0, 30.0
    t = 0.008
    bars = [(46.0, 3 * a20), (4.0, 2 * math.pi * 0.6 ** 2)]
    Af, ffd = 1.2, 18400.0

    def plane(x):
        if t * x / (h - x) <= ecu:
            return lambda z: t * (x - z) / (h - x)
        return lambda z: ecu * (x - z) / x

    def larghezza(z):
        return b

    lo, hi = 0.01, 49.0
    for i in range(200):
        x = 0.5 * (lo + hi)
        eps = plane(x)
        # the moment of the last plane alone is kept
        N, M = resultants(larghezza, h, bars, eps, i == 199)
        ef = -eps(h)
        N -= ef * ffd / t * Af
        if i == 199:
            M -= ef * ffd / t * Af * (25.0 - h)
        if N > 0:
            hi = x
        else:
            lo = x
    return x, abs(M), -plane(x)(h)


x, M, ef = frp_bending()
print(f"frp bending x={x:.4f} |M|={M:.1f} eps_f={ef * 1000:.4f}")
atteso("frp bending x", x, 14.7294, 5.05e-05)
atteso("M|", M, 2460481.6, 0.0505)
