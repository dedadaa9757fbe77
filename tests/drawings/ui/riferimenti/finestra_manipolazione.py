"""The bar laid with two clicks in the beam-line editor (tests/drawings/ui/test_finestra_manipolazione.cpp).

The clicks fall 100 and 400 cm past the first support of span 2 of beam line
1; the bar runs along the level bottom track between them, so its ends are
those abscissae and its developed length their distance.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/ui/test_finestra_manipolazione.cpp",)

primo, secondo = 100, 400
atteso("primo clic", primo, 100)
atteso("secondo clic", secondo, 400)
atteso("sviluppo", secondo - primo, 300)
