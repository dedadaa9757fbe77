#!/usr/bin/env python3
"""Hand figures of a dry steel deck's check
(tests/modules/pendrel/test_pdl_verifiche_secco.cpp, LamieraGrecataASecco).
daN, cm unless said.

The sheet of lamiera_efficace.py: one module 150 mm, rib bottom 45, webs
projecting 15 over 55 mm, top flanges 75, t = 0.8 mm, S280 (fyb 280 N/mm²,
E 210 000 N/mm²), record A 12.5 cm²/m, I 62 cm⁴/m, a 900 mm strip (six
ribs), one span between hinges; G2 1.0, Q 2.0 kN/m² of category A;
γG1 1.3, γG2 1.5, γQ 1.5 (NTC 2018 Tab. 2.6.I); the sheet's own weight
7 850 kg/m³ on its area. γM0 1.05 (NTC 2018 §4.2.4.1.1).

Bending (EN 1993-1-3 6.1.4.1 (1)): Mc,Rd = Weff fyb / γM0 on the effective
modulus of the moment's sign (EN 1993-1-3 5.5.2 with EN 1993-1-5 4.4, by
lamiera_efficace.efficace), as the code takes it: the record's I scaled by
Ieff / Igross of the line, over the effective farther fibre, times the strip.
Shear (EN 1993-1-3 6.1.5): Vb,Rd = (hw / sin φ) t fbv / γM0 per web, two webs
a rib; λw = 0.346 (sw / t) √(fyb / E) (6.10a, no longitudinal stiffeners);
fbv of Table 6.1, web without stiffening at the support: 0.58 fyb for
λw ≤ 0.83, 0.48 fyb / λw below 1.40, 0.67 fyb / λw² beyond.
Deflection: the characteristic combination's 5 q L⁴ / (384 E I) on the
record's gross I (the solver's), carried onto the sagging effective second
moment (EN 1993-1-3 7.1 (3): the effective section at service; taken at the
yield stress, the safe side): u × Ig / Ieff, against L / 250 (NTC 2018
Tab. 4.2.XII, floors, on the whole deflection).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402
from lamiera_efficace import efficace  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_verifiche_secco.cpp",)

fyb, E, gM0, t, h, proiezione = 280.0, 210000.0, 1.05, 0.8, 55.0, 15.0
w, A_rec, I_rec, passo = 0.9, 12.5, 62.0, 150.0
Ig, vl, rf, rw, psi, zg, Ie, We = efficace(45.0, 75.0)           # sagging
Ig2, vl2, rf2, rw2, psi2, zg2, Ie2, We2 = efficace(75.0, 45.0)   # hogging
W_pos = I_rec * (Ie / Ig) / (max(zg, h - zg) / 10) * w
MRd = W_pos * 10 * fyb / gM0
print("Weff+ %.4f cm3, Mc,Rd+ %.1f daNcm" % (W_pos, MRd))

sw = math.hypot(h, proiezione)
lw = 0.346 * sw / t * math.sqrt(fyb / E)
fbv = 0.58 * fyb if lw <= 0.83 else (0.48 * fyb / lw if lw < 1.40 else 0.67 * fyb / lw ** 2)
webs = 2 * 900.0 / passo
VbRd = webs * sw * t * fbv / gM0 / 10
atteso("lambda w", lw, 0.900321, 1e-5)
atteso("fbv", fbv, 149.2802, 1e-3)
atteso("Vb,Rd", VbRd, 7780.77, 0.1)

g1 = 0.00785 * A_rec * w           # daN/cm
g2, q = 1.0 * w, 2.0 * w           # kN/m² × m = kN/m = daN/cm
qd = 1.3 * g1 + 1.5 * g2 + 1.5 * q
qk = g1 + g2 + q
EI = E * 10 * I_rec * w            # daN cm²
for L in (200.0, 250.0):
    M = qd * L * L / 8
    V = qd * L / 2
    u = 5 * qk * L ** 4 / (384 * EI) * (Ig / Ie) * 10   # mm
    lim = L * 10 / 250
    atteso("flessione", M / MRd, [0.519305, 0.811415], 1e-4)
    atteso("taglio", V / VbRd, [0.053527, 0.066908], 1e-5)
    atteso("freccia mm", u, [6.4120, 15.6543], 1e-3)
    atteso("freccia / limite", u / lim, [0.801501, 1.565432], 1e-4)
