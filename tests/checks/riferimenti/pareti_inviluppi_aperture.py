#!/usr/bin/env python3
"""Hand reference of test_pareti_inviluppi_aperture.cpp.

A three-storey RC cantilever wall, lw = 400 cm, storeys of 300 cm, one door
per storey (x 100..200 cm, z 0..210 cm): two piers per storey, L1 = 100 cm
and L2 = 200 cm, each checked at z = 0 and 210 cm of its storey. Storey
forces 10000, 20000, 30000 daN at z = 300, 600, 900 cm. Piers take 0.10 and
0.60 of the wall's moment and 0.25 and 0.75 of its shear.

Design envelopes over the height (NTC 2018 §7.4.4.5.1 and figure 7.4.1;
EN 1998-1 5.5.2.4.1(5) figure 5.3 for the moments, 5.5.2.4.1(7) figure 5.4
for the shear of walls in dual systems; D.M. 2008 §7.4.4.5.1):
  hcr = max(hw/6, lw), at most 2 lw and the first storey's height
        (NTC 2018 §7.4.6.1.4, EN 1998-1 5.4.3.4.2(1));
  M(z) = M0 for z <= hcr, then the straight line to the top's value at H;
  V(H/3) = max(Vb/2, V interpolated between the pile sections about H/3);
  above H/3 the straight line from V(H/3) to Vb/2 at the top;
  never below the analysis.
The wall's increment at a pier section's height is shared by the piers: the
moment by their bending stiffness L^3, the shear by their share of the
analysis shear. The pier's shear is then multiplied by its capacity-design
factor: D.M. 2008 class B, a wall that is not ductile: eps = (q + 1)/2
(D.M. 2008 §7.4.4.5.1), q = 3.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_inviluppi_aperture.cpp",)


H_PIANO = 300.0
LW = 400.0
F = [10000.0, 20000.0, 30000.0]
Z_F = [300.0, 600.0, 900.0]
PIERS_L = [100.0, 200.0]
QM = [0.10, 0.60]
QV = [0.25, 0.75]
Z_LOC = [0.0, 210.0]
Q = 3.0


def taglio(z, piano):
    # storey shear, constant in the storey (from the storey's base)
    z0 = H_PIANO * piano
    return sum(f for f, zf in zip(F, Z_F) if zf > z0)


def momento(z):
    return sum(f * (zf - z) for f, zf in zip(F, Z_F) if zf > z)


H = 3 * H_PIANO
hcr = min(max(H / 6, LW), 2 * LW, H_PIANO)
M0, Mtop = momento(0.0), momento(H)


def m_inv(z):
    v = M0 if z <= hcr else M0 - (M0 - Mtop) * (z - hcr) / (H - hcr)
    return v


# pile sections: base and top of each storey
sez = []
for p in range(3):
    for e in range(2):
        sez.append((H_PIANO * (p + e), taglio(H_PIANO * p, p)))
terzo = H / 3
Vb = sez[0][1]
zb, Vb3 = 0.0, Vb
za = Va3 = None
for z, v in sez:
    if z < terzo:
        zb, Vb3 = z, v
    elif z > terzo and za is None:
        za, Va3 = z, v
Vterzo = max(Vb / 2, Va3 + (Vb3 - Va3) * (za - terzo) / (za - zb))


def v_inv(z, va):
    if z <= terzo:
        return va
    return max(va, Vb / 2 + (Vterzo - Vb / 2) * (H - z) / (2 * H / 3))


L3 = sum(l ** 3 for l in PIERS_L)
print(f"hcr = {hcr:g}, H = {H:g}, V(H/3) = {Vterzo:g}")
print("storey pier zloc  M_analysis   M_design    V_analysis  V_design  VEd(eps 2)")
for p in range(3):
    for i, l in enumerate(PIERS_L):
        for zl in Z_LOC:
            z = H_PIANO * p + zl
            Ma = momento(z)
            Va = taglio(z, p)
            dM = max(0.0, m_inv(z) - Ma)
            dV = max(0.0, v_inv(z, Va) - Va)
            Mp = QM[i] * Ma + l ** 3 / L3 * dM
            Vp = QV[i] * Va + QV[i] * dV
            print(f"{p + 1:5d} {i + 1:4d} {zl:5.0f} {QM[i] * Ma:11.1f} {Mp:11.1f} "
                  f"{QV[i] * Va:10.1f} {Vp:10.2f} {(Q + 1) / 2 * Vp:10.2f}")
            atteso("QM[i] * Ma", QM[i] * Ma, [4200000, None, 25200000, None, None, None, 14400000, None, 900000, 270000, 5400000, 1620000], 25.2)
            atteso("Mp", Mp, [4200000, 4340000, 25200000, 28840000, 4400000, 2883333.3, 30400000, 20366666.7, 2233333.3, 670000, 16066666.7, 4820000], 30.4)
            atteso("QV[i] * Va", QV[i] * Va, [15000, 15000, 45000, 45000, 12500, 12500, 37500, 37500, 7500, 7500, 22500, 22500], 0.045)
            atteso("Vp", Vp, [15000, 15000, 45000, 45000, 12500, 12500, 37500, 37500, 10625, 8437.5, 31875, 25312.5], 0.045)
            atteso("(Q + 1) / 2 * Vp", (Q + 1) / 2 * Vp, [None, None, None, None, None, None, None, None, 21250, 16875, 63750, 50625], 0.0638)
