#!/usr/bin/env python3
"""Anchorage and lap lengths of the examples' column bars, by hand.
Reference for test_pilastrate_ancoraggi.cpp.

Clauses (EN 1992-1-1:2004; NTC 2018 4.1.2.1.1.4 and 4.1.6.1.4 with the
Circolare 2019 take the same bond stress):
  Fig. 8.2 a)          vertical bars (45 <= alpha <= 90 degrees): good bond,
                       eta1 = 1.
  8.4.2 (8.2)          fbd = 2.25 eta1 eta2 fctk,0.05/gamma_c, eta2 = 1
                       (phi <= 32); fctk,0.05 = 0.7 * 0.30 fck^(2/3).
  8.4.3 (8.3)          lb,rqd = (phi/4) fyd/fbd, fyd = fyk/1.15.
  8.4.4 (8.4), (8.6)   lbd = lb,rqd (alpha = 1) >= max(0.3 lb,rqd, 10 phi,
                       100 mm).
  8.7.3 (8.10), (8.11) l0 = 1.5 lb,rqd (alpha6 = 1.5, every bar of the
                       column lapped at one place) >= max(0.45 lb,rqd,
                       15 phi, 200 mm).
  8.4.1, Fig. 8.1 b)   a bend anchors as one with at least 5 phi of straight
                       past it.
The sheets' rule: anchorage max(40 phi, lbd), lap max(60 phi, l0).
C25/30 and B450C.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pilastrate_ancoraggi.cpp",)

fck, fyk = 25.0, 450.0
fctk = 0.7 * 0.30 * fck ** (2.0 / 3.0)
atteso("fctk,0.05", fctk, 1.795475, 5e-7)


def lbrqd(phi):
    return phi / 4 * (fyk / 1.15) / (2.25 * fctk / 1.5)


def anc(phi):
    lb = lbrqd(phi)
    return max(40 * phi, lb, 0.3 * lb, 10 * phi, 100) / 10


def lap(phi):
    lb = lbrqd(phi)
    return max(60 * phi, 1.5 * lb, 0.45 * lb, 15 * phi, 200) / 10


for phi in (12, 14, 20):
    print(f"phi {phi}: lb,rqd {lbrqd(phi):.1f} mm, anchorage {anc(phi):.1f} cm, lap {lap(phi):.1f} cm, "
          f"least leg {5 * phi / 10:.1f} cm")
# A bar the storey below does not continue (the plinths example: 4 phi16
# corner bars under 4 phi12) stands on a starter anchored into that storey
# from the floor, 8.4.4: 40 phi12 = 48 cm (before, the 12 mm bars lapped
# down 60 phi = 72 cm into its head), and lapped 72 cm with it above the
# upper storey's 50 cm critical zone: starter 320 - 48 = 272 to 370 + 72 =
# 442 cm, the test's least ratio 1.000 of both.
atteso("lb,rqd phi 20", lbrqd(20), 726.5, 0.05)
atteso("anchorage phi 14", anc(14), 56.0, 1e-9)
atteso("lap phi 14", lap(14), 84.0, 1e-9)
atteso("anchorage phi 20", anc(20), 80.0, 1e-9)
atteso("lap phi 20", lap(20), 120.0, 1e-9)

# The starters of a column standing on a plinth (the plinth sheet lays them,
# the column's bars start on them): down into the plinth by the anchorage,
# to its bottom mesh (depth - cover - both mesh layers) with a foot for the
# rest where the depth is short, up past its top by the lap; the lap keeps
# out of the column's foot critical zone as the laps between storeys do
# (NTC 2018 7.4.6.2.2, EN 1998-1 5.6.3): it starts lcr above the plinth
# where the clear height holds 2 lcr + l0. Both examples are in class B
# (NTC 2018 7.4.6.1.2: lcr = max(hc, lc/6, 45) = max(50, 270/6, 45) = 50 cm
# for the 50 cm columns, storeys 320, nodes 50, clear height 270 cm), so
# every starter rises 50 cm more and the column's first bars start 50 cm
# higher (before: the lap from the plinth's top, inside the zone).
# Before the starters, the column's foot bars went down by the deepest tie
# beam at the foot (50 cm) less the column's cover (3 cm) with a leg for the
# rest of the anchorage, never shorter than 5 phi.
LC, HC = 320 - 50, 50
LCR = max(HC, LC / 6, 45)
atteso("first piece's critical zone", LCR, 50, 1e-9)


def alzata(phi):
    return LCR if 2 * LCR + lap(phi) <= LC else 0


def ripresa(phi, profondita):
    a = anc(phi)
    dentro = min(a, profondita)
    resto = a - dentro
    piede = max(resto, 5 * phi / 10) if resto > 0.05 else 0
    return dentro + piede + alzata(phi) + lap(phi)


def piede_prima(phi, h_trave=50, cop=3):
    dentro = h_trave - cop
    resto = anc(phi) - dentro
    return dentro + (max(resto, 5 * phi / 10) if resto > 0.05 else 0)


def tolto(phi):
    # What the column line no longer lays against the same line without
    # the plinth: the foot into the tie beam, and the run up to the lap.
    return piede_prima(phi) + alzata(phi)


# Frame example: nine blocks 300 x 300 x 80, cover 4, bottom mesh 2 x phi 18;
# each column's first piece 4 + 10 + 10 phi 12.
prof = 80 - 4 - 2 * 1.8
print("starter phi 12, frame:", ripresa(12, prof), "cm (120 before)")
atteso("starters phi 12, frame (m)", 9 * 24 * ripresa(12, prof) / 100, 367.20, 1e-9)
atteso("feet no longer in the column lines phi 12, frame (m)", 9 * 24 * tolto(12) / 100, 222.48, 1e-9)
print("before: starters phi 12, frame", 9 * 24 * (ripresa(12, prof) - LCR) / 100, "m; feet",
      9 * 24 * piede_prima(12) / 100, "m")
# Plinths example: nine blocks 90 deep, cover 4, mesh 2 x phi 18; the first
# pieces' bars as the column lines lay them, read from the plinth sheets'
# schedules ("Pos R1/R2 : Riprese pilastro") and the column cards of
# storey 1: lines 1, 3, 7, 9 24 phi 14; lines 2, 4, 6, 8 4 phi 16 + 20
# phi 12; line 5 24 phi 12. The corner lines 1 and 7 took 24 phi 14 when
# the column cases became every corner of each seismic combination's box
# (the least compression with both moments at their largest): before,
# line 1 16 phi 16 and line 7 4 phi 16 + 20 phi 12 (124 phi 12, 48 phi 14,
# 36 phi 16: starters 210.80, 91.20, 75.60 m, feet 127.72, 50.88, 41.04 m);
# before the larger damage-state torsion line 1 was 4 phi 16 + 20 phi 12
# too: 144 phi 12, 48 phi 14, 24 phi 16.
# The corner and mid-side lines 1, 3, 7, 9 are back to 24 phi 12 since
# their foot sections, between the column's first two stations, read the
# response-curve moments on the line between them (read as the larger
# station they asked 24 phi 14: 104 phi 12, 96 phi 14, 16 phi 16; starters
# 176.80, 182.40, 33.60 m, feet 107.12, 101.76, 18.24 m).
PRIMI = {1: {12: 24}, 2: {16: 4, 12: 20}, 3: {12: 24}, 4: {16: 4, 12: 20}, 5: {12: 24},
         6: {16: 4, 12: 20}, 7: {12: 24}, 8: {16: 4, 12: 20}, 9: {12: 24}}
barre = {fi: sum(b.get(fi, 0) for b in PRIMI.values()) for fi in (12, 14, 16)}
print("first pieces' bars, plinths:", barre)
assert barre == {12: 200, 14: 0, 16: 16}, barre
prof = 90 - 4 - 2 * 1.8
atteso("starters phi 12, plinths (m)", barre[12] * ripresa(12, prof) / 100, 340.0, 1e-9)
atteso("starters phi 16, plinths (m)", barre[16] * ripresa(16, prof) / 100, 33.60, 1e-9)
atteso("feet no longer in the column lines phi 12, plinths (m)", barre[12] * tolto(12) / 100, 206.0, 1e-9)
atteso("feet no longer in the column lines phi 16, plinths (m)", barre[16] * tolto(16) / 100, 18.24, 1e-9)
print("before: starters", 144 * ripresa(12, prof) / 100, 48 * ripresa(14, prof) / 100, 24 * ripresa(16, prof) / 100,
      "m; feet", 144 * tolto(12) / 100, 48 * tolto(14) / 100, 24 * tolto(16) / 100, "m")
# The steel bill grows by the starters less the feet: a lap at the foot
# (the lift moves steel from the column line to the starters).
print(f"frame phi 12: +{9 * 24 * (ripresa(12, 72.4) - tolto(12)) / 100:.2f} m")

# Ties along the laps of bars over 14 mm (EN 1992-1-1 9.5.3(4); NTC 2018
# 4.1.6.1.4 gives no tie rule along laps): 0.6 of the column's largest
# spacing, 12 times the thinnest bar of the column = 144 mm for 12 mm
# (86.4 -> 8 cm), 192 mm for 16 mm (115.2 -> 11 cm); the blocks of the
# check are kept where closer. Rows of a zone: floor(L/s) + 1, or ceil(L/s)
# where the next zone starts at its end (that level's row is the next
# zone's: one tie, not two).
# The frame example's bars are 12 and 14 mm: nothing added. The plinths
# example, storeys of 320 cm, 50 cm nodes: its phi16 bars lap 96 cm on the
# plinth's starters past the first storey's 50 cm critical zone (50-146;
# before 0-96, inside it), and in lines 2, 4, 6 and 8 into the second
# storey past its 50 cm critical zone (370-466).
import math  # noqa: E402


def righe(L, s, seguita=False):
    return math.ceil(L / s - 1e-9) if seguita else math.floor(L / s + 1e-9) + 1


def passo_lap(fi_min):
    return math.floor(0.6 * min(12 * fi_min, 250) / 10)


print("lap tie spacing, thinnest bar 12 / 16 mm:", passo_lap(12), passo_lap(16), "cm")
assert (passo_lap(12), passo_lap(16)) == (8, 11)


def aggiunte(fi_min, passo_mezzo):
    # The middle block 50-220 of the check, cut 50-146 at the lap's spacing
    # (96 cm: its top row is the 146-220 zone's) and 146-220 at its own.
    return righe(96, passo_lap(fi_min), True) + righe(74, passo_mezzo) - righe(170, passo_mezzo)


# The column cards (and the check's stirrup blocks) of the pieces whose
# phi16 bars lap: (thinnest bar, the middle block's spacing, hoops and ties
# a row: "1 o 8 (43.2x43.2)" alone 1, with "2 o 8 (leg. 41)" 3).
# (Before the seismic corners: also storey 1 line 1 (16, 19, 3) and line 7
# (12, 14, 1), not storey 2 line 2: 92.)
# With the response-curve moments of the column ends read on the line
# between their stations the storey-1 pieces of lines 2, 4, 6, 8 lay one
# hoop a row in their middle block (no "2 o 8 (leg. 41)") and storey 2 no
# phi16 (before: storey 1 three a row, storey 2 lines 2, 4, 6, 8 one: 80).
LAP = {
    "storey 1 line 2": (12, 14, 1), "storey 1 line 8": (12, 14, 1),
    "storey 1 line 4": (12, 14, 1), "storey 1 line 6": (12, 14, 1),
}
for k, (fi, sm, n) in LAP.items():
    print(f"{k}: {aggiunte(fi, sm)} rows x {n}")
assert (aggiunte(12, 14), aggiunte(16, 19)) == (5, 4)
totale = sum(aggiunte(fi, sm) * n for fi, sm, n in LAP.values())
atteso("plinths example: ties along the laps", totale, 20, 0)
# Before the larger damage-state torsion: line 1 as line 7 (4 phi16 +
# 20 phi12, one hoop a row) and no phi16 in storey 2 of line 8: 80.
prima = 2 * aggiunte(12, 14) * 1 + 4 * aggiunte(12, 14) * 3 + 2 * aggiunte(12, 14) * 1
print("before:", prima)
