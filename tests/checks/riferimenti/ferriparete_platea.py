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
- a block (a zone of denser bars) holds its whole bars, the main bars
  through it included: over one main spacing s it asks s/s_b bars of its
  own diameter, the main bar gives (phi/phi_b)^2 of them, so it adds
  m = ceil(s/s_b - (phi/phi_b)^2) bars per main spacing (none when m <= 0),
  on lines splitting each main spacing into m + 1 equal parts; a line on a
  main bar is the main bar, laid once; each added bar runs across the
  block's region and on by its anchorage on both sides (bent down where the
  run leaves the raft).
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


def ancoraggio(fi_mm, ntc=False):
    fctk = 0.7 * 0.30 * FCK ** (2.0 / 3.0)
    # Poor bond: eta1 0.7 (EN); the Italian codes divide the good-bond fbd by 1.5.
    fbd = 2.25 * 1.0 * fctk / GC / 1.5 if ntc else 2.25 * 0.7 * 1.0 * fctk / GC
    lb = fi_mm / 4.0 * (FYK / GS) / fbd
    lbd = max(lb, 0.3 * lb, 10 * fi_mm, 100.0)
    return max(lbd, 40 * fi_mm) / 10.0  # cm


a16 = atteso("ancoraggio fi 16", ancoraggio(FI), 83.02, 5e-3)
a12 = atteso("ancoraggio fi 12", ancoraggio(FIB), 62.27, 5e-3)
atteso("ancoraggio fi 16 NTC", ancoraggio(FI, True), 87.18, 5e-3)
atteso("ancoraggio fi 12 NTC", ancoraggio(FIB, True), 65.38, 5e-3)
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

# Blocks over x 200..400, y 100..300 (table of cases): 10 main x bars run
# through it (105.8 .. 285.8) and 10 main y bars (205.8 .. 385.8).
y_main = [C + f / 2 + S * k for k in range(nx)]
x_main = [C + f / 2 + S * k for k in range(ny)]
atteso("ferri principali lungo x nel blocco", len([y for y in y_main if 100 <= y <= 300]), 10)


def aggiunti(fi_b, s_b):
    m = math.ceil(S / s_b - (FI / fi_b) ** 2 - 1e-4)
    return max(0, m)


def righe_aggiunte(principali, lo, hi, m):
    """Added lines in [lo, hi]: each main spacing split in m + 1 parts."""
    if m == 0:
        return []
    passo = S / (m + 1)
    r = []
    for p in principali:
        for j in range(1, m + 1):
            q = p + j * passo
            if lo <= q <= hi:
                r.append(q)
    # the part below the first main bar inside the region
    primo = min(p for p in principali if lo <= p <= hi)
    q = primo - passo
    while q >= lo:
        if all(abs(q - p) >= 1 for p in principali):
            r.append(q)
        q -= passo
    return sorted(set(round(v, 6) for v in r))


def sviluppo(lo, hi, fi_b, bordo_lo, bordo_hi):
    """Length of a bar across lo..hi run on by its anchorage, bent down by
    h where the run leaves the raft less the cover (bordo_lo..bordo_hi)."""
    a = ancoraggio(fi_b)
    l, piega = 0.0, 0
    ini = lo - a
    if ini < bordo_lo:
        ini, piega = bordo_lo, piega + 1
    fin = hi + a
    if fin > bordo_hi:
        fin, piega = bordo_hi, piega + 1
    return (fin - ini) + piega * h


# Table of cases (diameter, spacing): the added x and y bars, and the
# developed length of an added x and y bar where there are any.
casi = [(16, 10.0),   # twice as dense: one between
        (16, 15.0),   # 15 cannot split 20: halves it
        (16, 6.0),    # three between: every 5 cm
        (20, 20.0),   # larger bars: one between (the y bars bent at y = 5)
        (16, 20.0),   # the main bars already
        (12, 20.0)]   # less than the main bars
for fi_b, s_b in casi:
    m = aggiunti(fi_b, s_b)
    rx = righe_aggiunte(y_main, 100, 300, m)
    ry = righe_aggiunte(x_main, 200, 400, m)
    atteso("aggiunti lungo x", len(rx), [10, 10, 30, 10, 0, 0])
    atteso("aggiunti lungo y", len(ry), [10, 10, 30, 10, 0, 0])
    if m > 0:
        atteso("sviluppo lungo x", sviluppo(200, 400, fi_b, C, LX - C), [366.05, 366.05, 366.05, 407.56], 5e-3)
        atteso("sviluppo lungo y", sviluppo(100, 300, fi_b, C, LY - C), [366.05, 366.05, 366.05, 448.78], 5e-3)
        # the zone's steel per metre, main bars included, at least its own
        n_p = len([y for y in y_main if 100 <= y <= 300])
        assert (n_p * FI ** 2 + len(rx) * fi_b ** 2) / 2.0 >= 100 / s_b * fi_b ** 2 - 1e-9
atteso("prima riga aggiunta del blocco 16/10", righe_aggiunte(y_main, 100, 300, 1)[0], 115.8, 1e-9)
atteso("prima colonna aggiunta del blocco 6", righe_aggiunte(x_main, 200, 400, 3)[0], 200.8, 1e-9)

# The raft and its zone turned by the bars' angle (30 and -65 degrees in the
# test): a rotation keeps every distance, so in the bars' own axes (u along
# the x bars) the lines are those above: 10 + 10 added 16/10 bars, 366.05 cm
# each, the first at v = 115.8. Turning a point there and back gives it.
for gradi in (30.0, -65.0):
    t = math.radians(gradi)
    x, y = 300.0 * math.cos(t) - 115.8 * math.sin(t), 300.0 * math.sin(t) + 115.8 * math.cos(t)
    v = -x * math.sin(t) + y * math.cos(t)
    atteso("prima riga aggiunta, raft ruotata", v, [115.8, 115.8], 1e-2)

# An opening 100 x 100 at x 450..550, y 250..350 (with the cover 445..555,
# 245..355): the rows through it stop at its edge, bent down.
righe_foro = [y for y in y_main if 245 < y < 355]
atteso("righe lungo x tagliate dal foro", len(righe_foro), 6)
atteso("tratto a sinistra del foro sviluppato", (445 - C) + 2 * h, 540.0, 1e-6)
