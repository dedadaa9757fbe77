#!/usr/bin/env python3
"""Least and largest resisting moments of a column end over its axial-force
range, and the joint's hierarchy ratio from them (test_nodi_minimi_pilastri.cpp).

Section 40 x 40 cm, C25/30, B450C, 8 bars of 16 mm (corners and mid-sides,
axes 4 cm from the faces). Ultimate resistance of a section under bending
and axial force, NTC 2018 4.1.2.3.4.1: plane sections, no concrete tension,
concrete parabola-rectangle 4.1.2.1.2.1 (eps_c2 = 2 per mille, eps_cu = 3.5
per mille, fcd = 0.85 fck / 1.5), steel elastic-perfectly plastic to
eps_ud = 67.5 per mille (fyd = fyk / 1.15). The stress block (0.8 x, fcd)
is printed beside as a cross-check: it must lie within about 2 %.
The axial force of the end runs from 200 kN to 1500 kN of compression: the
domain of a section is convex, so over the range the least moment is at one
end of it (EN 1998-1 4.4.2.3(4)).
Units daN, cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_nodi_colonne_composte.cpp", "tests/checks/test_nodi_minimi_pilastri.cpp")

import math

import numpy as np

b = h = 40.0
fck = 250.0
fcd = 0.85 * fck / 1.5
fyd = 4500.0 / 1.15
Es = 2.0e6
ec2, ecu, eud = 0.002, 0.0035, 0.0675
A16 = math.pi * 1.6 ** 2 / 4
# bars: depth from the compressed face (about x) and their count
file_ferri = [(4.0, 3), (20.0, 2), (36.0, 3)]


def sigma_s(e):
    return max(-fyd, min(fyd, Es * e))


def forze(curv, e_top, blocco=False, x=None):
    """N (compression +) and M about the centroid of a strain plane
    e(y) = e_top - curv * y, y from the compressed face."""
    n = 4000
    dy = h / n
    # the strips as arrays, summed from the compressed face as the strip
    # loop adds them
    y = (np.arange(n, dtype=float) + 0.5) * dy
    if blocco:
        s = np.where(y <= 0.8 * x, fcd, 0.0) if x is not None else np.zeros(n)
    else:
        e = e_top - curv * y
        r = e / ec2
        s = np.where(e <= 0, 0.0, np.where(e < ec2, fcd * (2 * r - r * r), fcd))
    F = s * b * dy
    N = somma_in_ordine(F)
    M = somma_in_ordine(F * (h / 2 - y))
    for d, k in file_ferri:
        s = sigma_s(e_top - curv * d)
        N += s * k * A16
        M += s * k * A16 * (h / 2 - d)
    return N, M


def piano(t):
    """Ultimate strain planes, t in [0, 2]: 0..1 bars at eud with the top
    from -eud to ecu; 1..2 top at ecu to the uniform ec2 through the pivot."""
    dmax = 36.0
    if t <= 1:
        et = -eud + t * (ecu + eud)
        return (et + eud) / dmax, et
    u = t - 1
    # x from dmax*ecu/(ecu+eud) to infinity, rotating about 3/7 h at ec2
    x0 = dmax * ecu / (ecu + eud)
    x = x0 + (u / (1.0001 - u)) * 400
    if x <= h:
        return ecu / x, ecu
    # field 5: pivot at eps_c2 at 3/7 h from the top
    yc = 3.0 / 7.0 * h
    curv = ec2 / (x - yc)
    return curv, ec2 + curv * yc


def mrd(Ned, blocco=False):
    if blocco:
        # x from the equilibrium (bars at their strain, top at ecu)
        lo, hi = 0.1, h / 0.8
        for _ in range(200):
            x = 0.5 * (lo + hi)
            N, M = forze(ecu / x, ecu, True, x)
            if N < Ned:
                lo = x
            else:
                hi = x
        return forze(ecu / x, ecu, True, x)[1]
    lo, hi = 0.0, 2.0
    for _ in range(200):
        t = 0.5 * (lo + hi)
        N, M = forze(*piano(t))
        if N < Ned:
            lo = t
        else:
            hi = t
    return forze(*piano(t))[1]


if __name__ == "__main__":
    Nmin, Nmax = 20000.0, 150000.0
    m1, m2 = mrd(Nmin), mrd(Nmax)
    print(f"MRd(N = {Nmin:.0f} daN) = {m1:.1f} daN cm  (stress block {mrd(Nmin, True):.1f})")
    atteso("daN)", m1, 1349041.3, 0.0505)
    print(f"MRd(N = {Nmax:.0f} daN) = {m2:.1f} daN cm  (stress block {mrd(Nmax, True):.1f})")
    atteso("daN)", m2, 1630879.8, 0.0505)
    print(f"least {min(m1, m2):.1f}  largest {max(m1, m2):.1f}")
    atteso("least", min(m1, m2), 1349041.3, 0.0505)
    atteso("largest", max(m1, m2), 1630879.8, 0.0505)
    # The interior joint of storey 1 (fixed line 5) of the framed example
    # between two such columns, NTC 2018 (7.4.4): sum Mc,Rd >= gamma_Rd sum
    # Mb,Rd, gamma_Rd = 1.1 in class B; the beams' end moments from the
    # node's records (gerarchia_colonne_composte.py).
    g = 1.1
    for nome, smb in (("X", 1.9651291e6 + 1.3277234e6), ("Y", 1.7692600e6 + 1.5235801e6)):
        print(f"node {nome}: sum Mc {2 * min(m1, m2):.1f}, ratio {2 * min(m1, m2) / (g * smb):.4f} "
              f"(with the largest: {2 * max(m1, m2) / (g * smb):.4f})")
    # Capacity shear of such a column from the largest, lp = 300 cm, (7.4.5).
    print(f"capacity shear {g * 2 * max(m1, m2) / 300:.1f} daN")
