#!/usr/bin/env python3
"""Limit-state keys of the DORAR.CA file "SISMICA"
(tests/modules/dorarca/test_dorarca.cpp, DorarCASismica.StatiLimiteDelSito):
return periods TR = -VR / ln(1 - PVR), VR = VN * CU (NTC 2018 2.4.3, table
2.4.II: class II CU = 1.0; 3.2.1 with PVR 81, 63, 10, 5 %); soil C of table
3.2.IV: Ss = 1.70 - 0.60 F0 ag/g within 1.00 .. 1.50, Cc = 1.05 (Tc*)^-0.33;
T1: St = 1.0 (table 3.2.V); the seismic demand PGA = ag Ss St at SLV.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca.cpp",)

VN, CU = 50, 1.0
VR = max(35.0, VN * CU)
PVR = {"SLO": 0.81, "SLD": 0.63, "SLV": 0.10, "SLC": 0.05}
# ag (g), F0, Tc* (s) of the site, as the test's model holds them
SITO = {"SLO": (0.060, 2.45, 0.28), "SLD": (0.078, 2.43, 0.30), "SLV": (0.261, 2.42, 0.36),
        "SLC": (0.342, 2.44, 0.38)}


def tr(s):
    return -VR / math.log(1 - PVR[s])


def ss(s):
    ag, F0, _ = SITO[s]
    return min(max(1.70 - 0.60 * F0 * ag, 1.00), 1.50)


def cc(s):
    return 1.05 * SITO[s][2] ** -0.33


atteso("SLV_TR", round(tr("SLV"), 3), 474.561, 5e-4)
atteso("SLC_TR", round(tr("SLC"), 3), 974.786, 5e-4)
atteso("SLD_TR", round(tr("SLD"), 3), 50.289, 5e-4)
atteso("SLO_TR", round(tr("SLO"), 3), 30.107, 5e-4)
atteso("SLV_SS", round(ss("SLV"), 3), 1.321, 5e-4)
atteso("SLV_CC", round(cc("SLV"), 3), 1.471, 5e-4)
atteso("SLD_SS", round(ss("SLD"), 3), 1.500, 5e-4)
atteso("SLD_CC", round(cc("SLD"), 3), 1.562, 5e-4)
atteso("SLC_SS", round(ss("SLC"), 3), 1.199, 5e-4)
atteso("SLO_CC", round(cc("SLO"), 3), 1.598, 5e-4)
pga = SITO["SLV"][0] * ss("SLV") * 1.0
atteso("DOMANDA_SISMICA_PGA", round(pga, 2), 0.34, 5e-3)
for s in ("SLV", "SLC", "SLD", "SLO"):
    print(f"{s}: TR {tr(s):.3f}  Ss {ss(s):.3f}  Cc {cc(s):.3f}")
print(f"PGA = {pga:.4f} g")
