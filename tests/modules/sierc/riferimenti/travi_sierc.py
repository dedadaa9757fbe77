#!/usr/bin/env python3
"""Hand figures of the beam sections of the regional building-data file
(tests/modules/sierc/test_sierc.cpp, SiercFile.TraviLeDueCampateDiOgniPosizione).

The positions of the SI-ERC form (typical floor, last floor; interior and
exterior beams along x and y) each take two of the picked spans: the end
span, joining a column that closes the beam line (along x: a column on a face
along y or a corner column; along y: one on a face along x or a corner), and
the inner span, joining a column the line runs through (an interior column or
one on a face along the beam). A span joins a column when its start or end
node is the column's line; the later match in pick order wins. A position
without both spans is not written.

Per span, at the end that faces its column: widths and heights of the section
type (a tee: flange width on top, web below, flange thickness), cover, length
in m (cm / 100), the critical zone (the first stirrup block at the start when
there are two or three blocks, the third at the end, mm / 10), the bars of
that end's section from the outline's lower-left corner (axes at cover +
stirrup + half a bar from the faces, NTC 2018 4.1.6.1.3 covers to the
stirrups), the stirrups of that end (first block at the start, last at the
end, spacing mm / 10).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc.cpp",)

PIL_CEN, PIL_SU_X, PIL_SU_Y, PIL_ANG = 1, 2, 3, 4
ORDINE = [5, 7, 6, 8, 9, 11, 10, 12]
LUNGO_X = {5, 6, 9, 10}
TESTI = {5: ("Solaio tipo", "Interna X"), 6: ("Solaio tipo", "Esterna X"), 7: ("Solaio tipo", "Interna Y"),
         8: ("Solaio tipo", "Esterna Y"), 9: ("Ultimo solaio", "Interna X"), 10: ("Ultimo solaio", "Esterna X"),
         11: ("Ultimo solaio", "Interna Y"), 12: ("Ultimo solaio", "Esterna Y")}


def asse(cop, staffa_mm, barra_mm):
    return cop + staffa_mm / 10 + barra_mm / 20


def rett(b, h, cop, st, inf, sup):
    """Four corner bars: bottom of diameter inf, top of diameter sup."""
    a, c = asse(cop, st, inf), asse(cop, st, sup)
    return [(a, a, inf), (b - a, a, inf), (c, h - c, sup), (b - c, h - c, sup)]


# Spans in pick order: kind, start node, end node, top and bottom width,
# height, flange, cover, length cm, stirrup diameter, legs, blocks
# (spacing mm, length mm), bars of the start and of the end section.
A = dict(k=5, ni=1, nf=2, bs=30, bi=30, h=50, ha=0, cop=3, luce=500, st=8, br=2,
         blocchi=[(80, 900), (150, 3200), (80, 900)])
A["barre"] = (rett(30, 50, 3, 8, 16, 14), rett(30, 50, 3, 8, 16, 20))
# A tee 100 wide on top, web 30, 60 high, flange 20: the web's bars 35 cm in.
B = dict(k=5, ni=3, nf=4, bs=100, bi=30, h=60, ha=20, cop=3, luce=420, st=10, br=4,
         blocchi=[(100, 800), (200, 3400)])
aw, af = asse(3, 10, 20), asse(3, 10, 12)
B["barre"] = ([(35 + aw, aw, 16), (65 - aw, aw, 16)],
              [(35 + aw, aw, 20), (65 - aw, aw, 20), (af, 60 - af, 12), (100 - af, 60 - af, 12)])
C = dict(k=7, ni=5, nf=6, bs=40, bi=40, h=60, ha=0, cop=4, luce=610, st=8, br=2,
         blocchi=[(70, 1200), (140, 3700), (90, 1200)])
C["barre"] = (rett(40, 60, 4, 8, 18, 18), [])
D = dict(k=7, ni=7, nf=8, bs=30, bi=30, h=50, ha=0, cop=3, luce=380, st=8, br=2, blocchi=[(100, 3800)])
D["barre"] = (rett(30, 50, 3, 8, 14, 14), [])
E = dict(k=9, ni=9, nf=10, bs=30, bi=30, h=40, ha=0, cop=3, luce=450, st=8, br=2,
         blocchi=[(90, 600), (180, 3300), (90, 600)])
E["barre"] = ([], rett(30, 40, 3, 8, 14, 14))
F = dict(k=9, ni=10, nf=11, bs=25, bi=25, h=45, ha=0, cop=2.5, luce=520, st=6, br=2,
         blocchi=[(60, 700), (120, 3750), (75, 750)])
F["barre"] = (rett(25, 45, 2.5, 6, 12, 12), rett(25, 45, 2.5, 6, 12, 16))
H = dict(k=6, ni=2, nf=20, bs=30, bi=30, h=50, ha=0, cop=3, luce=300, st=8, br=2, blocchi=[(100, 3000)])
H["barre"] = ([], [])
CAMPATE = [A, B, C, D, E, F, H]
# Columns in pick order: kind and column line.
COLONNE = [(PIL_CEN, 4), (PIL_SU_Y, 2), (PIL_SU_X, 5), (PIL_SU_Y, 7), (PIL_ANG, 10), (PIL_SU_X, 11)]


def cerca(codice, colonne):
    est = inn = -1
    fe = fi = False
    for i, t in enumerate(CAMPATE):
        if t["k"] != codice:
            continue
        for kind, filo in colonne:
            if filo not in (t["ni"], t["nf"]):
                continue
            inizio = filo == t["ni"]
            estremita = (PIL_SU_Y, PIL_ANG) if codice in LUNGO_X else (PIL_SU_X, PIL_ANG)
            if kind in estremita:
                est, fe = i, inizio
            else:
                inn, fi = i, inizio
    return est, fe, inn, fi


def f2(v):
    return "%.2f" % v


def valori(t, inizio, out):
    nb = len(t["blocchi"])
    zona = t["blocchi"][0][1] / 10 if inizio and nb >= 2 else (t["blocchi"][2][1] / 10 if not inizio and nb == 3
                                                               else 0.0)
    out[0] += [f2(t["bs"]), f2(t["bi"]), f2(t["h"]), f2(t["ha"]), f2(t["cop"]), f2(t["luce"] / 100), f2(zona),
               "0.00"]
    barre = t["barre"][0 if inizio else 1]
    out[1] += ["".join("@%s@%s" % (f2(x), f2(y)) for x, y, _ in barre), "".join("@%d" % d for _, _, d in barre)]
    passo = t["blocchi"][0 if inizio else nb - 1][0] / 10
    out[2] += ["%d" % t["st"], "%d" % t["br"], f2(passo)]
    out[3] += ["0.00", "0.0000"]
    return zona, passo


def sezioni(colonne):
    testi, liste, figure = [], [[], [], [], []], []
    for codice in ORDINE:
        est, fe, inn, fi = cerca(codice, colonne)
        if est < 0 or inn < 0:
            continue
        testi += TESTI[codice]
        figure.append((codice, valori(CAMPATE[est], fe, liste), valori(CAMPATE[inn], fi, liste)))
    return testi, liste, figure


testi, liste, figure = sezioni(COLONNE)
print("//CA-DATI STRUTTURALI (dopo i cinque valori):", testi)
for n, l in zip(("DATI TRAVI", "ARMATURE LONGITUDINALI", "ARMATURE TRASVERSALI", "RISULTATI"), liste):
    print(n, len(l))
    for v in l:
        print("   ", v)
atteso("posizioni scritte", len(figure), 3)
atteso("valori per posizione, dati travi", len(liste[0]) / 3, 16)
# Position 5: A at its end (the exterior column along y on node 2), B at its
# end (the interior column on node 4).
atteso("zona critica di A alla fine [cm]", figure[0][1][0], 90.0)
atteso("passo di A alla fine, blocco 3 [cm]", figure[0][1][1], 8.0)
atteso("passo di B alla fine, blocco 2 [cm]", figure[0][2][1], 20.0)
atteso("zona critica di B alla fine, due blocchi [cm]", figure[0][2][0], 0.0)
# Position 7: C and D at their starts.
atteso("zona critica di C all'inizio [cm]", figure[1][1][0], 120.0)
atteso("passo di C all'inizio [cm]", figure[1][1][1], 7.0)
atteso("passo di D, un solo blocco [cm]", figure[1][2][1], 10.0)
# Position 9: F, picked after E, both on the corner column: F's start;
# F's end on the exterior column along x.
atteso("zona critica di F all'inizio [cm]", figure[2][1][0], 70.0)
atteso("zona critica di F alla fine [cm]", figure[2][2][0], 75.0)
atteso("passo di F alla fine [cm]", figure[2][2][1], 7.5)
atteso("luce di A [m]", A["luce"] / 100, 5.0)
atteso("luce di C [m]", C["luce"] / 100, 6.1)
atteso("barra superiore Ø20 di A, dal vertice [cm]", round(asse(3, 8, 20), 2), 4.8)
atteso("barra superiore Ø20 di A, in alto [cm]", round(50 - asse(3, 8, 20), 2), 45.2)
atteso("barra dell'anima di B [cm]", 35 + aw, 40.0)
atteso("barra Ø18 di C sul lato opposto [cm]", round(40 - asse(4, 8, 18), 2), 34.3)
atteso("barra Ø16 di F in alto [cm]", round(45 - asse(2.5, 6, 16), 2), 41.1)
# No column picked: no position.
atteso("posizioni senza pilastri", len(sezioni([])[2]), 0)

# Span A's analysis results at its end (the position's end span meets its
# column there): the moment -1 057 100 daN*cm / 10000 = -105.71 kN*m, the
# rotation 0.00131 rad with four decimals, the load 39.15 daN/cm read as
# kN/m (1 daN / 1 cm = 10 N / 0.01 m = 1 kN/m).
atteso("momento all'estremo finale [kN*m]", round(-1057100 / 10000, 2), -105.71)
atteso("rotazione del nodo finale [rad]", round(0.00131, 4), 0.0013)
atteso("carico 39.15 daN/cm [kN/m]", round(39.15 * 10 / 0.01 / 1000, 2), 39.15)
