#!/usr/bin/env python3
"""Hand figures of the non-structural permanent load g2 of a precast-panel
(predalle) floor cast in one phase (tests/modules/pendrel/test_pdl_relazione.cpp,
SolaioInUnaFaseRisultatiEG2ComeIlCalcolo). Units daN, m; line loads over
the strip in daN/m.

A floor cast in one phase carries everything in its one model: the panels'
own weight is g1, and the concrete cast on them (the ribs between the
blocks and the topping) is carried with the finishes as g2, the load the
solver applies in its non-structural permanent condition.

Reinforced concrete 25 kN/m3 = 2500 daN/m3 (NTC 2018 §3.1.2, Tab. 3.1.I).
Panels 1.20 m wide, 50 mm thick; blocks 0.38 m wide and 0.16 m high, one per
panel (type 3, one rib 1.20 - 0.38 wide) or two (type 4, 1.20 - 2 x 0.38 of
ribs); topping 50 mm over the whole panel; strip 2.40 m, so two panels.
Carried permanent loads 150 daN/m2 over the strip's width
(NTC 2018 §3.1.3: non-structural permanent loads g2).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_relazione.cpp",)

gamma = 2500.0          # daN/m3
strip = 2.40            # m
panel = 1.20            # m
block, h_block = 0.38, 0.16
topping = 0.05
carried = 150.0 * strip  # daN/m

panels = strip / panel
for blocks in (1, 2):
    ribs = (panel - blocks * block) * h_block   # m2 of concrete per panel
    slab = panel * topping                      # m2 per panel
    cast = gamma * panels * (ribs + slab)       # daN/m
    # Type 3 (one block per panel), then type 4 (two).
    atteso("g2 [daN/m]", cast + carried, [1316.0, 1012.0], 1e-6)
