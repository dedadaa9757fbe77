#!/usr/bin/env python3
"""Hand figures of the steel columns' table of the regional frame filing
(tests/modules/dorarca/test_dorarca_esempi.cpp,
DorarCAAcciaioEsempio.PilastroDiAcciaioSulFiloComune): the frame example's
HE 200 B column of S275 on its top storey.

Profile from its catalogue dimensions (h 200, b 200, tw 9, tf 15, r 18 mm):
area, plastic moduli and shear areas with the root fillets. EN 1993-1-1:
Mpl,Rd = Wpl fy / gamma_M0 (6.2.5); Vpl,Rd = Av fy / (sqrt(3) gamma_M0)
(6.2.6(2)); Av along the web A - 2 b tf + (tw + 2 r) tf (6.2.6(3)a), along
the flanges A - hw tw (6.2.6(3)f); S275 fy 275 N/mm2 (t <= 40 mm), gamma_M0
1.05 (NTC 2018 Tab. 4.2.VII). Reduction by N (6.2.9.1(5)): about y-y
MN = Mpl (1 - n) / (1 - 0.5 a), none while N <= 0.25 Npl and N <= 0.5 hw
tw fy / gamma_M0; about z-z none while N <= hw tw fy / gamma_M0, else for
n > a MN = Mpl [1 - ((n - a) / (1 - a))^2]; a = min((A - 2 b tf) / A, 0.5).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca_esempi.cpp",)

h, b, tw, tf, r = 200.0, 200.0, 9.0, 15.0, 18.0
fy, g0 = 275.0, 1.05
hw = h - 2 * tf
A = 2 * b * tf + hw * tw + (4 - math.pi) * r ** 2
Wy = tw * h ** 2 / 4 + (b - tw) * (h - tf) * tf + (4 - math.pi) / 2 * r ** 2 * (h - 2 * tf) + (3 * math.pi - 10) / 3 * r ** 3
Wz = b ** 2 * tf / 2 + hw * tw ** 2 / 4 + r ** 3 * (10 / 3 - math.pi) + (2 - math.pi / 2) * r ** 2 * tw
Avz = max(A - 2 * b * tf + (tw + 2 * r) * tf, hw * tw)
Avy = A - hw * tw

Mz = Wz * fy / g0 / 1e6
My = Wy * fy / g0 / 1e6
atteso("MRD_X (asse debole)", Mz, 80.09, 6e-3)
atteso("MRD_Y (asse forte)", My, 168.29, 6e-3)
atteso("VRD_X (lungo le ali)", Avy * fy / (math.sqrt(3) * g0) / 1e3, 949.32, 6e-3)
atteso("VRD_Y (lungo l'anima)", Avz * fy / (math.sqrt(3) * g0) / 1e3, 375.48, 6e-3)

# the top storey's axial forces (below 100 kN) leave both moments whole
Npl = A * fy / g0
assert 100e3 <= 0.25 * Npl and 100e3 <= 0.5 * hw * tw * fy / g0

# 1000 kN
n = 1000e3 / Npl
a = min((A - 2 * b * tf) / A, 0.5)
atteso("MN,y 1000 kN", My * (1 - n) / (1 - 0.5 * a), 97.26, 6e-3)
atteso("MN,z 1000 kN", Mz * (1 - ((n - a) / (1 - a)) ** 2), 71.10, 6e-3)

# The IPE 300 beam (h 300, b 150, tw 7.1, tf 10.7, r 15 mm): strong axis.
h, b, tw, tf, r = 300.0, 150.0, 7.1, 10.7, 15.0
hw = h - 2 * tf
A = 2 * b * tf + hw * tw + (4 - math.pi) * r ** 2
Wy = tw * h ** 2 / 4 + (b - tw) * (h - tf) * tf + (4 - math.pi) / 2 * r ** 2 * (h - 2 * tf) + (3 * math.pi - 10) / 3 * r ** 3
Avz = max(A - 2 * b * tf + (tw + 2 * r) * tf, hw * tw)
atteso("IPE 300 MRD", Wy * fy / g0 / 1e6, 164.57, 6e-3)
atteso("IPE 300 VRD", Avz * fy / (math.sqrt(3) * g0) / 1e3, 388.34, 6e-3)
