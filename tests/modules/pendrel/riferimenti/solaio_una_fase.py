#!/usr/bin/env python3
"""Hand figures of cast floors calculated in one phase
(tests/modules/pendrel/test_pdl_calcolo.cpp, GettoInUnaFase). Units daN, cm.

Strip 1.0 m wide, service load 200 daN/m2 (2 daN/cm), on an overhang
300 daN/m2 (3 daN/cm). The one model is the floor in service: a temporary
prop carries nothing (the span works whole). Continuous beam of constant
section, the service condition alone:
- one span L: end reactions q L / 2, mid-span moment q L^2 / 8;
- two equal spans a: end reactions 3 q a / 8, central 10 q a / 8;
- overhang Lc before a span L, pinned at both ends of the span: the root
  moment -qs Lc^2 / 2, the far reaction q L / 2 + M / L, the root one the
  rest of the load.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_calcolo.cpp",)

q, qs = 2.0, 3.0
L = 500.0
atteso("una campata R1 [daN]", q * L / 2, 500.0, 1e-12)
atteso("una campata M mezzeria [daN cm]", q * L**2 / 8, 62500.0, 1e-12)
a = 250.0
atteso("due campate R1 [daN]", 3 * q * a / 8, 187.5, 1e-12)
atteso("due campate R2 [daN]", 10 * q * a / 8, 625.0, 1e-12)
Lc, Ls = 150.0, 400.0
M = -qs * Lc**2 / 2
R3 = q * Ls / 2 + M / Ls
R2 = qs * Lc + q * Ls - R3
atteso("sbalzo M radice [daN cm]", M, -33750.0, 1e-12)
atteso("sbalzo R3 [daN]", R3, 315.625, 1e-12)
atteso("sbalzo R2 [daN]", R2, 934.375, 1e-12)
atteso("due campate M appoggio [daN cm]", -q * a**2 / 8, -15625.0, 1e-12)
