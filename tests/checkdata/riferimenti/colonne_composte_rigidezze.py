#!/usr/bin/env python3
"""Stiffness of composite steel-concrete columns for the finite-element
model, by hand: the transformed section's axial stiffness
EA = Ea·Aa + Es·As + Ecm·Ac and the effective flexural stiffness of
EN 1994-1-1 6.7.3.3 (6.40), (EI)eff = Ea·Ia + Es·Is + Ke·Ecm·Ic with
Ke = 0.6, about both axes (x along D1, y along D2; an I profile's web
along D2, its strong axis x). No bars (the model's types have none).

Steel properties are those of the catalogues (data/steel_profiles_*.csv:
EN 10210-2 hot-finished hollow sections, HE B of the European tables):
the tube's A and I, the profile's A, Iy, Iz. The concrete is the outline
less the steel: a circular tube's core π·di²/4; a rectangular tube's core
(B−2t)×(H−2t) with its inner corner radius ri (the corner spandrels of
area (1 − π/4)·ri² taken off exactly); an I profile's outline less the
profile. Ea 2 100 000, Ecm 330 000 (and, in the second table, the
C30/37 Ecm = 22 000·(38/10)^0.3 MPa = 328 366 daN/cm²). Units: cm,
daN/cm²; EA daN, EI daN·cm².
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_tipologia_composta.cpp", "tests/femprep/test_preparazione.cpp")

Ea = 2.1e6
pi = math.pi

HEB200 = dict(A=78.08, Iy=5696.0, Iz=2003.0)
HEB300 = dict(A=149.1, Iy=25166.0, Iz=8563.0)
CHS = dict(D=21.91, t=0.8, A=53.06, I=2960.0)
RHS = dict(B=20.0, H=30.0, t=1.0, ri=1.0, A=94.93, Iy=11819.0, Iz=6278.0)


def nucleo_arrotondato(b, h, r):
    """Area and second moments (about the axis parallel to b, then to h) of
    a b × h rectangle with its four corners rounded to r."""
    a_s = (1 - pi / 4) * r * r
    S1 = r ** 3 * (5 / 6 - pi / 4)         # first moment of a spandrel about its outer edge
    I0 = r ** 4 * (1 - 5 * pi / 16)        # second moment of a spandrel about its outer edge

    def inerzia(bb, hh):
        return bb * hh ** 3 / 12 - 4 * ((hh / 2) ** 2 * a_s - hh * S1 + I0)

    return b * h - 4 * a_s, inerzia(b, h), inerzia(h, b)


def rigidezze(Aa, Iax, Iay, Ac, Icx, Icy, Ec):
    return Ea * Aa + Ec * Ac, Ea * Iax + 0.6 * Ec * Icx, Ea * Iay + 0.6 * Ec * Icy


def casi(Ec):
    out = []
    # 1. filled circular tube CHS 219.1x8
    di = CHS["D"] - 2 * CHS["t"]
    Ic = pi * di ** 4 / 64
    out.append(("CHS 219.1x8", rigidezze(CHS["A"], CHS["I"], CHS["I"], pi * di * di / 4, Ic, Ic, Ec)))
    # 2. filled rectangular tube RHS 300x200x10, D1 = 20 (width), D2 = 30
    Ac, Icx, Icy = nucleo_arrotondato(RHS["B"] - 2 * RHS["t"], RHS["H"] - 2 * RHS["t"], RHS["ri"])
    out.append(("RHS 300x200x10", rigidezze(RHS["A"], RHS["Iy"], RHS["Iz"], Ac, Icx, Icy, Ec)))
    # 3.-4. HE 200 B encased in 40 x 40 and partly encased (20 x 20)
    for D1, D2, nome in ((40, 40, "HE 200 B in 40x40"), (20, 20, "HE 200 B parzialmente rivestito")):
        p = HEB200
        out.append((nome, rigidezze(p["A"], p["Iy"], p["Iz"], D1 * D2 - p["A"], D1 * D2 ** 3 / 12 - p["Iy"],
                                    D2 * D1 ** 3 / 12 - p["Iz"], Ec)))
    # 5. HE 200 B in a concrete circle of diameter 40
    p = HEB200
    Io = pi * 40 ** 4 / 64
    out.append(("HE 200 B nel cerchio 40", rigidezze(p["A"], p["Iy"], p["Iz"], pi * 40 ** 2 / 4 - p["A"],
                                                     Io - p["Iy"], Io - p["Iz"], Ec)))
    # 6. HE 200 B in a filled circular tube of outer diameter 40.64, wall 1
    D, t = 40.64, 1.0
    di = D - 2 * t
    At = pi * (D * D - di * di) / 4
    It = pi * (D ** 4 - di ** 4) / 64
    Ii = pi * di ** 4 / 64
    out.append(("HE 200 B nel tubo 40.64x1", rigidezze(p["A"] + At, p["Iy"] + It, p["Iz"] + It,
                                                       pi * di * di / 4 - p["A"], Ii - p["Iy"], Ii - p["Iz"], Ec)))
    return out


for Ec in (330000.0, 22000 * (38 / 10) ** 0.3 * 10):
    print(f"Ecm = {Ec:.1f} daN/cm²")
    r = casi(Ec)
    if Ec == 330000.0:
        for nome, (EA, EIx, EIy) in r:
            atteso("EA " + nome, EA, [2.183373e+08, 3.653897e+08, 6.662016e+08, 2.702016e+08, 5.528918e+08,
                                      7.866910e+08], 100.0)
            atteso("EIx " + nome, EIx, [7.869769e+09, 3.130738e+10, 5.307379e+10, 1.347379e+10, 3.571521e+10,
                                        8.389924e+10], 1.0e4)
            atteso("EIy " + nome, EIy, [7.869769e+09, 1.586509e+10, 4.604971e+10, 6.449706e+09, 2.869112e+10,
                                        7.687515e+10], 1.0e4)
    else:
        for nome, (EA, EIx, EIy) in (r[0], r[2]):
            atteso("EA C30/37 " + nome, EA, [2.178078e+08, 6.637143e+08], 100.0)
            atteso("EIx C30/37 " + nome, EIx, [7.861578e+09, 5.287018e+10], 1.0e4)
            atteso("EIy C30/37 " + nome, EIy, [7.861578e+09, 4.584248e+10], 1.0e4)
    for nome, (EA, EIx, EIy) in r:
        print(f"  {nome:34s} EA {EA:.6e}  EIx {EIx:.6e}  EIy {EIy:.6e}")
# a partly encased HE 300 B (30 x 30) with C30/37
Ec = 22000 * (38 / 10) ** 0.3 * 10
p = HEB300
EA, EIx, EIy = rigidezze(p["A"], p["Iy"], p["Iz"], 900 - p["A"], 30 * 30 ** 3 / 12 - p["Iy"], 30 * 30 ** 3 / 12 - p["Iz"], Ec)
atteso("HE 300 B EA", EA, 5.596798e+08, 100.0)
atteso("HE 300 B EIx", EIx, 6.118922e+10, 1.0e4)
atteso("HE 300 B EIy", EIy, 2.959403e+10, 1.0e4)
print(f"  HE 300 B parzialmente rivestito     EA {EA:.6e}  EIx {EIx:.6e}  EIy {EIy:.6e}")
