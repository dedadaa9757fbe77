#!/usr/bin/env python3
"""Hand values of the ties a storey design keeps in its element result, test_pareti_progetto.cpp
(LegatureNelRisultatoElemento).

The 300 x 30 cm hand wall of pareti_progetto.py (NTC 2018, seismic, the storey
inside the critical height): vertical 14 mm bars, 6 a face in each end band
laid (59.3 - 4.5)/5 = 10.96 cm apart, 6 a face in the web laid 181.4/7 cm apart;
horizontal 8 mm every 10 cm (the confined zones' min(8 phi_v, 10 cm)).

Ties (NTC 2018 §7.4.6.2.4):
- 9 per m2, diameter 6 mm (the least), rows as far apart as the horizontal
  bars;
- outside the confined ends the 9 ties per m2 spread over the bar crossings:
  k = floor(100/sh) floor(100/sv) crossings, floor(k/9) - 1 bars left untied
  between two tied ones (0 when k <= 9);
- in the confined ends a tie holds every other vertical bar and a free bar
  stands at most 15 cm from a held one: one bar left untied when the end rows
  are at most 15 cm apart, none beyond.
The wall sheet's tie table would print horizontal tie spacings (untied + 1)
x the end rows' spacing, rounded (printed, not kept by the test).

The same wall under Eurocode 8 in DCM (12 mm bars, end rows 20 cm apart in its
45 cm confined ends, pareti_zone_confinate.py,
horizontal bars min(8 x 1.2, 10) = 9.6 cm): 6 ties per m2 over the end rows'
crossings.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_progetto.cpp",)


def non_legate(n, sv, sh):
    k = (math.floor(100 / sh) if sh > 0 else 0) * (math.floor(100 / sv) if sv > 0 else 0)
    return k // n - 1 if k > n else 0


def non_legate_confinate(sv):
    return 1 if sv <= 15 else 0


# NTC 2018 hand wall
sv_end = (59.3 - 4.5) / 5
sv_web = 181.4 / 7
sh = min(8 * 14 / 10, 10.0)
n = 9
nn = non_legate(n, sv_web, sh)
nc = non_legate_confinate(sv_end)
print(f"NTC: ties {n}/m2 phi 6, rows {sh} cm; untied web {nn}, confined {nc}")
atteso("ties per m2", n, 9)
atteso("vertical spacing of the ties", sh, 10.0)
atteso("untied, web", nn, 2)
atteso("untied, confined ends", nc, 1)
tab_nc = round((nn + 1) * sv_end)
tab_c = round((nc + 1) * sv_end)
print(f"sheet: Non Conf {tab_nc} {round(sh)}, Conf {tab_c} {round(sh)}")
# edge of the 15 cm rule
atteso("untied, rows 15 apart", non_legate_confinate(15.0), 1)
atteso("untied, rows 15.1 apart", non_legate_confinate(15.1), 0)

# Eurocode 8 DCM
sv_ec = 20.0
sh_ec = min(8 * 12 / 10, 10.0)
nc_ec = non_legate(6, sv_ec, sh_ec)
print(f"EC8: rows {sh_ec}, crossings {math.floor(100 / sh_ec) * math.floor(100 / sv_ec)}, untied {nc_ec}")
atteso("EC8 untied, confined ends", nc_ec, 7)
atteso("EC8 ties per m2", 6, 6)
