#!/usr/bin/env python3
"""The concrete a core of walls is checked in (test_pareti_nuclei.cpp,
CalcestruzzoDellaParetePiuDebole).

A core's walls checked as one section take one concrete: the weakest of
their own (the least design strength, the safe side for the one section),
each as its wall's own check reads it. Design strength fcd = alpha_cc fck /
gamma_c, alpha_cc 0.85, gamma_c 1.5 (NTC 2018 §4.1.2.1.1.1, EN 1992-1-1
3.1.6 with the Italian alpha_cc). Walls of C25/30 and C20/25: the core's
fcd that of C20/25 whichever wall comes first (the first wall's, C25/30,
was taken before: 141.667 daN/cm2, 25 % over the weaker wall's).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_nuclei.cpp",)

fcd = lambda fck: 0.85 * fck / 1.5  # noqa: E731
print(f"C25/30 fcd {fcd(250):.4f}, C20/25 fcd {fcd(200):.4f} daN/cm2")
atteso("core fck", min(250, 200), 200)
atteso("core fcd", min(fcd(250), fcd(200)), 113.333333, 1e-5)
