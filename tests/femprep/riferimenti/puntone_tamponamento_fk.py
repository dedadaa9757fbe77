#!/usr/bin/env python3
"""Hand reference of the strength of an infill strut in test_puntoni_telaio.cpp
(PuntoniTelaio.PannelloTroppoForatoOSenzaRichiestaNonHaPuntoni).

One bay 500 x 300 cm, 30x30 columns of C25/30, a 30 cm infill of modulus
Em = 30000 daN/cm2 (no mortar class given: the weakest, M2.5), solid share
0.4; the linear-model flag off, so Em is not halved.

- masonry fk: NTC 2018 Table 11.10.VI at fbk = Em/1000 = 30 daN/cm2 (the
  typology gives E, not fbk), mortar M2.5: fk = 20 daN/cm2; before, the
  strut took fk = Em/1000 = 30, above the table's value for any mortar;
- equivalent strut width, Al-Chaar (2002) after Mainstone:
  lambda = (Em t sin 2theta / (4 Ec Ic hd))^(1/4), w = 0.175 (lambda hd)^-0.4 d;
- opening reduction R1 = 0.6 (1 - x)^2 - 1.6 (1 - x) + 1;
- strength: the lesser of bed-joint sliding L t v R1 / cos theta (v = 2
  daN/cm2) and corner crushing w R1 t fk / 2.
Ec of the material row: 22000 (fcm/10)^0.3 MPa, fcm = fck + 8 (EN 1992-1-1
Table 3.1), 314758 daN/cm2 stored rounded as 314760.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/femprep/test_puntoni_telaio.cpp",)

import math

Em, t, x, v = 30000.0, 30.0, 0.4, 2.0
Ec = 314760.0   # the material of C25/30: 22000 (fcm/10)^0.3 MPa, rounded to 10 daN/cm2
Ic = 30.0 ** 4 / 12
L, hd = 500.0, 300.0
d = math.hypot(L, hd)
th = math.asin(hd / d)
lam = (Em * t * math.sin(2 * th) / (4 * Ec * Ic * hd)) ** 0.25
w = 0.175 * (lam * hd) ** -0.4 * d
R1 = 0.6 * (1 - x) ** 2 - 1.6 * (1 - x) + 1
Rs = L * t * v * R1 / math.cos(th)
for nome, fk in (('table (now)', 20.0), ('E/1000 (before)', 30.0)):
    Rc = w * R1 * t * fk / 2
    print('%-16s fk = %.1f  Ec = %.1f  w = %.6f  R1 = %.4f  Rs = %.4f  Rc = %.4f  Res = %.4f daN'
          % (nome, fk, Ec, w, R1, Rs, Rc, min(Rs, Rc)))
    atteso("Rc", Rc, [4507.6293, None], 5.05e-05)
    atteso("Res", min(Rs, Rc), [4507.6293, None], 5.05e-05)
