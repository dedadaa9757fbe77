#!/usr/bin/env python3
"""Hand figures of the dry timber floors' member checks
(tests/modules/pendrel/test_pdl_verifiche_secco.cpp). N, mm, kN/m2.

C24 joists 100 x 200 at 500 mm (EN 338: fm,k 24, fv,k 4.0, E0,mean 11000,
fc,0,k 21, E0,05 7400 N/mm2), one in the 500 mm strip, simply supported over
L = 4 m; G1 0.3, G2 1.0, Q 2.0 kN/m2 of category A (psi2 0.3, NTC 2018
Tab. 2.5.I), gammaG1 1.3, gammaG2 1.5, gammaQ 1.5 (Tab. 2.6.I), service
class 1.

Bending (EN 1995-1-1 6.1.6, NTC 2018 4.4.8.1.6): sigma_m = M / W,
fm,d = kmod kh fm,k / gammaM; kmod 0.8 for the medium-term service load in
class 1 (Tab. 3.1, NTC Tab. 4.4.IV), gammaM 1.50 for solid timber (NTC
Tab. 4.4.III), kh = 1 for h >= 150 mm (3.2(3)).
Shear (6.1.7, NTC 4.4.8.1.9): tau = 1.5 V / (kcr b h), kcr 0.67,
fv,d = kmod fv,k / gammaM.
Deflection (7.2, NTC 4.4.7): u_inst of the characteristic combination
5 q L^4 / (384 E0,mean I); u_fin = u_inst + kdef u_qp with kdef 0.6 in class
1 (Tab. 3.2); limits L/300 on u_inst and L/250 on u_fin; the ratio is the
larger use.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_verifiche_secco.cpp", "tests/modules/pendrel/ui/test_fpdl_verifiche_secco.cpp")

b, h, i, L = 100.0, 200.0, 0.5, 4000.0
G1, G2, Q = 0.3, 1.0, 2.0
fmk, fvk, E = 24.0, 4.0, 11000.0
kmod, gM, kh, kcr, kdef, psi2 = 0.8, 1.5, 1.0, 0.67, 0.6, 0.3

qd = i * (1.3 * G1 + 1.5 * G2 + 1.5 * Q)          # N/mm = kN/m
M = qd * L * L / 8                                 # N mm
V = qd * L / 2                                     # N
W = b * h * h / 6
I = b * h ** 3 / 12
# MEd = 4.89 kN m
sm = atteso("sigma_m N/mm2", M / W, 7.335, 2e-3)
fmd = atteso("fm,d N/mm2", kmod * kh * fmk / gM, 12.8, 1e-4)
atteso("bending ratio", sm / fmd, 0.573047, 2e-4)
# Without the service load every combination is permanent: kmod 0.6.
M0 = i * (1.3 * G1 + 1.5 * G2) * L * L / 8
atteso("bending ratio, permanent", (M0 / W) / (0.6 * kh * fmk / gM), 0.295313, 2e-4)
tau = 1.5 * V / (kcr * b * h)
fvd = kmod * fvk / gM
atteso("shear ratio", tau / fvd, 0.256588, 2e-4)

qk = i * (G1 + G2 + Q)
qqp = i * (G1 + G2 + psi2 * Q)
u = lambda q: 5 * q * L ** 4 / (384 * E * I)
ui = atteso("u_inst mm", u(qk), 7.5, 5e-3)
uf = atteso("u_fin mm", ui + kdef * u(qqp), 10.0909, 5e-3)
atteso("deflection ratio", max(ui / (L / 300), uf / (L / 250)), 0.630682, 5e-4)
# The dry-floor window lists the three ratios with three decimals.
atteso("bending ratio shown", round(sm / fmd, 3), 0.573, 1e-9)
atteso("shear ratio shown", round(tau / fvd, 3), 0.257, 1e-9)
atteso("deflection ratio shown", round(max(ui / (L / 300), uf / (L / 250)), 3), 0.631, 1e-9)

# Steel beams with hollow tiles (EN 1993-1-1 6.2.5, 6.2.6; NTC 2018 4.2.4.1.2,
# Tab. 4.2.XII): IPE 140 of S275 at 1 000 mm, one in the strip, over 4 m;
# G1 1.5, G2 1.0, Q 2.0 kN/m2. Catalogue (EN 10365): A 16.43 cm2, Iy 541.2
# cm4, Wpl,y 88.34 cm3, Avz = A - 2 b tf + (tw + 2 r) tf with b 73, tf 6.9,
# tw 4.7, r 7 mm. Class 1 in bending (c/tf, c/tw well inside the limits):
# Mpl,Rd = Wpl fy / gammaM0, Vpl,Rd = Av fy / (sqrt(3) gammaM0), gammaM0
# 1.05; deflection of the characteristic combination against L/250.
import math  # noqa: E402

i, L, fy, gM0, Es = 1.0, 4000.0, 275.0, 1.05, 210000.0
G1, G2, Q = 1.5, 1.0, 2.0
A, Iy, Wpl = 1643.0, 541.2e4, 88.34e3
Av = A - 2 * 73 * 6.9 + (4.7 + 2 * 7) * 6.9
qd = i * (1.3 * G1 + 1.5 * G2 + 1.5 * Q)
M = qd * L * L / 8
V = qd * L / 2
atteso("steel bending ratio", M / (Wpl * fy / gM0), 0.55755, 3e-3)
atteso("steel shear ratio", V / (Av * fy / (math.sqrt(3) * gM0)), 0.11158, 1e-3)
qk = i * (G1 + G2 + Q)
u = atteso("steel deflection mm", 5 * qk * L ** 4 / (384 * Es * Iy), 13.198, 0.02)
atteso("steel deflection ratio", u / (L / 250), 0.82488, 2e-3)
