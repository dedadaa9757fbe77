#!/usr/bin/env python3
"""Hand reference of PortanzaSismicaFondazioni (tests/checks/
test_portanza_sismica_fondazioni.cpp): the soil of a foundation under the
static and under the seismic combinations with design approach 1 asked.

Partial factors, NTC 2008 §6.4.2.1 Tab. 6.4.I and Tab. 6.2.II (static
combinations, approach 1): combination 1 A1+M1+R1 (gamma_R 1.0 bearing, 1.0
sliding), combination 2 A2+M2+R2 (gamma_R 1.8 bearing, 1.1 sliding; M2:
tan phi' / 1.25). Seismic combinations, NTC 2008 §7.11.1 and §7.11.5.3.1
Tab. 7.11.II (NTC 2018 the same clauses): the actions with unit factors,
the soil with M1, gamma_R 2.3 on the bearing capacity and 1.1 on sliding,
whatever approach the static combinations take.

Plinth: the isolated column of the example, 30 x 30 x 300 cm with 60 000
daN permanent at its head, on a centred footing 400 x 400 x 60 cm on one
layer of sand (gamma 1800 daN/m3, phi' 34 deg, c' 0, no water table), the
base 60 cm below the ground, L'Aquila site, q = 4.
  G = 60000 + 0.3 x 0.3 x 3.0 x 2500 + 4 x 4 x 0.6 x 2500 = 84 675 daN;
  static rows: N = 1.3 G (A1), 1.0 G (A2), no horizontal force;
  seismic rows: N = G, the base shear T of the cantilever from the solution
  of the model and its moment at the footing's base M = T (h + H), h = 300,
  H = 60 cm: e = M / N along one side.

Bearing capacity, Brinch Hansen (DGI Bulletin 28, 1970), as in
portanza_plinto_esempio.py: qlim = q' Nq sq dq iq + 1/2 gamma B' Ng sg ig,
q' = gamma D; Nq = e^(pi tan phi) tan^2(45 + phi/2), Ng = 1.5 (Nq - 1) tan
phi; sq = 1 + (B'/L') sin phi, sg = 1 - 0.4 B'/L'; dq = 1 + 2 tan phi
(1 - sin phi)^2 D/B (B the footing's own width); iq = (1 - 0.5 H/V)^5,
ig = (1 - 0.7 H/V)^5; B' = B - 2 e (EN 1997-1 D.1). Rd = B' L' qlim /
gamma_R, S = Rd / N.

Sliding (drained, EN 1997-1 6.5.3(8) and (10)): Rd = N tan(2/3 phi'd) /
gamma_R against the base shear.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_portanza_sismica_fondazioni.cpp",)

import math

r = math.radians
G = 60000 + 0.3 * 0.3 * 3.0 * 2500 + 4.0 * 4.0 * 0.6 * 2500
atteso("G daN", G, 84675.0, 0.5)
atteso("N A1 statica daN", 1.3 * G, 110077.5, 0.5)
# The seismic base shear of the cantilever, from the solution of the model;
# its moment at the footing's base M = T (h + H).
T = 6273.366
M = T * (300.0 + 60.0)
e = M / G
atteso("e sismica cm", e, 26.6715, 1e-4)

B = L = 400.0      # cm
D = 0.60           # m
gam = 18.0         # kN/m3
phi_k = 34.0
phi_m2 = math.degrees(math.atan(math.tan(r(phi_k)) / 1.25))


def qlim(phi, Bp, HV):
    """kPa, on B' x L (m) with the load inclination H/V."""
    t, s = math.tan(r(phi)), math.sin(r(phi))
    Nq = math.exp(math.pi * t) * math.tan(r(45 + phi / 2)) ** 2
    Ng = 1.5 * (Nq - 1) * t
    BL = Bp / L
    sq, sg = 1 + BL * s, 1 - 0.4 * BL
    dq = 1 + 2 * t * (1 - s) ** 2 * (D / (B / 100))
    iq, ig = (1 - 0.5 * HV) ** 5, (1 - 0.7 * HV) ** 5
    return gam * D * Nq * sq * dq * iq + 0.5 * gam * (Bp / 100) * Ng * sg * ig


def termine(N, phi, gR, e=0.0, H=0.0):
    """(Rd, S) of one row: N daN, eccentricity e cm, base shear H daN."""
    Bp = B - 2 * e
    Rd = Bp * L * qlim(phi, Bp, H / N) / 100 / gR
    return Rd, Rd / N


# Static rows, approach 1.
Rd1, S1 = termine(1.3 * G, phi_k, 1.0)
Rd2, S2 = termine(G, phi_m2, 1.8)
# Seismic rows, M1 and gamma_R 2.3.
RdS, SS = termine(G, phi_k, 2.3, e, T)
# What approach 1 gave the seismic rows before: A1+M1+R1 and A2+M2+R2.
RdV1, SV1 = termine(G, phi_k, 1.0, e, T)
RdV2, SV2 = termine(G, phi_m2, 1.8, e, T)
print("static A1+M1+R1 Rd", Rd1, "S", S1)
print("static A2+M2+R2 Rd", Rd2, "S", S2)
print("seismic A1+M1 gR 2.3 Rd", RdS, "S", SS)
print("seismic before: A1+M1+R1 S", SV1, "A2+M2+R2 S", SV2)
atteso("statica A2+M2+R2 Rd daN", Rd2, 448569.26, 5.0)
atteso("statica A2+M2+R2 S", S2, 5.30, 0.006)
# The seismic rows under approach 1 (6.09) do not govern: the static
# A2+M2+R2 ones (5.30) do; before, the seismic rows on A2+M2+R2 gave 3.48.
# Approach 2 (A1+M1+R3, the seismic factors' values): the rows enveloped
# over all the combinations, N = 1.3 G of the static ones with the seismic
# moment and shear (e = M / (1.3 G)) governs.
RdM, SM = termine(1.3 * G, phi_k, 2.3, M / (1.3 * G), T)
atteso("approccio 2 riga mista Rd daN", RdM, 571631.68, 5.0)
atteso("approccio 2 riga mista S", SM, 5.19, 0.006)
# 3.48: the factor approach 1 gave before, the seismic rows on M2 and R2.

# Sliding of the seismic rows, M1 and gamma_R 1.1, against what approach 1
# gave before (A2 pass: M2 and 1.1; A1 pass: M1 and 1.0).
Fs = G * math.tan(r(2 / 3 * phi_k)) / 1.1
Fv2 = G * math.tan(r(2 / 3 * phi_m2)) / 1.1
print("sliding seismic Frd", Fs, "S", Fs / T, "before", Fv2 / T)
atteso("scorrimento sismico Frd daN", Fs, 32147.68, 1.0)
atteso("scorrimento sismico S", Fs / T, 5.12447, 1e-3)
# 4.20: the sliding factor approach 1 gave before (A2 pass on M2).

# TraveStaticaESismica: a foundation beam's span, footing B = 100 cm over
# L = 600 cm, base 80 cm deep, on sand (gamma 1800 daN/m3, phi' 30 deg,
# c' 0), no eccentricity nor inclination; Brinch Hansen as above on the
# rectangle B x L (the depth factor on B). Pressures of the section at 300
# cm (daN/cm2): static A1 2.0, static A2 1.2, seismic 1.55 (approach 1).
Bt, Lt, Dt, phit = 1.0, 6.0, 0.8, 30.0


def qlim_trave(phi):
    """kPa."""
    t, s = math.tan(r(phi)), math.sin(r(phi))
    Nq = math.exp(math.pi * t) * math.tan(r(45 + phi / 2)) ** 2
    Ng = 1.5 * (Nq - 1) * t
    sq, sg = 1 + Bt / Lt * s, 1 - 0.4 * Bt / Lt
    dq = 1 + 2 * t * (1 - s) ** 2 * Dt / Bt
    return gam * Dt * Nq * sq * dq + 0.5 * gam * Bt * Ng * sg


phit_m2 = math.degrees(math.atan(math.tan(r(phit)) / 1.25))
q1 = qlim_trave(phit) / 100            # daN/cm2, M1
q2 = qlim_trave(phit_m2) / 100         # M2
print("beam qlim M1", q1, "M2", q2)
print("beam qlim M1 daN/cm2 (4.79937: qd 2.086683 x 2.3)", q1)
# Set A1 entry: the static rows with R1, the seismic ones with 2.3.
atteso("trave A1 statica S", q1 / 1.0 / 2.0, 2.40, 0.006)
atteso("trave sismica qd", q1 / 2.3, 2.086683, 1e-4)
atteso("trave sismica S", q1 / 2.3 / 1.55, 1.35, 0.006)
# Set A2 entry: the static rows, M2 and R2.
print("beam qlim M2 daN/cm2", q2)
atteso("trave A2 qd", q2 / 1.8, 1.420160, 1e-4)
atteso("trave A2 S", q2 / 1.8 / 1.2, 1.18, 0.006)
# Before, the A2 entry took the seismic pressure too, on M2 and R2.
print("beam A2 before S", q2 / 1.8 / 1.55)
# The damage-limit block (its combinations all seismic, Tab. 7.11.II): set
# A1's entry on 1.55 takes M1 and 2.3 as the seismic row above (qd 2.086683,
# S 1.35); before on R1 (gamma_R 1.0):
print("beam SLD before S on R1", q1 / 1.0 / 1.55)
