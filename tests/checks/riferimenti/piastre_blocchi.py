#!/usr/bin/env python3
"""Hand references of the check of a plate by blocks
(tests/checks/test_piastre_blocchi.cpp).

A 30 cm plate, cover 3 cm, C25/30 (fcd = 0.85*25/1.5, fctm = 0.30*25^(2/3) MPa),
B450C (fyk 450, fyd = 450/1.15 MPa, Es 200 GPa), bars 10..20 mm, spacing
10..25 cm. Ultimate bending of a strip 100 cm wide with the rectangular
stress block 0.8x at fcd (NTC 2018 4.1.2.3.4.2, eps_cu 0.35 %), the bars
yielding (x/d <= eps_cu/(eps_cu + fyd/Es)); least bars of a plate in bending
0.26 fctm/fyk b d >= 0.0013 b d (EN 1992-1-1 9.3.1.1, 9.2.1.1 (1)).
The y bars form the outer layer (d = h - c - phi/20), the x bars lie inside
them (d = h - c - phi/10 - phi/20). One diameter for the whole plate in the
check by blocks: each block's least ratio of bars (here the bending's, in
closed form, and the plate's least steel), the least diameter at whose
closest spacing every ratio fits with no spacing below the user's least,
each block's spacing in whole cm from its own ratio; a zone never gets
fewer bars than the plate.

Units: daN, cm (moments per metre in daN cm/m, areas per metre in cm2/m).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_piastre_blocchi.cpp",)

h, c = 30.0, 3.0
fcd = 0.85 * 25 / 1.5 * 10
fctm = 0.30 * 25 ** (2 / 3) * 10
fyk = 4500.0
fyd = fyk / 1.15
Es = 2.0e6
eps_cu = 0.0035
xi_lim = eps_cu / (eps_cu + fyd / Es)
b = 100.0
fi_min, fi_max, s_min_u, s_max_u = 10, 20, 10, 25


def a1(fi):
    return math.pi * fi * fi / 400


def mrd(As, d):
    x = As * fyd / (0.8 * b * fcd)
    if x > xi_lim * d:
        x = xi_lim * d
        return 0.8 * x * b * fcd * (d - 0.4 * x)
    return As * fyd * (d - 0.4 * x)


def as_flex(m, d):
    mu = m / (b * d * d * fcd)
    xi = (0.8 - math.sqrt(0.64 - 1.28 * mu)) / 0.64
    return 0.8 * xi * d * b * fcd / fyd


def as_min(d):
    return max(0.26 * fctm / fyk, 0.0013) * b * d


def layer(m, fi, outer, minimum=0.0, last=False):
    """Widest whole-cm spacing of diameter fi that carries m; None when none
    within the range (the last diameter may go below the user's least).
    The strip design of a plate without blocks."""
    d = h - c - (0 if outer else fi / 10) - fi / 20
    s_bars = max(fi / 10 + 2, 2 * fi / 10)
    s_lo = s_bars if last else max(s_min_u, s_bars)
    s = s_max_u
    while s >= s_lo - 1e-9:
        As = a1(fi) * 100 / s
        if As >= max(as_flex(m, d), as_min(d), minimum) * (1 - 1e-9) and m <= mrd(As, d) * (1 + 1e-9):
            return s, As, d, mrd(As, d)
        s -= 1
    return None


def ratio(m, fi, outer):
    """The least ratio (one face over b h) that carries m, in closed form,
    at least 0.025 %."""
    d = h - c - (0 if outer else fi / 10) - fi / 20
    return max(as_flex(m, d) / (b * h), 0.00025)


def design(m_plate, m_zones):
    """By blocks: the ratios of every block per diameter (the plate's at
    least its least steel at the deeper layer, a zone's at least the
    plate's), the least diameter at whose closest spacing they all fit with
    no spacing below the user's least, then each block's spacing
    floor(A1/(h rho)) within [closest, greatest]."""
    last_fi = None
    for fi in range(fi_min, fi_max + 1, 2):
        rmin = as_min(h - c - fi / 20) / (b * h)
        plate = (max(ratio(m_plate, fi, False), rmin), max(ratio(m_plate, fi, True), rmin))
        blocks = [plate] + [(max(ratio(mz, fi, False), plate[0]), max(ratio(mz, fi, True), plate[1]))
                            for mz in m_zones]
        rx = max(r[0] for r in blocks)
        ry = max(r[1] for r in blocks)
        s_bars = max(fi / 10 + 2, 2 * fi / 10)
        last_fi = (fi, blocks, s_bars)
        if a1(fi) * (100 / s_bars) / (100 * h) >= max(rx, ry) and \
                min(a1(fi) / (h * rx), a1(fi) / (h * ry)) >= s_min_u:
            break
    fi, blocks, s_bars = last_fi
    out = []
    for k, (rx, ry) in enumerate(blocks):
        res = []
        for r, outer in ((ry, True), (rx, False)):
            s = max(min(math.floor(a1(fi) / (h * r)), s_max_u), s_bars)
            As = a1(fi) * 100 / s
            d = h - c - (0 if outer else fi / 10) - fi / 20
            res.append((s, As, d, mrd(As, d)))
        out.append(tuple(res))
    return fi, out[0][0], out[0][1], out[1:]


# The plate 1.5e5 daN cm/m away from the columns; the zone of column 1
# 1.2e6 (hogging over it), that of column 2 9e5. Each strip alone would take
# 10 mm bars for the plate.
alone = layer(1.5e5, 10, True)
print("plate alone: 10 mm at %d cm, As %.6f" % (alone[0], alone[1]))
atteso("passo da solo", alone[0], 19, 1e-9)
fi, y, x, zones = design(1.5e5, [1.2e6, 9.0e5])
print("diameter %d" % fi)
atteso("fi", fi, 14, 1e-9)
print("plate y: s %d As %.6f d %.4f MRd %.3f" % y[:4])
print("plate x: s %d As %.6f d %.4f MRd %.3f" % x[:4])
atteso("piastra y passo", y[0], 25, 1e-9)
atteso("piastra x passo", x[0], 25, 1e-9)
atteso("piastra As", y[1], 6.1575216, 5e-7)
for k, (zy, zx) in enumerate(zones):
    print("zone %d y: s %d As %.6f d %.4f MRd %.3f" % ((k,) + zy[:4]))
    print("zone %d x: s %d As %.6f d %.4f MRd %.3f" % ((k,) + zx[:4]))
    atteso("zona y passo", zy[0], [12, 16], 1e-9)
    atteso("zona x passo", zx[0], [11, 15], 1e-9)
    atteso("zona y MRd", zy[3], [1231253.40, 940114.91], 0.05)
    atteso("zona x MRd", zx[3], [1257700.97, 943011.09], 0.05)
# One spacing less at the first zone fails (14 mm at 13 cm along y, 12 cm along x).
fail_y = mrd(a1(14) * 100 / 13, h - c - 0.7)
fail_x = mrd(a1(14) * 100 / 12, h - c - 1.4 - 0.7)
print("one step wider: y %.3f, x %.3f < 1.2e6" % (fail_y, fail_x))
atteso("y a 13", fail_y, 1142856.34, 0.05)
atteso("x a 12", fail_x, 1160977.33, 0.05)

# The zone of a 40 x 40 column at (500, 500): within a = 2 (h - c - phi_min/10)
# = 52 cm of its faces, the corners rounded (EN 1992-1-1 figure 6.13).
a = 2 * (h - c - fi_min / 10)
for px, py in ((560, 560), (556, 556), (572, 500)):
    ex = max(0, abs(px - 500) - 20)
    ey = max(0, abs(py - 500) - 20)
    print("point (%d, %d): distance %.4f, a %.1f, inside %s" % (px, py, math.hypot(ex, ey), a, math.hypot(ex, ey) <= a))
    atteso("distanza", math.hypot(ex, ey), [56.568542, 50.911688, 52.0], 5e-6)
