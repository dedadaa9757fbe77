#!/usr/bin/env python3
"""The gusset of a bracing node (no beam, no column): four L 80x8 S275 braces
of an X bolted by one leg to one gusset, two by two on one line through the
node, by hand to EN 1993-1-8 and EN 1993-1-1 (gamma_M0 = gamma_M1 1.05,
gamma_M2 1.25). Lengths in mm, forces in N.

Each brace's bolts, bearing, net section, block tearing and Whitmore width in
tension as at a column base (collegamento_controventi.py: 3.6, 3.8, 3.10.2,
3.10.3, Table 3.3/3.4); the checks there that need the base plate (the strut
held at its weld, the welds) are not this joint's.
Layout: each brace's end clear by the gap g = 20 of every brace not on its
line, that brace taken as running to the node: with phi the angle between
the two axes, the end L >= (b_j / 2 + g + (b_k / 2) cos phi) / sin phi, and
of its opposite's end (L >= g / 2); the first bolt s = L + e1.
Each line: the gusset between the two groups' first bolts a strut (EN 1993-1-1
6.3.1, curve c, i = t / sqrt12, Lcr = s_a + s_b) on the narrower Whitmore
width under the larger compression; along the line, in shear (6.2.6), the
two braces' difference, bounded by max(|Nmax,a - Nmin,b|, |Nmax,b - Nmin,a|),
on the chord from one far end distance to the other, gross
L t fy / (sqrt3 gamma_M0) and net (L - holes d0) t fu / (sqrt3 gamma_M2).
The thinnest gusset from the given 8 mm, each brace with the fewest bolts,
then the least diameter.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
import collegamento_controventi as cc  # noqa: E402
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM1, GM2 = 1.05, 1.05, 1.25
GAP = 20.0
g = dict(cc.GUSSET, tp=1e9)


def brace(direction, Nmax, Nmin):
    return dict(cc.angolare(80, 8, direction, Nmax, Nmin))


def progetta(braces, tmin):
    dirs = [math.radians(b["alzo"]) for b in braces]
    u = [(math.cos(a), math.sin(a)) for a in dirs]
    n = len(braces)
    opp = [next(j for j in range(n) if j != i and -(u[i][0] * u[j][0] + u[i][1] * u[j][1]) >= math.cos(math.radians(1)))
           for i in range(n)]
    L = []
    for k in range(n):
        v = GAP / 2
        for j in range(n):
            if j in (k, opp[k]):
                continue
            cs = u[k][0] * u[j][0] + u[k][1] * u[j][1]
            sn = math.sqrt(1 - cs * cs)
            v = max(v, (braces[j]["b"] / 2 + GAP + braces[k]["b"] / 2 * cs) / sn)
        L.append(v)
    for tg in [tmin] + [t for t in (8, 10, 12, 15, 20, 25, 30) if t > tmin]:
        scelte = []
        for b in braces:
            sc = None
            for nb in range(2, 7):
                for d in (16, 20, 24):
                    c = cc.checks(b, nb, d, tg, g)
                    if c is None:
                        continue
                    out, geo = c
                    out = {k: v for k, v in out.items() if k not in ("instabilita", "saldatura")}
                    if all(x[0] <= x[1] * (1 + 1e-12) for x in out.values()):
                        sc = (out, geo)
                        break
                if sc:
                    break
            if sc is None:
                break
            scelte.append(sc)
        if len(scelte) < n:
            continue
        for k in range(n):
            scelte[k][1]["s"] = L[k] + scelte[k][1]["e1"]
        linee, ok = {}, True
        for i in range(n):
            j = opp[i]
            if j < i:
                continue
            gi, gj = scelte[i][1], scelte[j][1]
            bi, bj = braces[i], braces[j]
            Lcr = gi["s"] + gj["s"]
            Nc = max(-bi["Nmin"], -bj["Nmin"], 0)
            bw = min(gi["bw"], gj["bw"])
            NbRd = cc.chi_c(Lcr, tg / math.sqrt(12), g["fy"]) * bw * tg * g["fy"] / GM1
            dN = max(abs(bi["Nmax"] - bj["Nmin"]), abs(bj["Nmax"] - bi["Nmin"]))
            corda = gi["s"] + (gi["n"] - 1) * gi["p1"] + gi["e1"] + gj["s"] + (gj["n"] - 1) * gj["p1"] + gj["e1"]
            netta = corda - gi["n"] * cc.BULLONI[gi["d"]][0] - gj["n"] * cc.BULLONI[gj["d"]][0]
            VRd = min(corda * tg * g["fy"] / (math.sqrt(3) * GM0), netta * tg * g["fu"] / (math.sqrt(3) * GM2))
            linee[(i, j)] = dict(Lcr=Lcr, Nc=Nc, NbRd=NbRd, dN=dN, corda=corda, VRd=VRd)
            ok = ok and (Nc == 0 or Nc <= NbRd) and dN <= VRd
        if ok:
            return tg, scelte, L, linee
    return None


X = [brace(35, 150e3, -40e3), brace(145, 60e3, -120e3), brace(215, 140e3, -30e3), brace(325, 50e3, -110e3)]
tg, sc, L, linee = progetta(X, 8)
print("gusset", tg)
for k, (c, geo) in enumerate(sc, 1):
    print(" brace", k, geo["n"], "M%d" % geo["d"], "s %.3f" % geo["s"], {x: round(v[0] / v[1], 5) for x, v in c.items()})
for k, v in linee.items():
    print(" line", k, {x: round(y, 3) for x, y in v.items()})

# 10 mm: every brace's bolts hold, the strut of line 2-4 between its
# groups does not; 12 mm with 2 M24 on braces 1 and 3 (the leg's block
# governing), 2 M16 on braces 2 and 4 (their shear).
bw16 = 2 * cc.su5(3 * 18) * math.tan(math.pi / 6)
r10 = 120e3 / (cc.chi_c(2 * (L[1] + 40), 10 / math.sqrt(12), 275) * bw16 * 10 * 275 / GM1)
atteso("X: 10 mm line 2-4 strut ratio", r10, 1.26039, 5e-6)
atteso("X: brace's end from the node (mm)", L[0], 78.409476, 1e-6)
atteso("X: gusset (mm)", tg, 12)
atteso("X: brace 1 bolts", sc[0][1]["n"], 2)
atteso("X: brace 1 diameter", sc[0][1]["d"], 24)
atteso("X: brace 1 first bolt (mm)", sc[0][1]["s"], 133.409476, 1e-6)
atteso("X: brace 1 block tearing of the leg", sc[0][0]["blocco_angolare"][0] / sc[0][0]["blocco_angolare"][1], 0.97859, 5e-6)
atteso("X: brace 2 diameter", sc[1][1]["d"], 16)
atteso("X: brace 2 bolt shear", sc[1][0]["taglio"][0] / sc[1][0]["taglio"][1], 0.99522, 5e-6)
atteso("X: line 1-3 strut length (mm)", linee[(0, 2)]["Lcr"], 266.818951, 1e-6)
atteso("X: line 2-4 strut resistance (N)", linee[(1, 3)]["NbRd"], 133722.583, 1e-3)
atteso("X: line 1-3 difference (N)", linee[(0, 2)]["dN"], 180e3, 1e-6)
atteso("X: line 1-3 shear resistance (N)", linee[(0, 2)]["VRd"], 974073.779, 1e-3)
