#!/usr/bin/env python3
"""Hand references of CampataAlaCA.CampataSpezzataAscisseLungoLoSviluppo
(tests/checks/test_campata_ala_run.cpp): a broken RC span in the check run.

A 30 x 50 beam between two 30 x 30 columns 800 cm apart, split at a free
node at mid-span raised 100 cm: two pieces, each rising (or falling) 100
over 400 cm. Plane geometry only:

- each piece's axis length hypot(400, 100); the span's developed length is
  their sum;
- the column's 30 cm width measured along the sloping axis: 30 / cos a,
  a = atan(100 / 400); the check sections start half of it from each node;
- the clear developed span L = 2 hypot(400, 100) - 30 / cos a; nine evenly
  spaced sections a piece, the bend's shared: step L / 16;
- stirrup zones of a beam outside capacity design: a quarter of the span
  at each end and the middle half (the record holds mm).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_campata_ala_run.cpp",)

lp = math.hypot(400.0, 100.0)
cos_a = 400.0 / lp
atteso("lunghezza sviluppata (cm)", 2 * lp, 824.6211, 1e-4)
atteso("appoggio lungo l'asse (cm)", 30.0 / cos_a, 30.9233, 1e-4)
atteso("mezzo appoggio (cm)", 15.0 / cos_a, 15.4616, 1e-4)
L = 2 * lp - 30.0 / cos_a
atteso("luce netta sviluppata (cm)", L, 793.6979, 1e-4)
atteso("ultima sezione dall'inizio del secondo tratto (cm)", lp - 15.0 / cos_a, 396.8490, 1e-4)
atteso("passo delle sezioni (cm)", L / 16, 49.6061, 1e-4)
atteso("zona di estremita' (mm)", L / 4 * 10, 1984.2446, 1e-3)
atteso("zona centrale (mm)", L / 2 * 10, 3968.4892, 1e-3)
