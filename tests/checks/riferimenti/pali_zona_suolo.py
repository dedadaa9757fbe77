#!/usr/bin/env python3
"""Seismic data of a pile's lateral capacity under the codes that classify
the site by zone and soil category (OPCM 3274 of 2003).

OPCM 3274 §3.2.1, table of the zones: ag/g = 0.35 (zone 1), 0.25 (2),
0.15 (3), 0.05 (4). Zone 4 had no seismic design under the allowable-stress
method of the older decree (D.M. 16/01/1996, zones of seismic degree 12, 9
and 6 only), so its acceleration is 0 there.

OPCM 3274 §3.2.3, soil factor S of the elastic spectrum: A 1.0; B, C, E 1.25;
D 1.35. S1 and S2 need a study of the site: the largest value of the table
is taken. A site with no category: rock, 1.0. The allowable-stress method has
no soil factor: 1.0.

The seismic passive coefficient of the lateral capacity uses kh = S·ag/2:
zone 2 on soil D gives kh = 1.35·0.25/2 = 0.16875.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pali_broms.cpp",)

ZONE = {1: 0.35, 2: 0.25, 3: 0.15, 4: 0.05}
SUOLO = {1: 1.0, 2: 1.25, 3: 1.25, 4: 1.35, 5: 1.25, 6: 1.35}


def ag(zona, ta):
    if ta and zona == 4:
        return 0.0
    return ZONE.get(zona, 0.0)


def S(categoria, ta):
    return 1.0 if ta else SUOLO.get(categoria, 1.0)


if __name__ == "__main__":
    for z, ta in [(1, 0), (2, 0), (3, 0), (4, 0), (0, 0), (5, 0), (1, 1), (3, 1), (4, 1)]:
        print(f"zona {z} ta={ta}: ag = {ag(z, ta)}")
        atteso(f"ag zona {z} ta={ta}", ag(z, ta), [0.35, 0.25, 0.15, 0.05, 0.0, 0.0, 0.35, 0.15, 0.0])
    for c, ta in [(1, 0), (2, 0), (3, 0), (4, 0), (5, 0), (6, 0), (0, 0), (4, 1), (2, 1)]:
        print(f"categoria {c} ta={ta}: S = {S(c, ta)}")
        atteso(f"S categoria {c} ta={ta}", S(c, ta), [1.0, 1.25, 1.25, 1.35, 1.25, 1.35, 1.0, 1.0, 1.0])
    print(f"kh zona 2, suolo D: {S(4, 0) * ag(2, 0) / 2:.5f}")
