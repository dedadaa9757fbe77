#!/usr/bin/env python3
"""Hand figures of RisultatiPareti.AltezzaQuotaEAssialeDelloStrato.

The layer of a designed wall of the walls example (two storeys of 3.00 m
standing on the raft at level 0): height 300 cm, foot at 0 (storey 1) and
300 (storey 2).

The normalised axial force of a dissipative wall, NTC 2018 §7.4.4.5.2.1
(EN 1998-1 5.4.3.4.1(2), 5.5.3.4.2(1)): nu_d = N_Ed / (A_c f_cd) at most
0.40 in CD"B" and 0.35 in CD"A"; the outcome shown as the limit over nu_d
(the record keeps nu_d as a single, so 0.40 in the record reads 1.00).
"""
import os as _os
import struct
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_risultati_pareti.cpp",)


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


if __name__ == "__main__":
    h = 300.0
    for piano in (1, 2):
        print("storey %d: height %.0f, foot %.0f" % (piano, h, h * (piano - 1)))
    atteso("storey height", h, 300.0)
    fattori = []
    for lim, nu in [(0.40, 0.25), (0.40, 0.50), (0.40, 0.40), (0.35, 0.38)]:
        s = lim / single(nu)
        print("limit %.2f / nu_d %.2f = %.4f -> %.2f %s" % (lim, nu, s, s, "V" if round(s, 2) >= 1 else "NV"))
        fattori.append(round(s, 2))
        atteso("limit / nu_d", round(s, 2), [1.60, 0.80, 1.00, 0.92], 1e-9)
