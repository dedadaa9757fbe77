#!/usr/bin/env python3
"""The run's outcome after the beam spans' second check with the bars
their beam lines lay (test_campate_seconda_verifica_esito.cpp).

A run is positive after the spans when it was not negative before them and
every span record, as the second check leaves it, passes (or is asked no
check). The test's checker turns the outcome of the spans S checked a
second time: each fails the first check and passes the second (or the
other way round), and one of S may fail both.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_campate_seconda_verifica_esito.cpp",)

NESSUNO, NEGATIVO, POSITIVO = 0, 1, 2


def corsa(n_campate, S, forzatura, una_fallita, prima=NESSUNO):
    """Outcome and failed count of the spans once the second check ends."""
    esiti = {}
    for k in range(n_campate):               # the first check
        esiti[k] = not (k in S and forzatura == "da_sola")
    for k in S:                              # the second, with the laid bars
        esiti[k] = forzatura == "da_sola"
    if una_fallita:
        esiti[min(S)] = False                # fails both checks
    esito = POSITIVO if prima != NEGATIVO and all(esiti.values()) else NEGATIVO
    return esito, sum(1 for v in esiti.values() if not v)


S = {0, 1, 3}
N = 5
casi = [("da_sola", False), ("con_posate", False), ("da_sola", True)]
attesi = [(POSITIVO, 0), (NEGATIVO, len(S)), (NEGATIVO, 1)]
for (forz, una), (e_att, f_att) in zip(casi, attesi):
    e, f = corsa(N, S, forz, una)
    assert e == e_att and f == f_att, (forz, una, e, f)
# A run negative before the spans stays negative.
assert corsa(N, S, "da_sola", False, NEGATIVO)[0] == NEGATIVO
# The literal failed counts of the C++ table (the second is |S|, counted
# there from the run).
atteso("falliti, falliscono la prima", corsa(N, S, "da_sola", False)[1], 0)
atteso("falliti, una in entrambe", corsa(N, S, "da_sola", True)[1], 1)
# Before the mending the second check could only turn the outcome
# negative: the first case ended negative although no record failed.
e_prima = NEGATIVO  # the phase's loop had seen S fail
assert e_prima != corsa(N, S, "da_sola", False)[0]
