#!/usr/bin/env python3
"""Hierarchy of strengths at a concrete node with a composite column below:
an HEB 200 encased in a 40 x 40 cm C25/30 section with 4 bars of 16 mm
(the section of colonne_composte.py), units N, mm (figures printed in
daN and daN cm as the node record keeps them).

The column's resisting moment at the node: the plastic interaction polygon
A-E-C-D-B of EN 1994-1-1 par. 6.7.3.2 (5) and fig. 6.19 (NTC 2018 par.
4.3.5.4.2), Mpl,N,Rd = mu_d Mpl,Rd, with the plastic neutral axis of
Annex C; the least over the axial forces of the column's end (EN 1998-1
par. 4.4.2.3 (4): "the minimum value of column moments of resistance within
the range of column axial forces produced by the seismic design situation");
a tensile force: the steel alone, linearly (the composite check's rule).
Then NTC 2018 (7.4.4): sum Mc,Rd >= gamma_Rd sum Mb,Rd, gamma_Rd 1.3 in
class B as in class A (NTC 2018 §7.4.4.2.1, Tab. 7.2.I), the ratio
sum Mc,Rd / (gamma_Rd sum Mb,Rd).

Prints the values that tests/checks/test_nodi_colonne_composte.cpp keeps.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_nodi_colonne_composte.cpp", "tests/report/test_nodi_colonne_composte_relazione.cpp")

from math import pi

h, b, tw, tf = 200.0, 200.0, 9.0, 15.0
Aa, Wpax, Wpay = 7808.0, 642.5e3, 305.8e3   # catalogue HEB 200, plastic moduli about x (strong), y
bc = hc = 400.0
cop, dbar = 40.0, 16.0
As1 = pi * dbar**2 / 4
bars = [(sx * (bc / 2 - cop), sy * (hc / 2 - cop)) for sx in (-1, 1) for sy in (-1, 1)]
As = 4 * As1
fyd, fsd, fcd = 275.0 / 1.05, 450.0 / 1.15, 0.85 * 25.0 / 1.5
Ac = bc * hc - Aa - As
NplRd = Aa * fyd + Ac * fcd + As * fsd
Npm = Ac * fcd
Nt = Aa * fyd + As * fsd
ka = 2 * fyd - fcd

# Annex C, strong axis (C.1): the neutral axis in the flanges; bars outside the band.
Wps = sum(As1 * abs(y) for _, y in bars)
Mmax_x = Wpax * fyd + Wps * fsd + 0.5 * (bc * hc**2 / 4 - Wpax - Wps) * fcd
hn = Npm / (2 * bc * fcd + 2 * tw * ka)
assert hn > h / 2 - tf
hn = (Npm + (b - tw) * (h - 2 * tf) * ka) / (2 * bc * fcd + 2 * b * ka)
assert hn <= h / 2
Wpan = b * hn**2 - (b - tw) * (h / 2 - tf)**2
Mpl_x = Mmax_x - (Wpan * fyd + 0.5 * (bc * hn**2 - Wpan) * fcd)
hn_x = hn
# weak axis (C.2): the neutral axis through the flanges
Mmax_y = Wpay * fyd + Wps * fsd + 0.5 * (hc * bc**2 / 4 - Wpay - Wps) * fcd
hn = (Npm + tw * (2 * tf - h) * ka) / (2 * hc * fcd + 4 * tf * ka)
assert tw / 2 < hn <= b / 2
Wpan = 2 * tf * hn**2 + (h - 2 * tf) * tw**2 / 4
Mpl_y = Mmax_y - (Wpan * fyd + 0.5 * (hc * hn**2 - Wpan) * fcd)


# E, the neutral axis at yE midway between C's (-hn) and the compressed edge:
# beyond the profile and short of the bars (|y| = 160) about both axes, so
# the band of yE holds the whole profile and no bar.
def punto_E(hn, Wpa, Mmax):
    yE = (hn + bc / 2) / 2
    assert yE > max(h, b) / 2 and yE < bc / 2 - cop - dbar / 2
    return (0.5 * fcd * (Ac + 2 * bc * yE - Aa) + fyd * Aa,
            Mmax - (Wpa * fyd + 0.5 * (bc * yE**2 - Wpa) * fcd))


E = {Mpl_x: punto_E(hn_x, Wpax, Mmax_x), Mpl_y: punto_E(hn, Wpay, Mmax_y)}


def mu(N, Mpl, Mmax):
    """Polygon A (NplRd, 0), E, C (Npm, Mpl), D (Npm/2, Mmax), B (0, Mpl)."""
    NE, ME = E[Mpl]
    if N < 0:
        return max(0.0, 1 - abs(N) / Nt)
    if N >= NplRd:
        return 0.0
    if N >= NE:
        return ME / Mpl * (NplRd - N) / (NplRd - NE)
    if N >= Npm:
        return 1 + (N - Npm) / (NE - Npm) * (ME / Mpl - 1)
    if N >= Npm / 2:
        return 1 + (Npm - N) / (Npm / 2) * (Mmax / Mpl - 1)
    return 1 + N / (Npm / 2) * (Mmax / Mpl - 1)


def m_rd(forces):
    """Least moments about x and y over the end's axial forces (N), daN cm."""
    mx = min(mu(N, Mpl_x, Mmax_x) * Mpl_x for N in forces) / 100
    my = min(mu(N, Mpl_y, Mmax_y) * Mpl_y for N in forces) / 100
    return mx, my


print(f"NplRd = {NplRd/10:.1f} daN, Npm = {Npm/10:.1f} daN, Nt = {Nt/10:.1f} daN")
atteso("NplRd", NplRd / 10, 450431.8, 0.0505)
print(f"Mpl x = {Mpl_x/100:.1f}, Mmax x = {Mmax_x/100:.1f}, Mpl y = {Mpl_y/100:.1f}, Mmax y = {Mmax_y/100:.1f} daN cm")
atteso("Mpl x", Mpl_x / 100, 2722027.3, 0.0505)
atteso("Mpl y", Mpl_y / 100, 2287095.1, 0.0505)
# Cases of the table test: the end's axial forces in daN (compression positive).
cases = [("B", [0.0]), ("D-B", [60000.0]), ("C-D", [150000.0]), ("both", [60000.0, 150000.0]),
         ("A-C", [300000.0]), ("A", [NplRd / 10]), ("tension", [-20000.0]), ("mixed", [-20000.0, 150000.0])]
for name, ns in cases:
    mx, my = m_rd([n * 10 for n in ns])
    print(f"{name:8s} N = {ns}: MRd x = {mx:.1f}, MRd y = {my:.1f} daN cm")
    atteso("MRd x", mx, [2722027.3, 3025822.6, 3048435, 3025822.6, 1892850.3, None, 2491313.6, 2491313.6], 0.0505)
    atteso("MRd y", my, [2287095.1, 2354180.6, 2359174, 2354180.6, 1721411.1, None, 2093245.4, 2093245.4], 0.0505)

# The node: interior joint of storey 1 (fixed line 5) of the framed example,
# the column below made composite, its head at 600 and 1500 kN.
mx, my = m_rd([600e3, 1500e3])
# From the node's records (their own checks are tested elsewhere): the
# beams' end resisting moments, top bars of one side with the bottom bars
# of the other, and the concrete column above, least of its two senses and
# least over the axial force of its foot (its record keeps the largest,
# 3353034.0, for its shear).
# (the beam lines read the response-curve forces between stations on the
# line between them; before, 1.9651291e6 + 1.3277234e6 and 1.7692600e6 +
# 1.5235801e6, ratios 1.26, 1.42, 1.10)
sum_mb_x = 1.9600895e6 + 1.0062976e6
sum_mb_y = 1.523378e6 + 1.523378e6
sup_y = sup_x = 3050547.5
g = 1.3
# beams along X bend the columns about their y axis
smc_x = my + sup_y
smc_y = mx + sup_x
print(f"node: column below MRd x = {mx:.1f}, MRd y = {my:.1f} daN cm")
atteso("node: column below MRd x", mx, 3025822.6, 0.0505)
atteso("MRd y", my, 2354180.6, 0.0505)
print(f"node: sum Mc X = {smc_x:.1f}, ratio X = {smc_x / (g * sum_mb_x):.4f}; "
      f"sum Mc Y = {smc_y:.1f}, ratio Y = {smc_y / (g * sum_mb_y):.4f}")
atteso("node: sum Mc X", smc_x, 5404728.1, 0.0505)
atteso("ratio X", smc_x / (g * sum_mb_x), 1.40, 0.00505)
atteso("ratio Y", smc_y / (g * sum_mb_y), 1.53, 0.00505)
print(f"before (composite counted 0): ratio X = {sup_y / (g * sum_mb_x):.4f}, Y = {sup_x / (g * sum_mb_y):.4f}")

# Both columns composite: the one above meets the node with its foot, at
# 620 and 1520 kN.
mx2, my2 = m_rd([620e3, 1520e3])
print(f"node, column above composite too: its MRd x = {mx2:.1f}, MRd y = {my2:.1f}; "
      f"sum Mc X = {my + my2:.1f}, ratio X = {(my + my2) / (g * sum_mb_x):.4f}; "
      f"sum Mc Y = {mx + mx2:.1f}, ratio Y = {(mx + mx2) / (g * sum_mb_y):.4f}")
atteso("sum Mc X", my + my2, 4710597.5, 0.0505)
atteso("ratio X", (my + my2) / (g * sum_mb_x), 1.22, 0.00505)
atteso("sum Mc Y", mx + mx2, 6061771.6, 0.0505)
atteso("ratio Y", (mx + mx2) / (g * sum_mb_y), 1.53, 0.00505)
