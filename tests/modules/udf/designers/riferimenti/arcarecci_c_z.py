#!/usr/bin/env python3
"""Channel (UPN) and Z purlins lapped over a beam, welded or bolted, by hand.

A channel's or a Z's lower flange stands to one side of its web: the welds
along the flange's two edges, or the bolts on it, are centred on the
flange's middle, not on the section's centroid nor its shear centre.
The solver's end forces: N and the moments at the centroid, the shears
through the shear centre (bending without twist; the twist is Mt).
Across the purlin, from the flange's middle (web's side positive):
  channel: centroid eG = b/2 - ys (ys from the web's back, catalogue);
    shear centre outside the web, eS = b/2 + e - tw/2, with the thin-walled
    closed form e = 3 b'^2 tf / (6 b' tf + h' tw), b' = b - tw/2, h' = h - tf
    (Timoshenko & Gere; EN 1993-1-3 annex-free mechanics);
  Z: point-symmetric, eG = eS = b/2 - tw/2 (web's middle plane).

Welds (EN 1993-1-8 4.5.3.3 simplified method, fvw,d = fu/(sqrt3 bw gM2),
gM2 = 1.25 NTC 2018 Tab. 4.2.XII, Lw = L - 2a >= max(30, 6a) 4.5.2, long
joints 4.11): per mm, the two welds b apart,
  along  N/(2Lw) + (Mz + N eG)/(b Lw); across Vy/(2Lw);
  normal V/(2Lw) + (Mt + Vy h/2 + V eS)/(b Lw) + (M + N h/2)/(2 Lw^2/6).
Bolts (EN 1993-1-8 Tables 3.3, 3.4): one line on the flange, x from the
web's back: x >= tw + r + d0/2 (clear of the root), b - x >= 1.2 d0
(e2), x the whole mm nearest b/2 between them. The line cannot take a
twist elastically: the flange tips about its nearer edge, lever
z = min(x, b - x): every bolt pulled by V/n + (M + N h/2)|u|/sum u^2 +
(Mt + Vy h/2 + V |eS - v|)/(n z), v = b/2 - x the line's place; in plane
N/n + (Mz + N |eG - v|) |v - v|/Ip along (0 on one line), Vy/n +
(Mz + N |eG - v|)|u|/Ip across. Bearing with the toe distance b - x and
no gauge; net section A - d0 tf, A = 2 b tf + (h - 2tf) tw + (2 - pi/2) r^2
(EN 1993-1-1 6.2.3). Rows across the support as the I purlins' laps.
Units mm, N, N mm.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM2 = 1.05, 1.25
R3 = math.sqrt(3)
M12 = dict(d=12, d0=13, As=84.3, s=18, e=19.85, fub=800)
M16 = dict(d=16, d0=18, As=157, s=24, e=26.17, fub=800)
M20 = dict(d=20, d0=22, As=245, s=30, e=32.95, fub=800)
# data/steel_profiles_U.csv: h, b, tw, tf, r1, ys.
UPN120 = dict(kind="C", h=120, b=55, tw=7, tf=9, r=9, ys=16.02)
UPN80 = dict(kind="C", h=80, b=45, tw=6, tf=8, r=8, ys=14.52)
# A hot-rolled Z of the tests' own sizes.
Z160 = dict(kind="Z", h=160, b=70, tw=6, tf=8, r=8, ys=0)
IPE300 = dict(b=150, tf=10.7, o=75, t=7.1 / 2 + 15)


def eccentricita(arc):
    b, h, tw, tf = arc["b"], arc["h"], arc["tw"], arc["tf"]
    if arc["kind"] == "I":
        return 0.0, 0.0
    if arc["kind"] == "Z":
        return b / 2 - tw / 2, b / 2 - tw / 2
    ys = arc["ys"]
    if ys <= 0:
        af, aw = b * tf, (h - 2 * tf) * tw
        ys = (af * b + aw * tw / 2) / (2 * af + aw)
    b1, h1 = b - tw / 2, h - tf
    e = 3 * b1 * b1 * tf / (6 * b1 * tf + h1 * tw)
    return b / 2 - ys, b / 2 + e - tw / 2


def saldata(arc, app, N, V, Vy=0.0, Mt=0.0, M=0.0, Mz=0.0, angolo=0.0, fu=430, bw=0.85, centrato=False):
    L = app["b"] / math.cos(math.radians(angolo))
    fvw = fu / (R3 * bw * GM2)
    amax = math.floor(0.7 * min(arc["tf"], app["tf"]) + 1e-9)
    b, br = arc["b"], arc["h"] / 2
    eG, eS = (0.0, 0.0) if centrato else eccentricita(arc)
    for a in range(3, amax + 1):
        Lw = L - 2 * a
        if Lw < max(30, 6 * a):
            break
        bl = min(1.0, 1.2 - 0.2 * Lw / (150 * a)) if Lw > 150 * a else 1.0
        FwRd = fvw * a * bl
        qL = N / (2 * Lw) + (Mz + N * eG) / (b * Lw)
        qT = Vy / (2 * Lw)
        qN = V / (2 * Lw) + (Mt + Vy * br + V * eS) / (b * Lw) + (M + N * br) / (2 * Lw * Lw / 6)
        q = math.sqrt(qL ** 2 + qT ** 2 + qN ** 2)
        if q <= FwRd:
            return dict(a=a, q=q, FwRd=FwRd, r=q / FwRd, eG=eG, eS=eS, qL=qL, qN=qN)
    return dict(a=None, amax=amax, eG=eG, eS=eS)


def rifollamento(bo, t, fu, e1, p1, e2, p2):
    ad = 1e9
    if e1 > 0:
        ad = min(ad, e1 / (3 * bo["d0"]))
    if p1 > 0:
        ad = min(ad, p1 / (3 * bo["d0"]) - 0.25)
    ab = min(ad, bo["fub"] / fu, 1.0)
    k1 = 2.5
    if e2 > 0:
        k1 = min(k1, 2.8 * e2 / bo["d0"] - 1.7)
    if p2 > 0:
        k1 = min(k1, 1.4 * p2 / bo["d0"] - 1.7)
    return k1 * ab * fu * bo["d"] * t / GM2


def file(app, d0, k):
    B = app["b"]
    x, p1 = [], 0
    for a, b in ((0, app["o"] - app["t"]), (app["o"] + app["t"], B)):
        lo = 1.2 * d0 if a <= 0 else a + d0 / 2
        hi = B - 1.2 * d0 if b >= B else b - d0 / 2
        if hi < lo:
            continue
        passo = (hi - lo) / k
        if k > 1 and passo < 2.2 * d0:
            continue
        x += [(lo + hi) / 2] if k == 1 else [lo + passo * (j + 0.5) for j in range(k)]
        if k > 1:
            p1 = passo if p1 == 0 else min(p1, passo)
    return x, p1


def bullonata(arc, app, N, V, Vy=0.0, Mt=0.0, M=0.0, Mz=0.0, angolo=0.0, bo=M12, fy=275, fu=430):
    d0, b = bo["d0"], arc["b"]
    lo = math.ceil(arc["tw"] + arc["r"] + d0 / 2 - 1e-9)
    hi = math.floor(b - 1.2 * d0 + 1e-9)
    if lo > hi:
        return dict(n=None, lo=lo, hi=b - 1.2 * d0)
    x = min(max(math.floor(b / 2 + 0.5), lo), hi)
    z = min(x, b - x)
    e2 = b - x
    v0 = b / 2 - x
    eG, eS = eccentricita(arc)
    t = min(arc["tf"], app["tf"])
    FvRd = 0.6 * bo["fub"] * bo["As"] / GM2
    FtRd = 0.9 * bo["fub"] * bo["As"] / GM2
    BpRd = 0.6 * math.pi * (bo["s"] + bo["e"]) / 2 * t * fu / GM2
    A = 2 * b * arc["tf"] + (arc["h"] - 2 * arc["tf"]) * arc["tw"] + (2 - math.pi / 2) * arc["r"] ** 2
    Anet = A - d0 * arc["tf"]
    NtRd = min(A * fy / GM0, 0.9 * Anet * fu / GM2)
    ca, ta = math.cos(math.radians(angolo)), math.tan(math.radians(angolo))
    Mu = M + N * arc["h"] / 2
    Mv = Mt + Vy * arc["h"] / 2 + V * abs(eS - v0)
    MzG = Mz + N * abs(eG - v0)
    for k in range(1, 7):
        xs, p1 = file(app, d0, k)
        if not xs:
            break
        bb = [(xx, xx / ca + v0 * ta) for xx in xs]
        n = len(bb)
        su = sum(u for _, u in bb) / n
        bb = [(xx, u - su) for xx, u in bb]
        Iu = sum(u * u for _, u in bb)
        if (Mu > 10 and Iu < 1e-6) or (MzG > 10 and Iu < 1e-6):
            continue
        Fv = Ft = rif = inter = 0
        for xx, u in bb:
            fv = math.hypot(N / n, Vy / n + MzG * abs(u) / Iu)
            ft = V / n + Mu * abs(u) / Iu + Mv / (n * z)
            Fv, Ft = max(Fv, fv), max(Ft, ft)
            ex = min(xx, app["b"] - xx)
            Fb = min(rifollamento(bo, t, fu, ex, p1, e2, 0), rifollamento(bo, t, fu, e2, 0, ex, p1))
            rif = max(rif, fv / Fb)
            inter = max(inter, fv / FvRd + ft / (1.4 * FtRd))
        r = dict(n=n, x=x, z=z, e2=e2, taglio=Fv / FvRd, rif=rif, trazione=Ft / FtRd, punz=Ft / BpRd,
                 inter=inter, netta=N / NtRd, FtEd=Ft, A=A, NtRd=NtRd, eG=eG, eS=eS)
        if max(r["taglio"], r["rif"], r["trazione"], r["punz"], r["inter"], r["netta"]) <= 1:
            return r
    return dict(n=0)


# Eccentricities. UPN 120: e = 3 x 51.5^2 x 9 / (6 x 51.5 x 9 + 111 x 7).
eG, eS = eccentricita(UPN120)
atteso("UPN 120: centroid off the flange's middle (mm)", eG, 11.48, 1e-9)
atteso("UPN 120: shear centre off the flange's middle (mm)", eS, 44.126686, 5e-6)
atteso("Z 160: both (mm)", eccentricita(Z160)[1], 32.0, 1e-9)
# A channel without its catalogue centroid: from the plates.
atteso("UPN 120 plates: centroid (mm)", eccentricita(dict(UPN120, ys=0))[0], 10.056338, 5e-6)

# Welded, on an IPE 300, S275 (fu 430, bw 0.85): N 5 kN, V 8 kN, Vy 1 kN.
w = saldata(UPN120, IPE300, 5e3, 8e3, 1e3)
atteso("WC: throat (mm)", w["a"], 3, 0)
atteso("WC: ratio", w["r"], 0.179476, 5e-6)
# The same flange read as centred (the I purlins' rule): 0.115, the
# heavier weld's flow 36 % low.
wc = saldata(UPN120, IPE300, 5e3, 8e3, 1e3, centrato=True)
atteso("WC centred: ratio", wc["r"], 0.115157, 5e-6)
# Heavier: N 20 kN, V 60 kN: 3 mm does not hold (centred it would), 4 mm does.
w2 = saldata(UPN120, IPE300, 20e3, 60e3, 1e3)
atteso("WC2: throat (mm)", w2["a"], 4, 0)
atteso("WC2: ratio", w2["r"], 0.795214, 5e-6)
atteso("WC2 centred: throat (mm)", saldata(UPN120, IPE300, 20e3, 60e3, 1e3, centrato=True)["a"], 3, 0)
# None holds: N 20 kN, V 150 kN (0.7 x 9 -> 6 mm at most).
n = saldata(UPN120, IPE300, 20e3, 150e3, 1e3)
assert n["a"] is None
atteso("WN: largest throat (mm)", n["amax"], 6, 0)
wz = saldata(Z160, IPE300, 5e3, 8e3, 1e3)
atteso("WZ: throat (mm)", wz["a"], 3, 0)
atteso("WZ: ratio", wz["r"], 0.176305, 5e-6)

# Bolted, M12 8.8 on an IPE 300 (undrilled strip beside its web): one
# row a strip, two bolts on the line.
c = bullonata(UPN120, IPE300, 5e3, 8e3, 1e3)
atteso("BC: line from the web's back (mm)", c["x"], 28, 0)
atteso("BC: tipping lever (mm)", c["z"], 27, 0)
atteso("BC: bolts", c["n"], 2, 0)
atteso("BC: shear", c["taglio"], 0.085790, 5e-6)
atteso("BC: bearing", c["rif"], 0.043189, 5e-6)
atteso("BC: tension", c["trazione"], 0.314577, 5e-6)
atteso("BC: punching", c["punz"], 0.138306, 5e-6)
atteso("BC: shear and tension", c["inter"], 0.310488, 5e-6)
atteso("BC: net section", c["netta"], 0.010980, 5e-6)
atteso("BC: Nt,Rd (N)", c["NtRd"], 455390.96, 5e-2)
# The tipping pulls each bolt by 15.27 kN: V/n is 4 kN of it.
atteso("BC: bolt pull (N)", c["FtEd"], 15274.87, 5e-2)
# Heavier lift: V 20 kN still two bolts, tension 0.64; V 40 kN none.
atteso("BC2: tension", bullonata(UPN120, IPE300, 5e3, 20e3, 1e3)["trazione"], 0.642380, 5e-6)
assert bullonata(UPN120, IPE300, 5e3, 40e3, 1e3)["n"] == 0
cz = bullonata(Z160, IPE300, 5e3, 8e3, 1e3)
atteso("BZ: line (mm)", cz["x"], 35, 0)
atteso("BZ: bolts", cz["n"], 2, 0)
atteso("BZ: shear and tension", cz["inter"], 0.306068, 5e-6)
# No room: M20 on an UPN 80, root clearance 6 + 8 + 11 = 25 mm, toe
# 45 - 26.4 = 18.6 mm.
r = bullonata(UPN80, IPE300, 5e3, 8e3, bo=M20)
assert r["n"] is None and r["lo"] == 25
atteso("M20 on UPN 80: toe limit (mm)", r["hi"], 18.6, 1e-9)

# The joint module's frame: a lone purlin on an IPE 300 beam, N 5 kN and
# V 8 kN at its ends. A channel of shape code 14 with its own sizes (its
# centroid from the plates), the catalogue's UPN 120 by name (its ys), a Z
# by name with its sizes.
atteso("P: channel of code 14, welded", saldata(dict(UPN120, ys=0), IPE300, 5e3, 8e3)["r"], 0.168561, 5e-6)
atteso("P: channel of code 14, bolted", bullonata(dict(UPN120, ys=0), IPE300, 5e3, 8e3)["inter"], 0.287959, 5e-6)
atteso("P: catalogue UPN 120, welded", saldata(UPN120, IPE300, 5e3, 8e3)["r"], 0.168823, 5e-6)
atteso("P: Z 160, welded", saldata(Z160, IPE300, 5e3, 8e3)["r"], 0.165359, 5e-6)


# The webs under the lap's reaction V (EN 1993-1-5 6, load through a
# flange, no stiffener; gM1 = 1.05, E 210000): type (a) kF = 6, type (c)
# kF = 2 + 6 (ss + c)/hw <= 6 (6.4, Fig. 6.1); Fcr = 0.9 kF E tw^3/hw;
# m1 = fyf bf/(fyw tw), m2 = 0.02 (hw/tf)^2 if lambdaF > 0.5 else 0 (6.5);
# ly (a) = ss + 2 tf (1 + sqrt(m1 + m2)), (c) = min(le + tf sqrt(m1/2 +
# (le/tf)^2 + m2), le + tf sqrt(m1 + m2)), le = kF E tw^2/(2 fy hw) <= ss + c;
# lambdaF = sqrt(ly tw fy/Fcr), chiF = 0.5/lambdaF <= 1 (6.4);
# FRd = fy chiF ly tw/gM1 (6.2). Stiff bearing (6.3), our rule: the
# purlin's over the support's web tw + 2 r + 2 tf of the support (45°
# through its flange), within the overlap; the support's under the
# purlin's web tw + 2 r + 2 tf of an I purlin, tw + r + tf of a channel or
# a Z; a lone purlin ends at the support flange's far edge (c = (L - ss)/2),
# the support's end taken at the bearing (c = 0: its run past the purlin
# not known to the joint's record).
GM1 = 1.05
IPE120 = dict(kind="I", h=120, b=64, tw=4.4, tf=6.3, r=7, ys=0)
IPE300I = dict(kind="I", h=300, b=150, tw=7.1, tf=10.7, r=15, ys=0)


def anima(p, fy, ss, c):
    E = 210000.0
    hw = p["h"] - 2 * p["tf"]
    kF = 6.0 if c < 0 else min(6.0, 2 + 6 * (ss + c) / hw)
    Fcr = 0.9 * kF * E * p["tw"] ** 3 / hw
    m1 = p["b"] / p["tw"]

    def ly(m2):
        if c < 0:
            return ss + 2 * p["tf"] * (1 + math.sqrt(m1 + m2))
        le = min(kF * E * p["tw"] ** 2 / (2 * fy * hw), ss + c)
        return min(le + p["tf"] * math.sqrt(m1 / 2 + (le / p["tf"]) ** 2 + m2), le + p["tf"] * math.sqrt(m1 + m2))

    l = ly(0.02 * (hw / p["tf"]) ** 2)
    lam = math.sqrt(l * p["tw"] * fy / Fcr)
    if lam <= 0.5:
        l = ly(0.0)
        lam = math.sqrt(l * p["tw"] * fy / Fcr)
    chi = min(1.0, 0.5 / lam)
    return fy * chi * l * p["tw"] / GM1


def anime(arc, app, L, continuo, fy=275, angolo=0.0):
    ca = math.cos(math.radians(angolo))
    ssA = min(L, (app["tw"] + 2 * app["r"] + 2 * app["tf"]) / ca)
    cA = -1 if continuo else (L - ssA) / 2
    sA = arc["tw"] + 2 * arc["r"] + 2 * arc["tf"] if arc["kind"] == "I" else arc["tw"] + arc["r"] + arc["tf"]
    return anima(arc, fy, ssA, cA), anima(app, fy, sA / ca, 0.0)


# The joint module's IPE 120 purlins on an IPE 300 (their welds in
# sovrapposizione_saldata.py): a lone purlin (V 8 kN) and two in line
# (V 16 kN, the purlin's web of type (a)).
fa, fs = anime(IPE120, IPE300I, 150, False)
# FRd 147.82 kN (the purlin's, type (c)) and 162.44 kN (the beam's).
assert abs(fa - 147824.27) < 5e-2 and abs(fs - 162440.52) < 5e-2
atteso("lone purlin: purlin's web ratio", 8e3 / fa, 0.054118, 5e-6)
atteso("lone purlin: support's web ratio", 8e3 / fs, 0.049249, 5e-6)
fa2, _ = anime(IPE120, IPE300I, 150, True)
atteso("two purlins: purlin's web ratio", 16e3 / fa2, 0.116523, 5e-6)
atteso("two purlins: support's web ratio", 16e3 / fs, 0.098498, 5e-6)
# The channel of code 14 and the catalogue UPN 120 (r 9): V 8 kN.
fc, fcs = anime(UPN120, IPE300I, 150, False)
atteso("UPN 120: purlin's web ratio", 8e3 / fc, 0.033702, 5e-6)
atteso("UPN 120: support's web ratio", 8e3 / fcs, 0.053095, 5e-6)
