#!/usr/bin/env python3
"""Hand figures of the floor model's default combinations
(tests/modules/pendrel/test_pdl_modello.cpp).

Partial factors of NTC 2018 Tab. 2.6.I (STR): gamma_G1 1.3, gamma_G2 1.5,
gamma_Q 1.5; combination factors of category A of Tab. 2.5.I: psi0 0.7,
psi1 0.5, psi2 0.3. The lists (NTC 2018 2.5.3): the fundamental one with
the floor's Q leading and every other variable action at psi0 x its factor,
then each added action leading in turn; the frequent one with the leading
action at psi1 (0.2 for the added kinds) and the others at psi2; the
quasi-permanent one with every variable action at psi2 (0.6 and 0.5 for the
added kinds 2 and 4); the two seismic combinations (NTC 2018 2.5.3
(2.5.5)) G1 + G2 + psi2 Q +/- E. No list numbers more than 99 combinations.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_modello.cpp",)

gG1, gG2, gQ = 1.3, 1.5, 1.5
psi0, psi1, psi2 = 0.7, 0.5, 0.3
atteso("gamma G1", gG1, 1.3)
atteso("gamma Q", gQ, 1.5)
atteso("Q sismica", psi2, 0.3)
# One kind-2 (accompanying 0.6) and one kind-4 (accompanying 0.5) action.
atteso("A2 accompagnante", 0.6 * gQ, 0.9, 1e-9)
atteso("A4 accompagnante", 0.5 * gQ, 0.75, 1e-9)
atteso("Q accompagnante", psi0 * gQ, 1.05, 1e-9)
c2 = c4 = 1
atteso("SLU", min(99, 1 + 3 * c2 * c4), 4)
atteso("SLU aggiunte", 3 * c2 * c4, 3)
atteso("frequenti", min(99, 1 + c4 + c2), 3)
atteso("quasi permanenti", min(99, 1 + c4 * c2), 2)
c2 = c4 = 10
atteso("SLU dieci", min(99, 1 + 3 * c2 * c4), 99)
atteso("frequenti dieci", min(99, 1 + c4 + c2), 21)
# Load pattern: gamma_Q Q on 1 m of strip, Q = 500 daN/m2.
atteso("carico alternato", gQ * 500 * 1.0, 750.0)

# Patterns of n supported span ends past the first support: one pattern
# (every span loaded) when n is 1, else the two chessboards and one hogging
# pattern per inner support, n + 1 (EN 1990 6.1(2), NTC 2018 2.5.3). Two
# spans on pins: n = 2; a middle spring with no vertical stiffness is no
# support, n = 1; the fixed combinations of the ultimate list are the
# fundamental one and one per pattern.
def schemi(n):
    return 1 if n == 1 else n + 1


for n in (1, 2, 1):
    F = schemi(n)
    atteso("schemi alternati", F, [1, 3, 1])
    atteso("azioni fisse", 3 + F, [4, 6, 4])
    atteso("combinazioni SLU fisse", 1 + F, [2, 4, 2])

# A 4 m span and a 1.5 m overhang whose tip is held only horizontally, read
# from a file written before that tip took the seismic action: n = 2 (the
# pin and the strip's end), three patterns, 3 + 3 fixed actions and 1 + 3
# fixed ultimate combinations; the seismic action adds its row after Q
# (index 3) and the pair G1 + G2 + psi2 Q +/- E (NTC 2018 2.5.3 (2.5.5)):
# 6 fixed ultimate combinations, the engineer's two (5 and 6) move to 7 and
# 8, each coefficient of an action after Q one row down (pattern 1 from row
# 3 to 4, his own action from 6 to 7), none on the seismic row; the
# characteristic list (1) has no seismic combination: his stays number 2.
F = schemi(2)
atteso("schemi sbalzo", F, 3)
atteso("azioni fisse sbalzo", 3 + F, 6)
atteso("SLU fisse sbalzo", 1 + F, 4)
atteso("SLU fisse con sisma", 1 + 2 + F, 6)
atteso("prima combinazione utente con sisma", 1 + 2 + F + 1, 7)
atteso("riga dell'azione utente con sisma", 3 + 1 + F, 7)
