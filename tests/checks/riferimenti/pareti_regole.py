#!/usr/bin/env python3
"""Hand values of the bar rules of reinforced-concrete structural walls, test_pareti_regole.cpp.

A wall 25 cm thick; lengths cm, diameters mm, ratios pure numbers.

National rules, wall in a seismic zone:
- NTC 2018 §7.4.6.2.4 (and D.M. 2008 §7.4.6.2.4): vertical bars of the
  confined ends 1 % to 4 % of their area, the rest of the wall at least
  0.2 % (§4.1.6.1.4), horizontal bars at least 0.2 %; bars at most 30 cm
  apart, diameter at most a tenth of the thickness (25 cm -> 24 mm, even
  sizes); 9 ties per m2;
- confined zones, NTC 2018 (the columns' rule of §7.4.6.2.2 for the
  hoops): class A spacing <= min(b0/3, 12.5 cm, 6 d_bl), class B
  <= min(b0/2, 17.5 cm, 8 d_bl); class A hoops d >= 0.4 d_bl,max
  sqrt(fydl/fydw) (whole mm, even sizes upwards); D.M. 2008: at most
  8 d_bl and 10 cm.
Eurocode (EN 1992-1-1 9.6.2, 9.6.3): vertical 0.2 % to 4 %; horizontal at
least max(25 % of the vertical, 0.1 %), at most 40 cm apart; in the boundary
elements of a DCM (or DCH, 5.5.3.4.5) wall at least 0.5 % (EN 1998-1
5.4.3.4.2(8)).
Clear spacing of bars (EN 1992-1-1 8.2(2), NTC 2018 §4.1.6.1.4 in its
own form): max(d/10 + 2, 2 d/10) cm.
Ties (NTC 2018 §7.4.6.2.4, 9 per m2): bar crossings per m2 of a 20 x 20 cm
mesh 5 x 5 = 25; 9 ties leave floor(25/9) - 1 = 1 untied bar between two.
Horizontal bars over a storey H = 300 cm, cover 3 cm: layers k =
(H - 2 c - d/10)/s + 1; both faces k 2 pi (d/20)^2 >= H t rho_h,min.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_regole.cpp",)

import math

t = 25.0

# Least steel per metre of a 25 cm wall (cm2/m, both faces).
atteso("As,v,min esterno (0.2 %)", 0.002 * t * 100, 5.0)
atteso("As,v,min confinato (1 %)", 0.01 * t * 100, 25.0)
atteso("As,h,min NTC (0.2 %)", 0.002 * t * 100, 5.0)
atteso("rho_v,min boundary element EC8 DCM", 0.005, 0.005)

# Largest diameter: a tenth of the thickness, even sizes.
dmax = int(t)            # 25 cm -> 25 mm
dmax -= dmax % 2
atteso("d,max verticale sismica", dmax, 24)


def interasse_min(d):
    return max(d / 10 + 2, 2 * d / 10)


atteso("s,min barre 16", interasse_min(16), 3.6)
atteso("s,min barre 25", interasse_min(25), 5.0)
atteso("s,min barre 8", interasse_min(8), 2.8)

# Horizontal bars (ties) in the confined zones, vertical bars d_bl = 16 mm.
d_bl = 16
sA = min(30, t / 3, 12.5, 6 * d_bl / 10)
sB = min(30, t / 2, 17.5, 8 * d_bl / 10)
s08 = min(30, 8 * d_bl / 10, 10)
atteso("s,conf classe A", sA, 8.333333, 1e-6)
atteso("s,conf classe B", sB, 12.5)
atteso("s,conf D.M. 2008", s08, 10.0)
# Class A hoops around 24 mm vertical bars: 0.4 x 24 = 9.6 -> 9 -> 10 mm.
dA = math.floor(0.4 * 24 * math.sqrt(1.0))
dA += dA % 2
atteso("d,min orizzontale classe A, d_bl 24", dA, 10)
dA16 = max(math.floor(0.4 * 16), 6)
dA16 += dA16 % 2
atteso("d,min orizzontale classe A, d_bl 16", dA16, 6)

# Eurocode least horizontal ratio.
atteso("rho_h,min EC2 rho_v 1.2 %", max(0.25 * 0.012, 0.001), 0.003, 1e-15)
atteso("rho_h,min EC2 rho_v 0.2 %", max(0.25 * 0.002, 0.001), 0.001, 1e-15)

# Untied bars of a 20 x 20 mesh with 9 ties per m2.
k = math.floor(100 / 20) * math.floor(100 / 20)
atteso("incroci al m2", k, 25)
atteso("barre non legate", k // 9 - 1, 1)

# Intervals of at most s: a = L - (c1 + c2) + d/10, the least n with a/(n+1) <= s.
def intervalli(d, s, c1, c2, L):
    a = L - (c1 + c2) + d / 10
    n = 0 if a <= s else 1
    while a / (n + 1) > s:
        n += 1
    return n


atteso("intervalli 300, s 30", intervalli(16, 30, 5, 5, 300), 9)
atteso("intervalli 100, s 30", intervalli(12, 30, 3, 3, 100), 3)
atteso("intervalli 20, s 30", intervalli(12, 30, 3, 3, 20), 0)

# Horizontal bars over a storey: the spacing at which 8 mm bars on both
# faces give exactly 0.2 % of a 25 cm wall 300 cm high.
H, c, d = 300.0, 3.0, 8
A = math.pi * (d / 20) ** 2
k_lim = H * t * 0.002 / (2 * A)
s_lim = (H - 2 * c - d / 10) / (k_lim - 1)
atteso("s limite 0.2 %, barre 8", s_lim, 21.062044, 1e-6)

# Axial force of dissipative walls (NTC 2018 §7.4.4.5.2.1): at most 35 %
# (CD"A") and 40 % (CD"B") of the concrete section's strength Ac fcd;
# EN 1998-1 5.4.3.4.1(2) 0.40 (DCM), 5.5.3.4.2(1) 0.35 (DCH).
# A 300 x 25 wall, C25/30: fcd = 0.85 x 25 / 1.5 MPa.
fcd = 0.85 * 250 / 1.5
NRc = 300 * 25 * fcd
atteso("Ac fcd (daN)", NRc, 1062500.0, 1e-6)
# On the limit itself the wall passes ("non deve eccedere"): with fcd 100
# daN/cm2, Ac fcd = 750 000 daN, N = 300 000 (CD"B") and 262 500 (CD"A")
# give nu exactly 0.40 and 0.35 in floating point.
atteso("nu al limite CD B", 300000 / (300 * 25 * 100.0), 0.40, 0.0)
atteso("nu al limite CD A", 262500 / (300 * 25 * 100.0), 0.35, 0.0)
assert 300000 / (300 * 25 * 100.0) == 0.40 and 262500 / (300 * 25 * 100.0) == 0.35

# Least thickness (NTC 2018 §7.4.6.1.4, EN 1998-1 5.4.1.2.3(1)):
# max(15 cm, hs/20) with hs the wall's own storey height.
atteso("spessore minimo, piano 300", max(15, 300 / 20), 15.0)
atteso("spessore minimo, piano 400", max(15, 400 / 20), 20.0)
atteso("spessore minimo, piano 420", max(15, 420 / 20), 21.0)
atteso("spessore minimo, piano 450", max(15, 450 / 20), 22.5)
# A 15 cm wall: 15 cm hold on a 300 cm storey, a 320 cm storey asks 16.
atteso("spessore minimo, piano 320", max(15, 320 / 20), 16.0)

# Critical height (NTC 2018 §7.4.6.1.4, EN 1998-1 5.4.3.4.2(1)): hcr =
# max(lw, hw/6), at most 2 lw and hs (n <= 6 storeys) or 2 hs (n >= 7).
# lw 4 m, six storeys of 3 m (hw 18 m): max(4, 3) = 4 m, capped by hs: 3 m.
# The same wall on seven storeys (hw 21 m): max(4, 3.5) = 4 m <= 2 hs = 6 m.
def hcr(n, hs, lw):
    hw = n * hs
    return min(max(lw, hw / 6), 2 * lw, hs if n <= 6 else 2 * hs)


atteso("hcr 6 piani", hcr(6, 300, 400), 300)
atteso("hcr 7 piani", hcr(7, 300, 400), 400)

# Vertical steel of a zone between the norm's least and largest
# (NTC 2018 §7.4.6.2.4: 1 % <= rho <= 4 % in the confined ends;
# EN 1992-1-1 9.6.2(1): 0.002 Ac <= As,v <= 0.04 Ac).
# Wall 300 x 30: lc = max(0.2 L, 1.5 t) = 60 cm.
L, tw = 300.0, 30.0
lc = max(0.2 * L, 1.5 * tw)
atteso("lc 300 x 30", lc, 60.0)
atteso("As,min zona confinata 1 %", 0.01 * tw * lc, 18.0, 1e-12)
atteso("As,max zona confinata 4 %", 0.04 * tw * lc, 72.0, 1e-12)
# With 12 mm bars at most and rows at least 10 cm apart, a 60 cm end carries
# at most 60/10 + 1 = 7 rows of two bars: short of 1 %.
A12 = math.pi * (12 / 20) ** 2
assert abs(2 * 7 * A12 - 15.833627) < 1e-6
assert 2 * 7 * A12 < 0.01 * tw * lc
# 26 mm bars every 10 cm on both faces of a 30 cm wall: 3.54 % (the
# confined end can reach 1 % within 4 %).
A26 = math.pi * (26 / 20) ** 2
assert abs(2 * A26 / (tw * 10) - 0.035395) < 1e-6
# Wall 300 x 20, 26 mm bars at most 6 cm apart: rows from the ends' bars
# (cover 3, horizontal bars at most 12 mm, half a 26 mm bar: 5.5 cm from
# each end) at least (300 - 2 x 5.5)/6 + 1 rows, over 4 % of 20 x 300.
righe = math.ceil((300 - 2 * 5.5) / 6) + 1
assert righe == 50
atteso("As,max 4 % di 20 x 300", 0.04 * 20 * 300, 240.0, 1e-12)
assert 2 * righe * A26 > 0.04 * 20 * 300

# Horizontal bars of a critical storey (they hoop the confined ends, NTC
# 2018 §7.4.6.2.4 with §7.4.6.2.2): the design's own cap min(8 d_bl, 10 cm)
# and the class's rule; 25 cm wall, 12 mm vertical bars.
b0, dbl = 25.0, 1.2
atteso("s,h zona confinata CD B", min(8 * dbl, 10, b0 / 2, 17.5, 8 * dbl), 9.6, 1e-12)
atteso("s,h zona confinata CD A", min(8 * dbl, 10, b0 / 3, 12.5, 6 * dbl), 7.2, 1e-12)
# The same wall laid uniform with 12 mm bars every 10 cm at best: below the
# critical storey's 1 %.
rho_unif = 2 * A12 / (b0 * 10)
assert abs(rho_unif - 0.009048) < 1e-6 and rho_unif < 0.01
