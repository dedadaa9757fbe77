# Punching resistance without shear reinforcement of the raft of the
# walls-on-raft example round its first column, by hand (EN 1992-1-1
# §6.4.4 (1), eq. 6.47, with the recommended CRd,c = 0.18/γc, k1·σcp = 0;
# NTC 2018 allows the Eurocode formula). Units: MPa inside, daN/cm² printed
# (1 MPa = 10 daN/cm²).
#   d   = (dx + dy)/2, each layer's d = h - cover - φ/2
#   ρl  = √(ρx·ρy) ≤ 0.02, ρ = As/(b·d) per metre
#   k   = 1 + √(200/d[mm]) ≤ 2
#   vRd,c = max(0.18/γc·k·(100·ρl·fck)^(1/3), 0.035·k^1.5·fck^0.5)
# Raft 50 cm, C25/30 (fck 25 MPa, γc 1.5); the first column's zone keeps
# the raft's bars: x φ16/12 cm at the 4 cm cover, y φ16/12 cm one x bar
# further in (5.6 cm); the strip design takes the widest spacing that
# passes (φ14/11 both ways, 3.98 daN/cm², before the floors' far bays
# rested on the wall of line 7-9 and loaded the raft; y φ14/10 before the walls example's middle column was made
# 40 x 40, 4.04 daN/cm²; x φ14/10 before that, 4.11 daN/cm²). (The raft's mesh gives every column footprint three
# elements across at least: with the former coarser mesh round the columns
# the raft's outer layer was φ14/10, 4.34 daN/cm² here; with the mesh that
# divided the core walls' bases otherwise than the walls, φ10/11 and
# φ18/12, 3.80.)
# The section capacity per metre (EC2 §6.1) is in piastre_flessione.py.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_verifiche_piastre_relazione.cpp",)

import math

h, fck, gc = 50.0, 25.0, 1.5
strati = {"x": (16, 12.0, 4.0), "y": (16, 12.0, 5.6)}
d, rho = {}, {}
for k_, (phi, passo, cop) in strati.items():
    As = math.pi * (phi / 20) ** 2 * 100 / passo
    d[k_] = h - cop - phi / 20
    rho[k_] = As / (100 * d[k_])
    print(f"{k_}: As={As:.3f} cm2/m d={d[k_]:.2f} cm rho={rho[k_]:.5f}")
dm = (d["x"] + d["y"]) / 2
rl = min(0.02, math.sqrt(rho["x"] * rho["y"]))
k = min(2.0, 1 + math.sqrt(200 / (10 * dm)))
vc = 0.18 / gc * k * (100 * rl * fck) ** (1 / 3)
vmin = 0.035 * k ** 1.5 * fck ** 0.5
v = max(vc, vmin) * 10
print(f"d={dm:.2f} cm rho_l={rl:.5f} k={k:.4f} vRd,c={vc:.4f} MPa vmin={vmin:.4f} MPa")
print(f"vRd,c = {v:.2f} daN/cm2")
atteso("vRd,c", v, 4.24, 0.00505)
# Printed by the report for the first zone: 4.24 daN/cm2.
