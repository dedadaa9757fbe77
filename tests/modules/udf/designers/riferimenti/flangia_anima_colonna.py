#!/usr/bin/env python3
"""Extended end plate of an IPE 300 (S275) bolted to the web of an S275
HEB 300 column (h 300, b 300, tw 11, tf 19, r 27), between its flanges.
By hand (gamma_M0 = gamma_M1 = 1.05, gamma_M2 1.25); lengths mm, forces N.

The beam's side is that of the beam-to-beam plate (flangia_ala_colonna.py,
flangia_estesa.py: EN 1993-1-8 6.2.4, Table 6.6; plate 150 wide, M20 8.8
at w = 90, rows 40 above and under the tension flange, ex = 40, the shear
row 40 from the lower edge, welds 6 and 4).

EN 1993-1-8 6.2.6 has no component for a column's web bent out of its
plane. The model taken: the web a plate clamped along the two flanges'
inner faces, span L = hc - 2 tfc = 262 (the fillets left out, on the safe
side), plastic moment mpl = tw^2 fy / (4 gamma_M0) per mm, reduced by the
column's own stress sigma (its axial force's share here) as k = 1 -
(sigma / fy)^2 (a plate's bending with in-plane stress). A rectangular
patch b1 (across the web) by h1 (along the column) pushed through it
collapses by the yield-line mechanism of a plate clamped on two sides
(side regions turning about the clamped edges, the end regions about
lines across, c = sqrt(a L / 2) that makes it least, a = (L - b1)/2):

    P = 4 mpl ((h1 + 2c)/a + L/c) = 4 mpl (2 eta + 4 sqrt(1 - beta)) / (1 - beta)

beta = b1 / L (taken at most 0.85, on the safe side), eta = h1 / L: the
same as the chord-face plastification of a hollow section under a
transverse plate (CIDECT). The mechanism is checked here by minimising
over c numerically as well. A bolt alone: its circular fan, 4 pi mpl. The
bolts punch through the web (Table 3.4, Bp,Rd = 0.6 pi dm tw fu / gM2).
- each row: min(patch(w + e, e), 2 fans, 2 Bp,Rd), e = 32.95 the nut's
  width across corners;
- the two rows together (p = 40 + 10.7 + 40 apart): min(patch(w + e, p +
  e), 4 fans, 4 Bp,Rd);
- under the compressed flange: patch(b_beam, tfb + 2 sqrt2 af + 2 tp)
  bounds the rows' sum with the beam's flange in compression;
- bearing of the shear row on the web (it goes on every way: alpha_d
  capped at 1, k1 from p2 = w).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402
import flangia_ala_colonna as fa  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM1, GM2 = 1.05, 1.05, 1.25
fy, fu, fub = 275.0, 430.0, 800.0
h, b, tw, tf, Wpl = 300.0, 150.0, 7.1, 10.7, 628.4e3
d, d0 = 20.0, 22.0
w, e_dado, dm = 90.0, 32.95, (30.0 + 32.95) / 2
ex, sopra, sotto, af = 40.0, 40.0, 40.0, 6.0
hc, bc, twc, tfc, rc = 300.0, 300.0, 11.0, 19.0, 27.0
L = hc - 2 * tfc
FvRd = 0.6 * fub * 245.0 / GM2


def toppa(b1, h1, mpl, libero=False):
    beta = min(b1 / L, 0.85)
    eta = h1 / L
    return 4 * mpl * (2 * eta + (2 if libero else 4) * math.sqrt(1 - beta)) / (1 - beta)


def toppa_meccanismo(b1, h1, mpl, libero=False):
    """The same mechanism by its work equation, least over c; with a free
    edge of the web right by the patch, one end region lost."""
    a = (L - min(b1, 0.85 * L)) / 2
    cs = [a * k / 2000 for k in range(1, 20000)]
    if libero:
        return min(4 * mpl * (h1 + c) / a + 2 * mpl * L / c for c in cs)
    return min(4 * mpl * ((h1 + 2 * c) / a + L / c) for c in cs)


def giunto(tp, N, libero=False):
    A = 2 * bc * tfc + (hc - 2 * tfc) * twc + (4 - math.pi) * rc ** 2
    sigma = max(-N, 0.0) / A
    k = 1 - (sigma / fy) ** 2
    mpl = 0.25 * twc ** 2 * fy / GM0 * k
    fan = (2 if libero else 4) * math.pi * mpl
    Bp = 0.6 * math.pi * dm * twc * fu / GM2
    riga = min(toppa(w + e_dado, e_dado, mpl, libero), 2 * fan, 2 * Bp)
    p = sopra + tf + sotto
    gruppo = min(toppa(w + e_dado, p + e_dado, mpl, libero), 4 * fan, 4 * Bp)
    Fc_anima = toppa(b, tf + 2 * math.sqrt(2) * af + 2 * tp, mpl, libero)
    f1, f2 = fa.trave(tp)
    f1, f2 = min(f1, riga), min(f2, riga)
    if f1 + f2 > gruppo:
        f2 = max(gruppo - f1, 0.0)
    fc = min(Wpl * fy / GM0 / (h - tf), Fc_anima)
    if f1 > fc:
        f1, f2 = fc, 0.0
    elif f1 + f2 > fc:
        f2 = fc - f1
    h1 = h + sopra - tf / 2
    h2 = h - tf - sotto - tf / 2
    return dict(f1=f1, f2=f2, MRd=f1 * h1 + f2 * h2, sigma=sigma, k=k, fan=fan, riga=riga, gruppo=gruppo,
                Fc=Fc_anima, mpl=mpl)


def progetta(M, V, N, libero=False):
    e = (150.0 - w) / 2
    for tp in (10, 12, 15, 20, 25, 30):
        g = giunto(tp, N, libero)
        ad = min(40.0 / (3 * d0), fub / fu, 1.0)
        Fb_piastra = min(2.8 * e / d0 - 1.7, 1.4 * w / d0 - 1.7, 2.5) * ad * fu * d * tp / GM2
        Fb_anima = min(1.4 * w / d0 - 1.7, 2.5) * min(1.0, fub / fu) * fu * d * twc / GM2
        if g["MRd"] >= M and V <= 2 * FvRd and V / 2 <= Fb_piastra and V / 2 <= Fb_anima:
            return tp, g, Fb_anima
    return None


# The yield-line formula against its mechanism minimised numerically.
mpl0 = 0.25 * twc ** 2 * fy / GM0
for b1, h1 in ((w + e_dado, e_dado), (150.0, 57.7)):
    for libero in (False, True):
        assert abs(toppa(b1, h1, mpl0, libero) / toppa_meccanismo(b1, h1, mpl0, libero) - 1) < 1e-6

# 50 kN m, V 100 kN, the column pressed by 800 kN.
tp, g, Fb_anima = progetta(50e6, 100e3, -800e3)
print("HEB 300 web, 50 kNm: tp", tp, {k: round(v, 4) for k, v in g.items()}, "Fb anima", Fb_anima)
atteso("spessore", tp, 12)
atteso("sigma", g["sigma"], 53.6633, 5e-4)
atteso("k sigma", g["k"], 0.961921, 5e-6)
atteso("ventaglio kN", g["fan"] / 1e3, 95.767, 5e-3)
atteso("fila kN", g["riga"] / 1e3, 181.823, 5e-3)
atteso("gruppo kN", g["gruppo"] / 1e3, 221.591, 5e-3)
atteso("compressione kN", g["Fc"] / 1e3, 214.623, 5e-3)
atteso("Fr1 kN", g["f1"] / 1e3, 85.168, 5e-3)
atteso("Fr2 kN", g["f2"] / 1e3, 129.455, 5e-3)
atteso("MRd kNm", g["MRd"] / 1e6, 60.082, 5e-4)
atteso("rifollamento anima", 100e3 / 2 / Fb_anima, 0.264271, 5e-6)
# 80 kN m: the web's side gives less whatever the plate.
atteso("80 kNm nessuno", progetta(80e6, 100e3, -800e3) is None, 1)
atteso("MRd 30 mm kNm", giunto(30, -800e3)["MRd"] / 1e6, 70.549, 5e-4)
# An IPE 300's plate (150) on a HEB 200's web: the flat between the root
# radii 200 - 2 (15 + 18) = 134 does not take it.
atteso("HEB 200 piano dell'anima", 200.0 - 2 * (15.0 + 18.0), 134, 1e-9)
# The column ending at the node: the web's free edge by each patch, half
# fans; 40 kN m.
tp, g, _ = progetta(40e6, 100e3, -800e3, True)
print("column ending, 40 kNm: tp", tp, {k: round(v, 4) for k, v in g.items()})
atteso("fine: spessore", tp, 20)
atteso("fine: fila kN", g["riga"] / 1e3, 95.767, 5e-3)
atteso("fine: gruppo kN", g["gruppo"] / 1e3, 137.903, 5e-3)
atteso("fine: compressione kN", g["Fc"] / 1e3, 130.085, 5e-3)
atteso("fine: MRd kNm", g["MRd"] / 1e6, 40.420, 5e-4)
atteso("fine: 50 kNm nessuno", progetta(50e6, 100e3, -800e3, True) is None, 1)
