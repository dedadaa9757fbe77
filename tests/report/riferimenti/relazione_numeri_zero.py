# The restraint reaction Rz of the example's isolated column
# (test_relazione_numeri_zero.cpp, ReazioniVincolariSenzaMenoZero).
#
# Column 30 x 30 cm, 300 cm, concrete 2500 daN/m3; 60 000 daN of permanent
# load at its head; the footing 200 x 180 x 60 cm, whose body the solver
# loads on the restrained node in the permanent condition.
# Ultimate combination (NTC 2018 §2.5.3, eq. 2.5.1, table 2.6.I): 1.3 G1.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_relazione_numeri_zero.cpp",)

carico = 60000.0
pilastro = 0.30 * 0.30 * 3.00 * 2500.0      # 675 daN
plinto = 2.00 * 1.80 * 0.60 * 2500.0        # 5400 daN
Rz = 1.3 * (carico + pilastro + plinto)
print("Rz [daN] = %.2f" % Rz)                 # 85897.50
atteso("Rz [daN]", Rz, 85897.5, 0.0859)
# The load is axial on a vertical column: Rx, Ry and the three moments are 0.
