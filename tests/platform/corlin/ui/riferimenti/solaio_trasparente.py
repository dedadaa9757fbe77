#!/usr/bin/env python3
"""Colour of a pixel where a see-through slab lies over a column, by hand.

Reference for test_panel3d_vista.cpp (IlPilastroSottoIlSolaioSiVede).

Source-over blending of 8-bit channels: out = a * c + (1 - a) * under,
a = alpha / 255. The panel draws every face, turned to the viewer or not, so a line
of sight crosses two faces of each solid. Over the white background the
column's red faces (255, 0, 0) at alpha 0xC0, its far side then its near
side; then the slab's light blue (176, 208, 232) at alpha 0x50, its
underside then its top. Before, the slab's two faces at alpha 0xC0 over
the column: green 196. Beside the column, the slab's two faces at 0x50 over white.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/corlin/ui/test_panel3d_vista.cpp",)


def sopra(c, a, sotto):
    a = a / 255.0
    return tuple(a * c[k] + (1 - a) * sotto[k] for k in range(3))


BIANCO = (255.0, 255.0, 255.0)
ROSSO = (255.0, 0.0, 0.0)
SOLAIO = (176.0, 208.0, 232.0)

pilastro = sopra(ROSSO, 0xC0, sopra(ROSSO, 0xC0, BIANCO))
sotto_solaio = sopra(SOLAIO, 0x50, sopra(SOLAIO, 0x50, pilastro))
atteso("rosso sotto il solaio", round(sotto_solaio[0]), 213, 0.5)
atteso("verde sotto il solaio", round(sotto_solaio[1]), 117, 0.5)
atteso("blu sotto il solaio", round(sotto_solaio[2]), 130, 0.5)
# Before (not a figure the test keeps): sopra(SOLAIO, 0xC0, sopra(SOLAIO, 0xC0, pilastro)), green 196.
solo = sopra(SOLAIO, 0x50, sopra(SOLAIO, 0x50, BIANCO))
atteso("rosso del solaio", round(solo[0]), 213, 0.5)
atteso("verde del solaio", round(solo[1]), 230, 0.5)
atteso("blu del solaio", round(solo[2]), 243, 0.5)
