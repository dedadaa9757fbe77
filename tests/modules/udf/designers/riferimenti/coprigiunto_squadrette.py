#!/usr/bin/env python3
"""Double angle cleats with a cover plate over the top flanges (S275): two
IPE 300 secondaries either side of an IPE 400 primary's web (8.6 thick,
flange 180 x 13.5, root 21), flush tops, each notched 34.5 deep and 85.7
long over the primary's flange, 8 clear of its web; V = 100 kN, end moment
M = 10 kNm of either sign. By hand to EN 1993-1-8 (gamma_M0 = gamma_M1 =
1.05, gamma_M2 1.25), the cleats' checks from squadrette.py. Lengths mm,
forces N.

The moment is a couple of the cover plate and the cleats' web bolts: lever
z from the flange's top to the web group's centroid (the plate's half
thickness left out), T = M / z; the cleats take T across with N, pushed
(N = -T) through the primary's web and pulled (N = +T, the support legs
as T-stubs with prying), the worse of each check. The plate, as wide as
the flange (150), two lines of bolts at a gauge w = tw + 2 r + e (nut
across corners) rounded up to 5, e2 = (b - w) / 2; rows along the beam at
e1 = 1.8 d0 and p1 = 3 d0 rounded up to 5 (Table 3.3 minima 1.2 d0, 2.2
d0); M20 first, then M16, M12; the fewest rows, then the thinnest plate of
8, 10, 12, 15, 20, 25 whose every check holds:
- the flange's bolts in single shear, T / 2 nr <= Fv,Rd (3.6.1, Table 3.4);
- bearing of the plate and of the flange (tf 10.7), each towards its own
  end (e1, p1 between rows, e2 to the edge, p2 = w) (Table 3.4);
- the plate in tension, gross b tp fy / gM0 and net 0.9 (b - 2 d0) tp fu /
  gM2 (EN 1993-1-1 6.2.3), the flange net 0.9 (b - 2 d0) tf fu / gM2;
- block tearing (3.10.2(2)) of the plate (its middle strip w - d0 or its
  two edge strips 2 (e2 - d0/2), the smaller) and of the flange (its edge
  strips), both sheared along the two lines: fu Ant / gM2 + fy Anv /
  (sqrt3 gM0);
- pushed, the plate across the free gap between the two flanges' ends
  (2 (4.3 + 8 + 85.7) = 196) and their inner rows, 196 + 2 e1 long, as a
  strut hinged at the rows, curve c (EN 1993-1-1 6.3.1).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402
import squadrette as sq  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM1, GM2 = 1.05, 1.05, 1.25
fy, fu, fub = 275.0, 430.0, 800.0
b, tf, tw, r = 150.0, 10.7, 7.1, 15.0
# The secondaries' notch over the primary's flange, the cleats' room.
ns, Lint = 34.5, 85.7
sq.gap, sq.LATI, sq.INTERROTTA = 8.0, 2, False
sq.SDA, sq.SA = 34.5, 400 - 34.5
varco = 2 * (8.6 / 2 + 8 + Lint)
BULLONI = {20: (22.0, 245.0, 32.95), 16: (18.0, 157.0, 26.17), 12: (13.0, 84.3, 19.85)}


def su5(x):
    return math.ceil(x / 5 - 1e-9) * 5


def chi_c(L, i):
    lam = L / i / (93.9 * math.sqrt(235 / fy))
    if lam <= 0.2:
        return 1.0
    phi = 0.5 * (1 + 0.49 * (lam - 0.2) + lam * lam)
    return min(1.0, 1 / (phi + math.sqrt(phi * phi - lam * lam)))


def Fb(d, d0, t, fu_, e_end, p_in, e_edge, p_edge):
    ad = [e_end / (3 * d0)]
    if p_in > 0:
        ad.append(p_in / (3 * d0) - 0.25)
    ab = min(min(ad), fub / fu_, 1.0)
    k1 = min(2.5, 2.8 * e_edge / d0 - 1.7, 1.4 * p_edge / d0 - 1.7)
    return k1 * ab * fu_ * d * t / GM2


def piatto(T):
    for d, (d0, As, e_nut) in BULLONI.items():
        w = su5(tw + 2 * r + e_nut)
        e2 = (b - w) / 2
        e1, p1 = su5(1.8 * d0), su5(3 * d0)
        if e2 < 1.2 * d0:
            continue
        FvRd = 0.6 * fub * As / GM2
        for nr in range(1, 7):
            for tp in (8, 10, 12, 15, 20, 25):
                pp = p1 if nr > 1 else 0
                Lv = e1 + (nr - 1) * p1 - (nr - 0.5) * d0
                v = {}
                v["bulloni"] = T / (2 * nr) / FvRd
                v["rifollamento piatto"] = T / (2 * nr) / Fb(d, d0, tp, fu, e1, pp, e2, w)
                v["rifollamento ala"] = T / (2 * nr) / Fb(d, d0, tf, fu, e1, pp, e2, w)
                v["lorda"] = T / (b * tp * fy / GM0)
                v["netta"] = T / (0.9 * (b - 2 * d0) * tp * fu / GM2)
                v["ala netta"] = T / (0.9 * (b - 2 * d0) * tf * fu / GM2)
                Ant = min(w - d0, 2 * (e2 - 0.5 * d0)) * tp
                v["blocco piatto"] = T / (fu * Ant / GM2 + fy * 2 * Lv * tp / (math.sqrt(3) * GM0))
                v["blocco ala"] = T / (fu * 2 * (e2 - 0.5 * d0) * tf / GM2 + fy * 2 * Lv * tf / (math.sqrt(3) * GM0))
                Lg = varco + 2 * e1
                v["varco"] = T / (chi_c(Lg, tp / math.sqrt(12)) * b * tp * fy / GM1)
                if max(v.values()) <= 1:
                    return d, nr, tp, e1, p1, w, e2, varco + 2 * (2 * e1 + (nr - 1) * p1), v
    return None


def progetta(V, M):
    top = max(tf + r, ns, sq.SDA)
    bottom = min(300 - tf - r, sq.SA)
    nmax = int((bottom - top - 2 * sq.e1) // sq.p1) + 1
    for nome, bl, ta, ra in sq.ANGOLARI:
        g = bl - sq.e2
        if g < ta + ra + sq.nut_e / 2 or g - sq.gap < 1.2 * sq.d0:
            continue
        for n in range(2, nmax + 1):
            z = top + sq.e1 + (n - 1) * sq.p1 / 2
            T = M / z
            spinta, _, _, _ = sq.verifiche(V, -T, n, bl, ta, top, ns, 0.0, Lint)
            tiro, _, _, ts = sq.verifiche(V, T, n, bl, ta, top, ns, 0.0, Lint)
            v = {k: max(spinta.get(k, 0), tiro.get(k, 0)) for k in set(spinta) | set(tiro)}
            if max(v.values()) > 1:
                continue
            p = piatto(T)
            if p is not None:
                return nome, n, z, T, v, ts, p
    return None


nome, n, z, T, v, ts, p = progetta(100e3, 10e6)
d, nr, tp, e1, p1, w, e2, L, vp = p
print(nome, n, "z", z, "T", T, {k: round(x, 4) for k, x in v.items()})
print("piatto M%d" % d, nr, tp, e1, p1, w, e2, L, {k: round(x, 4) for k, x in vp.items()})
atteso("angolare (lato)", float(nome[2:4]), 70)
atteso("bulloni d'anima", n, 3)
atteso("braccio z", z, 144.5, 1e-9)
atteso("T kN", T / 1e3, 69.2042, 5e-4)
atteso("T-stub tirato", v["tstub"], 0.894670, 5e-6)
atteso("rifollamento anima", v["rifollamento anima"], 0.992885, 5e-6)
atteso("diametro", d, 20)
atteso("file", nr, 1)
atteso("spessore", tp, 8)
atteso("larghezza interasse", w, 75)
atteso("lunghezza", L, 356.0, 1e-9)
atteso("bulloni del coprigiunto", vp["bulloni"], 0.367794, 5e-6)
atteso("rifollamento del coprigiunto", vp["rifollamento piatto"], 0.414923, 5e-6)
atteso("netta", vp["netta"], 0.263594, 5e-6)
atteso("blocco del coprigiunto", vp["blocco piatto"], 0.320363, 5e-6)
atteso("varco", vp["varco"], 0.615168, 5e-6)
