#!/usr/bin/env python3
"""Rows of the operational limit's (SLO) chord rotation of a regular wall's
pier as the result window shows them, from the values the assessment writes
into the pier's entry of the collapse block (test_risultati_pareti).

Circolare 2019 C8.7.2.3: the assessment sets the pier's chord-rotation
demand at the operational limit against its rotation at yield theta_y;
S = theta_y / theta_E, passed when S >= 1 as printed with two decimals. The
record keeps M in daN*cm (shown in daN*m).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_risultati_pareti.cpp",)

# Head then foot: N (daN, compression positive), M (daN*cm), demand and
# capacity theta_y (rad).
voci = [("Testa", 45000.0, 8000000.0, 0.0012, 0.0025), ("Piede", 46000.0, 11000000.0, 0.0030, 0.0025)]
for nome, n, m, dom, cap in voci:
    s = cap / dom
    print(f"{nome}: Nsd [daN] {n:.0f}  Msd [daNm] {m / 100:.2f}  Domanda {dom:.5f}  "
          f"Capacita {cap:.5f}  S {s:.2f}  {'V' if round(s, 2) >= 1 else 'NV'}")
    atteso("Msd [daNm]", m / 100, [80000, 110000], 1e-9)
    atteso("S", round(s, 2), [2.08, 0.83], 1e-9)
# Testa: Nsd [daN] 45000  Msd [daNm] 80000.00  Domanda 0.00120  Capacita 0.00250  S 2.08  V
# Piede: Nsd [daN] 46000  Msd [daNm] 110000.00  Domanda 0.00300  Capacita 0.00250  S 0.83  NV
