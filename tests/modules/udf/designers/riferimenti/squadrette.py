#!/usr/bin/env python3
"""Double angle cleats of a secondary IPE 300 (S275) on a primary's web
8.6 mm thick (an IPE 400's), by hand to EN 1993-1-8 (gamma_M0 1.05,
gamma_M2 1.25). Lengths in mm, forces in N.

Two equal angles, one each side of the beam's web; M20 8.8 bolts, normal
holes d0 = 22: one vertical row through both legs on the web and the web
(two shear planes), one row through each angle's leg on the support (one
plane). End distance e1 = 40, pitch p1 = 70, each bolt line e2 = 30 from
its leg's free edge, so g = b - e2 from the heel; the beam's end 10 clear
of the support. The lightest angle of L 70x7, L 80x8, ... whose head and
nut clear the other leg's root (g >= t + r + e/2, e = 32.95 the nut's
width across corners) and whose web bolts keep 1.2 d0 from the beam's end
(g - 10), with the fewest bolts that fit the web between its roots (at
most 3 on an IPE 300) and hold:

- web bolts (Table 3.4): V / n down and V g zmax / sum z^2 across (the
  group turning about the support's face), resultant <= 2 Fv,Rd;
- bearing on the beam's web (inner bolt up, the beam's end e = g - 10
  across) and on the two web legs (half each; end e1 and inner p1 down,
  e2 to the leg's edge across), each direction against its own Fb,Rd and
  combined as sqrt((Fv/Fb,v)^2 + (Fh/Fb,h)^2);
- support bolts: V / 2n in one plane, bearing on the leg and on the
  support's web (both ways inner: p1 / 3 d0 - 1/4, k1 2.5), the support
  web's local shear along the two lines, gross and net;
- the cleats in shear, gross (2 hp t fy / sqrt3 gM0) and net (fu, gM2),
  bent at the heel by V g against 2 t hp^2 / 6 fy / gM0 (6.2.8 beyond half
  Vpl), block tearing of the legs (3.10.2(3): 0.5 fu Ant / gM2 + fy Anv /
  sqrt3 gM0, Anv along the bolts from the far end, Ant to the free edge);
- the beam's web net at the bolts between its flanges.

Then the same beam notched at its top 25.7 mm and at its bottom 20 mm,
both 88.7 long from its end: the web's block above the bolts pulls out
through the notch (3.10.2(3)), and the web alone between the notches is
bent at the notch's end by V (10 + 88.7). Last, the plain case under an
axial pull N = 60 kN: each support leg a T-stub (6.2.4, Table 6.2, leff =
0.5 ba as an angle cleat's leg; prying when Lb <= Lb*), the bolts' tension
bounded with prying by F (m + n) / n (a rigid lever about the leg's edge).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM2 = 1.05, 1.25
fy, fu = 275.0, 430.0
h, b_fl, tw, tf, r = 300.0, 150.0, 7.1, 10.7, 15.0
tS = 8.6
d, d0, As, fub = 20.0, 22.0, 245.0, 800.0
nut_e = 32.95
e1, p1, e2, gap = 40.0, 70.0, 30.0, 10.0
# With a beam on the support's other side on the same bolts (LATI 2) the
# support's plate takes both beams' shares; the room on the support's web
# from the beam's top (SDA, SA; 0 none).
LATI, SDA, SA = 1, 0.0, 0.0
FvRd = 0.6 * fub * As / GM2
FtRd = 0.9 * fub * As / GM2
ANGOLARI = [("L 70x7", 70.0, 7.0, 9.0), ("L 80x8", 80.0, 8.0, 10.0), ("L 90x9", 90.0, 9.0, 11.0),
            ("L 100x10", 100.0, 10.0, 12.0), ("L 120x12", 120.0, 12.0, 13.0)]


def Fb(t, e_end, p_in, e_edge, p_edge):
    """Table 3.4 with the least of the roles that apply (0: none)."""
    ad = []
    if e_end > 0:
        ad.append(e_end / (3 * d0))
    if p_in > 0:
        ad.append(p_in / (3 * d0) - 0.25)
    ab = min(min(ad) if ad else 1e9, fub / fu, 1.0)
    k1 = 2.5
    if e_edge > 0:
        k1 = min(k1, 2.8 * e_edge / d0 - 1.7)
    if p_edge > 0:
        k1 = min(k1, 1.4 * p_edge / d0 - 1.7)
    return k1 * ab * fu * d * t / GM2


def verifiche(V, N, n, bl, ta, top, ns=0.0, ni=0.0, Lint=0.0):
    g = bl - e2
    eT = g - gap
    hp = 2 * e1 + (n - 1) * p1
    z = [(i - (n - 1) / 2) * p1 for i in range(n)]
    zmax, s2 = max(abs(x) for x in z), sum(x * x for x in z)
    Fv, Fh = V / n, abs(N) / n + V * g * zmax / s2
    v = {}
    v["bulloni anima"] = math.hypot(Fv, Fh) / (2 * FvRd)
    e1w = top - ns + e1 if ns > 0 else 0
    v["rifollamento anima"] = math.hypot(Fv / Fb(tw, e1w, p1, eT, 0), Fh / Fb(tw, eT, 0, 0, p1))
    v["rifollamento squadrette"] = math.hypot(Fv / 2 / Fb(ta, e1, p1, e2, 0), Fh / 2 / Fb(ta, e2, 0, e1, p1))
    Fs = V / (2 * n)
    v["bulloni faccia"] = Fs / FvRd
    v["rifollamento squadrette faccia"] = Fs / Fb(ta, e1, p1, e2, 0)
    v["rifollamento faccia"] = Fs * LATI / Fb(tS, 0, p1, 0, 0)
    v["taglio locale lordo"] = V * LATI / (2 * hp * tS * fy / (math.sqrt(3) * GM0))
    v["taglio locale netto"] = V * LATI / (2 * (hp - n * d0) * tS * fu / (math.sqrt(3) * GM2))
    if N > 0:
        m = g - ta / 2
        nn = min(e2, 1.25 * m)
        leff = 0.5 * hp
        Mpl = 0.25 * leff * ta ** 2 * fy / GM0
        Lb = LATI * ta + tS
        Lbs = 8.8 * m ** 3 * As * n / (leff * ta ** 3)
        leva = Lb <= Lbs
        FT3 = n * FtRd
        if leva:
            FT = min(4 * Mpl / m, (2 * Mpl + nn * FT3) / (m + nn), FT3)
        else:
            FT = min(2 * Mpl / m, FT3)
        v["tstub"] = (N / 2) / FT
        Ft = N / (2 * n) * ((m + nn) / nn if leva else 1)
        v["trazione bulloni"] = Ft / FtRd
        dm = (30 + 32.95) / 2
        Bp = min(0.6 * math.pi * dm * ta * fu / GM2, 0.6 * math.pi * dm * tS * fu / GM2)
        v["punzonamento"] = Ft / Bp
        v["taglio e trazione"] = Fs / FvRd + Ft / (1.4 * FtRd)
        tstub = (m, nn, leff, leva, FT)
    else:
        tstub = None
    Vpl = 2 * hp * ta * fy / (math.sqrt(3) * GM0)
    v["squadrette taglio lordo"] = V / Vpl
    v["squadrette taglio netto"] = V / (2 * (hp - n * d0) * ta * fu / (math.sqrt(3) * GM2))
    rho = (2 * V / Vpl - 1) ** 2 if V > 0.5 * Vpl else 0
    v["squadrette flessione"] = V * g / ((1 - rho) * 2 * ta * hp ** 2 / 6 * fy / GM0)
    if N != 0:
        v["squadrette N"] = abs(N) / min(2 * hp * ta * fy / GM0, 0.9 * 2 * (hp - n * d0) * ta * fu / GM2)
    Anv = ta * (e1 + (n - 1) * p1 - (n - 0.5) * d0)
    Ant = ta * (e2 - 0.5 * d0)
    v["blocco squadrette"] = V / (2 * (0.5 * fu * Ant / GM2 + fy * Anv / (math.sqrt(3) * GM0)))
    sopra = ns if ns > 0 else tf
    sotto = h - ni if ni > 0 else h - tf
    hw = sotto - sopra
    v["anima netta"] = V / (tw * (hw - n * d0) * fu / (math.sqrt(3) * GM2))
    if ns > 0:
        Lv = top - ns + e1 + (n - 1) * p1
        Anvw = tw * (Lv - (n - 0.5) * d0)
        Antw = tw * (eT - 0.5 * d0)
        v["blocco anima"] = V / (0.5 * fu * Antw / GM2 + fy * Anvw / (math.sqrt(3) * GM0))
    if (ns > 0 or ni > 0) and Lint > 0:
        v["intaglio flessione"] = V * (gap + Lint) / (tw * hw ** 2 / 6 * fy / GM0)
    return v, hp, g, tstub


def progetta(V, N=0.0, ns=0.0, ni=0.0, Lint=0.0):
    top = max(tf + r, ns, SDA)
    bottom = h - tf - r
    if ni > 0:
        bottom = min(bottom, h - ni)
    if SA > 0:
        bottom = min(bottom, SA)
    nmax = int((bottom - top - 2 * e1) // p1) + 1
    for nome, bl, ta, ra in ANGOLARI:
        g = bl - e2
        if g < ta + ra + nut_e / 2 or g - gap < 1.2 * d0:
            continue
        for n in range(2, nmax + 1):
            v, hp, g, ts = verifiche(V, N, n, bl, ta, top, ns, ni, Lint)
            if max(v.values()) <= 1:
                return nome, n, hp, v, ts
    return None


# Plain beam, V = 150 kN: L 70x7 with 3 bolts (2 do not hold).
nome, n, hp, v, _ = progetta(150e3)
print(nome, n, hp, {k: round(x, 4) for k, x in v.items()})
atteso("bulloni", n, 3)
atteso("lunghezza", hp, 220.0)
atteso("bulloni anima", v["bulloni anima"], 0.349989, 5e-6)
atteso("rifollamento anima", v["rifollamento anima"], 0.975441, 5e-6)
atteso("flessione squadrette", v["squadrette flessione"], 0.202855, 5e-6)
atteso("blocco squadrette", v["blocco squadrette"], 0.483293, 5e-6)
atteso("taglio locale netto", v["taglio locale netto"], 0.285131, 5e-6)
two, _, _, _ = verifiche(150e3, 0, 2, 70, 7, tf + r)
print("due bulloni: la verifica peggiore", round(max(two.values()), 4))
# 170 kN: the web's bearing asks the bolts farther from the beam's end,
# on a wider angle (L 80x8 falls short).
nome, n, hp, v, _ = progetta(170e3)
print(nome, n, hp, {k: round(x, 4) for k, x in v.items()})
atteso("170 kN: angolare", float(nome[2:4]), 90)
atteso("170 kN: bulloni", n, 3)
atteso("170 kN: governante", max(v.values()), 0.973586, 5e-6)
# Notched at the top 25.7 and the bottom 20, 88.7 long, V = 120 kN.
nome, n, hp, v, _ = progetta(120e3, ns=25.7, ni=20.0, Lint=88.7)
print(nome, n, hp, {k: round(x, 4) for k, x in v.items()})
atteso("intaglio: bulloni", n, 3)
atteso("blocco anima intagliata", v["blocco anima"], 0.762377, 5e-6)
atteso("flessione intaglio", v["intaglio flessione"], 0.590956, 5e-6)
# Pulled by 60 kN with V = 100 kN.
nome, n, hp, v, ts = progetta(100e3, N=60e3)
print(nome, n, hp, ts, {k: round(x, 4) for k, x in v.items()})
atteso("trazione: bulloni", n, 3)
atteso("T-stub FT,Rd kN", ts[4] / 1e3, 38.6758, 5e-4)
atteso("T-stub", v["tstub"], 0.775679, 5e-6)
atteso("taglio e trazione", v["taglio e trazione"], 0.289352, 5e-6)

# The joint of two IPE 300 secondaries either side of an IPE 400 primary's
# web (8.6 thick, flange 180 x 13.5, root 21), 150 kN and 100 kN: the
# beams' end 8 clear of the web, the same bolts through both beams'
# cleats (the support takes twice the larger shear). Their axes at the
# primary's: the secondary's top 50 below the primary's, no notch, the
# cleats on the primary's web from 34.5 - 50 down to 400 - 34.5 - 50.
gap, LATI = 8.0, 2
SDA, SA = 34.5 - 50, 400 - 34.5 - 50
nome, n, hp, v, _ = progetta(150e3)
print("nodo", nome, n, hp, {k: round(x, 4) for k, x in v.items()})
atteso("nodo: bulloni", n, 3)
atteso("nodo: rifollamento anima", v["rifollamento anima"], 0.898409, 5e-6)
atteso("nodo: taglio locale netto", v["taglio locale netto"], 0.570262, 5e-6)
# Raised 5 cm, flush tops: notched over the primary's flange and root,
# 13.5 + 21 = 34.5 deep, (180 - 8.6) / 2 + 8 - 8 = 85.7 long; 100 kN.
SDA, SA = 34.5, 400 - 34.5
nome, n, hp, v, _ = progetta(100e3, ns=34.5, Lint=85.7)
print("intagliata", nome, n, hp, {k: round(x, 4) for k, x in v.items()})
atteso("intagliata: bulloni", n, 3)
atteso("intagliata: blocco", v["blocco anima"], 0.625607, 5e-6)
atteso("intagliata: flessione", v["intaglio flessione"], 0.465683, 5e-6)
