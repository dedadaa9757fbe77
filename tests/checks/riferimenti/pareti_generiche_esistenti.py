#!/usr/bin/env python3
"""Existing concrete walls of generic shape under an assessment: checked on
the bars found on site, or on the least bars the code asks when none were
found, never on bars designed for their demand
(tests/checks/test_pareti_generiche.cpp, EsistenteSuiFerriRilevatiOMinimi).

The membrane check knows one grid each way over the whole wall, so it takes
each way the weakest grid (least area per unit length, phi^2 / s) met in
any zone of any of the wall's model walls (the safe side: the denser end
zones are not counted where the stresses peak).

The least bars (pareti_ferri_minimi.minimi): end zones at 1 % of
lc = min(max(0.2 L, 1.5 t), L / 2) and 0.2 % between them (NTC 2018
§7.4.6.2.4), horizontal bars at 0.2 % (§7.4.6.2.4), spacings at most 30 cm.

The given-bars check (EN 1992-1-1 Annex F, F.2/F.3 with no shear): a
vertical membrane tension T (daN/cm) on a wall t thick gives ftd = T / t on
both faces; the ratio it asks rho_req = ftd / fyd; the ratio laid, both
faces, 2 floor(L / s) A(phi) / (L t) (the thickness counted at most 30 cm);
the steel stress (rho_req / rho_laid) fyd and the factor
fyd / sigma_s = rho_laid fyd t / T. Units cm, daN.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from pareti_ferri_minimi import minimi  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_generiche.cpp",)

L, t, H, c = 300.0, 20.0, 300.0, 3.0
fyd = 4500 / 1.15  # B450C, NTC 2018 §4.1.2.1.1.3: fyk / 1.15


def A(fi):
    return math.pi * (fi / 20) ** 2


def piu_debole(griglie):
    """The grid (phi, s) of least phi^2 / s."""
    return min(griglie, key=lambda g: g[0] ** 2 / g[1])


def rapporto(fi, s, l):
    """Both faces: 2 floor(l / s) A(phi) / (l min(30, t))."""
    return 2 * math.floor(l / s) * A(fi) / (l * min(30.0, t))


def fattore(fi, s, T):
    return rapporto(fi, s, L) * fyd * t / T


atteso("fyd", fyd, 3913.0435, 1e-4)

# 1. No bars found: the least bars of a 300 x 20 wall.
ze, li, zc, zf, lf, lc = minimi(L, t, c)
print(f"least bars: lc {lc}, ends {ze[0]}/{ze[1]:.6f}, middle {zc[0]}/{zc[1]:.6f}, horizontal {ze[2]}/{ze[3]}")
fiV, sV = piu_debole([(ze[0], ze[1]), (zc[0], zc[1]), (zf[0], zf[1])])
fiO, sO = piu_debole([(ze[2], ze[3]), (zc[2], zc[3]), (zf[2], zf[3])])
atteso("least vertical diameter", fiV, 10)
atteso("least vertical spacing", sV, 25.714028, 1e-6)
atteso("least horizontal diameter", fiO, 8)
atteso("least horizontal spacing", sO, 25)
rho = rapporto(fiV, sV, L)
print(f"  {math.floor(L / sV)} bars a face, rho {100 * rho:.5f} %, horizontal {100 * rapporto(fiO, sO, H):.5f} %")
assert rho >= 0.002 and rapporto(fiO, sO, H) >= 0.002
for T in (150, 300):
    atteso("least bars, factor at T", fattore(fiV, sV, T), [1.502501, 0.751250], 5e-6)

# 2. Found with three zones: start Ø16/10 (Ø8/20), middle Ø12/20 (Ø8/25),
#    end Ø14/12 (Ø10/15): the weakest each way.
zone = [((16, 10), (8, 20)), ((12, 20), (8, 25)), ((14, 12), (10, 15))]
fiV, sV = piu_debole([z[0] for z in zone])
fiO, sO = piu_debole([z[1] for z in zone])
atteso("found vertical diameter", fiV, 12)
atteso("found vertical spacing", sV, 20)
atteso("found horizontal spacing", sO, 25)
for T in (300, 600):
    atteso("found bars, factor at T", fattore(fiV, sV, T), [1.475180, 0.737590], 5e-6)

# 3. A second model wall found with Ø14/15 and Ø8/30: the horizontal grid
#    its (64/30 < 64/25), the vertical the first wall's (144/20 < 196/15).
fiV, sV = piu_debole([z[0] for z in zone] + [(14, 15)])
fiO, sO = piu_debole([z[1] for z in zone] + [(8, 30)])
atteso("two walls vertical spacing", sV, 20)
atteso("two walls horizontal spacing", sO, 30)
atteso("two walls, T 300", fattore(fiV, sV, 300), 1.47518, 5e-6)
