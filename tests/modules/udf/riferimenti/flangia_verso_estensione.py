#!/usr/bin/env python3
"""Which way an extended end plate stands, and the column's web panel in
shear that follows (EN 1993-1-8 5.3(3), 6.2.6.1): an IPE 300 on the flange
of an HEA 200 (kind 10), the plate's rows at the beam's side as
flangia_ala_colonna.py (row 1 on the extension 40 above the pulled flange,
row 2 40 under it, the shear row 40 from the other end), another IPE 300
on the column's far flange. Lengths in mm, moments in kN m, shears in kN.

VwpEd = (Mb1 - Mb2) / z at the worst pairing of the two beams' extremes:
z = (h1 + h2) / 2 from the compressed flange's centre to midway between
the two tension rows when this beam's larger moment pulls the extension
(Figure 6.15), h3 to the shear row when its other moment pulls. The other
beam's moment is turned as this beam's (positive where it pulls the same
flange of its own). With this beam's two extremes of one size the plate
may stand either way: both turnings are taken, the worse governs.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_elabora.cpp",)

h, tf = 300.0, 10.7
sopra, sotto, e1_taglio = 40.0, 40.0, 40.0
h1 = h + sopra - tf / 2
h2 = h - tf - sotto - tf / 2
z = (h1 + h2) / 2
h3 = h - tf / 2 - e1_taglio
print("z %.2f  h3 %.2f mm" % (z, h3))


def vwp(M, Mopp, altra, verso):
    """M on the extension's rows, Mopp on the shear row; the other beam's
    one-signed moment `altra` turned by `verso`."""
    M2 = verso * altra
    return max(abs(M1 - M2) * 1e3 / (z if M1 >= 0 else h3) for M1 in (M, -Mopp))


altra = -30.0
su = vwp(30.0, 30.0, altra, 1)       # extension under the top's pull
giu = vwp(30.0, 30.0, altra, -1)     # under the bottom's
print("two ways at +30/-30: %.2f %.2f kN" % (su, giu))
atteso("VwpEd, extremes of one size", max(su, giu), 235.62, 0.005)
# Extremes 1 % apart: the larger pulls the extension, the other turning
# alone.
atteso("VwpEd, top 1 % larger", vwp(30.3, 30.0, altra, 1), 208.43, 0.005)
atteso("VwpEd, bottom 1 % larger", vwp(30.3, 30.0, altra, -1), 235.62, 0.005)
