#!/usr/bin/env python3
"""The one-storey portal's sway mechanism by hand, with the beam's hinges read
at the axial force that holds them (test_pushover.cpp:
TraveNellImpalcatoAlloSforzoNormaleDeiCarichiVerticali,
TraveConRilascioNellImpalcatoAlloSforzoNormaleDeiCarichiVerticali and
TraveSenzaImpalcatoAlloSforzoNormaleDellaSpinta).

Portal L = 500, h = 300 cm, fixed feet, a gravity load of 5000 daN on each
head (column N = -5000 daN, compression negative). Columns 40 x 60 cm with
4 bars of 3.14 cm2 a face at 4 cm from it; the beam 30 x 50 cm with 3 bars
of 1.54 cm2 a face at 4 cm, weaker than the columns: the sway mechanism
hinges the columns' feet and the beam's ends (the upper-bound theorem of
plastic collapse, the ultimate moments of the sections):

    V h = Mc(N + dN) + Mc(N - dN) + Mb(I) + Mb(J),   dN = (Mb(I) + Mb(J)) / L

the beam's shear dN unloading the windward column and loading the leeward
one. The ultimate moment of a section at axial force N: the strain plane
that brings the extreme concrete fibre to ecu2 = 3.5 per mille (NTC 2018
§4.1.2.1.2.1: parabola to ec2 = 2 per mille at fcd = 250 daN/cm2, then
the envelope of the fibre model, linear to 0.2 fcd at ecu2, no tensile
strength), steel elastic-perfectly plastic at fy = 4500 daN/cm2 (NTC 2018
§4.1.2.1.2.2), 400 strips across the depth, the axial strain found by
bisection so that the section carries N.

1. A rigid floor holds the beam at its length: its hinges are read at the
   gravity axial force (NTC 2018 §7.3.4.2, Circolare 2019 C8.7.2), none
   here, whatever compression the floor's restraint of their elongation
   would put into them: Mb = M(0).
2. No floor, the push on the windward head only: the beam carries the
   leeward column's shear to it in compression, Nb = -V_R with
   V_R h = Mc(N - dN) + Mb, and its hinges are read at that force (found
   by fixed-point iteration). Read at N = 0 instead, as a floor's beam, the
   storey would carry the figure of case 1: 7 % less.
"""
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/calcrun/test_pushover.cpp",)

fcd, fy, Es, ec2, ecu2 = 250.0, 4500.0, 2.0e6, 2.0e-3, 3.5e-3
L, h, Ncol = 500.0, 300.0, -5000.0


def sigma_cls(e):
    """Compression positive."""
    return np.where(e <= 0, 0.0,
                    np.where(e <= ec2, fcd * (2 * e / ec2 - (e / ec2) ** 2),
                             np.where(e <= ecu2, fcd * (1 - 0.8 * (e - ec2) / (ecu2 - ec2)), 0.2 * fcd)))


def momento_ultimo(B, H, zb, Ab, N):
    """M (daN cm) at the strain plane e(z) = e0 + k z (compression positive,
    z up) whose top fibre is at ecu2, carrying N (compression negative);
    zb the bars' heights, each of area Ab."""
    n = 400
    z = -H / 2 + (np.arange(n) + 0.5) * H / n
    zb = np.asarray(zb, dtype=float)

    def forze(e0, k):
        sc = sigma_cls(e0 + k * z) * B * H / n
        ss = np.clip(Es * (e0 + k * zb), -fy, fy) * Ab
        return -sc.sum() - ss.sum(), (sc * z).sum() + (ss * zb).sum()

    def e0_per(k):
        lo, hi = -0.2, 0.2
        for _ in range(80):
            mid = 0.5 * (lo + hi)
            if forze(mid, k)[0] > N:
                lo = mid
            else:
                hi = mid
        return 0.5 * (lo + hi)

    klo, khi = 1e-7, 1e-3
    for _ in range(60):
        k = 0.5 * (klo + khi)
        if e0_per(k) + k * H / 2 > ecu2:
            khi = k
        else:
            klo = k
    k = 0.5 * (klo + khi)
    return forze(e0_per(k), k)[1]


z_col = [-26.0] * 4 + [26.0] * 4
z_trave = [-21.0] * 3 + [21.0] * 3


def Mc(N):
    return momento_ultimo(40, 60, z_col, 3.14, N)


def Mb(N):
    return momento_ultimo(30, 50, z_trave, 1.54, N)


# 1. The beam held at its gravity axial force (none).
mb0 = Mb(0.0)
dN = 2 * mb0 / L
V1 = (Mc(Ncol + dN) + Mc(Ncol - dN) + 2 * mb0) / h
print("floor: Mb(0) = %.0f daN cm, dN = %.1f daN, V = %.1f daN" % (mb0, dN, V1))
atteso("V portale impalcato", V1, 26838.8, 1.0)

# 2. No floor, the windward head pushed: the beam in compression by V_R.
Nb = 0.0
for _ in range(8):
    mb = Mb(Nb)
    dN = 2 * mb / L
    mcR, mcL = Mc(Ncol - dN), Mc(Ncol + dN)
    VR = (mcR + mb) / h
    Nb = -VR
V2 = (mcL + mcR + 2 * mb) / h
print("no floor: Nb = %.1f daN, Mb(Nb) = %.0f (%.2f x Mb(0)), V = %.1f daN (%.1f %% above the held beam's)"
      % (Nb, mb, mb / mb0, V2, 100 * (V2 / V1 - 1)))
atteso("V portale senza impalcato", V2, 28884.0, 2.0)
atteso("sforzo normale trave senza impalcato", Nb, -14855.6, 1.0)
