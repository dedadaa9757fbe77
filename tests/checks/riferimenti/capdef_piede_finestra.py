#!/usr/bin/env python3
"""Rows of a column's foot-only deformation capacity as the result window
shows them, from the values the assessment writes (test_capdef_piede_finestra).

Chord rotation check of an existing column, Circolare 2019 C8.7.2.3:
S = theta_u / theta_E (capacity over demand), passed when S >= 1 as printed
with two decimals. The record keeps N tension positive (shown compression
positive) and M in daN*cm (shown in daN*m).
"""

# Foot, direction X then Y: N (daN, tension positive), M (daN*cm),
# demand and capacity (rad).
voci = [(-162000.0, 2800000.0, 0.025, 0.020), (-162000.0, 900000.0, 0.004, 0.020)]
for n, m, dom, cap in voci:
    s = cap / dom  # C8.7.2.3: theta_u / theta_E
    print(f"Nsd [daN] {-n:.0f}  Msd [daNm] {m / 100:.2f}  Domanda {dom:.5f}  "
          f"Capacita {cap:.5f}  S {s:.2f}  {'V' if round(s, 2) >= 1 else 'NV'}")
# Nsd [daN] 162000  Msd [daNm] 28000.00  Domanda 0.02500  Capacita 0.02000  S 0.80  NV
# Nsd [daN] 162000  Msd [daNm] 9000.00  Domanda 0.00400  Capacita 0.02000  S 5.00  V
