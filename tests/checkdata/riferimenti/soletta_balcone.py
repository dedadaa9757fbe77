# The slab section of a balcony by hand (test_primitive_balcone.cpp).
# Top line A-B; over a support at A the slab runs to the beam's outer face
# x = xA - wA/2 (the top line met there), its bottom line, the slab's
# thickness square below A and B, stops at the inner face x = xA + wA/2;
# the end face at the support goes from the top corner down to the bottom
# line met at the outer face. Clear length c = |AB| - wA/2 - wB/2 - rA - rB,
# n = trunc(c / 500) joist steps, intervals of c / (n + 1).
# With "dxf" as argument it prints the entities the drawing must hold, as
# tests/support/controllo_dxf.py dumps them.
import json
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_primitive_balcone.cpp",)
DXF = len(_sys.argv) > 1 and _sys.argv[1] == "dxf"


def sulla(a, b, x):
    return (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))


def soletta(A, B, appA, appB, sA, sB, wA, wB, rA, rB):
    L = math.hypot(B[0] - A[0], B[1] - A[1])
    ux, uy = (B[0] - A[0]) / L, (B[1] - A[1]) / L
    gx, gy = uy, -ux
    ia = (A[0] + sA * gx, A[1] + sA * gy)
    ib = (B[0] + sB * gx, B[1] + sB * gy)
    g = {"L": L, "ux": ux, "uy": uy}
    g["supA"] = sulla(A, B, A[0] - wA / 2) if appA else A
    g["supB"] = sulla(A, B, B[0] + wB / 2) if appB else B
    g["infA"] = sulla(ia, ib, A[0] + wA / 2) if appA else ia
    g["infB"] = sulla(ia, ib, B[0] - wB / 2) if appB else ib
    g["facciaA"] = sulla(ia, ib, A[0] - wA / 2) if appA else None
    g["facciaB"] = sulla(ia, ib, B[0] + wB / 2) if appB else None
    c = L - wA / 2 - wB / 2 - rA - rB
    n = int(math.trunc(c / 500))
    g["luce"], g["intervalli"] = c, n + 1
    g["passo"] = c / (n + 1) if n >= 1 else None
    return g


# Case 1: a precast-joist floor (type 1, joists 12 wide), slab falling 12
# over 600, 20 thick at the support (a 30 cm beam at A), 16 at the free tip;
# allowances 10 and 5.
A, B = (0.0, 0.0), (600.0, -12.0)
g = soletta(A, B, True, False, 20, 16, 30, 0, 10, 5)
atteso("L", g["L"], 600.119988, 1e-6)
atteso("supA y", g["supA"][1], 0.3, 1e-9)
atteso("infA y", g["infA"][1], -20.20133, 1e-5)
atteso("infB x", g["infB"][0], 599.68006, 1e-5)
atteso("infB y", g["infB"][1], -27.99680, 1e-5)
atteso("facciaA y", g["facciaA"][1], -19.80134, 1e-5)
atteso("luce 1", g["luce"], 570.119988, 1e-6)
atteso("intervalli 1", g["intervalli"], 2)
atteso("passo 1", g["passo"], 285.059994, 1e-6)

# Case 2: lattice girders (type 4, rib 10 wide), level slab 200 long, 20
# thick, beams at both ends (30 at A, 20 at B), allowances 10 and 5: a
# single interval of 160, hatched at 45 degrees every 10 * sqrt(2) while a
# whole stroke fits: d = 25, 39.14, ... up to 175.
A2, B2 = (0.0, 0.0), (200.0, 0.0)
g2 = soletta(A2, B2, True, True, 20, 20, 30, 20, 10, 5)
atteso("luce 2", g2["luce"], 160.0, 1e-9)
atteso("intervalli 2", g2["intervalli"], 1)
tratti = int(math.floor((175 - 25) / (10 * math.sqrt(2)))) + 1
atteso("tratti 45", tratti, 11)
atteso("supB 2 x", g2["supB"][0], 210.0, 1e-9)
atteso("infB 2 x", g2["infB"][0], 190.0, 1e-9)


def r(v):
    return round(v, 5)


def P(p):
    return [r(p[0]), r(p[1])]


if DXF:
    # Case 1 as drawn: top, bottom, the face at A, the free tip; the
    # allowances dimensioned on top; two joist bands of 12 along the bottom.
    L, ux, uy = g["L"], g["ux"], g["uy"]
    sx, sy = -uy, ux

    def sopra(d):
        return (d * ux, d * uy)

    def sotto(d, alzo=0.0):
        t = 20 + (16 - 20) * d / L - alzo
        return (d * ux - t * sx, d * uy - t * sy)

    linee = [{"layer": "TRAVETTI", "da": P(g["supA"]), "a": P(g["supB"])},
             {"layer": "TRAVETTI", "da": P(g["infA"]), "a": P(g["infB"])},
             {"layer": "TRAVETTI", "da": P(g["supA"]), "a": P(g["facciaA"])},
             {"layer": "TRAVETTI", "da": P(g["supB"]), "a": P(g["infB"])}]
    inizio, passo = 25.0, g["passo"]
    polilinee = []
    for k in range(2):
        d0, d1 = inizio + k * passo, inizio + (k + 1) * passo
        polilinee.append({"layer": "TRAVETTI", "punti": [P(sotto(d0)), P(sotto(d1)), P(sotto(d1, 12)),
                                                           P(sotto(d0, 12))]})
    quote = [{"layer": "Quote", "testo": "10", "misura": 10.0, "p1": P(sopra(15)), "p2": P(sopra(25))},
             {"layer": "Quote", "testo": "5", "misura": 5.0, "p1": P(sopra(L - 5)), "p2": P(sopra(L))}]
    print(json.dumps({"linee": linee, "polilinee": polilinee, "quote": quote}, indent=1))
