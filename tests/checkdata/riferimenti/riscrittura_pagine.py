"""Where a span record lies in its file and which 4 096-byte pages of the
file the bytes a rewrite changes fall on
(tests/checkdata/test_record_campate.cpp, RiscritturaSoloDellePagineCambiate).

The span file opens with its slot table: 10 001 slots of 8 bytes (the count
and one place per record). A concrete span's record is its head, 395 bytes
of fixed fields, the member list (4 bytes of count, 46 for the first member,
24 for each other) and its 283 007-byte concrete block. The span's length
is the eighth field of the head: after TipoCampata (1 byte), Piano (1),
Telaio (2), Travata (2), Tipologia (1), Forma (2), Cop (4).
No design clause: the figures are the file layout's.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_record_campate.cpp",)

PAGINA = 4096
tabella = 8 * 10001
testa = 395 + 4 + 46 + 24
blocco = 283007
record = testa + blocco
atteso("tabella dei posti", tabella, 80008, 0)
atteso("testa con due aste", testa, 469, 0)
atteso("record di una campata in c.a.", record, 283476, 0)
p1 = tabella + record
atteso("posto del secondo record", p1, 363484, 0)
luce = 1 + 1 + 2 + 2 + 1 + 2 + 4
atteso("luce nella testa", luce, 13, 0)


def pagine(byte_blocco, con_luce):
    s = {(p1 + testa + j) // PAGINA for j in byte_blocco}
    if con_luce:
        s.add((p1 + luce) // PAGINA)
    return len(s)


atteso("pagine: nulla", pagine([], False), 0, 0)
atteso("pagine: primo byte", pagine([0], False), 1, 0)
# 363 484 + 469 + 590 = 364 543, the last byte of page 88; 591 opens page 89.
assert (p1 + testa + 590) % PAGINA == PAGINA - 1
atteso("pagine: a cavallo di due pagine", pagine([590, 591], False), 2, 0)
atteso("pagine: ultimo byte", pagine([283006], False), 1, 0)
# The head's length and block byte 10 share page 88; 100 000 and 200 000
# fall on pages 113 and 137.
atteso("pagine: testa e sparsi", pagine([10, 100000, 200000], True), 3, 0)
# A whole write of the record's zeros would allocate every page it covers.
assert (p1 + record - 1) // PAGINA - p1 // PAGINA + 1 == 70
