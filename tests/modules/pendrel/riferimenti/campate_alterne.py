#!/usr/bin/env python3
"""Hand figures of the alternate-span loading of a three-span floor strip
(tests/modules/pendrel/test_pdl_calcolo.cpp, CampateAlterneDaiCarichiDelModulo).
Units daN, m; the test compares daN cm.

Timber floor, one phase, strip 0.5 m, three equal spans L = 4 m on pinned
supports, constant EI. Loads as the floor module's own window fills them:
G1 30 daN/m2 (the joists), carried permanent load 100 daN/m2, service load
200 daN/m2, so per metre of strip g1 = 15, g2 = 50, q = 100 daN/m.

Ultimate limit state, fundamental combination (NTC 2018 2.5.3 (2.5.1),
EN 1990 6.4.3.2 (6.10) with Tab. A1.2(B)): a loaded span carries
gG1 g1 + gG2 g2 + gQ q with 1.3, 1.5, 1.5; an unloaded span the
favourable values gG1,fav g1 + gG2,fav g2 + gQ,fav q with 1.0, 0, 0
(NTC 2018 Tab. 2.6.I: G2 and Q favourable at 0), arranged span by span
for the largest sagging and hogging (EN 1990 6.1 (2), alternate spans).

Support moments by the three-moment equation of equal spans:
  M(i-1) + 4 M(i) + M(i+1) = -(w_i + w_i+1) L^2 / 4, M0 = M3 = 0;
mid-span moment w L^2 / 8 + (Ms + Md) / 2 (sagging positive).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_calcolo.cpp",)

L = 4.0
g1, g2, q = 0.5 * 30, 0.5 * 100, 0.5 * 200
carica = 1.3 * g1 + 1.5 * g2 + 1.5 * q      # 244.5 daN/m
scarica = 1.0 * g1 + 0.0 * g2 + 0.0 * q     # 15 daN/m


def momenti(w):
    """Support moments M1, M2 and mid-span moments of the three spans."""
    r1 = -(w[0] + w[1]) * L**2 / 4
    r2 = -(w[1] + w[2]) * L**2 / 4
    M1 = (4 * r1 - r2) / 15
    M2 = (4 * r2 - r1) / 15
    ms = [0.0, M1, M2, 0.0]
    mc = [w[i] * L**2 / 8 + (ms[i] + ms[i + 1]) / 2 for i in range(3)]
    return M1, M2, mc


C, S = carica, scarica
schemi = [(C, C, C), (C, S, C), (S, C, S), (C, C, S), (S, C, C)]
M = [momenti(w) for w in schemi]
cm = 100.0  # daN m -> daN cm
atteso("max M mezzeria campata 1 [daN cm]", max(x[2][0] for x in M) * cm, 38520.0, 1e-9)
atteso("max M mezzeria campata 2 [daN cm]", max(x[2][1] for x in M) * cm, 28140.0, 1e-9)
atteso("min M mezzeria campata 2 [daN cm]", min(x[2][1] for x in M) * cm, -17760.0, 1e-9)
atteso("min M appoggio 1 [daN cm]", min(x[0] for x in M) * cm, -45240.0, 1e-9)
# The carried load and the service load missing from the patterns (the
# fault): every pattern at 1.3 g1 or 1.0 g1, the envelope then rests on the
# all-spans-loaded combination alone (printed for the record).
V = [momenti(w) for w in [(C, C, C)] + [tuple(1.3 * g1 if x == C else g1 for x in s) for s in schemi[1:]]]
print("prima: max M mezzeria campata 2 [daN cm]", max(x[2][1] for x in V) * cm)
print("prima: min M mezzeria campata 2 [daN cm]", min(x[2][1] for x in V) * cm)
# A two-phase floor: the first pattern's loaded span 1 and unloaded span 2
# in daN/m (the permanent part and the service part apart).
atteso("fase 2: permanente caricata [daN/m]", 1.3 * g1 + 1.5 * g2, 94.5, 1e-9)
atteso("fase 2: variabile caricata [daN/m]", 1.5 * q, 150.0, 1e-9)
atteso("fase 2: permanente scarica [daN/m]", 1.0 * g1, 15.0, 1e-9)
