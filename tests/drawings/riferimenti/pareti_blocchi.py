#!/usr/bin/env python3
"""Hand reference of the block-formwork wall drawing: the enlarged details of
one block and the bars in the block's cores of a wall cast in blocks.

Block geometry (cm): along the wall a module Lm holds web c, core, web c,
core, web c with c = (Lm - 2 Ic)/3 (Ic the core's length); across the wall a
width W holds shell c, inner deduction G, the core, shell c.  The bars sit at
the middle of every core along the wall and, across it, 1.5 cm inside the
core's faces with the horizontal bar outside the vertical one (cover inside
the core e = 1.5 cm, as the wall check of block-formwork walls lays them).
The details draw the block at magnification S around an origin.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/drawings/test_pareti_blocchi.cpp",)


def dettagli(T, L, H, G, D, F, I, tipo, fiV, fiO, S, X=0.0, Y=0.0):
    e = (T - 2 * I) / 3
    p = lambda u, v, x0=X, y0=Y: (round(x0 + S * u, 4), round(y0 + S * v, 4))
    c0 = (L + G) / 2
    out = {"e": e}
    out["cavita_2_4_u"] = (S * e, S * (e + I))
    out["cavita_3_5_u"] = (S * (2 * e + I), S * (T - e))
    if tipo == 1:
        out["barre_pianta"] = [p(e + I / 2, c0), p(2 * e + 1.5 * I, c0)]
    else:
        vA = e + G + 1.5 + fiO / 10 + fiV / 20
        vB = L - e - 1.5 - fiO / 10 - fiV / 20
        out["vA"], out["vB"] = vA, vB
        out["barre_pianta"] = [p(e + I / 2, vA), p(2 * e + 1.5 * I, vA), p(e + I / 2, vB), p(2 * e + 1.5 * I, vB)]
    out["d"] = fiV * S
    # Vertical section across the shells, origin (X + 2.5 S T, Y + 5 S H).
    xl, yl = X + 2.5 * S * T, Y + 5 * S * H
    m1, m2 = (L - G - D) / 2, (L - G + D) / 2
    out["m1"], out["m2"] = m1, m2
    out["tacche_x"] = (xl + S * m1, xl + S * m2)
    out["tacca_basso_y"] = yl + S * F
    out["tacca_alto_y"] = yl + S * (H - F)
    # Frame: the three outlines' box, 60 left, 30 right, 50 below, 70 above.
    xs = [X, X + S * T, xl, xl + S * L, X, X + S * T]
    ys = [Y, Y + S * L, yl, yl + S * H, Y + 5 * S * H, Y + 5 * S * H + S * H]
    out["cornice"] = (min(xs) - 60, min(ys) - 50, max(xs) + 30, max(ys) + 70)
    return out


def parete(Lw, Lm, W, Ded, Ic, fiV, fiO, e=1.5):
    """Bars of a wall Lw long cast in blocks (module Lm, width W, inner
    deduction Ded, core length Ic), all cm; bars fiV, horizontal fiO (mm)."""
    c = (Lm - 2 * Ic) / 3
    n = int(Lw // Lm)
    z0 = (Lw - n * Lm) / 2
    centri = []
    for m in range(n):
        xm = z0 + m * Lm
        for k in range(2):
            a = xm + c + k * (Ic + c)
            centri.append(a + Ic / 2)
    dist = e + fiV / 20 + fiO / 10
    centri = [x for x in centri if x >= dist and Lw - x >= dist]
    nucleo0, nucleo1 = c + Ded, W - c
    vert = (nucleo0 + e + fiO / 10 + fiV / 20, nucleo1 - e - fiO / 10 - fiV / 20)
    oriz = (nucleo0 + e + fiO / 20, nucleo1 - e - fiO / 20)
    return {"c": c, "n": n, "z0": z0, "centri": centri, "nucleo": (nucleo0, nucleo1), "vert": vert,
            "oriz": oriz, "beta": vert[1] - vert[0], "v_oriz": oriz[1] - oriz[0]}


if __name__ == "__main__":
    # The details of the block T 30, I 9, L 100, H 25, G 10, D 6, F 4; bars
    # 12 and 8, magnification 2, origin (0, 0).
    d1 = dettagli(30, 100, 25, 10, 6, 4, 9, 1, 12, 8, 2)
    print("tipo 1:", d1)
    d2 = dettagli(30, 100, 25, 10, 6, 4, 9, 2, 12, 8, 2)
    print("tipo 2:", d2)
    # The wall 500 long cast in blocks of module 45, width 30, deduction 5,
    # core 15; vertical bars 14, horizontal 10; the section at -120.
    w = parete(500, 45, 30, 5, 15, 14, 10)
    print("parete:", w)
    print("barre verticali:", 2 * len(w["centri"]), "a y", [round(-120 + y, 4) for y in w["vert"]])
    print("orizzontali a y", [round(-120 + y, 4) for y in w["oriz"]])
    # The schedules: 22 bars a face a storey; courses 300 / 25 a storey;
    # the horizontal bar 500 - 2 g long, g = max(phiT, phiO)/10 + cover -
    # phiO/20 = 1.0 + 3 - 0.5 (no edge stirrups: phiT 0), hooked by v_oriz.
    g = max(0, 10) / 10 + 3 - 10 / 20
    print("distinte: verticali", len(w["centri"]), "a faccia, piegate di", round(w["beta"], 4),
          "; orizzontali", int(300 // 25), "a faccia, lunghe", 500 - 2 * g, "ganci", round(w["v_oriz"], 4))
    atteso("vA drawn", 2 * d2["vA"], 33.8, 1e-3)
    atteso("vB drawn", 2 * d2["vB"], 186.2, 1e-3)
    atteso("notch m1 drawn", d1["tacche_x"][0], 234, 1e-6)
    atteso("notch m2 drawn", d1["tacche_x"][1], 246, 1e-6)
    atteso("notch bottom", d1["tacca_basso_y"], 258, 1e-6)
    atteso("notch top", d1["tacca_alto_y"], 292, 1e-6)
    atteso("frame right", d1["cornice"][2], 380, 1e-6)
    atteso("frame top", d1["cornice"][3], 370, 1e-6)
    atteso("vertical near", w["vert"][0], 13.2, 1e-4)
    atteso("vertical far", w["vert"][1], 21.8, 1e-4)
    atteso("layers' distance", w["beta"], 8.6, 1e-4)
    atteso("hooks", w["v_oriz"], 11.0, 1e-4)
    atteso("drawn near", -120 + w["vert"][0], -106.8, 1e-4)
    atteso("drawn far", -120 + w["vert"][1], -98.2, 1e-4)
    atteso("horizontal length", 500 - 2 * g, 493, 1e-6)

    # The details' sizes as the sheet writes them, for the wall's block
    # (module T 45 along the wall, width L 30 across it, course H 25, core
    # I 15, deduction G 5, so e = (45 - 2 x 15) / 3 = 5): the drawn extents
    # over the magnification S = 2 give the block's real centimetres. The
    # plan section T x L; its third outline (the far cavity, u from 2e + I
    # to T - e, v from e + G to L - e); the front view T x H; the side view
    # L x H.
    S = 2
    T_, L_, H_, I_, G_ = 45, 30, 25, 15, 5
    e_ = (T_ - 2 * I_) / 3
    quote = sorted([S * T_ / S, S * L_ / S, S * ((T_ - e_) - (2 * e_ + I_)) / S, S * ((L_ - e_) - (e_ + G_)) / S,
                    S * T_ / S, S * H_ / S, S * L_ / S, S * H_ / S])
    print("quote dei particolari:", quote)
    for q in quote:
        atteso("detail dimension", q, [15, 15, 25, 25, 30, 30, 45, 45], 1e-9)

    # A storey of that wall (one panel, 300 high) with a door 90 wide at x
    # 200: piers [0, 200] and [290, 500]. The pier check lays its bars at
    # the centres of the wall's block pattern that fall inside the pier, at
    # least e + phiV/2 + phiO from its ends, inside a core of the pier
    # (UPareteCassero, as the wall's section): the cores of the pattern are
    # z0 + m Lm + c .. + Ic and z0 + m Lm + 2c + Ic .. + Ic.
    def maschio(Lw, Lm, Ic, da, a, fiV, fiO, e=1.5):
        c = (Lm - 2 * Ic) / 3
        n = int(Lw // Lm)
        z0 = (Lw - n * Lm) / 2
        dist = e + fiV / 20 + fiO / 10
        out = []
        for m in range(-1, n + 1):
            for k in range(2):
                n0 = z0 + m * Lm + c + k * (Ic + c)
                n1 = n0 + Ic
                p = (n0 + n1) / 2
                q0, q1 = max(n0, da), min(n1, a)
                if q1 - q0 <= 1e-6:
                    continue
                if p - max(da, 0) < dist or min(a, Lw) - p < dist:
                    continue
                if p - q0 >= fiV / 20 and q1 - p >= fiV / 20:
                    out.append(p)
        return out

    m1 = maschio(500, 45, 15, 0, 200, 14, 10)
    m2 = maschio(500, 45, 15, 290, 500, 14, 10)
    print("maschio 1:", m1)
    print("maschio 2:", m2)
    atteso("pier 1 rows", len(m1), 9)
    atteso("pier 2 rows", len(m2), 9)
    atteso("pier 1 last row", m1[-1], 195, 1e-9)
    atteso("pier 2 first row", m2[0], 305, 1e-9)
    # The lintel over the door, [200, 290] from z 210 to the top at 300:
    # no stirrups. The block-wall check takes the cores' vertical bars over
    # the opening as its links (their diameter phi 14, one core every half
    # block, Lm / 2), so the cores of the pattern over the door hold them,
    # at least e + phiV/2 + phiL from the opening's edges (phiL 10 the
    # lintel's course bars), two a core, each from the lintel's bottom to
    # its top inside the cover 3.
    ar = maschio(500, 45, 15, 200, 290, 14, 10)
    print("architrave:", ar)
    for x in ar:
        atteso("lintel core", x, [215, 240, 260, 285], 1e-9)
    atteso("lintel core bars", 2 * len(ar), 8)
    atteso("lintel core bar length", (300 - 3) - (210 + 3), 84, 1e-9)
    # Two bars a row (13.2 and 21.8 across), the horizontal bars of a
    # course at 12 and 23: 18 vertical bars a pier.
    atteso("pier bars", 2 * len(m1), 18)

    # The piers of that storey in plan (the check-section viewer's plan of
    # a wall with openings): each pier's rows from its own start, at the
    # cores of the wall's block pattern, the block's two bars a row across
    # the wall at 13.2 and 21.8, the course bars at 12 and 23; the cores
    # the pier holds, cut at its ends (core [a, a + Ic] of the pattern,
    # from a = z0 + m Lm + c + k (Ic + c)), between c + G = 10 and W - c = 25.
    def nuclei(Lw, Lm, Ic, da, a):
        c = (Lm - 2 * Ic) / 3
        n = int(Lw // Lm)
        z0 = (Lw - n * Lm) / 2
        out = []
        for m in range(-1, n + 1):
            for k in range(2):
                n0 = z0 + m * Lm + c + k * (Ic + c)
                q0, q1 = max(n0, da, 0), min(n0 + Ic, a, Lw)
                if q1 - q0 > 1e-6:
                    out.append((round(q0 - da, 6), round(q1 - da, 6)))
        return out

    p1 = [x - 0 for x in m1]
    p2 = [x - 290 for x in m2]
    print("pianta maschio 1:", p1)
    print("pianta maschio 2:", p2)
    for x in p2:
        atteso("plan pier 2 row", x, [15, 40, 60, 85, 105, 130, 150, 175, 195], 1e-9)
    n1 = nuclei(500, 45, 15, 0, 200)
    n2 = nuclei(500, 45, 15, 290, 500)
    print("nuclei maschio 1:", n1)
    print("nuclei maschio 2:", n2)
    atteso("plan pier 1 cores", len(n1), 9)
    atteso("plan pier 2 cores", len(n2), 10)
    atteso("plan pier 1 first core end", n1[0][1], 22.5, 1e-9)
    atteso("plan pier 2 last core end", n2[-1][1], 202.5, 1e-9)
    atteso("plan cores near face", w["nucleo"][0], 10, 1e-9)
    atteso("plan cores far face", w["nucleo"][1], 25, 1e-9)
    # One bar a row: in the middle of the core across the wall, the course
    # bar beside it (its axis phiV/2 + phiO/2 short of the middle).
    atteso("plan one bar across", (w["nucleo"][0] + w["nucleo"][1]) / 2, 17.5, 1e-9)
    atteso("plan one course bar", (w["nucleo"][0] + w["nucleo"][1]) / 2 - 14 / 20 - 10 / 20, 16.3, 1e-9)
