#!/usr/bin/env python3
"""Hand figures of the stress diagram through a cross-laminated layup
(tests/modules/xelpa/test_xelpa_diagramma.cpp).

Layup 40/20/40 mm, grain 0/90/0, C24 (E0,mean 11000 N/mm2): with the usual
CLT design the layers across the grain carry no normal stress (net section,
EN 1995-1-1 9.1 and the layered-beam theory of CLT design), so about y only
the two outer layers work:
  I_net = 2 (b h^3 / 12 + b h a^2) per mm of width, h = 40, a = 30 mm;
  bending stress sigma_x = -My z / I_net (compression on the upper face for a
  moment stretching the lower one), at the outer face z = 50 mm;
  transverse shear at the glued interface tau_xz = Tx S / I_net, S = 40 * 30;
  both constant through the cross layer (rolling shear) by the same formula.
The diagram's scale puts the largest stress at half the thickness t/2 = 50 mm
from the zero axis q = 1.05 t.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/xelpa/test_xelpa_diagramma.cpp",)

h, a = 40.0, 30.0
I_net = 2 * (h**3 / 12 + h * a * a)
assert abs(I_net - 82666.667) < 1e-3
My = 1.0e4     # N mm / mm
sig_top = -My * 50.0 / I_net
atteso("sigma x faccia superiore", sig_top, -6.04839, 1e-5)
atteso("sigma x interfaccia", -My * 10.0 / I_net, -1.20968, 1e-5)
Tx = 100.0     # N / mm
atteso("tau xz interfaccia", Tx * h * a / I_net, 1.45161, 1e-5)
t = 100.0
atteso("asse dello zero", 1.05 * t, 105.0)
atteso("punta del diagramma", 1.05 * t - t / 2, 55.0)
# The parabola through (0, 0), (1, 1), (2, 4) is y = x^2.
atteso("parabola in 3", 3.0**2, 9.0)
