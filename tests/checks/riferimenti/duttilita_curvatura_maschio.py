#!/usr/bin/env python3
"""Curvature ductility of the base section of a pier of a wall with openings,
test_pareti_duttilita.cpp (PareteDuttilita.CurvaturaMaschioDueSforziNormali).

The pier is the section of pareti_duttilita.py (200 x 20, 11 rows of two
12 mm bars, C25/30, B450C design values), its fibre integrations reused.
NTC 2018 §7.4.4.5 and (7.4.3): the demand mu_phi = 1.2 (1 + 2 (q0' - 1)
TC/T1) for T1 < TC, q0' = q0 MEd/MRd (EN 1998-1 5.4.3.4.2(2)), at least 1;
the capacity phi_u/phi_y* with the confined edge strain eps_cu2 + 0.1
alpha omega_wd (EN 1998-1 (5.21)), at the section's two axial forces (the
smaller and the larger compression of its combinations): the smaller ratio
governs. Passed when the ratio exceeds 1.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
sys_path = _os.path.dirname(_os.path.abspath(__file__))
_sys.path.insert(0, sys_path)
from riferimento import atteso  # noqa: E402
import pareti_duttilita as pd  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_duttilita.cpp",)

ao = 0.0  # edge ties not counted: the unconfined ultimate strain
N1, N2 = 60000.0, 200000.0
# q0 3, MEd/MRd 0.6, TC 0.5, T1 0.4
dem = pd.demand(3, 1500000.0, 2500000.0, 0.5, 0.4)
c1, c2 = pd.capacity(N1, ao), pd.capacity(N2, ao)
r1, r2 = c1["mu"] / dem, c2["mu"] / dem
print(f"demand {dem:.6f}; N1 {N1}: mu {c1['mu']:.6f} ratio {r1:.6f}; N2 {N2}: mu {c2['mu']:.6f} ratio {r2:.6f}")
atteso("domanda", dem, 3.6, 1e-9)
atteso("mu N2", c2["mu"], 1.75651722, 5e-8)
atteso("rapporto N2", r2, 0.48792145, 5e-8)
# MEd/MRd 0.2: q0' = 1, demand 1.2; both pass, N2 still the worse.
dem1 = pd.demand(3, 500000.0, 2500000.0, 0.5, 0.4)
atteso("domanda q0' 1", dem1, 1.2, 1e-9)
print(f"demand {dem1}: ratios {c1['mu'] / dem1:.6f} {c2['mu'] / dem1:.6f}")
atteso("rapporto N2 q0' 1", c2["mu"] / dem1, 1.46376435, 5e-8)
