#!/usr/bin/env python3
"""The storey drift test by hand (tests/checks/test_verifica_sld.cpp,
VerificaSLD.RatioTestAndPoundingRelations).

NTC 2018 §7.3.6.1 (and D.M. 2008 §7.3.7.2): the inter-storey drift dr of
the damage limit state must not exceed its limit, dr <= 0.005 h for
infills rigidly tied to the frame: a drift equal to the limit passes.
The program compares the ratio limit / drift with 1 at four decimals
(equal when they differ by less than 0.5e-4); the larger of the two
drifts (X, Y) governs; a zero drift passes, a zero height fails.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_verifica_sld.cpp",)



def passa(lim, dx, dy, h):
    if not h > 0:
        return False, 0.0
    dx = abs(dx) or 1e-16
    dy = abs(dy) or 1e-16
    r = min(lim / dx, lim / dy)
    return r - 1.0 > -0.5e-4, r


H = 320.0
LIM = 0.005 * H          # 1.6 cm
CASI = [
    ('al limite', LIM, 1.6, 0.1, H),
    ('sotto il limite', 1.6016, 1.6, 0.1, H),
    ('oltre il limite di 1/8000', LIM, 1.6002, 0.1, H),
    ('oltre il limite entro la tolleranza', LIM, 1.60005, 0.1, H),
    ('altezza nulla', LIM, 0.1, 0.1, 0.0),
    ('nessuno spostamento', LIM, 0.0, 0.0, H),
]

if __name__ == '__main__':
    for nome, lim, dx, dy, h in CASI:
        ok, r = passa(lim, dx, dy, h)
        print(f"{nome}: ratio {r:.6f} -> {'passes' if ok else 'fails'}")
        atteso("ratio", r, [None, 1.001, 0.999875, None, None, None], 1e-06)
