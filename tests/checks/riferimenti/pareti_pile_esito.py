#!/usr/bin/env python3
"""The run's outcome after the pile rounds of uniform wall bars, and the
place of a rewritten wall's results block (test_pareti_pile_esito.cpp).

Outcome: a run is positive when it was not negative before the walls and
every wall record, as the rounds leave it, passes (or is asked no check).
The rounds check again the storeys S outside their pile's bounds; the
checker of the test fails each of S on its own design and passes it with
the pile's bounds (or the other way round), and may fail one wall outside
S.

Results block: a rewrite takes the old block's place when the new block
fits in it or the old block ends the file, else it goes to the end; the
file never shrinks (a shorter block leaves its tail unused).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_pile_esito.cpp",)

NESSUNO, NEGATIVO, POSITIVO = 0, 1, 2


def corsa(n_pareti, S, forzatura, fallita_fuori, prima):
    """Outcome and failed count of the walls' phase with its pile rounds."""
    esiti = {}
    for k in range(n_pareti):
        ok = True
        if k in S and forzatura == "da_sola":
            ok = False                       # own design, no bounds
        esiti[k] = ok and not (fallita_fuori and k == n_pareti - 1)
    for k in S:                              # the rounds: with the bounds
        esiti[k] = forzatura == "da_sola"
    tutte = all(esiti.values())
    esito = POSITIVO if prima != NEGATIVO and tutte else NEGATIVO
    return esito, sum(1 for v in esiti.values() if not v)


S = {0, 2, 3}
N = 6
casi = [("da_sola", False, NESSUNO), ("con_pila", False, NESSUNO),
        ("da_sola", True, NESSUNO), ("da_sola", False, NEGATIVO)]
attesi = [(POSITIVO, 0), (NEGATIVO, len(S)), (NEGATIVO, 1), (NEGATIVO, 0)]
for (forz, fuori, prima), (e_att, f_att) in zip(casi, attesi):
    e, f = corsa(N, S, forz, fuori, prima)
    assert e == e_att and f == f_att, (forz, fuori, prima, e, f)
# The literal failed counts of the C++ table (the second is |S|, counted
# there from the run).
atteso("falliti, falliscono da sole", corsa(N, S, "da_sola", False, NESSUNO)[1], 0)
atteso("falliti, una fuori dalle pile", corsa(N, S, "da_sola", True, NESSUNO)[1], 1)
atteso("falliti, negativa prima", corsa(N, S, "da_sola", False, NEGATIVO)[1], 0)
# Before the mending the rounds could only turn the outcome negative: the
# first case ended negative although no record failed.
e_prima = NEGATIVO  # the phase's loop had seen S fail
assert e_prima != corsa(N, S, "da_sola", False, NESSUNO)[0]


def riscrivi(blocchi, dim, k, nuovo):
    """blocchi: {record: (offset, length)}; returns the new file length."""
    pos, lung = blocchi[k]
    if nuovo <= lung or pos + lung == dim:
        blocchi[k] = (pos, nuovo)
        return max(dim, pos + nuovo)
    blocchi[k] = (dim, nuovo)
    return dim + nuovo


# Three blocks of 100 bytes as a run leaves them.
b = {0: (0, 100), 1: (100, 100), 2: (200, 100)}
d = 300
d = riscrivi(b, d, 1, 100)
d = riscrivi(b, d, 1, 100)
assert d == 300 and b[1] == (100, 100)       # two rewrites as one, as the run
d = riscrivi(b, d, 1, 120)
assert d == 300 + 120 and b[1] == (300, 120)  # grown: to the end
d = riscrivi(b, d, 1, 100)
assert d == 420 and b[1] == (300, 100)        # at the end, in place
# Before: every rewrite appended, 300 -> 400 -> 500 after two.
assert 300 + 2 * 100 == 500
