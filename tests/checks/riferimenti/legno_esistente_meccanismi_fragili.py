#!/usr/bin/env python3
"""A GL24h 160 x 400 mm member of an existing building (tests' mean fm 32
N/mm2, knowledge level LC1, FC 1.35) checked in bending, tension,
compression and shear under the Italian code and under Eurocode 5, by hand.

Reference for test_acciaio_legno.cpp
(AcciaioLegno.LegnoEsistenteOgniMeccanismoConGammaM).

NTC 2018 8.7 and Circolare 2019 C8.7 (EN 1998-3 2.2.1 and Table 4.3 read
the same): a material from tests enters with its mean over FC; a brittle
mechanism is divided also by the partial factor a new member of that
material takes under the code in use. Timber breaks brittle in bending and
in tension along the grain (the tension fibre snaps, no plastic plateau)
as in shear; only compression along the grain crushes with some ductility,
and that only counts at the seismic combinations of an assessment. The
member check does not know a combination's kind (the non-seismic ones of
an existing building take gamma_M in every mechanism), so compression
keeps gamma_M too. gamma_M:
- NTC 2018 4.4.6, Tab. 4.4.III: glued-laminated 1.45;
- EN 1995-1-1 2.4.1, Tab. 2.3: glued-laminated 1.25.

Strengths: fm,k -> 32/1.35, the GL24h profile's others in proportion
(ft,0,k = 0.8 fm,k, fc,0,k = fm,k, fv,k = 3.5/24 fm,k). Service class 1,
medium term: kmod 0.80 (EN 1995-1-1 Tab. 3.1; NTC Tab. 4.4.IV).
kh = min((600/h)^0.1, 1.1), h the depth in bending, the largest side in
tension (EN 1995-1-1 3.3(3)).
- bending, M 30 kNm: sigma_m,d / (kh kmod fm,k / gM) (6.11);
- tension, N 300 kN: sigma_t,0,d / (kh kmod ft,0,k / gM) (6.1);
- compression, N 300 kN, 0.8 m (lambda_rel <= 0.3, kc = 1, 6.3.2(2)):
  sigma_c,0,d / (kmod fc,0,k / gM) (6.2);
- shear, V 40 kN: 1.5 V / (kcr b h) / (kmod fv,k / gM), kcr 0.67 (6.13).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_acciaio_legno.cpp",)

b, h = 160.0, 400.0
A = b * h
kmod = 0.80
fmk = 32.0 / 1.35
ft0k, fc0k, fvk, E005 = 0.8 * fmk, fmk, 3.5 * fmk / 24.0, 9600.0
kh = min((600.0 / h) ** 0.1, 1.1)          # bending about the strong axis: depth 400
kht = min((600.0 / max(b, h)) ** 0.1, 1.1)  # tension: the largest side
lam_rel = 800.0 / (b / math.sqrt(12)) / math.pi * math.sqrt(fc0k / E005)
assert lam_rel <= 0.3, lam_rel             # kc = 1

M, N, V = 30e6, 300e3, 40e3
for norma, gM in (("NTC", 1.45), ("EC5", 1.25)):
    r = {
        "flessione": (M / (b * h * h / 6)) / (kh * kmod * fmk / gM),
        "trazione": (N / A) / (kht * kmod * ft0k / gM),
        "compressione": (N / A) / (kmod * fc0k / gM),
        "taglio": (1.5 * V / (0.67 * A)) / (kmod * fvk / gM),
    }
    for k, v in r.items():
        print(f"{norma} {k}: {v:.4f}")
        atteso("ratio", v, [0.5163, 0.4302, 0.3584, 0.7337, 0.4451, 0.3709, 0.3090, 0.6325], 5e-5)

# Before: gamma_M 1 in bending and axial force under both codes.
print(f"before: bending {(M / (b * h * h / 6)) / (kh * kmod * fmk):.4f}, "
      f"tension {(N / A) / (kht * kmod * ft0k):.4f}, compression {(N / A) / (kmod * fc0k):.4f}")
