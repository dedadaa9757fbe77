#!/usr/bin/env python3
"""Hand reference of PortanzaSismicaFondazioni.PressioneAssegnata* (tests/
checks/test_portanza_sismica_fondazioni.cpp): a design bearing pressure
typed by the engineer (no strata) under the seismic combinations.

The typed value is the design resistance of the static combinations of the
set it is given for: qd = qk / gamma_R,stat, gamma_R,stat of NTC 2008
§6.4.2.1 Tab. 6.4.I (approach 1, combination 1, set R1: 1.0; approach 2,
set R3: 2.3). The seismic combinations take M1 and gamma_R,E = 2.3 on the
bearing capacity (NTC 2008 §7.11.5.3.1, NTC 2018 §7.11.5.3.1 Tab. 7.11.II),
so on the same characteristic resistance qk:
    qd,E = qd * gamma_R,stat / gamma_R,E.
Pressures are rounded to two decimals as the check rounds them (its
Arrotonda2); the design load takes the unrounded pressure.

Plinth: the footing of portanza_sismica_fondazioni.py (400 x 400 cm; G =
84 675 daN; static A1 N = 1.3 G, A2 N = G, both centred; seismic rows N =
G with e = 26.6715 cm along one side), typed qlimd 3.00 daN/cm2 (SLV A1,
long term) and 2.00 (SLV A2). Rd = B' L' qd, S = Rd / N, B' = B - 2 e.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_portanza_sismica_fondazioni.cpp",)


def r2(x):
    return round(x + 1e-12, 2)


G = 84675.0
B = L = 400.0
e = 26.6715
qA1, qA2 = 3.00, 2.00
gR_R1, gR_R3, gR_E = 1.0, 2.3, 2.3

# Approach 1 (NTC 2008): static rows as typed.
Rd1 = B * L * qA1
S1 = r2(Rd1 / (1.3 * G))
Rd2 = B * L * qA2
S2 = r2(Rd2 / G)
print("static A1 S", S1)
atteso("plinto A2 statica S", S2, 3.78, 1e-9)
# Seismic rows: the A1 value (made for R1) over the seismic gamma_R.
# The printed qd is rounded; the load takes the unrounded value.
qE = qA1 * gR_R1 / gR_E
atteso("plinto qd sismica", r2(qE), 1.30, 1e-9)
RdE = r2((B - 2 * e) * L * qE)
SE = r2(RdE / G)
atteso("plinto sismica Rd daN", RdE, 180864.49, 0.05)
atteso("plinto sismica S", SE, 2.14, 1e-9)
# Before: the typed 3.00 taken as it is on the seismic rows.
SV = r2((B - 2 * e) * L * qA1 / G)
print("seismic before S", SV, "(unsafe: the static A2 3.78 governed)")
# A typed A1 value of 8.00: the seismic rows (3.48 daN/cm2, S 5.70) do not
# govern, the static A2 row (3.78) does.
qE8 = 8.0 * gR_R1 / gR_E
print("seismic qd with 8.00", qE8, "S", r2(r2((B - 2 * e) * L * qE8) / G))
assert r2(r2((B - 2 * e) * L * qE8) / G) > S2

# Approach 2: the static set R3 has the seismic value, the typed pressure
# stands as it is; the envelope's governing row pairs N = 1.3 G with the
# seismic moment (e = M / (1.3 G)).
M = e * G
Rd_a2 = (B - 2 * M / (1.3 * G)) * L * r2(qA1 * gR_R3 / gR_E)
atteso("plinto approccio 2 S", r2(Rd_a2 / (1.3 * G)), 3.91, 1e-9)

# Foundation beam span (the section of TraveStaticaESismica): pressures
# static A1 2.00, static A2 1.20, seismic 1.55 daN/cm2, approach 1.
atteso("trave A1 statica S", r2(qA1 / 2.00), 1.50, 1e-9)
atteso("trave A2 statica S", r2(qA2 / 1.20), 1.67, 1e-9)
qEt = r2(qA1 * gR_R1 / gR_E)
atteso("trave sismica qd", qEt, 1.30, 1e-9)
atteso("trave sismica S", r2(qEt / 1.55), 0.84, 1e-9)
print("beam seismic before S", r2(qA1 / 1.55))
