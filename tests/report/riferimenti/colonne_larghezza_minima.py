#!/usr/bin/env python3
"""A table wider than the page's text, narrowed with a column's least width.

The writer narrows a table wider than the text (A4, 11 906 twips, less two
2 cm margins of 1 134 twips: 9 638) to it, every column in proportion; the
right edge of column j is the cumulated width times 9638 / total, rounded
down. A column given a least width (its longest word, in Times, with the
30-twip gap each side of the cell's text and 5 twips for the borders)
that it would fall under keeps it, and the other columns share the rest of
the text's width in proportion.

The word's width is read here from the font metrics on this machine (the
URW Nimbus Roman of Ghostscript's base fonts, metric-compatible with Times
New Roman), not from the program's table: "Fondazione" at 6 points.

The table: the spans' ultimate bending table of the assessment, 18 columns
650 500 700 600 500 700 500 500 600 500 750 790 790 800 800 800 600 500
(11 580 twips), the storey column third.
"""
import os as _os
import re
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_tabella_relazione.cpp",)

AFM = "/usr/share/fonts/type1/urw-base35/NimbusRoman-Regular.afm"


def larghezze_afm():
    w = {}
    with open(AFM, encoding="latin-1") as f:
        for riga in f:
            m = re.match(r"C (-?\d+) ; WX (\d+) ; N (\S+)", riga)
            if m and 32 <= int(m.group(1)) <= 126:
                w[chr(int(m.group(1)))] = int(m.group(2))
    return w


# Times-Roman's advance widths of the letters of the words (Adobe's
# published metrics), for a machine without the font's metrics file.
TIMES = {"F": 556, "P": 556, "o": 500, "n": 500, "d": 500, "a": 444, "z": 444, "i": 278, "e": 444}

if _os.path.exists(AFM):
    W = larghezze_afm()
    for c, v in TIMES.items():
        assert W[c] == v, (c, W[c], v)
else:
    W = TIMES

parola = sum(W[c] for c in "Fondazione")  # thousandths of the em
atteso("Fondazione, millesimi", parola, 4666, 0)
minima = -(-parola * 6 * 20 // 1000) + 60 + 5
atteso("larghezza minima a 6 punti", minima, 625, 0)

w = [650, 500, 700, 600, 500, 700, 500, 500, 600, 500, 750, 790, 790, 800, 800, 800, 600, 500]
testo = 11906 - 2 * round(2 * 1440 / 2.54)
atteso("testo", testo, 9638, 0)
totale = sum(w)


def bordi_proporzionali(w):
    c, b = 0, []
    for x in w:
        c += x
        b.append(c * testo // totale)
    return b


def bordi_con_minime(w, minime):
    fissa = [False] * len(w)
    fisso, libero = 0, totale
    nuova = True
    while nuova:
        nuova = False
        for j, x in enumerate(w):
            m = min(minime[j], x)
            if not fissa[j] and m > 0 and x * (testo - fisso) < m * libero:
                fissa[j], fisso, libero, nuova = True, fisso + m, libero - x, True
    if fisso == 0:
        return bordi_proporzionali(w)
    cf = cl = 0
    b = []
    for j, x in enumerate(w):
        if fissa[j]:
            cf += min(minime[j], x)
        else:
            cl += x
        b.append(cf + cl * (testo - fisso) // libero)
    return b


prima = bordi_proporzionali(w)
print("proporzionali:", prima)
atteso("bordo colonna 3 (prima)", prima[2], 1539, 0)
atteso("bordo colonna 2 (prima)", prima[1], 957, 0)
print("colonna Imp. ristretta a", prima[2] - prima[1], "twips, sotto", minima)
assert prima[2] - prima[1] == 582 < minima
dopo = bordi_con_minime(w, [0, 0, minima] + [0] * 15)
print("con la minima:", dopo)
atteso("colonna 1", dopo[0], 538, 0)
atteso("colonna 2", dopo[1] - dopo[0], 414, 0)
atteso("bordo colonna 3", dopo[2], 1577, 0)
atteso("colonna Imp.", dopo[2] - dopo[1], 625, 0)
# The heading's cell joined over the first ten columns ends where the
# tenth does.
atteso("bordo colonna 10", dopo[9], 4808, 0)
atteso("ultimo bordo", dopo[-1], 9638, 0)
# "Piano" of "Piano 1", the longest word of the elevation's storeys, needs
# 339 twips: the narrowed 582 hold it, nothing kept.
piano = sum(W[c] for c in "Piano")
atteso("Piano, millesimi", piano, 2278, 0)
atteso("Piano a 6 punti", -(-piano * 6 * 20 // 1000) + 65, 339, 0)
# A least width the narrowed column still holds changes nothing.
assert bordi_con_minime(w, [0, 0, 500] + [0] * 15) == prima
