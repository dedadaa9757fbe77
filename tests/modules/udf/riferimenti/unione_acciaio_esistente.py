#!/usr/bin/env python3
"""The fin plate of unione_trave_colonna.py (an IPE 300 on a HEB 200's
flange, plate 10 mm, one row of M20 8.8 bolts, e1 = 40, p1 = 70, e2 = 40)
on the steel of an existing building in a seismic assessment, by hand.

Reference for tests/modules/udf/test_udf_elabora.cpp
(UdfElabora.PiastraDAnimaSuAcciaioEsistente).

NTC 2018 8.5.4 and Circolare 2019 C8.5.4 (Tab. C8.5.IV), C8.7: the
strengths of an existing material are the tests' means over the
confidence factor FC of the knowledge level; a brittle mechanism is
checked over the partial factor too. Every check of a bolted joint is of a
brittle mechanism (bearing, net section, welds; EN 1993-1-8 3.6.1, 4.5.3)
and keeps its gamma_M0 1.05, gamma_M2 1.25. The tests give the yield
strength fym of the members' steel, not its ultimate strength: the joint
takes fy = min(fym/FC, fyk) and the ultimate strength of the grade that fy
reaches (EN 10025-2: 360 up to 235, 430 up to 275), with beta_w of that
grade (EN 1993-1-8 Tab. 4.1). The bolts keep their class's fub = 800
(Tab. 3.1): no test of them is stored.

S275 (fyk 275) with fym 300 N/mm2 from tests:
- LC3, FC 1.00: fym/FC 300 > 275, the grade's 275 and 430 stay;
- LC1, FC 1.35: fy = 222.2, fu 360, beta_w 0.80.
The top bolt of the row (the most loaded, V/n down and V e zmax / sum z^2
across) in bearing on the beam's web, k1 alpha_b fu d t / gamma_M2 in each
direction, the fewest bolts (at most 3 fit the web) that hold.
"""
import math
import os as _os
import sys as _sys

_qui = _os.path.dirname(_os.path.abspath(__file__))
_sys.path.insert(0, _os.path.join(_qui, "../../../support"))
_sys.path.insert(0, _qui)
from riferimento import atteso  # noqa: E402
import unione_trave_colonna as u  # noqa: E402  (the same joint's checks, by hand)

TEST_CPP = ("tests/modules/udf/test_udf_elabora.cpp",)


def grado(fy):
    fu = 360.0 if fy <= 235 else 430.0 if fy <= 275 else 510.0
    bw = 0.8 if fy <= 235 else 0.85 if fy <= 275 else 0.9
    return fu, bw


def con_acciaio(fy, V):
    u.fy = fy
    u.fu, bw = grado(fy)
    u.fvwd = u.fu / (math.sqrt(3) * bw * u.GM2)
    u.FwRd = u.fvwd * u.a
    return u.progetto(V, 0.0)


fym = 300.0
# (case, FC or None for a new design, V in N: the beam's end shear T13 in daN x 10)
casi = [("progetto", None, 150e3), ("LC3", 1.00, 150e3), ("LC1", 1.35, 150e3), ("LC1", 1.35, 120e3)]
for nome, FC, V in casi:
    fy = 275.0 if FC is None else min(fym / FC, 275.0)
    ok, n, hp, v = con_acciaio(fy, V)
    anima = v[2][1]
    taglio = v[0][2]
    print(f"{nome} V={V / 1e3:.0f} kN: fy={fy:.2f} fu={u.fu:.0f} -> designed={ok} bolts={n} "
          f"web bearing of the top bolt={anima:.4f} bolt shear resistance={taglio:.1f}")
    atteso("fy of the record (daN/cm2)", 10 * fy, [2750.0, 2750.0, 2222.22, 2222.22], 0.01)
    # The welded family's record reads the same fy, and fu the grade's it
    # reaches, never above the 430 entered.
    atteso("fu of the records", min(430.0, grado(fy)[0]), [430.0, 430.0, 360.0, 360.0], 1e-3)
    atteso("designed", int(ok), [1, 1, 0, 1])
    atteso("bolts", n, [3, 3, 3, 3])
    atteso("web bearing, top bolt", anima, [0.8826, 0.8826, 1.0543, 0.8434], 5e-5)
    atteso("bolt shear resistance", taglio, 94080.0, 1e-6)

# The top bolt of the LC1 row at 120 kN by its pieces: V/3 down, across the
# turn V e zmax / sum z^2 with e 50, z = -70, 0, 70.
Fv, Fh = 120e3 / 3, 120e3 * 50 * 70 / (2 * 70 ** 2)
ab_p1 = min(70 / (3 * 22) - 0.25, 800 / 360, 1)
ab_e2 = min(40 / (3 * 22), 800 / 360, 1)
k_e2 = min(2.8 * 40 / 22 - 1.7, 2.5)
kp = min(1.4 * 70 / 22 - 1.7, 2.5)
Fbv = k_e2 * ab_p1 * 360 * 20 * 7.1 / 1.25
Fbh = kp * ab_e2 * 360 * 20 * 7.1 / 1.25
print(f"LC1 top bolt: Fv {Fv:.0f} N / Fb,v {Fbv:.0f}, Fh {Fh:.0f} N / Fb,h {Fbh:.0f}")
atteso("LC1 top bolt by its pieces", math.hypot(Fv / Fbv, Fh / Fbh), 0.8434, 5e-5)
