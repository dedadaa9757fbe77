#!/usr/bin/env python3
"""Hand figures of the floor report's materials chapter
(tests/modules/pendrel/test_pdl_relazione.cpp, PdlRelazione.CapitoloMateriali).

The chapter prints the values the checks use, one decimal for concrete,
bars and structural steel, two for timber and connectors:
- concrete C25/30 (NTC 2018 11.2.10.1; 4.1.2.1.1.1 fcd = alpha_cc fck /
  gamma_c with alpha_cc 0.85, gamma_c 1.5; 11.2.10.2 fctm = 0.30 fck^(2/3)
  for classes up to C50/60; 4.1.2.1.1.2 fctd = fctk / gamma_c with
  fctk = 0.7 fctm); Ecm = 22000 (fcm / 10)^0.3, fcm = fck + 8
  (11.2.10.3), as the module's record keeps it;
- bars B450C (NTC 2018 11.3.2.1 fyk 450, ftk 540; 4.1.2.1.1.3 fyd =
  fyk / gamma_s, gamma_s 1.15), modulus 210000 N/mm2 as the sections take;
- structural steel S235 (NTC 2018 Tab. 11.3.IX, EN 10025-2: fyk 235 and
  ftk 360 up to 40 mm, 215 and 360 from 40 to 80 mm);
- timber C24 (EN 338:2009 Table 1: fm,k 24, ft,0,k 14, fc,0,k 21, fv,k 4.0,
  E0,mean 11000, Gmean 690, rho_k 350 kg/m3, taken as the unit weight in
  daN/m3); gamma_M 1.50 of solid timber (NTC 2018 Tab. 4.4.III);
- connectors: the composite check's Kser and Ku as its results hold them.
No confidence factor: the module designs new floors (FC = 1).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_relazione.cpp",)


def uno(v):
    return float("%.1f" % v)


fck, Rck = 25.0, 30.0
atteso("Ecm", round(22000 * ((fck + 8) / 10) ** 0.3), 31476)
fcd = 0.85 * fck / 1.5
fctm = 0.30 * fck ** (2 / 3)
fctd = 0.7 * fctm / 1.5
atteso("fcd stampato", uno(fcd), 14.2)
atteso("fctd stampato", uno(fctd), 1.2)
print("fcd %.4f fctd %.4f N/mm2" % (fcd, fctd))

fyk, ftk = 450.0, 540.0
atteso("fd stampato", uno(fyk / 1.15), 391.3)
atteso("ft/fy B450C", ftk / fyk, 1.2, 1e-12)
atteso("Es", 210000, 210000)

# S235 by thickness (t <= 40 mm, 40 < t <= 80 mm).
atteso("fy S235", 235.0, 235.0)
atteso("fy S235 oltre 40", 215.0, 215.0)
atteso("ft S235", 360.0, 360.0)

# C24.
for nome, v in (("fm,k", 24), ("ft,0,k", 14), ("fc,0,k", 21), ("fv,k", 4.0), ("E0,mean", 11000), ("Gmean", 690),
                ("rho_k", 350)):
    atteso("C24 " + nome, float("%.2f" % v), [24.00, 14.00, 21.00, 4.00, 11000.00, 690.00, 350.00])
atteso("gamma_M legno massiccio", 1.50, 1.50)

# The composite check's connector moduli as stored (N/mm).
atteso("Kser", 15000.00, 15000.00)
atteso("Ku", 10000.00, 10000.00)
