#!/usr/bin/env python3
"""Confinement of the foot's critical zone of two ground-storey columns of the
framed example (examples/esempio.mvq), by hand, and the ties that confine it
(tests/checks/test_confinamento_colonne.cpp, ConfinamentoEsempio).

Clauses:
- EN 1998-1 5.4.3.2.2(8), NTC 2018 §7.4.6.2.2 (7.4.29):
      alpha omega_wd >= 30 mu_phi nu_d eps_sy,d bc/b0 - 0.035
  and (9) omega_wd >= 0.08 at the base of a class B (DCM) column.
- mu_phi from the basic behaviour factor (EN 1998-1 5.2.3.4(3)) with NTC 2018
  (7.4.3)'s 1.2: T1 < Tc, mu_phi = 1.2 (1 + 2 (q0 - 1) Tc / T1); B450C bars,
  no 1.5 of EN 1998-1 5.2.3.4(4).
- EN 1998-1 (5.16a) alpha_n = 1 - sum(bi^2) / (6 b0 h0), bi the gaps between
  the bars a hoop corner or a cross-tie holds; (5.16b) alpha_s = (1 - s/2b0)
  (1 - s/2h0); b0, h0 the core to the hoops' centrelines.
- omega_wd = (volume of the ties / volume of the core) fywd / fcd, the legs
  parallel to y as long as h0, those parallel to x as long as b0.
- nu_d = NEd / (Ac fcd), NEd the largest compression of the critical zone over
  the ultimate combinations, at the face of the 30 x 50 foundation beam (25 cm
  above the node: the column's own weight over that height comes off).
- Spacing of the critical zone, NTC 2018 §7.4.6.2.2 class B: s <= min(b0/2,
  175 mm, 8 phi_L) with §4.1.6.1.2's 12 phi_L and 250 mm; on the run's 10 mm
  grid of the preferences (5 to 25 cm, ties 8 to 10 mm).

Design of the ties (what the run chooses): on each face of n bars the hoop
holds the corners, cross-ties may hold more at equal gaps (n - 1 a multiple of
the gaps), both directions the same share; for each layout and diameter the
widest spacing that confines the foot, and of them the least tie steel per
length, phi^2 (k1 h0 + k2 b0) / s (a tie goes to the fewer legs).

Data of the example: 50 x 50 columns, C25/30 (fcd = 0.85 * 250 / 1.5),
B450C (fyd = 4500 / 1.15, Es = 2 100 000 daN/cm2 as the model's material);
bars 12 mm with their axes 4.4 cm from the faces (cover 3 cm to the ties,
8 mm ties: 3 + 0.8 + 0.6), 7 bars a face (24 D12, the 1 % of NTC 2018
§7.4.6.2.2);
q0 = 3.9 (NTC 2018 Tab. 7.3.II, frame CD"B", 3 alpha_u/alpha_1 = 3 * 1.3).
From the calculation: first period T1 = 0.321149 s (the lesser of the two
directions' first periods), Tc = 0.516164 s of the SLV spectrum; compression
at the foot node over the ultimate envelope 44 920.2 daN (corner column,
seismic combination, gamma_G1 = 1) and 91 251.6 daN (middle column,
fundamental combination, gamma_G1 = 1.3).

Units: cm, daN, daN/cm2; tie diameters and spacings in mm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_confinamento_colonne.cpp",)

import math

FCD = 0.85 * 250 / 1.5
FYD = 4500 / 1.15
ES = 2.1e6
Q0, T1, TC = 3.9, 0.321149, 0.516164
B = H = 50.0
FI_L = 12
SPAN = B - 2 * 4.4           # axis to axis of the outer bars
PESO = 2500e-6               # daN/cm3
OMEGA_MIN = 0.08


def verifica(n_ed, k1, k2, fi, s, span=SPAN, fi_l=FI_L):
    b0 = h0 = span + (fi_l + fi) / 10
    somma = 2 * span ** 2 / (k1 - 1) + 2 * span ** 2 / (k2 - 1)
    alfa_n = max(0.0, 1 - somma / (6 * b0 * h0))
    b0m, h0m, sm = 10 * b0, 10 * h0, s
    alfa_s = max(0.0, 1 - sm / (2 * b0m)) * max(0.0, 1 - sm / (2 * h0m))
    a_leg = math.pi * fi * fi / 4
    omega = a_leg * (k1 * h0m + k2 * b0m) / (b0m * h0m * sm) * FYD / FCD
    mu = 1.2 * (1 + 2 * (Q0 - 1) * TC / T1)
    nu = n_ed / (B * H * FCD)
    eps = FYD / ES
    r1 = alfa_n * alfa_s * omega
    r2 = 30 * mu * nu * eps * B / b0 - 0.035
    s_ = min(r1 / r2, omega / OMEGA_MIN)
    return dict(alfa=alfa_n * alfa_s, omega=omega, mu=mu, nu=nu, eps=eps, b0=b0, r1=r1, r2=r2, S=s_,
                ok=r1 >= r2 and omega >= OMEGA_MIN)


def progetto(n_ed, barre_faccia, diametri=(8, 10), s_min=50, span=SPAN, fi_l=FI_L):
    gambe = [2] + [k for k in range(3, barre_faccia + 1) if (barre_faccia - 1) % (k - 1) == 0]
    s_max_norma = min(12 * fi_l, 250)
    migliore = None
    for k in gambe:
        for fi in diametri:
            b0 = 10 * (span + (fi_l + fi) / 10)
            s_max = min(s_max_norma, b0 / 2, 175, 8 * fi_l)
            s = math.floor(s_max / 10) * 10
            while s >= s_min:
                if verifica(n_ed, k, k, fi, s, span, fi_l)['ok']:
                    vol = fi * fi * (k * b0 + k * b0) / s
                    if migliore is None or vol < migliore[0] * (1 - 1e-9):
                        migliore = (vol, k, fi, s)
                    break
                s -= 10
    return migliore


def stampa(nome, n_nodo, gamma_g, barre_faccia):
    n_ed = n_nodo - gamma_g * PESO * B * H * 25
    print(f'{nome}: NEd {n_ed:.2f} daN')
    prima = verifica(n_ed, 2, 2, 8, 90)
    print('  prima (2+2 bracci, 8/90): ' + ' '.join(f'{k} {v:.7f}' if isinstance(v, float) else f'{k} {v}'
                                                 for k, v in prima.items()))
    [(atteso("v", v, [None, None, 12.3864008, 0.1263923, None, 43.2, None, 0.0662905, None, None, None, 12.3864008, 0.257078, None, 43.2, None, 0.1710217, None], 4.32e-05) if isinstance(v, float) else None) for (k, v) in prima.items()]
    vol, k, fi, s = progetto(n_ed, barre_faccia)
    dopo = verifica(n_ed, k, k, fi, s)
    print(f'  progetto: {k}+{k} bracci, {fi}/{s}: ' +
          ' '.join(f'{x} {v:.7f}' if isinstance(v, float) else f'{x} {v}' for x, v in dopo.items()))
    atteso("s", s, [60, 90], 9e-05)
    [(atteso("v", v, [0.3408599, 0.2142604, 12.3864008, 0.1263923, None, 43.2, 0.0730328, 0.0662905, 1.1017078, 0.6403106, 0.2856805, 12.3864008, 0.257078, None, 43.2, 0.1829243, 0.1710217, 1.0695966], 4.32e-05) if isinstance(v, float) else None) for (x, v) in dopo.items()]


if __name__ == '__main__':
    stampa('pilastro d\'angolo (filo 1)', 44920.2, 1.0, 7)
    stampa('pilastro centrale (filo 5)', 91251.6, 1.3, 7)
    # The ground storey's preferences narrowed to 6 mm ties at 90 mm at
    # least and to 20 mm bars (the design lays 4 a face, their axes
    # 3 + 0.6 + 1.0 = 4.6 cm inside the faces): no layout confines the
    # middle column (the design keeps the strongest, every bar held, and
    # fails it).
    span6 = B - 2 * 4.6
    n5 = 91251.6 - 1.3 * PESO * B * H * 25
    print('limiti 6 mm, passo >= 90, barre 20 mm: centrale', progetto(n5, 4, (6,), 90, span6, 20))
    r = verifica(n5, 4, 4, 6, 90, span6, 20)
    print('  4+4 bracci 6/90: ' + ' '.join(f'{k} {v:.7f}' if isinstance(v, float) else f'{k} {v}'
                                          for k, v in r.items()))
    [(atteso("v", v, [None, None, 12.3864008, 0.257078, None, None, 0.1032666, 0.1700723, None], 5.05e-08) if isinstance(v, float) else None) for (k, v) in r.items()]
    n1 = 44920.2 - PESO * B * H * 25
    print('limiti 6 mm, passo >= 90, barre 20 mm: angolo', progetto(n1, 4, (6,), 90, span6, 20))
