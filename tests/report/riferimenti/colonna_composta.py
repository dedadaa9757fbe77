#!/usr/bin/env python3
"""Report figures of the composite column of the check's own hand
calculation (tests/checks/riferimenti/colonne_composte.py: an HEB 200 encased
in 40 x 40 cm C25/30 with 4 bars of 16 mm, S275, B450C, L0 = 4 m), in the
report's units (daN, cm, daN m): the plastic resistance Npl,Rd of
EN 1994-1-1 par. 6.7.3.2 (6.30), the relative slenderness and chi of
par. 6.7.3.3 (6.39)-(6.40) with the buckling curve of EN 1993-1-1 (6.49),
the interaction polygon of Annex C and the action factors of NTC 2018
par. 4.3.5 (compression chi Npl,Rd / NEd, bending 0.9 mu Mpl,Rd / MEd,
biaxial bending, shear on the profile).

Prints the values that tests/report/test_verifiche_pareti_tipi_relazione.cpp
asserts for the chapter's pages.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_verifiche_pareti_tipi_relazione.cpp",)

import contextlib
import io
import os
import runpy

here = os.path.dirname(os.path.abspath(__file__))
script = os.path.join(here, "..", "..", "checks", "riferimenti", "colonne_composte.py")
with contextlib.redirect_stdout(io.StringIO()):
    g = runpy.run_path(script)

NplRd, NplRk, Npm = g["NplRd"], g["NplRk"], g["Npm"]
chi_x, chi_y, chi = g["chi_y"], g["chi_z"], g["chi"]
lam_x, lam_y = g["lam_y"], g["lam_z"]
Ncrx, Ncry = g["Ncry"], g["Ncrz"]
print(f"Npl,Rd = {NplRd / 10:.0f} daN")
atteso("Npl,Rd", NplRd / 10, 450432, 0.505)
print(f"Npl,Rk = {NplRk / 10:.0f} daN")
atteso("Npl,Rk", NplRk / 10, 572610, 0.505)
print(f"Npm,Rd = {Npm / 10:.0f} daN")
atteso("Npm,Rd", Npm / 10, 214466, 0.505)
print(f"delta = {g['delta']:.3f}")
atteso("delta", g['delta'], 0.454, 0.000505)
print(f"fyd = {g['fyd'] * 10:.1f} daN/cm2, fsd = {g['fsd'] * 10:.1f} daN/cm2, fcd = {g['fcd'] * 10:.1f} daN/cm2")
atteso("fyd", g['fyd'] * 10, 2619, 0.0505)
atteso("fsd", g['fsd'] * 10, 3913, 0.0505)
atteso("fcd", g['fcd'] * 10, 141.7, 0.0505)
print(f"Ac = {g['Ac'] / 100:.2f} cm2, As = {g['As'] / 100:.2f} cm2")
atteso("Ac", g['Ac'] / 100, 1513.88, 0.00505)
atteso("As", g['As'] / 100, 8.04, 0.00505)
print(f"axis x: Ncr = {Ncrx / 10:.0f} daN, lambda = {lam_x:.4f}, chi = {chi_x:.4f}, Nb,Rd = {chi_x * NplRd / 10:.0f} daN")
atteso("axis x: Ncr", Ncrx / 10, 3399445, 0.505)
atteso("lambda", lam_x, 0.4104, 5.05e-05)
atteso("chi", chi_x, 0.8918, 5.05e-05)
atteso("Nb,Rd", chi_x * NplRd / 10, 401694, 0.505)
print(f"axis y: Ncr = {Ncry / 10:.0f} daN, lambda = {lam_y:.4f}, chi = {chi_y:.4f}, Nb,Rd = {chi_y * NplRd / 10:.0f} daN")
atteso("axis y: Ncr", Ncry / 10, 2964080, 0.505)
atteso("lambda", lam_y, 0.4395, 5.05e-05)
atteso("chi", chi_y, 0.8762, 5.05e-05)
atteso("Nb,Rd", chi_y * NplRd / 10, 394672, 0.505)
print(f"chi = {chi:.4f}, Nb,Rd = {chi * NplRd / 10:.0f} daN")
atteso("chi", chi, 0.8762, 5.05e-05)
atteso("Nb,Rd", chi * NplRd / 10, 394672, 0.505)
print(f"Mpl,Rd x = {g['Mpl_y'] / 1e4:.0f} daNm, Mpl,Rd y = {g['Mpl_z'] / 1e4:.0f} daNm")
atteso("Mpl,Rd x", g['Mpl_y'] / 10000.0, 27220, 0.505)
atteso("Mpl,Rd y", g['Mpl_z'] / 10000.0, 22871, 0.505)
print(f"Mmax,Rd x = {g['Mmax_y'] / 1e4:.0f} daNm, Mmax,Rd y = {g['Mmax_z'] / 1e4:.0f} daNm")
atteso("Mmax,Rd x", g['Mmax_y'] / 10000.0, 32650, 0.505)
atteso("Mmax,Rd y", g['Mmax_z'] / 10000.0, 24070, 0.505)
# Action 1 (1800 kN, 120 and 30 kNm, Vx 150 kN, Vy 20 kN) and action 2
# (4200 kN): the factors of the check's script.
print("action 1 and 2 factors:")
g["check"](1800e3, 120e6, 30e6, 150e3, 20e3)
g["check"](4200e3, 40e6, 10e6, 50e3, 10e3)
# Action 2 fails by buckling (SN < 1): fs N = chi Npl,Rd / NEd
print(f"SN action 2 = {chi * NplRd / 4200e3:.2f}, SN action 1 = {chi * NplRd / 1800e3:.2f}")
atteso("SN action 1", chi * NplRd / 1800000.0, 2.19, 0.00505)
