# Hand figures of the second pier of RelazioneParetiRegolari.
# OgniMaschioNelleTabelleDiFlessioneETaglio. The record keeps moments in
# daN*cm, the tables print daN*m (integer); the safety factor of a section
# is resistance over demand (NTC 2018 §4.1.2.3.4.2 for bending,
# §4.1.2.3.5 for shear), printed with two decimals, verified at 1 or more.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_relazione_pareti_regolari.cpp",)

MEd = 4512300.0      # top of pier 2, daN*cm
S_fless = 0.85
MRd = S_fless * MEd  # the resisting moment written beside it
print("Msd [daNm]", round(MEd / 100.0))          # 45123
print("MRd [daN*cm]", MRd, "->", round(MRd / 100.0))  # 3835455 -> 38355
print("S", f"{S_fless:.2f}", "NV" if S_fless < 1 else "V")  # 0.85 NV
VEd, VRd = 52000.0, 47000.0                       # base of pier 2, daN
S_t = VRd / VEd
print("S taglio", f"{S_t:.2f}", "NV" if S_t < 1 else "V")  # 0.90 NV
atteso("Msd [daNm]", round(MEd / 100.0), 45123)
atteso("MRd [daN cm]", MRd, 3835455.0, 1e-6)
atteso("MRd [daNm]", round(MRd / 100.0), 38355)
atteso("S taglio", round(S_t, 2), 0.90, 1e-9)
