#!/usr/bin/env python3
"""The support's side of a timber beam's end in a steel socket on a timber
column's or main beam's face, by hand. The socket's back plate has a wing
on the face beside each of its two walls (plate 8 mm, S275), each wing
bolted through the support as an angle's leg is (bolts d 12 class 8.8,
one shear plane against the wing, a washer of 3 d on the far face); the
beam's end force is shared by the two wings: each takes V / 2 across its
bolts and N / 2 along them. Everything else as in
squadrette_supporto_legno.py (GL24h, kmod 0.8, gamma_M 1.5, NTC 2018),
whose design routine this script uses:

EN 1995-1-1 8.5.1.1 (embedment, yield moment, nef), 8.2.3 (8.9) single
shear on a steel plate between thin and thick, Table 8.4 (bolts'
spacings and distances), 8.1.4 (8.4) splitting of a main beam, 8.5.2(2)
the washer's bearing (3 fc,90,k), EN 1993-1-8 Table 3.4 (bolt in
tension, punching); lateral and axial shares added (on the safe side).

- a main beam 120 x 240 (the "Trave Trave con bicchiere" on timber): the
  wings on its face along it, the bolts through its 120 mm width: the
  same support as the angles' of "Trave Trave Squadretta";
- a column 360 x 360 (the "Colonna Trave con bicchiere" on timber): each
  wing's room on the face beside the 120 mm beam is what the angle's leg
  had less the socket's wall: (360 - 120) / 2 - 8 = 112 mm; the bolts
  through the column's 360 mm depth, along its grain (alpha 0).
"""
import os as _os
import sys as _sys

_qui = _os.path.dirname(_os.path.abspath(__file__))
_sys.path.insert(0, _qui)
_sys.path.insert(0, _os.path.join(_qui, "../../../support"))
from riferimento import atteso  # noqa: E402
import squadrette_supporto_legno as sq  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_legno_tipi.cpp",)

ala = (360.0 - 120.0) / 2 - 8.0
atteso("colonna: posto per ciascuna ala del bicchiere", ala, 112, 1e-9)

casi = {
    "trave, V": (10000.0, 0.0, 90.0, 120.0, 240.0, False),
    "trave, V e N": (10000.0, 7500.0, 90.0, 120.0, 240.0, False),
    "colonna, V": (10000.0, 0.0, 0.0, 360.0, ala, True),
    "colonna, V e N": (10000.0, 7500.0, 0.0, 360.0, ala, True),
}
r = {k: sq.progetta(*v) for k, v in casi.items()}
for k, v in r.items():
    print(k, v)

x = r["trave, V"]
atteso("trave V: file", x["righe"], 2)
atteso("trave V: per fila", x["per_riga"], 1)
atteso("trave V: a2", x["a2"], 156)
atteso("trave V: F,Rd", x["frd"], 11167.33, 0.01)
x = r["trave, V e N"]
atteso("trave V N: file", x["righe"], 4)
atteso("trave V N: a2", x["a2"], 52)
atteso("trave V N: F,Rd", x["frd"], 22334.66, 0.01)
atteso("trave V N: interazione", x["inter"], 0.97731, 1e-4)
# On the column: the 112 mm wing has no room for two rows (a2 would be
# 112 - 36 - 36 = 40 < 4 d = 48, where the angle's 120 mm leg gave 48):
# one row of two bolts along the grain, nef = 2^0.9 (60 / 156)^0.25.
x = r["colonna, V"]
atteso("colonna V: file", x["righe"], 1)
atteso("colonna V: per fila", x["per_riga"], 2)
atteso("colonna V: a2", x["a2"], 0)
atteso("colonna V: he", x["he"], 56)
atteso("colonna V: F,Rd", x["frd"], 10377.08, 0.01)
atteso("colonna V: rapporto", x["inter"], 0.96366, 1e-4)
x = r["colonna, V e N"]
atteso("colonna V N: file", x["righe"], 1)
atteso("colonna V N: per fila", x["per_riga"], 5)
atteso("colonna V N: F,Rd", x["frd"], 23671.25, 0.01)
atteso("colonna V N: Fax,Rd del gruppo", x["tiro"], 17702.87, 0.01)
atteso("colonna V N: interazione", x["inter"], 0.84611, 1e-4)
