#!/usr/bin/env python3
"""Starter bars and laps of the walls example's vertical bars, by hand.

The walls: C25/30 (fck 25 N/mm2, fctk,0.05 = 0.7 * 0.30 fck^(2/3)),
B450C (fyk 450 N/mm2, gamma_s 1.15), gamma_c 1.5, cover 3 cm; storeys of
300 cm; a 50 cm raft under the first storey; the wall's anchorage in
diameters 40 (the sheets' floor).

Vertical bars are in good bond at any depth (EN 1992-1-1 8.4.2 Fig. 8.2 a;
NTC 2018 4.1.2.1.1.4 takes eta1 from the same conditions):
  fbd = 2.25 eta1 eta2 fctk / gamma_c, eta1 = eta2 = 1        (8.2)
  lb,rqd = phi/4 fyd/fbd                                     (8.3)
Every bar of a storey is lapped at one section: alpha6 = 1.5 (Table 8.3),
  l0 = alpha6 lb,rqd, never less than 40 phi                 (8.10)
Anchorage of a starter in the raft: lbd = lb,rqd (straight, alpha = 1),
never less than 40 phi (the sheets' floor).

Piers (walls with openings): starters from the raft's bottom cover
(50 - 3 = 47 cm below the wall's base) with a foot of max(10 phi,
lbd - 47) turned inwards, up to l0 above the base; the first storey's bars
from the base to 300 + l0 (lapped into the wall above); the second
storey's bars to 300 - 3 with a 10 phi hook (nothing above).
The single-layer sheet (older walls, test_pareti_tavola.cpp) lays the
same starters at its vertical bars: down 47 cm with the same foot, up to
l0; its first storey's bars up to 300 + l0.
Core walls (laid by panel): the clearance G = cover + phi_V/2; starters
from -50 + G with a bend across to the other face's bar axis
(thickness - 2 cover - 2 phi_O - phi_V; 20 cm walls, phi_O 10: the
example's storeys limit the walls' horizontal bars to 10-24 mm at
10-25 cm, and a 20 cm wall's 10 mm bars reach the 0.2 % at 25 cm, the
least design within them; before, 8 mm outside them) up to l0;
the second storey's bars to 300 - G with that bend.
Units cm, diameters mm.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pareti_aperture_disegno.cpp", "tests/drawings/test_pareti_tavola.cpp")

fck, fyk, gs, gc = 25.0, 450.0, 1.15, 1.5
fctk = 0.7 * 0.30 * fck ** (2.0 / 3.0)
fbd = 2.25 * fctk / gc
fyd = fyk / gs
H, c, hf, t, fio = 300.0, 3.0, 50.0, 20.0, 8


def lbrqd(phi):
    return phi / 4.0 * fyd / fbd / 10.0   # cm


def l0(phi):
    return max(1.5 * lbrqd(phi), 40 * phi / 10.0)


def lbd(phi):
    return max(lbrqd(phi), 40 * phi / 10.0)


atteso("l0 phi 10", l0(10), 54.48, 5e-3)
atteso("l0 phi 12", l0(12), 65.38, 5e-3)
atteso("l0 phi 14", l0(14), 76.28, 5e-3)
atteso("lbd phi 12", lbd(12), 48, 5e-3)
atteso("lbd phi 14", lbd(14), 56, 5e-3)

# Piers.
dentro = hf - c
for phi in (12, 10, 14):
    cima = H + l0(phi)
    atteso("pier bar top", cima, [365.38, 354.48, 376.28], 5e-3)
    atteso("pier bar length", round(cima), [365, 354, 376])
    piede = max(10 * phi / 10.0, lbd(phi) - dentro)
    atteso("starter foot", piede, [12, 10, 14], 1e-9)
    atteso("starter bottom", -dentro, -47, 1e-9)
    atteso("starter top", l0(phi), [65.38, 54.48, 76.28], 5e-3)
    atteso("starter length", round(piede + dentro + l0(phi)), [124, 111, 137])
    # anchored below the raft's top: at least lbd
    assert dentro + piede >= lbd(phi)
# Second storey, phi 10: the hook under the roof.
atteso("top storey bar top", H - c, 297, 1e-9)
atteso("top storey hook", 10 * 10 / 10.0, 10, 1e-9)
atteso("top storey bar length", round(H - c + 10), 307)

# Core walls, first storey phi_V 12; their horizontal bars 10 mm (8 before:
# bend 11.2, starter 122.98; top storey bend 11.4, length 307.9).
fio = 10
atteso("core horizontal bar", fio, 10)
atteso("core horizontal spacing", min(25, math.floor(2 * math.pi * (fio / 20) ** 2 / (0.002 * t))), 25)
G = c + 12 / 20.0
beta = t - 2 * c - 2 * fio / 10.0 - 12 / 10.0
atteso("core starter bottom", -hf + G, -46.4, 5e-3)
atteso("core starter bend", beta, 10.8, 5e-3)
atteso("core starter length", (hf - G) + l0(12) + beta, 122.58, 5e-3)
assert (hf - G) + beta >= lbd(12)
atteso("core run top", H + l0(12), 365.38, 5e-3)
# Second storey, phi_V 10.
G = c + 10 / 20.0
beta = t - 2 * c - 2 * fio / 10.0 - 10 / 10.0
atteso("core top storey run top", H - G, 296.5, 5e-3)
atteso("core top storey bend", beta, 11.0, 5e-3)
atteso("core top storey length", H - G + beta, 307.5, 5e-3)
