#!/usr/bin/env python3
"""The column shear of a joint where the gravity part outweighs the seismic
one, read sense by sense on the joint's free body
(NodiVerifica.TaglioColonnaConcordeConLeBarre,
NodiPiastre.TaglioDelPilastroConcordeSiAggiunge).

NTC 2018 §7.4.4.3.1 (7.4.6) Vjbd = gRd (As1 + As2) fyd - VC (interior),
(7.4.7) Vjbd = gRd As1 fyd - VC (exterior), VC "the shear of the column
above the joint, from the analysis in the seismic design situation"; the
formula is the horizontal equilibrium of the joint's upper half, so VC is
a signed force: positive where it acts against the bars' forces.

The free body, beams along x, the upper half of the joint:
- the beams' bar forces at yield act on it along +x in one sway sense and
  along -x in the other (top bars in tension of the hogging side, top
  concrete of the sagging side pushing the same way);
- the seismic shear E of the column above reverses with the sway and
  always acts against them (the column resists the sway);
- the gravity shear S of the column above keeps its sense in both sways.
  It acts against the bar forces of one sense (relief E + |S|) and with
  them in the other (relief E - |S|): where |S| > E the signed VC of that
  sense is negative and adds |S| - E to the joint shear.
The old reading took max(0, E - |S|), i.e. 0 there, in both senses.
Without the link between the sign of S and the beams' sense the program
takes the lesser relief, E - |S|, for both senses: never below the signed
formula in either.

Hand arithmetic only: none of the program's code is used.
Units: daN, cm, daN/cm2, daN cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_nodi_verifica.cpp", "tests/checks/test_nodi_piastre.cpp")

import math

# Beams 30 x 50, cover 4: d 46, lever z = 0.9 d = 41.4; NTC 2018 class B,
# gRd 1.1; column 40 x 40 (cover 4: hjc 32, bj 40), C25/30, fcd 0.85 25/1.5.
Z = 0.9 * 46
G = 1.1
FCD = 0.85 * 250 / 1.5
S, E = 3000.0, 1000.0   # gravity and seismic shear of the column above


def forza(mr):
    return G * mr / Z


def vrd(n, alfa):
    """(7.4.8): eta fcd bj hjc sqrt(1 - nud/eta), eta = alfa (1 - fck/250)."""
    eta = alfa * (1 - 25 / 250)
    nud = n / (40 * 40 * FCD)
    return eta * FCD * 40 * (40 - 2 * 4) * math.sqrt(1 - nud / eta)


def sensi(bar_piu, bar_meno, gravita_contro_piu):
    """The signed VC and Vjbd of the two sway senses: bar_piu the bars'
    force of the sense whose bar forces the gravity shear opposes when
    gravita_contro_piu (else the other sense's)."""
    g = abs(S) if gravita_contro_piu else -abs(S)
    vc_piu, vc_meno = E + g, E - g
    return (vc_piu, bar_piu - vc_piu), (vc_meno, bar_meno - vc_meno)


print("edge joint, beam towards +x; under gravity it hogs, so the column above")
print("resists that hogging: its gravity shear opposes the top bars' pull")
# Beam end of the ductility rules: bottom bars as the top ones (MR 1.8e6).
F = forza(1.8e6)
(vc_h, v_h), (vc_s, v_s) = sensi(F, F, True)
print(f"  hogging sense: VC {vc_h:.2f}, Vjbd {v_h:.3f}")
print(f"  sagging sense: VC {vc_s:.2f}, Vjbd {v_s:.3f}")
firmato = max(v_h, v_s)
vecchio = F - max(0.0, E - S)
nuovo = F - (E - S)
print(f"  signed formula {firmato:.3f}; old reading {vecchio:.3f}; program {nuovo:.3f}")
atteso("VC bordo sagging", vc_s, -2000.0)
atteso("Vjbd bordo", firmato, 49826.087, 1e-3)
atteso("Vjbd bordo vecchio", vecchio, 47826.087, 1e-3)
assert vecchio < firmato <= nuovo + 1e-9
# Bottom bars lighter than the top ones (MR 1.0e6): the hogging sense
# governs and the program's worst-sense reading stays on the safe side.
Fh, Fs = forza(1.8e6), forza(1.0e6)
(vc_h2, v_h2), (vc_s2, v_s2) = sensi(Fh, Fs, True)
print(f"  lighter bottom bars: hogging {v_h2:.3f}, sagging {v_s2:.3f}, program {max(Fh, Fs) - (E - S):.3f}")
assert max(v_h2, v_s2) <= max(Fh, Fs) - (E - S)

print("interior joint, symmetric beams (MR 1.0e6 sagging, 1.8e6 hogging), side A")
print("the longer span: the gravity unbalance hogs A more, the column's gravity")
print("shear opposes the sense whose bars pull towards A")
Fi = forza(1.8e6 + 1.0e6)
(vc_a, v_a), (vc_b, v_b) = sensi(Fi, Fi, True)
print(f"  A hogging: VC {vc_a:.2f}, Vjbd {v_a:.3f}; B hogging: VC {vc_b:.2f}, Vjbd {v_b:.3f}")
firmato_i = max(v_a, v_b)
vecchio_i = Fi - max(0.0, E - S)
print(f"  signed formula {firmato_i:.3f}; old reading {vecchio_i:.3f}")
atteso("VC interno", vc_b, -2000.0)
atteso("Vjbd interno", firmato_i, 76396.135, 1e-3)
atteso("Vjbd interno vecchio", vecchio_i, 74396.135, 1e-3)


def arrotonda(r):
    return round(r * 100) / 100


print("the checks of the test (strut, (7.4.8))")
CASI = (
    # (name, Vjbd signed, old Vjbd, N, alfa)
    ("interno", firmato_i, vecchio_i, 50000.0, 0.6),
    ("esterno", firmato, vecchio, 60000.0, 0.48),
)
for nome, v, vv, n, alfa in CASI:
    r, rv = arrotonda(vrd(n, alfa) / v), arrotonda(vrd(n, alfa) / vv)
    print(f"  {nome}: VRd {vrd(n, alfa):.3f}, ratio {r:.2f} (old {rv:.2f})")
    atteso("rapporto", r, [0.99, 0.98])
    atteso("rapporto vecchio", rv, [1.01, 1.02])
    assert rv >= 1 > r
# No bound by the yielded beams on a shear that adds: ΣMR / Hm bounds the
# relief only (2.8e6 / 300 = 9333 > 0 > -2000).

print("existing joint with plates: the shear that acts with the bars adds")
# Circolare 2019 C8.7.2.3.5: the panel's shear V = |sum F| - |Vc| (+ the
# column shear acting with the bars). The plated fixture's beams (d 46, z
# 41.4, fy 4400): along X 1.2e6 sagging capped at 6.03 fy, -0.9e6 hogging
# capped at 4.02 fy, the second beam facing -X; along Y 0.5e6 / 41.4.
FY = 4400.0
fx = min(1.2e6 / 41.4, 6.03 * FY) + min(0.9e6 / 41.4, 4.02 * FY)
fy = min(0.5e6 / 41.4, 6.03 * FY)
for nome, somma, concorde in (("X", fx, 2000.0), ("Y", fy, 500.0)):
    v = abs(somma) - 0.0 + concorde
    print(f"  {nome}: bars {somma:.4f}, V {v:.4f}")
    atteso("V piastre", v, [46220.0, 12577.2947], 1e-3)
