#!/usr/bin/env python3
"""The strains of the ultimate plane of a wall section's bending with axial
force, in the wall's plane and across it, for test_risultati_pareti.cpp
(RisultatiPareti.DeformazioniDellaSezioneSalvate).

NTC 2018 §4.1.2.3.4.1, EN 1992-1-1 6.1: plane sections; concrete
parabola-rectangle to eps_c2 = 2 per mille, fcd to eps_cu = 3.5 per mille;
bars elastic-perfectly plastic (fyd) to eps_ud = 67.5 per mille; the
ultimate plane pivots on the most stretched bar at eps_ud, on the
compressed edge at eps_cu, or (all compressed) on the fibre at
h (eps_cu - eps_c2)/eps_cu at eps_c2. The plane is the one whose stresses
carry the axial force N (compression positive): eps_c the compressed
edge's strain, eps_s the most stretched bar's (tension positive, 0 when no
bar is stretched), both per mille, as the report's "eps cls" and "eps acc"
columns print them.

The section: a CD"B" wall 100 x 20 cm (C25/30: fcd = 0.85 x 25 / 1.5 MPa;
B450C: fyd = 450 / 1.15 MPa), three rows of two 12 mm bars at 4.4, 50 and
95.6 cm along it, each bar 4.4 cm from its face (cover 3, 8 mm horizontal
bars outside them); N = 50 000 daN and -20 000 daN (tension), with a
moment in the plane and one across it.
"""
import contextlib
import io
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_risultati_pareti.cpp",)

with contextlib.redirect_stdout(io.StringIO()):
    from sezione_parete_ca import plane_forces  # noqa: E402

fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
Es, eud, ecu, ec2 = 2.0e6, 0.0675, 0.0035, 0.002
A12 = math.pi * 0.6 ** 2


def piano(N, h, b, bars):
    """The ultimate plane (top strain, bottom strain) carrying N."""
    dmax = h - min(y for y, _ in bars)
    xlim = dmax * ecu / (ecu + eud)

    def plane(t):
        if t <= 1:
            et = -eud + (ecu + eud) * t
            slope = (et + eud) / dmax
            return et, et - slope * h
        if t <= 2:
            x = xlim + (h - xlim) * (t - 1)
            return ecu, ecu * (x - h) / x
        x = h / max(1 - (t - 2), 1e-12)
        xc = h * (ecu - ec2) / ecu
        slope = ec2 / (x - xc)
        return slope * x, slope * x - slope * h

    f = lambda t: plane_forces(h, b, bars, fcd, fyd, Es, eud, 1.0, *plane(t))[0] - N
    lo, hi = 0.0, 3.0
    flo = f(lo)
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        fm = f(mid)
        if (fm > 0) == (flo > 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return plane(0.5 * (lo + hi))


def deformazioni(N, h, b, bars):
    et, eb = piano(N, h, b, bars)
    stretched = max(-(eb + (et - eb) * y / h) for y, _ in bars)
    M = plane_forces(h, b, bars, fcd, fyd, Es, eud, 1.0, et, eb)[1]
    return et * 1000, max(stretched, 0.0) * 1000, M


# A compressed section (the concrete's pivot, the bars short of eps_ud) and
# a stretched one (the steel's pivot).
for N in (50000.0, -20000.0):
    # In the plane: depth the length, width the thickness, each row two bars.
    nel = deformazioni(N, 100.0, 20.0, [(y, 2 * A12) for y in (4.4, 50.0, 95.6)])
    # Across: depth the thickness, width the length, each face three bars.
    fuori = deformazioni(N, 20.0, 100.0, [(4.4, 3 * A12), (15.6, 3 * A12)])
    print(f"N {N:.0f}: in the plane eps c {nel[0]:.6f}, eps s {nel[1]:.6f} per mille (MRd {nel[2]:.1f}); "
          f"across eps c {fuori[0]:.6f}, eps s {fuori[1]:.6f} (MRd {fuori[2]:.1f})")
    atteso("eps c in the plane", nel[0], [3.5, 1.745265], 1e-4)
    atteso("eps s in the plane", nel[1], [9.540633, 67.5], 1e-4)
    atteso("eps c across", fuori[0], [3.5, 2.749775], 1e-4)
    atteso("eps s across", fuori[1], [7.001606, 67.5], 1e-4)
