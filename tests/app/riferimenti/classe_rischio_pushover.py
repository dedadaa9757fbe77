#!/usr/bin/env python3
"""Seismic risk class of the existing example from its pushover capacities,
by hand (tests/app/test_classe_rischio_pushover.cpp).

Linee guida per la classificazione del rischio sismico delle costruzioni
(D.M. 58/2017, allegato A, as updated by D.M. 65/2017), conventional method:
- the capacity of each limit state is the governing pushover analysis'
  zeta_E = PGA_C / PGA_D (the least over the analyses of the run); with the
  demand PGA_D = ag of the state, PGA_C = zeta_E ag;
- capacity return period TrC = TrD (PGA_C / PGA_D)^eta, eta from the state's
  ag (1/0.49 for ag >= 0.25 g, 1/0.43 for 0.15-0.25, 1/0.356 for 0.05-0.15,
  1/0.34 below); SLD and SLO capped at the SLV value;
- mean annual frequencies lambda = 1/TrC, SLR at lambda_SLC with loss 100 %
  (the loss steps from 80 to 100 % there),
  SLID at 0.1 (once in ten years) with none; losses CR 0, 7, 15, 50, 80,
  100 % at SLID, SLO, SLD, SLV, SLC, SLR;
- a state is exceeded whenever a graver one is: each takes the largest
  frequency of itself and the graver states, and SLID the largest of 0.1
  and the damaging states' (riferimenti/curva_perdite_monotona.py), so the
  loss never rises with the frequency;
- PAM = area under the loss curve (trapezoids, percent a year); classes
  A+ <= 0.5 %, A <= 1, B <= 1.5, C <= 2.5, D <= 3.5, E <= 4.5, F <= 7.5, G;
- IS-V = PGA_C / PGA_D at SLV: A+ above 100 %, A from 80 %, B from 60 %,
  C from 45 %, D from 30 %, E above 15 %, F at or below;
- the class is the worse of the two.

Site of the example (L'Aquila, soil C, VN 50, class II): ag 0.260657,
0.104163, 0.334052, 0.078935 g at SLV, SLD, SLC, SLO (475, 50, 975, 30
years); the run's zeta_E of the four states (SLC and SLO searched).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/app/test_classe_rischio_pushover.cpp",)


def eta(ag):
    if ag >= 0.25:
        return 1 / 0.49
    if ag >= 0.15:
        return 1 / 0.43
    if ag >= 0.05:
        return 1 / 0.356
    return 1 / 0.34


AG = dict(SLV=0.260657, SLD=0.104163, SLC=0.334052, SLO=0.078935)
TR = dict(SLV=475, SLD=50, SLC=975, SLO=30)
ZETA = dict(SLC=0.251160, SLV=0.309427, SLD=0.800730, SLO=1.049338)

trc = {s: TR[s] * ZETA[s] ** eta(AG[s]) for s in TR}
trc['SLD'] = min(trc['SLD'], trc['SLV'])
trc['SLO'] = min(trc['SLO'], trc['SLV'])
lam = {s: 1 / trc[s] for s in trc}
# SLO's capacity period (34.35 years) is longer than SLD's (26.78): as they
# come the curve would run down and up (SLO at a lower frequency than SLD).
# SLO is exceeded whenever SLD is: SLO takes SLD's frequency, SLID 0.1.
gravi = ['SLC', 'SLV', 'SLD', 'SLO']
alzata = {s: max(lam[t] for t in gravi[:gravi.index(s) + 1]) for s in gravi}
punti_prima = sorted([(0.0, 100), (0.99 * lam['SLC'], 100), (lam['SLC'], 80), (lam['SLV'], 50), (lam['SLD'], 15),
                      (lam['SLO'], 7), (max(lam['SLO'], 0.1), 0)], key=lambda p: (p[0], -p[1]))
punti = sorted([(0.0, 100), (alzata['SLC'], 100), (alzata['SLC'], 80), (alzata['SLV'], 50),
                (alzata['SLD'], 15), (alzata['SLO'], 7), (max(alzata['SLO'], 0.1), 0)], key=lambda p: (p[0], -p[1]))


def area(pp):
    return sum((pp[i][0] - pp[i - 1][0]) * 0.5 * (pp[i][1] + pp[i - 1][1]) for i in range(1, len(pp)))


pam_prima = area(punti_prima)
pam = area(punti)
assert all(punti[i][1] >= punti[i + 1][1] for i in range(len(punti) - 1))
isv = ZETA['SLV']
classe_pam = next((k for k, s in enumerate([0.5, 1.0, 1.5, 2.5, 3.5, 4.5, 7.5]) if pam <= s), 7)
classe_isv = 0 if isv > 1 else next((k for k, s in enumerate([0.8, 0.6, 0.45, 0.3], start=1) if isv >= s),
                                    5 if isv > 0.15 else 6)
lettere = ['A+', 'A', 'B', 'C', 'D', 'E', 'F', 'G']
classe = max(classe_pam, classe_isv)

print(f"TrC SLV {trc['SLV']:.6f} SLD {trc['SLD']:.6f} SLC {trc['SLC']:.6f} SLO {trc['SLO']:.6f} years")
print("loss curve as it came " + ", ".join(f"({l:.6f}, {r})" for l, r in punti_prima) + f": PAM {pam_prima:.6f} %")
print("loss curve " + ", ".join(f"({l:.6f}, {r})" for l, r in punti))
print(f"PAM {pam:.6f} % (class {lettere[classe_pam]}), IS-V {100 * isv:.4f} % (class {lettere[classe_isv]})"
      f" -> class {lettere[classe]} by {'IS-V' if classe_isv >= classe_pam else 'PAM'}")
atteso("TrC SLV", trc['SLV'], 43.3527, 5e-3)
atteso("TrC SLD", trc['SLD'], 26.7833, 5e-3)
atteso("TrC SLC", trc['SLC'], 58.1318, 5e-3)
atteso("TrC SLO", trc['SLO'], 34.3457, 5e-3)
atteso("PAM", pam, 2.784510, 1e-5)
atteso("IS-V", isv, 0.309427, 1e-6)
assert lettere[classe] == 'D' and classe_pam == classe_isv, "classe D per PAM e IS-V"
