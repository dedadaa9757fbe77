#!/usr/bin/env python3
"""The bottom strip of the example's strengthened beams, by hand: its area
and, at the middle check section, its intermediate debonding strength and
design strain (CNR-DT 200 R1/2013).

Beam 30 x 50 cm, concrete C25/30 (fck 25 MPa); one carbon layer 0.165 mm
thick and 200 mm wide along the bottom face over the middle 80% of the span;
Ef 230 GPa, efk 15 per mille, eta_a 0.85, gamma_f,d 1.2 (debonding),
FC 1 (the check takes the mean strengths as given).

- area of the strip: t x bf = 0.165 mm x 200 mm = 33 mm2 = 0.33 cm2;
- fcm = fck + 8 (NTC 2018 (11.2.2)), fctm = 0.30 fck^(2/3) (11.2.3);
- kb = sqrt((2 - bf/b) / (1 + bf/b)) >= 1, bf/b >= 0.25 (par. 4.1.3);
- specific fracture energy of intermediate debonding
  Gamma_Fd,2 = kb kG,2 / FC sqrt(fcm fctm), kG,2 = 0.10 mm (par. 4.1.4);
- ffdd,2 = kq / gamma_f,d sqrt(2 Ef Gamma_Fd,2 / tf), kq = 1 (par. 4.1.4);
- the middle section lies 0.4 L from both strip ends, far beyond the
  optimal bond length led = max(1/(gamma_Rd fbd) sqrt(pi^2 Ef tf Gamma_Fd / 2),
  200 mm) (4.1), Gamma_Fd with the kG of the FRP's system (the model's
  carbon class is impregnated in place: 0.037 mm; preformed strips 0.023
  mm, par. 4.1.3), fbd = 2 Gamma_Fd / su,
  su = 0.25 mm, gamma_Rd = 1.25 (par. 4.1.3): no reduction;
- efd = ffdd,2 / Ef, not above eta_a efk / gamma_f = 0.85 x 15 / 1.1
  (par. 4.2.2.3, gamma_f 1.1 of table 3.2).

Near the strip's ends the bond length lb left towards the nearer end is
short: with lb < led, f = fEnd x (2 - x), x = lb / led (par. 4.1.3), fEnd =
1/gamma_f,d sqrt(2 Ef Gamma_Fd / tf) the end-debonding strength, and the
strip carries min(ffdd,2, f). On a 500 cm span, strip over 10..90 per cent:
at 12 per cent lb = 10 cm = 100 mm (x = 0.5); at 10 per cent lb = 0.
Used by tests/checks/test_travi_frp_modello.cpp and by
tests/report/test_relazione_rinforzi.cpp.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_travi_frp_modello.cpp", "tests/report/test_relazione_pga_cicliche_frp.cpp", "tests/report/test_relazione_rinforzi.cpp")

import math

b, bf, tf = 300.0, 200.0, 0.165
Ef, efk, eta, gfd = 230000.0, 15.0, 0.85, 1.2
fck = 25.0
fcm = fck + 8
fctm = 0.30 * fck ** (2 / 3)
r = max(0.25, bf / b)
kb = max(1.0, math.sqrt((2 - r) / (1 + r)))
G2 = kb * 0.10 * math.sqrt(fcm * fctm)
ffdd = 1 / gfd * math.sqrt(2 * Ef * G2 / tf)
KG_IN_SITU, KG_PREFORMATO = 0.037, 0.023   # mm, par. 4.1.3
G1 = kb * KG_IN_SITU * math.sqrt(fcm * fctm)
fbd = 2 * G1 / 0.25
led = max(math.sqrt(math.pi ** 2 * Ef * tf * G1 / 2) / (1.25 * fbd), 200.0)
efd = ffdd / Ef
erott = eta * efk / 1000 / 1.1
if efd > erott:
    efd, ffdd = erott, erott * Ef
print(f"Af {tf * bf / 100:.2f} cm2")
atteso("Af", tf * bf / 100, 0.33, 1e-06)
print(f"fcm {fcm:.2f} fctm {fctm:.4f} kb {kb:.3f} Gamma_Fd,2 {G2:.5f} mm led {led:.1f} mm")
print(f"ffdd {ffdd:.2f} MPa  efd {efd:.7f}")
atteso("ffdd", ffdd, 1334.61, 0.00505)
atteso("MPa  efd", efd, 0.0058027, 5.05e-08)
fEnd = 1 / gfd * math.sqrt(2 * Ef * G1 / tf)
for lb in (0.0, 100.0):
    x = min(lb / led, 1.0)
    f = min(ffdd, fEnd * x * (2 - x))
    print(f"lb {lb:.0f} mm: ffdd {f:.2f} MPa  efd {f / Ef:.8f}")
    atteso("mm: ffdd", f, [None, 608.859], 0.00505)
    atteso("MPa  efd", f / Ef, [None, 0.00264721], 5.05e-09)
# The same strip preformed (kG 0.023 mm): the end strength x sqrt(0.023/0.037).
G1p = kb * KG_PREFORMATO * math.sqrt(fcm * fctm)
ledp = max(math.sqrt(math.pi ** 2 * Ef * tf * G1p / 2) / (1.25 * 2 * G1p / 0.25), 200.0)
xp = 100.0 / ledp
print(f"preformed, lb 100 mm: ffdd {1 / gfd * math.sqrt(2 * Ef * G1p / tf) * xp * (2 - xp):.2f} MPa (before: 480.04)")
