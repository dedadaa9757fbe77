#!/usr/bin/python3
"""Shear of the brittle mechanisms at a step of the linear assessment from the
elastic forces with q = 1.5 (test_sollecitazioni_pga_ca.cpp).

Circolare 2019 C8.7.2.2.1: in a linear analysis with a behaviour factor the
brittle mechanisms take the forces of the elastic response curve divided by
q = 1.5.  NTC 2018 §3.2.3.5: the design curve is the elastic one with
eta replaced by 1/q, so between TB and TD  Sd(T) = Se(T) * (1/q) / eta and,
with the elastic curve's own eta (the same damping),

    Se(T) / Sd(T) = q           for TB <= T <= TD.

With the analysis run at q = 3 every mode in that range is scaled by
Se/Sd / 1.5 = 3 / 1.5 = 2, the combination of the modes (CQC) is linear in a
common scale factor, and the static parts stay: the elastic forces of a
step with multiplier lambda equal the analysis' forces at 2 lambda:

    G + lambda * 2 * E  =  G + (2 lambda) * E.

So the shear demand at lambda = 0.6 from the elastic forces equals the
analysis' one at lambda = 1.2, zone by zone (the test checks it to 0.2 %:
the example's modes lie between TB and TD of its soil C site).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_sollecitazioni_pga_ca.cpp",)

q_analisi = 3.0
q_fragili = 1.5
rapporto = q_analisi / q_fragili
lam = 0.6
print("Se/Sd / q = %.6g -> the step at %.2f equals the analysis at %.2f" % (rapporto, lam, rapporto * lam))
atteso("equals the analysis at", rapporto * lam, 1.2, 1.2e-06)
