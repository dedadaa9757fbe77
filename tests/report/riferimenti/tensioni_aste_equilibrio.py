# The soil pressures of an assessed foundation beam, combination by
# combination, against the vertical reaction they must carry
# (test_calcolo.cpp, TensioniTerrenoAstePerCombinazioneDellaValutazione).
#
# A foundation beam 600 cm long on Winkler soil, nothing else restraining it
# vertically: the soil's resultant under each ultimate combination is the
# vertical reaction, which equals the factored vertical loads.
#   - point load at the middle node: P = 20 000 daN (a permanent action);
#   - self weight: inverted tee, footing 100 x 30 cm under a 40 x 50 cm web,
#     A = 100*30 + 40*50 = 5 000 cm2, C25/30 at 2 500 daN/m3 (NTC 2018
#     Tab. 3.1.I), L = 6 m;
#   - both permanent structural (G1): gamma_G1 = 1.3 (NTC 2018 Tab. 2.6.I,
#     A1 STR), the model having no variable action.
# The test integrates the printed pressures (three stations a member, 50 cm
# apart: Simpson's rule on each 100 cm member) over the 100 cm footing.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_calcolo.cpp",)

P = 20000.0
A = 100 * 30 + 40 * 50                      # cm2
W = A / 1e4 * 6.0 * 2500.0                  # daN
R = 1.3 * (P + W)
print("W = %.1f daN, R = 1.3 (P + W) = %.1f daN" % (W, R))
atteso("R [daN]", R, 35750.0, 0.01)
