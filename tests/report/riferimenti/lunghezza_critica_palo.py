"""The critical length, behaviour and horizontal subgrade modulus of the
bored pile D 60, L 1200 of the cap on four piles in
test_allegati_fondazioni_relazione.cpp (TipologieDiFondazioneDelModello),
worked apart from our code.

Soil column "Sabbie" (tests/support/plinti_su_pali.h): two layers, each with
E = 100 000 daN/cm2, G = 100 daN/cm2, nu = 0.3, so the thickness-weighted
means are the layers' values. Concrete C25/30: Ecm = 22 000 (fcm/10)^0.3 MPa
with fcm = fck + 8 (NTC 2018 §11.2.10.3, EN 1992-1-1 table 3.1), rounded to
the MPa, in daN/cm2.

Critical length of a pile in an elastic soil (Randolph, Geotechnique 31,
1981; Fleming et al., Piling Engineering, §6.2):
    Lc = D (Ep / G*)^(2/7),  G* = G (1 + 3 nu / 4);
the pile is flexible (long) when Lc <= L, rigid otherwise.
Horizontal subgrade modulus from the soil's modulus (Vesic, 1961, in the
form the check uses, without the 0.65 factor):
    Kh = (Es D^4 / (Ep Ip))^(1/12) Es / ((1 - nu^2) D),  Ip = pi D^4 / 64.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_allegati_fondazioni_relazione.cpp",)

D, L = 60.0, 1200.0                      # cm
G, nu, Es = 100.0, 0.3, 100000.0         # daN/cm2
fck = 25.0
Ep = round(22000.0 * ((fck + 8) / 10.0) ** 0.3) * 10.0   # daN/cm2
atteso("Ecls", Ep, 314760.0)
Lc = D * (Ep / (G * (1 + 0.75 * nu))) ** (2.0 / 7.0)
print("Lc = %.3f cm, %s" % (Lc, "flessibile" if Lc <= L else "rigido"))
atteso("Lc", Lc, 565.45, 0.005)
assert Lc <= L, Lc   # flexible: the table prints "Flessibile"
Ip = math.pi * D ** 4 / 64
Kh = (Es * D ** 4 / (Ep * Ip)) ** (1.0 / 12.0) * Es / ((1 - nu * nu) * D)
print("Kh = %.3f daN/cm3" % Kh)
atteso("Kh", Kh, 2139.91, 0.005)
