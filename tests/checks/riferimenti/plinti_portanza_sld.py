# The damage-limit soil pressure of the isolated footing of
# test_plinti_portanza_sld.cpp (PressioneSldDelPlintoDiretto).
#
# Column 30 x 30 cm, 300 cm high, 60 000 daN (permanent) at its head, on a
# footing 400 x 400 x 60 cm under its centre; L'Aquila site, D.M. 14/01/2008.
# Damage-limit combination (NTC 2008 §2.5.3, eq. 2.5.5): G1 + G2 + E, the
# permanent loads with factor 1. Concrete 2500 daN/m³.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_plinti_portanza_sld.cpp",)

N_carico = 60000.0
peso_pilastro = 0.30 * 0.30 * 3.00 * 2500.0       # 675 daN
peso_plinto = 4.00 * 4.00 * 0.60 * 2500.0         # 24 000 daN
N = N_carico + peso_pilastro + peso_plinto
print("N SLD [daN] = %.1f" % N)                    # 84675.0
atteso("N SLD [daN]", N, 84675, 0.0847)

# The node's damage-limit reactions, from the solution of the model (the
# SLD envelope of the restrained node): the horizontal force T at the base
# of the cantilever and its moment. A cantilever carries M = T h at its
# base: the two figures are consistent.
T = 9696.89            # daN
M = 29090.7            # daN m
h = 3.00               # m
print("T h [daNm] = %.1f (M = %.1f)" % (T * h, M))

# The footing: the shear at its top adds T H to the moment at its base
# (H = 60 cm); linear pressure without tension (NTC 2008 §6.4.2, the
# contact pressure of a rigid footing). With e/L = 0.1031 < 1/6 the whole
# base is pressed: p_max = N/(B L) (1 + 6 e / L).
B = L = 400.0          # cm
H = 60.0               # cm
# The same e on the rows that bend the footing about x and on those about
# y: a cantilever's shear adds its moment in either direction.
e = (M * 100.0 + T * H) / N
print("e [cm] = %.4f, e/L = %.4f" % (e, e / L))  # 41.2268, 0.1031
atteso("e [cm]", e, 41.2268, 5.05e-05)
p = N / (B * L) * (1.0 + 6.0 * e / L)
print("p max SLD [daN/cm2] = %.5f" % p)            # 0.85649
atteso("p max SLD [daN/cm2]", p, 0.85649, 5.05e-06)
