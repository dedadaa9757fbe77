#!/usr/bin/env python3
"""Hand figures of the column table of the regional frame filing
(tests/modules/dorarca/test_dorarca.cpp, DorarCATabelle.VerifichePilastri,
DorarCATabelle.MomentoNelPianoDelTelaio and
DorarCATabelle.PilastroEsistenteDallaVerifica; test_dorarca_esempi.cpp, the frame
example's interior column).

Units: daN to kN / 100, daN cm to kN m / 10000, the check's shear
resistances in N to kN / 1000. NED_MAX: the axial force of greatest
magnitude among the four, as a compression (0 when it is a tension).

Which moment bends a column in a frame's plane: the solver's axes of a
column (section x along local y) put Mxz's deflection along local z; of the
two local axes, the one nearer the frame's direction names the moment.

Resisting moment of the example's 50 x 50 column, 20 bars of 14 mm (six on
each of the faces at y = +-20.5 cm, two at y = +-12.3 and +-4.1 on each
side face), C25/30 and B450C: NTC 2018 4.1.2.1.1.1 fcd = 0.85 fck / 1.5,
fyd = fyk / 1.15; parabola-rectangle concrete eps_c2 = 0.2 %,
eps_cu = 0.35 % (4.1.2.1.2.1); bars elastic-perfectly plastic, Es = 210 000
N/mm2; the ultimate plane with the top fibre at eps_cu (the bars on the
other side stay below eps_ud), its neutral axis found for the axial force,
the moment about the centroid. The axial forces are the example's storey
by storey, G1 + G2 + 0.3 Q at the column's foot (NTC 2018 eq. 2.5.5 with
psi2 0.3 for residential floors; the seismic terms give the interior
column no axial force).
"""
import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca.cpp", "tests/modules/dorarca/test_dorarca_esempi.cpp")

# Table rows of the unit test.
N = [-53803.0, 1000.0, -60000.0, 2500.0]
n_star = max(N, key=abs)
atteso("NED_MAX", max(0.0, -n_star / 100), 600.00, 5e-3)
atteso("NED1_X", -N[0] / 100, 538.03, 5e-3)
atteso("NED2_X (trazione)", -N[1] / 100, -10.00, 5e-3)
atteso("NED2_Y (trazione)", -N[3] / 100, -25.00, 5e-3)
atteso("MRD1_X", abs(3270800.0) / 1e4, 327.08, 5e-3)
atteso("MRD2_X", abs(-2000000.0) / 1e4, 200.00, 5e-3)
atteso("VRD_X", abs(25170.3) / 100, 251.70, 5e-3)
atteso("NED_MAX tutto in trazione", max(0.0, -max([1000.0, 2000.0, 500.0, 0.0], key=abs) / 100), 0.00, 5e-3)


# An existing building's column from its assessment's head section.
atteso("NED X (sezione)", 45000.0 / 100, 450.00, 5e-3)
atteso("NED Y (sezione)", 43000.0 / 100, 430.00, 5e-3)
atteso("MRd x (sezione)", 2500000.0 / 1e4, 250.00, 5e-3)
atteso("MRd y (sezione)", 1800000.0 / 1e4, 180.00, 5e-3)
# The column check keeps its first shear (the element's Txz, with Mxz and
# the section's Mx) in the record's "XY" field, its second (Txy) in "XZ":
# the frame whose plane Mxz bends takes the first.
atteso("VRd x-z (campo XY)", 150000.0 / 1000, 150.00, 5e-3)
atteso("VRd x-y (campo XZ)", 200000.0 / 1000, 200.00, 5e-3)


def primo_momento(angolo_sezione, angolo_telaio):
    # a column from head to foot: local x = -Z, y = Y, z = x cross y = X,
    # then turned by the element's angle
    ey0, ez0 = np.array([0.0, 1.0, 0.0]), np.array([1.0, 0.0, 0.0])
    t = math.radians(angolo_sezione)
    ey = math.cos(t) * ey0 + math.sin(t) * ez0
    ez = -math.sin(t) * ey0 + math.cos(t) * ez0
    d = np.array([math.cos(math.radians(angolo_telaio)), math.sin(math.radians(angolo_telaio)), 0.0])
    return abs(ez @ d) >= abs(ey @ d) - 1e-12


for a, th in ((90, 0), (90, 90), (180, 0), (90, 30), (90, 60)):
    atteso("Mxz nel piano del telaio", int(primo_momento(a, th)), [0, 1, 1, 0, 1])

fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
Es, ec2, ecu = 2.1e6, 0.002, 0.0035
B = H = 50.0
ys = [-20.5] * 6 + [20.5] * 6 + [-12.3, -12.3, -4.1, -4.1, 4.1, 4.1, 12.3, 12.3]
A = math.pi * 1.4 ** 2 / 4


def forze(x):
    def eps(y):
        return ecu * (y - (H / 2 - x)) / x

    n = 20000
    yy = np.linspace(-H / 2, H / 2, n + 1)
    ym = (yy[:-1] + yy[1:]) / 2
    e = eps(ym)
    sc = np.where(e <= 0, 0, np.where(e < ec2, fcd * (1 - (1 - e / ec2) ** 2), fcd))
    Nc = np.sum(sc * B * H / n)
    Mc = np.sum(sc * B * H / n * ym)
    for y in ys:
        s = float(np.clip(Es * eps(y), -fyd, fyd))
        Nc += s * A
        Mc += s * A * y
    return Nc, Mc


def mrd(ned):
    lo, hi = 1.0, 50.0
    for _ in range(100):
        x = (lo + hi) / 2
        if forze(x)[0] > ned:
            hi = x
        else:
            lo = x
    return forze(x)[1]


atteso("psi2 dei solai residenziali", 0.3, 0.3)
for ned_kN in (538.03, 357.40, 180.31):
    atteso("MRd al piede (kN m)", mrd(ned_kN * 100) / 1e4, [327.08, 305.27, 279.44], 0.006)
print("MRd %.2f %.2f %.2f kN m" % tuple(mrd(v * 100) / 1e4 for v in (538.03, 357.40, 180.31)))
