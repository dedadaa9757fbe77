#!/usr/bin/env python3
"""Hand figures of the first-phase checks of a TBS2 lattice
(tests/modules/prem/test_prem_fase1.cpp): the TBS2 preset (section 300 x
400, plate 10, top chords 3 x 16 at 25 from the top, bottom chords 4 x 16,
two lattices of 12 rising 365 over a half width of 125, pitch 500, two
connector divisions; S235, gamma_M0 = gamma_M1 = 1.05, beta = 1) on a
simply supported span L = 6000 mm under q = 10 daN/cm, the first-phase
design actions 1.3 times the table's. kN, mm, N/mm2.

- Shear at the supports (EN 1993-1-1 §6.2.6): Av fy / (sqrt 3 gamma_M0),
  Av the bottom bars.
- Bottom chord (§6.2.4): N = M / z, z from the top chords' axis to the
  plate's top; resistance (chords + plate) fy / gamma_M0.
- Top chord and diagonals in compression (§6.3.1, curve c, alpha = 0.49):
  lambda = beta L0 / i, Ncr = pi^2 E A / lambda^2, lambda_bar =
  sqrt(A fy / Ncr), Phi = 0.5 (1 + alpha (lambda_bar - 0.2) + lambda_bar^2),
  chi = 1 / (Phi + sqrt(Phi^2 - lambda_bar^2)) <= 1, NbRd = chi A fy /
  gamma_M1; the top chord free between lattice nodes (the pitch), a
  diagonal its length over the connector divisions + 1.
- A diagonal's force: V / (2 sin aL sin aT), the two lattices sharing the
  shear, aL in the elevation over a quarter pitch, aT across over half the
  width; at the end of the halved pitch (50 cm from the support) V there.
- Deflection of the lattice alone (q = 4 + 6 N/mm and 5 kN at mid-span):
  the chords (plate with the bottom ones) about their centroid, J = sum A
  d^2, with the equivalent web Aw = s 2.6 h^2 Ad / (2 Ld^3) at mid-height
  when it counts; 5 q L^4 / (384 E J), the web's shear L^2 q / (Aw 646152),
  P L^3 / (48 E J); the camber of a steel plate f = max(0.75 d, min(d -
  L/250, L/150)), its circle (L^2/4 + f^2) / 2f; the rest against L/250.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/prem/test_prem_fase1.cpp",)

fy, gm0, gm1, E = 235.0, 1.05, 1.05, 210000.0
q, L = 10.0, 600.0                      # daN/cm, cm
A16 = math.pi * 16 ** 2 / 4
VEd = 1.3 * q * L / 2 / 100             # kN
atteso("taglio all'appoggio", VEd, 39.0, tol=1e-9)
VcRd = 4 * A16 * fy / (math.sqrt(3) * gm0 * 1000)
atteso("VcRd", VcRd, 103.922, tol=1e-3)
atteso("fs taglio", VcRd / VEd, 2.66467, tol=1e-5)

MEd = 1.3 * q * L ** 2 / 8 / 10000      # kN m
atteso("momento di prima fase", MEd, 58.5, tol=1e-9)
z = 400 - 25 - 16 / 2
NEd = MEd / (z / 1000)
atteso("braccio", z, 367.0)
atteso("tiro del corrente", NEd, 159.401, tol=1e-3)
Ainf = 4 * A16 + 300 * 10
NtRd = Ainf * fy / (gm0 * 1000)
atteso("area tesa", Ainf, 3804.25, tol=1e-2)
atteso("NRd corrente inferiore", NtRd, 851.427, tol=1e-3)
atteso("fs corrente inferiore", NtRd / NEd, 5.34143, tol=1e-5)


def instabilita(N, L0, A, J, beta=1.0):
    i = math.sqrt(J / A)
    lam = beta * L0 / i
    ncr = math.pi ** 2 * E * A / lam ** 2 / 1000
    lb = math.sqrt(A * fy / 1000 / ncr)
    phi = 0.5 * (1 + 0.49 * (lb - 0.2) + lb ** 2)
    chi = min(1 / (phi + math.sqrt(phi ** 2 - lb ** 2)), 1.0)
    nb = chi * A * fy / (gm1 * 1000)
    return lam, ncr, lb, phi, chi, nb, nb / N


lam, ncr, lb, phi, chi, nb, fs = instabilita(NEd, 500, 3 * A16, 3 * math.pi * 8 ** 4 / 4)
atteso("snellezza corrente", lam, 125.0, tol=1e-9)
atteso("Ncr corrente", ncr, 80.0111, tol=1e-3)
atteso("snellezza adimensionale", lb, 1.33102, tol=1e-5)
atteso("chi corrente", chi, 0.375979, tol=1e-6)
atteso("NbRd corrente", nb, 50.7567, tol=1e-3)
atteso("fs corrente superiore", fs, 0.318422, tol=1e-5)

aL = math.atan(365 / (500 / 4))
aT = math.atan(365 / (250 / 2))
atteso("angolo longitudinale", aL, 1.24085, tol=1e-5)
Nd = VEd / (2 * math.sin(aL) * math.sin(aT))
atteso("sforzo in diagonale", Nd, 21.787, tol=1e-3)
L0 = math.sqrt((500 / 4) ** 2 + 365 ** 2 + (250 / 2) ** 2) / (2 + 1)
atteso("lunghezza libera diagonale", L0, 135.185, tol=1e-3)
_, _, _, _, chi_d, nb_d, fs_d = instabilita(Nd, L0, math.pi * 12 ** 2 / 4, math.pi * 6 ** 4 / 4)
atteso("chi diagonale", chi_d, 0.854204, tol=1e-6)
atteso("NbRd diagonale", nb_d, 21.6218, tol=1e-3)
atteso("fs diagonale", fs_d, 0.992419, tol=1e-5)
V7 = 1.3 * q * (L / 2 - 50) / 100
atteso("taglio a fine passo dimezzato", V7, 32.5, tol=1e-9)
atteso("fs diagonale a fine passo", nb_d / (V7 / (2 * math.sin(aL) * math.sin(aT))), 1.1909, tol=1e-4)

Ld = math.hypot(500 / 2, 365)
Ad = 2 * math.pi * 12 ** 2 / 4
Acs, Aci = 3 * A16, 4 * A16 + 300 * 10
Aw = 500 * 2.6 * 365 ** 2 * Ad / (2 * Ld ** 3)
atteso("lunghezza diagonale", Ld, 442.40818, tol=1e-4)
atteso("anima equivalente", Aw, 226.21011, tol=1e-4)
h, Lm, qd, P = 365.0, 6000.0, 10.0, 5.0
atteso("taglio freccia", Lm ** 2 * qd / (Aw * 646152), 2.4629512, tol=1e-6)
atteso("freccia ammessa", Lm / 250, 24.0)
for anima in (False, True):
    if anima:
        yg = (Aw * h / 2 + Aci * h) / (Acs + Aw + Aci)
        J = yg ** 2 * Acs + (h / 2 - yg) ** 2 * Aw + (h - yg) ** 2 * Aci
    else:
        yg = Aci * h / (Acs + Aci)
        J = yg ** 2 * Acs + (h - yg) ** 2 * Aci
    dq = 5 * qd * Lm ** 4 / (384 * E * J)
    dp = P * 1000 * Lm ** 3 / (48 * E * J)
    tot = dq + Lm ** 2 * qd / (Aw * 646152) + dp
    f = max(0.75 * tot, min(tot - Lm / 250, Lm / 150))
    fin = tot - f
    atteso("baricentro", yg, [315.04739, 308.57655], tol=1e-4)
    atteso("inerzia", J, [69361719.4, 73141943.0], tol=1.0)
    atteso("freccia del carico", dq, [11.585229, 10.986465], tol=1e-5)
    atteso("freccia del carico concentrato", dp, [1.5446972, 1.4648621], tol=1e-6)
    atteso("freccia totale", tot, [15.592878, 14.914279], tol=1e-5)
    atteso("monta", f, [11.694658, 11.185709], tol=1e-5)
    atteso("raggio della monta (m)", (Lm ** 2 / 4 + f ** 2) / (2 * f * 1000), [384.79691, 402.30463], tol=1e-4)
    atteso("freccia finale", fin, [3.8982195, 3.7285697], tol=1e-6)
    atteso("fs freccia", Lm / 250 / fin, [6.156657, 6.4367846], tol=1e-5)
