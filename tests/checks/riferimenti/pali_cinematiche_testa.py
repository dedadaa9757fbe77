#!/usr/bin/env python3
"""Kinematic push of the soil on a pile head, by hand.

The head displacement of a pile on Winkler springs under a head shear T,
amplified by the soil's own stiffness against the shaft's:
    EJ = pi * Ep * D^4 / 64
    y  = L^3 * |T| / (12 EJ) / (1 - 0.01 D Kh L^3 / EJ)
    Ph = y * L / 16 * gammaI * (2/3 D) * Kh            [daN]
    MomPh = ag * gammaI * 6/12 * L * Ph                [daN cm]
(gammaI = 1 under NTC 2008/2018 §3.2.1: the importance enters through the
return period of ag). The expression holds only while its denominator is
positive: at or below 0 the displacement is infinite or of the wrong sign,
the push is left out and the interface moments (Nikolaou 2001, NTC 2018
§7.11.5.3.2) govern.

Also the casing of a micropile: L + max(Hfond - 20, trunc(41 fi / 10)) cm.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pali_cinematiche.cpp",)


def spinta(T, D, L, Kh, Ep, ag, gI=1.0):
    EJ = math.pi * Ep * D ** 4 / 64
    den = 1 - 0.01 * D * Kh * L ** 3 / EJ
    if den <= 0:
        return den, None, None
    y = L ** 3 * abs(T) / (12 * EJ) / den
    Ph = y * L / 16 * gI * (2 / 3 * D) * Kh
    return den, Ph, ag * gI * 6 / 12 * L * Ph


def camicia(L, Hfond, fi):
    return L + max(Hfond - 20, math.trunc(41 * fi / 10))


if __name__ == "__main__":
    # Valid: D 60, L 1000, Kh 0.5 daN/cm3, Ep 314 000 daN/cm2, ag 0.25 g; T 5 000 and 2 000 daN.
    den, Ph, M = spinta(5000, 60, 1000, 0.5, 314000, 0.25)
    atteso("denominatore", den, 0.998498184, 1e-9)
    atteso("Ph T 5000", Ph, 2611.240925, 1e-6)
    atteso("MomPh T 5000", M, 326405.115583, 1e-6)
    den, Ph, M = spinta(2000, 60, 1000, 0.5, 314000, 0.25)
    atteso("Ph T 2000", Ph, 1044.496370, 1e-6)
    atteso("MomPh T 2000", M, 130562.046233, 1e-6)
    # Out of range: Kh 400, the denominator below zero, no push.
    den, Ph, M = spinta(5000, 60, 1000, 400, 314000, 0.25)
    atteso("denominatore fuori campo", den, -0.201452743, 1e-9)
    assert den <= 0 and Ph is None, den
    # The cap of test_pali_cinematiche (Kh 2, D 60, L 1500, Ep 300 000, ag 0): the
    # piles' shears 40 000 / 4 along X and 30 000 / 4 along Y.
    den, Ph, M = spinta(10000, 60, 1500, 2, 300000, 0.0)
    atteso("denominatore capo", den, 0.978779341, 1e-9)
    atteso("PhX capo", Ph, 112920.5138, 1e-4)
    den, Ph, M = spinta(7500, 60, 1500, 2, 300000, 0.0)
    atteso("PhY capo", Ph, 84690.3853, 1e-4)
    den, Ph, M = spinta(5000, 60, 1500, 400, 300000, 0.0)
    assert den <= 0 and Ph is None, den
    atteso("camicia 1200, 60, 12", camicia(1200, 60, 12), 1249, 0)
    atteso("camicia 1200, 100, 12", camicia(1200, 100, 12), 1280, 0)
    atteso("camicia 900, 80, 16", camicia(900, 80, 16), 965, 0)
