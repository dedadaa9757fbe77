#!/usr/bin/python3
"""Reference figure of test_staffe_passo_pga.cpp: the shear resistance of
span 16 of the assessed framed example at its start zone, at a PGA step
that checks the ties the plain run laid (2-leg D8 at 22 cm). Plain Python.

Beam 30 x 50 cm, C25/30, B450C; clear cover 3 cm, ties D8. The top face at
the start holds 8 D16: 6 in the first layer (axes 3 + 0.8 + 0.8 = 4.6 cm
from the face) and 2 in the second, one bar plus the clear spacing
max(fi, 20 mm) further in (EN 1992-1-1 8.2, NTC 2018 §4.1.6.1.4): the
effective depth is taken to the bars' centroid.

Shear with ties (NTC 2018 §4.1.2.3.5.2): VRsd = 0.9 d Asw / s fyd cot(theta)
(vertical ties, alpha = 90°), VRcd = 0.9 d bw alpha_c nu fcd cot(theta) /
(1 + cot^2 theta) with nu = 0.5, alpha_c = 1; VRd = min(VRsd, VRcd), at
cot(theta) = 2.5, the least the check finds. Units: daN, cm; the test's N.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_staffe_passo_pga.cpp",)

fck, fyk = 250.0, 4500.0  # daN/cm2
fcd = 0.85 * fck / 1.5
fyd = fyk / 1.15
B, H = 30.0, 50.0
fi, fi_st, cop = 1.6, 0.8, 3.0
s_netto = max(fi, 2.0)
a1 = cop + fi_st + fi / 2
a2 = a1 + fi + s_netto
d = H - (6 * a1 + 2 * a2) / 8
Asw = 2 * math.pi * fi_st ** 2 / 4
s = 22.0
cot = 2.5
VRsd = 0.9 * d * Asw / s * fyd * cot
VRcd = 0.9 * d * B * 1.0 * 0.5 * fcd * cot / (1 + cot * cot)
VRd = min(VRsd, VRcd)
atteso("VRd [N]", VRd * 10, 179033.5, 1.0)
print(f"d = {d:.2f} cm, VRsd = {VRsd:.1f} daN, VRcd = {VRcd:.1f} daN, VRd = {VRd * 10:.1f} N")
