#!/usr/bin/env python3
"""The steel and timber members in the results viewer: the member checks
keep the ratio of design demand to design resistance, Sd/Rd (EN 1993-1-1
6.2.1, NTC 2018 §4.2.4.1.2 for steel; EN 1995-1-1 6.1, NTC 2018 §4.4.8 for
timber: satisfied when Sd/Rd <= 1); the viewer shows the safety factor
Rd/Sd (satisfied when >= 1). Under "Varie" the least factor of the blocks
that ran governs. No demand: 10000."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_visualizzatore_verifiche.cpp",)


def fattore(sd_su_rd):
    return 1.0 / sd_su_rd if sd_su_rd > 0 else 10000.0


acciaio = {"SLV": 0.5, "SLC": 1.25}
f_slv, f_slc = fattore(acciaio["SLV"]), fattore(acciaio["SLC"])
print("acciaio resistenza SLV", f_slv)                 # 2.0
atteso("acciaio resistenza SLV", f_slv, 2.0, 1e-6)
print("acciaio resistenza SLC", f_slc)                 # 0.8
atteso("acciaio resistenza SLC", f_slc, 0.8, 1e-6)
print("acciaio resistenza Varie", min(f_slv, f_slc))   # 0.8
legno = {"flessione": 0.4, "taglio": 0.25, "svergolamento": 0.625, "deformabilita": 0.5}
for nome in legno:
    print("legno trave", nome, fattore(legno[nome]))
atteso("legno trave flessione", fattore(legno["flessione"]), 2.5, 1e-6)
atteso("legno trave taglio", fattore(legno["taglio"]), 4.0, 1e-6)
atteso("legno trave svergolamento", fattore(legno["svergolamento"]), 1.6, 1e-6)
atteso("legno trave deformabilita", fattore(legno["deformabilita"]), 2.0, 1e-6)
print("legno pilastro instabilita", fattore(0.8))     # 1.25
atteso("legno pilastro instabilita", fattore(0.8), 1.25, 1e-6)
