"""Where a dimension's figure stands when it does not fit, by hand.

The drawings measure a text's room as 0.8 of its height per character
(counted in characters: "ø" is one). A figure whose room is longer than the
dimension line between the two extension lines would stand across them; as
drafting does, it is laid outside, beside the second extension line: its
near end a quarter of its height h clear of it, its foot h/4 over the
dimension line, as it would have stood in the middle. A figure that fits
keeps the middle; a blank figure (a drawing that writes its own) keeps it too.

The writer's test, h = 10, each line 10 over (or right of) its points:
- "100" on 0-100: room 24 fits, foot at (50, 12.5);
- "10" on 200-210: room 16 > 10, centre 210 + 2.5 + 8 = 220.5, foot
  (220.5, 12.5), the figure's middle (DXF group 11) h/2 higher (220.5, 17.5);
  its box 212.5 .. 228.5, so the drawing reaches x = 228.5, y = 22.5;
- "10" on (300, 40) down to (300, 30): the line at x = 310 runs downwards,
  the figure turned 90 degrees (its up towards -x) goes below the second
  point: centre y = 30 - 10.5 = 19.5, foot (310 - 2.5, 19.5);
- " " on 400-405: blank, foot at the middle (402.5, 12.5);
- "ø8/11" on 500-545: 5 characters, room 40 fits 45, foot (522.5, 12.5)
  (counted in bytes, 6, its room 48 would not).

In a chain (dimensions on one line, each going on from where the last
ends) the second extension line of a piece is the next piece's first: its
figure goes beside the end no other piece goes on from; when both are
taken it stays over the middle one line higher (foot h/4 + h + h/4 over
the line), clear of the extension lines' ends (h/4 over the line with 5 mm
arrows) and of its neighbours' figures (h/4 .. 5h/4 over it):
- 10 | 30 | 10 on 600-610-640-650: the first "10" before 600, centre
  600 - 10.5 = 589.5; the last after 650, 660.5; the "30" fits (room 16);
- 10 | 10 | 10 on 700-710-720-730: 689.5, the middle (715, 25), 740.5.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/vantor/test_dxf_scrittura.cpp",)

h = 10.0
gap = h / 4


def stanza(testo):
    return 0.8 * h * len(testo.rstrip())


def piede(testo, x1, x2, y_linea):
    """Foot of a horizontal dimension's figure from x1 to x2, line at y_linea."""
    if testo.strip() and stanza(testo) > abs(x2 - x1):
        verso = 1 if x2 >= x1 else -1
        return x2 + verso * (gap + stanza(testo) / 2), y_linea + gap
    return (x1 + x2) / 2, y_linea + gap


x, y = piede("100", 0, 100, 10)
atteso("100 x", x, 50, 1e-9)
atteso("100 y", y, 12.5, 1e-9)
x, y = piede("10", 200, 210, 10)
atteso("10 x", x, 220.5, 1e-9)
atteso("10 y", y, 12.5, 1e-9)
print("10: figure's middle", x, y + h / 2)
atteso("estensione x", x + stanza("10") / 2, 228.5, 1e-9)
atteso("estensione y", y + h, 22.5, 1e-9)
# The vertical one: along its line (downwards) as the horizontal along x.
lungo = 30 - (gap + stanza("10") / 2)
atteso("verticale y", lungo, 19.5, 1e-9)
atteso("verticale x", 310 - gap, 307.5, 1e-9)
x, y = piede(" ", 400, 405, 10)
atteso("vuota x", x, 402.5, 1e-9)
x, y = piede("ø8/11", 500, 545, 10)
atteso("ø8/11 x", x, 522.5, 1e-9)
assert 0.8 * h * len("ø8/11".encode("utf-8")) > 545 - 500  # in bytes it would not fit
atteso("catena prima", 600 - (gap + stanza("10") / 2), 589.5, 1e-9)
atteso("catena dopo", 650 + (gap + stanza("10") / 2), 660.5, 1e-9)
atteso("catena prima 2", 700 - (gap + stanza("10") / 2), 689.5, 1e-9)
atteso("catena in mezzo x", (710 + 720) / 2, 715, 1e-9)
atteso("catena in mezzo y", 10 + gap + h + gap, 25, 1e-9)
atteso("catena dopo 2", 730 + (gap + stanza("10") / 2), 740.5, 1e-9)
atteso("30 x", (610 + 640) / 2, 625, 1e-9)
assert stanza("30") <= 30 and stanza("10") > 10
print("100", piede("100", 0, 100, 10), "10", piede("10", 200, 210, 10), "verticale", (310 - gap, lungo))
