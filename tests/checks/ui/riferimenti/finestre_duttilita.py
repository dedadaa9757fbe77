#!/usr/bin/env python3
"""Hand figures of the deformation-capacity, confinement, tie-zone and
coupling-beam rows of the span and column result windows
(tests/checks/ui/test_finestre_duttilita.cpp).

The records of the test are made by hand with these figures; the window
must show them as printed here.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/ui/test_finestre_duttilita.cpp",)

import math


def f(fmt, v):
    s = fmt % v
    return s.strip()


# --- Chord rotation (EN 1998-3 A.3.2, NTC 2018 C8.7.2.2: demand against
# capacity, S = capacity / demand; moments kept in daN*cm, shown in daN*m).
print("Capacita' di deformazione, trave")
for nome, n, m, dom, cap in [("iniziale", -1250.0, 1234567.0, 0.012346, 0.010000),
                              ("finale", 800.0, -654321.0, 0.008000, 0.012400)]:
    s = cap / dom
    print(f"  {nome}: Nsd {f('%7.0f', n)}  Msd {f('%11.2f', m / 100)}  "
          f"Domanda {f('%11.5f', dom)}  Capacita {f('%11.5f', cap)}  S = {s:.6f} -> {f('%7.2f', s)}")
    atteso("S", s, [None, 1.55], 1.55e-06)

print("Capacita' di deformazione, pilastro (N in trazione positivo nel record)")
for nome, n, m, dom, cap in [("testa X", -150000.0, 2500000.0, 0.020, 0.030),
                              ("testa Y", -150000.0, 1000000.0, 0.010, 0.030),
                              ("piede X", -162000.0, 2800000.0, 0.025, 0.020),
                              ("piede Y", -162000.0, 900000.0, 0.004, 0.020)]:
    s = cap / dom
    print(f"  {nome}: Nsd {f('%7.0f', -n)}  Msd {f('%11.2f', m / 100)}  S = {s:.6f} -> {f('%7.2f', s)}")
    atteso("S", s, [1.5, None, 0.8, None], 1.5e-06)

# --- Confinement of the critical zone, EN 1998-1 5.4.3.2.2(8):
# alpha*omega_wd >= 30*mu_phi*nu_d*eps_syd*bc/b0 - 0.035      (5.15)
# alpha = alpha_n*alpha_s, rectangular hoops                    (5.16a, b)
#   alpha_n = 1 - sum(b_i^2)/(6*b0*h0), alpha_s = (1 - s/2b0)(1 - s/2h0)
b0 = h0 = 34.0       # cm, confined core to the hoops' centreline
bi = [17.0] * 8      # cm, distances of consecutive engaged bars
s_st = 10.0          # cm, hoop spacing
alpha_n = 1 - sum(b * b for b in bi) / (6 * b0 * h0)
alpha_s = (1 - s_st / (2 * b0)) * (1 - s_st / (2 * h0))
alpha = alpha_n * alpha_s
omega_wd = 0.20
mu_phi = 7.5
nu_d = 0.32
eps_syd = 391.3 / 200000.0   # fyd / Es, B450C: 450/1.15 N/mm2
bc = 40.0
R1 = alpha * omega_wd
R2 = 30 * mu_phi * nu_d * eps_syd * bc / b0 - 0.035
S = R1 / R2
print("Duttilita' (dettagli)")
print(f"  alpha_n {alpha_n:.6f} alpha_s {alpha_s:.6f} alpha {alpha:.6f} -> {f('%9.2f', alpha)}")
atteso("alpha", alpha, 0.485006, 5.05e-07)
print(f"  eps_sd {eps_syd:.7f} -> {f('%9.4f', eps_syd)}")
print(f"  R1 {R1:.7f} -> {f('%9.4f', R1)}   R2 {R2:.7f} -> {f('%9.4f', R2)}   S {S:.6f} -> {f('%6.2f', S)}")
atteso("R1", R1, 0.097, 5.05e-05)
atteso("R2", R2, 0.1307, 5.05e-05)

# --- Critical zones of a column, NTC 2018 par. 7.4.6.1.2 (CD "B"):
# lcr = max(hc, lc/6, 45 cm); the middle zone is what is left.
hc, lc = 40.0, 330.0
lcr = max(hc, lc / 6, 45.0)
print("Zone delle staffe del pilastro")
print(f"  lcr = max({hc}, {lc}/6 = {lc/6}, 45) = {lcr}; zona centrale {lc - 2 * lcr}")
atteso("6", lc / 6, 55, 5.5e-05)
atteso("45)", lcr, 55, 5.5e-05)
atteso("zona centrale", lc - 2 * lcr, 220, 0.00022)
for hc, lc in [(60.0, 240.0), (30.0, 240.0)]:
    print(f"  hc {hc}, lc {lc}: lcr = {max(hc, lc / 6, 45.0)}")

# --- Coupling beam, EN 1998-1 5.5.3.5: VRd = 2 As fyd sin(alpha)   (5.54)
# hoops of each cage: spacing <= min(s/3, hc/3, 12.5 cm, 6 phi)    5.5.3.5(3)
phi = 20           # mm, diagonal bars
nbar = 6
As = nbar * math.pi * (phi / 20.0) ** 2       # cm2
fyd = 3913.0       # daN/cm2
alfa = 28.07       # degrees
VRd = 2 * As * fyd * math.sin(math.radians(alfa))
s_g, hc_g = 25.0, 30.0
passo = min(s_g / 3, hc_g / 3, 12.5, 6 * phi / 10)
VEd = 30000.0
print("Trave di accoppiamento")
print(f"  Asi {As:.6f} -> {f('%5.2f', As)} cm2; VRd {VRd:.4f} -> {f('%9.2f', VRd)} daN; "
      f"Fs {VRd / VEd:.6f} -> {f('%7.2f', VRd / VEd)}")
atteso("Asi", As, 18.849556, 5.05e-07)
atteso("VRd", VRd, 69413.94, 0.00505)
atteso("Fs", VRd / VEd, 2.31, 0.00505)
print(f"  passo staffe delle gabbie {passo:.6f} -> {f('%5.2f', passo)} cm")
atteso("passo staffe delle gabbie", passo, 8.333333, 5.05e-07)

# --- The hoops the coupling-beam design lays, EN 1998-1 5.5.3.5(3):
# diameter >= 0.4 phi sqrt(fyd/fyd,w), made even; spacing min(s/3, hc/3,
# 12.5 cm, 6 phi). Width of a cage s = B - 2(phi_w + c + phi_L) - 2 phi_L
# - phi, its depth hc = max(B/2, s/2, phi + 2, 2 phi) (cm). The first set
# follows the starting diameter (the skin stirrups' figures), the second the
# diameter the design ends with (the cages' hoops).
B, c, phiL, phiW = 30.0, 3.0, 16.0, 10.0
print("Staffe della trave di accoppiamento progettata (B 30, c 3, Ø long. 16, fyd = fyd,w)")
for ruolo, phi in [("pelle (Ø diagonali iniziale 16)", 16), ("gabbie (Ø diagonali finale 20)", 20)]:
    s = B - 2 * (phiW / 10 + c + phiL / 10) - 2 * phiL / 10 - phi / 10.0
    hcg = max(B / 2, s / 2, phi / 10.0 + 2, 2 * phi / 10.0)
    d = round(0.4 * phi * math.sqrt(1.0))  # Python rounds halves to even, as the design does
    if d % 2:
        d += 1
    passo = min(s / 3, hcg / 3, 12.5, 6 * phi / 10)
    print(f"  {ruolo}: s {s:.2f} hc {hcg:.2f} -> Ø {d} mm, passo {passo:.6f} -> {f('%5.2f', passo)} cm")
    atteso("passo", passo, [4.67, 4.53], 0.00505)
