"""Figures of the beam-line editing session (tests/drawings/editor/test_editor_sessione.cpp).

A straight bar laid on the level bottom track from 100 to 400 cm past the
support: its developed length is the distance between its ends.
The measure between two picked points: the horizontal and vertical gaps and
the distance, each written with at most one decimal (the "0.#" pattern).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/editor/test_editor_sessione.cpp",)

atteso("sviluppo del ferro 100..400", 400 - 100, 300)

dx, dy = abs(40 - 10), abs(45.04 - 5)
atteso("distanza x", round(dx, 1), 30)
atteso("distanza y", round(dy, 1), 40, 0.05)
atteso("distanza totale", round(math.hypot(dx, dy), 1), 50, 0.05)
atteso("distanza x, seconda", round(12.26, 1), 12.3, 1e-9)

# A wall-bar group of two bars of 2 each is handed on with its total count.
atteso("numero del gruppo di parete", 2 + 2, 4)
