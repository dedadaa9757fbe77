#!/usr/bin/env python3
"""Micropile sections on the composite-section check: a tube 139.7 x 10
S355 filled with grout (fck 25 N/mm2) in a 20 cm borehole, by strip
integration across the section, units N, mm (daN, cm in the test).

- Ultimate: plastic stress blocks (EN 1994-1-1 6.7.3.2 (2), NTC 2018
  §4.3.5.2): tube at +-fyd = fy/1.05, grout at 0.85 fck/1.5 in compression
  only; the resisting moment at the section's axial force; the factor
  0.7 MRd/MEd of the micropile check; the wall grown in 0.5 mm steps from
  6 mm until the factor reaches 1.
- Shear of the tube on half its area, VRd = A/2 fyd/sqrt(3) (EN 1993-1-1
  6.2.6 (2), Av = 2A/pi taken as A/2), and of a profile: flanges 2 b tf
  against Vx, web h tw against Vy (plus half the tube in the tube-and-profile
  kind).
- Service (NTC 2018 §4.1.2.2.5): the cracked homogenised section, n = 15,
  the grout's tension left out; limits 0.60 fck = 150 daN/cm2 and 2840
  daN/cm2 on the steel.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, TRATTO_NUMPY  # noqa: E402

TEST_CPP = ("tests/checks/test_composte_micropali.cpp",)

from math import pi, sqrt  # noqa: E402

import numpy as np  # noqa: E402

De, fy, fck = 139.7, 355.0, 25.0
fyd, fcd = fy / 1.05, 0.85 * fck / 1.5
ro = De / 2
NS = 200000
y = (np.arange(NS) + 0.5) / NS * De - ro      # strip centres across the tube
dy = De / NS


def larghezza(r):
    return 2 * np.sqrt(np.maximum(r * r - y * y, 0.0))


# Each wall's strips, each section's MRd and each axis's service figures
# made once: the same arrays and sums every time they are asked for.
_strisce = {}


def strisce(t):
    if t not in _strisce:
        ri = ro - t
        acc = (larghezza(ro) - larghezza(ri)) * dy
        cls = larghezza(ri) * dy
        _strisce[t] = (acc, cls)
    return _strisce[t]


def N_M(t, c):
    acc, cls = strisce(t)
    sa = np.where(y > c, 1.0, -1.0)
    kc = y > c
    N = fyd * np.sum(sa * acc) + fcd * np.sum(cls[kc])
    M = fyd * np.sum(sa * acc * y) + fcd * np.sum(cls[kc] * y[kc])
    return N, M


# Each wall's steel strips summed a run at a time (the runs np.sum adds),
# made once: a run wholly above or below the axis adds its own sum or its
# negative (-1.0 times each strip, exactly).
_tratti = {}


def tratti(t):
    if t not in _tratti:
        acc, _ = strisce(t)
        _tratti[t] = [(float(y[i]), float(y[min(i + TRATTO_NUMPY, NS) - 1]),
                       float(np.sum(acc[i:i + TRATTO_NUMPY]))) for i in range(0, NS, TRATTO_NUMPY)]
    return _tratti[t]


def N_solo(t, c):
    """N_M's N alone (the same figures): y rises along the strips, so the
    compressed grout (y > c) is a tail of them, summed as the same slice."""
    acc, cls = strisce(t)
    sa_acc = 0.0
    for r, (ylo, yhi, somma) in enumerate(tratti(t)):
        if ylo > c:
            sa_acc += somma
        elif yhi <= c:
            sa_acc += -somma
        else:
            i = r * TRATTO_NUMPY
            parte = acc[i:i + TRATTO_NUMPY]
            sa_acc += float(np.sum(np.where(y[i:i + TRATTO_NUMPY] > c, 1.0, -1.0) * parte))
    i0 = int(np.searchsorted(y, c, side="right"))
    return fyd * sa_acc + fcd * np.sum(cls[i0:])


_mrd = {}


def MRd(t, N):
    if (t, N) in _mrd:
        return _mrd[(t, N)]
    lo, hi = -ro, ro
    for _ in range(60):
        c = 0.5 * (lo + hi)
        if N_solo(t, c) > N:
            lo = c
        else:
            hi = c
    _mrd[(t, N)] = N_M(t, 0.5 * (lo + hi))[1]
    return _mrd[(t, N)]


# N = 30000 daN, Mx = 300000 daN cm, wall 10 mm
acc, cls = strisce(10.0)
NRd = fyd * np.sum(acc) + fcd * np.sum(cls)
atteso("NRd", NRd / 10, 153703.9, 5)
M = MRd(10.0, 300e3)
atteso("0.7 MRd", 0.7 * M / 100, 401960.6, 40)
atteso("fattore", 0.7 * M / 30e6, 1.33987, 1.5e-4)
# the wall grown from 6 mm for 500000 daN cm
t = 6.0
while 0.7 * MRd(t, 300e3) / 50e6 < 1:
    t += 0.5
atteso("spessore", t, 13.5, 0)
atteso("fattore cresciuto", 0.7 * MRd(t, 300e3) / 50e6, 1.02674, 1.5e-4)

# shear (daN, cm2): tube, and the IPE 80 (46 x 5.2 flanges, 3.8 web)
A = pi / 4 * (13.97**2 - 11.97**2)
f = 3550 / 1.05
atteso("VRd tubo", A / 2 * f / sqrt(3), 39768.4, 0.5)
atteso("fattore taglio tubo", A / 2 * f / sqrt(3) / 2000, 19.8842, 1e-4)
Af, Aw = 2 * 46 * 5.2 / 100, 80 * 3.8 / 100
# profile alone: Vx = 2000 on the flanges, Vy = 1000 on the web; the lower factor
cf, cw = f * Af / sqrt(3) / 2000, f * Aw / sqrt(3) / 1000
atteso("VRd profilo", f * Af / sqrt(3) if cf < cw else f * Aw / sqrt(3), 9338.3, 0.5)
atteso("fattore taglio profilo", min(cf, cw), 4.6692, 1e-4)
cf, cw = f * (Af + A / 2) / sqrt(3) / 2000, f * (Aw + A / 2) / sqrt(3) / 1000
atteso("VRd tubo e profilo", f * (Af + A / 2) / sqrt(3) if cf < cw else f * (Aw + A / 2) / sqrt(3), 49106.8, 0.5)

# service, rare: N = 20000 daN, M = 200000 daN cm, n = 15
n = 15.0
N, Ms = 200e3, 20e6
acc, cls = strisce(10.0)
ri = ro - 10.0


def eff(c):
    a = acc + np.where(y > c, cls, 0.0) / n
    return np.sum(a), np.sum(a * y), np.sum(a * y * y)


_g = {}


def g(c):
    if c not in _g:
        A_, S, I = eff(c)
        _g[c] = Ms * (S - c * A_) - N * (I - c * S)
    return _g[c]


cs = np.linspace(-ri, ri, 80)
gs = [g(c) for c in cs]
i = next(k for k in range(len(cs) - 1) if (gs[k] <= 0) != (gs[k + 1] <= 0))
a, b = cs[i], cs[i + 1]
for _ in range(50):
    m = 0.5 * (a + b)
    if (g(m) <= 0) == (g(a) <= 0):
        a = m
    else:
        b = m
c = 0.5 * (a + b)
A_, S, I = eff(c)
k = Ms / (I - c * S)
sc = -k * (ri - c) / n * 10     # daN/cm2
smax = k * (ro + c) * 10        # the tube's tension fibre
smin = -k * (ro - c) * 10
atteso("sigma malta", sc, -113.92, 0.15)
atteso("sigma tubo teso", smax, 1135.8, 1.5)
atteso("sigma tubo compresso", smin, -1928.1, 2.5)
atteso("fattore raro", min(150 / abs(sc), 2840 / abs(smax), 2840 / abs(smin)), 1.3168, 2e-3)
