#!/usr/bin/env python3
"""The members' ends each timber joint kind trims, by hand (cm).

Every member of the example a GL24h 120 x 240 mm; the joint's gap G =
10 mm between a member's end and what carries it.

- A beam on a timber column (plate slotted into the column 01, angles 02,
  socket 22, shoe 04) stops at the column's face along it, G clear: half
  the column's side that runs along the beam from the node. With the
  120 mm side along, 10 + 120 / 2 = 70 mm; with the 240 mm side along (a
  beam at right angles on a column of the same turn), 10 + 240 / 2 = 130.
- A beam on a timber main beam (angles 03, socket 23, shoe 05) stops at
  the main beam's side face: 10 + 120 / 2 = 70 mm.
- A column's foot on a timber beam running on under it (plate 17, angles
  18) stands on the beam's top: half its depth above the node, 240 / 2 =
  120 mm; in a socket (21) the socket's gap more, 10 + 120 = 130 mm; on a
  base plate of its own (08, 15) the gap alone, 10 mm.
- A level beam's end is cut square to the floor: its slope, 0 degrees.
- The purlins' bearings (06, 07) and the seats trim nothing.
- A brace on the beam's plate ends at its cut, 299.71 mm from the node
  (controvento_su_piastra.py): 29.971 cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_legno_tipi.cpp", "tests/modules/udf/ui/test_udf_ui.cpp")

G = 10.0
b, h = 120.0, 240.0  # mm, every member


def cm(mm):
    return mm / 10.0


colonna_lato_corto = cm(G + b / 2)
colonna_lato_lungo = cm(G + h / 2)
trave_principale = cm(G + b / 2)
piede_su_trave = cm(h / 2)
piede_bicchiere = cm(G + h / 2)
piede_piastra = cm(G)
for nome, v in [("trave su colonna, lato da 120", colonna_lato_corto),
                ("trave su colonna, lato da 240", colonna_lato_lungo),
                ("trave su trave principale", trave_principale),
                ("piede su trave", piede_su_trave),
                ("piede nel bicchiere su trave", piede_bicchiere),
                ("piede sulla piastra di base", piede_piastra)]:
    print(f"{nome}: {v} cm")
atteso("trave su colonna, lato da 120", colonna_lato_corto, 7.0)
atteso("trave su colonna, lato da 240", colonna_lato_lungo, 13.0)
atteso("trave su trave principale", trave_principale, 7.0)
atteso("piede su trave", piede_su_trave, 12.0)
atteso("piede nel bicchiere su trave", piede_bicchiere, 13.0)
atteso("piede sulla piastra di base", piede_piastra, 1.0)
atteso("controvento alla sua sezione di taglio", cm(299.71), 29.971)
