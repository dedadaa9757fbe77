"""Figures of the single-bar editor's engine (tests/drawings/editor/test_editor_ferro_singolo.cpp).

Geometry worked by hand on the line of the test: two spans of 500 cm
between supports 40 cm wide (faces at -20 and 1020), a beam 50 cm deep with
a 3 cm cover, so the bottom track runs at y 3, the top one at y 47 and the
outline inside the covers from x -17 to 1017. A second line has its bottom
track dropping into a haunch from (70, 3) to (-17, -27).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/editor/test_editor_ferro_singolo.cpp",)

y_inf, y_sup = 3.0, 47.0
alto = y_sup - y_inf  # 44: the rise of a 45-degree bend is also its run

# Bend at the right end of the bar 100..500: up at 45 degrees to the top
# track, then a 10 cm leg along it.
x_i = 500 + alto
atteso("sagoma: incrocio col binario superiore", x_i, 544)
atteso("sagoma: fine del tratto di 10", x_i + 10, 554)
sviluppo = (500 - 100) + alto * math.sqrt(2) + 10
atteso("sagoma: sviluppo", sviluppo, 472.225, 1e-3)
# At the left end: back and up, the leg 10 further left.
atteso("sagoma all'inizio: incrocio", 100 - alto, 56)
atteso("sagoma all'inizio: tratto", 100 - alto - 10, 46)

# Stretch of the left end from 100 to 40 along the haunch track: the new
# end on the haunch segment, the haunch vertex (70, 3) kept, the bar longer
# by the track's length between 40 and 100.
pend = (3 - (-27)) / (70 - (-17))
y40 = -27 + pend * (40 - (-17))
atteso("stira: quota del nuovo estremo", y40, -7.344828, 1e-6)
tratto = math.hypot(70 - 40, 3 - y40) + (100 - 70)
atteso("stira: allungamento lungo il binario", tratto, 61.7335, 1e-4)

# Anchorages of the bar 100..500: 60 at the start stays inside (ends at 40);
# 540 at the end runs 517 to the outline at 1017, then 23 up its side.
atteso("ancoraggio iniziale: estremo", 100 - 60, 40)
resto = 540 - (1017 - 500)
atteso("ancoraggio finale: risalita", y_inf + resto, 26)
# 600 asked: 517 along the bottom and the whole side (44), then the
# outline turns: the anchorage stops shorter than asked.
atteso("ancoraggio finale limitato dal contorno", (1017 - 500) + alto, 561)

# A bend adds two points: a bar of 18 reaches the 20 the record holds; a
# bar of 19 would need 21 (n + 3 > 21 refused).
atteso("punti dopo la sagoma", 18 + 2, 20)

# Web bars: web height 50; 2 bars (one per face) at 50/2; 4 bars, two per
# face: spacing 50/3; 6 bars: 50/4, layers at 12.5 and 37.5.
atteso("parete: quota di un ferro per faccia", 50 / 2, 25)
atteso("parete: passo di due strati", 50 / 3, 16.6667, 1e-4)
atteso("parete: primo strato di tre", 50 / 4, 12.5)
atteso("parete: terzo strato di tre", 3 * 50 / 4, 37.5)
# Anchored to the far face of the end supports, within the covers: first
# over span 1 (-17..520), then over both spans (-17..1017).
prima = 520 - (-17)
dopo = 1017 - (-17)
atteso("parete: allungamento di una campata", dopo - prima, 497)
atteso("parete: ferri per strato", 4 / 2, 2)
