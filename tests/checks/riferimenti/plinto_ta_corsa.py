# The plinth of the test column under the allowable-stress method.
# Allowable stresses: D.M. 14/02/1992 §3.1.3, §3.1.4 (D.M. 09/01/1996):
#   sigma_c = 60 + (Rck - 150)/4, tau_c0 = 4 + (Rck - 150)/75,
#   tau_c1 = 14 + (Rck - 150)/35 (daN/cm2), FeB44k (fyk >= 4300): 2550.
# Soil: no-tension linear pressure of a rectangle, load inside the kern:
#   p_max = N/(B L) (1 + 6 e / B).
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_fondazioni_verifica.cpp",)

Rck = 300.0
print("sigma_c", 60 + (Rck - 150) / 4)
atteso("sigma_c", 60 + (Rck - 150) / 4, 97.5, 9.75e-05)
print("tau_c0", 4 + (Rck - 150) / 75)
print("tau_c1", 14 + (Rck - 150) / 35)
atteso("tau_c1", 14 + (Rck - 150) / 35, 18.285714, 5.05e-07)

P = 60000.0                      # daN on the column head
colonna = 0.30 * 0.30 * 3.00 * 2500   # daN, 30 x 30 cm, 300 cm, 2500 daN/m3
plinto = 2.00 * 1.80 * 0.60 * 2500    # daN
N = P + colonna + plinto          # unit factors under the method
e = (P + colonna) * 20 / N        # only the column's force is 20 cm off
B, L = 200.0, 180.0
assert e < B / 6
pmax = N / (B * L) * (1 + 6 * e / B)
print("N", N, "e", e, "pmax", pmax)
atteso("N", N, 66075, 0.0661)
atteso("e", e, 18.365494, 5.05e-07)
atteso("pmax", pmax, 2.846667, 5.05e-07)
