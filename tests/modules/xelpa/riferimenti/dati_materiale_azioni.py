#!/usr/bin/env python3
"""Reference values of the panel module's material, action and combination
windows (tests/modules/xelpa/ui/test_xelpa_ui.cpp).

k_mod: NTC 2018 Tab. 4.4.IV (EN 1995-1-1 Table 3.1), solid timber
(EN 14081-1), service class 1, by load-duration class.
Duration class of a combination: the shortest-lasting action with a
non-zero coefficient (EN 1995-1-1 §3.1.3(2): k_mod of the action of
shortest duration).
Glued laminated GL24h: EN 14080:2013 Table 5; γM glued laminated 1.45
(NTC 2018 Tab. 4.4.III).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/xelpa/ui/test_xelpa_ui.cpp",)

KMOD_CL1_MASSICCIO = {"P": 0.60, "L": 0.70, "M": 0.80, "B": 0.90, "I": 1.10}
DURATE = ["P", "L", "M", "B", "I"]


def durata(coeff, azioni):
    d = [DURATE.index(azioni[a]) for a, c in coeff.items() if c != 0]
    return DURATE[max(d)] if d else "P"


# The sample wall: G permanent (P), Q medium term (M).
azioni = {"G": "P", "Q": "M"}
# "SLU Comb. 2" G 1.0, Q 0 -> P; Q given 1.5 -> M.
atteso("k_mod comb. 2 (solo G)", KMOD_CL1_MASSICCIO[durata({"G": 1.0, "Q": 0.0}, azioni)], 0.60, 1e-9)
atteso("k_mod comb. 2 (G + 1.5 Q)", KMOD_CL1_MASSICCIO[durata({"G": 1.0, "Q": 1.5}, azioni)], 0.80, 1e-9)
# Q made short-term (B): "SLU Comb. 1" (G 1.3, Q 1.5).
atteso("k_mod comb. 1, Q breve", KMOD_CL1_MASSICCIO[durata({"G": 1.3, "Q": 1.5}, {"G": "P", "Q": "B"})], 0.90, 1e-9)

# EN 14080:2013 Table 5, GL24h.
GL24h = {"fm,g,k": 24.0, "ft,0,g,k": 19.2, "fc,0,g,k": 24.0, "fv,g,k": 3.5, "E0,g,mean": 11500.0, "rho,g,k": 385.0}
atteso("GL24h ft,0,g,k", GL24h["ft,0,g,k"], 19.2, 1e-9)
atteso("GL24h fv,g,k", GL24h["fv,g,k"], 3.5, 1e-9)
atteso("GL24h E0,g,mean", GL24h["E0,g,mean"], 11500.0, 1e-9)
atteso("GL24h rho,g,k", GL24h["rho,g,k"], 385.0, 1e-9)
atteso("gamma_M lamellare", 1.45, 1.45, 1e-9)
