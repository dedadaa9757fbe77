#!/usr/bin/env python3
"""The column shear that relieves an existing joint (NodiEsistenti.
TaglioColonnaMenoFavorevole, NodiEsistenti.TaglioColonnaMinimoDeiSensi,
NodiEsistenti.TaglioColonnaNelVersoDelloSpostamento).

Circolare 2019 C8.7.2.3.5 with NTC 2018 §7.4.4.3.1 (7.4.8): the joint shear
of the analysis V = |sum of the beams' bar forces| - |Vc|, the bar force of
a beam M/(0.9 d) bounded by its bars at yield; the panel's principal tension
    sigma_nt = |N/(2 Ag) - sqrt((N/(2 Ag))^2 + (V/Ag)^2)| <= 0.3 sqrt(fc)
(fc in MPa inside the root), ratio rounded to two decimals, failing below 1.

The column shear Vc lessens the joint shear, so the safe one is the least:
- the seismic terms of a combination (the two sways, NTC 2018 §7.3.5, and
  the accidental torsion, whose eccentricity takes either sign, §7.2.6)
  each with its own sense: least |s +/- t1 +/- t2 ...| over every choice;
- the column shear in the sense of the sway that yields the beams (as the
  new joints take it, NTC 2018 §7.4.4.3.1 (7.4.6), (7.4.7)): the seismic
  part acts against the bar forces and in one of the two sway senses the
  gravity part s acts with them, so Vc = least |+/- t1 +/- t2 ...| - |s|;
  where |s| outweighs the seismic part the net shear of that sense acts
  with the bar forces and adds to the joint shear, V = |X| + (|s| - least)
  (the least |s +/- t ...| alone would still credit |s| - sum t; the
  joint's free body sense by sense: nodi_taglio_colonna_verso.py);
- no more than the yielded beams can put into the columns: the beams'
  moment at the joint sum(F z cos a), z = 0.9 d, shared by the columns above
  and below bending back to back with their contraflexure at mid-height,
  sum M = Vc (Ha + Hb)/2, so Vc <= sum M / Hm, Hm the mean axis height.
Inputs are the test's small fixture: two beams along X (towards +X and -X),
d = 46 cm, bars at yield 3.08 cm2 top and bottom at 4400 daN/cm2 (cap
13 552 daN each), moments s = -200 000, t = 1 500 000 daN cm (both at yield
in either sway sense) but in the last case; fc = 200/1.2/1.5 daN/cm2 (limit 10.00 daN/cm2).
Hand arithmetic only: none of the program's code is used.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_nodi_esistenti.cpp",)

import itertools
import math

FC = 200 / 1.2 / 1.5
LIMITE = 0.3 * math.sqrt(FC / 10) * 10
D, AS, FY = 46.0, 3.08, 4400.0
CAP = AS * FY
MS, MT = -200000.0, 1500000.0
print(f"limit 0.3 sqrt(fc) = {LIMITE:.4f} daN/cm2, cap As fy = {CAP:.1f} daN")


def forza(m):
    f = m / (0.9 * D)
    return max(f, -CAP) if f < 0 else min(f, CAP)


def minimo(s, termini):
    if not termini:
        return abs(s)
    return min(abs(s + sum(g * t for g, t in zip(segni, termini)))
               for segni in itertools.product((1, -1), repeat=len(termini)))


def sollievo(s, termini):
    """The relief in the sense of the sway: the seismic part's least
    magnitude less the gravity part, below zero where the gravity part is
    the larger (past 16 terms the seismic part counts for nothing)."""
    if len(termini) > 16:
        return -abs(s)
    return minimo(0.0, termini) - abs(s)


print("least column shear over the senses")
for s, termini in ((-977.6, (1059.7, 268.1)), (10.0, (30.0, 20.0)), (100.0, (30.0, 20.0)), (-5.0, ()),
                   (-2900.0, (3000.0, 180.0, 800.0))):
    v = minimo(s, termini)
    print(f"  s {s}, terms {termini}: {v:.4f}")
    atteso("Vc minimo", v, [186.0, 0.0, 50.0, 5.0, 520.0], 1e-9)

# Past 16 terms the program takes the bound max(0, |s| - sum t), which is
# never above the least of the senses (17 terms of 1: -20 gives 3 both
# ways; -10 gives 0 against the senses' 1).
for s in (-20.0, -10.0):
    esatto = minimo(s, (1.0,) * 17)
    limite = max(0.0, abs(s) - 17.0)
    assert limite <= esatto + 1e-12
    print(f"  s {s}, 17 terms of 1: senses {esatto:.4f}, bound {limite:.4f}")
    atteso("Vc limite", limite, [3.0, 0.0], 1e-9)

print("column shear in the sense of the sway")
NODO7 = (38.3, 229.8, 1059.3, 0.3)
for s, termini in ((-977.6, NODO7), (977.6, NODO7), (-500.0, NODO7), (0.0, NODO7), (-2900.0, (2000.0,)),
                   (-400.0, (2500.0,)), (100.0, ())):
    v = sollievo(s, termini)
    print(f"  s {s}, terms {termini}: {v:.4f} (old reading {minimo(s, termini):.4f})")
    atteso("Vc nel verso", v, [-186.7, -186.7, 290.9, 790.9, -900.0, 2100.0, -100.0], 1e-9)

print("joint shear and principal tension")
# (name, Ag, N, beams' Ms, Mt, Vc s, Vc terms (None: one term, Sismico), Hm[, Sismico])
CASI = (
    ("torsion against the joint", 2520.0, 2000.0, MS, MT, -2900.0, (3000.0, 180.0, 800.0), 300.0),
    ("one seismic term", 2520.0, 2000.0, MS, MT, -2900.0, None, 300.0),
    ("column past the yielded beams", 2200.0, 2000.0, MS, MT, 0.0, (6000.0,), 300.0),
    ("no storey height", 2200.0, 2000.0, MS, MT, 0.0, (6000.0,), 0.0),
    # Beams short of yield: the bound is still their resisting moments,
    # 2 x 13 552 x 41.4 / 300 = 3740.352, not the moments of the analysis
    # (600 000 / 300 = 2000), so the column's 3000 stands.
    ("beams short of yield", 1200.0, 2000.0, 0.0, 300000.0, 0.0, (3000.0,), 300.0),
    # Both beams hogging in either sense (gravity over sway): the sway's
    # senses still give each beam its role, A's top bars and B's bottom
    # ones at yield, so the bound stays 3740.352 and the 3000 stands.
    ("both beams hogging", 900.0, 2000.0, -400000.0, 300000.0, 0.0, (3000.0,), 300.0),
    # The gravity part outweighs the seismic terms (1500 + 900 < 2900): the
    # least |2900 +/- 1500 +/- 900| = 500 would still be credited; in the
    # weaker sway sense the column's shear acts with the bars: it adds
    # 2900 - 600 = 2300.
    ("gravity over the sway", 2520.0, 2000.0, MS, MT, 2900.0, (1500.0, 900.0), 300.0),
    ("gravity over the sway, other sign", 2520.0, 2000.0, MS, MT, -2900.0, (1500.0, 900.0), 300.0),
    # One seismic term of 2000 under |s| 2900: min(|-4900|, |-900|) = 900
    # would be credited; 900 adds.
    ("one term under the gravity", 2520.0, 2000.0, MS, MT, -2900.0, None, 300.0, 2000.0),
)
for caso in CASI:
    nome, Ag, N, ms, mt, vs, termini, Hm = caso[:8]
    sismico = caso[8] if len(caso) > 8 else 3980.0
    migliore = None
    for senso in (0, 1):
        # Sense 0: beam A (towards +X) hogs, beam B (towards -X) sags.
        mA = ms - mt if senso == 0 else ms + mt
        mB = ms + mt if senso == 0 else ms - mt
        fA, fB = forza(mA), forza(mB)
        X = fA * math.cos(0.0) + fB * math.cos(math.pi)
        vc = sollievo(vs, termini if termini is not None else (sismico,))
        if Hm > 0:
            # Each beam at yield in the bending the sway gives it, As fy 0.9 d:
            # in sense 0 A hogs and B sags, in sense 1 the reverse.
            mrA = -CAP * 0.9 * D if senso == 0 else CAP * 0.9 * D
            mrB = CAP * 0.9 * D if senso == 0 else -CAP * 0.9 * D
            sommaMR = mrA * math.cos(0.0) + mrB * math.cos(math.pi)
            vc = min(vc, abs(sommaMR) / Hm)
        V = abs(X) - vc
        a = N / (2 * Ag)
        st = abs(a - math.sqrt(a * a + (V / Ag) ** 2))
        rap = round(LIMITE / st, 2)
        if migliore is None or rap < migliore[2]:
            migliore = (V, st, rap, vc)
    V, st, rap, vc = migliore
    print(f"  {nome}: Vc {vc:.4f}, V {V:.4f}, sigma_nt {st:.6f}, ratio {rap:.2f}, {'fails' if rap < 1 else 'passes'}")
    print(f"    V {V:.7f}, sigma_nt {st:.8f}")
    atteso("V", V, [27984.0, 26024.0, 23363.648, 21104.0, 11492.753623, 8136.541063, 29404.0, 29404.0, 28004.0],
           1e-6)
    atteso("sigma_nt", st, [10.715024, 9.937780, 10.175018, 9.148945, 8.780148, 7.997513, 11.278174, 11.278174,
                            10.722956], 1e-6)
    atteso("ratio", rap, [0.93, 1.01, 0.98, 1.09, 1.14, 1.25, 0.89, 0.89, 0.93], 1e-9)

# The reading this replaces, the least |s +/- t ...| of the column's shear
# whatever its sense, credits the gravity part where it outweighs the sway.
for s, termini, vecchio in ((-2900.0, (3000.0, 180.0, 800.0), 520.0), (2900.0, (1500.0, 900.0), 500.0),
                            (-2900.0, (1500.0, 900.0), 500.0), (-2900.0, (2000.0,), 900.0),
                            (-977.6, (1059.7, 268.1), 186.0)):
    assert abs(minimo(s, termini) - vecchio) < 1e-9 and sollievo(s, termini) < 0.0
    print(f"  s {s}, terms {termini}: old reading {vecchio:.1f}, in the sense of the sway "
          f"{sollievo(s, termini):.1f} (adds)")
