#!/usr/bin/env python3
"""Hand count of StampaPagine.SeiDisegniSuFogliA4EA3 and of the printed
sheets of FormStampaFogli.PdfDentroIlRettangoloStampabile.

Six drawings of 100 x 80 mm laid on printer sheets at 300 dpi, margins of
10 mm on every side, a gap of 5 mm between drawings, rows left to right and
top to bottom. Every length turned into whole printer pixels first
(mm * dpi / 25.4, rounded), as the printing windows do. With equal drawings
a sheet holds floor((W + g) / (w + g)) per row and floor((H + g) / (h + g))
rows, W and H the sheet less its margins; the sheets are the drawings over
that product, rounded up.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_stampa_pagine.cpp", "tests/checks/ui/test_form_stampa_fogli.cpp")


def px(mm, dpi=300):
    return int(math.floor(mm * dpi / 25.4 + 0.5))


def fogli(foglio_mm, n=6, disegno_mm=(100, 80), marg_mm=10, spazio_mm=5):
    W = px(foglio_mm[0]) - 2 * px(marg_mm)
    H = px(foglio_mm[1]) - 2 * px(marg_mm)
    w, h, g = px(disegno_mm[0]), px(disegno_mm[1]), px(spazio_mm)
    per_riga = (W + g) // (w + g)
    righe = (H + g) // (h + g)
    per_foglio = per_riga * righe
    return per_riga, righe, math.ceil(n / per_foglio)


if __name__ == "__main__":
    pr, r, nf = fogli((210, 297))
    print("A4 verticale: %d per row x %d rows, %d sheets" % (pr, r, nf))  # 1 x 3, 2 sheets (3 + 3)
    atteso("A4 verticale fogli", nf, 2, 0)
    atteso("A4 verticale disegni per foglio", pr * r, 3, 0)
    pr, r, nf = fogli((297, 210))
    print("A4 orizzontale: %d per row x %d rows, %d sheets" % (pr, r, nf))  # 2 x 2, 2 sheets (4 + 2)
    atteso("A4 orizzontale fogli", nf, 2, 0)
    atteso("A4 orizzontale disegni per foglio", pr * r, 4, 0)
    pr, r, nf = fogli((297, 420))
    print("A3 verticale: %d per row x %d rows, %d sheets" % (pr, r, nf))  # 2 x 4, 1 sheet (6 of 8)
    atteso("A3 verticale fogli", nf, 1, 0)
    atteso("A3 verticale disegni per foglio", pr * r, 8, 0)
    atteso("100 mm in pixel", px(100), 1181, 0)
    atteso("5 mm in pixel", px(5), 59, 0)

    # The printing window on A4 upright whose printer keeps margins of 12, 8,
    # 15 and 10 mm (left, right, top, bottom): the printable rectangle is
    # 190 x 272 mm, the window's own margins of 5 mm leave 180 x 262, gap 4.
    # The window lays out in tenths of a millimetre.
    W, H = 210 - 12 - 8, 297 - 15 - 10
    atteso("printable width", W, 190, 0)
    atteso("printable height", H, 272, 0)
    Wu, Hu, g = W - 2 * 5, H - 2 * 5, 4
    per_riga = (Wu + g) // (100 + g)
    righe = (Hu + g) // (80 + g)
    print("A4 with printer margins: %d per row x %d rows, %d sheets" % (per_riga, righe, math.ceil(6 / (per_riga * righe))))
    atteso("per row", per_riga, 1, 0)
    atteso("rows", righe, 3, 0)
    atteso("sheets", math.ceil(6 / (per_riga * righe)), 2, 0)
    # Places in tenths of a millimetre from the printable corner: x = 5 mm,
    # y = 5 + 84 k mm; on the page 12 + 5 = 17 mm from the left, 15 + 5 +
    # 84 k from the top; every place inside the printable rectangle.
    for k in range(3):
        x, y = 5 * 10, (5 + (80 + g) * k) * 10
        assert x == 50 and y == 50 + 840 * k
        assert 12 + x / 10 + 100 <= 12 + W and 15 + y / 10 + 80 <= 15 + H
    atteso("first place", 5 * 10, 50, 0)
    atteso("step", (80 + g) * 10, 840, 0)
    atteso("left on the page", 12 + 5, 17, 0)
    atteso("top on the page", 15 + 5, 20, 0)
    # Drawings left out: one 250 mm wide on A4 with 10 mm side margins
    # (190 mm usable) is larger than an empty sheet.
    atteso("usable width with 10 mm sides", 210 - 10 - 10, 190, 0)
