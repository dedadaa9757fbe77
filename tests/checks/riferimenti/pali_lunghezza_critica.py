"""The critical length, behaviour and horizontal subgrade modulus of a bored
pile D 60, L 1500 under a cap, its head 100 cm down a column of two layers
(500 cm of clay E 200 daN/cm2 over sand E 600 daN/cm2), as the plinth check
keeps them in the pile record (test_plinti_pali.cpp,
LunghezzaCriticaTipoEModuloNelRecord). Worked apart from our code.

Critical length of a pile in an elastic soil (Randolph, Geotechnique 31,
1981; Fleming et al., Piling Engineering, §6.2):
    Lc = D (Ep / G*)^(2/7),  G* = G (1 + 3 nu / 4);
flexible (long) when Lc <= L, rigid otherwise.

Horizontal subgrade modulus from the soil's deformation modulus along the
shaft (Vesic, 1961, in the form the check uses, without the 0.65 factor):
    Kh = (Es D^4 / (Ep Ip))^(1/12) Es / ((1 - nu^2) D),  Ip = pi D^4 / 64,
Es the thickness-weighted mean of the layers between head and tip.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_plinti_pali.cpp",)

D, L, Ep, nu = 60.0, 1500.0, 300000.0, 0.3   # cm, daN/cm2
testa = 100.0                                 # head below the column's top, cm

# Case 1: G = 100 daN/cm2, a long pile.
Lc1 = D * (Ep / (100.0 * (1 + 0.75 * nu))) ** (2.0 / 7.0)
atteso("Lc, G 100", Lc1, 557.7412, 5e-4)
assert Lc1 <= L
# Case 2: G = 2 daN/cm2 (a very soft soil), a rigid one.
Lc2 = D * (Ep / (2.0 * (1 + 0.75 * nu))) ** (2.0 / 7.0)
atteso("Lc, G 2", Lc2, 1705.5039, 5e-4)
assert Lc2 > L

# The soil along the shaft: 400 cm of the first layer, 1100 of the second.
strati = [(500.0, 200.0), (1500.0, 600.0)]
cima, somma = 0.0, 0.0
for sp, E in strati:
    a, b = max(cima, testa), min(cima + sp, testa + L)
    if b > a:
        somma += E * (b - a)
    cima += sp
Es = somma / L
atteso("Es", Es, 493.3333, 5e-5)
Ip = math.pi * D ** 4 / 64
Kh = (Es * D ** 4 / (Ep * Ip)) ** (1.0 / 12.0) * Es / ((1 - nu * nu) * D)
print("Lc = %.4f / %.4f cm, Es = %.4f, Kh = %.6f daN/cm3" % (Lc1, Lc2, Es, Kh))
atteso("Kh", Kh, 6.808246, 5e-6)
