#!/usr/bin/env python3
"""Hand reference of the strut of a layered infill in test_puntoni_telaio.cpp
(PuntoniTelaio.StratiConnessiEResistenzaDeiBlocchi).

One bay 500 x 300 cm, 30x30 columns of C25/30, a solid panel (x = 1,
R1 = 1) of a cavity wall: plaster 1.5 (not connected), hollow blocks 12
(connected), air 4 (not), hollow blocks 8 (connected), plaster 1.5 (not);
27 cm in all, 20 cm connected. Em = 30000 daN/cm2, the linear-model flag off
(Em not halved); blocks fbk = 100 daN/cm2, mortar class 2 (M5).

- the layers not connected are mass the connected ones carry: the strut is
  as thick as the connected layers, t = 12 + 8 = 20 cm (27 before);
- masonry fk: NTC 2018 Table 11.10.VI at fbk = 100, mortar M5: 47 daN/cm2
  (before, fbk = Em/1000 = 30: fk 22);
- equivalent strut width, Al-Chaar (2002) after Mainstone:
  lambda = (Em t sin 2theta / (4 Ec Ic hd))^(1/4), w = 0.175 (lambda hd)^-0.4 d;
- strength: the lesser of bed-joint sliding L t v R1 / cos theta (v = 2
  daN/cm2) and corner crushing w R1 t fk / 2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/femprep/test_puntoni_telaio.cpp",)

import math

Em, v, R1 = 30000.0, 2.0, 1.0
Ec = 314760.0   # the material of C25/30, as the model's row holds it
Ic = 30.0 ** 4 / 12
L, hd = 500.0, 300.0
d = math.hypot(L, hd)
th = math.asin(hd / d)
for nome, t, fk in (("connected layers, fbk given (now)", 20.0, 47.0),
                     ("all layers, fbk = E/1000 (before)", 27.0, 22.0)):
    lam = (Em * t * math.sin(2 * th) / (4 * Ec * Ic * hd)) ** 0.25
    w = 0.175 * (lam * hd) ** -0.4 * d
    Rs = L * t * v * R1 / math.cos(th)
    Rc = w * R1 * t * fk / 2
    print("%-36s t = %.1f  w = %.6f  A = %.4f cm2  Rs = %.4f  Rc = %.4f  Res = %.4f daN"
          % (nome, t, w, w * t * R1, Rs, Rc, min(Rs, Rc)))
    atteso("A", w * t * R1, [1222.4359, None], 0.0612)
    atteso("Res", min(Rs, Rc), [23323.8076, None], 1.17)
