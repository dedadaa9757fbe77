#!/usr/bin/env python3
"""A raft hung on the one plinth inside it: the vertical reaction there is
the whole permanent load (weights of concrete at 2500 daN/m3, NTC 2018
table 3.1.I, reinforced concrete 25 kN/m3).

Test: LineeCondivise.PlintoDentroLaPlateaUnicoAppoggioPortaTuttoIlCarico.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ test that keeps the figure checked here with atteso.
TEST_CPP = ("tests/femprep/test_linee_condivise.cpp",)

GAMMA = 2500.0  # daN/m3

raft = 5.0 * 4.0 * 0.50      # m3, 500 x 400 cm, 50 cm thick
column = 0.30 * 0.30 * 3.00  # m3, 30x30, storey of 300 cm
plinth = 1.50 * 1.50 * 0.60  # m3, body 150 x 150 x 60 cm

total = GAMMA * (raft + column + plinth)
print(f"raft {GAMMA*raft:.0f} + column {GAMMA*column:.0f} + plinth {GAMMA*plinth:.0f} = {total:.0f} daN")
atteso("reazione totale", total, 29050.0, 1e-9)
