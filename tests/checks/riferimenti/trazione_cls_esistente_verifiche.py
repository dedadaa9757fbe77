#!/usr/bin/env python3
"""The tensile strengths an assessment's checks take from an existing
concrete known from tests, by hand.

A concrete from tests stores the tests' mean compressive strength fcm and
the confidence factor FC (NTC 2018 8.5.4; Circolare 2019 C8.5.4, Tab.
C8.5.IV). The assessment reads fc = fcm / FC in place of fck with
gamma_c = 1 for the ductile mechanisms and fcm / (FC gamma_c) for the
brittle ones (Circolare 2019 C8.7.2.2, C8.7.2.3.5). The tests measured
compression only, so the tensile strengths follow the same fc through the
code's relations (NTC 2018 11.2.10.2, (11.2.3), (11.2.4), MPa):

    fctm = 0.30 fc^(2/3)            (fc <= 50 MPa)
    fctk,0.05 = 0.7 fctm
    fctd = fctk,0.05 / gamma_c      (NTC 2018 4.1.2.1.1.2, (4.1.5))

with gamma_c = 1 (ductile, as the record carries it) or the larger of the
record's and the code's 1.5 (brittle: shear thresholds such as a coupling
beam's fctd b d of EN 1998-1 5.5.3.5(2), punching without links).

Fixture: the record entered as C25/30 (fctm 25.65, fctk 17.95, gamma_c 1.5)
or, for the case with no mean, as fm/FC with factors 1 (the existing
example's way: C20/25's fctm 22.10, fctk 15.47, gamma_c 1). Means fcm =
200 daN/cm2. Units daN/cm2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_resistenze_fragili_esistenti.cpp", "tests/checks/test_pareti_ca.cpp")


def fctm_da_fck(fck):
    """NTC 2018 (11.2.3) / EN 1992-1-1 Tab. 3.1, daN/cm2 in and out."""
    f = fck / 10
    if f > 50:
        import math
        return 2.12 * math.log(1 + (f + 8) / 10) * 10
    return 0.30 * f ** (2 / 3) * 10


fcm = 200.0
GAMMA_C = 1.5
# (name, FC, mean stored, flagged existing, assessment, entered class fck, entered gamma_c)
casi = [
    ("LC1", 1.35, True, True, True, 250.0, 1.5),
    ("LC2", 1.20, True, True, True, 250.0, 1.5),
    ("LC3", 1.00, True, True, True, 250.0, 1.5),
    ("senza media", 1.20, False, True, True, 200.0, 1.0),
    ("progetto", 1.20, True, True, False, 250.0, 1.5),
]
for nome, FC, media, esistente, valutazione, fck_classe, gc_in in casi:
    dalle_prove = media and esistente and valutazione
    if dalle_prove:
        fc = fcm / FC
        fctm = fctm_da_fck(fc)
        gc = 1.0
    else:
        fctm = fctm_da_fck(fck_classe)  # the entered class's
        gc = gc_in
    fctk = 0.7 * fctm
    fctd = fctk / gc
    gc_fragile = max(gc, GAMMA_C) if esistente and valutazione else gc
    fctd_fragile = fctk / gc_fragile
    print(f"{nome}: fctm {fctm:.3f} fctk {fctk:.3f} fctd {fctd:.3f} "
          f"gamma_c brittle {gc_fragile} fctd brittle {fctd_fragile:.3f}")
    atteso("fctm", fctm, [18.096, 19.574, 22.104, 22.104, 25.650], 1e-3)
    atteso("fctk", fctk, [12.667, 13.702, 15.473, 15.473, 17.955], 1e-3)
    atteso("fctd", fctd, [12.667, 13.702, 15.473, 15.473, 11.970], 1e-3)
    atteso("gamma_c brittle", gc_fragile, [1.5, 1.5, 1.5, 1.5, 1.5])
    atteso("fctd brittle", fctd_fragile, [8.445, 9.135, 10.315, 10.315, 11.970], 1e-3)

# Before the change the checks read the entered class's fctk with the
# record's gamma_c = 1: fctd 17.955 for every existing case with a mean,
# brittle ones too (LC2: 17.955 where 9.135 is due).
atteso("before, brittle fctd of LC2", 0.7 * fctm_da_fck(250) / 1.0, 17.955, 1e-3)
