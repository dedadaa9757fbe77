#!/usr/bin/env python3
# The layer of an infill typology as the infill annex lists it (NTC 2018
# §7.2.3, non-structural elements: the panel's weight per unit of wall and
# its thickness give the unit weight of its one connected layer).
# Typology of the framed test model: 250 daN/m², 25 cm thick.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_tamponamenti_relazione.cpp",)

peso_m2 = 250.0      # daN/m²
spessore = 25.0      # cm
gamma = peso_m2 / (spessore / 100.0)   # daN/m³
print("Spessore [cm] = %.1f" % spessore)   # 25.0
print("Peso [daN/m3] = %.2f" % gamma)      # 1000.00
atteso("peso dello strato [daN/m3]", gamma, 1000.00, 1e-9)
atteso("spessore [cm]", spessore, 25.0)
