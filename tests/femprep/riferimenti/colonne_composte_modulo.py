#!/usr/bin/env python3
"""One elastic modulus for the finite-element member of a composite
steel-concrete column (section type 'K'), over the outline the solver takes
(D1 x D2, or the circle of D1).

The flexural stiffness of the composite column of the limit-state codes of
the 1990s (ENV 1994-1-1 §4.8.3.5, (EI)e = Ea·Ia + 0.8·Ecd·Ic + Es·Is; the
same sum NTC 2018 §4.3.5.2 gives with its own factor), with the concrete's
modulus of the model: E = (Ea·Ia + 0.8·Ec·Ic)/(Ia + Ic) about each axis, the
weaker axis taken, so that E·(Ia + Ic) is that stiffness. The bars are not in
the section type and are left out.

Steel second moments: tubes as the catalogue gives them (EN 10210-2 /
EN 10219-2, data/steel_profiles_*.csv), the I profile from its outline with
its root fillets; the concrete is the outline less the steel, the core of a
tube its inner outline (inner corner radius ri). Each second moment is also
found by a fine strip integration of the shape, independently of the closed
forms. Units cm, daN/cm².
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/femprep/test_preparazione.cpp", "tests/checkdata/test_tipologia_composta.cpp")

pi = math.pi
Ea, Ec = 2.1e6, 330000.0


def strisce(intervalli, bx, n=200000):
    """Ix, Iy about the centre of a region symmetric about both axes, given
    for each x by the intervals [y1, y2] of y >= 0 it covers: exact in y,
    midpoint rule on n strips of x over [-bx, bx]."""
    hx = 2 * bx / n
    ix = iy = 0.0
    for i in range(n):
        x = -bx + (i + 0.5) * hx
        for y1, y2 in intervalli(abs(x)):
            ix += 2 * (y2**3 - y1**3) / 3
            iy += 2 * x * x * (y2 - y1)
    return ix * hx, iy * hx


def rett_arrotondato(B, H, r):
    def f(ax):
        if ax > B / 2:
            return []
        c = B / 2 - r
        if ax <= c:
            return [(0.0, H / 2)]
        return [(0.0, H / 2 - r + math.sqrt(max(0.0, r * r - (ax - c) ** 2)))]
    return f


def spandrel(B, H, r):
    """Closed form of the rounded rectangle's Ix (rectangle less four
    corner spandrels, a square r x r less a quarter disc)."""
    aq = pi * r * r / 4
    a = r * r - aq
    yq = r - 4 * r / (3 * pi)
    iq = pi * r**4 / 16 - aq * (4 * r / (3 * pi)) ** 2 + aq * yq * yq
    ys = (r**3 / 2 - aq * yq) / a
    ic = r**4 / 3 - iq - a * ys * ys
    d = H / 2 - ys
    return B * H**3 / 12 - 4 * (ic + a * d * d)


def modulo(iax, iay, icx, icy):
    ex = (Ea * iax + 0.8 * Ec * icx) / (iax + icx)
    ey = (Ea * iay + 0.8 * Ec * icy) / (iay + icy)
    return min(ex, ey)


# Closed form of the rounded corners against the grid: RHS 300x200x10 CF
# (ro 25, ri 15 mm) as B 20 x H 30 cm.
ixo = spandrel(20, 30, 2.5) - spandrel(18, 28, 1.5)
iyo = spandrel(30, 20, 2.5) - spandrel(28, 18, 1.5)
gx1, gy1 = strisce(rett_arrotondato(20, 30, 2.5), 10)
gx2, gy2 = strisce(rett_arrotondato(18, 28, 1.5), 9)
assert abs((gx1 - gx2) - ixo) < 1e-5 * ixo and abs((gy1 - gy2) - iyo) < 1e-5 * iyo
atteso("RHS CF Ix", ixo, 11312.70, 0.01)
atteso("RHS CF Iy", iyo, 6057.73, 0.01)
# the catalogue: 11313 and 6058 cm4 (EN 10219-2, rounded)

# Equivalent modulus of the model component's filled tube (corners 2.5 t
# outside, 1.5 t inside, the core the inner rectangle): 20 x 30, t 1.
ic_x, ic_y = 18 * 28**3 / 12, 18**3 * 28 / 12
atteso("E tubo R", modulo(ixo, iyo, ic_x, ic_y), 733479.8, 1.0)

# 1. CHS 219.1x8 filled: catalogue I 2960 cm4, core diameter 20.31.
Ia = 2960.0
Ic = pi * 20.31**4 / 64
E1 = atteso("E CHS", modulo(Ia, Ia, Ic, Ic), 744408.7, 1.0)
# against the concrete alone over the outline (what the solver had): the
# flexural stiffness E·I of the outline grows by
Io = pi * 21.91**4 / 64
atteso("rapporto CHS", E1 * Io / (Ec * Io), 2.2558, 1e-4)

# 2. RHS 300x200x10 hot-finished (ro 15, ri 10 mm): D1 20 (x) x D2 30;
# catalogue Iy 11819 (about x), Iz 6278; core 18 x 28 with ri 1.0.
icx = spandrel(18, 28, 1.0)
icy = spandrel(28, 18, 1.0)
gx, gy = strisce(rett_arrotondato(18, 28, 1.0), 9)
assert abs(gx - icx) < 1e-5 * icx and abs(gy - icy) < 1e-5 * icy
atteso("E RHS", modulo(11819.0, 6278.0, icx, icy), 750714.1, 1.0)

# 3.-6. HE 200 B: h 20, b 20, tw 0.9, tf 1.5, r 1.8 cm, from its outline.
h, b, tw, tf, r = 20.0, 20.0, 0.9, 1.5, 1.8


def profilo(ax):
    """The HE's cover at |x| = ax: web, flange and root fillet."""
    if ax > b / 2:
        return []
    if ax <= tw / 2:
        return [(0.0, h / 2)]
    cx = tw / 2 + r
    if ax < cx:
        f = r - math.sqrt(max(0.0, r * r - (cx - ax) ** 2))
        return [(h / 2 - tf - f, h / 2)]
    return [(h / 2 - tf, h / 2)]


pix, piy = strisce(profilo, b / 2)
# the catalogue gives 5696 and 2003 cm4
assert abs(pix - 5696) < 0.003 * 5696 and abs(piy - 2003) < 0.003 * 2003
# closed form of the outline with fillets, as a profile table computes it
aq = pi * r * r / 4
yq = r - 4 * r / (3 * pi)
iq0 = pi * r**4 / 16 - aq * (4 * r / (3 * pi)) ** 2 + aq * yq * yq
a = r * r - aq
ys = (r**3 / 2 - aq * yq) / a
ic0 = (r**4 / 3 - iq0) - a * ys * ys
hw = h - 2 * tf
Iy_p = (b * h**3 - (b - tw) * hw**3) / 12 + 4 * (ic0 + a * (h / 2 - tf - ys) ** 2)
Iz_p = (2 * tf * b**3 + hw * tw**3) / 12 + 4 * (ic0 + a * (tw / 2 + ys) ** 2)
assert abs(Iy_p - pix) < 1e-5 * pix and abs(Iz_p - piy) < 1e-5 * piy

# 3. encased in 40 x 40
o = 40 * 40**3 / 12
atteso("E HEB rivestito", modulo(Iy_p, Iz_p, o - Iy_p, o - Iz_p), 281241.5, 1.0)
# 4. partially encased, outline b x h = 20 x 20
o = 20 * 20**3 / 12
atteso("E HEB parziale", modulo(Iy_p, Iz_p, o - Iy_p, o - Iz_p), 539863.9, 1.0)
# 5. in a concrete circle of 40
o = pi * 40**4 / 64
atteso("E HEB cerchio", modulo(Iy_p, Iz_p, o - Iy_p, o - Iz_p), 293270.1, 1.0)
# 6. in a filled tube of 40.64 x 1.0
It = pi / 64 * (40.64**4 - 38.64**4)
o = pi * 38.64**4 / 64
atteso("E HEB tubo", modulo(Iy_p + It, Iz_p + It, o - Iy_p, o - Iz_p), 627071.8, 1.0)
