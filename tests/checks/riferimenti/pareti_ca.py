#!/usr/bin/env python3
"""Hand values of the regular reinforced-concrete wall check, test_pareti_ca.cpp.

Units daN, cm, daN/cm2. The wall: 300 x 25 cm, C25/30 (fcd = 0.85 fck / 1.5,
NTC 2018 §4.1.2.1.1.1), B450C (fyd = fyk / 1.15, eps_ud = 0.9 eps_uk,
EN 1992-1-1 3.2.7(2)), 16 rows of two 12 mm vertical bars from 4.6 cm of the
ends, inside the 10 mm horizontal bars every 20 cm on both faces that close
round the end rows (cover 3 cm + horizontal bar 1 cm + half vertical bar,
EN 1992-1-1 9.6.3(1) with 4.4.1.1(1), NTC 2018 §4.1.6.1.3). A cantilever 600 cm high with a horizontal load F = 10000 daN and a
vertical load P = 60000 daN at its top: at the base N = P, V = F, M = F h.

- MRd: plane sections, parabola-rectangle concrete, elastic-plastic bars
  (NTC 2018 §4.1.2.3.4), by fine integration (sezione_parete_ca.mrd).
- VRd: NTC 2018 §7.4.4.5.2 for a low-ductility (CD"B") wall: web crushing
  (4.1.29) with the strut inclination in [1, 2.5], horizontal bars (4.1.28) on
  the strut's lever arm 0.9 d (d = lw - 4.6), sliding (7.4.20)-(7.4.23) (taglio_pareti_ca.ntc, with this wall's
  sliding terms); the analysis shear amplified by eps (below).
- eps of dissipative walls, NTC 2018 §7.4.4.5.1, classes CD"A" and CD"B"
  alike: a slender wall (hw/lw > 2) (7.4.13) eps = q sqrt((gamma_Rd MRd /
  (q MEd))^2 + 0.1 (Se(Tc)/Se(T1))^2), 1.5 <= eps <= q, gamma_Rd = 1.2; a
  squat one (7.4.14) eps = gamma_Rd MRd/MEd <= q, the analysis shear never
  lowered (eps >= 1). The cantilever (hw/lw = 600/300 = 2, squat): eps =
  min(3, 1.2 x 4.27731) = 3. Under D.M. 2008 §7.4.4.5.1 (CD"B") and EN
  1998-1 5.4.2.4(7) (DCM) eps = 1.5; EN 1998-1 (5.25) (DCH) as (7.4.13).
- nu_d = NEd / (Ac fcd) <= 0.4 (NTC 2018 §7.4.4.5.2.1); bw >= max(15 cm,
  hs / 20) (NTC 2018 §7.4.6.1.4).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_ca.cpp",)

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sezione_parete_ca import mrd  # noqa: E402
from taglio_pareti_ca import ntc, sliding  # noqa: E402

L, t, cover = 300.0, 25.0, 3.0
fck = 250.0
fcd = 0.85 * fck / 1.5
fyd = 4500.0 / 1.15
Es, eud = 2.1e6, 0.9 * 0.075
A12 = math.pi * 0.6 ** 2
A10 = math.pi * 0.5 ** 2
c = cover + 10 / 10 + 12 / 20
passo = (L - 2 * c) / 15          # 15 spaces of at most 20 cm
bars = [(c + j * passo, 2 * A12) for j in range(16)]
AsV = sum(a for _, a in bars)

h, F, P = 600.0, 10000.0, 60000.0
N, V, M = P, F, F * h

MRd, x = mrd(N, L, t, bars, fcd, fyd, Es, eud, 1.0)
print(f"rows {len(bars)} spacing {passo:.4f} AsV {AsV:.4f}")
atteso("spacing", passo, 19.38667, 1.95e-05)
atteso("AsV", AsV, 36.1911, 5.05e-05)
print(f"MRd {MRd:.1f} x {x:.3f} factor {MRd / M:.5f}")
atteso("MRd", MRd, 25663866.3, 25.7)
atteso("factor", MRd / M, 4.27731, 5.05e-06)

w = dict(lw=L, bw=t, d=L - c, fck=fck, fcd=fcd, fyd=fyd, Ash=2 * A10, sh=20.0, AsV=AsV,
         AslTesa=AsV / 2, xi=x / L, cotmin=1.0, cotmax=2.5)
eps_mensola = min(3.0, 1.2 * MRd / M)
atteso("eps NTC 2018 tozza", eps_mensola, 3.0)
r = ntc('B', V, eps_mensola, M, N, True, True, w)
# ntc() takes the sliding terms of its own default wall: this wall's here.
r['Vdd'], r['Vfd'] = sliding(N, M, 0.6, 0.9 * w['d'], w)
r['VRd'] = min(r['VRdmax'], r['VRds'], r['Vdd'] + r['Vfd'])
r['coeff'] = r['VRd'] / r['VEd']
print(f"VEd {r['VEd']:.1f} cot {r['cot']:.4f} VRdmax {r['VRdmax']:.1f} VRds {r['VRds']:.1f} "
      f"Vdd {r['Vdd']:.1f} Vfd {r['Vfd']:.1f} VRd {r['VRd']:.1f} coeff {r['coeff']:.5f} codes {r['codes']}")
atteso("VEd", r['VEd'], 30000, 0.015)
atteso("VRdmax", r['VRdmax'], 171510.3, 0.0505)
atteso("VRds", r['VRds'], 204266.7, 0.0505)
atteso("VRd", r['VRd'], 69551.0, 0.0505)
print(f"nu {N / (L * t * fcd):.6f}")
atteso("nu", N / (L * t * fcd), 0.056471, 5.05e-07)

# Across the wall: depth t, width L, the 16 rows' bars at the faces
# (inside the horizontal bars), the same N, a moment of 300000 daN cm.
Mfp = 3.0e5
MRdfp, xfp = mrd(N, t, L, [(c, 16 * A12), (t - c, 16 * A12)], fcd, fyd, Es, eud, 1.0)
print(f"across: MRd {MRdfp:.1f} x {xfp:.3f} factor {MRdfp / Mfp:.5f}")

# The amplification of high-ductility walls: a table of cases.
for q, MRd_, MEd, rse in [(3.0, 5.0e6, 4.0e6, 1.0), (3.0, 1.0e6, 4.0e6, 1.0), (4.0, 9.0e6, 2.0e6, 2.5),
                          (3.0, 2.0e6, 4.0e6, 2.0)]:
    e = q * math.sqrt((1.2 * MRd_ / (q * MEd)) ** 2 + 0.1 * rse ** 2)
    print(f"eps q={q} MRd={MRd_} MEd={MEd} Se={rse}: {max(1.5, min(e, q)):.6f}")
    atteso("max(1.5, min(e, q))", max(1.5, min(e, q)), [1.774824, 1.5, None, 1.989975], 1.5e-06)


# NTC 2018 by slenderness, CD"B" as CD"A" (hw, lw in cm; no hw: slender).
def eps18(q, MRd_, MEd, rse, hw, lw):
    if hw <= 0 or hw > 2 * lw:
        e = q * math.sqrt((1.2 * MRd_ / (q * MEd)) ** 2 + 0.1 * rse ** 2)
        return max(1.5, min(e, q))
    return max(1.0, min(q, 1.2 * MRd_ / MEd))


casi18 = [(3.0, 5.0e6, 4.0e6, 1.0, 1200, 400),   # slender: 1.774824
          (3.0, 5.0e6, 4.0e6, 1.0, 800, 400),    # hw/lw = 2, squat: 1.5
          (3.0, 7.5e6, 4.0e6, 1.0, 600, 400),    # squat: 2.25
          (3.0, 3.0e6, 4.0e6, 1.0, 600, 400),    # squat: 1.2 x 0.75 = 0.9, never below 1
          (3.0, 1.0e7, 4.0e6, 1.0, 600, 400),    # squat: 3.0 capped at q
          (1.2, 5.0e6, 4.0e6, 1.0, 0, 400)]      # height unknown: slender, 1.5 over q
for c in casi18:
    print(f"eps NTC 2018 {c}: {eps18(*c):.6f}")
    atteso("eps NTC 2018", eps18(*c), [1.774824, 1.5, 2.25, 1.0, 3.0, 1.5], 1.5e-06)

# An existing wall under assessment, the cantilever's section with the
# materials entered as the tests' means over FC (fcm/FC 200, fym/FC 3666.67
# daN/cm2, partial factors 1): bending takes them as entered, shear (web
# crushing, the horizontal bars, sliding) is a brittle mechanism and takes
# them over gamma_c 1.5 and gamma_s 1.15 (NTC 2018 par. 8.7.2, Circolare 2019
# C8.7.2.2; EN 1998-3 4.4.2.1).
fck_e, fcd_e, fyd_e = 200.0, 200.0, 4400.0 / 1.2
MRd_e, x_e = mrd(N, L, t, bars, fcd_e, fyd_e, Es, eud, 1.0)
eps_e = min(3.0, 1.2 * MRd_e / M)
for nome, gc, gs in (("as entered", 1.0, 1.0), ("brittle", 1.5, 1.15)):
    w_e = dict(w, fck=fck_e, fcd=fcd_e / gc, fyd=fyd_e / gs, xi=x_e / L)
    r_e = ntc('B', V, eps_e, M, N, True, True, w_e)
    r_e['Vdd'], r_e['Vfd'] = sliding(N, M, 0.6, 0.9 * w_e['d'], w_e)
    r_e['VRd'] = min(r_e['VRdmax'], r_e['VRds'], r_e['Vdd'] + r_e['Vfd'])
    print(f"existing wall, shear strengths {nome}: MRd {MRd_e:.1f} x {x_e:.3f} eps {eps_e:.4f} "
          f"VRdmax {r_e['VRdmax']:.1f} VRds {r_e['VRds']:.1f} Vdd {r_e['Vdd']:.1f} Vfd {r_e['Vfd']:.1f} "
          f"VRd {r_e['VRd']:.1f}")
    atteso("VRds esistente " + nome, r_e['VRds'], [191405.5, None], 0.0505)
    if nome == "brittle":
        atteso("VRdmax esistente", r_e['VRdmax'], 161960.7, 0.0505)
        atteso("VRds esistente", r_e['VRds'], 166439.5, 0.0505)
        atteso("VRd esistente", r_e['VRd'], 55859.8, 0.0505)
