#!/usr/bin/env python3
"""Rows of a column's foot-only deformation capacity as the result window
shows them, from the values the assessment writes (test_capdef_piede_finestra).

Chord rotation check of an existing column, Circolare 2019 C8.7.2.3:
S = theta_u / theta_E (capacity over demand), passed when S >= 1 as printed
with two decimals. The record keeps N tension positive (shown compression
positive) and M in daN*cm (shown in daN*m).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_capdef_piede_finestra.cpp",)


# Foot, direction X then Y: N (daN, tension positive), M (daN*cm),
# demand and capacity (rad).
voci = [(-162000.0, 2800000.0, 0.025, 0.020), (-162000.0, 900000.0, 0.004, 0.020)]
for n, m, dom, cap in voci:
    s = cap / dom  # C8.7.2.3: theta_u / theta_E
    print(f"Nsd [daN] {-n:.0f}  Msd [daNm] {m / 100:.2f}  Domanda {dom:.5f}  "
          f"Capacita {cap:.5f}  S {s:.2f}  {'V' if round(s, 2) >= 1 else 'NV'}")
    atteso("Msd [daNm]", m / 100, [28000, 9000], 0.028)
    atteso("S", s, [0.8, None], 1e-06)
# Nsd [daN] 162000  Msd [daNm] 28000.00  Domanda 0.02500  Capacita 0.02000  S 0.80  NV
# Nsd [daN] 162000  Msd [daNm] 9000.00  Domanda 0.00400  Capacita 0.02000  S 5.00  V
