#!/usr/bin/env python3
"""Hand figures of the steel-deck strip section and of its bending check
(tests/modules/pendrel/test_pdl_verifiche.cpp). cm, daN, daN/cm².

The deck of the tests (floor type 2): sheet 55 mm high and 1 mm thick, webs
projecting 15 mm, rib bottom 60, top gap 60 (pitch 150), topping 60; six ribs
on a strip 900 mm wide. Concrete C25/30: fcd = 0.85 fck / 1.5 (NTC 2018
4.1.2.1.1.1), parabola-rectangle law with eps_c2 = 2 per mille and eps_cu =
3.5 per mille (EN 1992-1-1 3.1.7, Tab. 3.1); bars and sheet at fyd = 450 /
1.15 (NTC 2018 4.1.2.1.1.3), elastic-perfectly plastic with Es = 210000
N/mm² up to the strain 1 per cent the floor checks allow.

The sheet as bars: per rib five bars of t (b_inf - t/2) / 5 on the bottom
flange at t/2; each web a bar of 5 t / n (n the ribs) every 5 mm of height.
The ultimate strain plane of the section: pivot on the most stretched bar at
1 per cent while the concrete stays below 3.5 per mille, else on the concrete
at 3.5 per mille; the plane carries N = 0 and gives MRd (strain
compatibility, EN 1992-1-1 6.1). For the sheet in the topping EN 1994-1-1
9.7.2 gives the plastic moment Ap fyd (dp - x/2) with x = Ap fyd / (0.85 fcd
b): the strain-compatibility figure lies within a few per cent of it.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_verifiche.cpp",)

# Geometry (mm)
ha, t, pa, binf, gap, hs = 55.0, 1.0, 15.0, 60.0, 60.0, 60.0
bsup = binf + 2 * pa
passo = gap + bsup
n = 6
W = n * passo
fck = 25.0
fcd10 = 0.85 * fck / 1.5 * 10
fyd10 = 450 / 1.15 * 10
Es = 2100000.0
eps_c2, eps_cu, eps_ud = 0.002, 0.0035, 0.01
H = (ha + hs) / 10  # cm


def larghezza(y):
    """Concrete width (cm) at height y (cm) from the rib bottom."""
    if y >= ha / 10:
        return W / 10
    return n * (binf + 2 * pa * (y * 10) / ha) / 10


def barre_lamiera():
    b = []
    af = t * (binf - t / 2) / 5 / 100  # cm²
    for _ in range(n):
        b += [(t / 20, af)] * 5
    aw = 5 * t / n / 100
    for _ in range(n):
        e = t / 10
        while e < (ha - 2 * t) / 10:
            e += 0.5
            b += [(e, aw), (e, aw)]
    return b


barre = barre_lamiera()
Ap = sum(a for _, a in barre)
yp = sum(y * a for y, a in barre) / Ap
atteso("area lamiera", Ap, 4.67, 1e-9)
atteso("baricentro lamiera", yp, 0.76841542, 1e-7)


def sigma_cls(eps):
    if eps <= 0:
        return 0.0
    if eps >= eps_c2:
        return fcd10
    r = eps / eps_c2
    return fcd10 * (1 - (1 - r) ** 2)


def sigma_acc(eps):
    return max(-fyd10, min(fyd10, Es * eps))


STRISCE = 4000


def forze(eps_top, eps_bot_ref, y_ref, compresso_in_alto, barre):
    """N (compression +) and M about y = 0 of the plane through eps_top at the
    compressed edge and eps_bot_ref at the height y_ref."""
    y_c = H if compresso_in_alto else 0.0
    k = (eps_top - eps_bot_ref) / (y_c - y_ref)  # strain per cm along y

    def eps(y):
        return eps_top + k * (y - y_c)

    N = M = 0.0
    dy = H / STRISCE
    for i in range(STRISCE):
        y = (i + 0.5) * dy
        f = sigma_cls(eps(y)) * larghezza(y) * dy
        N += f
        M += f * y
    for y, a in barre:
        f = sigma_acc(eps(y)) * a
        N += f
        M += f * y
    return N, M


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


def mrd(barre, compresso_in_alto):
    """|MRd| at N = 0: the couple of the section's stresses."""
    if compresso_in_alto:
        y_s = min(y for y, _ in barre)
    else:
        y_s = max(y for y, _ in barre)
    # steel pivot: the most stretched bar at eps_ud, concrete edge strain e
    n_cu = forze(eps_cu, -eps_ud, y_s, compresso_in_alto, barre)[0]
    if n_cu >= 0:
        e = radice(lambda e: forze(e, -eps_ud, y_s, compresso_in_alto, barre)[0], 1e-9, eps_cu)
        N, M = forze(e, -eps_ud, y_s, compresso_in_alto, barre)
    else:
        es = radice(lambda s: forze(eps_cu, -s, y_s, compresso_in_alto, barre)[0], 1e-9, eps_ud)
        N, M = forze(eps_cu, -es, y_s, compresso_in_alto, barre)
    return abs(M)


m_pos = mrd(barre, True)
atteso("MRd positivo lamiera", m_pos, 181763.2, 1.0)

# EN 1994-1-1 9.7.2, neutral axis in the topping.
dp = H - yp
x = Ap * fyd10 / (0.85 * fcd10 * W / 10)
m_ec4 = Ap * fyd10 * (dp - x / 2)
atteso("MRd EC4", m_ec4, 180701.5, 1.0)
atteso("scarto EC4", abs(m_pos - m_ec4) / m_ec4 < 0.03, 1)

# Hogging at the central support of two 4 m spans: the distributed bars of
# the general data (Ø8 every 250 mm over 900 mm: the 3 whole bars a 900 mm
# strip holds of the mesh wherever it starts, floor(900 / 250)) and the
# designed Ø10, six at a time (one per rib).
phiD, phi, cop = 8.0, 10.0, 20.0
y_d = H - (max(phiD, phi) + cop - phiD) / 10 - phiD / 20
y_p = H - (max(phi, phiD) + cop - phi) / 10 - phi / 20
a_d = math.pi * (phiD / 20) ** 2
dist = [(y_d, a_d)] * math.floor(900 / 250)
m0 = mrd(dist, False)
m6 = mrd(dist + [(y_p, math.pi * (phi / 20) ** 2)] * 6, False)
atteso("MRd negativo, solo ripartiti", m0, 48884.2, 2.0)
atteso("MRd negativo, 6 Ø10", m6, 165324.8, 2.0)
atteso("M appoggio", 5 * 400 ** 2 / 8, 100000.0)  # q L²/8, q = 5 daN/cm
atteso("Fs 6 Ø10", m6 / 100000.0, 1.653248, 1e-5)
atteso("0 barre non basta, 6 si", m0 < 100000 < m6, 1)

# Crack width at the central support under a frequent hogging moment of
# 60 000 daN·cm (NTC 2018 C4.1.2.2.4, EN 1992-1-1 7.3.4): the cracked T of
# the strip with the ribs (six of 60 mm) compressed at the bottom and the
# top bars in tension, four Ø8 of the general data and six Ø10, n = 15;
# hc,eff = min(2.5 (h - d), (h - x)/3, h/2) over the topping's width;
# sr = 3.4 c + 0.8 x 0.5 x 0.425 phi / rho_eff, kt = 0.4, alpha_e = Es/Ecm.
Mf = 60000.0
nmod = 15.0
bw = n * binf / 10  # cm, the ribs at the bottom
barre_t = [(H - ((max(phiD, phi) + cop - phiD) + phiD / 2) / 10, math.pi * (phiD / 20) ** 2, phiD)] * 4 \
    + [(H - ((max(phi, phiD) + cop - phi) + phi / 2) / 10, math.pi * (phi / 20) ** 2, phi)] * 6
# depths d_i from the compressed (bottom) edge
x = radice(lambda x: bw * x * x / 2 - sum(nmod * a * (dd - x) for dd, a, _ in barre_t), 1e-6, 5.5)
assert x < 5.5
Icr = bw * x ** 3 / 3 + sum(nmod * a * (dd - x) ** 2 for dd, a, _ in barre_t)
dmax = max(dd for dd, _, _ in barre_t)
sigma_s = nmod * Mf * (dmax - x) / Icr
As = sum(a for _, a, _ in barre_t)
fi = sum(a * f for _, a, f in barre_t) / As
hc = min(2.5 * (H - dmax), (H - x) / 3, H / 2)
rho = As / (W / 10 * hc)
fctm = 0.3 * 25 ** (2 / 3) * 10
Ecm = 31476 * 10.0
deps = max((sigma_s - 0.4 * fctm / rho * (1 + Es / Ecm * rho)) / Es, 0.6 * sigma_s / Es)
sr = 3.4 * 2.0 + 0.8 * 0.5 * 0.425 * (fi / 10) / rho
wk = sr * deps * 10
assert abs(x - 4.8212) < 1e-3  # cm, in the ribs
assert abs(sigma_s - 1220.73) < 0.01  # daN/cm²
atteso("wk", wk, 0.046612, 1e-5)
atteso("Fs fessure", 0.4 / wk, 8.5814, 1e-3)


# An inclined strip pulled by 5,000 daN, sagging: the plane that carries N
# (compression positive here, so −5,000), the moment about the gross
# concrete centroid; the same force taken as a thrust.
def mrd_n(Nt):
    y_s = min(y for y, _ in barre)
    if forze(eps_cu, -eps_ud, y_s, True, barre)[0] >= Nt:
        e = radice(lambda e: forze(e, -eps_ud, y_s, True, barre)[0] - Nt, 1e-9, eps_cu)
        N, M = forze(e, -eps_ud, y_s, True, barre)
    else:
        es = radice(lambda s: forze(eps_cu, -s, y_s, True, barre)[0] - Nt, 1e-9, eps_ud)
        N, M = forze(eps_cu, -es, y_s, True, barre)
    dy = H / STRISCE
    A = S = 0.0
    for i in range(STRISCE):
        y = (i + 0.5) * dy
        A += larghezza(y) * dy
        S += larghezza(y) * dy * y
    return M - N * S / A


atteso("MRd tesa 5000", mrd_n(-5000.0), 164123.4, 1.0)
atteso("MRd come spinta 5000", mrd_n(5000.0), 197460.1, 1.0)
