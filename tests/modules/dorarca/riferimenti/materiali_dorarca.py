#!/usr/bin/env python3
"""Rows of the material tables of the DORAR.CA filing
(tests/modules/dorarca/test_dorarca.cpp, DorarCATabelle.MaterialiClsEBarre and
DorarCATabelle.MaterialiMuraturaAcciaioELegno;
tests/modules/dorarca/test_dorarca_esempi.cpp, DorarCAEsempi): strengths
and moduli daN/cm2 -> N/mm2 (/10), GAM_CC = gamma_c / 0.85,
GAM_CT = gamma_c / 0.8, FT/FY the ratio of the two strengths; TIPO 1 for a
new material, 2 for an existing one known from tests.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca.cpp", "tests/modules/dorarca/test_dorarca_esempi.cpp")


def f2(v):
    return float("%.2f" % v)


# An existing concrete from tests: Rck 250 daN/cm2, Ecm 285 000 daN/cm2,
# gamma 1.2.
atteso("esistente RC", f2(250 / 10), 25.00, 5e-3)
atteso("esistente ECM", f2(285000 / 10), 28500.00, 5e-3)
atteso("esistente GAM_CC", f2(1.2 / 0.85), 1.41, 5e-3)
atteso("esistente GAM_CT", f2(1.2 / 0.8), 1.50, 5e-3)

# A B450C bar steel: fy 4500, ft 5400, Es 2 100 000 daN/cm2, gamma_s 1.15.
atteso("B450C FY", f2(4500 / 10), 450.00, 5e-3)
atteso("B450C FT", f2(5400 / 10), 540.00, 5e-3)
atteso("B450C FT/FY", f2(5400 / 4500), 1.20, 5e-3)
atteso("B450C ES", f2(2100000 / 10), 210000.00, 5e-3)

# The framed example's concrete C25/30 (NTC 2018 11.2.10.3, EN 1992-1-1
# table 3.1): Rck 30 N/mm2, fcm = fck + 8 = 33, Ecm = 22000 (fcm/10)^0.3
# N/mm2, gamma_c 1.5.
ecm = 22000 * (33 / 10) ** 0.3
atteso("telaio Ecm", round(ecm), 31476, 0.5)
atteso("telaio GAM_CC", f2(1.5 / 0.85), 1.76, 5e-3)
# 1.5 / 0.8 rounds to 1.875 exactly in binary; "%1.2f" prints 1.88.
atteso("telaio GAM_CT", f2(1.5 / 0.8), 1.88, 5e-3)
print("telaio CLS: 1;1;0;%.2f;%.2f;%.2f;%.2f" % (30, round(ecm), 1.5 / 0.85, 1.5 / 0.8))
print("B450C: 1;1;0;%.2f;%.2f;%.2f;0.00;%.2f;1.15" % (450, 540, 5400 / 4500, 210000))

# The masonry example (solid clay bricks, mortar M10): fk 60 daN/cm2, fvk0
# 3 daN/cm2 (NTC 2018 Tab. 11.10.VIII), E = 1000 fk, G = 0.4 E (NTC 2018
# 11.10.3), 1800 daN/m3, gamma_M 2; N/mm2 = daN/cm2 / 10, kN/m3 = daN/m3 / 100.
fk, fv0 = 60.0, 3.0
E = 1000 * fk
atteso("muratura F", fk / 10, 6.00, 5e-3)
atteso("muratura FV0", fv0 / 10, 0.30, 5e-3)
atteso("muratura E", E / 10, 6000.00, 5e-3)
atteso("muratura G", 0.4 * E / 10, 2400.00, 5e-3)
atteso("muratura W", 1800 / 100, 18.00, 5e-3)
# Existing masonry: the filing's codes follow the 2009 table (Circolare
# 2009 Tab. C8A.2.1 rows 1-6); the 2019 table (Tab. C8.5.I) splits row 4,
# soft stone, into irregular (our 4) and regular (our 5) work.
codici = {0: 0, 1: 1, 2: 2, 3: 3, 4: 4, 5: 4, 6: 5, 7: 6, 8: 0, 9: 0}
atteso("ID_MAT pietre a spacco", codici[3], 3)

# Structural steel S275 of the frame example's top storey (daN/cm2 / 10).
atteso("acciaio FY", 2750 / 10, 275.00, 5e-3)
atteso("acciaio FT", 4300 / 10, 430.00, 5e-3)
atteso("acciaio ES", 2100000 / 10, 210000.00, 5e-3)

# Glued-laminated GL24h, EN 14080:2013 Tab. 5 (N/mm2): fm 24, ft,0 19.2,
# ft,90 0.5, fc,0 24, fc,90 2.5, fv 3.5, E0,mean 11500, E90,mean 300,
# Gmean 650; 420 daN/m3; gamma_M 1.45 (NTC 2018 Tab. 4.4.III, glulam).
atteso("legno FT,0", 19.2, 19.20, 5e-3)
atteso("legno FC,90", 2.5, 2.50, 5e-3)
atteso("legno FV0", 3.5, 3.50, 5e-3)
atteso("legno E0", 11500.0, 11500.00, 5e-3)
atteso("legno E90", 300.0, 300.00, 5e-3)
atteso("legno G", 650.0, 650.00, 5e-3)
atteso("legno W", 420 / 100, 4.20, 5e-3)
atteso("legno GAM_L", 1.45, 1.45, 5e-3)
