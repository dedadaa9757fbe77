#!/usr/bin/env python3
"""Hand figures of the SI-ERC window's page "CA-Dati strutturali" in
tests/modules/sierc/ui/test_sierc_modulo_ui.cpp: the design strengths the
data file holds (daN/cm²), the strength class whose band holds them and the
steel grade of a characteristic yield strength.

D.M. 17/01/2018 §4.1.2.1.1.1: fcd = αcc fck / γc with αcc 0.85, γc 1.5
(fck of C 28/35 is 28 N/mm², of C 25/30 25 N/mm²; 1 N/mm² = 10 daN/cm²);
§11.3.2.1: B450C has fy,nom 450 N/mm² = 4500 daN/cm².
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/ui/test_sierc_modulo_ui.cpp",)

classi = ["C 8/10", "C 12/15", "C 16/20", "C 20/25", "C 25/30", "C 28/35", "C 32/40", "C 35/45", "C 40/50",
          "C 45/55", "C 50/60"]
fck = [8, 12, 16, 20, 25, 28, 32, 35, 40, 45, 50]
# Each band's upper bound is the class's own fcd (daN/cm², two decimals).
bande = [round(0.85 * f * 10 / 1.5, 2) for f in fck[:-1]]


def classe(v):
    for k, b in enumerate(bande):
        if v <= b:
            return k
    return 10


fcd_travi = round(0.85 * 28 * 10 / 1.5, 2)
fcd_pilastri = round(0.85 * 25 * 10 / 1.5, 2)
atteso("fcd delle travi [daN/cm²]", fcd_travi, 158.67)
atteso("fcd di pilastri e pareti [daN/cm²]", fcd_pilastri, 141.67)
assert classi[classe(fcd_travi)] == "C 28/35"
assert classi[classe(fcd_pilastri)] == "C 25/30"
atteso("numero delle classi", len(classi), 11)
fyk_b450c = 450 * 10
atteso("fyk del B450C [daN/cm²]", fyk_b450c, 4500.00)
# 4400 daN/cm² is no grade of the list: the page shows the strength alone.
assert 4400.00 != fyk_b450c
print("classi:", classi[classe(fcd_travi)], classi[classe(fcd_pilastri)], "acciaio B450C", fyk_b450c)
