#!/usr/bin/env python3
"""Hand reference of an infill panel checked at a step of the PGA assessment
(test_tamponamenti_run.cpp, TamponamentiCorsa.PassoPGAScalaLAzione).

A step raises the site's action by its multiplier: ag -> lambda·ag. The
out-of-plane demand of a panel (NTC 2018 §7.2.3, Fa = Sa·Wa/qa; Circolare
7/2019 C7.2.6..C7.2.8) is proportional to ag·S in every branch of the floor
spectrum, with S = Ss·ST and, on soil C, Ss = 1.70 - 0.60·F0·ag within
[1.0, 1.5] (NTC 2018 Table 3.2.IV); ST = 1 on flat ground. So
Fa(lambda) = Fa(1) · lambda · Ss(lambda·ag) / Ss(ag).
Panel "Imp.2 Fi 1 Ff 3" of tamponamenti_run.py: Fa(1) = 1716.7965 daN, its
resistance Fu = 1103.9985 daN (independent of ag).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_tamponamenti_run.cpp",)


ag, F0 = 0.260656595, 2.36350465
Fa1, Fu = 1716.7965, 1103.9985


def Ss(a):
    return min(max(1.70 - 0.60 * F0 * a, 1.0), 1.5)


for lam in (0.5,):
    Fa = Fa1 * lam * Ss(lam * ag) / Ss(ag)
    print("lambda %.2f: Ss %.6f Fa %.4f Fu %.4f Cs %.2f %s" % (lam, Ss(lam * ag), Fa, Fu, Fu / Fa,
                                                             "OK" if Fa <= Fu else "KO"))
    atteso("Fa", Fa, 967.8548, 5.05e-05)
    atteso("Cs", Fu / Fa, 1.14, 0.00505)
