#!/usr/bin/env python3
"""Hand references of the bars of a plate checked by blocks from the least
reinforcement ratio of each block (tests/checks/test_piastre_blocchi.cpp,
PiastreBlocchi.RapportiPerBisezione, .ScegliDiametroDaiRapporti,
.TaglioDelleZone).

A 30 cm plate, cover 3 cm, C25/30 (fck 25, fcd = 0.85*25/1.5, fctm =
0.30*25^(2/3) MPa, Ecm 31 476 MPa), B450C (fyk 450, fyd = 450/1.15 MPa,
Es 200 GPa), modular ratio n = 15 of the service stresses, bars 10..20 mm,
spacing 10..25 cm, two 40 x 40 columns. The same bars at both faces; the y
bars form the outer layer (axis at c + phi/20 from each face), the x bars
lie inside them (c + phi/10 + phi/20).

Per block and per diameter the least ratio rho (area of one face over
b*h) found by bisection in [0.00001, 0.5] (until a holding value lies
within 1e-6, 1e-7 for the stresses, of the failing one below it) for:
- ultimate bending, rectangular block 0.8x at fcd (NTC 2018 4.1.2.3.4.2,
  eps_cu 0.35 %, bars yielding);
- the quasi-permanent concrete stress sigma_c <= 0.45 fck (NTC 2018
  4.1.2.2.5.1) on the cracked section with the bars of both faces
  (EN 1992-1-1 7.2);
- the quasi-permanent crack width wk <= 0.2 mm by EN 1992-1-1 7.3.4
  (kt 0.4, k1 0.8, k2 0.5, sr,max = 3.4c + 0.425 k1 k2 phi/rho_eff);
at least 0.025 %; the main block also the least steel of bending
0.26 fctm/fyk b d >= 0.0013 b d (EN 1992-1-1 9.3.1.1) at the deeper layer.
A zone never takes less than the main block. The diameter: the least one
at whose closest spacing max(phi + 2 cm, 2 phi) every ratio fits and at
which no block needs a spacing below the user's 10 cm; each block's
spacing floor(A1/(h rho)) within [closest, 25].

Shear of a block without links (NTC 2018 4.1.2.3.5.1): VRd = max(0.18 k
(100 rho_l fck)^(1/3)/gamma_c, 0.035 k^1.5 fck^0.5) b d, k = 1 + (200/d)^0.5
<= 2, rho_l <= 0.02, gamma_c 1.5.

Units: daN, cm (moments per metre in daN cm/m, areas in cm2/m).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_piastre_blocchi.cpp",)

h, c = 30.0, 3.0
fck = 250.0
fcd = 0.85 * 25 / 1.5 * 10
fctm = 0.30 * 25 ** (2 / 3) * 10
Ecm = 314760.0
fyk = 4500.0
fyd = fyk / 1.15
Es = 2.0e6
n = 15.0
eps_cu = 0.0035
xi_lim = eps_cu / (eps_cu + fyd / Es)
b = 100.0
sigma_lim = 0.45 * fck
w_lim = 0.2
s_min_u, s_max_u = 10, 25


def a1(fi):
    return math.pi * fi * fi / 400


def mrd(As, d):
    x = As * fyd / (0.8 * b * fcd)
    if x > xi_lim * d:
        x = xi_lim * d
        return 0.8 * x * b * fcd * (d - 0.4 * x)
    return As * fyd * (d - 0.4 * x)


def cracked(m, As, d):
    """Neutral axis and stresses of the strip with As at d and As at h - d
    from the compressed face."""
    d2 = h - d
    A = n * 2 * As / b
    q = 2 * n * (As * d + As * d2) / b
    x = -A + math.sqrt(A * A + q)
    inertia = b * x ** 3 / 3 + n * As * (d - x) ** 2 + n * As * (x - d2) ** 2
    return x, m * x / inertia, n * m * (d - x) / inertia


def wk(m, As, d, cbar, fi, s):
    x, _, ss = cracked(m, As, d)
    hcef = min(2.5 * (h - d), (h - x) / 3, h / 2)
    rho = As / (b * hcef)
    ae = Es / Ecm
    eps = max((ss - 0.4 * fctm / rho * (1 + ae * rho)) / Es, 0.6 * ss / Es)
    if s <= 5 * (cbar + fi / 20):
        sr = 3.4 * cbar + 0.8 * 0.5 * 0.425 * (fi / 10) / rho
    else:
        sr = 1.3 * (h - x)
    return sr * eps * 10


def least(ok, tol):
    lo, hi = 1e-5, 0.5
    if not ok(hi):
        return hi
    if ok(lo):
        return lo
    while True:
        mid = (lo + hi) / 2
        if ok(mid):
            if hi - mid <= tol:
                return mid
            hi = mid
        else:
            lo = mid


def ratios(m, mqp, fi, outer):
    a = c + fi / 20 if outer else c + fi / 10 + fi / 20
    d = h - a
    cbar = c if outer else c + fi / 10
    ag = b * h
    r_u = least(lambda r: m <= mrd(r * ag, d) * (1 + 1e-9), 1e-6)
    r_s = least(lambda r: cracked(mqp, r * ag, d)[1] <= sigma_lim, 1e-7)
    r_w = least(lambda r: wk(mqp, r * ag, d, cbar, fi, a1(fi) * 100 / (r * ag)) <= w_lim, 1e-6)
    return r_u, r_s, r_w, max(r_u, r_s, r_w, 0.00025), d


def rho_min(fi):
    d = h - c - fi / 20
    return max(0.26 * fctm / fyk, 0.0013) * b * d / (b * h)


# The blocks: the plate away from the columns, the zone of column 1, that of
# column 2 (the same moment in both directions; ultimate, quasi-permanent).
blocks = [(1.5e5, 1.0e5), (1.2e6, 8.0e5), (9.0e5, 6.0e5)]
fi = 14
print("phi 14: ultimate, stress, crack, required ratio (x inner, y outer)")
r14 = []
for k, (m, mqp) in enumerate(blocks):
    rx = ratios(m, mqp, fi, False)
    ry = ratios(m, mqp, fi, True)
    r14.append((rx, ry))
    print("block %d x: %.7f %.7f %.7f -> %.7f   y: %.7f %.7f %.7f -> %.7f" % (k, rx[0], rx[1], rx[2], rx[3],
                                                                           ry[0], ry[1], ry[2], ry[3]))
atteso("zona 1 x SLU", r14[1][0][0], 0.0044326, 5e-7)
atteso("zona 1 x fessure", r14[1][0][2], 0.0058535, 5e-7)
atteso("zona 1 y fessure", r14[1][1][2], 0.0047892, 5e-7)
atteso("zona 1 x tensioni", r14[1][0][1], 0.0021845, 5e-7)
print("rho_min phi 14: %.7f" % rho_min(14))
atteso("rho min", rho_min(14), 0.0012992, 5e-7)


def required(fi):
    """Per block (x, y) ratios at diameter fi, zones at least the plate's."""
    out = []
    for k, (m, mqp) in enumerate(blocks):
        rx = ratios(m, mqp, fi, False)[3]
        ry = ratios(m, mqp, fi, True)[3]
        if k == 0:
            rx = max(rx, rho_min(fi))
            ry = max(ry, rho_min(fi))
        else:
            rx = max(rx, out[0][0])
            ry = max(ry, out[0][1])
        out.append((rx, ry))
    return out


def s_min(fi):
    return max(fi / 10 + 2, 2 * fi / 10)


chosen = None
for fi in range(10, 22, 2):
    req = required(fi)
    rx = max(r[0] for r in req)
    ry = max(r[1] for r in req)
    rho_smin = a1(fi) * (100 / s_min(fi)) / (100 * h)
    spacing = min(a1(fi) / (h * rx), a1(fi) / (h * ry))
    print("phi %d: largest rho x %.7f y %.7f, closest spacing holds %.5f, spacing %.3f" % (fi, rx, ry, rho_smin,
                                                                                          spacing))
    if rho_smin >= max(rx, ry) and spacing >= s_min_u:
        chosen = fi
        break
atteso("diametro", chosen, 16, 1e-9)
req = required(chosen)
passi = []
for k, (rx, ry) in enumerate(req):
    sx = max(min(math.floor(a1(chosen) / (h * rx)), s_max_u), s_min(chosen))
    sy = max(min(math.floor(a1(chosen) / (h * ry)), s_max_u), s_min(chosen))
    passi.append((sx, sy))
    print("block %d: x %d cm, y %d cm" % (k, sx, sy))
for k, (sx, sy) in enumerate(passi):
    atteso("passi x", sx, [25, 10, 14], 1e-9)
    atteso("passi y", sy, [25, 13, 17], 1e-9)

# The crack width of zone 1 with its bars laid (16 mm, x at 10 cm).
As = a1(16) * 100 / 10
d = h - c - 1.6 - 0.8
w = wk(8.0e5, As, d, c + 1.6, 16, 10)
print("zone 1 x: As %.5f d %.2f wk %.5f mm" % (As, d, w))
atteso("wk zona 1 x", w, 0.18320, 5e-5)


def vrdc(As, d):
    dmm = 10 * d
    k = min(2, 1 + math.sqrt(200 / dmm))
    rho = min(0.02, As / (b * d))
    v = 0.18 / 1.5 * k * (100 * rho * 25) ** (1 / 3)
    vmin = 0.035 * k ** 1.5 * 25 ** 0.5
    return max(v, vmin) * dmm * 100  # N/mm to daN/m


# Shear of the zone of column 1 along x on its own bars and on the plate's.
vz = vrdc(a1(16) * 100 / passi[1][0], h - c - 1.6 - 0.8)
vp = vrdc(a1(16) * 100 / passi[0][0], h - c - 1.6 - 0.8)
print("VRd,c zone 1 x %.3f daN/m, with the plate's bars %.3f; 13 000 daN/m: ratio %.6f" % (vz, vp, vz / 13000))
atteso("rapporto taglio zona", vz / 13000, 1.180555, 5e-6)
atteso("VRdc zona", vz, 15347.218, 5e-3)
atteso("VRdc piastra", vp, 11307.927, 5e-3)
