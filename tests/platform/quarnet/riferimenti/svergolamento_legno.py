#!/usr/bin/env python3
"""Lateral-torsional buckling of timber beams, by hand, for
test_verifiche_membrature.cpp (VerificaLegno.Svergolamento*).

EN 1995-1-1 6.3.3 and Table 6.1 (CNR-DT 206 R1/2018 the same):
- effective length lef / l: simply supported, constant moment 1.0, uniformly
  distributed load 0.9, concentrated force at midspan 0.8; cantilever,
  uniformly distributed load 0.5, concentrated force at the free end 0.8.
  Note of the table: valid for a load at the centre of gravity; a load on
  the compression edge adds 2h to lef, one on the tension edge may take
  0.5h off (h the depth).
- sigma_m,crit = pi sqrt(E0,05 Iz G0,05 Itor) / (lef Wy)        (6.31)
  G0,05 = Gmean E0,05 / E0,mean; Itor of the rectangle b < h:
  (1/3 - 0.21 (b/h)(1 - (b/h)^4 / 12)) h b^3.
- lambda_rel,m = sqrt(fm,k / sigma_m,crit)                       (6.30)
- kcrit = 1 (lambda <= 0.75), 1.56 - 0.75 lambda (<= 1.4), 1/lambda^2 (6.34)
- bending alone: sigma_m,d <= kcrit fm,d                         (6.33)
  fm,d = kmod kh fm,k / gamma_M; kmod 0.80 (service class 1, medium term),
  kh = min((600/h)^0.1, 1.1) for glulam h < 600 mm (3.3), gamma_M 1.45
  (NTC 2018 Tab. 4.4.III, glulam).
The load is taken on the compression edge (+2h), the member input holding
no load position.
GL24h (EN 14080): fm,k 24, E0,mean 11500, E0,05 9600, Gmean 650 N/mm2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/platform/quarnet/test_verifiche_membrature.cpp",)

import math

fmk, E0mean, E005, Gmean = 24.0, 11500.0, 9600.0, 650.0
kmod, gM = 0.80, 1.45

TABELLA = {("appoggiata", "costante"): 1.0, ("appoggiata", "distribuito"): 0.9,
           ("appoggiata", "concentrato"): 0.8, ("mensola", "distribuito"): 0.5,
           ("mensola", "concentrato"): 0.8}


def lef(l, h, appoggio, carico, lembo):
    v = TABELLA[(appoggio, carico)] * l
    if carico != "costante":
        v += {"compresso": 2 * h, "baricentro": 0.0, "teso": -0.5 * h}[lembo]
    return v


def kcrit(b, h, le):
    Iz = h * b ** 3 / 12
    r = b / h
    Itor = (1 / 3 - 0.21 * r * (1 - r ** 4 / 12)) * h * b ** 3
    G005 = Gmean * E005 / E0mean
    Wy = b * h * h / 6
    scrit = math.pi * math.sqrt(E005 * Iz * G005 * Itor) / (le * Wy)
    lam = math.sqrt(fmk / scrit)
    k = 1.0 if lam <= 0.75 else 1.56 - 0.75 * lam if lam <= 1.4 else 1 / lam ** 2
    return scrit, lam, k


def caso(nome, b, h, l, appoggio, carico, Mmax_kNm):
    fmd = kmod * min((600 / h) ** 0.1, 1.1) * fmk / gM
    sm = Mmax_kNm * 1e6 / (b * h * h / 6)
    le = lef(l, h, appoggio, carico, "compresso")
    s, lam, k = kcrit(b, h, le)
    s0, lam0, k0 = kcrit(b, h, l)  # lef = l whatever the load (before the mend)
    print(f"{nome}: lef {le:.0f} mm  sigma_crit {s:.4f}  lambda {lam:.5f}  kcrit {k:.5f}  "
          f"ratio {sm / (k * fmd):.5f}   (lef = l: kcrit {k0:.5f} ratio {sm / (k0 * fmd):.5f})")
    atteso("lef", le, [6200, None, None, None], 0.0062)
    atteso("kcrit", k, [0.6766, 0.60802, 0.91551, 0.92535], 5.05e-06)
    atteso("ratio", sm / (k * fmd), [1.00484, 1.11818, 0.74262, 0.73473], 5.05e-06)


print("Table 6.1, l = 6000, h = 400:")
for (ap, ca) in TABELLA:
    print(f"  {ap:10s} {ca:11s} baricentro {lef(6000, 400, ap, ca, 'baricentro'):7.1f}"
          f"  compresso {lef(6000, 400, ap, ca, 'compresso'):7.1f}  teso {lef(6000, 400, ap, ca, 'teso'):7.1f}")
    atteso("baricentro", lef(6000, 400, ap, ca, 'baricentro'), [6000, 5400, 4800, 3000, 4800], 0.006)
    atteso("compresso", lef(6000, 400, ap, ca, 'compresso'), [6000, 6200, 5600, 3800, 5600], 0.0062)
    atteso("teso", lef(6000, 400, ap, ca, 'teso'), [6000, 5200, 4600, 2800, 4600], 0.006)

# GL24h 80 x 400, Mmax 20 kNm (the worked case is the first)
caso("appoggiata, carico distribuito, 6 m", 80, 400, 6000, "appoggiata", "distribuito", 20)
caso("appoggiata, forza in mezzeria, 8 m", 80, 400, 8000, "appoggiata", "concentrato", 20)
caso("mensola, carico distribuito, 5 m", 80, 400, 5000, "mensola", "distribuito", 20)
caso("mensola, forza all'estremo, 3 m", 80, 400, 3000, "mensola", "concentrato", 20)
# Not in the table (end moments and a span load): the constant moment's
# factor 1.0, the load on the compression edge.
le = 1.0 * 6000 + 2 * 400
s, lam, k = kcrit(80, 400, le)
fmd = kmod * min((600 / 400) ** 0.1, 1.1) * fmk / gM
sm = 20e6 / (80 * 400 * 400 / 6)
print(f"appoggiata, momenti d'estremita' e carico, 6 m: lef {le:.0f}  kcrit {k:.5f}  ratio {sm / (k * fmd):.5f}")
atteso("6 m: lef", le, 6800, 0.0068)
atteso("kcrit", k, 0.63484, 5.05e-06)
atteso("ratio", sm / (k * fmd), 1.07094, 5.05e-06)
