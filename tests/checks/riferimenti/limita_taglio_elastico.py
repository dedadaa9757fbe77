#!/usr/bin/python3
"""Capacity-design shear capped by the shear of the elastic analysis (q = 1).

NTC 2018 §7.4.4.1.1 (beams) and §7.4.4.2.1 (columns): the capacity-design
shear V = gamma_Rd * sum(M_R) / l (+ the gravity shear of the seismic
combination for beams) need not exceed the shear the analysis gives with
the elastic response (q = 1).  The demand of each stretch is the larger of
the envelope's shear and the capacity-design shear cut to the elastic one:
never below the analysis' own shear.

Beam (test_campata_ca.cpp, CampataDiProva): L = 600 cm, zones 0-150,
150-450, 450-600 cm; envelope V(x) = (Mf - Mi)/L + 4 M0 (1 - 2x/L)/L with
Mi = -18e5, Mf = -22e5, M0 = 34e5 daN cm; gamma_Rd sum(M_R)/L = 5132.12 daN
(riferimenti of the capacity-design test); gravity 100 daN/cm.
Column (test_colonna_ca.cpp): capacity shears VEdY = 16098.01 and
VEdX = 9762.00 daN (1.1 (MR foot + MR head)/250), envelope V1 = 2000,
V2 = 6000 daN; blocks head, middle, foot.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_campata_ca.cpp", "tests/checks/test_colonna_ca.cpp", "tests/checks/test_limita_taglio_elastico.cpp")


L, Mi, Mf, M0 = 600.0, -18e5, -22e5, 34e5
vg0, q = 5132.12, 100.0


def V(x):
    return (Mf - Mi) / L + 4 * M0 * (1 - 2 * x / L) / L


zones = [(0, 150), (150, 450), (450, 600)]
xs = [75.0 * i for i in range(9)]


def limited(env, cap, el):
    return max(abs(env), min(abs(cap), el) if el is not None else abs(cap))


def beam(el_ends):
    out = []
    for z, (a, b) in enumerate(zones):
        env = max(abs(V(x)) for x in xs if a - 0.6 <= x <= b + 0.6)
        cap = vg0 + q * max(abs(L / 2 - a), abs(L / 2 - b))
        el = el_ends[0] if z == 0 else el_ends[1] if z == 2 else max(el_ends)
        out.append(limited(env, cap, el))
    return out


print("beam envelope per zone:", [max(abs(V(x)) for x in xs if a - 0.6 <= x <= b + 0.6) for a, b in zones])
atteso("beam envelope per zone[0]", ([max((abs(V(x)) for x in xs if a - 0.6 <= x <= b + 0.6)) for a, b in zones])[0], 22000, 0.022)
atteso("beam envelope per zone[2]", ([max((abs(V(x)) for x in xs if a - 0.6 <= x <= b + 0.6)) for a, b in zones])[2], 23333.33, 0.00505)
print("beam capacity per zone:", [vg0 + q * max(abs(L / 2 - a), abs(L / 2 - b)) for a, b in zones])
atteso("beam capacity per zone[0]", ([vg0 + q * max(abs(L / 2 - a), abs(L / 2 - b)) for a, b in zones])[0], 35132.12, 0.0351)
atteso("beam capacity per zone[1]", ([vg0 + q * max(abs(L / 2 - a), abs(L / 2 - b)) for a, b in zones])[1], 20132.12, 0.0201)
atteso("beam capacity per zone[2]", ([vg0 + q * max(abs(L / 2 - a), abs(L / 2 - b)) for a, b in zones])[2], 35132.12, 0.0351)
for el in ([28000.0, 30000.0], [40000.0, 40000.0], [15000.0, 15000.0]):
    print("beam elastic ends", el, "->", ["%.2f" % v for v in beam(el)])

VEdY, VEdX = 16098.01, 9762.00
el1, el2 = [12000.0, 9000.0], [20000.0, 20000.0]   # head, foot
for b in range(3):
    e1 = el1[0] if b == 0 else el1[1] if b == 2 else max(el1)
    e2 = el2[0] if b == 0 else el2[1] if b == 2 else max(el2)
    print("column block", b, "VEd1 = %.2f VEd2 = %.2f" % (limited(2000, VEdY, e1), limited(6000, VEdX, e2)))
