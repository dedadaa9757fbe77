#!/usr/bin/env python3
"""The GL24h beam of an existing building under the Italian code and under
Eurocode 5, by hand: one rule for the confidence factor under both codes.

Reference for test_acciaio_legno.cpp
(AcciaioLegno.LegnoEsistenteUnaRegolaSottoOgniNorma).

NTC 2018 8.5.4, 8.7.2 and Circolare 2019 C8.5.4, C8.7 (EN 1998-3 2.2.1,
4.4.2 and Table 4.3 say the same): a material from tests enters the
capacity with its mean over FC; a ductile mechanism with no partial factor
(gamma_M = 1), a brittle one over the partial factor too, the one the code
in use gives a new member of that material:
- NTC 2018 4.4.6, Tab. 4.4.III: glued-laminated 1.45, solid 1.50;
- EN 1995-1-1 2.4.1, Tab. 2.3: glued-laminated 1.25, solid 1.30.
Timber has no ductile mechanism the member check can tell: bending and
tension along the grain break brittle as shear and buckling (not met here:
kcrit = 1) do, and compression along the grain, ductile only at the seismic
combinations, keeps the factor as the check does not know a combination's
kind. Strengths entered already over FC (no mean stored) take the same.

GL24h 160 x 400 mm, 5 m, M 30 kNm linear to 0, V 40 kN, medium term,
service class 1: kmod 0.80 (EN 1995-1-1 Tab. 3.1), kh = min((600/h)^0.1,
1.1) (3.3); sigma_m,d <= kh kmod fm,k/gM (6.11); 1.5 V/(kcr b h) <= kmod
fv,k/gM, kcr 0.67 (6.13, 6.1.7). Profile fm,k 24, fv,k 3.5 N/mm2; tests'
mean fm 32 N/mm2 at FC 1.35 (knowledge level LC1): fm,k -> 32/1.35, the
profile's other strengths in proportion.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_acciaio_legno.cpp",)

b, h = 160.0, 400.0
M, V = 30e6, 40e3
kmod = 0.80
kh = min((600.0 / h) ** 0.1, 1.1)
sigma = M / (b * h * h / 6)
tau = 1.5 * V / (0.67 * b * h)
gamma_tabella = {"NTC": 1.45, "EC5": 1.25}   # glued-laminated
gamma_record = 1.45                           # the material's own, read by the Italian codes only

# (code, case): new design, LC1 from tests, strengths entered over FC.
casi = [("NTC", "progetto"), ("EC5", "progetto"), ("NTC", "LC1"), ("EC5", "LC1"),
        ("NTC", "gia divise"), ("EC5", "gia divise")]
for norma, caso in casi:
    nuovo = gamma_record if norma == "NTC" else gamma_tabella[norma]
    if caso == "LC1":
        fmk = 32.0 / 1.35
        fvk = 3.5 * fmk / 24.0
        gM = gMF = max(nuovo, gamma_tabella[norma])
        gM_rec, gMF_rec = gM, gMF
    elif caso == "progetto":
        fmk, fvk = 24.0, 3.5
        gM = gMF = nuovo
        gM_rec, gMF_rec = gamma_record, 0.0   # the record as entered; the EC5 check reads its table
    else:
        fmk, fvk = 24.0, 3.5
        gM = gMF = max(nuovo, gamma_tabella[norma])
        gM_rec, gMF_rec = gM, gMF
    fmd = kh * kmod * fmk / gM
    fvd = kmod * fvk / gMF
    print(f"{norma} {caso}: gM={gM} gM shear={gMF} fm,d={fmd:.4f} bending={sigma / fmd:.4f} "
          f"fv,d={fvd:.4f} shear={tau / fvd:.4f}")
    atteso("gM of the record", gM_rec, [1.45, 1.45, 1.45, 1.25, 1.45, 1.25], 1e-9)
    atteso("brittle gM of the record", gMF_rec, [0, 0, 1.45, 1.25, 1.45, 1.25], 1e-9)
    atteso("fm,d", fmd, [13.7897, 15.9960, 13.6191, 15.7981, 13.7897, 15.9960], 5e-4)
    atteso("bending ratio", sigma / fmd, [0.5099, 0.4396, 0.5163, 0.4451, 0.5099, 0.4396], 5e-5)
    atteso("shear ratio", tau / fvd, [0.7246, 0.6247, 0.7337, 0.6325, 0.7246, 0.6247], 5e-5)

# Before: gamma_M 1 in bending at LC1 under both codes.
fmd_prima = kh * kmod * (32.0 / 1.35)
print(f"LC1 before: bending {sigma / fmd_prima:.4f} (for the closing note; no test keeps it)")
