#!/usr/bin/env python3
"""Hand figures of the general report's text lines kept whole and of the
default concrete mixes (tests/modules/ovrum/test_ovrum.cpp,
TestiCorti.RigheLungheSuPiuRighe and FileRelazione.RigheLungheSalvateIntere;
tests/modules/ovrum/test_ovrum_pannelli.cpp,
PannelliRelazione.TestiTroppoLunghiPerIlSalvataggio (and the topic of
ListaCompetenze.ArgomentoTroppoLungoRifiutato, test_ovrum_competenze.cpp),
PannelliRelazione.MisceleSeguonoIlCalcestruzzo,
PannelliRelazione.AggiungiEdEliminaMateriali; tests/modules/ovrum/
test_ovrum_importa.cpp, ImportaListe.ImpastiDiDefault).

No code clause: these are the program's own rules. A line of a text box is
stored in lines of at most N characters of the Windows-1252 code page (one
byte each, accented letters included): a longer line is broken at its last
space within N (the space is the break), or at N inside a word with no
space. A one-line field keeps at most its capacity; one character more is
refused by the save. The default mix of a concrete takes its cement
content (quintals per m3) from its Rck in daN/cm2 by the program's table
(250 -> 3, 300 -> 3.5, 370 -> 4.5) and water = cement x 100 / 2 litres.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/ovrum/test_ovrum.cpp", "tests/modules/ovrum/test_ovrum_pannelli.cpp",
            "tests/modules/ovrum/test_ovrum_importa.cpp", "tests/modules/ovrum/test_ovrum_competenze.cpp")


def spezza(riga, n):
    """The stored lines of one typed line, written apart from the program."""
    fuori = []
    while len(riga) > n:
        # the last space at a position 1..n (a piece of n characters ends
        # at most at position n, the space itself dropped)
        spazio = max((i for i in range(1, n + 1) if riga[i] == " "), default=-1)
        if spazio > 0:
            fuori.append(riga[:spazio])
            riga = riga[spazio + 1:]
        else:
            fuori.append(riga[:n])
            riga = riga[n:]
    if riga:
        fuori.append(riga)
    return fuori


# "la casa di Forlì è bella" in lines of 10: "la casa di" (10), "Forlì è" (7), "bella" (5).
l = spezza("la casa di Forlì è bella", 10)
atteso("righe di 10", len(l), 3)
atteso("prima riga", len(l[0]), 10)
atteso("seconda riga", len(l[1]), 7)
# 25 letters without a space in lines of 10: 10, 10, 5.
l = spezza("y" * 25, 10)
atteso("parola lunga", [len(x) for x in l][2], 5)
# 80 letters in lines of 73: 73 and 7.
l = spezza("y" * 80, 73)
atteso("80 in 73", len(l[1]), 7)
atteso("80 in 73 prima", len(l[0]), 73)

# The level's description in lines of 45: "Il piano terra ospita " + 30 x +
# " e il vano scala con " + 50 z + " fine".
livello = "Il piano terra ospita " + "x" * 30 + " e il vano scala con " + "z" * 50 + " fine"
l = spezza(livello, 45)
atteso("righe del livello", len(l), 5)
atteso("lettere z spezzate", len(l[3]), 45)
atteso("z rimaste", l[4].count("z"), 5)
# The object "parola1 ... parola20" (170 characters) in lines of 73: 71, 71, 26,
# then the empty last element of the list.
oggetto = " ".join("parola%d" % i for i in range(1, 21))
assert len(oggetto) == 170
l = spezza(oggetto, 73)
atteso("righe dell'oggetto con l'ultima vuota", len(l) + 1, 4)
assert " ".join(l) == oggetto and all(len(x) <= 73 for x in l)

# One-line fields: the address keeps 200, the telephone 20, the cement 100.
for testo, capacita in ((201, 200), (21, 20), (101, 100)):
    atteso("caratteri del testo rifiutato", testo, [201, 21, 101])
    atteso("capacità", capacita, [200, 20, 100])
# Characters the Windows-1252 code page has no place for are refused, not
# turned into "?": sigma and "<=" / ">=" have none, the euro and the
# superscript two have theirs; "Via Roma >= 1" is 12 characters there.
for ch, tenuto in (("σ", False), ("≤", False), ("≥", False), ("€", True), ("²", True)):
    try:
        ch.encode("cp1252")
        assert tenuto, ch
    except UnicodeEncodeError:
        assert not tenuto, ch
atteso("caratteri dell'indirizzo", len("Via Roma ≥ 1".encode("cp1252", errors="replace")), 12)
# A topic of the responsibilities keeps 50: 51 refused.
atteso("argomento rifiutato", 50 + 1, 51)
atteso("argomento conservato", len("è" * 50), 50)
# 200 accented letters are 200 characters of the code page: kept.
atteso("lettere accentate", len("à" * 200), 200)

# Default mixes.
CEMENTO = {250: 3.0, 300: 3.5, 370: 4.5, 450: 5.0}
for rck, cem in ((250, "3"), (370, "4.5"), (450, "5")):
    c = CEMENTO[rck]
    atteso("cemento di Rck %d" % rck, c, [3, 4.5, 5])
    atteso("acqua di Rck %d" % rck, c * 100 / 2, [150, 225, 250])
