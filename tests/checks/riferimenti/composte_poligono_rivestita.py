#!/usr/bin/env python3
"""The interaction polygon of an I-profile encased in a concrete rectangle,
points A, E, C, D, B about both axes, by hand: EN 1994-1-1 6.7.3.2 (1)-(2)
(concrete at 0.85 fck/gamma_c in compression only, steel at fyd and bars at
fsd in tension and compression; NTC 2018 par. 4.3.5), 6.7.3.2 (5) and figure
6.19 (E with its neutral axis midway between C's and the compressed edge),
the neutral axis of pure bending hn by the closed forms of Annex C (web,
flange or concrete zone, the bars within the band of hn taken off Npm) and,
apart, by the balance of a strip-by-strip integration of the plates, the
bars and the concrete; the moment factor of ENV 1994-1-1 4.8.3.13 that the
check reads, mu = mu_d - mu_k chi_d / chi, with and without E.

Profile as its three plates (no fillets): h 300, b 300, tw 11, tf 19; S355;
concrete 400 x 400 C25/30; 8 bars of 20 mm, four at the corners (+-150,
+-150) and four on the side faces at (+-150, +-20), B450C. Units N, mm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_colonne_composte.cpp",)

from math import pi  # noqa: E402

h, b, tw, tf = 300.0, 300.0, 11.0, 19.0
bc = hc = 400.0
fy, fsk, fck = 355.0, 450.0, 25.0
fyd, fsd, fcd = fy / 1.05, fsk / 1.15, 0.85 * fck / 1.5
Ab = pi * 20.0**2 / 4
barre = [(sx * 150.0, sy * 150.0) for sx in (-1, 1) for sy in (-1, 1)] + \
        [(sx * 150.0, sy * 20.0) for sx in (-1, 1) for sy in (-1, 1)]
Aa = 2 * b * tf + (h - 2 * tf) * tw
As = len(barre) * Ab
Ac = bc * hc - Aa - As
NplRd = Aa * fyd + Ac * fcd + As * fsd
Npm = Ac * fcd


def asse(forte):
    """Plates (x0, x1, u0, u1), u across the axis; bars' u; width and depth."""
    if forte:
        piatti = [(-b / 2, b / 2, h / 2 - tf, h / 2), (-b / 2, b / 2, -h / 2, -h / 2 + tf),
                  (-tw / 2, tw / 2, -h / 2 + tf, h / 2 - tf)]
        u = [y for _, y in barre]
        return piatti, u, bc, hc
    piatti = [(h / 2 - tf, h / 2, -b / 2, b / 2), (-h / 2, -h / 2 + tf, -b / 2, b / 2),
              (-h / 2 + tf, h / 2 - tf, -tw / 2, tw / 2)]
    return piatti, [x for x, _ in barre], hc, bc


def F(u):
    return u * abs(u) / 2


def fascia(forte, y):
    """Steel, bars and concrete (net) within |u| <= y: areas and plastic moduli."""
    piatti, u, w, d = asse(forte)
    Aa_ = Wa = 0.0
    for x0, x1, u0, u1 in piatti:
        lo, hi = max(u0, -y), min(u1, y)
        if hi > lo:
            Aa_ += (x1 - x0) * (hi - lo)
            Wa += (x1 - x0) * (F(hi) - F(lo))
    dentro = [v for v in u if abs(v) < y]
    As_ = len(dentro) * Ab
    Ws = sum(Ab * abs(v) for v in dentro)
    z = min(y, d / 2)
    return Aa_, Wa, As_, Ws, 2 * w * z - Aa_ - As_, w * z * z - Wa - Ws


def hn_annex_c(forte):
    """Annex C's closed forms, the zone checked after each, the bars of the
    band taken off (a second round when the band takes in more bars)."""
    piatti, u, w, d = asse(forte)
    ka = 2 * fyd - fcd
    Asn = 0.0
    for _ in range(5):
        n = Npm - Asn * (2 * fsd - fcd)
        if forte:
            hn, zona = n / (2 * w * fcd + 2 * tw * ka), "anima"
            if hn > h / 2 - tf:
                hn, zona = (n + (b - tw) * (h - 2 * tf) * ka) / (2 * w * fcd + 2 * b * ka), "ali"
                if hn > h / 2:
                    hn, zona = (n - Aa * ka) / (2 * w * fcd), "calcestruzzo"
        else:
            hn, zona = n / (2 * w * fcd + 2 * h * ka), "anima"
            if hn > tw / 2:
                hn, zona = (n + tw * (2 * tf - h) * ka) / (2 * w * fcd + 4 * tf * ka), "ali"
                if hn > b / 2:
                    hn, zona = (n - Aa * ka) / (2 * w * fcd), "calcestruzzo"
        nuovo = sum(Ab for v in u if abs(v) < hn)
        if nuovo == Asn:
            return hn, zona
        Asn = nuovo
    raise RuntimeError("hn")


def poligono(forte):
    piatti, u, w, d = asse(forte)
    hn, zona = hn_annex_c(forte)
    # the same hn from the integrated balance of pure bending:
    # fcd (Ac - Ac(hn)) / 2 = fyd Aa(hn) + fsd As(hn)
    lo, hi = 0.0, d / 2
    for _ in range(200):
        y = 0.5 * (lo + hi)
        a, _, s, _, c, _ = fascia(forte, y)
        (lo, hi) = (y, hi) if fcd * (Ac - c) / 2 > fyd * a + fsd * s else (lo, y)
    assert abs(0.5 * (lo + hi) - hn) < 1e-6, (hn, lo)
    _, Wpa, _, Wps, _, Wpc = fascia(forte, 1e6)
    Mmax = Wpa * fyd + Wps * fsd + Wpc * fcd / 2

    def punto(y):   # the neutral axis at -y: compression over u > -y
        a, wa, s, ws, c, wc = fascia(forte, y)
        return fcd * (Ac + c) / 2 + fyd * a + fsd * s, Mmax - (wa * fyd + ws * fsd + wc * fcd / 2)

    yE = (hn + d / 2) / 2
    for e in (hn, yE):   # band edges clear of every bar
        assert all(abs(abs(v) - e) > 10.0 for v in u), e
    NC, Mpl = punto(hn)
    NE, ME = punto(yE)
    assert abs(NC - Npm) < 1e-3
    return dict(hn=hn, zona=zona, yE=yE, NE=NE, ME=ME, Mpl=Mpl, Mmax=Mmax)


def mu(p, x, conE=True):
    xC, xD, xE = Npm / NplRd, Npm / 2 / NplRd, p["NE"] / NplRd
    muD, muE = p["Mmax"] / p["Mpl"], p["ME"] / p["Mpl"]
    if x >= 1:
        return 0.0
    if conE and x > xE:
        return muE * (1 - x) / (1 - xE)
    if conE and x > xC:
        return 1 + (x - xC) * (muE - 1) / (xE - xC)
    if x > xC:
        return (1 - x) / (1 - xC)
    if x > xD:
        return 1 + (x - xC) * (muD - 1) / (xD - xC)
    return 1 + x * (muD - 1) / xD


atteso("NplRd", NplRd, 7840865, 1)
atteso("Npm", Npm, 2028734, 1)
for forte in (True, False):
    p = poligono(forte)
    print("x" if forte else "y", p)
    atteso("hn", p["hn"], [41.04899, 4.965721], 1e-4)
    atteso("NE", p["NE"], [3057856, 5127231], 1)
    atteso("ME", p["ME"], [6.843754e8, 3.793305e8], 200)
    atteso("Mpl", p["Mpl"], [7.675149e8, 5.413013e8], 200)
    atteso("Mmax", p["Mmax"], [7.880810e8, 5.438199e8], 200)
    # chi_d = 0.2 below C, chi = 0.85 above it: the ENV factor with E and,
    # as the polygon A-C-D-B gave it, without.
    chid, chi = 0.2, 0.85
    atteso("mu con E", mu(p, chid) - mu(p, chi) * chid / chi, [0.9605754, 0.9306475], 1e-6)
    atteso("mu senza E", mu(p, chid, False) - mu(p, chi, False) * chid / chi, [0.9645527, 0.9544989], 1e-6)
