#!/usr/bin/env python3
"""Hand figures of the materials of a report imported from the frame
program's archive (tests/modules/ovrum/test_ovrum_stampa.cpp,
RelazioneGenerale.MaterialiDellArchivioDelTelaio and
.CombinazioniDellArchivioDelTelaio).

Each cell prints the archive's single-precision value with two decimals,
rounded to the nearest; the titles and the class texts are cut to their
lengths as the chapter builds them. The two steels' fixed figures are the
structural steel's of NTC 2018 §11.3.4.1: E = 210 000 N/mm2, alpha =
12e-6 1/degC, rho = 7850 kg/m3 (printed in daN/m3 as the report does).
"""
import os
import struct
import sys
from decimal import Decimal, ROUND_HALF_UP

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/ovrum/test_ovrum_stampa.cpp",)


def singola(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def due(x):
    return float(Decimal(repr(singola(x))).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP))


# Concrete C25/30: Rck 30, E 31447 N/mm2 as the archive holds them.
atteso("Rck [N/mm2]", due(30), 30.00)
atteso("E cls [N/mm2]", due(31447), 31447.00)
# Structural steel 2 (S275) and reinforcing steel 1 (B450C).
atteso("fu [N/mm2]", due(430), 430.00)
atteso("fy [N/mm2]", due(275), 275.00)
atteso("ftk [N/mm2]", due(540), 540.00)
atteso("fyk [N/mm2]", due(450), 450.00)
# NTC 2018 §11.3.4.1.
atteso("E acciaio [N/mm2]", due(210000), 210000.00)
atteso("peso specifico [daN/m3]", due(7850), 7850.00)
alfa = "%.1E" % 12e-6
assert alfa == "1.2E-05", alfa
# Timber GL24h of the archive: single-precision 19.2 and 0.5, 3.5, 385.
atteso("ft0k [N/mm2]", due(19.2), 19.20)
atteso("ft90k [N/mm2]", due(0.5), 0.50)
atteso("fvk [N/mm2]", due(3.5), 3.50)
atteso("rhok [daN/m3]", due(385), 385.00)

# The title: " Codice identificativo: " (24 characters) and the name, cut to
# 54: of a 40-character name its first 30 stay.
nome = "ABCDEFGHIJ" * 4
titolo = (" Codice identificativo: " + nome)[:54]
assert titolo == " Codice identificativo: " + "ABCDEFGHIJ" * 3, titolo
atteso("caratteri del nome nel titolo", len(titolo) - 24, 30)
# The steel's class: ": " and the class, cut to 17.
classe = (": " + "S275 JR secondo EN 10025-2")[:17]
assert classe == ": S275 JR secondo", classe
# The timber's class in four cuts: 10, 12, 32, 33.
c = (": " + "GL24h")[:10]
c = (c + " (")[:12]
c = (c + "lamellare omogeneo di abete rosso")[:32]
c = (c + ")")[:33]
assert c == ": GL24h (lamellare omogeneo di a)", c
atteso("caratteri della classe del legno", len(c), 33)


# The combinations' coefficients with one decimal, rounded to the nearest
# from the single the archive holds: 1.35f is 1.35000002...; 0.75f is an
# exact half, printed 0.8 (to the even figure, as the formatter rounds).
def una(x):
    return float(Decimal(repr(singola(x))).quantize(Decimal("0.1"), rounding=ROUND_HALF_UP))


atteso("coefficiente 1.35", una(1.35), 1.4)
atteso("coefficiente 0.75", una(0.75), 0.8)
# 25 combinations in tables of 12: 12, 12 and 1, with the names' column.
atteso("tabelle di 12 combinazioni", -(-25 // 12), 3)
atteso("colonne dell'ultima tabella", 25 - 2 * 12 + 1, 2)
