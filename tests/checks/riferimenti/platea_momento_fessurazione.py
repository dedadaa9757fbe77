#!/usr/bin/env python3
"""Hand figure of the cracking moment the raft check keeps and its window
shows ("Mcr" of the cracking rows): a strip 1 m wide of the uncracked
concrete section, its stretched face at the mean tensile strength,
Mcr = fctm * b * h^2 / 6 (EN 1992-1-1 7.1(2), 7.3.2(2) with fct,eff = fctm;
NTC 2018 §4.1.2.2.4), the bars left out of the section modulus.

fctm = 0.30 * fck^(2/3) for classes up to C50/60 (NTC 2018 §11.2.10.2,
EN 1992-1-1 Table 3.1).

Cases: the walls example's raft, 50 cm of C25/30 (checked by the run), and a
30 cm raft of the same concrete (a record written by hand).

Prints the values that the C++ tests assert.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_risultati_altri.cpp", "tests/checkdata/test_solai_balconi.cpp",
            "tests/checks/ui/test_form_risultati.cpp")

fck = 25.0                          # N/mm², C25/30
fctm = 0.30 * fck ** (2.0 / 3.0)    # N/mm²
fctm_dan = fctm * 10                # daN/cm²
b = 100.0                           # cm, one metre of width
print(f"fctm = {fctm:.4f} N/mm2 = {fctm_dan:.3f} daN/cm2")
# (the tests keep no fctm of their own: it enters through Mcr below)

def mcr(f, h):
    W = b * h * h / 6               # cm³ per metre
    return f * W                    # daN·cm per metre


# The run on the example: fctm as the code gives it.
M = mcr(fctm_dan, 50.0)
print(f"h = 50 cm: W = {b * 2500 / 6:.1f} cm3/m, Mcr = {M:.0f} daNcm/m = {M / 100:.2f} daNm/m")
atteso("Mcr h=50 [daNcm/m]", M, 1068735.0, 1.0)
# The records written by hand keep fctm rounded to 25.65 daN/cm².
M50 = mcr(25.65, 50.0)
M30 = mcr(25.65, 30.0)
print(f"fctm 25.65: h = 50 cm Mcr = {M50:.0f} daNcm/m ({M50 / 100:.2f} daNm/m), "
      f"h = 30 cm Mcr = {M30:.0f} daNcm/m ({M30 / 100:.2f} daNm/m)")
atteso("Mcr h=50, fctm 25.65 [daNcm/m]", M50, 1068750.0, 0.5)
atteso("Mcr h=30, fctm 25.65 [daNcm/m]", M30, 384750.0, 0.5)
