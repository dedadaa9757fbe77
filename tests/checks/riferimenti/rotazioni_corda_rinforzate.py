#!/usr/bin/env python3
"""Chord rotation of the FRP-strengthened end of a 40 x 40 column
(RotazioniCorda.PilastroRinforzatoConFRPAUnEstremo).

Circolare 2019 C8.7.2.3.2 (NTC 2018 8.7.2), units m and MPa inside the
formulas:
  theta_y = phi_y Lv/3 + 0.0013 (1 + 1.5 h/Lv) + 0.13 phi_y db fy/sqrt(fc)
  Lpl     = 0.1 Lv + 0.17 h + 0.24 db fy/sqrt(fc)
  theta_u = [theta_y + (phi_u - phi_y) Lpl (1 - 0.5 Lpl/Lv)] / gamma_el,
            gamma_el = 1.5 (primary member), x 0.85 without seismic detailing.
The curvatures at yield and at collapse come from the strain-field analysis
of the section with its strips (the test prints them, 1/cm): 8 phi 20 at
16 cm from the axes, fc 200 daN/cm2 (20 MPa), fy 4400 daN/cm2 (440 MPa),
N 60 000 daN, Lv 150 cm, h 40 cm; demand delta/Lv = 0.6/150.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_rotazioni_corda.cpp",)

import math

phi_y = 1.100592128e-04 * 100   # 1/m
phi_u = 2.303609228e-04 * 100
Lv, h, db, fy, fc = 1.50, 0.40, 0.020, 440.0, 20.0

termine_flessione = phi_y * Lv / 3
termine_taglio = 0.0013 * (1 + 1.5 * h / Lv)
termine_scorrimento = 0.13 * phi_y * db * fy / math.sqrt(fc)
theta_y = termine_flessione + termine_taglio + termine_scorrimento
Lpl = 0.1 * Lv + 0.17 * h + 0.24 * db * fy / math.sqrt(fc)
theta_u = 0.85 * (theta_y + (phi_u - phi_y) * Lpl * (1 - 0.5 * Lpl / Lv)) / 1.5

print(f"theta_y terms: {termine_flessione:.9e} + {termine_taglio:.9e} + {termine_scorrimento:.9e}")
print(f"theta_y = {theta_y:.9e}")
atteso("theta_y", theta_y, 0.01013834328, 1e-06)
print(f"Lpl = {Lpl * 100:.6f} cm")
atteso("Lpl", Lpl * 100, 69.025756, 5.05e-07)
print(f"theta_u = {theta_u:.9e}, ratio {theta_u / (0.6 / 150):.6f}")
atteso("theta_u", theta_u, 0.009367932752, 1e-06)
