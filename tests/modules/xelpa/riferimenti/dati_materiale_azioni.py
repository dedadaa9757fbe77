#!/usr/bin/env python3
"""Reference values of the panel module's material, action and combination
windows.

k_mod: NTC 2018 Tab. 4.4.IV (and EN 1995-1-1 Table 3.1), solid timber
(EN 14081-1), service class 1, by load-duration class.
Duration class of a combination: the shortest-lasting action with a
non-zero coefficient (EN 1995-1-1 §3.1.3(2): k_mod of the action of
shortest duration).
Glued laminated GL24h: EN 14080:2013 Table 5.
"""
KMOD_CL1_MASSICCIO = {"P": 0.60, "L": 0.70, "M": 0.80, "B": 0.90, "I": 1.10}
DURATE = ["P", "L", "M", "B", "I"]

# The sample wall: G permanent (P), Q medium term (M).
azioni = {"G": "P", "Q": "M"}

def durata(coeff, azioni):
    d = [DURATE.index(azioni[a]) for a, c in coeff.items() if c != 0]
    return DURATE[max(d)] if d else "P"

# "SLU Comb. 2" G 1.0, Q 0 -> P, k_mod 0.60; Q given 1.5 -> M, 0.80.
print("comb 2 before", KMOD_CL1_MASSICCIO[durata({"G": 1.0, "Q": 0.0}, azioni)])
print("comb 2 after ", KMOD_CL1_MASSICCIO[durata({"G": 1.0, "Q": 1.5}, azioni)])
# Q made short-term (B): "SLU Comb. 1" (G 1.3, Q 1.5) -> 0.90.
print("comb 1 Q short", KMOD_CL1_MASSICCIO[durata({"G": 1.3, "Q": 1.5}, {"G": "P", "Q": "B"})])

# EN 14080:2013 Table 5, GL24h: fm,g,k ft,0,g,k fv,g,k E0,g,mean ρg,k
GL24h = {"fmk": 24.0, "ft0k": 19.2, "fc0k": 24.0, "fvk": 3.5, "E0mean": 11500.0, "rhok": 385.0}
print("GL24h", GL24h)
# NTC 2018 Tab. 4.4.III: γM glued laminated 1.45.
print("gammaM glulam", 1.45)
