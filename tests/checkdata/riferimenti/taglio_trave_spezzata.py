#!/usr/bin/env python3
"""Hand reference of GeometriaPareteSismica.TaglioSottoLaTraveSpezzataAlPezzoMenoAlto
(test_geometria_parete_sismica.cpp).

The storey-2 wall 1-3 is one wall 300 cm high; with the walls cut under
the beams, the top section cut of its level stands below the beam on it by
the beam's depth and 5 cm. A beam split into pieces of two depths is cut
under its shallowest piece, as the mesh cuts the wall.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_geometria_parete_sismica.cpp",)

H, margine = 300.0, 5.0
for h1, h2 in ((60.0, 60.0), (60.0, 40.0), (40.0, 60.0)):
    taglio = H - (min(h1, h2) + margine)
    print("pieces %.0f and %.0f cm: top cut at %.0f cm" % (h1, h2, taglio))
    atteso("taglio in testa", taglio, [235, 255, 255])
