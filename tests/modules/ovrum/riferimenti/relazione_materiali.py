#!/usr/bin/env python3
"""Hand figures of the materials document
(tests/modules/ovrum/test_ovrum_stampa.cpp, RelazioneMateriali.SezioniDeiMaterialiUsati).

The editor keeps strengths in daN/cm2; the document states the reinforcing
steels' characteristic yield and tensile strengths in N/mm2 with two
decimals (1 daN/cm2 = 10 N / 100 mm2 = 0.1 N/mm2), the structural steels'
fy and fu in daN/cm2 rounded to the whole, the masonry's fk in daN/cm2 with
two decimals. The catalogue steel S275 up to 40 mm: fyk 275, ftk 430 N/mm2
(NTC 2018 Tab. 11.3.IX, UNI EN 10025-2), i.e. 2750 and 4300 daN/cm2, the
grade the editor recognises by name and values. The reinforcing-steel
table's limits (fy >= 450, ft >= 540 N/mm2) are the nominal values of
B450C, NTC 2018 §11.3.2.1, written as fixed text.
"""
import os
import sys
from decimal import Decimal, ROUND_HALF_UP

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/ovrum/test_ovrum_stampa.cpp",)


def due_decimali(x):
    return float(Decimal(repr(x)).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP))


def intero(x):
    return float(Decimal(repr(x)).quantize(Decimal("1"), rounding=ROUND_HALF_UP))


# The second reinforcing steel of the test: fyk 4412.34, ftk 5406.78 daN/cm2
# (single precision in the editor: 4412.33984375 and 5406.77978515625).
atteso("fyk [N/mm2]", due_decimali(4412.33984375 / 10), 441.23)
atteso("ftk [N/mm2]", due_decimali(5406.77978515625 / 10), 540.68)
# The catalogue grade and the user steel of fy 2754.6, fu 4300.4 daN/cm2.
atteso("fy S275 [daN/cm2]", intero(275 * 10), 2750)
atteso("fu S275 [daN/cm2]", intero(430 * 10), 4300)
atteso("fy utente [daN/cm2]", intero(2754.60009765625), 2755)
atteso("fu utente [daN/cm2]", intero(4300.39990234375), 4300)
# The new masonry's fk 45.5 daN/cm2.
atteso("fk muratura [daN/cm2]", due_decimali(45.5), 45.50)


# The general report's masonry tables (RelazioneGenerale.TabelleDelleMurature):
# the entered single-precision values with two decimals; the mortar class
# M 12 / M 8 is the one of mean compressive strength 12 / 8 N/mm2 (EN 998-2).
atteso("fk muratura nuova [daN/cm2]", due_decimali(45.5), 45.50)
atteso("fvk0 muratura nuova [daN/cm2]", due_decimali(2.0), 2.00)
atteso("tau0 muratura nuova [daN/cm2]", due_decimali(0.8999999761581421), 0.90)
atteso("fvk0 muratura esistente [daN/cm2]", due_decimali(1.2999999523162842), 1.30)
atteso("tau0 muratura esistente [daN/cm2]", due_decimali(0.6000000238418579), 0.60)
