#!/usr/bin/env python3
"""Allowable stresses of a balcony's sections, by hand, as the balcony
window shows them beside the section's stresses (daN/cm^2).

Allowable stresses of reinforced concrete (D.M. 14/02/1992 §3.1.3,
§3.2.4, which D.M. 09/01/1996 Part I keeps): sigma_c = 60 + (Rck - 150) / 4, tau_c0 = 4 + (Rck - 150) / 75;
sigma_s by grade: 2150 for FeB38k, 2550 for FeB44k.

Case 1: Rck 250, FeB38k (the entries made by hand in the window's table):
  sigma_c = 85, sigma_s = 2150, tau_c0 = 5.3333.
Case 2: Rck 300, FeB44k (the strip the check runs, as in solai_ta.py):
  sigma_c = 97.5, sigma_s = 2550, tau_c0 = 6.0.

A stress above its allowable stress fails the row; the figures of the
table's sections: sigma_c 80 and sigma_s 2000 pass, sigma_c 90 > 85 fails
the concrete, sigma_s 2200 > 2150 fails the steel.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_solai_ta.cpp", "tests/checks/ui/test_form_risultati.cpp")


def ammissibili(Rck, acciaio):
    sc = 60 + (Rck - 150) / 4
    tau = 4 + (Rck - 150) / 75
    ss = {"FeB38k": 2150.0, "FeB44k": 2550.0}[acciaio]
    return sc, ss, tau


for Rck, acc, attesi in ((250, "FeB38k", (85.0, 2150.0, 5.333333)), (300, "FeB44k", (97.5, 2550.0, 6.0))):
    sc, ss, tau = ammissibili(Rck, acc)
    print(f"Rck {Rck} {acc}: sigma_c {sc:.4f} sigma_s {ss:.1f} tau_c0 {tau:.6f}")
    atteso("sigma_c,amm", sc, [85.0, 97.5], 1e-6)
    atteso("sigma_s,amm", ss, [2150.0, 2550.0], 1e-6)
    atteso("tau_c0", tau, [5.333333, 6.0], 1e-6)

sc, ss, _ = ammissibili(250, "FeB38k")
for nome, sigc, sigs, ko_c, ko_s in (("passa", 80.0, 2000.0, False, False),
                                     ("cls oltre", 90.0, 2000.0, True, False),
                                     ("acciaio oltre", 80.0, 2200.0, False, True)):
    print(f"{nome}: sigma_c {sigc} > {sc}: {sigc > sc}; sigma_s {sigs} > {ss}: {sigs > ss}")
    assert (sigc > sc) == ko_c and (sigs > ss) == ko_s
    atteso("sigma_c", sigc, [80.0, 90.0, 80.0], 1e-9)
    atteso("sigma_s", sigs, [2000.0, 2000.0, 2200.0], 1e-9)
