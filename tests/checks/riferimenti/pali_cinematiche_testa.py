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
    # Valid: D 60, L 1000, Kh 0.5 daN/cm3, Ep 314 000 daN/cm2, T 5 000 daN, ag 0.25 g.
    for caso in [(5000, 60, 1000, 0.5, 314000, 0.25), (2000, 60, 1000, 0.5, 314000, 0.25),
                 (5000, 60, 1000, 400, 314000, 0.25),
                 # The cap of test_pali_cinematiche (Kh 2, D 60, L 1500, Ep 300 000, ag 0): the
                 # piles' shears 40 000 / 4 along X and 30 000 / 4 along Y.
                 (10000, 60, 1500, 2, 300000, 0.0), (7500, 60, 1500, 2, 300000, 0.0),
                 (5000, 60, 1500, 400, 300000, 0.0)]:
        den, Ph, M = spinta(*caso)
        print("T %g Kh %g: den %.9f Ph %s MomPh %s" % (caso[0], caso[3], den, Ph and "%.6f" % Ph, M and "%.6f" % M))
    print("camicia 1200, 60, 12: %g" % camicia(1200, 60, 12))
    print("camicia 1200, 100, 12: %g" % camicia(1200, 100, 12))
    print("camicia 900, 80, 16: %g" % camicia(900, 80, 16))
