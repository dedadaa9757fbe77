"""FRP bands round a column of the existing example, worked by hand for
tests/drawings/test_frp_pilastro_bande.cpp.

The column: 30 x 40 (b across x, h along y), cover 3, storey 300 high, its
clear height under the 50-deep head beam 250; head and foot zones of 20 %
of the clear height, 4 bands each, 10 cm wide, 3 layers of 0.165 mm, corners
rounded to rc = 2 cm; CFRP of class 210C (Ef = 210 GPa).

Shear of a wrapped section (CNR-DT 200 R1/2013 §4.3.3.2, (4.23)):
    VRd,f = 1/γRd · 0.9 d · ffed · 2 tf · (cot θ + cot β) · wf/pf
with γRd = 1.20 (Table 3.3, shear), β = 90° (bands round the column, cot β
= 0), wf/pf the bands' width over their pitch. Across the width (shear
along b, d = b - c) the ties and the bands stay below the strut up to the
largest inclination cot θ = 2.5 (NTC 2018 §4.1.2.3.5.2), so VRd,f / ffed is
a figure of the geometry alone; along h the strut inclination is where
ties plus bands meet the strut, never beyond cot θ = 2.5: VRd,f / ffed is
at most the figure at 2.5.

d is the effective depth of the section (CNR-DT 200 R1/2013 §4.3.3.2,
(4.23)): the depth less the distance of the bars' axes from the face. The
example's column is assessed with its surveyed bars, whose axes lie 3 cm
from every face: d = b - 3, h - 3. A designed column's bars lie inside the
ties: axis = cover + tie + half the bar (4.8 for cover 3, ties Ø8, bars
Ø20), d = 30 - 4.8 = 25.2, not the 27 of the clear cover.

The effective pressure of the bands (§4.5.2.1, (4.41)-(4.45)) stays below
0.05 fcd: no confinement (§4.5.3), so no bending section changes; the
shear stays.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_frp_pilastro_bande.cpp",)

b, h, c = 30.0, 40.0, 3.0          # cm
libera = 300.0 - 50.0              # cm, clear height
zona = libera * 20 / 100           # cm
n, wf = 4, 10.0                    # bands, width cm
pf = zona / n                      # pitch, cm
assert abs(pf - 12.5) < 1e-12
w = wf / pf
assert abs(w - 0.8) < 1e-12
tf = 3 * 0.165                     # mm
gRd = 1.20
cot_max = 2.5


def vrdf_su_ffed(d_cm, cot):
    """VRd,f / ffed in daN per MPa (N = MPa · mm²; 1 daN = 10 N)."""
    return 1 / gRd * 0.9 * (d_cm * 10) * 2 * tf * (cot + 0.0) * w / 10


atteso("VRdf/ffed lungo b", vrdf_su_ffed(b - c, cot_max), 40.095, 1e-9)
atteso("VRdf/ffed lungo h, cot 2.5", vrdf_su_ffed(h - c, cot_max), 54.945, 1e-9)

# A designed column 30 x 40, cover 3 to the ties Ø8, corner bars Ø20: the
# bars' axes from the faces and the effective depth across the width.
asse = 3.0 + 8 / 10 + 20 / 20
atteso("asse barre progettate", asse, 4.8, 1e-9)
atteso("d lungo b, barre progettate", b - asse, 25.2, 1e-9)
# What the lever arm 0.9 d gives there (the figure the clear cover overstated
# by 27 / 25.2 = 1.071): VRd,f / ffed 37.422 against 40.095.
print(f"VRdf/ffed lungo b, barre progettate {vrdf_su_ffed(b - asse, cot_max):.3f} (copriferro netto: {vrdf_su_ffed(b - c, cot_max):.3f})")

# Confinement (§4.5.2.1): ρf = 2 tf (b + h) bf / (b h pf), kH = 1 - (b'² +
# d'²)/(3 Ag), b' = b - 2 rc, kV = (1 - pf'/(2 dmin))² with the clear gap
# pf' = pf - bf, kα = 1; fl = ρf Ef εfd,rid / 2 with εfd,rid = min(ηa εfk /
# γf, 0.004) (4.46; 0.85 · 12.857 ‰ / 1.10 is above 0.004); fl,eff = keff
# fl. The bending check lays the zones on the node-to-node length (20 % of
# 300 = 60, pitch 15), the shear on the clear height (pitch 12.5).
rc = 2.0
pf_c = 300.0 * 20 / 100 / n
bp, dp = b - 2 * rc, h - 2 * rc
kH = 1 - (bp ** 2 + dp ** 2) / (3 * b * h)
kV = (1 - (pf_c - wf) / (2 * min(b, h))) ** 2
rho = 2 * tf / 10 * (b + h) * wf / (b * h * pf_c)
Ef = 210000.0                      # MPa
fl = 0.5 * rho * Ef * 0.004        # MPa
fl_eff = kH * kV * fl               # 0.6144 MPa
fcd = 0.85 * 16.6667               # MPa, the example's existing concrete (fck / FC), αcc 0.85, γc 1
print(f"fl,eff {fl_eff:.4f} MPa, fl,eff / fcd {fl_eff / fcd:.5f}")
assert fl_eff / fcd < 0.05  # no confinement: the C++ test finds no section confined
