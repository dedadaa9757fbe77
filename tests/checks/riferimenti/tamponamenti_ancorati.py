#!/usr/bin/env python3
"""Hand references of the anchor checks of an anchored curtain closure.

Written from the code's formulas, not from the program:
- seismic force on a non-structural element, NTC 2018 §7.2.3 (7.2.1):
  Fa = Sa·Wa/qa, qa = 2; Sa of the floor spectrum for frame buildings of the
  Circolare 7/2019 C7.2.3 (Table C7.2.I: T1 < 0.5 s gives a 0.8, b 1.4,
  ap 5), S = Ss·ST of NTC 2018 Tables 3.2.IV and 3.2.V; the closure's own
  period is taken equal to the building's (Ta = T1), where the floor
  spectrum peaks;
- the force is spread over the solid area A = Wa / (weight per m²): each
  of the N = floor(n·A) anchors (at least one, one when n is not given)
  takes Fa/N; the most loaded anchor panel/guide against its design axial
  resistance Rcr, the connection guide/structure against Rar:
  s = R/F rounded to 2 decimals, failing below 1 (codes 1 and 2).
Units cm, daN, s. Prints the values asserted by test_tamponamenti_verifica.cpp.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_tamponamenti_verifica.cpp", "tests/report/test_tamponamenti_relazione.cpp")

# Site: ag/g 0.25, F0 2.5, soil C, T1 topography; building 600 cm high,
# panel 400 x 300 along X (T1 = 0.45 s), from the foundation.
alfa, F0, H_ed, T1 = 0.25, 2.5, 600.0, 0.45
Ss = min(max(1.70 - 0.60 * F0 * alfa, 1.0), 1.5)   # soil C
S = Ss * 1.0                                        # T1: ST = 1
Z = 150.0                                           # centroid height
a, b, ap = 0.8, 1.4, 5.0                            # T1 < 0.5 s
Ta = T1
B = alfa * S * (1 + Z / H_ed)
assert a * T1 <= Ta < b * T1
Sa = B * ap
peso_mq = 4 * 2500 / 100.0                          # daN/m²
area = 4.0 * 3.0                                    # m², no openings
W = peso_mq * area
Fa = Sa * W / 2
atteso("W", W, 1200, 1e-3)
atteso("Fa", Fa, 1242.1875, 2e-3)


def n_anc(per_mq, area):
    return max(1, math.floor(per_mq * area + 1e-9)) if per_mq > 0 else 1


def caso(anc, conn, Rcr, Rar):
    Fcd = Fa / n_anc(anc, area)
    Fad = Fa / n_anc(conn, area)
    return Fcd, Fad, round(Rcr / Fcd, 2), round(Rar / Fad, 2)


casi = [caso(2, 0.5, 60, 150), caso(0, 0, 60, 1500), caso(2, 0.5, 0, 250)]
for Fcd, Fad, cs, csr in casi:
    atteso("Fcd", Fcd, [51.7578125, 1242.1875, 51.7578125], 2e-4)
    atteso("Fad", Fad, [207.03125, 1242.1875, 207.03125], 2e-4)
    atteso("Cs", cs, [1.16, 0.05, 0.0], 1e-9)
    atteso("CsR", csr, [0.72, 1.21, 1.21], 1e-9)
    print(f"Fcd {Fcd:.4f} Fad {Fad:.4f} sc {cs} sa {csr}")

atteso("N(2, 11.99)", n_anc(2, 11.99), 23)
atteso("N(0.05, 12)", n_anc(0.05, 12), 1)

# The layered typology of the test: plaster 1.5/1800, blocks 12/800
# (connected), cavity 4/0, blocks 8/800 (connected), plaster 1.5/1800.
strati = [(1.5, 1800, 0), (12, 800, 1), (4, 0, 0), (8, 800, 1), (1.5, 1800, 0)]
atteso("peso strati", sum(t * g / 100 for t, g, _ in strati), 214.0, 1e-3)
atteso("spessore connesso", sum(t for t, _, c in strati if c), 20.0)
# resisting thickness: total less the layers just outside the connected ones
atteso("spessore resistente", sum(t for t, _, _ in strati) - 1.5 - 1.5, 24.0)
