#!/usr/bin/env python3
"""Hand reference of FondazioniPGA.PortanzaPlintoAlPasso,
FondazioniPGA.ScorrimentoPlintoAlPasso and FondazioniPGA.FondazioniAiPassiSLCESLD
(tests/calcrun/test_fondazioni_pga.cpp): the direct plinth 200 x 180 x 60 cm
of the assessed building, its base 60 cm below the ground on one sand
column (gamma = 1800 daN/m3, phi' = 30 deg, c' = 0, no water table), under
its centred column.

Load on the base (the node's reaction of the linear solution): the column's
60 000 daN, its own weight 0.30 x 0.30 x 3.00 m x 2500 daN/m3 = 675 daN and
the plinth's body 2.00 x 1.80 x 0.60 m x 2500 daN/m3 = 5 400 daN, all
permanent (G1): NTC 2018 §2.6.1 Tab. 2.6.I, gamma_G1 = 1.3 in set A1 and
1.0 in set A2; in the seismic combination every action at 1 (§2.5.3
eq. 2.5.5, §7.11.1).

Bearing capacity, Brinch Hansen (DGI Bulletin 28, 1970), as in
tests/checks/riferimenti/portanza_plinto_esempio.py:
  qlim = q' Nq sq dq + 1/2 gamma B Ng sg,  q' = gamma D
  Nq = e^(pi tan phi) tan^2(45 + phi/2), Ng = 1.5 (Nq - 1) tan phi
  sq = 1 + (B/L) sin phi, sg = 1 - 0.4 B/L, dq = 1 + 2 tan phi (1 - sin phi)^2 D/B
Partial factors (NTC 2008 and 2018 §6.4.2.1 Tab. 6.4.I, Tab. 6.2.II; NTC
2018 §7.11.5.3.1 Tab. 7.11.II for the seismic limit states: approach 2,
gamma_R 2.3 on bearing and 1.1 on sliding):
  approach 1: combination 1 A1+M1+R1 (gamma_R 1.0), combination 2 A2+M2+R2
    (gamma_R 1.8 on bearing, 1.1 on sliding), M2: tan phi' / 1.25;
  approach 2: A1+M1+R3 (gamma_R 2.3 on bearing, 1.1 on sliding).
The safety factor is Rd / Nd, Rd = A qlim / gamma_R, the least of the
combinations. A step of the PGA assessment checks the same resistance as
the plain run (the step scales the seismic action, never the soil).

Sliding (drained, EN 1997-1 6.5.3(8) eq. 6.3 and 6.5.3(10)): Rd = N tan
delta / gamma_R, delta = 2/3 phi'd, against the horizontal force V at the
base: the 5000 daN at the column's head (no rigid floor), in the same
permanent condition as the vertical load, so N and V of a combination
scale together (A1 1.3, A2 1.0).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/calcrun/test_fondazioni_pga.cpp",)

import math

r = math.radians
B, L, D = 1.80, 2.00, 0.60          # m (B the shorter side)
A = B * L * 1e4                     # cm2
gam, phi_k = 18.0, 30.0             # kN/m3, deg
G = 60000 + 0.30 * 0.30 * 3.00 * 2500 + 2.00 * 1.80 * 0.60 * 2500   # daN


def qlim(phi):
    t, s = math.tan(r(phi)), math.sin(r(phi))
    Nq = math.exp(math.pi * t) * math.tan(r(45 + phi / 2)) ** 2
    Ng = 1.5 * (Nq - 1) * t
    sq, sg = 1 + B / L * s, 1 - 0.4 * B / L
    dq = 1 + 2 * t * (1 - s) ** 2 * D / B
    return gam * D * Nq * sq * dq + 0.5 * gam * B * Ng * sg   # kPa


phi_m2 = math.degrees(math.atan(math.tan(r(phi_k)) / 1.25))


def portanza(combinazioni):
    """(cs, Nd, Rd) of the governing combination; each (gamma_G, phi, gamma_R)."""
    return min((A * qlim(phi) / 100 / gR / (gG * G), gG * G, A * qlim(phi) / 100 / gR)
               for gG, phi, gR in combinazioni)


# PortanzaPlintoAlPasso: the SLV step (no seismic action: its combinations
# are the ultimate ones) and the plain run, the same under each approach.
# The building is an NTC 2018 model: NTC 2018 §6.4.2.1 gives approach 2
# alone for shallow foundations (Tab. 6.4.I has only R3), so approach 1
# asked takes approach 2; under NTC 2008 approach 1 would give A2+M2+R2:
cs, Nd, Rd = portanza(((1.3, phi_k, 1.0), (1.0, phi_m2, 1.8)))
print(f"NTC 2008 approach 1: Nd {Nd:.1f} Rd {Rd:.2f} Rd/Nd {cs:.5f}")
for passo in ("passo SLV", "corsa delle verifiche"):
    cs, Nd, Rd = portanza(((1.3, phi_k, 2.3),))
    atteso("approccio 2 Nd daN", Nd, 85897.5, 0.5)
    atteso("approccio 2 Rd daN", Rd, 73899.2, 5.0)
    atteso("approccio 2 Rd/Nd", cs, 0.86032, 1e-4)

# FondazioniAiPassiSLCESLD: the SLC step at lambda 0, the seismic
# combination with every action at 1: Nd = G in both sets. A seismic
# combination is checked with M1 and the seismic gamma_R 2.3 of Tab. 7.11.II
# (NTC 2018 §7.11.1, §7.11.5.3.1) whatever approach the static ones take:
# approach 1 no longer runs A1+M1+R1 and A2+M2+R2 on it (which gave
# Rd 47803.67, Rd/Nd 0.72348 from A2+M2+R2).
print("SLC before, A2+M2+R2: Rd/Nd", portanza(((1.0, phi_m2, 1.8),))[0])
cs, Nd, Rd = portanza(((1.0, phi_k, 2.3),))
atteso("SLC approccio 1 Nd daN", Nd, 66075.0, 0.5)
atteso("SLC approccio 1 Rd daN", Rd, 73899.2, 5.0)
atteso("SLC approccio 1 Rd/Nd", cs, 1.11841, 1e-4)
atteso("SLC approccio 2 Rd daN", Rd, 73899.2, 5.0)
atteso("SLC approccio 2 Rd/Nd", cs, 1.11841, 1e-4)
# The given design bearing of the collapse state, 2 daN/cm2, on the whole
# footprint (no eccentricity): Rd = 200 x 180 x 2.
Rd = 200 * 180 * 2.0
atteso("SLC valore assegnato Rd daN", Rd, 72000.0, 0.5)
atteso("SLC valore assegnato Rd/Nd", Rd / G, 1.08968, 1e-4)

# ScorrimentoPlintoAlPasso: H = 5000 daN, the step and the plain run alike.
H = 5000.0


def scorrimento(combinazioni):
    """(cs, N, V, Rd) of the governing combination; each (gamma_G, phi, gamma_R)."""
    return min((gG * G * math.tan(r(2 / 3 * phi)) / gR / (gG * H), gG * G, gG * H,
                gG * G * math.tan(r(2 / 3 * phi)) / gR) for gG, phi, gR in combinazioni)


# Approach 1 asked of the NTC 2018 model takes approach 2 as well; under
# NTC 2008 set A2 would govern:
cs, N, V, Rd = scorrimento(((1.3, phi_k, 1.0), (1.0, phi_m2, 1.1)))
print(f"NTC 2008 approach 1 sliding: N {N:.1f} V {V:.1f} Rd {Rd:.2f} Rd/V {cs:.5f}")
for passo in ("passo SLV", "corsa delle verifiche"):
    cs, N, V, Rd = scorrimento(((1.3, phi_k, 1.1),))
    atteso("scorrimento approccio 2 N daN", N, 85897.5, 0.5)
    atteso("scorrimento approccio 2 V daN", V, 6500.0, 0.5)
    atteso("scorrimento approccio 2 Rd daN", Rd, 28421.94, 0.5)
    atteso("scorrimento approccio 2 Rd/V", cs, 4.37261, 1e-4)
