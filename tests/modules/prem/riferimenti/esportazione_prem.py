#!/usr/bin/env python3
"""Hand figures of the lattice-beam export test
(tests/modules/prem/esportazione/test_prem_esportazione.cpp).
Units of the model, as the export writes them: cm, daN, daN*cm.

- Section 'Z' of sub-kind 1: a web 30 wide and 20 + 4 high under a slab
  6 thick, 30 + 20 wide: overhangs 20 / 2 each side; height 6 + 24.
- First phase of the self-supporting span 1-2 (600 cm, simply supported on
  the columns): case 1 the beam's own weight, area x 2500 daN/m3; case 2 the
  slab, 300 daN/m2 over a 4 m panel of which the beam carries half; the
  mid-span moment q L^2 / 8 of the two together.
- Check sections: nine on the clear span from the face at half a 30 cm
  column (15) to the other face (585), evenly spaced; "1" at 0 and "9" at
  the axis span.
- The slab 24 cm thick on the load record's side: 240 mm.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/prem/esportazione/test_prem_esportazione.cpp",)

bw, h2, h1, bt = 30.0, 20.0 + 4.0, 6.0, 30.0 + 20.0
atteso("sbalzo ala", (bt - bw) / 2, 10.0)
atteso("altezza", h1 + h2, 30.0)
area = bw * h2 + bt * h1
q1 = area * 2500e-6          # daN/cm
q2 = 300.0 * 4.0 / 2 / 100   # daN/m2 x m / 2 -> daN/m -> daN/cm
atteso("peso proprio prima fase", q1, 2.55)
atteso("solaio prima fase", q2, 6.0)
L = 600.0
atteso("momento in mezzeria prima fase", (q1 + q2) * L ** 2 / 8, 384750.0, tol=1e-6)

faccia, n = 15.0, 9
passo = (L - 2 * faccia) / (n - 1)

atteso("sezione 2", faccia + passo, 86.25)
atteso("mezzeria", faccia + 4 * passo, 300.0)
atteso("sezione D", faccia + 8 * passo, 585.0)
atteso("solaio a destra", 24 * 10, 240)
