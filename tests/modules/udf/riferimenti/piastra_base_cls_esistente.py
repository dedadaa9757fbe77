#!/usr/bin/env python3
"""The HEB 200 base plate of designers/riferimenti/piastra_di_base.py (S275
plate 300 x 400 on a 1200 x 1200 x 1000 plinth, N = 600 kN, V = 100 kN)
on the concrete of an existing building in a seismic assessment, by hand.

Reference for tests/modules/udf/test_udf_elabora.cpp
(UdfElabora.PiastraDiBaseSuCalcestruzzoEsistente) and the concrete a timber
column's base plate reads in tests/modules/udf/test_udf_legno_tipi.cpp.

NTC 2018 8.5.4, Circolare 2019 C8.5.4 (Tab. C8.5.IV) and C8.7: an
existing concrete from tests enters the capacity with the tests' mean
compressive strength over the confidence factor, fc = fcm/FC; the concrete
crushing under a plate is a brittle mechanism and keeps gamma_c 1.5 and
alpha_cc 0.85 (NTC 2018 4.1.2.1.1.1): fcd = 0.85 fc / 1.5, fjd = 2/3 alpha
fcd with alpha 3 (EN 1993-1-8 6.2.5, EN 1992-1-1 6.7). c = t sqrt(fy / (3
fjd gamma_M0)), the effective area of the I column within the plate, NRd
= Aeff fjd; the thinnest of 10, 12, 15, 20, 25, 30, 35, 40, 50 mm that
holds N.

The concrete entered is C25/30 (fck 25); tests' means fcm 15 N/mm2 at FC
1.35 (LC1: fc 11.11, below the class) and 30 N/mm2 at FC 1.00 (LC3: the
tests' 30, above it).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_elabora.cpp", "tests/modules/udf/test_udf_legno_tipi.cpp")

GM0 = 1.05
fy = 275.0
h, b, tw, tf = 200.0, 200.0, 9.0, 15.0
Bp, Lp = 300.0, 400.0
alpha = min(1200.0 / Bp, 1200.0 / Lp, 3.0)
N = 600e3


def NRd(t, fck):
    fjd = 2.0 / 3.0 * alpha * 0.85 * fck / 1.5
    c = t * math.sqrt(fy / (3 * fjd * GM0))
    ala = min(b + 2 * c, Bp) * (tf + 2 * c)
    anima = max(h - 2 * tf - 2 * c, 0) * min(tw + 2 * c, Bp)
    return (2 * ala + anima) * fjd, fjd


casi = [("progetto", 25.0), ("LC1", 15.0 / 1.35), ("LC3", 30.0 / 1.00)]
for nome, fck in casi:
    for t in (10, 12, 15, 20, 25, 30, 35, 40, 50):
        R, fjd = NRd(t, fck)
        if R >= N:
            break
    print(f"{nome}: fck {fck:.3f} fjd {fjd:.4f} t {t} NRd {R / 1e3:.2f} kN ratio {N / R:.4f}")
    atteso("fck of the record (daN/cm2)", 10 * fck, [250.0, 111.111, 300.0], 5e-3)
    atteso("plate thickness", t, [10, 12, 10])
    atteso("NRd (N)", R, [836140.0, 615400.0, 934914.0], 5.0)

# A timber column's base plate on the same existing concrete reads fc too.
atteso("fc of the timber base plate (N/mm2)", 15.0 / 1.35, 11.1111, 5e-5)
