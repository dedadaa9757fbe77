#!/usr/bin/env python3
"""Service envelopes of a floor strip on two equal spans (continuous beam,
three supports, L = 500 cm), rib module 50 cm wide: G1 300, G2 200, Q 200
daN/m2, psi1 0.5, psi2 0.3 (NTC 2018 2.5.3: characteristic G1 + G2 + Q,
frequent G1 + G2 + psi1 Q, quasi-permanent G1 + G2 + psi2 Q; the variable
load on one span or on both, whichever is worse).

Two-span beam, uniform w on both spans: middle support M = -w L^2 / 8,
mid-span M(L/2) = w L^2 / 16; w on span 1 only: M(L/2) = 3 w L^2 / 32 in
the loaded span, support -w L^2 / 16.
Units daN, cm (loads daN/cm on the module).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checkdata/test_verifica_solaio_trave_cont.cpp",)

L = 500.0
b = 0.5                      # module width, m
g = (300 + 200) * b / 100    # daN/cm
q = 200 * b / 100
for nome, psi in (("caratteristica", 1.0), ("frequente", 0.5), ("quasi permanente", 0.3)):
    qq = psi * q
    m_appoggio = -(g + qq) * L ** 2 / 8
    m_campata = g * L ** 2 / 16 + qq * 3 * L ** 2 / 32
    print(f"{nome:18s} M appoggio {m_appoggio:.2f} daN*cm, M campata (L/2) {m_campata:.2f} daN*cm")
    atteso("M appoggio", m_appoggio, [-109375, -93750, -87500], 0.109)
    atteso("M campata (L/2)", m_campata, [62500, 50781.25, 46093.75], 0.0625)
