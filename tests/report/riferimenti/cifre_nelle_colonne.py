#!/usr/bin/env python3
"""Figures of the foundation annex fitted to their columns, by hand.

A cell's text width is the sum of the advance widths of its characters in
Times (Adobe's Times-Roman metrics, thousandths of the em: figures 500,
point 250, hyphen 333); at s points an em is 20·s twips. The usable width of
a column is its width, times the factor by which the writer narrows a table
wider than the page's text, less the 30-twip gap on either side of the text
(the row's trgaph). A figure wider than that loses decimals, rounded, until
it fits or has none.

The pile bending table of the annex: columns 650 600 1540 500 700 560 500
500 800 800 800 800 800 800 500 500 (11 350 twips), narrowed in the test
example's document to 10 205 (the right edge of its last cell).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_allegati_fondazioni_numeri.cpp",)

W = {**{str(d): 500 for d in range(10)}, '.': 250, ',': 250, '-': 333}


def larghezza(t, corpo):
    return sum(W[c] for c in t) / 1000 * corpo * 20


def adatta(v, decimali, spazio, corpo):
    t = f"{v:.{decimali}f}"
    while decimali > 0 and larghezza(t, corpo) > spazio:
        decimali -= 1
        t = f"{v:.{decimali}f}"
        if t.startswith('-') and set(t[1:]) <= set('0.'):
            t = t[1:]
    return t


casi = [
    # value, decimals, usable width (twips), type size (pt)
    (102500.00, 2, 659, 8),    # 680 twips wide: one decimal, 600
    (28818.78, 2, 659, 8),     # 600: fits
    (102500.46, 2, 659, 8),    # rounded: 102500.5
    (1025000.00, 2, 600, 8),   # 760, 680, then 560 with no decimals
    (28818.78, 2, 659, 10),    # 750 at 10 pt: 28818.8 is 650
    (-0.04, 2, 50, 8),         # no decimals left: "0", no sign
]
if __name__ == "__main__":
    for v, d, s, c in casi:
        print(f"{v:.{d}f} in {s} twips at {c} pt: {larghezza(f'{v:.{d}f}', c):.0f} -> {adatta(v, d, s, c)}")
    # The example's bending table: 16 columns of 11 350 twips on a text of
    # 10 205 (its cellx of the last column): the 800-twip NSd column gets
    # 800·10205/11350 - 60 twips.
    s = 800 * 10205 / 11350 - 60
    print(f"NSd column usable {s:.1f} twips; 102500.00 -> {adatta(102500.0, 2, s, 8)}")
    atteso("colonna NSd", s, 659, 0.5)
    atteso("larghezza 102500.00", larghezza("102500.00", 8), 680.0, 1e-9)
    atteso("larghezza -0.04", larghezza("-0.04", 8), 333.28, 1e-9)
    # The tables written cell by cell: A4 less two 2 cm margins, 11906 -
    # 2·1134 = 9638 twips of text; a table wider than that is narrowed in
    # proportion.
    testo = 11906 - 2 * 1134
    def utile(larghezze, k):
        return larghezze[k] * min(1.0, testo / sum(larghezze)) - 60
    ribaltamento = [1500] + [1000] * 12
    lungo_palo = [650, 600, 1200] + [1000] * 10
    scorrimento = [1500] + [1000] * 9
    for v, d, t, a in [(123456.78, 2, ribaltamento, "123456.8"), (-98765.43, 2, ribaltamento, "-98765.43"),
                       (1234567.89, 2, ribaltamento, "1234568"), (-102500.00, 2, lungo_palo, "-102500.0"),
                       (123456.78, 2, lungo_palo, "123456.78"), (1234567.89, 2, scorrimento, "1234567.89")]:
        k = 1 if t is not lungo_palo else 3
        r = adatta(v, d, utile(t, k), 8)
        print(f"{v:.{d}f} in {utile(t, k):.1f} twips -> {r}")
        assert r == a, (v, r, a)
        atteso(f"{v:.{d}f} adattato", float(r), [123456.8, -98765.43, 1234568, -102500.0, 123456.78, 1234567.89], 1e-9)
    # The rotation points (1500, 2000, 2100) and the two-column data tables
    # (1000, 2000; 3000, 4000) are narrower than the text: not narrowed, and
    # their figure columns hold ten digits whole.
    for v, d, t, k in [(-1234567.89, 2, [1500, 2000, 2100], 1), (98765432.10, 2, [1500, 2000, 2100], 2),
                       (1234567.89, 2, [1000, 2000], 1), (12345678.90, 2, [3000, 4000], 1)]:
        r = adatta(v, d, utile(t, k), 8)
        print(f"{v:.{d}f}: {larghezza(f'{v:.{d}f}', 8):.0f} twips in {utile(t, k):.1f} -> {r}")
        assert r == f"{v:.{d}f}", (v, r)
        atteso(f"{v:.{d}f} intero", float(r), [-1234567.89, 98765432.10, 1234567.89, 12345678.90], 1e-9)
    assert adatta(102500.0, 2, s, 8) == "102500.0"
    assert adatta(105892.92, 2, s, 8) == "105892.9"
    for v, d, sp, c in casi:
        print(v, adatta(v, d, sp, c))
