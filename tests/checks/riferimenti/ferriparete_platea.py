#!/usr/bin/env python3
"""Bars of a raft laid out by hand from its outline and design.
Reference for test_ferriparete_platea.cpp.

Raft 1000 x 600 cm, 60 cm thick, cover c = 5 cm to the bar axes' outline
(EN 1992-1-1 4.4.1), main bars 16/20 both ways, top and bottom layers at 5
cm from the faces (legs h = 60 - 5 - 5 = 50 cm), one block of added 12/20
bars over x 200..400, y 100..300. C25/30, B450C.

Rules worked here:
- rows of a grid of spacing s over a clear width B' (the outline less the
  cover): floor((B' - phi)/s) + 1, the first at c + phi/2;
- every bar end is run on by its anchorage length; where that run leaves
  the raft (less the cover) or enters an opening, the bar stops at the edge
  and is bent down by h to the other layer;
- anchorage: the design length lbd of EN 1992-1-1 8.4.4 (8.4) with
  alpha = 1 (straight bar, cd not known), lb,rqd = phi/4 fyd/fbd (8.3),
  fbd = 2.25 eta1 eta2 fctd (8.2), eta1 = 0.7 (poor bond: the top layer of
  a member deeper than 250 mm, 8.4.2(2) and Fig. 8.2), eta2 = 1 up to 32
  mm, fctd = fctk,0.05/gamma_c, fctk,0.05 = 0.7 x 0.30 fck^(2/3) (Table
  3.1; NTC 2018 11.2.10.2), fyd = fyk/1.15; never below lb,min =
  max(0.3 lb,rqd, 10 phi, 100 mm) (8.6) nor below forty diameters (the
  fixed rule the program kept before, now a floor);
- the block's bars lie on lines midway between the main bars (a line on a
  main bar adds nothing), each inside the block's region and run on by its
  anchorage on both sides.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_ferriparete_platea.cpp",)

LX, LY, T, C = 1000.0, 600.0, 60.0, 5.0
FI, S = 16, 20.0
FIB, SB = 12, 20.0
FCK, FYK, GC, GS = 25.0, 450.0, 1.5, 1.15


def ancoraggio(fi_mm):
    fctk = 0.7 * 0.30 * FCK ** (2.0 / 3.0)
    fbd = 2.25 * 0.7 * 1.0 * fctk / GC
    lb = fi_mm / 4.0 * (FYK / GS) / fbd
    lbd = max(lb, 0.3 * lb, 10 * fi_mm, 100.0)
    return max(lbd, 40 * fi_mm) / 10.0  # cm


a16 = atteso("ancoraggio fi 16", ancoraggio(FI), 83.02, 5e-3)
a12 = atteso("ancoraggio fi 12", ancoraggio(FIB), 62.27, 5e-3)
atteso("quaranta diametri fi 16 (prima)", 4 * FI, 64)

h = T - 5 - 5
atteso("gamba piegata", h, 50.0, 1e-9)
f = FI / 10.0
nx = math.floor((LY - 2 * C - f) / S) + 1
atteso("ferri lungo x per strato", nx, 30)
ny = math.floor((LX - 2 * C - f) / S) + 1
atteso("ferri lungo y per strato", ny, 50)
atteso("ordinata del primo ferro lungo x", C + f / 2, 5.8, 1e-9)
# Every end runs out of the raft at once: it stops at the edge less the
# cover and is bent down.
atteso("ferro lungo x sviluppato", (LX - 2 * C) + 2 * h, 1090.0, 1e-6)
atteso("ferro lungo y sviluppato", (LY - 2 * C) + 2 * h, 690.0, 1e-6)

# Block: the first main x bar inside y 100..300 is at 5.8 + 5 x 20 = 105.8;
# the block's lines run 10 cm above it and then every 20 cm.
y_main = [C + f / 2 + S * k for k in range(nx)]
y0 = next(y for y in y_main if 100 <= y <= 300) + S / 2
righe_b = [y0 + SB * k for k in range(100) if y0 + SB * k <= 300]
atteso("prima riga del blocco", y0, 115.8, 1e-9)
atteso("righe lungo x del blocco", len(righe_b), 10)
atteso("inizio del ferro del blocco", 200 - a12, 137.73, 5e-3)
atteso("fine del ferro del blocco", 400 + a12, 462.27, 5e-3)
atteso("ferro del blocco sviluppato", 200 + 2 * a12, 324.54, 5e-3)
x_main = [C + f / 2 + S * k for k in range(ny)]
x0 = next(x for x in x_main if 200 <= x <= 400) + S / 2
atteso("prima colonna del blocco", x0, 215.8, 1e-9)
atteso("colonne lungo y del blocco", len([x0 + SB * k for k in range(100) if x0 + SB * k <= 400]), 10)

# An opening 100 x 100 at x 450..550, y 250..350 (with the cover 445..555,
# 245..355): the rows through it stop at its edge, bent down.
righe_foro = [y for y in y_main if 245 < y < 355]
atteso("righe lungo x tagliate dal foro", len(righe_foro), 6)
atteso("tratto a sinistra del foro sviluppato", (445 - C) + 2 * h, 540.0, 1e-6)
