#!/usr/bin/env python3
"""Hand values of a wall in tension, with the walls' axial tension considered
or set aside by the user, test_pareti_ca.cpp.

Units daN, cm, daN/cm2. The wall of pareti_ca.py: 300 x 25 cm, C25/30
(fcd = 0.85 fck / 1.5), B450C (fyd = fyk / 1.15, eps_ud = 0.9 eps_uk), 16
rows of two 12 mm vertical bars from 3.6 cm of the ends. The section:
N = -60000 daN (tension), M = 1.2e7 daN cm.

- MRd by NTC 2018 §4.1.2.3.4: plane sections, parabola-rectangle concrete,
  elastic-plastic bars (sezione_parete_ca.mrd), at the section's own N:
  the tension lowers the resisting moment (the bars' yield force it takes
  is not left for the couple).
- With the tension set aside the section is checked at N = 0 (the user's
  choice; the tension is then not carried by the check).
- Shear of the low-ductility wall (NTC 2018 §7.4.4.5.2.2, taglio_pareti_ca.ntc
  with this wall's sliding terms, as pareti_ca.py): N enters the sliding
  friction (7.4.23), Vfd = min(mu ((sum Asj fyd + N) xi + M/z), 0.5 eta fcd
  xi lw bw), xi = x/lw from the bending check; the tension lowers it.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_ca.cpp",)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sezione_parete_ca import mrd  # noqa: E402
from taglio_pareti_ca import ntc, sliding  # noqa: E402

L, t, cover = 300.0, 25.0, 3.0
fck = 250.0
fcd = 0.85 * fck / 1.5
fyd = 4500.0 / 1.15
Es, eud = 2.1e6, 0.9 * 0.075
A12 = math.pi * 0.6 ** 2
c = cover + 12 / 20
passo = (L - 2 * c) / 15
bars = [(c + j * passo, 2 * A12) for j in range(16)]
AsV = sum(a for _, a in bars)
M = 1.2e7

A10 = math.pi * 0.5 ** 2
V = 2000.0
# Tension considered, then set aside (checked at N = 0).
for N, nome in ((-60000.0, "considered"), (0.0, "neglected")):
    MRd, x = mrd(N, L, t, bars, fcd, fyd, Es, eud, 1.0)
    print(f"tension {nome}: N {N:.0f} MRd {MRd:.1f} x {x:.3f} factor {MRd / M:.5f}")
    atteso("factor", MRd / M, [0.96262, 1.58673], 5e-6)
    atteso("MRd", MRd, [11551398.7, 19040808.7], 0.05)
    w = dict(lw=L, bw=t, d=L - c, fck=fck, fcd=fcd, fyd=fyd, Ash=2 * A10, sh=20.0, AsV=AsV,
             AslTesa=AsV / 2, xi=x / L, cotmin=1.0, cotmax=2.5)
    r = ntc('B', V, 1.5, M, N, True, True, w)
    r['Vdd'], r['Vfd'] = sliding(N, M, 0.6, 0.9 * w['d'], w)
    r['VRd'] = min(r['VRdmax'], r['VRds'], r['Vdd'] + r['Vfd'])
    print(f"  VRdmax {r['VRdmax']:.1f} VRds {r['VRds']:.1f} Vdd {r['Vdd']:.1f} Vfd {r['Vfd']:.1f} "
          f"VRd {r['VRd']:.1f}")
    atteso("VRd", r['VRd'], [54233.9, 69484.9], 0.5)
# The tension taken by the bars: at most As fyd.
print(f"As fyd {AsV * fyd:.1f}")
