"""How many stirrups a span's zones lay (tests/checks/test_distinte_ferri.cpp,
NumeroStaffePerZone and StaffeDelleCampateContateEFuseConLaTrasposta).

A span's stirrups run over its clear length (the members between the
support faces, along them), in up to three zones each of its own asked
spacing s: the end zones keep their lengths from their support, the middle
one takes the rest. In a zone of length L the stirrups are evenly spaced at
L / m, m = ceil(L/s) the fewest spaces that keep L / m at or under s (the
largest spacing of NTC 2018 §4.1.6.1.1 and §7.4.6.2.1 the check took; an
exact fit within 1e-6 L keeps its count); a stirrup stands at each end of the clear length and where
two zones meet, once. So the span holds the sum of its zones' spaces plus
one stirrup (the fence-post count the elevation draws; a count of each
zone's length over its spacing plus two for the ends, as the schedule
counted, lays one stirrup more than the elevation draws in every span).
Units mm.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_distinte_ferri.cpp",)


def spazi(L, s):
    return max(1, math.ceil((L - 1e-6 * L) / s))


def staffe(zone, luce):
    """zone: (spacing, length) from the span's start as the record holds
    them; the last zone runs to the end of the clear length, a middle zone
    between two end zones takes what they leave."""
    if any(s <= 0 for s, _ in zone):
        return 0
    lung = [l for _, l in zone]
    if len(zone) == 3:
        lung[1] = luce - lung[0] - lung[2]
    else:
        lung[-1] = luce - sum(lung[:-1])
    return sum(spazi(L, s) for (s, _), L in zip(zone, lung)) + 1


# One zone over 4800 at 100: 48 spaces, 49 stirrups (the schedule said 50).
atteso("una zona", staffe([(100, 4800)], 4800), 49)
# 1250 at 100 -> 13 spaces of 96.15 (12 of 104.17 would be wider); the rest
# 3550 at 200 -> 18 spaces of 197.2: 32 stirrups.
atteso("due zone", staffe([(100, 1250), (200, 3550)], 4800), 32)
# 1000 at 100 at each end (10 spaces), 2800 at 200 between (14): 35.
atteso("tre zone", staffe([(100, 1000), (200, 2800), (100, 1000)], 4800), 35)
atteso("senza passo", staffe([(0, 4800)], 4800), 0)
# The example's two spans rewritten with 40 cm supports: 5200 - 400 = 4800
# and 3200 - 400 = 2800 at 100: 49 + 29 stirrups in the schedule's entry.
atteso("due campate", staffe([(100, 4800)], 4800) + staffe([(100, 2800)], 2800), 78)
