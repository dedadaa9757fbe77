#!/usr/bin/env python3
"""Hand figures of the deep-foundation soil table F1_GEO_PRO of the DORAR.CA
filing (tests/modules/dorarca/test_dorarca.cpp,
DorarCATabelle.FondazioniProfondePerQuotaDeiPali).

Pile heads at the node's level less the cap's height; levels within 1 cm
are one; rows from the lowest (LIVELLO -n) up, Z in m; each level takes the
pile soil values (NTC 2018 6.4.3, the pile's bearing-capacity check) of its
checked plinth with the least pile safety factor, a level without one those
of the level below.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca.cpp",)

H = 100.0
nodi = {"a": -50.0, "b": -200.0, "c": -50.4}
teste = {k: z - H for k, z in nodi.items()}
atteso("testa dei pali a [cm]", teste["a"], -150, 1e-9)
atteso("testa dei pali b [cm]", teste["b"], -300, 1e-9)
atteso("c nella quota di a", 1 if abs(teste["c"] - teste["a"]) < 1 else 0, 1, 0)
atteso("-151 è un'altra quota", 1 if abs(-151 - (-150)) < 1 else 0, 0, 0)
quote = sorted({teste["a"], teste["b"]})
for p, z in enumerate(quote):
    atteso("LIVELLO", p - len(quote), [-2, -1], 0)
    atteso("Z [m]", round(z / 100, 2), [-3.00, -1.50], 1e-9)
# Level -150: plinths a (factor 2.5) and c (1.8): c's values.
atteso("fattore minore della quota -150", min(2.5, 1.8), 1.8, 1e-12)
