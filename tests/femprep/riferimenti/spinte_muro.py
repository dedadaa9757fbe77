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
S1, S2, D1, D2 = 0.1, 0.3, 0.25, 0.55
n = (0.8, -0.6)
statica = (S1 + S2) / 2
dz = (D1 - S1 + D2 - S2) / 2
print(f"statica locale z = {statica:.6f}")
print(f"incremento sismico = {dz:.6f}: X globale {dz * n[0]:.6f}, Y globale {dz * n[1]:.6f}")
