# The seismic walls' table of the DORAR.CA filing ("F4_CLS_PAR_VER";
# test_dorarca.cpp, DorarCATabelle.ParetiSismicheVerifiche).
#
# Direction: a wall of a chosen frame takes the frame's number; any other
# its plan angle a (0..360 degrees): 1 within 22.5 degrees of 0, 180 or 360,
# 2 within 22.5 degrees of 90 or 270 (bounds included), else 0.
# Row (model daN and daN*cm to the filing's kN and kNm): NED_MAX = max(N/100,
# 0) with N the base envelope's largest axial force, compression positive;
# NED = |0.7 N / 100|; VED = |VSd / 100|; MED = |MSd,max / 10000|; VRD =
# |VRd / 100|; MRD = |MRd / 10000|; ID_REF the row's ID for a frame's wall,
# else 0.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca.cpp",)


def direzione(gradi, telaio):
    if telaio in (1, 2):
        return telaio
    a = gradi % 360
    d = 22.5
    if a <= d or 180 - d <= a <= 180 + d or a >= 360 - d:
        return 1
    if 90 - d <= a <= 90 + d or 270 - d <= a <= 270 + d:
        return 2
    return 0


casi = [(0, 0), (22.5, 0), (30, 0), (45, 0), (67.5, 0), (90, 0), (200, 0), (250, 0), (340, 0), (30, 1), (0, 2)]
dirs = [direzione(g, t) for g, t in casi]
print("DIR:", dirs)
for d in dirs:
    atteso("DIR", d, [1, 1, 0, 0, 2, 2, 1, 2, 1, 1, 2])

N, M, V, VR, MR = 123456.0, 98765432.0, -23456.0, 45678.0, -1.5e8
riga = [max(N / 100, 0), abs(0.7 * N / 100), abs(V / 100), abs(M / 10000), abs(VR / 100), abs(MR / 10000)]
print("riga: " + ";".join("%.2f" % x for x in riga))
for x in riga:
    atteso("riga", round(x, 2), [1234.56, 864.19, 234.56, 9876.54, 456.78, 15000.00], 1e-9)
Nt = -5000.0
print("trazione: NED_MAX %.2f  NED %.2f" % (max(Nt / 100, 0), abs(0.7 * Nt / 100)))
atteso("NED_MAX in trazione", max(Nt / 100, 0), 0.00, 1e-9)
atteso("NED in trazione", round(abs(0.7 * Nt / 100), 2), 35.00, 1e-9)
