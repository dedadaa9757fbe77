"""Picking view of the SI-ERC members: pick codes and drawn colours.

Not a structural figure: the codes and colours are the picking view's own
conventions (beams 0..99 999, columns from 100 000, walls from 200 000,
column lines from 800 000; kind colours from the kind table; members that
cannot be picked dark grey 48, drawn at 0.7 opacity outside the picking
mode; in the picking mode each member shortened by a tenth at both ends).
Outside the picking mode the slabs stand as grey 48 context at the same
0.7 opacity, never picked; the nodes' view draws every node white with no
code; a wall with openings in the solid view covers its length times its
height less the openings' B x H.
(tests/modules/sierc/test_sierc_esempi.cpp, SiercVistaScelta.ScenaCodiciEFiloDeiPilastri,
SiercVistaScelta.FiltroPianiETelaiContestoENodi, SiercVistaScelta.PareteConApertureNellaVistaSolida)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc_esempi.cpp",)

BASI = {"Travi": 0, "Pilastri": 100000, "Pareti": 200000, "Colonna": 800000}


def codice(famiglia, numero):
    return BASI[famiglia] + numero


def argb(r, g, b, a=255):
    return (a << 24) | (r << 16) | (g << 8) | b


def accorcia(x1, x2):
    d = (x2 - x1) / 10
    return x1 + d, x2 - d


atteso("codice della trave 12", codice("Travi", 12), 12, 0)
atteso("codice del pilastro 7", codice("Pilastri", 7), 100007, 0)
atteso("codice della parete 3", codice("Pareti", 3), 200003, 0)
atteso("codice della colonna del nodo 5", codice("Colonna", 5), 800005, 0)
atteso("colore del tipo 7 (41, 79, 141)", argb(41, 79, 141), 0xFF294F8D, 0)
atteso("grigio 48 a opacita 0.7", argb(48, 48, 48, int(0.7 * 255 + 0.5)), 0xB3303030, 0)
atteso("nodi bianchi (255, 255, 255)", argb(255, 255, 255), 0xFFFFFFFF, 0)
atteso("contesto dei solai, grigio 48 a opacita 0.7", argb(48, 48, 48, int(0.7 * 255 + 0.5)), 0xB3303030, 0)

