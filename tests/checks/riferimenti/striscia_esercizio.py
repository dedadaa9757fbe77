#!/usr/bin/env python3
"""Hand reference of the service rows of a slab strip's window.

A section of the rare combination whose steel stress is 3800 daN/cm2
against the limit the check recorded, 3600 daN/cm2 (0.8 fyk of B450C,
NTC 2018 4.1.2.2.5.2): its factor is the limit over the stress. The
mid-span section of the same combination carries M = 154000 daN cm,
shown in daN m.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_risultati_altri.cpp",)

sigma_lim = 0.8 * 4500
S = sigma_lim / 3800
print(f"sigma s lim = {sigma_lim:.2f} daN/cm2, S = {S:.4f} -> {S:.2f}")
atteso("sigma Slim", sigma_lim, 3600.0, 0.006)
atteso("S tensioni", float(f"{S:.2f}"), 0.95, 1e-9)
M = 154000 / 100
print(f"Msdxz = {M:.2f} daNm")
atteso("Msdxz", M, 1540.0, 0.006)
