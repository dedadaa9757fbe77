#!/usr/bin/env python3
"""The column shear that relieves a joint of a new frame
(NodiVerifica.TaglioColonnaNuovoMinimoDeiSensi,
NodiVerifica.TaglioColonnaNuovoMenoFavorevole,
NodiVerifica.EsempioNodoInternoAMano).

NTC 2018 §7.4.4.3.1 (7.4.6), (7.4.7): Vjbd = gRd (As1 + As2) fyd - VC for an
interior joint, gRd As1 fyd - VC for an exterior one, VC the shear of the
column above in the seismic design situation; (7.4.8) the strut
Vjbd <= eta fcd bj hjc sqrt(1 - nud/eta), ratio rounded to two decimals,
failing below 1.

VC lessens the joint shear, so the safe one is the least consistent with
the beams' yielding:
- the seismic terms of a combination (the sways along X and Y combined by
  NTC 2018 §7.3.5, the accidental torsion whose eccentricity takes either
  sign, §7.2.6) each act in either sense; the beams yield in the sense the
  column sways, so the seismic part of VC acts against their bar forces and
  in one of the two sway senses the gravity part S acts with them:
  VC = min over the senses |sum +/- t| - |S|, the least over the
  combinations; below zero where |S| is the larger, the net shear of
  that sense then adding to the joint shear (nodi_taglio_colonna_verso.py). The summed magnitudes sum |t| - |S| credit more as soon as
  two terms are not zero.
- no more than the yielded beams can put into the columns (Circolare 2019
  C7.4.4.3.1, the scheme of the beams at yield): the resisting moments of
  the sway sense (side A hogging with side B sagging, or the reverse; an
  exterior beam hogging or sagging), without overstrength, shared by the
  columns above and below bending back to back with their contraflexure at
  mid-height, sum M = VC (Ha + Hb)/2: VC <= sum MR / Hm, sense by sense,
  and Vjbd the greatest over the senses.
Hand arithmetic only: none of the program's code is used.
Units: daN, cm, daN/cm2, daN cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_nodi_verifica.cpp",)

import itertools
import math


def minimo_sensi(termini):
    """The least |sum +/- t| over every choice of senses."""
    if not termini:
        return 0.0
    return min(abs(sum(g * t for g, t in zip(segni, termini)))
               for segni in itertools.product((1, -1), repeat=len(termini)))


def sollievo(s, termini):
    if len(termini) > 16:
        return -abs(s)
    return minimo_sensi(termini) - abs(s)


def sommati(s, termini):
    """The old reading: the summed magnitudes less the gravity part."""
    return max(0.0, sum(abs(t) for t in termini) - abs(s))


print("least relief of one combination")
CASI_COMB = (
    # (S, terms)
    (-500.0, (3000.0, 900.0, 600.0)),     # torsion and 0.3 of the other sway against the main one
    (-1500.0, (6000.0, 1800.0, 2400.0)),
    (0.0, (1000.0, 1100.0)),              # the torsion's term past the sway's
    (2000.0, (1500.0, 300.0)),            # the gravity part the larger: it adds
    (-400.0, (2500.0,)),                  # one term: as before
    (100.0, ()),                          # no seismic term: the gravity part adds
    (0.0, (1.0,) * 17),                   # past 16 terms: the seismic part counts for nothing
)
for s, t in CASI_COMB:
    v = sollievo(s, t)
    print(f"  S {s}, terms {t[:4]}{'...' if len(t) > 4 else ''}: {v:.3f} (summed {sommati(s, t):.3f})")
    atteso("Vc della combinazione", v, [1000.0, 300.0, 100.0, -800.0, 2100.0, -100.0, 0.0], 1e-9)

# The joint of the table: 40 x 40 column (cover 4), beams 30 x 50 (cover
# 4: d = 46, lever 41.4), C25/30 (fcd = 0.85 250/1.5), NTC 2018 class B
# (gRd 1.1), interior both ways (eta = 0.6 (1 - 25/250) = 0.54).
FCD = 0.85 * 250 / 1.5
Z = 0.9 * 46
G = 1.1
ETA = 0.6 * (1 - 250 / 2500)
BJ, HJC = 40.0, 40.0 - 2 * 4


def vrd(n, eta=ETA):
    nud = min(max(n / (40 * 40 * FCD), 0), 1)
    return eta * FCD * BJ * HJC * math.sqrt(1 - nud / eta)


def vjbd(travi, vc, hm):
    """travi: one (MRinf, MRsup) or two (side A, side B)."""
    if len(travi) == 2:
        (ia, sa), (ib, sb) = travi
        sensi = ((sa + ib), (sb + ia))
    else:
        (i, s), = travi
        sensi = (s, i)
    v = 0.0
    for mr in sensi:
        cap = mr / hm if hm > 0 else math.inf
        v = max(v, abs(G * mr / Z - min(vc, cap)))
    return v


def arrotonda(r):
    return round(r * 100) / 100


print("joint shear with the column's relief")
FORTE = (1.0e6, 1.8e6)
ASIM_A, ASIM_B = (0.2e6, 1.8e6), (1.4e6, 0.4e6)
CASI = (
    # (name, beams, S, terms, Hm, N)
    ("torsione contro il nodo", (FORTE, FORTE), -1500.0, (6000.0, 1800.0, 2400.0), 300.0, 60000.0),
    ("un solo termine sismico", (FORTE, FORTE), -1500.0, (10200.0,), 300.0, 60000.0),
    ("taglio oltre le travi snervate", (FORTE, FORTE), 0.0, (12000.0,), 350.0, 70000.0),
    ("senza altezze", (FORTE, FORTE), 0.0, (12000.0,), 0.0, 70000.0),
    ("esterno", (FORTE,), 0.0, (8000.0,), 300.0, 60000.0),
    ("sensi diversi", (ASIM_A, ASIM_B), 0.0, (12000.0,), 300.0, 60000.0),
)
for nome, travi, s, t, hm, n in CASI:
    vc = sollievo(s, t)
    v = vjbd(travi, vc, hm)
    eta = ETA if len(travi) == 2 else 0.48 * (1 - 250 / 2500)
    r = arrotonda(vrd(n, eta) / v)
    vecchio = abs(G * max((a[1] + b[0]) for a, b in ((travi[0], travi[-1]), (travi[-1], travi[0])))
                  / Z - sommati(s, t)) if len(travi) == 2 else abs(G * max(travi[0]) / Z - sommati(s, t))
    rv = arrotonda(vrd(n, eta) / vecchio)
    print(f"  {nome}: Vc {vc:.3f}, Vjbd {v:.3f}, VRd {vrd(n, eta):.3f}, ratio {r:.2f} "
          f"(summed magnitudes, no bound: Vjbd {vecchio:.3f}, ratio {rv:.2f})")
    atteso("Vc", vc, [300.0, 8700.0, 12000.0, 12000.0, 8000.0, 12000.0], 1e-9)
    atteso("Vjbd", v, [74096.135, 65696.135, 66396.135, 62396.135, 41826.087, 74357.488], 1e-3)
    atteso("rapporto", r, [0.94, 1.06, 0.96, 1.03, 1.17, 0.94], 1e-9)
    # The old reading passed the torsion's case and the one past the
    # yielded beams, which fail.
    if nome in ("torsione contro il nodo", "taglio oltre le travi snervate"):
        assert rv >= 1 > r, (nome, rv, r)

# The framed example's joint of storey 1, fixed line 5 (EsempioNodoInternoAMano):
# the governing combinations (0.3 of the sway along the direction) give the
# column above no gravity shear and one seismic term that is not zero (the
# torsions give this middle column none): the senses leave 3308.881 along X
# and 3327.837 along Y. Mean storey height 320 cm; the beams' resisting
# moments of the sway sense (bottom, top in tension) along X 1.0062976e6,
# 1.9600895e6, along Y 1.523378e6 both (the beam lines' bars laid for the
# response-curve forces between stations read on the line between them;
# before 1.3277234e6, 1.9651291e6 and 1.5235801e6, 1.7692600e6): the bound
# is above it.
print("framed example, storey 1, fixed line 5")
for nome, termini, mr in (("X", (0.0, 0.0, 3308.8807, 0.0), (1.0062976e6, 1.9600895e6)),
                          ("Y", (0.0, 0.0, 0.0, 3327.8369), (1.523378e6, 1.523378e6))):
    vc = sollievo(0.0, termini)
    cap = (mr[0] + mr[1]) / 320.0
    v = 1.1 * (mr[0] + mr[1]) / (0.9 * 45) - min(vc, cap)
    print(f"  {nome}: Vc {vc:.3f}, bound {cap:.2f}, Vjbd {v:.2f}")
    atteso("Vc esempio", vc, [3308.881, 3327.837], 1e-3)
    atteso("limite esempio", cap, [9269.96, 9521.11], 5e-3)
    atteso("Vjbd esempio", v, [77259.658, 79423.561], 5e-3)
