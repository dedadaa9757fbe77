"""Spring tables of the node tables in the general report
(test_ovrum_risultati.cpp, TabelleDeiNodiDelTelaio): the solver keeps a
translational spring in daN/cm and a rotational one in daN cm/rad; the
tables print them in daN/m (x 100 cm/m) and daN m/rad (/ 100 cm/m).
Pure unit conversion (SI prefixes, ISO 80000-3), no code clause."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/ovrum/test_ovrum_risultati.cpp",)

CM_PER_M = 100.0
atteso("Kt 1 [daN/m]", 1500.0 * CM_PER_M, 150000.00)
atteso("Kt 2 [daN/m]", 2500.0 * CM_PER_M, 250000.00)
atteso("Kr 1 [daN m/rad]", 3.0e6 / CM_PER_M, 30000.00)
