"""Figures of the panel module's report on its sample wall
(tests/modules/xelpa/ui/test_xelpa_ui.cpp, RelazioneDopoLeVerifiche).

Layup 30 + 30 + 40 + 30 + 30 mm, timber C24 (fc,0,k 21 N/mm², fm,k 24
N/mm²), service class 1, gamma_M 1.45, combination 1 of medium duration:
k_mod 0.80 (NTC 2018 Tab. 4.4.IV, EN 1995-1-1 Table 3.1). Design strength
f_d = k_mod f_k / gamma_M (NTC 2018 §4.4.6); bending with the system
strength factor k_sys 1.1 of the layers acting together (EN 1995-1-1
6.6). Normal stress along Y at node 11 under combination 1: Ny = -690 N/mm
carried by the layers with grain along y (the 30 + 40 + 30 mm of layers
1, 3 and 5: 100 mm): -6.90 N/mm², utilisation 6.90/11.59.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/xelpa/ui/test_xelpa_ui.cpp",)

atteso("total thickness (mm)", 30 + 30 + 40 + 30 + 30, 160.0, 1e-9)
kmod, gm = 0.80, 1.45
fc0d = kmod * 21.0 / gm
atteso("fc,0,d (N/mm²)", round(fc0d, 2), 11.59, 1e-9)
fmd = 1.1 * kmod * 24.0 / gm
atteso("k_sys fm,d (N/mm²)", round(fmd, 2), 14.57, 1e-9)
sigma = -690.0 / 100.0
atteso("sigma c,0 along Y at node 11 (N/mm²)", sigma, -6.90, 1e-9)
atteso("utilisation of compression", round(abs(sigma) / fc0d, 2), 0.60, 1e-9)

# Final deflection combinations of the sample (EN 1995-1-1 2.3.2.2, Table
# 3.2: k_def 0.6 for solid timber in service class 1): c_j (1 + psi2_j k_def)
# with psi2 = 1 for the permanent action.
kdef = 0.6
atteso("G, final", 1.0 * (1 + 1.0 * kdef), 1.600, 1e-9)
atteso("Q, final", 1.0 * (1 + 0.3 * kdef), 1.180, 1e-9)
