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

    # ------------------------------------------------------------------
    # Why the push is reported beside the checks and not added to the head
    # actions of the Winkler analysis (T' = T + sgn(T) Ph, M' = M + sgn(M)
    # MomPh). Whatever the units, Ph / T is the dimensionless
    #     Ph / T = q / (288 den),   q = Kh D L^4 / EJ = 4 (L / lambda)^4,
    # lambda = (4 EJ / (Kh D))^(1/4) the pile's characteristic length: only
    # the denominator changes with the units (its 0.01 D Kh L^3 / EJ is not
    # dimensionless: 1/cm here). y is the sway of a beam of length L with no
    # soil at all (T L^3 / 12 EJ), so the push grows with the fourth power
    # of the pile's slenderness and exceeds the head shear for every pile
    # longer than about 2.9 lambda, the long piles of the Winkler solution;
    # yet the soil's whole reaction on a pile loaded at its head balances
    # that head shear (equilibrium). Hetenyi's long pile with its head held
    # by the cap (NTC 2018 C7.11.5.3.2 asks the kinematic bending from the
    # soil's free-field deformation, checked at the interfaces):
    #     y0 = T beta / k,  k = Kh D, beta = 1 / lambda,
    #     p(z) = k y0 e^(-beta z) (cos beta z + sin beta z).
    def rapporto(D, L, Kh, Ep):
        EJ = math.pi * Ep * D ** 4 / 64
        q = Kh * D * L ** 4 / EJ
        den = 1 - 0.01 * D * Kh * L ** 3 / EJ
        lam = (4 * EJ / (Kh * D)) ** 0.25
        return q, den, lam, q / (288 * den)

    # The cap of the tests: D 60, L 1500, Kh 2, Ep 300 000, T 10 000 daN.
    q, den, lam, r = rapporto(60, 1500, 2, 300000)
    print(f"q = {q:.4f}, L / lambda = {1500 / lam:.4f}")
    atteso("lambda capo", lam, 282.4189, 1e-3)
    atteso("Ph/T capo", r, 11.2921, 1e-4)
    atteso("Ph capo da Ph/T", r * 10000, 112920.5138, 1e-3)
    EJ = math.pi * 300000 * 60 ** 4 / 64
    y = 1500 ** 3 * 10000 / (12 * EJ) / den
    atteso("y della formula", y, 15.0561, 1e-4)
    k, beta = 2 * 60, 1 / lam
    y0 = 10000 * beta / k
    atteso("y0 Hetenyi", y0, 0.295070, 1e-6)
    # The soil's reaction over the top L/16 (the formula's strip), by the
    # closed form of the integral of e^(-bz)(cos bz + sin bz): (1 - e^(-bz) cos bz) / b.
    z = 1500 / 16
    R = k * y0 * (1 - math.exp(-beta * z) * math.cos(beta * z)) / beta
    print(f"soil reaction over the top L/16: {R:.1f} daN (0.32 T), the formula's push {r * 10000:.1f}")
    # Over the whole pile it balances the head shear.
    assert abs(k * y0 / beta - 10000) < 1e-6
    # In metres (D 0.6, L 15, Kh 2e6 daN/m3, EJ in daN m2) the denominator
    # is 1 - 0.01 q / 15 = -1.122: out of range for this cap, and for
    # every pile with q > 100 L[m].
    print(f"denominator in metres: {1 - 0.01 * q / 15:.6f}")
    assert 1 - 0.01 * q / 15 < 0
    # The micropile of the tests: borehole D 20, L 1200, Kh 2, grout Ec
    # 300 000 (its Winkler stiffness), head shear 1 500 daN: the push would
    # be 173 times the shear, the sway 1.30 m.
    q, den, lam, r = rapporto(20, 1200, 2, 300000)
    atteso("lambda micropalo", lam, 123.8947, 1e-3)
    atteso("denominatore micropalo", den, 0.706646, 1e-6)
    atteso("Ph/T micropalo", r, 172.9735, 1e-3)
    EJm = math.pi * 300000 * 20 ** 4 / 64
    atteso("y micropalo", 1200 ** 3 * 1500 / (12 * EJm) / den, 129.7302, 1e-3)
