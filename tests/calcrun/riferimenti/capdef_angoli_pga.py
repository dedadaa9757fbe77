#!/usr/bin/env python3
"""Chord-rotation demands of an existing column at a step of the linear
assessment, every corner of a seismic combination's box, and the collapse
check of each, for test_capdef_colonne_passo.cpp
(CapDefColonnePasso.OgniAngoloDellaCombinazioneSismica).

The step reads each combination as written (the response curve's part, a
magnitude, added to the static one) and again with its seismic part
reversed; the modal combination keeps no sign (NTC 2018 §7.3.3.1, §7.3.5),
so the axial force and each plane's demand (chord rotation, moment, shear
span) are each known only between the two senses: the cases are the eight
corners. The collapse rotation falls with the axial force (Circolare 2019
C8.7.2.5, plastic hinge, EN 1998-3 (A.3)):
  theta_u = 0.85/1.5 [theta_y + (phi_u - phi_y) Lpl (1 - 0.5 Lpl/Lv)]
(no seismic detailing, primary member), theta_y by (C8.7.2.7a), Lpl by
C8.7.2.6, the curvatures of the section carrying the corner's N, by
rotazioni_corda.py's section laws.

The column of rotazioni_corda.py: 40 x 40, 8 phi 20 (corners and face
middles, axes 4 cm from the faces), fc 200, fy 4400, Es 2 100 000 daN/cm2.
The combination: N 80000 +- 40000 daN (compression); first plane theta
0.002 +- 0.0085, M -150000 +- 1050000 daN cm, V -1000 +- 7000 daN (Lv 150
cm both ways); second plane theta 0 +- 0.0005, M 0 +- 150000, V 0 +- 1000.
As written the least compression meets theta 0.0105; reversed the greatest
meets 0.0065; both pass. The corner of the greatest compression with
0.0105 governs and fails.
Units daN, cm, rad; N compression positive.
"""
import contextlib
import io
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../checks/riferimenti"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/calcrun/test_capdef_colonne_passo.cpp",)

with contextlib.redirect_stdout(io.StringIO()):
    import rotazioni_corda as rc  # noqa: E402

b = h = 40.0
barre = [(-16.0, 20)] * 3 + [(0.0, 20)] * 2 + [(16.0, 20)] * 3
sez = (b, h, h / 2 + 16.0, barre)
fc, fy, Es, Ec = 200.0, 4400.0, 2.1e6, 3.0e5
db, Lv = 20.0, 150.0


def theta_u(N):
    with contextlib.redirect_stdout(io.StringIO()):
        py = rc.phi_y(sez, fy, Es, fc, Ec, False, N)
        pu, _ = rc.phi_u(sez, fy, fc, N)
    ty = rc.theta_y(py, Lv, h, db, fy, fc)
    L = rc.lpl(db, h, Lv, fy, fc)
    return rc.theta_u_cerniera(ty, py, pu, Lv, L, 1.5, False)


casi = {
    "as written": (40000.0, 0.0105),
    "vertical loads": (80000.0, 0.002),
    "reversed": (120000.0, 0.0065),
    "corner": (120000.0, 0.0105),
}
r = {}
for nome, (N, t) in casi.items():
    tu = theta_u(N)
    r[nome] = (tu, tu / t)
    print(f"{nome}: N = {N:.0f}, demand {t}, theta_u = {tu:.8e}, ratio = {tu / t:.6f}")
atteso("rapporto come scritta", r["as written"][1], 1.179616, 5e-6)
atteso("theta_u 120000", r["corner"][0], 8.26993501e-03, 1e-11)
atteso("rapporto angolo", r["corner"][1], 0.787613, 5e-6)
