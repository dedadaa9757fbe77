#!/usr/bin/env python3
"""Hand references of test_consolid_tavole.cpp: the strengthening sheets of
a jacketed column, of a beam strengthened by kinds 16 to 19 and of a widened
foundation beam, and the lap of the added bars in the three styles.

Lap of an added bar: fifty diameters, never below the design anchorage
length (NTC 2018 §4.1.2.1.1.4 with EN 1992-1-1 8.4.2-8.4.4; under the
Italian codes poor bond divides the good-bond fbd by 1.5):
  fctk = 0.7 x 0.30 fck^(2/3) (NTC 2018 §11.2.10.2), fbd = 2.25 eta1 eta2
  fctk / gamma_c (eta1 0.7 in poor bond, 1 in good bond; eta2 = 1 up to
  32 mm), lb,rqd = phi/4 fyd/fbd, lbd = max(lb,rqd, 0.3 lb,rqd, 10 phi,
  100 mm) with alpha1..alpha5 = 1 (straight bar, cover not counted).
B450C fyk 450 MPa, gamma_s 1.15; C25/30 fck 25 MPa, gamma_c 1.5.

The bar 320 cm (300 between its ends, 10 beyond each): whole one piece;
anchorage style: a first piece ext + lap and the main bar 300 + ext moved
by the shift, 320 + lap in all; three pieces: ext + lap + ext, the main
piece from ext past the start to the end (less the node height on a
column), and the end piece lap + node height + ext: 320 + 2 laps.

Column 30 x 50, 300 high, the deepest head beam 30 (node zone 60),
jacket 10 cm each side, cover 3; 4 phi 16 corner bars, 2 phi 14 on each
50 cm face; stirrups phi 8 every 10, phi 10 every 5 in the node zone.
Node stirrups: trunc(60/5) + 1 at 60/that from half a spacing below the
top; the rest of the height, less 5 cm at the foot, laid at trunc(L/10)+1
equal spacings.

Beam 30 x 60, 500 long between axes with 30 cm supports: the clear span
470, stirrups trunc(470/10) + 1 from the margin (470 - 10 trunc(47))/2.
Faces, bar lines and side bars by the type's thicknesses (kind 19's bar
distance in mm).

Foundation beam: web 40 on a footing 30 + 40 + 30, widened 30 cm a side
(cover 4, stirrups phi 10 at 15 over the whole length), a 600 cm stretch
with supports 60: one stirrup zone 600, trunc(600/15) + 1 = 41 spacings
of 600/41 (40 stirrups drawn, the last falls on the end); connections at
most 220 apart: trunc(600/220) + 1 = 3 spacings of 200.

Output: "valori" (key v1 v2 ... per line).
"""
import math
import sys

SOLO_CON_ARGOMENTI = "tests/drawings/test_consolid_tavole.cpp"


def lap_cm(phi, fck=25.0, fyk=450.0, gs=1.15, gc=1.5, buona=False, ntc=False):
    fctk = 0.7 * 0.30 * fck ** (2.0 / 3.0)
    eta1 = 1.0 if buona else 0.7
    eta2 = 1.0 if phi <= 32 else (132.0 - phi) / 100.0
    fbd = 2.25 * eta1 * eta2 * fctk / gc
    if ntc and not buona:
        # The Italian codes' poor bond: the good-bond fbd divided by 1.5.
        fbd = 2.25 * eta2 * fctk / gc / 1.5
    lbrqd = phi / 4.0 * (fyk / gs) / fbd
    lbd = max(lbrqd, 0.3 * lbrqd, 10 * phi, 100.0)
    return max(lbd, 50.0 * phi) / 10.0, lbd / 10.0


def valori():
    out = {}
    lap, lbd = lap_cm(16)
    out["lap.scarsa"] = [lap, lbd]
    lapb, lbdb = lap_cm(16, buona=True)
    out["lap.buona"] = [lapb, lbdb]
    lapn, lbdn = lap_cm(16, ntc=True)
    out["lap.scarsa.ntc"] = [lapn, lbdn]
    # The three styles, vertical bar (0,0)-(0,300), ext 10, shift 30.
    e, L, s = 10.0, 300.0, 30.0
    out["stile1"] = [0, -e, 0, L + e]
    out["stile2"] = [0, -e, 0, lap, -s, 0, -s, L + e]
    for hn in (0.0, 60.0):
        pezzi = [(0, -e, 0, lap + e), (-s, e, -s, L - hn), (-2 * s, L - lap - hn, -2 * s, L + e)]
        out["stile3.hn%d" % hn] = [v for p in pezzi for v in p] + [sum(abs(p[3] - p[1]) for p in pezzi)]
    # Column.
    Lc, Hn, sn, so = 300.0, 60.0, 5.0, 10.0
    Zn = int(Hn / sn) + 1
    an = Hn / Zn
    Lo = Lc - 5 - an / 2 - Zn * an
    Yo = int(Lo / so) + 1
    ao = Lo / Yo
    yT = Lc - an / 2
    ys = [yT - k * an for k in range(Zn)] + [yT - Hn - k * ao for k in range(Yo + 1)]
    out["pil.staffe"] = [Zn, Yo + 1, an, ao, ys[0], ys[Zn - 1], ys[Zn], ys[-1]]
    l_ord = (yT - (Zn - 1) * an) - 5
    l_nodo = (Zn - 1) * an
    # The stirrups' marks print the laid spacing to the hundredth (cut to the
    # centimetre they read 9 and 4 where the stirrups are 9.70 and 4.62 apart).
    out["pil.quote"] = [round(ao * 100) / 100, Yo + 1, int(l_ord), round(an * 100) / 100, Zn, int(l_nodo), Lc]
    t, c = 10.0, 3.0
    xO = [-t + c + k * abs(30 + 2 * t - 2 * c) for k in range(2)]
    xV = [-t + c + k * abs(50 + 2 * t - 2 * c) / 3 for k in range(4)]
    out["pil.barre"] = xO + xV + [30 + 2 * t + 50]
    # Beams: faces, bar lines, side bars per kind (H 60, cover 3, stirrup 8, bars 16).
    H, c, fs, fl, npar = 60.0, 3.0, 0.8, 1.6, 2
    kinds = {
        16: (10, 10, 15, 20),
        17: (10, 10, 10, 10),
        18: (20, 10, 10, 0),
        19: (40, 30, 40, 0),
    }
    for k, (T1, T2, T3, T4) in kinds.items():
        if k == 16:
            top, bot = H / 2, -H / 2 - T3
            sT, sB = H / 2 - T4 - c, -H / 2 - T3 + c
            barre = [sT, sB]
            E = (sT - sB) / (npar + 1)
            par = [sT - j * E for j in range(npar + 1)]
        elif k == 17:
            top, bot = H / 2 + T3, -H / 2 - T4
            sT, sB = H / 2 + T3 - c, -H / 2 - T4 + c
            barre = [sT, sB]
            E = (sT - sB) / (npar + 1)
            par = [sT - j * E for j in range(npar + 1)]
        elif k == 18:
            top, bot = H / 2 + T2, -H / 2 - T3
            sT, sB = H / 2 + T2 - c, -H / 2 - T3 + c
            barre = [sT, sB]
            E = (-H / 2 - sB) / (npar + 1)
            par = [-H / 2 - j * E for j in range(1, npar + 1)]
        else:
            top, bot = H / 2, -H / 2 - T2
            sT, sB = -H / 2 - c, -H / 2 - T2 + c
            barre = [-H / 2 - T3 / 10 - c - fs, -H / 2 - c, sB]
            E = (sT - sB) / (npar + 1)
            par = [-H / 2 - fl - fs - j * E for j in range(1, npar + 1)]
        out["k%d.linee" % k] = [top, bot] + barre + par
    C, sp = 470.0, 10.0
    G = int(C / sp)
    h = (C - sp * G) / 2
    out["trave.staffe"] = [G + 1, h, h + G * sp, int(G * sp)]
    # Foundation plan.
    Lr, p0 = 600.0, 15.0
    n = int(Lr / p0) + 1
    p = Lr / n
    out["fond.staffe"] = [n - 1, round(p * 100) / 100, p, (n - 1) * p]
    nc = int(600 / 220.0) + 1
    out["fond.collegamenti"] = [600 / nc * i for i in range(1, nc)] + [int(600 / nc)]
    out["fond.linee"] = [50 + 30, 50 + 30 - 4 - 1, 50 + 4 + 1, 50 + 4 + 1 + 10, 50 + 4 + 1 - 30]
    out["fond.quota"] = [60 + 600 + 60]
    return out


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "valori":
        for k, v in valori().items():
            print(k, " ".join("%.6f" % x for x in v))
