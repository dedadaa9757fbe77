#!/usr/bin/env python3
"""Residual settlement of a direct footing at the damage limit state, by
hand, for test_spostamento_sld_plinto.cpp.

NTC 2018 §7.11.5.3.1: under the damage-limit (SLD) actions the foundation's
displacements must stay compatible with the structure. Hyperbolic
pressure-settlement law of a spring of modulus k:
    u = (σ/k) / (1 − σ/σlim),  elastic part σ/k,  residual = u − σ/k,
with σlim the design capacity qd of the footing (2.3·qd under approach 2 of
NTC 2018 §6.4.2.1 Tab. 6.4.I, whose γR = 2.3 is taken back out).
Safety factor cs = allowed residual / residual, truncated to two decimals;
σ ≥ σlim is code 10, cs < 1 code 11.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_spostamento_sld_plinto.cpp",)

# sigma (daN/cm²), qd (daN/cm²), approach 2 only, k (daN/cm³), allowed (mm)
casi = [(1.5, 2.0, True, 3.0, 5.0), (1.5, 2.0, True, 3.0, 2.0), (1.5, 2.0, False, 3.0, 5.0),
        (5.0, 2.0, True, 3.0, 5.0)]
for s, qd, solo2, k, amm in casi:
    lim = 2.3 * qd if solo2 else qd
    if s >= lim:
        print(f"sigma={s} sigmaLim={lim}: codice 10")
        atteso("codice", 10, 10, 0)
        continue
    el = s / k
    u = el / (1 - s / lim)
    ur = u - el
    cs = math.trunc(amm / (10 * ur) * 100) / 100
    cod = 11 if cs < 1 else 0
    print(f"sigma={s} sigmaLim={lim:.2f} u={10 * u:.5f} mm ur={10 * ur:.5f} mm cs={cs} codice={cod}")
    atteso("sigmaLim", lim, [4.6, 4.6, 2.0], 1e-9)
    atteso("u", 10 * u, [7.419355, 7.419355, 20.0], 5e-7)
    atteso("ur", 10 * ur, [2.419355, 2.419355, 15.0], 5e-7)
    atteso("cs", cs, [2.06, 0.82, 0.33], 1e-9)
    atteso("codice", cod, [0, 11, 11], 0)
