#!/usr/bin/env python3
"""Hand figures of the stratigraphy and geomorphology sections of the
regional building-data file for tests/modules/sierc/test_sierc.cpp
(SiercFile.FondazionePiuProfondaEStratigrafiaSottoDiEssa and
.CondizioniStratigraficheEFaldaDellaStratigrafiaScelta).

The deepest foundation: depth = height - ground level of its strata column
(cm); in each family only a strictly larger depth replaces the maximum;
beams win over rafts, and both over plinths, on equal depths. The strata
rows: base depth below ground = running sum of thicknesses (m); cu from
daN/cm2 to kPa (1 daN/cm2 = 10 N / 1e-4 m2 = 100 kPa); NSPT truncated.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc.cpp",)

colonne = {
    1: dict(z=20.0, falda=350.0, strati=[("Limo", 250, 12.7, 0.45), ("Argilla", 400, 8.2, 0.80),
                                         ("Ghiaia", 600, 35.0, 0.0)]),
    2: dict(z=0.0, falda=None, strati=[("Sabbia", 1000, 20.0, 0.0)]),
}
predefinita = 2


def piu_profonda(candidati):
    massimi = {"trave": (0.0, None), "platea": (0.0, None), "plinto": (0.0, None)}
    for fam, h, col in candidati:
        col = col if col >= 1 else predefinita
        z = colonne[col]["z"] if col in colonne else 0.0
        p = h - z
        if p > massimi[fam][0]:
            massimi[fam] = (p, col if col in colonne else None)
    m1 = massimi["trave"] if massimi["trave"][0] >= massimi["platea"][0] else massimi["platea"]
    m2 = m1 if m1[0] >= massimi["plinto"][0] else massimi["plinto"]
    return m2[0] / 100.0, m2[1]


casi = {
    "pari": [("trave", 120, 1), ("platea", 100, 2), ("plinto", 100, 2)],
    "plinto piu profondo": [("trave", 120, 1), ("platea", 100, 2), ("plinto", 130, 0)],
    "nessuna": [],
    "sopra il piano": [("trave", 15, 1)],
    "colonna mancante": [("platea", 200, 7), ("trave", 120, 1)],
}
risultati = {nome: piu_profonda(c) for nome, c in casi.items()}
for nome, (d, col) in risultati.items():
    print("%s: D %.2f m, colonna %s" % (nome, d, col))
atteso("D pari [m]", risultati["pari"][0], 1.00)
atteso("D plinto piu profondo [m]", risultati["plinto piu profondo"][0], 1.30)
atteso("D nessuna [m]", risultati["nessuna"][0], 0.00)
atteso("D sopra il piano [m]", risultati["sopra il piano"][0], 0.00)
atteso("D colonna mancante [m]", risultati["colonna mancante"][0], 2.00)
assert [risultati[n][1] for n in casi] == [1, 2, None, None, None]

base = 0.0
basi, cus = [], []
for nome, sp, nspt, cu in colonne[1]["strati"]:
    base += sp
    basi.append(base / 100.0)
    cus.append(cu * 100.0)
    print("%s|%.2f|0|%d|%.2f" % (nome, base / 100.0, int(nspt), cu * 100.0))
atteso("base del limo [m]", basi[0], 2.50)
atteso("base dell'argilla [m]", basi[1], 6.50)
atteso("base della ghiaia [m]", basi[2], 12.50)
atteso("cu del limo [kPa]", cus[0], 45.00, 1e-9)
atteso("cu dell'argilla [kPa]", cus[1], 80.00, 1e-9)
atteso("profondita della falda [m]", colonne[1]["falda"] / 100.0, 3.50)
