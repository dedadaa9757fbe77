#!/usr/bin/env python3
"""kmod of a timber joint by its service class, EN 1995-1-1 3.1.3 and
Table 3.1 (solid and glued-laminated timber), NTC 2018 4.4.6 and
Tab. 4.4.IV; a joint whose members lie in different service classes (2.3.1.3)
sits in the harsher climate of them: it takes that class's kmod.

Table 3.1, solid timber and glulam, by load-duration class:
  permanent  long  medium  short  instantaneous
  SC1 0.60   0.70  0.80    0.90   1.10
  SC2 0.60   0.70  0.80    0.90   1.10
  SC3 0.50   0.55  0.65    0.70   0.90
The joints take the envelope of the ultimate combinations, each holding
the permanent loads: permanent kmod. A kmod above it given for classes 1
and 2 (medium term, 0.80) is not kept above class 3's permanent 0.50.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_legno_tipi.cpp",)

KMOD = {1: [0.60, 0.70, 0.80, 0.90, 1.10], 2: [0.60, 0.70, 0.80, 0.90, 1.10], 3: [0.50, 0.55, 0.65, 0.70, 0.90]}

for c in (1, 2, 3):
    print("class %d permanent kmod %.2f" % (c, KMOD[c][0]))
atteso("kmod SC1 permanent", KMOD[1][0], 0.6, 1e-12)
atteso("kmod SC2 permanent", KMOD[2][0], 0.6, 1e-12)
atteso("kmod SC3 permanent", KMOD[3][0], 0.5, 1e-12)
atteso("kmod SC1 medium", KMOD[1][2], 0.8, 1e-12)


def classe_unione(modello, membri):
    c = max(1, min(3, modello))
    for m in membri:
        if 1 <= m <= 3:
            c = max(c, m)
    return c


# The column of the joint in class 2, then 3; another joint untouched; the
# model's own class 3.
for membro, attesa in ((2, 2), (3, 3)):
    atteso("joint class", classe_unione(1, [0, membro, 0]), [2, 3], 0)
atteso("other joint", classe_unione(1, [0, 0]), 1, 0)
atteso("model class 3", classe_unione(3, [0, 0]), 3, 0)
# kmod of the joint from the window's permanent 0.60 (and 0.80 given).
atteso("kmod class 3 from 0.60", min(0.6, KMOD[3][0]), 0.5, 1e-12)
atteso("kmod class 3 from 0.80", min(0.8, KMOD[3][0]), 0.5, 1e-12)
