#!/usr/bin/env python3
"""Hand figures of a column turned through its member
(test_record_fili_aste.cpp, ContornoDellaColonnaRuotataDallAsta, and the
same column turned in an archive opened with its member's turn,
ArchivioConRecordDiscordiApertoConLeAste, or drawn in the 3D editor,
AsteDelModellatore3DConIlRecordDelFilo).

A 30 x 60 cm rectangular column (30 along the line's x, 60 along y) on a
fixed line of angle 0, with a section type of angle 0, turned by 30 degrees.
The column's outline gives the joint and wall checks the column's width in
plan (NTC 2018 §7.4.4.3.1, the joint width bj from the column's and the
beam's widths); its half extents along x and y are those of the rotated
rectangle: hx = a cos t + b sin t, hy = a sin t + b cos t, with a = 15 and
b = 30 cm the half sides.

The record of a column drawn in the 3D editor from the node of a fixed line
on storey s-1 to the one on storey s: its levels are the two storeys' (the
example's storeys are 320 cm high from level 0), its height their
difference, the column's length between restraints from which its
slenderness is taken (NTC 2018 §4.1.2.3.9.2, l0 from the column's height).

A beam split by the 3D editor keeps one record over its pieces
(TraveSpezzataConIlRecordSuOgniPezzo): the seismic beam rules read each
piece, and a middle piece 18 cm wide is below the 20 cm that a seismic beam
must have (NTC 2018 §7.4.6.1.1): one narrow piece found, none before.

Pieces of the beam split in three deleted (PezziDellaTraveCancellatiColRecordDellaLinea):
the line's record, on which the beam's loads and infill are read (NTC 2018
§3.1.3, §2.5.3: every load of the line is taken once), names the next piece
along the line while one is left; the later members move down one number.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modeleditor/test_record_fili_aste.cpp",)

a, b = 30.0 / 2, 60.0 / 2


def semiassi(gradi):
    t = math.radians(gradi)
    return (a * abs(math.cos(t)) + b * abs(math.sin(t)), a * abs(math.sin(t)) + b * abs(math.cos(t)))


hx0, hy0 = semiassi(0)
atteso("semiasse x senza rotazione [cm]", hx0, 15.0, 1e-9)
atteso("semiasse y senza rotazione [cm]", hy0, 30.0, 1e-9)
hx, hy = semiassi(30)
atteso("semiasse x ruotato di 30 gradi [cm]", hx, 27.9904, 1e-4)
atteso("semiasse y ruotato di 30 gradi [cm]", hy, 33.4808, 1e-4)

h = 320.0
quote = [s * h for s in range(4)]
atteso("quota iniziale della colonna del piano 1 [cm]", quote[0], 0.0, 1e-9)
atteso("quota finale della colonna del piano 1 [cm]", quote[1], 320.0, 1e-9)
atteso("quota iniziale della colonna del piano 2 [cm]", quote[1], 320.0, 1e-9)
atteso("quota finale della colonna del piano 2 [cm]", quote[2], 640.0, 1e-9)
atteso("altezza della colonna [cm]", quote[2] - quote[1], 320.0, 1e-9)

# the seismic beam width rule on the pieces of the split beam 1-2
bmin = 20.0
pezzi_prima = [30.0, 30.0, 30.0]   # the example's beam width on each piece
pezzi_dopo = [30.0, 18.0, 30.0]    # the middle piece narrowed
atteso("pezzi stretti prima", sum(b < bmin for b in pezzi_prima), 0, 0)
atteso("pezzi stretti dopo", sum(b < bmin for b in pezzi_dopo), 1, 0)
atteso("larghezza del pezzo stretto [cm]", pezzi_dopo[1], 18, 0)

# deleting pieces of the split beam 1-2: members of storey 1 are numbered
# 1..n; the beam is member 10, the split appends its two new pieces last
# (here numbered 10+k, 10+k+1, k from the example: only the rule is used).
def dopo_cancellazione(pezzi, cancellati):
    """pieces left (renumbered) and the member the record names, None when gone"""
    tolti = []
    for k in cancellati:
        o = pezzi[k]
        tolti.append(o)
    restano = [o - sum(d < o for d in tolti) for o in pezzi if o not in tolti]
    return restano, (restano[0] if restano else None)

pezzi = [10, 40, 41]
assert dopo_cancellazione(pezzi, [0])[1] == 39  # the next piece, one number down
assert dopo_cancellazione(pezzi, [1])[1] == 10
assert dopo_cancellazione(pezzi, [2])[1] == 10
assert dopo_cancellazione(pezzi, [0])[0] == [39, 40]
assert dopo_cancellazione(pezzi, [1])[0] == [10, 40]
assert dopo_cancellazione(pezzi, [2])[0] == [10, 40]
assert dopo_cancellazione(pezzi, [0, 1, 2]) == ([], None)
