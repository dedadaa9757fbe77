"""Hand figures of the generic-wall report test (test_relazione_pareti_generiche.cpp).

Units: daN, cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_relazione_pareti_generiche.cpp",)


# Concrete C25/30 of the walls-on-raft example: fck = 25 MPa = 250 daN/cm^2.
fck = 250.0
# NTC 2018 §4.1.2.1.1.1: fcd = alpha_cc * fck / gamma_c, alpha_cc = 0.85, gamma_c = 1.5.
fcd = 0.85 * fck / 1.5
print("fcd = %.2f daN/cm^2" % fcd)  # 141.67
atteso("fcd", fcd, 141.67, 0.00505)

# The overloaded wall: one membrane state n_yy = -5000 daN/cm over t = 20 cm.
# Plane stress sigma_y = n_yy / t; with no shear and no sigma_x the principal
# compression is sigma_c = |sigma_y| (EN 1992-1-1 Annex F, F.1: sigma_c = |sigma_min|).
t = 20.0
sigma_c = 5000.0 / t
print("sigma_c = %.2f daN/cm^2 > fcd: NV" % sigma_c)  # 250.00
