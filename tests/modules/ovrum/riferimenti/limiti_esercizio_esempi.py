"""Hand figures of the serviceability limits the general report shows beside
the members' checks (test_ovrum_importa.cpp, ImportaEsempio): the five
examples keep the check preferences of the code, which the import reads.

- stresses, NTC 2018 par. 4.1.2.2.5.1 and 4.1.2.2.5.2: concrete
  sigma_c <= 0.60 fck in the characteristic combination, <= 0.45 fck in
  the quasi-permanent one; steel sigma_s <= 0.80 fyk;
- crack widths, NTC 2018 par. 4.1.2.2.4, table 4.1.IV (ordinary
  environment, bars little sensitive to corrosion): frequent w3 = 0.4 mm,
  quasi-permanent w2 = 0.3 mm, and the tightest value w1 = 0.2 mm the
  rafts' characteristic combination keeps;
- deflection, Circolare 2019 C4.1.2.2.2: 1/500 of the span for members
  that carry brittle partitions.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/ovrum/test_ovrum_importa.cpp",)

atteso("sigma_c caratteristica / fck", 0.60, 0.6, 1e-9)
atteso("sigma_c quasi permanente / fck", 0.45, 0.45, 1e-9)
atteso("sigma_s / fyk", 0.80, 0.8, 1e-9)
w1, w2, w3 = 0.2, 0.3, 0.4
atteso("w3 frequente (mm)", w3, 0.4, 1e-9)
atteso("w2 quasi permanente (mm)", w2, 0.3, 1e-9)
atteso("w1 (mm)", w1, 0.2, 1e-9)
atteso("freccia / luce", 1 / 500, 0.002, 1e-12)
