#!/usr/bin/env python3
"""The steel plate inserted in a timber member's slot pushed across its plane
by the member's shear along the slot's width, by hand. Lengths in mm, forces
in N.

The plate is held at the support's face and leaves it over a free length
(the gap to the member's end); inside the slot the member's slot wall bears
on the plate's face across the grain (EN 1995-1-1 6.1.5, kc,90 1.0):
- fc,90,d = kmod fc,90,k / gamma_M; the contact length from the member's end
  l = F_perp / (hp fc,90,d), hp = (m - 1) a2 + 2 e2 the plate's depth; the
  contact must stay within the end distance a3: F_perp <= fc,90,d hp a3;
- the push's resultant at l / 2 (at most a3 / 2) beyond the end: the lever
  from the face e = free + min(l, a3) / 2 and Mz = F_perp e.
The plate's whole section at the face (EN 1993-1-1, gamma_M0 1.05):
- Vpl,Rd = hp t fy / (sqrt3 gamma_M0) (6.2.6) against the two shears
  added, V = F sin(alpha) in the plane and F_perp across it; beyond half of
  it fy (1 - rho), rho = (2 V / Vpl,Rd - 1)^2 (6.2.8);
- Wpl,z = hp t^2 / 4, Mz,Rd = Wpl,z fy,r / gamma_M0; My,Rd = t hp^2 / 4
  fy,r / gamma_M0; Npl = hp t fy,r / gamma_M0 (6.2.5, 6.2.4);
- N = F cos(alpha), My at the face = V (DistanzaForza - free), the force
  taken DistanzaForza beyond the member's end;
- N / Npl + My / My,Rd + Mz / Mz,Rd <= 1, the linear sum of 6.2.1(7).

Fixture (test_udf_legno.cpp, PiastraFuoriDalPiano): plate 8 mm S275, e2
30, rows of two at a1 60, a2 60, a3,t 84, GL24h fc,90,k 2.5, kmod 0.8,
gamma_M 1.5, free length 10, the force taken 70 beyond the end.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_legno.cpp",)

G0 = 1.05
t, fy, e2, a3 = 8.0, 275.0, 30.0, 84.0
fc90d = 0.8 * 2.5 / 1.5
libero, distanza = 10.0, 70.0


def fuori_piano(m, a2, F, alfa, Fp):
    hp = (m - 1) * a2 + 2 * e2
    l = Fp / (hp * fc90d)
    Fc90 = fc90d * hp * a3
    e = libero + min(l, a3) / 2
    Mz = Fp * e
    Vpl = hp * t * fy / (math.sqrt(3) * G0)
    V = F * math.sin(math.radians(alfa))
    N = abs(F * math.cos(math.radians(alfa)))
    eta = (V + Fp) / Vpl
    rho = min(2 * eta - 1, 1) ** 2 if eta > 0.5 else 0
    fyr = (1 - rho) * fy
    MzRd = hp * t * t / 4 * fyr / G0
    MyRd = t * hp * hp / 4 * fyr / G0
    Npl = hp * t * fyr / G0
    My = V * (distanza - libero)
    q = N / Npl + My / MyRd + Mz / MzRd
    return hp, l, Fc90, e, Mz, Vpl, MzRd, My, q


casi = [
    # rows, a2, F, alfa, F across the plate, contact within a3, ratio holds
    (1, 0, 10e3, 90, 3e3, True, True),
    (1, 0, 10e3, 90, 6e3, True, False),
    (1, 0, 10e3, 90, 8e3, False, False),
    (2, 60, 20e3, 60, 4e3, True, True),
]
for m, a2, F, alfa, Fp, contatto, regge in casi:
    hp, l, Fc90, e, Mz, Vpl, MzRd, My, q = fuori_piano(m, a2, F, alfa, Fp)
    print(f"m {m}, F {F / 1e3} kN at {alfa}, across {Fp / 1e3} kN: hp {hp}, l {l:.2f}, Fc90,Rd {Fc90:.2f}, "
          f"e {e:.3f}, Mz {Mz:.2f}, Vpl {Vpl:.2f}, Mz,Rd {MzRd:.2f}, My {My:.2f}, ratio {q:.5f}")
    atteso("hp", hp, [60, 60, 60, 120], 1e-9)
    atteso("l", l, [37.5, 75, 100, 25], 1e-9)
    atteso("Fc90,Rd", Fc90, [6720, 6720, 6720, 13440], 1e-6)
    atteso("Mz", Mz, [86250, 285000, 416000, 90000], 1e-6)
    atteso("Vpl,Rd", Vpl, [72581.18, 72581.18, 72581.18, 145162.35], 0.01)
    atteso("Mz,Rd", MzRd, [251428.57, 251428.57, 251428.57, 502857.14], 0.01)
    atteso("ratio", q, [0.66122, 1.45170, 1.97273, 0.35653], 5e-6)
    assert (Fp <= Fc90) == contatto
    assert (q <= 1) == regge
