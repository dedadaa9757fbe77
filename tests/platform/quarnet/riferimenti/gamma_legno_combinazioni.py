#!/usr/bin/env python3
"""The timber's partial factor by combination kind and code, by hand
(tests/platform/quarnet/test_verifiche_membrature.cpp,
FattoreParzialePerTipoDiCombinazione). Units N, mm.

GL24h beam 120 x 400, My = 40 kNm, medium term, service class 1:
kmod = 0.80 (EN 1995-1-1 Tab. 3.1), kh = (600/400)^0.1 (3.3),
sigma_m,d = 40e6 / (120 400^2 / 6) = 12.50, ratio = sigma_m,d gammaM /
(kmod kh fm,k), fm,k = 24.
gammaM: fundamental combinations NTC 2018 Tab. 4.4.III (column A) 1.45
glued-laminated, EN 1995-1-1 Tab. 2.3 1.25; exceptional combinations 1.00
under both (and D.M. 2008 Tab. 4.4.III). An existing timber of an
assessment carries its own factor (here 1.60) at every combination but
the exceptional ones. The seismic combinations keep the fundamental one.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/quarnet/test_verifiche_membrature.cpp",)

kmod, kh, fmk = 0.80, (600 / 400) ** 0.1, 24.0
sm = 40e6 / (120 * 400**2 / 6)
atteso("sigma_m,d [N/mm2]", sm, 12.50, 1e-12)
atteso("kh", kh, 1.04138, 1e-5)
for nome, g in [("fondamentale NTC", 1.45), ("fondamentale EC5", 1.25), ("eccezionale", 1.00),
                ("esistente", 1.60)]:
    r = sm * g / (kmod * kh * fmk)
    print(f"{nome}: gammaM {g} ratio {r:.5f}")
    # The test reads gammaM back from the ratio with kh rounded to 1.04138.
    atteso("gammaM letto", r * 0.80 * 1.04138 * 24 / 12.50, [1.45, 1.25, 1.00, 1.60], 2e-4)
