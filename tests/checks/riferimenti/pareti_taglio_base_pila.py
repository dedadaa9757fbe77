#!/usr/bin/env python3
"""Hand values of the shear amplification of a storey above its wall's base,
test_pareti_ca.cpp (PareteCA.AmplificazioneTaglioDallaBase,
AltezzaDellaPilaPerLaSnellezza) and
test_pareti_inviluppi_aperture.cpp (PareteInviluppiAperture.RapportoMomentiBaseDelRecord,
PianiSuperioriDopoLaBaseUniforme).

NTC 2018 §7.4.4.5.1 (and EN 1998-1 5.5.2.4.1(7)) take MRd and MEd at the
BASE of the wall: one ratio r = MRd/MEd for the whole height, so a storey
above the base amplifies its analysis shear by the base's ratio, not by its
own storey's.

- slender wall (hw/lw > 2), (7.4.13): eps = q sqrt((1.2 r / q)^2 + 0.1
  (Se(Tc)/Se(T1))^2), 1.5 <= eps <= q;
- squat wall, (7.4.14): eps = 1.2 r <= q, the analysis shear never lowered
  (eps >= 1).
The wall of the test: CD"B", q = 3, Se(Tc)/Se(T1) = 1, lw = 400 cm; squat at
hw = 600 cm, slender at hw = 1200 cm. Cases of r exactly 1, 2, 3 (the cap)
and 0.5 (below 1: eps held at 1, squat; at 1.5, slender).

The wall's base ratio over its piers (a base storey with openings): the sum
of the piers' resisting moments at their bases over the sum of their design
moments there; a base without openings its base section's own.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_ca.cpp", "tests/checks/test_pareti_inviluppi_aperture.cpp")

q, rse = 3.0, 1.0


def eps_snella(r):
    e = q * math.sqrt((1.2 * r / q) ** 2 + 0.1 * rse ** 2)
    return max(1.5, min(e, q))


def eps_tozza(r):
    return max(1.0, min(q, 1.2 * r))


for r in (1.0, 2.0, 3.0, 0.5):
    print(f"r = {r}: squat {eps_tozza(r):.6f}, slender {eps_snella(r):.6f}")
    atteso("eps squat", eps_tozza(r), [1.2, 2.4, 3.0, 1.0], 1e-6)
    atteso("eps slender", eps_snella(r), [1.529706, 2.580698, 3.0, 1.5], 1e-6)

# Two base piers: MRd 3.0e7 and 1.2e7 daN cm, MEd 1.5e7 and 0.6e7 daN cm.
r_maschi = (3.0e7 + 1.2e7) / (1.5e7 + 0.6e7)
print(f"two piers: r = {r_maschi:.6f}")
atteso("r piers", r_maschi, 2.0, 1e-9)
# A base section alone: MRd 4.5e7, MEd 2.0e7.
atteso("r section", 4.5e7 / 2.0e7, 2.25, 1e-9)

# A uniform-bar round lays the base again: its MRd 2.0e7 -> 4.0e7 over MEd
# 2.0e7, r 1 -> 2; the slender storeys above checked with the old ratio
# take eps 1.529706 -> 2.580698 once checked again.
r0, r1 = 2.0e7 / 2.0e7, 4.0e7 / 2.0e7
print(f"base laid again: r {r0} -> {r1}, slender eps {eps_snella(r0):.6f} -> {eps_snella(r1):.6f}")
atteso("pile: eps before", eps_snella(r0), 1.529706, 1e-6)
atteso("pile: eps after", eps_snella(r1), 2.580698, 1e-6)

# The slenderness height hw is the wall's own pile: two storeys of 300 cm
# of a five-storey building (1500 cm), lw 400, r 2.
lw = 400.0
for hw in (2 * 300.0, 1500.0):
    snella = hw / lw > 2
    e = eps_snella(2.0) if snella else eps_tozza(2.0)
    print(f"hw {hw}: hw/lw {hw / lw:.2f} {'slender' if snella else 'squat'}, eps {e:.6f}")
    atteso("pile height", hw, [600, 1500], 1e-9)
    atteso("pile eps", e, [2.4, 2.580698], 1e-6)

# A wall of three panels one above another in one record
# (PareteInviluppiAperture.PannelliDiUnaParete, slender, CD"B", q 3): the
# panels above the first stand on the wall's base, so every pier of them
# takes the first panel's MRd/MEd = 1.21176 (its piers' base sections, as
# the record gives them); the second panel's first pier took its own
# 1.04862 before.
r_pannello = 1.21176
print("panels: eps from the base %.5f, from its own %.4f" % (eps_snella(r_pannello), eps_snella(1.04862)))
atteso("panels: eps from the base", eps_snella(r_pannello), 1.73622, 1e-5)
atteso("panels: eps before", eps_snella(1.04862), 1.5759, 1e-4)
