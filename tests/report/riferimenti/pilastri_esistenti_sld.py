# The damage-limitation (SLD) bending and shear rows of an existing column
# (its concrete or steel from tests), written into its record by the test
# (test_verifiche_pilastri_relazione.cpp, SldDelPilastroEsistente): the
# report prints them as it prints a new column's.
#
# Bending at the head: NSd = NRd = 35 306.5 daN (the check's domain point at
# the acting axial force), MSd,xz 16 470 daNm against MRd,xz 14 000 daNm:
# S = MRd / MSd (same N, same moment plane), NV below 1.
# Shear, first stirrup zone: the record keeps N (printed / 10 in daN);
# VSd,xy 52 340 N against VRd,xy 41 872 N: S = VRd / VSd; no shear in XZ
# (the check's no-demand factor 100000: "-"); the zone's outcome is the
# smaller factor against 1.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_verifiche_pilastri_relazione.cpp",)

Msd, Mrd = 16470.0, 14000.0                # daNm
S = Mrd / Msd
print("flessione SLD: S = %.2f  %s" % (S, "V" if S >= 1 else "NV"))
atteso("S flessione SLD", round(S, 2), 0.85, 1e-9)

Vsd_N, Vrd_N = 52340.0, 41872.0            # N
print("taglio SLD: VSd = %.0f daN  VRd = %.0f daN" % (Vsd_N / 10, Vrd_N / 10))
atteso("VSd,xy [daN]", Vsd_N / 10, 5234, 1e-9)
atteso("VRd,xy [daN]", round(Vrd_N / 10), 4187, 1e-9)
Sxy = Vrd_N / Vsd_N
print("taglio SLD: Sxy = %.2f  %s" % (Sxy, "V" if min(Sxy, 1e5) >= 1 else "NV"))
atteso("Sxy taglio SLD", round(Sxy, 2), 0.8, 1e-9)
