"""Hand figures of test_relazione_pareti_regolari.cpp.

1. Capacity PGA in the headings of the walls' bending and shear chapters of
   the assessment: PGA = lambda * ag * S * ST (NTC 2018 §3.2.3.2.1), SS for
   soil C from NTC 2018 table 3.2.IV: 1.00 <= SS = 1.70 - 0.60 F0 ag/g <= 1.50,
   ST = 1. Site of the existing-building example: SLV ag = 0.2607 g,
   F0 = 2.364; SLD ag = 0.1042 g, F0 = 2.332. The PGA run file of the test:
   SLV reached at lambda 0.6, SLD Res at 0.5.

2. Shear of a wall section (NTC 2018 §7.4.4.5.2.2, EN 1992-1-1 6.2.3):
   VRd = min(VRd,s, VRd,max) (and the sliding resistance at the base), so
   VRd <= min(VRd,s, VRd,max) and the printed factor S = VRd / VEd.

3. The service rows of the new design's regular-wall chapter print the
   record's own values: N with the sign turned (the record keeps the
   solver's, compression negative), moments daN*cm / 100 -> daN*m.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_relazione_pareti_regolari.cpp",)



def ss_suolo_c(ag, f0):
    return min(1.50, max(1.00, 1.70 - 0.60 * f0 * ag))


def pga(lam, ag, f0, st=1.0):
    return lam * ag * ss_suolo_c(ag, f0) * st


if __name__ == "__main__":
    print("PGA SLV = %.4f g" % pga(0.6, 0.2607, 2.364))      # 0.2081
    atteso("PGA SLV", pga(0.6, 0.2607, 2.364), 0.2081, 5.05e-05)
    print("PGA SLD Res = %.4f g" % pga(0.5, 0.1042, 2.332))  # 0.0781
    atteso("PGA SLD Res", pga(0.5, 0.1042, 2.332), 0.0781, 5.05e-05)
    # Service row of the test's record: N -25000 daN, M 2e6 daN*cm.
    print("N = %d daN, M = %.2f daNm" % (25000, 2e6 / 100))  # 25000, 20000.00
    atteso("M", 2000000.0 / 100, 20000, 0.02)
    # Characteristic limits of the record: 0.60 fck (fck 250) and 0.80 fyk
    # (fyk 4500): 150 and 3600 daN/cm2; factor min(150/60, 3600/1200) = 2.50.
    print("S = %.2f" % min(150 / 60, 3600 / 1200))          # 2.50
    atteso("S", min(150 / 60, 3600 / 1200), 2.5, 2.5e-06)
    # Crack: wk,max 0.4 mm, wk 0.2 mm: S = 0.4 / 0.2 = 2.00.
    print("S = %.2f" % (0.4 / 0.2))
