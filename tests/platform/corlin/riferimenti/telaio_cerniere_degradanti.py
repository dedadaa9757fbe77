#!/usr/bin/python3
"""Shear-type frames with hinges that soften past their peak (test_nl_analisi.cpp).

Two columns a storey, h = 300 cm, their tops held against rotation and tied
by a rigid floor, the load at the top floor.  A first-storey column bends in
double curvature under end moments M (its shear 2M/h, the storey's H = 4M/h).
Force-based element with plastic hinges of length Lp at both ends (Scott and
Fenves 2006: the exact elastic flexibility plus Lp (fs - fe) at each end), so
by virtue of the principle of virtual work each end rotation from the chord is

    theta = M h / (6 EI) + Lp (kappa - M / EI),     drift d1 = h theta.

Hinge law: bilinear with kinematic hardening of ratio b < 0 (softening):
M = EI kappa up to My, then M = My (1 - b) + b EI kappa, so past the peak

    d1(M) = (h / EI) (c M - Lp (1 - b) My / b),     c = h/6 + Lp (1 - b) / b.

With c < 0 the storey's drift grows as M falls (a descending branch that
displacement control follows).  The second storey's columns are elastic:
d2 = H / K2, K2 = 2 * 12 E I2 / h^3.  On the roof u = d1 + d2 the branch turns
back (snap-back) where d(d1)/dH + 1/K2 > 0: then past the peak no state lies
at a larger roof displacement and the push follows the first storey's drift,
in sub-steps of its growth over the last roof step, until the load falls
below 85 % of the largest step's (the pushover's stop at the shear's drop,
15 % as in the preferences' default of the benches).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/corlin/test_nl_analisi.cpp",)

E = 3e5
Iy = 312500.0
I2 = 15625.0
h = 300.0
Lp = 10.0
My = 2e6
b = -0.02
EI = E * Iy
c = h / 6 + Lp * (1 - b) / b
K1 = 2 * 12 * EI / h**3
K2 = 2 * 12 * E * I2 / h**3
Hp = 4 * My / h


def d1_di_M(M):
    """First-storey drift at end moment M (elastic up to My, then softening)."""
    if M >= My:  # on the ascending line only up to the peak
        return M * h * h / (6 * EI)
    return h / EI * (c * M - Lp * (1 - b) * My / b)


def H_di_d1(d):
    """Storey shear at first-storey drift d (ascending, then descending)."""
    dy = My * h * h / (6 * EI)
    if d <= dy:
        return K1 * d
    M = (d * EI / h + Lp * (1 - b) * My / b) / c
    return 4 * M / h


print("K1 = %.6f daN/cm, peak H = %.6f daN at d1 = %.6f cm, c = %.3f" % (K1, Hp, My * h * h / (6 * EI), c))
assert c < 0  # the first storey's drift grows along its descending branch
# One storey: displacement control of the floor, 0.05 cm a step.
for i in (6, 7, 8, 12, 16):
    u = 0.05 * i
    print("one storey, step %2d, u = %.2f: H = %.6f" % (i, u, H_di_d1(u)))
atteso("H(0.30)", H_di_d1(0.30), 25000.0, 1e-6)
atteso("H(0.35)", H_di_d1(0.35), 26394.92754, 1e-5)
atteso("H(0.40)", H_di_d1(0.40), 25942.02899, 1e-5)
atteso("H(0.60)", H_di_d1(0.60), 24130.43478, 1e-5)
atteso("H(0.80)", H_di_d1(0.80), 22318.84058, 1e-5)

# Two storeys: roof steps of 0.5 cm.  Elastic roof stiffness.
kr = 1 / (1 / K1 + 1 / K2)
ur_picco = Hp / kr
slope = (h / 4) * (h / EI) * c  # d(d1)/dH on the descending branch
print("K2 = %.6f, roof at the peak %.6f cm, d(d1)/dH = %.6e, 1/K2 = %.6e" % (K2, ur_picco, slope, 1 / K2))
assert slope + 1 / K2 > 0  # snap-back of the roof
passi = int(ur_picco / 0.5)  # the last step before the peak
ur = 0.5 * passi
H13 = kr * ur
d1_13 = H13 / K1
d1_12 = kr * (ur - 0.5) / K1
atteso("passi", passi, 13, 0)
atteso("H13", H13, 25793.65079, 1e-5)
limite = 0.85 * H13
crescita = d1_13 - d1_12  # growth of the first storey's drift over the last step
print("step 13: roof %.2f, H %.6f, d1 %.9f; drift sub-step %.9f; 85%% limit %.6f" % (ur, H13, d1_13, crescita, limite))
n = 0
d = d1_13
H = H13
while H >= limite:
    n += 1
    d += crescita
    H = H_di_d1(d)
Hprec = H_di_d1(d - crescita)
d2 = H / K2
print("sub-steps %d: d1 %.9f, H %.6f (before %.6f), d2 %.9f, roof %.9f" % (n, d, H, Hprec, d2, d + d2))
atteso("sotto-passi", n, 23, 0)
atteso("H fine", H, 21801.24224, 1e-5)
atteso("d1 fine", d, 0.857142857, 1e-8)
atteso("tetto fine", d + d2, 6.089440994, 1e-8)
# The law keeps no strength past M = 0 (bounds that never change sign): the
# first storey's drift there, below the 7.5 cm of a step twice as long,
# where the roof stands with no load.
d0 = d1_di_M(0.0)
print("first-storey drift at no strength left: %.6f cm" % d0)
atteso("d1(M=0)", d0, 3.264, 1e-9)
