#!/usr/bin/env python3
"""Hand figures of the bending resistance of floor strips wider than the
section engine takes (tests/modules/pendrel/test_pdl_verifiche.cpp,
PdlVerifiche.StrisciaLarga). cm, daN, daN/cm².

Each strip is integrated whole here, rib by rib, with no reduction: the
figures are those of the strip itself, of any width. Concrete C25/30:
fcd = 0.85 fck / 1.5 (NTC 2018 §4.1.2.1.1.1), parabola-rectangle law with
eps_c2 = 2 per mille and eps_cu = 3.5 per mille (NTC 2018 §4.1.2.1.2.1,
EN 1992-1-1 3.1.7); bars and sheet at fyd = 450 / 1.15 (NTC 2018
§4.1.2.1.1.3), elastic-perfectly plastic with Es = 210000 N/mm² up to the
strain 1 per cent. The ultimate plane at N = 0 (strain compatibility, NTC
2018 §4.1.2.3.4, EN 1992-1-1 6.1): pivot on the most stretched bar at
1 per cent while the concrete stays below 3.5 per mille, else on the
concrete at 3.5 per mille.

Steel deck (floor type 2, mm): sheet 55 high and 1 thick, webs projecting
15, rib bottom 60, top gap 60 (pitch 150), topping 60; n ribs on a strip
n x 150 wide. The sheet as bars: per rib five bars of t (b_inf - t/2) / 5 on
the bottom flange, each web a bar of 5 t / n every 5 mm of height (the
floor's rule: the webs of the whole strip weigh as one rib's). Sagging with
the sheet in tension: for the sheet in the topping EN 1994-1-1 9.7.2 gives
the plastic moment Ap fyd (dp - x/2), x = Ap fyd / (0.85 fcd b), within a
few per cent. Hogging: the distributed bars of the general data (Ø8 every
250 mm, cover 20: the floor(W / 250) whole bars a strip of width W holds of
the mesh wherever it starts, 3, 7 and 14 on 6, 12 and 24 ribs) and one
designed Ø10 per rib.

Precast panels (floor type 3, mm): 500 mm modules, a 380 x 160 block on a
50 mm panel without bars (the block and the panel under it are notches:
ribs 120 wide and 210 high), topping 50; m modules on a strip m x 500 wide.
Sagging: two Ø10 per module on the panel, bottom cover 8. Hogging: the
distributed Ø8 every 250 mm and two designed Ø10 per module at the top, both
at the designed bars' top offset.

The resistance per metre of strip is the same whatever its width, save the
deck's sheet under sagging, whose webs the floor's rule does not multiply
by the ribs: a strip of m identical modules, each with the same bars at the
same heights, has m times one module's concrete width and bar area at every
height, so the plane of strains that balances one module balances the strip
and the moments add up. The test holds panels with bars (blocks as voids)
and double-rib panels to that rule, 24 modules against 2, as asserted below
for the panels integrated here.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_verifiche.cpp",)

fck = 25.0
fcd10 = 0.85 * fck / 1.5 * 10
fyd10 = 450 / 1.15 * 10
Es = 2100000.0
eps_c2, eps_cu, eps_ud = 0.002, 0.0035, 0.01
STRISCE = 4000


def sigma_cls(eps):
    if eps <= 0:
        return 0.0
    if eps >= eps_c2:
        return fcd10
    r = eps / eps_c2
    return fcd10 * (1 - (1 - r) ** 2)


def sigma_acc(eps):
    return max(-fyd10, min(fyd10, Es * eps))


def radice(f, a, b):
    fa = f(a)
    for _ in range(80):
        m = 0.5 * (a + b)
        fm = f(m)
        if (fm > 0) == (fa > 0):
            a, fa = m, fm
        else:
            b = m
    return 0.5 * (a + b)


def mrd(larghezza, H, barre, compresso_in_alto):
    """|MRd| at N = 0 of the section of width larghezza(y) (cm, y from the
    bottom) and height H with the bars [(y, area)]."""
    strisce = [((i + 0.5) * H / STRISCE, larghezza((i + 0.5) * H / STRISCE) * H / STRISCE)
               for i in range(STRISCE)]

    def forze(e_c, e_s, y_s):
        y_c = H if compresso_in_alto else 0.0
        k = (e_c - e_s) / (y_c - y_s)
        N = M = 0.0
        for y, a in strisce:
            f = sigma_cls(e_c + k * (y - y_c)) * a
            N += f
            M += f * y
        for y, a in barre:
            f = sigma_acc(e_c + k * (y - y_c)) * a
            N += f
            M += f * y
        return N, M

    y_s = min(y for y, _ in barre) if compresso_in_alto else max(y for y, _ in barre)
    if forze(eps_cu, -eps_ud, y_s)[0] >= 0:
        e = radice(lambda e: forze(e, -eps_ud, y_s)[0], 1e-9, eps_cu)
        return abs(forze(e, -eps_ud, y_s)[1])
    s = radice(lambda s: forze(eps_cu, -s, y_s)[0], 1e-9, eps_ud)
    return abs(forze(eps_cu, -s, y_s)[1])


# --- steel deck ---------------------------------------------------------
ha, t, pa, binf, gap, hs = 55.0, 1.0, 15.0, 60.0, 60.0, 60.0
passo = gap + binf + 2 * pa
Hl = (ha + hs) / 10
phiD, phi, copS = 8.0, 10.0, 20.0
a8, a10 = math.pi * 0.4 ** 2, math.pi * 0.5 ** 2


def larghezza_lamiera(n):
    return lambda y: n * passo / 10 if y >= ha / 10 else n * (binf + 2 * pa * y * 10 / ha) / 10


def lamiera(n):
    b = []
    af = t * (binf - t / 2) / 5 / 100
    aw = 5 * t / n / 100
    for _ in range(n):
        b += [(t / 20, af)] * 5
        e = t / 10
        while e < (ha - 2 * t) / 10:
            e += 0.5
            b += [(e, aw), (e, aw)]
    return b


def superiori(W, y_d, y_p, n_p):
    """The distributed Ø8 (floor(W / 250) whole bars) and n_p designed Ø10."""
    return [(y_d, a8 * math.floor(W / 250))] + [(y_p, a10)] * n_p


y_d = Hl - (max(phiD, phi) + copS - phiD) / 10 - phiD / 20
y_p = Hl - (max(phi, phiD) + copS - phi) / 10 - phi / 20
sag_l, hog_l = {}, {}
for n in (6, 12, 24):
    W = n * passo
    b = lamiera(n)
    sag_l[n] = atteso("deck sagging MRd", mrd(larghezza_lamiera(n), Hl, b, True),
                      [181763.2, 333090.9, 635206.4], 2.0)
    hog_l[n] = atteso("deck hogging MRd", mrd(larghezza_lamiera(n), Hl, superiori(W, y_d, y_p, n), False),
                      [165324.8, 339838.7, 679677.5], 2.0)
    # EN 1994-1-1 9.7.2, the neutral axis in the topping.
    Ap = sum(a for _, a in b)
    yp = sum(y * a for y, a in b) / Ap
    x = Ap * fyd10 / (0.85 * fcd10 * W / 10)
    assert x < hs / 10
    m_ec4 = Ap * fyd10 * (Hl - yp - x / 2)
    assert abs(sag_l[n] - m_ec4) / m_ec4 < 0.03, (n, sag_l[n], m_ec4)
# Hogging: the same per metre where the strips hold the same bars per
# metre (14 on 24 ribs, twice the 7 on 12); the six ribs' 3 bars of their
# 3.6 give a little less per metre.
assert abs(hog_l[24] - 2 * hog_l[12]) < 1e-6 * hog_l[24]
assert hog_l[6] / (6 * passo) < hog_l[12] / (12 * passo)
# The design at the central support: one Ø10 per rib carries 4 x the
# six-rib strip's moment on 24 ribs, one bar fewer per rib would not.
atteso("deck 24 ribs, hogging action", 4 * 100000.0, 400000.0)
assert mrd(larghezza_lamiera(24), Hl, superiori(24 * passo, y_d, y_p, 0), False) < 400000 < hog_l[24]
atteso("deck 24 ribs, hogging factor", hog_l[24] / 400000, 1.699194, 1e-5)

# A strip of 120 ribs (18 m) under 1.1 times what two Ø10 per rib resist:
# the record keeps at most 255 bars of a kind in a section, so the design
# stops at 240 (two per rib) and the section fails with 1 / 1.1.
hog_120 = atteso("deck 120 ribs, hogging MRd with 2 Ø10 per rib",
                 mrd(larghezza_lamiera(120), Hl, superiori(120 * passo, y_d, y_p, 240), False), 4079368.6, 20.0)
# Twelve times ten ribs (1500 mm, 6 whole Ø8 as 72 on 18 m) with their 20 Ø10.
hog_10_20 = mrd(larghezza_lamiera(10), Hl, superiori(10 * passo, y_d, y_p, 20), False)
assert abs(hog_120 - 12 * hog_10_20) < 1e-3 * hog_120
atteso("deck 120 ribs, design action", round(1.1 * hog_120), 4487305.0, 0.5)

# The floor record of a model's deck: six ribs on a strip 1000 mm wide
# (6.67 ribs of this pitch). The strip is what the analysis loads: its
# section is 1000 / 900 times the six ribs' concrete and sheet, with the
# strip's distributed bars (four) and the six designed Ø10.
k = 1000 / 900
sag_1m = atteso("deck record of 6 ribs on 1 m, sagging MRd",
                mrd(lambda y: k * larghezza_lamiera(6)(y), Hl, [(y, k * a) for y, a in lamiera(6)], True), 201959.1, 2.0)
hog_1m = atteso("deck record of 6 ribs on 1 m, hogging MRd",
                mrd(lambda y: k * larghezza_lamiera(6)(y), Hl, superiori(1000, y_d, y_p, 6), False), 179953.5, 2.0)

# --- precast panels -----------------------------------------------------
I1, B1, H0, H1, H2, cI = 500.0, 380.0, 50.0, 160.0, 50.0, 8.0
Hp = (H0 + H1 + H2) / 10


def larghezza_predalle(m):
    return lambda y: m * I1 / 10 if y >= (H0 + H1) / 10 else m * (I1 - B1) / 10


y_inf = (phi / 2 + cI + H0) / 10
# The distributed bars take the top offset of the designed ones here.
y_dp = Hp - (max(phiD, phi) + copS - phi) / 10 - phiD / 20
y_pp = Hp - (max(phi, phiD) + copS - phi) / 10 - phi / 20
sag_p, hog_p = {}, {}
for m in (2, 12, 24):
    W = m * I1
    sag_p[m] = atteso("panels sagging MRd", mrd(larghezza_predalle(m), Hp, [(y_inf, a10)] * (2 * m), True),
                      [233777.8, 1402666.8, 2805333.6], 5.0)
    hog_p[m] = atteso("panels hogging MRd", mrd(larghezza_predalle(m), Hp, superiori(W, y_dp, y_pp, 2 * m), False),
                      [413138.2, 2478829.4, 4957658.8], 5.0)
for m in (12, 24):
    for d in (sag_p, hog_p):
        assert abs(d[m] / m - d[2] / 2) < 1e-3 * d[2] / 2
