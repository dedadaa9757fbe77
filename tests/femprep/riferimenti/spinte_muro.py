#!/usr/bin/env python3
"""Soil thrusts of a wall on the earth-pressure load conditions, by hand,
for test_mesh.cpp (SpinteDelTerrenoSulleAzioniDelMuro).

Wall from (0, 0) to (300, 400): axis e = (0.6, 0.8, 0); with z up the
wall's normal n = e x z = (0.8, -0.6, 0).
Thrust values (daN/cm²): static S1 0.1 (foot), S2 0.3 (head); with the
seismic part D1 0.25, D2 0.55.
- static condition: the mean static pressure along the normal (local z),
  (S1 + S2) / 2;
- seismic conditions: the increment (D1 - S1 + D2 - S2) / 2 along n, its
  global x on the X condition, its global y on the Y condition.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/femprep/test_mesh.cpp",)

S1, S2, D1, D2 = 0.1, 0.3, 0.25, 0.55
n = (0.8, -0.6)
statica = (S1 + S2) / 2
dz = (D1 - S1 + D2 - S2) / 2
print(f"statica locale z = {statica:.6f}")
atteso("statica locale z", statica, 0.2, 1e-06)
print(f"incremento sismico = {dz:.6f}: X globale {dz * n[0]:.6f}, Y globale {dz * n[1]:.6f}")
atteso("incremento sismico", dz, 0.2, 1e-06)
atteso("X globale", dz * n[0], 0.16, 1e-06)
atteso("Y globale", dz * n[1], -0.12, 1e-06)
