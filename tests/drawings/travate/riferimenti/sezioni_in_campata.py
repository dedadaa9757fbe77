"""Which cross-sections go above a concrete span of a beam-line elevation,
worked by hand for the table of cases of test_ferri_prospetto.cpp
(TravataSezioniInCampata.SceltaDelleSezioni).

The drawing shows the sections at the start, middle and end of a span that
a site needs to tell the bars apart (the bar arrangement changes where the
top and bottom bar counts of a check section change): the middle always;
an end when its (top, bottom) bar counts differ from the middle's. Each
section takes the width of the section type plus 10 cm of gap, A = Wt + 10,
along the clear length L between the support faces:
- three sections need more than 3A; with L <= 3A an end that differs
  replaces the middle, and with L >= 2A both ends are shown;
- with L <= 2A only one fits: the middle, then whichever of the three has
  most bars (ties to the middle, then to the start);
- a lattice (prefabricated 'Z') beam: its two ends, where its own bars stop.

Result coded as three digits: start, middle, end (1 shown).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/travate/test_ferri_prospetto.cpp",)


def scelta(Ns, Nm, Ne, L, Wt, prem):
    A = Wt + 10
    s, m, e = Ns != Nm, True, Ne != Nm
    if L <= 3 * A and (s or e):
        m = False
        if (s != e) and L >= 2 * A:
            s = e = True
    if L <= 2 * A and s and e and not m:
        s, m, e = False, True, False
    if s + m + e == 1:
        Ts, Tm, Te = sum(Ns), sum(Nm), sum(Ne)
        if Ts < Te:
            s, m, e = False, Tm >= Te, Tm < Te
        else:
            s, m, e = Tm < Ts, Tm >= Ts, False
    if prem:
        s, m, e = True, False, True
    return 100 * s + 10 * m + e


# Wt = 30 cm: A = 40, 2A = 80, 3A = 120. Middle (2 top, 3 bottom) = 5 bars.
M = (2, 3)
CASI = [
    ("uguali", M, M, M, 500, False),
    ("inizio diverso, lunga", (4, 2), M, M, 500, False),
    ("inizio diverso, 2A..3A", (4, 2), M, M, 100, False),
    ("inizio diverso, corta", (4, 2), M, M, 70, False),
    ("estremi diversi, 2A..3A", (4, 2), M, (3, 4), 100, False),
    ("estremi diversi, corta", (4, 2), M, (3, 4), 70, False),
    ("estremi diversi, lunga", (4, 2), M, (3, 4), 500, False),
    ("tralicciata", M, M, M, 500, True),
]
if __name__ == "__main__":
    for nome, Ns, Nm, Ne, L, prem in CASI:
        atteso("scelta (inizio, mezzo, fine)", scelta(Ns, Nm, Ne, L, 30, prem), [10, 110, 101, 100, 101, 1, 111, 101])
